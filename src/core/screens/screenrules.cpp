/*
 * Derives small screen facts from plain values: whether the inspection flag bit is set, which fuel
 * the switch button offers, the auto-calibration layout counts, a chart lane's range and the
 * vehicle caption. Each function stands alone, with no shared state.
 */
#include "screens/screenrules.h"

#include <algorithm>

#include "data/protocol.h"
#include "lang/messages.h"
#include "link/diagdata.h"

bool inspectionReminderOn(const CAdvancedSetup& a) { return (a.m_advancedFlags & proto::kAdvancedFlagInspection) != 0; }

SOtherFuel otherFuelOffered(uint8_t fuelState) {
    if (fuelState == CDiag::kFuelLpg)
        return {EFuelSwitch::Petrol, msg::kPetrol};
    return {EFuelSwitch::Lpg, msg::kLpg};
}

int calibBarCells(int injCount) {
    // A count of 0 or below falls back to four cells; 12 injectors give 8 and 6 give 6.
    if (injCount <= 0)
        return 4;
    return injCount > 8 ? 8 : injCount;
}

int calibCorrectionRows(int injCount) { return injCount > 4 ? 8 : 4; }

SChartLaneRange chartLaneRange(EChartAxis axis, const std::vector<std::pair<double, double>>& traceRanges) {
    double lo = 0.0, hi = 1.0;
    if (!traceRanges.empty()) {
        lo = traceRanges.front().first;
        hi = traceRanges.front().second;
        for (const auto& [l, h] : traceRanges) {
            lo = std::min(lo, l);
            hi = std::max(hi, h);
        }
    }
    // Example: a Speed lane whose traces span 800..900 is 100 wide, less than 200, so it widens
    // about 850 to 750..950; a pad of 16 then gives the lane 734..966.
    const double minSpan = axis == EChartAxis::Speed                                   ? 200
                           : axis == EChartAxis::Voltage || axis == EChartAxis::Lambda ? 1
                                                                                       : 2;
    if (hi - lo < minSpan) {
        const double mid = (hi + lo) / 2;
        lo = mid - minSpan / 2;
        hi = mid + minSpan / 2;
    }
    const double pad = (hi - lo) * 0.08;
    return {lo, hi, lo - pad, hi + pad};
}

std::string vehicleCaption(const std::optional<SWorkshopVehicle>& v, const std::string& noPlate) {
    // A plate that is present but empty counts as no plate.
    std::string caption = v && v->plate && !v->plate->empty() ? *v->plate : noPlate;
    if (!v || (!v->make && !v->model))
        return caption;
    std::string car = v->make.value_or("") + " " + v->model.value_or("");
    const char* space = " \t\n\r\f\v";
    // Make and model are joined by a space and trimmed; when both are empty or blank, only the
    // plate caption is returned.
    const size_t first = car.find_first_not_of(space);
    if (first == std::string::npos)
        return caption;
    car = car.substr(first, car.find_last_not_of(space) - first + 1);
    return caption + "  (" + car + ")";
}
