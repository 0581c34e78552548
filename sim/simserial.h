#pragma once
// The serial number as the controller reports it in its device information
// block: plain text, or enciphered with the block cipher under the program's
// fixed key.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Plain serial: the text, zero-padded to 16 bytes (at most 15 characters, so
// that the sixteenth byte is zero as the plain form requires).
std::optional<std::array<uint8_t, 16>> simPlainSerial(const std::string& text);
// Enciphered serial: the 16 enciphered bytes, or nothing when the text is empty,
// longer than 16 characters, or enciphers to bytes the PC would misread.
std::optional<std::array<uint8_t, 16>> simEncipheredSerial(const std::string& text);
// Days from 1 April 2004 to a "dd/mm/yyyy" date; nothing when it is not one.
std::optional<uint16_t> simDayCount(const std::string& date);
