/*
 * Tests CLPGSettings: the value each group holds after default construction, that a copy is
 * independent of the object it came from, and the helpers that turn engine speed and petrol time
 * into table columns and rows. The default test reads numeric fields as doubles from one table and
 * names the field in each failure. Table cells are reached through speedBandOfRpm and
 * petrolBandOfMs, not raw positions.
 */
#include <gtest/gtest.h>

#include "data/lpgsettings.h"

namespace {

// Integer and flag fields are converted to double, so one table and loop covers every numeric
// field.
TEST(SettingsDefaults, EveryGroupStartsAsTheControllerShipsIt) {
    const CLPGSettings s;
    struct {
        const char* field;
        double got, want;
    } numbers[] = {
        {"m_devInfo.m_version", double(s.m_devInfo.m_version), 0},
        {"m_base.m_switchRPM", s.m_base.m_switchRPM, 1200},
        {"m_base.m_switchTempr", s.m_base.m_switchTempr, 35},
        {"m_base.m_sparkDivider", double(s.m_base.m_sparkDivider), 1},
        {"m_base.m_switchDelay", s.m_base.m_switchDelay, 30},
        {"m_base.m_switchPressure", s.m_base.m_switchPressure, 60},
        {"m_base.m_emulatorDelay", s.m_base.m_emulatorDelay, 0.5},
        {"m_base.m_pressureGain", s.m_base.m_pressureGain, 1.0},
        {"m_base.m_pressureRef", s.m_base.m_pressureRef, 100},
        {"m_base.m_pressAverageCount", s.m_base.m_pressAverageCount, 0.8},
        {"m_base.m_temprGain", s.m_base.m_temprGain, 0.3},
        {"m_base.m_temprUpper", s.m_base.m_temprUpper, 60},
        {"m_base.m_maxRPMHigh", s.m_base.m_maxRPMHigh, 8000},
        {"m_base.m_maxRPMLow", s.m_base.m_maxRPMLow, 7000},
        {"m_base.m_minVCC", s.m_base.m_minVCC, 10.0},
        {"m_base.m_maxTemprInside", s.m_base.m_maxTemprInside, 125},
        {"m_base.m_flags", double(s.m_base.m_flags), 0x80},
        {"m_adv.m_pwmOffset", s.m_adv.m_pwmOffset, 4.0},
        {"m_adv.m_pwm", s.m_adv.m_pwm, 50},
        {"m_adv.m_injectorWarmingImpulse", s.m_adv.m_injectorWarmingImpulse, 2.0},
        {"m_adv.m_warmingTime", s.m_adv.m_warmingTime, 30},
        {"m_adv.m_warmingUpperTempr", s.m_adv.m_warmingUpperTempr, 50},
        {"m_adv.m_injectorType", double(s.m_adv.m_injectorType), 1},
        {"m_adv.m_flags", double(s.m_adv.m_flags), 3},
        {"m_adv.m_cutOffPressSwitch", s.m_adv.m_cutOffPressSwitch, 150},
        {"m_mainCorr.m_mainCorr[7]", s.m_mainCorr.m_mainCorr[7], 1.0},
        {"m_setupTimes1[20]", s.setupTimes1(20), 0},
        {"m_sensorsSetup.m_lambdaType", double(s.m_sensorsSetup.m_lambdaType), 1},
        {"m_sensorsSetup.m_lambdaEmulatorTable[8000]",
         s.m_sensorsSetup.m_lambdaEmulatorTable[speedBandOfRpm(8000)], 0.51},
        {"m_sensorsSetup.m_fuelFull", double(s.m_sensorsSetup.m_fuelFull), 45},
        {"m_sensorsSetup.m_fuelHgw", double(s.m_sensorsSetup.m_fuelHgw), 140},
        {"m_sensorsSetup.m_fuelHalf", double(s.m_sensorsSetup.m_fuelHalf), 180},
        {"m_sensorsSetup.m_fuelQuarter", double(s.m_sensorsSetup.m_fuelQuarter), 230},
        {"m_sensorsSetup.m_fuelRes", double(s.m_sensorsSetup.m_fuelRes), 1},
        {"m_sensorsSetup.m_fuelType", double(s.m_sensorsSetup.m_fuelType), 1},
        {"m_injMapTable[20][8000]", s.m_injMapTable[petrolBandOfMs(20)][speedBandOfRpm(8000)], 0},
        {"m_advancedSetup.m_minimalLPGRPM", s.m_advancedSetup.m_minimalLPGRPM, 500},
        {"m_advancedSetup.m_switchCorrTime", s.m_advancedSetup.m_switchCorrTime, 20},
        {"m_advancedSetup.m_advancedFlags", double(s.m_advancedSetup.m_advancedFlags), 0x10},
        {"m_advancedSetup.m_engineCapacity", s.m_advancedSetup.m_engineCapacity, 500},
        {"m_advancedSetup.m_injectorSize", s.m_advancedSetup.m_injectorSize, 1.0},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(n.got, n.want) << n.field;
    EXPECT_EQ(s.m_devInfo.m_deviceName, "ORBINA");
    EXPECT_TRUE(s.m_devInfo.m_serial.empty());
    EXPECT_TRUE(s.m_timeStamp.empty());
    EXPECT_EQ(s.m_base.m_pcStamp, (std::array<uint8_t, 4>{0, 0, 0, 0}));
    // Each injector group defaults to a single bit, one per entry, in ascending order.
    EXPECT_EQ(s.m_adv.m_injGroups,
              (std::array<uint8_t, 8>{0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}));
    for (double v : s.m_sensorsSetup.m_lambdaEmulatorTable)
        EXPECT_EQ(v, 0.51);
}

// The copy stays unchanged after strings, setup times and map cells are changed on the original.
// setupTimes2(3) writes m_setupTimes[2], so that accessor counts from 1.
TEST(SettingsValue, CopyIsASnapshot) {
    CLPGSettings live;
    live.m_carInfo.m_vendor = "Skoda";
    live.m_injMapTable[petrolBandOfMs(2)][speedBandOfRpm(1000)] = 12;
    CLPGSettings copy = live;
    EXPECT_EQ(copy, live);
    live.m_carInfo.m_vendor = "Fiat";
    live.setupTimes2(3) = 7;
    live.m_injMapTable[petrolBandOfMs(2)][speedBandOfRpm(1000)] = -5;
    EXPECT_NE(copy, live);
    EXPECT_EQ(copy.m_carInfo.m_vendor, "Skoda");
    EXPECT_EQ(copy.m_setupTimes[2].m_setupTimes2, 0);
    // petrolBandOfMs(2) and speedBandOfRpm(1000) are both 0, as the last test shows, so this is
    // the same cell written above.
    EXPECT_EQ(copy.m_injMapTable[0][0], 12);
    EXPECT_EQ(live.m_setupTimes[2].m_setupTimes2, 7);
}

// The points fit 500 rpm bands from 1000, since (8000 - 1000) / 500 = 14, and rpmOfSpeedBand maps
// band 14 back to 8000. They also fit 1 ms petrol bands from 2 ms, since 20 - 2 = 18.
TEST(SettingsIndex, ColumnsAndRows) {
    struct {
        int got, want;
    } cases[] = {{speedBandOfRpm(1000), 0}, {speedBandOfRpm(1500), 1}, {speedBandOfRpm(8000), 14},
                 {rpmOfSpeedBand(14), 8000},   {petrolBandOfMs(2), 0},        {petrolBandOfMs(20), 18}};
    for (auto c : cases)
        EXPECT_EQ(c.got, c.want);
}

}  // namespace
