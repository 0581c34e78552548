#pragma once
// Samples filed by engine load: the intake vacuum in 2 kPa bins, each bin
// keeping the petrol times the car's ECU commanded. A bin says something only
// with enough points, and then by the mean of the points near its own mean,
// so that a lone spike (a gear change, a fall back) does not move it. Map
// creation and the map corrections from a drive file their samples this way.

#include <vector>

inline constexpr int kMapBinCount = 75;           // bins of 2 kPa: 0 .. 150 kPa
inline constexpr int kMapBinKpa = 2;
inline constexpr int kMapMinBinPoints = 11;       // a bin counts with more than 10 points
inline constexpr double kMapAcceptShare = 0.15;   // points within 15 % of the bin mean
inline constexpr double kMapMinPetrolMs = 1.0;    // shorter (or equal) petrol times are not filed

// One bin: the petrol times filed in it.
struct PointBin {
    std::vector<double> points;
    int count = 0;
    double mean = 0.0;  // plain mean of all points

    void add(double petrolMs);
    void clear();
    // Whether the point lies within 15 % of the bin mean.
    bool accepts(double p) const;
    // Mean of the accepted points; 0 (no data) when the bin holds fewer than
    // minPoints points, or when none is accepted.
    double average(int minPoints = kMapMinBinPoints) const;
    // How many points lie within 15 % of the bin mean.
    int acceptedCount() const;
};

// Bin of a vacuum; -1 outside 0..74.
int mapBinOf(double vacuumKpa);
