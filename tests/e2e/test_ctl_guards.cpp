// q385ctl against q385-sim where a change must be refused or must wait: the
// switch to petrol before a write waits by the clock, installation data stay
// locked, the installer password guards itself and its file, a controller
// without the extended block refuses its settings at once, a calibration on a
// standing engine says why, and usage errors speak the chosen language.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_harness.h"

using json = nlohmann::json;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Fixture for runs of q385ctl against the simulator; at() forwards to ::at with Polish as the
// default language, so refusal texts are checked in Polish unless a test asks for another.
class CtlGuardsTest : public ::testing::Test {
protected:
    std::vector<std::string> at(const CSimProcess& sim, std::vector<std::string> args,
                                const char* lang = "pl") {
        return ::at(sim, std::move(args), lang);
    }
    // The configuration file in the fixture's home, where the installer password hash and the
    // count of wrong entries are kept.
    std::string registryPath() const { return m_home.path() + "/config/orbina-q385/registry.ini"; }
    // Request code whose count the simulator reports for writes of the extended settings block;
    // comparing the count before and after shows whether anything was sent.
    static constexpr int kExtendedWrite = 26;

    // gtest builds a fresh fixture for each test, so no password or configuration carries over
    // between tests.
    CE2EHome m_home;
};

// Creates missing parent directories first, since the configuration directory may not exist yet in
// a fresh home.
void writeText(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

// ---- the switch to petrol before a write ------------------------------------------------------

TEST_F(CtlGuardsTest, FuelTypeChangeOnGasWithAShortEmulatorDelaySucceedsEveryTime) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    // A 0.1 s emulator delay keeps each clock-timed wait for the switch to petrol short.
    SRunResult r = runCtl(m_home, at(sim, {"set", "m_base.m_emulatorDelay=0.1"}));
    ASSERT_EQ(r.status, 0) << r.err;
    // The engine idles and each pass puts it on gas, the state in which a fuel type change must
    // first wait for the switch to petrol.
    ASSERT_EQ(sim.command("engine idle"), "OK");
    int done = 0;
    for (int i = 0; i < 10; ++i) {
        // On gas, as a running car is when the fitter changes it.
        ASSERT_EQ(sim.command("fuel lpg"), "OK");
        // Alternates CNG on even and LPG on odd passes, so each write is a real change and the
        // tenth leaves LPG.
        const char* fuel = i % 2 ? "LPG" : "CNG";
        r = runCtl(m_home, at(sim, {"set", std::string("m_advancedSetup.m_advancedFlags.fuel=") + fuel}));
        EXPECT_EQ(r.status, 0) << i << ": " << r.err;
        // Beyond the status, no failure text may reach the error stream either.
        EXPECT_EQ(r.err.find("Nie powiodło się"), std::string::npos) << r.err;
        done += r.status == 0;
    }
    // All ten must succeed; a single lost wait would show as 9.
    EXPECT_EQ(done, 10);
    r = runCtl(m_home, at(sim, {"get", "m_advancedSetup.m_advancedFlags.fuel"}));
    EXPECT_NE(r.out.find("LPG"), std::string::npos) << r.out;
}

// ---- installation data and the installer password ---------------------------------------------

TEST_F(CtlGuardsTest, InstallDataOfAnotherWorkshopStayUntilClearedWithThePassword) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    SRunResult r = runCtl(m_home, at(sim, {"install-data", "set", "--name", "GAZMAX", "--injector-size", "2.3",
                                           "--capacity", "1600"}));
    ASSERT_EQ(r.status, 0) << r.err;
    // The blocks and the count of extended writes are saved so the refusal can be shown to change
    // nothing and send nothing.
    const json before = sim.state()["blocks"];
    const int writesBefore = sim.requestCount(kExtendedWrite);

    r = runCtl(m_home, at(sim, {"install-data", "set", "--name", "AB", "--injector-size", "2.0", "--capacity",
                                "1400"}));
    // A different workshop name while GAZMAX is stored is refused with 1, and the message names
    // the stored workshop and the clear command.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Sterownik ma już zapisane dane montażowe zakładu: GAZMAX"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("install-data clear"), std::string::npos) << r.err;
    EXPECT_EQ(sim.state()["blocks"], before) << "nothing written";
    EXPECT_EQ(sim.requestCount(kExtendedWrite), writesBefore) << "nothing sent";

    // The same workshop may still change its sizes, as the window's dialog allows.
    r = runCtl(m_home, at(sim, {"install-data", "set", "--name", "GAZMAX", "--injector-size", "2.0",
                                "--capacity", "1400", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json::parse(r.out)["engineCapacity"], 1400);

    // Cleared with the password, another workshop may enter its own.
    r = runCtlWithInput(m_home, at(sim, {"install-data", "clear", "--password-stdin"}), "TRAVEN\n");
    ASSERT_EQ(r.status, 0) << r.err;
    r = runCtl(m_home, at(sim, {"install-data", "set", "--name", "AB", "--injector-size", "2.0", "--capacity",
                                "1400", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json::parse(r.out)["name"], "AB");
}

TEST_F(CtlGuardsTest, PasswordChangeNeedsTheCurrentPassword) {
    // Wrong current password: refused, the stored hash stays as it was.
    SRunResult r = runCtlWithInput(m_home, {"password", "set", "--password-stdin"}, "traven\nNowe-haslo1\n");
    // The lower-case form of the default password is refused: the comparison is case-sensitive.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Nieprawidłowe hasło."), std::string::npos) << r.err;
    // No password is stored: only the count of wrong entries that slows guessing.
    EXPECT_EQ(readAll(registryPath()).find("Installer Password="), std::string::npos) << readAll(registryPath());
    EXPECT_EQ(readAll(registryPath()).find("Nowe-haslo1"), std::string::npos);

    r = runCtlWithInput(m_home, {"password", "set", "--password-stdin"}, "TRAVEN\nNowe-haslo1\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string stored = readAll(registryPath());
    // The stored value is a PBKDF2-SHA256 hash carrying its iteration count of 600000 in the
    // prefix, never the new password itself.
    EXPECT_NE(stored.find("pbkdf2-sha256$600000$"), std::string::npos) << stored;

    // Without --password-stdin: the current one, then the new one twice.
    r = runCtlWithInput(m_home, {"password", "set"}, "TRAVEN\nTrzecie-haslo\nTrzecie-haslo\n");
    EXPECT_EQ(r.status, 1) << "the maker's password no longer opens it";
    // The current password is right, but the two new entries differ, so it is refused before
    // anything is stored.
    r = runCtlWithInput(m_home, {"password", "set"}, "Nowe-haslo1\nTrzecie-haslo\ninne\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Hasła nie są zgodne."), std::string::npos) << r.err;
    EXPECT_EQ(readAll(registryPath()), stored) << "the stored hash is untouched by every refusal";

    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    // install-data clear checks against the same configuration file, so the password set above now
    // guards the controller.
    r = runCtlWithInput(m_home, at(sim, {"install-data", "clear", "--password-stdin"}), "Nowe-haslo1\n");
    EXPECT_EQ(r.status, 0) << "the old password still works: " << r.err;
}

TEST_F(CtlGuardsTest, UnreadableConfigurationIsNeverReplacedNorOpensTheDefaultPassword) {
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    // A valid section header precedes each damage, so only the damage makes the file unreadable.
    const std::string header = "[Software\\ORBINA Q385]\nMount Service Name=Warsztat\nLast RS nr=2\n";
    // Each case gives the damage, the file content and the reason the error must name; the damaged
    // content passes an explicit length of 12 so the bytes after its embedded zero byte are kept.
    struct Case {
        const char* what;
        std::string content;
        const char* reason;
    } cases[] = {
        {"over its size limit", header + "; " + std::string(1100000, 'x') + "\n", "plik jest za duży"},
        {"damaged", header + std::string("\x01\x02garbage\x00\xff\n", 12), "plik jest uszkodzony"},
        {"a stored password that is no hash", header + "Installer Password=pbkdf2-sha256$x$zz$00\n",
         "zapisane hasło instalatora jest uszkodzone"},
    };
    for (const Case& c : cases) {
        writeText(registryPath(), c.content);
        // Even the default password must not open anything when the configuration cannot be read:
        // exit 4 with the file path and the reason.
        SRunResult r = runCtlWithInput(m_home, at(sim, {"install-data", "clear", "--password-stdin"}), "TRAVEN\n");
        EXPECT_EQ(r.status, 4) << c.what;
        EXPECT_NE(r.err.find(registryPath()), std::string::npos) << c.what << ": " << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.what << ": " << r.err;

        // Setting a password is refused the same way, and the file is then compared byte for byte
        // with what was written.
        r = runCtlWithInput(m_home, {"password", "set", "--password-stdin"}, "TRAVEN\nNowe-haslo1\n");
        EXPECT_EQ(r.status, 4) << c.what;
        EXPECT_NE(r.err.find(registryPath()), std::string::npos) << c.what << ": " << r.err;
        EXPECT_EQ(readAll(registryPath()), c.content) << c.what << ": the file is never replaced";
    }
}

// ---- a controller without the extended block ---------------------------------------------------

TEST_F(CtlGuardsTest, FirmwareBeforeTwoRefusesItsExtendedSettingsAtOnce) {
    // The simulator reports version 0x10F, which the refusal shows as 1.15, a firmware without the
    // extended block.
    CSimProcess sim({"--version", "0x10F"});
    ASSERT_FALSE(sim.port().empty());
    struct Case {
        std::vector<std::string> args;
        const char* names;  // the setting as the message names it
    } cases[] = {
        {{"inspection", "set", "1000"}, "Przegląd"},
        {{"install-data", "set", "--name", "AB", "--injector-size", "2.0", "--capacity", "1400"}, "Dane montażu"},
        {{"set", "m_advancedSetup.m_advancedFlags.fuel=CNG"}, "Typ paliwa"},
        {{"set", "m_advancedSetup.m_minimalLPGRPM=1000"}, "Min. obroty gazu"},
    };
    // Each refusal must come within 2 s and touch nothing: the same blocks, no extended write and
    // no new request with code 10, which the test takes as a restart.
    for (const Case& c : cases) {
        const json before = sim.state();
        SRunResult r = runCtl(m_home, at(sim, c.args));
        EXPECT_EQ(r.status, 1) << c.args[0] << ": " << r.err;
        EXPECT_LT(r.seconds, 2.0) << c.args[0];
        EXPECT_NE(r.err.find("Sterownik nie przechowuje tego ustawienia: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("wersja sterownika: 1.15"), std::string::npos) << r.err;
        const json after = sim.state();
        EXPECT_EQ(after["blocks"], before["blocks"]) << c.args[0];
        EXPECT_EQ(sim.requestCount(kExtendedWrite), 0) << c.args[0] << ": nothing sent";
        EXPECT_EQ(after["runtime"]["queriesByCode"].value("10", 0), before["runtime"]["queriesByCode"].value("10", 0))
            << c.args[0] << ": no restart";
    }
    // In English the same, in English.
    SRunResult r = runCtl(m_home, at(sim, {"inspection", "set", "1000"}, "en"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("The controller does not keep this setting: "), std::string::npos) << r.err;
}

// ---- calibration on a standing engine ---------------------------------------------------------

TEST_F(CtlGuardsTest, CalibrationOnAStandingEngineSaysWhyAndWhatToDo) {
    // The simulator starts with a 0.1 trim settle time and the engine stopped; calibrate runs in
    // the harness's fast sampling environment under a 60 s limit.
    CSimProcess sim({"--trim-settle", "0.1"});
    ASSERT_FALSE(sim.port().empty());
    ASSERT_EQ(sim.command("engine off"), "OK");
    // ::at is called here without a language, and the message is checked in English.
    SRunResult r = runProgram(q385ctlPath(), ::at(sim, {"calibrate", "--yes"}), fastSamplingEnvironment(m_home), 60s);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("The engine is not running"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Start the engine"), std::string::npos) << r.err;
}

// ---- usage errors ---------------------------------------------------------------------------

TEST_F(CtlGuardsTest, CommonUsageErrorsSpeakTheChosenLanguage) {
    // Each case must end with 2, give its message in the chosen language and point to q385ctl
    // --help, never the English text A subcommand is required.
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--lang", "pl", "frobnicate"}, "Nieznane polecenie: frobnicate"},
        {{"--lang", "de", "frobnicate"}, "Unbekannter Befehl: frobnicate"},
        {{"--lang", "en", "frobnicate", "--port", "/dev/null"}, "Unknown command: frobnicate"},
        {{"--lang=pl"}, "Nie podano polecenia."},
        {{"--lang", "pl", "info", "--frob"}, "Nieznana opcja: --frob"},
        {{"--lang", "es", "info", "--port"}, "Falta el valor de: --port"},
        {{"--lang", "pl", "read"}, "Brak wartości dla: --output"},
        {{"--lang", "it", "map", "frob"}, "Comando sconosciuto: frob"},
    };
    // The en case names /dev/null as a port yet still ends with 2, so the unknown command is
    // caught before any port; the others cover --lang=pl with no command, an unknown option, a
    // missing value and read without --output.
    for (const Case& c : cases) {
        SRunResult r = runCtl(m_home, c.args);
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("q385ctl --help"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("A subcommand is required"), std::string::npos) << r.err;
    }
    // map cell has no --rpm option and does not talk of one.
    SRunResult r = runCtl(m_home, {"--lang", "en", "map", "cell", "2600", "6", "5"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("RPM takes engine speeds"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("--rpm"), std::string::npos) << r.err;
}
