/*
 * Runs the live-sample polling loop and manages the threads that run it. CDiagInputThread::run
 * drives a fixed cycle through virtual hooks: setUp once, then pause, read and deliver until a
 * stop or too many consecutive failures, then tearDown. CDiagRSThread fills in those hooks by
 * calling IDiagSource. The failure counter belongs to the device, so it carries over between
 * threads and returns to 0 on each good sample. CDiagPoller keeps its threads in a vector under a
 * mutex, asks every one to stop before it starts the next, and joins ended threads after a
 * successful wait.
 */
#include "link/diagthread.h"

#include <algorithm>

#include "errors/caught.h"
#include "log/log.h"

// ---- CDiagInputThread ---------------------------------------------------------------------

CDiagInputThread::CDiagInputThread(CDiagData& store, std::atomic<int>& failures)
    : m_store(store), m_failures(failures) {}

// Everything is caught here, so every path through run reaches ended(), the event the owner waits
// on. When runLogged reports false, endAfterFailure(true) decides whether the loss is reported.
void CDiagInputThread::run() {
    try {
        const bool polled = runLogged("live samples", [this] {
            setUp();
            CDiag entry;
            for (;;) {
                // The check comes before the pause, so a stop noticed here ends the loop through
                // tearDown without another read. A stop that arrives during the pause is seen only
                // after that cycle's read.
                if (!runWanted() || stopRequested()) {
                    tearDown();
                    break;
                }
                // The same entry is reused every cycle; clearing it keeps fields of an earlier
                // sample out of a failed or partial read.
                entry.clear();
                threadlib::sleep(pollPauseMs());
                const uint8_t status = readSample(entry);
                if (status == kSampleOk) {
                    deliverSample(entry);
                    // A good sample resets the shared count. kSampleOtherReply leaves it as it is,
                    // so it neither breaks nor extends a run of failures.
                    m_failures.store(0);
                } else if (status == kSampleLinkFailure) {
                    ++m_failures;
                }
                // With kFailureLimit 10, the eleventh consecutive link failure makes the count 11,
                // which is greater than 10, so polling gives up. Other code that raises the shared
                // counter brings this point nearer.
                if (m_failures.load() > kFailureLimit) {
                    // The store is emptied before tearDown and before the owner is told, so no old
                    // sample is left in it when the loss is reported.
                    m_store.clearSamples();
                    tearDown();
                    connectionLost();
                    break;
                }
            }
        });
        // A raise while polling was still wanted ends the live samples for good:
        // report the link as lost so that the window reconnects, rather than
        // staying "connected" with nothing coming in.
        if (!polled)
            endAfterFailure(true);
    } catch (...) {
        // An unknown exception always ends as a lost link: endAfterFailure(false) skips the wanted
        // check.
        logCaughtUnknown("live samples");
        endAfterFailure(false);
    }
    ended();
}

// tearDown may run a second time here after the loop has already called it;
// CDiagRSThread::tearDown stops the recorder only once.
void CDiagInputThread::endAfterFailure(bool raisedError) {
    // Nothing may leave run(): the owner waits for ended().
    try {
        runLogged("live samples: ending", [&] {
            if (raisedError)
                m_store.clearSamples();
            tearDown();
            // With raisedError the loss is reported only while polling is still wanted and not
            // stopped, so a requested stop is not turned into a link loss. Without raisedError it
            // is reported every time.
            if (!raisedError || (runWanted() && !stopRequested())) {
                if (raisedError)
                    clearLineErrors();
                connectionLost();
            }
        });
    } catch (...) {
        // Nothing is rethrown, so run still goes on to ended().
        logCaughtUnknown("live samples: ending");
    }
}

// ---- CDiagRSThread -------------------------------------------------------------------------

CDiagRSThread::CDiagRSThread(IDiagSource& device, bool records)
    : CDiagInputThread(device.diagData(), device.diagFailureCounter()), m_device(device), m_records(records) {}

CDiagRSThread::~CDiagRSThread() = default;

// Purging first keeps bytes left from earlier traffic from being read as the first sample's reply.
// Clearing the store makes each new thread start with an empty store.
void CDiagRSThread::setUp() {
    m_device.purgeInput();
    m_store.clearSamples();
}

// Setting m_records to false makes a second tearDown harmless: the recorder is stopped once.
void CDiagRSThread::tearDown() {
    if (m_records)
        m_device.sampleRecorder().stop();
    m_records = false;
}

uint8_t CDiagRSThread::readSample(CDiag& entry) {
    const uint8_t status = m_device.readDiag(entry);
    // The controller's own variants of "on gas".
    if (status == kSampleOk && (entry.fuelState() == 4 || entry.fuelState() == 5))
        entry.setByte(0, CDiag::kFuelLpg);
    return status;
}

// The sequence is raised first, so the first delivered sample is 1. The recorder gets the entry
// before its sequence and arrival time are set; keepSample and the store get both.
void CDiagRSThread::deliverSample(CDiag& entry) {
    ++m_sequence;
    if (m_records)
        m_device.sampleRecorder().record(entry, m_device.diagSettings());
    entry.setSequence(m_sequence);
    // Each sample keeps the time it came: the window tells live values from old ones by it.
    entry.setArrivedMs(steadyClockMs());
    m_device.keepSample(entry);
    m_store.addSample(entry);
}

// Only the thread's own stop request counts here, so the loop's two checks are the same and
// endAfterFailure reports a raise only when no stop was requested.
bool CDiagRSThread::runWanted() const { return !stopRequested(); }

void CDiagRSThread::connectionLost() {
    q385log::debug("live samples: the link is lost");
    m_device.diagLinkLost();
}

uint32_t CDiagRSThread::pollPauseMs() const { return m_device.diagPollPauseMs(); }

// Caught here so that a failure in clearing line errors cannot keep endAfterFailure from calling
// connectionLost.
void CDiagRSThread::clearLineErrors() {
    try {
        m_device.clearLineErrors();
    } catch (...) {
        logCaughtUnknown("live samples: clearing line errors");
    }
}

// Sets the event that hasEnded and waitEnded read; the poller joins a thread only after it is set.
void CDiagRSThread::ended() { m_ended.set(); }

// ---- CDiagPoller ----------------------------------------------------------------------------

CDiagPoller::~CDiagPoller() {
    // The polling thread works on the device's store, port and flags.
    stop(kEndBound);
}

// The result of stop is not checked: a thread that does not end within kRestartBound stays in
// m_threads, and the new one is added after it.
bool CDiagPoller::start(const std::string& recordingName) {
    // One polling thread at a time.
    stop(kRestartBound);
    const bool wantsRecording = !recordingName.empty() && recordingName != CDiagFile::kNoRecordingName;
    // The recorder is started before the thread exists. If create throws, the recording is stopped
    // again, m_wanted is cleared and the exception passes on to the caller.
    const bool recording = wantsRecording && m_device.sampleRecorder().start(recordingName);
    auto thread = std::make_unique<CDiagRSThread>(m_device, recording);
    m_wanted.store(true);
    try {
        thread->create();
    } catch (...) {
        m_wanted.store(false);
        if (recording)
            m_device.sampleRecorder().stop();
        throw;
    }
    // The thread is added only after create succeeded. The lock keeps this apart from stop,
    // waitEnded and threadCount running on other threads.
    std::lock_guard lock(m_lock);
    m_threads.push_back(std::move(thread));
    return recording;
}

// Every thread in the vector is asked to stop, including earlier ones that are still ending.
bool CDiagPoller::stop(std::chrono::milliseconds bound) {
    m_wanted.store(false);
    {
        std::lock_guard lock(m_lock);
        for (auto& t : m_threads)
            t->requestStop();
    }
    return waitEnded(bound);
}

// All threads share one deadline. With a bound of 3000 ms, if the first thread takes 2000 ms, the
// second gets about 1000 ms. The lock is held throughout the wait, so a start blocks until the
// wait ends.
bool CDiagPoller::waitEnded(std::chrono::milliseconds bound) const {
    const auto until = std::chrono::steady_clock::now() + bound;
    std::lock_guard lock(m_lock);
    for (auto& t : m_threads) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        // A deadline already passed gives a negative count; clamping it to 0 keeps the conversion
        // to uint32_t in CDiagRSThread::waitEnded from wrapping to a huge wait.
        if (!t->waitEnded(std::max(left, std::chrono::milliseconds(0))))
            return false;
    }
    // Reaping happens only when every thread ended in time; after a time-out the threads stay for
    // a later wait.
    reap();
    return true;
}

int CDiagPoller::threadCount() const {
    std::lock_guard lock(m_lock);
    int running = 0;
    for (auto& t : m_threads)
        running += t->hasEnded() ? 0 : 1;
    return running;
}

void CDiagPoller::reap() const {
    // Only threads whose event is set are joined, so join never waits for a thread still polling.
    // This runs under m_lock, taken by waitEnded.
    std::erase_if(m_threads, [](const std::unique_ptr<CDiagRSThread>& t) {
        if (!t->hasEnded())
            return false;
        t->join();
        return true;
    });
}
