// The window's look: the palette choice (desktop, light, dark) applied and
// remembered, views that paint with the palette, the font rule, the window's
// remembered place, and the settings rows' tooltips.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QScreen>

#include <memory>

#include "bottomview.h"
#include "controls/picturebutton.h"
#include "controls/fittext.h"
#include "darkground.h"
#include "guitestsupport.h"
#include "lang/messages.h"
#include "mainframe.h"
#include "platform/registry.h"
#include "qtscale.h"
#include "qtuihost.h"
#include "scoped_env.h"
#include "screens/settingstable.h"
#include "settingsview.h"
#include "theme.h"
#include "thememenu.h"
#include "windowplacement.h"

namespace {

// Fixture that builds a fresh main frame around a scripted device and a Qt UI host for each test.
// Because members are destroyed in reverse order of declaration, the frame, declared last, always
// goes before the device and host it was built from.
class GuiLook : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before the frame exists, so no palette, language or stored setting left by an
        // earlier test reaches the constructor.
        resetGuiState();
        frame = std::make_unique<CMainFrame>(device, host);
        frame->show();
    }
    // The frame is destroyed first. The light palette is then applied and Desktop stored as the
    // theme choice, and the state is cleared again, so a test that switched to dark leaves neither
    // the palette nor the registry value behind.
    void TearDown() override {
        frame.reset();
        applyTheme(ETheme::Light);
        storeTheme(ETheme::Desktop);
        resetGuiState();
    }
    CScriptedDevice device;
    CQtUiHost host;
    std::unique_ptr<CMainFrame> frame;
};

// Each case fills the five hints in order: GTK_THEME, the GNOME colour scheme, GTK settings text,
// KDE settings text and the platform window colour. The first hint that states a preference wins.
// For example, GTK_THEME "Adwaita" yields light even though GNOME says prefer-dark. GNOME's
// "default" says nothing, so the GTK prefer-dark line decides. With no hints at all, the answer is
// light.
TEST(ThemeHints, TheFirstHintThatSaysSomethingDecides) {
    struct Case {
        const char* name;
        SDesktopHints hints;
        bool dark;
    } cases[] = {
        {"nothing known", {}, false},
        {"GTK_THEME dark", {QStringLiteral("Adwaita:dark"), {}, {}, {}, {}}, true},
        {"GTK_THEME light wins over a dark GNOME scheme",
         {QStringLiteral("Adwaita"), QStringLiteral("prefer-dark"), {}, {}, {}}, false},
        {"GNOME prefers dark", {{}, QStringLiteral("prefer-dark"), {}, {}, {}}, true},
        {"GNOME prefers light", {{}, QStringLiteral("prefer-light"), {}, {}, {}}, false},
        {"GNOME default: the next hint", {{}, QStringLiteral("default"),
          QStringLiteral("[Settings]\ngtk-application-prefer-dark-theme=1\n"), {}, {}}, true},
        {"GTK theme name", {{}, {}, QStringLiteral("[Settings]\ngtk-theme-name=Yaru-dark\n"), {}, {}}, true},
        {"GTK light theme name", {{}, {}, QStringLiteral("[Settings]\ngtk-theme-name=Yaru\n"), {}, {}}, false},
        {"KDE dark window", {{}, {}, {}, QStringLiteral("[Colors:Window]\nBackgroundNormal=42,46,50\n"), {}}, true},
        {"KDE light window", {{}, {}, {}, QStringLiteral("[Colors:Window]\nBackgroundNormal=239,240,241\n"), {}},
         false},
        {"KDE scheme name", {{}, {}, {}, QStringLiteral("[General]\nColorScheme=BreezeDark\n"), {}}, true},
        {"platform palette dark", {{}, {}, {}, {}, QColor(30, 30, 30)}, true},
        {"platform palette light", {{}, {}, {}, {}, QColor(240, 240, 240)}, false},
    };
    // The case name is streamed so that a failure names the hint combination rather than just an
    // index.
    for (const Case& c : cases)
        EXPECT_EQ(desktopPrefersDark(c.hints), c.dark) << c.name;
}

// Covers the menu's place under the second top menu and its translated texts, then checks that
// each choice changes both the live palette and the stored value.
TEST_F(GuiLook, TheMenuChoiceIsAppliedAndRemembered) {
    CThemeMenu* menu = frame->themeMenu();
    ASSERT_NE(menu, nullptr);
    // In the language menu, translated.
    EXPECT_TRUE(frame->topMenu(1)->actions().contains(menu->menuAction()));
    // Titles are read only after refreshTexts, because switching the language alone does not
    // retitle existing menus.
    setUiLanguage(kEnglish);
    frame->refreshTexts();
    EXPECT_EQ(plainMenuText(menu->title()), QStringLiteral("Appearance"));
    EXPECT_EQ(plainMenuText(menu->themeAction(ETheme::Dark)->text()), QStringLiteral("Dark"));

    menu->themeAction(ETheme::Dark)->trigger();
    spin(20);  // the palette reaches the widgets by events
    // QColor lightness runs from 0 to 255. Below 100 for Window and Base is taken as dark; the
    // light check uses above 200.
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 100);
    EXPECT_LT(frame->palette().color(QPalette::Base).lightness(), 100);
    EXPECT_TRUE(menu->themeAction(ETheme::Dark)->isChecked());
    EXPECT_EQ(storedTheme(), ETheme::Dark);
    // The choice is persisted as the registry string "dark", as well as being readable through
    // storedTheme.
    EXPECT_EQ(CRegistryStore().getString("Theme").value_or(""), "dark");

    // No spin here: the light check reads only the application palette, which changes at once, not
    // widget palettes that arrive by events.
    menu->themeAction(ETheme::Light)->trigger();
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 200);
    EXPECT_EQ(storedTheme(), ETheme::Light);
    EXPECT_FALSE(menu->themeAction(ETheme::Dark)->isChecked());

    // Following the desktop: the offscreen desktop here says nothing but GTK_THEME.
    CScopedEnv env;
    // GTK_THEME is the first hint in desktopPrefersDark, so a dark GTK theme alone is enough to
    // make Desktop resolve to dark.
    env.set("GTK_THEME", "Adwaita:dark");
    menu->themeAction(ETheme::Desktop)->trigger();
    EXPECT_TRUE(darkPaletteInUse());
    EXPECT_EQ(storedTheme(), ETheme::Desktop);
}

TEST_F(GuiLook, InTheDarkPaletteNoScreenPaintsALightGround) {
    // Every screen must paint with the palette, so a ground sampled lighter than 110 means some
    // view uses a fixed light colour.
    applyTheme(ETheme::Dark);
    frame->resize(1024, 700);
    // Every screen of the screen table.
    const std::vector<SGroundSample> grounds = screenGrounds(*frame);
    // There must be at least one sample per screen in the checked list, so a screen that went
    // unsampled fails the test instead of passing silently.
    ASSERT_GE(grounds.size(), groundCheckedScreens().size());
    for (const SGroundSample& g : grounds)
        EXPECT_LT(g.lightness, 110) << g.where;
}

TEST_F(GuiLook, SettingsTextStaysReadableAndGrowsWithTheWindow) {
    struct Size {
        int w, h;
    } sizes[] = {{1024, 600}, {1920, 1080}};
    // These four languages are used because their texts give the settings rows the hardest strings
    // to fit.
    for (int lang : {kRussian, kGerman, kSpanish, kChinese}) {
        setUiLanguage(lang);
        frame->refreshTexts();
        // Index 0 is the 1024 by 600 screen and index 1 is the 1920 by 1080 one. largestList
        // starts at 0 so that the first list seen sets it.
        int smallest[2] = {1000, 1000}, largestList[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            // The screen info is set before resizing, so that font sizes are derived from the
            // simulated screen. The window is 40 pixels shorter than the screen.
            screenInfo().init(sizes[i].w, sizes[i].h, sizes[i].w, sizes[i].h);
            frame->resize(sizes[i].w, sizes[i].h - 40);
            frame->switchView(EViewKind::Settings);
            spin(30);
            auto* v = dynamic_cast<CSettingsView*>(frame->activeView());
            ASSERT_NE(v, nullptr);
            for (const SSettingsRow& r : settingsRows()) {
                if (!r.shown)
                    continue;
                // A checkbox row carries its own text, so its font is measured; every other row is
                // measured through its label.
                QWidget* text = r.control == ESettingsControl::CheckBox ? static_cast<QWidget*>(v->checkBox(r.row))
                                                                         : static_cast<QWidget*>(v->label(r.row));
                const int px = text->font().pixelSize();
                smallest[i] = std::min(smallest[i], px);
                // Each text must stay between the readable minimum and the largest allowed size,
                // whatever the language and screen size.
                EXPECT_GE(px, kReadableFontPixels) << lang << " " << sizes[i].w << " row " << int(r.row);
                EXPECT_LE(px, kLargestFontPixels) << lang << " " << sizes[i].w << " row " << int(r.row);
                // Whole: wrapped where needed, never cut.
                if (QLabel* l = v->label(r.row))
                    EXPECT_TRUE(textFits(l->font(), l->size(), l->text(), true))
                        << lang << " " << sizes[i].w << " " << l->text().toStdString();
                // Rows without a list return null here and are skipped.
                if (QComboBox* list = v->list(r.row)) {
                    EXPECT_GE(list->font().pixelSize(), kReadableFontPixels) << lang << " row " << int(r.row);
                    largestList[i] = std::max(largestList[i], list->font().pixelSize());
                }
            }
        }
        // The tool bar's captions: one font, readable.
        screenInfo().init(1024, 600, 1024, 600);
        // The tool bar is checked only on the small screen, where its captions have the least
        // room.
        frame->resize(1024, 560);
        spin(20);
        for (int b = 0; b < kToolBarButtons; ++b)
            EXPECT_GE(frame->toolButton(b)->font().pixelSize(), kReadableFontPixels) << lang << " button " << b;
        // The big window's lists have bigger text than the small one's.
        EXPECT_GT(largestList[1], largestList[0]) << lang;
    }
    // The screen info is left at 1024 by 746 once the loop ends.
    screenInfo().init(1024, 746, 1024, 746);
}

// Screen B sits to the right of A, starting at x 1920. In "bigger than its screen", 1600 by 900 is
// shrunk to B's 1366 by 738 and moved to B's corner. In "mostly on another", 1000 plus 1200
// reaches 2200, which is past A's 1920, so the window is shifted left by 280 to x 720 and its
// screen becomes A.
TEST(WindowPlacement, ARememberedPlaceIsFittedToTheScreensThereAreNow) {
    const std::vector<SScreenArea> two = {{QStringLiteral("A"), QRect(0, 0, 1920, 1050)},
                                          {QStringLiteral("B"), QRect(1920, 0, 1366, 738)}};
    const std::vector<SScreenArea> one = {{QStringLiteral("A"), QRect(0, 0, 1920, 1050)}};
    struct Case {
        const char* name;
        SWindowPlacement stored;
        std::vector<SScreenArea> screens;
        std::optional<QRect> placed;
        QString screen;
    } cases[] = {
        {"on its own screen, as it was", {QRect(100, 50, 1200, 800), QStringLiteral("A")}, two,
         QRect(100, 50, 1200, 800), QStringLiteral("A")},
        {"on the second screen", {QRect(2000, 20, 1200, 700), QStringLiteral("B")}, two,
         QRect(2000, 20, 1200, 700), QStringLiteral("B")},
        {"bigger than its screen: shrunk and moved in", {QRect(1900, 0, 1600, 900), QStringLiteral("B")}, two,
         QRect(1920, 0, 1366, 738), QStringLiteral("B")},
        {"its screen gone: nothing overlaps", {QRect(2000, 20, 1200, 700), QStringLiteral("B")}, one,
         std::nullopt, {}},
        {"its screen gone, mostly on another: moved onto it", {QRect(1000, 100, 1200, 700), QStringLiteral("B")},
         one, QRect(720, 100, 1200, 700), QStringLiteral("A")},
    };
    for (const Case& c : cases) {
        const std::optional<SWindowPlacement> r = fitPlacement(c.stored, c.screens);
        // A missing placement is expected only when the window overlaps no screen, as in the case
        // where it lies wholly beyond x 1920.
        ASSERT_EQ(r.has_value(), c.placed.has_value()) << c.name;
        if (r) {
            EXPECT_EQ(r->geometry, *c.placed) << c.name;
            EXPECT_EQ(r->screen, c.screen) << c.name;
        }
    }
    // The registry text, and what is refused.
    EXPECT_FALSE(placementFromText(QStringLiteral("1,2,3")).has_value());
    EXPECT_FALSE(placementFromText(QStringLiteral("0,0,50,40,0,A")).has_value());
    EXPECT_FALSE(placementFromText(QStringLiteral("a,0,800,600,0,A")).has_value());
}

TEST_F(GuiLook, TheWindowsPlaceIsRememberedBetweenRuns) {
    // Within the offscreen platform's screen (800 wide).
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The size and the 30 by 20 offset keep the window inside the available area, so restoring
    // needs no fitting and must return the exact values.
    const QSize size(screen.width() - 40, screen.height() - 40);
    frame->resize(size);
    frame->move(screen.left() + 30, screen.top() + 20);
    spin(20);
    storePlacement(placementOf(frame.get()));
    // The first frame is destroyed before the second is built, imitating a new run that sees only
    // what storePlacement wrote.
    frame.reset();
    // The next run.
    frame = std::make_unique<CMainFrame>(device, host);
    ASSERT_TRUE(restorePlacement(frame.get()));
    EXPECT_EQ(frame->size(), size);
    EXPECT_EQ(frame->pos(), QPoint(screen.left() + 30, screen.top() + 20));
    const std::optional<SWindowPlacement> stored = storedPlacement();
    ASSERT_TRUE(stored.has_value());
    // The screen is remembered by name, here that of the offscreen platform's primary screen.
    EXPECT_EQ(stored->screen, QGuiApplication::primaryScreen()->name());
    // A damaged value is not used.
    CRegistryStore().setString("Window placement", "garbage");
    EXPECT_FALSE(restorePlacement(frame.get()));
}

// Covers Polish, English and Thai. Checkbox rows get one fixed text; list rows share one tip
// between label and list; numeric rows name their unit and the first and last offered values.
TEST_F(GuiLook, EverySettingsRowSaysItsUnitAndRange) {
    // The tool tips' words as each language's reader sees them.
    struct STips {
        int language;
        const char* checkBox;
        const char* choices;
        const char* unit;
        const char* range;
    };
    const STips languages[] = {
        {kPolish, "Zaznaczone: włączone, puste: wyłączone", "Do wyboru: ", "Jednostka: ", "Zakres: "},
        {kEnglish, "Ticked: on, clear: off", "Choices: ", "Unit: ", "Range: "},
        {kThai, "ทำเครื่องหมาย: เปิด, ว่าง: ปิด", "ตัวเลือก: ", "หน่วย: ", "ช่วง: "},
    };
    for (const STips& t : languages) {
        SCOPED_TRACE(t.language);
        setUiLanguage(t.language);
        frame->refreshTexts();
        frame->switchView(EViewKind::Settings);
        auto* v = dynamic_cast<CSettingsView*>(frame->activeView());
        ASSERT_NE(v, nullptr);
        for (const SSettingsRow& r : settingsRows()) {
            if (!r.shown)
                continue;
            if (r.control == ESettingsControl::CheckBox) {
                EXPECT_EQ(v->checkBox(r.row)->toolTip(), QString::fromUtf8(t.checkBox)) << int(r.row);
                continue;
            }
            const QString tip = v->list(r.row)->toolTip();
            // The label repeats the list's tip, so hovering either part of the row shows the same
            // text.
            EXPECT_EQ(v->label(r.row)->toolTip(), tip) << int(r.row);
            const std::vector<SOfferedValue> offered = offeredValues(r);
            ASSERT_FALSE(offered.empty());
            // Text lists have no unit, so their tip begins with the choices word and must contain
            // every offered text.
            if (r.control == ESettingsControl::TextList) {
                EXPECT_TRUE(tip.startsWith(QString::fromUtf8(t.choices))) << int(r.row);
                for (const SOfferedValue& o : offered)
                    EXPECT_TRUE(tip.contains(QString::fromStdString(o.text))) << int(r.row) << " " << o.text;
                continue;
            }
            const QString unit = QString::fromStdString(settingsRowUnit(r.row));
            EXPECT_FALSE(unit.isEmpty()) << "a number without a unit: row " << int(r.row);
            EXPECT_TRUE(tip.contains(QString::fromUtf8(t.unit) + unit)) << tip.toStdString();
            // The range is built from the first and last offered values joined by " … ", so it
            // follows whatever the list actually offers.
            const QString range = QString::fromUtf8(t.range) + QString::fromStdString(offered.front().text) +
                                  QStringLiteral(" \u2026 ") + QString::fromStdString(offered.back().text);
            EXPECT_TRUE(tip.contains(range)) << tip.toStdString() << " / " << range.toStdString();
        }
    }
    // Steps as the lists take them.
    setUiLanguage(kEnglish);
    // The step is taken from the offered values, as in 500 to 5000 rpm in steps of 100, and 0.0 to
    // 5.1 s in steps of 0.1.
    EXPECT_EQ(settingsRowTip(settingsRow(ESettingsRow::SwitchRpm), offeredValues(settingsRow(ESettingsRow::SwitchRpm))),
              "Unit: rpm\nRange: 500 \u2026 5000 rpm, step 100");
    EXPECT_EQ(settingsRowTip(settingsRow(ESettingsRow::EmulatorDelay),
                             offeredValues(settingsRow(ESettingsRow::EmulatorDelay))),
              "Unit: s\nRange: 0.0 \u2026 5.1 s, step 0.1");
}

}  // namespace
