// The live chart, recording from the window and replay of a recording, on the
// real document and the simulated controller.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "file_lines.h"
#include "part_files.h"
#include "app/lpgdevdoc.h"
#include "bottomview.h"
#include "chartview.h"
#include "controls/picturebutton.h"
#include "guitestsupport.h"
#include "simwindow_fixture.h"
#include "lang/messages.h"
#include "link/diagrecording.h"
#include "mainframe.h"
#include "mainview.h"
#include "platform/portcatalogue.h"
#include "qtuihost.h"
#include "replaybar.h"
#include "screens/docdevice.h"
#include "screens/stripformat.h"
#include "screens/toolbarcaptions.h"
#include "simcontroller.h"

#include <sys/resource.h>

#include <csignal>

namespace {

// The texts as the user reads them in Polish (messages.def).
namespace pl {
const QString kChartResume = QString::fromUtf8("Wznów");
const QString kRecordingIndicator = QString::fromUtf8("ZAPIS");
const QString kRecordingPartKept = QString::fromUtf8("Zapisane dotąd próbki pozostały w pliku: ");
const QString kRecordingWriteFailed = QString::fromUtf8("Nie można zapisać pliku zapisu diagnostyki: ");
const QString kReplayDamagedLines = QString::fromUtf8("Pominięte uszkodzone wiersze zapisu: ");
const QString kReplayIndicator = QString::fromUtf8("ODTWARZANIE");
const QString kReplayRefused =
    QString::fromUtf8("Trwa odtwarzanie zapisu diagnostyki: polecenia dla sterownika są niedostępne. Zakończ "
                      "odtwarzanie, aby połączyć się ze sterownikiem.");
}  // namespace pl

class GuiChart : public CSimWindowTest {
protected:
    void SetUp() override {
        SSimOptions o;
        o.seed = 5;
        startWindow(o, true);
        if (HasFatalFailure())
            return;
        strip = frame->bottomView();
    }
    std::string file(const char* name) const { return m_home.filePath(QString::fromLatin1(name)).toStdString(); }

    // Records about `ms` of live samples from the window.
    std::string record(int ms) {
        const std::string path = file("drive.tsv");
        EXPECT_TRUE(frame->startRecording(path));
        EXPECT_EQ(partFilesOf(path).size(), 1u);
        spin(ms);
        EXPECT_TRUE(strip->linkText().contains(pl::kRecordingIndicator)) << strip->linkText().toStdString();
        frame->stopRecording();
        EXPECT_FALSE(strip->linkText().contains(pl::kRecordingIndicator));
        EXPECT_TRUE(partFilesOf(path).empty());
        return path;
    }

    CBottomView* strip = nullptr;
};

}  // namespace

TEST_F(GuiChart, ARecordingFromTheWindowReadsBackLineForLine) {
    const std::string path = record(2500);
    const auto lines = fileLines(path);
    ASSERT_GE(lines.size(), 12u);
    // Every sample once, in order: what replay --format tsv prints is each line again.
    CDiagRecording rec;
    ASSERT_TRUE(rec.load(path));
    EXPECT_EQ(rec.damagedLines(), 0);
    ASSERT_EQ(rec.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(diagRecordLine(rec.records()[i]), lines[i]) << i;
}

TEST_F(GuiChart, ReplayShowsTheRecordedValuesRefusesCommandsAndReconnectsAfterwards) {
    const auto lines = fileLines(record(2000));
    ASSERT_GE(lines.size(), 10u);
    // One damaged line in the middle.
    const std::string path = file("damaged.tsv");
    {
        std::ofstream out(path, std::ios::binary);
        for (size_t i = 0; i < lines.size(); ++i)
            out << (i == 4 ? std::string("3\t12\tbroken\n") : lines[i]);
    }
    std::vector<std::string> kept = lines;
    kept.erase(kept.begin() + 4);

    CBoxAnswerer answerer;
    ASSERT_TRUE(frame->openReplay(path));
    EXPECT_TRUE(frame->isReplaying());
    EXPECT_TRUE(frame->replayBar()->isVisible());
    EXPECT_EQ(strip->linkText(), pl::kReplayIndicator);
    CReplayBar* bar = frame->replayBar();
    bar->setPlaying(false);
    for (size_t k : {size_t(0), kept.size() / 2, kept.size() - 1}) {
        bar->seek(static_cast<int>(k));
        frame->onRefreshTick();
        SDiagRecord r;
        ASSERT_TRUE(parseDiagRecord(kept[k].substr(0, kept[k].size() - 1), r));
        const SLiveValues v = liveValuesFromRecord(r, 0);
        for (EStripValue f : {EStripValue::EngineSpeed, EStripValue::PetrolTime, EStripValue::LpgTime,
                              EStripValue::GasPressure, EStripValue::GasTempr, EStripValue::ReducerTempr,
                              EStripValue::IntakeVacuum}) {
            const double x = f == EStripValue::EngineSpeed    ? v.rpm
                             : f == EStripValue::PetrolTime   ? v.petrolTimeMs
                             : f == EStripValue::LpgTime      ? v.lpgTimeMs
                             : f == EStripValue::GasPressure  ? v.gasPressureKPa
                             : f == EStripValue::GasTempr     ? v.gasTemprC
                             : f == EStripValue::ReducerTempr ? v.reducerTemprC
                                                              : v.intakeVacuumKPa;
            EXPECT_EQ(strip->valueText(f).toStdString(), formatStripValue(f, x)) << "sample " << k;
        }
    }
    // A device command is refused with its message, and nothing is sent.
    auto told = [&](const QString& text) {
        return std::any_of(answerer.seen.begin(), answerer.seen.end(), [&](const auto& b) { return b.text == text; });
    };
    strip->fuelButton(CLPGDevDoc::EFuelSwitch::Lpg)->click();
    EXPECT_TRUE(waitFor([&] { return told(pl::kReplayRefused); }, 3000));

    // Played to the end, the damaged line is told.
    bar->setSpeedIndex(2);
    bar->setPlaying(true);
    ASSERT_TRUE(waitFor([&] { return bar->replay()->atEnd(); }, 5000));
    // (the last sample was shown above already, so it may have been told then)
    EXPECT_TRUE(waitFor([&] { return told(pl::kReplayDamagedLines + QStringLiteral("1")); }, 3000));

    // Leaving the replay connects to the controller again and live values flow.
    frame->leaveReplay();
    EXPECT_FALSE(frame->isReplaying());
    EXPECT_FALSE(frame->replayBar()->isVisible());
    ASSERT_TRUE(waitFor([&] { return doc->isConnected() && doc->isDiagRunning(); }, 10000));
    EXPECT_TRUE(waitFor([&] { return doc->diagData().sampleCount() > 2; }, 5000));
}

// A replay draws its own history: the live one is there again, whole, when the
// replay ends. A recording holds no supply voltage: the strip shows "—" for it
// and the chart hides its trace.
TEST_F(GuiChart, AReplayKeepsTheLiveHistoryAndShowsNoSupplyVoltage) {
    const std::string path = record(1500);
    frame->toolButton(kChartToolButton)->click();
    auto* chart = dynamic_cast<CChartView*>(frame->activeView());
    ASSERT_NE(chart, nullptr);
    frame->onRefreshTick();
    const CChartHistory& live = frame->chartHistories().live();
    ASSERT_GE(live.points().size(), 8u);
    const std::deque<SChartPoint> before = live.points();
    EXPECT_TRUE(before.back().values.supplyHeld);
    EXPECT_TRUE(chart->isTraceDrawn(EChartTrace::SupplyVoltage));

    ASSERT_TRUE(frame->openReplay(path));
    CReplayBar* bar = frame->replayBar();
    bar->setPlaying(false);
    bar->seek(3);
    frame->onRefreshTick();
    EXPECT_EQ(strip->valueText(EStripValue::SupplyVoltage), QString::fromUtf8(kNotHeldText));
    EXPECT_NE(strip->valueText(EStripValue::EngineSpeed), QString::fromUtf8(kNotHeldText));
    ASSERT_FALSE(chart->history().empty());
    EXPECT_NE(&chart->history(), &live) << "the replay draws into a history of its own";
    EXPECT_FALSE(chart->history().points().back().values.supplyHeld);
    EXPECT_FALSE(chart->isTraceDrawn(EChartTrace::SupplyVoltage));
    EXPECT_TRUE(chart->isTraceDrawn(EChartTrace::EngineSpeed));
    chart->setCursorSeconds(chart->viewEnd());
    const QStringList readout = chart->cursorReadout();
    const QString voltageLine = readout.filter(chart->traceCaption(EChartTrace::SupplyVoltage)).value(0);
    EXPECT_TRUE(voltageLine.contains(QString::fromUtf8(kNotHeldText))) << voltageLine.toStdString();
    chart->plot()->grab();  // paints without the missing trace

    // Played to its end, then left: the live history is there as it was, and goes on.
    CBoxAnswerer answerer;
    bar->setSpeedIndex(2);
    bar->setPlaying(true);
    ASSERT_TRUE(waitFor([&] { return bar->replay()->atEnd(); }, 5000));
    frame->onRefreshTick();
    frame->leaveReplay();
    EXPECT_EQ(&chart->history(), &live);
    ASSERT_GE(live.points().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(live.points()[i].values.sequence, before[i].values.sequence) << i;
        EXPECT_EQ(live.points()[i].seconds, before[i].seconds) << i;
    }
    ASSERT_TRUE(waitFor([&] { return doc->isConnected() && doc->isDiagRunning(); }, 10000));
    ASSERT_TRUE(waitFor([&] {
        frame->onRefreshTick();
        return live.points().size() > before.size() + 2;
    }, 5000));
    EXPECT_GT(live.latestSeconds(), before.back().seconds);
    EXPECT_TRUE(live.points().back().values.supplyHeld);
    EXPECT_NE(strip->valueText(EStripValue::SupplyVoltage), QString::fromUtf8(kNotHeldText));
}

TEST_F(GuiChart, TheChartDrawsLivePausesAndReadsEveryValueAtTheCursor) {
    frame->toolButton(kChartToolButton)->click();
    auto* chart = dynamic_cast<CChartView*>(frame->activeView());
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(frame->toolButton(kChartToolButton)->isChecked());
    ASSERT_TRUE(waitFor([&] { return chart->history().points().size() >= 8; }, 5000));
    // Samples in order, each at the time it came off the line.
    const auto& pts = chart->history().points();
    for (size_t i = 1; i < pts.size(); ++i) {
        EXPECT_GT(pts[i].values.sequence, pts[i - 1].values.sequence);
        ASSERT_NE(pts[i].values.arrivedMs, 0);
        EXPECT_NEAR(pts[i].seconds - pts[i - 1].seconds,
                    static_cast<double>(pts[i].values.arrivedMs - pts[i - 1].values.arrivedMs) / 1000.0, 1e-9);
    }

    chart->setPaused(true);
    const double end = chart->viewEnd();
    const size_t taken = pts.size();
    ASSERT_TRUE(waitFor([&] { return chart->history().points().size() > taken + 2; }, 5000));
    EXPECT_EQ(chart->viewEnd(), end);  // the picture stands still
    EXPECT_EQ(chart->pauseButton()->text(), pl::kChartResume);

    // Every lane drawn carries several labelled ticks, distinct and in order.
    chart->plot()->grab();
    const auto lanes = chart->plot()->laneTicks();
    ASSERT_FALSE(lanes.empty());
    for (const CChartPlot::SLaneTicks& lane : lanes) {
        EXPECT_GE(lane.labels.size(), 3) << static_cast<int>(lane.axis);
        for (int i = 1; i < lane.labels.size(); ++i) {
            EXPECT_FALSE(lane.labels[i].isEmpty());
            EXPECT_LT(lane.labels[i - 1].toDouble(), lane.labels[i].toDouble()) << lane.labels.join(' ').toStdString();
        }
    }
    chart->setCursorSeconds(end - 0.5);
    QStringList lines = chart->cursorReadout();
    ASSERT_EQ(lines.size(), 1 + kChartTraceCount);
    const SChartPoint* p = chart->history().nearest(end - 0.5);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(lines[1].startsWith(chart->traceCaption(EChartTrace::EngineSpeed)));
    EXPECT_TRUE(lines[1].contains(QString::fromStdString(formatStripValue(EStripValue::EngineSpeed, p->values.rpm))));
    // One petrol time per cylinder.
    EXPECT_EQ(lines[2].count(QLatin1Char(' ')) >= chart->cylinderCount(), true) << lines[2].toStdString();

    chart->traceBox(EChartTrace::SupplyVoltage)->click();
    EXPECT_FALSE(chart->isTraceShown(EChartTrace::SupplyVoltage));
    EXPECT_EQ(chart->cursorReadout().size(), kChartTraceCount);

    chart->setPaused(false);
    spin(700);
    EXPECT_GT(chart->viewEnd(), end);
    chart->setSpanSeconds(10);
    EXPECT_EQ(chart->spanSeconds(), 10);
    // The plot takes what the controls leave, at any window size.
    frame->resize(800, 580);
    chart->resize(800, 400);
    chart->layoutChart();
    EXPECT_GT(chart->plot()->height(), 200);
    EXPECT_LE(chart->plot()->geometry().right(), chart->width());
}

// A disk that runs full during a recording: the window stops recording at once
// and says why and which file keeps the samples so far.
TEST_F(GuiChart, ARecordingThatCannotBeWrittenSaysWhereItsSamplesAre) {
    const std::string path = file("full.tsv");
    ASSERT_TRUE(frame->startRecording(path));
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 400;  // a few lines
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    CBoxAnswerer answerer;
    for (int i = 0; i < 100 && answerer.seen.empty(); ++i)
        spin(100);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(answerer.seen.size(), 1u);
    const QString text = answerer.seen[0].text;
    EXPECT_TRUE(text.startsWith(pl::kRecordingWriteFailed)) << text.toStdString();
    const std::vector<std::string> parts = partFilesOf(path);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_TRUE(text.contains(pl::kRecordingPartKept + QString::fromStdString(parts[0]))) << text.toStdString();
    EXPECT_FALSE(frame->isRecording());
    EXPECT_FALSE(strip->linkText().contains(pl::kRecordingIndicator));
    EXPECT_GT(QFileInfo(QString::fromStdString(parts[0])).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
}

// DEMO pressed while a replay runs (the start view shows it until its next
// refresh): refused with the replay's message; the replay goes on, and when it
// ends the window connects to the controller again, not to the demonstration.
TEST_F(GuiChart, DemonstrationIsRefusedWhileAReplayRuns) {
    const std::string path = record(1000);
    CBoxAnswerer answerer;
    ASSERT_TRUE(frame->openReplay(path));
    frame->switchView(EViewKind::Main);
    auto* view = dynamic_cast<CMainView*>(frame->activeView());
    ASSERT_NE(view, nullptr);
    frame->onRefreshTick();
    EXPECT_FALSE(view->demoButton()->isVisibleTo(view)) << "nothing to press during the replay";

    view->demoButton()->click();
    auto told = [&](const QString& text) {
        return std::any_of(answerer.seen.begin(), answerer.seen.end(), [&](const auto& b) { return b.text == text; });
    };
    EXPECT_TRUE(waitFor([&] { return told(uiText(msg::kReplayRefused)); }, 3000));
    EXPECT_TRUE(frame->isReplaying());
    EXPECT_FALSE(doc->controllerTraits().cannedAnswers);
    frame->onRefreshTick();
    EXPECT_FALSE(frame->windowTitle().endsWith(QStringLiteral("     DEMO")));

    frame->leaveReplay();
    EXPECT_FALSE(frame->isReplaying());
    ASSERT_TRUE(waitFor([&] { return doc->isConnected() && doc->isDiagRunning(); }, 10000));
    EXPECT_FALSE(doc->controllerTraits().cannedAnswers);
    EXPECT_EQ(doc->portPath(), sim->portPath());
}
