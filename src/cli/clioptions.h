#pragma once
// q385ctl's command line: global options, one command with its own options,
// and the exit statuses the program ends with.

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum ECliExit : int {
    kExitOk = 0,
    kExitFailed = 1,        // the controller refused, or an operation failed
    kExitUsage = 2,         // the command line is wrong
    kExitNoController = 3,  // no controller found (or the link was lost, with --exit-on-loss)
    kExitFileError = 4,     // a file cannot be read, is not a settings or firmware file, or cannot be written
};

enum class EMonitorFormat { Text, Tsv, Json, Csv };

struct SCliOptions {
    // Global options.
    std::vector<std::string> ports;  // --port PATH, in the order given
    bool noScan = false;
    bool demo = false;
    bool sim = false;
    bool trace = false;                // --trace: the line trace on stderr
    std::string traceFile;             // --trace-file FILE: the line trace there
    std::string logLevel = "warn";     // --log-level: off, error, warn, info, debug (log on stderr)
    int language = -1;  // --lang; -1: from the user's locale
    bool json = false;
    std::string dbPath;  // --db PATH: the workshop database (default: in the data directory)
    bool newVisit = false;  // --new-visit: this connection begins a visit of its own

    // The command and what belongs to it.
    std::string command;               // the command's name, as the families name it (cli/clicommand.h)
    std::string file;                  // read -o FILE, write FILE, flash FILE, fwinfo FILE, replay FILE
    std::vector<std::string> keys;     // get KEY ...
    bool yes = false;                  // factory-reset --yes, flash --yes
    std::string fuel;                  // petrol, lpg, auto
    bool clearErrors = false;          // errors --clear
    long count = 0;                    // monitor -n; 0: until interrupted
    EMonitorFormat format = EMonitorFormat::Text;
    std::string record;                // monitor --record FILE
    bool exitOnLoss = false;           // monitor --exit-on-loss
    double replaySpeed = 1.0;          // replay --speed: times the recorded rate
    bool replayFast = false;           // replay --fast: no waiting at all

    // The injection map: map show|add|sub|set|clear|cell. Rows are engine-speed
    // bands, columns petrol-time bands (grid indices, first and last inclusive).
    std::string mapAction;
    int mapValue = 0;                  // the accepted amount (add, sub, set) or cell value
    int mapFirstSpeedBand = 0, mapLastSpeedBand = 0;
    int mapFirstPetrolBand = 0, mapLastPetrolBand = 0;
    // map interpolate --along (both, rows, columns); map scale PCT in hundredths;
    // map paste: the block read from standard input (first cell at the first bands).
    std::string mapAlong = "both";
    int mapPctHundredths = 0;
    std::vector<std::vector<int>> mapBlock;
    // The time-correction curve.
    std::string correctionsAction;                 // the command's action: corrections show, set or compute
                                                   // (and map's, copied to mapAction)
    std::vector<std::pair<int, int>> bandValues;   // corrections set BAND=PCT: band 1..20, percent
    std::vector<std::string> recordings;           // corrections compute RECORDING.tsv ..., diagnose FILE ...
    long long diagnoseVisit = 0;                   // diagnose --visit ID (0: from files); --settings goes to `file`
    bool writeCorrections = false;                 // corrections compute --write
    std::vector<std::string> assignments;  // set KEY=VALUE ...
    bool listSettings = false;             // set --list
    // Auto-calibration and the manual correction steps.
    std::vector<int> cylinders;        // adjust --cylinders 1,3 (empty: all eight)
    std::vector<std::string> amounts;  // adjust +0.02 -0.01 ...
    // Workshop commands: level-sensor, inspection, install-data, cylinders, password.
    std::string action;                // show, set, off, clear, petrol, gas, all-gas
    std::string value;                 // level-sensor set TYPE, inspection set KM, cylinders N[,N...]
    std::string thresholds;            // level-sensor set --thresholds Q,H,T,F
    std::string kind;                  // level-sensor set --kind low|high|voltage
    std::string mountName;             // install-data set --name
    double injectorSize = 0;           // install-data set --injector-size
    double engineCapacity = 0;         // install-data set --capacity
    bool passwordStdin = false;        // install-data clear / password set --password-stdin
    // Converted by checkWorkshopOptions.
    std::vector<int> numbers;          // thresholds, or cylinders
    int distance = 0;                  // inspection set KM (0: off)
    std::vector<std::string> diffFiles;    // diff FILE [FILE2]
    bool recover = false;                  // flash --recover: a controller left in programming mode
    // The workshop database: vehicle set|show|forget, history, workshop backup|check,
    // write --backup-of.
    std::string dbAction;                  // vehicle set|show|forget, workshop backup|check
    std::string query;                     // vehicle forget QUERY, history [QUERY]
    int limit = 0;                         // history --limit N (0: all)
    std::string historyKind;               // history --kind KIND (an event kind)
    std::string sinceText, untilText;      // history --since/--until DATE as typed
    std::optional<long long> since, until; // converted: UTC seconds
    long long backupOf = 0;                // write --backup-of VISIT_ID (0: a file)
    std::optional<std::string> plate, vin, make, model, owner, phone;  // vehicle set
    std::optional<int> engine, year;
    std::optional<long long> odometer;
    // A visit's kept drive: log VISIT_ID -o FILE [--from S] [--to S] [--format tsv|csv].
    long long logVisit = 0;
    std::optional<double> logFrom, logTo;  // seconds from the visit's start
    std::string logFormat = "tsv";
    // The installation report: report [QUERY] -o FILE [--workshop NAME] [--installer NAME].
    std::string reportQuery;
    std::optional<std::string> reportWorkshop, reportInstaller;
    // Map corrections per cell from a drive: map from-drive FILE... | --visit ID
    // [--apply] [--min-samples N]; the files go to `recordings`.
    long long mapDriveVisit = 0;           // 0: from files
    bool mapDriveApply = false;
    int mapDriveMinSamples = 11;
};

// The steps of 0.01 ms that adjust's amounts add up to (negative: down);
// nothing when an amount is not a number or not a whole number of steps.
std::optional<int> adjustSteps(const std::vector<std::string>& amounts);

struct SCliParse {
    bool run = false;      // false: nothing more to do, end with exitCode
    int exitCode = kExitOk;
    SCliOptions options;
};

// Parses the arguments. --help and --version write to `out` and end with 0; a
// usage error writes its reason to `err` and ends with kExitUsage.
SCliParse parseCommandLine(int argc, const char* const* argv, std::ostream& out,
                           std::ostream& err);

// The version text of --version.
std::string cliVersionText();
