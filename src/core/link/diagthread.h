#pragma once
// The live-diagnostics polling thread. It asks the controller for a sample,
// pauses 100 ms, and appends each sample to the device's store (and to the
// recording, when one runs). After more than ten consecutive link failures it
// gives up: it clears the store, marks the device disconnected and raises the
// link-lost event of the UI host. It never shows anything itself.
//
// The thread is handed to the thread manager, which deletes it after it has
// ended; the owner keeps no pointer to it, only the run flag it shares. It
// knows its device only through IDiagSource.

#include <atomic>
#include <cstdint>
#include <string>

#include "link/diagdata.h"
#include "link/diagfile.h"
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
    // Polling of the start numbered `generation` is still wanted.
    virtual bool diagWanted(uint64_t generation) const = 0;
    // Under the link mutex, so that a command's reply in flight is not lost:
    // drop what waits in the port's input (nothing to do without a port) ...
    virtual void purgeInput() = 0;
    // ... and clear the port's line-error state.
    virtual void clearLineErrors() = 0;
    // The link is gone: the device is marked disconnected, the UI host told.
    virtual void diagLinkLost() = 0;
    // The pause between two samples.
    virtual uint32_t diagPollPauseMs() const = 0;
    // The thread's very last call; after it the thread touches nothing of the device.
    virtual void diagThreadEnded() = 0;

protected:
    ~IDiagSource() = default;
};

class CDiagRSThread : public CDiagInputThread {
public:
    // Opens the recording at once (a name that cannot be opened, such as
    // CDiagFile::kNoRecordingName, records nothing). generation: the device's
    // start count when this thread was made; a later start ends this thread.
    CDiagRSThread(IDiagSource& device, const std::string& fileName, uint64_t generation);
    ~CDiagRSThread() override;

    // Whether the recording file is open (ask before the thread starts).
    bool isRecording() const { return m_recorder.isWriting(); }
    const std::string& fileName() const { return m_fileName; }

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
    std::string m_fileName;
    uint64_t m_generation;
    uint32_t m_sequence = 0;
    CDiagFile m_recorder;
};
