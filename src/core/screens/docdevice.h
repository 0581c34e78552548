#pragma once
// The window's facade: IDeviceActions and IWorkshopActions as a thin adapter
// over the core's one door (screens/devicedoor.h), the calls q385ctl makes
// too, and the conversion of a live sample into the values the screens show.
// The window and the command line both convert samples with
// liveValuesFromSample (liveValuesOf) and use the door's fuel switch, so they
// show the same numbers and say the same things. What the window reads of the
// record it reads from the door's published copy, on any thread, whatever the
// worker is doing.

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "screens/devicedoor.h"
#include "platform/portcatalogue.h"
#include "calib/injmap.h"
#include "screens/deviceactions.h"
#include "screens/livevalues.h"
#include "screens/workshopactions.h"

class CLPGDevDoc;

// One live sample in physical units, converted with the settings copy that the
// polling thread uses (sensor columns, MAP sensor kind): liveValuesFromSample.
SLiveValues liveValuesOf(const CDiag& sample, const SDiagSettings& settings);

// The workshop screens' operations on the document: each one the core's screen
// logic on the document (as q385ctl calls it), or the document's own command.
class CDocWorkshopActions : public IWorkshopActions {
public:
    explicit CDocWorkshopActions(CDeviceDoor& door) : m_door(door) {}
    // Over a door of its own to the document.
    explicit CDocWorkshopActions(CLPGDevDoc& doc);
    ~CDocWorkshopActions() override;

    CLPGSettings settings() const override { return m_door.recordSnapshot(); }
    bool linkUp() const override { return m_door.isConnected(); }
    std::optional<CDiag> newestSample() const override { return m_door.newestSample(); }
    std::string databasePath() const override { return m_door.databasePath(); }
    int64_t currentVisit() const override { return m_door.currentVisit(); }

    bool readStatistic() override { return m_door.readStatistic(); }
    EDeviceWrite setInspection(int km) override { return m_door.setInspection(km); }
    EDeviceWrite changeMountData(const SMountData& d) override { return m_door.changeMountData(d); }
    EDeviceWrite clearMountData() override { return m_door.clearMountData(); }
    bool installerPasswordAccepted() const override { return m_door.installerPasswordAccepted(); }
    bool acceptInstallerPassword(std::string_view entry, const CInstallerPassword& password,
                                 std::string* why) override {
        return m_door.acceptInstallerPassword(entry, password, why);
    }
    int recoveryPort() const override { return m_door.recoveryPort(); }
    std::string portLabel(int port) const override { return m_door.portLabel(port); }
    EFirmwareResult updateFirmware(const std::string& path) override { return m_door.updateFirmware(path); }
    EFirmwareResult recoverFirmware(const std::string& path, int port) override {
        return m_door.recoverFirmware(path, port);
    }

    ESensorWrite writeFuelSensor(const TFuelThresholds& t, ESensorType type) override {
        return m_door.writeFuelSensor(t, type);
    }
    bool readSample(CDiag& sample) override { return m_door.readSample(sample); }
    bool setServiceMask(uint8_t mask) override { return m_door.setServiceMask(mask); }

    CWorkshopScreen::ERestoreResult restoreVisitBackup(const std::string& path, int64_t visit) override {
        return m_door.restoreVisitBackup(path, visit);
    }

    SDriveSave saveKeptDrive(EDriveSpan span, const std::string& path) override {
        return ::saveKeptDrive(m_door.workshopRecord(), span, path);
    }

    std::unique_ptr<CAutoSetup> makeAutoSetup() override;
    bool runCalibCommand(ECalibCommand command) override { return m_door.runCalibCommand(command); }
    bool readMainCorr() override { return m_door.readMainCorr(); }
    bool readBase() override { return m_door.readBase(); }

private:
    std::unique_ptr<CDeviceDoor> m_ownDoor;
    CDeviceDoor& m_door;
};

class CDocDeviceActions : public IDeviceActions {
public:
    explicit CDocDeviceActions(CDeviceDoor& door) : m_door(door), m_workshop(door) {}
    // Over a door of its own to the document.
    explicit CDocDeviceActions(CLPGDevDoc& doc);
    ~CDocDeviceActions() override;

    CDeviceDoor& door() { return m_door; }

    // A recording standing in for the controller counts as connected.
    bool isConnected() const override { return m_door.isReplaying() || m_door.isConnected(); }
    SControllerTraits controllerTraits() const override { return m_door.controllerTraits(); }
    std::string portDescription() const override;
    std::optional<SLiveValues> newestValues() const override;
    int injectorCount() const override { return m_door.recordSnapshot().m_devInfo.m_injCount; }

    bool startUp() override { return m_door.startUp(); }
    bool reconnect() override { return m_door.reconnect(); }
    void startDemo() override { m_door.startDemo(); }
    std::vector<SPortState> portStates() const override { return m_door.portStates(); }
    SPortState connectPort(int port) override { return m_door.connectPort(port); }
    bool writeFactorySettings() override { return m_door.writeFactorySettings(); }
    bool loadAndWriteSettings() override { return m_door.loadAndWriteSettings() == ELoadWriteResult::Done; }
    bool saveSettings() override { return m_door.saveSettings(); }
    // The decoder translates when it decodes: nothing to reload.
    void languageChanged() override {}

    SFuelSwitchResult switchFuel(EFuelSwitch which) override { return m_door.switchFuel(which); }
    // The window's reads and its clearing are recorded in the visit as
    // q385ctl's are; the reads every few seconds only when they find news.
    bool readErrorCodes(TErrorWord& word) override { return m_door.readErrorWord(word, true); }
    bool pollErrorCodes(TErrorWord& word) override { return m_door.pollErrorWord(word); }
    bool resetDevice() override { return m_door.clearErrorCodes(); }
    void disconnect() override { m_door.disconnect(); }
    std::string decodeErrors(const TErrorWord& word) const override { return m_door.describeErrors(word); }

    std::string controllerSerial() const override { return m_door.recordSnapshot().m_devInfo.m_serial; }
    bool sendMapRegions(const std::vector<SMapRect>& rects, EMapRegionOp op, int amount) override {
        return m_door.sendMapRegions(rects, op, amount);
    }
    EMapEditResult sendMapEdit(const TMapValues& from, const TMapValues& to, const std::string& what) override {
        return m_door.sendMapEdit(from, to, what);
    }
    bool sendMapCell(int speedBand, int petrolBand, int value) override {
        return m_door.sendMapCell(speedBand, petrolBand, value);
    }
    bool sendMapChange(const TMapValues& from, const TMapValues& to, const std::string& why) override {
        return m_door.sendMapChange(from, to, why);
    }
    void settleMapEdit(CInjMapGrid& grid, bool written) override { m_door.settleMapEdit(grid, written); }
    SHistoryResult moveInHistory(CEditHistory& history, bool linkUp, EHistoryMove move,
                                 const THistoryRunner& run) override {
        return m_door.moveInHistory(history, linkUp, move, run);
    }

    std::vector<CDiag> newestSamples(size_t count, SDiagSettings& settings) const override;
    std::vector<CDiag> newestSamples(size_t count, SDiagSettings& settings, uint64_t& run) const override;
    TTimeCorrPoints setupTimes1() const override;
    ECorrectionsResult writeCorrections(const TBandValues& added) override { return m_door.writeCorrections(added); }
    EStoreResult storeSetupTime(int index, double value) override { return m_door.storeSetupTime(index, value); }

    std::optional<CLPGSettings> settingsRecord() const override { return m_door.recordSnapshot(); }
    SSettingChange changeSetting(ESettingsRow row, double value) override { return m_door.changeSetting(row, value); }
    IWorkshopActions* workshop() override { return &m_workshop; }

    std::vector<SRestoreEntry> restoreList() const override { return m_door.restoreList(); }
    bool restoreBackup(const SBackupEntry& backup) override {
        return m_door.restoreBackup(backup) == ELoadWriteResult::Done;
    }

    bool beginReplay() override { return m_door.beginReplay(); }
    void endReplay() override { m_door.endReplay(); }
    bool isReplaying() const override { return m_door.isReplaying(); }
    std::unique_ptr<CDiagReplay> replayInto(const CDiagRecording& recording) override {
        return m_door.replayInto(recording);
    }

    bool isRecording() const override;
    std::string recordingPath() const override;
    bool startRecording(const std::string& path, std::string& problem) override;
    bool recordNewSamples() override;
    std::vector<std::string> stopRecording() override;

private:
    std::unique_ptr<CDeviceDoor> m_ownDoor;
    CDeviceDoor& m_door;
    CDocWorkshopActions m_workshop;
};
