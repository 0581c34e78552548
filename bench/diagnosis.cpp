// Time of the diagnosis of a two-hour drive: 57 600 samples (eight a second)
// of town and motorway driving on gas with a lambda probe switching, a pressure
// sag, a cold start and a fall back to petrol on the way, so that every rule
// has work. The drive is diagnosed several times; the exit status is 1 when
// the slowest run is over its limit.
//
//   build/bench/bench_diagnosis [SAMPLES]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "analysis/diagnosis.h"

using TClock = std::chrono::steady_clock;

namespace {

constexpr double kLimitMs = 500.0;
constexpr int kRuns = 5;

TDrive twoHourDrive(size_t samples) {
    TDrive drive;
    drive.reserve(samples);
    for (size_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / 8.0;
        STimedRecord s;
        s.ms = static_cast<int64_t>(i) * 125;
        SDiagRecord& r = s.record;
        r.fuelState = t < 60 || (t > 3000 && t < 3030) ? CDiag::kFuelPetrol : CDiag::kFuelLpg;
        r.rpm = 800 + 2500 * (0.5 + 0.5 * std::sin(t / 37.0)) + 1500 * (0.5 + 0.5 * std::sin(t / 411.0));
        const double petrol = 2.5 + 8 * (0.5 + 0.5 * std::sin(t / 23.0));
        for (int c = 0; c < 4; ++c) {
            r.petrolMs[c] = petrol;
            r.lpgMs[c] = petrol * (c == 2 ? 1.4 : 1.25) + 0.3;
        }
        r.gasPressureKpa = (t > 1000 && t < 1010) ? 60 : 100 + 2 * std::sin(t);
        r.manifoldKpa = 40;
        r.gasTemprC = std::min(45.0, t / 20.0);
        r.engineTemprC = std::min(90.0, 20 + t / 10.0);
        r.lambda1V = 0.45 + 0.4 * std::sin(6.28 * t);
        drive.push_back(s);
    }
    return drive;
}

}  // namespace

int main(int argc, char** argv) {
    const size_t samples = argc > 1 ? static_cast<size_t>(std::atol(argv[1])) : 57600;
    const TDrive drive = twoHourDrive(samples);
    double slowest = 0;
    size_t findings = 0;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = TClock::now();
        const SDiagnosis d = diagnoseDrive(drive, {}, {});
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(TClock::now() - start).count());
        findings = d.findings.size();
    }
    std::printf("diagnosis of %zu samples (%.1f h): %zu findings, slowest of %d runs %.1f ms (limit %.0f ms)\n",
                samples, static_cast<double>(samples) / 8 / 3600, findings, kRuns, slowest, kLimitMs);
    return slowest <= kLimitMs ? 0 : 1;
}
