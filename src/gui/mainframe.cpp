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
#include "restoredialog.h"
#include "chartview.h"
#include "replaybar.h"
#include <QDateTime>
#include <QFileDialog>
#include "platform/directories.h"
#include "platform/regularfile.h"
#include "bottomview.h"
#include "commandrunner.h"
#include "mapcorrview.h"
#include "controls/fittext.h"
#include "controls/picturebutton.h"
#include "controls/svgpicture.h"
#include "displayview.h"
#include "errcodesview.h"
#include "mapcreateview.h"
#include "timecorrview.h"
#include "autosetupview.h"
#include "mainview.h"
#include "fuelsensorview.h"
#include "devinfoview.h"
#include "servicetoolsview.h"
#include "workshopview.h"
#include "platform/uiwork.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "screens/livevalues.h"
#include "screens/toolbarcaptions.h"
#include "settingsview.h"
#include "thememenu.h"
#include "qtscale.h"
#include "lang/messages.h"
#include "uitext.h"
#include "lang/language.h"
#include "lang/texttables.h"
#include "lang/catalogue.h"
#include "lang/translate.h"
#include "screens/menumnemonics.h"

namespace {

struct SToolButtonDef {
    int command;
    EViewKind kind;
    bool reload;  // reloadFromDevice right after the switch
    const char* picture;
};

const SToolButtonDef kToolButtons[kToolBarButtons] = {
    {kCmdSettings, EViewKind::Settings, false, "settings"},
    {kCmdDisplay, EViewKind::Display, false, "display"},
    {kCmdAutoSetup, EViewKind::AutoSetup, false, "autocal"},
    {kCmdMapCreate, EViewKind::MapCreate, false, "mapcreate"},
    {kCmdCorr, EViewKind::Corr, true, "corrections"},
    {kCmdMapCorr, EViewKind::MapCorr, true, "mapcorr"},
    {kCmdFuelSensor, EViewKind::FuelSensor, true, "fuelsensor"},
    {kCmdErrCodes, EViewKind::ErrCodes, false, "errcodes"},
    {kCmdServiceTools, EViewKind::ServiceTools, false, "service"},
    {kCmdDevInfo, EViewKind::DevInfo, true, "devinfo"},
    {kCmdFactorySettings, EViewKind::Main, false, "factory"},
    {kCmdChart, EViewKind::Chart, false, "chart"},
};

// Language menu in its order: language number, command id, flag picture.
struct SLanguageItem {
    int language;
    int command;
    const char* flag;  // nullptr: no flag picture
};
const SLanguageItem kLanguageItems[kLanguageCount] = {
    {kPolish, MainMenuId::kPolish, "pl"},   {kRussian, MainMenuId::kRussian, "ru"},
    {kEnglish, MainMenuId::kEnglish, "en"}, {kGerman, MainMenuId::kGerman, "de"},
    {kItalian, MainMenuId::kItalian, "it"}, {kThai, MainMenuId::kThai, "th"},
    {kTurkish, MainMenuId::kTurkish, "tr"}, {kSpanish, MainMenuId::kSpanish, nullptr},
    {kPortuguese, MainMenuId::kPortuguese, nullptr}, {kChinese, MainMenuId::kChinese, nullptr},
};

// The menu bar as the main menu's text table sees it: four menus, items by
// position with their command ids (0 for a separator).
class CMenuBarTexts : public ILangMenu {
public:
    explicit CMenuBarTexts(const std::array<QMenu*, 4>& menus) : m_menus(menus) {}
    int menuCount() const override { return static_cast<int>(m_menus.size()); }
    void setMenuText(int position, const std::string& text) override {
        m_menus[position]->setTitle(QString::fromStdString(text));
    }
    int itemCount(int position) const override { return static_cast<int>(m_menus[position]->actions().size()); }
    int32_t itemId(int position, int item) const override {
        QAction* a = m_menus[position]->actions().value(item);
        // Items that set their own texts (from the messages) are left alone, like separators.
        return a && !a->isSeparator() && !a->property("ownText").toBool() ? a->data().toInt() : 0;
    }
    void setItemText(int position, int item, const std::string& text) override {
        if (QAction* a = m_menus[position]->actions().value(item))
            a->setText(QString::fromStdString(text));
    }

private:
    const std::array<QMenu*, 4>& m_menus;
};

// A flag as a pair of pictures: plain, and with a tick for the current language.
QIcon flagIcon(const char* code) {
    QSvgRenderer svg(QStringLiteral(":/flags/%1.svg").arg(QLatin1String(code)));
    QIcon icon;
    for (int scale : {1, 2}) {
        QSize size(24 * scale, 16 * scale);
        QPixmap plain(size);
        plain.fill(Qt::transparent);
        {
            QPainter p(&plain);
            p.setRenderHint(QPainter::Antialiasing);
            svg.render(&p, QRectF(0, 0, size.width(), size.height()));
            p.setPen(QPen(QColor(90, 90, 90), scale));
            p.drawRect(QRectF(0.5 * scale, 0.5 * scale, size.width() - scale, size.height() - scale));
        }
        QPixmap ticked = plain;
        {
            QPainter p(&ticked);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath tick;
            tick.moveTo(5 * scale, 8 * scale);
            tick.lineTo(10 * scale, 13 * scale);
            tick.lineTo(19 * scale, 3 * scale);
            p.setPen(QPen(Qt::white, 5 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(tick);
            p.setPen(QPen(QColor(0, 120, 0), 2.6 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(tick);
        }
        icon.addPixmap(plain, QIcon::Normal, QIcon::Off);
        icon.addPixmap(ticked, QIcon::Normal, QIcon::On);
    }
    return icon;
}

// The manual folder: beside the program, then the installed share, then the sources.
QString documentationDirectory() {
    QString app = QCoreApplication::applicationDirPath();
    QStringList candidates = {app + QStringLiteral("/Doc"),
                              app + QStringLiteral("/../share/orbina-q385/Doc"),
                              QStringLiteral(Q385_SOURCE_DIR "/share/Doc")};
    for (const QString& c : candidates)
        if (QFileInfo(c).isDir())
            return QDir(c).absolutePath();
    return QString();
}

}  // namespace

QKeySequence screenKey(EViewKind kind) {
    int key = Qt::Key_F2;
    for (const SToolButtonDef& d : kToolButtons) {
        if (d.command == kCmdFactorySettings)
            continue;
        if (d.kind == kind)
            return QKeySequence(key);
        ++key;
    }
    return QKeySequence();
}

int languageCommandId(int language) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (kLanguageItems[i].language == language)
            return kLanguageItems[i].command;
    return 0;
}

CMainFrame::CMainFrame(IDeviceActions& device, CQtUiHost& host, QWidget* parent)
    : QMainWindow(parent), m_device(device), m_host(host) {
    initGuiResources();
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_host.setMainWindow(this);
    m_runner = new CCommandRunner(host, this, this);
    m_runner->setFinishedHook([this] {
        if (m_closePending)
            QTimer::singleShot(0, this, [this] { close(); });
    });
    m_errPollTask = new CBackgroundTask(this);
    m_reconnectTask = new CBackgroundTask(this);
    m_runner->setBeforeRunHook([this] {
        m_reconnectTask->waitDone();
        m_errPollTask->waitDone();
    });
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(300);
    m_reconnectTimer = new QTimer(this);
    m_reconnectTimer->setSingleShot(true);
    QObject::connect(m_refreshTimer, &QTimer::timeout, this, [this] { onRefreshTick(); });
    QObject::connect(m_reconnectTimer, &QTimer::timeout, this, [this] { onReconnectTimer(); });

    const CScreenInfo& s = screenInfo();
    QFont appFont = font();
    appFont.setPixelSize(scaledFontPixels(-13));
    setFont(appFont);

    buildMenu();
    buildToolBar();

    // The upper pane takes whatever the window leaves; the strip keeps its scaled
    // height. Both span the whole width, and the shown view fills the upper pane.
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_upperPane = new QWidget(central);
    m_upperPane->setMinimumSize(s.scaleX(600), s.scaleY(300));
    m_paneLayout = new QVBoxLayout(m_upperPane);
    m_paneLayout->setContentsMargins(0, 0, 0, 0);
    m_paneLayout->setSpacing(0);
    m_bottomView = new CBottomView(device, *m_runner, host, central);
    m_bottomView->setFixedHeight(s.scaleY(kLowerPaneDesignHeight));
    m_bottomView->onFaultClicked = [this] { onCommand(kCmdErrCodes); };
    layout->addWidget(m_upperPane, 1);
    layout->addWidget(m_bottomView, 0);
    m_replayBar = new CReplayBar(this);
    addToolBar(Qt::BottomToolBarArea, m_replayBar);
    m_replayBar->onJump = [this] {
        m_screens.chartHistories.replayJumped();
        if (m_view)
            m_view->historyReplaced();
    };
    m_replayBar->onEnd = [this] {
        const CDiagRecording* r = m_replayBar->recording();
        if (r && r->damagedLines() > 0)
            m_host.messageBox((uiText(msg::kReplayDamagedLines) + QString::number(r->damagedLines())).toStdString(),
                              EMsgIcon::Warning, EMsgButtons::Ok);
    };
    m_replayBar->onLeave = [this] { leaveReplay(); };
    m_runner->setRefuseHook([this] {
        if (!m_device.isReplaying())
            return false;
        m_host.messageBox(uiText(msg::kReplayRefused).toStdString(), EMsgIcon::Warning, EMsgButtons::Ok);
        return true;
    });
    setCentralWidget(central);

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

    resize(s.width(), s.height());
    move(0, 0);
    switchView(EViewKind::Main);
    m_bottomView->resetDisplay();
    m_bottomView->setConnectionState(m_device.isConnected());
    refreshTexts();
}

CMainFrame::~CMainFrame() {
    m_refreshTimer->stop();
    m_reconnectTimer->stop();
    delete m_errPollTask;
    delete m_reconnectTask;
    m_errPollTask = nullptr;
    m_reconnectTask = nullptr;
}

void CMainFrame::buildMenu() {
    QMenuBar* bar = menuBar();
    for (int i = 0; i < 4; ++i)
        m_menus[i] = bar->addMenu(QString());

    // Items carry their command id: the text table and the tests find them by it.
    auto add = [this](QMenu* menu, int id) {
        QAction* a = menu->addAction(QString());
        a->setData(id);
        QObject::connect(a, &QAction::triggered, this, [this, id] { onCommand(id); });
        m_commandActions[id] = a;
        return a;
    };
    add(m_menus[0], kCmdLoadSettings);
    add(m_menus[0], kCmdSaveSettings);
    // Not in the main menu's text table (its id is not given to it): its text
    // is a message, set by refreshTexts.
    m_restoreAction = add(m_menus[0], kCmdRestoreBackup);
    m_restoreAction->setData(-kCmdRestoreBackup);
    m_restoreAction->setProperty("message", QByteArray(msg::kRestoreBackupMenu.data(), msg::kRestoreBackupMenu.size()));
    // Recording and replay set their own texts (from the messages).
    m_menus[0]->addSeparator();
    const std::pair<int, std::string_view> own[] = {{kCmdRecordStart, msg::kRecordStart},
                                                    {kCmdRecordStop, msg::kRecordStop},
                                                    {kCmdReplayOpen, msg::kReplayOpen},
                                                    {kCmdReplayLeave, msg::kReplayLeave}};
    for (const auto& [id, text] : own) {
        QAction* a = add(m_menus[0], id);
        a->setProperty("ownText", true);
        a->setProperty("message", QByteArray(text.data(), text.size()));
    }
    // The workshop database's screen: found by its shortcut from any screen.
    m_menus[0]->addSeparator();
    QAction* workshop = add(m_menus[0], kCmdWorkshop);
    workshop->setProperty("ownText", true);
    workshop->setProperty("message", QByteArray(msg::kWsScreen.data(), msg::kWsScreen.size()));
    workshop->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    workshop->setShortcutContext(Qt::WindowShortcut);
    // The way out last, as in every program's file menu.
    m_menus[0]->addSeparator();
    add(m_menus[0], kCmdExit);

    // Undo and redo: a menu of their own after the file menu, outside the text
    // table's four (their texts are messages).
    m_editMenu = new QMenu(this);
    bar->insertMenu(m_menus[1]->menuAction(), m_editMenu);
    for (const auto& [id, text] : {std::pair<int, std::string_view>{kCmdUndo, msg::kUndo}, {kCmdRedo, msg::kRedo}}) {
        QAction* a = add(m_editMenu, id);
        a->setProperty("ownText", true);
        a->setProperty("message", QByteArray(text.data(), text.size()));
    }

    for (int i = 0; i < kLanguageCount; ++i) {
        const SLanguageItem& item = kLanguageItems[i];
        QAction* a = m_menus[1]->addAction(QString());
        a->setCheckable(true);
        a->setData(item.command);
        if (item.flag)
            a->setIcon(flagIcon(item.flag));
        int language = item.language;
        QObject::connect(a, &QAction::triggered, this, [this, language] { onLanguage(language); });
        m_langActions[language] = a;
        m_commandActions[item.command] = a;
    }
    m_menus[1]->addSeparator();
    m_themeMenu = new CThemeMenu(this);
    m_menus[1]->addMenu(m_themeMenu);
    add(m_menus[2], kCmdDocumentation);
    add(m_menus[3], kCmdAbout);
    bindKeys();
}

void CMainFrame::bindKeys() {
    commandAction(kCmdLoadSettings)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    commandAction(kCmdSaveSettings)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    commandAction(kCmdExit)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    commandAction(kCmdDocumentation)->setShortcut(QKeySequence(Qt::Key_F1));
    commandAction(kCmdUndo)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    commandAction(kCmdRedo)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // The screens' keys work wherever the focus is in the window; they are not
    // menu items, so they live on the window itself.
    for (const SToolButtonDef& d : kToolButtons) {
        const QKeySequence key = d.command == kCmdFactorySettings ? QKeySequence() : screenKey(d.kind);
        if (key.isEmpty())
            continue;
        auto* a = new QAction(this);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        const int id = d.command;
        QObject::connect(a, &QAction::triggered, this, [this, id] {
            onCommand(id);
            updatePressedStates();
        });
        addAction(a);
    }
}

void CMainFrame::buildToolBar() {
    m_toolBar = addToolBar(QStringLiteral("ORBINA Q385"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_toolBar->toggleViewAction()->setVisible(false);
    m_toolBar->layout()->setSpacing(1);
    m_toolBar->layout()->setContentsMargins(2, 1, 2, 1);
    QFont captionFont = font();
    captionFont.setPixelSize(scaledFontPixels(-12));
    for (int i = 0; i < kToolBarButtons; ++i) {
        auto* b = new CPictureButton(
            QStringLiteral(":/toolbar/%1.svg").arg(QLatin1String(kToolButtons[i].picture)), m_toolBar);
        b->setFont(captionFont);
        // The design width is for the original eleven buttons: twelve share the same row.
        b->setFixedSize(b->sizeHint().width() * 11 / kToolBarButtons, b->sizeHint().height());
        int id = kToolButtons[i].command;
        QObject::connect(b, &QAbstractButton::clicked, this, [this, id] {
            onCommand(id);
            updatePressedStates();
        });
        m_toolBar->addWidget(b);
        m_toolButtons[i] = b;
    }
}

QAction* CMainFrame::commandAction(int id) const {
    auto it = m_commandActions.find(id);
    return it == m_commandActions.end() ? nullptr : it->second;
}

int CMainFrame::upperPaneHeight() const { return m_upperPane->height(); }
int CMainFrame::lowerPaneHeight() const { return m_bottomView->height(); }

void CMainFrame::setViewCreator(EViewKind kind, TViewCreator creator) {
    m_creators[kind] = std::move(creator);
}

SViewContext CMainFrame::viewContext() {
    SViewContext c;
    c.device = &m_device;
    c.runner = m_runner;
    c.host = &m_host;
    c.strip = m_bottomView;
    c.state = &m_screens;
    c.reconnecting = [this] { return reconnecting(); };
    return c;
}

void CMainFrame::switchView(EViewKind kind) {
    // The old view goes first; the new one is created in its place.
    if (m_view) {
        CMainMenuView* old = m_view;
        m_view = nullptr;
        old->hide();
        delete old;
    }
    CMainMenuView* v = nullptr;
    SViewContext ctx = viewContext();
    auto it = m_creators.find(kind);
    if (it != m_creators.end() && it->second)
        v = it->second(ctx, m_upperPane);
    if (!v) {
        switch (kind) {
        case EViewKind::Main: v = new CMainView(ctx, m_upperPane); break;
        case EViewKind::Display: v = new CDisplayView(ctx, m_upperPane); break;
        case EViewKind::ErrCodes: v = new CErrCodesView(ctx, m_upperPane); break;
        case EViewKind::MapCorr: v = new CMapCorrView(ctx, m_upperPane); break;
        case EViewKind::MapCreate: v = new CMapCreateView(ctx, m_upperPane); break;
        case EViewKind::Corr: v = new CCorrView(ctx, m_upperPane); break;
        case EViewKind::Settings: v = new CSettingsView(ctx, m_upperPane); break;
        case EViewKind::AutoSetup: v = new CAutoSetupView(ctx, m_upperPane); break;
        case EViewKind::FuelSensor: v = new CFuelSensorView(ctx, m_upperPane); break;
        case EViewKind::DevInfo: v = new CDevInfoView(ctx, m_upperPane); break;
        case EViewKind::ServiceTools: v = new CServiceToolsView(ctx, m_upperPane); break;
        case EViewKind::Chart: v = new CChartView(ctx, m_upperPane); break;
        case EViewKind::Workshop: v = new CWorkshopView(ctx, m_upperPane); break;
        }
    }
    connectView(v);
    m_paneLayout->addWidget(v);
    v->setGeometry(m_upperPane->rect());
    m_view = v;
    ++m_viewSerial;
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
    QObject::connect(v, &CMainMenuView::editRecorded, this, [this] { updateEditActions(); });
}

bool CMainFrame::canLeaveView() const {
    if (!m_view)
        return true;
    EViewKind k = m_view->kind();
    return !((k == EViewKind::AutoSetup || k == EViewKind::MapCreate) && m_view->isWorking());
}

void CMainFrame::updatePressedStates() {
    EViewKind shown = m_view ? m_view->kind() : EViewKind::Main;
    bool canLeave = canLeaveView();
    for (int i = 0; i < kToolBarButtons; ++i) {
        const SToolButtonDef& d = kToolButtons[i];
        bool pressed = false;
        if (d.command != kCmdFactorySettings && m_view && shown == d.kind) {
            bool always = d.kind == EViewKind::AutoSetup || d.kind == EViewKind::MapCreate;
            pressed = always || canLeave;
        }
        m_toolButtons[i]->setChecked(pressed);
    }
}

void CMainFrame::onCommand(int id) {
    if (m_runner->isRunning())
        return;
    for (const SToolButtonDef& d : kToolButtons) {
        if (d.command != id || id == kCmdFactorySettings)
            continue;
        if (!canLeaveView())
            return;
        switchView(d.kind);
        if (d.reload && m_view)
            m_view->reloadFromDevice();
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
    case kCmdRestoreBackup: restoreBackup(); break;
    case kCmdExit: close(); break;
    case kCmdDocumentation: openDocumentation(); break;
    case kCmdAbout: showAbout(); break;
    case kCmdRecordStart: chooseRecording(); break;
    case kCmdRecordStop: stopRecording(); break;
    case kCmdReplayOpen: chooseReplay(); break;
    case kCmdReplayLeave: leaveReplay(); break;
    case kCmdUndo: undoEdit(); break;
    case kCmdRedo: redoEdit(); break;
    case kCmdWorkshop:
        // Again on the screen: back to its search field, the lists kept.
        if (m_view && m_view->kind() == EViewKind::Workshop) {
            m_view->commandRepeated();
            break;
        }
        if (!canLeaveView())
            break;
        switchView(EViewKind::Workshop);
        if (m_view)
            m_view->commandRepeated();
        break;
    default:
        for (int i = 0; i < kLanguageCount; ++i)
            if (kLanguageItems[i].command == id)
                onLanguage(kLanguageItems[i].language);
        break;
    }
}

void CMainFrame::onLanguage(int language) {
    if (language < 0 || language >= kLanguageCount)
        return;
    // Choosing the current language again does nothing, except for Polish.
    if (language == uiLanguage() && language != 0) {
        m_langActions[language]->setChecked(true);
        return;
    }
    setUiLanguage(language);
    m_device.languageChanged();
    refreshTexts();
}

void CMainFrame::refreshTexts() {
    m_cngShown = cngSwitch();
    runUiWork(m_host, [this] {
        CMenuBarTexts menu(m_menus);
        m_menuTexts.applyTexts(menu);
    });
    m_restoreAction->setText(uiText(msg::kRestoreBackupMenu));
    for (int i = 0; i < kLanguageCount; ++i)
        m_langActions[kLanguageItems[i].language]->setChecked(kLanguageItems[i].language == uiLanguage());
    commandAction(kCmdRecordStart)->setText(uiText(msg::kRecordStart));
    commandAction(kCmdRecordStop)->setText(uiText(msg::kRecordStop));
    commandAction(kCmdReplayOpen)->setText(uiText(msg::kReplayOpen));
    commandAction(kCmdReplayLeave)->setText(uiText(msg::kReplayLeave));
    m_editMenu->setTitle(uiText(msg::kEditMenu));
    commandAction(kCmdUndo)->setText(uiText(msg::kUndo));
    commandAction(kCmdRedo)->setText(uiText(msg::kRedo));
    commandAction(kCmdWorkshop)->setText(uiText(msg::kWsScreen));
    m_themeMenu->retranslate();
    applyMnemonics();
    m_replayBar->retranslate();
    updateRecordingActions();
    updateEditActions();
    int set = toolBarSetForLanguage(uiLanguage());
    for (int i = 0; i < kToolBarButtons; ++i) {
        const QKeySequence key = kToolButtons[i].command == kCmdFactorySettings ? QKeySequence()
                                                                                : screenKey(kToolButtons[i].kind);
        m_toolButtons[i]->setKeyHint(key.toString(QKeySequence::NativeText));
        m_toolButtons[i]->setCaption(QString::fromStdString(toolBarCaption(set, i)));
    }
    fitToolBarCaptions();
    if (m_view)
        m_view->refreshView();
    m_bottomView->resetDisplay();
    m_bottomView->setConnectionState(m_device.isConnected());
    updateTitle();
}

void CMainFrame::applyMnemonics() {
    // The English text of an item is the hint for a script without letters of
    // its own keys (Thai, Chinese).
    auto hintOf = [](QAction* a) -> std::string {
        const QByteArray message = a->property("message").toByteArray();
        if (!message.isEmpty()) {
            auto t = messageTranslation(kEnglish, std::string_view(message.constData(), size_t(message.size())));
            return t ? std::string(*t) : std::string();
        }
        auto t = controlTranslation(kEnglish, ETextTable::MainMenu, a->data().toInt());
        return t ? std::string(*t) : std::string();
    };
    auto apply = [](const QList<QAction*>& actions, const std::vector<std::string>& hints) {
        std::vector<std::string> texts;
        for (QAction* a : actions)
            texts.push_back(a->text().toStdString());
        const std::vector<std::string> keyed = withMnemonics(texts, hints);
        for (qsizetype i = 0; i < actions.size(); ++i)
            actions[i]->setText(QString::fromStdString(keyed[size_t(i)]));
    };
    // The menu bar: its menus' titles.
    QList<QAction*> titles;
    std::vector<std::string> titleHints;
    for (QAction* a : menuBar()->actions()) {
        titles.push_back(a);
        std::optional<std::string_view> hint;
        if (a == m_editMenu->menuAction())
            hint = messageTranslation(kEnglish, msg::kEditMenu);
        for (int i = 0; i < int(m_menus.size()); ++i)
            if (a == m_menus[i]->menuAction())
                hint = controlTranslation(kEnglish, ETextTable::MainMenu, i);
        titleHints.push_back(hint ? std::string(*hint) : std::string());
    }
    apply(titles, titleHints);
    std::vector<QMenu*> menus(m_menus.begin(), m_menus.end());
    menus.push_back(m_editMenu);
    menus.push_back(m_themeMenu);
    for (QMenu* menu : menus) {
        QList<QAction*> items;
        std::vector<std::string> hints;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            items.push_back(a);
            hints.push_back(hintOf(a));
        }
        apply(items, hints);
    }
}

void CMainFrame::updateEditActions() {
    commandAction(kCmdUndo)->setEnabled(m_screens.editHistory.canUndo());
    commandAction(kCmdRedo)->setEnabled(m_screens.editHistory.canRedo());
}

void CMainFrame::moveInHistory(EHistoryMove move) {
    if (m_runner->isRunning())
        return;
    // A replay stands in for the controller: nothing can be sent to it.
    // A reconnection still reading the controller's settings counts as down:
    // the serial number the history is checked against is not settled yet.
    const bool linkUp = m_device.isConnected() && !m_device.isReplaying() && !reconnecting();
    SHistoryResult r;
    bool ran = false;
    runUiWork(m_host, [&] {
        r = m_device.moveInHistory(m_screens.editHistory, linkUp, move, [this](const std::function<bool()>& work) {
            return m_runner->run(QString(), [&] { return work(); });
        });
        ran = true;
    });
    using O = SHistoryResult::EOutcome;
    if (!r.message.empty())
        m_host.messageBox(translateMessage(r.message), r.outcome == O::NotConnected ? EMsgIcon::Warning : EMsgIcon::Error,
                          EMsgButtons::Ok);
    // What the controller holds now, on the screen of the edit.
    if (!ran || r.outcome == O::Done || r.outcome == O::Failed) {
        const EViewKind kind = r.kind == EEditKind::Map ? EViewKind::MapCorr : EViewKind::Corr;
        if (m_view && m_view->kind() == kind)
            m_view->refreshView();
        else if (ran && canLeaveView())
            switchView(kind);
    }
    updateEditActions();
}

void CMainFrame::noteController() {
    if (m_device.isConnected() && !m_device.isReplaying() && !reconnecting())
        m_screens.editHistory.belongsTo(m_device.controllerSerial());
    updateEditActions();
}

void CMainFrame::forgetEdits() {
    // A whole settings image was written (or tried): the steps before it would
    // undo parts of it, so they go.
    m_screens.editHistory.clear();
    updateEditActions();
}

void CMainFrame::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    layoutToolBar();
    // The menu bar's captions and its menus grow with the window as its other texts do.
    QFont menuFont = menuBar()->font();
    menuFont.setPixelSize(captionFontPixels(-13, width()));
    QList<QWidget*> captions{menuBar()};
    for (QMenu* m : findChildren<QMenu*>())
        captions << m;
    for (QWidget* w : captions)
        if (w->font() != menuFont)
            w->setFont(menuFont);
}

void CMainFrame::layoutToolBar() {
    // A wider window gives the buttons a share of its width (up to twice as
    // wide), so that the captions get room instead of the bar ending half-way.
    // The design width is for the original eleven buttons: twelve share the same row.
    QSize design = m_toolButtons[0]->sizeHint();
    const int least = design.width() * 11 / kToolBarButtons;
    int room = (width() - 4 - kToolBarButtons) / kToolBarButtons;
    int w = qBound(least, room, design.width() * 2);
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
    QFont base = font();
    // The window's font rule: captions grow with the window's width as its
    // text does, up to a comfortable size.
    base.setPixelSize(qMin(kLargestFontPixels - 4,
                           qMax(scaledFontPixels(-12), scaledFontPixels(-12) * width() / CScreenInfo::kDesignWidth)));
    QFont best = base;
    int bestShare = 0, bestSize = 0;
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
    best.setPixelSize(bestSize);
    for (CPictureButton* b : m_toolButtons) {
        b->setPictureShare(bestShare);
        b->setBreakHints(false);
        b->setFont(best);
    }
}

void CMainFrame::updateTitle() {
    QString title = QString::fromUtf8(kMessageTitle);
    title += QString::fromUtf8(m_device.controllerTraits().titleMark);
    setWindowTitle(title);
}

QMargins CMainFrame::windowFrameMargins() const {
    QMargins m = frameGeometry().size() != size()
                     ? QMargins(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                                frameGeometry().right() - geometry().right(),
                                frameGeometry().bottom() - geometry().bottom())
                     : QMargins();
    if (m.top() <= 0 && !isVisible())
        m = QMargins(1, kTitleBarGuess, 1, 1);
    return m;
}

void CMainFrame::placeOnScreen(const QRect& available) {
    if (isMaximized() || isFullScreen())
        return;
    QMargins m = windowFrameMargins();
    const CScreenInfo& s = screenInfo();
    int w = qMin(s.width(), available.width()) - m.left() - m.right();
    int h = qMin(s.height(), available.height()) - m.top() - m.bottom();
    resize(qMax(w, minimumSizeHint().width()), qMax(h, minimumSizeHint().height()));
    move(available.topLeft());
}

void CMainFrame::startConnection() {
    if (m_started)
        return;
    m_started = true;
    const bool up = m_runner->runReported([this] { return m_device.startUp(); }, uiText(msg::kConnecting))
                        .value_or(false);
    m_bottomView->setConnectionState(m_device.isConnected());
    noteController();
    if (m_view)
        m_view->refreshView();
    updateTitle();
    // The refresh timer starts with the live diagnostics (diagnosticsStartedEvent),
    // not for a controller without them.
    if (!up || !m_device.isConnected())
        startReconnectTimer(5000);
}

void CMainFrame::startRefreshTimer() {
    if (!m_refreshTimer->isActive())
        m_refreshTimer->start();
}

void CMainFrame::startReconnectTimer(int ms) { m_reconnectTimer->start(ms); }

bool CMainFrame::refreshTimerActive() const { return m_refreshTimer->isActive(); }

bool CMainFrame::reconnectPending() const {
    return m_reconnectTimer->isActive() || m_reconnectTask->isBusy();
}

bool CMainFrame::reconnecting() const { return m_reconnectTask && m_reconnectTask->isBusy(); }

void CMainFrame::onRefreshTick() {
    // The fuel name follows the installation (LPG or CNG) read from the controller.
    if (cngSwitch() != m_cngShown)
        refreshTexts();
    writeRecording();
    m_bottomView->refreshFromSample();
    feedChartHistory();
    if (m_view)
        m_view->onTimerTick();
    if (m_errPoll.tick())
        pollErrorWord();
    m_bottomView->setConnectionState(m_device.isConnected());
    updatePressedStates();
    updateTitle();
}

void CMainFrame::feedChartHistory() {
    if (!m_device.isConnected())
        return;
    // The newest few of the store: at eight samples a second a tick finds far fewer.
    SDiagSettings settings;
    const std::vector<CDiag> samples = m_device.newestSamples(64, settings);
    std::vector<SLiveValues> run;
    run.reserve(samples.size());
    for (const CDiag& s : samples)
        run.push_back(liveValuesFromSample(s, settings));
    if (run.empty())
        if (auto v = m_device.newestValues())
            run.push_back(*v);
    m_screens.chartHistories.current().addNewer(run);
}

void CMainFrame::pollErrorWord() {
    // Skipped while the user's own command runs or the last read is still going.
    if (!m_device.isConnected() || m_device.isReplaying() || m_runner->isRunning() || m_errPollTask->isBusy())
        return;
    auto word = std::make_shared<TErrorWord>();
    m_errPollTask->start([this, word] { return m_device.pollErrorCodes(*word); },
                         [this, word](bool ok) {
                             if (ok)
                                 m_bottomView->setDeviceErrorState(!m_device.decodeErrors(*word).empty());
                         });
}

void CMainFrame::onLinkLost() {
    m_bottomView->setConnectionState(false);
    if (m_view)
        m_view->refreshView();
    startReconnectTimer(1000);
}

void CMainFrame::onReconnectTimer() {
    m_reconnectTimer->stop();
    m_bottomView->setConnectionState(m_device.isConnected());
    if (m_device.isConnected())
        return;
    // The user's command, or the last error read still trying its attempts, owns
    // the device meanwhile: a reconnection would close the port under it.
    if (m_runner->isRunning() || m_errPollTask->isBusy()) {
        startReconnectTimer(1000);
        return;
    }
    m_reconnectTask->start([this] { return m_device.reconnect(); },
                           [this](bool ok) {
                               bool up = ok && m_device.isConnected();
                               m_bottomView->setConnectionState(up);
                               if (up) {
                                   noteController();
                                   if (m_view)
                                       m_view->refreshView();
                               } else {
                                   startReconnectTimer(5000);
                               }
                           });
}

void CMainFrame::factorySettings() {
    if (!canLeaveView())
        return;
    EMsgResult answer = m_host.messageBox(
        uiText(msg::kFactoryResetQuestion).toStdString(), EMsgIcon::Question,
        EMsgButtons::YesNo);
    if (answer != EMsgResult::Yes)
        return;
    m_runner->runReported([this] { return m_device.writeFactorySettings(); });
    forgetEdits();
    if (m_view)
        m_view->refreshView();
}

void CMainFrame::loadSettings() {
    const bool ok = m_runner->runReported([this] { return m_device.loadAndWriteSettings(); }).value_or(false);
    if (ok)
        forgetEdits();
    if (ok && m_view)
        m_view->refreshView();
}

void CMainFrame::saveSettings() {
    m_runner->runReported([this] { return m_device.saveSettings(); });
}

void CMainFrame::restoreBackup() {
    if (!canLeaveView())
        return;
    if (!m_device.isConnected()) {
        m_host.messageBox(uiText(msg::kNoConnection).toStdString(), EMsgIcon::Error, EMsgButtons::Ok);
        return;
    }
    // Each backup is read and compared: on the worker, behind the wait window.
    std::vector<SRestoreEntry> list =
        m_runner->runReported([this] { return m_device.restoreList(); }).value_or(std::vector<SRestoreEntry>());
    if (list.empty()) {
        m_host.messageBox(uiText(msg::kRestoreBackupNone).toStdString(), EMsgIcon::Information,
                          EMsgButtons::Ok);
        return;
    }
    CRestoreDialog dlg(list, this);
    if (dlg.exec() != QDialog::Accepted || dlg.chosen() < 0)
        return;
    const SBackupEntry chosen = list[static_cast<size_t>(dlg.chosen())].backup;
    m_runner->runReported([&] { return m_device.restoreBackup(chosen); });
    forgetEdits();
    // Written or not (in part), the screen shows what the record holds now.
    if (m_view)
        m_view->refreshView();
}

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
    QString target = manual.isEmpty() ? dir : manual;
    if (dir.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(target)))
        m_host.messageBox(uiText(msg::kCannotOpenDocumentation).toStdString(), EMsgIcon::Warning,
                          EMsgButtons::Ok);
}

void CMainFrame::showAbout() {
    CAboutDialog dlg(this);
    dlg.exec();
}

void CMainFrame::closeEvent(QCloseEvent* e) {
    // A command in flight owns the link: the window closes when it is done.
    if (m_runner->isRunning()) {
        m_closePending = true;
        e->ignore();
        return;
    }
    m_refreshTimer->stop();
    m_reconnectTimer->stop();
    stopRecording();
    QMainWindow::closeEvent(e);
    if (e->isAccepted() && m_closedHook)
        m_closedHook();
}

void CMainFrame::waitForBackgroundWork() {
    m_reconnectTask->waitDone();
    m_errPollTask->waitDone();
}

// ---- recording and replay --------------------------------------------------------------------

bool CMainFrame::isReplaying() const { return m_device.isReplaying(); }

void CMainFrame::chooseRecording() {
    if (isRecording())
        return;
    if (!m_device.isConnected() || m_device.isReplaying()) {
        m_host.messageBox(uiText(msg::kRecordNeedsLink).toStdString(), EMsgIcon::Warning, EMsgButtons::Ok);
        return;
    }
    const QString dir = QString::fromStdString(settingsDirectory());
    const QString name = QStringLiteral("diag-%1.tsv")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString filter = uiText(msg::kRecordingFilter) + QStringLiteral(" (*.tsv);;* (*)");
    const QString path = QFileDialog::getSaveFileName(this, uiText(msg::kRecordStart), dir + name, filter);
    if (!path.isEmpty())
        startRecording(path.toStdString());
}

bool CMainFrame::isRecording() const { return m_device.isRecording(); }

std::string CMainFrame::recordingPath() const { return m_device.recordingPath(); }

bool CMainFrame::startRecording(const std::string& path) {
    if (isRecording() || m_device.isReplaying())
        return false;
    std::string problem;
    if (!m_device.startRecording(path, problem)) {
        if (!problem.empty())
            m_host.messageBox((uiText(msg::kCliRecordFileFailed) + QString::fromStdString(problem)).toStdString(),
                              EMsgIcon::Error, EMsgButtons::Ok);
        return false;
    }
    m_recordingClock.start();
    updateRecordingActions();
    return true;
}

void CMainFrame::writeRecording() {
    if (isRecording() && !m_device.recordNewSamples()) {
        closeRecording();  // says where the samples so far are
        return;
    }
    updateRecordingActions();
}

void CMainFrame::stopRecording() {
    if (!isRecording())
        return;
    writeRecording();
    if (isRecording())
        closeRecording();
}

void CMainFrame::closeRecording() {
    const std::vector<std::string> lines = m_device.stopRecording();
    updateRecordingActions();
    if (lines.empty())
        return;
    // The samples so far stay in the .part file: say why and where.
    const QString text = QString::fromStdString(lines[0]) + QLatin1Char('\n') + QString::fromStdString(lines[1]);
    m_host.messageBox(text.toStdString(), EMsgIcon::Error, EMsgButtons::Ok);
}

void CMainFrame::updateRecordingActions() {
    const bool recording = isRecording();
    const bool replaying = m_device.isReplaying();
    commandAction(kCmdRecordStart)->setEnabled(!recording && !replaying);
    commandAction(kCmdRecordStop)->setEnabled(recording);
    commandAction(kCmdReplayLeave)->setEnabled(replaying);
    QString text;
    if (recording) {
        const qint64 s = m_recordingClock.elapsed() / 1000;
        text = QStringLiteral("\u25CF %1 %2:%3")
                   .arg(uiText(msg::kRecordingIndicator))
                   .arg(s / 60)
                   .arg(s % 60, 2, 10, QLatin1Char('0'));
    }
    m_bottomView->setRecordingText(text);
}

void CMainFrame::chooseReplay() {
    const QString filter = uiText(msg::kRecordingFilter) + QStringLiteral(" (*.tsv *.part);;* (*)");
    const QString path = QFileDialog::getOpenFileName(this, uiText(msg::kReplayOpen),
                                                      QString::fromStdString(settingsDirectory()), filter);
    if (!path.isEmpty())
        openReplay(path.toStdString());
}

bool CMainFrame::openReplay(const std::string& path) {
    if (m_runner->isRunning())
        return false;
    auto recording = std::make_unique<CDiagRecording>();
    if (!recording->load(path)) {
        m_host.messageBox((uiText(msg::kCliRecordingUnreadable) + QString::fromStdString(path)).toStdString(),
                          EMsgIcon::Error, EMsgButtons::Ok);
        return false;
    }
    if (recording->size() == 0) {
        m_host.messageBox((uiText(msg::kReplayNoSamples) + QString::fromStdString(path)).toStdString(),
                          EMsgIcon::Error, EMsgButtons::Ok);
        return false;
    }
    stopRecording();
    m_reconnectTimer->stop();
    if (!m_device.isReplaying()) {
        // Stopping the polling thread waits for it: on the worker, with the wait window.
        const bool ok = m_runner->runReported([this] { return m_device.beginReplay(); }).value_or(false);
        if (!ok)
            return false;
    }
    std::unique_ptr<CDiagReplay> replay = m_device.replayInto(*recording);
    if (!replay)
        return false;
    m_replayBar->start(std::move(recording), std::move(replay));
    // The replay draws into a history of its own: the live one waits for the return.
    m_screens.chartHistories.setReplaying(true);
    if (m_view)
        m_view->historyReplaced();
    m_bottomView->setConnectionState(m_device.isConnected());
    updateRecordingActions();
    startRefreshTimer();
    return true;
}

void CMainFrame::leaveReplay() {
    if (!m_device.isReplaying())
        return;
    m_replayBar->stop();
    m_device.endReplay();
    m_bottomView->resetDisplay();
    m_bottomView->setConnectionState(m_device.isConnected());
    m_screens.chartHistories.setReplaying(false);
    if (m_view)
        m_view->historyReplaced();
    if (m_view)
        m_view->refreshView();
    updateRecordingActions();
    if (!m_device.isConnected())
        startReconnectTimer(0);
}
