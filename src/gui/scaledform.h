#pragma once
// Base of the forms (the bottom strip and every upper view). A form is laid out in
// dialog units; each form says how many design pixels one unit is, so that the form
// fills its pane at the design size. The design pixels are then scaled to the
// screen, fonts included.
//
// The frame may give a form more or less room than its scaled design size (a
// maximised window, a short work area). The placed children then follow in
// proportion: positions and sizes stretch with the form's width and height, the
// form font with the smaller of the two. A form that sizes or draws things itself
// does that in relayout(), which runs after every such change.

#include <QRect>
#include <QSizeF>
#include <QWidget>

#include <vector>

class CScaledForm : public QWidget {
public:
    CScaledForm(double dluX, double dluY, QWidget* parent = nullptr);

    // Design rectangle (design pixels) of a dialog-unit rectangle.
    QRect dluRect(int x, int y, int w, int h) const;
    // Places a child at a design rectangle (scaled now and on every scaleForm).
    void place(QWidget* child, const QRect& designRect);
    void placeDlu(QWidget* child, int x, int y, int w, int h) { place(child, dluRect(x, y, w, h)); }
    // The form font: character height in design pixels (negative as fonts are given).
    void setDesignFontHeight(int height);
    // Scales the font and moves every placed child to its scaled rectangle.
    void scaleForm();
    QRect placedRect(const QWidget* child) const;

    // The size (design pixels) the form is laid out for; empty: the form does not
    // follow its size (children keep their scaled design rectangles).
    void setDesignSize(const QSize& size) { m_designSize = size; }
    QSize designSize() const { return m_designSize; }
    // The form's size against its scaled design size, per direction (1 at the
    // start-up size, and when the form has no design size).
    QSizeF layoutFactor() const;
    // Where a design rectangle lies in the form at its current size.
    QRect formRect(const QRect& designRect) const;
    // Pixel size of a design font height at the current size (the smaller factor).
    int formFontPixels(int designHeight) const;

protected:
    void resizeEvent(QResizeEvent*) override;
    // After the placed children have followed a new size or scale: what the form
    // lays out by itself (drawn controls, geometry computed from the size).
    virtual void relayout() {}

private:
    struct SPlaced {
        QWidget* child;
        QRect design;
    };
    double m_dluX, m_dluY;
    int m_fontHeight = -13;
    QSize m_designSize;
    std::vector<SPlaced> m_placed;
};
