/*
 * Checks the rules that turn the controller's raw fields into the values screens show and back.
 * Rounding goes half away from zero at 0, 1 and 2 decimals, never gives a negative zero, and is
 * symmetric. Raw byte and word packing keeps low bits, and speed is stored as a period. Pressure,
 * voltage and time rules follow, and a set of byte rules must bring every raw back. Further tests
 * cover a day-count date, the serial field in plain or enciphered form, and a byte-order stamp.
 * Most tests sweep every raw value or a whole value grid, so a change to any constant or rounding
 * step fails at the first value that no longer returns.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/cipher.h"
#include "data/rawrules.h"

namespace {

// One input and what it must become at whole units, one decimal and two decimals.
struct SRoundCase {
    double x, toInt, to1, to2;
};

TEST(RawRulesRounding, HalfAwayFromZeroAtEveryPrecision) {
    // 2.675 and 1.005 sit slightly below the half in binary, yet they are expected to reach 2.68
    // and 1.01, so the rules must round the decimal as written. 0.25 goes to 0.3 at one decimal
    // (half away from zero) but stays 0.25 at two. -0 is written for readability only:
    // EXPECT_DOUBLE_EQ treats -0 and 0 as equal, which is why signbit is checked separately below.
    const SRoundCase cases[] = {
        {2.5, 3, 2.5, 2.5},       {-2.5, -3, -2.5, -2.5},     {0.5, 1, 0.5, 0.5},
        {-0.5, -1, -0.5, -0.5},   {2.4999, 2, 2.5, 2.5},      {-2.4999, -2, -2.5, -2.5},
        {0.25, 0, 0.3, 0.25},     {-0.25, -0, -0.3, -0.25},   {1.15, 1, 1.2, 1.15},
        {-1.15, -1, -1.2, -1.15}, {2.675, 3, 2.7, 2.68},      {-2.675, -3, -2.7, -2.68},
        {0.005, 0, 0.0, 0.01},    {-0.005, -0, -0.0, -0.01},  {0.149, 0, 0.1, 0.15},
        {0.044, 0, 0.0, 0.04},    {1.005, 1, 1.0, 1.01},      {-1.005, -1, -1.0, -1.01},
        {0.145, 0, 0.1, 0.15},    {-0.145, -0, -0.1, -0.15},    {3889.8, 3890, 3889.8, 3889.8}, {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(roundInt(c.x), c.toInt);
        EXPECT_DOUBLE_EQ(round1(c.x), c.to1);
        EXPECT_DOUBLE_EQ(round2(c.x), c.to2);
    }
}

// Plain rounding of -0.3 gives -0, which printf shows as "-0". The checks require the sign bit to
// be clear, down to a temperature that goes to raw and back and is printed with no decimals.
TEST(RawRulesRounding, SmallNegativesRoundToPlainZero) {
    char text[16];
    for (double x : {-0.3, -0.04, -0.0})
        EXPECT_FALSE(std::signbit(roundInt(x))) << x;
    for (double x : {-0.04, -0.004, -0.0})
        EXPECT_FALSE(std::signbit(round1(x))) << x;
    for (double x : {-0.004, -0.0})
        EXPECT_FALSE(std::signbit(round2(x))) << x;
    std::snprintf(text, sizeof text, "%.0f", temperatureFromRaw(temperatureToRaw(-0.3, 2), 2));
    EXPECT_STRNE(text, "-0");
}

TEST(RawRulesRounding, SymmetricAboutZero) {
    // Steps of 0.0005 from 0 to 10 land on every half-way point at all three precisions. ASSERT
    // stops at the first asymmetric value instead of reporting up to 60 003 failures.
    for (int i = 0; i <= 20000; ++i) {
        double x = i * 0.0005;
        ASSERT_EQ(roundInt(-x), -roundInt(x)) << x;
        ASSERT_EQ(round1(-x), -round1(x)) << x;
        ASSERT_EQ(round2(-x), -round2(x)) << x;
    }
}

TEST(RawRulesRounding, RawFieldsKeepLowBitsAndNeverFault) {
    // Only the low 8 bits are kept: 256 wraps to 0 and -10 becomes 0xF6 (256 - 10 = 246).
    EXPECT_EQ(rawByte(255.0), 255);
    EXPECT_EQ(rawByte(256.0), 0);
    EXPECT_EQ(rawByte(-10.0), 0xF6);
    // A value just under a whole number from binary error is taken as that number, while a true
    // fraction is cut off; NaN gives 0 instead of an undefined conversion.
    EXPECT_EQ(rawByte(22.999999999999996), 23);  // 2.3 x 10 in binary
    EXPECT_EQ(rawByte(22.9), 22);                 // a real fraction is dropped
    EXPECT_EQ(rawByte(std::nan("")), 0);
    // A huge input must not fault and is expected to give the same word as 1e15; 70000 wraps to
    // 4464.
    EXPECT_EQ(rawWord(1e300), rawWord(1e15));
    EXPECT_EQ(rawWord(70000.0), 70000 - 65536);
}

TEST(RawRulesSpeed, PeriodAndRpm) {
    // The listed pairs fit raw = 4 800 000 / rpm: 1200 ↔ 4000, 8000 ↔ 600, 500 → 9600, and 1234 →
    // 3889.8, which rounds to 3890. Reading 3890 back gives 1200, while engineSpeedRpm below gives
    // the unrounded 1233.93.
    EXPECT_EQ(speedToRaw(1234), 3890);
    EXPECT_DOUBLE_EQ(speedFromRaw(3890), 1200);
    EXPECT_EQ(speedToRaw(1200), 4000);
    EXPECT_EQ(speedToRaw(8000), 600);
    EXPECT_DOUBLE_EQ(speedFromRaw(600), 8000);
    EXPECT_EQ(speedToRaw(500), 9600);
    // A period of 0 cannot be a speed: it reads as 0 rpm, and 0 rpm goes back as 0.
    EXPECT_DOUBLE_EQ(speedFromRaw(0), 0);
    EXPECT_DOUBLE_EQ(engineSpeedRpm(0), 0);
    EXPECT_EQ(speedToRaw(0), 0);
    EXPECT_EQ(speedToRaw(-100), 0);
    EXPECT_DOUBLE_EQ(engineSpeedRpm(4000), 1200);
    EXPECT_NEAR(engineSpeedRpm(3890), 1233.93316, 1e-5);
    // Every whole hundred the screens offer comes back.
    for (int rpm = 100; rpm <= 10000; rpm += 100)
        ASSERT_DOUBLE_EQ(speedFromRaw(speedToRaw(rpm)), rpm) << rpm;
}

// The listed points fit raw = 10 + kPa × 245/240, rounded. For example 60 kPa gives 71.25 → 71,
// and raw 112 reads as 102 × 240/245 = 99.9 → 100. Every raw from 0 to 10 reads as 0 kPa.
TEST(RawRulesPressure, SensorRule) {
    struct {
        uint8_t raw;
        double kpa;
    } reads[] = {{0, 0}, {10, 0}, {11, 1}, {71, 60}, {112, 100}, {163, 150}, {255, 240}};
    for (auto c : reads)
        EXPECT_DOUBLE_EQ(pressureFromRaw(c.raw), c.kpa) << int(c.raw);
    EXPECT_EQ(pressureToRaw(0), 10);
    EXPECT_EQ(pressureToRaw(60), 71);
    EXPECT_EQ(pressureToRaw(240), 255);
    for (int kpa = 0; kpa <= 240; ++kpa)
        ASSERT_DOUBLE_EQ(pressureFromRaw(pressureToRaw(kpa)), kpa) << kpa;
    // Readings that do not come back: the ones below the sensor's zero, and the few
    // where two readings fall on one whole kPa.
    std::vector<int> lost;
    for (int raw = 0; raw < 256; ++raw)
        if (pressureToRaw(pressureFromRaw(raw)) != raw)
            lost.push_back(raw);
    // The exact list of raws that do not return pins both the offset and the slope: 0 to 9 read as
    // 0 kPa, which writes back as 10.
    EXPECT_EQ(lost, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 25, 76, 127, 178, 229}));
}

TEST(RawRulesPressure, LiveValues) {
    // sensorVoltage works out to raw × 5/255 (51 → 1.0 V), supplyVoltage to raw × 30/255, and
    // injectionTimeMs to 0.025 ms per unit (40 → 1.0, 65535 → 1638.375).
    EXPECT_DOUBLE_EQ(sensorVoltage(255), 5.0);
    EXPECT_DOUBLE_EQ(sensorVoltage(51), 1.0);
    EXPECT_DOUBLE_EQ(supplyVoltage(255), 30.0);
    EXPECT_DOUBLE_EQ(gasPressureKpa(0), 0);
    EXPECT_NEAR(gasPressureKpa(255), 240, 1e-9);
    EXPECT_NEAR(gasPressureKpa(71), 59.60784, 1e-5);
    EXPECT_DOUBLE_EQ(injectionTimeMs(40), 1.0);
    EXPECT_DOUBLE_EQ(injectionTimeMs(65535), 1638.375);
    // Absolute sensor (bit 4) against the relative one.
    EXPECT_NEAR(manifoldPressureKpa(0, 0x10), 3.47790, 1e-5);
    EXPECT_NEAR(manifoldPressureKpa(255, 0x1F), 416.53036, 1e-5);
    EXPECT_DOUBLE_EQ(manifoldPressureKpa(0, 0x00), 101);
    EXPECT_DOUBLE_EQ(manifoldPressureKpa(71, 0xEF), 41);
    EXPECT_DOUBLE_EQ(manifoldPressureKpa(255, 0x08), -139);
}

// Rules whose every raw byte reads back to itself: raw -> value -> raw.
TEST(RawRulesByteRules, EveryRawByteComesBack) {
    // Pairs a rule's reader and writer through function pointers, so one loop can check all of
    // them.
    struct SRule {
        const char* name;
        double (*from)(uint8_t);
        uint8_t (*to)(double);
    };
    const SRule rules[] = {
        {"25 ms", step25msFromRaw, step25msToRaw},
        {"half unit", halfUnitFromRaw, halfUnitToRaw},
        {"time byte", timeByteFromRaw, timeByteToRaw},
        {"tenths", tenthsFromRaw, tenthsToRaw},
        {"supply", supplyVoltageFromRaw, supplyVoltageToRaw},
        {"press average", pressAverageFromRaw, pressAverageToRaw},
        {"tempr gain", temprGainFromRaw, temprGainToRaw},
        {"pwm", pwmFromRaw, pwmToRaw},
        {"offset 100", offset100FromRaw, offset100ToRaw},
        {"lambda delay", lambdaDelayFromRaw, lambdaDelayToRaw},
        {"lambda volts", lambdaVoltageFromRaw, lambdaVoltageToRaw},
        {"engine capacity", engineCapacityFromRaw, engineCapacityToRaw},
        {"injector size", injectorSizeFromRaw, injectorSizeToRaw},
    };
    // For each rule all 256 raws must satisfy to(from(raw)) == raw, so no two raws may read as the
    // same shown value.
    for (const auto& r : rules)
        for (int raw = 0; raw < 256; ++raw)
            ASSERT_EQ(r.to(r.from(static_cast<uint8_t>(raw))), raw) << r.name;
}

TEST(RawRulesByteRules, HalfUnitsAndTicksAreReadExactly) {
    // Halves are exact in binary, so EXPECT_EQ compares exactly; raw 61 must be 30.5 s, not a
    // rounded 30 or 31.
    for (int raw = 0; raw < 256; ++raw) {
        const uint8_t b = static_cast<uint8_t>(raw);
        // Half seconds: raw 61 is 30.5 s, not 30.
        EXPECT_EQ(halfUnitFromRaw(b), raw / 2.0) << raw;
        EXPECT_EQ(halfUnitToRaw(halfUnitFromRaw(b)), b) << raw;
    }
    // All 65536 tick words must return; 65535 ticks × 0.025 ms = 1638.375, and a byte of 255 gives
    // 6.375.
    for (int raw = 0; raw < 65536; ++raw)
        ASSERT_EQ(timeTickToRaw(timeTickFromRaw(static_cast<uint16_t>(raw))), raw);
    EXPECT_EQ(timeTickFromRaw(65535), 1638.375);
    EXPECT_EQ(timeByteFromRaw(255), 6.375);
}

// Each value is computed when the array is built and widened to double, so writers that return raw
// bytes or words share one comparison.
struct SRuleCase {
    const char* what;
    double got;
    double want;
};

TEST(RawRulesByteRules, KnownValues) {
    // Worked values: 0xF6 is signed -10, so -1.0 in tenths; 25 ms raw 1 is 0.025, shown as 0.03
    // with half away from zero; supply 14.4 V × 255/30 = 122.4 → 122. Main correction uses 250 per
    // unit, with -1.0 stored as 0xFF06 (the 16-bit form of -250) and 0x8000 giving -32768/250 =
    // -131.072 → -131.07. Setup time adds 100 (-50 → 50, 150 read → 50). Capacity 2350 and
    // injector 2.35 both give 23, which cuts rather than rounds.
    const SRuleCase cases[] = {
        {"gain 0.3 written", double(tenthsToRaw(0.3)), 3},
        {"gain 3 read", double(tenthsFromRaw(3)), 0.3},
        {"gain 0xF6 read", double(tenthsFromRaw(0xF6)), -1.0},
        {"gain -1 written", double(tenthsToRaw(-1.0)), 0xF6},
        {"switch delay 61 read", double(halfUnitFromRaw(61)), 30.5},
        {"switch delay 30.5 written", double(halfUnitToRaw(30.5)), 61},
        {"switch delay 30 written", double(halfUnitToRaw(30)), 60},
        {"pwm 50 written", double(pwmToRaw(50)), 40},
        {"pwm 40 read", double(pwmFromRaw(40)), 50},
        {"pwm 10 written", double(pwmToRaw(10)), 0},
        {"pwm 5 written", double(pwmToRaw(5)), 5},
        {"time 4.0 ms", double(timeByteToRaw(4.0)), 160},
        {"time 160", double(timeByteFromRaw(160)), 4.0},
        {"time 6 ticks", double(timeByteFromRaw(6)), 0.15},
        {"time 1 tick", double(timeByteFromRaw(1)), 0.025},
        {"time tick 1000", double(timeTickFromRaw(1000)), 25.0},
        {"25 ms 0.5 s", double(step25msToRaw(0.5)), 20},
        {"25 ms raw 1", double(step25msFromRaw(1)), 0.03},
        {"25 ms raw 3", double(step25msFromRaw(3)), 0.08},
        {"supply 10 V", double(supplyVoltageToRaw(10.0)), 85},
        {"supply 85", double(supplyVoltageFromRaw(85)), 10.0},
        {"supply 14.4 V", double(supplyVoltageToRaw(14.4)), 122},
        {"supply 255", double(supplyVoltageFromRaw(255)), 30.0},
        {"average 0.8", double(pressAverageToRaw(0.8)), 4},
        {"average 7", double(pressAverageFromRaw(7)), 1.4},
        {"tempr gain 0.3", double(temprGainToRaw(0.3)), 3},
        {"tempr gain 255", double(temprGainFromRaw(255)), 25.5},
        {"main corr 1.0", double(mainCorrToRaw(1.0)), 250},
        {"main corr -1.0", double(mainCorrToRaw(-1.0)), 0xFF06},
        {"main corr 0xFF06", double(mainCorrFromRaw(0xFF06)), -1.0},
        {"main corr 0x8000", double(mainCorrFromRaw(0x8000)), -131.07},
        {"main corr 263", double(mainCorrFromRaw(263)), 1.05},
        {"setup time -50", double(setupTimeToRaw(-50)), 50},
        {"setup time 150", double(setupTimeFromRaw(150)), 50},
        {"map cell 0", double(mapCellToRaw(0)), 100},
        {"lambda delay 3", double(lambdaDelayFromRaw(3)), 1.5},
        {"lambda 0.51 V", double(lambdaVoltageToRaw(0.51)), 26},
        {"lambda 26", double(lambdaVoltageFromRaw(26)), 0.51},
        {"lambda 255", double(lambdaVoltageFromRaw(255)), 5.0},
        {"capacity 2300", double(engineCapacityToRaw(2300)), 23},
        {"capacity 2350", double(engineCapacityToRaw(2350)), 23},
        {"injector 2.3", double(injectorSizeToRaw(2.3)), 23},
        {"injector 2.35", double(injectorSizeToRaw(2.35)), 23},
        {"injector 23", double(injectorSizeFromRaw(23)), 2.3},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.got, c.want) << c.what;
}

TEST(RawRulesByteRules, MainCorrectionGridComesBack) {
    // The grid runs from -130.00 to 130.00 in 0.01 steps, and each value must read back as its
    // two-decimal rounding. At 250 per unit, 130 × 250 = 32 500 still fits the signed 16-bit word.
    for (int k = -13000; k <= 13000; ++k)
        ASSERT_DOUBLE_EQ(mainCorrFromRaw(mainCorrToRaw(k * 0.01)), round2(k * 0.01)) << k;
}

TEST(RawRulesByteRules, InjectorSizesOfTheDialogSurviveAccumulation) {
    // The dialog steps 1.0 .. 4.0 by adding 0.1, which drifts off the decimals.
    double v = 1.0;
    // Each added 0.1 leaves v a little off the decimal, above or below; the writer must still give
    // k, as rawByte does for 22.999999999999996.
    for (int k = 10; k <= 40; ++k, v += 0.1)
        EXPECT_EQ(injectorSizeToRaw(v), k) << v;
}

TEST(RawRulesFuel, ThresholdsTravelInvertedForFuelType1) {
    struct {
        uint8_t fuelType, value, raw;
    } cases[] = {{1, 45, 210}, {1, 0, 255}, {1, 255, 0}, {0, 45, 45}, {2, 45, 45}};
    for (auto c : cases) {
        EXPECT_EQ(fuelThresholdToRaw(c.value, c.fuelType), c.raw);
        EXPECT_EQ(fuelThresholdFromRaw(c.raw, c.fuelType), c.value);
    }
}

// Only exact DD/MM/YYYY of ten characters is read, and day 0 is 01/04/2004. Earlier dates,
// impossible days (29/02/2009, 32/01, month 13), trailing spaces and days past 65535 (06/09/2183)
// all encode as 0.
TEST(RawRulesDate, DayCountRule) {
    struct {
        const char* text;
        uint16_t days;
    } encodes[] = {
        {"1/6/2008", 0},       // not 10 characters
        {"01/04/2004", 0},     {"01/06/2008", 1522}, {"21/06/2008", 1542},
        {"29/02/2008", 1429},  {"29/02/2009", 0},    {"32/01/2005", 0},
        {"15/13/2005", 0},     {"31/03/2004", 0},    {"ab/cd/efgh", 0},
        {"05/09/2183", 65535}, {"06/09/2183", 0},    {"", 0},
        {"01/06/2008 ", 0},
    };
    for (auto c : encodes)
        EXPECT_EQ(dateToDayCount(c.text), c.days) << c.text;
    EXPECT_EQ(dayCountToDate(0), "01/04/2004");
    EXPECT_EQ(dayCountToDate(1542), "21/06/2008");
    EXPECT_EQ(dayCountToDate(65535), "05/09/2183");
    // Every one of the 65536 day counts must survive the trip to text and back.
    for (int d = 0; d <= 0xFFFF; ++d)
        ASSERT_EQ(dateToDayCount(dayCountToDate(static_cast<uint16_t>(d))), d);
}

TEST(RawRulesSerial, PlainTextOrEnciphered) {
    // The plain form expected: three letters, then digits, then a zero byte within the 16. A field
    // with no zero byte, only two letters, or a letter where a digit belongs counts as enciphered.
    uint8_t plain[16] = {'A', 'B', 'C', '1', '2', '3', '4', 0};
    EXPECT_TRUE(serialIsPlainText(plain));
    EXPECT_EQ(serialFromRaw(plain), "ABC1234");

    // Last byte not zero, two letters, or a letter where the digit belongs: enciphered.
    uint8_t full[16] = {'A', 'B', 'C', '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', '2', '3'};
    uint8_t twoLetters[16] = {'A', 'B', '1', '2', 0};
    uint8_t noDigit[16] = {'A', 'B', 'C', 'D', '1', 0};
    EXPECT_FALSE(serialIsPlainText(full));
    EXPECT_FALSE(serialIsPlainText(twoLetters));
    EXPECT_FALSE(serialIsPlainText(noDigit));

    // Serials outside the plain pattern are written enciphered, and reading them must match
    // CCipher's decryptText with kSerialKeyText as well as give back the text.
    for (const char* serial : {"ob001", "12345678", "AB12", "X"}) {
        uint8_t bytes[16];
        serialToRaw(serial, bytes);
        ASSERT_FALSE(serialIsPlainText(bytes)) << serial;
        CCipher c;
        EXPECT_EQ(serialFromRaw(bytes), c.decryptText(bytes, kSerialKeyText)) << serial;
        EXPECT_EQ(serialFromRaw(bytes), serial);
    }
    uint8_t bytes[16];
    serialToRaw("ABC1234", bytes);
    // memcmp covers all 16 bytes, so the bytes after the terminator must be zero as well.
    EXPECT_EQ(0, std::memcmp(bytes, plain, 16));
}

TEST(RawRulesStamp, MostSignificantByteFirst) {
    std::array<uint8_t, 4> stamp{};
    // The stamp is written most significant byte first.
    placePcStamp(0x903C1D60, stamp);
    EXPECT_EQ(stamp, (std::array<uint8_t, 4>{0x90, 0x3C, 0x1D, 0x60}));
}

}  // namespace
