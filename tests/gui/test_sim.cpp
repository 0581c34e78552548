// The window on the real document and the simulated controller on a
// pseudo-terminal: what the fitter sees when the controller answers, falls
// silent, switches fuel, refuses, and reports faults.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

#include "app/lpgdevdoc.h"
#include "data/settingsfile.h"
#include "bottomview.h"
#include "commandrunner.h"
#include "controls/analogdisplay.h"
#include "controls/clock.h"
#include "controls/colorstatic.h"
#include "controls/picturebutton.h"
#include "displayview.h"
#include "errcodesview.h"
#include "guitestsupport.h"
#include "simwindow_fixture.h"
#include "lang/messages.h"
#include "link/serialport.h"
#include "mainframe.h"
#include "mapcreateview.h"
#include "timecorrview.h"
#include "platform/portcatalogue.h"
#include "qtuihost.h"
#include "screens/docdevice.h"
#include "simcontroller.h"

using EFuel = CLPGDevDoc::EFuelSwitch;

namespace {

const QColor kGreen(140, 180, 140);
const QColor kRed(180, 0, 0);

class GuiSim : public CSimWindowTest {
protected:
    // The window unconnected on the simulator: each test starts the connection.
    void SetUp() override {
        SSimOptions o;
        o.seed = 7;
        ASSERT_NO_FATAL_FAILURE(startWindow(o, false));
        strip = frame->bottomView();
    }
    void TearDown() override {
        CSimWindowTest::TearDown();
        CSerialPort::setReadTimeoutMs(0);
    }

    // The line's read time-out of the ports opened from now on in this test. A
    // test that waits out many time-outs of a silent controller uses a short one
    // (still far above what the simulator needs to answer on a loaded machine).
    static constexpr uint32_t kShortReadTimeoutMs = 250;
    void useReadTimeoutMs(uint32_t ms) { CSerialPort::setReadTimeoutMs(ms); }

    // Starts as the program does and waits for the first values on the strip.
    void startAndWaitForValues() {
        frame->startConnection();
        ASSERT_TRUE(doc->isConnected());
        ASSERT_TRUE(waitFor([&] { return valuesShown(); }, 8000));
    }
    bool valuesShown() const {
        // Neither the placeholders of a link without samples nor the dash of a link down.
        const QString volts = strip->valueText(EStripValue::SupplyVoltage);
        const QString rpm = strip->valueText(EStripValue::EngineSpeed);
        return volts != QStringLiteral("0.0") && rpm != QStringLiteral("0000") && volts != QString::fromUtf8("—") &&
               rpm != QString::fromUtf8("—");
    }
    QString linkLabel() const { return QString::fromStdString(m_catalogue.label(1)); }

    CBottomView* strip = nullptr;
};

}  // namespace

TEST_F(GuiSim, StartShowsTheStripValuesAndTheGreenLink) {
    startAndWaitForValues();
    EXPECT_TRUE(frame->refreshTimerActive());
    EXPECT_EQ(strip->linkText(), linkLabel());
    EXPECT_TRUE(strip->linkText().contains(QString::fromStdString(m_simPort)));
    EXPECT_EQ(strip->linkField()->background(), kGreen);
    // A warm idling engine on petrol: a speed, a voltage about 14 V, the petrol field.
    EXPECT_GT(strip->valueText(EStripValue::EngineSpeed).toDouble(), 300.0);
    double volts = strip->valueText(EStripValue::SupplyVoltage).toDouble();
    EXPECT_GT(volts, 10.0);
    EXPECT_LT(volts, 16.0);
    EXPECT_EQ(strip->fuelText(), QStringLiteral("BENZYNA"));
    EXPECT_EQ(strip->faultText(), QString());
}

TEST_F(GuiSim, SilentControllerShowsTheLinkErrorAndReconnects) {
    useReadTimeoutMs(kShortReadTimeoutMs);
    startAndWaitForValues();
    sim->setSilent(true);
    // The polling thread gives up after a run of failed samples (more than ten,
    // each waiting for its time-out).
    ASSERT_TRUE(waitFor([&] { return strip->linkText() == QString::fromUtf8("Błąd komunikacji"); }, 45000));
    EXPECT_EQ(strip->linkField()->background(), kRed);
    EXPECT_FALSE(doc->isConnected());

    // With the link down nothing is measured: every field says "—", also after a language change.
    EXPECT_EQ(strip->valueText(EStripValue::SupplyVoltage), QString::fromUtf8("—"));
    frame->languageAction(kEnglish)->trigger();
    EXPECT_EQ(strip->valueText(EStripValue::SupplyVoltage), QString::fromUtf8("—"));
    EXPECT_EQ(strip->valueText(EStripValue::EngineSpeed), QString::fromUtf8("—"));
    EXPECT_EQ(strip->linkText(), QStringLiteral("Communication error"));
    frame->languageAction(kPolish)->trigger();

    sim->setSilent(false);
    ASSERT_TRUE(waitFor([&] { return doc->isConnected() && strip->linkText() == linkLabel(); }, 45000));
    EXPECT_EQ(strip->linkField()->background(), kGreen);
    ASSERT_TRUE(waitFor([&] { return valuesShown(); }, 8000));
}

TEST_F(GuiSim, PulledLineShowsTheLinkErrorWithinThirteenSeconds) {
    startAndWaitForValues();
    // The periodic error read falls due right after the line goes quiet: it must
    // not hold the line while the polling thread's samples are failing.
    while (frame->errorPollCountdown().left() > 1)
        frame->errorPollCountdown().tick();
    QElapsedTimer pulled;
    pulled.start();
    sim->setSilent(true);
    ASSERT_TRUE(waitFor([&] { return strip->linkText() == QString::fromUtf8("Błąd komunikacji"); }, 30000));
    qint64 ms = pulled.elapsed();
    std::printf("[          ] link loss shown after %lld ms\n", static_cast<long long>(ms));
    EXPECT_LE(ms, 13000);
    EXPECT_EQ(strip->linkField()->background(), kRed);
    // The values stop where they were.
    QString speed = strip->valueText(EStripValue::EngineSpeed);
    waitFor([] { return false; }, 700);
    EXPECT_EQ(strip->valueText(EStripValue::EngineSpeed), speed);
}

TEST_F(GuiSim, LoadingASettingsFileWhileDisconnectedOffersTheFileThenReportsTheWrite) {
    // The controller has not been connected: the menu command still opens the file
    // choice, and the settings that cannot be written are reported.
    ASSERT_FALSE(doc->isConnected());
    const std::string file = m_home.filePath(QStringLiteral("car.ssf")).toStdString();
    ASSERT_TRUE(writeSettingsFile(file, CLPGSettings()));
    bool dialogSeen = false;
    QStringList boxes;
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dlg = qobject_cast<QFileDialog*>(modal)) {
            dialogSeen = true;
            // Typed as a user types it: the dialog is on top with its name
            // field focused, where selectFile() leaves a focused field alone.
            auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(file));
            QMetaObject::invokeMethod(dlg, "accept", Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text();
            box->accept();
        }
    });
    answer.start();
    frame->commandAction(kCmdLoadSettings)->trigger();
    answer.stop();
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(boxes, QStringList{QString::fromUtf8("Nie powiodło się ustawienie urządzenia!")});
    EXPECT_FALSE(doc->isConnected());
}

TEST_F(GuiSim, FuelButtonsSwitchTheController) {
    startAndWaitForValues();
    strip->fuelButton(EFuel::Lpg)->click();
    EXPECT_EQ(strip->fuelText(), QStringLiteral("LPG"));
    EXPECT_EQ(strip->fuelField()->background(), QColor(0, 0, 190));
    ASSERT_TRUE(waitFor([&] { return sim->fuel() == ESimFuel::Lpg; }, 3000));
    // The next samples report gas: the field stays on LPG.
    spin(1200);
    EXPECT_EQ(strip->fuelText(), QStringLiteral("LPG"));

    strip->fuelButton(EFuel::Petrol)->click();
    EXPECT_EQ(strip->fuelText(), QStringLiteral("BENZYNA"));
    ASSERT_TRUE(waitFor([&] { return sim->fuel() == ESimFuel::Petrol; }, 3000));

    strip->fuelButton(EFuel::Auto)->click();
    EXPECT_EQ(strip->fuelText(), QStringLiteral("BENZYNA"));
    EXPECT_EQ(sim->fuelMode(), ESimFuelMode::Auto);
    EXPECT_TRUE(host.shownMessages().isEmpty());
}

TEST_F(GuiSim, RefusedSwitchShowsItsMessage) {
    startAndWaitForValues();
    sim->refuseNext(10);
    CBoxAnswerer answerer;
    strip->fuelButton(EFuel::Lpg)->click();
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("ORBINA Q385"));
    EXPECT_EQ(answerer.seen[0].text, QString::fromUtf8("Nie powiodło się przełączenie na LPG!"));
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(strip->fuelText(), QStringLiteral("BENZYNA"));
    EXPECT_EQ(sim->fuel(), ESimFuel::Petrol);
}

TEST_F(GuiSim, DashboardButtonTwiceGivesAFreshViewThatFollowsTheEngine) {
    startAndWaitForValues();
    frame->toolButton(1)->click();
    QPointer<CMainMenuView> first = frame->activeView();
    ASSERT_TRUE(dynamic_cast<CDisplayView*>(first.data()));
    frame->toolButton(1)->click();
    ASSERT_TRUE(waitFor([&] { return first.isNull(); }, 1000));
    auto* second = dynamic_cast<CDisplayView*>(frame->activeView());
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(frame->toolButton(1)->isChecked());
    // The dials follow the live samples.
    ASSERT_TRUE(waitFor([&] { return second->display()->rpmClock()->value() > 300.0; }, 3000));
}

TEST_F(GuiSim, ErrorBitsLightTheStripAndAppearDecoded) {
    startAndWaitForValues();
    sim->setErrors({0x00, 0x05, 0x02, 0x00});
    // The error word is read on every twentieth tick.
    for (int i = 0; i < 20; ++i)
        frame->onRefreshTick();
    ASSERT_TRUE(waitFor([&] { return strip->faultShown(); }, 4000));
    EXPECT_EQ(strip->faultText(), QString::fromUtf8("BŁĄD"));
    EXPECT_EQ(strip->faultField()->background(), kRed);

    frame->onCommand(kCmdErrCodes);
    auto* view = dynamic_cast<CErrCodesView*>(frame->activeView());
    ASSERT_NE(view, nullptr);
    view->readButton()->click();
    QString text = view->shownText();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Błąd wtryskiwacza LPG 1 - Przekroczenie prądu lub")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Błąd wtryskiwacza LPG 3 - Przekroczenie prądu")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Błąd czujnika ciśnienia")));

    // A new language decodes the same word again at once, without another read.
    frame->languageAction(kEnglish)->trigger();
    QString english = view->shownText();
    EXPECT_NE(english, text);
    QString expected = QString::fromStdString(device->decodeErrors({0x00, 0x05, 0x02, 0x00}));
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(english, expected);
    frame->languageAction(kPolish)->trigger();
    EXPECT_EQ(view->shownText(), text);

    // Cleared by restarting the controller: the text goes, and the next read finds nothing.
    sim->setErrors({0, 0, 0, 0});
    {
        CBoxAnswerer yes(QMessageBox::Yes);
        view->clearButton()->click();
        EXPECT_EQ(yes.seen.size(), 1u) << "asked before the controller restarts";
    }
    EXPECT_TRUE(view->shownText().isEmpty());
    for (int i = 0; i < 20; ++i)
        frame->onRefreshTick();
    ASSERT_TRUE(waitFor([&] { return !strip->faultShown(); }, 4000));
}

// Faults of the controller's own memory: the strip lights, the screen names them
// on a line of their own.
TEST_F(GuiSim, AMemoryFaultLightsTheStripAndHasALineOfItsOwn) {
    startAndWaitForValues();
    sim->setErrors({0xFF, 0x00, 0x00, 0x00});
    for (int i = 0; i < 20; ++i)
        frame->onRefreshTick();
    ASSERT_TRUE(waitFor([&] { return strip->faultShown(); }, 4000));
    EXPECT_EQ(strip->faultField()->background(), kRed);

    frame->onCommand(kCmdErrCodes);
    auto* view = dynamic_cast<CErrCodesView*>(frame->activeView());
    ASSERT_NE(view, nullptr);
    view->readButton()->click();
    EXPECT_EQ(view->shownText(),
              QString::fromUtf8("\nbłąd pamięci sterownika (EEPROM): Błąd zapisu do pamięci EEPROM, Błąd odczytu z "
                                "pamięci EEPROM, Błąd ustawienia adresu pamięci EEPROM, Błąd zapisu struktury do "
                                "pamięci EEPROM, Błąd odczytu struktury z pamięci EEPROM, Błędny typ struktury "
                                "pamięci EEPROM, Błąd sumy kontrolnej w pamięci EEPROM \n"));
}

TEST_F(GuiSim, TheWindowKeepsPaintingWhileASwitchTriesASilentController) {
    useReadTimeoutMs(kShortReadTimeoutMs);
    startAndWaitForValues();
    sim->setSilent(true);
    CBoxAnswerer answerer;
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    int beats = 0;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
        ++beats;
    });
    clock.start();
    probe.start();
    // Ten attempts, each after half a second and waiting for a reply that never
    // comes: at least two thirds of that (ten seconds with the real time-out).
    strip->fuelButton(EFuel::Lpg)->click();
    probe.stop();
    qint64 took = clock.elapsed();
    EXPECT_GT(took, 10 * (500 + static_cast<qint64>(CSerialPort::readTimeoutMs())) * 2 / 3);
    EXPECT_LT(longest, kMaxEventLoopStallMs) << "longest stall of the event loop, ms";
    EXPECT_GT(beats, took / 20);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QString::fromUtf8("Nie powiodło się przełączenie na LPG!"));
    std::printf("[          ] switch against a silent controller: %lld ms, longest stall %lld ms\n",
                static_cast<long long>(took), static_cast<long long>(longest));
}

// ---- map creation and the time-correction chart ----------------------------------------------

namespace {

// Bins of a fuel holding enough points to count.
int fullBins(CMapCreateSession& session, bool petrol) {
    int n = 0;
    for (int b = 0; b < kMapBinCount; ++b)
        n += session.recording().bin(petrol, b).count >= kMapMinBinPoints;
    return n;
}

void key(QWidget* w, int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void mouse(QWidget* w, QEvent::Type type, QPointF at) {
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST_F(GuiSim, DriveStopAndComputeLandOnTheCurveTheControllerHolds) {
    startAndWaitForValues();
    sim->setEngine(ESimEngine::Drive);
    frame->onCommand(kCmdMapCreate);
    auto* view = dynamic_cast<CMapCreateView*>(frame->activeView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->driveButton()->isEnabled());
    EXPECT_FALSE(view->computeButton()->isEnabled());

    view->driveButton()->click();
    EXPECT_TRUE(view->stopButton()->isEnabled());
    EXPECT_FALSE(view->driveButton()->isEnabled());
    // Two of the drive's loads on petrol, then the same two on gas.
    CMapCreateSession& session = frame->screenState().mapCreation;
    ASSERT_TRUE(waitFor([&] { return fullBins(session, true) >= 2; }, 10000));
    sim->setFuel(ESimFuel::Lpg);
    ASSERT_TRUE(waitFor([&] { return strip->fuelText() == QStringLiteral("LPG"); }, 3000));
    sim->setEngine(ESimEngine::Drive);
    ASSERT_TRUE(waitFor([&] { return fullBins(session, false) >= 2; }, 10000));
    EXPECT_FALSE(view->vacuumText().isEmpty());
    EXPECT_FALSE(view->chart()->points().empty());
    // The frame keeps the screen while it records.
    frame->onCommand(kCmdDisplay);
    EXPECT_EQ(frame->activeView(), view);

    view->stopButton()->click();
    ASSERT_TRUE(view->computeButton()->isEnabled());
    const TBandValues added = correctionsToAdd(session.recording());
    EXPECT_GT(added[1], 5.0);  // the simulated car is about 9 % lean at 1..2 ms
    view->computeButton()->click();
    ASSERT_TRUE(waitFor([&] { return frame->activeView() && frame->activeView()->kind() == EViewKind::Corr; }, 3000));
    // Computing again would add the corrections twice.
    EXPECT_FALSE(session.buttons().compute);

    auto* corr = dynamic_cast<CCorrView*>(frame->activeView());
    ASSERT_NE(corr, nullptr);
    const auto held = sim->block(ESimBlock::SetupTimes);
    for (int i = 0; i < kTimeCorrPoints; ++i) {
        EXPECT_EQ(corr->chart()->point(i), roundPercent(added[static_cast<size_t>(i)])) << i;
        EXPECT_EQ(held[static_cast<size_t>(i)] - 100, corr->chart()->point(i)) << i;
        EXPECT_EQ(held[static_cast<size_t>(20 + i)], held[static_cast<size_t>(i)]) << i;
    }
    EXPECT_EQ(held[40], 0);
    // The current petrol time is marked.
    ASSERT_TRUE(waitFor([&] { return corr->chart()->timeMarker().has_value(); }, 2000));
}

TEST_F(GuiSim, ChartKeysAndDragWriteOncePerChange) {
    std::string hex;
    for (int n = 0; n < 40; ++n)
        hex += n == 3 ? "95" : "64";  // entry 4 at +49
    ASSERT_EQ(sim->command("block setupTimes " + hex + "00"), "OK");
    startAndWaitForValues();
    frame->onCommand(kCmdCorr);
    auto* view = dynamic_cast<CCorrView*>(frame->activeView());
    ASSERT_NE(view, nullptr);
    CTimeCorrChart* chart = view->chart();
    chart->setFocus();
    chart->selectPoint(3);
    ASSERT_EQ(chart->point(3), 49);

    sim->clearRequests();
    QElapsedTimer t;
    t.start();
    key(chart, Qt::Key_Up);  // 49 -> 50: one write, then the pause
    EXPECT_GE(t.elapsed(), 100);
    EXPECT_EQ(sim->requestCount(7), 1u);
    EXPECT_EQ(chart->point(3), 50);
    EXPECT_EQ(sim->block(ESimBlock::SetupTimes)[3], 150);
    key(chart, Qt::Key_Up);  // at 50: nothing
    EXPECT_EQ(sim->requestCount(7), 1u);
    EXPECT_EQ(chart->point(3), 50);
    for (int i = 0; i < 3; ++i)
        key(chart, Qt::Key_Down);
    EXPECT_EQ(sim->requestCount(7), 4u);
    EXPECT_EQ(sim->block(ESimBlock::SetupTimes)[3], 147);
    key(chart, Qt::Key_Right);
    EXPECT_EQ(chart->selected(), 4);

    // A drag released where it started writes nothing; a drag to +10 writes once.
    const QPointF at = chart->pointCentre(4);
    mouse(chart, QEvent::MouseButtonPress, at);
    EXPECT_TRUE(chart->dragging());
    mouse(chart, QEvent::MouseMove, at + QPointF(0, -40));
    mouse(chart, QEvent::MouseMove, at);
    mouse(chart, QEvent::MouseButtonRelease, at);
    EXPECT_EQ(sim->requestCount(7), 4u);
    double y10 = at.y();
    while (chart->percentAt(y10) < 10.0)
        y10 -= 1.0;
    mouse(chart, QEvent::MouseButtonPress, at);
    mouse(chart, QEvent::MouseMove, QPointF(at.x(), y10));
    mouse(chart, QEvent::MouseButtonRelease, QPointF(at.x(), y10));
    EXPECT_EQ(sim->requestCount(7), 5u);
    EXPECT_EQ(sim->block(ESimBlock::SetupTimes)[4], 110);

    // A refused write: the message, and the chart shows what the controller holds.
    sim->refuseNext(10);
    CBoxAnswerer answerer;
    key(chart, Qt::Key_Up);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QString::fromUtf8("Nie powiodło się wpisanie ustawień do urządzenia!"));
    EXPECT_EQ(chart->point(4), 10);
    EXPECT_EQ(doc->settings().setupTimes1(5), 10);
}

TEST_F(GuiSim, ConnectingSaysWhichSettingsGroupsWereNotRead) {
    sim->refuseReads(ESimBlock::Extended, 10);
    CBoxAnswerer answerer;
    frame->startConnection();
    ASSERT_TRUE(doc->isConnected());
    ASSERT_FALSE(answerer.seen.empty());
    EXPECT_EQ(answerer.seen.back().text,
              QString::fromUtf8("Nie odczytano ze sterownika grup ustawień: m_advancedSetup"));
    EXPECT_EQ(answerer.seen.back().icon, QMessageBox::Warning);
    EXPECT_EQ(doc->unreadGroupNames(), "m_advancedSetup");
}
