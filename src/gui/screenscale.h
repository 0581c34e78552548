#pragma once
// Scaling of the design size (1024 x 746) to the screen the window opens on.
// The window never grows beyond the design size; on smaller screens every form,
// font and drawn control shrinks by the same rules.

#include <QRect>

class CScreenScale {
public:
    static constexpr int kDesignWidth = 1024;
    static constexpr int kDesignHeight = 746;

    // Screen size and the work area (the desktop less task bars; 0 when unknown).
    void init(int screenW, int screenH, int workW, int workH);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isScaled() const { return m_width != kDesignWidth; }
    int scaleX(int v) const;
    int scaleY(int v) const;
    // Left and right with scaleX, top and bottom with scaleY (right and bottom
    // taken as the exclusive edges, as a window rectangle has them).
    QRect scaleRect(const QRect& r) const;
    // Font heights (negative: character height) never grow and stay even.
    int scaleFontHeight(int h) const;
    // Pixel size of a font designed with character height h (positive or negative).
    int fontPixelSize(int h) const;

private:
    int m_width = kDesignWidth;
    int m_height = kDesignHeight;
};

// The program-wide scale, measured once at start-up.
CScreenScale& screenScale();
