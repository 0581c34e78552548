#pragma once
// What the bottom status strip shows: placeholders, printf formats, colours by
// state. Texts returned are the Polish keys; the window translates them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/lambda.h"
#include "app/docresults.h"
#include "data/fuelcolors.h"
#include "screens/livevalues.h"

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

// What the link field tells: down, up with live values, up with values older
// than kStaleAfterMs (the text takes the age for its %1), the demonstration.
enum class ELinkShown { Down, Up, Stale, Demo };
SFieldLook linkStatusLook(ELinkShown shown);
SFieldLook linkStatusLook(bool linkUp);
// What the link field shows: the demonstration whatever the samples; else the
// link, and while it is up whether the newest values are stale.
ELinkShown linkShown(bool linkUp, bool demo, bool stale);
SFieldLook deviceFaultLook(bool faultPresent);
SFieldLook fuelLook(EFuelShown fuel);
SFieldLook valueFieldLook();
// A value field whose value is stale: greyed.
SFieldLook staleValueFieldLook();
// Fuel state byte of a sample: 2 is petrol, every other value gas.
EFuelShown fuelShownFromState(uint8_t fuelState);

namespace stripcolors {
inline constexpr SRgb kFormBackground{192, 192, 192};
inline constexpr SRgb kLinkUp{140, 180, 140};
inline constexpr SRgb kAlarmRed{180, 0, 0};
inline constexpr SRgb kPetrolRed = fuelcolors::kPetrol;
inline constexpr SRgb kLpgBlue = fuelcolors::kLpg;
// Values that stopped coming: the link field amber, the values greyed.
inline constexpr SRgb kStaleAmber{235, 175, 60};
inline constexpr SRgb kStaleGround{214, 214, 214};
inline constexpr SRgb kStaleInk{110, 110, 110};
inline constexpr SRgb kDemoGround{225, 205, 120};
inline constexpr SRgb kNoFault{195, 195, 195};
inline constexpr SRgb kValueBackground{255, 250, 250};
inline constexpr SRgb kBlack{0, 0, 0};
inline constexpr SRgb kWhite{255, 255, 255};
// The lambda read-out and the chart's lambda lane: lean orange, rich violet,
// between the plain value field. Neither is a fuel's colour.
inline constexpr SRgb kLambdaLean{235, 120, 0};
inline constexpr SRgb kLambdaRich{130, 40, 170};
}  // namespace stripcolors

// The lambda read-out: lambda 1 always, lambda 2 when the settings fit it, in
// volts with the side of the mixture by the probe type (analysis/lambda.h).
struct SLambdaReading {
    int probe = 1;  // 1 or 2
    double volts = 0.0;  // to 0.01 V, as shown; the side is that of this voltage
    ELambdaSide side = ELambdaSide::Between;
};
inline constexpr int kLambdaProbeCount = 2;
// The probes a sample shows, lambda 1 first.
std::vector<SLambdaReading> lambdaReadings(const SLiveValues& v);
// The voltage as the read-outs show it: two decimals ("0.84").
std::string formatLambdaVolts(double volts);
// The side's word (a Polish key, "ubogo" or "bogato"); empty between the two.
std::string_view lambdaSideWord(ELambdaSide side);
// The side's name in machine-read output: "lean", "between" or "rich".
const char* lambdaSideName(ELambdaSide side);
// The read-out's text, "0.84 V bogato", with the side's word as the face
// translated it (no word between the sides).
std::string lambdaReadingText(const SLambdaReading& r, std::string_view sideWord);
// The caption of a probe (a Polish key): "Lambda 1" or "Lambda 2".
std::string_view lambdaCaption(int probe);
// The look of a read-out by its side; the text is the side's word.
SFieldLook lambdaLook(ELambdaSide side);

// Caption (Polish key) of a fuel button.
const char* fuelButtonCaption(EFuelSwitch button);
