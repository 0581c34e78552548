#pragma once
// What the bottom status strip shows: placeholders, printf formats, colours by
// state. Texts returned are the Polish keys; the window translates them.

#include <array>
#include <cstdint>
#include <string>

#include "app/lpgdevdoc.h"
#include "screens/livevalues.h"

struct SRgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const SRgb&, const SRgb&) = default;
};

// The eight value fields, in the order the strip lays them out.
enum class EStripValue {
    PetrolTime,
    LpgTime,
    EngineSpeed,
    GasPressure,
    GasTempr,
    ReducerTempr,
    SupplyVoltage,
    IntakeVacuum,
};
inline constexpr int kStripValueCount = 8;

struct SStripValueMeta {
    const char* caption;      // beside the field, Polish key
    const char* unit;         // after the field, may be empty
    const char* format;       // printf format of the value
    const char* placeholder;  // shown until the first sample (Polish key)
};

const SStripValueMeta& stripValueMeta(EStripValue field);
std::string formatStripValue(EStripValue field, double value);
// The eight texts of a sample, in EStripValue order.
std::array<std::string, kStripValueCount> stripValueTexts(const SLiveValues& v);
// What a field shows for a value the sample does not hold (a replay's supply voltage).
inline constexpr const char* kNotHeldText = "—";
// Whether the sample holds the value of a field.
bool stripValueHeld(EStripValue field, const SLiveValues& v);
// The strip's texts of a sample: stripValueTexts, with kNotHeldText where the
// sample does not hold the value.
std::array<std::string, kStripValueCount> stripFieldTexts(const SLiveValues& v);

// Look of one coloured field: text (Polish key, empty for none) and colours.
struct SFieldLook {
    std::string text;
    SRgb background;
    SRgb foreground;
};

enum class EFuelShown { Petrol, LPG };

SFieldLook linkStatusLook(bool linkUp);
SFieldLook deviceFaultLook(bool faultPresent);
SFieldLook fuelLook(EFuelShown fuel);
SFieldLook valueFieldLook();
// Fuel state byte of a sample: 2 is petrol, every other value gas.
EFuelShown fuelShownFromState(uint8_t fuelState);

namespace stripcolors {
inline constexpr SRgb kFormBackground{192, 192, 192};
inline constexpr SRgb kLinkUp{140, 180, 140};
inline constexpr SRgb kAlarmRed{180, 0, 0};
inline constexpr SRgb kPetrolRed{190, 0, 0};
inline constexpr SRgb kLpgBlue{0, 0, 190};
inline constexpr SRgb kNoFault{195, 195, 195};
inline constexpr SRgb kValueBackground{255, 250, 250};
inline constexpr SRgb kBlack{0, 0, 0};
inline constexpr SRgb kWhite{255, 255, 255};
}  // namespace stripcolors

// Caption (Polish key) of a fuel button.
const char* fuelButtonCaption(CLPGDevDoc::EFuelSwitch button);
