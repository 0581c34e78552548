#include "screens/docdevice.h"

#include "data/rawrules.h"

SLiveValues liveValuesOf(const CDiag& sample, const SDiagSettings& settings) {
    SLiveValues v;
    v.fuelState = sample.fuelState();
    v.petrolTimeMs = petrolTimeMsFromRaw(sample.petrolTicks(0));
    v.lpgTimeMs = lpgTimeMs(v.petrolTimeMs, sample.lpgDifference(0));
    v.rpm = engineRpmFromPeriod(sample.enginePeriod());
    v.gasPressureKPa = sample.gasPressureKpa();
    v.gasTemprC = sample.gasTemperature(settings);
    v.reducerTemprC = sample.engineTemperature(settings);
    v.supplyVolts = supplyVoltage(sample.supplyRaw());
    v.intakeVacuumKPa = sample.manifoldKpa(settings);
    for (int i = 0; i < kMaxCylinders; ++i)
        v.cylinders[i] = cylinderTimes(sample.petrolTicks(2 * i), sample.lpgDifference(2 * i),
                                       sample.petrolTicks(2 * i + 1), sample.lpgDifference(2 * i + 1));
    v.sequence = sample.sequence();
    return v;
}

std::optional<SLiveValues> CDocDeviceActions::newestValues() const {
    CDiag sample;
    if (!m_doc.diagData().getLastSample(sample))
        return std::nullopt;
    return liveValuesOf(sample, m_doc.diagSettings());
}
