#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>

#include "bottomview.h"
#include "chartview.h"
#include "commandrunner.h"
#include "controls/analogdisplay.h"
#include "controls/colorstatic.h"
#include "controls/lambdareadout.h"
#include "displayview.h"
#include "errcodesview.h"
#include "framecommands.h"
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
        // Yes to the question first (the controller restarts), then the failure.
        CBoxAnswerer answerer(QMessageBox::Yes);
        view->clearButton()->click();
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Question);
        EXPECT_EQ(answerer.seen[1].text, QString::fromUtf8("Nie można skasować błędów urządzenia"));
        EXPECT_EQ(answerer.seen[1].icon, QMessageBox::NoIcon);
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

// The lambda read-outs: the strip and the dashboard show lambda 1, and lambda 2
// where fitted, in volts with the side of the mixture by the probe type,
// coloured lean orange and rich violet; the chart reads them at its cursor.

namespace {

const QColor kLean(235, 120, 0), kRich(130, 40, 170), kPlain(255, 250, 250);

// A 0-1 V probe at 0.84 V (rich) and, where fitted, a second one at 0.10 V (lean).
SLiveValues lambdaSample(bool second, uint8_t type = 1, uint32_t sequence = 1) {
    SLiveValues v;
    v.fuelState = 3;
    v.rpm = 2400;
    v.lambdaType = type;
    v.lambdaSecond = second;
    v.lambda1V = 0.843;
    v.lambda2V = 0.10;
    v.sequence = sequence;
    return v;
}

struct SExpected {
    const char* text;
    QColor background;
};

void expectReadout(const CLambdaReadout* r, const SExpected& e, const char* where) {
    ASSERT_NE(r, nullptr) << where;
    EXPECT_FALSE(r->isHidden()) << where;
    EXPECT_EQ(r->text(), QString::fromUtf8(e.text)) << where;
    EXPECT_EQ(r->field()->background(), e.background) << where;
}

}  // namespace

TEST_F(GuiScreens, LambdaStripShowsEachFittedProbeWithItsSideAndColour) {
    CBottomView* strip = frame->bottomView();
    EXPECT_EQ(strip->lambdaReadout(1)->text(), QString::fromUtf8("—"));  // nothing measured yet
    EXPECT_TRUE(strip->lambdaReadout(2)->isHidden());

    struct Case {
        SLiveValues values;
        SExpected first;
        std::optional<SExpected> second;
    } cases[] = {
        {lambdaSample(false), {"0.84 V bogato", kRich}, std::nullopt},
        {lambdaSample(true), {"0.84 V bogato", kRich}, SExpected{"0.10 V ubogo", kLean}},
        // A 0.8-1.6 V probe: 0.84 V is lean, 0.10 V lies below its range (lean too).
        {lambdaSample(true, 6), {"0.84 V ubogo", kLean}, SExpected{"0.10 V ubogo", kLean}},
        // A 0-5 V probe: lean below 1 V.
        {lambdaSample(true, 2), {"0.84 V ubogo", kLean}, SExpected{"0.10 V ubogo", kLean}},
        {lambdaSample(false, 4), {"0.84 V bogato", kRich}, std::nullopt},
    };
    strip->setConnectionState(true);
    for (const Case& c : cases) {
        device.setValues(c.values);
        strip->refreshFromSample();
        const std::string where = "probe type " + std::to_string(c.values.lambdaType);
        expectReadout(strip->lambdaReadout(1), c.first, where.c_str());
        if (c.second)
            expectReadout(strip->lambdaReadout(2), *c.second, where.c_str());
        else
            EXPECT_TRUE(strip->lambdaReadout(2)->isHidden()) << where;
    }
    // Between the sides: the voltage alone on the plain field.
    SLiveValues between = lambdaSample(false);
    between.lambda1V = 0.45;
    device.setValues(between);
    strip->refreshFromSample();
    expectReadout(strip->lambdaReadout(1), {"0.45 V", kPlain}, "between");

    // In English the side's word follows the language.
    device.setValues(lambdaSample(true));
    frame->onLanguage(kEnglish);
    strip->refreshFromSample();
    expectReadout(strip->lambdaReadout(1), {"0.84 V rich", kRich}, "English");
    expectReadout(strip->lambdaReadout(2), {"0.10 V lean", kLean}, "English");

    // The link lost: nothing measured, a dash rather than the last voltage.
    strip->setConnectionState(false);
    EXPECT_EQ(strip->lambdaReadout(1)->text(), QString::fromUtf8("—"));
    EXPECT_EQ(strip->lambdaReadout(1)->field()->background(), kPlain);
}

TEST_F(GuiScreens, LambdaDashboardShowsTheReadoutsBesideTheBarsLegend) {
    device.setValues(lambdaSample(false));
    frame->onCommand(kCmdDisplay);
    CDisplayView* view = displayView();
    ASSERT_NE(view, nullptr);
    frame->resize(1024, 746);
    QCoreApplication::processEvents();
    view->refreshView();
    frame->onRefreshTick();
    CAnalogDisplay* d = view->display();
    expectReadout(d->lambdaReadout(1), {"0.84 V bogato", kRich}, "one probe");
    EXPECT_TRUE(d->lambdaReadout(2)->isHidden());

    device.setValues(lambdaSample(true, 1, 2));
    frame->onRefreshTick();
    expectReadout(d->lambdaReadout(1), {"0.84 V bogato", kRich}, "two probes");
    expectReadout(d->lambdaReadout(2), {"0.10 V ubogo", kLean}, "two probes");
    // Both stand in the legend row, side by side, within the bars and clear of the scale choice.
    const QRect a = d->lambdaReadout(1)->geometry(), b = d->lambdaReadout(2)->geometry();
    EXPECT_LT(a.right(), b.left());
    EXPECT_EQ(a.top(), b.top());
    EXPECT_LT(b.right(), d->scaleBox()->geometry().left());
    EXPECT_GE(a.left(), d->bars()->legendEnd());
    EXPECT_GT(a.width(), 0);
    // A narrow window: still clear of the legend, with short captions where the long ones do not fit.
    frame->resize(800, 580);
    QCoreApplication::processEvents();
    view->refreshView();
    const QRect na = d->lambdaReadout(1)->geometry(), nb = d->lambdaReadout(2)->geometry();
    EXPECT_GE(na.left(), d->bars()->legendEnd());
    EXPECT_LT(na.right(), nb.left());
    EXPECT_LT(nb.right(), d->scaleBox()->geometry().left());
    EXPECT_EQ(d->lambdaReadout(2)->text(), QStringLiteral("0.10 V ubogo"));
}

TEST_F(GuiScreens, LambdaChartDrawsALambdaLaneAndReadsBothProbesAtTheCursor) {
    device.setValues(lambdaSample(true));
    frame->onCommand(kCmdChart);
    auto* chart = dynamic_cast<CChartView*>(frame->activeView());
    ASSERT_NE(chart, nullptr);
    for (uint32_t s = 1; s <= 16; ++s) {
        device.setValues(lambdaSample(true, 1, s));
        frame->onRefreshTick();
    }
    ASSERT_GE(chart->history().points().size(), 8u);
    EXPECT_EQ(chart->traceBox(EChartTrace::Lambda)->text(), QStringLiteral("Lambda"));
    EXPECT_TRUE(chart->isTraceDrawn(EChartTrace::Lambda));
    chart->plot()->grab();
    bool lane = false;
    for (const CChartPlot::SLaneTicks& t : chart->plot()->laneTicks())
        if (t.axis == EChartAxis::Lambda) {
            lane = true;
            // The lane spans the probe's whole range, 0 to 1 V.
            EXPECT_LE(t.labels.front().toDouble(), 0.0) << t.labels.join(' ').toStdString();
            EXPECT_GE(t.labels.back().toDouble(), 1.0) << t.labels.join(' ').toStdString();
        }
    EXPECT_TRUE(lane);
    chart->setCursorSeconds(chart->viewEnd());
    EXPECT_TRUE(chart->cursorReadout().contains(QString::fromUtf8("Lambda: 0.84 V bogato, 0.10 V ubogo")))
        << chart->cursorReadout().join('\n').toStdString();

    chart->traceBox(EChartTrace::Lambda)->click();
    EXPECT_FALSE(chart->isTraceDrawn(EChartTrace::Lambda));
    chart->plot()->grab();
    for (const CChartPlot::SLaneTicks& t : chart->plot()->laneTicks())
        EXPECT_NE(t.axis, EChartAxis::Lambda);
}
