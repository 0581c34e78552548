#pragma once
// A simulated controller on its pseudo-terminal with a raw frame client on the
// other end, for the simulator's own tests.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "raw_frame_client.h"
#include "simcontroller.h"

class CSimFixture : public ::testing::Test {
protected:
    void startSim(SSimOptions options = {}) {
        if (!options.seed)
            options.seed = 1234;
        m_sim = std::make_unique<CSimController>(options);
        m_port = m_sim->start();
        m_client = std::make_unique<CRawFrameClient>(m_port);
    }

    void TearDown() override {
        m_client.reset();
        if (m_sim)
            m_sim->stop();
    }

    static uint16_t be16(const std::vector<uint8_t>& p, size_t off) {
        return static_cast<uint16_t>(p.at(off) << 8 | p.at(off + 1));
    }

    // A live sample (query 36 for the default version 0x300).
    std::vector<uint8_t> sample(uint8_t query = 36) {
        auto r = m_client->query(query);
        if (!r || r->command != 1)
            return {};
        return r->payload;
    }

    static double petrolMs(const std::vector<uint8_t>& s, int cylinder) { return be16(s, 18 + 8 * cylinder) * 0.025; }
    static double rpm(const std::vector<uint8_t>& s) {
        uint16_t period = be16(s, 16);
        return period ? 4800000.0 / period : 0.0;
    }

    static void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    std::unique_ptr<CSimController> m_sim;
    std::string m_port;
    std::unique_ptr<CRawFrameClient> m_client;
};
