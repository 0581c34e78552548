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
    std::vector<std::string> at(std::vector<std::string> args) { return ::at(m_sim, std::move(args)); }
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

// The map as the controller's memory holds it, read from the simulator's own
// state: byte 15 x (ms - 2) + (rpm - 1000) / 500 of the image at address 320,
// each the value + 100. Returned as [rpm row][ms column], like map show.
std::vector<std::vector<int>> imageMap(CSimProcess& sim) {
    const nlohmann::json memory = sim.state()["memory"];
    std::vector<uint8_t> image;
    for (int address = 320; address < 320 + 288; address += 32) {
        const std::string key = std::to_string(address);
        std::string hex = memory.contains(key) ? memory[key].get<std::string>() : std::string(64, '0');
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            image.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    std::vector<std::vector<int>> map(15, std::vector<int>(19, 0));
    if (image.size() < 285)
        return {};
    for (int ms = 2; ms <= 20; ++ms)
        for (int rpm = 1000; rpm <= 8000; rpm += 500)
            map[(rpm - 1000) / 500][ms - 2] = int(image[size_t(15 * (ms - 2) + (rpm - 1000) / 500)]) - 100;
    return map;
}

TEST_F(CtlMapTest, RegionAndCellLandOnTheNamedCellsOfTheControllersImage) {
    ASSERT_FALSE(m_sim.port().empty());
    std::vector<std::vector<int>> want = imageMap(m_sim);
    ASSERT_EQ(want.size(), 15u);
    // The region command on the line: petrol band 17 (19 ms) before speed band
    // 13 (7500 rpm), two of each, set, 50 + 100.
    SRunResult r = runCtl(m_home, at({"--trace", "map", "set", "60", "--rpm", "7500-8000", "--ms", "19-20"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("-> cmd 13 len 6: AA 55 06 0D 11 0D 02 02 01 96"), std::string::npos) << r.err;
    for (int row : {13, 14})
        for (int col : {17, 18})
            want[row][col] = 50;
    EXPECT_EQ(imageMap(m_sim), want) << "set 60 over 7500-8000 rpm, 19-20 ms";

    // Not square: four speed bands by two petrol bands.
    ASSERT_EQ(runCtl(m_home, at({"map", "add", "7", "--rpm", "1500-3000", "--ms", "3-4"})).status, 0);
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 2; ++col)
            want[row][col] += 7;
    EXPECT_EQ(imageMap(m_sim), want) << "add 7 over 1500-3000 rpm, 3-4 ms";

    // One cell: 2500 rpm, 6 ms; on the line [petrol band 4][speed band 3][-8 + 100][0].
    r = runCtl(m_home, at({"--trace", "map", "cell", "2500", "6", "-8"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("-> cmd 14 len 4: AA 55 04 0E 04 03 5C 00"), std::string::npos) << r.err;
    want[3][4] = -8;
    EXPECT_EQ(imageMap(m_sim), want) << "cell 2500 rpm, 6 ms";
    EXPECT_EQ(controllerMap(), want) << "the program reads back what the controller holds";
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
