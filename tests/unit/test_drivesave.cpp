// "Save the last minutes": the drive kept with the current visit written as a
// recording file after the fact. The span is the newest minutes of what the
// database keeps, the keeper's samples not yet in a chunk are written first,
// and nothing is written without a visit or a drive, or where the file cannot be.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_lines.h"
#include "lang/language.h"
#include "lang/notice.h"
#include "lang_fixture.h"
#include "link/diagrecording.h"
#include "scoped_env.h"
#include "screens/drivesave.h"
#include "workshop/workshopdb.h"
#include "workshop/workshoprecord.h"

namespace {

using EOutcome = SDriveSave::EOutcome;

// Recording lines as the recorder writes them: the file must hold these bytes.
std::string lineAt(int rpm, int gasKpa) {
    return "3\t" + std::to_string(rpm) +
           "\t4.25\t4.61\t4.20\t4.57\t4.30\t4.70\t4.22\t4.58\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t" +
           std::to_string(gasKpa) + "\t35\t40\t85\t0.8\t0.0\n";
}

SDiagRecord recordOfLine(const std::string& line) {
    SDiagRecord r;
    // The reader takes the line without its end.
    EXPECT_TRUE(parseDiagRecord(line.substr(0, line.size() - 1), r)) << line;
    return r;
}

CDiag liveSample(int rpm) {
    CDiag s;
    s.setByte(0, CDiag::kFuelLpg);
    s.setEnginePeriod(static_cast<uint16_t>(rpm ? 4800000 / rpm : 0));
    return s;
}

SWorkshopController controller() {
    SWorkshopController c;
    c.serial = "S7";
    c.deviceName = "ORBINA";
    c.firmware = "3.0";
    c.injectors = 4;
    return c;
}

class DriveSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        setCurrentLanguage(kPolish);
        m_env.set("Q385_DRIVE_CHUNK_MS", "600000");  // no chunk cut by the period during a test
        m_record = std::make_unique<CWorkshopRecord>(m_dir.file("workshop.db"), "q385");
        m_record->connected(controller(), "/dev/pts/4");
        ASSERT_NE(m_record->visitId(), 0);
    }
    void TearDown() override {
        m_record.reset();
        m_env.restore();
    }
    // One chunk of one sample at `ms` into the visit, put there as the keeper would.
    void keptAt(int64_t ms, const std::string& line) {
        CWorkshopDb db;
        db.openExisting(m_dir.file("workshop.db"), false);
        ASSERT_TRUE(db.addDriveChunk(m_record->visitId(), ms, ms + 125, {{ms, recordOfLine(line)}}, 86400000));
    }

    CLangStateGuard m_lang;
    CScopedEnv m_env;
    CTempDir m_dir;
    std::unique_ptr<CWorkshopRecord> m_record;
};

}  // namespace

TEST_F(DriveSaveTest, TheSpanIsTheNewestMinutesOfTheKeptDrive) {
    // Samples 0, 10, 20, 26 and 40 minutes into the visit: the drive ends at 40 min.
    const std::vector<std::pair<int64_t, std::string>> kept = {
        {0, lineAt(1200, 101)},          {10 * 60000, lineAt(2100, 102)}, {20 * 60000, lineAt(3000, 103)},
        {26 * 60000, lineAt(2500, 104)}, {40 * 60000, lineAt(1800, 105)},
    };
    for (const auto& [ms, line] : kept)
        keptAt(ms, line);
    struct SCase {
        EDriveSpan span;
        size_t first;  // the first sample of `kept` in the file
        const char* spanText;
    };
    const SCase cases[] = {
        {EDriveSpan::Last5Min, 4, "Odcinek od 40:00 do 40:00 od początku wizyty."},
        {EDriveSpan::Last15Min, 3, "Odcinek od 26:00 do 40:00 od początku wizyty."},
        {EDriveSpan::Last30Min, 1, "Odcinek od 10:00 do 40:00 od początku wizyty."},
        {EDriveSpan::WholeVisit, 0, "Odcinek od 0:00 do 40:00 od początku wizyty."},
    };
    for (const SCase& c : cases) {
        const std::string path = m_dir.file("span.tsv");
        const SDriveSave saved = saveKeptDrive(m_record.get(), c.span, path);
        ASSERT_EQ(saved.outcome, EOutcome::Written) << noticeText(saved.notice);
        std::vector<std::string> expected;
        for (size_t i = c.first; i < kept.size(); ++i)
            expected.push_back(kept[i].second);
        EXPECT_EQ(fileLines(path), expected) << static_cast<int>(c.span);
        EXPECT_EQ(saved.samples, expected.size());
        EXPECT_EQ(noticeText(saved.notice), "Zapisano przejazd do pliku: " + path + " (próbki: " +
                                                std::to_string(expected.size()) + ")\n" + c.spanText);
        EXPECT_EQ(saved.notice.icon(), EMsgIcon::Information);
        // The file is what replay reads: every line a sample, none damaged.
        CDiagRecording rec;
        ASSERT_TRUE(rec.load(path));
        EXPECT_EQ(rec.damagedLines(), 0);
        EXPECT_EQ(rec.size(), expected.size());
    }
}

TEST_F(DriveSaveTest, TheKeepersSamplesNotYetInAChunkAreSavedToo) {
    IDriveSink* sink = m_record->driveSink();
    ASSERT_NE(sink, nullptr);
    // Engine speeds whose period the controller gives exactly.
    const int rpms[] = {2000, 2400, 3000, 3200};
    for (int i = 0; i < 12; ++i)
        sink->keep(liveSample(rpms[i % 4]), {});
    const std::string path = m_dir.file("pending.tsv");
    SDriveSave saved = saveKeptDrive(m_record.get(), EDriveSpan::Last5Min, path);
    ASSERT_EQ(saved.outcome, EOutcome::Written) << noticeText(saved.notice);
    EXPECT_FALSE(saved.newestMissing);
    ASSERT_EQ(fileLines(path).size(), 12u);
    EXPECT_EQ(fileLines(path).front().substr(0, 7), "3\t2000\t");
    EXPECT_EQ(fileLines(path)[1].substr(0, 7), "3\t2400\t");
    EXPECT_EQ(fileLines(path).back().substr(0, 7), "3\t3200\t");
    // The visit goes on: what comes later is saved after it, in the same drive.
    for (int i = 0; i < 5; ++i)
        sink->keep(liveSample(4000), {});
    saved = saveKeptDrive(m_record.get(), EDriveSpan::WholeVisit, path);
    ASSERT_EQ(saved.outcome, EOutcome::Written) << noticeText(saved.notice);
    const auto lines = fileLines(path);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[11].substr(0, 7), "3\t3200\t");
    EXPECT_EQ(lines[12].substr(0, 7), "3\t4000\t");
}

TEST_F(DriveSaveTest, NothingIsWrittenWithoutAVisitOrADrive) {
    const std::string path = m_dir.file("none.tsv");
    const std::string noVisit =
        "Nie zapisano przejazdu: nie trwa żadna wizyta. Przejazd jest zachowywany w bazie warsztatu tylko podczas "
        "połączenia ze sterownikiem (nie w trybie demonstracyjnym ani podczas odtwarzania). Połącz się ze "
        "sterownikiem; przejazd minionej wizyty zapisuje polecenie q385ctl log.";
    const std::string noDrive = "Ta wizyta nie ma zachowanego przejazdu: " + std::to_string(m_record->visitId()) +
                                "\nPrzejazd jest zachowywany, gdy pracuje silnik. Uruchom silnik i spróbuj "
                                "ponownie po chwili. Nie zapisano żadnego pliku.";
    // The engine stood still: the keeper keeps nothing of it.
    for (int i = 0; i < 8; ++i)
        m_record->driveSink()->keep(liveSample(0), {});
    SDriveSave saved = saveKeptDrive(m_record.get(), EDriveSpan::WholeVisit, path);
    EXPECT_EQ(saved.outcome, EOutcome::NoDrive);
    EXPECT_EQ(noticeText(saved.notice), noDrive);
    EXPECT_EQ(saved.notice.icon(), EMsgIcon::Warning);
    EXPECT_FALSE(std::filesystem::exists(path));
    // No record at all, and a record between visits.
    saved = saveKeptDrive(nullptr, EDriveSpan::Last5Min, path);
    EXPECT_EQ(saved.outcome, EOutcome::NoVisit);
    EXPECT_EQ(noticeText(saved.notice), noVisit);
    m_record->disconnected();
    saved = saveKeptDrive(m_record.get(), EDriveSpan::Last5Min, path);
    EXPECT_EQ(saved.outcome, EOutcome::NoVisit);
    EXPECT_EQ(noticeText(saved.notice), noVisit);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(DriveSaveTest, AFileThatCannotBeWrittenIsLeftAsItWas) {
    keptAt(1000, lineAt(2000, 100));
    // A directory where the file should be, and a folder that does not exist.
    std::filesystem::create_directory(m_dir.file("taken.tsv"));
    for (const std::string path : {m_dir.file("taken.tsv"), m_dir.file("missing/drive.tsv")}) {
        const SDriveSave saved = saveKeptDrive(m_record.get(), EDriveSpan::Last5Min, path);
        EXPECT_EQ(saved.outcome, EOutcome::FileFailed) << path;
        EXPECT_EQ(saved.notice.icon(), EMsgIcon::Error);
        EXPECT_EQ(noticeText(saved.notice).rfind("Nie zapisano przejazdu, plik pozostał bez zmian: " + path + ": ", 0),
                  0u)
            << noticeText(saved.notice);
    }
    EXPECT_TRUE(std::filesystem::is_directory(m_dir.file("taken.tsv")));
    EXPECT_TRUE(std::filesystem::is_empty(m_dir.file("taken.tsv")));
}

TEST(DriveSave, TheProposedFileNameCarriesTheLocalTime) {
    CScopedEnv env;
    env.set("TZ", "UTC");
    tzset();
    EXPECT_EQ(keptDriveFileName(1797174000), "drive-20261213-150000.tsv");
    env.set("TZ", "<+02>-2");
    tzset();
    EXPECT_EQ(keptDriveFileName(1797174000), "drive-20261213-170000.tsv");
    env.restore();
    tzset();
}
