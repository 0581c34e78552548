/*
 * Turns a drive, read from a visit's database record or from a recording file, into the map
 * screen's view, and renders a proposal as translated text. Both entry points read the drive and
 * pass the result through viewOf. viewOf either carries over the read's failure notice or runs
 * proposeMapFromDrive against the current cells. The headline and evidence functions then fill
 * message templates, by position, from the SMapProposal.
 */
#include "screens/mapdrive.h"

#include <cstdio>

#include "calib/injmap.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "screens/drivediagnosis.h"

namespace {

// The + flag always prints a sign and the * takes the precision, so 3.456 with two decimals shows
// as "+3.46" and -0.5 as "-0.50".
std::string signedText(double v, int decimals) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%+.*f", decimals, v);
    return buf;
}

// On a failed read only noDrive and the notice are carried over and ok stays false, so the
// proposal keeps its default. On success, a count of skipped damaged lines becomes a warning while
// the proposal is still shown.
SMapDriveView viewOf(SDriveRead read, const TMapCells& current) {
    SMapDriveView v;
    v.noDrive = read.noDrive;
    if (!read.ok) {
        v.notice = std::move(read.notice);
        return v;
    }
    v.ok = true;
    v.proposal = proposeMapFromDrive(read.drive, current);
    if (read.skipped > 0)
        v.notice = CNotice(msg::kReplayDamagedLines, EMsgIcon::Warning).verbatim(std::to_string(read.skipped));
    return v;
}

}  // namespace

std::string mapProposalHeadline(const SMapProposal& m) {
    return filledText(translateMessage(msg::kMapDriveSummary),
                      {std::to_string(m.samples), std::to_string(m.filed), std::to_string(m.cells.size()),
                       std::to_string(m.changedCells())});
}

std::string mapProposalEvidence(const SMapProposal& m) {
    // The legend with the minimum sample count always comes first. With no cells, the no-data text
    // follows it and both the cell list and the clamped list are left out.
    std::string out = filledText(translateMessage(msg::kMapDriveLegend), {std::to_string(m.minSamples)}) + "\n";
    if (m.cells.empty())
        return out + "\n" + filledText(translateMessage(msg::kMapDriveNoData), {std::to_string(m.minSamples)}) + "\n";
    out += "\n" + translateMessage(msg::kMapDriveCells) + "\n";
    for (const SCellCorrection& c : m.cells)
        out += "  " +
               filledText(translateMessage(msg::kMapDriveCell),
                          {mapSpeedLabel(c.speedBand), mapPetrolLabel(c.petrolBand), signedText(c.c, 2),
                           std::to_string(c.bins), std::to_string(c.samples), std::to_string(c.current),
                           std::to_string(c.proposed)}) +
               "\n";
    // Cells returned by clamped() are listed again after the full list, each with the value it
    // wanted and the value proposed.
    for (const SCellCorrection& c : m.clamped())
        out += filledText(translateMessage(msg::kMapDriveClamped),
                          {mapSpeedLabel(c.speedBand), mapPetrolLabel(c.petrolBand), std::to_string(c.wanted),
                           std::to_string(c.proposed)}) +
               "\n";
    return out;
}

SMapDriveView proposeFromVisitDrive(const std::string& databasePath, int64_t visitId, const TMapCells& current) {
    return viewOf(readVisitDrive(databasePath, visitId), current);
}

SMapDriveView proposeFromRecordingFile(const std::string& path, const TMapCells& current) {
    return viewOf(readRecordingDrive(path), current);
}
