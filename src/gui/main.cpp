// q385: the fitter's window.

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "appoptions.h"
#include "mainframe.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "screenscale.h"
#include "screenshots.h"
#include "standindevice.h"
#include "uitext.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("q385"));
    QApplication::setApplicationVersion(QStringLiteral(Q385_VERSION_TEXT));
    QApplication::setStyle(QStringLiteral("Fusion"));

    SAppOptions opt = parseAppOptions(QApplication::arguments());
    if (!opt.ok) {
        std::fprintf(stderr, "q385: %s\n", qPrintable(opt.error));
        return 2;
    }
    setUiLanguage(opt.language >= 0 ? opt.language : languageFromEnvironment());

    if (!opt.screenshotDir.isEmpty()) {
        QList<int> languages;
        if (opt.allLanguages)
            for (int i = 0; i < kLanguageCount; ++i)
                languages << i;
        else
            languages << uiLanguage();
        QStringList files = renderScreenshots(opt.screenshotDir, languages);
        if (files.isEmpty()) {
            std::fprintf(stderr, "q385: no pictures written to %s\n", qPrintable(opt.screenshotDir));
            return 1;
        }
        std::printf("%lld pictures written to %s\n", static_cast<long long>(files.size()),
                    qPrintable(opt.screenshotDir));
        return 0;
    }

    // The window opens at (0, 0) with the design size, smaller on small screens.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect full = screen->geometry(), work = screen->availableGeometry();
        screenScale().init(full.width(), full.height(), work.width(), work.height());
    }

    CQtUiHost host;
    CStandInDevice::SOptions devOpt;
    devOpt.sim = opt.sim;
    for (const QString& p : opt.ports)
        devOpt.ports.push_back(p.toStdString());
    CStandInDevice device(host, devOpt);

    CMainFrame frame(device, host);
    frame.move(0, 0);
    frame.show();
    QTimer::singleShot(0, &frame, [&] {
        if (opt.demo) {
            device.startDemo();
            frame.refreshTexts();
            frame.startRefreshTimer();
        } else {
            frame.startConnection();
        }
    });
    return app.exec();
}
