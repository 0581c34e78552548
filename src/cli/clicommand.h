#pragma once
// q385ctl's commands: each family of commands (a file of its own) adds its
// commands and their options to the parser and runs them through the
// document; the registry lists the families in the order --help names them.

#include <array>
#include <atomic>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/clioptions.h"
#include "cli/cliuihost.h"
#include "lang/translate.h"
#include "platform/portcatalogue.h"

namespace CLI {
class App;
class Validator;
}  // namespace CLI

// For an option that takes a number: reads what was typed as the window's
// fields do (parseTypedNumber: "2,2" or "2.2") and hands the number on in the
// form the option's own conversion reads; anything else is refused.
CLI::Validator typedNumberInput();

class CDeviceDoor;
struct CLPGSettings;
class CDiagRecording;
class CSimController;

// What the parser holds as text until the command converts it.
struct SCliParseTexts {
    std::string lang;                            // --lang
    std::string format = "text";                 // monitor/replay --format
    std::string mapValue, rpm, ms, cellRpm, cellMs;  // map add|sub|set|clear|cell
    std::string along = "both";                      // map interpolate --along
    std::vector<std::string> bandAssignments;   // corrections set BAND=PCT ...
};

class CCliSession;

// One family of commands.
struct SCliCommand {
    // The commands it adds (the names the parser knows them by).
    std::vector<std::string> names;
    // Adds the commands with their options and actions to the parser.
    void (*add)(CLI::App& app, SCliOptions& o, SCliParseTexts& t) = nullptr;
    // Right after parsing: turns the texts of the command's options into values;
    // false (the reason written to err) for a usage error.
    bool (*convert)(const SCliParseTexts& t, SCliOptions& o, std::ostream& err) = nullptr;
    // After the global options are checked: the command's own checks; false
    // (the reason written to err) for a usage error.
    bool (*check)(SCliOptions& o, std::ostream& err) = nullptr;
    // The command as given needs no port (--no-scan without --port is fine).
    bool (*needsNoPort)(const SCliOptions& o) = nullptr;
    // Before any port or the document is set up: the status to end with when
    // the command is done (or refused) already; nothing to go on.
    std::optional<int> (*runFirst)(CCliSession& s) = nullptr;
    // The command, with the document in place.
    int (*run)(CCliSession& s) = nullptr;
};

// Every family, in the order --help lists their commands.
const std::vector<SCliCommand>& cliCommands();
// The family of a command; nullptr for none.
const SCliCommand* cliCommand(const std::string& name);

// The families (each in its own file).
SCliCommand connectionCommands();   // ports, info
SCliCommand readCommand();          // read
SCliCommand getCommand();           // get
SCliCommand writeCommand();         // write
SCliCommand factoryResetCommand();  // factory-reset
SCliCommand fuelCommand();          // fuel
SCliCommand errorsCommand();        // errors
SCliCommand monitorCommands();      // monitor, replay
SCliCommand firmwareCommands();     // flash, fwinfo
SCliCommand mapCommand();           // map show|add|sub|set|clear|cell|interpolate|smooth|scale|copy|paste
SCliCommand correctionsCommand();   // corrections show|set|compute
SCliCommand setCommand();           // set KEY=VALUE ..., set --list
SCliCommand calibrationCommands();  // calibrate, adjust
SCliCommand serviceCommands();      // level-sensor, inspection, install-data, cylinders, password
SCliCommand backupsCommand();       // backups
SCliCommand workshopDbCommands();   // vehicle, history, workshop
SCliCommand diffCommand();          // diff
SCliCommand reportCommand();        // report
SCliCommand diagnoseCommand();      // diagnose

std::string tr(std::string_view polish);
// The language of the run's messages: --lang, else the locale's.
void chooseCliLanguage(const SCliOptions& o);

// Display width of a UTF-8 text in characters (code points), for aligning labels.
size_t textWidth(const std::string& s);
// Rows of "label:  value", the values lined up; an empty value leaves the label alone.
std::string alignedRows(const std::vector<std::pair<std::string, std::string>>& rows);
// A number rounded to the decimals it is printed with; its shortest form in
// JSON is then the printed text (1.86, not 1.8599999999999999).
double roundedTo(double v, int decimals);

// Ctrl-C was pressed, or SIGTERM or a hang-up (SIGHUP) came.
bool cliInterrupted();

// While a write or a firmware update runs, Ctrl-C, SIGTERM and a hang-up cannot
// stop it (a cut write leaves the controller half changed): the handler says
// so, in the language of the run.
class CUninterruptible {
public:
    CUninterruptible();
    ~CUninterruptible();
    CUninterruptible(const CUninterruptible&) = delete;
    CUninterruptible& operator=(const CUninterruptible&) = delete;
};

// One run of q385ctl: the options, the messages, the controller and standard output.
class CCliSession {
public:
    explicit CCliSession(const SCliOptions& options);
    ~CCliSession();

    int run();
    // errno of the first failed write to stdout; 0 when every write went out.
    int stdoutError() const { return m_stdoutError; }

    const SCliOptions& options() const { return m_o; }
    CCliUiHost& host() { return m_host; }
    CDeviceDoor& door() { return *m_door; }
    // The serial ports as this run numbers them (--port, the simulator, the system's).
    const CPortCatalogue& ports() const { return m_ports; }
    // Writes to stdout; false once a write failed.
    bool print(const std::string& text);
    // The status after a failed print: a reader that went away wanted no more.
    int printFailedStatus() const;
    void say(std::string_view polish, const std::string& tail = {});
    // Connects as the command needs it; kExitOk or the status to end with.
    int connect(bool liveView);
    // "Nie znaleziono sterownika." with the ports tried and what to check.
    void sayControllerNotFound();
    // kExitFailed when settings groups could not be read; else kExitOk.
    int refuseUnreadGroups();
    // Reads a settings file given on the command line; kExitOk or kExitFileError (said).
    int readSettingsArgument(const std::string& path, CLPGSettings& into);
    // Loads a recording; kExitOk, or kExitFileError (said) when it cannot be
    // read or holds no sample.
    int loadRecording(const std::string& path, CDiagRecording& recording);

private:
    int runSession();
    int startSimulator();
    // Stops the recording of monitor --record (the device's recorder); false
    // (said) when it could not be completed.
    bool closeRecording();

    const SCliOptions& m_o;
    CCliUiHost m_host;
    CPortCatalogue m_ports;
    std::unique_ptr<CDeviceDoor> m_door;
    std::unique_ptr<CSimController> m_sim;
    bool m_stdoutBroken = false;
    int m_stdoutError = 0;
};
