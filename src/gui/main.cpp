// q385: the fitter's window.

#include "lpgdevapp.h"

int main(int argc, char** argv) {
    CLPGDevApp app(argc, argv);
    if (!app.initInstance())
        return app.exitCode();
    return app.exec();
}
