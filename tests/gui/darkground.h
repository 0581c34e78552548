#pragma once
// The dark palette's check of the screens: every screen of the screen table is
// shown in turn and the ground at its corners and edges, and the strip's, is
// measured. A screen that paints a light ground in the dark palette shows as a
// light sample.

#include <QColor>
#include <QImage>
#include <QPoint>

#include <string>
#include <vector>

#include "bottomview.h"
#include "guitestsupport.h"
#include "mainframe.h"
#include "screentable.h"

struct SGroundSample {
    EViewKind kind;
    std::string where;  // "view 3 at 3,3", "strip"
    int lightness = 0;  // 0 .. 255
};

inline int lightnessAt(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)).lightness(); }

// The screens the check looks at: every screen of the table.
inline std::vector<EViewKind> groundCheckedScreens() {
    std::vector<EViewKind> kinds;
    for (const SScreenRow& row : screenTable().rows())
        if (row.isScreen())
            kinds.push_back(*row.kind);
    return kinds;
}

// Shows each screen of the table in the frame and measures its ground. A screen
// that could not be shown gives a sample of lightness 255 named so.
inline std::vector<SGroundSample> screenGrounds(CMainFrame& frame) {
    std::vector<SGroundSample> out;
    for (EViewKind k : groundCheckedScreens()) {
        frame.switchView(k);
        spin(50);
        const QImage img = frame.grab().toImage();
        QWidget* view = frame.activeView();
        const std::string name = "view " + std::to_string(static_cast<int>(k));
        if (img.isNull() || !view || frame.activeView()->kind() != k) {
            out.push_back({k, name + " not shown", 255});
            continue;
        }
        const QPoint o = view->mapTo(&frame, QPoint(0, 0));
        // The view's corners and the middle of its left and right edges are its ground.
        const QPoint samples[] = {{3, 3}, {view->width() - 4, 3}, {3, view->height() - 4},
                                  {view->width() - 4, view->height() - 4}, {3, view->height() / 2}};
        for (const QPoint& s : samples)
            out.push_back({k, name + " at " + std::to_string(s.x()) + "," + std::to_string(s.y()),
                           lightnessAt(img, o.x() + s.x(), o.y() + s.y())});
        // The strip's ground too (left of its first field).
        CBottomView* strip = frame.bottomView();
        const QPoint so = strip->mapTo(&frame, QPoint(1, strip->height() - 2));
        out.push_back({k, "strip", lightnessAt(img, so.x(), so.y())});
    }
    return out;
}
