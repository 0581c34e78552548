#include "app/lpgdevdoc.h"

#include <algorithm>

#include "data/settingsfile.h"
#include "errors/ierror.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "platform/portcatalogue.h"
#include "platform/registry.h"

namespace {

void showError(IUiHost& host, std::string_view polish, EMsgIcon icon = EMsgIcon::Error) {
    host.messageBox(translateMessage(polish), icon);
}

}  // namespace

CLPGDevDoc::CLPGDevDoc() = default;

CLPGDevDoc::~CLPGDevDoc() {
    // The polling thread reaches into the device; end it while all of it exists.
    stopDiagnostics();
}

// ---- connection -------------------------------------------------------------------------------

bool CLPGDevDoc::connect() {
    CWaitWindow wait(uiHost(), translateMessage(msg::kConnecting));
    return scanPorts(kStartupPortLimit);
}

bool CLPGDevDoc::scanPorts(int limit) {
    std::string hint;
    auto attempt = [&](int n) {
        if (tryPort(n))
            return true;
        if (hint.empty())
            hint = m_port.lastOpenHint();
        return false;
    };
    // Ports beyond the catalogue do not exist; there is no use opening them.
    const int count = portCatalogue().count();
    const int last = getLastPort();
    bool found = last > 0 && last <= count && attempt(last);
    for (int n = 1; !found && n <= std::min(limit, count); ++n) {
        if (n != last)
            found = attempt(n);
    }
    if (found) {
        uiHost().setConnectionIndicator(true);
        return true;
    }
    if (!hint.empty() && !m_accessHintShown) {
        m_accessHintShown = true;
        showError(uiHost(), hint, EMsgIcon::Warning);
    }
    return false;
}

bool CLPGDevDoc::tryPort(int n) {
    try {
        m_port.close();
        m_port.open(n);
    } catch (IError* e) {
        delete e;
        return false;
    }
    bool ok = false;
    try {
        ok = readAllSettings();
    } catch (IError* e) {
        // A port that fails while we talk to it is not the controller's either.
        delete e;
        ok = false;
        setConnected(false);
    }
    if (!ok) {
        try {
            m_port.close();
        } catch (IError* e) {
            delete e;
        }
        return false;
    }
    m_portNumber = n;
    setLastPort(n);
    return true;
}

bool CLPGDevDoc::readAllSettings() {
    if (isDemo())
        return true;
    setConnected(false);
    IUiHost& host = uiHost();
    if (!identifyDevice())
        return false;
    if (!readVersion())
        showError(host, msg::kVersionReadFailed);
    setConnected(true);
    host.setConnectionIndicator(true);

    CWaitWindow wait(host, translateMessage(msg::kReadingDeviceSettings));
    // The sensors block first: the temperatures of the base and extended blocks
    // are converted with the sensor types it carries.
    bool (CLPGDevice::*const reads[])() = {
        &CLPGDevice::readSensorsSetup, &CLPGDevice::readBase,       &CLPGDevice::readAdv,
        &CLPGDevice::readMainCorr,     &CLPGDevice::readSetupTimes, &CLPGDevice::readInjMapTable,
    };
    for (auto read : reads) {
        if (!(this->*read)())
            showError(host, msg::kSettingsReadFailed);
    }
    if (m_settings.m_devInfo.m_version >= kExtendedVersion && !readAdvancedSetup())
        showError(host, msg::kSettingsReadFailed);
    return true;
}

bool CLPGDevDoc::startUp() {
    if (!connect())
        return false;
    startLiveView();
    return true;
}

bool CLPGDevDoc::reconnect() {
    IUiHost& host = uiHost();
    host.setConnectionIndicator(isConnected());
    if (isDemo())
        return true;
    // A polling thread that gave up has ended already; make sure of it before the
    // port is closed under it.
    stopDiagnostics();
    m_portNumber = 0;
    if (!scanPorts(kReconnectPortLimit))
        return false;
    host.setConnectionIndicator(true);
    startLiveView();
    return true;
}

void CLPGDevDoc::startDemo(bool liveView) {
    stopDiagnostics();
    setDemo(true);
    setConnected(true);
    m_portNumber = 0;
    readVersion();  // the canned identity
    uiHost().setConnectionIndicator(true);
    if (liveView)
        startLiveView();
}

std::string CLPGDevDoc::titleText(const std::string& title) const {
    return isDemo() ? title + "     DEMO" : title;
}

std::string CLPGDevDoc::portDescription() const {
    int n = portNumber();
    return n > 0 ? portCatalogue().label(n) : std::string();
}

int CLPGDevDoc::portNumber() const {
    return isConnected() && !isDemo() ? m_portNumber.load() : 0;
}

std::string CLPGDevDoc::portPath() const {
    return portNumber() > 0 ? m_port.path() : std::string();
}

// ---- settings -----------------------------------------------------------------------------------

bool CLPGDevDoc::runWriteSteps(std::initializer_list<bool (CLPGDevice::*)()> steps) {
    for (auto step : steps) {
        if (!(this->*step)()) {
            showError(uiHost(), msg::kDeviceSetupFailed);
            return false;
        }
    }
    return true;
}

bool CLPGDevDoc::writeFactorySettings() {
    if (!isConnected())
        return false;
    const CLPGSettings defaults;
    CLPGSettings& s = m_settings;
    s.m_base = defaults.m_base;
    s.m_adv = defaults.m_adv;
    s.m_setupTimes = defaults.m_setupTimes;
    s.m_tableMask = defaults.m_tableMask;
    s.m_mainCorr = defaults.m_mainCorr;
    s.m_injMapTable = defaults.m_injMapTable;
    s.m_corrMap = defaults.m_corrMap;
    s.m_sensorsSetup = defaults.m_sensorsSetup;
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
    using D = CLPGDevice;
    if (!runWriteSteps({&D::switchToPetrolAndWait, &D::writeBase, &D::writeAdv, &D::writeMainCorr,
                        &D::writeSetupTimes, &D::resetInjMap, &D::commitInjMap,
                        &D::writeSensorsSetup}))
        return false;
    if (s.m_devInfo.m_version >= kExtendedVersion && !runWriteSteps({&D::writeAdvancedSetup}))
        return false;
    return runWriteSteps({&D::resetDevice});
}

CLPGDevDoc::EResetResult CLPGDevDoc::factoryReset() {
    if (uiHost().messageBox(translateMessage(msg::kFactoryResetQuestion), EMsgIcon::Question,
                            EMsgButtons::YesNo) != EMsgResult::Yes)
        return EResetResult::Declined;
    return writeFactorySettings() ? EResetResult::Done : EResetResult::Failed;
}

CLPGDevDoc::ELoadWriteResult CLPGDevDoc::loadAndWriteSettingsResult() {
    if (!isConnected())
        return ELoadWriteResult::NotConnected;
    CLPGSettings loaded;
    if (loadSettingsFromFile(uiHost(), loaded) != kSettingsLoaded)
        return ELoadWriteResult::FileNotLoaded;

    CLPGSettings& s = m_settings;
    // What a file does not hold stays as the controller had it.
    loaded.m_base.m_pcStamp = s.m_base.m_pcStamp;
    loaded.m_adv.m_injGroups = s.m_adv.m_injGroups;
    s.m_base = loaded.m_base;
    s.m_adv = loaded.m_adv;
    s.m_setupTimes = loaded.m_setupTimes;
    s.m_tableMask = loaded.m_tableMask;
    s.m_mainCorr = loaded.m_mainCorr;
    s.m_injMapTable = loaded.m_injMapTable;
    s.m_corrMap = loaded.m_corrMap;
    s.m_sensorsSetup = loaded.m_sensorsSetup;
    CAdvancedSetup& x = s.m_advancedSetup;
    const CAdvancedSetup& l = loaded.m_advancedSetup;
    x.m_minimalLPGRPM = l.m_minimalLPGRPM;
    x.m_switchCorr = l.m_switchCorr;
    x.m_switchCorrTime = l.m_switchCorrTime;
    // Bit 0 (the inspection reminder) belongs to this car's controller, not to the file.
    x.m_advancedFlags = static_cast<uint8_t>((l.m_advancedFlags & ~0x01) | (x.m_advancedFlags & 0x01));
    settingsChanged();

    switchToPetrolAndWait();  // the writes below go through the controller's own checks
    CBusyCursor busy(uiHost());
    using D = CLPGDevice;
    if (!runWriteSteps({&D::writeBase, &D::writeAdv, &D::writeMainCorr, &D::writeSetupTimes,
                        &D::writeInjMapTable, &D::writeSensorsSetup}))
        return ELoadWriteResult::WriteFailed;
    if (s.m_devInfo.m_version >= kExtendedVersion && !runWriteSteps({&D::writeAdvancedSetup}))
        return ELoadWriteResult::WriteFailed;
    if (!runWriteSteps({&D::resetDevice}))
        return ELoadWriteResult::WriteFailed;
    return ELoadWriteResult::Done;
}

bool CLPGDevDoc::saveSettings() {
    CBusyCursor busy(uiHost());
    return saveSettingsToFile(uiHost(), m_settings) == kSettingsSaved;
}

// ---- fuel ---------------------------------------------------------------------------------------

CLPGDevDoc::SFuelSwitchResult CLPGDevDoc::switchFuel(EFuelSwitch which) {
    SFuelSwitchResult r;
    if (!isConnected())
        return r;
    CBusyCursor busy(uiHost());
    try {
        switch (which) {
        case EFuelSwitch::Petrol:
            r.done = switchToPetrol();
            if (!r.done)
                r.message = translateMessage(msg::kSwitchToPetrolFailed);
            break;
        case EFuelSwitch::Auto:
            r.done = switchToAuto();
            if (!r.done)
                r.message = translateMessage(msg::kSwitchToAutoFailed);
            break;
        case EFuelSwitch::Lpg:
            r.done = switchToLPG();
            r.showLpg = r.done;
            if (!r.done)
                r.message = translateMessage(msg::kSwitchToLpgFailed);
            break;
        }
    } catch (IError* e) {
        r = {};
        r.icon = EMsgIcon::None;
        r.message = e ? translateMessage(e->describe()) : translateMessage(msg::kCriticalError);
        delete e;
    } catch (...) {
        r = {};
        r.icon = EMsgIcon::None;
        r.message = translateMessage(msg::kCriticalError);
    }
    return r;
}

// ---- error codes --------------------------------------------------------------------------------

bool CLPGDevDoc::readErrors(std::string& text, std::array<uint8_t, 4>* word) {
    std::array<uint8_t, 4> w{};
    CBusyCursor busy(uiHost());
    if (!readErrorCodes(w.data())) {
        showError(uiHost(), msg::kErrorCodesReadFailed, EMsgIcon::None);
        return false;
    }
    text = decode(w);
    if (word)
        *word = w;
    uiHost().setDeviceFault(!text.empty());
    return true;
}

bool CLPGDevDoc::clearErrors() {
    CBusyCursor busy(uiHost());
    if (!resetDevice()) {
        showError(uiHost(), msg::kErrorCodesClearFailed, EMsgIcon::None);
        return false;
    }
    return true;
}
