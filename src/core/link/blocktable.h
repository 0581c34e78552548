#pragma once
// The settings blocks the device moves, one row each: the query that reads
// it, the command its reply and its write carry, the sizes, the codec both
// ways, the blocks whose fields it needs first and what else a move of it does.
// CLPGDevice::readBlock and CLPGDevice::writeBlock work from this table alone.

#include <cstddef>
#include <cstdint>
#include <span>

#include "data/lpgsettings.h"

enum class EParamBlock : uint8_t;  // data/parammeta.h

enum class EBlock : uint8_t {
    Version,     // device information (read only)
    Statistic,   // statistics counters (read only)
    Base,        // base block
    Adv,         // advanced block
    Extended,    // extended block (version 0x200 and above)
    MainCorr,    // main correction
    SetupTimes,  // setup times and the table mask
    Sensors,     // sensors block
};
inline constexpr size_t kBlockCount = 8;

// What a move of a block does besides its bytes (bits of SBlockEntry::effects).
enum EBlockEffect : uint8_t {
    kBlockStampsPc = 0x01,        // a write stamps the base block with this computer's stamp first
    kBlockSetsCngSwitch = 0x02,   // a read or write sets the texts' CNG switch from the record
    kBlockRefreshesDiag = 0x04,   // a read or write refreshes the live samples' settings copy
};
// The effects of a read follow only a read that succeeded; those of a write
// follow every write, since the record holds the new values either way.

struct SBlockEntry {
    EBlock block;
    const char* name;   // the record's name of the block, for the log
    uint8_t query;      // the query that reads it
    uint8_t command;    // the reply command of the read and the request command of the write
    size_t readSize;    // bytes the read reply must carry at least
    size_t writeSize;   // request length of the write; 0: the block is read only
    void (*decode)(const uint8_t* block, CLPGSettings& record);
    void (*encode)(const CLPGSettings& record, uint8_t* block);  // null when read only
    // Blocks to read first (bits blockBit): the codec uses their fields, or they
    // tell whether the block exists.
    uint32_t needs;
    uint8_t effects;    // EBlockEffect bits
    // The parameter rows that place its fields: the codec's, and the words the
    // frame layer turns on the line for its command (link/frame.h).
    EParamBlock fields;
};

// The table, in EBlock order.
std::span<const SBlockEntry> blockTable();
const SBlockEntry& blockEntry(EBlock block);
constexpr uint32_t blockBit(EBlock block) { return 1u << static_cast<unsigned>(block); }
