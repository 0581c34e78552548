// The window finding its controller: on the built-in simulator with a silent
// serial port of the system beside it (as on almost every PC), the link is up
// as soon as the simulator has answered, not after the silent port's time-out.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "app/lpgdevdoc.h"
#include "guitestsupport.h"
#include "link/serialport.h"
#include "mainframe.h"
#include "platform/portcatalogue.h"
#include "qtuihost.h"
#include "scoped_env.h"
#include "screens/docdevice.h"
#include "simcontroller.h"

TEST(GuiConnect, LinkIsUpOnceTheSimulatorAnswersDespiteASilentSystemPort) {
    // The line's read time-out at 3 s: waiting out the silent port would show.
    constexpr uint32_t kTimeoutMs = 3000;
    CSerialPort::setReadTimeoutMs(kTimeoutMs);
    struct SRestore {
        ~SRestore() { CSerialPort::setReadTimeoutMs(0); }
    } restore;

    resetGuiState();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    CScopedEnv env;
    env.set("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toStdString());
    env.set("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toStdString());

    SSimOptions quiet;
    quiet.silent = true;
    CSimController ttyS0(quiet);
    const QString dev = home.filePath(QStringLiteral("dev"));
    ASSERT_TRUE(QDir().mkpath(dev));
    ASSERT_TRUE(QFile::link(QString::fromStdString(ttyS0.start()), dev + QStringLiteral("/ttyS0")));
    CSimController builtIn;

    CPortCatalogue catalogue;
    catalogue.setDeviceDir(dev.toStdString());
    catalogue.setSimulatorPath(builtIn.start());
    ASSERT_EQ(catalogue.count(), 2);

    {
        CQtUiHost host;
        CLPGDevDoc doc(catalogue);
        doc.setUiHost(&host);
        CDocDeviceActions device(doc);
        CMainFrame frame(device, host);
        frame.show();

        QElapsedTimer clock;
        qint64 linkMs = -1;
        QObject::connect(&host, &CQtUiHost::connectionEvent, [&](bool up) {
            if (up && linkMs < 0)
                linkMs = clock.elapsed();
        });
        clock.start();
        frame.startConnection();
        ASSERT_TRUE(waitFor([&] { return linkMs >= 0; }, 10000)) << "no connected event";
        std::printf("WINDOW link up %lld ms after the connection started\n", static_cast<long long>(linkMs));
        EXPECT_LT(linkMs, static_cast<qint64>(kTimeoutMs)) << "the silent system port was waited out";
        EXPECT_TRUE(doc.isConnected());
        EXPECT_EQ(doc.portNumber(), 1) << "the built-in simulator";
        EXPECT_LE(ttyS0.queryCount(0xCC), 2u) << "the silent port's probe was ended";
        doc.stopDiagnostics();
    }
    builtIn.stop();
    ttyS0.stop();
}
