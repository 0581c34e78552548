#pragma once
// The workshop screen's logic: finding controllers and vehicles in the
// workshop database, their visits and the events of a visit as rows of text,
// the vehicle of a controller (checked, saved, the owner forgotten) and
// programming the backup kept with a visit into the connected controller.
//
// It opens the database the document's record writes in a connection of its
// own (WAL lets the record write meanwhile). Every method catches the
// database's failures and turns them into a translated text; none throws.
// One object is used by one thread at a time (the window runs the searches
// on a worker while the event loop goes on).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "workshop/drivesample.h"
#include "workshop/report.h"
#include "workshop/workshopdb.h"

class IDeviceSession;
class IWorkshopRecord;

// The longest lists the screen shows; a search narrows them.
inline constexpr int kWorkshopControllerLimit = 200;
inline constexpr int kWorkshopVisitLimit = 500;

// What the vehicle dialog collects, as typed.
struct SVehicleForm {
    std::string plate, vin, make, model, engine, year, odometer, owner, phone;
};

class CWorkshopScreen {
public:
    // `dbPath`: the database file (the document's record's); empty: none.
    explicit CWorkshopScreen(std::string dbPath);
    ~CWorkshopScreen();
    CWorkshopScreen(const CWorkshopScreen&) = delete;
    CWorkshopScreen& operator=(const CWorkshopScreen&) = delete;

    // The database file of a workshop record; empty when there is none.
    static std::string databasePathOf(const IWorkshopRecord* record);

    const std::string& path() const { return m_path; }
    // The last failure as a translated text (empty after a success): what the
    // screen shows in place of the lists.
    const std::string& problem() const { return m_problem; }

    // ---- finding --------------------------------------------------------------------
    // Controllers whose serial, plate, VIN or owner contains the query (any
    // case; empty: all), the one seen last first, each with its vehicle.
    std::vector<SWorkshopControllerEntry> controllers(const std::string& query,
                                                      int limit = kWorkshopControllerLimit);
    // The visits of one controller, newest first, with their events.
    std::vector<SWorkshopVisit> visits(const std::string& serial, int limit = kWorkshopVisitLimit);
    std::optional<SWorkshopVisit> visit(int64_t visitId);

    // ---- rows of text (translated) ---------------------------------------------------
    static std::vector<std::string> controllerHeader();
    // Plate, make and model, owner, serial, last visit.
    static std::vector<std::string> controllerRow(const SWorkshopControllerEntry& e);
    static std::vector<std::string> visitHeader();
    // Date, program, firmware, events summary.
    static std::vector<std::string> visitRow(const SWorkshopVisit& v);
    static std::vector<std::string> eventHeader();
    // Time, kind, ok/failed/not finished, detail.
    static std::vector<std::string> eventRow(const SWorkshopEvent& e);
    // The events among `events` that were begun and never finished, one line
    // each for the report: "YYYY-MM-DD HH:MM kind: begun and not finished; the
    // way out (detail)".
    static std::vector<std::string> unfinishedLines(const std::vector<SWorkshopEvent>& events);
    // An event kind in words ("zapis" for write); an unknown kind as stored.
    static std::string kindText(const std::string& kind);
    // The kinds of a visit's events in their order, repeated ones counted
    // ("odczyt, 2 × zapis, kopia ustawień"), how many failed and how many were
    // never finished.
    static std::string eventsSummary(const SWorkshopVisit& v);
    // "YYYY-MM-DD HH:MM" / "HH:MM:SS" in local time.
    static std::string dateText(int64_t utcSeconds);
    static std::string timeText(int64_t utcSeconds);

    // ---- the vehicle ------------------------------------------------------------------
    std::optional<SWorkshopVehicle> vehicle(const std::string& serial);
    // Checks the form: the VIN (isValidVin, any case typed, spaces around
    // ignored) and the numbers. False with a translated text naming the field;
    // true with the vehicle (every empty field unset, the VIN in capitals).
    static bool checkVehicle(const SVehicleForm& form, const std::string& serial,
                             SWorkshopVehicle& vehicle, std::string& problem);
    static SVehicleForm formOf(const std::optional<SWorkshopVehicle>& vehicle);
    // Stores the vehicle of a recorded controller: every field as given, an
    // unset one cleared (the dialog shows them all). False: problem() says why.
    bool saveVehicle(const SWorkshopVehicle& vehicle);
    // Erases the owner's name and phone of the controller's vehicle.
    bool forgetOwner(const std::string& serial);

    // ---- the installation report of a visit -------------------------------------------
    // The report as the settings were read in that visit (its snapshot): the
    // vehicle as it is recorded now, the visit's error codes (cleared ones
    // count as none; nothing when they were not read then), the newest
    // successful calibration up to the visit's end, the workshop and the
    // installer from the configuration. False: problem() says why (a visit
    // without a full read has nothing to report).
    bool reportOfVisit(int64_t visitId, SReportData& data);
    // The drive kept with a visit (empty when it keeps none) and the settings
    // snapshot kept with it, when there is one that reads. False: problem()
    // says why (the database, or no such visit).
    bool visitDrive(int64_t visitId, TDrive& drive, std::optional<CLPGSettings>& settings);
    static SReportVehicle reportVehicle(const std::optional<SWorkshopVehicle>& vehicle);

    // ---- restoring a visit's backup ---------------------------------------------------
    enum class ERestoreResult {
        Done,         // written; the controller was read back and compared
        NoBackup,     // the visit keeps no backup (said)
        NotConnected, // no controller (said)
        Declined,     // the question was not answered Yes
        Changed,      // the content changed since it was kept (said): nothing written
        Failed,       // the database, the temporary file or the write failed (said)
    };
    struct SRestoreOutcome {
        ERestoreResult result = ERestoreResult::Failed;
        // After a write: the settings keys in which the controller, read back,
        // differs from the backup (empty: it holds the backup); whether the
        // read-back worked.
        std::vector<std::string> differences;
        bool readBack = false;
    };
    // Asks "Czy wpisać do sterownika kopię ustawień z <date>?" (with a warning
    // when the backup is of another controller) through the device's UI
    // host, then programs the backup's content exactly as loading a settings
    // file does (the session's load-and-write of the content, written to a
    // temporary file), reads every group back and tells the user what the
    // controller holds. Runs on the worker: it talks to the controller.
    SRestoreOutcome restoreVisitBackup(IDeviceSession& session, int64_t visitId);

private:
    // Opens the database when it is not open yet; false: problem() says why.
    bool ready();
    void failed(const CWorkshopError& e);

    std::string m_path;
    std::string m_problem;
    std::unique_ptr<CWorkshopDb> m_db;
};
