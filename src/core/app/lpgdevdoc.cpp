#include "app/lpgdevdoc.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "data/protocol.h"
#include "data/settingsfile.h"
#include "errors/caught.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "log/log.h"
#include "platform/directories.h"
#include "platform/portcatalogue.h"
#include "platform/regularfile.h"
#include "workshop/workshopdb.h"
#include "workshop/workshoprecord.h"

namespace {

void showError(IUiHost& host, std::string_view polish, EMsgIcon icon = EMsgIcon::Error) {
    host.tell(CNotice(polish, icon));
}

// The groups that a factory reset and a loaded settings file replace whole.
void assignWrittenGroups(CLPGSettings& to, const CLPGSettings& from) {
    for (const SBlockEntry& e : blockTable())
        if (e.replacedWhole)
            e.copy(to, from);
}

}  // namespace

CLPGDevDoc::CLPGDevDoc(const CPortCatalogue& ports) : CLPGDevDoc(&ports) {}

CLPGDevDoc::CLPGDevDoc() : CLPGDevDoc(nullptr) {}

CLPGDevDoc::CLPGDevDoc(const CPortCatalogue* ports)
    : m_backup(*this, m_ledger),
      m_ownPorts(ports ? nullptr : std::make_unique<CPortCatalogue>()),
      m_connector(*this, ports ? *ports : *m_ownPorts,
                  {[this] { return readAllSettings(); }, [this] { m_backup.recordConnection(port().path()); }}),
      m_firmware(*this, m_connector, m_backup) {
    setWriteGuard(&m_backup);
}

CLPGDevDoc::~CLPGDevDoc() {
    // The polling thread reaches into the device; end it while all of it exists.
    stopDiagnostics();
    setDriveSink(nullptr);
    m_backup.recordEnd();
    setWriteGuard(nullptr);
}

// ---- connection -------------------------------------------------------------------------------

bool CLPGDevDoc::connect() { return m_connector.connect(); }
bool CLPGDevDoc::scanPorts(int limit) { return m_connector.scanPorts(limit); }
std::vector<std::string> CLPGDevDoc::triedPorts() const { return m_connector.triedPorts(); }
bool CLPGDevDoc::tryPort(int n) { return m_connector.tryPort(n); }
std::vector<SPortProbe> CLPGDevDoc::lastScan() const { return m_connector.lastScan(); }

SPortProbe CLPGDevDoc::connectPort(int n) {
    // A polling thread still asking through the port ends before the port does.
    stopDiagnostics();
    SPortProbe p = m_connector.connectPort(n);
    if (p.result == EPortProbe::Answered)
        startLiveView();
    return p;
}

bool CLPGDevDoc::readAllSettings() {
    if (!controllerTraits().readsSettings)
        return true;
    setConnected(false);
    // Nothing of an earlier connection (or controller) counts as read, and a
    // new connection makes its own backup before its first write.
    m_ledger.clear();
    m_backup.newConnection();
    if (!m_ledger.identify())
        return false;
    IUiHost& host = uiHost();
    CWaitWindow wait(host, translateMessage(msg::kReadingDeviceSettings));
    if (!m_ledger.readAll())
        return false;
    // The backup of this connection is made from what was read now; a map that
    // fails its check value is kept in it as the controller holds it.
    const bool damaged = m_ledger.mapDamaged();
    m_backup.takeSnapshot(m_settings, m_ledger.bits() | (damaged ? blockBit(EBlock::InjMap) : 0u),
                          damaged);
    const std::string unread = unreadGroupNames();
    if (!unread.empty())
        host.tell(CNotice(msg::kSettingsGroupsNotRead, EMsgIcon::Warning).verbatim(unread));
    if (damaged)
        showError(host, msg::kMapCheckValueWrong, EMsgIcon::Warning);
    return true;
}

bool CLPGDevDoc::startUp() {
    if (!connect())
        return false;
    startLiveView();
    return true;
}

bool CLPGDevDoc::reconnect() {
    uiHost().setConnectionIndicator(isConnected());
    if (!controllerTraits().onPort)
        return true;
    // A polling thread that gave up has ended already; make sure of it before the
    // port is closed under it.
    stopDiagnostics();
    if (!m_connector.reconnect())
        return false;
    uiHost().setConnectionIndicator(true);
    startLiveView();
    return true;
}

void CLPGDevDoc::startDemo(bool liveView) {
    stopDiagnostics();
    setDemo(true);
    setConnected(true);
    m_connector.setPortNumber(0);
    readVersion();  // the canned identity
    uiHost().setConnectionIndicator(true);
    if (liveView)
        startLiveView();
}

std::string CLPGDevDoc::titleText(const std::string& title) const { return title + controllerTraits().titleMark; }

std::string CLPGDevDoc::portDescription() const {
    const int n = portNumber();
    return n > 0 ? ports().label(n) : std::string();
}

int CLPGDevDoc::portNumber() const {
    return isConnected() && controllerTraits().onPort ? m_connector.portNumber() : 0;
}

std::string CLPGDevDoc::portPath() const { return portNumber() > 0 ? port().path() : std::string(); }

// ---- what the record holds of the controller ---------------------------------------------------

bool CLPGDevDoc::isGroupRead(EBlock group) const { return m_ledger.isRead(group); }
std::vector<EBlock> CLPGDevDoc::unreadGroups() const { return m_ledger.unread(); }
std::string CLPGDevDoc::unreadGroupNames() const { return m_ledger.unreadNames(); }
bool CLPGDevDoc::readGroup(EBlock group) { return m_ledger.read(group); }

bool CLPGDevDoc::keepGroups(const std::vector<EBlock>& groups) {
    return m_ledger.readOrSay(groups, msg::kKeptGroupsNotRead);
}

bool CLPGDevDoc::requireGroups(const std::vector<EBlock>& groups) {
    return m_ledger.readOrSay(groups, msg::kSettingsGroupsNotRead);
}

void CLPGDevDoc::noteGroupWritten(EBlock group, bool done) {
    m_ledger.mark(group, done);
    // A screen's write of one group; a write sequence records its groups together.
    if (!m_inWriteSequence)
        recordEvent(workshop_kind::kWrite, done, std::string(done ? "written: " : "not written: ") + blockEntry(group).name);
}

bool CLPGDevDoc::writeGroup(EBlock group) {
    if (!blockEntry(group).encode)
        return false;  // read only
    const bool done = writeBlock(group);
    noteGroupWritten(group, done);
    return done;
}

std::vector<CLPGDevDoc::SWriteStep> CLPGDevDoc::writeAllSteps(bool factory) const {
    std::vector<SWriteStep> steps;
    for (EBlock group : writtenGroupsInOrder()) {
        if (!blockExists(group, m_settings))
            continue;
        if (factory && blockEntry(group).factoryInController) {
            steps.push_back({&CLPGDevice::resetInjMap, group});
            steps.push_back({&CLPGDevice::commitInjMap, group});
        } else {
            steps.push_back({nullptr, group});
        }
    }
    steps.push_back({&CLPGDevice::resetDevice, std::nullopt});
    return steps;
}

// ---- settings -----------------------------------------------------------------------------------

void CLPGDevDoc::sequenceGroups(const std::vector<SWriteStep>& steps, size_t failed,
                                std::vector<std::string>& written, std::vector<std::string>& notWritten) {
    // A group is written once its last step went through; the failed step
    // and those after it leave theirs as the controller had them.
    auto add = [](std::vector<std::string>& to, const std::string& name) {
        if (std::find(to.begin(), to.end(), name) == to.end())
            to.push_back(name);
    };
    for (size_t k = failed; k < steps.size(); ++k)
        if (steps[k].group)
            add(notWritten, blockEntry(*steps[k].group).name);
    for (size_t k = 0; k < failed && k < steps.size(); ++k)
        if (steps[k].group && std::find(notWritten.begin(), notWritten.end(), blockEntry(*steps[k].group).name) ==
                                  notWritten.end())
            add(written, blockEntry(*steps[k].group).name);
}

bool CLPGDevDoc::runWriteSequence(const std::vector<SWriteStep>& steps, EWriteAllKind kind) {
    m_inWriteSequence = true;
    struct SSequenceEnd {
        CLPGDevDoc& doc;
        ~SSequenceEnd() {
            doc.m_inWriteSequence = false;
            doc.m_writeSource.clear();
        }
    } sequenceEnd{*this};
    // The event of the sequence: its groups written and not written.
    auto record = [&](bool ok, const std::vector<std::string>& written, const std::vector<std::string>& notWritten) {
        auto join = [](const std::vector<std::string>& names) {
            std::string text;
            for (const std::string& n : names)
                text += (text.empty() ? "" : ", ") + n;
            return text;
        };
        std::string detail = m_writeSource.empty() ? std::string() : m_writeSource + "; ";
        detail += "written: " + join(written);
        if (!notWritten.empty())
            detail += "; not written: " + join(notWritten);
        recordEvent(kind == EWriteAllKind::FactorySettings ? workshop_kind::kFactoryReset : workshop_kind::kWrite, ok,
                    detail);
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        // A port that fails under a step (a pulled cable, a vanished adapter) ends the
        // sequence like a refused write, and the message still says what was written.
        bool done = false;
        CNotice failure(msg::kDeviceSetupFailed, EMsgIcon::Error);
        const bool groupWrite = !steps[i].run;
        if (auto r = catchError([&] { return groupWrite ? writeBlock(*steps[i].group) : (this->*steps[i].run)(); }))
            done = *r;
        else
            failure = CNotice(raisedMessageId(r.error().get()), EMsgIcon::Error);
        if (groupWrite)
            noteGroupWritten(*steps[i].group, done);
        if (done)
            continue;
        std::vector<std::string> written, notWritten;
        sequenceGroups(steps, i, written, notWritten);
        failure.verbatim("\n" + writeFailureState(written, notWritten, kind));
        // The chunks of a memory block that went in left a map whose check value no longer fits.
        if (groupWrite && blockEntry(*steps[i].group).memoryAddress != 0)
            failure.verbatim("\n").message(msg::kWriteStateMapCut);
        record(false, written, notWritten);
        uiHost().tell(failure);
        return false;
    }
    std::vector<std::string> written, notWritten;
    sequenceGroups(steps, steps.size(), written, notWritten);
    record(true, written, {});
    m_backup.recordSnapshot();
    return true;
}

bool CLPGDevDoc::writeFactorySettings() {
    if (!isConnected())
        return false;
    // The installation data stay as the controller holds them.
    if (!keepGroups({EBlock::Version, EBlock::Extended}) || !ensureBackup())
        return false;
    const CLPGSettings defaults;
    CLPGSettings& s = m_settings;
    assignWrittenGroups(s, defaults);
    // The installation texts and numbers stay, marked absent by m_mountFlags.
    CAdvancedSetup& x = s.m_advancedSetup;
    x.m_nextInspection = defaults.m_advancedSetup.m_nextInspection;
    x.m_minimalLPGRPM = defaults.m_advancedSetup.m_minimalLPGRPM;
    x.m_switchCorr = defaults.m_advancedSetup.m_switchCorr;
    x.m_switchCorrTime = defaults.m_advancedSetup.m_switchCorrTime;
    x.m_advancedFlags = defaults.m_advancedSetup.m_advancedFlags;
    x.m_mountFlags = defaults.m_advancedSetup.m_mountFlags;
    settingsChanged();

    CBusyCursor busy(uiHost());
    std::vector<SWriteStep> steps = writeAllSteps(true);
    steps.insert(steps.begin(), {&CLPGDevice::switchToPetrolAndWait, std::nullopt});
    // From the first byte on, a cut that nothing catches leaves the reset begun in the record.
    recordStart(workshop_kind::kFactoryReset, "factory settings");
    return runWriteSequence(steps, EWriteAllKind::FactorySettings);
}

CLPGDevDoc::EResetResult CLPGDevDoc::factoryReset() {
    if (uiHost().ask(CNotice(msg::kFactoryResetQuestion, EMsgIcon::Question), EMsgButtons::YesNo) !=
        EMsgResult::Yes)
        return EResetResult::Declined;
    return writeFactorySettings() ? EResetResult::Done : EResetResult::Failed;
}

CLPGDevDoc::ELoadWriteResult CLPGDevDoc::loadAndWriteSettingsResult(
    const std::optional<std::string>& path) {
    const std::string file = path ? *path
                                  : COpenFile(uiHost(), settingsDirectory(),
                                              translateMessage(msg::kSettingsFileFilter), "ssf", false)
                                        .show();
    if (file.empty())
        return ELoadWriteResult::FileNotLoaded;
    CLPGSettings loaded;
    std::vector<std::string> absent;  // extended keys an older program did not write
    if (loadSettingsFromPath(uiHost(), file, loaded, &absent) != kSettingsLoaded)
        return ELoadWriteResult::FileNotLoaded;
    // Without a controller the first write would fail: say so, and keep the record
    // as the controller last had it rather than show the file as if it were written.
    if (!isConnected()) {
        showError(uiHost(), msg::kDeviceSetupFailed);
        return ELoadWriteResult::NotConnected;
    }
    // What the file does not replace must be the controller's, not defaults.
    if (!keepGroups({EBlock::Version, EBlock::Base, EBlock::Adv, EBlock::Extended}) ||
        !ensureBackup())
        return ELoadWriteResult::WriteFailed;

    m_writeSource = "file " + file;
    CLPGSettings& s = m_settings;
    // A backup of this very controller restores everything a write changed: the
    // fields it keeps beside the settings-file record too (the injection mode,
    // the inspection reminder and the installation data).
    const SBackupExtras extras = readBackupExtras(file);
    const bool restore = extras.fields && loaded.m_devInfo.m_serial == s.m_devInfo.m_serial;
    if (restore) {
        applyBackupExtras(extras, loaded);
    } else {
        // What a file does not hold stays as the controller had it.
        loaded.m_base.m_pcStamp = s.m_base.m_pcStamp;
        loaded.m_adv.m_injGroups = s.m_adv.m_injGroups;
    }
    assignWrittenGroups(s, loaded);
    CAdvancedSetup& x = s.m_advancedSetup;
    const CAdvancedSetup& l = loaded.m_advancedSetup;
    // A key the file does not hold keeps the controller's value, never a default
    // (the flags byte carries the fuel and the pressure sensor of this car).
    const auto held = [&absent](std::string_view key) {
        return std::find(absent.begin(), absent.end(), "m_advancedSetup." + std::string(key)) == absent.end();
    };
    const CAdvancedSetup controller = x;
    if (restore)
        x = l;
    x.m_minimalLPGRPM = held("m_minimalLPGRPM") ? l.m_minimalLPGRPM : controller.m_minimalLPGRPM;
    x.m_switchCorr = held("m_switchCorr") ? l.m_switchCorr : controller.m_switchCorr;
    x.m_switchCorrTime = held("m_switchCorrTime") ? l.m_switchCorrTime : controller.m_switchCorrTime;
    if (!held("m_advancedFlags"))
        x.m_advancedFlags = controller.m_advancedFlags;
    else if (!restore)
        // Bit 0 (the inspection reminder) belongs to this car's controller, not to the file.
        x.m_advancedFlags = static_cast<uint8_t>((l.m_advancedFlags & ~proto::kAdvancedFlagInspection) | (x.m_advancedFlags & proto::kAdvancedFlagInspection));
    settingsChanged();
    if (!absent.empty() && blockExists(EBlock::Extended, s)) {
        std::string keys;
        for (const std::string& k : absent)
            keys += (keys.empty() ? "" : ", ") + k;
        uiHost().tell(CNotice(EMsgIcon::Information).message(msg::kSettingsFileKeptController, {keys}));
    }

    // From the first byte on, a cut that nothing catches leaves the write begun in the record.
    recordStart(workshop_kind::kWrite, m_writeSource);
    switchToPetrolAndWait();  // the writes below go through the controller's own checks
    CBusyCursor busy(uiHost());
    if (!runWriteSequence(writeAllSteps(false), EWriteAllKind::SettingsFile))
        return ELoadWriteResult::WriteFailed;
    return ELoadWriteResult::Done;
}

bool CLPGDevDoc::saveSettings() {
    CBusyCursor busy(uiHost());
    // The file carries the working times as the controller counts them now
    // (the connection itself does not read them).
    const bool timesRead = !isConnected() || readStatistic();
    const bool saved = saveSettingsToFile(uiHost(), m_settings) == kSettingsSaved;
    if (saved && !timesRead)
        uiHost().tell(CNotice(msg::kWorkTimesNotReadForFile, EMsgIcon::Warning));
    return saved;
}


namespace {

// The backups the workshop database keeps of a controller, by the file each
// was written to (the newest record of a file): nothing when there is no
// record or its file cannot be read (the files are then not checked).
std::map<std::string, SWorkshopBackup> keptBackupsOf(const IWorkshopRecord* record, const std::string& serial) {
    std::map<std::string, SWorkshopBackup> kept;
    const std::string path = record ? record->databasePath() : std::string();
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec))
        return kept;
    try {
        CWorkshopDb db;
        db.openExisting(path, true);
        if (!db.holdsNoSchema())
            for (SWorkshopBackup& b : db.backups(serial))
                kept.emplace(b.path, std::move(b));
    } catch (const CWorkshopError& e) {
        q385log::info("backups: the workshop database's records cannot be read: {}", e.what());
    }
    return kept;
}

// A backup file with what the database kept of it, and its content now.
SRestoreEntry restoreEntryOf(SBackupEntry backup, const std::map<std::string, SWorkshopBackup>& kept,
                             const CLPGSettings& held) {
    SRestoreEntry e;
    std::string content;
    if (readRegularFile(backup.path, kMaxSmallFileBytes, content).ok()) {
        e.sha256 = workshopSha256(content);
        CLPGSettings file;
        if (readSettingsText(content, file) == ESettingsLoad::Ok)
            e.differences = static_cast<int>(settingsDifferences(file, held).size());
    }
    if (const auto k = kept.find(backup.path); k != kept.end()) {
        e.visitId = k->second.visitId;
        e.keptSha256 = k->second.sha256;
    }
    e.backup = std::move(backup);
    return e;
}

}  // namespace

std::vector<CLPGDevDoc::SRestoreEntry> CLPGDevDoc::restoreList() const {
    std::vector<SRestoreEntry> out;
    const std::map<std::string, SWorkshopBackup> kept = keptBackupsOf(workshopRecord(), m_settings.m_devInfo.m_serial);
    for (SBackupEntry& b : listBackups(m_settings.m_devInfo.m_serial))
        out.push_back(restoreEntryOf(std::move(b), kept, m_settings));
    return out;
}

CLPGDevDoc::ELoadWriteResult CLPGDevDoc::restoreBackup(const SBackupEntry& backup) {
    if (!isConnected())
        return ELoadWriteResult::NotConnected;
    // A backup changed since the database kept its SHA-256 is never programmed.
    const SRestoreEntry checked =
        restoreEntryOf(backup, keptBackupsOf(workshopRecord(), m_settings.m_devInfo.m_serial), m_settings);
    if (checked.changed()) {
        uiHost().tell(workshopBackupChangedNotice(checked.visitId, checked.keptSha256, checked.sha256));
        return ELoadWriteResult::FileNotLoaded;
    }
    if (uiHost().ask(CNotice(msg::kRestoreBackupQuestion, EMsgIcon::Question).verbatim(backup.date + "?"),
                     EMsgButtons::YesNo) != EMsgResult::Yes)
        return ELoadWriteResult::Declined;
    return loadAndWriteSettingsResult(backup.path);
}

// ---- fuel ---------------------------------------------------------------------------------------

CLPGDevDoc::SFuelSwitchResult CLPGDevDoc::fuelSwitchResult(EFuelSwitch which, bool done) {
    SFuelSwitchResult r;
    r.done = done;
    r.showLpg = done && which == EFuelSwitch::Lpg;
    if (!done) {
        switch (which) {
        case EFuelSwitch::Petrol: r.notice = CNotice(msg::kSwitchToPetrolFailed, EMsgIcon::Error); break;
        case EFuelSwitch::Auto: r.notice = CNotice(msg::kSwitchToAutoFailed, EMsgIcon::Error); break;
        case EFuelSwitch::Lpg: r.notice = CNotice(msg::kSwitchToLpgFailed, EMsgIcon::Error); break;
        }
    }
    return r;
}

CLPGDevDoc::SFuelSwitchResult CLPGDevDoc::switchFuel(EFuelSwitch which) {
    if (!isConnected())
        return {};
    CBusyCursor busy(uiHost());
    SFuelSwitchResult r;
    try {
        auto done = catchError([&] {
            switch (which) {
            case EFuelSwitch::Petrol: return switchToPetrol();
            case EFuelSwitch::Auto: return switchToAuto();
            case EFuelSwitch::Lpg: return switchToLPG();
            }
            return false;
        });
        if (done) {
            r = fuelSwitchResult(which, *done);
        } else {
            r = {};
            r.notice = CNotice(raisedMessageId(done.error().get()), EMsgIcon::None);
        }
    } catch (...) {
        r = {};
        r.notice = CNotice(msg::kCriticalError, EMsgIcon::None);
    }
    return r;
}

// ---- error codes --------------------------------------------------------------------------------

bool CLPGDevDoc::readErrors(std::string& text, std::array<uint8_t, 4>* word) {
    std::array<uint8_t, 4> w{};
    CBusyCursor busy(uiHost());
    if (!readErrorWord(w)) {
        showError(uiHost(), msg::kErrorCodesReadFailed, EMsgIcon::None);
        return false;
    }
    text = describe(w);
    if (word)
        *word = w;
    uiHost().setDeviceFault(!text.empty());
    return true;
}

bool CLPGDevDoc::clearErrors() {
    CBusyCursor busy(uiHost());
    if (!clearErrorCodes()) {
        showError(uiHost(), msg::kErrorCodesClearFailed, EMsgIcon::None);
        return false;
    }
    return true;
}

bool CLPGDevDoc::readErrorWord(std::array<uint8_t, 4>& word, bool onlyNews) {
    const bool ok = readErrorCodes(word.data());
    recordErrorRead(ok ? &word : nullptr, onlyNews);
    return ok;
}

bool CLPGDevDoc::clearErrorCodes() {
    const bool ok = resetDevice();
    {
        // Whatever the next read finds is news again.
        std::lock_guard lock(m_errorReadMutex);
        m_lastErrorRead.reset();
    }
    if (ok)
        recordEvent(workshop_kind::kErrorsCleared, true, "");
    else
        recordEvent(workshop_kind::kErrorsCleared, false, "the controller did not restart");
    return ok;
}

void CLPGDevDoc::recordErrorRead(const std::array<uint8_t, 4>* word, bool onlyNews) {
    SErrorRead read;
    read.visit = workshopRecord() ? workshopRecord()->visitId() : 0;
    read.ok = word != nullptr;
    if (word)
        read.word = *word;
    {
        std::lock_guard lock(m_errorReadMutex);
        const std::optional<SErrorRead> last = m_lastErrorRead;
        m_lastErrorRead = read;
        if (onlyNews && last && last->visit == read.visit && last->ok == read.ok && last->word == read.word)
            return;
    }
    if (word)
        recordEvent(workshop_kind::kErrors, true, describe(*word));
    else
        recordEvent(workshop_kind::kErrors, false, "the error codes could not be read");
}

// ---- the end of the connection ------------------------------------------------------------------

void CLPGDevDoc::disconnect() {
    stopDiagnostics();
    m_backup.recordEnd();
}

// ---- backups and firmware -----------------------------------------------------------------------

bool CLPGDevDoc::ensureBackup() { return m_backup.ensure(); }

CLPGDevDoc::EFirmwareResult CLPGDevDoc::updateFirmware(const std::optional<std::string>& path) {
    return m_firmware.update(path);
}

CLPGDevDoc::EFirmwareResult CLPGDevDoc::recoverFirmware(const std::optional<std::string>& path, int port) {
    return m_firmware.recover(path, port);
}

int CLPGDevDoc::recoveryPort() const { return m_firmware.recoveryPort(); }
std::string CLPGDevDoc::recoveryPortPath() const { return m_firmware.recoveryPortPath(); }
