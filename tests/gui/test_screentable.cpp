// The screen table: one row is all a new screen needs to get its tool-bar
// button (picture, caption, key hint), its key, its --view name, its picture
// in a --screenshots run and its place in the dark palette's check.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>

#include "appoptions.h"
#include "controls/picturebutton.h"
#include "darkground.h"
#include "guitestsupport.h"
#include "lang/catalogue.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "mainframe.h"
#include "qtuihost.h"
#include "screens/toolbarcaptions.h"
#include "screenshots.h"
#include "screentable.h"
#include "theme.h"

namespace {

// Numbers after the program's own screens and commands.
const EViewKind kTestKind = EViewKind(100);
const EViewKind kLightKind = EViewKind(101);
constexpr int kCmdTestScreen = 33100;
constexpr int kCmdLightScreen = 33101;

// A screen of the test's own: the window's ground, or a ground it paints itself.
class CGroundView : public CMainMenuView {
public:
    CGroundView(EViewKind kind, const SViewContext& ctx, QWidget* parent, QColor ground)
        : CMainMenuView(kind, ctx, 1, 1, parent), m_ground(ground) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!m_ground.isValid())
            return CMainMenuView::paintEvent(e);
        QPainter p(this);
        p.fillRect(rect(), m_ground);
    }

private:
    QColor m_ground;
};

SScreenRow groundRow(EViewKind kind, int command, const char* name, QKeyCombination key, QColor ground) {
    SScreenRow row;
    row.kind = kind;
    row.command = command;
    row.place = EScreenPlace::ToolBar;
    row.picture = "chart";
    row.captionMessage = msg::kWsScreen;
    row.key = key;
    row.viewName = name;
    row.shotName = name;
    row.factory = [kind, ground](const SViewContext& ctx, QWidget* parent) {
        return new CGroundView(kind, ctx, parent, ground);
    };
    return row;
}

class GuiScreenTable : public ::testing::Test {
protected:
    void SetUp() override {
        resetGuiState();
        added = std::make_unique<CScreenRegistration>(
            groundRow(kTestKind, kCmdTestScreen, "testscreen", Qt::SHIFT | Qt::Key_F12, QColor()));
        ASSERT_TRUE(added->added());
    }
    void TearDown() override {
        frame.reset();
        added.reset();
        applyTheme(ETheme::Light);
        resetGuiState();
    }
    void makeFrame() {
        frame = std::make_unique<CMainFrame>(device, host);
        frame->show();
        frame->activateWindow();
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    int shownKind() const { return frame->activeView() ? static_cast<int>(frame->activeView()->kind()) : -1; }

    CScriptedDevice device;
    CQtUiHost host;
    std::unique_ptr<CScreenRegistration> added;
    std::unique_ptr<CMainFrame> frame;
};

}  // namespace

TEST_F(GuiScreenTable, ARowGivesTheScreenItsButtonKeyAndViewName) {
    ASSERT_NO_FATAL_FAILURE(makeFrame());
    // The tool bar: one button more, last, with the row's caption and key.
    ASSERT_EQ(frame->toolButtonCount(), kToolBarButtons + 1);
    CPictureButton* button = frame->toolButton(kToolBarButtons);
    EXPECT_EQ(button->caption(), QStringLiteral("Warsztat"));
    EXPECT_TRUE(button->toolTip().endsWith(QStringLiteral("(Shift+F12)"))) << button->toolTip().toStdString();
    button->click();
    EXPECT_EQ(shownKind(), 100);
    EXPECT_TRUE(button->isChecked());
    EXPECT_FALSE(frame->toolButton(0)->isChecked());
    frame->onLanguage(kEnglish);
    EXPECT_EQ(button->caption(), QStringLiteral("Workshop"));

    // Its key, from wherever the focus is.
    frame->switchView(EViewKind::Main);
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(screenKey(kTestKind), QKeySequence(Qt::SHIFT | Qt::Key_F12));
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : frame.get();
    QTest::keyClick(focus, Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_EQ(shownKind(), 100);

    // --view knows its name (in any case) and says it in the list of names.
    const SAppOptions o =
        parseAppOptions({QStringLiteral("q385"), QStringLiteral("--view"), QStringLiteral("TestScreen")});
    ASSERT_TRUE(o.ok) << o.error.toStdString();
    EXPECT_EQ(o.startCommand, kCmdTestScreen);
    EXPECT_EQ(viewNames().last(), QStringLiteral("testscreen"));
    frame->switchView(EViewKind::Main);
    frame->onCommand(o.startCommand);
    EXPECT_EQ(shownKind(), 100);
}

TEST_F(GuiScreenTable, ARowGivesTheScreenItsPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList files = renderScreenshots(dir.path(), {kEnglish}, QSize(), {QStringLiteral("testscreen")});
    EXPECT_EQ(files, (QStringList{QDir(dir.path()).filePath(QStringLiteral("testscreen_en_1024x746.png")),
                                  QDir(dir.path()).filePath(QStringLiteral("testscreen_en_800x580.png"))}));
    const std::pair<const char*, int> sizes[] = {{"testscreen_en_1024x746.png", 1024}, {"testscreen_en_800x580.png", 800}};
    for (const auto& [name, width] : sizes) {
        const QImage img(QDir(dir.path()).filePath(QLatin1String(name)));
        ASSERT_FALSE(img.isNull()) << name;
        EXPECT_EQ(img.width(), width) << name;
    }
}

TEST_F(GuiScreenTable, TheDarkPaletteCheckLooksAtAnAddedScreen) {
    // A second screen that paints a light ground whatever the palette.
    CScreenRegistration lightScreen(
        groundRow(kLightKind, kCmdLightScreen, "lightscreen", Qt::SHIFT | Qt::Key_F11, Qt::white));
    ASSERT_TRUE(lightScreen.added());
    applyTheme(ETheme::Dark);
    ASSERT_NO_FATAL_FAILURE(makeFrame());
    frame->resize(1024, 700);
    const std::vector<EViewKind> checked = groundCheckedScreens();
    EXPECT_NE(std::find(checked.begin(), checked.end(), kTestKind), checked.end());
    EXPECT_NE(std::find(checked.begin(), checked.end(), kLightKind), checked.end());
    int dark = 0, light = 0;
    for (const SGroundSample& g : screenGrounds(*frame)) {
        if (g.kind == kTestKind) {
            ++dark;
            EXPECT_LT(g.lightness, 110) << g.where;
        } else if (g.kind == kLightKind && g.where != "strip") {
            ++light;
            EXPECT_GE(g.lightness, 110) << g.where;
        }
    }
    // Five points of each view (and the strip under the first).
    EXPECT_EQ(dark, 6);
    EXPECT_EQ(light, 5);
}

TEST(ScreenTable, ARowThatClashesWithAnotherIsRefused) {
    const size_t before = screenTable().rows().size();
    const struct {
        const char* what;
        EViewKind kind;
        int command;
        const char* name;
        QKeyCombination key;
    } cases[] = {
        {"the kind of a screen", EViewKind::Display, 33200, "clash", Qt::SHIFT | Qt::Key_F2},
        {"a command", EViewKind(102), 32778 /* the dashboard's */, "clash", Qt::SHIFT | Qt::Key_F2},
        {"a key", EViewKind(102), 33200, "clash", Qt::Key_F3},
        {"a --view and picture name", EViewKind(102), 33200, "display", Qt::SHIFT | Qt::Key_F2},
    };
    for (const auto& c : cases) {
        CScreenRegistration r(groundRow(c.kind, c.command, c.name, c.key, QColor()));
        EXPECT_FALSE(r.added()) << c.what;
        EXPECT_EQ(screenTable().rows().size(), before) << c.what;
    }
    // Without a clash it goes in, and out again with its registration.
    {
        CScreenRegistration r(groundRow(EViewKind(102), 33200, "clash", Qt::SHIFT | Qt::Key_F2, QColor()));
        EXPECT_TRUE(r.added());
        EXPECT_EQ(screenTable().rows().size(), before + 1);
        EXPECT_EQ(viewCommandFromName(QStringLiteral("clash")), 33200);
    }
    EXPECT_EQ(screenTable().rows().size(), before);
    EXPECT_EQ(viewCommandFromName(QStringLiteral("clash")), 0);
    // The display keeps its own row.
    ASSERT_NE(screenTable().row(EViewKind::Display), nullptr);
    EXPECT_EQ(screenKey(EViewKind::Display), QKeySequence(Qt::Key_F3));
}

// The program's tool bar is the table's tool-bar rows in their order: each
// button's command, and its caption in every picture set (the main menu
// table's text of the command, or the row's message for the chart).
TEST(ScreenTable, ToolBarCaptionsFollowTheSetsInTheBarsOrder) {
    const std::vector<const SScreenRow*> bar = screenTable().toolBarRows();
    ASSERT_EQ(bar.size(), size_t(kToolBarButtons));
    EXPECT_EQ(kToolBarButtons, 12);
    EXPECT_EQ(toolBarCaption(*bar[7], 0), "Kody błędów");
    EXPECT_EQ(toolBarCaption(*bar[4], 0), "Poprawki");
    EXPECT_EQ(toolBarCaption(*bar[1], 1), "Display");
    EXPECT_EQ(toolBarCaption(*bar[0], toolBarSetForLanguage(9)), "Settings");
    EXPECT_EQ(toolBarCaption(*bar[7], 8), "Códigos de erro");  // from the Portuguese file
    EXPECT_EQ(toolBarCaption(*bar[0], 9), "");                 // no set of its own
    EXPECT_EQ(toolBarCaption(*bar[0], -1), "");
    // The chart's caption comes from the messages, in every set.
    EXPECT_EQ(kChartToolButton, 11);
    EXPECT_EQ(toolBarCaption(*bar[kChartToolButton], 0), "Wykres");
    EXPECT_EQ(toolBarCaption(*bar[kChartToolButton], 1), "Chart");
    EXPECT_EQ(toolBarCaption(*bar[kChartToolButton], 8), "Gráfico");
    for (int s = 0; s < kToolBarSets; ++s)
        for (int p = 0; p < kToolBarButtons; ++p) {
            EXPECT_FALSE(toolBarCaption(*bar[p], s).empty()) << s << " " << p;
            if (s > 0) {
                EXPECT_NE(toolBarCaption(*bar[p], s), toolBarCaption(*bar[p], 0)) << s << " " << p;
            }
        }
    // The buttons carry the main menu table's command ids, in tool-bar order;
    // the chart's command is our own, with no text in that table.
    const int32_t ids[kToolBarButtons] = {32777, 32778, 32782, 32780, 32781, 32800,
                                          32783, 32784, 32785, 32786, 32787, 32900};
    for (int p = 0; p < kToolBarButtons; ++p)
        EXPECT_EQ(bar[p]->command, ids[p]) << p;
    for (int p = 0; p < kToolBarButtons; ++p)
        EXPECT_EQ(controlTranslation(kPolish, ETextTable::MainMenu, bar[p]->command).has_value(),
                  p != kChartToolButton)
            << p;
}

// The screens' kinds and commands are made from the same rows: each kind has
// its row, and a screen's command finds the row of its kind.
TEST(ScreenTable, EveryKindHasItsRowAndItsCommandFindsIt) {
    const struct {
        EViewKind kind;
        int command;
    } screens[] = {
        {EViewKind::Main, 0},
        {EViewKind::Settings, 32777},
        {EViewKind::Display, 32778},
        {EViewKind::AutoSetup, 32782},
        {EViewKind::MapCreate, 32780},
        {EViewKind::Corr, 32781},
        {EViewKind::MapCorr, 32800},
        {EViewKind::FuelSensor, 32783},
        {EViewKind::ErrCodes, 32784},
        {EViewKind::ServiceTools, 32785},
        {EViewKind::DevInfo, 32786},
        {EViewKind::Chart, 32900},
        {EViewKind::Workshop, 32912},
    };
    for (const auto& s : screens) {
        const SScreenRow* row = screenTable().row(s.kind);
        ASSERT_NE(row, nullptr) << static_cast<int>(s.kind);
        EXPECT_TRUE(row->isScreen()) << static_cast<int>(s.kind);
        EXPECT_EQ(row->command, s.command) << static_cast<int>(s.kind);
        if (s.command != 0) {
            ASSERT_NE(screenTable().rowOfCommand(s.command), nullptr) << s.command;
            EXPECT_EQ(screenTable().rowOfCommand(s.command)->kind, s.kind) << s.command;
        }
    }
    // The kinds are numbered in the rows' order, from 0.
    int expected = 0;
    for (const SScreenRow& row : screenTable().rows())
        if (row.kind) {
            EXPECT_EQ(static_cast<int>(*row.kind), expected++);
        }
    EXPECT_EQ(expected, int(std::size(screens)));
    // The factory settings: a button with a command and no screen.
    const SScreenRow* factory = screenTable().rowOfCommand(32787);
    ASSERT_NE(factory, nullptr);
    EXPECT_FALSE(factory->isScreen());
    EXPECT_EQ(factory->place, EScreenPlace::ToolBar);
}
