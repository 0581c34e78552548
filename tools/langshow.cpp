// q385-langshow: sample texts of the program in each of the ten languages, as
// the program shows them (its compiled tables, the language files, the CNG
// switch), to check a translation and the terminal's fonts.
//
//   q385-langshow [--dir DIR] [--cng] [POLISH_TEXT...]
//       prints the messages (by default two samples) and a window text in each
//       language; --dir reads the language files from DIR

#include <iostream>
#include <string>
#include <vector>

#include "errors/caught.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/texttables.h"
#include "lang/translate.h"

namespace {

int cmdShow(const std::vector<std::string>& args) {
    std::vector<std::string> texts;
    bool cng = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--dir" && i + 1 < args.size())
            setLanguageDirectory(args[++i]);
        else if (args[i] == "--cng")
            cng = true;
        else
            texts.push_back(args[i]);
    }
    if (texts.empty())
        texts = {std::string(msg::kNoConnection), std::string(msg::kResettingController)};
    setCngSwitch(cng);
    CSettingsTexts settings;
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        setCurrentLanguage(lang);
        std::cout << "[" << languageCode(lang) << "] " << languageName(lang) << ":";
        for (const std::string& t : texts)
            std::cout << " \"" << translateMessage(t) << "\"";
        std::string control;
        if (auto r = catchError([&] { return settings.text(SettingsId::kFuelType); }))
            control = *r;
        else
            control = "(" + (r.error() ? translateMessage(r.error()->describe()) : std::string("?")) + ")";
        std::cout << " | " << control;
        std::cout << "\n";
    }
    std::cout << "language files: " << languageDirectory() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") {
            std::cout << "usage: q385-langshow [--dir DIR] [--cng] [POLISH_TEXT...]\n";
            return 0;
        }
    return cmdShow(args);
}
