/*
 * Keeps a list of placed children with their design rectangles and recomputes their geometry and
 * the form font on every resize or scaleForm call. A design rectangle is first scaled to the
 * screen, then stretched by the form's size against its scaled design size. relayout runs last,
 * after the children have moved.
 */
#include "scaledform.h"

#include <algorithm>
#include <cmath>

#include "qtscale.h"

CScaledForm::CScaledForm(double dluX, double dluY, QWidget* parent)
    : QWidget(parent), m_dluX(dluX), m_dluY(dluY) {}

// Each edge is rounded on its own and the size is their difference, so adjacent rectangles share
// edges. With m_dluX 1.5, x 1 w 1 gives 2..3, and x 2 w 1 gives 3..5.
QRect CScaledForm::dluRect(int x, int y, int w, int h) const {
    int l = static_cast<int>(std::lround(x * m_dluX));
    int t = static_cast<int>(std::lround(y * m_dluY));
    int r = static_cast<int>(std::lround((x + w) * m_dluX));
    int b = static_cast<int>(std::lround((y + h) * m_dluY));
    return QRect(l, t, r - l, b - t);
}

void CScaledForm::place(QWidget* child, const QRect& designRect) {
    // A child placed again gets its design rectangle replaced instead of a second entry.
    for (auto& p : m_placed)
        if (p.child == child) {
            p.design = designRect;
            child->setGeometry(formRect(designRect));
            return;
        }
    m_placed.push_back({child, designRect});
    child->setGeometry(formRect(designRect));
}

void CScaledForm::setDesignFontHeight(int height) { m_fontHeight = height; }

QSizeF CScaledForm::layoutFactor() const {
    // A form nobody has sized yet is laid out at its scaled design size.
    if (m_designSize.isEmpty() || !testAttribute(Qt::WA_Resized) || width() <= 0 || height() <= 0)
        return QSizeF(1.0, 1.0);
    const CScreenInfo& s = screenInfo();
    double w = s.scaleX(m_designSize.width()), h = s.scaleY(m_designSize.height());
    // A design width scaled to 800 pixels in a form 1000 wide gives a width factor of 1.25.
    return QSizeF(w > 0 ? width() / w : 1.0, h > 0 ? height() / h : 1.0);
}

QRect CScaledForm::formRect(const QRect& designRect) const {
    QRect r = scaledRect(designRect);
    QSizeF f = layoutFactor();
    if (f == QSizeF(1.0, 1.0))
        return r;
    // Edges, not sizes, are stretched: neighbours stay neighbours.
    int l = static_cast<int>(std::lround(r.left() * f.width()));
    int t = static_cast<int>(std::lround(r.top() * f.height()));
    int rr = static_cast<int>(std::lround((r.left() + r.width()) * f.width()));
    int b = static_cast<int>(std::lround((r.top() + r.height()) * f.height()));
    return QRect(l, t, rr - l, b - t);
}

int CScaledForm::formFontPixels(int designHeight) const {
    QSizeF f = layoutFactor();
    // The smaller factor keeps text within the narrower direction; the pixel size never drops
    // below 6.
    double k = std::min(f.width(), f.height());
    return std::max(6, static_cast<int>(std::lround(scaledFontPixels(designHeight) * k)));
}

void CScaledForm::scaleForm() {
    QFont f = font();
    f.setPixelSize(formFontPixels(m_fontHeight));
    setFont(f);
    for (auto& p : m_placed)
        p.child->setGeometry(formRect(p.design));
    relayout();
}

void CScaledForm::resizeEvent(QResizeEvent*) { scaleForm(); }

QRect CScaledForm::placedRect(const QWidget* child) const {
    for (auto& p : m_placed)
        if (p.child == child)
            return p.design;
    return QRect();
}
