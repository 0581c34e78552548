#pragma once
// The installation report a customer takes home: one page with the workshop,
// the vehicle, the controller, the installation data, the main settings, the
// corrections, the injection map as a coloured table, the correction curve as
// a small chart, the errors at the last read and the next inspection.
//
// SReportData is plain data, already formatted the way the program shows each
// value (the screens floor fills it from a settings record, see
// screens/reportfill.h); the renderers here only lay it out and add their own
// captions, translated into the language they are given. Two renderers: HTML5
// (self-contained, inline CSS, the chart as inline SVG) and PDF (one A4 page,
// cairo with every text shaped by pango, fonts embedded as subsets), so Thai
// and Chinese print as well as Polish.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/lpgsettings.h"
#include "lang/notice.h"

// A label and its value, both as shown.
struct SReportRow {
    std::string label;
    std::string value;
};

// What the fitter knows of the car; every field may be missing.
struct SReportVehicle {
    std::optional<std::string> plate, vin, make, model, engine, year, odometer, owner, phone;
};

// The installation data kept in the controller, formatted as the
// device-information screen shows them.
struct SReportInstallation {
    bool present = false;
    std::string date;            // "%d/%m/%Y"
    std::string installer;       // the name kept in the controller (8 characters at most)
    std::string injectorSize;    // mm, "%.1f"
    std::string engineCapacity;  // cm3, "%.0f"
};

inline constexpr int kReportCurveBands = kSetupTimeCount;

// The analysis of the drive kept with the visit: what the diagnosis found,
// already in words, and the map cells the drive visited.
struct SReportDriveAnalysis {
    double minutes = 0;  // the drive's length
    // One line per finding of severity warning or fault, worst first; empty:
    // no fault was found.
    std::vector<std::string> findings;
    // Samples per map cell [speedBand][petrolBand] on gas and on petrol.
    std::array<std::array<int, kPetrolBands>, kSpeedBands> gas{}, petrol{};
};

struct SReportData {
    // Header.
    std::string workshopName;
    std::string installerName;
    std::string date;  // the day of the report, as the program writes dates

    SReportVehicle vehicle;

    // The controller.
    std::string serial;
    std::string firmware;        // "2.3"
    std::string productionDate;  // "%d/%m/%Y"

    SReportInstallation installation;

    // The record the report was made from (kept so that a stored report can be
    // formatted again); the renderers read the formatted fields below.
    CLPGSettings settings;

    // The main settings: fuel, changeover temperature and speed, sensors,
    // injector type ..., label and value as the settings screen shows them.
    std::vector<SReportRow> mainSettings;
    // The main corrections of the cylinders the controller drives ("0.25").
    std::vector<std::string> mainCorrections;
    // The last calibration result as text; nothing when none is known.
    std::optional<std::string> lastCalibration;

    // The injection map as the map screen shows it: map[speedBand][petrolBand],
    // whole percent; rows 1000 .. 8000 rpm, columns 2 .. 20 ms.
    std::array<std::array<int, kPetrolBands>, kSpeedBands> map{};
    // The correction curve: percent of band n (1..20) at index n - 1.
    std::array<int, kReportCurveBands> curve{};

    // The decoded error codes of the last read, one a line; an empty list: the
    // controller reported none; nothing: they were not read.
    std::optional<std::vector<std::string>> errors;

    // The next inspection as shown ("120 h", or the reminder is off).
    std::string nextInspection;

    // Work on the controller that was begun and never finished (the program
    // cut where nothing could complete it), one a line naming when and what;
    // empty: none.
    std::vector<std::string> unfinished;

    // The drive analysis; nothing when the visit has no kept drive.
    std::optional<SReportDriveAnalysis> driveAnalysis;
};

// The drive analysis's lines as the report prints them: its findings, or that
// no fault was found in its minutes of driving.
std::vector<std::string> reportDriveLines(const SReportDriveAnalysis& a, int language);
// The colour of a map cell in the coverage grid: visited on gas, on petrol
// only, or not at all. 0xRRGGBB.
unsigned coverageCellColour(int gasSamples, int petrolSamples);

// The report as one HTML5 document (UTF-8, inline CSS, every text escaped).
// `language` is the program's language number of the captions.
std::string renderReportHtml(const SReportData& data, int language);

// The format a report's file name asks for by its extension (.pdf, .html or
// .htm, in any case); None for anything else.
enum class EReportFormat { None, Pdf, Html };
EReportFormat reportFormatOf(const std::string& path);

// Writes the report as a one-page A4 PDF, or as HTML when `html` is set.
// The file is replaced atomically: it is complete or left as it was.
struct SReportWrite {
    bool ok = false;
    // What failed, what was left and the way out (put into words at the
    // face, in its language); empty when ok.
    CNotice notice;
};
SReportWrite writeReportPdf(const SReportData& data, const std::string& path, int language);
SReportWrite writeReportHtml(const SReportData& data, const std::string& path, int language);

// The PDF in memory; empty with `why` set when cairo fails.
std::string renderReportPdf(const SReportData& data, int language, std::string& why);
// The same page as a PNG image at `dpi` (30 .. 600), white behind, for a
// window that prints or previews it; empty when cairo fails.
std::string renderReportPng(const SReportData& data, int language, double dpi);

// ---- pieces shared by the renderers (and tested on their own) ----------------------------
// Text with &, <, >, " and ' escaped for HTML.
std::string htmlEscaped(const std::string& text);
// The heat colour of a map value (-50 .. +50, beyond counts as the limit):
// blue for leaner, white at 0, red for richer. 0xRRGGBB.
unsigned mapHeatColour(int value);
// Whether the text on a cell of that colour is written white (dark cells).
bool mapTextLight(unsigned rgb);
// The caption of a report part in the given language.
std::string reportText(int language, std::string_view polish);
