// The line trace: one transaction written byte for byte, the outcome of a lost
// reply and the retry that follows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "link/linktrace.h"
#include "link/lpgdevice.h"
#include "sim_test_fixture.h"

namespace {

// The trace written to memory, its lines without their time stamps.
class CMemoryTrace {
public:
    // Default member initializers run in declaration order, so m_data and m_size are already null
    // and zero when open_memstream uses their addresses. m_trace is built on the stream after
    // that. The trace installed before this one is remembered so it can be put back.
    CMemoryTrace() : m_file(open_memstream(&m_data, &m_size)), m_trace(m_file) {
        m_previous = setLinkTrace(&m_trace);
    }
    // The previous trace is put back before the stream closes. The buffer is freed only after
    // fclose, because the stream owns and may resize it until then.
    ~CMemoryTrace() {
        setLinkTrace(m_previous);
        std::fclose(m_file);
        std::free(m_data);
    }
    std::vector<std::string> lines() {
        // Flushing makes m_data and m_size cover everything written so far.
        std::fflush(m_file);
        std::vector<std::string> out;
        std::istringstream in(std::string(m_data, m_size));
        // Whole milliseconds since the trace began.
        static const std::regex kStamp(R"(^ *\d+ )");
        for (std::string line; std::getline(in, line);) {
            // Every line must start with a stamp. The stamp is then cut off, so the expected lines
            // need no times.
            EXPECT_TRUE(std::regex_search(line, kStamp)) << line;
            out.push_back(std::regex_replace(line, kStamp, ""));
        }
        return out;
    }

private:
    char* m_data = nullptr;
    size_t m_size = 0;
    std::FILE* m_file;
    CLinkTrace m_trace;
    CLinkTrace* m_previous = nullptr;
};

class LinkTrace : public CSimFixture {};

}  // namespace

TEST_F(LinkTrace, OneTransactionIsWrittenByteForByte) {
    startSim();
    CMemoryTrace trace;
    CLPGDevice device;
    device.port().openPath(m_port);
    // The port is closed before the lines are read, so the whole transaction is already in the
    // trace.
    ASSERT_EQ(device.probeIdentity(), CLPGDevice::EIdentity::Ours);
    device.port().close();
    // The identification query and the simulator's reply, as they crossed the line.
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{
                                 "-> cmd 2 len 6: AA 55 06 02 CC 00 00 00 00 00 00 D5",
                                 "<- cmd 2 len 6: AA 55 06 02 04 18 00 55 00 00 00 7A",
                                 "== ok",
                             }));
}

TEST_F(LinkTrace, ALostReplyIsATimeOutAndTheRetryIsNamed) {
    startSim();
    // The simulator is told "drop 1". The trace expected below shows one reply lost and the query
    // sent again.
    m_sim->command("drop 1");
    CMemoryTrace trace;
    CLPGDevice device;
    device.port().openPath(m_port);
    SSerialTimeouts t = device.port().getTimeout();
    // This sets the read total constant to 150 before probing, so that the lost reply ends as a
    // time-out.
    t.readTotalConstant = 150;
    device.port().setTimeout(t);
    ASSERT_EQ(device.probeIdentity(), CLPGDevice::EIdentity::Ours);
    device.port().close();
    const auto lines = trace.lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].substr(0, 16), "-> cmd 2 len 6: ");
    EXPECT_EQ(lines[1], "== time-out (no reply)");
    EXPECT_EQ(lines[2], "retry 1 of 2 (cmd 2)");
    // The retry sends a frame identical to the first one.
    EXPECT_EQ(lines[3], lines[0]);
    EXPECT_EQ(lines[4].substr(0, 3), "<- ");
    EXPECT_EQ(lines[5], "== ok");
}

// Two bytes are shown as a byte count with the bytes. Four bytes are shown with cmd taken from the
// fourth byte and len from the third: 0x0F is 15 and 0x1B is 27. An empty frame ends at the colon,
// with no trailing space.
TEST(LinkTraceText, FramesOfEveryLength) {
    const uint8_t two[] = {0xAA, 0x55};
    const uint8_t header[] = {0xAA, 0x55, 0x1B, 0x0F};
    EXPECT_EQ(CLinkTrace::frameText(false, {two, 2}), "<- (2 bytes): AA 55");
    EXPECT_EQ(CLinkTrace::frameText(true, {header, 4}), "-> cmd 15 len 27: AA 55 1B 0F");
    EXPECT_EQ(CLinkTrace::frameText(false, {}), "<- (0 bytes):");
}
