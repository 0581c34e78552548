#pragma once
// The document: the program's one device object with the sequences both faces
// run on it. Finding and connecting to the controller, reading every settings
// block, demonstration mode, writing a settings file or the factory settings
// to the controller, saving to a settings file, reconnecting after a lost
// link, switching the fuel, reading and clearing the error codes, and
// replacing the controller's firmware from an image file.
//
// The faces hold no device logic: the window and q385ctl call these and show
// what they return. Everything the user must be told is shown through the UI
// host (uiHost()); failures of single commands are returned as notices where
// the caller decides how to show them (fuel switching, error codes).
//
// Sequences run on one thread at a time (the user-interface thread or the
// worker standing in for it); the polling thread shares only the link, under
// the link mutex.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/backupguard.h"
#include "app/connector.h"
#include "app/devicesession.h"
#include "app/docresults.h"
#include "app/failurestate.h"
#include "app/firmwareupdater.h"
#include "app/groupledger.h"
#include "app/installeraccess.h"
#include "app/settingsbackup.h"
#include "link/lpgdevice.h"
#include "platform/uihost.h"
#include "workshop/workshoprecord.h"

// The document owns its collaborators: the group ledger (what was read in this
// connection), the backup guard (the device's write guard: the connection's
// backup and the workshop record), the connector (scan, identify, reconnect)
// and the firmware updater. Its methods below are their entry points.
class CPortCatalogue;

class CLPGDevDoc : public CLPGDevice, public IDeviceSession {
public:
    // Port numbers tried after the remembered one: COM1 .. COMn.
    static constexpr int kStartupPortLimit = CConnector::kStartupPortLimit;
    static constexpr int kReconnectPortLimit = CConnector::kReconnectPortLimit;
    static constexpr int kReconnectFirstDelayMs = CConnector::kReconnectFirstDelayMs;
    static constexpr int kReconnectPeriodMs = CConnector::kReconnectPeriodMs;

    // The faces' document: its controller is found among the ports of the
    // catalogue the face built and filled (which outlives the document); the
    // connector, the firmware updater, the probes and the remembered port all
    // number the ports by it.
    explicit CLPGDevDoc(const CPortCatalogue& ports);
    // A document with a catalogue of its own: nothing named, no simulator,
    // the system's serial devices.
    CLPGDevDoc();
    // Ends live diagnostics before the document goes away.
    ~CLPGDevDoc() override;

    // The device of this connection.
    CLPGDevice& device() override { return *this; }
    const CLPGDevice& device() const override { return *this; }

    // ---- connection ------------------------------------------------------------------
    // Shows "Nawiązanie połączenia z urządzeniem..." while scanPorts runs at
    // start-up. True when a controller answered.
    bool connect();
    // The remembered port first (when there is one), then COM1 .. COM<limit>
    // (only as far as the port catalogue goes; the remembered port is not tried
    // twice) until tryPort succeeds. All ports are asked at once (CPortScan):
    // the first in that order that answers is taken as soon as every port ahead
    // of it is out, silent ones counted out after their first identification
    // attempt. Shows the connection indicator on success. When nothing
    // answered: ports held by another program are named with the holder (once
    // for the same news), and when the system refused a device, the hint (the
    // dialout group) is shown once in the document's life.
    bool scanPorts(int limit = kStartupPortLimit);
    // The device paths the last scan asked, in its order.
    std::vector<std::string> triedPorts() const;
    // What the last scan found on each port it asked (CConnector::lastScan).
    std::vector<SPortProbe> lastScan() const;
    // The user's port: remembered, asked alone and connected to when our
    // controller answers there (the live view then starts); what it found.
    SPortProbe connectPort(int n);
    // Opens COMn, runs readAllSettings; on success remembers n as the last good
    // port. Any failure of the port counts as "not the controller" and closes it.
    bool tryPort(int n);
    // Identification and the reading of every block (see the .cpp for the order
    // and the messages). In demonstration mode: true at once. True once the
    // controller answered, even when some groups could not be read: those are
    // recorded (unreadGroups) and named in "Nie odczytano ze sterownika grup
    // ustawień: ..." after the reads.
    bool readAllSettings();
    // Start-up of the faces: connect, then the live view when connected. False:
    // no controller; the face retries with reconnect() every kReconnectPeriodMs.
    bool startUp();
    // One reconnection attempt: the remembered port, then COM1 .. COM7; on
    // success the live view starts again.
    bool reconnect();
    // Demonstration mode: no port, every command succeeds with canned values;
    // the identity is filled and (unless told otherwise) the live view started.
    // Never left in the run.
    void startDemo(bool liveView = true);

    // The window title for a document title: in demonstration mode it carries
    // "     DEMO" at its end.
    std::string titleText(const std::string& title) const;

    // The port of the connection as the user knows it ("COM3 (/dev/ttyUSB0)"),
    // and its number and path; empty / 0 while not connected or in demonstration.
    std::string portDescription() const;
    // The catalogue the document numbers its ports by.
    const CPortCatalogue& ports() const { return m_connector.ports(); }
    int portNumber() const;
    std::string portPath() const;

    // ---- what the record holds of the controller -----------------------------------------
    // The settings groups are the blocks of the block table with a connect
    // place (data/blocktable.h). The document records which of them were read
    // from the controller of this connection (groupledger.h): only those hold
    // the controller's values; the others hold the program's defaults or
    // whatever was there before, and must never be written back as if they
    // were the controller's. A group is named by its block's record name
    // ("m_base", "m_advancedSetup" ...), as the settings file names its sub-records.

    // True when the group was read from (or written to) the controller of this
    // connection. Always true in demonstration mode; the extended block is
    // also true once the version is known to have no extended block. Cleared when a connection
    // starts (readAllSettings) and by a failed write of the group.
    bool isGroupRead(EBlock group) const override;
    // The groups that are not read, in the order above; empty while not connected.
    std::vector<EBlock> unreadGroups() const;
    // Their names joined by ", " (empty when all were read).
    std::string unreadGroupNames() const;
    // Runs the group's read command and records the outcome; the blocks it
    // needs (the table's needs) are read first when they were not.
    bool readGroup(EBlock group) override;
    // The rule before every write: call it with the groups whose values the
    // write must keep (the groups it does not replace whole) BEFORE changing the
    // record. Each of them that was not read is read now; when one still cannot
    // be read, "Nic nie zapisano: ..." naming them is shown and false returned,
    // and the caller writes nothing. A write of a whole group the user edited
    // keeps that group itself (e.g. keepGroups({Base}) before writeBase).
    bool keepGroups(const std::vector<EBlock>& groups);
    // The rule before showing groups as the controller's: each of them that
    // was not read is read now; when one still cannot be read, "Nie odczytano
    // ze sterownika grup ustawień: ..." naming them is shown and false
    // returned, and the caller shows none of the record's values.
    bool requireGroups(const std::vector<EBlock>& groups) override;
    // After a group write: done, the record is what the controller holds;
    // failed, it is not known any more (the next write re-reads it first).
    void noteGroupWritten(EBlock group, bool done) override;
    // A screen's write of one group: the group's write command, its outcome
    // noted as above. Shows nothing; a read-only block (the version) cannot be
    // written (false). Call keepGroups({group}) before changing the record for it.
    bool writeGroup(EBlock group);

    // ---- settings ----------------------------------------------------------------------
    // Resets the record's settings to the factory values and writes them to the
    // controller. Does nothing (false) unless connected. Keeps the installation
    // data (keepGroups: Version, Extended) and writes nothing when they cannot be
    // read. The first failing step shows "Nie powiodło się ustawienie
    // urządzenia!" and ends the sequence.
    bool writeFactorySettings();
    // The menu command: asks "Czy chcesz przywrócić ustawienia fabryczne?" and,
    // on Yes, writeFactorySettings.
    using EResetResult = ::EResetResult;  // (docresults.h)
    EResetResult factoryReset();

    using ELoadWriteResult = ::ELoadWriteResult;  // (docresults.h)
    // Loads a settings file chosen through the UI host and writes it to the
    // controller. The identity, the car data, the time stamp, the inspection
    // reminder (bit 0 of m_advancedFlags), the next inspection, the installation
    // data and the fields a file does not hold keep the controller's values:
    // keepGroups(Version, Base, Adv, Extended) runs before anything is written.
    // An extended key the file lacks (a file of an older program) keeps the
    // controller's value too, and the user is told which.
    // With a path: that file, without asking for one.
    ELoadWriteResult loadAndWriteSettingsResult(const std::optional<std::string>& path = std::nullopt) override;
    bool loadAndWriteSettings() { return loadAndWriteSettingsResult() == ELoadWriteResult::Done; }
    // Saves the whole record to a settings file chosen through the UI host,
    // with the working times read from the controller first (when connected;
    // said when they cannot be). True when the file was written.
    bool saveSettings();

    // ---- backups -------------------------------------------------------------------------
    // Before the first write of a connection the settings as read from the
    // controller when the connection was made (a snapshot taken then: screens
    // change the record before they write) are saved as a backup of the
    // controller (settingsbackup.h). Groups that could not be read then are
    // read into the snapshot first; when one still cannot be read, "Nic nie
    // zapisano: ..." is shown and the write refused. A backup that cannot be
    // written refuses the write as well, except when the backups folder cannot
    // be created at all: that is shown as a warning and the writes go on.
    // Every write path of the device passes here (beforeWrite); the sequences
    // call it before they change the record. True: the backup exists (or is
    // not needed: demonstration mode) and writes may go on.
    bool ensureBackup();
    // The file of this connection's backup; empty before it was made.
    const std::string& connectionBackupPath() const { return m_backup.path(); }
    using SRestoreEntry = ::SRestoreEntry;  // (docresults.h)
    // The connected controller's backups, newest first, each compared with
    // what the record holds (settingsDifferences).
    std::vector<SRestoreEntry> restoreList() const;
    // Asks "Czy wpisać do sterownika kopię ustawień z ...?" and, on Yes,
    // writes the file with the load-and-write sequence.
    ELoadWriteResult restoreBackup(const SBackupEntry& backup);

    // ---- fuel switching ------------------------------------------------------------------
    // The one fuel-switch sequence of the program: the status strip's buttons,
    // q385ctl fuel and every screen that switches the fuel call switchFuel.
    // (docresults.h)
    using EFuelSwitch = ::EFuelSwitch;
    using SFuelSwitchResult = ::SFuelSwitchResult;
    // Petrol: switch to petrol. Auto: petrol, then automatic (never the
    // automatic request when petrol fails). Lpg: switch to LPG. Nothing is
    // attempted while not connected. An error object raised on the way becomes
    // the message (icon none). Safe on a worker thread standing in for the
    // user-interface thread.
    SFuelSwitchResult switchFuel(EFuelSwitch which);
    // What a switch came to once the controller answered (done) or not: what
    // the strip shows, or the failure notice of that switch.
    static SFuelSwitchResult fuelSwitchResult(EFuelSwitch which, bool done);

    // ---- error codes -------------------------------------------------------------------
    // Reads and decodes the error word; tells the UI host whether a fault is
    // present. On failure shows "Nie można wczytać błędów urządzenia".
    bool readErrors(std::string& text, std::array<uint8_t, 4>* word = nullptr) override;
    // Clears them by restarting the controller (resetDevice); on failure shows
    // "Nie można skasować błędów urządzenia".
    bool clearErrors();
    // The same two without a word to the user, for a face that says its own:
    // each records its "errors" / "errors-cleared" event as the two above do.
    // With `onlyNews`, a read whose outcome (the word, or the failure) is the
    // newest errors event of this visit already adds none: the window reads
    // the word every few seconds, and its record would drown in copies.
    bool readErrorWord(std::array<uint8_t, 4>& word, bool onlyNews = false);
    bool clearErrorCodes();
    // Records a read of the error word made elsewhere (the window's periodic
    // read); nullptr: the read failed. `onlyNews` as above.
    void recordErrorRead(const std::array<uint8_t, 4>* word, bool onlyNews);

    // ---- the end of the connection ---------------------------------------------------
    // The polling ends and the visit is closed in the workshop record (its end
    // time, and the settings the controller holds at the end). The faces call it
    // before they quit; the destructor does it for those that do not.
    void disconnect();

    // ---- firmware update ------------------------------------------------------------------
    // (firmwareupdater.h)
    using EFirmwareResult = ::EFirmwareResult;
    // Pause before and after the programming steps, for the controller to settle.
    static constexpr uint32_t kFirmwareStepPauseMs = CFirmwareUpdater::kStepPauseMs;

    // Replaces the controller's firmware with an image file: the file given,
    // else one chosen through the UI host in the program's Firmware directory.
    // Switches to petrol, checks the file against the controller (an older
    // image is programmed only when the question is answered Yes), stops the
    // live view, programs the pages, restarts the controller and connects
    // again with a full port scan; the live view starts again only then. Every
    // failure is shown through the UI host ("Nie powiodło się zaprogramowanie
    // urządzenia!" for all but the petrol switch); the pages are reported as
    // progressBegin (pages to send) / progressStep (pages sent) / progressEnd.
    // On Done the window reloads its shown screen. After a failure past the
    // start of programming the controller may be left in its loader: the link
    // is reported lost (linkLost) so that the face keeps trying to reconnect.
    // May run on a worker thread standing in for the user-interface thread.
    EFirmwareResult updateFirmware(const std::optional<std::string>& path = std::nullopt);
    // How many pages the programming loop sends for an image of pageCount pages.
    static uint32_t firmwarePagesSent(uint32_t pageCount) { return CFirmwareUpdater::pagesSent(pageCount); }

    // Programs a controller that no longer identifies itself, because an
    // interrupted flash left it in its boot loader: no fuel switch, no backup
    // (the loader gives no settings) and no version check; the file must be one
    // the controller family takes. First asks `port` (0: the port of
    // recoveryPort()) whether a controller answers there normally: one that does
    // is in no loader and is refused (ControllerAnswers, said with the way to a
    // plain update), nothing sent. Else enters programming, sends the whole
    // image, restarts the controller and connects again. A port where no loader
    // answers the programming request: "Żaden sterownik w trybie programowania
    // nie odpowiada na porcie ..." and NotConnected; every other ending as
    // updateFirmware.
    EFirmwareResult recoverFirmware(const std::optional<std::string>& path = std::nullopt, int port = 0);
    // The port a recovery uses: where this document's flash was interrupted,
    // else the first port the user named, else the remembered last good port,
    // else COM1; 0 when there is no port at all.
    int recoveryPort() const;
    // The device path of that port when it is known (not the COM1 fallback),
    // for the command the user is told to run; empty otherwise.
    std::string recoveryPortPath() const;
    // Where the failure messages of a flash send the user to complete it.
    void setRecoveryFace(ERecoveryFace face) { m_firmware.setRecoveryFace(face); }
    // A flash that began programming and has not completed since (in this run
    // or an earlier one, on this computer): the path of its port; nothing when
    // none is known to be cut. Kept in the registry from the programming
    // request until a flash or a recovery completes.
    static std::optional<std::string> cutFlashPort() { return CFirmwareUpdater::cutFlashPort(); }

    // The controller's map, read in this connection, fails its check value: a
    // write of it was cut. The map group then counts as not read; the backup
    // keeps the map as the controller holds it, marked damaged, so that the
    // writes that repair it can go on.
    bool mapDamaged() const { return m_ledger.mapDamaged(); }

    // The collaborators, for their own tests and callers that want them whole.
    CGroupLedger& groupLedger() { return m_ledger; }
    CBackupGuard& backupGuard() { return m_backup; }
    CConnector& connector() { return m_connector; }
    CFirmwareUpdater& firmwareUpdater() { return m_firmware; }

    // ---- the workshop record --------------------------------------------------------------
    // The record of this document's connections (workshoprecord.h); none: nothing
    // is recorded. The faces give it once at start-up (--db PATH or the default file).
    void setWorkshopRecord(std::unique_ptr<IWorkshopRecord> record) { m_backup.setRecord(std::move(record)); }
    IWorkshopRecord* workshopRecord() const { return m_backup.record(); }
    // One event of the visit (workshop_kind); nothing in demonstration mode or
    // without a record. Never fails: the record says its own troubles once.
    void recordEvent(const std::string& kind, bool ok, const std::string& detail) {
        m_backup.recordEvent(kind, ok, detail);
    }

    // ---- installer password -------------------------------------------------------------
    // Whether the service password was accepted in this run.
    CInstallerAccess& installerAccess() { return m_installerAccess; }
    const CInstallerAccess& installerAccess() const { return m_installerAccess; }

private:
    // One step of a write of every group, and the group it completes (none:
    // the fuel switch and the closing restart). A step without a command of
    // its own is the group's write from the record.
    struct SWriteStep {
        bool (CLPGDevice::*run)();
        std::optional<EBlock> group;
    };
    // The groups of the block table in its write order, those the controller
    // has, then the restart; the factory settings of a block the controller
    // makes itself are its own steps.
    std::vector<SWriteStep> writeAllSteps(bool factory) const;
    // Runs the steps in order until one fails; then "Nie powiodło się
    // ustawienie urządzenia!" is shown with the groups written and not written
    // and what completes the change.
    bool runWriteSequence(const std::vector<SWriteStep>& steps, EWriteAllKind kind);
    // The groups a sequence wrote (first failure at `failed`, steps.size():
    // none failed) and those it left as the controller had them.
    static void sequenceGroups(const std::vector<SWriteStep>& steps, size_t failed,
                               std::vector<std::string>& written, std::vector<std::string>& notWritten);

    // A write sequence runs: its groups are recorded once, by the sequence.
    bool m_inWriteSequence = false;
    // The newest errors event recorded by recordErrorRead, and its visit.
    struct SErrorRead {
        int64_t visit = 0;
        bool ok = false;
        std::array<uint8_t, 4> word{};
    };
    std::mutex m_errorReadMutex;
    std::optional<SErrorRead> m_lastErrorRead;
    // What the write sequence programs ("file PATH"), for its event.
    std::string m_writeSource;

    explicit CLPGDevDoc(const CPortCatalogue* ports);

    CGroupLedger m_ledger{*this};
    CBackupGuard m_backup;
    // The catalogue of a document made without one.
    std::unique_ptr<CPortCatalogue> m_ownPorts;
    CConnector m_connector;
    CFirmwareUpdater m_firmware;
    CInstallerAccess m_installerAccess;
};
