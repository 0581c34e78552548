#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calib/mapcreate.h"
#include "screens/scales.h"

namespace {

std::vector<std::string> labels(const std::vector<SAxisTick>& ticks) {
    std::vector<std::string> r;
    for (const SAxisTick& t : ticks)
        r.push_back(t.label);
    return r;
}

}  // namespace

TEST(Scales, TidyStepsAndTheirDecimals) {
    struct Case {
        double span;
        int lines;
        double step;
        int decimals;
    } cases[] = {
        {100, 5, 20, 0},  {100, 10, 10, 0}, {100, 3, 50, 0}, {7, 6, 2, 0},      {1, 4, 0.5, 1},
        {0.3, 4, 0.1, 1}, {0.3, 10, 0.05, 2}, {8000, 4, 2000, 0}, {1e-12, 3, 5e-13, 2}, {0, 3, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(tidyStep(c.span, c.lines), c.step) << c.span << "/" << c.lines;
        EXPECT_EQ(stepDecimals(c.step), c.decimals) << c.step;
    }
}

TEST(Scales, EveryLaneGetsSeveralLabelledTicks) {
    struct Case {
        double lo, hi;
        int maxTicks;
        std::vector<std::string> labels;
    } cases[] = {
        // Room for many: the tidy step over the span.
        {0, 100, 6, {"0", "20", "40", "60", "80", "100"}},
        // A lane with room for two still gets three: the step is made finer.
        {780, 1020, 2, {"800", "900", "1000"}},
        {-0.3, 2.4, 3, {"0", "1", "2"}},
        // Small spans get decimals, one format along the lane.
        {-0.16, 0.16, 4, {"-0.1", "0.0", "0.1"}},
        {13.1, 14.9, 5, {"13.5", "14.0", "14.5"}},
        {-55, 55, 5, {"-50", "0", "50"}},
    };
    for (const Case& c : cases) {
        const auto ticks = axisTicks(c.lo, c.hi, c.maxTicks);
        EXPECT_EQ(labels(ticks), c.labels) << c.lo << ".." << c.hi;
        for (const SAxisTick& t : ticks) {
            EXPECT_GE(t.value, c.lo - 1e-9);
            EXPECT_LE(t.value, c.hi + 1e-9);
        }
    }
    // Nothing for an empty or broken range.
    EXPECT_TRUE(axisTicks(5, 5, 4).empty());
    EXPECT_TRUE(axisTicks(6, 5, 4).empty());
    EXPECT_TRUE(axisTicks(0, NAN, 4).empty());
}

TEST(Scales, TheBarScaleFitsTheValuesWithoutJumping) {
    struct Case {
        double largest, current, expected;
    } cases[] = {
        {0.0, 30, 2.5},   // idle with nothing: the finest scale
        {3.0, 30, 5},     // a 3 ms idle on a 5 ms scale, not a sliver of 30
        {4.4, 5, 5},      // within 90 % of the scale
        {4.6, 5, 10},     // beyond: it grows at once
        {4.4, 10, 10},    // just below the boundary: it stays (no flicker)
        {3.7, 10, 5},     // well below: it shrinks
        {14.0, 5, 20},    // a jump up goes straight to the scale that holds it
        {29.0, 20, 30},   // above 90 % of 30 there is nothing larger
        {30.0, 30, 30},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(fittedBarScale(c.largest, c.current), c.expected) << c.largest << " on " << c.current;
    // A chosen scale stays whatever is shown; anything else means "fitted".
    EXPECT_DOUBLE_EQ(barScaleFor(5.0, 12.0, 5.0), 5.0);
    EXPECT_DOUBLE_EQ(barScaleFor(0.0, 12.0, 5.0), 15.0);
    EXPECT_DOUBLE_EQ(barScaleFor(7.0, 3.0, 30.0), 5.0);
}

TEST(Scales, BarLevelsAndOverflow) {
    struct Case {
        double value, scale, part;
        bool overflow;
    } cases[] = {{2.5, 5, 0.5, false}, {5, 5, 1, false}, {7.5, 5, 1, true}, {-1, 5, 0, false}, {1, 0, 0, true}};
    for (const Case& c : cases) {
        const SBarLevel l = barLevel(c.value, c.scale);
        EXPECT_DOUBLE_EQ(l.part, c.part) << c.value;
        EXPECT_EQ(l.overflow, c.overflow) << c.value;
    }
}

TEST(Scales, DialReadOuts) {
    struct Case {
        EDial dial;
        double value;
        const char* text;
    } cases[] = {
        {EDial::EngineSpeed, 2449.6, "2450 rpm"}, {EDial::EngineSpeed, 0, "0 rpm"},
        {EDial::GasTempr, 45.4, "45 °C"},         {EDial::GasTempr, -0.4, "0 °C"},
        {EDial::GasTempr, -12, "-12 °C"},         {EDial::GasPressure, 110.6, "111 kPa"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialReadout(c.dial, c.value), c.text);
}

TEST(Scales, StripEmptyFieldsAndFuelStates) {
    // Link down: a dash in every field; up without a sample: the placeholders.
    EXPECT_STREQ(stripEmptyText(EStripValue::EngineSpeed, false), "—");
    EXPECT_STREQ(stripEmptyText(EStripValue::SupplyVoltage, false), "—");
    EXPECT_STREQ(stripEmptyText(EStripValue::EngineSpeed, true), "0000");
    EXPECT_STREQ(stripEmptyText(EStripValue::PetrolTime, true), "0.00");
    struct Case {
        uint8_t state;
        bool petrol;
    } cases[] = {{2, true}, {3, false}, {0, false}, {1, false}, {4, false}, {255, false}};
    for (const Case& c : cases)
        EXPECT_EQ(fuelStateIsPetrol(c.state), c.petrol) << int(c.state);
}

TEST(Scales, OneFormatForEveryMapCell) {
    struct Case {
        double value;
        const char* text;
        bool zero;
    } cases[] = {{12, "+12", false}, {-7, "-7", false}, {0, "0", true},      {-0.4, "0", true},
                 {0.5, "+1", false}, {50, "+50", false}, {-70, "-70", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(mapCellText(c.value), c.text) << c.value;
        EXPECT_EQ(mapCellIsZero(c.value), c.zero) << c.value;
    }
}

TEST(Scales, PointsPerLoadBandAndWhenTheyAreEnough) {
    CMapRecording rec;
    // 30 kPa (band 3, bin 15): eleven points on petrol, ten on gas - not yet enough on gas.
    for (int i = 0; i < 11; ++i)
        rec.file({31.0, 4.0, 2});
    for (int i = 0; i < 10; ++i)
        rec.file({31.0, 4.2, 3});
    // 44 kPa and 48 kPa (band 4, two bins): twelve on each fuel, but in different bins.
    for (int i = 0; i < 12; ++i) {
        rec.file({44.0, 5.0, 2});
        rec.file({48.0, 5.1, 3});
    }
    // 149 kPa (last bin) lies in the last band.
    rec.file({149.0, 9.0, 2});
    auto bands = loadBandPoints(rec);
    EXPECT_EQ(bands[3].petrol, 11);
    EXPECT_EQ(bands[3].gas, 10);
    EXPECT_TRUE(bands[3].petrolEnough);
    EXPECT_FALSE(bands[3].gasEnough);
    EXPECT_FALSE(bands[3].enough);
    EXPECT_EQ(bands[4].petrol, 12);
    EXPECT_EQ(bands[4].gas, 12);
    EXPECT_TRUE(bands[4].petrolEnough && bands[4].gasEnough);
    EXPECT_FALSE(bands[4].enough);  // no bin holds both fuels: no correction comes from it
    EXPECT_EQ(bands[14].petrol, 1);
    EXPECT_EQ(bands[0].petrol + bands[0].gas, 0);

    // One more gas point in the 30 kPa bin: that band now gives a correction.
    rec.file({31.0, 4.2, 3});
    bands = loadBandPoints(rec);
    EXPECT_TRUE(bands[3].enough);
    EXPECT_EQ(bands[3].gas, 11);
}
