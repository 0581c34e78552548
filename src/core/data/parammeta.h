#pragma once
// The parameter table: one row per field of the settings record, and one per
// view of the settings screen onto a field (a flag bit, the injection pattern).
// A row says everything the program knows of its parameter: the settings-file
// key and group, the controller block and byte it travels in, the raw rule
// both ways with the raw range, the limits the file accepts (derived from that
// range through the rule), and for a settings-screen row its label, the values
// offered, unit, decimals, the writes a change needs and the fields it derives.
//
// The settings file (settingsfile.h), the block codecs (blockcodec.h), the
// settings screen (screens/settingstable.h) and q385ctl get/set all read this
// table; a parameter is added here and nowhere else.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/blocktable.h"
#include "data/lpgsettings.h"

// ---- the settings screen's rows -----------------------------------------------------
enum class ESettingsRow : int {
    None = -1,  // a row of the table that the settings screen does not show
    FuelType,
    SwitchRpm,
    RpmSignal,
    SwitchTempr,
    SwitchDelay,
    EmulatorDelay,
    SwitchPressure,
    InjectorType,
    InjectorWarming,
    WarmingTime,
    PressureSensor,
    ReducerTemprSensor,
    GasTemprSensor,
    Buzzer,
    LambdaType,
    PressureRef,
    PressAverage,
    MinLpgTime,
    IgnoreLpgTime,
    InjectionPattern,
    PetrolInjectors12V,
    ContinuousInjection,
    MaxRpm,
    MinGasRpm,
    PetrolCutOff,
    CutOffPressure,
    ReturnToGas,
};
inline constexpr int kSettingsRowCount = 27;

enum class ESettingsControl { None, ValueList, TextList, CheckBox };

// One step of a write sequence: the device command it runs.
struct SWriteStep {
    enum class EKind : uint8_t {
        PetrolWait,  // switchToPetrolAndWait
        Write,       // the block's write (writeBlock)
        Reset,       // resetDevice
    };
    EKind kind = EKind::Write;
    EBlock block = EBlock::Base;  // of a Write

    bool writes() const { return kind == EKind::Write; }
    friend constexpr bool operator==(const SWriteStep& a, const SWriteStep& b) {
        return a.kind == b.kind && (a.kind != EKind::Write || a.block == b.block);
    }
};
constexpr SWriteStep kPetrolWaitStep{SWriteStep::EKind::PetrolWait, EBlock::Base};
constexpr SWriteStep kResetStep{SWriteStep::EKind::Reset, EBlock::Base};
constexpr SWriteStep writeStep(EBlock block) { return {SWriteStep::EKind::Write, block}; }

// How a value list is built.
struct SValueListMeta {
    double start = 0;
    double step = 1;
    double end = 0;
    bool endInclusive = true;  // running value <= end (else < end)
    int precision = 0;         // 0..3 decimals
    // When set, item k (k = start, start + step ... by the end test) is
    // factor x k instead of the running value itself.
    double factor = 0;
};

// One item of a text list.
struct STextItem {
    int value;
    std::string_view text;   // Polish (the translation key) or a fixed name
    bool translated;         // passes through the message dictionary
    std::string_view token;  // q385ctl's name for it; empty: the number
};

// ---- where a row lives ------------------------------------------------------------------
// How the file names the elements of an array row.
enum class EParamIndex : uint8_t {
    None,      // a single field: the key itself
    FromZero,  // key[0] .. key[count - 1]
    FromOne,   // key[1] .. key[count]
    Rpm,       // key[1000] .. key[8000]: the speed band's label
    Map,       // key[2][1000] .. key[20][8000]: petrol band (ms), then speed band
};

// The raw rule between the controller's value and the record's.
enum class ERawRule : uint8_t {
    Plain,          // the integer itself
    Kept,           // held by the program only: any finite number
    Speed,          // 16-bit period of 12.5 us ticks <-> rpm
    TimeTick,       // units of 0.025 ms (16 bits)
    TimeByte,       // units of 0.025 ms (8 bits)
    Step25ms,       // units of 25 ms, in seconds to 0.01
    HalfUnit,       // half units, exactly
    Tenths,         // a signed byte in tenths
    Pressure,       // the pressure sensor's byte <-> whole kPa
    SupplyVoltage,  // 30 V / 255, to 0.1
    Temperature,    // a sensor reading through a temperature-table column
    PressAverage,   // raw / 5 to 0.1
    TemprGain,      // raw / 10
    Pwm,            // the value less 10
    MainCorr,       // signed 16 bits of 0.004, to 0.01
    Offset100,      // a byte less 100
    LambdaDelay,    // half seconds to 0.1
    LambdaVoltage,  // 5 V / 255 to 0.01
    FuelThreshold,  // inverted (255 - value) while m_fuelType is 1
    EngineCapacity, // hundreds of cm3
    InjectorSize,   // tenths of a mm
    DayCount,       // days since 1 April 2004 <-> "dd/mm/yyyy"
    Serial,         // 16 bytes, plain or enciphered
    Text8,          // at most 8 characters, zero-padded
};

// The temperature-table column a temperature is read through.
enum class ETemperColumn : uint8_t {
    Standard,  // always column 0
    Reducer,   // m_sensorsSetup.m_temprEngineSensor
    Gas,       // m_sensorsSetup.m_temprLPGSensor
};

// A field of the record: its type and its place.
struct SFieldRef {
    enum class EType : uint8_t { Text, Double, U8, U16, U32, I32 };
    EType type;
    void* at;

    bool isText() const { return type == EType::Text; }
    std::string& text() const { return *static_cast<std::string*>(at); }
    double number() const;
    // Doubles take the value; integers the low bits of it truncated towards
    // zero (two's complement); not finite: 0.
    void setNumber(double v) const;
};
inline SFieldRef fieldRef(std::string& f) { return {SFieldRef::EType::Text, &f}; }
inline SFieldRef fieldRef(double& f) { return {SFieldRef::EType::Double, &f}; }
inline SFieldRef fieldRef(uint8_t& f) { return {SFieldRef::EType::U8, &f}; }
inline SFieldRef fieldRef(uint16_t& f) { return {SFieldRef::EType::U16, &f}; }
inline SFieldRef fieldRef(uint32_t& f) { return {SFieldRef::EType::U32, &f}; }
inline SFieldRef fieldRef(int32_t& f) { return {SFieldRef::EType::I32, &f}; }

// What a number key of the file may hold: the range of its raw field through
// the field's rule; integers must be whole. A speed is 0 or at least the
// lowest the 16-bit period holds.
struct SSettingsValueLimits {
    double low = 0;
    double high = 0;
    bool integer = false;
    bool speed = false;  // 0 is allowed below `low`
    // Half a raw step in the field's unit: a value that the rule rounds into
    // the raw range is taken, one that it rounds out of it is not (6.38 s is
    // raw 255 of the 25 ms rule, whose top is 6.375 s).
    double halfStep = 0;
};

// ---- the row ------------------------------------------------------------------------------
struct SParamMeta {
    // The settings-file key (the stem of an array's keys); for a screen view,
    // q385ctl's key.
    std::string_view key;
    // A key of the settings file: in the section of its block (data/blocktable.h),
    // or with the controller's identity when the block has none or it has no block.
    bool inFile = false;
    EParamIndex index = EParamIndex::None;
    int count = 1;  // elements of an array row
    // The field (element `i` of an array row).
    SFieldRef (*field)(CLPGSettings&, int i) = nullptr;

    // The controller's copy: the block it travels in; none: kept by the program only.
    std::optional<EBlock> block{};
    int byte = -1;   // offset in the block; element i at byte + i x width
    int width = 1;   // bytes of one element (2 and 4: little-endian in the payload)
    // A field of 2 or 4 bytes travels high byte first and the frame layer turns
    // it (link/frame.h); true: the line carries it low byte first as it is.
    bool lowByteFirst = false;
    ERawRule rule = ERawRule::Plain;
    ETemperColumn column = ETemperColumn::Standard;
    int64_t rawLow = 0;   // the raw range (signed where the rule reads the raw signed)
    int64_t rawHigh = 0;
    bool wholeOnly = false;  // the file takes whole numbers only
    // A field the controller holds that the settings file does not: a backup
    // keeps it on lines of its own after the record, this row's at this place
    // among them (1, 2, ...). 0: not there.
    int backupPlace = 0;

    // ---- the settings screen (control None: not on the screen) ----
    ESettingsRow row = ESettingsRow::None;
    int32_t labelId = 0;  // SettingsId::k... of the label (and of the check box)
    ESettingsControl control = ESettingsControl::None;
    bool advanced = false;  // enabled only while "Ustawienia zaawansowane" is ticked
    bool shown = false;     // false: on the form but never made visible
    SValueListMeta values{};           // value lists; values.precision: the decimals
    std::span<const STextItem> items{};  // text lists
    std::span<const SWriteStep> steps{};
    // A temperature: the sensor row whose table column the controller stores
    // it in. Only the whole degrees that column can hold are offered.
    std::optional<ESettingsRow> temperatureSensor{};
    std::string_view unit{};   // the unit of the value; empty: none
    bool unitTranslated = false;
    uint8_t bit = 0;  // a view of one bit of the field (check boxes and flag choices)
    // A view that is no single field or bit (the injection pattern): its value
    // and how it is stored. Nothing: the pattern is none of those offered.
    std::optional<double> (*view)(const CLPGSettings&) = nullptr;
    void (*storeView)(CLPGSettings&, double) = nullptr;
    // The fields set from the value after it is stored.
    void (*derive)(CLPGSettings&, double) = nullptr;

    // The field's reference (element i).
    SFieldRef ref(CLPGSettings& s, int i = 0) const { return field(s, i); }
    SFieldRef ref(const CLPGSettings& s, int i = 0) const { return field(const_cast<CLPGSettings&>(s), i); }
    // The file key of element i.
    std::string fileKey(int i = 0) const;
};

// Every row: those of the file in its order, the screen's views of bits last.
std::span<const SParamMeta> paramTable();
// The row of a key: a file key (with or without indices) or a screen key.
const SParamMeta* paramByKey(std::string_view key);

// One key of the settings file: its row and element.
struct SParamEntry {
    const SParamMeta* meta;
    int index;
    std::string key;
};
// Every key of the settings file, in the written order.
const std::vector<SParamEntry>& settingsFileParams();
// Every field a backup keeps beside the settings file (the rows with a
// backupPlace), in the order of its lines; the key as the file would name it.
const std::vector<SParamEntry>& backupOnlyParams();

// The limits the file accepts for a number row, derived from its raw range
// through its rule; nothing for a text row.
std::optional<SSettingsValueLimits> paramLimits(const SParamMeta& p);

// The temperature-table columns of a record for each column source.
struct SCodecColumns {
    unsigned reducer = 0;
    unsigned gas = 0;
    uint8_t fuelType = 1;
};
unsigned columnOf(ETemperColumn c, const SCodecColumns& cols);

// The raw rule both ways, for number rules: the record's value of a raw value
// and the raw value of a record's value (the low bits of the field's width).
double paramFromRaw(const SParamMeta& p, int64_t raw, const SCodecColumns& cols);
int64_t paramToRaw(const SParamMeta& p, double value, const SCodecColumns& cols);
// Whether every raw value of the range reads as a value of its own that is
// written back as that raw value.
bool paramRuleOneToOne(const SParamMeta& p);

// ---- fields derived from a screen value ---------------------------------------------------
// The patterns of the petrol injection choice, and the mask of each byte for an
// injector count: 0x0F for 4, 0x3F for 6, 0xFF otherwise.
enum class EInjectionPattern { Full = 0, Half = 1, Non = 2 };
const std::array<uint8_t, kInjGroupCount>& injectionPattern(EInjectionPattern pattern);
uint8_t injectionPatternMask(int injCount);
// The pattern the stored bytes are, tried in the order full, non-sequential,
// half over the first injCount bytes, each masked; nothing when none matches.
std::optional<EInjectionPattern> recognisedInjectionPattern(const CLPGSettings& s);

// The fields an injector type sets besides itself.
struct SInjectorDefaults {
    double pwm;
    double pwmOffset;
    double warmingImpulse;
};
SInjectorDefaults injectorDefaults(int injectorType);
