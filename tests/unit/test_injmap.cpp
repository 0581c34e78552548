// The injection map model: axes and bands, value rules, the rectangles a
// selection is sent as, the in-place editor, and the edits end to end against
// the simulated controller (grid, settings and controller agree afterwards).

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/lpgdevdoc.h"
#include "calib/injmap.h"
#include "data/blockcodec.h"
#include "lang/language.h"
#include "lang_fixture.h"
#include "recording_uihost.h"
#include "sim_port.h"
#include "simcontroller.h"

namespace {

// One operating point and the bands it must mark: row is the speed band and col the petrol band.
struct SPointCase {
    double rpm, ms;
    int row, col;
};

TEST(InjMapAxes, OperatingPointBands) {
    // Band edges from the cases: anything under 1000 rpm or 2 ms lands in band 0, 1000 rpm and 2.0
    // ms open band 1, 1500 and 3.0 open band 2, and points past the last labels clamp to row 14
    // and column 18.
    const SPointCase cases[] = {
        {999, 1.9, 0, 0},   {1000, 2.0, 1, 1},  {9000, 25, 14, 18}, {700, 0, 0, 0},
        {0, 0, 0, 0},       {1499, 2.99, 1, 1}, {1500, 3.0, 2, 2},  {7999, 19.99, 14, 18},
        {8499, 20.5, 15 - 1, 18}, {3250, 6.4, 5, 5},
    };
    CInjMapGrid grid;
    EXPECT_EQ(std::make_pair(grid.markedSpeedBand(), grid.markedPetrolBand()), std::make_pair(0, 0)) << "initially";
    for (const auto& c : cases) {
        grid.markOperatingPoint(c.rpm, c.ms);
        EXPECT_EQ(grid.markedSpeedBand(), c.row) << c.rpm << " rpm";
        EXPECT_EQ(grid.markedPetrolBand(), c.col) << c.ms << " ms";
        // Counting over the whole grid after each call checks that a new mark replaces the
        // previous one instead of adding to it.
        int marked = 0;
        for (int r = 0; r < kMapGridRows; ++r)
            for (int p = 0; p < kMapGridCols; ++p)
                marked += grid.isMarked(r, p);
        EXPECT_EQ(marked, 1) << "one marked cell only";
    }
}

TEST(InjMapAxes, LabelsAndTheirBands) {
    EXPECT_EQ(mapSpeedLabel(0), "1000");
    EXPECT_EQ(mapSpeedLabel(14), "8000");
    EXPECT_EQ(mapPetrolLabel(0), "2");
    EXPECT_EQ(mapPetrolLabel(18), "20");
    EXPECT_EQ(mapSpeedBandOfLabel(1500), 1);
    EXPECT_EQ(mapSpeedBandOfLabel(8000), 14);
    EXPECT_EQ(mapPetrolBandOfLabel(20), 18);
    // The band lookups give an empty result for anything that is not an exact label, such as 1250
    // between labels or 8500 past the last.
    for (int bad : {500, 1250, 8500, 0, -1000})
        EXPECT_FALSE(mapSpeedBandOfLabel(bad)) << bad;
    for (int bad : {1, 21, 0, -3})
        EXPECT_FALSE(mapPetrolBandOfLabel(bad)) << bad;
}

// One amount case: accepted is empty when the entry is refused, cell is the value before, after is
// the value once the accepted amount is applied, and valueByte is the byte sent for it.
struct SValueCase {
    EMapRegionOp op;
    int entered;
    std::optional<int> accepted;
    int cell, after;
    uint8_t valueByte;
};

TEST(InjMapValues, DialogRulesAndCellResults) {
    using O = EMapRegionOp;
    // Add and Subtract clamp the amount to 50 and send it as it is, and refuse negative entries
    // (add 70 sends 50; 40 plus 30 ends at 50). Set clamps to -50..50 and sends value plus 100, so
    // 60 sends 150 and -7 sends 93. Clear sends 0.
    const SValueCase cases[] = {
        {O::Add, 30, 30, 40, 50, 30},      {O::Subtract, 30, 30, -40, -50, 30},
        {O::Add, 70, 50, -20, 30, 50},     {O::Add, -1, std::nullopt, 0, 0, 0},
        {O::Subtract, -5, std::nullopt, 0, 0, 0}, {O::Subtract, 0, 0, 7, 7, 0},
        {O::Set, 60, 50, 3, 50, 150},      {O::Set, -60, -50, 3, -50, 50},
        {O::Set, -7, -7, 10, -7, 93},      {O::Clear, 0, 0, -33, 0, 0},
    };
    for (const auto& c : cases) {
        auto a = acceptMapAmount(c.op, c.entered);
        EXPECT_EQ(a, c.accepted) << int(c.op) << " " << c.entered;
        if (!a)
            continue;
        EXPECT_EQ(applyMapOp(c.op, c.cell, *a), c.after);
        // The rectangle fills bytes 0 to 3, so only bytes 4 and 5, the operation's enum value and
        // the amount byte, depend on the case.
        auto bytes = mapRegionBytes({1, 2, 3, 4}, c.op, *a);
        EXPECT_EQ(bytes[4], static_cast<uint8_t>(c.op));
        EXPECT_EQ(bytes[5], c.valueByte) << int(c.op) << " " << c.entered;
    }
}

TEST(InjMapValues, RequestsNameThePetrolBandFirst) {
    // The bytes written out as the controller reads them: the grid's column (the
    // petrol band) first, then its row (the speed band), then their counts.
    // "set 60" over 7500-8000 rpm and 19-20 ms: petrol band 17, speed band 13.
    EXPECT_EQ(mapRegionBytes({.speedBand = 13, .petrolBand = 17, .speedBands = 2, .petrolBands = 2},
                             EMapRegionOp::Set, *acceptMapAmount(EMapRegionOp::Set, 60)),
              (std::array<uint8_t, 6>{0x11, 0x0D, 0x02, 0x02, 0x01, 0x96}));
    // "add 9" over 2000-3000 rpm (three speed bands from 2) and 7-10 ms (four
    // petrol bands from 5).
    EXPECT_EQ(mapRegionBytes({.speedBand = 2, .petrolBand = 5, .speedBands = 3, .petrolBands = 4},
                             EMapRegionOp::Add, 9),
              (std::array<uint8_t, 6>{0x05, 0x02, 0x04, 0x03, 0x02, 0x09}));
    // One cell: 8000 rpm (speed band 14), 20 ms (petrol band 18), -12 sent as 88.
    EXPECT_EQ(mapCellBytes(14, 18, -12), (std::array<uint8_t, 4>{0x12, 0x0E, 0x58, 0x00}));
    // 2500 rpm (speed band 3), 6 ms (petrol band 4), 80 clamped to 50 and sent as 150.
    EXPECT_EQ(mapCellBytes(3, 4, 80), (std::array<uint8_t, 4>{0x04, 0x03, 0x96, 0x00}));
}

TEST(InjMapGridTest, CellTextsAndSettings) {
    CLPGSettings s;
    // The settings table is indexed [petrol band][speed band], the reverse of the grid's (row,
    // column), so [4][2] shows at text(2, 4).
    s.m_injMapTable[4][2] = 12;   // 6 ms, 2000 rpm
    s.m_injMapTable[18][14] = -50;
    CInjMapGrid grid;
    grid.loadFromSettings(s);
    EXPECT_EQ(grid.text(2, 4), "12");
    EXPECT_EQ(grid.text(14, 18), "-50");
    EXPECT_EQ(grid.text(0, 0), "0");

    // Typed text is clamped to -50..50 and shown with a % sign once edited, while loaded cells
    // show a bare number; an empty entry stays empty but counts as 0, and text that is no number
    // becomes 0%.
    struct {
        std::string typed, shown;
        int sent;
    } edits[] = {{"12", "12%", 12}, {"-7", "-7%", -7}, {"99", "50%", 50}, {"-70", "-50%", -50},
                 {"", "", 0},       {"x", "0%", 0},    {"15%", "15%", 15}};
    for (const auto& e : edits) {
        EXPECT_EQ(grid.commitEdit(3, 3, e.typed), e.sent) << e.typed;
        EXPECT_EQ(grid.text(3, 3), e.shown) << e.typed;
        EXPECT_EQ(grid.cellValue(3, 3), e.sent) << "atof of " << e.shown;
    }
    grid.commitEdit(3, 3, "21");
    CLPGSettings out;
    // copyToSettings writes every cell back in table order, so cells loaded earlier survive beside
    // the new edit.
    grid.copyToSettings(out);
    EXPECT_EQ(out.m_injMapTable[3][3], 21);
    EXPECT_EQ(out.m_injMapTable[4][2], 12);
    EXPECT_EQ(out.m_injMapTable[18][14], -50);
}

TEST(InjMapGridTest, RegionOperationChangesSelectedCellsOnly) {
    CInjMapGrid grid;
    grid.setCellValue(1, 1, 40);
    grid.setCellValue(1, 2, -10);
    grid.setCellValue(2, 2, 5);
    // Row 1, columns 1 and 2: 40 plus 30 clamps to 50 and -10 plus 30 gives 20, while (2, 2) keeps
    // 5.
    grid.selectSpan(1, 1, 1, 2);
    grid.applyToSelection(EMapRegionOp::Add, 30);
    EXPECT_EQ(grid.text(1, 1), "50");
    EXPECT_EQ(grid.text(1, 2), "20");
    EXPECT_EQ(grid.text(2, 2), "5") << "not selected";
}

using TCells = std::set<std::pair<int, int>>;

// Clearing first keeps the previous case's selection from leaking into this one.
TCells selectCells(CInjMapGrid& grid, const TCells& cells) {
    grid.clearSelection();
    for (auto [r, c] : cells)
        grid.setSelected(r, c, true);
    return cells;
}

// Expands each rectangle into its cells; insert reports false for a cell already present, and each
// such repeat is counted in overlaps, which is reset first.
TCells coveredBy(const std::vector<SMapRect>& rects, int* overlaps) {
    TCells out;
    *overlaps = 0;
    for (const auto& rc : rects)
        for (int r = rc.speedBand; r < rc.speedBand + rc.speedBands; ++r)
            for (int c = rc.petrolBand; c < rc.petrolBand + rc.petrolBands; ++c)
                *overlaps += !out.insert({r, c}).second;
    return out;
}

// Rectangles read speed band, petrol band, speed count, petrol count: the L becomes rows 0 and 1
// of column 0 (2 by 1), then the whole last row (1 by 3), so no cell is sent twice.
TEST(InjMapSelection, MaximalRectangles) {
    struct {
        const char* what;
        TCells cells;
        std::vector<SMapRect> want;
    } cases[] = {
        {"one cell", {{3, 4}}, {{3, 4, 1, 1}}},
        {"block", {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, {{1, 1, 2, 2}}},
        // An L: the long leg going down, the foot to the right on the last row.
        {"L", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, {{0, 0, 2, 1}, {2, 0, 1, 3}}},
        {"two blocks side by side", {{5, 0}, {5, 1}, {5, 5}, {6, 0}, {6, 1}, {6, 5}},
         {{5, 0, 2, 2}, {5, 5, 2, 1}}},
        {"staircase", {{0, 0}, {0, 1}, {1, 1}, {1, 2}}, {{0, 0, 1, 2}, {1, 1, 1, 2}}},
        {"corners", {{0, 0}, {14, 18}}, {{0, 0, 1, 1}, {14, 18, 1, 1}}},
    };
    CInjMapGrid grid;
    EXPECT_TRUE(grid.selectionRectangles().empty());
    for (const auto& c : cases) {
        selectCells(grid, c.cells);
        EXPECT_EQ(grid.selectionRectangles(), c.want) << c.what;
    }
    grid.clearSelection();
    grid.selectSpan(14, 18, 0, 0);
    EXPECT_EQ(grid.selectionRectangles(), (std::vector<SMapRect>{{0, 0, 15, 19}})) << "whole map";
}

TEST(InjMapSelection, RandomSelectionsAreCoveredExactlyOnce) {
    // A fixed seed keeps the 200 selections the same on every run; each cell is picked with a
    // chance of about one in three.
    std::mt19937 rng(5);
    CInjMapGrid grid;
    for (int round = 0; round < 200; ++round) {
        TCells cells;
        for (int r = 0; r < kMapGridRows; ++r)
            for (int c = 0; c < kMapGridCols; ++c)
                if (rng() % 3 == 0)
                    cells.insert({r, c});
        selectCells(grid, cells);
        int overlaps = 0;
        EXPECT_EQ(coveredBy(grid.selectionRectangles(), &overlaps), cells);
        EXPECT_EQ(overlaps, 0);
    }
}

TEST(InjMapOffline, LinkDownChangesTheGridOnly) {
    // The document's port is never opened here, so edits come back LocalOnly: the grid changes (5
    // plus 10 shows 15) while the settings keep 5 and 0.
    CLPGDevDoc doc;
    doc.settings().m_injMapTable[0][0] = 5;
    CInjMapGrid grid;
    grid.loadFromSettings(doc.settings());
    grid.selectSpan(0, 0, 1, 1);
    EXPECT_EQ(mapRegionOperation(grid, doc, EMapRegionOp::Add, 10), EMapEditResult::LocalOnly);
    EXPECT_EQ(grid.text(0, 0), "15");
    EXPECT_EQ(grid.text(1, 1), "10");
    EXPECT_EQ(doc.settings().m_injMapTable[0][0], 5);
    EXPECT_EQ(doc.settings().m_injMapTable[1][1], 0);
    EXPECT_EQ(mapCellOperation(grid, doc, 2, 2, "7"), EMapEditResult::LocalOnly);
    EXPECT_EQ(grid.text(2, 2), "7%");
    EXPECT_EQ(doc.settings().m_injMapTable[2][2], 0);
}

// ---- against the simulated controller ----------------------------------------------------------

class InjMapSim : public ::testing::Test {
protected:
    void SetUp() override {
        setCurrentLanguage(kPolish);
        // The simulator runs on the document's own port with a fixed seed, and every setting is
        // read before the grid loads, so the grid starts equal to the controller.
        SSimOptions o;
        o.seed = 11;
        m_sim = startSimOnPort(m_doc.port(), o);
        m_doc.setUiHost(&m_host);
        ASSERT_TRUE(m_doc.readAllSettings());
        m_grid.loadFromSettings(m_doc.settings());
    }
    void TearDown() override {
        m_doc.port().close();
        m_sim->stop();
    }
    // The controller's map in grid order.
    std::array<std::array<int, kMapGridCols>, kMapGridRows> simMap() const {
        auto image = m_sim->mapImage();
        std::array<std::array<int, kMapGridCols>, kMapGridRows> out{};
        for (int r = 0; r < kMapGridRows; ++r)
            for (int p = 0; p < kMapGridCols; ++p)
                out[r][p] = int(image[size_t(p) * kSpeedBands + size_t(r)]) - 100;
        return out;
    }
    std::array<std::array<int, kMapGridCols>, kMapGridRows> settingsMap() const {
        // Settings are read through a fresh grid, so they are compared in the same row and column
        // order as the screen.
        CInjMapGrid g;
        g.loadFromSettings(m_doc.settings());
        return g.values();
    }
    // Some cells away from 0, written the way the screen writes them.
    void seedMap() {
        const std::pair<std::pair<int, int>, const char*> seeds[] = {
            {{0, 0}, "45"}, {{1, 0}, "-45"}, {{2, 2}, "12"}, {{3, 1}, "-3"}, {{14, 18}, "30"}};
        for (const auto& [cell, text] : seeds)
            ASSERT_EQ(mapCellOperation(m_grid, m_doc, cell.first, cell.second, text), EMapEditResult::Written);
    }
    void selectL() {
        // Rows 0..3 of column 0, and row 3 from column 0 to 4.
        m_grid.clearSelection();
        // The two spans share (3, 0); the selection holds it once, and the rectangles must not
        // send it twice.
        m_grid.selectSpan(0, 0, 3, 0);
        m_grid.selectSpan(3, 0, 3, 4);
    }

    // Members are destroyed in reverse order, so m_host, whose address the document is given,
    // outlives m_doc, and the simulator outlives both.
    CLangStateGuard m_lang;
    std::unique_ptr<CSimController> m_sim;
    CRecordingUiHost m_host;
    CLPGDevDoc m_doc;
    CInjMapGrid m_grid;
};

TEST_F(InjMapSim, LShapedSelectionReachesTheControllerCellForCell) {
    seedMap();
    ASSERT_EQ(simMap(), m_grid.values());
    for (auto [op, amount] : {std::pair{EMapRegionOp::Add, 10}, std::pair{EMapRegionOp::Subtract, 20},
                              std::pair{EMapRegionOp::Set, -8}, std::pair{EMapRegionOp::Clear, 0}}) {
        selectL();
        m_sim->clearRequests();
        ASSERT_EQ(mapRegionOperation(m_grid, m_doc, op, amount), EMapEditResult::Written) << int(op);
        EXPECT_EQ(m_sim->requestCount(13), 2u) << "one command per rectangle";
        EXPECT_EQ(m_sim->queryCount(19), 1u) << "one commit";
        EXPECT_EQ(simMap(), m_grid.values()) << int(op);
        EXPECT_EQ(settingsMap(), m_grid.values()) << int(op);
    }
    // After Clear, the L's corner (3, 4) reads as a bare 0 from a region operation, while (14, 18)
    // keeps the % text the cell editor wrote.
    EXPECT_EQ(m_grid.text(3, 4), "0");
    EXPECT_EQ(m_grid.text(14, 18), "30%") << "outside the selection: as the editor wrote it";
}

TEST_F(InjMapSim, SetSixtySendsOneHundredFifty) {
    m_grid.selectSpan(5, 5, 5, 5);
    m_sim->clearRequests();
    auto amount = acceptMapAmount(EMapRegionOp::Set, 60);
    ASSERT_EQ(mapRegionOperation(m_grid, m_doc, EMapRegionOp::Set, *amount), EMapEditResult::Written);
    bool seen = false;
    // Only command 13 requests are checked, and each one overwrites seen, so the last of them must
    // carry rectangle 5, 5, 1, 1, operation byte 1 and 150, which is the 50 that Set 60 was
    // clamped to, plus 100.
    for (const auto& r : m_sim->requests())
        if (r.command == 13) {
            const std::vector<uint8_t> want = {5, 5, 1, 1, 1, 150};
            seen = std::search(r.wire.begin(), r.wire.end(), want.begin(), want.end()) != r.wire.end();
        }
    EXPECT_TRUE(seen);
    EXPECT_EQ(simMap()[5][5], 50);
}

TEST_F(InjMapSim, ARefusedEditLeavesGridSettingsAndControllerAlike) {
    seedMap();
    // Refuse the first region command, the second one, or the commit.
    for (int refuseAt : {0, 1, 2}) {
        auto before = simMap();
        selectL();
        // Every attempt of that command is refused.
        m_sim->refuseAfter(refuseAt, CLPGDevice::kAttempts);
        m_sim->clearRequests();
        // A refused commit comes after the regions were taken: the result says which.
        EXPECT_EQ(mapRegionOperation(m_grid, m_doc, EMapRegionOp::Add, 10),
                  refuseAt == 2 ? EMapEditResult::CommitUnconfirmed : EMapEditResult::Refused);
        EXPECT_EQ(simMap(), before);
        EXPECT_EQ(m_grid.values(), before) << "the grid shows what the controller holds";
        EXPECT_EQ(settingsMap(), before);
        // Query 19 is reached, and then retried kAttempts times, only when the refusal falls on
        // the commit.
        EXPECT_EQ(m_sim->queryCount(19), refuseAt == 2 ? size_t(CLPGDevice::kAttempts) : 0u)
            << "nothing committed before the end";
        EXPECT_EQ(m_host.messages.size(), 0u) << "the faces say it, not the model";
    }
}

TEST_F(InjMapSim, ARefusedCellEditShowsTheControllersValue) {
    seedMap();
    auto before = simMap();
    // Every attempt of the next command is refused, so the cell write fails as a whole.
    m_sim->refuseNext(CLPGDevice::kAttempts);
    EXPECT_EQ(mapCellOperation(m_grid, m_doc, 2, 2, "33"), EMapEditResult::Refused);
    // The cell falls back to the controller's 12, shown bare since it no longer comes from the
    // editor.
    EXPECT_EQ(m_grid.text(2, 2), "12");
    EXPECT_EQ(simMap(), before);
    EXPECT_EQ(settingsMap(), before);
    EXPECT_EQ(mapCellOperation(m_grid, m_doc, 0, 1, "4"), EMapEditResult::Written);
    EXPECT_EQ(simMap(), m_grid.values());
}

}  // namespace

namespace {

// A controller that holds cells outside -50..+50 (erased, or set by another
// tool): they are read, shown and kept as held, marked out of range, while an
// edit of other cells writes only those.
TEST_F(InjMapSim, CellsHeldOutsideFiftyAreShownAsHeldAndKept) {
    auto image = m_sim->mapImage();
    image[0] = 255;                  // 2 ms, 1000 rpm: +155
    image[15 * 18 + 14] = 0;         // 20 ms, 8000 rpm: -100
    image[15 * 4 + 2] = 100 + 51;    // 6 ms, 2000 rpm: +51
    // The check value is computed over the changed image and stored high byte first in bytes 286
    // and 287, so reading the image back succeeds.
    const uint16_t check = mapImageCheckValue(image.data());
    image[286] = static_cast<uint8_t>(check >> 8);
    image[287] = static_cast<uint8_t>(check & 0xFF);
    ASSERT_TRUE(m_sim->setMemory(320, std::vector<uint8_t>(image.begin(), image.end())));
    ASSERT_TRUE(m_doc.readInjMapTable());
    m_grid.loadFromSettings(m_doc.settings());
    EXPECT_EQ(m_grid.text(0, 0), "155");
    EXPECT_EQ(m_grid.text(14, 18), "-100");
    EXPECT_EQ(m_grid.text(2, 4), "51");
    EXPECT_TRUE(m_grid.isOutOfRange(0, 0));
    EXPECT_TRUE(m_grid.isOutOfRange(14, 18));
    EXPECT_TRUE(m_grid.isOutOfRange(2, 4));
    EXPECT_FALSE(m_grid.isOutOfRange(1, 1));

    // An edit elsewhere leaves them as the controller holds them.
    m_grid.clearSelection();
    m_grid.selectSpan(5, 5, 6, 6);
    // A region edit elsewhere leaves the held values in the settings, in [petrol][speed] order, at
    // 155 and -100.
    ASSERT_EQ(mapRegionOperation(m_grid, m_doc, EMapRegionOp::Add, 5), EMapEditResult::Written);
    EXPECT_EQ(m_doc.settings().m_injMapTable[0][0], 155);
    EXPECT_EQ(m_doc.settings().m_injMapTable[18][14], -100);
    EXPECT_EQ(simMap(), m_grid.values());
    EXPECT_EQ(settingsMap(), m_grid.values());
    // Edited, a cell comes into -50..+50.
    m_grid.clearSelection();
    m_grid.selectSpan(0, 0, 0, 0);
    // 155 minus 10 is 145, clamped to 50, which brings the cell back into range.
    ASSERT_EQ(mapRegionOperation(m_grid, m_doc, EMapRegionOp::Subtract, 10), EMapEditResult::Written);
    EXPECT_EQ(m_grid.text(0, 0), "50");
    EXPECT_FALSE(m_grid.isOutOfRange(0, 0));
    EXPECT_EQ(simMap()[0][0], 50);
}

}  // namespace
