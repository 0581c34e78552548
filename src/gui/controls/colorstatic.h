#pragma once
// A static text painted with its own text and background colours; the text
// shrinks rather than being clipped.

#include <QColor>
#include <QWidget>

class CColorStatic : public QWidget {
public:
    explicit CColorStatic(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    // Until colours are set, a transparent static (a caption on the window's
    // ground) writes in the palette's text colour, light or dark as the theme is.
    void setColors(const QColor& background, const QColor& foreground);
    QColor background() const { return m_background; }
    QColor foreground() const { return m_foreground; }
    void setAlignment(Qt::Alignment a);
    void setWordWrap(bool wrap);
    // Painted as a sunken field (the value fields) or flat (captions).
    void setFramed(bool framed);
    void setTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_text;
    QColor m_background{Qt::white};
    QColor m_foreground{Qt::black};
    bool m_ownColors = false;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_wrap = false;
    bool m_framed = false;
    bool m_transparent = false;
};
