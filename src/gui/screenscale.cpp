/*
 * Picks the program-wide target size from the screen or its work area and scales design
 * coordinates and font heights by its ratio to the design size, without enlarging them.
 */
#include "screenscale.h"

#include <cmath>
#include <cstdlib>

namespace {

int roundHalfAway(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void CScreenScale::init(int screenW, int screenH, int workW, int workH) {
    // The work area is used when both its sides are known. A height under 600 forces 800 x 580: a
    // 1280 x 560 work area gives 800 x 580.
    int w = screenW, h = screenH;
    if (workW > 0 && workH > 0) {
        w = workW;
        h = workH;
    }
    if (w < 800)
        w = 800;
    if (h < 600) {
        h = 580;
        w = 800;
    }
    if (w > kDesignWidth)
        w = kDesignWidth;
    if (h > kDesignHeight)
        h = kDesignHeight;
    m_width = w;
    m_height = h;
}

int CScreenScale::scaleX(int v) const {
    if (!isScaled())
        return v;
    int r = roundHalfAway(static_cast<double>(v) * m_width / kDesignWidth);
    // The result never exceeds the input value.
    return r < v ? r : v;
}

int CScreenScale::scaleY(int v) const {
    if (!isScaled())
        return v;
    int r = roundHalfAway(static_cast<double>(v) * m_height / kDesignHeight);
    return r < v ? r : v;
}

QRect CScreenScale::scaleRect(const QRect& r) const {
    if (!isScaled())
        return r;
    int left = scaleX(r.left()), right = scaleX(r.left() + r.width());
    int top = scaleY(r.top()), bottom = scaleY(r.top() + r.height());
    return QRect(left, top, right - left, bottom - top);
}

int CScreenScale::scaleFontHeight(int h) const {
    if (!isScaled())
        return h;
    int r = roundHalfAway(static_cast<double>(h) * m_height / kDesignHeight);
    if (r % 2 != 0)
        r -= 1;  // odd heights move down, towards minus infinity
    // For negative heights, growing means becoming more negative, so the comparison flips. At
    // height 580, -13 gives -10.1, rounded to -10, which is even and kept.
    if (h > 0)
        return r < h ? r : h;
    return r > h ? r : h;
}

int CScreenScale::fontPixelSize(int h) const {
    // The height is made negative first, so both signs follow the character-height rule; the pixel
    // size is at least 6.
    int s = std::abs(scaleFontHeight(h < 0 ? h : -h));
    return s < 6 ? 6 : s;
}

CScreenScale& screenScale() {
    static CScreenScale s;
    return s;
}
