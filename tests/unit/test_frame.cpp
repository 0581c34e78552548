#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "byte_order_table.h"
#include "data/bytes.h"
#include "link/frame.h"

TEST(Frame, GoldenRequestFrame) {
    uint8_t payload[kFrameBufferSize] = {0x0D, 0, 0, 0, 0, 0};
    uint8_t out[kFrameBufferSize] = {};
    size_t n = buildFrame(out, 2, payload, 6);
    std::vector<uint8_t> got(out, out + n);
    std::vector<uint8_t> want = {0xAA, 0x55, 0x06, 0x02, 0x0D, 0, 0, 0, 0, 0, 0x00, 0x16};
    EXPECT_EQ(got, want);
    EXPECT_EQ(frameChecksum(nullptr, 0), 1);
    uint8_t none[1] = {};
    EXPECT_EQ(frameChecksum(0, 0, none), 1);
}

TEST(Frame, ChecksumWrapsModulo65536) {
    std::vector<uint8_t> bytes(300, 0xFF);
    EXPECT_EQ(frameChecksum(bytes.data(), bytes.size()), (300 * 255 + 1) % 65536);
}

// Every row of both byte-order tables, over a whole buffer: the listed fields
// are reversed and nothing else moves.
namespace {

void checkTable(const std::vector<SByteOrderRow>& rows, void (*convert)(uint8_t*, uint8_t)) {
    for (const auto& row : rows) {
        SCOPED_TRACE(rowName(row));
        std::vector<uint8_t> before = distinctBytes(kFrameBufferSize);
        std::vector<uint8_t> buf = before;
        convert(buf.data(), row.command);
        EXPECT_EQ(buf, swapFields(before, row));
        // A swap is its own inverse.
        convert(buf.data(), row.command);
        EXPECT_EQ(buf, before);
    }
}

}  // namespace

TEST(Frame, RequestByteOrderTable) { checkTable(requestByteOrderTable(), toDeviceOrder); }

TEST(Frame, ReplyByteOrderTable) { checkTable(replyByteOrderTable(), fromDeviceOrder); }

TEST(Frame, EveryCommandCodeSwapsOnlyItsListedFields) {
    // Commands outside the tables leave the payload alone in both directions.
    std::vector<int> listed = {1, 2, 3, 5, 8, 12, 15, 26, 28, 29};
    for (int c = 0; c < 256; ++c) {
        if (std::find(listed.begin(), listed.end(), c) != listed.end())
            continue;
        const std::vector<uint8_t> original = distinctBytes(kFrameBufferSize);
        std::vector<uint8_t> request = original, reply = original;
        toDeviceOrder(request.data(), static_cast<uint8_t>(c));
        fromDeviceOrder(reply.data(), static_cast<uint8_t>(c));
        EXPECT_EQ(request, original) << "command " << c;
        EXPECT_EQ(reply, original) << "command " << c;
    }
}

// Known values on the line, high byte first, in the frames whose words are
// the settings blocks' fields; the installation date of command 26 travels
// low byte first.
TEST(Frame, KnownValuesGoOnTheLineHighByteFirst) {
    struct SCase {
        uint8_t command;
        std::vector<SSwapField> fields;     // each holds 0x1122 (or 0x11223344) in host order
        std::vector<uint8_t> wire;          // the frame's first payload bytes as sent
    };
    const SCase cases[] = {
        {3, {{0, 2}, {2, 2}, {8, 2}, {10, 2}},
         {0x11, 0x22, 0x11, 0x22, 0, 0, 0, 0, 0x11, 0x22, 0x11, 0x22}},
        {8, {{0, 4}, {4, 4}, {8, 2}, {10, 2}},
         {0x11, 0x22, 0x33, 0x44, 0x11, 0x22, 0x33, 0x44, 0x11, 0x22, 0x11, 0x22}},
        {12, {{0, 4}, {4, 4}, {8, 2}}, {0x11, 0x22, 0x33, 0x44, 0x11, 0x22, 0x33, 0x44, 0x11, 0x22}},
        {15, {{0, 2}, {14, 2}}, {0x11, 0x22, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x11, 0x22}},
        {26, {{0, 4}, {8, 2}, {16, 2}},
         {0x11, 0x22, 0x33, 0x44, 0, 0, 0, 0, 0x11, 0x22, 0, 0, 0, 0, 0, 0, 0x22, 0x11}},
        {2, {{2, 2}, {4, 2}}, {0x0D, 0, 0x11, 0x22, 0x11, 0x22}},
        {5, {{0, 2}}, {0x11, 0x22, 0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE("command " + std::to_string(c.command));
        uint8_t payload[kFrameBufferSize] = {};
        if (c.command == 2)
            payload[0] = 0x0D;
        for (const SSwapField& f : c.fields) {
            if (f.width == 4)
                putLe32({payload, kFrameBufferSize}, f.offset, 0x11223344);
            else
                putLe16({payload, kFrameBufferSize}, f.offset, 0x1122);
        }
        toDeviceOrder(payload, c.command);
        uint8_t out[kFrameBufferSize] = {};
        const auto length = static_cast<uint8_t>(c.wire.size());
        buildFrame(out, c.command, payload, length);
        EXPECT_EQ(std::vector<uint8_t>(out + 4, out + 4 + length), c.wire);
    }
}
