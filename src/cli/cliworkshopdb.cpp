/*
 * Provides the subcommands that work on the workshop database (vehicle, history, log and workshop)
 * and the helpers other commands use to read it. Those helpers supply the backup of a visit to
 * program, the backups listed per controller, the vehicle and drive analysis for a report, and a
 * report built wholly from stored data. Commands that need no controller go through runFirst to
 * runWorkshopDbOffline, which opens the database for that command alone. vehicle set and show
 * connect first and use the file the connection's workshop record uses. Reading opens an existing
 * file and tells a missing file apart from an unreadable one; writing opens or creates the file
 * and reports a damaged file it moved aside. CEndsOnSignals sets default signal actions around
 * database work and puts the run's handlers back when it goes out of scope, and failures arrive as
 * CWorkshopError and are turned into messages by dbProblemText.
 */
#include "cli/cliworkshopdb.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>

#include <CLI/CLI.hpp>

#include "screens/devicedoor.h"
#include "app/settingsbackup.h"
#include "cli/clicommand.h"
#include "cli/cliuihost.h"
#include "cli/clireport.h"
#include "data/settingsfile.h"
#include "screens/reportfill.h"
#include "screens/workshopscreen.h"
#include "workshop/drivelog.h"
#include "workshop/report.h"
#include "cli/clioptions.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "lang/utf.h"
#include "link/diagrecording.h"
#include "platform/directories.h"
#include "platform/regularfile.h"
#include "platform/userlocale.h"
#include "workshop/workshopdb.h"
#include "workshop/workshoprecord.h"

namespace {

// The event kinds history --kind takes.
const char* const kEventKinds[] = {
    workshop_kind::kRead,         workshop_kind::kWrite,     workshop_kind::kBackup,
    workshop_kind::kCalibration,  workshop_kind::kMap,       workshop_kind::kCorrections,
    workshop_kind::kErrors,       workshop_kind::kErrorsCleared, workshop_kind::kFirmware,
    workshop_kind::kFactoryReset, workshop_kind::kInspection, workshop_kind::kInstallation};

// A present text is UTF-8-escaped, and an absent one becomes JSON null.
TCliJson optJson(const std::optional<std::string>& v) { return v ? TCliJson(utf8Escaped(*v)) : TCliJson(nullptr); }
template <class T>
TCliJson optNumber(const std::optional<T>& v) {
    // An absent number becomes null, so every key of a vehicle is present in the output whether it
    // is set or not.
    return v ? TCliJson(*v) : TCliJson(nullptr);
}

// With no vehicle, an empty SWorkshopVehicle is used, so the object still has every key: the
// serial plus nulls.
TCliJson vehicleJson(const std::string& serial, const std::optional<SWorkshopVehicle>& v) {
    SWorkshopVehicle none;
    const SWorkshopVehicle& x = v ? *v : none;
    return {{"serial", textFrom8bit(serial)},   {"plate", optJson(x.plate)},       {"vin", optJson(x.vin)},
            {"make", optJson(x.make)},          {"model", optJson(x.model)},       {"engine", optNumber(x.engine)},
            {"year", optNumber(x.year)},        {"odometer", optNumber(x.odometer)}, {"owner", optJson(x.owner)},
            {"phone", optJson(x.phone)}};
}

// The length of a kept drive as H:MM:SS; "-" when the visit keeps none.
std::string driveLengthText(int64_t ms) {
    // Zero or negative means the visit keeps no drive. For example, 3723500 ms is 3723 s, printed
    // as "1:02:03".
    if (ms <= 0)
        return "-";
    // Milliseconds are truncated to whole seconds; hours are not wrapped at 24.
    const int64_t s = ms / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    return text;
}

// Builds one visit with all its events for the history JSON. Texts that come from the database are
// UTF-8-escaped, and times use workshopTimeText, as in the text listing.
TCliJson visitJson(const SWorkshopVisit& v) {
    TCliJson events = TCliJson::array();
    for (const SWorkshopEvent& e : v.events)
        events.push_back({{"time", workshopTimeText(e.time)},
                          {"kind", e.kind},
                          {"ok", e.ok},
                          {"finished", e.finished},
                          {"detail", utf8Escaped(e.detail)}});
    return {{"id", v.id},
            {"serial", textFrom8bit(v.serial)},
            {"started", workshopTimeText(v.started)},
            {"ended", v.ended ? TCliJson(workshopTimeText(*v.ended)) : TCliJson(nullptr)},
            {"program", v.program},
            {"port", utf8Escaped(v.port)},
            {"firmware", v.firmware},
            {"vehicle", v.vehicle ? vehicleJson(v.serial, v.vehicle) : TCliJson(nullptr)},
            {"backup", v.hasBackup},
            {"events", events},
            {"driveSeconds", v.driveMs / 1000}};
}

}  // namespace

// Builds the message in four parts: the translated headline, then either the "held by" text for a
// busy file or the error's translated reason, then the escaped raw error text, and on a new line
// the way-out advice for that error.
std::string dbProblemText(std::string_view headline, const CWorkshopError& e) {
    const std::string what =
        e.kind() == CWorkshopError::EKind::Busy ? tr(msg::kWorkshopHeldBy) : workshopReasonText(e);
    return tr(headline) + what + ": " + utf8Escaped(e.what()) + "\n" + workshopWayOutText(e);
}

namespace {

// While the database alone is read or changed (no controller, no file of
// the user's being written), SIGINT, SIGTERM and SIGHUP end the program at
// once as they end any tool: it never sits deaf in a wait for a busy file,
// and a transaction cut there is rolled back by SQLite. The handlers of the
// run are back when the scope ends.
class CEndsOnSignals {
public:
    // Each of the three signals is set to its default action, and the previous action is saved in
    // m_saved at the same index.
    CEndsOnSignals() {
        struct sigaction plain {};
        plain.sa_handler = SIG_DFL;
        sigemptyset(&plain.sa_mask);
        for (size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], &plain, &m_saved[i]);
        // One that came before (the handler only noted it) ends it now.
        if (cliInterrupted())
            ::raise(SIGINT);
    }
    // Restores the saved actions in the same order, so the run's handlers are back when the scope
    // ends, on every path out of it.
    ~CEndsOnSignals() {
        for (size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], &m_saved[i], nullptr);
    }
    // Copying is deleted, because two copies would restore the saved actions twice.
    CEndsOnSignals(const CEndsOnSignals&) = delete;
    CEndsOnSignals& operator=(const CEndsOnSignals&) = delete;

private:
    // m_saved is sized from this list, so adding a signal here adds its slot too.
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction m_saved[std::size(kSignals)] {};
};

// The database for reading only; nothing (said, status in `status`) when it
// cannot be read. A missing file is no failure: `missing` is set.
std::unique_ptr<CWorkshopDb> openForReading(const SCliOptions& o, CCliUiHost* host, bool& missing) {
    // A missing file is no failure: the caller gets nullptr with missing set and decides what that
    // means for its command.
    missing = false;
    const std::string path = workshopDbPath(o);
    std::error_code ec;
    // The error_code form keeps exists from throwing, so a failed test returns false and is
    // handled as a missing file.
    if (!std::filesystem::exists(path, ec)) {
        missing = true;
        return nullptr;
    }
    // Every read in this file opens the file through openExisting, which does not create it.
    auto db = std::make_unique<CWorkshopDb>();
    try {
        db->openExisting(path, true);
        return db;
    } catch (const CWorkshopError& e) {
        // A null host keeps the helper silent; the report and backup-listing helpers use that to
        // leave their section out without a message.
        if (host)
            host->messageBox(dbProblemText(msg::kWorkshopDbUnreadable, e), EMsgIcon::Error);
        // An unreadable file gives nullptr with missing false, which callers turn into the
        // file-error status.
        return nullptr;
    }
}

// The same for a command that needs the file: nothing when it is missing
// (said, `status` missingStatus) or cannot be read (said, kExitFileError).
std::unique_ptr<CWorkshopDb> openNeededForReading(const SCliOptions& o, CCliUiHost& host, int missingStatus,
                                                  int& status) {
    // status is set on every call but is meaningful only when the result is null. A missing file
    // gives the caller's missingStatus, anything else kExitFileError. For example, workshopBackup
    // passes kExitFileError and driveLog passes kExitFailed.
    bool missing = false;
    std::unique_ptr<CWorkshopDb> db = openForReading(o, &host, missing);
    if (missing)
        host.messageBox(tr(msg::kWorkshopDbMissing) + utf8Escaped(workshopDbPath(o)), EMsgIcon::Error);
    status = missing ? missingStatus : kExitFileError;
    return db;
}

// What history was asked to find, as typed: the query and the filters.
std::string historyAsked(const SCliOptions& o) {
    // Rebuilds the search as the user typed it, for the "no visit matches" message. For example, a
    // query "WX" with --kind map gives "WX --kind map".
    std::string asked = o.query;
    auto add = [&](const char* option, const std::string& value) {
        if (!value.empty())
            asked += (asked.empty() ? "" : " ") + std::string(option) + " " + value;
    };
    add("--kind", o.historyKind);
    add("--since", o.sinceText);
    add("--until", o.untilText);
    // Control characters in the typed text are escaped before the text reaches the terminal.
    return printableText(asked);
}

int history(const SCliOptions& o, CCliUiHost& host, const TCliPrint& print) {
    // The guard covers the whole command, printing included.
    const CEndsOnSignals ends;
    bool missing = false;
    std::unique_ptr<CWorkshopDb> db = openForReading(o, &host, missing);
    // Only an unreadable file fails; a missing one continues with no visits and ends with a
    // message and status 0.
    if (!db && !missing)
        return kExitFileError;
    std::vector<SWorkshopVisit> visits;
    bool any = false;  // the file holds a visit at all
    // A file another program is creating this moment holds no visit yet.
    if (db && !db->holdsNoSchema()) {
        try {
            SWorkshopVisitFilter filter;
            filter.query = o.query;
            filter.kind = o.historyKind;
            if (o.since)
                filter.since = *o.since;
            if (o.until)
                filter.until = *o.until;
            filter.limit = o.limit;
            visits = db->search(filter);
            // hasVisits is asked only when the search found nothing. It decides whether "no match"
            // or "no visits" is said.
            any = !visits.empty() || db->hasVisits();
        } catch (const CWorkshopError& e) {
            host.messageBox(dbProblemText(msg::kWorkshopDbUnreadable, e), EMsgIcon::Error);
            return kExitFileError;
        }
    }
    // The JSON output is always one array, even for a missing file or no matches, and the status
    // is 0 in each case.
    if (o.json) {
        TCliJson list = TCliJson::array();
        for (const SWorkshopVisit& v : visits)
            list.push_back(visitJson(v));
        print(cliJsonText(list) + "\n");
        return kExitOk;
    }
    if (visits.empty()) {
        // Visits kept, none of them asked for: what was asked is named.
        const std::string asked = historyAsked(o);
        // A missing file names its path. Kept visits with something asked name what was asked.
        // Anything else, including an empty file searched with a query, gets the plain "no visits"
        // message.
        host.messageBox(missing           ? tr(msg::kWorkshopDbMissing) + utf8Escaped(workshopDbPath(o))
                        : any && !asked.empty() ? tr(msg::kWorkshopNoVisitMatches) + asked
                                          : tr(msg::kWorkshopNoVisits),
                        EMsgIcon::Information);
        return kExitOk;
    }
    std::string out;
    for (const SWorkshopVisit& v : visits) {
        // One line per visit and per event whatever the texts hold: every
        // control character (a TAB, a line end, ESC) is shown as \xNN.
        const std::string plate = v.vehicle && v.vehicle->plate ? printableText(*v.vehicle->plate) : "-";
        // One tab-separated line per visit, in the column order that the history footer documents.
        out += std::to_string(v.id) + "\t" + workshopTimeText(v.started) + "\t" +
               (v.ended ? workshopTimeText(*v.ended) : std::string("-")) + "\t" + textFrom8bit(v.serial) + "\t" +
               plate + "\t" + printableText(v.program) + "\t" + printableText(v.port) + "\t" +
               printableText(v.firmware) + "\t" + driveLengthText(v.driveMs) + "\t" +
               (v.hasBackup ? "backup" : "-") + "\n";
        for (const SWorkshopEvent& e : v.events)
            out += "\t" + workshopTimeText(e.time) + "\t" + printableText(e.kind) + "\t" +
                   (!e.finished ? "unfinished" : e.ok ? "ok" : "failed") + "\t" + printableText(e.detail) + "\n";
    }
    print(out);
    return kExitOk;
}

// The database for writing (created when missing); nothing when it cannot be used (said).
std::unique_ptr<CWorkshopDb> openForWriting(const SCliOptions& o, CCliUiHost& host, std::string_view failure) {
    // open creates a missing file. A damaged file moved aside is reported as a warning, and the
    // fresh database is still returned.
    auto db = std::make_unique<CWorkshopDb>();
    try {
        CWorkshopDb::SOpenResult r = db->open(workshopDbPath(o));
        if (!r.damagedMovedTo.empty())
            host.messageBox(tr(msg::kWorkshopMovedAside) + utf8Escaped(r.damagedMovedTo), EMsgIcon::Warning);
        return db;
    } catch (const CWorkshopError& e) {
        // failure is the headline for the command that wanted to write, for example "vehicle not
        // saved".
        host.messageBox(dbProblemText(failure, e), EMsgIcon::Error);
        return nullptr;
    }
}

int vehicleForget(const SCliOptions& o, CCliUiHost& host, const TCliPrint& print) {
    // The signal guard also covers the write; a transaction cut short by a signal is left to
    // SQLite to roll back.
    const CEndsOnSignals ends;
    bool missing = false;
    // The read probe runs first so that a missing file is reported as no match and forget does not
    // create an empty database. The handle it opens is a temporary that closes at the end of this
    // statement.
    if (!openForReading(o, nullptr, missing) && missing) {
        host.messageBox(tr(msg::kVehicleNoMatch) + printableText(o.query), EMsgIcon::Error);
        return kExitFailed;
    }
    std::unique_ptr<CWorkshopDb> db = openForWriting(o, host, msg::kVehicleNotSaved);
    if (!db)
        return kExitFileError;
    try {
        // forgetOwner returns the serial of each vehicle that was changed. An empty list means
        // nothing matched and ends with status 1.
        const std::vector<std::string> serials = db->forgetOwner(o.query);
        if (serials.empty()) {
            host.messageBox(tr(msg::kVehicleNoMatch) + printableText(o.query), EMsgIcon::Error);
            return kExitFailed;
        }
        std::string out;
        for (const std::string& s : serials)
            out += tr(msg::kVehicleForgotten) + textFrom8bit(s) + "\n";
        print(out);
        return kExitOk;
    } catch (const CWorkshopError& e) {
        host.messageBox(dbProblemText(msg::kVehicleNotSaved, e), EMsgIcon::Error);
        return kExitFileError;
    }
}

int workshopBackup(const SCliOptions& o, CCliUiHost& host, const TCliPrint& print) {
    int status = kExitOk;
    // A missing file is a file error for backup, and the message names the expected path.
    std::unique_ptr<CWorkshopDb> db = openNeededForReading(o, host, kExitFileError, status);
    if (!db)
        return status;
    try {
        // backupTo reports every failure as a CWorkshopError; the message then carries the raw
        // error text.
        db->backupTo(o.file);
    } catch (const CWorkshopError& e) {
        host.messageBox(tr(msg::kWorkshopCopyFailed) + utf8Escaped(e.what()), EMsgIcon::Error);
        return kExitFileError;
    }
    print(tr(msg::kWorkshopCopied) + utf8Escaped(o.file) + "\n");
    return kExitOk;
}

// The check's verdict: 0 sound, 1 damaged (the findings said), 4 not checked
// (busy, newer, not ours, not a regular file, cannot be opened, missing).
int workshopCheck(const SCliOptions& o, CCliUiHost& host, const TCliPrint& print) {
    // Statuses: 0 for a sound file, 1 for damage with the findings listed, and 4 for anything that
    // could not be checked.
    const CEndsOnSignals ends;
    const std::string path = workshopDbPath(o);
    std::error_code ec;
    // A missing file is reported before any open, so the check never creates one.
    if (!std::filesystem::exists(path, ec)) {
        host.messageBox(tr(msg::kWorkshopDbMissing) + utf8Escaped(path), EMsgIcon::Error);
        return kExitFileError;
    }
    std::vector<std::string> findings;
    try {
        CWorkshopDb db;
        // The database is opened only inside the try block, so a failure to open and a failure of
        // the check land in the same handler.
        db.openExisting(path, true);
        // An empty list of findings means the integrity check passed.
        findings = db.integrityCheck();
    } catch (const CWorkshopError& e) {
        // Only a file of ours that SQLite cannot read as a database is damaged;
        // anything else was not checked, and says what it is.
        if (e.kind() != CWorkshopError::EKind::Damaged) {
            host.messageBox(dbProblemText(msg::kWorkshopNotChecked, e), EMsgIcon::Error);
            return kExitFileError;
        }
        // A damaged file becomes a single finding, so it gets the same report and status 1 as a
        // file that failed the check.
        findings.push_back(e.what());
    }
    if (findings.empty()) {
        print(tr(msg::kWorkshopCheckOk) + utf8Escaped(path) + "\n");
        return kExitOk;
    }
    std::string text = tr(msg::kWorkshopCheckFailed) + utf8Escaped(path);
    for (const std::string& f : findings)
        text += "\n  " + utf8Escaped(f);
    host.messageBox(text + "\n" + tr(msg::kWorkshopDamagedAdvice), EMsgIcon::Error);
    return kExitFailed;
}

// log VISIT_ID -o FILE: the visit's kept drive written as a recording file.
int driveLog(const SCliOptions& o, CCliUiHost& host, const TCliPrint& print) {
    // The visit's ID as text, used only in messages.
    const std::string visit = std::to_string(o.logVisit);
    // Seconds are rounded to milliseconds; for example, --from 1.5 becomes 1500. Without --from
    // and --to, the span runs from 0 to INT64_MAX, which takes the whole drive.
    const int64_t fromMs = o.logFrom ? static_cast<int64_t>(std::llround(*o.logFrom * 1000.0)) : 0;
    const int64_t toMs = o.logTo ? static_cast<int64_t>(std::llround(*o.logTo * 1000.0)) : INT64_MAX;
    TDrive drive;
    {
        const CEndsOnSignals ends;
        int status = kExitOk;
        // A missing file is status 1 for log, like a missing visit.
        std::unique_ptr<CWorkshopDb> db = openNeededForReading(o, host, kExitFailed, status);
        if (!db)
            return status;
        try {
            // A file with no schema yet holds no visits, so that case is handled like an unknown
            // ID.
            if (db->holdsNoSchema() || !db->visit(o.logVisit)) {
                host.messageBox(tr(msg::kDriveNoSuchVisit) + visit, EMsgIcon::Error);
                return kExitFailed;
            }
            drive = db->drive(o.logVisit, fromMs, toMs);
            if (drive.empty()) {
                // "None in the span" is said only when a span was asked for and the visit does
                // keep some drive; otherwise the message is that no drive is kept.
                const bool any = (o.logFrom || o.logTo) && db->driveLengthMs(o.logVisit) > 0;
                host.messageBox(tr(any ? msg::kDriveNoneInSpan : msg::kDriveNoneKept) + visit, EMsgIcon::Error);
                return kExitFailed;
            }
        } catch (const CWorkshopError& e) {
            host.messageBox(dbProblemText(msg::kWorkshopDbUnreadable, e), EMsgIcon::Error);
            return kExitFileError;
        }
    }
    // Only "csv" chooses the spreadsheet form; anything else writes the recording format.
    const SFileResult result = writeDriveRecording(drive, o.logFormat == "csv", o.file);
    if (!result.ok()) {
        host.messageBox(tr(msg::kDriveNotWritten) + fileProblemText(utf8Escaped(o.file), result), EMsgIcon::Error);
        return kExitFileError;
    }
    print(tr(msg::kDriveWritten) + utf8Escaped(o.file) + " (" + tr(msg::kDriveSamples) + std::to_string(drive.size()) +
          ")\n");
    return kExitOk;
}

// An option that was not given is valid; a given option must be non-empty.
bool validVehicleText(const std::optional<std::string>& v) { return !v || !v->empty(); }

// A usage error said before the session chooses the language: chosen here, as the session does.
void chooseLanguageEarly(const SCliOptions& o) {
    // Mirrors the session's choice: the language directory, then the default from the user's
    // locale, then an explicit language when o.language is 0 or more.
    setLanguageDirectory(resourceDirectory("OB_Lang"));
    defaultLanguage(userLanguageId());
    if (o.language >= 0)
        setCurrentLanguage(o.language);
}

}  // namespace

void addWorkshopDbCommands(CLI::App& app, SCliOptions& o) {
    CLI::App* vehicle = app.add_subcommand(
        "vehicle", "Attach a vehicle to the connected controller, show it, or forget its owner");
    vehicle->add_option("action", o.dbAction, "set, show or forget")
        ->type_name("set|show|forget")
        ->required()
        ->check(CLI::Validator(CLI::IsMember({"set", "show", "forget"})).description(""));
    vehicle->add_option("query", o.query, "forget: serial number, plate, VIN or owner (a part of it)")
        ->type_name("QUERY");
    vehicle->add_option("--plate", o.plate, "Registration plate")->type_name("P");
    vehicle->add_option("--vin", o.vin, "Vehicle identification number: 17 characters, 0-9 and A-Z without I, O, Q")
        ->type_name("V");
    vehicle->add_option("--make", o.make, "Make")->type_name("M");
    vehicle->add_option("--model", o.model, "Model")->type_name("M");
    // The engine range comes from the same bounds constants that are used elsewhere.
    vehicle->add_option("--engine", o.engine, "Engine capacity in cm3")
        ->type_name("CM3")
        ->check(CLI::Range(kLeastEngineCapacity, kMostEngineCapacity));
    vehicle->add_option("--year", o.year, "Year of production")->type_name("Y")->check(CLI::Range(1900, 2100));
    vehicle->add_option("--odometer", o.odometer, "Odometer reading in km")
        ->type_name("KM")
        ->check(CLI::Range(0LL, 9999999LL));
    vehicle->add_option("--owner", o.owner, "Owner's name")->type_name("NAME");
    vehicle->add_option("--phone", o.phone, "Owner's phone")->type_name("TEL");
    vehicle->footer(
        "\nset attaches the vehicle to the connected controller's serial number in the\n"
        "workshop database, or changes the details given (the others stay); show prints\n"
        "it as KEY<TAB>value lines; with --json one object with the keys serial, plate,\n"
        "vin, make, model, engine, year, odometer, owner and phone (null where not set).\n"
        "forget QUERY erases the owner's name and phone of every vehicle whose serial\n"
        "number, plate, VIN or owner contains QUERY; the visits stay. forget needs no\n"
        "controller. A VIN that is not 17 characters of 0-9 and A-Z without I, O and Q\n"
        "is a usage error (status 2) before any port is opened, and so is a detail\n"
        "with a control character (TAB, line end, ESC, DEL ...). show prints a control\n"
        "character stored by another program as \\xNN.");

    CLI::App* hist = app.add_subcommand(
        "history", "List the visits the workshop database holds (no controller needed)");
    hist->add_option("query", o.query, "Serial number, plate, VIN or owner, or a part of it (any case)")
        ->type_name("QUERY");
    hist->add_option("--limit", o.limit, "At most N visits (default: all)")->type_name("N")->check(CLI::PositiveNumber);
    hist->add_option("--kind", o.historyKind, "Only the visits with an event of this kind")
        ->type_name("KIND")
        ->check(CLI::Validator(CLI::IsMember(std::vector<std::string>(std::begin(kEventKinds), std::end(kEventKinds))))
                    .description(""));
    hist->add_option("--since", o.sinceText, "Only the visits busy from DATE on (YYYY-MM-DD or an ISO 8601 time)")
        ->type_name("DATE");
    hist->add_option("--until", o.untilText, "Only the visits busy up to DATE (a day: to its end)")
        ->type_name("DATE");
    hist->footer(
        "\nThe visits of every controller whose serial number, plate, VIN or owner\n"
        "contains QUERY, newest first; without QUERY every visit. Plates and VINs\n"
        "match ignoring spaces, hyphens and case (wx1234 finds \"WX 1234A\"). Opens no\n"
        "port. --kind KIND keeps the visits with an event of that kind; --since and\n"
        "--until (YYYY-MM-DD, a whole day, or an ISO 8601 time YYYY-MM-DDTHH:MM[:SS]\n"
        "in local time, or with Z or +HH:MM) keep the visits that began in the span or\n"
        "have an event in it (with --kind: an event of that kind in it). A date that\n"
        "is none is a usage error (status 2). Nothing found: \"No visit matches: ...\"\n"
        "(status 0). One run of q385ctl on a controller within 30 minutes (registry\n"
        "value \"Visit Join Minutes\", 0 to 1440, 0: never) of its last q385ctl visit\n"
        "goes on in that visit; --new-visit begins one.\n"
        "Prints ID<TAB>STARTED<TAB>ENDED<TAB>SERIAL<TAB>PLATE<TAB>PROGRAM<TAB>PORT<TAB>FIRMWARE\n"
        "<TAB>DRIVE<TAB>BACKUP per visit ('-' for what is not known; DRIVE: the length\n"
        "of the drive kept with the visit as H:MM:SS, see log; BACKUP: 'backup' when\n"
        "a settings backup is kept with it, see write --backup-of), then one line per event:\n"
        "<TAB>TIME<TAB>KIND<TAB>ok|failed|unfinished<TAB>DETAIL. Times in ISO 8601 with\n"
        "the offset. A write, factory-reset or firmware event is kept as begun before\n"
        "the first byte goes to the controller: one that the program never finished\n"
        "(killed, the power cut) shows as unfinished, its DETAIL naming what was being\n"
        "done. A control character in a text (a TAB or a line end) is printed\n"
        "as \\xNN. With --json an array of visits {id, serial, started, ended, program,\n"
        "port, firmware, vehicle (object as vehicle show --json, or null), backup,\n"
        "events [{time, kind, ok, finished, detail}], driveSeconds (0: none kept)}.\n"
        "Event kinds: read, write,\n"
        "backup, calibration, map, corrections, errors, errors-cleared, firmware,\n"
        "factory-reset, inspection, installation.");

    CLI::App* log = app.add_subcommand("log", "Write the drive kept with a visit as a recording file (no controller needed)");
    log->add_option("visit", o.logVisit, "The visit's ID, as history shows it")
        ->type_name("VISIT_ID")
        ->required()
        ->check(CLI::PositiveNumber);
    // The output file is required; CLI11 refuses log without it.
    log->add_option("-o,--output", o.file, "The recording file to write")->type_name("FILE")->required();
    log->add_option("--from", o.logFrom, "From S seconds after the visit's start (default: its start)")
        ->type_name("S")
        ->check(CLI::NonNegativeNumber);
    log->add_option("--to", o.logTo, "To S seconds after the visit's start (default: its end)")
        ->type_name("S")
        ->check(CLI::NonNegativeNumber);
    log->add_option("--format", o.logFormat, "tsv (the recording format) or csv (for a spreadsheet)")
        ->type_name("tsv|csv")
        ->check(CLI::Validator(CLI::IsMember({"tsv", "csv"})).description(""));
    log->footer(
        "\nWhile the program is connected to a controller (not in demonstration or a\n"
        "replay), every live sample is kept with the visit in the workshop database:\n"
        "the newest 2 hours of each visit (registry value \"Drive Keep Minutes\"),\n"
        "in chunks of 30 s; a chunk in which the engine never turned is not kept.\n"
        "tsv writes the recording format that replay, corrections compute and the\n"
        "window read; csv the header line and one line per sample, as monitor --format\n"
        "csv. FILE is written whole or not at all. Opens no port. Exit status 1 when\n"
        "the visit does not exist or keeps no drive (in the span asked), 4 when the\n"
        "database cannot be read or FILE cannot be written.");

    CLI::App* ws = app.add_subcommand("workshop", "Copy or check the workshop database (no controller needed)");
    ws->add_option("action", o.dbAction, "backup FILE or check")
        ->type_name("backup|check")
        ->required()
        ->check(CLI::Validator(CLI::IsMember({"backup", "check"})).description(""));
    ws->add_option("file", o.file, "backup: the copy to write")->type_name("FILE");
    ws->footer(
        "\nbackup FILE writes a consistent copy of the database while other programs may\n"
        "use it (SQLite's backup interface), to a temporary file renamed to FILE when\n"
        "whole (status 4 when it cannot be written; FILE is then left as it was).\n"
        "check runs the integrity check: status 0 when the file is sound; 1 when it is\n"
        "damaged (a file of ours that is not a database or fails the check), with the\n"
        "findings; 4 when it was not checked, said as what it is with its way out:\n"
        "missing, another program holds it, made by a newer version of the program,\n"
        "not a workshop database or not a regular file (left unchanged), or it cannot\n"
        "be opened.");
}

// Selects the commands that runFirst handles without a port. vehicle set and show are left out
// because they need the connected controller's serial number.
bool workshopDbNeedsNoPort(const SCliOptions& o) {
    return o.command == "history" || o.command == "log" || o.command == "workshop" || (o.command == "vehicle" && o.dbAction == "forget");
}

// Runs after CLI11 parsing and before any port is opened. It may convert --since and --until into
// o.since and o.until.
bool checkWorkshopDbOptions(SCliOptions& o, std::ostream& err) {
    const std::string& c = o.command;
    if (c == "vehicle") {
        // details is true when any vehicle option was given, even an empty one, so show and forget
        // refuse it.
        const bool details = o.plate || o.vin || o.make || o.model || o.engine || o.year || o.odometer || o.owner ||
                             o.phone;
        if (o.dbAction == "forget") {
            if (o.query.empty() || details) {
                err << "vehicle forget needs a QUERY and takes no vehicle details\n";
                return false;
            }
            return true;
        }
        if (!o.query.empty()) {
            err << "vehicle " << o.dbAction << " takes no QUERY\n";
            return false;
        }
        if (o.dbAction == "show") {
            if (details) {
                err << "vehicle show takes no vehicle details\n";
                return false;
            }
            return true;
        }
        // set with no details is refused. The language is chosen here because the session has not
        // chosen it yet when this message is written.
        if (!details) {
            chooseLanguageEarly(o);
            err << tr(msg::kVehicleNothingToSet) << "\n";
            return false;
        }
        // A control character would reach terminals and break the lines of
        // history and vehicle show: refused before any port is opened.
        const std::pair<const char*, const std::optional<std::string>*> texts[] = {
            {"--plate", &o.plate}, {"--vin", &o.vin},     {"--make", &o.make},
            {"--model", &o.model}, {"--owner", &o.owner}, {"--phone", &o.phone}};
        for (const auto& [name, value] : texts) {
            // Control characters are tested first, so the refusal names the first option with such
            // a character, in the order plate, vin, make, model, owner, phone.
            if (*value && hasControlCharacters(**value)) {
                chooseLanguageEarly(o);
                err << tr(msg::kVehicleControlBytes) << name << " " << printableText(**value) << "\n";
                return false;
            }
        }
        // The VIN format is checked only after the control-character test, so an invalid VIN
        // message never prints a raw control byte.
        if (o.vin && !isValidVin(*o.vin)) {
            chooseLanguageEarly(o);
            err << tr(msg::kVinInvalid) << printableText(*o.vin) << "\n";
            return false;
        }
        // Only given options that are empty are refused. The engine, year and odometer are numbers
        // and are range-checked by CLI11.
        if (!validVehicleText(o.plate) || !validVehicleText(o.make) || !validVehicleText(o.model) ||
            !validVehicleText(o.owner) || !validVehicleText(o.phone)) {
            err << "vehicle set: a detail given must not be empty\n";
            return false;
        }
        return true;
    }
    if (c == "history") {
        const std::pair<const char*, const std::string*> dates[] = {{"--since", &o.sinceText},
                                                                    {"--until", &o.untilText}};
        for (const auto& [name, text] : dates) {
            if (text->empty())
                continue;
            // The pointer comparison tells --until apart, and true makes parseWorkshopTime read a
            // plain date as the end of that day.
            const std::optional<int64_t> t = parseWorkshopTime(*text, text == &o.untilText);
            if (!t) {
                chooseLanguageEarly(o);
                err << tr(msg::kWorkshopBadDate) << name << " " << printableText(*text) << "\n";
                return false;
            }
            (text == &o.untilText ? o.until : o.since) = *t;
        }
        // An equal --until and --since is accepted; only a reversed span is refused.
        if (o.since && o.until && *o.until < *o.since) {
            err << "history: --until must not come before --since\n";
            return false;
        }
        return true;
    }
    // --to equal to --from passes this test.
    if (c == "log" && o.logFrom && o.logTo && *o.logTo < *o.logFrom) {
        err << "log: --to must not come before --from\n";
        return false;
    }
    if (c == "workshop") {
        // backup needs the file and check refuses one; CLI11 restricts the actions to these two.
        if (o.dbAction == "backup" && o.file.empty()) {
            err << "workshop backup needs the FILE to write\n";
            return false;
        }
        if (o.dbAction == "check" && !o.file.empty()) {
            err << "workshop check takes no FILE\n";
            return false;
        }
    }
    return true;
}

// The --db path when given, and the default path otherwise.
std::string workshopDbPath(const SCliOptions& o) { return o.dbPath.empty() ? defaultWorkshopDbPath() : o.dbPath; }

// Warnings from the record go to the host as message boxes. The lambda holds host by reference, so
// host must outlive the returned record.
std::unique_ptr<IWorkshopRecord> makeCliWorkshopRecord(const SCliOptions& o, CCliUiHost& host) {
    auto record = std::make_unique<CWorkshopRecord>(workshopDbPath(o), "q385ctl", [&host](const std::string& text) {
        host.messageBox(text, EMsgIcon::Warning);
    });
    // One car's commands of a morning are one visit, unless a new one is asked for.
    record->setJoinSeconds(o.newVisit ? 0 : CWorkshopRecord::joinSecondsOfRun());
    return record;
}

int runWorkshopDbOffline(const SCliOptions& o, CCliUiHost& host, const TCliPrint& print) {
    // Only commands for which workshopDbNeedsNoPort holds arrive here, so vehicle means forget.
    // Any other workshop action than backup is check.
    if (o.command == "history")
        return history(o, host, print);
    if (o.command == "log")
        return driveLog(o, host, print);
    if (o.command == "vehicle")
        return vehicleForget(o, host, print);
    if (o.dbAction == "backup")
        return workshopBackup(o, host, print);
    return workshopCheck(o, host, print);
}

int runVehicleCommand(CDeviceDoor& door, const SCliOptions& o, CCliUiHost& host, const TCliPrint& print) {
    using G = EBlock;
    // The Version group is needed because the serial number is the key for the vehicle.
    if (!door.requireGroups({G::Version}))
        return kExitFailed;
    const std::string serial = door.record().m_devInfo.m_serial;
    // The record made the controller known when the connection was made; the
    // vehicle goes into the same file.
    IWorkshopRecord* record = door.workshopRecord();
    // show reads the file itself: a record that could not be kept is no reason
    // to say nothing was saved (the file's own trouble is said below).
    const bool set = o.dbAction == "set";
    // Both actions need a recorded controller and a record. set also needs a usable record with an
    // open visit. In demonstration mode the message adds "(--demo)".
    if (!door.controllerTraits().recorded || !record || (set && (!record->usable() || record->visitId() == 0))) {
        host.messageBox(tr(msg::kVehicleNotSaved) + utf8Escaped(workshopDbPath(o)) +
                            (door.controllerTraits().cannedAnswers ? " (--demo)" : ""),
                        EMsgIcon::Error);
        return kExitFailed;
    }
    CWorkshopDb db;
    std::optional<SWorkshopVehicle> vehicle;
    std::vector<std::string> vinElsewhere;  // other controllers with the VIN set
    try {
        // show opens the file read-only and set opens it for writing, both at the path the record
        // uses.
        db.openExisting(record->databasePath(), !set);
        if (set) {
            // Each detail is copied as an optional, so a detail that was not given reaches
            // setVehicle without a value.
            SWorkshopVehicle v;
            v.serial = serial;
            v.plate = o.plate;
            v.vin = o.vin;
            v.make = o.make;
            v.model = o.model;
            v.engine = o.engine;
            v.year = o.year;
            v.odometer = o.odometer;
            v.owner = o.owner;
            v.phone = o.phone;
            db.setVehicle(v);
            if (o.vin)
                vinElsewhere = db.vinHolders(*o.vin, serial);
        }
        // The vehicle is read back after a set, so the output shows what the file now holds.
        vehicle = db.vehicle(serial);
    } catch (const CWorkshopError& e) {
        host.messageBox(dbProblemText(set ? msg::kVehicleNotSaved : msg::kWorkshopDbUnreadable, e), EMsgIcon::Error);
        // A failed set ends with status 1; a failed read for show ends with status 4.
        return set ? kExitFailed : kExitFileError;
    }
    // Said, not refused: the car's controller may have been replaced.
    if (!vinElsewhere.empty()) {
        std::string serials;
        for (const std::string& other : vinElsewhere)
            serials += (serials.empty() ? "" : ", ") + textFrom8bit(other);
        host.messageBox(tr(msg::kVehicleVinElsewhere) + serials, EMsgIcon::Warning);
    }
    // The JSON is printed even without a stored vehicle, as the serial and nulls.
    if (o.json) {
        print(cliJsonText(vehicleJson(serial, vehicle)) + "\n");
        return kExitOk;
    }
    if (set)
        host.messageBox(tr(msg::kVehicleSaved) + textFrom8bit(serial), EMsgIcon::Information);
    if (!vehicle) {
        host.messageBox(tr(msg::kVehicleNone) + textFrom8bit(serial), EMsgIcon::Information);
        return kExitOk;
    }
    const TCliJson j = vehicleJson(serial, vehicle);
    std::string out;
    // One KEY TAB value line per detail that is set. Strings are printed with control characters
    // escaped and numbers as JSON text, and null values are skipped.
    for (const auto& [key, value] : j.items()) {
        if (value.is_null())
            continue;
        out += key + "\t" + (value.is_string() ? printableText(value.get<std::string>()) : value.dump()) + "\n";
    }
    print(out);
    return kExitOk;
}

std::string backupOfVisitFile(const SCliOptions& o, CCliUiHost& host, int& status) {
    // The status starts as a file error and is set to 0 only on success, so every early return
    // leaves a failure status and an empty path.
    status = kExitFileError;
    std::optional<SWorkshopBackup> backup;
    bool visitExists = false;
    {
        // The guard and the database last only for this block, so the temporary file is written
        // afterwards with the run's handlers back.
        const CEndsOnSignals ends;
        bool missing = false;
        std::unique_ptr<CWorkshopDb> db = openForReading(o, &host, missing);
        if (missing) {
            host.messageBox(tr(msg::kWorkshopDbMissing) + utf8Escaped(workshopDbPath(o)), EMsgIcon::Error);
            return {};
        }
        if (!db)
            return {};
        try {
            // A file with no schema has no backups, and visitBackup is not called on it.
            backup = db->holdsNoSchema() ? std::nullopt : db->visitBackup(o.backupOf);
            // visitExists chooses between "visit without backup" and "no such visit" when no
            // backup was found.
            visitExists = backup || (!db->holdsNoSchema() && db->visit(o.backupOf));
        } catch (const CWorkshopError& e) {
            host.messageBox(dbProblemText(msg::kWorkshopDbUnreadable, e), EMsgIcon::Error);
            return {};
        }
    }
    if (!backup) {
        host.messageBox(tr(visitExists ? msg::kWorkshopVisitNoBackup : msg::kDriveNoSuchVisit) +
                            std::to_string(o.backupOf),
                        EMsgIcon::Error);
        return {};
    }
    // The content must be what was kept: one changed since (disk rot, a bad
    // copy, an edit) is never programmed. Nothing has been sent yet.
    if (const std::string now = workshopSha256(backup->content); now != backup->sha256) {
        host.messageBox(workshopBackupChangedText(o.backupOf, backup->sha256, now), EMsgIcon::Error);
        return {};
    }
    // The content as it was kept, in a temporary file the write reads: in the
    // program's own folder, for its owner only (customer data never goes
    // through a shared folder); the caller removes it.
    int fd = -1;
    const std::string path = privateTemporaryFile("visit-" + std::to_string(o.backupOf) + "-backup", ".ssf", fd);
    // errno is captured right after the failed creation, before other calls can change it, so that
    // it can be named in the message.
    const int made = fd >= 0 ? 0 : errno;
    bool ok = fd >= 0;
    if (ok) {
        size_t done = 0;
        // Partial writes are continued from done until the whole content is written. A result of
        // zero or less stops the loop as a failure.
        while (ok && done < backup->content.size()) {
            const ssize_t n = ::write(fd, backup->content.data() + done, backup->content.size() - done);
            ok = n > 0;
            done += ok ? static_cast<size_t>(n) : 0;
        }
        // A failed close also counts as failure. close is called even after a write failure, so
        // the descriptor is released.
        ok = ::close(fd) == 0 && ok;
    }
    if (!ok) {
        // A partly written file is removed, but only when one was created.
        if (fd >= 0)
            std::remove(path.c_str());
        host.messageBox(tr(msg::kWorkshopVisitNoBackup) + std::to_string(o.backupOf) + ": " +
                            utf8Escaped(path.empty() ? dataDirectory() + ": " + std::strerror(made) : path),
                        EMsgIcon::Error);
        return {};
    }
    status = kExitOk;
    return path;
}

std::string workshopDbBackupLines(const SCliOptions& o, const std::string& serial) {
    // Stays silent: a missing or unreadable file, an error, or no backups give an empty string,
    // and the caller's listing then has no database section.
    bool missing = false;
    std::unique_ptr<CWorkshopDb> db = openForReading(o, nullptr, missing);
    if (!db)
        return {};
    std::vector<SWorkshopBackup> list;
    try {
        list = db->backups(serial);
    } catch (const CWorkshopError&) {
        return {};
    }
    if (list.empty())
        return {};
    // The section starts with a "# " header line, followed by one tab-separated line per backup.
    std::string out = "# " + tr(msg::kWorkshopBackupsHeader) + "\n";
    for (const SWorkshopBackup& b : list)
        out += "visit " + std::to_string(b.visitId) + "\t" + workshopTimeText(b.time) + "\t" + textFrom8bit(b.serial) +
               "\t" + b.sha256 + "\t" + utf8Escaped(b.path) + "\n";
    return out;
}

// Appends one entry per backup in the same form as the file backups, with differences null and
// source "database". Any database error leaves the list unchanged.
void addWorkshopDbBackups(const SCliOptions& o, const std::string& serial, TCliJson& list) {
    bool missing = false;
    std::unique_ptr<CWorkshopDb> db = openForReading(o, nullptr, missing);
    if (!db)
        return;
    try {
        for (const SWorkshopBackup& b : db->backups(serial))
            list.push_back({{"path", utf8Escaped(b.path)},
                            {"date", workshopTimeText(b.time)},
                            {"serial", textFrom8bit(b.serial)},
                            {"differences", nullptr},
                            {"source", "database"},
                            {"visit", b.visitId},
                            {"sha256", b.sha256}});
    } catch (const CWorkshopError&) {
    }
}

namespace {

// The vehicle, the last calibration and the work begun and never finished
// that the database keeps of a controller.
void fillStoredVehicle(CWorkshopDb& db, const std::string& serial, SReportData& data) {
    // When no vehicle is stored, data.vehicle is left as it was.
    if (const std::optional<SWorkshopVehicle> vehicle = db.vehicle(serial)) {
        const SWorkshopVehicle& v = *vehicle;
        // Turns the numeric details into text for the report, keeping absent values absent.
        auto number = [](const auto& n) { return n ? std::optional<std::string>(std::to_string(*n)) : std::nullopt; };
        data.vehicle.plate = v.plate;
        data.vehicle.vin = v.vin;
        data.vehicle.make = v.make;
        data.vehicle.model = v.model;
        data.vehicle.engine = number(v.engine);
        data.vehicle.year = number(v.year);
        data.vehicle.odometer = number(v.odometer);
        data.vehicle.owner = v.owner;
        data.vehicle.phone = v.phone;
    }
    // Only the detail of the latest calibration event is kept.
    if (const auto calibration = db.latestEvent(serial, workshop_kind::kCalibration))
        data.lastCalibration = calibration->detail;
    // The events that were begun and never finished are formatted the same way the workshop screen
    // lists them.
    data.unfinished = CWorkshopScreen::unfinishedLines(db.unfinishedEvents(serial));
}

}  // namespace

// A missing or unreadable file leaves the report without a vehicle and shows no message.
void addStoredVehicle(const SCliOptions& o, const std::string& serial, SReportData& data) {
    bool missing = false;
    std::unique_ptr<CWorkshopDb> db = openForReading(o, nullptr, missing);
    if (!db)
        return;
    try {
        fillStoredVehicle(*db, serial, data);
    } catch (const CWorkshopError&) {
        // A report without the vehicle: the database's troubles were said by the record.
    }
}

void addVisitDriveAnalysis(const SCliOptions& o, int64_t visitId, const CLPGSettings& settings, SReportData& data) {
    bool missing = false;
    std::unique_ptr<CWorkshopDb> db = openForReading(o, nullptr, missing);
    if (!db)
        return;
    try {
        // The drive analysed is the one kept with the given visit.
        fillReportDriveAnalysis(data, db->drive(visitId), settings);
    } catch (const CWorkshopError&) {
        // A report without the drive analysis: the database's troubles were said by the record.
    }
}

int runStoredReport(const SCliOptions& o, CCliUiHost& host) {
    // The format comes from the file name's extension. An extension that matches no format is a
    // usage error, reported before the database is opened.
    const EReportFormat format = reportFormatOf(o.file);
    if (format == EReportFormat::None) {
        host.messageBox(tr(msg::kReportBadExtension) + utf8Escaped(o.file), EMsgIcon::Error);
        return kExitUsage;
    }
    SReportData data;
    // The database part ends at once on a signal; the report's file is written after.
    std::optional<CEndsOnSignals> ends(std::in_place);
    bool missing = false;
    std::unique_ptr<CWorkshopDb> db = openForReading(o, &host, missing);
    if (missing) {
        host.messageBox(tr(msg::kWorkshopDbMissing) + utf8Escaped(workshopDbPath(o)), EMsgIcon::Error);
        return kExitFailed;
    }
    if (!db)
        return kExitFileError;
    try {
        // The controller seen last among those that match.
        const std::vector<SWorkshopControllerEntry> found = db->controllers(o.reportQuery, 1);
        if (found.empty()) {
            host.messageBox(tr(msg::kVehicleNoMatch) + printableText(o.reportQuery), EMsgIcon::Error);
            return kExitFailed;
        }
        const SWorkshopControllerEntry& c = found[0];
        // The snapshot's first member is passed to drive() as the visit whose drive is analysed;
        // the second is the settings text.
        const std::optional<std::pair<int64_t, std::string>> snapshot = db->latestSnapshot(c.controller.serial);
        if (!snapshot) {
            host.messageBox(tr(msg::kWorkshopNoSnapshot) + textFrom8bit(c.controller.serial), EMsgIcon::Error);
            return kExitFailed;
        }
        // The settings as read then, with what the settings file does not hold.
        CLPGSettings settings;
        // The backup extras are applied only to settings that parsed. Text that fails to parse is
        // reported like a missing snapshot.
        const bool read = readSettingsText(snapshot->second, settings) == ESettingsLoad::Ok;
        if (read)
            applyBackupExtras(readBackupExtrasText(snapshot->second), settings);
        if (!read) {
            host.messageBox(tr(msg::kWorkshopNoSnapshot) + textFrom8bit(c.controller.serial), EMsgIcon::Error);
            return kExitFailed;
        }
        // The header comes first, so that the --workshop and --installer names given on the
        // command line replace the filled-in ones. The stored controller identity then overrides
        // what the settings gave.
        fillReportHeader(data);
        if (o.reportWorkshop)
            data.workshopName = *o.reportWorkshop;
        if (o.reportInstaller)
            data.installerName = *o.reportInstaller;
        fillReportFromSettings(data, settings);
        fillReportDriveAnalysis(data, db->drive(snapshot->first), settings);
        data.serial = textFrom8bit(c.controller.serial);
        data.firmware = c.controller.firmware;
        data.productionDate = c.controller.productionDate;
        fillStoredVehicle(*db, c.controller.serial, data);
        // Errors are listed only from the latest errors event, and only when that read succeeded.
        if (const auto errors = db->latestEvent(c.controller.serial, workshop_kind::kErrors); errors && errors->ok)
            data.errors = reportErrorLinesOf(errors->detail);
    } catch (const CWorkshopError& e) {
        host.messageBox(dbProblemText(msg::kWorkshopDbUnreadable, e), EMsgIcon::Error);
        return kExitFileError;
    }
    // The report file is written with the run's own signal handlers back.
    ends.reset();
    const int language = currentLanguage();
    const SReportWrite written = format == EReportFormat::Pdf ? writeReportPdf(data, o.file, language)
                                                              : writeReportHtml(data, o.file, language);
    if (!written.ok) {
        host.messageBox(noticeText(written.notice), EMsgIcon::Error);
        return kExitFileError;
    }
    return kExitOk;
}

// The names must match the subcommands that addWorkshopDbCommands registers.
SCliCommand workshopDbCommands() {
    SCliCommand c;
    c.names = {"vehicle", "history", "log", "workshop"};
    c.add = [](CLI::App& app, SCliOptions& o, SCliParseTexts&) { addWorkshopDbCommands(app, o); };
    c.check = checkWorkshopDbOptions;
    c.needsNoPort = workshopDbNeedsNoPort;
    // The history, the database's copy and check, forgetting an owner: no port.
    c.runFirst = [](CCliSession& s) -> std::optional<int> {
        if (!workshopDbNeedsNoPort(s.options()))
            return std::nullopt;
        return runWorkshopDbOffline(s.options(), s.host(), [&s](const std::string& t) { return s.print(t); });
    };
    // Only vehicle set and show reach run, after a successful connect.
    c.run = [](CCliSession& s) {
        if (int status = s.connect(false))
            return status;
        return runVehicleCommand(s.door(), s.options(), s.host(), [&s](const std::string& t) { return s.print(t); });
    };
    return c;
}
