/*
 * Chooses and applies the application's look. applyTheme resolves the choice to light or dark,
 * with Desktop reading the desktop hints anew on each call. It then switches the application to
 * Fusion if needed, sets one palette on the application and on tooltips, and records the choice
 * and its darkness in two file-level globals that appliedTheme and darkPaletteInUse report. The
 * hints come from the environment, a gsettings call, the GTK and KDE settings files and the
 * platform palette, and desktopPrefersDark weighs them in a fixed order. The registry keeps the
 * choice as its lower-case name.
 */
#include "theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

#include "platform/registry.h"

namespace {

constexpr const char* kThemeValue = "Theme";

// Until applyTheme first runs, these report Desktop and light.
ETheme g_applied = ETheme::Desktop;
bool g_dark = false;

// Reads at most 256 KiB as UTF-8. A missing or unreadable file gives an empty string, which
// desktopPrefersDark treats as no hint.
QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.read(256 * 1024));
}

// $XDG_CONFIG_HOME when it is set and non-empty, otherwise ~/.config under the home directory.
QString configHome() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    return xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : xdg;
}

// The value of `key=value` in an ini text, within [section] when one is named.
QString iniValue(const QString& text, const QString& section, const QString& key) {
    // The section of the lines read so far. It is empty before the first header, so with a named
    // section, keys above any header never match; with an empty section, keys in every section
    // match. The first matching key wins, and an empty string means not found.
    QString current;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // "[Colors:Window]" gives Colors:Window.
            current = line.mid(1, line.indexOf(QLatin1Char(']')) - 1);
            continue;
        }
        if (!section.isEmpty() && current != section)
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        // eq > 0 skips lines without '=' or starting with it. Key and value are trimmed, so
        // "gtk-theme-name = Foo-dark" yields Foo-dark.
        if (eq > 0 && line.left(eq).trimmed() == key)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}

// Any name containing "dark" in any case counts, such as "Adwaita:dark".
bool darkName(const QString& s) { return s.contains(QLatin1String("dark"), Qt::CaseInsensitive); }

}  // namespace

// Trimmed and case-insensitive, so " Dark " gives Dark; for the three names this is the inverse of
// themeName.
std::optional<ETheme> themeFromName(const QString& name) {
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("desktop"))
        return ETheme::Desktop;
    if (n == QLatin1String("light"))
        return ETheme::Light;
    if (n == QLatin1String("dark"))
        return ETheme::Dark;
    return std::nullopt;
}

QString themeName(ETheme theme) {
    switch (theme) {
    case ETheme::Light: return QStringLiteral("light");
    case ETheme::Dark: return QStringLiteral("dark");
    default: return QStringLiteral("desktop");
    }
}

SDesktopHints readDesktopHints() {
    SDesktopHints h;
    h.gtkThemeEnv = qEnvironmentVariable("GTK_THEME");
    // The GNOME setting that the desktop portal also reports; a short wait at
    // most, and only where the tool is there.
    if (!QStandardPaths::findExecutable(QStringLiteral("gsettings")).isEmpty() &&
        !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        QProcess p;
        p.start(QStringLiteral("gsettings"),
                {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme")});
        // The output is kept only on a normal exit with status 0, with the quotes gsettings prints
        // stripped ('prefer-dark' becomes prefer-dark). On a timeout after 700 ms or a failure,
        // the process is killed and the hint stays empty.
        if (p.waitForFinished(700) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            h.gnomeColorScheme = QString::fromUtf8(p.readAllStandardOutput()).trimmed().remove(QLatin1Char('\''));
        else
            p.kill();
    }
    const QString config = configHome();
    // GTK 4's settings win; GTK 3's file is read only when the GTK 4 one is missing or empty.
    h.gtkSettings = readText(config + QStringLiteral("/gtk-4.0/settings.ini"));
    if (h.gtkSettings.isEmpty())
        h.gtkSettings = readText(config + QStringLiteral("/gtk-3.0/settings.ini"));
    h.kdeGlobals = readText(config + QStringLiteral("/kdeglobals"));
    // The platform theme's own palette (a GTK or KDE platform theme follows the
    // desktop's colours); the offscreen and plain X11 platforms give Qt's light one.
    const QString platform = QGuiApplication::platformName();
    // Without a real platform and QT_QPA_PLATFORMTHEME, platformWindow stays empty and gives no
    // hint.
    if (!platform.startsWith(QLatin1String("offscreen")) && !platform.startsWith(QLatin1String("minimal")) &&
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
        h.platformWindow = QGuiApplication::palette().color(QPalette::Window);
    return h;
}

// A hint that is present decides alone. A GNOME scheme of "default", a GTK file whose prefer flag
// is not 1 or true and that has no theme name, and a KDE file with neither a usable colour nor a
// scheme name all pass on to the next hint.
bool desktopPrefersDark(const SDesktopHints& h) {
    if (!h.gtkThemeEnv.isEmpty())
        return darkName(h.gtkThemeEnv);
    if (!h.gnomeColorScheme.isEmpty() && h.gnomeColorScheme != QLatin1String("default"))
        return h.gnomeColorScheme == QLatin1String("prefer-dark");
    if (!h.gtkSettings.isEmpty()) {
        const QString prefer = iniValue(h.gtkSettings, QStringLiteral("Settings"),
                                        QStringLiteral("gtk-application-prefer-dark-theme"));
        if (prefer == QLatin1String("1") || prefer.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        const QString name = iniValue(h.gtkSettings, QStringLiteral("Settings"), QStringLiteral("gtk-theme-name"));
        if (!name.isEmpty())
            return darkName(name);
    }
    if (!h.kdeGlobals.isEmpty()) {
        const QString bg = iniValue(h.kdeGlobals, QStringLiteral("Colors:Window"), QStringLiteral("BackgroundNormal"));
        const QStringList rgb = bg.split(QLatin1Char(','));
        // With fewer than three comma-separated parts, the scheme name decides instead;
        // non-numeric parts read as 0. For example, "35,38,41" has lightness (41 + 35) / 2 = 38,
        // below 128, so it is dark.
        if (rgb.size() >= 3) {
            const QColor c(rgb[0].trimmed().toInt(), rgb[1].trimmed().toInt(), rgb[2].trimmed().toInt());
            return c.lightness() < 128;
        }
        const QString scheme = iniValue(h.kdeGlobals, QStringLiteral("General"), QStringLiteral("ColorScheme"));
        if (!scheme.isEmpty())
            return darkName(scheme);
    }
    if (h.platformWindow)
        return h.platformWindow->lightness() < 128;
    return false;
}

// Fusion's own standard palette, or a default QPalette if the style cannot be created. The
// temporary style is deleted once its palette is copied.
QPalette lightPalette() {
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QPalette p = fusion ? fusion->standardPalette() : QPalette();
    delete fusion;
    return p;
}

// Fixed dark colours. The disabled text roles share one grey, and disabled Base takes the window
// colour, so disabled fields blend into the background.
QPalette darkPalette() {
    const QColor window(53, 53, 53), base(36, 36, 36), text(232, 232, 232), disabled(128, 128, 128);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(46, 46, 46));
    p.setColor(QPalette::ToolTipBase, QColor(64, 64, 64));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(60, 60, 60));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(255, 90, 90));
    p.setColor(QPalette::Light, QColor(90, 90, 90));
    p.setColor(QPalette::Midlight, QColor(72, 72, 72));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(28, 28, 28));
    p.setColor(QPalette::Shadow, QColor(12, 12, 12));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(90, 160, 240));
    p.setColor(QPalette::LinkVisited, QColor(170, 130, 230));
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, disabled);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::Light, QColor(53, 53, 53));
    return p;
}

bool themeIsDark(ETheme theme) {
    if (theme == ETheme::Desktop)
        return desktopPrefersDark(readDesktopHints());
    return theme == ETheme::Dark;
}

void applyTheme(ETheme theme) {
    const bool dark = themeIsDark(theme);
    // compare returns nonzero on a mismatch, so Fusion is set only when there is no style or the
    // current one is another.
    if (!QApplication::style() || QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive))
        QApplication::setStyle(QStringLiteral("Fusion"));
    const QPalette palette = dark ? darkPalette() : lightPalette();
    QApplication::setPalette(palette);
    // Tooltips keep a palette of their own, so they are set alongside the application.
    QToolTip::setPalette(palette);
    g_applied = theme;
    g_dark = dark;
}

ETheme appliedTheme() { return g_applied; }
bool darkPaletteInUse() { return g_dark; }

// A missing or unknown value falls back to Desktop: "Dark" reads as Dark, "blue" as Desktop.
ETheme storedTheme() {
    const std::optional<std::string> v = CRegistryStore().getString(kThemeValue);
    if (!v)
        return ETheme::Desktop;
    return themeFromName(QString::fromStdString(*v)).value_or(ETheme::Desktop);
}

void storeTheme(ETheme theme) { CRegistryStore().setString(kThemeValue, themeName(theme).toStdString()); }

// Blends channel by channel, rounding half up; the result is opaque whatever the inputs' alpha.
// Black to white at 0.14 gives 36 (255 × 0.14 + 0.5 = 36.2).
QColor blendColor(const QColor& a, const QColor& b, double t) {
    auto mix = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

QColor gridLineColor(const QPalette& p) { return blendColor(p.color(QPalette::Base), p.color(QPalette::Text), 0.14); }

QColor axisLineColor(const QPalette& p) { return blendColor(p.color(QPalette::Base), p.color(QPalette::Text), 0.5); }

// On a Base of lightness 128 or more the ink is returned as it is. On a darker ground it moves 45
// % of the way to white, so (30, 90, 200) becomes (131, 164, 225).
QColor inkOn(const QColor& ink, const QPalette& p) {
    if (p.color(QPalette::Base).lightness() >= 128)
        return ink;
    return blendColor(ink, Qt::white, 0.45);
}
