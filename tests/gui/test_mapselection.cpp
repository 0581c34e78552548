// The map screen's edits on a selection against the simulated controller:
// smooth, scale and interpolate from the menu and the keys change exactly the
// cells they compute, copy and paste carry the same text as q385ctl, each edit
// is named in the Edit menu, and one undo brings back every cell.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "guitestsupport.h"
#include "link/serialport.h"
#include "mainframe.h"
#include "maparray.h"
#include "mapcorrview.h"
#include "screens/menumnemonics.h"
#include "simwindow_fixture.h"

namespace {

class GuiMapSelectionSim : public CSimWindowTest {
protected:
    void SetUp() override {
        SSimOptions o;
        o.seed = 9;
        startWindow(o, true);
        if (HasFatalFailure())
            return;
        activate(frame.get());
        frame->onCommand(kCmdMapCorr);
        view = dynamic_cast<CMapCorrView*>(frame->activeView());
        ASSERT_NE(view, nullptr);
        grid = view->mapArray();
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
    void select(int r0, int p0, int r1, int p1) {
        click(grid, grid->cellRect(r0, p0).center());
        click(grid, grid->cellRect(r1, p1).center(), Qt::ShiftModifier);
    }
    CMapCorrView* view = nullptr;
    CMapArray* grid = nullptr;
};

TEST_F(GuiMapSelectionSim, EditsChangeTheirCellsAndOneUndoBringsEveryCellBack) {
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

TEST_F(GuiMapSelectionSim, CopyPutsTheCommandLinesBlockOnTheClipboardAndPasteSendsIt) {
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

}  // namespace
