// The settings-file reader against any file: the whole load into the record
// and on into the controller's blocks neither crashes nor reads outside its
// buffers, and a file it accepts is written again and reads back to the same
// entries.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/blockcodec.h"
#include "data/settingsfile.h"
#include "link/frame.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path =
        fuzzWriteScratch("ssf", std::string_view(reinterpret_cast<const char*>(data), size));
    CLPGSettings record;
    if (readSettingsFile(path, record) != ESettingsLoad::Ok)
        return 0;

    // What a write of the loaded file sends, block by block.
    const unsigned reducer = record.m_sensorsSetup.m_temprEngineSensor;
    const unsigned gas = record.m_sensorsSetup.m_temprLPGSensor;
    uint8_t out[kFrameBufferSize] = {};
    encodeBase(record, out, reducer, gas);
    encodeAdv(record, out, reducer);
    encodeMainCorr(record, out);
    encodeSetupTimes(record, out);
    encodeSensors(record, out);
    encodeExtended(record, out);
    encodeMapImage(record, out);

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
