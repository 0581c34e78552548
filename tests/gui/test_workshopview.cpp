// The "Warsztat" screen on the real document: searching a database the test
// fills (by plate, VIN, serial and owner, as one types), its visits and
// events, the event loop kept moving while a large database is searched,
// the vehicle dialog's checks and storage, the device screen's vehicle, the
// report, and restoring a visit's backup into the simulated controller.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTreeWidget>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "appoptions.h"
#include "devinfoview.h"
#include "lang/messages.h"
#include "simwindow_fixture.h"
#include "vehicledialog.h"
#include <SQLiteCpp/Database.h>

#include "workshop/workshoprecord.h"
#include "workshopview.h"

namespace {

// The texts as the user reads them in Polish (messages.def).
namespace pl {
// Several of these are only the opening words of a message; the tests compare them with startsWith
// or contains, so what follows in the message may change without breaking a test, but the opening
// must match messages.def exactly.
const QString kRestoreBackupQuestion = QString::fromUtf8("Czy wpisać do sterownika kopię ustawień z ");
const QString kWsBadNumber = QString::fromUtf8("Wpisz liczbę całkowitą w zakresie ");
const QString kWsBadVin = QString::fromUtf8("VIN to 17 znaków: cyfry i litery A-Z bez I, O i Q. Popraw: ");
const QString kWsFailedCount = QString::fromUtf8("nieudane: ");
const QString kWsForgetQuestion =
    QString::fromUtf8("Zapomnieć nazwisko i telefon właściciela pojazdu? Wizyty pozostaną zapisane przy "
                      "numerze seryjnym sterownika: ");
const QString kWsKindBackup = QString::fromUtf8("kopia ustawień");
const QString kWsKindCalibration = QString::fromUtf8("kalibracja");
const QString kWsNoVehicle = QString::fromUtf8("nie przypisano");
const QString kWsNothingFound = QString::fromUtf8("Nic nie znaleziono.");
const QString kWsReportSaved = QString::fromUtf8("Zapisano raport: ");
const QString kWsRestoreHolds = QString::fromUtf8("Sterownik ma teraz ustawienia z kopii.");
const QString kWsResultFailed = QString::fromUtf8("nieudane");
const QString kWsScreen = QString::fromUtf8("Warsztat");
const QString kWsVehicleOf = QString::fromUtf8("Pojazd: ");
}  // namespace pl

// Typed as a user types: key events, one character at a time.
void typeText(QWidget* w, const QString& text, int pauseMs = 0) {
    // Each character goes out synchronously with sendEvent as a press and a release with key code
    // 0, so the line edit takes the character from the event's text; with no pause, no timer can
    // fire between characters.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &release);
        // With a pause, spin is given that gap after every character, so a search that starts
        // during one pause may still be running when the next character arrives.
        if (pauseMs)
            spin(pauseMs);
    }
}

// Collects column c of the top-level rows in list order, ignoring child rows; column 3 of the
// controller list is where these tests read the serial.
QStringList column(QTreeWidget* list, int c) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(c);
    return out;
}

// Every 5 ms timeout records the gap since the previous one, so a blocked event loop shows up as
// one long gap: a 120 ms block makes the next timeout see now - last of about 120, and longest
// becomes 120.
struct SStallProbe {
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer timer;
    SStallProbe() {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
    }
    // The clock restarts and last goes back to 0, so the first gap is measured from this start;
    // longest is not reset, so a reused probe keeps its earlier maximum.
    void start() {
        clock.start();
        last = 0;
        timer.start();
    }
    // Only the timer stops; longest keeps its value for the check after it.
    void stop() { timer.stop(); }
};

}  // namespace

// Each test gets its own temporary directory and database file, so no test sees another's
// controllers or visits.
class GuiWorkshopScreen : public CSimWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dbDir.isValid());
        m_db = m_dbDir.filePath(QStringLiteral("workshop.db")).toStdString();
    }
    void TearDown() override {
        // The runner is set through the class and outlives the test, while the tests' runners
        // capture their locals by reference; clearing it keeps a later test from calling into a
        // finished one.
        CWorkshopView::setDialogRunner({});
        CSimWindowTest::TearDown();
    }
    // The window with the record on the test's database; connected when asked.
    void start(bool connect) {
        SSimOptions o;
        // A fixed seed makes the simulated controller the same on every run.
        o.seed = 31;
        startWindow(o, false);
        // The record is installed before connecting, so the visit begun on connection is written
        // into this test's database.
        doc->setWorkshopRecord(std::make_unique<CWorkshopRecord>(m_db, "q385"));
        if (connect) {
            frame->startConnection();
            // A fatal assertion here returns only from start, so the calling test goes on and
            // fails at its own later checks.
            ASSERT_TRUE(doc->isConnected());
        }
    }
    CWorkshopView* openScreen() {
        // activeView is null if the command did not open the workshop screen; the wait lets the
        // screen's first load finish before any list is read.
        frame->onCommand(kCmdWorkshop);
        auto* v = dynamic_cast<CWorkshopView*>(frame->activeView());
        if (v)
            EXPECT_TRUE(waitFor([&] { return v->idle(); }));
        return v;
    }
    // Controllers with vehicles, each with two visits and their events.
    void fill(int controllers, bool fast = false) {
        // Writes straight into the file before start opens the window, so the screen's first load
        // already sees these rows.
        CWorkshopDb db;
        db.open(m_db);
        if (fast)
            db.database().exec("PRAGMA synchronous=OFF");
        // Controller i is registered at t0 + i; its first visit starts at t0 + i*10 and its second
        // 100000 seconds later, so the second visit is always the newest.
        const int64_t t0 = 1'765'000'000;
        for (int i = 0; i < controllers; ++i) {
            SWorkshopController c;
            // Five controllers give SN100000 to SN100004, plates PL 7000 to PL 7004, and
            // 17-character VINs such as WVWZZZ1JZXW100004 for i = 4, which the search "zxw100004"
            // matches.
            c.serial = "SN" + std::to_string(100000 + i);
            c.firmware = "3.0";
            c.injectors = 4;
            db.upsertController(c, t0 + i);
            SWorkshopVehicle v;
            v.serial = c.serial;
            v.plate = "PL " + std::to_string(7000 + i);
            v.vin = "WVWZZZ1JZXW" + std::to_string(100000 + i);
            v.make = "Opel";
            v.model = "Astra";
            // Only controller 1 gets the name with Polish letters, which the search "brzęczy" must
            // match.
            v.owner = i == 1 ? "Grzegorz Brzęczyszczykiewicz" : "Owner " + std::to_string(i);
            db.setVehicle(v);
            // The older visit, by q385ctl, holds a successful read and a failed write; the newer
            // one, by q385, holds one calibration.
            const int64_t a = db.beginVisit(c.serial, t0 + i * 10, "q385ctl", "/dev/pts/1", "3.0");
            db.addEvent(a, t0 + i * 10 + 1, workshop_kind::kRead, true, "all groups");
            db.addEvent(a, t0 + i * 10 + 2, workshop_kind::kWrite, false, "m_adv not written");
            db.endVisit(a, t0 + i * 10 + 5);
            const int64_t b = db.beginVisit(c.serial, t0 + i * 10 + 100000, "q385", "/dev/ttyUSB0", "3.1");
            db.addEvent(b, t0 + i * 10 + 100001, workshop_kind::kCalibration, true, "+0.20 ms");
            db.endVisit(b, t0 + i * 10 + 100005);
        }
    }

    QTemporaryDir m_dbDir;
    std::string m_db;
};

TEST_F(GuiWorkshopScreen, SearchAsOneTypesFindsByPlateVinSerialAndOwnerWithVisitsAndEvents) {
    fill(5);
    start(false);
    CWorkshopView* v = openScreen();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->databasePath(), m_db);
    // From the menu, with its shortcut, and by name on the command line.
    ASSERT_NE(frame->commandAction(kCmdWorkshop), nullptr);
    EXPECT_EQ(plainMenuText(frame->commandAction(kCmdWorkshop)->text()), pl::kWsScreen);
    EXPECT_EQ(frame->commandAction(kCmdWorkshop)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(viewCommandFromName(QStringLiteral("workshop")), kCmdWorkshop);
    // hasFocus is false while the window is not active, so focus is checked only when the frame is
    // the active window.
    EXPECT_TRUE(v->searchField()->hasFocus() || !frame->isActiveWindow());
    EXPECT_EQ(v->controllerList()->topLevelItemCount(), 5);

    const struct {
        QString typed;
        QString serial;
    } cases[] = {
        {QStringLiteral("pl 7003"), QStringLiteral("SN100003")},               // plate, other case
        {QStringLiteral("zxw100004"), QStringLiteral("SN100004")},             // VIN
        {QStringLiteral("SN100002"), QStringLiteral("SN100002")},              // serial
        {QString::fromUtf8("brzęczy"), QStringLiteral("SN100001")},            // owner
    };
    for (const auto& c : cases) {
        // Clearing first means each case types into an empty field; the snapshot is taken after
        // the clear, so any list change caused by the clear is already in it.
        v->searchField()->clear();
        const QStringList before = column(v->controllerList(), 3);
        typeText(v->searchField(), c.typed);
        // Typing alone reads nothing: the search waits for the pause.
        EXPECT_EQ(column(v->controllerList(), 3), before) << c.typed.toStdString();
        // Both conditions are needed, because the screen may report idle before the pause has
        // started the search.
        ASSERT_TRUE(waitFor([&] { return v->idle() && v->controllerList()->topLevelItemCount() == 1; }))
            << c.typed.toStdString();
        EXPECT_EQ(column(v->controllerList(), 3), QStringList{c.serial});
        // A single hit becomes the chosen controller without a click, which is what fills the
        // visit and event lists checked below.
        EXPECT_EQ(QString::fromStdString(v->chosenSerial()), c.serial);
        // Its two visits, newest first, and the newest one's event.
        ASSERT_EQ(v->visitList()->topLevelItemCount(), 2);
        // Column 1 holds the program name given to beginVisit, so the newest-first order reads
        // q385 before q385ctl.
        EXPECT_EQ(column(v->visitList(), 1), (QStringList{QStringLiteral("q385"), QStringLiteral("q385ctl")}));
        ASSERT_EQ(v->eventList()->topLevelItemCount(), 1);
        EXPECT_EQ(v->eventList()->topLevelItem(0)->text(1), pl::kWsKindCalibration);
        EXPECT_EQ(v->eventList()->topLevelItem(0)->text(3), QStringLiteral("+0.20 ms"));
    }
    // The older visit chosen: its events, the failed one said so.
    v->visitList()->setCurrentItem(v->visitList()->topLevelItem(1));
    ASSERT_EQ(v->eventList()->topLevelItemCount(), 2);
    EXPECT_EQ(v->eventList()->topLevelItem(1)->text(2), pl::kWsResultFailed);
    EXPECT_EQ(v->eventList()->topLevelItem(1)->text(3), QStringLiteral("m_adv not written"));
    // The visit's summary counts its failed events; here there is exactly one, the write.
    EXPECT_TRUE(v->visitList()->topLevelItem(1)->text(3).contains(pl::kWsFailedCount + "1"));
    // No visit of this one keeps a backup, and no controller is connected.
    EXPECT_FALSE(v->restoreButton()->isEnabled());

    // Nothing found: said, the lists empty.
    v->searchField()->clear();
    typeText(v->searchField(), QStringLiteral("no such car"));
    // Waiting for zero rows rather than for idle alone makes sure the empty result has actually
    // arrived.
    ASSERT_TRUE(waitFor([&] { return v->idle() && v->controllerList()->topLevelItemCount() == 0; }));
    EXPECT_EQ(v->statusLabel()->text(), pl::kWsNothingFound);
    EXPECT_EQ(v->visitList()->topLevelItemCount(), 0);
    EXPECT_EQ(v->eventList()->topLevelItemCount(), 0);
}

TEST_F(GuiWorkshopScreen, ALargeDatabaseIsSearchedWithoutStallingTheWindow) {
    // 3000 controllers give 6000 visits and 9000 events; the fast fill keeps the setup short.
    fill(3000, true);
    start(false);
    CWorkshopView* v = openScreen();
    ASSERT_NE(v, nullptr);
    // Before any search the list is capped at kWorkshopControllerLimit rows, not all 3000.
    ASSERT_EQ(v->controllerList()->topLevelItemCount(), kWorkshopControllerLimit);
    SStallProbe probe;
    probe.start();
    // A fitter typing, pausing, typing on: every search and its lists filled.
    for (const QString& q : {QStringLiteral("pl 71"), QStringLiteral("owner 2"), QStringLiteral("SN1029"),
                             QStringLiteral("zxw10")}) {
        v->searchField()->clear();
        typeText(v->searchField(), q, 60);
        // The longer timeout leaves room for a search over the large database, while the probe
        // checks that the loop kept moving during it.
        ASSERT_TRUE(waitFor([&] { return v->idle(); }, 10000));
        EXPECT_GT(v->controllerList()->topLevelItemCount(), 0) << q.toStdString();
    }
    probe.stop();
    EXPECT_LT(probe.longest, kMaxEventLoopStallMs) << "longest stall of the event loop, ms";
    // Printed in gtest's bracketed style so the figure lines up with the test output.
    std::printf("[          ] workshop search in 3000 controllers / 6000 visits: longest stall %lld ms\n",
                static_cast<long long>(probe.longest));
}

TEST_F(GuiWorkshopScreen, VehicleDialogRefusesABadVinAndSavesAGoodVehicle) {
    start(true);
    // The serial of the simulated controller, which is the key the vehicle is stored under.
    const std::string serial = doc->settings().m_devInfo.m_serial;
    // The device screen: no vehicle yet, its button opens the dialog.
    frame->onCommand(kCmdDevInfo);
    auto* info = dynamic_cast<CDevInfoView*>(frame->activeView());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->vehicleText(), pl::kWsVehicleOf + pl::kWsNoVehicle);
    ASSERT_TRUE(info->vehicleButton()->isEnabled());

    QString refusal;
    bool stayedOpen = false;
    // The screen hands its dialog to this runner instead of running it itself, so the click below
    // drives the dialog synchronously and gets back its result.
    CWorkshopView::setDialogRunner([&](QDialog& d) {
        auto& dlg = dynamic_cast<CVehicleDialog&>(d);
        dlg.show();
        dlg.field(CVehicleDialog::Plate)->setText(QStringLiteral("WE 4711K"));
        // The first OK is refused by the VIN check; the second by the year, which is not an
        // integer; the third is accepted.
        dlg.field(CVehicleDialog::Vin)->setText(QStringLiteral("WVWZZZ1JZXW00000I"));  // I is no VIN letter
        dlg.field(CVehicleDialog::Engine)->setText(QStringLiteral("1598"));
        dlg.field(CVehicleDialog::Owner)->setText(QStringLiteral("Jan Kowalski"));
        dlg.okButton()->click();
        refusal = dlg.problemText();
        // A refused OK must leave the dialog shown and not accepted.
        stayedOpen = dlg.isVisible() && dlg.result() != QDialog::Accepted;
        // A lowercase VIN is accepted and stored in uppercase, as the check on stored->vin shows.
        dlg.field(CVehicleDialog::Vin)->setText(QStringLiteral("wvwzzz1jzxw000001"));
        dlg.field(CVehicleDialog::Year)->setText(QStringLiteral("19x5"));
        dlg.okButton()->click();
        EXPECT_TRUE(dlg.problemText().startsWith(pl::kWsBadNumber)) << dlg.problemText().toStdString();
        dlg.field(CVehicleDialog::Year)->setText(QStringLiteral("2015"));
        dlg.okButton()->click();
        return dlg.result();
    });
    info->vehicleButton()->click();
    EXPECT_TRUE(refusal.startsWith(pl::kWsBadVin)) << refusal.toStdString();
    EXPECT_TRUE(stayedOpen);

    CWorkshopDb db;
    // Opens the file the window has been writing, which must already exist.
    db.openExisting(m_db);
    std::optional<SWorkshopVehicle> stored = db.vehicle(serial);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->plate, "WE 4711K");
    EXPECT_EQ(stored->vin, "WVWZZZ1JZXW000001");
    EXPECT_EQ(stored->engine, 1598);
    EXPECT_EQ(stored->year, 2015);
    EXPECT_EQ(stored->owner, "Jan Kowalski");
    // The device screen shows the plate now.
    EXPECT_TRUE(info->vehicleText().startsWith(pl::kWsVehicleOf + QStringLiteral("WE 4711K")))
        << info->vehicleText().toStdString();

    // The workshop screen finds the connected controller by its new plate.
    CWorkshopView* v = openScreen();
    ASSERT_NE(v, nullptr);
    // A lowercase prefix of the plate finds the controller.
    typeText(v->searchField(), QStringLiteral("we 47"));
    ASSERT_TRUE(waitFor([&] { return v->idle() && v->controllerList()->topLevelItemCount() == 1; }));
    EXPECT_EQ(v->chosenSerial(), serial);
    // Column 2 of the controller list holds the owner.
    EXPECT_EQ(v->controllerList()->topLevelItem(0)->text(2), QStringLiteral("Jan Kowalski"));
    // Forgetting the owner: asked, done, the plate stays.
    ASSERT_TRUE(v->forgetButton()->isEnabled());
    {
        // Scoped so that the Yes answer applies only to the box asked by forgetting.
        CBoxAnswerer yes(QMessageBox::Yes);
        v->forgetButton()->click();
        ASSERT_TRUE(waitFor([&] { return v->idle(); }));
        ASSERT_EQ(yes.seen.size(), 1u);
        EXPECT_TRUE(yes.seen[0].text.startsWith(pl::kWsForgetQuestion));
    }
    stored = db.vehicle(serial);
    // Forgetting may leave the owner either absent or empty; both count.
    EXPECT_TRUE(!stored->owner || stored->owner->empty());
    EXPECT_EQ(stored->plate, "WE 4711K");
    // The row is updated without a new search.
    EXPECT_EQ(v->controllerList()->topLevelItem(0)->text(2), QString());
}

TEST_F(GuiWorkshopScreen, RestoringAVisitsBackupLeavesTheControllerHoldingIt) {
    start(true);
    // Raw snapshots of the simulated controller's blocks before any write, to compare with after
    // the restore.
    const std::vector<uint8_t> base = sim->block(ESimBlock::Base);
    const std::vector<uint8_t> corrections = sim->block(ESimBlock::MainCorrection);
    // A screen's write changes the controller; the backup before it keeps the old values.
    using G = EBlock;
    ASSERT_TRUE(doc->keepGroups({G::Base}));
    // Each value is toggled so it changes whatever it started at: 2500 becomes 2000 and any other
    // value becomes 2500; the temperature goes from 45 to 40 or else to 45.
    doc->settings().m_base.m_switchRPM = doc->settings().m_base.m_switchRPM == 2500 ? 2000 : 2500;
    doc->settings().m_base.m_switchTempr = doc->settings().m_base.m_switchTempr == 45 ? 40 : 45;
    ASSERT_TRUE(doc->writeGroup(G::Base));
    ASSERT_TRUE(doc->keepGroups({G::MainCorr}));
    for (auto& c : doc->settings().m_mainCorr.m_mainCorr)
        c = c + 0.5;
    ASSERT_TRUE(doc->writeGroup(G::MainCorr));
    // Makes sure the writes reached the controller, so a matching block later proves the restore
    // and not a write that never happened.
    ASSERT_NE(sim->block(ESimBlock::Base), base);
    ASSERT_NE(sim->block(ESimBlock::MainCorrection), corrections);

    CWorkshopView* v = openScreen();
    ASSERT_NE(v, nullptr);
    // The connected controller and its visit with the backup come first.
    EXPECT_EQ(v->chosenSerial(), doc->settings().m_devInfo.m_serial);
    ASSERT_GE(v->visitList()->topLevelItemCount(), 1);
    // The screen starts on the visit the record opened for this connection.
    EXPECT_EQ(v->chosenVisit(), doc->workshopRecord()->visitId());
    EXPECT_TRUE(v->visitList()->topLevelItem(0)->text(3).contains(pl::kWsKindBackup));
    ASSERT_TRUE(v->restoreButton()->isEnabled());

    // Declined: nothing written.
    {
        // Answering No must leave the controller untouched, as the still-changed base block shows.
        CBoxAnswerer no(QMessageBox::No);
        v->restoreButton()->click();
        ASSERT_EQ(no.seen.size(), 1u);
        EXPECT_TRUE(no.seen[0].text.startsWith(pl::kRestoreBackupQuestion));
    }
    EXPECT_NE(sim->block(ESimBlock::Base), base);

    CBoxAnswerer yes(QMessageBox::Yes);
    // The probe runs only during the click, which includes answering the question box; the wait
    // for idle comes after it.
    SStallProbe probe;
    probe.start();
    v->restoreButton()->click();
    probe.stop();
    ASSERT_TRUE(waitFor([&] { return v->idle(); }));
    // The base block but its last four bytes, the stamp of the computer that
    // wrote it last, which is no setting and no part of a settings file.
    const std::vector<uint8_t> now = sim->block(ESimBlock::Base);
    ASSERT_EQ(now.size(), base.size());
    // Only the last four bytes may differ after the restore; the main correction block must match
    // in full.
    EXPECT_EQ(std::vector<uint8_t>(now.begin(), now.end() - 4), std::vector<uint8_t>(base.begin(), base.end() - 4));
    EXPECT_EQ(sim->block(ESimBlock::MainCorrection), corrections);
    // At least the question and the final message were shown, the final one saying the controller
    // holds the backup.
    ASSERT_GE(yes.seen.size(), 2u);
    EXPECT_EQ(yes.seen.back().text, pl::kWsRestoreHolds);
    EXPECT_LT(probe.longest, kMaxEventLoopStallMs) << "longest stall of the event loop, ms";
    // The restore leaves the controller connected.
    EXPECT_TRUE(doc->isConnected());
}

TEST_F(GuiWorkshopScreen, TheReportOfAVisitIsPrintedAndSaved) {
    start(true);
    CWorkshopView* v = openScreen();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->reportButton()->isEnabled());
    const QString pdf = m_dbDir.filePath(QStringLiteral("printed.pdf"));
    // Only a print dialog is accepted, with its printer sent to a PDF file; any other dialog is
    // rejected.
    CWorkshopView::setDialogRunner([&](QDialog& d) {
        auto* print = dynamic_cast<QPrintDialog*>(&d);
        if (!print)
            return int(QDialog::Rejected);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    v->printReport();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // More than 1000 bytes rules out an empty or unfinished PDF.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);

    // Saved through the core's renderer, as HTML naming the controller.
    const std::string html = m_dbDir.filePath(QStringLiteral("report.html")).toStdString();
    // The save dialog does not go through the runner, so a timer polls every 20 ms for a modal
    // QFileDialog and fills it in.
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            // fileNameEdit is the line edit of Qt's own file dialog; if it is not there yet, the
            // next tick tries again.
            auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name)
                return;
            name->setText(QString::fromStdString(html));
            // Accepting is queued so it runs from the dialog's own loop after this slot returns.
            QMetaObject::invokeMethod(dlg, "accept", Qt::QueuedConnection);
        }
    });
    answer.start();
    // Catches the box that confirms the save, to check its text below.
    CBoxAnswerer ok;
    v->saveReport();
    // Stopped after saveReport returns, so no later modal dialog is touched.
    answer.stop();
    ASSERT_TRUE(std::filesystem::exists(html));
    std::ifstream in(html);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The HTML must name the connected controller's serial.
    EXPECT_NE(text.find(doc->settings().m_devInfo.m_serial), std::string::npos);
    ASSERT_EQ(ok.seen.size(), 1u);
    // The confirmation names the full path that was typed into the dialog.
    EXPECT_EQ(ok.seen[0].text, pl::kWsReportSaved + QString::fromStdString(html));
}
