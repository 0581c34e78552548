#pragma once
// Auto-calibration: with the engine warm and idling, the controller is switched
// between petrol and gas several times; in each mode the petrol injection time
// the car's ECU commands is measured, and from the difference one gas-time
// correction is derived and written to all eight main-correction entries. On
// the way the gas pressure on gas gives the pressure reference of the base
// settings. The manual +/- adjustment of the corrections lives here too.
//
// The procedure talks to the world only through the device (its commands,
// its settings record, its sample store, ICalibDevice below) and the UI host
// (messages, pumping events). The window and q385ctl run the same code; what differs is handed in:
// how a device command is run (the window: on its worker with the wait window),
// how a pause is spent (the window: its event loop keeps running), where the
// progress goes, and what is repainted when the corrections or the state change.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "link/lpgdevice.h"

// ---- constants ---------------------------------------------------------------------------
inline constexpr double kCalibRunningThresholdMs = 0.2;  // engine-running test and average floor
inline constexpr int kCalibSamplesPerMeasurement = 40;
inline constexpr int kCalibMinimumWait = 50;
inline constexpr int kCalibDemoWait = 5;
inline constexpr uint32_t kCalibPollPauseMs = 50;
inline constexpr double kCalibSwitchPressureRatio = 0.6;
inline constexpr double kCalibCorrectionFloor = -3.0;
inline constexpr double kCalibCorrectionCeiling = 6.0;
inline constexpr double kCalibRecommendedLow = 0.5;
inline constexpr double kCalibRecommendedHigh = 2.5;
inline constexpr int kCalibPasses = 3;
inline constexpr int kCalibOutlierBound = 10;
inline constexpr double kCalibManualStep = 0.01;
inline constexpr int kCalibCylinders = 8;

// ---- arithmetic (pure, tested in tables) -------------------------------------------------
// Samples to wait for after a fuel switch: 5 in demonstration mode, else
// trunc(emulatorDelay x 2.5 x injectors / 4), at least 50.
int calibSamplesPerWait(double emulatorDelay, int injCount, bool demo);
// The progress bar's percentage after `samples` samples of a run whose waits
// are `perWait` samples long.
int calibProgressPercent(double samples, int perWait);
// The petrol time of cylinder i (0..7) in ms, two decimals: the larger of its
// two readings.
double calibCylinderPetrolTime(const CDiag& sample, int cylinder);
// Whether a sample shows the engine running: a reading of one of the first
// injCount cylinders strictly above 0.2 ms.
bool calibEngineRunning(const CDiag& sample, int injCount);

// What the first pass's correction calls for.
enum class ECalibWarning { None, Larger, Smaller };
struct SFirstPassCheck {
    bool tooSmall = false;   // below -3.0 ms: the run ends, nothing is written
    double value = 0.0;      // the correction to write (capped at 6.0 ms)
    ECalibWarning warning = ECalibWarning::None;
};
// The limits and the recommended range; a CNG installation has no range.
SFirstPassCheck checkFirstPassCorrection(double corr, bool cng);

// The final filter: the values of diffs that lie within the outlier bound of
// one third of their middle value. With a reference of 0 only differences of
// 0 pass (any other lies infinitely far from it).
std::vector<double> filterDifferences(std::vector<double> diffs);
// The result of a run: the mean of the passing differences plus the first
// pass's correction, within -3.0 .. 6.0; nothing when every difference was dropped.
std::optional<double> finalCorrection(const std::vector<double>& diffs, double firstPass);

// A typed main correction: the number rounded to two decimals (half away
// from zero), within -3.00 .. 6.00 ms.
enum class ECorrectionEntry { Ok, NotNumber, OutOfRange };
struct SCorrectionEntry {
    ECorrectionEntry status = ECorrectionEntry::NotNumber;
    double value = 0.0;  // the rounded number (also when out of range)
};
SCorrectionEntry parseCorrectionEntry(std::string_view text);

// One manual step of a correction field: the correction typed plus or minus
// 0.01 ms, held within -3.00 .. 6.00, as "%.2f"; a field that holds no
// correction (not a number, out of range) is returned as it was.
std::string stepCorrectionText(const std::string& field, int direction);
// A correction as the fields show it: "%.2f" with a decimal point, whatever
// the locale.
std::string correctionText(double ms);

// ---- what a run is doing: its stages, percentage and time left --------------------------
// A run in the order it goes: preparation (settings read and written), the
// pressure reference (petrol, then gas), three passes of petrol and gas, and
// the result. Each stage is made of steps: a device command (settings or a
// fuel switch), a wait for the engine to settle after a switch, or a
// measurement.
enum class ECalibPhase { Prepare, PressurePetrol, PressureGas, PassPetrol, PassGas, Result };
enum class ECalibActivity { Settings, Switch, Settle, Measure };
struct SCalibStep {
    ECalibPhase phase = ECalibPhase::Prepare;
    int pass = 0;  // 1..3 in the passes, 0 elsewhere
    ECalibActivity activity = ECalibActivity::Settings;
    int samples = 0;  // samples of a wait or a measurement; 0 for a command
    bool operator==(const SCalibStep&) const = default;
};
// Every step of a run that ends well, in order, with waits of `perWait` samples.
std::vector<SCalibStep> calibPlan(int perWait);

// How long a sample and a command take; measured as the run goes, these
// figures until it has measured.
inline constexpr double kCalibDefaultSecondsPerSample = 0.125;  // about eight samples a second
inline constexpr double kCalibDefaultSecondsPerCommand = 1.0;   // a fuel switch with its pause
struct SCalibRates {
    double secondsPerSample = kCalibDefaultSecondsPerSample;
    double secondsPerCommand = kCalibDefaultSecondsPerCommand;
};
// Seconds left when step `step` of `plan` has `samplesIntoStep` of its
// samples: the rest of that step and every later one, samples at their rate,
// each command (the one running included) at its own; rounded up to whole
// seconds, 0 past the end.
int calibSecondsLeft(const std::vector<SCalibStep>& plan, size_t step, int samplesIntoStep,
                     const SCalibRates& rates);

// Where a run is: its step, the progress bar's percentage, the time left.
struct SCalibProgress {
    SCalibStep step;
    size_t stepIndex = 0;  // of the plan
    size_t stepCount = 0;
    int percent = 0;
    int secondsLeft = 0;
};
// The stage alone: "LPG, przebieg 2 z 3", translated.
std::string calibPhaseText(const SCalibStep& step);
// The stage and its step: "LPG, przebieg 2 z 3: pomiar", translated.
std::string calibStageText(const SCalibStep& step);
// "pozostało ok. 1:10" (minutes and seconds), translated.
std::string calibTimeLeftText(int seconds);
// "45%".
std::string calibPercentText(int percent);
// The stage, the percentage and the time left on one line, as the command
// line shows them beside its bar: "LPG, przebieg 2 z 3: pomiar, 45%, pozostało ok. 1:10".
std::string calibProgressLine(const SCalibProgress& progress);

// ---- the device commands of the procedure -----------------------------------------------
enum class ECalibCommand {
    ReadBase,
    ReadAdv,
    ReadMainCorr,
    WriteBase,
    WriteMainCorr,
    SwitchToPetrol,
    SwitchToLPG,
    SwitchToAuto,
};
// Runs one command on the device (with its own retries).
bool runCalibCommand(CLPGDevice& device, ECalibCommand command);

// What a run measured, for the command line's report.
struct SAutoSetupReport {
    std::vector<double> diffs;     // the three differences Tg - Tp, in measuring order
    double startCorrection = 0.0;  // m_mainCorr[0] before the run
    std::optional<double> firstPass;
    std::optional<double> finalCorrection;
    std::optional<double> pressureKpa;  // mean gas pressure on gas
    int pressureRef = 0;
    int switchPressure = 0;
    double savedEmulatorDelay = 0.0;
    bool delayRestoreFailed = false;    // the controller may still hold delay 0
    bool engineStopped = false;         // ended because the engine was not running
    // The petrol times measured in each pass, on petrol and on gas (ms).
    std::vector<std::pair<double, double>> passTimes;
    bool startWritten = false;          // the first correction went to all eight cylinders
    bool pressureWritten = false;       // the controller holds the pressure reference
    bool firstPassWritten = false;      // ... the first pass's correction
    bool resultWritten = false;         // ... the result
};

// What a run left, as the screen shows it after the run and the command line
// prints it: the outcome, the correction the controller holds now, the
// pressure reference, each pass's measured times with their difference (a
// difference the filter dropped is marked). Translated lines, the outcome
// alone for a run that changed nothing.
std::vector<std::string> calibSummaryLines(const SAutoSetupReport& report, bool ok);

// The last run's outcome, kept by the window until the next run or the end
// of the connection, whichever screen is shown meanwhile.
struct SCalibOutcome {
    bool present = false;
    bool ok = false;
    SAutoSetupReport report;
    void clear() { *this = SCalibOutcome{}; }
};

// Where the emulator delay to put back is kept while a run holds the
// controller's delay at 0: a run after one that could not put it back (a cut
// line, a killed program) then still knows the controller's own value instead
// of taking the 0 it reads for it.
class ICalibDelayMemory {
public:
    virtual ~ICalibDelayMemory() = default;
    virtual std::optional<double> recall(const std::string& serial) = 0;
    virtual void remember(const std::string& serial, double delay) = 0;
    virtual void forget(const std::string& serial) = 0;
};

// In the per-user store: the serial and the delay, one controller at a time.
class CRegistryCalibDelayMemory : public ICalibDelayMemory {
public:
    std::optional<double> recall(const std::string& serial) override;
    void remember(const std::string& serial, double delay) override;
    void forget(const std::string& serial) override;
};

// What the procedure uses of the device. The faces' runs get it from the door
// (screens/devicedoor.h): what the procedure reads of the record is a copy
// that never waits for work on another thread, and what it changes in the
// record and tells the visit runs under the door's work lock — never around a
// command of the run, which takes the lock itself wherever it runs.
class ICalibDevice {
public:
    virtual ~ICalibDevice() = default;
    virtual CLPGSettings record() const = 0;
    virtual void changeRecord(const std::function<void(CLPGSettings&)>& change) = 0;
    virtual void recordEvent(const std::string& kind, bool ok, const std::string& detail) = 0;
    virtual bool isConnected() const = 0;
    virtual SControllerTraits traits() const = 0;
    virtual CDiagData& diagData() = 0;
    virtual IUiHost& host() = 0;
    // One command of the run on this thread (runCalibCommand).
    virtual bool runCommand(ECalibCommand command) = 0;
};

class CAutoSetup {
public:
    using CommandRunner = std::function<bool(ECalibCommand)>;
    using Pause = std::function<void(uint32_t ms)>;
    using ProgressSink = std::function<void(int percent)>;
    using Notify = std::function<void()>;
    using StageSink = std::function<void(const SCalibProgress&)>;
    using Clock = std::function<double()>;  // seconds, steady

    // On a device that no other thread works on.
    explicit CAutoSetup(CLPGDevice& device);
    // Through the device given (the door's, for the faces).
    explicit CAutoSetup(std::unique_ptr<ICalibDevice> device);
    ~CAutoSetup();

    // How commands run; by default on this thread (the device's runCommand).
    void setCommandRunner(CommandRunner runner) { m_runCommand = std::move(runner); }
    // How a poll pause is spent; by default the thread sleeps.
    void setPause(Pause pause) { m_pause = std::move(pause); }
    // Where the delay to put back is kept across runs; none by default.
    void setDelayMemory(ICalibDelayMemory* memory) { m_delayMemory = memory; }
    // The progress bar (0..100).
    void setProgressSink(ProgressSink sink) { m_progress = std::move(sink); }
    // The stage, percentage and time left: at every step and every poll.
    void setStageSink(StageSink sink) { m_stage = std::move(sink); }
    // The clock the time left is measured by; a steady clock by default.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Where the run is now (the first step before a run).
    SCalibProgress currentProgress() const;
    // showCorrections: the fields show the record's corrections again.
    void setShowCorrections(Notify show) { m_showCorrections = std::move(show); }
    // refreshView: the running state changed.
    void setRefreshView(Notify refresh) { m_refreshView = std::move(refresh); }

    // The run flag: set by start, cleared by stop (from any thread, e.g. a
    // signal handler's watcher) and by every exit of doWork.
    bool isRunning() const { return m_running.load(); }
    void start();
    void stop();

    // The procedure; true on success. Call with the run flag set (start()).
    bool doWork();

    // The sampling primitives.
    bool waitForSamples(int count);
    bool measureAverages(double& petrolTime, double& pressure);
    int samplesPerWait() const;
    int progressPercent(double samples) const;

    const SAutoSetupReport& report() const { return m_report; }

    // ---- manual adjustment ----
    // One step (+1 or -1) on every selected field; the others stay as typed.
    static void stepFields(std::array<std::string, kCalibCylinders>& fields,
                           const std::array<bool, kCalibCylinders>& selected, int direction);
    // All eight fields into m_mainCorr (parseCorrectionEntry) and
    // writeMainCorr. A field that is no number or out of range is refused
    // first, with a message naming the cylinder, and nothing is stored or
    // written. On a failed write "Nie powiodło się ustawienie urządzenia!" is
    // shown (the record keeps the new values); an error object is shown as its
    // own text, anything else as "Błąd krytyczny.".
    bool storeCorrectionEdits(const std::array<std::string, kCalibCylinders>& fields);
    // stepFields, then storeCorrectionEdits, under the busy cursor.
    bool adjust(std::array<std::string, kCalibCylinders>& fields,
                const std::array<bool, kCalibCylinders>& selected, int direction);

private:
    // A command of the run: timed, and counted as a step of the plan.
    bool command(ECalibCommand c);
    bool run();
    // Ends a failed run: restores the emulator delay when the run had set it
    // to 0, shows `text` (and the restore failure), resets the state. False.
    bool abort(const CNotice& text, EMsgIcon icon = EMsgIcon::Error);
    // Puts the saved emulator delay back into the record and the controller.
    // False when the controller could not be told.
    bool restoreEmulatorDelay();
    void setProgress(int percent);
    // A step of the plan begins / ends; the sink hears of the beginning.
    void beginStep();
    void endStep();
    void reportStage();
    double setAllCorrections(double value);  // returns the value as held
    // Polls the store until it holds `count` samples; the common loop of the
    // two sampling primitives. Returns the samples seen, or nothing on abort.
    std::optional<size_t> pollSamples(int count);
    void notify(const Notify& n) {
        if (n)
            n();
    }

    std::unique_ptr<ICalibDevice> m_device;
    IUiHost& host() { return m_device->host(); }
    CommandRunner m_runCommand;
    Pause m_pause;
    ProgressSink m_progress;
    StageSink m_stage;
    Clock m_clock;
    Notify m_showCorrections;
    Notify m_refreshView;

    std::atomic<bool> m_running{false};
    double m_samplesDone = 0.0;
    // The plan of the run and where it is; what samples and commands took so far.
    std::vector<SCalibStep> m_plan;
    size_t m_step = 0;
    int m_samplesIntoStep = 0;
    int m_percent = 0;
    double m_sampleSeconds = 0.0;
    double m_samplesTimed = 0.0;
    double m_commandSeconds = 0.0;
    int m_commandsTimed = 0;
    bool m_delayZeroed = false;
    // The controller confirmed the write of delay 0: only then can a failed
    // restore have left the car without its delay.
    bool m_delayChanged = false;
    bool m_engineStopped = false;  // a sample showed no injection: the engine stands
    bool m_firstPassWritten = false;  // the controller holds the first pass's correction
    bool m_resultWritten = false;     // ... and then the result
    ICalibDelayMemory* m_delayMemory = nullptr;
    SAutoSetupReport m_report;
};
