/*
 * Converts between the controller's setup-time settings and the chart's points, and stores edits
 * back. Points come from the 1-based setupTimes1 entries, truncated toward zero. Key steps, drags
 * and the chart's y range are pure functions of those values. Both store functions change the
 * settings entries first and then share one write path. That path records a corrections event and,
 * if the write fails while the link is up, rereads the setup times.
 */
#include "calib/timecorr.h"

#include <algorithm>
#include <cmath>

#include "data/lpgsettings.h"
#include "link/lpgdevice.h"

TTimeCorrPoints timeCorrPointsOf(const CLPGDevice& device) {
    TTimeCorrPoints p{};
    for (int i = 0; i < kTimeCorrPoints; ++i)
        p[static_cast<size_t>(i)] = std::trunc(device.settings().setupTimes1(i + 1));
    return p;
}

std::optional<double> steppedPointValue(double value, int step) {
    if (step > 0 && value == kTimeCorrLimit)
        return std::nullopt;
    if (step < 0 && value == -kTimeCorrLimit)
        return std::nullopt;
    return value + (step > 0 ? 1.0 : -1.0);
}

double draggedPointValue(double percent) {
    return std::clamp(std::round(percent), -kTimeCorrLimit, kTimeCorrLimit);
}

bool dragMovesPoint(double current, double next) { return std::fabs(next - current) >= 1.0; }

STimeCorrRange timeCorrRangeFor(const TTimeCorrPoints& points) {
    STimeCorrRange r;
    for (double v : points) {
        if (v < r.low)
            r.low = std::max(-kTimeCorrLimit, std::floor(v / 5.0) * 5.0);
        if (v > r.high)
            r.high = std::min(kTimeCorrLimit, std::ceil(v / 5.0) * 5.0);
    }
    return r;
}

namespace {

std::string pointsText(CLPGDevice& device) {
    std::string text = "time corrections:";
    for (int i = 0; i < kTimeCorrPoints; ++i)
        text += " " + std::to_string(static_cast<int>(device.settings().setupTimes1(i + 1)));
    return text;
}

EStoreResult writeOrReadBack(CLPGDevice& device) {
    const bool written = device.writeSetupTimes();
    // The event text is built after the settings change, so it lists the values attempted, whether
    // written or not.
    device.recordEvent("corrections", written, pointsText(device));
    if (written)
        return EStoreResult::Written;
    if (device.isConnected())
        device.readSetupTimes();
    return EStoreResult::WriteFailed;
}

}  // namespace

EStoreResult storeSetupTime(CLPGDevice& device, int index, double value) {
    if (!device.isConnected() || index < 0 || index >= kTimeCorrPoints)
        return EStoreResult::Nothing;
    const double v = std::trunc(value);
    if (v == device.settings().setupTimes1(index + 1))
        return EStoreResult::Nothing;
    device.settings().setupTimes1(index + 1) = v;
    return writeOrReadBack(device);
}

EStoreResult storeSetupTimes(CLPGDevice& device, const std::array<std::optional<int>, kTimeCorrPoints>& values) {
    if (!device.isConnected())
        return EStoreResult::Nothing;
    for (int i = 0; i < kTimeCorrPoints; ++i)
        if (values[static_cast<size_t>(i)])
            device.settings().setupTimes1(i + 1) = *values[static_cast<size_t>(i)];
    return writeOrReadBack(device);
}
