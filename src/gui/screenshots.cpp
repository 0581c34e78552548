#include "screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QProgressBar>
#include <QLineEdit>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include "aboutdialog.h"
#include "recordingcontrol.h"
#include "restoredialog.h"
#include "bottomview.h"
#include "chartview.h"
#include "controls/picturebutton.h"
#include "replaybar.h"
#include "screens/toolbarcaptions.h"
#include "errcodesview.h"
#include "calib/injmap.h"
#include "maparray.h"
#include "mapcorrview.h"
#include "autosetupview.h"
#include "lang/messages.h"
#include "mainframe.h"
#include "screentable.h"
#include "mapcreateview.h"
#include "timecorrview.h"
#include "platform/portcatalogue.h"
#include "qtscale.h"
#include "qtuihost.h"
#include "screens/docdevice.h"
#include "settingsview.h"
#include "simcontroller.h"
#include "theme.h"
#include "uitext.h"
#include "waitdialog.h"
#include "screens/fuelsensor.h"
#include "vehicledialog.h"
#include "workshop/workshoprecord.h"
#include "workshopdialogs.h"
#include "workshopview.h"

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
    QStringList only;  // empty: every screen

    bool wants(const QString& screen) const { return only.isEmpty() || only.contains(screen); }
    // Whether any screen whose name begins so is wanted.
    bool wantsAny(const QString& prefix) const {
        if (only.isEmpty())
            return true;
        for (const QString& o : only)
            if (o.startsWith(prefix))
                return true;
        return false;
    }

    void save(const QPixmap& pm, const QString& screen) {
        QString path = QDir(dir).filePath(QStringLiteral("%1_%2.png").arg(screen, suffix));
        if (pm.save(path))
            written << path;
    }
    void shoot(QWidget* w, const QString& screen) {
        if (!wants(screen))
            return;
        settle();
        save(w->grab(), screen);
    }
};

// The picture name of a screen of the table, or of a variant of it ("<name>-<variant>").
QString shotOf(EViewKind kind, const char* variant = nullptr) {
    const SScreenRow* row = screenTable().row(kind);
    QString name = row && row->shotName ? QLatin1String(row->shotName) : QString();
    if (variant)
        name += QLatin1Char('-') + QLatin1String(variant);
    return name;
}

// A drive as map creation files it: petrol and gas points over the loads of a
// town drive, the gas ones a few percent longer at short petrol times.
void fillDrive(CMapCreateSession& session) {
    session.onDrive(nullptr, true);
    for (int b = 10; b <= 45; ++b) {
        const double v = 2.0 * b + 1.0;
        const double t = 0.8 + 0.085 * v;
        const double error = 9.0 - 0.9 * t;
        for (int k = 0; k < 14; ++k) {
            const double jitter = ((k * 37 + b * 11) % 13 - 6) * 0.004 * t;
            session.recording().file({v, t + jitter, 2});
            session.recording().file({v, t * (1.0 + error / 100.0) + jitter, 3});
        }
    }
    session.onStop(true);
}

// Auto-calibration before, during and after a run: its messages are
// answered, the running screen is taken in the second pass, and the run goes
// on to its end and its summary (it is stopped if it takes too long; a stop
// puts the emulator delay back like any other end).
void shootAutoSetup(SShooter& s, CMainFrame& frame, CDeviceDoor& door) {
    frame.onCommand(kCmdAutoSetup);
    auto* view = dynamic_cast<CAutoSetupView*>(frame.activeView());
    if (!view)
        return;
    settle(500);  // the live display moves
    s.shoot(&frame, shotOf(EViewKind::AutoSetup));
    const uint32_t pause = door.diagPollPauseMs();
    door.setDiagPollPauseMs(10);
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
                s.shoot(box, shotOf(EViewKind::AutoSetup, "info"));
            }
            box->accept();
        } else if (!runShot && view->progressBar()->value() >= 45) {
            // In the second pass, with the first pass's correction written.
            runShot = true;
            s.shoot(&frame, shotOf(EViewKind::AutoSetup, "running"));
        }
        busy = false;
    });
    // Whatever happens, the run ends within a bound.
    QTimer::singleShot(30000, view, [view] { view->onStop(); });
    poll.start();
    view->onStart();
    poll.stop();
    door.setDiagPollPauseMs(pause);
    for (int i = 0; i < 5; ++i)
        frame.onRefreshTick();
    s.shoot(&frame, shotOf(EViewKind::AutoSetup, "after"));
}

// The dialogs of the device-information screen.
void shootWorkshopDialogs(SShooter& s, QWidget* owner, CDeviceDoor& door, IUiHost& host) {
    CDocWorkshopActions actions(door);
    CPasswdDlg passwd(actions, host, owner);
    passwd.show();
    passwd.adjustSize();
    s.shoot(&passwd, QStringLiteral("dialog-password"));
    passwd.hide();

    CSetServiceDlg service(true, [](int) { return true; }, owner);
    service.show();
    service.adjustSize();
    s.shoot(&service, QStringLiteral("dialog-inspection"));
    service.hide();

    SMountData data{"13/12/2026", "GAZMAX", 2.3, 1600, true};
    CMountDataDlg mount(data, owner);
    mount.show();
    mount.adjustSize();
    s.shoot(&mount, QStringLiteral("dialog-mountdata"));
    mount.hide();
}

// A workshop database as a few weeks of work leave it: the connected
// controller's earlier visits (the installation, a calibration, a failed
// write, a backup) with its car, and two other cars.
void fillExampleWorkshop(const std::string& path, const std::string& serial) {
    try {
        CWorkshopDb db;
        db.open(path);
        const int64_t day = 24 * 3600;
        const int64_t now = workshopNow();
        auto visit = [&](const std::string& sn, int64_t start, const char* program, const char* firmware,
                         std::initializer_list<std::tuple<int, const char*, bool, const char*>> events) {
            const int64_t id = db.beginVisit(sn, start, program, "/dev/ttyUSB0", firmware);
            for (const auto& [at, kind, ok, detail] : events) {
                if (std::string(kind) == workshop_kind::kBackup)
                    db.addBackup(id, start + at, "Backups/" + sn + "/backup.ssf", "", detail);
                else
                    db.addEvent(id, start + at, kind, ok, detail);
            }
            db.endVisit(id, start + 1800);
        };
        namespace k = workshop_kind;
        SWorkshopVehicle car;
        car.serial = serial;
        car.plate = "WGM 4F27";
        car.vin = "TMBJJ7NE8G0123456";
        car.make = "Skoda";
        car.model = "Octavia 1.4 TSI";
        car.engine = 1395;
        car.year = 2016;
        car.odometer = 142300;
        car.owner = "Marek Zieliński";
        car.phone = "+48 601 234 567";
        db.setVehicle(car);
        visit(serial, now - 41 * day, "q385", "3.0",
              {{60, k::kRead, true, "all groups"},
               {300, k::kBackup, true, "before the first write"},
               {310, k::kWrite, true, "file: m_base m_adv m_mainCorr m_setupTimes m_injMapTable m_sensorsSetup"},
               {900, k::kInstallation, true, "GAZMAX 1600 cm3, 2.3 mm"},
               {1500, k::kCalibration, true, "+0.18 ms, 102 kPa"}});
        visit(serial, now - 12 * day, "q385ctl", "3.0",
              {{20, k::kRead, true, "all groups"},
               {40, k::kErrors, true, "Injector 2 (open)"},
               {200, k::kBackup, true, "before the first write"},
               {210, k::kWrite, false, "written: m_base; not written: m_adv"},
               {400, k::kErrorsCleared, true, ""}});
        const struct {
            const char* serial;
            const char* plate;
            const char* make;
            const char* model;
            const char* owner;
        } others[] = {{"Q385-20417", "KR 7H219", "Toyota", "Corolla 1.6", "Anna Nowak"},
                      {"Q385-19988", "GD 31022", "Opel", "Astra 1.8", "Firma Trans-Bud"}};
        int n = 0;
        for (const auto& o : others) {
            SWorkshopController c;
            c.serial = o.serial;
            c.firmware = "2.3";
            c.injectors = 4;
            db.upsertController(c, now - (60 + 20 * n) * day);
            SWorkshopVehicle v;
            v.serial = o.serial;
            v.plate = o.plate;
            v.make = o.make;
            v.model = o.model;
            v.owner = o.owner;
            db.setVehicle(v);
            visit(o.serial, now - (60 + 20 * n) * day, "q385", "2.3",
                  {{30, k::kRead, true, "all groups"}, {600, k::kMap, true, "2500-3500 rpm, 4-6 ms: +4"}});
            ++n;
        }
    } catch (const CWorkshopError&) {
        // The pictures go on without the example visits.
    }
}

// What the pictures of one language and size share.
struct SShotRun {
    SShooter& s;
    CMainFrame& frame;
    CDeviceDoor& door;
    CSimController& sim;
    CQtUiHost& host;
    std::string workshopDb;
};

// Connected on gas with faults reported: the start view, the dashboard and the error codes.
void shootConnected(SShotRun& r) {
    SShooter& s = r.s;
    CMainFrame& frame = r.frame;
    CSimController& sim = r.sim;
    // On gas, with two injector faults and a sensor fault reported.
    frame.startConnection();
    sim.setFuel(ESimFuel::Lpg);
    sim.setErrors({0x00, 0x05, 0x02, 0x00});
    CBottomView* strip = frame.bottomView();
    settleUntil([&] { return strip->fuelText() != uiText(msg::kPetrolCaps); }, 4000);
    for (int i = 0; i < 20; ++i)
        frame.onRefreshTick();
    settleUntil([&] { return strip->faultShown(); }, 4000);
    s.shoot(&frame, shotOf(EViewKind::Main, "connected"));

    if (s.wants(shotOf(EViewKind::Display))) {
        frame.onCommand(kCmdDisplay);
        settle(1000);  // a few refresh ticks move the dials
        s.shoot(&frame, shotOf(EViewKind::Display));
    }

    if (s.wants(shotOf(EViewKind::ErrCodes))) {
        frame.onCommand(kCmdErrCodes);
        if (auto* v = dynamic_cast<CErrCodesView*>(frame.activeView()))
            v->onReadErrors();
        s.shoot(&frame, shotOf(EViewKind::ErrCodes));
    }
}

// The map correction screen: a map with some corrections, an L-shaped
// selection and the engine held at 2600 rpm / 5.5 ms.
void shootMapCorrection(SShotRun& r) {
    SShooter& s = r.s;
    CMainFrame& frame = r.frame;
    CDeviceDoor& door = r.door;
    CSimController& sim = r.sim;
    CQtUiHost& host = r.host;
    if (s.wantsAny(shotOf(EViewKind::MapCorr))) {
        CInjMapGrid edit;
        edit.loadFromSettings(door.recordSnapshot());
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
            door.mapRegionOperation(edit, e.op, e.amount);
        }
    }
    if (s.wantsAny(shotOf(EViewKind::MapCorr))) {
        sim.holdOperatingPoint(2600, 5.5);
        frame.onCommand(kCmdMapCorr);
        if (auto* v = dynamic_cast<CMapCorrView*>(frame.activeView())) {
            CInjMapGrid& g = v->mapArray()->grid();
            g.selectSpan(6, 3, 9, 3);
            g.selectSpan(9, 3, 9, 7);
            settleUntil([&] {
                frame.onRefreshTick();
                return g.markedSpeedBand() == mapSpeedBand(2600) && g.markedPetrolBand() == mapPetrolBand(5.5);
            }, 4000);
            v->mapArray()->update();
        }
        s.shoot(&frame, shotOf(EViewKind::MapCorr));
        if (auto* v = dynamic_cast<CMapCorrView*>(frame.activeView())) {
            CMapArray* a = v->mapArray();
            std::unique_ptr<QMenu> menu(a->buildContextMenu(&frame));
            menu->popup(a->mapToGlobal(a->cellRect(9, 5).center()));
            s.shoot(menu.get(), shotOf(EViewKind::MapCorr, "menu"));
            menu->hide();
            CMapValueDlg dlg(EMapRegionOp::Add, &host, &frame);
            dlg.show();
            s.shoot(&dlg, shotOf(EViewKind::MapCorr, "add"));
            dlg.hide();
        }
    }
}

// The settings screen with the advanced column disabled, then enabled.
void shootSettings(SShotRun& r) {
    SShooter& s = r.s;
    CMainFrame& frame = r.frame;
    CSimController& sim = r.sim;
    sim.setEngine(ESimEngine::Idle);
    bool& advancedOn = frame.screenState().settingsAdvanced;
    const bool advanced = advancedOn;
    advancedOn = false;
    frame.onCommand(kCmdSettings);
    s.shoot(&frame, shotOf(EViewKind::Settings));
    if (auto* v = dynamic_cast<CSettingsView*>(frame.activeView()))
        v->advancedBox()->click();
    s.shoot(&frame, shotOf(EViewKind::Settings, "advanced"));
    advancedOn = advanced;
}

// The live chart: a few seconds of the engine, then paused with the cursor,
// then a recording of them replayed with the replay bar.
void shootChart(SShotRun& r) {
    SShooter& s = r.s;
    CMainFrame& frame = r.frame;
    CDeviceDoor& door = r.door;
    CSimController& sim = r.sim;
    if (s.wantsAny(shotOf(EViewKind::Chart))) {
        sim.setEngine(ESimEngine::Idle);
        const std::string recording = QDir(s.dir).filePath(QStringLiteral("chart-%1.tsv").arg(s.suffix)).toStdString();
        frame.startRecording(recording);
        if (CPictureButton* button = frame.toolButtonFor(EViewKind::Chart))
            button->click();
        settle(1500);
        sim.holdOperatingPoint(3200, 7.0);
        settle(1500);
        sim.setFuel(ESimFuel::Petrol);
        settle(1200);
        frame.onRefreshTick();
        s.shoot(&frame, shotOf(EViewKind::Chart));
        if (auto* chart = dynamic_cast<CChartView*>(frame.activeView())) {
            chart->setPaused(true);
            chart->setSpanSeconds(10);
            chart->setCursorSeconds(chart->viewEnd() - 2.5);
        }
        s.shoot(&frame, shotOf(EViewKind::Chart, "paused"));
        frame.stopRecording();
        if (frame.openReplay(recording)) {
            frame.replayBar()->setSpeedIndex(1);
            settle(900);
            frame.replayBar()->setPlaying(false);
            frame.onRefreshTick();
            s.shoot(&frame, shotOf(EViewKind::Chart, "replay"));
            frame.leaveReplay();
            settleUntil([&] { return door.isConnected(); }, 8000);
        }
        QFile::remove(QString::fromStdString(recording));
        // Back to live: the replay is a gap in the chart; then the controller
        // falls silent for a few seconds, the values go stale.
        if (!s.wants(shotOf(EViewKind::Chart, "stale")) && !s.wants(shotOf(EViewKind::Display, "stale")))
            return;
        if (auto* chart = dynamic_cast<CChartView*>(frame.activeView())) {
            chart->setPaused(false);
            chart->setSpanSeconds(30);
        }
        settle(2500);
        sim.setSilent(true);
        settle(3300);
        frame.onRefreshTick();
        s.shoot(&frame, shotOf(EViewKind::Chart, "stale"));
        if (s.wants(shotOf(EViewKind::Display, "stale"))) {
            frame.onCommand(kCmdDisplay);
            frame.onRefreshTick();
            s.shoot(&frame, shotOf(EViewKind::Display, "stale"));
        }
        sim.setSilent(false);
        settleUntil([&] { return frame.bottomView()->linkShownState() != ELinkShown::Stale; }, 8000);
    }
}

// The screens of the table shown as they open (those without a scene of their own).
void shootPlainScreens(SShotRun& r) {
    SShooter& s = r.s;
    CMainFrame& frame = r.frame;
    for (const SScreenRow& row : screenTable().rows()) {
        if (!row.isScreen() || !row.shotName || row.stagedShot)
            continue;
        const QString name = QLatin1String(row.shotName);
        if (!s.wants(name))
            continue;
        frame.switchView(*row.kind);
        s.shoot(&frame, name);
    }
}

// Map creation with a drive's points, then the curve it computes.
void shootMapCreation(SShotRun& r) {
    SShooter& s = r.s;
    CMainFrame& frame = r.frame;
    CSimController& sim = r.sim;
    if (s.wants(shotOf(EViewKind::MapCreate, "data")) || s.wants(shotOf(EViewKind::Corr, "data"))) {
        sim.setEngine(ESimEngine::Drive);
        frame.switchView(EViewKind::MapCreate);
        if (auto* v = dynamic_cast<CMapCreateView*>(frame.activeView())) {
            fillDrive(v->session());
            v->refreshView();
            v->onStop();
            for (int i = 0; i < 3; ++i) {
                settle(150);
                frame.onRefreshTick();
            }
            s.shoot(&frame, shotOf(EViewKind::MapCreate, "data"));
            v->onComputeCorrections();
            settleUntil([&] { return frame.activeView() && frame.activeView()->kind() == EViewKind::Corr; }, 4000);
            if (auto* c = dynamic_cast<CCorrView*>(frame.activeView())) {
                c->chart()->selectPoint(4);
                frame.onRefreshTick();
            }
            s.shoot(&frame, shotOf(EViewKind::Corr, "data"));
        }
    }
}

// The workshop screens with data in them: the installation data and an
// inspection due, the engine on gas with cylinder 2 switched to petrol.
void shootWorkshopScreens(SShotRun& r) {
    SShooter& s = r.s;
    CMainFrame& frame = r.frame;
    CDeviceDoor& door = r.door;
    // The installation data and an inspection 1000 km (20 hours on gas) ahead,
    // entered as the fitter enters them: written to the controller.
    door.changeMountData(SMountData{"13/12/2026", "GAZMAX", 2.3, 1600, true});
    door.setInspection(1000);
    if (s.wantsAny(shotOf(EViewKind::Workshop)) || s.wants(shotOf(EViewKind::DevInfo, "data")) ||
        s.wants(QStringLiteral("dialog-vehicle")))
        fillExampleWorkshop(r.workshopDb, door.recordSnapshot().m_devInfo.m_serial);
    if (s.wants(shotOf(EViewKind::Workshop))) {
        frame.onCommand(kCmdWorkshop);
        if (auto* ws = dynamic_cast<CWorkshopView*>(frame.activeView())) {
            settleUntil([&] { return ws->idle(); }, 4000);
            // The older visit with its failed write and the errors cleared.
            if (ws->visitList()->topLevelItemCount() > 1)
                ws->visitList()->setCurrentItem(ws->visitList()->topLevelItem(1));
        }
        s.shoot(&frame, shotOf(EViewKind::Workshop));
    }
    if (s.wants(shotOf(EViewKind::Workshop, "search"))) {
        frame.onCommand(kCmdWorkshop);
        if (auto* ws = dynamic_cast<CWorkshopView*>(frame.activeView())) {
            ws->searchField()->setText(QStringLiteral("kr 7"));
            ws->searchNow();
            settleUntil([&] { return ws->idle(); }, 4000);
        }
        s.shoot(&frame, shotOf(EViewKind::Workshop, "search"));
    }
    if (s.wants(QStringLiteral("dialog-vehicle"))) {
        CWorkshopScreen reader(r.workshopDb);
        const std::string serial = door.recordSnapshot().m_devInfo.m_serial;
        CVehicleDialog dlg(serial, reader.vehicle(serial), {}, &frame);
        dlg.show();
        dlg.adjustSize();
        s.shoot(&dlg, QStringLiteral("dialog-vehicle"));
        dlg.field(CVehicleDialog::Vin)->setText(QStringLiteral("TMBJJ7NE8G012345O"));
        dlg.accept();
        s.shoot(&dlg, QStringLiteral("dialog-vehicle-refused"));
        dlg.hide();
    }
    if (s.wants(shotOf(EViewKind::DevInfo, "data"))) {
        frame.switchView(EViewKind::DevInfo);
        s.shoot(&frame, shotOf(EViewKind::DevInfo, "data"));
    }
    if (s.wants(shotOf(EViewKind::FuelSensor, "level"))) {
        frame.switchView(EViewKind::FuelSensor);
        for (int i = 0; i < CFuelLampDriver::kTicksPerRefresh; ++i)
            frame.activeView()->onTimerTick();
        s.shoot(&frame, shotOf(EViewKind::FuelSensor, "level"));
    }
    // The service screen on gas, the only fuel its cylinders can be switched on.
    if (s.wants(shotOf(EViewKind::ServiceTools, "gas"))) {
        r.sim.setFuel(ESimFuel::Lpg);
        CBottomView* strip = frame.bottomView();
        settleUntil([&] {
            frame.onRefreshTick();
            return strip->fuelText() != uiText(msg::kPetrolCaps);
        }, 4000);
    }
    door.setServiceMask(0xFD);
    if (s.wants(shotOf(EViewKind::ServiceTools, "gas"))) {
        frame.switchView(EViewKind::ServiceTools);
        settle(300);
        s.shoot(&frame, shotOf(EViewKind::ServiceTools, "gas"));
    }
    if (s.wantsAny(QStringLiteral("dialog-")))
        shootWorkshopDialogs(s, &frame, door, r.host);
}

// Menus, boxes and dialogs of the frame.
void shootFrameDialogs(SShotRun& r) {
    SShooter& s = r.s;
    CMainFrame& frame = r.frame;
    CQtUiHost& host = r.host;
    // The language menu with its flags and tick.
    QMenu* langMenu = frame.topMenu(1);
    langMenu->popup(frame.mapToGlobal(QPoint(40, 20)));
    s.shoot(langMenu, QStringLiteral("menu-language"));
    langMenu->hide();

    // The file menu with the recording commands, and the span question of
    // saving the kept drive's last minutes.
    QMenu* fileMenu = frame.topMenu(0);
    fileMenu->popup(frame.mapToGlobal(QPoint(8, 20)));
    s.shoot(fileMenu, QStringLiteral("menu-file"));
    fileMenu->hide();
    {
        const std::unique_ptr<QInputDialog> span = CRecordingControl::buildSpanDialog(&frame);
        span->show();
        span->adjustSize();
        s.shoot(span.get(), QStringLiteral("drive-save-span"));
        span->hide();
    }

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

    // Restoring a settings backup: the list, and its question.
    if (s.wantsAny(QStringLiteral("restore-backup"))) {
        std::vector<SRestoreEntry> backups;
        const char* dates[] = {"2026-12-13 09:41:07", "2026-12-12 16:05:33", "2026-11-28 11:20:00"};
        const int counts[] = {3, 0, 41};
        for (int i = 0; i < 3; ++i)
            backups.push_back({{std::string("/Backups/ORB123/") + dates[i] + ".ssf", "ORB123", dates[i]},
                               counts[i]});
        CRestoreDialog restore(backups, &frame);
        restore.show();
        restore.adjustSize();
        s.shoot(&restore, QStringLiteral("restore-backup"));
        restore.hide();
        std::unique_ptr<QMessageBox> ask(CQtUiHost::buildMessageBox(
            &frame, uiText(msg::kRestoreBackupQuestion) + QString::fromLatin1(dates[0]) + QStringLiteral("?"),
            EMsgIcon::Question, EMsgButtons::YesNo));
        ask->show();
        s.shoot(ask.get(), QStringLiteral("restore-backup-question"));
        ask->hide();
    }
}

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
    {
        CQtUiHost host;
        CDeviceDoor door(catalogue);
        door.setUiHost(&host);
        // The workshop database of this run: its own file, filled with examples below.
        QTemporaryDir workshopDir;
        const std::string workshopDb = workshopDir.filePath(QStringLiteral("workshop.db")).toStdString();
        door.setWorkshopRecord(std::make_unique<CWorkshopRecord>(workshopDb, "q385"));
        CDocDeviceActions device(door);
        CMainFrame frame(device, host);
        frame.resize(client);
        frame.show();
        frame.refreshTexts();

        // Before the controller answers: the start view with DEMO, the strip in red.
        s.shoot(&frame, shotOf(EViewKind::Main));

        SShotRun run{s, frame, door, sim, host, workshopDb};
        shootConnected(run);
        shootMapCorrection(run);
        shootSettings(run);
        if (s.wantsAny(shotOf(EViewKind::AutoSetup)))
            shootAutoSetup(s, frame, door);
        shootChart(run);
        shootPlainScreens(run);
        shootMapCreation(run);
        shootWorkshopScreens(run);
        shootFrameDialogs(run);

        frame.hide();
    }
    sim.stop();
}

}  // namespace

QStringList renderScreenshots(const QString& directory, const QList<int>& languages, const QSize& screen,
                              const QStringList& only, const QSize& window) {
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
    s.only = only;
    int before = uiLanguage();
    struct SShot {
        QSize screen;  // the work area CScreenInfo measures
        QSize client;  // the window's inside
        QString name;
    };
    QList<SShot> shots;
    if (window.isValid()) {
        // That inside only, on a screen just large enough for it and its title bar.
        shots.append({QSize(window.width(), window.height() + CMainFrame::kTitleBarGuess), window,
                      QStringLiteral("%1x%2").arg(window.width()).arg(window.height())});
    } else if (screen.isValid()) {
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
            // Pictures in the dark palette say so in their names.
            s.suffix = QStringLiteral("%1_%2%3")
                           .arg(uiLanguageCode(lang), shot.name,
                                darkPaletteInUse() ? QStringLiteral("-dark") : QString());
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
