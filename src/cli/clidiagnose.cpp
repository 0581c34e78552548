// q385ctl diagnose: what a test drive says about the installation, from
// recordings or from the drive kept with a visit; no controller, no port.

#include <cstdio>
#include <ostream>

#include <CLI/CLI.hpp>

#include "analysis/diagnosis.h"
#include "cli/clicommand.h"
#include "cli/clidrive.h"
#include "cli/clijson.h"
#include "cli/cliworkshopdb.h"
#include "app/settingsbackup.h"
#include "data/settingsfile.h"
#include "workshop/workshopdb.h"
#include "lang/messages.h"
#include "lang/notice.h"
#include "link/diagrecording.h"
#include "screens/drivediagnosis.h"

namespace {

// Registers diagnose with recording files as positionals, plus --visit and --settings; the parse
// texts go unused. checkDiagnose and runDiagnose read the options from SCliOptions.
void addDiagnoseCommand(CLI::App& app, SCliOptions& o, SCliParseTexts&) {
    CLI::App* diagnose = app.add_subcommand("diagnose", "Diagnose the installation from a drive: findings with their evidence");
    diagnose->add_option("files", o.recordings, "Recordings of the drive, in the order they were made")
        ->type_name("FILE");
    // The range starts at 1 so that 0 keeps meaning no visit was given, which is the value
    // checkDiagnose and readDriveArgument test for.
    diagnose->add_option("--visit", o.diagnoseVisit, "The drive kept with this visit of the workshop database")
        ->type_name("ID")
        ->check(CLI::Validator(CLI::Range(1LL, 9223372036854775807LL)).description(""));
    diagnose->add_option("--settings", o.file, "The controller's settings (.ssf) the car was driven with")
        ->type_name("FILE.ssf");
    diagnose->footer(
        "\nNo controller is needed. Findings, worst first: pressure-low, gas-cold,\n"
        "injector-limit, cylinder-off, mixture-lean, mixture-rich, fallback (warning or\n"
        "fault), and the coverage of the map (info), then the samples per map cell.\n"
        "Without --settings a visit's settings snapshot is used when one is kept;\n"
        "without settings the reducer pressure is the median at idle on gas and the\n"
        "lambda probe is taken as 0-1 V. The thresholds are kept in the section\n"
        "[Diagnosis] of the configuration file. Damaged lines are skipped and counted.\n"
        "With --json {samples, seconds, skipped, settings, findings: [{kind, severity,\n"
        "cylinder, from, to, values, text}], coverage}. Exit status 0: no warning or\n"
        "fault, 1: a warning or a fault, 4: a file cannot be read or holds no sample.");
}

bool checkDiagnose(SCliOptions& o, std::ostream& err) {
    if (o.command != "diagnose")
        return true;
    // Both sides are equal when neither source or both are given. No files and no visit gives true
    // == true, and files with --visit 3 gives false == false; both cases are refused.
    if (o.recordings.empty() == (o.diagnoseVisit == 0)) {
        err << "diagnose: give the recordings of a drive or --visit ID, not both\n";
        return false;
    }
    return true;
}

// Each row is copied into a std::vector<int>, so the result is a JSON array holding one integer
// array per row of the grid.
TCliJson gridJson(const SDriveCoverage::TGrid& grid) {
    TCliJson rows = TCliJson::array();
    for (const auto& row : grid)
        rows.push_back(TCliJson(std::vector<int>(row.begin(), row.end())));
    return rows;
}

// Builds the --json object. Times and values are rounded to three decimals, there is one entry per
// finding, and the coverage grids come with the band labels they are read against.
TCliJson diagnosisJson(const SDiagnosis& d, int skipped) {
    TCliJson j;
    j["samples"] = d.samples;
    j["seconds"] = roundedTo(d.seconds, 3);
    j["skipped"] = skipped;
    j["settings"] = d.settings;
    TCliJson findings = TCliJson::array();
    for (const SFinding& f : d.findings) {
        TCliJson x;
        x["kind"] = findingKindName(f.kind);
        x["severity"] = findingSeverityName(f.severity);
        // A finding tied to no cylinder gets null rather than a number.
        x["cylinder"] = f.cylinder ? TCliJson(*f.cylinder) : TCliJson(nullptr);
        x["from"] = roundedTo(f.fromS, 3);
        x["to"] = roundedTo(f.toS, 3);
        TCliJson values = TCliJson::object();
        for (const SFindingValue& v : f.values)
            values[v.name] = roundedTo(v.value, 3);
        x["values"] = values;
        x["text"] = noticeText(f.advice);
        findings.push_back(x);
    }
    j["findings"] = findings;
    TCliJson coverage;
    TCliJson speeds = TCliJson::array(), petrols = TCliJson::array(), thin = TCliJson::array();
    // Speed bands are labelled with the rpm that rpmOfSpeedBand gives. Petrol band p is labelled p
    // + kPetrolBandFirstMs, so band 0 carries kPetrolBandFirstMs itself.
    for (int r = 0; r < kSpeedBands; ++r)
        speeds.push_back(rpmOfSpeedBand(r));
    for (int p = 0; p < kPetrolBands; ++p)
        petrols.push_back(p + kPetrolBandFirstMs);
    // Thin bands are indices too and get the same offset, so they match the labels in petrolBands.
    for (int p : d.coverage.thinPetrolBands)
        thin.push_back(p + kPetrolBandFirstMs);
    coverage["speedBands"] = speeds;
    coverage["petrolBands"] = petrols;
    coverage["gas"] = gridJson(d.coverage.gas);
    coverage["petrol"] = gridJson(d.coverage.petrol);
    coverage["minSamples"] = d.coverage.minSamples;
    coverage["thinPetrolBands"] = thin;
    j["coverage"] = coverage;
    return j;
}

// Runs in this order: the --settings file, the drive, the visit's snapshot when no file was given,
// the diagnosis, the output, then the damaged-lines box and the status. A failing read returns its
// status before anything is printed.
int runDiagnose(CCliSession& s) {
    const SCliOptions& o = s.options();
    SDiagnosisContext context;
    if (!o.file.empty()) {
        CLPGSettings settings;
        if (int failed = s.readSettingsArgument(o.file, settings))
            return failed;
        context.settings = settings;
    }
    int skipped = 0;
    TDrive drive;
    std::optional<std::string> snapshot;
    // The snapshot pointer lets a visit hand back its kept settings; for recordings it is left
    // empty.
    if (int failed = readDriveArgument(s, o.recordings, o.diagnoseVisit, drive, skipped, &snapshot))
        return failed;
    // Unless settings were given, the settings snapshot kept with the visit.
    if (!context.settings && snapshot) {
        CLPGSettings settings;
        // A snapshot that does not load as settings is ignored, and the diagnosis runs without
        // settings.
        if (readSettingsText(*snapshot, settings) == ESettingsLoad::Ok) {
            // The backup extras stored in the snapshot text are applied on top of the parsed
            // settings.
            applyBackupExtras(readBackupExtrasText(*snapshot), settings);
            context.settings = settings;
        }
    }
    const SDiagnosis d = diagnoseDrive(drive, context, readDiagnosisThresholds());
    // A failed print, in either form, is reported only after the damaged-lines box has been shown.
    const bool printed = o.json ? s.print(cliJsonText(diagnosisJson(d, skipped)) + "\n") : s.print(diagnosisText(d, skipped));
    if (skipped > 0)
        s.host().messageBox(tr(msg::kReplayDamagedLines) + std::to_string(skipped), EMsgIcon::Warning);
    if (!printed)
        return s.printFailedStatus();
    // anyWarning alone picks the status: kExitFailed when it holds, otherwise kExitOk.
    return d.anyWarning() ? kExitFailed : kExitOk;
}

}  // namespace

// Resets skipped, then takes the drive from the files when visit is 0 and from the workshop
// database otherwise. Problems are shown through the host and turned into an exit status; kExitOk
// means drive holds the result.
int readDriveArgument(CCliSession& s, const std::vector<std::string>& files, long long visit, TDrive& drive,
                      int& skipped, std::optional<std::string>* snapshot) {
    skipped = 0;
    if (visit == 0) {
        // The files follow one another: their samples are timed as one drive.
        std::vector<SDiagRecord> records;
        // Records of all files are appended in the order given and timed together by
        // timedByNumber. The first file that fails to load ends the call with its status.
        for (const std::string& path : files) {
            CDiagRecording recording;
            if (int failed = s.loadRecording(path, recording))
                return failed;
            // Damaged lines add up across files: 2 in the first and 3 in the second give skipped =
            // 5.
            skipped += recording.damagedLines();
            records.insert(records.end(), recording.records().begin(), recording.records().end());
        }
        drive = timedByNumber(records);
        return kExitOk;
    }
    const std::string id = std::to_string(visit);
    CWorkshopDb db;
    try {
        db.openExisting(workshopDbPath(s.options()), true);
        if (!db.visit(visit)) {
            s.host().messageBox(tr(msg::kDiagVisitUnknown) + id, EMsgIcon::Error);
            return kExitFileError;
        }
        // The snapshot is fetched only when the caller passed somewhere to put it.
        if (snapshot)
            *snapshot = db.visitSnapshot(visit);
        drive = db.drive(visit);
    } catch (const CWorkshopError& e) {
        s.host().messageBox(dbProblemText(msg::kWorkshopDbUnreadable, e), EMsgIcon::Error);
        return kExitFileError;
    }
    // A known visit with no samples is refused like an unknown one, with kExitFileError.
    if (drive.empty()) {
        s.host().messageBox(tr(msg::kDiagVisitNoDrive) + id, EMsgIcon::Error);
        return kExitFileError;
    }
    return kExitOk;
}

// needsNoPort is true for every option set, and runFirst always returns runDiagnose's status; run
// names the same function.
SCliCommand diagnoseCommand() {
    SCliCommand c;
    c.names = {"diagnose"};
    c.add = addDiagnoseCommand;
    c.check = checkDiagnose;
    c.needsNoPort = [](const SCliOptions&) { return true; };
    // No controller and no document: done before any port is looked at.
    c.runFirst = [](CCliSession& s) -> std::optional<int> { return runDiagnose(s); };
    c.run = runDiagnose;
    return c;
}
