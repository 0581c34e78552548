#pragma once
// Entry point of the message dictionary: the Polish text is the key, the result
// is the text in the current language (the key itself when there is none).
// Pass the msg:: constants of lang/messages.h, so that every message the
// program shows is in the catalogue. Never raises: an unsupported language
// number shows Polish. Portuguese and Chinese come from their language files
// as written; the other languages show "CNG" for "LPG"/"GPL" on a CNG
// installation (setCngSwitch, lang/language.h).

#include <string>
#include <string_view>

std::string translateMessage(std::string_view polish);
