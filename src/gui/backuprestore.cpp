/*
 * Restores a controller backup. run checks the mayStart hook and the connection, lists the backups
 * on the worker, lets the user choose one in the restore dialog, writes it on the worker, and then
 * calls the written hook.
 */
#include "backuprestore.h"

#include <QDialog>

#include <vector>

#include "commandrunner.h"
#include "lang/messages.h"
#include "qtuihost.h"
#include "restoredialog.h"
#include "screens/deviceactions.h"
#include "uitext.h"

CBackupRestore::CBackupRestore(IDeviceActions& device, CQtUiHost& host, CCommandRunner& runner,
                               QWidget* dialogParent)
    : m_device(device), m_host(host), m_runner(runner), m_dialogParent(dialogParent) {}

void CBackupRestore::run() {
    if (m_hooks.mayStart && !m_hooks.mayStart())
        return;
    if (!m_device.isConnected()) {
        m_host.messageBox(uiText(msg::kNoConnection).toStdString(), EMsgIcon::Error, EMsgButtons::Ok);
        return;
    }
    // Each backup is read and compared: on the worker, behind the wait window.
    std::vector<SRestoreEntry> list =
        m_runner.runReported([this] { return m_device.restoreList(); }).value_or(std::vector<SRestoreEntry>());
    if (list.empty()) {
        m_host.messageBox(uiText(msg::kRestoreBackupNone).toStdString(), EMsgIcon::Information,
                          EMsgButtons::Ok);
        return;
    }
    CRestoreDialog dlg(list, m_dialogParent);
    // The dialog can be cancelled or closed with no choice (index below 0).
    if (dlg.exec() != QDialog::Accepted || dlg.chosen() < 0)
        return;
    const SBackupEntry chosen = list[static_cast<size_t>(dlg.chosen())].backup;
    m_runner.runReported([&] { return m_device.restoreBackup(chosen); });
    // written is called whatever the write returned, because a partial write can still change the
    // record.
    if (m_hooks.written)
        m_hooks.written();
}
