#include "editundo.h"

#include <QAction>
#include <QMenu>

#include "commandrunner.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "platform/uiwork.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "uitext.h"

CEditUndo::CEditUndo(IDeviceActions& device, CQtUiHost& host, CCommandRunner& runner, CEditHistory& history)
    : m_device(device), m_host(host), m_runner(runner), m_history(history) {}

void CEditUndo::setActions(QAction* undo, QAction* redo, QMenu* list) {
    m_undo = undo;
    m_redo = redo;
    m_list = list;
    updateActions();
}

namespace {
// The item's text as the menu gave it (with its access key), then ": " and the
// name of the step it takes: "&Undo: smooth 2000–3500 rpm × 4–7 ms".
void nameItem(QAction* a, const SEditStep* next, std::string_view named) {
    const QString shown = a->property("namedText").toString();
    if (a->text() != shown)
        a->setProperty("baseText", a->text());  // set anew by the menu (a language change)
    QString text = a->property("baseText").toString();
    if (next && !next->name.empty())
        text += QStringLiteral(": ") + QString::fromStdString(next->name);
    a->setText(text);
    a->setProperty("namedText", text);
    // The tip says it without the access key: "Cofnij: smooth ...".
    a->setToolTip(next && !next->name.empty() ? uiText(named) + QString::fromStdString(next->name) : QString());
}
}  // namespace

void CEditUndo::updateActions() {
    if (m_undo) {
        m_undo->setEnabled(m_history.canUndo());
        nameItem(m_undo, m_history.next(EHistoryMove::Undo), msg::kUndoNamed);
    }
    if (m_redo) {
        m_redo->setEnabled(m_history.canRedo());
        nameItem(m_redo, m_history.next(EHistoryMove::Redo), msg::kRedoNamed);
    }
    if (m_list) {
        // The steps an undo would take, newest first; choosing one takes back
        // it and every newer edit.
        // The entries go later: one of them may be the item being chosen now.
        for (QAction* old : m_list->actions()) {
            m_list->removeAction(old);
            old->deleteLater();
        }
        const std::vector<std::string> names = m_history.names(EHistoryMove::Undo);
        for (size_t i = 0; i < names.size(); ++i) {
            const QString text = names[i].empty() ? uiText(msg::kUndo) : QString::fromStdString(names[i]);
            m_list->addAction(text, [this, i] { undoSteps(i + 1); });
        }
        m_list->setEnabled(!names.empty());
    }
}

void CEditUndo::undoSteps(size_t steps) {
    for (size_t i = 0; i < steps && m_history.canUndo(); ++i) {
        const size_t before = m_history.undoCount();
        move(EHistoryMove::Undo);
        if (m_history.undoCount() == before)
            return;
    }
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
