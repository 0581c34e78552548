#pragma once
// Captions of the eleven tool-bar buttons. The tool bar has its own picture sets
// for languages 0..8 (Polish, English, Russian, Italian, German, Thai, Turkish,
// Spanish, Portuguese); any other language shows the English set.

#include <string>

inline constexpr int kToolBarButtons = 11;
inline constexpr int kToolBarSets = 9;

// The caption set for a program language number.
int toolBarSetForLanguage(int language);
// Caption of the button at position 0..10 in a set (UTF-8); empty when out of range.
std::string toolBarCaption(int set, int position);
