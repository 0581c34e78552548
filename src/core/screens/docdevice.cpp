/*
 * Implements the window's device and workshop adapters. Each call forwards to a CDeviceDoor,
 * either one the caller passes in or one the adapter creates over the document and owns. The
 * constructors that take the document build m_ownDoor first and then bind m_door (and, in
 * CDocDeviceActions, the workshop adapter) to it. Live values come from the door's newest sample
 * and its diag settings. Recording goes through the door's sample recorder and its diag data
 * store.
 */
#include "screens/docdevice.h"

#include "calib/autosetup.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "link/samplerecorder.h"
#include "platform/regularfile.h"
#include "screens/edithistory.h"
#include "screens/installerpassword.h"

SLiveValues liveValuesOf(const CDiag& sample, const SDiagSettings& settings) {
    return liveValuesFromSample(sample, settings);
}

// m_ownDoor is declared before m_door and m_workshop, so it is initialised first and *m_ownDoor is
// valid when they bind to it. The workshop adapter shares this door and does not make one of its
// own.
CDocDeviceActions::CDocDeviceActions(CLPGDevDoc& doc)
    : m_ownDoor(std::make_unique<CDeviceDoor>(doc)), m_door(*m_ownDoor), m_workshop(*m_ownDoor) {}

CDocDeviceActions::~CDocDeviceActions() = default;

std::optional<SLiveValues> CDocDeviceActions::newestValues() const {
    const std::optional<CDiag> sample = m_door.newestSample();
    if (!sample)
        return std::nullopt;
    return liveValuesOf(*sample, m_door.diagSettings());
}

// Callers that do not need it get the run value that copyNewest returns thrown away.
std::vector<CDiag> CDocDeviceActions::newestSamples(size_t count, SDiagSettings& settings) const {
    uint64_t run = 0;
    return newestSamples(count, settings, run);
}

// The settings copy and the samples come from two separate door calls. run receives what the
// store's copyNewest returns with the samples.
std::vector<CDiag> CDocDeviceActions::newestSamples(size_t count, SDiagSettings& settings, uint64_t& run) const {
    settings = m_door.diagSettings();
    std::vector<CDiag> out;
    run = m_door.diagData().copyNewest(count, out);
    return out;
}

// The array is indexed from 0, but the record's setupTimes1 takes indices from 1: p[0] holds
// setupTimes1(1) and the last entry holds setupTimes1(kTimeCorrPoints).
TTimeCorrPoints CDocDeviceActions::setupTimes1() const {
    const CLPGSettings record = m_door.recordSnapshot();
    TTimeCorrPoints p{};
    for (int i = 0; i < kTimeCorrPoints; ++i)
        p[static_cast<size_t>(i)] = record.setupTimes1(i + 1);
    return p;
}

// During a replay the translated replay indicator stands in for the port's description.
std::string CDocDeviceActions::portDescription() const {
    return m_door.isReplaying() ? translateMessage(msg::kReplayIndicator) : m_door.portDescription();
}

// ---- recording --------------------------------------------------------------------------

bool CDocDeviceActions::isRecording() const { return m_door.sampleRecorder().isRecording(); }

// Empty when nothing is being recorded.
std::string CDocDeviceActions::recordingPath() const {
    const CSampleRecorder& r = m_door.sampleRecorder();
    return r.isRecording() ? r.path() : std::string();
}

bool CDocDeviceActions::startRecording(const std::string& path, std::string& problem) {
    CSampleRecorder& r = m_door.sampleRecorder();
    problem.clear();
    // From the next sample on: what the store holds now was before the start.
    if (r.start(path, m_door.diagData()))
        return true;
    // problem is cleared first, so it stays empty on success; on failure it holds the recorder's
    // problem as text naming the path.
    problem = fileProblemText(path, r.problem());
    return false;
}

bool CDocDeviceActions::recordNewSamples() {
    CSampleRecorder& r = m_door.sampleRecorder();
    // When nothing is recording this counts as success, so a periodic caller need not check first.
    return !r.isRecording() || r.recordNew(m_door.diagData(), m_door.diagSettings());
}

std::vector<std::string> CDocDeviceActions::stopRecording() {
    CSampleRecorder& r = m_door.sampleRecorder();
    // Empty on success; otherwise the recorder's failure lines.
    return r.stop() ? std::vector<std::string>() : r.failureLines();
}

// ---- the workshop screens ---------------------------------------------------------------

CDocWorkshopActions::CDocWorkshopActions(CLPGDevDoc& doc)
    : m_ownDoor(std::make_unique<CDeviceDoor>(doc)), m_door(*m_ownDoor) {}

CDocWorkshopActions::~CDocWorkshopActions() = default;

std::unique_ptr<CAutoSetup> CDocWorkshopActions::makeAutoSetup() { return m_door.makeAutoSetup(); }
