// q385ctl monitor and replay: live engine values as they arrive, and a
// recording printed as monitor prints them.

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "screens/devicedoor.h"
#include "cli/clicommand.h"
#include "cli/clijson.h"
#include "errors/caught.h"
#include "lang/messages.h"
#include "data/rawrules.h"
#include "lang/texttables.h"
#include "lang/utf.h"
#include "link/diagrecording.h"
#include "link/samplerecorder.h"
#include "platform/regularfile.h"
#include "screens/livevalues.h"
#include "screens/stripformat.h"

namespace {

using json = nlohmann::ordered_json;
using namespace std::chrono_literals;
using TCaptions = std::array<std::string, kStripValueCount>;

// Registers monitor and replay. --format is stored as text in t.format and is turned into the enum
// later by convertFormat.
void addMonitorCommands(CLI::App& app, SCliOptions& o, SCliParseTexts& t) {
    CLI::App* monitor = app.add_subcommand("monitor", "Print live engine values as they arrive");
    monitor->add_option("-n,--count", o.count, "Stop after COUNT samples (default: until Ctrl-C)")
        ->type_name("COUNT")
        ->check(CLI::Validator(CLI::Range(1L, 1000000000L)).description(""));
    monitor->add_option("--format", t.format,
                        "text (readable), tsv (the recording format), json (one object a line) or csv (for a spreadsheet)")
        ->type_name("text|tsv|json|csv")
        ->check(CLI::Validator(CLI::IsMember({"text", "tsv", "json", "csv"})).description(""));
    monitor->add_option("--record", o.record,
                        "Also record every sample to FILE in the recording format")
        ->type_name("FILE");
    monitor->add_flag("--exit-on-loss", o.exitOnLoss,
                      "End with status 3 when the link is lost, instead of reconnecting");
    monitor->footer(
        "\nAbout eight samples a second. The tsv lines have 24 tab-separated values:\n"
        "fuel state, engine speed, petrol and gas injection time of cylinders 1 to 8\n"
        "(ms), gas pressure and manifold pressure (kPa), gas and reducer temperature\n"
        "(°C), lambda 1 and lambda 2 (V). After a lost link the program reconnects and\n"
        "goes on, as the window does. The csv lines are led by a header line and the\n"
        "sample number; numbers always have a decimal point.\n"
        "The text and json lines end with lambda 1, and lambda 2 when the settings fit\n"
        "it, in volts with the side of the mixture by the probe type (lean, rich, or\n"
        "none between): json keys lambda1V, lambda1Side, lambda2V, lambda2Side.");

    CLI::App* replay = app.add_subcommand("replay", "Print a recording as monitor prints live values");
    replay->add_option("file", o.file, "A recording (monitor --record, or recorded in the window)")
        ->type_name("FILE")
        ->required();
    replay->add_option("--format", t.format, "text, tsv, json or csv, as for monitor")
        ->type_name("text|tsv|json|csv")
        ->check(CLI::Validator(CLI::IsMember({"text", "tsv", "json", "csv"})).description(""));
    // The option handle is kept so that --fast can be made to exclude --speed.
    CLI::Option* speed = replay->add_option("--speed", o.replaySpeed,
                                            "Times the recorded rate of about eight samples a second (default 1)")
        ->type_name("X")
        ->transform(typedNumberInput())
        ->check(CLI::Validator(CLI::Range(0.01, 1000.0)).description(""));
    replay->add_flag("--fast", o.replayFast, "As fast as possible")->excludes(speed);
    replay->add_option("--from", o.logFrom, "From S seconds after the recording's start (default: its start)")
        ->type_name("S")
        ->transform(typedNumberInput())
        ->check(CLI::NonNegativeNumber);
    replay->add_option("--to", o.logTo, "To S seconds after the recording's start (default: its end)")
        ->type_name("S")
        ->transform(typedNumberInput())
        ->check(CLI::NonNegativeNumber);
    replay->footer(
        "\nNo controller is needed. Damaged lines are skipped; their count is told at\n"
        "the end. Exit status 4 when the file cannot be read or holds no sample.\n"
        "A recording has no clock: sample N is at (N - 1) / 8 s, as diagnose times it;\n"
        "--from and --to keep the samples of that span, with their own numbers\n"
        "(exit status 1 when the span holds none).\n"
        "A recording holds no settings: lambda is read as a 0-1 V probe, and lambda 2\n"
        "is shown when the recording holds its voltage.");

}

bool convertFormat(const SCliParseTexts& t, SCliOptions& o, std::ostream& err) {
    // Checked only for replay and only when both ends are given; equal ends are allowed and keep a
    // single sample time.
    if (o.command == "replay" && o.logFrom && o.logTo && *o.logTo < *o.logFrom) {
        err << "replay: --to must not come before --from\n";
        return false;
    }
    // Any other text, including an unset format, falls through to Text.
    o.format = t.format == "tsv" ? EMonitorFormat::Tsv
             : t.format == "json" ? EMonitorFormat::Json
             : t.format == "csv" ? EMonitorFormat::Csv
                                 : EMonitorFormat::Text;
    return true;
}

// The captions of the strip's eight values in the current language, in the
// order of EStripValue; the Polish caption where a language lacks one.
TCaptions stripCaptions() {
    // The order must follow EStripValue, because index i is cast to EStripValue both for the
    // fallback caption below and in printValues.
    static constexpr int32_t ids[kStripValueCount] = {
        LPGBarId::kPetrolTimeCaption, LPGBarId::kLpgTimeCaption,  LPGBarId::kRpmCaption,
        LPGBarId::kPressureCaption,   LPGBarId::kGasTempCaption,  LPGBarId::kReducerTempCaption,
        LPGBarId::kVoltageCaption,    LPGBarId::kVacuumCaption,
    };
    std::array<std::string, kStripValueCount> out;
    CLPGBarTexts texts;
    for (int i = 0; i < kStripValueCount; ++i) {
        // When the text lookup fails under runLogged, the caption from stripValueMeta is used
        // instead.
        if (!runLogged("live strip caption", [&] { out[i] = texts.text(ids[i]); }))
            out[i] = stripValueMeta(static_cast<EStripValue>(i)).caption;
    }
    return out;
}

// Shared by monitor and replay. Tsv and csv print the raw record, while json and text print the
// live values; cylinderCount limits how many cylinders the json lists.
bool printValues(CCliSession& s, const TCaptions& captions, uint32_t sequence, const SDiagRecord& record,
                 const SLiveValues& v, int cylinderCount) {
    const SCliOptions& o = s.options();
    switch (o.format) {
    case EMonitorFormat::Tsv:
        return s.print(diagRecordLine(record));
    case EMonitorFormat::Csv:
        return s.print(diagCsvLine(sequence, record));
    case EMonitorFormat::Json: {
        json j;
        j["seq"] = sequence;
        j["fuel"] = v.fuelState;
        // Rounded as the strip shows them.
        j["rpm"] = static_cast<long long>(roundInt(v.rpm));
        j["petrolMs"] = v.petrolTimeMs;
        j["lpgMs"] = v.lpgTimeMs;
        json cylinders = json::array();
        for (int i = 0; i < cylinderCount; ++i)
            cylinders.push_back({{"petrolMs", v.cylinders[i].petrolMs}, {"lpgMs", v.cylinders[i].lpgMs}});
        j["cylinders"] = cylinders;
        j["gasPressureKPa"] = static_cast<long long>(roundInt(v.gasPressureKPa));
        j["intakeVacuumKPa"] = static_cast<long long>(roundInt(v.intakeVacuumKPa));
        j["gasTempC"] = static_cast<long long>(roundInt(v.gasTemprC));
        j["reducerTempC"] = static_cast<long long>(roundInt(v.reducerTemprC));
        j["supplyV"] = round1(v.supplyVolts);
        // One key pair per lambda reading that lambdaReadings yields, so lambda2V and lambda2Side
        // appear only when a second reading is present.
        for (const SLambdaReading& r : lambdaReadings(v)) {
            const std::string name = "lambda" + std::to_string(r.probe);
            j[name + "V"] = r.volts;
            j[name + "Side"] = lambdaSideName(r.side);
        }
        // Printed as one object per line, as the help text promises for json.
        return s.print(cliJsonText(j, -1) + "\n");
    }
    case EMonitorFormat::Text:
        break;
    }
    // Text line: sequence number, fuel word, then each strip value as caption, value and, when it
    // has one, a unit.
    const auto texts = stripValueTexts(v);
    std::string line = std::to_string(sequence) + "  " +
                       tr(v.fuelState == CDiag::kFuelPetrol ? msg::kPetrolCaps : msg::kLpg);
    for (int i = 0; i < kStripValueCount; ++i) {
        const SStripValueMeta& meta = stripValueMeta(static_cast<EStripValue>(i));
        line += "  " + captions[i] + " " + texts[i];
        if (meta.unit && *meta.unit)
            line += std::string(" ") + meta.unit;
    }
    for (const SLambdaReading& r : lambdaReadings(v))
        line += "  " + tr(lambdaCaption(r.probe)) + " " + lambdaReadingText(r, tr(lambdaSideWord(r.side)));
    return s.print(line + "\n");
}

// The settings are read from the door for each sample, and the cylinder count comes from the
// connected device's injector count.
bool printSample(CCliSession& s, const TCaptions& captions, const CDiag& sample) {
    CDeviceDoor& door = s.door();
    const SDiagSettings settings = door.diagSettings();
    return printValues(s, captions, sample.sequence(), diagRecordOf(sample, settings), liveValuesFromSample(sample, settings),
                       barCellCount(door.record().m_devInfo.m_injCount));
}

// Polls every 50 ms so that Ctrl-C is noticed quickly; it returns false only when interrupted, and
// keeps trying for as long as it is not.
bool waitReconnected(CCliSession& s) {
    CDeviceDoor& door = s.door();
    // As the window does: the first attempt after a second, then every five.
    auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(CDeviceDoor::kReconnectFirstDelayMs);
    while (!cliInterrupted()) {
        if (std::chrono::steady_clock::now() < next) {
            std::this_thread::sleep_for(50ms);
            continue;
        }
        if (door.reconnect())
            return true;
        next = std::chrono::steady_clock::now() + std::chrono::milliseconds(CDeviceDoor::kReconnectPeriodMs);
    }
    return false;
}

// Order: check the record file, connect, require diagnostics, start recording, print the csv
// header, start live view, then poll until the count is reached, an interrupt comes or an exit
// condition is met.
int runMonitor(CCliSession& s) {
    const SCliOptions& o = s.options();
    CCliUiHost& host = s.host();
    CDeviceDoor& door = s.door();
    // A recording that cannot be made is refused before any port is opened.
    if (!o.record.empty()) {
        std::string target;
        // Only whether the path can be written is used here; the file itself is opened later by
        // the recorder.
        const SFileResult where = resolveWriteTarget(o.record, target);
        if (!where.ok()) {
            s.say(msg::kCliRecordFileFailed, fileProblemText(o.record, where));
            return kExitFileError;
        }
    }
    if (int failed = s.connect(false))
        return failed;
    if (!door.isDiagCapable()) {
        s.say(msg::kCliNoDiagnostics);
        return kExitFailed;
    }
    // The recording is written here rather than by the polling thread, so that
    // it goes on in the same file across a reconnection; the lines are the same.
    // The session stops it at the end of the run.
    CSampleRecorder& recorder = door.sampleRecorder();
    if (!o.record.empty() && !recorder.start(o.record)) {
        s.say(msg::kCliRecordFileFailed, fileProblemText(o.record, recorder.problem()));
        return kExitFileError;
    }
    const TCaptions captions = stripCaptions();
    if (o.format == EMonitorFormat::Csv && !s.print(diagCsvHeader()))
        return kExitFailed;
    door.startLiveView();
    // The result is thrown away, so a loss flagged before the loop starts is not reported as a
    // loss inside it.
    host.takeLinkLost();

    long printed = 0;
    CSampleCursor cursor;
    std::vector<CDiag> samples;
    // A count of 0 means no limit; otherwise printed counts up to o.count.
    while (!cliInterrupted() && (o.count == 0 || printed < o.count)) {
        samples.clear();
        // Appends only the samples that the cursor has not yet handed out; after a reconnection
        // the cursor is reset below.
        cursor.takeNew(door.diagData(), samples);
        for (const CDiag& sample : samples) {
            if (recorder.isRecording() && !recorder.record(sample, door.diagSettings())) {
                // Said by closeRecording(), with the file that holds the samples so far.
                return kExitFileError;
            }
            if (!printSample(s, captions, sample))
                return s.printFailedStatus();
            // This break leaves only the inner loop; the check after the loop ends the outer one.
            if (o.count != 0 && ++printed >= o.count)
                break;
        }
        if (o.count != 0 && printed >= o.count)
            break;
        // A loss is taken from either the host's flag or the door no longer being connected.
        if (host.takeLinkLost() || !door.isConnected()) {
            s.say(msg::kCliLinkLost);
            if (o.exitOnLoss)
                return kExitNoController;
            // Interrupted while waiting, the run ends with kExitOk like any other Ctrl-C.
            if (!waitReconnected(s))
                break;
            host.messageBox(tr(msg::kCliReconnected), EMsgIcon::Information);
            cursor.reset();
            continue;
        }
        // Several polls fit into each sample interval of about 125 ms, which keeps the delay
        // before a sample is printed short.
        std::this_thread::sleep_for(40ms);
    }
    return kExitOk;
}

// Samples [first, last) of a recording of `count` samples whose times, (N - 1) / 8 s
// for sample N, lie within [from, to] seconds.
struct SReplaySpan {
    size_t first = 0;
    size_t last = 0;
};
// With 125 ms per sample (eight a second), --from 1.0 gives ceil(8 − 1e-9) = 8, the index of
// sample 9 at 1.0 s. --to 2.0 gives floor(16 + 1e-9) + 1 = 17, so index 16 (2.0 s) is the last one
// kept. The epsilons keep exact multiples inside the span, and both ends are capped at count.
SReplaySpan replaySpan(size_t count, std::optional<double> fromS, std::optional<double> toS) {
    const double step = CDiagRecording::kSampleIntervalMs / 1000.0;
    SReplaySpan span{0, count};
    if (fromS)
        span.first = std::min(count, static_cast<size_t>(std::ceil(*fromS / step - 1e-9)));
    if (toS)
        span.last = std::min(count, static_cast<size_t>(std::floor(*toS / step + 1e-9)) + 1);
    return span;
}

int runReplay(CCliSession& s) {
    const SCliOptions& o = s.options();
    CCliUiHost& host = s.host();
    CDiagRecording recording;
    if (int failed = s.loadRecording(o.file, recording))
        return failed;
    const TCaptions captions = stripCaptions();
    if (o.format == EMonitorFormat::Csv && !s.print(diagCsvHeader()))
        return kExitFailed;
    // The recorded rate, paced against the clock so that printing does not slow it.
    const auto start = std::chrono::steady_clock::now();
    // At --speed 2 each sample is due 62.5 ms after the previous one.
    const double intervalMs = CDiagRecording::kSampleIntervalMs / o.replaySpeed;
    // A recording holds no settings: lambda 2 is shown when the recording holds
    // its voltage (it is written as 0 where the probe is not fitted), and the
    // probe is read as a 0-1 V one.
    const bool lambdaSecond = std::any_of(recording.records().begin(), recording.records().end(),
                                          [](const SDiagRecord& r) { return r.lambda2V != 0.0; });
    // The span asked for, by the recording's clock of eight samples a second.
    const SReplaySpan span = replaySpan(recording.size(), o.logFrom, o.logTo);
    // The span is empty when --from lies past the end, or when no sample time falls between the
    // two ends: --from 0.01 --to 0.1 gives first = 1 and last = 1.
    if (span.first >= span.last) {
        host.messageBox(tr(msg::kReplayNoneInSpan) + utf8Escaped(o.file), EMsgIcon::Error);
        return kExitFailed;
    }
    int status = kExitOk;
    for (size_t i = span.first; i < span.last && !cliInterrupted(); ++i) {
        if (!o.replayFast) {
            const auto due =
                start + std::chrono::microseconds(static_cast<int64_t>((i - span.first) * intervalMs * 1000.0));
            while (!cliInterrupted() && std::chrono::steady_clock::now() < due)
                std::this_thread::sleep_until(std::min(due, std::chrono::steady_clock::now() + 50ms));
            if (cliInterrupted())
                break;
        }
        // The number is the sample's position in the whole recording, so a span starting at index
        // 8 prints sample 9 first.
        const uint32_t sequence = static_cast<uint32_t>(i + 1);
        const SDiagRecord& r = recording.records()[i];
        // The recording's full cylinder count is used, since there is no device to ask.
        if (!printValues(s, captions, sequence, r, liveValuesFromRecord(r, sequence, lambda_type::k0to1V, lambdaSecond),
                         CDiag::kCylinders)) {
            status = s.printFailedStatus();
            break;
        }
    }
    // Reported after the loop, so the count is shown even after an interrupt or a print failure.
    if (recording.damagedLines() > 0)
        host.messageBox(tr(msg::kReplayDamagedLines) + std::to_string(recording.damagedLines()),
                          EMsgIcon::Warning);
    return status;
}

}  // namespace

// Bundles both subcommands. needsNoPort and runFirst let replay run without a controller; for
// monitor, runFirst returns no status and runMonitor is the run entry.
SCliCommand monitorCommands() {
    SCliCommand c;
    c.names = {"monitor", "replay"};
    c.add = addMonitorCommands;
    c.convert = convertFormat;
    c.needsNoPort = [](const SCliOptions& o) { return o.command == "replay"; };
    // Printing a recording needs no controller.
    c.runFirst = [](CCliSession& s) -> std::optional<int> {
        if (s.options().command == "replay")
            return runReplay(s);
        return std::nullopt;
    };
    c.run = runMonitor;
    return c;
}
