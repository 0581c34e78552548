#include <gtest/gtest.h>

#include <QComboBox>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include "bottomview.h"
#include "commandrunner.h"
#include "controls/analogdisplay.h"
#include "displayview.h"
#include "errcodesview.h"
#include "guitestsupport.h"
#include "mainframe.h"
#include "qtuihost.h"
#include "appoptions.h"
#include "lang/language.h"
#include "screenshots.h"

namespace {

class GuiScreens : public ::testing::Test {
protected:
    void SetUp() override {
        resetGuiState();
        frame = std::make_unique<CMainFrame>(device, host);
        frame->show();
    }
    void TearDown() override { frame.reset(); }

    CErrCodesView* errView() { return dynamic_cast<CErrCodesView*>(frame->activeView()); }
    CDisplayView* displayView() { return dynamic_cast<CDisplayView*>(frame->activeView()); }

    CScriptedDevice device;
    CQtUiHost host;
    std::unique_ptr<CMainFrame> frame;
};

SLiveValues dashboardSample() {
    SLiveValues v;
    v.rpm = 2400;
    v.gasPressureKPa = 112;
    v.gasTemprC = 46;
    for (int i = 0; i < kMaxCylinders; ++i)
        v.cylinders[i] = {4.0 + i, 5.0 + i};
    return v;
}

}  // namespace

TEST_F(GuiScreens, DashboardFollowsTheNewestSample) {
    device.setValues(dashboardSample());
    frame->onCommand(kCmdDisplay);
    CDisplayView* view = displayView();
    ASSERT_NE(view, nullptr);
    CAnalogDisplay* d = view->display();
    EXPECT_EQ(d->bars()->cellCount(), 4);
    frame->onRefreshTick();
    EXPECT_DOUBLE_EQ(d->rpmClock()->value(), 2400);
    EXPECT_DOUBLE_EQ(d->pressClock()->value(), 112);
    EXPECT_DOUBLE_EQ(d->temprClock()->value(), 46);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(d->bars()->petrolValue(i), 4.0 + i);
        EXPECT_DOUBLE_EQ(d->bars()->lpgValue(i), 5.0 + i);
    }
    // The same value again repaints nothing.
    int repaints = d->rpmClock()->repaintRequests();
    frame->onRefreshTick();
    EXPECT_EQ(d->rpmClock()->repaintRequests(), repaints);

    // The link down: the dials stop where they are.
    device.connected = false;
    SLiveValues later = dashboardSample();
    later.rpm = 5000;
    device.setValues(later);
    frame->onRefreshTick();
    EXPECT_DOUBLE_EQ(d->rpmClock()->value(), 2400);
    // The bars stop too, through the lost link and a new language alike.
    frame->bottomView()->setConnectionState(false);
    view->refreshView();
    frame->onLanguage(kEnglish);
    frame->resize(frame->width() + 200, frame->height() + 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(d->bars()->cellCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(d->bars()->petrolValue(i), 4.0 + i) << i;
        EXPECT_DOUBLE_EQ(d->bars()->lpgValue(i), 5.0 + i) << i;
    }
    EXPECT_DOUBLE_EQ(d->rpmClock()->value(), 2400);
}

TEST_F(GuiScreens, DashboardBarsFitTheirScaleToTheValuesOrTakeTheFittersChoice) {
    SLiveValues idle = dashboardSample();
    for (int i = 0; i < kMaxCylinders; ++i)
        idle.cylinders[i] = {2.8, 3.1};
    device.setValues(idle);
    frame->onCommand(kCmdDisplay);
    CAnalogDisplay* d = displayView()->display();
    CInjTimesBarDisplay* bars = d->bars();
    ASSERT_TRUE(bars->decorated());
    frame->onRefreshTick();
    // An idle of about 3 ms on a 5 ms scale: the bars stand over half the height, not a sliver of 30 ms.
    EXPECT_DOUBLE_EQ(bars->fullScale(), 5.0);
    const QRect area = bars->barArea();
    EXPECT_LT(bars->barTopFor(3.1), area.top() + area.height() / 2);
    // More throttle: the scale grows to hold the values (4 .. 8 ms: 10 ms).
    device.setValues(dashboardSample());
    frame->onRefreshTick();
    EXPECT_DOUBLE_EQ(bars->fullScale(), 10.0);
    EXPECT_DOUBLE_EQ(bars->lpgValue(3), 8.0);
    // Cylinder numbers under the cells, the axis left of the first one.
    EXPECT_GT(bars->numberArea().height(), 0);
    EXPECT_GE(bars->cells().front().left, bars->axisArea().right());

    // The fitter chooses 5 ms: the larger values stand at the top, and the choice
    // holds on the next visit of the screen.
    const int fiveMs = d->scaleBox()->findData(5.0);
    ASSERT_GE(fiveMs, 0);
    d->scaleBox()->setCurrentIndex(fiveMs);
    emit d->scaleBox()->activated(fiveMs);
    EXPECT_DOUBLE_EQ(bars->fullScale(), 5.0);
    EXPECT_EQ(bars->barTopFor(8.0), area.top());
    frame->onCommand(kCmdSettings);
    frame->onCommand(kCmdDisplay);
    d = displayView()->display();
    EXPECT_DOUBLE_EQ(d->bars()->fullScale(), 5.0);
    EXPECT_EQ(d->scaleBox()->currentData().toDouble(), 5.0);
    // Back to fitted, for the next test too.
    d->setBarScale(0.0);
    frame->onRefreshTick();
    EXPECT_DOUBLE_EQ(d->bars()->fullScale(), 10.0);
}

TEST_F(GuiScreens, DashboardWithNoInjectorCountShowsEightEmptyCells) {
    device.injCount = 0;
    device.setValues(dashboardSample());
    frame->onCommand(kCmdDisplay);
    CAnalogDisplay* d = displayView()->display();
    EXPECT_EQ(d->bars()->cellCount(), 8);
    frame->onRefreshTick();
    for (int i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(d->bars()->petrolValue(i), 0.0) << i;
    EXPECT_DOUBLE_EQ(d->rpmClock()->value(), 2400);
}

TEST_F(GuiScreens, DashboardLaysOutThreeDialsAndTheBars) {
    for (QSize size : {QSize(1024, 746), QSize(800, 580)}) {
        frame.reset();
        screenInfo().init(size.width(), size.height(), size.width(), size.height());
        frame = std::make_unique<CMainFrame>(device, host);
        frame->show();
        frame->onCommand(kCmdDisplay);
        CAnalogDisplay* d = displayView()->display();
        // The dials take 280 of every 540 pixels of height, at most a third of the width.
        EXPECT_EQ(d->size(), displayView()->size());
        int side = std::min(d->width() / 3, d->height() * 280 / 540);
        EXPECT_GE(side, std::min(screenInfo().scaleX(280), screenInfo().scaleY(280)));
        QRect r = d->rpmClock()->geometry(), t = d->temprClock()->geometry(), p = d->pressClock()->geometry();
        EXPECT_EQ(r.size(), QSize(side, side));
        EXPECT_EQ(t.left(), r.left() + side);
        EXPECT_EQ(p.left(), t.left() + side);
        EXPECT_EQ(r.top(), 0);
        EXPECT_GE(d->bars()->geometry().top(), side);
        EXPECT_LE(d->bars()->geometry().bottom(), d->height());
        EXPECT_LE(p.right(), d->width());
        EXPECT_GT(d->bars()->barArea().height(), 0);
        // A larger window: larger dials, and the bars take the rest of the height.
        frame->resize(size.width() * 3 / 2, size.height() * 3 / 2);
        QCoreApplication::processEvents();
        int grown = std::min(d->width() / 3, d->height() * 280 / 540);
        EXPECT_GT(grown, side);
        EXPECT_EQ(d->rpmClock()->width(), grown);
        EXPECT_EQ(d->bars()->geometry().top(), grown);
        EXPECT_GE(d->bars()->geometry().bottom() + screenInfo().scaleX(8), d->height() - 1);
    }
    resetGuiState();
}

TEST_F(GuiScreens, ErrorScreenReadsDecodesAndLightsTheStrip) {
    device.setWord({0, 0x05, 0, 0});
    frame->onCommand(kCmdErrCodes);
    CErrCodesView* view = errView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->readButton()->isEnabled());
    EXPECT_EQ(view->readButton()->text(), QStringLiteral("Wczytaj"));
    EXPECT_EQ(view->clearButton()->text(), QStringLiteral("Kasuj"));
    view->readButton()->click();
    EXPECT_EQ(view->shownText(), QStringLiteral("\nGroup 1 5 \n"));
    EXPECT_TRUE(frame->bottomView()->faultShown());

    // A failed read keeps the text and the indicator and says so without an icon.
    device.readOk = false;
    {
        CBoxAnswerer answerer;
        view->readButton()->click();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text, QString::fromUtf8("Nie można wczytać błędów urządzenia"));
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::NoIcon);
    }
    EXPECT_EQ(view->shownText(), QStringLiteral("\nGroup 1 5 \n"));
    EXPECT_TRUE(frame->bottomView()->faultShown());

    // A clean word clears the indicator.
    device.readOk = true;
    device.setWord({0, 0, 0, 0});
    view->readButton()->click();
    EXPECT_EQ(view->shownText(), QString());
    EXPECT_FALSE(frame->bottomView()->faultShown());
}

TEST_F(GuiScreens, ErrorScreenClearEmptiesTheTextEvenWhenTheResetFails) {
    device.setWord({0, 0, 0x02, 0});
    frame->onCommand(kCmdErrCodes);
    CErrCodesView* view = errView();
    view->onReadErrors();
    ASSERT_FALSE(view->shownText().isEmpty());
    device.resetOk = false;
    {
        CBoxAnswerer answerer;
        view->clearButton()->click();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text, QString::fromUtf8("Nie można skasować błędów urządzenia"));
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::NoIcon);
    }
    EXPECT_EQ(view->shownText(), QString());
    EXPECT_EQ(device.resets.load(), 1);
}

TEST_F(GuiScreens, ErrorScreenReadsByItselfEveryFortyTicks) {
    device.setWord({0, 0, 0, 0x01});
    frame->onCommand(kCmdErrCodes);
    // The countdown belongs to the program: ticks spent elsewhere do not count,
    // and reopening the screen does not restart it.
    for (int i = 0; i < 25; ++i)
        errView()->onTimerTick();
    frame->onCommand(kCmdErrCodes);
    for (int i = 0; i < 14; ++i)
        errView()->onTimerTick();
    EXPECT_EQ(device.reads.load(), 0);
    errView()->onTimerTick();
    EXPECT_EQ(device.reads.load(), 1);
    EXPECT_FALSE(errView()->shownText().isEmpty());
    for (int i = 0; i < 39; ++i)
        errView()->onTimerTick();
    EXPECT_EQ(device.reads.load(), 1);
    errView()->onTimerTick();
    EXPECT_EQ(device.reads.load(), 2);
}

TEST_F(GuiScreens, ErrorScreenButtonsFollowTheLink) {
    device.connected = false;
    frame->onCommand(kCmdErrCodes);
    EXPECT_FALSE(errView()->readButton()->isEnabled());
    EXPECT_FALSE(errView()->clearButton()->isEnabled());
    for (int i = 0; i < 40; ++i)
        errView()->onTimerTick();
    EXPECT_EQ(device.reads.load(), 0);
    device.connected = true;
    errView()->refreshView();
    EXPECT_TRUE(errView()->readButton()->isEnabled());
}

TEST(GuiScreenshots, EveryScreenIsRenderedAtBothSizes) {
    resetGuiState();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Only the screens looked at here are rendered; every screen is rendered by the
    // installed window's --screenshots run.
    const char* const screens[] = {"main", "main-connected", "display", "errcodes", "settings",
                                   "settings-advanced", "about", "message-error", "message-question", "wait",
                                   "menu-language"};
    QStringList only;
    for (const char* screen : screens)
        only << QString::fromLatin1(screen);
    QStringList files = renderScreenshots(dir.path(), {0, 5}, QSize(), only);
    EXPECT_EQ(files.size(), 2 * 2 * only.size()) << "the screens asked for, and only those";
    for (const char* lang : {"pl", "th"})
        for (const char* size : {"1024x746", "800x580"})
            for (const char* screen : screens) {
                QString name = QStringLiteral("%1_%2_%3.png").arg(QLatin1String(screen), QLatin1String(lang),
                                                                  QLatin1String(size));
                QImage img(QDir(dir.path()).filePath(name));
                EXPECT_FALSE(img.isNull()) << name.toStdString();
                if (QString::fromLatin1(screen).startsWith(QStringLiteral("main")) ||
                    QLatin1String(screen) == QLatin1String("display")) {
                    EXPECT_EQ(img.width(), QString::fromLatin1(size).section(QLatin1Char('x'), 0, 0).toInt())
                        << name.toStdString();
                }
            }
    EXPECT_EQ(uiLanguage(), 0);
    resetGuiState();
}

TEST(GuiScreenshots, AGivenScreenIsRenderedAtTheStartUpSizeAndMaximised) {
    resetGuiState();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files = renderScreenshots(dir.path(), {0}, QSize(1366, 768),
                                          {QStringLiteral("main"), QStringLiteral("display"),
                                           QStringLiteral("settings")});
    EXPECT_EQ(files.size(), 2 * 3);
    // The start-up window: the design width, the height less the title bar; maximised: the work area.
    for (const char* screen : {"main", "display", "settings"}) {
        QImage startUp(QDir(dir.path()).filePath(QStringLiteral("%1_pl_1366x768.png").arg(QLatin1String(screen))));
        QImage maximised(QDir(dir.path()).filePath(QStringLiteral("%1_pl_1366x768-max.png").arg(QLatin1String(screen))));
        ASSERT_FALSE(startUp.isNull()) << screen;
        ASSERT_FALSE(maximised.isNull()) << screen;
        EXPECT_LE(startUp.width(), 1024) << screen;
        EXPECT_LE(startUp.height() + CMainFrame::kTitleBarGuess, 768) << screen;
        EXPECT_EQ(maximised.width(), 1366) << screen;
        EXPECT_EQ(maximised.height(), 768 - CMainFrame::kTitleBarGuess) << screen;
    }
    resetGuiState();
}

TEST(GuiOptions, ScreenGoesWithScreenshotsAndTakesWidthByHeight) {
    auto parse = [](QStringList args) { return parseAppOptions(QStringList{QStringLiteral("q385")} + args); };
    SAppOptions o = parse({QStringLiteral("--screenshots"), QStringLiteral("d"), QStringLiteral("--screen"),
                           QStringLiteral("1280x720"), QStringLiteral("--lang"), QStringLiteral("de"),
                           QStringLiteral("--lang"), QStringLiteral("zh")});
    EXPECT_TRUE(o.ok) << o.error.toStdString();
    EXPECT_EQ(o.screen, QSize(1280, 720));
    EXPECT_EQ(o.languages, (QList<int>{kGerman, kChinese}));
    const struct {
        const char* value;
        bool withShots;
    } refused[] = {{"1280", true}, {"1280x", true}, {"x720", true}, {"12x7", true}, {"1366x768", false}};
    for (const auto& r : refused) {
        QStringList args{QStringLiteral("--screen"), QString::fromLatin1(r.value)};
        if (r.withShots)
            args << QStringLiteral("--screenshots") << QStringLiteral("d");
        SAppOptions bad = parse(args);
        EXPECT_FALSE(bad.ok) << r.value;
        EXPECT_FALSE(bad.error.isEmpty()) << r.value;
    }
}
