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

// The reducer's pressure (kPa over the manifold) while it keeps up.
constexpr double kReducerKpa = 100.0;
// How fast the gas cools with a cold reducer, and the pressure falls or comes
// back when the supply fails or returns (time constants, s).
constexpr double kColdGasSeconds = 4.0;
constexpr double kSupplySeconds = 0.3;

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
    const bool gasFlows = running && in.fuel == ESimFuel::Lpg;
    m_reducerTemp = approach(m_reducerTemp, running ? 75.0 : 20.0, dt, running ? 120.0 : 600.0);
    if (gasFlows && m_faults.coldGasC) {
        // The reducer does not give the evaporating gas enough heat: while gas
        // flows it cools within seconds; off gas it warms slowly again.
        m_gasTemp = approach(m_gasTemp, *m_faults.coldGasC, dt, kColdGasSeconds);
    } else {
        m_gasTemp = approach(m_gasTemp, running ? 35.0 : 20.0, dt, running ? 200.0 : 600.0);
    }
    if (gasFlows && m_faults.supplyFailsAfterS) {
        m_gasSeconds += dt;
        if (m_gasSeconds >= *m_faults.supplyFailsAfterS)
            m_supplyLost = true;
    }
    m_supply = approach(m_supply, m_supplyLost ? 0.0 : 1.0, dt, kSupplySeconds);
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
    const bool onGas = running && in.fuel == ESimFuel::Lpg;
    // The gas pressure the reducer keeps at this load, without the supply.
    double keptKpa = kReducerKpa;
    if (onGas && m_faults.pressureSagPct) {
        const double load = baseTime * rpm / 120000.0;
        const double s = std::clamp((load - kSimSagFromLoad) / (kSimSagFullLoad - kSimSagFromLoad), 0.0, 1.0);
        keptKpa *= 1.0 - (1.0 - *m_faults.pressureSagPct / 100.0) * s;
    }
    if (running) {
        gasPressure = keptKpa * m_supply + noise(0.6);
        supply = 13.8 + noise(0.03);
        lambda1 = 0.45 + 0.38 * std::sin(2 * kPi * t / 1.1);
        lambda2 = 0.65 + noise(0.01);
    }
    // A gas map off beyond what the ECU can trim: the probe stays on one side
    // on gas where the map is wrong (the petrol time's columns).
    if (onGas && m_faults.mixture != 0 && baseTime >= m_faults.mixtureFromMs && baseTime < m_faults.mixtureToMs)
        lambda1 = (m_faults.mixture < 0 ? 0.08 : 0.90) + noise(0.01);

    // The gas each injector passes per ms of gas time, as a share of what the
    // controller's correction was set for. The gas flows choked through the
    // nozzle, so it goes with the absolute pressure before it: the manifold's
    // plus the reducer's over it. A supply that gives out is left out here:
    // the controller falls back to petrol before the ECU can follow it.
    const double pressureFlow = (manifold + keptKpa) / (manifold + kReducerKpa);
    const double nozzleFlow = m_faults.nozzleFlowPct ? *m_faults.nozzleFlowPct / 100.0 : 1.0;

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
        // Less gas per ms than the correction was set for (weak injector,
        // small nozzles, a sagging pressure): this cylinder runs lean on gas,
        // and the ECU, trimming each cylinder on its own, lengthens its petrol
        // time until the gas time the controller derives from it (petrol time
        // + correction) brings the right dose again:
        //     flow x (petrol' + correction) = petrol + correction.
        // The controller itself knows nothing of the fault: its correction,
        // and so the difference it reports, stay as they are; the petrol time
        // and with it the gas time grow. With a correction of c ms the gas
        // time over the petrol time, (petrol' + c) / petrol', thus falls for
        // the weak cylinder against the others.
        double flow = pressureFlow * nozzleFlow;
        if (m_faults.weakCylinder == i + 1)
            flow *= m_faults.weakFlowPct / 100.0;
        // No injector opens longer than one engine cycle (two turns).
        if (onGas && (in.serviceMask >> i & 1) && flow < 1.0)
            petrol = std::min((petrol + in.correctionMs[c]) / flow - in.correctionMs[c], 120000.0 / std::max(rpm, 1.0));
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
