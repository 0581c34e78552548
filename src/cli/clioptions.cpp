/*
 * Builds q385ctl's command-line parser with CLI11, runs it over argv and turns the outcome into an
 * SCliParse. parseCommandLine first adds the global options, then lets every entry of
 * cliCommands() add its own command, parses, and on success hands over to checkParsed. checkParsed
 * records the command and its action, runs the command's convert and check hooks, and applies the
 * rules that span several options. Options are written straight into SCliOptions, while texts that
 * still need converting pass through SCliParseTexts. On a parse failure, help and version go out
 * through the parser; any other error goes to reportUsageError, which rescans the raw argv because
 * the parse did not finish.
 */
#include "cli/clioptions.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/clicommand.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "lang/typednumber.h"
#include "platform/directories.h"
#include "platform/userlocale.h"

// Accepts a number typed with either decimal separator and rewrites the text in place to what
// std::to_chars prints for the parsed double, so "2,2" reaches the option's own conversion as
// "2.2". An empty return accepts the value; a non-empty one becomes the parser's error message.
CLI::Validator typedNumberInput() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const std::optional<double> v = parseTypedNumber(text);
            if (!v)
                return "'" + text + "' is not a number (e.g. 2.2 or 2,2)";
            char buf[64];
            const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *v);
            // On a to_chars error, end is replaced by buf, so the text becomes empty.
            text.assign(buf, ec == std::errc() ? end : buf);
            return {};
        },
        "");
}

namespace {

// The head of the top-level --help, given to CLI::App as its description.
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

// Appended to the top-level help; its exit statuses are the values of ECliExit.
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
    // Only validates: the value stays as typed in SCliParseTexts::lang and is turned into a
    // language id in checkParsed.
    return CLI::Validator(
        [](std::string& value) -> std::string {
            if (languageFromCode(value) < 0)
                return "unknown language '" + value + "' (pl, en, ru, it, de, th, tr, es, pt, zh)";
            return {};
        },
        "");
}

// Global options that take a value: their value is no command name.
bool takesValue(std::string_view arg) {
    // commandWords skips the argv item after these, so a port path is not taken for a command; the
    // "--port=PATH" form starts with '-' and is dropped as a whole.
    return arg == "--port" || arg == "--trace-file" || arg == "--lang" || arg == "--log-level";
}

// The messages of a usage error are in the language asked for: --lang when it
// names one, else the locale's. Parsing failed, so the option is looked up in
// the words themselves.
void chooseMessageLanguage(int argc, const char* const* argv) {
    // The language directory and the locale's language are set first, so messages translate even
    // when no --lang is given or its code is unknown.
    setLanguageDirectory(resourceDirectory("OB_Lang"));
    defaultLanguage(userLanguageId());
    // Every --lang is looked at, and a later valid code wins: "--lang xx --lang de" gives German,
    // and "--lang xx" alone keeps the locale's language.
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
    // Example: "--port /dev/ttyUSB0 read -o car.ssf" gives {"read", "car.ssf"}: the port path is
    // skipped with --port, "-o" is dropped as an option, but its value stays.
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Everything after "--" counts as a word, even when it starts with '-'.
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
    // Example: namedIn("X is required", " is required") gives "X"; without sep in the text the
    // result is empty.
    const size_t at = what.find(sep);
    return at == std::string::npos ? std::string() : what.substr(0, at);
}

// The common usage errors in the chosen language: no or an unknown command, an
// unknown option, an option or argument without its value. Others keep the
// parser's own words. Every one ends with where the usage is described.
void reportUsageError(const CLI::ParseError& e, const CLI::App& app, int argc, const char* const* argv,
                      std::ostream& err) {
    // The branches are tried in order, and the first that matches sets the line.
    chooseMessageLanguage(argc, argv);
    const std::string what = e.what();
    std::string line;
    const std::vector<std::string> words = commandWords(argc, argv);
    // parsed holds only the commands the parser matched; the empty filter passed to
    // get_subcommands lists every registered command, and known tells whether the first word names
    // one of them.
    const std::vector<CLI::App*> parsed = app.get_subcommands();
    bool known = false;
    for (const CLI::App* sub : app.get_subcommands({}))
        known = known || (!words.empty() && sub->get_name() == words[0]);
    // Nothing matched and the first word is no command name, e.g. "q385ctl reed" gives the
    // unknown-command line with "reed".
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
        // The words after the first ": ", or the whole message when it has none.
        std::istringstream extras(colon == std::string::npos ? what : what.substr(colon + 2));
        std::string word, first, option;
        while (extras >> word) {
            if (first.empty())
                first = word;
            // A word must be longer than one character to count as an option, so a lone "-" is not
            // one.
            if (option.empty() && word.size() > 1 && word.front() == '-')
                option = word;
        }
        line = option.empty() ? translateMessage(msg::kCliUnknownCommand) + first
                              : translateMessage(msg::kCliUnknownOption) + option;
    } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) && what.find(" missing") != std::string::npos) {
        // The option is named by the text before the first colon of the message.
        line = translateMessage(msg::kCliMissingValue) + namedIn(what, ":");
    } else if (dynamic_cast<const CLI::RequiredError*>(&e) && what.find(" is required") != std::string::npos) {
        line = translateMessage(msg::kCliMissingValue) + namedIn(what, " is required");
    } else {
        // Any other error keeps the parser's untranslated message.
        line = what;
    }
    // Every branch ends with the translated pointer to the help.
    err << line << "\n" << translateMessage(msg::kCliSeeHelp) << "\n";
}


// The program, its description and its global options.
void addGlobalOptions(CLI::App& app, SCliOptions& o, SCliParseTexts& t) {
    app.footer(kFooter);
    // The column width of the options in the help listing.
    app.get_formatter()->column_width(30);
    app.fallthrough();  // global options may follow the command
    // With a positive count the parser wants exactly that many commands, so an empty command line
    // fails with the "subcommand required" message that reportUsageError translates.
    app.require_subcommand(1);
    app.set_version_flag("--version", cliVersionText(), "Print the program's version and exit");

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
    app.add_option("--lang", t.lang, "Language of the messages (default: from the locale)")
        ->type_name("pl|en|ru|it|de|th|tr|es|pt|zh")
        ->check(languageValidator());
    app.add_option("--db", o.dbPath,
                   "Workshop database file (default: $XDG_DATA_HOME/orbina-q385/workshop.db)")
        ->type_name("PATH");
    app.add_flag("--new-visit", o.newVisit,
                 "Record this connection as a new visit in the workshop database (by default a "
                 "connection within 30 minutes of the controller's last q385ctl visit goes on in it)");
    app.add_flag("--json", o.json, "Print results as JSON (ports, info, get, errors, fwinfo, map, corrections, set, calibrate, adjust, level-sensor, inspection, install-data, cylinders, backups, diff, vehicle, history, diagnose)");

}

// After parsing: the command and its action, the texts converted, and what the
// parser cannot check. kExitOk, or kExitUsage with the reason written to err.
int checkParsed(CLI::App& app, const SCliParseTexts& t, SCliOptions& o, std::ostream& err) {
    // Records the matched command and, from its nested commands, the name of its action; when more
    // than one matched, the last one is kept.
    for (CLI::App* sub : app.get_subcommands()) {
        o.command = sub->get_name();
        for (CLI::App* action : sub->get_subcommands())
            o.correctionsAction = action->get_name();
    }
    const SCliCommand* command = cliCommand(o.command);
    // A failed conversion ends as a usage error before any of the global rules below are checked.
    if (command && command->convert && !command->convert(t, o, err))
        return kExitUsage;
    // The code was validated while parsing, so the id here is not negative; without --lang,
    // language stays -1, meaning the locale's language.
    if (!t.lang.empty())
        o.language = languageFromCode(t.lang);
    if (o.demo && o.sim) {
        err << "--demo and --sim cannot be used together\n";
        return kExitUsage;
    }
    // A command may declare that it needs no port, e.g. report with a QUERY, which exempts it from
    // the --no-scan rule.
    const bool needsNoPort = command && command->needsNoPort && command->needsNoPort(o);
    // Example: "--no-scan info" fails here, while "--no-scan --sim info" or "--no-scan --port
    // /dev/ttyUSB0 info" passes.
    if (o.noScan && o.ports.empty() && !o.sim && !o.demo && !needsNoPort) {
        err << "--no-scan needs at least one --port PATH (or --sim)\n";
        return kExitUsage;
    }
    // The command's own check runs last, after the global rules.
    if (command && command->check && !command->check(o, err))
        return kExitUsage;
    return kExitOk;
}

}  // namespace

std::string cliVersionText() { return std::string("q385ctl ") + Q385_VERSION_TEXT; }

SCliParse parseCommandLine(int argc, const char* const* argv, std::ostream& out,
                           std::ostream& err) {
    SCliParse result;
    SCliOptions& o = result.options;
    SCliParseTexts texts;
    CLI::App app(kDescription, "q385ctl");
    // The global options go first, and every command's add hook then writes into the same options
    // and texts.
    addGlobalOptions(app, o, texts);
    for (const SCliCommand& command : cliCommands())
        command.add(app, o, texts);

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
    result.exitCode = checkParsed(app, texts, o, err);
    // run is true only when checkParsed returned kExitOk.
    result.run = result.exitCode == kExitOk;
    return result;
}
