/*
 * Puts the device document behind the window's named operations: each call forwards to the
 * document, either its own methods or free functions taking it. Calls wrapped in a CWork hold the
 * work lock for their whole run, and when the outermost one ends a copy of the settings record is
 * published. Other threads can then read a whole record through recordSnapshot without waiting for
 * running work. While a recording is replayed, refused() turns connection, settings-loading, fuel
 * and some error-code calls into refusals before they reach the document; beginReplay and
 * endReplay stop or restart the polling and clear the sample store around the replay.
 */
#include "screens/devicedoor.h"

#include "app/lpgdevdoc.h"
#include "calib/autosetup.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "link/diagrecording.h"
#include "platform/portcatalogue.h"
#include "screens/installerpassword.h"
#include "screens/reportfill.h"

// The door's reconnection timings are the document's own values, not separate ones.
const int CDeviceDoor::kReconnectFirstDelayMs = CLPGDevDoc::kReconnectFirstDelayMs;
const int CDeviceDoor::kReconnectPeriodMs = CLPGDevDoc::kReconnectPeriodMs;

// Owns a new document made from the port catalogue and publishes its record at once, so
// recordSnapshot has a copy before any work has ended.
CDeviceDoor::CDeviceDoor(const CPortCatalogue& ports)
    : m_ownDoc(std::make_unique<CLPGDevDoc>(ports)), m_doc(*m_ownDoc) {
    publish();
}

// Works on a document owned elsewhere; only a reference is kept, so that document must outlive the
// door.
CDeviceDoor::CDeviceDoor(CLPGDevDoc& doc) : m_doc(doc) { publish(); }

CDeviceDoor::~CDeviceDoor() = default;

// ---- the record, one thread at a time ---------------------------------------------------------

CDeviceDoor::CWork::CWork(const CDeviceDoor& door) : m_door(door) {
    // The lock is taken before the depth changes, so the depth is only ever touched under the
    // lock.
    m_door.m_work.lock();
    ++m_door.m_workDepth;
}

CDeviceDoor::CWork::~CWork() {
    // Publishes before unlocking: after the unlock another thread's work could change the record
    // while it is being copied, and the published copy would mix two states.
    if (--m_door.m_workDepth == 0)
        m_door.publish();
    m_door.m_work.unlock();
}

void CDeviceDoor::publish() const {
    // Called with the work lock held (or before any other thread knows the door).
    CLPGSettings copy = m_doc.settings();
    // The copy was made before this lock was taken, so readers of m_published wait only for the
    // move, never for the copy.
    std::lock_guard lock(m_publishedLock);
    m_published = std::move(copy);
}

// The live record itself, with no lock taken, unlike recordSnapshot.
const CLPGSettings& CDeviceDoor::record() const { return m_doc.settings(); }

CLPGSettings CDeviceDoor::recordSnapshot() const {
    // Nobody works on the record (or this thread does): the record itself, as
    // it is now. Another thread works on it: the copy its work began from.
    std::unique_lock work(m_work, std::try_to_lock);
    // Example: no thread is working, so the lock is taken, the depth is 0, and m_published is
    // refreshed with this copy before the lock is freed on return.
    if (work.owns_lock()) {
        CLPGSettings copy = m_doc.settings();
        // A depth above 0 means this thread is in the middle of its own work: the copy is returned
        // but not published, since that work has not finished.
        if (m_workDepth == 0) {
            std::lock_guard lock(m_publishedLock);
            m_published = copy;
        }
        return copy;
    }
    // The lock is busy on another thread: the copy published when the previous work ended (or at
    // construction) comes back without waiting.
    std::lock_guard lock(m_publishedLock);
    return m_published;
}

// The door refuses exactly while a recording is being replayed.
bool CDeviceDoor::refused() const { return m_doc.isReplaying(); }

// ---- set-up -----------------------------------------------------------------------------------

void CDeviceDoor::setUiHost(IUiHost* host) { m_doc.setUiHost(host); }
// Ownership of the record passes to the document.
void CDeviceDoor::setWorkshopRecord(std::unique_ptr<IWorkshopRecord> record) {
    m_doc.setWorkshopRecord(std::move(record));
}
IWorkshopRecord* CDeviceDoor::workshopRecord() const { return m_doc.workshopRecord(); }
uint32_t CDeviceDoor::diagPollPauseMs() const { return m_doc.diagPollPauseMs(); }
void CDeviceDoor::setDiagPollPauseMs(uint32_t ms) { m_doc.setDiagPollPauseMs(ms); }
void CDeviceDoor::setRecoveryFace(ERecoveryFace face) { m_doc.setRecoveryFace(face); }

// ---- the link ---------------------------------------------------------------------------------

bool CDeviceDoor::isConnected() const { return m_doc.isConnected(); }
SControllerTraits CDeviceDoor::controllerTraits() const { return m_doc.controllerTraits(); }
bool CDeviceDoor::isDiagCapable() const { return m_doc.isDiagCapable(); }
std::string CDeviceDoor::portDescription() const { return m_doc.portDescription(); }
std::string CDeviceDoor::portPath() const { return m_doc.portPath(); }
std::string CDeviceDoor::portLabel(int port) const { return m_doc.ports().label(port); }
std::vector<std::string> CDeviceDoor::triedPorts() const { return m_doc.triedPorts(); }
std::vector<SPortState> CDeviceDoor::portStates() const {
    return ::portStates(m_doc.ports(), m_doc.lastScan(), m_doc.portNumber());
}

SPortState CDeviceDoor::connectPort(int port) {
    CWork work(*this);
    // During replay the port is not probed: the state carries only its number, path and label,
    // every other field at its default.
    if (refused()) {
        SPortState s;
        s.number = port;
        s.path = m_doc.ports().path(port);
        s.label = m_doc.ports().label(port);
        return s;
    }
    SPortState s = portStateFromProbe(m_doc.connectPort(port), m_doc.ports().label(port));
    // The probe's verdict gives way to where the document ended up: port 3 asked for and
    // m_doc.portNumber() now 3 gives Connected whatever the probe reported.
    if (m_doc.portNumber() == port)
        s.state = EPortState::Connected;
    return s;
}

std::string CDeviceDoor::titleText(const std::string& title) const { return m_doc.titleText(title); }

bool CDeviceDoor::connect() {
    CWork work(*this);
    // The && stops at refused(), so during replay the document is never asked to connect and false
    // comes back.
    return !refused() && m_doc.connect();
}

bool CDeviceDoor::startUp() {
    CWork work(*this);
    return !refused() && m_doc.startUp();
}

bool CDeviceDoor::reconnect() {
    CWork work(*this);
    return !refused() && m_doc.reconnect();
}

void CDeviceDoor::startDemo(bool liveView) {
    CWork work(*this);
    if (!refused())
        m_doc.startDemo(liveView);
}

void CDeviceDoor::disconnect() {
    CWork work(*this);
    // Unlike connect, this is not refused during replay.
    m_doc.disconnect();
}

// ---- live values ------------------------------------------------------------------------------

bool CDeviceDoor::startLiveView() { return m_doc.startLiveView(); }
// The live-value calls take no work lock, so they do not wait for a command running on another
// thread.
void CDeviceDoor::stopDiagnostics() { m_doc.stopDiagnostics(); }
CDiagData& CDeviceDoor::diagData() { return m_doc.diagData(); }
const CDiagData& CDeviceDoor::diagData() const { return m_doc.diagData(); }
SDiagSettings CDeviceDoor::diagSettings() const { return m_doc.diagSettings(); }
CSampleRecorder& CDeviceDoor::sampleRecorder() { return m_doc.sampleRecorder(); }
const CSampleRecorder& CDeviceDoor::sampleRecorder() const { return m_doc.sampleRecorder(); }

// Any status other than kSampleOk becomes false; which one it was is lost to the caller.
bool CDeviceDoor::readSample(CDiag& sample) { return m_doc.readDiag(sample) == CLPGDevice::kSampleOk; }

std::optional<CDiag> CDeviceDoor::newestSample() const {
    CDiag sample;
    // nullopt when the store holds no sample yet.
    if (!m_doc.diagData().getLastSample(sample))
        return std::nullopt;
    return sample;
}

// ---- the record -------------------------------------------------------------------------------

bool CDeviceDoor::isGroupRead(EBlock group) const { return m_doc.isGroupRead(group); }
std::vector<EBlock> CDeviceDoor::unreadGroups() const { return m_doc.unreadGroups(); }

// Each record call here runs under the work lock, so the record is published when the outermost of
// them ends.
bool CDeviceDoor::keepGroups(const std::vector<EBlock>& groups) {
    CWork work(*this);
    return m_doc.keepGroups(groups);
}

bool CDeviceDoor::requireGroups(const std::vector<EBlock>& groups) {
    CWork work(*this);
    return m_doc.requireGroups(groups);
}

bool CDeviceDoor::readStatistic() {
    CWork work(*this);
    return m_doc.readStatistic();
}

bool CDeviceDoor::readBase() {
    CWork work(*this);
    return m_doc.readBase();
}

bool CDeviceDoor::readMainCorr() {
    CWork work(*this);
    return m_doc.readMainCorr();
}

bool CDeviceDoor::readSetupTimes() {
    CWork work(*this);
    return m_doc.readSetupTimes();
}

// ---- settings ---------------------------------------------------------------------------------

SSettingChange CDeviceDoor::changeSetting(ESettingsRow row, double value) {
    CWork work(*this);
    return ::changeSetting(m_doc, row, value);
}

bool CDeviceDoor::writeFactorySettings() {
    CWork work(*this);
    return !refused() && m_doc.writeFactorySettings();
}

EResetResult CDeviceDoor::factoryReset() {
    CWork work(*this);
    return m_doc.factoryReset();
}

ELoadWriteResult CDeviceDoor::loadAndWriteSettings(const std::optional<std::string>& path) {
    CWork work(*this);
    // During replay the settings file is not loaded at all: NotConnected comes back at once.
    if (refused())
        return ELoadWriteResult::NotConnected;
    return m_doc.loadAndWriteSettingsResult(path);
}

bool CDeviceDoor::saveSettings() {
    CWork work(*this);
    return m_doc.saveSettings();
}

std::vector<SRestoreEntry> CDeviceDoor::restoreList() const { return m_doc.restoreList(); }

ELoadWriteResult CDeviceDoor::restoreBackup(const SBackupEntry& backup) {
    CWork work(*this);
    return m_doc.restoreBackup(backup);
}

CWorkshopScreen::ERestoreResult CDeviceDoor::restoreVisitBackup(const std::string& databasePath, int64_t visit) {
    CWork work(*this);
    // A CWorkshopScreen is made for the given database on each call, and only the result field of
    // its answer is returned.
    CWorkshopScreen writer(databasePath);
    return writer.restoreVisitBackup(m_doc, visit).result;
}

bool CDeviceDoor::reportData(SReportData& data) {
    CWork work(*this);
    return reportDataFromDocument(m_doc, data);
}

// ---- fuel, error codes ------------------------------------------------------------------------

SFuelSwitchResult CDeviceDoor::switchFuel(EFuelSwitch which) {
    // Refused during replay with a warning notice, the result's other fields left at their
    // defaults; no work lock is taken on either path.
    if (refused()) {
        SFuelSwitchResult r;
        r.notice = CNotice(msg::kReplayRefused, EMsgIcon::Warning);
        return r;
    }
    return m_doc.switchFuel(which);
}

bool CDeviceDoor::readErrors(std::string& text, TErrorWord* word) { return m_doc.readErrors(text, word); }
bool CDeviceDoor::clearErrors() { return m_doc.clearErrors(); }

// onlyNews passes to the document unchanged; false during replay without asking the controller.
bool CDeviceDoor::readErrorWord(TErrorWord& word, bool onlyNews) {
    return !refused() && m_doc.readErrorWord(word, onlyNews);
}

bool CDeviceDoor::pollErrorWord(TErrorWord& word) {
    // Short-circuit: during replay the document is not polled, and a failed poll records nothing.
    if (refused() || !m_doc.pollErrorCodes(word.data()))
        return false;
    // A read that gave way to the failing samples is no news of the controller.
    m_doc.recordErrorRead(&word, true);
    return true;
}

bool CDeviceDoor::clearErrorCodes() { return !refused() && m_doc.clearErrorCodes(); }

std::string CDeviceDoor::describeErrors(const TErrorWord& word) const { return m_doc.describe(word); }

// ---- the map and the curve --------------------------------------------------------------------

EMapEditResult CDeviceDoor::mapRegionOperation(CInjMapGrid& grid, EMapRegionOp op, int amount) {
    // Grid and record change together under the work lock, and the published copy follows when it
    // ends.
    CWork work(*this);
    return ::mapRegionOperation(grid, m_doc, op, amount);
}

EMapEditResult CDeviceDoor::mapCellOperation(CInjMapGrid& grid, int speedBand, int petrolBand,
                                             const std::string& editText) {
    CWork work(*this);
    return ::mapCellOperation(grid, m_doc, speedBand, petrolBand, editText);
}

bool CDeviceDoor::sendMapRegions(const std::vector<SMapRect>& rects, EMapRegionOp op, int amount) {
    CWork work(*this);
    return ::sendMapRegions(m_doc, rects, op, amount);
}

bool CDeviceDoor::sendMapCell(int speedBand, int petrolBand, int value) {
    CWork work(*this);
    return ::sendMapCell(m_doc, speedBand, petrolBand, value);
}

bool CDeviceDoor::sendMapChange(const TMapValues& from, const TMapValues& to, const std::string& why) {
    CWork work(*this);
    return ::sendMapChange(m_doc, from, to, why);
}

EMapEditResult CDeviceDoor::sendMapEdit(const TMapValues& from, const TMapValues& to, const std::string& what) {
    CWork work(*this);
    return ::sendMapEdit(m_doc, from, to, what);
}

void CDeviceDoor::settleMapEdit(CInjMapGrid& grid, bool written) {
    // Not written (or not sent: another command may still own the record): the
    // grid shows the published record again, without waiting for anyone.
    if (!written) {
        CLPGSettings shown = recordSnapshot();
        ::settleMapEdit(grid, shown, false);
        return;
    }
    // Written: the lock waits for any other work, so the grid takes the record as it stands after
    // the edit.
    CWork work(*this);
    ::settleMapEdit(grid, m_doc.settings(), true);
}

SHistoryResult CDeviceDoor::moveInHistory(CEditHistory& history, bool linkUp, EHistoryMove move,
                                          const THistoryRunner& run) {
    // The device work runs where `run` puts it (the window's worker): it takes
    // the work lock there; the history itself is the caller's.
    const THistoryRunner locked = [this, &run](const std::function<bool()>& step) {
        // Each step takes the lock inside `run`, on whatever thread run uses, and holds it only
        // for that step; taking it out here would lock the calling thread instead of the worker.
        return run([this, &step] {
            CWork work(*this);
            return step();
        });
    };
    // The controller's serial as the record holds it when no other thread
    // works on it: a reconnection running on the worker may be filling it.
    const std::string serial = recordSnapshot().m_devInfo.m_serial;
    // `locked` captures `run` and `this` by reference, so it is valid only during this call.
    return ::moveInHistory(history, m_doc, serial, linkUp, move, locked);
}

ECorrectionsResult CDeviceDoor::writeCorrections(const TBandValues& added) {
    CWork work(*this);
    return ::writeCorrections(m_doc, added);
}

EStoreResult CDeviceDoor::storeSetupTime(int index, double value) {
    CWork work(*this);
    return ::storeSetupTime(m_doc, index, value);
}

EStoreResult CDeviceDoor::storeSetupTimes(const std::array<std::optional<int>, kTimeCorrPoints>& values) {
    CWork work(*this);
    return ::storeSetupTimes(m_doc, values);
}

// ---- calibration ------------------------------------------------------------------------------

class CDeviceDoor::CCalibAccess final : public ICalibDevice {
public:
    explicit CCalibAccess(CDeviceDoor& door) : m_door(door) {}
    // Reads never wait: while other work holds the lock this gives the published copy.
    CLPGSettings record() const override { return m_door.recordSnapshot(); }
    // The change runs on the live record under the work lock; when the outermost CWork ends the
    // changed record is published, so a later record() from another thread sees it.
    void changeRecord(const std::function<void(CLPGSettings&)>& change) override {
        CWork work(m_door);
        change(m_door.m_doc.settings());
    }
    void recordEvent(const std::string& kind, bool ok, const std::string& detail) override {
        CWork work(m_door);
        m_door.m_doc.recordEvent(kind, ok, detail);
    }
    // These pass-throughs take no work lock.
    bool isConnected() const override { return m_door.m_doc.isConnected(); }
    SControllerTraits traits() const override { return m_door.m_doc.controllerTraits(); }
    CDiagData& diagData() override { return m_door.m_doc.diagData(); }
    IUiHost& host() override { return m_door.m_doc.uiHost(); }
    // Goes through the door so the command runs under the work lock.
    bool runCommand(ECalibCommand command) override { return m_door.runCalibCommand(command); }

private:
    CDeviceDoor& m_door;
};

// The access object refers to this door, so the door must outlive the returned auto-setup.
std::unique_ptr<CAutoSetup> CDeviceDoor::makeAutoSetup() {
    return std::make_unique<CAutoSetup>(std::make_unique<CCalibAccess>(*this));
}

bool CDeviceDoor::runCalibCommand(ECalibCommand command) {
    CWork work(*this);
    return ::runCalibCommand(m_doc, command);
}

// ---- the workshop -----------------------------------------------------------------------------

ESensorWrite CDeviceDoor::writeFuelSensor(const TFuelThresholds& t, ESensorType type) {
    CWork work(*this);
    return ::writeFuelSensor(m_doc, t, type);
}

EDeviceWrite CDeviceDoor::setInspection(int km) {
    CWork work(*this);
    return ::setInspection(m_doc, km);
}

EDeviceWrite CDeviceDoor::changeMountData(const SMountData& d) {
    CWork work(*this);
    return ::changeMountData(m_doc, d);
}

EDeviceWrite CDeviceDoor::clearMountData() {
    CWork work(*this);
    return ::clearMountData(m_doc);
}

ECylinderResult CDeviceDoor::runCylinders(ECylinderOp op, const std::vector<int>& cylinders, SCylinderState& state) {
    CWork work(*this);
    return ::runCylinders(m_doc, op, cylinders, state);
}

// Taken without the work lock, unlike the workshop writes above.
bool CDeviceDoor::setServiceMask(uint8_t mask) { return m_doc.setServiceMask(mask); }

bool CDeviceDoor::installerPasswordAccepted() const { return ::installerPasswordAccepted(m_doc.installerAccess()); }

bool CDeviceDoor::acceptInstallerPassword(std::string_view entry, const CInstallerPassword& password,
                                          std::string* why) {
    return ::acceptInstallerPassword(m_doc.installerAccess(), entry, password, why);
}

std::string CDeviceDoor::databasePath() const { return CWorkshopScreen::databasePathOf(m_doc.workshopRecord()); }
int64_t CDeviceDoor::currentVisit() const {
    const IWorkshopRecord* record = m_doc.workshopRecord();
    // 0 when the document has no workshop record.
    return record ? record->visitId() : 0;
}

// ---- firmware ---------------------------------------------------------------------------------

EFirmwareResult CDeviceDoor::updateFirmware(const std::optional<std::string>& path) {
    // Firmware work runs under the work lock like the other controller writes, so the record is
    // published once it ends.
    CWork work(*this);
    return m_doc.updateFirmware(path);
}

EFirmwareResult CDeviceDoor::recoverFirmware(const std::optional<std::string>& path, int port) {
    CWork work(*this);
    return m_doc.recoverFirmware(path, port);
}

int CDeviceDoor::recoveryPort() const { return m_doc.recoveryPort(); }
// A static call: it does not depend on this door's document.
std::optional<std::string> CDeviceDoor::cutFlashPort() { return CLPGDevDoc::cutFlashPort(); }

// ---- replay -----------------------------------------------------------------------------------

bool CDeviceDoor::beginReplay() {
    // Calling it again while replaying changes nothing and still reports success.
    if (m_doc.isReplaying())
        return true;
    // The polling thread must be gone before the replay fills the store.
    m_doc.stopDiagnostics();
    // The live samples are dropped so the replay starts on an empty store and the screens show
    // replayed samples only.
    m_doc.diagData().clearSamples();
    // A controller on a port is let go; one without a port has no link to lose.
    if (m_doc.controllerTraits().onPort)
        m_doc.setConnected(false);
    // Replay is marked last; from here refused() turns away every call that checks it.
    m_doc.beginReplay();
    return true;
}

void CDeviceDoor::endReplay() {
    // Outside replay there is nothing to end.
    if (!m_doc.isReplaying())
        return;
    m_doc.endReplay();
    // The replayed samples are dropped before any live ones come in.
    m_doc.diagData().clearSamples();
    // A controller without a port has no link to make again: its samples simply go on.
    if (!m_doc.controllerTraits().onPort)
        m_doc.startLiveView();
}

bool CDeviceDoor::isReplaying() const { return m_doc.isReplaying(); }

std::unique_ptr<CDiagReplay> CDeviceDoor::replayInto(const CDiagRecording& recording) {
    // The replay fills the document's own store, converted with the diagnostic settings as they
    // are now.
    return std::make_unique<CDiagReplay>(recording, m_doc.diagData(), m_doc.diagSettings());
}
