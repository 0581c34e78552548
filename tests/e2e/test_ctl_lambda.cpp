// monitor ends its text and json lines with lambda 1, and lambda 2 where the
// controller's settings fit a second probe, in volts with the side of the
// mixture by the probe type of the settings; the columns and keys before them
// stay as they were.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"

using ojson = nlohmann::ordered_json;
using namespace std::chrono_literals;

namespace {

class CtlLambdaTest : public ::testing::Test {
protected:
    CE2EHome m_home;
};

// The keys every json line had before lambda, in their order.
const std::vector<std::string> kEarlierKeys = {"seq",     "fuel",           "rpm",
                                               "petrolMs", "lpgMs",          "cylinders",
                                               "gasPressureKPa", "intakeVacuumKPa", "gasTempC",
                                               "reducerTempC",   "supplyV"};

std::vector<std::string> keysOf(const ojson& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// The side of a 0-1 V probe's voltage: lean below 0.2 V, rich above 0.8 V.
std::string side01(double v) { return v < 0.2 ? "lean" : v > 0.8 ? "rich" : "between"; }

// The sensors block with another probe type (byte 6) and second probe (byte 9).
std::string sensorsWith(CSimProcess& sim, int type, int second) {
    std::string hex = sim.state()["blocks"]["sensors"];
    char b[3];
    std::snprintf(b, sizeof b, "%02x", type);
    hex.replace(12, 2, b);
    std::snprintf(b, sizeof b, "%02x", second);
    hex.replace(18, 2, b);
    return hex;
}

}  // namespace

TEST_F(CtlLambdaTest, MonitorShowsLambdaInVoltsWithTheSideByTheProbeType) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    ASSERT_EQ(sim.command("engine idle"), "OK");

    // The simulator's factory settings: one 0-1 V probe, swinging over both sides.
    SRunResult r = runCtl(m_home, at(sim, {"monitor", "-n", "24", "--format", "json"}), 60s);
    ASSERT_EQ(r.status, 0) << r.err;
    auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 24u) << r.out;
    std::set<std::string> sides;
    for (const std::string& line : lines) {
        const ojson j = ojson::parse(line, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << line;
        std::vector<std::string> expected = kEarlierKeys;
        expected.insert(expected.end(), {"lambda1V", "lambda1Side"});
        EXPECT_EQ(keysOf(j), expected) << line;
        const double v = j["lambda1V"];
        EXPECT_GE(v, 0.0) << line;
        EXPECT_LE(v, 1.0) << line;
        EXPECT_EQ(j["lambda1Side"], side01(v)) << line;
        sides.insert(j["lambda1Side"].get<std::string>());
    }
    EXPECT_TRUE(sides.count("lean")) << r.out;

    // The text line: the strip's columns as before, then lambda 1 with its side word.
    r = runCtl(m_home, at(sim, {"--lang", "pl", "monitor", "-n", "16"}), 60s);
    ASSERT_EQ(r.status, 0) << r.err;
    lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 16u) << r.out;
    const std::regex textLine(
        "^[0-9]+  (BENZYNA|LPG)  Czas benz\\. -?[0-9]+\\.[0-9]{2} ms  Czas LPG -?[0-9]+\\.[0-9]{2} ms  "
        "RPM [0-9]+  Ciśnienie [0-9]+ kPa  T\\. gazu -?[0-9]+ °C  T\\. reduktora -?[0-9]+ °C  "
        "Napięcie [0-9]+\\.[0-9] V  Podciśnienie -?[0-9]+ kPa  Lambda 1 ([0-9]\\.[0-9]{2}) V( ubogo| bogato)?$");
    for (const std::string& line : lines) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, textLine)) << line;
        const std::string side = side01(std::stod(m[2].str()));
        EXPECT_EQ(m[3].str(), side == "lean" ? " ubogo" : side == "rich" ? " bogato" : "") << line;
    }

    // A 5-0 V probe (high is lean) and a second probe: the simulator's 0.07-0.83 V
    // on lambda 1 and about 0.65 V on lambda 2 stand on the rich side.
    ASSERT_EQ(sim.command("block sensors " + sensorsWith(sim, 4, 1)), "OK");
    r = runCtl(m_home, at(sim, {"monitor", "-n", "8", "--format", "json"}), 60s);
    ASSERT_EQ(r.status, 0) << r.err;
    lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 8u) << r.out;
    for (const std::string& line : lines) {
        const ojson j = ojson::parse(line, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << line;
        std::vector<std::string> expected = kEarlierKeys;
        expected.insert(expected.end(), {"lambda1V", "lambda1Side", "lambda2V", "lambda2Side"});
        EXPECT_EQ(keysOf(j), expected) << line;
        EXPECT_EQ(j["lambda1Side"], "rich") << line;
        EXPECT_NEAR(j["lambda2V"].get<double>(), 0.65, 0.05) << line;
        EXPECT_EQ(j["lambda2Side"], "rich") << line;
    }
    r = runCtl(m_home, at(sim, {"--lang", "en", "monitor", "-n", "4"}), 60s);
    ASSERT_EQ(r.status, 0) << r.err;
    lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 4u) << r.out;
    const std::regex twoProbes(".*kPa  Lambda 1 0\\.[0-9]{2} V rich  Lambda 2 0\\.6[0-9] V rich$");
    for (const std::string& line : lines)
        EXPECT_TRUE(std::regex_match(line, twoProbes)) << line;
}

namespace {

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A recording line (the monitor --record format) at 2400 rpm on gas with the
// given lambda voltages.
std::string recordingLine(const char* lambda1, const char* lambda2) {
    std::string line = "3\t2400";
    for (int i = 0; i < 8; ++i)
        line += "\t3.00\t3.50";
    return line + "\t100\t40\t30\t70\t" + lambda1 + "\t" + lambda2 + "\n";
}

}  // namespace

// A recording holds no settings: replay reads lambda as a 0-1 V probe, and shows
// lambda 2 when the recording holds its voltage on some line.
TEST_F(CtlLambdaTest, ReplayReadsARecordingAsA01VProbeWithLambda2WhereRecorded) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> lambdas;
        std::vector<std::string> textEnds;
        std::vector<std::vector<std::string>> sides;  // json: lambda1Side[, lambda2Side]
    } cases[] = {
        {"one probe",
         {{"0.1", "0.0"}, {"0.5", "0.0"}, {"0.9", "0.0"}},
         {"kPa  Lambda 1 0.10 V lean", "kPa  Lambda 1 0.50 V", "kPa  Lambda 1 0.90 V rich"},
         {{"lean"}, {"between"}, {"rich"}}},
        {"two probes",
         {{"0.1", "0.0"}, {"0.9", "0.7"}},
         {"kPa  Lambda 1 0.10 V lean  Lambda 2 0.00 V lean", "kPa  Lambda 1 0.90 V rich  Lambda 2 0.70 V"},
         {{"lean", "lean"}, {"rich", "between"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = m_home.file(std::string(c.what) + ".tsv");
        std::string text;
        for (const auto& [l1, l2] : c.lambdas)
            text += recordingLine(l1, l2);
        writeFile(file, text);

        SRunResult r = runCtl(m_home, {"--lang", "en", "replay", file, "--fast"});
        ASSERT_EQ(r.status, 0) << r.err;
        auto lines = linesOf(r.out);
        ASSERT_EQ(lines.size(), c.textEnds.size()) << r.out;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& end = c.textEnds[i];
            EXPECT_TRUE(lines[i].size() > end.size() && lines[i].compare(lines[i].size() - end.size(), end.size(), end) == 0)
                << lines[i] << "\nshould end with: " << end;
        }

        r = runCtl(m_home, {"replay", file, "--fast", "--format", "json"});
        ASSERT_EQ(r.status, 0) << r.err;
        lines = linesOf(r.out);
        ASSERT_EQ(lines.size(), c.sides.size()) << r.out;
        for (size_t i = 0; i < lines.size(); ++i) {
            const ojson j = ojson::parse(lines[i], nullptr, false);
            ASSERT_FALSE(j.is_discarded()) << lines[i];
            EXPECT_EQ(j["lambda1Side"], c.sides[i][0]) << lines[i];
            EXPECT_EQ(j.contains("lambda2V"), c.sides[i].size() > 1) << lines[i];
            if (c.sides[i].size() > 1)
                EXPECT_EQ(j["lambda2Side"], c.sides[i][1]) << lines[i];
        }
    }
}
