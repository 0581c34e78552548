/*
 * Formats the eight value fields of the status strip and picks the text and colours of its link,
 * fault, fuel and lambda fields. A sample goes through stripValueTexts, which formats each value
 * with the printf format of its row in kMetas; stripFieldTexts then puts kNotHeldText in any field
 * the sample does not hold. The only shared data is the constant kMetas table, indexed by the
 * enumerator's integer value. Texts are Polish keys or message constants, which the window
 * translates.
 */
#include "screens/stripformat.h"

#include <cstdio>

#include "data/rawrules.h"
#include "lang/messages.h"

namespace {

// Rows are indexed by the integer value of EStripValue, so they must stay in enum order and number
// kStripValueCount.
const SStripValueMeta kMetas[kStripValueCount] = {
    {"Czas benz.", "ms", "%.2f", "0.00"},
    {"Czas LPG", "ms", "%.2f", "0.00"},
    {"RPM", "", "%.0f", "0000"},
    {"Ciśnienie", "kPa", "%.0f", "00"},
    {"T. gazu", "°C", "%.0f", "00"},
    {"T. reduktora", "°C", "%.0f", "00"},
    {"Napięcie", "V", "%.1f", "0.0"},
    {"Podciśnienie", "kPa", "%.0f", "0.0"},
};

}  // namespace

const SStripValueMeta& stripValueMeta(EStripValue field) {
    // There is no range check, so the field must be one of the eight enumerators.
    return kMetas[static_cast<int>(field)];
}

std::string formatStripValue(EStripValue field, double value) {
    char buf[64];
    // The format takes one double and anything past 63 characters is cut off; "%.2f" of 3.456
    // gives "3.46".
    std::snprintf(buf, sizeof buf, stripValueMeta(field).format, value);
    return buf;
}

std::array<std::string, kStripValueCount> stripValueTexts(const SLiveValues& v) {
    return {
        formatStripValue(EStripValue::PetrolTime, v.petrolTimeMs),
        formatStripValue(EStripValue::LpgTime, v.lpgTimeMs),
        formatStripValue(EStripValue::EngineSpeed, v.rpm),
        formatStripValue(EStripValue::GasPressure, v.gasPressureKPa),
        formatStripValue(EStripValue::GasTempr, v.gasTemprC),
        formatStripValue(EStripValue::ReducerTempr, v.reducerTemprC),
        formatStripValue(EStripValue::SupplyVoltage, v.supplyVolts),
        formatStripValue(EStripValue::IntakeVacuum, v.intakeVacuumKPa),
    };
}

bool stripValueHeld(EStripValue field, const SLiveValues& v) {
    // Only the supply voltage can be missing from a sample; every other field counts as held.
    return field != EStripValue::SupplyVoltage || v.supplyHeld;
}

std::array<std::string, kStripValueCount> stripFieldTexts(const SLiveValues& v) {
    auto texts = stripValueTexts(v);
    // Casting the index works because the enumerators run from 0 to 7 in strip order.
    for (int i = 0; i < kStripValueCount; ++i)
        if (!stripValueHeld(static_cast<EStripValue>(i), v))
            texts[i] = kNotHeldText;
    return texts;
}

SFieldLook linkStatusLook(ELinkShown shown) {
    using namespace stripcolors;
    switch (shown) {
    // The link-up field has no text; its green colour alone tells the state.
    case ELinkShown::Up: return {"", kLinkUp, kBlack};
    case ELinkShown::Stale: return {std::string(msg::kLiveValuesStale), kStaleAmber, kBlack};
    case ELinkShown::Demo: return {std::string(msg::kDemo), kDemoGround, kBlack};
    case ELinkShown::Down: break;
    }
    // Down, and any value outside the enumerators, ends here as the red communication error.
    return {"Błąd komunikacji", kAlarmRed, kBlack};
}

SFieldLook linkStatusLook(bool linkUp) { return linkStatusLook(linkUp ? ELinkShown::Up : ELinkShown::Down); }

ELinkShown linkShown(bool linkUp, bool demo, bool stale) {
    // The demonstration is tested first, so it is shown even while the link is down; staleness is
    // only looked at while the link is up.
    if (demo)
        return ELinkShown::Demo;
    if (!linkUp)
        return ELinkShown::Down;
    return stale ? ELinkShown::Stale : ELinkShown::Up;
}

SFieldLook deviceFaultLook(bool faultPresent) {
    using namespace stripcolors;
    if (faultPresent)
        return {"BŁĄD", kAlarmRed, kBlack};
    return {"", kNoFault, kBlack};
}

SFieldLook fuelLook(EFuelShown fuel) {
    using namespace stripcolors;
    if (fuel == EFuelShown::Petrol)
        return {"BENZYNA", kPetrolRed, kBlack};
    return {"LPG", kLpgBlue, kWhite};
}

SFieldLook valueFieldLook() { return {"", stripcolors::kValueBackground, stripcolors::kBlack}; }

SFieldLook staleValueFieldLook() { return {"", stripcolors::kStaleGround, stripcolors::kStaleInk}; }

EFuelShown fuelShownFromState(uint8_t fuelState) {
    // Any byte but 2 shows gas; for example 0, 1 and 3 all give LPG.
    return fuelState == 2 ? EFuelShown::Petrol : EFuelShown::LPG;
}

const char* fuelButtonCaption(EFuelSwitch button) {
    switch (button) {
    case EFuelSwitch::Petrol: return "BENZYNA";
    case EFuelSwitch::Auto: return "AUTOMAT";
    case EFuelSwitch::Lpg: return "LPG";
    }
    return "";
}

std::vector<SLambdaReading> lambdaReadings(const SLiveValues& v) {
    // The side is that of the voltage as shown (to 0.01 V), so that a read-out
    // never says "0.80 V" rich or "0.20 V" lean on a 0-1 V probe.
    const SLambdaScale scale = lambdaScale(v.lambdaType);
    auto reading = [&](int probe, double volts) {
        // A reading of 0.796 V is shown as 0.80, and its side is judged on 0.80, not on 0.796.
        const double shown = round2(volts);
        return SLambdaReading{probe, shown, lambdaSide(shown, scale)};
    };
    std::vector<SLambdaReading> out{reading(1, v.lambda1V)};
    // The second probe is added only when the sample's lambdaSecond flag is set.
    if (v.lambdaSecond)
        out.push_back(reading(2, v.lambda2V));
    return out;
}

std::string formatLambdaVolts(double volts) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", volts);
    return buf;
}

std::string_view lambdaSideWord(ELambdaSide side) {
    switch (side) {
    case ELambdaSide::Lean: return msg::kLambdaLean;
    case ELambdaSide::Rich: return msg::kLambdaRich;
    case ELambdaSide::Between: break;
    }
    return {};
}

const char* lambdaSideName(ELambdaSide side) {
    switch (side) {
    case ELambdaSide::Lean: return "lean";
    case ELambdaSide::Rich: return "rich";
    case ELambdaSide::Between: break;
    }
    return "between";
}

std::string lambdaReadingText(const SLambdaReading& r, std::string_view sideWord) {
    std::string text = formatLambdaVolts(r.volts) + " V";
    // Between, or an empty translated word, leaves only the voltage, for example "0.45 V".
    if (r.side != ELambdaSide::Between && !sideWord.empty())
        text.append(" ").append(sideWord);
    return text;
}

// Any probe number other than 2 gets the Lambda 1 caption.
std::string_view lambdaCaption(int probe) { return probe == 2 ? msg::kLambda2 : msg::kLambda1; }

SFieldLook lambdaLook(ELambdaSide side) {
    using namespace stripcolors;
    // The word is copied into a std::string because SFieldLook owns its text. Between gets the
    // empty word on the plain value background.
    const std::string word(lambdaSideWord(side));
    switch (side) {
    case ELambdaSide::Lean: return {word, kLambdaLean, kBlack};
    case ELambdaSide::Rich: return {word, kLambdaRich, kWhite};
    case ELambdaSide::Between: break;
    }
    return {word, kValueBackground, kBlack};
}
