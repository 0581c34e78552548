// The settings-file reader against any file: the whole load into the record
// neither crashes nor reads outside its buffers, and a file it accepts is
// written again and reads back to the same entries.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/settingsfile.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path =
        fuzzWriteScratch("ssf", std::string_view(reinterpret_cast<const char*>(data), size));
    CLPGSettings record;
    if (readSettingsFile(path, record) != ESettingsLoad::Ok)
        return 0;

    const std::string again = fuzzScratchPath("ssf") + ".again";
    if (!writeSettingsFile(again, record))
        std::abort();
    CLPGSettings second;
    if (readSettingsFile(again, second) != ESettingsLoad::Ok)
        std::abort();
    if (settingsFileEntries(second) != settingsFileEntries(record))
        std::abort();
    return 0;
}
