// Every drive kept: q385ctl connected to q385-sim on a drive keeps the live
// samples with the visit; log writes them as a recording that replay reads
// back unchanged, history shows the kept length, and a run killed with
// SIGKILL keeps what its last chunk held in a database that passes its check.
// The chunk period is shortened (Q385_DRIVE_CHUNK_MS) so that it takes seconds.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

class DriveKept : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_sim.port().empty());
        ASSERT_EQ(m_sim.command("fuel lpg"), "OK");
        ASSERT_EQ(m_sim.command("engine drive"), "OK");
    }
    std::vector<std::string> env() const {
        std::vector<std::string> e = fastSamplingEnvironment(m_home, "pl_PL.UTF-8");
        e.push_back("Q385_DRIVE_CHUNK_MS=500");
        return e;
    }
    SRunResult ctl(const std::vector<std::string>& args, std::chrono::seconds timeout = 60s) {
        return runProgram(q385ctlPath(), args, env(), timeout);
    }
    json history() {
        SRunResult r = ctl({"--json", "history"});
        EXPECT_EQ(r.status, 0) << r.err;
        return json::parse(r.out, nullptr, false);
    }

    CE2EHome m_home;
    CSimProcess m_sim{{"--seed", "7"}};
};

}  // namespace

TEST_F(DriveKept, LogWritesTheDriveAsARecordingThatReplayReadsUnchanged) {
    const std::string recorded = m_home.file("monitor.tsv");
    SRunResult m = ctl(::at(m_sim, {"monitor", "-n", "150", "--format", "tsv", "--record", recorded}));
    ASSERT_EQ(m.status, 0) << m.err;
    const json visits = history();
    ASSERT_EQ(visits.size(), 1u) << visits.dump();
    const std::string id = std::to_string(visits[0]["id"].get<long long>());
    EXPECT_GT(visits[0]["driveSeconds"].get<long long>(), 0) << visits.dump();

    const std::string logged = m_home.file("x.tsv");
    SRunResult l = ctl({"log", id, "-o", logged});
    ASSERT_EQ(l.status, 0) << l.err;
    EXPECT_EQ(l.out.rfind("Zapisano przejazd do pliku: " + logged + " (próbki: ", 0), 0u) << l.out;
    const std::string text = readAll(logged);
    const std::vector<std::string> lines = linesOf(text), monitorLines = linesOf(readAll(recorded));
    // Every sample of the monitor's recording, in its order, and those the
    // polling took before the monitor ended.
    ASSERT_EQ(monitorLines.size(), 150u);
    ASSERT_GE(lines.size(), monitorLines.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 150), monitorLines);

    SRunResult r = ctl({"replay", "--fast", "--format", "tsv", logged});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, text);

    // The csv form: the header and a numbered line per sample.
    SRunResult c = ctl({"log", id, "-o", m_home.file("x.csv"), "--format", "csv"});
    ASSERT_EQ(c.status, 0) << c.err;
    const std::vector<std::string> csv = linesOf(readAll(m_home.file("x.csv")));
    ASSERT_EQ(csv.size(), lines.size() + 1);
    EXPECT_EQ(csv[1].rfind("1,", 0), 0u) << csv[1];

    // history's text line of the visit ends with the kept length.
    SRunResult h = ctl({"history"});
    ASSERT_EQ(h.status, 0) << h.err;
    const std::string visitLine = linesOf(h.out).at(0);
    EXPECT_EQ(visitLine.rfind(id + "\t", 0), 0u) << visitLine;
    EXPECT_NE(visitLine.find("\t0:00:0"), std::string::npos) << visitLine;
}

TEST_F(DriveKept, LogRefusesWhatItCannotGive) {
    SRunResult m = ctl(::at(m_sim, {"monitor", "-n", "40", "--format", "tsv"}));
    ASSERT_EQ(m.status, 0) << m.err;
    const std::string id = std::to_string(history()[0]["id"].get<long long>());
    const std::string out = m_home.file("never.tsv");
    struct SCase {
        std::vector<std::string> args;
        int status;
        const char* said;
    };
    const SCase cases[] = {
        {{"log", "999", "-o", out}, 1, "W bazie warsztatu nie ma takiej wizyty: 999"},
        {{"log", id, "-o", out, "--from", "3600"}, 1, "W podanym przedziale czasu przejazd tej wizyty nie ma próbek: "},
        {{"log", id, "-o", out, "--from", "5", "--to", "2"}, 2, "--to must not come before --from"},
        {{"log", id, "-o", out, "--format", "json"}, 2, "--format"},
        {{"log", id}, 2, "--output"},
        {{"log", id, "-o", m_home.path()}, 4, "Nie zapisano przejazdu, plik pozostał bez zmian: "},
    };
    for (const SCase& c : cases) {
        SRunResult r = ctl(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << c.said << "\n" << r.err;
    }
    EXPECT_TRUE(readAll(out).empty()) << "no file written";

    // A visit (of its own) without a running engine keeps no drive.
    ASSERT_EQ(m_sim.command("engine off"), "OK");
    SRunResult still = ctl(::at(m_sim, {"--new-visit", "monitor", "-n", "40", "--format", "tsv"}));
    ASSERT_EQ(still.status, 0) << still.err;
    const json visits = history();
    ASSERT_EQ(visits.size(), 2u);
    EXPECT_EQ(visits[0]["driveSeconds"], 0);
    const std::string stillId = std::to_string(visits[0]["id"].get<long long>());
    SRunResult r = ctl({"log", stillId, "-o", out});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Ta wizyta nie ma zachowanego przejazdu: " + stillId), std::string::npos) << r.err;
}

TEST_F(DriveKept, AKilledRunKeepsItsChunksAndTheDatabasePassesItsCheck) {
    const std::string recorded = m_home.file("cut.tsv");
    // Killed with SIGKILL after 4 s: nothing of the program ends the visit.
    SRunResult m = ctl(::at(m_sim, {"monitor", "--format", "tsv", "--record", recorded}), 4s);
    ASSERT_EQ(m.status, -1) << "killed";
    const json visits = history();
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_TRUE(visits[0]["ended"].is_null());
    // Chunks of 0.5 s: at most the last one and the start-up are missing.
    EXPECT_GE(visits[0]["driveSeconds"].get<long long>(), 2) << visits.dump();
    const std::string id = std::to_string(visits[0]["id"].get<long long>());
    SRunResult l = ctl({"log", id, "-o", m_home.file("kept.tsv")});
    ASSERT_EQ(l.status, 0) << l.err;
    const std::vector<std::string> kept = linesOf(readAll(m_home.file("kept.tsv")));
    // The recording of the killed run lies in its ".part" file.
    std::string part;
    for (const auto& entry : std::filesystem::directory_iterator(m_home.path()))
        if (entry.path().filename().string().rfind("cut.tsv.", 0) == 0)
            part = entry.path().string();
    ASSERT_FALSE(part.empty());
    const std::vector<std::string> all = linesOf(readAll(part));
    ASSERT_GT(kept.size(), 100u);
    ASSERT_LE(kept.size(), all.size());
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(kept.size())), kept);

    SRunResult check = ctl({"workshop", "check"});
    EXPECT_EQ(check.status, 0) << check.err;
}
