#include "app/backupguard.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/settingsbackup.h"
#include "data/settingsfile.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "link/lpgdevice.h"
#include "platform/directories.h"
#include "workshop/workshopdb.h"

namespace {

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return in ? bytes.str() : std::string();
}

}  // namespace

CBackupGuard::CBackupGuard(CLPGDevice& device, const CGroupLedger& ledger) : m_device(device), m_ledger(ledger) {}

void CBackupGuard::newConnection() {
    m_done = false;
    m_snapshotGroups = 0;
    m_path.clear();
    m_snapshotMapDamaged = false;
}

void CBackupGuard::takeSnapshot(const CLPGSettings& settings, uint32_t groups, bool mapDamaged) {
    m_snapshot = settings;
    m_snapshotGroups = groups;
    m_snapshotMapDamaged = mapDamaged;
}

std::vector<EBlock> CBackupGuard::snapshotMissing() const {
    std::vector<EBlock> missing;
    for (EBlock group : settingsGroups()) {
        if (m_snapshotGroups & blockBit(group))
            continue;
        // A controller known to have no such block has nothing of it to save.
        const uint32_t needs = blockEntry(group).needs;
        if ((m_snapshotGroups & needs) == needs && !blockExists(group, m_snapshot))
            continue;
        missing.push_back(group);
    }
    return missing;
}

bool CBackupGuard::completeSnapshot() {
    // The reads fill the snapshot itself: what a screen has put into the
    // device's record for its write stays as it is.
    for (EBlock group : snapshotMissing()) {
        const SBlockEntry& e = blockEntry(group);
        // Fields converted with blocks the snapshot lacks would not be the controller's.
        bool ok = (m_snapshotGroups & e.needs) == e.needs;
        if (ok && blockExists(group, m_snapshot)) {
            // A map that fails its check value is saved as it is, marked damaged:
            // the write that follows is the one that repairs it.
            const CLPGDevice::EBlockRead read = m_device.readBlockAsHeld(group, m_snapshot);
            ok = read != CLPGDevice::EBlockRead::LineFailed;
            if (read == CLPGDevice::EBlockRead::CheckFailed)
                m_snapshotMapDamaged = true;
        }
        if (ok)
            m_snapshotGroups |= blockBit(group);
    }
    return snapshotMissing().empty();
}

bool CBackupGuard::ensure() {
    if (!m_device.controllerTraits().backsUp || m_done)
        return true;
    IUiHost& host = m_device.uiHost();
    if (!snapshotMissing().empty() && !completeSnapshot()) {
        host.tell(CNotice(msg::kBackupSettingsNotRead, EMsgIcon::Error).verbatim(blockNames(snapshotMissing())));
        return false;
    }
    std::string path, problem;
    switch (writeBackup(m_snapshot, path, m_snapshotMapDamaged, &problem)) {
    case EBackupResult::Written:
        m_done = true;
        m_path = path;
        if (m_record)
            m_record->backupMade(path, fileBytes(path));
        return true;
    case EBackupResult::NoDirectory:
        // Nowhere to keep backups at all (a read-only home): the fitter is told
        // once per connection and can still work.
        m_done = true;
        host.tell(CNotice(msg::kBackupNoDirectory, EMsgIcon::Warning).verbatim(path));
        return true;
    case EBackupResult::WriteFailed:
        host.tell(CNotice(msg::kBackupWriteFailed, EMsgIcon::Error).verbatim(problem.empty() ? path : problem));
        return false;
    }
    return false;
}

// ---- the workshop record ------------------------------------------------------------------------

void CBackupGuard::recordEvent(const std::string& kind, bool ok, const std::string& detail) {
    if (!m_record || !m_device.controllerTraits().recorded)
        return;
    m_record->event(kind, ok, detail);
}

void CBackupGuard::recordStart(const std::string& kind, const std::string& detail) {
    if (!m_record || !m_device.controllerTraits().recorded)
        return;
    m_record->eventStarted(kind, detail);
}

std::string CBackupGuard::versionName(int32_t version) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d.%01d", (version >> 8) & 0xFF, version & 0xFF);
    return buf;
}

std::string CBackupGuard::settingsText(const CLPGSettings& settings, bool mapDamaged) {
    // Through a file of the owner only in the program's own folder: customer
    // data never goes through a shared folder.
    int fd = -1;
    const std::string path = privateTemporaryFile("snapshot", ".ssf", fd);
    if (fd < 0)
        return {};
    ::close(fd);
    std::string text;
    if (writeSettingsFile(path, settings, nullptr, backupExtraLines(settings, mapDamaged, 0)))
        text = fileBytes(path);
    std::remove(path.c_str());
    return text;
}

void CBackupGuard::setRecord(std::unique_ptr<IWorkshopRecord> record) {
    m_device.setDriveSink(nullptr);
    m_record = std::move(record);
}

void CBackupGuard::recordConnection(const std::string& portPath) {
    if (!m_record || !m_device.controllerTraits().recorded)
        return;
    const CDevInfo& d = m_device.settings().m_devInfo;
    SWorkshopController c;
    c.serial = d.m_serial;
    c.deviceName = d.m_deviceName;
    c.firmware = versionName(d.m_version);
    c.productionDate = d.m_prodDate;
    c.injectors = d.m_injCount;
    m_record->connected(c, portPath);
    // The live samples of the visit are kept with it.
    m_device.setDriveSink(m_record->driveSink());
    std::vector<EBlock> read;
    for (EBlock g : settingsGroups())
        if (m_ledger.isRead(g))
            read.push_back(g);
    const std::vector<EBlock> unread = m_ledger.unread();
    std::string detail = "read: " + blockNames(read);
    if (!unread.empty())
        detail += "; not read: " + blockNames(unread);
    m_record->event(workshop_kind::kRead, unread.empty(), detail);
    recordSnapshot();
}

void CBackupGuard::recordSnapshot() {
    if (!m_record || !m_device.controllerTraits().recorded || !m_device.isConnected() || !m_ledger.unread().empty())
        return;
    m_record->snapshot(settingsText(m_device.settings(), m_ledger.mapDamaged()));
}

void CBackupGuard::recordEnd() {
    if (!m_record)
        return;
    // What the controller holds at the end of the visit, for a report made later.
    recordSnapshot();
    m_record->disconnected();
}
