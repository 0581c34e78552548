/*
 * Computes what a drive viewer draws from a drive whose samples are ordered by ms: channel values,
 * spans, gaps, traces reduced per pixel column, map-grid histograms, scatters and the alignment of
 * two drives. Every trace, scatter and difference reads a sample through driveChannelValue.
 * driveSpan and driveSampleAt find samples by binary search on ms, so they depend on that order.
 * The functions taking a span bound its end by the drive's size, and nothing is kept between
 * calls.
 */
#include "analysis/driveview.h"

#include <algorithm>

namespace {

// Bounds a cylinder number to 0..kCylinders-1, so an out-of-range channel reads the first or last
// cylinder instead of indexing past the per-cylinder values.
int cylinderIndex(int cylinder) { return std::clamp(cylinder, 0, CDiag::kCylinders - 1); }

// Comparator for lower_bound: a sample lies before a time when its ms is smaller.
bool lessByTime(const STimedRecord& s, int64_t ms) { return s.ms < ms; }

}  // namespace

// Only fuel states 3 to 5 count as gas here; every other state reads as petrol.
bool driveSampleOnGas(const SDiagRecord& r) { return r.fuelState >= 3 && r.fuelState <= 5; }

double driveChannelValue(const SDiagRecord& r, SDriveChannel c) {
    switch (c.kind) {
    case EDriveChannel::Rpm: return r.rpm;
    case EDriveChannel::PetrolMs: return r.petrolMs[cylinderIndex(c.cylinder)];
    case EDriveChannel::LpgMs: return r.lpgMs[cylinderIndex(c.cylinder)];
    case EDriveChannel::GasPressure: return r.gasPressureKpa;
    case EDriveChannel::Manifold: return r.manifoldKpa;
    case EDriveChannel::GasTemp: return r.gasTemprC;
    case EDriveChannel::ReducerTemp: return r.engineTemprC;
    case EDriveChannel::Lambda1: return r.lambda1V;
    case EDriveChannel::Lambda2: return r.lambda2V;
    // Fuel is derived rather than stored: 1.0 on gas, 0.0 otherwise.
    case EDriveChannel::Fuel: return driveSampleOnGas(r) ? 1.0 : 0.0;
    // Cylinder gives the channel's own cylinder number, not anything taken from the sample.
    case EDriveChannel::Cylinder: return c.cylinder;
    }
    // Reached only for a kind value outside the listed enumerators.
    return 0.0;
}

// Both time ends are inclusive: lower_bound finds the first sample at or after fromMs, upper_bound
// the first one after toMs; samples at 1000, 1125 and 1250 ms with [1000, 1125] give {0, 2}. A
// reversed range gives the empty span {0, 0}.
SDriveSpan driveSpan(const TDrive& drive, int64_t fromMs, int64_t toMs) {
    if (toMs < fromMs)
        return {};
    const auto first = std::lower_bound(drive.begin(), drive.end(), fromMs, lessByTime);
    const auto last = std::upper_bound(drive.begin(), drive.end(), toMs,
                                       [](int64_t ms, const STimedRecord& s) { return ms < s.ms; });
    return {static_cast<size_t>(first - drive.begin()), static_cast<size_t>(last - drive.begin())};
}

std::vector<SDriveGap> driveGaps(const TDrive& drive, int64_t minGapMs) {
    std::vector<SDriveGap> gaps;
    for (size_t i = 1; i < drive.size(); ++i)
        if (drive[i].ms - drive[i - 1].ms > minGapMs)
            gaps.push_back({drive[i - 1].ms, drive[i].ms});
    return gaps;
}

std::vector<STracePoint> downsampleTrace(const TDrive& drive, SDriveChannel channel, int64_t fromMs, int64_t toMs,
                                         int columns, int64_t minGapMs) {
    std::vector<STracePoint> out;
    const SDriveSpan span = driveSpan(drive, fromMs, toMs);
    if (span.empty() || columns <= 0)
        return out;
    // The width counts ms inclusively, so toMs still falls in the last column: fromMs 0, toMs 999
    // and 10 columns give width 1000, and 999 × 10 / 1000 = 9.
    const int64_t width = std::max<int64_t>(1, toMs - fromMs + 1);
    auto columnOf = [&](int64_t ms) { return static_cast<int64_t>((ms - fromMs) * columns / width); };
    auto push = [&](size_t i) {
        const STimedRecord& s = drive[i];
        // Drops a point with the same ms as the previous one, so a sample that is both first and
        // lowest, or a repeated time, is drawn once.
        if (!out.empty() && out.back().ms == s.ms)
            return;
        // The break comes from the previous sample in the whole drive, not in the span, so a span
        // starting right after a gap still breaks; the first output point always starts a line.
        const bool gap = i > 0 && drive[i].ms - drive[i - 1].ms > minGapMs;
        out.push_back({s.ms, driveChannelValue(s.record, channel), gap || out.empty()});
    };
    size_t i = span.first;
    while (i < span.last) {
        // One column, or the part of it up to a gap: its first, lowest, highest and last sample.
        const int64_t column = columnOf(drive[i].ms);
        // The ceiling of (column + 1) × width / columns: with width 1000 and 3 columns, column 0
        // ends at 334, the first ms that columnOf puts in column 1.
        const int64_t columnEnd = fromMs + ((column + 1) * width + columns - 1) / columns;  // first ms of the next
        size_t lo = i, hi = i;
        double loValue = driveChannelValue(drive[i].record, channel), hiValue = loValue;
        size_t end = i + 1;
        for (; end < span.last; ++end) {
            const int64_t ms = drive[end].ms;
            // A gap also ends the group, so the rest of that column starts a new group with its
            // own four points and a break.
            if (ms >= columnEnd || ms - drive[end - 1].ms > minGapMs)
                break;
            const double v = driveChannelValue(drive[end].record, channel);
            if (v < loValue) {
                loValue = v;
                lo = end;
            }
            if (v > hiValue) {
                hiValue = v;
                hi = end;
            }
        }
        // Pushed in time order: the first sample, the earlier extreme, the later one, then the
        // last; push drops repeats of the same ms.
        for (size_t p : {i, std::min(lo, hi), std::max(lo, hi), end - 1})
            push(p);
        i = end;
    }
    return out;
}

int SDriveHistogram::total() const {
    int n = 0;
    for (const auto& row : samples)
        for (int v : row)
            n += v;
    return n;
}

SDriveHistogram driveHistogram(const TDrive& drive, SDriveSpan span) {
    SDriveHistogram h;
    SDriveHistogram::TGrid<double> lambdaSum{};
    SDriveHistogram::TGrid<double> ratioSum{};
    // The span's end is bounded by the drive's size, so a stale span does not read past the end.
    for (size_t i = span.first; i < std::min(span.last, drive.size()); ++i) {
        const SDiagRecord& r = drive[i].record;
        // Only samples on gas with the engine turning are filed.
        if (!driveSampleOnGas(r) || r.rpm <= 0)
            continue;
        const auto s = static_cast<size_t>(driveSpeedBand(r.rpm));
        // The petrol band comes from cylinder 1's petrol time (index 0).
        const auto p = static_cast<size_t>(drivePetrolBand(r.petrolMs[0]));
        ++h.samples[s][p];
        lambdaSum[s][p] += r.lambda1V;
        // The ratio needs a petrol time above 0 to divide by, so ratioSamples never exceeds
        // samples in a cell.
        if (r.petrolMs[0] > 0) {
            ++h.ratioSamples[s][p];
            ratioSum[s][p] += r.lpgMs[0] / r.petrolMs[0];
        }
    }
    for (size_t s = 0; s < kSpeedBands; ++s)
        for (size_t p = 0; p < kPetrolBands; ++p) {
            // Empty cells keep their zero means; readers must check the counts.
            if (h.samples[s][p] > 0)
                h.meanLambda1V[s][p] = lambdaSum[s][p] / h.samples[s][p];
            if (h.ratioSamples[s][p] > 0)
                h.meanRatio[s][p] = ratioSum[s][p] / h.ratioSamples[s][p];
        }
    return h;
}

std::vector<SScatterPoint> driveScatter(const TDrive& drive, SDriveSpan span, SDriveChannel x, SDriveChannel y,
                                        SDriveChannel colour) {
    std::vector<SScatterPoint> points;
    const size_t last = std::min(span.last, drive.size());
    if (span.first < last)
        points.reserve(last - span.first);
    // Every sample in the span gives a point, petrol or gas alike.
    for (size_t i = span.first; i < last; ++i) {
        const SDiagRecord& r = drive[i].record;
        points.push_back({driveChannelValue(r, x), driveChannelValue(r, y), driveChannelValue(r, colour)});
    }
    return points;
}

std::vector<SScatterPoint> driveCylinderScatter(const TDrive& drive, SDriveSpan span, int cylinders) {
    std::vector<SScatterPoint> points;
    // At most kCylinders per sample; the reserve is an upper bound, since samples off gas add
    // nothing.
    const int n = std::clamp(cylinders, 0, static_cast<int>(CDiag::kCylinders));
    if (span.first < std::min(span.last, drive.size()))
        points.reserve((std::min(span.last, drive.size()) - span.first) * static_cast<size_t>(n));
    for (size_t i = span.first; i < std::min(span.last, drive.size()); ++i) {
        const SDiagRecord& r = drive[i].record;
        if (!driveSampleOnGas(r) || r.rpm <= 0)
            continue;
        for (int c = 0; c < n; ++c)
            points.push_back({r.petrolMs[c], r.lpgMs[c], static_cast<double>(c)});
    }
    return points;
}

// The offset turns b's time into a's: a starting at 5000 ms and b at 2000 ms give 3000. An empty
// drive gives 0.
int64_t driveOffsetByStarts(const TDrive& a, const TDrive& b) {
    if (a.empty() || b.empty())
        return 0;
    return a.front().ms - b.front().ms;
}

int64_t driveOffsetByMarkers(int64_t markerInAMs, int64_t markerInBMs) { return markerInAMs - markerInBMs; }

std::optional<size_t> driveSampleAt(const TDrive& drive, int64_t ms, int64_t minGapMs) {
    // The first sample after ms; the one before it is the last at or before ms.
    const auto after = std::upper_bound(drive.begin(), drive.end(), ms,
                                        [](int64_t t, const STimedRecord& s) { return t < s.ms; });
    // A time before the first sample has no sample in force.
    if (after == drive.begin())
        return std::nullopt;
    const auto at = static_cast<size_t>(after - drive.begin()) - 1;
    // An exact hit is returned even when gaps lie on both sides.
    if (drive[at].ms == ms)
        return at;
    // Past the last sample, or in a gap before the next: nothing is known there.
    const int64_t next = after == drive.end() ? drive[at].ms + minGapMs : after->ms;
    // Rejects a cursor more than minGapMs past the sample, or one between two samples more than
    // minGapMs apart: with samples at 0 and 2000 ms, 500 ms gives none. Past the last sample, next
    // is made exactly minGapMs away, so only the first test can reject.
    if (ms - drive[at].ms > minGapMs || next - drive[at].ms > minGapMs)
        return std::nullopt;
    return at;
}

// b minus a, and only when both drives had a sample in force.
std::optional<double> SChannelDifference::difference() const {
    if (!a || !b)
        return std::nullopt;
    return *b - *a;
}

SChannelDifference driveDifferenceAt(const TDrive& a, const TDrive& b, int64_t offsetMs, int64_t cursorMs,
                                     SDriveChannel channel) {
    SChannelDifference d;
    if (const auto i = driveSampleAt(a, cursorMs))
        d.a = driveChannelValue(a[*i].record, channel);
    // b is read at the cursor minus the offset, its own time for a's cursor; both lookups use the
    // default gap.
    if (const auto j = driveSampleAt(b, cursorMs - offsetMs))
        d.b = driveChannelValue(b[*j].record, channel);
    return d;
}
