/*
 * Runs the start screen. The constructor places the picture, the connection panel and the demo
 * button, stores the panel's port choice in the shared state, and turns its connect and rescan
 * into frame commands. showData decides from the link state which of the three widgets is visible
 * and refills the panel's ports. onDemo starts the demo on the command runner and then refreshes
 * the whole view.
 */
#include "mainview.h"

#include <QPushButton>

#include "bottomview.h"
#include "commandrunner.h"
#include "connectionpanel.h"
#include "framecommands.h"
#include "screenstate.h"
#include "controls/fittext.h"
#include "controls/svgpicture.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "lang/messages.h"
#include "uitext.h"

CMainView::CMainView(const SViewContext& ctx, QWidget* parent)
    : CMainMenuView(EViewKind::Main, ctx, 1.0, 1.0, parent),
      m_picture(new CSvgPicture(QStringLiteral(":/pictures/startview.svg"), this)),
      m_panel(new CConnectionPanel(this)),
      m_demo(new QPushButton(this)) {
    setDesignFontHeight(-16);
    // The picture keeps its 2:1 shape; the panel takes its place while nothing is connected.
    place(m_picture, QRect(112, 24, 800, 400));
    place(m_panel, QRect(24, 8, 976, 430));
    place(m_demo, QRect(437, 450, 150, 44));
    QObject::connect(m_demo, &QPushButton::clicked, this, [this] { onDemo(); });
    // The choice outlives the view; connecting and scanning are the frame's commands.
    m_panel->onChosen = [this](int port) {
        // A port of zero or less is not stored, so the last real choice is kept for the next
        // visit.
        if (m_ctx.state && port > 0)
            m_ctx.state->chosenPort = port;
    };
    m_panel->onConnect = [this] { emit commandRequested(kCmdConnect); };
    m_panel->onRescan = [this] { emit commandRequested(kCmdRescan); };
}

void CMainView::translateTexts() {
    QFont f = font();
    f.setBold(true);
    setFittedButtonText(m_demo, uiText(msg::kDemo), f);
}

void CMainView::showData() {
    const bool connected = deviceConnected();
    m_demo->setVisible(!connected);
    m_panel->setVisible(!connected && m_ctx.device != nullptr);
    // The picture shows exactly when the panel does not; isVisibleTo asks about the panel's own
    // flag, which still holds while the view itself is hidden.
    m_picture->setVisible(!m_panel->isVisibleTo(this));
    if (!connected && m_ctx.device) {
        m_panel->retranslate();
        const int chosen = m_ctx.state ? m_ctx.state->chosenPort : 0;
        // The stored port is offered as the choice, and whatever the panel settles on is written
        // back, so the state follows what is shown.
        m_panel->setPorts(m_ctx.device->portStates(), chosen);
        if (m_ctx.state)
            m_ctx.state->chosenPort = m_panel->chosenPort();
    }
}

void CMainView::onDemo() {
    if (!m_ctx.device)
        return;
    // Both are hidden before the demo starts; refreshView at the end shows them again only if the
    // device is still not connected.
    m_demo->hide();
    m_panel->hide();
    runReported([this] { m_ctx.device->startDemo(); });
    // The strip is told the link state directly, since the demo ran outside the frame's own
    // connection commands.
    if (m_ctx.strip)
        m_ctx.strip->setConnectionState(m_ctx.device->isConnected());
    refreshView();
}
