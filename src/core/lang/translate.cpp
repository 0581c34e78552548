/*
 * Turns a Polish message key into the text of a language. A language read from a file answers from
 * that file alone. Every other language looks the key up in the catalogue, falls back to the key
 * itself, and only this path runs applyFuelName. filledText then puts values into the "%n" marks
 * of the result.
 */
#include "lang/translate.h"

#include "lang/catalogue.h"
#include "lang/langfile.h"
#include "lang/language.h"

std::string translateMessage(std::string_view polish) { return translateMessageIn(currentLanguage(), polish); }

// Each value replaces only the first occurrence of its own mark, the first value taking "%1":
// filledText("%1 of %2", {"3", "8"}) gives "3 of 8". A value whose mark is absent is dropped.
std::string filledText(std::string text, const std::vector<std::string>& values) {
    int n = 1;
    for (const std::string& v : values) {
        const std::string mark = "%" + std::to_string(n++);
        const size_t at = text.find(mark);
        if (at != std::string::npos)
            text.replace(at, mark.size(), v);
    }
    return text;
}

std::string filledText(std::string text, std::initializer_list<std::string> values) {
    return filledText(std::move(text), std::vector<std::string>(values));
}

std::string translateMessageIn(int language, std::string_view polish) {
    // Portuguese and Chinese show their file's text as it is written.
    if (CLangFile* file = languageFile(language))
        return file->translate(polish);
    std::string text(polish);
    if (language != kPolish) {
        // Missing translations and unsupported language numbers show Polish:
        // an error message must always reach the user.
        if (auto t = messageTranslation(language, polish))
            text = std::string(*t);
    }
    return applyFuelName(std::move(text));
}

std::optional<std::string> damagedLanguageFile() {
    const int language = currentLanguage();
    CLangFile* file = languageFile(language);
    if (!file || file->hasEntries())
        return std::nullopt;
    const std::string name = file->fileName();
    if (!name.empty())
        return name;
    // A file that reports an empty name still yields a path to show, built from the language
    // directory and the language's default file name.
    return languageDirectory() + "/" + (language == kPortuguese ? "PORTUGAL.csv" : "CHINESSE.csv");
}
