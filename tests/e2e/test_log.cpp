// The log as a user sees it: --log-level on q385ctl and q385-sim. Log lines go
// to stderr, never stdout; at the default level a normal run logs nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e_harness.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(LogEndToEnd, ReadAtDebugLogsTheConnectionStepsOnStderrAndKeepsStdoutClean) {
    CE2EHome home;
    const std::string file = home.file("x.ssf");
    const SRunResult r = runCtl(home, {"--sim", "--log-level", "debug", "read", "-o", file}, 120s);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(fs::is_regular_file(file));
    for (const char* step : {
             "debug: scan: asking ",
             "debug: connect: opening ",
             "debug: connect: reading the settings",
             "debug: connect: identifying the controller",
             "debug: connect: version read",
             "debug: connect: m_base read",
             "debug: scan: connected on ",
         })
        EXPECT_TRUE(has(r.err, step)) << step << "\n" << r.err.substr(0, 3000);

    // The same run at the default level: nothing from the log.
    const std::string quiet = home.file("y.ssf");
    const SRunResult d = runCtl(home, {"--sim", "read", "-o", quiet}, 120s);
    ASSERT_EQ(d.status, 0) << d.err;
    EXPECT_EQ(d.out, "");
    for (const char* level : {"debug: ", "info: ", "warning: ", "error: "})
        EXPECT_FALSE(has(d.err, level)) << level << "\n" << d.err;
}

TEST(LogEndToEnd, APortThatCannotBeOpenedDuringTheScanIsLoggedWithTheErrorText) {
    // The probe drops the open failure and goes on with the next port; the log
    // keeps the error's text.
    CE2EHome home;
    const std::string missing = home.file("no-such-tty");
    const SRunResult r =
        runCtl(home, {"--port", missing, "--no-scan", "--lang", "en", "--log-level", "info", "info"}, 60s);
    EXPECT_NE(r.status, 0);
    EXPECT_TRUE(has(r.err, "info: port probe: open: caught and dropped: CRSError 5: COM port error - can't open. "))
        << r.err;

    // Not at the default level; what the user is told stays as it was.
    const SRunResult d = runCtl(home, {"--port", missing, "--no-scan", "--lang", "en", "info"}, 60s);
    EXPECT_EQ(d.status, r.status);
    EXPECT_FALSE(has(d.err, "caught and dropped")) << d.err;
    std::string told = r.err;
    for (size_t at; (at = told.find(" info: ")) != std::string::npos;) {
        const size_t start = told.rfind('\n', at);
        const size_t end = told.find('\n', at);
        told.erase(start == std::string::npos ? 0 : start + 1,
                   (end == std::string::npos ? told.size() : end + 1) - (start == std::string::npos ? 0 : start + 1));
    }
    EXPECT_EQ(told, d.err);
}

TEST(LogEndToEnd, AnUnknownLevelIsAUsageError) {
    CE2EHome home;
    const SRunResult ctl = runCtl(home, {"--sim", "--log-level", "verbose", "info"}, 60s);
    EXPECT_EQ(ctl.status, 2) << ctl.err;
    EXPECT_EQ(ctl.out, "");
    const SRunResult sim = runProgram(q385simPath(), {"--log-level", "verbose"}, home.environment("en_US.UTF-8"), 30s);
    EXPECT_EQ(sim.status, 2) << sim.err;
}
