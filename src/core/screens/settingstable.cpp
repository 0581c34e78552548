#include "screens/settingstable.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "data/protocol.h"
#include "data/rawrules.h"
#include "lang/controlids.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/translate.h"

namespace {

using W = EWriteStep;
using R = ESettingsRow;
using C = ESettingsControl;

// The bits of the flag-backed rows are in data/protocol.h.
using namespace proto;

// The speed at which the maximum-speed limit is off, and the lowest gas speed
// that needs no bit.
constexpr double kTopMaxRpm = 8000;
constexpr double kMaxRpmLowGap = 1000;
constexpr double kBaseMinGasRpm = 500;

// ---- write sequences ----
constexpr EWriteStep kBase[] = {W::WriteBase};
constexpr EWriteStep kAdv[] = {W::WriteAdv};
constexpr EWriteStep kAdvancedSetup[] = {W::WriteAdvancedSetup};
constexpr EWriteStep kSensors[] = {W::WriteSensorsSetup};
constexpr EWriteStep kPetrolAdvancedSetup[] = {W::PetrolWait, W::WriteAdvancedSetup, W::Reset};
constexpr EWriteStep kPetrolAdv[] = {W::PetrolWait, W::WriteAdv, W::Reset};
constexpr EWriteStep kSensorColumns[] = {W::WriteBase, W::WriteAdv, W::WriteSensorsSetup};

// ---- text lists ----
constexpr STextItem kFuelItems[] = {
    {0, "LPG", false, "LPG"},
    {1, "CNG", false, "CNG"},
};
// In Portuguese the fuels have names of their own.
constexpr std::string_view kPortugueseFuelNames[] = {"GLP", "GNV"};

constexpr STextItem kRpmSignalItems[] = {
    {1, msg::kCoilPer1Cylinder, true, {}},  {2, msg::kCoilPer2Cylinders, true, {}},
    {3, msg::kCoilPer3Cylinders, true, {}}, {4, msg::kCoilPer4Cylinders, true, {}},
    {5, msg::kCoilPer5Cylinders, true, {}}, {6, msg::kCoilPer6Cylinders, true, {}},
    {7, msg::kCoilPer8Cylinders, true, {}},
};

constexpr STextItem kInjectorItems[] = {
    {1, "ORBINA KT07/RB4 3 OHM", false, {}},   {4, "MATRIX", false, {}},
    {9, "ORBINA KT07/RB4 OHM", false, {}},     {15, "REG/OMVL FAST", false, {}},
    {12, "MAGIC JET", false, {}},              {16, "RAIL HORIZON E3 2.8 OHM", false, {}},
    {17, "RAIL HORIZON E2 2 OHM", false, {}},  {18, "D&A 3 OHM", false, {}},
    {19, "D&A 1 OHM", false, {}},
};

constexpr STextItem kPressureSensorItems[] = {
    {0, "MPX 01 (STANDARD)", false, "STANDARD"},
    {1, "XFP 01 (ABSOLUTE)", false, "ABSOLUTE"},
};

constexpr STextItem kTemprSensorItems[] = {
    {0, "ORBINA 10 kOhm", false, {}},
    {3, "2.2 kOhm", false, {}},
    {2, "4.7 kOhm", false, {}},
};

constexpr STextItem kBuzzerItems[] = {
    {0, msg::kBuzzerNormal, true, "normal"},
    {1, msg::kBuzzerExtended, true, "extended"},
};

constexpr STextItem kLambdaItems[] = {
    {1, "0 - 1 Volt", false, {}},
    {6, "0.8 - 1.6 Volt", false, {}},
    {2, "0 - 5 Volt", false, {}},
    {4, "5 - 0 Volt", false, {}},
};

constexpr STextItem kInjectionItems[] = {
    {0, msg::kFullSequential, true, "full"},
    {1, msg::kHalfSequential, true, "half"},
    {2, msg::kNonSequential, true, "non"},
};

constexpr SValueListSpec kNoValues{};
constexpr SValueListSpec range(double start, double step, double end, bool inclusive, int precision) {
    return SValueListSpec{start, step, end, inclusive, precision, 0};
}

const SSettingsRow kRows[kSettingsRowCount] = {
    {R::FuelType, SettingsId::kFuelType, C::TextList, false, true,
     "m_advancedSetup.m_advancedFlags.fuel", kNoValues, kFuelItems, kPetrolAdvancedSetup},
    {R::SwitchRpm, SettingsId::kSwitchRpm, C::ValueList, false, true, "m_base.m_switchRPM",
     range(500, 100, 5000, true, 0), {}, kBase},
    {R::RpmSignal, SettingsId::kRpmSignal, C::TextList, false, true, "m_base.m_sparkDivider",
     kNoValues, kRpmSignalItems, kBase},
    {R::SwitchTempr, SettingsId::kSwitchTemperature, C::ValueList, false, true,
     "m_base.m_switchTempr", range(0, 1, 70, true, 0), {}, kBase, R::ReducerTemprSensor},
    {R::SwitchDelay, SettingsId::kSwitchDelay, C::ValueList, false, true, "m_base.m_switchDelay",
     range(0, 1, 120, true, 0), {}, kBase},
    {R::EmulatorDelay, SettingsId::kSequentialSwitch, C::ValueList, false, true,
     "m_base.m_emulatorDelay", range(0.0, 0.1, 5.1, false, 1), {}, kBase},
    {R::SwitchPressure, SettingsId::kPetrolSwitchPressure, C::ValueList, false, true,
     "m_base.m_switchPressure", range(0, 1, 100, true, 0), {}, kBase},
    {R::InjectorType, SettingsId::kLpgInjectors, C::TextList, false, true, "m_adv.m_injectorType",
     kNoValues, kInjectorItems, kAdv},
    {R::InjectorWarming, SettingsId::kInjectorWarming, C::CheckBox, false, true,
     "m_adv.m_flags.injectorWarming", kNoValues, {}, kAdv},
    {R::WarmingTime, SettingsId::kWarmingTime, C::ValueList, false, true, "m_adv.m_warmingTime",
     range(0, 1, 120, true, 0), {}, kAdv},
    {R::PressureSensor, SettingsId::kPressureSensorType, C::TextList, false, true,
     "m_advancedSetup.m_advancedFlags.mapSensor", kNoValues, kPressureSensorItems,
     kPetrolAdvancedSetup},
    {R::ReducerTemprSensor, SettingsId::kReducerTempSensor, C::TextList, false, true,
     "m_sensorsSetup.m_temprEngineSensor", kNoValues, kTemprSensorItems, kSensorColumns},
    {R::GasTemprSensor, SettingsId::kGasTempSensor, C::TextList, false, true,
     "m_sensorsSetup.m_temprLPGSensor", kNoValues, kTemprSensorItems, kSensorColumns},
    {R::Buzzer, SettingsId::kBuzzer, C::TextList, false, true, "m_base.m_flags.buzzer", kNoValues,
     kBuzzerItems, kBase},
    {R::LambdaType, SettingsId::kLambdaType, C::TextList, false, false,
     "m_sensorsSetup.m_lambdaType", kNoValues, kLambdaItems, kSensors},
    {R::PressureRef, SettingsId::kReducerPressure, C::ValueList, true, true,
     "m_base.m_pressureRef", range(50, 1, 200, true, 0), {}, kBase},
    {R::PressAverage, SettingsId::kPressureAveraging, C::ValueList, true, true,
     "m_base.m_pressAverageCount", SValueListSpec{1, 1, 20, true, 1, 0.2}, {}, kBase},
    {R::MinLpgTime, SettingsId::kMinLpgTime, C::ValueList, true, true, "m_adv.m_minLPGTime",
     range(0.0, 0.1, 6.0, true, 1), {}, kAdv},
    {R::IgnoreLpgTime, SettingsId::kIgnorePetrolPulses, C::ValueList, true, true,
     "m_adv.m_ignoreLPGTime", range(0.0, 0.1, 2.01, true, 1), {}, kAdv},
    {R::InjectionPattern, SettingsId::kPetrolInjectionMode, C::TextList, true, true,
     "m_adv.m_injGroups", kNoValues, kInjectionItems, kPetrolAdv},
    {R::PetrolInjectors12V, SettingsId::kPetrolInjectors12V, C::CheckBox, true, true,
     "m_adv.m_engineSignalBehavior.plus12V", kNoValues, {}, kPetrolAdv},
    {R::ContinuousInjection, SettingsId::kContinuousInjection, C::CheckBox, true, true,
     "m_adv.m_flags.continuousInjection", kNoValues, {}, kAdv},
    {R::MaxRpm, SettingsId::kMaxRpm, C::ValueList, true, true, "m_base.m_maxRPMHigh",
     range(3000, 100, 8001, true, 0), {}, kBase},
    {R::MinGasRpm, SettingsId::kMinGasRpm, C::ValueList, true, true,
     "m_advancedSetup.m_minimalLPGRPM", range(500, 100, 2001, true, 0), {}, kAdvancedSetup},
    {R::PetrolCutOff, SettingsId::kPetrolCutOff, C::CheckBox, true, true, "m_adv.m_flags.cutOff",
     kNoValues, {}, kAdv},
    {R::CutOffPressure, SettingsId::kCutOffPressure, C::ValueList, true, true,
     "m_adv.m_cutOffPressSwitch", range(120, 1, 240, true, 0), {}, kAdv},
    {R::ReturnToGas, SettingsId::kReturnToGas, C::ValueList, true, true, "m_adv.m_cutOffExitDelay",
     range(0.0, 0.5, 5.0, true, 1), {}, kAdv},
};

bool bitSet(uint8_t flags, uint8_t bit) { return (flags & bit) != 0; }
void setBit(uint8_t& flags, uint8_t bit, bool on) {
    flags = static_cast<uint8_t>(on ? flags | bit : flags & ~bit);
}

uint8_t byteValue(double v) { return static_cast<uint8_t>(static_cast<int>(std::lround(v)) & 0xFF); }

std::string lowerText(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The values of a value list, rounded, in order.
std::vector<double> listNumbers(const SValueListSpec& v) {
    std::vector<double> out;
    for (double running = v.start; v.endInclusive ? running <= v.end : running < v.end; running += v.step) {
        const double value = v.factor != 0 ? v.factor * running : running;
        out.push_back(roundToPrecision(value, v.precision));
    }
    return out;
}

// The sensor columns a temperature list may be made for: those the sensor
// lists offer.
std::vector<unsigned> sensorColumns(const SSettingsRow& row) {
    std::vector<unsigned> out;
    if (row.temperatureSensor)
        for (const STextItem& item : settingsRow(*row.temperatureSensor).items)
            out.push_back(static_cast<unsigned>(item.value));
    return out;
}

// The numbers a row offers: a temperature's for one column, a value list's
// otherwise.
std::vector<double> rowNumbers(const SSettingsRow& row, std::optional<unsigned> column) {
    if (row.temperatureSensor)
        return temperatureValues(row, column.value_or(0));
    return listNumbers(row.values);
}

std::string itemText(const SSettingsRow& row, size_t index) {
    const STextItem& item = row.items[index];
    if (row.row == R::FuelType && currentLanguage() == kPortuguese && index < std::size(kPortugueseFuelNames))
        return std::string(kPortugueseFuelNames[index]);
    return item.translated ? translateMessage(item.text) : std::string(item.text);
}

}  // namespace

std::span<const SSettingsRow> settingsRows() { return kRows; }

const SSettingsRow& settingsRow(ESettingsRow row) { return kRows[static_cast<int>(row)]; }

const SSettingsRow* settingsRowByKey(std::string_view key) {
    for (const SSettingsRow& r : kRows)
        if (r.key == key)
            return &r;
    return nullptr;
}

double roundToPrecision(double value, int precision) {
    switch (precision) {
    case 0: return roundInt(value);
    case 1: return round1(value);
    case 2: return round2(value);
    default: return roundInt(value * 1000.0) / 1000.0 + 0.0;
    }
}

std::string formatListValue(double value, int precision) {
    char buf[64];
    switch (precision) {
    case 0: std::snprintf(buf, sizeof buf, "%d", static_cast<int>(roundInt(value))); break;
    case 1: std::snprintf(buf, sizeof buf, "%.1f", value); break;
    case 2: std::snprintf(buf, sizeof buf, "%.2f", value); break;
    default: std::snprintf(buf, sizeof buf, "%.3f", value); break;
    }
    return buf;
}

std::vector<double> temperatureValues(const SSettingsRow& row, unsigned column) {
    // A degree the column skips (where the sensor's curve is steep) would be
    // written as the row of the next colder degree and read back as that one.
    std::vector<double> out;
    for (double v : listNumbers(row.values))
        if (temperatureFromRaw(temperatureToRaw(v, column), column) == v)
            out.push_back(v);
    return out;
}

std::optional<unsigned> temperatureColumn(const SSettingsRow& row, const CLPGSettings& s) {
    if (!row.temperatureSensor)
        return std::nullopt;
    const std::optional<double> column = rowValue(s, *row.temperatureSensor);
    return static_cast<unsigned>(column.value_or(0));
}

std::string listValueText(const SSettingsRow& row, double value) {
    if (row.control == C::TextList) {
        for (size_t i = 0; i < row.items.size(); ++i)
            if (row.items[i].value == value)
                return itemText(row, i);
        return value == std::floor(value) ? std::to_string(static_cast<long long>(value)) : formatListValue(value, 3);
    }
    // A value between the list's steps shows the digits it has.
    int precision = row.values.precision;
    while (precision < 3 && roundToPrecision(value, precision) != value)
        ++precision;
    return formatListValue(value, precision);
}

std::vector<SOfferedValue> offeredValues(const SSettingsRow& row) {
    static const CLPGSettings standard = [] {
        CLPGSettings s;
        s.m_sensorsSetup.m_temprEngineSensor = 0;
        s.m_sensorsSetup.m_temprLPGSensor = 0;
        return s;
    }();
    return offeredValues(row, standard);
}

std::vector<SOfferedValue> offeredValues(const SSettingsRow& row, const CLPGSettings& s) {
    std::vector<SOfferedValue> out;
    if (row.control == C::ValueList) {
        for (double v : rowNumbers(row, temperatureColumn(row, s)))
            out.push_back({v, formatListValue(v, row.values.precision)});
    } else if (row.control == C::TextList) {
        for (size_t i = 0; i < row.items.size(); ++i)
            out.push_back({static_cast<double>(row.items[i].value), itemText(row, i)});
    }
    return out;
}

// ---- the record --------------------------------------------------------------------------

const std::array<uint8_t, kInjGroupCount>& injectionPattern(EInjectionPattern pattern) {
    static const std::array<uint8_t, kInjGroupCount> full{0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
    static const std::array<uint8_t, kInjGroupCount> half{0x55, 0xAA, 0, 0, 0, 0, 0, 0};
    static const std::array<uint8_t, kInjGroupCount> non{0xFF, 0, 0, 0, 0, 0, 0, 0};
    switch (pattern) {
    case EInjectionPattern::Full: return full;
    case EInjectionPattern::Half: return half;
    case EInjectionPattern::Non: return non;
    }
    return full;
}

uint8_t injectionPatternMask(int injCount) {
    return injCount == 4 ? 0x0F : injCount == 6 ? 0x3F : 0xFF;
}

std::optional<EInjectionPattern> recognisedInjectionPattern(const CLPGSettings& s) {
    const int count = std::clamp(s.m_devInfo.m_injCount, 0, kInjGroupCount);
    const uint8_t mask = injectionPatternMask(s.m_devInfo.m_injCount);
    for (EInjectionPattern p : {EInjectionPattern::Full, EInjectionPattern::Non, EInjectionPattern::Half}) {
        const auto& bytes = injectionPattern(p);
        bool same = true;
        for (int i = 0; i < count && same; ++i)
            same = (s.m_adv.m_injGroups[i] & mask) == (bytes[i] & mask);
        if (same)
            return p;
    }
    return std::nullopt;
}

SInjectorDefaults injectorDefaults(int injectorType) {
    switch (injectorType) {
    case 1: case 18: return {50, 4, 2.0};
    case 4: return {35, 3, 1.2};
    case 9: case 19: return {35, 3, 1.0};
    case 12: return {35, 3, 1.5};
    case 15: return {40, 3, 1.0};
    case 16: return {35, 3, 1.8};
    case 17: return {30, 2.5, 1.5};
    default: return {40, 4, 1.0};
    }
}

std::optional<double> rowValue(const CLPGSettings& s, ESettingsRow row) {
    auto bit = [](uint8_t flags, uint8_t b) { return bitSet(flags, b) ? 1.0 : 0.0; };
    switch (row) {
    case R::FuelType: return bit(s.m_advancedSetup.m_advancedFlags, kAdvancedFlagCng);
    case R::SwitchRpm: return s.m_base.m_switchRPM;
    case R::RpmSignal: return s.m_base.m_sparkDivider;
    case R::SwitchTempr: return s.m_base.m_switchTempr;
    case R::SwitchDelay: return s.m_base.m_switchDelay;
    case R::EmulatorDelay: return s.m_base.m_emulatorDelay;
    case R::SwitchPressure: return s.m_base.m_switchPressure;
    case R::InjectorType: return s.m_adv.m_injectorType;
    case R::InjectorWarming: return bit(s.m_adv.m_flags, kAdvFlagWarming);
    case R::WarmingTime: return s.m_adv.m_warmingTime;
    case R::PressureSensor: return bit(s.m_advancedSetup.m_advancedFlags, kAdvancedFlagAbsoluteMap);
    case R::ReducerTemprSensor: return s.m_sensorsSetup.m_temprEngineSensor;
    case R::GasTemprSensor: return s.m_sensorsSetup.m_temprLPGSensor;
    case R::Buzzer: return bit(s.m_base.m_flags, kBaseFlagBuzzer);
    case R::LambdaType: return s.m_sensorsSetup.m_lambdaType;
    case R::PressureRef: return s.m_base.m_pressureRef;
    case R::PressAverage: return s.m_base.m_pressAverageCount;
    case R::MinLpgTime: return s.m_adv.m_minLPGTime;
    case R::IgnoreLpgTime: return s.m_adv.m_ignoreLPGTime;
    case R::InjectionPattern: {
        std::optional<EInjectionPattern> p = recognisedInjectionPattern(s);
        if (!p)
            return std::nullopt;
        return static_cast<double>(static_cast<int>(*p));
    }
    case R::PetrolInjectors12V: return bit(s.m_adv.m_engineSignalBehavior, kEngineSignal12V);
    case R::ContinuousInjection: return bit(s.m_adv.m_flags, kAdvFlagContinuous);
    case R::MaxRpm: return s.m_base.m_maxRPMHigh;
    case R::MinGasRpm: return s.m_advancedSetup.m_minimalLPGRPM;
    case R::PetrolCutOff: return bit(s.m_adv.m_flags, kAdvFlagCutOff);
    case R::CutOffPressure: return s.m_adv.m_cutOffPressSwitch;
    case R::ReturnToGas: return s.m_adv.m_cutOffExitDelay;
    }
    return std::nullopt;
}

void storeRowValue(CLPGSettings& s, ESettingsRow row, double value) {
    const bool on = value != 0;
    switch (row) {
    case R::FuelType: setBit(s.m_advancedSetup.m_advancedFlags, kAdvancedFlagCng, on); break;
    case R::SwitchRpm: s.m_base.m_switchRPM = value; break;
    case R::RpmSignal: s.m_base.m_sparkDivider = byteValue(value); break;
    case R::SwitchTempr: s.m_base.m_switchTempr = value; break;
    case R::SwitchDelay: s.m_base.m_switchDelay = value; break;
    case R::EmulatorDelay: s.m_base.m_emulatorDelay = value; break;
    case R::SwitchPressure: s.m_base.m_switchPressure = value; break;
    case R::InjectorType: {
        s.m_adv.m_injectorType = byteValue(value);
        const SInjectorDefaults d = injectorDefaults(s.m_adv.m_injectorType);
        s.m_adv.m_pwm = d.pwm;
        s.m_adv.m_pwmOffset = d.pwmOffset;
        s.m_adv.m_injectorWarmingImpulse = d.warmingImpulse;
        break;
    }
    case R::InjectorWarming: setBit(s.m_adv.m_flags, kAdvFlagWarming, on); break;
    case R::WarmingTime: s.m_adv.m_warmingTime = value; break;
    case R::PressureSensor: setBit(s.m_advancedSetup.m_advancedFlags, kAdvancedFlagAbsoluteMap, on); break;
    case R::ReducerTemprSensor: s.m_sensorsSetup.m_temprEngineSensor = byteValue(value); break;
    case R::GasTemprSensor: s.m_sensorsSetup.m_temprLPGSensor = byteValue(value); break;
    case R::Buzzer: setBit(s.m_base.m_flags, kBaseFlagBuzzer, on); break;
    case R::LambdaType: s.m_sensorsSetup.m_lambdaType = byteValue(value); break;
    case R::PressureRef: s.m_base.m_pressureRef = value; break;
    case R::PressAverage: s.m_base.m_pressAverageCount = value; break;
    case R::MinLpgTime: s.m_adv.m_minLPGTime = value; break;
    case R::IgnoreLpgTime: s.m_adv.m_ignoreLPGTime = value; break;
    case R::InjectionPattern: {
        const int choice = static_cast<int>(std::lround(value));
        const auto& bytes = injectionPattern(static_cast<EInjectionPattern>(std::clamp(choice, 0, 2)));
        const uint8_t mask = injectionPatternMask(s.m_devInfo.m_injCount);
        for (int i = 0; i < kInjGroupCount; ++i)
            s.m_adv.m_injGroups[i] = static_cast<uint8_t>(bytes[i] & mask);
        break;
    }
    case R::PetrolInjectors12V: setBit(s.m_adv.m_engineSignalBehavior, kEngineSignal12V, on); break;
    case R::ContinuousInjection: setBit(s.m_adv.m_flags, kAdvFlagContinuous, on); break;
    case R::MaxRpm:
        s.m_base.m_maxRPMHigh = value;
        s.m_base.m_maxRPMLow = value - kMaxRpmLowGap;
        setBit(s.m_base.m_flags, kBaseFlagMaxRpm, value != kTopMaxRpm);
        break;
    case R::MinGasRpm:
        s.m_advancedSetup.m_minimalLPGRPM = value;
        setBit(s.m_advancedSetup.m_advancedFlags, kAdvancedFlagMinRpm, value != kBaseMinGasRpm);
        break;
    case R::PetrolCutOff: setBit(s.m_adv.m_flags, kAdvFlagCutOff, on); break;
    case R::CutOffPressure: s.m_adv.m_cutOffPressSwitch = value; break;
    case R::ReturnToGas: s.m_adv.m_cutOffExitDelay = value; break;
    }
}

bool stepWritesGroup(EWriteStep step) { return step != W::PetrolWait && step != W::Reset; }

ESettingsGroup groupOfStep(EWriteStep step) {
    switch (step) {
    case W::WriteAdv: return ESettingsGroup::Adv;
    case W::WriteAdvancedSetup: return ESettingsGroup::AdvancedSetup;
    case W::WriteSensorsSetup: return ESettingsGroup::SensorsSetup;
    default: return ESettingsGroup::Base;
    }
}

std::vector<ESettingsGroup> writtenGroups(const SSettingsRow& row) {
    std::vector<ESettingsGroup> out;
    for (ESettingsGroup g : {ESettingsGroup::SensorsSetup, ESettingsGroup::Base, ESettingsGroup::Adv,
                             ESettingsGroup::AdvancedSetup})
        for (EWriteStep s : row.steps)
            if (stepWritesGroup(s) && groupOfStep(s) == g) {
                out.push_back(g);
                break;
            }
    return out;
}

// ---- q385ctl's values --------------------------------------------------------------------

namespace {

std::vector<std::string> valueNames(const SSettingsRow& row, std::optional<unsigned> column) {
    std::vector<std::string> out;
    switch (row.control) {
    case C::CheckBox:
        out = {"on", "off"};
        break;
    case C::ValueList:
        for (double v : rowNumbers(row, column))
            out.push_back(formatListValue(v, row.values.precision));
        break;
    case C::TextList:
        for (const STextItem& item : row.items)
            out.push_back(item.token.empty() ? std::to_string(item.value) : std::string(item.token));
        break;
    }
    return out;
}

// The number a text names among `values`; tokens of text items first.
std::optional<double> parseValue(const SSettingsRow& row, std::string_view text, const std::vector<double>& values);

std::string valuesSummary(const SSettingsRow& row, std::optional<unsigned> column) {
    if (row.control == C::ValueList) {
        const std::vector<double> v = rowNumbers(row, column);
        if (v.size() < 2)
            return v.empty() ? std::string() : formatListValue(v.front(), row.values.precision);
        const int p = row.values.precision;
        bool evenSteps = true;
        for (size_t i = 2; i < v.size() && evenSteps; ++i)
            evenSteps = std::fabs((v[i] - v[i - 1]) - (v[1] - v[0])) < 1e-9;
        if (evenSteps)
            // The first two show the step; no word that would need translating.
            return formatListValue(v[0], p) + ", " + formatListValue(v[1], p) + " .. " + formatListValue(v.back(), p);
    }
    std::string out;
    for (const std::string& name : valueNames(row, column))
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace

std::vector<std::string> cliValueNames(const SSettingsRow& row) { return valueNames(row, std::nullopt); }

std::vector<std::string> cliValueNames(const SSettingsRow& row, const CLPGSettings& s) {
    return valueNames(row, temperatureColumn(row, s));
}

std::optional<double> parseCliValue(const SSettingsRow& row, std::string_view text, const CLPGSettings& s) {
    if (row.control != C::ValueList)
        return parseCliValue(row, text);
    return parseValue(row, text, rowNumbers(row, temperatureColumn(row, s)));
}

std::optional<double> parseCliValue(const SSettingsRow& row, std::string_view text) {
    std::vector<double> values;
    if (row.control == C::ValueList) {
        if (row.temperatureSensor) {
            // Before the controller is asked which sensor it has: any sensor's degrees.
            for (unsigned column : sensorColumns(row))
                for (double v : temperatureValues(row, column))
                    values.push_back(v);
        } else {
            values = listNumbers(row.values);
        }
    } else if (row.control == C::TextList) {
        for (const STextItem& item : row.items)
            values.push_back(item.value);
    }
    return parseValue(row, text, values);
}

namespace {

std::optional<double> parseValue(const SSettingsRow& row, std::string_view text, const std::vector<double>& values) {
    const std::string word = lowerText(text);
    if (row.control == C::CheckBox) {
        if (word == "on" || word == "1")
            return 1.0;
        if (word == "off" || word == "0")
            return 0.0;
        return std::nullopt;
    }
    if (row.control == C::TextList)
        for (const STextItem& item : row.items)
            if (!item.token.empty() && lowerText(item.token) == word)
                return static_cast<double>(item.value);
    // A number, written out in full (no spaces, nothing after it).
    if (word.empty() || std::isspace(static_cast<unsigned char>(word.front())))
        return std::nullopt;
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    if (end != word.c_str() + word.size() || !std::isfinite(number))
        return std::nullopt;
    for (double v : values)
        if (std::fabs(v - number) < 1e-9)
            return v;
    return std::nullopt;
}

}  // namespace

std::string cliValueName(const SSettingsRow& row, double value) {
    switch (row.control) {
    case C::CheckBox:
        return value != 0 ? "on" : "off";
    case C::ValueList:
        return formatListValue(value, row.values.precision);
    case C::TextList:
        for (const STextItem& item : row.items)
            if (item.value == value && !item.token.empty())
                return std::string(item.token);
        break;
    }
    if (value == std::floor(value))
        return std::to_string(static_cast<long long>(value));
    return formatListValue(value, 3);
}

std::string cliValuesSummary(const SSettingsRow& row) {
    if (!row.temperatureSensor)
        return valuesSummary(row, std::nullopt);
    // Each sensor's degrees, named by the sensor.
    std::string out;
    const SSettingsRow& sensor = settingsRow(*row.temperatureSensor);
    for (unsigned column : sensorColumns(row))
        out += (out.empty() ? "" : "; ") + listValueText(sensor, column) + ": " + valuesSummary(row, column);
    return out;
}

std::string cliValuesSummary(const SSettingsRow& row, const CLPGSettings& s) {
    return valuesSummary(row, temperatureColumn(row, s));
}

// ---- the rows' tooltips ------------------------------------------------------------------

std::string settingsRowUnit(ESettingsRow row) {
    switch (row) {
    case R::SwitchRpm:
    case R::MaxRpm:
    case R::MinGasRpm: return translateMessage(msg::kUnitRpm);
    case R::SwitchDelay:
    case R::EmulatorDelay:
    case R::WarmingTime:
    case R::PressAverage:
    case R::ReturnToGas: return translateMessage(msg::kUnitSecond);
    case R::SwitchTempr: return "\xC2\xB0" "C";
    case R::SwitchPressure:
    case R::PressureRef:
    case R::CutOffPressure: return "kPa";
    case R::MinLpgTime:
    case R::IgnoreLpgTime: return "ms";
    default: return {};
    }
}

std::string settingsRowTip(const SSettingsRow& row, const std::vector<SOfferedValue>& offered) {
    if (row.control == ESettingsControl::CheckBox)
        return translateMessage(msg::kTipCheckBox);
    std::string tip;
    if (row.control == ESettingsControl::TextList) {
        tip = translateMessage(msg::kTipChoices);
        for (size_t i = 0; i < offered.size(); ++i)
            tip += (i ? ", " : "") + offered[i].text;
        return tip;
    }
    const std::string unit = settingsRowUnit(row.row);
    if (!unit.empty())
        tip = translateMessage(msg::kTipUnit) + unit + "\n";
    tip += translateMessage(msg::kTipRange);
    if (offered.empty())
        return tip;
    tip += offered.front().text + " \xE2\x80\xA6 " + offered.back().text;
    if (!unit.empty())
        tip += " " + unit;
    // The step when the list keeps one (a coarse temperature sensor does not).
    if (offered.size() >= 2) {
        const double step = offered[1].value - offered[0].value;
        bool even = true;
        for (size_t i = 1; i < offered.size(); ++i)
            even = even && std::abs(offered[i].value - offered[i - 1].value - step) < 1e-6;
        if (even)
            tip += translateMessage(msg::kTipStep) + formatListValue(step, row.values.precision);
    }
    return tip;
}
