#pragma once
// The backup guard: the device asks it before every write (IWriteGuard) and
// tells it every piece of work done on the controller. Before the first write
// of a connection it saves the settings as read when the connection was made
// (a snapshot taken then: screens change the record before they write) as a
// backup of the controller (settingsbackup.h); it keeps the workshop record of
// the connection (the visit, its events, the backup and the settings).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/groupledger.h"
#include "data/lpgsettings.h"
#include "link/controller.h"
#include "workshop/workshoprecord.h"

class CLPGDevice;

class CBackupGuard final : public IWriteGuard {
public:
    // The snapshot is completed by reads straight into it: what a screen put
    // into the device's record for its write stays as it is.
    CBackupGuard(CLPGDevice& device, const CGroupLedger& ledger);
    CBackupGuard(const CBackupGuard&) = delete;
    CBackupGuard& operator=(const CBackupGuard&) = delete;

    // A new connection makes its own backup before its first write.
    void newConnection();
    // What was read when the connection was made: the settings, the groups of
    // them that hold the controller's values, and whether the map in them fails
    // its check value (it is kept as the controller holds it, marked damaged).
    void takeSnapshot(const CLPGSettings& settings, uint32_t groups, bool mapDamaged);
    // Groups the snapshot lacks, in the table's connect order.
    std::vector<EBlock> snapshotMissing() const;

    // The backup of this connection, made now unless it was. Groups of the
    // snapshot that could not be read are read first; when one still cannot
    // be read, "Nic nie zapisano: ..." is shown and false returned. A backup
    // that cannot be written refuses as well, except when the backups folder
    // cannot be created at all: said as a warning, and the writes go on.
    bool ensure();
    // The file of this connection's backup; empty before it was made.
    const std::string& path() const { return m_path; }
    bool done() const { return m_done; }

    // A recovery of an interrupted flash writes without a backup: the loader
    // gives no settings to save.
    void setRecovering(bool recovering) { m_recovering = recovering; }
    bool recovering() const { return m_recovering; }

    // IWriteGuard
    bool beforeWrite() override { return m_recovering || ensure(); }
    // One event of the visit; nothing for a controller that is not recorded
    // (demonstration) or without a record. Never fails.
    void recordEvent(const std::string& kind, bool ok, const std::string& detail) override;
    void recordStart(const std::string& kind, const std::string& detail) override;

    // The workshop record; none: nothing is recorded.
    // The device's drive sink is taken back from the record it replaces.
    void setRecord(std::unique_ptr<IWorkshopRecord> record);
    IWorkshopRecord* record() const { return m_record.get(); }
    // The connection was made on `portPath`: the controller and a visit into
    // the record, with the groups read and, after a full read, the settings.
    void recordConnection(const std::string& portPath);
    // The device's settings into the visit, when every group holds the controller's values.
    void recordSnapshot();
    // The end of the visit: what the controller holds, then the visit closed.
    void recordEnd();

    // The record as a settings file with a backup's extra lines, as text.
    static std::string settingsText(const CLPGSettings& settings, bool mapDamaged);
    // "2.1" for 0x0201.
    static std::string versionName(int32_t version);

private:
    bool completeSnapshot();

    CLPGDevice& m_device;
    const CGroupLedger& m_ledger;
    CLPGSettings m_snapshot;
    uint32_t m_snapshotGroups = 0;
    bool m_snapshotMapDamaged = false;
    bool m_done = false;
    bool m_recovering = false;
    std::string m_path;
    std::unique_ptr<IWorkshopRecord> m_record;
};
