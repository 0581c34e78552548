#pragma once
// Base of every screen of the upper pane. The frame creates a fresh view on every
// switch and calls these operations; all run on the UI thread.

#include <functional>
#include <memory>
#include <string>

#include "scaledform.h"

#include "commandrunner.h"

class IDeviceActions;
class CQtUiHost;
class CBottomView;
struct SScreenState;

// The program's screens, in the order of screens.def (the screen table says how
// each is reached and made); a screen added to the table from elsewhere takes a
// number after these.
enum class EViewKind : int {
#define Q385_START_SCREEN(kind, ...) kind,
#define Q385_SCREEN(kind, ...) kind,
#include "screens.def"
};

// What a view may use; the frame owns all of it and outlives every view.
struct SViewContext {
    IDeviceActions* device = nullptr;
    CCommandRunner* runner = nullptr;
    CQtUiHost* host = nullptr;
    CBottomView* strip = nullptr;
    // What a screen keeps between two visits (countdowns, histories, the map
    // creation session ...): lives as long as the window.
    SScreenState* state = nullptr;
};

// Design height of the upper pane (the window's 1024 x 746 less menu, tool bar and strip).
constexpr int kUpperPaneDesignHeight = 540;
// Design height of the bottom status strip.
constexpr int kLowerPaneDesignHeight = 95;

// A view fills the upper pane whatever its size. Children placed with place() or
// placeDlu() follow the pane's size by themselves; a view that sizes or draws
// things itself overrides relayout() (from CScaledForm) and does it there.
class CMainMenuView : public CScaledForm {
    Q_OBJECT
public:
    CMainMenuView(EViewKind kind, const SViewContext& ctx, double dluX, double dluY,
                  QWidget* parent = nullptr);
    ~CMainMenuView() override;

    EViewKind kind() const { return m_kind; }

    // Every tick of the frame's refresh timer while the view is shown.
    virtual void onTimerTick() {}
    // Right after switching to some views: fetch their data from the controller.
    virtual void reloadFromDevice() {}
    // Texts in the current language and the current data: translateTexts() under
    // the handler convention (a missing text is shown, not raised), then showData().
    virtual void refreshView();
    // Auto-calibration and map creation say so while they work: the frame then
    // keeps them shown.
    virtual bool isWorking() const { return false; }
    // Once, after the view has been created in its pane.
    virtual void initialUpdate();
    // The frame's command for this screen came again while it is shown (a key or
    // the menu): the screen may take the focus where the user starts.
    virtual void commandRepeated() {}
    // The chart's histories were replaced under the shown screen (a replay began, jumped or ended).
    virtual void historyReplaced() {}

signals:
    // Asks the frame for one of its commands (EFrameCommand); the frame runs it
    // once the handler that emitted this has returned (it may replace this view).
    void commandRequested(int command);
    // The installation's fuel changed: every text of the window follows it.
    void fuelNameChanged();
    // An edit went into the undo history: the frame's edit menu follows it.
    void editRecorded();

protected:
    void paintEvent(QPaintEvent*) override;

    // The screen's own texts in the current language.
    virtual void translateTexts() {}
    // The data the screen shows (after the texts, and whenever the link changes).
    virtual void showData() {}

    // The link is up (or a replay stands in for it).
    bool deviceConnected() const;
    // A command of the user's own runs on the worker now.
    bool commandRunning() const;
    // What outlives the screen.
    SScreenState& state() const;
    // A message box through the window's host.
    void showMessage(const std::string& text, EMsgIcon icon = EMsgIcon::Error) const;

    // Device work on the command runner's worker with the wait window, an error
    // object's text shown: CCommandRunner::runReported. Nothing without a runner.
    template <class F>
    auto runReported(F&& work, const QString& waitText = QString()) {
        using R = decltype(m_ctx.runner->runReported(work, waitText));
        if (!m_ctx.runner)
            return R{};
        return m_ctx.runner->runReported(std::forward<F>(work), waitText);
    }
    // The same, and the failure said: CCommandRunner::runChecked.
    template <class F, class M>
    auto runChecked(F&& work, M&& failure) {
        using R = decltype(m_ctx.runner->runReported(work));
        if (!m_ctx.runner)
            return R{};
        return m_ctx.runner->runChecked(std::forward<F>(work), std::forward<M>(failure));
    }

    SViewContext m_ctx;

private:
    EViewKind m_kind;
    // Where no frame handed one in.
    std::unique_ptr<SScreenState> m_ownState;
};
