#pragma once
// The usable screen size and the scaling of the 1024 x 746 design to it.
// Pure arithmetic: the window feeds init() with the real screen.

#include <cstdint>

struct SRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const SRect&) const = default;
};

// v * num / den rounded to the nearest integer, halves away from zero.
int32_t mulDivRound(int32_t v, int32_t num, int32_t den);

class CScreenInfo {
public:
    static constexpr int32_t kDesignWidth = 1024;
    static constexpr int32_t kDesignHeight = 746;

    CScreenInfo() = default;

    // The screen's size and, when the system reports one, its work area (the
    // desktop without task bars); pass 0 for a missing work area. The result
    // never exceeds the design size; below 800 x 600 it is held at 800 x 580.
    void init(int32_t screenWidth, int32_t screenHeight, int32_t workWidth = 0,
              int32_t workHeight = 0);

    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }

    // True when the width is not the design width; otherwise nothing scales.
    bool isScaled() const;
    // Design coordinates to screen coordinates; a value never grows.
    int32_t scaleX(int32_t v) const;
    int32_t scaleY(int32_t v) const;
    SRect scaleRect(const SRect& r) const;
    // Scaled and made even (an odd result moves one step down); never grows
    // in size, for positive heights and for negative (character) heights alike.
    int32_t scaleFontHeight(int32_t h) const;

    // The program-wide screen, measured once at start-up.
    static CScreenInfo& instance();

private:
    int32_t m_width = kDesignWidth;
    int32_t m_height = kDesignHeight;
};
