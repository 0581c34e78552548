// The diagnosis of a drive: each rule names the fault planted in a synthetic
// drive (written line by line in the recording format and read back by the
// recording's parser), with its span, its values and its severity, and nothing
// else of severity warning or fault; a clean drive and the demonstration
// drive give no warning.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "analysis/diagnosis.h"
#include "lang/language.h"
#include "lang/notice.h"
#include "link/demosample.h"
#include "link/diagrecording.h"
#include "platform/registry.h"
#include "screens/reportfill.h"
#include "lang_fixture.h"
#include "synthetic_drive.h"

namespace {

// Reads the synthetic text back the way a recording is read: each line goes through
// parseDiagRecord, then timedByNumber turns the records into the drive that diagnoseDrive takes.
TDrive parsed(const std::string& lines) {
    std::vector<SDiagRecord> records;
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
        SDiagRecord r;
        // A refused line is reported with its text. Because this is EXPECT, the loop does not
        // stop, and the remaining lines are still read.
        EXPECT_TRUE(parseDiagRecord(line, r)) << line;
        records.push_back(r);
    }
    return timedByNumber(records);
}

// Runs the whole path from a planted change to findings: syntheticDrive writes the lines, parsed
// reads them back, and diagnoseDrive judges them. The default context carries no controller
// settings, which the later test shows as d.settings being false.
SDiagnosis diagnosed(const std::function<void(SSyntheticSample&)>& plant, const SDiagnosisContext& context = {},
                     const SDiagnosisThresholds& t = {}) {
    return diagnoseDrive(parsed(syntheticDrive(plant)), context, t);
}

// Keeps every finding above Info, warnings and faults alike. The pointers point into d.findings,
// so they are good only while d lives.
std::vector<const SFinding*> warnings(const SDiagnosis& d) {
    std::vector<const SFinding*> out;
    for (const SFinding& f : d.findings)
        if (f.severity != EFindingSeverity::Info)
            out.push_back(&f);
    return out;
}

// Builds one line per finding (kind, severity and span in seconds). It is streamed after a failed
// assertion, so the message shows everything the diagnosis found.
std::string described(const SDiagnosis& d) {
    std::string s;
    for (const SFinding& f : d.findings)
        s += std::string(findingKindName(f.kind)) + " " + findingSeverityName(f.severity) + " " +
             std::to_string(f.fromS) + "-" + std::to_string(f.toS) + "\n";
    return s;
}

}  // namespace

TEST(Diagnosis, EachPlantedFaultIsNamedWithItsSpanAndNothingElse) {
    using K = EFindingKind;
    // The lean row's expected span, read off its formula: 15 + 85 × 0.25 = 36.25 s and 15 + 85 ×
    // 0.75 = 78.75 s.
    const double leanFrom = 15 + 85 * (1.5 / 6), leanTo = 15 + 85 * (4.5 / 6);  // petrol 5..8 ms
    // Each row names a rule: a name for the trace, the change planted in each sample, the kind
    // expected, the cylinder it names and the span in seconds. Cylinders are numbered from 1, so
    // lpg[2] is cylinder 3.
    const struct {
        const char* name;
        std::function<void(SSyntheticSample&)> plant;
        K kind;
        std::optional<int> cylinder;
        double from, to;
    } cases[] = {
        {"pressure sag", [](SSyntheticSample& s) { if (s.t >= 30 && s.t < 40) s.pressure = 60; },
         K::PressureLow, {}, 30, 40},
        {"cold gas", [](SSyntheticSample& s) { if (s.t >= 20) s.gasC = 5; }, K::GasCold, {}, 20, 120},
        {"duty 0.9 at 6000 rpm",
         [](SSyntheticSample& s) {
             // The row's name gives this stretch as duty 0.9, which matches 18 ms of gas in the 20
             // ms that two turns take at 6000 rpm. It lasts from 60 to 64 s, as does the expected
             // span.
             if (s.t >= 60 && s.t < 64) {
                 s.rpm = 6000;
                 for (int c = 0; c < 4; ++c) {
                     s.petrol[c] = 14;
                     s.lpg[c] = 18;
                 }
             }
         },
         K::InjectorLimit, {}, 60, 64},
        {"cylinder 3 at +20 %", [](SSyntheticSample& s) { s.lpg[2] *= 1.2; }, K::CylinderOff, 3, 15, 100},
        {"lean on gas in the 6-8 ms bands",
         [](SSyntheticSample& s) { if (s.fuel == 3 && s.rpm >= 1500 && s.petrol[0] >= 5 && s.petrol[0] < 8) s.lambda1 = 0.08; },
         K::MixtureLean, {}, leanFrom, leanTo},
        {"fallback at 50 s", [](SSyntheticSample& s) { if (s.t >= 50) s.fuel = 2; }, K::Fallback, {}, 50, 50},
    };
    // ASSERT_EQ inside the loop ends the whole test at the first row without exactly one warning,
    // so the rows after it then go unchecked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SDiagnosis d = diagnosed(c.plant);
        const auto found = warnings(d);
        ASSERT_EQ(found.size(), 1u) << described(d);
        // Compared by name, so that a wrong kind shows in the failure as readable text instead of
        // an enum number.
        EXPECT_STREQ(findingKindName(found[0]->kind), findingKindName(c.kind));
        EXPECT_EQ(found[0]->severity, EFindingSeverity::Warning);
        EXPECT_EQ(found[0]->cylinder, c.cylinder);
        // Both edges get a second's tolerance each way; samples come eight a second (960 in 120
        // s).
        EXPECT_NEAR(found[0]->fromS, c.from, 1.0);
        EXPECT_NEAR(found[0]->toS, c.to, 1.0);
        // Every warning in these rows has to carry advice.
        EXPECT_FALSE(found[0]->advice.empty());
    }
}

TEST(Diagnosis, ACleanDriveAndTheDemonstrationDriveGiveNoWarning) {
    // An empty plant gives the synthetic drive with nothing changed.
    const SDiagnosis clean = diagnosed({});
    EXPECT_TRUE(warnings(clean).empty()) << described(clean);
    EXPECT_FALSE(clean.anyWarning());
    // 960 samples over 120 s is eight a second, the same 125 ms spacing the replay test measures.
    EXPECT_EQ(clean.samples, 960u);
    EXPECT_DOUBLE_EQ(clean.seconds, 120.0);
    // The one finding left is Coverage. Since warnings(clean) is empty, its severity is Info.
    ASSERT_EQ(clean.findings.size(), 1u);
    EXPECT_EQ(clean.findings[0].kind, EFindingKind::Coverage);

    CDemoSampleSimulator demo;
    std::vector<SDiagRecord> records;
    const SDiagSettings settings;
    // Takes 2400 simulator samples on LPG and turns each into a record with default settings, as a
    // recording of the demonstration would hold them.
    for (int i = 0; i < 2400; ++i) {
        CDiag entry;
        demo.next(entry, CDiag::kFuelLpg, settings);
        records.push_back(diagRecordOf(entry, settings));
    }
    // The context holds no settings, as with the synthetic drives.
    const SDiagnosis d = diagnoseDrive(timedByNumber(records), {});
    EXPECT_TRUE(warnings(d).empty()) << described(d);
}

TEST(Diagnosis, TheFindingsCarryTheirMeasuredValuesAndThresholds) {
    const SDiagnosis sag = diagnosed([](SSyntheticSample& s) { if (s.t >= 30 && s.t < 40) s.pressure = 60; });
    const SFinding& p = *warnings(sag).at(0);
    // The lowest pressure is exactly the planted 60 kPa.
    EXPECT_DOUBLE_EQ(*p.value("lowestKpa"), 60);
    EXPECT_NEAR(*p.value("referenceKpa"), 100, 2.0);  // the median on gas at idle: no settings
    // The threshold is about three quarters of the reference near 100, so the planted 60 falls
    // below it.
    EXPECT_NEAR(*p.value("thresholdKpa"), 75, 1.5);
    // The sag from 30 to 40 s comes while the drive runs at 2000 rpm or more.
    EXPECT_GE(*p.value("rpm"), 2000);

    const SDiagnosis lean = diagnosed([](SSyntheticSample& s) {
        if (s.fuel == 3 && s.rpm >= 1500 && s.petrol[0] >= 5 && s.petrol[0] < 8) s.lambda1 = 0.08;
    });
    const SFinding& l = *warnings(lean).at(0);
    // The change was planted over petrol 5 to 8 ms, yet the finding names bands 6 to 8 ms, the
    // same bands the advice below lists.
    EXPECT_DOUBLE_EQ(*l.value("firstBandMs"), 6);
    EXPECT_DOUBLE_EQ(*l.value("lastBandMs"), 8);
    // The planted 0.08 V lies under this 0.2 V threshold.
    EXPECT_DOUBLE_EQ(*l.value("thresholdV"), 0.2);
    CLangStateGuard guard;
    setCurrentLanguage(kPolish);
    // The advice is compared as Polish text. The 43 s in it matches the lean span, 78.75 − 36.25 =
    // 42.5 s, rounded.
    EXPECT_EQ(noticeText(l.advice),
              "Na gazie sonda lambda wskazywała mieszankę ubogą przez 43 s w pasmach czasu benzyny 6, 7, 8 ms: "
              "sprawdź mapę wtrysku w tych pasmach, ciśnienie gazu i szczelność dolotu. "
              "Bez ustawień sterownika przyjęto sondę lambda 0-1 V.");

    const SDiagnosis cyl = diagnosed([](SSyntheticSample& s) { s.lpg[2] *= 1.2; });
    const SFinding& c = *warnings(cyl).at(0);
    // Scaling one cylinder's gas time by 1.2 gives a difference near 20 %, above the 12 %
    // threshold.
    EXPECT_NEAR(*c.value("differencePct"), 20, 1.5);
    EXPECT_DOUBLE_EQ(*c.value("thresholdPct"), 12);
}

TEST(Diagnosis, DeeperFaultsAreFaultsAndSettingsGiveTheReference) {
    CLPGSettings settings;
    settings.m_base.m_pressureRef = 120;  // the reducer's pressure: 100 kPa is 83 %, 80 kPa is 67 %
    // Four injectors and a 2.1 nozzle size; the InjectorLimit finding reports the nozzle size back
    // as nozzleMm.
    settings.m_devInfo.m_injCount = 4;
    settings.m_advancedSetup.m_mountFlags = 1;
    settings.m_advancedSetup.m_injectorSize = 2.1;
    const struct {
        const char* name;
        std::function<void(SSyntheticSample&)> plant;
        bool withSettings;
        EFindingKind kind;
        EFindingSeverity severity;
    } cases[] = {
        {"pressure under half", [](SSyntheticSample& s) { if (s.t >= 30 && s.t < 40) s.pressure = 40; }, false,
         EFindingKind::PressureLow, EFindingSeverity::Fault},
        {"pressure against the reducer's setting", [](SSyntheticSample& s) { if (s.t >= 30 && s.t < 40) s.pressure = 80; },
         true, EFindingKind::PressureLow, EFindingSeverity::Warning},
        {"gas below freezing", [](SSyntheticSample& s) { if (s.t >= 20) s.gasC = -5; }, false, EFindingKind::GasCold,
         EFindingSeverity::Fault},
        {"duty 0.97",
         [](SSyntheticSample& s) {
             // 19.4 ms in the same 20 ms is the 0.97 of the row's name. This stretch is expected
             // as a fault, where 18 ms gave a warning.
             if (s.t >= 60 && s.t < 64) {
                 s.rpm = 6000;
                 for (int c = 0; c < 4; ++c) s.lpg[c] = 19.4;
             }
         },
         true, EFindingKind::InjectorLimit, EFindingSeverity::Fault},
        {"rich on an inverted 5-0 V probe", [](SSyntheticSample& s) { if (s.t >= 40 && s.t < 50) s.lambda1 = 0.5; }, true,
         EFindingKind::MixtureRich, EFindingSeverity::Warning},
    };
    // Each row gets its own context. Only the rows marked withSettings get the controller settings
    // and the 5-0 V probe type.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SDiagnosisContext context;
        if (c.withSettings) {
            // The settings are copied into the optional, and the probe type is set on that copy,
            // so the shared settings stay as they are for the next row.
            context.settings = settings;
            context.settings->m_sensorsSetup.m_lambdaType = 4;  // 5-0 V
        }
        // The 5-0 V probe of the last case swings from 0 to 5 V around the middle.
        auto plant = [&](SSyntheticSample& s) {
            // 2.5 ± 2 gives 0.5 to 4.5 V, one full swing for each second of t. Rows without
            // settings keep the synthetic drive's own lambda.
            if (c.withSettings)
                s.lambda1 = 2.5 + 2 * std::sin(2 * 3.14159265358979 * s.t);
            // The row's plant runs last, so where it sets lambda1 it overrides the sine. The rich
            // row does this, holding 0.5 V from 40 to 50 s.
            c.plant(s);
        };
        const SDiagnosis d = diagnosed(plant, context);
        const auto found = warnings(d);
        ASSERT_EQ(found.size(), 1u) << described(d);
        EXPECT_EQ(found[0]->kind, c.kind);
        EXPECT_EQ(found[0]->severity, c.severity);
        // The diagnosis records whether settings were given; this is true for exactly the rows
        // that passed them.
        EXPECT_TRUE(d.settings == c.withSettings);
        if (c.kind == EFindingKind::InjectorLimit)
            EXPECT_DOUBLE_EQ(*found[0]->value("nozzleMm"), 2.1);
        if (c.kind == EFindingKind::PressureLow && c.withSettings)
            EXPECT_DOUBLE_EQ(*found[0]->value("referenceKpa"), 120);
    }
}

TEST(Diagnosis, AFallbackNamesTheRuleThatHeldBeforeItAsTheLikelyCause) {
    // The sag runs from 44 s up to the fallback at 50 s, so the pressure rule holds right before
    // the fuel state changes.
    const SDiagnosis d = diagnosed([](SSyntheticSample& s) {
        if (s.t >= 44 && s.t < 50)
            s.pressure = 60;
        if (s.t >= 50)
            s.fuel = 2;
    });
    // Two warnings are expected: the sag's PressureLow and the Fallback.
    ASSERT_EQ(warnings(d).size(), 2u) << described(d);
    const SFinding* fallback = nullptr;
    // warnings(d) is rebuilt on each call, but its pointers point into d.findings, so the one kept
    // here stays valid.
    for (const SFinding* f : warnings(d))
        if (f->kind == EFindingKind::Fallback)
            fallback = f;
    ASSERT_NE(fallback, nullptr);
    // The fallback carries the lowest pressure of the rule it names as its cause.
    EXPECT_DOUBLE_EQ(*fallback->value("lowestKpa"), 60);
    EXPECT_EQ(fallback->cause, EFindingKind::PressureLow);
    CLangStateGuard guard;
    setCurrentLanguage(kPolish);
    // The Polish advice holds the sentence naming the cause.
    EXPECT_NE(noticeText(fallback->advice).find("Prawdopodobna przyczyna: za niskie ciśnienie gazu."), std::string::npos);
}

TEST(Diagnosis, TheCoverageCountsTheMapCellsOnEachFuel) {
    // Petrol idle (0..5 s) at 800 rpm and 2.5 ms: cell (speed band 0, petrol band 1), 40 samples.
    const SDiagnosis d = diagnosed({});
    // 40 samples is the 5 s of petrol idle at eight samples a second.
    EXPECT_EQ(d.coverage.petrol[0][1], 40);
    // Only that one cell has samples on petrol.
    EXPECT_EQ(d.coverage.petrolCells(), 1);
    EXPECT_GT(d.coverage.gas[0][1], 0);
    EXPECT_GT(d.coverage.gasCells(), 10);
    // Every petrol band but 2.5 ms is thin on petrol: the petrol drive never went there.
    EXPECT_EQ(d.coverage.thinPetrolBands.size(), size_t(kPetrolBands - 1));
    EXPECT_EQ(d.coverage.minSamples, 11);
}

TEST(Diagnosis, ThresholdsComeFromTheirSectionOfTheConfigurationFile) {
    CTempDir home;
    // Both stores write the same file, one at top level and one in the diagnosis section.
    const std::string path = home.file("registry.ini");
    CRegistryStore main(path);
    ASSERT_TRUE(main.setString("dutyWarn", "0.5"));  // another section: not a threshold
    CRegistryStore section(path, kDiagnosisSection);
    ASSERT_TRUE(section.setString("dutyWarn", "0.92"));
    ASSERT_TRUE(section.setString("gasColdSeconds", "many"));  // not a number: the default stays
    // Only the section's values count, so dutyWarn becomes 0.92 and not the 0.5 set at top level.
    const SDiagnosisThresholds t = readDiagnosisThresholds(section);
    EXPECT_DOUBLE_EQ(t.dutyWarn, 0.92);
    // The unparsable "many" leaves gasColdSeconds at its default of 10.
    EXPECT_DOUBLE_EQ(t.gasColdSeconds, 10);
    EXPECT_EQ(SDiagnosisThresholds::keys().size(), 21u);

    // Duty 0.9 passes a warning threshold of 0.92.
    const SDiagnosis d = diagnosed(
        [](SSyntheticSample& s) {
            if (s.t >= 60 && s.t < 64) {
                s.rpm = 6000;
                for (int c = 0; c < 4; ++c) s.lpg[c] = 18;
            }
        },
        {}, t);
    // With the warning level raised to 0.92, the 0.9 stretch that warned in the first test gives
    // nothing.
    EXPECT_TRUE(warnings(d).empty()) << described(d);
}

TEST(Diagnosis, TheReportTakesTheWarningsInWordsAndTheCoverage) {
    CLangStateGuard guard;
    setCurrentLanguage(kPolish);
    const SDiagnosis sag = diagnosed([](SSyntheticSample& s) { if (s.t >= 30 && s.t < 40) s.pressure = 60; });
    const SReportDriveAnalysis a = reportDriveAnalysis(sag);
    ASSERT_EQ(a.findings.size(), 1u);
    // rfind at position 0 tests the prefix: the severity word, the span 30-40 s, then the start of
    // the advice.
    EXPECT_EQ(a.findings[0].rfind("ostrzeżenie, 30-40 s: Na gazie ciśnienie gazu spadło do 60 kPa", 0), 0u) << a.findings[0];
    // Two minutes is the 120 s of the synthetic drive.
    EXPECT_DOUBLE_EQ(a.minutes, 2.0);
    // The report takes the petrol coverage as counted, 40 in cell (0, 1).
    EXPECT_EQ(a.petrol[0][1], 40);
    const SReportDriveAnalysis clean = reportDriveAnalysis(diagnosed({}));
    // The clean drive's single Info coverage finding gives no report line.
    EXPECT_TRUE(clean.findings.empty());
}
