#pragma once
// The one door into the core for both faces. Every operation that reads,
// changes or records anything on the controller is one call here; the window's
// facade (screens/docdevice.h) is a thin adapter over these calls and q385ctl
// calls them itself. Behind the door stands the document (app/lpgdevdoc.h),
// which no face names: the workshop record is written by the document and the
// screen logic it runs, so a face cannot reach the controller around it, and
// the refusals while a recording stands in for the controller are made here,
// once for both faces.
//
// The settings record is owned by one thread at a time, by construction: every
// call that may change it holds the door's work lock while it runs and, when
// the outermost such call ends, publishes a copy of the record. The thread
// that runs the operations (q385ctl's one thread, the window's worker) reads
// the record itself (record()); any other thread (the window's user-interface
// thread while a reconnection fills the record) reads a snapshot
// (recordSnapshot()): the record as it is when nobody works on it, else the
// copy published when the last work ended. It never waits for the work.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/docresults.h"
#include "app/firmwareupdater.h"
#include "app/groupledger.h"
#include "data/blocktable.h"
#include "calib/injmap.h"
#include "calib/mapedit.h"
#include "calib/mapcreate.h"
#include "calib/timecorr.h"
#include "data/lpgsettings.h"
#include "link/controller.h"
#include "link/diagdata.h"
#include "screens/devinfo.h"
#include "screens/edithistory.h"
#include "screens/fuelsensor.h"
#include "screens/portstates.h"
#include "screens/servicetools.h"
#include "screens/settingseditor.h"
#include "screens/workshopscreen.h"
#include "workshop/workshoprecord.h"

class CAutoSetup;
class CDiagRecording;
class CDiagReplay;
class CInstallerPassword;
class CLPGDevDoc;
class CPortCatalogue;
class CSampleRecorder;
class IUiHost;
enum class ECalibCommand;
struct SReportData;

class CDeviceDoor {
public:
    using TErrorWord = std::array<uint8_t, 4>;
    // Reconnection timing of the faces: the first attempt after a lost link,
    // and the period while no controller answers.
    static const int kReconnectFirstDelayMs;
    static const int kReconnectPeriodMs;

    // A door with a document of its own, whose controller is found among the
    // ports of the catalogue (which outlives the door).
    explicit CDeviceDoor(const CPortCatalogue& ports);
    // A door to a document made elsewhere (which outlives the door).
    explicit CDeviceDoor(CLPGDevDoc& doc);
    ~CDeviceDoor();
    CDeviceDoor(const CDeviceDoor&) = delete;
    CDeviceDoor& operator=(const CDeviceDoor&) = delete;

    // ---- set-up of a face ------------------------------------------------------------------
    void setUiHost(IUiHost* host);
    // The record of the visits (none: nothing is recorded).
    void setWorkshopRecord(std::unique_ptr<IWorkshopRecord> record);
    IWorkshopRecord* workshopRecord() const;
    uint32_t diagPollPauseMs() const;
    void setDiagPollPauseMs(uint32_t ms);
    void setRecoveryFace(ERecoveryFace face);

    // ---- the link --------------------------------------------------------------------------
    bool isConnected() const;
    SControllerTraits controllerTraits() const;
    bool isDiagCapable() const;
    std::string portDescription() const;
    std::string portPath() const;
    std::string portLabel(int port) const;
    std::vector<std::string> triedPorts() const;
    // The ports of the catalogue with what the last scan found on each.
    std::vector<SPortState> portStates() const;
    // The user's port: remembered on this PC, asked, connected to when our
    // controller answers there (with the live view); its state as found.
    SPortState connectPort(int port);
    std::string titleText(const std::string& title) const;

    // Connect (scan), start-up (connect and the live view), one reconnection,
    // demonstration mode: the document's sequences. Refused while replaying.
    bool connect();
    bool startUp();
    bool reconnect();
    void startDemo(bool liveView = true);
    // The polling ends and the visit is closed.
    void disconnect();

    // ---- live values -----------------------------------------------------------------------
    bool startLiveView();
    void stopDiagnostics();
    CDiagData& diagData();
    const CDiagData& diagData() const;
    SDiagSettings diagSettings() const;
    CSampleRecorder& sampleRecorder();
    const CSampleRecorder& sampleRecorder() const;
    // One live sample read from the controller now; true when it came.
    bool readSample(CDiag& sample);
    // The newest sample of the store, if any.
    std::optional<CDiag> newestSample() const;

    // ---- the record ------------------------------------------------------------------------
    // The record itself: only for the thread that runs the door's operations.
    const CLPGSettings& record() const;
    // A whole copy of the record for any thread: the record now when no other
    // thread works on it, else the copy published when the last work ended.
    // Never waits for a running operation.
    CLPGSettings recordSnapshot() const;
    // The settings groups are the block table's (data/blocktable.h).
    bool isGroupRead(EBlock group) const;
    std::vector<EBlock> unreadGroups() const;
    bool keepGroups(const std::vector<EBlock>& groups);
    bool requireGroups(const std::vector<EBlock>& groups);
    bool readStatistic();
    bool readBase();
    bool readMainCorr();
    bool readSetupTimes();

    // ---- settings --------------------------------------------------------------------------
    SSettingChange changeSetting(ESettingsRow row, double value);
    bool writeFactorySettings();
    EResetResult factoryReset();
    ELoadWriteResult loadAndWriteSettings(const std::optional<std::string>& path = std::nullopt);
    bool saveSettings();
    std::vector<SRestoreEntry> restoreList() const;
    ELoadWriteResult restoreBackup(const SBackupEntry& backup);
    CWorkshopScreen::ERestoreResult restoreVisitBackup(const std::string& databasePath, int64_t visit);
    bool reportData(SReportData& data);

    // ---- fuel, error codes -----------------------------------------------------------------
    SFuelSwitchResult switchFuel(EFuelSwitch which);
    // With the messages of the command line (shown through the UI host).
    bool readErrors(std::string& text, TErrorWord* word = nullptr);
    bool clearErrors();
    // Without a word to the user; recorded in the visit (onlyNews: see the document).
    bool readErrorWord(TErrorWord& word, bool onlyNews);
    // The window's periodic read: gives way while live samples fail; a read
    // that came is recorded when it is news.
    bool pollErrorWord(TErrorWord& word);
    bool clearErrorCodes();
    std::string describeErrors(const TErrorWord& word) const;

    // ---- the map and the curve -------------------------------------------------------------
    EMapEditResult mapRegionOperation(CInjMapGrid& grid, EMapRegionOp op, int amount);
    EMapEditResult mapCellOperation(CInjMapGrid& grid, int speedBand, int petrolBand, const std::string& editText);
    bool sendMapRegions(const std::vector<SMapRect>& rects, EMapRegionOp op, int amount);
    bool sendMapCell(int speedBand, int petrolBand, int value);
    // The cells where `from` and `to` differ, to their `to` values, as one edit
    // (recorded as one "map" event starting with `why`); the map is read back.
    bool sendMapChange(const TMapValues& from, const TMapValues& to, const std::string& why);
    void settleMapEdit(CInjMapGrid& grid, bool written);
    // An edit on a selection (interpolate, smooth, scale, paste): the fewest
    // commands from `from` to `to`, the commit, the read-back (sendMapEdit).
    EMapEditResult sendMapEdit(const TMapValues& from, const TMapValues& to, const std::string& what);
    SHistoryResult moveInHistory(CEditHistory& history, bool linkUp, EHistoryMove move, const THistoryRunner& run);
    ECorrectionsResult writeCorrections(const TBandValues& added);
    EStoreResult storeSetupTime(int index, double value);
    EStoreResult storeSetupTimes(const std::array<std::optional<int>, kTimeCorrPoints>& values);

    // ---- calibration -----------------------------------------------------------------------
    // The auto-calibration on this door's device: its commands (by default),
    // its changes of the record and its events in the visit take the work
    // lock; it reads the record as snapshots.
    std::unique_ptr<CAutoSetup> makeAutoSetup();
    bool runCalibCommand(ECalibCommand command);

    // ---- the workshop ----------------------------------------------------------------------
    ESensorWrite writeFuelSensor(const TFuelThresholds& t, ESensorType type);
    EDeviceWrite setInspection(int km);
    EDeviceWrite changeMountData(const SMountData& d);
    EDeviceWrite clearMountData();
    ECylinderResult runCylinders(ECylinderOp op, const std::vector<int>& cylinders, SCylinderState& state);
    bool setServiceMask(uint8_t mask);
    bool installerPasswordAccepted() const;
    bool acceptInstallerPassword(std::string_view entry, const CInstallerPassword& password, std::string* why);
    std::string databasePath() const;
    int64_t currentVisit() const;

    // ---- firmware --------------------------------------------------------------------------
    EFirmwareResult updateFirmware(const std::optional<std::string>& path = std::nullopt);
    EFirmwareResult recoverFirmware(const std::optional<std::string>& path = std::nullopt, int port = 0);
    int recoveryPort() const;
    static std::optional<std::string> cutFlashPort();

    // ---- a recording standing in for the controller ----------------------------------------
    // While it does, every command and sequence above that talks to the
    // controller is refused here, before it tries ports, wait windows or
    // failure counts.
    bool beginReplay();
    void endReplay();
    bool isReplaying() const;
    std::unique_ptr<CDiagReplay> replayInto(const CDiagRecording& recording);

private:
    // Holds the work lock for one call that may change the record; the
    // outermost one publishes the record's copy when it ends.
    class CWork {
    public:
        explicit CWork(const CDeviceDoor& door);
        ~CWork();
        CWork(const CWork&) = delete;
        CWork& operator=(const CWork&) = delete;

    private:
        const CDeviceDoor& m_door;
    };
    void publish() const;
    bool refused() const;
    // The device as the auto-calibration reaches it through this door.
    class CCalibAccess;

    std::unique_ptr<CLPGDevDoc> m_ownDoc;
    CLPGDevDoc& m_doc;
    mutable std::recursive_mutex m_work;
    mutable int m_workDepth = 0;  // under m_work
    mutable std::mutex m_publishedLock;
    mutable CLPGSettings m_published;
};
