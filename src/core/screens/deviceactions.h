#pragma once
// What the window asks of the device/document, as named operations: the window
// never sees the document or the device themselves. The document implements it
// (docdevice.h); the window calls it, on a worker thread for the commands
// that talk to the controller, so an implementation must be safe to call from
// there (the link mutex serialises it with the polling thread).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/docresults.h"
#include "calib/injmap.h"
#include "calib/mapcreate.h"
#include "calib/timecorr.h"
#include "data/lpgsettings.h"
#include "link/controller.h"
#include "link/diagdata.h"
#include "link/diagrecording.h"
#include "platform/uihost.h"
#include "screens/livevalues.h"
#include "screens/portstates.h"
#include "screens/settingseditor.h"

class CEditHistory;
class CInjMapGrid;
class IWorkshopActions;
enum class EHistoryMove;
enum class EMapRegionOp : uint8_t;
struct SHistoryResult;
struct SMapRect;
// How an undo or redo runs its device work (as edithistory.h has it).
using THistoryRunner = std::function<std::optional<bool>(const std::function<bool()>& work)>;

using TErrorWord = std::array<uint8_t, 4>;

class IDeviceActions {
public:
    virtual ~IDeviceActions() = default;

    // Link state, and what the controller in use means (cheap, any thread).
    virtual bool isConnected() const = 0;
    virtual SControllerTraits controllerTraits() const = 0;
    // The port in use as the user knows it, e.g. "COM3 (/dev/ttyUSB0)"; empty when none.
    virtual std::string portDescription() const = 0;

    // Newest live sample converted to physical units; nothing while the sample
    // store is empty. Reads the store under its lock and never touches the link.
    virtual std::optional<SLiveValues> newestValues() const = 0;
    // Number of injectors (m_devInfo.m_injCount) as the device reported it.
    virtual int injectorCount() const = 0;

    // Document sequences. Each may show its own messages through the UI host.
    virtual bool startUp() = 0;          // connect at start and start the live view
    virtual bool reconnect() = 0;        // remembered port, then ports 1..7; live view on success
    virtual void startDemo() = 0;        // demonstration mode
    // The serial ports the program knows, each with what the last scan found
    // on it; none where no port is behind the window.
    virtual std::vector<SPortState> portStates() const { return {}; }
    // The user's port (its number in portStates): remembered on this PC, then
    // connected to when the controller answers there, with the live view.
    // Its state as found (Connected when connected).
    virtual SPortState connectPort(int port) {
        SPortState s;
        s.number = port;
        return s;
    }
    virtual bool writeFactorySettings() = 0;
    virtual bool loadAndWriteSettings() = 0;
    virtual bool saveSettings() = 0;
    virtual void languageChanged() = 0;  // the error-code decoder reloads its texts

    // A fuel button: the document's fuel switch, with its failure message. Safe
    // on a worker thread.
    virtual SFuelSwitchResult switchFuel(EFuelSwitch which) = 0;

    // Controller commands (retry by themselves, show nothing). A device with a
    // workshop record records the reads and the clearing in the visit.
    virtual bool readErrorCodes(TErrorWord& word) = 0;
    // The periodic read of the error word: gives way while live samples fail.
    virtual bool pollErrorCodes(TErrorWord& word) { return readErrorCodes(word); }
    // Clears the error codes: the controller restarts.
    virtual bool resetDevice() = 0;
    // The window ends: the polling stops and the visit is closed in the record.
    virtual void disconnect() {}

    // The error word as text in the current language, the memory faults on a line of
    // their own; empty when nothing is to be reported.
    virtual std::string decodeErrors(const TErrorWord& word) const = 0;

    // ---- the map and the curve, their edit history --------------------------------------
    // The serial number the settings record holds; empty where no device is
    // behind the window (an edit history then belongs to nobody).
    virtual std::string controllerSerial() const { return {}; }
    // The map screen's sends (sendMapRegions, sendMapCell; worker thread).
    // False: not written, or nothing to write to.
    virtual bool sendMapRegions(const std::vector<SMapRect>& rects, EMapRegionOp op, int amount);
    virtual bool sendMapCell(int speedBand, int petrolBand, int value);
    // The cells where `from` and `to` differ, to their `to` values, as one edit.
    virtual bool sendMapChange(const TMapValues& from, const TMapValues& to, const std::string& why);
    // An edit on a selection: the fewest commands from `from` to `to`, the
    // commit and the read-back (worker thread). LocalOnly where nothing is behind.
    virtual EMapEditResult sendMapEdit(const TMapValues& from, const TMapValues& to, const std::string& what);
    // After the controller answered a map edit (UI thread): written, the record
    // takes the grid's cells; not written, the grid shows the record again.
    virtual void settleMapEdit(CInjMapGrid& grid, bool written);
    // One undo or redo of the window's edit history, its device work run by
    // `run` (moveInHistory). Nothing moves where no device is behind the window.
    virtual SHistoryResult moveInHistory(CEditHistory& history, bool linkUp, EHistoryMove move,
                                         const THistoryRunner& run);

    // ---- map creation and the time-correction chart ------------------------------------
    // The newest live samples (at most `count`, oldest first) and the settings copy
    // that converts them; reads the store only.
    virtual std::vector<CDiag> newestSamples(size_t count, SDiagSettings& settings) const {
        (void)count;
        settings = {};
        return {};
    }
    // The same, with the store's run they belong to: every new polling thread
    // (a reconnection, demonstration, a replay) begins a new one, counting its
    // samples from 1 again. 0 where the store keeps no runs.
    virtual std::vector<CDiag> newestSamples(size_t count, SDiagSettings& settings, uint64_t& run) const {
        run = 0;
        return newestSamples(count, settings);
    }
    // m_setupTimes1 [1..20] as the settings image holds them.
    virtual TTimeCorrPoints setupTimes1() const { return {}; }
    // Adds the corrections to the controller's setup times (worker thread).
    virtual ECorrectionsResult writeCorrections(const TBandValues& added) {
        (void)added;
        return ECorrectionsResult::ReadFailed;
    }
    // The chart's storePoint (worker thread).
    virtual EStoreResult storeSetupTime(int index, double value) {
        (void)index;
        (void)value;
        return EStoreResult::Nothing;
    }

    // ---- the settings screen ------------------------------------------------------------
    // A copy of the settings record; nothing where the device keeps none.
    virtual std::optional<CLPGSettings> settingsRecord() const { return std::nullopt; }
    // The screen's change procedure (changeSetting). Safe on a worker thread.
    // The default has no record to change: the link counts as down.
    virtual SSettingChange changeSetting(ESettingsRow row, double value) {
        SSettingChange r;
        r.row = row;
        r.value = value;
        r.outcome = SSettingChange::EOutcome::NotConnected;
        return r;
    }

    // ---- the workshop screens ---------------------------------------------------------
    // What the device information, fuel-level sensor, service tools, workshop
    // and auto-calibration screens ask of the document; none where no document
    // is behind the window (the screens then stay off).
    virtual IWorkshopActions* workshop() { return nullptr; }

    // ---- settings backups -------------------------------------------------------------
    // The connected controller's backups, newest first, with their differences
    // from what it holds; none where the device keeps none. Safe on a worker thread.
    virtual std::vector<SRestoreEntry> restoreList() const { return {}; }
    // Asks the question and writes the backup (load-and-write). True when written.
    virtual bool restoreBackup(const SBackupEntry& backup) { return false; }

    // ---- replay of a recording ----------------------------------------------------------
    // Replay of a recording in place of the controller: the polling stops and
    // the link is let go; the screens then follow the sample store (filled by
    // the replay) as if connected, and every controller command is refused.
    // endReplay leaves the link down, for the face to reconnect.
    virtual bool beginReplay() { return false; }
    virtual void endReplay() {}
    virtual bool isReplaying() const { return false; }
    // What feeds a recording into the sample store, converted as live samples
    // are (after beginReplay); none where the device keeps no store.
    virtual std::unique_ptr<CDiagReplay> replayInto(const CDiagRecording& recording);

    // ---- recording live samples (the device's one recorder) ------------------------------
    // Nothing is recorded where no device is behind the window.
    virtual bool isRecording() const { return false; }
    // The file of the recording running; empty when none runs.
    virtual std::string recordingPath() const { return {}; }
    // Starts recording the samples from the next one on. False when it could
    // not start: `problem` then says why, as text (empty when there is nothing to record).
    virtual bool startRecording(const std::string&, std::string& problem) {
        problem.clear();
        return false;
    }
    // Writes the samples the store took since the last call. False when the
    // write failed (the recording stays open for stopRecording to tell).
    virtual bool recordNewSamples() { return true; }
    // Ends the recording. Empty when the file is whole (or nothing ran);
    // otherwise the translated lines that say why and which file keeps the samples.
    virtual std::vector<std::string> stopRecording() { return {}; }
};
