#pragma once
// Captions of the tool-bar buttons. The tool bar has its own picture sets for
// languages 0..8 (Polish, English, Russian, Italian, German, Thai, Turkish,
// Spanish, Portuguese); any other language shows the English set. A button's
// caption is the main menu table's text of its command id, or a message (the
// window's screen table says which).

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int kToolBarSets = 9;

// The caption set for a program language number.
int toolBarSetForLanguage(int language);
// Caption in a set of a button whose text is the main menu table's text of a
// command id (UTF-8); empty when the table has none.
std::string toolBarCommandCaption(int set, int32_t id);
// Caption in a set of a button whose text is a message (its Polish text the key).
std::string toolBarMessageCaption(int set, std::string_view polish);
