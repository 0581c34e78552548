#include "cli/clioptions.h"

#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

#include "calib/injmap.h"
#include "cli/clireport.h"
#include "cli/cliworkshop.h"
#include "cli/cliworkshopdb.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "platform/directories.h"
#include "platform/userlocale.h"

namespace {

const char* kDescription =
    "q385ctl - the ORBINA Q385 controller tool for the shell.\n"
    "\n"
    "Finds the gas-injection controller on a serial port, identifies it and reads all\n"
    "its settings, then does what the command asks: show what the controller is,\n"
    "save its settings to a settings file (.ssf) or program a file into it, restore\n"
    "the factory settings, switch the fuel, read and clear its error codes, print\n"
    "live engine values, program a new firmware image into it, or write the\n"
    "installation report for the customer. It does the same work as the window, one\n"
    "command at a time.\n";

const char* kFooter =
    "\n"
    "Ports are numbered as the program counts them: first every --port PATH (in the\n"
    "order given), then the built-in simulator (--sim), then /dev/ttyUSB*, /dev/ttyACM*\n"
    "and /dev/ttyS*. The port that answered last time (remembered by its path) is\n"
    "tried first. All ports are asked at once; the first in that order where the\n"
    "controller answers is taken as soon as the ports ahead of it are silent.\n"
    "A port another program holds is named, with that program where the system\n"
    "tells it.\n"
    "\n"
    "Messages go to stderr in the chosen language (--lang, else the language of the\n"
    "locale); results go to stdout.\n"
    "\n"
    "Exit status:\n"
    "  0  success\n"
    "  1  the controller refused, or an operation failed\n"
    "  2  usage error\n"
    "  3  no controller found (or the link was lost, for monitor --exit-on-loss, or\n"
    "     while the settings were read)\n"
    "  4  file error: unreadable, not a settings or firmware file, or cannot be written;\n"
    "     a settings value that is no number or that its field cannot hold; not a\n"
    "     regular file, or over 1 MB; the standard output could not be written\n"
    "\n"
    "Examples:\n"
    "  q385ctl --sim info                      try it on the built-in simulated controller\n"
    "  q385ctl --port /dev/ttyUSB0 read -o car.ssf\n"
    "  q385ctl write car.ssf                   program a settings file into the controller\n"
    "  q385ctl get m_base.m_switchRPM m_base.m_switchTempr\n"
    "  q385ctl monitor -n 100 --format tsv > drive.tsv\n"
    "  q385ctl replay drive.tsv --format csv --fast > drive.csv\n"
    "  q385ctl fwinfo new.img                  what a firmware file holds (no controller)\n"
    "  q385ctl corrections compute petrol.tsv gas.tsv --write\n"
    "  q385ctl flash new.img                   program a firmware image into the controller\n"
    "  q385ctl set m_base.m_switchRPM=1500     change one setting as the settings screen does\n"
    "  q385ctl calibrate --yes                 auto-calibration (engine warm, idling steadily)\n"
    "  q385ctl report -o car.pdf               the installation report for the customer\n"
    "\n"
    "Each command has its own help: q385ctl COMMAND --help\n";

// --lang accepts the short codes (and, forgivingly, the English names).
CLI::Validator languageValidator() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (languageFromCode(value) < 0)
                return "unknown language '" + value + "' (pl, en, ru, it, de, th, tr, es, pt, zh)";
            return {};
        },
        "");
}

// "1500-3000" or "2000": bands by their labels, inclusive. False with a reason.
// `name` is how the command line calls the bands: "--rpm" and "--ms" for a
// region, "RPM" and "MS" for map cell.
bool parseMapBands(const std::string& text, bool speed, int& first, int& last, std::string& why,
                   const char* name) {
    auto band = [speed](const std::string& part) -> std::optional<int> {
        if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 6)
            return std::nullopt;
        int n = std::stoi(part);
        return speed ? mapSpeedBandOfLabel(n) : mapPetrolBandOfLabel(n);
    };
    size_t dash = text.find('-');
    std::optional<int> a = band(text.substr(0, dash));
    std::optional<int> b = dash == std::string::npos ? a : band(text.substr(dash + 1));
    if (!a || !b || *b < *a) {
        const bool one = name[0] != '-';
        why = std::string(name) +
              (speed ? " takes engine speeds from the map's rows, 1000..8000 in steps of 500"
                     : " takes petrol times from the map's columns, 2..20") +
              (one ? std::string(", one value") : speed ? std::string(", as A-B (A <= B) or one value")
                                                        : std::string(", as C-D (C <= D) or one value")) +
              "; got '" + text + "'";
        return false;
    }
    first = *a;
    last = *b;
    return true;
}

// The map value of a command: a whole number, by the rules of the window's dialogs.
bool parseMapValue(const std::string& text, EMapRegionOp op, bool cell, SCliOptions& o, std::string& why) {
    size_t used = 0;
    long v = 0;
    try {
        v = std::stol(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || v < -1000 || v > 1000) {
        why = "the value must be a whole number of percent, got '" + text + "'";
        return false;
    }
    int n = static_cast<int>(v);
    std::optional<int> accepted = cell ? std::optional<int>(clampMapValue(n)) : acceptMapAmount(op, n);
    if (!accepted) {
        why = "add and sub take a positive number (0..50), got '" + text + "'";
        return false;
    }
    o.mapValue = *accepted;
    return true;
}

// Global options that take a value: their value is no command name.
bool takesValue(std::string_view arg) {
    return arg == "--port" || arg == "--trace-file" || arg == "--lang" || arg == "--log-level";
}

// The messages of a usage error are in the language asked for: --lang when it
// names one, else the locale's. Parsing failed, so the option is looked up in
// the words themselves.
void chooseMessageLanguage(int argc, const char* const* argv) {
    setLanguageDirectory(resourceDirectory("OB_Lang"));
    defaultLanguage(userLanguageId());
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        std::string code;
        if (a == "--lang" && i + 1 < argc)
            code = argv[i + 1];
        else if (a.rfind("--lang=", 0) == 0)
            code = std::string(a.substr(7));
        if (!code.empty() && languageFromCode(code) >= 0)
            setCurrentLanguage(languageFromCode(code));
    }
}

// The words that stand where commands go (options and the values of the
// global options left out).
std::vector<std::string> commandWords(int argc, const char* const* argv) {
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--") {
            for (++i; i < argc; ++i)
                words.emplace_back(argv[i]);
            break;
        }
        if (takesValue(a)) {
            ++i;
            continue;
        }
        if (!a.empty() && a.front() == '-')
            continue;
        words.emplace_back(a);
    }
    return words;
}

// The option or word a CLI11 message names before "sep".
std::string namedIn(const std::string& what, const std::string& sep) {
    const size_t at = what.find(sep);
    return at == std::string::npos ? std::string() : what.substr(0, at);
}

// The common usage errors in the chosen language: no or an unknown command, an
// unknown option, an option or argument without its value. Others keep the
// parser's own words. Every one ends with where the usage is described.
void reportUsageError(const CLI::ParseError& e, const CLI::App& app, int argc, const char* const* argv,
                      std::ostream& err) {
    chooseMessageLanguage(argc, argv);
    const std::string what = e.what();
    std::string line;
    const std::vector<std::string> words = commandWords(argc, argv);
    const std::vector<CLI::App*> parsed = app.get_subcommands();
    bool known = false;
    for (const CLI::App* sub : app.get_subcommands({}))
        known = known || (!words.empty() && sub->get_name() == words[0]);
    if (parsed.empty() && !words.empty() && !known) {
        line = translateMessage(msg::kCliUnknownCommand) + words[0];
    } else if (what.find("ubcommand") != std::string::npos && what.find("required") != std::string::npos) {
        // The command (or its action, for map and corrections) is missing or unknown.
        const size_t at = parsed.empty() ? 0 : 1;
        line = words.size() > at ? translateMessage(msg::kCliUnknownCommand) + words[at]
                                 : translateMessage(msg::kCliNoCommand);
    } else if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
        // "The following argument(s) was/were not expected: A B": an option among
        // them is named first, else the first word.
        const size_t colon = what.find(": ");
        std::istringstream extras(colon == std::string::npos ? what : what.substr(colon + 2));
        std::string word, first, option;
        while (extras >> word) {
            if (first.empty())
                first = word;
            if (option.empty() && word.size() > 1 && word.front() == '-')
                option = word;
        }
        line = option.empty() ? translateMessage(msg::kCliUnknownCommand) + first
                              : translateMessage(msg::kCliUnknownOption) + option;
    } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) && what.find(" missing") != std::string::npos) {
        line = translateMessage(msg::kCliMissingValue) + namedIn(what, ":");
    } else if (dynamic_cast<const CLI::RequiredError*>(&e) && what.find(" is required") != std::string::npos) {
        line = translateMessage(msg::kCliMissingValue) + namedIn(what, " is required");
    } else {
        line = what;
    }
    err << line << "\n" << translateMessage(msg::kCliSeeHelp) << "\n";
}

}  // namespace

std::string cliVersionText() { return std::string("q385ctl ") + Q385_VERSION_TEXT; }

SCliParse parseCommandLine(int argc, const char* const* argv, std::ostream& out,
                           std::ostream& err) {
    SCliParse result;
    SCliOptions& o = result.options;

    CLI::App app(kDescription, "q385ctl");
    app.footer(kFooter);
    app.get_formatter()->column_width(30);
    app.fallthrough();  // global options may follow the command
    app.require_subcommand(1);
    app.set_version_flag("--version", cliVersionText(), "Print the program's version and exit");

    std::string lang;
    app.add_option("--port", o.ports,
                   "Serial device to try, before all others (repeatable); "
                   "e.g. /dev/ttyUSB0 or the PORT line of q385-sim")
        ->type_name("PATH")
        ->allow_extra_args(false);
    app.add_flag("--no-scan", o.noScan,
                 "Try only the --port paths (and --sim), never the system's serial devices");
    app.add_flag("--demo", o.demo,
                 "Demonstration mode: no controller, every command succeeds with canned values");
    app.add_flag("--sim", o.sim,
                 "Start the built-in simulated controller on a pseudo-terminal and use it");
    app.add_flag("--trace", o.trace,
                 "Write every frame sent and received, and each transaction's outcome, to stderr");
    app.add_option("--trace-file", o.traceFile, "Write the line trace to FILE instead of stderr")
        ->type_name("FILE");
    app.add_option("--log-level", o.logLevel,
                   "How much the program logs on stderr: off, error, warn (default), info "
                   "(errors it recovered from), debug (connection steps, retries, reconnections)")
        ->type_name("off|error|warn|info|debug")
        ->check(CLI::IsMember({"off", "error", "warn", "info", "debug"}));
    app.add_option("--lang", lang, "Language of the messages (default: from the locale)")
        ->type_name("pl|en|ru|it|de|th|tr|es|pt|zh")
        ->check(languageValidator());
    app.add_option("--db", o.dbPath,
                   "Workshop database file (default: $XDG_DATA_HOME/orbina-q385/workshop.db)")
        ->type_name("PATH");
    app.add_flag("--json", o.json, "Print results as JSON (ports, info, get, errors, fwinfo, map, corrections, set, calibrate, adjust, level-sensor, inspection, install-data, cylinders, backups, diff, vehicle, history)");

    // ---- commands ----
    CLI::App* ports = app.add_subcommand(
        "ports", "List the serial ports as the program numbers them (number, path)");
    ports->footer("\nThe number n is what the program calls COMn; nothing is opened.");

    CLI::App* info = app.add_subcommand(
        "info", "Identify the controller and print what it reports about itself");
    info->footer(
        "\nConnects, reads the settings and the working-time counters, and prints the\n"
        "firmware version, number of injectors, serial number, production date,\n"
        "working times on petrol and on gas, whether the controller delivers live\n"
        "diagnostics, and the port it answered on. With --json one object with the\n"
        "keys port, version, injCount, serial, prodDate, deviceID, flags1, flags2,\n"
        "statistic {gas, lpg, modify} (units of 0.5 s), diagCapable and demo.");

    CLI::App* read = app.add_subcommand(
        "read", "Read all settings from the controller and save them to a settings file");
    read->add_option("-o,--output", o.file, "Settings file to write (.ssf)")
        ->type_name("FILE")
        ->required();
    read->footer(
        "\nThe file is written completely or not at all: an existing file is replaced\n"
        "only once the new one is whole.");

    CLI::App* get = app.add_subcommand(
        "get", "Read all settings and print them as KEY<TAB>value lines");
    get->add_option("keys", o.keys,
                    "Settings-file keys to print (default: every key); a key ending in '*' "
                    "selects every key that starts with the rest")
        ->type_name("KEY");
    get->footer(
        "\nKeys and values are those of a settings file, in its order, e.g.\n"
        "  m_base.m_switchRPM<TAB>1200\n"
        "With --json one object of KEY: value.");

    CLI::App* write = app.add_subcommand(
        "write", "Load a settings file and program it into the controller");
    CLI::Option* writeFile = write->add_option("file", o.file, "Settings file to load (.ssf)")->type_name("FILE");
    write->add_option("--backup-of", o.backupOf,
                      "Instead of a file: the settings backup the workshop database keeps with this visit "
                      "(its id in q385ctl history)")
        ->type_name("VISIT_ID")
        ->check(CLI::PositiveNumber)
        ->excludes(writeFile);
    write->footer(
        "\nThe controller is switched to petrol, every settings group of the file is\n"
        "written, and the controller is restarted. The controller's identity, the car\n"
        "data, the inspection reminder and the installation data are kept.\n"
        "--backup-of VISIT_ID writes the backup kept in the workshop database with\n"
        "that visit exactly as write FILE writes a file (status 4 when the visit has\n"
        "no backup or the database cannot be read).");

    CLI::App* reset = app.add_subcommand(
        "factory-reset", "Restore the controller's factory settings (needs --yes)");
    reset->add_flag("-y,--yes", o.yes, "Confirm: yes, restore the factory settings");
    reset->footer(
        "\nEvery settings group is set to its factory value and written; the identity,\n"
        "the car data and the installation data are kept. Without --yes nothing is done.");

    CLI::App* fuel = app.add_subcommand("fuel", "Switch the controller to petrol, LPG or automatic mode");
    fuel->add_option("mode", o.fuel, "petrol, lpg or auto")
        ->type_name("petrol|lpg|auto")
        ->required()
        ->check(CLI::Validator(CLI::IsMember({"petrol", "lpg", "auto"})).description(""));
    fuel->footer(
        "\nauto switches to petrol first and then to automatic mode, in which the\n"
        "controller goes over to gas by itself once the engine is warm.");

    CLI::App* errors = app.add_subcommand("errors", "Read and decode the controller's error codes");
    errors->add_flag("--clear", o.clearErrors,
                     "Clear them: switch to petrol and restart the controller");
    errors->footer("\nPrints nothing but a note when the controller reports no fault.");

    CLI::App* monitor = app.add_subcommand("monitor", "Print live engine values as they arrive");
    monitor->add_option("-n,--count", o.count, "Stop after COUNT samples (default: until Ctrl-C)")
        ->type_name("COUNT")
        ->check(CLI::Validator(CLI::Range(1L, 1000000000L)).description(""));
    std::string format = "text";
    monitor->add_option("--format", format,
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
        "sample number; numbers always have a decimal point.");

    CLI::App* replay = app.add_subcommand("replay", "Print a recording as monitor prints live values");
    replay->add_option("file", o.file, "A recording (monitor --record, or recorded in the window)")
        ->type_name("FILE")
        ->required();
    replay->add_option("--format", format, "text, tsv, json or csv, as for monitor")
        ->type_name("text|tsv|json|csv")
        ->check(CLI::Validator(CLI::IsMember({"text", "tsv", "json", "csv"})).description(""));
    CLI::Option* speed = replay->add_option("--speed", o.replaySpeed,
                                            "Times the recorded rate of about eight samples a second (default 1)")
        ->type_name("X")
        ->check(CLI::Validator(CLI::Range(0.01, 1000.0)).description(""));
    replay->add_flag("--fast", o.replayFast, "As fast as possible")->excludes(speed);
    replay->footer(
        "\nNo controller is needed. Damaged lines are skipped; their count is told at\n"
        "the end. Exit status 4 when the file cannot be read or holds no sample.");

    CLI::App* flash = app.add_subcommand(
        "flash", "Program a firmware image file (.img) into the controller");
    flash->add_option("file", o.file, "Firmware image file (.img)")
        ->type_name("FILE.img")
        ->required();
    flash->add_flag("-y,--yes", o.yes,
                    "Confirm programming an image older than the controller's firmware");
    flash->add_flag("--recover", o.recover,
                    "Complete an interrupted flash: program a controller left in programming mode");
    flash->footer(
        "\nThe file is checked first (a damaged or unreadable file is refused with\n"
        "status 4 before any port is opened). Then the image's device family and\n"
        "version are compared with the controller's (a refused image changes nothing\n"
        "on the controller), the controller is switched to petrol, the\n"
        "live diagnostics are stopped, the controller is put into programming mode,\n"
        "the pages are sent (a progress line on stderr: about half a minute for a\n"
        "full 90 KB image), the controller is restarted and found again.\n"
        "\n"
        "An image with a lower version than the controller's firmware is programmed\n"
        "only with --yes; without it the question is answered no and nothing is\n"
        "changed (status 1). If the transfer fails the controller stays in\n"
        "programming mode and will not run the car until a flash completes: the\n"
        "message says how many pages were sent and the command that completes it,\n"
        "with the port's path (--port PATH).\n"
        "\n"
        "--recover is that command: it does not switch the fuel; on the first port\n"
        "named with --port (else the last port a controller answered on, else the\n"
        "first port) it first asks whether a controller answers normally: one that\n"
        "does is in no programming mode and is refused (status 1, nothing sent; use\n"
        "plain flash). Otherwise it enters programming mode, sends the whole image,\n"
        "restarts the controller and finds it again. The image must be for the\n"
        "ORBINA family; its version is not compared. No settings backup is made.\n"
        "Status 3 when nothing answers in programming mode. When no controller is\n"
        "found, the recovery is pointed to only after a flash was cut on this\n"
        "computer (remembered until a flash completes).");

    CLI::App* fwinfo = app.add_subcommand(
        "fwinfo", "Describe a firmware image file (.img) without touching a controller");
    fwinfo->add_option("file", o.file, "Firmware image file (.img)")
        ->type_name("FILE.img")
        ->required();
    fwinfo->footer(
        "\nPrints the header of the file: image version (as info prints versions),\n"
        "device family, format mark, free text, payload length, image size and\n"
        "pages, the stored and the computed check value, and whether the file is a\n"
        "valid firmware image the controller can take. Status 0 for a valid file,\n"
        "4 otherwise. With --json one object with the keys file, valid, status,\n"
        "version, versionNumber, family, formatMark, freeText, payloadLength, size,\n"
        "pages, storedCheck and computedCheck (null where the file did not get that far).");

    CLI::App* map = app.add_subcommand(
        "map", "Show the injection map, or change a region or one cell of it");
    map->require_subcommand(1);
    map->footer(
        "\nThe map holds a correction of the gas injection time in percent (-50..+50)\n"
        "for each engine speed (rows 1000..8000 rpm) and petrol injection time\n"
        "(columns 2..20 ms). Each label is the upper edge of its band. A change is\n"
        "sent to the controller as the window sends it and takes effect at once.");
    CLI::App* mapShow = map->add_subcommand("show", "Print the map: rows 1000..8000 rpm, columns 2..20 ms");
    mapShow->footer(
        "\nWith --json one object: rpm (row labels), ms (column labels), map (rows of values).\n"
        "A map that cannot be read, or fails its check value after a cut write, is not\n"
        "shown: the group is named and the status is 1 (writing a settings file repairs it).");
    std::string mapValueText, rpmText, msText, cellRpm, cellMs;
    const char* regionFooter =
        "\n--rpm and --ms name bands by their labels, inclusive (1500-3000, or one value).\n"
        "add and sub take 0..50 (more counts as 50, a negative number is refused);\n"
        "set brings its value into -50..+50; every cell stays within -50..+50.";
    for (const char* name : {"add", "sub", "set", "clear"}) {
        std::string n = name;
        CLI::App* sub = map->add_subcommand(
            n, n == "add"   ? "Add VALUE percent to every cell of a region"
             : n == "sub"   ? "Subtract VALUE percent from every cell of a region"
             : n == "set"   ? "Set every cell of a region to VALUE percent"
                            : "Clear every cell of a region to 0");
        if (n != "clear")
            sub->add_option("value", mapValueText, "Percent")->type_name("VALUE")->required();
        sub->add_option("--rpm", rpmText, "Engine-speed rows, e.g. 1500-3000")->type_name("A-B")->required();
        sub->add_option("--ms", msText, "Petrol-time columns, e.g. 3-6")->type_name("C-D")->required();
        sub->footer(regionFooter);
    }
    CLI::App* mapCell = map->add_subcommand("cell", "Set one cell: map cell RPM MS VALUE");
    mapCell->add_option("rpm", cellRpm, "Row label, 1000..8000")->type_name("RPM")->required();
    mapCell->add_option("ms", cellMs, "Column label, 2..20")->type_name("MS")->required();
    mapCell->add_option("value", mapValueText, "Percent, -50..+50 (beyond counts as the limit)")
        ->type_name("VALUE")
        ->required();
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
    std::vector<std::string> assignments;
    CLI::App* corrSet = corrections->add_subcommand("set", "Set bands to whole percentages (one write)");
    corrSet->add_option("values", assignments, "BAND=PCT: band 1..20, percent -50..50, e.g. 3=+4 4=-2")
        ->type_name("BAND=PCT")
        ->required();
    corrSet->footer("\nThe other bands keep their values; all are written to the controller at once.");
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
    CLI::App* set = app.add_subcommand(
        "set", "Change settings as the settings screen does (KEY=VALUE ...), or list them");
    set->add_option("assignments", o.assignments, "KEY=VALUE pairs, carried out in the order given")
        ->type_name("KEY=VALUE");
    set->add_flag("--list", o.listSettings,
                  "Print every key with the values it takes (no controller needed)");
    set->footer(
        "\nEach pair is checked first: a key or a value the settings screen does not\n"
        "offer is refused (status 2, naming the values offered) before any port is\n"
        "opened. Then each pair is written as the screen writes it: the value with the\n"
        "fields and bits that follow from it, the settings group that holds it, and\n"
        "for some settings a switch to petrol before and a restart of the controller\n"
        "after. A value the controller already holds sends nothing. After every write\n"
        "the settings it concerns are read back: KEY<TAB>value is printed for every\n"
        "pair done with the value the controller holds, and when that is not the\n"
        "value asked the command ends with status 1. The first pair the controller\n"
        "refuses ends the command (status 1). The temperature m_base.m_switchTempr\n"
        "takes the degrees the reducer sensor the controller has can hold (--list\n"
        "shows them per sensor); another is refused (status 2) before anything is\n"
        "written. With --json an array of {key, value, result} with result written,\n"
        "unchanged, different (and requested), unconfirmed or failed (and message).\n"
        "Keys are settings-file keys, plus named bits such as\n"
        "m_advancedSetup.m_advancedFlags.fuel=CNG; get shows them too.");
    CLI::App* calibrate = app.add_subcommand(
        "calibrate", "Auto-calibration: derive the main gas-time correction (needs --yes)");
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
    adjust->add_option("--cylinders", o.cylinders, "Cylinders to change, e.g. 1,3 (default: all)")
        ->type_name("N[,N...]")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::Validator(CLI::Range(1, 8)).description(""));
    adjust->add_option("amount", o.amounts, "+0.01 or -0.01 per step, e.g. +0.02 (repeatable)")
        ->type_name("+MS|-MS")
        ->required();
    adjust->footer(
        "\nEach step of 0.01 ms stays within -3.00 .. 6.00 ms. The other cylinders keep\n"
        "their values; all eight are written to the controller and printed. When the\n"
        "corrections cannot be read nothing is written or printed (status 1).\n"
        "Example: q385ctl adjust --cylinders 2,4 -0.03");
    // ---- workshop commands ----
    CLI::App* level = app.add_subcommand(
        "level-sensor", "Show or set the fuel-level sensor (type and the four thresholds)");
    level->add_option("action", o.action, "show or set")
        ->type_name("show|set")
        ->required()
        ->check(CLI::Validator(CLI::IsMember({"show", "set"})).description(""));
    level->add_option("type", o.value, "Sensor type for set (see below)")->type_name("TYPE");
    level->add_option("--thresholds", o.thresholds,
                      "The 1/4, 1/2, 3/4 and full thresholds (0-255), strictly rising or falling")
        ->type_name("Q,H,T,F");
    level->add_option("--kind", o.kind, "Sensor kind with --thresholds (default: the stored one)")
        ->type_name("low|high|voltage")
        ->check(CLI::Validator(CLI::IsMember({"low", "high", "voltage"})).description(""));
    level->footer(
        "\nTypes and the thresholds they set (1/4, 1/2, 3/4, full):\n"
        "  orbina 230,180,140,45   90ohm 114,117,126,130   ms-gauge 135,130,126,117\n"
        "  reserve 45,140,180,215  cng-tqd05 225,200,145,35  lpg-da5k 10,57,87,116\n"
        "  voltage-cng 70,120,170,220 (voltage kind)\n"
        "  other-high, other-low: keep the thresholds (or give --thresholds), set the kind\n"
        "show prints the type the stored values describe, the thresholds and the current\n"
        "reading; with --json one object with the keys type, typeText, kind, falling,\n"
        "thresholds {quarter, half, threeQuarter, full} and reading (null when no sample).\n"
        "set writes at once and then prints as show does.");

    CLI::App* insp = app.add_subcommand(
        "inspection", "Show or set the inspection reminder (driving hours on gas left)");
    insp->add_option("action", o.action, "show, set KM or off")
        ->type_name("show|set|off")
        ->required()
        ->check(CLI::Validator(CLI::IsMember({"show", "set", "off"})).description(""));
    insp->add_option("km", o.value, "Distance to the next inspection: 500 or 1000, 2000 .. 50000")
        ->type_name("KM");
    insp->footer(
        "\nThe due time assumes an average speed of 50 km/h on gas. show prints the hours\n"
        "left (never below 0); with --json one object with the keys enabled,\n"
        "remainingHours (null when off), nextInspection and lpgTime (units of 0.5 s).");

    CLI::App* mount = app.add_subcommand(
        "install-data", "Show, set or clear the installation data kept in the controller");
    mount->add_option("action", o.action, "show, set or clear")
        ->type_name("show|set|clear")
        ->required()
        ->check(CLI::Validator(CLI::IsMember({"show", "set", "clear"})).description(""));
    mount->add_option("--name", o.mountName, "Installer (workshop) name, 1 to 8 plain characters")
        ->type_name("NAME");
    mount->add_option("--injector-size", o.injectorSize, "Gas injector size in mm: 1.0 to 4.0, step 0.1")
        ->type_name("MM");
    mount->add_option("--capacity", o.engineCapacity, "Engine capacity in cm3: 500 to 8000, step 100")
        ->type_name("CM3");
    mount->add_flag("--password-stdin", o.passwordStdin,
                    "clear: read the installer password as one line from standard input");
    mount->footer(
        "\nset needs --name, --injector-size and --capacity; the installation date is the\n"
        "stored one, else today. While a workshop's name is stored, set with another\n"
        "name is refused (status 1) until the data are cleared. clear asks for the\n"
        "installer password first (without\n"
        "echo on a terminal). show with --json: one object with the keys present, name,\n"
        "date, injectorSize and engineCapacity.");

    CLI::App* cyl = app.add_subcommand(
        "cylinders", "Show which cylinders run on gas, or switch single ones to petrol");
    cyl->add_option("action", o.action, "show, petrol N[,N...], gas N[,N...] or all-gas")
        ->type_name("show|petrol|gas|all-gas")
        ->required()
        ->check(CLI::Validator(CLI::IsMember({"show", "petrol", "gas", "all-gas"})).description(""));
    cyl->add_option("cylinders", o.value, "Cylinder numbers, from 1, separated by commas")
        ->type_name("N[,N...]");
    cyl->footer(
        "\nThe workshop test for a faulty cylinder: petrol switches the cylinders given\n"
        "back to petrol, gas returns them to gas, all-gas returns all. Changes are\n"
        "refused (status 1) unless the engine runs on gas. With --json one object with\n"
        "the keys injCount, onGas, mask and cylinders [{number, gas}].");

    CLI::App* pw = app.add_subcommand(
        "password", "Change the installer password that guards clearing the installation data");
    pw->add_option("action", o.action, "set")
        ->type_name("set")
        ->required()
        ->check(CLI::Validator(CLI::IsMember({"set"})).description(""));
    pw->add_flag("--password-stdin", o.passwordStdin,
                 "Read the current password, then the new one, as two lines from standard input");
    pw->footer(
        "\nThe current password is asked first (the maker's until a workshop has set its\n"
        "own); a wrong one is refused with status 1 and nothing changes. Without\n"
        "--password-stdin the new password is then read twice (without echo on a\n"
        "terminal). 4 to 64 characters. Only a salted hash of it is kept, in the\n"
        "program's configuration for this user; a configuration file that cannot be\n"
        "read is never replaced (status 4). No controller is needed.");

    // Settings backups and comparison.
    CLI::App* backups = app.add_subcommand(
        "backups", "List the automatic backups of the controller's settings");
    backups->footer(
        "\nBefore the first write of every connection the settings as read from the\n"
        "controller are saved to $XDG_DATA_HOME/orbina-q385/Backups/SERIAL/DATE-TIME.ssf\n"
        "(the 50 made last per controller are kept, by the order they were made,\n"
        "never the new one). With a controller: its backups, newest first, each with\n"
        "the number of settings that differ from what the controller holds now;\n"
        "without one: every controller's backups, no count.\n"
        "Prints PATH<TAB>DATE<TAB>SERIAL<TAB>DIFFERENCES ('-' without a count);\n"
        "with --json an array of {path, date, serial, differences (or null)}.\n"
        "q385ctl write PATH restores one exactly: lines under m_backup. after the\n"
        "settings keep what a settings file does not hold (injection mode,\n"
        "inspection reminder, installation data) and a restore on the same\n"
        "controller brings them back too.");
    addWorkshopDbCommands(app, o);
    CLI::App* diff = app.add_subcommand(
        "diff", "Compare a settings file with the controller, or two settings files");
    diff->add_option("files", o.diffFiles, "FILE (against the controller) or FILE1 FILE2")
        ->type_name("FILE")
        ->expected(1, 2)
        ->required();
    diff->footer(
        "\nPrints KEY<TAB>value in the file<TAB>value in the controller (or in FILE2)\n"
        "for every settings-file key whose values differ, in the settings-file order\n"
        "(the time stamp is not compared). Status 0 when none differ, 1 when some do.\n"
        "With --json {count, differences: [{key, first, second}]}. Two files need no\n"
        "controller.");

    addReportCommand(app, o);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        result.run = false;
        // Help and version are no errors; they are written as the parser writes them.
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            app.exit(e, out, err);
            result.exitCode = kExitOk;
            return result;
        }
        reportUsageError(e, app, argc, argv, err);
        result.exitCode = kExitUsage;
        return result;
    }

    for (CLI::App* sub : app.get_subcommands()) {
        o.command = sub->get_name();
        for (CLI::App* action : sub->get_subcommands())
            o.correctionsAction = action->get_name();
    }
    for (const std::string& a : assignments) {
        const size_t eq = a.find('=');
        int band = 0, pct = 0;
        bool ok = eq != std::string::npos;
        try {
            size_t used = 0;
            ok = ok && eq > 0 && eq + 1 < a.size();
            if (ok) {
                band = std::stoi(a.substr(0, eq), &used);
                ok = used == eq;
            }
            if (ok) {
                const std::string value = a.substr(eq + 1);
                pct = std::stoi(value, &used);
                ok = used == value.size();
            }
        } catch (const std::exception&) {
            ok = false;
        }
        ok = ok && band >= 1 && band <= 20 && pct >= -50 && pct <= 50;
        for (const auto& [b, p] : o.bandValues)
            ok = ok && b != band;
        if (!ok) {
            err << "corrections set: '" << a
                << "' is not BAND=PCT with a band 1..20 given once and a whole percentage -50..50\n";
            result.exitCode = kExitUsage;
            return result;
        }
        o.bandValues.emplace_back(band, pct);
    }
    if (o.command == "map") {
        for (CLI::App* sub : map->get_subcommands())
            o.mapAction = sub->get_name();
        std::string why;
        bool ok = true;
        const std::string& a = o.mapAction;
        if (a == "add" || a == "sub" || a == "set" || a == "clear") {
            EMapRegionOp op = a == "add" ? EMapRegionOp::Add
                            : a == "sub" ? EMapRegionOp::Subtract
                            : a == "set" ? EMapRegionOp::Set
                                         : EMapRegionOp::Clear;
            ok = parseMapBands(rpmText, true, o.mapFirstSpeedBand, o.mapLastSpeedBand, why, "--rpm") &&
                 parseMapBands(msText, false, o.mapFirstPetrolBand, o.mapLastPetrolBand, why, "--ms") &&
                 (op == EMapRegionOp::Clear || parseMapValue(mapValueText, op, false, o, why));
        } else if (a == "cell") {
            ok = parseMapBands(cellRpm, true, o.mapFirstSpeedBand, o.mapLastSpeedBand, why, "RPM") &&
                 parseMapBands(cellMs, false, o.mapFirstPetrolBand, o.mapLastPetrolBand, why, "MS") &&
                 parseMapValue(mapValueText, EMapRegionOp::Set, true, o, why);
            if (ok && (o.mapFirstSpeedBand != o.mapLastSpeedBand || o.mapFirstPetrolBand != o.mapLastPetrolBand)) {
                ok = false;
                why = "map cell takes one engine speed and one petrol time";
            }
        }
        if (!ok) {
            err << "q385ctl map " << a << ": " << why << "\n";
            result.exitCode = kExitUsage;
            return result;
        }
    }
    if (!lang.empty())
        o.language = languageFromCode(lang);
    o.format = format == "tsv" ? EMonitorFormat::Tsv
             : format == "json" ? EMonitorFormat::Json
             : format == "csv" ? EMonitorFormat::Csv
                                : EMonitorFormat::Text;
    if (o.demo && o.sim) {
        err << "--demo and --sim cannot be used together\n";
        result.exitCode = kExitUsage;
        return result;
    }
    if (o.noScan && o.ports.empty() && !o.sim && !o.demo && o.command != "ports" &&
        o.command != "fwinfo" && o.command != "password" && o.command != "replay" &&
        !workshopDbNeedsNoPort(o) &&
        !(o.command == "report" && !o.reportQuery.empty()) &&
        !(o.command == "diff" && o.diffFiles.size() == 2)) {
        err << "--no-scan needs at least one --port PATH (or --sim)\n";
        result.exitCode = kExitUsage;
        return result;
    }
    if (o.command == "set") {
        if (o.assignments.empty() && !o.listSettings) {
            err << "set needs KEY=VALUE pairs (or --list)\n";
            result.exitCode = kExitUsage;
            return result;
        }
        for (const std::string& a : o.assignments) {
            const size_t eq = a.find('=');
            if (eq == std::string::npos || eq == 0 || eq + 1 == a.size()) {
                err << "set: '" << a << "' is not KEY=VALUE\n";
                result.exitCode = kExitUsage;
                return result;
            }
        }
    }
    if (o.command == "adjust" && !adjustSteps(o.amounts)) {
        err << "adjust: an amount is a whole number of 0.01 ms steps, e.g. +0.02 or -0.01\n";
        result.exitCode = kExitUsage;
        return result;
    }
    if (o.command == "write" && o.file.empty() && o.backupOf == 0) {
        err << "write needs a settings FILE or --backup-of VISIT_ID\n";
        result.exitCode = kExitUsage;
        return result;
    }
    if (isWorkshopDbCommand(o.command) && !checkWorkshopDbOptions(o, err)) {
        result.exitCode = kExitUsage;
        return result;
    }
    if (isWorkshopCommand(o.command) && !checkWorkshopOptions(o, err)) {
        result.exitCode = kExitUsage;
        return result;
    }
    result.run = true;
    return result;
}

std::optional<int> adjustSteps(const std::vector<std::string>& amounts) {
    int steps = 0;
    for (const std::string& a : amounts) {
        size_t used = 0;
        double v = 0;
        try {
            v = std::stod(a, &used);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        if (used != a.size() || !std::isfinite(v) || std::fabs(v) > 9.0)
            return std::nullopt;
        const double n = v / 0.01;
        const double whole = std::round(n);
        if (whole == 0 || std::fabs(n - whole) > 1e-6)
            return std::nullopt;
        steps += static_cast<int>(whole);
    }
    return steps;
}
