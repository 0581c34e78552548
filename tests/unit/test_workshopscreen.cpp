// The workshop screen's logic on a database filled by the test: what a search
// finds, the rows the screen shows, the vehicle's checks and storage, the
// owner forgotten, the report of a visit and the failures said in words.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data/settingsfile.h"
#include "lang/language.h"
#include "screens/workshopscreen.h"

namespace fs = std::filesystem;

namespace {

// The texts as the user reads them in Polish (messages.def).
namespace pl {
// Each constant must equal the Polish text the screen produces, character for character, because
// the tests compare it whole with EXPECT_EQ or as the start of a message with rfind(text, 0).
const std::string kOk = "OK";
const std::string kVehicleControlBytes = "Dane pojazdu nie mogą zawierać znaków sterujących (tabulator, koniec wiersza, "
                                         "ESC, DEL); nic nie zostało zapisane: ";
const std::string kWsBadNumber = "Wpisz liczbę całkowitą w zakresie ";
const std::string kWsBadVin = "VIN to 17 znaków: cyfry i litery A-Z bez I, O i Q. Popraw: ";
const std::string kWsCannotOpen = "Nie można odczytać bazy warsztatu; praca ze sterownikiem trwa bez niej: ";
const std::string kWsControllerNotRecorded =
    "Tego sterownika nie ma jeszcze w bazie warsztatu; połącz się z nim, a zostanie zapisany: ";
const std::string kWsFailedCount = "nieudane: ";
const std::string kWsKindBackup = "kopia ustawień";
const std::string kWsKindErrors = "kody błędów";
const std::string kWsKindRead = "odczyt";
const std::string kWsKindWrite = "zapis";
const std::string kWsNoDatabase =
    "Baza warsztatu jest jeszcze pusta: powstaje przy pierwszym połączeniu ze sterownikiem. Plik: ";
const std::string kWsNoRecord = "Program nie prowadzi bazy warsztatu (tryb demonstracyjny lub brak pliku bazy).";
const std::string kWsNoSnapshot =
    "Przy tej wizycie nie odczytano wszystkich ustawień sterownika, więc nie ma z czego zrobić raportu; "
    "wybierz inną wizytę: ";
const std::string kWsResultFailed = "nieudane";
const std::string kWsResultUnfinished = "nie dokończono";
const std::string kWsUnfinishedCount = "nie dokończone: ";
const std::string kWsKindFirmware = "aktualizacja oprogramowania";
const std::string kReportUnfinishedLine = "rozpoczęto i nie zakończono; odczytaj sterownik i powtórz tę pracę";
const std::string kWsVisitGoingOn = "trwa";
}  // namespace pl

// Every test runs in Polish, in its own temporary directory named by process id and test name, so
// tests never share a database file; the language found before the test is put back afterwards.
class WorkshopScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // The current language is saved before Polish is set, so TearDown can restore it for
        // whatever runs next.
        m_language = currentLanguage();
        setCurrentLanguage(kPolish);
        m_dir = fs::temp_directory_path() /
                ("q385-wsscreen-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing first removes anything left under the same name by an earlier run that did not
        // reach TearDown.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // Only the path is made here, not the file: SaysWhyItHasNothingToShow depends on no
        // database existing until fill() or a test opens one.
        m_path = (m_dir / "workshop.db").string();
    }
    void TearDown() override {
        fs::remove_all(m_dir);
        setCurrentLanguage(m_language);
    }
    // Holds the language seen in SetUp; the kPolish default applies only before SetUp runs.
    int m_language = kPolish;

    // Three controllers: two with vehicles, one serial a prefix of another's.
    void fill() {
        CWorkshopDb db;
        db.open(m_path);
        // The seen times decide the order of search results in the tests: ZX900 (t0+200), then
        // ORB12 (t0+100), then ORB1 (t0).
        const int64_t t0 = 1'765'000'000;
        // All three controllers share the same device fields; only the serial and the seen time
        // differ.
        auto controller = [&](const std::string& serial, int64_t seen) {
            SWorkshopController c;
            c.serial = serial;
            c.deviceName = "Q385";
            c.firmware = "3.0";
            c.productionDate = "01/02/2024";
            c.injectors = 4;
            db.upsertController(c, seen);
        };
        // ORB1 is a prefix of ORB12, so a search for "ORB1" matches both, while visits("ORB1")
        // must still return only ORB1's own visits.
        controller("ORB1", t0);
        controller("ORB12", t0 + 100);
        controller("ZX900", t0 + 200);
        // Vehicle a fills every searched field (plate, VIN, owner); b has only a plate and an
        // owner; ORB12 gets no vehicle, which gives the bare row in RowsSayWhatTheListsShow.
        SWorkshopVehicle a;
        a.serial = "ORB1";
        a.plate = "WX 1234A";
        a.vin = "WVWZZZ1JZXW000001";
        a.make = "Skoda";
        a.model = "Octavia";
        a.owner = "Jan Kowalski";
        a.phone = "600 100 200";
        db.setVehicle(a);
        SWorkshopVehicle b;
        b.serial = "ZX900";
        b.plate = "KR 5X77";
        b.owner = "Anna Nowak";
        db.setVehicle(b);
        // Visit 1 is ended at t0+10 with four events in this order: a read, a successful write, a
        // failed write, and an error read with an empty detail; its summary counts two writes and
        // one failure.
        m_visit1 = db.beginVisit("ORB1", t0, "q385ctl", "/dev/pts/3", "3.0");
        db.addEvent(m_visit1, t0 + 1, workshop_kind::kRead, true, "all groups");
        db.addEvent(m_visit1, t0 + 2, workshop_kind::kWrite, true, "m_base");
        db.addEvent(m_visit1, t0 + 3, workshop_kind::kWrite, false, "m_adv not written");
        db.addEvent(m_visit1, t0 + 4, workshop_kind::kErrors, true, "");
        db.endVisit(m_visit1, t0 + 10);
        // Visit 2 starts later than visit 1, is never ended and holds only a backup, so it lists
        // first among ORB1's visits and shows as still going on.
        m_visit2 = db.beginVisit("ORB1", t0 + 1000, "q385", "/dev/ttyUSB0", "3.1");
        db.addBackup(m_visit2, t0 + 1001, "/b/ORB1/x.ssf", "content", "before the write");
        // Visit 3 belongs to ORB12 and has no events and no snapshot, so the report tests expect
        // it to have nothing to report.
        m_visit3 = db.beginVisit("ORB12", t0 + 500, "q385", "/dev/ttyUSB1", "2.3");
        db.endVisit(m_visit3, t0 + 600);
    }

    fs::path m_dir;
    std::string m_path;
    // The ids returned by beginVisit, kept so tests can match them against the screen's visit list
    // and pass them to reportOfVisit.
    int64_t m_visit1 = 0, m_visit2 = 0, m_visit3 = 0;
};

// Reduces a result list to its serials, in order, so a whole search result, its order included,
// can be compared with one EXPECT_EQ.
std::vector<std::string> serialsOf(const std::vector<SWorkshopControllerEntry>& list) {
    std::vector<std::string> out;
    for (const auto& e : list)
        out.push_back(e.controller.serial);
    return out;
}

}  // namespace

// Each query is expected to match case-insensitively, ignoring spaces around the text, with the
// most recently seen controller first; a successful search, even one finding nothing, leaves
// problem() empty.
TEST_F(WorkshopScreen, FindsControllersByPlateVinSerialAndOwnerInAnyCase) {
    fill();
    CWorkshopScreen screen(m_path);
    const struct {
        const char* query;
        std::vector<std::string> serials;
    } cases[] = {
        {"wx 1234", {"ORB1"}},             // plate, other case
        {"wvwzzz1jzxw", {"ORB1"}},         // VIN
        {"ORB1", {"ORB12", "ORB1"}},       // serial: both contain it, the one seen last first
        {"nowak", {"ZX900"}},              // owner
        {"  kr 5x77  ", {"ZX900"}},        // spaces around the typed text
        {"", {"ZX900", "ORB12", "ORB1"}},  // everything
        {"nobody", {}},
    };
    for (const auto& c : cases) {
        // Streaming the query after each check names the failing case in the test output.
        EXPECT_EQ(serialsOf(screen.controllers(c.query)), c.serials) << c.query;
        EXPECT_EQ(screen.problem(), "") << c.query;
    }
}

TEST_F(WorkshopScreen, VisitsOfOneSerialOnlyNewestFirstWithTheirEvents) {
    fill();
    CWorkshopScreen screen(m_path);
    // Newest first: visit 2 (begun at t0+1000) comes before visit 1 (begun at t0).
    const std::vector<SWorkshopVisit> visits = screen.visits("ORB1");
    ASSERT_EQ(visits.size(), 2u);  // not ORB12's, though its serial contains ORB1
    EXPECT_EQ(visits[0].id, m_visit2);
    EXPECT_EQ(visits[1].id, m_visit1);
    EXPECT_TRUE(visits[0].hasBackup);
    // Events keep the order in which they were added, so index 2 is the failed write at t0+3.
    ASSERT_EQ(visits[1].events.size(), 4u);
    EXPECT_EQ(visits[1].events[2].detail, "m_adv not written");
}

TEST_F(WorkshopScreen, RowsSayWhatTheListsShow) {
    fill();
    CWorkshopScreen screen(m_path);
    // The search lists ORB12 before ORB1, so list[1] is the controller with a vehicle and list[0]
    // the bare one.
    const auto list = screen.controllers("ORB1");
    ASSERT_EQ(list.size(), 2u);
    const std::vector<std::string> row = CWorkshopScreen::controllerRow(list[1]);
    ASSERT_EQ(row.size(), CWorkshopScreen::controllerHeader().size());
    EXPECT_EQ(row[0], "WX 1234A");
    // Make and model share one cell, joined by a space.
    EXPECT_EQ(row[1], "Skoda Octavia");
    EXPECT_EQ(row[2], "Jan Kowalski");
    EXPECT_EQ(row[3], "ORB1");
    // The last cell shows when ORB1's newest visit began (t0+1000), not the controller's seen time
    // t0.
    EXPECT_EQ(row[4], CWorkshopScreen::dateText(1'765'000'000 + 1000));
    // Without a vehicle: the serial and the last visit only.
    const std::vector<std::string> bare = CWorkshopScreen::controllerRow(list[0]);
    EXPECT_EQ(bare[0], "");
    EXPECT_EQ(bare[3], "ORB12");

    const auto visits = screen.visits("ORB1");
    const std::vector<std::string> older = CWorkshopScreen::visitRow(visits[1]);
    ASSERT_EQ(older.size(), CWorkshopScreen::visitHeader().size());
    EXPECT_EQ(older[0], CWorkshopScreen::dateText(1'765'000'000));
    EXPECT_EQ(older[1], "q385ctl");
    EXPECT_EQ(older[2], "3.0");
    // The summary names the event kinds, the two writes counted as "2 × ", then after a semicolon
    // the number of failed events, here the single write that failed at t0+3.
    EXPECT_EQ(older[3], pl::kWsKindRead + ", 2 × " + pl::kWsKindWrite + ", " + pl::kWsKindErrors +
                            "; " + pl::kWsFailedCount + "1");
    // A visit not ended says so.
    const std::vector<std::string> open = CWorkshopScreen::visitRow(visits[0]);
    // Visit 2 was never ended, so its date cell carries the going-on word; its summary is the
    // backup alone because it has no events.
    EXPECT_NE(open[0].find(pl::kWsVisitGoingOn), std::string::npos) << open[0];
    EXPECT_EQ(open[3], pl::kWsKindBackup);

    const std::vector<std::string> failed = CWorkshopScreen::eventRow(visits[1].events[2]);
    ASSERT_EQ(failed.size(), CWorkshopScreen::eventHeader().size());
    // An event row starts with the event's own time, formatted by timeText rather than dateText.
    EXPECT_EQ(failed[0], CWorkshopScreen::timeText(1'765'000'003));
    EXPECT_EQ(failed[1], pl::kWsKindWrite);
    EXPECT_EQ(failed[2], pl::kWsResultFailed);
    EXPECT_EQ(failed[3], "m_adv not written");
    // A successful event shows OK in its result cell.
    EXPECT_EQ(CWorkshopScreen::eventRow(visits[1].events[0])[2], pl::kOk);
    // A kind this program does not know is shown as stored.
    EXPECT_EQ(CWorkshopScreen::kindText("something-new"), "something-new");
}

TEST_F(WorkshopScreen, VehicleFormIsCheckedFieldByField) {
    // Form fields run in the order the cases use them: plate, VIN, make, model, engine, year,
    // odometer, owner, phone. An all-empty form is accepted, and a lowercase VIN is accepted; the
    // other cases each break one rule.
    const struct {
        SVehicleForm form;
        bool ok;
        std::string_view message;  // the start of the refusal
    } cases[] = {
        {{"WX 1", "wvwzzz1jzxw000001", "", "", "1598", "2012", "180000", "", ""}, true, {}},
        {{"", "", "", "", "", "", "", "", ""}, true, {}},
        {{"", "WVWZZZ1JZXW00000", "", "", "", "", "", "", ""}, false, pl::kWsBadVin},    // 16 characters
        {{"", "WVWZZZ1JZXW0000011", "", "", "", "", "", "", ""}, false, pl::kWsBadVin},  // 18
        {{"", "WVWZZZ1JZXW00000I", "", "", "", "", "", "", ""}, false, pl::kWsBadVin},   // I
        {{"", "WVWZZZ1JZXW00000O", "", "", "", "", "", "", ""}, false, pl::kWsBadVin},   // O
        {{"", "QVWZZZ1JZXW000001", "", "", "", "", "", "", ""}, false, pl::kWsBadVin},   // Q
        {{"", "WVWZZZ1JZXW-00001", "", "", "", "", "", "", ""}, false, pl::kWsBadVin},   // a dash
        {{"", "", "", "", "1,6", "", "", "", ""}, false, pl::kWsBadNumber},
        {{"", "", "", "", "49", "", "", "", ""}, false, pl::kWsBadNumber},
        {{"", "", "", "", "", "1899", "", "", ""}, false, pl::kWsBadNumber},
        {{"", "", "", "", "", "20x2", "", "", ""}, false, pl::kWsBadNumber},
        {{"", "", "", "", "", "", "-5", "", ""}, false, pl::kWsBadNumber},
        {{"", "", "", "", "", "", "10000000", "", ""}, false, pl::kWsBadNumber},
        // A control character in any field, even where the spaces around are cut.
        {{"WX\t1", "", "", "", "", "", "", "", ""}, false, pl::kVehicleControlBytes},
        {{"", "", "Skoda\n", "", "", "", "", "", ""}, false, pl::kVehicleControlBytes},
        {{"", "", "", "Octavia\xC2\x9B", "", "", "", "", ""}, false, pl::kVehicleControlBytes},
        {{"", "", "", "", "", "", "", "Jan\x1B[2J", ""}, false, pl::kVehicleControlBytes},
        {{"", "", "", "", "", "", "", "", "600\x7F"}, false, pl::kVehicleControlBytes},
        {{"", "\tWVWZZZ1JZXW000001", "", "", "", "", "", "", ""}, false, pl::kVehicleControlBytes},
        {{"", "", "", "", "16\r00", "", "", "", ""}, false, pl::kVehicleControlBytes},
    };
    // Each refusal need only start with the expected message; rfind(message, 0) returns 0 just
    // when the message is a prefix, because the rest names the field and value.
    for (const auto& c : cases) {
        SWorkshopVehicle v;
        std::string problem;
        const bool ok = CWorkshopScreen::checkVehicle(c.form, "ORB1", v, problem);
        EXPECT_EQ(ok, c.ok) << c.form.vin << "|" << c.form.engine << "|" << c.form.year << "|" << c.form.odometer;
        if (!c.ok)
            EXPECT_EQ(problem.rfind(c.message, 0), 0u) << problem;
    }
    // The first case is run again to inspect what it produces: the serial is taken from the
    // argument, the VIN is stored in capitals, the numbers are parsed, and empty text fields stay
    // unset.
    SWorkshopVehicle v;
    std::string problem;
    ASSERT_TRUE(CWorkshopScreen::checkVehicle(cases[0].form, "ORB1", v, problem));
    EXPECT_EQ(v.serial, "ORB1");
    EXPECT_EQ(v.vin, "WVWZZZ1JZXW000001");  // typed in small letters, kept in capitals
    EXPECT_EQ(v.engine, 1598);
    EXPECT_EQ(v.year, 2012);
    EXPECT_EQ(v.odometer, 180000);
    EXPECT_FALSE(v.make.has_value());  // empty: unset
    // The refusal of a number names its field.
    ASSERT_FALSE(CWorkshopScreen::checkVehicle(cases[10].form, "ORB1", v, problem));
    EXPECT_NE(problem.find("Rok produkcji"), std::string::npos) << problem;
    // So does the refusal of a control character, with the character shown.
    ASSERT_FALSE(CWorkshopScreen::checkVehicle(cases[17].form, "ORB1", v, problem));
    EXPECT_EQ(problem, pl::kVehicleControlBytes + "Właściciel (Jan\\x1B[2J)");
}

TEST_F(WorkshopScreen, RowsShowStoredControlCharactersAsHex) {
    // These rows are built by hand, not read from the database, so the values hold control
    // characters that checkVehicle would refuse.
    SWorkshopControllerEntry e;
    e.controller.serial = "ORB\xB3";
    SWorkshopVehicle v;
    v.plate = "WX\t1";
    v.make = "Skoda\x1B[2J";
    v.model = "Fabia";
    v.owner = "Jan\nKowalski";
    e.vehicle = v;
    const std::vector<std::string> row = CWorkshopScreen::controllerRow(e);
    // A tab is shown as \x09: two uppercase hex digits after a backslash, with the text around it
    // left as it is.
    EXPECT_EQ(row[0], "WX\\x091");
    EXPECT_EQ(row[1], "Skoda\\x1B[2J Fabia");
    EXPECT_EQ(row[2], "Jan\\x0AKowalski");
    EXPECT_EQ(row[3], "ORBł") << "the serial by the 8-bit rule";
    // A detail over lines (the error codes read) keeps its lines; within them
    // a control character shows as hex.
    SWorkshopEvent ev;
    ev.kind = "errors";
    // The CR LF pair becomes a single line break, while the escape character inside the same text
    // is still shown as hex.
    ev.detail = "Czujnik\r\nWtrysk\x1B[1m 2";
    EXPECT_EQ(CWorkshopScreen::eventRow(ev)[3], "Czujnik\nWtrysk\\x1B[1m 2");
    ev.kind = "new\tkind";
    // kindText escapes control characters in an unknown kind too, as well as passing it through.
    EXPECT_EQ(CWorkshopScreen::kindText(ev.kind), "new\\x09kind");
}

TEST_F(WorkshopScreen, SavesChangesAndForgetsTheOwnerOfARecordedController) {
    fill();
    CWorkshopScreen screen(m_path);
    SWorkshopVehicle v;
    std::string problem;
    // ORB12 had no vehicle, so this save creates one from a form that is checkVehicle'd first, the
    // order a caller of saveVehicle follows.
    ASSERT_TRUE(CWorkshopScreen::checkVehicle({"GD 777", "", "Fiat", "Panda", "1242", "2010", "99000", "Ewa", "123"},
                                              "ORB12", v, problem));
    ASSERT_TRUE(screen.saveVehicle(v)) << screen.problem();
    std::optional<SWorkshopVehicle> stored = screen.vehicle("ORB12");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->plate, "GD 777");
    EXPECT_EQ(stored->engine, 1242);
    EXPECT_EQ(stored->odometer, 99000);
    // The dialog shows the vehicle as stored; emptying a text field clears it.
    SVehicleForm form = CWorkshopScreen::formOf(stored);
    EXPECT_EQ(form.model, "Panda");
    EXPECT_EQ(form.year, "2010");
    form.make.clear();
    ASSERT_TRUE(CWorkshopScreen::checkVehicle(form, "ORB12", v, problem));
    ASSERT_TRUE(screen.saveVehicle(v));
    stored = screen.vehicle("ORB12");
    EXPECT_TRUE(!stored->make || stored->make->empty());
    EXPECT_EQ(stored->model, "Panda");
    // Found by the new plate at once.
    EXPECT_EQ(serialsOf(screen.controllers("gd 7")), std::vector<std::string>{"ORB12"});

    // Forgetting the owner of ORB1 leaves the vehicle and the visits, and ORB12's owner.
    ASSERT_TRUE(screen.forgetOwner("ORB1"));
    stored = screen.vehicle("ORB1");
    EXPECT_TRUE(!stored->owner || stored->owner->empty());
    EXPECT_TRUE(!stored->phone || stored->phone->empty());
    EXPECT_EQ(stored->plate, "WX 1234A");
    EXPECT_EQ(screen.visits("ORB1").size(), 2u);
    EXPECT_EQ(screen.vehicle("ORB12")->owner, "Ewa");
    EXPECT_TRUE(screen.controllers("kowalski").empty());

    // A controller never connected cannot be given a vehicle.
    v.serial = "NOPE1";
    EXPECT_FALSE(screen.saveVehicle(v));
    EXPECT_EQ(screen.problem(), pl::kWsControllerNotRecorded + "NOPE1");
}

TEST_F(WorkshopScreen, SaysWhyItHasNothingToShow) {
    // No record at all (demonstration mode).
    CWorkshopScreen none("");
    EXPECT_TRUE(none.controllers("").empty());
    EXPECT_EQ(none.problem(), pl::kWsNoRecord);
    // Nothing recorded yet: the file is not made by the screen.
    CWorkshopScreen missing(m_path);
    EXPECT_TRUE(missing.controllers("").empty());
    EXPECT_EQ(missing.problem(), pl::kWsNoDatabase + m_path);
    // Asking for controllers must not create the database file.
    EXPECT_FALSE(fs::exists(m_path));
    // A file that is no database: said, nothing thrown, the file left alone.
    {
        // 8192 bytes of 'x' make a file that exists but is no database; opening it fails with a
        // message, and the failed save leaves its size unchanged.
        std::ofstream f(m_path, std::ios::binary);
        f << std::string(8192, 'x');
    }
    CWorkshopScreen damaged(m_path);
    EXPECT_TRUE(damaged.controllers("x").empty());
    EXPECT_EQ(damaged.problem().rfind(pl::kWsCannotOpen, 0), 0u) << damaged.problem();
    EXPECT_FALSE(damaged.saveVehicle(SWorkshopVehicle{"ORB1"}));
    EXPECT_EQ(fs::file_size(m_path), 8192u);
}

TEST_F(WorkshopScreen, ReportOfAVisitComesFromItsSettingsVehicleAndErrors) {
    fill();
    // The settings are written by writeSettingsFile and read back as raw bytes, which become the
    // visit's stored snapshot.
    CLPGSettings s;
    s.m_devInfo.m_serial = "ORB1";
    s.m_devInfo.m_version = 0x300;
    s.m_devInfo.m_prodDate = "01/02/2024";
    const std::string file = (m_dir / "read.ssf").string();
    ASSERT_TRUE(writeSettingsFile(file, s));
    std::ifstream in(file, std::ios::binary);
    const std::string ssf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    {
        CWorkshopDb db;
        db.open(m_path);
        db.setSnapshot(m_visit1, 1'765'000'001, ssf);
        // The calibration event's detail is what the report shows as the last calibration.
        db.addEvent(m_visit1, 1'765'000'005, workshop_kind::kCalibration, true, "0.25 ms, 110 kPa");
    }
    CWorkshopScreen screen(m_path);
    SReportData data;
    ASSERT_TRUE(screen.reportOfVisit(m_visit1, data)) << screen.problem();
    EXPECT_EQ(data.serial, "ORB1");
    EXPECT_EQ(data.vehicle.plate, "WX 1234A");
    EXPECT_EQ(data.vehicle.owner, "Jan Kowalski");
    EXPECT_EQ(data.lastCalibration, "0.25 ms, 110 kPa");
    // Visit 1 has an error-read event with an empty detail, so errors is set but empty, which is
    // not the same as absent.
    ASSERT_TRUE(data.errors);  // read in that visit: none reported
    EXPECT_TRUE(data.errors->empty());
    // A visit without a full read has nothing to report.
    EXPECT_FALSE(screen.reportOfVisit(m_visit3, data));
    // Visit 3 has no snapshot; the refusal ends with the visit's id.
    EXPECT_EQ(screen.problem(), pl::kWsNoSnapshot + std::to_string(m_visit3));
}

// Work begun and never finished (the program cut where nothing could end it):
// its row says so, the visit's summary counts it, and the visit's report lists
// it with what was being done.
TEST_F(WorkshopScreen, WorkNeverFinishedIsShownAsSuchAndListedInTheVisitsReport) {
    fill();
    CLPGSettings s;
    s.m_devInfo.m_serial = "ORB1";
    s.m_devInfo.m_version = 0x300;
    const std::string file = (m_dir / "read.ssf").string();
    ASSERT_TRUE(writeSettingsFile(file, s));
    std::ifstream in(file, std::ios::binary);
    const std::string ssf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const int64_t t0 = 1'765'000'000;
    {
        CWorkshopDb db;
        db.open(m_path);
        db.setSnapshot(m_visit1, t0 + 1, ssf);
        // startEvent records the firmware update at t0+6 with no end, so the event stays
        // unfinished.
        db.startEvent(m_visit1, t0 + 6, workshop_kind::kFirmware, "update: old 3.0; file /w/new.img");
    }
    CWorkshopScreen screen(m_path);
    const auto visits = screen.visits("ORB1");
    ASSERT_EQ(visits.size(), 2u);
    const SWorkshopVisit& v = visits[1];
    // An unfinished event's kind joins the summary, and its count follows the failed count after
    // another semicolon.
    EXPECT_EQ(CWorkshopScreen::visitRow(v)[3], pl::kWsKindRead + ", 2 × " + pl::kWsKindWrite + ", " +
                                                   pl::kWsKindErrors + ", " + pl::kWsKindFirmware + "; " +
                                                   pl::kWsFailedCount + "1; " + pl::kWsUnfinishedCount + "1");
    // The started event is the last in visit 1, its time t0+6 being later than the others.
    const std::vector<std::string> row = CWorkshopScreen::eventRow(v.events.back());
    EXPECT_EQ(row[1], pl::kWsKindFirmware);
    EXPECT_EQ(row[2], pl::kWsResultUnfinished);
    EXPECT_EQ(row[3], "update: old 3.0; file /w/new.img");

    SReportData data;
    ASSERT_TRUE(screen.reportOfVisit(m_visit1, data)) << screen.problem();
    // Each unfinished line is the start date, the kind, a colon, the fixed sentence, and the
    // event's detail in parentheses.
    EXPECT_EQ(data.unfinished, (std::vector<std::string>{CWorkshopScreen::dateText(t0 + 6) + " " +
                                                         pl::kWsKindFirmware + ": " + pl::kReportUnfinishedLine +
                                                         " (update: old 3.0; file /w/new.img)"}));
    // Rendered first, under its own heading.
    const std::string html = renderReportHtml(data, kPolish);
    // The heading for interrupted work must come before the vehicle heading, and each line appears
    // as a list item.
    const size_t heading = html.find("<h2>Przerwana praca przy sterowniku</h2>");
    ASSERT_NE(heading, std::string::npos);
    EXPECT_LT(heading, html.find("<h2>Pojazd</h2>"));
    EXPECT_NE(html.find("<li>" + data.unfinished[0] + "</li>"), std::string::npos);
    // A visit without such work has none in its report.
    SReportData other;
    {
        CWorkshopDb db;
        db.open(m_path);
        // Visit 2 needs a snapshot of its own to be reportable; it has no unfinished work, so its
        // report has neither the list nor the heading.
        db.setSnapshot(m_visit2, t0 + 1002, ssf);
    }
    ASSERT_TRUE(screen.reportOfVisit(m_visit2, other)) << screen.problem();
    EXPECT_TRUE(other.unfinished.empty());
    EXPECT_EQ(renderReportHtml(other, kPolish).find("Przerwana praca"), std::string::npos);
}
