#pragma once
// The program-wide language state: the current language number (0..9), the
// CNG switch that replaces the fuel name in texts, and the two language files
// (Portuguese and Chinese) with the directory they are read from.

#include <cstdint>
#include <string>
#include <string_view>

enum ELanguage : int {
    kPolish = 0,
    kEnglish = 1,
    kRussian = 2,
    kItalian = 3,
    kGerman = 4,
    kThai = 5,
    kTurkish = 6,
    kSpanish = 7,
    kPortuguese = 8,
    kChinese = 9,
};

inline constexpr int kLanguageCount = 10;
// Languages 0..7 have their texts in the program's tables; 8 and 9 in files.
inline constexpr int kTableLanguageCount = 8;

// English name and short code of a language number ("Thai", "th"); "?" beyond 0..9.
std::string_view languageName(int language);
std::string_view languageCode(int language);
// The number of a short code or an English name (case-insensitive), -1 if none.
int languageFromCode(std::string_view codeOrName);

// The language the program starts in for a user language id (Windows LANGID):
// Polish, Russian, Italian, German, Thai, Turkish, the Spanish and Portuguese
// variants and the Chinese variants have their own; every other id is English.
int languageForLangId(uint16_t langId);

// Chooses the start language from the user's language id, makes it the
// current language and returns it.
int defaultLanguage(uint16_t langId);

void setCurrentLanguage(int language);
int currentLanguage();

// Raises CLangError 5 ("Language not supported") unless 0 <= language <= 9.
void checkLang(int language);

// The CNG switch: when on, "LPG" and "GPL" in texts of languages 0..7 read "CNG".
void setCngSwitch(bool on);
bool cngSwitch();
// Applies the CNG switch to a text (no change when it is off).
std::string applyFuelName(std::string text);

// The directory holding PORTUGAL.csv and CHINESSE.csv. Setting it (re)opens
// both files; a file that cannot be opened leaves that language in Polish.
// Until it is set, the first Portuguese or Chinese lookup opens the files from
// defaultLanguageDirectory().
void setLanguageDirectory(const std::string& directory);
std::string languageDirectory();
std::string defaultLanguageDirectory();

class CLangFile;
// The language file of language 8 or 9 (opened on first use); null otherwise.
CLangFile* languageFile(int language);
