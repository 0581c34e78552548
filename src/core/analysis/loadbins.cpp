/*
 * Files petrol times into 2 kPa vacuum bins and reads a bin back as the mean of its points within
 * kMapAcceptShare of its plain mean.
 */
#include "analysis/loadbins.h"

#include <cmath>

void PointBin::add(double petrolMs) {
    points.push_back(petrolMs);
    count = static_cast<int>(points.size());
    double sum = 0.0;
    for (double p : points)
        sum += p;
    mean = sum / count;
}

void PointBin::clear() {
    points.clear();
    count = 0;
    mean = 0.0;
}

// With a mean of 10 ms, points from 8.5 to 11.5 ms are accepted.
bool PointBin::accepts(double p) const { return std::fabs(p - mean) <= kMapAcceptShare * mean; }

double PointBin::average(int minPoints) const {
    if (count < minPoints)
        return 0.0;
    double sum = 0.0;
    int n = 0;
    for (double p : points)
        if (accepts(p)) {
            sum += p;
            ++n;
        }
    // No accepted point: no data rather than 0/0.
    return n > 0 ? sum / n : 0.0;
}

int PointBin::acceptedCount() const {
    int n = 0;
    for (double p : points)
        n += accepts(p) ? 1 : 0;
    return n;
}

int mapBinOf(double v) {
    // Negative, NaN and huge vacuums give -1; the upper bound keeps the int conversion in range.
    if (!(v >= 0.0) || v >= 1e6)
        return -1;
    // Truncates, so 3.9 kPa is bin 1, and 150 kPa is bin 75, outside the range, so -1.
    int b = static_cast<int>(std::trunc(v)) / kMapBinKpa;
    return b < kMapBinCount ? b : -1;
}
