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

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool isUtf8(std::string_view bytes);

// Bytes that should be UTF-8 but need not be (file names, port paths): well-formed
// sequences are kept, every other byte becomes the four characters "\xNN", so the
// result is UTF-8 and still names the byte that was there.
std::string utf8Escaped(std::string_view bytes);

// A text from outside (typed by a user, stored by another program) for one
// line of output: well-formed UTF-8 is kept, every byte that is no UTF-8 and
// every byte of a control character (0x00-0x1F, 0x7F and U+0080-U+009F) becomes
// "\xNN", so that nothing in it can end a line or a field or drive a terminal.
std::string printableText(std::string_view bytes);
// True when the text holds a control character as printableText counts them.
bool hasControlCharacters(std::string_view bytes);

// The controller's and the files' 8-bit texts (settings-file texts, the serial
// number, the installer name, a firmware image's free text) as UTF-8 by one rule:
// a text that is already well-formed UTF-8 stays as it is (files written or edited
// here); otherwise every byte is a character of Windows code page 1250, the code
// page of the Polish program that writes these files and controllers. Control
// bytes (0x00-0x1F, 0x7F) and the five bytes code page 1250 leaves undefined
// (0x81 0x83 0x88 0x90 0x98) become "\xNN".
std::string textFrom8bit(std::string_view bytes);
