// The simulator's frame parser against any byte stream arriving in any
// pieces and pauses: it hands out only whole frames with a correct checksum,
// keeps its buffer bounded, and once the line has been quiet a valid frame
// comes out whole whatever arrived before it.
// The input is a list of pieces: a byte whose low 6 bits are the piece's
// length and whose high 2 bits choose the pause before it (none, 10 ms,
// 40 ms, 250 ms), then the piece's bytes.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzzinput.h"
#include "link/frame.h"
#include "simframeparser.h"

namespace {

using namespace std::chrono_literals;
using TClock = CSimFrameParser::TClock;

void checkFrame(const SSimFrame& f) {
    if (f.wire.size() != f.payload.size() + kFrameOverhead || f.wire[0] != kSync1 || f.wire[1] != kSync2 ||
        f.wire[2] != f.payload.size() || f.wire[3] != f.command)
        std::abort();
    for (size_t i = 0; i < f.payload.size(); ++i)
        if (f.wire[4 + i] != f.payload[i])
            std::abort();
    const uint16_t sum = frameChecksum(f.wire[2], f.wire[3], f.wire.data() + 4);
    if (f.wire[4 + f.payload.size()] != (sum >> 8) || f.wire[5 + f.payload.size()] != (sum & 0xFF))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CFuzzCursor in(data, size);
    CSimFrameParser parser;
    TClock::time_point now{};
    static constexpr std::chrono::milliseconds kPauses[] = {0ms, 10ms, 40ms, 250ms};
    while (!in.empty()) {
        const uint8_t head = in.byte();
        now += kPauses[head >> 6];
        auto piece = in.take(head & 0x3F);
        parser.feed(reinterpret_cast<const uint8_t*>(piece.data()), piece.size(), now);
        while (auto frame = parser.next(now))
            checkFrame(*frame);
        if (parser.pending() > 8192)
            std::abort();
    }
    // Quiet line: whatever is left goes.
    now += 1s;
    while (auto frame = parser.next(now))
        checkFrame(*frame);

    // A frame built from the input's first bytes comes out exactly.
    uint8_t payload[kFrameBufferSize] = {};
    const uint8_t length = static_cast<uint8_t>(size % 40);
    for (size_t i = 0; i < length && i < size; ++i)
        payload[i] = data[i];
    uint8_t wire[kFrameBufferSize];
    const uint8_t command = size > 0 ? data[size - 1] : 2;
    const size_t total = buildFrame(wire, command, payload, length);
    now += 1ms;
    parser.feed(wire, total, now);
    auto frame = parser.next(now);
    if (!frame || frame->command != command || frame->wire != std::vector<uint8_t>(wire, wire + total))
        std::abort();
    checkFrame(*frame);
    if (parser.next(now) || parser.pending() != 0)
        std::abort();
    return 0;
}
