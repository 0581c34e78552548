// q385: the fitter's window.

#include <QCoreApplication>

#include <cstring>

#include "appoptions.h"
#include "lpgdevapp.h"

namespace {

// --help and --version answer on the terminal: no display is needed for them.
bool asksForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* o : {"-h", "--help", "--help-all", "-?", "-v", "--version"})
            if (std::strcmp(argv[i], o) == 0)
                return true;
    return false;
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
    CLPGDevApp app(argc, argv);
    if (!app.initInstance())
        return app.exitCode();
    return app.exec();
}
