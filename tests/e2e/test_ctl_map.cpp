// q385ctl map against q385-sim: each operation changes exactly its region in the
// controller (read back by a fresh run), values outside the rules end with 2
// before a port is opened, and a refused command changes nothing. The edits on
// a selection (interpolate, smooth, scale, copy, paste) change exactly the cells
// they compute, go as the fewest commands with one commit, and a block copied
// from one controller pastes into another as the same map.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "e2e_harness.h"

using json = nlohmann::json;

namespace {

using TMap = std::vector<std::vector<int>>;  // [rpm row][ms column], as map show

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

// ---- edits on a selection: interpolate, smooth, scale, copy and paste ----------------------

// `block` written over `map` from (rpm, ms).
void put(TMap& map, int rpm, int ms, const TMap& block) {
    for (size_t j = 0; j < block.size(); ++j)
        for (size_t k = 0; k < block[j].size(); ++k)
            map[(rpm - 1000) / 500 + j][ms - 2 + k] = block[j][k];
}

std::string blockText(const TMap& block) {
    std::string out;
    for (const auto& row : block) {
        for (size_t k = 0; k < row.size(); ++k)
            out += (k ? "\t" : "") + std::to_string(row[k]);
        out += "\n";
    }
    return out;
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class CtlMapSelectionTest : public CtlMapTest {
protected:
    SRunResult paste(CSimProcess& sim, const std::string& rpm, const std::string& ms, const std::string& text,
                     bool trace = false) {
        std::vector<std::string> args = {"map", "paste", rpm, ms};
        if (trace)
            args.insert(args.begin(), "--trace");
        return runCtlWithInput(m_home, ::at(sim, args), text);
    }
};

TEST_F(CtlMapSelectionTest, EachEditChangesExactlyTheCellsItNames) {
    ASSERT_FALSE(m_sim.port().empty());
    TMap want = imageMap(m_sim);
    ASSERT_EQ(want.size(), 15u);

    // paste: 2000..3000 rpm x 4..7 ms.
    const TMap seed = {{10, 0, 0, 40}, {0, 7, 7, 0}, {-20, 0, 0, 50}};
    SRunResult r = paste(m_sim, "2000", "4", blockText(seed));
    ASSERT_EQ(r.status, 0) << r.err;
    put(want, 2000, 4, seed);
    ASSERT_EQ(imageMap(m_sim), want) << "paste";

    // copy prints the block back, lowest rpm first.
    r = runCtl(m_home, at({"map", "copy", "--rpm", "2000-3000", "--ms", "4-7"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "10\t0\t0\t40\n0\t7\t7\t0\n-20\t0\t0\t50\n");

    const struct {
        std::vector<std::string> args;
        int rpm, ms;
        TMap block;  // the region afterwards
    } steps[] = {
        {{"interpolate", "--rpm", "2000-3000", "--ms", "4-7", "--along", "rows"}, 2000, 4,
         {{10, 20, 30, 40}, {0, 0, 0, 0}, {-20, 3, 27, 50}}},
        // Inner cells from the values before: 70 / 9 and 170 / 9.
        {{"smooth", "--rpm", "2000-3000", "--ms", "4-7"}, 2000, 4, {{10, 20, 30, 40}, {0, 8, 19, 0}, {-20, 3, 27, 50}}},
        // 11.5 and 28.5 go away from zero.
        {{"interpolate", "--rpm", "2000-3000", "--ms", "4-7", "--along", "columns"}, 2000, 4,
         {{10, 20, 30, 40}, {-5, 12, 29, 45}, {-20, 3, 27, 50}}},
        {{"interpolate", "--rpm", "2000-3000", "--ms", "4-7"}, 2000, 4,
         {{10, 20, 30, 40}, {-5, 12, 28, 45}, {-20, 3, 27, 50}}},
        // x 0.875: 24.5, 39.375, 23.625, 43.75.
        {{"scale", "-12.5", "--rpm", "2500-3000", "--ms", "6-7"}, 2500, 6, {{25, 39}, {24, 44}}},
    };
    for (const auto& s : steps) {
        std::vector<std::string> args = {"map"};
        args.insert(args.end(), s.args.begin(), s.args.end());
        r = runCtl(m_home, at(args));
        ASSERT_EQ(r.status, 0) << s.args[0] << ": " << r.err;
        put(want, s.rpm, s.ms, s.block);
        EXPECT_EQ(imageMap(m_sim), want) << s.args[0] << " " << s.args.back();
        // The map printed is the controller's.
        EXPECT_NE(r.out.find("rpm\\ms   2   3"), std::string::npos) << r.out;
    }

    // scale +50 % brings 40 and 39 in to 50 (computed 60 and 58.5, rounded 59), and says so.
    r = runCtl(m_home, at({"map", "scale", "50", "--rpm", "2000-2500", "--ms", "7"}));
    ASSERT_EQ(r.status, 0) << r.err;
    put(want, 2000, 7, {{50}, {50}});
    EXPECT_EQ(imageMap(m_sim), want);
    EXPECT_NE(r.out.find("2000 rpm \u00d7 7 ms: 60 -> 50"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("2500 rpm \u00d7 7 ms: 59 -> 50"), std::string::npos) << r.out;

    // --json: the map as map show --json prints it, and the cells brought in.
    r = runCtl(m_home, at({"--json", "map", "scale", "200", "--rpm", "2000", "--ms", "5-6"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    put(want, 2000, 5, {{50, 50}});
    EXPECT_EQ(j["map"].get<TMap>(), want);
    EXPECT_EQ(imageMap(m_sim), want);
    ASSERT_EQ(j["brought_in"].size(), 2u) << r.out;
    EXPECT_EQ(j["brought_in"][0], (json{{"rpm", 2000}, {"ms", 5}, {"computed", 60}, {"value", 50}}));
    EXPECT_EQ(j["brought_in"][1], (json{{"rpm", 2000}, {"ms", 6}, {"computed", 90}, {"value", 50}}));
}

TEST_F(CtlMapSelectionTest, TheFewestCommandsInTheProtocolsOrderThenOneCommit) {
    ASSERT_FALSE(m_sim.port().empty());
    // One value over 2x2 at 7500 rpm x 19 ms: one region set, petrol band 17
    // before speed band 13, 5 + 100, and no cell command.
    SRunResult r = paste(m_sim, "7500", "19", "5\t5\n5\t5\n", true);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count(r.err, "-> cmd 13 len 6: AA 55 06 0D 11 0D 02 02 01 69"), 1u) << r.err;
    EXPECT_EQ(count(r.err, "-> cmd 13 "), 1u) << r.err;
    EXPECT_EQ(count(r.err, "-> cmd 14 "), 0u) << r.err;

    // Its top-left cell 9, the rest 8: the square set to 8, then that one cell.
    r = paste(m_sim, "7500", "19", "9\t8\n8\t8\n", true);
    ASSERT_EQ(r.status, 0) << r.err;
    const size_t set = r.err.find("-> cmd 13 len 6: AA 55 06 0D 11 0D 02 02 01 6C");
    const size_t cell = r.err.find("-> cmd 14 len 4: AA 55 04 0E 11 0D 6D 00");
    EXPECT_NE(set, std::string::npos) << r.err;
    EXPECT_NE(cell, std::string::npos) << r.err;
    EXPECT_LT(set, cell) << "the cell after the region it lies in";
    EXPECT_EQ(count(r.err, "-> cmd 13 ") + count(r.err, "-> cmd 14 "), 2u) << r.err;

    // Every cell 3 higher: one add of 3.
    r = paste(m_sim, "7500", "19", "12\t11\n11\t11\n", true);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count(r.err, "-> cmd 13 len 6: AA 55 06 0D 11 0D 02 02 02 03"), 1u) << r.err;
    EXPECT_EQ(count(r.err, "-> cmd 13 ") + count(r.err, "-> cmd 14 "), 1u) << r.err;
    const TMap got = imageMap(m_sim);
    EXPECT_EQ(got[13][17], 12);
    EXPECT_EQ(got[13][18], 11);
    EXPECT_EQ(got[14][17], 11);
    EXPECT_EQ(got[14][18], 11);

    // Nothing differs: nothing sent, not even a commit.
    r = paste(m_sim, "7500", "19", "12\t11\n11\t11\n", true);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count(r.err, "-> cmd 13 ") + count(r.err, "-> cmd 14 "), 0u) << r.err;
}

TEST_F(CtlMapSelectionTest, BlocksThatDoNotFitEndWithTwoBeforeAnyPort) {
    CE2EHome home;
    const struct {
        std::vector<std::string> args;
        std::string input;
    } bad[] = {
        {{"map", "paste", "8000", "2"}, "1\n2\n"},             // past 8000 rpm
        {{"map", "paste", "1000", "20"}, "1\t2\n"},            // past 20 ms
        {{"map", "paste", "1000", "2"}, "1\t2\n3\n"},          // ragged
        {{"map", "paste", "1000", "2"}, "1\tabc\n"},           // not numbers
        {{"map", "paste", "1000", "2"}, ""},                   // nothing
        {{"map", "paste", "1250", "2"}, "1\n"},                // no such band
        {{"map", "scale", "x", "--rpm", "1000", "--ms", "2"}, ""},
        {{"map", "scale", "1.234", "--rpm", "1000", "--ms", "2"}, ""},
        {{"map", "smooth", "--rpm", "3000-1000", "--ms", "2"}, ""},
        {{"map", "interpolate", "--rpm", "1000", "--ms", "2", "--along", "diagonal"}, ""},
        {{"map", "copy", "--rpm", "1000"}, ""},
    };
    for (const auto& b : bad) {
        std::vector<std::string> args = b.args;
        args.insert(args.begin(), {"--no-scan", "--port", home.file("no-such-tty")});
        SRunResult r = runCtlWithInput(home, args, b.input);
        EXPECT_EQ(r.status, 2) << b.args[1] << " '" << b.input << "': " << r.err;
    }
}

TEST_F(CtlMapSelectionTest, ABlockCopiedFromOneControllerPastesIntoAnotherAsTheSameMap) {
    ASSERT_FALSE(m_sim.port().empty());
    CSimProcess other;
    ASSERT_FALSE(other.port().empty());
    // A map with every cell its own on the first controller.
    TMap source(15, std::vector<int>(19, 0));
    for (int r = 0; r < 15; ++r)
        for (int p = 0; p < 19; ++p)
            source[r][p] = (r * 19 + p) % 101 - 50;
    ASSERT_EQ(paste(m_sim, "1000", "2", blockText(source)).status, 0);
    ASSERT_EQ(imageMap(m_sim), source);

    SRunResult copied = runCtl(m_home, at({"map", "copy", "--rpm", "1000-8000", "--ms", "2-20"}));
    ASSERT_EQ(copied.status, 0) << copied.err;
    EXPECT_EQ(copied.out, blockText(source));
    SRunResult r = paste(other, "1000", "2", copied.out);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(imageMap(other), imageMap(m_sim));

    // Part of it, at another place: only those cells change.
    TMap want = imageMap(other);
    copied = runCtl(m_home, at({"map", "copy", "--rpm", "1000-1500", "--ms", "2-4"}));
    ASSERT_EQ(copied.status, 0) << copied.err;
    ASSERT_EQ(paste(other, "7000", "18", copied.out).status, 0);
    put(want, 7000, 18, {{source[0][0], source[0][1], source[0][2]}, {source[1][0], source[1][1], source[1][2]}});
    EXPECT_EQ(imageMap(other), want);
}

}  // namespace
