/*
 * Describes each chart trace, reads its values from live samples, and keeps the rolling history
 * the chart draws. The table ties every trace to the strip value that gives its caption and unit,
 * to its axis and to whether it has one line per cylinder, and the free functions read units,
 * formats and values through it. CChartHistory places each sample at a time in seconds: counted at
 * a fixed step until the first sample with an arrival time, and from then on by the real arrival
 * offset. It drops points more than a second older than the longest span. Its queries
 * binary-search the points, which push keeps in rising time order, and CChartHistories chooses
 * whether samples go to the live history or the replay one.
 */
#include "screens/livechart.h"

#include <algorithm>

#include "lang/messages.h"

namespace {

// Rows are indexed by EChartTrace, so they must follow the enum's order and number
// kChartTraceCount. The lambda row borrows the supply voltage's strip entry for its unit and
// format, and gives a caption of its own.
const SChartTraceMeta kTraces[kChartTraceCount] = {
    {EStripValue::EngineSpeed, EChartAxis::Speed, false},
    {EStripValue::PetrolTime, EChartAxis::Time, true},
    {EStripValue::LpgTime, EChartAxis::Time, true},
    {EStripValue::GasPressure, EChartAxis::Pressure, false},
    {EStripValue::IntakeVacuum, EChartAxis::Pressure, false},
    {EStripValue::GasTempr, EChartAxis::Temperature, false},
    {EStripValue::ReducerTempr, EChartAxis::Temperature, false},
    {EStripValue::SupplyVoltage, EChartAxis::Voltage, false},
    {EStripValue::SupplyVoltage, EChartAxis::Lambda, false, msg::kLambdaTrace},
};

}  // namespace

// The trace's enum value is the row index.
const SChartTraceMeta& chartTraceMeta(EChartTrace trace) { return kTraces[static_cast<int>(trace)]; }

const char* chartTraceUnit(EChartTrace trace) {
    // The lambda probes' voltages, like the supply voltage, in volts.
    return stripValueMeta(chartTraceMeta(trace).caption).unit;
}

// An axis takes the unit of its first trace in table order: Voltage and Lambda both reach the
// supply voltage's unit, since the lambda row borrows that strip entry.
const char* chartAxisUnit(EChartAxis axis) {
    for (int i = 0; i < kChartTraceCount; ++i)
        if (kTraces[i].axis == axis)
            return chartTraceUnit(static_cast<EChartTrace>(i));
    return "";
}

// Lambda cannot use the strip's format, because its borrowed entry is the supply voltage's.
std::string formatChartValue(EChartTrace trace, double value) {
    if (trace == EChartTrace::Lambda)
        return formatLambdaVolts(value);
    return formatStripValue(chartTraceMeta(trace).caption, value);
}

// Per-cylinder traces draw at least one line even when the cylinder count is 0 or less; lambda
// draws a second line only for points that have a second probe fitted.
int chartTraceLines(EChartTrace trace, const SLiveValues& v, int cylinders) {
    if (trace == EChartTrace::Lambda)
        return v.lambdaSecond ? 2 : 1;
    return chartTraceMeta(trace).perCylinder ? std::max(1, cylinders) : 1;
}

double chartTraceValue(EChartTrace trace, const SLiveValues& v, int cylinder) {
    cylinder = std::clamp(cylinder, 0, kMaxCylinders - 1);
    switch (trace) {
    case EChartTrace::EngineSpeed: return v.rpm;
    case EChartTrace::PetrolTimes: return v.cylinders[cylinder].petrolMs;
    case EChartTrace::GasTimes: return v.cylinders[cylinder].lpgMs;
    case EChartTrace::GasPressure: return v.gasPressureKPa;
    case EChartTrace::IntakeVacuum: return v.intakeVacuumKPa;
    case EChartTrace::GasTempr: return v.gasTemprC;
    case EChartTrace::ReducerTempr: return v.reducerTemprC;
    case EChartTrace::SupplyVoltage: return v.supplyVolts;
    case EChartTrace::Lambda: return cylinder == 1 && v.lambdaSecond ? v.lambda2V : v.lambda1V;
    }
    return 0.0;
}

// Only the supply voltage can be missing from a point, as it is in replayed samples.
bool chartTraceHeld(EChartTrace trace, const SLiveValues& v) {
    return trace != EChartTrace::SupplyVoltage || v.supplyHeld;
}

// A timed history takes a live sample only when it arrived strictly later than the last one.
// Otherwise a sample is refused only when its number equals the last one. A lower number, such as
// 3 after 40, is taken and placed after what is held.
bool CChartHistory::add(const SLiveValues& v) {
    if (m_timed && v.arrivedMs != 0) {
        if (v.arrivedMs <= m_lastArrivedMs)
            return false;
    } else if (!m_points.empty() && v.sequence == m_lastSequence) {
        return false;
    }
    push(v);
    return true;
}

// The last sequence is kept for every sample pushed, including timed ones, so that number-based
// checks still work after a switch.
void CChartHistory::push(const SLiveValues& v) {
    m_lastSequence = v.sequence;
    // Counted samples step 0.125 s after the newest point, and the first one stands at 0.
    const double next = m_points.empty() ? 0.0 : m_points.back().seconds + kSampleSeconds;
    double seconds = next;
    if (v.arrivedMs != 0) {
        // The first live sample fixes the origin at the counted place it would have taken, so real
        // time carries on from there. With the newest point at 1.125 and the first arrival at 5000
        // ms, the origin is 1.25 s; a sample arriving at 5400 ms lands at 1.65 s.
        if (!m_timed) {
            m_timed = true;
            m_originMs = v.arrivedMs;
            m_originSeconds = next;
        }
        m_lastArrivedMs = std::max(m_lastArrivedMs, v.arrivedMs);
        seconds = m_originSeconds + static_cast<double>(v.arrivedMs - m_originMs) / 1000.0;
        // Never before the point ahead of it, whatever the clock did.
        if (!m_points.empty())
            seconds = std::max(seconds, m_points.back().seconds + 0.001);
    }
    m_points.push_back({seconds, v});
    // With the newest point at 400.0 s, points before 99.0 s are dropped, so one second more than
    // kKeepSeconds stays.
    const double oldest = m_points.back().seconds - kKeepSeconds - 1.0;
    while (!m_points.empty() && m_points.front().seconds < oldest)
        m_points.pop_front();
}

bool CChartHistory::addNewer(const std::vector<SLiveValues>& run) {
    if (run.empty())
        return false;
    // This path is taken only when the run's newest sample is live. Each sample taken raises
    // m_lastArrivedMs, so a run given oldest first adds each arrival once.
    if (m_timed && run.back().arrivedMs != 0) {
        // Live samples: the ones that came after the last one taken, whatever their numbers.
        bool added = false;
        for (const SLiveValues& v : run)
            if (v.arrivedMs > m_lastArrivedMs) {
                push(v);
                added = true;
            }
        return added;
    }
    // m_lastSequence rises with each push, so every sample is compared with the newest one taken.
    // With 40 taken, a run of 38 to 45 adds 41 to 45; an empty history takes the whole run.
    if (m_points.empty() || run.back().sequence >= m_lastSequence) {
        bool added = false;
        for (const SLiveValues& v : run)
            if (m_points.empty() || v.sequence > m_lastSequence) {
                push(v);
                added = true;
            }
        return added;
    }
    // The newest of the run lies below the last one taken: the samples were
    // counted afresh. Only the newest rising stretch belongs to the new count.
    size_t first = run.size() - 1;
    // This walks back while the numbers rise strictly. With 60 taken and a run of 50, 51, 52, 1,
    // 2, 3, it stops at 1 and adds 1, 2 and 3.
    while (first > 0 && run[first - 1].sequence < run[first].sequence)
        --first;
    for (size_t i = first; i < run.size(); ++i)
        push(run[i]);
    return true;
}

// Resetting the timing lets the next live sample set a new origin.
void CChartHistory::clear() {
    m_points.clear();
    m_lastSequence = 0;
    m_timed = false;
    m_originMs = 0;
    m_originSeconds = 0.0;
    m_lastArrivedMs = 0;
}

// The steady time is carried through the origin, but the result never falls below the newest
// point. With an origin of 5000 ms at 1.25 s, 8000 ms gives 4.25 s.
double CChartHistory::secondsAt(int64_t steadyMs) const {
    if (!m_timed)
        return latestSeconds();
    return std::max(latestSeconds(), m_originSeconds + static_cast<double>(steadyMs - m_originMs) / 1000.0);
}

// A gap counts when it reaches `from` and starts at or before `to`. The trailing gap runs from the
// newest point to `now` once more than kGapSeconds (1 s) have passed without a sample.
std::vector<SChartGap> CChartHistory::gaps(double from, double to, double now) const {
    std::vector<SChartGap> out;
    if (!m_timed || m_points.empty())
        return out;
    // From the last point before `from`: a gap may begin before the span and reach into it.
    auto it = std::lower_bound(m_points.begin(), m_points.end(), from,
                               [](const SChartPoint& p, double s) { return p.seconds < s; });
    if (it != m_points.begin())
        --it;
    for (; it != m_points.end() && std::next(it) != m_points.end() && it->seconds <= to; ++it)
        if (gapBetween(*it, *std::next(it)) && std::next(it)->seconds >= from)
            out.push_back({it->seconds, std::next(it)->seconds});
    const double last = m_points.back().seconds;
    if (now - last > kGapSeconds && last <= to && now >= from)
        out.push_back({last, now});
    return out;
}

// The replay history is cleared only on the change into a replay, so repeated calls made while
// replaying keep it.
void CChartHistories::setReplaying(bool replaying) {
    if (replaying && !m_replaying)
        m_replay.clear();
    m_replaying = replaying;
}

// lower_bound finds the first point at or after the time. The point before it wins only when it is
// strictly closer, so with points at 1.0 and 1.5 a time of 1.25 gives 1.5.
const SChartPoint* CChartHistory::nearest(double seconds) const {
    if (m_points.empty())
        return nullptr;
    auto it = std::lower_bound(m_points.begin(), m_points.end(), seconds,
                               [](const SChartPoint& p, double s) { return p.seconds < s; });
    if (it == m_points.end())
        return &m_points.back();
    if (it != m_points.begin() && seconds - std::prev(it)->seconds < it->seconds - seconds)
        --it;
    return &*it;
}

// This counts every line of each point in [from, to] and skips points that do not hold the trace;
// with no held value left, there is no range.
std::optional<std::pair<double, double>> CChartHistory::range(EChartTrace trace, int cylinders, double from,
                                                              double to) const {
    std::optional<std::pair<double, double>> r;
    auto it = std::lower_bound(m_points.begin(), m_points.end(), from,
                               [](const SChartPoint& p, double s) { return p.seconds < s; });
    for (; it != m_points.end() && it->seconds <= to; ++it)
        for (int c = 0, n = chartTraceLines(trace, it->values, cylinders); c < n && chartTraceHeld(trace, it->values);
             ++c) {
            const double x = chartTraceValue(trace, it->values, c);
            if (!r)
                r = {x, x};
            r->first = std::min(r->first, x);
            r->second = std::max(r->second, x);
        }
    return r;
}

// An empty span counts as held, so a trace is not treated as missing before any point has come;
// otherwise one point holding its value is enough.
bool CChartHistory::holds(EChartTrace trace, double from, double to) const {
    auto it = std::lower_bound(m_points.begin(), m_points.end(), from,
                               [](const SChartPoint& p, double s) { return p.seconds < s; });
    if (it == m_points.end() || it->seconds > to)
        return true;
    for (; it != m_points.end() && it->seconds <= to; ++it)
        if (chartTraceHeld(trace, it->values))
            return true;
    return false;
}
