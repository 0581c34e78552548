#include "chartview.h"

#include "screens/screenrules.h"
#include "screenstate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "bottomview.h"
#include "controls/lambdareadout.h"
#include "lang/messages.h"
#include "data/fuelcolors.h"
#include "link/diagdata.h"
#include "screens/deviceactions.h"
#include "screens/scales.h"
#include "uitext.h"
#include "platform/registry.h"
#include "theme.h"

namespace {

QColor fuelColor(SRgb c) { return QColor(c.r, c.g, c.b); }

// The two fuels' times in the fuels' own colours; no other trace takes red or blue.
const QColor kTraceColors[kChartTraceCount] = {
    QColor(16, 130, 48),   // engine speed
    fuelColor(fuelcolors::kPetrol),  // petrol times
    fuelColor(fuelcolors::kLpg),     // gas times
    QColor(128, 48, 160),  // gas pressure
    QColor(150, 90, 20),   // vacuum
    QColor(230, 120, 0),   // gas temperature
    QColor(200, 0, 140),   // reducer temperature
    QColor(0, 128, 140),   // supply voltage
    QColor(72, 72, 72),    // lambda: between the sides; lean and rich in their own colours
};

// The probe type of the newest point shown (the settings of the samples).
SLambdaScale shownLambdaScale(const CChartHistory& h) {
    return lambdaScale(h.empty() ? lambda_type::k0to1V : h.points().back().values.lambdaType);
}

// The time on gas: a faint wash of the gas colour. Where no samples came: grey hatching.
const QColor kGasBand = blendColor(Qt::white, fuelColor(fuelcolors::kLpg), 0.16);
const QColor kGapBand(150, 150, 150);

// The unit of an axis as its label says it.
QString axisUnit(EChartAxis axis) {
    if (axis == EChartAxis::Lambda)
        return QStringLiteral("λ V");
    return axis == EChartAxis::Speed ? QStringLiteral("rpm") : QString::fromUtf8(chartAxisUnit(axis));
}

}  // namespace

QColor chartTraceColor(EChartTrace trace, int cylinder) {
    QColor c = kTraceColors[static_cast<int>(trace)];
    return cylinder == 0 ? c : c.lighter(100 + 12 * cylinder);
}

CChartView::CChartView(const SViewContext& ctx, QWidget* parent)
    : CMainMenuView(EViewKind::Chart, ctx, 2.8, 2.5, parent),
      m_histories(ctx.state ? &ctx.state->chartHistories : &m_ownHistories),
      m_plot(new CChartPlot(*this, this)),
      m_pause(new QPushButton(this)),
      m_spanGroup(new QButtonGroup(this)) {
    for (size_t i = 0; i < m_spanButtons.size(); ++i) {
        auto* b = new QPushButton(QStringLiteral("%1 s").arg(kSpans[i]), this);
        b->setCheckable(true);
        // Reachable by Tab; a click leaves the focus where it was.
        b->setFocusPolicy(Qt::TabFocus);
        m_spanGroup->addButton(b, kSpans[i]);
        m_spanButtons[i] = b;
    }
    QObject::connect(m_spanGroup, &QButtonGroup::idClicked, this, [this](int s) {
        setSpanSeconds(s);
        // The span chosen last is the one the chart opens with next time.
        CRegistryStore().setString("Chart span", std::to_string(s));
    });
    m_pause->setFocusPolicy(Qt::TabFocus);
    QObject::connect(m_pause, &QPushButton::clicked, this, [this] { setPaused(!m_paused); });
    for (int i = 0; i < kChartTraceCount; ++i) {
        auto* box = new QCheckBox(this);
        box->setChecked(true);
        box->setFocusPolicy(Qt::TabFocus);
        QPalette pal = box->palette();
        pal.setColor(QPalette::WindowText, inkOn(kTraceColors[i], palette()));
        box->setPalette(pal);
        const auto trace = static_cast<EChartTrace>(i);
        QObject::connect(box, &QCheckBox::toggled, this, [this, trace](bool on) { setTraceShown(trace, on); });
        m_boxes[i] = box;
        m_shown[i] = true;
    }
    int span = 60;
    if (const std::optional<std::string> stored = CRegistryStore().getString("Chart span"))
        for (int offered : kSpans)
            if (*stored == std::to_string(offered))
                span = offered;
    setSpanSeconds(span);
}

void CChartView::initialUpdate() {
    CMainMenuView::initialUpdate();
    onTimerTick();
    refreshView();
}

void CChartView::resizeEvent(QResizeEvent*) { layoutChart(); }

void CChartView::translateTexts() {
    m_pause->setText(uiText(m_paused ? msg::kChartResume : msg::kChartPause));
    for (int i = 0; i < kChartTraceCount; ++i)
        m_boxes[i]->setText(traceCaption(static_cast<EChartTrace>(i)));
}

void CChartView::showData() {
    layoutChart();
    m_plot->update();
}

QString CChartView::traceCaption(EChartTrace trace) const {
    if (!chartTraceMeta(trace).captionKey.empty())
        return uiText(chartTraceMeta(trace).captionKey);
    const EStripValue field = chartTraceMeta(trace).caption;
    if (m_ctx.strip)
        return m_ctx.strip->captionText(field);
    return uiText(stripValueMeta(field).caption);
}

void CChartView::layoutChart() {
    const int w = width(), h = height();
    const int margin = std::max(4, w / 128);
    const QFontMetrics fm(font());
    const int rowH = fm.height() + 10;
    int x = margin;
    for (QPushButton* b : m_spanButtons) {
        const int bw = fm.horizontalAdvance(b->text()) + 18;
        b->setGeometry(x, margin, bw, rowH);
        x += bw + 2;
    }
    x += margin;
    const int pw = std::max(fm.horizontalAdvance(uiText(msg::kChartPause)),
                            fm.horizontalAdvance(uiText(msg::kChartResume))) + 24;
    m_pause->setGeometry(x, margin, pw, rowH);
    x += pw + 2 * margin;
    // The trace switches follow on the same row while they fit, then on a second one.
    int y = margin;
    bool secondRow = false;
    for (QCheckBox* box : m_boxes) {
        const int bw = box->sizeHint().width() + 4;
        if (x + bw > w - margin && !secondRow) {
            secondRow = true;
            x = margin;
            y += rowH + 2;
        }
        box->setGeometry(x, y, bw, rowH);
        x += bw + margin;
    }
    const int top = y + rowH + margin;
    m_plot->setGeometry(margin, top, std::max(10, w - 2 * margin), std::max(10, h - top - margin));
}

int CChartView::cylinderCount() const {
    return barCellCount(m_ctx.device ? m_ctx.device->injectorCount() : 0);
}

const CChartHistory& CChartView::history() const { return m_histories->current(); }

void CChartView::onTimerTick() {
    // The window feeds the history on every tick; a chart of its own takes the newest value.
    if (m_histories == &m_ownHistories && deviceConnected())
        if (auto v = m_ctx.device->newestValues())
            m_ownHistories.current().add(*v);
    const CChartHistory& h = history();
    // Live samples run on real time: while none come the axis moves on and the gap grows.
    const double end = viewEnd();
    if (m_paused || (h.points().size() == m_drawnPoints && std::abs(end - m_drawnEnd) < 0.1))
        return;
    m_drawnPoints = h.points().size();
    m_drawnEnd = end;
    m_plot->update();
}

bool CChartView::isTraceDrawn(EChartTrace trace) const {
    if (!isTraceShown(trace))
        return false;
    const double end = viewEnd();
    return history().holds(trace, end - m_span, end);
}

void CChartView::setSpanSeconds(int seconds) {
    m_span = seconds;
    if (QAbstractButton* b = m_spanGroup->button(seconds))
        b->setChecked(true);
    m_plot->update();
}

void CChartView::setPaused(bool paused) {
    if (paused && !m_paused)
        m_pausedEnd = viewEnd();
    m_paused = paused;
    m_pause->setText(uiText(m_paused ? msg::kChartResume : msg::kChartPause));
    m_plot->update();
}

void CChartView::setTraceShown(EChartTrace trace, bool shown) {
    m_shown[static_cast<int>(trace)] = shown;
    if (m_boxes[static_cast<int>(trace)]->isChecked() != shown)
        m_boxes[static_cast<int>(trace)]->setChecked(shown);
    m_plot->update();
}

void CChartView::setCursorSeconds(double seconds) {
    m_hasCursor = true;
    m_cursor = seconds;
    m_plot->update();
}

void CChartView::historyReplaced() {
    m_drawnPoints = 0;
    m_drawnEnd = -1.0;
    m_hasCursor = false;
    m_pausedEnd = 0.0;
    // A picture held still of what is gone would show nothing: the new samples run on.
    setPaused(false);
}

double CChartView::nowSeconds() const { return history().secondsAt(steadyClockMs()); }

double CChartView::viewEnd() const { return m_paused ? m_pausedEnd : nowSeconds(); }

std::vector<SChartGap> CChartView::shownGaps() const {
    const double end = viewEnd();
    return history().gaps(end - m_span, end, m_paused ? m_pausedEnd : nowSeconds());
}

QString CChartView::staleAge() const {
    const CChartHistory& h = history();
    if (h.empty())
        return QString();
    const SLiveValues& newest = h.points().back().values;
    const int64_t now = steadyClockMs();
    if (!liveValuesStale(newest, now))
        return QString();
    return QString::fromStdString(liveAgeText(*liveValuesAgeMs(newest, now)));
}

QStringList CChartView::cursorReadout() const {
    QStringList lines;
    const SChartPoint* p = m_hasCursor ? history().nearest(m_cursor) : nullptr;
    if (!p)
        return lines;
    lines << QStringLiteral("%1 s  %2")
                 .arg(QString::number(p->seconds - viewEnd(), 'f', 1),
                      uiText(fuelStateIsPetrol(p->values.fuelState) ? msg::kPetrolCaps : msg::kLpg));
    const int cylinders = cylinderCount();
    for (int i = 0; i < kChartTraceCount; ++i) {
        const auto trace = static_cast<EChartTrace>(i);
        if (!m_shown[i])
            continue;
        QString line = traceCaption(trace) + QStringLiteral(": ");
        if (trace == EChartTrace::Lambda) {
            // Each probe with its side, as the strip shows it.
            QStringList probes;
            for (const SLambdaReading& r : lambdaReadings(p->values)) {
                const std::string_view word = lambdaSideWord(r.side);
                probes << QString::fromStdString(lambdaReadingText(r, word.empty() ? std::string() : uiString(word)));
            }
            lines << line + probes.join(QStringLiteral(", "));
            continue;
        }
        const char* unit = chartTraceUnit(trace);
        const int n = chartTraceLines(trace, p->values, cylinders);
        for (int c = 0; c < n; ++c) {
            if (c > 0)
                line += QStringLiteral(" ");
            line += QString::fromStdString(chartTraceHeld(trace, p->values)
                                               ? formatChartValue(trace, chartTraceValue(trace, p->values, c))
                                               : std::string(kNotHeldText));
        }
        if (unit && *unit)
            line += QStringLiteral(" ") + QString::fromUtf8(unit);
        lines << line;
    }
    return lines;
}

// ---- the plot ---------------------------------------------------------------------------------

CChartPlot::CChartPlot(CChartView& view, QWidget* parent) : QWidget(parent), m_view(view) {
    setMouseTracking(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

QRect CChartPlot::plotArea() const {
    const QFontMetrics fm(font());
    // The tick labels, and the unit standing beside them turned along the axis.
    const int left = fm.horizontalAdvance(QStringLiteral("-0000")) + fm.height() + 12;
    // A row at the top for the legend of the background.
    const int top = fm.height() + 4;
    return QRect(left, top, std::max(10, width() - left - 6), std::max(10, height() - top - fm.height() - 8));
}

std::vector<CChartPlot::SLaneTicks> CChartPlot::laneTicks() const {
    return m_lastTicks;
}

double CChartPlot::secondsAt(int x) const {
    const QRect a = plotArea();
    const double end = m_view.viewEnd();
    return end - m_view.spanSeconds() + (x - a.left()) * double(m_view.spanSeconds()) / a.width();
}

void CChartPlot::mousePressEvent(QMouseEvent* e) { m_view.setCursorSeconds(secondsAt(e->position().toPoint().x())); }

void CChartPlot::mouseMoveEvent(QMouseEvent* e) {
    if (e->buttons() & Qt::LeftButton)
        m_view.setCursorSeconds(secondsAt(e->position().toPoint().x()));
}

// What every part of one picture of the plot shares: the plot area and the time it covers.
struct CChartPlot::SFrame {
    QRect area;
    double start, end, span;
    std::deque<SChartPoint>::const_iterator first;  // the first point drawn
    double xOf(double s) const { return area.left() + (s - start) * area.width() / span; }
};

void CChartPlot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    m_lastTicks.clear();
    const CChartHistory& h = m_view.history();
    SFrame f;
    f.area = plotArea();
    f.span = m_view.spanSeconds();
    // The newest sample stands at the right edge.
    f.end = m_view.viewEnd();
    f.start = f.end - f.span;
    const auto& pts = h.points();
    f.first = std::lower_bound(pts.begin(), pts.end(), f.start - CChartHistory::kSampleSeconds,
                               [](const SChartPoint& q, double s) { return q.seconds < s; });

    // The axes in use, stacked with the same height.
    std::vector<EChartAxis> axes;
    for (int ax = 0; ax < kChartAxisCount; ++ax)
        for (int i = 0; i < kChartTraceCount; ++i)
            if (m_view.isTraceDrawn(static_cast<EChartTrace>(i)) &&
                chartTraceMeta(static_cast<EChartTrace>(i)).axis == static_cast<EChartAxis>(ax)) {
                axes.push_back(static_cast<EChartAxis>(ax));
                break;
            }

    paintGasBand(p, f);
    paintGaps(p, f);
    const int panels = static_cast<int>(axes.size());
    for (int k = 0; k < panels; ++k) {
        const int top = f.area.top() + k * f.area.height() / panels;
        const int bottom = f.area.top() + (k + 1) * f.area.height() / panels - 1;
        paintLane(p, f, axes[k], QRect(f.area.left(), top, f.area.width(), bottom - top));
    }
    paintGasLegend(p, f);
    paintTimeAxis(p, f);
    if (m_view.hasCursor())
        paintCursor(p, f);
}

void CChartPlot::paintGasBand(QPainter& p, const SFrame& f) {
    // The gas band: its own tint on a light ground, a warm shade of a dark one,
    // behind everything.
    const QColor ground = palette().color(QPalette::Base);
    const QColor gasBand = ground.lightness() >= 128 ? kGasBand : blendColor(ground, kGasBand, 0.28);
    const auto& pts = m_view.history().points();
    for (auto it = f.first; it != pts.end() && it->seconds <= f.end; ++it) {
        if (fuelStateIsPetrol(it->values.fuelState))
            continue;
        // Up to the next sample, never across a gap: nobody knows the fuel there.
        const auto next = std::next(it);
        const double until = next != pts.end() && !CChartHistory::gapBetween(*it, *next)
                                 ? next->seconds
                                 : it->seconds + CChartHistory::kSampleSeconds;
        const double x0 = std::max<double>(f.area.left(), f.xOf(it->seconds));
        const double x1 = std::min<double>(f.area.right(), f.xOf(until));
        if (x1 > x0)
            p.fillRect(QRectF(x0, f.area.top(), x1 - x0, f.area.height()), gasBand);
    }
}

void CChartPlot::paintGaps(QPainter& p, const SFrame& f) {
    // Where no samples came: a hatched grey band over the whole height, the
    // newest one (values no longer coming) with their age.
    const QFontMetrics fm(font());
    const std::vector<SChartGap> gaps = m_view.shownGaps();
    QColor wash = palette().color(QPalette::Mid);
    wash.setAlpha(60);
    for (const SChartGap& g : gaps) {
        const double x0 = std::max<double>(f.area.left(), f.xOf(g.from));
        const double x1 = std::min<double>(f.area.right(), f.xOf(g.to));
        if (x1 <= x0)
            continue;
        const QRectF band(x0, f.area.top(), x1 - x0, f.area.height());
        p.fillRect(band, wash);
        p.fillRect(band, QBrush(inkOn(kGapBand, palette()), Qt::BDiagPattern));
    }
    const QString age = m_view.staleAge();
    if (!age.isEmpty() && !gaps.empty()) {
        const double x0 = std::max<double>(f.area.left(), f.xOf(gaps.back().from));
        const QString text = uiText(msg::kLiveValuesStaleMark).arg(age);
        const int tw = fm.horizontalAdvance(text) + 8;
        const QRectF box(std::min<double>(x0 + 4, f.area.right() - tw), f.area.top() + 4, tw, fm.height() + 4);
        p.fillRect(box, palette().color(QPalette::Base));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(box, Qt::AlignCenter, text);
    }
}

void CChartPlot::paintLane(QPainter& p, const SFrame& f, EChartAxis axis, const QRect& panel) {
    const QFontMetrics fm(font());
    const CChartHistory& h = m_view.history();
    const int cylinders = m_view.cylinderCount();
    // The shared range of the axis over what is shown.
    std::vector<std::pair<double, double>> ranges;
    for (int i = 0; i < kChartTraceCount; ++i) {
        const auto t = static_cast<EChartTrace>(i);
        if (!m_view.isTraceDrawn(t) || chartTraceMeta(t).axis != axis)
            continue;
        if (auto r = h.range(t, cylinders, f.start, f.end))
            ranges.push_back(*r);
    }
    // The lambda lane spans the probe's whole range, so its sides stand still.
    const SLambdaScale probe = shownLambdaScale(h);
    if (axis == EChartAxis::Lambda)
        ranges.push_back({probe.lowV, probe.highV});
    const SChartLaneRange range = chartLaneRange(axis, ranges);
    const double lo = range.lo, hi = range.hi;
    auto yOf = [&](double v) { return panel.bottom() - (v - lo) * panel.height() / (hi - lo); };
    // Several labelled ticks per lane, with their grid lines; the unit beside them.
    const int room = std::max(3, panel.height() / std::max(1, fm.height() * 3 / 2));
    SLaneTicks lane{axis, {}};
    for (const SAxisTick& t : axisTicks(range.tickLo, range.tickHi, room, 3)) {
        const double y = yOf(t.value);
        p.setPen(palette().color(QPalette::Midlight));
        p.drawLine(QPointF(panel.left(), y), QPointF(panel.right(), y));
        p.setPen(palette().color(QPalette::Text));
        p.drawLine(QPointF(panel.left() - 4, y), QPointF(panel.left(), y));
        const QString label = QString::fromStdString(t.label);
        p.drawText(QRectF(fm.height() + 4, y - fm.height() / 2.0, f.area.left() - fm.height() - 10, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, label);
        lane.labels << label;
    }
    m_lastTicks.push_back(lane);
    p.save();
    p.translate(2, panel.center().y());
    p.rotate(-90);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRectF(-panel.height() / 2.0, 0, panel.height(), fm.height()), Qt::AlignCenter, axisUnit(axis));
    p.restore();
    if (axis == EChartAxis::Lambda)
        paintLambdaSides(p, panel, probe, yOf);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(panel);
    // The traces.
    p.save();
    p.setClipRect(panel);
    // Smooth lines: the points are thinned to one a pixel, so this costs little.
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < kChartTraceCount; ++i) {
        const auto t = static_cast<EChartTrace>(i);
        if (!m_view.isTraceDrawn(t) || chartTraceMeta(t).axis != axis)
            continue;
        if (t == EChartTrace::Lambda) {
            for (int c = 1; c >= 0; --c)
                paintLambdaTrace(p, f, c, probe, yOf);
            continue;
        }
        const int n = chartTraceMeta(t).perCylinder ? cylinders : 1;
        for (int c = n - 1; c >= 0; --c) {
            p.setPen(QPen(inkOn(chartTraceColor(t, c), palette()), c == 0 ? 2 : 1));
            paintTrace(p, f, t, c, yOf);
        }
    }
    p.restore();
}

void CChartPlot::paintTrace(QPainter& p, const SFrame& f, EChartTrace t, int cylinder,
                            const std::function<double(double)>& yOf) {
    // Points closer than a pixel are skipped: the line looks the same for far less work.
    const double minDx = 1.0;
    const auto& pts = m_view.history().points();
    QPolygonF line;
    double lastX = -1e9;
    for (auto it = f.first; it != pts.end(); ++it) {
        // A point that does not hold the value breaks the line, and so does a gap before it.
        if (!chartTraceHeld(t, it->values) || (it != pts.begin() && CChartHistory::gapBetween(*std::prev(it), *it))) {
            p.drawPolyline(line);
            line.clear();
            lastX = -1e9;
            if (!chartTraceHeld(t, it->values))
                continue;
        }
        const double x = f.xOf(it->seconds);
        const bool last = std::next(it) == pts.end() || it->seconds > f.end;
        if (x - lastX < minDx && !last)
            continue;
        lastX = x;
        line << QPointF(x, yOf(chartTraceValue(t, it->values, cylinder)));
        if (it->seconds > f.end)
            break;
    }
    p.drawPolyline(line);
}

QColor chartLambdaColor(ELambdaSide side) {
    return side == ELambdaSide::Between ? chartTraceColor(EChartTrace::Lambda) : lambdaSideColor(side);
}

void CChartPlot::paintLambdaSides(QPainter& p, const QRect& panel, const SLambdaScale& probe,
                                  const std::function<double(double)>& yOf) {
    // The lean and the rich side of the probe as faint bands in their colours,
    // with a dashed line at each threshold.
    const double lean = yOf(probe.leanBelowV), rich = yOf(probe.richAboveV);
    const double leanEdge = probe.inverted ? panel.top() : panel.bottom();
    const double richEdge = probe.inverted ? panel.bottom() : panel.top();
    for (const auto& [side, from, to] : {std::tuple{ELambdaSide::Lean, lean, leanEdge},
                                         std::tuple{ELambdaSide::Rich, rich, richEdge}}) {
        QColor band = chartLambdaColor(side);
        band.setAlpha(38);
        p.fillRect(QRectF(panel.left(), std::min(from, to), panel.width(), std::abs(to - from)), band);
        p.setPen(QPen(inkOn(chartLambdaColor(side), palette()), 1, Qt::DashLine));
        p.drawLine(QPointF(panel.left(), from), QPointF(panel.right(), from));
    }
}

void CChartPlot::paintLambdaTrace(QPainter& p, const SFrame& f, int line, const SLambdaScale& probe,
                                  const std::function<double(double)>& yOf) {
    // Each stretch in the colour of the side it stands on; lambda 2 dashed.
    const auto& pts = m_view.history().points();
    QPolygonF stretch;
    ELambdaSide stretchSide = ELambdaSide::Between;
    auto flush = [&] {
        if (stretch.size() > 1) {
            p.setPen(QPen(inkOn(chartLambdaColor(stretchSide), palette()), 2, line == 0 ? Qt::SolidLine : Qt::DashLine));
            p.drawPolyline(stretch);
        }
        stretch.clear();
    };
    double lastX = -1e9;
    for (auto it = f.first; it != pts.end(); ++it) {
        if (it != pts.begin() && CChartHistory::gapBetween(*std::prev(it), *it)) {
            flush();
            lastX = -1e9;
        }
        if (line == 1 && !it->values.lambdaSecond) {
            flush();
            lastX = -1e9;
            continue;
        }
        const double x = f.xOf(it->seconds);
        const bool last = std::next(it) == pts.end() || it->seconds > f.end;
        const double volts = chartTraceValue(EChartTrace::Lambda, it->values, line);
        const ELambdaSide side = lambdaSide(volts, probe);
        if (x - lastX < 1.0 && !last && side == stretchSide)
            continue;
        lastX = x;
        const QPointF at(x, yOf(volts));
        if (side != stretchSide && !stretch.isEmpty()) {
            // The stretches meet: the new one starts where the old one ends.
            stretch << at;
            flush();
        }
        stretchSide = side;
        stretch << at;
        if (it->seconds > f.end)
            break;
    }
    flush();
}

void CChartPlot::paintGasLegend(QPainter& p, const SFrame& f) {
    // The legend of the background: the time the engine ran on gas.
    const QFontMetrics fm(font());
    const QRect& a = f.area;
    // The legend of the background: the time on gas, and the time without samples.
    const int sw = fm.height() * 2 / 3;
    int right = a.right();
    for (const bool gap : {false, true}) {
        const QString text = uiText(gap ? msg::kChartGapBand : msg::kChartGasBand);
        const int tw = fm.horizontalAdvance(text);
        const int x = right - tw - sw - 6;
        const QRect swatch(x, (a.top() - sw) / 2, sw, sw);
        if (gap)
            p.fillRect(swatch, QBrush(inkOn(kGapBand, palette()), Qt::BDiagPattern));
        else
            p.fillRect(swatch, kGasBand);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(swatch);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(x + sw + 6, 0, tw + 2, a.top()), Qt::AlignLeft | Qt::AlignVCenter, text);
        right = x - 3 * sw;
    }
}

void CChartPlot::paintTimeAxis(QPainter& p, const SFrame& f) {
    // The time axis: seconds before the newest sample.
    const QFontMetrics fm(font());
    const QRect& a = f.area;
    p.setPen(axisLineColor(palette()));
    const double tStep = tidyStep(f.span, 6);
    for (double s = 0; s <= f.span + 1e-9; s += tStep) {
        const double x = f.xOf(f.end - s);
        p.drawLine(QPointF(x, a.bottom()), QPointF(x, a.bottom() + 3));
        const QString label = s == 0 ? QStringLiteral("0 s") : QStringLiteral("-%1").arg(s);
        const int lw = fm.horizontalAdvance(label);
        p.drawText(QRectF(std::clamp(x - lw / 2.0, 0.0, double(width() - lw)), a.bottom() + 4, lw, fm.height()),
                   Qt::AlignCenter, label);
    }
}

void CChartPlot::paintCursor(QPainter& p, const SFrame& f) {
    // The cursor and its read-out.
    const QFontMetrics fm(font());
    const QRect& a = f.area;
    const QStringList lines = m_view.cursorReadout();
    const SChartPoint* at = m_view.history().nearest(m_view.cursorSeconds());
    if (lines.isEmpty() || !at)
        return;
    // The cursor stands at the point it reads.
    const double x = f.xOf(at->seconds);
    if (x >= a.left() && x <= a.right()) {
        p.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DashLine));
        p.drawLine(QPointF(x, a.top()), QPointF(x, a.bottom()));
    }
    int boxW = 0;
    for (const QString& l : lines)
        boxW = std::max(boxW, fm.horizontalAdvance(l));
    boxW += 12;
    const int boxH = lines.size() * fm.height() + 8;
    int bx = int(x) + 10;
    if (bx + boxW > a.right())
        bx = int(x) - 10 - boxW;
    bx = std::max(a.left() + 2, bx);
    const QRect box(bx, a.top() + 6, boxW, boxH);
    p.setPen(axisLineColor(palette()));
    QColor boxGround = palette().color(QPalette::Base);
    boxGround.setAlpha(235);
    p.setBrush(boxGround);
    p.drawRect(box);
    std::vector<QColor> colors{palette().color(QPalette::Text)};
    for (int i = 0; i < kChartTraceCount; ++i)
        if (m_view.isTraceShown(static_cast<EChartTrace>(i)))
            colors.push_back(inkOn(chartTraceColor(static_cast<EChartTrace>(i)), palette()));
    for (int i = 0; i < lines.size(); ++i) {
        p.setPen(colors[std::min<size_t>(i, colors.size() - 1)]);
        p.drawText(QRect(box.left() + 6, box.top() + 4 + i * fm.height(), boxW - 12, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
}
