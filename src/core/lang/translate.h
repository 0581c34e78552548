#pragma once
// Entry point of the message dictionary: the Polish text is the key, the result
// is the text in the current language (the key itself when there is none).
// Pass the msg:: constants of lang/messages.h, so that every message the
// program shows is in the catalogue. Never raises: an unsupported language
// number shows Polish. Portuguese and Chinese come from their language files
// as written; the other languages show "CNG" for "LPG"/"GPL" on a CNG
// installation (setCngSwitch, lang/language.h).

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string translateMessage(std::string_view polish);
// "%1", "%2", ... of a translated text replaced by the values, in order.
std::string filledText(std::string text, std::initializer_list<std::string> values);
std::string filledText(std::string text, const std::vector<std::string>& values);
// The same in a given language, whatever the current one is.
std::string translateMessageIn(int language, std::string_view polish);

// The current language's file when that language is read from a file that
// holds no entry (missing, damaged): its texts then show in Polish. Nothing
// for the built-in languages and for a usable file.
std::optional<std::string> damagedLanguageFile();
