/*
 * Diagnoses one recorded drive: a list of timed samples is checked by a series of rules (low gas
 * pressure, cold gas, injector duty, one cylinder off, lean or rich mixture, falls back to petrol)
 * and a coverage count, each producing findings with values and advice text. CDiagnoser runs the
 * rules in a fixed order and keeps their findings in one vector. The fallback rule comes last
 * because it reads a copy of the earlier findings to name a cause. CRuns finds stretches of
 * consecutive samples where a condition held, breaking a stretch wherever two samples lie further
 * apart than gapSeconds. Thresholds are read from a registry section by key, keeping the defaults
 * for absent or unparsable values.
 */
#include "analysis/diagnosis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "analysis/lambda.h"
#include "lang/messages.h"
#include "platform/registry.h"

namespace {

// Used by dutyOf: 10 ms of gas at 3000 rpm gives 10 * 3000 / 120000 = 0.25.
constexpr double kDutyDivisor = 120000.0;  // ms per minute x two turns per injection
// coverage skips samples whose first petrol time is at or below this.
constexpr double kMapMinPetrolMs = 1.0;    // shorter petrol times belong to no map cell
// mixture compares the whole drive's lambda1V range (min to max) against this before reading any
// run.
constexpr double kLambdaConstantV = 0.05;  // a probe that moves less is taken as none

// Fuel states 3 through 5 inclusive all count as gas.
bool onGas(const SDiagRecord& r) { return r.fuelState >= 3 && r.fuelState <= 5; }
bool onPetrol(const SDiagRecord& r) { return r.fuelState == CDiag::kFuelPetrol; }
double secondsOf(int64_t ms) { return static_cast<double>(ms) / 1000.0; }
// The longest gas injection time over all of the record's lpgMs entries, used as the single figure
// for duty.
double longestLpgMs(const SDiagRecord& r) { return *std::max_element(std::begin(r.lpgMs), std::end(r.lpgMs)); }
double dutyOf(const SDiagRecord& r) { return longestLpgMs(r) * r.rpm / kDutyDivisor; }

std::string num(double v, int decimals) { return fmt::format("{:.{}f}", v, decimals); }

// Takes the vector by value, so nth_element reorders only a copy; empty gives 0. For an even count
// it averages the element at mid with the largest of the lower half: {4, 1, 3, 2} gives mid 2,
// element 3, lower-half max 2, median 2.5.
double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    const size_t mid = v.size() / 2;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(mid), v.end());
    double m = v[mid];
    if (v.size() % 2 == 0)
        m = (m + *std::max_element(v.begin(), v.begin() + static_cast<long>(mid))) / 2.0;
    return m;
}

// A stretch of consecutive samples where a condition held, the samples
// [first, last]; it ends at the next sample's time (the condition held until
// then), or at the last sample's when the drive ends or pauses there.
struct SRun {
    // Indices into the drive, both inclusive.
    size_t first = 0, last = 0;
    int64_t fromMs = 0, toMs = 0;
    int64_t lengthMs() const { return toMs - fromMs; }
};

// Keeps a reference to the drive, which must outlive the finder; the gap is rounded to whole
// milliseconds once here.
class CRuns {
public:
    CRuns(const TDrive& drive, double gapSeconds)
        : m_drive(drive), m_gapMs(static_cast<int64_t>(std::llround(gapSeconds * 1000.0))) {}

    // The runs within [from, to] of samples where `holds` is true, at least
    // `seconds` long.
    std::vector<SRun> find(const std::function<bool(const SDiagRecord&)>& holds, double seconds, size_t from = 0,
                           size_t to = SIZE_MAX) const {
        std::vector<SRun> runs;
        // Clamps the search end to the last sample; the empty-drive case is kept out by the loop
        // condition below.
        to = std::min(to, m_drive.size() - 1);
        const int64_t minMs = static_cast<int64_t>(std::llround(seconds * 1000.0));
        size_t i = from;
        while (!m_drive.empty() && i <= to) {
            if (!holds(m_drive[i].record)) {
                ++i;
                continue;
            }
            size_t j = i;
            // Grows the run while the next sample is both within the gap and still inside [from,
            // to] and holding.
            while (j + 1 <= to && continuous(j) && holds(m_drive[j + 1].record))
                ++j;
            SRun run{i, j, m_drive[i].ms, m_drive[j].ms};
            // When a continuous next sample exists, even one past `to`, the run is taken to last
            // until that sample's time.
            if (j + 1 < m_drive.size() && continuous(j))
                run.toMs = m_drive[j + 1].ms;
            // With samples every 100 ms holding at 0, 100 and 200 and failing at 300, the run
            // spans 0 to 300 ms and passes a 0.3 s minimum exactly.
            if (run.lengthMs() >= minMs)
                runs.push_back(run);
            // Sample j + 1 either failed or lies after a gap, so it is tested afresh as a possible
            // start.
            i = j + 1;
        }
        return runs;
    }

private:
    // Needs i + 1 to be a valid index; callers check that first.
    bool continuous(size_t i) const { return m_drive[i + 1].ms - m_drive[i].ms <= m_gapMs; }
    const TDrive& m_drive;
    int64_t m_gapMs;
};

class CDiagnoser {
public:
    CDiagnoser(const TDrive& drive, const SDiagnosisContext& context, const SDiagnosisThresholds& t)
        : m_drive(drive), m_settings(context.settings), m_t(t), m_runs(drive, t.gapSeconds) {}

    SDiagnosis run() {
        SDiagnosis d;
        d.samples = m_drive.size();
        d.settings = m_settings.has_value();
        if (!m_drive.empty())
            d.seconds = secondsOf(m_drive.back().ms - m_drive.front().ms + CDiagRecording::kSampleIntervalMs);
        if (!m_drive.empty()) {
            // Fallback must stay last: it copies the findings of the rules before it to name a
            // cause.
            pressureLow();
            gasCold();
            injectorLimit();
            cylinderOff();
            mixture();
            fallback();
        }
        // Runs even for an empty drive, so every diagnosis carries its coverage finding.
        coverage(d.coverage, d.seconds);
        // Greater severity values first, then earlier start; stable_sort keeps rule order for
        // exact ties.
        std::stable_sort(m_findings.begin(), m_findings.end(), [](const SFinding& a, const SFinding& b) {
            if (a.severity != b.severity)
                return a.severity > b.severity;
            return a.fromS < b.fromS;
        });
        d.findings = std::move(m_findings);
        return d;
    }

private:
    // The returned reference is only good until the next add, since push_back may reallocate;
    // every caller fills it before adding again.
    SFinding& add(EFindingKind kind, EFindingSeverity severity, int64_t fromMs, int64_t toMs) {
        SFinding f;
        f.kind = kind;
        f.severity = severity;
        f.fromS = secondsOf(fromMs);
        f.toS = secondsOf(toMs);
        m_findings.push_back(std::move(f));
        return m_findings.back();
    }

    // A warning for each run of `warn` at least `seconds` long, raised to a
    // fault when `fault` held as long within it.
    template <class Fill>
    void runsRule(EFindingKind kind, double seconds, const std::function<bool(const SDiagRecord&)>& warn,
                  const std::function<bool(const SDiagRecord&)>& fault, Fill fill) {
        // The fault condition is searched only within the warning run's samples and must hold for
        // the same minimum time.
        for (const SRun& run : m_runs.find(warn, seconds)) {
            const bool isFault = !m_runs.find(fault, seconds, run.first, run.last).empty();
            SFinding& f = add(kind, isFault ? EFindingSeverity::Fault : EFindingSeverity::Warning, run.fromMs, run.toMs);
            fill(f, run, isFault);
        }
    }

    // The index of the sample in [first, last] with the least `value`.
    size_t lowest(const SRun& run, const std::function<double(const SDiagRecord&)>& value) const {
        // Ties keep the earliest sample; callers negate the value to find the highest instead.
        size_t at = run.first;
        for (size_t i = run.first; i <= run.last; ++i)
            if (value(m_drive[i].record) < value(m_drive[at].record))
                at = i;
        return at;
    }

    // The settings' pressure reference when settings exist; otherwise the median gas pressure of
    // idle samples on gas (rpm above 0 and below idleRpmMax), or 0 when there are none.
    double pressureReference() const {
        if (m_settings)
            return m_settings->m_base.m_pressureRef;
        std::vector<double> idle;
        for (const STimedRecord& s : m_drive)
            if (onGas(s.record) && s.record.rpm > 0 && s.record.rpm < m_t.idleRpmMax)
                idle.push_back(s.record.gasPressureKpa);
        return median(std::move(idle));
    }

    void pressureLow() {
        const double ref = pressureReference();
        // A zero or negative reference, such as a drive with no idle on gas and no settings, turns
        // the rule off.
        if (ref <= 0)
            return;
        // A 100 kPa reference with pressureWarnPct 80 warns below 80 kPa.
        const double warnKpa = ref * m_t.pressureWarnPct / 100.0;
        const double faultKpa = ref * m_t.pressureFaultPct / 100.0;
        runsRule(
            EFindingKind::PressureLow, m_t.pressureSeconds,
            [&](const SDiagRecord& r) { return onGas(r) && r.rpm > 0 && r.gasPressureKpa < warnKpa; },
            [&](const SDiagRecord& r) { return onGas(r) && r.rpm > 0 && r.gasPressureKpa < faultKpa; },
            [&](SFinding& f, const SRun& run, bool isFault) {
                // The finding reports the sample with the lowest pressure in the run, with its rpm
                // and first petrol time.
                const SDiagRecord& r = m_drive[lowest(run, [](const SDiagRecord& x) { return x.gasPressureKpa; })].record;
                const double threshold = isFault ? faultKpa : warnKpa;
                f.values = {{"lowestKpa", r.gasPressureKpa}, {"referenceKpa", ref}, {"rpm", r.rpm},
                            {"petrolMs", r.petrolMs[0]}, {"thresholdKpa", threshold}};
                f.advice.message(msg::kDiagPressureLow, {num(r.gasPressureKpa, 0), num(r.rpm, 0), num(r.petrolMs[0], 2),
                                                         num(ref, 0), num(threshold, 0)});
            });
    }

    void gasCold() {
        runsRule(
            EFindingKind::GasCold, m_t.gasColdSeconds,
            [&](const SDiagRecord& r) { return onGas(r) && r.gasTemprC < m_t.gasColdWarnC; },
            [&](const SDiagRecord& r) { return onGas(r) && r.gasTemprC < m_t.gasColdFaultC; },
            [&](SFinding& f, const SRun& run, bool isFault) {
                const SDiagRecord& r = m_drive[lowest(run, [](const SDiagRecord& x) { return x.gasTemprC; })].record;
                const double threshold = isFault ? m_t.gasColdFaultC : m_t.gasColdWarnC;
                f.values = {{"lowestC", r.gasTemprC}, {"reducerC", r.engineTemprC}, {"thresholdC", threshold}};
                f.advice.message(msg::kDiagGasCold, {num(r.gasTemprC, 0), num(threshold, 0)});
            });
    }

    std::optional<double> nozzleMm() const {
        // The injector size is reported only when bit 0 of m_mountFlags is set.
        if (m_settings && (m_settings->m_advancedSetup.m_mountFlags & 1))
            return m_settings->m_advancedSetup.m_injectorSize;
        return std::nullopt;
    }

    void injectorLimit() {
        runsRule(
            EFindingKind::InjectorLimit, m_t.dutySeconds,
            [&](const SDiagRecord& r) { return onGas(r) && dutyOf(r) > m_t.dutyWarn; },
            [&](const SDiagRecord& r) { return onGas(r) && dutyOf(r) > m_t.dutyFault; },
            [&](SFinding& f, const SRun& run, bool isFault) {
                // Negating the duty makes lowest() pick the sample with the highest duty.
                const SDiagRecord& r = m_drive[lowest(run, [](const SDiagRecord& x) { return -dutyOf(x); })].record;
                const double threshold = isFault ? m_t.dutyFault : m_t.dutyWarn;
                f.values = {{"highestDuty", dutyOf(r)}, {"rpm", r.rpm}, {"lpgMs", longestLpgMs(r)}, {"threshold", threshold}};
                // Duty and threshold are shown as percentages, 0.25 as 25.
                f.advice.message(msg::kDiagInjectorLimit, {num(dutyOf(r) * 100, 0), num(r.rpm, 0), num(threshold * 100, 0)});
                if (auto mm = nozzleMm()) {
                    f.values.push_back({"nozzleMm", *mm});
                    f.advice.verbatim(" ").message(msg::kDiagInjectorNozzle, {num(*mm, 1)});
                }
            });
    }

    void cylinderOff() {
        // The injector count from the settings is used only when it is between 1 and kCylinders;
        // otherwise every cylinder slot is checked.
        int cylinders = CDiag::kCylinders;
        if (m_settings && m_settings->m_devInfo.m_injCount >= 1 && m_settings->m_devInfo.m_injCount <= CDiag::kCylinders)
            cylinders = m_settings->m_devInfo.m_injCount;
        struct SCylinder {
            std::vector<double> ratios;
            int64_t fromMs = 0, toMs = 0;
            double median = 0;
        };
        std::vector<SCylinder> cyl(static_cast<size_t>(cylinders));
        for (const STimedRecord& s : m_drive) {
            const SDiagRecord& r = s.record;
            // Only gas samples inside the rpm window are compared, and per cylinder only those
            // whose petrol time reaches cylinderPetrolMinMs, which keeps the gas-to-petrol ratio
            // off tiny divisors.
            if (!onGas(r) || r.rpm < m_t.cylinderRpmLow || r.rpm > m_t.cylinderRpmHigh)
                continue;
            for (int c = 0; c < cylinders; ++c) {
                if (r.petrolMs[c] < m_t.cylinderPetrolMinMs)
                    continue;
                SCylinder& x = cyl[static_cast<size_t>(c)];
                // fromMs and toMs become the first and last sample that fed this cylinder.
                if (x.ratios.empty())
                    x.fromMs = s.ms;
                x.toMs = s.ms;
                x.ratios.push_back(r.lpgMs[c] / r.petrolMs[c]);
            }
        }
        std::vector<int> counted;
        for (int c = 0; c < cylinders; ++c) {
            SCylinder& x = cyl[static_cast<size_t>(c)];
            if (static_cast<double>(x.ratios.size()) >= m_t.cylinderMinSamples) {
                x.median = median(x.ratios);
                counted.push_back(c);
            }
        }
        // A comparison needs at least two cylinders with enough samples.
        if (counted.size() < 2)
            return;
        for (int c : counted) {
            std::vector<double> others;
            for (int o : counted)
                if (o != c)
                    others.push_back(cyl[static_cast<size_t>(o)].median);
            // Each cylinder is held against the median of the other cylinders' medians: with
            // medians 1.2, 1.0, 1.0, 1.0, cylinder 1 sees 1.0 and differs by 20 %, past a 15 %
            // threshold, while cylinder 2 sees the median of 1.2, 1.0, 1.0, which is 1.0, and
            // differs by 0 %.
            const double othersRatio = median(std::move(others));
            const SCylinder& x = cyl[static_cast<size_t>(c)];
            // Skips the division when the others' ratio is not positive.
            if (othersRatio <= 0)
                continue;
            const double diffPct = (x.median / othersRatio - 1.0) * 100.0;
            if (std::fabs(diffPct) <= m_t.cylinderOffPct)
                continue;
            SFinding& f = add(EFindingKind::CylinderOff, EFindingSeverity::Warning, x.fromMs, x.toMs);
            f.cylinder = c + 1;
            f.values = {{"ratio", x.median}, {"othersRatio", othersRatio}, {"differencePct", diffPct},
                        {"thresholdPct", m_t.cylinderOffPct}, {"samples", static_cast<double>(x.ratios.size())}};
            f.advice.message(msg::kDiagCylinderOff, {std::to_string(c + 1), num(diffPct, 0), num(m_t.cylinderOffPct, 0),
                                                     std::to_string(x.ratios.size())});
        }
    }

    void mixture() {
        double low = INFINITY, high = -INFINITY;
        for (const STimedRecord& s : m_drive) {
            low = std::min(low, s.record.lambda1V);
            high = std::max(high, s.record.lambda1V);
        }
        if (high - low < kLambdaConstantV)
            return;  // no probe, or one that does not move: nothing to read
        // Without settings the 0 to 1 V scale is used; the advice then says the probe type was
        // assumed, as it also does when the scale is not known.
        const SLambdaScale scale = lambdaScale(m_settings ? m_settings->m_sensorsSetup.m_lambdaType : lambda_type::k0to1V);
        const bool assumed = !m_settings || !scale.known;
        // Lean and rich are searched separately, so one drive can yield findings of both kinds.
        for (ELambdaSide side : {ELambdaSide::Lean, ELambdaSide::Rich}) {
            const bool lean = side == ELambdaSide::Lean;
            auto held = [&](const SDiagRecord& r) {
                return onGas(r) && r.rpm >= m_t.mixtureRpmMin && lambdaSide(r.lambda1V, scale) == side;
            };
            for (const SRun& run : m_runs.find(held, m_t.mixtureSeconds)) {
                SFinding& f = add(lean ? EFindingKind::MixtureLean : EFindingKind::MixtureRich, EFindingSeverity::Warning,
                                  run.fromMs, run.toMs);
                // The time the probe held that side in each petrol band; a band
                // the run only touched (less than a second, or a fifth of the
                // run) is not where it happened.
                std::vector<int64_t> bandMs(kPetrolBands, 0);
                double sum = 0;
                for (size_t i = run.first; i <= run.last; ++i) {
                    // Each sample's time lasts until the next sample, and the last one until the
                    // run's end time.
                    const int64_t until = i < run.last ? m_drive[i + 1].ms : run.toMs;
                    bandMs[static_cast<size_t>(drivePetrolBand(m_drive[i].record.petrolMs[0]))] += until - m_drive[i].ms;
                    sum += m_drive[i].record.lambda1V;
                }
                // A band must hold the smaller of one second and a fifth of the run: a 3000 ms run
                // needs 600 ms, an 8000 ms run 1000 ms; the max with 1 keeps bands with no time
                // out.
                const int64_t heldMs = std::min<int64_t>(1000, run.lengthMs() / 5);
                std::string labels;
                int firstBand = -1, lastBand = -1;
                for (int p = 0; p < kPetrolBands; ++p) {
                    if (bandMs[static_cast<size_t>(p)] < std::max<int64_t>(heldMs, 1))
                        continue;
                    if (firstBand < 0)
                        firstBand = p;
                    lastBand = p;
                    labels += (labels.empty() ? "" : ", ") + std::to_string(p + kPetrolBandFirstMs);
                }
                const double seconds = secondsOf(run.lengthMs());
                f.values = {{"seconds", seconds},
                            {"meanLambdaV", sum / static_cast<double>(run.last - run.first + 1)},
                            {"thresholdV", lean ? scale.leanBelowV : scale.richAboveV},
                            {"firstBandMs", firstBand + kPetrolBandFirstMs},
                            {"lastBandMs", lastBand + kPetrolBandFirstMs}};
                f.advice.message(lean ? msg::kDiagMixtureLean : msg::kDiagMixtureRich, {num(seconds, 0), labels});
                if (assumed)
                    f.advice.verbatim(" ").message(msg::kDiagProbeAssumed);
            }
        }
    }

    void fallback() {
        // A fallback is a gas sample followed, within the gap, by a petrol sample, with both at
        // fallbackRpmMin or above.
        const int64_t lookMs = static_cast<int64_t>(std::llround(m_t.fallbackLookSeconds * 1000.0));
        const int64_t gapMs = static_cast<int64_t>(std::llround(m_t.gapSeconds * 1000.0));
        // A copy, because add() below grows m_findings and a fallback finding must not serve as
        // another's cause.
        const std::vector<SFinding> before = m_findings;  // the rules above, for the cause
        for (size_t i = 1; i < m_drive.size(); ++i) {
            const STimedRecord& was = m_drive[i - 1];
            const STimedRecord& now = m_drive[i];
            if (!onGas(was.record) || !onPetrol(now.record) || now.ms - was.ms > gapMs ||
                was.record.rpm < m_t.fallbackRpmMin || now.record.rpm < m_t.fallbackRpmMin)
                continue;
            double lowestKpa = INFINITY, gasC = INFINITY, reducerC = INFINITY;
            // Scans back from the last gas sample while samples lie within lookMs of the change;
            // the petrol sample itself is not included, and the minima stay infinite when no
            // sample is that close.
            for (size_t k = i; k-- > 0 && now.ms - m_drive[k].ms <= lookMs;) {
                const SDiagRecord& r = m_drive[k].record;
                lowestKpa = std::min(lowestKpa, r.gasPressureKpa);
                gasC = std::min(gasC, r.gasTemprC);
                reducerC = std::min(reducerC, r.engineTemprC);
            }
            SFinding& f = add(EFindingKind::Fallback, EFindingSeverity::Warning, now.ms, now.ms);
            f.values = {{"rpm", was.record.rpm},
                        {"lowestKpa", lowestKpa},
                        {"gasC", gasC},
                        {"reducerC", reducerC},
                        {"lookSeconds", m_t.fallbackLookSeconds}};
            f.advice.message(msg::kDiagFallback, {num(was.record.rpm, 0), num(m_t.fallbackLookSeconds, 0),
                                                  num(lowestKpa, 0), num(gasC, 0), num(reducerC, 0)});
            // A rule that held in the seconds before the change names the likely cause.
            const double at = secondsOf(now.ms), lookS = m_t.fallbackLookSeconds;
            const SFinding* cause = nullptr;
            for (const SFinding& other : before)
                if (other.kind != EFindingKind::CylinderOff && other.fromS <= at && other.toS >= at - lookS && (!cause || other.severity > cause->severity))
                    cause = &other;
            if (cause) {
                f.cause = cause->kind;
                f.advice.verbatim(" ").message(causeMessage(cause->kind));
            } else {
                f.advice.verbatim(" ").message(msg::kDiagFallbackNoCause);
            }
        }
    }

    // Kinds with no cause text of their own get the no-cause message.
    static std::string_view causeMessage(EFindingKind kind) {
        switch (kind) {
        case EFindingKind::PressureLow: return msg::kDiagCausePressureLow;
        case EFindingKind::GasCold: return msg::kDiagCauseGasCold;
        case EFindingKind::InjectorLimit: return msg::kDiagCauseInjectorLimit;
        case EFindingKind::MixtureLean: return msg::kDiagCauseMixtureLean;
        case EFindingKind::MixtureRich: return msg::kDiagCauseMixtureRich;
        default: return msg::kDiagFallbackNoCause;
        }
    }

    // Counts samples per speed and petrol band cell, separately on gas and on petrol; samples
    // without rpm or with a petrol time at or below kMapMinPetrolMs are left out.
    void coverage(SDriveCoverage& c, double seconds) {
        c.minSamples = static_cast<int>(m_t.coverageMinSamples);
        for (const STimedRecord& s : m_drive) {
            const SDiagRecord& r = s.record;
            if (r.rpm <= 0 || r.petrolMs[0] <= kMapMinPetrolMs)
                continue;
            const size_t sb = static_cast<size_t>(driveSpeedBand(r.rpm));
            const size_t pb = static_cast<size_t>(drivePetrolBand(r.petrolMs[0]));
            if (onGas(r))
                ++c.gas[sb][pb];
            else if (onPetrol(r))
                ++c.petrol[sb][pb];
        }
        std::string thin;
        for (int p = 0; p < kPetrolBands; ++p) {
            int gas = 0, petrol = 0;
            for (int r = 0; r < kSpeedBands; ++r) {
                gas += c.gas[static_cast<size_t>(r)][static_cast<size_t>(p)];
                petrol += c.petrol[static_cast<size_t>(r)][static_cast<size_t>(p)];
            }
            // A petrol band is thin when, summed over all speed bands, either fuel has fewer than
            // minSamples samples there.
            if (gas < c.minSamples || petrol < c.minSamples) {
                c.thinPetrolBands.push_back(p);
                thin += (thin.empty() ? "" : ", ") + std::to_string(p + kPetrolBandFirstMs);
            }
        }
        // The coverage finding spans the whole drive, from 0 to its length in milliseconds.
        SFinding& f = add(EFindingKind::Coverage, EFindingSeverity::Info, 0, static_cast<int64_t>(std::llround(seconds * 1000)));
        f.values = {{"gasCells", static_cast<double>(c.gasCells())},
                    {"petrolCells", static_cast<double>(c.petrolCells())},
                    {"thinBands", static_cast<double>(c.thinPetrolBands.size())},
                    {"minSamples", static_cast<double>(c.minSamples)}};
        f.advice.message(msg::kDiagCoverage, {std::to_string(c.gasCells()), std::to_string(c.petrolCells())});
        if (!thin.empty())
            f.advice.verbatim(" ").message(msg::kDiagCoverageThin, {std::to_string(c.minSamples), thin});
    }

    const TDrive& m_drive;
    const std::optional<CLPGSettings>& m_settings;
    const SDiagnosisThresholds& m_t;
    CRuns m_runs;
    std::vector<SFinding> m_findings;
};

// Counts cells holding at least one sample.
int cellsOf(const SDriveCoverage::TGrid& grid) {
    int n = 0;
    for (const auto& row : grid)
        n += static_cast<int>(std::count_if(row.begin(), row.end(), [](int k) { return k > 0; }));
    return n;
}

}  // namespace

// Names for output; a value outside the enumerators falls back to coverage.
const char* findingKindName(EFindingKind kind) {
    switch (kind) {
    case EFindingKind::PressureLow: return "pressure-low";
    case EFindingKind::GasCold: return "gas-cold";
    case EFindingKind::InjectorLimit: return "injector-limit";
    case EFindingKind::CylinderOff: return "cylinder-off";
    case EFindingKind::MixtureLean: return "mixture-lean";
    case EFindingKind::MixtureRich: return "mixture-rich";
    case EFindingKind::Fallback: return "fallback";
    case EFindingKind::Coverage: return "coverage";
    }
    return "coverage";
}

const char* findingSeverityName(EFindingSeverity severity) {
    switch (severity) {
    case EFindingSeverity::Info: return "info";
    case EFindingSeverity::Warning: return "warning";
    case EFindingSeverity::Fault: return "fault";
    }
    return "info";
}

std::string_view findingSeverityMessage(EFindingSeverity severity) {
    switch (severity) {
    case EFindingSeverity::Info: return msg::kDiagSeverityInfo;
    case EFindingSeverity::Warning: return msg::kDiagSeverityWarning;
    case EFindingSeverity::Fault: return msg::kDiagSeverityFault;
    }
    return msg::kDiagSeverityInfo;
}

// The registry key of each threshold and the member it sets; built once on first call.
const std::vector<std::pair<const char*, double SDiagnosisThresholds::*>>& SDiagnosisThresholds::keys() {
    using T = SDiagnosisThresholds;
    static const std::vector<std::pair<const char*, double T::*>> all = {
        {"pressureWarnPct", &T::pressureWarnPct},
        {"pressureFaultPct", &T::pressureFaultPct},
        {"pressureSeconds", &T::pressureSeconds},
        {"idleRpmMax", &T::idleRpmMax},
        {"gasColdWarnC", &T::gasColdWarnC},
        {"gasColdFaultC", &T::gasColdFaultC},
        {"gasColdSeconds", &T::gasColdSeconds},
        {"dutyWarn", &T::dutyWarn},
        {"dutyFault", &T::dutyFault},
        {"dutySeconds", &T::dutySeconds},
        {"cylinderRpmLow", &T::cylinderRpmLow},
        {"cylinderRpmHigh", &T::cylinderRpmHigh},
        {"cylinderPetrolMinMs", &T::cylinderPetrolMinMs},
        {"cylinderOffPct", &T::cylinderOffPct},
        {"cylinderMinSamples", &T::cylinderMinSamples},
        {"mixtureSeconds", &T::mixtureSeconds},
        {"mixtureRpmMin", &T::mixtureRpmMin},
        {"fallbackRpmMin", &T::fallbackRpmMin},
        {"fallbackLookSeconds", &T::fallbackLookSeconds},
        {"coverageMinSamples", &T::coverageMinSamples},
        {"gapSeconds", &T::gapSeconds},
    };
    return all;
}

// Each present key must parse in full as a finite number of 0 or more: "12.5" sets the member,
// while "12.5x" (unparsed tail) or "-3" leave its default.
SDiagnosisThresholds readDiagnosisThresholds(const CRegistryStore& store) {
    SDiagnosisThresholds t;
    for (const auto& [key, member] : SDiagnosisThresholds::keys()) {
        const std::optional<std::string> text = store.getString(key);
        if (!text)
            continue;
        double v = 0;
        const char* end = text->data() + text->size();
        auto [p, ec] = std::from_chars(text->data(), end, v);
        if (ec == std::errc() && p == end && std::isfinite(v) && v >= 0)
            t.*member = v;
    }
    return t;
}

SDiagnosisThresholds readDiagnosisThresholds() {
    return readDiagnosisThresholds(CRegistryStore(CRegistryStore::defaultPath(), kDiagnosisSection));
}

// The first value of that name, or nothing.
std::optional<double> SFinding::value(const std::string& name) const {
    for (const SFindingValue& v : values)
        if (v.name == name)
            return v.value;
    return std::nullopt;
}

int SDriveCoverage::gasCells() const { return cellsOf(gas); }
int SDriveCoverage::petrolCells() const { return cellsOf(petrol); }

// True for any warning or fault; the coverage finding is info and never counts.
bool SDiagnosis::anyWarning() const {
    return std::any_of(findings.begin(), findings.end(),
                       [](const SFinding& f) { return f.severity != EFindingSeverity::Info; });
}

// The diagnoser holds references to its arguments, which live for the whole call.
SDiagnosis diagnoseDrive(const TDrive& drive, const SDiagnosisContext& context, const SDiagnosisThresholds& thresholds) {
    return CDiagnoser(drive, context, thresholds).run();
}

// floor(rpm / step) - 1, clamped: rpm below two steps falls in band 0, and 2.5 steps gives band 1.
int driveSpeedBand(double rpm) {
    return std::clamp(static_cast<int>(std::floor(rpm / kSpeedBandStepRpm)) - 1, 0, kSpeedBands - 1);
}

// A petrol time of 3.7 ms gives band 2, and 0.5 ms clamps from -1 up to band 0.
int drivePetrolBand(double petrolMs) {
    return std::clamp(static_cast<int>(std::floor(petrolMs)) - 1, 0, kPetrolBands - 1);
}
