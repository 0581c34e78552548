#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "file_bytes.h"
#include "data/blockcodec.h"
#include "data/bytes.h"
#include "data/settingsfile.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang_fixture.h"
#include "platform/directories.h"
#include "recording_uihost.h"
#include "scoped_env.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// A file of the given entries, each line ended by `eol`.
std::string fileOf(const std::vector<std::pair<std::string, std::string>>& entries,
                   const std::string& eol = "\r\n") {
    std::string out;
    for (const auto& [k, v] : entries)
        out += k + "\t" + v + eol;
    return out;
}

// A record where every field the file holds differs from its default, and the
// fields it does not hold are set too (a load must leave them alone).
CLPGSettings distinctiveRecord() {
    CLPGSettings s;
    s.m_timeStamp = "01-02-2023-04:05:06";
    s.m_devInfo.m_deviceName = "OTHER";
    s.m_devInfo.m_version = 0x1FF;
    s.m_devInfo.m_injCount = 6;
    s.m_devInfo.m_serial = "ORB1234";
    s.m_devInfo.m_prodDate = "03/04/2010";
    s.m_devInfo.m_flags1 = 1234567;
    s.m_devInfo.m_flags2 = 4000000001u;
    s.m_devInfo.m_deviceID = 201;
    s.m_devInfo.m_statistic = {2000001, 987654321, 65535};
    s.m_carInfo = {"Vendor X", "Model Y", "1.6 16V", "75 kW", "2004", "Valtek 3 ohm", 1.25};
    auto& b = s.m_base;
    b.m_switchRPM = 1300;
    b.m_switchTempr = 41;
    b.m_sparkDivider = 3;
    b.m_switchPressure = 71;
    b.m_switchDelay = 12.5;
    b.m_switchMinGasTime = 2.1;
    b.m_flags = 0x8A;
    b.m_emulatorDelay = 0.75;
    b.m_pressureGain = 1.125;
    b.m_pressureRef = 96;
    b.m_pressAverageCount = 0.6;
    b.m_temprRef = 17;
    b.m_temprGain = 0.4;
    b.m_temprBottom = -12;
    b.m_temprUpper = 66;
    b.m_minVCC = 10.8;
    b.m_maxTemprInside = 110;
    b.m_maxRPMHigh = 7500;
    b.m_maxRPMLow = 6500;
    b.m_pcStamp = {1, 2, 3, 4};
    auto& a = s.m_adv;
    a.m_pwmOffset = 3.5;
    a.m_pwm = 45;
    a.m_injectorWarmingImpulse = 1.5;
    a.m_warmingTime = 25;
    a.m_warmingUpperTempr = 44;
    a.m_injectorType = 4;
    a.m_minLPGTime = 1.2;
    a.m_ignoreLPGTime = 0.3;
    a.m_engineSignalBehavior = 1;
    a.m_flags = 0x0D;
    a.m_cutOffExitDelay = 1.75;
    a.m_cutOffExitEmulatorDelay = 0.25;
    a.m_cutOffPressSwitch = 140;
    a.m_injGroups = {8, 7, 6, 5, 4, 3, 2, 1};
    for (int i = 0; i < kMainCorrCount; ++i)
        s.m_mainCorr.m_mainCorr[i] = (105 + 10 * i) / 100.0;  // exact in 6 digits
    for (int n = 1; n <= kSetupTimeCount; ++n) {
        s.setupTimes1(n) = -5 + n * 0.5;
        s.setupTimes2(n) = n * 1.5;
    }
    s.m_tableMask = 0x3C;
    auto& ss = s.m_sensorsSetup;
    ss.m_lambdaType = 6;
    ss.m_lambdaEmulatorOn = 1;
    ss.m_lambdaEmulatorDelay = 2.5;
    for (int i = 0; i < kSpeedBands; ++i)
        ss.m_lambdaEmulatorTable[i] = (10 + 5 * i) / 100.0;
    ss.m_lambdaSecond = 1;
    ss.m_fuelFull = 40;
    ss.m_fuelHgw = 130;
    ss.m_fuelHalf = 170;
    ss.m_fuelQuarter = 220;
    ss.m_fuelRes = 2;
    ss.m_fuelType = 0;
    ss.m_temprEngineSensor = 2;
    ss.m_temprLPGSensor = 3;
    for (int r = 0; r < kPetrolBands; ++r)
        for (int c = 0; c < kSpeedBands; ++c)
            s.m_injMapTable[r][c] = ((r * kSpeedBands + c) % 101) - 50;
    s.m_corrMap.m_flags = 0x81;
    auto& x = s.m_advancedSetup;
    x.m_nextInspection = 144000;
    x.m_minimalLPGRPM = 700;
    x.m_switchCorr = 5;
    x.m_switchCorrTime = 35;
    x.m_advancedFlags = 0x1B;
    x.m_mountFlags = 1;
    x.m_mountDate = "05/06/2021";
    x.m_mountService = "GARAGE";
    x.m_engineCapacity = 1600;
    x.m_injectorSize = 2.2;
    return s;
}

// What a load into `target` must produce from a file written from `written`:
// the file's fields from `written`, the others as `target` had them.
CLPGSettings expectedAfterLoad(const CLPGSettings& written, const CLPGSettings& target) {
    CLPGSettings e = written;
    e.m_devInfo.m_deviceName = target.m_devInfo.m_deviceName;
    e.m_base.m_pcStamp = target.m_base.m_pcStamp;
    e.m_adv.m_injGroups = target.m_adv.m_injGroups;
    e.m_advancedSetup.m_nextInspection = target.m_advancedSetup.m_nextInspection;
    e.m_advancedSetup.m_mountFlags = target.m_advancedSetup.m_mountFlags;
    e.m_advancedSetup.m_mountDate = target.m_advancedSetup.m_mountDate;
    e.m_advancedSetup.m_mountService = target.m_advancedSetup.m_mountService;
    e.m_advancedSetup.m_engineCapacity = target.m_advancedSetup.m_engineCapacity;
    e.m_advancedSetup.m_injectorSize = target.m_advancedSetup.m_injectorSize;
    return e;
}

class SettingsFileTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return m_dir.file(name); }
    // Looks a key up in a file made of `bytes`.
    std::optional<std::string> lookup(const std::string& bytes, const std::string& key) {
        writeAll(path("lookup.ssf"), bytes);
        CSettingsFile f;
        EXPECT_TRUE(f.open(path("lookup.ssf"), false));
        std::string v;
        if (!f.findValue(key, v))
            return std::nullopt;
        return v;
    }
    CTempDir m_dir;
};

}  // namespace

TEST_F(SettingsFileTest, WrittenFileHasEveryKeyInOrderWithCrLfLines) {
    const CLPGSettings s;
    ASSERT_TRUE(writeSettingsFile(path("a.ssf"), s));
    const std::string text = readAll(path("a.ssf"));
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // No bare LF anywhere.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
        }
    }

    const auto lines = splitCrLf(text);
    const auto keys = settingsFileKeys();
    ASSERT_EQ(lines.size(), 416u);
    ASSERT_EQ(keys.size(), 416u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].substr(0, lines[i].find('\t')), keys[i]) << "line " << i;

    // Landmarks of the order.
    struct {
        size_t index;
        const char* key;
    } marks[] = {
        {0, "m_timeStamp"},
        {1, "m_devInfo.m_version"},
        {10, "m_devInfo.m_statistic.modify"},
        {17, "m_carInfo.m_reductorPress"},
        {18, "m_base.m_switchRPM"},
        {37, "m_adv.m_pwmOffset"},
        {50, "m_mainCorr.m_mainCorr[0]"},
        {58, "m_sensorsSetup.m_lambdaEmulatorOn"},
        {62, "m_sensorsSetup.m_lambdaEmulatorTable[1000]"},
        {76, "m_sensorsSetup.m_lambdaEmulatorTable[8000]"},
        {77, "m_sensorsSetup.m_fuelFull"},
        {85, "m_setupTimes1[1]"},
        {105, "m_tableMask"},
        {106, "m_setupTimes2[1]"},
        {126, "m_injMapTable[2][1000]"},
        {127, "m_injMapTable[2][1500]"},
        {141, "m_injMapTable[3][1000]"},
        {410, "m_injMapTable[20][8000]"},
        {411, "m_corrMap.m_flags"},
        {412, "m_advancedSetup.m_minimalLPGRPM"},
        {415, "m_advancedSetup.m_advancedFlags"},
    };
    for (const auto& m : marks)
        EXPECT_EQ(keys[m.index], m.key) << m.index;

    // Values of a default record in the file's number form.
    std::map<std::string, std::string> values;
    for (const auto& line : lines)
        values[line.substr(0, line.find('\t'))] = line.substr(line.find('\t') + 1);
    EXPECT_EQ(values["m_base.m_switchRPM"], "1200");
    EXPECT_EQ(values["m_base.m_pressAverageCount"], "0.8");
    EXPECT_EQ(values["m_base.m_flags"], "128");
    EXPECT_EQ(values["m_sensorsSetup.m_lambdaEmulatorTable[1500]"], "0.51");
    EXPECT_EQ(values["m_devInfo.m_serial"], "");

    // Text keys: the time stamp, the serial number, the production date and the
    // car's texts.
    size_t texts = 0;
    for (const auto& key : keys)
        texts += isSettingsTextKey(key);
    EXPECT_EQ(texts, 9u);
    EXPECT_TRUE(isSettingsTextKey("m_carInfo.m_injectors"));
    EXPECT_FALSE(isSettingsTextKey("m_carInfo.m_reductorPress"));
    EXPECT_FALSE(isSettingsTextKey("no such key"));
}

TEST(SettingsFileNumbers, NumbersAreWrittenAsTheStreamWritesThem) {
    struct {
        double value;
        const char* text;
    } cases[] = {
        {1200, "1200"},       {0.51, "0.51"},          {0.004, "0.004"},
        {-12.5, "-12.5"},     {123456, "123456"},      {2000000, "2e+06"},
        {1234567, "1.23457e+06"}, {0.0001, "0.0001"},  {0.00001234, "1.234e-05"},
        {1.0 / 3.0, "0.333333"},  {0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settingsNumberText(c.value), c.text) << c.value;
}

TEST(SettingsFileNumbers, ValuesReadLikeAtofInTheCLocale) {
    struct {
        const char* text;
        double value;
    } cases[] = {
        {"1200", 1200},          {"1.23457e+006", 1234570}, {"1.23457e+06", 1234570},
        {"2e+006", 2000000},     {"-0.5", -0.5},            {"  7.25", 7.25},
        {"12abc", 12},           {"abc", 0},                {"", 0},
        {"0,51", 0},             {"1e-005", 0.00001},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(settingsNumberFromText(c.text), c.value) << c.text;
}

TEST_F(SettingsFileTest, ReaderFindsValuesByTheFileRules) {
    const std::string k = "m_base.m_switchRPM";
    struct SCase {
        const char* what;
        std::string bytes;
        std::string key;
        std::optional<std::string> value;
    } cases[] = {
        {"CR LF line", k + "\t1300\r\n", k, "1300"},
        {"LF line", k + "\t1300\n", k, "1300"},
        {"last line without line end keeps its last character", "a\t1\r\n" + k + "\t1300", k,
         "1300"},
        {"key, TAB, line end: empty value", k + "\t\r\n", k, ""},
        {"key and TAB end the file: not found", "a\t1\r\n" + k + "\t", k, std::nullopt},
        {"first occurrence wins", k + "\t1\r\n" + k + "\t2\r\n", k, "1"},
        {"order does not matter", "x\t1\r\ny\t2\r\n" + k + "\t3\r\n", k, "3"},
        {"space before the TAB is another key", k + " \t1300\r\n", k, std::nullopt},
        {"keys are case-sensitive", "M_BASE.M_SWITCHRPM\t1300\r\n", k, std::nullopt},
        {"lines without TAB are skipped", k + " 1300\r\n" + k + "\t1400\r\n", k, "1400"},
        {"lone CR is part of the value", k + "\t13\r00\r\n", k, "13\r00"},
        {"only the first TAB splits", k + "\ta\tb\r\n", k, "a\tb"},
        {"missing key", "a\t1\r\n", k, std::nullopt},
        {"empty file", "", k, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lookup(c.bytes, c.key), c.value) << c.what;
}

TEST_F(SettingsFileTest, LongLinesAreReadInPiecesOf511Characters) {
    const std::string k = "m_base.m_switchRPM";
    // 600 characters in all: the first piece holds 511, the rest is a piece of its
    // own that has no TAB and is ignored.
    std::string value(600 - k.size() - 1, '7');
    std::string longLine = k + "\t" + value + "\r\n";
    EXPECT_EQ(lookup(longLine, k), value.substr(0, 511 - k.size() - 1));

    // The second piece carries a TAB: it is a line of its own.
    std::string tail = "m_adv.m_pwm\t42";
    std::string filler(511 - k.size() - 1, 'x');
    EXPECT_EQ(lookup(k + "\t" + filler + tail + "\r\n", "m_adv.m_pwm"), "42");

    // A line of 510 characters and its CR LF is still one piece with its line end.
    std::string fits(510 - k.size() - 1, 'y');
    EXPECT_EQ(lookup(k + "\t" + fits + "\r\n" + k + "\t2\r\n", k), fits);

    // A piece that ends right after the TAB counts as "nothing after the TAB":
    // not found, and the search stops even though the key comes again.
    std::string longKey(510, 'k');
    EXPECT_EQ(lookup(longKey + "\tfirst\r\n" + longKey + "\tsecond\r\n", longKey), std::nullopt);
}

TEST_F(SettingsFileTest, RecordSurvivesASaveAndALoadExactly) {
    const CLPGSettings written = distinctiveRecord();
    ASSERT_TRUE(writeSettingsFile(path("car.ssf"), written));
    const CLPGSettings target;
    CLPGSettings loaded = target;
    ASSERT_EQ(readSettingsFile(path("car.ssf"), loaded), ESettingsLoad::Ok);
    // Entry by entry first, for a readable report; then the whole record.
    EXPECT_EQ(settingsFileEntries(loaded), settingsFileEntries(written));
    EXPECT_EQ(loaded, expectedAfterLoad(written, target));
    // The integers that the older form lost in their low digits.
    EXPECT_EQ(loaded.m_devInfo.m_flags1, 1234567u);
    EXPECT_EQ(loaded.m_devInfo.m_flags2, 4000000001u);
    EXPECT_EQ(loaded.m_devInfo.m_statistic.gas, 2000001u);
    EXPECT_EQ(loaded.m_devInfo.m_statistic.lpg, 987654321u);
    const std::string text = readAll(path("car.ssf"));
    EXPECT_NE(text.find("m_devInfo.m_flags1\t1234567\r\n"), std::string::npos);
    EXPECT_NE(text.find("m_devInfo.m_statistic.lpg\t987654321\r\n"), std::string::npos);
}

TEST_F(SettingsFileTest, TabsAndLineEndsInTextsAreWrittenAsSpaces) {
    CLPGSettings s;
    s.m_carInfo.m_vendor = "Auto\tHaus\r\nNord";
    s.m_carInfo.m_model = "m_base.m_switchRPM\t9999";  // must not become a key line
    s.m_devInfo.m_serial = "X\nY";
    ASSERT_TRUE(writeSettingsFile(path("t.ssf"), s));
    EXPECT_EQ(splitCrLf(readAll(path("t.ssf"))).size(), 416u);
    CLPGSettings loaded;
    ASSERT_EQ(readSettingsFile(path("t.ssf"), loaded), ESettingsLoad::Ok);
    EXPECT_EQ(loaded.m_carInfo.m_vendor, "Auto Haus  Nord");
    EXPECT_EQ(loaded.m_carInfo.m_model, "m_base.m_switchRPM 9999");
    EXPECT_EQ(loaded.m_devInfo.m_serial, "X Y");
    EXPECT_EQ(loaded.m_base.m_switchRPM, 1200);
}

TEST_F(SettingsFileTest, OldFormFileLoads) {
    // As the older program wrote it: LF only, three-digit exponents, large integers
    // in exponent form, no extended keys.
    CLPGSettings source = distinctiveRecord();
    std::vector<std::pair<std::string, std::string>> entries;
    for (auto [key, value] : settingsFileEntries(source)) {
        if (key.rfind("m_advancedSetup.", 0) == 0)
            continue;
        if (key == "m_devInfo.m_flags1")
            value = "1.23457e+006";
        else if (key == "m_devInfo.m_statistic.gas")
            value = "2e+006";
        else if (key == "m_devInfo.m_statistic.lpg")
            value = "9.87654e+008";
        else if (key == "m_devInfo.m_flags2")
            value = "4e+009";
        entries.emplace_back(key, value);
    }
    writeAll(path("old.ssf"), fileOf(entries, "\n"));

    CLPGSettings target;
    target.m_advancedSetup.m_minimalLPGRPM = 650;  // must stay: the file has no extended keys
    CLPGSettings loaded = target;
    ASSERT_EQ(readSettingsFile(path("old.ssf"), loaded), ESettingsLoad::Ok);
    EXPECT_EQ(loaded.m_devInfo.m_flags1, 1234570u);
    EXPECT_EQ(loaded.m_devInfo.m_statistic.gas, 2000000u);
    EXPECT_EQ(loaded.m_devInfo.m_statistic.lpg, 987654000u);
    EXPECT_EQ(loaded.m_devInfo.m_flags2, 4000000000u);
    EXPECT_EQ(loaded.m_advancedSetup, target.m_advancedSetup);
    EXPECT_EQ(loaded.m_base, expectedAfterLoad(source, target).m_base);
    EXPECT_EQ(loaded.m_injMapTable, source.m_injMapTable);
    EXPECT_EQ(loaded.m_sensorsSetup, source.m_sensorsSetup);
    EXPECT_EQ(loaded.m_carInfo, source.m_carInfo);
    EXPECT_EQ(loaded.m_timeStamp, source.m_timeStamp);
}

// The extended group is optional key by key: what the file holds is read, what
// it lacks keeps the target's value and is named, in the file's order.
TEST_F(SettingsFileTest, ExtendedKeysTheFileLacksAreNamedAndLeftAsTheTargetHasThem) {
    CLPGSettings source = distinctiveRecord();
    source.m_advancedSetup.m_minimalLPGRPM = 1200;
    source.m_advancedSetup.m_switchCorr = 7;
    source.m_advancedSetup.m_switchCorrTime = 12;
    source.m_advancedSetup.m_advancedFlags = 0x0A;
    CLPGSettings target;
    target.m_advancedSetup.m_minimalLPGRPM = 800;
    target.m_advancedSetup.m_switchCorr = 3;
    target.m_advancedSetup.m_switchCorrTime = 25;
    target.m_advancedSetup.m_advancedFlags = 0x13;
    struct {
        std::vector<std::string> dropped;
        double rpm;
        uint8_t corr;
        double corrTime;
        uint8_t flags;
    } cases[] = {
        {{}, 1200, 7, 12, 0x0A},
        {{"m_advancedSetup.m_switchCorr"}, 1200, 3, 12, 0x0A},
        {{"m_advancedSetup.m_minimalLPGRPM", "m_advancedSetup.m_advancedFlags"}, 800, 7, 12, 0x13},
        {{"m_advancedSetup.m_minimalLPGRPM", "m_advancedSetup.m_switchCorr", "m_advancedSetup.m_switchCorrTime",
          "m_advancedSetup.m_advancedFlags"},
         800, 3, 25, 0x13},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (const auto& kv : settingsFileEntries(source))
            if (std::find(c.dropped.begin(), c.dropped.end(), kv.first) == c.dropped.end())
                entries.push_back(kv);
        writeAll(path("x.ssf"), fileOf(entries));
        CLPGSettings loaded = target;
        SSettingsFileProblem problem;
        ASSERT_EQ(readSettingsFile(path("x.ssf"), loaded, &problem), ESettingsLoad::Ok);
        EXPECT_EQ(problem.absentKeys, c.dropped);
        const CAdvancedSetup& x = loaded.m_advancedSetup;
        EXPECT_EQ(x.m_minimalLPGRPM, c.rpm) << c.dropped.size();
        EXPECT_EQ(x.m_switchCorr, c.corr) << c.dropped.size();
        EXPECT_EQ(x.m_switchCorrTime, c.corrTime) << c.dropped.size();
        EXPECT_EQ(x.m_advancedFlags, c.flags) << c.dropped.size();
    }
}

TEST_F(SettingsFileTest, IntegerFieldsTakeWholeNumbersOfTheirRangeAndRefuseTheRest) {
    // m_base.m_flags (u8), m_devInfo.m_statistic.modify (u16), m_devInfo.m_flags1
    // (u32) and m_devInfo.m_injCount (i32) all get the same text.
    struct {
        const char* text;
        bool loads;
        uint8_t byteField;
        uint16_t wordField;
        uint32_t dwordField;
        int32_t intField;
    } cases[] = {
        {"7", true, 7, 7, 7, 7},
        {"255", true, 255, 255, 255, 255},
        {"0", true, 0, 0, 0, 0},
        {"2.55e+002", true, 255, 255, 255, 255},  // the older exponent form
        {"7.9", false, 0, 0, 0, 0},               // no field holds a fraction
        {"-7", false, 0, 0, 0, 0},                // no unsigned field holds it
        {"300", false, 0, 0, 0, 0},               // more than a byte
        {"nan", false, 0, 0, 0, 0},
        {"inf", false, 0, 0, 0, 0},
        {"1e300", false, 0, 0, 0, 0},
        {"zz", false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto entries = settingsFileEntries(CLPGSettings{});
        for (auto& [key, value] : entries)
            if (key == "m_base.m_flags" || key == "m_devInfo.m_statistic.modify" ||
                key == "m_devInfo.m_flags1" || key == "m_devInfo.m_injCount")
                value = c.text;
        writeAll(path("n.ssf"), fileOf(entries));
        CLPGSettings loaded;
        ASSERT_EQ(readSettingsFile(path("n.ssf"), loaded),
                  c.loads ? ESettingsLoad::Ok : ESettingsLoad::BadValue)
            << c.text;
        if (!c.loads)
            continue;
        EXPECT_EQ(loaded.m_base.m_flags, c.byteField) << c.text;
        EXPECT_EQ(loaded.m_devInfo.m_statistic.modify, c.wordField) << c.text;
        EXPECT_EQ(loaded.m_devInfo.m_flags1, c.dwordField) << c.text;
        EXPECT_EQ(loaded.m_devInfo.m_injCount, c.intField) << c.text;
    }
    // The widest fields take their whole range.
    auto entries = settingsFileEntries(CLPGSettings{});
    for (auto& [key, value] : entries) {
        if (key == "m_devInfo.m_flags1")
            value = "4294967295";
        if (key == "m_devInfo.m_injCount")
            value = "-2147483648";
    }
    writeAll(path("w.ssf"), fileOf(entries));
    CLPGSettings wide;
    ASSERT_EQ(readSettingsFile(path("w.ssf"), wide), ESettingsLoad::Ok);
    EXPECT_EQ(wide.m_devInfo.m_flags1, 4294967295u);
    EXPECT_EQ(wide.m_devInfo.m_injCount, INT32_MIN);
}

TEST_F(SettingsFileTest, IncompleteOrForeignFilesAreRefused) {
    const auto full = settingsFileEntries(distinctiveRecord());
    auto without = [&](const std::string& key) {
        std::vector<std::pair<std::string, std::string>> e;
        for (const auto& kv : full)
            if (kv.first != key)
                e.push_back(kv);
        return fileOf(e);
    };
    struct {
        const char* what;
        std::string bytes;
        ESettingsLoad result;
    } cases[] = {
        {"complete", fileOf(full), ESettingsLoad::Ok},
        {"no time stamp", without("m_timeStamp"), ESettingsLoad::NotSettingsFile},
        {"text file", "hello\nworld\n", ESettingsLoad::NotSettingsFile},
        {"identity key missing", without("m_carInfo.m_model"), ESettingsLoad::Incomplete},
        {"base key missing", without("m_base.m_maxRPMLow"), ESettingsLoad::Incomplete},
        {"advanced key missing", without("m_adv.m_pwm"), ESettingsLoad::Incomplete},
        {"main correction missing", without("m_mainCorr.m_mainCorr[7]"), ESettingsLoad::Incomplete},
        {"map cell missing", without("m_injMapTable[20][8000]"), ESettingsLoad::Incomplete},
        {"map flags missing", without("m_corrMap.m_flags"), ESettingsLoad::Incomplete},
        {"setup time missing", without("m_setupTimes2[20]"), ESettingsLoad::Incomplete},
        {"table mask missing", without("m_tableMask"), ESettingsLoad::Incomplete},
        {"sensor table missing", without("m_sensorsSetup.m_lambdaEmulatorTable[4500]"),
         ESettingsLoad::Incomplete},
        {"extended key missing: optional", without("m_advancedSetup.m_switchCorr"),
         ESettingsLoad::Ok},
    };
    for (const auto& c : cases) {
        writeAll(path("x.ssf"), c.bytes);
        CLPGSettings loaded;
        EXPECT_EQ(readSettingsFile(path("x.ssf"), loaded), c.result) << c.what;
    }
    CLPGSettings loaded;
    EXPECT_EQ(readSettingsFile(path("missing.ssf"), loaded), ESettingsLoad::CannotOpen);

    // The base group ends at a key whose TAB ends the file, even though the key
    // comes again (a later occurrence is never looked at).
    writeAll(path("y.ssf"), fileOf(full) + "m_base.m_switchRPM\t");
    CLPGSettings y;
    EXPECT_EQ(readSettingsFile(path("y.ssf"), y), ESettingsLoad::Ok);  // first occurrence found
    // Without the earlier occurrence the key/TAB at the end fails the base group.
    std::string cut = without("m_base.m_switchRPM") + "m_base.m_switchRPM\t";
    writeAll(path("z.ssf"), cut);
    CLPGSettings z;
    EXPECT_EQ(readSettingsFile(path("z.ssf"), z), ESettingsLoad::Incomplete);
}

TEST_F(SettingsFileTest, FailedSaveNeverDestroysTheFileItReplaces) {
    const std::string target = path("keep.ssf");
    const std::string original = "m_timeStamp\told\r\nm_base.m_switchRPM\t1500\r\n";
    writeAll(target, original);

    // Let the disk run full after 4000 bytes: the file is longer than that.
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 4000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool ok = writeSettingsFile(target, distinctiveRecord());
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(readAll(target), original);
    // No temporary file is left behind.
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(m_dir.path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1u);

    // A directory that does not exist: nothing can be created.
    EXPECT_FALSE(writeSettingsFile(path("no/such/dir.ssf"), CLPGSettings{}));

    // An object destroyed before close() leaves the target alone as well.
    {
        CSettingsFile f;
        ASSERT_TRUE(f.open(target, true));
        EXPECT_TRUE(f.writeString("m_timeStamp", "new"));
    }
    EXPECT_EQ(readAll(target), original);

    // A save that completes replaces the file.
    ASSERT_TRUE(writeSettingsFile(target, CLPGSettings{}));
    EXPECT_EQ(splitCrLf(readAll(target)).size(), 416u);
}

namespace {

// Points the settings directory at a private data home for one test.
class SettingsFileCommands : public SettingsFileTest {
protected:
    void SetUp() override {
        m_env.set("XDG_DATA_HOME", m_dir.path());
        setCurrentLanguage(kPolish);
    }
    void TearDown() override { m_env.restore(); }
    CLangStateGuard m_lang;
    CScopedEnv m_env;
    CRecordingUiHost m_host;
};

}  // namespace

TEST_F(SettingsFileCommands, SaveAsksForAFileInTheSettingsDirectoryAndStampsTheRecord) {
    CLPGSettings record = distinctiveRecord();
    const std::string file = path("saved.ssf");
    m_host.fileAnswers.push_back(file);
    EXPECT_EQ(saveSettingsToFile(m_host, record), kSettingsSaved);

    ASSERT_EQ(m_host.fileChoices.size(), 1u);
    const SFileChoice& c = m_host.fileChoices[0];
    EXPECT_TRUE(c.save);
    EXPECT_EQ(c.title, "SAVE AS");
    EXPECT_EQ(c.filter, "Settings file (*.ssf)|*.ssf|");
    EXPECT_EQ(c.defaultExt, "ssf");
    EXPECT_EQ(c.directory, settingsDirectory());
    EXPECT_EQ(c.directory, m_dir.path() + "/orbina-q385/Settings/");
    EXPECT_TRUE(fs::is_directory(c.directory));
    EXPECT_TRUE(m_host.messages.empty());

    EXPECT_TRUE(std::regex_match(record.m_timeStamp,
                                 std::regex(R"(\d\d-\d\d-\d{4}-\d\d:\d\d:\d\d)")))
        << record.m_timeStamp;
    EXPECT_NE(readAll(file).find("m_timeStamp\t" + record.m_timeStamp + "\r\n"), std::string::npos);

    // Cancelled: code 4, nothing shown.
    EXPECT_EQ(saveSettingsToFile(m_host, record), kSettingsSaveFailed);
    EXPECT_TRUE(m_host.messages.empty());

    // A file that cannot be created: the message, code 4.
    m_host.fileAnswers.push_back(path("no/such/dir/x.ssf"));
    EXPECT_EQ(saveSettingsToFile(m_host, record), kSettingsSaveFailed);
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0].text, "Nie można wpisać ustawień do pliku z danymi samochodu: " +
                                           path("no/such/dir/x.ssf") + ": " + std::strerror(ENOENT));
    EXPECT_EQ(m_host.messages[0].icon, EMsgIcon::Error);
}

TEST_F(SettingsFileCommands, LoadAsksForAFileShowsAWaitWindowAndReportsBadFiles) {
    const CLPGSettings written = distinctiveRecord();
    ASSERT_TRUE(writeSettingsFile(path("car.ssf"), written));
    CLPGSettings target;
    m_host.fileAnswers.push_back(path("car.ssf"));
    EXPECT_EQ(loadSettingsFromFile(m_host, target), kSettingsLoaded);
    EXPECT_EQ(target, expectedAfterLoad(written, CLPGSettings{}));
    ASSERT_EQ(m_host.fileChoices.size(), 1u);
    EXPECT_FALSE(m_host.fileChoices[0].save);
    EXPECT_EQ(m_host.fileChoices[0].title, "OPEN");
    EXPECT_EQ(m_host.fileChoices[0].defaultExt, "ssf");
    EXPECT_EQ(m_host.fileChoices[0].directory, settingsDirectory());
    ASSERT_EQ(m_host.waits.size(), 1u);
    EXPECT_EQ(m_host.waits[0], "Wczytywanie ustawień z pliku");
    EXPECT_EQ(m_host.openWaits, 0);
    EXPECT_TRUE(m_host.messages.empty());

    // Cancelled: code 2, nothing shown.
    EXPECT_EQ(loadSettingsFromFile(m_host, target), kSettingsLoadFailed);
    EXPECT_TRUE(m_host.messages.empty());

    writeAll(path("junk.ssf"), "not\ta settings file\n");
    m_host.fileAnswers.push_back(path("junk.ssf"));
    m_host.fileAnswers.push_back(path("missing.ssf"));
    EXPECT_EQ(loadSettingsFromFile(m_host, target), kSettingsLoadFailed);
    EXPECT_EQ(loadSettingsFromFile(m_host, target), kSettingsLoadFailed);
    ASSERT_EQ(m_host.messages.size(), 2u);
    EXPECT_EQ(m_host.messages[0].text, "Wybrany plik nie jest kompletnym plikiem ustawień: " + path("junk.ssf"));
    EXPECT_EQ(m_host.messages[1].text, "Nie można odczytać pliku z ustawieniami: " +
                                           path("missing.ssf") + ": " + std::strerror(ENOENT));
    EXPECT_EQ(m_host.openWaits, 0);

    // Titles follow the language.
    setCurrentLanguage(kEnglish);
    m_host.fileAnswers.push_back(path("car.ssf"));
    EXPECT_EQ(loadSettingsFromFile(m_host, target), kSettingsLoaded);
    EXPECT_EQ(m_host.fileChoices.back().title, "Open");
    EXPECT_NE(m_host.fileChoices.back().title, "OPEN");
}

// ---- every raw byte a controller holds survives a settings file ----------------------------------

namespace {

using TBlock = std::vector<uint8_t>;

// One block as the controller holds it: which of its bytes the settings file
// carries, and which of those a rule reads rounded (speeds in hundreds of rpm,
// pressures in whole kPa, temperatures by the sensor table, the main correction
// to 0.01), so that a read and a write may give another byte than was held.
struct SFileBlock {
    const char* name;
    size_t size;
    std::function<void(const uint8_t*, CLPGSettings&)> decode;
    std::function<void(const CLPGSettings&, uint8_t*)> encode;
    std::vector<size_t> inFile;
    std::set<size_t> rounded;
};

std::vector<size_t> span(size_t first, size_t last) {
    std::vector<size_t> out;
    for (size_t i = first; i <= last; ++i)
        out.push_back(i);
    return out;
}

std::vector<SFileBlock> fileBlocks() {
    auto cols = [](const CLPGSettings& s) {
        return std::pair<unsigned, unsigned>(s.m_sensorsSetup.m_temprEngineSensor, s.m_sensorsSetup.m_temprLPGSensor);
    };
    std::vector<size_t> adv = span(0, 7);
    for (size_t i : span(16, 20))
        adv.push_back(i);
    return {
        {"base", kBaseBlockSize,
         [cols](const uint8_t* p, CLPGSettings& s) { decodeBase(p, s, cols(s).first, cols(s).second); },
         [cols](const CLPGSettings& s, uint8_t* p) { encodeBase(s, p, cols(s).first, cols(s).second); },
         span(0, 22), {0, 1, 8, 9, 10, 11, 5, 13, 6, 16, 18, 19, 21}},
        {"advanced", kAdvBlockSize,
         [cols](const uint8_t* p, CLPGSettings& s) { decodeAdv(p, s, cols(s).first); },
         [cols](const CLPGSettings& s, uint8_t* p) { encodeAdv(s, p, cols(s).first); }, adv, {5, 18}},
        {"main correction", kMainCorrBlockSize, decodeMainCorr, encodeMainCorr, span(0, 15),
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"setup times", kSetupTimesBlockSize, decodeSetupTimes, encodeSetupTimes, span(0, 40), {}},
        {"sensors", kSensorsBlockSize, decodeSensors, encodeSensors, span(0, 26), {}},
        {"extended", kExtendedBlockSize, decodeExtended, encodeExtended, span(8, 12), {8, 9}},
    };
}

// The record saved as a settings file and loaded again into a fresh record.
std::optional<CLPGSettings> throughFile(const CLPGSettings& s, std::string* why) {
    std::string text;
    for (const auto& [key, value] : settingsFileEntries(s))
        text += key + "\t" + value + "\r\n";
    CLPGSettings loaded;
    SSettingsFileProblem problem;
    const ESettingsLoad r = readSettingsText(text, loaded, &problem);
    if (r != ESettingsLoad::Ok) {
        *why = problem.key + " = " + problem.value;
        return std::nullopt;
    }
    return loaded;
}

}  // namespace

TEST(SettingsFileRawBytes, EveryHeldByteIsSavedLoadedAndWrittenBackAsTheSameByte) {
    CLangStateGuard lang;
    setCurrentLanguage(kPolish);
    for (const SFileBlock& b : fileBlocks()) {
        // An encoder fills the request, which may be a byte longer than the
        // reply (the setup times' closing zero).
        const size_t room = b.size + 1;
        TBlock start(room, 0);
        b.encode(CLPGSettings(), start.data());
        // Every byte of the file's fields at once holds the raw value (all 0xFF
        // is an erased controller); each field thus takes every byte value.
        for (int raw = 0; raw < 256; ++raw) {
            TBlock held = start;
            for (size_t pos : b.inFile)
                held[pos] = static_cast<uint8_t>(raw);
            CLPGSettings read;
            b.decode(held.data(), read);
            TBlock direct(room, 0);
            b.encode(read, direct.data());
            std::string why;
            const std::optional<CLPGSettings> loaded = throughFile(read, &why);
            ASSERT_TRUE(loaded) << b.name << " raw " << raw << ": refused " << why;
            TBlock again(room, 0);
            b.encode(*loaded, again.data());
            // The file changes nothing the program would write ...
            ASSERT_EQ(again, direct) << b.name << " raw " << raw;
            // ... and what the program writes is what the controller held,
            // wherever the field's rule reads the byte exactly.
            for (size_t pos : b.inFile)
                if (!b.rounded.count(pos))
                    ASSERT_EQ(direct[pos], raw) << b.name << " byte " << pos;
        }
    }
}

TEST(SettingsFileRawBytes, AnErasedControllerAndMapCellsOutsideFiftyLoadAsHeld) {
    // Every block erased (0xFF), every map cell at each byte value.
    CLPGSettings read;
    for (const SFileBlock& b : fileBlocks()) {
        const TBlock erased(b.size, 0xFF);
        b.decode(erased.data(), read);
    }
    for (int raw = 0; raw < 256; ++raw) {
        uint8_t image[kMapImageSize];
        std::memset(image, raw, sizeof image);
        image[285] = static_cast<uint8_t>(raw);
        putBe16({image, kMapImageSize}, kMapImageCheckedBytes, mapImageCheckValue(image));
        ASSERT_TRUE(decodeMapImage(image, read));
        std::string why;
        const std::optional<CLPGSettings> loaded = throughFile(read, &why);
        ASSERT_TRUE(loaded) << "map raw " << raw << ": refused " << why;
        EXPECT_EQ(loaded->m_injMapTable[0][0], raw - 100);
        EXPECT_EQ(loaded->m_injMapTable[18][14], raw - 100);
        uint8_t again[kMapImageSize];
        encodeMapImage(*loaded, again);
        ASSERT_EQ(std::vector<uint8_t>(again, again + kMapImageCheckedBytes),
                  std::vector<uint8_t>(image, image + kMapImageCheckedBytes))
            << "map raw " << raw;
    }
    // The seven fields at their raw maximum that were refused, as written and as read.
    const std::pair<const char*, double> tops[] = {
        {"m_base.m_switchMinGasTime", 1638.375}, {"m_base.m_emulatorDelay", 6.38},
        {"m_adv.m_pwmOffset", 6.375},            {"m_adv.m_injectorWarmingImpulse", 6.375},
        {"m_adv.m_minLPGTime", 6.375},           {"m_adv.m_ignoreLPGTime", 6.375},
        {"m_adv.m_cutOffExitEmulatorDelay", 6.38},
    };
    const auto entries = settingsFileEntries(read);
    for (const auto& [key, value] : tops) {
        auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
        ASSERT_NE(it, entries.end()) << key;
        EXPECT_EQ(settingsNumberFromText(it->second), settingsNumberFromText(settingsNumberText(value))) << key;
        EXPECT_TRUE(checkSettingsValue(key, it->second, nullptr)) << key << " = " << it->second;
    }
    // Half a raw step beyond the top is still refused: it would wrap to 0.
    EXPECT_FALSE(checkSettingsValue("m_base.m_emulatorDelay", "6.3875", nullptr));
    EXPECT_FALSE(checkSettingsValue("m_adv.m_minLPGTime", "6.39", nullptr));
    EXPECT_FALSE(checkSettingsValue("m_injMapTable[4][1500]", "156", nullptr));
    EXPECT_FALSE(checkSettingsValue("m_injMapTable[4][1500]", "-101", nullptr));
}

// Values the settings screen no longer offers (averaging in tenths, a return to
// gas of 0.3 s) still load from a file, and go to the controller as the field's
// raw rule holds them.
TEST(SettingsFileRawBytes, ValuesTheListsDoNotOfferStillLoad) {
    CLPGSettings s;
    s.m_base.m_pressAverageCount = 0.3;
    s.m_adv.m_cutOffExitDelay = 2.7;
    s.m_base.m_switchDelay = 30.5;
    std::string why;
    const std::optional<CLPGSettings> loaded = throughFile(s, &why);
    ASSERT_TRUE(loaded) << why;
    EXPECT_EQ(loaded->m_base.m_pressAverageCount, 0.3);
    EXPECT_EQ(loaded->m_adv.m_cutOffExitDelay, 2.7);
    uint8_t base[kBaseBlockSize] = {}, adv[kAdvBlockSize] = {};
    encodeBase(*loaded, base, 0, 0);
    encodeAdv(*loaded, adv, 0);
    EXPECT_EQ(base[15], 2) << "0.3 x 5 = 1.5, rounded";
    EXPECT_EQ(base[7], 61) << "30.5 s in half seconds";
    EXPECT_EQ(adv[20], 5) << "2.7 s: five half seconds";
}
