#pragma once
// Base of every screen of the upper pane. The frame creates a fresh view on every
// switch and calls these operations; all run on the UI thread.

#include <functional>

#include "scaledform.h"

class IDeviceActions;
class CCommandRunner;
class CQtUiHost;
class CBottomView;
class CTickCountdown;
class CChartHistories;
class CEditHistory;
struct SCalibOutcome;

enum class EViewKind {
    Main,
    Settings,
    Display,
    AutoSetup,
    MapCreate,
    Corr,
    MapCorr,
    FuelSensor,
    ErrCodes,
    ServiceTools,
    DevInfo,
    Chart,
    Workshop,
};

// What a view may use; the frame owns all of it and outlives every view.
struct SViewContext {
    IDeviceActions* device = nullptr;
    CCommandRunner* runner = nullptr;
    CQtUiHost* host = nullptr;
    CBottomView* strip = nullptr;
    // The error screen's countdown lives as long as the program, not as the screen.
    CTickCountdown* errScreenCountdown = nullptr;
    // The live chart's history lives as long as the window, not as the screen.
    CChartHistories* chartHistories = nullptr;
    // Undo and redo of the map and curve edits live as long as the window.
    CEditHistory* editHistory = nullptr;
    // The frame's edit menu follows the history after an edit.
    std::function<void()> editsChanged;
    // The last auto-calibration's outcome lives until the next run or the end of the connection.
    SCalibOutcome* calibOutcome = nullptr;
};

// Design height of the upper pane (the window's 1024 x 746 less menu, tool bar and strip).
constexpr int kUpperPaneDesignHeight = 540;
// Design height of the bottom status strip.
constexpr int kLowerPaneDesignHeight = 95;

// A view fills the upper pane whatever its size. Children placed with place() or
// placeDlu() follow the pane's size by themselves; a view that sizes or draws
// things itself overrides relayout() (from CScaledForm) and does it there.
class CMainMenuView : public CScaledForm {
public:
    CMainMenuView(EViewKind kind, const SViewContext& ctx, double dluX, double dluY,
                  QWidget* parent = nullptr);

    EViewKind kind() const { return m_kind; }

    // Every tick of the frame's refresh timer while the view is shown.
    virtual void onTimerTick() {}
    // Right after switching to some views: fetch their data from the controller.
    virtual void reloadFromDevice() {}
    virtual void reserved() {}
    // Texts in the current language and the current data.
    virtual void refreshView() {}
    // Auto-calibration and map creation say so while they work: the frame then
    // keeps them shown.
    virtual bool isWorking() const { return false; }
    // Once, after the view has been created in its pane.
    virtual void initialUpdate();

protected:
    void paintEvent(QPaintEvent*) override;

    SViewContext m_ctx;

private:
    EViewKind m_kind;
};
