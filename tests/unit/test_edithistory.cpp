// Undo and redo of map and curve edits: the history's lists, the set commands
// that take a map back, access keys of the menus, and undo and redo end to end
// against the simulated controller (what the controller holds after each).

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/lpgdevdoc.h"
#include "calib/injmap.h"
#include "calib/timecorr.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang_fixture.h"
#include "recording_uihost.h"
#include "screens/edithistory.h"
#include "screens/menumnemonics.h"
#include "sim_port.h"
#include "simcontroller.h"

namespace {

// Builds an all-zero map with one cell set, so two maps made this way differ only where a test put
// a value; mapWith(1, 1, 5) and mapWith(1, 1, 9) differ in cell [1][1] alone.
TMapValues mapWith(int speedBand, int petrolBand, int v) {
    TMapValues m{};
    m[speedBand][petrolBand] = v;
    return m;
}

// Builds an all-zero curve with one point set; the index is cast to size_t to subscript the array.
TTimeCorrPoints curveWith(int index, double v) {
    TTimeCorrPoints p{};
    p[static_cast<size_t>(index)] = v;
    return p;
}

// ---- the lists ------------------------------------------------------------------------------

TEST(EditHistory, UndoAndRedoWalkTheStepsInOrderAndANewEditEmptiesRedo) {
    // A fresh history has nothing to undo, and next() then returns a null pointer rather than a
    // step, so a caller must check before dereferencing.
    CEditHistory h;
    EXPECT_FALSE(h.canUndo());
    EXPECT_EQ(h.next(EHistoryMove::Undo), nullptr);
    // Three steps for controller "A1" in order map, curve, map; the undo list's top is the last
    // one, the map going from 5 to 9 in cell [1][1].
    h.recordMap("A1", TMapValues{}, mapWith(1, 1, 5));
    h.recordCurve("A1", TTimeCorrPoints{}, curveWith(3, 7));
    h.recordMap("A1", mapWith(1, 1, 5), mapWith(1, 1, 9));
    ASSERT_EQ(h.undoCount(), 3u);
    // next() only peeks without moving; mapTarget for Undo is the map before the step, so undoing
    // the top step takes cell [1][1] from 9 back to 5.
    EXPECT_EQ(h.next(EHistoryMove::Undo)->mapAfter, mapWith(1, 1, 9));
    EXPECT_EQ(mapTarget(*h.next(EHistoryMove::Undo), EHistoryMove::Undo), mapWith(1, 1, 5));

    // moved() is what shifts a step from one list to the other: after two undos one map step is
    // left to undo and two steps wait to be redone.
    h.moved(EHistoryMove::Undo);
    h.moved(EHistoryMove::Undo);
    EXPECT_EQ(h.undoCount(), 1u);
    ASSERT_EQ(h.redoCount(), 2u);
    // The next redo is the step undone last: the curve.
    EXPECT_EQ(h.next(EHistoryMove::Redo)->kind, EEditKind::Curve);
    // For Redo the target is the state after the edit, here the curve with 7 at point 3.
    EXPECT_EQ(curveTarget(*h.next(EHistoryMove::Redo), EHistoryMove::Redo), curveWith(3, 7));
    // Redoing puts the curve step back on the undo list, giving 2 to undo and 1 to redo.
    h.moved(EHistoryMove::Redo);
    EXPECT_EQ(h.undoCount(), 2u);
    EXPECT_EQ(h.redoCount(), 1u);

    // A new edit after an undo drops what was left to redo: undo goes from 2 to 3 steps and redo
    // to none.
    h.recordCurve("A1", curveWith(3, 7), curveWith(3, 8));
    EXPECT_FALSE(h.canRedo()) << "a new edit empties the redo list";
    EXPECT_EQ(h.undoCount(), 3u);
    // Moving past either end does nothing.
    h.moved(EHistoryMove::Redo);
    // With redo empty the Redo move leaves the undo count at 3.
    EXPECT_EQ(h.undoCount(), 3u);
}

// Equal before and after values record no step, for a map and for a curve alike.
TEST(EditHistory, AnEditThatChangedNothingIsNoStep) {
    CEditHistory h;
    h.recordMap("A1", mapWith(2, 2, 4), mapWith(2, 2, 4));
    h.recordCurve("A1", curveWith(0, 1), curveWith(0, 1));
    EXPECT_FALSE(h.canUndo());
}

// Each case records one step for "A1" and then calls belongsTo with the serial the next connection
// reports; only a known serial that differs drops the steps.
TEST(EditHistory, BelongsToOneController) {
    struct {
        const char* next;
        size_t steps;  // after belongsTo(next)
    } cases[] = {
        {"A1", 1},  // the same controller again (a reconnection)
        {"", 1},    // no serial number known: kept
        {"B2", 0},  // another controller
    };
    // A new history per case, so a case never sees the steps of the one before.
    for (const auto& c : cases) {
        CEditHistory h;
        h.recordMap("A1", TMapValues{}, mapWith(0, 0, 1));
        h.belongsTo(c.next);
        EXPECT_EQ(h.undoCount(), c.steps) << c.next;
    }
    // An edit recorded for another controller starts a history of its own.
    CEditHistory h;
    h.recordMap("A1", TMapValues{}, mapWith(0, 0, 1));
    // Recording under "B2" while the history belongs to "A1" replaces it with B2's, holding only
    // this curve step.
    h.recordCurve("B2", TTimeCorrPoints{}, curveWith(0, 1));
    ASSERT_EQ(h.undoCount(), 1u);
    EXPECT_EQ(h.next(EHistoryMove::Undo)->kind, EEditKind::Curve);
    EXPECT_EQ(h.controller(), "B2");
}

// kMaxSteps + 5 curve steps, each taking point 0 from i to i + 1; the oldest five fall off, and
// the top step is the last one, ending at kMaxSteps + 5.
TEST(EditHistory, KeepsTheNewestSteps) {
    CEditHistory h;
    for (size_t i = 0; i < CEditHistory::kMaxSteps + 5; ++i)
        h.recordCurve("A1", curveWith(0, double(i)), curveWith(0, double(i + 1)));
    EXPECT_EQ(h.undoCount(), CEditHistory::kMaxSteps);
    EXPECT_EQ(h.next(EHistoryMove::Undo)->curveAfter, curveWith(0, double(CEditHistory::kMaxSteps + 5)));
}

// ---- the set commands that take a map back ----------------------------------------------------------

// The map after the commands, as the controller applies them.
TMapValues applied(TMapValues m, const std::vector<SMapSetRegion>& regions) {
    // Applies the regions in order, so a later region overwrites an earlier one on shared cells; a
    // rect is start speed band, start petrol band, then counts, so {2, 6, 3, 4} covers speed bands
    // 2..4 and petrol bands 6..9.
    for (const auto& g : regions)
        for (int r = g.rect.speedBand; r < g.rect.speedBand + g.rect.speedBands; ++r)
            for (int p = g.rect.petrolBand; p < g.rect.petrolBand + g.rect.petrolBands; ++p)
                m[r][p] = g.value;
    return m;
}

TEST(MapRestore, RegionsNameOnlyTheChangedCellsAndGroupEqualValues) {
    // A block of 3 x 4 cells that all go back to 0: one command.
    TMapValues from{}, to{};
    // The block at speed bands 2..4 and petrol bands 6..9 holds 15 in from and 0 in to, so one
    // region setting the whole block to 0 takes it back.
    for (int r = 2; r < 5; ++r)
        for (int p = 6; p < 10; ++p)
            from[r][p] = 15;
    std::vector<SMapSetRegion> regions = mapRestoreRegions(from, to);
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0], (SMapSetRegion{{2, 6, 3, 4}, 0}));

    // Nothing changed: nothing to send.
    EXPECT_TRUE(mapRestoreRegions(from, from).empty());

    // Two values in the block, and a value held outside -50..+50 goes back as 50.
    to = from;
    // Only row 3 of the block (to -7) and cell [4][9] differ from from, giving two regions; the 80
    // lies past the limit and goes back as 50.
    for (int p = 6; p < 10; ++p)
        to[3][p] = -7;
    to[4][9] = 80;
    regions = mapRestoreRegions(from, to);
    EXPECT_EQ(regions.size(), 2u);
    TMapValues want = to;
    want[4][9] = 50;
    EXPECT_EQ(applied(from, regions), want);
}

TEST(MapRestore, RandomEditsAreUndoneCellForCell) {
    std::mt19937 rng(5);
    // Fixed seed for 50 rounds; in about one cell of four (coin == 0) the target gets value % 4,
    // which lies in -3..3, and every other cell keeps from's value.
    std::uniform_int_distribution<int> value(-50, 50), coin(0, 3);
    for (int round = 0; round < 50; ++round) {
        TMapValues from{}, to{};
        for (int r = 0; r < kMapGridRows; ++r)
            for (int p = 0; p < kMapGridCols; ++p) {
                from[r][p] = value(rng);
                to[r][p] = coin(rng) == 0 ? value(rng) % 4 : from[r][p];
            }
        const auto regions = mapRestoreRegions(from, to);
        // Applying the regions to from must rebuild to exactly, cell for cell.
        EXPECT_EQ(applied(from, regions), to) << round;
        // No cell is named twice: one command per cell at most.
        std::set<std::pair<int, int>> named;
        // Counts every cell each region names; a second insert of the same cell fails the check.
        for (const auto& g : regions)
            for (int r = g.rect.speedBand; r < g.rect.speedBand + g.rect.speedBands; ++r)
                for (int p = g.rect.petrolBand; p < g.rect.petrolBand + g.rect.petrolBands; ++p)
                    EXPECT_TRUE(named.insert({r, p}).second) << round;
    }
}

// ---- access keys of the menus -------------------------------------------------------------

TEST(MenuMnemonics, EachTextGetsAKeyOfItsOwnWithinItsMenu) {
    // Each case holds a menu's texts, hints matched to them by position (may be empty) and the
    // wanted results with '&' before the key.
    struct {
        std::vector<std::string> texts, hints, want;
    } cases[] = {
        // Word starts first; a taken letter gives way to the next word's.
        {{"Plik", "Edycja", "Język", "Dokumentacja", "O programie"}, {},
         {"&Plik", "&Edycja", "&Język", "&Dokumentacja", "&O programie"}},
        {{"Wczytaj ustawienia z pliku...", "Zapisz ustawienia do pliku...", "Zakończ zapis", "Wyjście"}, {},
         {"&Wczytaj ustawienia z pliku...", "&Zapisz ustawienia do pliku...", "Z&akończ zapis", "W&yjście"}},
        // Upper and lower case are one key; Cyrillic letters are keys.
        {{"Файл", "файлы", "Выход"}, {}, {"&Файл", "ф&айлы", "&Выход"}},
        // No letter of its own: the hint's, before a closing ellipsis.
        {{"文件", "打开...", "关于"}, {"File", "Open...", "About"}, {"文件(&F)", "打开(&O)...", "关于(&A)"}},
        {{"ไฟล์", "ภาษา"}, {"File", "Fuel"}, {"ไฟล์(&F)", "ภาษา(&U)"}},
        // No hint: the first free of A..Z.
        {{"文件", "帮助"}, {}, {"文件(&A)", "帮助(&B)"}},
        // An ampersand of the text shows as it is.
        {{"R&D"}, {}, {"&R&&D"}},
        {{""}, {}, {""}},
    };
    // Besides the exact strings, the keys picked inside one menu must all differ; an empty result
    // has no key and is skipped.
    for (const auto& c : cases) {
        EXPECT_EQ(withMnemonics(c.texts, c.hints), c.want) << c.texts[0];
        std::set<char32_t> keys;
        for (const std::string& t : withMnemonics(c.texts, c.hints))
            if (!t.empty())
                EXPECT_TRUE(keys.insert(mnemonicOf(t)).second) << t;
    }
    // mnemonicOf returns the character after a single '&' as a char32_t in lower case, so "&Выход"
    // gives 'в'.
    EXPECT_EQ(mnemonicOf("W&yjście"), U'y');
    EXPECT_EQ(mnemonicOf("&Выход"), U'в');
    // A doubled ampersand is a literal one, so the text has no key and the result is 0.
    EXPECT_EQ(mnemonicOf("R&&D"), 0u);
}

// ---- against the simulated controller -----------------------------------------------------------

std::optional<bool> runHere(const std::function<bool()>& work) { return work(); }

// Each test connects a document to a simulated controller on its port, reads all its settings and
// loads the map grid from them, so the document, the grid and the simulator start out holding the
// same values.
class EditHistorySim : public ::testing::Test {
protected:
    // Polish is chosen because the tests compare Polish messages, and seed 17 fixes the
    // simulator's start; the settings must be read before the link is marked up and before the
    // grid loads from them.
    void SetUp() override {
        setCurrentLanguage(kPolish);
        SSimOptions o;
        o.seed = 17;
        m_sim = startSimOnPort(m_doc.port(), o);
        m_doc.setUiHost(&m_host);
        ASSERT_TRUE(m_doc.readAllSettings());
        m_doc.setConnected(true);
        m_grid.loadFromSettings(m_doc.settings());
    }
    void TearDown() override {
        m_doc.port().close();
        m_sim->stop();
    }
    // The simulator's map image is stored petrol band first, at index p * kSpeedBands + r, and
    // each byte is the cell value plus 100, so a stored 112 reads as 12.
    TMapValues simMap() const {
        auto image = m_sim->mapImage();
        TMapValues out{};
        for (int r = 0; r < kMapGridRows; ++r)
            for (int p = 0; p < kMapGridCols; ++p)
                out[r][p] = int(image[size_t(p) * kSpeedBands + size_t(r)]) - 100;
        return out;
    }
    // The setup times block carries the same offset of 100 per point.
    TTimeCorrPoints simCurve() const {
        const auto block = m_sim->block(ESimBlock::SetupTimes);
        TTimeCorrPoints p{};
        for (int i = 0; i < kTimeCorrPoints; ++i)
            p[size_t(i)] = int(block[size_t(i)]) - 100;
        return p;
    }
    // The document's copy of the curve; setupTimes1 numbers points from 1, so point i is read as i
    // + 1.
    TTimeCorrPoints heldCurve() const {
        TTimeCorrPoints p{};
        for (int i = 0; i < kTimeCorrPoints; ++i)
            p[size_t(i)] = m_doc.settings().setupTimes1(i + 1);
        return p;
    }
    // A region edit the way the screen makes it, recorded as the screen records it.
    void editMap(EMapRegionOp op, int amount) {
        // The map is taken from the settings before and after the operation, so the step holds
        // exactly what the operation wrote.
        const TMapValues before = mapValuesOf(m_doc.settings());
        ASSERT_EQ(mapRegionOperation(m_grid, m_doc, op, amount), EMapEditResult::Written);
        m_history.recordMap(serial(), before, mapValuesOf(m_doc.settings()));
    }
    std::string serial() const { return m_doc.settings().m_devInfo.m_serial; }
    // runHere runs the work at once on this thread, so the controller's state is final when move
    // returns; linkUp is passed as the connection state.
    SHistoryResult move(EHistoryMove m, bool linkUp = true) {
        return moveInHistory(m_history, m_doc, m_doc.settings().m_devInfo.m_serial, linkUp, m, runHere);
    }

    CLangStateGuard m_lang;
    std::unique_ptr<CSimController> m_sim;
    CRecordingUiHost m_host;
    CLPGDevDoc m_doc;
    CInjMapGrid m_grid;
    CEditHistory m_history;
};

TEST_F(EditHistorySim, MapUndoSendsSetRegionsWithOneCommitAndRedoBringsTheEditBack) {
    // Cells of several values, so that an add is no single rectangle to take back.
    for (auto [r, p, text] : {std::tuple{2, 3, "12"}, std::tuple{3, 4, "-6"}, std::tuple{4, 5, "48"}})
        ASSERT_EQ(mapCellOperation(m_grid, m_doc, r, p, text), EMapEditResult::Written);
    const TMapValues before = simMap();
    m_grid.selectSpan(1, 2, 5, 6);
    editMap(EMapRegionOp::Add, 5);
    const TMapValues after = simMap();
    ASSERT_NE(after, before);
    // That cell was set to 48, and adding 5 would give 53; the value held is 50.
    EXPECT_EQ(after[4][5], 50) << "an add that the limit cut";

    // Requests cleared so the counts below cover the undo alone.
    m_sim->clearRequests();
    SHistoryResult r = move(EHistoryMove::Undo);
    EXPECT_EQ(r.outcome, SHistoryResult::EOutcome::Done);
    EXPECT_EQ(r.kind, EEditKind::Map);
    EXPECT_EQ(simMap(), before);
    // The document reads the map back after the undo, so its settings match the controller.
    EXPECT_EQ(mapValuesOf(m_doc.settings()), before) << "read back";
    // One request coded 13 per region that mapRestoreRegions gives for after to before, and
    // exactly one query coded 19 for the whole undo.
    EXPECT_EQ(m_sim->requestCount(13), mapRestoreRegions(after, before).size());
    EXPECT_EQ(m_sim->queryCount(19), 1u) << "one commit";
    EXPECT_EQ(m_history.redoCount(), 1u);

    m_sim->clearRequests();
    EXPECT_EQ(move(EHistoryMove::Redo).outcome, SHistoryResult::EOutcome::Done);
    EXPECT_EQ(simMap(), after);
    EXPECT_EQ(m_sim->queryCount(19), 1u);
    EXPECT_EQ(m_history.undoCount(), 1u);
    EXPECT_FALSE(m_history.canRedo());
}

TEST_F(EditHistorySim, CurveUndoIsOneWriteOfTheSetupTimes) {
    const TTimeCorrPoints before = simCurve();
    // Adds 9 to point 4 (counted from 0, as before[4]) and records the step from the curve taken
    // before to what the document now holds.
    ASSERT_EQ(storeSetupTime(m_doc, 4, before[4] + 9), EStoreResult::Written);
    m_history.recordCurve(serial(), before, heldCurve());
    const TTimeCorrPoints after = simCurve();
    ASSERT_EQ(after[4], before[4] + 9);

    m_sim->clearRequests();
    EXPECT_EQ(move(EHistoryMove::Undo).outcome, SHistoryResult::EOutcome::Done);
    EXPECT_EQ(simCurve(), before);
    EXPECT_EQ(heldCurve(), before);
    // The whole curve goes back in a single request coded 7, not one per point.
    EXPECT_EQ(m_sim->requestCount(7), 1u) << "one write";

    EXPECT_EQ(move(EHistoryMove::Redo).outcome, SHistoryResult::EOutcome::Done);
    EXPECT_EQ(simCurve(), after);
}

TEST_F(EditHistorySim, WithTheLinkDownNothingIsSentAndTheStepStays) {
    m_grid.selectSpan(0, 0, 1, 1);
    editMap(EMapRegionOp::Set, 20);
    const TMapValues held = simMap();
    m_sim->clearRequests();
    for (EHistoryMove m : {EHistoryMove::Undo, EHistoryMove::Redo}) {
        // With the link down the Undo reports NotConnected with its message, while Redo, whose
        // list is empty, reports Nothing.
        SHistoryResult r = move(m, false);
        if (m == EHistoryMove::Redo) {
            EXPECT_EQ(r.outcome, SHistoryResult::EOutcome::Nothing) << "no redo step yet";
            continue;
        }
        EXPECT_EQ(r.outcome, SHistoryResult::EOutcome::NotConnected);
        EXPECT_EQ(r.message, "Cofanie i ponawianie zmian wymaga połączenia ze sterownikiem. Nic nie zostało "
                             "zmienione; po połączeniu spróbuj ponownie.");
    }
    // No request reached the simulator, its map is unchanged, and the undo step is still there to
    // try again once connected.
    EXPECT_TRUE(m_sim->requests().empty());
    EXPECT_EQ(simMap(), held);
    EXPECT_EQ(m_history.undoCount(), 1u);
}

TEST_F(EditHistorySim, ARefusedUndoReadsBackAndKeepsTheStep) {
    const TTimeCorrPoints before = simCurve();
    ASSERT_EQ(storeSetupTime(m_doc, 0, before[0] - 4), EStoreResult::Written);
    m_history.recordCurve(serial(), before, heldCurve());
    const TTimeCorrPoints after = simCurve();
    // The simulator refuses as many times as the device makes attempts, so the undo write fails
    // for good.
    m_sim->refuseNext(CLPGDevice::kAttempts);
    SHistoryResult r = move(EHistoryMove::Undo);
    EXPECT_EQ(r.outcome, SHistoryResult::EOutcome::Failed);
    EXPECT_EQ(r.message, "Sterownik nie przyjął przywracanych wartości poprawek dla czasów wtrysków. Ekran "
                         "pokazuje to, co sterownik przechowuje; spróbuj ponownie.");
    // After the failure the values are read back: the simulator and the document both still hold
    // the edited curve.
    EXPECT_EQ(simCurve(), after);
    EXPECT_EQ(heldCurve(), after) << "the settings hold what the controller holds";
    EXPECT_EQ(m_history.undoCount(), 1u);
    // The refusals are used up, and the same step, still on the undo list, now goes through.
    EXPECT_EQ(move(EHistoryMove::Undo).outcome, SHistoryResult::EOutcome::Done);
    EXPECT_EQ(simCurve(), before);
}

TEST_F(EditHistorySim, AnotherControllerAnsweringEmptiesTheHistoryBeforeAnythingIsSent) {
    m_grid.selectSpan(0, 0, 0, 0);
    editMap(EMapRegionOp::Set, 11);
    const TMapValues held = simMap();
    // Changing the serial in the settings makes the move see another controller: the history is
    // emptied, Undo reports Nothing and no request goes out.
    m_doc.settings().m_devInfo.m_serial = "OTHER0000000001";
    m_sim->clearRequests();
    EXPECT_EQ(move(EHistoryMove::Undo).outcome, SHistoryResult::EOutcome::Nothing);
    EXPECT_FALSE(m_history.canUndo());
    EXPECT_TRUE(m_sim->requests().empty());
    EXPECT_EQ(simMap(), held);
}

}  // namespace
