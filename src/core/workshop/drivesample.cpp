/*
 * Gives each record of a recording file the time that CDiagRecording::timeOfMs assigns to its
 * index.
 */
#include "workshop/drivesample.h"

TDrive timedByNumber(const std::vector<SDiagRecord>& records) {
    TDrive drive;
    drive.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i)
        drive.push_back({CDiagRecording::timeOfMs(i), records[i]});
    return drive;
}
