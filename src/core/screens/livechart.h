#pragma once
// The live chart's data: which traces there are, on which shared axis each is
// drawn and with which unit, and the rolling history of live values the chart
// draws from. Live samples stand at the time they came off the line, so where
// none came (a lost link, a replay, polling paused for a command) the history
// has a gap of that length. Samples without that time (a replay) are counted
// at the recorded rate, so a recording replays with the time axis it was seen
// live with.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/livevalues.h"
#include "screens/stripformat.h"

enum class EChartTrace {
    EngineSpeed,
    PetrolTimes,
    GasTimes,
    GasPressure,
    IntakeVacuum,
    GasTempr,
    ReducerTempr,
    SupplyVoltage,
    Lambda,  // lambda 1, and lambda 2 where fitted
};
inline constexpr int kChartTraceCount = 9;

enum class EChartAxis { Speed, Time, Pressure, Temperature, Voltage, Lambda };
inline constexpr int kChartAxisCount = 6;

struct SChartTraceMeta {
    EStripValue caption;  // the strip's caption and unit, unless captionKey is set
    EChartAxis axis;
    bool perCylinder;     // one line per cylinder
    std::string_view captionKey{};  // a caption of its own (a Polish key), not the strip's
};
const SChartTraceMeta& chartTraceMeta(EChartTrace trace);
// The unit of a trace's values, and of an axis (the unit of its first trace).
const char* chartTraceUnit(EChartTrace trace);
const char* chartAxisUnit(EChartAxis axis);
// A value of a trace as the chart writes it (the strip's format; lambda in
// volts with two decimals).
std::string formatChartValue(EChartTrace trace, double value);
// How many lines a trace draws at a point: one per cylinder, one per lambda
// probe the point shows, else one.
int chartTraceLines(EChartTrace trace, const SLiveValues& v, int cylinders);
// The value of a trace at a point; line counts for traces of several lines
// (the cylinder, or the lambda probe: 0 lambda 1, 1 lambda 2).
double chartTraceValue(EChartTrace trace, const SLiveValues& v, int line = 0);
// Whether a point holds the value of a trace (a replayed one holds no supply
// voltage): a trace is drawn, read at the cursor and scaled only where held.
bool chartTraceHeld(EChartTrace trace, const SLiveValues& v);

// A stretch of the chart's time without samples.
struct SChartGap {
    double from = 0.0;  // the last sample before it
    double to = 0.0;    // the first one after it, or now
};

struct SChartPoint {
    double seconds = 0.0;  // from the start of the history
    SLiveValues values;
};

class CChartHistory {
public:
    static constexpr double kSampleSeconds = 0.125;  // about eight samples a second
    static constexpr double kKeepSeconds = 300.0;    // the longest span shown
    // Two live samples further apart than this (the values' stale age) have a gap between them.
    static constexpr double kGapSeconds = static_cast<double>(kStaleAfterMs) / 1000.0;

    // Adds a sample newer than the last one: a live one that came later, else
    // one of another sequence number (an older number means a new run of
    // samples: the polling thread started again after a reconnection or a
    // replay), which goes on after what is held: the history is only ever
    // forgotten by clear(). Returns whether it was taken.
    bool add(const SLiveValues& v);
    // Adds the samples of a run (the store's newest, oldest first) that are newer
    // than the last one taken: live ones by the time they came; others by their
    // number, where a run whose newest lies below the last number taken was
    // counted afresh, and its newest rising stretch is added. Returns whether
    // any was taken.
    bool addNewer(const std::vector<SLiveValues>& run);
    void clear();
    const std::deque<SChartPoint>& points() const { return m_points; }
    bool empty() const { return m_points.empty(); }
    double latestSeconds() const { return m_points.empty() ? 0.0 : m_points.back().seconds; }
    uint32_t lastSequence() const { return m_lastSequence; }
    // Whether the history holds live samples: its time is the real one.
    bool timed() const { return m_timed; }
    // The history's time at a steady-clock moment (steadyClockMs); the newest
    // point's time for a history without live samples, whose time stands
    // still while nothing comes.
    double secondsAt(int64_t steadyMs) const;
    // The stretches without samples that meet [from, to]: between two points
    // more than kGapSeconds apart, and from the newest point to `now` once
    // that is more than kGapSeconds. A history without live samples has none.
    std::vector<SChartGap> gaps(double from, double to, double now) const;
    // Whether the points a and b (a before b) have a gap between them.
    static bool gapBetween(const SChartPoint& a, const SChartPoint& b) { return b.seconds - a.seconds > kGapSeconds; }
    // The point nearest to a time; none when the history is empty.
    const SChartPoint* nearest(double seconds) const;
    // Lowest and highest value of a trace over [from, to], every cylinder
    // counted; none when no point lies there.
    std::optional<std::pair<double, double>> range(EChartTrace trace, int cylinders, double from, double to) const;
    // Whether a trace is drawn over [from, to]: some point there holds its
    // value, or no point lies there yet.
    bool holds(EChartTrace trace, double from, double to) const;

private:
    void push(const SLiveValues& v);

    std::deque<SChartPoint> m_points;
    uint32_t m_lastSequence = 0;
    // The real time of live samples: the first one's arrival and its place.
    bool m_timed = false;
    int64_t m_originMs = 0;
    double m_originSeconds = 0.0;
    int64_t m_lastArrivedMs = 0;
};

// The chart's two histories. The live one is fed on every tick of the window
// whatever screen is shown, so it holds its longest span when the chart is
// opened again; a replay fills a history of its own, so the live one keeps
// what it held before the replay and goes on after it.
class CChartHistories {
public:
    // Entering a replay starts the replay history afresh; leaving it shows the
    // live one again.
    void setReplaying(bool replaying);
    bool replaying() const { return m_replaying; }
    // The history the chart shows and the samples go to.
    CChartHistory& current() { return m_replaying ? m_replay : m_live; }
    const CChartHistory& current() const { return m_replaying ? m_replay : m_live; }
    const CChartHistory& live() const { return m_live; }
    // A replay that jumped: its history starts again (the live one stays).
    void replayJumped() { m_replay.clear(); }

private:
    CChartHistory m_live;
    CChartHistory m_replay;
    bool m_replaying = false;
};
