// The auto-calibration screen in the window: a whole run in demonstration mode
// with the event loop watched for stalls, Stop against the simulated
// controller, and the manual steps with the cylinder toggles.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>
#include <cmath>
#include <memory>

#include "app/lpgdevdoc.h"
#include "autosetupview.h"
#include "calib/autosetup.h"
#include "controls/bardisplay.h"
#include "guitestsupport.h"
#include "polish_numbers.h"
#include "simwindow_fixture.h"
#include "mainframe.h"
#include "platform/portcatalogue.h"
#include "qtuihost.h"
#include "screens/docdevice.h"
#include "simcontroller.h"

namespace {

// Measures the longest gap between beats of a 5 ms timer: how long the event
// loop was kept from running.
class CStallProbe {
public:
    // A precise 5 ms timer makes each beat's gap the time the event loop was kept busy rather than
    // the timer's own slack. longest keeps the widest gap between two beats, and the first gap
    // counts from start(). For example, beats at 5, 10 and 240 ms give a longest of 230.
    CStallProbe() {
        m_timer.setInterval(5);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            longest = std::max(longest, now - m_last);
            m_last = now;
        });
    }
    // Starts watching (once).
    void start() {
        // Once the clock runs, further calls do nothing. The watch calls start() on every tick
        // while its condition holds, and a restart would reset the clock under m_last and give
        // negative gaps. Because stop() leaves the clock valid, a probe that has stopped never
        // starts again.
        if (m_clock.isValid())
            return;
        m_clock.start();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    // Stays true after stop(), so a test can tell that the watched stretch was reached at all.
    bool started() const { return m_clock.isValid(); }
    qint64 longest = 0;

private:
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    QTimer m_timer;
};

// startWindow is called without connecting, so each test either starts the demonstration or calls
// startConnection itself before opening the screen.
class GuiAutoSetup : public CSimWindowTest {
protected:
    void SetUp() override {
        SSimOptions o;
        o.seed = 5;
        o.trimSettleSeconds = 0.1;
        startWindow(o, false);
    }
    // The dynamic_cast gives null when the active view is not the auto-calibration screen; every
    // test asserts on that before using the view.
    CAutoSetupView* openView() {
        frame->onCommand(kCmdAutoSetup);
        return dynamic_cast<CAutoSetupView*>(frame->activeView());
    }

};

}  // namespace

TEST_F(GuiAutoSetup, DemoRunCompletesWithoutStallingTheWindow) {
    doc->startDemo();
    doc->setDiagPollPauseMs(0);  // demo samples then come every 50 ms
    CAutoSetupView* view = openView();
    ASSERT_NE(view, nullptr);
    // Demo: the run may start, but the fields wait for a real controller.
    EXPECT_TRUE(view->startButton()->isEnabled());
    EXPECT_FALSE(view->stopButton()->isEnabled());
    EXPECT_FALSE(view->plusButton()->isEnabled());
    EXPECT_FALSE(view->correctionField(0)->isEnabled());
    EXPECT_TRUE(view->correctionField(3)->isVisible());
    EXPECT_FALSE(view->correctionField(4)->isVisible());  // four injectors

    // Answers each box with Ok as it appears; seen counts the messages, and the checks below rely
    // on that count.
    CBoxAnswerer answerer;
    bool stopEnabledWhileRunning = false, leaveRefused = false;
    int maxProgress = 0;
    // The event loop is watched from the closing of the first message (the
    // window repaints whole then) through the pressure measurement into the
    // first pass: waits, a measurement, fuel switches and writes on the
    // worker. (Watching longer on a shared, loaded machine measures the
    // machine's scheduling rather than the window.)
    CStallProbe probe;
    QTimer watch;
    watch.setInterval(30);
    // The probe starts once exactly the first message has been answered while the bar is under 25,
    // and stops at 25. Since start() works only once, the stretch watched is from that answer up
    // to 25%.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (answerer.seen.size() == 1 && view->progressBar()->value() < 25)
            probe.start();
        if (view->progressBar()->value() >= 25)
            probe.stop();
        // Overwritten on every tick while the run works, so the last look before the run ends
        // decides both flags.
        if (view->isWorking()) {
            stopEnabledWhileRunning = view->stopButton()->isEnabled() && !view->startButton()->isEnabled();
            leaveRefused = !frame->canLeaveView();
        }
        maxProgress = std::max(maxProgress, view->progressBar()->value());
    });
    watch.start();
    QElapsedTimer took;
    took.start();
    // The click returns only when the run has ended. The watch timer fires inside it, so the run
    // keeps the event loop turning meanwhile.
    view->startButton()->click();
    probe.stop();
    watch.stop();

    EXPECT_TRUE(view->lastRunOk());
    EXPECT_FALSE(view->isWorking());
    EXPECT_TRUE(stopEnabledWhileRunning);
    EXPECT_TRUE(leaveRefused);
    EXPECT_GE(maxProgress, 90);
    // The bar falls back to 0 once the run is over, even though it passed 90 during the run.
    EXPECT_EQ(view->progressBar()->value(), 0);
    ASSERT_GE(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen.front().text, QString::fromUtf8("Ustal stabilne obroty"));
    EXPECT_EQ(answerer.seen.back().text, QString::fromUtf8("Autokalibracja zakończona"));
    EXPECT_EQ(view->correctionField(0)->text(),
              QString::fromStdString(correctionText(doc->settings().m_mainCorr.m_mainCorr[0])));
    // After a completed demonstration run the emulator delay reads 0.5, the same value the closing
    // test expects after an interrupted run.
    EXPECT_DOUBLE_EQ(doc->settings().m_base.m_emulatorDelay, 0.5);
    EXPECT_TRUE(probe.started());
    EXPECT_LT(probe.longest, kMaxEventLoopStallMs) << "longest event-loop stall in ms";
    std::printf("[          ] demo calibration: %lld ms, longest stall %lld ms\n",
                static_cast<long long>(took.elapsed()), static_cast<long long>(probe.longest));
}

TEST_F(GuiAutoSetup, StopEndsTheRunSilentlyAndPutsTheDelayBack) {
    frame->startConnection();
    ASSERT_TRUE(doc->isConnected());
    doc->setDiagPollPauseMs(10);
    CAutoSetupView* view = openView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->plusButton()->isEnabled());
    // Taken before the run and required to be positive, so the read at the end can tell a restored
    // delay from the 0 written into the local copy.
    const double delay = doc->settings().m_base.m_emulatorDelay;
    ASSERT_GT(delay, 0.0);

    CBoxAnswerer answerer;
    QElapsedTimer sinceStop;
    QTimer stopper;
    stopper.setInterval(20);
    // Presses Stop once: on the first tick at 10% or more with Stop enabled. sinceStop both marks
    // that the press happened and times how long the run took to end.
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (!sinceStop.isValid() && view->progressBar()->value() >= 10 && view->stopButton()->isEnabled()) {
            sinceStop.start();
            view->stopButton()->click();
        }
    });
    stopper.start();
    CStallProbe probe;
    // The single shot fires from inside the run's event loop one second after the click, so the
    // start-up of the run is not measured.
    QTimer::singleShot(1000, [&] { probe.start(); });
    view->startButton()->click();
    probe.stop();
    stopper.stop();
    ASSERT_TRUE(sinceStop.isValid());
    // Within the poll pause plus a pending command and the restoring write.
    EXPECT_LT(sinceStop.elapsed(), 3000);
    EXPECT_FALSE(view->lastRunOk());
    // Stopping adds no message of its own; the one box seen is the opening request.
    ASSERT_EQ(answerer.seen.size(), 1u);  // "Ustal stabilne obroty" only
    EXPECT_EQ(view->progressBar()->value(), 0);
    EXPECT_TRUE(view->startButton()->isEnabled());
    EXPECT_TRUE(view->plusButton()->isEnabled());
    EXPECT_LT(probe.longest, kMaxEventLoopStallMs) << "longest event-loop stall in ms";
    // The controller holds the delay again.
    doc->settings().m_base.m_emulatorDelay = 0;
    ASSERT_TRUE(doc->readBase());
    EXPECT_DOUBLE_EQ(doc->settings().m_base.m_emulatorDelay, delay);
}

TEST_F(GuiAutoSetup, PlusStepsOnlySelectedCylindersAndWritesAll) {
    frame->startConnection();
    ASSERT_TRUE(doc->isConnected());
    CAutoSetupView* view = openView();
    ASSERT_NE(view, nullptr);
    const double c0 = doc->settings().m_mainCorr.m_mainCorr[0];
    const double c1 = doc->settings().m_mainCorr.m_mainCorr[1];
    ASSERT_EQ(c0, 1.0) << "the simulator's own corrections";
    ASSERT_EQ(c1, 1.0);
    EXPECT_TRUE(view->isSelected(1));
    // Deselecting cylinder 2 (index 1) greys its button; the stylesheet check looks for that grey.
    view->cylinderButton(1)->click();
    EXPECT_FALSE(view->isSelected(1));
    EXPECT_NE(view->cylinderButton(1)->styleSheet().indexOf(QStringLiteral("#aaaaaa")), -1);
    view->correctionField(2)->setText(QStringLiteral("2.5"));  // typed: taken with the next step
    // Selected fields step by 0.01 and the unselected one stays: 1.00 becomes 1.01, 1.00 stays
    // 1.00, and the typed 2.5 becomes 2.51.
    view->plusButton()->click();
    EXPECT_EQ(view->correctionField(0)->text(), QStringLiteral("1.01"));
    EXPECT_EQ(view->correctionField(1)->text(), QStringLiteral("1.00"));
    EXPECT_EQ(view->correctionField(2)->text(), QStringLiteral("2.51"));
    // The controller holds what the fields show.
    doc->settings().m_mainCorr.m_mainCorr.fill(0);
    ASSERT_TRUE(doc->readMainCorr());
    EXPECT_NEAR(doc->settings().m_mainCorr.m_mainCorr[0], c0 + 0.01, 1e-6);
    EXPECT_NEAR(doc->settings().m_mainCorr.m_mainCorr[1], c1, 1e-6);
    EXPECT_NEAR(doc->settings().m_mainCorr.m_mainCorr[2], 2.51, 1e-6);
}

TEST_F(GuiAutoSetup, ClosingTheWindowStopsTheRunFirst) {
    doc->startDemo();
    doc->setDiagPollPauseMs(0);
    CAutoSetupView* view = openView();
    ASSERT_NE(view, nullptr);
    CBoxAnswerer answerer;
    bool asked = false, stillShown = false;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Closes the window once, the first time the bar reaches 3%. The window is still visible
        // right after close(), so the close waits for the run to end.
        if (!asked && view->progressBar()->value() >= 3) {
            asked = true;
            frame->close();
            stillShown = frame->isVisible();  // refused while the run ends
        }
    });
    closer.start();
    view->startButton()->click();
    closer.stop();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(stillShown);
    EXPECT_FALSE(view->lastRunOk());
    // The interrupted run shows only its opening message, and the window then closes by itself
    // within two seconds.
    EXPECT_EQ(answerer.seen.size(), 1u);
    EXPECT_DOUBLE_EQ(doc->settings().m_base.m_emulatorDelay, 0.5);
    EXPECT_TRUE(waitFor([&] { return !frame->isVisible(); }, 2000));
}

TEST_F(GuiAutoSetup, MoreThanFourInjectorsShowAllEightFields) {
    doc->startDemo(false);
    // With six injectors all eight fields and toggles show and are selected, while the bar display
    // has one cell per injector (six).
    doc->settings().m_devInfo.m_injCount = 6;
    CAutoSetupView* view = openView();
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(view->correctionField(i)->isVisible()) << i;
        EXPECT_TRUE(view->cylinderButton(i)->isVisible()) << i;
        EXPECT_TRUE(view->isSelected(i)) << i;
    }
    EXPECT_EQ(view->display()->bars()->cellCount(), 6);
}

TEST_F(GuiAutoSetup, TypedCorrectionsAreStoredOrRefusedInEnglishAndPolishLocales) {
    frame->startConnection();
    ASSERT_TRUE(doc->isConnected());
    CAutoSetupView* view = openView();
    ASSERT_NE(view, nullptr);
    // Cylinder 3 is not stepped: its field is written as typed with the next step.
    view->cylinderButton(2)->click();
    ASSERT_FALSE(view->isSelected(2));
    struct Case {
        const char* typed;
        double stored;  // NAN: refused
    } cases[] = {
        {"1.85", 1.85}, {"1,85", 1.85}, {"200", NAN}, {"abc", NAN}, {"", NAN}, {"-3.01", NAN},
    };
    // Each case runs first in the C numeric locale and then in a Polish one. If no Polish locale
    // can be made, the rest is skipped.
    for (bool polish : {false, true}) {
        CPolishNumbers locale;
        if (!polish)
            std::setlocale(LC_NUMERIC, "C");
        else if (!locale.active())
            GTEST_SKIP() << "no Polish locale can be made here";
        CBoxAnswerer answerer;
        view->refreshView();
        // Fields show a decimal point in either locale, while a comma is accepted when typing
        // ("1,85" is stored as 1.85).
        EXPECT_EQ(view->correctionField(0)->text().indexOf(QLatin1Char(',')), -1)
            << "fields show a decimal point: " << view->correctionField(0)->text().toStdString();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(polish ? "pl: " : "C: ") + c.typed);
            // Reading before each case makes before the controller's value, left over from the
            // previous case.
            ASSERT_TRUE(doc->readMainCorr());
            const double before = doc->settings().m_mainCorr.m_mainCorr[2];
            const size_t shown = answerer.seen.size();
            view->correctionField(2)->setText(QString::fromUtf8(c.typed));
            view->plusButton()->click();
            // The -9 fill makes sure held comes from the read that follows, not from the local
            // copy.
            doc->settings().m_mainCorr.m_mainCorr.fill(-9);
            ASSERT_TRUE(doc->readMainCorr());
            const double held = doc->settings().m_mainCorr.m_mainCorr[2];
            if (!std::isnan(c.stored)) {
                EXPECT_NEAR(held, c.stored, 1e-6);
                EXPECT_EQ(answerer.seen.size(), shown);
            } else {
                EXPECT_NEAR(held, before, 1e-6) << "nothing written";
                // A refused entry shows exactly one critical box naming cylinder 3, and the field
                // shows the held value again.
                ASSERT_EQ(answerer.seen.size(), shown + 1);
                EXPECT_TRUE(answerer.seen.back().text.startsWith(QStringLiteral("Cylinder nr 3: ")))
                    << answerer.seen.back().text.toStdString();
                EXPECT_EQ(answerer.seen.back().icon, QMessageBox::Critical);
                EXPECT_EQ(view->correctionField(2)->text().toStdString(), correctionText(before))
                    << "the field shows what the controller holds";
            }
        }
    }
}

// During a run the screen says the stage in words, the percentage and the
// time left; after it the summary of what was written stays, also across
// other screens, until the connection ends.
TEST_F(GuiAutoSetup, StageAndPercentDuringARunAndTheSummaryAfter) {
    frame->startConnection();
    ASSERT_TRUE(doc->isConnected());
    doc->setDiagPollPauseMs(10);
    CAutoSetupView* view = openView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->summaryLabel()->isHidden()) << "no summary before a run";
    EXPECT_TRUE(view->stageLabel()->text().isEmpty());

    CBoxAnswerer answerer;
    QStringList stages;
    // Both flags start true and are ANDed on every sample, so a single look without the percentage
    // or the time turns them false.
    bool percentShown = true, timeShown = true;
    int samples = 0;
    QTimer watch;
    watch.setInterval(15);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Looks only while the run works and a stage is shown.
        if (!view->isWorking() || view->stageLabel()->text().isEmpty())
            return;
        ++samples;
        const QString stage = view->stageLabel()->text();
        // The label reads "<stage>  —  <time left>". The part before the dash is appended only
        // when it differs from the last entry, so stages lists the changes in order and a stage
        // can recur later.
        if (stages.isEmpty() || stages.back() != stage.section(QString::fromUtf8("  \u2014  "), 0, 0))
            stages << stage.section(QString::fromUtf8("  \u2014  "), 0, 0);
        timeShown = timeShown && stage.contains(QRegularExpression(QStringLiteral("pozostało ok\\. \\d+:\\d\\d$")));
        percentShown = percentShown && view->progressBar()->isTextVisible() &&
                       view->progressBar()->text() == QStringLiteral("%1%").arg(view->progressBar()->value());
    });
    watch.start();
    view->startButton()->click();
    watch.stop();
    ASSERT_TRUE(view->lastRunOk());
    // More than ten samples makes sure the flags above were actually tested rather than left at
    // their starting true.
    ASSERT_GT(samples, 10);
    EXPECT_TRUE(percentShown);
    EXPECT_TRUE(timeShown);
    // The stages in their order, in words (each lasts long enough to be seen
    // by the watch; a single step of one may pass between two looks).
    int last = -1;
    // indexOf finds the first entry that is this stage followed by one of the four step names, and
    // each must come after the one before. For example, pressure at 0 and "Benzyna, przebieg 1 z
    // 3" at 2 pass, and a stage that never appears gives -1 and fails.
    for (const char* stage : {"Ciśnienie na LPG: ", "Benzyna, przebieg 1 z 3: ", "LPG, przebieg 1 z 3: ",
                              "Benzyna, przebieg 2 z 3: ", "LPG, przebieg 2 z 3: ", "Benzyna, przebieg 3 z 3: ",
                              "LPG, przebieg 3 z 3: "}) {
        const int at = static_cast<int>(stages.indexOf(QRegularExpression(
            QStringLiteral("^") + QRegularExpression::escape(QString::fromUtf8(stage)) +
            QString::fromUtf8("(pomiar|stabilizacja obrotów|przełączanie paliwa|ustawienia sterownika)$"))));
        EXPECT_GT(at, last) << stage << "\n" << stages.join(QLatin1Char('\n')).toStdString();
        last = std::max(last, at);
    }
    EXPECT_TRUE(view->stageLabel()->text().isEmpty()) << "the stage goes with the run";
    EXPECT_FALSE(view->progressBar()->isTextVisible());

    // The summary: what the controller holds now.
    ASSERT_TRUE(doc->readMainCorr());
    ASSERT_TRUE(doc->readBase());
    const CLPGSettings& s = doc->settings();
    const QString summary = view->summaryLabel()->text();
    EXPECT_FALSE(view->summaryLabel()->isHidden());
    EXPECT_TRUE(summary.startsWith(QString::fromUtf8("Autokalibracja zakończona\n"))) << summary.toStdString();
    // The correction as the controller holds it (to its own step).
    const QRegularExpressionMatch written =
        QRegularExpression(QString::fromUtf8("\nPoprawka zapisana do wszystkich cylindrów: (-?\\d+\\.\\d\\d) ms\n"))
            .match(summary);
    ASSERT_TRUE(written.hasMatch()) << summary.toStdString();
    // The summary prints two decimals, so it may differ from the controller's value by the
    // rounding plus the controller's own step.
    EXPECT_NEAR(written.captured(1).toDouble(), s.m_mainCorr.m_mainCorr[0], 0.013) << summary.toStdString();
    // The pressures are printed as whole kPa, and the cast here truncates them the same way for
    // the comparison.
    EXPECT_TRUE(summary.contains(QString::fromUtf8("Ciśnienie odniesienia: %1 kPa, ciśnienie przełączenia: %2 kPa")
                                     .arg(static_cast<int>(s.m_base.m_pressureRef))
                                     .arg(static_cast<int>(s.m_base.m_switchPressure))))
        << summary.toStdString();
    // Each of the three passes has a line of three two-decimal values in ms, the third of which
    // may carry a sign.
    for (int pass = 1; pass <= 3; ++pass)
        EXPECT_TRUE(summary.contains(QRegularExpression(
            QStringLiteral("\nPrzebieg %1: \\d+\\.\\d\\d / \\d+\\.\\d\\d / [+-]?\\d+\\.\\d\\d ms").arg(pass))))
            << summary.toStdString();

    // Another screen and back: still there.
    frame->switchView(EViewKind::Display);
    // The view is fetched again after switching screens, and the summary text must be exactly what
    // it was before.
    view = openView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->summaryLabel()->text(), summary);
    EXPECT_FALSE(view->summaryLabel()->isHidden());
    // The connection ends: the summary goes with it.
    sim->stop();
    ASSERT_TRUE(waitFor([&] {
        frame->onRefreshTick();
        return !doc->isConnected();
    }, 15000));
    ASSERT_TRUE(waitFor([&] { return view->summaryLabel()->isHidden(); }, 3000));
}
