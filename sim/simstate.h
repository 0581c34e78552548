#pragma once
// The simulated controller's memory as a JSON state file, so that a controller
// keeps its settings from one run to the next.
//
// Shape (byte strings are upper-case hex; blocks in host order):
// {
//   "format": "q385-sim-state", "formatVersion": 1,
//   "blocks": { "base": "A00F...", "advanced": "...", "extended": "...",
//               "mainCorrection": "...", "setupTimes": "...", "sensors": "..." },
//   "memory": { "320": "<32 bytes>", "352": "...", ... },   // non-zero 32-byte chunks
//   "statistics": { "petrolHalfSeconds": N, "gasHalfSeconds": N, "modifications": N },
//   "errors": [B0, B1, B2, B3],
//   "programmingPages": { "128": "<128 bytes>", ... },      // word address -> page
//   "programming": false,                                   // held by the boot loader
//   "device": { ... }                                       // identity, written for reference only
// }

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "simdevice.h"

class CSimStateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

nlohmann::json simStateToJson(const SSimPersistent& state, const SSimIdentity& identity);
// Missing parts keep their factory values; malformed parts throw CSimStateError.
SSimPersistent simStateFromJson(const nlohmann::json& json);

// Reads a state file; false when it does not exist. Throws CSimStateError when it
// cannot be read or is not a valid state file.
bool simLoadStateFile(const std::string& path, SSimPersistent& out);
// Writes the file through a temporary file and a rename, so a crash never leaves
// half a file. Throws CSimStateError on failure.
void simSaveStateFile(const std::string& path, const nlohmann::json& json);

std::string simHex(const uint8_t* bytes, size_t count);
// Accepts upper or lower case, optional spaces; throws CSimStateError.
std::vector<uint8_t> simUnhex(const std::string& text);
