#pragma once
// The frame of the controller link: AA 55, length, command, payload, checksum
// (high byte first). Shared by the PC side and the simulated controller.

#include <cstddef>
#include <cstdint>

inline constexpr size_t kFrameBufferSize = 410;  // more than the largest frame (261 bytes)
inline constexpr uint8_t kSync1 = 0xAA;
inline constexpr uint8_t kSync2 = 0x55;
inline constexpr size_t kFrameOverhead = 6;

// Sum of the bytes plus 1, modulo 65536. The frame checksum adds the length and
// command bytes to it.
uint16_t frameChecksum(const uint8_t* bytes, size_t count);
// Checksum of a whole frame: length + command + frameChecksum(payload).
uint16_t frameChecksum(uint8_t length, uint8_t command, const uint8_t* payload);

// Byte order of multi-byte payload fields, keyed on the command code: the
// line carries them high byte first, the payloads here hold them low byte
// first. The words of a settings block are its parameter rows' fields of 2 or
// 4 bytes (data/parammeta.h, under the block's command of data/blocktable.h);
// the other frames' words are one table in frame.cpp. A turn is its own
// inverse, so the same words convert both ways:
//  - toDeviceOrder uses the request's words (the PC before sending; the
//    simulated controller after receiving),
//  - fromDeviceOrder uses the reply's words (the PC after receiving; the
//    simulated controller before sending).
// The payload must be a full kFrameBufferSize buffer. Neither allocates.
void toDeviceOrder(uint8_t* payload, uint8_t command);
void fromDeviceOrder(uint8_t* payload, uint8_t command);

// Writes a whole frame (payload already in wire order) into out, which must hold
// length + 6 bytes; returns the frame length.
size_t buildFrame(uint8_t* out, uint8_t command, const uint8_t* payload, uint8_t length);
