/*
 * Checks the status strip's formatting helpers. It covers each live value's caption, unit,
 * placeholder and rounded text, and the text and colours of the link, fault, fuel and value
 * fields. It also checks that each of those looks is readable, how a raw fuel state byte picks the
 * shown fuel, what a fuel switch request reports, and which toolbar caption set a language index
 * selects. Every test is table driven: each row pairs an input with its expected output, and the
 * streamed caption or text names the failing row.
 */
#include <gtest/gtest.h>

#include "app/lpgdevdoc.h"
#include "lang/language.h"
#include "lang_fixture.h"
#include "screens/stripformat.h"
#include "screens/toolbarcaptions.h"

// The expected texts fix each field's precision. Two-decimal fields give 3.075 as "3.08".
// Whole-number fields round 110.6 to "111" and 960.4 to "960", and keep the sign of -12.0. Supply
// voltage gives 14.35 as "14.3". The intake vacuum row expects 101.0 as "101", with no decimal
// part.
TEST(StripFormat, PlaceholdersFormatsAndCaptions) {
    struct Case {
        EStripValue field;
        const char *caption, *unit, *placeholder;
        double value;
        const char* text;
    } cases[] = {
        {EStripValue::PetrolTime, "Czas benz.", "ms", "0.00", 3.075, "3.08"},
        {EStripValue::LpgTime, "Czas LPG", "ms", "0.00", -135.27, "-135.27"},
        {EStripValue::EngineSpeed, "RPM", "", "0000", 960.4, "960"},
        {EStripValue::GasPressure, "Ciśnienie", "kPa", "00", 110.6, "111"},
        {EStripValue::GasTempr, "T. gazu", "°C", "00", -12.0, "-12"},
        {EStripValue::ReducerTempr, "T. reduktora", "°C", "00", 70.0, "70"},
        {EStripValue::SupplyVoltage, "Napięcie", "V", "0.0", 14.35, "14.3"},
        {EStripValue::IntakeVacuum, "Podciśnienie", "kPa", "0.0", 101.0, "101"},
    };
    for (auto& c : cases) {
        const SStripValueMeta& s = stripValueMeta(c.field);
        EXPECT_STREQ(s.caption, c.caption);
        EXPECT_STREQ(s.unit, c.unit);
        EXPECT_STREQ(s.placeholder, c.placeholder);
        EXPECT_EQ(formatStripValue(c.field, c.value), c.text) << c.caption;
    }
}

// stripValueTexts returns kStripValueCount texts in EStripValue order, from petrol time to intake
// vacuum. A zero rpm must still print "0" rather than an empty field.
TEST(StripFormat, SampleTextsComeInFieldOrder) {
    SLiveValues v;
    v.petrolTimeMs = 3.08;
    v.lpgTimeMs = 5.08;
    v.rpm = 0.0;
    v.gasPressureKPa = 110.0;
    v.gasTemprC = 50.0;
    v.reducerTemprC = 70.0;
    v.supplyVolts = 14.4;
    v.intakeVacuumKPa = 101.0;
    auto t = stripValueTexts(v);
    EXPECT_EQ(t, (std::array<std::string, kStripValueCount>{"3.08", "5.08", "0", "110", "50", "70",
                                                            "14.4", "101"}));
}

// A look bundles the shown text with its background and foreground. The link-up, no-fault and
// value looks carry no text. The link and fault failures share red {180, 0, 0} with white text,
// while petrol uses {190, 0, 0}. The fuel field without a link shows a dash on the same grey as
// the fault-free field.
TEST(StripFormat, LooksByState) {
    using namespace stripcolors;
    struct Case {
        SFieldLook look;
        const char* text;
        SRgb bg, fg;
    } cases[] = {
        {linkStatusLook(true), "", {140, 180, 140}, kBlack},
        {linkStatusLook(false), "Błąd komunikacji", {180, 0, 0}, kWhite},
        {deviceFaultLook(false), "", {195, 195, 195}, kBlack},
        {deviceFaultLook(true), "BŁĄD", {180, 0, 0}, kWhite},
        {fuelLook(EFuelShown::Petrol), "BENZYNA", {190, 0, 0}, kWhite},
        {fuelLookWithoutLink(), "—", {195, 195, 195}, kBlack},
        {fuelLook(EFuelShown::LPG), "LPG", {0, 0, 190}, {255, 255, 255}},
        {valueFieldLook(), "", {255, 250, 250}, kBlack},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.look.text, c.text);
        EXPECT_EQ(c.look.background, c.bg) << c.text;
        EXPECT_EQ(c.look.foreground, c.fg) << c.text;
    }
}

// contrastRatio follows the relative-luminance formula: (lighter + 0.05) / (darker + 0.05).
// Argument order therefore does not matter. Black against white gives the maximum of 21, and a
// colour against itself gives 1.
TEST(StripFormat, ContrastRatioFollowsTheLuminanceRule) {
    using namespace stripcolors;
    EXPECT_NEAR(contrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(kWhite, kBlack), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio({119, 119, 119}, kWhite), 4.48, 0.01);
    EXPECT_NEAR(contrastRatio(kAlarmRed, kBlack), 2.94, 0.01);  // the old black on red
    EXPECT_NEAR(contrastRatio({128, 128, 128}, {128, 128, 128}), 1.0, 1e-9);
}

// Covers the same eight looks as LooksByState. A new look added to the strip should be added to
// this array so that its contrast is checked against kReadableContrast.
TEST(StripFormat, EveryFieldTextIsReadableOnItsGround) {
    // The strip's fields keep their own colours in the light and the dark palette.
    const SFieldLook looks[] = {linkStatusLook(true),   linkStatusLook(false),         deviceFaultLook(true),
                                deviceFaultLook(false), fuelLook(EFuelShown::Petrol), fuelLook(EFuelShown::LPG),
                                fuelLookWithoutLink(),  valueFieldLook()};
    for (const SFieldLook& look : looks)
        EXPECT_GE(contrastRatio(look.foreground, look.background), kReadableContrast) << look.text;
}

// All 256 byte values are tried. Only 2 maps to Petrol, and every other value, including 0 and
// codes with no meaning here, shows LPG.
TEST(StripFormat, OnlyFuelState2IsPetrol) {
    for (int s = 0; s < 256; ++s)
        EXPECT_EQ(fuelShownFromState(static_cast<uint8_t>(s)),
                  s == 2 ? EFuelShown::Petrol : EFuelShown::LPG)
            << s;
}

// When the controller acknowledges, fuelSwitchResult reports done with no notice, and showLpg is
// set only for the LPG request. When it does not, the result is not done, showLpg is false, and
// the notice carries the error icon and the failure text in the current language, which is why
// Polish is selected first.
TEST(StripFormat, FuelSwitchSaysWhatToShowOrItsMessage) {
    CLangStateGuard lang;
    setCurrentLanguage(kPolish);
    using F = CLPGDevDoc::EFuelSwitch;
    struct Case {
        F which;
        bool showLpg;         // when the controller acknowledged
        const char* failure;  // when it did not
        const char* caption;
    } cases[] = {
        {F::Petrol, false, "Nie powiodło się przełączenie na benzynę!", "BENZYNA"},
        {F::Auto, false, "Nie powiodło się przełączenie w tryb AUTO!", "AUTOMAT"},
        {F::Lpg, true, "Nie powiodło się przełączenie na LPG!", "LPG"},
    };
    for (auto& c : cases) {
        // The second argument is whether the controller acknowledged the switch.
        CLPGDevDoc::SFuelSwitchResult r = CLPGDevDoc::fuelSwitchResult(c.which, true);
        EXPECT_TRUE(r.done) << c.caption;
        EXPECT_EQ(r.showLpg, c.showLpg) << c.caption;
        EXPECT_TRUE(r.notice.empty()) << c.caption;

        r = CLPGDevDoc::fuelSwitchResult(c.which, false);
        EXPECT_FALSE(r.done) << c.caption;
        EXPECT_FALSE(r.showLpg) << c.caption;
        EXPECT_EQ(noticeText(r.notice), c.failure);
        EXPECT_EQ(r.notice.icon(), EMsgIcon::Error) << c.caption;
        EXPECT_STREQ(fuelButtonCaption(c.which), c.caption);
    }
}

// Language indices 0 to 8 select the set of the same number. Index 9, which the test name ties to
// Chinese, and out-of-range indices such as -1 and 42 all fall back to set 1, the set the name
// calls English.
TEST(ToolBarCaptions, SetsFollowTheLanguageAndChineseUsesEnglish) {
    struct Case {
        int language, set;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 5}, {8, 8}, {9, 1}, {-1, 1}, {42, 1}};
    for (auto c : cases)
        EXPECT_EQ(toolBarSetForLanguage(c.language), c.set) << c.language;
    // The captions of the sets: ScreenTable.ToolBarCaptionsFollowTheSetsInTheBarsOrder.
}
