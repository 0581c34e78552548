// The live chart's history across runs of samples, and values a sample does not
// hold (a replay's supply voltage) in the strip's texts and the chart.

#include <gtest/gtest.h>

#include <vector>

#include "link/diagrecording.h"
#include "screens/livechart.h"
#include "screens/livevalues.h"
#include "screens/stripformat.h"

namespace {

std::vector<SLiveValues> run(std::initializer_list<uint32_t> sequences) {
    std::vector<SLiveValues> out;
    for (uint32_t s : sequences) {
        SLiveValues v;
        v.sequence = s;
        out.push_back(v);
    }
    return out;
}

std::vector<uint32_t> sequences(const CChartHistory& h) {
    std::vector<uint32_t> out;
    for (const SChartPoint& p : h.points())
        out.push_back(p.values.sequence);
    return out;
}

}  // namespace

// Each tick hands the store's newest samples; only the new ones count, and a
// store counted afresh (polling started again) goes on after what is held.
TEST(ChartHistory, TakesTheNewerSamplesAndGoesOnAfterANewRun) {
    struct Case {
        const char* what;
        std::vector<std::vector<SLiveValues>> ticks;
        std::vector<uint32_t> held;
    } cases[] = {
        {"overlapping ticks", {run({1, 2, 3}), run({2, 3, 4, 5}), run({5})}, {1, 2, 3, 4, 5}},
        {"a new run", {run({7, 8, 9}), run({1, 2})}, {7, 8, 9, 1, 2}},
        {"old samples still in the store before the new run", {run({7, 8, 9}), run({8, 9, 1, 2})}, {7, 8, 9, 1, 2}},
        {"the new run going on", {run({7, 8, 9}), run({1, 2}), run({1, 2, 3})}, {7, 8, 9, 1, 2, 3}},
        {"an empty tick", {run({4}), run({})}, {4}},
    };
    for (const Case& c : cases) {
        CChartHistory h;
        for (const auto& t : c.ticks)
            h.addNewer(t);
        EXPECT_EQ(sequences(h), c.held) << c.what;
        // One point every sample period, with no gap where the run started again.
        for (size_t i = 0; i < h.points().size(); ++i)
            EXPECT_DOUBLE_EQ(h.points()[i].seconds, i * CChartHistory::kSampleSeconds) << c.what;
    }
}

TEST(ChartHistory, AReplayHasItsOwnHistoryAndTheLiveOneWaits) {
    CChartHistories h;
    h.current().addNewer(run({1, 2, 3}));
    h.setReplaying(true);
    EXPECT_TRUE(h.current().empty());
    h.current().addNewer(run({1, 2}));
    h.replayJumped();
    EXPECT_TRUE(h.current().empty());
    h.current().addNewer(run({5, 6}));
    h.setReplaying(false);
    EXPECT_EQ(sequences(h.current()), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(&h.current(), &h.live());
    // A second replay starts empty, not with the first one's samples.
    h.setReplaying(true);
    EXPECT_TRUE(h.current().empty());
}

// A sample rebuilt from a recording holds no supply voltage: its strip field is
// "—" and the chart neither draws nor scales the trace; a sample from the line
// (0 V included) holds it.
TEST(NotHeldValues, AReplayedSampleShowsADashForTheSupplyVoltage) {
    SDiagRecord r;
    r.rpm = 2000;
    r.gasPressureKpa = 110;
    const CDiag replayed = diagSampleOf(r, SDiagSettings{});
    EXPECT_FALSE(replayed.holdsSupplyVoltage());
    CDiag fromLine;
    const uint8_t payload[CDiag::kSampleSize] = {2, 0, 0, 0, 0, 0};
    fromLine.setSample(payload, sizeof payload);
    EXPECT_TRUE(fromLine.holdsSupplyVoltage());
    // An entry used again for a sample from the line holds it again.
    CDiag reused = replayed;
    reused.setSample(payload, sizeof payload);
    EXPECT_TRUE(reused.holdsSupplyVoltage());

    struct Case {
        const char* what;
        SLiveValues values;
        bool held;
    } cases[] = {
        {"replayed sample", liveValuesFromSample(replayed, SDiagSettings{}), false},
        {"recording line", liveValuesFromRecord(r, 1), false},
        {"sample from the line at 0 V", liveValuesFromSample(fromLine, SDiagSettings{}), true},
    };
    for (const Case& c : cases) {
        const auto texts = stripFieldTexts(c.values);
        const auto& voltage = texts[static_cast<int>(EStripValue::SupplyVoltage)];
        EXPECT_EQ(voltage, c.held ? std::string("0.0") : std::string("—")) << c.what;
        EXPECT_EQ(texts[static_cast<int>(EStripValue::EngineSpeed)],
                  formatStripValue(EStripValue::EngineSpeed, c.values.rpm)) << c.what;
        EXPECT_EQ(chartTraceHeld(EChartTrace::SupplyVoltage, c.values), c.held) << c.what;
        EXPECT_TRUE(chartTraceHeld(EChartTrace::EngineSpeed, c.values)) << c.what;

        CChartHistory h;
        SLiveValues v = c.values;
        v.sequence = 1;
        h.add(v);
        EXPECT_EQ(h.holds(EChartTrace::SupplyVoltage, 0, 10), c.held) << c.what;
        EXPECT_EQ(h.range(EChartTrace::SupplyVoltage, 1, 0, 10).has_value(), c.held) << c.what;
    }
    // Nothing shown yet: every trace keeps its place.
    EXPECT_TRUE(CChartHistory().holds(EChartTrace::SupplyVoltage, 0, 10));
}
