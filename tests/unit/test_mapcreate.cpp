// Map creation and the time-correction curve: filing, band corrections, gap
// filling, smoothing, the write to the controller and the chart's value rules.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "calib/mapcreate.h"
#include "calib/timecorr.h"
#include "data/lpgsettings.h"
#include "link/diagdata.h"
#include "link/lpgdevice.h"
#include "recording_uihost.h"
#include "sim_port.h"
#include "simcontroller.h"

namespace {

// Files one sample per time at the given vacuum, with fields in the order vacuum, time, fuel
// state; fuel state 2 marks petrol and 3 gas.
void fill(CMapRecording& rec, bool petrol, double vacuum, const std::vector<double>& times) {
    for (double t : times)
        rec.file({vacuum, t, static_cast<uint8_t>(petrol ? 2 : 3)});
}

std::vector<double> repeat(double t, int n) { return std::vector<double>(static_cast<size_t>(n), t); }

// A bin averages only once it holds at least 11 points, and it drops any point more than 15 % from
// the mean of all of them. In the outlier case the mean is 45 / 11 = 4.09, and the band 3.48 to
// 4.70 keeps the ten 4.0 and drops 5.0. The result is 4.0 from ten kept points, so the 11-point
// minimum counts points added, not points kept.
TEST(MapCreate, BinNeedsElevenPointsAndAcceptsWithinFifteenPercent) {
    struct {
        const char* what;
        std::vector<double> points;
        double average;
    } cases[] = {
        {"ten points are ignored", repeat(4.0, 10), 0.0},
        {"eleven count", repeat(4.0, 11), 4.0},
        // mean 3.09: every point is more than 15 % away from it
        {"all points outside 15 %", [] { auto v = repeat(2.0, 5); auto w = repeat(4.0, 6); v.insert(v.end(), w.begin(), w.end()); return v; }(), 0.0},
        // mean 4.1: 5.0 is beyond 15 %, the ten 4.0 remain
        {"an outlier is left out", [] { auto v = repeat(4.0, 10); v.push_back(5.0); return v; }(), 4.0},
    };
    for (const auto& c : cases) {
        PointBin b;
        for (double p : c.points)
            b.add(p);
        EXPECT_DOUBLE_EQ(b.average(), c.average) << c.what;
    }
}

// Bins are 2 kPa wide from 0, so 0 to 1.99 is bin 0 and 149.9 is bin 74, while 150 and above are
// refused. The petrol time must be above 1.0 ms. A fuel state 2 sample counts on the petrol side
// only.
TEST(MapCreate, FilingByVacuumAndPetrolTime) {
    struct {
        double vacuum, petrol;
        int bin;  // -1: not filed
    } cases[] = {
        {0.0, 3.0, 0},     {1.99, 3.0, 0},  {2.0, 3.0, 1},  {149.9, 3.0, 74}, {150.0, 3.0, -1},
        {40.0, 1.0, -1},   {40.0, 1.01, 20}, {40.0, 0.0, -1},
    };
    for (const auto& c : cases) {
        CMapRecording rec;
        EXPECT_EQ(rec.file({c.vacuum, c.petrol, 2}), c.bin >= 0) << c.vacuum << " " << c.petrol;
        if (c.bin >= 0) {
            EXPECT_EQ(rec.bin(true, c.bin).count, 1);
            EXPECT_EQ(rec.bin(false, c.bin).count, 0);
        }
    }
    // Any fuel state but 2 counts as gas.
    CMapRecording rec;
    // 10 kPa is bin 5, and fuel state 1 files on the gas side.
    rec.file({10.0, 3.0, 1});
    EXPECT_EQ(rec.bin(false, 5).count, 1);
}

// petrolTimeBand takes the whole milliseconds, clamped to 0 to 19; loadBandStart floors the vacuum
// to a multiple of 10, clamped to 0 to 140.
TEST(MapCreate, PetrolTimeBandAndLoadMarker) {
    struct {
        double t;
        int band;
    } bands[] = {{0.0, 0}, {0.99, 0}, {1.0, 1}, {5.5, 5}, {18.99, 18}, {19.0, 19}, {19.5, 19}, {25.0, 19}};
    for (const auto& c : bands)
        EXPECT_EQ(petrolTimeBand(c.t), c.band) << c.t;
    struct {
        double v, start;
    } loads[] = {{-3.0, 0.0}, {0.0, 0.0}, {12.0, 10.0}, {44.0, 40.0}, {140.0, 140.0}, {141.0, 140.0}, {150.0, 140.0}};
    for (const auto& c : loads)
        EXPECT_DOUBLE_EQ(loadBandStart(c.v), c.start) << c.v;
}

// An empty band takes the value of the next filled band above it, and bands past the last filled
// one take that band's value. Here band 3 gets 8 from band 4, and bands 0 and 1 get 5. With no
// filled band, everything stays 0. Smoothing takes a three-band mean of the filled values.
TEST(MapCreate, GapFillAndSmoothing) {
    TBandValues k{};
    k[2] = 5;
    k[4] = 8;
    fillBandGaps(k);
    TBandValues want{5, 5, 5, 8, 8};
    for (int i = 5; i < kCorrBandCount; ++i)
        want[i] = 8;
    EXPECT_EQ(k, want);

    TBandValues none{};
    fillBandGaps(none);
    EXPECT_EQ(none, TBandValues{});

    TBandValues s = smoothBands(k);
    EXPECT_DOUBLE_EQ(s[0], 5);
    EXPECT_DOUBLE_EQ(s[2], 6);   // (5 + 5 + 8) / 3
    EXPECT_DOUBLE_EQ(s[3], 7);   // (5 + 8 + 8) / 3
    EXPECT_DOUBLE_EQ(s[19], 8);
}

TEST(MapCreate, OnlyBinsWithBothFuelsContribute) {
    // Bin 20 (40 kPa): petrol 5.0, gas 5.5 -> +10 % in band 5. Bin 21 has petrol
    // data only and bin 30 gas data only; counting them as 0 would halve band 5.
    CMapRecording rec;
    fill(rec, true, 40.5, repeat(5.0, 11));
    fill(rec, false, 40.5, repeat(5.5, 11));
    fill(rec, true, 42.5, repeat(5.2, 11));
    fill(rec, false, 60.5, repeat(5.2, 11));
    // Each bin with both averages gives (gas - petrol) / petrol × 100, here (5.5 - 5.0) / 5.0 =
    // +10 %. The result goes to the band of its petrol time, and 5.0 ms is band 5.
    TBandValues k = bandCorrections(rec);
    EXPECT_NEAR(k[5], 10.0, 1e-9);
    for (int i = 0; i < kCorrBandCount; ++i)
        if (i != 5)
            EXPECT_EQ(k[i], 0.0) << i;
    // Filled and smoothed: one band with data sets the whole curve.
    for (double v : correctionsToAdd(rec))
        EXPECT_NEAR(v, 10.0, 1e-9);
    // Limits.
    CMapRecording big;
    fill(big, true, 40.5, repeat(2.0, 11));
    fill(big, false, 40.5, repeat(2.3, 11));  // +15 %: the 15 % acceptance is of each bin's own mean
    fill(big, true, 80.5, repeat(10.0, 11));
    fill(big, false, 80.5, repeat(4.0, 11));  // -60 % -> -50
    TBandValues kb = bandCorrections(big);
    // 2.3 against 2.0 is +15 % in band 2.
    EXPECT_NEAR(kb[2], 15.0, 1e-9);
    // 4.0 against 10.0 is -60 %, held at the -50 limit; a petrol time of 10.0 ms is band 10.
    EXPECT_EQ(kb[10], -50.0);
}

// Band i adds to setupTimes1(i + 1): 48 + 4 = 52 becomes the limit 50, 3 + 2.5 = 5.5 becomes 6 and
// -2 - 2.5 = -4.5 becomes -5. Every call clears m_tableMask and copies the first set into the
// second, even when there is nothing to add.
TEST(MapCreate, AddingRoundsClampsCopiesAndClearsTheMask) {
    CLPGSettings s;
    s.m_tableMask = 7;
    s.setupTimes1(1) = 48;
    s.setupTimes1(2) = 3;
    s.setupTimes1(3) = -2;
    s.setupTimes2(4) = 9;
    TBandValues add{};
    add[0] = 4.0;   // 52 -> 50
    add[1] = 2.5;   // halves away from zero
    add[2] = -2.5;
    TBandValues none{};
    CLPGSettings same = s;
    addCorrections(same, none);
    EXPECT_EQ(same.m_tableMask, 0);
    EXPECT_EQ(same.setupTimes1(1), 48);
    EXPECT_EQ(same.setupTimes2(4), 0);  // the second set follows the first
    addCorrections(s, add);
    EXPECT_EQ(s.setupTimes1(1), 50);
    EXPECT_EQ(s.setupTimes1(2), 6);
    EXPECT_EQ(s.setupTimes1(3), -5);
    EXPECT_EQ(s.setupTimes2(3), -5);
    EXPECT_EQ(s.m_tableMask, 0);
}

// The line has 24 tab-separated fields: fuel state in field 0, petrol time in field 4 and vacuum
// in field 19. A trailing carriage return is accepted; a 25th field, a short line or a non-number
// is refused.
TEST(MapCreate, RecordingLines) {
    const std::string good =
        "3\t2400\t4.10\t4.30\t4.20\t4.40\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t100"
        "\t45\t30\t70\t0.5\t0.0";
    auto s = mapSampleFromRecordingLine(good);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->fuelState, 3);
    EXPECT_DOUBLE_EQ(s->petrolMs, 4.20);
    EXPECT_DOUBLE_EQ(s->vacuumKpa, 45);
    EXPECT_TRUE(mapSampleFromRecordingLine(good + "\r"));
    EXPECT_FALSE(mapSampleFromRecordingLine(""));
    EXPECT_FALSE(mapSampleFromRecordingLine("3\t2400"));
    EXPECT_FALSE(mapSampleFromRecordingLine(good + "\t1"));
    std::string bad = good;
    bad[0] = 'x';
    EXPECT_FALSE(mapSampleFromRecordingLine(bad));
}

// Builds a sample with the fuel state in byte 0, the manifold reading in byte 10 and petrol ticks
// at readings 0 and 3. The tests read 160 ticks as 4.0 ms and 164 as 4.1 ms, which is 40 ticks per
// millisecond.
CDiag sampleWith(uint32_t seq, uint8_t manifold, uint16_t ticks, uint8_t fuel = 2) {
    CDiag d;
    d.setByte(0, fuel);
    d.setByte(10, manifold);
    d.setPetrolTicks(0, ticks);
    d.setPetrolTicks(3, static_cast<uint16_t>(ticks + 4));  // the larger reading wins
    d.setSequence(seq);
    return d;
}

TEST(MapCreate, SessionFilesEachNewSampleOnceAndGuardsTheButtons) {
    SDiagSettings ds;  // absolute MAP sensor
    CMapCreateSession s;
    std::vector<CDiag> store;
    for (uint32_t n = 1; n <= 3; ++n)
        store.push_back(sampleWith(n, 30, 160));
    // No vacuum sensor: no recording.
    CDiag dead = sampleWith(3, 4, 160);
    EXPECT_FALSE(s.onDrive(&dead, true));
    EXPECT_FALSE(s.isRecording());

    // onDrive takes the newest sample, sequence 3, as its starting point, and samples up to it are
    // never filed.
    ASSERT_TRUE(s.onDrive(&store.back(), true));
    EXPECT_TRUE(s.buttons().stop);
    EXPECT_FALSE(s.buttons().drive);
    EXPECT_FALSE(s.buttons().compute);
    // What came before the drive is not filed; a tick without news files nothing.
    EXPECT_EQ(s.onTick(store, ds, 2, true).filed, 0);
    for (uint32_t n = 4; n <= 8; ++n)
        store.push_back(sampleWith(n, 30, 160));
    // Sequences 4 to 8 are newer than the start, so all five are filed once and the next tick
    // finds nothing new.
    auto t = s.onTick(store, ds, 2, true);
    EXPECT_EQ(t.filed, 5);
    EXPECT_TRUE(t.hasSample);
    EXPECT_DOUBLE_EQ(t.petrolMs, 4.1);  // reading 3 belongs to injector 2 of 2
    EXPECT_EQ(s.onTick(store, ds, 2, true).filed, 0);
    // b is the bin for the samples' vacuum, which is the same for every sample at manifold 30.
    int b = mapBinOf(mapSampleOf(store.back(), ds, 2).vacuumKpa);
    EXPECT_EQ(s.recording().bin(true, b).count, 5);
    // One injector: reading 3 is not looked at.
    EXPECT_DOUBLE_EQ(mapSampleOf(store.back(), ds, 1).petrolMs, 4.0);
    // The link down: nothing.
    store.push_back(sampleWith(9, 30, 160));
    // With the link reported down, a tick yields no sample even though sample 9 is new.
    EXPECT_FALSE(s.onTick(store, ds, 2, false).hasSample);

    // After a stop, both compute and drive are offered; computing uses up compute, and a refresh
    // does not give it back.
    s.onStop(true);
    EXPECT_TRUE(s.buttons().compute);
    EXPECT_TRUE(s.buttons().drive);
    s.onComputed();
    EXPECT_FALSE(s.buttons().compute);
    s.onRefresh(true);
    EXPECT_FALSE(s.buttons().compute);
    EXPECT_EQ(s.recording().bin(true, b).count, 5);  // the bins stay until the next drive
}

// onRun tells the session which polling run the samples come from. A new run restarts the sequence
// count, so all five samples of run 2 are new even though 1 to 3 repeat numbers already seen.
// Repeating the same run id does not file them again.
TEST(MapCreate, ANewPollingRunIsFiledFromItsFirstSample) {
    SDiagSettings ds;
    CMapCreateSession s;
    // The drive starts at sample 3 of run 1.
    std::vector<CDiag> store;
    for (uint32_t n = 1; n <= 3; ++n)
        store.push_back(sampleWith(n, 30, 160));
    s.onRun(1);
    ASSERT_TRUE(s.onDrive(&store.back(), true));
    // A reconnection: the new polling thread counts from 1 again and has
    // delivered more samples than the old one by the first look. All five are new.
    store.clear();
    for (uint32_t n = 1; n <= 5; ++n)
        store.push_back(sampleWith(n, 30, 160));
    s.onRun(2);
    EXPECT_EQ(s.onTick(store, ds, 2, true).filed, 5);
    // The same run again: nothing twice.
    s.onRun(2);
    EXPECT_EQ(s.onTick(store, ds, 2, true).filed, 0);
    const int b = mapBinOf(mapSampleOf(store.back(), ds, 2).vacuumKpa);
    EXPECT_EQ(s.recording().bin(true, b).count, 5);
}

TEST(MapCreate, ChartRedrawEveryTenSamplesInsideTheBins) {
    SDiagSettings ds;
    CMapCreateSession s;
    // With no sample given, nothing counts as seen and filing starts at the first sample.
    ASSERT_TRUE(s.onDrive(nullptr, true));
    std::vector<CDiag> store;
    int redraws = 0;
    for (uint32_t n = 1; n <= 25; ++n) {
        store.push_back(sampleWith(n, 30, n % 2 ? 160 : 20));  // every other one below 1 ms
        redraws += s.onTick(store, ds, 1, true).redraw;
    }
    EXPECT_EQ(redraws, 2);
    // Only the 13 odd samples at 4.0 ms are filed; the 12 even ones at 0.5 ms fall below the 1 ms
    // floor.
    EXPECT_EQ(s.recording().bin(true, mapBinOf(mapSampleOf(store[0], ds, 1).vacuumKpa)).count, 13);
}

// Arrow keys move a point by one within -50 to 50 and give nothing at a limit. A drag rounds
// halves away from zero and clamps, and it moves the point only if the value changes. The chart
// range is ±25 until a point goes past it, then widens to the next multiple of 5 beyond the
// extremes, up to 50: 32 gives 35 and -41 gives -45.
TEST(TimeCorr, KeyAndDragValues) {
    EXPECT_FALSE(steppedPointValue(50, +1));
    EXPECT_EQ(steppedPointValue(49, +1), 50);
    EXPECT_FALSE(steppedPointValue(-50, -1));
    EXPECT_EQ(steppedPointValue(-49, -1), -50);
    EXPECT_EQ(steppedPointValue(12, -1), 11);
    struct {
        double in, out;
    } drags[] = {{2.5, 3}, {-2.5, -3}, {2.49, 2}, {60, 50}, {-75, -50}};
    for (const auto& d : drags)
        EXPECT_EQ(draggedPointValue(d.in), d.out) << d.in;
    EXPECT_FALSE(dragMovesPoint(4, 4));
    EXPECT_TRUE(dragMovesPoint(4, 5));
    TTimeCorrPoints p{};
    EXPECT_EQ(timeCorrRangeFor(p).low, -25);
    EXPECT_EQ(timeCorrRangeFor(p).high, 25);
    p[3] = 32;
    p[7] = -41;
    EXPECT_EQ(timeCorrRangeFor(p).high, 35);
    EXPECT_EQ(timeCorrRangeFor(p).low, -45);
    p[3] = 50;
    EXPECT_EQ(timeCorrRangeFor(p).high, 50);
}

// Against the simulated controller.
class CorrectionsSim : public ::testing::Test {
protected:
    // Seed 7 gives the simulator the same behaviour on every run, and the device is marked
    // connected so that stores go out.
    void SetUp() override {
        SSimOptions o;
        o.seed = 7;
        sim = startSimOnPort(dev.port(), o);
        dev.setUiHost(&host);
        dev.setConnected(true);
    }
    void TearDown() override {
        dev.port().close();
        sim->stop();
    }
    // m_setupTimes1 [n] as the controller holds it.
    int held(int n) const { return sim->block(ESimBlock::SetupTimes).at(static_cast<size_t>(n - 1)) - 100; }
    // Counts command 7 requests, which the tests below take as one write of the setup times each.
    size_t writes() const { return sim->requestCount(7); }

    CRecordingUiHost host;
    CLPGDevice dev;
    std::unique_ptr<CSimController> sim;
};

// An empty recording gives all-zero corrections, yet the setup times are still written back. Entry
// 5 keeps +10, the mask byte 05 at index 40 becomes 0, and the second set takes the first set's
// values.
TEST_F(CorrectionsSim, NoDataWritesTheSetupTimesBackWithMaskZero) {
    std::string hex;
    for (int n = 0; n < 40; ++n)
        hex += n == 4 ? "6E" : "64";  // entry 5 at +10
    hex += "05";
    ASSERT_EQ(sim->command("block setupTimes " + hex), "OK");
    CMapRecording empty;
    EXPECT_EQ(writeCorrections(dev, correctionsToAdd(empty)), ECorrectionsResult::Written);
    EXPECT_EQ(held(5), 10);
    EXPECT_EQ(held(6), 0);
    EXPECT_EQ(sim->block(ESimBlock::SetupTimes).at(40), 0);
    EXPECT_EQ(sim->block(ESimBlock::SetupTimes).at(24), 110);  // m_setupTimes2 [5] follows m_setupTimes1 [5]
}

// refuseNext(10) makes the write fail, and the device then reads the controller back, so its
// settings show the unchanged 0 rather than +3. A stored 7.9 lands as 7.
TEST_F(CorrectionsSim, FailedWriteReadsTheControllerBack) {
    TBandValues add{};
    add.fill(3.0);
    sim->refuseNext(10);
    EXPECT_EQ(writeCorrections(dev, add), ECorrectionsResult::WriteFailed);
    EXPECT_EQ(dev.settings().setupTimes1(1), 0);  // what the controller holds
    EXPECT_EQ(storeSetupTime(dev, 0, 7.9), EStoreResult::Written);
    EXPECT_EQ(held(1), 7);
    sim->refuseNext(10);
    // After a failed store, the device's value stays at what the controller holds, 7.
    EXPECT_EQ(storeSetupTime(dev, 0, 12), EStoreResult::WriteFailed);
    EXPECT_EQ(dev.settings().setupTimes1(1), 7);
}

// timeCorrPointsOf drops the fraction, so 12.7 shows as 12; later, storing 12.4 over 12 gives the
// same whole value and sends nothing.
TEST_F(CorrectionsSim, StorePointWritesOnlyAChange) {
    ASSERT_TRUE(dev.readSetupTimes());
    dev.settings().setupTimes1(4) = 12.7;
    EXPECT_EQ(timeCorrPointsOf(dev)[3], 12);
    sim->clearRequests();
    // Released where it started: nothing.
    dev.settings().setupTimes1(4) = 12;
    EXPECT_EQ(storeSetupTime(dev, 3, 12.4), EStoreResult::Nothing);
    EXPECT_EQ(writes(), 0u);
    EXPECT_EQ(storeSetupTime(dev, 3, 13), EStoreResult::Written);
    EXPECT_EQ(writes(), 1u);
    EXPECT_EQ(held(4), 13);
    // The link down: nothing stored.
    dev.setConnected(false);
    // While disconnected, a store does nothing and sends no request.
    EXPECT_EQ(storeSetupTime(dev, 3, 20), EStoreResult::Nothing);
    EXPECT_EQ(writes(), 1u);
}

}  // namespace
