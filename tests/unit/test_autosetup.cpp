// The auto-calibration procedure on a scripted sample feed: the commands are
// answered by a script that can fail any one of them, and every poll pause
// puts one sample into the document's store, so a run takes no real time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/lpgdevdoc.h"
#include "calib/autosetup.h"
#include "data/rawrules.h"
#include "errors/ierror.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "lang_fixture.h"
#include "polish_numbers.h"
#include "recording_uihost.h"

namespace {

// The texts as the user reads them in Polish (messages.def).
namespace pl {
const std::string kAutoCalibrationDone = "Autokalibracja zakończona";
const std::string kAutoSetupError = "Błąd wykonania procedury autoustawiania";
const std::string kCalibDelayRestoreFailed =
    "Nie udało się przywrócić opóźnienia emulatora w sterowniku - sprawdź ustawienia!";
const std::string kCalibEngineStopped =
    "Silnik nie pracuje: sterownik nie podaje obrotów ani czasów wtrysku. Uruchom silnik, rozgrzej go i "
    "pozostaw na wolnych obrotach, a potem uruchom kalibrację ponownie.";
const std::string kCalibLpgSwitchFailed = "Błąd - Nie można przełączyć na LPG!";
const std::string kCalibPetrolSwitchFailed = "Błąd - Nie można przełączyć na benzynę!";
const std::string kCalibReadFailed = "Błąd - Nie powiodło się wczytanie ustawień z urządzenia!";
const std::string kCalibStoppedFirstPass =
    "Kalibracja przerwana: sterownik zachował poprawkę z pierwszego przebiegu: ";
const std::string kCalibWriteFailed = "Błąd - Nie powiodło się wpisanie ustawień do urządzenia!";
const std::string kComputedCorrection = "Wyliczona poprawka: ";
const std::string kCorrectionNotNumber = "Poprawka nie jest liczbą: ";
const std::string kCorrectionOutOfRange = "Poprawka musi mieścić się w zakresie -3.00 … 6.00 ms: ";
const std::string kCorrectionRange = "Poprawki powinny być z zakresu od 0.5ms do 2.5ms.";
const std::string kCorrectionTooSmall = "Wyliczono zbyt małą poprawkę.";
const std::string kCylinder = "Cylinder nr";
const std::string kDeviceSetupFailed = "Nie powiodło się ustawienie urządzenia!";
const std::string kHoldSteadyRpm = "Ustal stabilne obroty";
const std::string kMsSuffix = " ms";
const std::string kOutsideRecommendedRange = " nie mieści się w zalecanym zakresie od 0.5ms do 2.5ms.";
const std::string kUseLargerInjectors = "Należy zmienić wtryskiwacze na większe.";
const std::string kUseSmallerInjectors = "Należy zmienić wtryskiwacze na mniejsze.";
const std::string kWriteStateNothing = "Nic nie zostało zapisane: sterownik ma nadal swoje dotychczasowe ustawienia.";
}  // namespace pl

// A sample with every cylinder's two readings at `petrolMs` (the second one
// 0.3 ms lower, so that the larger reading is the one that counts) and the gas
// pressure byte b.
CDiag makeSample(double petrolMs, uint8_t pressureByte, int cylinders = 4) {
    CDiag s;
    for (int i = 0; i < cylinders; ++i) {
        s.setPetrolTicks(2 * i, static_cast<uint16_t>(std::lround(petrolMs / 0.025)));
        s.setPetrolTicks(2 * i + 1, static_cast<uint16_t>(std::lround(std::max(0.0, petrolMs - 0.3) / 0.025)));
    }
    s.setByte(8, pressureByte);
    return s;
}

// The controller of the script: fuel state, counts of each command, the
// record as each write found it, a failure to inject.
struct SScript {
    CLPGDevDoc* doc;
    CAutoSetup* setup;
    std::vector<double> diffs{0.30, 0.31, 0.29};   // petrol time on gas minus on petrol, per pass
    double petrolMs = 3.00;
    double startCorrection = 1.00;
    double emulatorDelay = 0.70;
    uint8_t pressureByte = 113;
    uint8_t advancedFlags = 0x10;
    // Fail the n-th (1-based) call of a command.
    ECalibCommand failCommand = ECalibCommand::SwitchToAuto;
    int failAt = 0;
    bool failRestore = false;   // every WriteBase after the failure fails too
    bool raiseAt = false;       // raise an error object instead of failing
    // The engine stops / Stop is pressed after this many samples.
    int engineStopsAt = -1;
    int stopAt = -1;

    bool sameCorrections = true;  // the procedure writes one value to all eight

    bool lpg = false;
    int lpgSwitches = 0;
    int samples = 0;
    bool failed = false;
    std::map<ECalibCommand, int> calls;
    std::vector<double> baseWriteDelays;
    std::vector<int> baseWritePressureRefs;
    std::vector<double> corrWrites;
    std::vector<int> progress;

    void install() {
        setup->setCommandRunner([this](ECalibCommand c) { return command(c); });
        setup->setPause([this](uint32_t) { feed(); });
        setup->setProgressSink([this](int p) { progress.push_back(p); });
    }

    bool command(ECalibCommand c) {
        const int n = ++calls[c];
        CLPGSettings& s = doc->settings();
        if ((c == failCommand && n == failAt) || (failed && failRestore && c == ECalibCommand::WriteBase)) {
            failed = true;
            if (raiseAt)
                throw static_cast<IError*>(new CRSError(1, "write", __LINE__, "test"));
            return false;
        }
        switch (c) {
        case ECalibCommand::ReadBase: s.m_base.m_emulatorDelay = emulatorDelay; break;
        case ECalibCommand::ReadAdv: s.m_advancedSetup.m_advancedFlags = advancedFlags; break;
        case ECalibCommand::ReadMainCorr:
            s.m_mainCorr.m_mainCorr.fill(startCorrection);
            s.m_mainCorr.m_mainCorr[3] = startCorrection + 0.5;  // entry 0 is the one taken
            break;
        case ECalibCommand::WriteBase:
            baseWriteDelays.push_back(s.m_base.m_emulatorDelay);
            baseWritePressureRefs.push_back(static_cast<int>(s.m_base.m_pressureRef));
            break;
        case ECalibCommand::WriteMainCorr:
            if (sameCorrections)
                for (double v : s.m_mainCorr.m_mainCorr)
                    EXPECT_EQ(v, s.m_mainCorr.m_mainCorr[0]);
            corrWrites.push_back(s.m_mainCorr.m_mainCorr[0]);
            break;
        case ECalibCommand::SwitchToPetrol: lpg = false; break;
        case ECalibCommand::SwitchToLPG: lpg = true; ++lpgSwitches; break;
        case ECalibCommand::SwitchToAuto: break;
        }
        return true;
    }

    void feed() {
        ++samples;
        if (samples == stopAt)
            setup->stop();
        double t = petrolMs;
        if (lpg && lpgSwitches >= 2)
            t += diffs[static_cast<size_t>(std::min(lpgSwitches - 2, 2))];
        if (engineStopsAt >= 0 && samples >= engineStopsAt)
            t = 0.0;
        doc->diagData().addSample(makeSample(t, pressureByte));
    }
};

class AutoSetupTest : public ::testing::Test {
protected:
    AutoSetupTest() : setup(doc), script{&doc, &setup} {
        setCurrentLanguage(kPolish);
        doc.setUiHost(&host);
        doc.setConnected(true);
        doc.settings().m_devInfo.m_injCount = 4;
        script.install();
    }
    bool run() {
        setup.start();
        return setup.doWork();
    }
    std::vector<std::string> texts() const { return host.messageTexts(); }

    CLangStateGuard lang;
    CRecordingUiHost host;
    CLPGDevDoc doc;
    CAutoSetup setup;
    SScript script;
};

}  // namespace

// ---- arithmetic ----------------------------------------------------------------------------

TEST(AutoSetupArithmetic, SamplesPerWait) {
    EXPECT_EQ(calibSamplesPerWait(0.5, 4, true), 5);
    EXPECT_EQ(calibSamplesPerWait(30.0, 8, true), 5);
    EXPECT_EQ(calibSamplesPerWait(0.5, 4, false), 50);
    EXPECT_EQ(calibSamplesPerWait(0.0, 4, false), 50);
    EXPECT_EQ(calibSamplesPerWait(20.0, 4, false), 50);
    EXPECT_EQ(calibSamplesPerWait(12.3, 8, false), 61);  // trunc(61.5)
}

TEST(AutoSetupArithmetic, ProgressPercent) {
    // 8 x 50 + 7 x 40 + 15 = 695 samples make a whole run.
    EXPECT_EQ(calibProgressPercent(0, 50), 0);
    EXPECT_EQ(calibProgressPercent(695, 50), 100);
    EXPECT_EQ(calibProgressPercent(3.475, 50), 1);   // 0.5 rounds up
    EXPECT_EQ(calibProgressPercent(347.5, 50), 50);
    EXPECT_EQ(calibProgressPercent(335, 5), 100);    // demo: 8 x 5 + 280 + 15
}

TEST(AutoSetupArithmetic, CylinderTimeIsTheLargerReading) {
    CDiag s;
    s.setPetrolTicks(0, 124);  // 3.10 ms
    s.setPetrolTicks(1, 136);  // 3.40 ms
    s.setPetrolTicks(2, 136);
    s.setPetrolTicks(3, 124);
    EXPECT_DOUBLE_EQ(calibCylinderPetrolTime(s, 0), 3.40);
    EXPECT_DOUBLE_EQ(calibCylinderPetrolTime(s, 1), 3.40);
    EXPECT_TRUE(calibEngineRunning(s, 1));
    // 0.2 ms (8 ticks) is not above the threshold; cylinders beyond the count do not count.
    CDiag idle;
    idle.setPetrolTicks(0, 8);
    idle.setPetrolTicks(5, 200);
    EXPECT_FALSE(calibEngineRunning(idle, 2));
    EXPECT_TRUE(calibEngineRunning(idle, 3));
}

TEST(AutoSetupArithmetic, FirstPassLimitsAndWarnings) {
    using W = ECalibWarning;
    struct Case {
        double corr;
        bool cng;
        bool tooSmall;
        double value;
        W warning;
    };
    const Case cases[] = {
        {-3.0, false, false, -3.0, W::Smaller},  // the floor itself is no limit
        {-3.01, false, true, -3.01, W::None},
        {-3.5, true, true, -3.5, W::None},
        {6.0, false, false, 6.0, W::Larger},     // the ceiling itself is not capped...
        {6.5, false, false, 6.0, W::Larger},     // ...above it is
        {0.5, false, false, 0.5, W::None},
        {2.5, false, false, 2.5, W::None},
        {0.49, false, false, 0.49, W::Smaller},
        {2.51, false, false, 2.51, W::Larger},
        {0.3, true, false, 0.3, W::None},        // CNG: no recommended range
        {4.0, true, false, 4.0, W::None},
        {6.2, true, false, 6.0, W::Larger},      // but the ceiling still warns and caps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corr);
        SFirstPassCheck r = checkFirstPassCorrection(c.corr, c.cng);
        EXPECT_EQ(r.tooSmall, c.tooSmall);
        if (!c.tooSmall) {
            EXPECT_DOUBLE_EQ(r.value, c.value);
            EXPECT_EQ(r.warning, c.warning);
        }
    }
}

TEST(AutoSetupArithmetic, FinalFilter) {
    struct Case {
        std::vector<double> diffs;
        double firstPass;
        std::optional<double> final;
    };
    const Case cases[] = {
        {{0.2, 0.3, 5.0}, 1.0, 1.25},     // r = 0.1: 5.0 lies 49 away and goes
        {{5.0, 0.3, 0.2}, 1.0, 1.25},     // order does not matter
        {{0.6, 0.0, 0.0}, 1.4, 1.4},      // r = 0: only the zeros pass
        {{0.0, 0.0, 0.0}, 1.4, 1.4},
        {{-0.1, -0.1, -0.1}, 1.0, 0.9},
        {{0.3, 0.3, 0.3}, 5.9, 6.0},      // clamped without a message
        {{-0.3, -0.3, -0.3}, -2.9, -3.0},
    };
    for (const Case& c : cases) {
        std::optional<double> f = finalCorrection(c.diffs, c.firstPass);
        ASSERT_EQ(f.has_value(), c.final.has_value());
        if (f)
            EXPECT_NEAR(*f, *c.final, 1e-9) << c.diffs[0] << " " << c.diffs[1] << " " << c.diffs[2];
    }
    EXPECT_EQ(filterDifferences({0.6, 0.0, 0.0}), (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(filterDifferences({0.2, 0.3, 5.0}), (std::vector<double>{0.2, 0.3}));
}

TEST(AutoSetupArithmetic, ManualStep) {
    EXPECT_EQ(stepCorrectionText("5.99", +1), "6.00");
    EXPECT_EQ(stepCorrectionText("6.00", +1), "6.00");
    EXPECT_EQ(stepCorrectionText("-2.99", -1), "-3.00");
    EXPECT_EQ(stepCorrectionText("-3.00", -1), "-3.00");
    EXPECT_EQ(stepCorrectionText("1,20", +1), "1.21");
    // What holds no correction stays as typed: the write refuses it.
    EXPECT_EQ(stepCorrectionText("1.2abc", +1), "1.2abc");
    EXPECT_EQ(stepCorrectionText("", -1), "");
    EXPECT_EQ(stepCorrectionText("200", +1), "200");

    std::array<std::string, 8> fields{"5.99", "1.00", "x", "2", "0", "0", "0", "0"};
    std::array<bool, 8> selected{true, false, true, false, true, true, true, true};
    CAutoSetup::stepFields(fields, selected, +1);
    EXPECT_EQ(fields[0], "6.00");
    EXPECT_EQ(fields[1], "1.00");  // deselected: as typed
    EXPECT_EQ(fields[2], "x");
    EXPECT_EQ(fields[3], "2");
    CAutoSetup::stepFields(fields, selected, +1);
    EXPECT_EQ(fields[0], "6.00");
}

// ---- whole runs ------------------------------------------------------------------------------

TEST_F(AutoSetupTest, ConvergesAndRestoresTheDelay) {
    ASSERT_TRUE(run());
    EXPECT_FALSE(setup.isRunning());
    const CLPGSettings& s = doc.settings();
    // First pass: 1.00 + 0.30; the three differences average 0.30.
    ASSERT_EQ(script.corrWrites.size(), 3u);
    EXPECT_DOUBLE_EQ(script.corrWrites[0], 1.00);  // entry 0 to all eight
    EXPECT_NEAR(script.corrWrites[1], 1.30, 1e-9);
    EXPECT_NEAR(script.corrWrites[2], 1.60, 1e-9);
    for (double v : s.m_mainCorr.m_mainCorr)
        EXPECT_NEAR(v, 1.60, 1e-9);
    // The delay is 0 while measuring and back at the end, in the record and the controller.
    ASSERT_EQ(script.baseWriteDelays, (std::vector<double>{0.0, 0.0, 0.70}));
    EXPECT_DOUBLE_EQ(s.m_base.m_emulatorDelay, 0.70);
    // Pressure byte 113 is 100.78 kPa: reference 101, switching at 61, in the second write.
    EXPECT_EQ(script.baseWritePressureRefs[1], 101);
    EXPECT_EQ(s.m_base.m_switchPressure, 61);
    EXPECT_EQ(s.m_carInfo.m_reductorPress, 101);
    EXPECT_EQ(s.m_base.m_pressureGain, 1.0);
    EXPECT_EQ(script.calls[ECalibCommand::SwitchToAuto], 1);
    EXPECT_EQ(texts(), (std::vector<std::string>{pl::kHoldSteadyRpm, pl::kAutoCalibrationDone}));
    // 8 waits of 50 and 7 measurements of 40 samples (each sees one more arrive).
    EXPECT_EQ(script.samples, 8 * 51 + 7 * 41);
    ASSERT_FALSE(script.progress.empty());
    EXPECT_EQ(script.progress.back(), 0);
    EXPECT_EQ(script.progress[script.progress.size() - 2], 100);
    const SAutoSetupReport& r = setup.report();
    ASSERT_EQ(r.diffs.size(), 3u);
    EXPECT_NEAR(r.diffs[0], 0.30, 1e-9);
    EXPECT_EQ(r.pressureRef, 101);
}

TEST_F(AutoSetupTest, OutlierIsDroppedFromTheResult) {
    script.diffs = {0.2, 0.3, 5.0};
    ASSERT_TRUE(run());
    // First pass 1.2; then 0.25 on top.
    EXPECT_NEAR(doc.settings().m_mainCorr.m_mainCorr[7], 1.45, 1e-9);
}

TEST_F(AutoSetupTest, RightCorrectionAlreadyInForceIsNotOverCorrected) {
    // The first pass saw 0.6 before its new correction was written; then both
    // later passes find nothing left to correct.
    script.diffs = {0.6, 0.0, 0.0};
    ASSERT_TRUE(run());
    EXPECT_NEAR(doc.settings().m_mainCorr.m_mainCorr[0], 1.60, 1e-9);
}

// A result between two of the controller's steps is reported as the controller
// keeps it: the summary, the report and a read-back name the same number.
class AutoSetupHeldTest : public AutoSetupTest, public ::testing::WithParamInterface<double> {};

TEST_P(AutoSetupHeldTest, TheReportedCorrectionIsTheOneTheControllerHolds) {
    const double d = GetParam();
    script.diffs = {d, d, d};
    ASSERT_TRUE(run());
    const SAutoSetupReport& r = setup.report();
    ASSERT_TRUE(r.finalCorrection);
    ASSERT_TRUE(r.firstPass);
    const double held = doc.settings().m_mainCorr.m_mainCorr[0];
    EXPECT_EQ(held, mainCorrFromRaw(mainCorrToRaw(held)));
    EXPECT_EQ(*r.finalCorrection, held);
    EXPECT_EQ(correctionText(*r.finalCorrection), correctionText(held));
    ASSERT_GE(script.corrWrites.size(), 2u);
    EXPECT_EQ(*r.firstPass, script.corrWrites[1]);
    EXPECT_EQ(*r.firstPass, mainCorrFromRaw(mainCorrToRaw(*r.firstPass)));
}

INSTANTIATE_TEST_SUITE_P(BetweenSteps, AutoSetupHeldTest, ::testing::Values(0.534, 0.3, 0.2989, 0.0051, 0.4449));

TEST_F(AutoSetupTest, WarningsCarryTheValue) {
    script.startCorrection = 0.20;
    script.diffs = {0.10, 0.10, 0.10};
    ASSERT_TRUE(run());
    ASSERT_EQ(texts().size(), 3u);
    EXPECT_EQ(texts()[1], pl::kComputedCorrection + "0.3" + pl::kMsSuffix +
                              pl::kOutsideRecommendedRange + "\n" + pl::kUseSmallerInjectors + "\n");
    EXPECT_EQ(host.messages[1].icon, EMsgIcon::Warning);

    script.calls.clear();
    host.messages.clear();
    script.startCorrection = 5.5;
    script.diffs = {1.0, 0.0, 0.0};
    script.lpgSwitches = 0;
    ASSERT_TRUE(run());
    ASSERT_EQ(texts().size(), 3u);
    EXPECT_EQ(texts()[1], pl::kComputedCorrection + "6" + pl::kMsSuffix +
                              pl::kOutsideRecommendedRange + "\n" + pl::kUseLargerInjectors + "\n");
    EXPECT_DOUBLE_EQ(doc.settings().m_mainCorr.m_mainCorr[0], 6.0);

    // CNG: no range warning.
    host.messages.clear();
    script.lpgSwitches = 0;
    script.advancedFlags = 0x18;
    script.startCorrection = 3.0;
    script.diffs = {1.0, 0.0, 0.0};
    ASSERT_TRUE(run());
    EXPECT_EQ(texts().size(), 2u);
}

TEST_F(AutoSetupTest, PressureAverageRoundsToTheNearestKilopascal) {
    setup.start();
    double petrol = 0, pressure = 0;
    int fed = 0;
    setup.setPause([&](uint32_t) {
        const uint8_t bytes[] = {113, 112, 113, 112, 113};
        doc.diagData().addSample(makeSample(2.0, bytes[fed++ % 5]));
    });
    ASSERT_TRUE(setup.measureAverages(petrol, pressure));
    // 41 samples: 25 x 113 and 16 x 112 average 100.40 kPa.
    EXPECT_EQ(fed, 41);
    EXPECT_EQ(pressure, 100);
    EXPECT_DOUBLE_EQ(petrol, 2.0);
}

TEST_F(AutoSetupTest, StopEndsSilentlyAndAStandingEngineSaysWhy) {
    struct Case {
        int stopAt;
        int engineStopsAt;
        bool inMeasurement;  // a measurement (not a wait) found the engine stopped
    };
    // Samples 1-51 and 52-102 are the waits of stage 2, 103-143 its measurement,
    // 287-327 the gas measurement of the first pass.
    for (Case c : {Case{10, -1, false}, Case{140, -1, false}, Case{300, -1, false}, Case{-1, 30, false},
                   Case{-1, 300, true}}) {
        SCOPED_TRACE(c.stopAt * 1000 + c.engineStopsAt);
        host.messages.clear();
        script = SScript{&doc, &setup};
        script.install();
        script.stopAt = c.stopAt;
        script.engineStopsAt = c.engineStopsAt;
        EXPECT_FALSE(run());
        EXPECT_FALSE(setup.isRunning());
        std::vector<std::string> expected{pl::kHoldSteadyRpm};
        // A standing engine is named, whether a wait or a measurement found it.
        if (c.engineStopsAt >= 0)
            expected.push_back(pl::kCalibEngineStopped + "\n");
        EXPECT_EQ(texts(), expected);
        EXPECT_EQ(setup.report().engineStopped, c.engineStopsAt >= 0);
        EXPECT_EQ(script.progress.back(), 0);
        EXPECT_DOUBLE_EQ(doc.settings().m_base.m_emulatorDelay, 0.70);
        ASSERT_FALSE(script.baseWriteDelays.empty());
        EXPECT_DOUBLE_EQ(script.baseWriteDelays.back(), 0.70);
    }
}

TEST_F(AutoSetupTest, EveryFailureAfterTheDelayWasZeroedRestoresIt) {
    using C = ECalibCommand;
    struct Case {
        C command;
        int at;
        std::string message;
        bool zeroed;  // the delay had been set to 0 in the record
        bool firstPassKept = false;  // the first pass's correction was written, the result not
        // The controller confirmed the delay 0: only then is a failed restore said.
        bool changed = true;
    };
    const Case cases[] = {
        {C::ReadBase, 1, pl::kCalibReadFailed, false},
        {C::ReadMainCorr, 1, pl::kCalibReadFailed, false},
        {C::WriteMainCorr, 1, pl::kCalibWriteFailed, false},
        {C::WriteBase, 1, pl::kCalibWriteFailed, true, false, false},  // step 5: the 0 not confirmed
        {C::SwitchToPetrol, 1, pl::kCalibPetrolSwitchFailed, true},
        {C::SwitchToLPG, 1, pl::kCalibLpgSwitchFailed, true},
        {C::SwitchToPetrol, 2, pl::kCalibPetrolSwitchFailed, true},
        {C::WriteBase, 2, pl::kCalibWriteFailed, true},         // pressure reference
        {C::SwitchToLPG, 2, pl::kCalibLpgSwitchFailed, true},   // first pass
        {C::WriteMainCorr, 2, pl::kCalibWriteFailed, true},     // first-pass correction
        {C::SwitchToPetrol, 5, pl::kCalibPetrolSwitchFailed, true, true},
        {C::WriteMainCorr, 3, pl::kCalibWriteFailed, true, true},  // the result
        {C::WriteBase, 3, pl::kCalibWriteFailed, true},         // the restore of the success path
    };
    for (bool failRestore : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.command)) + "#" + std::to_string(c.at) +
                         (failRestore ? " restore fails" : ""));
            host.messages.clear();
            script = SScript{&doc, &setup};
            script.install();
            script.failCommand = c.command;
            script.failAt = c.at;
            script.failRestore = failRestore;
            doc.settings().m_base.m_emulatorDelay = 0.70;
            EXPECT_FALSE(run());
            EXPECT_FALSE(setup.isRunning());
            // Each text on a line of its own.
            std::string expected = c.message;
            if (c.zeroed && c.changed && failRestore)
                expected += "\n" + pl::kCalibDelayRestoreFailed + "\n";
            if (c.firstPassKept)
                expected += std::string(expected.back() == '\n' ? "" : "\n") + pl::kCalibStoppedFirstPass +
                            "1.30" + pl::kMsSuffix + "\n";  // 1.00 + 0.30
            ASSERT_EQ(texts().size(), 2u);
            EXPECT_EQ(texts()[1], expected);
            EXPECT_EQ(host.messages[1].icon, EMsgIcon::Error);
            EXPECT_DOUBLE_EQ(doc.settings().m_base.m_emulatorDelay, 0.70);
            EXPECT_EQ(setup.report().delayRestoreFailed, c.zeroed && c.changed && failRestore);
            if (c.zeroed && !failRestore) {
                ASSERT_FALSE(script.baseWriteDelays.empty());
                EXPECT_DOUBLE_EQ(script.baseWriteDelays.back(), 0.70);
            }
            if (!c.zeroed)
                EXPECT_TRUE(script.baseWriteDelays.empty());
            EXPECT_EQ(script.calls[C::SwitchToAuto], 0);
        }
    }
}

TEST_F(AutoSetupTest, TooSmallCorrectionWritesNothingAndRestores) {
    script.startCorrection = 0.0;
    script.petrolMs = 4.0;
    script.diffs = {-3.1, 0, 0};
    EXPECT_FALSE(run());
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[1], pl::kCorrectionTooSmall + "\n" + pl::kCorrectionRange + "\n" +
                              pl::kUseSmallerInjectors + "\n");
    EXPECT_EQ(script.corrWrites.size(), 1u);  // only the start value of step 4
    EXPECT_DOUBLE_EQ(script.baseWriteDelays.back(), 0.70);
}

TEST_F(AutoSetupTest, ErrorObjectIsShownWithItsTextAndEndsTheRun) {
    script.failCommand = ECalibCommand::SwitchToLPG;
    script.failAt = 1;
    script.raiseAt = true;
    EXPECT_FALSE(run());
    ASSERT_EQ(texts().size(), 2u);
    const std::string t = texts()[1];
    EXPECT_EQ(t.rfind(pl::kAutoSetupError + "\n", 0), 0u) << t;
    EXPECT_NE(t.find("\n-CAutoSetupView::doWork()\n"), std::string::npos) << t;
    EXPECT_EQ(host.messages[1].icon, EMsgIcon::None);
    EXPECT_DOUBLE_EQ(doc.settings().m_base.m_emulatorDelay, 0.70);
    EXPECT_DOUBLE_EQ(script.baseWriteDelays.back(), 0.70);
}

TEST_F(AutoSetupTest, LinkDownAtTheEndSaysTheDelayIsNotRestored) {
    script.stopAt = 20;
    setup.setPause([this](uint32_t) {
        script.feed();
        if (script.samples == 20)
            doc.setConnected(false);
    });
    EXPECT_FALSE(run());
    EXPECT_EQ(texts().back(), pl::kCalibDelayRestoreFailed + "\n");
    EXPECT_DOUBLE_EQ(doc.settings().m_base.m_emulatorDelay, 0.70);
}

TEST_F(AutoSetupTest, ManualAdjustmentWritesAllFields) {
    std::array<std::string, 8> fields{"1.00", "1.00", "2.50", "1.00", "1.00", "1.00", "1.00", "1.00"};
    std::array<bool, 8> selected{true, false, true, false, false, false, false, false};
    script.sameCorrections = false;
    ASSERT_TRUE(setup.adjust(fields, selected, -1));
    const auto& c = doc.settings().m_mainCorr.m_mainCorr;
    EXPECT_DOUBLE_EQ(c[0], 0.99);
    EXPECT_DOUBLE_EQ(c[1], 1.00);
    EXPECT_DOUBLE_EQ(c[2], 2.49);
    EXPECT_EQ(script.calls[ECalibCommand::WriteMainCorr], 1);
    EXPECT_EQ(host.busyDepth, 0);

    script.failCommand = ECalibCommand::WriteMainCorr;
    script.failAt = 2;
    EXPECT_FALSE(setup.adjust(fields, selected, +1));
    EXPECT_EQ(texts().back(), pl::kDeviceSetupFailed);
    EXPECT_DOUBLE_EQ(c[0], 1.00);  // the record keeps the new values
}

// ---- typed corrections -------------------------------------------------------------------------

TEST(AutoSetupArithmetic, TypedCorrectionsReadTheSameInEveryLocale) {
    using E = ECorrectionEntry;
    struct Case {
        const char* typed;
        E status;
        double value;
    } cases[] = {
        {"1.85", E::Ok, 1.85},   {"1,85", E::Ok, 1.85},    {" -0,5 ", E::Ok, -0.5}, {"+2", E::Ok, 2.0},
        {"6", E::Ok, 6.0},       {"-3.00", E::Ok, -3.0},   {"-3.004", E::Ok, -3.0}, {"1.855", E::Ok, 1.86},
        {"-0.001", E::Ok, 0.0},  {".5", E::Ok, 0.5},       {"200", E::OutOfRange, 200.0},
        {"-3.01", E::OutOfRange, -3.01}, {"6.01", E::OutOfRange, 6.01},
        {"abc", E::NotNumber, 0}, {"", E::NotNumber, 0},   {"  ", E::NotNumber, 0}, {"1.2.3", E::NotNumber, 0},
        {"1,2,3", E::NotNumber, 0}, {"1e2", E::NotNumber, 0}, {"0x10", E::NotNumber, 0}, {"-", E::NotNumber, 0},
        {",", E::NotNumber, 0},  {"1.2abc", E::NotNumber, 0}, {"nan", E::NotNumber, 0}, {"inf", E::NotNumber, 0},
    };
    for (bool polish : {false, true}) {
        CPolishNumbers locale;
        if (!polish)
            std::setlocale(LC_NUMERIC, "C");
        else if (!locale.active())
            GTEST_SKIP() << "no Polish locale can be made here";
        for (const Case& c : cases) {
            const SCorrectionEntry e = parseCorrectionEntry(c.typed);
            EXPECT_EQ(e.status, c.status) << (polish ? "pl: " : "C: ") << c.typed;
            if (c.status != E::NotNumber)
                EXPECT_DOUBLE_EQ(e.value, c.value) << c.typed;
        }
        EXPECT_EQ(correctionText(1.0), "1.00") << "a field shows a decimal point in every locale";
        EXPECT_EQ(correctionText(-2.5), "-2.50");
        EXPECT_EQ(stepCorrectionText("1,85", +1), "1.86");
    }
}

TEST_F(AutoSetupTest, TypedCorrectionIsStoredOrRefusedWithNothingWritten) {
    // The manual fields of the screen, as typed, under an English and a Polish locale.
    struct Case {
        const char* typed;
        std::optional<double> stored;  // nothing: refused
        std::string refusal;
    } cases[] = {
        {"1.85", 1.85, {}},
        {"1,85", 1.85, {}},
        {"200", std::nullopt, pl::kCorrectionOutOfRange},
        {"abc", std::nullopt, pl::kCorrectionNotNumber},
        {"", std::nullopt, pl::kCorrectionNotNumber},
        {"-3.01", std::nullopt, pl::kCorrectionOutOfRange},
    };
    script.sameCorrections = false;
    for (bool polish : {false, true}) {
        CPolishNumbers locale;
        if (!polish)
            std::setlocale(LC_NUMERIC, "C");
        else if (!locale.active())
            GTEST_SKIP() << "no Polish locale can be made here";
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(polish ? "pl: " : "C: ") + c.typed);
            doc.settings().m_mainCorr.m_mainCorr.fill(1.0);
            host.messages.clear();
            const int writesBefore = script.calls[ECalibCommand::WriteMainCorr];
            std::array<std::string, 8> fields;
            fields.fill(correctionText(1.0));
            fields[2] = c.typed;
            const bool ok = setup.storeCorrectionEdits(fields);
            const auto& held = doc.settings().m_mainCorr.m_mainCorr;
            if (c.stored) {
                EXPECT_TRUE(ok);
                EXPECT_DOUBLE_EQ(held[2], *c.stored);
                EXPECT_EQ(script.calls[ECalibCommand::WriteMainCorr], writesBefore + 1);
                EXPECT_TRUE(texts().empty());
            } else {
                EXPECT_FALSE(ok);
                EXPECT_DOUBLE_EQ(held[2], 1.0) << "the record is untouched";
                EXPECT_EQ(script.calls[ECalibCommand::WriteMainCorr], writesBefore) << "nothing written";
                ASSERT_EQ(texts().size(), 1u);
                EXPECT_EQ(texts()[0], pl::kCylinder + " 3: " + c.refusal + "\"" + c.typed + "\"\n" +
                                          pl::kWriteStateNothing);
            }
        }
    }
}

// ---- what a run leaves behind ---------------------------------------------------------------

namespace {

// The store of the delay to put back, in memory.
struct SDelayMemory : ICalibDelayMemory {
    std::map<std::string, double> kept;
    std::optional<double> recall(const std::string& serial) override {
        auto it = kept.find(serial);
        return it == kept.end() ? std::nullopt : std::optional<double>(it->second);
    }
    void remember(const std::string& serial, double delay) override { kept[serial] = delay; }
    void forget(const std::string& serial) override { kept.erase(serial); }
};

}  // namespace

TEST_F(AutoSetupTest, ARunAfterOneThatLeftTheDelayAtZeroPutsBackTheDelayBeforeIt) {
    SDelayMemory memory;
    setup.setDelayMemory(&memory);
    doc.settings().m_devInfo.m_serial = "ABC1234";
    // The first run is cut after the delay was zeroed and cannot put it back.
    script.failCommand = ECalibCommand::SwitchToLPG;
    script.failAt = 1;
    script.failRestore = true;
    EXPECT_FALSE(run());
    EXPECT_TRUE(setup.report().delayRestoreFailed);
    ASSERT_TRUE(memory.kept.count("ABC1234"));
    EXPECT_DOUBLE_EQ(memory.kept["ABC1234"], 0.70);

    // The controller now holds 0: the next run puts back 0.70, not 0.
    script = SScript{&doc, &setup};
    script.install();
    script.emulatorDelay = 0.0;
    EXPECT_TRUE(run());
    EXPECT_DOUBLE_EQ(setup.report().savedEmulatorDelay, 0.70);
    ASSERT_FALSE(script.baseWriteDelays.empty());
    EXPECT_DOUBLE_EQ(script.baseWriteDelays.back(), 0.70);
    EXPECT_FALSE(memory.kept.count("ABC1234")) << "put back: nothing left to remember";

    // Another controller's kept value is not taken.
    memory.kept["XYZ9"] = 0.9;
    script = SScript{&doc, &setup};
    script.install();
    script.emulatorDelay = 0.0;
    EXPECT_TRUE(run());
    EXPECT_DOUBLE_EQ(setup.report().savedEmulatorDelay, 0.0);
}

TEST_F(AutoSetupTest, AStopAfterTheFirstPassSaysItsCorrectionStays) {
    // Samples 287-327 are the gas measurement of the first pass; 400 is in the second.
    script.stopAt = 400;
    EXPECT_FALSE(run());
    ASSERT_TRUE(setup.report().firstPass);
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_EQ(texts()[1], pl::kCalibStoppedFirstPass + "1.30" + pl::kMsSuffix + "\n");  // 1.00 + 0.30
    EXPECT_EQ(host.messages[1].icon, EMsgIcon::Warning);
    EXPECT_DOUBLE_EQ(script.corrWrites.back(), *setup.report().firstPass);
}

// ---- stages, percentage and time left ------------------------------------------------------

TEST(AutoSetupProgress, PlanHoldsTheRunsWaitsMeasurementsAndCommands) {
    const std::vector<SCalibStep> plan = calibPlan(50);
    int waits = 0, measurements = 0, commands = 0, samples = 0;
    for (const SCalibStep& s : plan) {
        waits += s.activity == ECalibActivity::Settle;
        measurements += s.activity == ECalibActivity::Measure;
        commands += s.samples == 0;
        samples += s.samples;
        EXPECT_EQ(s.samples == 0, s.activity == ECalibActivity::Settings || s.activity == ECalibActivity::Switch);
        const bool inPass = s.phase == ECalibPhase::PassPetrol || s.phase == ECalibPhase::PassGas;
        EXPECT_EQ(inPass, s.pass >= 1 && s.pass <= 3);
    }
    // The progress bar counts the same eight waits and seven measurements.
    EXPECT_EQ(waits, 8);
    EXPECT_EQ(measurements, 7);
    EXPECT_EQ(samples, 8 * 50 + 7 * 40);
    // Reads and writes of the preparation, six switches of the pressure stage
    // and passes with the first pass's write, the result's writes and the switch to automatic.
    EXPECT_EQ(commands, 5 + 4 + 6 + 1 + 3);
    EXPECT_EQ(plan.front(), (SCalibStep{ECalibPhase::Prepare, 0, ECalibActivity::Settings, 0}));
    EXPECT_EQ(plan.back(), (SCalibStep{ECalibPhase::Result, 0, ECalibActivity::Switch, 0}));
    EXPECT_EQ(calibPlan(5)[6].samples, 5);  // demonstration waits
}

TEST(AutoSetupProgress, SecondsLeft) {
    const std::vector<SCalibStep> plan = calibPlan(50);
    // Index of the first pass's petrol wait.
    size_t passWait = 0;
    while (!(plan[passWait].phase == ECalibPhase::PassPetrol && plan[passWait].activity == ECalibActivity::Settle))
        ++passWait;
    struct Case {
        size_t step;
        int into;
        double perSample, perCommand;
        int seconds;
    };
    const Case cases[] = {
        {0, 0, 0.1, 1.0, 68 + 19},                  // the whole run: 680 samples and 19 commands
        {0, 0, 0.125, 0.5, 85 + 10},                // 9.5 s of commands is 10 s
        {0, 0, 0.0, 0.0, 0},
        {plan.size() - 1, 0, 0.1, 1.0, 1},          // the last switch
        {plan.size(), 0, 0.1, 1.0, 0},              // past the end
        {plan.size() + 3, 7, 0.1, 1.0, 0},
        // In the first pass's petrol wait: its rest, 5 waits and 6 measurements
        // after it, 9 commands (two switches and the first pass's write, four
        // switches, the result's two writes and its switch).
        {passWait, 0, 0.1, 1.0, (50 + 5 * 50 + 6 * 40) / 10 + 9},
        {passWait, 20, 0.1, 1.0, (30 + 5 * 50 + 6 * 40) / 10 + 9},
        {passWait, 80, 0.1, 1.0, (5 * 50 + 6 * 40) / 10 + 9},   // more than the wait's samples
        {passWait, -4, 0.1, 1.0, (50 + 5 * 50 + 6 * 40) / 10 + 9},
        {passWait, 0, -1.0, -1.0, 0},               // no negative time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " +" + std::to_string(c.into));
        EXPECT_EQ(calibSecondsLeft(plan, c.step, c.into, {c.perSample, c.perCommand}), c.seconds);
    }
}

TEST(AutoSetupProgress, StageAndTimeTexts) {
    CLangStateGuard guard;
    using P = ECalibPhase;
    using A = ECalibActivity;
    struct Case {
        SCalibStep step;
        const char* polish;
        const char* english;
    };
    const Case cases[] = {
        {{P::Prepare, 0, A::Settings, 0}, "Przygotowanie: ustawienia sterownika", "Preparation: controller settings"},
        {{P::PressurePetrol, 0, A::Settle, 50}, "Ciśnienie odniesienia, praca na benzynie: stabilizacja obrotów",
         "Pressure reference, running on petrol: engine settling"},
        {{P::PressureGas, 0, A::Measure, 40}, "Ciśnienie na LPG: pomiar", "Pressure on LPG: measuring"},
        {{P::PassPetrol, 2, A::Measure, 40}, "Benzyna, przebieg 2 z 3: pomiar", "Petrol, pass 2 of 3: measuring"},
        {{P::PassGas, 3, A::Switch, 0}, "LPG, przebieg 3 z 3: przełączanie paliwa", "LPG, pass 3 of 3: switching fuel"},
        {{P::Result, 0, A::Settings, 0}, "Wynik: ustawienia sterownika", "Result: controller settings"},
    };
    for (const Case& c : cases) {
        setCurrentLanguage(kPolish);
        EXPECT_EQ(calibStageText(c.step), c.polish);
        setCurrentLanguage(kEnglish);
        EXPECT_EQ(calibStageText(c.step), c.english);
    }
    // On a CNG installation the gas is named so.
    setCngSwitch(true);
    EXPECT_EQ(calibStageText({P::PassGas, 1, A::Settle, 50}), "CNG, pass 1 of 3: engine settling");
    setCngSwitch(false);

    struct Time {
        int seconds;
        const char* polish;
        const char* english;
    };
    for (const Time& t : {Time{70, "pozostało ok. 1:10", "about 1:10 left"}, Time{5, "pozostało ok. 0:05", "about 0:05 left"},
                          Time{0, "pozostało ok. 0:00", "about 0:00 left"}, Time{-3, "pozostało ok. 0:00", "about 0:00 left"},
                          Time{3600, "pozostało ok. 60:00", "about 60:00 left"}}) {
        setCurrentLanguage(kPolish);
        EXPECT_EQ(calibTimeLeftText(t.seconds), t.polish);
        setCurrentLanguage(kEnglish);
        EXPECT_EQ(calibTimeLeftText(t.seconds), t.english);
    }
    EXPECT_EQ(calibPercentText(45), "45%");
    EXPECT_EQ(calibPercentText(120), "100%");
    EXPECT_EQ(calibPercentText(-1), "0%");
    SCalibProgress p;
    p.step = {P::PassGas, 2, A::Measure, 40};
    p.percent = 61;
    p.secondsLeft = 95;
    EXPECT_EQ(calibProgressLine(p), "LPG, pass 2 of 3: measuring, 61%, about 1:35 left");
}

// A run on a clock the script drives: 0.1 s a sample, 1 s a command. The
// screen hears of every step of the plan in order, and its time left is the
// plan's rest at the measured rates.
TEST_F(AutoSetupTest, EveryStepOfThePlanIsReportedWithTheTimeLeft) {
    double now = 1000.0;
    setup.setClock([&now] { return now; });
    setup.setCommandRunner([this, &now](ECalibCommand c) {
        now += 1.0;
        return script.command(c);
    });
    setup.setPause([this, &now](uint32_t) {
        now += 0.1;
        script.feed();
    });
    std::vector<SCalibProgress> heard;
    setup.setStageSink([&](const SCalibProgress& p) { heard.push_back(p); });
    const std::vector<SCalibStep> plan = calibPlan(50);
    EXPECT_EQ(setup.currentProgress().step, plan.front());
    ASSERT_TRUE(run());

    std::vector<size_t> order;
    int lastPercent = 0;
    for (const SCalibProgress& p : heard) {
        ASSERT_LT(p.stepIndex, plan.size());
        EXPECT_EQ(p.stepCount, plan.size());
        EXPECT_EQ(p.step, plan[p.stepIndex]);
        EXPECT_GE(p.percent, lastPercent) << "the percentage never goes back during a run";
        lastPercent = p.percent;
        if (order.empty() || order.back() != p.stepIndex)
            order.push_back(p.stepIndex);
    }
    ASSERT_EQ(order.size(), plan.size());
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], i);
    // From the second pass on the rates are measured: the time left is the plan's rest at them.
    size_t secondPass = 0;
    while (!(plan[secondPass].phase == ECalibPhase::PassPetrol && plan[secondPass].pass == 2))
        ++secondPass;
    auto first = std::find_if(heard.begin(), heard.end(), [&](const SCalibProgress& p) { return p.stepIndex == secondPass; });
    ASSERT_NE(first, heard.end());
    EXPECT_EQ(first->secondsLeft, calibSecondsLeft(plan, secondPass, 0, {0.1, 1.0}));
    EXPECT_EQ(first->secondsLeft, (4 * 50 + 4 * 40) / 10 + 4 + 3);
    // It falls as the run goes, to the last switch's second.
    EXPECT_EQ(heard.back().stepIndex, plan.size() - 1);
    EXPECT_EQ(heard.back().secondsLeft, 1);
}

TEST_F(AutoSetupTest, SummaryOfARunThatEndedWellAndOfOneThatStopped) {
    CLangStateGuard guard;
    setCurrentLanguage(kEnglish);
    script.diffs = {0.2, 0.3, 5.0};
    ASSERT_TRUE(run());
    // Petrol times 3.00 ms; on gas 3.00 + the difference.
    EXPECT_EQ(calibSummaryLines(setup.report(), true),
              (std::vector<std::string>{
                  "Auto-calibration finished",
                  "Correction written to all cylinders: 1.45 ms",
                  "Pressure reference: 101 kPa, switch-over pressure: 61 kPa",
                  "Petrol injection time: on petrol / on LPG / difference",
                  "Pass 1: 3.00 / 3.20 / +0.20 ms",
                  "Pass 2: 3.00 / 3.30 / +0.30 ms",
                  "Pass 3: 3.00 / 8.00 / +5.00 ms (dropped as an outlier)",
              }));

    // Stopped in the second pass: the first pass's correction stays, its times are shown.
    host.messages.clear();
    script = SScript{&doc, &setup};
    script.install();
    script.stopAt = 400;
    EXPECT_FALSE(run());
    EXPECT_EQ(calibSummaryLines(setup.report(), false),
              (std::vector<std::string>{
                  "Auto-calibration did not complete.",
                  "The controller holds the first pass's correction: 1.30 ms",
                  "Pressure reference: 101 kPa, switch-over pressure: 61 kPa",
                  "Petrol injection time: on petrol / on LPG / difference",
                  "Pass 1: 3.00 / 3.30 / +0.30 ms",
              }));

    // Stopped during the first wait: nothing but the correction it found.
    host.messages.clear();
    script = SScript{&doc, &setup};
    script.install();
    script.stopAt = 10;
    EXPECT_FALSE(run());
    EXPECT_EQ(calibSummaryLines(setup.report(), false),
              (std::vector<std::string>{"Auto-calibration did not complete.", "Correction in the controller: 1.00 ms"}));
}
