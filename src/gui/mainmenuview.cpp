/*
 * Implements the behaviour shared by every upper-pane screen. The constructor fixes the design
 * size and ensures a state exists. refreshView translates the texts through the host's UI work and
 * then shows the data. The helpers return false or do nothing when the context has no device,
 * runner or host.
 */
#include "mainmenuview.h"

#include <QPainter>

#include "platform/uiwork.h"
#include "qtscale.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "screenstate.h"

CMainMenuView::CMainMenuView(EViewKind kind, const SViewContext& ctx, double dluX, double dluY,
                             QWidget* parent)
    : CScaledForm(dluX, dluY, parent), m_ctx(ctx), m_kind(kind) {
    // Every screen is designed for the upper pane of the 1024 x 746 window.
    setDesignSize(QSize(CScreenInfo::kDesignWidth, kUpperPaneDesignHeight));
    // Without a frame's state the view creates and owns one, so state() can always dereference
    // m_ctx.state.
    if (!m_ctx.state) {
        m_ownState = std::make_unique<SScreenState>();
        m_ctx.state = m_ownState.get();
    }
}

CMainMenuView::~CMainMenuView() = default;

void CMainMenuView::initialUpdate() { scaleForm(); }

void CMainMenuView::refreshView() {
    // Without a host the texts stay as they are; the data is still shown.
    if (m_ctx.host)
        runUiWork(*m_ctx.host, [this] { translateTexts(); });
    showData();
}

bool CMainMenuView::deviceConnected() const { return m_ctx.device && m_ctx.device->isConnected(); }

bool CMainMenuView::commandRunning() const { return m_ctx.runner && m_ctx.runner->isRunning(); }

SScreenState& CMainMenuView::state() const { return *m_ctx.state; }

void CMainMenuView::showMessage(const std::string& text, EMsgIcon icon) const {
    if (m_ctx.host)
        m_ctx.host->messageBox(text, icon, EMsgButtons::Ok);
}

// The base fills itself with the window colour, so a screen that draws nothing shows no leftovers
// beneath it.
void CMainMenuView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
}
