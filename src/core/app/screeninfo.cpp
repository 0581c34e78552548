/*
 * Converts coordinates and font heights laid out for the 1024 x 746 design into the usable screen
 * size. init() chooses and clamps that size once. The scale functions then multiply by size over
 * design size through mulDivRound, never returning a value larger than their input. instance()
 * hands out one shared object.
 */
#include "app/screeninfo.h"

#include <algorithm>

int32_t mulDivRound(int32_t v, int32_t num, int32_t den) {
    const int64_t p = static_cast<int64_t>(v) * num;
    const int64_t d = den;
    // Rounds |p|/|d| half up, e.g. 3*1/2: (6+2)/4 = 2.
    const int64_t mag = ((p < 0 ? -p : p) * 2 + (d < 0 ? -d : d)) / (2 * (d < 0 ? -d : d));
    return static_cast<int32_t>(((p < 0) != (d < 0)) ? -mag : mag);
}

void CScreenInfo::init(int32_t screenWidth, int32_t screenHeight, int32_t workWidth,
                       int32_t workHeight) {
    int32_t w = screenWidth, h = screenHeight;
    if (workWidth > 0 && workHeight > 0) {
        w = workWidth;
        h = workHeight;
    }
    if (w < 800)
        w = 800;
    // A short screen overrides any width, e.g. 1280 x 590 becomes 800 x 580.
    if (h < 600) {
        h = 580;
        w = 800;
    }
    m_width = std::min(w, kDesignWidth);
    m_height = std::min(h, kDesignHeight);
}

bool CScreenInfo::isScaled() const {
    return m_width != kDesignWidth;
}

int32_t CScreenInfo::scaleX(int32_t v) const {
    if (!isScaled())
        return v;
    const int32_t r = mulDivRound(v, m_width, kDesignWidth);
    // With width 800, scaleX(1024) = 800.
    return r < v ? r : v;
}

int32_t CScreenInfo::scaleY(int32_t v) const {
    if (!isScaled())
        return v;
    const int32_t r = mulDivRound(v, m_height, kDesignHeight);
    return r < v ? r : v;
}

SRect CScreenInfo::scaleRect(const SRect& r) const {
    if (!isScaled())
        return r;
    return {scaleX(r.left), scaleY(r.top), scaleX(r.right), scaleY(r.bottom)};
}

int32_t CScreenInfo::scaleFontHeight(int32_t h) const {
    if (!isScaled())
        return h;
    int32_t r = mulDivRound(h, m_height, kDesignHeight);
    // % keeps the dividend's sign, so 7 becomes 6 and -7 (remainder -1) becomes -8.
    if (r % 2 != 0)
        r -= 1;  // towards minus infinity for either sign
    // For negative heights max picks the smaller magnitude.
    return h > 0 ? std::min(h, r) : std::max(h, r);
}

CScreenInfo& CScreenInfo::instance() {
    static CScreenInfo screen;
    return screen;
}
