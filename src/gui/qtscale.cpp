/*
 * Converts between Qt rectangles and the core's SRect, whose right and bottom edges are exclusive.
 * It scales design rectangles and font heights through the program-wide CScreenInfo, and derives
 * the font-size limits from the window's width. The scaling helpers give screen-true sizes only
 * after initScreenInfo has measured a screen.
 */
#include "qtscale.h"

#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdlib>

SRect toSRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

QRect toQRect(const SRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

QRect scaledRect(const QRect& designRect) { return toQRect(screenInfo().scaleRect(toSRect(designRect))); }

int scaledFontPixels(int designHeight) {
    // abs gives a negative design height, as fonts are given, the same pixel size as a positive
    // one.
    int s = std::abs(screenInfo().scaleFontHeight(designHeight));
    return s < 6 ? 6 : s;
}

void initScreenInfo(const QScreen* screen) {
    if (!screen)
        return;
    QRect full = screen->geometry(), work = screen->availableGeometry();
    screenInfo().init(full.width(), full.height(), work.width(), work.height());
}

int readableFontPixels(int wanted) {
    return wanted < kReadableFontPixels ? kReadableFontPixels : wanted > kLargestFontPixels ? kLargestFontPixels : wanted;
}

int readableFloorPixels(int windowWidth) {
    if (windowWidth >= CScreenInfo::kDesignWidth)
        return kReadableFontPixels;
    // Example: a window 768 px wide gives 11 * 768 / 1024 = 8.25, which truncates to 8. The floor
    // never drops under 7.
    return std::max(7, static_cast<int>(kReadableFontPixels * windowWidth / double(CScreenInfo::kDesignWidth)));
}

int captionFontPixels(int designHeight, int windowWidth) {
    const int scaled = scaledFontPixels(designHeight);
    const int grown = windowWidth > CScreenInfo::kDesignWidth
                          ? static_cast<int>(std::lround(scaled * double(windowWidth) / CScreenInfo::kDesignWidth))
                          : scaled;
    // The floor is at most 11 and the top bound at least 16, so the clamp bounds never cross.
    // Example: a scaled 12 in a window 2048 px wide grows to 24 and is clamped to max(16, 12) =
    // 16.
    return std::clamp(grown, readableFloorPixels(windowWidth), std::max(kLargestCaptionPixels, scaled));
}

int readableFontPixels(int wanted, int windowWidth) {
    const int floor = readableFloorPixels(windowWidth);
    return wanted < floor ? floor : wanted > kLargestFontPixels ? kLargestFontPixels : wanted;
}
