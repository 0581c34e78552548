// q385ctl corrections, calibrate and adjust: the petrol-time correction curve
// (shown, set, or computed from drive recordings), the auto-calibration and
// the manual steps of the main corrections.

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "screens/devicedoor.h"
#include "calib/autosetup.h"
#include "calib/mapcreate.h"
#include "calib/timecorr.h"
#include "cli/clicommand.h"
#include "cli/clijson.h"
#include "lang/messages.h"
#include "lang/typednumber.h"
#include "link/diagrecording.h"
#include "screens/settingseditor.h"

namespace {

using json = nlohmann::ordered_json;

// ---- the time-correction curve ----------------------------------------------------------------

void addCorrectionsCommand(CLI::App& app, SCliOptions& o, SCliParseTexts& t) {
    // Exactly one of show, set or compute must follow; fallthrough passes options this subcommand
    // does not know on to the parent parser.
    CLI::App* corrections = app.add_subcommand(
        "corrections", "Show, set or compute the petrol-time correction curve (twenty bands)");
    corrections->require_subcommand(1);
    corrections->fallthrough();
    corrections->footer(
        "\nThe curve holds one whole percentage per petrol-injection-time band: band n\n"
        "covers petrol times from n - 1 to n ms. The controller lengthens or shortens\n"
        "the gas time by it. Values run from -50 to +50.");
    CLI::App* corrShow = corrections->add_subcommand("show", "Print the twenty bands as the controller holds them");
    corrShow->footer(
        "\nOne line a band: band, petrol times (ms), percent. With --json one object\n"
        "{bands: [{band, fromMs, toMs, percent}], tableMask}. Status 1, the group named,\n"
        "when the curve cannot be read from the controller.");
    CLI::App* corrSet = corrections->add_subcommand("set", "Set bands to whole percentages (one write)");
    // The BAND=PCT texts stay strings here; convertBandValues turns them into band values right
    // after parsing.
    corrSet->add_option("values", t.bandAssignments, "BAND=PCT: band 1..20, percent -50..50, e.g. 3=+4 4=-2")
        ->type_name("BAND=PCT")
        ->required();
    corrSet->footer(
        "\nThe other bands keep their values; all are written to the controller at once,\n"
        "then read back and printed. When they cannot be read back nothing is printed\n"
        "(status 1).");
    CLI::App* corrCompute = corrections->add_subcommand(
        "compute", "Compute the corrections from drive recordings (monitor --record files)");
    corrCompute->add_option("recordings", o.recordings, "Recordings of a drive on petrol and one on gas")
        ->type_name("RECORDING.tsv")
        ->required();
    corrCompute->add_flag("--write", o.writeCorrections,
                          "Add the corrections to the controller's curve, as \"Policz korekty\" does");
    corrCompute->footer(
        "\nEvery line of the recordings is one sample, filed once by its vacuum (2 kPa\n"
        "bins) and its fuel. A bin with more than ten samples on both fuels gives the\n"
        "relative difference of the petrol times on gas and on petrol; the bins are\n"
        "averaged per band, bands without data take their neighbours' values, and the\n"
        "curve is smoothed. Prints what would be added to each band (a '*' marks a band\n"
        "measured by the drive); with --write adds it and writes the curve. With --json\n"
        "{bands: [{band, fromMs, toMs, percent, computed, bins}], samples, written}.\n"
        "Without --write no controller is needed.");
}

// corrections set BAND=PCT ...: each band once, a whole percentage.
bool convertBandValues(const SCliParseTexts& t, SCliOptions& o, std::ostream& err) {
    for (const std::string& a : t.bandAssignments) {
        const size_t eq = a.find('=');
        int band = 0, pct = 0;
        // A text without '=' fails at once; from then on ok gates every step, so after the first
        // failed test no further parse runs.
        bool ok = eq != std::string::npos;
        try {
            size_t used = 0;
            // Both sides of '=' must be non-empty: "=5" and "3=" are refused before stoi is
            // called.
            ok = ok && eq > 0 && eq + 1 < a.size();
            if (ok) {
                band = std::stoi(a.substr(0, eq), &used);
                // stoi stops at the first character it cannot read, so used must reach the '=' for
                // the band to count; "3x=4" reads one character against eq 2 and is refused.
                ok = used == eq;
            }
            if (ok) {
                const std::string value = a.substr(eq + 1);
                // The percent may carry a sign: "+4" and "-2" read whole, while "4.5" stops at the
                // dot and is refused.
                pct = std::stoi(value, &used);
                ok = used == value.size();
            }
        } catch (const std::exception&) {
            ok = false;
        }
        ok = ok && band >= 1 && band <= 20 && pct >= -50 && pct <= 50;
        // Each band is compared with the bands already accepted, so "3=1 3=2" is refused at its
        // second assignment; accepted bands keep the order they were given in.
        for (const auto& [b, p] : o.bandValues)
            ok = ok && b != band;
        if (!ok) {
            err << "corrections set: '" << a
                << "' is not BAND=PCT with a band 1..20 given once and a whole percentage -50..50\n";
            return false;
        }
        o.bandValues.emplace_back(band, pct);
    }
    return true;
}

// Two modes: with added (and then bins, which the JSON branch dereferences whenever added is set)
// it prints a computed curve; with both null it prints the curve in the device record, for band i
// + 1 from setupTimes1(i + 1).
int printCorrections(CCliSession& s, const TBandValues* added, const std::array<int, kCorrBandCount>* bins,
                     long samples, bool written) {
    const SCliOptions& o = s.options();
    // Without computed values: the curve the controller holds.
    auto percentOf = [&](int i) {
        // Stored values are truncated toward zero to whole percents (3.7 gives 3, -3.7 gives -3);
        // computed values go through roundPercent.
        return added ? roundPercent((*added)[static_cast<size_t>(i)])
                     : static_cast<int>(std::trunc(s.door().record().setupTimes1(i + 1)));
    };
    if (o.json) {
        json j;
        json bands = json::array();
        for (int i = 0; i < kCorrBandCount; ++i) {
            // Band i + 1 covers i to i + 1 ms of petrol time: band 1 is 0-1 ms, band 20 is 19-20
            // ms.
            json b = {{"band", i + 1}, {"fromMs", i}, {"toMs", i + 1}, {"percent", percentOf(i)}};
            if (added) {
                // The computed value keeps two decimals beside the whole percent: 2.456 is given
                // as 2.46.
                b["computed"] = std::round((*added)[static_cast<size_t>(i)] * 100.0) / 100.0;
                b["bins"] = (*bins)[static_cast<size_t>(i)];
            }
            bands.push_back(b);
        }
        j["bands"] = bands;
        if (added) {
            j["samples"] = samples;
            j["written"] = written;
        } else {
            // tableMask appears only for the stored curve; computed output carries samples and
            // written instead.
            j["tableMask"] = s.door().record().m_tableMask;
        }
        s.print(cliJsonText(j) + "\n");
        return kExitOk;
    }
    std::string out = tr(msg::kTimeCorrectionsTitle) + "\n";
    // Example: band 3, measured, at +4 prints "  3*   2-3 ms    +4", well within the buffer.
    char line[64];
    for (int i = 0; i < kCorrBandCount; ++i) {
        // The '*' can only appear in computed output, where bins is given, and only for a band
        // with at least one bin.
        const bool measured = bins && (*bins)[static_cast<size_t>(i)] > 0;
        std::snprintf(line, sizeof line, "%3d%s %5s ms  %+4d\n", i + 1, measured ? "*" : " ",
                      (std::to_string(i) + "-" + std::to_string(i + 1)).c_str(), percentOf(i));
        out += line;
    }
    s.print(out);
    return kExitOk;
}

int runCorrections(CCliSession& s) {
    const SCliOptions& o = s.options();
    CCliUiHost& host = s.host();
    const std::string& action = o.correctionsAction;
    if (action == "compute") {
        // Every line of every recording is one sample, filed once.
        CMapRecording rec;
        // Counts only lines that gave a map sample; lines mapSampleFromRecordingLine rejects are
        // skipped without being counted.
        long samples = 0;
        // The reader and the verdict of replay: a file without a sample is
        // refused, damaged lines are skipped and counted.
        for (const std::string& path : o.recordings) {
            CDiagRecording recording;
            // loadRecording has said why; its status ends the command at the first bad file, so
            // nothing is computed or written from part of the recordings.
            if (int failed = s.loadRecording(path, recording))
                return failed;
            for (const SDiagRecord& r : recording.records()) {
                // Inside this loop s names the sample, shadowing the session.
                std::optional<SMapSample> s = mapSampleFromRecordingLine(diagRecordLine(r));
                if (!s)
                    continue;
                rec.file(*s);
                ++samples;
            }
            // Damaged lines give one warning per file but do not stop the computation.
            if (recording.damagedLines() > 0)
                host.messageBox(tr(msg::kReplayDamagedLines) + std::to_string(recording.damagedLines()) + " (" +
                                      path + ")",
                                  EMsgIcon::Warning);
        }
        // The curve and bin counts are computed even without data; the warning below only informs,
        // and neither printing nor --write is stopped by it.
        const TBandValues added = correctionsToAdd(rec);
        const auto bins = bandBinCounts(rec);
        if (!rec.hasData())
            host.messageBox(tr(msg::kCliNoMapData), EMsgIcon::Warning);
        bool written = false;
        // Only with --write is a controller opened; without it runFirst has already run this path
        // before any port setup.
        if (o.writeCorrections) {
            if (int failed = s.connect(false))
                return failed;
            // Any result other than Written ends with status 1 and the message correctionsMessage
            // gives for it.
            const ECorrectionsResult r = s.door().writeCorrections(added);
            if (r != ECorrectionsResult::Written) {
                s.say(correctionsMessage(r));
                return kExitFailed;
            }
            written = true;
        }
        return printCorrections(s, &added, &bins, samples, written);
    }
    if (int failed = s.connect(false))
        return failed;
    // The bands shown, and those a change keeps, are the controller's.
    using G = EBlock;
    // set checks through keepGroups, as the bands not named keep the values read from the
    // controller; show checks through requireGroups, as it prints them; either failing ends with
    // status 1.
    if (action == "set" ? !s.door().keepGroups({G::SetupTimes}) : !s.door().requireGroups({G::SetupTimes}))
        return kExitFailed;
    if (action == "set") {
        // Bands not named stay empty; "3=+4" fills index 2.
        std::array<std::optional<int>, kTimeCorrPoints> values;
        for (const auto& [band, pct] : o.bandValues)
            values[static_cast<size_t>(band - 1)] = pct;
        if (s.door().storeSetupTimes(values) != EStoreResult::Written) {
            s.say(msg::kSettingsWriteFailed);
            return kExitFailed;
        }
        // What is printed is the curve the controller holds, read back, not the one sent.
        if (!s.door().isConnected() || !s.door().readSetupTimes()) {
            s.say(msg::kCorrectionsNotReadBack);
            return kExitFailed;
        }
    }
    // show, and set after its read-back, both print the controller's curve from the device record.
    return printCorrections(s, nullptr, nullptr, 0, false);
}

// ---- auto-calibration ------------------------------------------------------------------------

void addCalibrationCommands(CLI::App& app, SCliOptions& o, SCliParseTexts&) {
    CLI::App* calibrate = app.add_subcommand(
        "calibrate", "Auto-calibration: derive the main gas-time correction (needs --yes)");
    // Without this flag runCalibrate explains the procedure and ends with the usage status, before
    // connecting.
    calibrate->add_flag("-y,--yes", o.yes,
                        "Confirm: the engine is warm and idles steadily, start the calibration");
    calibrate->footer(
        "\nWith the engine warm and idling, the controller is switched between petrol\n"
        "and gas several times; in each mode the petrol injection time of the car's\n"
        "ECU is measured, and the difference gives one correction written to all eight\n"
        "cylinders. The gas pressure on gas sets the pressure reference. It takes\n"
        "about a minute and a half. Without --yes it only says what it will do\n"
        "(status 2). The progress is a bar on stderr, the warnings are printed as they\n"
        "come, the final correction goes to stdout. A standing engine ends the run\n"
        "with status 1 and says so. Ctrl-C stops the run: the\n"
        "emulator delay is put back and the status is 1. With --json one object with\n"
        "the keys diffs (ms, in measuring order), startCorrection, firstPass, final,\n"
        "pressureKpa, pressureRef, switchPressure and emulatorDelay.");

    CLI::App* adjust = app.add_subcommand(
        "adjust", "Step the main corrections of chosen cylinders by 0.01 ms");
    // With ',' as delimiter "1,3" gives cylinders 1 and 3, each checked against 1..8, so runAdjust
    // can index c - 1 (0..7) directly.
    adjust->add_option("--cylinders", o.cylinders, "Cylinders to change, e.g. 1,3 (default: all)")
        ->type_name("N[,N...]")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::Validator(CLI::Range(1, 8)).description(""));
    // The amounts stay text; adjustSteps reads them in checkAdjust and again in runAdjust.
    adjust->add_option("amount", o.amounts, "+0.01 or -0.01 per step, e.g. +0.02 or +0,02 (repeatable)")
        ->type_name("+MS|-MS")
        ->required();
    adjust->footer(
        "\nEach step of 0.01 ms stays within -3.00 .. 6.00 ms. The other cylinders keep\n"
        "their values; all eight are written to the controller and printed. When the\n"
        "corrections cannot be read nothing is written or printed (status 1).\n"
        "Example: q385ctl adjust --cylinders 2,4 -0.03");
}

// The check is shared by the whole family, so it tests the command name; calibrate always passes.
bool checkAdjust(SCliOptions& o, std::ostream& err) {
    if (o.command == "adjust" && !adjustSteps(o.amounts)) {
        err << "adjust: an amount is a whole number of 0.01 ms steps, e.g. +0.02 or -0,01\n";
        return false;
    }
    return true;
}

int runCalibrate(CCliSession& s) {
    const SCliOptions& o = s.options();
    CCliUiHost& host = s.host();
    CDeviceDoor& door = s.door();
    if (!o.yes) {
        // Said before any port is opened: the fitter must prepare the car first.
        host.messageBox(tr(msg::kCliCalibrateExplain), EMsgIcon::Information);
        return kExitUsage;
    }
    // Calibration connects with liveView true; every other connect in this file passes false.
    if (int failed = s.connect(true))
        return failed;
    const std::unique_ptr<CAutoSetup> made = door.makeAutoSetup();
    CAutoSetup& setup = *made;
    // Handed over by address, so it is declared here and outlives the doWork call below.
    CRegistryCalibDelayMemory delayMemory;
    setup.setDelayMemory(&delayMemory);
    // The pause is where Ctrl-C is polled: after each sleep the interrupt flag is checked and
    // stop() is asked for, so an interruption takes effect at the next pause, not mid-step.
    setup.setPause([&setup](uint32_t ms) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        // Ctrl-C is the Stop button.
        if (cliInterrupted())
            setup.stop();
    });
    host.setProgressBar(true);
    // The bar runs from 0 to 100, and the progress sink passes the procedure's percent straight
    // on.
    host.progressBegin(tr(msg::kCliCalibrating), 100);
    setup.setProgressSink([&host](int percent) { host.progressStep(percent); });
    // Each stage on its own line as it begins; beside the bar the step and the time left.
    std::string stageShown;
    // stageShown keeps the phase last named, so a phase is noted once when it begins, while the
    // detail beside the bar is refreshed on every call.
    setup.setStageSink([&](const SCalibProgress& p) {
        const std::string stageName = calibPhaseText(p.step);
        if (stageName != stageShown) {
            stageShown = stageName;
            host.note(stageName);
        }
        host.setProgressDetail(calibStageText(p.step) + ", " + calibTimeLeftText(p.secondsLeft));
    });
    setup.start();
    const bool ok = setup.doWork();
    host.progressEnd();
    host.setProgressBar(false);
    const SAutoSetupReport& r = setup.report();
    // What the run left, as the window's summary says it (stdout keeps the
    // result alone); its outcome line was said by the procedure's own message.
    if (!o.json && (ok || r.startWritten)) {
        // The delay that could not be put back was said with the failure itself.
        const std::vector<std::string> lines = calibSummaryLines(r, ok);
        // Summary lines from the second on are noted, except one equal to the delay-restore
        // failure text; the summary shows after a success or after a failure that had already
        // written the start correction.
        const std::string delaySaid = r.delayRestoreFailed ? tr(msg::kCalibDelayRestoreFailed) : std::string();
        for (size_t i = 1; i < lines.size(); ++i)
            if (lines[i] != delaySaid)
                host.note(lines[i]);
    }
    // The JSON object is printed whether the run succeeded or not; ok carries the outcome.
    if (o.json) {
        // Numbers as the text output and the screen print them (two decimals
        // for times, one for the pressure, the delay to the 25 ms step), not
        // the binary fractions the arithmetic left.
        auto opt = [](const std::optional<double>& v, int decimals) {
            // A missing value becomes JSON null, so every key is always present.
            return v ? json(roundedTo(*v, decimals)) : json(nullptr);
        };
        json diffs = json::array();
        for (double d : r.diffs)
            diffs.push_back(roundedTo(d, 2));
        json j;
        j["ok"] = ok;
        j["diffs"] = diffs;
        j["startCorrection"] = roundedTo(r.startCorrection, 2);
        j["firstPass"] = opt(r.firstPass, 2);
        j["final"] = opt(r.finalCorrection, 2);
        j["pressureKpa"] = opt(r.pressureKpa, 1);
        // pressureRef and switchPressure are null whenever no pressure was measured, whatever
        // values they hold.
        j["pressureRef"] = r.pressureKpa ? json(r.pressureRef) : json(nullptr);
        j["switchPressure"] = r.pressureKpa ? json(r.switchPressure) : json(nullptr);
        // The delay is read from the device record after the run, rounded to three decimals.
        j["emulatorDelay"] = roundedTo(door.record().m_base.m_emulatorDelay, 3);
        j["emulatorDelayRestored"] = !r.delayRestoreFailed;
        s.print(cliJsonText(j, -1) + "\n");
    } else if (ok && r.finalCorrection) {
        s.print(tr(msg::kCliFinalCorrection) + ": " + correctionText(*r.finalCorrection) + "\n");
    }
    // The stopped warning comes only for a failed run with the interrupt flag set; an interruption
    // after a successful run says nothing.
    if (!ok && cliInterrupted())
        host.messageBox(tr(msg::kCliCalibrateStopped), EMsgIcon::Warning);
    return ok ? kExitOk : kExitFailed;
}

int runAdjust(CCliSession& s) {
    const SCliOptions& o = s.options();
    CDeviceDoor& door = s.door();
    // Already checked in checkAdjust; a nullopt here still ends with the usage status before any
    // port is opened.
    const std::optional<int> steps = adjustSteps(o.amounts);
    if (!steps)
        return kExitUsage;
    if (int failed = s.connect(false))
        return failed;
    // The steps start from the controller's corrections, never from defaults.
    if (!door.keepGroups({EBlock::MainCorr}))
        return kExitFailed;
    const std::unique_ptr<CAutoSetup> made = door.makeAutoSetup();
    CAutoSetup& setup = *made;
    std::array<std::string, kCalibCylinders> fields;
    std::array<bool, kCalibCylinders> selected{};
    // The corrections are stepped as the text the window's fields hold, starting from the values
    // read from the controller.
    for (int i = 0; i < kCalibCylinders; ++i)
        fields[static_cast<size_t>(i)] = correctionText(door.record().m_mainCorr.m_mainCorr[static_cast<size_t>(i)]);
    // Cylinder n selects index n - 1; a repeated number sets the same flag again.
    for (int c : o.cylinders)
        selected[static_cast<size_t>(c - 1)] = true;
    if (o.cylinders.empty())
        selected.fill(true);
    // Example: "+0.02 -0.05" sum to -3 steps: direction is -1, stepFields runs twice on the texts,
    // and adjust makes the third step and writes. Zero steps, as "+0.01 -0.01", skip stepping and
    // write the unchanged fields through storeCorrectionEdits.
    const int direction = *steps < 0 ? -1 : 1;
    for (int i = 0; i < std::abs(*steps) - 1; ++i)
        CAutoSetup::stepFields(fields, selected, direction);
    const bool ok = *steps == 0 ? setup.storeCorrectionEdits(fields) : setup.adjust(fields, selected, direction);
    // What the controller holds now (after a failure: read back when possible;
    // when that fails too nothing is known, and nothing is printed).
    if (!ok && !(door.isConnected() && door.readMainCorr()))
        return kExitFailed;
    // After a failed write that could be read back, the controller's values are printed and the
    // status is still 1.
    const auto& corr = door.record().m_mainCorr.m_mainCorr;
    if (o.json) {
        json j;
        j["ok"] = ok;
        json list = json::array();
        // Rounded to two decimals, the 0.01 ms step of the corrections.
        for (double v : corr)
            list.push_back(roundedTo(v, 2));
        j["corrections"] = list;
        s.print(cliJsonText(j, -1) + "\n");
    } else {
        std::string line = tr(msg::kCliMainCorrections) + ":";
        for (double v : corr)
            line += " " + correctionText(v);
        s.print(line + "\n");
    }
    return ok ? kExitOk : kExitFailed;
}

}  // namespace

SCliCommand correctionsCommand() {
    SCliCommand c;
    c.names = {"corrections"};
    c.add = addCorrectionsCommand;
    c.convert = convertBandValues;
    // Computing from recordings without writing needs no controller.
    c.runFirst = [](CCliSession& s) -> std::optional<int> {
        // compute without --write runs whole here, before any port or the document is set up, and
        // its status ends the run; any other action returns nullopt and goes through connect and
        // run.
        const SCliOptions& o = s.options();
        if (o.correctionsAction == "compute" && !o.writeCorrections)
            return runCorrections(s);
        return std::nullopt;
    };
    c.run = runCorrections;
    return c;
}

SCliCommand calibrationCommands() {
    SCliCommand c;
    c.names = {"calibrate", "adjust"};
    c.add = addCalibrationCommands;
    c.check = checkAdjust;
    // Any command other than "calibrate" is taken as "adjust", the family's other name.
    c.run = [](CCliSession& s) { return s.options().command == "calibrate" ? runCalibrate(s) : runAdjust(s); };
    return c;
}

// Each amount is read as the fields read it ("+0,02" or "+0.02"), must not exceed 9 in magnitude
// and must be a nonzero whole number of 0.01 steps; the steps of all amounts are summed. Examples:
// "+0.02" gives 2, "0.015" (1.5 steps) and "0.004" (rounds to 0) are refused, and "+0.01 -0.01"
// sums to 0.
std::optional<int> adjustSteps(const std::vector<std::string>& amounts) {
    int steps = 0;
    for (const std::string& a : amounts) {
        const std::optional<double> typed = parseTypedNumber(a);
        if (!typed || std::fabs(*typed) > 9.0)
            return std::nullopt;
        const double v = *typed;
        // Division by 0.01 is generally not exact in binary, so n is rounded and accepted within
        // 1e-6 of a whole number instead of being tested for equality.
        const double n = v / 0.01;
        const double whole = std::round(n);
        if (whole == 0 || std::fabs(n - whole) > 1e-6)
            return std::nullopt;
        steps += static_cast<int>(whole);
    }
    return steps;
}
