/*
 * Draws a round lamp. setOn and setColor store their value and repaint. paintEvent fills a centred
 * circle with a radial gradient that is lighter toward the top left, in m_color when lit or dark
 * grey when off.
 */
#include "controls/led.h"

#include <QPainter>
#include <QRadialGradient>

CLed::CLed(QWidget* parent) : QWidget(parent) {}

void CLed::setOn(bool on) {
    if (on == m_on)
        return;
    m_on = on;
    update();
}

void CLed::setColor(const QColor& color) {
    m_color = color;
    update();
}

void CLed::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Two pixels less than the smaller side leave room for the 1 px outline. Nothing is drawn when
    // the widget is smaller than that.
    int side = qMin(width(), height()) - 2;
    if (side <= 0)
        return;
    QRectF r((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    QColor base = m_on ? m_color : QColor(70, 70, 70);
    QRadialGradient g(r.center() - QPointF(side / 6.0, side / 6.0), side / 1.6);
    g.setColorAt(0.0, base.lighter(m_on ? 170 : 130));
    g.setColorAt(1.0, base);
    p.setBrush(g);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(r);
}
