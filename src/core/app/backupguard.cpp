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

using EGroup = CGroupLedger::EGroup;

namespace {

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return in ? bytes.str() : std::string();
}

}  // namespace

CBackupGuard::CBackupGuard(CLPGDevice& device, const CGroupLedger& ledger, SwapRecord swapRecord)
    : m_device(device), m_ledger(ledger), m_swapRecord(std::move(swapRecord)) {}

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

std::vector<CGroupLedger::EGroup> CBackupGuard::snapshotMissing() const {
    std::vector<EGroup> missing;
    for (int i = 0; i < CGroupLedger::kGroupCount; ++i) {
        const auto group = static_cast<EGroup>(i);
        if (m_snapshotGroups & CGroupLedger::bit(group))
            continue;
        // A controller known to have no extended block has nothing of it to save.
        if (group == EGroup::Extended && (m_snapshotGroups & CGroupLedger::bit(EGroup::DevInfo)) &&
            m_snapshot.m_devInfo.m_version < CLPGDevice::kExtendedVersion)
            continue;
        missing.push_back(group);
    }
    return missing;
}

bool CBackupGuard::completeSnapshot() {
    // The reads fill the record; the snapshot takes its place meanwhile, so that
    // what a screen has put into the record for its write stays as it is.
    struct SSwap {
        CBackupGuard& guard;
        explicit SSwap(CBackupGuard& g) : guard(g) { guard.m_swapRecord(guard.m_snapshot, false); }
        ~SSwap() { guard.m_swapRecord(guard.m_snapshot, true); }
    } swap(*this);
    CLPGDevice& d = m_device;
    auto has = [this](EGroup g) { return (m_snapshotGroups & CGroupLedger::bit(g)) != 0; };
    for (EGroup group : snapshotMissing()) {
        bool ok = false;
        switch (group) {
        case EGroup::DevInfo: ok = d.readVersion(); break;
        case EGroup::Sensors: ok = d.readSensorsSetup(); break;
        case EGroup::Base: ok = has(EGroup::Sensors) && d.readBase(); break;
        case EGroup::Adv: ok = has(EGroup::Sensors) && d.readAdv(); break;
        case EGroup::MainCorr: ok = d.readMainCorr(); break;
        case EGroup::SetupTimes: ok = d.readSetupTimes(); break;
        case EGroup::InjMap: {
            // A map that fails its check value is saved as it is, marked damaged:
            // the write that follows is the one that repairs it.
            const CLPGDevice::EMapRead read = d.readInjMapImage();
            ok = read != CLPGDevice::EMapRead::LineFailed;
            if (read == CLPGDevice::EMapRead::CheckFailed)
                m_snapshotMapDamaged = true;
            break;
        }
        case EGroup::Extended:
            ok = has(EGroup::DevInfo) && (d.settings().m_devInfo.m_version < CLPGDevice::kExtendedVersion ||
                                          d.readAdvancedSetup());
            break;
        }
        if (ok)
            m_snapshotGroups |= CGroupLedger::bit(group);
    }
    return snapshotMissing().empty();
}

bool CBackupGuard::ensure() {
    if (!m_device.controllerTraits().backsUp || m_done)
        return true;
    IUiHost& host = m_device.uiHost();
    if (!snapshotMissing().empty() && !completeSnapshot()) {
        host.messageBox(translateMessage(msg::kBackupSettingsNotRead) + CGroupLedger::joinNames(snapshotMissing()),
                        EMsgIcon::Error);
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
        host.messageBox(translateMessage(msg::kBackupNoDirectory) + path, EMsgIcon::Warning);
        return true;
    case EBackupResult::WriteFailed:
        host.messageBox(translateMessage(msg::kBackupWriteFailed) + (problem.empty() ? path : problem),
                        EMsgIcon::Error);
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
    std::vector<EGroup> read;
    for (int g = 0; g < CGroupLedger::kGroupCount; ++g)
        if (m_ledger.isRead(static_cast<EGroup>(g)))
            read.push_back(static_cast<EGroup>(g));
    const std::vector<EGroup> unread = m_ledger.unread();
    std::string detail = "read: " + CGroupLedger::joinNames(read);
    if (!unread.empty())
        detail += "; not read: " + CGroupLedger::joinNames(unread);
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
