#pragma once
// Base of the forms (the bottom strip and every upper view). A form is laid out in
// dialog units; each form says how many design pixels one unit is, so that the form
// fills its pane at the design size. The design pixels are then scaled to the
// screen, fonts included.

#include <QRect>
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

private:
    struct SPlaced {
        QWidget* child;
        QRect design;
    };
    double m_dluX, m_dluY;
    int m_fontHeight = -13;
    std::vector<SPlaced> m_placed;
};
