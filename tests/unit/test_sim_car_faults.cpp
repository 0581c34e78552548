// The simulated car's faults: each moves what a car with that fault shows and
// leaves the rest of the drive as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "simcontroller.h"
#include "simdevice.h"
#include "simfaults.h"
#include "simraw.h"

namespace {

using namespace std::chrono_literals;
using TClock = CSimDevice::TClock;

constexpr int kCylinders = 4;
constexpr double kCorrectionMs = 1.6;  // a calibrated car

// What the drive showed, read from the samples as the PC reads them.
struct SDriveSummary {
    double minGasPressure = 1e9;  // on gas
    double gasTempEnd = 0, reducerTempEnd = 0;
    // On-gas samples with lambda 1 clearly on a side: below 0.15 V / above
    // 0.85 V, so that a recording's 0.1 V still shows the side.
    double leanShare = 0, richShare = 0;
    double richShareIn6to8 = 0;           // the same where cylinder 4's petrol time is 6..8 ms
    double richShareOutside = 0;          // and elsewhere
    std::array<double, kCylinders> petrolMean{};  // on gas
    // Per cylinder: its median gas time / petrol time (on gas, 1500..4000 rpm,
    // petrol time 3 ms or more) against the median of the others', minus 1.
    std::array<double, kCylinders> ratioOff{};
    double maxDuty = 0;  // the longest cylinder's gas time x rpm / 120 000
    double rpmMean = 0, manifoldMean = 0;
    int gasSamples = 0;
    int lowPressureSamples = 0;  // on gas below 75 kPa
    int fallbacks = 0;           // gas to petrol while running
    int fuelEnd = 0, lampsEnd = 0;
};

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A calibrated four-cylinder car on gas: 40 s of the drive's sweep, a 4 s pull
// at 6000 rpm and 8 ms, 6 s more of the sweep; eight samples a second.
SDriveSummary drive(const std::vector<std::string>& fault) {
    const auto t0 = TClock::now();
    SSimIdentity id;
    id.injectors = kCylinders;
    CSimDevice device(id, SSimPersistent::factory(), 4242, kSimDefaultRightCorrection, 1.0, t0);
    std::vector<uint8_t> corr(16);
    for (size_t k = 0; k < 8; ++k)
        simraw::putU16(corr.data(), 2 * k, static_cast<uint16_t>(simraw::correctionRaw(kCorrectionMs)));
    EXPECT_TRUE(device.setBlock(ESimBlock::MainCorrection, corr));
    SSimFaults faults;
    if (!fault.empty())
        EXPECT_EQ(simApplyFault(fault, faults), "");
    device.setFaults(faults);
    device.setEngine(ESimEngine::Drive, t0);
    device.forceFuel(ESimFuel::Lpg, t0);
    const int column = device.block(ESimBlock::Sensors)[26] & 3;
    const int reducerColumn = device.block(ESimBlock::Sensors)[25] & 3;

    SDriveSummary s;
    std::array<std::vector<double>, kCylinders> ratios;
    int lean = 0, rich = 0, in68 = 0, rich68 = 0, outside = 0, richOutside = 0, samples = 0;
    int lastFuel = 0;
    uint8_t out[kSimSampleSize];
    for (int i = 1; i <= 400; ++i) {
        const auto now = t0 + 125ms * i;
        if (i == 321)
            device.holdOperatingPoint(6000, 8.0, now);
        if (i == 353)
            device.setEngine(ESimEngine::Drive, now);
        device.sample(out, now);
        const double rpm = 4800000.0 / simraw::getU16(out, 16);
        const double lambda = out[6] * 5.0 / 255.0;
        const double pressure = simraw::pressureKpa(out[8]);
        std::array<double, kCylinders> petrol{}, gas{};
        for (size_t c = 0; c < kCylinders; ++c) {
            petrol[c] = simraw::getU16(out, 18 + 8 * c) * 0.025;
            const uint16_t d = simraw::getU16(out, 20 + 8 * c);
            gas[c] = petrol[c] + (d > 60000 ? -(65535.0 - d) : d) * 0.025;
        }
        ++samples;
        s.rpmMean += rpm;
        s.manifoldMean += out[10];
        s.maxDuty = std::max(s.maxDuty, *std::max_element(gas.begin(), gas.end()) * rpm / 120000.0);
        if (lastFuel == 3 && out[0] == 2)
            ++s.fallbacks;
        lastFuel = out[0];
        if (out[0] != 3)
            continue;
        ++s.gasSamples;
        s.minGasPressure = std::min(s.minGasPressure, pressure);
        s.lowPressureSamples += pressure < 75;
        lean += lambda < 0.15;
        rich += lambda > 0.85;
        if (petrol[3] >= 6 && petrol[3] < 8) {
            ++in68;
            rich68 += lambda > 0.85;
        } else {
            ++outside;
            richOutside += lambda > 0.85;
        }
        for (size_t c = 0; c < kCylinders; ++c) {
            s.petrolMean[c] += petrol[c];
            if (rpm >= 1500 && rpm <= 4000 && petrol[c] >= 3)
                ratios[c].push_back(gas[c] / petrol[c]);
        }
    }
    s.rpmMean /= samples;
    s.manifoldMean /= samples;
    s.fuelEnd = out[0];
    s.lampsEnd = out[1];
    s.gasTempEnd = simraw::temperatureCelsius(out[3], column);
    s.reducerTempEnd = simraw::temperatureCelsius(out[2], reducerColumn);
    if (s.gasSamples) {
        s.leanShare = double(lean) / s.gasSamples;
        s.richShare = double(rich) / s.gasSamples;
        for (auto& p : s.petrolMean)
            p /= s.gasSamples;
    }
    s.richShareIn6to8 = in68 ? double(rich68) / in68 : 0;
    s.richShareOutside = outside ? double(richOutside) / outside : 0;
    for (size_t c = 0; c < kCylinders; ++c) {
        std::vector<double> others;
        for (size_t o = 0; o < kCylinders; ++o)
            if (o != c)
                others.push_back(median(ratios[o]));
        s.ratioOff[c] = median(ratios[c]) / median(others) - 1;
    }
    return s;
}

// What a fault may move.
enum EShown { kPressure, kGasTemp, kLambda, kPetrol, kCylinderRatio, kDuty, kFuel };

struct SFaultCase {
    std::vector<std::string> fault;
    std::set<EShown> moves;
    std::function<void(const SDriveSummary& clean, const SDriveSummary& faulty)> check;
};

void expectUnmoved(const SDriveSummary& a, const SDriveSummary& b, const std::set<EShown>& moves) {
    EXPECT_NEAR(a.rpmMean, b.rpmMean, 5);
    EXPECT_NEAR(a.manifoldMean, b.manifoldMean, 0.01);
    EXPECT_NEAR(a.reducerTempEnd, b.reducerTempEnd, 1);
    if (!moves.count(kPressure)) {
        EXPECT_NEAR(a.minGasPressure, b.minGasPressure, 2.5);
        EXPECT_EQ(b.lowPressureSamples, 0);
    }
    if (!moves.count(kGasTemp))
        EXPECT_NEAR(a.gasTempEnd, b.gasTempEnd, 1);
    if (!moves.count(kLambda)) {
        EXPECT_NEAR(a.leanShare, b.leanShare, 0.05);
        EXPECT_NEAR(a.richShare, b.richShare, 0.05);
    }
    if (!moves.count(kPetrol))
        for (size_t c = 0; c < kCylinders; ++c)
            EXPECT_NEAR(a.petrolMean[c], b.petrolMean[c], 0.02) << "cylinder " << c + 1;
    if (!moves.count(kCylinderRatio))
        for (size_t c = 0; c < kCylinders; ++c)
            EXPECT_LT(std::abs(b.ratioOff[c]), 0.03) << "cylinder " << c + 1;
    if (!moves.count(kDuty))
        EXPECT_NEAR(a.maxDuty, b.maxDuty, 0.02);
    if (!moves.count(kFuel)) {
        EXPECT_EQ(b.fallbacks, 0);
        EXPECT_EQ(b.fuelEnd, 3);
        EXPECT_EQ(b.gasSamples, 400);
    }
}

TEST(SimCarFaults, EachFaultMovesWhatTheCarShowsAndNothingElse) {
    const SDriveSummary clean = drive({});
    // The sound car first: what the faults are measured against.
    EXPECT_GT(clean.minGasPressure, 96);
    EXPECT_GT(clean.gasTempEnd, 25);
    EXPECT_LT(clean.maxDuty, 0.6);
    for (size_t c = 0; c < kCylinders; ++c)
        EXPECT_LT(std::abs(clean.ratioOff[c]), 0.03);
    EXPECT_LT(clean.leanShare, 0.4);
    EXPECT_LT(clean.richShare, 0.3);
    EXPECT_EQ(clean.fallbacks, 0);

    const std::vector<SFaultCase> cases = {
        {{"pressure-sag"},
         {kPressure, kPetrol, kDuty},
         [](const SDriveSummary& c, const SDriveSummary& f) {
             // 65 % of the reducer's 100 kPa on the pull, above the changeover
             // pressure of 60: the car stays on gas.
             EXPECT_NEAR(f.minGasPressure, 65, 3);
             EXPECT_GE(f.lowPressureSamples, 30);  // the 4 s pull
             EXPECT_LE(f.lowPressureSamples, 34);  // and only there
             // Less gas per ms: the ECU lengthens its petrol time.
             EXPECT_GT(f.maxDuty, c.maxDuty + 0.05);
         }},
        {{"cold-gas", "2"},
         {kGasTemp},
         [](const SDriveSummary&, const SDriveSummary& f) { EXPECT_NEAR(f.gasTempEnd, 2, 1.5); }},
        {{"weak-injector", "3"},
         {kPetrol, kCylinderRatio, kDuty},
         [](const SDriveSummary& c, const SDriveSummary& f) {
             // The ECU lengthens cylinder 3's petrol time; the controller's
             // correction stays, so its gas time over petrol time falls.
             EXPECT_GT(f.petrolMean[2], 2 * c.petrolMean[2]);
             EXPECT_LT(f.ratioOff[2], -0.14);
             for (size_t k : {0u, 1u, 3u}) {
                 EXPECT_NEAR(f.petrolMean[k], c.petrolMean[k], 0.02);
                 EXPECT_LT(std::abs(f.ratioOff[k]), 0.05);
             }
             // Up to a whole engine cycle at the 6000 rpm pull, no more.
             EXPECT_GT(f.maxDuty, 0.95);
             EXPECT_LT(f.maxDuty, 1.1);
         }},
        {{"small-nozzles"},
         {kPetrol, kDuty},
         [](const SDriveSummary& c, const SDriveSummary& f) {
             // All cylinders alike: long times, duty over the limit at 6000 rpm.
             EXPECT_GT(f.maxDuty, 0.95);
             for (size_t k = 0; k < kCylinders; ++k)
                 EXPECT_GT(f.petrolMean[k], 1.8 * c.petrolMean[k]);
         }},
        {{"lean"},
         {kLambda},
         [](const SDriveSummary&, const SDriveSummary& f) {
             EXPECT_EQ(f.leanShare, 1.0);
             EXPECT_EQ(f.richShare, 0.0);
         }},
        {{"rich", "6", "8"},
         {kLambda},
         [](const SDriveSummary& c, const SDriveSummary& f) {
             EXPECT_EQ(f.richShareIn6to8, 1.0);
             EXPECT_NEAR(f.richShareOutside, c.richShareOutside, 0.06);
         }},
        {{"fallback", "10"},
         {kFuel, kPressure, kPetrol},
         [](const SDriveSummary&, const SDriveSummary& f) {
             EXPECT_EQ(f.fallbacks, 1);
             EXPECT_EQ(f.fuelEnd, 2);
             EXPECT_EQ(f.lampsEnd, 1);  // all lamps blink
             EXPECT_NEAR(f.gasSamples, 80 + 4, 4);  // 10 s on gas and half a second more
             // The pressure fell, but the controller left gas well within 2 s.
             EXPECT_LT(f.minGasPressure, 60);
             EXPECT_LE(f.lowPressureSamples, 8);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault.front());
        const SDriveSummary faulty = drive(c.fault);
        c.check(clean, faulty);
        expectUnmoved(clean, faulty, c.moves);
    }
}

TEST(SimCarFaults, FaultWordsAreCheckedAndListedAsGiven) {
    struct SCase {
        std::string text;
        bool ok;
        std::vector<std::string> listed;
    };
    const SCase cases[] = {
        {"pressure-sag", true, {"pressure-sag 65"}},
        {"pressure-sag:40", true, {"pressure-sag 40"}},
        {"pressure-sag 100", false, {}},
        {"cold-gas,-3", true, {"cold-gas -3"}},
        {"cold-gas warm", false, {}},
        {"weak-injector 3", true, {"weak-injector 3 35"}},
        {"weak-injector", false, {}},
        {"weak-injector 9", false, {}},
        {"weak-injector 2.5", false, {}},
        {"small-nozzles 60", true, {"small-nozzles 60"}},
        {"lean", true, {"lean 0 25"}},
        {"rich 6 8", true, {"rich 6 8"}},
        {"rich 8 6", false, {}},
        {"rich 6", false, {}},
        {"fallback 30", true, {"fallback 30"}},
        {"fallback -1", false, {}},
        {"flat-tyre", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SSimFaults f;
        const std::string error = simApplyFaultText(c.text, f);
        EXPECT_EQ(error.empty(), c.ok) << error;
        EXPECT_EQ(simFaultList(f), c.listed);
    }
    SSimFaults f;
    ASSERT_EQ(simApplyFaultText("cold-gas", f), "");
    ASSERT_EQ(simApplyFaultText("weak-injector:2:40", f), "");
    EXPECT_EQ(simFaultList(f), (std::vector<std::string>{"cold-gas 5", "weak-injector 2 40"}));
    ASSERT_EQ(simApplyFaultText("none", f), "");
    EXPECT_TRUE(simFaultList(f).empty());
}

TEST(SimCarFaults, ControlLineSetsFaultsTheStateShows) {
    SSimOptions o;
    o.seed = 5;
    o.faults.coldGasC = 3.0;
    CSimController sim(o);
    sim.start();
    EXPECT_EQ(sim.dump()["runtime"]["faults"], nlohmann::json::array({"cold-gas 3"}));
    EXPECT_EQ(sim.command("fault weak-injector 2 40"), "OK");
    EXPECT_EQ(sim.command("fault Lean 5 9"), "OK");
    EXPECT_EQ(sim.command("fault weak-injector 0").rfind("ERROR: weak-injector N [PCT]", 0), 0u);
    EXPECT_EQ(sim.dump()["runtime"]["faults"],
              nlohmann::json::array({"cold-gas 3", "weak-injector 2 40", "lean 5 9"}));
    EXPECT_EQ(sim.command("fault none"), "OK");
    EXPECT_TRUE(sim.dump()["runtime"]["faults"].empty());
    sim.stop();
}

}  // namespace
