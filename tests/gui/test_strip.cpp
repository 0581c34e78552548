/*
 * Tests the status strip at the bottom of the main window against a scripted device. It covers the
 * placeholders while the link is down, the value texts taken from the newest sample, the fuel and
 * fault fields and the fuel buttons. Each test builds a fresh CMainFrame in SetUp over the
 * fixture's own device and host, and reaches the strip through the frame. The frame member is
 * declared after device and host, so it is destroyed before them, and TearDown destroys it
 * explicitly even earlier.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include "bottomview.h"
#include "commandrunner.h"
#include "controls/colorstatic.h"
#include "guitestsupport.h"
#include "mainframe.h"
#include "qtuihost.h"

using EFuel = CLPGDevDoc::EFuelSwitch;

namespace {

// Sends a left-button press and then a release to the widget's centre with
// QApplication::sendEvent, which delivers them at once. The release carries no held buttons, so
// the widget handles a complete click before this returns.
void clickCentre(QWidget* w) {
    const QPointF at = QRectF(w->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

class GuiStrip : public ::testing::Test {
protected:
    // resetGuiState runs before the frame is built so that state left by an earlier test does not
    // leak in. The frame is shown so that visibility, cursor and mouse checks behave as they do on
    // screen.
    void SetUp() override {
        resetGuiState();
        frame = std::make_unique<CMainFrame>(device, host);
        frame->show();
        // Non-owning pointer into the frame; it dangles once TearDown resets the frame.
        strip = frame->bottomView();
    }
    void TearDown() override { frame.reset(); }

    // One sample with every field set. Each test expects fuelState 3 to show as LPG, while a copy
    // with fuelState 2 shows the petrol text. The texts expected from these numbers are listed in
    // FormattedValuesFromTheNewestSampleWhileUp, for example 110.4 kPa shows as "110" and 14.35 V
    // as "14.3".
    SLiveValues sample() const {
        SLiveValues v;
        v.fuelState = 3;
        v.petrolTimeMs = 3.08;
        v.lpgTimeMs = -135.27;
        v.rpm = 960.0;
        v.gasPressureKPa = 110.4;
        v.gasTemprC = 50.0;
        v.reducerTemprC = 70.0;
        v.supplyVolts = 14.35;
        v.intakeVacuumKPa = 101.0;
        return v;
    }

    CScriptedDevice device;
    CQtUiHost host;
    std::unique_ptr<CMainFrame> frame;
    CBottomView* strip = nullptr;
};

// The eight strip values in a fixed order, so the loops can pair index i with the i-th expected
// text; those loops use the literal 8, which must match this count.
const EStripValue kAll[] = {EStripValue::PetrolTime,   EStripValue::LpgTime,
                            EStripValue::EngineSpeed,  EStripValue::GasPressure,
                            EStripValue::GasTempr,     EStripValue::ReducerTempr,
                            EStripValue::SupplyVoltage, EStripValue::IntakeVacuum};

}  // namespace

TEST_F(GuiStrip, PlaceholdersAndRedLinkWhileDown) {
    device.connected = false;
    device.setValues(sample());
    // Puts the strip into its down state explicitly, so the checks test what a dropped link shows
    // rather than what construction left behind.
    strip->resetDisplay();
    strip->setConnectionState(false);
    strip->refreshFromSample();  // the link is down: nothing changes
    // Nothing is measured while the link is down: a dash, not a zero that reads as a value.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(strip->valueText(kAll[i]), QString::fromUtf8("—")) << i;
    EXPECT_EQ(strip->linkText(), QString::fromUtf8("Błąd komunikacji"));
    EXPECT_EQ(strip->linkField()->background(), QColor(180, 0, 0));
    // No fuel is known without the link: a dash on grey, not "BENZYNA" on red.
    EXPECT_EQ(strip->fuelText(), QString::fromUtf8("—"));
    EXPECT_EQ(strip->fuelField()->background(), QColor(195, 195, 195));
    EXPECT_EQ(strip->faultText(), QString());
    EXPECT_EQ(strip->faultField()->background(), QColor(195, 195, 195));
    // The value fields keep their own pale background while the link is down; only the link field
    // turns red.
    EXPECT_EQ(strip->valueField(EStripValue::EngineSpeed)->background(), QColor(255, 250, 250));
    EXPECT_EQ(strip->captionText(EStripValue::ReducerTempr), QStringLiteral("T. reduktora"));
}

TEST_F(GuiStrip, FormattedValuesFromTheNewestSampleWhileUp) {
    // Before any sample has arrived the engine speed shows "0000", not the dash shown while the
    // link is down.
    strip->refreshFromSample();  // connected, but no sample yet: placeholders stay
    EXPECT_EQ(strip->valueText(EStripValue::EngineSpeed), QStringLiteral("0000"));

    device.setValues(sample());
    strip->setConnectionState(true);
    strip->refreshFromSample();
    // Texts in kAll order for sample(): the times keep two decimals (-135.27), the speed,
    // pressure, temperatures and vacuum show as whole numbers (110.4 becomes "110"), and the
    // supply voltage keeps one decimal (14.35 becomes "14.3").
    const char* expected[] = {"3.08", "-135.27", "960", "110", "50", "70", "14.3", "101"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(strip->valueText(kAll[i]), QString::fromUtf8(expected[i])) << i;
    EXPECT_EQ(strip->fuelText(), QStringLiteral("LPG"));
    EXPECT_EQ(strip->fuelField()->background(), QColor(0, 0, 190));
    EXPECT_EQ(strip->fuelField()->foreground(), QColor(255, 255, 255));
    // The port in use stands in the green link field.
    EXPECT_EQ(strip->linkText(), QStringLiteral("COM3 (/dev/ttyUSB0)"));
    EXPECT_EQ(strip->linkField()->background(), QColor(140, 180, 140));

    // Only the fuel state changes, so any change in the strip comes from that field alone.
    SLiveValues petrol = sample();
    petrol.fuelState = 2;
    device.setValues(petrol);
    strip->refreshFromSample();
    EXPECT_EQ(strip->fuelText(), QStringLiteral("BENZYNA"));

    // The link drops: the values stay frozen at their last texts.
    device.connected = false;
    // A newer sample with a different speed is waiting on the disconnected device; the strip still
    // shows 960, which proves that refreshes are ignored while the link is down.
    SLiveValues later = sample();
    later.rpm = 3000;
    device.setValues(later);
    strip->refreshFromSample();
    EXPECT_EQ(strip->valueText(EStripValue::EngineSpeed), QStringLiteral("960"));
}

TEST_F(GuiStrip, FaultIndicator) {
    strip->setDeviceErrorState(true);
    EXPECT_EQ(strip->faultText(), QString::fromUtf8("BŁĄD"));
    EXPECT_EQ(strip->faultField()->background(), QColor(180, 0, 0));
    strip->setDeviceErrorState(false);
    EXPECT_EQ(strip->faultText(), QString());
    EXPECT_EQ(strip->faultField()->background(), QColor(195, 195, 195));
    // Resetting the controller clears it through the host, from any thread.
    strip->setDeviceErrorState(true);
    // The fault is cleared from another thread, so the strip's update has to reach the GUI thread;
    // waitFor gives it time to arrive instead of checking at once.
    std::thread t([&] { host.setDeviceFault(false); });
    t.join();
    ASSERT_TRUE(waitFor([&] { return !strip->faultShown(); }));
}

TEST_F(GuiStrip, FuelButtonsSwitchAndShowTheFuel) {
    struct Case {
        EFuel button;
        const char* call;
        const char* shown;
    } cases[] = {{EFuel::Lpg, "lpg", "LPG"},
                 {EFuel::Petrol, "petrol", "BENZYNA"},
                 {EFuel::Lpg, "lpg", "LPG"},
                 {EFuel::Auto, "auto", "BENZYNA"}};
    // device.calls() accumulates every switch the device received, so the expected list grows by
    // one per case; after the second click it is {"lpg", "petrol"}.
    std::vector<std::string> expectedCalls;
    for (auto& c : cases) {
        strip->fuelButton(c.button)->click();
        expectedCalls.push_back(c.call);
        EXPECT_EQ(device.calls(), expectedCalls);
        EXPECT_EQ(strip->fuelText(), QString::fromUtf8(c.shown)) << c.call;
        // The chosen mode stays pressed, the other two not.
        EXPECT_EQ(strip->chosenFuel(), c.button) << c.call;
        // Exactly one of the three buttons may be checked, the one just clicked.
        for (EFuel b : {EFuel::Petrol, EFuel::Auto, EFuel::Lpg})
            EXPECT_EQ(strip->fuelButton(b)->isChecked(), b == c.button) << c.call;
    }
    // The link drops: which mode the controller is in is no longer known.
    strip->setConnectionState(false);
    EXPECT_FALSE(strip->chosenFuel().has_value());
    for (EFuel b : {EFuel::Petrol, EFuel::Auto, EFuel::Lpg})
        EXPECT_FALSE(strip->fuelButton(b)->isChecked());
}

TEST_F(GuiStrip, FailedSwitchShowsItsMessageAndKeepsTheFuel) {
    struct Case {
        EFuel button;
        const char* message;
    } cases[] = {
        {EFuel::Petrol, "Nie powiodło się przełączenie na benzynę!"},
        {EFuel::Auto, "Nie powiodło się przełączenie w tryb AUTO!"},
        {EFuel::Lpg, "Nie powiodło się przełączenie na LPG!"},
    };
    // A successful switch to LPG first, so there is a known earlier choice for the refused
    // switches to fall back to.
    strip->fuelButton(EFuel::Lpg)->click();
    ASSERT_EQ(strip->chosenFuel(), EFuel::Lpg);
    strip->showLPG();
    // From here on, every switch the device receives fails.
    device.petrolOk = device.autoOk = device.lpgOk = false;
    for (auto& c : cases) {
        // Each case starts from the LPG text, so a failed switch can be seen to leave it
        // unchanged.
        strip->showLPG();
        // Scoped to one case, so seen holds only the box that this click raised.
        CBoxAnswerer answerer;
        strip->fuelButton(c.button)->click();
        ASSERT_EQ(answerer.seen.size(), 1u) << c.message;
        EXPECT_EQ(answerer.seen[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Critical);
        EXPECT_EQ(answerer.seen[0].title, QStringLiteral("ORBINA Q385"));
        EXPECT_EQ(strip->fuelText(), QStringLiteral("LPG"));
        // A refused switch leaves the mode chosen before (LPG) pressed, not the one clicked.
        EXPECT_EQ(strip->chosenFuel(), EFuel::Lpg) << c.message;
        // The clicked button ends checked only when it is LPG itself, the choice that was already
        // in force.
        EXPECT_EQ(strip->fuelButton(c.button)->isChecked(), c.button == EFuel::Lpg) << c.message;
        EXPECT_TRUE(strip->fuelButton(EFuel::Lpg)->isChecked()) << c.message;
    }
}

TEST_F(GuiStrip, ButtonsDoNothingWhileTheLinkIsDown) {
    device.connected = false;
    for (EFuel b : {EFuel::Petrol, EFuel::Auto, EFuel::Lpg})
        strip->fuelButton(b)->click();
    EXPECT_TRUE(device.calls().empty());
    // No command reached the runner either, not just the device.
    EXPECT_EQ(frame->runner().completedCount(), 0);
    for (EFuel b : {EFuel::Petrol, EFuel::Auto, EFuel::Lpg})
        EXPECT_FALSE(strip->fuelButton(b)->isChecked());
}

TEST_F(GuiStrip, ClickingTheFaultFieldOpensTheErrorCodes) {
    // Switches to the display view first, so that a change to the error-code view can be seen.
    frame->onCommand(kCmdDisplay);
    ASSERT_NE(frame->activeView(), nullptr);
    ASSERT_EQ(frame->activeView()->kind(), EViewKind::Display);
    strip->setDeviceErrorState(true);
    // With a fault shown, the field offers a pointing cursor and a tooltip as the signs that it
    // can be clicked.
    EXPECT_EQ(strip->faultField()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(strip->faultField()->toolTip().isEmpty());
    // A click beside the field (on a value) does not open them.
    clickCentre(strip->valueField(EStripValue::EngineSpeed));
    EXPECT_EQ(frame->activeView()->kind(), EViewKind::Display);
    clickCentre(strip->faultField());
    ASSERT_NE(frame->activeView(), nullptr);
    EXPECT_EQ(frame->activeView()->kind(), EViewKind::ErrCodes);
}

TEST_F(GuiStrip, ButtonsKeepTheWindowAliveDuringASlowSwitch) {
    // Ten attempts with pauses take seconds: the switch runs on the worker.
    device.commandDelayMs = 1500;
    // Counts 20 ms timer ticks while click() is running. A timer can fire only if events are
    // processed meanwhile, so more than 30 ticks (about 600 ms) means the click waited in a
    // running event loop while the 1500 ms switch ran elsewhere.
    int ticks = 0;
    QTimer probe;
    probe.setInterval(20);
    QObject::connect(&probe, &QTimer::timeout, [&] { ++ticks; });
    probe.start();
    strip->fuelButton(EFuel::Lpg)->click();
    probe.stop();
    EXPECT_GT(ticks, 30);
    EXPECT_EQ(strip->fuelText(), QStringLiteral("LPG"));
}
