#pragma once
// The live-diagnostics polling thread. It asks the controller for a sample,
// pauses 100 ms, and appends each sample to the device's store (and, when its
// start named a recording, to the device's recorder, which it stops when it
// ends). After more than ten consecutive link failures it
// gives up: it clears the store, marks the device disconnected and raises the
// link-lost event of the UI host. It never shows anything itself.
//
// The poller (CDiagPoller) owns the thread: it starts it, ends it by a stop
// request and waits for it. The thread knows its device only through
// IDiagSource.

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <cstdint>
#include <string>
#include <vector>

#include "link/diagdata.h"
#include "link/samplerecorder.h"
#include "msglib/threadlib.h"

// The polling loop. What a sample is and where it goes is the derived class's.
class CDiagInputThread : public CSThread {
public:
    static constexpr uint32_t kPollPauseMs = 100;
    // The thread gives up when the count of consecutive failures passes this.
    static constexpr int kFailureLimit = 10;

    // Results of readSample.
    static constexpr uint8_t kSampleOk = 0;
    static constexpr uint8_t kSampleOtherReply = 1;  // neither counts nor resets
    static constexpr uint8_t kSampleLinkFailure = 2;

    void run() override;

protected:
    // failures: the consecutive-failure counter, owned by the device so that it
    // outlives a thread (a new thread starts from what the last one left).
    CDiagInputThread(CDiagData& store, std::atomic<int>& failures);

    virtual void setUp() = 0;
    virtual void tearDown() = 0;
    virtual uint8_t readSample(CDiag& entry) = 0;
    virtual void deliverSample(CDiag& entry) = 0;

    // Whether polling is still wanted (the owner's run flag).
    virtual bool runWanted() const = 0;
    // The link is gone: mark the owner disconnected and tell the user interface.
    virtual void connectionLost() = 0;
    // After an error object was raised while polling was wanted: clears the
    // port's line-error state.
    virtual void clearLineErrors() {}
    // The very last call of run(); after it the thread touches nothing of its owner.
    virtual void ended() {}
    // The pause before each sample.
    virtual uint32_t pollPauseMs() const { return kPollPauseMs; }

    CDiagData& m_store;
    std::atomic<int>& m_failures;

private:
    // After an error object (raisedError) or any other exception left the loop.
    void endAfterFailure(bool raisedError);
};

// What the polling thread needs of the device it polls (the device implements
// it). Called from the polling thread; each call must be safe there.
class IDiagSource {
public:
    // The sample store, and the count of consecutive failed samples (kept
    // across polling threads).
    virtual CDiagData& diagData() = 0;
    virtual std::atomic<int>& diagFailureCounter() = 0;
    // One live sample; CDiagInputThread::kSample* results. Takes the link mutex.
    virtual uint8_t readDiag(CDiag& sample) = 0;
    // The settings copy a recording converts its samples with.
    virtual SDiagSettings diagSettings() const = 0;
    // Under the link mutex, so that a command's reply in flight is not lost:
    // drop what waits in the port's input (nothing to do without a port) ...
    virtual void purgeInput() = 0;
    // ... and clear the port's line-error state.
    virtual void clearLineErrors() = 0;
    // The link is gone: the device is marked disconnected, the UI host told.
    virtual void diagLinkLost() = 0;
    // The pause between two samples.
    virtual uint32_t diagPollPauseMs() const = 0;
    // The recorder a recording named at the start goes through.
    virtual CSampleRecorder& sampleRecorder() = 0;
    // Every sample delivered, for the drive kept with the visit (a copy, at once).
    virtual void keepSample(const CDiag& sample) = 0;

protected:
    ~IDiagSource() = default;
};

class CDiagRSThread : public CDiagInputThread {
public:
    // records: the device's recorder was started for this thread; the thread
    // writes each sample to it and stops it when it ends.
    CDiagRSThread(IDiagSource& device, bool records);
    ~CDiagRSThread() override;

    // Waits up to bound for run() to have returned.
    bool waitEnded(std::chrono::milliseconds bound) { return m_ended.wait(static_cast<uint32_t>(bound.count())) == EWaitResult::Signaled; }
    bool hasEnded() const { return m_ended.isSet(); }

protected:
    void setUp() override;
    void tearDown() override;
    uint8_t readSample(CDiag& entry) override;
    void deliverSample(CDiag& entry) override;
    bool runWanted() const override;
    void connectionLost() override;
    void clearLineErrors() override;
    void ended() override;
    uint32_t pollPauseMs() const override;

private:
    IDiagSource& m_device;
    bool m_records;
    uint32_t m_sequence = 0;
    CEvent m_ended;
};

// The polling thread's owner: one thread at a time, started by start() and
// ended by a stop request. Whether polling is wanted (the run flag) is the
// caller's: a thread that gave up on a lost link leaves it set until stop().
class CDiagPoller {
public:
    explicit CDiagPoller(IDiagSource& device) : m_device(device) {}
    // Stops the thread and waits for it (up to kEndBound).
    ~CDiagPoller();
    CDiagPoller(const CDiagPoller&) = delete;
    CDiagPoller& operator=(const CDiagPoller&) = delete;

    static constexpr std::chrono::milliseconds kEndBound{10000};
    // How long a start waits for the thread before it to end: longer than one
    // failed sample (a read time-out of about a second) and the poll pause.
    static constexpr std::chrono::milliseconds kRestartBound{3000};

    // Starts a polling thread, recording to recordingName through the
    // device's recorder unless the name is empty or CDiagFile::kNoRecordingName;
    // a thread still running is stopped first. True when the recording is open.
    // A thread that cannot be started raises CThreadError and wants nothing.
    bool start(const std::string& recordingName);
    // Asks the thread to stop and waits for it at most `bound`; true when no
    // thread runs any more.
    bool stop(std::chrono::milliseconds bound);
    // Waits up to bound for every thread to end, without asking.
    bool waitEnded(std::chrono::milliseconds bound) const;
    // Polling is wanted: started and not stopped since.
    bool wanted() const { return m_wanted.load(); }
    void setUnwanted() { m_wanted.store(false); }
    // Threads not ended yet (0 or 1, more only while one refuses to end).
    int threadCount() const;

private:
    // Joins and lets go of the threads that have ended. Under m_lock.
    void reap() const;

    IDiagSource& m_device;
    std::atomic<bool> m_wanted{false};
    mutable std::mutex m_lock;
    // The current thread last; earlier ones only while they are still ending.
    // The waits let go of those that have ended.
    mutable std::vector<std::unique_ptr<CDiagRSThread>> m_threads;
};
