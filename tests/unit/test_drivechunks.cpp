// Kept drives in the workshop database: timed samples in compressed chunks,
// read back as they went in (to the recording line's precision), the newest
// hours kept, chunks without a running engine left out, and a damaged chunk
// skipped rather than trusted.

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "link/diagrecording.h"
#include "lang_fixture.h"
#include "workshop/drivechunk.h"
#include "workshop/drivekeeper.h"
#include "workshop/workshopdb.h"

namespace {

// A sample written as a recording line, the way the recorder writes one: the
// expectation comes from the text, not from the program's own encoder.
SDiagRecord recordOfLine(const std::string& line) {
    SDiagRecord r;
    EXPECT_TRUE(parseDiagRecord(line, r)) << line;
    return r;
}

// A sample at engine speed `rpm` with values that change from sample to sample.
SDiagRecord sampleAt(int rpm, int i) {
    const std::string line = "3\t" + std::to_string(rpm) + "\t4.25\t4.61\t4.20\t4.57\t4.3" + std::to_string(i % 10) +
                             "\t4.70\t4.22\t4.58\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t" +
                             std::to_string(100 + i % 7) + "\t" + std::to_string(35 + i % 3) + "\t" +
                             std::to_string(40 + i % 2) + "\t85\t0.8\t0.0";
    return recordOfLine(line);
}

TDrive driveOf(int64_t fromMs, int count, int rpm = 2500) {
    TDrive d;
    for (int i = 0; i < count; ++i)
        d.push_back({fromMs + i * 125, sampleAt(rpm, i)});
    return d;
}

std::vector<std::string> linesOf(const TDrive& d) {
    std::vector<std::string> lines;
    for (const STimedRecord& s : d)
        lines.push_back(std::to_string(s.ms) + " " + diagRecordLine(s.record));
    return lines;
}

class DriveChunksTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_db.open(m_dir.path() + "/workshop.db");
        SWorkshopController c;
        c.serial = "S1";
        m_db.upsertController(c, 100);
        m_visit = m_db.beginVisit("S1", 100, "q385ctl", "/dev/pts/3", "3.0");
    }
    CTempDir m_dir;
    CWorkshopDb m_db;
    int64_t m_visit = 0;
};

}  // namespace

TEST(DriveChunk, RoundTripGivesTheRecordingLinesAndTimes) {
    TDrive d = driveOf(1000, 240);
    // Values between the line's decimals come back as the line prints them.
    d[3].record.lpgMs[0] = 4.6149999;
    d[4].record.lambda1V = 0.84;
    d[5].record.gasTemprC = -12.4;
    d[6].record.fuelState = 2;
    const std::string blob = encodeDriveChunk(d);
    TDrive back;
    ASSERT_TRUE(decodeDriveChunk(blob, back));
    ASSERT_EQ(back.size(), d.size());
    EXPECT_EQ(linesOf(back), linesOf(d));
    EXPECT_EQ(diagRecordLine(back[3].record).substr(0, 22), "3\t2500\t4.25\t4.61\t4.20\t");
    EXPECT_NE(diagRecordLine(back[4].record).find("\t0.8\t0.0\n"), std::string::npos);
    EXPECT_NE(diagRecordLine(back[5].record).find("\t-12\t"), std::string::npos);
    EXPECT_EQ(back[6].record.fuelState, 2);
    EXPECT_EQ(back.front().ms, 1000);
    EXPECT_EQ(back.back().ms, 1000 + 239 * 125);
    // Compressed well below the recording line (about 120 bytes a sample).
    EXPECT_LT(blob.size(), d.size() * 20) << blob.size();
}

TEST(DriveChunk, WhatIsNoWholeChunkIsRefused) {
    const std::string blob = encodeDriveChunk(driveOf(0, 100));
    std::string flipped = blob;
    flipped[blob.size() / 2] = static_cast<char>(flipped[blob.size() / 2] ^ 0x55);
    std::string wrongLength = blob;
    wrongLength[4] = static_cast<char>(wrongLength[4] + 1);
    const std::string cases[] = {
        "", "QDC", blob.substr(0, 8), blob.substr(0, blob.size() - 3), flipped, wrongLength,
        std::string("XDC\1") + blob.substr(4), blob + "x",
    };
    for (const std::string& c : cases) {
        TDrive out = driveOf(0, 2);
        EXPECT_FALSE(decodeDriveChunk(c, out)) << c.size();
        EXPECT_EQ(out.size(), 2u) << "left as it was";
    }
}

TEST_F(DriveChunksTest, SamplesComeBackInTimeOrderWithinTheSpanAsked) {
    EXPECT_TRUE(m_db.drive(m_visit).empty());
    EXPECT_EQ(m_db.driveLengthMs(m_visit), 0);
    const TDrive a = driveOf(0, 240), b = driveOf(30000, 240);
    ASSERT_TRUE(m_db.addDriveChunk(m_visit, 0, 30000, a, 7200000));
    ASSERT_TRUE(m_db.addDriveChunk(m_visit, 30000, 60000, b, 7200000));
    TDrive all = a;
    all.insert(all.end(), b.begin(), b.end());
    EXPECT_EQ(linesOf(m_db.drive(m_visit)), linesOf(all));
    EXPECT_EQ(m_db.driveLengthMs(m_visit), 60000);
    EXPECT_EQ(m_db.visit(m_visit)->driveMs, 60000);
    EXPECT_EQ(m_db.search("S1").at(0).driveMs, 60000);
    // Both ends of the span count.
    const TDrive part = m_db.drive(m_visit, 29000, 31000);
    ASSERT_EQ(part.size(), 17u);
    EXPECT_EQ(part.front().ms, 29000);
    EXPECT_EQ(part.back().ms, 31000);
    EXPECT_TRUE(m_db.drive(m_visit + 1).empty());
    EXPECT_TRUE(m_db.integrityCheck().empty());
}

TEST_F(DriveChunksTest, TheNewestHoursStayOldestChunksGoFirst) {
    const int64_t keep = 90000;  // three chunks of 30 s
    for (int k = 0; k < 5; ++k)
        ASSERT_TRUE(m_db.addDriveChunk(m_visit, k * 30000, (k + 1) * 30000, driveOf(k * 30000, 240), keep));
    const std::vector<std::pair<int64_t, int64_t>> expected = {{60000, 90000}, {90000, 120000}, {120000, 150000}};
    EXPECT_EQ(m_db.driveChunkSpans(m_visit), expected);
    EXPECT_EQ(m_db.driveLengthMs(m_visit), keep);
    EXPECT_EQ(m_db.drive(m_visit).front().ms, 60000);
    // Another visit's drive is not touched by this one's limit.
    const int64_t other = m_db.beginVisit("S1", 200, "q385", "", "3.0");
    ASSERT_TRUE(m_db.addDriveChunk(other, 0, 30000, driveOf(0, 240), keep));
    ASSERT_TRUE(m_db.addDriveChunk(m_visit, 150000, 180000, driveOf(150000, 240), keep));
    EXPECT_EQ(m_db.driveChunkSpans(m_visit).front().first, 90000);
    EXPECT_EQ(m_db.driveLengthMs(other), 30000);
}

TEST_F(DriveChunksTest, AChunkWithoutTheEngineRunningIsNotKept) {
    EXPECT_FALSE(m_db.addDriveChunk(m_visit, 0, 30000, driveOf(0, 240, 0), 7200000));
    EXPECT_FALSE(m_db.addDriveChunk(m_visit, 0, 30000, {}, 7200000));
    EXPECT_TRUE(m_db.drive(m_visit).empty());
    EXPECT_EQ(m_db.driveLengthMs(m_visit), 0);
    // One turning sample is enough.
    TDrive d = driveOf(30000, 240, 0);
    d[120].record.rpm = 640;
    EXPECT_TRUE(m_db.addDriveChunk(m_visit, 30000, 60000, d, 7200000));
    EXPECT_EQ(m_db.drive(m_visit).size(), 240u);
}

TEST_F(DriveChunksTest, ADamagedChunkIsLeftOutAndTheRestRead) {
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(m_db.addDriveChunk(m_visit, k * 30000, (k + 1) * 30000, driveOf(k * 30000, 240), 7200000));
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"cut short", "UPDATE drive_chunks SET data = substr(data, 1, length(data) / 2) WHERE from_ms = 30000"},
        {"bytes changed", "UPDATE drive_chunks SET data = zeroblob(length(data)) WHERE from_ms = 30000"},
        {"not a blob", "UPDATE drive_chunks SET data = 'x' WHERE from_ms = 30000"},
    };
    for (const auto& c : cases) {
        m_db.database().exec(c.sql);
        const TDrive d = m_db.drive(m_visit);
        ASSERT_EQ(d.size(), 480u) << c.name;
        EXPECT_EQ(d[239].ms, 239 * 125) << c.name;
        EXPECT_EQ(d[240].ms, 60000) << c.name;
    }
}

TEST_F(DriveChunksTest, AFileOfTheSchemaBeforeReadsAsKeepingNoDrive) {
    ASSERT_TRUE(m_db.addDriveChunk(m_visit, 0, 30000, driveOf(0, 240), 7200000));
    m_db.database().exec("DROP TABLE drive_chunks; PRAGMA user_version = 2");
    m_db.close();
    CWorkshopDb reader;
    reader.openExisting(m_dir.path() + "/workshop.db");
    EXPECT_TRUE(reader.drive(m_visit).empty());
    EXPECT_EQ(reader.driveLengthMs(m_visit), 0);
    EXPECT_EQ(reader.visit(m_visit)->driveMs, 0);
    reader.close();
    // Brought forward when opened to write: the table is there again.
    CWorkshopDb db;
    db.open(m_dir.path() + "/workshop.db");
    EXPECT_TRUE(db.addDriveChunk(m_visit, 0, 30000, driveOf(0, 240), 7200000));
    EXPECT_TRUE(db.integrityCheck().empty());
}

// ---- the keeper ---------------------------------------------------------------------------

namespace {

CDiag liveSample(int rpm) {
    CDiag s;
    s.setByte(0, CDiag::kFuelLpg);
    s.setEnginePeriod(static_cast<uint16_t>(rpm ? 4800000 / rpm : 0));
    return s;
}

}  // namespace

TEST_F(DriveChunksTest, TheKeeperWritesAChunkEveryPeriodAndTheLastAtTheEnd) {
    CDriveKeeper keeper(m_dir.path() + "/workshop.db", 7200000, 200);
    keeper.keep(liveSample(2000), {});  // before the visit: dropped
    keeper.begin(m_visit, workshopNow());
    // A polling thread handing over a sample every 10 ms.
    std::atomic<bool> polling{true};
    std::atomic<int> handed{0};
    std::thread poller([&] {
        while (polling.load()) {
            keeper.keep(liveSample(2000), {});
            ++handed;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    // Chunks come while the visit goes on, not only at its end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (keeper.chunksWritten() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(keeper.chunksWritten(), 2);
    {
        CWorkshopDb reader;
        reader.openExisting(m_dir.path() + "/workshop.db");
        EXPECT_FALSE(reader.drive(m_visit).empty());
    }
    polling.store(false);
    poller.join();
    keeper.end();
    keeper.keep(liveSample(2000), {});  // after the visit: dropped
    ASSERT_TRUE(keeper.flush(std::chrono::seconds(10)));
    const TDrive d = m_db.drive(m_visit);
    ASSERT_EQ(static_cast<int>(d.size()), handed.load());
    for (size_t i = 1; i < d.size(); ++i)
        ASSERT_LE(d[i - 1].ms, d[i].ms) << i;
    EXPECT_NEAR(d.front().record.rpm, 2000, 1);
    // The chunks follow each other without gaps while samples come.
    const auto spans = m_db.driveChunkSpans(m_visit);
    for (size_t i = 1; i < spans.size(); ++i)
        EXPECT_EQ(spans[i].first, spans[i - 1].second) << i;
    EXPECT_TRUE(keeper.usable());
}

TEST_F(DriveChunksTest, AKeeperWhoseDatabaseCannotBeUsedGoesOn) {
    // A directory in the database's place: the chunk is given up, nothing thrown.
    CDriveKeeper keeper(m_dir.path(), 7200000, 100);
    keeper.begin(m_visit, workshopNow());
    for (int i = 0; i < 20; ++i)
        keeper.keep(liveSample(2000), {});
    keeper.end();
    ASSERT_TRUE(keeper.flush(std::chrono::seconds(10)));
    EXPECT_FALSE(keeper.usable());
    EXPECT_EQ(keeper.chunksWritten(), 0);
    // It keeps taking samples at once.
    keeper.begin(m_visit + 1, workshopNow());
    keeper.keep(liveSample(2000), {});
    keeper.end();
    EXPECT_TRUE(keeper.flush(std::chrono::seconds(10)));
}
