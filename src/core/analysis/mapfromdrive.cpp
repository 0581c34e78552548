/*
 * Proposes injection-map corrections from a drive. Each usable sample is filed by speed band and
 * vacuum bin into a petrol or a gas PointBin. Every bin where both averages hold gives a percent
 * correction of the gas time against the petrol time, filed under the petrol band of its petrol
 * average. Each map cell then averages its corrections and adds that to its current value, bounded
 * to kMapProposalLimit. The SMapProposal members read the result back.
 */
#include "analysis/mapfromdrive.h"

#include <algorithm>
#include <cmath>

#include "analysis/diagnosis.h"

namespace {

// The petrol time of a sample: the largest of its cylinders', as map
// creation takes it from a recording.
double petrolMsOf(const SDiagRecord& r) {
    double best = 0.0;
    for (double t : r.petrolMs)
        best = std::max(best, t);
    return best;
}

struct SLoadBins {
    std::array<PointBin, kMapBinCount> petrol{}, gas{};
};

}  // namespace

TMapCells SMapProposal::target() const {
    // Cells without a proposal keep the current map's value.
    TMapCells t = current;
    for (int r = 0; r < kSpeedBands; ++r)
        for (int p = 0; p < kPetrolBands; ++p)
            if (proposed[r][p])
                t[r][p] = *proposed[r][p];
    return t;
}

int SMapProposal::changedCells() const {
    int n = 0;
    for (const SCellCorrection& c : cells)
        n += c.proposed != c.current ? 1 : 0;
    return n;
}

std::vector<SCellCorrection> SMapProposal::clamped() const {
    std::vector<SCellCorrection> out;
    for (const SCellCorrection& c : cells)
        if (c.clamped())
            out.push_back(c);
    return out;
}

SMapProposal proposeMapFromDrive(const TDrive& drive, const TMapCells& current, int minSamples) {
    SMapProposal out;
    // At least 1, so average never reads an empty bin as data.
    out.minSamples = std::max(1, minSamples);
    out.current = current;
    out.samples = drive.size();

    std::vector<SLoadBins> bands(kSpeedBands);
    for (const STimedRecord& s : drive) {
        const SDiagRecord& r = s.record;
        // A negative manifold pressure is filed in bin 0.
        const int b = mapBinOf(std::max(0.0, r.manifoldKpa));
        const double t = petrolMsOf(r);
        // The negated test also rejects a NaN petrol time.
        if (b < 0 || !(t > kMapMinPetrolMs) || !std::isfinite(r.rpm))
            continue;
        SLoadBins& band = bands[static_cast<size_t>(driveSpeedBand(r.rpm))];
        // Petrol is fuel state 2; every other state counts as gas.
        (r.fuelState == CDiag::kFuelPetrol ? band.petrol : band.gas)[static_cast<size_t>(b)].add(t);
        ++out.filed;
    }

    // Per cell: the values of its load bins.
    std::array<std::array<std::vector<const SLoadBinCorrection*>, kPetrolBands>, kSpeedBands> given;
    for (int sb = 0; sb < kSpeedBands; ++sb) {
        const SLoadBins& band = bands[static_cast<size_t>(sb)];
        for (int b = 0; b < kMapBinCount; ++b) {
            const PointBin& petrol = band.petrol[static_cast<size_t>(b)];
            const PointBin& gas = band.gas[static_cast<size_t>(b)];
            const double p = petrol.average(out.minSamples);
            const double g = gas.average(out.minSamples);
            // 0.0 means no data (too few or no accepted points); a bin needs both fuels.
            if (p == 0.0 || g == 0.0)
                continue;
            SLoadBinCorrection x;
            x.speedBand = sb;
            x.bin = b;
            x.petrolBand = drivePetrolBand(p);
            x.petrolMs = p;
            x.gasMs = g;
            x.petrolSamples = petrol.count;
            x.gasSamples = gas.count;
            x.petrolAccepted = petrol.acceptedCount();
            x.gasAccepted = gas.acceptedCount();
            // Gas time above petrol time in percent: petrol 4 ms and gas 4.4 ms give 10.
            x.c = (g - p) * 100.0 / p;
            out.bins.push_back(x);
        }
    }
    // The pointers are taken only once out.bins is complete, since a later push_back could move
    // its elements.
    for (const SLoadBinCorrection& x : out.bins)
        given[static_cast<size_t>(x.speedBand)][static_cast<size_t>(x.petrolBand)].push_back(&x);

    for (int sb = 0; sb < kSpeedBands; ++sb)
        for (int pb = 0; pb < kPetrolBands; ++pb) {
            const auto& values = given[static_cast<size_t>(sb)][static_cast<size_t>(pb)];
            if (values.empty())
                continue;
            SCellCorrection cell;
            cell.speedBand = sb;
            cell.petrolBand = pb;
            cell.bins = static_cast<int>(values.size());
            double sum = 0.0;
            for (const SLoadBinCorrection* x : values) {
                sum += x->c;
                cell.samples += x->petrolSamples + x->gasSamples;
            }
            // A plain mean over the cell's bins, not weighted by their sample counts.
            cell.c = sum / static_cast<double>(values.size());
            cell.current = current[static_cast<size_t>(sb)][static_cast<size_t>(pb)];
            // Halves away from zero; a wild recording cannot overflow the whole number.
            const double wanted = std::round(static_cast<double>(cell.current) + cell.c);
            cell.wanted = static_cast<int>(std::clamp(wanted, -1e6, 1e6));
            // wanted keeps the value before the limit; only proposed is bounded to
            // ±kMapProposalLimit.
            cell.proposed = std::clamp(cell.wanted, -kMapProposalLimit, kMapProposalLimit);
            out.proposed[static_cast<size_t>(sb)][static_cast<size_t>(pb)] = cell.proposed;
            out.cells.push_back(cell);
        }
    return out;
}
