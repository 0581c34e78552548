// The text system: languages, window text tables, the message dictionary, the
// CNG fuel name, and the Portuguese/Chinese language files.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "errors/ierror.h"
#include "lang/catalogue.h"
#include "lang/langfile.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/texttables.h"
#include "lang/translate.h"
#include "lang/utf.h"
#include "lang_fixture.h"

namespace {

// Runs f and returns the code of the CLangError it raises (-1 when nothing or
// something else is raised).
template <class F>
long langErrorCode(F&& f, std::string* text = nullptr) {
    // Only IError pointers are caught; anything else thrown leaves this helper and fails the
    // calling test. A call that throws nothing returns -1, the same as a non-language error, so a
    // caller expecting -1 cannot tell those two apart.
    try {
        f();
    } catch (IError* e) {
        // The caught object is owned before any check, so it is deleted on every return path,
        // including the -1 for an error of another class.
        std::unique_ptr<IError> owned(e);
        // The class is compared by its name text, so only an object reporting exactly "CLangError"
        // yields its code; a null pointer also gives -1.
        if (!e || std::string(e->className()) != "CLangError")
            return -1;
        if (text)
            *text = e->describe();
        // The code is widened to long so it compares directly with the small literal codes (5, 6)
        // the tests expect.
        return static_cast<long>(e->code());
    }
    return -1;
}

// Each UTF-16 unit becomes two bytes, low byte first; a surrogate pair stays two units, so four
// bytes.
std::string utf16le(std::u16string_view s) { return unitsToUtf16leBytes(s); }

// A language file written byte for byte: BOM, then the given UTF-16 text.
std::string langFileBytes(std::u16string_view body) { return "\xFF\xFE" + utf16le(body); }

// Writes the Chinese file with the given rows into dir and selects that directory.
void useChineseFile(const CTempDir& dir, const std::vector<SLangFileRow>& rows) {
    // Written under the name the text system opens for Chinese. The file is finished before the
    // directory is selected. A failed ASSERT here returns only from this helper, so the calling
    // test still goes on.
    ASSERT_TRUE(writeLangFile(dir.file("CHINESSE.csv"), rows));
    setLanguageDirectory(dir.path());
}

// Records what applyTexts does to a window: each child's text, the order in which children were
// set, the caption, and how many redraws were asked for.
class CFakeWindow : public ILangWindow {
public:
    explicit CFakeWindow(std::vector<int32_t> children) {
        // Only the ids given here count as children; each starts with empty text, so an untouched
        // child can be told apart by that.
        for (int32_t id : children)
            texts[id] = "";
    }
    // Only the children listed at construction are reported as existing.
    bool hasChild(int32_t id) const override { return texts.count(id) != 0; }
    void setChildText(int32_t id, const std::string& t) override {
        texts[id] = t;
        // The call order is kept apart from the map so a test can check the sequence of updates,
        // not only the final texts.
        order.push_back(id);
    }
    void setCaption(const std::string& t) override { caption = t; }
    // Counts redraws so a test can check that one applyTexts call asks for a single redraw after
    // all texts are set.
    void redraw() override { ++redraws; }

    std::map<int32_t, std::string> texts;
    std::vector<int32_t> order;
    std::string caption;
    int redraws = 0;
};

// A menu bar laid out by position: top-level menus in order, each with its items, where id 0 with
// text "-" stands for a separator.
class CFakeMenu : public ILangMenu {
public:
    struct SItem {
        int32_t id;
        std::string text;
    };
    struct SMenu {
        std::string text;
        std::vector<SItem> items;
    };
    int menuCount() const override { return static_cast<int>(menus.size()); }
    // Positions are not bounds-checked; applyTexts must stay within menuCount() and itemCount(p).
    void setMenuText(int p, const std::string& t) override { menus[p].text = t; }
    int itemCount(int p) const override { return static_cast<int>(menus[p].items.size()); }
    int32_t itemId(int p, int i) const override { return menus[p].items[i].id; }
    void setItemText(int p, int i, const std::string& t) override { menus[p].items[i].text = t; }
    void redrawMenuBar() override { ++redraws; }

    std::vector<SMenu> menus;
    int redraws = 0;
};

}  // namespace

// ---------------------------------------------------------------- languages

TEST(LangState, DefaultLanguageFollowsTheUserLanguageId) {
    CLangStateGuard guard;
    const struct {
        uint16_t id;
        int language;
    } cases[] = {
        {1045, kPolish},     {1049, kRussian},    {1040, kItalian},    {1031, kGerman},
        {1054, kThai},       {1055, kTurkish},    {1034, kSpanish},    {2058, kSpanish},
        {3082, kSpanish},    {4106, kSpanish},    {5130, kSpanish},    {6154, kSpanish},
        {20490, kSpanish},   {1046, kPortuguese}, {2070, kPortuguese}, {1028, kChinese},
        {2052, kChinese},    {3076, kChinese},    {4100, kChinese},    {5124, kChinese},
        {2057, kEnglish},    {1033, kEnglish},    {1036, kEnglish},    {0, kEnglish},
        {21514, kEnglish},   {2049, kEnglish},    {6148, kEnglish},    {2067, kEnglish},
    };
    // Resetting to Polish before each case shows that defaultLanguage itself sets the current
    // language. Only the Polish case (1045) cannot be told apart from a leftover value.
    for (const auto& c : cases) {
        setCurrentLanguage(kPolish);
        // Ids not listed by the language system fall back to English, e.g. 1036, 2049 and 0 all
        // give kEnglish.
        EXPECT_EQ(defaultLanguage(c.id), c.language) << "language id " << c.id;
        EXPECT_EQ(currentLanguage(), c.language) << "language id " << c.id;
    }
}

TEST(LangState, MexicanSpanishStartsInSpanishAndBritishEnglishInEnglish) {
    CLangStateGuard guard;
    setCurrentLanguage(kPolish);
    // The return value is ignored here; the test relies only on the side effect on the current
    // language.
    defaultLanguage(2058);
    EXPECT_EQ(currentLanguage(), kSpanish);
    defaultLanguage(2057);
    EXPECT_EQ(currentLanguage(), kEnglish);
}

TEST(LangState, CheckLangRaisesLanguageError5OutsideZeroToNine) {
    for (int ok = 0; ok < kLanguageCount; ++ok)
        EXPECT_EQ(langErrorCode([&] { checkLang(ok); }), -1) << ok;
    // 10 is tested as unsupported, so every valid language lies below it; negative values are
    // rejected the same way.
    for (int bad : {10, -1, 11, 1000}) {
        std::string text;
        EXPECT_EQ(langErrorCode([&] { checkLang(bad); }, &text), 5) << bad;
        // Every unsupported language gives the same description text whatever its value.
        EXPECT_EQ(text, "Language not supported");
    }
}

TEST(LangState, LanguageCodesAndNamesRoundTrip) {
    for (int l = 0; l < kLanguageCount; ++l) {
        EXPECT_EQ(languageFromCode(languageCode(l)), l);
        // languageFromCode accepts both the short code and the full name of a language; an unknown
        // or empty string gives -1.
        EXPECT_EQ(languageFromCode(languageName(l)), l);
    }
    EXPECT_EQ(languageFromCode("TH"), kThai);
    EXPECT_EQ(languageFromCode("xx"), -1);
    EXPECT_EQ(languageFromCode(""), -1);
}

// -------------------------------------------------------------- text tables

TEST(LangText, TableTextFollowsTheCurrentLanguage) {
    CLangStateGuard guard;
    // The table is built once; each text() call looks up the language current at that moment, so
    // switching languages needs no new table.
    CSettingsTexts t;
    setCurrentLanguage(kPolish);
    EXPECT_EQ(t.text(SettingsId::kFuelType), "Typ paliwa");
    setCurrentLanguage(kEnglish);
    EXPECT_EQ(t.text(SettingsId::kFuelType), "Fuel type");
    EXPECT_EQ(t.text(SettingsId::kAdvanced), "Advanced settings");
}

TEST(LangText, Language10RaisesError5AndAnUnknownIdRaisesError6) {
    CLangStateGuard guard;
    CSettingsTexts t;
    std::string text;
    // Setting an unsupported language does not raise; the error 5 comes only when a table text is
    // read.
    setCurrentLanguage(10);
    EXPECT_EQ(langErrorCode([&] { t.text(SettingsId::kFuelType); }, &text), 5);
    EXPECT_EQ(text, "Language not supported");

    setCurrentLanguage(kEnglish);
    // Error 6 covers both an id that no table has and an id that belongs to another window's
    // table.
    EXPECT_EQ(langErrorCode([&] { t.text(424242); }, &text), 6);
    EXPECT_EQ(text, "Can't find language text");
    // An id of another window's table is not in this one.
    EXPECT_EQ(langErrorCode([&] { t.text(PasswdDlgId::kPrompt); }), 6);
}

namespace {
// A table whose entry has Polish and English only.
class CPartialTexts : public CMultiLangWnd {
public:
    // The texts are given in language order, Polish first, then English; all other languages are
    // left out of this entry.
    CPartialTexts() { addText(7, {"Tekst", "Text"}); }
};
}  // namespace

TEST(LangText, AnEntryWithoutTheCurrentLanguageRaisesError6) {
    CLangStateGuard guard;
    CPartialTexts t;
    setCurrentLanguage(kEnglish);
    EXPECT_EQ(t.text(7), "Text");
    // Each language the entry lacks raises 6 rather than falling back to Polish or English.
    for (int lang : {kRussian, kThai, kSpanish})
        EXPECT_EQ(langErrorCode([&] {
                      setCurrentLanguage(lang);
                      t.text(7);
                  }),
                  6)
            << lang;
}

TEST(LangText, CngReplacesTheFuelNameInTableTexts) {
    CLangStateGuard guard;
    CLPGBarTexts bar;
    setCurrentLanguage(kPolish);
    // The switch changes only the fuel name: "LPG" becomes "CNG", even inside a longer text, while
    // "BENZYNA" stays.
    setCngSwitch(true);
    EXPECT_EQ(bar.text(LPGBarId::kLpgButton), "CNG");
    EXPECT_EQ(bar.text(LPGBarId::kLpgTimeCaption), "Czas CNG");
    EXPECT_EQ(bar.text(LPGBarId::kPetrolButton), "BENZYNA");
    setCngSwitch(false);
    EXPECT_EQ(bar.text(LPGBarId::kLpgButton), "LPG");
}

TEST(LangText, CngReplacesEveryLpgAndGpl) {
    CLangStateGuard guard;
    setCngSwitch(true);
    // Only the upper-case "LPG" and "GPL" are replaced, also inside words: "LPGLPG" gives "CNGCNG"
    // and "xGPLx" gives "xCNGx", while "lpg" and "GLP" stay.
    EXPECT_EQ(applyFuelName("LPG GPL LPGLPG xGPLx"), "CNG CNG CNGCNG xCNGx");
    EXPECT_EQ(applyFuelName("lpg GLP"), "lpg GLP");
    setCngSwitch(false);
    EXPECT_EQ(applyFuelName("LPG GPL"), "LPG GPL");
}

TEST(LangText, PortugueseAndChineseTableTextsComeFromTheFileByPolishText) {
    CLangStateGuard guard;
    CTempDir dir;
    // Each row is Polish text, reference name, translation; table texts are looked up by their
    // Polish text, so an empty reference still matches.
    ASSERT_TRUE(writeLangFile(dir.file("PORTUGAL.csv"), {{"Typ paliwa", "", "Tipo de combustível"}}));
    useChineseFile(dir, {{"Czas LPG", "", "LPG时间"}});
    CLPGBarTexts bar;
    CSettingsTexts settings;

    setCurrentLanguage(kPortuguese);
    EXPECT_EQ(settings.text(SettingsId::kFuelType), "Tipo de combustível");
    // Not in the file: shown in Polish.
    EXPECT_EQ(settings.text(SettingsId::kMaxRpm), "Maks. obroty");

    setCurrentLanguage(kChinese);
    // With CNG on, a file language still shows the file's text as written, "LPG" included.
    setCngSwitch(true);
    EXPECT_EQ(bar.text(LPGBarId::kLpgTimeCaption), "LPG时间");
    // Not in the file: Polish, and no fuel-name replacement for file languages.
    EXPECT_EQ(bar.text(LPGBarId::kLpgButton), "LPG");
    // An unknown id is still an error.
    EXPECT_EQ(langErrorCode([&] { bar.text(99999); }), 6);
}

TEST(LangText, MissingLanguageFilesShowPolish) {
    CLangStateGuard guard;
    // Neither language file exists here, so both file languages show the Polish text for table
    // entries and messages alike.
    CTempDir dir;  // empty: neither file exists
    setLanguageDirectory(dir.path());
    CSettingsTexts t;
    for (int lang : {kPortuguese, kChinese}) {
        setCurrentLanguage(lang);
        EXPECT_EQ(t.text(SettingsId::kFuelType), "Typ paliwa");
        EXPECT_EQ(translateMessage(msg::kNoConnection), "BRAK POŁĄCZENIA");
    }
    // A file-based language has a reader object even when nothing could be opened; a table
    // language such as English has none.
    ASSERT_NE(languageFile(kChinese), nullptr);
    EXPECT_FALSE(languageFile(kChinese)->isOpen());
    EXPECT_EQ(languageFile(kEnglish), nullptr);
}

TEST(LangText, WindowGetsTheTextsOfItsChildrenInIdOrder) {
    CLangStateGuard guard;
    setCurrentLanguage(kEnglish);
    CErrCodesTexts t;
    // Children are given as kClear, kRead, 4242; the expected order kRead then kClear shows
    // applyTexts goes by table id, not by the window's child order.
    CFakeWindow w({ErrCodesId::kClear, ErrCodesId::kRead, 4242});
    t.applyTexts(w);
    EXPECT_EQ(w.texts[ErrCodesId::kRead], "Read");
    EXPECT_EQ(w.texts[ErrCodesId::kClear], "Clear");
    EXPECT_EQ(w.texts[4242], "");  // a child without a table entry keeps its text
    EXPECT_EQ(w.order, (std::vector<int32_t>{ErrCodesId::kRead, ErrCodesId::kClear}));
    // With no caption entry, the caption is left untouched rather than cleared.
    EXPECT_EQ(w.caption, "");      // a plain window has no caption entry
    EXPECT_EQ(w.redraws, 1);
}

TEST(LangText, DialogAlsoGetsItsCaption) {
    CLangStateGuard guard;
    setCurrentLanguage(kEnglish);
    CPasswdDlgTexts t;
    CFakeWindow w({PasswdDlgId::kPrompt, PasswdDlgId::kOk});
    t.applyTexts(w);
    EXPECT_EQ(w.caption, "ORBINA Q385  -  Enter password");
    EXPECT_EQ(w.texts[PasswdDlgId::kPrompt], "Enter password:");
    EXPECT_EQ(w.texts[PasswdDlgId::kOk], "OK");

    // A second applyTexts on the same window replaces the caption and texts with the newly
    // selected language.
    setCurrentLanguage(kPolish);
    t.applyTexts(w);
    EXPECT_EQ(w.caption, "ORBINA Q385  -  Podaj hasło");
}

TEST(LangText, MenuGetsTopLevelAndItemTextsAndKeepsSeparators) {
    CLangStateGuard guard;
    setCurrentLanguage(kEnglish);
    CMainMenuTexts t;
    CFakeMenu m;
    // Four top-level menus; the separator in the first keeps its "-" text because id 0 has no
    // table entry.
    m.menus = {{"", {{MainMenuId::kLoadSettings, ""}, {0, "-"}, {MainMenuId::kExit, ""}}},
               {"", {{MainMenuId::kPolish, ""}, {MainMenuId::kChinese, ""}}},
               {"", {{MainMenuId::kDocumentation, ""}}},
               {"", {{MainMenuId::kAbout, ""}}}};
    t.applyTexts(m);
    EXPECT_EQ(m.menus[0].text, "File");
    EXPECT_EQ(m.menus[1].text, "Language");
    EXPECT_EQ(m.menus[2].text, "Documentation");
    EXPECT_EQ(m.menus[3].text, "About");
    EXPECT_EQ(m.menus[0].items[0].text, "Load settings from file...");
    EXPECT_EQ(m.menus[0].items[1].text, "-");
    EXPECT_EQ(m.menus[0].items[2].text, "Exit");
    EXPECT_EQ(m.menus[1].items[1].text, "Chinese");
    EXPECT_EQ(m.menus[3].items[0].text, "About...");
    EXPECT_EQ(m.redraws, 1);
}

TEST(LangText, MenuWithAFifthTopLevelMenuRaisesError6) {
    CLangStateGuard guard;
    setCurrentLanguage(kPolish);
    CMainMenuTexts t;
    CFakeMenu m;
    // Five top-level menus with no items: the fifth position has no table text, so applyTexts
    // raises error 6.
    m.menus.resize(5);
    EXPECT_EQ(langErrorCode([&] { t.applyTexts(m); }), 6);
}

// ------------------------------------------------------- message dictionary

TEST(LangMessage, TranslatesByThePolishKey) {
    CLangStateGuard guard;
    setCurrentLanguage(kEnglish);
    // Messages are keyed by their Polish text; the msg constants and a literal Polish sentence are
    // looked up the same way.
    EXPECT_EQ(translateMessage(msg::kNoConnection), "NO CONNECTION");
    EXPECT_EQ(translateMessage("Nie powiodło się przełączenie na LPG!"), "Could not switch to LPG!");
    setCurrentLanguage(kPolish);
    EXPECT_EQ(translateMessage(msg::kNoConnection), "BRAK POŁĄCZENIA");
}

TEST(LangMessage, UnknownMessageStaysPolishInEveryTableLanguage) {
    CLangStateGuard guard;
    const std::string unknown = "Zupełnie nieznany komunikat źdźbło";
    // Covers each language served by built-in tables; an unknown message comes back exactly as
    // given.
    for (int lang = 0; lang < kTableLanguageCount; ++lang) {
        setCurrentLanguage(lang);
        EXPECT_EQ(translateMessage(unknown), unknown) << languageName(lang);
    }
}

TEST(LangMessage, UnsupportedLanguageShowsPolishWithoutRaising) {
    CLangStateGuard guard;
    for (int lang : {10, -1, 99}) {
        // Unlike table texts, an unsupported language here does not raise; the Polish text is
        // returned.
        setCurrentLanguage(lang);
        EXPECT_EQ(translateMessage(msg::kCriticalError), "Błąd krytyczny.") << lang;
    }
}

TEST(LangMessage, CngAndPolishTurnsTheResetMessageIntoCng) {
    CLangStateGuard guard;
    setCurrentLanguage(kPolish);
    setCngSwitch(true);
    // With Polish and CNG, the replacement applies to known and unknown messages alike.
    EXPECT_EQ(translateMessage("Resetowanie sterownika LPG..."), "Resetowanie sterownika CNG...");
    // Unknown messages are shown with the replacement too.
    EXPECT_EQ(translateMessage("Nowy komunikat LPG"), "Nowy komunikat CNG");
    setCurrentLanguage(kEnglish);
    EXPECT_EQ(translateMessage(msg::kResettingController), "Resetting the CNG controller...");
    setCngSwitch(false);
    EXPECT_EQ(translateMessage(msg::kResettingController), "Resetting the LPG controller...");
}

TEST(LangMessage, ChineseShowsTheFilesTextUnchangedEvenWithCng) {
    CLangStateGuard guard;
    CTempDir dir;
    // The second column names the message constant; the lookup still matches by the first, Polish
    // column.
    useChineseFile(dir, {{"Resetowanie sterownika LPG...", "kResettingController", "正在重置LPG控制器..."}});
    setCurrentLanguage(kChinese);
    setCngSwitch(true);
    EXPECT_EQ(translateMessage(msg::kResettingController), "正在重置LPG控制器...");
    // A message missing from the file is shown in Polish, not replaced either.
    EXPECT_EQ(translateMessage(msg::kSwitchToLpgFailed), "Nie powiodło się przełączenie na LPG!");
}

TEST(LangMessage, PortugueseFileTranslatesMessagesWithLineBreaks) {
    CLangStateGuard guard;
    CTempDir dir;
    // The translation holds a line break; the writer and reader must carry it through so the
    // lookup returns it intact.
    ASSERT_TRUE(writeLangFile(dir.file("PORTUGAL.csv"),
                              {{std::string(msg::kOlderFirmwareQuestion), "kOlderFirmwareQuestion",
                                "A versão do controlador é mais recente.\nDeseja programar?"}}));
    setLanguageDirectory(dir.path());
    setCurrentLanguage(kPortuguese);
    EXPECT_EQ(translateMessage(msg::kOlderFirmwareQuestion),
              "A versão do controlador é mais recente.\nDeseja programar?");
}

TEST(LangMessage, ErrorTextsOfErrorObjectsAreTranslated) {
    CLangStateGuard guard;
    setCurrentLanguage(kEnglish);
    std::unique_ptr<IError> e(new CThreadError(6, "x", 1, "m"));
    // The text from describe() serves directly as a dictionary key, giving its English
    // translation.
    EXPECT_EQ(translateMessage(e->describe()), "Cannot create a thread.");
}

// ----------------------------------------------------------- language files

// Each layout a language file may have, with what its lookups give: a
// translation, or nothing (the Polish text is shown). One reader is reopened
// for every case, as the program does when the language directory changes.
TEST(LangFile, ReadsEveryLayoutOfTheFile) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::pair<std::string, std::optional<std::string>>> lookups;
    };
    // Unpaired surrogates, an odd trailing byte, NULs and a missing line end.
    std::string badBytes = langFileBytes(u"A\t\tx");
    badBytes += utf16le(std::u16string(1, char16_t(0xD800)));
    badBytes += utf16le(u"y\r\n");
    // A lone low surrogate starts the second line, so its key reads as U+FFFD followed by "B".
    badBytes += utf16le(std::u16string(1, char16_t(0xDC00)));
    badBytes += utf16le(u"B\t\t");
    // Four bytes making the units U+0000 and 'z': the second key's translation is "\0z", with the
    // NUL kept.
    badBytes += std::string("\0\0z\0", 4);
    // A single trailing byte cannot form a unit and is dropped; the line has no line end either.
    badBytes += '\x41';  // odd byte count
    // 5000 units is longer than one read piece. The first piece holds 2047 units, of which "A",
    // TAB, TAB take 3, leaving 2044 'x' for the translation.
    const std::u16string longText(5000, u'x');
    const std::vector<Case> cases = {
        {"BOM, CR LF and three columns; everything after the second TAB",
         langFileBytes(u"Jeden\tref\tOne\r\nDwa\t\tTwo words\r\nTrzy\tx\tThree\twith\ttabs\r\n"),
         {{"Jeden", "One"},
          {"Dwa", "Two words"},
          {"Trzy", "Three\twith\ttabs"},
          {"Cztery", std::nullopt},
          {"Jeden", "One"}}},  // repeated lookups read the file again from its start
        {"a line without a second TAB never matches",
         langFileBytes(u"Klucz\tBez drugiego tabulatora\r\nInny\tr\tOther\r\n"),
         {{"Klucz", std::nullopt}, {"Inny", "Other"}}},
        {"such a line is skipped: a later complete line of the same key matches",
         langFileBytes(u"Klucz\tBez\r\nKlucz\t\tKey\r\n"),
         {{"Klucz", "Key"}}},
        {"the first matching line wins; lines without a TAB are skipped",
         langFileBytes(u"no tab here\r\n\r\nA\t\tfirst\r\nA\t\tsecond\r\n"),
         {{"A", "first"}, {"no tab here", std::nullopt}}},
        {"the whole last line is kept without a line end",
         langFileBytes(u"A\t\tAlpha\r\nB\t\tBeta"),
         {{"B", "Beta"}}},
        {"a bare LF line end is taken as well",
         langFileBytes(u"A\t\tAlpha\nB\t\tBeta\n"),
         {{"A", "Alpha"}}},
        {"a file without a byte-order mark is read from its first byte",
         utf16le(u"A\t\tAlpha\r\n"),
         {{"A", "Alpha"}}},
        {"surrogate pairs and Polish letters survive",
         langFileBytes(u"Zażółć gęślą jaźń\t\t\U0001F600 中文 ภาษาไทย\r\n"),
         {{"Zażółć gęślą jaźń", "\U0001F600 中文 ภาษาไทย"}}},
        {"bad bytes never crash; a lone surrogate reads as U+FFFD",
         badBytes,
         {{"A", "x\xEF\xBF\xBDy"}, {"\xEF\xBF\xBD" "B", std::string("\0z", 2)}, {"C", std::nullopt}}},
        {"a file of a single byte", std::string("\xFF", 1), {{"A", std::nullopt}}},
        {"an empty file", std::string(), {{"A", std::nullopt}}},
        {"a byte-order mark only", std::string("\xFF\xFE", 2), {{"A", std::nullopt}}},
        // The first piece carries the key: its translation is cut at the piece's end.
        {"a very long line is read in pieces and never crashes",
         langFileBytes(u"A\t\t" + longText + u"\r\nB\t\tBeta\r\n"),
         {{"A", std::string(2047 - 3, 'x')}, {"B", "Beta"}}},
    };
    CTempDir dir;
    // One reader is reused; each open replaces the previous file, and each case is written to its
    // own file f0.csv, f1.csv and so on.
    CLangFile f;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "f" + std::to_string(n++) + ".csv";
        dir.writeBytes(name, c.bytes);
        ASSERT_TRUE(f.open(dir.file(name)));
        for (const auto& [polish, translation] : c.lookups) {
            // find gives nothing on a miss, while translate falls back to the Polish key itself.
            EXPECT_EQ(f.find(polish), translation) << polish;
            EXPECT_EQ(f.translate(polish), translation.value_or(polish)) << polish;
        }
    }
}

TEST(LangFile, ClosedOrMissingFileGivesThePolishText) {
    CLangFile f;
    // A missing directory makes open fail; translate then returns its input unchanged.
    EXPECT_FALSE(f.open("/nonexistent/dir/PORTUGAL.csv"));
    EXPECT_FALSE(f.isOpen());
    EXPECT_EQ(f.translate("Tekst"), "Tekst");
}

TEST(LangFile, WriterRoundTripsEveryRowIncludingEscapes) {
    CTempDir dir;
    // Keys and translations hold line breaks, CR LF, tabs, backslashes and edge spaces. They must
    // come back unchanged, so the writer's encoding must be undone on reading, and a literal
    // backslash-n must not become a line break.
    std::vector<SLangFileRow> rows = {
        {"Zwykły", "kPlain", "Plain"},
        {"Dwie\nlinie", "kTwo", "Two\nlines"},
        {"\r\n        Nierozpoznany kod = 0x", "", "\r\n        Unknown = 0x"},
        {"Ukośnik \\ i tab\t", "k", "Backslash \\ and tab\t"},
        {" z odstępami ", "", " spaced "},
        {"Literalne \\n", "", "Literal \\n"},
    };
    const std::string path = dir.file("PORTUGAL.csv");
    ASSERT_TRUE(writeLangFile(path, rows));
    CLangFile f;
    ASSERT_TRUE(f.open(path));
    for (const auto& r : rows)
        EXPECT_EQ(f.translate(r.polish), r.translation) << r.polish;
    // Nothing but the file itself is left in the directory.
    int entries = 0;
    // Exactly one entry means no temporary or extra file is left beside the written one.
    for (auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(LangFile, WriterProducesBomCrLfAndTabColumnsInUtf16le) {
    CTempDir dir;
    const std::string path = dir.file("x.csv");
    ASSERT_TRUE(writeLangFile(path, {{"Łódź", "r", "中"}}));
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Plain text is written unescaped: byte-order mark, then UTF-16LE columns split by TAB and a
    // CR LF line end.
    EXPECT_EQ(bytes, langFileBytes(u"Łódź\tr\t中\r\n"));
}

TEST(LangFile, WriterReportsAFileItCannotWrite) {
    CTempDir dir;
    // Missing subdirectories are not created; the write fails and reports false.
    EXPECT_FALSE(writeLangFile(dir.file("no/such/dir/x.csv"), {{"a", "", "b"}}));
    std::string error;
    // When an error string is passed, a failed write fills it with some description.
    EXPECT_FALSE(writeLangFile("/proc/q385-lang-test.csv", {{"a", "", "b"}}, &error));
    EXPECT_FALSE(error.empty());
}

TEST(LangUtf, ConvertsBothWaysAndReplacesBadInput) {
    const std::string text = "Zażółć 中 ภ \U0001F600";
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text);
    // A character outside the basic plane takes two UTF-16 units, a surrogate pair.
    EXPECT_EQ(utf8ToUtf16("\U0001F600").size(), 2u);
    // Invalid UTF-8: a lone continuation byte, a truncated sequence, an
    // overlong form, an encoded surrogate.
    EXPECT_EQ(utf8ToUtf16("a\x80" "b"), u"a\uFFFDb");
    EXPECT_EQ(utf8ToUtf16("\xE4\xB8"), u"\uFFFD\uFFFD");
    EXPECT_EQ(utf8ToUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");
    EXPECT_EQ(utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
    // Lone surrogates in UTF-16.
    EXPECT_EQ(utf16ToUtf8(std::u16string{char16_t(0xDC00), u'a', char16_t(0xD800)}),
              "\xEF\xBF\xBD" "a\xEF\xBF\xBD");
    // The bytes 61 00 form U+0061 'a'; the lone trailing 62 has no partner byte and is dropped.
    EXPECT_EQ(utf16leBytesToUnits(std::string_view("a\0b", 3)), u"a");
}
