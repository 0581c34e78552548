// The window's keyboard and undo: every screen's key shows its screen, the
// menus' access keys in every language, the map's keys, Tab through the strip
// and the chart; undo and redo of map and curve edits against the simulated
// controller (what it holds after each), and undo refused with the link down.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <set>

#include "bottomview.h"
#include "chartview.h"
#include "controls/picturebutton.h"
#include "guitestsupport.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "link/serialport.h"
#include "mainframe.h"
#include "maparray.h"
#include "mapcorrview.h"
#include "qtuihost.h"
#include "screens/menumnemonics.h"
#include "simwindow_fixture.h"
#include "timecorrview.h"
#include "uitext.h"

namespace {

// The texts as the user reads them in Polish (messages.def).
namespace pl {
const QString kUndoNeedsLink =
    QString::fromUtf8("Cofanie i ponawianie zmian wymaga połączenia ze sterownikiem. Nic nie zostało "
                      "zmienione; po połączeniu spróbuj ponownie.");
}  // namespace pl

using EFuel = CLPGDevDoc::EFuelSwitch;

void click(QWidget* w, const QPoint& at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::mouseClick(w, Qt::LeftButton, mods, at);
}

// Keys as the keyboard gives them: through the window system, so that the
// window's shortcuts see them.
void press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(w, static_cast<Qt::Key>(key), mods);
}

void activate(QWidget* window) {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

class GuiKeys : public ::testing::Test {
protected:
    void SetUp() override {
        resetGuiState();
        device.connected = false;
        frame = std::make_unique<CMainFrame>(device, host);
        frame->show();
        activate(frame.get());
    }
    void TearDown() override {
        frame.reset();
        resetGuiState();
    }

    CScriptedDevice device;
    CQtUiHost host;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(GuiKeys, EveryScreenHasAKeyThatShowsIt) {
    const struct {
        Qt::Key key;
        EViewKind kind;
    } cases[] = {
        {Qt::Key_F2, EViewKind::Settings},   {Qt::Key_F3, EViewKind::Display},
        {Qt::Key_F4, EViewKind::AutoSetup},  {Qt::Key_F5, EViewKind::MapCreate},
        {Qt::Key_F6, EViewKind::Corr},       {Qt::Key_F7, EViewKind::MapCorr},
        {Qt::Key_F8, EViewKind::FuelSensor}, {Qt::Key_F9, EViewKind::ErrCodes},
        {Qt::Key_F10, EViewKind::ServiceTools}, {Qt::Key_F11, EViewKind::DevInfo},
        {Qt::Key_F12, EViewKind::Chart},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(screenKey(c.kind), QKeySequence(c.key));
        frame->switchView(EViewKind::Main);
        // From wherever the focus is in the window.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : frame.get();
        press(focus, c.key);
        ASSERT_NE(frame->activeView(), nullptr);
        EXPECT_EQ(frame->activeView()->kind(), c.kind) << QKeySequence(c.key).toString().toStdString();
        // The key shows on its tool-bar button.
        bool named = false;
        for (int i = 0; i < kToolBarButtons; ++i)
            named |= frame->toolButton(i)->toolTip().endsWith(QStringLiteral("(") + QKeySequence(c.key).toString() +
                                                              QStringLiteral(")"));
        EXPECT_TRUE(named) << QKeySequence(c.key).toString().toStdString();
    }
    // The factory settings overwrite the controller after a question: no key.
    EXPECT_TRUE(screenKey(EViewKind::Main).isEmpty());
}

TEST_F(GuiKeys, FileAndEditKeys) {
    const struct {
        int command;
        QKeySequence key;
    } cases[] = {
        {kCmdLoadSettings, QKeySequence(Qt::CTRL | Qt::Key_O)}, {kCmdSaveSettings, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {kCmdUndo, QKeySequence(Qt::CTRL | Qt::Key_Z)},         {kCmdRedo, QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {kCmdDocumentation, QKeySequence(Qt::Key_F1)},          {kCmdExit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frame->commandAction(c.command)->shortcut(), c.key) << c.command;
    // Ctrl+S saves (the device's save runs), Ctrl+O opens a settings file.
    press(frame.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return !device.calls().empty(); }, 3000));
    EXPECT_EQ(device.calls().back(), "save");
    press(frame.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return device.calls().size() > 1; }, 3000));
    EXPECT_EQ(device.calls().back(), "load");
    // Nothing to undo yet: the items are there, and off.
    EXPECT_FALSE(frame->commandAction(kCmdUndo)->isEnabled());
    EXPECT_FALSE(frame->commandAction(kCmdRedo)->isEnabled());
}

TEST_F(GuiKeys, EveryMenuHasAccessKeysOfItsOwnInEveryLanguageAndExitIsLast) {
    for (int language = 0; language < kLanguageCount; ++language) {
        frame->onLanguage(language);
        std::set<char32_t> bar;
        for (QAction* title : frame->menuBar()->actions()) {
            const char32_t key = mnemonicOf(title->text().toStdString());
            EXPECT_NE(key, 0u) << language << " " << title->text().toStdString();
            EXPECT_TRUE(bar.insert(key).second) << language << " " << title->text().toStdString();
            std::set<char32_t> items;
            for (QAction* a : title->menu()->actions()) {
                if (a->isSeparator())
                    continue;
                const char32_t k = mnemonicOf(a->text().toStdString());
                EXPECT_NE(k, 0u) << language << " " << a->text().toStdString();
                EXPECT_TRUE(items.insert(k).second) << language << " " << a->text().toStdString();
            }
        }
        EXPECT_EQ(frame->topMenu(0)->actions().back(), frame->commandAction(kCmdExit)) << language;
        EXPECT_EQ(frame->editMenu()->actions().value(0), frame->commandAction(kCmdUndo));
        EXPECT_EQ(frame->editMenu()->actions().value(1), frame->commandAction(kCmdRedo));
    }
    frame->onLanguage(kPolish);
    EXPECT_EQ(plainMenuText(frame->commandAction(kCmdExit)->text()), QString::fromUtf8("Wyjście"));
    EXPECT_EQ(plainMenuText(frame->editMenu()->title()), QStringLiteral("Edycja"));
    EXPECT_EQ(plainMenuText(frame->commandAction(kCmdUndo)->text()), QStringLiteral("Cofnij"));
    frame->onLanguage(kEnglish);
    EXPECT_EQ(frame->commandAction(kCmdRedo)->text(), QStringLiteral("&Redo"));
    frame->onLanguage(kChinese);
    EXPECT_EQ(frame->topMenu(0)->title().right(4), QStringLiteral("(&F)"));
}

TEST_F(GuiKeys, MapKeysTypeANumberStepTheSelectionAndClearIt) {
    frame->onCommand(kCmdMapCorr);
    auto* view = dynamic_cast<CMapCorrView*>(frame->activeView());
    ASSERT_NE(view, nullptr);
    CMapArray* a = view->mapArray();
    CInjMapGrid& g = a->grid();
    click(a, a->cellRect(2, 3).center());
    click(a, a->cellRect(3, 4).center(), Qt::ShiftModifier);
    ASSERT_TRUE(g.hasSelection());
    // + and - step every selected cell by 1 (the grid alone: no link).
    press(a, Qt::Key_Plus);
    press(a, Qt::Key_Plus);
    EXPECT_EQ(g.cellValue(2, 3), 2);
    EXPECT_EQ(g.cellValue(3, 4), 2);
    press(a, Qt::Key_Minus);
    EXPECT_EQ(g.cellValue(2, 4), 1);
    EXPECT_EQ(g.cellValue(1, 3), 0) << "outside the selection";
    // A typed number opens the editor on the cell with it; Enter commits.
    press(a, Qt::Key_4);
    ASSERT_TRUE(a->editor() && a->editor()->isVisible());
    EXPECT_EQ(a->editor()->text(), QStringLiteral("4"));
    press(a->editor(), Qt::Key_2);
    press(a->editor(), Qt::Key_Return);
    EXPECT_EQ(g.text(a->currentRow(), a->currentCol()), "42%");
    // Esc clears the selection.
    press(a, Qt::Key_Escape);
    EXPECT_FALSE(g.hasSelection());
}

TEST_F(GuiKeys, TabReachesTheStripAndTheChartButtons) {
    frame->onCommand(kCmdChart);
    auto* chart = dynamic_cast<CChartView*>(frame->activeView());
    ASSERT_NE(chart, nullptr);
    CBottomView* strip = frame->bottomView();
    std::vector<QWidget*> wanted = {strip->fuelButton(EFuel::Petrol), strip->fuelButton(EFuel::Auto),
                                    strip->fuelButton(EFuel::Lpg), chart->pauseButton(), chart->spanButton(0),
                                    chart->traceBox(EChartTrace(0))};
    std::set<QWidget*> reached;
    chart->pauseButton()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 80 && reached.size() < 200; ++i) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        reached.insert(f);
        press(f, Qt::Key_Tab);
    }
    for (QWidget* w : wanted)
        EXPECT_TRUE(reached.count(w)) << w->metaObject()->className() << " " << w->objectName().toStdString();
    // Space on a focused fuel button presses it, as a click does.
    device.connected = true;
    strip->fuelButton(EFuel::Lpg)->setFocus(Qt::TabFocusReason);
    press(strip->fuelButton(EFuel::Lpg), Qt::Key_Space);
    ASSERT_TRUE(waitFor([&] { return !device.calls().empty(); }, 3000));
    EXPECT_EQ(device.calls().back(), "lpg");
}

// ---- undo and redo against the simulated controller ------------------------------------------------

class GuiUndoSim : public CSimWindowTest {
protected:
    void SetUp() override {
        SSimOptions o;
        o.seed = 9;
        startWindow(o, true);
        if (HasFatalFailure())
            return;
        activate(frame.get());
    }
    void TearDown() override {
        CSimWindowTest::TearDown();
        CSerialPort::setReadTimeoutMs(0);
    }
    TMapValues simMap() const {
        auto image = sim->mapImage();
        TMapValues out{};
        for (int r = 0; r < kMapGridRows; ++r)
            for (int p = 0; p < kMapGridCols; ++p)
                out[r][p] = int(image[size_t(p) * kSpeedBands + size_t(r)]) - 100;
        return out;
    }
    int simPoint(int i) const { return int(sim->block(ESimBlock::SetupTimes)[size_t(i)]) - 100; }
    CMapCorrView* mapView() {
        frame->onCommand(kCmdMapCorr);
        return dynamic_cast<CMapCorrView*>(frame->activeView());
    }
    // Selects the rectangle between two cells as the mouse does.
    void selectSpan(CMapArray* grid, int r0, int p0, int r1, int p1) {
        click(grid, grid->cellRect(r0, p0).center());
        click(grid, grid->cellRect(r1, p1).center(), Qt::ShiftModifier);
    }
};

TEST_F(GuiUndoSim, MapUndoAndRedoLeaveTheControllerWithThePreviousAndTheNewValues) {
    CMapCorrView* view = mapView();
    ASSERT_NE(view, nullptr);
    CMapArray* a = view->mapArray();
    // A cell of its own value first, so that the region holds two values.
    a->editCell(2, 2);
    a->editor()->setText(QStringLiteral("-7"));
    press(a->editor(), Qt::Key_Return);
    ASSERT_EQ(simMap()[2][2], -7);
    const TMapValues before = simMap();

    click(a, a->cellRect(1, 1).center());
    click(a, a->cellRect(3, 4).center(), Qt::ShiftModifier);
    a->applyRegion(EMapRegionOp::Add, 15);
    press(a, Qt::Key_Plus);  // a second edit by the key: +1 through the same write
    const TMapValues after = simMap();
    EXPECT_EQ(after[2][2], 9);
    EXPECT_EQ(after[1][1], before[1][1] + 16);
    ASSERT_TRUE(frame->commandAction(kCmdUndo)->isEnabled());

    // Undo from another screen: the history outlives the map screen.
    frame->onCommand(kCmdDisplay);
    press(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(simMap()[2][2], 8) << "the + step undone";
    frame->commandAction(kCmdUndo)->trigger();
    EXPECT_EQ(simMap(), before);
    // The map screen shows what the controller holds.
    view = dynamic_cast<CMapCorrView*>(frame->activeView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->mapArray()->grid().values(), before);
    EXPECT_EQ(frame->editHistory().undoCount(), 1u) << "the cell edit before them stays";
    EXPECT_TRUE(frame->commandAction(kCmdRedo)->isEnabled());

    // Redo: the new values again, by the key and by the menu item.
    press(frame.get(), Qt::Key_Y, Qt::ControlModifier);
    frame->commandAction(kCmdRedo)->trigger();
    EXPECT_EQ(simMap(), after);
    EXPECT_EQ(view->mapArray()->grid().values(), after);
    EXPECT_FALSE(frame->commandAction(kCmdRedo)->isEnabled());

    // A new edit after an undo empties the redo list.
    frame->undoEdit();
    ASSERT_TRUE(frame->editHistory().canRedo());
    a = view->mapArray();
    click(a, a->cellRect(10, 10).center());
    press(a, Qt::Key_Minus);
    EXPECT_EQ(simMap()[10][10], before[10][10] - 1);
    EXPECT_FALSE(frame->editHistory().canRedo());
}

// The map screen's edits on a selection: smooth, scale and interpolate from the
// menu and the keys change exactly the cells they compute, copy and paste carry
// the same text as q385ctl, each edit is named in the Edit menu, and one undo
// brings back every cell.
TEST_F(GuiUndoSim, EditsChangeTheirCellsAndOneUndoBringsEveryCellBack) {
    CMapCorrView* view = mapView();
    ASSERT_NE(view, nullptr);
    CMapArray* grid = view->mapArray();
    auto select = [&](int r0, int p0, int r1, int p1) { selectSpan(grid, r0, p0, r1, p1); };
    // A block of known cells, pasted as q385ctl map paste reads it.
    select(2, 3, 2, 3);
    grid->pasteText("10\t0\t0\t40\n0\t7\t7\t0\n-20\t0\t0\t50\n");
    TMapValues want = simMap();
    const TMapValues start = want;
    EXPECT_EQ(start[2][3], 10);
    EXPECT_EQ(start[4][6], 50);
    EXPECT_EQ(grid->grid().values(), start) << "the grid shows what the controller holds";

    // Ctrl+I over the block: bilinear from its corners.
    select(2, 3, 4, 6);
    press(grid, Qt::Key_I, Qt::ControlModifier);
    const int both[3][4] = {{10, 20, 30, 40}, {-5, 12, 28, 45}, {-20, 3, 27, 50}};
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 4; ++k)
            want[2 + j][3 + k] = both[j][k];
    EXPECT_EQ(simMap(), want) << "interpolate";
    const TMapValues beforeScale = want;

    // Scale -12.5 % on the lower right 2 x 2: 24.5, 39.375, 23.625, 43.75.
    select(3, 5, 4, 6);
    grid->applyScale(-1250);
    want[3][5] = 25;
    want[3][6] = 39;
    want[4][5] = 24;
    want[4][6] = 44;
    EXPECT_EQ(simMap(), want) << "scale";
    EXPECT_EQ(grid->grid().values(), want);

    // Each edit is named in the Edit menu, the newest first.
    const std::vector<std::string> names = frame->editHistory().names(EHistoryMove::Undo);
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "scale -12.5% 2500\u20133000 rpm \u00d7 7\u20138 ms");
    EXPECT_EQ(names[1], "interpolate 2000\u20133000 rpm \u00d7 5\u20138 ms");
    EXPECT_EQ(names[2], "paste 2000\u20133000 rpm \u00d7 5\u20138 ms");
    EXPECT_NE(frame->commandAction(kCmdUndo)->text().toStdString().find(names[0]), std::string::npos)
        << frame->commandAction(kCmdUndo)->text().toStdString();
    QMenu* list = nullptr;
    for (QAction* a : frame->editMenu()->actions())
        if (a->menu())
            list = a->menu();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->actions().size(), qsizetype(names.size()));
    EXPECT_EQ(list->actions()[1]->text().toStdString(), names[1]);

    // One undo: every cell of the scale back, in the controller and on the screen.
    frame->commandAction(kCmdUndo)->trigger();
    EXPECT_EQ(simMap(), beforeScale);
    EXPECT_EQ(grid->grid().values(), beforeScale);
    // The list's second entry: the interpolate taken back as well (the paste stays).
    frame->commandAction(kCmdRedo)->trigger();
    EXPECT_EQ(simMap(), want) << "redo";
    list->actions()[1]->trigger();
    EXPECT_EQ(simMap(), start);
    EXPECT_EQ(frame->editHistory().names(EHistoryMove::Undo).front(), names[2]);
}

TEST_F(GuiUndoSim, CopyPutsTheCommandLinesBlockOnTheClipboardAndPasteSendsIt) {
    CMapCorrView* view = mapView();
    ASSERT_NE(view, nullptr);
    CMapArray* grid = view->mapArray();
    auto select = [&](int r0, int p0, int r1, int p1) { selectSpan(grid, r0, p0, r1, p1); };
    select(0, 0, 0, 0);
    grid->pasteText("1\t-2\n3\t4\n");
    select(0, 0, 1, 1);
    press(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1\t-2\n3\t4\n"));
    // Ctrl+V on the cell 5000 rpm x 12 ms.
    select(8, 10, 8, 10);
    press(grid, Qt::Key_V, Qt::ControlModifier);
    const TMapValues m = simMap();
    EXPECT_EQ(m[8][10], 1);
    EXPECT_EQ(m[8][11], -2);
    EXPECT_EQ(m[9][10], 3);
    EXPECT_EQ(m[9][11], 4);
    // Smooth (Ctrl+G) over 3 x 3 around 5500 rpm x 13 ms: the middle cell becomes
    // (1 - 2 + 3 + 4 + 0 ...) / 9 of the cells before; the edge stays.
    const TMapValues before = simMap();
    select(8, 10, 10, 12);
    press(grid, Qt::Key_G, Qt::ControlModifier);
    TMapValues want = before;
    int sum = 0;
    for (int r = 8; r <= 10; ++r)
        for (int p = 10; p <= 12; ++p)
            sum += before[r][p];
    want[9][11] = sum >= 0 ? (2 * sum + 9) / 18 : -((-2 * sum + 9) / 18);
    EXPECT_EQ(simMap(), want) << "smooth";
}

TEST_F(GuiUndoSim, CurveUndoAndRedoLeaveTheControllerWithThePreviousAndTheNewValues) {
    frame->onCommand(kCmdCorr);
    auto* view = dynamic_cast<CCorrView*>(frame->activeView());
    ASSERT_NE(view, nullptr);
    CTimeCorrChart* chart = view->chart();
    chart->setFocus();
    chart->selectPoint(5);
    const int before = simPoint(5);
    press(chart, Qt::Key_Up);
    press(chart, Qt::Key_Up);
    ASSERT_EQ(simPoint(5), before + 2);

    sim->clearRequests();
    press(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(simPoint(5), before + 1);
    EXPECT_EQ(sim->requestCount(7), 1u) << "the curve's one write";
    frame->commandAction(kCmdUndo)->trigger();
    EXPECT_EQ(simPoint(5), before);
    EXPECT_EQ(chart->point(5), before) << "the chart shows what the controller holds";
    EXPECT_FALSE(frame->commandAction(kCmdUndo)->isEnabled());

    frame->onCommand(kCmdMapCorr);
    press(frame.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(simPoint(5), before + 1);
    // The curve's screen is shown again, with the controller's point.
    view = dynamic_cast<CCorrView*>(frame->activeView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->chart()->point(5), before + 1);
}

TEST_F(GuiUndoSim, UndoWithTheLinkDownIsRefusedAndChangesNothing) {
    CMapCorrView* view = mapView();
    ASSERT_NE(view, nullptr);
    CMapArray* a = view->mapArray();
    click(a, a->cellRect(4, 4).center());
    a->applyRegion(EMapRegionOp::Set, 25);
    ASSERT_EQ(simMap()[4][4], 25);
    const TMapValues held = simMap();

    // The cable is pulled: the window finds the link lost.
    CSerialPort::setReadTimeoutMs(250);
    frame->onCommand(kCmdDisplay);
    sim->setSilent(true);
    ASSERT_TRUE(waitFor([&] { return !doc->isConnected(); }, 45000));
    CBoxAnswerer answerer;
    press(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, pl::kUndoNeedsLink);
    EXPECT_EQ(answerer.seen[0].text.left(24), QString::fromUtf8("Cofanie i ponawianie zmi"));
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(simMap(), held);
    EXPECT_EQ(frame->editHistory().undoCount(), 1u) << "the step waits for the link";
    EXPECT_EQ(frame->activeView()->kind(), EViewKind::Display) << "nothing to show: the screen stays";

    // Back on the line, the same controller: the undo goes through.
    sim->setSilent(false);
    ASSERT_TRUE(waitFor([&] { return doc->isConnected() && !frame->reconnecting(); }, 45000));
    const size_t boxes = answerer.seen.size();
    frame->undoEdit();
    EXPECT_EQ(answerer.seen.size(), boxes);
    EXPECT_EQ(simMap()[4][4], 0);
}

TEST_F(GuiUndoSim, AnotherControllerOnTheLineEmptiesTheHistory) {
    CMapCorrView* view = mapView();
    ASSERT_NE(view, nullptr);
    CMapArray* a = view->mapArray();
    click(a, a->cellRect(6, 6).center());
    a->applyRegion(EMapRegionOp::Set, -12);
    ASSERT_TRUE(frame->editHistory().canUndo());

    // The controller is swapped for one with another serial number.
    CSerialPort::setReadTimeoutMs(250);
    sim->stop();
    ASSERT_TRUE(waitFor([&] { return !doc->isConnected(); }, 45000));
    SSimOptions o;
    o.seed = 10;
    o.serial = "ORB2000002";
    auto other = std::make_unique<CSimController>(o);
    m_catalogue.setSimulatorPath(other->start());
    ASSERT_TRUE(waitFor([&] { return doc->isConnected() && !frame->reconnecting(); }, 45000));
    EXPECT_FALSE(frame->editHistory().canUndo());
    EXPECT_FALSE(frame->commandAction(kCmdUndo)->isEnabled());
    other->clearRequests();
    press(frame.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(other->requestCount(13), 0u) << "nothing of the first controller's edit is sent";
    EXPECT_EQ(other->queryCount(19), 0u);
    frame.reset();  // lets go of the port before the simulator ends
    other->stop();
}

}  // namespace
