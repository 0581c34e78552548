/*
 * Resolves a table id to its text in the current language and pushes a table's texts into windows
 * and menus. fillFromCatalogue stores only the table languages. Portuguese and Chinese are
 * translated on every call from their language file, keyed by the stored Polish text.
 */
#include "lang/multilang.h"

#include "lang/catalogue.h"
#include "lang/langfile.h"
#include "lang/language.h"

std::string CMultiLangText::text(int32_t id) const {
    int language = currentLanguage();
    // Checked first, so an unsupported language number raises 5 before the id is even looked up.
    checkLang(language);
    auto it = m_texts.find(id);
    if (it == m_texts.end())
        raise(6, "CMultiLangText::text(" + std::to_string(id) + ")", __LINE__, "multilang");

    auto textOf = [&](int lang) -> const std::string* {
        for (const auto& [l, t] : it->second)
            if (l == lang)
                return &t;
        return nullptr;
    };

    // A file language translates the Polish text without applyFuelName; other languages use their
    // own stored text with the CNG switch applied.
    if (CLangFile* file = languageFile(language)) {
        const std::string* polish = textOf(kPolish);
        if (!polish)
            raise(6, "CMultiLangText::text(" + std::to_string(id) + ")", __LINE__, "multilang");
        return file->translate(*polish);
    }
    // There is no fallback to Polish: a language without a text for this id raises 6.
    const std::string* t = textOf(language);
    if (!t)
        raise(6, "CMultiLangText::text(" + std::to_string(id) + ")", __LINE__, "multilang");
    return applyFuelName(*t);
}

std::vector<int32_t> CMultiLangText::ids() const {
    std::vector<int32_t> r;
    r.reserve(m_texts.size());
    for (const auto& [id, texts] : m_texts)
        r.push_back(id);
    return r;
}

void CMultiLangRes::addText(int32_t id, const std::array<std::string_view, 9>& texts) {
    auto& pairs = m_texts[id];
    pairs.clear();
    // Empty strings are left out, so a missing translation makes text() raise rather than show a
    // blank; earlier texts of the id are replaced.
    for (int lang = 0; lang < 9; ++lang)
        if (!texts[lang].empty())
            pairs.emplace_back(lang, std::string(texts[lang]));
}

void CMultiLangRes::fillFromCatalogue(ETextTable table) {
    for (const SControlText& c : polishControlTexts()) {
        if (c.table != table)
            continue;
        std::array<std::string_view, 9> texts{};
        texts[kPolish] = c.text;
        // Starts at 1 because Polish comes from the catalogue itself and stops before Portuguese,
        // which is never stored here.
        for (int lang = 1; lang < kTableLanguageCount; ++lang)
            if (auto t = controlTranslation(lang, table, c.id))
                texts[lang] = *t;
        // Portuguese is looked up in its language file by the Polish text.
        addText(c.id, texts);
    }
}

void CMultiLangWnd::applyTexts(ILangWindow& window) const {
    // m_texts is a std::map, so ids come in ascending order; ids the window does not have are
    // skipped.
    for (const auto& [id, texts] : m_texts)
        if (window.hasChild(id))
            window.setChildText(id, text(id));
    window.redraw();
}

void CMultiLangDlgWnd::applyTexts(ILangWindow& window) const {
    CMultiLangWnd::applyTexts(window);
    // The caption uses id -1, so every dialog table needs an entry for -1, or text() raises 6.
    window.setCaption(text(-1));
}

void CMultiLangMenu::applyTexts(ILangMenu& menu) const {
    int menus = menu.menuCount();
    for (int i = 0; i < menus; ++i) {
        // Menu positions double as ids 0, 1, 2 and so on, so the table must hold them beside the
        // command ids above 0.
        menu.setMenuText(i, text(i));
        int items = menu.itemCount(i);
        for (int k = 0; k < items; ++k) {
            int32_t id = menu.itemId(i, k);
            if (id > 0)
                menu.setItemText(i, k, text(id));
        }
    }
    menu.redrawMenuBar();
}
