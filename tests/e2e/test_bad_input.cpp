// Bad input against q385ctl and the simulated controller: settings files that
// are refused before any port is opened (nothing reaches the controller), output
// files that are no regular files, and a standard output that cannot be written.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The settings of `from` with one value replaced.
void editValue(const std::string& from, const std::string& to, const std::string& key, const std::string& value) {
    // Reads the whole file, then walks it line by line; `rfind(key + "\t", 0) == 0` is a prefix
    // test, and the tab after the key keeps a longer key that starts with the same text from
    // matching.
    std::istringstream in(readAll(from));
    std::string out;
    for (std::string line; std::getline(in, line);) {
        // The `\r` makes the edited line end in `\r\n` once the `\n` below is added, as a line
        // read from a CRLF file would. Lines that don't match keep whatever ending `getline` left
        // on them.
        if (line.rfind(key + "\t", 0) == 0)
            line = key + "\t" + value + "\r";
        out += line + "\n";
    }
    // Binary mode stops any newline translation. The temporary stream flushes and closes at the
    // end of the statement, so the file is complete before the caller runs q385ctl on it.
    std::ofstream(to, std::ios::binary) << out;
}

// q385ctl with its standard output on `target` (e.g. /dev/full).
SRunResult runCtlInto(const CE2EHome& home, const std::string& target, const std::vector<std::string>& args) {
    // `sh -c` gets the program path as `$0` and the arguments as `"$@"`. `exec` replaces the
    // shell, so the exit status is q385ctl's own. `target` goes into the command unquoted, so it
    // must contain no spaces or shell characters.
    std::vector<std::string> shellArgs = {"-c", "exec \"$0\" \"$@\" > " + target, q385ctlPath()};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    return runProgram("/bin/sh", shellArgs, home.environment(), 30s);
}

class BadInputTest : public ::testing::Test {
protected:
    // Runs once for all tests, which share `s_home` and the `good.ssf` saved here. The simulator
    // is local, so it ends when this function returns.
    static void SetUpTestSuite() {
        s_home = std::make_unique<CE2EHome>();
        // One file the default simulator holds, saved as a user saves it.
        CSimProcess sim;
        // An empty port means the simulator did not start. `ASSERT_*` in a static function only
        // returns from it, and the failure is reported for the suite.
        ASSERT_FALSE(sim.port().empty());
        const SRunResult r = runCtl(*s_home, at(sim, {"read", "-o", s_home->file("good.ssf")}));
        ASSERT_EQ(r.status, 0) << r.err;
    }
    static void TearDownTestSuite() { s_home.reset(); }
    static std::string file(const std::string& name) { return s_home->file(name); }
    static std::unique_ptr<CE2EHome> s_home;
};

// Out-of-class definition of the static member. It is empty until `SetUpTestSuite` fills it and is
// reset after the last test.
std::unique_ptr<CE2EHome> BadInputTest::s_home;

}  // namespace

TEST_F(BadInputTest, RefusedSettingsFilesEndAtOnceWithExit4AndNothingWritten) {
    const std::string good = file("good.ssf");
    editValue(good, file("rpm-abc.ssf"), "m_base.m_switchRPM", "abc");
    editValue(good, file("rpm-large.ssf"), "m_base.m_switchRPM", "99999999");
    editValue(good, file("rpm-negative.ssf"), "m_base.m_switchRPM", "-5");
    editValue(good, file("tempr-nan.ssf"), "m_base.m_switchTempr", "nan");
    editValue(good, file("tempr-huge.ssf"), "m_base.m_switchTempr", "1e300");
    editValue(good, file("map-inf.ssf"), "m_injMapTable[6][2500]", "inf");
    // A cell's byte holds -100 .. +155 (value + 100); beyond it is no map.
    editValue(good, file("map-156.ssf"), "m_injMapTable[6][2500]", "156");
    // A named pipe, so a read of it would block if the program opened it instead of refusing it
    // first.
    ASSERT_EQ(::mkfifo(file("fifo.ssf").c_str(), 0600), 0);
    fs::create_directory(file("dir.ssf"));
    {
        std::ofstream big(file("big.ssf"), std::ios::binary);
        big << readAll(good);
        // One chunk is 1 << 20 = 1,048,576 bytes. With 20 of them the file is about 20 MiB plus
        // the good settings, well past the 1 MB limit.
        const std::string chunk(1 << 20, '#');
        for (int i = 0; i < 20; ++i)
            big << chunk;
    }
    struct {
        std::string file;
        std::string says;  // part of the message
    } cases[] = {
        {file("rpm-abc.ssf"), "m_base.m_switchRPM = \"abc\""},
        {file("rpm-large.ssf"), "m_base.m_switchRPM = \"99999999\" (0, 74 .. 4800000)"},
        {file("rpm-negative.ssf"), "m_base.m_switchRPM = \"-5\" (0, 74 .. 4800000)"},
        {file("tempr-nan.ssf"), "m_base.m_switchTempr = \"nan\""},
        {file("tempr-huge.ssf"), "m_base.m_switchTempr = \"1e300\" (-47 .. 255)"},
        {file("map-inf.ssf"), "m_injMapTable[6][2500] = \"inf\""},
        {file("map-156.ssf"), "m_injMapTable[6][2500] = \"156\" (-100 .. 155, liczba całkowita)"},
        {"/dev/zero", "/dev/zero: to nie jest zwykły plik"},
        {file("fifo.ssf"), "fifo.ssf: to nie jest zwykły plik"},
        {file("dir.ssf"), "dir.ssf: to nie jest zwykły plik"},
        {file("big.ssf"), "big.ssf: plik jest za duży (> 1 MB)"},
    };
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    for (const auto& c : cases) {
        // Each bad file must be refused by both `write` and `diff`.
        for (const std::vector<std::string>& command : {std::vector<std::string>{"write", c.file},
                                                        std::vector<std::string>{"diff", c.file}}) {
            const SRunResult r = runCtl(*s_home, at(sim, command), 10s);
            EXPECT_EQ(r.status, 4) << command[0] << " " << c.file << "\n" << r.err;
            // A run under one second leaves no room for scanning or waiting on a port.
            EXPECT_LT(r.seconds, 1.0) << command[0] << " " << c.file;
            EXPECT_NE(r.err.find(c.says), std::string::npos) << command[0] << " " << r.err;
        }
        // The line of a bad value is named.
        if (c.file.find("rpm-") != std::string::npos) {
            // Only the three `rpm-` files are run again, and the message must name the line that
            // holds the edited key.
            const SRunResult r = runCtl(*s_home, at(sim, {"write", c.file}), 10s);
            EXPECT_NE(r.err.find(", wiersz 19: "), std::string::npos) << r.err;
        }
    }
    // Across all 25 runs above, the simulator logged no request at all.
    EXPECT_TRUE(sim.requestsByCommand().empty()) << sim.requestsByCommand().dump();

    // The file the simulator gave, unchanged, is written (and the log counts it).
    const SRunResult ok = runCtl(*s_home, at(sim, {"write", good}));
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_FALSE(sim.requestsByCommand().empty());
}

TEST_F(BadInputTest, OutputFilesGoThroughLinksAndOtherNonRegularTargetsAreRefused) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    ASSERT_EQ(::mkfifo(file("out-fifo.ssf").c_str(), 0600), 0);
    fs::create_directory(file("out-dir.ssf"));
    struct {
        std::vector<std::string> args;
        std::string says;
    } refused[] = {
        {{"read", "-o", "/dev/null"}, "/dev/null: to nie jest zwykły plik"},
        {{"read", "-o", file("out-fifo.ssf")}, "out-fifo.ssf: to nie jest zwykły plik"},
        {{"read", "-o", file("out-dir.ssf")}, "out-dir.ssf: to nie jest zwykły plik"},
        {{"read", "-o", ""}, "Nie podano nazwy pliku."},
        {{"monitor", "-n", "2", "--record", file("out-fifo.ssf")}, "out-fifo.ssf: to nie jest zwykły plik"},
        {{"monitor", "-n", "2", "--record", "/dev/null"}, "/dev/null: to nie jest zwykły plik"},
    };
    for (const auto& c : refused) {
        const SRunResult r = runCtl(*s_home, at(sim, c.args), 10s);
        EXPECT_EQ(r.status, 4) << c.args.back() << "\n" << r.err;
        EXPECT_LT(r.seconds, 5.0) << c.args.back();
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // Refused before any port was opened.
    EXPECT_TRUE(sim.requestsByCommand().empty()) << sim.requestsByCommand().dump();
    // `lstat` looks at the fifo itself, so the check proves the refused run did not replace it
    // with a file.
    struct stat st {};
    ASSERT_EQ(::lstat(file("out-fifo.ssf").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(fs::is_directory(file("out-dir.ssf")));

    // Through a symbolic link: the target is written, the link stays.
    fs::create_directory(file("kept"));
    // Both links point at files that don't exist yet, inside `kept`.
    fs::create_symlink(file("kept/car.ssf"), file("car-link.ssf"));
    fs::create_symlink(file("kept/drive.txt"), file("drive-link.txt"));
    SRunResult r = runCtl(*s_home, at(sim, {"read", "-o", file("car-link.ssf")}));
    ASSERT_EQ(r.status, 0) << r.err;
    r = runCtl(*s_home, at(sim, {"monitor", "-n", "3", "--format", "tsv", "--record", file("drive-link.txt")}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(file("car-link.ssf")));
    EXPECT_TRUE(fs::is_symlink(file("drive-link.txt")));
    EXPECT_NE(readAll(file("kept/car.ssf")).find("m_base.m_switchRPM\t"), std::string::npos);
    // At least 3 × 40 = 120 bytes for the three recorded samples.
    EXPECT_GE(readAll(file("kept/drive.txt")).size(), 3u * 40);
    // Exactly two entries in `kept`: the two targets, and no other file left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(file("kept")), fs::directory_iterator()), 2);
}

TEST_F(BadInputTest, AStandardOutputThatCannotBeWrittenEndsWithExit4) {
    // `/dev/full` takes no data, so every write to it fails; without it the test cannot run.
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    // A recording for replay and a firmware file for fwinfo.
    const SRunResult rec =
        runCtl(*s_home, at(sim, {"monitor", "-n", "3", "--format", "tsv", "--record", file("rec.txt")}));
    ASSERT_EQ(rec.status, 0) << rec.err;
    // `q385sim mkimg` builds the image that `fwinfo` reads, with no controller involved.
    const SRunResult img = runProgram(q385simPath(), {"mkimg", "--out", file("fw.img"), "--version", "0x300", "--size", "20000"}, s_home->environment());
    ASSERT_EQ(img.status, 0) << img.err;

    const std::vector<std::vector<std::string>> commands = {
        at(sim, {"get"}),
        at(sim, {"--json", "get"}),
        at(sim, {"info"}),
        at(sim, {"monitor", "-n", "2"}),
        {"fwinfo", file("fw.img")},
        {"replay", "--fast", file("rec.txt")},
        {"diff", file("good.ssf"), file("rec.txt")},  // refused file: exit 4 whatever stdout is
        {"--help"},
    };
    for (const auto& args : commands) {
        const SRunResult r = runCtlInto(*s_home, "/dev/full", args);
        EXPECT_EQ(r.status, 4) << args.back() << "\n" << r.err;
        // Every other command must report that standard output could not be written.
        if (args.front() != "diff") {
            EXPECT_NE(r.err.find("Nie można zapisać wyników na standardowe wyjście: "), std::string::npos)
                << args.back() << "\n" << r.err;
        }
    }
    // The same commands into a file that takes their output succeed.
    const SRunResult fine = runCtlInto(*s_home, file("get.txt"), at(sim, {"get"}));
    EXPECT_EQ(fine.status, 0) << fine.err;
    const std::string out = readAll(file("get.txt"));
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 416);
}

TEST_F(BadInputTest, AControllerLostWhileTheSettingsAreReadIsNamedSo) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    // The main correction goes unanswered, so the read is certainly under way
    // when the simulator ends (its pseudo-terminal goes away like a pulled adapter).
    ASSERT_EQ(sim.command("drop 100 mainCorrection"), "OK");
    const std::vector<std::string> args = at(sim, {"read", "-o", file("lost.ssf")});
    SRunResult r;
    // q385ctl runs on its own thread so that this thread can watch the simulator and stop it
    // mid-read.
    std::thread ctl([&] { r = runCtl(*s_home, args, 60s); });
    // Polls until the simulator reports a query under code 22, at most 500 × 20 ms = 10 s. If none
    // comes, it stops the simulator anyway.
    for (int i = 0; i < 500 && sim.state()["runtime"]["queriesByCode"].value("22", 0) == 0; ++i)
        std::this_thread::sleep_for(20ms);
    sim.stop();
    ctl.join();
    // Exit 3 with the lost-connection message, and not the message for a controller that was never
    // found.
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(r.err.find("Utracono połączenie ze sterownikiem podczas odczytu ustawień."), std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("Nie znaleziono sterownika."), std::string::npos) << r.err;
    // The interrupted read leaves no partial output file behind.
    EXPECT_FALSE(fs::exists(file("lost.ssf")));
}

TEST_F(BadInputTest, WhatTheProgramSavesItselfAlwaysLoads) {
    // Settings saved from simulated controllers of several kinds, written back
    // (each write makes a backup first), and every backup made on the way.
    const std::vector<std::vector<std::string>> kinds = {
        {}, {"--version", "0x1FF", "--injectors", "6"}, {"--version", "0x301", "--injectors", "8"}};
    // Each kind gets its own simulator, which ends with the loop body. Every read must succeed
    // before its settings are written back.
    for (size_t i = 0; i < kinds.size(); ++i) {
        CSimProcess sim(kinds[i]);
        ASSERT_FALSE(sim.port().empty());
        const std::string saved = file("saved" + std::to_string(i) + ".ssf");
        SRunResult r = runCtl(*s_home, at(sim, {"read", "-o", saved}));
        ASSERT_EQ(r.status, 0) << r.err;
        r = runCtl(*s_home, at(sim, {"write", saved}));
        EXPECT_EQ(r.status, 0) << r.err;
    }
    int backups = 0;
    // Backups are searched recursively under the shared home; anything that is not a regular file
    // is skipped.
    for (const auto& e : fs::recursive_directory_iterator(s_home->path() + "/data/orbina-q385/Backups")) {
        if (!e.is_regular_file())
            continue;
        ++backups;
        // Diffing each backup against `good.ssf` must not end in exit 4, and must print nothing on
        // standard error, so every backup loads.
        const SRunResult r = runCtl(*s_home, {"diff", e.path().string(), file("good.ssf")});
        EXPECT_NE(r.status, 4) << e.path() << "\n" << r.err;
        EXPECT_TRUE(r.err.empty()) << r.err;
    }
    // Each of the three writes makes at least one backup.
    EXPECT_GE(backups, 3);
}
