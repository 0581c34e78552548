#include "screens/livevalues.h"

#include <cmath>

namespace {

// Works in thousandths of a millisecond so that the half-way cases (x.xx5) round
// exactly as the rule says instead of as the binary fraction happens to fall.
double roundThousandthsToHundredths(int64_t thousandths) {
    int64_t mag = thousandths < 0 ? -thousandths : thousandths;
    int64_t hundredths = (mag + 5) / 10;
    return static_cast<double>(thousandths < 0 ? -hundredths : hundredths) / 100.0;
}

int64_t toThousandths(double ms) { return std::llround(ms * 1000.0); }

}  // namespace

double petrolTimeMsFromRaw(uint16_t raw) {
    return roundThousandthsToHundredths(static_cast<int64_t>(raw) * 25);
}

int32_t lpgDifferenceUnits(uint16_t word) {
    return word > 60000 ? -static_cast<int32_t>(65535 - word) : static_cast<int32_t>(word);
}

double lpgTimeMs(double petrolMs, uint16_t differenceWord) {
    int64_t t = toThousandths(petrolMs) + static_cast<int64_t>(lpgDifferenceUnits(differenceWord)) * 25;
    return roundThousandthsToHundredths(t);
}

double engineRpmFromPeriod(uint16_t period) {
    if (period == 0)
        return 0.0;
    double rpm = 4800000.0 / period;
    return rpm < 100.0 ? 0.0 : rpm;
}

SCylinderTimes cylinderTimes(uint16_t petrol0, uint16_t diff0, uint16_t petrol1, uint16_t diff1) {
    double p0 = petrolTimeMsFromRaw(petrol0);
    double p1 = petrolTimeMsFromRaw(petrol1);
    SCylinderTimes r;
    if (p1 > p0) {
        r.petrolMs = p1;
        r.lpgMs = lpgTimeMs(p1, diff1);
    } else {
        r.petrolMs = p0;
        r.lpgMs = lpgTimeMs(p0, diff0);
    }
    return r;
}

int barCellCount(int injCount) {
    // The sample carries readings for eight cylinders only.
    if (injCount <= 0 || injCount > kMaxCylinders)
        return kMaxCylinders;
    return injCount;
}

int updatedCylinderCount(int injCount) {
    if (injCount <= 0)
        return 0;
    return injCount > kMaxCylinders ? kMaxCylinders : injCount;
}
