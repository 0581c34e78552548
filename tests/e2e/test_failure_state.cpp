// What a failure leaves in the controller, said and mended end to end: a flash
// cut in the middle leaves q385-sim in programming mode (across a restart of
// the simulator with its state file) and flash --recover completes it; a write
// of every group cut in the middle names the groups written and not written,
// and writing the same file again completes it; an image refused for its
// family or its age leaves the controller as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/lpgsettings.h"
#include "data/settingsfile.h"
#include "e2e_harness.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

const std::string kProgrammingFailed = "Nie powiodło się zaprogramowanie urządzenia!";
const std::string kSetupFailed = "Nie powiodło się ustawienie urządzenia!";
const std::string kUpdated = "Firmware sterownika został zaktualizowany.";
const std::string kInLoader =
    "Sterownik jest w trybie programowania i nie uruchomi samochodu, dopóki programowanie nie "
    "zostanie dokończone.";
const std::string kMaybeInLoader = "Sterownik mógł pozostać w trybie programowania;";
const std::string kRunToComplete = "Aby dokończyć programowanie, uruchom: q385ctl ";

// The lines of `get` whose key starts with one of the prefixes.
std::string settingsLines(const std::string& getOutput, const std::vector<std::string>& prefixes) {
    std::istringstream in(getOutput);
    std::string out;
    for (std::string line; std::getline(in, line);)
        for (const std::string& p : prefixes)
            if (line.compare(0, p.size(), p) == 0) {
                out += line + "\n";
                break;
            }
    return out;
}

class FailureStateTest : public ::testing::Test {
protected:
    std::string makeImage(const std::string& name, const std::string& version, const std::string& size,
                          const std::string& family = "ORBINA") {
        const std::string img = m_home.file(name + ".img");
        SRunResult r = ::makeImage(m_home, img, {"--version", version, "--size", size, "--seed", "21", "--family", family});
        EXPECT_EQ(r.status, 0) << r.err;
        return img;
    }
    CE2EHome m_home;
};

}  // namespace

TEST_F(FailureStateTest, FlashCutAtPage40IsNamedAndCompletedWithRecover) {
    const std::string state = m_home.file("sim-state.json");
    // 16 000 bytes: 125 pages, of which the loop sends 63 (words 0x80, 0xC0 and
    // everything from 0x1000 on).
    const std::string img = makeImage("new", "0x300", "16000");
    {
        CSimProcess sim({"--seed", "41", "--state", state});
        ASSERT_FALSE(sim.port().empty());
        ASSERT_EQ(sim.command("silent-at-page 40"), "OK");
        SRunResult r = runCtl(m_home, at(sim, {"flash", img}), 60s);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find(kProgrammingFailed + "\nPrzesłane strony firmware: 39/63\n" + kInLoader + "\n" +
                             kRunToComplete + "--port " + sim.port() + " flash " + img + " --recover"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.err.find(kUpdated), std::string::npos) << r.err;

        // Answering again, still in its loader: 39 pages held, nothing finished.
        ASSERT_EQ(sim.command("silent off"), "OK");
        json s = sim.state();
        EXPECT_TRUE(s["programming"].get<bool>());
        EXPECT_EQ(s["programmingPages"].size(), 39u);
        EXPECT_EQ(requestCountIn(s["runtime"]["queriesByCode"], 96), 0);

        // A plain flash finds no controller (the loader does not identify
        // itself) and says how to complete the interrupted one.
        r = runCtl(m_home, at(sim, {"flash", img}), 60s);
        EXPECT_EQ(r.status, 3) << r.err;
        EXPECT_NE(r.err.find(kMaybeInLoader), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(kRunToComplete + "--port " + sim.port() + " flash " + img + " --recover"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(sim.requestCount(250), 1);
    }

    // The loader holds the controller across a power cycle (the state file).
    CSimProcess sim({"--seed", "42", "--state", state});
    ASSERT_FALSE(sim.port().empty());
    ASSERT_TRUE(sim.state()["programming"].get<bool>());
    SRunResult r = runCtl(m_home, at(sim, {"flash", img, "--recover"}), 60s);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(kUpdated), std::string::npos) << r.err;
    json s = sim.state();
    EXPECT_FALSE(s["programming"].get<bool>());
    EXPECT_EQ(s["programmingPages"].size(), 63u);
    const json& rt = s["runtime"];
    // No petrol switch, straight into programming, the whole image, finish,
    // restart, then the controller identifies and is read again.
    EXPECT_EQ(requestCountIn(rt["queriesByCode"], 2), 0);
    EXPECT_EQ(requestCountIn(rt["requestsByCommand"], 250), 1);
    EXPECT_EQ(requestCountIn(rt["requestsByCommand"], 251), 63);
    EXPECT_EQ(requestCountIn(rt["queriesByCode"], 96), 1);
    EXPECT_GE(requestCountIn(rt["queriesByCode"], 204), 1);
    EXPECT_GE(requestCountIn(rt["queriesByCode"], 13), 1);

    r = runCtl(m_home, at(sim, {"--json", "info"}), 30s);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"3.0\""), std::string::npos) << r.out;
}

// The command printed after a cut flash works as printed: it names the port by
// its path, so a new run (which numbers the ports without the --port given to
// the cut one) reaches the same controller.
TEST_F(FailureStateTest, RecoveryCommandAsPrintedCompletesTheCutFlash) {
    const std::string img = makeImage("cut", "0x300", "16000");
    CSimProcess sim({"--seed", "45"});
    ASSERT_FALSE(sim.port().empty());
    ASSERT_EQ(sim.command("silent-at-page 20"), "OK");
    SRunResult r = runCtl(m_home, at(sim, {"flash", img}), 60s);
    ASSERT_EQ(r.status, 1) << r.err;
    ASSERT_EQ(sim.command("silent off"), "OK");
    ASSERT_TRUE(sim.state()["programming"].get<bool>());

    const size_t at = r.err.find(kRunToComplete);
    ASSERT_NE(at, std::string::npos) << r.err;
    const size_t from = at + kRunToComplete.size();
    std::istringstream words(r.err.substr(from, r.err.find('\n', from) - from));
    std::vector<std::string> args;
    for (std::string w; words >> w;)
        args.push_back(w);
    ASSERT_EQ(args, (std::vector<std::string>{"--port", sim.port(), "flash", img, "--recover"}));

    // As printed: no --no-scan, the system's ports listed after the one named.
    r = runCtl(m_home, args, 60s);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(kUpdated), std::string::npos) << r.err;
    EXPECT_FALSE(sim.state()["programming"].get<bool>());
    EXPECT_EQ(sim.state()["programmingPages"].size(), 63u);
}

TEST_F(FailureStateTest, RecoverWhereNothingAnswersEndsWithStatus3) {
    CSimProcess sim({"--seed", "43", "--silent"});
    ASSERT_FALSE(sim.port().empty());
    const std::string img = makeImage("img", "0x300", "9000");
    SRunResult r = runCtl(m_home, at(sim, {"flash", img, "--recover"}), 30s);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(r.err.find("Żaden sterownik w trybie programowania nie odpowiada na porcie COM1 (" + sim.port() +
                         ")"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(sim.requestCount(251), 0);
    // An image of another family is refused before any port is opened.
    const std::string other = makeImage("other", "0x300", "9000", "OTHER");
    ASSERT_EQ(sim.command("silent off"), "OK");
    r = runCtl(m_home, at(sim, {"flash", other, "--recover"}), 30s);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(kProgrammingFailed), std::string::npos) << r.err;
    EXPECT_FALSE(sim.state()["programming"].get<bool>());
}

TEST_F(FailureStateTest, ImagesRefusedForFamilyOrAgeLeaveTheControllerUntouched) {
    CSimProcess sim({"--seed", "44", "--version", "0x300"});
    ASSERT_FALSE(sim.port().empty());
    // Running on gas: a petrol switch would show in the fuel mode.
    ASSERT_EQ(sim.command("fuel lpg"), "OK");
    struct SCase {
        const char* what;
        std::string file;
        std::string said;
    };
    const SCase cases[] = {
        {"another family", makeImage("other", "0x300", "9000", "OTHER"), kProgrammingFailed},
        {"older, not confirmed", makeImage("older", "0x2FF", "9000"),
         "Wersja sterownika jest nowsza niż wersja pliku firmware."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const json before = sim.state();
        SRunResult r = runCtl(m_home, at(sim, {"flash", c.file}), 30s);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        const json after = sim.state();
        EXPECT_EQ(requestCountIn(after["runtime"]["queriesByCode"], 2),
                  requestCountIn(before["runtime"]["queriesByCode"], 2));
        EXPECT_EQ(requestCountIn(after["runtime"]["requestsByCommand"], 250), 0);
        EXPECT_EQ(after["runtime"]["fuelMode"], "lpg");
        EXPECT_FALSE(after["programming"].get<bool>());
        EXPECT_EQ(after["blocks"], before["blocks"]);
    }
}

TEST_F(FailureStateTest, WriteCutMidwayNamesTheGroupsAndWritingAgainCompletesIt) {
    CSimProcess sim({"--seed", "45"}), reference({"--seed", "46"});
    ASSERT_FALSE(sim.port().empty());
    ASSERT_FALSE(reference.port().empty());
    const std::string factory = m_home.file("factory.ssf"), custom = m_home.file("custom.ssf");
    ASSERT_EQ(runCtl(m_home, at(sim, {"read", "-o", factory})).status, 0);
    CLPGSettings car;
    ASSERT_EQ(readSettingsFile(factory, car), ESettingsLoad::Ok);
    car.m_base.m_switchRPM = 1500;
    car.m_mainCorr.m_mainCorr[0] = 1.2;
    car.setupTimes1(5) = 3;
    car.m_injMapTable[2][3] = 7;
    car.m_sensorsSetup.m_fuelFull = 50;
    ASSERT_TRUE(writeSettingsFile(custom, car));

    // The controller takes the base, advanced and main-correction blocks, then
    // refuses the setup times.
    ASSERT_EQ(sim.command("refuse-write setupTimes on"), "OK");
    SRunResult r = runCtl(m_home, at(sim, {"write", custom}), 60s);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(kSetupFailed + "\nZapisane grupy ustawień: m_base, m_adv, m_mainCorr\n"
                                        "Niezapisane grupy ustawień: m_setupTimes, m_injMapTable, "
                                        "m_sensorsSetup, m_advancedSetup\n"
                                        "Sterownik ma teraz część nowych i część dotychczasowych ustawień. "
                                        "Ponowny zapis tego samego pliku dokończy zmianę."),
              std::string::npos)
        << r.err;
    r = runCtl(m_home, at(sim, {"get", "m_base.m_switchRPM", "m_mainCorr.m_mainCorr[0]", "m_setupTimes1[5]",
                                "m_sensorsSetup.m_fuelFull"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("m_base.m_switchRPM\t1500\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("m_mainCorr.m_mainCorr[0]\t1.2\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("m_setupTimes1[5]\t3\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("m_sensorsSetup.m_fuelFull\t50\n"), std::string::npos) << r.out;

    // Writing the same file again completes it: the controller then holds what
    // one clean write of the file gives.
    ASSERT_EQ(sim.command("refuse-write setupTimes off"), "OK");
    r = runCtl(m_home, at(sim, {"write", custom}), 60s);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(runCtl(m_home, at(reference, {"write", custom}), 60s).status, 0);
    const SRunResult got = runCtl(m_home, at(sim, {"get"}));
    const SRunResult want = runCtl(m_home, at(reference, {"get"}));
    ASSERT_EQ(got.status, 0) << got.err;
    const std::vector<std::string> written = {"m_base.", "m_adv.", "m_mainCorr.", "m_setupTimes",
                                              "m_tableMask", "m_injMapTable", "m_sensorsSetup.",
                                              "m_advancedSetup."};
    EXPECT_EQ(settingsLines(got.out, written), settingsLines(want.out, written));
    // And what the file says, for the values it changed.
    for (const char* line : {"m_base.m_switchRPM\t1500\n", "m_setupTimes1[5]\t3\n", "m_sensorsSetup.m_fuelFull\t50\n"})
        EXPECT_NE(got.out.find(line), std::string::npos) << line;
}

TEST_F(FailureStateTest, RecoverOnAControllerThatAnswersIsRefusedAndChangesNothing) {
    CSimProcess sim({"--seed", "47", "--version", "0x300"});
    ASSERT_FALSE(sim.port().empty());
    // A healthy controller running the car on gas, and an older image.
    ASSERT_EQ(sim.command("fuel lpg"), "OK");
    const std::string older = makeImage("older", "0x2FF", "9000");
    const json before = sim.state();

    SRunResult r = runCtl(m_home, at(sim, {"flash", older, "--recover"}), 60s);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Sterownik odpowiada normalnie, więc nie jest w trybie programowania; nic nie "
                         "zaprogramowano. Firmware zmienia zwykła aktualizacja (q385ctl flash PLIK, bez "
                         "--recover). Port: COM1 (" +
                         sim.port() + ")"),
              std::string::npos)
        << r.err;
    const json after = sim.state();
    EXPECT_EQ(after["device"]["version"], 0x300);
    EXPECT_EQ(after["runtime"]["fuelMode"], "lpg");
    EXPECT_FALSE(after["programming"].get<bool>());
    EXPECT_EQ(after["programmingPages"], before["programmingPages"]);
    EXPECT_EQ(requestCountIn(after["runtime"]["requestsByCommand"], 250), 0);
    EXPECT_EQ(requestCountIn(after["runtime"]["requestsByCommand"], 251), 0);
    EXPECT_EQ(requestCountIn(after["runtime"]["queriesByCode"], 2),
              requestCountIn(before["runtime"]["queriesByCode"], 2));
    EXPECT_EQ(after["blocks"], before["blocks"]);
    // Nothing was written, so no backup was made either.
    EXPECT_FALSE(std::filesystem::exists(m_home.path() + "/data/orbina-q385/Backups"));
}

TEST_F(FailureStateTest, NoControllerPointsToRecoverOnlyAfterAFlashWasCut) {
    const std::string img = makeImage("img", "0x300", "16000");
    CSimProcess sim({"--seed", "48", "--silent"});
    ASSERT_FALSE(sim.port().empty());
    // Nothing answers and no flash was ever cut here: a controller that is
    // unplugged, not one in its loader.
    SRunResult r = runCtl(m_home, at(sim, {"flash", img}), 60s);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(r.err.find("Nie znaleziono sterownika."), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("--recover"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(kMaybeInLoader), std::string::npos) << r.err;

    // A flash cut after its programming request is remembered: from then on
    // the same answer points to the recovery, until a flash completes.
    ASSERT_EQ(sim.command("silent off"), "OK");
    ASSERT_EQ(sim.command("silent-at-page 10"), "OK");
    r = runCtl(m_home, at(sim, {"flash", img}), 60s);
    ASSERT_EQ(r.status, 1) << r.err;
    ASSERT_EQ(sim.command("silent off"), "OK");
    r = runCtl(m_home, at(sim, {"flash", img}), 60s);
    EXPECT_EQ(r.status, 3) << r.err;
    // ... on the port the flash was cut on, named by its path.
    EXPECT_NE(r.err.find(kRunToComplete + "--port " + sim.port() + " flash " + img + " --recover"),
              std::string::npos)
        << r.err;
    r = runCtl(m_home, at(sim, {"flash", img, "--recover"}), 60s);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(sim.command("silent on"), "OK");
    r = runCtl(m_home, at(sim, {"flash", img}), 60s);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(r.err.find("--recover"), std::string::npos) << r.err;
}
