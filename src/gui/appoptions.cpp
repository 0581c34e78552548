/*
 * Turns the command line into SAppOptions and checks it. Screen names are looked up in the screen
 * table, which gives each name a command number. Every failed check sets `ok` to false and writes
 * `error`. A later check overwrites an earlier message, so the message returned is usually that of
 * the last failed check. The size checks are the exception: they are skipped once an error is set.
 */
#include "appoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "log/log.h"
#include "screentable.h"
#include "uitext.h"

// 0 stands for "no such screen"; parseAppOptions relies on that to reject an unknown --view.
int viewCommandFromName(const QString& name) {
    const SScreenRow* row = screenTable().rowOfViewName(name);
    return row ? row->command : 0;
}

QStringList viewNames() { return screenTable().viewNames(); }

SAppOptions parseAppOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ORBINA Q385: the fitter's window."));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption sim(QStringLiteral("sim"), QStringLiteral("Use the built-in simulated controller."));
    QCommandLineOption port(QStringLiteral("port"),
                            QStringLiteral("Serial port to try first (repeatable); shown as COMn."),
                            QStringLiteral("PATH"));
    QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Start in demonstration mode."));
    QCommandLineOption lang(QStringLiteral("lang"),
                            QStringLiteral("Language: pl, en, ru, it, de, th, tr, es, pt or zh (with --screenshots, repeatable)."),
                            QStringLiteral("CODE"));
    QCommandLineOption shots(QStringLiteral("screenshots"),
                             QStringLiteral("Render every screen and the main dialogs to PNG files in DIR, then exit."),
                             QStringLiteral("DIR"));
    QCommandLineOption all(QStringLiteral("all-languages"),
                           QStringLiteral("With --screenshots: render in every language."));
    QCommandLineOption view(QStringLiteral("view"),
                            QStringLiteral("Screen to open once started: %1.").arg(viewNames().join(QStringLiteral(", "))),
                            QStringLiteral("NAME"));
    QCommandLineOption screen(QStringLiteral("screen"),
                              QStringLiteral("With --screenshots: render as on a screen whose work area is WxH "
                                             "(the window at its start-up size there, and maximised)."),
                              QStringLiteral("WxH"));
    QCommandLineOption size(QStringLiteral("size"),
                            QStringLiteral("With --screenshots: render the window with its inside WxH, at that "
                                           "one size only (file names end in _WxH)."),
                            QStringLiteral("WxH"));
    QCommandLineOption trace(QStringLiteral("trace"),
                             QStringLiteral("Write every frame sent and received, and each transaction's outcome, to stderr."));
    QCommandLineOption traceFile(QStringLiteral("trace-file"),
                                 QStringLiteral("Write the line trace to FILE instead of stderr."),
                                 QStringLiteral("FILE"));
    QCommandLineOption logLevel(QStringLiteral("log-level"),
                                QStringLiteral("How much the program logs on stderr: off, error, warn (default), "
                                               "info (errors it recovered from), debug (connection steps, "
                                               "retries, reconnections)."),
                                QStringLiteral("LEVEL"));
    QCommandLineOption db(QStringLiteral("db"),
                          QStringLiteral("The workshop database file (default: "
                                         "$XDG_DATA_HOME/orbina-q385/workshop.db)."),
                          QStringLiteral("PATH"));
    QCommandLineOption palette(QStringLiteral("palette"),
                               QStringLiteral("Colours for this run: desktop (follow the desktop's light or dark "
                                              "setting), light or dark; with --screenshots, the pictures' palette. "
                                              "Without it the choice of the menu is used."),
                               QStringLiteral("NAME"));
    parser.addOptions({sim, port, demo, lang, view, shots, all, screen, size, palette, trace, traceFile, logLevel, db});
    // QCommandLineParser::process prints and exits on its own for --help, --version and for
    // options it does not know, so the checks below only see accepted options.
    parser.process(arguments);

    SAppOptions o;
    o.sim = parser.isSet(sim);
    o.ports = parser.values(port);
    o.demo = parser.isSet(demo);
    o.trace = parser.isSet(trace);
    o.traceFile = parser.value(traceFile);
    o.dbPath = parser.value(db);
    // The parsed level is thrown away; this only checks the text, and `o.logLevel` keeps it as
    // given.
    if (parser.isSet(logLevel)) {
        o.logLevel = parser.value(logLevel);
        q385log::Level level;
        if (!q385log::parseLevel(o.logLevel.toStdString(), level)) {
            o.ok = false;
            o.error = QStringLiteral("Unknown log level: %1 (use off, error, warn, info or debug)").arg(o.logLevel);
        }
    }
    // Each --lang is appended in order, and `o.language` ends as the last valid code. An unknown
    // code stops the loop, so `o.languages` keeps only the codes before it.
    for (const QString& code : parser.values(lang)) {
        o.language = uiLanguageFromCode(code);
        if (o.language < 0) {
            o.ok = false;
            o.error = QStringLiteral("Unknown language code: %1 (use pl, en, ru, it, de, th, tr, es, pt or zh)")
                          .arg(code);
            break;
        }
        o.languages << o.language;
    }
    if (parser.isSet(view)) {
        o.startCommand = viewCommandFromName(parser.value(view));
        if (o.startCommand == 0) {
            o.ok = false;
            o.error = QStringLiteral("Unknown screen: %1 (use %2)")
                          .arg(parser.value(view), viewNames().join(QStringLiteral(", ")));
        }
    }
    if (parser.isSet(palette)) {
        // " Dark " becomes "dark" and is accepted; the error message quotes the value as the user
        // typed it.
        o.palette = parser.value(palette).trimmed().toLower();
        if (o.palette != QLatin1String("desktop") && o.palette != QLatin1String("light") &&
            o.palette != QLatin1String("dark")) {
            o.ok = false;
            o.error = QStringLiteral("Unknown palette: %1 (use desktop, light or dark)").arg(parser.value(palette));
        }
    }
    o.screenshotDir = parser.value(shots);
    o.allLanguages = parser.isSet(all);
    // --screen and --size take WIDTHxHEIGHT and go with --screenshots.
    const std::pair<const QCommandLineOption*, QSize*> sizes[] = {{&screen, &o.screen}, {&size, &o.size}};
    for (const auto& [option, value] : sizes) {
        // Once an earlier check has failed, the sizes are not parsed, so that earlier message
        // stays.
        if (!o.ok || !parser.isSet(*option))
            continue;
        const QString name = QStringLiteral("--") + option->names().constFirst();
        // "1366X768" is lower-cased to "1366x768" and split into "1366" and "768". "1366x768x2"
        // gives three parts, so the size is not set, okW stays false and the value is refused.
        QStringList wh = parser.value(*option).toLower().split(QLatin1Char('x'));
        bool okW = false, okH = false;
        if (wh.size() == 2)
            *value = QSize(wh[0].trimmed().toInt(&okW), wh[1].trimmed().toInt(&okH));
        // Only sizes from 320x240 up to 10000x10000 are taken; for example, 300x800 fails on the
        // width.
        if (!okW || !okH || value->width() < 320 || value->height() < 240 || value->width() > 10000 ||
            value->height() > 10000) {
            o.ok = false;
            o.error = QStringLiteral("%1 takes WIDTHxHEIGHT, e.g. 1366x768").arg(name);
        } else if (o.screenshotDir.isEmpty()) {
            o.ok = false;
            o.error = QStringLiteral("%1 goes with --screenshots DIR").arg(name);
        }
    }
    // Each option alone can pass the loop above, so their combination needs its own check.
    if (o.ok && parser.isSet(screen) && parser.isSet(size)) {
        o.ok = false;
        o.error = QStringLiteral("--screen and --size do not go together");
    }
    // This check does not look at `ok`, so its message replaces any earlier one.
    if (o.allLanguages && o.screenshotDir.isEmpty()) {
        o.ok = false;
        o.error = QStringLiteral("--all-languages goes with --screenshots DIR");
    }
    return o;
}
