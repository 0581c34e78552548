#pragma once
// Options of the q385 window.

#include <QString>
#include <QStringList>

struct SAppOptions {
    bool sim = false;          // the built-in simulated controller
    QStringList ports;         // --port PATH, repeatable, in the order given
    bool demo = false;         // start in demonstration mode
    int language = -1;         // --lang CODE; -1: from the locale
    QString screenshotDir;     // --screenshots DIR: render every screen and exit
    bool allLanguages = false; // with --screenshots: every language
    bool ok = true;
    QString error;             // why the options were refused
};

// Parses the arguments (argv[0] first); --help and --version exit as usual.
SAppOptions parseAppOptions(const QStringList& arguments);
