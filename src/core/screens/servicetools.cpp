/*
 * Keeps the service screen's lamp mask and runs the cylinder service commands. The controller's
 * gas mask is cut to the cylinders present. Lamps toggle only while the fuel state is gas.
 * runCylinders checks the cylinders, reads a live sample, refuses changes off gas, sends the new
 * mask and reads again. CServiceLamps holds the mask the screen shows, while runCylinders fills a
 * caller's SCylinderState.
 */
#include "screens/servicetools.h"

#include "lang/messages.h"
#include "lang/translate.h"
#include "link/lpgdevice.h"

uint8_t reduceCylinderMask(uint8_t mask, int injCount) {
    // Example: with four injectors a reported 0xF5 becomes 0x05; with six, only bits 0..5 are
    // kept.
    if (injCount == 4)
        return mask % 16;
    if (injCount == 6)
        return mask & 0x3F;
    return mask;
}

int serviceLampCount(int injCount) { return injCount > 6 ? 8 : injCount > 4 ? 6 : 4; }

bool CServiceLamps::showCylinderMask(uint8_t reported, int injCount) {
    // A report equal to the held mask returns before any reduction; otherwise the reduced value is
    // compared, so high bits outside the cylinders present do not count as a change.
    if (reported == m_mask)
        return false;
    const uint8_t reduced = reduceCylinderMask(reported, injCount);
    const bool changed = reduced != m_mask;
    m_mask = reduced;
    return changed;
}

std::optional<uint8_t> CServiceLamps::toggle(int i, uint8_t fuelState) {
    if (fuelState != CDiag::kFuelLpg || i < 0 || i >= kServiceLampMax)
        return std::nullopt;
    m_mask ^= static_cast<uint8_t>(1u << i);
    return m_mask;
}

namespace {

bool readState(CLPGDevice& device, SCylinderState& state) {
    CDiag sample;
    if (device.readDiag(sample) != CLPGDevice::kSampleOk)
        return false;
    state.injCount = device.settings().m_devInfo.m_injCount;
    state.fuelState = sample.fuelState();
    state.mask = reduceCylinderMask(sample.cylinderGasMask(), state.injCount);
    return true;
}

}  // namespace

ECylinderResult runCylinders(CLPGDevice& device, ECylinderOp op, const std::vector<int>& cylinders,
                             SCylinderState& state) {
    const int count = device.settings().m_devInfo.m_injCount;
    // Every cylinder is checked before anything is read, against both the injector count and the
    // eight lamp bits.
    for (int c : cylinders)
        if (c < 1 || c > count || c > kServiceLampMax)
            return ECylinderResult::BadCylinder;
    if (!readState(device, state))
        return ECylinderResult::ReadFailed;
    if (op == ECylinderOp::Show)
        return ECylinderResult::Done;
    if (state.fuelState != CDiag::kFuelLpg)
        return ECylinderResult::NotOnGas;
    uint8_t mask = state.mask;
    // AllGas starts from every bit set, so the mask sent has all eight bits on whatever cylinders
    // are listed.
    if (op == ECylinderOp::AllGas)
        mask = 0xFF;
    for (int c : cylinders) {
        const uint8_t bit = static_cast<uint8_t>(1u << (c - 1));
        mask = op == ECylinderOp::Petrol ? static_cast<uint8_t>(mask & ~bit) : static_cast<uint8_t>(mask | bit);
    }
    if (!device.setServiceMask(mask))
        return ECylinderResult::SendFailed;
    // This read refreshes `state` with what the controller reports after the send; its result does
    // not change the outcome.
    readState(device, state);
    return ECylinderResult::Done;
}

std::string serviceButtonRefusal(uint8_t fuelState) {
    return translateMessage(msg::kNotOnGasNoChange) + "\n" +
           translateMessage(fuelState == CDiag::kFuelPetrol ? msg::kServiceOnPetrolNow : msg::kServiceFuelUnknown) +
           "\n" + translateMessage(msg::kServiceNothingSent);
}
