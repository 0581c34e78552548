// Values a fitter relies on, against the simulated controller: a settings file
// of an older program keeps what the controller has where it holds nothing, the
// controller's memory faults are shown, the automatic fuel mode is named, old
// firmware is said to have no installation data, and a saved file carries the
// working times.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// The value of `key` in a settings file; empty when the file has no such line.
std::string fileValue(const std::string& text, const std::string& key) {
    for (std::string line : linesOf(text)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind(key + "\t", 0) == 0)
            return line.substr(key.size() + 1);
    }
    return {};
}

class CtlValuesTest : public ::testing::Test {
protected:
    CE2EHome m_home;
};

}  // namespace

// A file written before the extended block existed: the controller's minimum gas
// speed (800 rpm), switch-over correction (3) and flags (CNG and the absolute
// pressure sensor, 0x13) are written back as they were, not the factory values.
TEST_F(CtlValuesTest, AFileWithoutTheExtendedKeysKeepsWhatTheControllerHas) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    // Extended block as the simulator keeps it (words low byte first): no
    // inspection, 800 rpm (period 6000 = 0x1770), correction 3, 20 s (40 = 0x28),
    // flags 0x13, no installation data.
    const std::string extended =
        "0000000000000000" "7017" "03" "28" "13" "00" "0000" "0000" "0000000000000000" "00" "00" "0000";
    ASSERT_EQ(sim.command("block extended " + extended), "OK");

    const std::string mine = m_home.file("mine.ssf"), old = m_home.file("old.ssf");
    ASSERT_EQ(runCtl(m_home, at(sim, {"read", "-o", mine})).status, 0);
    std::string older;
    for (const std::string& line : linesOf(readAll(mine)))
        if (line.rfind("m_advancedSetup.", 0) != 0)
            older += line + "\n";
    ASSERT_NE(older.find("m_corrMap.m_flags\t"), std::string::npos);
    ASSERT_EQ(older.find("m_advancedSetup."), std::string::npos);
    std::ofstream(old, std::ios::binary) << older;

    const SRunResult r = runCtl(m_home, at(sim, {"--lang", "en", "--trace", "write", old}), 120s);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("The file holds no m_advancedSetup.m_minimalLPGRPM, m_advancedSetup.m_switchCorr, "
                         "m_advancedSetup.m_switchCorrTime, m_advancedSetup.m_advancedFlags: kept what the "
                         "controller has."),
              std::string::npos)
        << r.err;
    // The extended block's write on the line: 800 rpm, 3, 20 s, 0x13 (the factory
    // values would be 25 80, 00, 28, 11).
    EXPECT_NE(r.err.find("-> cmd 26 len 30: AA 55 1E 1A 00 00 00 00 00 00 00 00 17 70 03 28 13 00 00 00 00 00 00 "
                         "00 00 00 00 00 00 00 00 00 00 00"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(std::string(sim.state()["blocks"]["extended"]).substr(0, extended.size()), extended);

    // A complete file still writes its own values (and says nothing of them).
    const SRunResult full = runCtl(m_home, at(sim, {"--lang", "en", "write", mine}), 120s);
    ASSERT_EQ(full.status, 0) << full.err;
    EXPECT_EQ(full.err.find("The file holds no"), std::string::npos) << full.err;
}

// The memory group's bits: never in the decoder's text, always in what is shown.
TEST_F(CtlValuesTest, ErrorsShowTheControllersMemoryFault) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    ASSERT_EQ(sim.command("errors 0xFF 0 0 0"), "OK");
    const std::string line =
        "controller memory fault (EEPROM): EEPROM write error, EEPROM read error, EEPROM address error, "
        "EEPROM structure write error, EEPROM structure read error, Wrong EEPROM structure type, "
        "EEPROM checksum error";
    SRunResult r = runCtl(m_home, at(sim, {"--lang", "en", "errors"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, line + "\n");

    r = runCtl(m_home, at(sim, {"--lang", "en", "--json", "errors"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    EXPECT_EQ(j["fault"], true) << r.out;
    EXPECT_EQ(j["word"], json({255, 0, 0, 0}));
    EXPECT_EQ(j["errors"], json({line}));

    // With an injector fault beside it: the memory line first, then the injector.
    ASSERT_EQ(sim.command("errors 0x80 0x01 0 0"), "OK");
    r = runCtl(m_home, at(sim, {"--lang", "en", "errors"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "controller memory fault (EEPROM): EEPROM checksum error\n"
                     "LPG injector 1 fault - overcurrent\n");

    // The customer's report names it too.
    const std::string report = m_home.file("visit.html");
    r = runCtl(m_home, at(sim, {"--lang", "en", "report", "-o", report}), 120s);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(readAll(report).find("<li>controller memory fault (EEPROM): EEPROM checksum error</li>"),
              std::string::npos);
}

TEST_F(CtlValuesTest, FuelAutoSaysAutoAndTheFuelInUse) {
    {
        CSimProcess sim;
        ASSERT_FALSE(sim.port().empty());
        // A standing engine runs on nothing but petrol, whatever the mode.
        ASSERT_EQ(sim.command("engine off"), "OK");
        const SRunResult r = runCtl(m_home, at(sim, {"--lang", "en", "fuel", "auto"}), 60s);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "AUTO, now PETROL\n");
        EXPECT_EQ(sim.state()["runtime"]["fuelMode"], "auto");
    }
    // Without live samples there is nothing more to say than the mode.
    CSimProcess quiet({"--no-diag"});
    ASSERT_FALSE(quiet.port().empty());
    const SRunResult r = runCtl(m_home, at(quiet, {"--lang", "en", "fuel", "auto"}), 60s);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "AUTO\n");
}

TEST_F(CtlValuesTest, InstallDataOnFirmwareWithoutThemNamesTheFirmware) {
    CSimProcess sim({"--version", "0x105"});
    ASSERT_FALSE(sim.port().empty());
    SRunResult r = runCtl(m_home, at(sim, {"--lang", "en", "install-data", "show"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Firmware 1.5 of the controller has no installation data (firmware 2.0 and later keep them).\n");
    r = runCtl(m_home, at(sim, {"--lang", "en", "--json", "install-data", "show"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out, nullptr, false);
    EXPECT_EQ(j["present"], false) << r.out;
    EXPECT_EQ(j["firmwareKeepsThem"], false) << r.out;

    // Firmware 2.0 and later: the controller simply holds none.
    CSimProcess newer;
    ASSERT_FALSE(newer.port().empty());
    r = runCtl(m_home, at(newer, {"--lang", "en", "install-data", "show"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "The controller holds no installation data.\n");
}

TEST_F(CtlValuesTest, ASavedFileCarriesTheWorkingTimes) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    // A standing engine: the counters stay as they are.
    ASSERT_EQ(sim.command("engine off"), "OK");
    const json counted = sim.state()["statistics"];
    ASSERT_GT(counted["petrolHalfSeconds"].get<long>(), 0);
    const std::string file = m_home.file("car.ssf");
    SRunResult r = runCtl(m_home, at(sim, {"--lang", "en", "read", "-o", file}));
    ASSERT_EQ(r.status, 0) << r.err;
    std::string text = readAll(file);
    EXPECT_EQ(fileValue(text, "m_devInfo.m_statistic.gas"), std::to_string(counted["petrolHalfSeconds"].get<long>()));
    EXPECT_EQ(fileValue(text, "m_devInfo.m_statistic.lpg"), std::to_string(counted["gasHalfSeconds"].get<long>()));
    EXPECT_EQ(fileValue(text, "m_devInfo.m_statistic.modify"), std::to_string(counted["modifications"].get<long>()));
    EXPECT_EQ(r.err, "");

    // Counters that cannot be read: the file is saved, and the fitter told what it holds.
    ASSERT_EQ(sim.command("refuse 10 statistics"), "OK");
    r = runCtl(m_home, at(sim, {"--lang", "en", "read", "-o", file}), 120s);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("The working times could not be read from the controller: the file holds those read "
                         "before (0 when none were read). Save the settings again to have them."),
              std::string::npos)
        << r.err;
    text = readAll(file);
    EXPECT_EQ(fileValue(text, "m_devInfo.m_statistic.gas"), "0");
    EXPECT_EQ(fileValue(text, "m_devInfo.m_statistic.lpg"), "0");
}
