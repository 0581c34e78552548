#pragma once
// The controller's settings blocks and memory as the simulated controller keeps
// them. Blocks are held in host order: multi-byte fields little-endian, exactly
// as the PC's codecs see a block after the frame layer has converted it. The
// wire carries them big-endian; the frame layer's tables do the swap.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class ESimBlock {
    DeviceInfo,      // query 13 -> cmd 8, read only
    Statistics,      // query 17 -> cmd 12, read only
    Base,            // query 7  -> cmd 3,  written with cmd 3
    Advanced,        // query 8  -> cmd 4,  written with cmd 4
    Extended,        // query 34 -> cmd 26, written with cmd 26 (version 0x200 and above)
    MainCorrection,  // query 22 -> cmd 15, written with cmd 15
    SetupTimes,      // query 12 -> cmd 7,  written with cmd 7
    Sensors,         // query 14 -> cmd 9,  written with cmd 9
};

struct SSimBlockInfo {
    ESimBlock block;
    const char* name;     // key in the state file and in control lines
    uint8_t readQuery;    // query code that reads it
    uint8_t command;      // reply command, also the write command when writable
    size_t length;        // block length in the reply
    bool writable;
};

// All blocks, in the order above.
const std::vector<SSimBlockInfo>& simBlocks();
const SSimBlockInfo& simBlockInfo(ESimBlock block);
std::optional<ESimBlock> simBlockByName(const std::string& name);

inline constexpr uint16_t kSimMapAddress = 320;
// The image holds one run of 15 speed bands (1000 .. 8000 rpm) per petrol band
// (2 .. 20 ms): cell (petrol band p, speed band s) is byte 15 p + s.
inline constexpr size_t kSimMapCells = 285;
inline constexpr size_t kSimMapSpeedBands = 15;
inline constexpr size_t kSimMapPetrolBands = 19;
inline constexpr size_t kSimMapImageSize = 288;  // cells, flags byte, check value
inline constexpr size_t kSimMemorySize = 4096;   // the controller's data memory
inline constexpr size_t kSimChunk = 32;

// Factory contents of a writable block for a freshly installed controller.
std::vector<uint8_t> simFactoryBlock(ESimBlock block);
// Factory map image: every cell 0 % (raw 100), flags 0, valid check value.
std::array<uint8_t, kSimMapImageSize> simFactoryMapImage();
// Check value of a map image: sum of bytes 0..285 plus 1, modulo 65536; it is
// stored big-endian in bytes 286..287.
uint16_t simMapCheckValue(const uint8_t* image);
void simStoreMapCheckValue(uint8_t* image);
bool simMapCheckValid(const uint8_t* image);
