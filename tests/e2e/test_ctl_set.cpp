// q385ctl set against q385-sim, as a user runs it: one value of each kind of
// row, what get then reads from the controller, values and keys refused before
// any port is opened, and a controller that refuses in the middle of the pairs.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"

using nlohmann::json;

namespace {

// KEY<TAB>value lines as a map.
std::map<std::string, std::string> pairs(const std::string& text) {
    std::map<std::string, std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos)
            out[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return out;
}

class CtlSetTest : public ::testing::Test {
protected:
    CE2EHome m_home;
};

}  // namespace

TEST_F(CtlSetTest, OneValueOfEachKindThenGetReadsThemBack) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    const std::vector<std::string> set = {
        "m_base.m_switchRPM=1500",                  // a value list
        "m_adv.m_cutOffExitDelay=2.0",              // a value list of tenths
        "m_advancedSetup.m_advancedFlags.fuel=CNG",  // petrol, the extended block, reset
        "m_sensorsSetup.m_temprLPGSensor=3",        // base, advanced and sensors
        "m_adv.m_flags.cutOff=off",                 // a check box
        "m_base.m_maxRPMHigh=7900",                 // derived low value and bit
    };
    std::vector<std::string> args = {"set"};
    args.insert(args.end(), set.begin(), set.end());
    SRunResult r = runCtl(m_home, at(sim, args));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto printed = pairs(r.out);
    EXPECT_EQ(printed.size(), set.size()) << r.out;
    EXPECT_EQ(printed.at("m_advancedSetup.m_advancedFlags.fuel"), "CNG");
    EXPECT_EQ(sim.requestCount(9), 1) << "the sensors block written once";
    EXPECT_EQ(sim.state()["runtime"]["queriesByCode"].value("10", 0), 1) << "one restart, for the fuel";

    // A new run reads the controller: the same keys show the new values.
    r = runCtl(m_home, at(sim, {"get", "m_base.m_switchRPM", "m_adv.m_cutOffExitDelay",
                                "m_advancedSetup.m_advancedFlags.fuel", "m_sensorsSetup.m_temprLPGSensor",
                                "m_adv.m_flags.cutOff", "m_base.m_maxRPMHigh", "m_base.m_maxRPMLow"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto got = pairs(r.out);
    EXPECT_EQ(got.at("m_base.m_switchRPM"), "1500");
    EXPECT_EQ(got.at("m_adv.m_cutOffExitDelay"), "2");
    EXPECT_EQ(got.at("m_advancedSetup.m_advancedFlags.fuel"), "CNG");
    EXPECT_EQ(got.at("m_sensorsSetup.m_temprLPGSensor"), "3");
    EXPECT_EQ(got.at("m_adv.m_flags.cutOff"), "off");
    EXPECT_EQ(got.at("m_base.m_maxRPMHigh"), "7900");
    EXPECT_EQ(got.at("m_base.m_maxRPMLow"), "6900");

    // The same again changes nothing on the controller.
    const int baseWrites = sim.requestCount(3);
    r = runCtl(m_home, at(sim, {"--json", "set", "m_base.m_switchRPM=1500", "m_base.m_maxRPMHigh=7900"}));
    ASSERT_EQ(r.status, 0) << r.err;
    json j = json::parse(r.out, nullptr, false);
    ASSERT_TRUE(j.is_array()) << r.out;
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0]["result"], "unchanged");
    EXPECT_EQ(j[1]["key"], "m_base.m_maxRPMHigh");
    EXPECT_EQ(j[1]["value"], "7900");
    EXPECT_EQ(sim.requestCount(3), baseWrites);
}

TEST_F(CtlSetTest, KeysAndValuesNotOfferedAreRefusedBeforeAnyPortIsOpened) {
    // No port at all: a refusal here must come before the search for a controller.
    const std::vector<std::string> noPort = {"--no-scan", "--port", m_home.file("no-such-tty")};
    struct SCase {
        std::vector<std::string> args;
        int status;
        std::vector<std::string> said;
    };
    const SCase cases[] = {
        {{"set", "m_base.m_switchRPM=1550"}, 2,
         {"Wartość spoza listy: m_base.m_switchRPM=1550", "Dozwolone wartości: 500, 600 .. 5000"}},
        {{"set", "m_advancedSetup.m_advancedFlags.fuel=diesel"}, 2, {"Dozwolone wartości: LPG, CNG"}},
        {{"set", "m_adv.m_flags.cutOff=maybe"}, 2, {"Dozwolone wartości: on, off"}},
        // A valid pair first does not open the port either.
        {{"set", "m_base.m_switchRPM=1500", "m_base.m_maxRPMHigh=8100"}, 2, {"3000, 3100 .. 8000"}},
        {{"set", "m_base.m_noSuchKey=1"}, 2, {"Nieznany klucz ustawień: m_base.m_noSuchKey"}},
        // The hidden lambda row is not the screen's to set, nor a field of no row.
        {{"set", "m_sensorsSetup.m_lambdaType=1"}, 2, {"m_sensorsSetup.m_lambdaType"}},
        {{"set", "m_base.m_pressureGain=1"}, 2, {"m_base.m_pressureGain"}},
        {{"set", "m_base.m_switchRPM"}, 2, {"KEY=VALUE"}},
        {{"set"}, 2, {"--list"}},
        // A good pair with no controller: status 3.
        {{"set", "m_base.m_switchRPM=1500"}, 3, {"Nie znaleziono sterownika."}},
    };
    for (const SCase& c : cases) {
        std::vector<std::string> args = noPort;
        args.insert(args.end(), c.args.begin(), c.args.end());
        SRunResult r = runCtl(m_home, args);
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out, "");
        for (const std::string& s : c.said)
            EXPECT_NE(r.err.find(s), std::string::npos) << r.err;
    }
}

TEST_F(CtlSetTest, ListNamesEveryKeyWithItsValues) {
    SRunResult r = runCtl(m_home, {"--lang", "en", "set", "--list"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto listed = pairs(r.out);
    EXPECT_EQ(listed.size(), 26u) << r.out;
    EXPECT_EQ(listed.at("m_advancedSetup.m_advancedFlags.fuel"), "LPG, CNG\tFuel type");
    EXPECT_EQ(listed.at("m_base.m_emulatorDelay"), "0.0, 0.1 .. 5.1\tSequential cylinder changeover [s]");
    EXPECT_NE(listed.at("m_adv.m_injectorType").find("16 (RAIL HORIZON E3 2.8 OHM)"), std::string::npos);
    EXPECT_EQ(listed.count("m_sensorsSetup.m_lambdaType"), 0u);

    r = runCtl(m_home, {"--json", "set", "--list"});
    ASSERT_EQ(r.status, 0) << r.err;
    json j = json::parse(r.out, nullptr, false);
    ASSERT_TRUE(j.is_array()) << r.out;
    ASSERT_EQ(j.size(), 26u);
    EXPECT_EQ(j[1]["key"], "m_base.m_switchRPM");
    EXPECT_EQ(j[1]["values"].size(), 46u);
    EXPECT_EQ(j[1]["advanced"], false);
}

TEST_F(CtlSetTest, AControllerRefusingInTheMiddleStopsThere) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    ASSERT_EQ(sim.command("refuse-write base on"), "OK");
    SRunResult r = runCtl(m_home, at(sim, {"--json", "set", "m_adv.m_warmingTime=40",
                                           "m_sensorsSetup.m_temprEngineSensor=3",
                                           "m_adv.m_cutOffPressSwitch=200"}));
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Nie powiodło się wpisanie ustawień do urządzenia!"), std::string::npos) << r.err;
    json j = json::parse(r.out, nullptr, false);
    ASSERT_TRUE(j.is_array()) << r.out;
    ASSERT_EQ(j.size(), 2u) << "the third pair is not tried";
    EXPECT_EQ(j[0]["result"], "written");
    EXPECT_EQ(j[1]["result"], "failed");
    EXPECT_EQ(j[1]["message"], "Nie powiodło się wpisanie ustawień do urządzenia!");
    EXPECT_EQ(sim.requestCount(3), 10) << "ten refused base writes";
    EXPECT_EQ(sim.requestCount(9), 0) << "no sensors write after the refused base";

    ASSERT_EQ(sim.command("refuse-write base off"), "OK");
    r = runCtl(m_home, at(sim, {"get", "m_adv.m_warmingTime", "m_sensorsSetup.m_temprEngineSensor",
                                "m_adv.m_cutOffPressSwitch"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto got = pairs(r.out);
    EXPECT_EQ(got.at("m_adv.m_warmingTime"), "40");
    EXPECT_EQ(got.at("m_sensorsSetup.m_temprEngineSensor"), "0");
    EXPECT_EQ(got.at("m_adv.m_cutOffPressSwitch"), "150");
}

// Every value `set --list` offers for a number row, set on the controller and
// read back, for each sensor a temperature row can be stored with: each pair
// prints the value read back from the controller, and a later get reads the last.
TEST_F(CtlSetTest, EveryOfferedNumberIsHeldAsSetForEverySensor) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    SRunResult r = runCtl(m_home, {"--json", "set", "--list"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json list = json::parse(r.out, nullptr, false);
    ASSERT_TRUE(list.is_array()) << r.out;

    // The sensor keys by the texts of their items ("2.2 kOhm" -> "3").
    std::map<std::string, std::map<std::string, std::string>> sensorValues;
    for (const json& row : list)
        for (const json& v : row["values"])
            if (v.contains("text"))
                sensorValues[row["key"]][v["text"]] = v["value"];

    struct SRun {
        std::string key;
        std::vector<std::string> before;  // pairs that choose the sensor first
        std::vector<std::string> values;
    };
    std::vector<SRun> runs;
    for (const json& row : list) {
        if (row["kind"] != "list" || row["values"].empty() || row["values"][0].contains("text"))
            continue;  // check boxes and text lists
        const std::string key = row["key"];
        if (!row.contains("valuesBySensor")) {
            SRun run{key, {}, {}};
            for (const json& v : row["values"])
                run.values.push_back(v["value"]);
            runs.push_back(run);
            continue;
        }
        // The switch-over temperature is stored in the reducer sensor's column.
        ASSERT_EQ(key, "m_base.m_switchTempr");
        const std::string sensorKey = "m_sensorsSetup.m_temprEngineSensor";
        ASSERT_EQ(row["valuesBySensor"].size(), 3u);
        for (const auto& [sensor, values] : row["valuesBySensor"].items()) {
            ASSERT_TRUE(sensorValues[sensorKey].count(sensor)) << sensor;
            SRun run{key, {sensorKey + "=" + sensorValues[sensorKey][sensor]}, {}};
            for (const json& v : values)
                run.values.push_back(v);
            EXPECT_GE(run.values.size(), 50u) << sensor;
            runs.push_back(run);
        }
    }
    ASSERT_EQ(runs.size(), 14u + 2u) << "thirteen number rows, the temperature for three sensors";

    size_t values = 0;
    for (const SRun& run : runs) {
        SCOPED_TRACE(run.key + (run.before.empty() ? "" : " " + run.before[0]));
        std::vector<std::string> args = {"set"};
        args.insert(args.end(), run.before.begin(), run.before.end());
        for (const std::string& v : run.values)
            args.push_back(run.key + "=" + v);
        r = runCtl(m_home, at(sim, args));
        ASSERT_EQ(r.status, 0) << r.err;
        // One line a pair, each the value read back after its write.
        std::vector<std::string> printed;
        std::istringstream in(r.out);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(run.key + "\t", 0) == 0)
                printed.push_back(line.substr(run.key.size() + 1));
        EXPECT_EQ(printed, run.values);
        values += run.values.size();

        r = runCtl(m_home, at(sim, {"get", run.key}));
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string got = pairs(r.out).at(run.key);
        EXPECT_DOUBLE_EQ(std::stod(got), std::stod(run.values.back())) << got;
    }
    EXPECT_GT(values, 1000u);
}
