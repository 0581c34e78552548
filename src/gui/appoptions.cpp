#include "appoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "uitext.h"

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
                            QStringLiteral("Language: pl, en, ru, it, de, th, tr, es, pt or zh."),
                            QStringLiteral("CODE"));
    QCommandLineOption shots(QStringLiteral("screenshots"),
                             QStringLiteral("Render every screen and the main dialogs to PNG files in DIR, then exit."),
                             QStringLiteral("DIR"));
    QCommandLineOption all(QStringLiteral("all-languages"),
                           QStringLiteral("With --screenshots: render in every language."));
    parser.addOptions({sim, port, demo, lang, shots, all});
    parser.process(arguments);

    SAppOptions o;
    o.sim = parser.isSet(sim);
    o.ports = parser.values(port);
    o.demo = parser.isSet(demo);
    if (parser.isSet(lang)) {
        o.language = uiLanguageFromCode(parser.value(lang));
        if (o.language < 0) {
            o.ok = false;
            o.error = QStringLiteral("Unknown language code: %1 (use pl, en, ru, it, de, th, tr, es, pt or zh)")
                          .arg(parser.value(lang));
        }
    }
    o.screenshotDir = parser.value(shots);
    o.allLanguages = parser.isSet(all);
    if (o.allLanguages && o.screenshotDir.isEmpty()) {
        o.ok = false;
        o.error = QStringLiteral("--all-languages goes with --screenshots DIR");
    }
    return o;
}
