/*
 * Maps a program language to a tool-bar caption set and translates button captions into that set.
 * Polish text is the key. Table languages use the message and control translation tables, and any
 * other set translates through its language file. Every path falls back to the Polish text, except
 * a command missing from the tables, which gives an empty caption.
 */
#include "screens/toolbarcaptions.h"

#include "lang/catalogue.h"
#include "lang/langfile.h"
#include "lang/language.h"
#include "lang/messages.h"

int toolBarSetForLanguage(int language) {
    // Negative or too-large numbers fall back to English; for example, 12 gives kEnglish.
    return language >= 0 && language < kToolBarSets ? language : kEnglish;
}

std::string toolBarMessageCaption(int set, std::string_view polish) {
    if (set == kPolish)
        return std::string(polish);
    if (set >= 0 && set < kTableLanguageCount) {
        auto t = messageTranslation(set, polish);
        // An empty translation counts as missing and shows the Polish text.
        return t && !t->empty() ? std::string(*t) : std::string(polish);
    }
    // Sets past the table languages use their language file; without a file, the Polish text
    // stays.
    CLangFile* file = languageFile(set);
    return file ? file->translate(std::string(polish)) : std::string(polish);
}

std::string toolBarCommandCaption(int set, int32_t id) {
    if (set >= 0 && set < kTableLanguageCount) {
        auto t = controlTranslation(set, ETextTable::MainMenu, id);
        // A command id with no table text yields an empty caption, not Polish.
        return t ? std::string(*t) : std::string();
    }
    // Portuguese: its language file, keyed by the Polish text.
    auto polish = controlTranslation(kPolish, ETextTable::MainMenu, id);
    if (!polish)
        return {};
    CLangFile* file = languageFile(set);
    return file ? file->translate(*polish) : std::string(*polish);
}
