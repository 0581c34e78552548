// q385: the fitter's window.

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

#include "appoptions.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "lpgdevapp.h"
#include "platform/directories.h"
#include "platform/userlocale.h"

namespace {

// --help and --version answer on the terminal: no display is needed for them.
bool asksForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* o : {"-h", "--help", "--help-all", "-?", "-v", "--version"})
            if (std::strcmp(argv[i], o) == 0)
                return true;
    return false;
}

// Whether the platform Qt would pick needs a display that is not there: Qt
// would abort with a message of its own about plugins.
bool displayMissing() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    if (asksForHelpOrVersion(argc, argv)) {
        QCoreApplication core(argc, argv);
        core.setApplicationName(QStringLiteral("q385"));
        core.setApplicationVersion(QStringLiteral(Q385_VERSION_TEXT));
        parseAppOptions(core.arguments());  // prints and exits
        return 0;
    }
    if (displayMissing()) {
        QCoreApplication core(argc, argv);
        const SAppOptions options = parseAppOptions(core.arguments());
        if (options.ok && !options.screenshotDir.isEmpty()) {
            // The pictures need no display: they are drawn off screen.
            qputenv("QT_QPA_PLATFORM", "offscreen");
        } else {
            setLanguageDirectory(resourceDirectory("OB_Lang"));
            if (options.ok && options.language >= 0)
                setCurrentLanguage(options.language);
            else
                defaultLanguage(userLanguageId());
            std::fprintf(stderr, "q385: %s\n", translateMessage(msg::kNoDisplay).c_str());
            return 1;
        }
    }
    CLPGDevApp app(argc, argv);
    if (!app.initInstance())
        return app.exitCode();
    return app.exec();
}
