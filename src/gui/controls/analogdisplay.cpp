/*
 * Lays out a dashboard: three dials in a row at the top, injection-time bars below them, and the
 * lambda read-outs and a bar-scale chooser inside the bars' legend row. A mouse-transparent
 * CLiveMark covers everything to draw a staleness veil and a demonstration badge. The scale choice
 * is written through m_choice to a store that useScaleStore can redirect, and setBarScale keeps
 * that store, the bars and the combo box in step. layoutDisplay places everything for the current
 * size and a bar cell count; resizeEvent only keeps the mark covering the display and on top.
 */
#include "controls/analogdisplay.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "controls/lambdareadout.h"
#include "lang/messages.h"
#include "qtscale.h"
#include "screens/scales.h"
#include "uitext.h"

// Drawn over the whole dashboard, letting the mouse through: a grey veil with
// the age of values that stopped coming, and the demonstration's mark.
class CLiveMark : public QWidget {
public:
    // Transparent to the mouse so clicks reach the dials and the scale box beneath. With no system
    // background, only what paintEvent draws covers them.
    explicit CLiveMark(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    void setMark(const QString& staleText, bool demo) {
        // Repaints only on a change, so repeated calls with the same mark cost nothing.
        if (staleText == m_stale && demo == m_demo)
            return;
        m_stale = staleText;
        m_demo = demo;
        update();
    }
    const QString& staleText() const { return m_stale; }
    bool demo() const { return m_demo; }

protected:
    void paintEvent(QPaintEvent*) override {
        // With nothing to show it draws nothing, leaving the dashboard fully visible.
        if (m_stale.isEmpty() && !m_demo)
            return;
        QPainter p(this);
        QFont f = font();
        f.setBold(true);
        // The font is 1/22 of the height but at least 12 px. A height of 440 gives 20 px; a height
        // of 200 gives 12 px, since 200/22 is 9.
        f.setPixelSize(std::max(12, height() / 22));
        p.setFont(f);
        const QFontMetrics fm(f);
        const int pad = fm.height() / 3;
        auto badge = [&](const QString& text, const QColor& ground, int x) {
            // The box is the text width plus a pad on each side and the font height plus one pad,
            // placed one pad below the top.
            const QRect box(x, pad, fm.horizontalAdvance(text) + 2 * pad, fm.height() + pad);
            p.setPen(Qt::NoPen);
            p.setBrush(ground);
            p.drawRect(box);
            p.setPen(Qt::black);
            p.drawText(box, Qt::AlignCenter, text);
            return box;
        };
        if (!m_stale.isEmpty()) {
            // The veil is the window colour at alpha 150 of 255, greying the values beneath. The
            // stale badge sits at the top left.
            QColor veil = palette().color(QPalette::Window);
            veil.setAlpha(150);
            p.fillRect(rect(), veil);
            const SRgb amber = stripcolors::kStaleAmber;
            badge(m_stale, QColor(amber.r, amber.g, amber.b), pad);
        }
        if (m_demo) {
            const QString text = uiText(msg::kDemo);
            const SRgb ground = stripcolors::kDemoGround;
            // The box is the text width plus 2 pads, so starting at width minus text minus 3 pads
            // ends it one pad before the right edge.
            badge(text, QColor(ground.r, ground.g, ground.b), width() - fm.horizontalAdvance(text) - 3 * pad);
        }
    }

private:
    QString m_stale;
    bool m_demo = false;
};

CAnalogDisplay::CAnalogDisplay(QWidget* parent)
    : QWidget(parent), m_rpm(new CRPMClock(this)), m_tempr(new CTemprLPGClock(this)),
      m_press(new CPressClock(this)), m_bars(new CInjTimesBarDisplay(this)), m_scaleLabel(new QLabel(m_bars)),
      m_scaleBox(new QComboBox(m_bars)), m_mark(new CLiveMark(this)) {
    m_bars->setRange(0, 30);
    m_bars->setDecorated(true);
    for (int i = 0; i < kLambdaProbeCount; ++i)
        m_lambda[i] = new CLambdaReadout(i + 1, false, m_bars);
    // The second read-out stays hidden until setLambda receives two readings.
    m_lambda[1]->hide();
    m_scaleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Item 0 carries 0.0 and is the fitted-scale entry; retranslate gives it its text. The other
    // items carry the kBarScales values in ms.
    m_scaleBox->addItem(QString(), 0.0);
    for (double s : kBarScales)
        m_scaleBox->addItem(QStringLiteral("%1 ms").arg(s), s);
    retranslate();
    setBarScale(*m_choice);
    // activated fires only on a user choice, so setCurrentIndex inside setBarScale does not loop
    // back here.
    QObject::connect(m_scaleBox, &QComboBox::activated, this,
                     [this](int index) { setBarScale(m_scaleBox->itemData(index).toDouble()); });
}

void CAnalogDisplay::resizeEvent(QResizeEvent*) {
    m_mark->setGeometry(rect());
    m_mark->raise();
}

void CAnalogDisplay::setLiveMark(const QString& staleText, bool demo) {
    m_mark->setGeometry(rect());
    m_mark->raise();
    m_mark->setMark(staleText, demo);
}

QString CAnalogDisplay::staleText() const { return m_mark->staleText(); }

bool CAnalogDisplay::demoShown() const { return m_mark->demo(); }

// Redirects where the choice is kept and applies the stored value at once.
void CAnalogDisplay::useScaleStore(double& store) {
    m_choice = &store;
    setBarScale(store);
}

void CAnalogDisplay::setBarScale(double choice) {
    *m_choice = choice;
    m_bars->setScaleChoice(choice);
    // A value the box does not hold leaves the box as it is, while the bars and the store still
    // take that value.
    const int index = m_scaleBox->findData(choice);
    if (index >= 0 && index != m_scaleBox->currentIndex())
        m_scaleBox->setCurrentIndex(index);
}

void CAnalogDisplay::retranslate() {
    m_scaleLabel->setText(uiText(msg::kBarScaleLabel));
    m_scaleBox->setItemText(0, uiText(msg::kBarScaleFitted));
    for (CLambdaReadout* r : m_lambda)
        r->retranslate();
}

void CAnalogDisplay::setLambda(const std::vector<SLambdaReading>& readings) {
    const bool second = readings.size() > 1;
    // True only when visibility must flip. The layout is then redone with the current cell count,
    // because the room the read-outs share changes.
    if (second == m_lambda[1]->isHidden()) {
        m_lambda[1]->setVisible(second);
        layoutDisplay(m_bars->cellCount());
    }
    // Readings beyond the read-outs are ignored; read-outs without a new reading keep their last
    // value.
    for (size_t i = 0; i < readings.size() && i < m_lambda.size(); ++i)
        m_lambda[i]->showReading(readings[i]);
}

void CAnalogDisplay::layoutDisplay(int cellCount) {
    // The dials take their design share of the height (280 of the 540 design
    // pixels) but no more than a third of the width each; the bars the rest.
    const CScreenInfo& s = screenInfo();
    // side = min(width/3, height*280/540). At 900×540 that is min(300, 280) = 280, and left = (900
    // − 840)/2 = 30, which centres the three dials.
    int side = qMax(0, qMin(width() / 3, height() * 280 / 540));
    int left = qMax(0, (width() - 3 * side) / 2);
    CClock* dials[3] = {m_rpm, m_tempr, m_press};
    for (int i = 0; i < 3; ++i)
        dials[i]->setGeometry(left + i * side, 0, side, side);
    int gap = s.scaleX(8);
    // The bars start below the dials, inset by a gap on each side, and leave half a gap at the
    // bottom.
    m_bars->setGeometry(gap, side, qMax(0, width() - 2 * gap), qMax(0, height() - side - gap / 2));
    if (m_bars->cellCount() != cellCount)
        m_bars->setCellCount(cellCount);
    // The scale choice stands at the right end of the bars' legend row.
    const QRect row = m_bars->legendArea();
    const QFont f = m_bars->font();
    m_scaleBox->setFont(f);
    m_scaleLabel->setFont(f);
    const int boxW = m_scaleBox->sizeHint().width();
    // The box is at most the legend row's height plus 2 and is centred vertically in the row.
    const int boxH = std::min(row.height() + 2, m_scaleBox->sizeHint().height());
    const int right = m_bars->width() - gap;
    m_scaleBox->setGeometry(right - boxW, row.top() + (row.height() - boxH) / 2, boxW, boxH);
    const int labelW = m_scaleLabel->fontMetrics().horizontalAdvance(m_scaleLabel->text()) + 8;
    // The label ends 6 px before the box and is as wide as its text plus 8.
    m_scaleLabel->setGeometry(right - boxW - 6 - labelW, row.top(), labelW, row.height());
    // The lambda read-outs stand between the legend and the scale choice,
    // lambda 1 first; where their long captions do not fit they take the short
    // ones, and where those do not either they share the room.
    QFont bold = f;
    bold.setBold(true);
    const int end = right - boxW - 6 - labelW - gap;
    // The read-outs get the room between the legend's end and one gap before the label; this is 0
    // when the legend reaches past that point.
    const int room = std::max(0, end - m_bars->legendEnd());
    std::vector<CLambdaReadout*> shown;
    for (CLambdaReadout* r : m_lambda) {
        r->setFonts(f, bold);
        if (!r->isHidden())
            shown.push_back(r);
    }
    auto needed = [&] {
        int w = 0;
        for (CLambdaReadout* r : shown)
            w += r->preferredWidth() + gap;
        return w;
    };
    // Long captions come first. If their widths plus one gap each exceed the room, all switch to
    // short captions; if those still do not fit, the read-outs are squeezed.
    for (CLambdaReadout* r : shown)
        r->setShortCaption(false);
    if (needed() > room)
        for (CLambdaReadout* r : shown)
            r->setShortCaption(true);
    const bool squeezed = needed() > room;
    int x = end;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        // Placed right to left from end, so lambda 1 ends up leftmost. When squeezed, each gets
        // room/n − gap: with room 300, two read-outs and gap 8, that is 142 each.
        const int w = squeezed ? room / static_cast<int>(shown.size()) - gap : (*it)->preferredWidth();
        x -= std::max(0, w);
        (*it)->setGeometry(x, row.top() + (row.height() - boxH) / 2, std::max(0, w), boxH);
        x -= gap;
    }
    update();
}

void CAnalogDisplay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Only the window colour is filled here; the dials and bars paint themselves.
    p.fillRect(rect(), palette().color(QPalette::Window));
}
