#include "screens/extendedblock.h"

#include "lang/messages.h"
#include "lang/translate.h"
#include "link/lpgdevice.h"
#include "screens/devinfo.h"

bool keepsExtendedBlock(const CLPGSettings& s) {
    return s.m_devInfo.m_version >= CLPGDevice::kExtendedVersion;
}

std::string extendedSettingRefusal(std::string_view settingName, int32_t version) {
    return translateMessage(msg::kSettingNotKept) + std::string(settingName) + "\n" +
           translateMessage(msg::kSettingNeedsFirmware2) + firmwareVersionText(version) + "\n" +
           translateMessage(msg::kWriteStateNothing);
}
