// Bad input: settings-file values outside what their fields hold, files that
// are no regular files, files too large, and output files behind symbolic links
// or in the place of devices and FIFOs.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_bytes.h"
#include "data/settingsfile.h"
#include "lang/langfile.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang_fixture.h"
#include "link/diagfile.h"
#include "link/diagrecording.h"
#include "part_files.h"
#include "platform/regularfile.h"
#include "screens/settingstable.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The file of the default record with one value replaced.
std::string fileWith(const std::string& key, const std::string& value) {
    // Builds a settings file from the default record's entries in their own order, one
    // tab-separated key and value per CRLF line. Only the named key's value is swapped. A key that
    // is not among the entries gives the default file unchanged.
    std::string out;
    // The binding is by value, so assigning to v changes only the text written, never the entries.
    for (auto [k, v] : settingsFileEntries(CLPGSettings{})) {
        if (k == key)
            v = value;
        // Each key keeps its place in the entry order. The tests below rely on this to work out
        // the 1-based line on which a key stands.
        out += k + "\t" + v + "\r\n";
    }
    return out;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

class BadFilesTest : public ::testing::Test {
protected:
    // Every message compared in these tests is the Polish text, so the language is set before each
    // test body runs.
    void SetUp() override { setCurrentLanguage(kPolish); }
    std::string path(const std::string& name) const { return m_dir.file(name); }
    // Makes a named pipe with mode 0600 in the test's directory. EXPECT rather than ASSERT is used
    // because gtest's ASSERT macros only work in functions returning void. The path is returned
    // even when mkfifo fails.
    std::string fifo(const std::string& name) const {
        const std::string p = path(name);
        EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
        return p;
    }
    CLangStateGuard m_lang;
    // The temporary directory in which every file, link, pipe and subdirectory of a test is made.
    // The directory counts further down are taken from it.
    CTempDir m_dir;
};

}  // namespace

// ---- values --------------------------------------------------------------------------

TEST(SettingsValues, FieldsTakeTheirLimitsAndRefuseWhatLiesJustOutside) {
    // Each case pairs a key and the raw text of its value with whether checkSettingsValue must
    // accept it. Most limits are shown by a pair: the last accepted value and the first refused
    // one just past it.
    struct {
        const char* key;
        const char* value;
        bool ok;
    } cases[] = {
        // speeds: period 0, or a period of 16 bits
        {"m_base.m_switchRPM", "0", true},
        {"m_base.m_switchRPM", "100", true},
        {"m_base.m_switchRPM", "4800000", true},
        {"m_base.m_switchRPM", "50", false},  // a period beyond 16 bits
        {"m_base.m_switchRPM", "4800001", false},
        {"m_base.m_switchRPM", "-5", false},
        {"m_base.m_switchRPM", "99999999", false},
        {"m_advancedSetup.m_minimalLPGRPM", "6000", true},  // more than the screen offers
        // temperatures: the sensor table, over every column it may be read with
        {"m_base.m_switchTempr", "80", true},  // beyond the screen's 70, held by controllers
        {"m_base.m_switchTempr", "255", true},
        {"m_base.m_switchTempr", "256", false},
        {"m_base.m_temprUpper", "-47", true},
        {"m_base.m_temprUpper", "-48", false},
        {"m_base.m_maxTemprInside", "209", true},  // always column 0
        {"m_base.m_maxTemprInside", "-36", true},
        {"m_base.m_maxTemprInside", "210", false},
        // the other rules
        {"m_base.m_switchDelay", "127.5", true},
        {"m_base.m_switchDelay", "128", false},
        {"m_base.m_emulatorDelay", "6.375", true},
        {"m_base.m_emulatorDelay", "6.4", false},
        {"m_adv.m_cutOffPressSwitch", "240", true},   // the pressure byte's top
        {"m_adv.m_cutOffPressSwitch", "241", false},  // would wrap in the byte
        {"m_base.m_switchPressure", "-1", false},
        {"m_base.m_pressAverageCount", "51", true},
        {"m_base.m_pressAverageCount", "51.2", false},
        {"m_base.m_switchMinGasTime", "1638.375", true},
        {"m_base.m_switchMinGasTime", "1638.4", false},
        {"m_base.m_pressureGain", "-12.8", true},
        {"m_base.m_pressureGain", "12.8", false},
        {"m_base.m_temprGain", "25.5", true},
        {"m_base.m_temprGain", "25.6", false},
        {"m_base.m_minVCC", "30", true},
        {"m_base.m_minVCC", "30.1", false},
        {"m_adv.m_pwm", "265", true},
        {"m_adv.m_pwm", "266", false},
        {"m_mainCorr.m_mainCorr[0]", "131.068", true},
        {"m_mainCorr.m_mainCorr[7]", "-131.08", false},
        {"m_setupTimes1[3]", "155", true},
        {"m_setupTimes2[20]", "-101", false},
        {"m_sensorsSetup.m_lambdaEmulatorTable[8000]", "5", true},
        {"m_sensorsSetup.m_lambdaEmulatorTable[8000]", "5.01", false},
        // the map, as its byte holds it (a controller may hold cells outside
        // the -50..+50 the map screen writes), in whole percent
        {"m_injMapTable[2][1000]", "-50", true},
        {"m_injMapTable[20][8000]", "50", true},
        {"m_injMapTable[7][3500]", "-51", true},
        {"m_injMapTable[7][3500]", "-100", true},
        {"m_injMapTable[7][3500]", "155", true},
        {"m_injMapTable[7][3500]", "156", false},
        {"m_injMapTable[7][3500]", "-101", false},
        {"m_injMapTable[7][3500]", "50.5", false},
        // integers
        {"m_sensorsSetup.m_fuelFull", "255", true},
        {"m_sensorsSetup.m_fuelFull", "256", false},
        {"m_sensorsSetup.m_fuelFull", "2.5", false},
        {"m_devInfo.m_statistic.modify", "65535", true},
        {"m_devInfo.m_statistic.modify", "65536", false},
        // texts that are no numbers
        {"m_base.m_switchRPM", "", false},
        {"m_base.m_switchRPM", "abc", false},
        {"m_base.m_switchRPM", "1200abc", false},
        {"m_base.m_switchRPM", "0x4B0", false},
        {"m_base.m_switchRPM", "1200,5", false},
        {"m_base.m_switchTempr", "nan", false},
        {"m_base.m_switchTempr", "1e300", false},
        {"m_injMapTable[2][1000]", "inf", false},
        {"m_injMapTable[2][1000]", "-inf", false},
        {"m_base.m_switchRPM", " 1200 ", true},
        {"m_base.m_switchRPM", "1.2e+003", true},
    };
    // The third argument is passed as nullptr. A failure prints the key and value, so the failing
    // row of the table can be found.
    for (const auto& c : cases)
        EXPECT_EQ(checkSettingsValue(c.key, c.value, nullptr), c.ok) << c.key << " = " << c.value;
}

TEST(SettingsValues, EveryNumberKeyHasLimitsAndTheDefaultsLieWithinThem) {
    // Counts the entries that are not text keys. A text key must have no limits, and every other
    // key must have limits that its default value passes.
    int numbers = 0;
    for (const auto& [key, value] : settingsFileEntries(CLPGSettings{})) {
        if (isSettingsTextKey(key)) {
            EXPECT_FALSE(settingsValueLimits(key)) << key;
            continue;
        }
        ++numbers;
        // ASSERT stops at the first key without limits, because the check on the next line would
        // then mean nothing.
        ASSERT_TRUE(settingsValueLimits(key)) << key;
        EXPECT_TRUE(checkSettingsValue(key, value, nullptr)) << key << " = " << value;
    }
    // The default record writes 416 entries. Removing the 9 text keys named here leaves 407 that
    // must be numbers.
    EXPECT_EQ(numbers, 416 - 9);  // the time stamp, serial, production date and six car texts
}

// Walks the settings screen's value-list rows that have file limits. Every value such a row offers
// must pass the file check, so the screen can never save a file that cannot be read back.
TEST(SettingsValues, TheSettingsScreenOffersNothingTheFileRefuses) {
    int rows = 0;
    for (const SSettingsRow& row : settingsRows()) {
        if (row.control != ESettingsControl::ValueList || !settingsValueLimits(row.key))
            continue;
        ++rows;
        for (const SOfferedValue& v : offeredValues(row))
            EXPECT_TRUE(checkSettingsValue(row.key, v.text, nullptr)) << row.key << " = " << v.text;
    }
    // At least 10 rows must be checked, so an empty or filtered-out row list cannot pass without
    // testing anything.
    EXPECT_GE(rows, 10);
}

TEST_F(BadFilesTest, ABadValueRefusesTheWholeFileNamingKeyLineAndValue) {
    const char* kNotNumber = "Wartość w pliku ustawień nie jest liczbą";
    const char* kOutOfRange = "Wartość w pliku ustawień jest poza zakresem";
    struct {
        const char* key;
        const char* value;
        const char* message;
    } cases[] = {
        {"m_base.m_switchRPM", "abc", kNotNumber},
        {"m_base.m_switchTempr", "nan", kNotNumber},
        {"m_injMapTable[4][1500]", "inf", kNotNumber},
        {"m_base.m_switchRPM", "99999999", kOutOfRange},
        {"m_base.m_switchRPM", "-5", kOutOfRange},
        {"m_base.m_switchTempr", "1e300", kOutOfRange},
        {"m_injMapTable[4][1500]", "156", kOutOfRange},
        // the optional group: missing keys are allowed, bad values are not
        {"m_advancedSetup.m_switchCorrTime", "128", kOutOfRange},
    };
    // settingsFileKeys is taken to list the keys in the order fileWith writes them. The key's
    // index plus one is therefore its line number.
    const std::vector<std::string> keys = settingsFileKeys();
    for (const auto& c : cases) {
        writeAll(path("bad.ssf"), fileWith(c.key, c.value));
        // A key missing from the list would give keys.size() + 1, and the line checks below would
        // then fail.
        const long line = std::find(keys.begin(), keys.end(), c.key) - keys.begin() + 1;
        CLPGSettings loaded;
        SSettingsFileProblem problem;
        // One bad value makes the whole read report BadValue. The problem record must then name
        // that key, its line and the value exactly as it was written.
        ASSERT_EQ(readSettingsFile(path("bad.ssf"), loaded, &problem), ESettingsLoad::BadValue) << c.value;
        EXPECT_EQ(problem.key, c.key);
        EXPECT_EQ(problem.line, line);
        EXPECT_EQ(problem.value, c.value);
        const std::string text = settingsLoadText(ESettingsLoad::BadValue, path("bad.ssf"), problem);
        // An rfind at position 0 is a prefix test. The message must begin with the category text:
        // not a number, or out of range.
        EXPECT_EQ(text.rfind(c.message, 0), 0u) << text;
        // The message must also hold the file's path, "wiersz" with the line number, the key, and
        // the value in double quotes.
        for (const std::string& part : {path("bad.ssf"), "wiersz " + std::to_string(line), std::string(c.key),
                                        "\"" + std::string(c.value) + "\""})
            EXPECT_NE(text.find(part), std::string::npos) << text << " lacks " << part;
    }
}

TEST_F(BadFilesTest, FirstOccurrenceWinsLfOnlyAndMissingExtendedKeysStillLoad) {
    // A later duplicate is never looked at, even when it holds no number.
    std::string file = fileWith("m_base.m_switchRPM", "1500") + "m_base.m_switchRPM\tabc\r\n";
    writeAll(path("dup.ssf"), file);
    CLPGSettings dup;
    ASSERT_EQ(readSettingsFile(path("dup.ssf"), dup), ESettingsLoad::Ok);
    EXPECT_EQ(dup.m_base.m_switchRPM, 1500);

    std::string lf;
    // The second file uses LF-only line ends and leaves out every m_advancedSetup key.
    for (const auto& [k, v] : settingsFileEntries(CLPGSettings{}))
        if (k.rfind("m_advancedSetup.", 0) != 0)
            lf += k + "\t" + v + "\n";
    writeAll(path("lf.ssf"), lf);
    CLPGSettings target;
    // The 900 is set before the read. If it is still there afterwards, the missing optional keys
    // left that field of the target as it was.
    target.m_advancedSetup.m_minimalLPGRPM = 900;
    ASSERT_EQ(readSettingsFile(path("lf.ssf"), target), ESettingsLoad::Ok);
    EXPECT_EQ(target.m_advancedSetup.m_minimalLPGRPM, 900);
}

// ---- readers -------------------------------------------------------------------------

TEST_F(BadFilesTest, ReadersRefuseDevicesFifosDirectoriesAndLargeFilesAtOnce) {
    // Builds the readers' bad inputs: a pipe with no writer, a directory, and a file of 20 chunks
    // of 1 << 20 bytes, that is 20 MiB, well above the 1 MB limit.
    const std::string pipe = fifo("pipe");
    fs::create_directory(path("dir"));
    {
        std::ofstream big(path("big.ssf"), std::ios::binary);
        const std::string chunk(1 << 20, 'x');
        for (int i = 0; i < 20; ++i)
            big << chunk;
    }
    struct {
        std::string file;
        ESettingsLoad result;
    } cases[] = {
        {"/dev/zero", ESettingsLoad::NotRegularFile},
        {pipe, ESettingsLoad::NotRegularFile},
        {path("dir"), ESettingsLoad::NotRegularFile},
        {path("big.ssf"), ESettingsLoad::TooLarge},
        {path("missing.ssf"), ESettingsLoad::CannotOpen},
    };
    // Each path goes to three readers: the settings file, a language file and a diagnostic
    // recording. The 1 s bound shows that none of them waits on the pipe for a writer or keeps
    // reading /dev/zero.
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        CLPGSettings s;
        SSettingsFileProblem problem;
        EXPECT_EQ(readSettingsFile(c.file, s, &problem), c.result) << c.file;
        CLangFile lang;
        EXPECT_FALSE(lang.open(c.file)) << c.file;
        CDiagRecording recording;
        // The recording reader is not checked on the 20 MiB file, because a recording may be that
        // large.
        if (c.result != ESettingsLoad::TooLarge) {  // a recording may be larger
            EXPECT_FALSE(recording.load(c.file)) << c.file;
        }
        EXPECT_LT(seconds(std::chrono::steady_clock::now() - start), 1.0) << c.file;
        // For every result, CannotOpen included, the message must name the file. The two kinds of
        // bad file must each name their reason as well.
        const std::string text = settingsLoadText(c.result, c.file, problem);
        EXPECT_NE(text.find(c.file), std::string::npos) << text;
        if (c.result == ESettingsLoad::NotRegularFile) {
            EXPECT_NE(text.find("to nie jest zwykły plik"), std::string::npos) << text;
        }
        if (c.result == ESettingsLoad::TooLarge) {
            EXPECT_NE(text.find("plik jest za duży (> 1 MB)"), std::string::npos) << text;
        }
    }
}

TEST_F(BadFilesTest, ASettingsFileIsReadOnceNotOncePerKey) {
    // Nearly 1 MB of lines before the real keys: a reader that searched the file
    // again for each of the 416 keys would read some 400 MB.
    std::string file;
    // Each filler line is 10 + 100 + 2 = 112 bytes. The loop stops within 20000 bytes of
    // kMaxSmallFileBytes, and that margin must hold the default file appended after it.
    while (file.size() < kMaxSmallFileBytes - 20000)
        file += "m_comment\t" + std::string(100, '-') + "\r\n";
    file += fileWith("m_base.m_switchRPM", "1700");
    // The whole file must still be within the limit. Otherwise the read would end as TooLarge
    // instead of testing how long the reading takes.
    ASSERT_LE(file.size(), kMaxSmallFileBytes);
    writeAll(path("long.ssf"), file);
    const auto start = std::chrono::steady_clock::now();
    CLPGSettings s;
    ASSERT_EQ(readSettingsFile(path("long.ssf"), s), ESettingsLoad::Ok);
    // Half a second is the bound. A read that searched the file again for each key would go far
    // past it.
    EXPECT_LT(seconds(std::chrono::steady_clock::now() - start), 0.5);
    EXPECT_EQ(s.m_base.m_switchRPM, 1700);
}

// ---- writers -------------------------------------------------------------------------

TEST_F(BadFilesTest, SavingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
    fs::create_directory(path("real"));
    writeAll(path("real/car.ssf"), "old");
    // The relative link is resolved from the link's own directory, so it points at the
    // real/car.ssf that already exists.
    fs::create_symlink("real/car.ssf", path("link.ssf"));     // relative, to a file
    fs::create_symlink(path("real/new.ssf"), path("new.ssf"));  // absolute, to nothing yet
    // Both writes must go through the link: the link must stay a link, and its target must read
    // back as a valid settings file.
    for (const std::string& link : {path("link.ssf"), path("new.ssf")}) {
        std::string problem;
        ASSERT_TRUE(writeSettingsFile(link, CLPGSettings{}, &problem)) << problem;
        EXPECT_TRUE(fs::is_symlink(link)) << link;
        CLPGSettings back;
        EXPECT_EQ(readSettingsFile(link, back), ESettingsLoad::Ok) << link;
    }
    // Both targets now hold a full settings file, shown by the m_timeStamp key. Before, one held
    // "old" and the other did not exist.
    EXPECT_NE(readAll(path("real/car.ssf")).find("m_timeStamp"), std::string::npos);
    EXPECT_NE(readAll(path("real/new.ssf")).find("m_timeStamp"), std::string::npos);
    // No temporary file is left anywhere.
    EXPECT_EQ(std::distance(fs::directory_iterator(path("real")), fs::directory_iterator()), 2);
}

// Each target is refused by the settings writer, with the exact text "path: reason", and by the
// recording's open, with NotRegular. Each refusal must come within 1 s, so writing to the pipe
// must never wait for a reader.
TEST_F(BadFilesTest, WritersRefuseDevicesFifosAndDirectoriesNamingThePath) {
    const std::string pipe = fifo("pipe.ssf");
    fs::create_directory(path("dir.ssf"));
    fs::create_symlink("/dev/null", path("null.ssf"));
    for (const std::string& target : {std::string("/dev/null"), pipe, path("dir.ssf"), path("null.ssf")}) {
        std::string problem;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(writeSettingsFile(target, CLPGSettings{}, &problem)) << target;
        EXPECT_EQ(problem, target + ": " + "to nie jest zwykły plik") << target;
        CDiagFile recording;
        EXPECT_FALSE(recording.open(target, true)) << target;
        EXPECT_EQ(recording.problem().check, EFileCheck::NotRegular) << target;
        EXPECT_LT(seconds(std::chrono::steady_clock::now() - start), 1.0) << target;
    }
    struct stat st {};
    // lstat does not follow links, so this shows the pipe is still a pipe and was not replaced by
    // a regular file.
    ASSERT_EQ(::lstat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(fs::is_symlink(path("null.ssf")));
    // Nothing was left in the directory but what the test made.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.path()), fs::directory_iterator()), 3);

    std::string problem;
    EXPECT_FALSE(writeSettingsFile("", CLPGSettings{}, &problem));
    // An empty name is refused with a message of its own, not the not-a-regular-file text.
    EXPECT_EQ(problem, std::string("Nie podano nazwy pliku."));
}

TEST_F(BadFilesTest, ARecordingGoesThroughASymbolicLinkAndAFailedOneSaysWhereItsSamplesAre) {
    fs::create_directory(path("real"));
    // The link points to real/drive.txt, which does not exist yet.
    fs::create_symlink("real/drive.txt", path("drive.txt"));
    CDiagFile recording;
    ASSERT_TRUE(recording.open(path("drive.txt"), true));
    // The .part file must be made beside the link's target and must be the only part file found
    // for that name.
    EXPECT_EQ(partFilesOf(path("drive.txt")), std::vector<std::string>{recording.partPath()})
        << "beside the link's target";
    CDiag sample;
    ASSERT_TRUE(recording.writeSample(sample, SDiagSettings{}));
    ASSERT_TRUE(recording.close());
    EXPECT_TRUE(fs::is_symlink(path("drive.txt")));
    // After close the link is kept, and its target holds exactly the one formatted sample line.
    EXPECT_EQ(readAll(path("real/drive.txt")), CDiagFile::formatLine(sample, SDiagSettings{}));

    // The disk runs full after 1000 bytes: a write fails, close() says so and
    // the lines so far stay in the .part file, which the recorder names.
    struct rlimit old {};
    // The old limit is saved so it can be put back. Writing past the soft file-size limit raises
    // SIGXFSZ, whose default action ends the process, so the signal is ignored and the write fails
    // with an error instead.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered, to 1000 bytes, so setrlimit can raise it again later without
    // privilege.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    CDiagFile full;
    bool opened = full.open(path("full.txt"), true);
    int written = 0;
    // Writes at most 100 samples and stops at the first write that fails.
    while (opened && written < 100 && full.writeSample(sample, SDiagSettings{}))
        ++written;
    const bool closed = full.close();
    // The limit and the handler are restored before any ASSERT. An ASSERT returns at once, and
    // leaving them changed would affect every test after this one.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(opened);
    EXPECT_LT(written, 100);
    EXPECT_FALSE(closed);
    EXPECT_EQ(full.problem().check, EFileCheck::WriteFailed);
    EXPECT_EQ(partFilesOf(path("full.txt")), std::vector<std::string>{full.partPath()});
    // The part file keeps at least 10 bytes for each sample written before the failure, and the
    // final name is never made.
    EXPECT_GE(readAll(full.partPath()).size(), static_cast<size_t>(written) * 10);
    EXPECT_FALSE(fs::exists(path("full.txt")));

    // Whatever stands at a .part name is never opened: a link stays a link.
    fs::create_symlink("/dev/null", path("real/other.txt.part"));
    CDiagFile linked;
    // Open and close still succeed, and the link is left pointing at /dev/null, so the recorder
    // neither followed nor replaced what stood at that name.
    EXPECT_TRUE(linked.open(path("real/other.txt"), true));
    EXPECT_TRUE(linked.close());
    EXPECT_TRUE(fs::is_symlink(path("real/other.txt.part")));
    EXPECT_EQ(fs::read_symlink(path("real/other.txt.part")), "/dev/null");
}
