// The installer password from standard input: a line is read only as far as
// the longest password allows (an endless line is refused at once), and after
// five wrong entries in a row each further check waits, also across runs.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "e2e_harness.h"

using namespace std::chrono_literals;

namespace {

const std::string kTooLong =
    "Wpisane hasło jest dłuższe niż 64 znaki, więc nie może być prawidłowe; nie zostało sprawdzone.";
const std::string kRules = "Hasło musi mieć od 4 do 64 znaków i nie może zawierać znaków sterujących.";
const std::string kWrong = "Nieprawidłowe hasło.";

}  // namespace

TEST(PasswordEntry, AnEndlessLineIsRefusedAtOnceAndALongOneUnchecked) {
    CE2EHome home;
    CSimProcess sim;
    ASSERT_FALSE(sim.port().empty());
    // /dev/zero: one line that never ends. Read whole, it would fill the memory.
    SRunResult r = runCtlWithStdinFrom(home, {"--lang", "pl", "password", "set", "--password-stdin"}, "/dev/zero", 20s);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_LT(r.seconds, 10.0);
    EXPECT_NE(r.err.find(kTooLong), std::string::npos) << r.err;
    r = runCtlWithStdinFrom(home, at(sim, {"--lang", "pl", "install-data", "clear", "--password-stdin"}), "/dev/zero",
                            20s);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_LT(r.seconds, 10.0);
    EXPECT_NE(r.err.find(kTooLong), std::string::npos) << r.err;

    struct SCase {
        std::string input;
        int status;
        std::string said;
    };
    const std::string longest(64, 'p');
    const SCase cases[] = {
        // The current password 65 characters long: not checked.
        {std::string(65, 'T') + "\nNowe-haslo1\n", 1, kTooLong},
        // A new one of 65: refused by the rules; of 64 (with a CR before the line end): taken.
        {"TRAVEN\n" + std::string(65, 'p') + "\n", 1, kRules},
        {"TRAVEN\n" + longest + "\r\n", 0, "Hasło instalatora zostało zmienione."},
        {longest + "\nNowe-haslo1\n", 0, "Hasło instalatora zostało zmienione."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 20));
        r = runCtlWithInput(home, {"--lang", "pl", "password", "set", "--password-stdin"}, c.input);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
}

TEST(PasswordEntry, AfterFiveWrongEntriesInARowEachRunWaitsBeforeItChecks) {
    CE2EHome home;
    const std::string waits = "Po pięciu błędnych hasłach z rzędu każda następna próba czeka dłużej: sprawdzenie za ";
    for (int i = 1; i <= 5; ++i) {
        SRunResult r = runCtlWithInput(home, {"--lang", "pl", "password", "set", "--password-stdin"},
                                       "wrong" + std::to_string(i) + "\nNowe-haslo1\n");
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find(kWrong), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find(waits), std::string::npos) << i << ": " << r.err;
    }
    // The sixth run waits a second first, and says so; the right password then
    // is taken and clears the count.
    SRunResult r = runCtlWithInput(home, {"--lang", "pl", "password", "set", "--password-stdin"},
                                   "TRAVEN\nNowe-haslo1\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(waits + "1 s."), std::string::npos) << r.err;
    EXPECT_GE(r.seconds, 0.9);
    r = runCtlWithInput(home, {"--lang", "pl", "password", "set", "--password-stdin"}, "wrong\nNowe-haslo2\n");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err.find(waits), std::string::npos) << r.err;
}
