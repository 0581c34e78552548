/*
 * Pure arithmetic for dials and bar charts: rounding, dial angles and points, bar cell layout and
 * bar tops. Degenerate sizes return a neutral value instead of dividing by zero.
 */
#include "screens/gaugegeometry.h"

#include <cmath>

int roundHalfAway(double v) { return static_cast<int>(std::lround(v)); }

double dialStartAngle(double radius, double gapDepth) {
    if (radius <= 0.0)
        return 0.0;
    // Clamping keeps acos defined when the gap is negative or deeper than the diameter. Example:
    // radius 50 and gap 10 give c = 0.8 and a start of about 0.64 rad.
    double c = (radius - gapDepth) / radius;
    if (c > 1.0)
        c = 1.0;
    if (c < -1.0)
        c = -1.0;
    return std::acos(c);
}

double dialValueAngle(double value, double maximum, double startAngle) {
    if (maximum == 0.0)
        return startAngle;
    // The scale spans the full turn less the start angle at each end, so the maximum lands at 6.28
    // minus the start.
    return startAngle + value * (kDialFullTurn - 2.0 * startAngle) / maximum;
}

SPointF dialPoint(SPointF centre, double r, double angle) {
    // Angle 0 gives the point straight below the centre, since y grows downwards.
    return {centre.x - r * std::sin(angle), centre.y + r * std::cos(angle)};
}

std::vector<SBarCell> barCells(int clientLeft, int clientWidth, int count, int gap) {
    std::vector<SBarCell> cells;
    if (count <= 0)
        return cells;
    // Example: width 100, 4 cells, gap 4 gives (100 − 20) / 4 = 20, with cells at 4, 28, 52 and
    // 76.
    int width = roundHalfAway(static_cast<double>(clientWidth - (count + 1) * gap) / count);
    if (width < 0)
        width = 0;
    int x = clientLeft;
    for (int i = 0; i < count; ++i) {
        x += gap;
        cells.push_back({x, width});
        x += width;
    }
    return cells;
}

int barTop(int bottom, int height, double value, double minimum, double maximum) {
    if (maximum <= minimum)
        return bottom;
    // Example: bottom 200, height 100 and value 25 on a 0 to 100 scale give a top of 175.
    return bottom - roundHalfAway(height * (value - minimum) / (maximum - minimum));
}

bool barValueInRange(double value, double minimum, double maximum) {
    return value >= minimum && value <= maximum;
}
