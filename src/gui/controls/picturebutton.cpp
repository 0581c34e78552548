/*
 * A checkable tool-bar button with an SVG picture above a caption. setCaption is the one place
 * that derives the drawn text (with soft hyphens from withBreakHints when enabled) and the tool
 * tip, so setKeyHint and setBreakHints store their value and call it again. paintEvent splits the
 * height by m_pictureShare: a centred square picture on top, and the caption fitted and wrapped
 * into captionBox below.
 */
#include "controls/picturebutton.h"

#include <QPainter>
#include <QSvgRenderer>

#include "controls/fittext.h"
#include "qtscale.h"
#include "theme.h"

CPictureButton::CPictureButton(const QString& svgResource, QWidget* parent)
    : QAbstractButton(parent), m_svg(new QSvgRenderer(svgResource, this)) {
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
}

void CPictureButton::setCaption(const QString& caption) {
    m_caption = caption;
    setText(m_breakHints ? withBreakHints(caption) : caption);
    // The tool tip uses the plain caption, without soft hyphens. Example: "Save" with key hint
    // "F2" gives "Save (F2)".
    setToolTip(m_keyHint.isEmpty() ? caption : caption + QStringLiteral(" (") + m_keyHint + QLatin1Char(')'));
    update();
}

void CPictureButton::setKeyHint(const QString& key) {
    m_keyHint = key;
    setCaption(m_caption);
}

void CPictureButton::setBreakHints(bool on) {
    m_breakHints = on;
    setCaption(m_caption);
}

QSize CPictureButton::sizeHint() const {
    const CScreenInfo& s = screenInfo();
    // The design size (88×56 unless changed) is scaled for the screen on each axis.
    return QSize(s.scaleX(m_designSize.width()), s.scaleY(m_designSize.height()));
}

void CPictureButton::setPictureShare(int percent) {
    m_pictureShare = percent;
    update();
}

QSize CPictureButton::captionBox() const {
    // Example: height 56 at a 50 % share gives pictureH 28, so the box is (width − 6) × 25.
    int pictureH = height() * m_pictureShare / 100;
    return QSize(width() - 6, height() - pictureH - 3);
}

void CPictureButton::enterEvent(QEnterEvent*) {
    m_hover = true;
    update();
}

void CPictureButton::leaveEvent(QEvent*) {
    m_hover = false;
    update();
}

void CPictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRect r = rect().adjusted(1, 1, -1, -1);
    // A checked button is drawn like a pressed one: sunken edges on a fill tinted 30 % toward
    // Highlight. Hovering draws the edges the other way round, so the button looks raised.
    bool down = isDown() || isChecked();
    if (down) {
        p.fillRect(r, blendColor(palette().color(QPalette::Button), palette().color(QPalette::Highlight), 0.3));
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    } else if (m_hover) {
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    // Picture in the upper part, caption in the lower.
    int pictureH = height() * m_pictureShare / 100;
    // The picture is limited by the picture height less 4 and the width less 8. Example: width 88
    // and pictureH 28 give a 24 px square. When the button is down, the picture moves 1 px right
    // and down.
    int side = qMin(pictureH - 4, width() - 8);
    QRectF pic((width() - side) / 2.0 + (down ? 1 : 0), 3 + (down ? 1 : 0), side, side);
    m_svg->render(&p, pic);
    // The caption starts just under the picture, 3 px in from the left, which matches the 6 px
    // captionBox takes off the width.
    QRect textBox(3, pictureH + 1, captionBox().width(), captionBox().height());
    QFont f = font();
    p.setFont(f);
    p.setPen(palette().color(QPalette::ButtonText));
    drawFittedText(p, textBox, text(), Qt::AlignHCenter | Qt::AlignTop, true);
}
