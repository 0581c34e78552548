// The window's tests run on the offscreen platform unless told otherwise.

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "controls/svgpicture.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Whatever the tests write (backups before writes, settings files) stays out
    // of the user's own data home.
    QTemporaryDir dataHome;
    if (dataHome.isValid()) {
        qputenv("XDG_DATA_HOME", dataHome.filePath(QStringLiteral("data")).toUtf8());
        // The registry too (the theme, the window's place, the chart's span).
        qputenv("XDG_CONFIG_HOME", dataHome.filePath(QStringLiteral("config")).toUtf8());
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
    initGuiResources();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
