// Reading recordings back: a line parsed and printed again, the sample rebuilt
// from a line, the comma-separated form, damaged lines, and the feeder that
// plays a recording into the sample store.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "diag_settings.h"
#include "link/demosample.h"
#include "link/diagdata.h"
#include "link/diagfile.h"
#include "link/diagrecording.h"

namespace fs = std::filesystem;

namespace {

// Three recorded lines of 24 tab-separated values each: a whole fuel state, the rpm padded to four
// columns, sixteen values with two decimals, four whole numbers and two values with one decimal.
// The padding and decimals must survive a parse and print.
const char* const kLines[] = {
    "3\t1200\t3.00\t4.00\t5.00\t-133.35\t1.03\t1501.03\t0.03\t0.06\t0.00\t0.00\t0.00\t0.00\t"
    "0.00\t0.00\t0.00\t0.00\t240\t101\t31\t42\t1.0\t4.0",
    "2\t   0\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t"
    "0.00\t0.00\t0.00\t0\t101\t255\t203\t0.0\t0.0",
    "3\t 960\t3.10\t5.10\t3.08\t5.08\t3.03\t5.03\t3.10\t5.10\t3.13\t5.13\t3.15\t5.15\t3.13\t"
    "5.13\t3.10\t5.10\t110\t50\t50\t70\t0.0\t1.0",
};

// mkstemp replaces the X's with a unique name and opens the file. The content is written and the
// descriptor closed; the caller removes the file.
std::string tempFile(const std::string& content) {
    char tmpl[] = "/tmp/q385-rec-XXXXXX";
    const int fd = mkstemp(tmpl);
    EXPECT_GE(fd, 0);
    const ssize_t n = ::write(fd, content.data(), content.size());
    EXPECT_EQ(n, static_cast<ssize_t>(content.size()));
    ::close(fd);
    return tmpl;
}

}  // namespace

TEST(DiagRecord, ALineParsedAndPrintedAgainIsTheSameLine) {
    for (const char* line : kLines) {
        SDiagRecord r;
        ASSERT_TRUE(parseDiagRecord(line, r)) << line;
        // Printing adds the trailing newline, so the parsed line must come back character for
        // character plus "\n".
        EXPECT_EQ(diagRecordLine(r), std::string(line) + "\n");
    }
}

TEST(DiagRecord, DamagedLinesAreRefused) {
    const std::string good = kLines[0];
    const std::string cases[] = {
        "",
        good.substr(0, good.rfind('\t')),          // a value short
        good + "\t1.0",                            // a value too many
        "x" + good.substr(1),                      // not a number
        "2.5" + good.substr(1),                    // the fuel state is whole
        good.substr(0, good.size() - 1) + "1,5",   // a decimal comma
        good + " ",                                // trailing rubbish
        std::string(good).replace(good.find('\t'), 1, " "),  // a space for a tab
    };
    for (const std::string& line : cases) {
        SDiagRecord r;
        // The quotes make an empty line or a trailing space visible in a failure.
        EXPECT_FALSE(parseDiagRecord(line, r)) << '"' << line << '"';
    }
}

TEST(DiagRecord, ARebuiltSampleGivesTheRecordedLine) {
    // Hand-made lines with every conversion, and a stretch of moving values.
    std::vector<std::string> lines(std::begin(kLines), std::end(kLines));
    CDemoSampleSimulator demo;
    SDiagSettings demoSettings = sampleDiagSettings(0);
    demoSettings.advancedFlags = 0x10;
    for (int i = 0; i < 300; ++i) {
        CDiag d;
        // Twenty-five samples on petrol, then twenty-five on LPG, in turn, so the stretch meets
        // both fuels.
        demo.next(d, i % 50 < 25 ? CDiag::kFuelPetrol : CDiag::kFuelLpg, demoSettings);
        const std::string line = CDiagFile::formatLine(d, demoSettings);
        SDiagRecord r;
        // formatLine ends in a newline, which is cut off before parsing.
        ASSERT_TRUE(parseDiagRecord(line.substr(0, line.size() - 1), r));
        // A sample rebuilt from the record with the same settings must format to the very line it
        // came from.
        EXPECT_EQ(CDiagFile::formatLine(diagSampleOf(r, demoSettings), demoSettings), line);
    }
    for (const std::string& line : lines) {
        SDiagRecord r;
        ASSERT_TRUE(parseDiagRecord(line, r));
        EXPECT_EQ(CDiagFile::formatLine(diagSampleOf(r, sampleDiagSettings(0)), sampleDiagSettings(0)), line + "\n");
    }
}

TEST(DiagRecord, CommaSeparatedFormHasAHeaderAndDecimalPoints) {
    SDiagRecord r;
    ASSERT_TRUE(parseDiagRecord(kLines[1], r));
    const std::string header = diagCsvHeader();
    // The sequence number 7 comes first. The padded rpm "   0" becomes a plain 0, and the decimals
    // keep their points.
    const std::string line = diagCsvLine(7, r);
    EXPECT_EQ(line,
              "7,2,0,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
              "0.00,0,101,255,203,0.0,0.0\n");
    auto fields = [](const std::string& s) { return std::count(s.begin(), s.end(), ',') + 1; };
    EXPECT_EQ(fields(header), fields(line));
    // One field per record value, plus the sequence number.
    EXPECT_EQ(fields(line), SDiagRecord::kValueCount + 1);
    EXPECT_EQ(header.rfind("seq,fuel,rpm,petrol1_ms,gas1_ms,", 0), 0u) << header;
}

TEST(DiagRecording, DamagedLinesAreSkippedAndCounted) {
    const std::string text = std::string(kLines[0]) + "\n" + kLines[1] + "\r\n" + "3\t12\tgarbage\n" +
                             kLines[2] + "\n" + std::string(kLines[0]).substr(0, 20);  // cut short
    const std::string path = tempFile(text);
    CDiagRecording rec;
    ASSERT_TRUE(rec.load(path));
    // Three records load, the CRLF line among them. The word line and the cut line count as
    // damaged.
    EXPECT_EQ(rec.size(), 3u);
    EXPECT_EQ(rec.damagedLines(), 2);
    EXPECT_EQ(diagRecordLine(rec.records()[2]), std::string(kLines[2]) + "\n");
    fs::remove(path);
    // With the file gone, load fails and leaves the recording empty.
    EXPECT_FALSE(rec.load(path));
    EXPECT_EQ(rec.size(), 0u);
}

TEST(DiagReplay, SamplesArriveAtTheRecordedRateTimesTheSpeed) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += std::string(kLines[i % 3]) + "\n";
    const std::string path = tempFile(text);
    CDiagRecording rec;
    ASSERT_TRUE(rec.load(path));
    fs::remove(path);
    CDiagData store;
    CDiagReplay replay(rec, store, sampleDiagSettings(0));

    // The first sample is fed at once; 124 ms more gives none, and one more millisecond gives the
    // next, so samples are 125 ms apart.
    EXPECT_EQ(replay.advance(0), 1u);  // the first sample at once
    EXPECT_EQ(replay.advance(124), 0u);
    EXPECT_EQ(replay.advance(1), 1u);
    EXPECT_EQ(replay.advance(1000), 8u);  // eight a second
    // 1 + 1 + 8 = 10 records have been fed.
    EXPECT_EQ(replay.position(), 10u);
    replay.setSpeed(4);
    // At four times the speed, 250 ms of wall time covers 1000 ms of recording, which is eight
    // samples.
    EXPECT_EQ(replay.advance(250), 8u);
    replay.setPlaying(false);
    EXPECT_EQ(replay.advance(5000), 0u);
    // 10 + 8 = 18 samples; none arrived while paused.
    EXPECT_EQ(store.sampleCount(), 18u);
    CDiag last;
    ASSERT_TRUE(store.getLastSample(last));
    EXPECT_EQ(last.sequence(), 18u);
    // The eighteenth record is index 17.
    EXPECT_EQ(CDiagFile::formatLine(last, sampleDiagSettings(0)), std::string(kLines[17 % 3]) + "\n");

    // A jump shows that moment: the samples up to it, numbered on.
    replay.seek(30);
    // seek(30) puts records 0 to 30 in the store, 31 in all, the last being kLines[30 % 3].
    EXPECT_EQ(store.sampleCount(), 31u);
    ASSERT_TRUE(store.getLastSample(last));
    EXPECT_EQ(CDiagFile::formatLine(last, sampleDiagSettings(0)), std::string(kLines[30 % 3]) + "\n");
    // The store's numbering goes on past 18 instead of starting again.
    EXPECT_GT(last.sequence(), 18u);
    EXPECT_EQ(replay.positionMs(), 30 * CDiagRecording::kSampleIntervalMs);
    replay.setPlaying(true);
    replay.setSpeed(16);
    // At sixteen times the speed, 10000 ms covers far more than the 9 records left (31 to 39), so
    // all 9 come and the replay stops.
    EXPECT_EQ(replay.advance(10000), 9u);  // the rest, then it stops at the end
    EXPECT_TRUE(replay.atEnd());
    EXPECT_FALSE(replay.isPlaying());
    EXPECT_EQ(replay.positionMs(), replay.lengthMs());
}
