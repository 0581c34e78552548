#pragma once
// What a drive viewer draws, computed without drawing: the value of a channel
// at a sample, the traces of a span brought down to a few points per pixel
// column without losing a peak, the gaps where no sample came, the samples
// filed over the injection map's grid, the scatter of two channels, and two
// drives laid over each other.
//
// A drive's samples are in the order of their times (ms); the functions read
// them as they are and never assume a fixed sample rate.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/diagnosis.h"
#include "workshop/drivesample.h"

// The channels of a sample a trace, a scatter axis or a colour can be.
enum class EDriveChannel {
    Rpm,
    PetrolMs,     // petrol injection time of one cylinder
    LpgMs,        // gas injection time of one cylinder
    GasPressure,  // kPa
    Manifold,     // kPa
    GasTemp,      // °C
    ReducerTemp,  // °C
    Lambda1,      // V
    Lambda2,      // V
    Fuel,         // 0 on petrol, 1 on gas
    Cylinder,     // the cylinder of a per-cylinder scatter point (colour only)
};

struct SDriveChannel {
    EDriveChannel kind = EDriveChannel::Rpm;
    int cylinder = 0;  // 0-based, for PetrolMs and LpgMs
    bool operator==(const SDriveChannel&) const = default;
};

// The channel's value in a sample; Cylinder gives the channel's own cylinder.
double driveChannelValue(const SDiagRecord& record, SDriveChannel channel);
bool driveSampleOnGas(const SDiagRecord& record);

// The samples of [fromMs, toMs]: indexes [first, last).
struct SDriveSpan {
    size_t first = 0;
    size_t last = 0;
    bool empty() const { return first >= last; }
};
SDriveSpan driveSpan(const TDrive& drive, int64_t fromMs, int64_t toMs);

// A stretch with no sample for longer than the gap: [fromMs, toMs] between the
// sample before and the one after.
struct SDriveGap {
    int64_t fromMs = 0;
    int64_t toMs = 0;
    bool operator==(const SDriveGap&) const = default;
};
// A recording's samples come every 125 ms; a second without one is a gap.
inline constexpr int64_t kDriveGapMs = 1000;
std::vector<SDriveGap> driveGaps(const TDrive& drive, int64_t minGapMs = kDriveGapMs);

// A trace brought down for drawing: the span cut into `columns` equal slices
// of time; each slice with samples gives its first, lowest, highest and last
// sample in the order of their times (fewer when they coincide), so that every
// minimum and maximum of the span stays on the line. A point after a gap starts
// a new line.
struct STracePoint {
    int64_t ms = 0;
    double value = 0;
    bool breakBefore = false;
    bool operator==(const STracePoint&) const = default;
};
std::vector<STracePoint> downsampleTrace(const TDrive& drive, SDriveChannel channel, int64_t fromMs, int64_t toMs,
                                         int columns, int64_t minGapMs = kDriveGapMs);

// The samples on gas filed over the injection map's grid (speed band ×
// petrol-time band of cylinder 1, as the map files the operating point), with
// the mean of lambda 1 and of the gas/petrol time ratio of cylinder 1 per cell.
struct SDriveHistogram {
    template <typename T>
    using TGrid = std::array<std::array<T, kPetrolBands>, kSpeedBands>;
    TGrid<int> samples{};
    TGrid<double> meanLambda1V{};    // valid where samples > 0
    TGrid<double> meanRatio{};       // LPG time ÷ petrol time; valid where ratioSamples > 0
    TGrid<int> ratioSamples{};       // samples with a petrol time above 0
    int total() const;
};
SDriveHistogram driveHistogram(const TDrive& drive, SDriveSpan span);

// A point of a scatter plot: x and y of one sample, and the colour channel's value.
struct SScatterPoint {
    double x = 0;
    double y = 0;
    double colour = 0;
    bool operator==(const SScatterPoint&) const = default;
};
// Any two channels coloured by a third, one point a sample.
std::vector<SScatterPoint> driveScatter(const TDrive& drive, SDriveSpan span, SDriveChannel x, SDriveChannel y,
                                        SDriveChannel colour);
// The default of the viewer: on gas, each cylinder's petrol time (x) against
// its gas time (y), coloured by the cylinder (0-based), for `cylinders` cylinders.
std::vector<SScatterPoint> driveCylinderScatter(const TDrive& drive, SDriveSpan span, int cylinders);

// Two drives laid over each other: b's time plus the offset is a's time.
// Aligned by their starts, or by a marker set in each.
int64_t driveOffsetByStarts(const TDrive& a, const TDrive& b);
int64_t driveOffsetByMarkers(int64_t markerInAMs, int64_t markerInBMs);

// The sample in force at a time: the last one at or before it, unless a gap
// lies between (then none).
std::optional<size_t> driveSampleAt(const TDrive& drive, int64_t ms, int64_t minGapMs = kDriveGapMs);

// A channel of both drives at the cursor (a's time) and b minus a; nothing for
// a drive without a sample in force there.
struct SChannelDifference {
    std::optional<double> a;
    std::optional<double> b;
    std::optional<double> difference() const;
};
SChannelDifference driveDifferenceAt(const TDrive& a, const TDrive& b, int64_t offsetMs, int64_t cursorMs,
                                     SDriveChannel channel);
