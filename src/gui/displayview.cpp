/*
 * Drives the dashboard view. The constructor places one analog display and ties it to the shared
 * bar-scale store. relayout stretches the display over the whole view and sizes its bars from the
 * connected controller's injector count. Each timer tick first works out the live mark and then
 * copies the newest live sample into the dials and bars, so a lost link still greys the old values
 * with their age.
 */
#include "displayview.h"

#include "screenstate.h"

#include "controls/analogdisplay.h"
#include "screens/deviceactions.h"
#include "lang/messages.h"
#include "link/diagdata.h"
#include "uitext.h"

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

void CDisplayView::showLiveMark(const std::optional<SLiveValues>& newest) {
    // A sample with an arrival time replaces the kept time, and a sample with 0 sets it back to 0.
    // No sample leaves the kept time alone, so the age of what the dials still show keeps growing.
    if (newest && newest->arrivedMs != 0)
        m_shownArrivedMs = newest->arrivedMs;
    else if (newest)
        m_shownArrivedMs = 0;  // a replay's values: never old
    SLiveValues shown;
    shown.arrivedMs = m_shownArrivedMs;
    const int64_t now = steadyClockMs();
    const QString age = liveValuesStale(shown, now)
                            ? uiText(msg::kLiveValuesStaleMark)
                                  .arg(QString::fromStdString(liveAgeText(*liveValuesAgeMs(shown, now))))
                            : QString();
    const bool demo = deviceConnected() && m_ctx.device->controllerTraits().cannedAnswers;
    m_display->setLiveMark(age, demo);
}

void CDisplayView::onTimerTick() {
    std::optional<SLiveValues> v = deviceConnected() ? m_ctx.device->newestValues() : std::nullopt;
    showLiveMark(v);
    if (!v)
        return;
    // Only the first updatedCylinderCount cylinders of the sample are written, from index 0 to
    // n-1.
    int n = updatedCylinderCount(m_ctx.device->injectorCount());
    for (int i = 0; i < n; ++i)
        m_display->setCylinder(i, v->cylinders[i].petrolMs, v->cylinders[i].lpgMs);
    m_display->setEngineSpeed(v->rpm);
    m_display->setPressure(v->gasPressureKPa);
    m_display->setGasTempr(v->gasTemprC);
    m_display->setLambda(lambdaReadings(*v));
}
