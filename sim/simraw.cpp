/*
 * Converts physical values to the controller's raw units and back. Each conversion rounds half
 * away from zero and clamps into the width of its field. Little-endian helpers put these fields
 * into byte buffers and read them out.
 */
#include "simraw.h"

#include <algorithm>
#include <cmath>

#include "data/tempertable.h"

namespace simraw {

namespace {

// std::lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
long roundHalfAway(double v) { return std::lround(v); }

uint8_t clampByte(double v) {
    long r = roundHalfAway(v);
    return static_cast<uint8_t>(std::clamp<long>(r, 0, 255));
}

}  // namespace

uint16_t speedRaw(double rpm) {
    if (rpm <= 0)
        return 0;
    // Zero or negative rpm gives 0 instead of dividing by zero. For example, 800 rpm gives 6000
    // ticks; below about 73.2 rpm the period passes 0xFFFF and saturates.
    return static_cast<uint16_t>(std::clamp<long>(roundHalfAway(4800000.0 / rpm), 0, 0xFFFF));
}

uint16_t timeTicks(double ms) {
    return static_cast<uint16_t>(std::clamp<long>(roundHalfAway(ms / 0.025), 0, 0xFFFF));
}

uint8_t timeByte(double ms) { return clampByte(ms / 0.025); }

// The factor 5.0 / (5.0 / 255.0) reduces to 255, so 100 kPa gives 0.44 * 255 = 112.2, rounded to
// 112.
uint8_t pressureRaw(double kpa) { return clampByte((kpa * 0.004 + 0.04) * 5.0 / (5.0 / 255.0)); }

double pressureKpa(uint8_t raw) {
    double v = ((raw * 5.0 / 255.0) / 5.0 - 0.04) / 0.004;
    // Going back, 112 gives about 99.8 kPa; raw values up to 10 fall below the sensor's offset and
    // give 0 instead of a negative pressure.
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
    return temperTableRow(celsius, static_cast<unsigned>(std::clamp(column, 0, 3)));
}

double temperatureCelsius(uint8_t raw, int column) {
    return temperTableValue(raw, static_cast<unsigned>(std::clamp(column, 0, 3)));
}

// Saturates at about ±131 ms (32767 * 0.004).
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
