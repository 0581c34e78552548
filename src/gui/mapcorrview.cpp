/*
 * The map-correction screen: a CMapArray grid on the left, and on the right a column with the
 * petrol-time caption, a one-cell bar, a "from drive" button and a fuel-switch button. The grid's
 * region, cell and selection-edit handlers all end here. finishEdit or sendSelectionEdit writes
 * them to the controller only when a settings record, a connection and a runner are all present,
 * then makes the grid match the device and records the edit in the history on success. The timer
 * tick feeds live values into the bar, the fuel caption and the operating-point mark. Drive
 * proposals come from the current visit's database or a recording file, lie on the grid as a
 * layer, and are accepted per selected cell or dropped.
 */
#include "mapcorrview.h"

#include <QPushButton>

#include <algorithm>

#include "commandrunner.h"
#include "drivediagnosisdialog.h"
#include "replaycontrol.h"
#include "controls/bardisplay.h"
#include "controls/colorstatic.h"
#include "controls/fittext.h"
#include "lang/messages.h"
#include "lang/notice.h"
#include "lang/translate.h"
#include "maparray.h"
#include "screens/screenrules.h"
#include "screenstate.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "screens/edithistory.h"
#include "screens/workshopactions.h"
#include "uitext.h"

// The layout here runs before the view has its final size, so initialUpdate, showData and
// resizeEvent each lay it out again.
CMapCorrView::CMapCorrView(const SViewContext& ctx, QWidget* parent)
    : CMainMenuView(EViewKind::MapCorr, ctx, 2.6, 2.1, parent), m_array(new CMapArray(this)),
      m_barCaption(new CColorStatic(this)), m_bar(new CGasTimesBarDisplay(this)), m_fuel(new QPushButton(this)),
      m_fromDrive(new QPushButton(this)) {
    setDesignFontHeight(-13);
    m_array->setHost(m_ctx.host);
    m_barCaption->setTransparent(true);
    m_barCaption->setAlignment(Qt::AlignCenter);
    m_barCaption->setWordWrap(true);
    m_bar->setCellCount(1);
    // The grid never talks to the device itself; every edit it makes comes back through these
    // handlers.
    m_array->regionHandler = [this](EMapRegionOp op, int amount) { sendRegion(op, amount); };
    m_array->cellHandler = [this](int speedBand, int petrolBand, int value) { sendCell(speedBand, petrolBand, value); };
    m_array->selectionEditHandler = [this](const SMapComputed& edit, const std::string& what) {
        sendSelectionEdit(edit, what);
    };
    QObject::connect(m_fuel, &QPushButton::clicked, this, [this] { onSwitchFuel(); });
    m_fromDrive->setProperty("commandId", CMapArray::kMapDriveCommand);
    QObject::connect(m_fromDrive, &QPushButton::clicked, this, [this] { onFromDrive(); });
    m_array->acceptProposalHandler = [this] { acceptProposal(); };
    m_array->discardProposalHandler = [this] { discardProposal(); };
    layoutView();
}

// Example at 900×600: margin 10 and side 100, so the grid gets 770×580. The right column starts at
// x=790, with a caption of height 42 and buttons of height 46. The fuel button sits at y=544 and
// "from drive" at y=488, one margin above it. The bar is 66 wide at x=806 and fills the 426 pixels
// between the caption and the buttons.
void CMapCorrView::layoutView() {
    const int w = width(), h = height();
    const int margin = std::max(4, h / 60);
    const int side = std::max(60, w / 9);  // the bar's column on the right
    m_array->setGeometry(margin, margin, std::max(10, w - side - 3 * margin), std::max(10, h - 2 * margin));
    const int x = w - side - margin;
    const int captionH = std::max(18, h / 14);
    const int buttonH = std::max(22, h / 13);
    m_barCaption->setGeometry(x, margin, side, captionH);
    m_fuel->setGeometry(x, h - margin - buttonH, side, buttonH);
    m_fromDrive->setGeometry(x, h - 2 * (margin + buttonH), side, buttonH);
    m_bar->setGeometry(x + side / 6, margin + captionH, side * 2 / 3,
                       std::max(10, h - 4 * margin - captionH - 2 * buttonH));
}

void CMapCorrView::resizeEvent(QResizeEvent* e) {
    CMainMenuView::resizeEvent(e);
    layoutView();
}

// Only these two ids belong to this view; any other id is left to other views.
bool CMapCorrView::hasChild(int32_t id) const {
    return id == MapId::kPetrolTimeCaption || id == MapId::kSwitchFuel;
}

// Text sent for kSwitchFuel is dropped, because the button's caption is rebuilt from m_fuelState
// on every tick.
void CMapCorrView::setChildText(int32_t id, const std::string& text) {
    if (id == MapId::kPetrolTimeCaption)
        m_barCaption->setText(QString::fromStdString(text));
    // The button's caption follows the fuel the controller reports (updateFuelCaption).
}

void CMapCorrView::updateFuelCaption() {
    // The button always offers the other fuel.
    setFittedButtonText(m_fuel, uiText(otherFuelOffered(m_fuelState).caption), font());
    setFittedButtonText(m_fromDrive, uiText(msg::kMapDriveButton), font());
}

// Without a device or a settings record the grid keeps whatever it holds, but it is still
// repainted.
void CMapCorrView::loadGrid() {
    if (const std::optional<CLPGSettings> record = m_ctx.device ? m_ctx.device->settingsRecord() : std::nullopt)
        m_array->grid().loadFromSettings(*record);
    m_array->update();
}

void CMapCorrView::initialUpdate() {
    CMainMenuView::initialUpdate();
    layoutView();
    updateFuelCaption();
    loadGrid();
}

void CMapCorrView::showData() {
    updateFuelCaption();
    loadGrid();
    layoutView();
}

// Nothing changes until a connection exists and live values have arrived, so the fuel caption
// keeps its last state in between.
void CMapCorrView::onTimerTick() {
    if (!deviceConnected())
        return;
    std::optional<SLiveValues> v = m_ctx.device->newestValues();
    if (!v)
        return;
    m_fuelState = v->fuelState;
    updateFuelCaption();
    double t = v->petrolTimeMs;
    // Only the bar gets the time clamped to its own range; the grid's operating-point mark takes
    // the raw time, so a value off the bar's scale still marks its cell.
    m_bar->setValue(0, std::clamp(t, m_bar->minimum(), m_bar->maximum()));
    m_array->grid().markOperatingPoint(v->rpm, t);
    m_array->update();
}

void CMapCorrView::onSwitchFuel() {
    if (!deviceConnected())
        return;
    // The target is worked out from the last fuel state a tick reported; the failure mapper
    // returns an empty text when the switch was done and the notice's text and icon otherwise.
    const EFuelSwitch which = otherFuelOffered(m_fuelState).target;
    runChecked([&] { return m_ctx.device->switchFuel(which); },
               [](const SFuelSwitchResult& r) { return r.done ? SFailureText() : SFailureText(noticeText(r.notice), r.notice.icon()); });
}

// Returns early when offline or without a record or runner, so the grid keeps its local change and
// nothing is settled or recorded. before must be taken from the record before work runs, because a
// successful write updates the record.
void CMapCorrView::finishEdit(const std::function<bool()>& work, const std::string& name) {
    const std::optional<CLPGSettings> held = m_ctx.device ? m_ctx.device->settingsRecord() : std::nullopt;
    // With the link down the grid alone holds the change.
    if (!held || !deviceConnected() || !m_ctx.runner)
        return;
    // The settings still hold the cells as the controller had them before the edit.
    const TMapValues before = mapValuesOf(*held);
    const std::optional<bool> ok = runChecked(work, failsWith(uiString(msg::kMapWriteFailed)));
    // Nothing sent (another command was running, or an error was shown): the
    // grid shows the settings again.
    const bool written = ok && *ok;
    m_ctx.device->settleMapEdit(m_array->grid(), written);
    if (written) {
        // If the record disappears after the write, the held one stands in, and the history entry
        // then shows no change.
        const CLPGSettings now = m_ctx.device->settingsRecord().value_or(*held);
        state().editHistory.recordMap(now.m_devInfo.m_serial, before, mapValuesOf(now), name);
        emit editRecorded();
    }
    m_array->update();
}

// Example: Add 5 on two rectangles gives "add 5 A, B", where A and B are mapRectLabel results.
// Clear gives "clear A", because its verb carries no trailing space and no amount.
void CMapCorrView::sendRegion(EMapRegionOp op, int amount) {
    std::vector<SMapRect> rects = m_array->grid().selectionRectangles();
    const char* verb = op == EMapRegionOp::Add        ? "add "
                       : op == EMapRegionOp::Subtract ? "sub "
                       : op == EMapRegionOp::Set      ? "set "
                                                      : "clear";
    std::string name = verb + (op == EMapRegionOp::Clear ? std::string() : std::to_string(amount));
    for (size_t i = 0; i < rects.size(); ++i)
        name += (i ? ", " : " ") + mapRectLabel(rects[i]);
    finishEdit([&] { return m_ctx.device->sendMapRegions(rects, op, amount); }, name);
}

void CMapCorrView::sendCell(int speedBand, int petrolBand, int value) {
    finishEdit([&] { return m_ctx.device->sendMapCell(speedBand, petrolBand, value); },
               "cell " + mapRectLabel({speedBand, petrolBand, 1, 1}) + " = " + std::to_string(value));
}

// The brought-in cells are shown even when nothing can be sent, since the grid takes the clamped
// values in either case.
void CMapCorrView::sendSelectionEdit(const SMapComputed& edit, const std::string& what) {
    // The cells brought into -50..+50, named before anything is sent.
    if (!edit.broughtIn.empty() && m_ctx.host) {
        std::string text = uiString(msg::kMapBroughtIn);
        for (const SMapBroughtIn& b : edit.broughtIn)
            text += "\n" + mapRectLabel({b.speedBand, b.petrolBand, 1, 1}) + ": " + std::to_string(b.computed) +
                    " -> " + std::to_string(b.kept);
        m_ctx.host->messageBox(text, EMsgIcon::Information, EMsgButtons::Ok);
    }
    const std::optional<CLPGSettings> held = m_ctx.device ? m_ctx.device->settingsRecord() : std::nullopt;
    // Offline, only the cells that differ from the grid are set, and no history entry is made.
    if (!held || !deviceConnected() || !m_ctx.runner) {
        // With the link down the grid alone holds the change.
        for (int r = 0; r < kMapGridRows; ++r)
            for (int p = 0; p < kMapGridCols; ++p)
                if (edit.cells[r][p] != m_array->grid().values()[r][p])
                    m_array->grid().setCellValue(r, p, edit.cells[r][p]);
        m_array->update();
        return;
    }
    const TMapValues before = mapValuesOf(*held);
    const std::optional<bool> ok = runChecked(
        [&] { return m_ctx.device->sendMapEdit(before, edit.cells, what) == EMapEditResult::Written; },
        failsWith(uiString(msg::kMapWriteFailed) + "\n" + uiString(msg::kMapEditReadBack)));
    // Whatever came of it, the record holds what was read back from the controller.
    loadGrid();
    if (ok && *ok) {
        const CLPGSettings now = m_ctx.device->settingsRecord().value_or(*held);
        state().editHistory.recordMap(now.m_devInfo.m_serial, before, mapValuesOf(now), what);
        emit editRecorded();
    }
}

// ---- corrections per cell from a drive --------------------------------------------------------

void CMapCorrView::onFromDrive() {
    // The proposal starts from the cells as the screen shows them.
    const TMapValues current = m_array->grid().values();
    IWorkshopActions* workshop = m_ctx.device ? m_ctx.device->workshop() : nullptr;
    const std::string database = workshop ? workshop->databasePath() : std::string();
    const int64_t visit = workshop ? workshop->currentVisit() : 0;
    // The visit database is used only when both a visit id and a path exist; otherwise the file
    // chooser runs at once.
    if (visit != 0 && !database.empty()) {
        // Reading two hours of driving takes a moment: on the worker.
        const std::optional<SMapDriveView> view = runReported(
            [&] { return proposeFromVisitDrive(database, visit, current); }, uiText(msg::kMapDriveWait));
        // An empty result from the worker ends the command; it does not fall back to a file. Only
        // noDrive falls through.
        if (!view)
            return;
        if (!view->noDrive) {
            showProposal(*view);
            return;
        }
    }
    // No visit, or one without a kept drive: a recording file instead.
    const std::string path = chooseRecordingFile(this, uiText(msg::kMapDriveChooseFile));
    // An empty path means the chooser was cancelled.
    if (path.empty())
        return;
    if (const std::optional<SMapDriveView> view =
            runReported([&] { return proposeFromRecordingFile(path, current); }, uiText(msg::kMapDriveWait)))
        showProposal(*view);
}

// The notice is shown before the ok check, so a failed proposal still explains itself. withText
// false only replaces the layer, silently.
bool CMapCorrView::showProposal(const SMapDriveView& view, bool withText) {
    if (!view.notice.empty() && m_ctx.host && withText)
        m_ctx.host->messageBox(noticeText(view.notice), view.notice.icon(), EMsgButtons::Ok);
    if (!view.ok)
        return false;
    const SMapProposal& m = view.proposal;
    // A proposal with no cells removes the layer instead of showing an empty one.
    m_array->setProposal(m.cells.empty() ? std::nullopt : std::optional<TMapProposalCells>(m.proposed));
    if (withText) {
        // The evidence beside the layer, to read while accepting the cells.
        auto* text = new CDriveDiagnosisDialog(
            QString::fromStdString(mapProposalHeadline(m) + "\n\n" + translateMessage(msg::kMapDriveLayerHint) +
                                   "\n\n" + mapProposalEvidence(m)),
            this);
        text->setWindowTitle(uiText(msg::kMapDriveButton));
        // The evidence window is modeless and deletes itself on close, so the layer can be worked
        // while it stays open.
        text->setAttribute(Qt::WA_DeleteOnClose);
        text->show();
    }
    return true;
}

void CMapCorrView::acceptProposal() {
    const std::optional<TMapProposalCells>& proposal = m_array->proposal();
    if (!proposal || m_array->selectedProposals() == 0)
        return;
    const TMapValues before = m_array->grid().values();
    TMapValues after = before;
    // left starts as the whole layer; each accepted cell is cleared from it, so it ends holding
    // the cells still on offer.
    TMapProposalCells left = *proposal;
    for (int r = 0; r < kMapGridRows; ++r)
        for (int c = 0; c < kMapGridCols; ++c) {
            std::optional<int>& v = left[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (!v || !m_array->grid().isSelected(r, c))
                continue;
            after[static_cast<size_t>(r)][static_cast<size_t>(c)] = *v;
            m_array->grid().setCellValue(r, c, *v);
            v.reset();
        }
    bool written = false;
    // written is set only if the work lambda runs; if finishEdit returns early it stays false.
    finishEdit([&] { return written = m_ctx.device->sendMapChange(before, after, "from drive"); }, "from drive");
    // Taken (or the link down, the grid alone holding it): the cells leave the layer.
    if (written || !deviceConnected()) {
        bool any = false;
        for (const auto& row : left)
            for (const auto& v : row)
                any = any || v.has_value();
        // Once the last cell is taken, the layer goes away entirely rather than staying as an
        // empty layer.
        m_array->setProposal(any ? std::optional<TMapProposalCells>(left) : std::nullopt);
    }
}

// Dropping the layer leaves the grid's cell values as they are.
void CMapCorrView::discardProposal() { m_array->setProposal(std::nullopt); }
