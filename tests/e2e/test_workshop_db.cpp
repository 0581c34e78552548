// The workshop database end to end: every command that works on a controller
// leaves its visit and events, the backup's content is kept equal to the
// backup file, a cut write records what was and was not written, two programs
// record at once, a database that cannot be written (read-only folder, full
// disk, damaged file) never stops the work, a killed program leaves a sound
// file, and the commands that work on the database alone.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <atomic>
#include <ctime>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include <SQLiteCpp/Database.h>

#include "e2e_harness.h"
#include "platform/registry.h"
#include "workshop/workshopdb.h"

using nlohmann::json;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

class WorkshopDbE2E : public ::testing::Test {
protected:
    std::vector<std::string> env() const { return fastSamplingEnvironment(m_home); }
    std::string dataDir() const { return m_home.path() + "/data/orbina-q385"; }
    std::string dbPath() const { return dataDir() + "/workshop.db"; }
    SRunResult ctl(const CSimProcess& sim, std::vector<std::string> args, std::chrono::seconds t = 120s) {
        return runProgram(q385ctlPath(), at(sim, std::move(args)), env(), t);
    }
    SRunResult ctl(std::vector<std::string> args) { return runProgram(q385ctlPath(), args, env(), 60s); }
    // q385ctl through a shell that prepares its surroundings first ("$@" is q385ctl and its arguments).
    SRunResult shell(std::vector<std::string> launcher, const std::string& script, const CSimProcess& sim,
                     std::vector<std::string> args) {
        const std::string program = launcher[0];
        std::vector<std::string> full(launcher.begin() + 1, launcher.end());
        for (const std::string& a : {std::string("-c"), script, std::string("sh"), q385ctlPath()})
            full.push_back(a);
        for (const std::string& a : at(sim, std::move(args)))
            full.push_back(a);
        std::vector<std::string> e = env();
        e.push_back("D=" + dataDir());
        return runProgram(program, full, e, 120s);
    }
    json history(const std::string& query = {}) {
        std::vector<std::string> args = {"history", "--json"};
        if (!query.empty())
            args.push_back(query);
        SRunResult r = ctl(args);
        EXPECT_EQ(r.status, 0) << r.err;
        json j = json::parse(r.out, nullptr, false);
        EXPECT_TRUE(j.is_array()) << r.out;
        return j;
    }
    // The kinds of a visit's events, in order.
    static std::vector<std::string> kinds(const json& visit) {
        std::vector<std::string> out;
        for (const json& e : visit["events"])
            out.push_back(e["kind"]);
        return out;
    }
    static const json* eventOf(const json& visit, const std::string& kind) {
        for (const json& e : visit["events"])
            if (e["kind"] == kind)
                return &e;
        return nullptr;
    }
    std::string makeImage(const std::string& name) {
        const std::string img = m_home.file(name + ".img");
        SRunResult r = ::makeImage(m_home, img, {"--version", "0x300", "--size", "9000", "--seed", "7"});
        EXPECT_EQ(r.status, 0) << r.err;
        return img;
    }

    CE2EHome m_home;
};

}  // namespace

TEST_F(WorkshopDbE2E, EveryCommandLeavesItsVisitAndEvents) {
    CSimProcess sim({"--serial", "ORB5550001", "--right-correction", "1.85", "--trim-settle", "0.1", "--seed", "3"});
    ASSERT_FALSE(sim.port().empty());
    const std::string file = m_home.file("car.ssf");
    ASSERT_EQ(ctl(sim, {"read", "-o", file}).status, 0);
    const std::string image = makeImage("same");

    struct SCase {
        std::vector<std::string> args;
        std::string kind;       // the event the command leaves
        std::string detailHas;  // a part of its detail
    };
    const SCase cases[] = {
        {{"info"}, "read", "m_devInfo"},
        {{"set", "m_base.m_switchRPM=1500"}, "write", "m_base.m_switchRPM = 1500; written: m_base"},
        {{"write", file}, "write", "file " + file + "; written: m_base, m_adv, m_mainCorr"},
        {{"calibrate", "--yes"}, "calibration", "correction 1.8"},
        {{"map", "set", "5", "--rpm", "2000", "--ms", "4"}, "map", "set 5 in rpm 2000-2000 x petrol 4-4 ms"},
        {{"corrections", "set", "3=5"}, "corrections", "time corrections:"},
        {{"errors"}, "errors", ""},
        {{"errors", "--clear"}, "errors-cleared", ""},
        {{"inspection", "set", "10000"}, "inspection", "every 10000 km"},
        {{"install-data", "set", "--name", "AUTOGAS", "--injector-size", "2.0", "--capacity", "1600"},
         "installation", "workshop AUTOGAS"},
        {{"factory-reset", "--yes"}, "factory-reset", "written: m_base"},
        {{"flash", image}, "firmware", "update: old 3.0, new 3.0"},
    };
    int visits = 1;  // the read above
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.args[0]);
        // Each command a visit of its own.
        std::vector<std::string> args = c.args;
        args.push_back("--new-visit");
        SRunResult r = ctl(sim, args);
        ASSERT_EQ(r.status, 0) << r.err;
        ++visits;
        const json all = history();
        ASSERT_EQ(all.size(), static_cast<size_t>(visits));
        const json& v = all[0];
        EXPECT_EQ(v["serial"], "ORB5550001");
        EXPECT_EQ(v["program"], "q385ctl");
        EXPECT_EQ(v["port"], sim.port());
        EXPECT_EQ(v["firmware"], "3.0");
        EXPECT_TRUE(v["ended"].is_string()) << v.dump();
        ASSERT_FALSE(kinds(v).empty());
        EXPECT_EQ(kinds(v)[0], "read");
        const json* e = eventOf(v, c.kind);
        ASSERT_TRUE(e) << v.dump(2);
        EXPECT_TRUE((*e)["ok"].get<bool>()) << e->dump();
        EXPECT_NE((*e)["detail"].get<std::string>().find(c.detailHas), std::string::npos) << e->dump();
        // A write is preceded by the connection's backup, kept with the visit.
        if (c.kind != "read" && c.kind != "errors" && c.kind != "errors-cleared") {
            EXPECT_TRUE(eventOf(v, "backup")) << v.dump(2);
        }
    }

    // The backups' content in the database equals the backup files.
    CWorkshopDb db;
    db.openExisting(dbPath());
    const std::vector<SWorkshopBackup> backups = db.backups("ORB5550001");
    ASSERT_GE(backups.size(), 8u);
    for (const SWorkshopBackup& listed : backups) {
        const std::optional<SWorkshopBackup> b = db.visitBackup(listed.visitId);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->content, readAll(b->path)) << b->path;
        EXPECT_EQ(b->sha256, workshopSha256(readAll(b->path)));
        EXPECT_NE(b->content.find("m_base.m_switchRPM"), std::string::npos);
    }
}

TEST_F(WorkshopDbE2E, AVisitsBackupIsWrittenBackAsAFileIs) {
    CSimProcess sim({"--serial", "ORB5550002"});
    ASSERT_FALSE(sim.port().empty());
    auto switchRpm = [&] {
        SRunResult r = ctl(sim, {"--new-visit", "get", "m_base.m_switchRPM"});
        EXPECT_EQ(r.status, 0) << r.err;
        return r.out;
    };
    const std::string before = switchRpm();
    ASSERT_EQ(ctl(sim, {"--new-visit", "set", "m_base.m_switchRPM=1700"}).status, 0);
    ASSERT_NE(switchRpm(), before);
    const json visit = history("ORB5550002")[1];  // the set's visit (the get came after)
    ASSERT_TRUE(visit["backup"].get<bool>()) << visit.dump(2);
    const int64_t id = visit["id"];

    // The file is gone: the database still has it.
    fs::remove_all(m_home.path() + "/data/orbina-q385/Backups");
    SRunResult r = ctl(sim, {"--new-visit", "write", "--backup-of", std::to_string(id)});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(switchRpm(), before);
    const json written = history("ORB5550002")[1];
    const json* w = eventOf(written, "write");
    ASSERT_TRUE(w);
    EXPECT_NE((*w)["detail"].get<std::string>().find("visit-" + std::to_string(id)), std::string::npos) << w->dump();

    // backups lists the database's too, in text and JSON.
    r = ctl(sim, {"backups"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("# Settings backups in the workshop database:\nvisit "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nvisit " + std::to_string(id) + "\t"), std::string::npos) << r.out;
    r = ctl(sim, {"--json", "backups"});
    const json list = json::parse(r.out);
    bool found = false;
    for (const json& b : list)
        found = found || (b.value("source", "") == "database" && b["visit"] == id && b["sha256"].get<std::string>().size() == 64);
    EXPECT_TRUE(found) << r.out;

    // A visit without a backup, and one that does not exist (said as such): a
    // file error, nothing sent.
    const int64_t plain = history("ORB5550002")[0]["id"];
    const std::pair<int64_t, std::string> refused[] = {
        {plain, "This visit has no settings backup in the workshop database: "},
        {99999, "The workshop database has no such visit: "}};
    for (const auto& [missing, said] : refused) {
        r = ctl(sim, {"write", "--backup-of", std::to_string(missing)});
        EXPECT_EQ(r.status, 4) << r.err;
        EXPECT_NE(r.err.find(said + std::to_string(missing)), std::string::npos) << r.err;
    }
}

TEST_F(WorkshopDbE2E, ACutWriteRecordsWhatWasAndWasNotWritten) {
    CSimProcess sim({"--serial", "ORB5550003"});
    ASSERT_FALSE(sim.port().empty());
    m_home.setReadTimeoutMs(250);
    const std::string file = m_home.file("car.ssf");
    ASSERT_EQ(ctl(sim, {"read", "-o", file}).status, 0);
    // The line goes once the base block is written (command 3).
    ASSERT_EQ(sim.command("silent-after 3 1"), "OK");
    SRunResult r = ctl(sim, {"write", file});
    ASSERT_EQ(sim.command("silent off"), "OK");
    EXPECT_EQ(r.status, 1) << r.err;
    const json visit = history()[0];
    const json* w = eventOf(visit, "write");
    ASSERT_TRUE(w) << visit.dump(2);
    EXPECT_FALSE((*w)["ok"].get<bool>());
    // Failed, not cut: the program finished it and said what it left.
    EXPECT_TRUE((*w)["finished"].get<bool>());
    EXPECT_NE((*w)["detail"].get<std::string>().find("written: m_base; not written: m_adv, m_mainCorr"),
              std::string::npos)
        << w->dump();
}

// Another program takes the database's write lock once this run's visit is
// recorded, and keeps it. The next record waits the busy time-out once; the
// rest of the run (read, backup, write, settings, the visit's end) does not
// wait again, and the user is told once that the run was not recorded. The
// write itself is done.
TEST_F(WorkshopDbE2E, ABusyDatabaseCostsTheRunOneWait) {
    CSimProcess sim({"--serial", "ORB5550004"});
    ASSERT_FALSE(sim.port().empty());
    const std::string file = m_home.file("car.ssf");
    ASSERT_EQ(ctl(sim, {"read", "-o", file}).status, 0);
    SRunResult clean = ctl(sim, {"write", file});
    ASSERT_EQ(clean.status, 0) << clean.err;
    const size_t visitsBefore = history().size();

    CWorkshopDb holder;
    holder.openExisting(dbPath(), false);
    std::atomic<bool> locked{false}, running{true};
    std::thread taker([&] {
        // The moment the run's visit is in the file.
        CWorkshopDb reader;
        reader.openExisting(dbPath());
        while (running.load()) {
            if (reader.search("ORB5550004").size() > visitsBefore) {
                holder.database().exec("BEGIN IMMEDIATE");
                locked = true;
                return;
            }
            std::this_thread::sleep_for(2ms);
        }
    });
    // A visit of its own: the moment it is in the file is seen by the count.
    SRunResult r = ctl(sim, {"--new-visit", "write", file});
    running = false;
    taker.join();
    ASSERT_TRUE(locked.load()) << "the lock came too late: " << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    const double oneWait = CWorkshopDb::kBusyTimeoutMs / 1000.0;
    EXPECT_GE(r.seconds, oneWait) << "it met the lock";
    EXPECT_LT(r.seconds, clean.seconds + oneWait + 3.0) << "and waited once (a clean write took " << clean.seconds
                                                         << " s)";
    const std::string notice = "The workshop database was held by another program until the end of the work, so "
                               "the events of this work with the controller were not recorded in it: " +
                               dbPath() +
                               "\nThe work with the controller does not depend on the database. Close the other "
                               "program that uses the workshop database before you start the next work.";
    const size_t at = r.err.find(notice);
    EXPECT_NE(at, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("workshop database", at + notice.size()), std::string::npos) << "said once: " << r.err;
    holder.database().exec("ROLLBACK");
    // The write was done all the same.
    EXPECT_EQ(ctl(sim, {"diff", file}).status, 0);
    EXPECT_EQ(ctl({"workshop", "check"}).status, 0);
}

TEST_F(WorkshopDbE2E, TwoProgramsOnTwoControllersRecordAtOnce) {
    CSimProcess first({"--serial", "ORB6660001"}), second({"--serial", "ORB6660002"});
    ASSERT_FALSE(first.port().empty());
    ASSERT_FALSE(second.port().empty());
    constexpr int kRounds = 3;
    auto work = [&](const CSimProcess& sim, int* failures) {
        for (int i = 0; i < kRounds; ++i) {
            SRunResult r = runProgram(q385ctlPath(),
                                      at(sim, {"set", "m_base.m_switchRPM=" + std::to_string(1300 + 100 * i)}), env(),
                                      120s);
            if (r.status != 0 || r.err.find("workshop database") != std::string::npos)
                ++*failures;
        }
    };
    int failuresA = 0, failuresB = 0;
    std::thread a(work, std::cref(first), &failuresA), b(work, std::cref(second), &failuresB);
    a.join();
    b.join();
    EXPECT_EQ(failuresA, 0);
    EXPECT_EQ(failuresB, 0);
    // Each controller's runs, one after another within minutes, are its one
    // visit, whatever the other program records meanwhile.
    for (const char* serial : {"ORB6660001", "ORB6660002"}) {
        const json visits = history(serial);
        ASSERT_EQ(visits.size(), 1u) << serial;
        int writes = 0;
        for (const json& e : visits[0]["events"])
            if (e["kind"] == "write") {
                ++writes;
                EXPECT_TRUE(e["ok"].get<bool>()) << e.dump();
            }
        EXPECT_EQ(writes, kRounds) << visits[0].dump(2);
    }
    EXPECT_EQ(ctl({"workshop", "check"}).status, 0);
}

TEST_F(WorkshopDbE2E, ADatabaseThatCannotBeWrittenNeverStopsTheWork) {
    CSimProcess sim({"--serial", "ORB7770001"});
    ASSERT_FALSE(sim.port().empty());
    struct SCase {
        const char* what;
        // Runs `info` with the database made unusable; the said reason.
        std::function<SRunResult()> run;
        const char* said;
    };
    const SCase cases[] = {
        {"read-only data folder",
         [&] {
             // A read-only bind mount of the folder in a mount namespace of its own.
             return shell({"/usr/bin/unshare", "-m", "/bin/sh"},
                          "mount --bind \"$D\" \"$D\" && mount -o remount,bind,ro \"$D\" \"$D\" && exec \"$@\"",
                          sim, {"info"});
         },
         "the database file or its folder is read-only"},
        {"full disk",
         [&] {
             // Files may grow to 4 KiB: the database's journal cannot take a page.
             return shell({"/bin/bash"}, "trap '' XFSZ; ulimit -f 4; exec \"$@\"", sim, {"info"});
         },
         "the disk is full"},
    };
    ASSERT_EQ(ctl(sim, {"set", "m_base.m_switchRPM=1400"}).status, 0);
    const json recorded = history();
    ASSERT_EQ(recorded.size(), 1u);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SRunResult r = c.run();
        if (std::string(c.what) == "read-only data folder" && r.status != 0 &&
            r.err.find("mount") != std::string::npos && r.out.empty())
            GTEST_SKIP() << "no mount namespace here: " << r.err;
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("ORB7770001"), std::string::npos) << r.out;
        const std::string notice = "The workshop database is not recording this work with the controller: ";
        const size_t at = r.err.find(notice);
        ASSERT_NE(at, std::string::npos) << r.err;
        EXPECT_EQ(r.err.find(notice, at + 1), std::string::npos) << "said once: " << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("entries recorded earlier stay"), std::string::npos) << r.err;
        EXPECT_EQ(history(), recorded);
        EXPECT_EQ(ctl({"workshop", "check"}).status, 0);
    }
}

TEST_F(WorkshopDbE2E, ADamagedFileIsMovedAsideAndTheWorkGoesOn) {
    CSimProcess sim({"--serial", "ORB7770002"});
    ASSERT_FALSE(sim.port().empty());
    ASSERT_EQ(ctl(sim, {"info"}).status, 0);
    // The file damaged while no program uses it: its header (our mark) stays,
    // the first page's content after it is gone.
    {
        std::fstream f(dbPath(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(100);
        f << "this is no longer a database file";
    }
    const std::string damaged = readAll(dbPath());
    SRunResult r = ctl(sim, {"info"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("ORB7770002"), std::string::npos);
    const std::string moved = "The workshop database file was damaged and has been moved (not deleted) to: ";
    const size_t at = r.err.find(moved);
    ASSERT_NE(at, std::string::npos) << r.err;
    const std::string aside = r.err.substr(at + moved.size(), r.err.find('\n', at) - at - moved.size());
    EXPECT_EQ(aside.rfind(dbPath() + ".damaged-", 0), 0u) << aside;
    EXPECT_EQ(readAll(aside), damaged);
    const json now = history();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0]["serial"], "ORB7770002");
    EXPECT_EQ(ctl({"workshop", "check"}).status, 0);
    // The check of the damaged file itself.
    r = ctl({"--db", aside, "workshop", "check"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("The workshop database is damaged"), std::string::npos) << r.err;
}

TEST_F(WorkshopDbE2E, AProgramKilledWhileRecordingLeavesASoundFile) {
    CSimProcess sim({"--serial", "ORB8880001"});
    ASSERT_FALSE(sim.port().empty());
    const std::string file = m_home.file("car.ssf");
    ASSERT_EQ(ctl(sim, {"read", "-o", file}).status, 0);
    // Killed at different moments of a write: while connecting, reading, backing up,
    // writing and recording.
    for (const char* after : {"0.15", "0.3", "0.45", "0.6", "0.8", "1.0"}) {
        std::vector<std::string> args = {"-s", "KILL", after, q385ctlPath()};
        for (const std::string& a : at(sim, {"write", file}))
            args.push_back(a);
        runProgram("/usr/bin/timeout", args, env(), 60s);
        SRunResult check = ctl({"workshop", "check"});
        EXPECT_EQ(check.status, 0) << after << ": " << check.err;
    }
    // A visit of its own after the killed ones: it begins and ends soundly.
    SRunResult r = ctl(sim, {"--new-visit", "info"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const json all = history("ORB8880001");
    ASSERT_GE(all.size(), 2u);
    EXPECT_TRUE(all[0]["ended"].is_string());
}

TEST_F(WorkshopDbE2E, VehicleHistoryAndKeepingTheFile) {
    // A wrong VIN is a usage error before any port is opened.
    for (const char* vin : {"1HGCM82633A00435", "1HGCM82633A00435O", "1hgcm82633a004352"}) {
        SRunResult r = ctl({"--no-scan", "--port", "/nonexistent/tty", "vehicle", "set", "--vin", vin});
        EXPECT_EQ(r.status, 2) << vin << ": " << r.err;
        EXPECT_NE(r.err.find("A VIN has 17 characters"), std::string::npos) << r.err;
    }
    // The engine capacities the workshop screen takes, 50 .. 20000 cm3, no others.
    for (const char* engine : {"1", "49", "20001"}) {
        SRunResult r = ctl({"--no-scan", "--port", "/nonexistent/tty", "vehicle", "set", "--engine", engine});
        EXPECT_EQ(r.status, 2) << engine << ": " << r.err;
        EXPECT_NE(r.err.find("--engine"), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(dbPath()));
    // Without a database: history is empty, and needs no port.
    SRunResult r = ctl({"history", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json::parse(r.out), json::array());
    // Nor while another program has made the file but not yet its tables (a
    // database file with nothing in it is what the reader then finds).
    fs::create_directories(fs::path(dbPath()).parent_path());
    { std::ofstream(dbPath()).flush(); }
    ASSERT_TRUE(fs::exists(dbPath()));
    r = ctl({"history", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json::parse(r.out), json::array());
    fs::remove(dbPath());

    CSimProcess first({"--serial", "ORB9990001"}), second({"--serial", "ORB9990002"});
    ASSERT_FALSE(first.port().empty());
    r = ctl(first, {"vehicle", "set", "--plate", "WX 1234A", "--vin", "1HGCM82633A004352", "--make", "Skoda",
                    "--model", "Octavia", "--engine", "1598", "--year", "2015", "--odometer", "182000", "--owner",
                    "Jan Kowalski", "--phone", "+48 600 100 200"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(ctl(second, {"info"}).status, 0);
    r = ctl(first, {"--new-visit", "vehicle", "show", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json vehicle = json::parse(r.out);
    const json want = {{"serial", "ORB9990001"}, {"plate", "WX 1234A"}, {"vin", "1HGCM82633A004352"},
                       {"make", "Skoda"},        {"model", "Octavia"},  {"engine", 1598},
                       {"year", 2015},           {"odometer", 182000},  {"owner", "Jan Kowalski"},
                       {"phone", "+48 600 100 200"}};
    EXPECT_EQ(vehicle, want);
    r = ctl(second, {"--new-visit", "vehicle", "show", "--json"});
    EXPECT_EQ(json::parse(r.out)["plate"], nullptr) << r.out;

    // Found by a part of the plate, the VIN, the owner or the serial, in any case.
    // The plate and the VIN also as typed without spaces or hyphens.
    for (const char* query : {"wx 12", "a004352", "KOWALSKI", "9990001", "wx1234", "WX-1234a", "1hgcm-82633 a0"}) {
        const json visits = history(query);
        ASSERT_EQ(visits.size(), 2u) << query;  // the vehicle's visit and its show
        EXPECT_EQ(visits[0]["vehicle"], want);
        EXPECT_GT(visits[0]["id"].get<int64_t>(), visits[1]["id"].get<int64_t>()) << "newest first";
        for (const char* key : {"id", "serial", "started", "ended", "program", "port", "firmware", "vehicle", "events"})
            EXPECT_TRUE(visits[0].contains(key)) << key;
        const std::string started = visits[0]["started"];
        EXPECT_TRUE(std::regex_match(started, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)"))) << started;
    }
    EXPECT_EQ(history("ORB999").size(), 4u);
    r = ctl({"history", "ORB999", "--limit", "1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind(std::to_string(history()[0]["id"].get<int64_t>()) + "\t", 0), 0u) << r.out;

    // forget erases the owner and the phone only, without a controller.
    r = ctl({"vehicle", "forget", "wx 1234"});
    EXPECT_EQ(r.status, 0) << r.err;
    const json forgotten = history("wx 1234")[0]["vehicle"];
    EXPECT_EQ(forgotten["owner"], nullptr);
    EXPECT_EQ(forgotten["phone"], nullptr);
    EXPECT_EQ(forgotten["vin"], "1HGCM82633A004352");
    EXPECT_EQ(history("kowalski").size(), 0u);
    EXPECT_EQ(ctl({"vehicle", "forget", "nobody"}).status, 1);
    // Text: the car as a fitter types it, and a query that finds nothing.
    r = ctl({"history", "wx1234"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\tORB9990001\tWX 1234A\t"), std::string::npos) << r.out;
    r = ctl({"history", "wx1235"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out + r.err, "No visit in the workshop database matches: wx1235\n");

    // A consistent copy, and the check.
    const std::string copy = m_home.file("copy.db");
    r = ctl({"workshop", "backup", copy});
    ASSERT_EQ(r.status, 0) << r.err;
    r = ctl({"--db", copy, "history", "--json"});
    EXPECT_EQ(json::parse(r.out), history());
    EXPECT_EQ(ctl({"workshop", "check"}).status, 0);
    r = ctl({"workshop", "backup", m_home.file("missing/dir/copy.db")});
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_FALSE(fs::exists(m_home.file("missing")));

    // The VIN of the first controller's car given to the second (the car's
    // controller replaced): said with the other controller, and saved.
    r = ctl(second, {"vehicle", "set", "--vin", "1HGCM82633A004352"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("This VIN is already attached to another controller"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("ORB9990001"), std::string::npos) << r.err;
    r = ctl(second, {"vehicle", "show", "--json"});
    EXPECT_EQ(json::parse(r.out)["vin"], "1HGCM82633A004352") << r.out;
    r = ctl(first, {"vehicle", "set", "--plate", "WX 1234A"});
    EXPECT_EQ(r.err.find("VIN"), std::string::npos) << "no VIN given, none said: " << r.err;
}

TEST_F(WorkshopDbE2E, TheWindowAndTheCommandLineRecordInOneFileAtOnce) {
    const std::string window = std::string(Q385_BIN_DIR) + "/src/gui/q385";
    if (!fs::exists(window))
        GTEST_SKIP() << "the window is not built";
    CSimProcess sim({"--serial", "ORB4440001"});
    ASSERT_FALSE(sim.port().empty());
    std::vector<std::string> e = env();
    e.push_back("QT_QPA_PLATFORM=offscreen");
    // The window on its own simulated controller, until it is killed.
    // A jthread: a failed expectation that throws still waits for the window.
    std::jthread windowRun([&] { runProgram(window, {"--sim"}, e, 12s); });
    bool windowRecorded = false;
    for (int i = 0; i < 80 && !windowRecorded; ++i) {
        std::this_thread::sleep_for(100ms);
        if (fs::exists(dbPath()))
            for (const json& v : history())
                windowRecorded = windowRecorded || v["program"] == "q385";
    }
    int commandLineRuns = 0;
    for (int i = 0; i < 3; ++i) {
        SRunResult r = ctl(sim, {"--new-visit", "set", "m_base.m_switchRPM=" + std::to_string(1300 + 100 * i)});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("workshop database"), std::string::npos) << r.err;
        commandLineRuns += r.status == 0;
    }
    windowRun.join();
    EXPECT_TRUE(windowRecorded);
    EXPECT_EQ(history("ORB4440001").size(), static_cast<size_t>(commandLineRuns));
    int windowVisits = 0;
    for (const json& v : history())
        windowVisits += v["program"] == "q385";
    EXPECT_EQ(windowVisits, 1);
    EXPECT_EQ(ctl({"workshop", "check"}).status, 0);
}

TEST_F(WorkshopDbE2E, AStoredVehiclesReportNeedsNoController) {
    CSimProcess sim({"--serial", "ORB3330001"});
    ASSERT_FALSE(sim.port().empty());
    SRunResult r = ctl(sim, {"vehicle", "set", "--plate", "KR 5511C", "--owner", "Anna Nowak", "--make", "Opel"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(ctl(sim, {"set", "m_base.m_switchRPM=1600"}).status, 0);
    sim.stop();

    // The controller is gone: the report comes from the database.
    const std::string html = m_home.file("report.html");
    r = ctl({"report", "kr 5511", "-o", html, "--workshop", "AUTOGAZ"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string page = readAll(html);
    for (const char* part : {"KR 5511C", "Anna Nowak", "Opel", "ORB3330001", "AUTOGAZ", "1600"})
        EXPECT_NE(page.find(part), std::string::npos) << part;
    const std::string pdf = m_home.file("report.pdf");
    r = ctl({"report", "ORB3330001", "-o", pdf});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readAll(pdf).rfind("%PDF-", 0), 0u);

    r = ctl({"report", "nobody", "-o", m_home.file("none.html")});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("No vehicle in the workshop database matches: nobody"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(m_home.file("none.html")));
}

// One car's morning: eight commands of q385ctl on one controller are one
// visit with every event; --new-visit begins another, and so does every
// connection once "Visit Join Minutes" is 0. history finds the calibration by
// its kind and time, marks the visit that keeps a backup, and refuses a date
// that is none.
TEST_F(WorkshopDbE2E, AMorningOfOneCarIsOneVisit) {
    CSimProcess sim({"--serial", "ORB5550009", "--right-correction", "1.85", "--trim-settle", "0.1", "--seed", "3"});
    ASSERT_FALSE(sim.port().empty());
    const std::time_t began = std::time(nullptr);
    const std::string file = m_home.file("car.ssf");
    const std::vector<std::vector<std::string>> morning = {
        {"info"},
        {"read", "-o", file},
        {"get", "m_base.m_switchRPM"},
        {"set", "m_base.m_switchRPM=1500"},
        {"errors"},
        {"calibrate", "--yes"},
        {"inspection", "set", "10000"},
        {"errors", "--clear"},
    };
    for (const auto& args : morning) {
        SRunResult r = ctl(sim, args);
        ASSERT_EQ(r.status, 0) << args[0] << ": " << r.err;
    }
    json all = history();
    ASSERT_EQ(all.size(), 1u) << all.dump(2);
    EXPECT_TRUE(all[0]["ended"].is_string());
    EXPECT_TRUE(all[0]["backup"].get<bool>());
    for (const char* kind : {"read", "write", "backup", "errors", "calibration", "inspection", "errors-cleared"})
        EXPECT_TRUE(eventOf(all[0], kind)) << kind << "\n" << all[0].dump(2);
    const int64_t morningId = all[0]["id"];

    // The calibration, by its kind and time; the text line marks the backup.
    char since[32];
    std::tm utc{};
    const std::time_t before = began - 60;
    gmtime_r(&before, &utc);
    std::strftime(since, sizeof since, "%Y-%m-%dT%H:%M:%SZ", &utc);
    SRunResult r = ctl({"history", "--kind", "calibration", "--since", since});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string line = r.out.substr(0, r.out.find('\n'));
    EXPECT_EQ(line.rfind(std::to_string(morningId) + "\t", 0), 0u) << r.out;
    EXPECT_EQ(line.substr(line.size() - 7), "\tbackup") << line;
    EXPECT_NE(r.out.find("\tcalibration\tok\t"), std::string::npos) << r.out;
    r = ctl({"history", "--json", "ORB5550009", "--kind", "calibration", "--since", "2020-01-01", "--until", "2099-12-31"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json::parse(r.out).size(), 1u) << r.out;
    r = ctl({"history", "--kind", "calibration", "--since", "2099-01-01"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out + r.err, "No visit in the workshop database matches: --kind calibration --since 2099-01-01\n");
    r = ctl({"history", "--kind", "firmware"});
    EXPECT_EQ(r.out + r.err, "No visit in the workshop database matches: --kind firmware\n");

    // Dates that are none, and a kind that is none: usage errors.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"history", "--since", "2026-02-30"},
             {"history", "--until", "14.12.2026"},
             {"history", "--since", "2026-12-14T25:00"}}) {
        r = ctl(args);
        EXPECT_EQ(r.status, 2) << args.back() << ": " << r.err;
        EXPECT_NE(r.err.find("This is no date YYYY-MM-DD"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(args[1] + " " + args[2]), std::string::npos) << r.err;
    }
    r = ctl({"--lang", "pl", "history", "--since", "jutro"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("To nie jest data RRRR-MM-DD"), std::string::npos) << r.err;
    EXPECT_EQ(ctl({"history", "--kind", "lunch"}).status, 2);
    EXPECT_EQ(ctl({"history", "--since", "2026-12-14", "--until", "2026-12-13"}).status, 2);

    // A new visit when asked for; the next command goes on in that one.
    ASSERT_EQ(ctl(sim, {"--new-visit", "info"}).status, 0);
    ASSERT_EQ(ctl(sim, {"errors"}).status, 0);
    all = history();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]["id"], morningId);
    EXPECT_TRUE(eventOf(all[0], "errors")) << all[0].dump(2);
    EXPECT_FALSE(eventOf(all[0], "calibration")) << all[0].dump(2);
    // Joining switched off in the registry: every connection its own visit.
    fs::create_directories(m_home.path() + "/config/orbina-q385");
    ASSERT_TRUE(CRegistryStore(m_home.path() + "/config/orbina-q385/registry.ini").setString("Visit Join Minutes", "0"));
    ASSERT_EQ(ctl(sim, {"info"}).status, 0);
    ASSERT_EQ(ctl(sim, {"info"}).status, 0);
    EXPECT_EQ(history().size(), 4u);
}
