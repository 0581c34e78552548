// The settings screen's table: the values each list offers (built by
// accumulation, with the end tests that admit 5.1 and 2.0), the derived fields
// and bits a value brings, the injection patterns, and the command line's names.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "lang/language.h"
#include "lang/texttables.h"
#include "lang_fixture.h"
#include "data/blockcodec.h"
#include "screens/settingstable.h"

namespace {

// Collects the display text of each offered item of a row, in list order, for tests that compare
// only what the screen shows and not the stored values.
std::vector<std::string> texts(ESettingsRow row) {
    std::vector<std::string> out;
    for (const SOfferedValue& v : offeredValues(settingsRow(row)))
        out.push_back(v.text);
    return out;
}

}  // namespace

// Checks the table invariants the other tests rely on: the table is indexed by the row enum, label
// ids and keys are unique, each label has text, each row has at least one step, and lookup by key
// returns the table's own element (same address, not a copy).
TEST(SettingsTable, EveryRowInOrderWithItsOwnLabelAndKey) {
    ASSERT_EQ(settingsRows().size(), static_cast<size_t>(kSettingsRowCount));
    CSettingsTexts labels;
    std::set<int32_t> ids;
    std::set<std::string_view> keys;
    for (size_t i = 0; i < settingsRows().size(); ++i) {
        const SSettingsRow& r = settingsRows()[i];
        EXPECT_EQ(static_cast<size_t>(r.row), i);
        EXPECT_TRUE(ids.insert(r.labelId).second) << r.key;
        EXPECT_TRUE(keys.insert(r.key).second) << r.key;
        EXPECT_FALSE(labels.text(r.labelId).empty()) << r.key;
        EXPECT_FALSE(r.steps.empty()) << r.key;
        EXPECT_EQ(settingsRowByKey(r.key), &r);
    }
    EXPECT_EQ(settingsRowByKey("m_base.m_switchRpm"), nullptr) << "keys are matched exactly";
    // Only the lambda row stays hidden; the advanced column is the right one.
    EXPECT_FALSE(settingsRow(ESettingsRow::LambdaType).shown);
    EXPECT_TRUE(settingsRow(ESettingsRow::MaxRpm).advanced);
    EXPECT_FALSE(settingsRow(ESettingsRow::Buzzer).advanced);
}

// Each case fixes the list length and its first, second and last text; the length is (last -
// first) / step + 1. For example, SwitchRpm gives (5000 - 500) / 100 + 1 = 46, and PressAverage
// gives (4.0 - 0.2) / 0.2 + 1 = 20.
TEST(SettingsTable, ValueListsAreBuiltAsTheScreenBuildsThem) {
    CLangStateGuard lang;
    setCurrentLanguage(kPolish);
    struct SCase {
        ESettingsRow row;
        size_t count;
        const char* first;
        const char* second;
        const char* last;
    };
    const SCase cases[] = {
        {ESettingsRow::SwitchRpm, 46, "500", "600", "5000"},
        {ESettingsRow::SwitchTempr, 71, "0", "1", "70"},
        {ESettingsRow::SwitchDelay, 121, "0", "1", "120"},
        // Running value < 5.1: fifty-one additions of 0.1 stay below 5.1, so 5.1 is in.
        {ESettingsRow::EmulatorDelay, 52, "0.0", "0.1", "5.1"},
        {ESettingsRow::SwitchPressure, 101, "0", "1", "100"},
        {ESettingsRow::WarmingTime, 121, "0", "1", "120"},
        {ESettingsRow::PressureRef, 151, "50", "51", "200"},
        // raw = value x 5: steps of 0.2.
        {ESettingsRow::PressAverage, 20, "0.2", "0.4", "4.0"},
        {ESettingsRow::MinLpgTime, 61, "0.0", "0.1", "6.0"},
        // Running value <= 2.01 ends at 2.0.
        {ESettingsRow::IgnoreLpgTime, 21, "0.0", "0.1", "2.0"},
        {ESettingsRow::MaxRpm, 51, "3000", "3100", "8000"},
        {ESettingsRow::MinGasRpm, 16, "500", "600", "2000"},
        // The pressure byte holds at most 240 kPa.
        {ESettingsRow::CutOffPressure, 121, "120", "121", "240"},
        // Half seconds.
        {ESettingsRow::ReturnToGas, 11, "0.0", "0.5", "5.0"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(settingsRow(c.row).key));
        const std::vector<SOfferedValue> v = offeredValues(settingsRow(c.row));
        // ASSERT ends the whole test on a wrong count, so the reads of v[1] and back() below never
        // run on a list that is too short.
        ASSERT_EQ(v.size(), c.count);
        EXPECT_EQ(v[0].text, c.first);
        EXPECT_EQ(v[1].text, c.second);
        EXPECT_EQ(v.back().text, c.last);
        // The value of an item is its rounded number: it matches the text exactly.
        for (const SOfferedValue& item : v)
            EXPECT_EQ(item.value, std::stod(item.text)) << item.text;
    }
    // Accumulated in double precision: without rounding the 0.3 item would be
    // 0.30000000000000004, and a stored 0.3 would select nothing.
    EXPECT_EQ(offeredValues(settingsRow(ESettingsRow::EmulatorDelay))[3].value, 0.3);
    // InjectorWarming is a check-box flag row and offers no list; the round-trip test below
    // substitutes 1 and 0 for such rows.
    EXPECT_TRUE(offeredValues(settingsRow(ESettingsRow::InjectorWarming)).empty());
}

TEST(SettingsTable, TextListsInTheirOrderAndLanguage) {
    CLangStateGuard lang;
    setCurrentLanguage(kPolish);
    EXPECT_EQ(texts(ESettingsRow::RpmSignal).front(), "1 cewka na 1 cylinder");
    // Items carry codes, not positions: the last RpmSignal item stores 7.
    EXPECT_EQ(offeredValues(settingsRow(ESettingsRow::RpmSignal)).back().value, 7);
    std::vector<double> injectors;
    for (const SOfferedValue& v : offeredValues(settingsRow(ESettingsRow::InjectorType)))
        injectors.push_back(v.value);
    // The list is in display order, not sorted; each value is the code stored in m_injectorType,
    // as InjectorTypeSetsItsDefaults shows.
    EXPECT_EQ(injectors, (std::vector<double>{1, 4, 9, 15, 12, 16, 17, 18, 19}));
    std::vector<double> sensors;
    for (const SOfferedValue& v : offeredValues(settingsRow(ESettingsRow::GasTemprSensor)))
        sensors.push_back(v.value);
    // Sensor codes are shown in the order 0, 3, 2; code 3 is the 2.2 kOhm column used by the
    // temperature tests.
    EXPECT_EQ(sensors, (std::vector<double>{0, 3, 2}));

    // Fuel names are names: a CNG installation still offers "LPG"; Portuguese has its own.
    setCngSwitch(true);
    EXPECT_EQ(texts(ESettingsRow::FuelType), (std::vector<std::string>{"LPG", "CNG"}));
    // The CNG switch is global state, so it is turned off again before the language checks that
    // follow.
    setCngSwitch(false);
    setCurrentLanguage(kPortuguese);
    EXPECT_EQ(texts(ESettingsRow::FuelType), (std::vector<std::string>{"GLP", "GNV"}));
    setCurrentLanguage(kEnglish);
    // Full is the first pattern; the command-line test shows that "half" parses to 1.
    EXPECT_EQ(texts(ESettingsRow::InjectionPattern).front(), "Fully sequential");
    EXPECT_EQ(texts(ESettingsRow::Buzzer).size(), 2u);
}

// MaxRpm also writes m_maxRPMLow as the value minus 1000 (8000 gives 7000, 3000 gives 2000). It
// sets base bit 0x02 below 8000 and clears it at 8000. MinGasRpm sets advanced bit 0x02 above 500
// and clears it at 500, and its cases all expect a low value of 7000.
TEST(SettingsTable, MaximumAndMinimalGasSpeedBringTheirLowValueAndBits) {
    struct SCase {
        ESettingsRow row;
        double value;
        double low;         // m_maxRPMLow (maximum speed rows)
        uint8_t baseFlags;  // m_base.m_flags after the change (from 0x80)
        uint8_t advFlags;   // m_advancedFlags after the change (from 0x10)
    };
    const SCase cases[] = {
        {ESettingsRow::MaxRpm, 8000, 7000, 0x80, 0x10},
        {ESettingsRow::MaxRpm, 7900, 6900, 0x82, 0x10},
        {ESettingsRow::MaxRpm, 3000, 2000, 0x82, 0x10},
        {ESettingsRow::MinGasRpm, 500, 7000, 0x80, 0x10},
        {ESettingsRow::MinGasRpm, 600, 7000, 0x80, 0x12},
        {ESettingsRow::MinGasRpm, 2000, 7000, 0x80, 0x12},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        // Each case starts with the row's own bit in the opposite state, so both setting and
        // clearing are checked. The field the row does not own is put at its expected value, so
        // any stray write to it shows as a failure.
        CLPGSettings s;
        // Start from the other state of the bit, so that clearing is seen too.
        s.m_base.m_flags = 0x82;
        s.m_advancedSetup.m_advancedFlags = 0x12;
        if (c.row == ESettingsRow::MinGasRpm)
            s.m_base.m_flags = 0x80;
        if (c.row == ESettingsRow::MaxRpm)
            s.m_advancedSetup.m_advancedFlags = 0x10;
        storeRowValue(s, c.row, c.value);
        // rowValue returns the speed exactly as stored, with no rounding through the derived low
        // value.
        EXPECT_EQ(rowValue(s, c.row), c.value);
        EXPECT_EQ(s.m_base.m_maxRPMLow, c.low);
        EXPECT_EQ(s.m_base.m_flags, c.baseFlags);
        EXPECT_EQ(s.m_advancedSetup.m_advancedFlags, c.advFlags);
    }
}

// For each flag row, the index `which` selects one of the four byte fields, and `bit` is the only
// bit that row may change.
TEST(SettingsTable, FlagRowsSetAndClearOnlyTheirBit) {
    struct SCase {
        ESettingsRow row;
        int which;  // 0 base flags, 1 adv flags, 2 engine signal, 3 advanced flags
        uint8_t bit;
    };
    const SCase cases[] = {
        {ESettingsRow::FuelType, 3, 0x08},     {ESettingsRow::PressureSensor, 3, 0x10},
        {ESettingsRow::Buzzer, 0, 0x08},       {ESettingsRow::InjectorWarming, 1, 0x01},
        {ESettingsRow::PetrolCutOff, 1, 0x04}, {ESettingsRow::ContinuousInjection, 1, 0x08},
        {ESettingsRow::PetrolInjectors12V, 2, 0x01},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(settingsRow(c.row).key));
        // Starting from 0x00 shows the bit being set with nothing else present. Starting from 0xFF
        // shows that clearing removes only that bit and leaves the other seven set.
        for (uint8_t start : {uint8_t{0x00}, uint8_t{0xFF}}) {
            CLPGSettings s;
            uint8_t* field[] = {&s.m_base.m_flags, &s.m_adv.m_flags, &s.m_adv.m_engineSignalBehavior,
                                &s.m_advancedSetup.m_advancedFlags};
            *field[c.which] = start;
            storeRowValue(s, c.row, 1);
            EXPECT_EQ(*field[c.which], start | c.bit);
            EXPECT_EQ(rowValue(s, c.row), 1.0);
            storeRowValue(s, c.row, 0);
            EXPECT_EQ(*field[c.which], start & ~c.bit & 0xFF);
            EXPECT_EQ(rowValue(s, c.row), 0.0);
        }
    }
}

// Choosing an injector code also overwrites PWM, PWM offset and warming impulse. Codes 0, 13 and
// 20 are not in the offered list, yet they still get 40, 4 and 1.0, a set that no listed code has.
TEST(SettingsTable, InjectorTypeSetsItsDefaults) {
    struct SCase {
        int type;
        double pwm, offset, impulse;
    };
    const SCase cases[] = {{1, 50, 4, 2.0},  {18, 50, 4, 2.0},   {4, 35, 3, 1.2},  {9, 35, 3, 1.0},
                           {19, 35, 3, 1.0}, {12, 35, 3, 1.5},   {15, 40, 3, 1.0}, {16, 35, 3, 1.8},
                           {17, 30, 2.5, 1.5}, {0, 40, 4, 1.0},  {13, 40, 4, 1.0}, {20, 40, 4, 1.0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type);
        CLPGSettings s;
        // A value of 99 matches no case, so a PWM left unwritten would fail the check.
        s.m_adv.m_pwm = 99;
        storeRowValue(s, ESettingsRow::InjectorType, c.type);
        EXPECT_EQ(s.m_adv.m_injectorType, c.type);
        EXPECT_EQ(s.m_adv.m_pwm, c.pwm);
        EXPECT_EQ(s.m_adv.m_pwmOffset, c.offset);
        EXPECT_EQ(s.m_adv.m_injectorWarmingImpulse, c.impulse);
    }
}

// Each byte of m_injGroups is one injector group, and bit n stands for injector n, masked to the
// low injCount bits. With 4 injectors, Half gives 0x55 & 0x0F = 0x05 and 0xAA & 0x0F = 0x0A. With
// 0 injectors, Full writes all eight bytes.
TEST(SettingsTable, InjectionPatternsAreMaskedByTheInjectorCount) {
    using P = std::array<uint8_t, 8>;
    struct SCase {
        int injectors;
        EInjectionPattern choice;
        P stored;
    };
    const SCase cases[] = {
        {4, EInjectionPattern::Half, {0x05, 0x0A, 0, 0, 0, 0, 0, 0}},
        {6, EInjectionPattern::Full, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0, 0}},
        {4, EInjectionPattern::Non, {0x0F, 0, 0, 0, 0, 0, 0, 0}},
        {8, EInjectionPattern::Half, {0x55, 0xAA, 0, 0, 0, 0, 0, 0}},
        {0, EInjectionPattern::Full, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.injectors);
        CLPGSettings s;
        s.m_devInfo.m_injCount = c.injectors;
        // Filling with 0x33 makes sure bytes outside the pattern are cleared, not left as they
        // were.
        s.m_adv.m_injGroups.fill(0x33);
        storeRowValue(s, ESettingsRow::InjectionPattern, static_cast<int>(c.choice));
        EXPECT_EQ(s.m_adv.m_injGroups, c.stored);
        EXPECT_EQ(rowValue(s, ESettingsRow::InjectionPattern), static_cast<int>(c.choice));
    }
}

// Recognition masks the first injCount bytes with the low injCount bits and ignores the rest. For
// 6 injectors, 0x55, 0xAA, 0x00, 0x01 masks to 0x15, 0x2A, 0x00, 0x01; byte 3 is not zero, so the
// bytes are not Half. With 8 injectors, a last byte of 0x81 is not Full.
TEST(SettingsTable, StoredPatternsAreRecognisedFullNonHalfInThatOrder) {
    using P = std::array<uint8_t, 8>;
    struct SCase {
        int injectors;
        P stored;
        std::optional<EInjectionPattern> seen;
    };
    const SCase cases[] = {
        // Only the first injCount bytes count, each masked.
        {4, {0xF1, 0x02, 0x04, 0x08, 0x77, 0x77, 0x77, 0x77}, EInjectionPattern::Full},
        {4, {0x55, 0xAA, 0x00, 0x00, 0x99, 0, 0, 0}, EInjectionPattern::Half},
        {6, {0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0xAB, 0xCD}, EInjectionPattern::Non},
        {6, {0x55, 0xAA, 0x00, 0x01, 0x00, 0x00, 0, 0}, std::nullopt},
        // No injectors: every pattern matches, the first in the order wins.
        {0, {0x12, 0x34, 0, 0, 0, 0, 0, 0}, EInjectionPattern::Full},
        {8, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x81}, std::nullopt},
    };
    for (const SCase& c : cases) {
        CLPGSettings s;
        s.m_devInfo.m_injCount = c.injectors;
        s.m_adv.m_injGroups = c.stored;
        EXPECT_EQ(recognisedInjectionPattern(s), c.seen) << c.injectors;
        // rowValue returns an empty optional exactly when no pattern is recognised.
        EXPECT_EQ(rowValue(s, ESettingsRow::InjectionPattern).has_value(), c.seen.has_value());
    }
}

// A sensor change runs write steps Base, Adv, Sensors, but writtenGroups lists Sensors first. So
// the groups read back come in a different order from the steps.
TEST(SettingsTable, SensorChangeWritesThreeGroupsAndIsReadBackSensorsFirst) {
    const SSettingsRow& r = settingsRow(ESettingsRow::ReducerTemprSensor);
    ASSERT_EQ(r.steps.size(), 3u);
    EXPECT_EQ(r.steps[0], writeStep(EBlock::Base));
    EXPECT_EQ(r.steps[1], writeStep(EBlock::Adv));
    EXPECT_EQ(r.steps[2], writeStep(EBlock::Sensors));
    EXPECT_EQ(writtenGroups(r), (std::vector<EBlock>{EBlock::Sensors, EBlock::Base,
                                                           EBlock::Adv}));
    // A fuel change is framed by a petrol wait step and a reset step, and writes only the Extended
    // block.
    const SSettingsRow& fuel = settingsRow(ESettingsRow::FuelType);
    ASSERT_EQ(fuel.steps.size(), 3u);
    EXPECT_EQ(fuel.steps.front(), kPetrolWaitStep);
    EXPECT_EQ(fuel.steps.back(), kResetStep);
    EXPECT_EQ(writtenGroups(fuel), std::vector<EBlock>{EBlock::Extended});
}

// Names match without regard to case ("lpg", "OFF"), and a text list also accepts its numeric
// value ("1" for CNG). A number must be an offered item: 1550 falls between steps and 5100 is past
// the end. Empty text, leading spaces, trailing characters and "nan" are refused. "0.30" matches
// 0.3 by value, not by its text.
TEST(SettingsTable, CommandLineNamesOfferedValuesOnly) {
    struct SCase {
        ESettingsRow row;
        const char* text;
        std::optional<double> value;
    };
    const SCase cases[] = {
        {ESettingsRow::FuelType, "CNG", 1},        {ESettingsRow::FuelType, "lpg", 0},
        {ESettingsRow::FuelType, "1", 1},          {ESettingsRow::FuelType, "diesel", std::nullopt},
        {ESettingsRow::SwitchRpm, "1500", 1500},   {ESettingsRow::SwitchRpm, "1550", std::nullopt},
        {ESettingsRow::SwitchRpm, "5100", std::nullopt}, {ESettingsRow::SwitchRpm, "", std::nullopt},
        {ESettingsRow::SwitchRpm, "1500x", std::nullopt}, {ESettingsRow::SwitchRpm, " 1500", std::nullopt},
        {ESettingsRow::EmulatorDelay, "5.1", 5.1}, {ESettingsRow::EmulatorDelay, "0.30", 0.3},
        {ESettingsRow::EmulatorDelay, "0.35", std::nullopt},
        {ESettingsRow::MaxRpm, "8000", 8000},      {ESettingsRow::MaxRpm, "8100", std::nullopt},
        {ESettingsRow::InjectorType, "16", 16},    {ESettingsRow::InjectorType, "2", std::nullopt},
        {ESettingsRow::InjectorWarming, "on", 1},  {ESettingsRow::InjectorWarming, "OFF", 0},
        {ESettingsRow::InjectorWarming, "yes", std::nullopt},
        {ESettingsRow::InjectionPattern, "half", 1}, {ESettingsRow::PressureSensor, "absolute", 1},
        {ESettingsRow::Buzzer, "extended", 1},     {ESettingsRow::GasTemprSensor, "3", 3},
        {ESettingsRow::GasTemprSensor, "1", std::nullopt}, {ESettingsRow::SwitchTempr, "nan", std::nullopt},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(parseCliValue(settingsRow(c.row), c.text), c.value)
            << settingsRow(c.row).key << "=" << c.text;

    // Every name the command line lists reads back as its own value.
    for (const SSettingsRow& r : settingsRows())
        for (const std::string& name : cliValueNames(r)) {
            // The names from cliValueNames must parse and then give the same name back, so that
            // parsing and naming stay inverse over every row.
            std::optional<double> v = parseCliValue(r, name);
            ASSERT_TRUE(v) << r.key << "=" << name;
            EXPECT_EQ(cliValueName(r, *v), name);
        }
    // A value list is summarised as first, second .. last. A text list joins all of its names with
    // commas.
    EXPECT_EQ(cliValuesSummary(settingsRow(ESettingsRow::SwitchRpm)), "500, 600 .. 5000");
    EXPECT_EQ(cliValuesSummary(settingsRow(ESettingsRow::EmulatorDelay)), "0.0, 0.1 .. 5.1");
    EXPECT_EQ(cliValuesSummary(settingsRow(ESettingsRow::FuelType)), "LPG, CNG");
}

// Every value or check-box state stored must read back unchanged. injCount is set to 4 because
// with 0 injectors every pattern reads back as Full, so storing Half would read back as Full.
TEST(SettingsTable, EveryOfferedValueIsWhatTheRowThenShows) {
    for (const SSettingsRow& r : settingsRows()) {
        std::vector<double> values;
        for (const SOfferedValue& v : offeredValues(r))
            values.push_back(v.value);
        if (r.control == ESettingsControl::CheckBox)
            values = {1, 0};
        for (double v : values) {
            CLPGSettings s;
            s.m_devInfo.m_injCount = 4;
            storeRowValue(s, r.row, v);
            EXPECT_EQ(rowValue(s, r.row), v) << r.key << "=" << v;
        }
    }
}

// Every value a list offers is one the controller holds as it is: stored,
// encoded into its block as the controller gets it and decoded again, it is the
// same value; a temperature for every column a sensor may choose.
TEST(SettingsTable, EveryOfferedValueSurvivesTheControllersBytes) {
    // Only value lists are checked. A temperature row is checked under each sensor column 0 to 3,
    // because its list and its encoding depend on the column.
    size_t checked = 0;
    for (const SSettingsRow& r : settingsRows()) {
        if (r.control != ESettingsControl::ValueList)
            continue;
        const std::vector<unsigned> columns = r.temperatureSensor ? std::vector<unsigned>{0, 1, 2, 3}
                                                                  : std::vector<unsigned>{0};
        for (unsigned column : columns) {
            CLPGSettings s;
            s.m_sensorsSetup.m_temprEngineSensor = static_cast<uint8_t>(column);
            s.m_sensorsSetup.m_temprLPGSensor = static_cast<uint8_t>(column);
            // The list comes from the record, so it holds the degrees of the column set just
            // above.
            for (const SOfferedValue& v : offeredValues(r, s)) {
                storeRowValue(s, r.row, v.value);
                uint8_t base[kBaseBlockSize] = {}, adv[kAdvBlockSize] = {}, ext[kExtendedBlockSize] = {};
                encodeBase(s, base, column, column);
                encodeAdv(s, adv, column);
                encodeExtended(s, ext);
                // Decoding into a copy of s keeps fields the blocks do not carry, so only the
                // block round trip can change the row's value.
                CLPGSettings back = s;
                decodeBase(base, back, column, column);
                decodeAdv(adv, back, column);
                decodeExtended(ext, back);
                EXPECT_EQ(rowValue(back, r.row), v.value) << r.key << "=" << v.text << " column " << column;
                ++checked;
            }
        }
    }
    // The count guards against the loops running over few or no values, which would let the test
    // pass without checking anything.
    EXPECT_GT(checked, 1000u);
    // The 2.2 kOhm column cannot hold every degree: its list leaves those out.
    const SSettingsRow& tempr = settingsRow(ESettingsRow::SwitchTempr);
    EXPECT_LT(temperatureValues(tempr, 3).size(), temperatureValues(tempr, 0).size());
    CLPGSettings coarse;
    coarse.m_sensorsSetup.m_temprEngineSensor = 3;
    // With a record, the list follows m_temprEngineSensor, so column 3 offers its shorter list.
    EXPECT_EQ(offeredValues(tempr, coarse).size(), temperatureValues(tempr, 3).size());
    EXPECT_EQ(offeredValues(tempr).size(), temperatureValues(tempr, 0).size()) << "no record: the standard sensor";
}

TEST(SettingsTable, ATemperatureIsNamedForTheSensorTheControllerHas) {
    const SSettingsRow& tempr = settingsRow(ESettingsRow::SwitchTempr);
    // Finds a degree the fine column offers but column 3 lacks; after the loop, skipped holds the
    // last such degree.
    const std::vector<double> fine = temperatureValues(tempr, 0), coarse = temperatureValues(tempr, 3);
    double skipped = -1;
    for (double d : fine)
        if (std::find(coarse.begin(), coarse.end(), d) == coarse.end())
            skipped = d;
    // Without such a degree the checks below would test nothing, so the test stops here.
    ASSERT_GE(skipped, 0);
    const std::string text = std::to_string(int(skipped));
    CLPGSettings standard, twoK;
    twoK.m_sensorsSetup.m_temprEngineSensor = 3;
    // Without a record any sensor's degree passes; with one, only its sensor's.
    EXPECT_EQ(parseCliValue(tempr, text), skipped);
    EXPECT_EQ(parseCliValue(tempr, text, standard), skipped);
    EXPECT_EQ(parseCliValue(tempr, text, twoK), std::nullopt);
    EXPECT_EQ(parseCliValue(tempr, "71"), std::nullopt);
    // --list names each sensor with its degrees.
    const std::string summary = cliValuesSummary(tempr);
    // The summary gives one entry per sensor column, each with its own first, second and last
    // degree.
    EXPECT_NE(summary.find("ORBINA 10 kOhm: 0, 1 .. 70"), std::string::npos) << summary;
    EXPECT_NE(summary.find("2.2 kOhm: "), std::string::npos) << summary;
    EXPECT_NE(summary.find("4.7 kOhm: "), std::string::npos) << summary;
}

// An advanced row takes input only while the advanced settings are on; the
// others always.
TEST(SettingsTable, OnlyAdvancedRowsFollowTheAdvancedSwitch) {
    struct SCase {
        ESettingsRow row;
        bool advanced;
    };
    const SCase cases[] = {
        {ESettingsRow::FuelType, false},        {ESettingsRow::SwitchRpm, false},
        {ESettingsRow::InjectorWarming, false}, {ESettingsRow::Buzzer, false},
        {ESettingsRow::PressureRef, true},      {ESettingsRow::InjectionPattern, true},
        {ESettingsRow::MaxRpm, true},           {ESettingsRow::PetrolCutOff, true},
        {ESettingsRow::ReturnToGas, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(settingsRow(c.row).key));
        // With the advanced switch off, only non-advanced rows take input. With it on, every row
        // in the cases does.
        EXPECT_EQ(rowEnabled(settingsRow(c.row), false), !c.advanced);
        EXPECT_TRUE(rowEnabled(settingsRow(c.row), true));
    }
}

// The item a list selects for the value held, or where the marked item for a
// value it lacks goes: among the numbers of a value list, after a text list.
TEST(SettingsTable, AHeldValueIsSelectedOrPlacedAmongTheNumbers) {
    // The number list has gaps (10, 20, 30), so a held value can fall before, between or after the
    // offered items.
    const std::vector<SOfferedValue> numbers = {{10, "10"}, {20, "20"}, {30, "30"}};
    const std::vector<SOfferedValue> items = {{0, "a"}, {1, "b"}};
    struct SCase {
        ESettingsRow row;
        const std::vector<SOfferedValue>* offered;
        double value;
        size_t index;
        bool offeredItem;
    };
    // A value list returns the index where a missing value would be inserted in order: 5 goes at
    // 0, 25 at 2 and 71 at 3. A text list puts any missing value at its end, index 2, whether it
    // is -1 or 5.
    const SCase cases[] = {
        {ESettingsRow::SwitchTempr, &numbers, 10, 0, true},
        {ESettingsRow::SwitchTempr, &numbers, 30, 2, true},
        {ESettingsRow::SwitchTempr, &numbers, 5, 0, false},
        {ESettingsRow::SwitchTempr, &numbers, 25, 2, false},
        {ESettingsRow::SwitchTempr, &numbers, 71, 3, false},
        {ESettingsRow::Buzzer, &items, 1, 1, true},
        {ESettingsRow::Buzzer, &items, -1, 2, false},
        {ESettingsRow::Buzzer, &items, 5, 2, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(settingsRow(c.row).key) + " " + std::to_string(c.value));
        const SHeldItem h = heldItem(settingsRow(c.row), *c.offered, c.value);
        EXPECT_EQ(h.index, c.index);
        EXPECT_EQ(h.offered, c.offeredItem);
    }
    // A value missing from the list is shown as its number followed by " *". A whole number prints
    // with no decimals, and 30.5 keeps its fraction.
    EXPECT_EQ(heldOnlyText(settingsRow(ESettingsRow::SwitchTempr), 71), "71 *");
    EXPECT_EQ(heldOnlyText(settingsRow(ESettingsRow::ReturnToGas), 30.5), "30.5 *");
}
