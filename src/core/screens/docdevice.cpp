#include "screens/docdevice.h"

#include "calib/autosetup.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "platform/regularfile.h"
#include "screens/edithistory.h"
#include "screens/installerpassword.h"

SLiveValues liveValuesOf(const CDiag& sample, const SDiagSettings& settings) {
    return liveValuesFromSample(sample, settings);
}

std::optional<SLiveValues> CDocDeviceActions::newestValues() const {
    CDiag sample;
    if (!m_doc.diagData().getLastSample(sample))
        return std::nullopt;
    return liveValuesOf(sample, m_doc.diagSettings());
}

std::vector<CDiag> CDocDeviceActions::newestSamples(size_t count, SDiagSettings& settings) const {
    uint64_t run = 0;
    return newestSamples(count, settings, run);
}

std::vector<CDiag> CDocDeviceActions::newestSamples(size_t count, SDiagSettings& settings, uint64_t& run) const {
    settings = m_doc.diagSettings();
    std::vector<CDiag> out;
    run = m_doc.diagData().copyNewest(count, out);
    return out;
}

TTimeCorrPoints CDocDeviceActions::setupTimes1() const {
    TTimeCorrPoints p{};
    for (int i = 0; i < kTimeCorrPoints; ++i)
        p[static_cast<size_t>(i)] = m_doc.settings().setupTimes1(i + 1);
    return p;
}

std::string CDocDeviceActions::portDescription() const {
    return refused() ? translateMessage(msg::kReplayIndicator) : m_doc.portDescription();
}

bool CDocDeviceActions::beginReplay() {
    if (m_doc.isReplaying())
        return true;
    // The polling thread must be gone before the replay fills the store.
    m_doc.stopDiagnostics();
    m_doc.diagData().clearSamples();
    // A controller on a port is let go; one without a port has no link to lose.
    if (m_doc.controllerTraits().onPort)
        m_doc.setConnected(false);
    m_doc.beginReplay();
    return true;
}

void CDocDeviceActions::endReplay() {
    if (!m_doc.isReplaying())
        return;
    m_doc.endReplay();
    m_doc.diagData().clearSamples();
    // A controller without a port has no link to make again: its samples simply go on.
    if (!m_doc.controllerTraits().onPort)
        m_doc.startLiveView();
}

SFuelSwitchResult CDocDeviceActions::switchFuel(EFuelSwitch which) {
    if (refused()) {
        SFuelSwitchResult r;
        r.message = translateMessage(msg::kReplayRefused);
        r.icon = EMsgIcon::Warning;
        return r;
    }
    return m_doc.switchFuel(which);
}

bool CDocDeviceActions::pollErrorCodes(TErrorWord& word) {
    if (refused() || !m_doc.pollErrorCodes(word.data()))
        return false;
    // A read that gave way to the failing samples is no news of the controller.
    m_doc.recordErrorRead(&word, true);
    return true;
}

bool CDocDeviceActions::sendMapRegions(const std::vector<SMapRect>& rects, EMapRegionOp op, int amount) {
    return ::sendMapRegions(m_doc, rects, op, amount);
}

bool CDocDeviceActions::sendMapCell(int speedBand, int petrolBand, int value) {
    return ::sendMapCell(m_doc, speedBand, petrolBand, value);
}

SHistoryResult CDocDeviceActions::moveInHistory(CEditHistory& history, bool linkUp, EHistoryMove move,
                                                const THistoryRunner& run) {
    return ::moveInHistory(history, m_doc, linkUp, move, run);
}

std::unique_ptr<CDiagReplay> CDocDeviceActions::replayInto(const CDiagRecording& recording) {
    return std::make_unique<CDiagReplay>(recording, m_doc.diagData(), m_doc.diagSettings());
}

// ---- recording --------------------------------------------------------------------------

std::string CDocDeviceActions::recordingPath() const {
    const CSampleRecorder& r = m_doc.sampleRecorder();
    return r.isRecording() ? r.path() : std::string();
}

bool CDocDeviceActions::startRecording(const std::string& path, std::string& problem) {
    CSampleRecorder& r = m_doc.sampleRecorder();
    problem.clear();
    // From the next sample on: what the store holds now was before the start.
    if (r.start(path, m_doc.diagData()))
        return true;
    problem = fileProblemText(path, r.problem());
    return false;
}

bool CDocDeviceActions::recordNewSamples() {
    CSampleRecorder& r = m_doc.sampleRecorder();
    return !r.isRecording() || r.recordNew(m_doc.diagData(), m_doc.diagSettings());
}

std::vector<std::string> CDocDeviceActions::stopRecording() {
    CSampleRecorder& r = m_doc.sampleRecorder();
    return r.stop() ? std::vector<std::string>() : r.failureLines();
}

// ---- the workshop screens ---------------------------------------------------------------

std::optional<CDiag> CDocWorkshopActions::newestSample() const {
    CDiag sample;
    if (!m_doc.diagData().getLastSample(sample))
        return std::nullopt;
    return sample;
}

std::string CDocWorkshopActions::databasePath() const { return CWorkshopScreen::databasePathOf(m_doc); }

EDeviceWrite CDocWorkshopActions::setInspection(int km) { return ::setInspection(m_doc, km); }

EDeviceWrite CDocWorkshopActions::changeMountData(const SMountData& d) { return ::changeMountData(m_doc, d); }

EDeviceWrite CDocWorkshopActions::clearMountData() { return ::clearMountData(m_doc); }

bool CDocWorkshopActions::installerPasswordAccepted() const { return ::installerPasswordAccepted(m_doc); }

bool CDocWorkshopActions::acceptInstallerPassword(std::string_view entry, const CInstallerPassword& password,
                                                  std::string* why) {
    return ::acceptInstallerPassword(m_doc, entry, password, why);
}

ESensorWrite CDocWorkshopActions::writeFuelSensor(const TFuelThresholds& t, ESensorType type) {
    return ::writeFuelSensor(m_doc, t, type);
}

CWorkshopScreen::ERestoreResult CDocWorkshopActions::restoreVisitBackup(const std::string& path, int64_t visit) {
    CWorkshopScreen writer(path);
    return writer.restoreVisitBackup(m_doc, visit).result;
}

std::unique_ptr<CAutoSetup> CDocWorkshopActions::makeAutoSetup() { return std::make_unique<CAutoSetup>(m_doc); }

bool CDocWorkshopActions::runCalibCommand(ECalibCommand command) { return ::runCalibCommand(m_doc, command); }
