#include "controls/fittext.h"

#include <QAbstractButton>
#include <QEvent>
#include <QVariant>
#include <QFontMetrics>
#include <QPainter>
#include <QGlyphRun>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <memory>

namespace {

constexpr int kMinPixelSize = 7;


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

namespace {

// A text laid out in a box width, with where its glyphs really are. Scripts such
// as Thai come in fonts whose line spacing leaves room for stacked marks far above
// what a short label uses; measuring the ink lets such a label be as large as a
// Latin one in the same field.
struct SLaidOut {
    std::unique_ptr<QTextLayout> layout;
    bool widthFits = true;
    QRectF ink;         // union of the glyph outlines, layout coordinates
    qreal lineHeight = 0;  // the lines as the font spaces them
};

SLaidOut layOut(const QFont& font, int width, const QString& text, bool wrap, Qt::Alignment align) {
    SLaidOut r;
    r.layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setAlignment(align & Qt::AlignHorizontal_Mask);
    r.layout->setTextOption(option);
    qreal y = 0;
    r.layout->beginLayout();
    for (;;) {
        QTextLine line = r.layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // A word longer than the box overflows its line, which counts as not fitting.
        if (line.naturalTextWidth() > width + 0.5)
            r.widthFits = false;
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    r.layout->endLayout();
    r.lineHeight = y;
    for (const QGlyphRun& run : r.layout->glyphRuns()) {
        QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            QRectF g = raw.boundingRect(glyphs[i]);
            if (!g.isEmpty())
                r.ink |= g.translated(positions[i]);
        }
    }
    if (r.ink.isEmpty())
        r.ink = QRectF(0, 0, 0, y);
    return r;
}

bool fits(const SLaidOut& l, const QSize& box) { return l.widthFits && l.ink.height() <= box.height() + 0.5; }

}  // namespace

bool textFits(const QFont& font, const QSize& box, const QString& text, bool wrap) {
    if (text.isEmpty())
        return true;
    return fits(layOut(font, box.width(), text, wrap, Qt::AlignLeft), box);
}

QFont fitFont(const QFont& base, const QSize& box, const QString& text, bool wrap) {
    // Live values repaint several times a second with a handful of texts: the
    // answer for a font, box and text is kept instead of laid out again.
    static QHash<QString, int> known;
    QString key = base.key() + QLatin1Char('|') + QString::number(box.width()) + QLatin1Char('x') +
                  QString::number(box.height()) + (wrap ? QLatin1String("|w|") : QLatin1String("|s|")) + text;
    QFont f = base;
    auto it = known.constFind(key);
    if (it != known.constEnd()) {
        f.setPixelSize(it.value());
        return f;
    }
    int size = pixelSizeOf(base);
    f.setPixelSize(size);
    while (size > kMinPixelSize && !textFits(f, box, text, wrap)) {
        --size;
        f.setPixelSize(size);
    }
    if (known.size() > 4000)
        known.clear();
    known.insert(key, size);
    return f;
}

void drawFittedText(QPainter& p, const QRect& r, const QString& text, int alignment, bool wrap) {
    if (text.isEmpty() || r.isEmpty())
        return;
    QFont f = fitFont(p.font(), r.size(), text, wrap);
    SLaidOut l = layOut(f, r.width(), text, wrap, Qt::Alignment(alignment));
    // The glyphs, not the line spacing, are placed in the box.
    qreal top;
    if (alignment & Qt::AlignTop)
        top = r.top() - l.ink.top();
    else if (alignment & Qt::AlignBottom)
        top = r.top() + r.height() - l.ink.bottom();
    else
        top = r.top() + (r.height() - l.ink.height()) / 2.0 - l.ink.top();
    l.layout->draw(&p, QPointF(r.left(), top));
}

namespace {

// Fits the button's text again whenever its size changes: a text set before the
// form was laid out was fitted to a size the button no longer has.
class CRefitOnResize : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize)
            if (auto* b = qobject_cast<QAbstractButton*>(o)) {
                const QVariant base = b->property("fitBaseFont");
                if (base.isValid())
                    fitButtonText(b, b->text(), base.value<QFont>());
            }
        return false;
    }
    static void fitButtonText(QAbstractButton* button, const QString& text, const QFont& base);
};

}  // namespace

void setFittedButtonText(QAbstractButton* button, const QString& text, const QFont& base) {
    if (!button->property("fitBaseFont").isValid())
        button->installEventFilter(new CRefitOnResize(button));
    button->setProperty("fitBaseFont", base);
    CRefitOnResize::fitButtonText(button, text, base);
}

void CRefitOnResize::fitButtonText(QAbstractButton* button, const QString& text, const QFont& base) {
    button->setText(text);
    // Room the style keeps around a button's label.
    QSize box(button->width() - 8, button->height() - 4);
    if (box.width() <= 0 || box.height() <= 0 || text.isEmpty()) {
        button->setFont(base);
        return;
    }
    // The style centres the line box; the glyphs must stay inside the button.
    QFont f = base;
    int size = pixelSizeOf(base);
    for (;; --size) {
        f.setPixelSize(size);
        if (size <= kMinPixelSize)
            break;
        SLaidOut l = layOut(f, box.width(), text, false, Qt::AlignHCenter);
        qreal lineTop = (button->height() - l.lineHeight) / 2.0;
        if (l.widthFits && lineTop + l.ink.top() >= 1 && lineTop + l.ink.bottom() <= button->height() - 1)
            break;
    }
    button->setFont(f);
}

