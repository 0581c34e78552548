/*
 * Runs the automatic calibration of a gas controller's main injection correction and the manual
 * stepping of corrections, all through an ICalibDevice. The free functions hold the arithmetic and
 * the texts: how many samples a wait takes, the progress percentage, the outlier filter and final
 * correction, the plan of steps and the time left. CAutoSetup::doWork resets the run's state,
 * builds the plan and calls run. run reads the settings, writes the start correction, sets the
 * emulator delay to 0, measures the gas pressure, measures petrol against gas for kCalibPasses
 * passes, writes the first pass and the averaged result, then puts the delay back. Each command
 * and each sample poll advances m_step through m_plan, and measured rates feed the time left.
 * abort ends a run at any point, putting the delay back and telling what was left in the
 * controller; a registry entry keeps the delay across a run that could not restore it.
 */
#include "calib/autosetup.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <thread>

#include "data/protocol.h"
#include "data/rawrules.h"
#include "errors/caught.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "lang/typednumber.h"
#include "platform/registry.h"

namespace {

// The text of a message given by its Polish wording, in the language in use.
std::string tr(std::string_view polish) { return translateMessage(polish); }

double clampCorrection(double v) {
    return std::clamp(v, kCalibCorrectionFloor, kCalibCorrectionCeiling);
}

}  // namespace

// ---- arithmetic ----------------------------------------------------------------------------

int calibSamplesPerWait(double emulatorDelay, int injCount, bool demo) {
    // A device with canned answers (demo) waits a fixed number of samples.
    if (demo)
        return kCalibDemoWait;
    // For example a delay of 2.0 with 6 injectors gives 2.0*2.5*6/4 = 7.5, truncated to 7, then
    // raised to kCalibMinimumWait if that is larger.
    const int n = static_cast<int>(std::trunc(emulatorDelay * 2.5 * injCount / 4.0));
    return std::max(n, kCalibMinimumWait);
}

int calibProgressPercent(double samples, int perWait) {
    // The whole run in samples: eight waits, seven measurements and 15 more. With a total of 200,
    // 50 samples done give 25.
    const double total = 8.0 * perWait + 7.0 * kCalibSamplesPerMeasurement + 15.0;
    return static_cast<int>(std::trunc(roundInt(samples * 100.0 / total)));
}

// The sample says which reading belongs to the cylinder; its ticks times 0.025, rounded to two
// places (160 ticks give 4.00).
double calibCylinderPetrolTime(const CDiag& sample, int cylinder) {
    const int k = sample.cylinderReading(cylinder);
    return round2(sample.petrolTicks(k) * 0.025);
}

// Each cylinder has two readings, 2i and 2i+1, and one above the threshold is enough. Only the
// first kCylinders cylinders are looked at, and an injector count of 0 gives false.
bool calibEngineRunning(const CDiag& sample, int injCount) {
    const int n = std::min(injCount, CDiag::kCylinders);
    for (int i = 0; i < n; ++i)
        if (round2(sample.petrolTicks(2 * i) * 0.025) > kCalibRunningThresholdMs ||
            round2(sample.petrolTicks(2 * i + 1) * 0.025) > kCalibRunningThresholdMs)
            return true;
    return false;
}

// The checks run in order: below the floor refuses the value and leaves it unchanged; above the
// ceiling caps it with a Larger warning. Only a non-CNG setup is warned about leaving the
// recommended range.
SFirstPassCheck checkFirstPassCorrection(double corr, bool cng) {
    SFirstPassCheck c;
    c.value = corr;
    if (corr < kCalibCorrectionFloor) {
        c.tooSmall = true;
    } else if (corr > kCalibCorrectionCeiling) {
        c.value = kCalibCorrectionCeiling;
        c.warning = ECalibWarning::Larger;
    } else if (corr < kCalibRecommendedLow && !cng) {
        c.warning = ECalibWarning::Smaller;
    } else if (corr > kCalibRecommendedHigh && !cng) {
        c.warning = ECalibWarning::Larger;
    }
    return c;
}

// The reference is a third of the middle value of the sorted differences (the upper middle for an
// even count); a difference passes when the truncated (r-d)/r stays under kCalibOutlierBound in
// size. For 0.5, 1.5 and 6.0, r is 0.5 and the quotients give 0, 2 and 11.
std::vector<double> filterDifferences(std::vector<double> diffs) {
    std::vector<double> passing;
    if (diffs.empty())
        return passing;
    std::sort(diffs.begin(), diffs.end());
    // A negative reference works as well, since the size of the quotient is taken.
    const double r = diffs[diffs.size() / 2] / 3.0;
    for (double d : diffs) {
        if (r == 0.0) {
            // The quotient is not finite: only a difference that is the
            // reference itself lies within any bound of it.
            if (d == 0.0)
                passing.push_back(d);
            continue;
        }
        if (std::fabs(std::trunc((r - d) / r)) < kCalibOutlierBound)
            passing.push_back(d);
    }
    return passing;
}

// The mean of the passing differences added to the first pass's correction, held within floor and
// ceiling. No value when no difference passes, including an empty list.
std::optional<double> finalCorrection(const std::vector<double>& diffs, double firstPass) {
    const std::vector<double> passing = filterDifferences(diffs);
    if (passing.empty())
        return std::nullopt;
    double sum = 0.0;
    for (double d : passing)
        sum += d;
    return clampCorrection(sum / static_cast<double>(passing.size()) + firstPass);
}

// Two decimals, e.g. 0.256 gives "0.26".
std::string correctionText(double ms) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", ms);
    // The same text whatever the C locale says (a Polish one writes "1,00").
    for (char* c = buf; *c; ++c)
        if (*c == ',')
            *c = '.';
    return buf;
}

// The number is rounded to 0.01 before the range check, so 6.004 counts as 6.00. A text that is no
// number is reported apart from one out of range.
SCorrectionEntry parseCorrectionEntry(std::string_view text) {
    SCorrectionEntry e;
    const std::optional<double> v = parseTypedNumber(text);
    if (!v) {
        e.status = ECorrectionEntry::NotNumber;
        return e;
    }
    e.value = std::round(*v * 100.0) / 100.0;
    if (e.value == 0.0)
        e.value = 0.0;  // no "-0.00"
    e.status = e.value < kCalibCorrectionFloor || e.value > kCalibCorrectionCeiling ? ECorrectionEntry::OutOfRange
                                                                                     : ECorrectionEntry::Ok;
    return e;
}

// Steps by kCalibManualStep and holds the result within floor and ceiling, so a step past an end
// stays at the end.
std::string stepCorrectionText(const std::string& field, int direction) {
    // A field that holds no correction stays as typed: the write refuses it.
    const SCorrectionEntry e = parseCorrectionEntry(field);
    if (e.status != ECorrectionEntry::Ok)
        return field;
    double v = e.value + (direction > 0 ? kCalibManualStep : -kCalibManualStep);
    v = std::clamp(v, kCalibCorrectionFloor, kCalibCorrectionCeiling);
    return correctionText(v);
}

// ---- stages, percentage and time left ---------------------------------------------------

std::vector<SCalibStep> calibPlan(int perWait) {
    using P = ECalibPhase;
    using A = ECalibActivity;
    // The steps must come in the order run() makes them: each command and each poll moves one step
    // on. A command added to run without a step here shifts every later stage text and the time
    // left. Commands carry no samples; settles and measurements carry their counts.
    std::vector<SCalibStep> plan;
    auto add = [&plan](P phase, int pass, A activity, int samples = 0) {
        plan.push_back({phase, pass, activity, samples});
    };
    // Read base, advanced and corrections; write the corrections and the delay 0.
    for (int i = 0; i < 5; ++i)
        add(P::Prepare, 0, A::Settings);
    // The pressure stage: petrol, a settle, gas, a settle, then the measurement.
    add(P::PressurePetrol, 0, A::Switch);
    add(P::PressurePetrol, 0, A::Settle, perWait);
    add(P::PressureGas, 0, A::Switch);
    add(P::PressureGas, 0, A::Settle, perWait);
    add(P::PressureGas, 0, A::Measure, kCalibSamplesPerMeasurement);
    // Back to petrol, and the pressure reference written.
    add(P::PressureGas, 0, A::Switch);
    add(P::PressureGas, 0, A::Settings);
    // Each pass measures petrol then gas, each after a switch and a settle.
    for (int pass = 1; pass <= kCalibPasses; ++pass) {
        for (P phase : {P::PassPetrol, P::PassGas}) {
            add(phase, pass, A::Switch);
            add(phase, pass, A::Settle, perWait);
            add(phase, pass, A::Measure, kCalibSamplesPerMeasurement);
        }
        // The first pass writes its correction.
        if (pass == 1)
            add(P::PassGas, pass, A::Settings);
    }
    // The result, the emulator delay put back, automatic fuel choice.
    add(P::Result, 0, A::Settings);
    // The second Settings step is the WriteBase that puts the emulator delay back; the Switch is
    // the change to automatic fuel choice.
    add(P::Result, 0, A::Settings);
    add(P::Result, 0, A::Switch);
    return plan;
}

// Steps with samples cost their samples times the rate; the current one costs only what it still
// lacks. Every command costs secondsPerCommand. For instance 25 samples left at 0.5 s and three
// commands at 0.2 s make about 13.1 s, shown as 14.
int calibSecondsLeft(const std::vector<SCalibStep>& plan, size_t step, int samplesIntoStep,
                     const SCalibRates& rates) {
    double seconds = 0.0;
    for (size_t i = step; i < plan.size(); ++i) {
        const SCalibStep& s = plan[i];
        if (s.samples > 0) {
            const int left = i == step ? std::max(0, s.samples - std::max(0, samplesIntoStep)) : s.samples;
            seconds += left * std::max(0.0, rates.secondsPerSample);
        } else {
            seconds += std::max(0.0, rates.secondsPerCommand);
        }
    }
    // A fraction of a second left is a second.
    return static_cast<int>(std::ceil(seconds - 1e-9));
}

namespace {

// A plus sign before every positive text: 0.25 gives "+0.25", while "-0.10" and "0.00" stay as
// they are.
std::string signedCorrectionText(double ms) {
    const std::string t = correctionText(ms);
    return t.front() == '-' || t == "0.00" ? t : "+" + t;
}

}  // namespace

// Only the petrol and gas pass stages show which pass of how many.
std::string calibPhaseText(const SCalibStep& step) {
    std::string stage;
    const std::string pass = std::to_string(step.pass), passes = std::to_string(kCalibPasses);
    switch (step.phase) {
    case ECalibPhase::Prepare: stage = tr(msg::kCalibStagePrepare); break;
    case ECalibPhase::PressurePetrol: stage = tr(msg::kCalibStagePressurePetrol); break;
    case ECalibPhase::PressureGas: stage = tr(msg::kCalibStagePressureGas); break;
    case ECalibPhase::PassPetrol: stage = filledText(tr(msg::kCalibStagePassPetrol), {pass, passes}); break;
    case ECalibPhase::PassGas: stage = filledText(tr(msg::kCalibStagePassGas), {pass, passes}); break;
    case ECalibPhase::Result: stage = tr(msg::kWsColResult); break;
    }
    return stage;
}

std::string calibStageText(const SCalibStep& step) {
    std::string activity;
    switch (step.activity) {
    case ECalibActivity::Settings: activity = tr(msg::kCalibStepSettings); break;
    case ECalibActivity::Switch: activity = tr(msg::kCalibStepSwitch); break;
    case ECalibActivity::Settle: activity = tr(msg::kCalibStepSettle); break;
    case ECalibActivity::Measure: activity = tr(msg::kCalibStepMeasure); break;
    }
    return calibPhaseText(step) + ": " + activity;
}

// Minutes and two-digit seconds, e.g. 125 gives "2:05"; a negative count shows "0:00".
std::string calibTimeLeftText(int seconds) {
    seconds = std::max(0, seconds);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d", seconds / 60, seconds % 60);
    return filledText(tr(msg::kCalibTimeLeft), {buf});
}

std::string calibPercentText(int percent) { return std::to_string(std::clamp(percent, 0, 100)) + "%"; }

std::string calibProgressLine(const SCalibProgress& p) {
    return calibStageText(p.step) + ", " + calibPercentText(p.percent) + ", " + calibTimeLeftText(p.secondsLeft);
}

// The correction line tells the most advanced value written: the result, else the first pass, else
// the start value.
std::vector<std::string> calibSummaryLines(const SAutoSetupReport& r, bool ok) {
    std::vector<std::string> lines;
    lines.push_back(tr(ok ? msg::kAutoCalibrationDone : msg::kCalibNotFinished));
    if (r.resultWritten && r.finalCorrection)
        lines.push_back(filledText(tr(msg::kCalibSummaryWritten), {correctionText(*r.finalCorrection)}));
    else if (r.firstPassWritten && r.firstPass)
        lines.push_back(filledText(tr(msg::kCalibSummaryFirstPassKept), {correctionText(*r.firstPass)}));
    else if (r.startWritten)
        lines.push_back(filledText(tr(msg::kCalibSummaryUnchanged), {correctionText(r.startCorrection)}));
    if (r.pressureWritten)
        lines.push_back(filledText(tr(msg::kCalibSummaryPressure),
                               {std::to_string(r.pressureRef), std::to_string(r.switchPressure)}));
    // Which differences the result left out: known once all passes are measured.
    std::vector<double> passing;
    // Dropped passes can only be known when every pass has a difference, since the filter works on
    // the whole set.
    const bool filtered = r.diffs.size() == static_cast<size_t>(kCalibPasses);
    if (filtered)
        passing = filterDifferences(r.diffs);
    if (!r.passTimes.empty())
        lines.push_back(tr(msg::kCalibSummaryTimes));
    for (size_t i = 0; i < r.passTimes.size(); ++i) {
        const auto [tp, tg] = r.passTimes[i];
        // A pass without a stored difference shows its own gas minus petrol.
        const double d = i < r.diffs.size() ? r.diffs[i] : tg - tp;
        std::string line = filledText(tr(msg::kCalibSummaryPass), {std::to_string(i + 1), correctionText(tp),
                                                               correctionText(tg), signedCorrectionText(d)});
        // filterDifferences returns the very values it kept, so an exact comparison finds them;
        // equal differences always pass or fail together.
        if (filtered && std::find(passing.begin(), passing.end(), d) == passing.end())
            line += tr(msg::kCalibSummaryDropped);
        lines.push_back(line);
    }
    if (r.delayRestoreFailed)
        lines.push_back(tr(msg::kCalibDelayRestoreFailed));
    return lines;
}

// Each command maps to one device call; a value outside the enum gives false.
bool runCalibCommand(CLPGDevice& d, ECalibCommand c) {
    switch (c) {
    case ECalibCommand::ReadBase: return d.readBase();
    case ECalibCommand::ReadAdv: return d.readAdv();
    case ECalibCommand::ReadMainCorr: return d.readMainCorr();
    case ECalibCommand::WriteBase: return d.writeBase();
    case ECalibCommand::WriteMainCorr: return d.writeMainCorr();
    case ECalibCommand::SwitchToPetrol: return d.switchToPetrol();
    case ECalibCommand::SwitchToLPG: return d.switchToLPG();
    case ECalibCommand::SwitchToAuto: return d.switchToAuto();
    }
    return false;
}

// ---- the procedure --------------------------------------------------------------------------

namespace {

// The device itself, for a run that no other thread shares it with.
class CPlainCalibDevice final : public ICalibDevice {
public:
    // Every call goes straight to the device; changeRecord applies the change to the device's own
    // record in place.
    explicit CPlainCalibDevice(CLPGDevice& device) : m_device(device) {}
    CLPGSettings record() const override { return m_device.settings(); }
    void changeRecord(const std::function<void(CLPGSettings&)>& change) override { change(m_device.settings()); }
    void recordEvent(const std::string& kind, bool ok, const std::string& detail) override {
        m_device.recordEvent(kind, ok, detail);
    }
    bool isConnected() const override { return m_device.isConnected(); }
    SControllerTraits traits() const override { return m_device.controllerTraits(); }
    CDiagData& diagData() override { return m_device.diagData(); }
    IUiHost& host() override { return m_device.uiHost(); }
    bool runCommand(ECalibCommand command) override { return runCalibCommand(m_device, command); }

private:
    CLPGDevice& m_device;
};

}  // namespace

CAutoSetup::CAutoSetup(CLPGDevice& device) : CAutoSetup(std::make_unique<CPlainCalibDevice>(device)) {}

CAutoSetup::~CAutoSetup() = default;

// The hooks are stored as members so the run can have them replaced. The clock is a steady one in
// seconds, so a change of the computer's time does not distort the measured rates.
CAutoSetup::CAutoSetup(std::unique_ptr<ICalibDevice> device)
    : m_device(std::move(device)),
      m_runCommand([this](ECalibCommand c) { return m_device->runCommand(c); }),
      m_pause([](uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }),
      m_clock([] {
          return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
      }) {}

// A command is one step of the plan: its stage is reported before it runs, and the time it took
// feeds the seconds per command used for the time left.
bool CAutoSetup::command(ECalibCommand c) {
    beginStep();
    const double started = m_clock();
    const bool ok = m_runCommand(c);
    m_commandSeconds += std::max(0.0, m_clock() - started);
    ++m_commandsTimed;
    endStep();
    return ok;
}

void CAutoSetup::beginStep() {
    m_samplesIntoStep = 0;
    reportStage();
}

void CAutoSetup::endStep() {
    // The step never passes the plan's end, so commands after the plan (the restore in abort) move
    // nothing.
    if (m_step < m_plan.size())
        ++m_step;
    m_samplesIntoStep = 0;
}

// Before doWork has built a plan, one is made from the current record so the progress can still be
// shown. The index is held to the last step.
SCalibProgress CAutoSetup::currentProgress() const {
    SCalibProgress p;
    const std::vector<SCalibStep> plan = m_plan.empty() ? calibPlan(samplesPerWait()) : m_plan;
    const size_t step = std::min(m_step, plan.size() - 1);
    p.step = plan[step];
    p.stepIndex = step;
    p.stepCount = plan.size();
    p.percent = m_percent;
    SCalibRates rates;
    // A few samples make a rate; fewer leave the usual one.
    if (m_samplesTimed >= 5)
        rates.secondsPerSample = m_sampleSeconds / m_samplesTimed;
    if (m_commandsTimed > 0)
        rates.secondsPerCommand = m_commandSeconds / m_commandsTimed;
    // After the last step nothing is left to wait for.
    p.secondsLeft = m_step < plan.size() ? calibSecondsLeft(plan, m_step, m_samplesIntoStep, rates) : 0;
    return p;
}

void CAutoSetup::reportStage() {
    // Nothing is reported once the plan is over, which keeps abort's restoring writes out of the
    // stage texts.
    if (m_stage && m_step < m_plan.size())
        m_stage(currentProgress());
}

// The flag is checked by run before the first command and by every poll; stop only takes effect
// there.
void CAutoSetup::start() { m_running.store(true); }

void CAutoSetup::stop() { m_running.store(false); }

// Reads the delay from the current record, which is 0 once run has zeroed it; run therefore takes
// its count before that.
int CAutoSetup::samplesPerWait() const {
    const CLPGSettings s = m_device->record();
    return calibSamplesPerWait(s.m_base.m_emulatorDelay, s.m_devInfo.m_injCount, m_device->traits().cannedAnswers);
}

int CAutoSetup::progressPercent(double samples) const {
    return calibProgressPercent(samples, samplesPerWait());
}

void CAutoSetup::setProgress(int percent) {
    m_percent = percent;
    if (m_progress)
        m_progress(percent);
}

// Every cylinder gets the same value, passed through the controller's raw form first. The returned
// value is the one stored.
double CAutoSetup::setAllCorrections(double value) {
    // The value as the controller keeps it (its 0.004 ms step, shown to 0.01 ms):
    // what the report says is what a read-back finds.
    const double held = mainCorrFromRaw(mainCorrToRaw(value));
    m_device->changeRecord([held](CLPGSettings& s) { s.m_mainCorr.m_mainCorr.fill(held); });
    return held;
}

// Empties the sample store, then polls until `count` samples have arrived, pumping the UI's events
// between polls. No value is returned when the run is stopped or the newest sample shows the
// engine not running. The count returned can exceed `count` when more samples arrived in one
// pause. A count of 0 or less returns 0 at once.
std::optional<size_t> CAutoSetup::pollSamples(int count) {
    CDiagData& store = m_device->diagData();
    const int injCount = m_device->record().m_devInfo.m_injCount;
    store.clearSamples();
    beginStep();
    size_t n = 0, seen = 0;
    const size_t target = count > 0 ? static_cast<size_t>(count) : 0;
    // The time a sample takes: from the first sample this poll saw to the
    // last, so the settling of a switch before the first one does not count.
    std::optional<double> firstAt;
    double lastAt = 0.0;
    size_t firstCount = 0, lastCount = 0;
    auto timeSamples = [&] {
        if (firstAt && lastCount > firstCount) {
            m_sampleSeconds += std::max(0.0, lastAt - *firstAt);
            m_samplesTimed += static_cast<double>(lastCount - firstCount);
        }
    };
    while (n < target) {
        host().pumpEvents();
        if (!m_running.load()) {
            timeSamples();
            return std::nullopt;
        }
        seen = n;
        n = store.sampleCount();
        if (n > 0) {
            CDiag last;
            store.getLastSample(last);
            // An engine that stops ends the run; abort later replaces its text with the
            // engine-stopped one.
            if (!calibEngineRunning(last, injCount)) {
                m_engineStopped = true;
                m_report.engineStopped = true;
                return std::nullopt;
            }
            // The first poll that finds samples starts the timing, and later polls move its end
            // only when the count grew.
            if (!firstAt) {
                firstAt = m_clock();
                firstCount = lastCount = n;
                lastAt = *firstAt;
            } else if (n > lastCount) {
                lastAt = m_clock();
                lastCount = n;
            }
        }
        if (n > seen)
            seen = n;
        m_pause(kCalibPollPauseMs);
        // Progress counts the samples of earlier polls too.
        setProgress(progressPercent(static_cast<double>(seen) + m_samplesDone));
        m_samplesIntoStep = static_cast<int>(seen);
        reportStage();
    }
    timeSamples();
    endStep();
    return seen;
}

bool CAutoSetup::waitForSamples(int count) {
    std::optional<size_t> seen = pollSamples(count);
    if (!seen)
        return false;
    // Only a completed wait adds its samples to the run's total.
    m_samplesDone += static_cast<double>(*seen);
    return true;
}

// Averages every sample in the store, which may be more than the measurement asked for. The petrol
// time counts only cylinder readings above the running threshold; the pressure counts every
// sample. Returns false on stop, engine stop, or when no time was above the threshold.
bool CAutoSetup::measureAverages(double& petrolTime, double& pressure) {
    std::optional<size_t> seen = pollSamples(kCalibSamplesPerMeasurement);
    if (!seen)
        return false;
    m_samplesDone += static_cast<double>(*seen);
    CDiagData& store = m_device->diagData();
    std::vector<CDiag> samples;
    store.copySamples(0, store.sampleCount(), samples);
    const int cylinders = std::min(m_device->record().m_devInfo.m_injCount, CDiag::kCylinders);
    double timeSum = 0.0, pressureSum = 0.0;
    int timeCount = 0;
    for (const CDiag& s : samples) {
        for (int i = 0; i < cylinders; ++i) {
            const double t = calibCylinderPetrolTime(s, i);
            if (t > kCalibRunningThresholdMs) {
                timeSum += t;
                ++timeCount;
            }
        }
        pressureSum += s.gasPressureKpa();
    }
    // A store that filled while nothing ran above the floor has no time to give.
    if (timeCount == 0 || samples.empty())
        return false;
    petrolTime = round2(timeSum / timeCount);
    pressure = roundInt(pressureSum / static_cast<double>(samples.size()));
    return true;
}

namespace {

constexpr const char* kDelayMemoryName = "Calibration Emulator Delay";

}  // namespace

// The entry holds one serial and its delay, split at the last tab. A value is given back only for
// the same serial, when the whole text after the tab is a number above 0 and at most 10;
// "ABC\t1.250" gives 1.25 for serial "ABC".
std::optional<double> CRegistryCalibDelayMemory::recall(const std::string& serial) {
    const std::optional<std::string> kept = CRegistryStore().getString(kDelayMemoryName);
    if (!kept)
        return std::nullopt;
    const size_t tab = kept->rfind('\t');
    if (tab == std::string::npos || kept->substr(0, tab) != serial)
        return std::nullopt;
    char* end = nullptr;
    const std::string number = kept->substr(tab + 1);
    const double v = std::strtod(number.c_str(), &end);
    if (number.empty() || *end != '\0' || !(v > 0.0) || v > 10.0)
        return std::nullopt;
    return v;
}

// A single entry serves all controllers: keeping one controller's delay replaces any other's.
void CRegistryCalibDelayMemory::remember(const std::string& serial, double delay) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", delay);
    CRegistryStore().setString(kDelayMemoryName, serial + "\t" + buf);
}

// Cleared only when the entry is this controller's, so another controller's kept delay survives.
void CRegistryCalibDelayMemory::forget(const std::string& serial) {
    if (recall(serial))
        CRegistryStore().setString(kDelayMemoryName, "");
}

// The record gets the saved delay, and the zeroed flag is cleared before the write, so a failed
// restore is not tried twice. A device on a port that is no longer connected is not written to.
// The kept delay is forgotten only after a successful write, so a failed restore leaves it for the
// next run to recall.
bool CAutoSetup::restoreEmulatorDelay() {
    const double saved = m_report.savedEmulatorDelay;
    m_device->changeRecord([saved](CLPGSettings& s) { s.m_base.m_emulatorDelay = saved; });
    m_delayZeroed = false;
    if (!m_device->isConnected() && m_device->traits().onPort)
        return false;
    bool written = false;
    if (!runLogged("auto-calibration: writing the base settings",
                   [&] { written = command(ECalibCommand::WriteBase); }) ||
        !written)
        return false;
    if (m_delayMemory)
        m_delayMemory->forget(m_device->record().m_devInfo.m_serial);
    return true;
}

bool CAutoSetup::abort(const CNotice& text, EMsgIcon icon) {
    // The run's steps are over: the writes that put things back are no stage of it.
    m_step = m_plan.size();
    // A run that found the engine standing says so and what to do, instead
    // of the step it was in.
    CNotice shown = text;
    if (m_engineStopped) {
        shown = CNotice(EMsgIcon::None).message(msg::kCalibEngineStopped).verbatim("\n");
        icon = EMsgIcon::Error;
    }
    // Each text on its own line.
    auto ownLine = [&shown] {
        const std::string t = noticeText(shown);
        if (!t.empty() && t.back() != '\n')
            shown.verbatim("\n");
    };
    // A restore is tried whenever the 0 was sent; that it failed is said only
    // when the controller had confirmed the 0 (else its delay was not touched).
    if (m_delayZeroed && !restoreEmulatorDelay() && m_delayChanged) {
        ownLine();
        m_report.delayRestoreFailed = true;
        shown.message(msg::kCalibDelayRestoreFailed).verbatim("\n");
        // Raised to an error only when the caller gave neither text nor icon.
        if (icon == EMsgIcon::None && text.empty())
            icon = EMsgIcon::Error;
    }
    // The first pass's correction was written: a run that ends before the
    // result leaves it in the controller, and says so.
    if (m_firstPassWritten && !m_resultWritten && m_report.firstPass) {
        ownLine();
        shown.message(msg::kCalibStoppedFirstPass).verbatim(correctionText(*m_report.firstPass));
        shown.message(msg::kMsSuffix).verbatim("\n");
        // A stop that left nothing worse behind is a warning, not an error.
        if (text.empty() && !m_report.delayRestoreFailed)
            icon = EMsgIcon::Warning;
    }
    {
        // The record keeps why the run ended and what it left in the controller,
        // in the words the fitter read.
        std::string detail = shown.empty() ? std::string("stopped") : noticeText(shown);
        // The event detail is one line: trailing newlines dropped, inner ones turned into spaces.
        while (!detail.empty() && detail.back() == '\n')
            detail.pop_back();
        for (char& c : detail)
            if (c == '\n')
                c = ' ';
        if (m_report.firstPass && m_firstPassWritten && !m_resultWritten)
            detail += "; correction left " + correctionText(*m_report.firstPass) + " ms";
        m_device->recordEvent("calibration", false, detail);
    }
    // A stop asked for by the user, with nothing left to say, tells nothing.
    if (!shown.empty()) {
        shown.setIcon(icon);
        host().tell(shown);
    }
    m_running.store(false);
    notify(m_refreshView);
    setProgress(0);
    return false;
}

// Every per-run field is reset, and the plan is built while the record still holds the
// controller's delay. An exception thrown by run is turned into an error result, shown through
// abort with its description.
bool CAutoSetup::doWork() {
    m_report = SAutoSetupReport{};
    m_plan = calibPlan(samplesPerWait());
    m_step = 0;
    m_samplesIntoStep = 0;
    m_percent = 0;
    m_sampleSeconds = m_samplesTimed = m_commandSeconds = 0.0;
    m_commandsTimed = 0;
    m_delayZeroed = false;
    m_delayChanged = false;
    m_engineStopped = false;
    m_firstPassWritten = false;
    m_resultWritten = false;
    auto r = catchError([this] { return run(); });
    if (r)
        return *r;
    CNotice text(msg::kAutoSetupError, EMsgIcon::None);
    text.verbatim("\n");
    if (r.error())
        text.message(r.error()->describe()).verbatim("\n");
    text.verbatim("-CAutoSetupView::doWork()\n");
    return abort(text, EMsgIcon::None);
}

bool CAutoSetup::run() {
    // The record is read as a copy after the commands that fill it, and
    // changed only through the device (between the commands, never around one).
    auto record = [this] { return m_device->record(); };
    // The serial is taken once, before any write, for the delay memory.
    const std::string serial = record().m_devInfo.m_serial;
    const CNotice readFailed(msg::kCalibReadFailed, EMsgIcon::Error);
    const CNotice writeFailed(msg::kCalibWriteFailed, EMsgIcon::Error);
    const CNotice petrolFailed(msg::kCalibPetrolSwitchFailed, EMsgIcon::Error);
    const CNotice lpgFailed(msg::kCalibLpgSwitchFailed, EMsgIcon::Error);
    // A measurement that fails after Stop says nothing.
    auto measureFailed = [&] {
        // After Stop, abort gets an empty notice so nothing is told.
        return abort(m_running.load() ? CNotice(msg::kCalibPetrolTimeFailed, EMsgIcon::Error) : CNotice());
    };

    // Stage 1: preparation.
    const int n = samplesPerWait();
    m_samplesDone = 0.0;
    setProgress(0);
    host().tell(CNotice(msg::kHoldSteadyRpm, EMsgIcon::Information));
    if (!m_running.load())
        return abort(CNotice());
    if (!command(ECalibCommand::ReadBase) || !command(ECalibCommand::ReadAdv) ||
        !command(ECalibCommand::ReadMainCorr))
        return abort(readFailed);
    // The first cylinder's correction is the start value, written to every cylinder so they all
    // begin equal.
    double corr = record().m_mainCorr.m_mainCorr[0];
    m_report.startCorrection = corr;
    setAllCorrections(corr);
    if (!command(ECalibCommand::WriteMainCorr))
        return abort(writeFailed);
    m_report.startWritten = true;
    notify(m_showCorrections);
    // The value to put back: the controller's own, or, when it holds the 0 of
    // a run that could not put its value back, the value that run kept.
    double delay = record().m_base.m_emulatorDelay;
    if (m_delayMemory) {
        if (delay == 0.0)
            if (const std::optional<double> kept = m_delayMemory->recall(serial))
                delay = *kept;
        if (delay != 0.0)
            m_delayMemory->remember(serial, delay);
    }
    m_report.savedEmulatorDelay = delay;
    m_device->changeRecord([](CLPGSettings& s) { s.m_base.m_emulatorDelay = 0.0; });
    // From here on every exit puts the delay back: with 0 the car would switch
    // every cylinder at once.
    m_delayZeroed = true;
    if (!command(ECalibCommand::WriteBase))
        return abort(writeFailed);
    m_delayChanged = true;

    // Stage 2: the pressure reference, measured on gas.
    if (!command(ECalibCommand::SwitchToPetrol))
        return abort(petrolFailed);
    if (!waitForSamples(n))
        return abort(CNotice());
    if (!command(ECalibCommand::SwitchToLPG))
        return abort(lpgFailed);
    if (!waitForSamples(n))
        return abort(CNotice());
    double petrol = 0.0, pressure = 0.0;
    if (!measureAverages(petrol, pressure))
        return measureFailed();
    m_report.pressureKpa = pressure;
    m_report.pressureRef = static_cast<int>(roundInt(pressure));
    // The switch pressure is the measured pressure times kCalibSwitchPressureRatio, rounded.
    m_report.switchPressure = static_cast<int>(roundInt(kCalibSwitchPressureRatio * pressure));
    m_device->changeRecord([this](CLPGSettings& s) {
        s.m_base.m_pressureRef = m_report.pressureRef;
        s.m_base.m_switchPressure = m_report.switchPressure;
        s.m_base.m_pressureGain = 1.0;
        s.m_carInfo.m_reductorPress = m_report.pressureRef;
    });
    // The car returns to petrol before the base settings with the new pressure reference are
    // written.
    if (!command(ECalibCommand::SwitchToPetrol))
        return abort(petrolFailed);
    if (!command(ECalibCommand::WriteBase))
        return abort(writeFailed);
    m_report.pressureWritten = true;

    // Stage 3: three passes, petrol then gas.
    const bool cng = (record().m_advancedSetup.m_advancedFlags & proto::kAdvancedFlagCng) != 0;
    for (int k = 0; k < kCalibPasses; ++k) {
        double tp = 0.0, tg = 0.0, unused = 0.0;
        if (!command(ECalibCommand::SwitchToPetrol))
            return abort(petrolFailed);
        if (!waitForSamples(n))
            return abort(CNotice());
        if (!measureAverages(tp, unused))
            return measureFailed();
        if (!command(ECalibCommand::SwitchToLPG))
            return abort(lpgFailed);
        if (!waitForSamples(n))
            return abort(CNotice());
        if (!measureAverages(tg, unused))
            return measureFailed();
        // Gas time minus petrol time: 4.00 on petrol and 4.35 on gas give 0.35.
        const double d = tg - tp;
        m_report.diffs.push_back(d);
        m_report.passTimes.emplace_back(tp, tg);
        if (k != 0)
            continue;
        // Only the first pass changes the controller: start correction plus its difference,
        // checked, capped and written. Later passes are only measured.
        const SFirstPassCheck check = checkFirstPassCorrection(corr + d, cng);
        if (check.tooSmall)
            return abort(CNotice(msg::kCorrectionTooSmall, EMsgIcon::Error)
                             .verbatim("\n")
                             .message(msg::kCorrectionRange)
                             .verbatim("\n")
                             .message(msg::kUseSmallerInjectors)
                             .verbatim("\n"));
        // corr becomes the value as the controller holds it, which the warning then shows.
        corr = setAllCorrections(check.value);
        if (check.warning != ECalibWarning::None) {
            // The value as written (6 when capped), with the stream's default format.
            std::ostringstream shownValue;
            shownValue << corr;
            CNotice warning(msg::kComputedCorrection, EMsgIcon::Warning);
            warning.verbatim(shownValue.str()).message(msg::kMsSuffix).message(msg::kOutsideRecommendedRange);
            warning.verbatim("\n").message(check.warning == ECalibWarning::Larger ? msg::kUseLargerInjectors
                                                                                 : msg::kUseSmallerInjectors);
            host().tell(warning.verbatim("\n"));
        }
        m_report.firstPass = corr;
        if (!command(ECalibCommand::WriteMainCorr))
            return abort(writeFailed);
        m_firstPassWritten = true;
        m_report.firstPassWritten = true;
        notify(m_showCorrections);
    }

    // Stage 4: the result.
    const double firstPass = record().m_mainCorr.m_mainCorr[0];
    const std::optional<double> result = finalCorrection(m_report.diffs, firstPass);
    if (!result)
        return abort(CNotice(msg::kAllAveragesRejected, EMsgIcon::Error));
    m_report.finalCorrection = setAllCorrections(*result);
    // 99% while the result is written, 100% once the delay is back.
    setProgress(99);
    if (!command(ECalibCommand::WriteMainCorr))
        return abort(writeFailed);
    m_resultWritten = true;
    m_report.resultWritten = true;
    notify(m_showCorrections);
    const double saved = m_report.savedEmulatorDelay;
    m_device->changeRecord([saved](CLPGSettings& s) { s.m_base.m_emulatorDelay = saved; });
    if (!command(ECalibCommand::WriteBase))
        return abort(writeFailed);
    // Cleared only after the delay write succeeded, so an abort before this still tries the
    // restore.
    m_delayZeroed = false;
    if (m_delayMemory)
        m_delayMemory->forget(serial);
    setProgress(100);
    m_device->recordEvent("calibration", true,
                      "correction " + correctionText(*m_report.finalCorrection) + " ms, pressure reference " +
                          std::to_string(m_report.pressureRef) + ", switch pressure " +
                          std::to_string(m_report.switchPressure));
    // A failed switch to automatic is not checked: the calibration counts as done.
    command(ECalibCommand::SwitchToAuto);
    host().tell(CNotice(msg::kAutoCalibrationDone, EMsgIcon::Information));
    m_running.store(false);
    notify(m_refreshView);
    setProgress(0);
    return true;
}

// ---- manual adjustment ----------------------------------------------------------------------

void CAutoSetup::stepFields(std::array<std::string, kCalibCylinders>& fields,
                            const std::array<bool, kCalibCylinders>& selected, int direction) {
    // Only selected fields are stepped; a field that holds no valid correction keeps its text.
    for (int i = 0; i < kCalibCylinders; ++i)
        if (selected[static_cast<size_t>(i)])
            fields[static_cast<size_t>(i)] = stepCorrectionText(fields[static_cast<size_t>(i)], direction);
}

// Stops at the first bad field, telling its cylinder counted from 1, its text and that nothing was
// written.
bool CAutoSetup::storeCorrectionEdits(const std::array<std::string, kCalibCylinders>& fields) {
    // Every field is checked before any is stored: a typed text that is no
    // correction is refused with nothing written.
    std::array<double, kCalibCylinders> values{};
    for (int i = 0; i < kCalibCylinders; ++i) {
        const std::string& text = fields[static_cast<size_t>(i)];
        const SCorrectionEntry e = parseCorrectionEntry(text);
        if (e.status == ECorrectionEntry::Ok) {
            values[static_cast<size_t>(i)] = e.value;
            continue;
        }
        CNotice refused(msg::kCylinder, EMsgIcon::Error);
        refused.verbatim(" " + std::to_string(i + 1) + ": ");
        refused.message(e.status == ECorrectionEntry::NotNumber ? msg::kCorrectionNotNumber
                                                                : msg::kCorrectionOutOfRange);
        host().tell(refused.verbatim("\"" + text + "\"\n").message(msg::kWriteStateNothing));
        return false;
    }
    // The default notice is kept when building a notice inside the try throws.
    CNotice failure(msg::kCriticalError, EMsgIcon::None);
    try {
        auto written = catchError([&] {
            m_device->changeRecord([&values](CLPGSettings& s) {
                for (int i = 0; i < kCalibCylinders; ++i)
                    s.m_mainCorr.m_mainCorr[static_cast<size_t>(i)] = values[static_cast<size_t>(i)];
            });
            std::string detail = "main corrections:";
            for (double v : values)
                detail += " " + correctionText(v);
            const bool ok = command(ECalibCommand::WriteMainCorr);
            m_device->recordEvent("corrections", ok, detail + " ms");
            return ok;
        });
        if (written && *written)
            return true;
        // A write the device refused gives the setup-failed notice; a raised error gives its own
        // message.
        if (written)
            failure = CNotice(msg::kDeviceSetupFailed, EMsgIcon::Error);
        else
            failure = CNotice(raisedMessageId(written.error().get()), EMsgIcon::None);
    } catch (const std::exception&) {
        // Told as "Błąd krytyczny.", as set above.
    }
    host().tell(failure);
    return false;
}

// The fields keep their stepped texts even when storing fails, and the busy cursor stays for the
// whole write.
bool CAutoSetup::adjust(std::array<std::string, kCalibCylinders>& fields,
                        const std::array<bool, kCalibCylinders>& selected, int direction) {
    stepFields(fields, selected, direction);
    CBusyCursor busy(host());
    return storeCorrectionEdits(fields);
}
