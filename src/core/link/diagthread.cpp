#include "link/diagthread.h"

#include "errors/ierror.h"
#include "log/log.h"

// ---- CDiagInputThread ---------------------------------------------------------------------

CDiagInputThread::CDiagInputThread(CDiagData& store, std::atomic<int>& failures)
    : m_store(store), m_failures(failures) {}

void CDiagInputThread::run() {
    try {
        setUp();
        CDiag entry;
        for (;;) {
            if (!runWanted() || stopRequested()) {
                tearDown();
                break;
            }
            entry.clear();
            threadlib::sleep(pollPauseMs());
            const uint8_t status = readSample(entry);
            if (status == kSampleOk) {
                deliverSample(entry);
                m_failures.store(0);
            } else if (status == kSampleLinkFailure) {
                ++m_failures;
            }
            if (m_failures.load() > kFailureLimit) {
                m_store.clearSamples();
                tearDown();
                connectionLost();
                break;
            }
        }
    } catch (IError* e) {
        logCaughtError("live samples", e);
        delete e;
        // A raise while polling was still wanted ends the live samples for good:
        // report the link as lost so that the window reconnects, rather than
        // staying "connected" with nothing coming in.
        endAfterFailure(true);
    } catch (...) {
        logCaughtUnknown("live samples");
        endAfterFailure(false);
    }
    ended();
}

void CDiagInputThread::endAfterFailure(bool raisedError) {
    // Nothing may leave run(): the owner waits for ended().
    try {
        if (raisedError)
            m_store.clearSamples();
        tearDown();
        if (!raisedError || (runWanted() && !stopRequested())) {
            if (raisedError)
                clearLineErrors();
            connectionLost();
        }
    } catch (IError* e) {
        logCaughtError("live samples: ending", e);
        delete e;
    } catch (...) {
        logCaughtUnknown("live samples: ending");
    }
}

// ---- CDiagRSThread -------------------------------------------------------------------------

CDiagRSThread::CDiagRSThread(IDiagSource& device, const std::string& fileName, uint64_t generation)
    : CDiagInputThread(device.diagData(), device.diagFailureCounter()),
      m_device(device),
      m_fileName(fileName),
      m_generation(generation) {
    m_recorder.open(fileName, true);
}

CDiagRSThread::~CDiagRSThread() = default;

void CDiagRSThread::setUp() {
    m_device.purgeInput();
    m_store.clearSamples();
}

void CDiagRSThread::tearDown() { m_recorder.close(); }

uint8_t CDiagRSThread::readSample(CDiag& entry) {
    const uint8_t status = m_device.readDiag(entry);
    // The controller's own variants of "on gas".
    if (status == kSampleOk && (entry.fuelState() == 4 || entry.fuelState() == 5))
        entry.setByte(0, CDiag::kFuelLpg);
    return status;
}

void CDiagRSThread::deliverSample(CDiag& entry) {
    ++m_sequence;
    if (m_recorder.isWriting())
        m_recorder.writeSample(entry, m_device.diagSettings());
    entry.setSequence(m_sequence);
    m_store.addSample(entry);
}

bool CDiagRSThread::runWanted() const { return m_device.diagWanted(m_generation); }

void CDiagRSThread::connectionLost() {
    q385log::debug("live samples: the link is lost");
    m_device.diagLinkLost();
}

uint32_t CDiagRSThread::pollPauseMs() const { return m_device.diagPollPauseMs(); }

void CDiagRSThread::clearLineErrors() {
    try {
        m_device.clearLineErrors();
    } catch (...) {
        logCaughtUnknown("live samples: clearing line errors");
    }
}

void CDiagRSThread::ended() { m_device.diagThreadEnded(); }
