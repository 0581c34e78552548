#include "simengine.h"

#include <algorithm>
#include <cmath>

#include "simraw.h"

using namespace simraw;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Small differences between the cylinders' injectors, as fractions of the time.
constexpr double kCylinderSpread[8] = {0.012, -0.008, 0.004, -0.006, 0.010, -0.004, 0.006, 0.0};

// The drive's levels: manifold pressure (kPa), engine speed and the petrol
// time the ECU commands on petrol, one 1 ms band after the other.
struct SDriveLevel {
    double kpa, rpm, petrolMs;
};
constexpr SDriveLevel kDriveLevels[kSimDriveLevels] = {
    {31, 1500, 1.5}, {41, 1900, 2.5}, {51, 2300, 3.5}, {61, 2700, 4.5}, {71, 3100, 5.5}, {81, 3500, 6.5},
};

int bandOf(double ms) { return std::clamp(static_cast<int>(std::floor(ms)), 0, 19); }

double approach(double value, double target, double dt, double tau) {
    return target + (value - target) * std::exp(-dt / tau);
}

}  // namespace

double simDriveError(int band) { return 10.0 - 1.0 * std::clamp(band, 0, 19); }

CSimEngine::CSimEngine(uint64_t seed, double rightCorrectionMs, double settleSeconds, TClock::time_point now)
    : m_right(rightCorrectionMs), m_settle(std::max(settleSeconds, 0.001)), m_rng(seed), m_start(now), m_last(now) {}

double CSimEngine::noise(double sigma) {
    std::normal_distribution<double> d(0.0, sigma);
    return std::clamp(d(m_rng), -3 * sigma, 3 * sigma);
}

void CSimEngine::advance(const SSimEngineInputs& in, TClock::time_point now) {
    double dt = std::chrono::duration<double>(now - m_last).count();
    if (dt <= 0)
        return;
    m_last = now;
    bool running = m_state != ESimEngine::Off;
    m_reducerTemp = approach(m_reducerTemp, running ? 75.0 : 20.0, dt, running ? 120.0 : 600.0);
    m_gasTemp = approach(m_gasTemp, running ? 35.0 : 20.0, dt, running ? 200.0 : 600.0);
    m_insideTemp = approach(m_insideTemp, running ? 40.0 : 22.0, dt, 300.0);
    for (int i = 0; i < 8; ++i) {
        bool onGas = running && in.fuel == ESimFuel::Lpg && (in.serviceMask >> i & 1);
        double target = onGas ? m_right - in.correctionMs[static_cast<size_t>(i)] : 0.0;
        m_trim[static_cast<size_t>(i)] = approach(m_trim[static_cast<size_t>(i)], target, dt, m_settle);
    }
}

void CSimEngine::sample(uint8_t* out, const SSimEngineInputs& in, TClock::time_point now) {
    advance(in, now);
    std::fill(out, out + kSimSampleSize, 0);
    double t = std::chrono::duration<double>(now - m_start).count();
    bool running = m_state != ESimEngine::Off;

    double rpm = 0, baseTime = 0, manifold = 101.0, gasPressure = 0, supply = 12.4;
    double lambda1 = 0.45, lambda2 = 0.45;
    switch (m_state) {
    case ESimEngine::Off:
        break;
    case ESimEngine::Idle:
        rpm = 850 + 15 * std::sin(2 * kPi * t / 7.0) + noise(6);
        baseTime = 2.70 + noise(0.01);
        manifold = 34 + noise(0.5);
        break;
    case ESimEngine::Drive: {
        const SDriveLevel& level = kDriveLevels[(m_driveStep / kSimDriveDwell) % kSimDriveLevels];
        ++m_driveStep;
        rpm = level.rpm + noise(10);
        baseTime = level.petrolMs;
        manifold = level.kpa;
        break;
    }
    }
    if (m_held && running) {
        rpm = m_heldRpm;
        baseTime = m_heldPetrolMs;
    }
    if (running) {
        gasPressure = 100 + noise(0.6);
        supply = 13.8 + noise(0.03);
        lambda1 = 0.45 + 0.38 * std::sin(2 * kPi * t / 1.1);
        lambda2 = 0.65 + noise(0.01);
    }

    out[0] = static_cast<uint8_t>(in.fuel);
    out[1] = !running ? 2 : in.switching ? 4 : 0;  // lamps off / running light / level display
    out[2] = temperatureRaw(m_reducerTemp, in.reducerColumn);
    out[3] = temperatureRaw(m_gasTemp, in.gasColumn);
    out[4] = temperatureRaw(m_insideTemp, 0);
    out[5] = supplyRaw(supply);
    out[6] = voltsRaw(lambda1);
    out[7] = voltsRaw(lambda2);
    out[8] = pressureRaw(gasPressure);
    out[10] = manifoldRaw(manifold, in.absoluteManifold);
    uint8_t present = in.injectors >= 8 ? 0xFF : static_cast<uint8_t>((1u << std::max(in.injectors, 0)) - 1);
    out[11] = running && in.fuel == ESimFuel::Lpg ? static_cast<uint8_t>(in.serviceMask & present) : 0;
    out[14] = 150;  // tank about half full
    putU16(out, 16, running ? speedRaw(rpm) : 0);

    int cylinders = std::clamp(in.injectors, 0, 8);
    for (int i = 0; running && i < cylinders; ++i) {
        auto c = static_cast<size_t>(i);
        double petrol = baseTime * (1.0 + kCylinderSpread[c]);
        if (m_state == ESimEngine::Drive) {
            if (in.fuel == ESimFuel::Lpg && (in.serviceMask >> i & 1)) {
                const int band = bandOf(petrol);
                petrol *= 1.0 + (simDriveError(band) - in.setupTimesPct[static_cast<size_t>(band)]) / 100.0;
            }
        } else {
            petrol += m_trim[c];
        }
        petrol = std::max(0.0, petrol + noise(0.01));
        // The gas time is the petrol time plus the cylinder's correction; the
        // sample carries it as a difference, negative ones as 65535 - |d|.
        long diff = std::lround(in.correctionMs[c] / 0.025);
        uint16_t wireDiff = diff >= 0 ? static_cast<uint16_t>(std::min(diff, 60000L))
                                      : static_cast<uint16_t>(65535 + std::max(diff, -5534L));
        size_t k = 2 * c;  // the odd reading of each cylinder stays 0
        putU16(out, 18 + 4 * k, timeTicks(petrol));
        putU16(out, 20 + 4 * k, wireDiff);
    }
}
