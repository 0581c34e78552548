#include "screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QProgressBar>

#include <functional>
#include <memory>

#include "aboutdialog.h"
#include "app/lpgdevdoc.h"
#include "bottomview.h"
#include "errcodesview.h"
#include "autosetupview.h"
#include "lang/messages.h"
#include "mainframe.h"
#include "platform/portcatalogue.h"
#include "qtscale.h"
#include "qtuihost.h"
#include "screens/docdevice.h"
#include "simcontroller.h"
#include "uitext.h"
#include "waitdialog.h"

namespace {

void settle(int ms = 30) {
    QElapsedTimer t;
    t.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    } while (t.elapsed() < ms);
}

bool settleUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        settle(20);
    }
    return true;
}

struct SShooter {
    QString dir;
    QString suffix;
    QStringList written;

    void save(const QPixmap& pm, const QString& screen) {
        QString path = QDir(dir).filePath(QStringLiteral("%1_%2.png").arg(screen, suffix));
        if (pm.save(path))
            written << path;
    }
    void shoot(QWidget* w, const QString& screen) {
        settle();
        save(w->grab(), screen);
    }
};

const struct {
    EViewKind kind;
    const char* name;
} kPlaceholders[] = {
    {EViewKind::Settings, "settings"},
    {EViewKind::MapCreate, "mapcreate"},   {EViewKind::Corr, "corrections"},
    {EViewKind::MapCorr, "mapcorrection"}, {EViewKind::FuelSensor, "fuelsensor"},
    {EViewKind::ServiceTools, "service"},  {EViewKind::DevInfo, "devinfo"},
};

// Auto-calibration before, during and after a run: its first message is
// answered, the running screen is taken once the progress has moved, then the
// run is stopped (a stop puts the emulator delay back like any other end).
void shootAutoSetup(SShooter& s, CMainFrame& frame, CLPGDevDoc& doc) {
    frame.onCommand(kCmdAutoSetup);
    auto* view = dynamic_cast<CAutoSetupView*>(frame.activeView());
    if (!view)
        return;
    settle(500);  // the live display moves
    s.shoot(&frame, QStringLiteral("autosetup"));
    const uint32_t pause = doc.diagPollPauseMs();
    doc.setDiagPollPauseMs(10);
    bool infoShot = false, runShot = false, busy = false;
    QTimer poll;
    poll.setInterval(25);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (busy)
            return;
        busy = true;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (!infoShot) {
                infoShot = true;
                s.shoot(box, QStringLiteral("autosetup-info"));
            }
            box->accept();
        } else if (!runShot && view->progressBar()->value() >= 12) {
            runShot = true;
            s.shoot(&frame, QStringLiteral("autosetup-running"));
            view->onStop();
        }
        busy = false;
    });
    // Whatever happens, the run ends within a bound.
    QTimer::singleShot(30000, view, [view] { view->onStop(); });
    poll.start();
    view->onStart();
    poll.stop();
    doc.setDiagPollPauseMs(pause);
    for (int i = 0; i < 5; ++i)
        frame.onRefreshTick();
    s.shoot(&frame, QStringLiteral("autosetup-after"));
}

// The window on the real document and the simulated controller, as the fitter sees it.
void shootLanguage(SShooter& s, int width, int height) {
    SSimOptions simOptions;
    simOptions.seed = 11;
    CSimController sim(simOptions);
    std::string port;
    try {
        port = sim.start();
    } catch (const std::exception&) {
        return;
    }
    CPortCatalogue catalogue;
    catalogue.setNoScan(true);
    catalogue.setSimulatorPath(port);
    CPortCatalogue* previous = setPortCatalogue(&catalogue);
    {
        CQtUiHost host;
        CLPGDevDoc doc;
        doc.setUiHost(&host);
        CDocDeviceActions device(doc);
        CMainFrame frame(device, host);
        frame.resize(width, height);
        frame.show();
        frame.refreshTexts();

        // Before the controller answers: the start view with DEMO, the strip in red.
        s.shoot(&frame, QStringLiteral("main"));

        // On gas, with two injector faults and a sensor fault reported.
        frame.startConnection();
        sim.setFuel(ESimFuel::Lpg);
        sim.setErrors({0x00, 0x05, 0x02, 0x00});
        CBottomView* strip = frame.bottomView();
        settleUntil([&] { return strip->fuelText() != uiText(msg::kPetrolCaps); }, 4000);
        for (int i = 0; i < 20; ++i)
            frame.onRefreshTick();
        settleUntil([&] { return strip->faultShown(); }, 4000);
        s.shoot(&frame, QStringLiteral("main-connected"));

        frame.onCommand(kCmdDisplay);
        settle(1000);  // a few refresh ticks move the dials
        s.shoot(&frame, QStringLiteral("display"));

        frame.onCommand(kCmdErrCodes);
        if (auto* v = dynamic_cast<CErrCodesView*>(frame.activeView()))
            v->onReadErrors();
        s.shoot(&frame, QStringLiteral("errcodes"));

        shootAutoSetup(s, frame, doc);

        for (auto& p : kPlaceholders) {
            frame.switchView(p.kind);
            s.shoot(&frame, QString::fromLatin1(p.name));
        }

        // The language menu with its flags and tick.
        QMenu* langMenu = frame.topMenu(1);
        langMenu->popup(frame.mapToGlobal(QPoint(40, 20)));
        s.shoot(langMenu, QStringLiteral("menu-language"));
        langMenu->hide();

        CAboutDialog about(&frame);
        about.show();
        about.adjustSize();
        s.shoot(&about, QStringLiteral("about"));
        about.hide();

        std::unique_ptr<QMessageBox> error(CQtUiHost::buildMessageBox(
            &frame, uiText(msg::kSwitchToLpgFailed), EMsgIcon::Error, EMsgButtons::Ok));
        error->show();
        s.shoot(error.get(), QStringLiteral("message-error"));
        error->hide();

        std::unique_ptr<QMessageBox> question(CQtUiHost::buildMessageBox(
            &frame, uiText(msg::kFactoryResetQuestion), EMsgIcon::Question, EMsgButtons::YesNo));
        question->show();
        s.shoot(question.get(), QStringLiteral("message-question"));
        question->hide();

        host.pushWait(uiText(msg::kConnecting));
        s.shoot(host.waitDialog(), QStringLiteral("wait"));
        host.popWait();

        frame.hide();
    }
    sim.stop();
    setPortCatalogue(previous);
}

}  // namespace

QStringList renderScreenshots(const QString& directory, const QList<int>& languages) {
    if (!QDir().mkpath(directory))
        return {};
    // The remembered port of these runs stays out of the user's own.
    QTemporaryDir home;
    QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME"), oldData = qgetenv("XDG_DATA_HOME");
    bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME"), hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    if (home.isValid()) {
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    }
    SShooter s;
    s.dir = directory;
    int before = uiLanguage();
    const QSize sizes[] = {QSize(1024, 746), QSize(800, 580)};
    for (QSize size : sizes) {
        screenInfo().init(size.width(), size.height(), size.width(), size.height());
        for (int lang : languages) {
            setUiLanguage(lang);
            s.suffix = QStringLiteral("%1_%2x%3").arg(uiLanguageCode(lang)).arg(size.width()).arg(size.height());
            shootLanguage(s, size.width(), size.height());
        }
    }
    setUiLanguage(before);
    if (hadConfig)
        qputenv("XDG_CONFIG_HOME", oldConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
    if (hadData)
        qputenv("XDG_DATA_HOME", oldData);
    else
        qunsetenv("XDG_DATA_HOME");
    return s.written;
}
