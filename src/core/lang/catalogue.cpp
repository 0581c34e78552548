/*
 * Answers translation lookups for the table languages from per-language indexes that are built
 * once, on first use, from each language's lists. Message lookups are keyed on the Polish text,
 * and control lookups on the table and control id. Polish messages are checked with msg::find
 * instead of an index, while Polish controls come from an index built from polishControlTexts().
 */
#include "lang/catalogue.h"

#include <array>
#include <map>
#include <unordered_map>
#include <utility>

namespace {

struct SIndex {
    std::unordered_map<std::string_view, std::string_view> messages;
    // Keyed by (table, id) pairs, which std::map orders without needing a hash for the pair.
    std::map<std::pair<ETextTable, int32_t>, std::string_view> controls;
};

SIndex buildIndex(std::span<const SMessageText> messages, std::span<const SControlText> controls) {
    SIndex index;
    // The first entry of a key wins; empty texts are not translations yet.
    for (const SMessageText& m : messages)
        if (!m.text.empty())
            index.messages.emplace(m.polish, m.text);
    for (const SControlText& c : controls)
        if (!c.text.empty())
            index.controls.emplace(std::make_pair(c.table, c.id), c.text);
    return index;
}

const std::array<SIndex, kTableLanguageCount>& indexes() {
    static const std::array<SIndex, kTableLanguageCount> all = [] {
        std::array<SIndex, kTableLanguageCount> a;
        // Polish gets an empty message index, so messageTranslation must answer kPolish before it
        // reaches the index.
        a[kPolish] = buildIndex({}, polishControlTexts());
        for (int lang = 1; lang < kTableLanguageCount; ++lang) {
            const SLanguageTexts* t = tableLanguageTexts(lang);
            a[lang] = buildIndex(t->messages, t->controls);
        }
        return a;
    }();
    return all;
}

}  // namespace

const SLanguageTexts* tableLanguageTexts(int language) {
    switch (language) {
    case kEnglish: return &englishTexts();
    case kRussian: return &russianTexts();
    case kItalian: return &italianTexts();
    case kGerman: return &germanTexts();
    case kThai: return &thaiTexts();
    case kTurkish: return &turkishTexts();
    case kSpanish: return &spanishTexts();
    default: return nullptr;
    }
}

std::optional<std::string_view> messageTranslation(int language, std::string_view polish) {
    if (language == kPolish) {
        if (const msg::SMessage* m = msg::find(polish))
            return m->polish;
        return std::nullopt;
    }
    // Polish (0) was answered above, so only 1 to kTableLanguageCount-1 reach the index; any other
    // number gives nothing rather than an out-of-range index.
    if (language < 1 || language >= kTableLanguageCount)
        return std::nullopt;
    const auto& map = indexes()[language].messages;
    auto it = map.find(polish);
    if (it == map.end())
        return std::nullopt;
    return it->second;
}

std::optional<std::string_view> controlTranslation(int language, ETextTable table, int32_t id) {
    // Unlike messages, language 0 is looked up in its own control index.
    if (language < 0 || language >= kTableLanguageCount)
        return std::nullopt;
    const auto& map = indexes()[language].controls;
    auto it = map.find({table, id});
    if (it == map.end())
        return std::nullopt;
    return it->second;
}
