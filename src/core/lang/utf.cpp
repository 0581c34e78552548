/*
 * Converts text between UTF-8, UTF-16 code units and UTF-16LE bytes, and rewrites outside bytes
 * for display. On bad input the decoders substitute U+FFFD and the text filters substitute "\xNN"
 * escapes instead of failing. utf8SequenceAt holds the UTF-8 validity rule shared by isUtf8,
 * utf8Escaped, printableText and hasControlCharacters, and utf8ToUtf16 repeats the same checks
 * inline. appendUtf8 and appendUtf16 do the encoding for every function that builds characters.
 */
#include "lang/utf.h"

#include <algorithm>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Picks 1 to 4 bytes by the value's range. The lead byte marks the length in its high bits and
// each further byte carries six value bits under 0x80: U+0105 gives 0xC4 0x85.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        // Values above U+FFFF become a surrogate pair from the 20 bits left after subtracting
        // 0x10000: U+1F600 gives 0xD83D 0xDE00.
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

bool isHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::string utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size() * 2);
    for (size_t i = 0; i < units.size(); ++i) {
        char16_t u = units[i];
        if (isHigh(u) && i + 1 < units.size() && isLow(units[i + 1])) {
            char32_t cp = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00);
            appendUtf8(out, cp);
            ++i;
        } else if (isHigh(u) || isLow(u)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += static_cast<char16_t>(b);
            ++i;
            continue;
        }
        // The lead byte gives the length. Continuation bytes 0x80-0xBF, 0xC0, 0xC1 and 0xF5-0xFF
        // give 0 and fail below, and starting two-byte leads at 0xC2 excludes two-byte overlong
        // forms.
        int len = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
        char32_t cp = len == 4 ? b & 0x07 : len == 3 ? b & 0x0F : b & 0x1F;
        bool ok = len != 0 && i + len <= text.size();
        for (int k = 1; ok && k < len; ++k) {
            unsigned char c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are not characters.
        if (ok && ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
                   (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        // A failed sequence skips only its first byte, so a truncated 0xE4 0xB8 followed by 'a'
        // gives two U+FFFD and then 'a'.
        if (!ok) {
            out += static_cast<char16_t>(kReplacement);
            ++i;
            continue;
        }
        appendUtf16(out, cp);
        i += len;
    }
    return out;
}

std::u16string utf16leBytesToUnits(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size() / 2);
    // Each unit is the low byte, then the high byte; the loop stops before a lone last byte.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        out += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
    return out;
}

std::string unitsToUtf16leBytes(std::u16string_view units) {
    std::string out;
    out.reserve(units.size() * 2);
    for (char16_t u : units) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    }
    return out;
}

namespace {

// Length of the well-formed UTF-8 sequence at text[i]; 0 when there is none.
size_t utf8SequenceAt(std::string_view text, size_t i) {
    // i must be below text.size(). The checks match utf8ToUtf16's, so isUtf8 accepts exactly the
    // texts utf8ToUtf16 decodes without substituting U+FFFD.
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80)
        return 1;
    const size_t len = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
    if (len == 0 || i + len > text.size())
        return 0;
    char32_t cp = len == 4 ? b & 0x07 : len == 3 ? b & 0x0F : b & 0x1F;
    for (size_t k = 1; k < len; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

void appendEscape(std::string& out, unsigned char b) {
    // Two uppercase hex digits, high nibble first: 0x9A becomes \x9A.
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[b >> 4];
    out += kHex[b & 0x0F];
}

// Windows code page 1250, bytes 0x80..0xFF; 0 where the code page defines nothing.
constexpr char16_t kCp1250High[128] = {
    0x20AC, 0, 0x201A, 0, 0x201E, 0x2026, 0x2020, 0x2021,
    0, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

}  // namespace

bool isUtf8(std::string_view bytes) {
    // An empty text counts as UTF-8.
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = utf8SequenceAt(bytes, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

std::string utf8Escaped(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = utf8SequenceAt(bytes, i);
        // Each byte that starts no well-formed sequence is escaped alone and the scan resumes at
        // the next byte, so valid characters after it are kept.
        if (n == 0) {
            appendEscape(out, static_cast<unsigned char>(bytes[i]));
            ++i;
        } else {
            out.append(bytes.substr(i, n));
            i += n;
        }
    }
    return out;
}

namespace {

// Whether the well-formed sequence of `n` bytes at text[i] is a control character.
bool controlSequence(std::string_view text, size_t i, size_t n) {
    // n must be a nonzero length that utf8SequenceAt returned for i; only one- and two-byte
    // sequences are counted as control characters here.
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (n == 1)
        return b < 0x20 || b == 0x7F;
    // U+0080-U+009F: C2 80 .. C2 9F.
    return n == 2 && b == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
}

}  // namespace

std::string printableText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = utf8SequenceAt(bytes, i);
        if (n == 0 || controlSequence(bytes, i, n)) {
            // For a C1 control both bytes are escaped, so 0xC2 0x85 becomes "\xC2\x85"; an invalid
            // byte gives one escape.
            for (size_t k = 0; k < std::max<size_t>(n, 1); ++k)
                appendEscape(out, static_cast<unsigned char>(bytes[i + k]));
            i += std::max<size_t>(n, 1);
        } else {
            out.append(bytes.substr(i, n));
            i += n;
        }
    }
    return out;
}

bool hasControlCharacters(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = utf8SequenceAt(bytes, i);
        // Bytes that are not UTF-8 are stepped over one at a time and do not count as control
        // characters.
        if (n != 0 && controlSequence(bytes, i, n))
            return true;
        i += std::max<size_t>(n, 1);
    }
    return false;
}

std::string textFrom8bit(std::string_view bytes) {
    // The choice is made once for the whole text: one invalid byte anywhere sends every byte from
    // 0x80 up through the code page table.
    const bool utf8 = isUtf8(bytes);
    std::string out;
    // Leaves room for growth, since a byte from the table can become two or three UTF-8 bytes.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (unsigned char b : bytes) {
        if (b < 0x20 || b == 0x7F)
            appendEscape(out, b);
        else if (b < 0x80 || utf8)
            out += static_cast<char>(b);
        else if (const char16_t cp = kCp1250High[b - 0x80])
            appendUtf8(out, cp);
        else
            appendEscape(out, b);
    }
    return out;
}
