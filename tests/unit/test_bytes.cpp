// The byte readers and writers: each field at an offset, in its byte order,
// touching nothing around it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "data/bytes.h"

// Each read starts at offset 1, so the 0xEE guard bytes at either end are never touched.
// Little-endian takes b[1]=0x12 as the low byte, giving 0x3412, and big-endian gives 0x1234. The
// 32-bit forms read bytes 1 to 4 in the same two orders.
TEST(Bytes, ReadsEachOrderAtAnOffset) {
    const std::array<uint8_t, 6> b{0xEE, 0x12, 0x34, 0x56, 0x78, 0xEE};
    EXPECT_EQ(getLe16(b, 1), 0x3412);
    EXPECT_EQ(getBe16(b, 1), 0x1234);
    EXPECT_EQ(getLe32(b, 1), 0x78563412u);
    EXPECT_EQ(getBe32(b, 1), 0x12345678u);
    // High bits come through without sign extension.
    const std::array<uint8_t, 4> high{0xFF, 0x80, 0x01, 0xFE};
    // Called without an offset, the readers start at byte 0, as these reads of the first two and
    // four bytes show.
    EXPECT_EQ(getLe16(high), 0x80FF);
    EXPECT_EQ(getBe16(high), 0xFF80);
    EXPECT_EQ(getLe32(high), 0xFE0180FFu);
    EXPECT_EQ(getBe32(high), 0xFF8001FEu);
}

TEST(Bytes, WritesEachOrderAndLeavesTheRest) {
    struct Case {
        const char* what;
        std::function<void(std::span<uint8_t>)> put;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"le16", [](std::span<uint8_t> b) { putLe16(b, 1, 0xA1B2); }, {0xEE, 0xB2, 0xA1, 0xEE, 0xEE, 0xEE}},
        {"be16", [](std::span<uint8_t> b) { putBe16(b, 1, 0xA1B2); }, {0xEE, 0xA1, 0xB2, 0xEE, 0xEE, 0xEE}},
        {"le32", [](std::span<uint8_t> b) { putLe32(b, 1, 0xA1B2C3D4); },
         {0xEE, 0xD4, 0xC3, 0xB2, 0xA1, 0xEE}},
        {"be32", [](std::span<uint8_t> b) { putBe32(b, 1, 0xA1B2C3D4); },
         {0xEE, 0xA1, 0xB2, 0xC3, 0xD4, 0xEE}},
    };
    for (const auto& c : cases) {
        // Every case starts from six 0xEE bytes, so a writer that spills outside its two or four
        // bytes at offset 1 changes a guard byte and fails the comparison.
        std::vector<uint8_t> b(6, 0xEE);
        c.put(b);
        EXPECT_EQ(b, c.bytes) << c.what;
    }
}
