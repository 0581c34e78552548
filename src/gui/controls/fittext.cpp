#include "controls/fittext.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPainter>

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
    QFontMetrics fm(font);
    QRect need = fm.boundingRect(QRect(0, 0, box.width(), 100000), flagsFor(wrap), text);
    if (wrap && text.contains(QLatin1Char(' '))) {
        // A single word longer than the box wraps nowhere: check every word too.
        for (const QString& w : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(w) > box.width())
                return false;
    }
    return need.width() <= box.width() && need.height() <= box.height();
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
