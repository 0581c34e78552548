#pragma once
// The document as the window sees it: IDeviceActions over CLPGDevDoc, and the
// conversion of a live sample into the values the screens show. The window
// and the command line both use liveValuesOf and the document's fuel switch,
// so they show the same numbers and say the same things.

#include <atomic>
#include <optional>
#include <string>

#include "app/lpgdevdoc.h"
#include "screens/deviceactions.h"
#include "screens/livevalues.h"

// One live sample in physical units, converted with the settings copy that the
// polling thread uses (sensor columns, MAP sensor kind): liveValuesFromSample.
SLiveValues liveValuesOf(const CDiag& sample, const SDiagSettings& settings);

class CDocDeviceActions : public IDeviceActions {
public:
    explicit CDocDeviceActions(CLPGDevDoc& doc) : m_doc(doc) {}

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

    CLPGDevDoc::SFuelSwitchResult switchFuel(CLPGDevDoc::EFuelSwitch which) override;
    bool readErrorCodes(TErrorWord& word) override { return !refused() && m_doc.readErrorCodes(word.data()); }
    bool pollErrorCodes(TErrorWord& word) override { return !refused() && m_doc.pollErrorCodes(word.data()); }
    bool resetDevice() override { return !refused() && m_doc.resetDevice(); }
    std::string decodeErrors(const TErrorWord& word) const override { return m_doc.decode(word); }
    CLPGDevice* mapDevice() override { return &m_doc; }

    std::vector<CDiag> newestSamples(size_t count, SDiagSettings& settings) const override;
    TTimeCorrPoints setupTimes1() const override;
    ECorrectionsResult writeCorrections(const TBandValues& added) override { return ::writeCorrections(m_doc, added); }
    EStoreResult storeSetupTime(int index, double value) override { return ::storeSetupTime(m_doc, index, value); }

    std::optional<CLPGSettings> settingsRecord() const override { return m_doc.settings(); }
    SSettingChange changeSetting(ESettingsRow row, double value) override {
        return ::changeSetting(m_doc, row, value);
    }
    CLPGDevDoc* workshopDocument() override { return &m_doc; }

    std::vector<CLPGDevDoc::SRestoreEntry> restoreList() const override { return m_doc.restoreList(); }
    bool restoreBackup(const SBackupEntry& backup) override {
        return m_doc.restoreBackup(backup) == CLPGDevDoc::ELoadWriteResult::Done;
    }

    bool beginReplay() override;
    void endReplay() override;
    bool isReplaying() const override { return m_doc.isReplaying(); }

private:
    // While a recording stands in for the controller (the device's replay
    // controller), the document's sequences and commands are refused here,
    // before they try ports, wait windows or failure counts.
    bool refused() const { return m_doc.isReplaying(); }

    CLPGDevDoc& m_doc;
};
