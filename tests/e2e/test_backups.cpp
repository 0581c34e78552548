// Automatic backups before writes, restoring one, and q385ctl diff, against
// q385-sim as a user runs them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// A copy of a settings file with some values replaced (key -> value text).
void editSettingsFile(const std::string& from, const std::string& to,
                      const std::map<std::string, std::string>& changes) {
    std::string out;
    for (std::string line : linesOf(readAll(from))) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string key = line.substr(0, line.find('\t'));
        auto it = changes.find(key);
        out += (it == changes.end() ? line : key + "\t" + it->second) + "\r\n";
    }
    std::ofstream(to, std::ios::binary) << out;
}

// The backup files of a backups --json list, and the database's entries that
// follow them ("source": "database"), each as many as the files.
json fileEntries(const json& list) {
    json files = json::array();
    size_t database = 0;
    for (const json& e : list) {
        if (e.value("source", "") == "database")
            ++database;
        else
            files.push_back(e);
    }
    EXPECT_EQ(database, files.size()) << list.dump(2);
    return files;
}

class BackupTest : public ::testing::Test {
protected:
    std::string folder(const std::string& serial) const {
        return m_home.path() + "/data/orbina-q385/Backups/" + serial;
    }
    // The backup files of a controller, oldest first by name.
    std::vector<std::string> backups(const std::string& serial) const {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder(serial), ec))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    SRunResult ctl(const CSimProcess& sim, std::vector<std::string> args) {
        return runCtl(m_home, at(sim, std::move(args)));
    }

    CE2EHome m_home;
};

}  // namespace

TEST_F(BackupTest, OneBackupPerConnectionAndAFolderPerController) {
    CSimProcess first({"--serial", "ORB111"}), second({"--serial", "ORB222"});
    ASSERT_FALSE(first.port().empty());
    ASSERT_FALSE(second.port().empty());
    const std::string base = m_home.file("base.ssf"), custom = m_home.file("custom.ssf");
    ASSERT_EQ(ctl(first, {"read", "-o", base}).status, 0);
    EXPECT_TRUE(backups("ORB111").empty()) << "reading is no write";
    editSettingsFile(base, custom, {{"m_base.m_switchRPM", "1500"}, {"m_adv.m_pwm", "60"}});

    // One connection writing every group, the map and a restart: one backup,
    // holding what the controller held before.
    SRunResult r = ctl(first, {"write", custom});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> files = backups("ORB111");
    ASSERT_EQ(files.size(), 1u);
    r = runCtl(m_home, {"diff", base, folder("ORB111") + "/" + files[0]});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "");

    // The next connection's first write makes the next; several writes of one
    // connection (two settings, each its own group write) still one.
    r = ctl(first, {"set", "m_base.m_switchRPM=1800", "m_base.m_switchTempr=35"});
    ASSERT_EQ(r.status, 0) << r.err;
    files = backups("ORB111");
    ASSERT_EQ(files.size(), 2u);
    // That backup holds the settings of the first write.
    r = runCtl(m_home, {"diff", custom, folder("ORB111") + "/" + files[1]});
    EXPECT_EQ(r.status, 0) << r.out;

    // Another controller keeps its own folder.
    r = ctl(second, {"write", custom});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(backups("ORB222").size(), 1u);
    EXPECT_EQ(backups("ORB111").size(), 2u);

    // backups lists the connected controller's, newest first, with the count of
    // settings that differ from what it holds now.
    r = ctl(first, {"--json", "backups"});
    ASSERT_EQ(r.status, 0) << r.err;
    json j = json::parse(r.out, nullptr, false);
    ASSERT_TRUE(j.is_array()) << r.out;
    j = fileEntries(j);
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0]["serial"], "ORB111");
    EXPECT_EQ(j[0]["path"], folder("ORB111") + "/" + files[1]);
    // The counts are diff's against the controller.
    for (size_t i = 0; i < 2; ++i) {
        SRunResult d = ctl(first, {"diff", j[i]["path"]});
        EXPECT_EQ(d.status, 1);
        EXPECT_EQ(j[i]["differences"], linesOf(d.out).size()) << d.out;
    }
    EXPECT_EQ(j[0]["differences"], 1) << "the switch speed (the temperature was 35 already)";
    EXPECT_EQ(j[1]["differences"], 2) << "and the file's injector setting";
    EXPECT_EQ(j[0]["date"].get<std::string>().size(), 19u);
}

TEST_F(BackupTest, TheFiftyFirstBackupRemovesTheOldest) {
    CSimProcess sim({"--serial", "ORB333"});
    ASSERT_FALSE(sim.port().empty());
    const std::string base = m_home.file("base.ssf");
    ASSERT_EQ(ctl(sim, {"read", "-o", base}).status, 0);
    fs::create_directories(folder("ORB333"));
    for (int i = 0; i < 50; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/2020-01-01-0000%02d.ssf", i);
        fs::copy_file(base, folder("ORB333") + name);
    }
    // Not a backup: left alone and not counted.
    std::ofstream(folder("ORB333") + "/notes.txt") << "x";
    SRunResult r = ctl(sim, {"write", base});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> files = backups("ORB333");
    ASSERT_EQ(files.size(), 51u);  // 50 backups and the notes
    EXPECT_EQ(files[0], "2020-01-01-000001.ssf") << "the oldest went";
    EXPECT_EQ(files[49].substr(0, 2), "20");
    EXPECT_NE(files[49].substr(0, 4), "2020");
    EXPECT_EQ(files[50], "notes.txt");
}

TEST_F(BackupTest, RestoringTheBackupUndoesAFactoryReset) {
    CSimProcess sim({"--serial", "ORB444"});
    ASSERT_FALSE(sim.port().empty());
    const std::string base = m_home.file("base.ssf"), custom = m_home.file("custom.ssf");
    ASSERT_EQ(ctl(sim, {"read", "-o", base}).status, 0);
    editSettingsFile(base, custom,
                     {{"m_base.m_switchRPM", "1500"}, {"m_base.m_switchTempr", "40"},
                      {"m_adv.m_pwm", "60"}, {"m_mainCorr.m_mainCorr[3]", "0.9"},
                      {"m_setupTimes1[5]", "3"}, {"m_injMapTable[4][2500]", "7"},
                      {"m_sensorsSetup.m_fuelFull", "50"},
                      {"m_advancedSetup.m_minimalLPGRPM", "800"}});
    ASSERT_EQ(ctl(sim, {"write", custom}).status, 0);
    const SRunResult before = ctl(sim, {"get"});
    ASSERT_EQ(before.status, 0) << before.err;

    SRunResult r = ctl(sim, {"factory-reset", "--yes"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_NE(ctl(sim, {"get"}).out, before.out);

    r = ctl(sim, {"--json", "backups"});
    ASSERT_EQ(r.status, 0) << r.err;
    json j = json::parse(r.out, nullptr, false);
    ASSERT_TRUE(j.is_array()) << r.out;
    j = fileEntries(j);
    ASSERT_EQ(j.size(), 2u) << r.out;
    EXPECT_GE(j[0]["differences"].get<int>(), 8);
    const std::string newest = j[0]["path"];

    r = ctl(sim, {"write", newest});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ctl(sim, {"get"}).out, before.out);
    r = ctl(sim, {"diff", newest});
    EXPECT_EQ(r.status, 0) << r.out;
}

TEST_F(BackupTest, DiffListsExactlyTheChangedKeys) {
    CSimProcess sim({"--serial", "ORB555"});
    ASSERT_FALSE(sim.port().empty());
    const std::string base = m_home.file("base.ssf"), changed = m_home.file("changed.ssf");
    ASSERT_EQ(ctl(sim, {"read", "-o", base}).status, 0);
    editSettingsFile(base, changed, {{"m_base.m_switchRPM", "1700"}, {"m_injMapTable[6][3000]", "-5"}});

    std::map<std::string, std::string> held;
    for (std::string line : linesOf(readAll(base))) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        held[line.substr(0, line.find('\t'))] = line.substr(line.find('\t') + 1);
    }
    ASSERT_NE(held["m_base.m_switchRPM"], "1700");
    ASSERT_NE(held["m_injMapTable[6][3000]"], "-5");

    SRunResult r = ctl(sim, {"diff", changed});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "m_base.m_switchRPM\t1700\t" + held["m_base.m_switchRPM"] +
                         "\nm_injMapTable[6][3000]\t-5\t" + held["m_injMapTable[6][3000]"] + "\n");
    r = ctl(sim, {"diff", base});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "");

    // Two files need no controller.
    r = runCtl(m_home, {"--no-scan", "diff", changed, changed});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    r = runCtl(m_home, {"--no-scan", "--json", "diff", base, changed});
    EXPECT_EQ(r.status, 1) << r.err;
    json j = json::parse(r.out, nullptr, false);
    ASSERT_TRUE(j.is_object()) << r.out;
    EXPECT_EQ(j["count"], 2);
    EXPECT_EQ(j["differences"][0]["key"], "m_base.m_switchRPM");
    EXPECT_EQ(j["differences"][0]["first"], held["m_base.m_switchRPM"]);
    EXPECT_EQ(j["differences"][0]["second"], "1700");
    r = runCtl(m_home, {"--no-scan", "diff", base, m_home.file("missing.ssf")});
    EXPECT_EQ(r.status, 4);
    // One or two files, no more and no fewer; one needs a controller.
    EXPECT_EQ(runCtl(m_home, {"--no-scan", "diff", base, base, base}).status, 2);
    EXPECT_EQ(runCtl(m_home, {"--no-scan", "diff"}).status, 2);
    EXPECT_EQ(runCtl(m_home, {"--no-scan", "diff", base}).status, 2);
}

TEST_F(BackupTest, AWriteWithoutItsBackupIsRefused) {
    CSimProcess sim({"--serial", "ORB666"});
    ASSERT_FALSE(sim.port().empty());
    const std::string base = m_home.file("base.ssf"), custom = m_home.file("custom.ssf");
    ASSERT_EQ(ctl(sim, {"read", "-o", base}).status, 0);
    editSettingsFile(base, custom, {{"m_base.m_switchRPM", "1500"}});
    // A folder in which no file can be made.
    fs::create_directories(folder("ORB666").substr(0, folder("ORB666").rfind('/')));
    fs::create_directory_symlink("/proc/self", folder("ORB666"));
    SRunResult r = ctl(sim, {"write", custom});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Nic nie zapisano"), std::string::npos) << r.err;
    EXPECT_EQ(ctl(sim, {"diff", base}).status, 0) << "the controller holds what it held";

    // Nowhere to keep backups at all: said, and the write goes on.
    fs::remove(folder("ORB666"));
    fs::remove_all(m_home.path() + "/data/orbina-q385/Backups");
    std::ofstream(m_home.path() + "/data/orbina-q385/Backups") << "not a folder";
    r = ctl(sim, {"write", custom});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("bez kopii"), std::string::npos) << r.err;
    EXPECT_EQ(ctl(sim, {"diff", custom}).status, 0);
}

TEST_F(BackupTest, EveryKindOfWriteMakesItsConnectionsBackupAndReadsNone) {
    CSimProcess sim({"--serial", "ORB777", "--seed", "3"});
    ASSERT_FALSE(sim.port().empty());
    const std::string img = m_home.file("small.img");
    SRunResult made = makeImage(m_home, img, {"--version", "0x300", "--size", "8400", "--seed", "5"});
    ASSERT_EQ(made.status, 0) << made.err;
    struct SCase {
        std::vector<std::string> args;
        size_t backups;  // one more for each connection that writes
    };
    const SCase cases[] = {
        {{"get"}, 0},
        {{"info"}, 0},
        {{"set", "m_base.m_switchRPM=1500"}, 1},
        {{"map", "cell", "2500", "6", "-8"}, 2},
        {{"corrections", "set", "3=4"}, 3},
        {{"errors"}, 3},
        {{"factory-reset", "--yes"}, 4},
        {{"flash", img}, 5},
    };
    for (const SCase& c : cases) {
        SRunResult r = ctl(sim, c.args);
        ASSERT_EQ(r.status, 0) << c.args[0] << ": " << r.err;
        EXPECT_EQ(backups("ORB777").size(), c.backups) << c.args[0];
    }
}

namespace {

// Every byte of every settings block and of the map where two controller
// states differ, as "block[offset] AA -> BB" lines (empty when none).
std::string byteDifferences(const json& before, const json& after) {
    std::string out;
    auto compare = [&](const std::string& name, const std::string& a, const std::string& b) {
        for (size_t i = 0; i < std::max(a.size(), b.size()); i += 2) {
            const std::string x = i < a.size() ? a.substr(i, 2) : "--", y = i < b.size() ? b.substr(i, 2) : "--";
            if (x != y)
                out += name + "[" + std::to_string(i / 2) + "] " + x + " -> " + y + "\n";
        }
    };
    for (const char* part : {"blocks", "memory"})
        for (const auto& [name, bytes] : before[part].items())
            compare(std::string(part) + "." + name, bytes.get<std::string>(),
                    after[part].contains(name) ? after[part][name].get<std::string>() : std::string());
    return out;
}

}  // namespace

TEST_F(BackupTest, RestoringTheBackupBringsBackEveryByteTheWriteChanged) {
    CSimProcess sim({"--serial", "ORB888"});
    ASSERT_FALSE(sim.port().empty());
    // The base block carries the stamp of the computer that wrote it last, and a
    // restore from here writes this computer's: one write from here first, so that
    // every byte before the change is one a restore can give back. Installation
    // data and an inspection reminder, which no settings file holds, are set too.
    const std::string base = m_home.file("base.ssf");
    ASSERT_EQ(ctl(sim, {"read", "-o", base}).status, 0);
    ASSERT_EQ(ctl(sim, {"write", base}).status, 0);
    SRunResult r = ctl(sim, {"install-data", "set", "--name", "WARSZTAT", "--injector-size", "2.2",
                             "--capacity", "1600"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = ctl(sim, {"inspection", "set", "10000"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json before = sim.state();

    // Each change in a connection of its own, so that its backup is the state before it.
    const std::vector<std::vector<std::string>> changes = {
        {"set", "m_adv.m_injGroups=half"},
        {"factory-reset", "--yes"},
        {"set", "m_base.m_switchRPM=1800", "m_adv.m_injGroups=full"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change[0] + " " + change[1]);
        r = ctl(sim, change);
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_NE(byteDifferences(before, sim.state()), "") << "the change changes the controller";
        r = ctl(sim, {"--json", "backups"});
        ASSERT_EQ(r.status, 0) << r.err;
        const json list = json::parse(r.out, nullptr, false);
        ASSERT_TRUE(list.is_array() && !list.empty()) << r.out;
        r = ctl(sim, {"write", list[0]["path"].get<std::string>()});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(byteDifferences(before, sim.state()), "");
    }
    // The injection mode is back, as `get` reads it.
    r = ctl(sim, {"get", "m_adv.m_injGroups"});
    EXPECT_EQ(r.out, "m_adv.m_injGroups\tfull\n") << r.err;
}

TEST_F(BackupTest, BackupsDatedAheadOfTheClockNeverPushOutTheNewOne) {
    CSimProcess sim({"--serial", "ORB999"});
    ASSERT_FALSE(sim.port().empty());
    const std::string base = m_home.file("base.ssf"), custom = m_home.file("custom.ssf");
    ASSERT_EQ(ctl(sim, {"read", "-o", base}).status, 0);
    editSettingsFile(base, custom, {{"m_base.m_switchRPM", "1500"}});
    // Fifty backups made while the clock ran years ahead, in an order their
    // names do not follow: the one made first is named 2099-01-01-000021.
    fs::create_directories(folder("ORB999"));
    const std::string content = readAll(base);
    auto nameOf = [](int i) {
        char name[64];
        std::snprintf(name, sizeof name, "2099-01-01-0000%02d.ssf", i);
        return std::string(name);
    };
    std::string first;
    for (int i = 0; i < 50; ++i) {
        const int order = (i * 7 + 3) % 50 + 1;
        std::ofstream(folder("ORB999") + "/" + nameOf(i), std::ios::binary)
            << content << "m_backup.m_order\t" << order << "\r\n";
        if (order == 1)
            first = nameOf(i);
    }
    ASSERT_EQ(first, "2099-01-01-000021.ssf");

    SRunResult r = ctl(sim, {"write", custom});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> files = backups("ORB999");
    ASSERT_EQ(files.size(), 50u);
    // The new backup, dated by today's clock, is there and holds what the
    // controller held, numbered after the others; the one made first went.
    EXPECT_NE(files[0].substr(0, 4), "2099") << files[0];
    EXPECT_EQ(runCtl(m_home, {"diff", base, folder("ORB999") + "/" + files[0]}).status, 0);
    EXPECT_NE(readAll(folder("ORB999") + "/" + files[0]).find("m_backup.m_order\t51\r\n"), std::string::npos);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(std::find(files.begin(), files.end(), nameOf(i)) == files.end(), nameOf(i) == first)
            << nameOf(i);

    // Backups of an older program (no order) count as made before every
    // numbered one, by their names among themselves: the new one stays again.
    for (const std::string& f : files)
        if (f.substr(0, 4) == "2099")
            std::ofstream(folder("ORB999") + "/" + f, std::ios::binary) << content;
    r = ctl(sim, {"write", base});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> next = backups("ORB999");
    ASSERT_EQ(next.size(), 50u);
    EXPECT_EQ(next[0], files[0]);
    EXPECT_NE(next[1].substr(0, 4), "2099") << next[1];
    EXPECT_EQ(std::find(next.begin(), next.end(), "2099-01-01-000000.ssf"), next.end());
}
