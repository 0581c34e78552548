// The simulated controller's request handling against any sequence of
// requests: no crash, no read or write outside its memory, every reply fits
// a frame, and whatever state the requests leave can be saved to a state
// file and loaded again unchanged.
// The input is a list of requests: command, payload length, the payload as
// it arrives on the wire, and a byte of time passing (units of 20 ms).
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "fuzzinput.h"
#include "link/frame.h"
#include "simdevice.h"
#include "simstate.h"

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
