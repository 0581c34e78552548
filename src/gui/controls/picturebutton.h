#pragma once
// A tool-bar button: a picture drawn from SVG (sharp at any size) with its caption
// under it. The caption wraps to two lines between whole words and shrinks rather
// than being clipped. The button is kept low, so that the window fits a laptop's
// 720-line screen.

#include <QAbstractButton>

class QSvgRenderer;

class CPictureButton : public QAbstractButton {
public:
    CPictureButton(const QString& svgResource, QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    // The key that presses the button, named in its tooltip after the caption.
    void setKeyHint(const QString& key);
    QString caption() const { return m_caption; }
    // Lets long words of the caption break between syllables (the text drawn,
    // text(), then carries soft hyphens).
    void setBreakHints(bool on);
    bool breakHints() const { return m_breakHints; }
    QSize sizeHint() const override;
    void setDesignSize(const QSize& size) { m_designSize = size; updateGeometry(); }
    // Where the caption goes (the tool bar gives all captions one common font).
    QSize captionBox() const;
    // Part of the height (percent) the picture takes; the caption has the rest.
    void setPictureShare(int percent);
    int pictureShare() const { return m_pictureShare; }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QSvgRenderer* m_svg;
    QSize m_designSize{88, 56};
    bool m_hover = false;
    bool m_breakHints = false;
    QString m_caption;
    QString m_keyHint;
    int m_pictureShare = 50;
};
