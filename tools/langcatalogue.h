#pragma once
// The translation catalogues (gettext .po files, one per language, in po/) and
// what the build makes of them: the translation tables compiled into the
// program (English ... Spanish) and the language files it reads at run time
// (Portuguese, Chinese).
//
// A catalogue entry's msgid is the Polish text. A window control's entry has
// the context "Table/kControl" (controls.def); a message has no context unless
// another message has the same Polish text, then its constant's name
// ("kNoConnection"). The header's comments are the translator's notes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/langfile.h"

struct SCatalogueEntry {
    std::string context;            // msgctxt, empty when there is none
    std::string polish;             // msgid
    std::string translation;        // msgstr, empty when not translated
    std::string comments;           // translator comments ("# "), one line each ending in '\n'
    std::string extractedComments;  // the tool's notes ("#. "), same form
    bool fuzzy = false;             // a guess the translator has not confirmed
};

struct SCatalogue {
    std::string header;          // the header entry's msgstr ("Language: de\n" ...)
    std::string headerComments;  // its translator comments: the language's notes
    std::vector<SCatalogueEntry> entries;  // without the header, in file order

    // The entry of a context and Polish text, or null.
    const SCatalogueEntry* find(std::string_view context, std::string_view polish) const;
};

// Reads a catalogue; false with the reasons in `error` when it cannot be read
// or is not a valid catalogue.
bool readCatalogue(const std::string& path, SCatalogue& out, std::string* error);
// Writes a catalogue through a temporary file that replaces `path` only when
// complete; false with the reason in `error`.
bool writeCatalogue(const std::string& path, const SCatalogue& catalogue, std::string* error);

// One text of the program: a message of messages.def or a window control of
// controls.def, in catalogue order (messages first).
struct SCatalogueKey {
    bool control = false;
    std::string context;      // the catalogue entry's msgctxt
    std::string_view polish;
    std::string_view name;    // the constant: "kNoConnection", "kFuelType"
    std::string_view table;   // a control's table ("Settings"), empty for a message
};

// Every text of the program, in catalogue order.
const std::vector<SCatalogueKey>& catalogueKeys();

// A translation the program uses: the entry's text unless it is empty or fuzzy.
std::optional<std::string> usableTranslation(const SCatalogue& catalogue, const SCatalogueKey& key);

// The "Language:" field of a catalogue's header ("de"), empty when none.
std::string catalogueLanguage(const SCatalogue& catalogue);
// Whether a language is read from a language file (Portuguese, Chinese),
// which keeps one translation per Polish text, not one per entry.
bool isFileLanguage(std::string_view code);

// What a catalogue lacks or holds in excess against the program's texts.
struct SCatalogueCheck {
    std::vector<const SCatalogueKey*> missing;       // no entry at all
    std::vector<const SCatalogueKey*> untranslated;  // entry empty or fuzzy
    std::vector<const SCatalogueEntry*> unknown;     // entry of no text of the program
    // Polish texts given different translations in different entries where
    // the program keeps only the first: among the messages, and among all
    // entries of a file language.
    std::vector<std::string> conflicting;
};
SCatalogueCheck checkCatalogue(const SCatalogue& catalogue);

// The C++ source of a table language's translations: the translated entries
// of the catalogue in catalogue order, as the SLanguageTexts that `function`
// returns (lang/catalogue.h). `origin` is named in the file's first line.
std::string tableSource(const SCatalogue& catalogue, std::string_view function,
                        std::string_view origin);

// A C++ string literal holding exactly `text` (UTF-8 bytes kept as they are).
std::string cppLiteral(std::string_view text);

// The rows of a language file: every Polish text once, in catalogue order,
// with the English text beside it and its translation; texts without a
// translation are left out (they show in Polish) and counted in `missing`.
std::vector<SLangFileRow> languageFileRows(const SCatalogue& catalogue, const SCatalogue& english,
                                           size_t* missing);

// The catalogue brought up to the program's texts: one entry per text in
// catalogue order, keeping the translations, translator comments and header
// of `existing`; the tool's notes say the constant and the English text (from
// `english`, when given). Entries of texts the program no longer has are
// dropped (listed in `dropped`).
SCatalogue updatedCatalogue(const SCatalogue& existing, const SCatalogue* english,
                            std::vector<std::string>* dropped);
