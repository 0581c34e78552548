/*
 * Draws a round dial gauge. The static face (rim, scale arc, ticks, numbers and caption) is
 * painted once into a pixmap and reused, while each paint adds the needle, hub and optional
 * digital read-out on top. Every length is given in pixels of a 280-pixel design dial and
 * multiplied by scale(). All angles and points come from the gaugegeometry functions, so the face,
 * the needle and markTextRect agree. faceKey lists what the face depends on, and a change in it
 * makes paintEvent redraw the pixmap.
 */
#include "controls/clock.h"

#include "lang/language.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "controls/fittext.h"
#include "screens/gaugegeometry.h"
#include "lang/messages.h"
#include "uitext.h"

namespace {

// A widget 140 pixels on its smaller side gets scale 0.5, so the 7-pixel rim pen becomes 3.5.
constexpr double kDesignSide = 280.0;
// Numbers stand 50 design pixels inside the rim, up to 18 pixels round their centre.
constexpr double kNeedleShortfall = 72.0;
const QColor kDialRed(160, 0, 0);

QPointF toQt(SPointF p) { return QPointF(p.x, p.y); }
SPointF fromQt(QPointF p) { return {p.x(), p.y()}; }

}  // namespace

// paintEvent covers the whole widget with the face pixmap, so Qt need not clear the background.
CClock::CClock(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void CClock::setRange(double minimum, double maximum) {
    m_min = minimum;
    m_max = maximum;
    update();
}

void CClock::setMarks(std::vector<SMark> marks) {
    m_marks = std::move(marks);
    update();
}

void CClock::setCaptionKey(const char* polish) {
    // Only the pointer is kept, so the text must outlive the dial; the constructors pass literals
    // and message constants.
    m_captionKey = polish ? polish : "";
    update();
}

// Translated on every call, so a new language shows once the face is redrawn.
QString CClock::caption() const { return uiText(m_captionKey); }

void CClock::setGapDepth(double partOfRadius) {
    m_gapDepth = partOfRadius;
    update();
}

void CClock::setReadout(EDial dial) {
    m_readout = dial;
    update();
}

QString CClock::readoutText() const {
    return m_readout ? QString::fromStdString(dialReadout(*m_readout, m_value)) : QString();
}

QRectF CClock::readoutRect() const {
    // Between the hub and the caption, clear of the needle at both ends of the
    // scale (which point down-left and down-right outside this box).
    const double k = scale();
    const QPointF c = centre();
    const double R = radius();
    // On a 280-pixel dial R is 130, so the box is min(91, 150) = 91 wide and 30 high, with its top
    // 31.2 below the centre.
    const double w = std::min(0.7 * R, 150 * k);
    const double h = 30 * k;
    return QRectF(c.x() - w / 2, c.y() + 0.24 * R, w, h);
}

// Exact comparison: an unchanged value neither counts nor repaints. The value is stored unclamped;
// valueAngle clamps it for drawing.
void CClock::setValue(double v) {
    if (v == m_value)
        return;
    m_value = v;
    ++m_repaints;
    update();
}

double CClock::scale() const { return qMin(width(), height()) / kDesignSide; }

QPointF CClock::centre() const { return QPointF(width() / 2.0, height() / 2.0); }

// The 10-pixel design margin keeps the rim pen, centred on R, inside the widget; a 280-pixel dial
// has R = 130.
double CClock::radius() const {
    double margin = 10.0 * scale();
    return qMin(width(), height()) / 2.0 - margin;
}

// The gap depth is a part of the radius; the default 0.45 at R = 130 is 58.5 pixels.
double CClock::startAngle() const { return dialStartAngle(radius(), m_gapDepth * radius()); }

double CClock::valueAngle(double v) const {
    // Every dial starts at 0; values outside the scale rest at its ends.
    double clamped = v < m_min ? m_min : (v > m_max ? m_max : v);
    return dialValueAngle(clamped, m_max, startAngle());
}

// At scale 1 the needle reaches 130 − 72 = 58 pixels from the centre.
QPointF CClock::needleTip() const {
    // The needle stops inside the ring of numbers, so that it never hides one.
    return toQt(dialPoint(fromQt(centre()), radius() - kNeedleShortfall * scale(), valueAngle(m_value)));
}

void CClock::paintFace(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::Text);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const double k = scale();
    const double R = radius();
    // A widget too small for a positive radius shows only its background.
    if (R <= 0)
        return;
    const QPointF c = centre();
    const SPointF sc = fromQt(c);

    // Face and rim.
    p.setBrush(palette().color(QPalette::Base));
    p.setPen(QPen(ink, 7 * k, Qt::SolidLine));
    p.drawEllipse(c, R, R);

    // Scale: an arc along the rim from start to end, ticks and labels.
    const double a0 = startAngle();
    p.setBrush(Qt::NoBrush);
    QPen tickPen(ink, 3 * k, Qt::SolidLine, Qt::FlatCap);
    p.setPen(tickPen);
    const double arcR = R - 12 * k;
    QPainterPath arc;
    const int steps = 96;
    for (int i = 0; i <= steps; ++i) {
        // 96 straight segments from the start angle to a full turn minus it, so the arc is
        // symmetric about the gap.
        double a = a0 + (kDialFullTurn - 2 * a0) * i / steps;
        QPointF pt = toQt(dialPoint(sc, arcR, a));
        if (i == 0)
            arc.moveTo(pt);
        else
            arc.lineTo(pt);
    }
    p.drawPath(arc);

    p.setFont(markFont());
    for (size_t i = 0; i < m_marks.size(); ++i) {
        double a = valueAngle(m_marks[i].value);
        p.setPen(tickPen);
        p.drawLine(toQt(dialPoint(sc, arcR, a)), toQt(dialPoint(sc, R - 30 * k, a)));
        // Minor tick half-way to the next mark.
        if (i + 1 < m_marks.size()) {
            // The minor tick marks the value half-way between two marks, e.g. 1500 between 1000
            // and 2000.
            double am = valueAngle((m_marks[i].value + m_marks[i + 1].value) / 2.0);
            p.setPen(QPen(ink, 1.5 * k));
            p.drawLine(toQt(dialPoint(sc, arcR, am)), toQt(dialPoint(sc, R - 22 * k, am)));
        }
        // Labels are fitted into a 48 by 26 box centred 50 design pixels inside the rim;
        // markTextRect repeats this box.
        QPointF lp = toQt(dialPoint(sc, R - 50 * k, a));
        QRectF box(lp.x() - 24 * k, lp.y() - 13 * k, 48 * k, 26 * k);
        p.setPen(ink);
        drawFittedText(p, box.toRect(), m_marks[i].label, Qt::AlignCenter, false);
    }

    // Caption in the gap at the bottom.
    QFont capFont = font();
    capFont.setPixelSize(qMax(7, static_cast<int>(std::lround(17 * k))));
    p.setFont(capFont);
    p.setPen(ink);
    // The box stands in the gap below the scale's ends, its lower corners inside the rim.
    const double inner = R - 6 * k;
    const double capTop = c.y() + R * std::cos(a0) + 1 * k;
    // 26 design pixels high unless the inner circle leaves less, with 2 pixels to spare.
    const double capH = std::min(26 * k, c.y() + inner - capTop - 2 * k);
    const double lowY = capTop + capH - c.y();
    // Half the chord of the inner circle at the box's lower edge. With inner = 124 and the edge
    // 100 below the centre, halfW = √(124² − 100²) ≈ 73; an edge at or past the circle gives no
    // width.
    const double halfW = lowY < inner ? std::sqrt(inner * inner - lowY * lowY) : 0.0;
    QRectF capBox(c.x() - halfW, capTop, 2 * halfW, capH);
    drawFittedText(p, capBox.toRect(), caption(), Qt::AlignCenter, true);
}

// Shared by paintFace and markTextRect, so the reported rectangle matches the drawn numbers.
QFont CClock::markFont() const {
    QFont f = font();
    f.setPixelSize(qMax(7, static_cast<int>(std::lround(20 * scale()))));
    f.setBold(true);
    return f;
}

// An index past the marks gives an empty rectangle.
QRectF CClock::markTextRect(size_t mark) const {
    if (mark >= m_marks.size())
        return QRectF();
    const double k = scale();
    QPointF lp = toQt(dialPoint(fromQt(centre()), radius() - 50 * k, valueAngle(m_marks[mark].value)));
    QRectF box(lp.x() - 24 * k, lp.y() - 13 * k, 48 * k, 26 * k);
    // The font is shrunk to the box as in drawing, then the text's tight bounds are centred on the
    // box.
    QFont f = fitFont(markFont(), box.toRect().size(), m_marks[mark].label, false);
    QRectF text = QFontMetricsF(f).tightBoundingRect(m_marks[mark].label);
    text.moveCenter(box.center());
    return text;
}

QString CClock::faceKey() const {
    return QStringLiteral("%1x%2@%3|%4|%5|%6|%7|%8")
        .arg(width())
        .arg(height())
        .arg(devicePixelRatioF())
        .arg(currentLanguage())
        .arg(cngSwitch() ? 1 : 0)
        .arg(m_gapDepth)
        .arg(m_marks.size())
        .arg(QLatin1String(m_captionKey)) +
           palette().color(QPalette::Base).name() + palette().color(QPalette::Window).name();
}

void CClock::paintEvent(QPaintEvent*) {
    QString key = faceKey();
    if (key != m_faceKey || m_face.isNull()) {
        // The pixmap holds device pixels but carries the ratio, so it is drawn at logical size.
        qreal dpr = devicePixelRatioF();
        m_face = QPixmap(size() * dpr);
        m_face.setDevicePixelRatio(dpr);
        m_face.fill(palette().color(QPalette::Window));
        QPainter fp(&m_face);
        paintFace(fp);
        m_faceKey = key;
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_face);
    p.setRenderHint(QPainter::Antialiasing);
    const double k = scale();
    if (radius() <= 0)
        return;
    const QPointF c = centre();
    // Needle and hub.
    p.setPen(QPen(kDialRed, 8 * k, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, needleTip());
    p.setPen(Qt::NoPen);
    p.setBrush(kDialRed);
    p.drawEllipse(c, 12.5 * k, 12.5 * k);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette().color(QPalette::Text), 3 * k));
    p.drawEllipse(c, 12.5 * k, 12.5 * k);
    if (m_readout) {
        // The value in figures, as a dark display set into the face.
        const QRectF box = readoutRect();
        p.setPen(QPen(QColor(90, 90, 90), 1.5 * k));
        p.setBrush(QColor(24, 24, 24));
        p.drawRoundedRect(box, 4 * k, 4 * k);
        QFont f = font();
        // 22 design pixels, at least 8; the text is inset 3 design pixels at the sides and 1 pixel
        // at top and bottom.
        f.setPixelSize(qMax(8, static_cast<int>(std::lround(22 * k))));
        f.setBold(true);
        f.setStyleHint(QFont::Monospace);
        p.setFont(f);
        p.setPen(QColor(255, 255, 255));
        drawFittedText(p, box.adjusted(3 * k, 1, -3 * k, -1).toRect(), readoutText(), Qt::AlignCenter, false);
    }
}

namespace {

// Marks run from 0 up to last inclusive, and step must be positive. Labels are v / divisor in
// integer division, so 3000 with divisor 1000 reads 3.
std::vector<CClock::SMark> marksEvery(int step, int last, int divisor) {
    std::vector<CClock::SMark> m;
    for (int v = 0; v <= last; v += step)
        m.push_back({static_cast<double>(v), QString::asprintf("%d", v / divisor)});
    return m;
}

}  // namespace

CRPMClock::CRPMClock(QWidget* parent) : CClock(parent) {
    setRange(0, 8000);
    // Nine marks from 0 to 8000, labelled 0 to 8 to match the caption's factor.
    setMarks(marksEvery(1000, 8000, 1000));
    setCaptionKey("RPM x 1000");
    setReadout(EDial::EngineSpeed);
}

CTemprLPGClock::CTemprLPGClock(QWidget* parent) : CClock(parent) {
    setRange(0, 80);
    setMarks(marksEvery(10, 80, 1));
    // The unit in its usual sign.
    setCaptionKey(msg::kGasTempDialCelsius.data());
    setReadout(EDial::GasTempr);
}

CPressClock::CPressClock(QWidget* parent) : CClock(parent) {
    setRange(0, 240);
    // Seven marks: 0, 40, … 240.
    setMarks(marksEvery(40, 240, 1));
    setCaptionKey("Ciśnienie [kPa]");
    setReadout(EDial::GasPressure);
}
