#pragma once
// The document as the window sees it: IDeviceActions over CLPGDevDoc, and the
// conversion of a live sample into the values the screens show. The window
// and the command line both use liveValuesOf and the document's fuel switch,
// so they show the same numbers and say the same things.

#include <atomic>
#include <optional>
#include <string>

#include "app/lpgdevdoc.h"
#include "platform/portcatalogue.h"
#include "calib/injmap.h"
#include "screens/deviceactions.h"
#include "screens/livevalues.h"
#include "screens/workshopactions.h"

// One live sample in physical units, converted with the settings copy that the
// polling thread uses (sensor columns, MAP sensor kind): liveValuesFromSample.
SLiveValues liveValuesOf(const CDiag& sample, const SDiagSettings& settings);

// The workshop screens' operations on the document: each one the core's screen
// logic on the document (as q385ctl calls it), or the document's own command.
class CDocWorkshopActions : public IWorkshopActions {
public:
    explicit CDocWorkshopActions(CLPGDevDoc& doc) : m_doc(doc) {}

    CLPGSettings settings() const override { return m_doc.settings(); }
    bool linkUp() const override { return m_doc.isConnected(); }
    std::optional<CDiag> newestSample() const override;
    std::string databasePath() const override;

    bool readStatistic() override { return m_doc.readStatistic(); }
    EDeviceWrite setInspection(int km) override;
    EDeviceWrite changeMountData(const SMountData& d) override;
    EDeviceWrite clearMountData() override;
    bool installerPasswordAccepted() const override;
    bool acceptInstallerPassword(std::string_view entry, const CInstallerPassword& password,
                                 std::string* why) override;
    int recoveryPort() const override { return m_doc.recoveryPort(); }
    std::string portLabel(int port) const override { return m_doc.ports().label(port); }
    EFirmwareResult updateFirmware(const std::string& path) override { return m_doc.updateFirmware(path); }
    EFirmwareResult recoverFirmware(const std::string& path, int port) override {
        return m_doc.recoverFirmware(path, port);
    }

    ESensorWrite writeFuelSensor(const TFuelThresholds& t, ESensorType type) override;
    bool readSample(CDiag& sample) override { return m_doc.readDiag(sample) == CLPGDevice::kSampleOk; }
    bool setServiceMask(uint8_t mask) override { return m_doc.setServiceMask(mask); }

    CWorkshopScreen::ERestoreResult restoreVisitBackup(const std::string& path, int64_t visit) override;

    std::unique_ptr<CAutoSetup> makeAutoSetup() override;
    bool runCalibCommand(ECalibCommand command) override;
    bool readMainCorr() override { return m_doc.readMainCorr(); }
    bool readBase() override { return m_doc.readBase(); }

private:
    CLPGDevDoc& m_doc;
};

class CDocDeviceActions : public IDeviceActions {
public:
    explicit CDocDeviceActions(CLPGDevDoc& doc) : m_doc(doc), m_workshop(doc) {}

    bool isConnected() const override { return refused() || m_doc.isConnected(); }
    SControllerTraits controllerTraits() const override { return m_doc.controllerTraits(); }
    std::string portDescription() const override;
    std::optional<SLiveValues> newestValues() const override;
    int injectorCount() const override { return m_doc.settings().m_devInfo.m_injCount; }

    bool startUp() override { return !refused() && m_doc.startUp(); }
    bool reconnect() override { return !refused() && m_doc.reconnect(); }
    void startDemo() override {
        if (!refused())
            m_doc.startDemo();
    }
    bool writeFactorySettings() override { return !refused() && m_doc.writeFactorySettings(); }
    bool loadAndWriteSettings() override { return !refused() && m_doc.loadAndWriteSettings(); }
    bool saveSettings() override { return m_doc.saveSettings(); }
    // The decoder translates when it decodes: nothing to reload.
    void languageChanged() override {}

    SFuelSwitchResult switchFuel(EFuelSwitch which) override;
    // The window's reads and its clearing are recorded in the visit as
    // q385ctl's are; the reads every few seconds only when they find news.
    bool readErrorCodes(TErrorWord& word) override { return !refused() && m_doc.readErrorWord(word, true); }
    bool pollErrorCodes(TErrorWord& word) override;
    bool resetDevice() override { return !refused() && m_doc.clearErrorCodes(); }
    void disconnect() override { m_doc.disconnect(); }
    std::string decodeErrors(const TErrorWord& word) const override { return m_doc.describe(word); }

    std::string controllerSerial() const override { return m_doc.settings().m_devInfo.m_serial; }
    bool sendMapRegions(const std::vector<SMapRect>& rects, EMapRegionOp op, int amount) override;
    bool sendMapCell(int speedBand, int petrolBand, int value) override;
    void settleMapEdit(CInjMapGrid& grid, bool written) override { ::settleMapEdit(grid, m_doc.settings(), written); }
    SHistoryResult moveInHistory(CEditHistory& history, bool linkUp, EHistoryMove move,
                                 const THistoryRunner& run) override;

    std::vector<CDiag> newestSamples(size_t count, SDiagSettings& settings) const override;
    std::vector<CDiag> newestSamples(size_t count, SDiagSettings& settings, uint64_t& run) const override;
    TTimeCorrPoints setupTimes1() const override;
    ECorrectionsResult writeCorrections(const TBandValues& added) override { return ::writeCorrections(m_doc, added); }
    EStoreResult storeSetupTime(int index, double value) override { return ::storeSetupTime(m_doc, index, value); }

    std::optional<CLPGSettings> settingsRecord() const override { return m_doc.settings(); }
    SSettingChange changeSetting(ESettingsRow row, double value) override {
        return ::changeSetting(m_doc, row, value);
    }
    IWorkshopActions* workshop() override { return &m_workshop; }

    std::vector<SRestoreEntry> restoreList() const override { return m_doc.restoreList(); }
    bool restoreBackup(const SBackupEntry& backup) override {
        return m_doc.restoreBackup(backup) == CLPGDevDoc::ELoadWriteResult::Done;
    }

    bool beginReplay() override;
    void endReplay() override;
    bool isReplaying() const override { return m_doc.isReplaying(); }
    std::unique_ptr<CDiagReplay> replayInto(const CDiagRecording& recording) override;

    bool isRecording() const override { return m_doc.sampleRecorder().isRecording(); }
    std::string recordingPath() const override;
    bool startRecording(const std::string& path, std::string& problem) override;
    bool recordNewSamples() override;
    std::vector<std::string> stopRecording() override;

private:
    // While a recording stands in for the controller (the device's replay
    // controller), the document's sequences and commands are refused here,
    // before they try ports, wait windows or failure counts.
    bool refused() const { return m_doc.isReplaying(); }

    CLPGDevDoc& m_doc;
    CDocWorkshopActions m_workshop;
};
