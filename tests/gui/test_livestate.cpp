// Honest live values on the real document and the simulated controller: values
// that stop coming are greyed with their age before the link is given up, the
// chart's time is real time with a gap wherever no samples came, the
// demonstration says so.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>

#include "bottomview.h"
#include "chartview.h"
#include "controls/analogdisplay.h"
#include "controls/colorstatic.h"
#include "displayview.h"
#include "guitestsupport.h"
#include "link/diagdata.h"
#include "link/serialport.h"
#include "replaybar.h"
#include "simwindow_fixture.h"

namespace {

// The texts as the user reads them in Polish (messages.def).
namespace pl {
const QString kStaleOneSecond = QString::fromUtf8("Brak nowych odczytów od 1 s");
const QString kStaleMark = QString::fromUtf8("Wartości sprzed ");
const QString kDemo = QStringLiteral("DEMO");
}  // namespace pl

QColor color(SRgb c) { return QColor(c.r, c.g, c.b); }

class GuiLiveState : public CSimWindowTest {
protected:
    void start(bool connect = true) {
        SSimOptions o;
        o.seed = 11;
        startWindow(o, connect);
        strip = frame->bottomView();
    }
    // Waits until the strip shows live values from the controller.
    bool liveValuesShown() {
        return waitFor([&] {
            return strip->linkShownState() == ELinkShown::Up &&
                   strip->valueText(EStripValue::EngineSpeed) != QStringLiteral("0000");
        }, 8000);
    }
    CChartView* openChart() {
        frame->switchView(EViewKind::Chart);
        auto* chart = dynamic_cast<CChartView*>(frame->activeView());
        if (chart)
            chart->setSpanSeconds(60);
        return chart;
    }
    CBottomView* strip = nullptr;
};

}  // namespace

// The controller stops answering: within a second and a half the strip and the
// dashboard grey the values and say their age, while the link is still up; the
// values live again as soon as the controller answers.
TEST_F(GuiLiveState, ASilentControllerMarksTheValuesStaleWhileTheLinkIsUp) {
    ASSERT_NO_FATAL_FAILURE(start());
    frame->switchView(EViewKind::Display);
    auto* dash = dynamic_cast<CDisplayView*>(frame->activeView());
    ASSERT_NE(dash, nullptr);
    ASSERT_TRUE(liveValuesShown());
    EXPECT_EQ(strip->valueField(EStripValue::EngineSpeed)->background(), color(stripcolors::kValueBackground));
    EXPECT_TRUE(dash->display()->staleText().isEmpty());
    const QString lastRpm = strip->valueText(EStripValue::EngineSpeed);

    sim->setSilent(true);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitFor([&] { return strip->linkShownState() == ELinkShown::Stale; }, 4000));
    EXPECT_LE(clock.elapsed(), 1500);
    EXPECT_TRUE(doc->isConnected()) << "stale well before the link is given up";
    EXPECT_TRUE(strip->linkUp());
    EXPECT_EQ(strip->linkText(), pl::kStaleOneSecond);
    EXPECT_EQ(strip->linkField()->background(), color(stripcolors::kStaleAmber));
    for (int i = 0; i < kStripValueCount; ++i)
        EXPECT_EQ(strip->valueField(static_cast<EStripValue>(i))->background(), color(stripcolors::kStaleGround)) << i;
    // The last values stay readable, greyed.
    EXPECT_NE(strip->valueText(EStripValue::EngineSpeed), QString::fromUtf8(kNotHeldText));
    ASSERT_TRUE(waitFor([&] { return dash->display()->staleText().startsWith(pl::kStaleMark); }, 1000));
    EXPECT_FALSE(dash->display()->demoShown());

    // The age goes on counting.
    ASSERT_TRUE(waitFor([&] { return strip->staleAge() == QStringLiteral("3 s"); }, 4000));
    EXPECT_TRUE(strip->linkText().endsWith(QStringLiteral(" 3 s"))) << strip->linkText().toStdString();
    EXPECT_EQ(dash->display()->staleText(), pl::kStaleMark + QStringLiteral("3 s"));
    dash->display()->grab();

    sim->setSilent(false);
    ASSERT_TRUE(waitFor([&] { return strip->linkShownState() == ELinkShown::Up; }, 8000));
    EXPECT_TRUE(strip->staleAge().isEmpty());
    EXPECT_EQ(strip->valueField(EStripValue::EngineSpeed)->background(), color(stripcolors::kValueBackground));
    EXPECT_TRUE(waitFor([&] { return dash->display()->staleText().isEmpty(); }, 1000));
}

// 20 s without an answer: the chart's time runs on real time, so the silence is
// a gap of 20 s where it happened (the samples before it keep their times),
// the link is given up meanwhile and the fault field forgets what it cannot know.
TEST_F(GuiLiveState, TwentySecondsOfSilenceLeaveAGapOfTwentySecondsOnTheChart) {
    // Short time-outs: the link is given up within a few seconds of silence.
    CSerialPort::setReadTimeoutMs(250);
    ASSERT_NO_FATAL_FAILURE(start());
    sim->setErrors({0, 1, 0, 0});
    ASSERT_TRUE(waitFor([&] { return strip->faultShown(); }, 10000));
    CChartView* chart = openChart();
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(waitFor([&] { return chart->history().points().size() >= 16; }, 5000));
    const CChartHistory& h = chart->history();
    ASSERT_TRUE(h.timed());
    EXPECT_TRUE(chart->shownGaps().empty());

    const int64_t silentFrom = steadyClockMs();
    sim->setSilent(true);
    // A few seconds in: the newest values are stale and the chart's end runs on past them.
    spin(2500);
    EXPECT_FALSE(chart->staleAge().isEmpty());
    ASSERT_FALSE(chart->shownGaps().empty());
    EXPECT_NEAR(chart->shownGaps().back().to, chart->nowSeconds(), 0.05);
    ASSERT_TRUE(waitFor([&] { return !doc->isConnected(); }, 15000));
    frame->onRefreshTick();
    EXPECT_EQ(strip->linkShownState(), ELinkShown::Down);
    EXPECT_FALSE(strip->faultShown()) << "no fault can be known while the link is down";
    EXPECT_EQ(strip->faultText(), QString());
    spin(static_cast<int>(std::max<int64_t>(0, silentFrom + 20'000 - steadyClockMs())));

    sim->setErrors({0, 0, 0, 0});
    sim->setSilent(false);
    // The reconnection at once rather than at its next attempt.
    ASSERT_TRUE(waitFor([&] { return !frame->reconnecting(); }, 10000));
    if (!doc->isConnected())
        frame->onReconnectTimer();
    ASSERT_TRUE(waitFor([&] { return !h.empty() && h.points().back().values.arrivedMs > silentFrom + 20'000; }, 15000));
    spin(300);

    const double silenceAt = h.secondsAt(silentFrom);
    const std::vector<SChartGap> gaps = chart->shownGaps();
    const auto gap = std::find_if(gaps.begin(), gaps.end(), [&](const SChartGap& g) { return g.to - g.from > 5; });
    ASSERT_NE(gap, gaps.end());
    // It starts with the last sample before the silence and lasts the silence.
    EXPECT_NEAR(gap->from, silenceAt, 0.5);
    EXPECT_NEAR(gap->to - gap->from, 20.0, 2.0);
    // Where the chart draws it: the newest sample at the right, the gap 20-odd seconds before.
    EXPECT_NEAR(chart->viewEnd(), h.secondsAt(steadyClockMs()), 0.05);
    EXPECT_TRUE(chart->staleAge().isEmpty());
    chart->plot()->grab();
}

// A replay between two stretches of live samples: the live chart's samples
// keep their real times (a sample stands as long ago as it came) and the time
// of the replay is a gap.
TEST_F(GuiLiveState, AReplayLeavesTheLiveChartsTimesRight) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string path = m_home.filePath(QStringLiteral("drive.tsv")).toStdString();
    ASSERT_TRUE(frame->startRecording(path));
    spin(1500);
    frame->stopRecording();
    CChartView* chart = openChart();
    ASSERT_NE(chart, nullptr);
    frame->onRefreshTick();
    const CChartHistory& live = frame->chartHistories().live();
    ASSERT_GE(live.points().size(), 8u);
    const SChartPoint before = live.points().back();
    ASSERT_NE(before.values.arrivedMs, 0);

    CBoxAnswerer answerer;
    ASSERT_TRUE(frame->openReplay(path));
    const int64_t replayFrom = steadyClockMs();
    spin(3000);
    frame->onRefreshTick();
    EXPECT_NE(&chart->history(), &live);
    frame->leaveReplay();
    ASSERT_TRUE(waitFor([&] { return doc->isConnected() && doc->isDiagRunning(); }, 10000));
    ASSERT_TRUE(waitFor([&] {
        frame->onRefreshTick();
        return live.points().back().values.arrivedMs > replayFrom + 3000;
    }, 8000));
    EXPECT_EQ(&chart->history(), &live);

    // The sample before the replay stands as long ago as it came.
    const SChartPoint* kept = live.nearest(before.seconds);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->values.arrivedMs, before.values.arrivedMs);
    const double shownAgo = kept->seconds - chart->viewEnd();
    const double cameAgo = static_cast<double>(before.values.arrivedMs - steadyClockMs()) / 1000.0;
    EXPECT_NEAR(shownAgo, cameAgo, 0.1);
    EXPECT_LT(shownAgo, -3.0);
    // The replay's time is a gap of at least its three seconds, from the last live sample on.
    const std::vector<SChartGap> gaps = chart->shownGaps();
    ASSERT_FALSE(gaps.empty());
    EXPECT_NEAR(gaps.front().from, before.seconds, 1e-9);
    EXPECT_GE(gaps.front().to - gaps.front().from, 3.0);
}

// Demonstration: "DEMO" in the link field and over the dashboard.
TEST_F(GuiLiveState, DemonstrationSaysDemoInTheLinkFieldAndOnTheDashboard) {
    ASSERT_NO_FATAL_FAILURE(start(false));
    doc->startDemo();
    ASSERT_TRUE(waitFor([&] { return doc->isConnected(); }, 5000));
    frame->onRefreshTick();
    EXPECT_EQ(strip->linkShownState(), ELinkShown::Demo);
    EXPECT_EQ(strip->linkText(), pl::kDemo);
    EXPECT_EQ(strip->linkField()->background(), color(stripcolors::kDemoGround));
    frame->switchView(EViewKind::Display);
    auto* dash = dynamic_cast<CDisplayView*>(frame->activeView());
    ASSERT_NE(dash, nullptr);
    frame->onRefreshTick();
    EXPECT_TRUE(dash->display()->demoShown());
}
