#include "controls/analogdisplay.h"

#include <QPainter>

#include "qtscale.h"

CAnalogDisplay::CAnalogDisplay(QWidget* parent)
    : QWidget(parent), m_rpm(new CRPMClock(this)), m_tempr(new CTemprLPGClock(this)),
      m_press(new CPressClock(this)), m_bars(new CInjTimesBarDisplay(this)) {
    m_bars->setRange(0, 30);
}

void CAnalogDisplay::layoutDisplay(int cellCount) {
    // The dials take their design share of the height (280 of the 540 design
    // pixels) but no more than a third of the width each; the bars the rest.
    const CScreenInfo& s = screenInfo();
    int side = qMax(0, qMin(width() / 3, height() * 280 / 540));
    int left = qMax(0, (width() - 3 * side) / 2);
    CClock* dials[3] = {m_rpm, m_tempr, m_press};
    for (int i = 0; i < 3; ++i)
        dials[i]->setGeometry(left + i * side, 0, side, side);
    int gap = s.scaleX(8);
    m_bars->setGeometry(gap, side, qMax(0, width() - 2 * gap), qMax(0, height() - side - gap / 2));
    if (m_bars->cellCount() != cellCount)
        m_bars->setCellCount(cellCount);
    update();
}

void CAnalogDisplay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
}
