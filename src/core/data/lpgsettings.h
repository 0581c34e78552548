#pragma once
// The controller's settings in physical units. One copy lives in the device
// object; screens, the settings file and the calibration work on it, and only the
// block codecs (blockcodec.h) turn it into the controller's raw bytes and back.
// Member names double as the keys of the settings file.

#include <array>
#include <cstdint>
#include <string>

#include "data/protocol.h"

// Map and lambda-emulator geometry, named by what each axis means: speed bands
// 1000, 1500 .. 8000 rpm and petrol bands 2 .. 20 ms. Each band is labelled by its
// upper edge. The map is held petrol band first (as the controller's image lies:
// one run of speed bands per petrol band); the map screen shows speed bands as
// its rows and petrol bands as its columns.
inline constexpr int kSpeedBands = 15;
inline constexpr int kSpeedBandFirstRpm = 1000;
inline constexpr int kSpeedBandStepRpm = 500;
inline constexpr int kPetrolBands = 19;
inline constexpr int kPetrolBandFirstMs = 2;
inline constexpr int kSetupTimeCount = 20;
inline constexpr int kMainCorrCount = 8;
inline constexpr int kInjGroupCount = 8;

// The speed band labelled 1000, 1500 .. 8000 rpm.
constexpr int speedBandOfRpm(int rpm) { return (rpm - kSpeedBandFirstRpm) / kSpeedBandStepRpm; }
// The label of a speed band.
constexpr int rpmOfSpeedBand(int speedBand) { return kSpeedBandFirstRpm + speedBand * kSpeedBandStepRpm; }
// The petrol band labelled 2 .. 20 ms.
constexpr int petrolBandOfMs(int ms) { return ms - kPetrolBandFirstMs; }

struct CStatistic {
    uint32_t gas = 0;     // time on petrol, units of 0.5 s
    uint32_t lpg = 0;     // time on gas, units of 0.5 s
    uint16_t modify = 0;  // the controller's own modification counter
    bool operator==(const CStatistic&) const = default;
};

struct CDevInfo {
    std::string m_deviceName = "ORBINA";  // set by identification
    int32_t m_version = 0;                // high byte major, low byte minor
    int32_t m_injCount = 0;
    std::string m_serial;
    std::string m_prodDate;  // "%d/%m/%Y" with two-digit day and month
    uint8_t m_deviceID = 0;
    uint32_t m_flags1 = 0;
    uint32_t m_flags2 = 0;
    CStatistic m_statistic;
    bool operator==(const CDevInfo&) const = default;
};

// Kept by the program only; never sent to the controller.
struct CCarInfo {
    std::string m_vendor;
    std::string m_model;
    std::string m_engine;
    std::string m_power;
    std::string m_prodYear;
    std::string m_injectors;
    double m_reductorPress = 0;
    bool operator==(const CCarInfo&) const = default;
};

struct CBaseSettings {
    double m_switchRPM = 1200;        // rpm
    double m_switchTempr = 35;        // °C, reducer sensor
    uint8_t m_sparkDivider = 1;
    double m_switchDelay = 30;        // s
    double m_switchMinGasTime = 0;    // ms
    double m_switchPressure = 60;     // kPa
    double m_emulatorDelay = 0.5;     // s
    double m_pressureGain = 1.0;
    double m_pressureRef = 100;       // kPa
    double m_pressAverageCount = 0.8;
    double m_temprRef = 0;            // °C, gas sensor
    double m_temprGain = 0.3;
    double m_temprBottom = 0;         // °C, gas sensor
    double m_temprUpper = 60;         // °C, gas sensor
    double m_maxRPMHigh = 8000;       // rpm
    double m_maxRPMLow = 7000;        // rpm
    double m_minVCC = 10.0;           // V
    double m_maxTemprInside = 125;    // °C, column 0
    uint8_t m_flags = 0x80;           // bit 1: speed limit below 8000; bit 3: extended buzzer
    // Identity of the computer that last wrote the block, most significant byte
    // first. Nothing is known before the first read, so it starts as zeros.
    std::array<uint8_t, 4> m_pcStamp{};
    bool operator==(const CBaseSettings&) const = default;
};

struct CAdvSettings {
    double m_pwmOffset = 4.0;               // ms
    double m_pwm = 50;
    double m_injectorWarmingImpulse = 2.0;  // ms
    double m_warmingTime = 30;              // s
    double m_warmingUpperTempr = 50;        // °C, reducer sensor
    uint8_t m_injectorType = 1;
    double m_minLPGTime = 0;                // ms
    double m_ignoreLPGTime = 0;             // ms
    uint8_t m_engineSignalBehavior = 0;     // bit 0: petrol injectors on +12 V
    uint8_t m_flags = 3;                    // bit 0 warming, bit 2 cut-off on petrol, bit 3 continuous injection
    double m_cutOffPressSwitch = 150;       // kPa
    double m_cutOffExitEmulatorDelay = 0;   // s
    double m_cutOffExitDelay = 0;           // s
    std::array<uint8_t, kInjGroupCount> m_injGroups{0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
    bool operator==(const CAdvSettings&) const = default;
};

struct CMainCorr {
    std::array<double, kMainCorrCount> m_mainCorr{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    bool operator==(const CMainCorr&) const = default;
};

// One of the twenty setup-time pairs; pair n (1..20) is m_setupTimes[n - 1].
struct CSetupTimePair {
    double m_setupTimes1 = 0;
    double m_setupTimes2 = 0;
    bool operator==(const CSetupTimePair&) const = default;
};

struct CSensorsSetup {
    uint8_t m_lambdaType = 1;       // 1: 0-1 V, 6: 0.8-1.6 V, 2: 0-5 V, 4: 5-0 V
    uint8_t m_lambdaEmulatorOn = 0;
    double m_lambdaEmulatorDelay = 0;
    // Entry i is for rpmOfSpeedBand(i); volts.
    std::array<double, kSpeedBands> m_lambdaEmulatorTable{0.51, 0.51, 0.51, 0.51, 0.51,
                                                          0.51, 0.51, 0.51, 0.51, 0.51,
                                                          0.51, 0.51, 0.51, 0.51, 0.51};
    uint8_t m_lambdaSecond = 0;
    uint8_t m_fuelFull = 45;
    uint8_t m_fuelHgw = 140;
    uint8_t m_fuelHalf = 180;
    uint8_t m_fuelQuarter = 230;
    uint8_t m_fuelRes = 1;            // 0 low resistance, 1 high resistance, 2 voltage
    uint8_t m_fuelType = 1;           // 1: the reading falls as the tank fills
    uint8_t m_temprEngineSensor = 0;  // temperature-table column of the reducer sensor
    uint8_t m_temprLPGSensor = 0;     // temperature-table column of the gas sensor
    bool operator==(const CSensorsSetup&) const = default;
};

struct CCorrMap {
    uint8_t m_flags = 0;
    bool operator==(const CCorrMap&) const = default;
};

struct CAdvancedSetup {
    uint32_t m_nextInspection = 0;   // gas time in 0.5 s units
    double m_minimalLPGRPM = 500;    // rpm
    uint8_t m_switchCorr = 0;
    double m_switchCorrTime = 20;    // s
    uint8_t m_advancedFlags = proto::kAdvancedFlagAbsoluteMap;  // the bits: proto::kAdvancedFlag...
    uint8_t m_mountFlags = 0;        // bit 0: installation data present
    std::string m_mountDate;         // "%d/%m/%Y"
    std::string m_mountService;      // at most 8 characters
    // Nothing is known before the controller has been read; start from the values
    // that clearing the installation data writes (the smallest the dialog offers).
    double m_engineCapacity = 500;   // cm3
    double m_injectorSize = 1.0;     // mm
    bool operator==(const CAdvancedSetup&) const = default;
};

// A plain value: copy it whole to take a snapshot.
struct CLPGSettings {
    std::string m_timeStamp;  // last save to a settings file, "%d-%m-%Y-%H:%M:%S"
    CDevInfo m_devInfo;
    CCarInfo m_carInfo;
    CBaseSettings m_base;
    CAdvSettings m_adv;
    CMainCorr m_mainCorr;
    std::array<CSetupTimePair, kSetupTimeCount> m_setupTimes{};
    uint8_t m_tableMask = 0;
    CSensorsSetup m_sensorsSetup;
    // m_injMapTable[petrolBandOfMs(ms)][speedBandOfRpm(rpm)], percent.
    std::array<std::array<double, kSpeedBands>, kPetrolBands> m_injMapTable{};
    CCorrMap m_corrMap;
    CAdvancedSetup m_advancedSetup;

    bool operator==(const CLPGSettings&) const = default;

    // Pair n counted from 1, as the settings file names them.
    double& setupTimes1(int n) { return m_setupTimes[n - 1].m_setupTimes1; }
    double& setupTimes2(int n) { return m_setupTimes[n - 1].m_setupTimes2; }
    double setupTimes1(int n) const { return m_setupTimes[n - 1].m_setupTimes1; }
    double setupTimes2(int n) const { return m_setupTimes[n - 1].m_setupTimes2; }
};
