#pragma once
// The group ledger: which settings groups of the record hold the values of the
// controller of this connection. Only those may be shown as the controller's or
// kept by a write; the others hold the program's defaults or whatever an earlier
// connection left. The ledger reads the groups (all of them when a connection is
// made, single ones when a screen or a write needs them) and notes what was read
// and what a write left.

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class CLPGDevice;

class CGroupLedger {
public:
    // The settings groups, each fetched by one read command.
    enum class EGroup : uint8_t {
        DevInfo,     // m_devInfo (readVersion): decides whether Extended exists
        Sensors,     // m_sensorsSetup: the columns of the temperatures of Base and Adv
        Base,        // m_base; counts as read only together with Sensors
        Adv,         // m_adv (the injection pattern); only together with Sensors
        MainCorr,    // m_mainCorr
        SetupTimes,  // m_setupTimes1/2 and m_tableMask
        InjMap,      // m_injMapTable and m_corrMap (the map image)
        Extended,    // m_advancedSetup: installation data, inspection reminder
    };
    static constexpr int kGroupCount = 8;

    explicit CGroupLedger(CLPGDevice& device) : m_device(device) {}
    CGroupLedger(const CGroupLedger&) = delete;
    CGroupLedger& operator=(const CGroupLedger&) = delete;

    // The record's name of a group ("m_base", "m_advancedSetup" ...), as the
    // settings file names its sub-records, and a list of them joined by ", ".
    static const char* groupName(EGroup group);
    static std::string joinNames(const std::vector<EGroup>& groups);
    static uint32_t bit(EGroup group) { return 1u << static_cast<unsigned>(group); }

    // The start of a connection: nothing counts as read, no map is damaged.
    void clear();
    // The identification and the version at the start of a connection; the
    // link counts as up once the controller identified itself (true).
    bool identify();
    // The reading of every other group, in the order the conversions need;
    // each failure said as it comes. False: the controller went away during the
    // reads (the link is then down). A map failing its check value is noted
    // (mapDamaged), not said.
    bool readAll();

    // Read (true) or not known any more (false).
    void mark(EGroup group, bool read);
    // True when the group was read from (or written to) the controller of this
    // connection. Always true for a controller whose settings are not read
    // (demonstration); Extended also once the version is known to have no
    // extended block.
    bool isRead(EGroup group) const;
    // The groups not read, in the order of the enumeration; empty while not connected.
    std::vector<EGroup> unread() const;
    std::string unreadNames() const { return joinNames(unread()); }
    // The groups read, as a bit per group.
    uint32_t bits() const { return m_read.load(); }

    // Runs the group's read command and notes the outcome. Base and Adv read
    // Sensors first when it was not read, Extended reads DevInfo first.
    bool read(EGroup group);
    // Reads the groups not read yet; when one still cannot be read, `message`
    // (a message id) naming them is shown and false returned.
    bool readOrSay(std::initializer_list<EGroup> groups, std::string_view message);

    // The controller's map, read in this connection, fails its check value.
    bool mapDamaged() const { return m_mapDamaged; }

private:
    bool readMap();
    bool extendedExists() const;

    CLPGDevice& m_device;
    // Bit per EGroup: read from the controller of this connection.
    std::atomic<uint32_t> m_read{0};
    bool m_mapDamaged = false;
};
