#pragma once
// The group ledger: which settings groups of the record hold the values of the
// controller of this connection. Only those may be shown as the controller's or
// kept by a write; the others hold the program's defaults or whatever an earlier
// connection left. The ledger reads the groups (all of them when a connection is
// made, single ones when a screen or a write needs them) and notes what was read
// and what a write left.

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/blocktable.h"

class CLPGDevice;

// The settings groups are the rows of the block table with a connect place
// (data/blocktable.h): the version first (it decides whether the extended
// block exists), the sensors before the base and advanced blocks (the columns
// of their temperatures), the map, the extended block last.
class CGroupLedger {
public:
    explicit CGroupLedger(CLPGDevice& device) : m_device(device) {}
    CGroupLedger(const CGroupLedger&) = delete;
    CGroupLedger& operator=(const CGroupLedger&) = delete;

    // The start of a connection: nothing counts as read, no map is damaged.
    void clear();
    // The identification and the version at the start of a connection; the
    // link counts as up once the controller identified itself (true).
    bool identify();
    // The reading of every other group, in the table's connect order (each
    // after the blocks it needs); each failure said as it comes. False: the
    // controller went away during the reads (the link is then down). A map
    // failing its check value is noted (mapDamaged), not said.
    bool readAll();

    // Read (true) or not known any more (false).
    void mark(EBlock group, bool read);
    // True when the group was read from (or written to) the controller of this
    // connection. Always true for a controller whose settings are not read
    // (demonstration); also once the blocks it needs tell that the controller
    // has no such block (the extended block of an old version).
    bool isRead(EBlock group) const;
    // The groups not read, in the table's connect order; empty while not connected.
    std::vector<EBlock> unread() const;
    std::string unreadNames() const { return blockNames(unread()); }
    // The groups read, as a bit per block (blockBit).
    uint32_t bits() const { return m_read.load(); }

    // Runs the group's read and notes the outcome; the blocks it needs are
    // read first when they were not.
    bool read(EBlock group);
    // Reads the groups not read yet; when one still cannot be read, `message`
    // (a message id) naming them is shown and false returned.
    bool readOrSay(const std::vector<EBlock>& groups, std::string_view message);

    // The controller's map, read in this connection, fails its check value.
    bool mapDamaged() const { return m_mapDamaged; }

private:
    // One read of the group into the device's record; a payload failing its
    // check value is taken as held and noted as damaged.
    bool readOne(EBlock group);
    // Every block the group needs counts as read.
    bool needsRead(EBlock group) const;

    CLPGDevice& m_device;
    // Bit per block: read from the controller of this connection.
    std::atomic<uint32_t> m_read{0};
    bool m_mapDamaged = false;
};
