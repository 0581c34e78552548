// Edits on a map selection: interpolate, smooth, scale and paste on small
// literal maps (every expected cell written out), the copy block, and the
// commands each edit goes on the line as (fewest, exact, petrol band first).

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calib/mapedit.h"

namespace {

using TBlock = std::vector<std::vector<int>>;

// A map that holds `block` from (speedBand, petrolBand), `fill` elsewhere.
TMapValues mapWith(const TBlock& block, int speedBand, int petrolBand, int fill = 0) {
    TMapValues m{};
    for (auto& row : m)
        row.fill(fill);
    for (size_t j = 0; j < block.size(); ++j)
        for (size_t k = 0; k < block[j].size(); ++k)
            m[speedBand + j][petrolBand + k] = block[j][k];
    return m;
}

TBlock blockOf(const TMapValues& m, const SMapRect& r) {
    TBlock out;
    for (int j = 0; j < r.speedBands; ++j) {
        out.emplace_back();
        for (int k = 0; k < r.petrolBands; ++k)
            out.back().push_back(m[r.speedBand + j][r.petrolBand + k]);
    }
    return out;
}

// Every cell outside the rectangle as it was.
void expectOutsideUntouched(const TMapValues& before, const TMapValues& after, const SMapRect& r) {
    for (int s = 0; s < kMapGridRows; ++s)
        for (int p = 0; p < kMapGridCols; ++p) {
            const bool inside = s >= r.speedBand && s < r.speedBand + r.speedBands && p >= r.petrolBand &&
                                p < r.petrolBand + r.petrolBands;
            if (!inside)
                EXPECT_EQ(after[s][p], before[s][p]) << "outside the selection: " << s << "," << p;
        }
}

struct SEditCase {
    const char* name;
    TBlock before;
    TBlock after;
    std::vector<SMapBroughtIn> broughtIn;  // positions relative to the block
};

const int kRow0 = 2, kCol0 = 3;  // where the literal blocks sit in the map

void checkCase(const SEditCase& c, const std::function<SMapComputed(const TMapValues&, const SMapRect&)>& edit) {
    const SMapRect rect{kRow0, kCol0, int(c.before.size()), int(c.before.front().size())};
    // Cells around the selection that must neither change nor take part.
    const TMapValues before = mapWith(c.before, kRow0, kCol0, 33);
    const SMapComputed got = edit(before, rect);
    EXPECT_EQ(blockOf(got.cells, rect), c.after) << c.name;
    expectOutsideUntouched(before, got.cells, rect);
    std::vector<SMapBroughtIn> want = c.broughtIn;
    for (auto& b : want) {
        b.speedBand += kRow0;
        b.petrolBand += kCol0;
    }
    EXPECT_EQ(got.broughtIn, want) << c.name;
}

TEST(MapEdit, RoundingIsHalfAwayFromZero) {
    const struct {
        long long num, den, want;
    } cases[] = {{1, 2, 1}, {-1, 2, -1}, {3, 2, 2}, {-3, 2, -2}, {1, 3, 0}, {-1, 3, 0},
                 {2, 3, 1}, {-2, 3, -1}, {115, 10, 12}, {-115, 10, -12}, {0, 7, 0}, {27, 9, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfAwayDiv(c.num, c.den), c.want) << c.num << "/" << c.den;
}

TEST(MapEdit, InterpolateAlongRowsColumnsAndBoth) {
    const TBlock grid = {{10, 0, 0, 40}, {0, 7, 7, 0}, {-20, 0, 0, 50}};
    const struct {
        EMapAlong along;
        SEditCase c;
    } cases[] = {
        {EMapAlong::Rows, {"rows", grid, {{10, 20, 30, 40}, {0, 0, 0, 0}, {-20, 3, 27, 50}}, {}}},
        {EMapAlong::Columns, {"columns", grid, {{10, 0, 0, 40}, {-5, 0, 0, 45}, {-20, 0, 0, 50}}, {}}},
        {EMapAlong::Both, {"both", grid, {{10, 20, 30, 40}, {-5, 12, 28, 45}, {-20, 3, 27, 50}}, {}}},
        // Halves go away from zero: -0.5 to -1, 0.5 to 1.
        {EMapAlong::Rows, {"half below zero", {{-1, 9, 0}}, {{-1, -1, 0}}, {}}},
        {EMapAlong::Both, {"half above zero", {{1, -9, 0}}, {{1, 1, 0}}, {}}},
        {EMapAlong::Columns, {"one column", {{4}, {9}, {-4}}, {{4}, {0}, {-4}}, {}}},
        {EMapAlong::Both, {"one cell stays", {{17}}, {{17}}, {}}},
        // A corner the controller holds at 80 is itself brought in, and named.
        {EMapAlong::Rows, {"held corner", {{80, 0, 0}}, {{50, 40, 0}}, {{0, 0, 80, 50}}}},
    };
    for (const auto& c : cases)
        checkCase(c.c, [&](const TMapValues& m, const SMapRect& r) { return mapInterpolate(m, r, c.along); });
}

TEST(MapEdit, SmoothTakesTheMeansFromTheValuesBefore) {
    const SEditCase cases[] = {
        // Were the means taken from cells already smoothed, (0,2) of the block
        // would see 1 instead of 9 and become 0.
        {"inner cells", {{0, 0, 0, 0}, {0, 9, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 18}},
         {{0, 0, 0, 0}, {0, 1, 1, 0}, {0, 1, 3, 0}, {0, 0, 0, 18}}, {}},
        {"negative means", {{-10, -10, -10}, {-10, 0, -10}, {-10, -10, -14}}, {{-10, -10, -10}, {-10, -9, -10}, {-10, -10, -14}}, {}},
        {"two rows have no inner cell", {{5, 40, -7}, {1, 2, 3}}, {{5, 40, -7}, {1, 2, 3}}, {}},
        {"a held cell's mean is brought in", {{150, 150, 150}, {150, 150, 150}, {150, 150, 150}},
         {{150, 150, 150}, {150, 50, 150}, {150, 150, 150}}, {{1, 1, 150, 50}}},
    };
    for (const auto& c : cases)
        checkCase(c, [](const TMapValues& m, const SMapRect& r) { return mapSmooth(m, r); });
}

TEST(MapEdit, ScaleMultipliesExactlyAndBringsIn) {
    const struct {
        int pctHundredths;
        SEditCase c;
    } cases[] = {
        {1500, {"+15%", {{10, -10, 3}, {0, 20, -40}}, {{12, -12, 3}, {0, 23, -46}}, {}}},
        {-1250, {"-12.5%", {{7, 8, -8}}, {{6, 7, -7}}, {}}},
        {5000, {"+50%", {{3, -3, 40}, {-40, 0, 1}}, {{5, -5, 50}, {-50, 0, 2}}, {{0, 2, 60, 50}, {1, 0, -60, -50}}}},
        {-10000, {"-100%", {{13, -50}}, {{0, 0}}, {}}},
    };
    for (const auto& c : cases)
        checkCase(c.c, [&](const TMapValues& m, const SMapRect& r) { return mapScale(m, r, c.pctHundredths); });
}

TEST(MapEdit, PercentAsTyped) {
    const struct {
        const char* text;
        std::optional<int> want;
    } cases[] = {{"20", 2000},   {"-12.5", -1250}, {"+7,25", 725},   {"0", 0},      {"1000", 100000},
                 {"-100", -10000}, {"-100.01", {}}, {"1000.5", {}},  {"1.234", {}}, {"", {}},
                 {"-", {}},      {"5.", {}},       {"abc", {}},      {"5%", {}},    {" 5", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(parseMapPercent(c.text), c.want) << c.text;
    EXPECT_EQ(mapPercentText(-1250), "-12.5%");
    EXPECT_EQ(mapPercentText(2000), "+20%");
    EXPECT_EQ(mapPercentText(725), "+7.25%");
}

TEST(MapEdit, CopyBlockReadsBackAndPastesWhereItIsPut) {
    const TMapValues m = mapWith({{1, -2, 3}, {40, 0, -50}}, 4, 6);
    const SMapRect rect{4, 6, 2, 3};
    const std::string text = mapBlockText(m, rect);
    EXPECT_EQ(text, "1\t-2\t3\n40\t0\t-50\n");
    TBlock rows;
    std::string why;
    ASSERT_TRUE(parseMapBlock(text, rows, why)) << why;
    EXPECT_EQ(rows, (TBlock{{1, -2, 3}, {40, 0, -50}}));
    // Put at 1000 rpm x 18 ms: the last column is 20 ms, the map's edge.
    ASSERT_TRUE(mapBlockFits(rows, 0, 16));
    EXPECT_FALSE(mapBlockFits(rows, 0, 17)) << "one column past 20 ms";
    EXPECT_FALSE(mapBlockFits(rows, 14, 0)) << "one line past 8000 rpm";
    EXPECT_TRUE(mapBlockFits(rows, 13, 0));
    const SMapComputed pasted = mapPaste(TMapValues{}, 0, 16, rows);
    EXPECT_EQ(blockOf(pasted.cells, {0, 16, 2, 3}), rows);
    expectOutsideUntouched(TMapValues{}, pasted.cells, {0, 16, 2, 3});
    EXPECT_EQ(mapBlockRect(rows, 0, 16), (SMapRect{0, 16, 2, 3}));

    // A pasted value beyond the limits is brought in and named.
    ASSERT_TRUE(parseMapBlock("60\r\n-7\r\n", rows, why)) << why;
    const SMapComputed brought = mapPaste(TMapValues{}, 3, 3, rows);
    EXPECT_EQ(brought.cells[3][3], 50);
    EXPECT_EQ(brought.cells[4][3], -7);
    EXPECT_EQ(brought.broughtIn, (std::vector<SMapBroughtIn>{{3, 3, 60, 50}}));
}

TEST(MapEdit, BlocksThatAreNotBlocks) {
    const char* bad[] = {"", "\n\n", "1\t2\n3\n", "1\tx\n", "1\t\t2\n", "1.5\n", "1,2\n",
                         "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n"};
    for (const char* text : bad) {
        TBlock rows;
        std::string why;
        EXPECT_FALSE(parseMapBlock(text, rows, why)) << "'" << text << "'";
        EXPECT_FALSE(why.empty());
    }
}

TEST(MapEdit, SelectionLabels) {
    EXPECT_EQ(mapRectLabel({2, 2, 4, 4}), "2000\u20133500 rpm \u00d7 4\u20137 ms");
    EXPECT_EQ(mapRectLabel({0, 18, 1, 1}), "1000 rpm \u00d7 20 ms");
}

// ---- the commands ----------------------------------------------------------------------------

std::string hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (uint8_t b : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

TEST(MapEditPlan, FewestCommandsAsTheirBytes) {
    const struct {
        const char* name;
        TMapValues from, to;
        std::vector<std::string> bytes;  // region: 6 bytes, cell: 4; petrol band first
    } cases[] = {
        {"nothing differs", mapWith({{5}}, 1, 2), mapWith({{5}}, 1, 2), {}},
        {"one cell", TMapValues{}, mapWith({{-8}}, 3, 4), {"04 03 5C 00"}},
        // 1500..2500 rpm x 4..6 ms all 5: one region set, 5 + 100.
        {"one value", TMapValues{}, mapWith({{5, 5, 5}, {5, 5, 5}, {5, 5, 5}}, 1, 2), {"02 01 03 03 01 69"}},
        // The ring and its middle: the square first, then the middle cell.
        {"square with another middle", TMapValues{}, mapWith({{5, 5, 5}, {5, 7, 5}, {5, 5, 5}}, 1, 2),
         {"02 01 03 03 01 69", "03 02 6B 00"}},
        // Different cells all four higher: one add of 4.
        {"same step", mapWith({{1, -9}, {30, 0}}, 6, 10), mapWith({{5, -5}, {34, 4}}, 6, 10),
         {"0A 06 02 02 02 04"}},
        {"same step down", mapWith({{1, -9, 20}}, 0, 0), mapWith({{-11, -21, 8}}, 0, 0), {"00 00 03 01 03 0C"}},
        // Two values crosswise: no one rectangle per value, so three commands:
        // the square to one value, then the two cells of the other.
        {"crosswise", TMapValues{}, mapWith({{5, 6}, {6, 5}}, 0, 0), {"00 00 02 02 01 6A", "01 01 69 00", "00 00 69 00"}},
        // A cell that stays and already holds the value may lie under the set.
        {"stays under the set", mapWith({{0, 0, 0}, {0, 9, 0}}, 2, 2, 0), mapWith({{9, 9, 9}, {9, 9, 9}}, 2, 2, 0),
         {"02 02 03 02 01 6D"}},
        // A target beyond the limits goes as the limit the controller keeps.
        {"brought in", TMapValues{}, mapWith({{70, 70}}, 0, 0), {"00 00 02 01 01 96"}},
    };
    for (const auto& c : cases) {
        const std::vector<SMapCommand> plan = planMapCommands(c.from, c.to);
        std::vector<std::string> got;
        for (const auto& command : plan)
            got.push_back(hex(mapCommandBytes(command)));
        EXPECT_EQ(got, c.bytes) << c.name;
        TMapValues want = c.to;
        for (auto& row : want)
            for (int& v : row)
                v = clampMapValue(v);
        EXPECT_EQ(applyMapCommands(c.from, plan), want) << c.name;
    }
}

// On many random maps and edits: the commands give exactly the computed cells,
// never touch a cell that stays (a held out-of-range one included), and are
// never more than one set per value's rectangles.
TEST(MapEditPlan, ExactOnRandomEdits) {
    std::mt19937 rng(385);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 120; ++round) {
        TMapValues from{};
        const int spread = pick(0, 3) == 0 ? 2 : 50;
        for (auto& row : from)
            for (int& v : row)
                v = pick(-spread, spread);
        from[pick(0, 14)][pick(0, 18)] = 120;  // held so by the controller
        const int r0 = pick(0, 14), p0 = pick(0, 18);
        const SMapRect rect{r0, p0, pick(1, 15 - r0), pick(1, 19 - p0)};
        SMapComputed edit;
        switch (round % 4) {
        case 0: edit = mapInterpolate(from, rect, EMapAlong(round / 4 % 3)); break;
        case 1: edit = mapSmooth(from, rect); break;
        case 2: edit = mapScale(from, rect, pick(-5000, 5000)); break;
        case 3: edit = mapPaste(from, rect.speedBand, rect.petrolBand, TBlock(rect.speedBands, std::vector<int>(rect.petrolBands, pick(-3, 3)))); break;
        }
        const std::vector<SMapCommand> plan = planMapCommands(from, edit.cells);
        ASSERT_EQ(applyMapCommands(from, plan), edit.cells) << "round " << round;
        EXPECT_LE(plan.size(), mapRestoreRegions(from, edit.cells).size()) << "round " << round;
        for (const auto& c : plan)
            EXPECT_TRUE(c.cell == (c.rect.speedBands == 1 && c.rect.petrolBands == 1)) << "one cell goes as a cell command";
    }
}

}  // namespace
