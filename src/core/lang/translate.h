#pragma once
// Entry point of the message dictionary: the Polish text is the key, the result
// is the text in the current language (the key itself when there is none).

#include <string>
#include <string_view>

std::string translateMessage(std::string_view polish);
