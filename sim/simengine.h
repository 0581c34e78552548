#pragma once
// The engine behind the simulated controller: it makes the live samples a car
// would give, at rest, at idle or on a drive.
//
// The petrol injection time the car's ECU commands is read on every cylinder
// whichever fuel is in use. On gas the controller gives each cylinder the petrol
// time plus its main correction; the gas dose is right when that correction
// equals the engine's "right" correction. Otherwise the ECU trims its petrol
// time by the difference (right - correction), settling within a second or
// two. So a calibration that adds (petrol time on gas - petrol time on petrol)
// to the correction lands on the right value.
//
// The drive is a repeatable sweep, one step per sample: the load dwells on a
// few vacuum levels long enough to fill a map-creation bin on each, at petrol
// times in consecutive 1 ms bands. It models a car whose main correction is
// already right; what is left is a per-band error: on gas the ECU trims its
// petrol time by kSimDriveError (percent, per petrol-time band) minus the
// controller's setup-time correction of that band. So a drive on petrol and
// one on gas, computed and written, leave the next drive's corrections near 0.

#include <array>
#include <chrono>
#include <cstdint>
#include <random>

#include "simfaults.h"

enum class ESimEngine { Off, Idle, Drive };
enum class ESimFuel : uint8_t { Petrol = 2, Lpg = 3 };

inline constexpr size_t kSimSampleSize = 82;
inline constexpr double kSimDefaultRightCorrection = 1.60;  // ms

// The drive: dwell samples per level, the levels, one whole sweep in samples.
inline constexpr int kSimDriveDwell = 12;
inline constexpr int kSimDriveLevels = 6;
inline constexpr int kSimDriveSamples = kSimDriveDwell * kSimDriveLevels;
// The car's gas error in percent for petrol-time band i (i to i + 1 ms).
double simDriveError(int band);

struct SSimEngineInputs {
    ESimFuel fuel = ESimFuel::Petrol;
    bool switching = false;                 // a fuel change is under way
    std::array<double, 8> correctionMs{};   // main correction per cylinder
    int injectors = 4;
    uint8_t serviceMask = 0xFF;             // cylinders allowed on gas
    bool absoluteManifold = true;           // manifold sensor type
    int reducerColumn = 0;                  // temperature sensor columns
    int gasColumn = 0;
    std::array<double, 20> setupTimesPct{};  // the controller's setup-time corrections, percent
};

class CSimEngine {
public:
    using TClock = std::chrono::steady_clock;

    // settleSeconds: how fast the ECU trims its petrol time after a change.
    CSimEngine(uint64_t seed, double rightCorrectionMs, double settleSeconds, TClock::time_point now);

    // Setting the drive starts its sweep from the beginning; any state ends a
    // held operating point.
    void setState(ESimEngine state) {
        m_state = state;
        m_held = false;
        if (state == ESimEngine::Drive)
            m_driveStep = 0;
    }
    // Holds the engine running at one operating point (engine speed and the
    // petrol time the ECU commands) until the next setState.
    void holdOperatingPoint(double rpm, double petrolMs) {
        if (m_state == ESimEngine::Off)
            m_state = ESimEngine::Idle;
        m_held = true;
        m_heldRpm = rpm;
        m_heldPetrolMs = petrolMs;
    }
    bool holding() const { return m_held; }
    ESimEngine state() const { return m_state; }
    double rightCorrection() const { return m_right; }

    // The car's faults (see simfaults.h). Setting them starts the count of
    // the seconds on gas until a failing supply gives out anew.
    void setFaults(const SSimFaults& faults) {
        m_faults = faults;
        m_gasSeconds = 0;
        m_supplyLost = false;
    }
    const SSimFaults& faults() const { return m_faults; }
    // The gas supply has given out (the fault "fallback").
    bool supplyLost() const { return m_supplyLost; }

    // Brings the model to `now` and writes an 82-byte sample in host order.
    void sample(uint8_t* out, const SSimEngineInputs& in, TClock::time_point now);

private:
    void advance(const SSimEngineInputs& in, TClock::time_point now);
    double noise(double sigma);

    ESimEngine m_state = ESimEngine::Idle;
    double m_right;
    double m_settle;
    std::mt19937_64 m_rng;
    TClock::time_point m_start;
    TClock::time_point m_last;
    double m_reducerTemp = 62.0;  // a warm engine, as for a calibration
    double m_gasTemp = 28.0;
    double m_insideTemp = 36.0;
    std::array<double, 8> m_trim{};  // the ECU's petrol-time trim per cylinder, ms
    bool m_held = false;
    double m_heldRpm = 0;
    double m_heldPetrolMs = 0;
    uint64_t m_driveStep = 0;        // samples given on the current drive
    SSimFaults m_faults;
    double m_gasSeconds = 0;         // running on gas since the faults were set, s
    bool m_supplyLost = false;
    double m_supply = 1.0;           // share of the reducer's pressure its supply still gives
};
