// The live chart's history across runs of samples, and values a sample does not
// hold (a replay's supply voltage) in the strip's texts and the chart.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lang/messages.h"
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

namespace {

// A live sample that came at `ms` on the steady clock.
SLiveValues cameAt(int64_t ms, uint32_t sequence, uint8_t fuel = 2) {
    SLiveValues v;
    v.arrivedMs = ms;
    v.sequence = sequence;
    v.fuelState = fuel;
    return v;
}

}  // namespace

// Values older than a second are stale, with their age in whole seconds; values
// that are no live samples (a replay) never grow old.
TEST(LiveValuesAge, StaleAfterASecondWithTheAgeInWholeSeconds) {
    struct Case {
        int64_t arrived, now;
        bool stale;
        const char* age;  // nullptr: no age
    } cases[] = {
        {10'000, 10'000, false, "1 s"}, {10'000, 10'900, false, "1 s"}, {10'000, 11'000, false, "1 s"},
        {10'000, 11'001, true, "1 s"},  {10'000, 13'400, true, "3 s"},  {10'000, 30'999, true, "20 s"},
        {0, 50'000, false, nullptr},    {10'000, 9'000, false, "1 s"},  // a clock behind the sample: age 0
    };
    for (const Case& c : cases) {
        SLiveValues v;
        v.arrivedMs = c.arrived;
        EXPECT_EQ(liveValuesStale(v, c.now), c.stale) << c.arrived << " " << c.now;
        const std::optional<int64_t> age = liveValuesAgeMs(v, c.now);
        ASSERT_EQ(age.has_value(), c.age != nullptr) << c.arrived << " " << c.now;
        if (age)
            EXPECT_EQ(liveAgeText(*age), c.age) << c.arrived << " " << c.now;
    }
}

// The link field: the demonstration above all, then down, stale, up; each with its look.
TEST(LiveValuesAge, TheLinkFieldSaysStaleDownOrDemonstration) {
    struct Case {
        bool up, demo, stale;
        ELinkShown shown;
        std::string_view text;
        SRgb ground;
    } cases[] = {
        {true, false, false, ELinkShown::Up, "", stripcolors::kLinkUp},
        {true, false, true, ELinkShown::Stale, msg::kLiveValuesStale, stripcolors::kStaleAmber},
        {false, false, true, ELinkShown::Down, "Błąd komunikacji", stripcolors::kAlarmRed},
        {false, false, false, ELinkShown::Down, "Błąd komunikacji", stripcolors::kAlarmRed},
        {true, true, false, ELinkShown::Demo, msg::kDemo, stripcolors::kDemoGround},
        {true, true, true, ELinkShown::Demo, msg::kDemo, stripcolors::kDemoGround},
    };
    for (const Case& c : cases) {
        const ELinkShown shown = linkShown(c.up, c.demo, c.stale);
        EXPECT_EQ(shown, c.shown) << c.up << c.demo << c.stale;
        const SFieldLook look = linkStatusLook(shown);
        EXPECT_EQ(look.text, c.text);
        EXPECT_EQ(look.background, c.ground);
    }
    EXPECT_NE(staleValueFieldLook().background, valueFieldLook().background);
}

// Live samples stand at the time they came: a silence of 20 s is a gap of 20 s
// at its place, and the newest point draws away from now while nothing comes.
TEST(ChartHistory, LiveSamplesKeepTheirTimeAndSilencesAreGaps) {
    CChartHistory h;
    uint32_t seq = 0;
    int64_t t = 100'000;
    for (int i = 0; i < 16; ++i, t += 125)
        h.add(cameAt(t, ++seq));
    const int64_t lastBefore = t - 125;
    t = lastBefore + 20'000;  // 20 s without a sample
    for (int i = 0; i < 8; ++i, t += 125)
        h.add(cameAt(t, ++seq));
    ASSERT_TRUE(h.timed());
    ASSERT_EQ(h.points().size(), 24u);
    EXPECT_DOUBLE_EQ(h.points()[15].seconds - h.points()[0].seconds, 15 * 0.125);
    EXPECT_DOUBLE_EQ(h.points()[16].seconds - h.points()[15].seconds, 20.0);

    const double now = h.secondsAt(t - 125 + 500);  // half a second after the newest: no gap at the end yet
    EXPECT_DOUBLE_EQ(now, h.latestSeconds() + 0.5);
    std::vector<SChartGap> gaps = h.gaps(now - 60, now, now);
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_DOUBLE_EQ(gaps[0].from, h.points()[15].seconds);
    EXPECT_DOUBLE_EQ(gaps[0].to - gaps[0].from, 20.0);
    // A span that starts inside the gap still shows it; one before it does not.
    EXPECT_EQ(h.gaps(gaps[0].from + 5, now, now).size(), 1u);
    EXPECT_TRUE(h.gaps(h.points()[0].seconds, h.points()[15].seconds - 0.01, now).empty());

    // Three seconds of nothing since the newest: a gap up to now.
    const double later = h.secondsAt(t - 125 + 3000);
    gaps = h.gaps(later - 60, later, later);
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_DOUBLE_EQ(gaps[1].from, h.latestSeconds());
    EXPECT_DOUBLE_EQ(gaps[1].to, later);

    // Samples a second apart or closer leave no gap.
    CChartHistory close;
    for (int i = 0; i < 5; ++i)
        close.add(cameAt(5'000 + 1000 * i, static_cast<uint32_t>(i + 1)));
    EXPECT_TRUE(close.gaps(0, close.latestSeconds(), close.latestSeconds()).empty());
    // Replayed samples are counted, not timed: no gaps, and the time stands with the newest one.
    CChartHistory replay;
    replay.addNewer(run({1, 2, 3}));
    EXPECT_FALSE(replay.timed());
    EXPECT_DOUBLE_EQ(replay.secondsAt(1'000'000), replay.latestSeconds());
    EXPECT_TRUE(replay.gaps(-10, 10, 1'000).empty());
}

// The polling thread counted afresh after a reconnection: its samples are taken
// by the time they came, the ones already held are not taken twice.
TEST(ChartHistory, ANewRunOfLiveSamplesIsTakenByItsTime) {
    CChartHistory h;
    h.addNewer({cameAt(1'000, 7), cameAt(1'125, 8), cameAt(1'250, 9)});
    EXPECT_FALSE(h.addNewer({cameAt(1'125, 8), cameAt(1'250, 9)}));
    // Numbers 1 and 2 again, but 15 s later; 9 is still in the store before them.
    EXPECT_TRUE(h.addNewer({cameAt(1'250, 9), cameAt(16'000, 1), cameAt(16'125, 2)}));
    EXPECT_EQ(sequences(h), (std::vector<uint32_t>{7, 8, 9, 1, 2}));
    EXPECT_DOUBLE_EQ(h.points()[3].seconds - h.points()[2].seconds, 14.75);
    EXPECT_FALSE(h.add(cameAt(16'125, 3)));  // no later than the newest
    EXPECT_TRUE(h.add(cameAt(16'250, 3)));
}

// A 32 s replay between two stretches of live samples: the live history keeps
// real time, so a fuel switch 59 s ago stands at -59 s, and the replay is a gap.
TEST(ChartHistory, AReplayLeavesTheLiveTimesRight) {
    CChartHistories h;
    uint32_t seq = 0;
    int64_t t = 200'000;
    const int64_t switchedAt = t + 1'000;
    for (; t < 204'000; t += 125)
        h.current().addNewer({cameAt(t, ++seq, t >= switchedAt ? 3 : 2)});
    const int64_t lastBefore = t - 125;
    h.setReplaying(true);
    for (uint32_t i = 1; i <= 256; ++i)  // 32 s of recording at eight samples a second
        h.current().add(liveValuesFromRecord(SDiagRecord{}, i));
    EXPECT_DOUBLE_EQ(h.current().latestSeconds(), 255 * CChartHistory::kSampleSeconds);
    h.setReplaying(false);
    t = lastBefore + 32'000;
    seq = 0;
    for (int i = 0; i < 8; ++i, t += 125)
        h.current().addNewer({cameAt(t, ++seq, 3)});
    const int64_t nowMs = switchedAt + 59'000;
    const CChartHistory& live = h.live();
    const double now = live.secondsAt(nowMs);
    const auto firstGas = std::find_if(live.points().begin(), live.points().end(),
                                       [](const SChartPoint& p) { return p.values.fuelState == 3; });
    ASSERT_NE(firstGas, live.points().end());
    EXPECT_NEAR(firstGas->seconds - now, -59.0, 1e-9);
    const std::vector<SChartGap> gaps = live.gaps(now - 300, now, now);
    ASSERT_FALSE(gaps.empty());
    EXPECT_NEAR(gaps[0].to - gaps[0].from, 32.0, 1e-9);
    EXPECT_NEAR(gaps[0].from - now, static_cast<double>(lastBefore - nowMs) / 1000.0, 1e-9);
}
