#include "controls/fittext.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int kMinPixelSize = 7;

int flagsFor(bool wrap) { return wrap ? Qt::TextWordWrap : Qt::TextSingleLine; }

int pixelSizeOf(const QFont& f) {
    if (f.pixelSize() > 0)
        return f.pixelSize();
    return QFontMetrics(f).height() * 3 / 4 + 1;
}

}  // namespace

bool textFits(const QFont& font, const QSize& box, const QString& text, bool wrap) {
    if (text.isEmpty())
        return true;
    // Laid out as drawText lays it out: a word longer than the box overflows its
    // line, which counts as not fitting.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    qreal height = 0;
    bool fits = true;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(box.width());
        if (line.naturalTextWidth() > box.width() + 0.5)
            fits = false;
        // The line's own height: glyphs from a fallback font (Thai, Chinese) are taller.
        height += line.height();
    }
    layout.endLayout();
    return fits && height <= box.height() + 0.5;
}

QFont fitFont(const QFont& base, const QSize& box, const QString& text, bool wrap) {
    QFont f = base;
    int size = pixelSizeOf(base);
    f.setPixelSize(size);
    while (size > kMinPixelSize && !textFits(f, box, text, wrap)) {
        --size;
        f.setPixelSize(size);
    }
    return f;
}

void drawFittedText(QPainter& p, const QRect& r, const QString& text, int alignment, bool wrap) {
    if (text.isEmpty() || r.isEmpty())
        return;
    QFont old = p.font();
    p.setFont(fitFont(old, r.size(), text, wrap));
    p.drawText(r, alignment | flagsFor(wrap), text);
    p.setFont(old);
}

void setFittedButtonText(QAbstractButton* button, const QString& text, const QFont& base) {
    button->setText(text);
    // Room the style keeps around a button's label.
    QSize box(button->width() - 8, button->height() - 4);
    if (box.width() <= 0 || box.height() <= 0) {
        button->setFont(base);
        return;
    }
    button->setFont(fitFont(base, box, text, false));
}
