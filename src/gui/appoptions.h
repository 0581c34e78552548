#pragma once
// Options of the q385 window.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

struct SAppOptions {
    bool sim = false;          // the built-in simulated controller
    QStringList ports;         // --port PATH, repeatable, in the order given
    bool demo = false;         // start in demonstration mode
    int language = -1;         // --lang CODE; -1: from the locale
    int startCommand = 0;      // --view NAME: the tool-bar command run once connected; 0 none
    QString screenshotDir;     // --screenshots DIR: render every screen and exit
    bool allLanguages = false; // with --screenshots: every language
    QList<int> languages;      // with --screenshots: --lang given more than once
    QSize screen;              // --screen WxH with --screenshots: the work area to render for
    QSize size;                // --size WxH with --screenshots: the window's inside, that size only
    bool trace = false;        // --trace: the line trace on stderr
    QString traceFile;         // --trace-file FILE: the line trace there
    QString palette;           // --palette: desktop, light or dark for this run (empty: the remembered choice)
    QString logLevel = QStringLiteral("warn");  // --log-level: off, error, warn, info, debug (stderr)
    QString dbPath;            // --db PATH: the workshop database; empty: the default file
    bool ok = true;
    QString error;             // why the options were refused
};

// Parses the arguments (argv[0] first); --help and --version exit as usual.
SAppOptions parseAppOptions(const QStringList& arguments);

// The screen names --view knows ("display", "errcodes" ...), with their tool-bar
// command; 0 for an unknown name.
int viewCommandFromName(const QString& name);
QStringList viewNames();
