/*
 * Wraps the workshop database named by a path and turns it into what the workshop screen shows:
 * lists of controllers and visits, rows of translated text, a checked vehicle form, a visit's
 * installation report and the drive kept with a visit. The database is opened lazily by ready()
 * and kept in m_db. Each database call goes through Q385_WS_TRY, which clears m_problem before the
 * body; failed() fills m_problem and drops m_db, so the next call opens the file afresh.
 * restoreVisitBackup works in a fixed order: it fetches the backup, checks its hash and the
 * connection, and asks the user. It then writes the content to a temporary file, programs it,
 * reads every group back and compares.
 */
#include "screens/workshopscreen.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <unistd.h>

#include "app/devicesession.h"
#include "link/lpgdevice.h"
#include "app/settingsbackup.h"
#include "data/settingsfile.h"
#include "errors/ierror.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "lang/utf.h"
#include "log/log.h"
#include "platform/directories.h"
#include "platform/uihost.h"
#include "screens/reportfill.h"
#include "workshop/workshoprecord.h"

namespace {

// Every msg:: constant passes through here before it is shown, so each text the screen returns is
// already translated.
std::string tr(std::string_view polish) { return translateMessage(polish); }

// Skips bytes for which isspace holds at both ends; the unsigned char cast keeps bytes above 0x7F
// (UTF-8) from reaching isspace as negative values. Example: "  12 " gives "12", and an all-space
// string gives "" because a stops at b.
std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return s.substr(a, b - a);
}

// localtime_r fills a caller-owned tm, so the worker thread shares no static buffer. strftime
// returns 0 when the text does not fit in 32 bytes, and that case yields an empty string; the
// formats used here need at most 19 characters.
std::string localText(int64_t utcSeconds, const char* format) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    return std::strftime(buf, sizeof buf, format, &tm) ? std::string(buf) : std::string();
}

// A whole number within [lo, hi]; an empty field is no number and no error.
bool parseNumber(const std::string& text, int64_t lo, int64_t hi, std::optional<int64_t>& out) {
    // out is reset first, so both a refusal and an empty field leave it unset.
    const std::string t = trim(text);
    out.reset();
    if (t.empty())
        return true;
    int64_t v = 0;
    // from_chars takes no spaces or '+', and the end check refuses trailing text: "12a" fails,
    // "12" in [0, 99] gives 12. A value too large for int64_t comes back as an error and is
    // refused too.
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size() || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

// Trims the text; an empty or all-space field becomes unset rather than an empty text.
std::optional<std::string> textField(const std::string& text) {
    std::string t = trim(text);
    if (t.empty())
        return std::nullopt;
    return t;
}

// A backup's content in a file of its own for the load-and-write, removed
// when it goes out of scope.
class CTempSettingsFile {
public:
    // privateTemporaryFile returns the path and an open descriptor in fd. The loop repeats because
    // write may store fewer bytes than asked, and a write interrupted by a signal (EINTR) is
    // simply tried again. close is checked as well, since a write error can first show there.
    bool write(int64_t visitId, const std::string& content, std::string& problem) {
        // In the program's own folder, for its owner only: customer data
        // never goes through a shared folder.
        int fd = -1;
        m_path = privateTemporaryFile("visit-" + std::to_string(visitId) + "-backup", ".ssf", fd);
        if (fd < 0) {
            problem = dataDirectory() + ": " + std::strerror(errno);
            return false;
        }
        size_t done = 0;
        while (done < content.size()) {
            const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                problem = m_path + ": " + std::strerror(errno);
                ::close(fd);
                return false;
            }
            done += static_cast<size_t>(n);
        }
        if (::close(fd) != 0) {
            problem = m_path + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }
    // Removes the file whenever a path was recorded, a failed write included, so the backup's
    // content does not stay on disk after the restore.
    ~CTempSettingsFile() {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace

// Only stores the path; nothing is opened until the first call reaches ready().
CWorkshopScreen::CWorkshopScreen(std::string dbPath) : m_path(std::move(dbPath)) {}
CWorkshopScreen::~CWorkshopScreen() = default;

// A null record gives an empty path, which ready() reports as the no-record problem.
std::string CWorkshopScreen::databasePathOf(const IWorkshopRecord* record) {
    return record ? record->databasePath() : std::string();
}

// An open connection is reused as it is. Otherwise the path is checked, and only an existing file
// is opened.
bool CWorkshopScreen::ready() {
    if (m_db && m_db->isOpen())
        return true;
    if (m_path.empty()) {
        m_problem = tr(msg::kWsNoRecord);
        return false;
    }
    std::error_code ec;
    // The error_code overload does not throw; an error while checking counts as a missing file.
    if (!std::filesystem::exists(m_path, ec)) {
        // Nothing recorded yet: the record makes the file at the first connection.
        m_problem = tr(msg::kWsNoDatabase) + m_path;
        return false;
    }
    try {
        // m_db is set only after openExisting returns, so a half-opened database is never kept.
        auto db = std::make_unique<CWorkshopDb>();
        db->openExisting(m_path, false);
        m_db = std::move(db);
        return true;
    } catch (const CWorkshopError& e) {
        failed(e);
    } catch (const std::exception& e) {
        failed(CWorkshopError(CWorkshopError::EKind::Other, e.what()));
    }
    return false;
}

// Logs the failure, then gives the user the path and the error's text behind the translated
// prefix.
void CWorkshopScreen::failed(const CWorkshopError& e) {
    q385log::info("workshop screen: {}: {}", m_path, e.what());
    m_problem = tr(msg::kWsCannotOpen) + m_path + ": " + e.what();
    // A later call opens it afresh (the file may have been replaced meanwhile).
    m_db.reset();
}

// Every database call of the screen: the failure becomes problem().
#define Q385_WS_TRY(body, fallback)                                                      \
    if (!ready())                                                                        \
        return fallback;                                                                 \
    try {                                                                                \
        m_problem.clear();                                                               \
        body                                                                             \
    } catch (const CWorkshopError& e) {                                                  \
        failed(e);                                                                       \
    } catch (const std::exception& e) {                                                  \
        failed(CWorkshopError(CWorkshopError::EKind::Other, e.what()));                  \
    }                                                                                    \
    return fallback;

// Through Q385_WS_TRY: ready() first, then m_problem cleared, so a success leaves problem() empty.
// Any exception ends in failed() and the fallback, here an empty list.
std::vector<SWorkshopControllerEntry> CWorkshopScreen::controllers(const std::string& query, int limit) {
    Q385_WS_TRY({ return m_db->controllers(trim(query), limit); }, {})
}

// The limit counts only exact matches, so a limit of 5 stops after five visits of this serial
// whatever else the search found. A limit of 0 or less keeps them all.
std::vector<SWorkshopVisit> CWorkshopScreen::visits(const std::string& serial, int limit) {
    Q385_WS_TRY(
        {
            // The search matches serials containing the text: keep this one's only.
            std::vector<SWorkshopVisit> all = m_db->search(serial, 0);
            std::vector<SWorkshopVisit> out;
            for (SWorkshopVisit& v : all) {
                if (v.serial != serial)
                    continue;
                out.push_back(std::move(v));
                if (limit > 0 && static_cast<int>(out.size()) >= limit)
                    break;
            }
            return out;
        },
        {})
}

// nullopt both for an unknown visit and for a database failure; only the failure leaves problem()
// non-empty.
std::optional<SWorkshopVisit> CWorkshopScreen::visit(int64_t visitId) {
    Q385_WS_TRY({ return m_db->visit(visitId); }, std::nullopt)
}

std::optional<SWorkshopVehicle> CWorkshopScreen::vehicle(const std::string& serial) {
    Q385_WS_TRY({ return m_db->vehicle(serial); }, std::nullopt)
}

// A vehicle can be stored only for a serial already recorded as a controller; otherwise the answer
// is false with the serial in problem().
bool CWorkshopScreen::saveVehicle(const SWorkshopVehicle& vehicle) {
    Q385_WS_TRY(
        {
            if (!m_db->controller(vehicle.serial)) {
                m_problem = tr(msg::kWsControllerNotRecorded) + vehicle.serial;
                return false;
            }
            // A text field emptied in the dialog is cleared: stored empty, shown as unset.
            SWorkshopVehicle v = vehicle;
            if (std::optional<SWorkshopVehicle> old = m_db->vehicle(vehicle.serial)) {
                // Example: the old plate "AB1" and the form's plate emptied (checkVehicle made it
                // unset) turn into "", so an empty text is stored instead of an unset value. The
                // numeric fields are passed as given.
                auto clear = [](std::optional<std::string>& now, const std::optional<std::string>& was) {
                    if (!now && was && !was->empty())
                        now = std::string();
                };
                clear(v.plate, old->plate);
                clear(v.vin, old->vin);
                clear(v.make, old->make);
                clear(v.model, old->model);
                clear(v.owner, old->owner);
                clear(v.phone, old->phone);
            }
            m_db->setVehicle(v);
            return true;
        },
        false)
}

// An unknown serial is refused. A controller without a vehicle has no owner to forget, and that
// counts as success.
bool CWorkshopScreen::forgetOwner(const std::string& serial) {
    Q385_WS_TRY(
        {
            if (!m_db->controller(serial)) {
                m_problem = tr(msg::kWsControllerNotRecorded) + serial;
                return false;
            }
            std::optional<SWorkshopVehicle> v = m_db->vehicle(serial);
            if (!v)
                return true;
            // The database forgets by a query (serials, plates ... containing it):
            // used when the serial finds this controller alone, so that the
            // name and phone are left unset, as never given.
            const std::vector<SWorkshopControllerEntry> found = m_db->controllers(serial);
            if (std::all_of(found.begin(), found.end(),
                            [&](const SWorkshopControllerEntry& e) { return e.controller.serial == serial; })) {
                // Reached only when every controller the serial finds has exactly that serial.
                // Example: "123" also finding "91234" takes the path below instead, which blanks
                // only this vehicle's owner and phone.
                m_db->forgetOwner(serial);
                return true;
            }
            SWorkshopVehicle cleared = *v;
            cleared.owner = std::string();
            cleared.phone = std::string();
            m_db->setVehicle(cleared);
            return true;
        },
        false)
}

// Empty texts, as saveVehicle stores cleared fields, count as unset, so they print nothing.
// Numbers become decimal text, and without a vehicle every field stays unset.
SReportVehicle CWorkshopScreen::reportVehicle(const std::optional<SWorkshopVehicle>& vehicle) {
    SReportVehicle r;
    if (!vehicle)
        return r;
    auto text = [](const std::optional<std::string>& s) {
        return s && !s->empty() ? s : std::optional<std::string>();
    };
    auto number = [](const auto& n) {
        return n ? std::optional<std::string>(std::to_string(*n)) : std::optional<std::string>();
    };
    r.plate = text(vehicle->plate);
    r.vin = text(vehicle->vin);
    r.make = text(vehicle->make);
    r.model = text(vehicle->model);
    r.engine = number(vehicle->engine);
    r.year = number(vehicle->year);
    r.odometer = number(vehicle->odometer);
    r.owner = text(vehicle->owner);
    r.phone = text(vehicle->phone);
    return r;
}

// Needs the visit, its snapshot, and a snapshot that reads fully; any of these missing gives the
// no-snapshot problem with the visit id. The report is built in r and moved into data only at the
// end, so data is untouched on failure.
bool CWorkshopScreen::reportOfVisit(int64_t visitId, SReportData& data) {
    Q385_WS_TRY(
        {
            std::optional<SWorkshopVisit> v = m_db->visit(visitId);
            std::optional<std::string> ssf = v ? m_db->visitSnapshot(visitId) : std::nullopt;
            CLPGSettings settings;
            if (!v || !ssf || readSettingsText(*ssf, settings) != ESettingsLoad::Ok) {
                m_problem = tr(msg::kWsNoSnapshot) + std::to_string(visitId);
                return false;
            }
            SReportData r;
            fillReportHeader(r);
            fillReportFromSettings(r, settings);
            r.vehicle = reportVehicle(v->vehicle ? v->vehicle : m_db->vehicle(v->serial));
            // The error codes as that visit left them.
            for (const SWorkshopEvent& e : v->events) {
                if (!e.ok)
                    continue;
                if (e.kind == workshop_kind::kErrors)
                    r.errors = reportErrorLinesOf(e.detail);
                else if (e.kind == workshop_kind::kErrorsCleared)
                    r.errors = std::vector<std::string>();
            }
            // Work of this visit that was begun and never finished.
            r.unfinished = unfinishedLines(v->events);
            // The calibration of this visit, else the newest one before it.
            const int64_t end = v->ended.value_or(workshopNow());
            for (const SWorkshopEvent& e : v->events)
                if (e.ok && e.kind == workshop_kind::kCalibration)
                    r.lastCalibration = e.detail;
            if (!r.lastCalibration)
                if (std::optional<SWorkshopEvent> e = m_db->latestEvent(v->serial, workshop_kind::kCalibration);
                    e && e->ok && e->time <= end)
                    r.lastCalibration = e->detail;
            // What the drive kept with the visit says, with the visit's settings.
            fillReportDriveAnalysis(r, m_db->drive(visitId), settings);
            data = std::move(r);
            return true;
        },
        false)
}

// An unknown visit gives false with its id. settings is reset first, so a visit whose snapshot is
// missing or does not read still returns true, with settings unset. The backup extras read from
// the same text are applied onto the parsed settings.
bool CWorkshopScreen::visitDrive(int64_t visitId, TDrive& drive, std::optional<CLPGSettings>& settings) {
    Q385_WS_TRY(
        {
            if (!m_db->visit(visitId)) {
                m_problem = tr(msg::kDiagVisitUnknown) + std::to_string(visitId);
                return false;
            }
            settings.reset();
            if (const std::optional<std::string> snapshot = m_db->visitSnapshot(visitId)) {
                CLPGSettings read;
                if (readSettingsText(*snapshot, read) == ESettingsLoad::Ok) {
                    applyBackupExtras(readBackupExtrasText(*snapshot), read);
                    settings = read;
                }
            }
            drive = m_db->drive(visitId);
            return true;
        },
        false)
}

#undef Q385_WS_TRY

// ---- rows ---------------------------------------------------------------------------------

std::string CWorkshopScreen::dateText(int64_t utcSeconds) {
    // Zero or a negative count means no time recorded, shown as an empty cell; timeText does the
    // same.
    return utcSeconds > 0 ? localText(utcSeconds, "%Y-%m-%d %H:%M") : std::string();
}

std::string CWorkshopScreen::timeText(int64_t utcSeconds) {
    return utcSeconds > 0 ? localText(utcSeconds, "%H:%M:%S") : std::string();
}

std::vector<std::string> CWorkshopScreen::controllerHeader() {
    return {tr(msg::kReportPlate), tr(msg::kReportMakeModel), tr(msg::kReportOwner), tr(msg::kCliSerialNumber),
            tr(msg::kWsColLastVisit)};
}

// field takes a pointer to a member, so each vehicle text goes through the same check: no vehicle
// or an unset field gives "".
std::vector<std::string> CWorkshopScreen::controllerRow(const SWorkshopControllerEntry& e) {
    // Texts another program may have stored: a control character shows as \xNN.
    auto field = [&](const std::optional<std::string> SWorkshopVehicle::*f) {
        return e.vehicle && (*e.vehicle).*f ? printableText(*((*e.vehicle).*f)) : std::string();
    };
    std::string makeModel = field(&SWorkshopVehicle::make);
    const std::string model = field(&SWorkshopVehicle::model);
    // Make and model join with one space only when both are there: "M" and "X" give "M X", a model
    // alone gives "X".
    if (!model.empty())
        makeModel += (makeModel.empty() ? "" : " ") + model;
    // A last visit of 0 counts as none, and the controller's last-seen time is shown instead.
    return {field(&SWorkshopVehicle::plate), makeModel, field(&SWorkshopVehicle::owner), textFrom8bit(e.controller.serial),
            dateText(e.lastVisit ? e.lastVisit : e.controller.lastSeen)};
}

std::vector<std::string> CWorkshopScreen::visitHeader() {
    return {tr(msg::kWsColDate), tr(msg::kWsColProgram), tr(msg::kWsColFirmware), tr(msg::kWsColEvents)};
}

// A visit with no end is marked as still going on after its start date.
std::vector<std::string> CWorkshopScreen::visitRow(const SWorkshopVisit& v) {
    std::string date = dateText(v.started);
    if (!v.ended)
        date += " (" + tr(msg::kWsVisitGoingOn) + ")";
    return {date, printableText(v.program), printableText(v.firmware), eventsSummary(v)};
}

std::vector<std::string> CWorkshopScreen::eventHeader() {
    return {tr(msg::kWsColTime), tr(msg::kWsColKind), tr(msg::kWsColResult), tr(msg::kWsColDetail)};
}

// Each line of the detail loses one trailing '\r' and goes through printableText on its own, so
// "a\r\nb" shows as "a", a line end, then "b". Only the line ends between lines survive; other
// control bytes are escaped.
std::vector<std::string> CWorkshopScreen::eventRow(const SWorkshopEvent& e) {
    // A detail may run over lines (the error codes read); within a line every
    // control character shows as \xNN.
    const std::string_view all = e.detail;
    std::string detail;
    for (size_t from = 0;;) {
        const size_t end = all.find('\n', from);
        std::string_view line = all.substr(from, end == std::string_view::npos ? end : end - from);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        detail += (from ? "\n" : "") + printableText(line);
        if (end == std::string_view::npos)
            break;
        from = end + 1;
    }
    // Not finished takes precedence over the ok flag, so an unfinished event never shows as
    // failed.
    const std::string result = !e.finished ? tr(msg::kWsResultUnfinished) : e.ok ? tr(msg::kOk) : tr(msg::kWsResultFailed);
    return {timeText(e.time), kindText(e.kind), result, detail};
}

std::vector<std::string> CWorkshopScreen::unfinishedLines(const std::vector<SWorkshopEvent>& events) {
    std::vector<std::string> lines;
    // The detail is added in parentheses only when it is not empty.
    for (const SWorkshopEvent& e : events)
        if (!e.finished)
            lines.push_back(dateText(e.time) + " " + kindText(e.kind) + ": " + tr(msg::kReportUnfinishedLine) +
                            (e.detail.empty() ? std::string() : " (" + printableText(e.detail) + ")"));
    return lines;
}

std::string CWorkshopScreen::kindText(const std::string& kind) {
    namespace k = workshop_kind;
    // Built once on first use. A kind missing from the map is shown as stored, through
    // printableText, rather than translated.
    static const std::map<std::string, std::string_view> kNames = {
        {k::kRead, msg::kWsKindRead},
        {k::kWrite, msg::kWsKindWrite},
        {k::kBackup, msg::kWsKindBackup},
        {k::kCalibration, msg::kWsKindCalibration},
        {k::kMap, msg::kWsKindMap},
        {k::kCorrections, msg::kWsKindCorrections},
        {k::kErrors, msg::kWsKindErrors},
        {k::kErrorsCleared, msg::kWsKindErrorsCleared},
        {k::kFirmware, msg::kWsKindFirmware},
        {k::kFactoryReset, msg::kWsKindFactoryReset},
        {k::kInspection, msg::kWsKindInspection},
        {k::kInstallation, msg::kWsKindInstallation},
    };
    auto it = kNames.find(kind);
    return it == kNames.end() ? printableText(kind) : tr(it->second);
}

// Kinds keep the order in which they first appear, found by a linear search. An unfinished event
// counts only as unfinished, never as failed. Example: a read, then two writes with one failed,
// gives the read, "2 × " and the write's name, then "; " and the failed count 1.
std::string CWorkshopScreen::eventsSummary(const SWorkshopVisit& v) {
    std::vector<std::pair<std::string, int>> kinds;
    int failures = 0, unfinished = 0;
    for (const SWorkshopEvent& e : v.events) {
        if (!e.finished)
            ++unfinished;
        else if (!e.ok)
            ++failures;
        auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& p) { return p.first == e.kind; });
        if (it == kinds.end())
            kinds.emplace_back(e.kind, 1);
        else
            ++it->second;
    }
    std::string out;
    for (const auto& [kind, count] : kinds) {
        if (!out.empty())
            out += ", ";
        if (count > 1)
            out += std::to_string(count) + " × ";
        out += kindText(kind);
    }
    if (failures > 0)
        out += (out.empty() ? "" : "; ") + tr(msg::kWsFailedCount) + std::to_string(failures);
    if (unfinished > 0)
        out += (out.empty() ? "" : "; ") + tr(msg::kWsUnfinishedCount) + std::to_string(unfinished);
    return out;
}

// ---- the vehicle ----------------------------------------------------------------------------

bool CWorkshopScreen::checkVehicle(const SVehicleForm& form, const std::string& serial,
                                   SWorkshopVehicle& vehicle, std::string& problem) {
    // A control character (a TAB, a line end, ESC) would break the lines of
    // every listing that shows the vehicle: refused, naming the field.
    const std::pair<const std::string*, std::string_view> texts[] = {
        {&form.plate, msg::kWsPlateLabel}, {&form.vin, msg::kWsVinLabel},     {&form.make, msg::kWsMakeLabel},
        {&form.model, msg::kWsModelLabel}, {&form.owner, msg::kWsOwnerLabel}, {&form.phone, msg::kWsPhoneLabel},
        {&form.engine, msg::kWsEngineLabel}, {&form.year, msg::kWsYearLabel}, {&form.odometer, msg::kWsOdometerLabel}};
    // All nine fields are checked before anything else, the first one with a control byte naming
    // the problem. The label's trailing ':' is dropped so the name reads inside the sentence.
    for (const auto& [text, label] : texts) {
        if (hasControlCharacters(*text)) {
            std::string name = tr(label);
            if (!name.empty() && name.back() == ':')
                name.pop_back();
            problem = tr(msg::kVehicleControlBytes) + name + " (" + printableText(*text) + ")";
            return false;
        }
    }
    SWorkshopVehicle v;
    v.serial = serial;
    v.plate = textField(form.plate);
    v.make = textField(form.make);
    v.model = textField(form.model);
    v.owner = textField(form.owner);
    v.phone = textField(form.phone);
    // The VIN is capitalised byte by byte before isValidVin, so a lower-case VIN that is otherwise
    // valid passes. The error quotes it trimmed, as typed.
    if (std::optional<std::string> vin = textField(form.vin)) {
        std::string upper = *vin;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (!isValidVin(upper)) {
            problem = tr(msg::kWsBadVin) + *vin;
            return false;
        }
        v.vin = upper;
    }
    // text refers into form, which outlives this array.
    struct SNumber {
        const std::string& text;
        int64_t lo, hi;
        std::string_view label;
    };
    // tm_year counts from 1900, so the year's upper bound is the current local year plus one.
    std::tm now{};
    const std::time_t t = std::time(nullptr);
    localtime_r(&t, &now);
    const SNumber numbers[] = {
        {form.engine, kLeastEngineCapacity, kMostEngineCapacity, msg::kWsEngineLabel},
        {form.year, 1900, now.tm_year + 1900 + 1, msg::kWsYearLabel},
        {form.odometer, 0, 9999999, msg::kWsOdometerLabel},
    };
    std::optional<int64_t> values[3];
    // The first number out of range or not a whole number stops the check. The message names the
    // range, the field and the trimmed text, e.g. a year "18" against 1900 up to next year.
    for (size_t i = 0; i < 3; ++i) {
        if (!parseNumber(numbers[i].text, numbers[i].lo, numbers[i].hi, values[i])) {
            std::string label = tr(numbers[i].label);
            if (!label.empty() && label.back() == ':')
                label.pop_back();
            problem = tr(msg::kWsBadNumber) + std::to_string(numbers[i].lo) + " - " +
                      std::to_string(numbers[i].hi) + ": " + label + " (" + trim(numbers[i].text) + ")";
            return false;
        }
    }
    // Year's range fits an int. Engine's narrowing relies on the kLeast/kMostEngineCapacity
    // bounds. The odometer keeps 64 bits.
    if (values[0])
        v.engine = static_cast<int>(*values[0]);
    if (values[1])
        v.year = static_cast<int>(*values[1]);
    v.odometer = values[2];
    // vehicle is assigned only here, so every refusal above leaves the caller's vehicle untouched.
    vehicle = std::move(v);
    problem.clear();
    return true;
}

// Builds the form from a stored vehicle for editing: unset fields become "", numbers become
// decimal text, and no vehicle gives an all-empty form.
SVehicleForm CWorkshopScreen::formOf(const std::optional<SWorkshopVehicle>& vehicle) {
    SVehicleForm f;
    if (!vehicle)
        return f;
    const SWorkshopVehicle& v = *vehicle;
    f.plate = v.plate.value_or("");
    f.vin = v.vin.value_or("");
    f.make = v.make.value_or("");
    f.model = v.model.value_or("");
    f.engine = v.engine ? std::to_string(*v.engine) : "";
    f.year = v.year ? std::to_string(*v.year) : "";
    f.odometer = v.odometer ? std::to_string(*v.odometer) : "";
    f.owner = v.owner.value_or("");
    f.phone = v.phone.value_or("");
    return f;
}

// ---- restoring a visit's backup --------------------------------------------------------------

CWorkshopScreen::SRestoreOutcome CWorkshopScreen::restoreVisitBackup(IDeviceSession& session, int64_t visitId) {
    // out.result starts as Failed, so the database and temporary-file exits report Failed without
    // setting it. Every other way out sets its own result.
    SRestoreOutcome out;
    CLPGDevice& device = session.device();
    IUiHost& host = device.uiHost();
    std::optional<SWorkshopBackup> backup;
    if (ready()) {
        try {
            backup = m_db->visitBackup(visitId);
            m_problem.clear();
        } catch (const CWorkshopError& e) {
            failed(e);
        }
    }
    // Non-empty when ready() failed or the lookup threw, since a successful lookup clears it.
    if (!m_problem.empty()) {
        // The screen's own problem line (problem()), already in words.
        host.tell(CNotice(EMsgIcon::Error).verbatim(m_problem));
        return out;
    }
    if (!backup) {
        host.tell(CNotice(msg::kWsNoBackup, EMsgIcon::Information));
        out.result = ERestoreResult::NoBackup;
        return out;
    }
    // A backup changed since it was kept is never programmed.
    if (const std::string now = workshopSha256(backup->content); now != backup->sha256) {
        host.tell(workshopBackupChangedNotice(visitId, backup->sha256, now));
        out.result = ERestoreResult::Changed;
        return out;
    }
    if (!device.isConnected()) {
        host.tell(CNotice(msg::kNoConnection, EMsgIcon::Error));
        out.result = ERestoreResult::NotConnected;
        return out;
    }
    CNotice question(EMsgIcon::Question);
    // The serial of the connected controller comes from the device's current settings. A backup
    // with another serial gets a warning and that serial ahead of the question.
    const std::string connected = device.settings().m_devInfo.m_serial;
    if (backup->serial != connected)
        question.message(msg::kWsOtherController).verbatim(backup->serial + "\n\n");
    question.message(msg::kRestoreBackupQuestion).verbatim(localText(backup->time, "%Y-%m-%d %H:%M:%S") + "?");
    if (host.ask(question, EMsgButtons::YesNo) != EMsgResult::Yes) {
        out.result = ERestoreResult::Declined;
        return out;
    }

    // The content as it was kept, through the one path that programs a settings file.
    CTempSettingsFile file;
    std::string problem;
    // Writes the backup to a private temporary file, since the session's load-and-write takes a
    // file path. CTempSettingsFile deletes it when the function returns.
    if (!file.write(visitId, backup->content, problem)) {
        q385log::info("workshop screen: temporary backup file: {}", problem);
        host.tell(CNotice(msg::kWsTempFileFailed, EMsgIcon::Error).verbatim(problem));
        return out;
    }
    const ELoadWriteResult written = session.loadAndWriteSettingsResult(file.path());
    // The load-and-write's own refusal is passed on as Declined; any other outcome than Done
    // counts as Failed.
    if (written == ELoadWriteResult::Declined) {
        out.result = ERestoreResult::Declined;
        return out;
    }
    out.result = written == ELoadWriteResult::Done ? ERestoreResult::Done : ERestoreResult::Failed;
    // Written or not (a failure has been said), what the controller holds now.
    if (!device.isConnected())
        return out;
    CLPGSettings kept;
    // The kept content is parsed again as the reference; if it does not read, there is nothing to
    // compare with.
    if (readSettingsText(backup->content, kept) != ESettingsLoad::Ok)
        return out;
    std::vector<std::string> unread;
    // Every settings group, each read back after the write.
    for (EBlock g : settingsGroups())
        if (!session.readGroup(g))
            unread.push_back(blockEntry(g).name);
    out.readBack = unread.empty();
    if (!out.readBack) {
        std::string names;
        for (const std::string& n : unread)
            names += (names.empty() ? "" : ", ") + n;
        host.tell(CNotice(msg::kWsRestoreNotRead, EMsgIcon::Warning).verbatim(names));
        return out;
    }
    // The identity is the controller's own: a settings file never replaces it.
    std::string keys;
    // Each difference is listed as "key: backup / controller", one per line. The m_devInfo keys
    // are left out because they are the controller's identity. The notices below are given only
    // after a write that succeeded.
    for (const SSettingsDifference& d : settingsDifferences(kept, device.settings())) {
        if (d.key.rfind("m_devInfo.", 0) == 0)
            continue;
        out.differences.push_back(d.key);
        keys += "\n" + d.key + ": " + d.first + " / " + d.second;
    }
    if (out.result != ERestoreResult::Done)
        return out;
    if (out.differences.empty())
        host.tell(CNotice(msg::kWsRestoreHolds, EMsgIcon::Information));
    else
        host.tell(CNotice(msg::kWsRestoreDiffers, EMsgIcon::Warning).verbatim(keys));
    return out;
}
