/*
 * Converts each settings block's payload to and from the fields of a CLPGSettings record, placing
 * every field by its row of the parameter table. The public functions pick only the block, its
 * size and the sensor columns. decodeBlock and encodeBlock walk the block's rows through
 * forBlockRows, and each element passes through decodeElement or encodeElement, which choose a
 * conversion by the row's raw rule. The map image adds a 16-bit check value after its first 286
 * bytes: it is verified before decoding and written after encoding.
 */
#include "data/blockcodec.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "data/bytes.h"
#include "data/parammeta.h"
#include "data/rawrules.h"

namespace {

// Every field of a block is placed by its row of the parameter table (block,
// byte, width, raw rule); the functions below only say which block and which
// sensor columns.

uint32_t getRaw(std::span<const uint8_t> block, size_t at, int width) {
    // Any width other than 2 or 4 reads a single byte, and the multi-byte forms assume the payload
    // already holds its fields low byte first.
    switch (width) {
    case 2: return getLe16(block, at);
    case 4: return getLe32(block, at);
    default: return block[at];
    }
}

// Only the low bytes of raw are kept at the row's width, so a raw of -1 at width 2 becomes 0xFF
// 0xFF.
void putRaw(std::span<uint8_t> block, size_t at, int width, int64_t raw) {
    const auto bits = static_cast<uint64_t>(raw);
    switch (width) {
    case 2: putLe16(block, at, static_cast<uint16_t>(bits)); break;
    case 4: putLe32(block, at, static_cast<uint32_t>(bits)); break;
    default: block[at] = static_cast<uint8_t>(bits); break;
    }
}

void decodeElement(const SParamMeta& p, int i, std::span<const uint8_t> block, CLPGSettings& rec,
                   const SCodecColumns& cols) {
    // The elements of an array row lie back to back: a row at byte 10 with width 2 puts element 3
    // at 10 + 3*2 = 16.
    const size_t at = static_cast<size_t>(p.byte + i * p.width);
    const SFieldRef f = p.ref(rec, i);
    switch (p.rule) {
    case ERawRule::Serial: f.text() = serialFromRaw(block.data() + at); return;
    case ERawRule::DayCount: f.text() = dayCountToDate(getLe16(block, at)); return;
    case ERawRule::Text8: {
        // Zero-padded; a text of the full width has no zero.
        size_t n = 0;
        while (n < static_cast<size_t>(p.width) && block[at + n] != 0)
            ++n;
        // The copy stops at the first zero or after width bytes, so a text that fills an 8-byte
        // field gives all 8 characters.
        f.text().assign(reinterpret_cast<const char*>(block.data() + at), n);
        return;
    }
    // Every other rule yields a number: the raw value is read unsigned at the row's width, and
    // paramFromRaw converts it using the rule and the columns.
    default: f.setNumber(paramFromRaw(p, getRaw(block, at, p.width), cols)); return;
    }
}

void encodeElement(const SParamMeta& p, int i, std::span<uint8_t> block, const CLPGSettings& rec,
                   const SCodecColumns& cols) {
    const size_t at = static_cast<size_t>(p.byte + i * p.width);
    const SFieldRef f = p.ref(rec, i);
    switch (p.rule) {
    case ERawRule::Serial: serialToRaw(f.text(), block.data() + at); return;
    case ERawRule::DayCount: putLe16(block, at, dateToDayCount(f.text())); return;
    case ERawRule::Text8: {
        const std::string& text = f.text();
        // Clearing the whole field first gives shorter texts their zero padding, and a longer text
        // is cut to the width.
        std::memset(block.data() + at, 0, static_cast<size_t>(p.width));
        std::memcpy(block.data() + at, text.data(), std::min(text.size(), static_cast<size_t>(p.width)));
        return;
    }
    default: putRaw(block, at, p.width, paramToRaw(p, f.number(), cols)); return;
    }
}

// The rows of a block: the fuel thresholds last, as they travel by m_fuelType.
template <class F>
void forBlockRows(EBlock block, F&& f) {
    // The first pass skips the FuelThreshold rows and the second takes only them. Rows with a
    // negative byte lie in no block and are skipped, and each row is visited count times, once per
    // element.
    for (bool thresholds : {false, true})
        for (const SParamMeta& p : paramTable())
            if (p.block == block && p.byte >= 0 && (p.rule == ERawRule::FuelThreshold) == thresholds)
                for (int i = 0; i < p.count; ++i)
                    f(p, i);
}

void decodeBlock(EBlock which, const uint8_t* payload, size_t size, CLPGSettings& rec, SCodecColumns cols) {
    const std::span<const uint8_t> block(payload, size);
    forBlockRows(which, [&](const SParamMeta& p, int i) {
        // The fuel type is reread before every element. When this block itself carries m_fuelType,
        // the thresholds decoded in the second pass therefore see the newly decoded value.
        cols.fuelType = rec.m_sensorsSetup.m_fuelType;
        decodeElement(p, i, block, rec, cols);
    });
}

// Every byte of the block: those no row places are sent as zero.
void encodeBlock(EBlock which, const CLPGSettings& rec, uint8_t* payload, size_t size, SCodecColumns cols) {
    const std::span<uint8_t> block(payload, size);
    // The payload is cleared before any row writes, which is what leaves every unplaced byte zero.
    std::memset(payload, 0, size);
    cols.fuelType = rec.m_sensorsSetup.m_fuelType;
    forBlockRows(which, [&](const SParamMeta& p, int i) { encodeElement(p, i, block, rec, cols); });
}

// Only the base and advanced blocks code temperatures in sensor columns; the other blocks pass an
// empty SCodecColumns instead.
SCodecColumns columns(unsigned reducer, unsigned gas) { return SCodecColumns{reducer, gas, 1}; }

}  // namespace

void decodeDevInfo(const uint8_t* p, CLPGSettings& rec) { decodeBlock(EBlock::Version, p, kDevInfoBlockSize, rec, {}); }
void encodeDevInfo(const CLPGSettings& rec, uint8_t* p) { encodeBlock(EBlock::Version, rec, p, kDevInfoBlockSize, {}); }

void decodeStatistic(const uint8_t* p, CLPGSettings& rec) {
    decodeBlock(EBlock::Statistic, p, kStatisticBlockSize, rec, {});
}
void encodeStatistic(const CLPGSettings& rec, uint8_t* p) {
    encodeBlock(EBlock::Statistic, rec, p, kStatisticBlockSize, {});
}

void decodeBase(const uint8_t* p, CLPGSettings& rec, unsigned reducerColumn, unsigned gasColumn) {
    decodeBlock(EBlock::Base, p, kBaseBlockSize, rec, columns(reducerColumn, gasColumn));
}
void encodeBase(const CLPGSettings& rec, uint8_t* p, unsigned reducerColumn, unsigned gasColumn) {
    encodeBlock(EBlock::Base, rec, p, kBaseBlockSize, columns(reducerColumn, gasColumn));
}

void decodeAdv(const uint8_t* p, CLPGSettings& rec, unsigned reducerColumn) {
    decodeBlock(EBlock::Adv, p, kAdvBlockSize, rec, columns(reducerColumn, 0));
}
void encodeAdv(const CLPGSettings& rec, uint8_t* p, unsigned reducerColumn) {
    encodeBlock(EBlock::Adv, rec, p, kAdvBlockSize, columns(reducerColumn, 0));
}

void decodeMainCorr(const uint8_t* p, CLPGSettings& rec) {
    decodeBlock(EBlock::MainCorr, p, kMainCorrBlockSize, rec, {});
}
void encodeMainCorr(const CLPGSettings& rec, uint8_t* p) {
    encodeBlock(EBlock::MainCorr, rec, p, kMainCorrBlockSize, {});
}

void decodeSetupTimes(const uint8_t* p, CLPGSettings& rec) {
    decodeBlock(EBlock::SetupTimes, p, kSetupTimesBlockSize, rec, {});
}
// The request carries one byte more than the reply: a trailing zero.
void encodeSetupTimes(const CLPGSettings& rec, uint8_t* p) {
    // No row places the last of the 42 bytes, so the clearing in encodeBlock leaves it zero.
    encodeBlock(EBlock::SetupTimes, rec, p, kSetupTimesRequestSize, {});
}

void decodeSensors(const uint8_t* p, CLPGSettings& rec) { decodeBlock(EBlock::Sensors, p, kSensorsBlockSize, rec, {}); }
void encodeSensors(const CLPGSettings& rec, uint8_t* p) { encodeBlock(EBlock::Sensors, rec, p, kSensorsBlockSize, {}); }

void decodeExtended(const uint8_t* p, CLPGSettings& rec) {
    decodeBlock(EBlock::Extended, p, kExtendedBlockSize, rec, {});
}
void encodeExtended(const CLPGSettings& rec, uint8_t* p) {
    encodeBlock(EBlock::Extended, rec, p, kExtendedBlockSize, {});
}

// ---- map image --------------------------------------------------------------------------

uint16_t mapImageCheckValue(const uint8_t* image) {
    // The sum starts at 1, adds bytes 0 to 285 and keeps the low 16 bits. All zero bytes give 1;
    // all 0xFF give 286*255 + 1 = 72931, which is 7395 after the mask.
    uint32_t sum = 1;
    for (size_t i = 0; i < kMapImageCheckedBytes; ++i)
        sum += image[i];
    return static_cast<uint16_t>(sum & 0xFFFF);
}

bool decodeMapImage(const uint8_t* image, CLPGSettings& rec) {
    // The stored value is bytes 286 and 287, high byte first. On a mismatch the function returns
    // before any field is touched.
    if (getBe16({image, kMapImageSize}, kMapImageCheckedBytes) != mapImageCheckValue(image))
        return false;
    // Only the first 286 bytes are offered to the rows, so the check value is never decoded as a
    // field.
    decodeBlock(EBlock::InjMap, image, kMapImageCheckedBytes, rec, {});
    return true;
}

uint16_t encodeMapImage(const CLPGSettings& rec, uint8_t* image) {
    encodeBlock(EBlock::InjMap, rec, image, kMapImageSize, {});
    uint16_t check = mapImageCheckValue(image);
    // encodeBlock has already cleared all 288 bytes, and the check over the freshly written 286
    // now fills the last two.
    putBe16({image, kMapImageSize}, kMapImageCheckedBytes, check);
    return check;
}
