#include "screens/toolbarcaptions.h"

#include "lang/catalogue.h"
#include "lang/langfile.h"
#include "lang/language.h"
#include "lang/messages.h"

namespace {

// The buttons in tool-bar order.
constexpr int32_t kCommands[kToolBarButtons] = {
    MainMenuId::kToolSettings,      MainMenuId::kToolDisplay,     MainMenuId::kToolAutoSetup,
    MainMenuId::kToolMapCreate,     MainMenuId::kToolCorrections, MainMenuId::kToolMapCorrection,
    MainMenuId::kToolFuelSensor,    MainMenuId::kToolErrorCodes,  MainMenuId::kToolService,
    MainMenuId::kToolDeviceInfo,    MainMenuId::kToolFactorySettings, 0,
};

}  // namespace

int toolBarSetForLanguage(int language) {
    return language >= 0 && language < kToolBarSets ? language : kEnglish;
}

int32_t toolBarCommandId(int position) {
    return position >= 0 && position < kToolBarButtons ? kCommands[position] : 0;
}

std::string toolBarCaption(int set, int position) {
    if (set < 0 || set >= kToolBarSets || position < 0 || position >= kToolBarButtons)
        return {};
    if (position == kChartToolButton) {
        const std::string_view polish = msg::kChartCaption;
        if (set == kPolish)
            return std::string(polish);
        if (set < kTableLanguageCount) {
            auto t = messageTranslation(set, polish);
            return t && !t->empty() ? std::string(*t) : std::string(polish);
        }
        CLangFile* file = languageFile(set);
        return file ? file->translate(std::string(polish)) : std::string(polish);
    }
    int32_t id = kCommands[position];
    if (set < kTableLanguageCount) {
        auto t = controlTranslation(set, ETextTable::MainMenu, id);
        return t ? std::string(*t) : std::string();
    }
    // Portuguese: its language file, keyed by the Polish text.
    auto polish = controlTranslation(kPolish, ETextTable::MainMenu, id);
    if (!polish)
        return {};
    CLangFile* file = languageFile(set);
    return file ? file->translate(*polish) : std::string(*polish);
}
