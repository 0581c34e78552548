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
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_wrap = false;
    bool m_framed = false;
    bool m_transparent = false;
};
