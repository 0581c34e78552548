// q385-sim as a fitter or a test script runs it: a separate process, its port
// announced on the first line, control lines on its standard input.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "raw_frame_client.h"

// Declared so that posix_spawn can hand the test's own environment to the simulator.
extern char** environ;

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

namespace {

// Q385_BIN_DIR comes from the build, so the simulator is started from the build tree and never
// looked up on PATH.
const std::string kSimProgram = std::string(Q385_BIN_DIR) + "/sim/q385-sim";

// q385-sim running as a child with its three standard streams on pipes.
class CSimProcess {
public:
    // Makes three O_CLOEXEC pipes and maps their child ends onto descriptors 0, 1 and 2 in the
    // child. The parent then closes those ends, so reads of stdout or stderr see end of file once
    // the child ends. Throws when a pipe cannot be made or the spawn fails.
    explicit CSimProcess(const std::vector<std::string>& args) {
        int in[2], out[2], err[2];
        if (::pipe2(in, O_CLOEXEC) || ::pipe2(out, O_CLOEXEC) || ::pipe2(err, O_CLOEXEC))
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, in[0], 0);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_adddup2(&fa, err[1], 2);
        // The pointers in argv point into the strings in all, so all must stay alive until
        // posix_spawn returns; argv[0] is the program path.
        std::vector<std::string> all = {kSimProgram};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // posix_spawn returns its error number and does not set errno, which is why rc goes to
        // strerror.
        int rc = posix_spawn(&m_pid, kSimProgram.c_str(), &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        ::close(in[0]);
        ::close(out[1]);
        ::close(err[1]);
        // The parent keeps the write end of the child's stdin and the read ends of its stdout and
        // stderr.
        m_in = in[1];
        m_out = out[0];
        m_err = err[0];
        if (rc != 0)
            throw std::runtime_error(std::string("cannot start q385-sim: ") + std::strerror(rc));
    }

    // A child that wait() has already reaped is not killed again; any other child is killed with
    // SIGKILL and reaped so that no zombie is left.
    ~CSimProcess() {
        closeStdin();
        if (m_pid > 0 && !m_exited) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        ::close(m_out);
        ::close(m_err);
    }

    // Keeps bytes that are read but not yet returned in m_outBuf and hands back one line at a time
    // without its newline. For example, one read of "PORT /dev/pts/3\nOK\n" serves two calls, and
    // the second needs no read. Returns nullopt at the deadline or at end of file.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout = 5000ms) {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            auto eol = m_outBuf.find('\n');
            if (eol != std::string::npos) {
                std::string line = m_outBuf.substr(0, eol);
                m_outBuf.erase(0, eol + 1);
                return line;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return std::nullopt;
            pollfd p{m_out, POLLIN, 0};
            // A poll timeout (0) or an interrupted poll (-1) loops back, and the deadline check at
            // the top ends the wait.
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char buf[4096];
            ssize_t n = ::read(m_out, buf, sizeof buf);
            // At end of file, bytes after the last newline are never returned.
            if (n <= 0)
                return std::nullopt;
            m_outBuf.append(buf, static_cast<size_t>(n));
        }
    }

    // Reads until end of file, so it blocks until the child has closed stderr; the tests call it
    // only after wait().
    std::string readAllStderr() {
        std::string s;
        char buf[4096];
        ssize_t n;
        while ((n = ::read(m_err, buf, sizeof buf)) > 0)
            s.append(buf, static_cast<size_t>(n));
        return s;
    }

    void writeLine(const std::string& line) {
        std::string l = line + "\n";
        ASSERT_EQ(::write(m_in, l.data(), l.size()), static_cast<ssize_t>(l.size()));
    }

    // Can be called more than once, since m_in is set to -1; closing gives the child end of file
    // on its stdin.
    void closeStdin() {
        if (m_in >= 0)
            ::close(m_in);
        m_in = -1;
    }

    void signal(int sig) { ::kill(m_pid, sig); }

    // Exit code, or -1 when it does not end in time (or ends by a signal).
    int wait(std::chrono::milliseconds timeout = 5000ms) {
        // Polls with WNOHANG every 20 ms. A child ended by a signal gives -1, the same as a
        // timeout. m_exited stops the destructor from signalling a pid that is already reaped.
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            pid_t r = ::waitpid(m_pid, &status, WNOHANG);
            if (r == m_pid) {
                m_exited = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }

    // Reads the first line and returns the port it names.
    std::string port() {
        // Takes the first line from the buffer, so a second call reads the line after it, not the
        // port again.
        auto line = readLine();
        if (!line || line->rfind("PORT ", 0) != 0)
            return {};
        // Drops the five characters of "PORT ".
        return line->substr(5);
    }

private:
    pid_t m_pid = -1;
    int m_in = -1, m_out = -1, m_err = -1;
    bool m_exited = false;
    std::string m_outBuf;
};

// mkdtemp fills in the XXXXXX of tmpl in place, hence tmpl.data(). remove_all takes an error_code
// so the destructor never throws.
struct STempDir {
    fs::path path;
    STempDir() {
        std::string tmpl = (fs::temp_directory_path() / "q385simXXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~STempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

TEST(SimProgram, HelpExplainsTheProgram) {
    CSimProcess p({"--help"});
    std::string text;
    // Collects lines until end of file, or until 3 s pass without a whole line.
    while (auto line = p.readLine(3000ms))
        text += *line + "\n";
    EXPECT_EQ(p.wait(), 0);
    for (const char* part : {"PORT /dev/pts/N", "engine off|idle|drive", "fuel petrol|lpg", "errors B0 B1 B2 B3",
                             "silent on|off", "--state", "--drop-rate", "--split-reply", "quit"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
}

TEST(SimProgram, SettingsSurviveARestartThroughTheStateFile) {
    STempDir dir;
    std::string state = (dir.path / "car.json").string();
    std::string link = (dir.path / "ttyQ385").string();
    // The two blocks get different byte patterns, so each read after the restart can be matched to
    // what was written.
    Bytes base(28), adv(21);
    for (size_t i = 0; i < base.size(); ++i)
        base[i] = static_cast<uint8_t>(0x10 + i);
    for (size_t i = 0; i < adv.size(); ++i)
        adv[i] = static_cast<uint8_t>(0xF0 - i);
    {
        // --link makes a symlink to the announced port; the test expects it to be gone after quit.
        CSimProcess sim({"--state", state, "--link", link, "--seed", "3"});
        std::string port = sim.port();
        ASSERT_FALSE(port.empty());
        ASSERT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link).string(), port);
        CRawFrameClient client(link);
        auto ack = client.transact(3, base);
        ASSERT_TRUE(ack);
        EXPECT_EQ(ack->payload.at(0), 4);
        ack = client.transact(4, adv);
        ASSERT_TRUE(ack);
        EXPECT_EQ(ack->payload.at(0), 4);
        sim.writeLine("quit");
        EXPECT_EQ(sim.readLine(), "OK");
        EXPECT_EQ(sim.wait(), 0);
        EXPECT_FALSE(fs::exists(fs::symlink_status(link))) << "the link goes with the controller";
    }
    {
        // This run has no --link and no other setting, so only the state file written by the first
        // run can give back the blocks.
        CSimProcess sim({"--state", state});
        std::string port = sim.port();
        ASSERT_FALSE(port.empty());
        CRawFrameClient client(port);
        auto r = client.query(7);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->payload, base);
        r = client.query(8);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->payload, adv);
        // An end by SIGTERM also counts as exit code 0.
        sim.signal(SIGTERM);
        EXPECT_EQ(sim.wait(), 0);
    }
}

TEST(SimProgram, KeepsRunningWhenStdinEndsUnlessAsked) {
    {
        // Without --quit-on-eof the simulator still answers on its port 200 ms after its stdin has
        // closed, and SIGINT ends it with code 0.
        CSimProcess sim({});
        std::string port = sim.port();
        ASSERT_FALSE(port.empty());
        sim.closeStdin();
        std::this_thread::sleep_for(200ms);
        CRawFrameClient client(port);
        EXPECT_TRUE(client.query(0xCC));
        sim.signal(SIGINT);
        EXPECT_EQ(sim.wait(), 0);
    }
    {
        CSimProcess sim({"--quit-on-eof"});
        ASSERT_FALSE(sim.port().empty());
        sim.closeStdin();
        EXPECT_EQ(sim.wait(), 0);
    }
}

TEST(SimProgram, ControlLinesChangeTheRunningController) {
    CSimProcess sim({"--version", "0x1FF", "--injectors", "6"});
    std::string port = sim.port();
    ASSERT_FALSE(port.empty());
    CRawFrameClient client(port);

    // Each control line is answered by one stdout line, "OK" on success, which the test reads
    // before it queries the port.
    sim.writeLine("errors 0 1 0 0");
    EXPECT_EQ(sim.readLine(), "OK");
    auto e = client.query(5);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->payload, (Bytes{0, 1, 0, 0}));

    sim.writeLine("engine off");
    EXPECT_EQ(sim.readLine(), "OK");
    auto s = client.query(6);  // version 0x1FF: the short sample request
    ASSERT_TRUE(s);
    EXPECT_EQ(s->payload.at(16), 0);
    EXPECT_EQ(s->payload.at(17), 0);

    sim.writeLine("silent on");
    EXPECT_EQ(sim.readLine(), "OK");
    // While silent is on, the query gets no answer within 300 ms.
    EXPECT_FALSE(client.query(0xCC, 0, 300ms));
    sim.writeLine("silent off");
    EXPECT_EQ(sim.readLine(), "OK");

    sim.writeLine("what now");
    auto bad = sim.readLine();
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->rfind("ERROR", 0), 0u) << *bad;

    sim.writeLine("state");
    auto dump = sim.readLine();
    ASSERT_TRUE(dump);
    // Parsing without exceptions gives a discarded value for bad JSON, which the next assertion
    // reports.
    auto j = nlohmann::json::parse(*dump, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["runtime"]["port"], port);
    EXPECT_EQ(j["runtime"]["engine"], "off");
    EXPECT_EQ(j["device"]["injectors"], 6);
    EXPECT_EQ(j["errors"], nlohmann::json::array({0, 1, 0, 0}));

    sim.writeLine("quit");
    EXPECT_EQ(sim.readLine(), "OK");
    EXPECT_EQ(sim.wait(), 0);
}

TEST(SimProgram, BadStartIsReportedWithoutAPort) {
    STempDir dir;
    std::string state = (dir.path / "broken.json").string();
    std::ofstream(state) << "{ not json";
    struct {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--state", state}, "broken.json"},
        {{"--injectors", "9"}, "injectors"},
        {{"--version", "banana"}, "--version"},
        {{"--serial", "ABCDEFGHIJKLMNOPQ"}, "serial"},
    };
    // Each bad start must give no PORT line within 3 s, a nonzero exit and a stderr message that
    // names the faulty argument or file.
    for (const auto& c : cases) {
        CSimProcess sim(c.args);
        EXPECT_FALSE(sim.readLine(3000ms)) << c.mentions << ": no PORT line";
        EXPECT_NE(sim.wait(), 0) << c.mentions;
        EXPECT_NE(sim.readAllStderr().find(c.mentions), std::string::npos) << c.mentions;
    }
}
