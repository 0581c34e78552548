/*
 * Builds, once, a table of settings rows and answers questions about it. Each row ties a key to a
 * CLPGSettings field (reached through a field function), to a block, byte offset, width and raw
 * rule on the controller, and optionally to a screen row with its value or text list and write
 * steps. The small constexpr builders make a row and the modifiers copy it and change single
 * members. The table's order is the settings file's key order: settingsFileParams and
 * backupOnlyParams expand array rows into one keyed entry per element, each pointing back into the
 * static table. paramLimits, paramFromRaw and paramToRaw convert between raw numbers and shown
 * values by the row's rule, and SFieldRef reads and writes any numeric field as a double.
 */
#include "data/parammeta.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/protocol.h"
#include "data/rawrules.h"
#include "data/tempertable.h"
#include "lang/controlids.h"
#include "lang/messages.h"

// ---- field references -------------------------------------------------------------------

double SFieldRef::number() const {
    // Widens whatever integer type the field holds to a double; a text field has no number and
    // gives 0.
    switch (type) {
    case EType::Double: return *static_cast<double*>(at);
    case EType::U8: return *static_cast<uint8_t*>(at);
    case EType::U16: return *static_cast<uint16_t*>(at);
    case EType::U32: return *static_cast<uint32_t*>(at);
    case EType::I32: return *static_cast<int32_t*>(at);
    case EType::Text: break;
    }
    return 0;
}

void SFieldRef::setNumber(double v) const {
    // Double fields take the value as it is; every integer type goes through the 64-bit wrap
    // below.
    if (type == EType::Double) {
        *static_cast<double*>(at) = v;
        return;
    }
    // Truncated towards zero, then the field keeps the low bits.
    uint64_t bits = 0;
    // NaN and infinities store 0. For finite v, trunc drops the fraction and fmod by 2^64 keeps
    // the result inside 64 bits, so the conversion to uint64_t stays defined. A negative t is
    // stored as its two's complement: -1.7 truncates to -1, bits becomes 2^64-1, and a U8 field
    // gets 255. A value of 300 gives a U8 field 44.
    if (std::isfinite(v)) {
        const double t = std::fmod(std::trunc(v), 18446744073709551616.0);  // |t| < 2^64
        bits = t < 0 ? uint64_t{0} - static_cast<uint64_t>(-t) : static_cast<uint64_t>(t);
    }
    switch (type) {
    case EType::U8: *static_cast<uint8_t*>(at) = static_cast<uint8_t>(bits); break;
    case EType::U16: *static_cast<uint16_t*>(at) = static_cast<uint16_t>(bits); break;
    case EType::U32: *static_cast<uint32_t*>(at) = static_cast<uint32_t>(bits); break;
    // Narrowing through uint32_t first keeps the step to int32_t well defined: 3e9 stores
    // -1294967296.
    case EType::I32: *static_cast<int32_t*>(at) = static_cast<int32_t>(static_cast<uint32_t>(bits)); break;
    // Text fields are left as they are.
    default: break;
    }
}

namespace {

using B = EBlock;
using X = EParamIndex;
using U = ERawRule;
using T = ETemperColumn;
using R = ESettingsRow;
using C = ESettingsControl;

// Whether a row is a key of the settings file.
constexpr bool kInFile = true;
constexpr bool kNotInFile = false;
// A field kept by the program only.
constexpr std::optional<EBlock> kNoBlock{};

// Makes a captureless lambda from an expression over the settings s and the element index i, so
// that it converts to the plain function pointer the rows store. Scalar rows ignore i, and the
// cast to void keeps that from warning. Array rows use i in the expression, as in
// s.m_base.m_pcStamp[i].
#define Q385_FIELD(expr) [](CLPGSettings & s, int i) { (void)i; return fieldRef(expr); }

// ---- builders ----
constexpr int64_t kI32Low = std::numeric_limits<int32_t>::min();
// Raw ranges for rows read as signed or unsigned 32-bit whole numbers.
constexpr int64_t kI32High = std::numeric_limits<int32_t>::max();
constexpr int64_t kU32High = std::numeric_limits<uint32_t>::max();

// A field of the file travelling at a byte of a block.
constexpr SParamMeta field(std::string_view key, bool inFile, SFieldRef (*f)(CLPGSettings&, int), std::optional<EBlock> block, int byte,
                           int width, U rule, int64_t rawLow, int64_t rawHigh) {
    // Every builder below starts here, so a row's block, byte offset, width in bytes, raw rule and
    // raw range are set in one place.
    SParamMeta p;
    p.key = key;
    p.inFile = inFile;
    p.field = f;
    p.block = block;
    p.byte = byte;
    p.width = width;
    p.rule = rule;
    p.rawLow = rawLow;
    p.rawHigh = rawHigh;
    return p;
}
constexpr SParamMeta byteField(std::string_view key, bool inFile, SFieldRef (*f)(CLPGSettings&, int), std::optional<EBlock> block,
                               int byte, U rule = U::Plain) {
    // A one-byte field whose raw value covers 0..255, with the Plain rule unless one is given.
    return field(key, inFile, f, block, byte, 1, rule, 0, 255);
}
constexpr SParamMeta temperature(std::string_view key, SFieldRef (*f)(CLPGSettings&, int), std::optional<EBlock> block, int byte,
                                 T column) {
    // Temperature rows start outside the file; every call below wraps them in in(..., kInFile).
    // The column decides which reading column paramFromRaw and paramToRaw use, through columnOf.
    SParamMeta p = field(key, kNotInFile, f, block, byte, 1, U::Temperature, 0, 255);
    p.column = column;
    return p;
}
// The modifiers take and return a row by value, so they nest in any order inside a constexpr
// expression.
constexpr SParamMeta in(SParamMeta p, bool inFile) {
    p.inFile = inFile;
    return p;
}
constexpr SParamMeta array(SParamMeta p, X index, int count) {
    // index decides how fileKey writes each element's bracket. count decides how many entries
    // settingsFileParams and backupOnlyParams make for the row.
    p.index = index;
    p.count = count;
    return p;
}
constexpr SParamMeta whole(SParamMeta p) {
    // paramLimits hands wholeOnly to Offset100 limits, in the place where integer fields pass
    // true.
    p.wholeOnly = true;
    return p;
}
// A field of the controller that the settings file does not hold, kept on a
// backup's own lines at this place.
constexpr SParamMeta backedUp(SParamMeta p, int place) {
    // backupOnlyParams keeps rows whose place is above 0 and sorts them by it, so places order the
    // backup lines wherever the row sits in the table. The places used here are 1 to 8, each once.
    p.backupPlace = place;
    return p;
}
// A 16-bit field the line carries low byte first.
constexpr SParamMeta lowByteFirst(SParamMeta p) {
    // Only the mount date row sets this.
    p.lowByteFirst = true;
    return p;
}

// The screen's part of a row.
constexpr SParamMeta screen(SParamMeta p, R row, int32_t labelId, C control, bool advanced,
                            std::span<const SWriteStep> steps) {
    // Sets shown. A caller can clear it afterwards, as the lambda type row does, to keep a row's
    // screen data while leaving it off the screen.
    p.row = row;
    p.labelId = labelId;
    p.control = control;
    p.advanced = advanced;
    p.shown = true;
    p.steps = steps;
    return p;
}
constexpr SParamMeta offers(SParamMeta p, double start, double step, double end, bool inclusive, int precision,
                          std::string_view unit, bool translated = false) {
    // The value list's factor starts at 0. The pressure averaging row sets its own factor
    // afterwards.
    p.values = SValueListMeta{start, step, end, inclusive, precision, 0};
    p.unit = unit;
    p.unitTranslated = translated;
    return p;
}
constexpr SParamMeta choices(SParamMeta p, std::span<const STextItem> items) {
    p.items = items;
    return p;
}
// A view of one bit of a flags field, under a key of its own.
constexpr SParamMeta bitOf(std::string_view key, SFieldRef (*f)(CLPGSettings&, int), uint8_t bit) {
    // The bit row has no block, byte or rule of its own. It reads and writes through the same
    // field function as the row of the flags byte, and its raw range 0..1 is the bit's state.
    SParamMeta p;
    p.key = key;
    p.field = f;
    p.bit = bit;
    p.rawLow = 0;
    p.rawHigh = 1;
    return p;
}

// ---- write sequences ----
constexpr SWriteStep kBase[] = {writeStep(B::Base)};
constexpr SWriteStep kAdv[] = {writeStep(B::Adv)};
constexpr SWriteStep kAdvancedSetup[] = {writeStep(B::Extended)};
constexpr SWriteStep kSensors[] = {writeStep(B::Sensors)};
// The petrol sequences put the block write between the wait step and the reset step, in that
// order.
constexpr SWriteStep kPetrolAdvancedSetup[] = {kPetrolWaitStep, writeStep(B::Extended), kResetStep};
constexpr SWriteStep kPetrolAdv[] = {kPetrolWaitStep, writeStep(B::Adv), kResetStep};
// A sensor type change also writes base and adv, because those blocks hold temperature bytes read
// through the reducer and gas columns.
constexpr SWriteStep kSensorColumns[] = {writeStep(B::Base), writeStep(B::Adv), writeStep(B::Sensors)};

// ---- text lists ----
constexpr STextItem kFuelItems[] = {
    {0, "LPG", false, "LPG"},
    {1, "CNG", false, "CNG"},
};
// In each item, the third member is true exactly where the text comes from msg and false where the
// text is written out. The fourth text is empty for most items.
constexpr STextItem kRpmSignalItems[] = {
    {1, msg::kCoilPer1Cylinder, true, {}},  {2, msg::kCoilPer2Cylinders, true, {}},
    {3, msg::kCoilPer3Cylinders, true, {}}, {4, msg::kCoilPer4Cylinders, true, {}},
    {5, msg::kCoilPer5Cylinders, true, {}}, {6, msg::kCoilPer6Cylinders, true, {}},
    {7, msg::kCoilPer8Cylinders, true, {}},
};
// The values are not in ascending order. Each value here has its own case in injectorDefaults; any
// other type falls to that function's default.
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

// ---- bits and derived fields ----
// The flag bits are named in data/protocol.h.
using namespace proto;

// The speed at which the maximum-speed limit is off, and the lowest gas speed
// that needs no bit.
constexpr double kTopMaxRpm = 8000;
constexpr double kMaxRpmLowGap = 1000;
constexpr double kBaseMinGasRpm = 500;

// Sets or clears the bit. The cast is needed because ~bit and the OR both promote to int.
void setFlag(uint8_t& flags, uint8_t bit, bool on) {
    flags = static_cast<uint8_t>(on ? flags | bit : flags & ~bit);
}

// Reads the injector type from the settings, not from the value passed in, so it must run after
// the new type is stored. It then overwrites pwm, pwm offset and warming impulse with that type's
// defaults.
void deriveInjectorDefaults(CLPGSettings& s, double) {
    const SInjectorDefaults d = injectorDefaults(s.m_adv.m_injectorType);
    s.m_adv.m_pwm = d.pwm;
    s.m_adv.m_pwmOffset = d.pwmOffset;
    s.m_adv.m_injectorWarmingImpulse = d.warmingImpulse;
}
// Keeps the lower maximum speed 1000 below the upper one, and sets the base flag unless the top
// value 8000 was chosen. So 6000 gives a low of 5000 with the flag set, and 8000 gives 7000 with
// the flag cleared.
void deriveMaxRpm(CLPGSettings& s, double value) {
    s.m_base.m_maxRPMLow = value - kMaxRpmLowGap;
    setFlag(s.m_base.m_flags, kBaseFlagMaxRpm, value != kTopMaxRpm);
}
// The advanced flag is set for any minimum gas speed except 500: 1200 sets it and 500 clears it.
void deriveMinGasRpm(CLPGSettings& s, double value) {
    setFlag(s.m_advancedSetup.m_advancedFlags, kAdvancedFlagMinRpm, value != kBaseMinGasRpm);
}
// Shows the group bytes as one choice, or as nothing when they match none of the three patterns.
// The number returned is the pattern's enum value, the same numbers kInjectionItems lists.
std::optional<double> injectionPatternView(const CLPGSettings& s) {
    const std::optional<EInjectionPattern> p = recognisedInjectionPattern(s);
    if (!p)
        return std::nullopt;
    return static_cast<double>(static_cast<int>(*p));
}
void storeInjectionPattern(CLPGSettings& s, double value) {
    // Rounds the chosen number and clamps it to 0..2, so 2.4 picks 2 and -1 picks 0. It then
    // writes every group byte from that pattern, masked to the controller's injector count.
    const int choice = static_cast<int>(std::lround(value));
    const auto& bytes = injectionPattern(static_cast<EInjectionPattern>(std::clamp(choice, 0, 2)));
    const uint8_t mask = injectionPatternMask(s.m_devInfo.m_injCount);
    for (int i = 0; i < kInjGroupCount; ++i)
        s.m_adv.m_injGroups[i] = static_cast<uint8_t>(bytes[i] & mask);
}

// ---- the rows, in the order of the settings file ----
using FieldFn = SFieldRef (*)(CLPGSettings&, int);
using Table = std::vector<SParamMeta>;

constexpr int64_t kSpeedLow = 1, kSpeedHigh = 65535;  // period 0 (speed 0) is taken apart
constexpr std::string_view kRpm = msg::kUnitRpm;
constexpr std::string_view kSecond = msg::kUnitSecond;
constexpr std::string_view kCelsius = "\xC2\xB0" "C";

// Speed rows are two bytes wide, with raw range 1..65535 and the Speed rule.
SParamMeta speed(std::string_view key, bool inFile, FieldFn f, std::optional<EBlock> block, int byte) {
    return field(key, inFile, f, block, byte, 2, U::Speed, kSpeedLow, kSpeedHigh);
}
// Rows the program writes to the file that have no block: byte -1 and width 0 mark that nothing
// travels to the controller, and the Kept rule passes the number through.
SParamMeta kept(std::string_view key, FieldFn f) { return field(key, kInFile, f, kNoBlock, -1, 0, U::Kept, 0, 0); }

// Version block layout: flags1 at bytes 0..3, flags2 at 4..7, production date at 8..9, version at
// 10..11, serial from 12, injector count at 28 and device id at 29. Statistic fields sit at 0, 4
// and 8 of their own block.
void addIdentityRows(Table& t) {
    t.push_back(kept("m_timeStamp", Q385_FIELD(s.m_timeStamp)));
    t.push_back(field("m_devInfo.m_version", kInFile, Q385_FIELD(s.m_devInfo.m_version), B::Version, 10, 2,
                      U::Plain, kI32Low, kI32High));
    t.push_back(field("m_devInfo.m_injCount", kInFile, Q385_FIELD(s.m_devInfo.m_injCount), B::Version, 28, 1,
                      U::Plain, kI32Low, kI32High));
    t.push_back(field("m_devInfo.m_serial", kInFile, Q385_FIELD(s.m_devInfo.m_serial), B::Version, 12,
                      static_cast<int>(kSerialBytes), U::Serial, 0, 0));
    t.push_back(field("m_devInfo.m_prodDate", kInFile, Q385_FIELD(s.m_devInfo.m_prodDate), B::Version, 8, 2,
                      U::DayCount, 0, 65535));
    t.push_back(field("m_devInfo.m_flags1", kInFile, Q385_FIELD(s.m_devInfo.m_flags1), B::Version, 0, 4,
                      U::Plain, 0, kU32High));
    t.push_back(field("m_devInfo.m_flags2", kInFile, Q385_FIELD(s.m_devInfo.m_flags2), B::Version, 4, 4,
                      U::Plain, 0, kU32High));
    t.push_back(byteField("m_devInfo.m_deviceID", kInFile, Q385_FIELD(s.m_devInfo.m_deviceID), B::Version, 29));
    t.push_back(field("m_devInfo.m_statistic.gas", kInFile, Q385_FIELD(s.m_devInfo.m_statistic.gas),
                      B::Statistic, 0, 4, U::Plain, 0, kU32High));
    t.push_back(field("m_devInfo.m_statistic.lpg", kInFile, Q385_FIELD(s.m_devInfo.m_statistic.lpg),
                      B::Statistic, 4, 4, U::Plain, 0, kU32High));
    t.push_back(field("m_devInfo.m_statistic.modify", kInFile, Q385_FIELD(s.m_devInfo.m_statistic.modify),
                      B::Statistic, 8, 2, U::Plain, 0, 65535));
    t.push_back(kept("m_carInfo.m_vendor", Q385_FIELD(s.m_carInfo.m_vendor)));
    t.push_back(kept("m_carInfo.m_model", Q385_FIELD(s.m_carInfo.m_model)));
    t.push_back(kept("m_carInfo.m_engine", Q385_FIELD(s.m_carInfo.m_engine)));
    t.push_back(kept("m_carInfo.m_power", Q385_FIELD(s.m_carInfo.m_power)));
    t.push_back(kept("m_carInfo.m_prodYear", Q385_FIELD(s.m_carInfo.m_prodYear)));
    t.push_back(kept("m_carInfo.m_injectors", Q385_FIELD(s.m_carInfo.m_injectors)));
    t.push_back(kept("m_carInfo.m_reductorPress", Q385_FIELD(s.m_carInfo.m_reductorPress)));
}

// Base block rows, in file order. Rows passed through screen() appear on the settings screen and
// write the base block when changed.
void addBaseRows(Table& t) {
    constexpr bool g = kInFile;
    const B b = B::Base;
    t.push_back(offers(screen(speed("m_base.m_switchRPM", g, Q385_FIELD(s.m_base.m_switchRPM), b, 0), R::SwitchRpm,
                              SettingsId::kSwitchRpm, C::ValueList, false, kBase),
                       500, 100, 5000, true, 0, kRpm, true));
    // Built in steps because the row also records the reducer sensor row, a member that no builder
    // sets.
    SParamMeta switchTempr = offers(screen(in(temperature("m_base.m_switchTempr", Q385_FIELD(s.m_base.m_switchTempr),
                                                          b, 6, T::Reducer), g),
                                           R::SwitchTempr, SettingsId::kSwitchTemperature, C::ValueList, false, kBase),
                                    0, 1, 70, true, 0, kCelsius);
    switchTempr.temperatureSensor = R::ReducerTemprSensor;
    t.push_back(switchTempr);
    t.push_back(choices(screen(byteField("m_base.m_sparkDivider", g, Q385_FIELD(s.m_base.m_sparkDivider), b, 4),
                               R::RpmSignal, SettingsId::kRpmSignal, C::TextList, false, kBase),
                        kRpmSignalItems));
    t.push_back(offers(screen(byteField("m_base.m_switchPressure", g, Q385_FIELD(s.m_base.m_switchPressure), b, 5,
                                        U::Pressure),
                              R::SwitchPressure, SettingsId::kPetrolSwitchPressure, C::ValueList, false, kBase),
                       0, 1, 100, true, 0, "kPa"));
    t.push_back(offers(screen(byteField("m_base.m_switchDelay", g, Q385_FIELD(s.m_base.m_switchDelay), b, 7,
                                        U::HalfUnit),
                              R::SwitchDelay, SettingsId::kSwitchDelay, C::ValueList, false, kBase),
                       0, 1, 120, true, 0, kSecond, true));
    // No screen row. m_base.m_flags is changed through the buzzer bit view and deriveMaxRpm.
    t.push_back(field("m_base.m_switchMinGasTime", g, Q385_FIELD(s.m_base.m_switchMinGasTime), b, 2, 2, U::TimeTick,
                      0, 65535));
    t.push_back(byteField("m_base.m_flags", g, Q385_FIELD(s.m_base.m_flags), b, 12));
    t.push_back(offers(screen(byteField("m_base.m_emulatorDelay", g, Q385_FIELD(s.m_base.m_emulatorDelay), b, 20,
                                        U::Step25ms),
                              R::EmulatorDelay, SettingsId::kSequentialSwitch, C::ValueList, false, kBase),
                       0.0, 0.1, 5.1, false, 1, kSecond, true));
    // The raw range is signed; paramToRaw casts Tenths results to int8_t so they land in
    // -128..127.
    t.push_back(field("m_base.m_pressureGain", g, Q385_FIELD(s.m_base.m_pressureGain), b, 14, 1, U::Tenths, -128,
                      127));
    t.push_back(offers(screen(byteField("m_base.m_pressureRef", g, Q385_FIELD(s.m_base.m_pressureRef), b, 13,
                                        U::Pressure),
                              R::PressureRef, SettingsId::kReducerPressure, C::ValueList, true, kBase),
                       50, 1, 200, true, 0, "kPa"));
    SParamMeta average = offers(screen(byteField("m_base.m_pressAverageCount", g,
                                                 Q385_FIELD(s.m_base.m_pressAverageCount), b, 15, U::PressAverage),
                                       R::PressAverage, SettingsId::kPressureAveraging, C::ValueList, true, kBase),
                                1, 1, 20, true, 1, kSecond, true);
    // 0.2 matches the divisor 5 that paramLimits uses for PressAverage.
    average.values.factor = 0.2;
    t.push_back(average);
    t.push_back(in(temperature("m_base.m_temprRef", Q385_FIELD(s.m_base.m_temprRef), b, 16, T::Gas), g));
    t.push_back(byteField("m_base.m_temprGain", g, Q385_FIELD(s.m_base.m_temprGain), b, 17, U::TemprGain));
    t.push_back(in(temperature("m_base.m_temprBottom", Q385_FIELD(s.m_base.m_temprBottom), b, 18, T::Gas), g));
    t.push_back(in(temperature("m_base.m_temprUpper", Q385_FIELD(s.m_base.m_temprUpper), b, 19, T::Gas), g));
    t.push_back(byteField("m_base.m_minVCC", g, Q385_FIELD(s.m_base.m_minVCC), b, 22, U::SupplyVoltage));
    t.push_back(in(temperature("m_base.m_maxTemprInside", Q385_FIELD(s.m_base.m_maxTemprInside), b, 21,
                               T::Standard),
                   g));
    // Changing the upper maximum speed also rewrites m_maxRPMLow and the base flag through
    // deriveMaxRpm, so the low row below has no screen of its own.
    SParamMeta maxRpm = offers(screen(speed("m_base.m_maxRPMHigh", g, Q385_FIELD(s.m_base.m_maxRPMHigh), b, 8),
                                      R::MaxRpm, SettingsId::kMaxRpm, C::ValueList, true, kBase),
                               3000, 100, 8001, true, 0, kRpm, true);
    maxRpm.derive = deriveMaxRpm;
    t.push_back(maxRpm);
    t.push_back(speed("m_base.m_maxRPMLow", g, Q385_FIELD(s.m_base.m_maxRPMLow), b, 10));
    // Four stamp bytes at 24..27, keyed [0]..[3], kept out of the settings file and stored second
    // among the backup lines.
    t.push_back(backedUp(array(byteField("m_base.m_pcStamp", kNotInFile, Q385_FIELD(s.m_base.m_pcStamp[i]), b, 24),
                               X::FromZero, 4),
                         2));
}

// m_pwmOffset, m_pwm and m_injectorWarmingImpulse have no screen row; deriveInjectorDefaults fills
// them when the injector type changes.
void addAdvRows(Table& t) {
    constexpr bool g = kInFile;
    const B b = B::Adv;
    t.push_back(byteField("m_adv.m_pwmOffset", g, Q385_FIELD(s.m_adv.m_pwmOffset), b, 1, U::TimeByte));
    t.push_back(byteField("m_adv.m_pwm", g, Q385_FIELD(s.m_adv.m_pwm), b, 2, U::Pwm));
    t.push_back(byteField("m_adv.m_injectorWarmingImpulse", g, Q385_FIELD(s.m_adv.m_injectorWarmingImpulse), b, 3,
                          U::TimeByte));
    t.push_back(offers(screen(byteField("m_adv.m_warmingTime", g, Q385_FIELD(s.m_adv.m_warmingTime), b, 4,
                                        U::HalfUnit),
                              R::WarmingTime, SettingsId::kWarmingTime, C::ValueList, false, kAdv),
                       0, 1, 120, true, 0, kSecond, true));
    t.push_back(in(temperature("m_adv.m_warmingUpperTempr", Q385_FIELD(s.m_adv.m_warmingUpperTempr), b, 5,
                               T::Reducer),
                   g));
    // Built in steps so that deriveInjectorDefaults can be attached.
    SParamMeta injector = choices(screen(byteField("m_adv.m_injectorType", g, Q385_FIELD(s.m_adv.m_injectorType), b,
                                                   0),
                                         R::InjectorType, SettingsId::kLpgInjectors, C::TextList, false, kAdv),
                                  kInjectorItems);
    injector.derive = deriveInjectorDefaults;
    t.push_back(injector);
    t.push_back(offers(screen(byteField("m_adv.m_minLPGTime", g, Q385_FIELD(s.m_adv.m_minLPGTime), b, 6,
                                        U::TimeByte),
                              R::MinLpgTime, SettingsId::kMinLpgTime, C::ValueList, true, kAdv),
                       0.0, 0.1, 6.0, true, 1, "ms"));
    t.push_back(offers(screen(byteField("m_adv.m_ignoreLPGTime", g, Q385_FIELD(s.m_adv.m_ignoreLPGTime), b, 7,
                                        U::TimeByte),
                              R::IgnoreLpgTime, SettingsId::kIgnorePetrolPulses, C::ValueList, true, kAdv),
                       0.0, 0.1, 2.01, true, 1, "ms"));
    t.push_back(byteField("m_adv.m_engineSignalBehavior", g, Q385_FIELD(s.m_adv.m_engineSignalBehavior), b, 16));
    t.push_back(byteField("m_adv.m_flags", g, Q385_FIELD(s.m_adv.m_flags), b, 17));
    t.push_back(offers(screen(byteField("m_adv.m_cutOffExitDelay", g, Q385_FIELD(s.m_adv.m_cutOffExitDelay), b, 20,
                                        U::HalfUnit),
                              R::ReturnToGas, SettingsId::kReturnToGas, C::ValueList, true, kAdv),
                       0.0, 0.5, 5.0, true, 1, kSecond, true));
    t.push_back(byteField("m_adv.m_cutOffExitEmulatorDelay", g, Q385_FIELD(s.m_adv.m_cutOffExitEmulatorDelay), b, 19,
                          U::Step25ms));
    t.push_back(offers(screen(byteField("m_adv.m_cutOffPressSwitch", g, Q385_FIELD(s.m_adv.m_cutOffPressSwitch), b,
                                        18, U::Pressure),
                              R::CutOffPressure, SettingsId::kCutOffPressure, C::ValueList, true, kAdv),
                       120, 1, 240, true, 0, "kPa"));
    // The injection groups are shown as a single pattern choice: view turns the bytes into a
    // choice, and storeView writes a choice back as bytes. They are not in the file, they come
    // first among the backup lines, and the adv block is written between the petrol wait and reset
    // steps.
    SParamMeta groups = choices(screen(backedUp(array(byteField("m_adv.m_injGroups", kNotInFile,
                                                                Q385_FIELD(s.m_adv.m_injGroups[i]), b, 8),
                                                      X::FromZero, kInjGroupCount),
                                                1),
                                       R::InjectionPattern, SettingsId::kPetrolInjectionMode, C::TextList, true,
                                       kPetrolAdv),
                                kInjectionItems);
    groups.view = injectionPatternView;
    groups.storeView = storeInjectionPattern;
    t.push_back(groups);
}

void addCorrectionAndSensorRows(Table& t) {
    // One signed two-byte entry per correction point, keyed from [0].
    t.push_back(array(field("m_mainCorr.m_mainCorr", kInFile, Q385_FIELD(s.m_mainCorr.m_mainCorr[i]),
                            B::MainCorr, 0, 2, U::MainCorr, -32768, 32767),
                      X::FromZero, kMainCorrCount));
    constexpr bool g = kInFile;
    const B b = B::Sensors;
    t.push_back(byteField("m_sensorsSetup.m_lambdaEmulatorOn", g, Q385_FIELD(s.m_sensorsSetup.m_lambdaEmulatorOn), b,
                          7));
    t.push_back(byteField("m_sensorsSetup.m_lambdaEmulatorDelay", g,
                          Q385_FIELD(s.m_sensorsSetup.m_lambdaEmulatorDelay), b, 8, U::LambdaDelay));
    t.push_back(byteField("m_sensorsSetup.m_lambdaSecond", g, Q385_FIELD(s.m_sensorsSetup.m_lambdaSecond), b, 9));
    SParamMeta lambda = choices(screen(byteField("m_sensorsSetup.m_lambdaType", g,
                                                 Q385_FIELD(s.m_sensorsSetup.m_lambdaType), b, 6),
                                       R::LambdaType, SettingsId::kLambdaType, C::TextList, false, kSensors),
                                kLambdaItems);
    // Keeps the lambda type's list and steps but leaves it off the screen.
    lambda.shown = false;
    t.push_back(lambda);
    // Keyed by the speed of each band through rpmOfSpeedBand, not by position.
    t.push_back(array(byteField("m_sensorsSetup.m_lambdaEmulatorTable", g,
                                Q385_FIELD(s.m_sensorsSetup.m_lambdaEmulatorTable[i]), b, 10, U::LambdaVoltage),
                      X::Rpm, kSpeedBands));
    // Fuel thresholds convert with the fuel type carried in SCodecColumns. The reserve byte and
    // the fuel type byte itself are plain.
    t.push_back(byteField("m_sensorsSetup.m_fuelFull", g, Q385_FIELD(s.m_sensorsSetup.m_fuelFull), b, 0,
                          U::FuelThreshold));
    t.push_back(byteField("m_sensorsSetup.m_fuelHgw", g, Q385_FIELD(s.m_sensorsSetup.m_fuelHgw), b, 1,
                          U::FuelThreshold));
    t.push_back(byteField("m_sensorsSetup.m_fuelHalf", g, Q385_FIELD(s.m_sensorsSetup.m_fuelHalf), b, 2,
                          U::FuelThreshold));
    t.push_back(byteField("m_sensorsSetup.m_fuelQuarter", g, Q385_FIELD(s.m_sensorsSetup.m_fuelQuarter), b, 3,
                          U::FuelThreshold));
    t.push_back(byteField("m_sensorsSetup.m_fuelRes", g, Q385_FIELD(s.m_sensorsSetup.m_fuelRes), b, 5));
    t.push_back(byteField("m_sensorsSetup.m_fuelType", g, Q385_FIELD(s.m_sensorsSetup.m_fuelType), b, 4));
    // A change of either sensor type writes base, adv and sensors.
    t.push_back(choices(screen(byteField("m_sensorsSetup.m_temprEngineSensor", g,
                                         Q385_FIELD(s.m_sensorsSetup.m_temprEngineSensor), b, 25),
                               R::ReducerTemprSensor, SettingsId::kReducerTempSensor, C::TextList, false,
                               kSensorColumns),
                        kTemprSensorItems));
    t.push_back(choices(screen(byteField("m_sensorsSetup.m_temprLPGSensor", g,
                                         Q385_FIELD(s.m_sensorsSetup.m_temprLPGSensor), b, 26),
                               R::GasTemprSensor, SettingsId::kGasTempSensor, C::TextList, false, kSensorColumns),
                        kTemprSensorItems));
}

// Map element i is row i / kSpeedBands and column i % kSpeedBands. For i = kSpeedBands + 2 the
// element is m_injMapTable[1][2], keyed [1 + kPetrolBandFirstMs][rpmOfSpeedBand(2)].
void addSetupTimeAndMapRows(Table& t) {
    const B b = B::SetupTimes;
    // Two lists of kSetupTimeCount bytes, the first at byte 0 and the second right after it, both
    // keyed from [1]. The table mask row at byte 40 sits between them in file order.
    t.push_back(array(byteField("m_setupTimes1", kInFile, Q385_FIELD(s.m_setupTimes[i].m_setupTimes1), b, 0,
                                U::Offset100),
                      X::FromOne, kSetupTimeCount));
    t.push_back(byteField("m_tableMask", kInFile, Q385_FIELD(s.m_tableMask), b, 40));
    t.push_back(array(byteField("m_setupTimes2", kInFile, Q385_FIELD(s.m_setupTimes[i].m_setupTimes2), b,
                                kSetupTimeCount, U::Offset100),
                      X::FromOne, kSetupTimeCount));
    // Map cells are whole percent, as the controller holds them.
    t.push_back(whole(array(byteField("m_injMapTable", kInFile,
                                      Q385_FIELD(s.m_injMapTable[i / kSpeedBands][i % kSpeedBands]), B::InjMap, 0,
                                      U::Offset100),
                            X::Map, kPetrolBands * kSpeedBands)));
    // The correction map flags byte sits right after the last map cell in the same block.
    t.push_back(byteField("m_corrMap.m_flags", kInFile, Q385_FIELD(s.m_corrMap.m_flags), B::InjMap,
                          kPetrolBands * kSpeedBands));
}

void addExtendedRows(Table& t) {
    constexpr bool g = kInFile;
    const B b = B::Extended;
    // Changing the minimum gas speed also sets or clears an advanced flag through deriveMinGasRpm.
    SParamMeta minGas = offers(screen(speed("m_advancedSetup.m_minimalLPGRPM", g,
                                            Q385_FIELD(s.m_advancedSetup.m_minimalLPGRPM), b, 8),
                                      R::MinGasRpm, SettingsId::kMinGasRpm, C::ValueList, true, kAdvancedSetup),
                               500, 100, 2001, true, 0, kRpm, true);
    minGas.derive = deriveMinGasRpm;
    t.push_back(minGas);
    t.push_back(byteField("m_advancedSetup.m_switchCorr", g, Q385_FIELD(s.m_advancedSetup.m_switchCorr), b, 10));
    t.push_back(byteField("m_advancedSetup.m_switchCorrTime", g, Q385_FIELD(s.m_advancedSetup.m_switchCorrTime), b,
                          11, U::HalfUnit));
    t.push_back(byteField("m_advancedSetup.m_advancedFlags", g, Q385_FIELD(s.m_advancedSetup.m_advancedFlags), b,
                          12));
    // Kept in the controller only (the installation data and the inspection),
    // and in backups.
    t.push_back(backedUp(field("m_advancedSetup.m_nextInspection", kNotInFile,
                               Q385_FIELD(s.m_advancedSetup.m_nextInspection), b, 0, 4, U::Plain, 0, kU32High),
                         3));
    t.push_back(backedUp(byteField("m_advancedSetup.m_mountFlags", kNotInFile,
                                   Q385_FIELD(s.m_advancedSetup.m_mountFlags), b, 13),
                         4));
    // The mount date is two bytes carried low byte first, the only row that is.
    t.push_back(backedUp(lowByteFirst(field("m_advancedSetup.m_mountDate", kNotInFile,
                                            Q385_FIELD(s.m_advancedSetup.m_mountDate), b, 16, 2, U::DayCount, 0,
                                            65535)),
                         5));
    t.push_back(backedUp(field("m_advancedSetup.m_mountService", kNotInFile,
                               Q385_FIELD(s.m_advancedSetup.m_mountService), b, 18, 8, U::Text8, 0, 0),
                         6));
    // Places 8 and 7 are given out of table order, so backupOnlyParams puts engine capacity ahead
    // of injector size.
    t.push_back(backedUp(byteField("m_advancedSetup.m_injectorSize", kNotInFile,
                                   Q385_FIELD(s.m_advancedSetup.m_injectorSize), b, 26, U::InjectorSize),
                         8));
    t.push_back(backedUp(byteField("m_advancedSetup.m_engineCapacity", kNotInFile,
                                   Q385_FIELD(s.m_advancedSetup.m_engineCapacity), b, 27, U::EngineCapacity),
                         7));
}

// The screen's views of single bits.
void addBitViews(Table& t) {
    // Each view takes a key, a flags field and a bit, then a screen row with its write steps and a
    // text list. The text list is empty for check boxes.
    const auto view = [&t](std::string_view key, FieldFn f, uint8_t bit, R row, int32_t label, C control,
                           bool advanced, std::span<const SWriteStep> steps, std::span<const STextItem> items) {
        t.push_back(choices(screen(bitOf(key, f, bit), row, label, control, advanced, steps), items));
    };
    // Fuel type and pressure sensor type are both bits of the advanced flags. The extended block
    // is written between the petrol wait and reset steps.
    const auto flags = Q385_FIELD(s.m_advancedSetup.m_advancedFlags);
    view("m_advancedSetup.m_advancedFlags.fuel", flags, kAdvancedFlagCng, R::FuelType, SettingsId::kFuelType,
         C::TextList, false, kPetrolAdvancedSetup, kFuelItems);
    view("m_advancedSetup.m_advancedFlags.mapSensor", flags, kAdvancedFlagAbsoluteMap, R::PressureSensor,
         SettingsId::kPressureSensorType, C::TextList, false, kPetrolAdvancedSetup, kPressureSensorItems);
    view("m_base.m_flags.buzzer", Q385_FIELD(s.m_base.m_flags), kBaseFlagBuzzer, R::Buzzer, SettingsId::kBuzzer,
         C::TextList, false, kBase, kBuzzerItems);
    view("m_adv.m_flags.injectorWarming", Q385_FIELD(s.m_adv.m_flags), kAdvFlagWarming, R::InjectorWarming,
         SettingsId::kInjectorWarming, C::CheckBox, false, kAdv, {});
    view("m_adv.m_engineSignalBehavior.plus12V", Q385_FIELD(s.m_adv.m_engineSignalBehavior), kEngineSignal12V,
         R::PetrolInjectors12V, SettingsId::kPetrolInjectors12V, C::CheckBox, true, kPetrolAdv, {});
    view("m_adv.m_flags.continuousInjection", Q385_FIELD(s.m_adv.m_flags), kAdvFlagContinuous,
         R::ContinuousInjection, SettingsId::kContinuousInjection, C::CheckBox, true, kAdv, {});
    view("m_adv.m_flags.cutOff", Q385_FIELD(s.m_adv.m_flags), kAdvFlagCutOff, R::PetrolCutOff,
         SettingsId::kPetrolCutOff, C::CheckBox, true, kAdv, {});
}

// Built on the first call and never changed afterwards, so the pointers that paramByKey returns
// and that SParamEntry holds stay valid. The local static is initialised once, even when first
// calls run at the same time. The build order is the settings file's key order, with the bit views
// last.
const Table& rows() {
    static const Table table = [] {
        Table t;
        t.reserve(128);
        addIdentityRows(t);
        addBaseRows(t);
        addAdvRows(t);
        addCorrectionAndSensorRows(t);
        addSetupTimeAndMapRows(t);
        addExtendedRows(t);
        addBitViews(t);
        return t;
    }();
    return table;
}

}  // namespace
// Returns one of three fixed group tables. An enum value outside the three cases gets the full
// table.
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

// Keeps the low four bits for 4 injectors and the low six for 6; any other count keeps all eight.
uint8_t injectionPatternMask(int injCount) {
    return injCount == 4 ? 0x0F : injCount == 6 ? 0x3F : 0xFF;
}

// Compares only the first injCount groups (clamped to 0..kInjGroupCount), each under the injector
// mask. It returns the first pattern that matches, trying Full, Non, then Half. With a count of 0
// nothing is compared and Full is returned.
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

// Types not listed here fall to the default case.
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

// ---- the table ------------------------------------------------------------------------------

std::string SParamMeta::fileKey(int i) const {
    // Appends the element's bracket according to the row's index style. FromOne turns i = 0 into
    // [1], Rpm writes the band's speed, and Map writes two brackets: the petrol band offset by
    // kPetrolBandFirstMs, then the speed of the column.
    std::string k(key);
    switch (index) {
    case EParamIndex::None: break;
    case EParamIndex::FromZero: k += "[" + std::to_string(i) + "]"; break;
    case EParamIndex::FromOne: k += "[" + std::to_string(i + 1) + "]"; break;
    case EParamIndex::Rpm: k += "[" + std::to_string(rpmOfSpeedBand(i)) + "]"; break;
    case EParamIndex::Map:
        k += "[" + std::to_string(i / kSpeedBands + kPetrolBandFirstMs) + "][" +
             std::to_string(rpmOfSpeedBand(i % kSpeedBands)) + "]";
        break;
    }
    return k;
}

// Exposes the static table; the span stays valid because the table never changes.
std::span<const SParamMeta> paramTable() { return rows(); }

const SParamMeta* paramByKey(std::string_view key) {
    // The stem is the key up to the first '[', or the whole key when it has none. A key without
    // brackets matches the row of that name whether it is indexed or not. A bracketed key only
    // matches an indexed row, whatever the bracket holds, so m_adv.m_injGroups[x] still finds the
    // groups row. The first matching row wins.
    const std::string_view stem = key.substr(0, key.find('['));
    for (const SParamMeta& p : rows())
        if (p.key == stem && (stem.size() == key.size() || p.index != EParamIndex::None))
            return &p;
    return nullptr;
}

const std::vector<SParamEntry>& settingsFileParams() {
    // One entry per element of each file row, in table order, each with its file key; built once.
    static const std::vector<SParamEntry> entries = [] {
        std::vector<SParamEntry> out;
        for (const SParamMeta& p : rows())
            if (p.inFile)
                for (int i = 0; i < p.count; ++i)
                    out.push_back({&p, i, p.fileKey(i)});
        return out;
    }();
    return entries;
}

const std::vector<SParamEntry>& backupOnlyParams() {
    // Rows with a backup place, sorted by place, each expanded into its elements in index order.
    static const std::vector<SParamEntry> entries = [] {
        std::vector<const SParamMeta*> kept;
        for (const SParamMeta& p : rows())
            if (p.backupPlace > 0)
                kept.push_back(&p);
        // std::sort is not stable, which does not matter while each place is used once.
        std::sort(kept.begin(), kept.end(),
                  [](const SParamMeta* a, const SParamMeta* b) { return a->backupPlace < b->backupPlace; });
        std::vector<SParamEntry> out;
        for (const SParamMeta* p : kept)
            for (int i = 0; i < p->count; ++i)
                out.push_back({p, i, p->fileKey(i)});
        return out;
    }();
    return entries;
}

// Standard temperatures always read through column 0.
unsigned columnOf(ETemperColumn c, const SCodecColumns& cols) {
    switch (c) {
    case ETemperColumn::Reducer: return cols.reducer;
    case ETemperColumn::Gas: return cols.gas;
    case ETemperColumn::Standard: break;
    }
    return 0;
}

// ---- limits ---------------------------------------------------------------------------------
// The raw range through the rule, widened by half a raw step where the rule
// rounds, so that every value read from any raw byte (an erased 0xFF too) loads
// again and is written back as that byte. The settings screen's lists are
// narrower, but a controller may hold values they do not offer (set by its
// maker or another tool, or erased), and a file read from it must load again.
// The map cells likewise: the map screen gives a cell only -50..+50, but the
// byte holds -100..+155.
std::optional<SSettingsValueLimits> paramLimits(const SParamMeta& p) {
    // A blank settings object is built only to learn the field's stored type through ref; none of
    // its values are used.
    const CLPGSettings blank;
    const SFieldRef f = p.ref(blank);
    if (f.isText())
        return std::nullopt;
    const double lo = static_cast<double>(p.rawLow), hi = static_cast<double>(p.rawHigh);
    // Integer fields are limited to the raw range as whole numbers, so a Plain byte gets 0..255.
    if (f.type != SFieldRef::EType::Double)
        return SSettingsValueLimits{lo, hi, true, false};
    // Divides the raw range and adds the half step. HalfUnit over 0..255 gives 0..127.5 with a
    // half step of 0.25.
    const auto scaled = [&](double divisor, double halfStep) {
        return SSettingsValueLimits{lo / divisor, hi / divisor, false, false, halfStep};
    };
    switch (p.rule) {
    // Speed falls as the raw period grows, so the low limit comes from rawHigh: 1..65535 gives
    // about 73.24 up to 4800000. The fourth member is true only here.
    case ERawRule::Speed:
        // The fastest is period 1; the lowest speed whose period does not overflow.
        return SSettingsValueLimits{4800000.0 / hi, 4800000.0 / lo, false, true, 0};
    case ERawRule::TimeTick:
    case ERawRule::TimeByte:
    case ERawRule::Step25ms:  // 25 ms steps, in seconds
        // The tick rules scale by kTickMs, with half a tick of slack.
        return SSettingsValueLimits{lo * kTickMs, hi * kTickMs, false, false, kTickMs / 2};
    case ERawRule::HalfUnit:
    case ERawRule::LambdaDelay: return scaled(2.0, 0.25);
    // The pressure gain's -128..127 gives -12.8..12.7.
    case ERawRule::Tenths:
    case ERawRule::TemprGain: return scaled(10.0, 0.05);
    case ERawRule::PressAverage: return scaled(5.0, 0.1);
    // Pressure ignores the row's raw range and takes pressureFromRaw of 0 and 255, with no half
    // step.
    case ERawRule::Pressure: return SSettingsValueLimits{pressureFromRaw(0), pressureFromRaw(255), false, false, 0};
    // 0..255 maps to 0..30, and the half step 15/255 is half of one raw step of 30/255.
    case ERawRule::SupplyVoltage: return SSettingsValueLimits{lo * 30.0 / 255, hi * 30.0 / 255, false, false, 15.0 / 255};
    case ERawRule::LambdaVoltage: return SSettingsValueLimits{lo * 5.0 / 255, hi * 5.0 / 255, false, false, 2.5 / 255};
    // -32768..32767 gives -131.072..131.068.
    case ERawRule::MainCorr: return SSettingsValueLimits{lo * 0.004, hi * 0.004, false, false, 0.002};
    // 0..255 gives -100..155, and wholeOnly fills the whole-number flag.
    case ERawRule::Offset100: return SSettingsValueLimits{lo - 100.0, hi - 100.0, p.wholeOnly, false, 0};
    // A value below 10 cannot be expressed and is sent as it is.
    case ERawRule::Pwm: return SSettingsValueLimits{0, hi + 10.0, false, false, 0};
    // 0..255 gives 0..25500 here and 0..25.5 for injector size.
    case ERawRule::EngineCapacity: return SSettingsValueLimits{lo * 100.0, hi * 100.0, false, false, 0};
    case ERawRule::InjectorSize: return SSettingsValueLimits{lo / 10.0, hi / 10.0, false, false, 0};
    case ERawRule::Temperature: {
        // From the coldest reading of the columns the field may be read through
        // to the hottest.
        const unsigned columns = p.column == ETemperColumn::Standard ? 1 : kTemperColumns;
        // The low end is looked up at rawHigh and the high end at rawLow. Standard rows use column
        // 0 only; Reducer and Gas rows also try every further column.
        double low = temperTableValue(static_cast<uint8_t>(hi), 0), high = temperTableValue(static_cast<uint8_t>(lo), 0);
        for (unsigned c = 1; c < columns; ++c) {
            low = std::min(low, temperTableValue(static_cast<uint8_t>(hi), c));
            high = std::max(high, temperTableValue(static_cast<uint8_t>(lo), c));
        }
        return SSettingsValueLimits{low, high, false, false};
    }
    default:
        // Kept by the program only (the car's description): any finite number.
        return SSettingsValueLimits{-1e15, 1e15, false, false};
    }
}

// ---- the raw rule ---------------------------------------------------------------------------

double paramFromRaw(const SParamMeta& p, int64_t raw, const SCodecColumns& cols) {
    // Narrows raw once, so -1 gives b = 255 and w = 65535. One-byte rules read b, two-byte rules
    // read w, and Plain and Kept take raw whole.
    const auto b = static_cast<uint8_t>(raw);
    const auto w = static_cast<uint16_t>(raw);
    switch (p.rule) {
    case ERawRule::Speed: return speedFromRaw(w);
    case ERawRule::TimeTick: return timeTickFromRaw(w);
    case ERawRule::TimeByte: return timeByteFromRaw(b);
    case ERawRule::Step25ms: return step25msFromRaw(b);
    case ERawRule::HalfUnit: return halfUnitFromRaw(b);
    case ERawRule::Tenths: return tenthsFromRaw(b);
    case ERawRule::Pressure: return pressureFromRaw(b);
    case ERawRule::SupplyVoltage: return supplyVoltageFromRaw(b);
    case ERawRule::Temperature: return temperatureFromRaw(b, columnOf(p.column, cols));
    case ERawRule::PressAverage: return pressAverageFromRaw(b);
    case ERawRule::TemprGain: return temprGainFromRaw(b);
    case ERawRule::Pwm: return pwmFromRaw(b);
    case ERawRule::MainCorr: return mainCorrFromRaw(w);
    case ERawRule::Offset100: return offset100FromRaw(b);
    case ERawRule::LambdaDelay: return lambdaDelayFromRaw(b);
    case ERawRule::LambdaVoltage: return lambdaVoltageFromRaw(b);
    // Fuel thresholds convert with the fuel type carried in cols.
    case ERawRule::FuelThreshold: return fuelThresholdFromRaw(b, cols.fuelType);
    case ERawRule::EngineCapacity: return engineCapacityFromRaw(b);
    case ERawRule::InjectorSize: return injectorSizeFromRaw(b);
    case ERawRule::Plain:
    case ERawRule::Kept: return static_cast<double>(raw);
    case ERawRule::DayCount:
    // Dates, serials and texts have no number here and give 0.
    case ERawRule::Serial:
    case ERawRule::Text8: break;
    }
    return 0;
}

int64_t paramToRaw(const SParamMeta& p, double v, const SCodecColumns& cols) {
    switch (p.rule) {
    case ERawRule::Speed: return speedToRaw(v);
    case ERawRule::TimeTick: return timeTickToRaw(v);
    case ERawRule::TimeByte: return timeByteToRaw(v);
    case ERawRule::Step25ms: return step25msToRaw(v);
    case ERawRule::HalfUnit: return halfUnitToRaw(v);
    // The int8_t cast wraps, so a rule result of 200 is returned as -56.
    case ERawRule::Tenths: return static_cast<int8_t>(tenthsToRaw(v));  // the raw range is signed
    case ERawRule::Pressure: return pressureToRaw(v);
    case ERawRule::SupplyVoltage: return supplyVoltageToRaw(v);
    case ERawRule::Temperature: return temperatureToRaw(v, columnOf(p.column, cols));
    case ERawRule::PressAverage: return pressAverageToRaw(v);
    case ERawRule::TemprGain: return temprGainToRaw(v);
    case ERawRule::Pwm: return pwmToRaw(v);
    // The int16_t cast wraps, so 40000 becomes -25536.
    case ERawRule::MainCorr: return static_cast<int16_t>(mainCorrToRaw(v));  // the raw range is signed
    case ERawRule::Offset100: return offset100ToRaw(v);
    case ERawRule::LambdaDelay: return lambdaDelayToRaw(v);
    case ERawRule::LambdaVoltage: return lambdaVoltageToRaw(v);
    // The value is cut to a byte before the fuel-type rule.
    case ERawRule::FuelThreshold: return fuelThresholdToRaw(static_cast<uint8_t>(v), cols.fuelType);
    case ERawRule::EngineCapacity: return engineCapacityToRaw(v);
    case ERawRule::InjectorSize: return injectorSizeToRaw(v);
    case ERawRule::Plain:
    // Outside ±9.2e18, and for NaN because both comparisons fail, the raw value is 0. Otherwise
    // the fraction is dropped, so 3.9 gives 3 and -3.9 gives -3.
    case ERawRule::Kept: return v >= -9.2e18 && v <= 9.2e18 ? static_cast<int64_t>(std::trunc(v)) : 0;
    case ERawRule::DayCount:
    case ERawRule::Serial:
    case ERawRule::Text8: break;
    }
    return 0;
}

// Lists the rules treated as one to one. Speed, Pressure, Temperature, MainCorr, Kept, DayCount,
// Serial and Text8 all fall to the default and give false.
bool paramRuleOneToOne(const SParamMeta& p) {
    switch (p.rule) {
    case ERawRule::Plain:
    case ERawRule::TimeTick:
    case ERawRule::TimeByte:
    case ERawRule::Step25ms:
    case ERawRule::HalfUnit:
    case ERawRule::Tenths:
    case ERawRule::SupplyVoltage:
    case ERawRule::PressAverage:
    case ERawRule::TemprGain:
    case ERawRule::Pwm:
    case ERawRule::Offset100:
    case ERawRule::LambdaDelay:
    case ERawRule::LambdaVoltage:
    case ERawRule::FuelThreshold:
    case ERawRule::EngineCapacity:
    case ERawRule::InjectorSize: return true;
    default: return false;  // speeds, pressures and temperatures round; texts have no number
    }
}
