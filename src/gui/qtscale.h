#pragma once
// The Qt side of screen scaling. The arithmetic lives in the core's CScreenInfo
// (measured once at start-up); these helpers only turn Qt rectangles and font
// sizes into its terms and back.

#include <QRect>

#include "app/screeninfo.h"

class QScreen;

// The program-wide screen.
inline CScreenInfo& screenInfo() { return CScreenInfo::instance(); }

// A Qt rectangle as the core sees one: right and bottom are the exclusive edges.
SRect toSRect(const QRect& r);
QRect toQRect(const SRect& r);
// A rectangle of the 1024 x 746 design, scaled to the screen.
QRect scaledRect(const QRect& designRect);
// Pixel size of a font designed with character height h (negative, as fonts are
// given, or positive); never below 6 so that a text stays readable.
int scaledFontPixels(int designHeight);
// The window's font rule: text never smaller than kReadableFontPixels, and no
// larger than kLargestFontPixels however big the window grows. `wanted` is the
// size a layout would give its text at the window's size.
inline constexpr int kReadableFontPixels = 11;
inline constexpr int kLargestFontPixels = 20;
int readableFontPixels(int wanted);
// The floor for a window narrower than the smallest one the layouts are made for
// (1024 px wide): it shrinks in proportion, so that the text still fits.
int readableFloorPixels(int windowWidth);
int readableFontPixels(int wanted, int windowWidth);
// Captions (the menu bar and its menus, the status strip's captions): the design
// height scaled to the screen and grown with the window's width beyond the design
// width, never under the readable floor and no larger than kLargestCaptionPixels.
inline constexpr int kLargestCaptionPixels = kLargestFontPixels - 4;
int captionFontPixels(int designHeight, int windowWidth);
// Measures the screen: its available geometry (the desktop less panels) is the
// work area.
void initScreenInfo(const QScreen* screen);
