#pragma once
// Access keys of the window's menus: "&" before one letter of each text, so
// that Alt and that letter open a menu or choose an item, in every language.
//
// Within one menu (or the menu bar) no two texts share a key. A text takes a
// letter of its own when one is free, the first letter of a word before any
// other; a text with no free letter of its own (Thai and Chinese script, or
// every letter taken) gets one appended in brackets, "文件(&F)", taken from its
// hint (the English text) when one is free there, otherwise the first free of
// A..Z, 0..9. A "&" of the text itself is doubled, so that it shows as it is.

#include <string>
#include <string_view>
#include <vector>

// The texts with their access keys; `hints` is matched by position (missing
// or empty hints count as none).
std::vector<std::string> withMnemonics(const std::vector<std::string>& texts,
                                       const std::vector<std::string>& hints = {});

// The key a text with an access key names, as it is typed (lower case); 0 when none.
char32_t mnemonicOf(std::string_view text);
