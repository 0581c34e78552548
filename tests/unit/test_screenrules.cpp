// The rules the window's screens follow, taken out of the views: literal
// expectations, one table per rule.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/lpgdevdoc.h"
#include "screens/screenrules.h"

// Only bit 0 counts: 0xFE sets every other bit yet reads as off, and 0x81 reads as on.
TEST(ScreenRules, InspectionReminderIsBitZeroOfTheAdvancedFlags) {
    const struct {
        uint8_t flags;
        bool on;
    } cases[] = {{0x00, false}, {0x01, true}, {0xFE, false}, {0xFF, true}, {0x81, true}, {0x02, false}};
    for (const auto& c : cases) {
        CAdvancedSetup a;
        a.m_advancedFlags = c.flags;
        EXPECT_EQ(inspectionReminderOn(a), c.on) << int(c.flags);
    }
}

// Among the states shown, only fuel state 3 offers petrol, with the caption "Benzyna". States 0,
// 1, 2 and 4 all offer LPG.
TEST(ScreenRules, TheMapScreensFuelButtonOffersTheOtherFuel) {
    using F = CLPGDevDoc::EFuelSwitch;
    const struct {
        uint8_t fuelState;
        F target;
        const char* caption;
    } cases[] = {{3, F::Petrol, "Benzyna"}, {2, F::Lpg, "LPG"}, {0, F::Lpg, "LPG"}, {1, F::Lpg, "LPG"},
                 {4, F::Lpg, "LPG"}};
    for (const auto& c : cases) {
        const SOtherFuel o = otherFuelOffered(c.fuelState);
        EXPECT_EQ(o.target, c.target) << int(c.fuelState);
        EXPECT_EQ(std::string(o.caption), c.caption) << int(c.fuelState);
    }
}

// Bar cells follow the injector count from 1 to 8; a count of 0 or below shows 4 cells, and
// anything above 8 is capped at 8. Correction rows are 4 for counts up to 4, including
// non-positive ones, and 8 from 5 upward.
TEST(ScreenRules, CalibrationDisplayCellsAndCorrectionRows) {
    const struct {
        int injCount, cells, rows;
    } cases[] = {{-1, 4, 4}, {0, 4, 4}, {1, 1, 4}, {3, 3, 4}, {4, 4, 4}, {5, 5, 8},
                 {6, 6, 8},  {8, 8, 8}, {9, 8, 8}, {12, 8, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(calibBarCells(c.injCount), c.cells) << c.injCount;
        EXPECT_EQ(calibCorrectionRows(c.injCount), c.rows) << c.injCount;
    }
}

TEST(ScreenRules, ChartLaneRangeWidensToTheLeastSpanAndPadsEightPercent) {
    using R = std::vector<std::pair<double, double>>;
    const struct {
        EChartAxis axis;
        R ranges;
        double tickLo, tickHi, lo, hi;
    } cases[] = {
        // Nothing shown: 0 .. 1 widened to the axis's least span.
        {EChartAxis::Time, {}, -0.5, 1.5, -0.66, 1.66},
        {EChartAxis::Voltage, {}, 0.0, 1.0, -0.08, 1.08},
        // Wide enough already: only the padding.
        {EChartAxis::Pressure, {{90.0, 115.0}}, 90.0, 115.0, 88.0, 117.0},
        // The traces of one lane share it: the lowest and the highest of them.
        {EChartAxis::Time, {{3.0, 4.0}, {2.0, 7.0}, {2.5, 5.0}}, 2.0, 7.0, 1.6, 7.4},
        // An idle engine: 800 rpm held steady stands in a 200 rpm band about it.
        {EChartAxis::Speed, {{800.0, 800.0}}, 700.0, 900.0, 684.0, 916.0},
        {EChartAxis::Temperature, {{40.0, 41.0}}, 39.5, 41.5, 39.34, 41.66},
    };
    for (const auto& c : cases) {
        const SChartLaneRange r = chartLaneRange(c.axis, c.ranges);
        EXPECT_NEAR(r.tickLo, c.tickLo, 1e-9) << int(c.axis);
        EXPECT_NEAR(r.tickHi, c.tickHi, 1e-9) << int(c.axis);
        EXPECT_NEAR(r.lo, c.lo, 1e-9) << int(c.axis);
        EXPECT_NEAR(r.hi, c.hi, 1e-9) << int(c.axis);
    }
}

// The caption is the plate, or the fallback when the plate is absent or empty. Then comes two
// spaces and make and model in brackets, joined by a space and trimmed. Empty parts are dropped,
// and the brackets go when nothing is left.
TEST(ScreenRules, VehicleCaptionIsThePlateAndTheCarWhenKnown) {
    auto car = [](std::optional<std::string> plate, std::optional<std::string> make,
                  std::optional<std::string> model) {
        SWorkshopVehicle v;
        v.plate = std::move(plate);
        v.make = std::move(make);
        v.model = std::move(model);
        return std::optional<SWorkshopVehicle>(v);
    };
    const struct {
        std::optional<SWorkshopVehicle> vehicle;
        const char* caption;
    } cases[] = {
        {std::nullopt, "(none)"},
        {car("WGM 4F27", "Skoda", "Octavia 1.4 TSI"), "WGM 4F27  (Skoda Octavia 1.4 TSI)"},
        {car("WGM 4F27", std::nullopt, std::nullopt), "WGM 4F27"},
        {car("", "Opel", std::nullopt), "(none)  (Opel)"},
        {car(std::nullopt, std::nullopt, "Astra 1.8"), "(none)  (Astra 1.8)"},
        // Known but empty: no brackets of nothing.
        {car("KR 7H219", "", ""), "KR 7H219"},
        {car("KR 7H219", " Toyota ", std::nullopt), "KR 7H219  (Toyota)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vehicleCaption(c.vehicle, "(none)"), c.caption);
}
