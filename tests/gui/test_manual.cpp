// The user manual: in each language it is written in, it names every screen of
// the tool bar, every menu item and every q385ctl command as the window and the
// command line name them now, so that something added and not documented fails
// here. The other languages have a first page that sends the reader to the
// English manual; F1 opens the manual of the window's language.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

#include "appoptions.h"
#include "controls/picturebutton.h"
#include "guitestsupport.h"
#include "lang/language.h"
#include "mainframe.h"
#include "qtuihost.h"
#include "screens/toolbarcaptions.h"
#include "screenshots.h"

namespace {

// The languages the manual is written in; every other one falls back to English.
const int kWrittenLanguages[] = {kPolish, kEnglish};

QString docDirectory() { return QStringLiteral(Q385_SOURCE_DIR "/share/Doc"); }

QString readManual(const QString& code) {
    QFile f(QDir(docDirectory()).filePath(code + QStringLiteral("/index.html")));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// The manual as a reader sees it: tags gone, entities read, every run of blanks one space.
QString readableText(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText().simplified();
}

// Each text once, in the order met, blank ones left out.
void addName(QStringList& names, const QString& text) {
    const QString t = text.simplified();
    if (!t.isEmpty() && !names.contains(t))
        names << t;
}

void collectMenu(QStringList& names, const QMenu* menu) {
    addName(names, plainMenuText(menu->title()));
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        if (a->menu())
            collectMenu(names, a->menu());
        else
            addName(names, plainMenuText(a->text()));
    }
}

// What the window names in the current language: the menus, every item in them
// (submenus included) and the tool bar's screens.
QStringList windowNames(CMainFrame& frame) {
    QStringList names;
    for (QAction* a : frame.menuBar()->actions())
        if (a->menu())
            collectMenu(names, a->menu());
    for (int i = 0; i < kToolBarButtons; ++i)
        addName(names, frame.toolButton(i)->caption());
    return names;
}

// The commands q385ctl --help lists (CLI11's "Subcommands:" block).
QStringList ctlCommands() {
    QProcess p;
    p.start(QStringLiteral(Q385_BIN_DIR "/src/cli/q385ctl"), {QStringLiteral("--help")});
    if (!p.waitForFinished(20000))
        return {};
    QStringList commands;
    bool on = false;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Subcommands:"))) {
            on = true;
            continue;
        }
        if (on && line.trimmed().isEmpty())
            break;
        static const QRegularExpression command(QStringLiteral("^  ([a-z][a-z0-9-]*)"));
        const QRegularExpressionMatch m = command.match(line);
        if (on && m.hasMatch())
            commands << m.captured(1);
    }
    return commands;
}

class GuiManual : public ::testing::Test {
protected:
    void SetUp() override { resetGuiState(); }
    void TearDown() override { resetGuiState(); }
    CScriptedDevice device;
    CQtUiHost host;
};

TEST_F(GuiManual, NamesEveryScreenAndMenuItemAsTheWindowShowsThem) {
    device.connected = false;
    CMainFrame frame(device, host);
    for (int language : kWrittenLanguages) {
        setUiLanguage(language);
        frame.refreshTexts();
        const QString code = uiLanguageCode(language);
        const QString html = readManual(code);
        ASSERT_FALSE(html.isEmpty()) << "no manual in " << code.toStdString();
        const QString text = readableText(html);
        const QStringList names = windowNames(frame);
        // Four menus of the text table, the edit menu, appearance, ten languages, twelve screens.
        EXPECT_GE(names.size(), 30) << code.toStdString();
        for (const QString& name : names)
            EXPECT_TRUE(text.contains(name)) << code.toStdString() << " manual does not name \"" << name.toStdString()
                                             << "\"";
        // Twelve screens, counted in the tool bar, in the manual's words.
        EXPECT_EQ(kToolBarButtons, 12);
    }
}

TEST_F(GuiManual, NamesEveryCommandOfTheCommandLineTool) {
    const QStringList commands = ctlCommands();
    ASSERT_GE(commands.size(), 20) << "q385ctl --help lists its commands";
    ASSERT_TRUE(commands.contains(QStringLiteral("info")) && commands.contains(QStringLiteral("flash")));
    for (int language : kWrittenLanguages) {
        const QString code = uiLanguageCode(language);
        const QString html = readManual(code);
        ASSERT_FALSE(html.isEmpty());
        for (const QString& c : commands) {
            // In the command table: <code>COMMAND ...</code> or <code>q385ctl COMMAND ...</code>.
            const QRegularExpression named(QStringLiteral("<code>(q385ctl )?%1( |</code>|&lt;)")
                                               .arg(QRegularExpression::escape(c)));
            EXPECT_TRUE(named.match(html).hasMatch())
                << code.toStdString() << " manual does not name q385ctl " << c.toStdString();
        }
    }
}

TEST_F(GuiManual, EveryPictureItShowsIsMadeByTheBuildAndEveryScreenHasOne) {
    // The build draws the pictures beside the window's program, where the window looks first.
    const QString built = QStringLiteral(Q385_BIN_DIR "/src/gui/Doc");
    if (!QFileInfo(built + QStringLiteral("/pictures")).isDir())
        GTEST_SKIP() << "the manual's pictures are not built here (Q385_MANUAL_PICTURES off)";
    static const QRegularExpression image(QStringLiteral("<img [^>]*src=\"([^\"]+)\""));
    for (int language : kWrittenLanguages) {
        const QString code = uiLanguageCode(language);
        const QString html = readManual(code);
        QStringList shown;
        for (auto it = image.globalMatch(html); it.hasNext();) {
            const QString src = it.next().captured(1);
            shown << QFileInfo(src).fileName();
            EXPECT_TRUE(QFileInfo(QDir(built + QLatin1Char('/') + code).filePath(src)).isFile())
                << code.toStdString() << ": " << src.toStdString() << " is not built";
        }
        // Every tool-bar screen but the factory settings (a question, not a screen) has its picture.
        for (const char* screen : {"settings", "display", "autosetup", "mapcreate", "corrections", "mapcorrection",
                                   "fuelsensor", "errcodes", "service", "devinfo", "chart", "workshop", "main"}) {
            const QString file = QStringLiteral("%1_%2_").arg(QLatin1String(screen), code);
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const QString& s) { return s.startsWith(file); }))
                << code.toStdString() << " manual has no picture of " << screen;
        }
    }
}

TEST_F(GuiManual, OtherLanguagesSayTheyFallBackToEnglishAndF1OpensTheWindowsLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        const QString code = uiLanguageCode(language);
        const QString html = readManual(code);
        ASSERT_FALSE(html.isEmpty()) << "no first page in " << code.toStdString();
        EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"%1\"").arg(code))) << code.toStdString();
        const bool written = std::find(std::begin(kWrittenLanguages), std::end(kWrittenLanguages), language) !=
                             std::end(kWrittenLanguages);
        if (!written)
            EXPECT_TRUE(html.contains(QStringLiteral("href=\"../en/index.html\""))) << code.toStdString();
        EXPECT_EQ(manualFile(docDirectory(), language),
                  QDir(docDirectory()).filePath(code + QStringLiteral("/index.html")));
    }
    // A folder without the language's manual: the English one; without that, the folder's page.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto touch = [&](const QString& page) {
        QDir().mkpath(QFileInfo(dir.filePath(page)).path());
        QFile f(dir.filePath(page));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    EXPECT_TRUE(manualFile(dir.path(), kThai).isEmpty());
    touch(QStringLiteral("index.html"));
    EXPECT_EQ(manualFile(dir.path(), kThai), dir.filePath(QStringLiteral("index.html")));
    touch(QStringLiteral("en/index.html"));
    EXPECT_EQ(manualFile(dir.path(), kThai), dir.filePath(QStringLiteral("en/index.html")));
    touch(QStringLiteral("th/index.html"));
    EXPECT_EQ(manualFile(dir.path(), kThai), dir.filePath(QStringLiteral("th/index.html")));
    EXPECT_TRUE(manualFile(QString(), kPolish).isEmpty());
}

TEST(GuiManualPages, EveryPageIsWellFormedHtml5) {
    QStringList pages{QDir(docDirectory()).filePath(QStringLiteral("index.html"))};
    for (int language = 0; language < kLanguageCount; ++language)
        pages << QDir(docDirectory()).filePath(uiLanguageCode(language) + QStringLiteral("/index.html"));
    for (const QString& page : pages) {
        QProcess check;
        check.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(Q385_TEST_SOURCE_DIR "/support/html5_check.py"), page});
        ASSERT_TRUE(check.waitForFinished(30000)) << page.toStdString();
        EXPECT_EQ(check.exitCode(), 0) << page.toStdString() << ": "
                                       << check.readAllStandardError().toStdString();
    }
}

TEST(GuiManualOptions, SizeGoesWithScreenshotsAndRendersThatInsideOnly) {
    auto parse = [](QStringList args) { return parseAppOptions(QStringList{QStringLiteral("q385")} + args); };
    SAppOptions o = parse({QStringLiteral("--screenshots"), QStringLiteral("d"), QStringLiteral("--size"),
                           QStringLiteral("1280x720")});
    EXPECT_TRUE(o.ok) << o.error.toStdString();
    EXPECT_EQ(o.size, QSize(1280, 720));
    EXPECT_FALSE(o.screen.isValid());
    const struct {
        QStringList args;
        const char* why;
    } refused[] = {
        {{QStringLiteral("--size"), QStringLiteral("1280")}, "no height"},
        {{QStringLiteral("--size"), QStringLiteral("x720")}, "no width"},
        {{QStringLiteral("--size"), QStringLiteral("100x100")}, "too small"},
        {{QStringLiteral("--size"), QStringLiteral("1366x768"), QStringLiteral("--screen"), QStringLiteral("1366x768")},
         "both ways of choosing the size"},
    };
    for (const auto& r : refused) {
        SAppOptions bad = parse(r.args + QStringList{QStringLiteral("--screenshots"), QStringLiteral("d")});
        EXPECT_FALSE(bad.ok) << r.why;
        EXPECT_TRUE(bad.error.contains(QStringLiteral("--s"))) << r.why << ": " << bad.error.toStdString();
    }
    SAppOptions alone = parse({QStringLiteral("--size"), QStringLiteral("1366x768")});
    EXPECT_FALSE(alone.ok);
    EXPECT_TRUE(alone.error.contains(QStringLiteral("--screenshots"))) << alone.error.toStdString();

    resetGuiState();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList files =
        renderScreenshots(dir.path(), {kEnglish}, QSize(), {QStringLiteral("main"), QStringLiteral("about")},
                          QSize(1280, 720));
    ASSERT_EQ(files.size(), 2) << files.join(QLatin1Char(' ')).toStdString();
    QImage main(QDir(dir.path()).filePath(QStringLiteral("main_en_1280x720.png")));
    ASSERT_FALSE(main.isNull());
    EXPECT_EQ(main.size(), QSize(1280, 720));
    EXPECT_TRUE(QFileInfo(QDir(dir.path()).filePath(QStringLiteral("about_en_1280x720.png"))).isFile());
    resetGuiState();
}

}  // namespace
