/*
 * Runs the command-line tool and the simulator as child processes for end-to-end tests. `spawn`
 * forks and execs a program with chosen descriptors as its standard streams. `runProgramWithStdin`
 * then reads its stdout and stderr pipes until both close or a deadline passes. `CE2EHome` is a
 * temporary directory, and its `environment` points HOME and the XDG homes there. `CSimProcess`
 * holds pipes to the simulator's stdin and stdout, reads its first "PORT " line, and trades one
 * line per command, buffering partial reads in `m_pending`. `CTerminalRun` runs a program with a
 * pseudo-terminal slave as its controlling terminal, while a reader thread appends master output
 * under a mutex until `hangUp` stops and joins it.
 */
#include "e2e_harness.h"

#include <cerrno>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

std::string readAll(const std::string& path) {
    // Binary mode keeps CR LF line ends of settings files byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

int requestCountIn(const nlohmann::json& counts, int code) {
    const std::string key = std::to_string(code);
    // Counts are keyed by the code's decimal text: code 5 looks up "5". A non-object or an absent
    // key gives 0 rather than throwing.
    return counts.is_object() && counts.contains(key) ? counts[key].get<int>() : 0;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    // getline drops '\n' but keeps a '\r'. For example, "a\nb" and "a\nb\n" both give two lines,
    // with no empty trailing one.
    while (std::getline(in, l))
        out.push_back(l);
    return out;
}

std::string hexOf(const uint8_t* bytes, size_t n) {
    std::string out;
    char two[3];
    for (size_t i = 0; i < n; ++i) {
        // Two hex digits plus the terminator fill `two`; for example, bytes {0x0A, 0xFF} give
        // "0AFF".
        std::snprintf(two, sizeof two, "%02X", bytes[i]);
        out += two;
    }
    return out;
}

std::vector<std::string> at(const CSimProcess& sim, std::vector<std::string> args) {
    // The port options go before the subcommand: at(sim, {"get"}) gives {"--no-scan", "--port",
    // <port>, "get"}.
    args.insert(args.begin(), {"--no-scan", "--port", sim.port()});
    return args;
}

std::string q385ctlPath() { return std::string(Q385_BIN_DIR) + "/src/cli/q385ctl"; }
std::string q385simPath() { return std::string(Q385_BIN_DIR) + "/sim/q385-sim"; }

CE2EHome::CE2EHome() {
    // mkdtemp replaces the six X characters in place, which is why the mutable buffer from data()
    // is passed.
    std::string tmpl = (fs::temp_directory_path() / "q385-e2e-XXXXXX").string();
    if (!::mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = tmpl;
    fs::create_directories(m_path + "/config");
    fs::create_directories(m_path + "/data");
}

CE2EHome::~CE2EHome() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when the directory is already
    // gone.
    fs::remove_all(m_path, ec);
}

std::vector<std::string> CE2EHome::environment(const std::string& lang) const {
    // The environment is built from scratch, not inherited, so only these variables and the
    // sanitizer options reach the child.
    std::vector<std::string> env = {
        "HOME=" + m_path,
        "XDG_CONFIG_HOME=" + m_path + "/config",
        "XDG_DATA_HOME=" + m_path + "/data",
        "LANG=" + lang,
        "PATH=/usr/bin:/bin",
    };
    // A timeout of 0 leaves the variable unset.
    if (m_readTimeoutMs > 0)
        env.push_back("Q385_READ_TIMEOUT_MS=" + std::to_string(m_readTimeoutMs));
    for (const char* keep : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* v = std::getenv(keep))
            env.push_back(std::string(keep) + "=" + v);
    }
    return env;
}

namespace {

// The pointers point into v's strings, so they stay valid only while v lives unchanged. The
// trailing nullptr ends the array as execve requires.
std::vector<char*> cStrings(std::vector<std::string>& v) {
    std::vector<char*> out;
    for (auto& s : v)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// fork and exec with the given pipes as stdin/stdout/stderr (-1: /dev/null).
int spawn(const std::string& program, std::vector<std::string> args, std::vector<std::string> env,
          int in, int out, int err) {
    // args is taken by value so the program path can be inserted as argv[0].
    args.insert(args.begin(), program);
    std::vector<char*> argv = cStrings(args);
    std::vector<char*> envp = cStrings(env);
    // The parent returns here with the child's pid, or -1 when fork failed.
    pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    int devnull = ::open("/dev/null", O_RDWR);
    ::dup2(in >= 0 ? in : devnull, 0);
    ::dup2(out >= 0 ? out : devnull, 1);
    ::dup2(err >= 0 ? err : devnull, 2);
    // Closing 3 to 255 leaves the child only descriptors 0 to 2, and also closes devnull and the
    // original pipe ends that dup2 copied.
    for (int fd = 3; fd < 256; ++fd)
        ::close(fd);
    ::execve(program.c_str(), argv.data(), envp.data());
    ::_exit(127);
}

int waitExit(int pid) {
    int st = 0;
    while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal gives -1, not a signal number.
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

}  // namespace

namespace {

// The forward declaration lets the public wrappers below call it before its definition.
SRunResult runProgramWithStdin(const std::string& program, const std::vector<std::string>& args,
                               const std::vector<std::string>& env, std::chrono::seconds timeout,
                               const TErrWatcher& onErr, int in);

}  // namespace

SRunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& env, std::chrono::seconds timeout,
                      const TErrWatcher& onErr) {
    // An input of -1 makes spawn give the child /dev/null as stdin.
    return runProgramWithStdin(program, args, env, timeout, onErr, -1);
}

SRunResult runCtlWithInput(const CE2EHome& home, const std::vector<std::string>& args,
                           const std::string& input, std::chrono::seconds timeout) {
    // The input goes to a file in the home, overwritten on each call, so the child's stdin is a
    // regular file.
    const std::string path = home.file("stdin.txt");
    {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f << input;
    }
    return runCtlWithStdinFrom(home, args, path, timeout);
}

SRunResult runCtlWithStdinFrom(const CE2EHome& home, const std::vector<std::string>& args,
                               const std::string& path, std::chrono::seconds timeout) {
    // If open fails, `in` is -1 and the child reads /dev/null. O_CLOEXEC leaves only spawn's dup2
    // copy in the child.
    int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    SRunResult r = runProgramWithStdin(q385ctlPath(), args, home.environment(), timeout, {}, in);
    if (in >= 0)
        ::close(in);
    return r;
}

namespace {

SRunResult runProgramWithStdin(const std::string& program, const std::vector<std::string>& args,
                               const std::vector<std::string>& env, std::chrono::seconds timeout,
                               const TErrWatcher& onErr, int in) {
    SRunResult r;
    int outPipe[2], errPipe[2];
    // On failure the result stays default, with status -1 and empty output.
    if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0)
        return r;
    const auto start = TClock::now();
    int pid = spawn(program, args, env, in, outPipe[1], errPipe[1]);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (pid < 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return r;
    }
    bool killed = false;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    // `open` counts the pipes not yet at end of file, and the loop ends when both are.
    int open = 2;
    while (open > 0) {
        // The remaining time is recomputed on each pass. Each poll waits at most 1000 ms, so the
        // deadline is checked at least once a second.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(start + timeout - TClock::now());
        if (left.count() <= 0) {
            ::kill(pid, SIGKILL);
            killed = true;
            break;
        }
        if (::poll(fds, 2, static_cast<int>(std::min<int64_t>(left.count(), 1000))) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP and POLLERR are included so a closed pipe is still read, returns 0 and is
            // dropped.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buf[4096];
            ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                (i == 0 ? r.out : r.err).append(buf, static_cast<size_t>(n));
                // The watcher receives all stderr so far, not just the new chunk.
                if (i == 1 && onErr)
                    onErr(r.err);
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                // A negative fd makes poll ignore that entry from then on.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    // Pipes are still open only when the loop left on a timeout or a poll error.
    for (auto& f : fds)
        if (f.fd >= 0)
            ::close(f.fd);
    // The child is reaped even after SIGKILL, so no zombie remains.
    int status = waitExit(pid);
    r.status = killed ? -1 : status;
    // The elapsed time counts from before the spawn, so it includes start-up.
    r.seconds = std::chrono::duration<double>(TClock::now() - start).count();
    return r;
}

}  // namespace

SRunResult runCtl(const CE2EHome& home, const std::vector<std::string>& args,
                  std::chrono::seconds timeout, const TErrWatcher& onErr) {
    return runProgram(q385ctlPath(), args, home.environment(), timeout, onErr);
}

std::vector<std::string> at(const CSimProcess& sim, std::vector<std::string> args, const std::string& lang) {
    args.insert(args.begin(), {"--no-scan", "--port", sim.port(), "--lang", lang});
    return args;
}

std::vector<std::string> fastSamplingEnvironment(const CE2EHome& home, const std::string& lang) {
    // The poll setting is appended to the home's environment, so the read timeout and language
    // still apply.
    std::vector<std::string> env = home.environment(lang);
    env.push_back("Q385_DIAG_POLL_MS=10");
    return env;
}

SRunResult makeImage(const CE2EHome& home, const std::string& file, const std::vector<std::string>& args) {
    std::vector<std::string> all = {"mkimg", "--out", file};
    all.insert(all.end(), args.begin(), args.end());
    return runProgram(q385simPath(), all, home.environment(), std::chrono::seconds(30));
}

CSimProcess::CSimProcess(std::vector<std::string> args) {
    int inPipe[2], outPipe[2];
    if (::pipe2(inPipe, O_CLOEXEC) != 0)
        return;
    if (::pipe2(outPipe, O_CLOEXEC) != 0) {
        ::close(inPipe[0]);
        ::close(inPipe[1]);
        return;
    }
    // The simulator gets only PATH and three sanitizer variables; unlike `environment`,
    // TSAN_OPTIONS is not kept and no home is set.
    std::vector<std::string> env = {"PATH=/usr/bin:/bin"};
    for (const char* keep : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* v = std::getenv(keep))
            env.push_back(std::string(keep) + "=" + v);
    }
    // An error fd of -1 sends the simulator's stderr to /dev/null.
    m_pid = spawn(q385simPath(), std::move(args), env, inPipe[0], outPipe[1], -1);
    ::close(inPipe[0]);
    ::close(outPipe[1]);
    // The parent keeps the write end of the child's stdin and the read end of its stdout.
    m_in = inPipe[1];
    m_out = outPipe[0];
    if (m_pid < 0) {
        // stop closes both pipe ends even though no child exists.
        stop();
        return;
    }
    // This waits up to 10 s. A first line "PORT x" sets the port to "x"; anything else leaves it
    // empty, and tests check for that.
    std::string first = readLine(10s);
    if (first.rfind("PORT ", 0) == 0)
        m_port = first.substr(5);
}

CSimProcess::~CSimProcess() { stop(); }

std::string CSimProcess::readLine(std::chrono::milliseconds timeout) {
    const auto end = TClock::now() + timeout;
    for (;;) {
        // A complete buffered line is returned before any read, so lines that arrive in one chunk
        // are handed out one per call.
        size_t eol = m_pending.find('\n');
        if (eol != std::string::npos) {
            std::string line = m_pending.substr(0, eol);
            m_pending.erase(0, eol + 1);
            return line;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - TClock::now());
        // An empty return on timeout keeps any partial line in m_pending for the next call.
        if (left.count() <= 0 || m_out < 0)
            return {};
        pollfd p{m_out, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buf[65536];
        ssize_t n = ::read(m_out, buf, sizeof buf);
        // End of file or a read error gives an empty line.
        if (n <= 0)
            return {};
        m_pending.append(buf, static_cast<size_t>(n));
    }
}

std::string CSimProcess::command(const std::string& line) {
    if (m_in < 0)
        return {};
    std::string l = line + "\n";
    // A short or failed write returns an empty answer without reading.
    if (::write(m_in, l.data(), l.size()) != static_cast<ssize_t>(l.size()))
        return {};
    return readLine(10s);
}

nlohmann::json CSimProcess::state() {
    std::string answer = command("state");
    // With exceptions disabled, an empty or non-JSON answer yields a discarded value instead of
    // throwing.
    return nlohmann::json::parse(answer, nullptr, false);
}

nlohmann::json CSimProcess::requestsByCommand() { return state()["runtime"]["requestsByCommand"]; }

int CSimProcess::requestCount(int command) { return requestCountIn(requestsByCommand(), command); }

nlohmann::json CSimProcess::heldSettings() {
    const nlohmann::json s = state();
    // Only the blocks and memory sections are copied, so runtime counters do not affect
    // comparisons of two results.
    nlohmann::json held;
    held["blocks"] = s["blocks"];
    held["memory"] = s["memory"];
    return held;
}

void CSimProcess::stop() {
    if (m_pid > 0) {
        if (m_in >= 0) {
            const char quit[] = "quit\n";
            (void)!::write(m_in, quit, sizeof quit - 1);
        }
        // Give it a moment to end by itself, then make sure.
        for (int i = 0; i < 100; ++i) {
            int st = 0;
            if (::waitpid(m_pid, &st, WNOHANG) == m_pid) {
                m_pid = -1;
                break;
            }
            std::this_thread::sleep_for(20ms);
        }
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            waitExit(m_pid);
            m_pid = -1;
        }
    }
    if (m_in >= 0)
        ::close(m_in);
    if (m_out >= 0)
        ::close(m_out);
    // Resetting to -1 makes later calls, including the destructor's, do nothing.
    m_in = m_out = -1;
}

void CSimProcess::kill() {
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        waitExit(m_pid);
        m_pid = -1;
    }
    stop();
}

// ---- a program at a terminal --------------------------------------------------------------

struct CTerminalRun::SShared {
    // The lock guards `output`, which is shared by the reader thread and output().
    std::mutex lock;
    std::string output;
    // hangUp sets this to end readLoop.
    std::atomic<bool> stop{false};
    std::thread reader;
};

CTerminalRun::CTerminalRun(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& env)
    : m_shared(std::make_unique<SShared>()) {
    int slave = -1;
    if (::openpty(&m_master, &slave, nullptr, nullptr, nullptr) != 0)
        return;
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    // argv and envp are built before fork, so the child only calls setsid, ioctl, dup2, close and
    // execve.
    std::vector<std::string> a = args, e = env;
    a.insert(a.begin(), program);
    std::vector<char*> argv = cStrings(a);
    std::vector<char*> envp = cStrings(e);
    m_start = TClock::now();
    m_pid = ::fork();
    if (m_pid == 0) {
        // A session of its own whose controlling terminal is the slave side.
        ::setsid();
        ::ioctl(slave, TIOCSCTTY, 0);
        for (int fd = 0; fd < 3; ++fd)
            ::dup2(slave, fd);
        for (int fd = 3; fd < 256; ++fd)
            ::close(fd);
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(slave);
    if (m_pid < 0)
        return;
    // The thread captures this, so the object must outlive it. hangUp, which the destructor also
    // calls, joins it.
    m_shared->reader = std::thread([this] { readLoop(); });
}

void CTerminalRun::readLoop() {
    while (!m_shared->stop.load()) {
        pollfd p{m_master, POLLIN, 0};
        // The 20 ms poll limit bounds how long a stop request waits.
        if (::poll(&p, 1, 20) <= 0)
            continue;
        char buf[4096];
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        // A zero-byte read appends nothing, and the loop polls again.
        if (n > 0) {
            std::lock_guard lock(m_shared->lock);
            m_shared->output.append(buf, static_cast<size_t>(n));
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            // EIO: every slave descriptor closed (the program ended).
            std::this_thread::sleep_for(5ms);
        }
    }
}

std::string CTerminalRun::output() const {
    std::lock_guard lock(m_shared->lock);
    // A copy is returned under the lock, so callers never see a half-appended chunk.
    return m_shared->output;
}

void CTerminalRun::typeCtrlC() {
    if (m_master >= 0)
        (void)!::write(m_master, "\x03", 1);
}

void CTerminalRun::signal(int sig) {
    if (m_pid > 0)
        ::kill(m_pid, sig);
}

void CTerminalRun::hangUp() {
    // The flag is set before the join; the reader sees it within one 20 ms poll.
    m_shared->stop = true;
    if (m_shared->reader.joinable())
        m_shared->reader.join();
    // The master is closed only after the join, so the reader never polls a closed or reused
    // descriptor.
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

int CTerminalRun::wait(std::chrono::seconds timeout) {
    if (m_pid <= 0)
        return -1;
    const auto end = TClock::now() + timeout;
    int st = 0;
    bool killed = false;
    for (;;) {
        // WNOHANG is polled every 10 ms so the timeout can be checked between polls.
        const pid_t got = ::waitpid(m_pid, &st, WNOHANG);
        if (got == m_pid)
            break;
        if (got < 0 && errno != EINTR)
            return -1;
        // The kill is sent once. The loop then keeps polling until the child is reaped.
        if (TClock::now() >= end && !killed) {
            ::kill(m_pid, SIGKILL);
            killed = true;
        }
        std::this_thread::sleep_for(10ms);
    }
    m_pid = -1;
    m_seconds = std::chrono::duration<double>(TClock::now() - m_start).count();
    // What it wrote last, still in the terminal.
    std::this_thread::sleep_for(50ms);
    if (killed)
        return -1;
    // For example, a program ended by SIGINT (2) returns 130.
    return WIFEXITED(st) ? WEXITSTATUS(st) : WIFSIGNALED(st) ? 128 + WTERMSIG(st) : -1;
}

CTerminalRun::~CTerminalRun() {
    // A still-running child is killed and reaped before the reader thread is stopped and the
    // master closed.
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        waitExit(m_pid);
    }
    hangUp();
}
