/*
 * Tests the runner that takes blocking device work off the UI thread, and the Qt host that carries
 * a worker's calls back to it. The fixture builds a main frame over a scripted device and the Qt
 * host; each test hands work to frame->runner() and watches from QTimers on the UI thread. Those
 * timers fire only if run() keeps the event loop turning while it waits. The tests check that a
 * second command is refused, that the wait window comes up only for long work, and that boxes,
 * wait windows, progress and file choices made by the worker reach the UI thread. They also check
 * that errors are raised there, and that clicks and closing are held off. The ThreadUiHost tests
 * drive the host alone from a plain std::thread.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QProgressDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <thread>

#include "bottomview.h"
#include "commandrunner.h"
#include "errors/ierror.h"
#include "guitestsupport.h"
#include "mainframe.h"
#include "platform/uiwork.h"
#include "qtuihost.h"

using EFuel = CLPGDevDoc::EFuelSwitch;

namespace {

// The frame is built over the device and host members and reset in TearDown, before those members
// are destroyed.
class ThreadCommandRunner : public ::testing::Test {
protected:
    void SetUp() override {
        resetGuiState();
        frame = std::make_unique<CMainFrame>(device, host);
        frame->show();
        spin(20);
    }
    void TearDown() override { frame.reset(); }

    CScriptedDevice device;
    CQtUiHost host;
    std::unique_ptr<CMainFrame> frame;
};

}  // namespace

// A 10 ms probe measures the gaps between its own ticks while a 3 s command runs. The command
// lasts about 300 intervals, so more than 100 ticks and no gap as long as kMaxEventLoopStallMs
// show the loop was served throughout.
TEST_F(ThreadCommandRunner, KeepsTheEventLoopResponsiveDuringABlockingCommand) {
    CCommandRunner& runner = frame->runner();
    QElapsedTimer clock;
    qint64 last = -1, longest = 0;
    int ticks = 0;
    bool sawRunning = false;
    std::optional<int> second;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        qint64 now = clock.elapsed();
        if (last >= 0)
            longest = std::max(longest, now - last);
        last = now;
        ++ticks;
        // isRunning() is read from inside the loop that run() keeps turning, so it must report the
        // command still in progress.
        sawRunning = sawRunning || runner.isRunning();
        // A second command while the first runs is refused at once.
        if (ticks == 20)
            second = runner.run(QString(), [] { return 7; }).value_or(-1);
    });
    clock.start();
    probe.start();
    std::optional<int> result = runner.run(QString(), [] {
        std::this_thread::sleep_for(std::chrono::seconds(3));
        return 42;
    });
    probe.stop();

    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, 42);
    // 2900 rather than 3000 leaves room for timer granularity.
    EXPECT_GE(clock.elapsed(), 2900);
    EXPECT_GT(ticks, 100);
    EXPECT_LT(longest, kMaxEventLoopStallMs) << "longest event-loop stall in ms";
    EXPECT_TRUE(sawRunning);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*second, -1);
    EXPECT_FALSE(runner.isRunning());
    // The wait window came up during the long command and is gone again.
    EXPECT_EQ(host.waitDepth(), 0);
}

// A 700 ms command outlasts the runner's delay before the wait window and a 20 ms one does not;
// the probe polls every 20 ms for a visible window.
TEST_F(ThreadCommandRunner, ShowsTheWaitWindowOnlyForLongCommands) {
    CCommandRunner& runner = frame->runner();
    bool shownDuringLong = false;
    QString textShown;
    QTimer probe;
    probe.setInterval(20);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (host.waitDialog() && host.waitDialog()->isVisible()) {
            shownDuringLong = true;
            textShown = host.waitDialog()->text();
        }
    });
    probe.start();
    runner.run(QString::fromUtf8("Proszę czekać..."), [] { std::this_thread::sleep_for(std::chrono::milliseconds(700)); });
    probe.stop();
    EXPECT_TRUE(shownDuringLong);
    EXPECT_EQ(textShown, QString::fromUtf8("Proszę czekać..."));
    // waitDialog() exists here because the long run created it; the check is that it is hidden
    // again.
    EXPECT_FALSE(host.waitDialog()->isVisible());

    // A quick command shows no window at all.
    shownDuringLong = false;
    probe.start();
    runner.run(QString(), [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    probe.stop();
    EXPECT_FALSE(shownDuringLong);
}

// The answerer says No, and the worker's messageBox call returns that answer. The differing thread
// ids prove the box was asked for from the worker, and fromOtherThread shows the host forwarded
// it.
TEST_F(ThreadCommandRunner, ForwardsAMessageBoxFromTheWorkerAndReturnsTheAnswer) {
    CBoxAnswerer answerer(QMessageBox::No);
    std::thread::id workerId;
    std::optional<EMsgResult> r = frame->runner().run(QString(), [&] {
        workerId = std::this_thread::get_id();
        return host.messageBox("Czy na pewno?", EMsgIcon::Question, EMsgButtons::YesNo);
    });
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, EMsgResult::No);
    EXPECT_NE(workerId, std::this_thread::get_id());
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("ORBINA Q385"));
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Czy na pewno?"));
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Question);
    ASSERT_EQ(host.shownMessages().size(), 1);
    EXPECT_TRUE(host.shownMessages()[0].fromOtherThread);
}

TEST_F(ThreadCommandRunner, ForwardsWaitWindowsFromTheWorker) {
    QString seenText;
    // A 5000 ms delay keeps the runner's own wait window out of this short run, so the text seen
    // can only come from the worker's CWaitWindow.
    frame->runner().setWaitDelay(5000);  // only the worker's own window
    frame->runner().run(QString(), [&] {
        CWaitWindow w(host, "Resetowanie sterownika LPG...");
        // The blocking queued call runs on the host's thread while the worker waits, so the text
        // is read while w still exists. Once w is gone at the end of the lambda, the depth is back
        // to 0.
        QMetaObject::invokeMethod(&host, [&] { seenText = host.waitText(); }, Qt::BlockingQueuedConnection);
    });
    EXPECT_EQ(seenText, QStringLiteral("Resetowanie sterownika LPG..."));
    EXPECT_EQ(host.waitDepth(), 0);
}

// The worker throws an IError pointer. The lines after run() never execute (afterRun stays false),
// runUiWork reports false, and the error's text is shown. A thrown int instead gives the generic
// critical message.
TEST_F(ThreadCommandRunner, RaisesTheWorkersErrorObjectOnTheUiThread) {
    CBoxAnswerer answerer;
    bool afterRun = false;
    bool ok = runUiWork(host, [&] {
        frame->runner().run(QString(), [] { throw static_cast<IError*>(new CRSError(5, "open", 1, "test")); });
        afterRun = true;
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(afterRun);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("COM port error - can't open."));
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("ORBINA Q385"));
    EXPECT_FALSE(frame->runner().isRunning());

    // Anything else is a critical error.
    ok = runUiWork(host, [&] { frame->runner().run(QString(), [] { throw 5; }); });
    EXPECT_FALSE(ok);
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[1].text, QString::fromUtf8("Błąd krytyczny."));
}

TEST_F(ThreadCommandRunner, RunCheckedShowsAnErrorObjectOrTheFailureTextAndGivesTheResult) {
    // One way for every screen's device command: the result when it ran; the
    // error object's text (and no result) when it raised; the failure text
    // with its icon when the work did not do what it was asked.
    struct Case {
        // Outcome 1 is work that returns false, standing for a controller that refused.
        int outcome;  // 0 done, 1 refused by the controller, 2 error object, 3 anything else
        bool hasResult;
        const char* shown;  // nullptr: no box
        QMessageBox::Icon icon;
    } cases[] = {
        {0, true, nullptr, QMessageBox::NoIcon},
        {1, true, "Nie powiodło się ustawienie sterownika!", QMessageBox::Warning},
        {2, false, "COM port error - can't open.", QMessageBox::NoIcon},
        {3, false, "Błąd krytyczny.", QMessageBox::NoIcon},
    };
    for (const Case& c : cases) {
        CBoxAnswerer answerer;
        // runChecked gives a result whenever the work returned, including false, which also shows
        // the failsWith text with its icon. A raised error gives no result and shows the error
        // instead.
        const std::optional<bool> r = frame->runner().runChecked(
            [&] {
                if (c.outcome == 2)
                    throw static_cast<IError*>(new CRSError(5, "open", 1, "test"));
                if (c.outcome == 3)
                    throw 5;
                return c.outcome == 0;
            },
            failsWith("Nie powiodło się ustawienie sterownika!", EMsgIcon::Warning));
        EXPECT_EQ(r.has_value(), c.hasResult) << c.outcome;
        if (r)
            EXPECT_EQ(*r, c.outcome == 0) << c.outcome;
        if (!c.shown) {
            EXPECT_TRUE(answerer.seen.empty()) << c.outcome;
            continue;
        }
        ASSERT_EQ(answerer.seen.size(), 1u) << c.outcome;
        EXPECT_EQ(answerer.seen[0].text, QString::fromUtf8(c.shown)) << c.outcome;
        EXPECT_EQ(answerer.seen[0].icon, c.icon) << c.outcome;
        EXPECT_FALSE(frame->runner().isRunning());
    }
    // Work without a result says whether it ran.
    CBoxAnswerer answerer;
    int ran = 0;
    // runReported returns true when the work ran without raising.
    EXPECT_TRUE(frame->runner().runReported([&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(answerer.seen.empty());
}

// Clicks on the LPG button arrive every 50 ms during a 600 ms command. More than five are sent,
// yet none reaches the device; a click after the command is passed through as one "lpg" call.
TEST_F(ThreadCommandRunner, HoldsOffClicksOnTheWindowWhileACommandRuns) {
    QPushButton* lpg = frame->bottomView()->fuelButton(EFuel::Lpg);
    device.commandDelayMs = 0;
    int clicksSent = 0;
    QTimer clicker;
    clicker.setInterval(50);
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        QPoint c = lpg->rect().center();
        // The press and release are sent straight to the button, so it gets them as a user's click
        // would arrive, without the window system.
        QMouseEvent press(QEvent::MouseButtonPress, c, lpg->mapToGlobal(c), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, c, lpg->mapToGlobal(c), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(lpg, &press);
        QApplication::sendEvent(lpg, &release);
        ++clicksSent;
    });
    clicker.start();
    frame->runner().run(QString(), [] { std::this_thread::sleep_for(std::chrono::milliseconds(600)); });
    clicker.stop();
    EXPECT_GT(clicksSent, 5);
    EXPECT_TRUE(device.calls().empty());

    // Afterwards the same click goes through.
    QPoint c = lpg->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, c, lpg->mapToGlobal(c), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, c, lpg->mapToGlobal(c), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(lpg, &press);
    QApplication::sendEvent(lpg, &release);
    EXPECT_EQ(device.calls(), std::vector<std::string>{"lpg"});
}

namespace {

// Writes over a good stretch of the calling thread's stack below its frame.
[[gnu::noinline]] void scribbleStack() {
    // volatile keeps the writes from being dropped, and noinline gives the 16 KiB array its own
    // frame below the caller. It overlays the stack that beginBusy or endBusy was called from, so
    // a late touch of that stack by the UI thread would race with these writes.
    volatile char bytes[16384];
    for (size_t i = 0; i < sizeof bytes; ++i)
        bytes[i] = static_cast<char>(i);
}

}  // namespace

// A worker's call that waits for the UI thread (the busy cursor here) is over,
// on the UI thread too, before the worker goes on: the worker then reuses the
// stack the call was made from. Under ThreadSanitizer a touch of that stack by
// the UI thread after the worker was let go is reported as a race.
TEST(ThreadUiHost, AWorkersWaitingCallIsOverBeforeTheWorkerGoesOn) {
    // The worker alternates busy calls with stack scribbles 20 times. Each busy call waits for the
    // UI thread, so the worker finishes only if waitFor lets queued calls run within 20000 ms.
    CQtUiHost host;
    std::atomic<bool> finished{false};
    std::thread t([&] {
        for (int i = 0; i < 20; ++i) {
            host.beginBusy();
            scribbleStack();
            host.endBusy();
            scribbleStack();
        }
        finished = true;
    });
    const bool over = waitFor([&] { return finished.load(); }, 20000);
    t.join();
    ASSERT_TRUE(over);
    // Every begin met its end, on the UI thread.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A waiting call that never runs (taken out of the queue, as when its receiver
// goes away) lets the worker go all the same.
TEST(ThreadUiHost, AWaitingCallTakenOutOfTheQueueLetsTheWorkerGo) {
    // The host and the flag are shared with the thread, so a detached worker on the failure path
    // still holds them after the test returns.
    auto host = std::make_shared<CQtUiHost>();
    auto returned = std::make_shared<std::atomic<bool>>(false);
    std::thread t([host, returned] {
        host->beginBusy();
        *returned = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!*returned && clock.elapsed() < 5000) {
        // Posted events for the host are removed before the UI thread can run them, every 1 ms for
        // up to 5000 ms. The worker's beginBusy must return without its call ever being run.
        QCoreApplication::removePostedEvents(host.get());
        QThread::msleep(1);
    }
    if (!*returned) {
        t.detach();  // still waiting: it keeps what it holds
        FAIL() << "the worker still waits for a call that was taken out";
    }
    t.join();
    // The call did not run: no busy cursor.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Signals emitted on the worker are queued to the host's thread. Nothing is delivered before join,
// because no events were processed; waitFor then delivers them in emission order, and each
// connection handler checks it runs on host.thread().
TEST(ThreadUiHost, DeviceEventsFromAnotherThreadArriveOnTheUiThread) {
    CQtUiHost host;
    std::vector<bool> connection, fault;
    int lost = 0;
    bool onUiThread = true;
    QObject::connect(&host, &CQtUiHost::connectionEvent, [&](bool c) {
        connection.push_back(c);
        onUiThread = onUiThread && QThread::currentThread() == host.thread();
    });
    QObject::connect(&host, &CQtUiHost::deviceFaultEvent, [&](bool f) { fault.push_back(f); });
    QObject::connect(&host, &CQtUiHost::linkLostEvent, [&] { ++lost; });
    std::thread t([&] {
        host.setConnectionIndicator(true);
        host.setDeviceFault(true);
        host.linkLost();
        host.setConnectionIndicator(false);
    });
    t.join();
    EXPECT_TRUE(connection.empty());  // nothing runs on the polling thread itself
    ASSERT_TRUE(waitFor([&] { return connection.size() == 2 && lost == 1 && fault.size() == 1; }));
    EXPECT_EQ(connection, (std::vector<bool>{true, false}));
    EXPECT_EQ(fault, std::vector<bool>{true});
    EXPECT_TRUE(onUiThread);
}

// The close asked for 100 ms into a 400 ms command does not hide the window while the command
// runs; the window goes within 2000 ms after run() returns.
TEST_F(ThreadCommandRunner, ClosingDuringACommandWaitsForItsEnd) {
    bool closedDuring = false;
    QTimer::singleShot(100, [&] {
        frame->close();
        closedDuring = !frame->isVisible();
    });
    frame->runner().run(QString(), [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); });
    EXPECT_FALSE(closedDuring);
    EXPECT_TRUE(frame->isVisible());
    ASSERT_TRUE(waitFor([&] { return !frame->isVisible(); }, 2000));
}

// A 5 ms probe records each new value of the visible progress dialog while the worker steps 1 to 4
// at 60 ms. The last value seen must be 4, and after progressEnd the dialog remains but is hidden.
TEST_F(ThreadCommandRunner, ForwardsProgressAndFileChoiceFromTheWorker) {
    std::vector<int> seen;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (host.progressDialog() && host.progressDialog()->isVisible())
            if (seen.empty() || seen.back() != host.progressDialog()->value())
                seen.push_back(host.progressDialog()->value());
    });
    probe.start();
    frame->runner().run(QString(), [&] {
        host.progressBegin("Aktualizowanie firmware sterownika...", 4);
        for (int i = 1; i <= 4; ++i) {
            host.progressStep(i);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
        host.progressEnd();
    });
    probe.stop();
    ASSERT_NE(host.progressDialog(), nullptr);
    EXPECT_EQ(host.progressDialog()->maximum(), 4);
    EXPECT_EQ(host.progressDialog()->labelText(), QStringLiteral("Aktualizowanie firmware sterownika..."));
    EXPECT_FALSE(host.progressDialog()->isVisible());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 4);

    // The file dialog opens on the UI thread with the filter and suffix; cancelled here.
    QString filterSeen;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            filterSeen = dlg->nameFilters().join(QStringLiteral(";;"));
            dlg->reject();
        }
    });
    closer.start();
    // The outer optional is empty only when the runner gives no result; the inner one is empty
    // when the file dialog was cancelled, as it is here.
    std::optional<std::optional<std::string>> chosen = frame->runner().run(QString(), [&] {
        SFileChoice c;
        c.title = "Zapisz ustawienia";
        // The pipe-separated filter reaches the Qt dialog as the single name filter "Settings
        // (*.ssf)", as the last check shows.
        c.filter = "Settings (*.ssf)|*.ssf||";
        c.defaultExt = "ssf";
        c.save = true;
        return host.chooseFile(c);
    });
    closer.stop();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_FALSE(chosen->has_value());
    EXPECT_EQ(filterSeen, QStringLiteral("Settings (*.ssf)"));
}
