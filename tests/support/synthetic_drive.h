#pragma once
// A synthetic test drive written as recording lines by hand (24 tab-separated
// numbers: fuel state, rpm, petrol and gas time of cylinders 1..8, gas
// pressure, manifold pressure, gas and reducer temperature, lambda 1 and 2),
// not by the program's own encoder, so that a fault of the encoder cannot hide
// in what a test expects.
//
// The drive lasts 120 s at eight samples a second on a four-cylinder engine:
// petrol idle until 5 s, gas from then on; idle at 800 rpm until 15 s, then
// 85 s of driving (2000..3500 rpm, the petrol time rising from 3.5 to 9.5 ms),
// idle again from 100 s. The reducer keeps 100 kPa, the gas is at 40 °C, the
// lambda probe switches about once a second. A fault is planted by changing
// the values of a sample in `plant`.

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

struct SSyntheticSample {
    double t = 0;  // seconds from the start
    int fuel = 3;
    double rpm = 0;
    double petrol[8] = {};
    double lpg[8] = {};
    double pressure = 100, manifold = 40, gasC = 40, reducerC = 70, lambda1 = 0.45, lambda2 = 0;
};

inline constexpr int kSyntheticSamples = 960;
inline constexpr double kSyntheticGasRatio = 1.25;

// The petrol time of the drive at time t (all four cylinders).
inline double syntheticPetrolMs(double t) { return t < 15 || t >= 100 ? 2.5 : 3.5 + 6.0 * (t - 15) / 85.0; }

inline SSyntheticSample syntheticSample(int i) {
    constexpr double kPi = 3.14159265358979323846;
    SSyntheticSample s;
    s.t = i / 8.0;
    const double t = s.t;
    s.fuel = t < 5 ? 2 : 3;
    s.rpm = t < 15 || t >= 100 ? 800 : 2000 + 1500 * (0.5 + 0.5 * std::sin(2 * kPi * (t - 15) / 40));
    for (int c = 0; c < 4; ++c) {
        s.petrol[c] = syntheticPetrolMs(t);
        s.lpg[c] = s.petrol[c] * kSyntheticGasRatio + 0.3;
    }
    s.pressure = 100 + 2 * std::sin(t);
    s.lambda1 = 0.45 + 0.4 * std::sin(2 * kPi * t);
    return s;
}

inline std::string syntheticLine(const SSyntheticSample& s) {
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, "%d\t%.0f", s.fuel, s.rpm);
    for (int c = 0; c < 8; ++c)
        n += std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), "\t%.2f\t%.2f", s.petrol[c], s.lpg[c]);
    std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), "\t%.0f\t%.0f\t%.0f\t%.0f\t%.1f\t%.1f\n", s.pressure,
                  s.manifold, s.gasC, s.reducerC, s.lambda1, s.lambda2);
    return buf;
}

// The drive's lines, each sample changed by `plant` first.
inline std::string syntheticDrive(const std::function<void(SSyntheticSample&)>& plant = {},
                                  int samples = kSyntheticSamples) {
    std::string text;
    for (int i = 0; i < samples; ++i) {
        SSyntheticSample s = syntheticSample(i);
        if (plant)
            plant(s);
        text += syntheticLine(s);
    }
    return text;
}

// A drive that visits chosen map cells with a known gas dose error: each
// planted point is held at one engine speed, one manifold pressure and one
// petrol time, first for `samples` samples on petrol, then for as many on gas,
// where the car's ECU commands the petrol time times (1 + gasPct / 100). The
// petrol times spread 2 % either way around their value (evenly, so the mean
// stays), and with `spike` the gas has one sample more at twice the time (a
// gear change), which the 15 % rule must leave out. Between the points the engine idles at
// 800 rpm on gas for `idleSamples` samples (a cell that never gets enough).
struct SPlantedPoint {
    double rpm = 2500;
    double petrolMs = 4.5;
    double manifoldKpa = 40;
    double gasPct = 0;
    int samples = 16;
    bool spike = true;
};

inline std::string syntheticMapDrive(const std::vector<SPlantedPoint>& points, int idleSamples = 4) {
    std::string text;
    int i = 0;
    auto add = [&](int fuel, double rpm, double petrolMs, double manifoldKpa) {
        SSyntheticSample s = syntheticSample(i++ % kSyntheticSamples);
        s.fuel = fuel;
        s.rpm = rpm;
        s.manifold = manifoldKpa;
        for (int c = 0; c < 4; ++c) {
            s.petrol[c] = petrolMs;
            s.lpg[c] = petrolMs * kSyntheticGasRatio + 0.3;
        }
        text += syntheticLine(s);
    };
    for (const SPlantedPoint& p : points) {
        for (int fuel : {2, 3}) {
            const double t = fuel == 2 ? p.petrolMs : p.petrolMs * (1 + p.gasPct / 100.0);
            for (int k = 0; k < p.samples; ++k)
                add(fuel, p.rpm, t * (p.samples % 2 == 1 && k == 0 ? 1.0 : k % 2 == 0 ? 1.02 : 0.98), p.manifoldKpa);
            if (p.spike && fuel == 3)
                add(fuel, p.rpm, 2 * t, p.manifoldKpa);
        }
        for (int k = 0; k < idleSamples; ++k)
            add(3, 800, 2.5, 30);
    }
    return text;
}
