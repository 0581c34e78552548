#include "cli/clioptions.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include <CLI/CLI.hpp>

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
    "  q385ctl calibrate --yes                 auto-calibration (engine warm, idling steadily)\n"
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
    app.add_flag("--json", o.json, "Print results as JSON (ports, info, get, errors, fwinfo)");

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
        "come, the final correction goes to stdout. Ctrl-C stops the run: the\n"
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
        "their values; all eight are written to the controller and printed.\n"
        "Example: q385ctl adjust --cylinders 2,4 -0.03");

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
        o.command != "fwinfo") {
        err << "--no-scan needs at least one --port PATH (or --sim)\n";
        result.exitCode = kExitUsage;
        return result;
    }
    if (o.command == "adjust" && !adjustSteps(o.amounts)) {
        err << "adjust: an amount is a whole number of 0.01 ms steps, e.g. +0.02 or -0.01\n";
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
