#include "link/frame.h"

#include <array>
#include <utility>
#include <vector>

#include "data/blocktable.h"
#include "data/bytes.h"
#include "data/parammeta.h"
#include "data/protocol.h"

uint16_t frameChecksum(const uint8_t* bytes, size_t count) {
    uint32_t sum = 1;
    for (size_t i = 0; i < count; ++i)
        sum += bytes[i];
    return static_cast<uint16_t>(sum & 0xFFFF);
}

uint16_t frameChecksum(uint8_t length, uint8_t command, const uint8_t* payload) {
    return static_cast<uint16_t>((length + command + frameChecksum(payload, length)) & 0xFFFF);
}

namespace {

using namespace proto;

// ---- the words the line carries high byte first ----------------------------------------------

enum EWay : uint8_t {
    kRequest = 0x01,  // PC to controller
    kReply = 0x02,    // controller to PC
    kBothWays = kRequest | kReply,
};

// `count` words of `width` bytes, the first at `offset`, one every `stride` bytes.
struct SWordRun {
    uint8_t command;
    uint8_t ways;  // EWay bits
    uint16_t offset;
    uint8_t width;  // 2 or 4
    uint8_t count;
    uint8_t stride;
};

// The words of the frames that are no settings block. The blocks' words are
// their parameter rows' (below).
constexpr SWordRun kFrameWords[] = {
    // A query's parameter and the word after it; in the identification answer the diagnostics word.
    {kCmdQuery, kBothWays, kQueryParameterAt, 2, 1, 0},
    {kCmdQuery, kBothWays, kQuerySecondWordAt, 2, 1, 0},
    // A memory chunk's address.
    {kCmdMemory, kBothWays, kChunkAddressAt, 2, 1, 0},
    // A live sample: the engine period, then the readings of a petrol time and an LPG difference.
    {kCmdSample, kReply, kSampleEnginePeriodAt, 2, 1, 0},
    {kCmdSample, kReply, kSampleReadingsAt, 2, kSampleReadingCount, kSampleReadingSize},
    {kCmdSample, kReply, kSampleReadingsAt + 2, 2, kSampleReadingCount, kSampleReadingSize},
    // The tables of queries 37 and 38: 31 double words, 31 words and one more word.
    {kCmdTable37, kReply, 0, 4, 31, 4},
    {kCmdTable37, kReply, 124, 2, 31, 2},
    {kCmdTable37, kReply, 186, 2, 1, 0},
    {kCmdTable38, kReply, 0, 4, 31, 4},
    {kCmdTable38, kReply, 124, 2, 31, 2},
    {kCmdTable38, kReply, 186, 2, 1, 0},
};

struct SWord {
    uint16_t offset;
    uint8_t width;
};

// The words of each command in each direction: the rows above, and every
// field of 2 or 4 bytes that a settings block's parameter rows place, in both
// directions under the block's command (unless the row travels low byte first;
// the data bytes of memory chunks are never turned).
class CWireWords {
public:
    CWireWords() {
        for (const SWordRun& r : kFrameWords)
            add(r);
        for (const SBlockEntry& b : blockTable())
            for (const SParamMeta& p : paramTable())
                if (b.memoryAddress == 0 && p.block == b.block && p.byte >= 0 && (p.width == 2 || p.width == 4) && !p.lowByteFirst)
                    add({b.command, kBothWays, static_cast<uint16_t>(p.byte), static_cast<uint8_t>(p.width),
                         static_cast<uint8_t>(p.count), static_cast<uint8_t>(p.width)});
    }
    const std::vector<SWord>& words(uint8_t command, EWay way) const {
        return (way == kRequest ? m_request : m_reply)[command];
    }

private:
    void add(const SWordRun& r) {
        for (size_t i = 0; i < r.count; ++i) {
            const SWord w{static_cast<uint16_t>(r.offset + i * r.stride), r.width};
            if (r.ways & kRequest)
                m_request[r.command].push_back(w);
            if (r.ways & kReply)
                m_reply[r.command].push_back(w);
        }
    }
    std::array<std::vector<SWord>, 256> m_request;
    std::array<std::vector<SWord>, 256> m_reply;
};

const CWireWords& wireWords() {
    static const CWireWords words;
    return words;
}
// Built as the program loads, so that no transaction allocates.
[[maybe_unused]] const CWireWords& kWordsAtLoad = wireWords();

// Turns every word of the command in that direction; a turn is its own inverse.
void turnWords(uint8_t* payload, uint8_t command, EWay way) {
    for (const SWord& w : wireWords().words(command, way))
        for (size_t i = 0; i < w.width / 2u; ++i)
            std::swap(payload[w.offset + i], payload[w.offset + w.width - 1 - i]);
}

}  // namespace

void toDeviceOrder(uint8_t* payload, uint8_t command) { turnWords(payload, command, kRequest); }

void fromDeviceOrder(uint8_t* payload, uint8_t command) { turnWords(payload, command, kReply); }

size_t buildFrame(uint8_t* out, uint8_t command, const uint8_t* payload, uint8_t length) {
    out[0] = kSync1;
    out[1] = kSync2;
    out[2] = length;
    out[3] = command;
    for (size_t i = 0; i < length; ++i)
        out[4 + i] = payload[i];
    putBe16({out, length + kFrameOverhead}, 4 + length, frameChecksum(length, command, payload));
    return length + kFrameOverhead;
}
