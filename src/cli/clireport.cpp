/*
 * Provides the report command: its options, the checks made before any port is opened, and the
 * writing of the report from a connected controller. reportCommand ties these together as hooks:
 * add registers the options, and needsNoPort exempts a QUERY from the --no-scan rule. runFirst
 * either serves a stored vehicle's report from the workshop database or, through
 * reportBeforeConnect, rejects a bad extension or an unwritable place. Only if runFirst returns
 * nothing does run connect and call runReportCommand. That function fills the header, reads the
 * controller through the door, adds what the database keeps of a recorded controller, and writes
 * PDF or HTML by the file's extension.
 */
#include "cli/clireport.h"

#include <algorithm>
#include <cctype>

#include <CLI/CLI.hpp>

#include "screens/devicedoor.h"
#include "cli/clicommand.h"
#include "cli/cliuihost.h"
#include "cli/clioptions.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "platform/regularfile.h"
#include "screens/reportfill.h"
#include "workshop/workshoprecord.h"
#include "cli/cliworkshopdb.h"
#include "workshop/report.h"

void addReportCommand(CLI::App& app, SCliOptions& o) {
    CLI::App* report = app.add_subcommand(
        "report", "Write the installation report of the connected controller (PDF or HTML)");
    report->add_option("query", o.reportQuery,
                       "A stored vehicle (plate, VIN, serial or owner) instead of the connected controller; "
                       "needs the workshop database")
        ->type_name("QUERY");
    report->add_option("-o,--output", o.file, "The report file: FILE.pdf (one A4 page) or FILE.html")
        ->type_name("FILE.pdf|FILE.html")
        ->required();
    report->add_option("--workshop", o.reportWorkshop,
                       "Workshop name in the head of the report (default: the configured \"Workshop Name\")")
        ->type_name("NAME");
    report->add_option("--installer", o.reportInstaller,
                       "Installer in the head of the report (default: the configured \"Installer Name\")")
        ->type_name("NAME");
    report->footer(
        "\nConnects, reads the settings, the working-time counters and the error codes,\n"
        "and writes one page a customer can read, in the language of --lang: the\n"
        "workshop, the installer and the date; the vehicle; the controller (serial\n"
        "number, firmware, production date); the installation data kept in it; the main\n"
        "settings; the main corrections and the last calibration; the injection map as\n"
        "a coloured table; the correction curve as a small chart; the errors read now;\n"
        "the next inspection. The format follows the extension: .pdf (fonts embedded,\n"
        "every language prints, Thai and Chinese too) or .html (one self-contained\n"
        "file); anything else is a usage error (status 2) before any port is opened.\n"
        "No display is needed. The file is complete or left as it was (status 4 when it\n"
        "cannot be written).\n"
        "\n"
        "The workshop and the installer come from the program's configuration, the\n"
        "values \"Workshop Name\" and \"Installer Name\" in ~/.config/orbina-q385/\n"
        "registry.ini (section [Software\\ORBINA Q385]); --workshop and --installer\n"
        "replace them for this report only and are not stored.\n"
        "\n"
        "QUERY: the report of a stored vehicle or controller from the workshop database,\n"
        "without a controller: the one seen last among those whose serial number, plate,\n"
        "VIN or owner contains QUERY, from the settings of its latest full read, its\n"
        "vehicle, its last calibration and its last error codes (status 1 when none\n"
        "matches or no full read of it is kept).");
}

int reportBeforeConnect(const SCliOptions& o, CCliUiHost& host) {
    // The extension alone picks the format; an unknown one ends with status 2 before any
    // connection is made.
    if (reportFormatOf(o.file) == EReportFormat::None) {
        host.messageBox(translateMessage(msg::kReportBadExtension) + o.file, EMsgIcon::Error);
        return kExitUsage;
    }
    // runFirst sends a non-empty QUERY to runStoredReport before calling this, so a QUERY here
    // leads to the needs-database message and status 2.
    if (!o.reportQuery.empty()) {
        host.messageBox(translateMessage(msg::kReportNeedsDatabase), EMsgIcon::Error);
        return kExitUsage;
    }
    // The place is checked before the controller is asked anything.
    std::string target;
    // Checking the target first means a bad path costs no connection or settings read.
    const SFileResult where = resolveWriteTarget(o.file, target);
    if (!where.ok()) {
        host.messageBox(translateMessage(msg::kReportWriteFailed) + fileProblemText(o.file, where) + "\n" +
                            translateMessage(msg::kReportFileUnchanged),
                        EMsgIcon::Error);
        return kExitFileError;
    }
    return kExitOk;
}

int runReportCommand(CDeviceDoor& door, const SCliOptions& o, CCliUiHost& host) {
    SReportData data;
    // fillReportHeader sets the header defaults; --workshop and --installer then replace them in
    // data only, so nothing is stored.
    fillReportHeader(data);
    if (o.reportWorkshop)
        data.workshopName = *o.reportWorkshop;
    if (o.reportInstaller)
        data.installerName = *o.reportInstaller;
    // Groups that cannot be read were named by the document; a report of
    // defaults would tell the customer something the controller does not hold.
    if (!door.reportData(data))
        return kExitFailed;
    // What the workshop database keeps of this controller: its vehicle, its last
    // calibration, and the analysis of the drive kept with this visit.
    if (door.controllerTraits().recorded) {
        addStoredVehicle(o, door.record().m_devInfo.m_serial, data);
        if (const IWorkshopRecord* record = door.workshopRecord(); record && record->visitId() != 0)
            addVisitDriveAnalysis(o, record->visitId(), door.record(), data);
    }
    // The report is written in the current message language, meaning --lang or else the locale's.
    const int language = currentLanguage();
    // Any format other than Pdf is HTML here, since None was rejected before connecting.
    const SReportWrite written = reportFormatOf(o.file) == EReportFormat::Pdf
                                     ? writeReportPdf(data, o.file, language)
                                     : writeReportHtml(data, o.file, language);
    // When writing fails, the writer's notice is shown and the status is 4.
    if (!written.ok) {
        host.messageBox(noticeText(written.notice), EMsgIcon::Error);
        return kExitFileError;
    }
    return kExitOk;
}

SCliCommand reportCommand() {
    SCliCommand c;
    c.names = {"report"};
    c.add = [](CLI::App& app, SCliOptions& o, SCliParseTexts&) { addReportCommand(app, o); };
    // Only a report of a stored vehicle works without a port.
    c.needsNoPort = [](const SCliOptions& o) { return !o.reportQuery.empty(); };
    c.runFirst = [](CCliSession& s) -> std::optional<int> {
        // A report of a stored vehicle or controller: from the workshop database, no port.
        if (!s.options().reportQuery.empty())
            return runStoredReport(s.options(), s.host());
        // A report's file and format are checked before any port is opened.
        if (int status = reportBeforeConnect(s.options(), s.host()))
            return status;
        // Returning nothing lets the session go on to run and connect.
        return std::nullopt;
    };
    c.run = [](CCliSession& s) {
        // A non-zero status from connect ends the command with that same status.
        if (int status = s.connect(false))
            return status;
        return runReportCommand(s.door(), s.options(), s.host());
    };
    return c;
}
