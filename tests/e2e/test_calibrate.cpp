// q385ctl calibrate and adjust against q385-sim: the simulated car trims its
// petrol time on gas until the main correction is its "right" one, so a run
// must land there. The car settles quickly and the program samples quickly
// (Q385_DIAG_POLL_MS), so that a whole run takes seconds, not a minute and a half.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <regex>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

class CalibrateTest : public ::testing::Test {
protected:
    SRunResult ctl(const CSimProcess& sim, std::vector<std::string> args, const TErrWatcher& onErr = {}) {
        return runProgram(q385ctlPath(), at(sim, std::move(args)), fastSamplingEnvironment(m_home), 60s, onErr);
    }
    // KEY -> value of q385ctl get.
    std::map<std::string, double> held(const CSimProcess& sim) {
        SRunResult r = ctl(sim, {"get", "m_mainCorr*", "m_base.m_emulatorDelay", "m_base.m_pressureRef",
                                 "m_base.m_switchPressure"});
        EXPECT_EQ(r.status, 0) << r.err;
        std::map<std::string, double> out;
        std::istringstream in(r.out);
        std::string key;
        double v;
        while (in >> key >> v)
            out[key] = v;
        return out;
    }

    CE2EHome m_home;
};

}  // namespace

TEST_F(CalibrateTest, ConvergesToTheCarsRightCorrection) {
    CSimProcess sim({"--right-correction", "1.85", "--trim-settle", "0.1", "--seed", "11"});
    ASSERT_FALSE(sim.port().empty());
    const double delayBefore = held(sim)["m_base.m_emulatorDelay"];
    ASSERT_GT(delayBefore, 0.0);

    // Without --yes: what it will do, and nothing done.
    SRunResult r = ctl(sim, {"calibrate"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--yes"), std::string::npos) << r.err;
    EXPECT_EQ(sim.state()["runtime"]["fuel"], 2);

    r = ctl(sim, {"calibrate", "--yes", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    ASSERT_EQ(j["diffs"].size(), 3u);
    EXPECT_NEAR(j["final"].get<double>(), 1.85, 0.05) << r.out;
    EXPECT_NEAR(j["firstPass"].get<double>(), 1.85, 0.1) << r.out;
    EXPECT_NEAR(j["pressureKpa"].get<double>(), 100, 2);
    EXPECT_NE(r.err.find("100%"), std::string::npos) << r.err;  // the bar on stderr
    // Every number as printed: times to 0.01 ms, the pressure to 0.1 kPa, the
    // delay to its 25 ms step; no binary fraction such as 1.8599999999999999.
    EXPECT_FALSE(std::regex_search(r.out, std::regex(R"(\d\.\d{4,})"))) << r.out;
    for (const char* key : {"final", "firstPass", "startCorrection"})
        EXPECT_DOUBLE_EQ(j[key].get<double>() * 100, std::round(j[key].get<double>() * 100)) << key;

    const auto h = held(sim);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(h.at("m_mainCorr.m_mainCorr[" + std::to_string(i) + "]"), j["final"].get<double>(), 0.006);
    EXPECT_DOUBLE_EQ(h.at("m_base.m_emulatorDelay"), delayBefore);
    EXPECT_EQ(h.at("m_base.m_pressureRef"), j["pressureRef"].get<double>());
    EXPECT_EQ(h.at("m_base.m_switchPressure"), std::round(0.6 * j["pressureRef"].get<double>()));
    EXPECT_EQ(sim.state()["runtime"]["fuelMode"], "auto");
}

TEST_F(CalibrateTest, EngineOffAndCtrlCStopTheRunAndRestoreTheDelay) {
    CSimProcess sim({"--trim-settle", "0.1"});
    ASSERT_FALSE(sim.port().empty());
    const double delayBefore = held(sim)["m_base.m_emulatorDelay"];

    // The engine stops while the procedure waits: it ends without its own message.
    std::atomic<bool> stopped{false};
    SRunResult r = ctl(sim, {"calibrate", "--yes"}, [&](const std::string& err) {
        if (!stopped && err.find("30%") != std::string::npos) {
            stopped = true;
            sim.command("engine off");
        }
    });
    EXPECT_TRUE(stopped);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err.find("finished"), std::string::npos) << r.err;
    EXPECT_EQ(held(sim).at("m_base.m_emulatorDelay"), delayBefore);
    sim.command("engine idle");

    // Ctrl-C is Stop.
    r = runProgram("/usr/bin/timeout",
                   {"--preserve-status", "-s", "INT", "3", q385ctlPath(), "--no-scan", "--port", sim.port(),
                    "calibrate", "--yes"},
                   fastSamplingEnvironment(m_home), 60s);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Auto-calibration stopped"), std::string::npos) << r.err;
    EXPECT_EQ(held(sim).at("m_base.m_emulatorDelay"), delayBefore);
}

TEST_F(CalibrateTest, AdjustStepsTheChosenCylinders) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    const auto before = held(sim);
    SRunResult r = ctl(sim, {"adjust", "--cylinders", "1,3", "+0.02", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    auto after = held(sim);
    for (int i = 0; i < 8; ++i) {
        const std::string k = "m_mainCorr.m_mainCorr[" + std::to_string(i) + "]";
        const double want = before.at(k) + (i == 0 || i == 2 ? 0.02 : 0.0);
        EXPECT_NEAR(after.at(k), want, 1e-6) << k;
        EXPECT_NEAR(j["corrections"][static_cast<size_t>(i)].get<double>(), want, 1e-6) << k;
    }
    r = ctl(sim, {"adjust", "--", "-0.01"});
    ASSERT_EQ(r.status, 0) << r.err;
    after = held(sim);
    EXPECT_NEAR(after.at("m_mainCorr.m_mainCorr[1]"), before.at("m_mainCorr.m_mainCorr[1]") - 0.01, 1e-6);

    for (std::vector<std::string> bad : {std::vector<std::string>{"adjust", "+0.015"},
                                         {"adjust", "--cylinders", "9", "+0.01"},
                                         {"adjust", "abc"}}) {
        r = ctl(sim, bad);
        EXPECT_EQ(r.status, 2) << bad.back();
    }
}
