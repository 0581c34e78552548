#include <gtest/gtest.h>

#include <cmath>

#include "data/rawrules.h"
#include "data/tempertable.h"

namespace {

TEST(TemperTable, PassesExactlyThroughEveryTellingRow) {
    // The rows the sensors are known to pass through, written out again here so
    // that a slip in the header's table is caught too.
    const int rows[] = {0, 15, 30, 60, 90, 120, 150, 180, 210, 240, 255};
    const double celsius[][4] = {
        {209, 203, 203, 255}, {141, 106, 93, 96}, {104, 81, 70, 57},  {71, 57, 47, 31},
        {53, 42, 33, 17},     {40, 30, 21, 6},    {28, 19, 11, -4},   {16, 8, 1, -13},
        {2, -5, -12, -25},    {-19, -25, -30, -39}, {-36, -40, -41, -47},
    };
    for (size_t k = 0; k < std::size(rows); ++k)
        for (unsigned c = 0; c < 4; ++c) {
            EXPECT_EQ(temperTableValue(static_cast<uint8_t>(rows[k]), c), celsius[k][c])
                << "row " << rows[k] << " column " << c;
            EXPECT_EQ(temperatureFromRaw(static_cast<uint8_t>(rows[k]), c), celsius[k][c]);
            // ... and is the first row of its degree: the temperature writes as that row.
            EXPECT_EQ(temperatureToRaw(celsius[k][c], c), rows[k]) << "column " << c;
        }
}

TEST(TemperTable, EveryColumnFallsMonotonicallyInWholeDegrees) {
    for (unsigned c = 0; c < kTemperColumns; ++c)
        for (int r = 0; r < kTemperRows; ++r) {
            const double v = temperTableValue(static_cast<uint8_t>(r), c);
            ASSERT_EQ(v, std::trunc(v)) << "row " << r << " column " << c;
            if (r > 0)
                ASSERT_LE(v, temperTableValue(static_cast<uint8_t>(r - 1), c))
                    << "row " << r << " column " << c;
        }
}

TEST(TemperTable, LevelStretchesStayShort) {
    // Whole degrees keep the shape of the curve: no column stays level for long.
    for (unsigned c = 0; c < kTemperColumns; ++c) {
        int level = 0;
        for (int r = 1; r < kTemperRows; ++r) {
            const double drop = temperTableValue(static_cast<uint8_t>(r - 1), c) -
                                temperTableValue(static_cast<uint8_t>(r), c);
            level = drop == 0 ? level + 1 : 0;
            ASSERT_LT(level, 4) << "row " << r << " column " << c;
        }
    }
}

TEST(TemperTable, FirstRowOfEachDegreeIsItsOwnInverse) {
    for (unsigned c = 0; c < kTemperColumns; ++c)
        for (int r = 0; r < kTemperRows; ++r) {
            uint8_t row = static_cast<uint8_t>(r);
            if (r > 0 && temperTableValue(row, c) == temperTableValue(static_cast<uint8_t>(r - 1), c))
                continue;
            ASSERT_EQ(temperTableRow(temperTableValue(row, c), c), row) << "column " << c;
            ASSERT_EQ(temperatureToRaw(temperTableValue(row, c), c), row) << "column " << c;
        }
}

TEST(TemperTable, ReadWriteBackIsStableForEveryRawReading) {
    // What a settings screen does with every temperature field: read the raw
    // byte, show it, write it back unchanged, and again after the next read.
    for (unsigned c = 0; c < kTemperColumns; ++c)
        for (int r = 0; r < kTemperRows; ++r) {
            const uint8_t raw = static_cast<uint8_t>(r);
            const double shown = temperatureFromRaw(raw, c);
            const uint8_t written = temperatureToRaw(shown, c);
            ASSERT_EQ(temperatureFromRaw(written, c), shown) << "raw " << r << " column " << c;
            ASSERT_LE(written, raw) << "column " << c;
            ASSERT_EQ(temperatureToRaw(temperatureFromRaw(written, c), c), written)
                << "raw " << r << " column " << c;
        }
}

TEST(TemperTable, InverseBeyondTheEnds) {
    struct {
        double celsius;
        unsigned column;
        uint8_t raw;
    } cases[] = {
        {300, 0, 0},    // hotter than row 0
        {209, 0, 0},    {208.9, 0, 1}, {255, 3, 0}, {254.9, 3, 1},
        {-36, 0, 255},  {-40.5, 1, 255}, {-36.01, 0, 255},
        {-50, 0, 255},  // colder than row 255: the coldest reading, not the hottest
        {-47.5, 3, 255},
    };
    for (auto c : cases)
        EXPECT_EQ(temperatureToRaw(c.celsius, c.column), c.raw) << c.celsius << " column " << c.column;
}

TEST(TemperTable, ReadingRoundsToWholeDegrees) {
    for (unsigned c = 0; c < kTemperColumns; ++c)
        for (int r = 0; r < kTemperRows; ++r) {
            double exact = temperTableValue(static_cast<uint8_t>(r), c);
            double shown = temperatureFromRaw(static_cast<uint8_t>(r), c);
            ASSERT_EQ(shown, std::trunc(shown));
            ASSERT_LE(std::fabs(shown - exact), 0.5);
        }
}

TEST(TemperTable, UnknownSensorTypeReadsTheStandardColumn) {
    for (int r = 0; r < kTemperRows; r += 17) {
        uint8_t row = static_cast<uint8_t>(r);
        EXPECT_EQ(temperTableValue(row, 4), temperTableValue(row, 0));
        EXPECT_EQ(temperTableValue(row, 255), temperTableValue(row, 0));
    }
    EXPECT_EQ(temperatureToRaw(35, 200), temperatureToRaw(35, 0));
}

}  // namespace
