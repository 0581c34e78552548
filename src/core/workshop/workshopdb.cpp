/*
 * Keeps a workshop's record of controllers, their vehicles, visits, events, stored backups,
 * snapshots and recorded drives in one SQLite file, along with the helpers its callers and queries
 * share: time text and parsing, SHA-256 hex, VIN and plate keys, and case folding. Opening first
 * inspects the path without SQLite, so only an empty, new or already-ours file is opened for
 * writing. The connection is then set up, marked, checked, put in WAL and migrated step by step to
 * kSchemaVersion; a damaged file is moved aside with its journals and replaced. Methods that use
 * the file take m_lock and run their SQL through guarded(), which turns failures into a
 * CWorkshopError with a kind. Writes run in BEGIN IMMEDIATE transactions that roll back unless
 * committed. Helpers such as controllerId, insertEvent and eventsOf take no lock and expect their
 * caller to hold it; m_version and m_noSchema, set when a file is opened, let reads adapt to files
 * of older schemas.
 */
#include "workshop/workshopdb.h"

#include <openssl/evp.h>
#include <sqlite3.h>

#include <clocale>
#include <cwctype>
#include <locale.h>

#include <cstdio>
#include <ctime>
#include <unistd.h>

#include "platform/directories.h"
#include "platform/regularfile.h"

std::string defaultWorkshopDbPath() {
    // The folder is made for its owner only before the database goes in.
    return dataDirectory() + "/workshop.db";
}

// Seconds since the Unix epoch from the system clock, the unit every time column of the schema
// holds.
int64_t workshopNow() {
    return static_cast<int64_t>(std::time(nullptr));
}

// Formats UTC seconds as local ISO 8601 text with a numeric offset taken from tm_gmtoff. Example:
// a zone 5400 seconds west gives offset -5400, sign '-', 5400 / 3600 = 1 hour and (5400 % 3600) /
// 60 = 30 minutes, so the text ends in "-01:30".
std::string workshopTimeText(int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    long offset = local.tm_gmtoff;
    char sign = offset < 0 ? '-' : '+';
    if (offset < 0)
        offset = -offset;
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", sign, offset / 3600, (offset % 3600) / 60);
    return std::string(text) + zone;
}

// Hashes the bytes with OpenSSL's one-shot EVP_Digest and writes each digest byte as two
// lower-case hex digits, high nibble first. A byte 0xA7 gives "a7", and the 32-byte digest gives
// 64 characters. addBackup stores this text in backups.sha256.
std::string workshopSha256(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

// Accepts exactly 17 characters drawn from the digits and the upper-case letters A to Z without I,
// O and Q. Lower case, spaces and hyphens are refused, so a caller wanting a lenient comparison
// goes through workshopPlateKey instead.
bool isValidVin(const std::string& vin) {
    if (vin.size() != 17)
        return false;
    for (char c : vin) {
        bool digit = c >= '0' && c <= '9';
        bool letter = c >= 'A' && c <= 'Z' && c != 'I' && c != 'O' && c != 'Q';
        if (!digit && !letter)
            return false;
    }
    return true;
}

// Builds the comparison key for plates and VINs: spaces and hyphens are dropped, ASCII a to z is
// raised to upper case, and other bytes are kept. Example: "ab-12 c" becomes "AB12C". A text of
// only spaces and hyphens gives an empty key, which bindMatch, search and vinHolders treat as
// having no key.
std::string workshopPlateKey(const std::string& text) {
    std::string key;
    key.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '-')
            continue;
        key += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return key;
}

namespace {

// Digits at text[at, at+n) as a number; nothing when any is not a digit.
std::optional<int> digitsAt(const std::string& text, size_t at, size_t n) {
    // A field running past the end counts as not digits, so a text shorter than the expected
    // layout fails instead of being read out of range.
    if (at + n > text.size())
        return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        // Example: "09" gives 0 * 10 + 0 = 0, then 0 * 10 + 9 = 9.
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

// Accepts "YYYY-MM-DD". The date may be followed by 'T', 't' or a space and then "HH:MM", with an
// optional ":SS". After that may come 'Z', 'z', "+HH:MM" or "-HH:MM". Returns UTC seconds, or
// nullopt for any other shape, a year before 1970, or a field out of range. A text with an offset
// is exact; without one it is taken as local time through mktime. endOfDay matters only for a bare
// date.
std::optional<int64_t> parseWorkshopTime(const std::string& text, bool endOfDay) {
    // The positions are fixed, so a date written without leading zeros, such as a one-digit month,
    // fails.
    const auto year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    if (!year || !month || !day || text[4] != '-' || text[7] != '-' || *year < 1970 || *month < 1 || *month > 12 ||
        *day < 1 || *day > 31)
        return std::nullopt;
    std::tm fields{};
    fields.tm_year = *year - 1900;
    fields.tm_mon = *month - 1;
    fields.tm_mday = *day;
    // No 30 February: the day must exist in its month.
    {
        // timegm normalises an impossible day into the next month: day 31 of a 30-day month comes
        // back as day 1 of the following one. The mismatch of tm_mday or tm_mon then rejects it.
        // The check works on a copy because timegm rewrites its argument.
        std::tm check = fields;
        const std::time_t t = timegm(&check);
        std::tm back{};
        gmtime_r(&t, &back);
        if (back.tm_mday != *day || back.tm_mon != *month - 1)
            return std::nullopt;
    }
    size_t at = 10;
    // A text of exactly ten characters is a bare date; anything longer must carry a time after the
    // separator.
    const bool dateOnly = text.size() == at;
    if (!dateOnly) {
        if (text[at] != 'T' && text[at] != 't' && text[at] != ' ')
            return std::nullopt;
        const auto hour = digitsAt(text, at + 1, 2), minute = digitsAt(text, at + 4, 2);
        if (!hour || !minute || text[at + 3] != ':' || *hour > 23 || *minute > 59)
            return std::nullopt;
        fields.tm_hour = *hour;
        fields.tm_min = *minute;
        // at now stands just after "HH:MM". For "…T14:05:30", at moves from 10 to 16, finds ':'
        // there, reads 30 as the seconds and ends at 19.
        at += 6;
        if (at < text.size() && text[at] == ':') {
            const auto second = digitsAt(text, at + 1, 2);
            if (!second || *second > 59)
                return std::nullopt;
            fields.tm_sec = *second;
            at += 3;
        }
    }
    std::optional<int64_t> offset;  // seconds east of UTC, when the text gives it
    if (!dateOnly && at < text.size()) {
        // 'Z' must be the last character. A 'Z' followed by anything falls to the final else and
        // is rejected.
        if ((text[at] == 'Z' || text[at] == 'z') && at + 1 == text.size()) {
            offset = 0;
        } else if (text[at] == '+' || text[at] == '-') {
            const auto hours = digitsAt(text, at + 1, 2), minutes = digitsAt(text, at + 4, 2);
            // The offset must end the text and use the colon form, so "+0200" fails. Example:
            // "+02:00" gives 2 * 3600 = 7200, and the result below is the wall-clock value read as
            // UTC minus 7200.
            if (!hours || !minutes || text[at + 3] != ':' || at + 6 != text.size() || *hours > 23 || *minutes > 59)
                return std::nullopt;
            offset = (text[at] == '-' ? -1 : 1) * (int64_t{*hours} * 3600 + *minutes * 60);
        } else {
            return std::nullopt;
        }
    }
    if (offset) {
        std::tm utc = fields;
        // timegm reads the fields as UTC; subtracting the offset east of UTC gives the instant
        // meant.
        return static_cast<int64_t>(timegm(&utc)) - *offset;
    }
    // Local time; the end of a day is the second before the next one begins.
    std::tm local = fields;
    // Midnight of the following day minus one second is the last second of the given day. A span
    // "until" a date therefore covers the whole date, also on local days of 23 or 25 hours.
    if (dateOnly && endOfDay)
        ++local.tm_mday;
    // -1 lets mktime decide whether daylight saving applies at that local time.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    // mktime returns -1 for a time it cannot represent, and that case becomes nullopt.
    if (t == static_cast<std::time_t>(-1))
        return std::nullopt;
    return static_cast<int64_t>(t) - (dateOnly && endOfDay ? 1 : 0);
}

// ---- the database ----------------------------------------------------------------------------

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "log/log.h"
#include "platform/regularfile.h"
#include "workshop/drivechunk.h"

namespace {

namespace fs = std::filesystem;

// The schema, one step per version: step n brings a file of version n-1 to n.
const char* const kMigrations[] = {
    // 1: the first schema.
    R"SQL(
CREATE TABLE controllers(
    id INTEGER PRIMARY KEY,
    serial TEXT NOT NULL UNIQUE,
    device_name TEXT NOT NULL DEFAULT '',
    firmware TEXT NOT NULL DEFAULT '',
    production_date TEXT NOT NULL DEFAULT '',
    injectors INTEGER NOT NULL DEFAULT 0,
    first_seen INTEGER NOT NULL,
    last_seen INTEGER NOT NULL);
CREATE TABLE vehicles(
    controller_id INTEGER PRIMARY KEY REFERENCES controllers(id) ON DELETE CASCADE,
    plate TEXT, vin TEXT, make TEXT, model TEXT,
    engine INTEGER, year INTEGER, odometer INTEGER,
    owner TEXT, phone TEXT);
CREATE INDEX vehicles_plate ON vehicles(plate COLLATE NOCASE);
CREATE INDEX vehicles_vin ON vehicles(vin COLLATE NOCASE);
CREATE TABLE visits(
    id INTEGER PRIMARY KEY,
    controller_id INTEGER NOT NULL REFERENCES controllers(id) ON DELETE CASCADE,
    started INTEGER NOT NULL,
    ended INTEGER,
    program TEXT NOT NULL CHECK (program IN ('q385', 'q385ctl')),
    port TEXT NOT NULL DEFAULT '',
    firmware TEXT NOT NULL DEFAULT '');
CREATE INDEX visits_controller ON visits(controller_id, started);
CREATE INDEX visits_started ON visits(started);
CREATE TABLE events(
    id INTEGER PRIMARY KEY,
    visit_id INTEGER NOT NULL REFERENCES visits(id) ON DELETE CASCADE,
    time INTEGER NOT NULL,
    kind TEXT NOT NULL,
    ok INTEGER NOT NULL,
    detail TEXT NOT NULL DEFAULT '');
CREATE INDEX events_visit ON events(visit_id, id);
CREATE TABLE backups(
    id INTEGER PRIMARY KEY,
    visit_id INTEGER NOT NULL REFERENCES visits(id) ON DELETE CASCADE,
    event_id INTEGER REFERENCES events(id) ON DELETE SET NULL,
    time INTEGER NOT NULL,
    path TEXT NOT NULL,
    sha256 TEXT NOT NULL,
    content BLOB NOT NULL);
CREATE INDEX backups_visit ON backups(visit_id, id);
CREATE TABLE snapshots(
    visit_id INTEGER PRIMARY KEY REFERENCES visits(id) ON DELETE CASCADE,
    time INTEGER NOT NULL,
    ssf TEXT NOT NULL);
)SQL",
    // 2: work on the controller kept as begun before its first byte is sent
    // (0) and replaced by its completed event after (1): a run cut where no
    // handler runs leaves it begun. Every event of an older file is complete.
    R"SQL(
ALTER TABLE events ADD COLUMN finished INTEGER NOT NULL DEFAULT 1;
)SQL",
    // 3: the drive kept with a visit, in compressed chunks of timed samples
    // (ms since the visit began), each covering [from_ms, to_ms).
    R"SQL(
CREATE TABLE IF NOT EXISTS drive_chunks(
    id INTEGER PRIMARY KEY,
    visit_id INTEGER NOT NULL REFERENCES visits(id) ON DELETE CASCADE,
    from_ms INTEGER NOT NULL,
    to_ms INTEGER NOT NULL CHECK (to_ms >= from_ms),
    samples INTEGER NOT NULL,
    data BLOB NOT NULL);
CREATE INDEX IF NOT EXISTS drive_chunks_visit ON drive_chunks(visit_id, from_ms);
)SQL",
};
// Ties the number of steps to kSchemaVersion, so adding a step without raising the version, or the
// reverse, does not compile. migrate runs kMigrations[version] for versions 0 to kSchemaVersion -
// 1.
static_assert(std::size(kMigrations) == CWorkshopDb::kSchemaVersion);

// Maps an SQLite result code, together with the errno SQLite last saw, to a CWorkshopError kind.
// The low byte of an extended code is its primary code, so every SQLITE_IOERR_* variant reaches
// the SQLITE_IOERR case. There the errno separates a full disk (ENOSPC, EFBIG, EDQUOT) from a
// refused write. A CANTOPEN with EACCES or EROFS is reported as ReadOnly rather than CannotOpen.
CWorkshopError::EKind kindOf(int code, int systemErrno) {
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return CWorkshopError::EKind::Damaged;
    case SQLITE_FULL:
        return CWorkshopError::EKind::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return CWorkshopError::EKind::ReadOnly;
    case SQLITE_CANTOPEN:
        return systemErrno == EACCES || systemErrno == EROFS ? CWorkshopError::EKind::ReadOnly
                                                             : CWorkshopError::EKind::CannotOpen;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return CWorkshopError::EKind::Busy;
    case SQLITE_IOERR:
        // The shared-memory file is grown by writing it: no room for it is a full disk.
        if (code == SQLITE_IOERR_SHMSIZE)
            return CWorkshopError::EKind::Full;
        if (systemErrno == ENOSPC || systemErrno == EFBIG || systemErrno == EDQUOT)
            return CWorkshopError::EKind::Full;
        if (systemErrno == EACCES || systemErrno == EROFS || systemErrno == EPERM)
            return CWorkshopError::EKind::ReadOnly;
        return CWorkshopError::EKind::Other;
    default:
        return CWorkshopError::EKind::Other;
    }
}

// Runs `work` and turns every failure of SQLite (or the file system) into a CWorkshopError.
template <class TWork>
auto guarded(const std::string& path, SQLite::Database* db, TWork&& work) -> decltype(work()) {
    // Passes the work's value through. A CWorkshopError is rethrown unchanged, so kinds chosen
    // inside the work keep their meaning. db may be null; the system errno then counts as 0.
    try {
        return work();
    } catch (const CWorkshopError&) {
        throw;
    } catch (const SQLite::Exception& e) {
        int system = db ? sqlite3_system_errno(db->getHandle()) : 0;
        std::string what = path + ": " + e.what() + " (SQLite " + std::to_string(e.getExtendedErrorCode());
        // For a constraint failure the errno text is left out, since the data, not the system,
        // caused that failure.
        if (system != 0 && (e.getErrorCode() & 0xff) != SQLITE_CONSTRAINT)
            what += std::string(", ") + std::strerror(system);
        what += ")";
        throw CWorkshopError(kindOf(e.getExtendedErrorCode(), system), what);
    } catch (const std::exception& e) {
        // Any other exception, such as one from the file system library, becomes Other with the
        // path in front.
        throw CWorkshopError(CWorkshopError::EKind::Other, path + ": " + e.what());
    }
}

// BEGIN IMMEDIATE ... COMMIT: the write lock is taken at the start, so two
// programs wait for each other (busy time-out) instead of failing on upgrade.
class CWriteTransaction {
public:
    // The write lock is taken at construction; a locked database makes this constructor wait up to
    // the busy timeout before failing as Busy.
    explicit CWriteTransaction(SQLite::Database& db) : m_db(db) { m_db.exec("BEGIN IMMEDIATE"); }
    // Destruction without commit() rolls back, so an exception or early return inside a write
    // leaves the file as it was. A failing ROLLBACK is swallowed, because a destructor that throws
    // during unwinding ends the program.
    ~CWriteTransaction() {
        if (!m_done) {
            try {
                m_db.exec("ROLLBACK");
            } catch (...) {
            }
        }
    }
    // m_done is set only after COMMIT succeeds. If COMMIT throws, m_done stays false and the
    // destructor still tries ROLLBACK.
    void commit() {
        m_db.exec("COMMIT");
        m_done = true;
    }

private:
    SQLite::Database& m_db;
    bool m_done = false;
};

// Wraps the query in % for a substring match and puts a backslash before each %, _ and \, matching
// the ESCAPE '\' of every LIKE here. Example: "a_1" gives "%a\_1%", so the underscore matches only
// itself. An empty query gives "%%", which matches any non-NULL text.
std::string likePattern(const std::string& query) {
    std::string pattern = "%";
    for (char c : query) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

// A NULL column gives nullopt, which keeps an absent value apart from an empty string or zero.
std::optional<std::string> optText(const SQLite::Column& c) {
    if (c.isNull())
        return std::nullopt;
    return c.getString();
}
std::optional<int64_t> optInt(const SQLite::Column& c) {
    if (c.isNull())
        return std::nullopt;
    return c.getInt64();
}
// nullopt binds SQL NULL; in setVehicle's coalesce(?, column), a NULL keeps the stored value.
void bindOpt(SQLite::Statement& s, int index, const std::optional<std::string>& v) {
    if (v)
        s.bind(index, *v);
    else
        s.bind(index);
}
template <class T>
void bindOptInt(SQLite::Statement& s, int index, const std::optional<T>& v) {
    if (v)
        s.bind(index, static_cast<int64_t>(*v));
    else
        s.bind(index);
}

// Local time as "YYYYMMDD-HHMMSS": digits and one hyphen only, so it can be part of a file name.
// open uses it to name a damaged file it moves aside.
std::string dateStamp() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The controllers matching a query (the condition on c and v).
// ?1 is the query, ?2 its LIKE pattern. LIKE ignores the case of ASCII letters
// only; names are compared through fold(), so "łukasz" finds "Łukasz".
// Plates and VINs are also compared as keys (workshopPlateKey: no spaces, no
// hyphens; LIKE ignores the case): ?3 is the LIKE pattern of the query's key,
// NULL when the query has none.
#define Q385_KEY(column) "replace(replace(" column ", ' ', ''), '-', '')"
// With ?1 = '' the whole condition is true, so an empty query matches every row. When ?3 is NULL,
// each LIKE against it yields NULL, so the key comparisons match nothing and the other tests
// decide. The phone column is not searched.
const char* const kMatch =
    "(?1 = '' OR c.serial LIKE ?2 ESCAPE '\\' OR v.plate LIKE ?2 ESCAPE '\\'"
    " OR v.vin LIKE ?2 ESCAPE '\\' OR " Q385_KEY("v.plate") " LIKE ?3 ESCAPE '\\'"
    " OR " Q385_KEY("v.vin") " LIKE ?3 ESCAPE '\\' OR q385_fold(v.owner) LIKE q385_fold(?2) ESCAPE '\\')";

// Binds ?1, ?2 and ?3 of kMatch.
void bindMatch(SQLite::Statement& s, const std::string& query) {
    // Example: the query "ab 12" binds ?2 as "%ab 12%" and ?3 as "%ab12%". A plate stored as
    // "AB-12" is then found through its key, since LIKE ignores ASCII case.
    s.bind(1, query);
    s.bind(2, likePattern(query));
    const std::string key = workshopPlateKey(query);
    if (key.empty())
        s.bind(3);
    else
        s.bind(3, likePattern(key));
}

// Lower case of every letter of a UTF-8 text (C.UTF-8's rules); bytes that are
// not UTF-8 stay as they are.
std::string foldCase(const std::string& text) {
    // One C.UTF-8 locale is made on first use and kept for the life of the process. If it cannot
    // be made, the null handle sends every byte through the single-byte branch below.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Takes the sequence length from the lead byte: 0xxxxxxx gives 1, 110xxxxx gives 2,
        // 1110xxxx gives 3 and 11110xxx gives 4. A continuation byte or another lead gives 0.
        const size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // A sequence counts only when it fits in the text and every following byte has the
        // 10xxxxxx form. Otherwise the lead byte alone goes through std::tolower and the loop
        // moves on by one byte.
        bool whole = n != 0 && i + n <= text.size();
        for (size_t k = 1; whole && k < n; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole || n == 1 || !utf8) {
            out.push_back(static_cast<char>(std::tolower(b)));
            ++i;
            continue;
        }
        // The mask 0x7F >> n keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. Example: "Ł" is C5 81, so cp = (0x05 << 6) | 0x01 = 0x141. towlower_l
        // gives 0x142, again two bytes long, written as 0xC0 | 0x05 = C5 and 0x80 | 0x02 = 82,
        // which is "ł".
        uint32_t cp = b & (0x7F >> n);
        for (size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        const auto lower = static_cast<uint32_t>(towlower_l(static_cast<wint_t>(cp), utf8));
        // Written back in as many bytes as the letter it replaces, else left as it was.
        const size_t m = lower < 0x80 ? 1 : lower < 0x800 ? 2 : lower < 0x10000 ? 3 : 4;
        // A lower case of another encoded length would shift the bytes that follow, so the
        // original sequence is copied unchanged and the text keeps its length.
        if (m != n) {
            out.append(text, i, n);
        } else {
            static const unsigned char lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
            out.push_back(static_cast<char>(lead[n] | (lower >> (6 * (n - 1)))));
            // Writes the continuation bytes from the highest six bits down, k running from n - 2
            // to 0.
            for (size_t k = n - 1; k-- > 0;)
                out.push_back(static_cast<char>(0x80 | ((lower >> (6 * k)) & 0x3F)));
        }
        i += n;
    }
    return out;
}

// Implements the SQL function q385_fold. A NULL argument gives NULL, so LIKE on a NULL owner
// matches nothing. Otherwise the value's text, taken with its byte count, goes through foldCase.
// SQLITE_TRANSIENT makes SQLite copy the result before the local string is destroyed.
void foldFunction(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const std::string folded = foldCase(text ? std::string(text, size_t(sqlite3_value_bytes(argv[0]))) : std::string());
    sqlite3_result_text(context, folded.data(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
}

// The nine vehicle columns, in the order vehicleAt reads them. visitSelect lists the same columns
// by hand in the same order for visitAt, so a change here must be made there too.
const char* const kVehicleColumns =
    "v.plate, v.vin, v.make, v.model, v.engine, v.year, v.odometer, v.owner, v.phone";

// Reads the vehicle columns starting at `first`; nothing when the row has no vehicle.
std::optional<SWorkshopVehicle> vehicleAt(SQLite::Statement& s, int first, int presentColumn,
                                          const std::string& serial) {
    // presentColumn holds v.controller_id from a LEFT JOIN, which is NULL exactly when the
    // controller has no vehicles row. A vehicles row whose fields are all NULL still comes back as
    // a vehicle.
    if (s.getColumn(presentColumn).isNull())
        return std::nullopt;
    SWorkshopVehicle v;
    v.serial = serial;
    v.plate = optText(s.getColumn(first));
    v.vin = optText(s.getColumn(first + 1));
    v.make = optText(s.getColumn(first + 2));
    v.model = optText(s.getColumn(first + 3));
    // engine and year are stored as INTEGER but held as int, so they are narrowed here.
    if (auto e = optInt(s.getColumn(first + 4)))
        v.engine = static_cast<int>(*e);
    if (auto y = optInt(s.getColumn(first + 5)))
        v.year = static_cast<int>(*y);
    v.odometer = optInt(s.getColumn(first + 6));
    v.owner = optText(s.getColumn(first + 7));
    v.phone = optText(s.getColumn(first + 8));
    return v;
}

// ---- what a path holds, looked at before SQLite opens it ---------------------------

// A regular file at the path, and whose it is.
enum class EFound {
    Missing,       // nothing there
    Empty,         // an empty file: ours to start
    Ours,          // our mark
    OursUnmarked,  // the SQLite header and our tables, no mark (made before the mark)
};

// The tables every schema of ours has.
const char* const kOurTables[] = {"controllers", "vehicles", "visits", "events", "backups", "snapshots"};

// Maps the errno of a failed stat or open to a kind: a refused permission or a read-only file
// system is ReadOnly, no space is Full, and any other errno is CannotOpen.
CWorkshopError::EKind kindOfErrno(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return CWorkshopError::EKind::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return CWorkshopError::EKind::Full;
    default:
        return CWorkshopError::EKind::CannotOpen;
    }
}

[[noreturn]] void throwNotAFile(const std::string& path, mode_t mode) {
    // The third argument keeps only the S_IFMT file-type bits of the mode; examine passes 0 when
    // the type changed under it and is not known.
    throw CWorkshopError(CWorkshopError::EKind::NotAFile, path, static_cast<int>(mode & S_IFMT));
}

[[noreturn]] void throwNotOurs(const std::string& path, CWorkshopError::ENotOurs why, const std::string& how) {
    throw CWorkshopError(CWorkshopError::EKind::NotOurs, path + ": " + how, why);
}

// The path as an SQLite URI ("file:..." with '%', '?', '#' and bytes outside
// printable ASCII escaped).
std::string uriOf(const std::string& path) {
    std::string uri = path.size() > 0 && path[0] == '/' ? "file://" : "file:";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c <= 0x20 || c >= 0x7f) {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

// A file that starts as SQLite but carries no mark: SQLite itself reads its
// mark and its tables, opened only to read. Without a -wal beside it the file
// alone is the database: it is read as immutable (no lock, no -shm made).
EFound probeUnmarked(const std::string& path, int busyTimeoutMs) {
    std::error_code ec;
    // An error while checking counts as no -wal, so the file is then opened as immutable.
    const bool walBeside = fs::exists(path + "-wal", ec);
    try {
        SQLite::Database db(uriOf(path) + (walBeside ? "" : "?immutable=1"), SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        db.setBusyTimeout(busyTimeoutMs);
        const int id = db.execAndGet("PRAGMA application_id").getInt();
        if (id == CWorkshopDb::kApplicationId)
            return EFound::Ours;
        if (id != 0)
            throwNotOurs(path, CWorkshopError::kOtherSqlite, "application id " + std::to_string(id));
        std::string names;
        for (const char* table : kOurTables)
            names += std::string(names.empty() ? "'" : ", '") + table + "'";
        // names becomes the quoted, comma-separated list of kOurTables. The IN list and the
        // expected count therefore come from the same array.
        SQLite::Statement tables(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN (" + names + ")");
        tables.executeStep();
        if (tables.getColumn(0).getInt() != static_cast<int>(std::size(kOurTables)))
            throwNotOurs(path, CWorkshopError::kOtherSqlite, "tables of another program");
        return EFound::OursUnmarked;
    } catch (const SQLite::Exception& e) {
        const int code = e.getErrorCode() & 0xff;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
            throw CWorkshopError(CWorkshopError::EKind::Busy, path + ": " + e.what());
        if (code == SQLITE_CANTOPEN)
            throw CWorkshopError(CWorkshopError::EKind::CannotOpen, path + ": " + e.what());
        throwNotOurs(path, CWorkshopError::kUnreadableSqlite, e.what());
    }
}

// What the path holds. Throws for what is no file of ours (NotAFile,
// NotOurs), touching nothing: stat() first (a device or FIFO is not even
// opened), then the file is opened without blocking to read its first bytes.
EFound examine(const std::string& path, int busyTimeoutMs) {
    // Sorts the path into EFound without changing anything on disk, or throws NotAFile or NotOurs.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return EFound::Missing;
        const int error = errno;
        // EACCES is CannotOpen here, where kindOfErrno would give ReadOnly: a path that cannot be
        // looked up is not known to exist at all.
        throw CWorkshopError(error == EACCES ? CWorkshopError::EKind::CannotOpen : kindOfErrno(error),
                             path + ": " + std::strerror(error));
    }
    if (!S_ISREG(st.st_mode))
        throwNotAFile(path, st.st_mode);
    SFileResult opened;
    const int fd = openRegularFile(path, std::numeric_limits<size_t>::max(), opened);
    if (fd < 0) {
        if (opened.check == EFileCheck::NotRegular)  // replaced meanwhile
            throwNotAFile(path, 0);
        throw CWorkshopError(CWorkshopError::EKind::CannotOpen, path + ": " + std::strerror(opened.error));
    }
    // The first 100 bytes are the SQLite database header. pread is retried on EINTR and called
    // again until 100 bytes or end of file, so a short read is not taken for a short file.
    unsigned char head[100];
    size_t have = 0;
    while (have < sizeof head) {
        const ssize_t n = ::pread(fd, head + have, sizeof head - have, static_cast<off_t>(have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        have += static_cast<size_t>(n);
    }
    ::close(fd);
    if (have == 0) {
        // An empty file, unless a write-ahead log beside it holds its pages.
        std::error_code ec;
        const auto walSize = fs::file_size(path + "-wal", ec);
        // Any error, including no -wal at all, leaves the file counted as empty.
        if (ec || walSize == 0)
            return EFound::Empty;
        return probeUnmarked(path, busyTimeoutMs);
    }
    // "SQLite format 3" followed by a NUL, the 16 bytes every SQLite 3 database begins with. A
    // file of 1 to 15 bytes, or one with any other start, is not SQLite.
    static const char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    if (have < sizeof kMagic || std::memcmp(head, kMagic, sizeof kMagic) != 0)
        throwNotOurs(path, CWorkshopError::kNotSqlite, "no SQLite header");
    // The id is read only from a whole header. A file with the magic but fewer than 100 bytes goes
    // to probeUnmarked, where SQLite decides.
    if (have == sizeof head) {
        // The application id, big-endian at offset 68 of the header.
        const uint32_t id = (uint32_t(head[68]) << 24) | (uint32_t(head[69]) << 16) | (uint32_t(head[70]) << 8) |
                            uint32_t(head[71]);
        if (id == static_cast<uint32_t>(CWorkshopDb::kApplicationId))
            return EFound::Ours;
        if (id != 0)
            throwNotOurs(path, CWorkshopError::kOtherSqlite, "application id " + std::to_string(int32_t(id)));
    }
    // No mark in the file itself: it may be in the write-ahead log, or the
    // file was made before the mark.
    return probeUnmarked(path, busyTimeoutMs);
}

// A new empty file, readable and writable by its owner only (SQLite gives its
// -wal and -shm the file's mode).
void createPrivate(const std::string& path) {
    // No O_EXCL: a file made meanwhile by someone else is opened and left as it is, and mode 0600
    // applies only when this call creates the file. O_NONBLOCK makes opening a FIFO for writing
    // fail with ENXIO, instead of waiting, when it has no reader. O_NOCTTY keeps a terminal from
    // becoming the controlling terminal.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int error = errno;
        if (error == ENXIO)  // a FIFO made meanwhile
            throwNotAFile(path, S_IFIFO);
        throw CWorkshopError(kindOfErrno(error), path + ": " + std::strerror(error));
    }
    ::close(fd);
}

}  // namespace

CWorkshopDb::CWorkshopDb() = default;
CWorkshopDb::~CWorkshopDb() = default;

bool CWorkshopDb::isOpen() const {
    // m_lock guards m_db and the state that goes with it (m_path, m_version, m_noSchema,
    // m_busyTimeoutMs).
    std::lock_guard lock(m_lock);
    return m_db != nullptr;
}

// The value is kept for later connections (connect and probeUnmarked read m_busyTimeoutMs) and
// applied at once to an open one.
void CWorkshopDb::setBusyTimeoutMs(int ms) {
    std::lock_guard lock(m_lock);
    m_busyTimeoutMs = ms;
    if (m_db)
        guarded(m_path, m_db.get(), [&] { m_db->setBusyTimeout(ms); });
}

void CWorkshopDb::close() {
    std::lock_guard lock(m_lock);
    // Destroying the Database ends the connection; later calls that reach database() throw
    // CannotOpen.
    m_db.reset();
}

// Takes no lock, since callers already hold m_lock. Its throw happens inside guarded, which passes
// the CWorkshopError through unchanged.
SQLite::Database& CWorkshopDb::database() {
    if (!m_db)
        throw CWorkshopError(CWorkshopError::EKind::CannotOpen, "workshop database not open");
    return *m_db;
}

// Opens m_path as a plain path, not a URI, for reading or for reading and writing, without
// creating it; open and openExisting have made or checked the file before this. It registers
// q385_fold as deterministic for kMatch and search. It also turns foreign keys on, which SQLite
// does per connection and which the schema's ON DELETE CASCADE and SET NULL need.
void CWorkshopDb::connect(bool readOnly) {
    m_db = std::make_unique<SQLite::Database>(m_path, readOnly ? SQLite::OPEN_READONLY : SQLite::OPEN_READWRITE);
    m_db->setBusyTimeout(m_busyTimeoutMs);
    m_db->createFunction("q385_fold", 1, true, nullptr, &foldFunction);
    m_db->exec("PRAGMA foreign_keys = ON");
    // The first read of the file: a file that is not a database fails here,
    // and one of a newer schema is refused before anything is written to it.
    refuseNewer(m_db->execAndGet("PRAGMA user_version").getInt());
}

void CWorkshopDb::refuseNewer(int version) const {
    // Newer carries the file's version number so the caller can report it. A negative
    // user_version, which this program never writes, is treated as another program's file.
    if (version > kSchemaVersion)
        throw CWorkshopError(CWorkshopError::EKind::Newer,
                             m_path + ": schema " + std::to_string(version), version);
    // No version of this program's schema is below 0: another program's file.
    if (version < 0)
        throw CWorkshopError(CWorkshopError::EKind::NotOurs,
                             m_path + ": schema " + std::to_string(version) + " is not this program's",
                             CWorkshopError::kOtherSqlite);
}

// Writes application_id inside a write transaction, and only when it differs, so a file already
// marked gets no write. For an Empty file, open calls this before configure switches to WAL, so
// the id lands in the main file's header where examine looks for it.
void CWorkshopDb::mark() {
    CWriteTransaction t(*m_db);
    if (m_db->execAndGet("PRAGMA application_id").getInt() != kApplicationId)
        m_db->exec("PRAGMA application_id = " + std::to_string(kApplicationId));
    t.commit();
}

void CWorkshopDb::configure() {
    // Requests WAL. A file or file system that keeps another journal mode is logged and used as it
    // is.
    std::string mode = m_db->execAndGet("PRAGMA journal_mode = WAL").getString();
    if (mode != "wal")
        q385log::info("workshop database {}: journal mode {} (not WAL)", m_path, mode);
    m_db->exec("PRAGMA synchronous = NORMAL");
}

// Each step runs in its own transaction, which applies kMigrations[version] and raises
// user_version together, so a step is applied whole or not at all. Example: a file at version 1
// gets kMigrations[1], the finished column, and becomes 2; then it gets kMigrations[2],
// drive_chunks, and becomes 3.
void CWorkshopDb::migrate() {
    int version = m_db->execAndGet("PRAGMA user_version").getInt();
    refuseNewer(version);
    while (version < kSchemaVersion) {
        CWriteTransaction t(*m_db);
        // Another program may have brought it forward meanwhile.
        version = m_db->execAndGet("PRAGMA user_version").getInt();
        if (version >= kSchemaVersion || version < 0)
            break;
        m_db->exec(kMigrations[version]);
        ++version;
        m_db->exec("PRAGMA user_version = " + std::to_string(version));
        t.commit();
    }
    // m_version now reports kSchemaVersion. The read paths use it to choose the finished column
    // and whether drive_chunks exists.
    m_version = kSchemaVersion;
}

// Opens or creates path for reading and writing. The SOpenResult names the place a damaged file
// was moved to, when that happened. A failure to create the parent directory counts only if the
// directory still does not exist afterwards, so another process creating it meanwhile does no
// harm.
CWorkshopDb::SOpenResult CWorkshopDb::open(const std::string& path) {
    std::lock_guard lock(m_lock);
    m_db.reset();
    m_path = path;
    SOpenResult result;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        fs::create_directories(parent, ec);
        if (ec && !fs::is_directory(parent))
            throw CWorkshopError(ec == std::errc::permission_denied || ec == std::errc::read_only_file_system
                                     ? CWorkshopError::EKind::ReadOnly
                                     : CWorkshopError::EKind::CannotOpen,
                                 parent.string() + ": " + ec.message());
    }
    // What is there decides before SQLite opens it: nothing but a file of
    // ours (or an empty or new one) is opened to write.
    EFound found = examine(path, m_busyTimeoutMs);
    // A missing file is created owner-only and examined again. Missing a second time means it
    // vanished between the two calls.
    if (found == EFound::Missing) {
        createPrivate(path);
        found = examine(path, m_busyTimeoutMs);
        if (found == EFound::Missing)
            throw CWorkshopError(CWorkshopError::EKind::CannotOpen, path + ": " + std::strerror(ENOENT));
    }
    // connect reads user_version first. quick_check(1) stops at its first finding and returns "ok"
    // when there is none. A finding becomes Damaged, the one kind that gets the file moved aside.
    // An unmarked file of ours is marked only after it has passed the check, and migrate runs
    // last.
    auto attempt = [&]() {
        connect(false);
        // A new file is marked first, in the file itself (before the WAL).
        if (found == EFound::Empty)
            mark();
        configure();
        std::string check = m_db->execAndGet("PRAGMA quick_check(1)").getString();
        if (check != "ok")
            throw CWorkshopError(CWorkshopError::EKind::Damaged, path + ": " + check);
        if (found == EFound::OursUnmarked)
            mark();
        migrate();
    };
    // The journal files as they were found: opening lets SQLite replay or drop
    // them, and a damaged file is kept aside with them as they were.
    const char* const journals[] = {"-wal", "-shm"};
    // The copies carry this suffix; overwrite_existing replaces copies left by an earlier run. A
    // failed copy is ignored and the open goes on.
    const std::string keep = ".q385-kept";
    auto dropKept = [&] {
        for (const char* suffix : journals) {
            std::error_code ignored;
            fs::remove(path + suffix + keep, ignored);
        }
    };
    for (const char* suffix : journals) {
        std::error_code ec;
        if (fs::exists(path + suffix, ec))
            fs::copy_file(path + suffix, path + suffix + keep, fs::copy_options::overwrite_existing, ec);
    }
    try {
        guarded(path, m_db.get(), attempt);
        dropKept();
    } catch (const CWorkshopError& e) {
        m_db.reset();
        if (e.kind() != CWorkshopError::EKind::Damaged) {
            dropKept();
            throw;
        }
        // Moved aside with its journal files, never deleted; a new file takes its place.
        std::string aside = path + ".damaged-" + dateStamp();
        q385log::info("workshop database {} is damaged ({}); moved to {}", path, e.what(), aside);
        std::error_code ec;
        fs::rename(path, aside, ec);
        if (ec)
            throw CWorkshopError(CWorkshopError::EKind::Damaged,
                                 std::string(e.what()) + "; cannot move it aside: " + ec.message());
        // For each journal, the copy taken before SQLite opened the file is preferred and the live
        // journal is then removed, so the replacement file does not start beside the old journal.
        // Without a copy, the live journal is moved as it is. Errors in this loop are ignored.
        for (const char* suffix : journals) {
            std::error_code ignored;
            if (fs::exists(path + suffix + keep, ignored)) {
                fs::rename(path + suffix + keep, aside + suffix, ignored);
                fs::remove(path + suffix, ignored);
            } else if (fs::exists(path + suffix, ignored)) {
                fs::rename(path + suffix, aside + suffix, ignored);
            }
        }
        result.damagedMovedTo = aside;
        try {
            // The replacement is created owner-only and treated as Empty, so attempt marks it. If
            // this second attempt fails, the connection is closed and the error propagates, and
            // damagedMovedTo never reaches the caller.
            createPrivate(path);
            found = EFound::Empty;
            guarded(path, m_db.get(), attempt);
        } catch (...) {
            m_db.reset();
            throw;
        }
    }
    return result;
}

// Opens a file that must already exist, never creating or replacing it; a damaged file is not
// moved aside, and its error is thrown. Read-write marks an unmarked file and migrates it.
// Read-only writes nothing and records the file's own version, so older schemas are read as they
// are. m_noSchema marks a read-only file whose user_version is 0; hasVisits, drive and
// driveChunkSpans then answer empty without touching tables.
void CWorkshopDb::openExisting(const std::string& path, bool readOnly) {
    std::lock_guard lock(m_lock);
    m_db.reset();
    m_path = path;
    m_noSchema = false;
    const EFound found = examine(path, m_busyTimeoutMs);
    if (found == EFound::Missing)
        throw CWorkshopError(CWorkshopError::EKind::CannotOpen, path + ": " + std::strerror(ENOENT));
    guarded(path, m_db.get(), [&] {
        // Read-only still needs the -shm of a WAL file; SQLite opens it read-only when it must.
        connect(readOnly);
        int version = m_db->execAndGet("PRAGMA user_version").getInt();
        m_version = version;
        if (!readOnly) {
            if (found != EFound::Ours)
                mark();
            migrate();
        } else if (version == 0)
            m_noSchema = true;
        else if (version > kSchemaVersion)
            throw CWorkshopError(CWorkshopError::EKind::Other,
                                 path + ": schema " + std::to_string(version) + " is not this program's");
    });
}

// Takes no lock or transaction: callers hold m_lock and call it inside their guarded work, usually
// inside a write transaction. 0 means no row has the serial, and the callers test for that.
int64_t CWorkshopDb::controllerId(const std::string& serial) {
    SQLite::Statement s(database(), "SELECT id FROM controllers WHERE serial = ?");
    s.bind(1, serial);
    if (!s.executeStep())
        return 0;
    return s.getColumn(0).getInt64();
}

// Inserts a new controller with first_seen and last_seen both set to now, or updates the
// descriptive fields and last_seen of an existing serial while keeping its first_seen. The id is
// then read back by serial, because the update path inserts no row for getLastInsertRowid to name.
// Both steps share one transaction.
int64_t CWorkshopDb::upsertController(const SWorkshopController& c, int64_t now) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        CWriteTransaction t(database());
        SQLite::Statement s(*m_db,
                            "INSERT INTO controllers(serial, device_name, firmware, production_date, injectors,"
                            " first_seen, last_seen) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?6)"
                            " ON CONFLICT(serial) DO UPDATE SET device_name = ?2, firmware = ?3,"
                            " production_date = ?4, injectors = ?5, last_seen = ?6");
        s.bind(1, c.serial);
        s.bind(2, c.deviceName);
        s.bind(3, c.firmware);
        s.bind(4, c.productionDate);
        s.bind(5, c.injectors);
        s.bind(6, now);
        s.exec();
        int64_t id = controllerId(c.serial);
        t.commit();
        return id;
    });
}

// The controller must already exist, through upsertController, or the call fails with Other.
// program must be one the schema's CHECK allows ('q385' or 'q385ctl'); any other value fails as a
// constraint and becomes Other through kindOf. ended stays NULL until endVisit. The returned id is
// the one the event, backup, snapshot and drive calls take.
int64_t CWorkshopDb::beginVisit(const std::string& serial, int64_t started, const std::string& program,
                                const std::string& port, const std::string& firmware) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        CWriteTransaction t(database());
        int64_t controller = controllerId(serial);
        if (controller == 0)
            throw CWorkshopError(CWorkshopError::EKind::Other, m_path + ": no controller " + serial);
        SQLite::Statement s(*m_db,
                            "INSERT INTO visits(controller_id, started, program, port, firmware)"
                            " VALUES(?, ?, ?, ?, ?)");
        s.bind(1, controller);
        s.bind(2, started);
        s.bind(3, program);
        s.bind(4, port);
        s.bind(5, firmware);
        s.exec();
        int64_t id = m_db->getLastInsertRowid();
        t.commit();
        return id;
    });
}

// An unknown visitId updates nothing and raises no error; a second call replaces the earlier ended
// time.
void CWorkshopDb::endVisit(int64_t visitId, int64_t ended) {
    std::lock_guard lock(m_lock);
    guarded(m_path, m_db.get(), [&] {
        CWriteTransaction t(database());
        SQLite::Statement s(*m_db, "UPDATE visits SET ended = ? WHERE id = ?");
        s.bind(1, ended);
        s.bind(2, visitId);
        s.exec();
        t.commit();
    });
}

// Reopens the controller's newest visit, instead of starting a new one, when the same program was
// busy with it within withinSeconds. It returns nullopt, with the transaction rolled back and
// nothing written, when withinSeconds ≤ 0, the controller has no visit, the newest visit came from
// another program, or it was last busy too long ago. Example: started 1000, ended 1300, last event
// 1250, so last busy is 1300; at now = 1500 with withinSeconds = 300, 200 ≤ 300, so ended is set
// back to NULL and the visit returned.
std::optional<SWorkshopJoined> CWorkshopDb::joinVisit(const std::string& serial, const std::string& program,
                                                      int64_t now, int64_t withinSeconds) {
    if (withinSeconds <= 0)
        return std::nullopt;
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&]() -> std::optional<SWorkshopJoined> {
        CWriteTransaction t(database());
        // The controller's newest visit and when it was last busy.
        SQLite::Statement s(*m_db,
                            "SELECT vi.id, vi.started, vi.program, max(vi.started, coalesce(vi.ended, vi.started),"
                            " coalesce((SELECT max(e.time) FROM events e WHERE e.visit_id = vi.id), vi.started))"
                            " FROM visits vi JOIN controllers c ON c.id = vi.controller_id WHERE c.serial = ?"
                            " ORDER BY vi.started DESC, vi.id DESC LIMIT 1");
        s.bind(1, serial);
        if (!s.executeStep())
            return std::nullopt;
        SWorkshopJoined joined;
        joined.visitId = s.getColumn(0).getInt64();
        joined.started = s.getColumn(1).getInt64();
        const std::string madeBy = s.getColumn(2).getString();
        const int64_t lastBusy = s.getColumn(3).getInt64();
        if (madeBy != program || now - lastBusy > withinSeconds)
            return std::nullopt;
        // The SELECT is reset before the UPDATE, so it holds no open read on visits while the row
        // is changed.
        s.reset();
        SQLite::Statement u(*m_db, "UPDATE visits SET ended = NULL WHERE id = ?");
        u.bind(1, joined.visitId);
        u.exec();
        t.commit();
        return joined;
    });
}

// Has no lock or transaction of its own: addEvent, startEvent and finishEvent hold both. Besides
// the event row, it raises the controller's last_seen to the event time. max() keeps an event
// dated earlier from moving last_seen back. An unknown visitId fails the insert on the foreign
// key.
int64_t CWorkshopDb::insertEvent(int64_t visitId, int64_t time, const std::string& kind, bool ok,
                                 const std::string& detail, bool finished) {
    SQLite::Statement s(*m_db,
                        "INSERT INTO events(visit_id, time, kind, ok, detail, finished) VALUES(?, ?, ?, ?, ?, ?)");
    s.bind(1, visitId);
    s.bind(2, time);
    s.bind(3, kind);
    s.bind(4, ok ? 1 : 0);
    s.bind(5, detail);
    s.bind(6, finished ? 1 : 0);
    s.exec();
    int64_t id = m_db->getLastInsertRowid();
    SQLite::Statement seen(*m_db,
                           "UPDATE controllers SET last_seen = max(last_seen, ?1)"
                           " WHERE id = (SELECT controller_id FROM visits WHERE id = ?2)");
    seen.bind(1, time);
    seen.bind(2, visitId);
    seen.exec();
    return id;
}

int64_t CWorkshopDb::addEvent(int64_t visitId, int64_t time, const std::string& kind, bool ok,
                              const std::string& detail) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        CWriteTransaction t(database());
        const int64_t id = insertEvent(visitId, time, kind, ok, detail, true);
        t.commit();
        return id;
    });
}

// The row is stored before the work is sent, with ok = 0 and finished = 0. If the run stops before
// finishEvent, the row stays and unfinishedEvents reports it.
int64_t CWorkshopDb::startEvent(int64_t visitId, int64_t time, const std::string& kind, const std::string& detail) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        CWriteTransaction t(database());
        const int64_t id = insertEvent(visitId, time, kind, false, detail, false);
        t.commit();
        return id;
    });
}

// Only a row still unfinished is deleted. A startedId that is already complete or missing is left
// alone, and a new event is still added. Both steps share one transaction, so readers never see
// both rows or neither.
int64_t CWorkshopDb::finishEvent(int64_t startedId, int64_t visitId, int64_t time, const std::string& kind, bool ok,
                                 const std::string& detail) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        CWriteTransaction t(database());
        // The completed event takes the started one's place at the end of the
        // visit's events, where an event recorded after the work stands.
        SQLite::Statement drop(*m_db, "DELETE FROM events WHERE id = ? AND finished = 0");
        drop.bind(1, startedId);
        drop.exec();
        const int64_t id = insertEvent(visitId, time, kind, ok, detail, true);
        t.commit();
        return id;
    });
}

// One transaction adds an event of kind workshop_kind::kBackup, with ok set and finished taken
// from the column default, and the backup row that points at it. The backup row holds the
// content's SHA-256 hex and the content as a BLOB. If the event row is later deleted, the backup
// stays with a NULL event_id. Returns the backup's id, not the event's.
int64_t CWorkshopDb::addBackup(int64_t visitId, int64_t time, const std::string& path,
                               const std::string& content, const std::string& detail) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        CWriteTransaction t(database());
        // Its own insert: a backup does not count as the controller seen.
        SQLite::Statement e(*m_db, "INSERT INTO events(visit_id, time, kind, ok, detail) VALUES(?, ?, ?, 1, ?)");
        e.bind(1, visitId);
        e.bind(2, time);
        e.bind(3, workshop_kind::kBackup);
        e.bind(4, detail);
        e.exec();
        int64_t eventId = m_db->getLastInsertRowid();
        SQLite::Statement s(*m_db,
                            "INSERT INTO backups(visit_id, event_id, time, path, sha256, content)"
                            " VALUES(?, ?, ?, ?, ?, ?)");
        s.bind(1, visitId);
        s.bind(2, eventId);
        s.bind(3, time);
        s.bind(4, path);
        s.bind(5, workshopSha256(content));
        s.bind(6, content.data(), static_cast<int>(content.size()));
        s.exec();
        int64_t id = m_db->getLastInsertRowid();
        t.commit();
        return id;
    });
}

// visit_id is the table's primary key, so a visit holds at most one snapshot; a second call
// replaces the first, time included.
void CWorkshopDb::setSnapshot(int64_t visitId, int64_t time, const std::string& ssfText) {
    std::lock_guard lock(m_lock);
    guarded(m_path, m_db.get(), [&] {
        CWriteTransaction t(database());
        SQLite::Statement s(*m_db, "INSERT OR REPLACE INTO snapshots(visit_id, time, ssf) VALUES(?, ?, ?)");
        s.bind(1, visitId);
        s.bind(2, time);
        s.bind(3, ssfText);
        s.exec();
        t.commit();
    });
}

// Creates the controller's vehicles row if it is missing, then sets only the fields v carries. A
// nullopt binds NULL and coalesce keeps the stored value, so this method cannot clear a field;
// forgetOwner and forgetOwnerOf clear owner and phone. An unknown serial fails with Other.
void CWorkshopDb::setVehicle(const SWorkshopVehicle& v) {
    std::lock_guard lock(m_lock);
    guarded(m_path, m_db.get(), [&] {
        CWriteTransaction t(database());
        int64_t controller = controllerId(v.serial);
        if (controller == 0)
            throw CWorkshopError(CWorkshopError::EKind::Other, m_path + ": no controller " + v.serial);
        SQLite::Statement insert(*m_db, "INSERT OR IGNORE INTO vehicles(controller_id) VALUES(?)");
        insert.bind(1, controller);
        insert.exec();
        SQLite::Statement s(*m_db,
                            "UPDATE vehicles SET plate = coalesce(?1, plate), vin = coalesce(?2, vin),"
                            " make = coalesce(?3, make), model = coalesce(?4, model),"
                            " engine = coalesce(?5, engine), year = coalesce(?6, year),"
                            " odometer = coalesce(?7, odometer), owner = coalesce(?8, owner),"
                            " phone = coalesce(?9, phone) WHERE controller_id = ?10");
        bindOpt(s, 1, v.plate);
        bindOpt(s, 2, v.vin);
        bindOpt(s, 3, v.make);
        bindOpt(s, 4, v.model);
        bindOptInt(s, 5, v.engine);
        bindOptInt(s, 6, v.year);
        bindOptInt(s, 7, v.odometer);
        bindOpt(s, 8, v.owner);
        bindOpt(s, 9, v.phone);
        s.bind(10, controller);
        s.exec();
        t.commit();
    });
}

// Columns are 0 the serial, 1 controller_id (the presence column) and 2 to 10 the vehicle. The
// inner join means a controller without a vehicles row gives no result row and nullopt. Takes no
// lock, since vehicle() holds it.
std::optional<SWorkshopVehicle> CWorkshopDb::vehicleOfController(int64_t controllerId) {
    SQLite::Statement s(*m_db, std::string("SELECT c.serial, v.controller_id, ") + kVehicleColumns +
                                   " FROM vehicles v JOIN controllers c ON c.id = v.controller_id"
                                   " WHERE v.controller_id = ?");
    s.bind(1, controllerId);
    if (!s.executeStep())
        return std::nullopt;
    return vehicleAt(s, 2, 1, s.getColumn(0).getString());
}

// nullopt both for an unknown serial and for a controller without a vehicles row.
std::optional<SWorkshopVehicle> CWorkshopDb::vehicle(const std::string& serial) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&]() -> std::optional<SWorkshopVehicle> {
        int64_t controller = controllerId(serial);
        if (controller == 0)
            return std::nullopt;
        return vehicleOfController(controller);
    });
}

// Serials of other controllers whose stored VIN, with spaces and hyphens removed, equals the key
// of vin, ignoring ASCII case, in serial order. Example: a stored "1a b-2" matches the query
// "1AB2". An empty key returns no serials without running a query.
std::vector<std::string> CWorkshopDb::vinHolders(const std::string& vin, const std::string& exceptSerial) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        std::vector<std::string> serials;
        const std::string key = workshopPlateKey(vin);
        if (key.empty())
            return serials;
        SQLite::Statement s(database(), "SELECT c.serial FROM vehicles v JOIN controllers c ON c.id = v.controller_id"
                                        " WHERE " Q385_KEY("v.vin") " = ? COLLATE NOCASE AND c.serial <> ?"
                                        " ORDER BY c.serial");
        s.bind(1, key);
        s.bind(2, exceptSerial);
        while (s.executeStep())
            serials.push_back(s.getColumn(0).getString());
        return serials;
    });
}

// Clears owner and phone of every vehicle matching query under kMatch and returns their serials in
// serial order. All ids are read before any update, so the updates do not change rows the SELECT
// is still stepping through. An empty query matches every controller with a vehicles row, so every
// owner and phone is cleared.
std::vector<std::string> CWorkshopDb::forgetOwner(const std::string& query) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        CWriteTransaction t(database());
        std::vector<std::string> serials;
        std::vector<int64_t> ids;
        {
            SQLite::Statement s(*m_db, std::string("SELECT c.id, c.serial FROM controllers c"
                                                   " JOIN vehicles v ON v.controller_id = c.id WHERE ") +
                                           kMatch + " ORDER BY c.serial");
            bindMatch(s, query);
            while (s.executeStep()) {
                ids.push_back(s.getColumn(0).getInt64());
                serials.push_back(s.getColumn(1).getString());
            }
        }
        for (int64_t id : ids) {
            SQLite::Statement u(*m_db, "UPDATE vehicles SET owner = NULL, phone = NULL WHERE controller_id = ?");
            u.bind(1, id);
            u.exec();
        }
        t.commit();
        return serials;
    });
}

// True when the serial's vehicles row was updated, also when owner and phone were already NULL.
// False for an unknown serial or a controller without a vehicle.
bool CWorkshopDb::forgetOwnerOf(const std::string& serial) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        CWriteTransaction t(database());
        SQLite::Statement u(*m_db, "UPDATE vehicles SET owner = NULL, phone = NULL"
                                   " WHERE controller_id = (SELECT id FROM controllers WHERE serial = ?)");
        u.bind(1, serial);
        const bool changed = u.exec() > 0;
        t.commit();
        return changed;
    });
}

// Example: finishedColumn("e.") gives "e.finished" at version 2 or later and the constant "1"
// below it. The same SELECT then reads any version, and eventAt finds a value at column 6.
std::string CWorkshopDb::finishedColumn(const std::string& table) const {
    // A file of the first schema, read as it is, holds complete events only.
    return m_version >= 2 ? table + "finished" : std::string("1");
}

// Ordered by id, which is insertion order, so an event completed by finishEvent comes after those
// recorded before its completion. Takes no lock; search and visit call it under theirs.
std::vector<SWorkshopEvent> CWorkshopDb::eventsOf(int64_t visitId) {
    std::vector<SWorkshopEvent> events;
    SQLite::Statement s(*m_db, std::string("SELECT id, time, kind, ok, detail, ") + finishedColumn() +
                                   " FROM events WHERE visit_id = ? ORDER BY id");
    s.bind(1, visitId);
    while (s.executeStep()) {
        SWorkshopEvent e;
        e.id = s.getColumn(0).getInt64();
        e.visitId = visitId;
        e.time = s.getColumn(1).getInt64();
        e.kind = s.getColumn(2).getString();
        e.ok = s.getColumn(3).getInt() != 0;
        e.detail = s.getColumn(4).getString();
        e.finished = s.getColumn(5).getInt() != 0;
        events.push_back(std::move(e));
    }
    return events;
}

namespace {
// The visits with their controller and vehicle; `drives`: the file has kept drives.
std::string visitSelect(bool drives) {
    // Column numbers as visitAt reads them: 0 to 6 the visit and serial, 7 v.controller_id, 8 to
    // 16 the vehicle, 17 whether a backup exists, 18 whether a snapshot exists, 19 the summed
    // drive length in ms. Without drives that column is the constant 0, since older files have no
    // drive_chunks table. The LEFT JOIN keeps visits of controllers without a vehicle. The text
    // ends with a space, so WHERE and ORDER BY can be appended.
    return std::string(
               "SELECT vi.id, c.serial, vi.started, vi.ended, vi.program, vi.port, vi.firmware, v.controller_id, "
               "v.plate, v.vin, v.make, v.model, v.engine, v.year, v.odometer, v.owner, v.phone, "
               "EXISTS(SELECT 1 FROM backups b WHERE b.visit_id = vi.id), "
               "EXISTS(SELECT 1 FROM snapshots s WHERE s.visit_id = vi.id), ") +
           (drives ? "(SELECT coalesce(sum(d.to_ms - d.from_ms), 0) FROM drive_chunks d WHERE d.visit_id = vi.id) "
                   : "0 ") +
           "FROM visits vi JOIN controllers c ON c.id = vi.controller_id "
           "LEFT JOIN vehicles v ON v.controller_id = c.id ";
}

SWorkshopVisit visitAt(SQLite::Statement& s) {
    SWorkshopVisit v;
    v.id = s.getColumn(0).getInt64();
    v.serial = s.getColumn(1).getString();
    v.started = s.getColumn(2).getInt64();
    v.ended = optInt(s.getColumn(3));
    v.program = s.getColumn(4).getString();
    v.port = s.getColumn(5).getString();
    v.firmware = s.getColumn(6).getString();
    v.vehicle = vehicleAt(s, 8, 7, v.serial);
    v.hasBackup = s.getColumn(17).getInt() != 0;
    v.hasSnapshot = s.getColumn(18).getInt() != 0;
    v.driveMs = s.getColumn(19).getInt64();
    return v;
}
}  // namespace

// The same as a filter carrying only the query and the limit, with no kind and no time span.
std::vector<SWorkshopVisit> CWorkshopDb::search(const std::string& query, int limit) {
    SWorkshopVisitFilter filter;
    filter.query = query;
    filter.limit = limit;
    return search(filter);
}

// Returns visits newest first, each with its events. With a kind, only visits with an event of
// that kind inside the span are kept. With a span alone, visits that began in it or have any event
// in it are kept. A missing since or until binds the smallest or largest int64, and BETWEEN
// includes both ends. A limit ≤ 0 means no limit.
std::vector<SWorkshopVisit> CWorkshopDb::search(const SWorkshopVisitFilter& filter) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        std::vector<SWorkshopVisit> visits;
        const std::string& query = filter.query;
        // The matching controllers first (a few), then their visits through the
        // controller index: a query on a plate does not walk every visit.
        std::string sql;
        if (query.empty()) {
            // An empty query takes the plain visit scan, and neither ?2 nor ?3 is bound.
            sql = visitSelect(m_version >= 3);
        } else {
            // CROSS JOIN keeps the matching controllers the outer loop, so
            // their visits come through the controller index.
            // Two plain scans (no lookup per row): the serials, and the vehicles.
            sql = std::string("WITH m(id) AS (SELECT id FROM controllers WHERE serial LIKE ?2 ESCAPE '\\'"
                              " UNION SELECT controller_id FROM vehicles WHERE plate LIKE ?2 ESCAPE '\\'"
                              " OR vin LIKE ?2 ESCAPE '\\' OR " Q385_KEY("plate") " LIKE ?3 ESCAPE '\\'"
                              " OR " Q385_KEY("vin") " LIKE ?3 ESCAPE '\\'"
                              " OR q385_fold(owner) LIKE q385_fold(?2) ESCAPE '\\') ") +
                  visitSelect(m_version >= 3);
            const std::string from = "FROM visits vi ";
            // "FROM visits vi " occurs once in visitSelect. The replacement keeps the alias vi, so
            // the WHERE clauses appended below work on both paths. ?1 does not occur on this path,
            // so only ?2 and ?3 are bound for the query.
            sql.replace(sql.find(from), from.size(), "FROM m CROSS JOIN visits vi ON vi.controller_id = m.id ");
        }
        // ?4 the kind, ?5 and ?6 the span (the widest there is when not given).
        const bool span = filter.since || filter.until;
        if (!filter.kind.empty())
            sql += "WHERE EXISTS(SELECT 1 FROM events e WHERE e.visit_id = vi.id AND e.kind = ?4"
                   " AND e.time BETWEEN ?5 AND ?6) ";
        else if (span)
            sql += "WHERE (vi.started BETWEEN ?5 AND ?6 OR EXISTS(SELECT 1 FROM events e WHERE e.visit_id = vi.id"
                   " AND e.time BETWEEN ?5 AND ?6)) ";
        sql += "ORDER BY vi.started DESC, vi.id DESC";
        if (filter.limit > 0)
            sql += " LIMIT " + std::to_string(filter.limit);
        SQLite::Statement s(database(), sql);
        if (!query.empty()) {
            s.bind(2, likePattern(query));
            const std::string key = workshopPlateKey(query);
            if (key.empty())
                s.bind(3);
            else
                s.bind(3, likePattern(key));
        }
        if (!filter.kind.empty() || span) {
            if (!filter.kind.empty())
                s.bind(4, filter.kind);
            s.bind(5, filter.since.value_or(std::numeric_limits<int64_t>::min()));
            s.bind(6, filter.until.value_or(std::numeric_limits<int64_t>::max()));
        }
        while (s.executeStep())
            visits.push_back(visitAt(s));
        // Events are loaded after the whole result has been read, with one query per visit.
        for (auto& v : visits)
            v.events = eventsOf(v.id);
        return visits;
    });
}

bool CWorkshopDb::hasVisits() {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        // A file opened read-only with user_version 0 has no visits table to ask, so it answers
        // false.
        if (m_noSchema)
            return false;
        return database().execAndGet("SELECT EXISTS(SELECT 1 FROM visits)").getInt() != 0;
    });
}

// nullopt for an unknown id; otherwise the visit is read the same way search reads one, events
// included.
std::optional<SWorkshopVisit> CWorkshopDb::visit(int64_t visitId) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&]() -> std::optional<SWorkshopVisit> {
        SQLite::Statement s(database(), visitSelect(m_version >= 3) + "WHERE vi.id = ?");
        s.bind(1, visitId);
        if (!s.executeStep())
            return std::nullopt;
        SWorkshopVisit v = visitAt(s);
        v.events = eventsOf(v.id);
        return v;
    });
}

// Returns controllers matching the query, most recently seen first, each with its vehicle, its
// number of visits and the start of its latest visit. Columns are 0 to 7 the controller, 8 the
// presence column, 9 to 17 the vehicle, 18 the count and 19 max(started). Column 19 is NULL for a
// controller without visits and is then given as 0.
std::vector<SWorkshopControllerEntry> CWorkshopDb::controllers(const std::string& query, int limit) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        std::vector<SWorkshopControllerEntry> list;
        std::string sql = std::string(
                              "SELECT c.id, c.serial, c.device_name, c.firmware, c.production_date, c.injectors,"
                              " c.first_seen, c.last_seen, v.controller_id, ") +
                          kVehicleColumns +
                          ", (SELECT count(*) FROM visits x WHERE x.controller_id = c.id),"
                          " (SELECT max(started) FROM visits x WHERE x.controller_id = c.id)"
                          " FROM controllers c LEFT JOIN vehicles v ON v.controller_id = c.id WHERE " +
                          kMatch + " ORDER BY c.last_seen DESC, c.id DESC";
        if (limit > 0)
            sql += " LIMIT " + std::to_string(limit);
        SQLite::Statement s(database(), sql);
        bindMatch(s, query);
        while (s.executeStep()) {
            SWorkshopControllerEntry e;
            e.controller.id = s.getColumn(0).getInt64();
            e.controller.serial = s.getColumn(1).getString();
            e.controller.deviceName = s.getColumn(2).getString();
            e.controller.firmware = s.getColumn(3).getString();
            e.controller.productionDate = s.getColumn(4).getString();
            e.controller.injectors = s.getColumn(5).getInt();
            e.controller.firstSeen = s.getColumn(6).getInt64();
            e.controller.lastSeen = s.getColumn(7).getInt64();
            e.vehicle = vehicleAt(s, 9, 8, e.controller.serial);
            e.visits = s.getColumn(18).getInt();
            e.lastVisit = optInt(s.getColumn(19)).value_or(0);
            list.push_back(std::move(e));
        }
        return list;
    });
}

// Reads the controller row alone, without vehicle or visits; nullopt for an unknown serial.
std::optional<SWorkshopController> CWorkshopDb::controller(const std::string& serial) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&]() -> std::optional<SWorkshopController> {
        SQLite::Statement s(database(),
                            "SELECT id, serial, device_name, firmware, production_date, injectors, first_seen,"
                            " last_seen FROM controllers WHERE serial = ?");
        s.bind(1, serial);
        if (!s.executeStep())
            return std::nullopt;
        SWorkshopController c;
        c.id = s.getColumn(0).getInt64();
        c.serial = s.getColumn(1).getString();
        c.deviceName = s.getColumn(2).getString();
        c.firmware = s.getColumn(3).getString();
        c.productionDate = s.getColumn(4).getString();
        c.injectors = s.getColumn(5).getInt();
        c.firstSeen = s.getColumn(6).getInt64();
        c.lastSeen = s.getColumn(7).getInt64();
        return c;
    });
}

namespace {
// An event of "SELECT id, visit_id, time, kind, ok, detail, finished".
SWorkshopEvent eventAt(SQLite::Statement& s) {
    SWorkshopEvent e;
    e.id = s.getColumn(0).getInt64();
    e.visitId = s.getColumn(1).getInt64();
    e.time = s.getColumn(2).getInt64();
    e.kind = s.getColumn(3).getString();
    e.ok = s.getColumn(4).getInt() != 0;
    e.detail = s.getColumn(5).getString();
    e.finished = s.getColumn(6).getInt() != 0;
    return e;
}

// Leaves out content so that listings do not read the BLOBs; visitBackup fetches it separately.
// The trailing space lets WHERE be appended.
const char* const kBackupSelect =
    "SELECT b.id, b.visit_id, b.event_id, c.serial, b.time, b.path, b.sha256 FROM backups b"
    " JOIN visits vi ON vi.id = b.visit_id JOIN controllers c ON c.id = vi.controller_id ";
SWorkshopBackup backupAt(SQLite::Statement& s) {
    SWorkshopBackup b;
    b.id = s.getColumn(0).getInt64();
    b.visitId = s.getColumn(1).getInt64();
    // An event_id set to NULL by the deletion of its event reads as 0.
    b.eventId = optInt(s.getColumn(2)).value_or(0);
    b.serial = s.getColumn(3).getString();
    b.time = s.getColumn(4).getInt64();
    b.path = s.getColumn(5).getString();
    b.sha256 = s.getColumn(6).getString();
    return b;
}
}  // namespace

// Returns the visit's newest backup by id, with its content read by a second query on that id; the
// content stays empty if that read finds no row.
std::optional<SWorkshopBackup> CWorkshopDb::visitBackup(int64_t visitId) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&]() -> std::optional<SWorkshopBackup> {
        SQLite::Statement s(database(), std::string(kBackupSelect) + "WHERE b.visit_id = ? ORDER BY b.id DESC LIMIT 1");
        s.bind(1, visitId);
        if (!s.executeStep())
            return std::nullopt;
        SWorkshopBackup b = backupAt(s);
        SQLite::Statement c(*m_db, "SELECT content FROM backups WHERE id = ?");
        c.bind(1, b.id);
        if (c.executeStep()) {
            const SQLite::Column col = c.getColumn(0);
            b.content.assign(static_cast<const char*>(col.getBlob()), static_cast<size_t>(col.getBytes()));
        }
        return b;
    });
}

// An empty serial matches the backups of every controller. Results come newest first by time, then
// by id.
std::vector<SWorkshopBackup> CWorkshopDb::backups(const std::string& serial) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        std::vector<SWorkshopBackup> list;
        SQLite::Statement s(database(), std::string(kBackupSelect) + "WHERE (?1 = '' OR c.serial = ?1)"
                                                                     " ORDER BY b.time DESC, b.id DESC");
        s.bind(1, serial);
        while (s.executeStep())
            list.push_back(backupAt(s));
        return list;
    });
}

// Returns the SSF text stored by setSnapshot for that visit, or nullopt when it has none.
std::optional<std::string> CWorkshopDb::visitSnapshot(int64_t visitId) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&]() -> std::optional<std::string> {
        SQLite::Statement s(database(), "SELECT ssf FROM snapshots WHERE visit_id = ?");
        s.bind(1, visitId);
        if (!s.executeStep())
            return std::nullopt;
        return s.getColumn(0).getString();
    });
}

// Searches all the controller's visits for the snapshot with the latest time, ties going to the
// higher visit id, and returns that visit id with the text.
std::optional<std::pair<int64_t, std::string>> CWorkshopDb::latestSnapshot(const std::string& serial) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&]() -> std::optional<std::pair<int64_t, std::string>> {
        SQLite::Statement s(database(),
                            "SELECT s.visit_id, s.ssf FROM snapshots s JOIN visits vi ON vi.id = s.visit_id"
                            " JOIN controllers c ON c.id = vi.controller_id WHERE c.serial = ?"
                            " ORDER BY s.time DESC, s.visit_id DESC LIMIT 1");
        s.bind(1, serial);
        if (!s.executeStep())
            return std::nullopt;
        return std::make_pair(s.getColumn(0).getInt64(), s.getColumn(1).getString());
    });
}

// Returns the serial's event of that kind with the latest time across its visits, ties going to
// the higher id. finishedColumn lets it work on a file of any schema version.
std::optional<SWorkshopEvent> CWorkshopDb::latestEvent(const std::string& serial, const std::string& kind) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&]() -> std::optional<SWorkshopEvent> {
        SQLite::Statement s(database(),
                            std::string("SELECT e.id, e.visit_id, e.time, e.kind, e.ok, e.detail, ") +
                                finishedColumn("e.") +
                                " FROM events e"
                                " JOIN visits vi ON vi.id = e.visit_id JOIN controllers c ON c.id = vi.controller_id"
                                " WHERE c.serial = ? AND e.kind = ? ORDER BY e.time DESC, e.id DESC LIMIT 1");
        s.bind(1, serial);
        s.bind(2, kind);
        if (!s.executeStep())
            return std::nullopt;
        return eventAt(s);
    });
}

// Returns begun events (finished = 0) of the serial's controller that no later, successful
// completion of the same kind, in any of its visits, has overtaken. Example: kind K begun as id 10
// is hidden by a finished, ok K with id 15, but not by a finished K with id 15 that failed. Files
// below version 2 have no finished column and answer empty.
std::vector<SWorkshopEvent> CWorkshopDb::unfinishedEvents(const std::string& serial) {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        std::vector<SWorkshopEvent> list;
        if (m_version < 2)
            return list;
        SQLite::Statement s(database(),
                            "SELECT e.id, e.visit_id, e.time, e.kind, e.ok, e.detail, e.finished FROM events e"
                            " JOIN visits vi ON vi.id = e.visit_id JOIN controllers c ON c.id = vi.controller_id"
                            " WHERE c.serial = ? AND e.finished = 0 AND NOT EXISTS(SELECT 1 FROM events l"
                            " JOIN visits lv ON lv.id = l.visit_id WHERE lv.controller_id = vi.controller_id"
                            " AND l.kind = e.kind AND l.finished = 1 AND l.ok = 1 AND l.id > e.id)"
                            " ORDER BY e.id");
        s.bind(1, serial);
        while (s.executeStep())
            list.push_back(eventAt(s));
        return list;
    });
}

// Copies the live database into target through SQLite's online backup, as one file in
// rollback-journal mode. executeStep(-1) copies every remaining page in a single step while m_lock
// keeps this connection's other calls out. Output-file failures are sorted into the same kinds
// kindOfErrno would give, with fileProblemText as the message.
void CWorkshopDb::backupTo(const std::string& target) {
    std::lock_guard lock(m_lock);
    // By the rule of every file the program writes: a temporary file of the
    // owner only beside the target, renamed over it when whole (a link's
    // target replaced, a device, FIFO or directory refused).
    COutputFile out;
    auto refused = [&](const SFileResult& why) {
        return CWorkshopError(why.error == EACCES || why.error == EROFS || why.error == EPERM
                                  ? CWorkshopError::EKind::ReadOnly
                                  : why.error == ENOSPC || why.error == EFBIG || why.error == EDQUOT
                                        ? CWorkshopError::EKind::Full
                                        : CWorkshopError::EKind::CannotOpen,
                              fileProblemText(target, why));
    };
    const SFileResult begun = out.begin(target, EFileAccess::Private);
    if (!begun.ok())
        throw refused(begun);
    const std::string temp = out.tempPath();
    try {
        guarded(target, m_db.get(), [&] {
            // The temporary path from out is opened as an SQLite database and receives the pages.
            SQLite::Database copy(temp, SQLite::OPEN_READWRITE);
            SQLite::Backup backup(copy, database());
            backup.executeStep(-1);
            // The copy is one self-contained file (no WAL beside it).
            copy.exec("PRAGMA journal_mode = DELETE");
        });
    } catch (...) {
        // A failed copy can leave a rollback journal beside the temporary file, and only that
        // journal is removed here.
        std::error_code ignored;
        fs::remove(temp + "-journal", ignored);
        throw;  // the temporary file goes with `out`
    }
    const SFileResult done = out.commit();
    if (!done.ok())
        throw refused(done);
}

// An empty result means no findings. integrity_check gives "ok" or one line per problem.
// foreign_key_check gives one row per broken reference, with the table in column 0 and the rowid
// in column 1. Unlike the quick_check(1) in open, this does not stop at the first finding.
std::vector<std::string> CWorkshopDb::integrityCheck() {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        std::vector<std::string> findings;
        SQLite::Statement s(database(), "PRAGMA integrity_check");
        while (s.executeStep()) {
            std::string line = s.getColumn(0).getString();
            if (line != "ok")
                findings.push_back(line);
        }
        SQLite::Statement f(*m_db, "PRAGMA foreign_key_check");
        while (f.executeStep())
            findings.push_back("foreign key: " + f.getColumn(0).getString() + " row " + f.getColumn(1).getString());
        return findings;
    });
}

// ---- kept drives --------------------------------------------------------------------------

bool CWorkshopDb::addDriveChunk(int64_t visitId, int64_t fromMs, int64_t toMs, const TDrive& samples,
                                int64_t keepMs) {
    // Returns false and stores nothing for an empty sample set or one driveEngineRan rejects.
    // Otherwise it stores the samples as one encoded chunk of the visit and prunes older chunks in
    // the same transaction.
    if (samples.empty() || !driveEngineRan(samples))
        return false;
    // Packed before the lock: the database waits for nobody's zlib.
    const std::string blob = encodeDriveChunk(samples);
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        // An empty encoding counts as a compression failure and is reported as Other before
        // anything is written.
        if (blob.empty())
            throw CWorkshopError(CWorkshopError::EKind::Other, m_path + ": a drive chunk could not be compressed");
        CWriteTransaction t(database());
        SQLite::Statement s(*m_db, "INSERT INTO drive_chunks(visit_id, from_ms, to_ms, samples, data)"
                                   " VALUES(?, ?, ?, ?, ?)");
        s.bind(1, visitId);
        s.bind(2, fromMs);
        // A toMs below fromMs is raised to fromMs, which keeps the table's CHECK (to_ms >=
        // from_ms) satisfied.
        s.bind(3, std::max(toMs, fromMs));
        s.bind(4, static_cast<int64_t>(samples.size()));
        s.bind(5, blob.data(), static_cast<int>(blob.size()));
        s.exec();
        // The newest keepMs of the visit stay; older chunks go, oldest first.
        SQLite::Statement d(*m_db, "DELETE FROM drive_chunks WHERE visit_id = ?1 AND from_ms <"
                                   " (SELECT max(to_ms) FROM drive_chunks WHERE visit_id = ?1) - ?2");
        // Example: three chunks starting at 0, 60000 and 120000, each 60000 ms long, with keepMs
        // 90000. max(to_ms) is 180000 and the limit 90000, so the chunks starting at 0 and 60000
        // go and 60000 ms remain. The maximum includes the chunk just inserted. A negative keepMs
        // counts as 0.
        d.bind(1, visitId);
        d.bind(2, std::max<int64_t>(keepMs, 0));
        d.exec();
        t.commit();
        return true;
    });
}

// Returns the visit's samples with ms in [fromMs, toMs], decoded from each overlapping chunk in
// from_ms order. A sample earlier than the last one kept is dropped, so time never runs backwards
// where chunks overlap: after 5000, a 4800 is left out and an equal 5000 is kept. A chunk that
// fails to decode is logged and skipped. Files below version 3, or without a schema, give no
// samples.
TDrive CWorkshopDb::drive(int64_t visitId, int64_t fromMs, int64_t toMs) const {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        TDrive samples;
        if (!m_db)
            throw CWorkshopError(CWorkshopError::EKind::CannotOpen, "workshop database not open");
        if (m_version < 3 || m_noSchema)
            return samples;
        SQLite::Statement s(*m_db, "SELECT id, data FROM drive_chunks WHERE visit_id = ? AND to_ms >= ?"
                                   " AND from_ms <= ? ORDER BY from_ms, id");
        s.bind(1, visitId);
        s.bind(2, fromMs);
        s.bind(3, toMs);
        // chunk is reused across rows and cleared before each decode, so one chunk's samples never
        // carry into the next.
        TDrive chunk;
        while (s.executeStep()) {
            const SQLite::Column data = s.getColumn(1);
            const std::string blob(static_cast<const char*>(data.getBlob()), static_cast<size_t>(data.getBytes()));
            chunk.clear();
            if (!decodeDriveChunk(blob, chunk)) {
                q385log::info("workshop database {}: drive chunk {} of visit {} cannot be read; left out", m_path,
                              s.getColumn(0).getInt64(), visitId);
                continue;
            }
            for (const STimedRecord& r : chunk)
                if (r.ms >= fromMs && r.ms <= toMs && (samples.empty() || r.ms >= samples.back().ms))
                    samples.push_back(r);
        }
        return samples;
    });
}

// Returns each chunk's from_ms and to_ms in from_ms order; the list is empty for files without
// drive_chunks.
std::vector<std::pair<int64_t, int64_t>> CWorkshopDb::driveChunkSpans(int64_t visitId) const {
    std::lock_guard lock(m_lock);
    return guarded(m_path, m_db.get(), [&] {
        std::vector<std::pair<int64_t, int64_t>> spans;
        if (!m_db)
            throw CWorkshopError(CWorkshopError::EKind::CannotOpen, "workshop database not open");
        if (m_version < 3 || m_noSchema)
            return spans;
        SQLite::Statement s(*m_db, "SELECT from_ms, to_ms FROM drive_chunks WHERE visit_id = ? ORDER BY from_ms, id");
        s.bind(1, visitId);
        while (s.executeStep())
            spans.emplace_back(s.getColumn(0).getInt64(), s.getColumn(1).getInt64());
        return spans;
    });
}

// Sums the chunk spans, counting overlapping spans twice. Takes no lock itself; driveChunkSpans
// does.
int64_t CWorkshopDb::driveLengthMs(int64_t visitId) const {
    int64_t length = 0;
    for (const auto& [from, to] : driveChunkSpans(visitId))
        length += to - from;
    return length;
}
