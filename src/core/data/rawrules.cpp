/*
 * Converts between the controller's raw bytes and words and the values the settings record and the
 * live readings use. Each settings rule is a pair, a FromRaw that rounds to the rule's shown
 * precision and a ToRaw that mostly rounds to a whole raw step and then keeps only the low bits of
 * the field through rawByte or rawWord, so a value outside the raw range wraps rather than
 * failing. Dates travel as a 16-bit count of days from 1 April 2004, and a serial travels as 16
 * bytes that are either plain text or enciphered.
 */
#include "data/rawrules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/bytes.h"
#include "data/cipher.h"
#include "data/protocol.h"

namespace {

// A decimal half step often lands a hair below the half in binary (1.15 x 10 is
// 11.4999...); this much slack, far below any step the rules use, keeps such
// values rounding away from zero as a person would expect.
constexpr double kHalfSlack = 1e-9;

// Rounds half away from zero at the step 1/scale; NaN passes through unchanged. With round1(1.15),
// scaled is 11.4999..., adding 0.500000001 gives just over 12, trunc gives 12, and the result is
// 1.2.
double roundToStep(double x, double scale) {
    if (std::isnan(x))
        return x;
    double scaled = x * scale;
    double r = std::trunc(scaled + std::copysign(0.5 + kHalfSlack, scaled));
    // + 0.0 turns a negative zero into zero, so that "%.0f" never shows "-0".
    return r / scale + 0.0;
}

// Truncates towards zero after a nudge of kHalfSlack away from zero, so 254.9999999999 counts as
// 255. NaN gives 0, and the clamp keeps the cast to int64_t defined.
int64_t truncRaw(double x) {
    if (std::isnan(x))
        return 0;
    // Keep the conversion defined far outside any field; only the low bits count.
    if (x > 1e15)
        x = 1e15;
    if (x < -1e15)
        x = -1e15;
    return static_cast<int64_t>(std::trunc(x + std::copysign(kHalfSlack, x)));
}

constexpr double kVoltsPerStep = 5.0 / 255.0;
constexpr double kSpeedTicksPerMinute = 4800000.0;

}  // namespace

double roundInt(double x) { return roundToStep(x, 1.0); }
double round1(double x) { return roundToStep(x, 10.0); }
double round2(double x) { return roundToStep(x, 100.0); }

// Two's complement low bits: -1 gives 0xFF, and 256 gives 0.
uint8_t rawByte(double x) { return static_cast<uint8_t>(static_cast<uint64_t>(truncRaw(x)) & 0xFF); }
uint16_t rawWord(double x) { return static_cast<uint16_t>(static_cast<uint64_t>(truncRaw(x)) & 0xFFFF); }

// ---- live values -------------------------------------------------------------------

double sensorVoltage(uint8_t raw) { return raw * 5.0 / 255.0; }

double supplyVoltage(uint8_t raw) { return sensorVoltage(raw) * 6.0; }

// The byte's fraction of 5 V, less 0.04, over 0.004 per kPa; readings below zero are clamped. Raw
// 255 gives 240 kPa, and raw 10 gives 0.
double gasPressureKpa(uint8_t raw) {
    double kpa = (sensorVoltage(raw) / 5.0 - 0.04) / 0.004;
    return kpa > 0 ? kpa : 0.0;
}

// The period counts 12.5 us ticks, 4,800,000 of them per minute: period 4800 is 1000 rpm. Period 0
// reads as 0 rpm instead of dividing by zero.
double engineSpeedRpm(uint16_t period) {
    return period == 0 ? 0.0 : kSpeedTicksPerMinute / period;
}

double injectionTimeMs(uint32_t ticks) { return ticks * kTickMs; }

// Without the absolute flag, the value is 101 less the gas-pressure rule's whole kPa of the byte.
double manifoldPressureKpa(uint8_t raw, uint8_t advancedFlags) {
    if (advancedFlags & proto::kAdvancedFlagAbsoluteMap)
        return ((raw / 255.0) + 0.00842) / 0.002421;
    return 101.0 - pressureFromRaw(raw);
}

// ---- settings rules ------------------------------------------------------------------

double speedFromRaw(uint16_t period) {
    // Rounded to whole hundreds: period 1600 gives 3000 rpm, and period 1700 gives 2823.5, which
    // becomes 2800.
    if (period == 0)
        return 0;
    return roundInt(kSpeedTicksPerMinute / period / 100.0) * 100.0;
}

// Zero, negative and NaN speeds give period 0. Speeds below about 73 rpm give a period above 16
// bits, and only its low bits are kept.
uint16_t speedToRaw(double rpm) {
    if (!(rpm > 0))
        return 0;
    return rawWord(roundInt(kSpeedTicksPerMinute / rpm));
}

// Every tick is kept: a tenth-of-a-ms reading would turn 1 .. 3 ticks into 0 and
// the erased 0xFF into 6.4 ms, which is written back as 0. raw x 25 is a whole
// number, so the division gives the double nearest the decimal (0.125, 6.375).
double timeTickFromRaw(uint16_t raw) { return raw * 25 / 1000.0; }
// 0.125 ms is 5 ticks; the result wraps at 16 bits like every rawWord.
uint16_t timeTickToRaw(double ms) { return rawWord(roundInt(ms / kTickMs)); }
double timeByteFromRaw(uint8_t raw) { return raw * 25 / 1000.0; }
uint8_t timeByteToRaw(double ms) { return rawByte(roundInt(ms / kTickMs)); }

// Raw 255 is 6.375 s, which round2 shows as 6.38; 6.38 s goes back as 255.2, so raw 255 again.
double step25msFromRaw(uint8_t raw) { return round2(raw * 25.0 / 1000.0); }
uint8_t step25msToRaw(double seconds) { return rawByte(roundInt(seconds * 1000.0 / 25.0)); }

// Exactly half: 61 reads 30.5 and goes back as 61.
double halfUnitFromRaw(uint8_t raw) { return raw / 2.0; }
// No rounding here: 30.75 doubles to 61.5 and truncates to 61.
uint8_t halfUnitToRaw(double value) { return rawByte(2.0 * value); }

// The byte is read signed: 0xF6 is -10, or -1.0, and -1.0 goes back as 0xF6.
double tenthsFromRaw(uint8_t raw) { return static_cast<int8_t>(raw) / 10.0; }
uint8_t tenthsToRaw(double value) { return rawByte(roundInt(value * 10.0)); }

double pressureFromRaw(uint8_t raw) { return roundInt(gasPressureKpa(raw)); }
// The inverse of gasPressureKpa: 100 kPa is 0.44 of 255 steps, 112.2, stored as 112.
uint8_t pressureToRaw(double kpa) {
    return rawByte(roundInt((kpa * 0.004 + 0.04) * 5.0 / kVoltsPerStep));
}

// Raw 128 gives 15.06 V, shown as 15.1.
double supplyVoltageFromRaw(uint8_t raw) { return round1(raw * kVoltsPerStep * 6.0); }
uint8_t supplyVoltageToRaw(double volts) { return rawByte(roundInt(volts / 6.0 / kVoltsPerStep)); }

double temperatureFromRaw(uint8_t raw, unsigned column) {
    return roundInt(temperTableValue(raw, column));
}
uint8_t temperatureToRaw(double celsius, unsigned column) { return temperTableRow(celsius, column); }

double pressAverageFromRaw(uint8_t raw) { return round1(raw / 5.0); }
uint8_t pressAverageToRaw(double value) { return rawByte(roundInt(value * 5.0)); }

double temprGainFromRaw(uint8_t raw) { return raw / 10.0; }
uint8_t temprGainToRaw(double value) { return rawByte(roundInt(value * 10.0)); }

double pwmFromRaw(uint8_t raw) { return raw + 10.0; }
// A raw 0 reads as 10, so 10 must go back as 0; a lone "> 10" here would turn an
// unchanged 10 into 20 on the next write.
uint8_t pwmToRaw(double value) { return rawByte(value >= 10.0 ? value - 10.0 : value); }

// Signed 16 bits: raw 250 is 1.0, and 0xFFFF is -0.004, which round2 turns into 0.
double mainCorrFromRaw(uint16_t raw) { return round2(static_cast<int16_t>(raw) * 0.004); }
uint16_t mainCorrToRaw(double value) { return rawWord(roundInt(value / 0.004)); }

double offset100FromRaw(uint8_t raw) { return raw - 100.0; }
// No rounding; the readable range is -100 to 155.
uint8_t offset100ToRaw(double value) { return rawByte(value + 100.0); }

double lambdaDelayFromRaw(uint8_t raw) { return round1(raw / 2.0); }
uint8_t lambdaDelayToRaw(double seconds) { return rawByte(roundInt(seconds * 2.0)); }
double lambdaVoltageFromRaw(uint8_t raw) { return round2(raw * kVoltsPerStep); }
uint8_t lambdaVoltageToRaw(double volts) { return rawByte(roundInt(volts / kVoltsPerStep)); }

// The same map serves both ways and is its own inverse while fuelType is 1: 200 becomes 55 and 55
// becomes 200.
uint8_t fuelThresholdFromRaw(uint8_t raw, uint8_t fuelType) {
    return fuelType == 1 ? static_cast<uint8_t>(255 - raw) : raw;
}
uint8_t fuelThresholdToRaw(uint8_t value, uint8_t fuelType) {
    return fuelType == 1 ? static_cast<uint8_t>(255 - value) : value;
}

double engineCapacityFromRaw(uint8_t raw) { return raw * 100.0; }
// Truncates: 1650 cm3 becomes 16 and reads back as 1600.
uint8_t engineCapacityToRaw(double cm3) { return rawByte(cm3 / 100.0); }
double injectorSizeFromRaw(uint8_t raw) { return raw / 10.0; }
uint8_t injectorSizeToRaw(double mm) { return rawByte(mm * 10.0); }

// ---- dates ---------------------------------------------------------------------------

namespace {

// Days from 1 January 1970 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counts years from 1 March so that the leap day falls last. A 400-year era is 146097 days,
    // and 719468 moves day 0 from 1 March of year 0 to 1 January 1970.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil; mp is the month counted from March.
void civilFromDays(int64_t z, int& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned daysInMonth(int y, unsigned m) {
    static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// Day count 0 is 1 April 2004.
const int64_t kDayCountEpoch = daysFromCivil(2004, 4, 1);

// The caller guarantees pos + n is within s; only text of size 10 reaches here.
bool digitsAt(std::string_view s, size_t pos, size_t n, int& value) {
    value = 0;
    for (size_t i = pos; i < pos + n; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        value = value * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

// Day 0 gives "01/04/2004"; every 16-bit count is a valid date.
std::string dayCountToDate(uint16_t days) {
    int y;
    unsigned m, d;
    civilFromDays(kDayCountEpoch + days, y, m, d);
    char text[40];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d", d, m, y);
    return text;
}

// Only the digit positions are checked, and the day must exist in its month, so 29/02 passes only
// in a leap year. Dates before the epoch or more than 65535 days after it give 0.
uint16_t dateToDayCount(std::string_view text) {
    if (text.size() != 10)
        return 0;
    int day, month, year;
    if (!digitsAt(text, 0, 2, day) || !digitsAt(text, 3, 2, month) || !digitsAt(text, 6, 4, year))
        return 0;
    if (month < 1 || month > 12 || day < 1 || static_cast<unsigned>(day) > daysInMonth(year, month))
        return 0;
    int64_t count = daysFromCivil(year, month, day) - kDayCountEpoch;
    if (count < 0 || count > 0xFFFF)
        return 0;
    return static_cast<uint16_t>(count);
}

// ---- serial number and computer stamp ----------------------------------------------

namespace {
bool isAsciiLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isAsciiDigit(uint8_t c) { return c >= '0' && c <= '9'; }
}  // namespace

// Plain means three ASCII letters, then a digit, with the last of the 16 bytes zero.
bool serialIsPlainText(const uint8_t* b) {
    return isAsciiLetter(b[0]) && isAsciiLetter(b[1]) && isAsciiLetter(b[2]) && isAsciiDigit(b[3]) &&
           b[kSerialBytes - 1] == 0;
}

// Plain text ends at the first zero byte; any other content is deciphered with kSerialKeyText.
std::string serialFromRaw(const uint8_t* bytes16) {
    if (serialIsPlainText(bytes16)) {
        size_t n = 0;
        while (n < kSerialBytes && bytes16[n] != 0)
            ++n;
        return std::string(reinterpret_cast<const char*>(bytes16), n);
    }
    CCipher cipher;
    return cipher.decryptText(bytes16, kSerialKeyText);
}

// Copies at most 16 bytes with zero padding. A serial of 16 or more characters leaves the last
// byte nonzero, so it is always enciphered.
void serialToRaw(std::string_view serial, uint8_t* bytes16) {
    std::memset(bytes16, 0, kSerialBytes);
    std::memcpy(bytes16, serial.data(), std::min(serial.size(), kSerialBytes));
    if (serialIsPlainText(bytes16))
        return;
    CCipher cipher;
    auto block = cipher.encryptText(serial, kSerialKeyText);
    std::memcpy(bytes16, block.data(), kSerialBytes);
}

// The machine number is written by putBe32 at offset 0 of the 4-byte stamp.
void placePcStamp(uint32_t machineNumber, std::array<uint8_t, 4>& stamp) {
    putBe32(stamp, 0, machineNumber);
}
