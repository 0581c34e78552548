#include "screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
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
#include "chartview.h"
#include "controls/picturebutton.h"
#include "replaybar.h"
#include "screens/toolbarcaptions.h"
#include "errcodesview.h"
#include "calib/injmap.h"
#include "maparray.h"
#include "mapcorrview.h"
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
    {EViewKind::FuelSensor, "fuelsensor"},
    {EViewKind::ServiceTools, "service"},  {EViewKind::DevInfo, "devinfo"},
};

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

        // The map correction screen: a map with some corrections, an L-shaped
        // selection and the engine held at 2600 rpm / 5.5 ms.
        {
            CInjMapGrid edit;
            edit.loadFromSettings(doc.settings());
            const struct {
                int r0, c0, r1, c1;
                EMapRegionOp op;
                int amount;
            } edits[] = {{1, 2, 5, 8, EMapRegionOp::Add, 12}, {2, 3, 4, 6, EMapRegionOp::Add, 10},
                         {8, 10, 14, 18, EMapRegionOp::Subtract, 15}, {11, 14, 14, 18, EMapRegionOp::Subtract, 20},
                         {0, 0, 0, 3, EMapRegionOp::Set, -6}};
            for (const auto& e : edits) {
                edit.clearSelection();
                edit.selectSpan(e.r0, e.c0, e.r1, e.c1);
                mapRegionOperation(edit, doc, e.op, e.amount);
            }
        }
        sim.holdOperatingPoint(2600, 5.5);
        frame.onCommand(kCmdMapCorr);
        if (auto* v = dynamic_cast<CMapCorrView*>(frame.activeView())) {
            CInjMapGrid& g = v->mapArray()->grid();
            g.selectSpan(6, 3, 9, 3);
            g.selectSpan(9, 3, 9, 7);
            settleUntil([&] {
                frame.onRefreshTick();
                return g.markedRow() == mapSpeedBand(2600) && g.markedCol() == mapPetrolBand(5.5);
            }, 4000);
            v->mapArray()->update();
        }
        s.shoot(&frame, QStringLiteral("mapcorrection"));
        if (auto* v = dynamic_cast<CMapCorrView*>(frame.activeView())) {
            CMapArray* a = v->mapArray();
            std::unique_ptr<QMenu> menu(a->buildContextMenu(&frame));
            menu->popup(a->mapToGlobal(a->cellRect(9, 5).center()));
            s.shoot(menu.get(), QStringLiteral("mapcorrection-menu"));
            menu->hide();
            CMapValueDlg dlg(EMapRegionOp::Add, &host, &frame);
            dlg.show();
            s.shoot(&dlg, QStringLiteral("mapcorrection-add"));
            dlg.hide();
        }
        // The live chart: a few seconds of the engine, then paused with the cursor,
        // then a recording of them replayed with the replay bar.
        {
            sim.setEngine(ESimEngine::Idle);
            const std::string recording = QDir(s.dir).filePath(QStringLiteral("chart-%1.tsv").arg(s.suffix)).toStdString();
            frame.startRecording(recording);
            frame.toolButton(kChartToolButton)->click();
            settle(1500);
            sim.holdOperatingPoint(3200, 7.0);
            settle(1500);
            sim.setFuel(ESimFuel::Petrol);
            settle(1200);
            frame.onRefreshTick();
            s.shoot(&frame, QStringLiteral("chart"));
            if (auto* chart = dynamic_cast<CChartView*>(frame.activeView())) {
                chart->setPaused(true);
                chart->setSpanSeconds(10);
                chart->setCursorSeconds(chart->viewEnd() - 2.5);
            }
            s.shoot(&frame, QStringLiteral("chart-paused"));
            frame.stopRecording();
            if (frame.openReplay(recording)) {
                frame.replayBar()->setSpeedIndex(1);
                settle(900);
                frame.replayBar()->setPlaying(false);
                frame.onRefreshTick();
                s.shoot(&frame, QStringLiteral("chart-replay"));
                frame.leaveReplay();
                settleUntil([&] { return doc.isConnected(); }, 8000);
            }
            QFile::remove(QString::fromStdString(recording));
        }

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
