#include "mainmenuview.h"

#include <QPainter>

CMainMenuView::CMainMenuView(EViewKind kind, const SViewContext& ctx, double dluX, double dluY,
                             QWidget* parent)
    : CScaledForm(dluX, dluY, parent), m_ctx(ctx), m_kind(kind) {}

void CMainMenuView::initialUpdate() { scaleForm(); }

void CMainMenuView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(212, 212, 212));
}
