#include "cli/clioptions.h"

#include <optional>
#include <ostream>
#include <string>

#include <CLI/CLI.hpp>

#include "calib/injmap.h"
#include "lang/language.h"

namespace {

const char* kDescription =
    "q385ctl - the ORBINA Q385 controller tool for the shell.\n"
    "\n"
    "Finds the gas-injection controller on a serial port, identifies it and reads all\n"
    "its settings, then does what the command asks: show what the controller is,\n"
    "save its settings to a settings file (.ssf) or program a file into it, restore\n"
    "the factory settings, switch the fuel, read and clear its error codes, print\n"
    "live engine values, or program a new firmware image into it. It does the same\n"
    "work as the window, one command at a time.\n";

const char* kFooter =
    "\n"
    "Ports are numbered as the program counts them: first every --port PATH (in the\n"
    "order given), then the built-in simulator (--sim), then /dev/ttyUSB*, /dev/ttyACM*\n"
    "and /dev/ttyS*. The port that answered last time is tried first.\n"
    "\n"
    "Messages go to stderr in the chosen language (--lang, else the language of the\n"
    "locale); results go to stdout.\n"
    "\n"
    "Exit status:\n"
    "  0  success\n"
    "  1  the controller refused, or an operation failed\n"
    "  2  usage error\n"
    "  3  no controller found (or the link was lost, for monitor --exit-on-loss)\n"
    "  4  file error: unreadable, not a settings or firmware file, or cannot be written\n"
    "\n"
    "Examples:\n"
    "  q385ctl --sim info                      try it on the built-in simulated controller\n"
    "  q385ctl --port /dev/ttyUSB0 read -o car.ssf\n"
    "  q385ctl write car.ssf                   program a settings file into the controller\n"
    "  q385ctl get m_base.m_switchRPM m_base.m_switchTempr\n"
    "  q385ctl monitor -n 100 --format tsv > drive.tsv\n"
    "  q385ctl replay drive.tsv --format csv --fast > drive.csv\n"
    "  q385ctl fwinfo new.img                  what a firmware file holds (no controller)\n"
    "  q385ctl flash new.img                   program a firmware image into the controller\n"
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
bool parseMapBands(const std::string& text, bool speed, int& first, int& last, std::string& why) {
    auto band = [speed](const std::string& part) -> std::optional<int> {
        if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 6)
            return std::nullopt;
        int n = std::stoi(part);
        return speed ? mapRowOfLabel(n) : mapColumnOfLabel(n);
    };
    size_t dash = text.find('-');
    std::optional<int> a = band(text.substr(0, dash));
    std::optional<int> b = dash == std::string::npos ? a : band(text.substr(dash + 1));
    if (!a || !b || *b < *a) {
        why = speed ? "--rpm takes engine speeds from the map's rows, 1000..8000 in steps of 500, as A-B "
                      "(A <= B) or one value; got '" + text + "'"
                    : "--ms takes petrol times from the map's columns, 2..20, as C-D (C <= D) or one "
                      "value; got '" + text + "'";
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
    app.add_option("--lang", lang, "Language of the messages (default: from the locale)")
        ->type_name("pl|en|ru|it|de|th|tr|es|pt|zh")
        ->check(languageValidator());
    app.add_flag("--json", o.json, "Print results as JSON (ports, info, get, errors, fwinfo, map)");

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
    write->add_option("file", o.file, "Settings file to load (.ssf)")
        ->type_name("FILE")
        ->required();
    write->footer(
        "\nThe controller is switched to petrol, every settings group of the file is\n"
        "written, and the controller is restarted. The controller's identity, the car\n"
        "data, the inspection reminder and the installation data are kept.");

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
    flash->footer(
        "\nThe file is checked first (a damaged or unreadable file is refused with\n"
        "status 4 before any port is opened). Then the controller is switched to\n"
        "petrol, the image's device family is compared with the controller's, the\n"
        "live diagnostics are stopped, the controller is put into programming mode,\n"
        "the pages are sent (a progress line on stderr: about half a minute for a\n"
        "full 90 KB image), the controller is restarted and found again.\n"
        "\n"
        "An image with a lower version than the controller's firmware is programmed\n"
        "only with --yes; without it the question is answered no and nothing is\n"
        "changed (status 1). If the transfer fails the controller may stay in\n"
        "programming mode: run flash again with a good image.");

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
    mapShow->footer("\nWith --json one object: rpm (row labels), ms (column labels), map (rows of values).");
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

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e, out, err);
        result.run = false;
        result.exitCode = code == 0 ? kExitOk : kExitUsage;
        return result;
    }

    for (CLI::App* sub : app.get_subcommands())
        o.command = sub->get_name();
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
            ok = parseMapBands(rpmText, true, o.mapFirstRow, o.mapLastRow, why) &&
                 parseMapBands(msText, false, o.mapFirstCol, o.mapLastCol, why) &&
                 (op == EMapRegionOp::Clear || parseMapValue(mapValueText, op, false, o, why));
        } else if (a == "cell") {
            ok = parseMapBands(cellRpm, true, o.mapFirstRow, o.mapLastRow, why) &&
                 parseMapBands(cellMs, false, o.mapFirstCol, o.mapLastCol, why) &&
                 parseMapValue(mapValueText, EMapRegionOp::Set, true, o, why);
            if (ok && (o.mapFirstRow != o.mapLastRow || o.mapFirstCol != o.mapLastCol)) {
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
        o.command != "fwinfo" && o.command != "replay") {
        err << "--no-scan needs at least one --port PATH (or --sim)\n";
        result.exitCode = kExitUsage;
        return result;
    }
    result.run = true;
    return result;
}
