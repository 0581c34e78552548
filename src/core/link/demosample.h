#pragma once
// The live sample of demonstration mode: slowly moving values that sweep back
// and forth between fixed bounds, so that every gauge and bar of the program
// has something to show without a controller.

#include <cstdint>

#include "link/diagdata.h"

class CDemoSampleSimulator {
public:
    // Starting state of a program run.
    static constexpr int kLambdaStart = 1;
    static constexpr int kLambdaTop = 50;
    static constexpr int kPeriodStart = 5000;
    static constexpr int kPeriodTop = 5100;
    static constexpr double kPressureStart = 110.0;
    static constexpr double kPressureTop = 120.0;
    static constexpr double kPressureBottom = 90.0;
    static constexpr double kManifoldStart = 50.0;
    static constexpr double kManifoldTop = 100.0;
    static constexpr double kManifoldBottom = 20.0;
    static constexpr double kManifoldStep = 0.1;
    static constexpr double kPetrolBaseStart = 123.0;
    static constexpr uint16_t kLpgDifference = 80;

    // Fills the 82 sample bytes and the sequence number of `entry` (the rest of
    // the entry is cleared) and moves on. Returns true for the first sample of the
    // run, before which the store is to be cleared. fuelState is the demo fuel
    // state set by the demo fuel switches.
    bool next(CDiag& entry, uint8_t fuelState, const SDiagSettings& settings);

    // The state for the next call (for tests and the status line).
    uint32_t sampleNumber() const { return m_sampleNumber; }
    double petrolBase() const { return m_petrolBase; }

private:
    uint32_t m_sampleNumber = 1;
    int m_lambdaLevel = kLambdaStart;
    int m_lambdaStep = 1;
    int m_period = kPeriodStart;
    int m_periodStep = 1;
    double m_pressureLevel = kPressureStart;
    double m_pressureStep = 1.0;
    double m_manifoldLevel = kManifoldStart;
    double m_manifoldStep = kManifoldStep;
    double m_petrolBase = kPetrolBaseStart;
};
