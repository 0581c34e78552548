#include "screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>

#include "aboutdialog.h"
#include "app/lpgdevdoc.h"
#include "bottomview.h"
#include "errcodesview.h"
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
    {EViewKind::Settings, "settings"},     {EViewKind::AutoSetup, "autosetup"},
    {EViewKind::MapCreate, "mapcreate"},   {EViewKind::Corr, "corrections"},
    {EViewKind::MapCorr, "mapcorrection"}, {EViewKind::FuelSensor, "fuelsensor"},
    {EViewKind::ServiceTools, "service"},  {EViewKind::DevInfo, "devinfo"},
};

// The window on the real document and the simulated controller, as the fitter sees it.
void shootLanguage(SShooter& s, const QSize& client) {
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
        frame.resize(client);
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

QStringList renderScreenshots(const QString& directory, const QList<int>& languages, const QSize& screen) {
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
    struct SShot {
        QSize screen;  // the work area CScreenInfo measures
        QSize client;  // the window's inside
        QString name;
    };
    QList<SShot> shots;
    if (screen.isValid()) {
        // The start-up window on that screen (title bar guessed), then maximised.
        screenInfo().init(screen.width(), screen.height(), screen.width(), screen.height());
        QSize startUp(qMin(screenInfo().width(), screen.width()) - 2,
                      qMin(screenInfo().height(), screen.height()) - CMainFrame::kTitleBarGuess - 2);
        QString name = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        shots.append({screen, startUp, name});
        shots.append({screen, QSize(screen.width(), screen.height() - CMainFrame::kTitleBarGuess),
                      name + QStringLiteral("-max")});
    } else {
        for (QSize size : {QSize(1024, 746), QSize(800, 580)})
            shots.append({size, size, QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
    }
    for (const SShot& shot : shots) {
        screenInfo().init(shot.screen.width(), shot.screen.height(), shot.screen.width(), shot.screen.height());
        for (int lang : languages) {
            setUiLanguage(lang);
            s.suffix = QStringLiteral("%1_%2").arg(uiLanguageCode(lang), shot.name);
            shootLanguage(s, shot.client);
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
