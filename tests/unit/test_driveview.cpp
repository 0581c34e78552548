// The drive viewer's models: traces brought down without losing a peak, gaps,
// the samples over the map's grid, scatter points of a span, two drives laid
// over each other.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "analysis/driveview.h"

namespace {

STimedRecord sample(int64_t ms, int fuel, double rpm, double petrolMs, double lpgMs, double lambda1 = 0.5) {
    STimedRecord s;
    s.ms = ms;
    s.record.fuelState = fuel;
    s.record.rpm = rpm;
    for (int c = 0; c < 4; ++c) {
        s.record.petrolMs[c] = petrolMs + 0.1 * c;
        s.record.lpgMs[c] = lpgMs + 0.1 * c;
    }
    s.record.gasPressureKpa = 100;
    s.record.lambda1V = lambda1;
    return s;
}

// Two hours at eight samples a second, rpm noisy, with three holes in it.
TDrive longNoisyDrive() {
    TDrive d;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> noise(-400, 400);
    int64_t ms = 0;
    for (int i = 0; i < 57600; ++i) {
        ms += 125;
        if (i == 1000 || i == 20000 || i == 40000)
            ms += 15000;
        d.push_back(sample(ms, 3, 2500 + 1000 * std::sin(i / 500.0) + noise(rng), 4, 5));
    }
    return d;
}

}  // namespace

TEST(DriveView, DownsamplingKeepsEveryMinimumAndMaximumOfEachColumn) {
    const TDrive d = longNoisyDrive();
    const SDriveChannel rpm{EDriveChannel::Rpm};
    struct SCase {
        int64_t from, to;
        int columns;
    };
    for (const SCase& c : {SCase{0, d.back().ms, 800}, SCase{d.back().ms / 3, d.back().ms / 2, 1366},
                           SCase{120000, 121000, 1000}, SCase{100000, 200000, 37}}) {
        const std::vector<STracePoint> pts = downsampleTrace(d, rpm, c.from, c.to, c.columns);
        const SDriveSpan span = driveSpan(d, c.from, c.to);
        ASSERT_FALSE(pts.empty());
        EXPECT_LE(pts.size(), static_cast<size_t>(4 * c.columns + 4 * 3));
        // Times strictly rising, each point a sample of the drive with its value.
        for (size_t i = 1; i < pts.size(); ++i)
            ASSERT_LT(pts[i - 1].ms, pts[i].ms);
        // Every column's lowest and highest sample is a point.
        const int64_t width = c.to - c.from + 1;
        for (int col = 0; col < c.columns; ++col) {
            double lo = 1e9, hi = -1e9;
            for (size_t i = span.first; i < span.last; ++i)
                if ((d[i].ms - c.from) * c.columns / width == col) {
                    lo = std::min(lo, d[i].record.rpm);
                    hi = std::max(hi, d[i].record.rpm);
                }
            if (lo > hi)
                continue;
            auto has = [&](double v) {
                return std::any_of(pts.begin(), pts.end(), [&](const STracePoint& p) {
                    return (p.ms - c.from) * c.columns / width == col && p.value == v;
                });
            };
            EXPECT_TRUE(has(lo)) << "column " << col << " of " << c.columns;
            EXPECT_TRUE(has(hi)) << "column " << col << " of " << c.columns;
        }
    }
}

TEST(DriveView, ALineBreaksAtEveryGapAndNowhereElse) {
    const TDrive d = longNoisyDrive();
    const std::vector<SDriveGap> gaps = driveGaps(d);
    ASSERT_EQ(gaps.size(), 3u);
    EXPECT_EQ(gaps[0], (SDriveGap{d[999].ms, d[1000].ms}));
    EXPECT_EQ(gaps[0].toMs - gaps[0].fromMs, 15125);
    const std::vector<STracePoint> pts = downsampleTrace(d, {EDriveChannel::Rpm}, 0, d.back().ms, 500);
    std::vector<int64_t> breaks;
    for (const STracePoint& p : pts)
        if (p.breakBefore)
            breaks.push_back(p.ms);
    EXPECT_EQ(breaks, (std::vector<int64_t>{d[0].ms, d[1000].ms, d[20000].ms, d[40000].ms}));
}

TEST(DriveView, HistogramFilesGasSamplesInTheMapsCells) {
    // Speed band r covers [500 (r + 1), 500 (r + 2)) rpm; petrol band p [p + 1, p + 2) ms.
    TDrive d;
    int64_t ms = 0;
    auto add = [&](int n, int fuel, double rpm, double petrol, double lpg, double lambda) {
        for (int i = 0; i < n; ++i)
            d.push_back(sample(ms += 125, fuel, rpm, petrol, lpg, lambda));
    };
    add(10, 3, 1250, 3.5, 4.2, 0.2);   // band 1, petrol band 2: ratio 1.2
    add(5, 3, 1250, 3.9, 4.68, 0.8);   // the same cell: ratio 1.2
    add(7, 3, 3100, 6.0, 9.0, 0.6);    // band 5, petrol band 5: ratio 1.5
    add(9, 2, 3100, 6.0, 0.0, 0.6);    // on petrol: not filed
    add(4, 3, 0, 6.0, 9.0, 0.6);       // engine standing: not filed
    add(3, 3, 9000, 30.0, 33.0, 0.1);  // beyond the grid: the far corner
    const SDriveHistogram h = driveHistogram(d, driveSpan(d, 0, ms));
    EXPECT_EQ(h.total(), 25);
    EXPECT_EQ(h.samples[1][2], 15);
    EXPECT_NEAR(h.meanLambda1V[1][2], (10 * 0.2 + 5 * 0.8) / 15, 1e-12);
    EXPECT_NEAR(h.meanRatio[1][2], 1.2, 1e-12);
    EXPECT_EQ(h.samples[5][5], 7);
    EXPECT_NEAR(h.meanRatio[5][5], 1.5, 1e-12);
    EXPECT_EQ(h.samples[kSpeedBands - 1][kPetrolBands - 1], 3);
    // A span of the second half only sees what lies in it.
    const SDriveHistogram late = driveHistogram(d, driveSpan(d, 15 * 125 + 1, ms));
    EXPECT_EQ(late.samples[1][2], 0);
    EXPECT_EQ(late.total(), 10);
}

TEST(DriveView, ScatterPointsAreTheSamplesOfTheSpan) {
    TDrive d;
    for (int i = 0; i < 40; ++i)
        d.push_back(sample(1000 + 125 * i, i < 8 ? 2 : 3, 1000 + 10 * i, 2 + 0.1 * i, 3 + 0.1 * i));
    // Samples 10..19 (their times 2250..3375).
    const SDriveSpan span = driveSpan(d, 2250, 3400);
    EXPECT_EQ(span.first, 10u);
    EXPECT_EQ(span.last, 20u);
    const auto pts = driveScatter(d, span, {EDriveChannel::Rpm}, {EDriveChannel::GasPressure},
                                  {EDriveChannel::PetrolMs, 2});
    ASSERT_EQ(pts.size(), 10u);
    EXPECT_EQ(pts.front(), (SScatterPoint{1100, 100, d[10].record.petrolMs[2]}));
    EXPECT_EQ(pts.back(), (SScatterPoint{1190, 100, d[19].record.petrolMs[2]}));
    // Per cylinder on gas: samples 8..39, four points each, coloured by the cylinder.
    const auto cyl = driveCylinderScatter(d, driveSpan(d, 0, 1 << 30), 4);
    ASSERT_EQ(cyl.size(), 32u * 4);
    EXPECT_EQ(cyl[0], (SScatterPoint{d[8].record.petrolMs[0], d[8].record.lpgMs[0], 0}));
    EXPECT_EQ(cyl[7], (SScatterPoint{d[9].record.petrolMs[3], d[9].record.lpgMs[3], 3}));
    EXPECT_TRUE(driveSpan(d, 5000, 4000).empty());
    EXPECT_TRUE(driveScatter(d, driveSpan(d, 0, 500), {}, {}, {}).empty());
}

TEST(DriveView, TwoDrivesAlignedByAMarkerCompareAtTheCursor) {
    // Drive b is drive a run 40 s later, its rpm 100 higher; a marker at the
    // same event in both (sample 20).
    TDrive a, b;
    for (int i = 0; i < 100; ++i) {
        a.push_back(sample(5000 + 125 * i, 3, 2000 + i, 4, 5));
        b.push_back(sample(45000 + 125 * i, 3, 2100 + i, 4, 5));
    }
    const int64_t offset = driveOffsetByMarkers(a[20].ms, b[20].ms);
    EXPECT_EQ(offset, -40000);
    EXPECT_EQ(driveOffsetByStarts(a, b), -40000);
    const SChannelDifference at = driveDifferenceAt(a, b, offset, a[50].ms + 60, {EDriveChannel::Rpm});
    ASSERT_TRUE(at.a && at.b);
    EXPECT_EQ(*at.a, 2050);
    EXPECT_EQ(*at.b, 2150);
    EXPECT_EQ(*at.difference(), 100);
    // Where b has no sample nothing is known of it; before a's start nothing of a.
    const SChannelDifference late = driveDifferenceAt(a, b, offset + 20000, a[95].ms, {EDriveChannel::Rpm});
    EXPECT_TRUE(late.a);
    EXPECT_FALSE(late.b);
    EXPECT_FALSE(late.difference());
    EXPECT_FALSE(driveDifferenceAt(a, b, offset, 100, {EDriveChannel::Rpm}).a);
}

TEST(DriveView, TheSampleInForceIsNoneInsideAGap) {
    TDrive d{sample(0, 3, 1000, 3, 4), sample(125, 3, 1100, 3, 4), sample(5125, 3, 1200, 3, 4)};
    EXPECT_EQ(driveSampleAt(d, 0), 0u);
    EXPECT_EQ(driveSampleAt(d, 124), 0u);
    EXPECT_EQ(driveSampleAt(d, 125), 1u);
    EXPECT_FALSE(driveSampleAt(d, 126));   // the next sample is 5 s away
    EXPECT_FALSE(driveSampleAt(d, 3000));
    EXPECT_EQ(driveSampleAt(d, 5125), 2u);
    EXPECT_EQ(driveSampleAt(d, 5600), 2u);  // the last sample holds for a second
    EXPECT_FALSE(driveSampleAt(d, 7000));
    EXPECT_FALSE(driveSampleAt(d, -1));
    EXPECT_FALSE(driveSampleAt(TDrive{}, 0));
}
