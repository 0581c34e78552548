// The parameter table walked row by row: the file, the raw rules and the block
// codecs all read it, so a row that is wrong in any column shows here.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "block_walk.h"
#include "data/blockcodec.h"
#include "data/parammeta.h"
#include "data/settingsfile.h"
#include "screens/settingstable.h"

namespace {

std::string fileText(const CLPGSettings& s) {
    std::string out;
    for (const auto& [key, value] : settingsFileEntries(s))
        out += key + "\t" + value + "\r\n";
    return out;
}

std::map<std::string, std::string> entryMap(const CLPGSettings& s) {
    std::map<std::string, std::string> out;
    for (auto& [key, value] : settingsFileEntries(s))
        out.emplace(key, value);
    return out;
}

// A record whose every number field travelling in a block (of the file only,
// or all) holds the value of its highest raw value, so that a field a decoder
// or the loader leaves alone shows.
CLPGSettings farFromDefaults(bool fileOnly) {
    CLPGSettings s;
    for (const SParamMeta& p : paramTable()) {
        if (!p.block || p.bit || p.ref(s).isText())
            continue;
        if (fileOnly && !p.inFile)
            continue;
        for (int i = 0; i < p.count; ++i)
            p.ref(s, i).setNumber(paramFromRaw(p, p.rawHigh, {}) + (p.rule == ERawRule::Plain ? 0 : 1));
    }
    return s;
}

}  // namespace

// default -> file -> parse -> encode -> decode -> file: the same text.
TEST(ParamTableWalk, DefaultsGoThroughTheFileAndTheBlocksUnchanged) {
    const CLPGSettings defaults;
    const std::string text = fileText(defaults);

    CLPGSettings parsed = farFromDefaults(true);
    SSettingsFileProblem problem;
    ASSERT_EQ(readSettingsText(text, parsed, &problem), ESettingsLoad::Ok) << problem.key << " = " << problem.value;
    EXPECT_EQ(fileText(parsed), text);

    // Decoded into a record that differs in every field a block carries; the
    // fields no block carries (the car, the time stamp) are taken from the file.
    CLPGSettings decoded = farFromDefaults(false);
    ASSERT_TRUE(blockwalk::throughBlocks(parsed, decoded));
    auto want = entryMap(defaults);
    // Two defaults are no value the controller holds as it is: the empty date
    // (nothing known before identification) is sent as day 0, and 125 degrees
    // lies between two readings of the standard sensor.
    const std::map<std::string, std::string> notHeld = {{"m_devInfo.m_prodDate", "01/04/2004"},
                                                        {"m_base.m_maxTemprInside", "124"}};
    for (const auto& [key, comesBackAs] : notHeld)
        want[key] = comesBackAs;
    const auto got = entryMap(decoded);
    for (const SParamEntry& e : settingsFileParams()) {
        if (!e.meta->block)
            continue;
        EXPECT_EQ(got.at(e.key), want.at(e.key)) << e.key;
    }
    // The fields outside the file travel too.
    EXPECT_EQ(decoded.m_adv.m_injGroups, defaults.m_adv.m_injGroups);
    EXPECT_EQ(decoded.m_advancedSetup.m_engineCapacity, defaults.m_advancedSetup.m_engineCapacity);
    EXPECT_EQ(decoded.m_advancedSetup.m_injectorSize, defaults.m_advancedSetup.m_injectorSize);
}

// Every raw value of a row whose rule is one-to-one reads as a value that the
// file writes and reads back, and that is written as that raw value again.
TEST(ParamTableWalk, EveryRawValueComesBackThroughTheFileWhereTheRuleIsOneToOne) {
    const CLPGSettings blank;
    int walked = 0;
    for (const SParamMeta& p : paramTable()) {
        if (p.bit || p.ref(blank).isText() || !paramRuleOneToOne(p))
            continue;
        for (uint8_t fuelType : {0, 1}) {
            const SCodecColumns cols{0, 0, fuelType};
            std::vector<int64_t> raws;
            if (p.rawHigh - p.rawLow <= 65535)
                for (int64_t r = p.rawLow; r <= p.rawHigh; ++r)
                    raws.push_back(r);
            else
                raws = {p.rawLow, p.rawLow + 1, 0, 1, p.rawHigh - 1, p.rawHigh};
            for (int64_t raw : raws) {
                const double v = paramFromRaw(p, raw, cols);
                const std::string key = p.fileKey(0);
                const bool isDouble = p.ref(blank).type == SFieldRef::EType::Double;
                const std::string text = isDouble ? settingsNumberText(v) : std::to_string(static_cast<int64_t>(v));
                if (p.inFile) {
                    ASSERT_TRUE(checkSettingsValue(key, text, nullptr)) << key << " raw " << raw << " = " << text;
                }
                const double reread = settingsNumberFromText(text);
                ASSERT_EQ(paramToRaw(p, reread, cols), raw) << p.key << " raw " << raw << " read " << v;
                ++walked;
            }
        }
    }
    EXPECT_GT(walked, 10000);
}

// What the screen offers is held by its field as it is: within the raw range,
// read back as the same value and taken by the file.
TEST(ParamTableWalk, EveryOfferedValueIsWithinTheRawRange) {
    for (const SSettingsRow& row : settingsRows()) {
        std::vector<CLPGSettings> records(1);
        if (row.temperatureSensor) {
            // Each sensor's list, through that sensor's column.
            records.clear();
            for (const STextItem& sensor : settingsRow(*row.temperatureSensor).items) {
                CLPGSettings s;
                storeRowValue(s, *row.temperatureSensor, sensor.value);
                records.push_back(s);
            }
            ASSERT_EQ(records.size(), 3u);
        }
        for (const CLPGSettings& s : records) {
            const SCodecColumns cols{s.m_sensorsSetup.m_temprEngineSensor, s.m_sensorsSetup.m_temprLPGSensor, 1};
            std::vector<double> values;
            for (const SOfferedValue& o : offeredValues(row, s))
                values.push_back(o.value);
            if (row.control == ESettingsControl::CheckBox)
                values = {0, 1};
            ASSERT_FALSE(values.empty()) << row.key;
            for (double v : values) {
                if (row.bit || row.view || row.control == ESettingsControl::TextList) {
                    // A choice: the number itself is the raw value.
                    EXPECT_GE(v, row.rawLow) << row.key;
                    EXPECT_LE(v, row.rawHigh) << row.key;
                    continue;
                }
                const int64_t raw = paramToRaw(row, v, cols);
                EXPECT_GE(raw, row.rawLow) << row.key << " " << v;
                EXPECT_LE(raw, row.rawHigh) << row.key << " " << v;
                EXPECT_EQ(paramFromRaw(row, raw, cols), v) << row.key << " " << v;
                EXPECT_TRUE(checkSettingsValue(row.fileKey(), settingsNumberText(v), nullptr)) << row.key << " " << v;
            }
        }
    }
}

// One row per key, one row per screen row, and the file's keys in the
// written order with none twice.
TEST(ParamTableWalk, KeysAndScreenRowsAreEachOnce) {
    std::set<std::string_view> keys;
    std::set<ESettingsRow> screen;
    for (const SParamMeta& p : paramTable()) {
        EXPECT_TRUE(keys.insert(p.key).second) << p.key;
        if (p.row != ESettingsRow::None) {
            EXPECT_TRUE(screen.insert(p.row).second) << p.key;
            EXPECT_NE(p.control, ESettingsControl::None) << p.key;
            EXPECT_FALSE(p.steps.empty()) << p.key;
        }
        EXPECT_LE(p.rawLow, p.rawHigh) << p.key;
    }
    EXPECT_EQ(screen.size(), static_cast<size_t>(kSettingsRowCount));
    const std::vector<std::string> fileKeys = settingsFileKeys();
    EXPECT_EQ(fileKeys.size(), 416u);
    EXPECT_EQ(std::set<std::string>(fileKeys.begin(), fileKeys.end()).size(), fileKeys.size());
    EXPECT_EQ(fileKeys.front(), "m_timeStamp");
    EXPECT_EQ(fileKeys.back(), "m_advancedSetup.m_advancedFlags");
}

// A row of a block lies within it, and no two rows of one block share a byte.
TEST(ParamTableWalk, BlockRowsDoNotOverlap) {
    const std::map<EBlock, size_t> sizes = {
        {EBlock::Version, kDevInfoBlockSize},       {EBlock::Statistic, kStatisticBlockSize},
        {EBlock::Base, kBaseBlockSize},             {EBlock::Adv, kAdvBlockSize},
        {EBlock::MainCorr, kMainCorrBlockSize},     {EBlock::SetupTimes, kSetupTimesBlockSize},
        {EBlock::Sensors, kSensorsBlockSize},       {EBlock::Extended, kExtendedBlockSize},
        {EBlock::InjMap, kMapImageCheckedBytes}};
    std::map<EBlock, std::vector<std::string>> owner;
    for (const auto& [block, size] : sizes)
        owner[block].resize(size);
    for (const SParamMeta& p : paramTable()) {
        if (!p.block)
            continue;
        ASSERT_GE(p.byte, 0) << p.key;
        for (int i = 0; i < p.count * p.width; ++i) {
            const size_t at = static_cast<size_t>(p.byte + i);
            ASSERT_LT(at, owner[*p.block].size()) << p.key;
            EXPECT_EQ(owner[*p.block][at], "") << p.key << " byte " << at;
            owner[*p.block][at] = std::string(p.key);
        }
    }
}
