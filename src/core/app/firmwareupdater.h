#pragma once
// The firmware updater: replaces the controller's firmware from an image file
// (the update) or programs a controller left in its boot loader by a cut flash
// (the recovery). Keeps the state of the flash under way or last interrupted
// (its port, file and pages) for the failure messages and the recovery, and
// reports the pages to the UI host and to an optional progress callback.

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "app/failurestate.h"
#include "app/connector.h"
#include "lang/notice.h"

class CBackupGuard;
class CFirmwareFile;
class CLPGDevice;

enum class EFirmwareResult {
    Done,               // programmed, reconnected, live view running again
    Cancelled,          // no file was chosen
    NotConnected,       // no controller ("BRAK POŁĄCZENIA" was shown)
    PetrolFailed,       // "Nie powiodło się przełączenie na benzynę!" was shown
    FileRefused,        // unreadable or damaged file, wrong format mark or family
    Declined,           // an older image, and the question was not answered Yes
    ProgrammingFailed,  // programming mode refused, or a page was not taken
    NotReconnected,     // programmed, but the controller did not answer afterwards
    Failed,             // an error object or exception; its text was shown
    ControllerAnswers,  // recovery: a controller answers normally on the port; nothing sent
};

class CFirmwareUpdater {
public:
    // Pause before and after the programming steps, for the controller to settle.
    static constexpr uint32_t kStepPauseMs = 500;
    // Told after every page sent: the pages sent so far and the pages to send.
    using Progress = std::function<void(uint32_t sent, uint32_t total)>;

    // The ports are the connector's catalogue.
    CFirmwareUpdater(CLPGDevice& device, CConnector& connector, CBackupGuard& backup);
    CFirmwareUpdater(const CFirmwareUpdater&) = delete;
    CFirmwareUpdater& operator=(const CFirmwareUpdater&) = delete;

    // See CLPGDevDoc::updateFirmware and CLPGDevDoc::recoverFirmware.
    EFirmwareResult update(const std::optional<std::string>& path);
    EFirmwareResult recover(const std::optional<std::string>& path, int port);
    int recoveryPort() const;
    std::string recoveryPortPath() const;
    void setRecoveryFace(ERecoveryFace face) { m_recoveryFace = face; }
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    static std::optional<std::string> cutFlashPort();
    // How many pages the programming loop sends for an image of pageCount pages.
    static uint32_t pagesSent(uint32_t pageCount);

    // The state of the flash under way or last interrupted: its port (empty
    // once a flash completed), file and pages.
    std::string flashPort() const;
    const std::string& flashFile() const { return m_file; }
    uint32_t flashPagesSent() const { return m_pagesSent; }
    uint32_t flashPagesTotal() const { return m_pagesTotal; }

private:
    EFirmwareResult runUpdate(const std::optional<std::string>& path, bool& programming);
    EFirmwareResult runRecovery(const std::optional<std::string>& path, int port, bool& programming);
    // The checked image into the controller: programming mode, the pages, finish,
    // restart, a fresh connection. Shared by the update and the recovery.
    EFirmwareResult programImage(const CFirmwareFile& firmware, const std::string& file, bool& programming);
    // The file given (or chosen), read and checked for its format mark and the
    // family; the result to end with when it was not chosen or is refused (said).
    std::optional<EFirmwareResult> takeImage(const std::optional<std::string>& path, const std::string& family,
                                             CFirmwareFile& firmware, std::string& file, uint16_t& imageVersion);
    // A recovery's port, asked whether a controller answers there normally,
    // then opened; the result to end with otherwise (said).
    std::optional<EFirmwareResult> openLoaderPort(int port);
    // Runs an update or a recovery; an error object or exception on the way is
    // shown (with the flash's state once programming began) and ends it.
    EFirmwareResult guarded(const std::function<EFirmwareResult(bool&)>& flash);
    // "Nie powiodło się zaprogramowanie urządzenia!" (or an error's text) with
    // what the failure left: the pages sent and the way out.
    void showFailure(CNotice first, bool inLoader);
    // After a failure past the start of programming: the link is down until the
    // face reconnects.
    void linkDown();
    void setFlashPort(const std::string& path);
    // The firmware event of an update or a recovery: old and new version, or the state left.
    void record(const char* what, int32_t before, EFirmwareResult result);

    CLPGDevice& m_device;
    CConnector& m_connector;
    CBackupGuard& m_backup;
    Progress m_progress;
    ERecoveryFace m_recoveryFace = ERecoveryFace::Window;
    // The window asks for the port (recoveryPort) while the worker flashes.
    mutable std::mutex m_portLock;
    std::string m_portPath;
    std::string m_file;
    uint32_t m_pagesSent = 0;
    uint32_t m_pagesTotal = 0;
};
