#pragma once
// The translations of the table languages (English ... Spanish). Each language
// has two lists: message translations keyed by the Polish text (the msg::
// constants), and control texts keyed by table and control id. The build makes
// them from the language's catalogue, po/<code>.po, with q385-langtool (into
// the build tree's generated/lang/texts_<code>.cpp); an entry the catalogue
// does not translate is left out and counts as missing. Polish comes from
// messages.def and controls.def; Portuguese and Chinese come from the
// language files (langfile.h), made from their catalogues the same way.

#include <optional>
#include <span>
#include <string_view>

#include "lang/controlids.h"
#include "lang/language.h"
#include "lang/messages.h"

struct SMessageText {
    std::string_view polish;  // the key: a msg:: constant
    std::string_view text;
};

struct SLanguageTexts {
    std::span<const SMessageText> messages;
    std::span<const SControlText> controls;
};

// One function per table language, each defined in the file made from its catalogue.
const SLanguageTexts& englishTexts();
const SLanguageTexts& russianTexts();
const SLanguageTexts& italianTexts();
const SLanguageTexts& germanTexts();
const SLanguageTexts& thaiTexts();
const SLanguageTexts& turkishTexts();
const SLanguageTexts& spanishTexts();

// The lists of a table language (1..7); null for any other number.
const SLanguageTexts* tableLanguageTexts(int language);

// The translation of a message in a table language (1..7), or nothing when
// that language has none (Polish: the key itself when it is a message).
std::optional<std::string_view> messageTranslation(int language, std::string_view polish);

// The text of a control in a table language (0..7), or nothing.
std::optional<std::string_view> controlTranslation(int language, ETextTable table, int32_t id);
