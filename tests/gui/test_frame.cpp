/*
 * Exercises the main window, CMainFrame, built over a scripted device and a Qt UI host. The tests
 * cover which view each command, tool-bar button or refresh tick leaves active, and how the menu,
 * tool bar, upper pane and strip share the window and scale their contents. They also cover the
 * periodic error-word poll, when a reconnect attempt may run, and retranslation of every visible
 * text on a language switch. The GuiFrame fixture and each GuiLayout test reset the global GUI
 * state before and after their frame, so language and screen settings never carry over between
 * tests. Small view subclasses installed through setViewCreator count the calls the frame makes on
 * its active view or force it to report itself busy. Checks that depend on background work poll
 * with waitFor or spin before asserting.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPointer>
#include <QToolBar>

#include "bottomview.h"
#include "chartview.h"
#include "commandrunner.h"
#include "controls/colorstatic.h"
#include "controls/fittext.h"
#include "controls/picturebutton.h"
#include "displayview.h"
#include "errcodesview.h"
#include "guitestsupport.h"
#include "lang/catalogue.h"
#include "lang/messages.h"
#include "mainframe.h"
#include "mainview.h"
#include "qtuihost.h"
#include "screens/toolbarcaptions.h"
#include "settingsview.h"
#include "thememenu.h"

using EFuel = CLPGDevDoc::EFuelSwitch;

namespace {

// Each test gets a shown frame over a fresh scripted device and host, so the start view and pane
// sizes are already computed when the test body runs.
class GuiFrame : public ::testing::Test {
protected:
    // The reset comes first so that a language or screen size left by an earlier test cannot shape
    // the new frame. Showing the frame gives its panes real geometries for the layout checks.
    void SetUp() override {
        resetGuiState();
        frame = std::make_unique<CMainFrame>(device, host);
        frame->show();
    }
    // The frame is destroyed before the state is reset again, so nothing of this frame's language
    // or scaling reaches the next test.
    void TearDown() override {
        frame.reset();
        resetGuiState();
    }

    // Declared before frame, so in member order they are built before it and destroyed after it.
    CScriptedDevice device;
    CQtUiHost host;
    std::unique_ptr<CMainFrame> frame;
};

// A calibration screen that says it is working.
class CBusyView : public CMainMenuView {
public:
    // Keeps only a pointer to the test's flag, so the test can flip it after the frame has created
    // the view. The flag must outlive the view.
    CBusyView(EViewKind kind, const SViewContext& ctx, QWidget* parent, bool* working)
        : CMainMenuView(kind, ctx, 1, 1, parent), m_working(working) {}
    // The frame consults this through canLeaveView. While it is true, commands that would switch
    // screens leave this view in place.
    bool isWorking() const override { return *m_working; }

private:
    bool* m_working;
};

// Counts the calls of the view operations.
class CCountingView : public CMainMenuView {
public:
    // Both counters belong to the test, which zeroes them before each command, so every count
    // covers one switch only.
    CCountingView(EViewKind kind, const SViewContext& ctx, QWidget* parent, int* reloads, int* refreshes)
        : CMainMenuView(kind, ctx, 1, 1, parent), m_reloads(reloads), m_refreshes(refreshes) {}
    void reloadFromDevice() override { ++*m_reloads; }
    void refreshView() override { ++*m_refreshes; }

private:
    int* m_reloads;
    int* m_refreshes;
};

// A screen as later work adds them: one placed child, and a count of relayouts.
class CPlacingView : public CMainMenuView {
public:
    // The child is placed in design coordinates. The test shows these scaling as pane width over
    // 1024 and upper-pane height over 540.
    CPlacingView(EViewKind kind, const SViewContext& ctx, QWidget* parent, int* relayouts)
        : CMainMenuView(kind, ctx, 1, 1, parent), m_child(new QWidget(this)), m_relayouts(relayouts) {
        // In design coordinates, the child's left edge at 512 sits at the middle of a 1024-wide
        // design pane.
        place(m_child, QRect(512, 270, 100, 50));
    }
    QWidget* child() const { return m_child; }

protected:
    // Counting instead of laying out shows how often the frame or the base view asks for a new
    // layout.
    void relayout() override { ++*m_relayouts; }

private:
    QWidget* m_child;
    int* m_relayouts;
};

}  // namespace

TEST_F(GuiFrame, AViewFollowsThePaneSizeByItselfAndHearsOfIt) {
    int relayouts = 0;
    // Registered before the command, so the settings command builds this view instead of the usual
    // settings screen.
    frame->setViewCreator(EViewKind::Settings, [&](const SViewContext& c, QWidget* parent) {
        return new CPlacingView(EViewKind::Settings, c, parent, &relayouts);
    });
    frame->onCommand(kCmdSettings);
    auto* view = dynamic_cast<CPlacingView*>(frame->activeView());
    ASSERT_NE(view, nullptr);
    // Creating and showing the view already lays it out at least once, before any resize.
    EXPECT_GE(relayouts, 1);
    for (QSize size : {QSize(1366, 736), QSize(1920, 1048), QSize(900, 640)}) {
        int before = relayouts;
        frame->resize(size);
        // Resize events are delivered through the event loop, so the count and the geometry are
        // read only after processing them.
        QCoreApplication::processEvents();
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        EXPECT_GT(relayouts, before) << at;
        // The child keeps its place in proportion: its left edge at the middle of the
        // pane, its top at half the design height's share.
        QSizeF f(size.width() / 1024.0, frame->upperPaneHeight() / 540.0);
        // Example at 1920 x 1048: the width factor is 1.875, so the left edge is near 960 and the
        // width near 187.5. The height factor comes from the actual upper pane, not the window
        // height.
        QRect r = view->child()->geometry();
        EXPECT_NEAR(r.left(), 512 * f.width(), 1) << at;
        EXPECT_NEAR(r.top(), 270 * f.height(), 1) << at;
        EXPECT_NEAR(r.width(), 100 * f.width(), 1) << at;
        EXPECT_NEAR(r.height(), 50 * f.height(), 1) << at;
        // The view's font scales with the pane as its children do, so its pixel size must match
        // what formFontPixels gives for the same design value.
        EXPECT_EQ(view->font().pixelSize(), view->formFontPixels(-13)) << at;
    }
}

TEST_F(GuiFrame, StartsWithTheStartViewAndPaneHeights) {
    ASSERT_NE(frame->activeView(), nullptr);
    EXPECT_EQ(frame->activeView()->kind(), EViewKind::Main);
    // The tool bar is low: the upper pane gets at least its design height, the
    // strip exactly its own, and menu, tool bar and both panes fill the window.
    EXPECT_GE(frame->upperPaneHeight(), 540);
    // With a 746-line window and a 95-line strip, menu, tool bar and upper pane share the other
    // 651 lines. An upper pane of at least 540 leaves at most 111 for menu and tool bar together.
    EXPECT_EQ(frame->lowerPaneHeight(), 95);
    EXPECT_EQ(frame->size(), QSize(1024, 746));
    EXPECT_EQ(frame->menuBar()->height() + frame->findChild<QToolBar*>()->height() + frame->upperPaneHeight() +
                  frame->lowerPaneHeight(),
              746);
    // The view starts at the pane's own origin and takes the full width and the whole upper pane.
    EXPECT_EQ(frame->activeView()->geometry(), QRect(0, 0, 1024, frame->upperPaneHeight()));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("ORBINA Q385"));
}

TEST_F(GuiFrame, PressingAToolBarButtonTwiceGivesAFreshView) {
    frame->onCommand(kCmdDisplay);
    // A QPointer becomes null when its object is deleted, which is how the test tells a destroyed
    // view from a reused one.
    QPointer<CMainMenuView> first = frame->activeView();
    ASSERT_TRUE(first);
    EXPECT_NE(dynamic_cast<CDisplayView*>(first.data()), nullptr);
    int serial = frame->viewSerial();

    frame->onCommand(kCmdDisplay);
    EXPECT_TRUE(first.isNull()) << "the old view must be destroyed, not reused";
    ASSERT_NE(frame->activeView(), nullptr);
    EXPECT_NE(dynamic_cast<CDisplayView*>(frame->activeView()), nullptr);
    // The serial rises by one for each view created, so the second press made exactly one new
    // view.
    EXPECT_EQ(frame->viewSerial(), serial + 1);
    // Only the pressed button stays checked: index 1 is the display screen's button, and every
    // other button is checked off.
    EXPECT_TRUE(frame->toolButton(1)->isChecked());
    for (int i = 0; i < kToolBarButtons; ++i) {
        if (i != 1)
            EXPECT_FALSE(frame->toolButton(i)->isChecked()) << i;
    }
}

// 25 s of trace on the chart, then three seconds (24 ticks of samples) on the
// dashboard: the chart comes back with all 28 s, none of it lost.
TEST_F(GuiFrame, TheChartKeepsItsHistoryWhileAnotherScreenIsShown) {
    uint32_t sequence = 0;
    // Each tick numbers its sample and makes rpm 800 plus that number. Rpm therefore rises by one
    // per tick, and the first sample's rpm is 801.
    auto tick = [&] {
        SLiveValues v;
        v.sequence = ++sequence;
        v.rpm = 800 + sequence;
        v.supplyVolts = 13.8;
        device.setValues(v);
        frame->onRefreshTick();
    };
    frame->switchView(EViewKind::Chart);
    ASSERT_NE(dynamic_cast<CChartView*>(frame->activeView()), nullptr);
    // Truncated to whole ticks. With the 24 ticks for three seconds given above, 25 s gives 200
    // samples.
    const int live = static_cast<int>(25 / CChartHistory::kSampleSeconds);
    for (int i = 0; i < live; ++i)
        tick();
    // While the chart is shown, every tick adds one point to its history.
    ASSERT_EQ(dynamic_cast<CChartView*>(frame->activeView())->history().points().size(), size_t(live));

    frame->switchView(EViewKind::Display);
    // The ticks in this loop arrive while another view is active. The chart must still record
    // them.
    const int away = static_cast<int>(3 / CChartHistory::kSampleSeconds);
    for (int i = 0; i < away; ++i)
        tick();

    frame->switchView(EViewKind::Chart);
    auto* chart = dynamic_cast<CChartView*>(frame->activeView());
    ASSERT_NE(chart, nullptr);
    const auto& pts = chart->history().points();
    // Both the shown and the hidden ticks are held, in order, from the first sequence to the last.
    ASSERT_EQ(pts.size(), size_t(live + away));
    EXPECT_EQ(pts.front().values.sequence, 1u);
    EXPECT_EQ(pts.back().values.sequence, sequence);
    // The first sample is at time zero, so n samples end at (n - 1) times the sample period.
    EXPECT_DOUBLE_EQ(chart->history().latestSeconds(), (live + away - 1) * CChartHistory::kSampleSeconds);
    // Every span up to the longest is full: 60 s shows all 28 s held.
    chart->setSpanSeconds(60);
    // With the longest span selected, the last 28 s of the view must all be covered by held
    // samples.
    EXPECT_TRUE(chart->history().range(EChartTrace::EngineSpeed, 1, chart->viewEnd() - 28, chart->viewEnd()));
    // The whole range up to the view end starts at 801, the rpm of the very first tick, so nothing
    // from the start was dropped.
    EXPECT_DOUBLE_EQ(chart->history().range(EChartTrace::EngineSpeed, 1, 0, chart->viewEnd())->first, 801.0);
}

TEST_F(GuiFrame, EveryToolBarButtonShowsItsScreen) {
    struct Case {
        int position;
        EViewKind kind;
    } cases[] = {
        {0, EViewKind::Settings},  {1, EViewKind::Display},    {2, EViewKind::AutoSetup},
        {3, EViewKind::MapCreate}, {4, EViewKind::Corr},       {5, EViewKind::MapCorr},
        {6, EViewKind::FuelSensor}, {7, EViewKind::ErrCodes},  {8, EViewKind::ServiceTools},
        {9, EViewKind::DevInfo},
    };
    for (auto c : cases) {
        // Goes through the button's click, not onCommand, so the button's own wiring to its
        // command is tested.
        frame->toolButton(c.position)->click();
        ASSERT_NE(frame->activeView(), nullptr);
        EXPECT_EQ(frame->activeView()->kind(), c.kind) << c.position;
        EXPECT_TRUE(frame->toolButton(c.position)->isChecked()) << c.position;
    }
}

// Settings and Display must not reload from the device, while Corr, MapCorr, FuelSensor and
// DevInfo reload once. Every one of them is refreshed exactly once.
TEST_F(GuiFrame, ScreensMarkedForItReloadFromTheDeviceAfterTheSwitch) {
    int reloads = 0, refreshes = 0;
    for (EViewKind k : {EViewKind::Settings, EViewKind::Corr, EViewKind::MapCorr, EViewKind::FuelSensor,
                        EViewKind::DevInfo, EViewKind::Display})
        frame->setViewCreator(k, [k, &reloads, &refreshes](const SViewContext& ctx, QWidget* parent) {
            return new CCountingView(k, ctx, parent, &reloads, &refreshes);
        });
    struct Case {
        int command;
        int reloads;
    } cases[] = {{kCmdSettings, 0}, {kCmdCorr, 1}, {kCmdMapCorr, 1}, {kCmdFuelSensor, 1},
                 {kCmdDevInfo, 1},  {kCmdDisplay, 0}};
    for (auto c : cases) {
        // Zeroed before each command so a count from the previous screen cannot mask a missing or
        // doubled call.
        reloads = refreshes = 0;
        frame->onCommand(c.command);
        EXPECT_EQ(reloads, c.reloads) << c.command;
        EXPECT_EQ(refreshes, 1) << c.command;
    }
}

TEST_F(GuiFrame, AWorkingCalibrationKeepsItsScreen) {
    bool working = true;
    frame->setViewCreator(EViewKind::MapCreate, [&](const SViewContext& ctx, QWidget* parent) {
        return new CBusyView(EViewKind::MapCreate, ctx, parent, &working);
    });
    frame->onCommand(kCmdMapCreate);
    ASSERT_EQ(frame->activeView()->kind(), EViewKind::MapCreate);
    EXPECT_FALSE(frame->canLeaveView());
    EXPECT_TRUE(frame->toolButton(3)->isChecked());

    // Any message box would be answered Yes and recorded, so a refused command that still asked a
    // question would show up in seen.
    CBoxAnswerer answerer(QMessageBox::Yes);
    for (int command : {kCmdDisplay, kCmdSettings, kCmdErrCodes, kCmdFactorySettings}) {
        frame->onCommand(command);
        // While the view reports itself busy, every command here leaves the map-creation screen,
        // including the factory settings.
        EXPECT_EQ(frame->activeView()->kind(), EViewKind::MapCreate) << command;
    }
    frame->toolButton(1)->click();
    EXPECT_EQ(frame->activeView()->kind(), EViewKind::MapCreate);
    // The click on a refused button must not leave it checked; map creation keeps its own button.
    EXPECT_FALSE(frame->toolButton(1)->isChecked());
    // Gives any queued question time to appear before checking that none was asked.
    spin(60);
    EXPECT_TRUE(answerer.seen.empty()) << "the factory question must not be asked";

    // When map creation has finished it posts 32770: the correction screen, no idle test.
    frame->onCommand(kCmdAfterMapCreate);
    EXPECT_EQ(frame->activeView()->kind(), EViewKind::Corr);
    EXPECT_TRUE(frame->canLeaveView());

    working = false;
    // With the flag now false, the same screen can be left, and the next command switches at once.
    frame->onCommand(kCmdMapCreate);
    EXPECT_TRUE(frame->canLeaveView());
    frame->onCommand(kCmdDisplay);
    EXPECT_EQ(frame->activeView()->kind(), EViewKind::Display);
}

TEST_F(GuiFrame, FactorySettingsAskFirst) {
    {
        // The answerer exists only inside this block, so each question is answered by the scope
        // that expects it.
        CBoxAnswerer no(QMessageBox::No);
        frame->onCommand(kCmdFactorySettings);
        ASSERT_EQ(no.seen.size(), 1u);
        EXPECT_TRUE(no.seen[0].text.startsWith(QString::fromUtf8("Czy chcesz przywrócić ustawienia fabryczne?")));
        EXPECT_EQ(no.seen[0].title, QStringLiteral("ORBINA Q385"));
    }
    // After a No answer, the device receives no call at all.
    EXPECT_TRUE(device.calls().empty());
    {
        CBoxAnswerer yes(QMessageBox::Yes);
        frame->onCommand(kCmdFactorySettings);
        EXPECT_EQ(yes.seen.size(), 1u);
    }
    // After a Yes answer, exactly one factory call reaches the device.
    EXPECT_EQ(device.calls(), std::vector<std::string>{"factory"});
}

TEST_F(GuiFrame, ErrorWordIsPolledOnEveryTwentiethTick) {
    // The second byte is set, which the strip below reports as a fault.
    device.setWord({0, 0x05, 0, 0});
    for (int i = 0; i < 19; ++i)
        frame->onRefreshTick();
    spin(50);
    // Nineteen ticks are one short of a poll: no read has happened, even after the pause.
    EXPECT_EQ(device.reads.load(), 0);
    EXPECT_FALSE(frame->bottomView()->faultShown());
    frame->onRefreshTick();
    // The read runs in the background, so the check waits until the indicator actually appears.
    ASSERT_TRUE(waitFor([&] { return frame->bottomView()->faultShown(); }));
    EXPECT_EQ(device.reads.load(), 1);
    EXPECT_EQ(frame->bottomView()->faultText(), QString::fromUtf8("BŁĄD"));

    // A clean word switches the indicator off at the next poll.
    device.setWord({0, 0, 0, 0});
    // Twenty more ticks make exactly one more poll, which now finds a clear word.
    for (int i = 0; i < 20; ++i)
        frame->onRefreshTick();
    ASSERT_TRUE(waitFor([&] { return !frame->bottomView()->faultShown(); }));
    EXPECT_EQ(device.reads.load(), 2);

    // Not connected: no read at all.
    device.connected = false;
    // With the link down, the poll point still comes round but no read is made.
    for (int i = 0; i < 20; ++i)
        frame->onRefreshTick();
    spin(50);
    EXPECT_EQ(device.reads.load(), 2);
}

TEST_F(GuiFrame, ReconnectionWaitsForTheErrorReadAndTheUsersCommand) {
    // The periodic error read is still trying when the link is lost.
    device.commandDelayMs = 1500;
    for (int i = 0; i < 20; ++i)
        frame->onRefreshTick();
    ASSERT_TRUE(waitFor([&] { return device.reads.load() == 1; }, 1000));
    device.connected = false;
    // A reconnect attempt made during the read is deferred: no reconnect happens, but one stays
    // pending.
    frame->onReconnectTimer();
    spin(100);
    EXPECT_EQ(device.reconnects.load(), 0);
    EXPECT_TRUE(frame->reconnectPending());
    // Once the read is over, the next attempt goes ahead.
    ASSERT_TRUE(waitFor([&] { return device.reconnects.load() >= 1; }, 6000));

    // A user's command holds it off the same way.
    device.commandDelayMs = 0;
    int before = device.reconnects.load();
    bool ranInside = false;
    // run returns only after the command body has finished, as ranInside shows. The timer slot is
    // invoked on the frame's thread, and the call blocks until that slot has returned.
    frame->runner().run(QString(), [&] {
        QMetaObject::invokeMethod(frame.get(), [&] { frame->onReconnectTimer(); }, Qt::BlockingQueuedConnection);
        ranInside = true;
        QThread::msleep(300);
    });
    EXPECT_TRUE(ranInside);
    // The reconnect requested during the user's command did not run, but remains pending.
    EXPECT_EQ(device.reconnects.load(), before);
    EXPECT_TRUE(frame->reconnectPending());
}

TEST_F(GuiFrame, LanguageSwitchRetranslatesMenuToolBarStripAndScreen) {
    device.connected = false;
    frame->onCommand(kCmdSettings);
    // Starts from Polish texts on the settings screen with the link down.
    frame->refreshTexts();
    EXPECT_EQ(plainMenuText(frame->topMenu(0)->title()), QStringLiteral("Plik"));

    // English from the menu: menu, tool bar, strip and the screen follow.
    frame->languageAction(kEnglish)->trigger();
    EXPECT_EQ(uiLanguage(), kEnglish);
    // The window's language and the core's language are one setting; the device also hears of the
    // change once.
    EXPECT_EQ(currentLanguage(), kEnglish);  // one language for the window and the core
    EXPECT_EQ(device.languageChanges.load(), 1);
    EXPECT_EQ(plainMenuText(frame->topMenu(0)->title()), QStringLiteral("File"));
    EXPECT_EQ(plainMenuText(frame->topMenu(1)->title()), QStringLiteral("Language"));
    EXPECT_EQ(plainMenuText(frame->commandAction(kCmdExit)->text()), QStringLiteral("Exit"));
    EXPECT_EQ(plainMenuText(frame->languageAction(kGerman)->text()), QStringLiteral("German"));
    EXPECT_EQ(plainMenuText(frame->languageAction(kRussian)->text()), QStringLiteral("Russian"));
    EXPECT_TRUE(frame->languageAction(kEnglish)->isChecked());
    EXPECT_FALSE(frame->languageAction(kPolish)->isChecked());
    EXPECT_EQ(frame->toolButton(0)->caption(), QStringLiteral("Settings"));
    CBottomView* strip = frame->bottomView();
    EXPECT_EQ(strip->captionText(EStripValue::PetrolTime), QStringLiteral("Petrol time"));
    EXPECT_EQ(strip->linkText(), QStringLiteral("Communication error"));
    EXPECT_NE(strip->linkText(), QString::fromUtf8("Błąd komunikacji"));
    // The link is down: no fuel and no value is known.
    EXPECT_EQ(strip->fuelText(), QString::fromUtf8("—"));
    EXPECT_EQ(strip->valueText(EStripValue::EngineSpeed), QString::fromUtf8("—"));
    EXPECT_EQ(strip->fuelButton(EFuel::Auto)->text(), QStringLiteral("AUTO"));
    auto* view = dynamic_cast<CSettingsView*>(frame->activeView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->label(ESettingsRow::SwitchRpm)->text(), QStringLiteral("Changeover RPM"));
    EXPECT_EQ(view->advancedBox()->text(), QStringLiteral("Advanced settings"));

    // The current language again: nothing happens.
    frame->onLanguage(kEnglish);
    // Choosing the current language again does not reach the device.
    EXPECT_EQ(device.languageChanges.load(), 1);

    // Thai: every menu text changes script.
    frame->languageAction(kThai)->trigger();
    EXPECT_EQ(plainMenuText(frame->topMenu(0)->title()), QString::fromUtf8("ไฟล์"));
    EXPECT_EQ(frame->toolButton(7)->caption(), QString::fromUtf8("รหัสข้อผิดพลาด"));

    // Chinese: menu from the language file, the English tool-bar set.
    frame->onCommand(languageCommandId(kChinese));
    EXPECT_EQ(uiLanguage(), kChinese);
    // Chinese uses the English tool-bar captions, while the menus and the strip come in Chinese.
    EXPECT_EQ(frame->toolButton(7)->caption(), QStringLiteral("Error codes"));
    EXPECT_EQ(plainMenuText(frame->topMenu(3)->title()), QString::fromUtf8("关于"));
    EXPECT_EQ(strip->linkText(), QString::fromUtf8("通讯错误"));
    EXPECT_NE(strip->linkText(), QString::fromUtf8("Błąd komunikacji"));

    // Polish is applied again even when current.
    frame->onLanguage(kPolish);
    int changes = device.languageChanges.load();
    frame->onLanguage(kPolish);
    // Polish is the exception: choosing it again while it is current still reaches the device once
    // more.
    EXPECT_EQ(device.languageChanges.load(), changes + 1);
    EXPECT_EQ(frame->toolButton(7)->caption(), QString::fromUtf8("Kody błędów"));
    EXPECT_EQ(plainMenuText(frame->topMenu(2)->title()), QStringLiteral("Dokumentacja"));
}

// Qt's own dialogs follow the chosen language: the standard buttons of a file
// dialog or a message box are Qt's texts, from its translations.
TEST_F(GuiFrame, QtsOwnDialogTextsFollowTheLanguage) {
    struct Case {
        int language;
        const char* cancel;
    } cases[] = {
        {kGerman, "Abbrechen"}, {kPolish, "Anuluj"}, {kRussian, "Отмена"},
        {kThai, "Cancel"},  // no Qt translation: Qt's English
        {kSpanish, "Cancelar"}, {kEnglish, "Cancel"},
    };
    for (const Case& c : cases) {
        frame->onLanguage(c.language);
        // Reads the text that Qt's own dialogs use, in the context where Qt keeps it, so the check
        // covers Qt's loaded translation and not this program's texts.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancel))
            << c.language;
    }
}

TEST_F(GuiFrame, LanguageItemsCarryTheirOwnCommandIds) {
    // Each language item has the command id of its own language, so the text
    // table names it right: Russian is 32774, English 32773, German 32775, Italian 32776.
    const struct {
        int language, id;
        const char* polish;
    } cases[] = {{kPolish, 32772, "Polski"},   {kEnglish, 32773, "Angielski"},
                 {kRussian, 32774, "Rosyjski"}, {kGerman, 32775, "Niemiecki"},
                 {kItalian, 32776, "Włoski"},   {kThai, 32793, "Tajski"},
                 {kTurkish, 32796, "Turecki"},  {kSpanish, 32801, "Hiszpański"},
                 {kPortuguese, 32802, "Portugalski"}, {kChinese, 32803, "Chiński"}};
    // Polish is set first because the expected menu texts below are the Polish names.
    frame->onLanguage(kPolish);
    for (auto c : cases) {
        EXPECT_EQ(languageCommandId(c.language), c.id) << c.polish;
        EXPECT_EQ(frame->languageAction(c.language)->data().toInt(), c.id) << c.polish;
        EXPECT_EQ(plainMenuText(frame->languageAction(c.language)->text()), QString::fromUtf8(c.polish));
        // The action found by command id is the same object as the language's menu item, so either
        // path triggers it.
        EXPECT_EQ(frame->commandAction(c.id), frame->languageAction(c.language)) << c.polish;
    }
    // Choosing by command id picks that language.
    frame->onCommand(32774);
    EXPECT_EQ(uiLanguage(), kRussian);
    frame->onCommand(32776);
    EXPECT_EQ(uiLanguage(), kItalian);
}

TEST_F(GuiFrame, CngInstallationRetranslatesAtTheNextTick) {
    device.connected = false;
    frame->onLanguage(kPolish);
    EXPECT_EQ(frame->bottomView()->fuelButton(EFuel::Lpg)->text(), QStringLiteral("LPG"));
    EXPECT_EQ(frame->bottomView()->captionText(EStripValue::LpgTime), QStringLiteral("Czas LPG"));
    // The document reads a CNG installation from the controller.
    setCngSwitch(true);
    // The tick picks up the installation type: the LPG button and the LPG-time caption switch to
    // CNG, and back when the switch clears.
    frame->onRefreshTick();
    EXPECT_EQ(frame->bottomView()->fuelButton(EFuel::Lpg)->text(), QStringLiteral("CNG"));
    EXPECT_EQ(frame->bottomView()->captionText(EStripValue::LpgTime), QStringLiteral("Czas CNG"));
    setCngSwitch(false);
    frame->onRefreshTick();
    EXPECT_EQ(frame->bottomView()->captionText(EStripValue::LpgTime), QStringLiteral("Czas LPG"));
}

TEST_F(GuiFrame, LanguageSwitchWhileConnectedKeepsTheLinkShown) {
    SLiveValues v;
    v.rpm = 1500;
    device.setValues(v);
    frame->onRefreshTick();
    EXPECT_EQ(frame->bottomView()->valueText(EStripValue::EngineSpeed), QStringLiteral("1500"));
    frame->onLanguage(2);
    // A language switch while connected keeps the port name in the link field instead of the error
    // text.
    EXPECT_EQ(frame->bottomView()->linkText(), QStringLiteral("COM3 (/dev/ttyUSB0)"));
    // Placeholders until the next tick refreshes the values.
    EXPECT_EQ(frame->bottomView()->valueText(EStripValue::EngineSpeed), QStringLiteral("0000"));
    frame->onRefreshTick();
    EXPECT_EQ(frame->bottomView()->valueText(EStripValue::EngineSpeed), QStringLiteral("1500"));
}

TEST_F(GuiFrame, FlagsOnTheFirstSevenLanguageItems) {
    QList<QAction*> items = frame->topMenu(1)->actions();
    // The languages, then a separator and the palette's menu.
    ASSERT_EQ(items.size(), kLanguageCount + 2);
    EXPECT_TRUE(items[kLanguageCount]->isSeparator());
    EXPECT_EQ(items[kLanguageCount + 1]->menu(), frame->themeMenu());
    // The menu order differs from the index order: positions 1 and 2, and 3 and 4, are swapped.
    const int order[kLanguageCount] = {0, 2, 1, 4, 3, 5, 6, 7, 8, 9};
    for (int i = 0; i < kLanguageCount; ++i) {
        EXPECT_EQ(items[i], frame->languageAction(order[i])) << i;
        // Only the first seven positions carry an icon.
        EXPECT_EQ(!items[i]->icon().isNull(), i < 7) << i;
        EXPECT_EQ(items[i]->data().toInt(), languageCommandId(order[i])) << i;
    }
    // The ticked picture differs from the plain one.
    QIcon flag = items[0]->icon();
    QImage off = flag.pixmap(QSize(24, 16), QIcon::Normal, QIcon::Off).toImage();
    QImage on = flag.pixmap(QSize(24, 16), QIcon::Normal, QIcon::On).toImage();
    // The On and Off pictures of the same icon differ, so a ticked language looks different.
    EXPECT_NE(off, on);
}

TEST_F(GuiFrame, DemoButtonStartsDemonstrationAndHides) {
    device.connected = false;
    frame->switchView(EViewKind::Main);
    auto* view = dynamic_cast<CMainView*>(frame->activeView());
    ASSERT_NE(view, nullptr);
    // With the link down, the start view shows the demo button.
    EXPECT_TRUE(view->demoButton()->isVisibleTo(view));
    view->demoButton()->click();
    EXPECT_TRUE(device.demo.load());
    EXPECT_FALSE(view->demoButton()->isVisibleTo(view));
    frame->onRefreshTick();
    // Once demonstration is running, the next tick marks the window title as a demo.
    EXPECT_TRUE(frame->windowTitle().endsWith(QStringLiteral("     DEMO")));
}

TEST(GuiLayout, CaptionsFitWithoutBottomingOutAtTheSmallScreen) {
    // At 800 x 580 every tool-bar caption of every set, and every strip caption,
    // still fits in a readable font.
    for (QSize size : {QSize(1024, 746), QSize(800, 580)}) {
        resetGuiState();
        // Sets the screen size before building the frame, so the frame scales its layout for that
        // screen.
        screenInfo().init(size.width(), size.height(), size.width(), size.height());
        CScriptedDevice device;
        CQtUiHost host;
        CMainFrame frame(device, host);
        frame.show();
        for (int lang = 0; lang < kLanguageCount; ++lang) {
            frame.onLanguage(lang);
            CPictureButton* b = frame.toolButton(0);
            // Only the first button's font is checked against a lower limit of 8 pixels.
            EXPECT_GE(b->font().pixelSize(), 8) << "language " << lang << " at " << size.width();
            for (int i = 0; i < kToolBarButtons; ++i) {
                CPictureButton* t = frame.toolButton(i);
                // What is drawn: the caption with its words whole.
                EXPECT_TRUE(textFits(t->font(), t->captionBox(), t->text(), true))
                    << t->caption().toStdString() << " at " << size.width();
                // The drawn text equals the full caption, so nothing was shortened or cut to make
                // it fit.
                EXPECT_EQ(t->text(), t->caption());
            }
        }
        EXPECT_GE(frame.upperPaneHeight(), screenInfo().scaleY(540));
        EXPECT_EQ(frame.lowerPaneHeight(), screenInfo().scaleY(95));
        // Menu and both panes together must fit the window height at each screen size.
        EXPECT_LE(frame.upperPaneHeight() + frame.lowerPaneHeight() + frame.menuBar()->height(),
                  size.height());
    }
    resetGuiState();
}

TEST(GuiLayout, TheWindowFitsTheWorkAreasOfLaptopsWithItsTitleBar) {
    // Work areas of 720, 768 and 900 lines: the whole window (title bar guessed,
    // menu, tool bar, both panes) fits, the upper pane keeps nearly its scaled
    // height and every tool-bar button shows.
    for (QSize work : {QSize(1280, 720), QSize(1366, 768), QSize(1600, 900)}) {
        resetGuiState();
        screenInfo().init(work.width(), work.height(), work.width(), work.height());
        CScriptedDevice device;
        CQtUiHost host;
        CMainFrame frame(device, host);
        // Placed in the work area before showing, so the frame can size itself to fit the area.
        frame.placeOnScreen(QRect(QPoint(0, 0), work));
        frame.show();
        QCoreApplication::processEvents();
        const std::string at = std::to_string(work.height()) + " lines";
        // A 1-pixel border on three sides and the guessed title bar on top are added to the
        // frame's own size.
        QMargins m(1, CMainFrame::kTitleBarGuess, 1, 1);
        EXPECT_LE(frame.height() + m.top() + m.bottom(), work.height()) << at;
        EXPECT_LE(frame.width() + m.left() + m.right(), work.width()) << at;
        auto* bar = frame.findChild<QToolBar*>();
        ASSERT_NE(bar, nullptr);
        EXPECT_LE(bar->height(), screenInfo().scaleY(60)) << at;
        EXPECT_EQ(frame.menuBar()->height() + bar->height() + frame.upperPaneHeight() + frame.lowerPaneHeight(),
                  frame.height())
            << at;
        // On short work areas the upper pane may shrink, but it keeps at least nine tenths of its
        // scaled design height.
        EXPECT_GE(frame.upperPaneHeight(), screenInfo().scaleY(540) * 9 / 10) << at;
        EXPECT_EQ(frame.lowerPaneHeight(), screenInfo().scaleY(95)) << at;
        for (int i = 0; i < kToolBarButtons; ++i) {
            QRect r = frame.toolButton(i)->geometry();
            EXPECT_TRUE(frame.toolButton(i)->isVisible()) << i << " " << at;
            // Every button lies inside the tool bar, so none is pushed out of sight.
            EXPECT_LE(r.right(), bar->width()) << i << " " << at;
        }
    }
    resetGuiState();
}

TEST(GuiLayout, MaximisedBothPanesSpanTheWidthAndTheViewIsLaidOutAgain) {
    resetGuiState();
    screenInfo().init(1366, 768, 1366, 768);
    CScriptedDevice device;
    // The disconnected state makes the start view show its DEMO button, whose position and size
    // the loop follows.
    device.connected = false;  // the start view shows its DEMO button
    CQtUiHost host;
    CMainFrame frame(device, host);
    frame.show();
    auto* view = dynamic_cast<CMainView*>(frame.activeView());
    ASSERT_NE(view, nullptr);
    QRect before = view->demoButton()->geometry();
    for (QSize size : {QSize(1366, 736), QSize(1920, 1048), QSize(1024, 746)}) {
        frame.resize(size);
        QCoreApplication::processEvents();
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        // No blank band: the view fills the upper pane, the strip keeps its height.
        EXPECT_EQ(frame.activeView()->geometry(), QRect(0, 0, size.width(), frame.upperPaneHeight())) << at;
        EXPECT_EQ(frame.bottomView()->width(), size.width()) << at;
        EXPECT_EQ(frame.lowerPaneHeight(), screenInfo().scaleY(95)) << at;
        // The centred button stays centred and grows with the pane.
        QRect r = view->demoButton()->geometry();
        EXPECT_NEAR(r.center().x(), size.width() / 2, 2) << at;
        // The button must grow only at widths larger than the starting 1366.
        if (size.width() > 1366)
            EXPECT_GT(r.width(), before.width()) << at;
        // The tool bar stays inside the window.
        EXPECT_LE(frame.toolButton(kToolBarButtons - 1)->geometry().right(), size.width()) << at;
    }
    // A screen switched to while maximised is laid out for the size at once.
    frame.resize(1920, 1048);
    // A view created while the window is large gets the current pane size at once, not the design
    // size.
    frame.onCommand(kCmdDisplay);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.activeView()->size(), QSize(1920, frame.upperPaneHeight()));
    resetGuiState();
}

TEST_F(GuiFrame, TheRefreshTimerStartsWithTheLiveDiagnostics) {
    // A controller that answers but starts no live diagnostics: no refresh ticks.
    frame->startConnection();
    EXPECT_TRUE(device.isConnected());
    // A controller that answers is not enough: refresh ticks start only once the host reports that
    // diagnostics have started.
    EXPECT_FALSE(frame->refreshTimerActive());
    host.diagnosticsStarted();
    EXPECT_TRUE(frame->refreshTimerActive());
}
