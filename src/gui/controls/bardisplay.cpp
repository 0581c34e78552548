/*
 * Draws bar charts with one cell per cylinder. CBarDisplayBase keeps the values in m_values, one
 * vector of m_perCell numbers per cell, and lays the cells out across the width to the right of an
 * optional axis. It paints the frame and optional decorations, then each cell through the
 * subclass's paintCell. Values enter only through setCellValues, which checks them against the
 * range, refits the full scale in the fitted mode, and repaints the whole widget or just the
 * touched cell. fullScale and barTopFor turn a value into the y that bars, ticks and the overflow
 * notch share.
 */
#include "controls/bardisplay.h"

#include <QFontInfo>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "controls/fittext.h"
#include "lang/messages.h"
#include "qtscale.h"
#include "screens/scales.h"
#include "screens/stripformat.h"
#include "uitext.h"
#include "theme.h"

namespace {

QColor toColor(SRgb c) { return QColor(c.r, c.g, c.b); }

// Two decimals for every value written under a bar, e.g. 3.456 becomes "3.46".
QString timeText(double v) { return QString::asprintf("%.2f", v); }

}  // namespace

CBarDisplayBase::CBarDisplayBase(int gap, int topMargin, int bottomMargin, int valuesPerCell,
                                 QWidget* parent)
    : QWidget(parent), m_gap(gap), m_top(topMargin), m_bottom(bottomMargin),
      m_perCell(valuesPerCell) {
    // paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont f = font();
    f.setPixelSize(scaledFontPixels(-24));
    setFont(f);
    // A new chart starts with eight cells of zeros, already laid out.
    setCellCount(8);
}

// Only stores the bounds and repaints: held values are not rechecked against the new range and the
// fitted scale is not refitted.
void CBarDisplayBase::setRange(double minimum, double maximum) {
    m_min = minimum;
    m_max = maximum;
    update();
}

void CBarDisplayBase::setScaleChoice(std::optional<double> choice) {
    m_scaleChoice = choice;
    // Fitting starts from the finest scale and grows to what is held.
    m_fitted = kBarScales.front();
    // Refits at once, so the scale matches values already held instead of waiting for the next
    // value.
    refitScale();
    update();
}

// No choice gives the range's maximum and a positive choice gives itself. A choice of 0 or less
// gives the fitted scale, e.g. 12 when m_fitted is 12.
double CBarDisplayBase::fullScale() const {
    if (!m_scaleChoice)
        return m_max;
    return *m_scaleChoice > 0.0 ? *m_scaleChoice : m_fitted;
}

// Fits only in the fitted mode; with no choice or a fixed positive one the scale never moves here.
bool CBarDisplayBase::refitScale() {
    if (!m_scaleChoice || *m_scaleChoice > 0.0)
        return false;
    // Starting at 0 means negative values never count, and a chart of zeros fits from 0.
    double largest = 0.0;
    for (const auto& cell : m_values)
        for (double v : cell)
            largest = std::max(largest, v);
    const double next = fittedBarScale(largest, m_fitted);
    if (next == m_fitted)
        return false;
    m_fitted = next;
    return true;
}

// Decorations change axisWidth, which moves every cell's left edge, so the cells are laid out
// again.
void CBarDisplayBase::setDecorated(bool on) {
    m_decorated = on;
    layoutCells();
    update();
}

// The legend's row, and room for half a tick label above the top of the scale.
int CBarDisplayBase::legendHeight() const { return m_decorated ? fontMetrics().height() * 3 / 2 + 6 : 0; }

// Room for a tick label as wide as "00.0" plus 12 pixels for the tick mark and spacing; without
// decorations the cells start at x = 0.
int CBarDisplayBase::axisWidth() const {
    return m_decorated ? fontMetrics().horizontalAdvance(QStringLiteral("00.0")) + 12 : 0;
}

int CBarDisplayBase::numberHeight() const { return m_decorated ? fontMetrics().height() + 2 : 0; }

QRect CBarDisplayBase::axisArea() const {
    QRect b = barArea();
    return QRect(0, b.top(), axisWidth(), b.height());
}

// The row begins after the axis, at the scaled top margin. It is font height + 6 tall, while
// legendHeight reserves half a font height more for the top tick label.
QRect CBarDisplayBase::legendArea() const {
    return QRect(axisWidth(), screenInfo().scaleY(m_top), std::max(0, width() - axisWidth()),
                 m_decorated ? fontMetrics().height() + 6 : 0);
}

// Must add up the same widths as the legend loop in paintDecorations: a swatch two thirds of the
// font height, 4 pixels, the text, and one font height of space. With font height 24 and a text 50
// wide, one entry adds 16 + 4 + 50 + 24 = 94.
int CBarDisplayBase::legendEnd() const {
    const QFontMetrics fm(font());
    int x = legendArea().left() + screenInfo().scaleX(m_gap);
    for (const auto& entry : legend())
        x += fm.height() * 2 / 3 + 4 + fm.horizontalAdvance(entry.second) + fm.height();
    return x;
}

QRect CBarDisplayBase::numberArea() const {
    QRect b = barArea();
    return QRect(0, b.bottom() + 1, width(), numberHeight());
}

// Every cell is reset to m_perCell zeros even when the count is unchanged, so a caller that wants
// to keep values must skip the call. A negative count gives an empty chart.
void CBarDisplayBase::setCellCount(int count) {
    if (count < 0)
        count = 0;
    m_values.assign(count, std::vector<double>(m_perCell, 0.0));
    refitScale();
    layoutCells();
    update();
}

// An out-of-range cell or value index reads as 0, the same as a held zero.
double CBarDisplayBase::cellValue(int cell, int which) const {
    if (cell < 0 || cell >= cellCount() || which < 0 || which >= m_perCell)
        return 0.0;
    return m_values[cell][which];
}

// Bars stand between the legend under the top margin and the number row above the bottom margin;
// in a small widget the height stops at 0.
QRect CBarDisplayBase::barArea() const {
    int top = screenInfo().scaleY(m_top) + legendHeight();
    int bottom = height() - screenInfo().scaleY(m_bottom) - numberHeight();
    return QRect(0, top, width(), qMax(0, bottom - top));
}

QRect CBarDisplayBase::textArea() const {
    QRect b = barArea();
    // The value texts run from under the cylinder numbers down to 2 pixels above the client
    // bottom, where the frame's bottom line lies.
    const int top = b.bottom() + 1 + numberHeight();
    return QRect(0, top, width(), qMax(0, height() - 2 - top));
}

// Maps a value to the y of its bar's top through ::barTop, with the baseline at the bottom of
// barArea. Values above the full scale are clamped to it.
int CBarDisplayBase::barTopFor(double v) const {
    QRect b = barArea();
    const double scale = fullScale();
    // Above the full scale the bar stands at the top.
    return ::barTop(b.top() + b.height(), b.height(), std::min(v, scale), m_min, scale);
}

void CBarDisplayBase::layoutCells() {
    const int left = axisWidth();
    m_cells = barCells(left, width() - left, cellCount(), screenInfo().scaleX(m_gap));
}

void CBarDisplayBase::resizeEvent(QResizeEvent*) { layoutCells(); }

// Rejects, in this order, a missing cell, a wrong number of values and any value outside the
// range. A rejection leaves the chart untouched.
bool CBarDisplayBase::setCellValues(int cell, const std::vector<double>& values) {
    if (cell < 0 || cell >= cellCount() || static_cast<int>(values.size()) != m_perCell)
        return false;
    for (double v : values)
        if (!barValueInRange(v, m_min, m_max))
            return false;
    // An identical update counts as success but repaints nothing.
    if (values == m_values[cell])
        return true;
    const std::vector<double> before = m_values[cell];
    m_values[cell] = values;
    if (refitScale()) {
        // A new scale moves every bar and the axis.
        update();
        return true;
    }
    // With the scale unchanged, the old values go back briefly, so the loop below reads old tops
    // from m_values and new ones from values.
    m_values[cell] = before;
    // Repaint only what changed: the band between the old and new bar tops and the texts.
    QRect b = barArea();
    // Both ends start at the baseline, so the band runs from the highest old or new top down to
    // the baseline. E.g. old top 100, new top 80 and baseline 200 give an update at y 79 with
    // height 122. hi > lo only when some top moved.
    int lo = b.top() + b.height(), hi = lo;
    for (int i = 0; i < m_perCell; ++i) {
        int a = barTopFor(m_values[cell][i]), n = barTopFor(values[i]);
        if (a != n) {
            lo = qMin(lo, qMin(a, n));
            hi = qMax(hi, qMax(a, n));
        }
    }
    m_values[cell] = values;
    // A cell not yet laid out gets its values but no repaint.
    if (cell < static_cast<int>(m_cells.size())) {
        const SBarCell& c = m_cells[cell];
        if (hi > lo)
            update(QRect(c.left, lo - 1, c.width, hi - lo + 2));
        // The texts may change even when no bar top moves by a whole pixel.
        update(QRect(c.left, textArea().top(), c.width, textArea().height()));
    }
    return true;
}

void CBarDisplayBase::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Needed with the opaque-paint attribute: every pixel of the update region must be drawn here.
    p.fillRect(rect(), palette().color(QPalette::Window));
    // Inside frame of width 1, its bottom 2 pixels above the client bottom.
    p.setPen(QPen(axisLineColor(palette()), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, width() - 1, height() - 3));
    p.setFont(font());
    // Decorations are drawn whole on every paint; the painter clips them to the update region.
    if (m_decorated)
        paintDecorations(p);
    // Only the cells the update touches (a new value repaints its own cell).
    for (int i = 0; i < cellCount() && i < static_cast<int>(m_cells.size()); ++i)
        if (e->region().intersects(QRect(m_cells[i].left, 0, m_cells[i].width, height())))
            paintCell(p, i);
}

void CBarDisplayBase::paintDecorations(QPainter& p) {
    const QFontMetrics fm = fontMetrics();
    const QRect b = barArea();
    const QRect axis = axisArea();
    const int right = m_cells.empty() ? width() - 2 : m_cells.back().left + m_cells.back().width;
    // Ticks of the full scale with light lines across, so that a bar reads as a number.
    // The tick labels a size smaller than the values, so that several fit.
    QFont tickFont = font();
    // Three quarters of the value font's pixel size, at least 9; a 24-pixel font gives 18-pixel
    // tick labels.
    tickFont.setPixelSize(std::max(9, QFontInfo(font()).pixelSize() * 3 / 4));
    const QFontMetrics tfm(tickFont);
    p.setFont(tickFont);
    // How many tick rows fit at 1.5 label heights each, at least 3. E.g. a bar area 300 high with
    // 12-pixel labels allows 300 / 18 = 16.
    const int room = std::max(3, b.height() / std::max(1, tfm.height() * 3 / 2));
    for (const SAxisTick& t : axisTicks(m_min, fullScale(), room, 3)) {
        // Ticks use the bars' own mapping, so a bar top lines up with its value's tick.
        const int y = barTopFor(t.value);
        p.setPen(palette().color(QPalette::Midlight));
        p.drawLine(axis.right() + 1, y, right, y);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawLine(axis.right() - 4, y, axis.right(), y);
        p.drawText(QRect(2, y - tfm.height() / 2, axis.width() - 8, tfm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromStdString(t.label));
    }
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawLine(axis.right(), b.top(), axis.right(), b.bottom());
    // The unit above the axis, the legend beside it.
    const QRect legendRow = legendArea();
    p.drawText(QRect(2, legendRow.top(), axis.width() - 8, legendRow.height()), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("ms"));
    int x = legendRow.left() + screenInfo().scaleX(m_gap);
    const int sw = fm.height() * 2 / 3;
    for (const auto& [colour, text] : legend()) {
        // A square centred on the row; x advances by the same amounts that legendEnd adds.
        p.fillRect(QRect(x, legendRow.center().y() - sw / 2, sw, sw), colour);
        x += sw + 4;
        p.drawText(QRect(x, legendRow.top(), fm.horizontalAdvance(text) + 2, legendRow.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
        x += fm.horizontalAdvance(text) + fm.height();
    }
    // Cylinder numbers under the cells.
    const QRect numbers = numberArea();
    // Numbers are 1-based: the first cell is labelled 1.
    for (size_t i = 0; i < m_cells.size(); ++i)
        p.drawText(QRect(m_cells[i].left, numbers.top(), m_cells[i].width, numbers.height()), Qt::AlignCenter,
                   QString::number(i + 1));
}

// Two values per cell: index 0 is petrol and index 1 is LPG, matching setValues, the legend and
// paintCell.
CInjTimesBarDisplay::CInjTimesBarDisplay(QWidget* parent) : CBarDisplayBase(15, 5, 60, 2, parent) {}

bool CInjTimesBarDisplay::setValues(int cell, double petrolMs, double lpgMs) {
    return setCellValues(cell, {petrolMs, lpgMs});
}

std::vector<std::pair<QColor, QString>> CInjTimesBarDisplay::legend() const {
    return {{toColor(stripcolors::kPetrolRed), uiText(msg::kPetrol)}, {toColor(stripcolors::kLpgBlue), uiText(msg::kLpg)}};
}

namespace {

// A bar cut at the top of the scale says so with a notch of the background colour.
void markOverflow(QPainter& p, const QRect& bar, double value, double scale, const QColor& background) {
    // No notch for bars narrower than 6 pixels or for values that barLevel does not mark as
    // overflowing.
    if (!barLevel(value, scale).overflow || bar.width() < 6)
        return;
    // Half-width of the notch: a third of the bar, at most 8. A 30-pixel bar gets 8, a 12-pixel
    // bar gets 4.
    const int a = std::min(bar.width() / 3, 8);
    const QPoint top(bar.center().x(), bar.top() + 2);
    // save and restore keep the antialiasing and brush from leaking into the following fills.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawPolygon(QPolygon({top, QPoint(top.x() - a, top.y() + a), QPoint(top.x() + a, top.y() + a)}));
    p.restore();
}

}  // namespace

void CInjTimesBarDisplay::paintCell(QPainter& p, int i) {
    const SBarCell& c = cells()[i];
    QRect b = barArea();
    int bottom = b.top() + b.height();
    // The LPG bar takes the remainder, so an odd width of 31 splits as 15 and 16.
    int half = c.width / 2;
    int petrolTop = barTopFor(m_values[i][0]);
    int lpgTop = barTopFor(m_values[i][1]);
    const QRect petrolBar(c.left, petrolTop, half, bottom - petrolTop);
    const QRect lpgBar(c.left + half, lpgTop, c.width - half, bottom - lpgTop);
    p.fillRect(petrolBar, toColor(stripcolors::kPetrolRed));
    p.fillRect(lpgBar, toColor(stripcolors::kLpgBlue));
    markOverflow(p, petrolBar, m_values[i][0], fullScale(), toColor(stripcolors::kFormBackground));
    markOverflow(p, lpgBar, m_values[i][1], fullScale(), toColor(stripcolors::kFormBackground));
    QRect t = textArea();
    // The petrol time goes in the upper half of the text area and the LPG time in the lower, each
    // in ink chosen against its bar's colour.
    int upperH = t.height() / 2;
    p.setPen(inkOn(toColor(stripcolors::kPetrolRed), palette()));
    drawFittedText(p, QRect(c.left, t.top(), c.width, upperH), timeText(m_values[i][0]),
                   Qt::AlignCenter, false);
    p.setPen(inkOn(toColor(stripcolors::kLpgBlue), palette()));
    drawFittedText(p, QRect(c.left, t.top() + upperH, c.width, t.height() - upperH),
                   timeText(m_values[i][1]), Qt::AlignCenter, false);
}

// One value per cell, with a smaller gap and bottom margin than the two-bar chart, and the base's
// empty legend.
CGasTimesBarDisplay::CGasTimesBarDisplay(QWidget* parent) : CBarDisplayBase(10, 5, 40, 1, parent) {}

bool CGasTimesBarDisplay::setValue(int cell, double ms) { return setCellValues(cell, {ms}); }

// A single bar over the full cell width, with no overflow notch.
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
