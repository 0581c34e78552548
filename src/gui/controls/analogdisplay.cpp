#include "controls/analogdisplay.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>

#include "lang/messages.h"
#include "qtscale.h"
#include "screens/scales.h"
#include "uitext.h"

CAnalogDisplay::CAnalogDisplay(QWidget* parent)
    : QWidget(parent), m_rpm(new CRPMClock(this)), m_tempr(new CTemprLPGClock(this)),
      m_press(new CPressClock(this)), m_bars(new CInjTimesBarDisplay(this)), m_scaleLabel(new QLabel(m_bars)),
      m_scaleBox(new QComboBox(m_bars)) {
    m_bars->setRange(0, 30);
    m_bars->setDecorated(true);
    m_scaleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_scaleBox->addItem(QString(), 0.0);
    for (double s : kBarScales)
        m_scaleBox->addItem(QStringLiteral("%1 ms").arg(s), s);
    retranslate();
    setBarScale(*m_choice);
    QObject::connect(m_scaleBox, &QComboBox::activated, this,
                     [this](int index) { setBarScale(m_scaleBox->itemData(index).toDouble()); });
}

void CAnalogDisplay::useScaleStore(double& store) {
    m_choice = &store;
    setBarScale(store);
}

void CAnalogDisplay::setBarScale(double choice) {
    *m_choice = choice;
    m_bars->setScaleChoice(choice);
    const int index = m_scaleBox->findData(choice);
    if (index >= 0 && index != m_scaleBox->currentIndex())
        m_scaleBox->setCurrentIndex(index);
}

void CAnalogDisplay::retranslate() {
    m_scaleLabel->setText(uiText(msg::kBarScaleLabel));
    m_scaleBox->setItemText(0, uiText(msg::kBarScaleFitted));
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
    // The scale choice stands at the right end of the bars' legend row.
    const QRect row = m_bars->legendArea();
    const QFont f = m_bars->font();
    m_scaleBox->setFont(f);
    m_scaleLabel->setFont(f);
    const int boxW = m_scaleBox->sizeHint().width();
    const int boxH = std::min(row.height() + 2, m_scaleBox->sizeHint().height());
    const int right = m_bars->width() - gap;
    m_scaleBox->setGeometry(right - boxW, row.top() + (row.height() - boxH) / 2, boxW, boxH);
    const int labelW = m_scaleLabel->fontMetrics().horizontalAdvance(m_scaleLabel->text()) + 8;
    m_scaleLabel->setGeometry(right - boxW - 6 - labelW, row.top(), labelW, row.height());
    update();
}

void CAnalogDisplay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
}
