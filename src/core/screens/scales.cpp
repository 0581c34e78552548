/*
 * Computes chart axes, bar scales and display texts for the screens. axisTicks takes a 1-2-5 step
 * from tidyStep and refines it with finerStep until enough ticks fit, then labels the ticks with
 * the precision from stepDecimals. fittedBarScale and barScaleFor choose a full scale from
 * kBarScales and resist shrinking, so bars do not jump. The remaining functions format single
 * values and sum map-recording bins into load bands.
 */
#include "screens/scales.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double tidyStep(double span, int lines) {
    // Zero, negative, NaN and infinite spans give a step of 1.
    if (!(span > 0.0) || !std::isfinite(span))
        return 1.0;
    // The raw step is rounded up to 1, 2 or 5 times a power of ten. For example, a span of 73 over
    // 4 lines gives a raw step of 18.25 and p of 10, so the step is 20.
    const double raw = span / std::max(1, lines);
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * p * (1.0 + 1e-9))
            return m * p;
    return 10.0 * p;
}

int stepDecimals(double step) {
    // Steps of 1 and above get no decimals, 0.1 up to 1 get one, and anything finer gets two.
    if (step >= 1.0 - 1e-9)
        return 0;
    if (step >= 0.1 - 1e-9)
        return 1;
    return 2;
}

namespace {

// The next finer tidy step: 10 -> 5 -> 2 -> 1 -> 0.5 ...
double finerStep(double step) {
    // The epsilon keeps an exact power of ten from being read as just below it. 10 has m 1 and
    // becomes 5, 5 has m 5 and becomes 2, and 2 has m 2 and becomes 1.
    const double p = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double m = step / p;
    if (m > 4.0)
        return 2.0 * p;
    if (m > 1.5)
        return p;
    return 0.5 * p;
}

std::string fixed(double v, int decimals) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // "-0" and "-0.0" are zero.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
        s.erase(0, 1);
    return s;
}

}  // namespace

std::vector<SAxisTick> axisTicks(double lo, double hi, int maxTicks, int minTicks) {
    std::vector<SAxisTick> ticks;
    if (!std::isfinite(lo) || !std::isfinite(hi) || hi <= lo)
        return ticks;
    maxTicks = std::max(2, maxTicks);
    minTicks = std::max(1, minTicks);
    // maxTicks ticks span maxTicks-1 gaps.
    double step = tidyStep(hi - lo, maxTicks - 1);
    auto count = [&](double s) {
        // Counts the multiples of s inside [lo, hi]: with lo 3, hi 17 and s 5 they are 5, 10 and
        // 15, which makes three.
        return static_cast<int>(std::floor(hi / s + 1e-9) - std::ceil(lo / s - 1e-9)) + 1;
    };
    // The 1e-6 floor stops the refining on a very narrow range.
    while (count(step) < minTicks && step > 1e-6)
        step = finerStep(step);
    const int decimals = stepDecimals(step);
    // Ticks run from the first multiple at or above lo up to hi. Each value is computed as k*step,
    // so rounding errors do not add up.
    for (double k = std::ceil(lo / step - 1e-9); k * step <= hi + step * 1e-9; k += 1.0)
        ticks.push_back({k * step, fixed(k * step, decimals)});
    return ticks;
}

double fittedBarScale(double largest, double current) {
    // The target is the smallest scale that leaves 10% headroom above largest, or the last scale
    // when none does.
    double target = kBarScales.back();
    for (double s : kBarScales)
        if (largest <= 0.9 * s) {
            target = s;
            break;
        }
    // Growing happens at once. Shrinking below current happens only when largest fits within 75%
    // of the smaller target: with target 100 below current 200, a largest of 80 keeps 200 while 70
    // drops to 100.
    if (target >= current)
        return target;
    return largest <= 0.75 * target ? target : current;
}

double barScaleFor(double chosen, double largest, double current) {
    // A chosen value equal to one of the scales is used as it is; any other value fits the scale
    // to the data.
    for (double s : kBarScales)
        if (chosen == s)
            return s;
    return fittedBarScale(largest, current);
}

SBarLevel barLevel(double value, double fullScale) {
    // Without a positive full scale the bar is empty, and it is flagged as over only for a
    // positive value.
    if (!(fullScale > 0.0))
        return {0.0, value > 0.0};
    if (value > fullScale)
        return {1.0, true};
    if (value < 0.0)
        return {0.0, false};
    return {value / fullScale, false};
}

std::string dialReadout(EDial dial, double value) {
    switch (dial) {
    case EDial::EngineSpeed: return fixed(value, 0) + " rpm";
    case EDial::GasTempr: return fixed(value, 0) + " °C";
    case EDial::GasPressure: return fixed(value, 0) + " kPa";
    }
    return fixed(value, 0);
}

const char* stripEmptyText(EStripValue field, bool linkUp) {
    return linkUp ? stripValueMeta(field).placeholder : kNotHeldText;
}

bool fuelStateIsPetrol(uint8_t fuelState) { return fuelShownFromState(fuelState) == EFuelShown::Petrol; }

std::string mapCellText(double value) {
    // Rounded to the nearest whole number: 2.4 shows "+2", -0.4 shows "0" without a sign, and -2.6
    // shows "-3".
    const long v = std::lround(value);
    if (v == 0)
        return "0";
    char buf[24];
    std::snprintf(buf, sizeof buf, "%+ld", v);
    return buf;
}

bool mapCellIsZero(double value) { return std::lround(value) == 0; }

std::array<SLoadBandPoints, kLoadBandCount> loadBandPoints(const CMapRecording& rec) {
    std::array<SLoadBandPoints, kLoadBandCount> bands{};
    for (int b = 0; b < kMapBinCount; ++b) {
        // Bins are grouped into load bands by their lower edge in kPa, and any bins past the last
        // band are folded into it.
        const int band = std::min(kLoadBandCount - 1, b * kMapBinKpa / kLoadBandKpa);
        const PointBin& petrol = rec.bin(true, b);
        const PointBin& gas = rec.bin(false, b);
        SLoadBandPoints& t = bands[static_cast<size_t>(band)];
        t.petrol += petrol.count;
        t.gas += gas.count;
        // A band has enough points for a fuel when any of its bins has a nonzero average. It has
        // enough overall only when a single bin has both fuels.
        const bool p = petrol.average() != 0.0;
        const bool g = gas.average() != 0.0;
        t.petrolEnough = t.petrolEnough || p;
        t.gasEnough = t.gasEnough || g;
        t.enough = t.enough || (p && g);
    }
    return bands;
}
