#pragma once
// The controller's blocks, one row each: how the device moves it (the query
// that reads it, the command its reply and its write carry, the sizes, the
// codec both ways, or the controller memory it lies in), and what the program
// does with it as a settings group (the blocks read before it, its place when
// a connection reads every group and when every group is written, the section
// of the settings file its fields load in, whether the controller has it).
//
// The device (link/lpgdevice.h), the ledger of read groups, the backup, the
// write sequences, the settings screen, the settings file and the frame layer
// all loop over this table; a block is added here (and to the record, its
// parameter rows, protocol.h, the demonstration controller and the simulator).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/lpgsettings.h"

enum class EBlock : uint8_t {
    Version,     // device information (read only)
    Statistic,   // statistics counters (read only)
    Base,        // base block
    Adv,         // advanced block
    Extended,    // extended block (version 0x200 and above)
    MainCorr,    // main correction
    SetupTimes,  // setup times and the table mask
    Sensors,     // sensors block
    InjMap,      // the correction map and its flags: an image in controller memory
};
inline constexpr size_t kBlockCount = 9;

// What a move of a block does besides its bytes (bits of SBlockEntry::effects).
enum EBlockEffect : uint8_t {
    kBlockStampsPc = 0x01,        // a write stamps the base block with this computer's stamp first
    kBlockSetsCngSwitch = 0x02,   // a read or write sets the texts' CNG switch from the record
    kBlockRefreshesDiag = 0x04,   // a read or write refreshes the live samples' settings copy
};
// The effects follow a move of the device's own record: those of a read only
// a read that succeeded, those of a write every write, since the record holds
// the new values either way.

struct SBlockEntry {
    EBlock block;
    const char* name;   // the record's name of the block, as the settings file names its sub-record
    uint8_t query;      // the query that reads it
    uint8_t command;    // the reply command of the read and the request command of the write
    size_t readSize;    // bytes the read reply must carry at least (a memory block: the image)
    size_t writeSize;   // request length of the write; 0: the block is read only
    // False, with the record untouched, when the payload fails its check value.
    bool (*decode)(const uint8_t* block, CLPGSettings& record);
    void (*encode)(const CLPGSettings& record, uint8_t* block);  // null when read only
    // A block with a check value taken as the controller holds it although the
    // check fails (the map of a cut write); null: none.
    void (*decodeAsHeld)(uint8_t* block, CLPGSettings& record);
    // The record's fields the block carries, copied from one record to another.
    void (*copy)(CLPGSettings& to, const CLPGSettings& from);
    // Moved in chunks of controller memory at this address (query and command
    // then those of one chunk); 0: by its own query and command.
    uint16_t memoryAddress;
    // Blocks to read first (bits blockBit): the codec uses their fields, or they
    // tell whether the block exists.
    uint32_t needs;
    uint8_t effects;    // EBlockEffect bits

    // ---- the block as a settings group ----
    // Its place when a connection reads every group (1 first); 0: not read then
    // and no settings group (the statistics).
    int connectPlace;
    // Its place when every group is written (a settings file, the factory
    // settings); 0: never written so.
    int writePlace;
    // A settings file and the factory settings replace it whole; else the
    // write keeps what it does not replace (the installation data).
    bool replacedWhole;
    // The factory settings are made by the controller itself (the map: reset,
    // then committed) rather than written from the record.
    bool factoryInController;
    // The place of its section in the order the settings file is loaded; 0:
    // its keys load with the controller's identity (before every section).
    int filePlace;
    // A file may lack its section (written by an older program).
    bool fileOptional;
    // Whether the controller has the block; null: every controller.
    bool (*exists)(const CLPGSettings& record);
};

// The table, in EBlock order.
std::span<const SBlockEntry> blockTable();
const SBlockEntry& blockEntry(EBlock block);
constexpr uint32_t blockBit(EBlock block) { return 1u << static_cast<unsigned>(block); }

// Whether the controller the record describes has the block: the extended
// block needs firmware 0x200 or later (an unread version has none).
bool blockExists(EBlock block, const CLPGSettings& record);
// A firmware version that is known (0 is not) and has no extended block: no
// installation data, no extended settings.
bool withoutExtendedBlock(int32_t version);

// The settings groups (rows with a connect place), in that order: the order a
// connection reads them and every list of them names them in.
const std::vector<EBlock>& settingsGroups();
// The groups every-group write sequences write, in their order.
const std::vector<EBlock>& writtenGroupsInOrder();
// The blocks with a settings-file section of their own, in the order they load.
const std::vector<EBlock>& fileSections();
// Names of blocks joined by ", " ("m_base, m_adv").
std::string blockNames(const std::vector<EBlock>& blocks);
