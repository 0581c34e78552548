// A test drive of a car with one fault, as a fitter makes it: q385-sim drives
// (its sweep of loads and a short pull at 6000 rpm) with the fault set, the
// program is switched to gas and watches the drive; the diagnosis of the drive,
// from its recording and as the workshop database kept it with the visit,
// then names the fault. The same drive of a sound car names none.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// A calibrated car: main correction 1.60 ms on every cylinder (the simulated
// car's right one), as the controller keeps it (0.004 ms units, host order).
constexpr const char* kCalibrated = "block mainCorrection 90019001900190019001900190019001";
// About 24 s of samples at the program's eight a second.
constexpr const char* kDriveSamples = "192";

struct SDriveCase {
    std::string name;
    std::string fault;               // --fault of q385-sim; empty: a sound car
    std::string kind;                // the finding it must give; empty: none
    int cylinder = 0;                // the finding's cylinder, when it has one
    std::set<std::string> alsoTrue;  // other findings such a car also shows
};

std::ostream& operator<<(std::ostream& os, const SDriveCase& c) { return os << c.name; }

const SDriveCase kCases[] = {
    {"Sound", "", "", 0, {}},
    // 65 % of the reducer's pressure on the pull, above the changeover pressure.
    {"PressureSag", "pressure-sag", "pressure-low", 0, {}},
    {"ColdGas", "cold-gas", "gas-cold", 0, {}},
    // The ECU makes up for the clogged injector on cylinder 3 by lengthening
    // its petrol time, up to a whole engine cycle on the pull: its gas time
    // there is at the injector's limit too.
    {"WeakInjector", "weak-injector:3", "cylinder-off", 3, {"injector-limit"}},
    {"SmallNozzles", "small-nozzles", "injector-limit", 0, {}},
    // Lean or rich in the columns of 2..9 ms: the probe still switches
    // at the light loads, as a probe that works does.
    {"LeanMap", "lean:2:9", "mixture-lean", 0, {}},
    {"RichMap", "rich:2:9", "mixture-rich", 0, {}},
    {"Fallback", "fallback:12", "fallback", 0, {}},
};

class DriveDiagnosis : public ::testing::TestWithParam<SDriveCase> {
protected:
    SRunResult ctl(std::vector<std::string> args, std::chrono::seconds timeout = 60s) {
        return runCtl(m_home, std::move(args), timeout);
    }
    json jsonOf(const SRunResult& r) {
        json j = json::parse(r.out, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << r.out << r.err;
        return j;
    }

    CE2EHome m_home;
};

// The findings of warning or fault severity of a diagnosis (its JSON) are
// this car's: its fault named (on its cylinder), nothing else but what such a
// car also shows.
void expectNamed(const SDriveCase& c, const json& d) {
    bool named = false;
    for (const json& f : d["findings"]) {
        if (f["severity"] == "info")
            continue;
        const std::string kind = f["kind"];
        if (kind == c.kind && (c.cylinder == 0 || f["cylinder"] == c.cylinder)) {
            named = true;
            EXPECT_FALSE(f["text"].get<std::string>().empty());
            EXPECT_FALSE(f["values"].empty()) << "no finding without evidence: " << f.dump();
        } else {
            EXPECT_TRUE(c.alsoTrue.count(kind)) << "not this car's fault: " << f.dump();
        }
    }
    if (!c.kind.empty())
        EXPECT_TRUE(named) << c.kind << " is not named: " << d["findings"].dump();
}

TEST_P(DriveDiagnosis, TheDriveNamesItsFault) {
    const SDriveCase& c = GetParam();
    std::vector<std::string> simArgs = {"--seed", "7"};
    if (!c.fault.empty()) {
        simArgs.push_back("--fault");
        simArgs.push_back(c.fault);
    }
    CSimProcess sim(simArgs);
    ASSERT_FALSE(sim.port().empty());
    ASSERT_EQ(sim.command(kCalibrated), "OK");
    ASSERT_EQ(sim.command("engine drive"), "OK");
    SRunResult r = ctl(at(sim, {"fuel", "lpg"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string settings = m_home.file("car.ssf");
    r = ctl(at(sim, {"read", "-o", settings}));
    ASSERT_EQ(r.status, 0) << r.err;

    // The drive: the sweep, a 3 s pull at 6000 rpm and 8 ms from the 8th
    // second, the sweep again; recorded as well.
    const std::string recording = m_home.file("drive.tsv");
    SRunResult watched;
    std::thread watch([&] {
        // A visit of its own: the drive it keeps is this monitor's alone.
        watched = ctl(at(sim, {"--new-visit", "monitor", "-n", kDriveSamples, "--format", "tsv", "--record", recording}),
                      90s);
    });
    std::this_thread::sleep_for(8s);
    EXPECT_EQ(sim.command("point 6000 8"), "OK");
    std::this_thread::sleep_for(3s);
    EXPECT_EQ(sim.command("engine drive"), "OK");
    watch.join();
    ASSERT_EQ(watched.status, 0) << watched.err;
    ASSERT_EQ(linesOf(watched.out).size(), 192u);

    r = ctl({"diagnose", recording, "--settings", settings, "--json"});
    const json d = jsonOf(r);
    EXPECT_EQ(r.status, c.kind.empty() ? 0 : 1) << r.out << r.err;
    EXPECT_EQ(d["samples"], 192);
    EXPECT_EQ(d["settings"], true);
    expectNamed(c, d);

    // The same drive as the workshop database kept it with the monitor's
    // visit (the newest), with its own clock and the settings read at connect.
    r = ctl({"history", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    int64_t visit = 0;
    for (const json& v : jsonOf(r))
        visit = std::max(visit, v["id"].get<int64_t>());
    ASSERT_GT(visit, 0);
    r = ctl({"diagnose", "--visit", std::to_string(visit), "--json"});
    const json kept = jsonOf(r);
    EXPECT_EQ(r.status, c.kind.empty() ? 0 : 1) << r.out << r.err;
    EXPECT_GE(kept["samples"].get<int>(), 192) << "every sample the program saw is kept";
    EXPECT_LE(kept["samples"].get<int>(), 194);
    EXPECT_GT(kept["seconds"].get<double>(), 15.0);
    EXPECT_EQ(kept["settings"], true);
    expectNamed(c, kept);
}

INSTANTIATE_TEST_SUITE_P(Faults, DriveDiagnosis, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SDriveCase>& i) { return i.param.name; });

}  // namespace
