#pragma once
// The time-correction curve: twenty percentages, one per petrol-time band of
// 1 ms, held in m_setupTimes1 [1..20]. The chart edits the points; every change
// is written to the controller at once (storeSetupTime).

#include <array>
#include <optional>

class CLPGDevice;

inline constexpr int kTimeCorrPoints = 20;
inline constexpr double kTimeCorrLimit = 50.0;       // a point's value, either way
inline constexpr double kTimeCorrInitialRange = 25.0;  // the chart starts at -25..+25 %
inline constexpr int kTimeCorrKeyPauseMs = 100;      // after each write by a key

using TTimeCorrPoints = std::array<double, kTimeCorrPoints>;

// The points the chart shows for the settings image: trunc(m_setupTimes1 [i + 1]).
TTimeCorrPoints timeCorrPointsOf(const CLPGDevice& device);
// The value an arrow key gives (step +1 or -1); nothing at the limit it moves toward.
std::optional<double> steppedPointValue(double value, int step);
// The value a drag to `percent` gives: nearest integer (halves away from zero),
// clamped to -50..+50.
double draggedPointValue(double percent);
// Whether a drag to `next` moves the point (by at least 1).
bool dragMovesPoint(double current, double next);
// The y range that shows every point: -25..+25, widened in steps of 5 to
// hold a point beyond it.
struct STimeCorrRange {
    double low = -kTimeCorrInitialRange;
    double high = kTimeCorrInitialRange;
};
STimeCorrRange timeCorrRangeFor(const TTimeCorrPoints& points);

enum class EStoreResult { Nothing, Written, WriteFailed };

// storePoint: nothing with the link down or when trunc(value) is what
// m_setupTimes1 [index + 1] holds; otherwise sets it and writes the setup
// times. After a failed write they are read back (link up), so the image and
// the chart show what the controller holds.
EStoreResult storeSetupTime(CLPGDevice& device, int index, double value);
// Sets several entries (index -> whole percent) with one write; the same read-back on failure.
EStoreResult storeSetupTimes(CLPGDevice& device, const std::array<std::optional<int>, kTimeCorrPoints>& values);
