// The recorder of live samples: the window's way (the samples of the store that
// are new at each refresh tick, from the next one after the start) and
// q385ctl's way (monitor --record: each new sample as it is printed) give the
// same file, byte for byte; a disk that fails is reported the same way.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "diag_settings.h"
#include "lang/language.h"
#include "link/diagdata.h"
#include "link/diagfile.h"
#include "link/samplerecorder.h"
#include "part_files.h"
#include "platform/regularfile.h"

namespace fs = std::filesystem;

namespace {

class CTempDir {
public:
    CTempDir() {
        char tmpl[] = "/tmp/q385-recorder-XXXXXX";
        m_path = mkdtemp(tmpl);
    }
    ~CTempDir() { fs::remove_all(m_path); }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The first field of each line: the fuel state, which the samples here use
// to tell themselves apart.
std::vector<int> firstFields(const std::string& text) {
    std::vector<int> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(std::stoi(line.substr(0, line.find('\t'))));
    return out;
}

// A sample told apart by its fuel state byte (`id`), with the polling
// thread's sequence number.
CDiag sample(int id, uint32_t sequence) {
    CDiag d;
    d.setByte(0, static_cast<uint8_t>(id));
    d.setEnginePeriod(static_cast<uint16_t>(4000 + 37 * id));
    d.setPetrolTicks(0, static_cast<uint16_t>(100 + id));
    d.setLpgDifference(0, static_cast<uint16_t>(id % 3 ? 40 + id : 65535 - id));
    d.setByte(6, static_cast<uint8_t>(3 * id));
    d.setByte(8, static_cast<uint8_t>(id));
    d.setSequence(sequence);
    return d;
}

// What arrives in the store between two looks at it.
struct STick {
    bool newThread = false;  // a new polling thread: the store is cleared, sequences from 1
    std::vector<int> ids;
};

struct SCase {
    const char* name;
    std::vector<int> before;  // in the window's store when its recording starts
    std::vector<STick> ticks;
    std::vector<int> recorded;
};

// Feeds a store the way the polling thread does.
class CFeed {
public:
    void add(CDiagData& store, const STick& t) {
        if (t.newThread) {
            store.clearSamples();
            m_sequence = 0;
        }
        for (int id : t.ids)
            store.addSample(sample(id, ++m_sequence));
    }

private:
    uint32_t m_sequence = 0;
};

// The window: started with the store as it is, then recordNew at each tick.
std::string recordAsTheWindow(const SCase& c, const std::string& path) {
    CDiagData store;
    CFeed feed;
    feed.add(store, STick{false, c.before});
    CSampleRecorder recorder;
    EXPECT_TRUE(recorder.start(path, store));
    for (const STick& t : c.ticks) {
        feed.add(store, t);
        EXPECT_TRUE(recorder.recordNew(store, sampleDiagSettings()));
    }
    EXPECT_TRUE(recorder.stop());
    EXPECT_FALSE(recorder.isRecording());
    return readAll(path);
}

// q385ctl monitor --record: started before the polling thread (which clears
// the store), then each new sample recorded as it is printed.
std::string recordAsTheCommandLine(const SCase& c, const std::string& path) {
    CDiagData store;
    CSampleRecorder recorder;
    EXPECT_TRUE(recorder.start(path));
    CFeed feed;
    CSampleCursor cursor;
    for (const STick& t : c.ticks) {
        feed.add(store, t);
        std::vector<CDiag> samples;
        cursor.takeNew(store, samples);
        for (const CDiag& s : samples)
            EXPECT_TRUE(recorder.record(s, sampleDiagSettings()));
    }
    EXPECT_TRUE(recorder.stop());
    return readAll(path);
}

const SCase kCases[] = {
    {"steady", {}, {{false, {10, 11, 12}}, {false, {13}}, {false, {}}, {false, {14, 15}}}, {10, 11, 12, 13, 14, 15}},
    {"samples before the start are not recorded", {1, 2, 3}, {{false, {20, 21}}, {false, {22}}}, {20, 21, 22}},
    {"a new polling thread counts from 1 again",
     {},
     {{false, {30, 31, 32}}, {true, {33}}, {false, {34, 35}}, {true, {36, 37}}, {false, {38}}},
     {30, 31, 32, 33, 34, 35, 36, 37, 38}},
    {"nothing arrives", {}, {{false, {}}, {true, {}}}, {}},
    {"a new polling thread has passed the old one's count by the first look",
     {1},
     {{false, {40, 41}}, {true, {42, 43, 44}}, {false, {45}}},
     {40, 41, 42, 43, 44, 45}},
};

}  // namespace

TEST(SampleRecorder, TheWindowAndTheCommandLineWriteTheSameFile) {
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CTempDir dir;
        const std::string window = recordAsTheWindow(c, dir.file("window.tsv"));
        const std::string cli = recordAsTheCommandLine(c, dir.file("cli.tsv"));
        EXPECT_EQ(window, cli);
        EXPECT_EQ(firstFields(window), c.recorded);
        EXPECT_TRUE(partFilesOf(dir.file("window.tsv")).empty());
        EXPECT_TRUE(partFilesOf(dir.file("cli.tsv")).empty());
    }
    // The line of a sample is the recording format's, literally.
    CTempDir dir;
    const SCase one{"one", {}, {{false, {3}}}, {3}};
    EXPECT_EQ(recordAsTheWindow(one, dir.file("one.tsv")),
              "3\t1168\t2.58\t2.51\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t"
              "0.00\t0.00\t0.00\t0\t3\t255\t203\t0.2\t0.0\n");
}

TEST(SampleRecorder, OneRecordingAtATimeAndAFileThatCannotBeMadeLeavesNothing) {
    CTempDir dir;
    CSampleRecorder recorder;
    EXPECT_FALSE(recorder.start(dir.file("missing/drive.tsv")));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(recorder.problem().check, EFileCheck::CannotOpen);
    EXPECT_FALSE(recorder.start(CDiagFile::kNoRecordingName));
    EXPECT_EQ(recorder.problem().check, EFileCheck::NoName);

    ASSERT_TRUE(recorder.start(dir.file("first.tsv")));
    EXPECT_FALSE(recorder.start(dir.file("second.tsv")));
    EXPECT_EQ(recorder.path(), dir.file("first.tsv"));
    EXPECT_TRUE(recorder.record(sample(5, 1), sampleDiagSettings()));
    EXPECT_TRUE(recorder.stop());
    EXPECT_TRUE(recorder.stop()) << "stopping twice is harmless";
    EXPECT_FALSE(recorder.record(sample(6, 2), sampleDiagSettings())) << "nothing is recorded after the stop";
    EXPECT_EQ(firstFields(readAll(dir.file("first.tsv"))), std::vector<int>{5});
    EXPECT_FALSE(fs::exists(dir.file("second.tsv")));
    EXPECT_TRUE(partFilesOf(dir.file("second.tsv")).empty());
}

// The disk runs full after a few lines: both ways stop at the failed write,
// stop() says the recording could not be completed, and the two lines the
// user is told name why and the .part file that keeps the samples so far.
TEST(SampleRecorder, ADiskThatFailsIsReportedTheSameWayOnBothPaths) {
    const int language = currentLanguage();
    setCurrentLanguage(kPolish);
    struct SRestore {
        int language;
        ~SRestore() { setCurrentLanguage(language); }
    } restore{language};
    enum class EPath { Window, CommandLine };
    for (EPath way : {EPath::Window, EPath::CommandLine}) {
        SCOPED_TRACE(way == EPath::Window ? "window" : "q385ctl");
        CTempDir dir;
        const std::string path = dir.file("full.tsv");
        CSampleRecorder recorder;
        CDiagData store;
        ASSERT_TRUE(recorder.start(path, store));
        struct rlimit old {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        small.rlim_cur = 400;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        bool failed = false;
        uint32_t sequence = 0;
        for (int tick = 0; tick < 40 && !failed; ++tick) {
            store.addSample(sample(tick % 50, ++sequence));
            if (way == EPath::Window)
                failed = !recorder.recordNew(store, sampleDiagSettings());
            else
                failed = !recorder.record(sample(tick % 50, sequence), sampleDiagSettings());
        }
        const bool stopped = recorder.stop();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_TRUE(failed);
        EXPECT_FALSE(stopped);
        EXPECT_FALSE(recorder.isRecording());
        EXPECT_EQ(recorder.problem().check, EFileCheck::WriteFailed);
        EXPECT_EQ(partFilesOf(path), std::vector<std::string>{recorder.partPath()});
        EXPECT_GT(fs::file_size(recorder.partPath()), 0u);
        EXPECT_FALSE(fs::exists(path));
        const std::vector<std::string> lines = recorder.failureLines();
        ASSERT_EQ(lines.size(), 2u);
        // The file grew past the limit: the system's own words for EFBIG.
        EXPECT_EQ(lines[0], "Nie można zapisać pliku zapisu diagnostyki: " + path + ": File too large");
        EXPECT_EQ(lines[1], "Zapisane dotąd próbki pozostały w pliku: " + recorder.partPath());
    }
}
