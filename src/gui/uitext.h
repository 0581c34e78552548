#pragma once
// Texts of the window. Every text is written in Polish in the source and passes
// through the translation before it is shown.

#include <QString>

#include <functional>
#include <string>
#include <string_view>

QString uiText(const char* polish);
QString uiText(const std::string& polish);

// The current language number 0..9 (Polish, English, Russian, Italian, German,
// Thai, Turkish, Spanish, Portuguese, Chinese).
int uiLanguage();
void setUiLanguage(int language);

// Replaces the translation (nothing restores the message dictionary).
using TUiTranslator = std::function<std::string(std::string_view)>;
void setUiTranslator(TUiTranslator translator);

// Short codes used on the command line and in file names ("pl", "en", ...).
QString uiLanguageCode(int language);
// -1 when the code is not one of ours.
int uiLanguageFromCode(const QString& code);
// Language from the locale variables (LC_ALL, LC_MESSAGES, LANG); English otherwise.
int languageFromEnvironment();
inline constexpr int kLanguageCount = 10;
