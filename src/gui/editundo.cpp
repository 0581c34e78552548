#include "editundo.h"

#include <QAction>

#include "commandrunner.h"
#include "lang/translate.h"
#include "platform/uiwork.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"

CEditUndo::CEditUndo(IDeviceActions& device, CQtUiHost& host, CCommandRunner& runner, CEditHistory& history)
    : m_device(device), m_host(host), m_runner(runner), m_history(history) {}

void CEditUndo::setActions(QAction* undo, QAction* redo) {
    m_undo = undo;
    m_redo = redo;
    updateActions();
}

void CEditUndo::updateActions() {
    if (m_undo)
        m_undo->setEnabled(m_history.canUndo());
    if (m_redo)
        m_redo->setEnabled(m_history.canRedo());
}

void CEditUndo::move(EHistoryMove move) {
    if (m_runner.isRunning())
        return;
    const bool reconnecting = m_hooks.reconnecting && m_hooks.reconnecting();
    // A replay stands in for the controller: nothing can be sent to it.
    // A reconnection still reading the controller's settings counts as down:
    // the serial number the history is checked against is not settled yet.
    const bool linkUp = m_device.isConnected() && !m_device.isReplaying() && !reconnecting;
    SHistoryResult r;
    bool ran = false;
    runUiWork(m_host, [&] {
        r = m_device.moveInHistory(m_history, linkUp, move, [this](const std::function<bool()>& work) {
            return m_runner.run(QString(), [&] { return work(); });
        });
        ran = true;
    });
    using O = SHistoryResult::EOutcome;
    if (!r.message.empty())
        m_host.messageBox(translateMessage(r.message), r.outcome == O::NotConnected ? EMsgIcon::Warning : EMsgIcon::Error,
                          EMsgButtons::Ok);
    // What the controller holds now, on the screen of the edit.
    if ((!ran || r.outcome == O::Done || r.outcome == O::Failed) && m_hooks.showEdit)
        m_hooks.showEdit(r.kind == EEditKind::Map ? EViewKind::MapCorr : EViewKind::Corr, ran);
    updateActions();
}

void CEditUndo::noteController() {
    const bool reconnecting = m_hooks.reconnecting && m_hooks.reconnecting();
    if (m_device.isConnected() && !m_device.isReplaying() && !reconnecting)
        m_history.belongsTo(m_device.controllerSerial());
    updateActions();
}

void CEditUndo::forget() {
    m_history.clear();
    updateActions();
}
