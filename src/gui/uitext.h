#pragma once
// Texts of the window. Every text is written in Polish in the source and passes
// through the program's translation (translateMessage) before it is shown. The
// current language is the language system's own: one number for the window, the
// core's messages and the window tables.

#include <QString>

#include <string>
#include <string_view>

#include "lang/language.h"

QString uiText(std::string_view polish);
inline QString uiText(const char* polish) { return uiText(std::string_view(polish ? polish : "")); }
inline QString uiText(const std::string& polish) { return uiText(std::string_view(polish)); }
// The same as a string for the UI host's message boxes.
inline std::string uiString(std::string_view polish) { return uiText(polish).toStdString(); }

// The current language number 0..9 (Polish, English, Russian, Italian, German,
// Thai, Turkish, Spanish, Portuguese, Chinese): the language system's.
inline int uiLanguage() { return currentLanguage(); }
// Numbers outside 0..9 are ignored. Qt's own texts (the buttons and labels of
// the standard dialogs) follow.
void setUiLanguage(int language);
// Loads Qt's translation of its own dialogs for a language, in place of the one
// loaded before; Qt's English stays where the system has no translation for it
// (Thai). Returns whether one was loaded.
bool applyQtTranslations(int language);

// Short codes used on the command line and in file names ("pl", "en", ...).
QString uiLanguageCode(int language);
// The number of a code ("th") or an English language name ("Thai"); -1 when unknown.
int uiLanguageFromCode(const QString& code);
