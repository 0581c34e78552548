// Backups before writes: the file names and folders, the comparison of two
// records, and the document's one backup per connection made from what was
// read when the connection was made.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "app/settingsbackup.h"
#include "data/blockcodec.h"
#include "data/parammeta.h"
#include "data/settingsfile.h"
#include "doc_fixture.h"
#include "lang_fixture.h"
#include "recording_uihost.h"
#include "simcontroller.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> fileNames(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// The test program gives every test a data home of its own: a test that
// writes a backup without choosing a folder never writes into the user's.
TEST(SettingsBackup, TestsWriteTheirBackupsUnderAPrivateDataHome) {
    const char* home = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(home, nullptr);
    // A folder the program made for itself in the temporary directory.
    const fs::path made = fs::path(home).parent_path();
    EXPECT_EQ(made.parent_path(), fs::temp_directory_path()) << home;
    EXPECT_EQ(made.filename().string().rfind("q385-", 0), 0u) << home;
    EXPECT_TRUE(fs::is_directory(made)) << home;
    EXPECT_EQ(backupsDirectory().rfind(home, 0), 0u) << backupsDirectory();
}

TEST(SettingsBackup, SerialsBecomeSafeFolderNamesOneEach) {
    // A plain serial keeps the name its folder always had; any other byte is
    // written %XX, so no two serials share a folder.
    const std::pair<std::string, std::string> cases[] = {
        {"ORB123", "ORB123"},
        {"ab-12_X", "ab-12_X"},
        {"", "unknown"},
        {"../../etc", "%2E%2E%2F%2E%2E%2Fetc"},
        {"a/b c", "a%2Fb%20c"},
        {"..", "%2E%2E"},
        {"ABC1#1", "ABC1%231"},
        {"ABC1$1", "ABC1%241"},
        {"ABC1_1", "ABC1_1"},
        {"ABC1%231", "ABC1%25231"},
        {"\xC5\xBB\x01", "%C5%BB%01"},
    };
    std::set<std::string> names;
    for (const auto& [serial, folder] : cases) {
        EXPECT_EQ(backupFolderName(serial), folder) << serial;
        names.insert(backupFolderName(serial));
    }
    EXPECT_EQ(names.size(), std::size(cases));
}

// Serials that an older program put in one folder ("ABC1#1" and "ABC1$1"
// both in ABC1_1): each controller lists and prunes only its own backups,
// those made then in the shared folder and those made now in its own.
TEST(SettingsBackup, OneControllersBackupsStayItsOwn) {
    const std::string shared = backupsDirectory() + "ABC1_1";
    fs::create_directories(shared);
    // Made by the older program: one of each, side by side.
    struct SOld {
        const char* serial;
        const char* name;
    };
    for (const SOld& old : {SOld{"ABC1#1", "2020-01-01-000001.ssf"}, SOld{"ABC1$1", "2020-01-01-000002.ssf"},
                            SOld{"ABC1_1", "2020-01-01-000003.ssf"}}) {
        CLPGSettings s;
        s.m_devInfo.m_serial = old.serial;
        ASSERT_TRUE(writeSettingsFile(shared + "/" + old.name, s));
    }
    auto names = [](const std::vector<SBackupEntry>& list) {
        std::vector<std::string> out;
        for (const SBackupEntry& b : list)
            out.push_back(fs::path(b.path).parent_path().filename().string() + "/" +
                          fs::path(b.path).filename().string());
        return out;
    };
    struct SCase {
        const char* serial;
        std::vector<std::string> listed;
    };
    const SCase cases[] = {
        {"ABC1#1", {"ABC1_1/2020-01-01-000001.ssf"}},
        {"ABC1$1", {"ABC1_1/2020-01-01-000002.ssf"}},
        {"ABC1_1", {"ABC1_1/2020-01-01-000003.ssf"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.serial);
        EXPECT_EQ(names(listBackups(c.serial)), c.listed);
    }

    // Fifty new backups of one: its old one goes, nobody else's.
    CLPGSettings hash;
    hash.m_devInfo.m_serial = "ABC1#1";
    std::string path;
    for (size_t i = 0; i < kBackupsKept; ++i)
        ASSERT_EQ(writeBackup(hash, path), EBackupResult::Written);
    EXPECT_EQ(fs::path(path).parent_path().filename(), "ABC1%231");
    const auto mine = listBackups("ABC1#1");
    ASSERT_EQ(mine.size(), kBackupsKept);
    for (const SBackupEntry& b : mine) {
        EXPECT_EQ(fs::path(b.path).parent_path().filename(), "ABC1%231");
        EXPECT_EQ(b.serial, "ABC1#1");
    }
    EXPECT_FALSE(fs::exists(shared + "/2020-01-01-000001.ssf")) << "its own oldest went";
    for (const SCase& c : {cases[1], cases[2]}) {
        SCOPED_TRACE(c.serial);
        EXPECT_EQ(names(listBackups(c.serial)), c.listed) << "the others' stay theirs";
    }
    fs::remove_all(shared);
    fs::remove_all(backupsDirectory() + "ABC1%231");
}

TEST(SettingsBackup, ListsNewestFirstAndOnlyBackups) {
    const std::string folder = backupsDirectory() + "LISTED";
    fs::create_directories(folder);
    for (const char* name : {"2024-05-01-120000.ssf", "2024-05-01-120000-01.ssf", "2023-12-31-235959.ssf",
                             "2024-05-01-120000.ssf.tmp123", "notes.ssf", "2024-05-01-1200.ssf"})
        std::ofstream(folder + "/" + name) << "m_timeStamp\tx\r\n";
    const auto list = listBackups("LISTED");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(fs::path(list[0].path).filename(), "2024-05-01-120000-01.ssf");
    EXPECT_EQ(fs::path(list[1].path).filename(), "2024-05-01-120000.ssf");
    EXPECT_EQ(list[1].date, "2024-05-01 12:00:00");
    EXPECT_EQ(list[2].date, "2023-12-31 23:59:59");
    EXPECT_EQ(list[0].serial, "LISTED");
    fs::remove_all(folder);
}

TEST(SettingsBackup, WritesACompleteFileAndKeepsTheNewestFifty) {
    CLPGSettings s;
    s.m_devInfo.m_serial = "KEEP50";
    s.m_base.m_switchRPM = 1700;
    const std::string folder = backupsDirectory() + "KEEP50";
    fs::create_directories(folder);
    for (int i = 0; i < 55; ++i)
        std::ofstream(folder + "/2020-01-01-0000" + (i < 10 ? "0" : "") + std::to_string(i) + ".ssf") << "x";
    std::string path;
    ASSERT_EQ(writeBackup(s, path), EBackupResult::Written);
    const auto names = fileNames(folder);
    ASSERT_EQ(names.size(), kBackupsKept);
    EXPECT_EQ(names.front(), "2020-01-01-000006.ssf");
    EXPECT_EQ(folder + "/" + names.back(), path);
    CLPGSettings back;
    ASSERT_EQ(readSettingsFile(path, back), ESettingsLoad::Ok);
    EXPECT_TRUE(settingsDifferences(back, s).empty());
    EXPECT_FALSE(back.m_timeStamp.empty()) << "stamped with the time it was made";

    // A second within the same second gets its own file.
    std::string second;
    ASSERT_EQ(writeBackup(s, second), EBackupResult::Written);
    EXPECT_NE(second, path);
    fs::remove_all(folder);
}

namespace {

// A record whose fields outside the settings file all differ from the defaults.
CLPGSettings recordWithExtras(const std::string& serial) {
    CLPGSettings s;
    s.m_devInfo.m_serial = serial;
    s.m_adv.m_injGroups = {0x03, 0x03, 0x0C, 0x0C, 0x30, 0x30, 0xC0, 0xC0};
    s.m_base.m_pcStamp = {0x90, 0x3C, 0x1D, 0x60};
    CAdvancedSetup& x = s.m_advancedSetup;
    x.m_nextInspection = 4000000000u;
    x.m_mountFlags = 0x01;
    x.m_mountDate = "05/11/2026";
    x.m_mountService = "WARSZTAT";
    x.m_engineCapacity = 1600;
    x.m_injectorSize = 2.2;
    return s;
}

}  // namespace

TEST(SettingsBackup, KeepsBesideTheRecordWhatTheSettingsFileDoesNotHold) {
    CLPGSettings s = recordWithExtras("EXTRAS");
    std::string first, second;
    ASSERT_EQ(writeBackup(s, first), EBackupResult::Written);
    ASSERT_EQ(writeBackup(s, second, true), EBackupResult::Written);

    // Still a settings file any reader loads, the record as it was.
    CLPGSettings plain;
    ASSERT_EQ(readSettingsFile(first, plain), ESettingsLoad::Ok);
    EXPECT_TRUE(settingsDifferences(plain, s).empty());
    EXPECT_NE(plain.m_adv.m_injGroups, s.m_adv.m_injGroups) << "the file's own keys do not hold it";

    const SBackupExtras a = readBackupExtras(first), b = readBackupExtras(second);
    EXPECT_TRUE(a.fields);
    EXPECT_EQ(a.order, 1u);
    EXPECT_EQ(b.order, 2u) << "numbered in the order made";
    EXPECT_FALSE(a.mapDamaged);
    EXPECT_TRUE(b.mapDamaged);
    applyBackupExtras(a, plain);
    plain.m_timeStamp = s.m_timeStamp;  // stamped with the time it was made
    EXPECT_EQ(plain, s) << "the record whole";

    // A plain settings file has none, and one damaged field drops them all.
    ASSERT_TRUE(writeSettingsFile(first, s));
    EXPECT_FALSE(readBackupExtras(first).fields);
    EXPECT_EQ(readBackupExtras(first).order, 0u);
    std::string text;
    {
        std::ifstream in(second, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const size_t at = text.find("m_backup.m_adv.m_injGroups[3]\t12");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string("m_backup.m_adv.m_injGroups[3]\t12").size(), "m_backup.m_adv.m_injGroups[3]\t256");
    std::ofstream(second, std::ios::binary) << text;
    const SBackupExtras bad = readBackupExtras(second);
    EXPECT_FALSE(bad.fields);
    CLPGSettings untouched;
    applyBackupExtras(bad, untouched);
    EXPECT_EQ(untouched, CLPGSettings());
    fs::remove_all(backupsDirectory() + "EXTRAS");
}

// The lines a backup keeps after the record, as every backup written so far
// holds them: their keys, their order and their values, byte for byte.
TEST(SettingsBackup, TheLinesBesideTheRecordAreWrittenAndReadAsEver) {
    const std::string kLines =
        "m_backup.m_order\t1\r\n"
        "m_backup.m_mapDamaged\t1\r\n"
        "m_backup.m_adv.m_injGroups[0]\t3\r\n"
        "m_backup.m_adv.m_injGroups[1]\t3\r\n"
        "m_backup.m_adv.m_injGroups[2]\t12\r\n"
        "m_backup.m_adv.m_injGroups[3]\t12\r\n"
        "m_backup.m_adv.m_injGroups[4]\t48\r\n"
        "m_backup.m_adv.m_injGroups[5]\t48\r\n"
        "m_backup.m_adv.m_injGroups[6]\t192\r\n"
        "m_backup.m_adv.m_injGroups[7]\t192\r\n"
        "m_backup.m_base.m_pcStamp[0]\t144\r\n"
        "m_backup.m_base.m_pcStamp[1]\t60\r\n"
        "m_backup.m_base.m_pcStamp[2]\t29\r\n"
        "m_backup.m_base.m_pcStamp[3]\t96\r\n"
        "m_backup.m_advancedSetup.m_nextInspection\t4000000000\r\n"
        "m_backup.m_advancedSetup.m_mountFlags\t1\r\n"
        "m_backup.m_advancedSetup.m_mountDate\t05/11/2026\r\n"
        "m_backup.m_advancedSetup.m_mountService\tWARSZTAT\r\n"
        "m_backup.m_advancedSetup.m_engineCapacity\t1600\r\n"
        "m_backup.m_advancedSetup.m_injectorSize\t2.2\r\n";
    CLPGSettings s = recordWithExtras("LITERAL");

    std::string path;
    ASSERT_EQ(writeBackup(s, path, true), EBackupResult::Written);
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const size_t at = text.find("m_backup.");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(text.substr(at), kLines);
    EXPECT_EQ(text.find("m_backup."), text.find("\r\nm_backup.") + 2) << "after every line of the record";

    // The same lines, written by hand after a plain settings file, read back
    // into the fields the file does not hold.
    CLPGSettings plain;
    plain.m_devInfo.m_serial = "LITERAL";
    const std::string handMade = backupsDirectory() + "hand.ssf";
    ASSERT_TRUE(writeSettingsFile(handMade, plain));
    std::ofstream(handMade, std::ios::binary | std::ios::app) << kLines;
    const SBackupExtras e = readBackupExtras(handMade);
    EXPECT_TRUE(e.fields);
    EXPECT_EQ(e.order, 1u);
    EXPECT_TRUE(e.mapDamaged);
    applyBackupExtras(e, plain);
    EXPECT_EQ(plain.m_adv.m_injGroups, s.m_adv.m_injGroups);
    EXPECT_EQ(plain.m_base.m_pcStamp, s.m_base.m_pcStamp);
    EXPECT_EQ(plain.m_advancedSetup, s.m_advancedSetup);
    fs::remove(handMade);
    fs::remove_all(backupsDirectory() + "LITERAL");
}

// A backup brings back every field the controller holds: what the settings
// file does not hold has a place among the backup's own lines, once.
TEST(SettingsBackup, EveryControllerFieldOutsideTheFileHasItsOwnPlace) {
    std::set<int> places;
    for (const SParamMeta& p : paramTable()) {
        SCOPED_TRACE(std::string(p.key));
        const bool outsideTheFile = p.block && !p.bit && !p.inFile;
        if (!outsideTheFile) {
            EXPECT_EQ(p.backupPlace, 0);
            continue;
        }
        EXPECT_GT(p.backupPlace, 0);
        EXPECT_TRUE(places.insert(p.backupPlace).second) << "place " << p.backupPlace << " twice";
    }
    EXPECT_EQ(places.size(), 8u);
}

TEST(SettingsBackup, DifferencesFollowTheFileOrderAndSkipTheTimeStamp) {
    CLPGSettings a, b;
    a.m_timeStamp = "01-01-2024-10:00:00";
    b.m_timeStamp = "02-01-2024-10:00:00";
    EXPECT_TRUE(settingsDifferences(a, b).empty());
    // The working-time counters tell how long the engine ran, not a setting.
    b.m_devInfo.m_statistic.gas = 100800;
    b.m_devInfo.m_statistic.lpg = 266400;
    b.m_devInfo.m_statistic.modify = 2;
    EXPECT_TRUE(settingsDifferences(a, b).empty());
    b.m_injMapTable[3][2] = 7;
    b.m_base.m_switchRPM = 1500;
    a.m_carInfo.m_vendor = "Fiat";
    const auto d = settingsDifferences(a, b);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].key, "m_carInfo.m_vendor");
    EXPECT_EQ(d[0].first, "Fiat");
    EXPECT_EQ(d[0].second, "");
    EXPECT_EQ(d[1].key, "m_base.m_switchRPM");
    EXPECT_EQ(d[1].second, "1500");
    EXPECT_EQ(d[2].second, "7");
}

namespace {

class BackupDocTest : public CDocFixture<CRecordingUiHost> {
protected:
    void openFast(CSimController& sim) {
        m_doc.port().openPath(sim.portPath());
        SSerialTimeouts t = m_doc.port().getTimeout();
        t.readTotalConstant = 150;
        m_doc.port().setTimeout(t);
    }
    std::string folder() const { return backupsDirectory() + backupFolderName(m_doc.settings().m_devInfo.m_serial); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(backupsDirectory(), ec);
        CDocFixture::TearDown();
    }
};

using G = EBlock;

}  // namespace

TEST_F(BackupDocTest, TheFirstWriteSavesWhatWasReadAtConnection) {
    CSimController& sim = addSim();
    openFast(sim);
    ASSERT_TRUE(m_doc.readAllSettings());
    const double held = m_doc.settings().m_base.m_switchRPM;
    EXPECT_TRUE(fileNames(folder()).empty());

    // A screen puts its value into the record, then writes.
    ASSERT_TRUE(m_doc.keepGroups({G::Base}));
    m_doc.settings().m_base.m_switchRPM = held + 300;
    ASSERT_TRUE(m_doc.writeGroup(G::Base));
    ASSERT_EQ(fileNames(folder()).size(), 1u);
    CLPGSettings backup;
    ASSERT_EQ(readSettingsFile(m_doc.connectionBackupPath(), backup), ESettingsLoad::Ok);
    EXPECT_EQ(backup.m_base.m_switchRPM, held);

    // Later writes of the connection make none; a new connection's first does.
    m_doc.settings().m_base.m_switchRPM = held + 500;
    ASSERT_TRUE(m_doc.writeGroup(G::Base));
    ASSERT_TRUE(m_doc.writeGroup(G::MainCorr));
    EXPECT_EQ(fileNames(folder()).size(), 1u);
    ASSERT_TRUE(m_doc.readAllSettings());
    EXPECT_TRUE(m_doc.connectionBackupPath().empty());
    ASSERT_TRUE(m_doc.writeGroup(G::MainCorr));
    EXPECT_EQ(fileNames(folder()).size(), 2u);
    ASSERT_EQ(readSettingsFile(m_doc.connectionBackupPath(), backup), ESettingsLoad::Ok);
    EXPECT_EQ(backup.m_base.m_switchRPM, held + 500);
}

TEST_F(BackupDocTest, AGroupNotReadAtConnectionIsReadIntoTheBackupOnly) {
    CSimController& sim = addSim();
    openFast(sim);
    sim.refuseReads(ESimBlock::MainCorrection, 10);
    ASSERT_TRUE(m_doc.readAllSettings());
    ASSERT_FALSE(m_doc.isGroupRead(G::MainCorr));
    const double screenValue = 4.5;
    m_doc.settings().m_mainCorr.m_mainCorr[0] = screenValue;  // what the record holds now
    ASSERT_TRUE(m_doc.keepGroups({G::Base}));
    ASSERT_TRUE(m_doc.writeGroup(G::Base));

    CLPGSettings backup;
    ASSERT_EQ(readSettingsFile(m_doc.connectionBackupPath(), backup), ESettingsLoad::Ok);
    CLPGSettings controller;
    decodeMainCorr(sim.block(ESimBlock::MainCorrection).data(), controller);
    EXPECT_EQ(backup.m_mainCorr.m_mainCorr, controller.m_mainCorr.m_mainCorr);
    EXPECT_EQ(m_doc.settings().m_mainCorr.m_mainCorr[0], screenValue) << "the record is the screen's";
    EXPECT_FALSE(m_doc.isGroupRead(G::MainCorr));
}

TEST_F(BackupDocTest, NoWriteWhenTheBackupCannotBeComplete) {
    CSimController& sim = addSim();
    openFast(sim);
    sim.refuseReads(ESimBlock::MainCorrection, 20);
    ASSERT_TRUE(m_doc.readAllSettings());
    const size_t requests = sim.requests().size();
    m_host.messages.clear();
    EXPECT_FALSE(m_doc.writeGroup(G::Base));
    for (size_t i = requests; i < sim.requests().size(); ++i)
        EXPECT_EQ(sim.requests()[i].command, 2) << "only queries, no write";
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_NE(m_host.messages[0].text.find("m_mainCorr"), std::string::npos);
    EXPECT_TRUE(fileNames(folder()).empty());
}

TEST_F(BackupDocTest, DemonstrationModeMakesNoBackup) {
    m_doc.startDemo(false);
    ASSERT_TRUE(m_doc.writeFactorySettings());
    EXPECT_TRUE(m_doc.connectionBackupPath().empty());
    EXPECT_FALSE(fs::exists(backupsDirectory()));
}
