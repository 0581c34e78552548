#pragma once
// Small rules of the window's screens, kept out of the views: a view lays out
// what these say and forwards the user's actions.

#include <cstdint>
#include <string>
#include <optional>
#include <utility>
#include <vector>
#include <string_view>

#include "app/docresults.h"
#include "data/lpgsettings.h"
#include "screens/livechart.h"
#include "workshop/workshopdb.h"

// The inspection reminder is switched on (bit 0 of the advanced flags).
bool inspectionReminderOn(const CAdvancedSetup& a);

// The map-correction screen's fuel button always offers the other fuel: petrol
// while the engine runs on gas (fuel state 3), LPG otherwise.
struct SOtherFuel {
    EFuelSwitch target;
    std::string_view caption;  // Polish key
};
SOtherFuel otherFuelOffered(uint8_t fuelState);

// The auto-calibration screen: bar cells of the injection display (the
// controller's cylinders up to eight; four while the count is unknown) and the
// rows of correction fields (eight for more than four cylinders, else four).
int calibBarCells(int injCount);
int calibCorrectionRows(int injCount);

// The value range of one lane of the live chart, from the ranges of the traces
// it shows. The ticks cover them all (0 .. 1 with none), widened about their middle to the axis's least
// span (200 rpm, 1 V of the supply or of lambda, 2 of the others); the lane draws 8 % more on each side.
struct SChartLaneRange {
    double tickLo, tickHi;  // the labelled ticks stand within these
    double lo, hi;          // the lane's bottom and top
};
SChartLaneRange chartLaneRange(EChartAxis axis, const std::vector<std::pair<double, double>>& traceRanges);

// The device information screen's line of the connected controller's vehicle:
// its plate (`noPlate` without one), then "  (make model)" when either is known.
std::string vehicleCaption(const std::optional<SWorkshopVehicle>& v, const std::string& noPlate);
