#pragma once
// Corrections of the injection map per cell from a test drive: the samples
// of a drive driven on both fuels are filed by engine-speed band and by load
// (intake vacuum in 2 kPa bins, as map creation files them) and by fuel. At
// the same speed and load a right gas dose makes the car's ECU command the
// same petrol time on both fuels, so where it commands more on gas the gas
// dose is short there by that share.
//
// In every (speed band, vacuum bin) with at least N samples on each fuel, P
// and G are the means of the petrol times on petrol and on gas within 15 % of
// their bin's mean, and c = (G - P) * 100 / P belongs to the map cell of that
// speed band and of P's petrol-time band. A cell given several values takes
// their mean; its proposal is its current value + c, rounded (halves away from
// zero) and brought into -50..+50. A cell without data has no proposal.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "analysis/loadbins.h"
#include "data/lpgsettings.h"
#include "workshop/drivesample.h"

// The map's cells by grid position: [speed band][petrol band].
using TMapCells = std::array<std::array<int, kPetrolBands>, kSpeedBands>;
using TMapProposalCells = std::array<std::array<std::optional<int>, kPetrolBands>, kSpeedBands>;

inline constexpr int kMapProposalLimit = 50;  // every proposal lies in -50..+50

// One (speed band, vacuum bin) with enough samples on both fuels.
struct SLoadBinCorrection {
    int speedBand = 0;
    int bin = 0;            // vacuum [2 bin, 2 bin + 2) kPa
    int petrolBand = 0;     // the map column of P
    double petrolMs = 0.0;  // P: on petrol
    double gasMs = 0.0;     // G: the petrol time while on gas
    int petrolSamples = 0, gasSamples = 0;      // filed in the bin
    int petrolAccepted = 0, gasAccepted = 0;    // of them within 15 % of the bin mean
    double c = 0.0;         // (G - P) * 100 / P
};

// A map cell with data.
struct SCellCorrection {
    int speedBand = 0, petrolBand = 0;
    int bins = 0;     // the load bins that gave it a value
    int samples = 0;  // the samples filed in those bins, both fuels
    double c = 0.0;   // the mean of their values
    int current = 0;
    int wanted = 0;    // current + c, rounded
    int proposed = 0;  // wanted brought into -50..+50
    bool clamped() const { return wanted != proposed; }
};

struct SMapProposal {
    int minSamples = kMapMinBinPoints;
    size_t samples = 0;  // samples of the drive
    size_t filed = 0;    // of them filed in a bin
    TMapCells current{};
    TMapProposalCells proposed{};             // nothing: no data, left alone
    std::vector<SCellCorrection> cells;       // speed band, then petrol band
    std::vector<SLoadBinCorrection> bins;     // speed band, then vacuum bin

    // The map with every proposal in place of its cell.
    TMapCells target() const;
    // The cells whose proposal differs from what they hold.
    int changedCells() const;
    // The cells whose proposal had to be brought into -50..+50.
    std::vector<SCellCorrection> clamped() const;
};

// The proposal of a drive for a map. minSamples below 1 counts as 1.
SMapProposal proposeMapFromDrive(const TDrive& drive, const TMapCells& current,
                                 int minSamples = kMapMinBinPoints);
