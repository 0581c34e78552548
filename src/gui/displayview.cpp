#include "displayview.h"

#include "screenstate.h"

#include "controls/analogdisplay.h"
#include "screens/deviceactions.h"

CDisplayView::CDisplayView(const SViewContext& ctx, QWidget* parent)
    : CMainMenuView(EViewKind::Display, ctx, 2.8, 2.5, parent), m_display(new CAnalogDisplay(this)) {
    placeDlu(m_display, 7, 7, 347, 157);
    m_display->useScaleStore(state().barScale);
}

void CDisplayView::initialUpdate() {
    CMainMenuView::initialUpdate();
    refreshView();
}

void CDisplayView::relayout() {
    // The display takes the whole view; the placeholder only marks where it starts.
    m_display->setGeometry(rect());
    int injCount = m_ctx.device ? m_ctx.device->injectorCount() : 0;
    m_display->layoutDisplay(barCellCount(injCount));
}

void CDisplayView::translateTexts() { m_display->retranslate(); }

void CDisplayView::showData() {
    // The dials and bars keep what they show (a lost link or a new language
    // only stops them moving).
    relayout();
    m_display->update();
}

void CDisplayView::onTimerTick() {
    if (!deviceConnected())
        return;
    std::optional<SLiveValues> v = m_ctx.device->newestValues();
    if (!v)
        return;
    int n = updatedCylinderCount(m_ctx.device->injectorCount());
    for (int i = 0; i < n; ++i)
        m_display->setCylinder(i, v->cylinders[i].petrolMs, v->cylinders[i].lpgMs);
    m_display->setEngineSpeed(v->rpm);
    m_display->setPressure(v->gasPressureKPa);
    m_display->setGasTempr(v->gasTemprC);
    m_display->setLambda(lambdaReadings(*v));
}
