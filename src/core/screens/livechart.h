#pragma once
// The live chart's data: which traces there are, on which shared axis each is
// drawn and with which unit, and the rolling history of live values the chart
// draws from. The history counts time in samples at the recorded rate, so a
// recording replays with the same time axis as it was seen live.

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "screens/livevalues.h"
#include "screens/stripformat.h"

enum class EChartTrace { EngineSpeed, PetrolTimes, GasTimes, GasPressure, IntakeVacuum, GasTempr, ReducerTempr, SupplyVoltage };
inline constexpr int kChartTraceCount = 8;

enum class EChartAxis { Speed, Time, Pressure, Temperature, Voltage };
inline constexpr int kChartAxisCount = 5;

struct SChartTraceSpec {
    EStripValue caption;  // the strip's caption and unit
    EChartAxis axis;
    bool perCylinder;     // one line per cylinder
};
const SChartTraceSpec& chartTraceSpec(EChartTrace trace);
// The unit of an axis (the strip's unit of its first trace).
const char* chartAxisUnit(EChartAxis axis);
// The value of a trace at a point; cylinder counts for per-cylinder traces.
double chartTraceValue(EChartTrace trace, const SLiveValues& v, int cylinder = 0);

struct SChartPoint {
    double seconds = 0.0;  // from the start of the history
    SLiveValues values;
};

class CChartHistory {
public:
    static constexpr double kSampleSeconds = 0.125;  // about eight samples a second
    static constexpr double kKeepSeconds = 300.0;    // the longest span shown

    // Adds a sample newer than the last one (by its sequence number); an older
    // number means a new run of samples (another polling thread, a replay that
    // jumped), which starts the history afresh. Returns whether it was taken.
    bool add(const SLiveValues& v);
    void clear();
    const std::deque<SChartPoint>& points() const { return m_points; }
    bool empty() const { return m_points.empty(); }
    double latestSeconds() const { return m_points.empty() ? 0.0 : m_points.back().seconds; }
    uint32_t lastSequence() const { return m_lastSequence; }
    // The point nearest to a time; none when the history is empty.
    const SChartPoint* nearest(double seconds) const;
    // Lowest and highest value of a trace over [from, to], every cylinder
    // counted; none when no point lies there.
    std::optional<std::pair<double, double>> range(EChartTrace trace, int cylinders, double from, double to) const;

private:
    std::deque<SChartPoint> m_points;
    uint32_t m_lastSequence = 0;
    size_t m_count = 0;
};
