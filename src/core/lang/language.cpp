/*
 * Holds the program-wide language number and CNG switch in atomics and maps language numbers to
 * names and codes, and Windows language ids to start languages. It also owns the two language
 * files, kept in one function-local static behind a mutex. languageFile opens them from the
 * default directory on first use unless setLanguageDirectory has already run; every later
 * setLanguageDirectory reopens both.
 */
#include "lang/language.h"

#include <atomic>
#include <cctype>
#include <memory>
#include <mutex>

#include "errors/ierror.h"
#include "lang/langfile.h"
#include "lang/resources.h"

namespace {

std::atomic<int> g_currentLanguage{kPolish};
std::atomic<bool> g_cngSwitch{false};

struct SLanguageInfo {
    std::string_view name;
    std::string_view code;
};

// Indexed by language number, so the order of the rows has to follow ELanguage.
constexpr SLanguageInfo kLanguages[kLanguageCount] = {
    {"Polish", "pl"},  {"English", "en"}, {"Russian", "ru"}, {"Italian", "it"},
    {"German", "de"},  {"Thai", "th"},    {"Turkish", "tr"}, {"Spanish", "es"},
    {"Portuguese", "pt"}, {"Chinese", "zh"},
};

// The two language files and where they come from. Guarded by one mutex so
// that a directory change never races a lookup's choice of file.
struct SLanguageFiles {
    std::mutex mutex;
    bool configured = false;
    std::string directory;
    CLangFile portuguese;
    CLangFile chinese;
};

SLanguageFiles& files() {
    static SLanguageFiles f;
    return f;
}

// An empty directory gives the bare file name, a path relative to the working directory; a
// trailing slash is not doubled.
std::string joinPath(const std::string& dir, const char* name) {
    if (dir.empty())
        return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// The directory counts as configured even when neither file opens, so a failed open is not retried
// on every lookup; that language then shows its Polish texts.
void openFiles(SLanguageFiles& f, const std::string& directory) {
    f.directory = directory;
    f.configured = true;
    if (!f.portuguese.open(joinPath(directory, "PORTUGAL.csv")))
        f.portuguese.close();
    if (!f.chinese.open(joinPath(directory, "CHINESSE.csv")))
        f.chinese.close();
}

// Compares byte by byte through tolower on unsigned char, so "PL" and "Pl" both equal "pl".
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string_view languageName(int language) {
    return language >= 0 && language < kLanguageCount ? kLanguages[language].name : "?";
}

std::string_view languageCode(int language) {
    return language >= 0 && language < kLanguageCount ? kLanguages[language].code : "?";
}

// Each entry is tried against both its code and its English name, so "DE" and "german" both give
// 4.
int languageFromCode(std::string_view codeOrName) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (equalsIgnoreCase(codeOrName, kLanguages[i].code) ||
            equalsIgnoreCase(codeOrName, kLanguages[i].name))
            return i;
    return -1;
}

int languageForLangId(uint16_t langId) {
    switch (langId) {
    case 1045: return kPolish;
    case 1049: return kRussian;
    case 1040: return kItalian;
    case 1031: return kGerman;
    case 1054: return kThai;
    case 1055: return kTurkish;
    case 1046:
    case 2070: return kPortuguese;
    case 1028:
    case 2052:
    case 3076:
    case 4100:
    case 5124: return kChinese;
    default: break;
    }
    // The Spanish variants: 1034, 2058, 3082 ... 20490, one every 1024.
    if (langId >= 1034 && langId <= 20490 && (langId - 1034) % 1024 == 0)
        return kSpanish;
    return kEnglish;
}

int defaultLanguage(uint16_t langId) {
    int language = languageForLangId(langId);
    setCurrentLanguage(language);
    return language;
}

void setCurrentLanguage(int language) { g_currentLanguage.store(language); }

int currentLanguage() { return g_currentLanguage.load(); }

void checkLang(int language) {
    if (language < 0 || language >= kLanguageCount)
        raiseError<CLangError>(5, "checkLang(" + std::to_string(language) + ")", __LINE__,
                               "multilang");
}

void setCngSwitch(bool on) { g_cngSwitch.store(on); }

bool cngSwitch() { return g_cngSwitch.load(); }

// Each "LPG" or "GPL" becomes the equally long "CNG", and pos moves past it, so "LPG/GPL" becomes
// "CNG/CNG".
std::string applyFuelName(std::string text) {
    if (!cngSwitch())
        return text;
    for (const char* from : {"LPG", "GPL"}) {
        size_t pos = 0;
        while ((pos = text.find(from, pos)) != std::string::npos) {
            text.replace(pos, 3, "CNG");
            pos += 3;
        }
    }
    return text;
}

// The language files are made by the build, from the catalogues, into the build
// tree's share/OB_Lang, and installed with the program.
std::string defaultLanguageDirectory() {
    // A trailing slash is dropped unless the result is the root "/" alone.
    std::string dir = resourceDirectory("OB_Lang");
    if (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

void setLanguageDirectory(const std::string& directory) {
    SLanguageFiles& f = files();
    std::lock_guard lock(f.mutex);
    openFiles(f, directory);
}

std::string languageDirectory() {
    SLanguageFiles& f = files();
    std::lock_guard lock(f.mutex);
    // Before any directory is set, reports the default without opening any file.
    return f.configured ? f.directory : defaultLanguageDirectory();
}

// Returns the object even when its file failed to open, and translate then gives back the Polish
// text. The object is a static that lives for the whole program; lookups through the pointer run
// outside f.mutex, under CLangFile's own lock.
CLangFile* languageFile(int language) {
    if (language != kPortuguese && language != kChinese)
        return nullptr;
    SLanguageFiles& f = files();
    std::lock_guard lock(f.mutex);
    if (!f.configured)
        openFiles(f, defaultLanguageDirectory());
    return language == kPortuguese ? &f.portuguese : &f.chinese;
}
