#pragma once
// The main window: menu bar, tool bar of eleven picture buttons, the upper pane with
// one screen at a time and the bottom status strip. It owns the refresh timer
// (300 ms) and the reconnection timer.

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <map>

#include "calib/autosetup.h"
#include "framecommands.h"
#include "lang/texttables.h"
#include "mainmenuview.h"
#include "screens/gaugegeometry.h"
#include "screens/livechart.h"
#include "screens/edithistory.h"
#include "screens/toolbarcaptions.h"
#include "screenstate.h"

class QAction;
class QKeySequence;
class QMenu;
class QTimer;
class QVBoxLayout;
class QToolBar;
class CBottomView;
class CBackgroundTask;
class CCommandRunner;
class CPictureButton;
class CQtUiHost;
class CReplayBar;
class CThemeMenu;
class IDeviceActions;
#include <QElapsedTimer>
#include <memory>

// Menu command id of each language number.
int languageCommandId(int language);

// The key that shows a screen of the tool bar: F2 .. F12 in the tool bar's
// order (F1 opens the manual); nothing for the factory settings, which ask
// before they overwrite the controller and get no single key.
QKeySequence screenKey(EViewKind kind);
// The user manual of a language in the manual folder: <code>/index.html, else
// the English one, else the folder's index.html; empty when none of them is there.
QString manualFile(const QString& directory, int language);

class CMainFrame : public QMainWindow {
public:
    using TViewCreator = std::function<CMainMenuView*(const SViewContext&, QWidget* parent)>;

    CMainFrame(IDeviceActions& device, CQtUiHost& host, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Replaces how a screen is made (the screens of later work plug in here).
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
    void onReconnectTimer();
    void startRefreshTimer();
    void startReconnectTimer(int ms);
    bool reconnectPending() const;
    // A reconnection is reading the controller's settings into the document now.
    bool reconnecting() const;
    bool refreshTimerActive() const;

    CBottomView* bottomView() const { return m_bottomView; }
    CCommandRunner& runner() const { return *m_runner; }
    CPictureButton* toolButton(int position) const { return m_toolButtons[position]; }
    QAction* languageAction(int language) const { return m_langActions[language]; }
    QMenu* topMenu(int position) const { return m_menus[position]; }
    QMenu* editMenu() const { return m_editMenu; }
    QAction* commandAction(int id) const;
    int upperPaneHeight() const;
    int lowerPaneHeight() const;
    int viewSerial() const { return m_viewSerial; }
    CTickCountdown& errorPollCountdown() { return m_errPoll; }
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
    CThemeMenu* themeMenu() const { return m_themeMenu; }

    // Undo and redo of the map and curve edits; the history outlives the screens.
    CEditHistory& editHistory() { return m_screens.editHistory; }
    void undoEdit() { moveInHistory(EHistoryMove::Undo); }
    void redoEdit() { moveInHistory(EHistoryMove::Redo); }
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
    // Closes the recording; a recording that could not be completed is reported
    // with the file that keeps its samples so far.
    void closeRecording();
    void buildMenu();
    void buildToolBar();
    void fitToolBarCaptions();
    void layoutToolBar();
    void factorySettings();
    void loadSettings();
    void saveSettings();
    void restoreBackup();
    void openDocumentation();
    void showAbout();
    void chooseRecording();
    void chooseReplay();
    void writeRecording();
    void updateRecordingActions();
    void pollErrorWord();
    void onLinkLost();
    void updateTitle();
    void moveInHistory(EHistoryMove move);
    // The connected controller owns the history: another one empties it.
    void noteController();
    void forgetEdits();
    // Every menu text with its access key, unique within its menu.
    void applyMnemonics();
    void bindKeys();
    SViewContext viewContext();
    // The frame follows what the screen tells it.
    void connectView(CMainMenuView* v);

    IDeviceActions& m_device;
    CQtUiHost& m_host;
    CMainMenuTexts m_menuTexts;
    CCommandRunner* m_runner;
    CBackgroundTask* m_errPollTask;
    CBackgroundTask* m_reconnectTask;
    QWidget* m_upperPane;
    QVBoxLayout* m_paneLayout;
    CBottomView* m_bottomView;
    QPointer<CMainMenuView> m_view;
    QToolBar* m_toolBar = nullptr;
    std::array<CPictureButton*, kToolBarButtons> m_toolButtons{};
    CReplayBar* m_replayBar = nullptr;
    CThemeMenu* m_themeMenu = nullptr;
    QElapsedTimer m_recordingClock;
    std::array<QMenu*, 4> m_menus{};
    QMenu* m_editMenu = nullptr;
    std::array<QAction*, 10> m_langActions{};
    std::map<int, QAction*> m_commandActions;
    std::map<EViewKind, TViewCreator> m_creators;
    QTimer* m_refreshTimer;
    QTimer* m_reconnectTimer;
    CTickCountdown m_errPoll{20};
    // What outlives a screen; the chart's histories are fed on every tick
    // whatever screen is shown.
    SScreenState m_screens;
    void feedChartHistory();
    int m_viewSerial = 0;
    bool m_started = false;
    bool m_closePending = false;
    std::function<void()> m_closedHook;
    bool m_cngShown = false;  // the fuel name the texts were last made with
    QAction* m_restoreAction = nullptr;  // "Przywróć kopię ustawień...": a message text
};
