#pragma once
// The side a lambda probe's voltage stands on. The probe type is the
// controller's setting (m_sensorsSetup.m_lambdaType): a narrow-band probe of
// 0-1 V reads lean below 0.2 V and rich above 0.8 V; the 0.8-1.6 V and 0-5 V
// probes have the same thresholds scaled to their range, and the 5-0 V probe is
// the 0-5 V one inverted (high is lean). An unknown type is read as 0-1 V.

#include <cstdint>

enum class ELambdaSide { Lean, Between, Rich };

struct SLambdaScale {
    double leanBelowV = 0.2;  // for an inverted probe: lean above this
    double richAboveV = 0.8;  // for an inverted probe: rich below this
    double lowV = 0.0;        // the probe's range, for a gauge
    double highV = 1.0;
    bool inverted = false;
    bool known = true;  // false: the type was not one of the four, 0-1 V assumed
};

namespace lambda_type {
inline constexpr uint8_t k0to1V = 1;
inline constexpr uint8_t k0to5V = 2;
inline constexpr uint8_t k5to0V = 4;
inline constexpr uint8_t k08to16V = 6;
}  // namespace lambda_type

SLambdaScale lambdaScale(uint8_t lambdaType);
ELambdaSide lambdaSide(double volts, const SLambdaScale& scale);
inline ELambdaSide lambdaSide(double volts, uint8_t lambdaType) { return lambdaSide(volts, lambdaScale(lambdaType)); }
