#include "mainview.h"

#include <QPushButton>

#include "bottomview.h"
#include "commandrunner.h"
#include "controls/fittext.h"
#include "controls/svgpicture.h"
#include "platform/uiwork.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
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

void CMainView::refreshView() {
    QFont f = font();
    f.setBold(true);
    setFittedButtonText(m_demo, uiText("DEMO"), f);
    m_demo->setVisible(!(m_ctx.device && m_ctx.device->isConnected()));
}

void CMainView::onDemo() {
    if (!m_ctx.device)
        return;
    m_demo->hide();
    runUiWork(*m_ctx.host, [this] {
        m_ctx.runner->run(QString(), [this] { m_ctx.device->startDemo(); });
    });
    if (m_ctx.strip)
        m_ctx.strip->setConnectionState(m_ctx.device->isConnected());
    refreshView();
}
