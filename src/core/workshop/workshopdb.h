#pragma once
// The workshop database: every controller the program talked to, the vehicle
// a fitter attached to it, the visits (one per connection) with their events,
// the backups made before writes (with their content) and the settings of
// the last full read of each visit.
//
// One SQLite file, by default $XDG_DATA_HOME/orbina-q385/workshop.db, opened
// in WAL mode with foreign keys and a busy time-out, so the window and
// q385ctl use it at once. The schema carries its version (PRAGMA user_version)
// and is brought forward step by step when an older file is opened. Every
// change runs in one transaction.
//
// Times are kept as UTC seconds since the epoch; workshopTimeText shows one
// in ISO 8601 with the local offset ("2026-12-13T16:23:30+01:00").
//
// Every method may throw CWorkshopError (nothing else): the caller decides
// how the failure reaches the user. An object is used by one thread at a
// time through its methods (they take a lock of their own); two objects on
// one file (two programs, or two threads) wait for each other at most the
// busy time-out.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "workshop/drivesample.h"

namespace SQLite {
class Database;
}

// ---- what the database holds ----------------------------------------------------------

struct SWorkshopController {
    int64_t id = 0;
    std::string serial;
    std::string deviceName;
    std::string firmware;        // the version as the controller names it ("1.10")
    std::string productionDate;  // as the controller gives it
    int injectors = 0;
    int64_t firstSeen = 0;       // UTC seconds
    int64_t lastSeen = 0;
};

// The vehicle a controller is fitted to (one per serial number). Every field
// but the serial may be unset.
// The engine capacities the workshop screen and q385ctl vehicle take, in cm3.
inline constexpr int kLeastEngineCapacity = 50;
inline constexpr int kMostEngineCapacity = 20000;
struct SWorkshopVehicle {
    std::string serial;
    std::optional<std::string> plate;
    std::optional<std::string> vin;
    std::optional<std::string> make;
    std::optional<std::string> model;
    std::optional<int> engine;       // capacity in cm3, kLeastEngineCapacity .. kMostEngineCapacity
    std::optional<int> year;
    std::optional<int64_t> odometer; // km
    std::optional<std::string> owner;
    std::optional<std::string> phone;
};

// Event kinds, as stored.
namespace workshop_kind {
inline constexpr const char* kRead = "read";
inline constexpr const char* kWrite = "write";
inline constexpr const char* kBackup = "backup";
inline constexpr const char* kCalibration = "calibration";
inline constexpr const char* kMap = "map";
inline constexpr const char* kCorrections = "corrections";
inline constexpr const char* kErrors = "errors";
inline constexpr const char* kErrorsCleared = "errors-cleared";
inline constexpr const char* kFirmware = "firmware";
inline constexpr const char* kFactoryReset = "factory-reset";
inline constexpr const char* kInspection = "inspection";
inline constexpr const char* kInstallation = "installation";
}  // namespace workshop_kind

struct SWorkshopEvent {
    int64_t id = 0;
    int64_t visitId = 0;
    int64_t time = 0;  // UTC seconds
    std::string kind;  // workshop_kind
    bool ok = true;
    std::string detail;
    // False for work that was begun and never completed (the program was cut
    // where nothing could catch it: SIGKILL, the power): `detail` names what
    // was being done, `ok` is false.
    bool finished = true;
};

struct SWorkshopVisit {
    int64_t id = 0;
    std::string serial;
    int64_t started = 0;               // UTC seconds
    std::optional<int64_t> ended;      // not set while the visit goes on (or was cut)
    std::string program;               // "q385" or "q385ctl"
    std::string port;
    std::string firmware;              // the controller's version during the visit
    std::optional<SWorkshopVehicle> vehicle;  // the controller's vehicle today
    std::vector<SWorkshopEvent> events;       // oldest first
    bool hasBackup = false;            // a backup is kept with the visit
    bool hasSnapshot = false;          // the settings of a full read are kept
    int64_t driveMs = 0;               // the length of the drive kept with it (CWorkshopDb::driveLengthMs)
};

struct SWorkshopBackup {
    int64_t id = 0;
    int64_t visitId = 0;
    int64_t eventId = 0;  // its "backup" event
    std::string serial;
    int64_t time = 0;     // UTC seconds
    std::string path;     // the backup file as it was written
    std::string sha256;   // of the content, lower-case hex, as kept when it was made
    std::string content;  // the file's bytes (a settings file)
};

// A controller with its vehicle and its visits' span, for lists of controllers.
struct SWorkshopControllerEntry {
    SWorkshopController controller;
    std::optional<SWorkshopVehicle> vehicle;
    int visits = 0;
    int64_t lastVisit = 0;  // the start of the newest visit; 0: none
};

// ---- failures ---------------------------------------------------------------------------

class CWorkshopError : public std::runtime_error {
public:
    enum class EKind {
        CannotOpen,  // the file or its directory cannot be opened or created
        ReadOnly,    // the file or its directory may not be written
        Full,        // disk full, or the file reached its size limit
        Damaged,     // not a database, or one that fails its check
        Busy,        // another program held the file longer than the busy time-out
        Newer,       // made by a newer program: detail() is its schema version
        NotAFile,    // the path names no regular file: detail() is its st_mode & S_IFMT
        NotOurs,     // a file that is not a workshop database, left untouched: detail() is an ENotOurs
        Other,
    };
    // Why a file is not a workshop database.
    enum ENotOurs {
        kNotSqlite = 0,        // not an SQLite file at all
        kOtherSqlite = 1,      // another program's SQLite file (another mark, or none of our tables)
        kUnreadableSqlite = 2, // an SQLite file without our mark that cannot be read
    };
    CWorkshopError(EKind kind, const std::string& what, int detail = 0)
        : std::runtime_error(what), m_kind(kind), m_detail(detail) {}
    EKind kind() const { return m_kind; }
    int detail() const { return m_detail; }

private:
    EKind m_kind;
    int m_detail;
};

// ---- the database -----------------------------------------------------------------------

// $XDG_DATA_HOME/orbina-q385/workshop.db (the directory is not created here).
std::string defaultWorkshopDbPath();
// UTC seconds as ISO 8601 with the local offset: "2026-12-13T16:23:30+01:00".
std::string workshopTimeText(int64_t utcSeconds);
// The time now, UTC seconds.
int64_t workshopNow();
// SHA-256 of bytes, lower-case hex.
std::string workshopSha256(const std::string& bytes);
// A VIN: 17 characters of 0-9 and A-Z without I, O and Q.
bool isValidVin(const std::string& vin);
// A plate or VIN as it is compared: without spaces and hyphens, upper case
// ("wx-1234 a" -> "WX1234A"). The database compares with the same rule in SQL.
std::string workshopPlateKey(const std::string& text);
// A date or time typed by the user, as UTC seconds: "YYYY-MM-DD" (local
// midnight; with `endOfDay` the last second of that day), or a full ISO 8601
// time "YYYY-MM-DDTHH:MM[:SS]" (a space may stand for the T) in local time, or
// with "Z" or an offset "+HH:MM". Nothing for anything else (no such date).
std::optional<int64_t> parseWorkshopTime(const std::string& text, bool endOfDay = false);

// Which visits a search lists. Every condition given must hold.
struct SWorkshopVisitFilter {
    // The controller's serial, plate, VIN or owner contains it (see CWorkshopDb::search).
    std::string query;
    // The visit holds an event of this kind (workshop_kind); empty: any.
    std::string kind;
    // The visit began in the span or holds an event in it (with `kind`: an
    // event of that kind in it), UTC seconds, both ends included.
    std::optional<int64_t> since, until;
    int limit = 0;  // at most (0: all), newest first
};

// The visit a connection joined (CWorkshopDb::joinVisit).
struct SWorkshopJoined {
    int64_t visitId = 0;
    int64_t started = 0;  // UTC seconds: the visit's own start
};

class CWorkshopDb {
public:
    static constexpr int kSchemaVersion = 3;
    // PRAGMA application_id of our files: "Q385" in ASCII. A file made before
    // the mark is recognised by its tables and marked when opened to write.
    static constexpr int32_t kApplicationId = 0x51333835;
    static constexpr int kBusyTimeoutMs = 5000;

    CWorkshopDb();
    ~CWorkshopDb();
    CWorkshopDb(const CWorkshopDb&) = delete;
    CWorkshopDb& operator=(const CWorkshopDb&) = delete;

    struct SOpenResult {
        // Set when a damaged file was found and moved aside (with its -wal and
        // -shm) before a new database was started: where the old one is now.
        std::string damagedMovedTo;
    };
    // Opens (creating when missing, with its directory, the file 0600) and
    // brings the schema forward. The path is looked at before SQLite opens it:
    // no regular file (a FIFO, a directory, a device) is refused (NotAFile),
    // and so is any file that is not ours (NotOurs: not SQLite, or another
    // program's SQLite file), byte for byte untouched. The schema is created
    // only in an empty file or one with our mark. A file of ours (our mark, or
    // the SQLite header and our tables) that is not a database or fails the
    // quick check is renamed to "<path>.damaged-YYYYMMDD-HHMMSS" and a new one
    // started. A file of a newer schema is refused untouched (Newer).
    // Throws CWorkshopError when it cannot be used at all.
    SOpenResult open(const std::string& path);
    // Opens an existing file only to read it (history, check), or to change it
    // (readOnly false: the vehicle); never creates, never moves a file aside,
    // refuses what open() refuses.
    void openExisting(const std::string& path, bool readOnly = true);
    bool isOpen() const;
    // How long a change waits for another program's write lock before it
    // fails as busy (kBusyTimeoutMs unless set); for this connection and later opens.
    void setBusyTimeoutMs(int ms);
    // Opened to read a file whose schema another program has not committed yet
    // (it is creating the file this moment): it holds nothing, as if missing.
    bool holdsNoSchema() const { return m_noSchema; }
    const std::string& path() const { return m_path; }
    void close();

    // ---- recording ------------------------------------------------------------------
    // Adds the controller or brings its identity and last-seen time up to date;
    // its id.
    int64_t upsertController(const SWorkshopController& controller, int64_t now);
    // A new visit of the controller (by serial, which must be recorded); its id.
    int64_t beginVisit(const std::string& serial, int64_t started, const std::string& program,
                       const std::string& port, const std::string& firmware);
    void endVisit(int64_t visitId, int64_t ended);
    // The controller's newest visit when `program` made it and it was last busy
    // (its end, its newest event, else its start) at most `withinSeconds` before
    // `now`: it goes on (its end cleared) and is returned. Nothing when the
    // controller's newest visit is another program's, older, or there is none
    // (begin one), or withinSeconds is 0 or less.
    std::optional<SWorkshopJoined> joinVisit(const std::string& serial, const std::string& program, int64_t now,
                                             int64_t withinSeconds);
    int64_t addEvent(int64_t visitId, int64_t time, const std::string& kind, bool ok,
                     const std::string& detail);
    // Work on the controller that begins: an event kept as started (not
    // finished) until finishEvent replaces it; its id.
    int64_t startEvent(int64_t visitId, int64_t time, const std::string& kind, const std::string& detail);
    // The started event `startedId` replaced by the completed one (as addEvent
    // adds it) in one transaction; the new event's id.
    int64_t finishEvent(int64_t startedId, int64_t visitId, int64_t time, const std::string& kind, bool ok,
                        const std::string& detail);
    // The backup made before a write, with its own "backup" event in the
    // same transaction; the backup's id.
    int64_t addBackup(int64_t visitId, int64_t time, const std::string& path,
                      const std::string& content, const std::string& detail);
    // The settings (.ssf text) of the visit's last full read; replaces an earlier one.
    void setSnapshot(int64_t visitId, int64_t time, const std::string& ssfText);

    // ---- kept drives ----------------------------------------------------------------
    // A drive is kept with its visit in chunks of about 30 s: the timed samples
    // (ms since the visit began) of the span [fromMs, toMs), compressed
    // (drivechunk.h). Chunks of one visit follow each other in time.
    //
    // Keeps the chunk of `samples` (times ascending, within the span) and drops
    // the visit's chunks that begin more than keepMs before the end of the
    // newest, oldest first, in one transaction. A chunk in which the engine
    // never turned (rpm 0 throughout) is not kept: false.
    bool addDriveChunk(int64_t visitId, int64_t fromMs, int64_t toMs, const TDrive& samples, int64_t keepMs);
    // The samples kept with the visit whose time lies in [fromMs, toMs], in
    // time order; empty when the visit keeps no drive. A chunk that cannot be
    // read back (damaged) is left out and logged.
    TDrive drive(int64_t visitId, int64_t fromMs = 0, int64_t toMs = INT64_MAX) const;
    // How much driving the visit keeps: the spans of its chunks added up, ms.
    int64_t driveLengthMs(int64_t visitId) const;
    // The visit's chunks: their spans, oldest first (for tests and the check).
    std::vector<std::pair<int64_t, int64_t>> driveChunkSpans(int64_t visitId) const;

    // ---- the vehicle ----------------------------------------------------------------
    // Attaches or changes the vehicle of a recorded controller: the fields set
    // in `vehicle` replace the stored ones, unset ones stay. Throws (Other)
    // when the serial is not recorded.
    void setVehicle(const SWorkshopVehicle& vehicle);
    std::optional<SWorkshopVehicle> vehicle(const std::string& serial);
    // The serials of the other controllers whose vehicle has this VIN
    // (ignoring spaces, hyphens and case), by serial.
    std::vector<std::string> vinHolders(const std::string& vin, const std::string& exceptSerial);
    // Erases the owner's name and phone of every vehicle matching the query
    // (as search); the serial numbers of the vehicles changed.
    std::vector<std::string> forgetOwner(const std::string& query);
    // The same for the vehicle of one serial number only; false when it has none.
    bool forgetOwnerOf(const std::string& serial);

    // ---- finding --------------------------------------------------------------------
    // The visits of every controller whose serial, plate, VIN or owner contains
    // `query` (case-insensitive; empty: every visit), newest first, at most
    // `limit` (0: all), each with its events and vehicle.
    // Plates and VINs match ignoring spaces, hyphens and case ("wx1234" finds
    // "WX 1234A").
    std::vector<SWorkshopVisit> search(const std::string& query, int limit = 0);
    std::vector<SWorkshopVisit> search(const SWorkshopVisitFilter& filter);
    // True when the file holds at least one visit.
    bool hasVisits();
    std::optional<SWorkshopVisit> visit(int64_t visitId);
    // The controllers matching the query (as search), the one seen last first.
    std::vector<SWorkshopControllerEntry> controllers(const std::string& query, int limit = 0);
    std::optional<SWorkshopController> controller(const std::string& serial);
    // The backup kept with a visit (the newest when there are several).
    std::optional<SWorkshopBackup> visitBackup(int64_t visitId);
    // Every backup, newest first, content left empty (visitBackup has it);
    // only those of one serial when it is given.
    std::vector<SWorkshopBackup> backups(const std::string& serial = {});
    // The settings snapshot of a visit; nothing when none was kept.
    std::optional<std::string> visitSnapshot(int64_t visitId);
    // The newest snapshot of a controller and its visit's id.
    std::optional<std::pair<int64_t, std::string>> latestSnapshot(const std::string& serial);
    // The newest event of a kind for a controller.
    std::optional<SWorkshopEvent> latestEvent(const std::string& serial, const std::string& kind);
    // The controller's work that was begun and never finished, oldest first,
    // leaving out any that a later completed event of the same kind made good.
    std::vector<SWorkshopEvent> unfinishedEvents(const std::string& serial);

    // ---- keeping it -----------------------------------------------------------------
    // A consistent copy through SQLite's backup interface, written to a
    // temporary file beside `target` and renamed over it.
    void backupTo(const std::string& target);
    // PRAGMA integrity_check: empty when the file is sound, else its findings.
    std::vector<std::string> integrityCheck();

    // For tests and the benchmark: the connection itself.
    SQLite::Database& database();

private:
    // Opens the SQLite connection on m_path (the file exists) and reads its
    // schema version: refuses a newer one.
    void connect(bool readOnly);
    // Throws for a schema version this program cannot use: newer than it knows, or below 0.
    void refuseNewer(int version) const;
    // Sets our application id (in a write transaction) where it is not set.
    void mark();
    void configure();
    void migrate();
    std::vector<SWorkshopEvent> eventsOf(int64_t visitId);
    int64_t insertEvent(int64_t visitId, int64_t time, const std::string& kind, bool ok, const std::string& detail,
                        bool finished);
    // The events' "finished" column (of `table`, "e."), or 1 for a file of the first schema.
    std::string finishedColumn(const std::string& table = {}) const;
    std::optional<SWorkshopVehicle> vehicleOfController(int64_t controllerId);
    int64_t controllerId(const std::string& serial);

    mutable std::recursive_mutex m_lock;
    std::unique_ptr<SQLite::Database> m_db;
    std::string m_path;
    bool m_noSchema = false;
    // The schema of the file as opened (an older one is read as it is when
    // opened only to read).
    int m_version = kSchemaVersion;
    int m_busyTimeoutMs = kBusyTimeoutMs;
};
