#pragma once
// The live values the bottom strip and the dashboard show, in physical units,
// taken from the newest live sample. liveValuesFromSample makes them from a
// sample with the data layer's rules, so the screens never see raw bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class CDiag;
struct SDiagSettings;
struct SDiagRecord;

inline constexpr int kMaxCylinders = 8;

struct SCylinderTimes {
    double petrolMs = 0.0;  // petrol injection time, ms (two decimals)
    double lpgMs = 0.0;     // gas injection time, ms (two decimals)
};

struct SLiveValues {
    uint8_t fuelState = 2;        // 2 = petrol, 3 = gas (4 and 5 already stored as 3)
    double petrolTimeMs = 0.0;    // first reading of cylinder 1
    double lpgTimeMs = 0.0;       // first reading of cylinder 1
    double rpm = 0.0;             // 0 below 100 rpm
    double gasPressureKPa = 0.0;
    double gasTemprC = 0.0;
    double reducerTemprC = 0.0;
    double supplyVolts = 0.0;     // 0 when not held
    bool supplyHeld = true;       // false: the sample holds no supply voltage (a replay)
    double intakeVacuumKPa = 0.0;
    // The lambda probes' voltages; the side they stand on follows the probe
    // type of the settings (analysis/lambda.h). Lambda 2 only when fitted.
    double lambda1V = 0.0;
    double lambda2V = 0.0;
    uint8_t lambdaType = 1;       // m_sensorsSetup.m_lambdaType (1: 0-1 V)
    bool lambdaSecond = false;    // m_sensorsSetup.m_lambdaSecond: a second probe is fitted
    // One pair per cylinder: the reading with the larger petrol time.
    std::array<SCylinderTimes, kMaxCylinders> cylinders{};
    uint32_t sequence = 0;        // sample number, to tell a new sample from the last one
    // When the sample came off the line, steady-clock ms (steadyClockMs); 0: no
    // live sample (a replay, a recording), which never grows old.
    int64_t arrivedMs = 0;
};

// How old live values are. Values no newer than kStaleAfterMs are live; older
// ones are stale: the screens grey them and say their age, well before the
// polling gives the link up.
inline constexpr int64_t kStaleAfterMs = 1000;
// The age of the values at nowMs; none for values that are not live.
std::optional<int64_t> liveValuesAgeMs(const SLiveValues& v, int64_t nowMs);
bool liveValuesStale(const SLiveValues& v, int64_t nowMs);
// The age as the screens write it: whole seconds, "3 s" (never below "1 s").
std::string liveAgeText(int64_t ageMs);

// Everything the strip and the dashboard show of one sample. The temperature
// columns and the manifold sensor kind come from the settings copy (the sensors
// setup and m_advancedFlags of the record).
SLiveValues liveValuesFromSample(const CDiag& sample, const SDiagSettings& settings);

// The same values of a recording line (a replay on the command line): each
// cylinder's recorded pair stands for its readings; the supply voltage, which
// a recording does not hold, is 0 and marked as not held. A recording holds no
// settings: the probe type and whether lambda 2 is fitted are given (a
// recording without settings is read as one 0-1 V probe).
SLiveValues liveValuesFromRecord(const SDiagRecord& record, uint32_t sequence, uint8_t lambdaType = 1,
                                 bool lambdaSecond = false);

// Raw-value rules used to fill SLiveValues (times in units of 25 us).

// Petrol time of one reading, ms rounded to two decimals (half away from zero).
double petrolTimeMsFromRaw(uint16_t raw);
// The LPG difference word as a signed number of 25 us units: above 60000 it
// stands for -(65535 - word).
int32_t lpgDifferenceUnits(uint16_t word);
// Gas time: the rounded petrol time plus the signed difference, rounded to two decimals.
double lpgTimeMs(double petrolMs, uint16_t differenceWord);
// Engine speed from the engine period; below 100 rpm (and for a period of 0,
// which the device sends while the engine stands) the result is 0.
double engineRpmFromPeriod(uint16_t period);
// One time pair per cylinder from its two readings: the reading with the larger
// petrol time (the first one when equal), with its own difference.
SCylinderTimes cylinderTimes(uint16_t petrol0, uint16_t diff0, uint16_t petrol1, uint16_t diff1);
// Number of cells of the injection-time bars: the device's count, 8 when it is
// 0 or less (or more than the sample carries).
int barCellCount(int injCount);
// Number of cylinders the dashboard updates from a sample: the device's count,
// none when it is 0 or less, at most the eight the sample carries.
int updatedCylinderCount(int injCount);
