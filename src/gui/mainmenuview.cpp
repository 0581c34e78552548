#include "mainmenuview.h"

#include <QPainter>

#include "qtscale.h"

CMainMenuView::CMainMenuView(EViewKind kind, const SViewContext& ctx, double dluX, double dluY,
                             QWidget* parent)
    : CScaledForm(dluX, dluY, parent), m_ctx(ctx), m_kind(kind) {
    // Every screen is designed for the upper pane of the 1024 x 746 window.
    setDesignSize(QSize(CScreenInfo::kDesignWidth, kUpperPaneDesignHeight));
}

void CMainMenuView::initialUpdate() { scaleForm(); }

void CMainMenuView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
}
