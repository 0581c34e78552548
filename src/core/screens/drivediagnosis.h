#pragma once
// The diagnosis of a drive as both faces show it: one finding a paragraph,
// worst first, each with its span, its values and its threshold and the
// sentence saying what to check, then the coverage of the map. The window's
// "drive diagnosis" command takes the current visit's kept drive, or a
// recording file, and shows this text.

#include <cstdint>
#include <optional>
#include <string>

#include "data/lpgsettings.h"
#include "lang/notice.h"
#include "workshop/drivesample.h"

struct SDiagnosis;

// The text of a diagnosis in the current language; `skipped` damaged lines
// were left out of the drive.
std::string diagnosisText(const SDiagnosis& d, int skipped);

// What the window shows: the diagnosis text, or (ok false) what went wrong.
struct SDriveDiagnosisView {
    bool ok = false;
    std::string text;       // the diagnosis, in the current language
    bool anyWarning = false;  // a finding of severity warning or fault
    bool noDrive = false;     // not ok: the visit is unknown or keeps no drive
    CNotice notice;         // the failure, or the damaged lines that were skipped
};

// A drive as the window reads it (on its worker): the samples, or (ok false)
// what went wrong.
struct SDriveRead {
    bool ok = false;
    TDrive drive;
    std::optional<CLPGSettings> settings;  // the snapshot kept with the visit
    int skipped = 0;                       // damaged lines of a recording
    bool noDrive = false;                  // not ok: the visit is unknown or keeps no drive
    CNotice notice;                        // the failure
};
// The drive kept with a visit; not ok when the database cannot be read, the
// visit is unknown or keeps no drive (noDrive).
SDriveRead readVisitDrive(const std::string& databasePath, int64_t visitId);
// A recording file, its samples timed by their number; not ok when it cannot
// be read or holds no sample.
SDriveRead readRecordingDrive(const std::string& path);

// The drive kept with a visit of the workshop database, diagnosed with the
// settings snapshot kept with that visit when there is one. Not ok when the
// database cannot be read, the visit is unknown or keeps no drive (noDrive).
SDriveDiagnosisView diagnoseVisitDrive(const std::string& databasePath, int64_t visitId);
// A recording file, its samples timed by their number, without settings.
SDriveDiagnosisView diagnoseRecordingFile(const std::string& path);
