// Texts from outside shown safely, and honest outputs after a cut line.
//
// Vehicle details with a control character are refused before anything is
// opened; such a detail written into the workshop database by another program
// shows as \xNN in history and vehicle show, so it forges no line and sends no
// escape sequence to the terminal. When the line goes in the middle of a
// change, set prints no value it did not read back, a map change names how far
// it got and the way out, corrections set prints no curve it did not read
// back, and calibrate says the emulator delay was not restored only when it
// had been changed, and once.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"
#include "workshop/workshopdb.h"

using nlohmann::json;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

size_t countOf(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

bool hasControlByte(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b < 0x20 && c != '\n' && c != '\t') || b == 0x7F;
    });
}

class ShownTextsE2E : public ::testing::Test {
protected:
    std::string dbPath() const { return m_home.path() + "/data/orbina-q385/workshop.db"; }

    CE2EHome m_home;
};

}  // namespace

TEST_F(ShownTextsE2E, VehicleSetRefusesControlCharactersBeforeAnyPortOrDatabaseIsOpened) {
    const std::string refused = "Dane pojazdu nie mogą zawierać znaków sterujących (tabulator, koniec wiersza, ESC, "
                                "DEL); nic nie zostało zapisane: ";
    struct SCase {
        std::string option;
        std::string value;
        std::string shown;
    };
    const SCase cases[] = {
        {"--plate", "WX\t1234", "WX\\x091234"},
        {"--plate", "WX 1\n2\tforged", "WX 1\\x0A2\\x09forged"},
        {"--owner", "Jan\x1B[2JKowalski", "Jan\\x1B[2JKowalski"},
        {"--make", "Skoda\x7F", "Skoda\\x7F"},
        {"--model", "Octavia\r", "Octavia\\x0D"},
        {"--phone", "600\x07" "100", "600\\x07100"},
        {"--vin", "1HGCM82633A00435\x1B", "1HGCM82633A00435\\x1B"},
        {"--owner", "Anna\xC2\x9B" "2J", "Anna\\xC2\\x9B2J"},
    };
    const std::string db = m_home.file("db/workshop.db");
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.option + " " + c.shown);
        // A port that does not exist: refused before it is tried.
        SRunResult r = runCtl(m_home, {"--no-scan", "--port", m_home.file("no-such-port"), "--db", db, "--lang", "pl",
                                       "vehicle", "set", c.option, c.value});
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_NE(r.err.find(refused + c.option + " " + c.shown + "\n"), std::string::npos) << r.err;
        EXPECT_FALSE(hasControlByte(r.err)) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(fs::exists(m_home.file("db"))) << "nothing is created";
    }
    // Letters of any language, spaces and punctuation are details like any other.
    CSimProcess sim({"--serial", "ORB3210001"});
    ASSERT_FALSE(sim.port().empty());
    SRunResult r = runCtl(m_home, at(sim, {"--db", db, "vehicle", "set", "--owner", "Zażółć Jaźń-Gęś (firma)",
                                           "--plate", "WX 1234A"}));
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(ShownTextsE2E, ControlCharactersStoredByAnotherProgramShowAsHexInHistoryAndVehicleShow) {
    CSimProcess sim({"--serial", "ORB3210002"});
    ASSERT_FALSE(sim.port().empty());
    // The controller recorded by a visit; its vehicle then written by another program.
    ASSERT_EQ(runCtl(m_home, at(sim, {"info"})).status, 0);
    {
        CWorkshopDb db;
        db.openExisting(dbPath(), false);
        SWorkshopVehicle v;
        v.serial = "ORB3210002";
        v.plate = "WX\t1\n99\t2026-01-01T00:00:00+00:00\tforged";
        v.owner = "\x1B[31mJan\x1B[0m";
        v.make = "Skoda\r";
        db.setVehicle(v);
    }
    const std::string plateShown = "WX\\x091\\x0A99\\x092026-01-01T00:00:00+00:00\\x09forged";

    SRunResult r = runCtl(m_home, {"history"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(hasControlByte(r.out)) << r.out;
    // One line per visit (ten fields, the kept drive's length and the backup's
    // mark last) and per event (a TAB, then four fields): none forged.
    const std::vector<std::string> lines = linesOf(r.out);
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        const size_t tabs = countOf(line, "\t");
        if (line.rfind("\t", 0) == 0)
            EXPECT_EQ(tabs, 4u) << line;
        else
            EXPECT_EQ(tabs, 9u) << line;
        EXPECT_NE(line.rfind("99", 0), 0u) << line;
    }
    EXPECT_NE(r.out.find("\tORB3210002\t" + plateShown + "\t"), std::string::npos) << r.out;

    r = runCtl(m_home, at(sim, {"vehicle", "show"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(hasControlByte(r.out)) << r.out;
    EXPECT_EQ(r.out, "serial\tORB3210002\n"
                     "plate\t" + plateShown + "\n"
                     "make\tSkoda\\x0D\n"
                     "owner\t\\x1B[31mJan\\x1B[0m\n");
    // JSON keeps the text exactly (its own escapes make it safe).
    r = runCtl(m_home, at(sim, {"vehicle", "show", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(j["plate"], "WX\t1\n99\t2026-01-01T00:00:00+00:00\tforged");
    EXPECT_EQ(j["owner"], "\x1B[31mJan\x1B[0m");
}

// ---- a line that goes in the middle of a change ---------------------------------------------

namespace {

class CutLineE2E : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_sim.port().empty());
        m_home.setReadTimeoutMs(150);
    }
    SRunResult ctl(std::vector<std::string> args) {
        std::vector<std::string> full = {"--lang", "en"};
        full.insert(full.end(), args.begin(), args.end());
        return runProgram(q385ctlPath(), at(m_sim, full), fastSamplingEnvironment(m_home), 120s);
    }
    // The simulator's control line, then the command; the line comes back after it.
    SRunResult cutRun(const std::string& control, std::vector<std::string> args) {
        EXPECT_EQ(m_sim.command(control), "OK") << control;
        SRunResult r = ctl(std::move(args));
        EXPECT_EQ(m_sim.command("silent off"), "OK");
        for (const char* off : {"refuse 0", "refuse-query 19 off"})
            m_sim.command(off);
        return r;
    }

    CE2EHome m_home;
    CSimProcess m_sim{{"--serial", "ORB3210003"}};
};

}  // namespace

TEST_F(CutLineE2E, SetPrintsNoValueItDidNotReadBack) {
    // The line goes once the base block is written (command 3): the read-back meets silence.
    SRunResult r = cutRun("silent-after 3 1", {"set", "m_base.m_switchRPM=1700"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "") << "no KEY<TAB>value line for a value not read back";
    EXPECT_NE(r.err.find("could not be read back from the controller"), std::string::npos) << r.err;

    r = cutRun("silent-after 3 1", {"--json", "set", "m_base.m_switchRPM=1800"});
    EXPECT_EQ(r.status, 1) << r.err;
    const json j = json::parse(r.out);
    ASSERT_EQ(j.size(), 1u) << r.out;
    EXPECT_EQ(j[0]["result"], "unconfirmed");

    // With the line there, the value read back is printed.
    r = ctl({"set", "m_base.m_switchRPM=1900"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "m_base.m_switchRPM\t1900\n");
}

TEST_F(CutLineE2E, MapChangeNamesHowFarItGotAndTheWayOut) {
    const std::string failed = "Could not write the injection map to the controller!\n";
    const std::string regionUnconfirmed =
        "The controller did not confirm the change of the map region: it is not known whether it received it.\n";
    const std::string commitUnconfirmed =
        "The controller took the change of the map region but did not confirm committing it: it is not known "
        "whether the changed map is in effect.\n";
    const std::string wayOut = "When the controller answers again, check the map with q385ctl map show. Do not "
                               "repeat add or sub straight away: if the controller took the change, it would be "
                               "added twice; set, clear and cell can safely be repeated.";
    struct SCase {
        std::string control;
        std::vector<std::string> args;
        std::string state;
    };
    const SCase cases[] = {
        // The region command (13) confirmed, then the line goes: the commit meets silence.
        {"silent-after 13 1", {"map", "add", "5", "--rpm", "2000-3000", "--ms", "4-6"}, commitUnconfirmed},
        // The cell command (14) confirmed, then the line goes.
        {"silent-after 14 1", {"map", "cell", "2500", "5", "7"}, commitUnconfirmed},
        // The controller answers but does not take the region command.
        {"refuse 100", {"map", "sub", "3", "--rpm", "1500", "--ms", "3"}, regionUnconfirmed},
        // The controller takes the region but refuses the commit (query 19).
        {"refuse-query 19 on", {"map", "set", "4", "--rpm", "1500", "--ms", "3"}, commitUnconfirmed},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.control);
        SRunResult r = cutRun(c.control, c.args);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(failed + c.state + wayOut), std::string::npos) << r.err;
    }
}

TEST_F(CutLineE2E, CorrectionsSetPrintsTheCurveReadBackOrSaysItCouldNot) {
    // The setup times written (command 7), then the line goes: nothing read back.
    SRunResult r = cutRun("silent-after 7 1", {"corrections", "set", "3=9"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "") << "the curve sent is not shown as the controller's";
    EXPECT_NE(r.err.find("The correction curve was sent to the controller, but it could not be read back; check the "
                         "connection and show it again (q385ctl corrections show)."),
              std::string::npos)
        << r.err;

    // The line there: the curve printed is the one read back after the write.
    const int readsBefore = requestCountIn(m_sim.state()["runtime"]["queriesByCode"], 12);
    r = ctl({"--json", "corrections", "set", "4=-7"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json::parse(r.out)["bands"][3]["percent"], -7);
    EXPECT_EQ(json::parse(r.out)["bands"][2]["percent"], 9);
    EXPECT_GE(requestCountIn(m_sim.state()["runtime"]["queriesByCode"], 12), readsBefore + 2)
        << "read at the connection and again after the write";
}

TEST_F(CutLineE2E, CalibrateSaysTheDelayWasNotRestoredOnlyWhenItWasChangedAndOnce) {
    const std::string notRestored = "The emulator delay could not be restored in the controller - check the settings!";
    struct SCase {
        std::string control;
        size_t said;
        bool delayChanged;
    };
    const SCase cases[] = {
        // The start correction written (command 15), then the line goes: the
        // write of delay 0 meets silence, the delay is never touched.
        {"silent-after 15 1", 0, false},
        // The base block with delay 0 written (command 3), then the line goes.
        {"silent-after 3 1", 1, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.control);
        const std::string before = m_sim.state()["blocks"]["base"];
        SRunResult r = cutRun(c.control, {"calibrate", "--yes"});
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(countOf(r.err, notRestored), c.said) << r.err;
        EXPECT_EQ(m_sim.state()["blocks"]["base"] != before, c.delayChanged);
        // Put the controller's own delay back for the next case.
        if (c.delayChanged)
            EXPECT_EQ(m_sim.command("block base " + before), "OK");
    }
}
