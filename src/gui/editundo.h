#pragma once
// Undo and redo of the map and curve edits from the window: a step sent to the
// controller on the worker, what it says shown, the edit's screen brought up
// with what the controller holds now, and the menu items kept in step with the
// history. The history belongs to the controller it was made on.

#include <functional>

#include "mainmenuview.h"
#include "screens/edithistory.h"

class CCommandRunner;
class CQtUiHost;
class IDeviceActions;
class QAction;
class QMenu;

class CEditUndo {
public:
    struct SHooks {
        // A reconnection is reading the controller now (its serial not settled).
        std::function<bool()> reconnecting;
        // Shows what the controller holds on the screen of an edit: refreshed
        // when it is shown, else brought up when `mayReplace` and the shown
        // screen can be left.
        std::function<void(EViewKind kind, bool mayReplace)> showEdit;
    };

    CEditUndo(IDeviceActions& device, CQtUiHost& host, CCommandRunner& runner, CEditHistory& history);
    void setHooks(SHooks hooks) { m_hooks = std::move(hooks); }
    // The menu items (enabled when there is a step to take, named after it),
    // and the menu that lists the steps an undo would take by name.
    void setActions(QAction* undo, QAction* redo, QMenu* list = nullptr);

    void move(EHistoryMove move);
    // Undoes the newest `steps` edits, one after the other; stops at the first
    // that is not taken.
    void undoSteps(size_t steps);
    // The connected controller owns the history: another one empties it.
    void noteController();
    // A whole settings image was written (or tried): the steps before it would
    // undo parts of it, so they go.
    void forget();
    void updateActions();

private:
    IDeviceActions& m_device;
    CQtUiHost& m_host;
    CCommandRunner& m_runner;
    CEditHistory& m_history;
    SHooks m_hooks;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QMenu* m_list = nullptr;
};
