#include "app/groupledger.h"

#include "lang/messages.h"
#include "lang/translate.h"
#include "link/lpgdevice.h"
#include "log/log.h"

using EGroup = CGroupLedger::EGroup;

const char* CGroupLedger::groupName(EGroup group) {
    switch (group) {
    case EGroup::DevInfo: return "m_devInfo";
    case EGroup::Sensors: return "m_sensorsSetup";
    case EGroup::Base: return "m_base";
    case EGroup::Adv: return "m_adv";
    case EGroup::MainCorr: return "m_mainCorr";
    case EGroup::SetupTimes: return "m_setupTimes";
    case EGroup::InjMap: return "m_injMapTable";
    case EGroup::Extended: return "m_advancedSetup";
    }
    return "";
}

std::string CGroupLedger::joinNames(const std::vector<EGroup>& groups) {
    std::string names;
    for (EGroup g : groups) {
        if (!names.empty())
            names += ", ";
        names += groupName(g);
    }
    return names;
}

void CGroupLedger::clear() {
    m_read.store(0);
    m_mapDamaged = false;
}

bool CGroupLedger::extendedExists() const {
    return m_device.settings().m_devInfo.m_version >= CLPGDevice::kExtendedVersion;
}

bool CGroupLedger::identify() {
    CLPGDevice& d = m_device;
    IUiHost& host = d.uiHost();
    q385log::debug("connect: identifying the controller");
    if (!d.identifyDevice()) {
        q385log::debug("connect: the controller did not identify itself");
        return false;
    }
    const bool versionRead = d.readVersion();
    q385log::debug("connect: version {}", versionRead ? "read" : "not read");
    mark(EGroup::DevInfo, versionRead);
    if (!versionRead)
        host.messageBox(translateMessage(msg::kVersionReadFailed), EMsgIcon::Error);
    d.setConnected(true);
    host.setConnectionIndicator(true);
    return true;
}

bool CGroupLedger::readAll() {
    CLPGDevice& d = m_device;
    IUiHost& host = d.uiHost();
    const bool versionRead = isRead(EGroup::DevInfo);
    // The sensors block first: the temperatures of the base and advanced blocks
    // are converted with the sensor types it carries.
    struct SRead {
        EGroup group;
        bool (CLPGDevice::*read)();
    };
    const SRead reads[] = {
        {EGroup::Sensors, &CLPGDevice::readSensorsSetup}, {EGroup::Base, &CLPGDevice::readBase},
        {EGroup::Adv, &CLPGDevice::readAdv},               {EGroup::MainCorr, &CLPGDevice::readMainCorr},
        {EGroup::SetupTimes, &CLPGDevice::readSetupTimes}, {EGroup::InjMap, &CLPGDevice::readInjMapTable},
    };
    // A group that is not given after every attempt: a controller that no
    // longer answers at all is a lost link (the face says so once), not a
    // list of groups that could not be read after a minute of retries.
    auto controllerGone = [&d] {
        if (d.answersNow())
            return false;
        d.setConnected(false);
        return true;
    };
    for (const SRead& r : reads) {
        const bool ok = r.group == EGroup::InjMap ? readMap() : (d.*r.read)();
        // Temperatures converted with columns that were not read are not the
        // controller's values.
        const bool needsSensors = r.group == EGroup::Base || r.group == EGroup::Adv;
        mark(r.group, ok && (!needsSensors || isRead(EGroup::Sensors)));
        q385log::debug("connect: {} {}", groupName(r.group), ok ? "read" : "not read");
        if (!ok && controllerGone())
            return false;
        // A map that fails its check value was read; it is told by the caller.
        if (!ok && !(r.group == EGroup::InjMap && m_mapDamaged))
            host.messageBox(translateMessage(msg::kSettingsReadFailed), EMsgIcon::Error);
    }
    if (extendedExists()) {
        const bool ok = d.readAdvancedSetup();
        mark(EGroup::Extended, ok && versionRead);
        if (!ok && controllerGone())
            return false;
        if (!ok)
            host.messageBox(translateMessage(msg::kSettingsReadFailed), EMsgIcon::Error);
    }
    return true;
}

void CGroupLedger::mark(EGroup group, bool read) {
    if (read)
        m_read.fetch_or(bit(group));
    else
        m_read.fetch_and(~bit(group));
}

bool CGroupLedger::isRead(EGroup group) const {
    if (!m_device.controllerTraits().readsSettings)
        return true;
    const uint32_t read = m_read.load();
    if (read & bit(group))
        return true;
    // A controller known to have no extended block has nothing of it to keep.
    return group == EGroup::Extended && (read & bit(EGroup::DevInfo)) && !extendedExists();
}

std::vector<CGroupLedger::EGroup> CGroupLedger::unread() const {
    std::vector<EGroup> out;
    if (!m_device.isConnected() || !m_device.controllerTraits().readsSettings)
        return out;
    for (int i = 0; i < kGroupCount; ++i) {
        const auto group = static_cast<EGroup>(i);
        if (!isRead(group))
            out.push_back(group);
    }
    return out;
}

bool CGroupLedger::readMap() {
    const CLPGDevice::EMapRead read = m_device.readInjMapImage();
    m_mapDamaged = read == CLPGDevice::EMapRead::CheckFailed;
    return read == CLPGDevice::EMapRead::Read;
}

bool CGroupLedger::read(EGroup group) {
    CLPGDevice& d = m_device;
    if (!d.controllerTraits().readsSettings)
        return true;
    bool ok = false;
    switch (group) {
    case EGroup::DevInfo: ok = d.readVersion(); break;
    case EGroup::Sensors: ok = d.readSensorsSetup(); break;
    case EGroup::Base:
    case EGroup::Adv:
        if (!isRead(EGroup::Sensors) && !read(EGroup::Sensors))
            return false;
        ok = group == EGroup::Base ? d.readBase() : d.readAdv();
        break;
    case EGroup::MainCorr: ok = d.readMainCorr(); break;
    case EGroup::SetupTimes: ok = d.readSetupTimes(); break;
    case EGroup::InjMap: ok = readMap(); break;
    case EGroup::Extended:
        if (!isRead(EGroup::DevInfo) && !read(EGroup::DevInfo))
            return false;
        if (!extendedExists())
            return true;
        ok = d.readAdvancedSetup();
        break;
    }
    mark(group, ok);
    return ok;
}

bool CGroupLedger::readOrSay(std::initializer_list<EGroup> groups, std::string_view message) {
    if (!m_device.controllerTraits().readsSettings)
        return true;
    std::vector<EGroup> missing;
    for (EGroup g : groups) {
        if (!isRead(g) && !read(g))
            missing.push_back(g);
    }
    if (missing.empty())
        return true;
    m_device.uiHost().messageBox(translateMessage(message) + joinNames(missing), EMsgIcon::Error);
    return false;
}
