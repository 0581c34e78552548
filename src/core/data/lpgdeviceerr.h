#pragma once
// Decoding of the controller's 4-byte fault word into readable text. Byte i of the
// word is the flag byte of group i (EEPROM, injectors, sensors, CAN); bit b of a
// byte is the fault with text b of its group.
//
// The texts are kept as their Polish keys and translated when a word is decoded,
// so a change of language shows at the next read.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CDeviceErrorBase {
public:
    virtual ~CDeviceErrorBase() = default;
    // The group's name in the current language.
    virtual std::string name() const;
    // Untranslated fault texts, bit 0 first; bits past the end have no text.
    const std::vector<std::string>& bitTexts() const { return m_texts; }
    // Text of one flag byte: for every set bit, a line with its fault (or the
    // "unrecognised code" line), each followed by a space; empty when nothing is
    // to be reported.
    std::string decodeByte(uint8_t flags) const;

protected:
    CDeviceErrorBase(std::string_view nameKey, std::vector<std::string> texts);

private:
    std::string m_nameKey;
    std::vector<std::string> m_texts;
};

class CEEPROMError : public CDeviceErrorBase {
public:
    CEEPROMError();
};

class CInjError : public CDeviceErrorBase {
public:
    CInjError();
};

class CSensorErr : public CDeviceErrorBase {
public:
    CSensorErr();
};

class CCanErr : public CDeviceErrorBase {
public:
    CCanErr();
};

class CLPGDeviceErr {
public:
    static constexpr size_t kWordSize = 4;

    CLPGDeviceErr();
    // The whole word as received; each group with something to report adds its
    // text and "\r\n". Empty means no fault to report. The memory group's
    // byte is left out here (see describe).
    std::string decode(std::span<const uint8_t, kWordSize> word) const;
    // What the fitter is shown: the memory faults of byte 0 as one line of their
    // own ("controller memory fault (EEPROM): ..."), then decode(). Empty means
    // no fault at all.
    std::string describe(std::span<const uint8_t, kWordSize> word) const;
    // That one line alone; empty when byte 0 reports nothing.
    std::string memoryFaultLine(uint8_t flags) const;
    // The groups in byte order of the word.
    const CDeviceErrorBase& group(size_t index) const { return *m_groups[index]; }

private:
    std::array<std::unique_ptr<CDeviceErrorBase>, kWordSize> m_groups;
};
