#pragma once
// Raw-value rules of the controller, as the simulated controller needs them to
// lay out its factory blocks and to report live values. The PC side has its own
// codecs; these are deliberately small and independent of them, so that the
// simulator checks the PC's encoding rather than echoing it. Only the sensors'
// temperature curve is shared: it belongs to the sensors, not to either side.

#include <cstddef>
#include <cstdint>

namespace simraw {

// Engine period in ticks of 12.5 us for a speed in rpm (4 800 000 / rpm).
uint16_t speedRaw(double rpm);
// Injection times, units of 0.025 ms.
uint16_t timeTicks(double ms);
uint8_t timeByte(double ms);
// Gas or reference pressure in kPa, sensor giving 0.004 * P + 0.04 of 5 V.
uint8_t pressureRaw(double kpa);
double pressureKpa(uint8_t raw);
// Plain 0..5 V reading.
uint8_t voltsRaw(double volts);
// Supply voltage, divided by 6 before the 5 V converter.
uint8_t supplyRaw(double volts);
// Manifold pressure (absolute kPa) in the sample: the absolute sensor when
// absoluteSensor is set, otherwise the relative one that reports the vacuum.
uint8_t manifoldRaw(double kpa, bool absoluteSensor);
// 25-ms rule (seconds) and the half-unit rule.
uint8_t quarterTicks(double seconds);
uint8_t halfUnits(double value);
// Temperature sensor reading for a temperature in degrees C in sensor column
// 0..3, on the sensors' own curves (the controller and the PC share them).
uint8_t temperatureRaw(double celsius, int column);
double temperatureCelsius(uint8_t raw, int column);
// Main correction (ms) as the controller keeps it: a signed count of 0.004 ms.
int16_t correctionRaw(double ms);
double correctionMs(int16_t raw);

// Little-endian (host order on the PC side) field helpers.
void putU16(uint8_t* p, size_t off, uint16_t v);
void putU32(uint8_t* p, size_t off, uint32_t v);
uint16_t getU16(const uint8_t* p, size_t off);
uint32_t getU32(const uint8_t* p, size_t off);

}  // namespace simraw
