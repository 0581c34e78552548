#pragma once
// Settings kept only in the controller's extended block (fuel type, minimum
// gas engine speed, pressure sensor, inspection reminder, installation data).
// Controllers before firmware 2.0 have no such block and acknowledge none of
// its writes, so a change of one of these is refused at once, before anything
// is sent, with a message that names the setting and the firmware version.
// Whether a controller has the block is the block table's rule
// (blockExists, data/blocktable.h).

#include <cstdint>
#include <string>
#include <string_view>

#include "lang/notice.h"

// "The controller does not keep this setting: NAME" with the version it has
// and the version the setting needs, and that nothing was written. Translated.
std::string extendedSettingRefusal(std::string_view settingName, int32_t version);
// The same, not yet in words: the setting's name as given.
CNotice extendedSettingRefusalNotice(std::string_view settingName, int32_t version);
