#pragma once
// The service screen's logic: which cylinders the controller feeds with gas
// (the lamp mask), the lamps a controller's injector count shows, and the
// toggle-and-send of one cylinder, which does nothing unless the engine runs
// on gas. The window's screen and q385ctl cylinders both use it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CLPGDevice;
class CDiag;

inline constexpr int kServiceLampMax = 8;

// The reported mask reduced to the cylinders present: mod 16 for 4
// injectors, AND 0x3F for 6, unchanged otherwise.
uint8_t reduceCylinderMask(uint8_t mask, int injCount);
// Lamps and buttons shown: 4, 6 for more than 4 injectors, 8 for more than 6.
int serviceLampCount(int injCount);

// The lamp colours: bit i set while cylinder i + 1 is green (on gas).
class CServiceLamps {
public:
    uint8_t mask() const { return m_mask; }
    bool lit(int i) const { return (m_mask >> i) & 1; }
    // The controller's mask: true when the lamps changed.
    bool showCylinderMask(uint8_t reported, int injCount);
    // The button of cylinder i (0-based): nothing unless the fuel state is
    // gas; else the lamp toggles and the new mask is what to send.
    std::optional<uint8_t> toggle(int i, uint8_t fuelState);

private:
    uint8_t m_mask = 0;
};

// ---- q385ctl cylinders -----------------------------------------------------------------
enum class ECylinderOp { Show, Petrol, Gas, AllGas };
enum class ECylinderResult { Done, NotOnGas, BadCylinder, ReadFailed, SendFailed };
struct SCylinderState {
    uint8_t mask = 0;       // reduced to the cylinders present
    uint8_t fuelState = 0;
    int injCount = 0;
};
// Reads a live sample; for the changes (refused unless the engine runs on
// gas) sends the new mask and reads again to show what the controller does.
// Cylinders are counted from 1 and must be present.
ECylinderResult runCylinders(CLPGDevice& device, ECylinderOp op, const std::vector<int>& cylinders,
                             SCylinderState& state);

// Why a cylinder button did nothing: the engine does not run on gas (on
// petrol, or no live value says so), and nothing was sent. Translated.
std::string serviceButtonRefusal(uint8_t fuelState);
