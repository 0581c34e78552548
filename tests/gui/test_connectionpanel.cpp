// Connecting without guesswork: with no controller the start picture shows
// every port with its state as the scan found it and the way out, a port to
// choose and connect to (remembered on this PC), the connection menu does the
// same; the questions that restart or overwrite the controller default to No.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

#include "app/lpgdevdoc.h"
#include "bottomview.h"
#include "connectionpanel.h"
#include "controls/colorstatic.h"
#include "errcodesview.h"
#include "framecommands.h"
#include "guitestsupport.h"
#include "link/serialport.h"
#include "mainframe.h"
#include "mainview.h"
#include "platform/portcatalogue.h"
#include "platform/portholder.h"
#include "platform/registry.h"
#include "pty_pair.h"
#include "qtuihost.h"
#include "scoped_env.h"
#include "screens/docdevice.h"
#include "screens/stripformat.h"
#include "simcontroller.h"
#include "windowplacement.h"

namespace {

// A port held the way a second opener finds it busy: open, with its flock().
class CHeldPort {
public:
    // Opens with O_NOCTTY so the pty never becomes this process's controlling terminal, then takes
    // a non-blocking exclusive flock(); if the lock is already taken the descriptor is closed and
    // m_fd becomes -1, so a port that could not be held is never left half-open.
    explicit CHeldPort(const std::string& path) : m_fd(::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    // Closing the only descriptor also drops the flock(), so the port stops being busy once the
    // holder leaves scope.
    ~CHeldPort() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // False when either open() or the lock failed; the test asserts it before counting on the busy
    // state.
    bool held() const { return m_fd >= 0; }

private:
    int m_fd;
};

// The line's read time-out made short: the silent ports are waited out quickly.
struct SShortTimeout {
    // Set back to 0 on destruction so later tests do not inherit the 200 ms; declared before the
    // catalogue and frame, it outlives both.
    SShortTimeout() { CSerialPort::setReadTimeoutMs(200); }
    ~SShortTimeout() { CSerialPort::setReadTimeoutMs(0); }
};

// A private configuration (the remembered port) and data home.
class CPrivateHome {
public:
    // m_home is declared before m_env, so the temporary directory exists before the variables
    // point into it, and on destruction the environment is restored before the directory is
    // removed.
    CPrivateHome() {
        m_env.set("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toStdString());
        m_env.set("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toStdString());
    }
    QString filePath(const QString& name) const { return m_home.filePath(name); }

private:
    QTemporaryDir m_home;
    CScopedEnv m_env;
};

// Null whenever the active view is not the main view, which is why callers assert on the result
// before using it.
CConnectionPanel* panelOf(CMainFrame& frame) {
    auto* view = dynamic_cast<CMainView*>(frame.activeView());
    return view ? view->connectionPanel() : nullptr;
}

// Answers every message box with its default button, noting whether that was No.
class CDefaultAnswerer {
public:
    // The timer fires inside the modal box's own event loop, so a box opened by a blocking call is
    // still answered; every 20 ms it looks for a visible QMessageBox, records its text, then
    // clicks the default button or rejects the box when there is none.
    CDefaultAnswerer() {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            // Counts as No only when a default button exists and it is the box's No button; a box
            // without a default records false.
            defaultIsNo << (box->defaultButton() && box->defaultButton() == box->button(QMessageBox::No));
            if (QAbstractButton* b = box->defaultButton())
                b->click();
            else
                box->reject();
        });
        m_timer.start();
    }
    QStringList texts;
    QList<bool> defaultIsNo;

private:
    QTimer m_timer;
};

// A device whose last scan is fed: the states a root test cannot make.
class CFedPortsDevice : public CScriptedDevice {
public:
    // Whatever the test stores here is returned as the last scan, in this order.
    std::vector<SPortState> ports;
    std::vector<SPortState> portStates() const override { return ports; }
};

}  // namespace

// The catalogue lists its user paths and then the simulator, so the panel numbers them 1 busy pty,
// 2 plain file, 3 silent controller; stateText() takes these 1-based numbers while portActions()
// is indexed from 0, so items[0] is port 1.
TEST(GuiConnectionPanel, BusySilentAndNotSerialPortsAreNamedWithTheWayOut) {
    resetGuiState();
    SShortTimeout timeout;
    CPrivateHome home;
    CPtyPair busyPty;
    CHeldPort holder(busyPty.slavePath());
    ASSERT_TRUE(holder.held());
    const QString plain = home.filePath(QStringLiteral("plain"));
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a port");
    }
    SSimOptions quiet;
    quiet.silent = true;
    CSimController silent(quiet);

    CPortCatalogue catalogue;
    catalogue.setNoScan(true);
    catalogue.setUserPaths({busyPty.slavePath(), plain.toStdString()});
    catalogue.setSimulatorPath(silent.start());
    {
        CQtUiHost host;
        CLPGDevDoc doc(catalogue);
        doc.setUiHost(&host);
        CDocDeviceActions device(doc);
        CMainFrame frame(device, host);
        frame.show();
        {
            // The answerer exists only while the connection starts, closing the busy port's
            // notice.
            CBoxAnswerer ok;  // the busy port's notice
            frame.startConnection();
        }
        ASSERT_FALSE(doc.isConnected());
        CConnectionPanel* panel = panelOf(frame);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisibleTo(frame.activeView()));
        ASSERT_EQ(panel->portList()->topLevelItemCount(), 3);

        // The expected name is whatever the holder lookup reports for the pty, not a fixed program
        // name.
        const QString program = QString::fromStdString(describePortHolder(findPortHolder(busyPty.slavePath())));
        ASSERT_FALSE(program.isEmpty());
        EXPECT_TRUE(panel->stateText(1).startsWith(QString::fromUtf8("zajęty przez program"))) << qPrintable(panel->stateText(1));
        EXPECT_TRUE(panel->stateText(1).contains(program)) << qPrintable(panel->stateText(1));
        EXPECT_TRUE(panel->wayOutText(1).contains(QString::fromUtf8("Zamknij program"))) << qPrintable(panel->wayOutText(1));
        EXPECT_EQ(panel->stateText(2), QString::fromUtf8("to nie jest port szeregowy"));
        EXPECT_TRUE(panel->wayOutText(2).contains(QString::fromUtf8("Wybierz inny port")));
        EXPECT_TRUE(panel->stateText(3).contains(QString::fromUtf8("sterownik nie odpowiada")));
        EXPECT_TRUE(panel->wayOutText(3).contains(QString::fromUtf8("zapłon")));
        // The three checks.
        const QStringList checks = panel->checksLabel()->text().split(QLatin1Char('\n'));
        ASSERT_EQ(checks.size(), 3);
        EXPECT_TRUE(checks[0].contains(QString::fromUtf8("Przewód i adapter")));
        EXPECT_TRUE(checks[1].contains(QString::fromUtf8("Zapłon")));
        EXPECT_TRUE(checks[2].contains(QString::fromUtf8("Właściwy port")));

        // The menu says the same of each port.
        emit frame.connectionMenu()->aboutToShow();
        const QList<QAction*> items = frame.portActions();
        ASSERT_EQ(items.size(), 3);
        EXPECT_TRUE(items[0]->text().contains(program));
        EXPECT_EQ(items[0]->toolTip(), panel->wayOutText(1));
        EXPECT_TRUE(items[1]->text().endsWith(QString::fromUtf8("to nie jest port szeregowy")));

        // The strip: no fuel without a link, the link's alarm readable.
        CBottomView* strip = frame.bottomView();
        EXPECT_EQ(strip->fuelText(), QString::fromUtf8("—"));
        // QColor channels are already in 0..255, so narrowing each to uint8_t loses nothing before
        // the contrast is computed.
        const QColor bg = strip->linkField()->background(), fg = strip->linkField()->foreground();
        EXPECT_GE(contrastRatio({uint8_t(fg.red()), uint8_t(fg.green()), uint8_t(fg.blue())},
                                {uint8_t(bg.red()), uint8_t(bg.green()), uint8_t(bg.blue())}),
                  kReadableContrast);
        // Closing the frame and stopping diagnostics before the block ends means frame, device,
        // doc and host are gone before the silent controller is stopped.
        frame.close();
        doc.stopDiagnostics();
    }
    silent.stop();
}

// The device fakes a scan with one refused port in group dialout and one answering port, states
// that a test run as root could not produce on real devices.
TEST(GuiConnectionPanel, NoPermissionNamesTheGroupAndHowToJoinIt) {
    resetGuiState();
    CFedPortsDevice device;
    device.connected = false;
    SPortState refused;
    refused.number = 1;
    refused.path = "/dev/ttyUSB0";
    refused.label = "COM1 (/dev/ttyUSB0)";
    refused.state = EPortState::NoPermission;
    refused.group = "dialout";
    SPortState answering = refused;
    answering.number = 2;
    answering.path = "/dev/ttyACM0";
    answering.label = "COM2 (/dev/ttyACM0)";
    answering.state = EPortState::Answering;
    device.ports = {refused, answering};
    CQtUiHost host;
    CMainFrame frame(device, host);
    frame.show();
    frame.switchView(EViewKind::Main);
    CConnectionPanel* panel = panelOf(frame);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->stateText(1), QString::fromUtf8("brak uprawnień (port należy do grupy dialout)"));
    EXPECT_TRUE(panel->wayOutText(1).contains(QStringLiteral("sudo usermod -aG dialout $USER")));
    // The answering port is the one offered.
    EXPECT_EQ(panel->chosenPort(), 2);
    // The panel is looked up again after the language switch instead of reusing the old pointer;
    // the English text must keep the group and the command while losing the Polish wording.
    frame.languageAction(kEnglish)->trigger();
    panel = panelOf(frame);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->stateText(1).contains(QStringLiteral("dialout")));
    EXPECT_FALSE(panel->stateText(1).contains(QString::fromUtf8("uprawnień")));
    EXPECT_TRUE(panel->wayOutText(1).contains(QStringLiteral("sudo usermod -aG dialout $USER")));
    // Resets the language and other GUI state changed by this test.
    resetGuiState();
}

// Both simulators answer, so only the choice made below can explain a connection on port 2.
TEST(GuiConnectionPanel, ChoosingAPortConnectsThereAndItIsRemembered) {
    resetGuiState();
    CPrivateHome home;
    // Two controllers answer: the scan would take the first, the choice the second.
    CSimController first, second;
    CPortCatalogue catalogue;
    catalogue.setNoScan(true);
    catalogue.setUserPaths({first.start(), second.start()});
    {
        CQtUiHost host;
        CLPGDevDoc doc(catalogue);
        doc.setUiHost(&host);
        CDocDeviceActions device(doc);
        CMainFrame frame(device, host);
        frame.show();
        CConnectionPanel* panel = panelOf(frame);
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->portList()->topLevelItemCount(), 2);
        EXPECT_TRUE(panel->stateText(2).contains(QString::fromUtf8("jeszcze nie sprawdzony")));
        // Port numbers here are 1-based, matching stateText().
        panel->choosePort(2);
        panel->connectButton()->click();
        ASSERT_TRUE(waitFor([&] { return doc.isConnected(); }, 10000));
        EXPECT_EQ(doc.portNumber(), 2);
        // The chosen path is stored in the private configuration that CPrivateHome points
        // XDG_CONFIG_HOME at, so nothing on this PC is overwritten.
        EXPECT_EQ(getLastPortPath(), catalogue.path(2)) << "remembered on this PC";
        // Called without a null check: the main view is expected to stay active after connecting.
        EXPECT_FALSE(panelOf(frame)->isVisibleTo(frame.activeView())) << "the picture is back";

        // The menu ticks the port in use and connects where it is told.
        emit frame.connectionMenu()->aboutToShow();
        QList<QAction*> items = frame.portActions();
        ASSERT_EQ(items.size(), 2);
        EXPECT_TRUE(items[1]->isChecked());
        EXPECT_TRUE(items[1]->text().endsWith(QString::fromUtf8("połączono")));
        // Triggering the first action switches the link to port 1, and the remembered path follows
        // it.
        items[0]->trigger();
        ASSERT_TRUE(waitFor([&] { return doc.isConnected() && doc.portNumber() == 1; }, 10000));
        EXPECT_EQ(getLastPortPath(), catalogue.path(1));
        // The remembered port goes first in the next scan.
        EXPECT_EQ(CConnector::scanOrder(getLastPort(catalogue), catalogue.count(), 7), (std::vector<int>{1, 2}));
        frame.close();
        doc.stopDiagnostics();
    }
    first.stop();
    second.stop();
}

// The scripted device is connected, so both questions are really asked; the answerer takes the
// default each time.
TEST(GuiConnectionPanel, FactoryResetAndErrorClearQuestionsDefaultToNo) {
    resetGuiState();
    CScriptedDevice device;
    device.connected = true;
    CQtUiHost host;
    CMainFrame frame(device, host);
    frame.show();
    {
        CDefaultAnswerer answer;
        // Each answerer is scoped to a single question so it cannot also answer boxes opened
        // later.
        frame.onCommand(kCmdFactorySettings);
        ASSERT_EQ(answer.texts.size(), 1);
        EXPECT_TRUE(answer.defaultIsNo[0]);
        // Says the backup is kept and where it is restored from.
        EXPECT_TRUE(answer.texts[0].contains(QString::fromUtf8("kopii zapasowej"))) << qPrintable(answer.texts[0]);
        EXPECT_TRUE(answer.texts[0].contains(QString::fromUtf8("Przywróć kopię ustawień"))) << qPrintable(answer.texts[0]);
    }
    // Taking the default No leaves the device's call log empty.
    EXPECT_TRUE(device.calls().empty()) << "the default answer wrote nothing";

    frame.onCommand(kCmdErrCodes);
    auto* view = dynamic_cast<CErrCodesView*>(frame.activeView());
    ASSERT_NE(view, nullptr);
    {
        CDefaultAnswerer answer;
        view->clearButton()->click();
        ASSERT_EQ(answer.texts.size(), 1);
        EXPECT_TRUE(answer.defaultIsNo[0]);
        EXPECT_TRUE(answer.texts[0].contains(QString::fromUtf8("uruchomi się")));
    }
    // The clear button with the default answer must not reach the device's reset counter.
    EXPECT_EQ(device.resets.load(), 0) << "not cleared without a Yes";
}

// The boundary is 1366: every width from 800 to 1366 opens maximised, 1367 and wider do not, and a
// width of 0 does not either.
TEST(GuiConnectionPanel, AFirstStartOnASmallScreenOpensMaximised) {
    for (int width : {800, 1024, 1280, 1366})
        EXPECT_TRUE(firstStartMaximized(width)) << width;
    for (int width : {1367, 1600, 1920, 0})
        EXPECT_FALSE(firstStartMaximized(width)) << width;
}
