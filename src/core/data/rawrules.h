#pragma once
// Conversions between the controller's raw values and physical units. Every
// rule is a small pure function so that it can be checked in a table; the block
// codecs (blockcodec.h) only place their results at the right bytes.
//
// Reading never fails. Writing keeps the low bits of the (rounded, truncated)
// result, like the controller's own arithmetic: values outside a field's range
// are not clamped here, the screens keep them in range.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/tempertable.h"

// ---- rounding ------------------------------------------------------------------
// All three round half away from zero and are symmetric about zero. A value that
// is a half step in decimal but a hair below it in binary (1.15, 2.675) still
// counts as the half step.
double roundInt(double x);  // 2.5 -> 3, -2.5 -> -3
double round1(double x);    // to 0.1
double round2(double x);    // to 0.01

// A physical result turned into a raw field: truncated towards zero (a hair below
// a whole number counts as that number), then the low 8 / 16 bits are kept.
// NaN gives 0.
uint8_t rawByte(double x);
uint16_t rawWord(double x);

// ---- shared conversions of live values ------------------------------------------
// Sensor voltage of an 8-bit reading on the 5 V reference.
double sensorVoltage(uint8_t raw);
// Supply voltage: the sensor voltage times the divider ratio 6.
double supplyVoltage(uint8_t raw);
// Gas pressure in kPa, unrounded; 0 when the formula is not positive.
double gasPressureKpa(uint8_t raw);
// Engine speed from the period of one revolution (12.5 us ticks); a period of 0
// (engine stopped, or a bad sample) reads as 0 rpm instead of dividing by zero.
double engineSpeedRpm(uint16_t period);
// The controller's time unit in ms: injection times, their LPG differences and
// the time settings count in it.
inline constexpr double kTickMs = 0.025;
// Injection time in ms from units of kTickMs.
double injectionTimeMs(uint32_t ticks);
// Manifold pressure of the live sample in kPa. Bit 4 of m_advancedFlags selects
// the absolute sensor; otherwise the relative sensor reads vacuum below 101 kPa.
double manifoldPressureKpa(uint8_t raw, uint8_t advancedFlags);

// ---- settings rules ------------------------------------------------------------
// Speed: 16-bit period in 12.5 us ticks; shown in whole hundreds of rpm.
// Period 0 reads as 0 rpm; a speed of 0 or below is sent as period 0.
double speedFromRaw(uint16_t period);
uint16_t speedToRaw(double rpm);

// Time-tick (16-bit) and time-byte (8-bit): units of kTickMs, read exactly
// (raw x 0.025 ms), so that every raw value is written back as it was.
double timeTickFromRaw(uint16_t raw);
uint16_t timeTickToRaw(double ms);
double timeByteFromRaw(uint8_t raw);
uint8_t timeByteToRaw(double ms);

// 25-ms rule: units of 25 ms, shown in seconds to 0.01.
double step25msFromRaw(uint8_t raw);
uint8_t step25msToRaw(double seconds);

// Half-unit rule: the controller counts half seconds; value = raw / 2 exactly,
// so a byte read and written back stays the same byte.
double halfUnitFromRaw(uint8_t raw);
uint8_t halfUnitToRaw(double value);

// Tenths rule: a signed byte in tenths.
double tenthsFromRaw(uint8_t raw);
uint8_t tenthsToRaw(double value);

// Pressure rule: sensor giving 0.004 x P + 0.04 of its 5 V supply; whole kPa,
// 0 when not positive.
double pressureFromRaw(uint8_t raw);
uint8_t pressureToRaw(double kpa);

// Supply-voltage rule: volts to 0.1.
double supplyVoltageFromRaw(uint8_t raw);
uint8_t supplyVoltageToRaw(double volts);

// Temperature rule with a column of the sensor table (tempertable.h).
double temperatureFromRaw(uint8_t raw, unsigned column);
uint8_t temperatureToRaw(double celsius, unsigned column);

// m_base.m_pressAverageCount: raw / 5 to 0.1.
double pressAverageFromRaw(uint8_t raw);
uint8_t pressAverageToRaw(double value);

// m_base.m_temprGain: raw / 10.
double temprGainFromRaw(uint8_t raw);
uint8_t temprGainToRaw(double value);

// m_adv.m_pwm: the controller stores the value less 10. A value below 10 cannot
// be expressed and is sent as it is.
double pwmFromRaw(uint8_t raw);
uint8_t pwmToRaw(double value);

// Main correction: signed 16-bit in units of 0.004, shown to 0.01.
double mainCorrFromRaw(uint16_t raw);
uint16_t mainCorrToRaw(double value);

// Setup times and map cells: a byte offset by 100.
double offset100FromRaw(uint8_t raw);
uint8_t offset100ToRaw(double value);
inline double setupTimeFromRaw(uint8_t raw) { return offset100FromRaw(raw); }
inline uint8_t setupTimeToRaw(double value) { return offset100ToRaw(value); }
inline double mapCellFromRaw(uint8_t raw) { return offset100FromRaw(raw); }
inline uint8_t mapCellToRaw(double value) { return offset100ToRaw(value); }

// Lambda emulator: delay in half seconds (shown to 0.1 s), table entries in volts
// of the 5 V / 255 scale (shown to 0.01 V).
double lambdaDelayFromRaw(uint8_t raw);
uint8_t lambdaDelayToRaw(double seconds);
double lambdaVoltageFromRaw(uint8_t raw);
uint8_t lambdaVoltageToRaw(double volts);

// Fuel-level thresholds travel inverted (255 - value) when m_fuelType is 1.
uint8_t fuelThresholdFromRaw(uint8_t raw, uint8_t fuelType);
uint8_t fuelThresholdToRaw(uint8_t value, uint8_t fuelType);

// Installation data: engine capacity in hundreds of cm3, injector size in tenths
// of a mm; both truncated on writing.
double engineCapacityFromRaw(uint8_t raw);
uint8_t engineCapacityToRaw(double cm3);
double injectorSizeFromRaw(uint8_t raw);
uint8_t injectorSizeToRaw(double mm);

// Day-count rule: days since 1 April 2004 <-> "dd/mm/yyyy". Only a text of
// exactly 10 characters is parsed (day at 0, month at 3, year at 6); any other
// text, or one that is no date of the 16-bit range, gives 0.
std::string dayCountToDate(uint16_t days);
uint16_t dateToDayCount(std::string_view text);

// Serial number (16 bytes). Plain text when the first three bytes are ASCII
// letters, the fourth an ASCII digit and the last zero; otherwise enciphered with
// kSerialKeyText. The controller enciphers with this very key, so it must stay as
// it is.
inline constexpr std::string_view kSerialKeyText = "3A7E91B2-C4D5-4e6f-8a1b-2c3d4e5f6a7b";
inline constexpr size_t kSerialBytes = 16;
bool serialIsPlainText(const uint8_t* bytes16);
std::string serialFromRaw(const uint8_t* bytes16);
// The bytes a controller reports for a serial: plain when the text passes the
// plain-text test once written out (at most 15 characters), else enciphered.
void serialToRaw(std::string_view serial, uint8_t* bytes16);

// Computer stamp: the 32-bit machine number, most significant byte first.
void placePcStamp(uint32_t machineNumber, std::array<uint8_t, 4>& stamp);
