/*
 * Turns the controller's four fault flag bytes into text. Each group object holds an untranslated
 * name and one text per bit. decodeByte() translates these at call time and writes a line for each
 * set bit, or an unrecognised-code line showing the bit in hex. CLPGDeviceErr owns the four groups
 * in byte order. decode() joins the groups' texts, memoryFaultLine() builds the single summary
 * line for byte 0, and describe() places that line ahead of decode()'s result.
 */
#include "data/lpgdeviceerr.h"

#include <algorithm>

#include "lang/messages.h"
#include "lang/translate.h"

namespace {

const char* const kEEPROM = "EEPROM";
const char* const kInjectors = "Wtryskiwacze";

const char hexDigits[] = "0123456789abcdef";

// Lower-case hexadecimal without leading zeros.
std::string hex(unsigned value) {
    // Digits are prepended from the lowest nibble. Example: 0x40 gives "40", and the do-while
    // makes 0 give "0" rather than an empty string.
    std::string out;
    do {
        out.insert(out.begin(), hexDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return out;
}

}  // namespace

CDeviceErrorBase::CDeviceErrorBase(std::string_view nameKey, std::vector<std::string> texts)
    : m_nameKey(nameKey), m_texts(std::move(texts)) {}

std::string CDeviceErrorBase::name() const { return translateMessage(m_nameKey); }

// name() is called once per byte and its result is reused for both group comparisons below.
std::string CDeviceErrorBase::decodeByte(uint8_t flags) const {
    const std::string groupName = name();
    // EEPROM faults are not reported (the name is compared as translated, with the
    // untranslated literal).
    if (groupName == kEEPROM)
        return {};
    if (flags == 0)
        return {};
    // Several injector faults read as alternatives: "... lub" between them.
    const bool injectors = groupName == translateMessage(kInjectors);
    std::string out;
    // Bits are walked from 0 to 7, so faults appear in bit order.
    for (unsigned b = 0; b < 8; ++b) {
        const unsigned bit = 1u << b;
        if ((flags & bit) == 0)
            continue;
        // Example: the sensor group has six texts, so bits 6 and 7 take the else branch and print
        // "40" and "80".
        if (b < m_texts.size()) {
            out += "\r\n";
            out += translateMessage(m_texts[b]);
            // True only when a set bit follows, so with flags 0x05 in the injector group " lub" is
            // appended after the first text but not after the last.
            const bool higherSet = (flags >> (b + 1)) != 0;
            if (injectors && higherSet)
                out += translateMessage(" lub");
            out += " ";
        } else {
            out += translateMessage("\r\n        Nierozpoznany kod błędu = 0x");
            out += hex(bit);
            out += " ";
        }
    }
    return out;
}

CEEPROMError::CEEPROMError()
    : CDeviceErrorBase(kEEPROM, {
                                    "Błąd zapisu do pamięci EEPROM",
                                    "Błąd odczytu z pamięci EEPROM",
                                    "Błąd ustawienia adresu pamięci EEPROM",
                                    "Błąd odczytu z pamięci EEPROM",
                                    "Błąd zapisu struktury do pamięci EEPROM",
                                    "Błąd odczytu struktury z pamięci EEPROM",
                                    "Błędny typ struktury pamięci EEPROM",
                                    "Błąd sumy kontrolnej w pamięci EEPROM",
                                }) {}

CInjError::CInjError()
    : CDeviceErrorBase(kInjectors, {
                                       "Błąd wtryskiwacza LPG 1 - Przekroczenie prądu",
                                       "Błąd wtryskiwacza LPG 2 - Przekroczenie prądu",
                                       "Błąd wtryskiwacza LPG 3 - Przekroczenie prądu",
                                       "Błąd wtryskiwacza LPG 4 - Przekroczenie prądu",
                                       "Błąd wtryskiwacza LPG 5 - Przekroczenie prądu",
                                       "Błąd wtryskiwacza LPG 6 - Przekroczenie prądu",
                                       "Błąd wtryskiwacza LPG 7 - Przekroczenie prądu",
                                       "Błąd wtryskiwacza LPG 8 - Przekroczenie prądu",
                                   }) {}

CSensorErr::CSensorErr()
    : CDeviceErrorBase("Czujniki", {
                                       "Brak sygnału RPM",
                                       "Błąd czujnika ciśnienia",
                                       "Błąd czujnika temperatury LPG",
                                       "Błąd czujnika temperatury ogrzewacza LPG",
                                       "Błąd - niskie napięcie zasilania sterownika.",
                                       "Błąd czujnika temperatury wewnętrznej sterownika",
                                   }) {}

// Only bit 0 of the CAN byte has a text; any other set bit prints the unrecognised-code line.
CCanErr::CCanErr() : CDeviceErrorBase("CAN", {"Błąd magistrali CAN"}) {}

// This order fixes which word byte each group decodes: 0 EEPROM, 1 injectors, 2 sensors, 3 CAN.
CLPGDeviceErr::CLPGDeviceErr()
    : m_groups{std::make_unique<CEEPROMError>(), std::make_unique<CInjError>(),
               std::make_unique<CSensorErr>(), std::make_unique<CCanErr>()} {}

std::string CLPGDeviceErr::decode(std::span<const uint8_t, kWordSize> word) const {
    std::string out;
    for (size_t i = 0; i < kWordSize; ++i) {
        // A group that returns empty text adds no separator, so a word of all zeros yields an
        // empty string.
        std::string text = m_groups[i]->decodeByte(word[i]);
        if (!text.empty()) {
            out += text;
            out += "\r\n";
        }
    }
    return out;
}

std::string CLPGDeviceErr::memoryFaultLine(uint8_t flags) const {
    if (flags == 0)
        return {};
    // One text per fault; two bits share a text, which is named once.
    const std::vector<std::string>& texts = m_groups[0]->bitTexts();
    std::vector<std::string> named;
    std::string list;
    for (unsigned b = 0; b < 8; ++b) {
        // Unlike decodeByte, a set bit without a text is skipped here instead of reported.
        if ((flags & (1u << b)) == 0 || b >= texts.size())
            continue;
        std::string text = translateMessage(texts[b]);
        // Bits 1 and 3 carry the same text, so flags 0x0A list it once; the comparison is made on
        // translated texts.
        if (std::find(named.begin(), named.end(), text) != named.end())
            continue;
        // Names are joined by ", ", with no separator before the first.
        list += (named.empty() ? "" : ", ") + text;
        named.push_back(std::move(text));
    }
    // The joined list is the single argument passed to filledText with the translated message.
    return filledText(translateMessage(msg::kControllerMemoryFault), {list});
}

std::string CLPGDeviceErr::describe(std::span<const uint8_t, kWordSize> word) const {
    const std::string memory = memoryFaultLine(word[0]);
    // A memory line, when present, is preceded by a line break and followed by a space and a line
    // break, then decode()'s text follows.
    return (memory.empty() ? std::string() : "\r\n" + memory + " \r\n") + decode(word);
}
