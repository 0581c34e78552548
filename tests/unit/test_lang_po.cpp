// The translation catalogues (po/<code>.po) and what the build makes of them:
// the compiled tables and the language files hold exactly what the catalogues
// translate; the catalogue tool reads, writes, checks and updates catalogues.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "lang/catalogue.h"
#include "lang/langfile.h"
#include "lang/language.h"
#include "lang_fixture.h"
#include "langcatalogue.h"

namespace {

std::string poPath(std::string_view code) {
    return std::string(Q385_SOURCE_DIR) + "/po/" + std::string(code) + ".po";
}

SCatalogue readOrFail(const std::string& path) {
    SCatalogue c;
    std::string error;
    EXPECT_TRUE(readCatalogue(path, c, &error)) << path << ": " << error;
    return c;
}

// The translation the program must show for a text: its entry's, or for a
// text looked up by its Polish words alone (messages; every text of a language
// file), the first usable one among the entries of those words.
std::optional<std::string> expectedByPolish(const SCatalogue& c, std::string_view polish,
                                            bool controlsToo) {
    for (const SCatalogueKey& k : catalogueKeys())
        if (k.polish == polish && (controlsToo || !k.control))
            if (std::optional<std::string> t = usableTranslation(c, k))
                return t;
    return std::nullopt;
}

// A catalogue with an entry for every text of the program, all translated "T".
SCatalogue fullCatalogue(std::string_view language) {
    SCatalogue c;
    c.header = "Language: " + std::string(language) + "\nContent-Type: text/plain; charset=UTF-8\n";
    for (const SCatalogueKey& k : catalogueKeys())
        c.entries.push_back({k.context, std::string(k.polish), "T", "", "", false});
    return c;
}

SCatalogueEntry* entryOf(SCatalogue& c, std::string_view context, std::string_view polish) {
    for (SCatalogueEntry& e : c.entries)
        if (e.context == context && e.polish == polish)
            return &e;
    ADD_FAILURE() << "no entry " << context << " | " << polish;
    return nullptr;
}

}  // namespace

TEST(LangCatalogues, TablesHoldExactlyWhatEachCatalogueTranslates) {
    for (int lang = 1; lang < kTableLanguageCount; ++lang) {
        SCOPED_TRACE(std::string(languageName(lang)));
        const SCatalogue c = readOrFail(poPath(languageCode(lang)));
        size_t translated = 0;
        // The controls of the keys are those of the tables, in the same order.
        const auto polishControls = polishControlTexts();
        size_t control = 0;
        for (const SCatalogueKey& k : catalogueKeys()) {
            std::optional<std::string> expected;
            std::optional<std::string_view> got;
            if (k.control) {
                ASSERT_LT(control, polishControls.size());
                const SControlText& p = polishControls[control++];
                ASSERT_EQ(tableInfo(p.table).name, k.table);
                ASSERT_EQ(p.text, k.polish);
                expected = usableTranslation(c, k);
                got = controlTranslation(lang, p.table, p.id);
            } else {
                expected = expectedByPolish(c, k.polish, false);
                got = messageTranslation(lang, k.polish);
            }
            translated += expected.has_value();
            EXPECT_EQ(got ? std::optional<std::string>(std::string(*got)) : std::nullopt, expected)
                << k.context << " " << k.name;
        }
        EXPECT_EQ(control, polishControls.size());
        EXPECT_GT(translated, catalogueKeys().size() / 2) << "the catalogue was not read";
    }
}

TEST(LangCatalogues, LanguageFilesHoldWhatTheirCatalogueTranslates) {
    for (int lang : {kPortuguese, kChinese}) {
        SCOPED_TRACE(std::string(languageName(lang)));
        const SCatalogue c = readOrFail(poPath(languageCode(lang)));
        CLangFile file;
        const std::string name = lang == kPortuguese ? "PORTUGAL.csv" : "CHINESSE.csv";
        ASSERT_TRUE(file.open(std::string(Q385_BIN_DIR) + "/share/OB_Lang/" + name));
        size_t translated = 0;
        for (const SCatalogueKey& k : catalogueKeys()) {
            const std::optional<std::string> expected = expectedByPolish(c, k.polish, true);
            translated += expected.has_value();
            EXPECT_EQ(file.find(k.polish), expected) << k.context << " " << k.polish;
        }
        EXPECT_GT(translated, catalogueKeys().size() / 2) << "the catalogue was not read";
    }
}

TEST(LangCatalogueTool, CppLiteralKeepsEveryByte) {
    const struct {
        std::string text;
        std::string literal;
    } cases[] = {
        {"plain", R"("plain")"},
        {"say \"OK\"", R"("say \"OK\"")"},
        {"back\\slash \\n", R"("back\\slash \\n")"},
        {"two\nlines\r\n\tand a tab", R"("two\nlines\r\n\tand a tab")"},
        // Octal escapes are three digits long: a digit after one stays a digit.
        {std::string("\x01" "7\x1b\x7f", 4), R"("\0017\033\177")"},
        {"Łódź 中 ??= %d", "\"Łódź 中 ??= %d\""},
        {"", R"("")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cppLiteral(c.text), c.literal) << c.text;
}

TEST(LangCatalogueTool, TableSourceListsTheUsableEntriesUnderTheirConstants) {
    SCatalogue c = fullCatalogue("de");
    for (SCatalogueEntry& e : c.entries)
        e.translation.clear();
    entryOf(c, "", "BRAK POŁĄCZENIA")->translation = "KEINE \"VERBINDUNG\"";
    entryOf(c, "Settings/kFuelType", "Typ paliwa")->translation = "Kraftstoffart";
    SCatalogueEntry* fuzzy = entryOf(c, "", "Błąd krytyczny.");
    fuzzy->translation = "Kritisch";
    fuzzy->fuzzy = true;
    const std::string source = tableSource(c, "germanTexts", "de.po");
    EXPECT_EQ(source,
              "// Made by q385-langtool from de.po: edit the catalogue, not this file.\n\n"
              "#include \"lang/catalogue.h\"\n\nnamespace {\n\n"
              "constexpr SMessageText kMessages[] = {\n"
              "    {msg::kNoConnection, \"KEINE \\\"VERBINDUNG\\\"\"},\n"
              "};\n\n"
              "constexpr SControlText kControls[] = {\n"
              "    {ETextTable::Settings, SettingsId::kFuelType, \"Kraftstoffart\"},\n"
              "};\n\n"
              "}  // namespace\n\n"
              "const SLanguageTexts& germanTexts() {\n"
              "    static const SLanguageTexts texts{kMessages, kControls};\n"
              "    return texts;\n}\n");
}

TEST(LangCatalogueTool, CheckSortsMissingUnknownUntranslatedAndConflicting) {
    struct Case {
        const char* what;
        const char* language;
        void (*change)(SCatalogue&);
        std::vector<std::string> missing, unknown, untranslated, conflicting;
    };
    const Case cases[] = {
        {"complete", "de", [](SCatalogue&) {}, {}, {}, {}, {}},
        {"an entry removed is missing (a failure)", "de",
         [](SCatalogue& c) {
             std::erase_if(c.entries, [](const SCatalogueEntry& e) {
                 return e.context.empty() && e.polish == "BRAK POŁĄCZENIA";
             });
         },
         {"BRAK POŁĄCZENIA"}, {}, {}, {}},
        {"an entry of no text of the program, or under a wrong context, is unknown", "de",
         [](SCatalogue& c) {
             c.entries.push_back({"", "Nie ma takiego tekstu", "x", "", "", false});
             c.entries.push_back({"Nowhere/kNothing", "Kasuj", "x", "", "", false});
         },
         {}, {"Nie ma takiego tekstu", "Kasuj"}, {}, {}},
        {"an empty or fuzzy translation is untranslated (listed, not failing)", "de",
         [](SCatalogue& c) {
             entryOf(c, "", "BRAK POŁĄCZENIA")->translation.clear();
             entryOf(c, "Settings/kFuelType", "Typ paliwa")->fuzzy = true;
         },
         {}, {}, {"BRAK POŁĄCZENIA", "Typ paliwa"}, {}},
        {"two controls of one Polish text may differ in a table language", "de",
         [](SCatalogue& c) { entryOf(c, "ErrCodes/kClear", "Kasuj")->translation = "U"; },
         {}, {}, {}, {}},
        {"but not in a language file, which keeps one text per Polish text", "pt",
         [](SCatalogue& c) { entryOf(c, "ErrCodes/kClear", "Kasuj")->translation = "U"; },
         {}, {}, {}, {"Kasuj"}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        SCatalogue c = fullCatalogue(tc.language);
        tc.change(c);
        const SCatalogueCheck r = checkCatalogue(c);
        std::vector<std::string> missing, unknown, untranslated;
        for (auto* k : r.missing) missing.emplace_back(k->polish);
        for (auto* e : r.unknown) unknown.push_back(e->polish);
        for (auto* k : r.untranslated) untranslated.emplace_back(k->polish);
        EXPECT_EQ(missing, tc.missing);
        EXPECT_EQ(unknown, tc.unknown);
        EXPECT_EQ(untranslated, tc.untranslated);
        EXPECT_EQ(r.conflicting, tc.conflicting);
    }
}

TEST(LangCatalogueTool, WrittenCatalogueReadsBackWithEveryFieldAndPassesMsgfmt) {
    CTempDir dir;
    SCatalogue c;
    c.header = "Project-Id-Version: ORBINA Q385\nLanguage: de\nMIME-Version: 1.0\n"
               "Content-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: 8bit\n";
    c.headerComments = "German.\nTerms: controller = Steuergerät\n";
    c.entries = {
        {"", "BRAK POŁĄCZENIA", "KEINE VERBINDUNG", "checked\n", "msg::kNoConnection\n", false},
        {"Settings/kFuelType", "Typ paliwa", "", "", "en: Fuel type\n", false},
        {"", "Dwie\nlinie\r\n\tz \"cudzysłowem\" i \\", "Zwei\nZeilen\r\n\tmit \"\" und \\", "", "",
         true},
    };
    const std::string path = dir.file("de.po");
    std::string error;
    ASSERT_TRUE(writeCatalogue(path, c, &error)) << error;
    SCatalogue back;
    ASSERT_TRUE(readCatalogue(path, back, &error)) << error;
    EXPECT_EQ(back.header, c.header);
    EXPECT_EQ(back.headerComments, c.headerComments);
    ASSERT_EQ(back.entries.size(), c.entries.size());
    for (size_t i = 0; i < c.entries.size(); ++i) {
        SCOPED_TRACE(c.entries[i].polish);
        EXPECT_EQ(back.entries[i].context, c.entries[i].context);
        EXPECT_EQ(back.entries[i].polish, c.entries[i].polish);
        EXPECT_EQ(back.entries[i].translation, c.entries[i].translation);
        EXPECT_EQ(back.entries[i].comments, c.entries[i].comments);
        EXPECT_EQ(back.entries[i].extractedComments, c.entries[i].extractedComments);
        EXPECT_EQ(back.entries[i].fuzzy, c.entries[i].fuzzy);
    }
    // Only the catalogue is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    EXPECT_EQ(std::system(("msgfmt --check -o /dev/null " + path).c_str()), 0);
}

TEST(LangCatalogueTool, BadOrMissingCatalogueIsReportedNeverHalfRead) {
    CTempDir dir;
    const struct {
        const char* what;
        const char* text;  // null: no file at all
    } cases[] = {
        {"no file", nullptr},
        {"an unterminated string", "msgid \"a\nmsgstr \"b\"\n"},
        {"a msgstr without its msgid", "msgstr \"b\"\n"},
        {"the same entry twice", "msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"a\"\nmsgstr \"c\"\n"},
        {"plural forms", "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"b\"\n"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("x" + std::to_string(n++) + ".po");
        if (c.text)
            std::ofstream(path) << c.text;
        SCatalogue out;
        out.entries.push_back({});
        std::string error;
        EXPECT_FALSE(readCatalogue(path, out, &error));
        EXPECT_FALSE(error.empty());
    }
    // A catalogue that cannot be written leaves nothing behind.
    std::string error;
    EXPECT_FALSE(writeCatalogue(dir.file("no/such/folder/de.po"), fullCatalogue("de"), &error));
    EXPECT_FALSE(error.empty());
}

TEST(LangCatalogueTool, UpdateKeepsTranslationsAddsNewTextsAndDropsOldOnes) {
    SCatalogue existing;
    existing.header = "Language: de\n";
    existing.headerComments = "Terms: controller = Steuergerät\n";
    existing.entries = {
        {"", "Tekst, którego program już nie ma", "Alt", "", "", false},
        {"Settings/kFuelType", "Typ paliwa", "Kraftstoffart", "checked by Hans\n", "old\n", true},
    };
    SCatalogue english;
    english.entries = {{"", "BRAK POŁĄCZENIA", "NO CONNECTION", "", "", false},
                       {"Settings/kFuelType", "Typ paliwa", "Fuel type", "", "", false}};
    std::vector<std::string> dropped;
    const SCatalogue u = updatedCatalogue(existing, &english, &dropped);
    EXPECT_EQ(u.header, existing.header);
    EXPECT_EQ(u.headerComments, existing.headerComments);
    EXPECT_EQ(dropped, std::vector<std::string>{"Tekst, którego program już nie ma"});
    ASSERT_EQ(u.entries.size(), catalogueKeys().size());
    for (size_t i = 0; i < u.entries.size(); ++i) {
        EXPECT_EQ(u.entries[i].context, catalogueKeys()[i].context);
        EXPECT_EQ(u.entries[i].polish, catalogueKeys()[i].polish);
    }
    const SCatalogueEntry* fuel = u.find("Settings/kFuelType", "Typ paliwa");
    ASSERT_NE(fuel, nullptr);
    EXPECT_EQ(fuel->translation, "Kraftstoffart");
    EXPECT_EQ(fuel->comments, "checked by Hans\n");
    EXPECT_TRUE(fuel->fuzzy);
    EXPECT_EQ(fuel->extractedComments, "en: Fuel type\n");
    const SCatalogueEntry* fresh = u.find("", "BRAK POŁĄCZENIA");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->translation, "");
    EXPECT_EQ(fresh->extractedComments, "msg::kNoConnection\nen: NO CONNECTION\n");
}

TEST(LangCatalogueTool, LanguageFileRowsTakeTheFirstTranslationOfEachPolishText) {
    SCatalogue pt = fullCatalogue("pt");
    for (SCatalogueEntry& e : pt.entries)
        e.translation.clear();
    entryOf(pt, "", "BRAK POŁĄCZENIA")->translation = "SEM CONEXÃO";
    entryOf(pt, "Map/kClear", "Kasuj")->translation = "Apagar";
    entryOf(pt, "ErrCodes/kClear", "Kasuj")->translation = "Limpar";
    entryOf(pt, "Settings/kFuelType", "Typ paliwa")->translation = "Combustível";
    SCatalogue english = fullCatalogue("en");
    for (SCatalogueEntry& e : english.entries)
        e.translation.clear();
    entryOf(english, "", "BRAK POŁĄCZENIA")->translation = "NO CONNECTION";
    entryOf(english, "Map/kClear", "Kasuj")->translation = "Clear";
    size_t missing = 0;
    const std::vector<SLangFileRow> rows = languageFileRows(pt, english, &missing);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].polish, "BRAK POŁĄCZENIA");
    EXPECT_EQ(rows[0].reference, "NO CONNECTION");
    EXPECT_EQ(rows[0].translation, "SEM CONEXÃO");
    // Controls follow the messages in catalogue order: the settings window's
    // table comes before the map's and the error codes'.
    EXPECT_EQ(rows[1].polish, "Typ paliwa");
    EXPECT_EQ(rows[1].reference, "");
    EXPECT_EQ(rows[1].translation, "Combustível");
    EXPECT_EQ(rows[2].polish, "Kasuj");
    EXPECT_EQ(rows[2].reference, "Clear");
    EXPECT_EQ(rows[2].translation, "Apagar");
    std::set<std::string_view> polish;
    for (const SCatalogueKey& k : catalogueKeys())
        polish.insert(k.polish);
    EXPECT_EQ(missing, polish.size() - 3);
}
