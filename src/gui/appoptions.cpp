#include "appoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "mainframe.h"
#include "uitext.h"

namespace {

const struct {
    const char* name;
    int command;
} kViews[] = {
    {"settings", kCmdSettings},       {"display", kCmdDisplay},     {"autosetup", kCmdAutoSetup},
    {"mapcreate", kCmdMapCreate},     {"corrections", kCmdCorr},    {"mapcorrection", kCmdMapCorr},
    {"fuelsensor", kCmdFuelSensor},   {"errcodes", kCmdErrCodes},   {"service", kCmdServiceTools},
    {"devinfo", kCmdDevInfo},
    {"chart", kCmdChart},
};

}  // namespace

int viewCommandFromName(const QString& name) {
    for (const auto& v : kViews)
        if (name.trimmed().compare(QLatin1String(v.name), Qt::CaseInsensitive) == 0)
            return v.command;
    return 0;
}

QStringList viewNames() {
    QStringList r;
    for (const auto& v : kViews)
        r << QLatin1String(v.name);
    return r;
}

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
    QCommandLineOption view(QStringLiteral("view"),
                            QStringLiteral("Screen to open once started: %1.").arg(viewNames().join(QStringLiteral(", "))),
                            QStringLiteral("NAME"));
    parser.addOptions({sim, port, demo, lang, view, shots, all});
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
    if (parser.isSet(view)) {
        o.startCommand = viewCommandFromName(parser.value(view));
        if (o.startCommand == 0) {
            o.ok = false;
            o.error = QStringLiteral("Unknown screen: %1 (use %2)")
                          .arg(parser.value(view), viewNames().join(QStringLiteral(", ")));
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
