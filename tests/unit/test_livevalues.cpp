#include <gtest/gtest.h>

#include "screens/gaugegeometry.h"
#include "data/rawrules.h"
#include "link/diagdata.h"
#include "screens/livevalues.h"

TEST(LiveValues, PetrolTimeRoundsHalfAwayToTwoDecimals) {
    struct Case {
        uint16_t raw;
        double ms;
    } cases[] = {
        {0, 0.0}, {1, 0.03}, {3, 0.08}, {40, 1.0}, {123, 3.08}, {1200, 30.0}, {65535, 1638.38},
    };
    for (auto c : cases)
        EXPECT_DOUBLE_EQ(petrolTimeMsFromRaw(c.raw), c.ms) << c.raw;
}

TEST(LiveValues, LpgDifferenceWordIsSignedAbove60000) {
    EXPECT_EQ(lpgDifferenceUnits(0), 0);
    EXPECT_EQ(lpgDifferenceUnits(80), 80);
    EXPECT_EQ(lpgDifferenceUnits(60000), 60000);
    EXPECT_EQ(lpgDifferenceUnits(60001), -5534);
    EXPECT_EQ(lpgDifferenceUnits(65535), 0);
    EXPECT_EQ(lpgDifferenceUnits(65534), -1);
}

TEST(LiveValues, LpgTimeAddsTheSignedDifference) {
    struct Case {
        double petrol;
        uint16_t diff;
        double lpg;
    } cases[] = {
        {3.08, 80, 5.08},
        {3.08, 60000, 1503.08},
        {3.08, 60001, -135.27},   // -138.35 ms before adding the petrol time
        {3.08, 65534, 3.06},      // one unit less; 3.055 rounds away from zero
        {0.0, 65533, -0.05},
        {0.0, 65534, -0.03},      // -0.025 rounds away from zero
    };
    for (auto c : cases)
        EXPECT_DOUBLE_EQ(lpgTimeMs(c.petrol, c.diff), c.lpg) << c.petrol << " " << c.diff;
}

TEST(LiveValues, EngineSpeedIsZeroBelow100AndForNoPeriod) {
    EXPECT_DOUBLE_EQ(engineRpmFromPeriod(5000), 960.0);
    EXPECT_DOUBLE_EQ(engineRpmFromPeriod(48000), 100.0);
    EXPECT_DOUBLE_EQ(engineRpmFromPeriod(48001), 0.0);
    EXPECT_DOUBLE_EQ(engineRpmFromPeriod(0), 0.0);
    EXPECT_DOUBLE_EQ(engineRpmFromPeriod(600), 8000.0);
}

TEST(LiveValues, CylinderTakesTheReadingWithTheLargerPetrolTime) {
    // Second reading larger: its own difference is used.
    SCylinderTimes a = cylinderTimes(100, 80, 120, 40);
    EXPECT_DOUBLE_EQ(a.petrolMs, 3.0);
    EXPECT_DOUBLE_EQ(a.lpgMs, 4.0);
    // Equal petrol times: the first reading wins.
    SCylinderTimes b = cylinderTimes(120, 80, 120, 40);
    EXPECT_DOUBLE_EQ(b.petrolMs, 3.0);
    EXPECT_DOUBLE_EQ(b.lpgMs, 5.0);
    // The odd reading empty, as the demo sends it.
    SCylinderTimes c = cylinderTimes(124, 80, 0, 0);
    EXPECT_DOUBLE_EQ(c.petrolMs, 3.1);
    EXPECT_DOUBLE_EQ(c.lpgMs, 5.1);
}

TEST(LiveValues, BarCellsAndUpdatedCylinders) {
    struct Case {
        int injCount, cells, updated;
    } cases[] = {{0, 8, 0}, {-3, 8, 0}, {4, 4, 4}, {6, 6, 6}, {8, 8, 8}, {12, 8, 8}};
    for (auto c : cases) {
        EXPECT_EQ(barCellCount(c.injCount), c.cells) << c.injCount;
        EXPECT_EQ(updatedCylinderCount(c.injCount), c.updated) << c.injCount;
    }
}

TEST(GaugeGeometry, DialScaleLeavesTheGapAtTheBottom) {
    // No gap: the scale starts straight down.
    EXPECT_DOUBLE_EQ(dialStartAngle(100, 0), 0.0);
    // A gap of half the radius: acos(0.5).
    double a0 = dialStartAngle(100, 50);
    EXPECT_NEAR(a0, 1.047197551, 1e-9);
    EXPECT_DOUBLE_EQ(dialValueAngle(0, 8000, a0), a0);
    EXPECT_NEAR(dialValueAngle(8000, 8000, a0), 6.28 - a0, 1e-12);
    EXPECT_NEAR(dialValueAngle(4000, 8000, a0), 3.14, 1e-12);
    // Deeper than the radius would leave acos undefined: clamped.
    EXPECT_NEAR(dialStartAngle(100, 250), 3.14159265, 1e-6);
}

TEST(GaugeGeometry, NeedleRunsClockwiseFromTheBottom) {
    SPointF c{100, 100};
    struct Case {
        double angle, x, y;
    } cases[] = {
        {0.0, 100, 150},              // straight down
        {1.5707963267948966, 50, 100},  // a quarter turn on: left
        {3.141592653589793, 100, 50},   // top
        {4.71238898038469, 150, 100},   // right
    };
    for (auto k : cases) {
        SPointF p = dialPoint(c, 50, k.angle);
        EXPECT_NEAR(p.x, k.x, 1e-9) << k.angle;
        EXPECT_NEAR(p.y, k.y, 1e-9) << k.angle;
    }
}

TEST(GaugeGeometry, BarCellsAndTops) {
    // 8 cells in 500 pixels with a gap of 15: (500 - 135) / 8 = 45.625 -> 46.
    auto cells = barCells(0, 500, 8, 15);
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells[0].left, 15);
    EXPECT_EQ(cells[0].width, 46);
    EXPECT_EQ(cells[1].left, 15 + 46 + 15);
    EXPECT_EQ(cells[7].left, 15 + 7 * 61);
    // Half-way width rounds up: (100 - 3 * 10) / 2 = 35; (101 - 30) / 2 = 35.5 -> 36.
    EXPECT_EQ(barCells(0, 101, 2, 10)[0].width, 36);
    EXPECT_TRUE(barCells(0, 100, 0, 10).empty());
    EXPECT_EQ(barCells(0, 10, 4, 10)[0].width, 0);

    EXPECT_EQ(barTop(200, 100, 0, 0, 30), 200);
    EXPECT_EQ(barTop(200, 100, 30, 0, 30), 100);
    EXPECT_EQ(barTop(200, 100, 15, 0, 30), 150);
    EXPECT_EQ(barTop(200, 100, 4.5, 0, 30), 185);  // 15 exactly
    EXPECT_EQ(barTop(200, 100, 0.15, 0, 30), 199); // 0.5 rounds away from zero
    EXPECT_TRUE(barValueInRange(0, 0, 30));
    EXPECT_TRUE(barValueInRange(30, 0, 30));
    EXPECT_FALSE(barValueInRange(30.01, 0, 30));
    EXPECT_FALSE(barValueInRange(-0.01, 0, 30));
}

TEST(GaugeGeometry, CountdownFiresOnEveryPeriodthTick) {
    CTickCountdown c(20);
    std::vector<int> fired;
    for (int tick = 1; tick <= 60; ++tick)
        if (c.tick())
            fired.push_back(tick);
    EXPECT_EQ(fired, (std::vector<int>{20, 40, 60}));
}

TEST(LiveValues, FromSampleWithTheSettingsColumnsAndFlags) {
    CDiag d;
    d.setByte(0, 3);                 // on gas
    d.setByte(2, 90);                // reducer temperature raw
    d.setByte(3, 150);               // gas temperature raw
    d.setByte(5, 200);               // supply
    d.setByte(8, 128);               // gas pressure
    d.setByte(10, 100);              // manifold
    d.setEnginePeriod(2000);         // 2400 rpm
    d.setPetrolTicks(0, 123);        // 3.075 -> 3.08 ms
    d.setLpgDifference(0, 60001);    // -5534 units
    d.setPetrolTicks(2, 100);        // cylinder 2: the second reading is larger
    d.setLpgDifference(2, 10);
    d.setPetrolTicks(3, 120);
    d.setLpgDifference(3, 40);
    d.setSequence(77);

    SDiagSettings s;
    s.engineColumn = 1;
    s.gasColumn = 3;
    s.advancedFlags = 0x10;  // absolute manifold sensor
    SLiveValues v = liveValuesFromSample(d, s);
    EXPECT_EQ(v.fuelState, 3);
    EXPECT_DOUBLE_EQ(v.petrolTimeMs, 3.08);
    EXPECT_DOUBLE_EQ(v.lpgTimeMs, -135.27);
    EXPECT_DOUBLE_EQ(v.rpm, 2400.0);
    EXPECT_NEAR(v.gasPressureKPa, 115.49020, 1e-5);
    EXPECT_NEAR(v.supplyVolts, 23.52941, 1e-5);
    EXPECT_NEAR(v.intakeVacuumKPa, 165.45926, 1e-5);
    // Each temperature from its own byte and its own column of the table:
    // row 90 of column 1 is 42 °C, row 150 of column 3 is -4 °C (row 90 of
    // column 3 would be 17 °C, row 150 of column 1 19 °C).
    EXPECT_DOUBLE_EQ(v.reducerTemprC, 42.0);
    EXPECT_DOUBLE_EQ(v.gasTemprC, -4.0);
    EXPECT_NE(temperatureFromRaw(90, 1), temperatureFromRaw(90, 3));
    EXPECT_DOUBLE_EQ(v.cylinders[0].petrolMs, 3.08);
    EXPECT_DOUBLE_EQ(v.cylinders[1].petrolMs, 3.0);
    EXPECT_DOUBLE_EQ(v.cylinders[1].lpgMs, 4.0);
    EXPECT_DOUBLE_EQ(v.cylinders[2].petrolMs, 0.0);
    EXPECT_EQ(v.sequence, 77u);

    // The relative sensor reads vacuum below 101 kPa (whole kPa of the pressure rule).
    s.advancedFlags = 0x00;
    v = liveValuesFromSample(d, s);
    EXPECT_DOUBLE_EQ(v.intakeVacuumKPa, 101.0 - 88.0);
    // A manifold byte whose pressure is 0 shows 101.
    d.setByte(10, 0);
    EXPECT_DOUBLE_EQ(liveValuesFromSample(d, s).intakeVacuumKPa, 101.0);

    // Below 100 rpm, and a standing engine, show 0.
    for (uint16_t period : {uint16_t(48001), uint16_t(0)}) {
        d.setEnginePeriod(period);
        EXPECT_DOUBLE_EQ(liveValuesFromSample(d, s).rpm, 0.0) << period;
    }
}
