// Any reply payload decodes into the record without fault, with any sensor
// column the controller may report, and the record encodes again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/blockcodec.h"
#include "data/rawrules.h"
#include "link/frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t buf[kFrameBufferSize] = {};
    // Copies at most kFrameBufferSize bytes, and a shorter input leaves the rest zero, so every
    // decoder reads a full buffer whatever the input length.
    std::memcpy(buf, data, size < sizeof buf ? size : sizeof buf);
    CLPGSettings rec;
    decodeDevInfo(buf, rec);
    decodeStatistic(buf, rec);
    decodeSensors(buf, rec);
    // The sensor columns come from the decoded sensors block, so decodeSensors must run before
    // decodeBase and decodeAdv take them; the encoders get the same values.
    unsigned reducer = rec.m_sensorsSetup.m_temprEngineSensor;
    unsigned gas = rec.m_sensorsSetup.m_temprLPGSensor;
    decodeBase(buf, rec, reducer, gas);
    decodeAdv(buf, rec, reducer);
    decodeMainCorr(buf, rec);
    decodeSetupTimes(buf, rec);
    decodeExtended(buf, rec);
    decodeMapImage(buf, rec);
    manifoldPressureKpa(buf[10], buf[11]);
    // Bytes 16 and 17 form a little-endian value: 0x34, 0x12 give 0x1234.
    engineSpeedRpm(static_cast<uint16_t>(buf[16] | buf[17] << 8));

    // The record is encoded into a fresh zeroed buffer, and the result is not compared with the
    // input.
    uint8_t out[kFrameBufferSize] = {};
    encodeDevInfo(rec, out);
    encodeStatistic(rec, out);
    encodeBase(rec, out, reducer, gas);
    encodeAdv(rec, out, reducer);
    encodeMainCorr(rec, out);
    encodeSetupTimes(rec, out);
    encodeSensors(rec, out);
    encodeExtended(rec, out);
    encodeMapImage(rec, out);
    return 0;
}
