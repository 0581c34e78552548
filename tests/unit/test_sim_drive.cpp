// The simulator's drive: a repeatable sweep over the loads whose gas error is
// trimmed by the controller's setup-time corrections.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "simengine.h"
#include "simraw.h"

namespace {

// One reading per sample: the manifold byte and cylinder 1's petrol time in ms.
struct SDriveSample {
    int manifold;
    double petrolMs;  // cylinder 1
};

std::array<SDriveSample, kSimDriveSamples> drive(ESimFuel fuel, const std::array<double, 20>& setup) {
    auto t0 = CSimEngine::TClock::now();
    CSimEngine engine(99, kSimDefaultRightCorrection, 1.0, t0);
    engine.setState(ESimEngine::Drive);
    SSimEngineInputs in;
    in.fuel = fuel;
    in.setupTimesPct = setup;
    std::array<SDriveSample, kSimDriveSamples> out{};
    uint8_t s[kSimSampleSize];
    for (int i = 0; i < kSimDriveSamples; ++i) {
        engine.sample(s, in, t0 + std::chrono::milliseconds(125 * (i + 1)));
        out[static_cast<size_t>(i)] = {s[10], simraw::getU16(s, 18) * 0.025};
    }
    return out;
}

TEST(SimDrive, SweepsTheLoadsAndTrimsTheGasErrorBySetupTimes) {
    const std::array<double, 20> none{};
    auto petrol = drive(ESimFuel::Petrol, none);
    auto gas = drive(ESimFuel::Lpg, none);
    std::array<double, 20> corrected{};
    // Each of the 20 setup entries gets the drive's own gas error for that band, so the corrected
    // run should land back on the petrol time.
    for (int b = 0; b < 20; ++b)
        corrected[static_cast<size_t>(b)] = simDriveError(b);
    auto gasCorrected = drive(ESimFuel::Lpg, corrected);
    for (int level = 0; level < kSimDriveLevels; ++level) {
        SCOPED_TRACE(level);
        // Level L takes samples L*kSimDriveDwell up to the next level's first sample.
        const size_t first = static_cast<size_t>(level * kSimDriveDwell);
        for (size_t i = first; i < first + kSimDriveDwell; ++i) {
            // The load holds for the whole dwell, the same on both fuels.
            EXPECT_EQ(petrol[i].manifold, petrol[first].manifold);
            EXPECT_EQ(gas[i].manifold, petrol[i].manifold);
            const double p = petrol[i].petrolMs;
            // Level 0 lies in the 1..2 ms band, level 1 in 2..3 ms, so level + 1 is both the band
            // and the index into simDriveError.
            EXPECT_EQ(static_cast<int>(p), level + 1);  // one band after the other
            const double error = simDriveError(level + 1);
            // The uncorrected gas time's deviation from petrol, in percent, must match the band's
            // error within 2 points.
            EXPECT_NEAR((gas[i].petrolMs - p) * 100 / p, error, 2.0);
            EXPECT_NEAR(gasCorrected[i].petrolMs, p, 0.06);
        }
        if (level > 0)
            EXPECT_GT(petrol[first].manifold, petrol[first - 1].manifold);
    }
}

}  // namespace
