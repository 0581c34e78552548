#pragma once
// Arithmetic of the drawn gauges and bar charts, kept free of any drawing so it
// can be checked in tables.

#include <vector>

struct SPointF {
    double x = 0.0, y = 0.0;
};

// Round half away from zero to an integer.
int roundHalfAway(double v);

// Dials: angles in radians, 0 at the bottom of the dial, growing clockwise on the
// screen (y grows downwards). A full turn is taken as 6.28, as the scale was drawn.
inline constexpr double kDialFullTurn = 6.28;
// Angle where the scale starts, leaving a gap of the given depth at the bottom.
double dialStartAngle(double radius, double gapDepth);
// Angle of a value on a scale running from 0 to maximum.
double dialValueAngle(double value, double maximum, double startAngle);
// A point at distance r from the centre in the direction of an angle.
SPointF dialPoint(SPointF centre, double r, double angle);

// Bar charts: cells laid out from the left with a gap before each.
struct SBarCell {
    int left = 0;
    int width = 0;
};
std::vector<SBarCell> barCells(int clientLeft, int clientWidth, int count, int gap);
// Top of a bar for a value in [minimum, maximum], drawn up from bottom over height h.
int barTop(int bottom, int height, double value, double minimum, double maximum);
bool barValueInRange(double value, double minimum, double maximum);

// A countdown of timer ticks that fires on every period-th tick and starts over.
class CTickCountdown {
public:
    explicit CTickCountdown(int period) : m_period(period), m_left(period) {}
    // Counts one tick; true when the countdown ran out (it is then reloaded).
    bool tick() {
        if (--m_left < 1) {
            m_left = m_period;
            return true;
        }
        return false;
    }
    int left() const { return m_left; }

private:
    int m_period;
    int m_left;
};
