#pragma once
// The arithmetic of the drawn scales, so that what a screen shows can be read at
// a glance: tidy labelled ticks for an axis, the injection bars' scale (chosen
// by the fitter or fitted to the values shown, without jumping on every
// sample), the dials' digital read-outs, the map's one cell format and what a
// map-creation drive holds per load band. Free of any drawing, checked in tables.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calib/mapcreate.h"
#include "screens/stripformat.h"

// ---- axis ticks ------------------------------------------------------------------------------

// The smallest step of 1, 2 or 5 times a power of ten that divides a span into
// at most `lines` parts (at least one part).
double tidyStep(double span, int lines);
// Decimals a label needs at a step: 0 for 1 and above, 1 for 0.1 .. 0.5, 2 below.
int stepDecimals(double step);

struct SAxisTick {
    double value = 0.0;
    std::string label;
};
// Labelled ticks on [lo, hi], the multiples of a tidy step: at most maxTicks
// when the step allows, never fewer than minTicks (the step is made finer until
// they fit), so that every lane can be read without counting grid lines.
std::vector<SAxisTick> axisTicks(double lo, double hi, int maxTicks, int minTicks = 3);

// ---- the injection bars' scale --------------------------------------------------------------

// The full scales the fitter can choose (ms); 0 stands for "fitted to the values".
inline constexpr std::array<double, 6> kBarScales = {2.5, 5.0, 10.0, 15.0, 20.0, 30.0};
// The full scale that fits the largest value shown: the smallest scale whose 90 %
// holds it (30 ms when none does). It grows at once; it shrinks only when the
// values have fallen to three quarters of the smaller scale, so that values
// near a boundary do not make it jump back and forth.
double fittedBarScale(double largest, double current);
// The full scale of a choice (an entry of kBarScales, or 0 for fitted): the
// choice itself, or the fitted scale.
double barScaleFor(double chosen, double largest, double current);
// Where a bar's top stands as a part of the full height: 0 .. 1, values above
// the scale at its top (overflow: true), below 0 at the bottom.
struct SBarLevel {
    double part = 0.0;
    bool overflow = false;
};
SBarLevel barLevel(double value, double fullScale);

// ---- dials -----------------------------------------------------------------------------------

enum class EDial { EngineSpeed, GasTempr, GasPressure };
// The digital read-out of a dial: "2450 rpm", "45 °C", "110 kPa".
std::string dialReadout(EDial dial, double value);

// ---- the status strip ------------------------------------------------------------------------

// What a value field shows with no sample to show: while the link is down
// "—" (nothing is measured), otherwise the field's placeholder (Polish key).
const char* stripEmptyText(EStripValue field, bool linkUp);
// Whether a live sample's fuel state is petrol (2); every other state is gas.
bool fuelStateIsPetrol(uint8_t fuelState);

// ---- the injection map -----------------------------------------------------------------------

// One format for every cell, however it was last written ("12", "12%", or
// empty after an empty edit): the whole number with its sign, "0" for none.
std::string mapCellText(double value);
// Zeros are drawn faintly: the fitter's eye goes to the cells that correct.
bool mapCellIsZero(double value);

// ---- map creation ----------------------------------------------------------------------------

inline constexpr int kLoadBandKpa = 10;
inline constexpr int kLoadBandCount = 15;  // 0 .. 150 kPa, as the chart's grid
struct SLoadBandPoints {
    int petrol = 0;          // points filed on petrol in the band
    int gas = 0;             // points filed on gas
    bool petrolEnough = false;  // some bin of the band counts on petrol (more than 10 points)
    bool gasEnough = false;
    bool enough = false;     // some bin of the band counts on both fuels: it gives a correction
};
std::array<SLoadBandPoints, kLoadBandCount> loadBandPoints(const CMapRecording& rec);
