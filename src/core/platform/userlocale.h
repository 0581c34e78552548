#pragma once
// The user's language as a Windows language id (LANGID), which the text
// system turns into one of its languages.

#include <cstdint>
#include <string_view>

inline constexpr uint16_t kLangIdEnglishUS = 1033;

// language[_TERRITORY][.charset][@modifier] (a '-' separator is taken too) ->
// LANGID. An unknown territory falls back to the language's main id; an
// unknown language, "C" and "POSIX" give 1033 (English, United States).
uint16_t languageIdForLocale(std::string_view locale);

// From the first non-empty of LC_ALL, LC_MESSAGES and LANG; 1033 when none.
uint16_t userLanguageId();
