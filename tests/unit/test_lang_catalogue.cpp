// The catalogue of texts: every message and every window control text exists
// in each finished language, translations keep what must not change, and the
// table classes hold exactly the catalogue's controls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lang/catalogue.h"
#include "lang/langfile.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/texttables.h"
#include "lang/translate.h"
#include "lang_fixture.h"

namespace {

// The languages whose translation is finished. Each must have every message
// and every control text (table languages) or a line for every Polish text in
// its shipped language file (Portuguese, Chinese). Add a language here when
// its translator is done; at the end all ten are listed. Q385_LANG_REQUIRE in
// the environment adds languages for one run: "all", or codes like "ru,pt".
const std::set<int> kCompleteLanguages = {kPolish,  kRussian, kEnglish, kGerman, kItalian, kThai,
                                           kTurkish, kSpanish, kPortuguese, kChinese};

// The set only grows from kCompleteLanguages. With the variable unset it is returned unchanged.
// "all" adds every index from 0 to kLanguageCount-1. Otherwise the value is split at commas and
// empty pieces are skipped, so "ru,,pt" names two languages. An unknown code records a test
// failure, but the remaining codes are still added.
std::set<int> requiredLanguages() {
    std::set<int> r = kCompleteLanguages;
    const char* env = std::getenv("Q385_LANG_REQUIRE");
    if (!env)
        return r;
    std::string list = env;
    if (list == "all") {
        for (int l = 0; l < kLanguageCount; ++l)
            r.insert(l);
        return r;
    }
    std::stringstream ss(list);
    std::string code;
    while (std::getline(ss, code, ','))
        if (!code.empty()) {
            // A negative result means the code is unknown: it fails the expectation below and is
            // not inserted.
            int l = languageFromCode(code);
            EXPECT_GE(l, 0) << "unknown language in Q385_LANG_REQUIRE: " << code;
            if (l >= 0)
                r.insert(l);
        }
    return r;
}

// Texts a translation may leave exactly as the Polish text. An empty set
// allows it in every language: words the trade uses unchanged everywhere.
const std::map<std::string_view, std::set<int>> kSameAsPolish = {
    {"OK", {}},
    {"LPG", {}},
    {"RPM", {}},
    {"RPM x 1000", {}},
    {" ms", {}},
    {"Start", {}},
    {"Stop", {}},
    {"DEMO", {}},
    // The automatic fuel mode, named as the languages that write it so name it.
    {"AUTO", {kEnglish, kGerman, kItalian, kSpanish, kPortuguese}},
    {"Firmware (*.img)|*.img|", {}},
    // Texts the program already holds in English.
    {"Settings file (*.ssf)|*.ssf|", {kEnglish}},
    {"COM port error - can't open.", {kEnglish}},
    {"COM port error - can't read/write.", {kEnglish}},
    {"Language not supported", {kEnglish}},
    {"Can't find language text", {kEnglish}},
    // A finding's cylinder: Polish and English write it alike.
    {"cylinder %1", {kEnglish}},
    // The workshop screen: words the trade writes the same.
    {"VIN:", {}},
    {"Program", {kEnglish, kTurkish}},
    {"Model:", {kEnglish, kTurkish}},
    // The lambda probe, named so in the languages that write it in Latin letters.
    {"Lambda", {kEnglish, kGerman, kItalian, kSpanish, kPortuguese, kTurkish}},
    {"Lambda 1", {kEnglish, kGerman, kItalian, kSpanish, kPortuguese, kTurkish}},
    {"Lambda 2", {kEnglish, kGerman, kItalian, kSpanish, kPortuguese, kTurkish}},
};

// A text absent from kSameAsPolish is never allowed to stay Polish. An empty set allows every
// language, and otherwise only the listed ones. For example, "OK" passes for any language, while
// "AUTO" passes for kGerman but fails for kThai.
bool maySameAsPolish(std::string_view polish, int language) {
    auto it = kSameAsPolish.find(polish);
    return it != kSameAsPolish.end() && (it->second.empty() || it->second.count(language));
}

// Every Polish text of the catalogue, messages and control texts, once each.
std::vector<std::string_view> allPolishTexts() {
    std::vector<std::string_view> r;
    // One set covers both loops, so a control text equal to a message text is kept only once, at
    // the message's place. Messages come first, then controls in catalogue order.
    std::set<std::string_view> seen;
    for (const auto& m : msg::all())
        if (seen.insert(m.polish).second)
            r.push_back(m.polish);
    for (const auto& c : polishControlTexts())
        if (seen.insert(c.text).second)
            r.push_back(c.text);
    return r;
}

// Every translated text of a language as (Polish, translation, what) triples:
// the table entries for languages 1..7, the file lines for 8 and 9.
struct STranslated {
    std::string polish;
    std::string text;
    std::string what;
};

std::vector<STranslated> translationsOf(int language, const CLangFile* file) {
    std::vector<STranslated> r;
    // Table languages start at 1, so Polish is never compared with itself. Any other language
    // reads the file, and a null file yields an empty list.
    if (language >= 1 && language < kTableLanguageCount) {
        for (const auto& m : msg::all())
            if (auto t = messageTranslation(language, m.polish))
                r.push_back({std::string(m.polish), std::string(*t), std::string(m.name)});
        for (const auto& c : polishControlTexts())
            if (auto t = controlTranslation(language, c.table, c.id))
                r.push_back({std::string(c.text), std::string(*t),
                             std::string(tableInfo(c.table).name) + " id " + std::to_string(c.id)});
    } else if (file) {
        // File lines are looked up by their Polish words alone, so each distinct Polish text gives
        // at most one triple.
        for (std::string_view p : allPolishTexts())
            if (auto t = file->find(p))
                r.push_back({std::string(p), *t, "file line"});
    }
    return r;
}

std::string fileNameOf(int language) {
    // Every language other than Portuguese gets the Chinese file name, so callers pass only the
    // two file languages.
    return language == kPortuguese ? "PORTUGAL.csv" : "CHINESSE.csv";
}

std::string leadingSpace(std::string_view s) {
    // This returns the run of whitespace before the first other character. If the text is all
    // whitespace, find_first_not_of gives npos and the whole text is returned. For example, " ms"
    // gives " ".
    return std::string(s.substr(0, s.find_first_not_of(" \t\r\n")));
}

std::string trailingSpace(std::string_view s) {
    // This returns the whitespace after the last other character, or the whole text if it is all
    // whitespace. For example, "RPM \n" gives " \n".
    size_t end = s.find_last_not_of(" \t\r\n");
    return std::string(end == std::string_view::npos ? s : s.substr(end + 1));
}

size_t countOf(std::string_view s, char c) {
    size_t n = 0;
    for (char x : s)
        n += x == c;
    return n;
}

template <class T>
void expectTableMatchesCatalogue(ETextTable table) {
    // setCurrentLanguage below changes the current language, and the guard's lifetime spans the
    // whole check.
    CLangStateGuard guard;
    T texts;
    std::vector<int32_t> expected;
    for (const auto& c : polishControlTexts())
        if (c.table == table)
            expected.push_back(c.id);
    // The class's ids() must equal this sorted list exactly: ascending order, with no extra or
    // missing id.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(texts.ids(), expected) << tableInfo(table).name;
    // In Polish, text() must give back the catalogue's own text for each id.
    setCurrentLanguage(kPolish);
    for (const auto& c : polishControlTexts()) {
        if (c.table == table) {
            EXPECT_EQ(texts.text(c.id), c.text) << tableInfo(table).name << " id " << c.id;
        }
    }
}

}  // namespace

// Names and Polish texts are both unique, so msg::find by Polish text resolves to exactly one
// entry, the one with the same name. An unknown text must give null.
TEST(LangCatalogue, MessagesAreUniqueAndFindable) {
    std::set<std::string_view> names, texts;
    EXPECT_GE(msg::all().size(), 120u);
    for (const auto& m : msg::all()) {
        EXPECT_FALSE(m.polish.empty()) << m.name;
        EXPECT_TRUE(names.insert(m.name).second) << "name twice: " << m.name;
        EXPECT_TRUE(texts.insert(m.polish).second) << "text twice: " << m.polish;
        ASSERT_NE(msg::find(m.polish), nullptr) << m.name;
        EXPECT_EQ(msg::find(m.polish)->name, m.name);
    }
    EXPECT_EQ(msg::find("nie ma takiego"), nullptr);
    // This pins one constant to its exact Polish text.
    EXPECT_EQ(msg::kNoConnection, "BRAK POŁĄCZENIA");
}

// Ids need only be unique within one table; the same id may appear in several tables.
TEST(LangCatalogue, ControlIdsAreUniquePerTableAndDialogsHaveACaption) {
    std::map<ETextTable, std::set<int32_t>> ids;
    for (const auto& c : polishControlTexts()) {
        EXPECT_FALSE(c.text.empty()) << tableInfo(c.table).name << " id " << c.id;
        EXPECT_TRUE(ids[c.table].insert(c.id).second)
            << tableInfo(c.table).name << " id " << c.id << " twice";
    }
    ASSERT_EQ(allTextTables().size(), 18u);
    for (const auto& t : allTextTables()) {
        EXPECT_FALSE(ids[t.table].empty()) << t.name;
        // Both sides are bools. A -1 entry, the caption, must be present exactly when the table is
        // a dialog window, so a stray -1 in another kind of table fails just as a dialog without
        // one does.
        EXPECT_EQ(ids[t.table].count(-1) == 1, t.kind == ETableKind::DlgWnd) << t.name;
        // The address comparison requires tableInfo to return the very record listed by
        // allTextTables, not a copy.
        EXPECT_EQ(&tableInfo(t.table), &t);
    }
    for (int32_t top : {0, 1, 2, 3})
        EXPECT_EQ(ids[ETextTable::MainMenu].count(top), 1u) << top;
}

TEST(LangCatalogue, EveryTableClassHoldsItsCatalogueControls) {
// controls.def expands Q385_TABLE_BEGIN once per table, giving one check per table against its
// class C<table>Texts. The other two macros expand to nothing. All three are undefined afterwards
// so that later inclusions can define them differently.
#define Q385_TABLE_BEGIN(table, kind) \
    expectTableMatchesCatalogue<C##table##Texts>(ETextTable::table);
#define Q385_CONTROL(table, name, id, text)
#define Q385_TABLE_END(table)
#include "lang/controls.def"
#undef Q385_TABLE_BEGIN
#undef Q385_CONTROL
#undef Q385_TABLE_END
}

TEST(LangCatalogue, TranslationsOnlyUseCatalogueKeysOnce) {
    std::set<std::pair<ETextTable, int32_t>> controls;
    for (const auto& c : polishControlTexts())
        controls.insert({c.table, c.id});
    // Each table language, excluding Polish, may only translate catalogue messages and existing
    // (table, id) controls, and each of them at most once.
    for (int lang = 1; lang < kTableLanguageCount; ++lang) {
        const SLanguageTexts* t = tableLanguageTexts(lang);
        ASSERT_NE(t, nullptr) << lang;
        std::set<std::string_view> seen;
        for (const auto& m : t->messages) {
            EXPECT_NE(msg::find(m.polish), nullptr)
                << languageName(lang) << ": not a catalogue message: " << m.polish;
            EXPECT_TRUE(seen.insert(m.polish).second)
                << languageName(lang) << ": message twice: " << m.polish;
        }
        std::set<std::pair<ETextTable, int32_t>> seenControls;
        for (const auto& c : t->controls) {
            EXPECT_EQ(controls.count({c.table, c.id}), 1u)
                << languageName(lang) << ": no such control: " << tableInfo(c.table).name << " "
                << c.id;
            EXPECT_TRUE(seenControls.insert({c.table, c.id}).second)
                << languageName(lang) << ": control twice: " << tableInfo(c.table).name << " "
                << c.id;
        }
    }
    // Polish and Chinese have no compiled table.
    EXPECT_EQ(tableLanguageTexts(kPolish), nullptr);
    EXPECT_EQ(tableLanguageTexts(kChinese), nullptr);
}

TEST(LangCatalogue, RequiredLanguagesAreComplete) {
    CLangStateGuard guard;
    const std::set<int> required = requiredLanguages();
    const std::vector<std::string_view> polish = allPolishTexts();
    // The loop covers every language, including Polish, so even Polish must answer every message
    // and control lookup with a non-empty text.
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        size_t missing = 0;
        std::string firstMissing;
        // Every gap is counted, but only the first one is remembered, which keeps the failure
        // message to one name.
        auto miss = [&](std::string_view what) {
            if (missing++ == 0)
                firstMissing = what;
        };
        bool fileMissing = false;
        if (lang < kTableLanguageCount) {
            for (const auto& m : msg::all()) {
                auto t = messageTranslation(lang, m.polish);
                // An empty translation counts as missing, just as an absent one does.
                if (!t || t->empty())
                    miss(m.name);
            }
            for (const auto& c : polishControlTexts()) {
                auto t = controlTranslation(lang, c.table, c.id);
                if (!t || t->empty())
                    miss(std::string(tableInfo(c.table).name) + " id " + std::to_string(c.id));
            }
        } else {
            CLangFile file;
            // A file that does not open counts as missing all of its texts. This fails a required
            // language and is reported as "(no file yet)" for the others.
            if (!file.open(defaultLanguageDirectory() + "/" + fileNameOf(lang))) {
                fileMissing = true;
                missing = polish.size();
                firstMissing = "the file " + fileNameOf(lang);
            } else {
                for (std::string_view p : polish) {
                    auto t = file.find(p);
                    if (!t || t->empty())
                        miss(p);
                }
            }
        }
        if (required.count(lang)) {
            EXPECT_EQ(missing, 0u) << languageName(lang) << " is listed as complete but lacks "
                                   << missing << " texts, first: " << firstMissing;
        } else if (missing) {
            // Languages that are not required only print their progress and never fail. Table
            // languages count messages plus controls, so a Polish text shared by two controls
            // counts twice. File languages count distinct Polish texts, where it counts once.
            std::cout << "[ info ] " << languageName(lang) << ": " << missing << " of "
                      << (lang < kTableLanguageCount
                              ? msg::all().size() + polishControlTexts().size()
                              : polish.size())
                      << " texts still to translate" << (fileMissing ? " (no file yet)" : "")
                      << "\n";
        }
    }
}

TEST(LangCatalogue, TranslationsDifferFromPolishExceptListedWords) {
    // This starts at 1, leaving Polish out. A file language whose file does not open is skipped
    // here, because the completeness test already reports it.
    for (int lang = 1; lang < kLanguageCount; ++lang) {
        CLangFile file;
        if (lang >= kTableLanguageCount &&
            !file.open(defaultLanguageDirectory() + "/" + fileNameOf(lang)))
            continue;
        // The file is passed for table languages as well, but translationsOf ignores it there.
        for (const auto& t : translationsOf(lang, &file)) {
            if (t.text == t.polish) {
                EXPECT_TRUE(maySameAsPolish(t.polish, lang))
                    << languageName(lang) << " leaves \"" << t.polish << "\" (" << t.what
                    << ") untranslated; translate it or list it in kSameAsPolish";
            }
        }
    }
}

TEST(LangCatalogue, TranslationsKeepSpacingLineBreaksCodesAndTheFuelName) {
    for (int lang = 1; lang < kLanguageCount; ++lang) {
        CLangFile file;
        if (lang >= kTableLanguageCount &&
            !file.open(defaultLanguageDirectory() + "/" + fileNameOf(lang)))
            continue;
        for (const auto& t : translationsOf(lang, &file)) {
            const std::string where = std::string(languageName(lang)) + " " + t.what;
            // The pieces of composed messages are joined as they are.
            EXPECT_EQ(leadingSpace(t.text), leadingSpace(t.polish)) << where;
            EXPECT_EQ(trailingSpace(t.text), trailingSpace(t.polish)) << where;
            // The number of line breaks must match, so a two-line Polish text stays two lines.
            EXPECT_EQ(countOf(t.text, '\n'), countOf(t.polish, '\n')) << where;
            // A Polish text ending in "0x" requires the translation to end in "0x" too, so
            // whatever is joined after it follows directly.
            if (t.polish.ends_with("0x")) {
                EXPECT_TRUE(t.text.ends_with("0x")) << where;
            }
            // The numbered places a value is put in ("%1" ...) are all kept.
            for (size_t at = t.polish.find('%'); at != std::string::npos; at = t.polish.find('%', at + 1)) {
                // Only a '%' followed by a digit from 1 to 9 counts as a mark. "%d" and a final
                // '%' are ignored. Presence alone is checked, not order or count. For example,
                // "cylinder %1" requires "%1" somewhere in the translation.
                if (at + 1 < t.polish.size() && t.polish[at + 1] >= '1' && t.polish[at + 1] <= '9') {
                    const std::string mark = t.polish.substr(at, 2);
                    EXPECT_NE(t.text.find(mark), std::string::npos) << where << " lacks " << mark;
                }
            }
            // A CNG installation replaces the fuel name only where it is written
            // "LPG" or "GPL" (file languages are shown as written).
            if (lang < kTableLanguageCount && t.polish.find("LPG") != std::string::npos) {
                // For table languages, any translation of a text containing "LPG" must contain
                // "LPG" or "GPL".
                EXPECT_TRUE(t.text.find("LPG") != std::string::npos ||
                            t.text.find("GPL") != std::string::npos)
                    << where << ": \"" << t.text << "\" must name the gas LPG or GPL";
            }
        }
    }
}

// For each required language, the settings and main menu classes and every message must give a
// non-empty text once that language is current. The guard covers the language switches.
TEST(LangCatalogue, EveryTableTextIsShownInEveryCompleteLanguage) {
    CLangStateGuard guard;
    for (int lang : requiredLanguages()) {
        setCurrentLanguage(lang);
        CSettingsTexts settings;
        CMainMenuTexts menu;
        for (int32_t id : settings.ids())
            EXPECT_FALSE(settings.text(id).empty()) << languageName(lang) << " " << id;
        for (int32_t id : menu.ids())
            EXPECT_FALSE(menu.text(id).empty()) << languageName(lang) << " " << id;
        for (const auto& m : msg::all())
            EXPECT_FALSE(translateMessage(m.polish).empty()) << languageName(lang) << " " << m.name;
    }
}
