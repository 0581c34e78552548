/*
 * The main window: a menu bar, a tool bar of picture buttons built from the screen table, an upper
 * pane that holds one screen view at a time, a fixed-height strip below it and a replay bar at the
 * bottom. buildPieces joins the background pieces (error poller, reconnector, recording, replay,
 * edit undo, backup restore) to the frame through hook structs, so each one reaches the strip, the
 * view and the other pieces only through the frame. Menus, keys, buttons and screens all send
 * command ids to onCommand, which opens a screen from the table or runs an action. Device commands
 * run through m_runner, and while one runs every other command is dropped and closing is put off.
 * A 300 ms refresh timer, started by the live diagnostics, a replay or a connection command,
 * drives the strip, the chart history, the recording file and the shown view.
 */
#include "mainframe.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "aboutdialog.h"
#include "drivediagnosisdialog.h"
#include "framemenus.h"
#include "maparray.h"
#include "mapcorrview.h"
#include "backuprestore.h"
#include "bottomview.h"
#include "commandrunner.h"
#include "connectionpanel.h"
#include "controls/fittext.h"
#include "controls/picturebutton.h"
#include "controls/svgpicture.h"
#include "editundo.h"
#include "errorpoller.h"
#include "platform/uiwork.h"
#include "reconnector.h"
#include "recordingcontrol.h"
#include "replaybar.h"
#include "replaycontrol.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "screens/drivediagnosis.h"
#include "screens/workshopactions.h"
#include "screens/livevalues.h"
#include "screens/toolbarcaptions.h"
#include "settingsview.h"
#include "thememenu.h"
#include "qtscale.h"
#include "lang/messages.h"
#include "uitext.h"
#include "lang/language.h"
#include "lang/resources.h"
#include "lang/texttables.h"
#include "lang/catalogue.h"
#include "lang/translate.h"
#include "screens/menumnemonics.h"

namespace {

// The manual folder: beside the program (the build's copy with its pictures),
// then the installed share, then the build tree's link to the sources.
QString documentationDirectory() {
    // Candidates are tried in the order resourceCandidates gives them, and the first one that
    // exists as a directory wins. An empty result means no folder was found, and openDocumentation
    // then shows its warning.
    for (const std::string& c : resourceCandidates("Doc"))
        if (QFileInfo(QString::fromStdString(c)).isDir())
            return QDir(QString::fromStdString(c)).absolutePath();
    return QString();
}

}  // namespace


// The order of steps matters: the host learns the window first, the runner exists before the
// menus, the tool bar and the hooks that capture it, and the strip and replay bar exist before
// buildPieces hands them out. The constructor ends on the start view with its texts in the current
// language.
CMainFrame::CMainFrame(IDeviceActions& device, CQtUiHost& host, QWidget* parent)
    : QMainWindow(parent), m_device(device), m_host(host) {
    initGuiResources();
    // The application owns the frame through a unique_ptr, so closing the window must not let Qt
    // delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_host.setMainWindow(this);
    m_runner = new CCommandRunner(host, this, this);
    // A close that closeEvent put off because a command was running is tried again once the
    // command ends. The zero-delay timer lets the runner finish returning before close() runs.
    m_runner->setFinishedHook([this] {
        if (m_closePending)
            QTimer::singleShot(0, this, [this] { close(); });
    });
    // The timer is created stopped. Only startRefreshTimer starts it, so there are no ticks before
    // live data, a replay or a connection exists.
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(300);
    QObject::connect(m_refreshTimer, &QTimer::timeout, this, [this] { onRefreshTick(); });

    const CScreenInfo& s = screenInfo();
    QFont appFont = font();
    appFont.setPixelSize(scaledFontPixels(-13));
    setFont(appFont);

    // Menu items feed onCommand. Showing the connection menu rebuilds its port list first, and
    // choosing a port connects to it at once.
    m_menus = std::make_unique<CFrameMenus>(*this, CFrameMenus::SHooks{
                                                       .command = [this](int id) { onCommand(id); },
                                                       .language = [this](int language) { onLanguage(language); },
                                                       .connectionMenuShown = [this] { updatePortMenu(); },
                                                       .portChosen = [this](int port) { choosePort(port); },
                                                   });
    buildToolBar();

    // The upper pane takes whatever the window leaves; the strip keeps its scaled
    // height. Both span the whole width, and the shown view fills the upper pane.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_upperPane = new QWidget(central);
    // The pane never shrinks below the scaled 600 by 300 design size, even when the window is made
    // smaller.
    m_upperPane->setMinimumSize(s.scaleX(600), s.scaleY(300));
    m_paneLayout = new QVBoxLayout(m_upperPane);
    m_paneLayout->setContentsMargins(0, 0, 0, 0);
    m_paneLayout->setSpacing(0);
    m_bottomView = new CBottomView(device, *m_runner, host, central);
    m_bottomView->setFixedHeight(s.scaleY(kLowerPaneDesignHeight));
    // A click on the fault indicator goes through onCommand like the menu item, so it is dropped
    // while a command runs.
    m_bottomView->onFaultClicked = [this] { onCommand(kCmdErrCodes); };
    layout->addWidget(m_upperPane, 1);
    layout->addWidget(m_bottomView, 0);
    // As a bottom tool bar, the replay bar sits below the central widget, under the strip.
    m_replayBar = new CReplayBar(this);
    addToolBar(Qt::BottomToolBarArea, m_replayBar);
    setCentralWidget(central);
    // This runs after the central widget is built, because the hooks use m_bottomView and
    // CReplayControl takes *m_replayBar.
    buildPieces();

    // When the link is lost, the strip and the view change and the reconnector is asked to try
    // again (onLinkLost).
    QObject::connect(&host, &CQtUiHost::linkLostEvent, this, [this] { onLinkLost(); });
    // Live samples flow: the strip and the screen refresh from the store.
    QObject::connect(&host, &CQtUiHost::diagnosticsStartedEvent, this, [this] { startRefreshTimer(); });
    QObject::connect(&host, &CQtUiHost::connectionEvent, this, [this](bool up) {
        // A calibration's summary belongs to the connection it was made on.
        if (!up)
            m_screens.calibOutcome.clear();
        m_bottomView->setConnectionState(up);
        if (m_view)
            m_view->refreshView();
        updateTitle();
    });
    QObject::connect(&host, &CQtUiHost::deviceFaultEvent, this,
                     [this](bool fault) { m_bottomView->setDeviceErrorState(fault); });

    // The window starts at the full scaled screen size at the origin. placeOnScreen can later fit
    // it to the available area.
    resize(s.width(), s.height());
    move(0, 0);
    // A view must exist before refreshTexts, which refreshes it along with the menus and buttons.
    switchView(EViewKind::Main);
    m_bottomView->resetDisplay();
    // The strip shows the device's state at the moment the window is built, whatever happened
    // before.
    m_bottomView->setConnectionState(m_device.isConnected());
    refreshTexts();
}

CMainFrame::~CMainFrame() {
    // The timer stops first so that no tick reaches the poller while it is being deleted.
    m_refreshTimer->stop();
    // The background work ends before the strip and the screens it reports to.
    delete m_errorPoller;
    delete m_reconnector;
    // The pointers are reset because reconnecting() tests m_reconnector for null after this point.
    m_errorPoller = nullptr;
    m_reconnector = nullptr;
}

void CMainFrame::buildPieces() {
    // The periodic error read gives way to the user's command.
    m_errorPoller = new CErrorPoller(m_device, [this] { return m_runner->isRunning(); }, this);
    m_errorPoller->onFault = [this](bool fault) { m_bottomView->setDeviceErrorState(fault); };

    // The user's command, or the last error read still trying its attempts, owns
    // the device meanwhile: a reconnection would close the port under it.
    m_reconnector = new CReconnector(m_device, this);
    m_reconnector->setHooks({
        .deviceBusy = [this] { return m_runner->isRunning() || m_errorPoller->busy(); },
        .linkShown =
            [this](bool up) {
                m_bottomView->setConnectionState(up);
                // The connection panel shows what this attempt's scan found.
                if (m_view && m_view->kind() == EViewKind::Main)
                    m_view->refreshView();
            },
        .reconnected =
            [this] {
                // A reconnection can reach a different controller, so the undo history notes the
                // controller before the view redraws.
                m_undo->noteController();
                if (m_view)
                    m_view->refreshView();
            },
    });
    // Before each command, the runner waits for the reconnector's and the poller's current work to
    // end, so the command has the device to itself.
    m_runner->setBeforeRunHook([this] { waitForBackgroundWork(); });

    m_recording = std::make_unique<CRecordingControl>(m_device, m_host, *m_runner);
    m_recording->onChanged = [this] { updateRecordingActions(); };

    // The replay is given the screens' chart histories. When it swaps them, the historyReplaced
    // hook tells the shown view.
    m_replay = std::make_unique<CReplayControl>(m_device, m_host, *m_runner, *m_replayBar,
                                                m_screens.chartHistories);
    m_replay->setHooks({
        .beforeStart =
            [this] {
                // While a replay runs, no recording is written and no reconnection is attempted.
                stopRecording();
                m_reconnector->stop();
            },
        .historyReplaced =
            [this] {
                if (m_view)
                    m_view->historyReplaced();
            },
        .started =
            [this] {
                m_bottomView->setConnectionState(m_device.isConnected());
                updateRecordingActions();
                startRefreshTimer();
            },
        .left =
            [this] {
                m_bottomView->resetDisplay();
                m_bottomView->setConnectionState(m_device.isConnected());
                if (m_view)
                    m_view->refreshView();
                updateRecordingActions();
                // After a replay is left without a live connection, a reconnection is asked for at
                // once instead of waiting.
                if (!m_device.isConnected())
                    m_reconnector->now();
            },
    });

    m_undo = std::make_unique<CEditUndo>(m_device, m_host, *m_runner, m_screens.editHistory);
    // showEdit redraws the view if it is the edit's screen. Otherwise it switches only when the
    // edit allows replacing and the current view can be left, and if neither holds the edit is not
    // shown.
    m_undo->setHooks({
        .reconnecting = [this] { return reconnecting(); },
        .showEdit =
            [this](EViewKind kind, bool mayReplace) {
                if (m_view && m_view->kind() == kind)
                    m_view->refreshView();
                else if (mayReplace && canLeaveView())
                    switchView(kind);
            },
    });
    m_undo->setActions(commandAction(kCmdUndo), commandAction(kCmdRedo), m_menus->undoList());
    // The selection's edits act on the map screen only.
    connect(m_menus->editMenu(), &QMenu::aboutToShow, this, [this] {
        // The enabled state is worked out each time the menu opens, from whether the current view
        // is the map screen.
        const bool map = dynamic_cast<CMapCorrView*>(m_view.data()) != nullptr;
        for (int id : {kCmdMapInterpolate, kCmdMapSmooth, kCmdMapScale, kCmdMapCopy, kCmdMapPaste})
            if (QAction* a = commandAction(id))
                a->setEnabled(map);
    });

    m_backupRestore = std::make_unique<CBackupRestore>(m_device, m_host, *m_runner, this);
    // A restore may start only when the current view can be left, the same test the tool bar uses.
    m_backupRestore->setHooks({
        .mayStart = [this] { return canLeaveView(); },
        .written =
            [this] {
                // The steps before it would undo parts of it; the screen shows
                // what the record holds now.
                m_undo->forget();
                if (m_view)
                    m_view->refreshView();
            },
    });
}


void CMainFrame::bindKeys() {
    // The menu keys are bound first; then each tool-bar row that has a key gets a window action of
    // its own.
    m_menus->bindKeys();
    // The tool-bar screens' keys work wherever the focus is in the window; they
    // are not menu items, so they live on the window itself.
    for (const SScreenRow* row : m_toolRows) {
        if (!row->hasKey())
            continue;
        auto* a = new QAction(this);
        a->setShortcut(row->keySequence());
        a->setShortcutContext(Qt::WindowShortcut);
        const int id = row->command;
        QObject::connect(a, &QAction::triggered, this, [this, id] {
            onCommand(id);
            // Pressed states are updated after the command, so the button matching the newly shown
            // view appears checked.
            updatePressedStates();
        });
        addAction(a);
    }
}

void CMainFrame::buildToolBar() {
    m_toolBar = addToolBar(QStringLiteral("ORBINA Q385"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    // With no context menu and a hidden toggle action, the user cannot hide the bar.
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_toolBar->toggleViewAction()->setVisible(false);
    m_toolBar->layout()->setSpacing(1);
    m_toolBar->layout()->setContentsMargins(2, 1, 2, 1);
    QFont captionFont = font();
    captionFont.setPixelSize(scaledFontPixels(-12));
    // m_toolRows and m_toolButtons are parallel: index i of one belongs to index i of the other.
    // toolButtonFor, updatePressedStates and refreshTexts all rely on this.
    m_toolRows = screenTable().toolBarRows();
    const int count = int(m_toolRows.size());
    for (const SScreenRow* row : m_toolRows) {
        auto* b = new CPictureButton(QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(row->picture)), m_toolBar);
        b->setFont(captionFont);
        // The design width is for the original eleven buttons: more share the same row.
        b->setFixedSize(b->sizeHint().width() * 11 / count, b->sizeHint().height());
        const int id = row->command;
        QObject::connect(b, &QAbstractButton::clicked, this, [this, id] {
            onCommand(id);
            updatePressedStates();
        });
        m_toolBar->addWidget(b);
        m_toolButtons.push_back(b);
    }
    // Keys are bound here because bindKeys reads m_toolRows, which is filled above.
    bindKeys();
}

CPictureButton* CMainFrame::toolButtonFor(EViewKind kind) const {
    // The search is linear over the parallel lists. It returns null when no button shows that
    // kind.
    for (size_t i = 0; i < m_toolRows.size(); ++i)
        if (m_toolRows[i]->kind == kind)
            return m_toolButtons[i];
    return nullptr;
}

QAction* CMainFrame::commandAction(int id) const { return m_menus->commandAction(id); }

int CMainFrame::upperPaneHeight() const { return m_upperPane->height(); }
int CMainFrame::lowerPaneHeight() const { return m_bottomView->height(); }

void CMainFrame::setViewCreator(EViewKind kind, TViewCreator creator) {
    // A registered creator replaces any earlier one for the kind and takes precedence over the
    // table's factory in switchView.
    m_creators[kind] = std::move(creator);
}

SViewContext CMainFrame::viewContext() {
    // The context points into objects the frame owns, so a view may use it only while the frame
    // lives.
    SViewContext c;
    c.device = &m_device;
    c.runner = m_runner;
    c.host = &m_host;
    c.strip = m_bottomView;
    c.state = &m_screens;
    return c;
}

void CMainFrame::switchView(EViewKind kind) {
    // The old view goes first; the new one is created in its place.
    if (m_view) {
        // m_view is cleared before the delete, so code that runs while the old view is being
        // destroyed finds no current view.
        CMainMenuView* old = m_view;
        m_view = nullptr;
        old->hide();
        delete old;
    }
    CMainMenuView* v = nullptr;
    SViewContext ctx = viewContext();
    auto it = m_creators.find(kind);
    // The lookup order is: a registered creator, then the table row's factory, then the start view
    // as a fallback.
    if (it != m_creators.end() && it->second)
        v = it->second(ctx, m_upperPane);
    if (!v)
        if (const SScreenRow* row = screenTable().row(kind); row && row->factory)
            v = row->factory(ctx, m_upperPane);
    // The fallback recurses only once. If the start view itself cannot be built, m_view stays null
    // and the pressed states are left unchanged.
    if (!v) {
        // Not a screen of the table: the start view stands in.
        if (kind == EViewKind::Main)
            return;
        switchView(EViewKind::Main);
        return;
    }
    connectView(v);
    m_paneLayout->addWidget(v);
    v->setGeometry(m_upperPane->rect());
    m_view = v;
    // m_viewSerial counts views built; it goes up only when a switch succeeds.
    ++m_viewSerial;
    // The steps run in order: first setup, then the first refresh, and only then is the view
    // shown.
    v->initialUpdate();
    v->refreshView();
    v->show();
    updatePressedStates();
}

void CMainFrame::connectView(CMainMenuView* v) {
    // What a screen asks may replace it: the frame does it once the screen's
    // handler has returned.
    QObject::connect(v, &CMainMenuView::commandRequested, this,
                     [this](int id) { QTimer::singleShot(0, this, [this, id] { onCommand(id); }); });
    // The fuel name of every text follows the installation (this screen's too).
    QObject::connect(v, &CMainMenuView::fuelNameChanged, this,
                     [this] { QTimer::singleShot(0, this, [this] { refreshTexts(); }); });
    // A recorded edit refreshes the undo and redo items and the undo list.
    QObject::connect(v, &CMainMenuView::editRecorded, this, [this] { updateEditActions(); });
}

bool CMainFrame::canLeaveView() const {
    if (!m_view)
        return true;
    const SScreenRow* row = screenTable().row(m_view->kind());
    // Only a screen whose row is marked holdsWhileWorking can keep the window, and only while it
    // reports work in progress.
    return !(row && row->holdsWhileWorking && m_view->isWorking());
}

void CMainFrame::updatePressedStates() {
    const bool canLeave = canLeaveView();
    for (size_t i = 0; i < m_toolButtons.size(); ++i) {
        const SScreenRow* row = m_toolRows[i];
        bool pressed = false;
        // A holding screen's button always stays pressed. Any other screen's button is pressed
        // only while its view can be left, so a busy holding screen shows as released elsewhere.
        if (row->isScreen() && m_view && m_view->kind() == *row->kind)
            pressed = row->holdsWhileWorking || canLeave;
        m_toolButtons[i]->setChecked(pressed);
    }
}

void CMainFrame::showScreen(const SScreenRow& row) {
    // Again on the screen that hears its command: it is kept and told.
    if (row.shown == EScreenShown::Repeat && m_view && m_view->kind() == *row.kind) {
        m_view->commandRepeated();
        return;
    }
    // A busy holding screen keeps the window: the command is dropped without any notice.
    if (!canLeaveView())
        return;
    switchView(*row.kind);
    // switchView can leave no view when even the start screen cannot be built.
    if (!m_view)
        return;
    // Reload screens read their data from the device again. Repeat screens opened fresh also get
    // their repeat call.
    if (row.shown == EScreenShown::Reload)
        m_view->reloadFromDevice();
    else if (row.shown == EScreenShown::Repeat)
        m_view->commandRepeated();
}

void CMainFrame::onCommand(int id) {
    // Every command is dropped while one is running, including keys, buttons and commands posted
    // by screens.
    if (m_runner->isRunning())
        return;
    // Table screens go to showScreen; every other id falls through to the switch below.
    if (const SScreenRow* row = screenTable().rowOfCommand(id); row && row->isScreen()) {
        showScreen(*row);
        return;
    }
    switch (id) {
    case kCmdAfterMapCreate:
        // Posted by map creation when it has finished: no idle test.
        switchView(EViewKind::Corr);
        if (m_view)
            m_view->reloadFromDevice();
        break;
    case kCmdFactorySettings: factorySettings(); break;
    case kCmdLoadSettings: loadSettings(); break;
    case kCmdSaveSettings: saveSettings(); break;
    case kCmdRestoreBackup: m_backupRestore->run(); break;
    case kCmdExit: close(); break;
    case kCmdDocumentation: openDocumentation(); break;
    case kCmdAbout: showAbout(); break;
    case kCmdRecordStart: m_recording->choose(this); break;
    case kCmdRecordStop: stopRecording(); break;
    case kCmdDriveSave: m_recording->chooseKeptDrive(this); break;
    case kCmdReplayOpen: m_replay->choose(this); break;
    case kCmdReplayLeave: leaveReplay(); break;
    case kCmdDriveDiagnosis: diagnoseDrive(); break;
    case kCmdConnect: connectToChosenPort(); break;
    case kCmdRescan: rescanPorts(); break;
    case kCmdDemo: startDemo(); break;
    case kCmdConnectionChecks: showConnectionChecks(); break;
    case kCmdUndo: undoEdit(); break;
    case kCmdRedo: redoEdit(); break;
    case kCmdMapInterpolate:
    case kCmdMapSmooth:
    case kCmdMapScale:
    case kCmdMapCopy:
    case kCmdMapPaste: mapSelectionCommand(id); break;
    default:
        // Ids that match no case are tried as language choices, and languageOfCommand gives a
        // negative value for none.
        if (const int language = languageOfCommand(id); language >= 0)
            onLanguage(language);
        break;
    }
}

void CMainFrame::onLanguage(int language) {
    if (language < 0 || language >= kLanguageCount)
        return;
    // Choosing the current language again does nothing, except for Polish.
    if (language == uiLanguage() && language != 0) {
        // The menu's check mark is set again, so clicking the current language leaves it checked.
        m_menus->languageAction(language)->setChecked(true);
        return;
    }
    // The language is set first, then the device is told, and then every text is rebuilt in the
    // new language.
    setUiLanguage(language);
    m_device.languageChanged();
    refreshTexts();
}

void CMainFrame::refreshTexts() {
    // The CNG switch state is kept here, so onRefreshTick can see when the fuel name must change.
    m_cngShown = cngSwitch();
    m_menus->retranslate(m_host);
    m_replayBar->retranslate();
    updateRecordingActions();
    updateEditActions();
    // The caption set depends on the language, and the captions come from that set for each row.
    const int set = toolBarSetForLanguage(uiLanguage());
    for (size_t i = 0; i < m_toolButtons.size(); ++i) {
        const SScreenRow& row = *m_toolRows[i];
        m_toolButtons[i]->setKeyHint(row.keySequence().toString(QKeySequence::NativeText));
        m_toolButtons[i]->setCaption(QString::fromStdString(toolBarCaption(row, set)));
    }
    // Fitting comes after the captions are set, because it measures the new texts.
    fitToolBarCaptions();
    if (m_view)
        m_view->refreshView();
    m_bottomView->resetDisplay();
    m_bottomView->setConnectionState(m_device.isConnected());
    updateTitle();
}


void CMainFrame::updateEditActions() { m_undo->updateActions(); }

void CMainFrame::mapSelectionCommand(int id) {
    // The command is ignored unless the map screen is shown; the grid's own handlers do the work.
    auto* view = dynamic_cast<CMapCorrView*>(m_view.data());
    if (!view)
        return;
    CMapArray* grid = view->mapArray();
    switch (id) {
    case kCmdMapInterpolate: grid->onInterpolate(EMapAlong::Both); break;
    case kCmdMapSmooth: grid->onSmooth(); break;
    case kCmdMapScale: grid->onScale(); break;
    case kCmdMapCopy: grid->onCopy(); break;
    case kCmdMapPaste: grid->onPaste(); break;
    default: break;
    }
}

void CMainFrame::undoEdit() { m_undo->move(EHistoryMove::Undo); }

void CMainFrame::redoEdit() { m_undo->move(EHistoryMove::Redo); }

void CMainFrame::resizeEvent(QResizeEvent* e) {
    // The base class resizes first, so width() below is already the new width.
    QMainWindow::resizeEvent(e);
    layoutToolBar();
    // The menu bar's captions and its menus grow with the window as its other texts do.
    QFont menuFont = menuBar()->font();
    // The font size follows the new window width, like the window's other texts.
    menuFont.setPixelSize(captionFontPixels(-13, width()));
    QList<QWidget*> captions{menuBar()};
    // Every QMenu child is included, submenus among them. setFont is called only where the font
    // differs.
    for (QMenu* m : findChildren<QMenu*>())
        captions << m;
    for (QWidget* w : captions)
        if (w->font() != menuFont)
            w->setFont(menuFont);
}

void CMainFrame::layoutToolBar() {
    // A wider window gives the buttons a share of its width (up to twice as
    // wide), so that the captions get room instead of the bar ending half-way.
    // The design width is for the original eleven buttons: more share the same row.
    if (m_toolButtons.empty())
        return;
    const int count = int(m_toolButtons.size());
    QSize design = m_toolButtons[0]->sizeHint();
    // For example, with twelve buttons of design width 88 in a window 1200 pixels wide: least =
    // 80, room = (1200 - 4 - 12) / 12 = 98, and qBound(80, 98, 176) gives 98.
    const int least = design.width() * 11 / count;
    int room = (width() - 4 - count) / count;
    int w = qBound(least, room, design.width() * 2);
    // An unchanged width returns early and skips the costly caption fitting.
    if (m_toolButtons[0]->width() == w)
        return;
    for (CPictureButton* b : m_toolButtons)
        b->setFixedSize(w, design.height());
    fitToolBarCaptions();
}

void CMainFrame::fitToolBarCaptions() {
    // One font for all captions: the largest in which every one of them fits with
    // its words whole. The picture gives up height before the font gets too small
    // to read (scripts with tall lines); long words in narrow buttons (a small
    // screen) take a narrower cut of the font rather than a smaller one.
    constexpr int kReadable = kReadableFontPixels;
    // base is the window's font; only its pixel size is set below.
    QFont base = font();
    // The window's font rule: captions grow with the window's width as its
    // text does, up to a comfortable size.
    base.setPixelSize(qMin(kLargestFontPixels - 4,
                           qMax(scaledFontPixels(-12), scaledFontPixels(-12) * width() / CScreenInfo::kDesignWidth)));
    QFont best = base;
    int bestShare = 0, bestSize = 0;
    // The search tries each stretch from widest to narrowest, and for each one the picture shares
    // from largest to smallest. A trial's size is the smallest size that fits across all buttons.
    // The largest trial is kept, and the search stops at the first one that reaches the readable
    // size.
    for (int stretch : {100, 88, 76, 66}) {
        QFont captionFont = base;
        captionFont.setStretch(stretch);
        for (int share : {50, 44, 38, 32}) {
            int common = captionFont.pixelSize();
            for (CPictureButton* b : m_toolButtons) {
                b->setPictureShare(share);
                common = qMin(common, fitFont(captionFont, b->captionBox(), b->caption(), true).pixelSize());
            }
            if (common > bestSize) {
                bestSize = common;
                bestShare = share;
                best = captionFont;
            }
            if (common >= kReadable)
                break;
        }
        if (bestSize >= kReadable)
            break;
    }
    // The winning stretch, share and size are applied to every button together, so all captions
    // match.
    best.setPixelSize(bestSize);
    for (CPictureButton* b : m_toolButtons) {
        b->setPictureShare(bestShare);
        b->setBreakHints(false);
        b->setFont(best);
    }
}

void CMainFrame::updateTitle() {
    // The title is the fixed window title followed by the connected controller's mark.
    QString title = QString::fromUtf8(kMessageTitle);
    title += QString::fromUtf8(m_device.controllerTraits().titleMark);
    setWindowTitle(title);
}

QMargins CMainFrame::windowFrameMargins() const {
    // While the frame geometry equals the client size, the window manager has not decorated the
    // window yet, and the margins count as zero.
    QMargins m = frameGeometry().size() != size()
                     ? QMargins(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                                frameGeometry().right() - geometry().right(),
                                frameGeometry().bottom() - geometry().bottom())
                     : QMargins();
    // A hidden window with no known title bar gets a guessed one, so its placement still leaves
    // room for it.
    if (m.top() <= 0 && !isVisible())
        m = QMargins(1, kTitleBarGuess, 1, 1);
    return m;
}

void CMainFrame::placeOnScreen(const QRect& available) {
    // A maximized or full-screen window keeps the geometry its state gives it.
    if (isMaximized() || isFullScreen())
        return;
    QMargins m = windowFrameMargins();
    const CScreenInfo& s = screenInfo();
    // For example, with a 1366 by 768 scaled screen, a 1366 by 728 available area and margins (1,
    // 30, 1, 1), the size is 1364 by 697, or the minimum size hint if that is larger.
    int w = qMin(s.width(), available.width()) - m.left() - m.right();
    int h = qMin(s.height(), available.height()) - m.top() - m.bottom();
    resize(qMax(w, minimumSizeHint().width()), qMax(h, minimumSizeHint().height()));
    move(available.topLeft());
}

void CMainFrame::startConnection() {
    // The connection starts only once; later calls return at once.
    if (m_started)
        return;
    m_started = true;
    // An empty result from runReported counts as failure, the same as a false return from startUp.
    const bool up = m_runner->runReported([this] { return m_device.startUp(); }, uiText(msg::kConnecting))
                        .value_or(false);
    m_bottomView->setConnectionState(m_device.isConnected());
    m_undo->noteController();
    if (m_view)
        m_view->refreshView();
    updateTitle();
    // The refresh timer starts with the live diagnostics (diagnosticsStartedEvent),
    // not for a controller without them.
    if (!up || !m_device.isConnected())
        m_reconnector->afterFailure();
}

void CMainFrame::startRefreshTimer() {
    // Calling this again while the timer runs does not restart its interval.
    if (!m_refreshTimer->isActive())
        m_refreshTimer->start();
}

bool CMainFrame::refreshTimerActive() const { return m_refreshTimer->isActive(); }

bool CMainFrame::reconnectPending() const { return m_reconnector->pending(); }

// The null test covers calls made after the destructor has reset the pointer.
bool CMainFrame::reconnecting() const { return m_reconnector && m_reconnector->running(); }

void CMainFrame::onReconnectTimer() { m_reconnector->attempt(); }

CTickCountdown& CMainFrame::errorPollCountdown() { return m_errorPoller->countdown(); }

void CMainFrame::onRefreshTick() {
    // The fuel name follows the installation (LPG or CNG) read from the controller.
    if (cngSwitch() != m_cngShown)
        refreshTexts();
    // Each tick runs in order: write the recording, refresh the strip and the chart history, tick
    // the view and the error poll, then update the indicators and the title.
    m_recording->write();
    m_bottomView->refreshFromSample();
    feedChartHistory();
    if (m_view)
        m_view->onTimerTick();
    m_errorPoller->tick();
    m_bottomView->setConnectionState(m_device.isConnected());
    updatePressedStates();
    updateTitle();
}

void CMainFrame::feedChartHistory() {
    if (!m_device.isConnected())
        return;
    // The newest few of the store: at eight samples a second a tick finds far fewer.
    SDiagSettings settings;
    // The settings are filled by newestSamples and are used to convert each sample it returns.
    const std::vector<CDiag> samples = m_device.newestSamples(64, settings);
    std::vector<SLiveValues> run;
    run.reserve(samples.size());
    for (const CDiag& s : samples)
        run.push_back(liveValuesFromSample(s, settings));
    // When the store holds no samples, the device's latest single values stand in, if it has any.
    if (run.empty())
        if (auto v = m_device.newestValues())
            run.push_back(*v);
    // New values are appended to the current chart history, which the screens and the replay
    // share.
    m_screens.chartHistories.current().addNewer(run);
}

void CMainFrame::onLinkLost() {
    m_bottomView->setConnectionState(false);
    if (m_view)
        m_view->refreshView();
    m_reconnector->afterLinkLoss();
}

// ---- the connection ---------------------------------------------------------------------------

void CMainFrame::updatePortMenu() {
    // The chosen port is worked out again from the fresh port states before the menu shows them.
    const std::vector<SPortState> ports = m_device.portStates();
    m_screens.chosenPort = preferredPort(ports, m_screens.chosenPort);
    m_menus->setPorts(ports, m_screens.chosenPort);
}

void CMainFrame::choosePort(int port) {
    // The choice is stored before the view redraws, so the connection panel shows the new port
    // during the attempt.
    m_screens.chosenPort = port;
    if (m_view && m_view->kind() == EViewKind::Main)
        m_view->refreshView();
    connectToChosenPort();
}

void CMainFrame::afterConnectionCommand() {
    // Connecting, rescanning and starting the demo all finish here. Success starts the refresh
    // timer, and failure hands over to the reconnector.
    m_bottomView->resetDisplay();
    m_bottomView->setConnectionState(m_device.isConnected());
    m_undo->noteController();
    if (m_view)
        m_view->refreshView();
    updateTitle();
    if (m_device.isConnected())
        startRefreshTimer();
    else
        m_reconnector->afterFailure();
}

void CMainFrame::connectToChosenPort() {
    // While a replay runs, the device is not connected to a port.
    if (m_device.isReplaying())
        return;
    const int port = preferredPort(m_device.portStates(), m_screens.chosenPort);
    if (port == 0) {
        // Nothing to choose from yet: a scan of every port instead.
        rescanPorts();
        return;
    }
    m_screens.chosenPort = port;
    // The reconnector is stopped before the command, so it cannot close the port while the command
    // uses it.
    m_reconnector->stop();
    const std::optional<SPortState> found =
        m_runner->runReported([this, port] { return m_device.connectPort(port); }, uiText(msg::kConnectionScanning));
    afterConnectionCommand();
    // No result, or a connected port, ends quietly. Any other state gets a warning that gives the
    // port and advice.
    if (!found || found->state == EPortState::Connected)
        return;
    const SPortAdvice advice = portAdvice(*found);
    // A port with no label is named by its number.
    m_host.messageBox(filledText(translateMessage(msg::kConnectionPortFailed),
                                 {found->label.empty() ? std::to_string(port) : found->label, advice.state, advice.wayOut}),
                      EMsgIcon::Warning, EMsgButtons::Ok);
}

void CMainFrame::rescanPorts() {
    if (m_device.isReplaying())
        return;
    m_reconnector->stop();
    // A rescan is the start-up scan again, over every port.
    m_runner->runReported([this] { return m_device.startUp(); }, uiText(msg::kConnectionScanning));
    afterConnectionCommand();
}

void CMainFrame::startDemo() {
    // The demo starts only when neither a replay nor a real connection holds the device.
    if (m_device.isReplaying() || m_device.isConnected())
        return;
    m_reconnector->stop();
    m_runner->runReported([this] { m_device.startDemo(); });
    // Texts are rebuilt before the strip and title update, since the demo controller can change
    // what they show.
    refreshTexts();
    afterConnectionCommand();
}

void CMainFrame::showConnectionChecks() {
    std::string text = translateMessage(msg::kConnectionChecksTitle);
    int i = 0;
    // The checks are numbered from 1, each on a new line after the title.
    for (const std::string& check : connectionChecks())
        text += "\n" + std::to_string(++i) + ". " + check;
    m_host.messageBox(text, EMsgIcon::Information, EMsgButtons::Ok);
}

void CMainFrame::factorySettings() {
    if (!canLeaveView())
        return;
    // Where the backup is restored from: the file menu's item, as the menu names it.
    // (iconText: the text without its access key.)
    const QString restore = m_menus->topMenu(0)->menuAction()->iconText() + QStringLiteral(" \u2192 ") +
                            commandAction(kCmdRestoreBackup)->iconText();
    const std::string question = translateMessage(msg::kFactoryResetQuestion) + "\n\n" +
                                 filledText(translateMessage(msg::kFactoryResetBackupKept), {restore.toStdString()});
    // The default answer is No, and any answer other than Yes cancels the reset.
    EMsgResult answer = m_host.messageBox(question, EMsgIcon::Question, EMsgButtons::YesNoDefaultNo);
    if (answer != EMsgResult::Yes)
        return;
    m_runner->runReported([this] { return m_device.writeFactorySettings(); });
    // The undo history is cleared whatever the command's result, and the view redraws from the
    // device.
    m_undo->forget();
    if (m_view)
        m_view->refreshView();
}

void CMainFrame::loadSettings() {
    // Only a successful load clears the undo history and redraws the view.
    const bool ok = m_runner->runReported([this] { return m_device.loadAndWriteSettings(); }).value_or(false);
    if (ok)
        m_undo->forget();
    if (ok && m_view)
        m_view->refreshView();
}

void CMainFrame::saveSettings() {
    m_runner->runReported([this] { return m_device.saveSettings(); });
}

// The pages are tried in order: the language's folder, then the English folder, then an index at
// the top. The first existing file is returned, or an empty string.
QString manualFile(const QString& directory, int language) {
    if (directory.isEmpty())
        return QString();
    for (const QString& page : {uiLanguageCode(language) + QStringLiteral("/index.html"), QStringLiteral("en/index.html"),
                                QStringLiteral("index.html")})
        if (QFileInfo(QDir(directory).filePath(page)).isFile())
            return QDir(directory).filePath(page);
    return QString();
}

void CMainFrame::openDocumentation() {
    // The manual in the window's language (the English one where it has none).
    QString dir = documentationDirectory();
    QString manual = manualFile(dir, uiLanguage());
    // When no page exists, the folder itself is opened.
    QString target = manual.isEmpty() ? dir : manual;
    // The warning is shown when no folder was found or the desktop cannot open the target.
    if (dir.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(target)))
        m_host.messageBox(uiText(msg::kCannotOpenDocumentation).toStdString(), EMsgIcon::Warning,
                          EMsgButtons::Ok);
}

void CMainFrame::diagnoseDrive() {
    IWorkshopActions* workshop = m_device.workshop();
    // With no workshop, the visit is 0 and the database empty, so the code goes straight to the
    // file chooser.
    const std::string database = workshop ? workshop->databasePath() : std::string();
    const int64_t visit = workshop ? workshop->currentVisit() : 0;
    if (visit != 0 && !database.empty()) {
        // Reading and diagnosing two hours of driving takes a moment: on the worker.
        const std::optional<SDriveDiagnosisView> view = m_runner->runReported(
            [&] { return diagnoseVisitDrive(database, visit); }, uiText(msg::kDiagWindowWait));
        // An empty result ends here, with no file chooser.
        if (!view)
            return;
        if (!view->noDrive) {
            showDriveDiagnosis(*view);
            return;
        }
    }
    // No visit, or one without a kept drive: a recording file instead.
    const std::string path = chooseRecordingFile(this, uiText(msg::kDiagWindowChooseFile));
    // An empty path means the user cancelled the choice.
    if (!path.empty())
        diagnoseRecording(path);
}

bool CMainFrame::diagnoseRecording(const std::string& path) {
    const std::optional<SDriveDiagnosisView> view =
        m_runner->runReported([&] { return diagnoseRecordingFile(path); }, uiText(msg::kDiagWindowWait));
    if (!view)
        return false;
    showDriveDiagnosis(*view);
    // The result is false both when nothing came back and when the diagnosis failed.
    return view->ok;
}

void CMainFrame::showDriveDiagnosis(const SDriveDiagnosisView& view) {
    if (!view.notice.empty())
        m_host.messageBox(noticeText(view.notice), view.notice.icon(), EMsgButtons::Ok);
    if (!view.ok)
        return;
    // One findings window at a time: a new diagnosis replaces the one shown.
    delete m_driveDiagnosis.data();
    m_driveDiagnosis = new CDriveDiagnosisDialog(QString::fromStdString(view.text), this);
    m_driveDiagnosis->setAttribute(Qt::WA_DeleteOnClose);
    m_driveDiagnosis->show();
}

void CMainFrame::showAbout() {
    // The dialog is modal; exec returns once it closes.
    CAboutDialog dlg(this);
    dlg.exec();
}

void CMainFrame::closeEvent(QCloseEvent* e) {
    // A command in flight owns the link: the window closes when it is done.
    if (m_runner->isRunning()) {
        // The close is ignored for now, and the runner's finished hook calls close() again later.
        m_closePending = true;
        e->ignore();
        return;
    }
    // Ticks, reconnection and recording all stop before the base class handles the close.
    m_refreshTimer->stop();
    m_reconnector->stop();
    stopRecording();
    QMainWindow::closeEvent(e);
    // The hook runs only when the close was accepted.
    if (e->isAccepted() && m_closedHook)
        m_closedHook();
}

void CMainFrame::waitForBackgroundWork() {
    // The reconnector is waited for first, then the error poller.
    m_reconnector->waitDone();
    m_errorPoller->waitDone();
}

// ---- recording and replay --------------------------------------------------------------------

bool CMainFrame::startRecording(const std::string& path) { return m_recording->start(path); }

void CMainFrame::stopRecording() { m_recording->stop(); }

bool CMainFrame::isRecording() const { return m_recording->isRecording(); }

std::string CMainFrame::recordingPath() const { return m_recording->path(); }

// The path is passed on to the replay control, and its result is returned unchanged.
bool CMainFrame::openReplay(const std::string& path) { return m_replay->open(path); }

void CMainFrame::leaveReplay() { m_replay->leave(); }

bool CMainFrame::isReplaying() const { return m_replay->isReplaying(); }

void CMainFrame::updateRecordingActions() {
    const bool recording = isRecording();
    const bool replaying = isReplaying();
    // Recording can start only when neither a recording nor a replay is running.
    commandAction(kCmdRecordStart)->setEnabled(!recording && !replaying);
    commandAction(kCmdRecordStop)->setEnabled(recording);
    commandAction(kCmdReplayLeave)->setEnabled(replaying);
    // The strip shows the recording's indicator text whenever the actions change.
    m_bottomView->setRecordingText(m_recording->indicatorText());
}
