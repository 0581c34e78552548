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

bool isVowel(QChar c) {
    static const QString vowels = QString::fromUtf8(
        "aeiouyàáâãäåæèéêëìíîïòóôõöøùúûüýÿąęıœ"
        "аеёиоуыэюяіїє");
    return vowels.contains(c.toLower());
}

bool isConsonant(QChar c) { return c.isLetter() && !isVowel(c); }

// Letter pairs that spell one sound and are never split.
bool isDigraph(QChar a, QChar b) {
    static const char* const pairs[] = {"ch", "ck", "cz", "dz", "gn", "ph", "qu", "rz", "sh", "sz", "th"};
    QString p = QString(a).toLower() + QString(b).toLower();
    for (const char* d : pairs)
        if (p == QLatin1String(d))
            return true;
    return false;
}

// A stop or f followed by r or l begins a syllable together ("ka-li-bra-cja").
bool isOnsetCluster(QChar a, QChar b) {
    static const QString first = QString::fromUtf8("bcdfgkptvбвгдкптф");
    static const QString second = QString::fromUtf8("rlрл");
    return first.contains(a.toLower()) && second.contains(b.toLower());
}

constexpr int kMinHintedWord = 8;
constexpr int kMinPiece = 3;

}  // namespace

QString withBreakHints(const QString& text) {
    const QChar softHyphen(0x00AD);
    QString out;
    int i = 0;
    while (i < text.size()) {
        if (!text[i].isLetter()) {
            out += text[i++];
            continue;
        }
        int start = i;
        while (i < text.size() && text[i].isLetter())
            ++i;
        QString w = text.mid(start, i - start);
        // Words of scripts without the vowels above (Thai, Chinese) are left to Qt.
        bool known = false;
        for (QChar c : w)
            known = known || isVowel(c);
        if (w.size() < kMinHintedWord || !known) {
            out += w;
            continue;
        }
        for (int k = 0; k < w.size(); ++k) {
            if (k >= kMinPiece && w.size() - k >= kMinPiece) {
                bool vcv = isVowel(w[k - 1]) && isConsonant(w[k]) && isVowel(w[k + 1]);
                bool vccv = isVowel(w[k - 2]) && isConsonant(w[k - 1]) && isConsonant(w[k]) &&
                            isVowel(w[k + 1]) && !isDigraph(w[k - 1], w[k]) &&
                            !isOnsetCluster(w[k - 1], w[k]);
                bool vOnset = k + 2 < w.size() && isVowel(w[k - 1]) && isOnsetCluster(w[k], w[k + 1]) &&
                              isVowel(w[k + 2]);
                if (vcv || vccv || vOnset)
                    out += softHyphen;
            }
            out += w[k];
        }
    }
    return out;
}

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
