// The edges of q385ctl and q385-sim against a simulated controller: texts that
// are not UTF-8 from the controller, files and names; the line trace's file;
// recordings judged by one reader; a link lost while the settings are read;
// questions answered by --yes; English runs that say everything in English; a
// damaged language file; a wrong-family image; a simulator killed right after
// it acknowledged a write.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"
#include "lang/utf.h"
#include "raw_frame_client.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using json = nlohmann::json;

namespace {

// Counts matches that may overlap, since each search starts one byte after the last match. For
// example, "aa" is found 3 times in "aaaa". An empty `what` is found at every position, giving
// text.size() + 1.
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// q385ctl in English.
SRunResult runEn(const CE2EHome& home, const std::vector<std::string>& args, std::chrono::seconds timeout = 60s,
                 const TErrWatcher& onErr = {}) {
    // The onErr watcher is handed on to runProgram unchanged. The silent-link test uses it to act
    // on the standard error while the run is still going.
    return runProgram(q385ctlPath(), args, home.environment("en_US.UTF-8"), timeout, onErr);
}

// A shell line run in the home, English.
SRunResult runShell(const CE2EHome& home, const std::string& line, std::chrono::seconds timeout = 60s) {
    // Going through /bin/sh lets a test use ulimit, trap, redirections and a background job with
    // kill and wait, which a plain argument list cannot do.
    return runProgram("/bin/sh", {"-c", line}, home.environment("en_US.UTF-8"), timeout);
}

// Single quotes stop the shell from splitting or expanding a path. The text must not contain a
// single quote of its own.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

// Each test gets a fresh CE2EHome for its files and its environment.
class EdgesTest : public ::testing::Test {
protected:
    CE2EHome m_home;
};

}  // namespace

// ---- texts that are not UTF-8 ----------------------------------------------------------------

TEST_F(EdgesTest, ForeignBytesInEveryTextReachEveryOutputAsUtf8) {
    // A serial with Latin-2 bytes and an installer name in code page 1250.
    CSimProcess sim({"--serial", "ABC1\xB3\xF3\xFF"});
    ASSERT_FALSE(sim.port().empty());
    // The extended block is 60 hex digits, which is 30 bytes, all zero to begin with.
    std::string extended(60, '0');
    // Byte offset `at` maps to character 2*at, because each byte takes two hex digits. For
    // example, put(13, "01") writes characters 26 and 27, and put(26, "0A0A") ends at character
    // 56, inside the 60.
    auto put = [&](size_t at, const std::string& hex) { extended.replace(2 * at, hex.size(), hex); };
    put(13, "01");                  // installation data present
    put(16, "100E");                // a date
    put(18, "8C4C555341525A00");    // "\x8C" "LUSARZ": ŚLUSARZ in code page 1250
    put(26, "0A0A");
    ASSERT_EQ(sim.command("block extended " + extended), "OK");

    struct Case {
        std::vector<std::string> args;
        std::string key;       // in the JSON document ("" for a plain output)
        std::string expected;  // the decoded text
    };
    const std::string file = m_home.file("saved.ssf");
    ASSERT_EQ(runEn(m_home, at(sim, {"read", "-o", file})).status, 0);
    // The same file with a vendor in code page 1250.
    std::string bytes = readAll(file);
    // The settings file keeps a key, a tab and then the value. Inserting right after the tab puts
    // the bytes at the start of the vendor value.
    const std::string key = "m_carInfo.m_vendor\t";
    bytes.insert(bytes.find(key) + key.size(), "\xA3\xF3" "d\x9F");
    const std::string cp1250 = m_home.file("cp1250.ssf");
    // Opening in binary mode writes the bytes exactly as they are.
    std::ofstream(cp1250, std::ios::binary) << bytes;
    // An image with erased bytes as its free text and a family with a Latin-2 byte, under a Latin-2 name.
    const std::string rawPath = m_home.file("raw.bin");
    std::ofstream(rawPath, std::ios::binary) << std::string(9000, '\x11');
    // The image's own file name holds a byte that is not valid UTF-8.
    const std::string image = m_home.file("obraz-\xB3.img");
    ASSERT_EQ(runProgram(q385simPath(), {"mkimg", "--out", image, "--version", "0x300", "--family", "ORB\xA5NA", "--text", "\xFF\xFF\xFF",
                                         "--raw", rawPath},
                         m_home.environment(), 30s)
                  .status,
              0);

    // An empty key means the expected text is searched for in the plain output. For the image's
    // file name, substr drops the last 5 bytes (the one raw byte and ".img") and adds back the
    // escaped form, as the JSON is expected to hold it. In the ports case the output is searched
    // raw, so the backslash of the escape appears doubled, as JSON writes it.
    const Case cases[] = {
        {at(sim, {"info", "--json"}), "serial", "ABC1łó˙"},
        {at(sim, {"info"}), "", "ABC1łó˙"},
        {at(sim, {"get", "--json", "m_devInfo.m_serial"}), "m_devInfo.m_serial", "ABC1łó˙"},
        {at(sim, {"install-data", "show", "--json"}), "name", "ŚLUSARZ"},
        {at(sim, {"install-data", "show"}), "", "ŚLUSARZ"},
        {{"diff", "--json", file, cp1250}, "", "Łódź"},
        {{"diff", file, cp1250}, "", "Łódź"},
        {{"fwinfo", "--json", image}, "freeText", "˙˙˙"},
        {{"fwinfo", "--json", image}, "family", "ORBĄNA"},
        {{"fwinfo", "--json", image}, "file", image.substr(0, image.size() - 5) + "\\xB3.img"},
        {{"fwinfo", image}, "", "ORBĄNA"},
        {{"ports", "--json", "--no-scan", "--port", "/dev/ttyUSB\xFF"}, "", "/dev/ttyUSB\\\\xFF"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args)
            line += a + " ";
        // The arguments contain raw bytes, so the trace is shown in escaped form to keep the
        // test's own report readable.
        SCOPED_TRACE(utf8Escaped(line));
        const SRunResult r = runEn(m_home, c.args);
        EXPECT_NE(r.status, 134) << "aborted";
        // Only diff may exit with 1, because its two files differ in the vendor.
        EXPECT_TRUE(r.status == 0 || (c.args[0] == "diff" && r.status == 1)) << r.status << " " << utf8Escaped(r.err);
        EXPECT_TRUE(isUtf8(r.out)) << utf8Escaped(r.out);
        EXPECT_TRUE(isUtf8(r.err)) << utf8Escaped(r.err);
        EXPECT_EQ(r.err.find("Critical error"), std::string::npos) << r.err;
        if (!c.key.empty()) {
            const json j = json::parse(r.out, nullptr, false);
            ASSERT_FALSE(j.is_discarded()) << r.out;
            // value() with a default of "-" turns a missing key into a failed comparison instead
            // of an exception.
            EXPECT_EQ(j.value(c.key, std::string("-")), c.expected) << r.out;
        } else {
            EXPECT_NE(r.out.find(c.expected), std::string::npos) << r.out;
        }
    }
}

// ---- the line trace's file --------------------------------------------------------------------

TEST_F(EdgesTest, TheTraceGoesToARegularFileOrIsRefusedAtOnce) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    const std::string fifo = m_home.file("trace.fifo");
    // A FIFO with no reader would make an open for writing wait. The time check below catches a
    // run that hangs there.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string target;
        const char* reason;
    };
    // The three targets are a FIFO, a character device, and a path whose directory does not exist.
    // Only the last one gets the system's own reason.
    for (const Case& c : {Case{fifo, "not a regular file"}, Case{"/dev/full", "not a regular file"},
                          Case{m_home.file("none/trace.txt"), "No such file or directory"}}) {
        SCOPED_TRACE(c.target);
        const auto start = std::chrono::steady_clock::now();
        const SRunResult r = runEn(m_home, at(sim, {"--trace-file", c.target, "info"}), 20s);
        // The run may take up to 20 s, but it must finish within 10 s.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << "never waits on the file";
        EXPECT_EQ(r.status, 4) << r.err;
        EXPECT_NE(r.err.find("Cannot write the line trace to the file: " + c.target + ": " + c.reason),
                  std::string::npos)
            << r.err;
    }

    // A trace that does not fit on the disk (a file size limit of 0 here): status 4, said.
    const SRunResult full = runShell(
        m_home, "trap '' XFSZ; ulimit -f 0; exec " + quoted(q385ctlPath()) + " --no-scan --port " + sim.port() +
                    " --trace-file " + quoted(m_home.file("big.txt")) + " info");
    // Because the trap ignores SIGXFSZ, a write past the ulimit -f 0 limit fails with an error
    // instead of killing the process. exec makes the status q385ctl's own.
    EXPECT_EQ(full.status, 4) << full.err;
    // Only the prefix is checked, because the reason after it is the system's text.
    EXPECT_NE(full.err.find("Cannot write the line trace to the file: " + m_home.file("big.txt") + ": "),
              std::string::npos)
        << full.err;

    // A good file: every line starts with its time in whole milliseconds.
    const std::string good = m_home.file("trace.txt");
    ASSERT_EQ(runEn(m_home, at(sim, {"--trace-file", good, "info"})).status, 0);
    std::istringstream in(readAll(good));
    int lines = 0;
    // The loop's increment counts every line read, so `lines` ends up as the number of trace
    // lines.
    for (std::string line; std::getline(in, line); ++lines)
        EXPECT_TRUE(std::regex_search(line, std::regex(R"(^ *\d+ (->|<-|==|retry))"))) << line;
    EXPECT_GT(lines, 3);
}

// ---- recordings: one reader, one verdict --------------------------------------------------------

TEST_F(EdgesTest, ReplayAndMapCorrectionsJudgeARecordingAlike) {
    // The three files are empty, text that is not a recording, and blank lines only.
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"empty.rec", ""},
        {"junk.rec", "this is no recording\nnor is this\n"},
        {"blank.rec", "\n\n"},
    };
    for (const auto& f : files) {
        const std::string path = m_home.file(f.name);
        std::ofstream(path, std::ios::binary) << f.bytes;
        // Both readers must give the same status and the same message for the same file.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"replay", "--fast", path}, std::vector<std::string>{"corrections", "compute", path}}) {
            SCOPED_TRACE(std::string(f.name) + " " + args[0]);
            const SRunResult r = runEn(m_home, args);
            EXPECT_EQ(r.status, 4) << r.err;
            EXPECT_NE(r.err.find("The file holds no diagnostics sample: " + path), std::string::npos) << r.err;
        }
    }
}

// ---- a controller that stops answering while its settings are read ------------------------------

TEST_F(EdgesTest, AControllerThatGoesSilentWhileTheSettingsAreReadIsALostLink) {
    // Replies in two pieces 300 ms apart: time to pull the cable mid-way.
    CSimProcess sim({"--split-reply", "300"});
    ASSERT_FALSE(sim.port().empty());
    // The watcher may be called many times, so the flag keeps "silent on" from being sent more
    // than once.
    bool silenced = false;
    const auto start = std::chrono::steady_clock::now();
    // Silent as soon as the first settings block was answered.
    const SRunResult r = runEn(m_home, at(sim, {"--trace", "get", "m_base.m_switchRPM"}), 120s,
                               [&](const std::string& err) {
                                   // --trace puts the line exchange on standard error, and the
                                   // watcher looks there for the reply to command 9.
                                   if (!silenced && err.find("<- cmd 9 ") != std::string::npos) {
                                       silenced = true;
                                       sim.command("silent on");
                                   }
                               });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Only the first 3000 characters are shown, to keep a failure report short.
    ASSERT_TRUE(silenced) << r.err.substr(0, 3000);
    // This shows the last 3000 characters when the output is longer, otherwise all of it. For
    // example, 5000 characters give substr(2000). Subtracting from a shorter size would wrap
    // around.
    EXPECT_EQ(r.status, 3) << r.err.substr(r.err.size() > 3000 ? r.err.size() - 3000 : 0);
    // The lost-link message must appear exactly once, and the general read failure not at all.
    EXPECT_EQ(count(r.err, "The connection to the controller was lost while reading the settings."), 1);
    EXPECT_EQ(count(r.err, "Could not read the controller settings!"), 0);
    EXPECT_LT(seconds, 14.0) << "about one block's attempts and one question";
}

// ---- questions, languages, families -------------------------------------------------------------

TEST_F(EdgesTest, FactoryResetWithYesAsksNothing) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    const SRunResult r = runEn(m_home, at(sim, {"factory-reset", "--yes"}));
    EXPECT_EQ(r.status, 0) << r.err;
    // No '?' on standard error means no question was printed.
    EXPECT_EQ(r.err.find('?'), std::string::npos) << r.err;
}

TEST_F(EdgesTest, EnglishRunsSayEverythingInEnglish) {
    // Writes to /dev/full fail, so help must stop with status 4 and say why in English.
    const SRunResult help = runShell(m_home, "exec " + quoted(q385ctlPath()) + " --help > /dev/full");
    EXPECT_EQ(help.status, 4);
    EXPECT_NE(help.err.find("Cannot write the output to standard output"), std::string::npos) << help.err;

    // The simulator's file messages.
    fs::create_directory(m_home.file("dir"));
    // A directory given as the state file must be refused. Even under a Polish locale, the message
    // must be English with no Polish word in it.
    const SRunResult sim = runProgram(q385simPath(), {"--state", m_home.file("dir"), "--quit-on-eof"},
                                      m_home.environment("pl_PL.UTF-8"), 20s);
    EXPECT_NE(sim.err.find("not a regular file"), std::string::npos) << sim.err;
    EXPECT_EQ(sim.err.find("zwykły"), std::string::npos) << sim.err;
}

TEST_F(EdgesTest, ADamagedLanguageFileIsSaid) {
    // The program beside its own language folder, whose Portuguese file is cut.
    fs::create_directories(m_home.file("bin/OB_Lang"));
    // A copy of the program sits beside its own OB_Lang folder, so that this folder is the one it
    // reads.
    fs::copy_file(q385ctlPath(), m_home.file("bin/q385ctl"));
    // The Portuguese file holds only two bytes.
    std::ofstream(m_home.file("bin/OB_Lang/PORTUGAL.csv"), std::ios::binary) << "\xFF\xFE";
    const SRunResult r =
        runProgram(m_home.file("bin/q385ctl"), {"--lang", "pt", "ports", "--no-scan"}, m_home.environment(), 30s);
    // A damaged language file does not fail the run. It only falls back to Polish and says so on
    // standard error.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("The language file is damaged or cannot be read; texts are shown in Polish: "),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("PORTUGAL.csv"), std::string::npos) << r.err;
}

TEST_F(EdgesTest, AWrongFamilyImageNamesBothFamilies) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    const std::string rawPath = m_home.file("raw.bin");
    std::ofstream(rawPath, std::ios::binary) << std::string(9000, '\x22');
    const std::string image = m_home.file("other.img");
    ASSERT_EQ(runProgram(q385simPath(), {"mkimg", "--out", image, "--version", "0x300", "--family", "OTHERFAM", "--raw", rawPath},
                         m_home.environment(), 30s)
                  .status,
              0);
    // Flashing with --yes asks nothing, so the refusal must come from the family check alone.
    const SRunResult r = runEn(m_home, at(sim, {"flash", image, "--yes"}));
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("The file's family: OTHERFAM"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("The controller's family: ORBINA"), std::string::npos) << r.err;
    // The refusal happens before the simulated controller is put into programming mode.
    EXPECT_EQ(sim.state()["programming"], false);
}

// ---- the simulator keeps what it acknowledged ---------------------------------------------------

TEST_F(EdgesTest, ASimulatorKilledRightAfterItsAcknowledgementKeepsTheWrite) {
    const std::string state = m_home.file("sim-state.json");
    CSimProcess sim({"--state", state});
    ASSERT_FALSE(sim.port().empty());
    // The main corrections (command 15, 16 bytes), sent as a frame; killed the
    // moment the acknowledgement arrives.
    const std::vector<uint8_t> corrections = {0x00, 0x50, 0x00, 0x51, 0x00, 0x52, 0x00, 0x53,
                                              0x00, 0x54, 0x00, 0x55, 0x00, 0x56, 0x00, 0x57};
    // The block as it was before the write, to show later that the write changed it.
    const json before = sim.state()["blocks"]["mainCorrection"];
    {
        // The client lives in its own scope, so it is destroyed after the simulator has been
        // killed.
        CRawFrameClient client(sim.port());
        // A reply means the simulator acknowledged the write. The kill follows at once, leaving it
        // no later moment to save.
        const auto reply = client.transact(15, corrections);
        ASSERT_TRUE(reply.has_value());
        sim.kill();
    }
    // The state file must still parse after the kill.
    const json saved = json::parse(readAll(state), nullptr, false);
    ASSERT_FALSE(saved.is_discarded());
    // A new simulator started on the same file must load the block that was saved.
    CSimProcess again({"--state", state});
    ASSERT_FALSE(again.port().empty());
    EXPECT_EQ(again.state()["blocks"]["mainCorrection"], saved["blocks"]["mainCorrection"]);
    EXPECT_NE(saved["blocks"]["mainCorrection"], before) << "the acknowledged write is in the state file";
}

// ---- lines that mean what they say ------------------------------------------------------------

TEST_F(EdgesTest, ErrorLinesEndWithoutADanglingOrAndTheSensorShowsItsSetName) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    // Two lines are expected, one per flagged injector, as the count below checks.
    ASSERT_EQ(sim.command("errors 0 0x05 0 0"), "OK");  // injectors 1 and 3
    const SRunResult plain = runEn(m_home, at(sim, {"errors"}));
    ASSERT_EQ(plain.status, 0) << plain.err;
    std::istringstream lines(plain.out);
    int n = 0;
    for (std::string line; std::getline(lines, line); ++n) {
        // The size guard keeps compare() from reading before the start of a short line.
        EXPECT_FALSE(line.size() >= 3 && line.compare(line.size() - 3, 3, " or") == 0) << line;
        EXPECT_NE(line.find("injector"), std::string::npos) << line;
    }
    EXPECT_EQ(n, 2) << plain.out;
    const SRunResult j = runEn(m_home, at(sim, {"errors", "--json"}));
    const json doc = json::parse(j.out, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << j.out;
    ASSERT_EQ(doc["errors"].size(), 2u) << j.out;
    for (const auto& e : doc["errors"]) {
        const std::string line = e.get<std::string>();
        EXPECT_FALSE(line.size() >= 3 && line.compare(line.size() - 3, 3, " or") == 0) << line;
    }

    // level-sensor show names the type as level-sensor set takes it.
    const SRunResult shown = runEn(m_home, at(sim, {"level-sensor", "show", "--json"}));
    const json sensor = json::parse(shown.out, nullptr, false);
    ASSERT_FALSE(sensor.is_discarded()) << shown.out;
    const std::string code = sensor["type"], text = sensor["typeText"];
    const SRunResult show = runEn(m_home, at(sim, {"level-sensor", "show"}));
    // When the type's text equals its code, only the code is shown. Otherwise the text is followed
    // by the code in parentheses.
    EXPECT_NE(show.out.find(text == code ? code : text + " (" + code + ")"), std::string::npos) << show.out;
    // The shown code must be accepted by set as it stands.
    EXPECT_EQ(runEn(m_home, at(sim, {"level-sensor", "set", code})).status, 0);
}

// ---- Ctrl-C while the controller is being written --------------------------------------------

TEST_F(EdgesTest, CtrlCDuringAWriteSaysItCannotStopAndFinishes) {
    // Replies in two pieces 150 ms apart: a write that lasts some seconds.
    CSimProcess sim({"--split-reply", "150"});
    ASSERT_FALSE(sim.port().empty());
    const std::string file = m_home.file("s.ssf");
    ASSERT_EQ(runEn(m_home, at(sim, {"read", "-o", file})).status, 0);
    std::string bytes = readAll(file);
    const std::string key = "m_base.m_switchRPM\t";
    // Naming the variable at_ keeps the harness's at() visible, which the get below still calls.
    const size_t at_ = bytes.find(key) + key.size();
    // The replaced span runs up to the newline. That is why the new value carries the carriage
    // return that sat before it.
    bytes.replace(at_, bytes.find('\n', at_) - at_, "2100\r");
    std::ofstream(file, std::ios::binary) << bytes;

    // The write runs in the background with its standard error going to a file. It gets SIGINT
    // after 2 s, and wait collects its status. The file is then copied to the shell's standard
    // error and the shell exits with that status.
    const SRunResult r = runShell(m_home, quoted(q385ctlPath()) + " --no-scan --port " + sim.port() + " write " +
                                              quoted(file) + " 2>\"$HOME/err.txt\" & p=$!; sleep 2; kill -INT $p; wait $p; s=$?; "
                                              "cat \"$HOME/err.txt\" >&2; exit $s",
                                  120s);
    // Status 0 means the write ran to its end despite the interrupt.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("This cannot be stopped now; finishing."), std::string::npos) << r.err;
    const SRunResult get = runEn(m_home, at(sim, {"get", "m_base.m_switchRPM"}));
    // The simulator keeps the value the interrupted write sent.
    EXPECT_EQ(get.out, "m_base.m_switchRPM\t2100\n");
}
