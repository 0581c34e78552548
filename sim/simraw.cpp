#include "simraw.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace simraw {

namespace {

long roundHalfAway(double v) { return std::lround(v); }

uint8_t clampByte(double v) {
    long r = roundHalfAway(v);
    return static_cast<uint8_t>(std::clamp<long>(r, 0, 255));
}

// Known points of the four sensor curves; the rows between them are taken on
// straight lines, which is close enough for plausible readings.
struct SCurvePoint {
    int row;
    double c[4];
};
constexpr SCurvePoint kCurve[] = {
    {0, {209, 203, 203, 255}},   {15, {141, 106, 93, 96}},  {30, {104, 81, 70, 57}},
    {60, {71, 57, 47, 31}},      {90, {53, 42, 33, 17}},    {120, {40, 30, 21, 6}},
    {150, {28, 19, 11, -4}},     {180, {16, 8, 1, -13}},    {210, {2, -5, -12, -25}},
    {240, {-19, -25, -30, -39}}, {255, {-36, -40, -41, -47}},
};

double curve(int row, int column) {
    column = std::clamp(column, 0, 3);
    row = std::clamp(row, 0, 255);
    for (size_t i = 1; i < std::size(kCurve); ++i) {
        const auto& a = kCurve[i - 1];
        const auto& b = kCurve[i];
        if (row <= b.row) {
            double t = static_cast<double>(row - a.row) / (b.row - a.row);
            return a.c[column] + t * (b.c[column] - a.c[column]);
        }
    }
    return kCurve[std::size(kCurve) - 1].c[column];
}

}  // namespace

uint16_t speedRaw(double rpm) {
    if (rpm <= 0)
        return 0;
    return static_cast<uint16_t>(std::clamp<long>(roundHalfAway(4800000.0 / rpm), 0, 0xFFFF));
}

uint16_t timeTicks(double ms) {
    return static_cast<uint16_t>(std::clamp<long>(roundHalfAway(ms / 0.025), 0, 0xFFFF));
}

uint8_t timeByte(double ms) { return clampByte(ms / 0.025); }

uint8_t pressureRaw(double kpa) { return clampByte((kpa * 0.004 + 0.04) * 5.0 / (5.0 / 255.0)); }

double pressureKpa(uint8_t raw) {
    double v = ((raw * 5.0 / 255.0) / 5.0 - 0.04) / 0.004;
    return v > 0 ? v : 0.0;
}

uint8_t voltsRaw(double volts) { return clampByte(volts / (5.0 / 255.0)); }

uint8_t supplyRaw(double volts) { return clampByte(volts / 6.0 / (5.0 / 255.0)); }

uint8_t manifoldRaw(double kpa, bool absoluteSensor) {
    if (absoluteSensor)
        return clampByte((kpa * 0.002421 - 0.00842) * 255.0);
    // The relative sensor reports how far the manifold is below the atmosphere.
    return pressureRaw(std::max(0.0, 101.0 - kpa));
}

uint8_t quarterTicks(double seconds) { return clampByte(seconds * 1000.0 / 25.0); }

uint8_t halfUnits(double value) { return clampByte(2.0 * value); }

uint8_t temperatureRaw(double celsius, int column) {
    for (int r = 0; r < 256; ++r)
        if (celsius >= curve(r, column))
            return static_cast<uint8_t>(r);
    return 0;
}

double temperatureCelsius(uint8_t raw, int column) { return curve(raw, column); }

int16_t correctionRaw(double ms) {
    return static_cast<int16_t>(std::clamp<long>(roundHalfAway(ms / 0.004), -32768, 32767));
}

double correctionMs(int16_t raw) { return raw * 0.004; }

void putU16(uint8_t* p, size_t off, uint16_t v) {
    p[off] = static_cast<uint8_t>(v & 0xFF);
    p[off + 1] = static_cast<uint8_t>(v >> 8);
}

void putU32(uint8_t* p, size_t off, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[off + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint16_t getU16(const uint8_t* p, size_t off) {
    return static_cast<uint16_t>(p[off] | (p[off + 1] << 8));
}

uint32_t getU32(const uint8_t* p, size_t off) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | p[off + i];
    return v;
}

}  // namespace simraw
