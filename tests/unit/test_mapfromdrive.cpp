// Map corrections per cell from a drive: planted gas dose errors land in their
// cells and nowhere else, the minimum of samples per fuel, the 15 % rule, the
// mean of several load bins in one cell, rounding and the -50..+50 limit.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "analysis/mapfromdrive.h"
#include "link/diagrecording.h"
#include "synthetic_drive.h"

namespace {

// The drive as the recording parser reads it back.
TDrive driveOf(const std::string& text) {
    std::vector<SDiagRecord> records;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        SDiagRecord r;
        EXPECT_TRUE(parseDiagRecord(line, r)) << line;
        records.push_back(r);
    }
    return timedByNumber(records);
}

// `n` samples at one operating point with every cylinder's petrol time `ms`.
void hold(TDrive& drive, int n, int fuel, double rpm, double ms, double kPa) {
    for (int i = 0; i < n; ++i) {
        STimedRecord s;
        s.ms = static_cast<int64_t>(drive.size()) * 125;
        s.record.fuelState = fuel;
        s.record.rpm = rpm;
        s.record.manifoldKpa = kPa;
        for (int c = 0; c < 4; ++c)
            s.record.petrolMs[c] = ms;
        drive.push_back(s);
    }
}

}  // namespace

TEST(MapFromDrive, PlantedPercentagesLandInTheirCellsAndNothingElsewhere) {
    // Speed row r covers [500 (r + 1), 500 (r + 2)) rpm, petrol column p [p + 1, p + 2) ms.
    const std::vector<SPlantedPoint> planted = {
        {2500, 4.5, 40, 8},    // row 4 ("3000"), column 3 ("5")
        {2500, 4.5, 52, 4},    // the same cell at another load: the mean, 6
        {3700, 7.5, 60, -12},  // row 6 ("4000"), column 6 ("8")
        {1800, 3.2, 30, 20},   // row 2 ("2000"), column 2 ("4")
    };
    TMapCells current{};
    current[6][6] = 5;   // 5 - 12 = -7
    current[2][2] = 40;  // 40 + 20 = 60: brought in to 50
    current[0][0] = -9;  // no data: stays
    const SMapProposal m = proposeMapFromDrive(driveOf(syntheticMapDrive(planted)), current);

    struct {
        int row, col, bins, samples, current, wanted, proposed;
        double c;
    } want[] = {
        {2, 2, 1, 33, 40, 60, 50, 20},
        {4, 3, 2, 66, 0, 6, 6, 6},
        {6, 6, 1, 33, 5, -7, -7, -12},
    };
    ASSERT_EQ(m.cells.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const SCellCorrection& c = m.cells[i];
        EXPECT_EQ(c.speedBand, want[i].row);
        EXPECT_EQ(c.petrolBand, want[i].col);
        EXPECT_EQ(c.bins, want[i].bins);
        // 16 samples on petrol, 16 on gas and the gas spike, per load bin.
        EXPECT_EQ(c.samples, want[i].samples);
        EXPECT_NEAR(c.c, want[i].c, 0.2);
        EXPECT_EQ(c.current, want[i].current);
        EXPECT_EQ(c.wanted, want[i].wanted);
        EXPECT_EQ(c.proposed, want[i].proposed);
    }
    int withProposal = 0;
    for (int r = 0; r < kSpeedBands; ++r)
        for (int p = 0; p < kPetrolBands; ++p)
            withProposal += m.proposed[r][p].has_value() ? 1 : 0;
    EXPECT_EQ(withProposal, 3) << "the idle between the points is on gas alone and proposes nothing";
    EXPECT_FALSE(m.proposed[0][0].has_value());
    EXPECT_FALSE(m.proposed[0][1].has_value());
    EXPECT_EQ(*m.proposed[4][3], 6);
    EXPECT_EQ(m.target()[0][0], -9);
    EXPECT_EQ(m.target()[6][6], -7);
    EXPECT_EQ(m.changedCells(), 3);
    ASSERT_EQ(m.clamped().size(), 1u);
    EXPECT_EQ(m.clamped()[0].speedBand, 2);
    ASSERT_EQ(m.bins.size(), 4u);
    EXPECT_EQ(m.bins[0].bin, 15);  // 30 kPa
    EXPECT_EQ(m.bins[0].gasSamples, 17);
    EXPECT_EQ(m.bins[0].gasAccepted, 16) << "the spike lies beyond 15 % of the bin mean";
    EXPECT_NEAR(m.bins[0].petrolMs, 3.2, 1e-9);
}

TEST(MapFromDrive, ABinNeedsTheMinimumOfSamplesOnEachFuel) {
    const struct {
        int samples;
        int minSamples;
        bool counts;
    } cases[] = {
        {10, 11, false}, {11, 11, true}, {10, 10, true}, {3, 0, true}, {40, 41, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.samples) + " samples, minimum " + std::to_string(k.minSamples));
        SPlantedPoint p{2500, 4.5, 40, 8, k.samples, false};
        const SMapProposal m = proposeMapFromDrive(driveOf(syntheticMapDrive({p})), TMapCells{}, k.minSamples);
        EXPECT_EQ(m.cells.size(), k.counts ? 1u : 0u);
        EXPECT_EQ(m.proposed[4][3].has_value(), k.counts);
    }
    // Enough on petrol, one short on gas: nothing.
    TDrive drive;
    hold(drive, 11, 2, 2500, 4.0, 40);
    hold(drive, 10, 3, 2500, 4.4, 40);
    EXPECT_TRUE(proposeMapFromDrive(drive, TMapCells{}).cells.empty());
    hold(drive, 1, 1, 2500, 4.4, 40);  // fuel state 1 counts as gas
    EXPECT_EQ(proposeMapFromDrive(drive, TMapCells{}).cells.size(), 1u);
}

TEST(MapFromDrive, HalvesRoundAwayFromZeroAndTheColumnIsTheOneOfThePetrolMean) {
    const struct {
        double gasMs;
        int current;
        int proposed;
    } cases[] = {
        {5.125, 0, 3},    // c = +2.5
        {4.875, 0, -3},   // c = -2.5
        {5.125, -3, -1},  // -3 + 2.5 = -0.5: away from zero
        {4.875, 49, 47},  // 46.5 -> 47
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.gasMs) + " from " + std::to_string(k.current));
        TDrive drive;
        hold(drive, 11, 2, 2500, 5.0, 40);
        // On gas the petrol time crosses into the next column: the cell is P's.
        hold(drive, 11, 3, 2500, k.gasMs, 40);
        TMapCells current{};
        current[4][4] = k.current;
        const SMapProposal m = proposeMapFromDrive(drive, current);
        ASSERT_EQ(m.cells.size(), 1u);
        EXPECT_EQ(m.cells[0].petrolBand, 4);
        EXPECT_EQ(m.cells[0].proposed, k.proposed);
    }
}

TEST(MapFromDrive, SamplesOutsideTheBinsOrTooShortAreNotFiled) {
    TDrive drive;
    hold(drive, 20, 2, 2500, 1.0, 40);   // 1.0 ms: not filed
    hold(drive, 20, 3, 2500, 4.0, 150);  // 150 kPa: beyond the last bin
    hold(drive, 20, 3, 2500, 4.0, -3);   // a negative vacuum counts as 0
    const SMapProposal m = proposeMapFromDrive(drive, TMapCells{});
    EXPECT_EQ(m.samples, 60u);
    EXPECT_EQ(m.filed, 20u);
    EXPECT_TRUE(m.cells.empty());
    // A wild recording neither overflows nor escapes the limit.
    TDrive wild;
    hold(wild, 11, 2, 2500, 4.0, 40);
    hold(wild, 11, 3, 2500, 1e300, 40);
    const SMapProposal w = proposeMapFromDrive(wild, TMapCells{});
    ASSERT_EQ(w.cells.size(), 1u);
    EXPECT_EQ(w.cells[0].proposed, 50);
    EXPECT_TRUE(w.cells[0].clamped());
}
