// The map correction screen: the fuel button's caption rule, the operating
// point from the newest sample, selection with the mouse and the labels, the
// menu, the value dialogs and the in-place editor; against the simulated
// controller, the marked cell following the engine and an L-shaped edit that
// leaves the controller's map equal to the grid.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

#include "app/lpgdevdoc.h"
#include "calib/injmap.h"
#include "controls/bardisplay.h"
#include "guitestsupport.h"
#include "simwindow_fixture.h"
#include "mainframe.h"
#include "maparray.h"
#include "mapcorrview.h"
#include "platform/portcatalogue.h"
#include "qtuihost.h"
#include "screens/docdevice.h"
#include "simcontroller.h"
#include "uitext.h"

namespace {

// Sends a press and then a release straight to the widget with sendEvent, so the click is handled
// before this returns. The press holds LeftButton among the buttons down, the release holds none,
// and both carry the given modifiers.
void click(QWidget* w, const QPoint& at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, mods);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                        Qt::NoButton, mods);
    QApplication::sendEvent(w, &release);
}

// Only a key press is sent, with no release. The editor tests below rely on Return and Escape
// taking effect on the press alone.
void key(QWidget* w, int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Walks the whole grid and adds each isSelected result as 0 or 1.
int selectedCount(const CInjMapGrid& g) {
    int n = 0;
    for (int r = 0; r < kMapGridRows; ++r)
        for (int c = 0; c < kMapGridCols; ++c)
            n += g.isSelected(r, c);
    return n;
}

// A window over a scripted device with the map correction screen opened. The frame is destroyed in
// TearDown, before the fixture's device and host that it was built on.
class GuiMapScripted : public ::testing::Test {
protected:
    void SetUp() override {
        resetGuiState();
        frame = std::make_unique<CMainFrame>(device, host);
        frame->show();
        frame->onCommand(kCmdMapCorr);
        view = dynamic_cast<CMapCorrView*>(frame->activeView());
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override { frame.reset(); }

    CScriptedDevice device;
    CQtUiHost host;
    std::unique_ptr<CMainFrame> frame;
    CMapCorrView* view = nullptr;
};

// Fuel states 1 and 2 both show "LPG" and request "lpg"; state 3 shows "Benzyna" and requests
// "petrol".
TEST_F(GuiMapScripted, TheButtonOffersTheOtherFuel) {
    struct {
        uint8_t fuelState;
        const char* caption;
        const char* requested;
    } cases[] = {{1, "LPG", "lpg"}, {2, "LPG", "lpg"}, {3, "Benzyna", "petrol"}};
    for (const auto& c : cases) {
        SLiveValues v;
        v.fuelState = c.fuelState;
        device.setValues(v);
        frame->onRefreshTick();
        EXPECT_EQ(view->fuelButton()->text(), QString::fromUtf8(c.caption)) << int(c.fuelState);
        size_t before = device.calls().size();
        view->fuelButton()->click();
        // The request may arrive after click() returns, so this waits up to 3000 ms for a new
        // call. Only then is back() the call this click made.
        ASSERT_TRUE(waitFor([&] { return device.calls().size() > before; }, 3000));
        EXPECT_EQ(device.calls().back(), c.requested) << int(c.fuelState);
    }
}

// 700 rpm at 0 ms marks cell (0,0), 2600 rpm at 5.5 ms marks (4,4), 9000 rpm at 25 ms marks
// (14,18), and 1000 rpm at 2.0 ms marks (1,1). The bar shows the petrol time unchanged.
TEST_F(GuiMapScripted, TheNewestSampleMarksItsCellAndFillsTheBar) {
    struct {
        double rpm, ms;
        int row, col;
    } cases[] = {{700, 0, 0, 0}, {2600, 5.5, 4, 4}, {9000, 25, 14, 18}, {1000, 2.0, 1, 1}};
    for (const auto& c : cases) {
        SLiveValues v;
        v.rpm = c.rpm;
        v.petrolTimeMs = c.ms;
        device.setValues(v);
        frame->onRefreshTick();
        EXPECT_EQ(view->mapArray()->grid().markedSpeedBand(), c.row) << c.rpm;
        EXPECT_EQ(view->mapArray()->grid().markedPetrolBand(), c.col) << c.ms;
        EXPECT_DOUBLE_EQ(view->petrolBar()->value(0), c.ms);
    }
    // With the link down the tick leaves everything as it was.
    device.connected = false;
    SLiveValues v;
    v.rpm = 700;
    device.setValues(v);
    frame->onRefreshTick();
    // The band is still 1 from the last case (1000 rpm), not the band of the 700 rpm sample.
    EXPECT_EQ(view->mapArray()->grid().markedSpeedBand(), 1);
}

TEST_F(GuiMapScripted, MouseSelectsCellsSpansRowsAndColumns) {
    CMapArray* a = view->mapArray();
    CInjMapGrid& g = a->grid();
    click(a, a->cellRect(2, 3).center());
    EXPECT_EQ(selectedCount(g), 1);
    EXPECT_TRUE(g.isSelected(2, 3));
    // Shift spans from the last clicked cell (2,3) to (4,6): 3 rows times 4 columns gives 12
    // cells.
    click(a, a->cellRect(4, 6).center(), Qt::ShiftModifier);
    EXPECT_EQ(selectedCount(g), 3 * 4);
    EXPECT_TRUE(g.isSelected(4, 6));
    // Ctrl adds a cell outside the span: the selection is no rectangle now.
    click(a, a->cellRect(10, 0).center(), Qt::ControlModifier);
    EXPECT_EQ(selectedCount(g), 13);
    EXPECT_EQ(g.selectionRectangles().size(), 2u);
    // A row label replaces the selection with the whole row, kMapGridCols cells, up to column 18;
    // a column label then does the same for a column, down to row 14.
    click(a, a->rowLabelRect(7).center());
    EXPECT_EQ(selectedCount(g), kMapGridCols);
    EXPECT_TRUE(g.isSelected(7, 18));
    click(a, a->colLabelRect(5).center());
    EXPECT_EQ(selectedCount(g), kMapGridRows);
    EXPECT_TRUE(g.isSelected(14, 5));
}

TEST_F(GuiMapScripted, MenuInEveryLanguage) {
    // Languages 0, 1 and 9. Index 0 is the one whose captions are checked in Polish below.
    for (int lang : {0, 1, 9}) {
        setUiLanguage(lang);
        std::unique_ptr<QMenu> menu(view->mapArray()->buildContextMenu(nullptr));
        // The four region edits, then the five edits of a rectangle (three of them
        // interpolations) and copy and paste, in groups split by two separators.
        ASSERT_EQ(menu->actions().size(), 4 + 1 + 5 + 1 + 2);
        EXPECT_FALSE(menu->title().isEmpty());
        for (QAction* act : menu->actions())
            EXPECT_TRUE(act->isSeparator() || !act->text().isEmpty()) << lang;
        EXPECT_TRUE(menu->actions()[4]->isSeparator());
        EXPECT_TRUE(menu->actions()[10]->isSeparator());
        if (lang == 0) {
            EXPECT_EQ(menu->title(), QStringLiteral("Poprawki"));
            EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Dodaj..."));
            EXPECT_EQ(menu->actions()[2]->text(), QStringLiteral("Wstaw.."));
            EXPECT_EQ(menu->actions()[3]->text(), QStringLiteral("Kasuj"));
        } else {
            EXPECT_NE(menu->actions()[0]->text(), QStringLiteral("Dodaj...")) << lang;
        }
    }
    // Puts the language back to 0, because other tests compare against Polish texts.
    setUiLanguage(0);
}

// CBoxAnswerer records each message box instead of showing it. A refused value keeps the dialog
// open and leaves no amount.
TEST_F(GuiMapScripted, AddDialogRefusesANegativeNumberAndStaysOpen) {
    CBoxAnswerer answerer;
    CMapValueDlg dlg(EMapRegionOp::Add, &host, view);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Dodaj..."));
    dlg.show();
    dlg.field()->setText(QStringLiteral("-5"));
    dlg.accept();
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Wprowadź dodatnią liczbę"));
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::NoIcon);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.amount());
    dlg.field()->setText(QStringLiteral("70"));
    dlg.accept();
    // 70 comes back as 50 and, in the Set dialog, -80 comes back as -50, so amounts end up within
    // -50..50.
    EXPECT_EQ(dlg.amount(), 50);
    EXPECT_FALSE(dlg.isVisible());

    CMapValueDlg set(EMapRegionOp::Set, &host, view);
    set.show();
    set.field()->setText(QStringLiteral("-80"));
    set.accept();
    EXPECT_EQ(set.amount(), -50);
}

// The editor takes the number without the percent sign. The cell then shows it with "%", and
// reopening the editor shows the bare number again.
TEST_F(GuiMapScripted, InPlaceEditorCommitsWithEnterAndCancelsWithEscape) {
    device.connected = false;  // the grid alone
    CMapArray* a = view->mapArray();
    a->editCell(3, 4);
    ASSERT_NE(a->editor(), nullptr);
    ASSERT_TRUE(a->editor()->isVisible());
    a->editor()->setText(QStringLiteral("12"));
    key(a->editor(), Qt::Key_Return);
    EXPECT_FALSE(a->editor()->isVisible());
    EXPECT_EQ(a->grid().text(3, 4), "12%");
    a->editCell(3, 4);
    EXPECT_EQ(a->editor()->text(), QStringLiteral("12"));
    a->editor()->setText(QStringLiteral("30"));
    key(a->editor(), Qt::Key_Escape);
    // Escape drops the typed 30 and leaves 12% in the cell.
    EXPECT_EQ(a->grid().text(3, 4), "12%");
}

// White at 0. Positive values lean red and negative values lean blue. Green falls from +10 to +50
// and red falls from -10 to -50, so the colour deepens away from zero.
TEST(GuiMapColours, DivergingScaleIsNeutralAtZero) {
    EXPECT_EQ(CMapArray::valueColor(0), QColor(Qt::white));
    QColor plus = CMapArray::valueColor(30), minus = CMapArray::valueColor(-30);
    EXPECT_GT(plus.red(), plus.blue());
    EXPECT_GT(minus.blue(), minus.red());
    // Further from 0, deeper.
    EXPECT_LT(CMapArray::valueColor(50).green(), CMapArray::valueColor(10).green());
    EXPECT_LT(CMapArray::valueColor(-50).red(), CMapArray::valueColor(-10).red());
}

// ---- against the simulated controller --------------------------------------------------------

class GuiMapSim : public CSimWindowTest {
protected:
    void SetUp() override {
        SSimOptions o;
        o.seed = 7;
        startWindow(o, true);
        // If startWindow failed fatally there is no window, so the screen is not opened.
        if (HasFatalFailure())
            return;
        frame->onCommand(kCmdMapCorr);
        view = dynamic_cast<CMapCorrView*>(frame->activeView());
        ASSERT_NE(view, nullptr);
    }
    // The controller image is laid out by petrol band: the cell at row r and column p is at index
    // p*kSpeedBands+r. It is offset by 100, so a byte of 115 at p=1, r=1 gives grid[1][1] = 15.
    std::array<std::array<int, kMapGridCols>, kMapGridRows> simMap() const {
        auto image = sim->mapImage();
        std::array<std::array<int, kMapGridCols>, kMapGridRows> out{};
        for (int r = 0; r < kMapGridRows; ++r)
            for (int p = 0; p < kMapGridCols; ++p)
                out[r][p] = int(image[size_t(p) * kSpeedBands + size_t(r)]) - 100;
        return out;
    }
    // Ticks the refresh on each try until the marked cell matches, or until 4000 ms pass.
    bool markedAt(int row, int col) {
        return waitFor(
            [&] {
                frame->onRefreshTick();
                const CInjMapGrid& g = view->mapArray()->grid();
                return g.markedSpeedBand() == row && g.markedPetrolBand() == col;
            },
            4000);
    }

    CMapCorrView* view = nullptr;
};

TEST_F(GuiMapSim, TheMarkedCellFollowsTheEngine) {
    // Mid-band points, so that the injector spread and noise stay in the band.
    ASSERT_EQ(sim->command("point 2600 5.5"), "OK");
    EXPECT_TRUE(markedAt(mapSpeedBand(2600), mapPetrolBand(5.5)));
    ASSERT_EQ(sim->command("point 4200 9.4"), "OK");
    // 4200 rpm at 9.4 ms is expected in cell (7,8), and 7600 rpm at 14.5 ms in cell (14,13).
    EXPECT_TRUE(markedAt(7, 8));
    ASSERT_EQ(sim->command("point 7600 14.5"), "OK");
    EXPECT_TRUE(markedAt(14, 13));
}

TEST_F(GuiMapSim, AnLShapedEditLeavesTheControllerEqualToTheGrid) {
    CMapArray* a = view->mapArray();
    CInjMapGrid& g = a->grid();
    click(a, a->cellRect(1, 1).center());
    // The click and shift-click select column 1 over rows 1 to 4, which is 4 cells. The Ctrl
    // clicks add (4,2) to (4,5), 4 more, so the L holds 8 cells.
    click(a, a->cellRect(4, 1).center(), Qt::ShiftModifier);
    for (int c = 2; c <= 5; ++c)
        click(a, a->cellRect(4, c).center(), Qt::ControlModifier);
    ASSERT_EQ(selectedCount(g), 8);
    a->applyRegion(EMapRegionOp::Add, 15);
    EXPECT_EQ(g.text(1, 1), "15");
    EXPECT_EQ(g.text(4, 5), "15");
    EXPECT_EQ(simMap(), g.values());

    // A refusal: the message, and the grid shows what the controller holds.
    CBoxAnswerer answerer;
    // Refusing kAttempts writes in a row makes the Add of 10 fail. The grid must stay at 15 and
    // still match both the controller and the saved settings.
    sim->refuseNext(CLPGDevice::kAttempts);
    a->applyRegion(EMapRegionOp::Add, 10);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Nie powiodło się wpisanie mapy wtrysków do urządzenia!"));
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(g.text(1, 1), "15");
    EXPECT_EQ(simMap(), g.values());
    CInjMapGrid fromSettings;
    fromSettings.loadFromSettings(doc->settings());
    EXPECT_EQ(fromSettings.values(), g.values());

    // One cell through the editor.
    a->editCell(0, 0);
    // One cell committed through the editor also reaches the controller, so the controller's map
    // holds -9 at (0,0).
    a->editor()->setText(QStringLiteral("-9"));
    key(a->editor(), Qt::Key_Return);
    EXPECT_EQ(g.text(0, 0), "-9%");
    EXPECT_EQ(simMap()[0][0], -9);
}

}  // namespace
