/*
 * Builds a workshop report from SReportData and writes it as an HTML file. Small builders turn
 * each part of the data into translated label and value texts, with an em dash for anything
 * missing, and pick the colours of map and coverage cells. renderReportHtml escapes those texts
 * and lays them out in sections with an embedded style sheet, along with the correction map table,
 * an SVG curve chart and a coverage grid. writeReportHtml renders the whole document in memory and
 * passes it to writeReportFile, which writes it with private access and turns a failure into a
 * notice.
 */
#include "workshop/report.h"

#include "data/fuelcolors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/blocktable.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "lang/utf.h"
#include "platform/regularfile.h"
#include "workshop/reportlayout.h"

// Translates the message given by `polish` into `language` through translateMessageIn.
std::string reportText(int language, std::string_view polish) { return translateMessageIn(language, polish); }

EReportFormat reportFormatOf(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    // Rejected: no dot, a dot only in a directory name, a trailing dot, or a name that starts with
    // a dot. "dir.v2/report" and "/tmp/.pdf" give None, while "Out.PDF" gives Pdf.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot + 1 == path.size() ||
        dot == 0 || (slash != std::string::npos && dot == slash + 1))
        return EReportFormat::None;
    std::string ext = path.substr(dot + 1);
    // Passing each char through unsigned char keeps tolower defined for bytes above 127.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "pdf")
        return EReportFormat::Pdf;
    if (ext == "html" || ext == "htm")
        return EReportFormat::Html;
    return EReportFormat::None;
}

std::string htmlEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // All five characters with special meaning in HTML are replaced, so the text keeps its meaning
    // in element content and in single- or double-quoted attributes.
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

unsigned mapHeatColour(int value) {
    // White at 0, towards a clear red for a richer mixture and a clear blue
    // for a leaner one; full colour at the map's limits.
    const double t = std::clamp(value, -50, 50) / 50.0;
    const double a = std::fabs(t);
    const double toR = t >= 0 ? 214 : 40, toG = t >= 0 ? 48 : 100, toB = t >= 0 ? 39 : 200;
    // Each channel moves linearly from 255 toward its target. Value 25 gives a = 0.5 and channels
    // 235, 152 and 147, which is 0xEB9893.
    auto mix = [a](double to) { return static_cast<unsigned>(std::lround(255 + (to - 255) * a)); };
    return mix(toR) << 16 | mix(toG) << 8 | mix(toB);
}

bool mapTextLight(unsigned rgb) {
    const double r = (rgb >> 16 & 0xFF) / 255.0, g = (rgb >> 8 & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
    // Rec. 601 luma weights. Below 0.55 the cell counts as dark and gets white text: full red
    // (214, 48, 39) comes to about 0.38, while white comes to 1.0.
    return 0.299 * r + 0.587 * g + 0.114 * b < 0.55;
}

// ---- the parts, as both renderers lay them out ----------------------------------------------

namespace {

// An absent or empty value is shown as an em dash.
std::string dash(const std::optional<std::string>& v) { return v && !v->empty() ? *v : "\u2014"; }
std::string dash(const std::string& v) { return v.empty() ? "\u2014" : v; }

}  // namespace

// The names come from the configuration or the command line as 8-bit texts:
// UTF-8 as it is, else code page 1250, a control byte as \xNN.
std::vector<SReportRow> reportHeaderRows(const SReportData& d, int language) {
    return {{reportText(language, msg::kReportWorkshop), dash(textFrom8bit(d.workshopName))},
            {reportText(language, msg::kReportInstaller), dash(textFrom8bit(d.installerName))},
            {reportText(language, msg::kReportDate), dash(d.date)}};
}

// The vehicle as the workshop database keeps it, which another program may
// have written: a control character is shown as \xNN.
std::vector<SReportRow> reportVehicleRows(const SReportData& d, int language) {
    const SReportVehicle& v = d.vehicle;
    // Present values go through printableText first. Absent ones go straight to dash, which gives
    // the em dash.
    auto shown = [](const std::optional<std::string>& t) { return t ? dash(printableText(*t)) : dash(t); };
    std::string makeModel;
    // Make and model are joined with a space only when both are present; either one alone stands
    // by itself.
    if (v.make && !v.make->empty())
        makeModel = *v.make;
    if (v.model && !v.model->empty())
        makeModel += (makeModel.empty() ? "" : " ") + *v.model;
    return {{reportText(language, msg::kReportPlate), shown(v.plate)},
            {reportText(language, msg::kReportVin), shown(v.vin)},
            {reportText(language, msg::kReportMakeModel), dash(printableText(makeModel))},
            {reportText(language, msg::kReportEngine), shown(v.engine)},
            {reportText(language, msg::kReportYear), shown(v.year)},
            {reportText(language, msg::kReportOdometer), shown(v.odometer)},
            {reportText(language, msg::kReportOwner), shown(v.owner)},
            {reportText(language, msg::kReportPhone), shown(v.phone)}};
}

std::vector<SReportRow> reportControllerRows(const SReportData& d, int language) {
    return {{reportText(language, msg::kCliSerialNumber), dash(d.serial)},
            {reportText(language, msg::kFirmwareVersion), dash(d.firmware)},
            {reportText(language, msg::kProductionDate), dash(d.productionDate)}};
}

std::vector<SReportRow> reportInstallationRows(const SReportData& d, int language) {
    const SReportInstallation& i = d.installation;
    if (!i.present) {
        // Firmware older than the extended block has no installation data at all.
        if (withoutExtendedBlock(d.settings.m_devInfo.m_version))
            return {{filledText(reportText(language, msg::kFirmwareHasNoMountData), {d.firmware}), ""}};
        return {{reportText(language, msg::kNoMountData), ""}};
    }
    return {{reportText(language, msg::kReportMountDate), dash(i.date)},
            {reportText(language, msg::kReportMountName), dash(i.installer)},
            {reportText(language, msg::kReportInjectorSize), dash(i.injectorSize)},
            {reportText(language, msg::kReportEngineCapacity), dash(i.engineCapacity)}};
}

std::vector<std::string> reportErrorLines(const SReportData& d, int language) {
    // nullopt means the errors were never read, while an empty list means they were read and none
    // were found. Each case has its own message.
    if (!d.errors)
        return {reportText(language, msg::kReportErrorsNotRead)};
    if (d.errors->empty())
        return {reportText(language, msg::kCliNoErrors)};
    return *d.errors;
}

std::string reportCalibrationText(const SReportData& d, int language) {
    // A missing or empty calibration date reads as "not known".
    return d.lastCalibration && !d.lastCalibration->empty() ? *d.lastCalibration
                                                            : reportText(language, msg::kReportNotKnown);
}

int reportCurveRange(const SReportData& d) {
    // The chart's ±25 % as the screen starts, widened in steps of 5 to the
    // largest value (the controller holds -50 .. +50; beyond counts as the limit).
    int most = 25;
    for (int v : d.curve)
        most = std::max(most, std::abs(std::clamp(v, -50, 50)));
    // Rounds up to a multiple of 5, with 50 at most. A largest value of 37 gives 40, and 25 stays
    // 25.
    most = std::min(50, (most + 4) / 5 * 5);
    return std::max(most, 5);
}

// ---- HTML -----------------------------------------------------------------------------------

namespace {

std::string hexColour(unsigned rgb) {
    char buf[8];
    // Masked to 24 bits and written as six lowercase hex digits.
    std::snprintf(buf, sizeof buf, "#%06x", rgb & 0xFFFFFF);
    return buf;
}

std::string rowsTable(const std::vector<SReportRow>& rows) {
    std::string out = "<table class=\"kv\">\n";
    for (const SReportRow& r : rows) {
        // A row without a value spans both columns as a single note.
        if (r.value.empty())
            out += "<tr><td colspan=\"2\">" + htmlEscaped(r.label) + "</td></tr>\n";
        else
            out += "<tr><th scope=\"row\">" + htmlEscaped(r.label) + "</th><td>" + htmlEscaped(r.value) +
                   "</td></tr>\n";
    }
    return out + "</table>\n";
}

std::string section(const std::string& title, const std::string& body) {
    return "<section>\n<h2>" + htmlEscaped(title) + "</h2>\n" + body + "</section>\n";
}

std::string numberText(double v) {
    char buf[32];
    // %g keeps coordinates short, such as 34 or 151.5.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The curve as a small SVG line chart: x 1 .. 20 ms, y in percent.
std::string curveSvg(const SReportData& d, int language) {
    const double w = 420, h = 170, left = 34, right = 10, top = 8, bottom = 30;
    const int range = reportCurveRange(d);
    // Bands are spaced evenly from x = 34 for band 1 to x = 410 for the last band.
    auto x = [&](int band) { return left + (band - 1) * (w - left - right) / (kReportCurveBands - 1); };
    // A point beyond the range is drawn at its edge.
    auto y = [&](double pct) {
        // +range maps to y = 8 and -range to y = 140, so 0 % sits at 74 for any range.
        return top + (range - std::clamp(pct, -1.0 * range, 1.0 * range)) * (h - top - bottom) / (2.0 * range);
    };
    std::string out = "<svg class=\"curve\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" + numberText(w) +
                      "\" height=\"" + numberText(h) + "\" viewBox=\"0 0 " + numberText(w) + " " + numberText(h) +
                      "\" role=\"img\" aria-label=\"" + htmlEscaped(reportText(language, msg::kTimeCorrectionsTitle)) +
                      "\">\n";
    // Grid lines fall every 10 % when the range is above 25 and every 5 % otherwise. A range of 40
    // gives lines at -40, -30, and so on up to 40.
    const int step = range > 25 ? 10 : 5;
    for (int p = -range; p <= range; p += step) {
        out += "<line x1=\"" + numberText(left) + "\" y1=\"" + numberText(y(p)) + "\" x2=\"" + numberText(w - right) +
               "\" y2=\"" + numberText(y(p)) + "\" stroke=\"" + (p == 0 ? "#555" : "#ddd") + "\" stroke-width=\"1\"/>\n";
        out += "<text x=\"" + numberText(left - 4) + "\" y=\"" + numberText(y(p) + 3) +
               "\" text-anchor=\"end\" font-size=\"9\">" + std::to_string(p) + "</text>\n";
    }
    for (int band = 1; band <= kReportCurveBands; ++band) {
        out += "<line x1=\"" + numberText(x(band)) + "\" y1=\"" + numberText(h - bottom) + "\" x2=\"" +
               numberText(x(band)) + "\" y2=\"" + numberText(h - bottom + 3) + "\" stroke=\"#555\"/>\n";
        // Only odd bands and the last one get a label, so the numbers do not crowd together.
        if (band % 2 == 1 || band == kReportCurveBands)
            out += "<text x=\"" + numberText(x(band)) + "\" y=\"" + numberText(h - bottom + 13) +
                   "\" text-anchor=\"middle\" font-size=\"9\">" + std::to_string(band) + "</text>\n";
    }
    out += "<text x=\"" + numberText((left + w - right) / 2) + "\" y=\"" + numberText(h - 3) +
           "\" text-anchor=\"middle\" font-size=\"9\">" + htmlEscaped(reportText(language, msg::kReportAxisPetrol)) +
           "</text>\n";
    std::string points;
    for (int band = 1; band <= kReportCurveBands; ++band)
        points += (band > 1 ? " " : "") + numberText(x(band)) + "," + numberText(y(d.curve[band - 1]));
    out += "<polyline fill=\"none\" stroke=\"#c0392b\" stroke-width=\"1.8\" points=\"" + points + "\"/>\n";
    for (int band = 1; band <= kReportCurveBands; ++band)
        out += "<circle cx=\"" + numberText(x(band)) + "\" cy=\"" + numberText(y(d.curve[band - 1])) +
               "\" r=\"2.4\" fill=\"#c0392b\"><title>" + std::to_string(band) + " ms: " +
               std::to_string(d.curve[band - 1]) + " %</title></circle>\n";
    return out + "</svg>\n";
}

std::string mapTable(const SReportData& d, int language) {
    std::string out = "<table class=\"map\">\n<caption>" + htmlEscaped(reportText(language, msg::kReportMap)) +
                      "</caption>\n<thead>\n<tr><th class=\"axis\" rowspan=\"2\">" +
                      htmlEscaped(reportText(language, msg::kReportAxisRpm)) + "</th><th class=\"axis\" colspan=\"" +
                      std::to_string(kPetrolBands) + "\">" + htmlEscaped(reportText(language, msg::kReportAxisPetrol)) +
                      "</th></tr>\n<tr>";
    for (int p = 0; p < kPetrolBands; ++p)
        out += "<th scope=\"col\">" + std::to_string(p + kPetrolBandFirstMs) + "</th>";
    out += "</tr>\n</thead>\n<tbody>\n";
    for (int s = 0; s < kSpeedBands; ++s) {
        out += "<tr><th scope=\"row\">" + std::to_string(rpmOfSpeedBand(s)) + "</th>";
        for (int p = 0; p < kPetrolBands; ++p) {
            const int v = d.map[static_cast<size_t>(s)][static_cast<size_t>(p)];
            const unsigned c = mapHeatColour(v);
            // Dark cells switch their number to white so it stays readable.
            out += "<td style=\"background:" + hexColour(c) + (mapTextLight(c) ? ";color:#fff" : "") + "\">" +
                   std::to_string(v) + "</td>";
        }
        out += "</tr>\n";
    }
    return out + "</tbody>\n</table>\n";
}

// The coverage grid: one small square a map cell, gas cells green, cells
// visited on petrol only grey; the sentence under it counts them.
std::string coverageGrid(const SReportDriveAnalysis& a, int language) {
    std::string out = "<table class=\"coverage\">\n<tr><th></th>";
    for (int p = 0; p < kPetrolBands; ++p)
        out += "<th scope=\"col\">" + std::to_string(p + kPetrolBandFirstMs) + "</th>";
    out += "</tr>\n";
    int gasCells = 0, petrolCells = 0;
    for (int s = 0; s < kSpeedBands; ++s) {
        out += "<tr><th scope=\"row\">" + std::to_string(rpmOfSpeedBand(s)) + "</th>";
        for (int p = 0; p < kPetrolBands; ++p) {
            const int g = a.gas[static_cast<size_t>(s)][static_cast<size_t>(p)];
            const int b = a.petrol[static_cast<size_t>(s)][static_cast<size_t>(p)];
            // A cell counts for each fuel it has samples on; a bool adds as 0 or 1.
            gasCells += g > 0;
            petrolCells += b > 0;
            char style[64];
            // The fixed text plus six hex digits fits the 64-byte buffer.
            std::snprintf(style, sizeof style, " style=\"background:#%06x\"", coverageCellColour(g, b));
            // The tooltip shows the gas and petrol sample counts, in that order.
            out += "<td" + std::string(style) + " title=\"" + std::to_string(g) + " / " + std::to_string(b) + "\"></td>";
        }
        out += "</tr>\n";
    }
    out += "</table>\n<p class=\"coverage\">" +
           htmlEscaped(filledText(reportText(language, msg::kDiagCoverage),
                                  {std::to_string(gasCells), std::to_string(petrolCells)})) +
           "</p>\n";
    return out;
}

// The style sheet is embedded, so the file needs nothing beside it. @page sets A4 with margins for
// printing.
const char* kCss = R"(
@page { size: A4; margin: 12mm; }
* { box-sizing: border-box; }
body { font-family: "DejaVu Sans", "Noto Sans", "Noto Sans CJK SC", "Noto Sans Thai", sans-serif;
       font-size: 10pt; color: #222; margin: 0 auto; max-width: 190mm; padding: 6mm; }
h1 { font-size: 16pt; margin: 0 0 4pt; color: #1f3b63; }
h2 { font-size: 10.5pt; margin: 0 0 3pt; padding-bottom: 2pt; border-bottom: 1.5pt solid #1f3b63; color: #1f3b63; }
header { border-bottom: 2pt solid #1f3b63; margin-bottom: 8pt; padding-bottom: 4pt; }
.grid { display: grid; grid-template-columns: 1fr 1fr; gap: 8pt 14pt; margin-bottom: 8pt; }
section { break-inside: avoid; }
table.kv { border-collapse: collapse; width: 100%; }
table.kv th { text-align: left; font-weight: normal; color: #555; padding: 1pt 6pt 1pt 0; vertical-align: top; }
table.kv td { padding: 1pt 0; font-weight: bold; }
table.corr { border-collapse: collapse; margin: 2pt 0 4pt; }
table.corr th, table.corr td { border: 0.5pt solid #999; padding: 1pt 5pt; text-align: center; }
table.corr th { background: #eef2f7; font-weight: normal; }
table.map { border-collapse: collapse; margin: 0 auto 8pt; font-size: 7.5pt; }
table.map caption { font-weight: bold; font-size: 10pt; color: #1f3b63; text-align: left; padding-bottom: 3pt; }
table.map th, table.map td { border: 0.5pt solid #bbb; padding: 1pt 2pt; text-align: center; min-width: 17pt; }
table.map th { background: #eef2f7; font-weight: normal; }
table.map th.axis { font-weight: bold; }
ul.errors { margin: 0; padding-left: 14pt; }
ul.drive { margin: 0 0 3pt; padding-left: 14pt; }
table.coverage { border-collapse: collapse; font-size: 6pt; }
table.coverage th { font-weight: normal; color: #555; padding: 0 2pt; }
table.coverage td { border: 0.5pt solid #ccc; width: 9pt; height: 6pt; }
p.coverage { font-size: 8pt; color: #555; margin: 2pt 0 0; }
section.unfinished { margin-bottom: 8pt; }
section.unfinished h2 { color: #b00000; border-bottom-color: #b00000; }
ul.unfinished { margin: 0; padding-left: 14pt; color: #b00000; font-weight: bold; }
.signature { margin-top: 18pt; width: 60mm; border-top: 0.75pt solid #222; padding-top: 2pt; color: #555; font-size: 8.5pt; margin-left: auto; }
svg.curve text { font-family: inherit; fill: #333; }
)";

}  // namespace

std::string renderReportHtml(const SReportData& d, int language) {
    const std::string title = reportText(language, msg::kReportTitle);
    std::string out = "<!DOCTYPE html>\n<html lang=\"" + std::string(languageCode(language)) +
                      "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + htmlEscaped(title) +
                      (d.serial.empty() ? "" : " \u2014 " + htmlEscaped(d.serial)) + "</title>\n<style>" + kCss +
                      "</style>\n</head>\n<body>\n";
    out += "<header>\n<h1>" + htmlEscaped(title) + "</h1>\n" + rowsTable(reportHeaderRows(d, language)) + "</header>\n";
    // Unfinished items come right under the header, set out in red by the style sheet.
    if (!d.unfinished.empty()) {
        out += "<section class=\"unfinished\">\n<h2>" + htmlEscaped(reportText(language, msg::kReportUnfinished)) +
               "</h2>\n<ul class=\"unfinished\">\n";
        for (const std::string& line : d.unfinished)
            out += "<li>" + htmlEscaped(line) + "</li>\n";
        out += "</ul>\n</section>\n";
    }
    // The first two-column grid holds the vehicle, the controller and installation stacked in one
    // cell, the main settings, and the corrections.
    out += "<div class=\"grid\">\n";
    out += section(reportText(language, msg::kReportVehicle), rowsTable(reportVehicleRows(d, language)));
    out += "<div>\n" + section(reportText(language, msg::kReportController), rowsTable(reportControllerRows(d, language)));
    out += section(reportText(language, msg::kReportInstallation), rowsTable(reportInstallationRows(d, language))) +
           "</div>\n";
    out += section(reportText(language, msg::kReportMainSettings), rowsTable(d.mainSettings));

    std::string corr = "<table class=\"corr\">\n<caption>" +
                       htmlEscaped(reportText(language, msg::kCliMainCorrections)) + "</caption>\n<tr>";
    for (size_t i = 0; i < d.mainCorrections.size(); ++i)
        corr += "<th scope=\"col\">" + std::to_string(i + 1) + "</th>";
    corr += "</tr>\n<tr>";
    for (const std::string& c : d.mainCorrections)
        corr += "<td>" + htmlEscaped(c) + "</td>";
    corr += "</tr>\n</table>\n";
    // With no corrections, the empty table built above is replaced by a "not known" paragraph.
    if (d.mainCorrections.empty())
        corr = "<p>" + htmlEscaped(reportText(language, msg::kReportNotKnown)) + "</p>\n";
    corr += rowsTable({{reportText(language, msg::kReportLastCalibration), reportCalibrationText(d, language)}});
    out += section(reportText(language, msg::kReportCorrections), corr);
    out += "</div>\n";

    // The map sits between the two grids, so it spans the full page width.
    out += mapTable(d, language);

    out += "<div class=\"grid\">\n";
    out += section(reportText(language, msg::kTimeCorrectionsTitle), curveSvg(d, language));
    std::string errors = "<ul class=\"errors\">\n";
    for (const std::string& line : reportErrorLines(d, language))
        errors += "<li>" + htmlEscaped(line) + "</li>\n";
    errors += "</ul>\n";
    // This div opens the second grid's right-hand cell. It holds errors, next inspection, drive
    // analysis and signature, and closes after the signature.
    out += "<div>\n" + section(reportText(language, msg::kReportErrors), errors);
    out += section(reportText(language, msg::kReportNextInspection), "<p>" + htmlEscaped(dash(d.nextInspection)) + "</p>\n");
    // The drive section appears only when an analysis exists.
    if (d.driveAnalysis) {
        std::string drive = "<ul class=\"drive\">\n";
        for (const std::string& line : reportDriveLines(*d.driveAnalysis, language))
            drive += "<li>" + htmlEscaped(line) + "</li>\n";
        drive += "</ul>\n" + coverageGrid(*d.driveAnalysis, language);
        out += section(reportText(language, msg::kDiagDriveAnalysis), drive);
    }
    out += "<div class=\"signature\">" + htmlEscaped(reportText(language, msg::kReportSignature)) + "</div>\n</div>\n";
    out += "</div>\n</body>\n</html>\n";
    return out;
}

std::vector<std::string> reportDriveLines(const SReportDriveAnalysis& a, int language) {
    // Findings are shown as they stand. With none, a single line gives the minutes rounded to a
    // whole number, so 12.6 becomes "13".
    if (!a.findings.empty())
        return a.findings;
    char minutes[32];
    std::snprintf(minutes, sizeof minutes, "%.0f", a.minutes);
    return {filledText(reportText(language, msg::kDiagNothingFound), {minutes})};
}

unsigned coverageCellColour(int gasSamples, int petrolSamples) {
    // The fuels' colours of every screen: cells run on gas, cells only on petrol.
    if (gasSamples > 0)
        return rgbHex(fuelcolors::kLpg);
    return petrolSamples > 0 ? rgbHex(fuelcolors::kPetrol) : 0xffffff;
}

// ---- writing --------------------------------------------------------------------------------

CNotice reportWriteFailure(const std::string& path, const CNotice& why) {
    CNotice n(msg::kReportWriteFailed, EMsgIcon::Error);
    // The notice reads: the failure message, then the path and the reason, then a line saying the
    // file is unchanged.
    n.verbatim(path + ": ").append(why).verbatim("\n");
    return n.message(msg::kReportFileUnchanged);
}

SReportWrite writeReportFile(const std::string& path, const std::string& bytes) {
    SReportWrite r;
    // A report names the car's owner: a new one is for its owner's eyes only.
    const SFileResult written = writeOutputFile(path, bytes, EFileAccess::Private);
    // The file layer's result is turned into a notice and wrapped with the path.
    if (!written.ok()) {
        r.notice = reportWriteFailure(path, fileResultNotice(written));
        return r;
    }
    // ok is set only once the write has succeeded.
    r.ok = true;
    return r;
}

SReportWrite writeReportHtml(const SReportData& data, const std::string& path, int language) {
    // The whole document is rendered in memory before any byte is written.
    return writeReportFile(path, renderReportHtml(data, language));
}
