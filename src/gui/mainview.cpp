#include "mainview.h"

#include <QPushButton>

#include "bottomview.h"
#include "commandrunner.h"
#include "controls/fittext.h"
#include "controls/svgpicture.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "lang/messages.h"
#include "uitext.h"

CMainView::CMainView(const SViewContext& ctx, QWidget* parent)
    : CMainMenuView(EViewKind::Main, ctx, 1.0, 1.0, parent),
      m_picture(new CSvgPicture(QStringLiteral(":/pictures/startview.svg"), this)),
      m_demo(new QPushButton(this)) {
    setDesignFontHeight(-16);
    // The picture keeps its 2:1 shape.
    place(m_picture, QRect(112, 24, 800, 400));
    place(m_demo, QRect(437, 450, 150, 44));
    QObject::connect(m_demo, &QPushButton::clicked, this, [this] { onDemo(); });
}

void CMainView::translateTexts() {
    QFont f = font();
    f.setBold(true);
    setFittedButtonText(m_demo, uiText(msg::kDemo), f);
}

void CMainView::showData() { m_demo->setVisible(!deviceConnected()); }

void CMainView::onDemo() {
    if (!m_ctx.device)
        return;
    m_demo->hide();
    runReported([this] { m_ctx.device->startDemo(); });
    if (m_ctx.strip)
        m_ctx.strip->setConnectionState(m_ctx.device->isConnected());
    refreshView();
}
