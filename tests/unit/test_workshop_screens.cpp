// The logic of the fuel-level sensor, device information, installer password
// and service screens: the rules as tables, and the writes against the
// simulated controller.

#include <gtest/gtest.h>

#include <chrono>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/lpgdevdoc.h"
#include "doc_fixture.h"
#include "file_bytes.h"
#include "lang/language.h"
#include "lang_fixture.h"
#include "platform/portcatalogue.h"
#include "platform/registry.h"
#include "recording_uihost.h"
#include "screens/devinfo.h"
#include "screens/fuelsensor.h"
#include "screens/installerpassword.h"
#include "screens/servicetools.h"
#include "simcontroller.h"

namespace {

using T = ESensorType;

// ---- fuel-level sensor -------------------------------------------------------------------

TEST(FuelSensorLogic, OnlyStrictlyMonotonicThresholdsAreWritten) {
    // Thresholds are accepted only when strictly rising or strictly falling: equal neighbours such
    // as 10,10 or 20,20 fail, and so does a change of direction such as 20,15. applySensorSetup
    // gives the same verdict, and a refused set leaves the record's earlier value of 1 untouched.
    struct Case { TFuelThresholds t; bool ok; };
    const Case cases[] = {
        {{10, 10, 20, 30}, false}, {{230, 180, 140, 45}, true}, {{45, 140, 180, 215}, true},
        {{10, 20, 20, 30}, false}, {{30, 20, 10, 10}, false},   {{10, 20, 15, 30}, false},
        {{200, 100, 150, 50}, false}, {{0, 1, 2, 255}, true},
    };
    for (const Case& c : cases) {
        CSensorsSetup s;
        s.m_fuelQuarter = 1;
        EXPECT_EQ(thresholdsMonotonic(c.t), c.ok) << int(c.t[0]) << "," << int(c.t[1]);
        EXPECT_EQ(applySensorSetup(s, c.t, T::OtherHigh), c.ok);
        if (!c.ok) {
            EXPECT_EQ(s.m_fuelQuarter, 1) << "a refused entry stores nothing";
        }
    }
}

// m_fuelRes receives the chosen type's kind. In these rows m_fuelType is 1 where the thresholds
// fall and 0 where they rise. The voltage type keeps kind 2 even with edited thresholds.
TEST(FuelSensorLogic, WriteStoresDirectionAndTheKindOfTheChosenType) {
    struct Case { TFuelThresholds t; T chosen; uint8_t kind, direction; };
    const Case cases[] = {
        {{230, 180, 140, 45}, T::Orbina, 1, 1},
        {{45, 140, 180, 215}, T::Reserve, 1, 0},
        {{114, 117, 126, 130}, T::Ohm90, 0, 0},
        {{135, 130, 126, 117}, T::MsGauge, 0, 1},
        {{100, 120, 170, 220}, T::VoltageCng, 2, 0},  // preset edited, still the voltage kind
        {{10, 20, 30, 40}, T::OtherLow, 0, 0},
    };
    for (const Case& c : cases) {
        CSensorsSetup s;
        ASSERT_TRUE(applySensorSetup(s, c.t, c.chosen));
        EXPECT_EQ(s.m_fuelRes, c.kind);
        EXPECT_EQ(s.m_fuelType, c.direction);
        EXPECT_EQ(storedThresholds(s), c.t);
    }
}

// Kind 2 selects the voltage type whatever the thresholds are. Otherwise, thresholds that match a
// preset select that preset, under kind 0 as well as kind 1. Other values give OtherHigh for kind
// 1 and OtherLow for kind 0. The voltage preset's own values under kind 1 give OtherHigh.
TEST(FuelSensorLogic, StoredValuesSelectTheirListItem) {
    struct Case { TFuelThresholds t; uint8_t kind; T selected; };
    const Case cases[] = {
        {{230, 180, 140, 45}, 1, T::Orbina},
        {{230, 180, 140, 45}, 2, T::VoltageCng},  // the kind wins over the matching preset
        {{230, 180, 140, 45}, 0, T::Orbina},
        {{10, 20, 30, 40}, 1, T::OtherHigh},
        {{10, 20, 30, 40}, 0, T::OtherLow},
        {{114, 117, 126, 130}, 0, T::Ohm90},
        {{10, 57, 87, 116}, 1, T::LpgDa},
        {{70, 120, 170, 220}, 1, T::OtherHigh},  // the voltage preset alone says nothing
    };
    for (const Case& c : cases) {
        CSensorsSetup s;
        // The comma operator fills all four threshold fields in one statement.
        s.m_fuelQuarter = c.t[0], s.m_fuelHalf = c.t[1], s.m_fuelHgw = c.t[2], s.m_fuelFull = c.t[3];
        s.m_fuelRes = c.kind;
        EXPECT_EQ(storedSensorType(s), c.selected) << int(c.t[0]) << " kind " << int(c.kind);
    }
}

// Every listed type's code maps back to its own type, and every preset with thresholds passes the
// monotonic rule. An unknown code gives an empty result.
TEST(FuelSensorLogic, TypeCodesAndPresetsRoundTrip) {
    for (const SSensorType& s : sensorTypes()) {
        EXPECT_EQ(sensorTypeByCode(s.code), s.type);
        if (s.hasThresholds) {
            EXPECT_TRUE(thresholdsMonotonic(s.thresholds)) << s.code;
        }
    }
    EXPECT_FALSE(sensorTypeByCode("nonsense"));
}

// A reading equal to a threshold counts as the lower level. With falling thresholds, 45 (equal to
// the full threshold) lights three lamps and 44 lights four. From 150 to 200 the count drops to
// two and then one. 230 is in reserve, where the last lamp follows the blink phase. The rising
// rows mirror this: 216 lights four and 215 lights three.
TEST(FuelSensorLogic, LevelLadderInBothDirections) {
    const TFuelThresholds falling{230, 180, 140, 45}, rising{45, 140, 180, 215};
    struct Case { TFuelThresholds t; uint8_t r; TFuelLamps lamps; };
    const Case cases[] = {
        {falling, 44, {true, true, true, true}},
        {falling, 45, {false, true, true, true}},  // equal to full: three lamps
        {falling, 139, {false, true, true, true}},
        {falling, 150, {false, false, true, true}},
        {falling, 200, {false, false, false, true}},
        {falling, 230, {false, false, false, true}},  // reserve, blink phase on
        {rising, 216, {true, true, true, true}},
        {rising, 215, {false, true, true, true}},
        {rising, 160, {false, false, true, true}},
        {rising, 100, {false, false, false, true}},
        {rising, 45, {false, false, false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(levelLamps(c.t, c.r, true), c.lamps) << int(c.r);
    // With the blink phase off, a reserve reading lights nothing.
    EXPECT_EQ(levelLamps(falling, 250, false), (TFuelLamps{false, false, false, false}));
}

// Byte 0 carries the fuel, byte 1 the controller state, and byte 14 the level reading, which the
// lamp driver reads from the sample.
CDiag sampleOf(uint8_t fuel, uint8_t state, uint8_t level) {
    CDiag d;
    d.setByte(0, fuel);
    d.setByte(1, state);
    d.setByte(14, level);
    return d;
}

// onTick produces a display only on every fifth tick while the link is up. With the link down,
// five ticks pass without one. The rows below call lampsFor directly, so the controller state
// alone picks the pattern.
TEST(FuelSensorLogic, DriverWorksEveryFifthTickAndFollowsTheControllerState) {
    const TFuelThresholds t{230, 180, 140, 45};
    CFuelLampDriver d;
    const std::optional<CDiag> level = sampleOf(3, 0, 100);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(d.onTick(true, level, t));
    auto shown = d.onTick(true, level, t);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->reading, 100);
    EXPECT_EQ(shown->lamps, (TFuelLamps{false, true, true, true}));
    // Link down: the fifth tick passes without a display.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(d.onTick(false, level, t));

    // State 2 darkens every lamp whatever the level.
    EXPECT_EQ(d.lampsFor(sampleOf(3, 2, 10), t), TFuelLamps{});
    // Two calls with the same sample give opposite blink phases: lamps 0 and 3 agree within a
    // call, and lamp 0 differs between calls.
    TFuelLamps a = d.lampsFor(sampleOf(2, 1, 10), t), b = d.lampsFor(sampleOf(2, 1, 10), t);
    EXPECT_EQ(a[0], a[3]);
    EXPECT_NE(a[0], b[0]) << "all four blink together";
    // The running light goes 0 1 2 3 2 1 0 1.
    std::vector<int> positions;
    for (int i = 0; i < 8; ++i) {
        TFuelLamps l = d.lampsFor(sampleOf(3, 4, 10), t);
        ASSERT_EQ(std::count(l.begin(), l.end(), true), 1);
        positions.push_back(static_cast<int>(std::find(l.begin(), l.end(), true) - l.begin()));
    }
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1}));
}

// ---- device information --------------------------------------------------------------

TEST(DevInfoLogic, VersionsAndWorkingTimes) {
    // The high byte of the low 16 bits is the major number and the low byte the decimal minor, so
    // 0x020A reads 2.10 and the extra bit of 0x10300 is ignored. Working time counts 7200 units
    // per hour and 120 per minute, truncated: 7199 gives 0 h 59 min, and 4000000000 gives 555555 h
    // with 4000 units left, which is 33 min.
    EXPECT_EQ(firmwareVersionText(0x0203), "2.3");
    EXPECT_EQ(firmwareVersionText(0x020A), "2.10");
    EXPECT_EQ(firmwareVersionText(0x10300), "3.0");
    EXPECT_EQ(workingTimeText(7201), "1 h : 00 min");
    EXPECT_EQ(workingTimeText(7199), "0 h : 59 min");
    EXPECT_EQ(workingTimeText(0), "0 h : 00 min");
    EXPECT_EQ(workingTimeText(4000000000u), "555555 h : 33 min");
}

// Labels and values are separated by a tab and lines end in CRLF. The version line is followed by
// an empty line, and the LPG time line is followed by a rule of 91 dashes.
TEST(DevInfoLogic, InfoTextHasTheLabelsValuesAndRules) {
    CLangStateGuard lang;
    setCurrentLanguage(kPolish);
    CLPGSettings s;
    s.m_devInfo.m_version = 0x020A;
    s.m_devInfo.m_injCount = 6;
    s.m_devInfo.m_prodDate = "21/06/2008";
    s.m_devInfo.m_statistic.lpg = 7201;
    const std::string text = deviceInfoText(s);
    EXPECT_NE(text.find("Wersja sterownika\t2.10\r\n\r\n"), std::string::npos);
    EXPECT_NE(text.find("Ilość wtryskiwaczy\t6\r\n"), std::string::npos);
    EXPECT_NE(text.find("Czas pracy - LPG\t1 h : 00 min\r\n" + std::string(91, '-')), std::string::npos);
}

// With bit 0 of the flags set, the result is the hours left before the inspection is due, and 0
// once it is overdue. A due time half a unit short of a whole hour still reads 1. Without bit 0
// there is no value at all.
TEST(DevInfoLogic, RemainingInspectionNeverBelowZeroAndOffWithoutTheReminder) {
    struct Case { uint8_t flags; uint32_t lpg, due; std::optional<uint32_t> hours; };
    const Case cases[] = {
        {0x01, 10 * 7200, 30 * 7200, 20}, {0x01, 30 * 7200, 10 * 7200, 0},
        {0x01, 10 * 7200 + 7199, 11 * 7200, 1}, {0x10, 0, 30 * 7200, std::nullopt},
    };
    for (const Case& c : cases) {
        CLPGSettings s;
        s.m_advancedSetup.m_advancedFlags = c.flags;
        s.m_devInfo.m_statistic.lpg = c.lpg;
        s.m_advancedSetup.m_nextInspection = c.due;
        EXPECT_EQ(remainingInspectionHours(s), c.hours);
    }
}

// The list has 52 entries, starting at 0 and ending at 50000. The traced values give 10 hours per
// 500: distance 500 at 10 whole hours of LPG time gives 20 h × 7200 = 144000, and the 7000 extra
// units are dropped. applyInspection with a nonzero distance sets bit 0 and the due time, and
// distance 0 clears only bit 0, leaving 0x10 in place.
TEST(DevInfoLogic, InspectionDistancesAndTheDueTime) {
    const auto& d = inspectionDistances();
    ASSERT_EQ(d.size(), 52u);
    EXPECT_EQ(d[0], 0);
    EXPECT_EQ(d[1], 500);
    EXPECT_EQ(d[2], 1000);
    EXPECT_EQ(d.back(), 50000);
    EXPECT_EQ(nextInspectionFor(500, 10 * 7200), 144000u);
    EXPECT_EQ(nextInspectionFor(500, 10 * 7200 + 7000), 144000u);  // whole hours only
    CAdvancedSetup a;
    a.m_advancedFlags = 0x10;
    applyInspection(a, 1000, 0);
    EXPECT_EQ(a.m_advancedFlags, 0x11);
    EXPECT_EQ(a.m_nextInspection, 20u * 7200);
    applyInspection(a, 0, 0);
    EXPECT_EQ(a.m_advancedFlags, 0x10);
}

// Names must have 1 to 8 characters, and a non-ASCII letter is rejected. injectorSizeEntry and
// engineCapacityEntry return a value only for an entry of their lists. Without bit 0 of
// m_mountFlags, the stored name and date are ignored: the dialog offers the given date and default
// name, marked new. With the bit set, the stored ones are shown, and clearing the name makes the
// data unacceptable. todayMountDate gives 10 characters with '/' at index 2.
TEST(DevInfoLogic, MountDataRules) {
    EXPECT_TRUE(mountNameValid("ABCDEFGH"));
    EXPECT_FALSE(mountNameValid("ABCDEFGHI"));
    EXPECT_FALSE(mountNameValid(""));
    EXPECT_FALSE(mountNameValid("Zakład"));  // the controller keeps 8 plain bytes
    EXPECT_EQ(injectorSizeValues().size(), 31u);
    EXPECT_EQ(engineCapacityValues().size(), 76u);
    EXPECT_EQ(injectorSizeEntry(2.3), 2.3);
    EXPECT_FALSE(injectorSizeEntry(4.1));
    EXPECT_FALSE(engineCapacityEntry(1550));

    CAdvancedSetup a;
    SMountData d = mountDataForDialog(a, "13/12/2026", "GAZMAX");
    EXPECT_EQ(d.date, "13/12/2026");
    EXPECT_EQ(d.name, "GAZMAX");
    EXPECT_TRUE(d.nameIsNew);
    EXPECT_TRUE(mountDataAcceptable(d));
    a.m_mountService = "OLD";
    a.m_mountDate = "01/02/2020";
    EXPECT_EQ(mountDataForDialog(a, "13/12/2026", "GAZMAX").date, "13/12/2026") << "not present";
    a.m_mountFlags = 1;
    d = mountDataForDialog(a, "13/12/2026", "GAZMAX");
    EXPECT_EQ(d.name, "OLD");
    EXPECT_EQ(d.date, "01/02/2020");
    EXPECT_FALSE(d.nameIsNew);
    d.name = "";
    EXPECT_FALSE(mountDataAcceptable(d));
    const std::string today = todayMountDate();
    EXPECT_EQ(today.size(), 10u);
    EXPECT_EQ(today[2], '/');
}

// ---- installer password --------------------------------------------------------------------

TEST(InstallerPassword, DefaultIsTheMakersPasswordAndOnlyThatExactly) {
    // With nothing stored, only the built-in default password is accepted, exactly: case, length
    // and a trailing space all matter.
    CTempDir dir;
    CRegistryStore store(dir.file("registry.ini"));
    CInstallerPassword p(&store);
    p.setSleep([](std::chrono::milliseconds) {});  // the sixth wrong entry's wait
    EXPECT_TRUE(p.check("TRAVEN"));
    for (const char* wrong : {"traven", "", "TRAVE", "TRAVEN ", "Traven", "TRAVENX"})
        EXPECT_FALSE(p.check(wrong)) << wrong;
}

// set refuses an empty password, "abc" and a line break. A stored password is kept as a salted
// pbkdf2-sha256 record without its text, and it replaces the default. Each set salts anew, and a
// malformed record accepts nothing.
TEST(InstallerPassword, AWorkshopsOwnPasswordReplacesItAndOnlyAHashIsStored) {
    CTempDir dir;
    CRegistryStore store(dir.file("registry.ini"));
    CInstallerPassword p(&store);
    EXPECT_FALSE(p.set(""));
    EXPECT_FALSE(p.set("abc"));
    EXPECT_FALSE(p.set("with\nline"));
    ASSERT_TRUE(p.set("Warsztat-7"));
    EXPECT_TRUE(p.check("Warsztat-7"));
    EXPECT_FALSE(p.check("TRAVEN"));
    const std::string stored = store.getString(CInstallerPassword::kValueName).value_or("");
    // rfind with position 0 tests that the stored value starts with the prefix.
    EXPECT_EQ(stored.rfind("pbkdf2-sha256$", 0), 0u);
    EXPECT_EQ(stored.find("Warsztat"), std::string::npos);
    // A second set salts afresh.
    ASSERT_TRUE(p.set("Warsztat-7"));
    EXPECT_NE(store.getString(CInstallerPassword::kValueName).value_or(""), stored);
    // A damaged value accepts nothing (it does not fall back to the default).
    ASSERT_TRUE(store.setString(CInstallerPassword::kValueName, "pbkdf2-sha256$x$zz$00"));
    EXPECT_FALSE(p.check("TRAVEN"));
    EXPECT_FALSE(p.check("Warsztat-7"));
}

// acceptInstallerPassword checks the entry and marks the document's installer access only on
// success; a wrong entry leaves it unaccepted.
TEST(InstallerPassword, ACorrectEntryIsRememberedByTheDocument) {
    CTempDir dir;
    CRegistryStore store(dir.file("registry.ini"));
    CInstallerPassword p(&store);
    CLPGDevDoc doc;
    EXPECT_FALSE(installerPasswordAccepted(doc.installerAccess()));
    EXPECT_FALSE(acceptInstallerPassword(doc.installerAccess(), "traven", p));
    EXPECT_FALSE(installerPasswordAccepted(doc.installerAccess()));
    EXPECT_TRUE(acceptInstallerPassword(doc.installerAccess(), "TRAVEN", p));
    EXPECT_TRUE(installerPasswordAccepted(doc.installerAccess()));
}

// record builds a stored value from a password, a hex salt and an iteration count. A correct entry
// against 20000 iterations is accepted and rewritten with 600000 iterations. A wrong entry leaves
// the stored record exactly as it was.
TEST(InstallerPassword, AnOlderIterationCountIsAcceptedAndBroughtUpToDate) {
    CTempDir dir;
    CRegistryStore store(dir.file("registry.ini"));
    CInstallerPassword p(&store);
    const std::string old = CInstallerPassword::record("Warsztat-7", "00112233445566778899aabbccddeeff", 20000);
    ASSERT_TRUE(store.setString(CInstallerPassword::kValueName, old));
    EXPECT_EQ(p.verify("Warsztat-8"), CInstallerPassword::ECheck::Wrong);
    EXPECT_EQ(store.getString(CInstallerPassword::kValueName), old) << "a wrong entry changes nothing";
    EXPECT_EQ(p.verify("Warsztat-7"), CInstallerPassword::ECheck::Correct);
    const std::string now = store.getString(CInstallerPassword::kValueName).value_or("");
    EXPECT_EQ(now.rfind("pbkdf2-sha256$600000$", 0), 0u) << now;
    EXPECT_TRUE(p.check("Warsztat-7"));
    EXPECT_FALSE(p.check("TRAVEN"));
}

// The failure count and its time are kept in the store, so a new object sees them. delayAfter is 0
// up to 4 failures, 1000 ms at 5, and doubles per further failure up to 30000 ms: 16000 doubles to
// 32000, which is capped. The remaining delay shrinks by the elapsed time, so 10 s after a 30 s
// wait, 20 s remain.
TEST(InstallerPassword, AfterFiveWrongEntriesInARowEachCheckWaitsLongerUntilARightOne) {
    using std::chrono::milliseconds;
    CTempDir dir;
    CRegistryStore store(dir.file("registry.ini"));
    // The fake clock starts here, and the fake sleep advances it by each wait, so elapsed time
    // stays consistent with the waits.
    int64_t now = 1'700'000'000'000;
    std::vector<int64_t> waited;
    auto fresh = [&] {
        CInstallerPassword p(&store);
        p.setClock([&] { return now; });
        p.setSleep([&](milliseconds w) {
            waited.push_back(w.count());
            now += w.count();
        });
        return p;
    };
    CInstallerPassword p = fresh();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p.delayBeforeCheck(), milliseconds(0)) << i;
        EXPECT_FALSE(p.check("wrong"));
    }
    EXPECT_TRUE(waited.empty()) << "five wrong entries are checked at once";
    EXPECT_EQ(p.delayBeforeCheck(), milliseconds(1000));
    // Each further wrong entry doubles the wait, up to half a minute.
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(p.check("wrong"));
    EXPECT_EQ(waited, (std::vector<int64_t>{1000, 2000, 4000, 8000, 16000, 30000, 30000}));
    // A new run (another object on the same configuration) waits as well; time
    // that has passed counts.
    now += 10'000;
    EXPECT_EQ(fresh().delayBeforeCheck(), milliseconds(20000));
    now += 20'000;
    EXPECT_EQ(fresh().delayBeforeCheck(), milliseconds(0));
    // A clock set back counts as no time passed.
    now -= 3'600'000;
    // Going back an hour makes the elapsed time negative, which counts as zero, so the full 30 s
    // is due again.
    EXPECT_EQ(fresh().delayBeforeCheck(), milliseconds(30000));
    // The right password, after its wait, clears the count.
    waited.clear();
    // p still carries 12 failures, so even the right password waits 30 s before it is checked, and
    // then clears the count.
    EXPECT_TRUE(p.check("TRAVEN"));
    EXPECT_EQ(waited, (std::vector<int64_t>{30000}));
    EXPECT_EQ(p.delayBeforeCheck(), milliseconds(0));
    EXPECT_FALSE(p.check("wrong"));
    EXPECT_EQ(p.delayBeforeCheck(), milliseconds(0));
    EXPECT_EQ(CInstallerPassword::delayAfter(4), milliseconds(0));
    EXPECT_EQ(CInstallerPassword::delayAfter(5), milliseconds(1000));
    // A very large count stays at the cap. The delay text below shows 1500 ms as 2 s.
    EXPECT_EQ(CInstallerPassword::delayAfter(1000000), milliseconds(30000));
    // The wait said in whole seconds.
    EXPECT_EQ(passwordDelayText(milliseconds(1500)),
              "Po pięciu błędnych hasłach z rzędu każda następna próba czeka dłużej: sprawdzenie za 2 s.");
}

// Each case must make verify report Unavailable, with a reason that names the path and the cause
// and is also returned by unavailableReason. The document must stay unaccepted, set must refuse,
// and the file's bytes must remain as written.
TEST(InstallerPassword, AConfigurationThatCannotBeReadAcceptsNothingAndIsKept) {
    struct Case {
        const char* what;
        std::string content;  // empty: a directory in the file's place
        std::string reason;
    } cases[] = {
        {"over the size limit", "[Software\\ORBINA Q385]\n;" + std::string(1 << 20, 'x') + "\n", "plik jest za duży"},
        {"a NUL byte", std::string("[Software\\ORBINA Q385]\nLast RS nr=2\n\0\n", 38), "plik jest uszkodzony"},
        {"a line that is no entry", "[Software\\ORBINA Q385]\nLast RS nr=2\n%garbage\xff\n", "plik jest uszkodzony"},
        {"a stored value that is no hash", "[Software\\ORBINA Q385]\nInstaller Password=TRAVEN\n",
         "zapisane hasło instalatora jest uszkodzone"},
        {"a directory", "", "to nie jest zwykły plik"},
    };
    for (const Case& c : cases) {
        CTempDir dir;
        const std::string path = dir.file("registry.ini");
        // Empty content marks the case where a directory takes the file's place.
        if (c.content.empty())
            std::filesystem::create_directories(path);
        else
            writeAll(path, c.content);
        CRegistryStore store(path);
        CInstallerPassword p(&store);
        std::string why;
        EXPECT_EQ(p.verify("TRAVEN", &why), CInstallerPassword::ECheck::Unavailable) << c.what;
        EXPECT_NE(why.find(path), std::string::npos) << c.what << ": " << why;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
        EXPECT_EQ(p.unavailableReason(), why) << c.what;
        CLPGDevDoc doc;
        EXPECT_FALSE(acceptInstallerPassword(doc.installerAccess(), "TRAVEN", p)) << c.what;
        EXPECT_FALSE(installerPasswordAccepted(doc.installerAccess())) << c.what;
        EXPECT_FALSE(p.set("Nowe-haslo1")) << c.what;
        if (!c.content.empty())
            EXPECT_EQ(readAll(path), c.content) << c.what << ": never replaced";
    }
}

// ---- service tools -----------------------------------------------------------------------

TEST(ServiceToolsLogic, MaskReductionAndLampCount) {
    // For 4, 6 or 8 injectors, the mask keeps only the low bits of the injectors: 0xF5 with 4
    // gives 0x05. Other counts leave the mask whole. The lamp count rounds an odd injector count
    // up to the next even number, so 3 gives 4 and 7 gives 8.
    struct Case { uint8_t m; int inj; uint8_t reduced; int lamps; };
    const Case cases[] = {
        {0xFF, 4, 0x0F, 4}, {0xF5, 4, 0x05, 4}, {0xFF, 6, 0x3F, 6}, {0xFF, 8, 0xFF, 8},
        {0xFF, 5, 0xFF, 6}, {0xFF, 3, 0xFF, 4}, {0x81, 7, 0x81, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reduceCylinderMask(c.m, c.inj), c.reduced) << c.inj;
        EXPECT_EQ(serviceLampCount(c.inj), c.lamps) << c.inj;
    }
}

TEST(ServiceToolsLogic, LampsFollowTheControllerAndButtonsToggleOnlyOnGas) {
    // showCylinderMask returns whether the shown mask changed, so repeating 0x0F returns false.
    // toggle gives no value on petrol. On gas it flips the button's bit and returns the mask to
    // send, 0x0F becoming 0x0D and then 0x0F again.
    CServiceLamps l;
    EXPECT_TRUE(l.showCylinderMask(0xFF, 4));
    EXPECT_EQ(l.mask(), 0x0F);
    EXPECT_TRUE(l.lit(3));
    EXPECT_FALSE(l.lit(4));
    EXPECT_FALSE(l.showCylinderMask(0x0F, 4));
    // On petrol a button does nothing.
    EXPECT_FALSE(l.toggle(1, CDiag::kFuelPetrol));
    EXPECT_EQ(l.mask(), 0x0F);
    // "2" twice: off, then the earlier mask again, each to be sent.
    EXPECT_EQ(l.toggle(1, CDiag::kFuelLpg), 0x0D);
    EXPECT_EQ(l.toggle(1, CDiag::kFuelLpg), 0x0F);
}

// ---- against the simulated controller --------------------------------------------------------

// The document on one simulated controller, connected through its port.
class WorkshopSimTest : public CDocFixture<CRecordingUiHost> {
protected:
    // The fixed seed makes the simulator behave the same on every run. An ASSERT failing inside
    // this void helper returns only from start, so the calling test goes on with m_sim possibly
    // still null.
    void start(int injectors = 4) {
        SSimOptions o;
        o.seed = 3;
        o.injectors = injectors;
        m_sim = &addSim(o);
        ASSERT_TRUE(m_doc.tryPort(1));
    }
    CSimController* m_sim = nullptr;
};

// The record is cleared before it is read back, so matching thresholds prove that the controller
// stored them. Non-monotonic thresholds are refused before anything is sent. refuseNext with the
// device's attempt count makes the simulator refuse that many requests, so the write fails and the
// record keeps the controller's earlier values.
TEST_F(WorkshopSimTest, SensorWriteReachesTheControllerAndAFailedOneShowsWhatItHolds) {
    start();
    ASSERT_EQ(writeFuelSensor(m_doc, {100, 120, 170, 220}, T::VoltageCng), ESensorWrite::Done);
    m_doc.settings().m_sensorsSetup = CSensorsSetup{};
    ASSERT_TRUE(m_doc.readSensorsSetup());
    EXPECT_EQ(storedThresholds(m_doc.settings().m_sensorsSetup), (TFuelThresholds{100, 120, 170, 220}));
    EXPECT_EQ(m_doc.settings().m_sensorsSetup.m_fuelRes, 2);
    EXPECT_EQ(storedSensorType(m_doc.settings().m_sensorsSetup), T::VoltageCng);

    EXPECT_EQ(writeFuelSensor(m_doc, {10, 10, 20, 30}, T::OtherHigh), ESensorWrite::NotMonotonic);
    m_sim->refuseNext(CLPGDevice::kAttempts);
    EXPECT_EQ(writeFuelSensor(m_doc, {230, 180, 140, 45}, T::Orbina), ESensorWrite::Failed);
    EXPECT_EQ(storedThresholds(m_doc.settings().m_sensorsSetup), (TFuelThresholds{100, 120, 170, 220}))
        << "after the failed write the record shows what the controller holds";
}

// 777 is not among the inspection distances, so it is refused as Invalid, while 500 is written.
// The due time is compared with nextInspectionFor on the LPG time read first. After the record is
// cleared and read back, mountDisplay shows the stored name, date, injector size and capacity as
// text. A nine-character name is refused, and clearMountData removes both the presence flag and
// the name.
TEST_F(WorkshopSimTest, InspectionAndInstallationDataAreWrittenAndCleared) {
    start();
    ASSERT_TRUE(m_doc.readStatistic());
    const uint32_t lpg = m_doc.settings().m_devInfo.m_statistic.lpg;
    EXPECT_EQ(setInspection(m_doc, 777), EDeviceWrite::Invalid);
    ASSERT_EQ(setInspection(m_doc, 500), EDeviceWrite::Done);
    SMountData d{"13/12/2026", "GAZMAX", 2.3, 1600, true};
    ASSERT_EQ(changeMountData(m_doc, d), EDeviceWrite::Done);
    m_doc.settings().m_advancedSetup = CAdvancedSetup{};
    ASSERT_TRUE(m_doc.readAdvancedSetup());
    const CAdvancedSetup& a = m_doc.settings().m_advancedSetup;
    EXPECT_EQ(a.m_advancedFlags & 1, 1);
    EXPECT_EQ(a.m_nextInspection, nextInspectionFor(500, lpg));
    SMountDisplay shown = mountDisplay(a);
    EXPECT_TRUE(shown.present);
    EXPECT_EQ(shown.name, "GAZMAX");
    EXPECT_EQ(shown.date, "13/12/2026");
    EXPECT_EQ(shown.injectorSize, "2.3");
    EXPECT_EQ(shown.engineCapacity, "1600");

    d.name = "NINECHARS";
    EXPECT_EQ(changeMountData(m_doc, d), EDeviceWrite::Invalid);
    ASSERT_EQ(clearMountData(m_doc), EDeviceWrite::Done);
    ASSERT_TRUE(m_doc.readAdvancedSetup());
    EXPECT_FALSE(mountDisplay(m_doc.settings().m_advancedSetup).present);
    EXPECT_EQ(m_doc.settings().m_advancedSetup.m_mountService, "");
}

// Cylinder n maps to bit n - 1, so cylinders 2 and 5 clear 0x12 from the six-cylinder mask 0x3F.
// On petrol, cylinder 7 gives BadCylinder rather than NotOnGas, which shows the cylinder number is
// checked before the fuel. A refused request leaves the simulator's mask at 0xFF, and AllGas sets
// it back to 0xFF, not 0x3F.
TEST_F(WorkshopSimTest, CylindersChangeOnlyOnGas) {
    start(6);
    SCylinderState st;
    ASSERT_EQ(runCylinders(m_doc, ECylinderOp::Show, {}, st), ECylinderResult::Done);
    EXPECT_EQ(st.injCount, 6);
    EXPECT_EQ(st.mask, 0) << "on petrol no cylinder runs on gas";
    EXPECT_EQ(runCylinders(m_doc, ECylinderOp::Petrol, {2}, st), ECylinderResult::NotOnGas);
    EXPECT_EQ(m_sim->serviceMask(), 0xFF);
    EXPECT_EQ(runCylinders(m_doc, ECylinderOp::Petrol, {7}, st), ECylinderResult::BadCylinder);

    m_sim->setEngine(ESimEngine::Idle);
    m_sim->setFuel(ESimFuel::Lpg);
    ASSERT_EQ(runCylinders(m_doc, ECylinderOp::Petrol, {2, 5}, st), ECylinderResult::Done);
    EXPECT_EQ(m_sim->serviceMask(), 0x3F & ~0x12);
    EXPECT_EQ(st.mask, 0x3F & ~0x12);
    ASSERT_EQ(runCylinders(m_doc, ECylinderOp::Gas, {2}, st), ECylinderResult::Done);
    EXPECT_EQ(m_sim->serviceMask(), 0x3F & ~0x10);
    ASSERT_EQ(runCylinders(m_doc, ECylinderOp::AllGas, {}, st), ECylinderResult::Done);
    EXPECT_EQ(m_sim->serviceMask(), 0xFF);
}

}  // namespace
