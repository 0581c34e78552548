#pragma once
// A sample of a drive as the program keeps it and reads it back: the values of
// one recording line and the time the sample came. Kept drives carry their own
// clock (ms since the visit began); a recording file has none, so its samples
// are timed by their number (CDiagRecording::timeOfMs).

#include <cstdint>
#include <vector>

#include "link/diagrecording.h"

struct STimedRecord {
    int64_t ms = 0;
    SDiagRecord record;
};

using TDrive = std::vector<STimedRecord>;

// The samples of a recording file, timed by their number.
TDrive timedByNumber(const std::vector<SDiagRecord>& records);
