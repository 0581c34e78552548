#pragma once
// End-to-end harness: the simulated controller as its own program (q385-sim on
// a pseudo-terminal, driven through its control lines) and q385ctl run as a user
// runs it, each in a private home so that no test sees another's remembered
// port or settings directory.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

std::string q385ctlPath();
std::string q385simPath();

// A private $HOME-like directory with its own config and data homes.
class CE2EHome {
public:
    CE2EHome();
    ~CE2EHome();
    CE2EHome(const CE2EHome&) = delete;
    CE2EHome& operator=(const CE2EHome&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    // Environment of a program run in this home (language: Polish unless given).
    std::vector<std::string> environment(const std::string& lang = "pl_PL.UTF-8") const;
    // The line's read time-out of the programs run in this home from now on
    // (Q385_READ_TIMEOUT_MS); 0: their own default.
    void setReadTimeoutMs(int ms) { m_readTimeoutMs = ms; }
    int readTimeoutMs() const { return m_readTimeoutMs; }

private:
    std::string m_path;
    int m_readTimeoutMs = 0;
};

struct SRunResult {
    int status = -1;          // exit status; -1 when killed or not started
    std::string out;
    std::string err;
    double seconds = 0;
};

// Called with everything the program wrote to stderr so far, each time more arrives.
using TErrWatcher = std::function<void(const std::string& errSoFar)>;

// Runs a program with arguments and environment; kills it after `timeout`.
SRunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& env,
                      std::chrono::seconds timeout = std::chrono::seconds(60),
                      const TErrWatcher& onErr = {});

// q385ctl in a home.
SRunResult runCtl(const CE2EHome& home, const std::vector<std::string>& args,
                  std::chrono::seconds timeout = std::chrono::seconds(60),
                  const TErrWatcher& onErr = {});

// The bytes of a file ("" when it cannot be read).
std::string readAll(const std::string& path);
// The count of one code in a count object of the simulator's state
// ("requestsByCommand" or "queriesByCode"; 0 when it has none).
int requestCountIn(const nlohmann::json& counts, int code);
// The lines of a text, without their line ends.
std::vector<std::string> linesOf(const std::string& text);
// Upper-case hex of bytes, as the simulator's state shows blocks and memory.
std::string hexOf(const uint8_t* bytes, size_t n);

// q385ctl run as from a terminal: its standard input, output and error are a
// pseudo-terminal that is its controlling terminal, in a session of its own.
// What it writes there is read as it comes. The test plays the user at the
// terminal: Ctrl-C typed (the line discipline sends SIGINT), a signal sent,
// the terminal closed (its master side gone: the kernel sends SIGHUP and the
// program's later writes to it fail with EIO).
class CTerminalRun {
public:
    CTerminalRun(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& env);
    ~CTerminalRun();
    CTerminalRun(const CTerminalRun&) = delete;
    CTerminalRun& operator=(const CTerminalRun&) = delete;

    bool started() const { return m_pid > 0; }
    // What reached the terminal so far (until it was closed).
    std::string output() const;
    void typeCtrlC();
    void signal(int sig);
    void hangUp();
    // Waits for the end (killing the program after `timeout`): its exit
    // status, 128 + the signal that ended it as a shell reports it, or -1 when
    // it had to be killed.
    int wait(std::chrono::seconds timeout);
    double seconds() const { return m_seconds; }

private:
    void readLoop();

    int m_pid = -1;
    int m_master = -1;
    std::chrono::steady_clock::time_point m_start;
    double m_seconds = 0;
    struct SShared;
    std::unique_ptr<SShared> m_shared;
};

class CSimProcess;
// q385ctl arguments that use this simulator and no other port.
std::vector<std::string> at(const CSimProcess& sim, std::vector<std::string> args);
// The same with the messages in `lang` (--lang).
std::vector<std::string> at(const CSimProcess& sim, std::vector<std::string> args, const std::string& lang);
// The environment of a program in `home` that samples live values every 10 ms
// (Q385_DIAG_POLL_MS): runs that wait on many samples take seconds.
std::vector<std::string> fastSamplingEnvironment(const CE2EHome& home, const std::string& lang = "en_GB.UTF-8");
// q385-sim mkimg --out FILE ARGS...: a firmware image file made as a user makes one.
SRunResult makeImage(const CE2EHome& home, const std::string& file, const std::vector<std::string>& args);
// q385ctl in a home with `input` as its standard input (not a terminal).
SRunResult runCtlWithInput(const CE2EHome& home, const std::vector<std::string>& args,
                           const std::string& input,
                           std::chrono::seconds timeout = std::chrono::seconds(60));
// q385ctl in a home reading its standard input from a file or device (/dev/zero: a line without end).
SRunResult runCtlWithStdinFrom(const CE2EHome& home, const std::vector<std::string>& args,
                               const std::string& path,
                               std::chrono::seconds timeout = std::chrono::seconds(60));

// q385-sim as a child process. start() reads its first line "PORT <path>".
class CSimProcess {
public:
    explicit CSimProcess(std::vector<std::string> args = {});
    ~CSimProcess();
    CSimProcess(const CSimProcess&) = delete;
    CSimProcess& operator=(const CSimProcess&) = delete;

    // Empty when it did not start.
    const std::string& port() const { return m_port; }
    bool running() const { return m_pid > 0; }
    // One control line; returns its answer line ("OK", "ERROR: ..." or JSON).
    std::string command(const std::string& line);
    // The state dump of the control line "state".
    nlohmann::json state();
    // Every request answered so far, by command code (a JSON object keyed by
    // the code's decimal text), and the count of one command's requests.
    nlohmann::json requestsByCommand();
    int requestCount(int command);
    // What the controller keeps of its settings: its writable blocks and its memory.
    nlohmann::json heldSettings();
    // Ends the program (control line "quit", then a signal if needed).
    void stop();
    // Kills it at once (SIGKILL), as a controller whose power is cut.
    void kill();

private:
    std::string readLine(std::chrono::milliseconds timeout);

    int m_pid = -1;
    int m_in = -1;   // its stdin
    int m_out = -1;  // its stdout
    std::string m_pending;
    std::string m_port;
};
