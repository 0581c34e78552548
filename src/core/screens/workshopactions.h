#pragma once
// What the workshop screens of the window (device information, fuel-level
// sensor, service tools, the workshop's list, auto-calibration) ask of the
// document, as named operations. The window's device facade hands one out
// (IDeviceActions::workshop()) where a document is behind it. The operations
// marked "worker" talk to the controller: the window runs them on its worker
// behind the wait window, as it runs every device command.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/firmwareupdater.h"
#include "data/lpgsettings.h"
#include "link/diagdata.h"
#include "screens/devinfo.h"
#include "screens/drivesave.h"
#include "screens/fuelsensor.h"
#include "screens/workshopscreen.h"

class CAutoSetup;
class CInstallerPassword;
enum class ECalibCommand;

class IWorkshopActions {
public:
    virtual ~IWorkshopActions() = default;

    // ---- what the record and the store hold (no controller) ------------------------------
    // A copy of the settings record.
    virtual CLPGSettings settings() const = 0;
    // The link to a controller is up; a recording standing in for it does not count.
    virtual bool linkUp() const = 0;
    // The newest live sample of the store; none while it is empty.
    virtual std::optional<CDiag> newestSample() const = 0;
    // The workshop database the connections are recorded in; empty when none is.
    virtual std::string databasePath() const = 0;
    // The visit being recorded now; 0 when none (not connected, or no database).
    virtual int64_t currentVisit() const { return 0; }

    // ---- device information ------------------------------------------------------------
    virtual bool readStatistic() = 0;                                // worker
    virtual EDeviceWrite setInspection(int km) = 0;                  // worker
    virtual EDeviceWrite changeMountData(const SMountData& d) = 0;   // worker
    virtual EDeviceWrite clearMountData() = 0;                       // worker
    // The installer password of this run of the program: accepted once, asked no more.
    virtual bool installerPasswordAccepted() const = 0;
    virtual bool acceptInstallerPassword(std::string_view entry, const CInstallerPassword& password,
                                         std::string* why) = 0;
    // The port a controller left in programming mode answers on; 0 when none.
    virtual int recoveryPort() const = 0;
    // A port number as the fitter knows it, e.g. "COM3 (/dev/ttyUSB0)".
    virtual std::string portLabel(int port) const = 0;
    // The firmware update and the recovery; each shows its pages and failures itself. Worker.
    virtual EFirmwareResult updateFirmware(const std::string& path) = 0;
    virtual EFirmwareResult recoverFirmware(const std::string& path, int port) = 0;

    // ---- fuel-level sensor, service tools ----------------------------------------------
    virtual ESensorWrite writeFuelSensor(const TFuelThresholds& t, ESensorType type) = 0;  // worker
    // One live sample read from the controller now; true when it came. Worker.
    virtual bool readSample(CDiag& sample) = 0;
    virtual bool setServiceMask(uint8_t mask) = 0;  // worker

    // ---- the workshop's list ------------------------------------------------------------
    // Writes the backup kept with a visit of the database at `path`, after the
    // question, and tells what the controller holds. Worker.
    virtual CWorkshopScreen::ERestoreResult restoreVisitBackup(const std::string& path, int64_t visit) = 0;

    // ---- the kept drive ------------------------------------------------------------------
    // The newest span of the drive kept with the current visit written to a
    // recording file (screens/drivesave.h). Worker.
    virtual SDriveSave saveKeptDrive(EDriveSpan span, const std::string& path) = 0;

    // ---- auto-calibration ---------------------------------------------------------------
    // The procedure on this document; its commands are runCalibCommand's.
    virtual std::unique_ptr<CAutoSetup> makeAutoSetup() = 0;
    virtual bool runCalibCommand(ECalibCommand command) = 0;  // worker
    // The corrections (and the base settings) read back. Worker.
    virtual bool readMainCorr() = 0;
    virtual bool readBase() = 0;
};
