#pragma once
// The message texts of the program, one named constant each (msg::kNoConnection
// is "BRAK POŁĄCZENIA"). Code that shows a message passes the constant to
// translateMessage(); the list is in messages.def.

#include <span>
#include <string_view>

namespace msg {

#define Q385_MSG(name, text) inline constexpr std::string_view name = text;
#include "lang/messages.def"
#undef Q385_MSG

struct SMessage {
    std::string_view name;    // the constant's name, e.g. "kNoConnection"
    std::string_view polish;  // the text and the translation key
};

// Every message in catalogue order.
std::span<const SMessage> all();

// The catalogue entry of a Polish text, or null when it is not a message.
const SMessage* find(std::string_view polish);

}  // namespace msg
