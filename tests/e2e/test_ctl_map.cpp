// q385ctl map against q385-sim: each operation changes exactly its region in the
// controller (read back by a fresh run), values outside the rules end with 2
// before a port is opened, and a refused command changes nothing.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "e2e_harness.h"

using json = nlohmann::json;

namespace {

class CtlMapTest : public ::testing::Test {
protected:
    std::vector<std::string> at(std::vector<std::string> args) {
        args.insert(args.begin(), {"--no-scan", "--port", m_sim.port()});
        return args;
    }
    // The controller's map as a fresh q385ctl reads it: [rpm row][ms column].
    std::vector<std::vector<int>> controllerMap() {
        SRunResult r = runCtl(m_home, at({"map", "show", "--json"}));
        EXPECT_EQ(r.status, 0) << r.err;
        json j = json::parse(r.out, nullptr, false);
        if (j.is_discarded() || !j.contains("map"))
            return {};
        EXPECT_EQ(j["rpm"].front(), 1000);
        EXPECT_EQ(j["rpm"].back(), 8000);
        EXPECT_EQ(j["ms"].front(), 2);
        EXPECT_EQ(j["ms"].back(), 20);
        return j["map"].get<std::vector<std::vector<int>>>();
    }
    CE2EHome m_home;
    CSimProcess m_sim;
};

TEST_F(CtlMapTest, EachOperationChangesItsRegionInTheController) {
    ASSERT_FALSE(m_sim.port().empty());
    std::vector<std::vector<int>> want(15, std::vector<int>(19, 0));
    auto region = [&](int rpm0, int rpm1, int ms0, int ms1, auto f) {
        for (int r = (rpm0 - 1000) / 500; r <= (rpm1 - 1000) / 500; ++r)
            for (int p = ms0 - 2; p <= ms1 - 2; ++p)
                want[r][p] = f(want[r][p]);
    };
    struct {
        std::vector<std::string> args;
        std::function<void()> expect;
    } steps[] = {
        {{"add", "40", "--rpm", "1500-3000", "--ms", "3-6"},
         [&] { region(1500, 3000, 3, 6, [](int v) { return v + 40; }); }},
        {{"add", "30", "--rpm", "1500-2000", "--ms", "3-3"},
         [&] { region(1500, 2000, 3, 3, [](int v) { return std::min(v + 30, 50); }); }},
        {{"sub", "15", "--rpm", "3000", "--ms", "5-20"},
         [&] { region(3000, 3000, 5, 20, [](int v) { return std::max(v - 15, -50); }); }},
        {{"set", "60", "--rpm", "7500-8000", "--ms", "19-20"},
         [&] { region(7500, 8000, 19, 20, [](int) { return 50; }); }},
        {{"set", "-7", "--rpm", "1000", "--ms", "2"}, [&] { region(1000, 1000, 2, 2, [](int) { return -7; }); }},
        {{"clear", "--rpm", "2000-2500", "--ms", "4-5"}, [&] { region(2000, 2500, 4, 5, [](int) { return 0; }); }},
        {{"cell", "6000", "12", "-60"}, [&] { want[10][10] = -50; }},
    };
    for (auto& s : steps) {
        std::vector<std::string> args = {"map"};
        args.insert(args.end(), s.args.begin(), s.args.end());
        SRunResult r = runCtl(m_home, at(args));
        ASSERT_EQ(r.status, 0) << args[1] << ": " << r.err;
        s.expect();
        EXPECT_EQ(controllerMap(), want) << args[1];
    }
    SRunResult text = runCtl(m_home, at({"map", "show"}));
    ASSERT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("rpm\\ms   2   3"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\n1000    -7"), std::string::npos) << text.out;
}

TEST_F(CtlMapTest, ValuesOutsideTheRulesEndWithTwoBeforeAnyPort) {
    CE2EHome home;
    const std::vector<std::vector<std::string>> bad = {
        {"map", "add", "-3", "--rpm", "1500-3000", "--ms", "3-6"},
        {"map", "sub", "-1", "--rpm", "1500", "--ms", "3"},
        {"map", "set", "abc", "--rpm", "1500", "--ms", "3"},
        {"map", "set", "5", "--rpm", "1250", "--ms", "3"},
        {"map", "set", "5", "--rpm", "3000-1500", "--ms", "3"},
        {"map", "set", "5", "--rpm", "1500", "--ms", "1-3"},
        {"map", "add", "5", "--rpm", "1500", "--ms", "21"},
        {"map", "add", "5", "--ms", "3"},
        {"map", "clear", "5", "--rpm", "1500", "--ms", "3"},
        {"map", "cell", "8500", "3", "1"},
        {"map", "cell", "2000", "3", "1.5"},
        {"map"},
    };
    for (auto args : bad) {
        // A port that does not exist: opening it would end with 3.
        args.insert(args.begin(), {"--no-scan", "--port", home.file("no-such-tty")});
        SRunResult r = runCtl(home, args);
        EXPECT_EQ(r.status, 2) << args[4] << " " << (args.size() > 5 ? args[5] : "") << ": " << r.err;
    }
}

TEST_F(CtlMapTest, ARefusedCommandChangesNothing) {
    ASSERT_FALSE(m_sim.port().empty());
    ASSERT_EQ(runCtl(m_home, at({"map", "set", "9", "--rpm", "2000", "--ms", "4"})).status, 0);
    auto before = controllerMap();
    ASSERT_EQ(before[2][2], 9);
    ASSERT_EQ(m_sim.command("refuse 10"), "OK");
    SRunResult r = runCtl(m_home, at({"map", "add", "5", "--rpm", "2000-3000", "--ms", "4-6"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Nie powiodło się wpisanie mapy wtrysków do urządzenia!"), std::string::npos) << r.err;
    EXPECT_EQ(controllerMap(), before);
}

}  // namespace
