// The diagnosis of a drive as the window shows it and as the installation
// report of a visit carries it: a visit's kept drive (with the settings kept
// with the visit) or a recording file, one finding a paragraph, then the
// coverage; a visit without a drive says so.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "data/settingsfile.h"
#include "lang/language.h"
#include "lang/notice.h"
#include "lang_fixture.h"
#include "link/diagrecording.h"
#include "screens/drivediagnosis.h"
#include "screens/workshopscreen.h"
#include "synthetic_drive.h"
#include "workshop/report.h"
#include "workshop/workshopdb.h"

namespace {

// Gas at 5 °C from 20 s on: below the warning's 10 °C, above the fault's 0 °C.
void coldGas(SSyntheticSample& s) {
    if (s.t >= 20)
        s.gasC = 5;
}

TDrive driveOfLines(const std::string& text) {
    std::vector<SDiagRecord> records;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        SDiagRecord r;
        EXPECT_TRUE(parseDiagRecord(line, r)) << line;
        records.push_back(r);
    }
    return timedByNumber(records);
}

class DriveDiagnosisScreen : public ::testing::Test {
protected:
    void SetUp() override {
        setCurrentLanguage(kPolish);
        m_path = m_dir.path() + "/workshop.db";
        CLPGSettings s;
        s.m_devInfo.m_serial = "ORB1";
        s.m_devInfo.m_version = 0x300;
        const std::string ssfFile = m_dir.path() + "/read.ssf";
        ASSERT_TRUE(writeSettingsFile(ssfFile, s));
        std::ifstream in(ssfFile, std::ios::binary);
        const std::string ssf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        CWorkshopDb db;
        db.open(m_path);
        SWorkshopController c;
        c.serial = "ORB1";
        db.upsertController(c, 100);
        m_driven = db.beginVisit("ORB1", 100, "q385", "", "3.0");
        m_parked = db.beginVisit("ORB1", 200, "q385", "", "3.0");
        for (int64_t visit : {m_driven, m_parked})
            db.setSnapshot(visit, 101, ssf);
        // The drive in chunks of 30 s, as the polling keeps it.
        const TDrive drive = driveOfLines(syntheticDrive(coldGas));
        ASSERT_EQ(drive.size(), 960u);
        for (int k = 0; k < 4; ++k) {
            const TDrive chunk(drive.begin() + k * 240, drive.begin() + (k + 1) * 240);
            ASSERT_TRUE(db.addDriveChunk(m_driven, k * 30000, (k + 1) * 30000, chunk, 7200000));
        }
    }

    CLangStateGuard m_language;
    CTempDir m_dir;
    std::string m_path;
    int64_t m_driven = 0, m_parked = 0;
};

const std::string kColdGasParagraph =
    "[ostrzeżenie] gas-cold, 20.0-119.9 s\n"
    "  lowestC 5 reducerC 70 thresholdC 10\n"
    "  Na gazie temperatura gazu spadła do 5 °C (próg 10 °C): sprawdź ogrzewanie reduktora: węże płynu "
    "chłodzącego, termostat.\n";

}  // namespace

TEST_F(DriveDiagnosisScreen, TheVisitsReportCarriesTheFindingsOfItsKeptDrive) {
    CWorkshopScreen screen(m_path);
    SReportData data;
    ASSERT_TRUE(screen.reportOfVisit(m_driven, data)) << screen.problem();
    ASSERT_TRUE(data.driveAnalysis);
    EXPECT_NEAR(data.driveAnalysis->minutes, 2.0, 0.01);
    EXPECT_EQ(data.driveAnalysis->findings,
              (std::vector<std::string>{"ostrzeżenie, 20-120 s: Na gazie temperatura gazu spadła do 5 °C (próg 10 °C): "
                                        "sprawdź ogrzewanie reduktora: węże płynu chłodzącego, termostat."}));
    // The coverage is the drive's: 95 s on gas at 8 samples a second, 5 s on petrol.
    int gas = 0, petrol = 0;
    for (const auto& row : data.driveAnalysis->gas)
        for (int n : row)
            gas += n;
    for (const auto& row : data.driveAnalysis->petrol)
        for (int n : row)
            petrol += n;
    EXPECT_EQ(gas, 920);
    EXPECT_EQ(petrol, 40);
    // A visit without a kept drive has no drive analysis in its report.
    SReportData parked;
    ASSERT_TRUE(screen.reportOfVisit(m_parked, parked)) << screen.problem();
    EXPECT_FALSE(parked.driveAnalysis);
}

TEST_F(DriveDiagnosisScreen, AVisitsKeptDriveAndARecordingFileGiveTheSameFindings) {
    const SDriveDiagnosisView visit = diagnoseVisitDrive(m_path, m_driven);
    ASSERT_TRUE(visit.ok) << noticeText(visit.notice);
    EXPECT_TRUE(visit.anyWarning);
    EXPECT_EQ(visit.text.rfind("Próbek: 960, czas jazdy: 120.0 s, pominięte uszkodzone wiersze: 0. "
                               "Z ustawieniami sterownika.\n\n" + kColdGasParagraph, 0),
              0u)
        << visit.text;
    EXPECT_NE(visit.text.find("\nNa gazie: próbki w komórkach mapy (wiersze obr/min, kolumny ms)\n"), std::string::npos);

    // The same drive as a recording file, one damaged line among its samples.
    const std::string file = m_dir.path() + "/drive.tsv";
    {
        std::ofstream out(file, std::ios::binary);
        out << syntheticDrive(coldGas) << "3\tbroken\n";
    }
    const SDriveDiagnosisView recording = diagnoseRecordingFile(file);
    ASSERT_TRUE(recording.ok) << noticeText(recording.notice);
    EXPECT_EQ(recording.text.rfind("Próbek: 960, czas jazdy: 120.0 s, pominięte uszkodzone wiersze: 1. "
                                   "Bez ustawień sterownika.\n\n" + kColdGasParagraph, 0),
              0u)
        << recording.text;
    EXPECT_EQ(noticeText(recording.notice), "Pominięte uszkodzone wiersze zapisu: 1");
    EXPECT_EQ(recording.notice.icon(), EMsgIcon::Warning);
}

TEST_F(DriveDiagnosisScreen, ACleanDriveSaysSo) {
    const std::string file = m_dir.path() + "/clean.tsv";
    {
        std::ofstream out(file, std::ios::binary);
        out << syntheticDrive();
    }
    const SDriveDiagnosisView v = diagnoseRecordingFile(file);
    ASSERT_TRUE(v.ok);
    EXPECT_FALSE(v.anyWarning);
    EXPECT_TRUE(v.notice.empty());
    EXPECT_NE(v.text.find("\nNie znaleziono usterki w 2 min jazdy.\n"), std::string::npos) << v.text;
    EXPECT_EQ(v.text.find("[ostrzeżenie]"), std::string::npos);
    EXPECT_EQ(v.text.find("[usterka]"), std::string::npos);
}

// What cannot be diagnosed is said, and a visit without a drive is told from a
// database that cannot be read (the window asks for a file only in that case).
TEST_F(DriveDiagnosisScreen, WhatCannotBeDiagnosedIsSaid) {
    const std::string empty = m_dir.path() + "/empty.tsv";
    std::ofstream(empty, std::ios::binary) << "";
    const struct {
        const char* name;
        SDriveDiagnosisView view;
        std::string text;
        bool noDrive;
    } cases[] = {
        {"visit without a drive", diagnoseVisitDrive(m_path, m_parked),
         "Wizyta nie ma zapisanej jazdy: " + std::to_string(m_parked), true},
        {"unknown visit", diagnoseVisitDrive(m_path, 999), "Nie ma wizyty o numerze: 999", true},
        {"empty file", diagnoseRecordingFile(empty), "Plik nie zawiera żadnej próbki diagnostyki: " + empty, false},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.view.ok) << c.name;
        EXPECT_EQ(noticeText(c.view.notice), c.text) << c.name;
        EXPECT_EQ(c.view.notice.icon(), EMsgIcon::Error) << c.name;
        EXPECT_EQ(c.view.noDrive, c.noDrive) << c.name;
    }
    const SDriveDiagnosisView missing = diagnoseRecordingFile(m_dir.path() + "/none.tsv");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(noticeText(missing.notice).rfind("Nie można odczytać pliku zapisu diagnostyki: ", 0), 0u);
    const SDriveDiagnosisView noDatabase = diagnoseVisitDrive(m_dir.path() + "/nodir/none.db", m_driven);
    EXPECT_FALSE(noDatabase.ok);
    EXPECT_FALSE(noDatabase.noDrive);
    EXPECT_FALSE(noticeText(noDatabase.notice).empty());
}
