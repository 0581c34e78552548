#include "screens/stripformat.h"

#include "lang/translate.h"

#include <cstdio>

#include "screens/deviceactions.h"

namespace {

const SStripValueSpec kSpecs[kStripValueCount] = {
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

const SStripValueSpec& stripValueSpec(EStripValue field) {
    return kSpecs[static_cast<int>(field)];
}

std::string formatStripValue(EStripValue field, double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, stripValueSpec(field).format, value);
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

const char* fuelButtonCaption(EFuelButton button) {
    switch (button) {
    case EFuelButton::Petrol: return "BENZYNA";
    case EFuelButton::Auto: return "AUTOMAT";
    case EFuelButton::LPG: return "LPG";
    }
    return "";
}

SFuelSwitchOutcome runFuelSwitch(IDeviceActions& device, EFuelButton button) {
    SFuelSwitchOutcome r;
    switch (button) {
    case EFuelButton::Petrol:
        r.ok = device.switchToPetrol();
        r.shown = EFuelShown::Petrol;
        r.failureText = "Nie powiodło się przełączenie na benzynę!";
        break;
    case EFuelButton::Auto:
        // The field shows petrol until a later sample says otherwise.
        r.ok = device.switchToAuto();
        r.shown = EFuelShown::Petrol;
        r.failureText = "Nie powiodło się przełączenie w tryb AUTO!";
        break;
    case EFuelButton::LPG:
        r.ok = device.switchToLPG();
        r.shown = EFuelShown::LPG;
        r.failureText = "Nie powiodło się przełączenie na LPG!";
        break;
    }
    if (r.ok)
        r.failureText = nullptr;
    return r;
}

SFuelSwitchReport IDeviceActions::switchFuel(EFuelButton button) {
    SFuelSwitchOutcome o = runFuelSwitch(*this, button);
    SFuelSwitchReport r;
    r.done = o.ok;
    r.showLpg = o.ok && o.shown == EFuelShown::LPG;
    if (!o.ok && o.failureText)
        r.message = translateMessage(o.failureText);
    return r;
}
