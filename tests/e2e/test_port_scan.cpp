// Finding the controller among silent ports, end to end: q385ctl as a user
// runs it, q385-sim on some of the ports named and pseudo-terminals nobody
// answers on for the rest. The port chosen is the one a port-by-port scan in
// catalogue order would choose, and nothing waits out a silent port's whole
// time-out. The line's read time-out is set to 3 s through the seam
// (Q385_READ_TIMEOUT_MS), so that a wait for it stands out however loaded the
// machine; the times themselves are the benchmark's (bench/port_scan).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"
#include "pty_pair.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

constexpr int kTimeoutMs = 3000;

std::vector<std::string> environmentWith(const CE2EHome& home, std::vector<std::string> extra) {
    std::vector<std::string> env = home.environment("en_US.UTF-8");
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

std::string seam(int ms) { return "Q385_READ_TIMEOUT_MS=" + std::to_string(ms); }

struct SScanCase {
    const char* name;
    std::vector<int> controllers;  // ports (1..8) with q385-sim; the rest are silent
    int expected;                  // 0: none found
};

}  // namespace

TEST(PortScanEndToEnd, ChoosesAsTheOrderSaysWithoutWaitingOutSilentPorts) {
    const SScanCase cases[] = {
        {"controller on port 1 of 8", {1}, 1},
        {"controller on port 5 of 8", {5}, 5},
        {"controllers on ports 3 and 6", {3, 6}, 3},
        {"none of 8", {}, 0},
    };
    for (const SScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<CSimProcess>> sims;
        std::vector<std::unique_ptr<CPtyPair>> silent;
        std::vector<std::string> paths;
        for (int n = 1; n <= 8; ++n) {
            if (std::find(c.controllers.begin(), c.controllers.end(), n) != c.controllers.end()) {
                sims.push_back(std::make_unique<CSimProcess>());
                ASSERT_FALSE(sims.back()->port().empty());
                paths.push_back(sims.back()->port());
            } else {
                silent.push_back(std::make_unique<CPtyPair>());
                paths.push_back(silent.back()->slavePath());
            }
        }
        std::vector<std::string> args = {"--no-scan", "--json"};
        for (const std::string& p : paths)
            args.insert(args.end(), {"--port", p});
        args.push_back("info");
        CE2EHome home;
        // Without a controller every probe runs its three attempts: a short
        // time-out keeps that quick.
        const int timeout = c.expected ? kTimeoutMs : 300;
        const SRunResult r = runProgram(q385ctlPath(), args, environmentWith(home, {seam(timeout)}), 60s);
        std::printf("SCAN %s | exit %d | %.2f s\n", c.name, r.status, r.seconds);
        if (!c.expected) {
            EXPECT_EQ(r.status, 3) << r.err;
            EXPECT_LT(r.seconds, 3 * 2 * timeout / 1000.0 + 2.0) << "one round of attempts, not one per port";
            // The ports tried, in order, and what to check.
            std::string tried = "Ports tried: ";
            for (size_t i = 0; i < paths.size(); ++i)
                tried += (i ? ", " : "") + paths[i];
            EXPECT_NE(r.err.find("No controller found.\n" + tried + "\n"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("the ignition is on"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("dialout"), std::string::npos) << r.err;
            continue;
        }
        ASSERT_EQ(r.status, 0) << r.err;
        const nlohmann::json info = nlohmann::json::parse(r.out, nullptr, false);
        ASSERT_TRUE(info.is_object()) << r.out;
        EXPECT_EQ(info.value("port", ""), paths[c.expected - 1]);
        EXPECT_LT(r.seconds, kTimeoutMs / 1000.0) << "a silent port was waited out";
        // Only the chosen controller was read.
        for (auto& s : sims) {
            const nlohmann::json st = s->state();
            const bool chosen = s->port() == paths[c.expected - 1];
            EXPECT_EQ(st["runtime"]["queriesByCode"].value("7", 0), chosen ? 1 : 0) << s->port();
        }
    }
}

// The built-in simulator with one silent serial port of the system, as on
// almost every PC: the simulator comes first in the order and is taken at once.
TEST(PortScanEndToEnd, BuiltInSimulatorIsNotHeldUpByASilentSystemPort) {
    CE2EHome home;
    CPtyPair ttyS0;
    const std::string dev = home.file("dev");
    fs::create_directories(dev);
    fs::create_symlink(ttyS0.slavePath(), dev + "/ttyS0");
    const std::vector<std::string> env = environmentWith(home, {seam(kTimeoutMs), "Q385_DEVICE_DIR=" + dev});

    const SRunResult ports = runProgram(q385ctlPath(), {"--sim", "ports"}, env, 60s);
    ASSERT_EQ(ports.status, 0) << ports.err;
    EXPECT_NE(ports.out.find("2\t" + dev + "/ttyS0\n"), std::string::npos) << ports.out;

    const SRunResult r = runProgram(q385ctlPath(), {"--sim", "--json", "info"}, env, 60s);
    std::printf("SCAN --sim with a silent system port | exit %d | %.2f s\n", r.status, r.seconds);
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json info = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_TRUE(info.is_object()) << r.out;
    EXPECT_NE(info.value("port", ""), dev + "/ttyS0");
    EXPECT_LT(r.seconds, kTimeoutMs / 1000.0) << "the silent system port was waited out";
    // Whether the silent port got its request depends on how soon the simulator
    // answered: the first port in the order is taken at once, and a probe that
    // has not written yet is stopped. That all ports are asked at once is shown
    // above, where the ports ahead stay silent.
}
