#pragma once
// A kept drive written out as a recording file: the recording lines (read by
// replay, corrections compute and the window), or the comma-separated form
// for a spreadsheet (header and one numbered line per sample). The file is
// written whole or not at all (a temporary file beside it, renamed over it).

#include <string>

#include "platform/regularfile.h"
#include "workshop/drivesample.h"

std::string driveRecordingText(const TDrive& drive, bool csv);
SFileResult writeDriveRecording(const TDrive& drive, bool csv, const std::string& path);
