/*
 * Tests the screen-size helper: how mulDivRound rounds, how init picks the usable width and height
 * from the screen and work area, and how the scale functions map design coordinates and font
 * heights once a size is set. The scale tests first call init with an 800x600 screen and a
 * 570-high work area, which gives 800x580. The last test checks that the design width changes
 * nothing. Each case table is looped with a message naming the failing input.
 */
#include <gtest/gtest.h>

#include "app/screeninfo.h"

// mulDivRound(v, num, den) rounds v*num/den to the nearest integer, and an exact half moves away
// from zero. For example, 16*800/1024 = 12.5 gives 13, -16 gives -13, and 5*-1/2 = -2.5 gives -3,
// so the sign of num counts as well as that of v.
TEST(ScreenInfo, RoundingIsHalfAwayFromZero) {
    struct Case {
        int32_t v, num, den, expected;
    };
    const Case cases[] = {
        {5, 1, 2, 3},   {-5, 1, 2, -3}, {7, 1, 2, 4},     {-7, 1, 2, -4}, {1, 1, 3, 0},
        {2, 1, 3, 1},   {-2, 1, 3, -1}, {16, 800, 1024, 13}, {-16, 800, 1024, -13},
        {0, 580, 746, 0}, {-13, 580, 746, -10}, {5, -1, 2, -3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mulDivRound(c.v, c.num, c.den), c.expected)
            << c.v << " * " << c.num << " / " << c.den;
}

// Traced from the table: a reported work area replaces the screen height, while a 0x0 one leaves
// the screen size in use. The result is capped at 1024x746 and raised to at least 800x580 on small
// screens. A width below 1024 sets isScaled, as 900x700 shows.
TEST(ScreenInfo, InitClampsTheUsableSize) {
    struct Case {
        int32_t screenW, screenH, workW, workH;
        int32_t width, height;
        bool scaled;
    };
    const Case cases[] = {
        {800, 600, 800, 570, 800, 580, true},       // task bar on a small screen
        {1280, 1024, 1280, 984, 1024, 746, false},  // never beyond the design size
        {1024, 768, 0, 0, 1024, 746, false},        // no work area reported
        {1024, 768, 1024, 728, 1024, 728, false},   // width is what decides scaling
        {1920, 1080, 1920, 1040, 1024, 746, false},
        {640, 480, 0, 0, 800, 580, true},
        {900, 700, 0, 0, 900, 700, true},
        {1000, 590, 0, 0, 800, 580, true},          // short screen: width set to 800 too
        {700, 650, 0, 0, 800, 650, true},
        {800, 600, 0, 0, 800, 600, true},
    };
    for (const Case& c : cases) {
        CScreenInfo s;
        s.init(c.screenW, c.screenH, c.workW, c.workH);
        EXPECT_EQ(s.width(), c.width) << c.screenW << "x" << c.screenH;
        EXPECT_EQ(s.height(), c.height) << c.screenW << "x" << c.screenH;
        EXPECT_EQ(s.isScaled(), c.scaled) << c.screenW << "x" << c.screenH;
    }
}

// At 800x580, x uses 800/1024 and y uses 580/746. For example, 512 gives 400 and 512*580/746 ≈
// 398.07 gives 398, while 746*800/1024 ≈ 582.8 gives 583.
TEST(ScreenInfo, ScalingAt800x580NeverGrowsAValue) {
    CScreenInfo s;
    s.init(800, 600, 800, 570);
    struct Case {
        int32_t v, x, y;
    };
    const Case cases[] = {
        {512, 400, 398}, {1024, 800, 796}, {746, 583, 580}, {0, 0, 0},
        {1, 1, 1},       {2, 2, 2},        {3, 2, 2},       {16, 13, 12},
        {-10, -10, -10}, {-16, -16, -16},  {-2000, -2000, -2000},  // negatives only move up: kept
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.scaleX(c.v), c.x) << "x " << c.v;
        EXPECT_EQ(s.scaleY(c.v), c.y) << "y " << c.v;
    }
    // Each edge scales on its own axis: 373*580/746 is exactly 290, and 746 becomes 580.
    EXPECT_EQ(s.scaleRect({512, 373, 1024, 746}), (SRect{400, 290, 800, 580}));
}

// The height is first scaled by 580/746, and an odd result then drops by one, unless that would
// pass below h. For example, 11 gives 8.55, rounds to 9, and drops to 8; -11 gives -9, which drops
// to -10; and 1 gives 1, which drops to 0.
TEST(ScreenInfo, FontHeightsAreEvenAndNeverGrow) {
    CScreenInfo s;
    s.init(800, 600, 800, 570);
    struct Case {
        int32_t h, expected;
    };
    const Case cases[] = {
        {-13, -10},  // -10.1 -> -10, already even
        {13, 10},  {-11, -10},  // -8.55 -> -9, odd -> -10
        {11, 8},   {-12, -10}, {12, 8}, {0, 0},
        {-1, -1},  // -0.78 -> -1, odd -> -2 would grow: stays
        {1, 0},    {-24, -20}, {24, 18},  // -18.66 -> -19, odd -> -20
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.scaleFontHeight(c.h), c.expected) << c.h;
}

// A default-constructed object already reports the design size before any init. instance() hands
// back the same object on every call.
TEST(ScreenInfo, NothingScalesAtTheDesignWidth) {
    CScreenInfo s;
    EXPECT_EQ(s.width(), CScreenInfo::kDesignWidth);
    EXPECT_EQ(s.height(), CScreenInfo::kDesignHeight);
    s.init(1024, 768, 1024, 728);
    EXPECT_FALSE(s.isScaled());
    for (int32_t v : {-13, 11, 512, 746, 1000}) {
        EXPECT_EQ(s.scaleX(v), v);
        EXPECT_EQ(s.scaleY(v), v);
        EXPECT_EQ(s.scaleFontHeight(v), v);
    }
    const SRect r{10, 700, 1000, 740};
    EXPECT_EQ(s.scaleRect(r), r);
    EXPECT_EQ(&CScreenInfo::instance(), &CScreenInfo::instance());
}
