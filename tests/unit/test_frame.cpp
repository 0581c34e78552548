#include <gtest/gtest.h>

#include <array>
#include <vector>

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
