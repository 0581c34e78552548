#pragma once
// Text that must never be clipped: the font is made smaller until the text fits
// its rectangle (on one line, or word-wrapped when allowed). Long translations and
// small screens then still show every character.

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QAbstractButton;

// The largest font not above `base` (down to a minimum) in which the text fits.
QFont fitFont(const QFont& base, const QSize& box, const QString& text, bool wrap);
// Draws the text fitted into the rectangle with the alignment.
void drawFittedText(QPainter& p, const QRect& r, const QString& text, int alignment, bool wrap);
// Sets the text of a push button and shrinks its font so that it fits the button.
void setFittedButtonText(QAbstractButton* button, const QString& text, const QFont& base);
// True when the text fits the box in the font (used by the tests of the layouts).
bool textFits(const QFont& font, const QSize& box, const QString& text, bool wrap);
