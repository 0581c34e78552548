#include "cli/clioptions.h"

#include <ostream>

#include <CLI/CLI.hpp>

#include "cli/cliworkshop.h"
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
    app.add_flag("--json", o.json, "Print results as JSON (ports, info, get, errors, fwinfo, level-sensor, inspection, install-data, cylinders)");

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
    monitor->add_option("--format", format, "text (readable), tsv (the recording format) or json (one object a line)")
        ->type_name("text|tsv|json")
        ->check(CLI::Validator(CLI::IsMember({"text", "tsv", "json"})).description(""));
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
        "goes on, as the window does.");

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
        "stored one, else today. clear asks for the installer password first (without\n"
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
                 "Read the new password once, as one line from standard input");
    pw->footer(
        "\nWithout --password-stdin the new password is read twice (without echo on a\n"
        "terminal). 4 to 64 characters. Only a salted hash of it is kept, in the\n"
        "program's configuration for this user; no controller is needed.");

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
    if (!lang.empty())
        o.language = languageFromCode(lang);
    o.format = format == "tsv" ? EMonitorFormat::Tsv
             : format == "json" ? EMonitorFormat::Json
                                : EMonitorFormat::Text;
    if (o.demo && o.sim) {
        err << "--demo and --sim cannot be used together\n";
        result.exitCode = kExitUsage;
        return result;
    }
    if (o.noScan && o.ports.empty() && !o.sim && !o.demo && o.command != "ports" &&
        o.command != "fwinfo" && o.command != "password") {
        err << "--no-scan needs at least one --port PATH (or --sim)\n";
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
