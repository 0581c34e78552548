#pragma once
// Multi-byte fields inside byte buffers, in a stated byte order whatever the
// host's. Little-endian: the settings blocks once the frame layer has put them
// in host order (blockcodec.h), the firmware file header, the flash page
// address. Big-endian: the check values of a frame and of the map image, the
// computer stamp.
//
// `at` is the offset of the field's first byte in the span; the field must lie
// inside it.

#include <cstddef>
#include <cstdint>
#include <span>

inline uint16_t getLe16(std::span<const uint8_t> b, size_t at = 0) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

inline uint32_t getLe32(std::span<const uint8_t> b, size_t at = 0) {
    return static_cast<uint32_t>(getLe16(b, at)) | static_cast<uint32_t>(getLe16(b, at + 2)) << 16;
}

inline uint16_t getBe16(std::span<const uint8_t> b, size_t at = 0) {
    return static_cast<uint16_t>(b[at] << 8 | b[at + 1]);
}

inline uint32_t getBe32(std::span<const uint8_t> b, size_t at = 0) {
    return static_cast<uint32_t>(getBe16(b, at)) << 16 | static_cast<uint32_t>(getBe16(b, at + 2));
}

inline void putLe16(std::span<uint8_t> b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

inline void putLe32(std::span<uint8_t> b, size_t at, uint32_t v) {
    putLe16(b, at, static_cast<uint16_t>(v));
    putLe16(b, at + 2, static_cast<uint16_t>(v >> 16));
}

inline void putBe16(std::span<uint8_t> b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v >> 8);
    b[at + 1] = static_cast<uint8_t>(v);
}

inline void putBe32(std::span<uint8_t> b, size_t at, uint32_t v) {
    putBe16(b, at, static_cast<uint16_t>(v >> 16));
    putBe16(b, at + 2, static_cast<uint16_t>(v));
}
