/*
 * Shows one framed lamp and one numbered button per cylinder, with only as many visible as
 * serviceLampCount gives for the device's injector count. Lamp reads run on m_task. Each read's
 * cylinder gas mask goes into m_lampState, and paintLamps turns that state into the green or grey
 * colours. A button press toggles its cylinder in m_lampState against the newest sample's fuel
 * state, then sends the resulting mask as a command once any lamp read has ended.
 */
#include "servicetoolsview.h"

#include <QGroupBox>
#include <QPushButton>

#include <memory>

#include "commandrunner.h"
#include "screenstate.h"
#include "controls/colorstatic.h"
#include "lang/messages.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "screens/gaugegeometry.h"
#include "screens/servicetools.h"
#include "screens/workshopactions.h"
#include "uitext.h"

const QColor CServiceToolsView::kGasColor(0, 200, 0);
const QColor CServiceToolsView::kPetrolColor(90, 90, 90);

CServiceToolsView::CServiceToolsView(const SViewContext& ctx, QWidget* parent)
    : CMainMenuView(EViewKind::ServiceTools, ctx, 2.8, 2.8, parent), m_group(new QGroupBox(this)),
      m_task(new CBackgroundTask(this)) {
    setDesignFontHeight(-16);
    for (int i = 0; i < kServiceLampMax; ++i) {
        m_lamps[i] = new CColorStatic(this);
        m_lamps[i]->setFramed(true);
        m_buttons[i] = new QPushButton(QString::number(i + 1), this);
        // Each button captures its own index, so button i toggles cylinder i; its caption is i +
        // 1.
        QObject::connect(m_buttons[i], &QPushButton::clicked, this, [this, i] { onCylinderButton(i); });
    }
    layoutControls();
    paintLamps();
}

// The read's completion captures this, so destruction blocks until any read running on m_task has
// ended.
CServiceToolsView::~CServiceToolsView() { m_task->waitDone(); }

void CServiceToolsView::layoutControls() {
    placeDlu(m_group, 7, 7, 346, 100);
    for (int i = 0; i < kServiceLampMax; ++i) {
        // Each lamp sits 41 dialog units right of the previous one, so lamp 3 starts at 20 + 3 *
        // 41 = 143. Its button sits below it at the same x.
        placeDlu(m_lamps[i], 20 + i * 41, 32, 30, 24);
        placeDlu(m_buttons[i], 20 + i * 41, 66, 30, 20);
    }
    scaleForm();
}

IWorkshopActions* CServiceToolsView::doc() const { return m_ctx.device ? m_ctx.device->workshop() : nullptr; }

bool CServiceToolsView::readBusy() const { return m_task->isBusy(); }

bool CServiceToolsView::hasChild(int32_t id) const { return id == ServiceToolsId::kInjectorGroup; }

void CServiceToolsView::setChildText(int32_t, const std::string& text) {
    m_group->setTitle(QString::fromStdString(text));
}

void CServiceToolsView::showData() {
    const bool up = doc() && deviceConnected();
    // Lamps and buttons 5 to 8 are shown for the controllers that have them.
    const int shown = serviceLampCount(m_ctx.device ? m_ctx.device->injectorCount() : 0);
    for (int i = 0; i < kServiceLampMax; ++i) {
        m_lamps[i]->setVisible(i < shown);
        m_buttons[i]->setVisible(i < shown);
        // Lamps and buttons past the shown count stay disabled too. All are disabled while no
        // device is connected.
        m_lamps[i]->setEnabled(up && i < shown);
        m_buttons[i]->setEnabled(up && i < shown);
    }
    if (up)
        readLamps();
}

void CServiceToolsView::onTimerTick() {
    // The shared lamp-read counter decides which ticks read. A read is also skipped while a
    // command is running.
    if (!state().serviceLampReads.tick())
        return;
    if (doc() && deviceConnected() && !commandRunning())
        readLamps();
}

void CServiceToolsView::readLamps() {
    IWorkshopActions* d = doc();
    // Only one read runs at a time; a tick during a busy read does nothing.
    if (!d || m_task->isBusy())
        return;
    auto sample = std::make_shared<CDiag>();
    m_task->start([d, sample] { return d->readSample(*sample); },
                  [this, sample](bool ok) {
                      // The lamps are repainted only when showCylinderMask reports true for the
                      // new mask.
                      if (ok && m_lampState.showCylinderMask(sample->cylinderGasMask(), m_ctx.device->injectorCount()))
                          paintLamps();
                  });
}

void CServiceToolsView::paintLamps() {
    for (int i = 0; i < kServiceLampMax; ++i)
        m_lamps[i]->setColors(m_lampState.lit(i) ? kGasColor : kPetrolColor, Qt::black);
}

void CServiceToolsView::onCylinderButton(int i) {
    IWorkshopActions* d = doc();
    if (!d)
        return;
    const std::optional<CDiag> newest = d->newestSample();
    // Without any sample, toggle gets a fuel state of 0.
    const uint8_t fuel = newest ? newest->fuelState() : 0;
    std::optional<uint8_t> mask = m_lampState.toggle(i, fuel);
    if (!mask) {
        // Nothing happens off gas: the fitter is told why.
        showMessage(serviceButtonRefusal(fuel), EMsgIcon::Information);
        return;
    }
    paintLamps();
    // The lamp read must not run beside the command.
    m_task->waitDone();
    // A failed command is reported with the device setup failure message.
    runChecked([d, m = *mask] { return d->setServiceMask(m); }, failsWith(uiString(msg::kDeviceSetupFailed)));
}
