#include "screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QThread>

#include "aboutdialog.h"
#include "bottomview.h"
#include "errcodesview.h"
#include "mainframe.h"
#include "qtuihost.h"
#include "screenscale.h"
#include "standindevice.h"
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

SLiveValues pictureValues() {
    SLiveValues v;
    v.fuelState = 3;
    v.rpm = 2450;
    v.gasPressureKPa = 112;
    v.gasTemprC = 46;
    v.reducerTemprC = 71;
    v.supplyVolts = 14.3;
    v.intakeVacuumKPa = 48;
    const double petrol[kMaxCylinders] = {4.12, 4.05, 4.20, 4.17, 3.98, 4.02, 4.10, 4.08};
    for (int i = 0; i < kMaxCylinders; ++i)
        v.cylinders[i] = {petrol[i], petrol[i] + 1.35 + 0.05 * i};
    v.petrolTimeMs = v.cylinders[0].petrolMs;
    v.lpgTimeMs = v.cylinders[0].lpgMs;
    return v;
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

void shootLanguage(SShooter& s, int width, int height) {
    CQtUiHost host;
    CStandInDevice::SOptions opt;
    opt.sim = true;
    opt.samplePeriodMs = 40;
    opt.switchPauseMs = 1;
    CStandInDevice device(host, opt);
    CMainFrame frame(device, host);
    frame.resize(width, height);
    frame.show();
    frame.refreshTexts();

    // Before the controller answers: the start view with DEMO, the strip in red.
    s.shoot(&frame, QStringLiteral("main"));

    device.setFixedValues(pictureValues());
    device.setErrorWord({0x00, 0x05, 0x02, 0x00});
    device.startUp();
    for (int i = 0; i < 50 && !device.newestValues(); ++i)
        settle(10);
    frame.bottomView()->setConnectionState(true);
    device.switchToLPG();
    settle(100);
    frame.onRefreshTick();
    frame.bottomView()->setDeviceErrorState(true);
    s.shoot(&frame, QStringLiteral("main-connected"));

    frame.onCommand(kCmdDisplay);
    for (int i = 0; i < 3; ++i)
        frame.onRefreshTick();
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
        &frame, uiText("Nie powiodło się przełączenie na LPG!"), EMsgIcon::Error, EMsgButtons::Ok));
    error->show();
    s.shoot(error.get(), QStringLiteral("message-error"));
    error->hide();

    std::unique_ptr<QMessageBox> question(CQtUiHost::buildMessageBox(
        &frame, uiText("Czy chcesz przywrócić ustawienia fabryczne?"), EMsgIcon::Question,
        EMsgButtons::YesNo));
    question->show();
    s.shoot(question.get(), QStringLiteral("message-question"));
    question->hide();

    host.pushWait(uiText("Nawiązanie połączenia z urządzeniem..."));
    s.shoot(host.waitDialog(), QStringLiteral("wait"));
    host.popWait();

    device.stopPolling();
    frame.hide();
}

}  // namespace

QStringList renderScreenshots(const QString& directory, const QList<int>& languages) {
    if (!QDir().mkpath(directory))
        return {};
    SShooter s;
    s.dir = directory;
    int before = uiLanguage();
    const QSize sizes[] = {QSize(1024, 746), QSize(800, 580)};
    for (QSize size : sizes) {
        screenScale().init(size.width(), size.height(), size.width(), size.height());
        for (int lang : languages) {
            setUiLanguage(lang);
            s.suffix = QStringLiteral("%1_%2x%3").arg(uiLanguageCode(lang)).arg(size.width()).arg(size.height());
            shootLanguage(s, size.width(), size.height());
        }
    }
    setUiLanguage(before);
    return s.written;
}
