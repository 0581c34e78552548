#pragma once
// What a firmware image file holds, described for the user before it is
// programmed from the window: the same facts q385ctl fwinfo prints.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SFirmwareDescription {
    bool valid = false;          // a firmware image the controller can take
    std::string statusText;      // translated state of the file
    uint16_t version = 0;        // image version (when the header was there)
    std::vector<std::pair<std::string, std::string>> rows;  // translated label, value
};

SFirmwareDescription describeFirmware(const std::string& path);
// The rows as lines "label: value".
std::string firmwareDescriptionText(const SFirmwareDescription& d);

// The share of pages sent, as q385ctl flash counts it: whole percent, rounded down.
int firmwarePagesPercent(int sent, int total);
// The update's progress in words: "Wysłane strony: 12 / 420 (2%)", translated.
std::string firmwareProgressText(int sent, int total);
