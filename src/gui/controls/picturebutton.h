#pragma once
// A tool-bar button: a picture drawn from SVG (sharp at any size) with its caption
// under it. The caption wraps to two lines and shrinks rather than being clipped.

#include <QAbstractButton>

class QSvgRenderer;

class CPictureButton : public QAbstractButton {
public:
    CPictureButton(const QString& svgResource, QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const { return text(); }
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
    QSize m_designSize{88, 72};
    bool m_hover = false;
    int m_pictureShare = 56;
};
