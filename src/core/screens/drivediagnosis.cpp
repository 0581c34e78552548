/*
 * Turns a drive into the diagnosis text the window shows. A drive is read either from a visit in
 * the workshop database or from a recording file. It is then diagnosed with the stored thresholds
 * and rendered as a summary, one paragraph per finding, and gas and petrol coverage tables. The
 * readers return an SDriveRead whose notice says what failed. The diagnose functions turn a failed
 * read into a view holding only that notice; only viewOf sets ok.
 */
#include "screens/drivediagnosis.h"

#include <cmath>
#include <cstdio>

#include "analysis/diagnosis.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "link/diagrecording.h"
#include "platform/regularfile.h"
#include "screens/workshopscreen.h"

namespace {

// Fixed-point text with the precision given at run time: fixed(12.0, 0) gives "12" and
// fixed(3.14159, 2) gives "3.14".
std::string fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Severity in brackets, the kind's name, the cylinder only when the finding names one, then the
// span in seconds with one decimal, ending "12.0-15.5 s".
std::string findingHead(const SFinding& f) {
    std::string head = "[" + translateMessage(findingSeverityMessage(f.severity)) + "] " + findingKindName(f.kind);
    if (f.cylinder)
        head += ", " + filledText(translateMessage(msg::kDiagCylinder), {std::to_string(*f.cylinder)});
    return head + ", " + fixed(f.fromS, 1) + "-" + fixed(f.toS, 1) + " s\n";
}

std::string valuesLine(const SFinding& f) {
    std::string line = " ";
    for (const SFindingValue& v : f.values) {
        // Two decimals at most; a whole number without them.
        const double shown = std::strtod(fixed(v.value, 2).c_str(), nullptr);
        line += " " + v.name + " " + fixed(shown, v.value == std::floor(v.value) ? 0 : 2);
    }
    return line + "\n";
}

// The header row holds one 5-wide column per petrol band, labelled p + kPetrolBandFirstMs. Each
// following row starts with the rpm of its speed band, then the grid's number for each cell. A
// cell is "." when that number is 0 or less.
std::string coverageTable(const SDriveCoverage::TGrid& grid) {
    std::string out = "      ";
    char cell[16];
    for (int p = 0; p < kPetrolBands; ++p) {
        std::snprintf(cell, sizeof cell, "%5d", p + kPetrolBandFirstMs);
        out += cell;
    }
    out += "\n";
    for (int r = 0; r < kSpeedBands; ++r) {
        std::snprintf(cell, sizeof cell, "%5d ", rpmOfSpeedBand(r));
        out += cell;
        for (int p = 0; p < kPetrolBands; ++p) {
            const int n = grid[static_cast<size_t>(r)][static_cast<size_t>(p)];
            std::snprintf(cell, sizeof cell, "%5s", n > 0 ? std::to_string(n).c_str() : ".");
            out += cell;
        }
        out += "\n";
    }
    return out;
}

// The diagnosis always yields ok. A positive skipped count also adds a warning notice carrying
// that count, and the text is still shown.
SDriveDiagnosisView viewOf(const TDrive& drive, const SDiagnosisContext& context, int skipped) {
    const SDiagnosis d = diagnoseDrive(drive, context, readDiagnosisThresholds());
    SDriveDiagnosisView v;
    v.ok = true;
    v.text = diagnosisText(d, skipped);
    v.anyWarning = d.anyWarning();
    if (skipped > 0)
        v.notice = CNotice(msg::kReplayDamagedLines, EMsgIcon::Warning).verbatim(std::to_string(skipped));
    return v;
}

SDriveDiagnosisView failed(CNotice notice) {
    SDriveDiagnosisView v;
    v.notice = std::move(notice);
    return v;
}

}  // namespace

// The summary line is filled with the sample count, the seconds (one decimal) and the skipped
// lines, followed by whether settings were used. The "nothing found" line, written only when there
// is no warning, gives whole minutes: 200 s shows as "3".
std::string diagnosisText(const SDiagnosis& d, int skipped) {
    std::string out = filledText(translateMessage(msg::kDiagSummary),
                                 {std::to_string(d.samples), fixed(d.seconds, 1), std::to_string(skipped)}) +
                      " " + translateMessage(d.settings ? msg::kDiagWithSettings : msg::kDiagWithoutSettings) + "\n";
    if (!d.anyWarning())
        out += filledText(translateMessage(msg::kDiagNothingFound), {fixed(d.seconds / 60.0, 0)}) + "\n";
    for (const SFinding& f : d.findings)
        out += "\n" + findingHead(f) + valuesLine(f) + "  " + noticeText(f.advice) + "\n";
    out += "\n" + translateMessage(msg::kDiagCoverageGas) + "\n" + coverageTable(d.coverage.gas);
    out += "\n" + translateMessage(msg::kDiagCoveragePetrol) + "\n" + coverageTable(d.coverage.petrol);
    return out;
}

SDriveRead readVisitDrive(const std::string& databasePath, int64_t visitId) {
    CWorkshopScreen screen(databasePath);
    SDriveRead r;
    // On failure the screen's problem text becomes the notice. noDrive is set only when the visit
    // is unknown and the screen reported no problem, so a database error is not taken for a
    // missing drive.
    if (!screen.visitDrive(visitId, r.drive, r.settings)) {
        r.notice = CNotice(EMsgIcon::Error).verbatim(screen.problem());
        r.noDrive = screen.visit(visitId) == std::nullopt && screen.problem().empty();
        return r;
    }
    // A known visit with an empty drive is also noDrive, and the notice names the visit id.
    if (r.drive.empty()) {
        r.notice = CNotice(msg::kDiagVisitNoDrive, EMsgIcon::Error).verbatim(std::to_string(visitId));
        r.noDrive = true;
        return r;
    }
    r.ok = true;
    return r;
}

SDriveRead readRecordingDrive(const std::string& path) {
    SDriveRead r;
    CDiagRecording recording;
    if (!recording.load(path)) {
        r.notice = CNotice(msg::kCliRecordingUnreadable, EMsgIcon::Error).verbatim(fileProblemText(path, recording.problem()));
        return r;
    }
    // An empty file and one of nothing but damaged lines hold no sample to use.
    if (recording.size() == 0) {
        r.notice = CNotice(msg::kReplayNoSamples, EMsgIcon::Error).verbatim(path);
        return r;
    }
    r.ok = true;
    // Samples are timed by their number, and the count of damaged lines is kept for the view's
    // warning.
    r.drive = timedByNumber(recording.records());
    r.skipped = recording.damagedLines();
    return r;
}

SDriveDiagnosisView diagnoseVisitDrive(const std::string& databasePath, int64_t visitId) {
    SDriveRead r = readVisitDrive(databasePath, visitId);
    if (!r.ok) {
        SDriveDiagnosisView v = failed(std::move(r.notice));
        v.noDrive = r.noDrive;
        return v;
    }
    SDiagnosisContext context;
    // The visit's settings snapshot, if any, goes into the diagnosis context. No lines are counted
    // as skipped for a database drive.
    context.settings = std::move(r.settings);
    return viewOf(r.drive, context, 0);
}

SDriveDiagnosisView diagnoseRecordingFile(const std::string& path) {
    SDriveRead r = readRecordingDrive(path);
    if (!r.ok)
        return failed(std::move(r.notice));
    // A default context, so the recording is diagnosed without settings.
    return viewOf(r.drive, SDiagnosisContext(), r.skipped);
}
