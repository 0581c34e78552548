#include "app/groupledger.h"

#include "lang/messages.h"
#include "lang/translate.h"
#include "link/lpgdevice.h"
#include "log/log.h"

void CGroupLedger::clear() {
    m_read.store(0);
    m_mapDamaged = false;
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
    mark(EBlock::Version, versionRead);
    if (!versionRead)
        host.tell(CNotice(msg::kVersionReadFailed, EMsgIcon::Error));
    d.setConnected(true);
    host.setConnectionIndicator(true);
    return true;
}

bool CGroupLedger::readOne(EBlock group) {
    const CLPGDevice::EBlockRead read = m_device.readBlockAsHeld(group);
    if (blockEntry(group).decodeAsHeld)
        m_mapDamaged = read == CLPGDevice::EBlockRead::CheckFailed;
    return read == CLPGDevice::EBlockRead::Read;
}

bool CGroupLedger::needsRead(EBlock group) const {
    const uint32_t needs = blockEntry(group).needs;
    for (const SBlockEntry& e : blockTable())
        if ((needs & blockBit(e.block)) && !isRead(e.block))
            return false;
    return true;
}

bool CGroupLedger::readAll() {
    CLPGDevice& d = m_device;
    IUiHost& host = d.uiHost();
    // A group that is not given after every attempt: a controller that no
    // longer answers at all is a lost link (the face says so once), not a
    // list of groups that could not be read after a minute of retries.
    auto controllerGone = [&d] {
        if (d.answersNow())
            return false;
        d.setConnected(false);
        return true;
    };
    for (EBlock group : settingsGroups()) {
        // The version came with the identification; a block the controller
        // does not have is not asked for.
        if (group == EBlock::Version || !blockExists(group, d.settings()))
            continue;
        const bool ok = readOne(group);
        // Fields converted with blocks that were not read are not the
        // controller's values.
        mark(group, ok && needsRead(group));
        q385log::debug("connect: {} {}", blockEntry(group).name, ok ? "read" : "not read");
        if (!ok && controllerGone())
            return false;
        // A map that fails its check value was read; it is told by the caller.
        if (!ok && !(blockEntry(group).decodeAsHeld && m_mapDamaged))
            host.tell(CNotice(msg::kSettingsReadFailed, EMsgIcon::Error));
    }
    return true;
}

void CGroupLedger::mark(EBlock group, bool read) {
    if (read)
        m_read.fetch_or(blockBit(group));
    else
        m_read.fetch_and(~blockBit(group));
}

bool CGroupLedger::isRead(EBlock group) const {
    if (!m_device.controllerTraits().readsSettings)
        return true;
    const uint32_t read = m_read.load();
    if (read & blockBit(group))
        return true;
    // A controller known to have no such block has nothing of it to keep.
    const uint32_t needs = blockEntry(group).needs;
    return (read & needs) == needs && !blockExists(group, m_device.settings());
}

std::vector<EBlock> CGroupLedger::unread() const {
    std::vector<EBlock> out;
    if (!m_device.isConnected() || !m_device.controllerTraits().readsSettings)
        return out;
    for (EBlock group : settingsGroups())
        if (!isRead(group))
            out.push_back(group);
    return out;
}

bool CGroupLedger::read(EBlock group) {
    if (!m_device.controllerTraits().readsSettings)
        return true;
    for (const SBlockEntry& e : blockTable())
        if ((blockEntry(group).needs & blockBit(e.block)) && !isRead(e.block) && !read(e.block))
            return false;
    if (!blockExists(group, m_device.settings()))
        return true;
    const bool ok = readOne(group);
    mark(group, ok);
    return ok;
}

bool CGroupLedger::readOrSay(const std::vector<EBlock>& groups, std::string_view message) {
    if (!m_device.controllerTraits().readsSettings)
        return true;
    std::vector<EBlock> missing;
    for (EBlock g : groups) {
        if (!isRead(g) && !read(g))
            missing.push_back(g);
    }
    if (missing.empty())
        return true;
    m_device.uiHost().tell(CNotice(message, EMsgIcon::Error).verbatim(blockNames(missing)));
    return false;
}
