#include "link/frame.h"

#include <utility>

#include "data/bytes.h"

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

void swap16(uint8_t* p, size_t off) { std::swap(p[off], p[off + 1]); }
void swap32(uint8_t* p, size_t off) {
    std::swap(p[off], p[off + 3]);
    std::swap(p[off + 1], p[off + 2]);
}

// Commands whose layout is the same in both directions.
bool swapCommon(uint8_t* p, uint8_t command) {
    switch (command) {
    case 2:
        swap16(p, 2);
        swap16(p, 4);
        return true;
    case 3:
        swap16(p, 0);
        swap16(p, 2);
        swap16(p, 8);
        swap16(p, 10);
        return true;
    case 5:
        swap16(p, 0);
        return true;
    case 8:
        swap32(p, 0);
        swap32(p, 4);
        swap16(p, 8);
        swap16(p, 10);
        return true;
    case 12:
        swap32(p, 0);
        swap32(p, 4);
        swap16(p, 8);
        return true;
    case 15:
        for (size_t off = 0; off < 16; off += 2)
            swap16(p, off);
        return true;
    case 26:
        swap32(p, 0);
        swap16(p, 8);
        return true;
    default:
        return false;
    }
}

}  // namespace

void toDeviceOrder(uint8_t* payload, uint8_t command) { swapCommon(payload, command); }

void fromDeviceOrder(uint8_t* payload, uint8_t command) {
    if (swapCommon(payload, command))
        return;
    switch (command) {
    case 1:
        swap16(payload, 16);
        for (size_t i = 0; i < 16; ++i) {
            swap16(payload, 18 + 4 * i);
            swap16(payload, 20 + 4 * i);
        }
        break;
    case 28:
    case 29:
        for (size_t i = 0; i <= 30; ++i) {
            swap32(payload, 4 * i);
            swap16(payload, 124 + 2 * i);
        }
        swap16(payload, 186);
        break;
    default:
        break;
    }
}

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
