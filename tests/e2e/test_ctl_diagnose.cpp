// q385ctl diagnose: findings of recordings written line by line in the
// recording format, as text and as JSON, with the exit statuses, damaged lines
// and the thresholds of the configuration file; no controller, no port.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/settingsfile.h"
#include "e2e_harness.h"
#include "link/diagrecording.h"
#include "synthetic_drive.h"
#include "workshop/drivesample.h"
#include "workshop/workshopdb.h"

namespace {

// Writes in binary mode so every line ending reaches the file exactly as built, replacing any
// earlier file; the recordings below depend on these exact bytes.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Drops the gas pressure to 60 kPa for samples from 30 s up to but not including 40 s; against the
// drive's steady 100 kPa that is 60 %, which the tests expect as the span 30.0-40.0 s.
void sag(SSyntheticSample& s) {
    if (s.t >= 30 && s.t < 40)
        s.pressure = 60;
}

}  // namespace

TEST(CtlDiagnose, TextNamesTheFindingWorstFirstThenTheCoverageAndEndsWith1) {
    CE2EHome home;
    const std::string path = home.file("sag.tsv");
    writeFile(path, syntheticDrive(sag));
    // --no-scan without --port: the command must not need a port.
    SRunResult r = runCtl(home, {"--no-scan", "diagnose", path});
    // Exit status 1 marks a drive with at least one warning; the error stream is printed only to
    // explain a failure.
    EXPECT_EQ(r.status, 1) << r.err;
    const auto lines = linesOf(r.out);
    ASSERT_GE(lines.size(), 10u) << r.out;
    // 960 samples over 120 s is 8 samples a second; with no settings file given, the summary says
    // it ran without controller settings.
    EXPECT_EQ(lines[0], "Próbek: 960, czas jazdy: 120.0 s, pominięte uszkodzone wiersze: 0. Bez ustawień sterownika.");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "[ostrzeżenie] pressure-low, 30.0-40.0 s");
    EXPECT_NE(lines[3].find("lowestKpa 60"), std::string::npos) << lines[3];
    // rfind with start 0 tests only a prefix, so the rest of the line after the fixed words is
    // left free.
    EXPECT_EQ(lines[4].rfind("  Na gazie ciśnienie gazu spadło do 60 kPa przy ", 0), 0u) << lines[4];
    EXPECT_NE(lines[4].find("sprawdź reduktor, filtry gazu i przewód zasilający."), std::string::npos);
    EXPECT_EQ(lines[6], "[informacja] coverage, 0.0-120.0 s");
    // Both tables list the petrol-time columns 2 to 20 ms; only the start of the gas table's 1000
    // rpm row is checked, while the petrol table's whole 1000 rpm row is fixed, 40 in the 3 ms
    // column and dots in the others.
    EXPECT_NE(r.out.find("Na gazie: próbki w komórkach mapy (wiersze obr/min, kolumny ms)\n"
                         "          2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18   19   20\n"
                         " 1000     .  "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Na benzynie: próbki w komórkach mapy (wiersze obr/min, kolumny ms)\n"
                         "          2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18   19   20\n"
                         " 1000     .   40    .    .    .    .    .    .    .    .    .    .    .    .    .    .    .    .    .\n"),
              std::string::npos)
        << r.out;
}

TEST(CtlDiagnose, JsonHoldsEveryKeyAndACleanDriveEndsWith0) {
    CE2EHome home;
    const std::string clean = home.file("clean.tsv");
    writeFile(clean, syntheticDrive());
    SRunResult r = runCtl(home, {"--json", "diagnose", clean});
    // A drive with no fault exits 0 and its JSON holds only the coverage finding.
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    // The summary keys mirror the text's first line: samples, seconds, skipped damaged lines and
    // whether controller settings were used.
    EXPECT_EQ(j["samples"], 960);
    EXPECT_DOUBLE_EQ(j["seconds"].get<double>(), 120.0);
    EXPECT_EQ(j["skipped"], 0);
    EXPECT_EQ(j["settings"], false);
    ASSERT_EQ(j["findings"].size(), 1u) << r.out;
    const auto& f = j["findings"][0];
    EXPECT_EQ(f["kind"], "coverage");
    EXPECT_EQ(f["severity"], "info");
    // A finding not tied to one cylinder carries an explicit null for its cylinder.
    EXPECT_TRUE(f["cylinder"].is_null());
    EXPECT_TRUE(f["values"].is_object());
    EXPECT_TRUE(f["text"].is_string());
    // Coverage is indexed [speed band][petrol band], so [0][1] is the 3 ms column of the 1000 rpm
    // row, the cell showing 40 in the text table; the first petrol band is the 2 ms column.
    EXPECT_EQ(j["coverage"]["petrol"][0][1], 40);
    EXPECT_EQ(j["coverage"]["speedBands"].size(), 15u);
    EXPECT_EQ(j["coverage"]["petrolBands"][0], 2);

    // Cylinder 3 running 20 % long: a warning naming cylinder 3, in the language asked for.
    const std::string cyl = home.file("cyl.tsv");
    // lpg[2] is the third injector, and the finding names it cylinder 3: cylinder numbers count
    // from one.
    writeFile(cyl, syntheticDrive([](SSyntheticSample& s) { s.lpg[2] *= 1.2; }));
    // --lang en changes only the finding's text; its kind and severity stay the same keys.
    r = runCtl(home, {"--json", "--lang", "en", "diagnose", cyl});
    ASSERT_EQ(r.status, 1) << r.err;
    const auto k = nlohmann::json::parse(r.out);
    ASSERT_EQ(k["findings"].size(), 2u) << r.out;
    EXPECT_EQ(k["findings"][0]["kind"], "cylinder-off");
    EXPECT_EQ(k["findings"][0]["severity"], "warning");
    EXPECT_EQ(k["findings"][0]["cylinder"], 3);
    // The 20 % difference exceeds the 12 % threshold carried in the finding's values, so it is a
    // warning and the exit status is 1.
    EXPECT_EQ(k["findings"][0]["values"]["thresholdPct"], 12);
    EXPECT_EQ(k["findings"][0]["text"].get<std::string>().rfind("Cylinder 3: the ratio of LPG time to petrol time differs by 20 %", 0), 0u)
        << k["findings"][0]["text"];
}

TEST(CtlDiagnose, SeveralFilesAreOneDriveAndDamagedLinesAreSkippedAndCounted) {
    CE2EHome home;
    // The fallback at 50 s lies in the second file: the files are timed as one drive.
    const std::string drive = syntheticDrive([](SSyntheticSample& s) { if (s.t >= 50) s.fuel = 2; });
    // cut is the end of the first line and the loop moves at past 320 lines, 40 s at 8 samples a
    // second; if find ran out, npos + 1 would wrap at to 0, which the assertion catches.
    const size_t cut = drive.find('\n', 0) + 1;
    size_t at = 0;
    for (int i = 0; i < 320; ++i)  // 40 s
        at = drive.find('\n', at) + 1;
    ASSERT_GT(at, cut);
    const std::string first = home.file("a.tsv"), second = home.file("b.tsv");
    // The first file ends with a line whose value is not a number and an empty line; both are
    // skipped and counted, giving 2, while the sample count stays 960.
    writeFile(first, drive.substr(0, at) + "3\tnot a number\n\n");
    writeFile(second, drive.substr(at));
    // Both files go to one command and are read as one drive: the second file starts at 40 s, so
    // the switch at 50 s is reported from 50.0 rather than from 10 s into its own file.
    SRunResult r = runCtl(home, {"--json", "diagnose", first, second});
    ASSERT_EQ(r.status, 1) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["samples"], 960);
    EXPECT_EQ(j["skipped"], 2);
    EXPECT_EQ(j["findings"][0]["kind"], "fallback");
    EXPECT_DOUBLE_EQ(j["findings"][0]["from"].get<double>(), 50.0);
    // The count of skipped lines also goes to the error stream, in Polish, even when the output is
    // JSON.
    EXPECT_NE(r.err.find("Pominięte uszkodzone wiersze zapisu: 2"), std::string::npos) << r.err;
}

TEST(CtlDiagnose, ThresholdsOfTheConfigurationFileApply) {
    CE2EHome home;
    const std::string path = home.file("sag.tsv");
    writeFile(path, syntheticDrive(sag));
    // The configuration file lives under config/orbina-q385 in the test's home, and the directory
    // must exist before the file is written.
    std::filesystem::create_directories(home.file("config/orbina-q385"));
    // 60 kPa of 100 is above 55 %: no longer a warning.
    writeFile(home.file("config/orbina-q385/registry.ini"), "[Diagnosis]\npressureWarnPct=55\n");
    // No --lang: the expected sentence is the Polish one.
    SRunResult r = runCtl(home, {"diagnose", path});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    // Exit 0 and the no-fault sentence show the warning gone; the coverage finding alone does not
    // make a fault.
    EXPECT_NE(r.out.find("Nie znaleziono usterki w 2 min jazdy."), std::string::npos) << r.out;
}

TEST(CtlDiagnose, UsageAndFileErrorsEndWith2And4) {
    CE2EHome home;
    const std::string good = home.file("good.tsv");
    writeFile(good, syntheticDrive());
    writeFile(home.file("empty.tsv"), "");
    writeFile(home.file("damaged.tsv"), "x\ny\n");
    // Each case pairs arguments with the exit status and a piece of the error text: 2 for a usage
    // error, 4 for a file or database that cannot be read; a readable file with no parsable sample
    // fails the command even beside a good file.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"diagnose"}, 2, "diagnose: give the recordings of a drive or --visit ID, not both"},
        {{"diagnose", good, "--visit", "3"}, 2, "not both"},
        {{"diagnose", "--visit", "0"}, 2, "--visit"},
        {{"diagnose", home.file("missing.tsv")}, 4, "Nie można odczytać pliku zapisu diagnostyki: "},
        {{"diagnose", home.file("empty.tsv")}, 4, "Plik nie zawiera żadnej próbki diagnostyki: "},
        {{"diagnose", good, home.file("damaged.tsv")}, 4, "Plik nie zawiera żadnej próbki diagnostyki: "},
        {{"diagnose", good, "--settings", home.file("none.ssf")}, 4, "none.ssf"},
        {{"diagnose", "--visit", "7", "--db", home.file("workshop.db")}, 4, ""},
    };
    // The last argument names the case in a failure; every case must leave standard output empty,
    // and the last case gives no expected text, so only its status is checked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        SRunResult r = runCtl(home, c.args);
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

TEST(CtlDiagnose, AVisitsKeptDriveIsDiagnosedWithTheSettingsKeptWithIt) {
    CE2EHome home;
    const std::string dbPath = home.file("workshop.db");
    // The reducer works at 125 kPa: the drive's steady 100 kPa is 80 % of it,
    // and its sag to 80 kPa is 64 %. Only the settings tell.
    CLPGSettings settings;
    // Only the reference pressure differs from default settings; the file is written, then read
    // back as raw text to be stored as a visit's snapshot.
    settings.m_base.m_pressureRef = 125;
    const std::string ssf = home.file("car.ssf");
    ASSERT_TRUE(writeSettingsFile(ssf, settings));
    std::string ssfText;
    {
        std::ifstream in(ssf, std::ios::binary);
        ssfText.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Three visits of one controller: one with the drive and the snapshot, one with the drive but
    // no snapshot, one with neither.
    int64_t withSnapshot = 0, without = 0, noDrive = 0;
    {
        // The database object lives only in this block, so it is destroyed before q385ctl opens
        // the same file.
        CWorkshopDb db;
        db.open(dbPath);
        SWorkshopController c;
        c.serial = "ORB1";
        db.upsertController(c, 100);
        withSnapshot = db.beginVisit("ORB1", 100, "q385", "", "2.3");
        without = db.beginVisit("ORB1", 200, "q385", "", "2.3");
        noDrive = db.beginVisit("ORB1", 300, "q385", "", "2.3");
        db.setSnapshot(withSnapshot, 100, ssfText);
        // The drive, read back by the recording's parser, kept in chunks of 30 s.
        std::vector<SDiagRecord> records;
        std::istringstream lines(syntheticDrive([](SSyntheticSample& s) { if (s.t >= 30 && s.t < 40) s.pressure = 80; }));
        std::string line;
        while (std::getline(lines, line)) {
            SDiagRecord r;
            // Each synthetic line must parse, so the stored drive holds the same 960 samples a
            // recording file would.
            ASSERT_TRUE(parseDiagRecord(line, r));
            records.push_back(r);
        }
        const TDrive drive = timedByNumber(records);
        for (int64_t visit : {withSnapshot, without})
            for (int k = 0; k < 4; ++k) {
                // 240 samples are 30 s at 8 samples a second, so four chunks bounded at 0, 30000,
                // 60000, 90000 and 120000 cover the whole drive; the sag at 30-40 s falls in the
                // second chunk.
                const TDrive chunk(drive.begin() + k * 240, drive.begin() + (k + 1) * 240);
                ASSERT_TRUE(db.addDriveChunk(visit, k * 30000, (k + 1) * 30000, chunk, 7200000));
            }
    }
    // --visit takes the drive and settings from the database, so no recording file is given.
    SRunResult r = runCtl(home, {"--db", dbPath, "--json", "diagnose", "--visit", std::to_string(withSnapshot)});
    ASSERT_EQ(r.status, 1) << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["samples"], 960);
    EXPECT_EQ(j["settings"], true);
    EXPECT_EQ(j["findings"][0]["kind"], "pressure-low");
    // referenceKpa reports the snapshot's 125, and the finding starts at 30.0 s, where the sag
    // begins.
    EXPECT_EQ(j["findings"][0]["values"]["referenceKpa"], 125);
    EXPECT_DOUBLE_EQ(j["findings"][0]["from"].get<double>(), 30.0);

    // Without a snapshot the reference is the drive's own idle pressure: 80 kPa is 80 % of it.
    r = runCtl(home, {"--db", dbPath, "--json", "diagnose", "--visit", std::to_string(without)});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["settings"], false);
    // ... and with --settings the file's.
    r = runCtl(home, {"--db", dbPath, "diagnose", "--visit", std::to_string(without), "--settings", ssf});
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("[ostrzeżenie] pressure-low, 30.0-40.0 s"), std::string::npos) << r.out;

    r = runCtl(home, {"--db", dbPath, "diagnose", "--visit", std::to_string(noDrive)});
    // A visit without a stored drive and an unknown visit number both end with 4, each message
    // naming the number.
    EXPECT_EQ(r.status, 4);
    EXPECT_NE(r.err.find("Wizyta nie ma zapisanej jazdy: " + std::to_string(noDrive)), std::string::npos) << r.err;
    r = runCtl(home, {"--db", dbPath, "diagnose", "--visit", "99"});
    EXPECT_EQ(r.status, 4);
    EXPECT_NE(r.err.find("Nie ma wizyty o numerze: 99"), std::string::npos) << r.err;
}
