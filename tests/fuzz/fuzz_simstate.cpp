// The simulator's state-file loader against any file: it loads or refuses
// with its own error, never anything else, and a state it accepts saves and
// loads again unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzzinput.h"
#include "simstate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path =
        fuzzWriteScratch("state", std::string_view(reinterpret_cast<const char*>(data), size));
    SSimPersistent state;
    try {
        if (!simLoadStateFile(path, state))
            std::abort();  // the file is there
    } catch (const CSimStateError&) {
        return 0;
    }
    if (state.memory.size() != kSimMemorySize || state.blocks.size() != SSimPersistent::factory().blocks.size())
        std::abort();
    const SSimPersistent again = simStateFromJson(simStateToJson(state, SSimIdentity{}));
    if (again.blocks != state.blocks || again.memory != state.memory || again.errors != state.errors ||
        again.pages != state.pages || again.petrolHalfSeconds != state.petrolHalfSeconds ||
        again.gasHalfSeconds != state.gasHalfSeconds || again.modifications != state.modifications)
        std::abort();
    return 0;
}
