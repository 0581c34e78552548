/*
 * Builds the refusal shown when a controller lacks the extended block. It starts from a notice of
 * message keys, adds the setting's name and the firmware version text verbatim, and also offers
 * the notice rendered as translated text.
 */
#include "screens/extendedblock.h"

#include "lang/messages.h"
#include "lang/translate.h"
#include "screens/devinfo.h"

CNotice extendedSettingRefusalNotice(std::string_view settingName, int32_t version) {
    CNotice n(msg::kSettingNotKept, EMsgIcon::Error);
    n.verbatim(std::string(settingName) + "\n").message(msg::kSettingNeedsFirmware2);
    return n.verbatim(firmwareVersionText(version) + "\n").message(msg::kWriteStateNothing);
}

std::string extendedSettingRefusal(std::string_view settingName, int32_t version) {
    return noticeText(extendedSettingRefusalNotice(settingName, version));
}
