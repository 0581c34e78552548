// The record read by the window while a reconnection fills it: the map-creation
// screen ticks on (its samples and the injector count every tick) while the
// worker reconnects to another controller, and every read sees one whole
// record — the one before the reconnection until it is done, the new one
// after — without waiting for the worker. Run under ThreadSanitizer too.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "app/lpgdevdoc.h"
#include "guitestsupport.h"
#include "link/serialport.h"
#include "mainframe.h"
#include "mapcreateview.h"
#include "simwindow_fixture.h"

namespace {

class DocSnapshotGui : public CSimWindowTest {
protected:
    void TearDown() override {
        CSimWindowTest::TearDown();
        if (other)
            other->stop();
        CSerialPort::setReadTimeoutMs(0);
    }
    std::unique_ptr<CSimController> other;
};

}  // namespace

TEST_F(DocSnapshotGui, MapCreationScreenReadsWholeRecordsWhileAReconnectionFillsIt) {
    // The first controller: 4 injectors. A silent one costs its time-outs: short ones.
    CSerialPort::setReadTimeoutMs(250);
    SSimOptions first;
    first.seed = 7;
    first.injectors = 4;
    first.serial = "ORB1000001";
    ASSERT_NO_FATAL_FAILURE(startWindow(first, true));
    // The second controller, listed after the first: 6 injectors, another serial.
    SSimOptions second;
    second.seed = 8;
    second.injectors = 6;
    second.serial = "ORB2000002";
    other = std::make_unique<CSimController>(second);
    m_catalogue.addUserPath(other->start());

    frame->onCommand(kCmdMapCreate);
    auto* view = dynamic_cast<CMapCreateView*>(frame->activeView());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(device->injectorCount(), 4);

    // The fitter swaps the controllers: the first one falls silent and the
    // reconnection (on a worker, as the frame runs it) finds the second.
    doc->stopDiagnostics();
    sim->setSilent(true);
    std::atomic<bool> done{false};
    bool reconnected = false;
    std::thread worker([&] {
        reconnected = device->reconnect();
        done = true;
    });

    // What the screen's tick reads, read on as the tick does (the user-interface
    // thread), with the screen's own ticks in between.
    std::set<std::pair<std::string, int>> seenDuring;
    int readsDuring = 0;
    qint64 slowestMs = 0;
    QElapsedTimer clock;
    while (!done) {
        clock.start();
        SDiagSettings ds;
        uint64_t run = 0;
        (void)device->newestSamples(64, ds, run);
        const int injectors = device->injectorCount();
        const std::optional<CLPGSettings> record = device->settingsRecord();
        slowestMs = std::max(slowestMs, clock.elapsed());
        ASSERT_TRUE(record.has_value());
        if (done)
            break;  // the reconnection ended meanwhile: no longer "during"
        ++readsDuring;
        EXPECT_EQ(injectors, record->m_devInfo.m_injCount);
        seenDuring.insert({record->m_devInfo.m_serial, record->m_devInfo.m_injCount});
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    worker.join();
    ASSERT_TRUE(reconnected);

    // Until the reconnection was done, the record before it, whole.
    EXPECT_EQ(seenDuring, (std::set<std::pair<std::string, int>>{{"ORB1000001", 4}}));
    // The readers never waited for the worker: many reads while it ran, each quick.
    EXPECT_GT(readsDuring, 10);
    EXPECT_LT(slowestMs, 200);
    // After it, the new controller's, on the screen's tick as well.
    EXPECT_EQ(device->injectorCount(), 6);
    EXPECT_EQ(device->controllerSerial(), "ORB2000002");
    EXPECT_EQ(device->settingsRecord()->m_devInfo.m_injCount, 6);
    waitFor([] { return false; }, 300);
    EXPECT_EQ(frame->activeView(), view);
    ASSERT_TRUE(waitFor([&] { return !frame->reconnecting(); }, 20000));
}
