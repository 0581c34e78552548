// The map screen's corrections from a drive against the simulated controller:
// a recording chosen for the proposal lays its cells over the grid; accepting
// the selection sends exactly those cells as one edit, which one undo takes
// back; dropping the layer sends nothing.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <fstream>
#include <memory>

#include "guitestsupport.h"
#include "maparray.h"
#include "mapcorrview.h"
#include "simwindow_fixture.h"
#include "synthetic_drive.h"

namespace {

class GuiMapDrive : public CSimWindowTest {
protected:
    void SetUp() override {
        SSimOptions o;
        o.seed = 7;
        startWindow(o, true);
        if (HasFatalFailure())
            return;
        frame->onCommand(kCmdMapCorr);
        view = dynamic_cast<CMapCorrView*>(frame->activeView());
        ASSERT_NE(view, nullptr);
    }
    TMapValues simMap() const {
        auto image = sim->mapImage();
        TMapValues out{};
        for (int r = 0; r < kMapGridRows; ++r)
            for (int p = 0; p < kMapGridCols; ++p)
                out[r][p] = int(image[size_t(p) * kSpeedBands + size_t(r)]) - 100;
        return out;
    }
    // The proposal of a recording written in the recording format.
    SMapDriveView proposalOf(const std::vector<SPlantedPoint>& points) {
        const std::string path = m_home.filePath(QStringLiteral("drive.tsv")).toStdString();
        std::ofstream(path, std::ios::binary) << syntheticMapDrive(points);
        return proposeFromRecordingFile(path, view->mapArray()->grid().values());
    }

    CMapCorrView* view = nullptr;
};

TEST_F(GuiMapDrive, AcceptingTheSelectionSendsItsCellsAsOneUndoableEdit) {
    CMapArray* a = view->mapArray();
    CInjMapGrid& g = a->grid();
    const TMapValues before = simMap();
    ASSERT_EQ(before, g.values());
    EXPECT_EQ(view->fromDriveButton()->property("commandId").toInt(), 32940);
    EXPECT_FALSE(view->fromDriveButton()->text().isEmpty());

    // 3000 rpm x 5 ms gets +8, 4000 rpm x 8 ms gets -12.
    const SMapDriveView proposal = proposalOf({{2500, 4.5, 40, 8}, {3700, 7.5, 60, -12}});
    ASSERT_TRUE(proposal.ok);
    ASSERT_TRUE(view->showProposal(proposal, false));
    ASSERT_TRUE(a->proposal().has_value());
    EXPECT_EQ((*a->proposal())[4][3], before[4][3] + 8);
    EXPECT_EQ((*a->proposal())[6][6], before[6][6] - 12);
    EXPECT_FALSE((*a->proposal())[0][0].has_value());

    // The menu: accept is offered only with a proposed cell in the selection.
    g.clearSelection();
    g.setSelected(0, 0, true);
    std::unique_ptr<QMenu> menu(a->buildContextMenu(view));
    QAction* accept = nullptr;
    for (QAction* x : menu->actions())
        if (x->data().toInt() == CMapArray::kAcceptProposalCommand)
            accept = x;
    ASSERT_NE(accept, nullptr);
    EXPECT_FALSE(accept->isEnabled());

    // One cell of the two, with a cell without a proposal in the selection too.
    g.selectSpan(4, 2, 4, 3);
    const size_t undoBefore = frame->editHistory().undoCount();
    view->acceptProposal();
    TMapValues want = before;
    want[4][3] = before[4][3] + 8;
    EXPECT_EQ(simMap(), want);
    EXPECT_EQ(g.values(), want);
    EXPECT_EQ(frame->editHistory().undoCount(), undoBefore + 1);
    ASSERT_TRUE(a->proposal().has_value()) << "the other cell is still proposed";
    EXPECT_FALSE((*a->proposal())[4][3].has_value());
    EXPECT_TRUE((*a->proposal())[6][6].has_value());

    // The undo takes the controller back.
    frame->commandAction(kCmdUndo)->trigger();
    EXPECT_EQ(simMap(), before);

    // Dropping the layer sends nothing.
    view->discardProposal();
    EXPECT_FALSE(a->proposal().has_value());
    EXPECT_EQ(simMap(), before);
}

TEST_F(GuiMapDrive, AnUnreadableRecordingIsSaidAndLaysNoLayer) {
    const SMapDriveView v = proposeFromRecordingFile(m_home.filePath(QStringLiteral("none.tsv")).toStdString(),
                                                     view->mapArray()->grid().values());
    EXPECT_FALSE(v.ok);
    CBoxAnswerer answerer;
    EXPECT_FALSE(view->showProposal(v));
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_TRUE(answerer.seen[0].text.startsWith(QStringLiteral("Nie można odczytać pliku zapisu diagnostyki: ")))
        << answerer.seen[0].text.toStdString();
    EXPECT_FALSE(view->mapArray()->proposal().has_value());
}

}  // namespace
