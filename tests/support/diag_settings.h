#pragma once
// The live-sample settings that the tests' recorded lines are written with:
// firmware 3.00, the engine's temperature in column 1, the gas's in column 3,
// a second lambda probe. The manifold sensor is absolute unless
// `advancedFlags` says otherwise (0: a relative sensor).

#include <cstdint>

#include "data/protocol.h"
#include "link/diagdata.h"

inline SDiagSettings sampleDiagSettings(uint8_t advancedFlags = proto::kAdvancedFlagAbsoluteMap) {
    SDiagSettings s;
    s.version = 0x300;
    s.engineColumn = 1;
    s.gasColumn = 3;
    s.lambdaSecond = 1;
    s.advancedFlags = advancedFlags;
    return s;
}
