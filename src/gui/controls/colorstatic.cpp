/*
 * Paints a text label in its own colours. Each setter stores its value and calls update().
 * paintEvent fills the background unless the label is transparent, optionally draws a sunken
 * frame, and passes the text to drawFittedText, which shrinks the font until the text fits.
 */
#include "controls/colorstatic.h"

#include <QPainter>

#include "controls/fittext.h"
#include "theme.h"

CColorStatic::CColorStatic(QWidget* parent) : QWidget(parent) {}

void CColorStatic::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void CColorStatic::setColors(const QColor& background, const QColor& foreground) {
    // The repaint is skipped only when colours were already set and have not changed. The first
    // call always marks the colours as the label's own, even if they equal the defaults.
    if (m_ownColors && background == m_background && foreground == m_foreground)
        return;
    m_background = background;
    m_foreground = foreground;
    m_ownColors = true;
    update();
}

void CColorStatic::setAlignment(Qt::Alignment a) {
    m_alignment = a;
    update();
}

void CColorStatic::setWordWrap(bool wrap) {
    m_wrap = wrap;
    update();
}

void CColorStatic::setFramed(bool framed) {
    m_framed = framed;
    update();
}

void CColorStatic::setTransparent(bool transparent) {
    m_transparent = transparent;
    update();
}

void CColorStatic::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (!m_transparent)
        p.fillRect(r, m_background);
    if (m_framed) {
        // Dark edges on the top and left with light ones on the bottom and right make the field
        // look sunken.
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    // A transparent label whose colours were never set uses the palette's WindowText, not the
    // default black.
    p.setPen(m_transparent && !m_ownColors ? palette().color(QPalette::WindowText) : m_foreground);
    p.setFont(font());
    // Insets the text 2 px at the sides and 1 px at the top and bottom, so glyphs never touch the
    // frame lines.
    drawFittedText(p, r.adjusted(2, 1, -2, -1), m_text, m_alignment, m_wrap);
}
