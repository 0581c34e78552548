#include "screens/stripformat.h"

#include <cstdio>

namespace {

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
    return kMetas[static_cast<int>(field)];
}

std::string formatStripValue(EStripValue field, double value) {
    char buf[64];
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
    return field != EStripValue::SupplyVoltage || v.supplyHeld;
}

std::array<std::string, kStripValueCount> stripFieldTexts(const SLiveValues& v) {
    auto texts = stripValueTexts(v);
    for (int i = 0; i < kStripValueCount; ++i)
        if (!stripValueHeld(static_cast<EStripValue>(i), v))
            texts[i] = kNotHeldText;
    return texts;
}

SFieldLook linkStatusLook(bool linkUp) {
    using namespace stripcolors;
    if (linkUp)
        return {"", kLinkUp, kBlack};
    return {"Błąd komunikacji", kAlarmRed, kBlack};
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

EFuelShown fuelShownFromState(uint8_t fuelState) {
    return fuelState == 2 ? EFuelShown::Petrol : EFuelShown::LPG;
}

const char* fuelButtonCaption(CLPGDevDoc::EFuelSwitch button) {
    switch (button) {
    case CLPGDevDoc::EFuelSwitch::Petrol: return "BENZYNA";
    case CLPGDevDoc::EFuelSwitch::Auto: return "AUTOMAT";
    case CLPGDevDoc::EFuelSwitch::Lpg: return "LPG";
    }
    return "";
}
