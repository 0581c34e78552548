// q385ctl map from-drive against q385-sim: a synthetic drive with known gas to
// petrol time ratios proposes exactly the planted percentages in the visited
// cells and nothing elsewhere; --apply sends them as one edit (region set
// commands and one commit), from the drive kept with a visit; usage and file
// errors end with 2 and 4.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"
#include "link/diagrecording.h"
#include "synthetic_drive.h"
#include "workshop/drivesample.h"
#include "workshop/workshopdb.h"

using json = nlohmann::json;

namespace {

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Rows 1000..8000 rpm by columns 2..20 ms; each label is the upper edge.
const std::vector<SPlantedPoint> kPlanted = {
    {2500, 4.5, 40, 8},    // 3000 rpm, 5 ms
    {2500, 4.5, 52, 4},    // the same cell at another load: 6
    {3700, 7.5, 60, -12},  // 4000 rpm, 8 ms
    {1800, 3.2, 30, 20},   // 2000 rpm, 4 ms
    {5200, 11.4, 80, -5},  // 5500 rpm, 12 ms
};
struct SPlantedCell {
    int row, col, pct;
};
const SPlantedCell kCells[] = {{2, 2, 20}, {4, 3, 6}, {6, 6, -12}, {9, 10, -5}};

class CtlMapDriveTest : public ::testing::Test {
protected:
    std::vector<std::string> at(std::vector<std::string> args) { return ::at(m_sim, std::move(args)); }
    std::vector<std::vector<int>> controllerMap() {
        SRunResult r = runCtl(m_home, at({"map", "show", "--json"}));
        EXPECT_EQ(r.status, 0) << r.err;
        return json::parse(r.out)["map"].get<std::vector<std::vector<int>>>();
    }
    CE2EHome m_home;
    CSimProcess m_sim;
};

}  // namespace

TEST_F(CtlMapDriveTest, ProposesExactlyThePlantedPercentagesAndNothingElsewhere) {
    const std::string path = m_home.file("drive.tsv");
    writeFile(path, syntheticMapDrive(kPlanted));
    const auto before = controllerMap();
    ASSERT_EQ(before, std::vector<std::vector<int>>(15, std::vector<int>(19, 0))) << "the simulator starts with an empty map";

    SRunResult r = runCtl(m_home, at({"--json", "map", "from-drive", path}));
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(j["current"].get<std::vector<std::vector<int>>>(), before);
    int withProposal = 0;
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 19; ++col) {
            const json& cell = j["proposed"][row][col];
            if (cell.is_null())
                continue;
            ++withProposal;
            bool planted = false;
            for (const SPlantedCell& c : kCells)
                if (c.row == row && c.col == col) {
                    planted = true;
                    EXPECT_EQ(cell, c.pct) << row << "," << col;
                }
            EXPECT_TRUE(planted) << "a proposal in an unvisited cell " << row << "," << col;
        }
    EXPECT_EQ(withProposal, 4);
    ASSERT_EQ(j["cells"].size(), 4u);
    EXPECT_EQ(j["cells"][1]["rpm"], 3000);
    EXPECT_EQ(j["cells"][1]["ms"], 5);
    EXPECT_EQ(j["cells"][1]["bins"], 2);
    EXPECT_EQ(j["cells"][1]["samples"], 66);
    EXPECT_EQ(j["cells"][1]["proposed"], 6);
    EXPECT_EQ(j["cells"][1]["clamped"], false);
    EXPECT_EQ(j["bins"].size(), 5u);
    EXPECT_EQ(j["bins"][0]["kPa"], 30);
    EXPECT_EQ(j["minSamples"], 11);
    EXPECT_TRUE(j["clamped"].empty());
    EXPECT_EQ(j["applied"], false);
    EXPECT_TRUE(j["held"].is_null());
    EXPECT_EQ(controllerMap(), before) << "without --apply nothing is sent";

    // The text: the map beside the proposal, a dot where there is no data, the legend and the cells.
    r = runCtl(m_home, at({"map", "from-drive", path}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Mapa w sterowniku [%]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("2000     0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   0   |"
                         "2000     ·   ·  20   ·"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("„·” – komórka bez danych, zostaje bez zmian."), std::string::npos);
    EXPECT_NE(r.out.find("co najmniej 11 próbkami"), std::string::npos);
    EXPECT_NE(r.out.find("  3000 obr/min, 5 ms: c = +"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" % z przedziałów obciążenia: 2 (próbek: 66), 0 → 6\n"), std::string::npos) << r.out;

    // A higher minimum than the drive gives: no cell, the map is left alone.
    r = runCtl(m_home, at({"map", "from-drive", path, "--min-samples", "17", "--apply"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Żadna komórka nie ma dość danych (co najmniej 17 próbek"), std::string::npos) << r.out;
    EXPECT_EQ(controllerMap(), before);
}

TEST_F(CtlMapDriveTest, ApplyFromAVisitsKeptDriveSendsOneEditAndShowsWhatTheControllerHolds) {
    const std::string dbPath = m_home.file("workshop.db");
    int64_t visit = 0;
    {
        std::vector<SDiagRecord> records;
        std::istringstream lines(syntheticMapDrive(kPlanted));
        std::string line;
        while (std::getline(lines, line)) {
            SDiagRecord r;
            ASSERT_TRUE(parseDiagRecord(line, r));
            records.push_back(r);
        }
        const TDrive drive = timedByNumber(records);
        CWorkshopDb db;
        db.open(dbPath);
        SWorkshopController c;
        c.serial = "ORB1";
        db.upsertController(c, 100);
        visit = db.beginVisit("ORB1", 100, "q385", "", "2.3");
        ASSERT_TRUE(db.addDriveChunk(visit, 0, drive.back().ms + 125, drive, 7200000));
    }
    // One cell held near the limit: brought in and named.
    ASSERT_EQ(runCtl(m_home, at({"map", "cell", "2000", "4", "40"})).status, 0);
    SRunResult r = runCtl(m_home, at({"--db", dbPath, "--trace", "--json", "map", "from-drive", "--visit",
                                      std::to_string(visit), "--apply"}));
    ASSERT_EQ(r.status, 0) << r.err;
    // Four cells of four values: four region set commands and one commit.
    EXPECT_EQ(count(r.err, "-> cmd 13 len 6:"), 4u) << r.err;
    // The commit is query 19 (0x13).
    EXPECT_EQ(count(r.err, "-> cmd 2 len 6: AA 55 06 02 13 "), 1u) << r.err;
    EXPECT_EQ(count(r.err, "-> cmd 14 "), 0u) << "no cell commands";
    const json j = json::parse(r.out);
    EXPECT_EQ(j["applied"], true);
    ASSERT_EQ(j["clamped"].size(), 1u);
    EXPECT_EQ(j["clamped"][0]["rpm"], 2000);
    EXPECT_EQ(j["clamped"][0]["ms"], 4);
    EXPECT_EQ(j["clamped"][0]["wanted"], 60);
    EXPECT_EQ(j["clamped"][0]["proposed"], 50);
    std::vector<std::vector<int>> want(15, std::vector<int>(19, 0));
    for (const SPlantedCell& c : kCells)
        want[c.row][c.col] = c.pct;
    want[2][2] = 50;
    EXPECT_EQ(j["held"].get<std::vector<std::vector<int>>>(), want);
    EXPECT_EQ(controllerMap(), want) << "a fresh run reads what --apply said the controller holds";

    // Applying again proposes on top of what is held now: the drive asks the same
    // shares again, so only the cells that had room change once more.
    r = runCtl(m_home, at({"--db", dbPath, "map", "from-drive", "--visit", std::to_string(visit)}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Ograniczono do zakresu −50…+50: 2000 obr/min, 4 ms (wyszło 70, proponowane 50)."),
              std::string::npos)
        << r.out;
}

TEST_F(CtlMapDriveTest, UsageAndFileErrorsEndWith2And4) {
    const std::string good = m_home.file("good.tsv");
    writeFile(good, syntheticMapDrive(kPlanted));
    writeFile(m_home.file("empty.tsv"), "");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"map", "from-drive"}, 2, "q385ctl map from-drive: give the recordings of a drive or --visit ID, not both"},
        {{"map", "from-drive", good, "--visit", "3"}, 2, "not both"},
        {{"map", "from-drive", good, "--min-samples", "0"}, 2, "--min-samples"},
        {{"map", "from-drive", "--visit", "0"}, 2, "--visit"},
        {{"map", "from-drive", m_home.file("missing.tsv")}, 4, "Nie można odczytać pliku zapisu diagnostyki: "},
        {{"map", "from-drive", m_home.file("empty.tsv")}, 4, "Plik nie zawiera żadnej próbki diagnostyki: "},
        {{"--db", m_home.file("workshop.db"), "map", "from-drive", "--visit", "7"}, 4, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        SRunResult r = runCtl(m_home, at(c.args));
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}
