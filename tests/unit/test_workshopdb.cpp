// The workshop database: the file and its schema, recording and finding,
// vehicles, backups with their content, a damaged or full file, two writers at
// once, and the record that never stands in the way of device work.

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <chrono>
#include <vector>

#include "lang_fixture.h"
#include "scoped_env.h"
#include "workshop/workshopdb.h"
#include "workshop/workshoprecord.h"

namespace fs = std::filesystem;

namespace {

// Reads a whole file as raw bytes so a test can compare a file before and after an operation; a
// path that cannot be opened gives an empty string.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Builds the controller every test uses, with only the serial varying; later checks rely on the
// fixed injector count of 4 and the production date set here.
SWorkshopController controllerOf(const std::string& serial) {
    SWorkshopController c;
    c.serial = serial;
    c.deviceName = "ORBINA";
    c.firmware = "3.0";
    c.productionDate = "01/02/2025";
    c.injectors = 4;
    return c;
}

// Each test gets a fresh temporary directory, and the database lies in a data subfolder that
// nothing has created yet, so the first open() also has to make its parent folder.
class WorkshopDbTest : public ::testing::Test {
protected:
    std::string path() const { return m_dir.path() + "/data/workshop.db"; }
    // A controller with a visit at `started` and one event; the visit's id.
    int64_t visit(CWorkshopDb& db, const std::string& serial, int64_t started) {
        // The controller has to exist before a visit can name it. The read event gives every visit
        // made here exactly one event, which later counts such as 151 = 150 + 1 build on.
        db.upsertController(controllerOf(serial), started);
        const int64_t id = db.beginVisit(serial, started, "q385ctl", "/dev/pts/3", "3.0");
        db.addEvent(id, started, workshop_kind::kRead, true, "read: m_base");
        return id;
    }
    CTempDir m_dir;
};

// A fresh file must be in WAL mode, enforce foreign keys and carry the current user_version. The
// refused event for visit 999 shows the foreign keys are enforced, not merely reported as on.
TEST_F(WorkshopDbTest, ANewFileIsWalWithForeignKeysAndTheSchemaVersion) {
    CWorkshopDb db;
    EXPECT_TRUE(db.open(path()).damagedMovedTo.empty());
    SQLite::Database& raw = db.database();
    EXPECT_EQ(raw.execAndGet("PRAGMA journal_mode").getString(), "wal");
    EXPECT_EQ(raw.execAndGet("PRAGMA foreign_keys").getInt(), 1);
    EXPECT_EQ(raw.execAndGet("PRAGMA user_version").getInt(), CWorkshopDb::kSchemaVersion);
    // An event of no visit is refused by the foreign key.
    EXPECT_THROW(db.addEvent(999, 1, workshop_kind::kRead, true, ""), CWorkshopError);
    EXPECT_TRUE(db.integrityCheck().empty());
}

TEST_F(WorkshopDbTest, AFileOfANewerProgramIsRefusedAndLeftAlone) {
    {
        CWorkshopDb db;
        db.open(path());
        visit(db, "S1", 100);
        // Stores a version one past the program's own, so the reopen below meets a schema it does
        // not know.
        db.database().exec("PRAGMA user_version = " + std::to_string(CWorkshopDb::kSchemaVersion + 1));
    }
    const std::string before = bytesOf(path());
    CWorkshopDb db;
    try {
        db.open(path());
        FAIL() << "opened a file of a newer schema";
    } catch (const CWorkshopError& e) {
        EXPECT_EQ(e.kind(), CWorkshopError::EKind::Newer);
        EXPECT_EQ(e.detail(), CWorkshopDb::kSchemaVersion + 1);
    }
    // Refusal must leave the file as it was: the same bytes, and only the file itself in the data
    // folder, so nothing was moved aside and no journal files were left.
    EXPECT_EQ(bytesOf(path()), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.path() + "/data"), fs::directory_iterator{}), 1);
}

TEST_F(WorkshopDbTest, ASchemaVersionBelowZeroIsAnotherProgramsAndLeftAlone) {
    // Another program set the version: no schema of this program is below 0,
    // so the file is refused as it is, by every way it may be opened.
    for (int version : {-1, -114, INT_MIN}) {
        SCOPED_TRACE(version);
        // Each version starts from an empty data folder, so the file made for the previous version
        // cannot affect this one.
        fs::remove_all(m_dir.path() + "/data");
        {
            CWorkshopDb db;
            db.open(path());
            visit(db, "S1", 100);
            db.database().exec("PRAGMA user_version = " + std::to_string(version));
        }
        const std::string before = bytesOf(path());
        // Runs one way of opening and requires a refusal that is not classed as damage, which
        // would move the file aside. The message must name the stored number, e.g. "-114".
        auto refused = [&](const std::function<void(CWorkshopDb&)>& open) {
            CWorkshopDb db;
            try {
                open(db);
                ADD_FAILURE() << "opened a file of schema " << version;
            } catch (const CWorkshopError& e) {
                EXPECT_NE(e.kind(), CWorkshopError::EKind::Damaged);
                EXPECT_NE(std::string(e.what()).find(std::to_string(version)), std::string::npos) << e.what();
            }
        };
        refused([&](CWorkshopDb& db) { db.open(path()); });
        // openExisting is tried with its second argument both false and true, so every entry point
        // keeps the same refusal.
        refused([&](CWorkshopDb& db) { db.openExisting(path(), false); });
        refused([&](CWorkshopDb& db) { db.openExisting(path(), true); });
        EXPECT_EQ(bytesOf(path()), before);
    }
}

TEST_F(WorkshopDbTest, AnEmptyFileIsBroughtToTheSchema) {
    fs::create_directories(m_dir.path() + "/data");
    { SQLite::Database raw(path(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE); }
    CWorkshopDb db;
    db.open(path());
    EXPECT_EQ(db.database().execAndGet("PRAGMA user_version").getInt(), CWorkshopDb::kSchemaVersion);
    EXPECT_GT(visit(db, "S1", 1), 0);
}

TEST_F(WorkshopDbTest, SearchFindsSerialPlateVinAndOwnerInAnyCaseNewestFirst) {
    CWorkshopDb db;
    db.open(path());
    // The start times order the visits: c1 4000, a2 3000, b1 2000, a1 1000. search lists newest
    // first, so the empty query gives c1, a2, b1, a1.
    const int64_t a1 = visit(db, "ORB1000001", 1000);
    const int64_t b1 = visit(db, "ORB2000002", 2000);
    const int64_t a2 = visit(db, "ORB1000001", 3000);
    const int64_t c1 = visit(db, "XYZ_50%", 4000);
    SWorkshopVehicle va;
    va.serial = "ORB1000001";
    va.plate = "WX 1234A";
    va.vin = "1HGCM82633A004352";
    va.owner = "Jan Kowalski";
    db.setVehicle(va);
    SWorkshopVehicle vb;
    vb.serial = "ORB2000002";
    vb.plate = "KR 777";
    vb.owner = "Anna Nowak";
    db.setVehicle(vb);

    struct SCase {
        std::string query;
        std::vector<int64_t> visits;
    };
    // "ORB" matches three serials but not "XYZ_50%". "_" and "%" are matched as plain characters,
    // so "_" finds only c1, where a LIKE wildcard would match every serial. For plates and VINs,
    // spaces, hyphens and case are ignored on both sides, so "1hgcm 8263-3a" finds
    // "1HGCM82633A004352", while "wx1235" must still miss.
    const SCase cases[] = {
        {"", {c1, a2, b1, a1}},
        {"wx 12", {a2, a1}},           // plate, other case
        {"4352", {a2, a1}},            // end of the VIN
        {"hgcm", {a2, a1}},            // VIN, other case
        {"kowal", {a2, a1}},           // owner
        {"NOWAK", {b1}},
        {"2000002", {b1}},             // serial
        {"ORB", {a2, b1, a1}},
        {"_", {c1}},                   // LIKE's wildcards are plain characters
        {"50%", {c1}},
        {"nobody", {}},
        // Plates and VINs as a fitter types them: no spaces or hyphens, any case.
        {"wx1234", {a2, a1}},
        {"Wx-1234a", {a2, a1}},
        {"1hgcm 8263-3a", {a2, a1}},
        {"kr777", {b1}},
        {"wx1235", {}},
    };
    for (const SCase& c : cases) {
        std::vector<int64_t> ids;
        for (const SWorkshopVisit& v : db.search(c.query))
            ids.push_back(v.id);
        // Comparing whole id vectors checks the order of the results as well as which visits they
        // hold.
        EXPECT_EQ(ids, c.visits) << "query '" << c.query << "'";
    }
    // The second argument caps the count and keeps the newest, so a2 comes first. Each result also
    // carries its vehicle and its events.
    const std::vector<SWorkshopVisit> limited = db.search("orb", 2);
    ASSERT_EQ(limited.size(), 2u);
    EXPECT_EQ(limited[0].id, a2);
    ASSERT_TRUE(limited[0].vehicle);
    EXPECT_EQ(limited[0].vehicle->plate, "WX 1234A");
    ASSERT_EQ(limited[0].events.size(), 1u);
    EXPECT_EQ(limited[0].events[0].kind, "read");
    // A controller for which no vehicle was ever set gives an empty vehicle optional, not a
    // vehicle with empty fields.
    EXPECT_FALSE(db.search("XYZ")[0].vehicle);

    // Names with letters beyond ASCII are found in any case.
    const int64_t d1 = visit(db, "ORB3000003", 5000);
    SWorkshopVehicle vd;
    vd.serial = "ORB3000003";
    vd.owner = "Łukasz Żółć";
    db.setVehicle(vd);
    // The lowercase, uppercase and mixed queries all have to find the one owner, so case folding
    // covers the Polish letters as well as ASCII.
    for (const char* query : {"łukasz", "ŻÓŁĆ", "łUKASZ żółć"}) {
        const std::vector<SWorkshopVisit> found = db.search(query);
        ASSERT_EQ(found.size(), 1u) << query;
        EXPECT_EQ(found[0].id, d1) << query;
    }
}

TEST_F(WorkshopDbTest, VehicleSetKeepsWhatIsNotGivenAndForgetErasesOnlyOwnerAndPhone) {
    CWorkshopDb db;
    db.open(path());
    const int64_t id = visit(db, "S1", 10);
    SWorkshopVehicle v;
    v.serial = "S1";
    v.plate = "PO 1";
    v.engine = 1598;
    v.owner = "Jan";
    v.phone = "600100200";
    db.setVehicle(v);
    // The change sets only odometer and plate. setVehicle keeps stored values for fields it is not
    // given, so engine 1598 and the owner survive, and the VIN, never set, stays empty.
    SWorkshopVehicle change;
    change.serial = "S1";
    change.odometer = 123456;
    change.plate = "PO 2";
    db.setVehicle(change);
    std::optional<SWorkshopVehicle> got = db.vehicle("S1");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->plate, "PO 2");
    EXPECT_EQ(got->engine, 1598);
    EXPECT_EQ(got->odometer, 123456);
    EXPECT_EQ(got->owner, "Jan");
    EXPECT_FALSE(got->vin);

    // forgetOwner matches the plate ignoring case and returns the serials it changed. Only owner
    // and phone are cleared; the plate, the visit and its event stay findable.
    EXPECT_EQ(db.forgetOwner("po 2"), std::vector<std::string>{"S1"});
    got = db.vehicle("S1");
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->owner);
    EXPECT_FALSE(got->phone);
    EXPECT_EQ(got->plate, "PO 2");
    EXPECT_EQ(db.search("S1").size(), 1u);
    EXPECT_EQ(db.visit(id)->events.size(), 1u);
    EXPECT_TRUE(db.forgetOwner("nothing like it").empty());
    // The owner is stored again so forgetOwnerOf can be checked: true when it cleared S1's owner,
    // false for S2, which has no vehicle.
    v.serial = "S1";
    db.setVehicle(v);
    EXPECT_TRUE(db.forgetOwnerOf("S1"));
    EXPECT_FALSE(db.vehicle("S1")->owner);
    EXPECT_FALSE(db.forgetOwnerOf("S2"));
    // A vehicle needs its controller.
    SWorkshopVehicle stray;
    stray.serial = "UNKNOWN";
    stray.plate = "X";
    EXPECT_THROW(db.setVehicle(stray), CWorkshopError);
}

TEST_F(WorkshopDbTest, ABackupKeepsItsContentByteForByteWithItsSha256) {
    CWorkshopDb db;
    db.open(path());
    const int64_t id = visit(db, "S1", 10);
    // The content mixes a tab, CRLF, an embedded NUL and bytes 0xff 0xfe. The explicit length
    // keeps the bytes after the NUL, so the round trip shows none of these bytes is lost or
    // changed.
    const std::string content = std::string("m_timeStamp\t2026\r\n\0\xff\xfe tail", 23);
    db.addBackup(id, 11, "/backups/S1/a.ssf", content, "a.ssf");
    // Two snapshots on one visit: the later replaces the earlier, both for the visit and as the
    // controller's latest.
    db.setSnapshot(id, 12, "first");
    db.setSnapshot(id, 13, "second");
    const std::optional<SWorkshopBackup> b = db.visitBackup(id);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->content, content);
    EXPECT_EQ(b->sha256, workshopSha256(content));
    // A fixed expected digest pins the hash function itself, not just agreement between the stored
    // and the recomputed value.
    EXPECT_EQ(workshopSha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(b->path, "/backups/S1/a.ssf");
    EXPECT_EQ(db.visitSnapshot(id), "second");
    EXPECT_EQ(db.latestSnapshot("S1")->second, "second");
    const std::vector<SWorkshopBackup> all = db.backups();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].visitId, id);
    EXPECT_TRUE(db.backups("S2").empty());
    // addBackup also adds a "backup" event after the visit's read event and flags the visit as
    // having a backup. latestEvent finds that same event by its kind.
    const SWorkshopVisit v = *db.visit(id);
    EXPECT_TRUE(v.hasBackup);
    ASSERT_EQ(v.events.size(), 2u);
    EXPECT_EQ(v.events[1].kind, "backup");
    EXPECT_EQ(db.latestEvent("S1", "backup")->id, b->eventId);
}

TEST_F(WorkshopDbTest, ADamagedFileIsMovedAsideWithItsJournalsAndANewOneStarted) {
    struct SCase {
        const char* what;
        std::function<void(const std::string&)> damage;
    };
    const SCase cases[] = {
        // Our mark in the header, garbage where the first page's content begins.
        {"the first page overwritten after the header", [this](const std::string& p) {
             {
                 CWorkshopDb db;
                 db.open(p);
                 visit(db, "S1", 1);
             }
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(100);
             f << std::string(4096 - 100, 'x');
         }},
        {"a page overwritten", [this](const std::string& p) {
             {
                 CWorkshopDb db;
                 db.open(p);
                 // Two hundred visits make the file long enough that the 8192 bytes written from
                 // offset 12288 land inside it rather than past its end.
                 for (int i = 0; i < 200; ++i)
                     visit(db, "S" + std::to_string(i), i);
             }
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(4096 * 3);
             f << std::string(4096 * 2, '\x5a');
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_dir.path() + "/data");
        fs::create_directories(m_dir.path() + "/data");
        c.damage(path());
        // A stale write-ahead log placed beside the damaged file must be moved with it, not
        // replayed into the new file.
        std::ofstream(path() + "-wal", std::ios::binary) << "old wal";
        const std::string damaged = bytesOf(path());
        CWorkshopDb db;
        const CWorkshopDb::SOpenResult r = db.open(path());
        ASSERT_FALSE(r.damagedMovedTo.empty());
        // The moved name has to start with the original path followed by ".damaged-"; the rest of
        // the name is not checked.
        EXPECT_EQ(r.damagedMovedTo.rfind(path() + ".damaged-", 0), 0u) << r.damagedMovedTo;
        EXPECT_EQ(bytesOf(r.damagedMovedTo), damaged);
        EXPECT_EQ(bytesOf(r.damagedMovedTo + "-wal"), "old wal");
        // After moving the damaged file aside, open starts a new file at the original path that
        // takes visits and passes the integrity check.
        EXPECT_GT(visit(db, "NEW", 1), 0);
        EXPECT_TRUE(db.integrityCheck().empty());
    }
}

// The names of a directory's entries, sorted.
std::vector<std::string> entriesOf(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The application id as the file itself holds it (big-endian at offset 68).
uint32_t markOf(const std::string& path) {
    // Only the 100-byte header matters here; a file shorter than that has no complete header and
    // counts as unmarked (0).
    const std::string head = bytesOf(path).substr(0, 100);
    if (head.size() < 100)
        return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(head.data()) + 68;
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
}

TEST_F(WorkshopDbTest, ANewFileIsMarkedAndReadableByItsOwnerOnly) {
    // Under umask 022, new files would be readable by all. The check below requires mode 0600 on
    // the database and on its -wal and -shm files all the same.
    const mode_t old = ::umask(022);
    CWorkshopDb db;
    db.open(path());
    // Recording a visit makes the -wal and -shm files exist for the stat checks below.
    visit(db, "S1", 1);
    ::umask(old);
    // "Q385" in the file itself, not only in the write-ahead log.
    EXPECT_EQ(markOf(path()), 0x51333835u);
    EXPECT_EQ(db.database().execAndGet("PRAGMA application_id").getInt(), 0x51333835);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        struct stat st {};
        ASSERT_EQ(::stat((path() + suffix).c_str(), &st), 0) << suffix;
        EXPECT_EQ(st.st_mode & 07777, 0600u) << suffix;
    }
}

TEST_F(WorkshopDbTest, AFileOfTheEarlierVersionIsRecognisedByItsTablesAndMarked) {
    {
        CWorkshopDb db;
        db.open(path());
        visit(db, "S1", 100);
        // As the version before the mark left it: our tables, user_version 1, no id.
        db.database().exec("PRAGMA application_id = 0");
    }
    ASSERT_EQ(markOf(path()), 0u);
    // Read: found ours, left as it is.
    const std::string before = bytesOf(path());
    {
        CWorkshopDb db;
        // openExisting has to recognise the unmarked file by its tables and read it. The byte
        // comparison afterwards shows it wrote nothing, not even the mark.
        db.openExisting(path());
        EXPECT_EQ(db.search("S1").size(), 1u);
    }
    EXPECT_EQ(bytesOf(path()), before);
    // Opened to record: marked, its visits kept.
    CWorkshopDb db;
    // open, unlike openExisting, writes the mark into the recognised file and keeps its visits.
    EXPECT_TRUE(db.open(path()).damagedMovedTo.empty());
    EXPECT_EQ(db.database().execAndGet("PRAGMA application_id").getInt(), CWorkshopDb::kApplicationId);
    EXPECT_EQ(db.search("S1").size(), 1u);
    EXPECT_GT(visit(db, "S2", 200), 0);
}

TEST_F(WorkshopDbTest, AFileThatIsNotOursIsRefusedByteForByteUntouched) {
    // Another program's SQLite file, made by SQLite itself.
    auto sqliteFile = [](const std::string& sql) {
        return [sql](const std::string& p) {
            SQLite::Database other(p, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            other.exec(sql);
        };
    };
    struct SCase {
        const char* what;
        std::function<void(const std::string&)> make;
        int why;
    };
    // Each case names the detail code its refusal must carry: not SQLite at all, an SQLite header
    // too short to read, or a readable SQLite file with foreign tables, a foreign mark or no
    // tables. A table named "visits" or "controllers" alone does not make a file ours.
    const SCase cases[] = {
        {"a text file", [](const std::string& p) { std::ofstream(p) << "notes of the day\n"; }, CWorkshopError::kNotSqlite},
        {"a settings file", [](const std::string& p) { std::ofstream(p) << "m_timeStamp\t1\r\nm_base.m_switchRPM\t1500\r\n"; },
         CWorkshopError::kNotSqlite},
        {"bytes of nothing", [](const std::string& p) { std::ofstream(p, std::ios::binary) << std::string(8192, 'x'); },
         CWorkshopError::kNotSqlite},
        {"a short SQLite header", [](const std::string& p) { std::ofstream(p, std::ios::binary) << std::string("SQLite format 3\0", 16); },
         CWorkshopError::kUnreadableSqlite},
        {"another program's database",
         sqliteFile("CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes(text) VALUES('x');"
                    " PRAGMA user_version = 3;"),
         CWorkshopError::kOtherSqlite},
        {"another program's database in WAL mode",
         sqliteFile("PRAGMA journal_mode = WAL; CREATE TABLE visits(id INTEGER PRIMARY KEY);"),
         CWorkshopError::kOtherSqlite},
        {"another program's mark",
         sqliteFile("PRAGMA application_id = 1234; CREATE TABLE controllers(id INTEGER PRIMARY KEY);"),
         CWorkshopError::kOtherSqlite},
        {"an SQLite file without tables", sqliteFile("PRAGMA user_version = 1; PRAGMA page_size = 1024; VACUUM;"),
         CWorkshopError::kOtherSqlite},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_dir.path() + "/data");
        fs::create_directories(m_dir.path() + "/data");
        c.make(path());
        const std::string before = bytesOf(path());
        const std::vector<std::string> entries = entriesOf(m_dir.path() + "/data");
        // Way 0 is open, way 1 is openExisting(path, true) and way 2 is openExisting(path, false);
        // every way has to refuse with NotOurs.
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(way);
            CWorkshopDb db;
            try {
                if (way == 0)
                    db.open(path());
                else
                    db.openExisting(path(), way == 1);
                FAIL() << "opened";
            } catch (const CWorkshopError& e) {
                EXPECT_EQ(e.kind(), CWorkshopError::EKind::NotOurs) << e.what();
                EXPECT_EQ(e.detail(), c.why) << e.what();
            }
            EXPECT_EQ(bytesOf(path()), before);
            // No journal, lock file or moved copy may appear beside the file after any of the
            // refusals.
            EXPECT_EQ(entriesOf(m_dir.path() + "/data"), entries);
        }
    }
}

TEST_F(WorkshopDbTest, APathThatNamesNoRegularFileIsRefusedAtOnce) {
    fs::create_directories(m_dir.path() + "/data");
    const std::string fifo = m_dir.path() + "/data/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string dir = m_dir.path() + "/data/dir";
    fs::create_directories(dir);
    // Each path is paired with the file-type bits its refusal must report as the detail, e.g.
    // S_IFDIR for the directory.
    const std::pair<std::string, mode_t> cases[] = {{fifo, S_IFIFO}, {dir, S_IFDIR}, {"/dev/null", S_IFCHR}};
    for (const auto& [where, kind] : cases) {
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(where + " " + std::to_string(way));
            // Opened on a thread: a FIFO's open() would block for ever.
            auto attempt = std::async(std::launch::async, [&, way = way, where = where] {
                CWorkshopDb db;
                try {
                    if (way == 0)
                        db.open(where);
                    else
                        db.openExisting(where, way == 1);
                } catch (const CWorkshopError& e) {
                    return std::make_pair(e.kind(), e.detail());
                }
                return std::make_pair(CWorkshopError::EKind::Other, -1);
            });
            if (attempt.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
                // Let the blocked open() go (a writer comes), then fail.
                const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
                attempt.wait();
                ::close(fd);
                FAIL() << "blocked on " << where;
            }
            const auto [errorKind, detail] = attempt.get();
            EXPECT_EQ(errorKind, CWorkshopError::EKind::NotAFile);
            EXPECT_EQ(detail, static_cast<int>(kind));
        }
    }
    // The FIFO is still a FIFO and the directory is still empty, so the refusals neither replaced
    // nor created anything.
    struct stat st {};
    ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(WorkshopDbTest, AFullFileSaysFullAndKeepsWhatItHeld) {
    CWorkshopDb db;
    db.open(path());
    const int64_t id = visit(db, "S1", 10);
    const int pages = db.database().execAndGet("PRAGMA page_count").getInt();
    // Capping max_page_count at the current count means the file can gain no page. A thousand
    // backups of 3000 bytes are far more than the free room inside its pages, so some addBackup
    // must fail with Full.
    db.database().exec("PRAGMA max_page_count = " + std::to_string(pages));
    try {
        for (int i = 0; i < 1000; ++i)
            db.addBackup(id, 20 + i, "b.ssf", std::string(3000, static_cast<char>('a' + i % 26)), "b");
        FAIL() << "the file did not fill";
    } catch (const CWorkshopError& e) {
        EXPECT_EQ(e.kind(), CWorkshopError::EKind::Full) << e.what();
    }
    // Closing and reopening for reading shows that the visit and its event survived the failure
    // and the file passes the integrity check, with no partial write left behind.
    db.close();
    CWorkshopDb again;
    again.openExisting(path());
    const std::vector<SWorkshopVisit> visits = again.search("S1");
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].events.front().detail, "read: m_base");
    EXPECT_TRUE(again.integrityCheck().empty());
}

TEST_F(WorkshopDbTest, TwoConnectionsWriteAtOnceAndEveryEventIsKept) {
    int64_t first = 0, second = 0;
    {
        CWorkshopDb db;
        db.open(path());
        first = visit(db, "A", 1);
        second = visit(db, "B", 2);
    }
    // Each thread opens its own connection and writes 150 events to its own visit while the other
    // thread writes, so neither thread's events may be lost to the other's lock.
    auto writer = [this](int64_t visitId) {
        CWorkshopDb db;
        db.open(path());
        for (int i = 0; i < 150; ++i)
            db.addEvent(visitId, i, workshop_kind::kWrite, true, std::to_string(i));
    };
    std::thread a(writer, first), b(writer, second);
    a.join();
    b.join();
    CWorkshopDb db;
    db.openExisting(path());
    // 151 is the helper's read event plus the 150 events written by the thread.
    EXPECT_EQ(db.visit(first)->events.size(), 151u);
    EXPECT_EQ(db.visit(second)->events.size(), 151u);
}

TEST_F(WorkshopDbTest, ACopyIsConsistentAndWrittenWholeOrNotAtAll) {
    CWorkshopDb db;
    db.open(path());
    visit(db, "S1", 1);
    const std::string copy = m_dir.path() + "/copy.db";
    // The copy must open on its own, hold the visit and pass the integrity check.
    db.backupTo(copy);
    {
        CWorkshopDb c;
        c.openExisting(copy);
        EXPECT_EQ(c.search("S1").size(), 1u);
        EXPECT_TRUE(c.integrityCheck().empty());
    }
    // A target in a folder that does not exist: refused, nothing left behind.
    EXPECT_THROW(db.backupTo(m_dir.path() + "/missing/copy.db"), CWorkshopError);
    // An existing target stays as it was when the copy fails.
    std::ofstream(m_dir.path() + "/keep.db") << "keep";
    // A directory as the target makes the copy fail. The unrelated keep.db beside it must keep its
    // content.
    fs::create_directories(m_dir.path() + "/keep.db.dir");
    EXPECT_THROW(db.backupTo(m_dir.path() + "/keep.db.dir"), CWorkshopError);
    EXPECT_EQ(bytesOf(m_dir.path() + "/keep.db"), "keep");
    // Neither failed copy may leave a temporary file with ".tmp-" in its name in the folder.
    for (const auto& e : fs::directory_iterator(m_dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

TEST_F(WorkshopDbTest, WorkBegunStaysUnfinishedUntilItsCompletedEventTakesItsPlace) {
    CWorkshopDb db;
    db.open(path());
    const int64_t v = visit(db, "S1", 100);
    // startEvent records the write as begun at 110 and returns its id, which finishEvent needs
    // later to complete that same event.
    const int64_t started = db.startEvent(v, 110, workshop_kind::kWrite, "file /w/car.ssf");
    db.addBackup(v, 111, "/b/S1/1.ssf", "backup bytes", "/b/S1/1.ssf sha256 x");
    // Events are in the order read (100), write begun (110), backup (111). Only the write is
    // unfinished, and it is not ok.
    std::vector<SWorkshopEvent> events = db.visit(v)->events;
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, "write");
    EXPECT_FALSE(events[1].finished);
    EXPECT_FALSE(events[1].ok);
    EXPECT_EQ(events[1].detail, "file /w/car.ssf");
    EXPECT_EQ(events[1].time, 110);
    EXPECT_TRUE(events[0].finished);
    EXPECT_TRUE(events[2].finished);
    ASSERT_EQ(db.unfinishedEvents("S1").size(), 1u);
    EXPECT_EQ(db.unfinishedEvents("S1")[0].detail, "file /w/car.ssf");

    // Completed: the event stands where one recorded after the work stands.
    db.finishEvent(started, v, 120, workshop_kind::kWrite, true, "file /w/car.ssf; written: m_base");
    events = db.visit(v)->events;
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, "backup");
    EXPECT_EQ(events[2].kind, "write");
    EXPECT_TRUE(events[2].finished);
    EXPECT_TRUE(events[2].ok);
    EXPECT_EQ(events[2].time, 120);
    EXPECT_EQ(events[2].detail, "file /w/car.ssf; written: m_base");
    EXPECT_TRUE(db.unfinishedEvents("S1").empty());

    // Work cut in a later visit stays unfinished until later work of its kind
    // completes; a failed attempt or other work does not make it good, nor
    // does work on another controller.
    const int64_t v2 = visit(db, "S1", 200);
    db.startEvent(v2, 210, workshop_kind::kFirmware, "update: old 3.0; file /w/new.img");
    const int64_t v3 = visit(db, "S1", 300);
    db.addEvent(v3, 310, workshop_kind::kFirmware, false, "update: old 3.0, failed");
    db.addEvent(v3, 320, workshop_kind::kWrite, true, "file /w/car.ssf; written: m_base");
    const int64_t other = visit(db, "S2", 330);
    db.addEvent(other, 340, workshop_kind::kFirmware, true, "update: old 3.0, new 3.1");
    // The write begun at 110 was already completed, so exactly one entry remains, and it belongs
    // to visit v2.
    std::vector<SWorkshopEvent> left = db.unfinishedEvents("S1");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].kind, "firmware");
    EXPECT_EQ(left[0].visitId, v2);
    const int64_t v4 = visit(db, "S1", 400);
    // A successful firmware event in a later visit of the same controller clears v2's entry from
    // unfinishedEvents, even though v2's own event stays as it was.
    db.addEvent(v4, 410, workshop_kind::kFirmware, true, "update: old 3.0, new 3.1");
    EXPECT_TRUE(db.unfinishedEvents("S1").empty());
    // The visit keeps it as it was left.
    EXPECT_FALSE(db.visit(v2)->events.back().finished);
}

TEST_F(WorkshopDbTest, AFileOfTheFirstSchemaIsReadAsItIsAndBroughtForward) {
    {
        CWorkshopDb db;
        db.open(path());
        visit(db, "S1", 100);
        // The file as the first schema left it.
        db.database().exec("ALTER TABLE events DROP COLUMN finished");
        db.database().exec("PRAGMA user_version = 1");
    }
    const std::string before = bytesOf(path());
    {
        CWorkshopDb reader;
        // A reader of the first schema treats every event as finished and ok and finds nothing
        // unfinished. The byte check after the block shows it did this without writing.
        reader.openExisting(path());
        const std::vector<SWorkshopVisit> visits = reader.search("S1");
        ASSERT_EQ(visits.size(), 1u);
        ASSERT_EQ(visits[0].events.size(), 1u);
        EXPECT_TRUE(visits[0].events[0].finished);
        EXPECT_TRUE(visits[0].events[0].ok);
        EXPECT_TRUE(reader.unfinishedEvents("S1").empty());
        EXPECT_TRUE(reader.latestEvent("S1", workshop_kind::kRead)->finished);
    }
    EXPECT_EQ(bytesOf(path()), before) << "read only";
    CWorkshopDb db;
    // open brings the file forward to schema version 3 and keeps the old event finished; after
    // that, begun work can be recorded and listed.
    db.open(path());
    EXPECT_EQ(db.database().execAndGet("PRAGMA user_version").getInt(), 3);
    const std::vector<SWorkshopVisit> visits = db.search("S1");
    ASSERT_EQ(visits.size(), 1u);
    ASSERT_EQ(visits[0].events.size(), 1u);
    EXPECT_TRUE(visits[0].events[0].finished);
    db.startEvent(visits[0].id, 150, workshop_kind::kWrite, "file x.ssf");
    EXPECT_EQ(db.unfinishedEvents("S1").size(), 1u);
    EXPECT_TRUE(db.integrityCheck().empty());
}

TEST_F(WorkshopDbTest, AVisitIsFoundByTheKindAndTheTimeOfItsEvents) {
    CWorkshopDb db;
    db.open(path());
    // a: began at 1000, calibrated at 2900 (joined later in the day);
    // b: began at 2000, only read; c: another controller, calibrated at 5000.
    const int64_t a = visit(db, "ORB1", 1000);
    db.addEvent(a, 2900, workshop_kind::kCalibration, true, "correction 1.8");
    const int64_t b = visit(db, "ORB1", 2000);
    const int64_t c = visit(db, "ORB2", 5000);
    db.addEvent(c, 5000, workshop_kind::kCalibration, true, "correction 1.7");
    struct SCase {
        std::string query, kind;
        std::optional<int64_t> since, until;
        std::vector<int64_t> visits;
    };
    // With a kind, since and until test the times of that kind's events: visit a began at 1000 but
    // matches "since 2500" through its calibration at 2900. With no kind, a visit matches if it
    // began in the span or has any event in it, so 2800–3000 finds a only by that calibration.
    const SCase cases[] = {
        {"", "calibration", {}, {}, {c, a}},
        {"", "calibration", 2500, {}, {c, a}},   // the calibration, not the visit's start, is since 2500
        {"", "calibration", 3000, {}, {c}},
        {"", "calibration", {}, 4999, {a}},
        {"", "read", 1500, 2500, {b}},           // a's read was at 1000
        {"", "", 1500, 2500, {b}},               // began in the span
        {"", "", 2800, 3000, {a}},               // an event in the span
        {"", "", 3001, 4999, {}},
        {"orb1", "calibration", 2000, {}, {a}},
        {"", "firmware", {}, {}, {}},
    };
    for (const SCase& x : cases) {
        SWorkshopVisitFilter f;
        f.query = x.query;
        f.kind = x.kind;
        f.since = x.since;
        f.until = x.until;
        std::vector<int64_t> ids;
        for (const SWorkshopVisit& v : db.search(f))
            ids.push_back(v.id);
        EXPECT_EQ(ids, x.visits) << x.query << " kind " << x.kind << " since " << x.since.value_or(-1) << " until "
                                 << x.until.value_or(-1);
    }
    // hasVisits reports that at least one visit is stored.
    EXPECT_TRUE(db.hasVisits());
}

TEST_F(WorkshopDbTest, AConnectionSoonAfterTheSameProgramsVisitGoesOnInIt) {
    CWorkshopDb db;
    db.open(path());
    const int64_t first = visit(db, "ORB1", 1000);
    // The visit ended at 1100, but its last event is at 1200, and the window counts from that
    // event: at 1200 + 1800 = 3000 a connection joins, and at 3001 it does not.
    db.endVisit(first, 1100);
    db.addEvent(first, 1200, workshop_kind::kWrite, true, "late event");  // busy until 1200
    struct SCase {
        const char* what;
        std::string serial, program;
        int64_t now, within;
        bool joins;
    };
    const SCase cases[] = {
        {"within the span of its last event", "ORB1", "q385ctl", 1200 + 1800, 1800, true},
        {"a second too late", "ORB1", "q385ctl", 1200 + 1801, 1800, false},
        {"joining switched off", "ORB1", "q385ctl", 1300, 0, false},
        {"the window's own visits never join", "ORB1", "q385", 1300, 1800, false},
        {"another controller", "ORB2", "q385ctl", 1300, 1800, false},
    };
    // ORB2 exists as a controller with no visit, so the "another controller" case has nothing to
    // join.
    db.upsertController(controllerOf("ORB2"), 1000);
    for (const SCase& c : cases) {
        // A join returns the joined visit's id and start time, and the visit is then no longer
        // ended.
        const std::optional<SWorkshopJoined> j = db.joinVisit(c.serial, c.program, c.now, c.within);
        EXPECT_EQ(j.has_value(), c.joins) << c.what;
        if (j) {
            EXPECT_EQ(j->visitId, first) << c.what;
            EXPECT_EQ(j->started, 1000) << c.what;
            EXPECT_FALSE(db.visit(first)->ended) << c.what << ": the visit goes on";
        }
    }
    // The window's visit in between: the next q385ctl connection is a visit of its own.
    const int64_t window = db.beginVisit("ORB1", 1400, "q385", "/dev/ttyUSB0", "3.0");
    // The q385 visit at 1400–1500 stands between. So the q385ctl connection at 1600 does not join
    // first, even though it comes only 400 seconds after first's last event at 1200.
    db.endVisit(window, 1500);
    EXPECT_FALSE(db.joinVisit("ORB1", "q385ctl", 1600, 1800));
}

TEST_F(WorkshopDbTest, AVinOnAnotherControllerIsFoundWhateverItsSpacing) {
    CWorkshopDb db;
    db.open(path());
    for (const char* serial : {"ORB1", "ORB2", "ORB3"})
        db.upsertController(controllerOf(serial), 1000);
    SWorkshopVehicle v;
    v.serial = "ORB1";
    v.vin = "1HGCM82633A004352";
    db.setVehicle(v);
    v.serial = "ORB3";
    v.vin = "1hgcm-82633 a004352";  // as another program kept it
    db.setVehicle(v);
    // vinHolders compares VINs ignoring case, spaces and hyphens and leaves out the serial given
    // as the second argument; for ORB1 only ORB3 remains.
    EXPECT_EQ(db.vinHolders("1HGCM82633A004352", "ORB2"), (std::vector<std::string>{"ORB1", "ORB3"}));
    EXPECT_EQ(db.vinHolders("1HGCM82633A004352", "ORB1"), std::vector<std::string>{"ORB3"});
    EXPECT_TRUE(db.vinHolders("WVWZZZ1JZXW000001", "ORB2").empty());
}

TEST(WorkshopRecord, TheSameControllersConnectionsJoinOneVisitUnlessSwitchedOff) {
    CTempDir dir;
    const std::string path = dir.path() + "/workshop.db";
    // Each call builds and destroys its own record, so each connection's visit ends when the
    // lambda returns. With a 1800-second window the next connection joins it; setJoinSeconds(0)
    // turns joining off, so the fourth connection gets a visit of its own.
    auto connection = [&](int64_t joinSeconds, const std::string& kind) {
        CWorkshopRecord record(path, "q385ctl");
        record.setJoinSeconds(joinSeconds);
        record.connected(controllerOf("S1"), "/dev/ttyUSB0");
        record.event(kind, true, kind);
        return record.visitId();
    };
    const int64_t first = connection(1800, workshop_kind::kRead);
    EXPECT_EQ(connection(1800, workshop_kind::kWrite), first);
    EXPECT_EQ(connection(1800, workshop_kind::kCalibration), first);
    const int64_t own = connection(0, workshop_kind::kErrors);
    EXPECT_NE(own, first);
    CWorkshopDb db;
    db.openExisting(path);
    // Results are newest first, so the own visit is visits[0]. The joined one, visits[1], holds
    // the three connections' events in order and is ended.
    const std::vector<SWorkshopVisit> visits = db.search("S1");
    ASSERT_EQ(visits.size(), 2u);
    std::vector<std::string> kinds;
    for (const SWorkshopEvent& e : visits[1].events)
        kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"read", "write", "calibration"}));
    EXPECT_TRUE(visits[1].ended);
}

TEST(WorkshopTime, ADateOrAnIsoTimeTypedIsReadAndAnythingElseRefused) {
    CScopedEnv env;
    // "CET-1" is a POSIX TZ string for one hour east of UTC with no daylight rule; tzset makes the
    // C library read it.
    env.set("TZ", "CET-1");
    tzset();
    // 2026-12-13T00:00:00+01:00 is 1797116400.
    struct SCase {
        const char* text;
        bool endOfDay;
        std::optional<int64_t> utc;
    };
    // endOfDay moves only a bare date, to its last second (+86399); a given time stays as written.
    // "Z" and explicit offsets override the zone: 11:30-03:30 is 15:00Z, which is 16:00 in CET.
    // Refused are 29 February of 2026, month 13, hour 24, an hour with no minutes, a day-first
    // date, trailing text, an offset with no minutes, empty text and words.
    const SCase cases[] = {
        {"2026-12-13", false, 1797116400},
        {"2026-12-13", true, 1797116400 + 86399},
        {"2026-12-13T16:00", false, 1797116400 + 16 * 3600},
        {"2026-12-13 16:00:30", true, 1797116400 + 16 * 3600 + 30},
        {"2026-12-13T15:00:00Z", false, 1797116400 + 16 * 3600},
        {"2026-12-13T11:30:00-03:30", false, 1797116400 + 16 * 3600},
        {"2026-02-29", false, std::nullopt},
        {"2026-13-01", false, std::nullopt},
        {"2026-12-13T24:00", false, std::nullopt},
        {"2026-12-13T16", false, std::nullopt},
        {"13.12.2026", false, std::nullopt},
        {"2026-12-13x", false, std::nullopt},
        {"2026-12-13T16:00+01", false, std::nullopt},
        {"", false, std::nullopt},
        {"yesterday", false, std::nullopt},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(parseWorkshopTime(c.text, c.endOfDay), c.utc) << c.text;
    // TZ is restored and tzset run again, so later tests do not inherit this zone.
    env.restore();
    tzset();
}

TEST(WorkshopTime, IsIso8601WithTheLocalOffset) {
    CScopedEnv env;
    struct SCase {
        const char* tz;
        const char* text;
    };
    const SCase cases[] = {
        {"UTC0", "2026-12-13T15:00:00+00:00"},
        {"CET-1", "2026-12-13T16:00:00+01:00"},
        {"<-0330>3:30", "2026-12-13T11:30:00-03:30"},
    };
    for (const SCase& c : cases) {
        env.set("TZ", c.tz);
        tzset();
        // 1797174000 is 57600 s (16 h) after the local midnight used above, i.e. 15:00Z. Each zone
        // prints that moment with its own offset, including the half-hour zone.
        EXPECT_EQ(workshopTimeText(1797174000), c.text) << c.tz;
    }
    env.restore();
    tzset();
}

TEST(WorkshopVin, SeventeenOfDigitsAndLettersWithoutIOQ) {
    EXPECT_TRUE(isValidVin("1HGCM82633A004352"));
    EXPECT_TRUE(isValidVin("WVWZZZ1JZXW000001"));
    // Refused are: empty, 16 and 18 characters, I, O or Q in the last place, lowercase, a hyphen,
    // and a trailing space. isValidVin is therefore stricter than the VIN search, which accepts
    // lowercase and hyphens.
    for (const char* bad : {"", "1HGCM82633A00435", "1HGCM82633A0043521", "1HGCM82633A00435I", "1HGCM82633A00435O",
                            "1HGCM82633A00435Q", "1hgcm82633a004352", "1HGCM82633A00435-", "1HGCM82633A00435 "})
        EXPECT_FALSE(isValidVin(bad)) << bad;
}

TEST(WorkshopRecord, AnUnusableDatabaseIsSaidOnceAndTheWorkGoesOn) {
    CTempDir dir;
    // The data "directory" is a file: nothing can be created under it.
    std::ofstream(dir.path() + "/file") << "x";
    std::vector<std::string> said;
    // The third argument receives messages meant for the user; here they are collected so they can
    // be counted.
    CWorkshopRecord record(dir.path() + "/file/workshop.db", "q385ctl",
                           [&](const std::string& text) { said.push_back(text); });
    record.connected(controllerOf("S1"), "/dev/ttyUSB0");
    record.event(workshop_kind::kWrite, true, "written: m_base");
    record.backupMade("/x.ssf", "content");
    record.snapshot("ssf");
    record.disconnected();
    // A second connection after the first failure must not report again, so the whole run yields
    // one message.
    record.connected(controllerOf("S1"), "/dev/ttyUSB0");
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(dir.path() + "/file/workshop.db"), std::string::npos) << said[0];
    // The message has to name the path that failed and the --db option.
    EXPECT_NE(said[0].find("--db"), std::string::npos) << said[0];
    EXPECT_FALSE(record.usable());
    // visitId 0 means no visit was recorded.
    EXPECT_EQ(record.visitId(), 0);
}

TEST(WorkshopRecord, AConnectionLeavesItsControllerVisitEventsBackupAndSnapshot) {
    CTempDir dir;
    const std::string path = dir.path() + "/workshop.db";
    std::vector<std::string> said;
    {
        CWorkshopRecord record(path, "q385", [&](const std::string& text) { said.push_back(text); });
        record.connected(controllerOf("S1"), "/dev/ttyUSB0");
        const int64_t visitId = record.visitId();
        EXPECT_GT(visitId, 0);
        record.event(workshop_kind::kRead, true, "read: all");
        record.snapshot("m_timeStamp\t1\r\n");
        record.backupMade("/b/S1/x.ssf", "backup bytes");
        // The same controller again (a reconnection): the same visit.
        record.connected(controllerOf("S1"), "/dev/ttyUSB0");
        EXPECT_EQ(record.visitId(), visitId);
        record.event(workshop_kind::kErrors, false, "the error codes could not be read");
    }
    EXPECT_TRUE(said.empty());
    CWorkshopDb db;
    db.openExisting(path);
    const std::vector<SWorkshopVisit> visits = db.search("S1");
    ASSERT_EQ(visits.size(), 1u);
    const SWorkshopVisit& v = visits[0];
    EXPECT_EQ(v.program, "q385");
    EXPECT_EQ(v.port, "/dev/ttyUSB0");
    EXPECT_EQ(v.firmware, "3.0");
    EXPECT_TRUE(v.ended);
    // The snapshot is not an event. The three events are the read, the backup and the failed error
    // read, in the order they were recorded.
    ASSERT_EQ(v.events.size(), 3u);
    EXPECT_EQ(v.events[0].kind, "read");
    EXPECT_EQ(v.events[1].kind, "backup");
    // The backup event's detail carries the content's sha256.
    EXPECT_NE(v.events[1].detail.find(workshopSha256("backup bytes")), std::string::npos);
    EXPECT_EQ(v.events[2].kind, "errors");
    EXPECT_FALSE(v.events[2].ok);
    EXPECT_EQ(db.visitBackup(v.id)->content, "backup bytes");
    EXPECT_EQ(db.visitSnapshot(v.id), "m_timeStamp\t1\r\n");
    const std::optional<SWorkshopController> c = db.controller("S1");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->injectors, 4);
    EXPECT_EQ(c->productionDate, "01/02/2025");
}

// Work begun and completed is recorded as before; work begun and cut stays
// in its visit as begun, naming what was being done.
TEST(WorkshopRecord, WorkBegunAndCompletedIsOneEventAndWorkCutStaysBegun) {
    CTempDir dir;
    const std::string path = dir.path() + "/workshop.db";
    // Each serial gets its own record. eventStarted followed by event of the same kind completes
    // the begun event instead of adding a second one; a run with no event after eventStarted
    // leaves the write begun when the record is destroyed.
    auto run = [&](const std::string& serial, bool begun, bool completed) {
        CWorkshopRecord record(path, "q385ctl");
        record.connected(controllerOf(serial), "/dev/ttyUSB0");
        record.event(workshop_kind::kRead, true, "read: all");
        record.backupMade("/b/" + serial + "/1.ssf", "backup bytes");
        if (begun)
            record.eventStarted(workshop_kind::kWrite, "file /w/car.ssf");
        if (completed)
            record.event(workshop_kind::kWrite, true, "file /w/car.ssf; written: m_base");
    };
    run("PLAIN", false, true);
    run("BEGUN", true, true);
    run("CUT", true, false);
    CWorkshopDb db;
    db.openExisting(path);
    auto eventsOf = [&](const std::string& serial) {
        std::vector<std::string> out;
        const std::vector<SWorkshopVisit> visits = db.search(serial);
        for (const SWorkshopEvent& e : visits.at(0).events)
            out.push_back(e.kind + (e.finished ? (e.ok ? " ok " : " failed ") : " unfinished ") + e.detail);
        return out;
    };
    // A backup event's detail is its path, the word "sha256" and the content's digest.
    const std::vector<std::string> done = {"read ok read: all", "backup ok /b/PLAIN/1.ssf sha256 " +
                                                                     workshopSha256("backup bytes"),
                                           "write ok file /w/car.ssf; written: m_base"};
    EXPECT_EQ(eventsOf("PLAIN"), done);
    std::vector<std::string> begunDone = done;
    // BEGUN's events differ from PLAIN's only in the backup path, so beginning first leaves no
    // trace once the work is completed.
    begunDone[1] = "backup ok /b/BEGUN/1.ssf sha256 " + workshopSha256("backup bytes");
    EXPECT_EQ(eventsOf("BEGUN"), begunDone);
    EXPECT_EQ(eventsOf("CUT"), (std::vector<std::string>{"read ok read: all",
                                                          "backup ok /b/CUT/1.ssf sha256 " +
                                                              workshopSha256("backup bytes"),
                                                          "write unfinished file /w/car.ssf"}));
}

// Another program holds the write lock (a transaction it keeps open) from
// after the connection on. The first record that meets it waits the busy
// time-out once; the rest of the visit waits in memory and is written when
// the visit ends, the file free again.
TEST(WorkshopRecord, ABusyFileCostsOneWaitAndTheVisitIsWrittenAtItsEnd) {
    CTempDir dir;
    const std::string path = dir.path() + "/workshop.db";
    std::vector<std::string> said;
    CWorkshopRecord record(path, "q385ctl", [&](const std::string& text) { said.push_back(text); });
    record.connected(controllerOf("S1"), "/dev/ttyUSB0");
    record.event(workshop_kind::kRead, true, "read: all");
    CWorkshopDb holder;
    holder.open(path);
    // BEGIN IMMEDIATE on a second connection takes the write lock after the connection and read
    // were already recorded, and keeps it until the COMMIT below.
    holder.database().exec("BEGIN IMMEDIATE");
    const auto start = std::chrono::steady_clock::now();
    // The backup is the first record that meets the lock, and it waits the busy time-out. The
    // begun write, its completion, the snapshot and the error read must then be held without
    // waiting again.
    record.backupMade("/b/S1/1.ssf", "backup bytes");
    record.eventStarted(workshop_kind::kWrite, "file /w/car.ssf");
    record.event(workshop_kind::kWrite, true, "file /w/car.ssf; written: m_base");
    record.snapshot("m_timeStamp\t2\r\n");
    record.event(workshop_kind::kErrors, true, "");
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The elapsed time must lie between the time-out less half a second and the time-out plus 1.5
    // seconds, room for one wait and little else.
    EXPECT_GE(waited, CWorkshopDb::kBusyTimeoutMs / 1000.0 - 0.5) << "the first record waited";
    EXPECT_LT(waited, CWorkshopDb::kBusyTimeoutMs / 1000.0 + 1.5) << "and no other";
    holder.database().exec("COMMIT");
    // With the lock released, disconnected writes the held records together with the visit's end.
    record.disconnected();
    // GoogleTest streams the message only when the expectation fails, so said.at(0) runs only when
    // something was said.
    EXPECT_TRUE(said.empty()) << said.at(0);
    EXPECT_TRUE(record.usable());

    CWorkshopDb db;
    db.openExisting(path);
    const std::vector<SWorkshopVisit> visits = db.search("S1");
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_TRUE(visits[0].ended);
    std::vector<std::string> kinds;
    // Every held event arrives finished and ok, including the write that was begun and completed
    // while the file was busy.
    for (const SWorkshopEvent& e : visits[0].events) {
        kinds.push_back(e.kind);
        EXPECT_TRUE(e.finished) << e.kind;
        EXPECT_TRUE(e.ok) << e.kind;
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"read", "backup", "write", "errors"}));
    EXPECT_EQ(db.visitBackup(visits[0].id)->content, "backup bytes");
    EXPECT_EQ(db.visitSnapshot(visits[0].id), "m_timeStamp\t2\r\n");
}

// The lock held for the whole run (two visits): one wait, the ends of the
// visits do not wait again, and the user is told once that the run was not
// recorded.
TEST(WorkshopRecord, AFileBusyToTheEndIsSaidOnceNotRecorded) {
    // The guard restores the language afterwards; Polish is selected so the exact text of the
    // message is checked in that language.
    CLangStateGuard language;
    setCurrentLanguage(kPolish);
    CTempDir dir;
    const std::string path = dir.path() + "/workshop.db";
    CWorkshopDb holder;
    holder.open(path);
    // The lock is taken before the record exists and released only after it is destroyed, so the
    // whole run meets a busy file.
    holder.database().exec("BEGIN IMMEDIATE");
    std::vector<std::string> said;
    const auto start = std::chrono::steady_clock::now();
    {
        CWorkshopRecord record(path, "q385ctl", [&](const std::string& text) { said.push_back(text); });
        record.connected(controllerOf("S1"), "/dev/ttyUSB0");
        record.event(workshop_kind::kRead, true, "read: all");
        record.eventStarted(workshop_kind::kFactoryReset, "factory settings");
        record.event(workshop_kind::kFactoryReset, true, "written: m_base");
        record.disconnected();
        // A second visit of the same controller follows the first; its end must not wait again
        // either.
        record.connected(controllerOf("S1"), "/dev/ttyUSB0");
        record.event(workshop_kind::kRead, true, "read: all");
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Two visit ends plus the events, all under one time-out plus 1.5 seconds, shows the file was
    // waited on once in the whole run.
    EXPECT_LT(took, CWorkshopDb::kBusyTimeoutMs / 1000.0 + 1.5) << "one wait in the whole run";
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "Baza warsztatu była do końca pracy zajęta przez inny program, więc zdarzenia tej pracy ze "
                       "sterownikiem nie zostały w niej zapisane: " +
                           path +
                           "\nPraca ze sterownikiem nie zależy od bazy. Zamknij inny program, który używa bazy "
                           "warsztatu, zanim zaczniesz następną pracę.");
    holder.database().exec("COMMIT");
    // Once the lock is released, the holder finds no visit at all, so nothing from the run reached
    // the file.
    EXPECT_TRUE(holder.search("").empty());
}

}  // namespace
