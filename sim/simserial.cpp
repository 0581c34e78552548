#include "simserial.h"

#include <chrono>

#include "data/cipher.h"
#include "data/rawrules.h"

std::optional<std::array<uint8_t, 16>> simPlainSerial(const std::string& text) {
    if (text.size() > 15)
        return std::nullopt;
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < text.size(); ++i)
        bytes[i] = static_cast<uint8_t>(text[i]);
    return bytes;
}

std::optional<std::array<uint8_t, 16>> simEncipheredSerial(const std::string& text) {
    if (text.empty() || text.size() > 16)
        return std::nullopt;
    CCipher cipher;
    auto bytes = cipher.encryptText(text, kSerialKeyText);
    // The PC takes the bytes as plain text when they happen to look like a plain
    // serial; a serial whose enciphered form would be misread so cannot be
    // reported this way.
    if (serialFromRaw(bytes.data()) != text)
        return std::nullopt;
    return bytes;
}

std::optional<uint16_t> simDayCount(const std::string& date) {
    using namespace std::chrono;
    if (date.size() != 10 || date[2] != '/' || date[5] != '/')
        return std::nullopt;
    for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
        if (date[i] < '0' || date[i] > '9')
            return std::nullopt;
    unsigned d = std::stoul(date.substr(0, 2));
    unsigned m = std::stoul(date.substr(3, 2));
    int y = std::stoi(date.substr(6, 4));
    year_month_day ymd{year{y}, month{m}, day{d}};
    if (!ymd.ok())
        return std::nullopt;
    auto days = (sys_days{ymd} - sys_days{year{2004} / April / 1}).count();
    if (days < 0 || days > 0xFFFF)
        return std::nullopt;
    return static_cast<uint16_t>(days);
}
