#pragma once
// Map corrections per cell from a drive as both faces show them: the
// headline, the rule and each cell's evidence, in the current language. The
// window's map screen reads the drive (the current visit's kept drive, or a
// recording file) on its worker and lays the proposal over the grid.

#include <cstdint>
#include <string>

#include "analysis/mapfromdrive.h"
#include "lang/notice.h"

// "Samples: N, filed: F; cells with data: C, of them to change: K."
std::string mapProposalHeadline(const SMapProposal& m);
// The rule with the minimum, then the cells with their c, bins, samples and
// current -> proposed, and the cells brought into -50..+50; or, without any
// cell, that the map stays as it is and why.
std::string mapProposalEvidence(const SMapProposal& m);

// What the window shows: the proposal, or (ok false) what went wrong.
struct SMapDriveView {
    bool ok = false;
    bool noDrive = false;  // not ok: the visit is unknown or keeps no drive
    SMapProposal proposal;
    CNotice notice;        // the failure, or the damaged lines that were skipped
};
SMapDriveView proposeFromVisitDrive(const std::string& databasePath, int64_t visitId, const TMapCells& current);
SMapDriveView proposeFromRecordingFile(const std::string& path, const TMapCells& current);
