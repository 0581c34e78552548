// q385ctl replay and the comma-separated output of monitor and replay, against
// a recording made by monitor --record from the simulated controller.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"

using namespace std::chrono_literals;

namespace {

// Reads the whole file in binary mode, so the recording is compared byte for byte with no newline
// translation; a file that cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// One recording from the simulated controller is made once in SetUpTestSuite, and every test then
// replays it from the shared home.
class CtlReplayTest : public ::testing::Test {
protected:
    // A recording of `count` samples of the simulated controller, made once for
    // the whole suite; the tsv printed while recording goes to m_printed.
    static void SetUpTestSuite() {
        // The home is kept on the heap so that its files outlive each single test;
        // TearDownTestSuite deletes it.
        s_home = new CE2EHome;
        // The simulator exists only while recording, because the tests only replay files and never
        // talk to a controller.
        CSimProcess sim;
        ASSERT_FALSE(sim.port().empty());
        s_recording = s_home->file("drive.tsv");
        // Records 16 samples. The tsv recording goes to the file and the csv that monitor prints
        // goes to stdout, which makes one run serve both the replay tests and the csv comparison.
        SRunResult r = runCtl(*s_home, {"--no-scan", "--port", sim.port(), "monitor", "-n", "16", "--format", "csv",
                                        "--record", s_recording},
                              120s);
        ASSERT_EQ(r.status, 0) << r.err;
        s_monitorCsv = r.out;
    }
    static void TearDownTestSuite() {
        delete s_home;
        s_home = nullptr;
    }

    static CE2EHome* s_home;
    static std::string s_recording;
    static std::string s_monitorCsv;
};

CE2EHome* CtlReplayTest::s_home = nullptr;
std::string CtlReplayTest::s_recording;
std::string CtlReplayTest::s_monitorCsv;

}  // namespace

// With --fast the timing is dropped, so only the content is checked: the tsv output must equal the
// file exactly and print nothing to stderr.
TEST_F(CtlReplayTest, ReplayTsvPrintsTheRecordingBackIdentically) {
    const std::string recorded = readFile(s_recording);
    ASSERT_EQ(linesOf(recorded).size(), 16u);
    SRunResult r = runCtl(*s_home, {"replay", s_recording, "--format", "tsv", "--fast"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, recorded);
    EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST_F(CtlReplayTest, MonitorAndReplayCsvAgreeAndHaveAHeader) {
    const auto monitor = linesOf(s_monitorCsv);
    // 17 lines are the header plus the 16 samples.
    ASSERT_EQ(monitor.size(), 17u) << s_monitorCsv;
    EXPECT_EQ(monitor[0].rfind("seq,fuel,rpm,", 0), 0u) << monitor[0];
    // The values are the recording's, whatever the user's locale.
    CE2EHome home;
    // The run goes through runProgram with a German locale environment. If number formatting
    // followed that locale, decimal commas would appear inside the comma-separated fields.
    SRunResult r = runProgram(q385ctlPath(), {"replay", s_recording, "--format", "csv", "--fast"},
                              home.environment("de_DE.UTF-8"));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto replay = linesOf(r.out);
    ASSERT_EQ(replay.size(), 17u);
    EXPECT_EQ(replay[0], monitor[0]);
    const auto recorded = linesOf(readFile(s_recording));
    // Index i of the csv is sample i, while the recording has no header, so its line i - 1 is the
    // same sample. Removing spaces and turning tabs into commas must give exactly the fields that
    // follow replay's own number.
    for (size_t i = 1; i < replay.size(); ++i) {
        // Replay numbers the samples 1, 2, 3 ...; after the number the fields agree.
        EXPECT_EQ(replay[i].rfind(std::to_string(i) + ",", 0), 0u) << replay[i];
        // Monitor's first field may differ from replay's numbering, so only the text from the
        // first comma on is compared.
        EXPECT_EQ(replay[i].substr(replay[i].find(',')), monitor[i].substr(monitor[i].find(','))) << i;
        std::string tsv = recorded[i - 1];
        tsv.erase(std::remove(tsv.begin(), tsv.end(), ' '), tsv.end());
        std::replace(tsv.begin(), tsv.end(), '\t', ',');
        EXPECT_EQ(replay[i], std::to_string(i) + "," + tsv);
    }
}

TEST_F(CtlReplayTest, ADamagedLineIsSkippedAndCountedAtTheEnd) {
    auto recorded = linesOf(readFile(s_recording));
    const std::string damaged = s_home->file("damaged.tsv");
    std::string text;
    for (size_t i = 0; i < recorded.size(); ++i)
        text += (i == 5 ? recorded[i].substr(0, recorded[i].size() / 2) : recorded[i]) + "\n";
    writeFile(damaged, text);
    SRunResult r = runCtl(*s_home, {"--lang", "en", "replay", damaged, "--format", "json", "--fast"});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto out = linesOf(r.out);
    ASSERT_EQ(out.size(), 15u);
    const auto last = nlohmann::json::parse(out.back());
    EXPECT_EQ(last["seq"], 15);
    EXPECT_NE(r.err.find("Damaged recording lines skipped: 1"), std::string::npos) << r.err;
}

// 16 samples at eight a second span 15 gaps of 0.125 s, which is 1.875 s, hence at least 1.8. At
// speed 4 that becomes about 0.47 s; the 1.6 upper bound leaves room for process start.
TEST_F(CtlReplayTest, ReplayKeepsTheRecordedRateUnlessToldOtherwise) {
    // 16 samples at eight a second take about two seconds; four times faster a half.
    SRunResult r = runCtl(*s_home, {"replay", s_recording, "--format", "tsv"});
    EXPECT_EQ(r.status, 0);
    EXPECT_GE(r.seconds, 1.8);
    r = runCtl(*s_home, {"replay", s_recording, "--speed", "4"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(linesOf(r.out).size(), 16u);
    EXPECT_GE(r.seconds, 0.45);
    EXPECT_LT(r.seconds, 1.6);
}

// File errors end with 4 and usage errors with 2. Giving both --fast and --speed is a usage error.
TEST_F(CtlReplayTest, FileErrorsAndUsageErrors) {
    const std::string garbage = s_home->file("garbage.tsv");
    writeFile(garbage, "not\ta\trecording\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    } cases[] = {
        {{"replay", s_home->file("missing.tsv")}, 4, "missing.tsv"},
        {{"replay", garbage}, 4, "garbage.tsv"},
        {{"replay", s_recording, "--fast", "--speed", "2"}, 2, "--speed"},
        {{"replay", s_recording, "--speed", "0"}, 2, "--speed"},
        {{"replay", s_recording, "--format", "xml"}, 2, "--format"},
        {{"replay"}, 2, "file"},
    };
    for (const Case& c : cases) {
        SRunResult r = runCtl(*s_home, c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
}

// Sample N of a recording is at (N - 1) / 8 s: a span keeps its samples under
// their own numbers; an empty span fails and a span the wrong way round is a
// usage error.
TEST_F(CtlReplayTest, ASpanKeepsItsSamplesUnderTheirOwnNumbers) {
    const auto recorded = linesOf(readFile(s_recording));
    ASSERT_EQ(recorded.size(), 16u);
    SRunResult r = runCtl(*s_home, {"replay", s_recording, "--format", "tsv", "--fast", "--from", "0.5", "--to", "1.25"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string expected;
    for (size_t i = 4; i <= 10; ++i)
        expected += recorded[i] + "\n";
    EXPECT_EQ(r.out, expected);

    // Sample 11 at 1.25 s falls before 1.3, so the first sample kept is 12 at 1.375 s, which
    // leaves 12..16.
    r = runCtl(*s_home, {"replay", s_recording, "--format", "csv", "--fast", "--from", "1.3"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto csv = linesOf(r.out);
    ASSERT_EQ(csv.size(), 1u + 5u);  // the header, samples 12..16
    EXPECT_EQ(csv[1].rfind("12,", 0), 0u) << csv[1];
    EXPECT_EQ(csv.back().rfind("16,", 0), 0u) << csv.back();

    struct SCase {
        std::vector<std::string> span;
        int status;
        const char* says;
    };
    // The last sample is at 15/8 = 1.875 s, so a span from 2.5 s is empty and ends with 1. --lang
    // en makes the expected messages English.
    for (const SCase& c : {SCase{{"--from", "2.5"}, 1, "The recording holds no sample in the given span of time"},
                           SCase{{"--from", "1", "--to", "0.5"}, 2, "--to must not come before --from"},
                           SCase{{"--to", "-1"}, 2, "--to"}}) {
        std::vector<std::string> args{"--lang", "en", "replay", s_recording, "--fast"};
        args.insert(args.end(), c.span.begin(), c.span.end());
        r = runCtl(*s_home, args);
        EXPECT_EQ(r.status, c.status) << c.span[0] << " " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}
