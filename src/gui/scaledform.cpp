#include "scaledform.h"

#include <cmath>

#include "screenscale.h"

CScaledForm::CScaledForm(double dluX, double dluY, QWidget* parent)
    : QWidget(parent), m_dluX(dluX), m_dluY(dluY) {}

QRect CScaledForm::dluRect(int x, int y, int w, int h) const {
    int l = static_cast<int>(std::lround(x * m_dluX));
    int t = static_cast<int>(std::lround(y * m_dluY));
    int r = static_cast<int>(std::lround((x + w) * m_dluX));
    int b = static_cast<int>(std::lround((y + h) * m_dluY));
    return QRect(l, t, r - l, b - t);
}

void CScaledForm::place(QWidget* child, const QRect& designRect) {
    for (auto& p : m_placed)
        if (p.child == child) {
            p.design = designRect;
            child->setGeometry(screenScale().scaleRect(designRect));
            return;
        }
    m_placed.push_back({child, designRect});
    child->setGeometry(screenScale().scaleRect(designRect));
}

void CScaledForm::setDesignFontHeight(int height) { m_fontHeight = height; }

void CScaledForm::scaleForm() {
    QFont f = font();
    f.setPixelSize(screenScale().fontPixelSize(m_fontHeight));
    setFont(f);
    for (auto& p : m_placed)
        p.child->setGeometry(screenScale().scaleRect(p.design));
}

QRect CScaledForm::placedRect(const QWidget* child) const {
    for (auto& p : m_placed)
        if (p.child == child)
            return p.design;
    return QRect();
}
