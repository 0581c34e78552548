// The workshop database's readers over rows another program wrote: a sound
// database of this program (a controller with its vehicle, visits, events of
// every kind, a backup and a settings snapshot) is changed by a recipe the
// way any SQLite client may change it: rows with values of any type (NULL,
// extreme integers, reals, texts of any bytes, blobs) in any column, rows
// replaced and deleted, snapshots damaged key by key, constraints switched
// off, tables, columns and indexes dropped or renamed, the schema version
// changed. Every finder, the screen's rows and the report of each visit must
// come out or fail as a workshop error.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/lpgsettings.h"
#include "data/settingsfile.h"
#include "fuzzinput.h"
#include "fuzzworkshop.h"

namespace {

struct STable {
    const char* name;
    std::vector<const char*> columns;
};

const STable kTables[] = {
    {"controllers", {"id", "serial", "device_name", "firmware", "production_date", "injectors", "first_seen", "last_seen"}},
    {"vehicles", {"controller_id", "plate", "vin", "make", "model", "engine", "year", "odometer", "owner", "phone"}},
    {"visits", {"id", "controller_id", "started", "ended", "program", "port", "firmware"}},
    {"events", {"id", "visit_id", "time", "kind", "ok", "detail"}},
    {"backups", {"id", "visit_id", "event_id", "time", "path", "sha256", "content"}},
    {"snapshots", {"visit_id", "time", "ssf"}},
};

// What another program may do to the schema.
const char* const kSchemaChanges[] = {
    "DROP TABLE events",
    "DROP TABLE vehicles",
    "DROP TABLE snapshots",
    "DROP INDEX visits_started",
    "DROP INDEX events_visit",
    "ALTER TABLE visits DROP COLUMN port",
    "ALTER TABLE events RENAME COLUMN detail TO what",
    "ALTER TABLE backups RENAME TO old_backups",
    "ALTER TABLE controllers ADD COLUMN colour TEXT DEFAULT 'red'",
    "CREATE TABLE notes(a, b)",
    "DROP TABLE snapshots; CREATE VIEW snapshots AS SELECT id AS visit_id, 1 AS time, 'x' AS ssf FROM visits",
    "PRAGMA ignore_check_constraints = ON",
    "PRAGMA foreign_keys = OFF",
};

const char* const kWords[] = {"write", "errors", "errors-cleared", "calibration", "backup", "read", "map",
                              "q385", "q385ctl", "", "ORB7654321", "ORB1", "1.10", "2.3", "%", "_",
                              "9223372036854775808", "-0", "1e999", "12abc", " 7 ", "\xff\xfe"};

std::string g_template;  // the sound database's bytes
std::string g_snapshot;  // the .ssf text kept in it
std::vector<std::pair<std::string, std::string>> g_entries;  // its keys and values

std::string ssfText(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out;
    for (const auto& [key, value] : entries)
        out += key + "\t" + value + "\r\n";
    return out;
}

// The sound database: made once, by the program's own calls.
void makeTemplate() {
    const std::string path = fuzzScratchPath("wsrows") + ".template";
    std::remove(path.c_str());
    fuzzRemoveSqliteCompanions(path);
    CLPGSettings settings;
    settings.m_devInfo.m_serial = "ORB7654321";
    settings.m_devInfo.m_version = 0x0203;
    settings.m_devInfo.m_injCount = 4;
    g_entries = settingsFileEntries(settings);
    g_snapshot = ssfText(g_entries);
    {
        CWorkshopDb db;
        db.open(path);
        SWorkshopController c;
        c.serial = "ORB7654321";
        c.deviceName = "Q385";
        c.firmware = "2.3";
        c.productionDate = "21/06/2008";
        c.injectors = 4;
        db.upsertController(c, 1765000000);
        SWorkshopVehicle v;
        v.serial = c.serial;
        v.plate = "WX 12345";
        v.make = "Škoda";
        v.engine = 1600;
        v.odometer = 123456;
        v.owner = "Jan";
        db.setVehicle(v);
        for (int i = 0; i < 2; ++i) {
            const int64_t visit = db.beginVisit(c.serial, 1765000000 + i * 3600, i ? "q385" : "q385ctl", "/dev/ttyUSB0", "2.3");
            db.addEvent(visit, 1765000010 + i * 3600, workshop_kind::kRead, true, "");
            db.addEvent(visit, 1765000020 + i * 3600, workshop_kind::kErrors, true, "Wtryskiwacz 1 lub\r\nCzujnik\n");
            db.addEvent(visit, 1765000030 + i * 3600, workshop_kind::kCalibration, true, "1.07 ms, 102 kPa");
            db.addBackup(visit, 1765000040 + i * 3600, "/tmp/b.ssf", g_snapshot, "b");
            db.addEvent(visit, 1765000050 + i * 3600, workshop_kind::kWrite, i == 0, "written");
            db.setSnapshot(visit, 1765000060 + i * 3600, g_snapshot);
            if (i == 0)
                db.endVisit(visit, 1765000100);
        }
    }
    std::ifstream in(path, std::ios::binary);
    g_template.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    fuzzRemoveSqliteCompanions(path);
    if (g_template.empty())
        std::abort();
}

void bindValue(SQLite::Statement& s, int index, CFuzzCursor& in) {
    switch (in.byte() % 11) {
    case 0: s.bind(index); break;
    case 1: s.bind(index, static_cast<int64_t>(in.byte() % 6)); break;  // an id that may exist
    case 2: s.bind(index, static_cast<int64_t>(static_cast<int8_t>(in.byte()))); break;
    case 3: {
        const int64_t extreme[] = {INT64_MIN, INT64_MAX, -1, 0, int64_t{INT32_MAX} + 1, int64_t{1} << 53, 253402300800};
        s.bind(index, extreme[in.byte() % std::size(extreme)]);
        break;
    }
    case 4: {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = bits << 8 | in.byte();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        s.bind(index, d);
        break;
    }
    case 5: s.bind(index, std::string(in.take(in.byte() % 64))); break;
    case 6: {
        const std::string_view b = in.take(in.byte() % 64);
        s.bind(index, b.data(), static_cast<int>(b.size()));
        break;
    }
    case 7: s.bind(index, std::string(kWords[in.byte() % std::size(kWords)])); break;
    case 8: s.bind(index, std::string(in.word() % 5000, static_cast<char>(in.byte()))); break;
    case 9: s.bind(index, g_snapshot); break;
    default: {
        // A settings snapshot damaged key by key: values replaced, keys left out.
        std::vector<std::pair<std::string, std::string>> entries = g_entries;
        for (int n = in.byte() % 8; n > 0 && !entries.empty(); --n) {
            const size_t at = in.word() % entries.size();
            if (in.byte() & 1)
                entries[at].second = std::string(in.take(in.byte() % 24));
            else
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        }
        s.bind(index, ssfText(entries));
    }
    }
}

// One change of the recipe; a change SQLite refuses is skipped.
void change(SQLite::Database& db, CFuzzCursor& in) {
    const STable& t = kTables[in.byte() % std::size(kTables)];
    // Mostly rows; the schema now and then.
    const uint8_t what = in.byte() % 16;
    switch (what < 10 ? 0 : what < 12 ? 2 : what < 14 ? 3 : what - 10) {
    case 0: {
        std::string columns, marks;
        for (size_t i = 0; i < t.columns.size(); ++i) {
            columns += (i ? "," : "") + std::string(t.columns[i]);
            marks += i ? ",?" : "?";
        }
        SQLite::Statement s(db, std::string("INSERT OR REPLACE INTO ") + t.name + "(" + columns + ") VALUES(" + marks + ")");
        for (size_t i = 0; i < t.columns.size(); ++i)
            bindValue(s, static_cast<int>(i + 1), in);
        s.exec();
        break;
    }
    case 2: {
        const char* column = t.columns[in.byte() % t.columns.size()];
        SQLite::Statement s(db, std::string("UPDATE ") + t.name + " SET " + column + " = ? WHERE rowid = ?");
        bindValue(s, 1, in);
        s.bind(2, static_cast<int64_t>(in.byte() % 6));
        s.exec();
        break;
    }
    case 3: {
        SQLite::Statement s(db, std::string("DELETE FROM ") + t.name + " WHERE rowid = ?");
        s.bind(1, static_cast<int64_t>(in.byte() % 6));
        s.exec();
        break;
    }
    case 4:
        db.exec(kSchemaChanges[in.byte() % std::size(kSchemaChanges)]);
        break;
    default:
        db.exec("PRAGMA user_version = " + std::to_string(static_cast<int8_t>(in.byte())));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (g_template.empty())
        makeTemplate();
    CFuzzCursor in(data, size);
    // The PDF of a report takes far longer than the rest: one input in sixteen.
    const bool pdf = (in.byte() & 15) == 1;
    const std::string& path = fuzzScratchPath("wsrows");
    fuzzRemoveSqliteCompanions(path);
    fuzzWriteScratch("wsrows", g_template);
    {
        SQLite::Database db(path, SQLite::OPEN_READWRITE);
        db.exec("PRAGMA foreign_keys = OFF");
        for (int n = 0; n < 24 && !in.empty(); ++n) {
            try {
                change(db, in);
            } catch (const SQLite::Exception&) {
            }
        }
    }
    fuzzReadWorkshopDb(path, true);
    fuzzReadWorkshopScreen(path, pdf);
    fuzzRemoveSqliteCompanions(path);
    return 0;
}
