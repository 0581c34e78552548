/*
 * Turns a live diagnostic sample, read through the data layer's raw rules, or a recording line
 * into the physical values the screens show. It also gives cylinder-count rules and helpers that
 * judge how old live values are. A sample's sixteen readings become eight cylinder pairs. A
 * recording line carries no arrival time or supply voltage, so its values never go stale and its
 * supply is marked as not held.
 */
#include "screens/livevalues.h"

#include <algorithm>

#include "data/rawrules.h"
#include "link/diagdata.h"
#include "link/diagrecording.h"

double petrolTimeMsFromRaw(uint16_t raw) { return round2(injectionTimeMs(raw)); }

int32_t lpgDifferenceUnits(uint16_t word) { return lpgDifferenceTicks(word); }

// The petrol time is already rounded; the signed difference in ticks is scaled by kTickMs and the
// sum is rounded again.
double lpgTimeMs(double petrolMs, uint16_t differenceWord) {
    return round2(petrolMs + lpgDifferenceTicks(differenceWord) * kTickMs);
}

double engineRpmFromPeriod(uint16_t period) {
    double rpm = engineSpeedRpm(period);
    return rpm < 100.0 ? 0.0 : rpm;
}

// The comparison is strict, so equal petrol times keep reading 0. With 3.20 ms and 3.45 ms,
// reading 1 and its own difference are used.
SCylinderTimes cylinderTimes(uint16_t petrol0, uint16_t diff0, uint16_t petrol1, uint16_t diff1) {
    double p0 = petrolTimeMsFromRaw(petrol0);
    double p1 = petrolTimeMsFromRaw(petrol1);
    SCylinderTimes r;
    if (p1 > p0) {
        r.petrolMs = p1;
        r.lpgMs = lpgTimeMs(p1, diff1);
    } else {
        r.petrolMs = p0;
        r.lpgMs = lpgTimeMs(p0, diff0);
    }
    return r;
}

SLiveValues liveValuesFromSample(const CDiag& d, const SDiagSettings& s) {
    SLiveValues v;
    v.fuelState = d.fuelState();
    // The strip shows the first reading of cylinder 1.
    v.petrolTimeMs = petrolTimeMsFromRaw(d.petrolTicks(0));
    v.lpgTimeMs = lpgTimeMs(v.petrolTimeMs, d.lpgDifference(0));
    v.rpm = engineRpmFromPeriod(d.enginePeriod());
    v.gasPressureKPa = d.gasPressureKpa();
    v.gasTemprC = d.gasTemperature(s);
    v.reducerTemprC = d.engineTemperature(s);
    v.supplyHeld = d.holdsSupplyVoltage();
    // The voltage is read only when the sample holds it, and lambda 2 only when a second probe is
    // fitted; otherwise each stays 0.
    v.supplyVolts = v.supplyHeld ? d.supplyVoltage() : 0.0;
    v.intakeVacuumKPa = d.manifoldKpa(s);
    v.lambdaType = s.lambdaType;
    v.lambdaSecond = s.lambdaSecond != 0;
    v.lambda1V = d.lambda1Voltage();
    v.lambda2V = v.lambdaSecond ? d.lambda2Voltage() : 0.0;
    // Readings 2i and 2i+1 belong to cylinder i.
    for (int i = 0; i < kMaxCylinders; ++i)
        v.cylinders[i] = cylinderTimes(d.petrolTicks(2 * i), d.lpgDifference(2 * i), d.petrolTicks(2 * i + 1),
                                       d.lpgDifference(2 * i + 1));
    v.sequence = d.sequence();
    v.arrivedMs = d.arrivedMs();
    return v;
}

int barCellCount(int injCount) {
    // The sample carries readings for eight cylinders only.
    if (injCount <= 0 || injCount > kMaxCylinders)
        return kMaxCylinders;
    return injCount;
}

// A count of 12 gives 8; 0 or a negative count gives 0.
int updatedCylinderCount(int injCount) {
    if (injCount <= 0)
        return 0;
    return injCount > kMaxCylinders ? kMaxCylinders : injCount;
}

// The caller supplies the number. arrivedMs stays 0, so the chart places these values by number
// and they never grow stale.
SLiveValues liveValuesFromRecord(const SDiagRecord& r, uint32_t sequence, uint8_t lambdaType, bool lambdaSecond) {
    SLiveValues v;
    v.fuelState = static_cast<uint8_t>(r.fuelState);
    v.petrolTimeMs = r.petrolMs[0];
    v.lpgTimeMs = r.lpgMs[0];
    v.rpm = r.rpm < 100.0 ? 0.0 : r.rpm;
    v.gasPressureKPa = r.gasPressureKpa;
    v.gasTemprC = r.gasTemprC;
    v.reducerTemprC = r.engineTemprC;
    v.intakeVacuumKPa = r.manifoldKpa;
    v.supplyHeld = false;
    v.lambdaType = lambdaType;
    v.lambdaSecond = lambdaSecond;
    v.lambda1V = r.lambda1V;
    v.lambda2V = lambdaSecond ? r.lambda2V : 0.0;
    for (int i = 0; i < kMaxCylinders; ++i)
        v.cylinders[i] = {r.petrolMs[i], r.lpgMs[i]};
    v.sequence = sequence;
    return v;
}

// A `nowMs` earlier than the arrival gives an age of 0, not a negative one.
std::optional<int64_t> liveValuesAgeMs(const SLiveValues& v, int64_t nowMs) {
    if (v.arrivedMs == 0)
        return std::nullopt;
    return std::max<int64_t>(0, nowMs - v.arrivedMs);
}

bool liveValuesStale(const SLiveValues& v, int64_t nowMs) {
    const std::optional<int64_t> age = liveValuesAgeMs(v, nowMs);
    // Staleness needs an age strictly over 1000 ms, so values exactly 1000 ms old are still live.
    return age && *age > kStaleAfterMs;
}

std::string liveAgeText(int64_t ageMs) {
    // Division truncates, so 2999 ms gives "2 s", and anything under 2000 ms, even 0, gives "1 s".
    return std::to_string(std::max<int64_t>(1, ageMs / 1000)) + " s";
}
