// The simulated controller's request handling against any sequence of
// requests: no crash, no read or write outside its memory, every reply fits
// a frame, and whatever state the requests leave can be saved to a state
// file and loaded again unchanged.
// The input is a list of requests: command, payload length, the payload as
// it arrives on the wire, and a byte of time passing (units of 20 ms).
// Commands 240..247, which the controller does not have, stand for what the
// control lines do meanwhile (fault flags, forced fuel, refusals, blocks and
// memory set by hand, an operating point), so requests meet those states too.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzzinput.h"
#include "link/frame.h"
#include "simdevice.h"
#include "simstate.h"

namespace {

void control(CSimDevice& device, uint8_t command, const uint8_t* p, size_t length,
             CSimDevice::TClock::time_point now) {
    switch (command) {
    case 240: device.setErrors({p[0], p[1], p[2], p[3]}); break;
    case 241: device.forceFuel(p[0] & 1 ? ESimFuel::Lpg : ESimFuel::Petrol, now); break;
    case 242: device.refuseAlways(p[0], p[1], p[2] & 1); break;
    case 243: device.refuseAfter(p[0] % 8, p[1] % 8); break;
    case 244:
        device.setBlock(static_cast<ESimBlock>(p[0] % 8),
                        std::vector<uint8_t>(p + 1, p + (length > 1 ? length : 1)));
        break;
    case 245:
        device.setMemory(static_cast<uint16_t>(p[0] | p[1] << 8),
                         std::vector<uint8_t>(p + 2, p + (length > 2 ? length : 2)));
        break;
    case 246: device.holdOperatingPoint(300 + p[0] * 34.0, p[1] / 10.0, now); break;
    default: device.setEngine(static_cast<ESimEngine>(p[0] % 3), now); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace std::chrono_literals;
    CFuzzCursor in(data, size);
    SSimIdentity identity;
    const uint8_t shape = in.byte();
    identity.version = shape & 1 ? 0x1FF : 0x300;
    identity.injectors = static_cast<uint8_t>(1 + (shape >> 1) % 8);
    CSimDevice::TClock::time_point now{};
    now += 1h;
    CSimDevice device(identity, SSimPersistent::factory(), 7, 0.1, 0.2, now);
    device.setFuelDelay(0ms, 40ms);
    device.setEngine(shape & 0x10 ? ESimEngine::Drive : ESimEngine::Idle, now);

    int requests = 0;
    while (!in.empty() && requests++ < 200) {
        const uint8_t command = in.byte();
        auto wire = in.take(in.byte());
        uint8_t payload[kFrameBufferSize] = {};
        std::copy(wire.begin(), wire.end(), payload);
        if (command >= 240 && command <= 247) {
            control(device, command, payload, wire.size(), now);
            now += in.byte() * 20ms;
            continue;
        }
        toDeviceOrder(payload, command);
        auto reply = device.handle(command, payload, wire.size(), now);
        if (reply && reply->payload.size() > 255)
            std::abort();
        now += in.byte() * 20ms;
        if (requests % 16 == 0) {
            uint8_t sample[kSimSampleSize];
            device.sample(sample, now);
        }
    }
    device.update(now);
    (void)device.mapImage();

    const nlohmann::json saved = simStateToJson(device.persistent(), device.identity());
    const SSimPersistent loaded = simStateFromJson(nlohmann::json::parse(saved.dump()));
    const SSimPersistent& held = device.persistent();
    if (loaded.blocks != held.blocks || loaded.memory != held.memory || loaded.errors != held.errors ||
        loaded.pages != held.pages || loaded.petrolHalfSeconds != held.petrolHalfSeconds ||
        loaded.gasHalfSeconds != held.gasHalfSeconds || loaded.modifications != held.modifications)
        std::abort();
    return 0;
}
