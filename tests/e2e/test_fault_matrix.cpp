// The fault matrix: every device command a fitter runs from the shell that
// reads, writes or streams (read -o, write, monitor, flash), against every
// fault of the line q385-sim can play (lost replies, damaged replies, replies in
// two pieces, the controller gone midway), with fixed seeds. Each cell either
// completes with the right result or fails with exit 1 or 3 and a message that
// says what it left; it ends within what the protocol's time-outs and retries
// allow, never hangs, never crashes, and never leaves a half-written file.
//
// Each cell prints one line (MATRIX op | fault | seed | exit | time | outcome),
// so that a run of the suite gives the table.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"

using nlohmann::json;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

enum class EOp { Read, Write, Monitor, Flash };
enum class EFault { Drop, Corrupt, SplitShort, SplitOverTimeout, SplitLost, Killed };

struct SCell {
    EOp op;
    EFault fault;
    int seed;
};

// ---- what the protocol allows ------------------------------------------------------

// A read waits at most the line's read time-out plus 1 ms per byte asked for; a
// reply that is still short gets one more read after a 50 ms pause. The longest
// reply is 261 bytes.
double readTimeoutS(int timeoutMs) { return timeoutMs / 1000.0 + 0.261; }
// The worst one request can cost: both reads of a damaged reply run out, and the
// fuel switch pauses 500 ms before each attempt.
double worstPerRequestS(int timeoutMs) { return 2 * readTimeoutS(timeoutMs) + 0.05 + 0.5; }
// Start-up, the controller's restart after a write or a flash, the end of a monitor.
constexpr double kFixedS = 10.0;
// A command's attempts (ten; three for identification and programming).
constexpr int kAttempts = 10;
// The harness kills a cell that is still running after this: a hang.
constexpr auto kHardLimit = 240s;

// The line's read time-out of a cell. Lost, damaged and late replies each cost a
// whole time-out, many times over in a cell: those cells run with a short one (set
// through Q385_READ_TIMEOUT_MS, still far above what the simulator needs to answer
// on a loaded machine); the others keep the real one, so that its timing stays
// covered.
constexpr int kRealTimeoutMs = 1000;
constexpr int kShortTimeoutMs = 250;
int cellTimeoutMs(EFault f) {
    return f == EFault::Drop || f == EFault::Corrupt || f == EFault::SplitOverTimeout ? kShortTimeoutMs
                                                                                       : kRealTimeoutMs;
}

// The split values, against the cell's time-out: a short pause, one just past the
// first read's time-out (the second read still catches the rest) and one past both
// reads (no reply ever arrives whole).
int splitMs(EFault f) {
    switch (f) {
    case EFault::SplitShort: return 20;
    case EFault::SplitOverTimeout: return cellTimeoutMs(f) + 100;
    case EFault::SplitLost: return cellTimeoutMs(f) * 5 / 2;
    default: return 0;
    }
}

// Samples a monitor cell asks for.
constexpr int kMonitorSamples = 20;

const char* opName(EOp op) {
    switch (op) {
    case EOp::Read: return "read -o";
    case EOp::Write: return "write";
    case EOp::Monitor: return "monitor -n";
    case EOp::Flash: return "flash";
    }
    return "?";
}

std::string faultName(EFault f) {
    switch (f) {
    case EFault::Drop: return "--drop-rate 0.3";
    case EFault::Corrupt: return "--corrupt-rate 0.1";
    case EFault::SplitShort:
    case EFault::SplitOverTimeout:
    case EFault::SplitLost: return "--split-reply " + std::to_string(splitMs(f));
    case EFault::Killed: return "killed midway";
    }
    return "?";
}

std::vector<std::string> simArgs(EFault f, int seed) {
    std::vector<std::string> a = {"--seed", std::to_string(seed)};
    switch (f) {
    case EFault::Drop: a.insert(a.end(), {"--drop-rate", "0.3"}); break;
    case EFault::Corrupt: a.insert(a.end(), {"--corrupt-rate", "0.1"}); break;
    case EFault::SplitShort:
    case EFault::SplitOverTimeout:
    case EFault::SplitLost: a.insert(a.end(), {"--split-reply", std::to_string(splitMs(f))}); break;
    // At the line's real speed, so that the command is still running when the
    // controller goes.
    case EFault::Killed: a.push_back("--baud-pacing"); break;
    }
    return a;
}

// Requests after which the controller of a killed cell goes: well inside each
// command. A clean read asks about 18 times (all of it connecting); a write about
// 39, its groups from about the 25th on, after the petrol switch; a flash of the
// test image about 250, its pages from about the 30th on; a monitor asks once a
// sample after connecting.
int killAfterRequests(EOp op) {
    switch (op) {
    case EOp::Read: return 5;
    case EOp::Write: return 27;
    case EOp::Monitor: return 28;
    case EOp::Flash: return 80;
    }
    return 10;
}

// The cells. A write with every reply past the first read's time-out waits for
// each of its late replies (about 100 s at the real time-out) and proves nothing a
// read and a flash at that delay do not: it is left out.
const std::vector<SCell> kCells = {
    {EOp::Read, EFault::Drop, 11},          {EOp::Write, EFault::Drop, 12},
    {EOp::Monitor, EFault::Drop, 13},       {EOp::Flash, EFault::Drop, 14},
    {EOp::Read, EFault::Corrupt, 21},       {EOp::Write, EFault::Corrupt, 22},
    {EOp::Monitor, EFault::Corrupt, 23},    {EOp::Flash, EFault::Corrupt, 24},
    {EOp::Read, EFault::SplitShort, 31},    {EOp::Write, EFault::SplitShort, 32},
    {EOp::Monitor, EFault::SplitShort, 33}, {EOp::Flash, EFault::SplitShort, 34},
    {EOp::Read, EFault::SplitOverTimeout, 41}, {EOp::Monitor, EFault::SplitOverTimeout, 43},
    {EOp::Flash, EFault::SplitOverTimeout, 44},
    {EOp::Read, EFault::SplitLost, 51},     {EOp::Write, EFault::SplitLost, 52},
    {EOp::Monitor, EFault::SplitLost, 53},  {EOp::Flash, EFault::SplitLost, 54},
    {EOp::Read, EFault::Killed, 61},        {EOp::Write, EFault::Killed, 62},
    {EOp::Monitor, EFault::Killed, 63},     {EOp::Flash, EFault::Killed, 64},
};

// ---- helpers ------------------------------------------------------------------------

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            if (!line.empty())
                out.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        out.push_back(line);
    return out;
}

// A settings file without its time stamp and the working-time counters (the
// lines two reads differ in: the counters go on while the engine runs).
std::string withoutStamp(const std::string& text) {
    std::string out;
    for (const std::string& line : splitLines(text))
        if (line.rfind("m_timeStamp\t", 0) != 0 && line.rfind("m_devInfo.m_statistic.", 0) != 0)
            out += line + "\n";
    return out;
}

// What a controller keeps of its settings and its firmware.
json heldByController(CSimProcess& sim) {
    json held = sim.heldSettings();
    held["pages"] = sim.state()["programmingPages"];
    return held;
}

long requestsSeen(CSimProcess& sim) {
    json s = sim.state();
    long n = 0;
    if (s.is_object() && s["runtime"]["requestsByCommand"].is_object())
        for (const auto& [cmd, count] : s["runtime"]["requestsByCommand"].items())
            n += count.get<long>();
    return n;
}

// A progress line of the flash ("...  40% (12/30)") or its title ("..."), not a message.
bool isProgressLine(const std::string& line) {
    return line.find("% (") != std::string::npos ||
           (line.size() >= 3 && line.compare(line.size() - 3, 3, "...") == 0);
}

// A failed cell must say what state it left the controller in. Today that is a
// message of its own after any progress lines (the command's failure text or the
// port's error). Where a command names its state in words (pages sent and the way
// out for a flash, the groups written and not for a write), those texts belong in
// `stateTexts` of the cell so that they are required here by name.
void expectFailureSaysTheState(const SRunResult& r, const std::vector<std::string>& stateTexts) {
    const auto lines = splitLines(r.err);
    ASSERT_FALSE(lines.empty()) << "a failure without a word";
    EXPECT_FALSE(isProgressLine(lines.back())) << "the last line is no message: " << r.err;
    for (const std::string& text : stateTexts)
        EXPECT_NE(r.err.find(text), std::string::npos) << "missing \"" << text << "\" in: " << r.err;
}

// ---- the fixture --------------------------------------------------------------------

class FaultMatrix : public ::testing::TestWithParam<SCell> {
protected:
    void SetUp() override {
        // What a clean line gives, to compare the cell with: the settings read; the
        // file written and what the controller then holds; the image flashed and
        // what the controller then holds.
        const EOp op = GetParam().op;
        m_home.setReadTimeoutMs(cellTimeoutMs(GetParam().fault));
        if (op == EOp::Monitor)
            return;
        CSimProcess clean({"--seed", "1"});
        ASSERT_FALSE(clean.port().empty());
        if (op == EOp::Flash) {
            // About 235 pages; with every reply late, the smallest image (its
            // few pages), or the transfer alone would take minutes.
            const char* size = GetParam().fault == EFault::SplitOverTimeout ? "8321" : "30000";
            m_img = m_home.file("fw.img");
            SRunResult mk = makeImage(m_home, m_img, {"--version", "0x301", "--size", size, "--seed", "5"});
            ASSERT_EQ(mk.status, 0) << mk.err;
            ASSERT_EQ(runCtl(m_home, at(clean, {"flash", m_img})).status, 0);
            m_cleanFlashed = heldByController(clean)["pages"];
            ASSERT_FALSE(m_cleanFlashed.empty());
            return;
        }
        const std::string read = m_home.file("clean.ssf");
        ASSERT_EQ(runCtl(m_home, at(clean, {"read", "-o", read})).status, 0);
        m_cleanRead = withoutStamp(readAll(read));
        ASSERT_FALSE(m_cleanRead.empty());
        if (op != EOp::Write)
            return;
        // The file to write differs from what the controller holds.
        m_toWrite = m_home.file("changed.ssf");
        std::string changed;
        const std::map<std::string, std::string> changes = {
            {"m_base.m_switchRPM", "1500"},
            {"m_mainCorr.m_mainCorr[0]", "1.2"},
            {"m_injMapTable[4][2500]", "7"},
            {"m_setupTimes1[5]", "3"},
        };
        for (const std::string& line : splitLines(readAll(read))) {
            const std::string key = line.substr(0, line.find('\t'));
            auto it = changes.find(key);
            changed += (it == changes.end() ? line : key + "\t" + it->second) + "\r\n";
        }
        std::ofstream(m_toWrite, std::ios::binary) << changed;
        const json before = heldByController(clean);
        ASSERT_EQ(runCtl(m_home, at(clean, {"write", m_toWrite})).status, 0);
        m_cleanWritten = heldByController(clean);
        ASSERT_NE(m_cleanWritten["blocks"], before["blocks"]) << "the file changes the controller";
    }

    CE2EHome m_home;
    std::string m_img, m_cleanRead, m_toWrite;
    json m_cleanWritten, m_cleanFlashed;
};

TEST_P(FaultMatrix, EndsRightOrSaysWhatItLeft) {
    const SCell cell = GetParam();
    CSimProcess sim(simArgs(cell.fault, cell.seed));
    ASSERT_FALSE(sim.port().empty());
    // Only the clean run's controller state is wanted from here on.
    const json heldBefore = heldByController(sim);

    // read -o into an existing file, alone in its directory.
    const std::string dir = m_home.file("out");
    fs::create_directories(dir);
    const std::string target = dir + "/settings.ssf";
    const std::string oldContent = "an older file\n";
    std::ofstream(target, std::ios::binary) << oldContent;

    std::vector<std::string> args;
    switch (cell.op) {
    case EOp::Read: args = {"read", "-o", target}; break;
    case EOp::Write: args = {"write", m_toWrite}; break;
    case EOp::Monitor:
        // The loss of the link ends it: a monitor otherwise reconnects until stopped.
        args = {"monitor", "-n", std::to_string(kMonitorSamples), "--format", "tsv", "--exit-on-loss"};
        break;
    case EOp::Flash: args = {"flash", m_img}; break;
    }

    // The controller of a killed cell goes after a number of requests.
    std::atomic<bool> running{true}, killed{false};
    double killedAtS = 0;
    const auto start = std::chrono::steady_clock::now();
    std::thread killer;
    if (cell.fault == EFault::Killed) {
        killer = std::thread([&] {
            while (running.load()) {
                if (requestsSeen(sim) >= killAfterRequests(cell.op)) {
                    sim.kill();
                    killedAtS = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                    killed = true;
                    return;
                }
                std::this_thread::sleep_for(5ms);
            }
        });
    }
    SRunResult r = runCtl(m_home, at(sim, args), kHardLimit);
    running = false;
    if (killer.joinable())
        killer.join();

    // Never hangs, never crashes: the program ended by itself with a status of its own.
    ASSERT_LT(r.seconds, std::chrono::duration<double>(kHardLimit).count()) << "hung: " << r.err;
    ASSERT_GE(r.status, 0) << "ended by a signal: " << r.err;
    EXPECT_TRUE(r.status == 0 || r.status == 1 || r.status == 3) << "exit " << r.status << ": " << r.err;

    // Within what the time-outs and retries allow: each request costs at most its
    // worst, and after the controller went, one command's attempts run out.
    const int timeoutMs = m_home.readTimeoutMs();
    double boundS;
    long requests = 0;
    if (cell.fault == EFault::Killed) {
        ASSERT_TRUE(killed.load()) << "the command ended before the controller went: " << r.err;
        boundS = killedAtS + kAttempts * worstPerRequestS(timeoutMs) + kFixedS;
    } else {
        requests = requestsSeen(sim);
        boundS = kFixedS + static_cast<double>(requests) * (worstPerRequestS(timeoutMs) + splitMs(cell.fault) / 1000.0);
    }
    EXPECT_LE(r.seconds, boundS) << requests << " requests";

    // The result, or the state it left.
    std::string outcome;
    if (r.status == 0) {
        switch (cell.op) {
        case EOp::Read:
            EXPECT_EQ(withoutStamp(readAll(target)), m_cleanRead) << "the file equals a clean read";
            outcome = "completed, file equals a clean read";
            break;
        case EOp::Write:
            if (cell.fault != EFault::Killed) {
                const json held = heldByController(sim);
                EXPECT_EQ(held["blocks"], m_cleanWritten["blocks"]) << "the controller holds the file";
                EXPECT_EQ(held["memory"], m_cleanWritten["memory"]) << "the controller holds the file's map";
            }
            outcome = "completed, controller holds the file";
            break;
        case EOp::Monitor: {
            const auto got = splitLines(r.out);
            EXPECT_EQ(got.size(), static_cast<size_t>(kMonitorSamples)) << r.out;
            for (const std::string& line : got)
                EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 23) << line;
            outcome = "completed, " + std::to_string(got.size()) + " whole samples";
            break;
        }
        case EOp::Flash:
            if (cell.fault != EFault::Killed) {
                json s = sim.state();
                EXPECT_EQ(s["programmingPages"], m_cleanFlashed) << "the controller holds the new image";
                EXPECT_FALSE(s["runtime"]["programming"].get<bool>()) << "and runs it";
            }
            outcome = "completed, controller holds the new image";
            break;
        }
    } else {
        const bool pagesNamed = r.err.find("Przesłane strony firmware: ") != std::string::npos;
        if (cell.op == EOp::Flash && pagesNamed) {
            // Programming began: the pages sent, the controller's mode and the way out.
            expectFailureSaysTheState(r, {"trybie programowania", "--recover"});
        } else if (cell.op == EOp::Write && r.status == 1) {
            // The write began: which groups the controller now holds from the file.
            expectFailureSaysTheState(r, {});
            EXPECT_TRUE(r.err.find("Zapisane grupy ustawień: ") != std::string::npos ||
                        r.err.find("Nic nie zostało zapisane") != std::string::npos)
                << "a cut write names the groups written: " << r.err;
        } else {
            expectFailureSaysTheState(r, {});
        }
        if (cell.op == EOp::Flash && cell.fault != EFault::Killed && sim.state()["runtime"]["programming"].get<bool>()) {
            EXPECT_TRUE(pagesNamed) << "a controller left in programming mode is named so: " << r.err;
        }
        std::string said;
        for (const std::string& line : splitLines(r.err))
            if (!isProgressLine(line))
                said += (said.empty() ? "" : " / ") + line;
        outcome = "failed: " + said;
        if (cell.op == EOp::Read) {
            EXPECT_EQ(readAll(target), oldContent) << "a failed read keeps the old file";
        }
        if (cell.op == EOp::Write && cell.fault != EFault::Killed && heldByController(sim) == heldBefore)
            outcome += " (nothing written)";
    }
    // Never a half-written file, never a temporary one left beside it.
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir))
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"settings.ssf"});

    std::printf("MATRIX %-10s | %-20s | seed %2d | exit %d | %6.1f s (bound %5.1f s, time-out %4d ms) | %s\n",
                opName(cell.op), faultName(cell.fault).c_str(), cell.seed, r.status, r.seconds, boundS, timeoutMs,
                outcome.c_str());
    std::fflush(stdout);
}

std::string cellName(const ::testing::TestParamInfo<SCell>& info) {
    static const char* ops[] = {"Read", "Write", "Monitor", "Flash"};
    static const char* faults[] = {"Drop", "Corrupt", "SplitShort", "SplitOverTimeout", "SplitLost", "Killed"};
    return std::string(ops[static_cast<int>(info.param.op)]) + "_" + faults[static_cast<int>(info.param.fault)];
}

INSTANTIATE_TEST_SUITE_P(Cells, FaultMatrix, ::testing::ValuesIn(kCells), cellName);

// ---- the edges: a write cut inside the map, a restore cut midway, a recovery
// asked of a controller that answers. Each cell plays its fault once with a
// fixed seed and asserts what the controller holds after the message, then
// that the way out the message names gets there.

const std::string kSetupFailed = "Nie powiodło się ustawienie urządzenia!";
const std::string kMapCutSaid =
    "Zapis mapy wtrysku został przerwany: mapa w sterowniku może nie zgadzać się ze swoją sumą kontrolną. "
    "Ponowny zapis zachowa ją w kopii zapasowej taką, jaką sterownik ma (oznaczoną jako uszkodzona), i "
    "zapisze mapę na nowo.";
const std::string kMapDamagedSaid =
    "Mapa wtrysku w sterowniku nie zgadza się ze swoją sumą kontrolną: jej zapis został przerwany.";

// The map image in the controller's memory (288 bytes from address 320, in
// chunks of 32): its 286 bytes of map and flags, then a big-endian check value,
// 1 plus the sum of those bytes.
bool mapCheckFits(const json& memory) {
    std::vector<int> b;
    for (int address = 320; address < 608; address += 32) {
        const std::string hex = memory.value(std::to_string(address), std::string());
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            b.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    if (b.size() != 288)
        return false;
    unsigned sum = 1;
    for (int i = 0; i < 286; ++i)
        sum += static_cast<unsigned>(b[static_cast<size_t>(i)]);
    return static_cast<unsigned>(b[286] * 256 + b[287]) == (sum & 0xFFFF);
}

// Lines of a settings file with some values replaced (key -> value text).
std::string editedSettings(const std::string& text, const std::map<std::string, std::string>& changes) {
    std::string out;
    for (const std::string& line : splitLines(text)) {
        const std::string key = line.substr(0, line.find('\t'));
        auto it = changes.find(key);
        out += (it == changes.end() ? line : key + "\t" + it->second) + "\r\n";
    }
    return out;
}

void printCell(const char* op, const char* fault, int seed, int exit, double seconds, const std::string& outcome) {
    std::printf("MATRIX %-10s | %-20s | seed %2d | exit %d | %6.1f s | %s\n", op, fault, seed, exit, seconds,
                outcome.c_str());
    std::fflush(stdout);
}

TEST(FaultMatrixEdges, WriteCutInsideTheMapIsBackedUpAsItIsAndWritingAgainCompletesIt) {
    CE2EHome home;
    // The silenced line costs a command's attempts, each a whole time-out: a short one.
    home.setReadTimeoutMs(kShortTimeoutMs);
    CSimProcess sim({"--seed", "71", "--baud-pacing"}), reference({"--seed", "1"});
    ASSERT_FALSE(sim.port().empty());
    ASSERT_FALSE(reference.port().empty());
    // A file that changes a group before the map, the first map chunk and the last.
    const std::string read = home.file("read.ssf"), file = home.file("changed.ssf");
    ASSERT_EQ(runCtl(home, at(sim, {"read", "-o", read})).status, 0);
    std::ofstream(file, std::ios::binary) << editedSettings(
        readAll(read), {{"m_base.m_switchRPM", "1500"},
                        {"m_injMapTable[2][1000]", "9"},
                        {"m_injMapTable[20][8000]", "-9"}});
    ASSERT_EQ(runCtl(home, at(reference, {"write", file})).status, 0);
    const json want = heldByController(reference);

    // The line goes after the third of the nine map chunks (memory writes, command 5).
    ASSERT_EQ(sim.command("silent-after 5 3"), "OK");
    SRunResult r = runCtl(home, at(sim, {"write", file}), kHardLimit);
    // The fourth chunk was asked for and met the silence.
    ASSERT_GT(sim.requestCount(5), 3) << "the write ended before the map: " << r.err;
    ASSERT_EQ(sim.command("silent off"), "OK");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(kSetupFailed + "\nZapisane grupy ustawień: m_base, m_adv, m_mainCorr, m_setupTimes\n"
                                        "Niezapisane grupy ustawień: m_injMapTable"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(kMapCutSaid), std::string::npos) << r.err;
    // What the controller holds after the message: the groups before the map
    // from the file, a map whose check value no longer fits.
    const json cut = heldByController(sim);
    EXPECT_EQ(cut["blocks"]["base"], want["blocks"]["base"]);
    EXPECT_FALSE(mapCheckFits(cut["memory"])) << cut["memory"].dump();
    EXPECT_NE(cut["memory"], want["memory"]);

    // The way out the message names: the same file again. The connection says
    // what it found, the backup keeps that map marked damaged, the write goes on.
    const double startedS = r.seconds;
    r = runCtl(home, at(sim, {"write", file}), kHardLimit);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(kMapDamagedSaid), std::string::npos) << r.err;
    const json held = heldByController(sim);
    EXPECT_EQ(held["blocks"], want["blocks"]);
    EXPECT_EQ(held["memory"], want["memory"]);
    EXPECT_TRUE(mapCheckFits(held["memory"]));
    int damaged = 0;
    for (const auto& e : fs::recursive_directory_iterator(home.path() + "/data/orbina-q385/Backups"))
        if (e.is_regular_file() && readAll(e.path().string()).find("m_backup.m_mapDamaged\t1\r\n") != std::string::npos)
            ++damaged;
    EXPECT_EQ(damaged, 1) << "one backup, of the damaged map, marked so";
    printCell("write", "cut after map chunk 3", 71, 1, startedS,
              "failed, map fails its check value; writing again: exit " + std::to_string(r.status) +
                  ", backup marked damaged, controller holds the file");
}

TEST(FaultMatrixEdges, RestoreCutMidwayNamesWhatItLeftAndRestoringAgainIsExact) {
    CE2EHome home;
    // The silenced line costs a command's attempts, each a whole time-out: a short one.
    home.setReadTimeoutMs(kShortTimeoutMs);
    CSimProcess sim({"--seed", "72", "--baud-pacing"});
    ASSERT_FALSE(sim.port().empty());
    // One write from here first (the base block's computer stamp), then the
    // state to come back to, then the change whose backup is restored.
    const std::string read = home.file("read.ssf");
    ASSERT_EQ(runCtl(home, at(sim, {"read", "-o", read})).status, 0);
    ASSERT_EQ(runCtl(home, at(sim, {"write", read})).status, 0);
    const json before = heldByController(sim);
    SRunResult r = runCtl(home, at(sim, {"set", "m_adv.m_injGroups=half", "m_base.m_switchRPM=1800"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const json changed = heldByController(sim);
    ASSERT_NE(changed["blocks"]["advanced"], before["blocks"]["advanced"]);
    r = runCtl(home, at(sim, {"--json", "backups"}));
    const json list = json::parse(r.out, nullptr, false);
    ASSERT_TRUE(list.is_array() && !list.empty()) << r.out;
    const std::string backup = list[0]["path"];

    // The line goes once the base block is written (command 3).
    ASSERT_EQ(sim.command("silent-after 3 1"), "OK");
    r = runCtl(home, at(sim, {"write", backup}), kHardLimit);
    ASSERT_EQ(sim.command("silent off"), "OK");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Zapisane grupy ustawień: m_base\nNiezapisane grupy ustawień: m_adv"), std::string::npos)
        << r.err;
    const json cut = heldByController(sim);
    EXPECT_EQ(cut["blocks"]["base"], before["blocks"]["base"]) << "the base block is back";
    EXPECT_EQ(cut["blocks"]["advanced"], changed["blocks"]["advanced"]) << "the injection mode is still half";
    const double cutS = r.seconds;

    r = runCtl(home, at(sim, {"write", backup}), kHardLimit);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(heldByController(sim), before) << "every block byte and the map as before the change";
    printCell("restore", "cut after base", 72, 1, cutS,
              "failed, base restored, rest as changed; restoring again: exit " + std::to_string(r.status) +
                  ", every byte as before");
}

TEST(FaultMatrixEdges, RecoverAskedOfAControllerOnGasOverALossyLineIsRefused) {
    CE2EHome home;
    CSimProcess sim({"--seed", "73", "--drop-rate", "0.3", "--version", "0x300"});
    ASSERT_FALSE(sim.port().empty());
    ASSERT_EQ(sim.command("fuel lpg"), "OK");
    const std::string img = home.file("older.img");
    SRunResult mk = makeImage(home, img, {"--version", "0x2FF", "--size", "9000", "--seed", "5"});
    ASSERT_EQ(mk.status, 0) << mk.err;
    const json before = sim.state();

    SRunResult r = runCtl(home, at(sim, {"flash", img, "--recover"}), kHardLimit);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Sterownik odpowiada normalnie"), std::string::npos) << r.err;
    const json after = sim.state();
    EXPECT_EQ(after["device"]["version"], 0x300);
    EXPECT_EQ(after["runtime"]["fuelMode"], "lpg");
    EXPECT_FALSE(after["programming"].get<bool>());
    const json& counts = after["runtime"]["requestsByCommand"];
    EXPECT_FALSE(counts.contains("250")) << "no programming request";
    EXPECT_FALSE(counts.contains("251")) << "no page";
    EXPECT_EQ(after["blocks"], before["blocks"]);
    printCell("flash --recover", "--drop-rate 0.3, LPG", 73, r.status, r.seconds,
              "refused: controller answers; version 3.0, on LPG, nothing programmed");
}

// ---- signals: the terminal hung up, SIGTERM, Ctrl-C ----------------------------------------
// q385ctl runs at a terminal of its own (the harness's pseudo-terminal as its
// controlling terminal); the signal comes when the command is well into its
// work: a block written, the controller in programming mode, samples recorded.
// A command that changes the controller runs to its end: the controller holds
// the file or its factory settings, restarted, or the new firmware and out of
// programming mode; a recording is closed whole. The visit's event says what
// was done. A hang-up is the terminal's master side closed: the kernel sends
// SIGHUP, and everything the program writes to the terminal after it fails
// with EIO. One simulator serves the whole table, at the line's real speed.

enum class ESignalWay { HangUp, Term, CtrlC };
enum class ESignalOp { Write, FactoryReset, Flash, MonitorRecord };

struct SSignalCell {
    ESignalWay way;
    ESignalOp op;
};

const std::vector<SSignalCell> kSignalCells = {
    {ESignalWay::HangUp, ESignalOp::Write},       {ESignalWay::HangUp, ESignalOp::FactoryReset},
    {ESignalWay::HangUp, ESignalOp::Flash},       {ESignalWay::HangUp, ESignalOp::MonitorRecord},
    {ESignalWay::Term, ESignalOp::Write},         {ESignalWay::Term, ESignalOp::FactoryReset},
    {ESignalWay::Term, ESignalOp::Flash},         {ESignalWay::Term, ESignalOp::MonitorRecord},
    {ESignalWay::CtrlC, ESignalOp::Write},        {ESignalWay::CtrlC, ESignalOp::FactoryReset},
    {ESignalWay::CtrlC, ESignalOp::Flash},        {ESignalWay::CtrlC, ESignalOp::MonitorRecord},
};

const char* wayName(ESignalWay w) {
    switch (w) {
    case ESignalWay::HangUp: return "SIGHUP (hang-up)";
    case ESignalWay::Term: return "SIGTERM";
    case ESignalWay::CtrlC: return "SIGINT (Ctrl-C)";
    }
    return "?";
}

const char* signalOpName(ESignalOp op) {
    switch (op) {
    case ESignalOp::Write: return "write";
    case ESignalOp::FactoryReset: return "factory-reset";
    case ESignalOp::Flash: return "flash";
    case ESignalOp::MonitorRecord: return "monitor --record";
    }
    return "?";
}

// The word the program says when a signal meets a command that cannot stop.
const std::string kCannotStopSaid = "Tego nie można teraz przerwać; kończę.";
// Command codes and queries on the line: a settings block written; the restart;
// a live sample.
constexpr int kBlockWrite = 3;
constexpr int kRestartQuery = 10;

int queryCount(CSimProcess& sim, int code) { return requestCountIn(sim.state()["runtime"]["queriesByCode"], code); }

int samplesAsked(CSimProcess& sim) {
    const json q = sim.state()["runtime"]["queriesByCode"];
    return requestCountIn(q, 6) + requestCountIn(q, 36);
}

// The newest visit in the workshop database of a home.
json newestVisit(const CE2EHome& home) {
    SRunResult r = runCtl(home, {"history", "--json", "--limit", "1"});
    json all = json::parse(r.out, nullptr, false);
    return all.is_array() && !all.empty() ? all[0] : json();
}

const json* eventOfKind(const json& visit, const std::string& kind) {
    if (!visit.is_object())
        return nullptr;
    for (const json& e : visit["events"])
        if (e["kind"] == kind)
            return &e;
    return nullptr;
}

class SignalMatrix : public ::testing::TestWithParam<SSignalCell> {
protected:
    static void SetUpTestSuite() {
        s_home = new CE2EHome;
        s_sim = new CSimProcess({"--seed", "81", "--baud-pacing"});
        ASSERT_FALSE(s_sim->port().empty());
        // The settings to change, and the controller's factory settings as a
        // clean reset leaves them, to compare with.
        s_read = s_home->file("read.ssf");
        ASSERT_EQ(runCtl(*s_home, at(*s_sim, {"read", "-o", s_read})).status, 0);
        ASSERT_EQ(runCtl(*s_home, at(*s_sim, {"factory-reset", "--yes"})).status, 0);
        s_factory = s_home->file("factory.ssf");
        ASSERT_EQ(runCtl(*s_home, at(*s_sim, {"read", "-o", s_factory})).status, 0);
    }
    static void TearDownTestSuite() {
        delete s_sim;
        delete s_home;
        s_sim = nullptr;
        s_home = nullptr;
    }

    // A settings file that differs from what the controller holds (each cell its own values).
    std::string changedFile(int n) {
        const std::string file = s_home->file("changed" + std::to_string(n) + ".ssf");
        std::ofstream(file, std::ios::binary) << editedSettingsOf(readAll(s_read), n);
        return file;
    }
    static std::string editedSettingsOf(const std::string& text, int n) {
        std::string out;
        for (const std::string& line : splitLines(text)) {
            const std::string key = line.substr(0, line.find('\t'));
            if (key == "m_base.m_switchRPM")
                out += key + "\t" + std::to_string(1500 + 50 * n) + "\r\n";
            else if (key == "m_injMapTable[4][2500]")
                out += key + "\t" + std::to_string(n % 9 + 1) + "\r\n";
            else
                out += line + "\r\n";
        }
        return out;
    }

    static CE2EHome* s_home;
    static CSimProcess* s_sim;
    static std::string s_read, s_factory;
};

CE2EHome* SignalMatrix::s_home = nullptr;
CSimProcess* SignalMatrix::s_sim = nullptr;
std::string SignalMatrix::s_read, SignalMatrix::s_factory;

TEST_P(SignalMatrix, TheWorkEndsCompleteAndItsEventSaysSo) {
    const SSignalCell cell = GetParam();
    CSimProcess& sim = *s_sim;
    CE2EHome& home = *s_home;
    const int cellNumber = static_cast<int>(
        std::find_if(kSignalCells.begin(), kSignalCells.end(),
                     [&](const SSignalCell& c) { return c.way == cell.way && c.op == cell.op; }) -
        kSignalCells.begin());

    std::vector<std::string> args;
    std::string file, recording;
    json wantPages;
    switch (cell.op) {
    case ESignalOp::Write:
        file = changedFile(cellNumber);
        args = {"write", file};
        break;
    case ESignalOp::FactoryReset:
        // Something to reset first.
        ASSERT_EQ(runCtl(home, at(sim, {"write", changedFile(cellNumber)})).status, 0);
        args = {"factory-reset", "--yes"};
        break;
    case ESignalOp::Flash: {
        // An image of its own for each cell, and the pages it leaves in a
        // controller when nothing comes between.
        file = home.file("fw" + std::to_string(cellNumber) + ".img");
        SRunResult mk = makeImage(home, file, {"--version", "0x300", "--size", "9000", "--seed",
                                               std::to_string(90 + cellNumber)});
        ASSERT_EQ(mk.status, 0) << mk.err;
        CSimProcess reference({"--seed", "1"});
        ASSERT_EQ(runCtl(home, at(reference, {"flash", file})).status, 0);
        wantPages = reference.state()["programmingPages"];
        ASSERT_FALSE(wantPages.empty());
        ASSERT_NE(sim.state()["programmingPages"], wantPages) << "the image changes the controller";
        args = {"flash", file};
        break;
    }
    case ESignalOp::MonitorRecord:
        recording = home.file("rec" + std::to_string(cellNumber) + ".tsv");
        args = {"monitor", "--record", recording, "--format", "tsv"};
        break;
    }
    const int restartsBefore = queryCount(sim, kRestartQuery);
    const int blocksBefore = sim.requestCount(kBlockWrite);
    const int samplesBefore = samplesAsked(sim);

    std::vector<std::string> env = home.environment();
    env.push_back("Q385_DIAG_POLL_MS=10");
    CTerminalRun run(q385ctlPath(), at(sim, args), env);
    ASSERT_TRUE(run.started());
    // Well into the work: a settings block written, programming begun, samples recorded.
    auto deepEnough = [&] {
        switch (cell.op) {
        case ESignalOp::Write:
        case ESignalOp::FactoryReset: return sim.requestCount(kBlockWrite) > blocksBefore;
        case ESignalOp::Flash: return sim.state()["runtime"]["programming"].get<bool>();
        case ESignalOp::MonitorRecord: return samplesAsked(sim) >= samplesBefore + 15;
        }
        return false;
    };
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (!deepEnough() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(deepEnough()) << "the command never got that far: " << run.output();
    switch (cell.way) {
    case ESignalWay::HangUp: run.hangUp(); break;
    case ESignalWay::Term: run.signal(SIGTERM); break;
    case ESignalWay::CtrlC: run.typeCtrlC(); break;
    }
    const int status = run.wait(kHardLimit);
    const std::string said = run.output();

    // Ended by itself, with success: nothing was cut.
    EXPECT_EQ(status, 0) << said;
    if (cell.way != ESignalWay::HangUp && cell.op != ESignalOp::MonitorRecord) {
        EXPECT_NE(said.find(kCannotStopSaid), std::string::npos) << said;
    }

    const json visit = newestVisit(home);
    EXPECT_TRUE(visit.is_object() && visit["ended"].is_string()) << "the visit was ended: " << visit.dump();
    std::string outcome;
    switch (cell.op) {
    case ESignalOp::Write:
    case ESignalOp::FactoryReset: {
        // The controller holds the file (its factory settings) and was restarted.
        const std::string want = cell.op == ESignalOp::Write ? file : s_factory;
        SRunResult diff = runCtl(home, at(sim, {"diff", want}));
        EXPECT_EQ(diff.status, 0) << "the controller differs from " << want << ":\n" << diff.out << diff.err;
        EXPECT_EQ(queryCount(sim, kRestartQuery), restartsBefore + 1) << "restarted once";
        EXPECT_TRUE(mapCheckFits(sim.heldSettings()["memory"])) << "the map is whole";
        const json* e = eventOfKind(visit, cell.op == ESignalOp::Write ? "write" : "factory-reset");
        ASSERT_TRUE(e) << visit.dump(2);
        EXPECT_TRUE((*e)["ok"].get<bool>()) << e->dump();
        EXPECT_TRUE((*e)["finished"].get<bool>()) << e->dump();
        const std::string detail = (*e)["detail"];
        EXPECT_NE(detail.find("written: m_base, m_adv, m_mainCorr, m_setupTimes, m_injMapTable"), std::string::npos)
            << detail;
        EXPECT_EQ(detail.find("not written"), std::string::npos) << detail;
        if (cell.op == ESignalOp::Write) {
            EXPECT_EQ(detail.rfind("file " + file + "; ", 0), 0u) << detail;
        }
        outcome = "completed, controller holds " + std::string(cell.op == ESignalOp::Write ? "the file" : "its factory settings") +
                  ", restarted; event: " + detail.substr(0, 60);
        break;
    }
    case ESignalOp::Flash: {
        const json s = sim.state();
        EXPECT_FALSE(s["runtime"]["programming"].get<bool>()) << "out of programming mode";
        EXPECT_EQ(s["programmingPages"], wantPages) << "holds the new image";
        const json* e = eventOfKind(visit, "firmware");
        ASSERT_TRUE(e) << visit.dump(2);
        EXPECT_TRUE((*e)["ok"].get<bool>()) << e->dump();
        EXPECT_TRUE((*e)["finished"].get<bool>()) << e->dump();
        const std::string detail = (*e)["detail"];
        EXPECT_EQ(detail, "update: old 3.0, new 3.0; file " + file);
        outcome = "completed, controller runs the new image; event: " + detail.substr(0, 40);
        break;
    }
    case ESignalOp::MonitorRecord: {
        EXPECT_FALSE(fs::exists(recording + ".part")) << "the recording was closed";
        const std::vector<std::string> lines = splitLines(readAll(recording));
        EXPECT_GE(lines.size(), 10u) << "the samples recorded";
        for (const std::string& line : lines)
            EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), std::count(lines[0].begin(), lines[0].end(), '\t'))
                << "a whole line: " << line;
        outcome = "recording closed whole, " + std::to_string(lines.size()) + " lines, visit ended";
        break;
    }
    }
    if (HasFailure())
        outcome = "NOT AS REQUIRED (see above): " + outcome;
    printCell(signalOpName(cell.op), wayName(cell.way), 81, status, run.seconds(), outcome);
}

std::string signalCellName(const ::testing::TestParamInfo<SSignalCell>& info) {
    static const char* ways[] = {"HangUp", "Term", "CtrlC"};
    static const char* ops[] = {"Write", "FactoryReset", "Flash", "MonitorRecord"};
    return std::string(ways[static_cast<int>(info.param.way)]) + "_" + ops[static_cast<int>(info.param.op)];
}

INSTANTIATE_TEST_SUITE_P(Cells, SignalMatrix, ::testing::ValuesIn(kSignalCells), signalCellName);

// kill -9 in the middle of a write: no handler runs. The write was kept as
// begun before its first byte: history (text and JSON) and the stored report
// show it unfinished, naming the file; the same write again completes it.
TEST(SignalMatrixKilled, AWriteKilledShowsAsBegunNotFinishedUntilAWriteCompletes) {
    CE2EHome home;
    CSimProcess sim({"--seed", "82", "--baud-pacing", "--serial", "ORB8200001"});
    ASSERT_FALSE(sim.port().empty());
    const std::string read = home.file("read.ssf"), file = home.file("changed.ssf");
    ASSERT_EQ(runCtl(home, at(sim, {"read", "-o", read})).status, 0);
    std::ofstream(file, std::ios::binary) << editedSettings(readAll(read), {{"m_base.m_switchRPM", "1700"}});
    const int blocksBefore = sim.requestCount(kBlockWrite);

    CTerminalRun run(q385ctlPath(), at(sim, {"write", file}), home.environment());
    ASSERT_TRUE(run.started());
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (sim.requestCount(kBlockWrite) <= blocksBefore && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(5ms);
    ASSERT_GT(sim.requestCount(kBlockWrite), blocksBefore) << run.output();
    run.signal(SIGKILL);
    EXPECT_EQ(run.wait(60s), 128 + SIGKILL);

    SRunResult r = runCtl(home, {"history"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = splitLines(r.out);
    ASSERT_GE(lines.size(), 2u) << r.out;
    // The newest visit (not ended) and its last event.
    EXPECT_NE(lines[0].find("\t-\t"), std::string::npos) << "not ended: " << lines[0];
    bool unfinished = false;
    for (size_t i = 1; i < lines.size() && lines[i][0] == '\t'; ++i)
        if (lines[i].find("\twrite\tunfinished\tfile " + file) != std::string::npos)
            unfinished = true;
    EXPECT_TRUE(unfinished) << r.out;
    const json visit = newestVisit(home);
    const json* e = eventOfKind(visit, "write");
    ASSERT_TRUE(e) << visit.dump(2);
    EXPECT_FALSE((*e)["finished"].get<bool>()) << e->dump();
    EXPECT_FALSE((*e)["ok"].get<bool>()) << e->dump();
    EXPECT_EQ((*e)["detail"], "file " + file);

    // The report of the controller names it.
    const std::string report = home.file("report.html");
    r = runCtl(home, {"report", "ORB", "-o", report});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string html = readAll(report);
    EXPECT_NE(html.find("<h2>Przerwana praca przy sterowniku</h2>"), std::string::npos);
    EXPECT_NE(html.find(" zapis: rozpoczęto i nie zakończono; odczytaj sterownik i powtórz tę pracę (file " +
                        file + ")</li>"),
              std::string::npos)
        << html.substr(0, 2000);

    // The way out: the write again. Then nothing is left unfinished in the report.
    ASSERT_EQ(runCtl(home, at(sim, {"write", file})).status, 0);
    ASSERT_EQ(runCtl(home, {"report", "ORB", "-o", report}).status, 0);
    EXPECT_EQ(readAll(report).find("Przerwana praca"), std::string::npos);
    printCell("write", "kill -9", 82, 137, run.seconds(), "history: write unfinished, named; report names it");
}

}  // namespace

// The busy port: a second q385ctl meets the port another one holds (here as
// root, whom the exclusive tty mode does not stop, so the lock refuses it). It
// is told which port is busy and which program holds it, ends with status 3,
// and leaves the holder as it was: exclusive mode kept (nobody else can open
// the port while the holder talks to the controller), its work going on.
TEST(FaultMatrixBusyPort, SecondOpenerIsToldWhoHoldsThePortAndTheHolderKeepsIt) {
    CE2EHome home;
    CSimProcess sim({"--seed", "71"});
    ASSERT_FALSE(sim.port().empty());
    constexpr int kSamples = 40;
    SRunResult holder;
    std::thread first([&] {
        holder = runCtl(home, at(sim, {"monitor", "-n", std::to_string(kSamples), "--format", "tsv"}), 120s);
    });
    // The holder is connected once the controller is asked for live samples.
    auto sampling = [&] {
        const json q = sim.state()["runtime"]["queriesByCode"];
        return q.is_object() && (q.value("6", 0) > 0 || q.value("36", 0) > 0);
    };
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (!sampling() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(sampling()) << "the first q385ctl never got the controller";
    const long before = requestsSeen(sim);

    const std::string target = home.file("second.ssf");
    const SRunResult r = runCtl(home, at(sim, {"read", "-o", target}), 60s);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(r.err.find("Port jest zajęty przez inny program: " + sim.port() + " (q385ctl, PID "),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("Zamknij program, który używa portu"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Nie znaleziono sterownika.\nSprawdzone porty: " + sim.port()), std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(target));

    // The holder keeps its exclusive mode (root may still look at the line).
    int exclusive = -1;
    const int fd = ::open(sim.port().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        EXPECT_EQ(::ioctl(fd, TIOCGEXCL, &exclusive), 0);
        ::close(fd);
    }
    EXPECT_EQ(exclusive, 1) << "the refused opener cleared the holder's exclusive mode";
    first.join();
    EXPECT_EQ(holder.status, 0) << holder.err;
    EXPECT_EQ(splitLines(holder.out).size(), static_cast<size_t>(kSamples)) << "the holder's work went on";
    EXPECT_GT(requestsSeen(sim), before);

    std::string said;
    for (const std::string& line : splitLines(r.err))
        said += (said.empty() ? "" : " / ") + line;
    std::printf("MATRIX %-10s | %-20s | seed %2d | exit %d | %6.1f s | failed: %s; holder exclusive %d, %zu samples\n",
                "read -o", "port held by q385ctl", 71, r.status, r.seconds, said.c_str(), exclusive,
                splitLines(holder.out).size());
    std::fflush(stdout);
}
