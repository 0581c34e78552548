// The PC's own link (serial port and frame transaction) against the simulated
// controller: the two halves of the protocol agree on bytes and byte order.

#include <gtest/gtest.h>

#include <vector>

#include "link/lpglink.h"
#include "simcontroller.h"

namespace {

using Bytes = std::vector<uint8_t>;

// transact overwrites buf, length and command with the reply's, so this holds the request going in
// and the reply coming out.
struct SExchange {
    bool ok = false;
    uint8_t length = 0;
    uint8_t command = 0;
    Bytes buf;
};

SExchange exchange(CLPGLink& link, uint8_t command, const Bytes& payload) {
    SExchange r;
    // The buffer is zero-filled to the link's full size, with the payload at the front.
    r.buf.assign(CLPGLink::kBufferSize, 0);
    std::copy(payload.begin(), payload.end(), r.buf.begin());
    r.length = static_cast<uint8_t>(payload.size());
    r.command = command;
    r.ok = link.transact(r.buf.data(), r.length, r.command);
    return r;
}

// Six bytes: the code at 0 and the parameter at 2..3, low byte first.
Bytes queryPayload(uint8_t code, uint16_t parameter = 0) {
    Bytes p(6, 0);
    p[0] = code;
    p[2] = static_cast<uint8_t>(parameter & 0xFF);  // host order: the link swaps it
    p[3] = static_cast<uint8_t>(parameter >> 8);
    return p;
}

// Reads two bytes low byte first, the order the link hands back.
uint16_t host16(const Bytes& b, size_t off) { return static_cast<uint16_t>(b[off] | b[off + 1] << 8); }

}  // namespace

// SetUp opens the PC link on the path the simulator returns; TearDown closes the port before
// stopping the simulator.
class SimWithPcLink : public ::testing::Test {
protected:
    void SetUp() override {
        m_port = m_sim.start();
        m_link.port().openPath(m_port);
    }
    void TearDown() override {
        m_link.port().close();
        m_sim.stop();
    }
    CSimController m_sim{[] {
        SSimOptions o;
        o.seed = 5;
        return o;
    }()};
    std::string m_port;
    CLPGLink m_link;
};

TEST_F(SimWithPcLink, IdentificationInHostOrder) {
    auto r = exchange(m_link, 2, queryPayload(0xCC));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.command, 2);
    EXPECT_EQ(r.buf[0], 4);
    EXPECT_EQ(r.buf[1], 24);
    EXPECT_EQ(host16(r.buf, 2), 85);
}

TEST_F(SimWithPcLink, BlockWrittenInHostOrderReadsBackAndIsKeptAsSent) {
    Bytes base(28);
    for (size_t i = 0; i < base.size(); ++i)
        base[i] = static_cast<uint8_t>(0x40 + i);
    auto w = exchange(m_link, 3, base);
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.command, 2);
    EXPECT_EQ(w.buf[0], 4);
    EXPECT_EQ(m_sim.block(ESimBlock::Base), base) << "the simulator keeps what the PC's codec produced";
    auto r = exchange(m_link, 2, queryPayload(7));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.command, 3);
    EXPECT_EQ(r.length, 28);
    EXPECT_EQ(Bytes(r.buf.begin(), r.buf.begin() + 28), base);
}

TEST_F(SimWithPcLink, MemoryChunkAddressTravelsBothWays) {
    // Parameter 576 = 320 + 256; the reply echoes that address in its first two bytes, and the
    // chunk's data starts at offset 2.
    auto r = exchange(m_link, 2, queryPayload(11, 320 + 256));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.command, 5);
    EXPECT_EQ(host16(r.buf, 0), 576);
    // The last two bytes of the map image: the check value, big-endian in memory.
    EXPECT_EQ(r.buf[2 + 30] << 8 | r.buf[2 + 31], 28501);
}

TEST_F(SimWithPcLink, LiveSampleFieldsArriveInHostOrder) {
    auto r = exchange(m_link, 2, queryPayload(36));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.command, 1);
    EXPECT_EQ(r.length, 82);
    // The field is a period: 4800000 / 5647 ≈ 850 rpm, inside the 800..900 window.
    double rpm = 4800000.0 / host16(r.buf, 16);
    EXPECT_GE(rpm, 800);
    EXPECT_LE(rpm, 900);
    EXPECT_EQ(host16(r.buf, 20), 40) << "1.0 ms correction in 0.025 ms steps";
}

TEST_F(SimWithPcLink, PortScanCloseAndReopen) {
    // Each of the four rounds closes and reopens the PC's port and must still get identification
    // back.
    for (int i = 0; i < 4; ++i) {
        m_link.port().close();
        m_link.port().openPath(m_port);
        auto r = exchange(m_link, 2, queryPayload(0xCC));
        ASSERT_TRUE(r.ok) << "round " << i;
        EXPECT_EQ(r.buf[1], 24);
    }
}
