// The door's work lock holds for what the door hands out and reads: the
// auto-calibration it makes changes the record only under the lock (its
// changes wait for another thread's work on the record), and an undo reads the
// controller's serial from the door's snapshot, not from a record that a
// connection on another thread is filling. Each test holds the lock on one
// thread with a question or a message of the core that the test's host does
// not answer until told to.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "app/lpgdevdoc.h"
#include "calib/autosetup.h"
#include "calib/injmap.h"
#include "doc_fixture.h"
#include "recording_uihost.h"
#include "screens/devicedoor.h"
#include "screens/edithistory.h"

namespace {

// Recording host whose next question or message, once armed, waits until
// released (the door's work lock stays held by the thread that asked).
class CHoldingUiHost : public CRecordingUiHost {
public:
    EMsgResult ask(const CNotice& question, EMsgButtons buttons) override {
        hold();
        return CRecordingUiHost::ask(question, buttons);
    }
    void tell(const CNotice& notice) override {
        hold();
        CRecordingUiHost::tell(notice);
    }
    void arm() {
        std::lock_guard lock(m_holdMutex);
        m_armed = true;
        m_held = false;
        m_released = false;
    }
    bool waitHeld() {
        std::unique_lock lock(m_holdMutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_held; });
    }
    void release() {
        std::lock_guard lock(m_holdMutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    void hold() {
        std::unique_lock lock(m_holdMutex);
        if (!m_armed)
            return;
        m_armed = false;
        m_held = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_released; });
    }
    std::mutex m_holdMutex;
    std::condition_variable m_changed;
    bool m_armed = false, m_held = false, m_released = false;
};

class DoorWorkLock : public CDocFixture<CHoldingUiHost> {
protected:
    void TearDown() override {
        m_host.release();
        CDocFixture::TearDown();
    }
    CDeviceDoor m_door{m_doc};
};

constexpr auto kStillWaiting = std::chrono::milliseconds(400);

}  // namespace

TEST_F(DoorWorkLock, AutoCalibrationChangesTheRecordOnlyUnderTheDoorsLock) {
    addSim();
    ASSERT_TRUE(m_door.connect());
    const double before = m_door.record().m_mainCorr.m_mainCorr[0];
    const std::unique_ptr<CAutoSetup> setup = m_door.makeAutoSetup();

    // Another thread works on the record: a factory reset waits for its answer.
    m_host.arm();
    std::future<EResetResult> reset = std::async(std::launch::async, [this] { return m_door.factoryReset(); });
    ASSERT_TRUE(m_host.waitHeld());

    std::array<std::string, kCalibCylinders> fields;
    fields.fill("2.25");
    std::future<bool> stored =
        std::async(std::launch::async, [&] { return setup->storeCorrectionEdits(fields); });
    EXPECT_EQ(stored.wait_for(kStillWaiting), std::future_status::timeout)
        << "the corrections were stored and sent while another thread held the record";
    EXPECT_EQ(m_door.recordSnapshot().m_mainCorr.m_mainCorr[0], before);

    m_host.release();
    EXPECT_EQ(reset.get(), EResetResult::Declined);
    ASSERT_TRUE(stored.get());
    for (double c : m_door.recordSnapshot().m_mainCorr.m_mainCorr)
        EXPECT_EQ(c, 2.25);
}

TEST_F(DoorWorkLock, AnUndoReadsTheSerialOfTheSnapshotWhileAConnectionFillsTheRecord) {
    SSimOptions first;
    first.serial = "ORB1000001";
    CSimController& sim1 = addSim(first);
    ASSERT_TRUE(m_door.connect());
    ASSERT_EQ(m_door.record().m_devInfo.m_serial, "ORB1000001");
    // One map edit the first controller took.
    CEditHistory history;
    TMapValues after = mapValuesOf(m_door.record());
    after[0][0] = after[0][0] == 13 ? 14 : 13;
    history.recordMap("ORB1000001", mapValuesOf(m_door.record()), after);
    ASSERT_TRUE(history.canUndo());

    // Another controller answers the next connection; one of its blocks is
    // refused, and the message about it holds the connection (and the lock)
    // with that controller's identity already in the record.
    sim1.setSilent(true);
    SSimOptions second;
    second.serial = "ORB2000002";
    CSimController& sim2 = addSim(second);
    sim2.refuseReads(ESimBlock::Advanced, 100);
    m_host.arm();
    std::future<bool> connected = std::async(std::launch::async, [this] { return m_door.connect(); });
    ASSERT_TRUE(m_host.waitHeld());

    // The undo is not run (its runner gives nothing): it only decides from the
    // serial whether the history still belongs to the controller.
    const SHistoryResult r = m_door.moveInHistory(history, true, EHistoryMove::Undo,
                                                  [](const std::function<bool()>&) { return std::nullopt; });
    EXPECT_NE(r.outcome, SHistoryResult::EOutcome::Nothing)
        << "the history was dropped for a serial read from the record being filled";
    EXPECT_TRUE(history.canUndo());
    EXPECT_EQ(history.controller(), "ORB1000001");

    m_host.release();
    EXPECT_TRUE(connected.get());
    // Once the connection's work is over, the new controller's serial counts.
    m_door.moveInHistory(history, true, EHistoryMove::Undo, [](const std::function<bool()>&) { return std::nullopt; });
    EXPECT_FALSE(history.canUndo());
}
