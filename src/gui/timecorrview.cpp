/*
 * Draws a chart of twenty time-correction points, one per ms from 1 to 20, against percent, and
 * hosts it in a view. The chart keeps its own copy of the points and a y range from
 * timeCorrRangeFor. Arrow keys select or step a point and the mouse drags one, and each finished
 * change goes to a store callback. CCorrView sets that callback to storePoint, which writes
 * through the device inside runChecked, records a successful write in the edit history, and
 * reloads the device's points when nothing was stored or the write failed. The view's timer tick
 * moves the petrol-time marker.
 */
#include "timecorrview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "screenstate.h"
#include "controls/fittext.h"
#include "errors/ierror.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "screens/edithistory.h"
#include "screens/scales.h"
#include "uitext.h"
#include "theme.h"

// ---- chart ------------------------------------------------------------------------------------

CTimeCorrChart::CTimeCorrChart(QWidget* parent) : QWidget(parent) {
    // StrongFocus lets the arrow keys reach the chart; the paint can be opaque because paintEvent
    // first fills the whole rect.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CTimeCorrChart::setTitle(const QString& title) {
    m_title = title;
    update();
}

// Out-of-range indices are ignored. The y range is not recomputed here, so a new value may lie
// outside it until the range is refreshed.
void CTimeCorrChart::setPoint(int i, double value) {
    if (i < 0 || i >= kTimeCorrPoints)
        return;
    m_points[static_cast<size_t>(i)] = value;
    update();
}

void CTimeCorrChart::selectPoint(int i) {
    if (i < 0 || i >= kTimeCorrPoints)
        return;
    m_selected = i;
    update();
}

// Repaints only on a change, because the view feeds the marker on every timer tick.
void CTimeCorrChart::setTimeMarker(std::optional<double> ms) {
    if (ms == m_marker)
        return;
    m_marker = ms;
    update();
}

void CTimeCorrChart::setPoints(const TTimeCorrPoints& points) {
    m_points = points;
    m_range = timeCorrRangeFor(points);
    update();
}

// The left margin fits a "-50" label plus 12 px, the top leaves 3.5 lines plus 10 px, the bottom
// 2.5 lines plus 8 px for the ms labels and unit, and the right one line. With a 16 px line the
// top margin is 66 and the bottom 48.
QRectF CTimeCorrChart::plotRect() const {
    const QFontMetrics fm(font());
    const int lh = fm.height();
    // Above the plot: the title, then the row of the twenty values.
    return QRectF(rect()).adjusted(fm.horizontalAdvance(QStringLiteral("-50")) + 12, 3 * lh + lh / 2 + 10, -lh,
                                   -(2 * lh + lh / 2 + 8));
}

// Each box is one step (a nineteenth of the plot width) wide, centred on point i's x, and sits one
// line plus 6 px above the plot's top.
QRectF CTimeCorrChart::valueRect(int i) const {
    const QRectF p = plotRect();
    const int lh = QFontMetrics(font()).height();
    const double step = p.width() / 19.0;
    const double x = p.left() + i * step;
    // The end boxes stay inside the chart.
    const double left = std::max(0.0, x - step / 2), right = std::min(double(width()), x + step / 2);
    return QRectF(left, p.top() - lh - 6, right - left, lh + 2);
}

QString CTimeCorrChart::valueText(int i) const {
    return QString::fromStdString(mapCellText(m_points[static_cast<size_t>(i)]));
}

// Point i sits at i + 1 ms on the x axis, and y maps the range linearly with low at the bottom.
// With a range of -20..20, a value of 10 lies a quarter of the height below the top.
QPointF CTimeCorrChart::pointCentre(int i) const {
    const QRectF p = plotRect();
    const double x = p.left() + (i + 1 - 1) / 19.0 * p.width();
    const double v = m_points[static_cast<size_t>(i)];
    const double y = p.bottom() - (v - m_range.low) / (m_range.high - m_range.low) * p.height();
    return {x, y};
}

// Inverts pointCentre's y mapping; a y outside the plot gives a percentage beyond the range.
double CTimeCorrChart::percentAt(double y) const {
    const QRectF p = plotRect();
    return m_range.low + (p.bottom() - y) / p.height() * (m_range.high - m_range.low);
}

// The square's half-size is a third of the line height, at least 4 px.
QRectF CTimeCorrChart::markerRect(int i) const {
    const double half = std::max(4.0, QFontMetrics(font()).height() / 3.0);
    const QPointF c = pointCentre(i);
    return QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half);
}

void CTimeCorrChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const QFontMetrics fm(font());
    const int lh = fm.height();
    const QRectF plot = plotRect();
    // If the plot is smaller than 20 px either way, only the ground is painted.
    if (plot.width() < 20 || plot.height() < 20)
        return;
    auto px = [&](double ms) { return plot.left() + (ms - 1.0) / 19.0 * plot.width(); };
    auto py = [&](double pct) {
        return plot.bottom() - (pct - m_range.low) / (m_range.high - m_range.low) * plot.height();
    };
    const double span = m_range.high - m_range.low;
    // Grid every 1 ms and every 1 %; the 0 % line darker; labels as room allows.
    for (int pct = static_cast<int>(m_range.low); pct <= m_range.high; ++pct) {
        p.setPen(pct == 0 ? axisLineColor(palette()) : gridLineColor(palette()));
        p.drawLine(QPointF(plot.left(), py(pct)), QPointF(plot.right(), py(pct)));
    }
    p.setPen(gridLineColor(palette()));
    for (int ms = 1; ms <= 20; ++ms)
        p.drawLine(QPointF(px(ms), plot.top()), QPointF(px(ms), plot.bottom()));
    p.setPen(palette().color(QPalette::Text));
    p.drawRect(plot);
    // The label step grows 1, 5, 10, 20, 40 until labels are at least a line apart or the step
    // reaches 25. For a 30 % span on 200 px with 16 px lines, step 1 gives 6.7 px per label and
    // step 5 gives 33 px, so 5 is used.
    int step = 1;
    while (plot.height() / (span / step) < lh && step < 25)
        step = step == 1 ? 5 : step * 2;
    // Labels go only on multiples of the step, so 0 is always labelled when it is in range.
    for (int pct = static_cast<int>(m_range.low); pct <= m_range.high; ++pct)
        if (pct % step == 0)
            p.drawText(QRectF(0, py(pct) - lh / 2.0, plot.left() - 4, lh), Qt::AlignRight | Qt::AlignVCenter,
                       QString::asprintf("%.0f", double(pct)));
    for (int ms = 1; ms <= 20; ++ms)
        p.drawText(QRectF(px(ms) - 20, plot.bottom() + 2, 40, lh), Qt::AlignHCenter | Qt::AlignTop,
                   QString::asprintf("%.0f", double(ms)));
    p.drawText(QRectF(plot.left(), plot.bottom() + lh + 4, plot.width(), lh + lh / 2), Qt::AlignHCenter,
               QStringLiteral("[ms]"));
    p.drawText(QRectF(0, lh + 2, plot.left() + 40, lh), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("[%]"));
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRectF(0, 0, width(), lh + 2), Qt::AlignHCenter | Qt::AlignVCenter, m_title);
    p.setFont(font());

    // The twenty values in a row above their points, so that the curve can be
    // read without selecting each point; the selected one stands out.
    for (int i = 0; i < kTimeCorrPoints; ++i) {
        const QRectF box = valueRect(i);
        const double v = m_points[static_cast<size_t>(i)];
        const bool sel = i == m_selected;
        // Positive values are drawn red, negative ones blue and zero in the placeholder grey.
        p.fillRect(box.adjusted(1, 0, -1, 0), sel ? QColor(255, 226, 226) : palette().color(QPalette::AlternateBase));
        QFont vf = font();
        vf.setBold(sel);
        p.setFont(vf);
        p.setPen(v > 0 ? QColor(180, 40, 20) : v < 0 ? QColor(30, 80, 190) : palette().color(QPalette::PlaceholderText));
        drawFittedText(p, box.toRect(), valueText(i), Qt::AlignCenter, false);
    }
    p.setFont(font());
    p.setPen(palette().color(QPalette::Text));

    // The current petrol time: a line and a triangle on the time axis.
    if (m_marker) {
        // A time outside 1–20 ms is pinned to the nearer end of the axis.
        const double x = px(std::clamp(*m_marker, 1.0, 20.0));
        p.setPen(QPen(QColor(0, 150, 60), 2));
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p.setBrush(QColor(0, 150, 60));
        const double a = lh / 2.5;
        p.drawPolygon(QPolygonF({QPointF(x, plot.bottom() - a), QPointF(x - a, plot.bottom()),
                                 QPointF(x + a, plot.bottom())}));
    }

    p.setRenderHint(QPainter::Antialiasing, true);
    // Clipping a little outside the plot keeps edge markers whole while cutting points that lie
    // far outside the range.
    p.setClipRect(plot.adjusted(-8, -8, 8, 8));
    p.setPen(QPen(inkOn(QColor(30, 90, 200), palette()), 2));
    for (int i = 0; i + 1 < kTimeCorrPoints; ++i)
        p.drawLine(pointCentre(i), pointCentre(i + 1));
    for (int i = 0; i < kTimeCorrPoints; ++i) {
        const bool sel = i == m_selected;
        p.setPen(QPen(sel ? QColor(200, 0, 0) : inkOn(QColor(30, 90, 200), palette()), 1.5));
        p.setBrush(sel ? QColor(230, 40, 40) : palette().color(QPalette::Base));
        p.drawRect(markerRect(i));
    }
    // The selected point's value beside it.
    p.setPen(palette().color(QPalette::Text));
    // %+.0f always shows a sign, as in +3 or -12.
    const QPointF c = pointCentre(m_selected);
    p.drawText(QRectF(c.x() + 8, c.y() - lh - 4, 60, lh), Qt::AlignLeft | Qt::AlignVCenter,
               QString::asprintf("%+.0f", m_points[static_cast<size_t>(m_selected)]));
}

// Accepting the arrow presses keeps them from reaching the parent widget.
void CTimeCorrChart::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: e->accept(); return;  // handled on release
    default: QWidget::keyPressEvent(e);
    }
}

void CTimeCorrChart::keyReleaseEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Left:
        if (m_selected > 0)
            selectPoint(m_selected - 1);
        return;
    case Qt::Key_Right:
        if (m_selected < kTimeCorrPoints - 1)
            selectPoint(m_selected + 1);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // steppedPointValue gives nothing at a limit, and then the key does nothing. Otherwise the
        // range is refreshed and repaint draws at once, rather than on the next event loop pass,
        // before the store callback runs with keyPause true.
        const std::optional<double> v = steppedPointValue(point(m_selected), e->key() == Qt::Key_Up ? 1 : -1);
        if (!v)
            return;
        setPoint(m_selected, *v);
        m_range = timeCorrRangeFor(m_points);
        repaint();
        if (m_store)
            m_store(m_selected, *v, true);
        return;
    }
    default: QWidget::keyReleaseEvent(e);
    }
}

// The hit area is 2 px larger than the marker and the first point hit wins; a click elsewhere only
// takes focus.
void CTimeCorrChart::mousePressEvent(QMouseEvent* e) {
    for (int i = 0; i < kTimeCorrPoints; ++i)
        if (markerRect(i).adjusted(-2, -2, 2, 2).contains(e->position())) {
            selectPoint(i);
            m_dragging = true;
            setFocus();
            return;
        }
    setFocus();
}

void CTimeCorrChart::mouseMoveEvent(QMouseEvent* e) {
    if (!m_dragging)
        return;
    // Only the chart's copy moves while dragging: the pointer's value passes through
    // draggedPointValue, and dragMovesPoint decides whether the point takes it. The device is
    // written on release.
    const double v = draggedPointValue(percentAt(e->position().y()));
    if (dragMovesPoint(point(m_selected), v))
        setPoint(m_selected, v);
}

void CTimeCorrChart::mouseReleaseEvent(QMouseEvent*) {
    if (!m_dragging)
        return;
    m_dragging = false;
    // Bring a point dragged beyond the range into view.
    m_range = timeCorrRangeFor(m_points);
    update();
    // keyPause is false, so a drag is written once with no pause.
    if (m_store)
        m_store(m_selected, point(m_selected), false);
}

// ---- view -------------------------------------------------------------------------------------

CCorrView::CCorrView(const SViewContext& ctx, QWidget* parent)
    : CMainMenuView(EViewKind::Corr, ctx, 2.6, 2.1, parent), m_chart(new CTimeCorrChart(this)) {
    setDesignFontHeight(-16);
    m_chart->setStore([this](int i, double v, bool pause) { storePoint(i, v, pause); });
    layoutControls();
}

void CCorrView::resizeEvent(QResizeEvent*) { layoutControls(); }

// The margin is 1 % of the width, at least 6 px, and the chart gets at least 40×40 even in a tiny
// view.
void CCorrView::layoutControls() {
    const int m = std::max(6, width() / 100);
    m_chart->setGeometry(m, m, std::max(40, width() - 2 * m), std::max(40, height() - 2 * m));
}

// Truncates toward zero, so 3.7 becomes 3 and -2.9 becomes -2. Without a device it returns a
// default-constructed set.
TTimeCorrPoints CCorrView::heldPoints() const {
    if (!m_ctx.device)
        return {};
    TTimeCorrPoints p = m_ctx.device->setupTimes1();
    for (double& v : p)
        v = std::trunc(v);
    return p;
}

void CCorrView::loadPoints() {
    if (!m_ctx.device)
        return;
    m_chart->setPoints(heldPoints());
}

void CCorrView::translateTexts() { m_chart->setTitle(uiText(msg::kTimeCorrectionsTitle)); }

void CCorrView::showData() {
    loadPoints();
    // Unlike reloadFromDevice, this paints at once.
    m_chart->repaint();
}

void CCorrView::reloadFromDevice() { loadPoints(); }

// Without a new sample, the previous marker stays where it is.
void CCorrView::onTimerTick() {
    if (!deviceConnected())
        return;
    if (std::optional<SLiveValues> v = m_ctx.device->newestValues())
        m_chart->setTimeMarker(v->petrolTimeMs);
}

void CCorrView::storePoint(int index, double value, bool keyPause) {
    if (!m_ctx.device || !m_ctx.runner)
        return;
    const bool up = m_ctx.device->isConnected();
    // Without a link a drag is dropped, but a key step still goes through runChecked for its pause
    // and yields Nothing.
    if (!up && !keyPause)
        return;
    // The points as the controller held them before this change.
    const TTimeCorrPoints before = heldPoints();
    // The write and any key pause run as one command. Only WriteFailed maps to a message (the
    // settings write failed); the other results map to an empty one.
    const std::optional<EStoreResult> r = runChecked(
        [&] {
            EStoreResult result = up ? m_ctx.device->storeSetupTime(index, value) : EStoreResult::Nothing;
            if (keyPause)
                std::this_thread::sleep_for(std::chrono::milliseconds(kTimeCorrKeyPauseMs));
            return result;
        },
        [](EStoreResult w) {
            return w == EStoreResult::WriteFailed ? uiString(msg::kSettingsWriteFailed) : std::string();
        });
    if (r && *r == EStoreResult::Written) {
        // The curve before and after, as the device now holds it, is recorded under the
        // controller's serial with the tag "corrections", and editRecorded is then emitted.
        state().editHistory.recordCurve(m_ctx.device->controllerSerial(), before, heldPoints(), "corrections");
        emit editRecorded();
    }
    // Nothing stored (an error shown, another command running) or a failed write
    // (the setup times were read back): the chart shows what the controller holds.
    if (!r || *r == EStoreResult::WriteFailed)
        loadPoints();
}
