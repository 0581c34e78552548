// q385ctl's workshop commands against q385-sim: the fuel-level sensor, the
// inspection reminder, the installation data with the installer password,
// the service mask of the cylinders, and changing the password.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"

using json = nlohmann::json;

namespace {

// Fixture giving each test its own CE2EHome; its at() and parsed() helpers keep the tests short
// and in one language.
class CtlWorkshopTest : public ::testing::Test {
protected:
    // Hides the free ::at inside these tests and passes "pl" as its third argument, which is why
    // every message the tests look for is Polish.
    std::vector<std::string> at(const CSimProcess& sim, std::vector<std::string> args) {
        return ::at(sim, std::move(args), "pl");
    }
    // Parsing without exceptions gives a discarded value on bad output; the EXPECT records the
    // failure with stdout and stderr, and the test goes on with that value.
    json parsed(const SRunResult& r) {
        json j = json::parse(r.out, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << r.out << r.err;
        return j;
    }
    CE2EHome m_home;
};

}  // namespace

TEST_F(CtlWorkshopTest, LevelSensorShowsSetsAndRefuses) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    SRunResult r = runCtl(m_home, at(sim, {"level-sensor", "show", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    json j = parsed(r);
    EXPECT_EQ(j["type"], "orbina");
    EXPECT_TRUE(j["reading"].is_number());

    // The reserve type comes with its own fixed thresholds; the check on "full" at 215 confirms
    // the stored set was taken, not only the type name.
    r = runCtl(m_home, at(sim, {"level-sensor", "set", "reserve", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    j = parsed(r);
    EXPECT_EQ(j["type"], "reserve");
    EXPECT_EQ(j["falling"], false);
    EXPECT_EQ(j["thresholds"]["full"], 215);

    // Typed thresholds with the voltage kind: the kind is kept, the list shows the voltage type.
    r = runCtl(m_home, at(sim, {"level-sensor", "set", "--thresholds", "230,180,140,45", "--kind", "voltage"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Napięciowy - CNG"), std::string::npos) << r.out;
    r = runCtl(m_home, at(sim, {"level-sensor", "show", "--json"}));
    j = parsed(r);
    EXPECT_EQ(j["type"], "voltage-cng");
    EXPECT_EQ(j["kind"], "voltage");
    EXPECT_EQ(j["falling"], true);

    // Snapshot of every simulated block: the thresholds 10,10,20,30 pass the parser but are
    // refused with status 1, and comparing afterwards shows no write reached the controller.
    const json before = sim.state()["blocks"];
    r = runCtl(m_home, at(sim, {"level-sensor", "set", "--thresholds", "10,10,20,30"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Nieprawidłowe wartości."), std::string::npos) << r.err;
    EXPECT_EQ(sim.state()["blocks"], before) << "nothing is sent";

    // Each of these ends with status 2: no type, an unknown type, three thresholds instead of
    // four, a threshold of 256, and a kind the parser does not accept.
    for (std::vector<std::string> bad : {std::vector<std::string>{"level-sensor", "set"},
                                         {"level-sensor", "set", "nosuch"},
                                         {"level-sensor", "set", "--thresholds", "1,2,3"},
                                         {"level-sensor", "set", "--thresholds", "1,2,3,256"},
                                         {"level-sensor", "set", "orbina", "--kind", "low"}})
        EXPECT_EQ(runCtl(m_home, at(sim, bad)).status, 2) << bad.back();

    // Once the simulator refuses code 10, the set fails with status 1 and the device-setup
    // message.
    ASSERT_EQ(sim.command("refuse 10"), "OK");
    r = runCtl(m_home, at(sim, {"level-sensor", "set", "orbina"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Nie powiodło się ustawienie urządzenia!"), std::string::npos) << r.err;
}

TEST_F(CtlWorkshopTest, InspectionSetShowAndOff) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    // The remaining time of 20 h is counted on from lpgTime rounded down to a multiple of 7200;
    // with lpgTime 15000, 15000 / 7200 = 2, so nextInspection is (2 + 20) * 7200 = 158400.
    SRunResult r = runCtl(m_home, at(sim, {"inspection", "set", "1000", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    json j = parsed(r);
    EXPECT_EQ(j["enabled"], true);
    EXPECT_EQ(j["remainingHours"], 20);
    EXPECT_EQ(j["nextInspection"].get<uint32_t>(), (j["lpgTime"].get<uint32_t>() / 7200 + 20) * 7200);

    r = runCtl(m_home, at(sim, {"inspection", "show"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(": 20 h"), std::string::npos) << r.out;
    r = runCtl(m_home, at(sim, {"inspection", "off"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Wyłączony"), std::string::npos) << r.out;
    // 1500 is not an interval the command accepts, and a missing interval is also a usage error.
    EXPECT_EQ(runCtl(m_home, at(sim, {"inspection", "set", "1500"})).status, 2);
    EXPECT_EQ(runCtl(m_home, at(sim, {"inspection", "set"})).status, 2);
}

TEST_F(CtlWorkshopTest, InstallDataSetAndClearWithThePassword) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    SRunResult r = runCtl(m_home, at(sim, {"install-data", "set", "--name", "GAZMAX", "--injector-size",
                                           "2.3", "--capacity", "1600", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    json j = parsed(r);
    EXPECT_EQ(j["present"], true);
    EXPECT_EQ(j["name"], "GAZMAX");
    EXPECT_DOUBLE_EQ(j["injectorSize"].get<double>(), 2.3);
    EXPECT_EQ(j["engineCapacity"], 1600);
    EXPECT_EQ(j["date"].get<std::string>().size(), 10u);

    // A nine-character name and an injector size of 4.1 are both refused as usage errors (status
    // 2).
    EXPECT_EQ(runCtl(m_home, at(sim, {"install-data", "set", "--name", "NINECHARS", "--injector-size", "2.3",
                                      "--capacity", "1600"})).status, 2);
    EXPECT_EQ(runCtl(m_home, at(sim, {"install-data", "set", "--name", "A", "--injector-size", "4.1",
                                      "--capacity", "1600"})).status, 2);

    // Wrong passwords: refused before any port is opened, nothing changes; the entry is never printed.
    for (const char* wrong : {"traven\n", "\n", ""}) {
        r = runCtlWithInput(m_home, at(sim, {"install-data", "clear", "--password-stdin"}), wrong);
        EXPECT_EQ(r.status, 1) << wrong;
        EXPECT_NE(r.err.find("Nieprawidłowe hasło."), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("traven"), std::string::npos);
    }
    r = runCtl(m_home, at(sim, {"install-data", "show", "--json"}));
    EXPECT_EQ(parsed(r)["present"], true);

    // The default password read from stdin opens the clear; it must appear in neither output
    // stream.
    r = runCtlWithInput(m_home, at(sim, {"install-data", "clear", "--password-stdin", "--json"}), "TRAVEN\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(parsed(r)["present"], false);
    EXPECT_EQ(r.out.find("TRAVEN"), std::string::npos);
    EXPECT_EQ(r.err.find("TRAVEN"), std::string::npos);
    r = runCtl(m_home, at(sim, {"install-data", "show"}));
    EXPECT_NE(r.out.find("Sterownik nie ma zapisanych danych montażowych."), std::string::npos) << r.out;
}

TEST_F(CtlWorkshopTest, PasswordSetReplacesTheDefault) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    // Without --password-stdin three lines are read: the current password, the new one and its
    // repeat; a repeat that differs ends with status 1.
    SRunResult r = runCtlWithInput(m_home, {"password", "set"}, "TRAVEN\nNowe-haslo1\ninne\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Hasła nie są zgodne."), std::string::npos) << r.err;
    // Also refused with status 1, so the change below still starts from the default password.
    r = runCtlWithInput(m_home, {"password", "set", "--password-stdin"}, "TRAVEN\nabc\n");
    EXPECT_EQ(r.status, 1);
    // None of these runs is given the simulator, yet the clears below see the new password.
    r = runCtlWithInput(m_home, {"password", "set"}, "TRAVEN\nNowe-haslo1\nNowe-haslo1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("Nowe-haslo1"), std::string::npos);

    r = runCtlWithInput(m_home, at(sim, {"install-data", "clear", "--password-stdin"}), "TRAVEN\n");
    EXPECT_EQ(r.status, 1) << "the maker's password no longer opens it";
    r = runCtlWithInput(m_home, at(sim, {"install-data", "clear", "--password-stdin"}), "Nowe-haslo1\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

// Starts with six injectors and the service mask at 255; the first petrol request is refused
// because the engine is not running on LPG.
TEST_F(CtlWorkshopTest, CylindersChangeOnlyWhileTheEngineRunsOnGas) {
    CSimProcess sim({"--injectors", "6"});
    ASSERT_FALSE(sim.port().empty());
    SRunResult r = runCtl(m_home, at(sim, {"cylinders", "petrol", "2"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("nie pracuje na LPG"), std::string::npos) << r.err;
    EXPECT_EQ(sim.state()["runtime"]["serviceMask"], 255);

    ASSERT_EQ(sim.command("engine idle"), "OK");
    ASSERT_EQ(sim.command("fuel lpg"), "OK");
    // Cylinders are numbered from one, and cylinder n is bit n-1 of the mask: 2 and 5 clear 0x02
    // and 0x10, giving 0x3F & ~0x12 = 45. The JSON array is zero-based, so element 1 is cylinder
    // 2.
    r = runCtl(m_home, at(sim, {"cylinders", "petrol", "2,5", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    json j = parsed(r);
    EXPECT_EQ(j["injCount"], 6);
    EXPECT_EQ(j["onGas"], true);
    ASSERT_EQ(j["cylinders"].size(), 6u);
    EXPECT_EQ(j["cylinders"][1]["gas"], false);
    EXPECT_EQ(j["cylinders"][0]["gas"], true);
    EXPECT_EQ(sim.state()["runtime"]["serviceMask"], 0x3F & ~0x12);

    r = runCtl(m_home, at(sim, {"cylinders", "show"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Cylinder nr 2: BENZYNA"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Cylinder nr 6: LPG"), std::string::npos) << r.out;
    // Returning cylinder 2 to gas sets 0x02 again, which leaves 0x3F & ~0x10 = 47.
    EXPECT_EQ(runCtl(m_home, at(sim, {"cylinders", "gas", "2"})).status, 0);
    EXPECT_EQ(sim.state()["runtime"]["serviceMask"], 0x3F & ~0x10);
    // all-gas restores 255, not 0x3F.
    EXPECT_EQ(runCtl(m_home, at(sim, {"cylinders", "all-gas"})).status, 0);
    EXPECT_EQ(sim.state()["runtime"]["serviceMask"], 255);
    // Cylinder 7 is beyond the six injectors, and a missing list is also a usage error.
    EXPECT_EQ(runCtl(m_home, at(sim, {"cylinders", "petrol", "7"})).status, 2);
    EXPECT_EQ(runCtl(m_home, at(sim, {"cylinders", "petrol"})).status, 2);
}
