/*
 * Draws and drives the map-creation screen. CMapChart paints recorded petrol times against vacuum
 * on a fixed 0–150 kPa by 0–20 ms plot. It shades the current load band and writes each band's
 * point counts per fuel under the axis. CMapCreateView forwards its buttons and refresh ticks to
 * the session kept in the window's state. It then copies the session's recording back into the
 * chart and the session's button states into the buttons. Each chart setter only stores its value
 * and schedules a repaint, and the layout is worked out from the font again on every paint.
 */
#include "mapcreateview.h"

#include "screens/edithistory.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include "controls/fittext.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "framecommands.h"
#include "screenstate.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "data/fuelcolors.h"
#include "uitext.h"
#include "theme.h"

namespace {

// The plot's fixed full scale: x runs from 0 to kChartKpa kPa and y from 0 to kChartMs ms, and the
// grid loops below hard-code the same 150 and 20.
constexpr double kChartKpa = 150.0;
constexpr double kChartMs = 20.0;
// The fuels' colours of every screen.
const QColor kPetrolColour(fuelcolors::kPetrol.r, fuelcolors::kPetrol.g, fuelcolors::kPetrol.b);
const QColor kGasColour(fuelcolors::kLpg.r, fuelcolors::kLpg.g, fuelcolors::kLpg.b);

}  // namespace

// ---- chart ------------------------------------------------------------------------------------

CMapChart::CMapChart(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void CMapChart::setPoints(std::vector<SMapChartPoint> points) {
    m_points = std::move(points);
    update();
}

// An equal value skips the repaint, because the tick handler passes the band on every tick even
// while the load stays in one band.
void CMapChart::setLoadBand(std::optional<double> start) {
    if (start == m_loadBand)
        return;
    m_loadBand = start;
    update();
}

void CMapChart::setTexts(const QString& title, const QString& xCaption, const QString& petrol, const QString& gas) {
    m_title = title;
    m_xCaption = xCaption;
    m_petrol = petrol;
    m_gas = gas;
    update();
}

void CMapChart::setBandPoints(const std::array<SLoadBandPoints, kLoadBandCount>& bands) {
    m_bands = bands;
    update();
}

void CMapChart::setBandCaption(const QString& caption) {
    m_bandCaption = caption;
    update();
}

// The left margin is the larger of two widths: the y labels plus a line and 6 px, or the longer
// fuel name plus 8, since the names label the count rows. With a 16 px line the top margin is 44
// px, for the title and the legend row, and the bottom margin is 102 px.
QRect CMapChart::plotRect() const {
    const QFontMetrics fm(font());
    const int lh = fm.height();
    // Under the axis: its labels, its caption, then the two rows of points per band and their caption.
    const int petrolW = fm.horizontalAdvance(m_petrol), gasW = fm.horizontalAdvance(m_gas);
    const int left = std::max(fm.horizontalAdvance(QStringLiteral("20")) + lh + 6, std::max(petrolW, gasW) + 8);
    return rect().adjusted(left, 2 * lh + lh / 2 + 4, -lh, -(5 * lh + lh / 2 + 14));
}

// Each band spans kLoadBandKpa of the 150 kPa axis. On a 600 px plot with 10 kPa bands, w is 40,
// so band 2 runs from left+80 to left+120. Both edges are rounded from the same doubles, so
// neighbouring cells meet without gaps. The cell sits below the axis labels and the axis caption,
// and it is two lines tall, one line per fuel.
QRect CMapChart::bandCountRect(int band) const {
    const QRect plot = plotRect();
    const int lh = QFontMetrics(font()).height();
    const double w = plot.width() * double(kLoadBandKpa) / kChartKpa;
    const int x0 = int(std::round(plot.left() + band * w)), x1 = int(std::round(plot.left() + (band + 1) * w));
    const int top = plot.bottom() + 2 * lh + lh / 2 + 8;
    return QRect(x0, top, x1 - x0, 2 * lh + 2);
}

void CMapChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The widget is marked opaque in its constructor, so this fill is what clears the previous
    // frame.
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics fm(font());
    const int lh = fm.height();
    const QRect plot = plotRect();
    // A plot too small to read is left as a plain background.
    if (plot.width() < 20 || plot.height() < 20)
        return;
    auto px = [&](double kpa) { return plot.left() + kpa / kChartKpa * plot.width(); };
    auto py = [&](double ms) { return plot.bottom() - ms / kChartMs * plot.height(); };

    if (m_loadBand) {
        // The shading covers 10 kPa from the band's start, so a start of 40 shades 40–50 kPa.
        QRectF band(QPointF(px(*m_loadBand), plot.top()), QPointF(px(*m_loadBand + 10.0), plot.bottom()));
        p.fillRect(band, blendColor(palette().color(QPalette::Base), QColor(255, 200, 0), 0.4));
    }
    // Grid and axis labels ("%.0f"): every 10 kPa, every 1 ms (labels as room allows).
    p.setPen(gridLineColor(palette()));
    for (int k = 0; k <= 150; k += 10)
        p.drawLine(QPointF(px(k), plot.top()), QPointF(px(k), plot.bottom()));
    for (int m = 0; m <= 20; ++m)
        p.drawLine(QPointF(plot.left(), py(m)), QPointF(plot.right(), py(m)));
    p.setPen(palette().color(QPalette::Text));
    p.drawRect(plot);
    // Every ms gets a label if one ms step is at least a line tall, otherwise every 2 ms,
    // otherwise every 5. With a 300 px plot and 16 px lines, 300/20 = 15 is too small but 300/10 =
    // 30 fits, so the step is 2.
    const int labelStep = plot.height() / 20 >= lh ? 1 : plot.height() / 10 >= lh ? 2 : 5;
    for (int m = 0; m <= 20; m += labelStep)
        p.drawText(QRectF(0, py(m) - lh / 2.0, plot.left() - 4, lh), Qt::AlignRight | Qt::AlignVCenter,
                   QString::asprintf("%.0f", double(m)));
    // The kPa step is 10 when each 10 kPa slot fits "150" plus 4 px, and 30 otherwise. Both steps
    // divide 150, so the last label falls on the axis end.
    const int kpaStep = plot.width() / 15 >= fm.horizontalAdvance(QStringLiteral("150")) + 4 ? 10 : 30;
    for (int k = 0; k <= 150; k += kpaStep)
        p.drawText(QRectF(px(k) - 30, plot.bottom() + 2, 60, lh), Qt::AlignHCenter | Qt::AlignTop,
                   QString::asprintf("%.0f", double(k)));
    p.drawText(QRectF(plot.left(), plot.bottom() + lh + 4, plot.width(), lh + lh / 2), Qt::AlignHCenter, m_xCaption);

    // Points per load band and fuel: green where a bin of the band counts on both
    // fuels, so the fitter sees where the drive has been long enough.
    for (int b = 0; b < kLoadBandCount; ++b) {
        const SLoadBandPoints& t = m_bands[static_cast<size_t>(b)];
        const QRect r = bandCountRect(b);
        // The green fill is inset 1 px at the sides so the frame drawn next stays visible. Bold
        // marks a fuel whose count is enough on its own.
        if (t.enough)
            p.fillRect(r.adjusted(1, 0, -1, 0), QColor(170, 225, 170));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const QRect upper(r.left(), r.top() + 1, r.width(), lh), lower(r.left(), r.top() + 1 + lh, r.width(), lh);
        QFont counts = font();
        counts.setBold(t.petrolEnough);
        p.setFont(counts);
        p.setPen(kPetrolColour);
        drawFittedText(p, upper, QString::number(t.petrol), Qt::AlignCenter, false);
        counts.setBold(t.gasEnough);
        p.setFont(counts);
        p.setPen(kGasColour);
        drawFittedText(p, lower, QString::number(t.gas), Qt::AlignCenter, false);
        // The plain font is restored so that later text is not left bold.
        p.setFont(font());
    }
    {
        // The fuel names go right-aligned against the first band's left edge, level with its two
        // count rows.
        const QRect first = bandCountRect(0);
        p.setPen(kPetrolColour);
        p.drawText(QRect(0, first.top() + 1, first.left() - 4, lh), Qt::AlignRight | Qt::AlignVCenter, m_petrol);
        p.setPen(kGasColour);
        p.drawText(QRect(0, first.top() + 1 + lh, first.left() - 4, lh), Qt::AlignRight | Qt::AlignVCenter, m_gas);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(plot.left(), first.bottom() + 2, plot.width(), lh + 2), Qt::AlignLeft | Qt::AlignVCenter,
                   m_bandCaption);
    }
    p.drawText(QRectF(0, lh + 2, plot.left() + 40, lh), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("[ms]"));
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRectF(0, 0, width(), lh + 2), Qt::AlignHCenter | Qt::AlignVCenter, m_title);
    p.setFont(font());

    // Legend at the top right.
    int lx = plot.right() - fm.horizontalAdvance(m_petrol) - fm.horizontalAdvance(m_gas) - 4 * lh;
    // The legend starts far enough left that both swatches, their names and the gaps end near the
    // plot's right edge. Each entry moves x on by its name's width plus two lines.
    const QString names[2] = {m_petrol, m_gas};
    const QColor colours[2] = {kPetrolColour, kGasColour};
    for (int s = 0; s < 2; ++s) {
        p.fillRect(QRectF(lx, lh + 2 + lh / 4.0, lh / 2.0, lh / 2.0), colours[s]);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRectF(lx + lh * 0.75, lh + 2, fm.horizontalAdvance(names[s]) + 4, lh), Qt::AlignVCenter,
                   names[s]);
        lx += fm.horizontalAdvance(names[s]) + 2 * lh;
    }

    // The clip keeps points beyond 150 kPa or 20 ms from being drawn over the labels and margins.
    p.setClipRect(plot);
    p.setPen(Qt::NoPen);
    for (const SMapChartPoint& pt : m_points) {
        // Series 0 is petrol, and any other series value is drawn as gas.
        p.setBrush(pt.series == 0 ? kPetrolColour : kGasColour);
        // Gas points a little to the right, so that both series stay visible.
        const double x = px(pt.x) + (pt.series == 0 ? 1.0 : 4.0);
        // Each point is a 3 px square, centred vertically on its time.
        p.drawRect(QRectF(x, py(pt.y) - 1.5, 3.0, 3.0));
    }
}

// ---- view -------------------------------------------------------------------------------------

CMapCreateSession& CMapCreateView::session() const { return state().mapCreation; }

// The widgets are parented to the view, so Qt deletes them with it. The layout runs once here so
// the geometry is set before the first resize event.
CMapCreateView::CMapCreateView(const SViewContext& ctx, QWidget* parent)
    : CMainMenuView(EViewKind::MapCreate, ctx, 2.6, 2.1, parent), m_chart(new CMapChart(this)),
      m_vacuumLabel(new QLabel(this)), m_vacuum(new QLineEdit(this)), m_drive(new QPushButton(this)),
      m_stop(new QPushButton(this)), m_compute(new QPushButton(this)) {
    setDesignFontHeight(-16);
    m_vacuum->setReadOnly(true);
    m_vacuum->setAlignment(Qt::AlignCenter);
    m_vacuum->setFocusPolicy(Qt::NoFocus);
    m_vacuumLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QObject::connect(m_drive, &QPushButton::clicked, this, [this] { onDrive(); });
    QObject::connect(m_stop, &QPushButton::clicked, this, [this] { onStop(); });
    QObject::connect(m_compute, &QPushButton::clicked, this, [this] { onComputeCorrections(); });
    layoutControls();
}

void CMapCreateView::resizeEvent(QResizeEvent*) { layoutControls(); }

// The bottom row holds three equal buttons at the right, the vacuum field left of them, and the
// label filling the rest, with the chart above. At 1000×600 with a 16 px font: m=10, rowH=28,
// rowY=562, buttonW=142 and x=544, so the buttons sit at 544, 696 and 848 and end at 990. fieldX
// is 443, and the label is 423 px wide.
void CMapCreateView::layoutControls() {
    const int w = width(), h = height();
    const int m = std::max(6, w / 100);
    const int rowH = std::max(24, QFontMetrics(font()).height() + 12);
    const int rowY = h - m - rowH;
    m_chart->setGeometry(m, m, w - 2 * m, std::max(40, rowY - 2 * m));
    const int buttonW = std::max(90, w / 7);
    const int fieldW = std::max(50, w / 14);
    int x = w - m - 3 * buttonW - 2 * m;
    m_drive->setGeometry(x, rowY, buttonW, rowH);
    m_stop->setGeometry(x + buttonW + m, rowY, buttonW, rowH);
    m_compute->setGeometry(x + 2 * (buttonW + m), rowY, buttonW, rowH);
    const int fieldX = x - 3 * m - fieldW;
    m_vacuum->setGeometry(fieldX, rowY, fieldW, rowH);
    m_vacuumLabel->setGeometry(m, rowY, std::max(10, fieldX - 2 * m), rowH);
}

bool CMapCreateView::hasChild(int32_t id) const {
    return id == MapCreateId::kVacuumLabel || id == MapCreateId::kDrive || id == MapCreateId::kStop ||
           id == MapCreateId::kComputeCorrections;
}

// Any id other than the first three falls through to the compute button.
void CMapCreateView::setChildText(int32_t id, const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (id == MapCreateId::kVacuumLabel)
        m_vacuumLabel->setText(t);
    else if (id == MapCreateId::kDrive)
        setFittedButtonText(m_drive, t, font());
    else if (id == MapCreateId::kStop)
        setFittedButtonText(m_stop, t, font());
    else
        setFittedButtonText(m_compute, t, font());
}

QString CMapCreateView::vacuumText() const { return m_vacuum->text(); }

// The enabled states come from the session alone, so every path that changes the session calls
// this afterwards.
void CMapCreateView::applyButtons() {
    const auto& b = session().buttons();
    m_drive->setEnabled(b.drive);
    m_stop->setEnabled(b.stop);
    m_compute->setEnabled(b.compute);
}

void CMapCreateView::redrawChart() {
    m_chart->setPoints(session().recording().chartPoints());
    m_chart->setBandPoints(loadBandPoints(session().recording()));
}

void CMapCreateView::translateTexts() {
    m_texts.applyTexts(*this);
    m_chart->setTexts(uiText(msg::kInjectionMapTitle), uiText(msg::kVacuumAxis), uiText(msg::kPetrol),
                      uiText(msg::kLpg));
    m_chart->setBandCaption(uiText(msg::kMapCreateBandPoints));
}

void CMapCreateView::showData() {
    // The session is refreshed with the connection state before the chart and the buttons read it.
    session().onRefresh(deviceConnected());
    redrawChart();
    applyButtons();
}

void CMapCreateView::onTimerTick() {
    if (!m_ctx.device)
        return;
    SDiagSettings ds;
    // More than a tick's worth: every sample since the last tick is filed once.
    uint64_t run = 0;
    // Up to 64 of the newest samples are taken. The run value is filled in by this call and handed
    // to the session before onTick files the samples.
    const std::vector<CDiag> samples = m_ctx.device->newestSamples(64, ds, run);
    session().onRun(run);
    const auto t = session().onTick(samples, ds, m_ctx.device->injectorCount(), deviceConnected());
    // Without a sample, the vacuum field and the band shading keep their previous state.
    if (!t.hasSample)
        return;
    m_vacuum->setText(QString::asprintf("%.0f", t.vacuumKpa));
    m_chart->setLoadBand(t.loadBandStart);
    // The whole chart is rebuilt only when the session asks for it. When samples were only filed,
    // the band counts alone are refreshed.
    if (t.redraw)
        redrawChart();
    else if (t.filed > 0)
        m_chart->setBandPoints(loadBandPoints(session().recording()));
}

void CMapCreateView::onDrive() {
    SDiagSettings ds;
    std::vector<CDiag> newest;
    // Only the newest sample is fetched, as the session's starting reading. It is null when there
    // is no device or no sample.
    if (m_ctx.device) {
        uint64_t run = 0;
        newest = m_ctx.device->newestSamples(1, ds, run);
        session().onRun(run);
    }
    const bool started = session().onDrive(newest.empty() ? nullptr : &newest.back(), deviceConnected());
    redrawChart();
    applyButtons();
    // The session refusing to start is reported as the vacuum sensor error.
    if (!started)
        showMessage(uiString(msg::kVacuumSensorError));
}

void CMapCreateView::onStop() {
    session().onStop(deviceConnected());
    redrawChart();
    applyButtons();
}

void CMapCreateView::onComputeCorrections() {
    if (!m_ctx.device)
        return;
    // The corrections come from the recording alone and are fixed before any device call.
    const TBandValues added = correctionsToAdd(session().recording());
    // The curve as the window knew it: an undo of this write goes back to it.
    auto wholePoints = [this] {
        TTimeCorrPoints p = m_ctx.device->setupTimes1();
        for (double& v : p)
            v = std::trunc(v);
        return p;
    };
    const TTimeCorrPoints before = wholePoints();
    const std::optional<ECorrectionsResult> r =
        runChecked([&] { return m_ctx.device->writeCorrections(added); }, [](ECorrectionsResult w) {
            return w == ECorrectionsResult::Written ? std::string() : uiString(correctionsMessage(w));
        });
    // Nothing is recorded or advanced unless the corrections were written.
    if (!r || *r != ECorrectionsResult::Written)
        return;
    // The after-curve is read back from the device, and the edit is filed under the controller's
    // serial so an undo targets the same controller.
    state().editHistory.recordCurve(m_ctx.device->controllerSerial(), before, wholePoints());
    emit editRecorded();
    // Computing again would add the same corrections twice: wait for the next drive.
    session().onComputed();
    applyButtons();
    // The frame replaces this view once this handler has returned.
    emit commandRequested(kCmdAfterMapCreate);
}
