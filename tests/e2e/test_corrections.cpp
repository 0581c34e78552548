// q385ctl corrections against q385-sim: drives recorded with monitor --record,
// the corrections computed from them and written, and a second pair of drives
// that then finds the curve right.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// A little more than four of the drive's loads of 12 samples each.
constexpr const char* kDriveSamples = "50";

class CorrectionsCtl : public ::testing::Test {
protected:
    std::vector<std::string> at(std::vector<std::string> args) { return ::at(m_sim, std::move(args)); }
    // One drive on a fuel, recorded to a file of the home.
    std::string drive(const std::string& fuel, const std::string& name) {
        EXPECT_EQ(m_sim.command("fuel " + fuel), "OK");
        EXPECT_EQ(m_sim.command("engine drive"), "OK");
        const std::string path = m_home.file(name);
        SRunResult r = runCtl(m_home, at({"monitor", "-n", kDriveSamples, "--format", "tsv", "--record", path}), 60s);
        EXPECT_EQ(r.status, 0) << r.err;
        return path;
    }
    json run(const std::vector<std::string>& args, int status = 0) {
        SRunResult r = runCtl(m_home, args, 60s);
        EXPECT_EQ(r.status, status) << r.err;
        json j = json::parse(r.out, nullptr, false);
        return j;
    }

    CE2EHome m_home;
    CSimProcess m_sim{{"--seed", "5"}};
};

}  // namespace

TEST_F(CorrectionsCtl, ComputedAndWrittenCorrectionsLeaveASecondDriveNearZero) {
    ASSERT_FALSE(m_sim.port().empty());
    const std::string petrol1 = drive("petrol", "petrol1.tsv");
    const std::string gas1 = drive("lpg", "gas1.tsv");

    json first = run(at({"--json", "corrections", "compute", petrol1, gas1, "--write"}));
    ASSERT_TRUE(first.contains("bands")) << first.dump();
    EXPECT_EQ(first["written"], true);
    int measured = 0;
    for (const json& b : first["bands"]) {
        if (b["bins"].get<int>() == 0)
            continue;
        ++measured;
        // The simulated car is 10 % lean less 1 % per ms of petrol time.
        const int band = b["band"].get<int>() - 1;
        EXPECT_NEAR(b["computed"].get<double>(), 10.0 - band, 1.5) << b.dump();
    }
    EXPECT_GE(measured, 3) << first.dump();

    // The controller holds what was added to its zero curve.
    json shown = run(at({"--json", "corrections", "show"}));
    ASSERT_EQ(shown["bands"].size(), 20u);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_EQ(shown["bands"][i]["percent"], first["bands"][i]["percent"]) << i;
    EXPECT_EQ(shown["tableMask"], 0);

    const std::string petrol2 = drive("petrol", "petrol2.tsv");
    const std::string gas2 = drive("lpg", "gas2.tsv");
    // No --write: no controller needed.
    json second = run({"--json", "corrections", "compute", petrol2, gas2});
    EXPECT_EQ(second["written"], false);
    measured = 0;
    for (const json& b : second["bands"]) {
        if (b["bins"].get<int>() == 0)
            continue;
        ++measured;
        EXPECT_LE(std::fabs(b["computed"].get<double>()), 2.0) << b.dump();
    }
    EXPECT_GE(measured, 3) << second.dump();
}

TEST_F(CorrectionsCtl, SetShowAndTheCommandLineContract) {
    ASSERT_FALSE(m_sim.port().empty());
    SRunResult r = runCtl(m_home, at({"corrections", "set", "3=+4", "20=-50"}));
    ASSERT_EQ(r.status, 0) << r.err;
    json shown = run(at({"--json", "corrections", "show"}));
    EXPECT_EQ(shown["bands"][2]["percent"], 4);
    EXPECT_EQ(shown["bands"][19]["percent"], -50);
    EXPECT_EQ(shown["bands"][0]["percent"], 0);
    EXPECT_EQ(shown["bands"][2]["fromMs"], 2);
    EXPECT_EQ(shown["bands"][2]["toMs"], 3);

    // Usage: band, percent, repeated band, missing value.
    for (const char* bad : {"21=1", "0=1", "3=51", "3=-51", "3=1.5", "3", "3=x"}) {
        r = runCtl(m_home, at({"corrections", "set", bad}));
        EXPECT_EQ(r.status, 2) << bad;
    }
    r = runCtl(m_home, at({"corrections", "set", "3=1", "3=2"}));
    EXPECT_EQ(r.status, 2);

    // A refused write: status 1, and the controller's curve is what show prints.
    ASSERT_EQ(m_sim.command("refuse 10"), "OK");
    r = runCtl(m_home, at({"corrections", "set", "3=9"}));
    EXPECT_EQ(r.status, 1) << r.err;
    shown = run(at({"--json", "corrections", "show"}));
    EXPECT_EQ(shown["bands"][2]["percent"], 4);

    // Recordings: missing file, not a recording, no sample at all -> 4, as replay judges them.
    r = runCtl(m_home, {"corrections", "compute", m_home.file("none.tsv")});
    EXPECT_EQ(r.status, 4);
    std::ofstream(m_home.file("junk.tsv")) << "hello\tworld\n";
    r = runCtl(m_home, {"corrections", "compute", m_home.file("junk.tsv")});
    EXPECT_EQ(r.status, 4);
    EXPECT_NE(r.err.find("junk.tsv"), std::string::npos) << r.err;
    std::ofstream(m_home.file("empty.tsv")) << "";
    r = runCtl(m_home, {"corrections", "compute", m_home.file("empty.tsv")});
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_NE(r.err.find("empty.tsv"), std::string::npos) << r.err;
}
