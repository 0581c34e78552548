#pragma once
// The main window: menu bar, tool bar of picture buttons, the upper pane with
// one screen at a time and the bottom status strip. The screens and how they
// are reached come from the screen table; the frame owns the refresh timer
// (300 ms) and wires the pieces that work beside the screens: the reconnection
// loop, the periodic error read, recording, replay and the edits' undo.

#include <QMainWindow>
#include <QPointer>

#include "drivediagnosisdialog.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "calib/autosetup.h"
#include "framecommands.h"
#include "framemenus.h"
#include "lang/texttables.h"
#include "mainmenuview.h"
#include "screens/gaugegeometry.h"
#include "screens/livechart.h"
#include "screens/edithistory.h"
#include "screenstate.h"
#include "screentable.h"

class QAction;
class QKeySequence;
class QMenu;
class QTimer;
class QVBoxLayout;
class QToolBar;
class CBackupRestore;
class CBottomView;
class CCommandRunner;
class CEditUndo;
class CErrorPoller;
class CPictureButton;
class CQtUiHost;
class CReconnector;
class CRecordingControl;
class CReplayBar;

struct SDriveDiagnosisView;
class CReplayControl;
class CThemeMenu;
class IDeviceActions;

// The user manual of a language in the manual folder: <code>/index.html, else
// the English one, else the folder's index.html; empty when none of them is there.
QString manualFile(const QString& directory, int language);

class CMainFrame : public QMainWindow {
public:
    using TViewCreator = std::function<CMainMenuView*(const SViewContext&, QWidget* parent)>;

    CMainFrame(IDeviceActions& device, CQtUiHost& host, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Replaces how a screen of the table is made (a test's stand-in).
    void setViewCreator(EViewKind kind, TViewCreator creator);

    // Replaces the upper view by a new one of the kind.
    void switchView(EViewKind kind);
    CMainMenuView* activeView() const { return m_view; }
    bool canLeaveView() const;
    // Menu, tool bar, upper view and strip in the current language.
    void refreshTexts();
    // Runs a menu or tool-bar command by its id.
    void onCommand(int id);
    void onLanguage(int language);

    // The start-up placement within the work area (the screen less panels): the
    // whole window, title bar and borders counted, at the scaled design size or
    // less. Before the window manager has framed the window, its frame is guessed.
    void placeOnScreen(const QRect& available);
    // Title bar and borders (the real ones once known, else the guess).
    QMargins windowFrameMargins() const;
    static constexpr int kTitleBarGuess = 32;

    // The start-up connection (once, after the window is shown).
    void startConnection();
    // One tick of the refresh timer (the timer calls it every 300 ms).
    void onRefreshTick();
    // The chart's histories (the live one is fed on every tick).
    const CChartHistories& chartHistories() const { return m_screens.chartHistories; }
    // What the screens keep between two visits.
    SScreenState& screenState() { return m_screens; }
    // The reconnection timer ran out (see CReconnector::attempt).
    void onReconnectTimer();
    void startRefreshTimer();
    bool reconnectPending() const;
    // A reconnection is reading the controller's settings into the document now.
    bool reconnecting() const;
    bool refreshTimerActive() const;

    CBottomView* bottomView() const { return m_bottomView; }
    CCommandRunner& runner() const { return *m_runner; }
    CPictureButton* toolButton(int position) const { return m_toolButtons.at(size_t(position)); }
    int toolButtonCount() const { return int(m_toolButtons.size()); }
    // The tool-bar button that shows a screen; nullptr when it has none.
    CPictureButton* toolButtonFor(EViewKind kind) const;
    QAction* languageAction(int language) const { return m_menus->languageAction(language); }
    QMenu* topMenu(int position) const { return m_menus->topMenu(position); }
    QMenu* editMenu() const { return m_menus->editMenu(); }
    QMenu* connectionMenu() const { return m_menus->connectionMenu(); }
    QList<QAction*> portActions() const { return m_menus->portActions(); }
    QAction* commandAction(int id) const;
    int upperPaneHeight() const;
    int lowerPaneHeight() const;
    int viewSerial() const { return m_viewSerial; }
    CTickCountdown& errorPollCountdown();
    void updatePressedStates();

    // Recording of the live samples from the window (written at each refresh
    // tick) through the device's recorder.
    bool startRecording(const std::string& path);
    void stopRecording();
    bool isRecording() const;
    std::string recordingPath() const;
    // Replay of a recording in place of the controller; leaving it reconnects.
    bool openReplay(const std::string& path);
    void leaveReplay();
    bool isReplaying() const;
    CReplayBar* replayBar() const { return m_replayBar; }
    CThemeMenu* themeMenu() const { return m_menus->themeMenu(); }

    // The drive diagnosis: the current visit's kept drive, else a recording
    // the user chooses; the findings in a dialog left open beside the window.
    void diagnoseDrive();
    // A recording file's diagnosis on the worker, shown; false when it could not be made (said).
    bool diagnoseRecording(const std::string& path);
    CDriveDiagnosisDialog* driveDiagnosisDialog() const { return m_driveDiagnosis; }

    // Undo and redo of the map and curve edits; the history outlives the screens.
    CEditHistory& editHistory() { return m_screens.editHistory; }
    void undoEdit();
    // An edit of the map screen's selection (the Edit menu).
    void mapSelectionCommand(int id);
    void redoEdit();
    // The menu items follow the history (enabled when there is a step).
    void updateEditActions();

    // Called once the window has closed (after a command that was running then
    // has finished): the program's end on a signal goes on from there.
    void setClosedHook(std::function<void()> hook) { m_closedHook = std::move(hook); }
    // Waits (keeping the event loop) until the frame's own work on the device in
    // the background (a reconnection, the periodic error read) is over.
    void waitForBackgroundWork();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildToolBar();
    void buildPieces();
    void fitToolBarCaptions();
    void layoutToolBar();
    void factorySettings();
    // The connection menu and the start picture's panel.
    void updatePortMenu();
    void choosePort(int port);
    void connectToChosenPort();
    void rescanPorts();
    void startDemo();
    void showConnectionChecks();
    void afterConnectionCommand();
    void loadSettings();
    void saveSettings();
    void openDocumentation();
    void showAbout();
    void showDriveDiagnosis(const SDriveDiagnosisView& view);
    void updateRecordingActions();
    void onLinkLost();
    void updateTitle();
    // Shows a screen of the table as its command asks (unless the shown one cannot be left).
    void showScreen(const SScreenRow& row);
    void bindKeys();
    SViewContext viewContext();
    // The frame follows what the screen tells it.
    void connectView(CMainMenuView* v);
    void feedChartHistory();

    IDeviceActions& m_device;
    CQtUiHost& m_host;
    CCommandRunner* m_runner;
    QWidget* m_upperPane;
    QVBoxLayout* m_paneLayout;
    CBottomView* m_bottomView;
    QPointer<CMainMenuView> m_view;
    QPointer<CDriveDiagnosisDialog> m_driveDiagnosis;
    QToolBar* m_toolBar = nullptr;
    // The tool bar's buttons with their rows, in its order.
    std::vector<CPictureButton*> m_toolButtons;
    std::vector<const SScreenRow*> m_toolRows;
    CReplayBar* m_replayBar = nullptr;
    std::unique_ptr<CFrameMenus> m_menus;
    std::map<EViewKind, TViewCreator> m_creators;
    QTimer* m_refreshTimer;
    // What outlives a screen; the chart's histories are fed on every tick
    // whatever screen is shown.
    SScreenState m_screens;
    // The pieces beside the screens.
    CReconnector* m_reconnector = nullptr;
    CErrorPoller* m_errorPoller = nullptr;
    std::unique_ptr<CRecordingControl> m_recording;
    std::unique_ptr<CReplayControl> m_replay;
    std::unique_ptr<CEditUndo> m_undo;
    std::unique_ptr<CBackupRestore> m_backupRestore;
    int m_viewSerial = 0;
    bool m_started = false;
    bool m_closePending = false;
    std::function<void()> m_closedHook;
    bool m_cngShown = false;  // the fuel name the texts were last made with
};
