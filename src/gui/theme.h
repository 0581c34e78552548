#pragma once
// The window's look: Qt's Fusion style with a light or a dark palette. The
// fitter chooses light, dark, or to follow the desktop; the choice is kept in
// the registry ("Theme": desktop, light or dark). Every view paints with the
// palette's colours, apart from the fixed colours that carry a meaning (the
// strip's fields, the dial ranges, the map's heat colours).

#include <QPalette>
#include <QString>

#include <optional>

enum class ETheme { Desktop, Light, Dark };

// "desktop", "light", "dark"; nothing for anything else.
std::optional<ETheme> themeFromName(const QString& name);
QString themeName(ETheme theme);

// What the desktop says about light or dark, as found on this machine.
struct SDesktopHints {
    QString gtkThemeEnv;        // $GTK_THEME ("Adwaita:dark")
    QString gnomeColorScheme;   // org.gnome.desktop.interface color-scheme ("prefer-dark")
    QString gtkSettings;        // ~/.config/gtk-3.0/settings.ini (or gtk-4.0), as text
    QString kdeGlobals;         // ~/.config/kdeglobals, as text
    std::optional<QColor> platformWindow;  // the platform theme's window colour
};
// Reads the hints (environment, the desktop's settings files, the GNOME colour
// scheme through gsettings when that is installed, the platform palette).
SDesktopHints readDesktopHints();
// Whether the hints ask for dark: the first hint that says something decides,
// in the order of the fields; none: light.
bool desktopPrefersDark(const SDesktopHints& hints);

QPalette lightPalette();
QPalette darkPalette();

// The palette the choice gives (Desktop asks the desktop once per call).
bool themeIsDark(ETheme theme);
// Sets the Fusion style and the palette on the application (every window follows).
void applyTheme(ETheme theme);
// The theme applied last (Desktop until applyTheme has run).
ETheme appliedTheme();
// Whether the palette in use now is the dark one.
bool darkPaletteInUse();

// The registry's "Theme" (Desktop when missing or unknown) and storing it.
ETheme storedTheme();
void storeTheme(ETheme theme);

// Colours drawn from the palette for painted views.
// a to b by t (0: a, 1: b).
QColor blendColor(const QColor& a, const QColor& b, double t);
// Faint grid lines on a view's ground (Base), and the stronger lines of axes.
QColor gridLineColor(const QPalette& p);
QColor axisLineColor(const QPalette& p);
// A fixed ink (a trace, a bar's value) made light enough to read on a dark
// ground; unchanged on a light one.
QColor inkOn(const QColor& ink, const QPalette& p);
