// q385ctl against the simulated controller, as a user runs them: q385-sim on a
// pseudo-terminal, q385ctl with --no-scan --port on its PORT line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/blockcodec.h"
#include "data/lpgsettings.h"
#include "data/settingsfile.h"
#include "e2e_harness.h"
#include "simblocks.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p - start));
        if (p == std::string::npos)
            return out;
        start = p + 1;
    }
}

size_t countOf(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size()))
        ++n;
    return n;
}

std::vector<uint8_t> unhex(const std::string& hex, size_t size = 64) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    bytes.resize(std::max(size, bytes.size()));
    return bytes;
}

// The settings of `path` with some values replaced (key -> value text).
void editSettingsFile(const std::string& from, const std::string& to,
                      const std::map<std::string, std::string>& changes) {
    std::string out;
    for (std::string line : linesOf(readAll(from))) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string key = line.substr(0, line.find('\t'));
        auto it = changes.find(key);
        out += (it == changes.end() ? line : key + "\t" + it->second) + "\r\n";
    }
    std::ofstream(to, std::ios::binary) << out;
}

// Changes that make a controller clearly different from its factory state.
const std::map<std::string, std::string> kCarChanges = {
    {"m_base.m_switchRPM", "1500"},        {"m_base.m_switchTempr", "40"},
    {"m_base.m_switchDelay", "20"},        {"m_adv.m_pwm", "60"},
    {"m_mainCorr.m_mainCorr[0]", "1.2"},   {"m_mainCorr.m_mainCorr[3]", "0.9"},
    {"m_setupTimes1[5]", "3"},             {"m_setupTimes2[7]", "-2"},
    {"m_injMapTable[4][2500]", "7"},       {"m_injMapTable[12][6000]", "-4"},
    {"m_sensorsSetup.m_fuelFull", "50"},   {"m_advancedSetup.m_minimalLPGRPM", "800"},
    {"m_advancedSetup.m_switchCorrTime", "25"},
};

class CtlTest : public ::testing::Test {
protected:
    CE2EHome m_home;
};

}  // namespace

TEST_F(CtlTest, InfoJsonDescribesTheController) {
    CSimProcess sim({"--injectors", "6", "--serial", "ORB777", "--production-date", "02/03/2011"});
    ASSERT_FALSE(sim.port().empty());
    SRunResult r = runCtl(m_home, at(sim, {"info", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    json j = json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    for (const char* key : {"port", "version", "injCount", "serial", "prodDate", "deviceID", "flags1",
                            "flags2", "statistic", "diagCapable", "demo"})
        EXPECT_TRUE(j.contains(key)) << key;
    EXPECT_EQ(j["port"], sim.port());
    EXPECT_EQ(j["version"], "3.0");
    EXPECT_EQ(j["injCount"], 6);
    EXPECT_EQ(j["serial"], "ORB777");
    EXPECT_EQ(j["prodDate"], "02/03/2011");
    EXPECT_EQ(j["diagCapable"], true);
    EXPECT_EQ(j["demo"], false);
    for (const char* key : {"gas", "lpg", "modify"})
        EXPECT_TRUE(j["statistic"].contains(key)) << key;
    EXPECT_EQ(sim.state()["runtime"]["queriesByCode"]["17"], 1) << "statistics read once";

    // The same as text, labels in the chosen language.
    r = runCtl(m_home, at(sim, {"--lang", "en", "info"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("ORB777"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Serial number"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("3.0"), std::string::npos) << r.out;
}

TEST_F(CtlTest, ReadThenWriteMakesASecondControllerHoldTheSameSettings) {
    CSimProcess first, second;
    ASSERT_FALSE(first.port().empty());
    ASSERT_FALSE(second.port().empty());
    const std::string factory = m_home.file("factory.ssf"), custom = m_home.file("custom.ssf"),
                      car = m_home.file("car.ssf");

    // Give the first controller settings of its own.
    ASSERT_EQ(runCtl(m_home, at(first, {"read", "-o", factory})).status, 0);
    editSettingsFile(factory, custom, kCarChanges);
    SRunResult w = runCtl(m_home, at(first, {"write", custom}));
    ASSERT_EQ(w.status, 0) << w.err;
    ASSERT_NE(first.heldSettings(), second.heldSettings());

    SRunResult r = runCtl(m_home, at(first, {"read", "-o", car}));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = readAll(car);
    EXPECT_NE(text.find("m_base.m_switchRPM\t1500\r\n"), std::string::npos);
    r = runCtl(m_home, at(second, {"write", car}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(first.heldSettings(), second.heldSettings());
}

TEST_F(CtlTest, FactoryResetLeavesTheDefaults) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    const std::string before = m_home.file("before.ssf"), custom = m_home.file("custom.ssf");
    ASSERT_EQ(runCtl(m_home, at(sim, {"read", "-o", before})).status, 0);
    editSettingsFile(before, custom, kCarChanges);
    ASSERT_EQ(runCtl(m_home, at(sim, {"write", custom})).status, 0);

    // Without --yes nothing happens.
    SRunResult r = runCtl(m_home, at(sim, {"factory-reset"}));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--yes"), std::string::npos) << r.err;

    r = runCtl(m_home, at(sim, {"factory-reset", "--yes"}));
    ASSERT_EQ(r.status, 0) << r.err;

    // The controller holds its factory settings again: the simulated controller's
    // own factory blocks and map, not what the program's encoders make of its
    // defaults. The installation data are kept by a reset; this car had none.
    json state = sim.state();
    for (const SSimBlockInfo& info : simBlocks()) {
        if (!info.writable)
            continue;
        const std::vector<uint8_t> factory = simFactoryBlock(info.block);
        std::string held = state["blocks"][info.name];
        std::string want = hexOf(factory.data(), factory.size());
        if (info.block == ESimBlock::Base) {  // bytes 24..27: this computer's stamp
            held.replace(48, 8, 8, '.');
            want.replace(48, 8, 8, '.');
        }
        EXPECT_EQ(held, want) << info.name;
    }
    const auto image = simFactoryMapImage();
    for (size_t k = 0; k < kSimMapImageSize / kSimChunk; ++k)
        EXPECT_EQ(state["memory"].value(std::to_string(kSimMapAddress + kSimChunk * k), std::string()),
                  hexOf(image.data() + kSimChunk * k, kSimChunk))
            << "map chunk " << k;
}

TEST_F(CtlTest, GetListsEveryKeyOfTheSettingsFile) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    SRunResult r = runCtl(m_home, at(sim, {"get"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto got = linesOf(r.out);
    const auto keys = settingsFileKeys();
    ASSERT_EQ(got.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        auto fields = split(got[i], '\t');
        ASSERT_EQ(fields.size(), 2u) << got[i];
        EXPECT_EQ(fields[0], keys[i]);
    }

    r = runCtl(m_home, at(sim, {"--json", "get", "m_base.m_switchRPM", "m_devInfo.m_serial",
                                "m_mainCorr.*"}));
    ASSERT_EQ(r.status, 0) << r.err;
    json j = json::parse(r.out, nullptr, false);
    ASSERT_TRUE(j.is_object()) << r.out;
    EXPECT_EQ(j.size(), 2u + 8u);
    EXPECT_TRUE(j["m_base.m_switchRPM"].is_number());
    EXPECT_TRUE(j["m_devInfo.m_serial"].is_string());

    // An unknown key is a usage error, found before any port is opened.
    sim.command("state");
    const auto before = sim.state()["runtime"]["queriesByCode"].value("204", 0);
    r = runCtl(m_home, at(sim, {"get", "m_base.m_noSuchKey"}));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("m_base.m_noSuchKey"), std::string::npos);
    EXPECT_EQ(sim.state()["runtime"]["queriesByCode"].value("204", 0), before);
}

TEST_F(CtlTest, MonitorTsvPrintsWellFormedRecordingLines) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    const std::string record = m_home.file("drive.tsv");
    SRunResult r = runCtl(m_home, at(sim, {"monitor", "-n", "20", "--format", "tsv", "--record", record}),
                          120s);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto got = linesOf(r.out);
    ASSERT_EQ(got.size(), 20u) << r.out;
    for (const auto& l : got) {
        auto fields = split(l, '\t');
        ASSERT_EQ(fields.size(), 24u) << l;
        for (const auto& f : fields) {
            char* end = nullptr;
            std::strtod(f.c_str(), &end);
            EXPECT_TRUE(!f.empty() && *end == '\0') << "not a number: '" << f << "' in " << l;
        }
        EXPECT_TRUE(fields[0] == "2" || fields[0] == "3") << l;
    }
    // The recording holds the same lines.
    EXPECT_EQ(readAll(record), r.out);
}

TEST_F(CtlTest, SilentControllerEndsWithStatus3AfterTheIdentificationAttempts) {
    CSimProcess sim({"--silent"});
    ASSERT_FALSE(sim.port().empty());
    SRunResult r = runCtl(m_home, at(sim, {"info"}));
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(r.err.find("Nie znaleziono sterownika."), std::string::npos) << r.err;
    // Three identification requests, each waiting out its reply time: the first
    // its own window of 200 ms (a controller answers within a few ms), the
    // others the line's whole second.
    json s = sim.state();
    EXPECT_EQ(s["runtime"]["queriesByCode"].value("204", 0), 3) << s.dump();
    EXPECT_GE(r.seconds, 2.2);
}

TEST_F(CtlTest, ForeignFamilyShowsNoConnectionOnceHoweverOftenTheScanMeetsIt) {
    CSimProcess a({"--family", "23"}), b({"--family", "23"}), c({"--family", "23"});
    ASSERT_FALSE(a.port().empty());
    SRunResult r = runCtl(m_home, {"--no-scan", "--port", a.port(), "--port", b.port(), "--port",
                                   c.port(), "--lang", "pl", "info"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(countOf(r.err, "BRAK POŁĄCZENIA"), 1u) << r.err;
    for (CSimProcess* sim : {&a, &b, &c})
        EXPECT_GE(sim->state()["runtime"]["queriesByCode"].value("204", 0), 1);
}

TEST_F(CtlTest, Version1FFIsReadAndWrittenWithoutTheExtendedBlock) {
    CSimProcess sim({"--version", "0x1FF"});
    ASSERT_FALSE(sim.port().empty());
    const std::string file = m_home.file("old.ssf");
    SRunResult r = runCtl(m_home, at(sim, {"read", "-o", file}));
    ASSERT_EQ(r.status, 0) << r.err;
    r = runCtl(m_home, at(sim, {"write", file}));
    ASSERT_EQ(r.status, 0) << r.err;
    r = runCtl(m_home, at(sim, {"monitor", "-n", "3", "--format", "tsv"}), 60s);
    ASSERT_EQ(r.status, 0) << r.err;
    json s = sim.state()["runtime"];
    EXPECT_EQ(s["queriesByCode"].value("34", 0), 0) << "extended block read";
    EXPECT_EQ(s["requestsByCommand"].value("26", 0), 0) << "extended block written";
    EXPECT_GE(s["requestsByCommand"].value("3", 0), 1) << "base block written";
    EXPECT_GE(s["queriesByCode"].value("6", 0), 3) << "old sample request";
    EXPECT_EQ(s["queriesByCode"].value("36", 0), 0);
}

TEST_F(CtlTest, WritingAFileKeepsTheInspectionReminderAndTheInstallationData) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    // The controller has the reminder on and installation data.
    CLPGSettings fitted;
    fitted.m_advancedSetup.m_advancedFlags = 0x11;
    fitted.m_advancedSetup.m_nextInspection = 144000;
    fitted.m_advancedSetup.m_mountFlags = 1;
    fitted.m_advancedSetup.m_mountDate = "05/06/2021";
    fitted.m_advancedSetup.m_mountService = "GARAGE";
    fitted.m_advancedSetup.m_engineCapacity = 1600;
    fitted.m_advancedSetup.m_injectorSize = 2.2;
    uint8_t block[kExtendedBlockSize] = {};
    encodeExtended(fitted, block);
    ASSERT_EQ(sim.command("block extended " + hexOf(block, kExtendedBlockSize)), "OK");
    const std::string before = sim.state()["blocks"]["extended"];

    // A file from another car: reminder off, a different minimum speed.
    const std::string mine = m_home.file("mine.ssf"), other = m_home.file("other.ssf");
    ASSERT_EQ(runCtl(m_home, at(sim, {"read", "-o", mine})).status, 0);
    editSettingsFile(mine, other,
                     {{"m_advancedSetup.m_advancedFlags", "16"}, {"m_advancedSetup.m_minimalLPGRPM", "900"}});
    SRunResult r = runCtl(m_home, at(sim, {"write", other}));
    ASSERT_EQ(r.status, 0) << r.err;

    CLPGSettings after;
    const std::string hexAfter = sim.state()["blocks"]["extended"];
    ASSERT_EQ(hexAfter.size(), before.size());
    decodeExtended(unhex(hexAfter).data(), after);
    const CAdvancedSetup& x = after.m_advancedSetup;
    EXPECT_EQ(x.m_advancedFlags & 0x01, 0x01) << "inspection reminder kept";
    EXPECT_EQ(x.m_nextInspection, 144000u);
    EXPECT_EQ(x.m_mountFlags, 1);
    EXPECT_EQ(x.m_mountDate, "05/06/2021");
    EXPECT_EQ(x.m_mountService, "GARAGE");
    EXPECT_EQ(x.m_engineCapacity, 1600);
    EXPECT_DOUBLE_EQ(x.m_injectorSize, 2.2);
    EXPECT_EQ(x.m_minimalLPGRPM, 900) << "the file's settings were written";
}

TEST_F(CtlTest, FileErrorsEndWithStatus4) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    SRunResult r = runCtl(m_home, at(sim, {"write", m_home.file("missing.ssf")}));
    EXPECT_EQ(r.status, 4) << r.err;
    std::ofstream(m_home.file("junk.ssf")) << "hello\n";
    r = runCtl(m_home, at(sim, {"write", m_home.file("junk.ssf")}));
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_EQ(sim.state()["runtime"]["queriesByCode"].value("204", 0), 0) << "no port was opened";
    r = runCtl(m_home, at(sim, {"read", "-o", m_home.file("no/such/dir/car.ssf")}));
    EXPECT_EQ(r.status, 4) << r.err;
}

TEST_F(CtlTest, FuelAndErrorsCommands) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    SRunResult r = runCtl(m_home, at(sim, {"--lang", "pl", "fuel", "lpg"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "LPG\n");
    EXPECT_EQ(sim.state()["runtime"]["fuelMode"], "lpg");
    r = runCtl(m_home, at(sim, {"--lang", "pl", "fuel", "auto"}));
    ASSERT_EQ(r.status, 0) << r.err;
    // The mode, and the fuel a sample shows the idling engine on a moment after.
    EXPECT_TRUE(r.out == "AUTO, teraz BENZYNA\n" || r.out == "AUTO, teraz LPG\n") << r.out;
    EXPECT_EQ(sim.state()["runtime"]["fuelMode"], "auto");

    // A controller that refuses every switch.
    ASSERT_EQ(sim.command("refuse 10"), "OK");
    r = runCtl(m_home, at(sim, {"--lang", "pl", "fuel", "petrol"}), 60s);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Nie powiodło się przełączenie na benzynę!"), std::string::npos) << r.err;

    ASSERT_EQ(sim.command("errors 0 5 0 0"), "OK");
    r = runCtl(m_home, at(sim, {"--lang", "pl", "errors"}));
    ASSERT_EQ(r.status, 0) << r.err;
    // One fault a line: no line ends in a dangling "lub".
    EXPECT_NE(r.out.find("Błąd wtryskiwacza LPG 1 - Przekroczenie prądu\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(" lub\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Błąd wtryskiwacza LPG 3 - Przekroczenie prądu"), std::string::npos) << r.out;
    r = runCtl(m_home, at(sim, {"errors", "--clear"}), 60s);
    ASSERT_EQ(r.status, 0) << r.err;
    r = runCtl(m_home, at(sim, {"--lang", "pl", "--json", "errors"}));
    ASSERT_EQ(r.status, 0) << r.err;
    json j = json::parse(r.out, nullptr, false);
    EXPECT_EQ(j["fault"], false) << r.out;
}

TEST_F(CtlTest, PortsAndDemoNeedNoController) {
    SRunResult r = runCtl(m_home, {"--no-scan", "--port", "/dev/null", "--port", "/tmp/x", "ports"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1\t/dev/null\n2\t/tmp/x\n");
    r = runCtl(m_home, {"--demo", "--json", "info"});
    ASSERT_EQ(r.status, 0) << r.err;
    json j = json::parse(r.out, nullptr, false);
    EXPECT_EQ(j["demo"], true);
    EXPECT_EQ(j["serial"], "ob001");
    EXPECT_TRUE(j["port"].is_null());
    r = runCtl(m_home, {"--demo", "monitor", "-n", "3", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(linesOf(r.out).size(), 3u);
}

TEST_F(CtlTest, MonitorGoesOnAfterALostLinkOrEndsWithStatus3WhenAsked) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    // The link is lost after eleven failed samples, each a whole read time-out:
    // a short one, and a silence that outlasts those failures (fifteen seconds
    // at the real time-out of one second).
    m_home.setReadTimeoutMs(250);
    const auto silence = std::chrono::milliseconds(3000 + 12 * m_home.readTimeoutMs());
    // The cable is pulled two seconds in and put back after the silence.
    std::thread cable([&] {
        std::this_thread::sleep_for(2s);
        sim.command("silent on");
        std::this_thread::sleep_for(silence);
        sim.command("silent off");
    });
    SRunResult r = runCtl(m_home, at(sim, {"--lang", "pl", "monitor", "-n", "40"}), 120s);
    cable.join();
    ASSERT_EQ(r.status, 0) << r.err;
    const auto got = linesOf(r.out);
    ASSERT_EQ(got.size(), 40u) << r.out;
    EXPECT_EQ(countOf(r.err, "Utracono połączenie ze sterownikiem."), 1u) << r.err;
    EXPECT_EQ(countOf(r.err, "Połączenie ze sterownikiem przywrócone."), 1u) << r.err;
    // Samples are numbered again from 1 after the reconnection.
    EXPECT_EQ(got.front().rfind("1  ", 0), 0u) << got.front();
    EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& l) { return l.rfind("1  ", 0) == 0; }),
              2);
    EXPECT_GE(r.seconds, std::chrono::duration<double>(silence).count());

    // With --exit-on-loss the first lost link ends the command.
    std::thread pull([&] {
        std::this_thread::sleep_for(2s);
        sim.command("silent on");
    });
    r = runCtl(m_home, at(sim, {"monitor", "--exit-on-loss"}), 120s);
    pull.join();
    sim.command("silent off");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_FALSE(r.out.empty());
}

// ---- nothing read wrong, nothing written wrong ------------------------------------------

namespace {

// The settings file without its time stamp and the working-time counters
// (they go on while the engine runs).
std::string settingsWithoutStamp(const std::string& path) {
    std::string out;
    for (const std::string& line : linesOf(readAll(path)))
        if (line.rfind("m_timeStamp\t", 0) != 0 && line.rfind("m_devInfo.m_statistic.", 0) != 0)
            out += line + "\n";
    return out;
}

// A block as the simulator holds it, with some bytes replaced.
std::string blockWith(CSimProcess& sim, const std::string& name,
                      const std::map<size_t, uint8_t>& bytes) {
    const std::string hex = sim.state()["blocks"][name];
    std::vector<uint8_t> b = unhex(hex, hex.size() / 2);
    for (const auto& [at, value] : bytes)
        b.at(at) = value;
    return "block " + name + " " + hexOf(b.data(), b.size());
}

}  // namespace

TEST_F(CtlTest, TemperaturesReadAndWrittenBackTwiceStayPut) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    // Sensor types 2 (reducer) and 3 (gas); temperature bytes that a controller
    // may hold but that a write of the value shown need not give back (on a
    // table of fractional degrees each of them drifted a degree or more colder
    // with every write-back).
    ASSERT_EQ(sim.command(blockWith(sim, "sensors", {{25, 2}, {26, 3}})), "OK");
    ASSERT_EQ(sim.command(blockWith(sim, "base", {{6, 22}, {16, 20}, {18, 21}, {19, 17}, {21, 14}})), "OK");
    ASSERT_EQ(sim.command(blockWith(sim, "advanced", {{5, 23}})), "OK");

    SRunResult before = runCtl(m_home, at(sim, {"get"}));
    ASSERT_EQ(before.status, 0) << before.err;
    const std::string file = m_home.file("car.ssf");
    ASSERT_EQ(runCtl(m_home, at(sim, {"read", "-o", file})).status, 0);
    SRunResult w = runCtl(m_home, at(sim, {"write", file}));
    ASSERT_EQ(w.status, 0) << w.err;
    const json held = sim.heldSettings();
    SRunResult once = runCtl(m_home, at(sim, {"get"}));
    w = runCtl(m_home, at(sim, {"write", file}));
    ASSERT_EQ(w.status, 0) << w.err;
    SRunResult twice = runCtl(m_home, at(sim, {"get"}));
    ASSERT_EQ(twice.status, 0) << twice.err;
    EXPECT_EQ(once.out, before.out);
    EXPECT_EQ(twice.out, before.out);
    EXPECT_EQ(sim.heldSettings(), held) << "the second write sends the same bytes";
    for (const char* key : {"m_base.m_switchTempr\t", "m_base.m_temprRef\t", "m_base.m_maxTemprInside\t",
                            "m_adv.m_warmingUpperTempr\t"})
        EXPECT_NE(before.out.find(key), std::string::npos) << key;
}

TEST_F(CtlTest, ReadAndGetFailNamingAGroupThatCouldNotBeRead) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    const std::string file = m_home.file("settings.ssf");
    struct {
        const char* control;
        std::vector<std::string> args;
    } cases[] = {
        {"refuse 10 advanced", {"--lang", "en", "read", "-o", file}},
        {"refuse 10 advanced", {"--lang", "en", "get"}},
        {"refuse 10 advanced", {"--lang", "en", "get", "m_base.*"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        ASSERT_EQ(sim.command(c.control), "OK");
        SRunResult r = runCtl(m_home, at(sim, c.args));
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find("Settings groups not read from the controller: m_adv\n"), std::string::npos)
            << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_FALSE(std::ifstream(file).good()) << "no file is left";
    }
    // The info command shows what it has, with the warning.
    ASSERT_EQ(sim.command("refuse 10 advanced"), "OK");
    SRunResult r = runCtl(m_home, at(sim, {"--lang", "en", "info"}));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("ORB1000001"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("Settings groups not read from the controller: m_adv\n"), std::string::npos) << r.err;
    // A lost reply counts the same (each costs a whole read time-out: a short one);
    // a clean line reads everything again.
    m_home.setReadTimeoutMs(250);
    ASSERT_EQ(sim.command("drop 10 advanced"), "OK");
    r = runCtl(m_home, at(sim, {"read", "-o", file}));
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_FALSE(std::ifstream(file).good());
    r = runCtl(m_home, at(sim, {"read", "-o", file}));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::ifstream(file).good());
}

TEST_F(CtlTest, WriteKeepsTheInstallationDataWhenTheExtendedBlockCannotBeRead) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    CLPGSettings fitted;
    fitted.m_advancedSetup.m_advancedFlags = 0x11;
    fitted.m_advancedSetup.m_mountFlags = 1;
    fitted.m_advancedSetup.m_mountDate = "05/06/2021";
    fitted.m_advancedSetup.m_mountService = "GARAGE";
    fitted.m_advancedSetup.m_engineCapacity = 1600;
    fitted.m_advancedSetup.m_injectorSize = 2.2;
    uint8_t block[kExtendedBlockSize] = {};
    encodeExtended(fitted, block);
    ASSERT_EQ(sim.command("block extended " + hexOf(block, kExtendedBlockSize)), "OK");
    const std::string factory = m_home.file("factory.ssf"), custom = m_home.file("custom.ssf");
    ASSERT_EQ(runCtl(m_home, at(sim, {"read", "-o", factory})).status, 0);
    editSettingsFile(factory, custom, kCarChanges);
    const json held = sim.heldSettings();

    // Neither the connection's read nor the write's own second try gets the block:
    // nothing is written at all, the installation data least of all.
    ASSERT_EQ(sim.command("refuse 20 extended"), "OK");
    SRunResult r = runCtl(m_home, at(sim, {"--lang", "en", "write", custom}));
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Nothing was written"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("m_advancedSetup"), std::string::npos) << r.err;
    EXPECT_EQ(sim.heldSettings(), held);
    // The same for a factory reset.
    ASSERT_EQ(sim.command("refuse 20 extended"), "OK");
    r = runCtl(m_home, at(sim, {"factory-reset", "--yes"}));
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(sim.heldSettings(), held);

    // Only the connection's read fails: the write reads the block again first
    // and keeps what the controller holds.
    ASSERT_EQ(sim.command("refuse 10 extended"), "OK");
    r = runCtl(m_home, at(sim, {"write", custom}));
    ASSERT_EQ(r.status, 0) << r.err;
    CLPGSettings after;
    const std::string hexAfter = sim.state()["blocks"]["extended"];
    decodeExtended(unhex(hexAfter).data(), after);
    const CAdvancedSetup& x = after.m_advancedSetup;
    EXPECT_EQ(x.m_mountDate, "05/06/2021");
    EXPECT_EQ(x.m_mountService, "GARAGE");
    EXPECT_EQ(x.m_engineCapacity, 1600);
    EXPECT_DOUBLE_EQ(x.m_injectorSize, 2.2);
    EXPECT_EQ(x.m_advancedFlags & 0x01, 0x01);
    EXPECT_EQ(x.m_minimalLPGRPM, 800) << "the file's settings were written";
}

TEST_F(CtlTest, SerialsWhoseEncipheredFormHoldsAZeroByteReadBackExactly) {
    for (const char* serial : {"SN000027", "SN000065", "SN000163"}) {
        SCOPED_TRACE(serial);
        CSimProcess sim({"--serial", serial, "--enciphered-serial"});
        ASSERT_FALSE(sim.port().empty());
        SRunResult r = runCtl(m_home, at(sim, {"info", "--json"}));
        ASSERT_EQ(r.status, 0) << r.err;
        json j = json::parse(r.out, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << r.out;
        EXPECT_EQ(j["serial"], serial);
    }
}

TEST_F(CtlTest, ReadWriteAndFlashCompleteOverALineThatDamagesReplies) {
    // A clean controller's settings, and what it holds after they were written
    // back (with this computer's stamp), to compare with.
    const std::string clean = m_home.file("clean.ssf");
    json cleanHeld;
    {
        CSimProcess sim;
        ASSERT_FALSE(sim.port().empty());
        ASSERT_EQ(runCtl(m_home, at(sim, {"read", "-o", clean})).status, 0);
        ASSERT_EQ(runCtl(m_home, at(sim, {"write", clean})).status, 0);
        cleanHeld = sim.heldSettings();
    }
    const std::string img = m_home.file("fw.img");
    SRunResult mk = makeImage(m_home, img, {"--version", "0x300", "--size", "12000", "--seed", "5"});
    ASSERT_EQ(mk.status, 0) << mk.err;

    // One damaged byte in ten replies, sent at the line's own speed (so that the
    // rest of a damaged reply is still arriving when it is refused); the seeds
    // run side by side.
    struct SOutcome {
        SRunResult read, write, flash;
        std::string file;
        bool heldKept = false;
    };
    std::vector<SOutcome> outcomes(6);
    std::vector<std::thread> runs;
    for (int seed = 1; seed <= 6; ++seed) {
        runs.emplace_back([&, seed] {
            SOutcome& o = outcomes[static_cast<size_t>(seed - 1)];
            CSimProcess sim({"--corrupt-rate", "0.1", "--seed", std::to_string(seed), "--baud-pacing"});
            if (sim.port().empty())
                return;
            o.file = m_home.file("seed" + std::to_string(seed) + ".ssf");
            o.read = runCtl(m_home, at(sim, {"read", "-o", o.file}), 120s);
            o.write = runCtl(m_home, at(sim, {"write", o.file}), 120s);
            o.heldKept = sim.heldSettings() == cleanHeld;
            o.flash = runCtl(m_home, at(sim, {"flash", img}), 120s);
        });
    }
    for (auto& t : runs)
        t.join();
    const std::string want = settingsWithoutStamp(clean);
    for (size_t i = 0; i < outcomes.size(); ++i) {
        SCOPED_TRACE("seed " + std::to_string(i + 1));
        const SOutcome& o = outcomes[i];
        ASSERT_FALSE(o.file.empty()) << "simulator did not start";
        EXPECT_EQ(o.read.status, 0) << o.read.err;
        EXPECT_TRUE(settingsWithoutStamp(o.file) == want) << "the file holds the controller's settings";
        EXPECT_EQ(o.write.status, 0) << o.write.err;
        EXPECT_TRUE(o.heldKept) << "the controller holds what a clean line leaves";
        EXPECT_EQ(o.flash.status, 0) << o.flash.err;
    }
}

TEST_F(CtlTest, TraceShowsEveryCommandOfTheIdentificationWithItsReply) {
    SRunResult r = runCtl(m_home, {"--sim", "--no-scan", "--lang", "en", "--trace", "info"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Identification, then the version and statistics queries, each answered.
    for (const char* expected : {
             "-> cmd 2 len 6: AA 55 06 02 CC 00 00 00 00 00 00 D5",
             "<- cmd 2 len 6: AA 55 06 02 04 18 00 55 00 00 00 7A",
             "-> cmd 2 len 6: AA 55 06 02 0D 00 00 00 00 00 00 16",
             "<- cmd 8 len ",
             "-> cmd 2 len 6: AA 55 06 02 11 00 00 00 00 00 00 1A",
             "<- cmd 12 len ",
             "== ok",
         })
        EXPECT_NE(r.err.find(expected), std::string::npos) << expected << "\n" << r.err.substr(0, 2000);
    EXPECT_EQ(r.err.find("== time-out"), std::string::npos);

    // To a file instead, and nothing on stderr.
    const std::string file = m_home.path() + "/trace.txt";
    SRunResult f = runCtl(m_home, {"--sim", "--no-scan", "--lang", "en", "--trace-file", file, "info"});
    ASSERT_EQ(f.status, 0) << f.err;
    EXPECT_EQ(f.err.find("-> cmd"), std::string::npos);
    EXPECT_NE(readAll(file).find("<- cmd 2 len 6: AA 55 06 02 04 18 00 55 00 00 00 7A"), std::string::npos);
}

TEST_F(CtlTest, ShowCommandsEndWith1NamingAGroupThatCouldNotBeRead) {
    // Each command once on a clean line (it shows something, status 0) and once
    // with the group it shows unreadable: then nothing on stdout, status 1, the
    // group named, and the controller's blocks and map as they were.
    struct SCase {
        std::vector<std::string> args;
        std::string fault;   // control lines that make the group unreadable
        std::string said;    // what names the group
    };
    const std::string notRead = "Settings groups not read from the controller: ";
    const SCase cases[] = {
        // A map whose check value does not fit (a cut write) is no map to show.
        {{"map", "show"}, "poke 606 0000", notRead + "m_injMapTable\n"},
        {{"--json", "map", "show"}, "poke 606 0000", notRead + "m_injMapTable\n"},
        {{"corrections", "show"}, "refuse 1000000 setupTimes", notRead + "m_setupTimes\n"},
        {{"level-sensor", "show"}, "refuse 1000000 sensors", notRead + "m_sensorsSetup\n"},
        {{"install-data", "show"}, "refuse 1000000 extended", notRead + "m_advancedSetup\n"},
        {{"inspection", "show"}, "refuse 1000000 extended", notRead + "m_advancedSetup\n"},
        {{"adjust", "+0.01"}, "refuse 1000000 mainCorrection",
         "Nothing was written: the settings groups the write must keep could not be read from the "
         "controller: m_mainCorr\n"},
    };
    for (const SCase& c : cases) {
        std::vector<std::string> args = {"--lang", "en"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.args[c.args.size() - 2] + " " + c.args.back());
        {
            CSimProcess sim;
            ASSERT_FALSE(sim.port().empty());
            SRunResult r = runCtl(m_home, at(sim, args));
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_FALSE(r.out.empty());
        }
        CSimProcess sim;
        ASSERT_FALSE(sim.port().empty());
        ASSERT_EQ(sim.command(c.fault), "OK");
        const json before = sim.heldSettings();
        SRunResult r = runCtl(m_home, at(sim, args));
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_EQ(sim.heldSettings(), before);
    }
}
