#pragma once
// Captions of the twelve tool-bar buttons (the twelfth, the live chart, is our own
// and takes its caption from the messages). The tool bar has its own picture sets
// for languages 0..8 (Polish, English, Russian, Italian, German, Thai, Turkish,
// Spanish, Portuguese); any other language shows the English set. The texts are
// the main menu table's (the tool bar's command ids carry them).

#include <cstdint>
#include <string>

inline constexpr int kToolBarButtons = 12;
inline constexpr int kChartToolButton = 11;
inline constexpr int kToolBarSets = 9;

// The caption set for a program language number.
int toolBarSetForLanguage(int language);
// Command id of the button at position 0..10; 0 out of range (and for the chart).
int32_t toolBarCommandId(int position);
// Caption of the button at position 0..10 in a set (UTF-8); empty when out of range.
std::string toolBarCaption(int set, int position);
