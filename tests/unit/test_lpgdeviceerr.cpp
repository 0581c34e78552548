/*
 * Checks how CLPGDeviceErr turns a four-byte fault word into Polish text, one byte per group in
 * the order memory, injectors, sensors, CAN. In the decode layout each group opens with a line
 * break and each known text ends with a space. Injector texts are chained with " lub ", and bits
 * without text become an unrecognised-code line. The describe cases add the memory line that
 * decode leaves out, put it first, and otherwise match decode.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/lpgdeviceerr.h"
#include "lang/language.h"
#include "lang_fixture.h"

namespace {

const std::string kNL = "\r\n";
// Expected text for injector n, where n is the bit index plus one, so mask 0x01 names injector 1
// and 0x80 names injector 8.
std::string inj(int n) {
    return "Błąd wtryskiwacza LPG " + std::to_string(n) + " - Przekroczenie prądu";
}
// Expected line for a set bit with no text, written with the bit's mask rather than its index and
// without leading zeros, so CAN bit 1 gives "2" and bit 4 gives "10".
std::string unknown(const char* hex) {
    return "\r\n        Nierozpoznany kod błędu = 0x" + std::string(hex) + " ";
}

struct SCase {
    const char* what;
    std::array<uint8_t, 4> word;
    std::string text;
};

}  // namespace

TEST(DeviceErrDecode, WordsDecodeToGroupedTexts) {
    // Sensor byte 0x84 sets bit 2, which has a text, and bit 7, which lies beyond the six sensor
    // texts and so gives unknown("80"). Injector byte 0xC0 joins injectors 7 and 8 with " lub ".
    const SCase cases[] = {
        {"nothing set", {0, 0, 0, 0}, ""},
        {"EEPROM faults are never reported", {0xFF, 0, 0, 0}, ""},
        {"one injector, no lub", {0, 0x80, 0, 0}, kNL + inj(8) + " " + kNL},
        {"injector 7 lub injector 8", {0, 0xC0, 0, 0},
         kNL + inj(7) + " lub " + kNL + inj(8) + " " + kNL},
        {"injectors 1 and 3", {0, 0x05, 0, 0}, kNL + inj(1) + " lub " + kNL + inj(3) + " " + kNL},
        {"all injectors", {0, 0xFF, 0, 0},
         kNL + inj(1) + " lub " + kNL + inj(2) + " lub " + kNL + inj(3) + " lub " + kNL + inj(4) +
             " lub " + kNL + inj(5) + " lub " + kNL + inj(6) + " lub " + kNL + inj(7) + " lub " +
             kNL + inj(8) + " " + kNL},
        {"sensor bit without text", {0, 0, 0x40, 0}, unknown("40") + kNL},
        {"two sensor faults, no lub", {0, 0, 0x03, 0},
         kNL + "Brak sygnału RPM " + kNL + "Błąd czujnika ciśnienia " + kNL},
        {"last sensor texts", {0, 0, 0x30, 0},
         kNL + "Błąd - niskie napięcie zasilania sterownika. " + kNL +
             "Błąd czujnika temperatury wewnętrznej sterownika " + kNL},
        {"sensor text then unrecognised", {0, 0, 0x84, 0},
         kNL + "Błąd czujnika temperatury LPG " + unknown("80") + kNL},
        {"CAN bit 1 unrecognised", {0, 0, 0, 0x02}, unknown("2") + kNL},
        {"CAN", {0, 0, 0, 0x01}, kNL + "Błąd magistrali CAN " + kNL},
        {"CAN all bits", {0, 0, 0, 0xFF},
         kNL + "Błąd magistrali CAN " + unknown("2") + unknown("4") + unknown("8") +
             unknown("10") + unknown("20") + unknown("40") + unknown("80") + kNL},
        {"groups in byte order, EEPROM skipped", {0x01, 0x02, 0x08, 0x01},
         kNL + inj(2) + " " + kNL + kNL + "Błąd czujnika temperatury ogrzewacza LPG " + kNL + kNL +
             "Błąd magistrali CAN " + kNL},
    };
    CLPGDeviceErr decoder;
    for (const SCase& c : cases)
        EXPECT_EQ(decoder.decode(c.word), c.text) << c.what;
}

TEST(DeviceErrDecode, GroupsFollowTheByteOrderOfTheWord) {
    CLPGDeviceErr decoder;
    const char* names[] = {"EEPROM", "Wtryskiwacze", "Czujniki", "CAN"};
    // Texts per group. Bits past the count, such as sensor bits 6 and 7 or CAN bits 1 to 7, are
    // the ones decode reports as unrecognised.
    const size_t textCounts[] = {8, 8, 6, 1};
    for (size_t i = 0; i < CLPGDeviceErr::kWordSize; ++i) {
        EXPECT_EQ(decoder.group(i).name(), names[i]);
        EXPECT_EQ(decoder.group(i).bitTexts().size(), textCounts[i]);
    }
    // Bit 3 of the EEPROM group repeats the text of bit 1.
    EXPECT_EQ(decoder.group(0).bitTexts()[3], decoder.group(0).bitTexts()[1]);
}

TEST(DeviceErrDecode, EveryInjectorBitNamesItsInjector) {
    CLPGDeviceErr decoder;
    for (int b = 0; b < 8; ++b) {
        // One bit at a time, so no " lub " appears and only the index-to-number mapping is tested.
        const uint8_t word[4] = {0, static_cast<uint8_t>(1u << b), 0, 0};
        EXPECT_EQ(decoder.decode(word), kNL + inj(b + 1) + " " + kNL) << b;
    }
}

// The memory group is left out of the decoder's text but never out of what the
// fitter is shown: a line of its own, each fault named once, before the others.
TEST(DeviceErrDescribe, MemoryFaultsShowOnALineOfTheirOwn) {
    CLangStateGuard lang;
    setCurrentLanguage(kPolish);
    // The seven distinct memory texts in bit order, joined by ", ". 0xFF sets eight bits, but bit
    // 3 repeats bit 1, so that text appears once.
    const std::string all = "Błąd zapisu do pamięci EEPROM, Błąd odczytu z pamięci EEPROM, "
                            "Błąd ustawienia adresu pamięci EEPROM, Błąd zapisu struktury do pamięci EEPROM, "
                            "Błąd odczytu struktury z pamięci EEPROM, Błędny typ struktury pamięci EEPROM, "
                            "Błąd sumy kontrolnej w pamięci EEPROM";
    const SCase cases[] = {
        {"nothing set", {0, 0, 0, 0}, ""},
        {"every memory bit, the repeated text once", {0xFF, 0, 0, 0},
         kNL + "błąd pamięci sterownika (EEPROM): " + all + " " + kNL},
        {"bits 1 and 3 share their text", {0x0A, 0, 0, 0},
         kNL + "błąd pamięci sterownika (EEPROM): Błąd odczytu z pamięci EEPROM " + kNL},
        {"checksum alone", {0x80, 0, 0, 0},
         kNL + "błąd pamięci sterownika (EEPROM): Błąd sumy kontrolnej w pamięci EEPROM " + kNL},
        {"memory first, then the other groups", {0x01, 0x02, 0, 0x01},
         kNL + "błąd pamięci sterownika (EEPROM): Błąd zapisu do pamięci EEPROM " + kNL + kNL + inj(2) + " " +
             kNL + kNL + "Błąd magistrali CAN " + kNL},
        {"no memory fault: the decoder's text", {0, 0x80, 0, 0}, kNL + inj(8) + " " + kNL},
    };
    CLPGDeviceErr decoder;
    for (const SCase& c : cases)
        EXPECT_EQ(decoder.describe(c.word), c.text) << c.what;
    // The decoder itself keeps its rule.
    const uint8_t memoryOnly[4] = {0xFF, 0, 0, 0};
    // The same memory-only word stays empty through decode, so the memory line comes only from
    // describe.
    EXPECT_EQ(decoder.decode(memoryOnly), "");

    setCurrentLanguage(kEnglish);
    // 0x81 sets bits 0 and 7, giving the write and checksum texts; memoryFaultLine returns the
    // bare line, without the break and trailing space that describe adds.
    const uint8_t checksum[4] = {0x81, 0, 0, 0};
    EXPECT_EQ(decoder.memoryFaultLine(checksum[0]),
              "controller memory fault (EEPROM): EEPROM write error, EEPROM checksum error");
    // A zero memory byte gives no line at all, which matches describe falling back to the decode
    // text.
    EXPECT_EQ(decoder.memoryFaultLine(0), "");
}
