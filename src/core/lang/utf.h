#pragma once
// Conversions between the UTF-8 texts the program holds and the UTF-16
// little-endian text of the language files. Bad input never fails: a broken
// sequence becomes U+FFFD, so a damaged file shows odd characters, not a crash.

#include <cstdint>
#include <string>
#include <string_view>

// UTF-16 code units to UTF-8; unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(std::u16string_view units);

// UTF-8 to UTF-16 code units; malformed, overlong or surrogate sequences become
// U+FFFD (one per bad byte).
std::u16string utf8ToUtf16(std::string_view text);

// UTF-16LE bytes to code units; an odd trailing byte is dropped.
std::u16string utf16leBytesToUnits(std::string_view bytes);

// Code units to UTF-16LE bytes.
std::string unitsToUtf16leBytes(std::u16string_view units);
