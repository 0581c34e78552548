#include "mapcorrview.h"

#include <QPushButton>

#include <algorithm>

#include "commandrunner.h"
#include "controls/bardisplay.h"
#include "controls/colorstatic.h"
#include "controls/fittext.h"
#include "lang/messages.h"
#include "lang/notice.h"
#include "maparray.h"
#include "screens/screenrules.h"
#include "screenstate.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "screens/edithistory.h"
#include "uitext.h"

CMapCorrView::CMapCorrView(const SViewContext& ctx, QWidget* parent)
    : CMainMenuView(EViewKind::MapCorr, ctx, 2.6, 2.1, parent), m_array(new CMapArray(this)),
      m_barCaption(new CColorStatic(this)), m_bar(new CGasTimesBarDisplay(this)), m_fuel(new QPushButton(this)) {
    setDesignFontHeight(-13);
    m_array->setHost(m_ctx.host);
    m_barCaption->setTransparent(true);
    m_barCaption->setAlignment(Qt::AlignCenter);
    m_barCaption->setWordWrap(true);
    m_bar->setCellCount(1);
    m_array->regionHandler = [this](EMapRegionOp op, int amount) { sendRegion(op, amount); };
    m_array->cellHandler = [this](int speedBand, int petrolBand, int value) { sendCell(speedBand, petrolBand, value); };
    m_array->selectionEditHandler = [this](const SMapComputed& edit, const std::string& what) {
        sendSelectionEdit(edit, what);
    };
    QObject::connect(m_fuel, &QPushButton::clicked, this, [this] { onSwitchFuel(); });
    layoutView();
}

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
    m_bar->setGeometry(x + side / 6, margin + captionH, side * 2 / 3, std::max(10, h - 3 * margin - captionH - buttonH));
}

void CMapCorrView::resizeEvent(QResizeEvent* e) {
    CMainMenuView::resizeEvent(e);
    layoutView();
}

bool CMapCorrView::hasChild(int32_t id) const {
    return id == MapId::kPetrolTimeCaption || id == MapId::kSwitchFuel;
}

void CMapCorrView::setChildText(int32_t id, const std::string& text) {
    if (id == MapId::kPetrolTimeCaption)
        m_barCaption->setText(QString::fromStdString(text));
    // The button's caption follows the fuel the controller reports (updateFuelCaption).
}

void CMapCorrView::updateFuelCaption() {
    // The button always offers the other fuel.
    setFittedButtonText(m_fuel, uiText(otherFuelOffered(m_fuelState).caption), font());
}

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

void CMapCorrView::onTimerTick() {
    if (!deviceConnected())
        return;
    std::optional<SLiveValues> v = m_ctx.device->newestValues();
    if (!v)
        return;
    m_fuelState = v->fuelState;
    updateFuelCaption();
    double t = v->petrolTimeMs;
    m_bar->setValue(0, std::clamp(t, m_bar->minimum(), m_bar->maximum()));
    m_array->grid().markOperatingPoint(v->rpm, t);
    m_array->update();
}

void CMapCorrView::onSwitchFuel() {
    if (!deviceConnected())
        return;
    const EFuelSwitch which = otherFuelOffered(m_fuelState).target;
    runChecked([&] { return m_ctx.device->switchFuel(which); },
               [](const SFuelSwitchResult& r) { return r.done ? SFailureText() : SFailureText(noticeText(r.notice), r.notice.icon()); });
}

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
        const CLPGSettings now = m_ctx.device->settingsRecord().value_or(*held);
        state().editHistory.recordMap(now.m_devInfo.m_serial, before, mapValuesOf(now), name);
        emit editRecorded();
    }
    m_array->update();
}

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
