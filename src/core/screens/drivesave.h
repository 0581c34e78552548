#pragma once
// "Save the last minutes": the drive kept with the current visit written out
// after the fact as a recording file (the recording lines that replay,
// corrections compute and the window's replay read). The fitter chooses the
// span (the newest 5, 15 or 30 minutes, or the whole visit) and the file; the
// samples the keeper still holds in memory are written into the database
// first, so that the file reaches the newest sample. Runs on the window's
// worker: it waits for the keeper and reads the database.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "lang/notice.h"

class IWorkshopRecord;

enum class EDriveSpan { Last5Min, Last15Min, Last30Min, WholeVisit };

// The spans in the order they are offered, the first the default.
constexpr std::array<EDriveSpan, 4> kDriveSpans = {EDriveSpan::Last5Min, EDriveSpan::Last15Min,
                                                   EDriveSpan::Last30Min, EDriveSpan::WholeVisit};
// Its label (a message id): "ostatnie 5 min" ... "cała wizyta".
std::string_view driveSpanLabel(EDriveSpan span);
// Its length in ms; 0 for the whole visit.
int64_t driveSpanMs(EDriveSpan span);

// The file name proposed for a drive saved at local time `now`:
// "drive-YYYYMMDD-HHMMSS.tsv".
std::string keptDriveFileName(std::time_t now);

struct SDriveSave {
    enum class EOutcome {
        Written,         // the file holds the span's samples
        NoVisit,         // no visit is being recorded: nothing written
        NoDrive,         // the visit keeps no drive yet: nothing written
        DatabaseFailed,  // the database could not be read: nothing written
        FileFailed,      // the file could not be written: left as it was
    };
    EOutcome outcome = EOutcome::NoVisit;
    int64_t visitId = 0;
    size_t samples = 0;
    // The span written, ms from the visit's start (the first and last sample).
    int64_t fromMs = 0;
    int64_t toMs = 0;
    // The keeper did not write its newest samples in time: they are not in the file.
    bool newestMissing = false;
    // What the window tells the fitter (information, or a warning or error
    // saying what was left and the way out).
    CNotice notice;
};

// The newest `span` of the drive kept with the record's current visit written
// to `path` whole or not at all. The keeper's pending samples are written
// into the database first (waiting at most `keepBound`).
SDriveSave saveKeptDrive(IWorkshopRecord* record, EDriveSpan span, const std::string& path,
                         std::chrono::milliseconds keepBound = std::chrono::seconds(5));
