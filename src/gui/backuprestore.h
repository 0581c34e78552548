#pragma once
// Putting a backup of the connected controller's settings back from the
// window: the backups listed (each read and compared on the worker), one
// chosen in the restore dialog, written on the worker; whatever was written,
// the frame is told so that it shows what the record holds now.

#include <functional>

class CCommandRunner;
class CQtUiHost;
class IDeviceActions;
class QWidget;

class CBackupRestore {
public:
    struct SHooks {
        // The shown screen may be left (a calibration at work holds it).
        std::function<bool()> mayStart;
        // A backup was written, whole or in part (or its write was tried).
        std::function<void()> written;
    };

    CBackupRestore(IDeviceActions& device, CQtUiHost& host, CCommandRunner& runner, QWidget* dialogParent);
    void setHooks(SHooks hooks) { m_hooks = std::move(hooks); }

    // The menu's command.
    void run();

private:
    IDeviceActions& m_device;
    CQtUiHost& m_host;
    CCommandRunner& m_runner;
    QWidget* m_dialogParent;
    SHooks m_hooks;
};
