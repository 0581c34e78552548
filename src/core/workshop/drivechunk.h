#pragma once
// A chunk of a kept drive as the workshop database holds it: the timed
// samples of about 30 s, packed and compressed with zlib.
//
// Each value is kept to the precision of the recording line (the number of
// decimals its format prints), as a whole number: a sample read back prints
// the very line the recorder would have written for it. The values go
// column by column, each as the difference from the sample before (zig-zag
// varints), which zlib then packs to a few bytes a sample.
//
// Layout: "QDC" and a version byte (1), the length of the packed columns
// (4 bytes, little-endian), then the zlib stream of: the sample count
// (varint), the times (ms, differences), and the 24 values of the recording
// line, column by column.

#include <cstdint>
#include <string>

#include "workshop/drivesample.h"

// The chunk of these samples (times ascending).
std::string encodeDriveChunk(const TDrive& samples);
// The samples of a chunk appended to `out`; false, with `out` as it was, for
// anything that is not a whole chunk of this layout.
bool decodeDriveChunk(const std::string& blob, TDrive& out);
// Whether the engine turned in any of the samples (a chunk without is not kept).
bool driveEngineRan(const TDrive& samples);
