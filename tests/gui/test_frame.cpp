#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPointer>

#include "bottomview.h"
#include "commandrunner.h"
#include "controls/colorstatic.h"
#include "controls/fittext.h"
#include "controls/picturebutton.h"
#include "displayview.h"
#include "errcodesview.h"
#include "guitestsupport.h"
#include "mainframe.h"
#include "mainview.h"
#include "placeholderview.h"
#include "qtuihost.h"
#include "screens/toolbarcaptions.h"
#include "standindevice.h"

namespace {

class GuiFrame : public ::testing::Test {
protected:
    void SetUp() override {
        resetGuiState();
        frame = std::make_unique<CMainFrame>(device, host);
        frame->show();
    }
    void TearDown() override {
        frame.reset();
        resetGuiState();
    }

    CScriptedDevice device;
    CQtUiHost host;
    std::unique_ptr<CMainFrame> frame;
};

// A calibration screen that says it is working.
class CBusyView : public CMainMenuView {
public:
    CBusyView(EViewKind kind, const SViewContext& ctx, QWidget* parent, bool* working)
        : CMainMenuView(kind, ctx, 1, 1, parent), m_working(working) {}
    bool isWorking() const override { return *m_working; }

private:
    bool* m_working;
};

// Counts the calls of the view operations.
class CCountingView : public CMainMenuView {
public:
    CCountingView(EViewKind kind, const SViewContext& ctx, QWidget* parent, int* reloads, int* refreshes)
        : CMainMenuView(kind, ctx, 1, 1, parent), m_reloads(reloads), m_refreshes(refreshes) {}
    void reloadFromDevice() override { ++*m_reloads; }
    void refreshView() override { ++*m_refreshes; }

private:
    int* m_reloads;
    int* m_refreshes;
};

}  // namespace

TEST_F(GuiFrame, StartsWithTheStartViewAndPaneHeights) {
    ASSERT_NE(frame->activeView(), nullptr);
    EXPECT_EQ(frame->activeView()->kind(), EViewKind::Main);
    EXPECT_EQ(frame->upperPaneHeight(), 540);
    EXPECT_GE(frame->lowerPaneHeight(), 95);
    EXPECT_EQ(frame->size(), QSize(1024, 746));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("ORBINA Q385"));
}

TEST_F(GuiFrame, PressingAToolBarButtonTwiceGivesAFreshView) {
    frame->onCommand(kCmdDisplay);
    QPointer<CMainMenuView> first = frame->activeView();
    ASSERT_TRUE(first);
    EXPECT_NE(dynamic_cast<CDisplayView*>(first.data()), nullptr);
    int serial = frame->viewSerial();

    frame->onCommand(kCmdDisplay);
    EXPECT_TRUE(first.isNull()) << "the old view must be destroyed, not reused";
    ASSERT_NE(frame->activeView(), nullptr);
    EXPECT_NE(dynamic_cast<CDisplayView*>(frame->activeView()), nullptr);
    EXPECT_EQ(frame->viewSerial(), serial + 1);
    EXPECT_TRUE(frame->toolButton(1)->isChecked());
    for (int i = 0; i < kToolBarButtons; ++i) {
        if (i != 1)
            EXPECT_FALSE(frame->toolButton(i)->isChecked()) << i;
    }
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
        frame->toolButton(c.position)->click();
        ASSERT_NE(frame->activeView(), nullptr);
        EXPECT_EQ(frame->activeView()->kind(), c.kind) << c.position;
        EXPECT_TRUE(frame->toolButton(c.position)->isChecked()) << c.position;
        if (auto* p = dynamic_cast<CPlaceholderView*>(frame->activeView())) {
            // A screen not built yet says which one it is.
            EXPECT_TRUE(p->message().contains(QString::fromStdString(toolBarCaption(0, c.position))));
            EXPECT_TRUE(p->message().contains(QStringLiteral("nie jest jeszcze zbudowany")));
        }
    }
}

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

    CBoxAnswerer answerer(QMessageBox::Yes);
    for (int command : {kCmdDisplay, kCmdSettings, kCmdErrCodes, kCmdFactorySettings}) {
        frame->onCommand(command);
        EXPECT_EQ(frame->activeView()->kind(), EViewKind::MapCreate) << command;
    }
    frame->toolButton(1)->click();
    EXPECT_EQ(frame->activeView()->kind(), EViewKind::MapCreate);
    EXPECT_FALSE(frame->toolButton(1)->isChecked());
    spin(60);
    EXPECT_TRUE(answerer.seen.empty()) << "the factory question must not be asked";

    // When map creation has finished it posts 32770: the correction screen, no idle test.
    frame->onCommand(kCmdAfterMapCreate);
    EXPECT_EQ(frame->activeView()->kind(), EViewKind::Corr);
    EXPECT_TRUE(frame->canLeaveView());

    working = false;
    frame->onCommand(kCmdMapCreate);
    EXPECT_TRUE(frame->canLeaveView());
    frame->onCommand(kCmdDisplay);
    EXPECT_EQ(frame->activeView()->kind(), EViewKind::Display);
}

TEST_F(GuiFrame, FactorySettingsAskFirst) {
    {
        CBoxAnswerer no(QMessageBox::No);
        frame->onCommand(kCmdFactorySettings);
        ASSERT_EQ(no.seen.size(), 1u);
        EXPECT_EQ(no.seen[0].text, QString::fromUtf8("Czy chcesz przywrócić ustawienia fabryczne?"));
        EXPECT_EQ(no.seen[0].title, QStringLiteral("ORBINA Q385"));
    }
    EXPECT_TRUE(device.calls().empty());
    {
        CBoxAnswerer yes(QMessageBox::Yes);
        frame->onCommand(kCmdFactorySettings);
        EXPECT_EQ(yes.seen.size(), 1u);
    }
    EXPECT_EQ(device.calls(), std::vector<std::string>{"factory"});
}

TEST_F(GuiFrame, ErrorWordIsPolledOnEveryTwentiethTick) {
    device.setWord({0, 0x05, 0, 0});
    for (int i = 0; i < 19; ++i)
        frame->onRefreshTick();
    spin(50);
    EXPECT_EQ(device.reads.load(), 0);
    EXPECT_FALSE(frame->bottomView()->faultShown());
    frame->onRefreshTick();
    ASSERT_TRUE(waitFor([&] { return frame->bottomView()->faultShown(); }));
    EXPECT_EQ(device.reads.load(), 1);
    EXPECT_EQ(frame->bottomView()->faultText(), QString::fromUtf8("BŁĄD"));

    // A clean word switches the indicator off at the next poll.
    device.setWord({0, 0, 0, 0});
    for (int i = 0; i < 20; ++i)
        frame->onRefreshTick();
    ASSERT_TRUE(waitFor([&] { return !frame->bottomView()->faultShown(); }));
    EXPECT_EQ(device.reads.load(), 2);

    // Not connected: no read at all.
    device.connected = false;
    for (int i = 0; i < 20; ++i)
        frame->onRefreshTick();
    spin(50);
    EXPECT_EQ(device.reads.load(), 2);
}

TEST_F(GuiFrame, LanguageSwitchRetranslatesMenuToolBarStripAndScreen) {
    // Every language gets its own visible marker.
    setUiTranslator([](std::string_view s) {
        int n = uiLanguage();
        return n == 0 ? std::string(s) : "[" + std::to_string(n) + "]" + std::string(s);
    });
    device.connected = false;
    frame->onCommand(kCmdSettings);
    frame->refreshTexts();
    EXPECT_EQ(frame->topMenu(0)->title(), QStringLiteral("Plik"));

    frame->languageAction(1)->trigger();
    EXPECT_EQ(uiLanguage(), 1);
    EXPECT_EQ(device.languageChanges.load(), 1);
    EXPECT_EQ(frame->topMenu(0)->title(), QStringLiteral("[1]Plik"));
    EXPECT_EQ(frame->topMenu(1)->title(), QString::fromUtf8("[1]Język"));
    EXPECT_EQ(frame->commandAction(kCmdExit)->text(), QString::fromUtf8("[1]Wyjście"));
    EXPECT_EQ(frame->languageAction(4)->text(), QStringLiteral("[1]Niemiecki"));
    EXPECT_TRUE(frame->languageAction(1)->isChecked());
    EXPECT_FALSE(frame->languageAction(0)->isChecked());
    EXPECT_EQ(frame->toolButton(0)->caption(), QStringLiteral("Settings"));
    CBottomView* strip = frame->bottomView();
    EXPECT_EQ(strip->captionText(EStripValue::PetrolTime), QStringLiteral("[1]Czas benz."));
    EXPECT_EQ(strip->linkText(), QString::fromUtf8("[1]Błąd komunikacji"));
    EXPECT_EQ(strip->fuelText(), QStringLiteral("[1]BENZYNA"));
    EXPECT_EQ(strip->valueText(EStripValue::EngineSpeed), QStringLiteral("[1]0000"));
    auto* view = dynamic_cast<CPlaceholderView*>(frame->activeView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->message().startsWith(QStringLiteral("Settings\n[1]")));

    // The current language again: nothing happens.
    frame->onLanguage(1);
    EXPECT_EQ(device.languageChanges.load(), 1);

    // Chinese keeps the English tool-bar set.
    frame->onCommand(languageCommandId(9));
    EXPECT_EQ(uiLanguage(), 9);
    EXPECT_EQ(frame->toolButton(7)->caption(), QStringLiteral("Error codes"));
    EXPECT_EQ(frame->topMenu(3)->title(), QStringLiteral("[9]O programie"));

    // Polish is applied again even when current.
    frame->onLanguage(0);
    int changes = device.languageChanges.load();
    frame->onLanguage(0);
    EXPECT_EQ(device.languageChanges.load(), changes + 1);
    EXPECT_EQ(frame->toolButton(7)->caption(), QString::fromUtf8("Kody błędów"));
}

TEST_F(GuiFrame, LanguageSwitchWhileConnectedKeepsTheLinkShown) {
    SLiveValues v;
    v.rpm = 1500;
    device.setValues(v);
    frame->onRefreshTick();
    EXPECT_EQ(frame->bottomView()->valueText(EStripValue::EngineSpeed), QStringLiteral("1500"));
    frame->onLanguage(2);
    EXPECT_EQ(frame->bottomView()->linkText(), QStringLiteral("COM3 (/dev/ttyUSB0)"));
    // Placeholders until the next tick refreshes the values.
    EXPECT_EQ(frame->bottomView()->valueText(EStripValue::EngineSpeed), QStringLiteral("0000"));
    frame->onRefreshTick();
    EXPECT_EQ(frame->bottomView()->valueText(EStripValue::EngineSpeed), QStringLiteral("1500"));
}

TEST_F(GuiFrame, FlagsOnTheFirstSevenLanguageItems) {
    QList<QAction*> items = frame->topMenu(1)->actions();
    ASSERT_EQ(items.size(), kLanguageCount);
    const int order[kLanguageCount] = {0, 2, 1, 4, 3, 5, 6, 7, 8, 9};
    for (int i = 0; i < kLanguageCount; ++i) {
        EXPECT_EQ(items[i], frame->languageAction(order[i])) << i;
        EXPECT_EQ(!items[i]->icon().isNull(), i < 7) << i;
        EXPECT_EQ(items[i]->data().toInt(), languageCommandId(order[i])) << i;
    }
    // The ticked picture differs from the plain one.
    QIcon flag = items[0]->icon();
    QImage off = flag.pixmap(QSize(24, 16), QIcon::Normal, QIcon::Off).toImage();
    QImage on = flag.pixmap(QSize(24, 16), QIcon::Normal, QIcon::On).toImage();
    EXPECT_NE(off, on);
}

TEST_F(GuiFrame, DemoButtonStartsDemonstrationAndHides) {
    device.connected = false;
    frame->switchView(EViewKind::Main);
    auto* view = dynamic_cast<CMainView*>(frame->activeView());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->demoButton()->isVisibleTo(view));
    view->demoButton()->click();
    EXPECT_TRUE(device.demo.load());
    EXPECT_FALSE(view->demoButton()->isVisibleTo(view));
    frame->onRefreshTick();
    EXPECT_TRUE(frame->windowTitle().endsWith(QStringLiteral("     DEMO")));
}

TEST(GuiLink, LostLinkShowsTheErrorAndReconnects) {
    resetGuiState();
    CQtUiHost host;
    CStandInDevice::SOptions opt;
    opt.sim = true;
    opt.samplePeriodMs = 20;
    opt.switchPauseMs = 5;
    CStandInDevice device(host, opt);
    CMainFrame frame(device, host);
    frame.show();
    frame.startConnection();
    ASSERT_TRUE(device.isConnected());
    ASSERT_TRUE(waitFor([&] { return device.newestValues().has_value(); }));
    frame.onRefreshTick();
    CBottomView* strip = frame.bottomView();
    EXPECT_EQ(strip->linkText(), QStringLiteral("COM1 (q385-sim)"));
    EXPECT_EQ(strip->linkField()->background(), QColor(140, 180, 140));
    EXPECT_NE(strip->valueText(EStripValue::SupplyVoltage), QStringLiteral("0.0"));

    // The controller falls silent: after a run of failed samples the link is lost.
    device.setResponding(false);
    ASSERT_TRUE(waitFor([&] { return !device.isConnected(); }, 5000));
    ASSERT_TRUE(waitFor([&] { return strip->linkText() == QString::fromUtf8("Błąd komunikacji"); }));
    EXPECT_EQ(strip->linkField()->background(), QColor(180, 0, 0));
    EXPECT_TRUE(frame.reconnectPending());

    // It answers again: the reconnection timer brings the link back.
    device.setResponding(true);
    ASSERT_TRUE(waitFor([&] { return device.isConnected(); }, 8000));
    ASSERT_TRUE(waitFor([&] { return strip->linkText() == QStringLiteral("COM1 (q385-sim)"); }));
}

TEST(GuiLayout, CaptionsFitWithoutBottomingOutAtTheSmallScreen) {
    // At 800 x 580 every tool-bar caption of every set, and every strip caption,
    // still fits in a readable font.
    for (QSize size : {QSize(1024, 746), QSize(800, 580)}) {
        resetGuiState();
        screenScale().init(size.width(), size.height(), size.width(), size.height());
        CScriptedDevice device;
        CQtUiHost host;
        CMainFrame frame(device, host);
        frame.show();
        for (int lang = 0; lang < kLanguageCount; ++lang) {
            frame.onLanguage(lang);
            CPictureButton* b = frame.toolButton(0);
            EXPECT_GE(b->font().pixelSize(), 8) << "language " << lang << " at " << size.width();
            for (int i = 0; i < kToolBarButtons; ++i) {
                CPictureButton* t = frame.toolButton(i);
                EXPECT_TRUE(textFits(t->font(), t->captionBox(), t->caption(), true))
                    << t->caption().toStdString() << " at " << size.width();
            }
        }
        EXPECT_EQ(frame.upperPaneHeight(), screenScale().scaleY(540));
        EXPECT_GE(frame.lowerPaneHeight(), screenScale().scaleY(95));
        EXPECT_LE(frame.upperPaneHeight() + frame.lowerPaneHeight() + frame.menuBar()->height(),
                  size.height());
    }
    resetGuiState();
}
