/*
 * Makes one synthetic live sample per call from levels that sweep up and down. next first writes
 * the current levels into the entry. It then turns any step that has reached its bound, derives
 * the next petrol base from this sample's manifold reading and fuel, and only then moves the
 * levels. Each sample therefore shows the values the previous call prepared.
 */
#include "link/demosample.h"

#include "data/rawrules.h"

namespace {

// Offsets of the petrol base for the even readings 0, 2 .. 14.
constexpr int kPetrolOffsets[8] = {+1, -2, -1, +1, +2, +3, +2, +1};

uint8_t truncByte(double v) { return static_cast<uint8_t>(static_cast<int>(v)); }

}  // namespace

bool CDemoSampleSimulator::next(CDiag& entry, uint8_t fuelState, const SDiagSettings& settings) {
    // True only when the sequence number handed out is 1.
    const bool first = m_sampleNumber == 1;
    entry.clear();
    entry.setSequence(m_sampleNumber);
    ++m_sampleNumber;

    entry.setByte(0, fuelState);
    const uint8_t onGas = fuelState == CDiag::kFuelLpg ? 0xFF : 0x00;
    entry.setByte(11, onGas);
    entry.setByte(12, onGas);

    const uint8_t manifoldRaw = truncByte(m_manifoldLevel);
    entry.setByte(8, truncByte(m_pressureLevel));
    entry.setByte(9, 110);
    entry.setByte(10, manifoldRaw);
    entry.setByte(3, temperatureToRaw(50, settings.gasColumn));
    entry.setByte(2, temperatureToRaw(70, settings.engineColumn));
    entry.setByte(4, temperatureToRaw(45, 0));
    // The expression gives 122.4, which truncByte cuts to 122.
    entry.setByte(5, truncByte(14.4 / 6.0 / (5.0 / 255.0)));
    entry.setByte(6, static_cast<uint8_t>(m_lambdaLevel));
    entry.setByte(7, static_cast<uint8_t>(50 - m_lambdaLevel));
    entry.setByte(14, 12);
    entry.setByte(15, 101);
    entry.setEnginePeriod(static_cast<uint16_t>(m_period));

    for (int i = 0; i < 8; ++i) {
        // Even indices 0 to 14 get the base plus their offset, cut to an integer: a base of 540
        // gives 541, 538, 539 and so on.
        entry.setPetrolTicks(2 * i, static_cast<uint16_t>(static_cast<int>(m_petrolBase + kPetrolOffsets[i])));
        entry.setLpgDifference(2 * i, kLpgDifference);
    }

    // Turn round at the bounds.
    if (m_lambdaLevel == kLambdaTop)
        m_lambdaStep = -1;
    else if (m_lambdaLevel == 0)
        m_lambdaStep = +1;
    // Lambda and period move by whole steps and turn on equality, so a level at its top is shown
    // once at the top and then falls.
    if (m_period == kPeriodTop)
        m_periodStep = -1;
    else if (m_period == kPeriodStart)
        m_periodStep = +1;
    if (m_pressureLevel >= kPressureTop)
        m_pressureStep = -1.0;
    else if (m_pressureLevel <= kPressureBottom)
        m_pressureStep = +1.0;
    if (m_manifoldLevel >= kManifoldTop)
        m_manifoldStep = -kManifoldStep;
    else if (m_manifoldLevel <= kManifoldBottom)
        m_manifoldStep = +kManifoldStep;

    // The petrol time follows the load; on gas the car's computer commands
    // about a tenth less.
    m_petrolBase = manifoldPressureKpa(manifoldRaw, settings.advancedFlags) * 6.0;
    // If the manifold reading gives 100 kPa, the base is 600; on LPG it becomes 600 - 60 = 540.
    if (fuelState == CDiag::kFuelLpg)
        m_petrolBase = roundInt(m_petrolBase - m_petrolBase * 0.1);

    m_lambdaLevel += m_lambdaStep;
    m_period += m_periodStep;
    m_pressureLevel += m_pressureStep;
    m_manifoldLevel += m_manifoldStep;
    return first;
}
