#include "controls/bardisplay.h"

#include <QPaintEvent>
#include <QPainter>

#include "controls/fittext.h"
#include "qtscale.h"
#include "screens/stripformat.h"
#include "theme.h"

namespace {

QColor toColor(SRgb c) { return QColor(c.r, c.g, c.b); }

QString timeText(double v) { return QString::asprintf("%.2f", v); }

}  // namespace

CBarDisplayBase::CBarDisplayBase(int gap, int topMargin, int bottomMargin, int valuesPerCell,
                                 QWidget* parent)
    : QWidget(parent), m_gap(gap), m_top(topMargin), m_bottom(bottomMargin),
      m_perCell(valuesPerCell) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont f = font();
    f.setPixelSize(scaledFontPixels(-24));
    setFont(f);
    setCellCount(8);
}

void CBarDisplayBase::setRange(double minimum, double maximum) {
    m_min = minimum;
    m_max = maximum;
    update();
}

void CBarDisplayBase::setCellCount(int count) {
    if (count < 0)
        count = 0;
    m_values.assign(count, std::vector<double>(m_perCell, 0.0));
    layoutCells();
    update();
}

double CBarDisplayBase::cellValue(int cell, int which) const {
    if (cell < 0 || cell >= cellCount() || which < 0 || which >= m_perCell)
        return 0.0;
    return m_values[cell][which];
}

QRect CBarDisplayBase::barArea() const {
    int top = screenInfo().scaleY(m_top);
    int bottom = height() - screenInfo().scaleY(m_bottom);
    return QRect(0, top, width(), qMax(0, bottom - top));
}

QRect CBarDisplayBase::textArea() const {
    QRect b = barArea();
    return QRect(0, b.bottom() + 1, width(), qMax(0, height() - 2 - (b.bottom() + 1)));
}

int CBarDisplayBase::barTopFor(double v) const {
    QRect b = barArea();
    return ::barTop(b.top() + b.height(), b.height(), v, m_min, m_max);
}

void CBarDisplayBase::layoutCells() {
    m_cells = barCells(0, width(), cellCount(), screenInfo().scaleX(m_gap));
}

void CBarDisplayBase::resizeEvent(QResizeEvent*) { layoutCells(); }

bool CBarDisplayBase::setCellValues(int cell, const std::vector<double>& values) {
    if (cell < 0 || cell >= cellCount() || static_cast<int>(values.size()) != m_perCell)
        return false;
    for (double v : values)
        if (!barValueInRange(v, m_min, m_max))
            return false;
    if (values == m_values[cell])
        return true;
    // Repaint only what changed: the band between the old and new bar tops and the texts.
    QRect b = barArea();
    int lo = b.top() + b.height(), hi = lo;
    for (int i = 0; i < m_perCell; ++i) {
        int a = barTopFor(m_values[cell][i]), n = barTopFor(values[i]);
        if (a != n) {
            lo = qMin(lo, qMin(a, n));
            hi = qMax(hi, qMax(a, n));
        }
    }
    m_values[cell] = values;
    if (cell < static_cast<int>(m_cells.size())) {
        const SBarCell& c = m_cells[cell];
        if (hi > lo)
            update(QRect(c.left, lo - 1, c.width, hi - lo + 2));
        update(QRect(c.left, textArea().top(), c.width, textArea().height()));
    }
    return true;
}

void CBarDisplayBase::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // Inside frame of width 1, its bottom 2 pixels above the client bottom.
    p.setPen(QPen(axisLineColor(palette()), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, width() - 1, height() - 3));
    p.setFont(font());
    // Only the cells the update touches (a new value repaints its own cell).
    for (int i = 0; i < cellCount() && i < static_cast<int>(m_cells.size()); ++i)
        if (e->region().intersects(QRect(m_cells[i].left, 0, m_cells[i].width, height())))
            paintCell(p, i);
}

CInjTimesBarDisplay::CInjTimesBarDisplay(QWidget* parent) : CBarDisplayBase(15, 5, 60, 2, parent) {}

bool CInjTimesBarDisplay::setValues(int cell, double petrolMs, double lpgMs) {
    return setCellValues(cell, {petrolMs, lpgMs});
}

void CInjTimesBarDisplay::paintCell(QPainter& p, int i) {
    const SBarCell& c = cells()[i];
    QRect b = barArea();
    int bottom = b.top() + b.height();
    int half = c.width / 2;
    int petrolTop = barTopFor(m_values[i][0]);
    int lpgTop = barTopFor(m_values[i][1]);
    p.fillRect(QRect(c.left, petrolTop, half, bottom - petrolTop), toColor(stripcolors::kPetrolRed));
    p.fillRect(QRect(c.left + half, lpgTop, c.width - half, bottom - lpgTop),
               toColor(stripcolors::kLpgBlue));
    QRect t = textArea();
    int upperH = t.height() / 2;
    p.setPen(inkOn(toColor(stripcolors::kPetrolRed), palette()));
    drawFittedText(p, QRect(c.left, t.top(), c.width, upperH), timeText(m_values[i][0]),
                   Qt::AlignCenter, false);
    p.setPen(inkOn(toColor(stripcolors::kLpgBlue), palette()));
    drawFittedText(p, QRect(c.left, t.top() + upperH, c.width, t.height() - upperH),
                   timeText(m_values[i][1]), Qt::AlignCenter, false);
}

CGasTimesBarDisplay::CGasTimesBarDisplay(QWidget* parent) : CBarDisplayBase(10, 5, 40, 1, parent) {}

bool CGasTimesBarDisplay::setValue(int cell, double ms) { return setCellValues(cell, {ms}); }

void CGasTimesBarDisplay::paintCell(QPainter& p, int i) {
    const SBarCell& c = cells()[i];
    QRect b = barArea();
    int bottom = b.top() + b.height();
    int top = barTopFor(m_values[i][0]);
    p.fillRect(QRect(c.left, top, c.width, bottom - top), toColor(stripcolors::kPetrolRed));
    QRect t = textArea();
    p.setPen(inkOn(toColor(stripcolors::kPetrolRed), palette()));
    drawFittedText(p, QRect(c.left, t.top(), c.width, t.height()), timeText(m_values[i][0]),
                   Qt::AlignCenter, false);
}
