#include "data/tempertable.h"

#include <array>
#include <cmath>
#include <iterator>

namespace {

constexpr int kKnots = static_cast<int>(std::size(kTemperTellingRows));

using Table = std::array<std::array<double, kTemperColumns>, kTemperRows>;

// End slope of a monotone cubic: the three-point estimate, kept to the sign of
// the end segment and to at most three times its slope.
double endSlope(double h0, double h1, double d0, double d1) {
    double m = ((2 * h0 + h1) * d0 - h0 * d1) / (h0 + h1);
    if (std::signbit(m) != std::signbit(d0) || m == 0)
        return 0;
    if (std::signbit(d0) != std::signbit(d1) && std::fabs(m) > std::fabs(3 * d0))
        return 3 * d0;
    return m;
}

// Rows between the known ones follow a monotone piecewise cubic (Fritsch-Carlson,
// slopes from weighted harmonic means of the neighbouring secants). It passes
// exactly through every known row, bends smoothly like a thermistor curve, and
// cannot overshoot. Each value is then rounded up to a whole degree, so a column
// falls monotonically and stays level across neighbouring rows where it falls
// by less than a degree a row.
Table buildTable() {
    Table t{};
    double x[kKnots];
    for (int k = 0; k < kKnots; ++k)
        x[k] = kTemperTellingRows[k].row;
    for (int c = 0; c < kTemperColumns; ++c) {
        double y[kKnots], h[kKnots - 1], d[kKnots - 1], m[kKnots];
        for (int k = 0; k < kKnots; ++k)
            y[k] = kTemperTellingRows[k].celsius[c];
        for (int k = 0; k + 1 < kKnots; ++k) {
            h[k] = x[k + 1] - x[k];
            d[k] = (y[k + 1] - y[k]) / h[k];
        }
        for (int k = 1; k + 1 < kKnots; ++k) {
            if (d[k - 1] * d[k] <= 0) {
                m[k] = 0;
            } else {
                double w1 = 2 * h[k] + h[k - 1];
                double w2 = h[k] + 2 * h[k - 1];
                m[k] = (w1 + w2) / (w1 / d[k - 1] + w2 / d[k]);
            }
        }
        m[0] = endSlope(h[0], h[1], d[0], d[1]);
        m[kKnots - 1] = endSlope(h[kKnots - 2], h[kKnots - 3], d[kKnots - 2], d[kKnots - 3]);

        int seg = 0;
        for (int r = 0; r < kTemperRows; ++r) {
            while (seg + 1 < kKnots - 1 && r >= x[seg + 1])
                ++seg;
            double s = (r - x[seg]) / h[seg];
            double s2 = s * s, s3 = s2 * s;
            double v = (2 * s3 - 3 * s2 + 1) * y[seg] + (s3 - 2 * s2 + s) * h[seg] * m[seg] +
                       (-2 * s3 + 3 * s2) * y[seg + 1] + (s3 - s2) * h[seg] * m[seg + 1];
            // Whole degrees, rounded up: a row just before a known row stays
            // warmer than it, so every known row is the first of its degree and
            // a known temperature is written as its own row.
            t[r][c] = std::ceil(v);
        }
        // The known rows are exact, not merely close.
        for (int k = 0; k < kKnots; ++k)
            t[kTemperTellingRows[k].row][c] = y[k];
    }
    return t;
}

const Table& table() {
    static const Table t = buildTable();
    return t;
}

unsigned validColumn(unsigned column) { return column < kTemperColumns ? column : 0; }

}  // namespace

double temperTableValue(uint8_t row, unsigned column) {
    return table()[row][validColumn(column)];
}

uint8_t temperTableRow(double celsius, unsigned column) {
    const Table& t = table();
    unsigned c = validColumn(column);
    for (int r = 0; r < kTemperRows; ++r)
        if (celsius >= t[r][c])
            return static_cast<uint8_t>(r);
    return kTemperRows - 1;
}
