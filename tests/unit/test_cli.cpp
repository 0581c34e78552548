/*
 * Tests the command-line front end and the console host. parseCommandLine turns argv into options,
 * or into a help, version or usage outcome with its exit status. The command families must match
 * the list printed by --help, and typed numbers are read the same way throughout. CCliUiHost
 * writes messages, questions, progress and a status line to a stream. parse adds a program name,
 * captures both output streams and restores the language after each parse. CCapturedStream backs a
 * host with a temporary file so that what the host wrote can be read back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/clicommand.h"
#include "cli/cliuihost.h"
#include "cli/clioptions.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "screens/settingstable.h"
#include "lang_fixture.h"

namespace {

// The parser sets the program's language (and language directory) for its
// messages; the test's own are restored after it, so that no later test reads
// its texts in the language a parse chose.
SCliParse parse(std::vector<std::string> args, std::string* out = nullptr,
                std::string* err = nullptr) {
    CLangStateGuard lang;
    // A real main passes the program name as argv[0], so the test's own arguments begin at index
    // 1, where the parser finds the command.
    args.insert(args.begin(), "q385ctl");
    // These pointers stay valid only while args lives, which is until parse returns.
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    std::ostringstream o, e;
    SCliParse r = parseCommandLine(static_cast<int>(argv.size()), argv.data(), o, e);
    if (out)
        *out = o.str();
    if (err)
        *err = e.str();
    return r;
}

// Reads what a host wrote to its stream.
class CCapturedStream {
public:
    // std::tmpfile gives an anonymous file that is removed when it is closed. If tmpfile fails,
    // m_file is null and the destructor skips fclose.
    CCapturedStream() : m_file(std::tmpfile()) {}
    ~CCapturedStream() {
        if (m_file)
            std::fclose(m_file);
    }
    std::FILE* file() { return m_file; }
    // The flush pushes out text still held in the stream's buffer before the rewind. Each call
    // rereads from the start, so text() returns everything written so far, not only what was added
    // since the last call.
    std::string text() {
        std::fflush(m_file);
        std::rewind(m_file);
        std::string s;
        int c;
        while ((c = std::fgetc(m_file)) != EOF)
            s.push_back(static_cast<char>(c));
        return s;
    }

private:
    std::FILE* m_file;
};

}  // namespace

// Options before the command and after it fill the same SCliOptions. --port may repeat, with each
// path appended in order, and the words after "get" become the keys.
TEST(CliOptions, CommandsAndTheirOptionsAreParsed) {
    SCliParse r = parse({"--port", "/dev/a", "--port", "/dev/b", "--no-scan", "--lang", "de",
                         "--json", "get", "m_base.m_switchRPM", "m_tableMask"});
    ASSERT_TRUE(r.run);
    EXPECT_EQ(r.options.command, "get");
    EXPECT_EQ(r.options.ports, (std::vector<std::string>{"/dev/a", "/dev/b"}));
    EXPECT_TRUE(r.options.noScan);
    EXPECT_TRUE(r.options.json);
    EXPECT_EQ(r.options.language, kGerman);
    EXPECT_EQ(r.options.keys, (std::vector<std::string>{"m_base.m_switchRPM", "m_tableMask"}));

    // Global options may also follow the command.
    r = parse({"info", "--json", "--sim"});
    ASSERT_TRUE(r.run);
    EXPECT_EQ(r.options.command, "info");
    EXPECT_TRUE(r.options.json);
    EXPECT_TRUE(r.options.sim);
    // Without --lang, the language stays -1.
    EXPECT_EQ(r.options.language, -1);

    r = parse({"--demo", "monitor", "-n", "20", "--format", "tsv", "--record", "r.tsv",
               "--exit-on-loss"});
    ASSERT_TRUE(r.run);
    EXPECT_EQ(r.options.command, "monitor");
    EXPECT_EQ(r.options.count, 20);
    EXPECT_EQ(r.options.format, EMonitorFormat::Tsv);
    EXPECT_EQ(r.options.record, "r.tsv");
    EXPECT_TRUE(r.options.exitOnLoss);
    EXPECT_TRUE(r.options.demo);

    // read takes its file only through -o, while write takes it as a plain argument.
    r = parse({"read", "-o", "car.ssf"});
    ASSERT_TRUE(r.run);
    EXPECT_EQ(r.options.file, "car.ssf");
    r = parse({"write", "car.ssf"});
    ASSERT_TRUE(r.run);
    EXPECT_EQ(r.options.command, "write");
    EXPECT_EQ(r.options.file, "car.ssf");
    r = parse({"factory-reset", "--yes"});
    ASSERT_TRUE(r.run);
    EXPECT_TRUE(r.options.yes);
    r = parse({"fuel", "lpg"});
    ASSERT_TRUE(r.run);
    EXPECT_EQ(r.options.fuel, "lpg");
    r = parse({"errors", "--clear"});
    ASSERT_TRUE(r.run);
    EXPECT_TRUE(r.options.clearErrors);
    r = parse({"--lang", "zh", "ports"});
    ASSERT_TRUE(r.run);
    EXPECT_EQ(r.options.language, kChinese);
    // The usage test shows that an explicit "-n 0" is refused, so the count 0 here can only come
    // from leaving out -n.
    r = parse({"monitor"});
    ASSERT_TRUE(r.run);
    EXPECT_EQ(r.options.count, 0);
    EXPECT_EQ(r.options.format, EMonitorFormat::Text);
}

TEST(CliOptions, FirmwareCommandsTakeTheirFile) {
    SCliParse r = parse({"flash", "new.img", "--yes"});
    ASSERT_TRUE(r.run);
    EXPECT_EQ(r.options.command, "flash");
    EXPECT_EQ(r.options.file, "new.img");
    EXPECT_TRUE(r.options.yes);
    // With --sim and no --yes, yes stays false: a simulated controller does not imply confirmation
    // when parsing.
    r = parse({"--sim", "flash", "new.img"});
    ASSERT_TRUE(r.run);
    EXPECT_FALSE(r.options.yes);
    // Describing a file needs no port, even with --no-scan alone.
    r = parse({"--no-scan", "--json", "fwinfo", "new.img"});
    ASSERT_TRUE(r.run);
    EXPECT_EQ(r.options.command, "fwinfo");
    EXPECT_EQ(r.options.file, "new.img");
    EXPECT_TRUE(r.options.json);

    std::string err;
    EXPECT_EQ(parse({"flash"}, nullptr, &err).exitCode, kExitUsage);
    EXPECT_NE(err.find("file"), std::string::npos) << err;
    EXPECT_EQ(parse({"fwinfo"}).exitCode, kExitUsage);
    // flash needs a controller, and --no-scan without any --port leaves none to try. fwinfo above
    // only describes the file, so the same flag is accepted there.
    EXPECT_EQ(parse({"--no-scan", "flash", "new.img"}).exitCode, kExitUsage);
}

TEST(CliOptions, UsageErrorsEndWithStatus2AndSayWhy) {
    const std::vector<std::vector<std::string>> cases = {
        {},                                   // no command
        {"frobnicate"},                       // unknown command
        {"info", "--bogus"},                  // unknown option
        {"--lang", "xx", "info"},             // unknown language
        {"read"},                             // -o missing
        {"write"},                            // file missing
        {"fuel"},                             // mode missing
        {"fuel", "diesel"},                   // bad mode
        {"monitor", "-n", "0"},               // count must be positive
        {"monitor", "-n", "many"},
        {"monitor", "--format", "xml"},
        {"--port"},                           // path missing
        {"--demo", "--sim", "info"},          // two kinds of controller
        {"--no-scan", "info"},                // nothing left to try
        {"info", "extra"},                    // stray argument
    };
    // Every refused line must set run to false, end with kExitUsage and write a reason to the
    // error stream. The joined arguments label any failure.
    for (const auto& args : cases) {
        std::string out, err;
        SCliParse r = parse(args, &out, &err);
        std::string line;
        for (const auto& a : args)
            line += a + " ";
        EXPECT_FALSE(r.run) << line;
        EXPECT_EQ(r.exitCode, kExitUsage) << line;
        EXPECT_FALSE(err.empty()) << line;
    }
}

TEST(CliOptions, HelpAndVersionEndWithStatus0) {
    std::string out, err;
    SCliParse r = parse({"--help"}, &out, &err);
    EXPECT_FALSE(r.run);
    EXPECT_EQ(r.exitCode, kExitOk);
    // The general help must name every command and global option listed here, and include the
    // section on exit statuses.
    for (const char* word : {"ports", "info", "read", "get", "write", "factory-reset", "fuel",
                             "errors", "monitor", "--port", "--no-scan", "--demo", "--sim",
                             "--lang", "--json", "--version", "Exit status"})
        EXPECT_NE(out.find(word), std::string::npos) << word;

    // Every command describes itself.
    const std::vector<std::pair<std::string, std::string>> commands = {
        {"ports", "COMn"},           {"info", "serial number"},  {"read", "-o"},
        {"get", "KEY<TAB>value"},    {"write", "petrol"},         {"factory-reset", "--yes"},
        {"fuel", "automatic"},       {"errors", "--clear"},       {"monitor", "--format"},
    };
    // Each pair is a command and a word that its own --help text must contain. Help ends with
    // kExitOk and never runs the command.
    for (const auto& [command, word] : commands) {
        r = parse({command, "--help"}, &out, &err);
        EXPECT_FALSE(r.run) << command;
        EXPECT_EQ(r.exitCode, kExitOk) << command;
        EXPECT_NE(out.find(word), std::string::npos) << command << " help lacks " << word;
    }

    r = parse({"--version"}, &out, &err);
    EXPECT_FALSE(r.run);
    EXPECT_EQ(r.exitCode, kExitOk);
    EXPECT_NE(out.find(cliVersionText()), std::string::npos);
}

TEST(CliUiHost, MessagesGoToTheStreamInTheCurrentLanguage) {
    CLangStateGuard guard;
    setCurrentLanguage(kEnglish);
    CCapturedStream err;
    CCliUiHost host(err.file(), false);
    // With only an icon given, the box is answered Ok, and its text is written with one newline
    // added.
    EXPECT_EQ(host.messageBox("Could not set up the controller!", EMsgIcon::Error), EMsgResult::Ok);
    EXPECT_EQ(err.text(), "Could not set up the controller!\n");
    // A second text() read returns the same output again, because each read starts from the
    // beginning of the file.
    EXPECT_NE(err.text().find("Could not"), std::string::npos);

    // CR LF of decoded texts become plain line ends, outer line ends go.
    EXPECT_EQ(CCliUiHost::plainText("\r\na\r\nb \r\n"), "a\nb ");
}

TEST(CliUiHost, NoticesOfTheCoreAreWrittenInTheCommandsLanguage) {
    CLangStateGuard guard;
    struct Case {
        int language;
        const char* told;
        const char* asked;
    } cases[] = {
        {kPolish, "Port jest zajęty przez inny program: /dev/ttyS7\n",
         "Czy chcesz przywrócić ustawienia fabryczne?\n"},
        {kEnglish, "The port is in use by another program: /dev/ttyS7\n",
         "Do you want to restore the factory settings?\n"},
    };
    // The same notice identifiers give Polish or English text, depending on the language current
    // when tell and ask run. verbatim adds the port path without translating it.
    for (const auto& c : cases) {
        setCurrentLanguage(c.language);
        CCapturedStream err;
        CCliUiHost host(err.file(), false);
        // With yes assumed, the question is answered Yes. With setConfirmedSilently(false), the
        // question still shows in the output, as the check of the accumulated text below shows.
        host.setAssumeYes(true);
        host.setConfirmedSilently(false);
        host.tell(CNotice(msg::kPortBusy, EMsgIcon::Warning).verbatim("/dev/ttyS7"));
        EXPECT_EQ(err.text(), c.told);
        EXPECT_EQ(host.ask(CNotice(msg::kFactoryResetQuestion, EMsgIcon::Question), EMsgButtons::YesNo),
                  EMsgResult::Yes);
        EXPECT_EQ(err.text(), std::string(c.told) + c.asked);
        // messageCount counts the notice and the question on this fresh host, which makes 2.
        EXPECT_EQ(host.messageCount(), 2);
    }
}

TEST(CliUiHost, QuestionsAreRefusedUnlessYesWasGiven) {
    CLangStateGuard guard;
    setCurrentLanguage(kPolish);
    CCapturedStream err;
    CCliUiHost host(err.file(), false);
    const std::string q = "Czy chcesz przywrócić ustawienia fabryczne?";
    // Without --yes, a question gets the negative button of its set: No for YesNo, Cancel for
    // OkCancel. Each one is counted, and a note in the current language explains the refusal.
    EXPECT_EQ(host.messageBox(q, EMsgIcon::Question, EMsgButtons::YesNo), EMsgResult::No);
    EXPECT_EQ(host.messageBox(q, EMsgIcon::Question, EMsgButtons::OkCancel), EMsgResult::Cancel);
    EXPECT_EQ(host.refusedQuestions(), 2);
    EXPECT_NE(err.text().find("Bez potwierdzenia opcją --yes odpowiedź brzmi: nie."), std::string::npos) << err.text();

    host.setAssumeYes(true);
    EXPECT_EQ(host.messageBox(q, EMsgIcon::Question, EMsgButtons::YesNoDefaultNo), EMsgResult::Yes);
    EXPECT_EQ(host.messageBox(q, EMsgIcon::Question, EMsgButtons::OkCancel), EMsgResult::Ok);
    // Questions answered under setAssumeYes are not counted as refused, so the count stays at 2.
    EXPECT_EQ(host.refusedQuestions(), 2);

    // File choices are answered by the command's path, or refused.
    SFileChoice choice;
    // chooseFile returns nothing until setFileAnswer supplies the command's path, which is then
    // returned as the choice.
    EXPECT_EQ(host.chooseFile(choice), std::nullopt);
    host.setFileAnswer("car.ssf");
    EXPECT_EQ(host.chooseFile(choice), "car.ssf");
}

TEST(CliUiHost, StatusLineIsDrawnOnlyOnATerminalAndNeverSplitsAMessage) {
    CCapturedStream pipe;
    // The second argument false marks the stream as not a terminal. There the wait text is never
    // written, progressBegin writes the title line, and the step at 5 of 10 writes one line
    // showing 50%.
    CCliUiHost quiet(pipe.file(), false);
    quiet.beginWait("Czekaj...");
    quiet.progressBegin("Programowanie", 10);
    quiet.progressStep(5);
    quiet.progressEnd();
    quiet.endWait();
    // On a pipe: the progress title once and plain lines, no control characters.
    EXPECT_EQ(pipe.text(), "Programowanie\nProgramowanie  50% (5/10)\n");

    // A long job on a pipe: one line for each further tenth, not one per step.
    CCapturedStream log;
    CCliUiHost logged(log.file(), false);
    logged.progressBegin("Prog", 642);
    for (int i = 1; i <= 642; ++i)
        logged.progressStep(i);
    logged.progressEnd();
    const std::string l = log.text();
    // The 11 lines are the title plus one line for each tenth from 10% to 100%. A tenth of 642 is
    // 64.2, so the first progress line comes at step 65, the first step at or past it.
    EXPECT_EQ(std::count(l.begin(), l.end(), '\n'), 11);
    EXPECT_NE(l.find("Prog  10% (65/642)\n"), std::string::npos);
    EXPECT_NE(l.find("Prog 100% (642/642)\n"), std::string::npos);
    EXPECT_EQ(l.find('\r'), std::string::npos);

    CCapturedStream tty;
    // On a terminal, the wait text is drawn without a newline. A message first erases it with
    // "\r\033[K", prints its own line and then redraws the wait text. endWait erases the wait
    // text, progress redraws in place at every step, and progressEnd erases the line.
    CCliUiHost drawn(tty.file(), true);
    drawn.beginWait("Czekaj...");
    drawn.messageBox("Uwaga", EMsgIcon::Warning);
    drawn.endWait();
    drawn.progressBegin("Prog", 4);
    drawn.progressStep(2);
    drawn.progressEnd();
    const std::string t = tty.text();
    EXPECT_EQ(t, "Czekaj..."
                 "\r\033[KUwaga\nCzekaj..."
                 "\r\033[K"
                 "Prog   0%"
                 "\r\033[KProg  50% (2/4)"
                 "\r\033[K");
}

TEST(CliUiHost, DeviceEventsAreKeptForTheCommand) {
    CCapturedStream err;
    CCliUiHost host(err.file(), false);
    // A lost link is latched until it is taken, so a second take reports false. None of these
    // device events writes anything to the stream.
    EXPECT_FALSE(host.takeLinkLost());
    host.linkLost();
    EXPECT_TRUE(host.takeLinkLost());
    EXPECT_FALSE(host.takeLinkLost());
    host.setConnectionIndicator(true);
    EXPECT_TRUE(host.connectionIndicator());
    host.setDeviceFault(true);
    EXPECT_TRUE(host.deviceFault());
    EXPECT_EQ(err.text(), "");
}

TEST(CliOptions, CalibrateAndAdjust) {
    SCliParse r = parse({"calibrate", "--yes", "--json"});
    ASSERT_TRUE(r.run);
    EXPECT_EQ(r.options.command, "calibrate");
    EXPECT_TRUE(r.options.yes);
    EXPECT_TRUE(r.options.json);

    // --cylinders takes a comma list, and the amounts add up in steps of 0.01: "+0.02" is 2 steps,
    // and two "-0.01" make -2.
    r = parse({"adjust", "--cylinders", "1,3", "+0.02"});
    ASSERT_TRUE(r.run);
    EXPECT_EQ(r.options.cylinders, (std::vector<int>{1, 3}));
    EXPECT_EQ(adjustSteps(r.options.amounts), 2);
    r = parse({"adjust", "-0.01", "-0.01"});
    ASSERT_TRUE(r.run);
    EXPECT_TRUE(r.options.cylinders.empty());
    EXPECT_EQ(adjustSteps(r.options.amounts), -2);

    // Refused: no amount, an amount that is not a whole multiple of 0.01, trailing junk, zero,
    // cylinder numbers 0 and 9, and any argument to calibrate.
    const std::vector<std::vector<std::string>> bad = {
        {"adjust"}, {"adjust", "+0.015"}, {"adjust", "0.01x"}, {"adjust", "+0"},
        {"adjust", "--cylinders", "0", "+0.01"}, {"adjust", "--cylinders", "9", "+0.01"},
        {"calibrate", "extra"},
    };
    for (const auto& args : bad) {
        std::string out, err;
        r = parse(args, &out, &err);
        EXPECT_EQ(r.exitCode, kExitUsage) << args.back();
        EXPECT_FALSE(r.run) << args.back();
    }
}

// Every number typed on the command line is read as the window's fields read
// it: a decimal point or a decimal comma, one reading for all of them.
TEST(CliOptions, TypedNumbersTakeAPointOrAComma) {
    struct SCase {
        std::vector<std::string> args;
        std::function<double(const SCliOptions&)> value;  // what the option holds
        std::optional<double> want;                       // nothing: a usage error
    };
    // A refused amount list has no step count, so it maps to -999, which no wanted count equals.
    const auto steps = [](const SCliOptions& o) { return static_cast<double>(adjustSteps(o.amounts).value_or(-999)); };
    const auto size = [](const SCliOptions& o) { return o.injectorSize; };
    const auto capacity = [](const SCliOptions& o) { return o.engineCapacity; };
    const auto speed = [](const SCliOptions& o) { return o.replaySpeed; };
    // "0,1" is 0.1, which is 10 steps. "0,0,1" has two separators and "1e-2" uses an exponent, so
    // both are refused.
    const std::vector<SCase> cases = {
        {{"adjust", "+0.02"}, steps, 2},
        {{"adjust", "+0,02"}, steps, 2},
        {{"adjust", "-0,01", "-0.01"}, steps, -2},
        {{"adjust", "0,1"}, steps, 10},
        {{"adjust", "+0,015"}, steps, std::nullopt},
        {{"adjust", "0,0,1"}, steps, std::nullopt},
        {{"adjust", "1e-2"}, steps, std::nullopt},
        {{"install-data", "set", "--name", "GARAGE", "--injector-size", "2,2", "--capacity", "1600"}, size, 2.2},
        {{"install-data", "set", "--name", "GARAGE", "--injector-size", "2.2", "--capacity", "1600"}, size, 2.2},
        {{"install-data", "set", "--name", "GARAGE", "--injector-size", "2,2", "--capacity", "1600,0"}, capacity, 1600},
        {{"install-data", "set", "--name", "GARAGE", "--injector-size", "2;2", "--capacity", "1600"}, size,
         std::nullopt},
        {{"install-data", "set", "--name", "GARAGE", "--injector-size", "2.2.", "--capacity", "1600"}, size,
         std::nullopt},
        {{"replay", "rec.tsv", "--speed", "1,5"}, speed, 1.5},
        {{"replay", "rec.tsv", "--speed", "0.5"}, speed, 0.5},
        {{"replay", "rec.tsv", "--speed", "0,001"}, speed, std::nullopt},  // below the range
        {{"replay", "rec.tsv", "--speed", "x1"}, speed, std::nullopt},
    };
    for (const SCase& c : cases) {
        std::string out, err;
        const SCliParse r = parse(c.args, &out, &err);
        std::string line;
        for (const std::string& a : c.args)
            line += a + " ";
        // A case with no wanted value must be a usage error that does not run. Every other case
        // must run and hold exactly the wanted value.
        if (!c.want) {
            EXPECT_EQ(r.exitCode, kExitUsage) << line;
            EXPECT_FALSE(r.run) << line;
            continue;
        }
        ASSERT_TRUE(r.run) << line << err;
        EXPECT_DOUBLE_EQ(c.value(r.options), *c.want) << line;
    }

    // The value of a setting (set KEY=VALUE), the same way.
    const SSettingsRow* delay = settingsRowByKey("m_base.m_emulatorDelay");
    ASSERT_NE(delay, nullptr);
    // parseCliValue reads a setting's value with the same rules, and refuses a trailing separator
    // and leading whitespace.
    EXPECT_EQ(parseCliValue(*delay, "0,5"), 0.5);
    EXPECT_EQ(parseCliValue(*delay, "0.5"), 0.5);
    EXPECT_EQ(parseCliValue(*delay, "0,5,"), std::nullopt);
    EXPECT_EQ(parseCliValue(*delay, " 0,5"), std::nullopt);
}

TEST(CliUiHost, ProgressBar) {
    CCapturedStream err;
    CCliUiHost host(err.file(), false);
    host.setProgressBar(true);
    host.progressBegin("Run", 100);
    host.progressStep(5);
    host.progressStep(50);
    host.progressEnd();
    // Step 5 is below the first tenth, so it draws nothing. At 50 the 30-column bar holds 15 '#'
    // and 15 spaces, and because the stream is not a terminal the bar is a new line, not redrawn.
    EXPECT_EQ(err.text(), "Run\nRun [###############               ]  50%\n");
}

TEST(CliCommands, EveryCommandOfTheHelpBelongsToExactlyOneFamily) {
    std::string out, err;
    ASSERT_EQ(parse({"--help"}, &out, &err).exitCode, kExitOk);
    // The command list of --help: "  NAME  description" lines after "Subcommands:".
    std::vector<std::string> listed;
    // The first getline below consumes the "Subcommands:" heading itself. A command entry is a
    // line that starts with exactly two spaces and then a non-space, and its name runs up to the
    // next space.
    std::istringstream help(out.substr(out.find("Subcommands:")));
    std::string line;
    std::getline(help, line);
    // The loop stops at the first line not shaped like an entry, so only that section's commands
    // are collected. The minimum of 20 catches a help layout change that would leave the list
    // nearly empty.
    while (std::getline(help, line) && line.rfind("  ", 0) == 0 && line.size() > 2 && line[2] != ' ')
        listed.push_back(line.substr(2, line.find(' ', 2) - 2));
    ASSERT_GE(listed.size(), 20u) << out;

    std::vector<std::string> named;
    for (const SCliCommand& family : cliCommands()) {
        EXPECT_NE(family.add, nullptr);
        EXPECT_NE(family.run, nullptr);
        named.insert(named.end(), family.names.begin(), family.names.end());
    }
    // The families name the commands they add, in the order --help lists them, each once.
    EXPECT_EQ(named, listed);
    for (const std::string& command : listed) {
        // cliCommand finds a family by any of its names, and returns null for a name no family
        // has.
        const SCliCommand* family = cliCommand(command);
        ASSERT_NE(family, nullptr) << command;
        EXPECT_NE(std::find(family->names.begin(), family->names.end(), command), family->names.end());
        EXPECT_EQ(parse({command, "--help"}, &out, &err).exitCode, kExitOk) << command;
    }
    EXPECT_EQ(cliCommand("frobnicate"), nullptr);
}
