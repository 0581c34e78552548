// The workshop database's file end to end: what --db names is looked at
// before it is opened (a FIFO is refused at once, a text file or another
// program's SQLite file is refused and left byte for byte as it was, by the
// commands on the database alone and by a run with a controller alike);
// workshop check tells a busy file and one of a newer program from a damaged
// one, each with its way out; the commands on the database alone end on a
// signal while they wait for a busy file; a backup changed since it was kept
// is never programmed; the file is its owner's only.

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"
#include "workshop/workshopdb.h"

using nlohmann::json;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

class WorkshopFileE2E : public ::testing::Test {
protected:
    std::vector<std::string> env() const { return fastSamplingEnvironment(m_home); }
    std::string dbPath() const { return m_home.path() + "/data/orbina-q385/workshop.db"; }
    SRunResult ctl(std::vector<std::string> args, std::chrono::seconds t = 60s) {
        return runProgram(q385ctlPath(), args, env(), t);
    }
    SRunResult ctl(const CSimProcess& sim, std::vector<std::string> args) {
        return runProgram(q385ctlPath(), at(sim, std::move(args)), env(), 120s);
    }
    // q385ctl under timeout(1): the signal is sent after `after`.
    SRunResult signalled(const char* signal, const char* after, const std::vector<std::string>& args) {
        std::vector<std::string> full = {"-s", signal, after, q385ctlPath()};
        full.insert(full.end(), args.begin(), args.end());
        return runProgram("/usr/bin/timeout", full, env(), 60s);
    }
    // The names in a directory, sorted.
    static std::vector<std::string> entriesOf(const std::string& dir) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    CE2EHome m_home;
};

// The commands on the database alone, with --db PATH.
std::vector<std::vector<std::string>> databaseCommands(const std::string& db, const std::string& report) {
    return {{"--db", db, "history"},
            {"--db", db, "history", "--json"},
            {"--db", db, "workshop", "check"},
            {"--db", db, "vehicle", "forget", "ORB"},
            {"--db", db, "report", "ORB", "-o", report}};
}

}  // namespace

TEST_F(WorkshopFileE2E, WhatIsNotAWorkshopDatabaseIsRefusedAtOnceAndLeftAsItWas) {
    CSimProcess sim({"--serial", "ORB1210001"});
    ASSERT_FALSE(sim.port().empty());
    const std::string dir = m_home.file("files");
    fs::create_directories(dir);
    const std::string report = m_home.file("report.html");
    struct SCase {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* said;  // what the file is, as the messages say it
    };
    const SCase cases[] = {
        {"pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "a named pipe (FIFO), not a regular file"},
        {"notes.txt", [](const std::string& p) { std::ofstream(p) << "Tuesday: Octavia, change the filter\n"; },
         "not a workshop database (not an SQLite file)"},
        {"car.ssf", [](const std::string& p) { std::ofstream(p) << "m_timeStamp\t1\r\nm_base.m_switchRPM\t1500\r\n"; },
         "not a workshop database (not an SQLite file)"},
        {"other.db",
         [](const std::string& p) {
             SQLite::Database other(p, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
             other.exec("CREATE TABLE visits(id INTEGER PRIMARY KEY, text TEXT); INSERT INTO visits(text) VALUES('a');"
                        " PRAGMA user_version = 4;");
         },
         "not a workshop database (another program's SQLite file)"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "/" + c.name;
        c.make(path);
        const bool fifo = std::string(c.name) == "pipe";
        const std::string before = fifo ? std::string() : readAll(path);
        const std::vector<std::string> entries = entriesOf(dir);
        for (const std::vector<std::string>& args : databaseCommands(path, report)) {
            SCOPED_TRACE(args[2]);
            const SRunResult r = ctl(args, 20s);
            EXPECT_EQ(r.status, 4) << r.err;
            EXPECT_LT(r.seconds, 4.0);
            EXPECT_NE(r.err.find(std::string(c.said) + ": " + path), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("Name the workshop database file with --db, or move this file out of the way."),
                      std::string::npos)
                << r.err;
            EXPECT_EQ(r.err.find("damaged"), std::string::npos) << r.err;
            EXPECT_EQ(r.out, "");
            if (!fifo) {
                EXPECT_EQ(readAll(path), before);
            }
            EXPECT_EQ(entriesOf(dir), entries);
            EXPECT_FALSE(fs::exists(report));
        }
        // A run with the controller goes on, and says once why nothing is recorded.
        const SRunResult r = ctl(sim, {"--db", path, "info"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("ORB1210001"), std::string::npos) << r.out;
        EXPECT_NE(r.err.find("The workshop database is not recording this work with the controller: " +
                             std::string(c.said) + " (" + path + ").\nWork with the controller goes on. The file was "
                             "left unchanged. Name the workshop database file with --db, or move this file out of "
                             "the way."),
                  std::string::npos)
            << r.err;
        if (!fifo) {
            EXPECT_EQ(readAll(path), before);
        }
        EXPECT_EQ(entriesOf(dir), entries);
        // vehicle show says the file cannot be read (not that a vehicle was not saved).
        const SRunResult show = ctl(sim, {"--db", path, "vehicle", "show"});
        EXPECT_EQ(show.status, 4) << show.err;
        EXPECT_NE(show.err.find("The workshop database cannot be read: " + std::string(c.said) + ": " + path),
                  std::string::npos)
            << show.err;
        EXPECT_EQ(show.err.find("The vehicle was not saved"), std::string::npos) << show.err;
        EXPECT_EQ(entriesOf(dir), entries);
    }
}

TEST_F(WorkshopFileE2E, ANewDatabaseIsItsOwnersOnly) {
    CSimProcess sim({"--serial", "ORB1210002"});
    ASSERT_FALSE(sim.port().empty());
    ASSERT_EQ(ctl(sim, {"info"}).status, 0);
    struct stat st {};
    ASSERT_EQ(::stat(dbPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // Marked as ours: "Q385" at offset 68 of the header.
    EXPECT_EQ(readAll(dbPath()).substr(68, 4), "Q385");
}

TEST_F(WorkshopFileE2E, CheckTellsABusyFileAndANewerOneFromADamagedOne) {
    CSimProcess sim({"--serial", "ORB1210003"});
    ASSERT_FALSE(sim.port().empty());
    ASSERT_EQ(ctl(sim, {"set", "m_base.m_switchRPM=1600"}).status, 0);
    ASSERT_EQ(ctl({"workshop", "check"}).status, 0);

    // Another program holds the file.
    {
        SQLite::Database holder(dbPath(), SQLite::OPEN_READWRITE);
        holder.exec("PRAGMA locking_mode = EXCLUSIVE");
        holder.exec("BEGIN EXCLUSIVE");
        holder.exec("UPDATE controllers SET injectors = injectors");
        SRunResult r = ctl({"workshop", "check"});
        EXPECT_EQ(r.status, 4) << r.err;
        EXPECT_NE(r.err.find("The workshop database was not checked: another program holds it: " + dbPath()),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("\nThe entries recorded earlier stay as they were. Close the other program that uses "
                             "the database file, or wait until it has finished, and try again."),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find("damaged"), std::string::npos) << r.err;
        // The commands on the database alone end on a signal while they wait for it.
        for (const char* signal : {"TERM", "INT"}) {
            for (const std::vector<std::string>& args :
                 {std::vector<std::string>{"history"}, {"workshop", "check"}, {"report", "ORB", "-o", m_home.file("r.html")}}) {
                SCOPED_TRACE(std::string(signal) + " " + args[0]);
                r = signalled(signal, "1", args);
                EXPECT_EQ(r.status, 124) << r.err;  // timeout(1): the signal ended it
                EXPECT_LT(r.seconds, 3.0);
            }
        }
        holder.exec("ROLLBACK");
    }
    ASSERT_EQ(ctl({"workshop", "check"}).status, 0);

    // Made by a newer program.
    {
        SQLite::Database newer(dbPath(), SQLite::OPEN_READWRITE);
        newer.exec("PRAGMA user_version = 7");
    }
    const std::string before = readAll(dbPath());
    const std::string known = std::to_string(CWorkshopDb::kSchemaVersion);
    const std::string newer = "made by a newer version of the program: schema 7, this program knows " + known;
    SRunResult r = ctl({"workshop", "check"});
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_NE(r.err.find("The workshop database was not checked: " + newer + ": " + dbPath()), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("\nThe file was left unchanged. Use the newer version of the program, or name another "
                         "database file with --db."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("damaged"), std::string::npos) << r.err;
    r = ctl({"history"});
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_NE(r.err.find("The workshop database cannot be read: " + newer), std::string::npos) << r.err;
    // A run with the controller says so too, and goes on.
    r = ctl(sim, {"info"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("The workshop database is not recording this work with the controller: " + newer + " (" +
                         dbPath() + ").\nWork with the controller goes on. The file was left unchanged. Use the "
                         "newer version of the program, or name another database file with --db."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("Free disk space"), std::string::npos) << r.err;
    EXPECT_EQ(readAll(dbPath()), before);
}

TEST_F(WorkshopFileE2E, ABackupChangedInTheDatabaseIsRefusedAndNothingIsSent) {
    CSimProcess sim({"--serial", "ORB1210004"});
    ASSERT_FALSE(sim.port().empty());
    ASSERT_EQ(ctl(sim, {"set", "m_base.m_switchRPM=1700"}).status, 0);
    int64_t visit = 0;
    std::string kept, edited;
    {
        SQLite::Database db(dbPath(), SQLite::OPEN_READWRITE);
        SQLite::Statement s(db, "SELECT visit_id, sha256, content FROM backups");
        ASSERT_TRUE(s.executeStep());
        visit = s.getColumn(0).getInt64();
        kept = s.getColumn(1).getString();
        const SQLite::Column content = s.getColumn(2);
        edited.assign(static_cast<const char*>(content.getBlob()), static_cast<size_t>(content.getBytes()));
        // One value edited: the switch-over speed the backup holds.
        const size_t at = edited.find("m_base.m_switchRPM\t");
        ASSERT_NE(at, std::string::npos);
        edited.insert(at + std::string("m_base.m_switchRPM\t").size(), "1");
        s.reset();
        SQLite::Statement u(db, "UPDATE backups SET content = ? WHERE visit_id = ?");
        u.bind(1, edited.data(), static_cast<int>(edited.size()));
        u.bind(2, visit);
        ASSERT_EQ(u.exec(), 1);
    }
    ASSERT_EQ(kept.size(), 64u);
    const json runtimeBefore = sim.state()["runtime"];
    const json heldBefore = sim.heldSettings();
    const SRunResult r = ctl(sim, {"write", "--backup-of", std::to_string(visit)});
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_NE(r.err.find("The settings backup of visit " + std::to_string(visit) +
                         " has changed since it was kept: SHA-256 kept " + kept + ", now " + workshopSha256(edited) +
                         ".\nNothing was written to the controller; choose another backup."),
              std::string::npos)
        << r.err;
    // Refused before the port was opened: the controller saw no request at all.
    const json runtimeAfter = sim.state()["runtime"];
    EXPECT_EQ(runtimeAfter["requestsByCommand"], runtimeBefore["requestsByCommand"]);
    EXPECT_EQ(runtimeAfter["queriesByCode"], runtimeBefore["queriesByCode"]);
    EXPECT_EQ(sim.heldSettings(), heldBefore);
}
