/*
 * Reads a typed number by rebuilding it as a plain string of sign, digits and a '.' separator, and
 * handing that to std::from_chars, so the result never depends on the locale.
 */
#include "lang/typednumber.h"

#include <charconv>
#include <cmath>
#include <string>

std::optional<double> parseTypedNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::string plain;
    size_t i = 0, digits = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        plain += text[i++];
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            plain += c;
            ++digits;
        } else if ((c == '.' || c == ',') && !separator) {
            plain += '.';
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    // Leading zeros count as digits, so a 16-digit "0000000000000001" is refused.
    if (digits == 0 || digits > 15)
        return std::nullopt;
    // std::from_chars takes a leading '-' but not '+', so the plus is dropped: "+0,02" reaches it
    // as "0.02".
    if (plain.front() == '+')
        plain.erase(0, 1);
    double v = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    if (ec != std::errc() || end != plain.data() + plain.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}
