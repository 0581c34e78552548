#pragma once
// The device: every command the controller understands, the settings record
// the commands fill, the live-sample store and the live-diagnostics control.
//
// Each command builds its request and hands it to the controller in use
// (controller.h): the serial controller runs it on the link up to a fixed
// number of times, the demonstration controller answers at once with canned
// values. The settings blocks move through one table (data/blocktable.h),
// into and out of any record the caller gives; the named commands move the
// device's own record.
// Commands return true on success and show nothing (apart from the one-time
// family message of identifyDevice and the wait windows of the petrol wait
// and the reset); the caller shows its own message on failure. Port failures
// pass through as CRSError.
//
// Before anything that changes what the controller holds is sent, the write
// guard is asked (the document keeps its backup there); the work done is told
// to it as well (recordEvent).
//
// Threads: commands run on the user-interface thread (or a worker standing in
// for it); readDiag is also called by the polling thread. Only the link mutex
// serialises them. The polling thread never reads the settings record: it
// works on a copy of the few fields it needs (diagSettings()), refreshed by
// every command that moves a block and by settingsChanged().
//
// The document (CLPGDevDoc) derives from this and adds the connect, read-all
// and write-all sequences; it hands itself in as the write guard.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>

#include "data/blockcodec.h"
#include "data/blocktable.h"
#include "data/lpgdeviceerr.h"
#include "data/lpgsettings.h"
#include "data/protocol.h"
#include "link/controller.h"
#include "link/democontroller.h"
#include "link/diagdata.h"
#include "link/diagthread.h"
#include "link/drivesink.h"
#include "link/replaycontroller.h"
#include "link/serialcontroller.h"
#include "platform/uihost.h"

// Operations of changeMapRegion.
enum class EMapRegionOp : uint8_t { Set = 1, Add = 2, Subtract = 3, Clear = 4 };

class CLPGDevice : public CLPGDeviceErr, private IDiagSource {
public:
    using Buffer = IController::Buffer;
    static constexpr size_t kBufferSize = CLPGLink::kBufferSize;

    // Identification (the family and diagnostics word are in data/protocol.h).
    static constexpr const char* kDeviceName = "ORBINA";

    // Attempts.
    static constexpr int kAttempts = 10;
    static constexpr int kIdentifyAttempts = 3;
    static constexpr int kProgrammingAttempts = 3;
    static constexpr uint32_t kFuelSwitchPauseMs = 500;

    // Version from which live samples are asked with query 36 (below: query 6)
    // and the extended block exists.
    static constexpr int32_t kExtendedVersion = proto::kExtendedVersion;

    // Map image memory: 9 chunks of 32 bytes at address 320; the last chunk,
    // read back after a write, carries the check value in its last two bytes.
    static constexpr size_t kChunkData = 32;
    static constexpr size_t kChunkSize = 34;
    static constexpr uint16_t kMapCheckChunkAddress = kMapImageAddress + kMapImageSize - kChunkData;

    // Switch to petrol and wait, by the clock: the controller goes over one
    // cylinder after another, an emulator delay each, so the changeover is
    // given injectors x emulator delay, never less than kPetrolWaitFloorMs
    // (an emulator delay of 0, as during the automatic calibration, no
    // injectors, or a short delay on a controller that needs longer). The
    // time the sample requests spend on the line comes on top, up to
    // kPetrolWaitLinkMs, so a slow link does not eat the changeover. One poll
    // every 56 ms; every caller waits by the same rule.
    static constexpr uint32_t kPetrolPollMs = CSerialController::kPetrolPollMs;
    static constexpr uint32_t kPetrolWaitFloorMs = 3000;
    static constexpr uint32_t kPetrolWaitLinkMs = CSerialController::kPetrolWaitLinkMs;
    // The changeover time the wait allows, in ms.
    static uint32_t petrolChangeoverMs(int injCount, double emulatorDelaySeconds);

    // Programming mode: the access code the controller's boot loader expects.
    static constexpr const char* kProgrammingAccessCode = "QK418273";
    // Flash pages: 64 words (128 bytes); only words 0x80..0xFF and
    // 0x1000..0xAFFF are written, the loop ends before word 0xB000.
    static constexpr uint32_t kPageWords = 64;
    static constexpr uint32_t kPageBytes = 128;
    static constexpr size_t kFlashPageSize = 130;  // u16 word address (little-endian) + data
    static constexpr uint32_t kFirmwareEndWord = 0xB000;
    // Whether the programming loop writes the page at this word address: the
    // boot area below and the gap between the two ranges are never touched.
    static constexpr bool isProgrammedWord(uint32_t word) {
        return (word >= 0x80 && word < 0x100) || (word >= 0x1000 && word < kFirmwareEndWord);
    }

    // How long stopDiagnostics waits for the polling thread to end: longer than
    // one failed sample transaction (read time-out of about a second) plus the
    // pause between polls.
    static constexpr std::chrono::milliseconds kDiagStopBound{3000};

    CLPGDevice();
    // Ends live diagnostics and waits for the polling thread before anything
    // it uses goes away. A derived class stops it in its own destructor first.
    virtual ~CLPGDevice();

    // ---- state -----------------------------------------------------------------------
    CLPGSettings& settings() { return m_settings; }
    const CLPGSettings& settings() const { return m_settings; }
    CDiagData& diagData() override { return m_diagData; }
    const CDiagData& diagData() const { return m_diagData; }

    // Puts the demonstration controller (true) or the serial one in use (during
    // a replay: the one the replay stands in for).
    void setDemo(bool demo);
    // A recording stands in for the controller (replaycontroller.h): every
    // request is refused, a live sample is the newest the replay stored.
    // endReplay puts the replaced controller back. Neither touches the link,
    // the connected flag or the polling thread.
    void beginReplay();
    void endReplay();
    bool isReplaying() const { return m_controller.load() == &m_replay; }
    // The controller in use, and what it means for the document.
    IController& controller() { return *m_controller.load(); }
    const SControllerTraits& controllerTraits() const { return m_controller.load()->traits(); }

    // ---- the link --------------------------------------------------------------------
    CSerialPort& port() { return m_serial.link().port(); }
    const CSerialPort& port() const { return m_serial.link().port(); }
    CLPGLink& link() { return m_serial.link(); }
    // Test use only (CLPGLink::setRemainderPauseForTest).
    void setRemainderPauseForTest(uint32_t ms) { m_serial.link().setRemainderPauseForTest(ms); }

    // The write guard: asked before every write, told every piece of work done.
    // It must outlive the device (or be taken back with nullptr); none: every
    // write goes on and nothing is recorded.
    void setWriteGuard(IWriteGuard* guard) { m_guard = guard ? guard : &m_openGuard; }
    bool isConnected() const { return m_connected.load(); }
    void setConnected(bool connected) { m_connected.store(connected); }
    // Set by identifyDevice; live diagnostics start only while it is set.
    bool isDiagCapable() const { return m_diagCapable.load(); }
    void setDiagCapable(bool capable) { m_diagCapable.store(capable); }
    // Polling is wanted (the run flag of the polling thread).
    bool isDiagRunning() const { return m_poller.wanted(); }
    // Fuel state of demonstration mode, set by the demo fuel switches (2 petrol, 3 LPG).
    uint8_t demoFuelState() const { return m_demoController.fuelState(); }

    // The UI host through which the device shows and reports (a host that shows
    // nothing until one is set). It must outlive the device and take device
    // events from any thread.
    IUiHost& uiHost() const { return *m_uiHost.load(); }
    void setUiHost(IUiHost* host);

    // The copy of the settings fields that the sample conversions and the
    // polling thread use.
    SDiagSettings diagSettings() const override;
    // Refreshes that copy after the record was changed without a command.
    void settingsChanged();

    // ---- identification and information ---------------------------------------------
    // Query 0xCC, 3 attempts. A controller of another family fails, and the first
    // time in the device's life "BRAK POŁĄCZENIA" is shown (error icon).
    bool identifyDevice();
    // Whether the controller answers one identification query now (a single
    // attempt): tells a controller that went away from a block it will not give.
    bool answersNow();
    // The identification alone, for probing a port: what answered, without a
    // message and without changing the device's state.
    enum class EIdentity { NoAnswer, OtherFamily, Ours };
    EIdentity probeIdentity(int attempts = kIdentifyAttempts);
    // A controller of another family answered: "BRAK POŁĄCZENIA", once in the
    // device's life.
    void foreignFamilyFound();
    bool readVersion();
    bool readStatistic();

    // ---- settings blocks ----------------------------------------------------------------
    // One block of the table moved between the controller and a record: a read
    // changes the record only when it succeeds, a write sends what the record
    // holds (the base block stamped with this computer's stamp, which the given
    // record does not get). Neither touches the device's own record nor what
    // follows from it.
    bool readBlock(EBlock block, CLPGSettings& into);
    bool writeBlock(EBlock block, const CLPGSettings& from);
    // A read that tells a payload failing its check value (the map of a cut
    // write: CheckFailed) from a line that failed, and takes that payload into
    // the record as the controller holds it.
    enum class EBlockRead { Read, LineFailed, CheckFailed };
    EBlockRead readBlockAsHeld(EBlock block, CLPGSettings& into);
    // The same on the device's record, with the block's effects (blocktable.h);
    // the write stamps the record's base block. The named commands below are
    // these for one block each.
    bool readBlock(EBlock block);
    EBlockRead readBlockAsHeld(EBlock block);
    bool writeBlock(EBlock block);

    bool readBase();
    // Stamps the block with this computer's stamp first (getPcStamp).
    bool writeBase();
    bool readAdv();
    bool writeAdv();
    // Reading or writing the extended block also sets the CNG switch of the
    // texts from bit 3 of m_advancedFlags.
    bool readAdvancedSetup();
    bool writeAdvancedSetup();
    bool readMainCorr();
    bool writeMainCorr();
    bool readSetupTimes();
    bool writeSetupTimes();
    bool readSensorsSetup();
    bool writeSensorsSetup();

    // This computer's stamp, most significant byte first; false (out untouched)
    // when it cannot be had.
    bool getPcStamp(uint8_t* out4);

    // ---- memory and the correction map ---------------------------------------------------
    // chunk: 34 bytes, the address (host order) in the first two; on success the
    // whole reply (address and 32 data bytes) is copied in.
    bool readMemoryChunk(uint8_t* chunk);
    bool writeMemoryChunk(const uint8_t* chunk);
    // count a multiple of 32; the first failing chunk ends the transfer.
    bool readMemory(uint8_t* dest, uint16_t address, size_t count);
    bool writeMemory(const uint8_t* source, uint16_t address, size_t count);
    // False, with the map unchanged, when the image's check value is wrong.
    bool readInjMapTable();
    // The map image read: Read; LineFailed (the map unchanged); CheckFailed:
    // the line answered but the image fails its check value (a write of it was
    // cut), and the map and its flags now hold the bytes as the controller
    // holds them.
    using EMapRead = EBlockRead;
    EMapRead readInjMapImage();
    // Writes the image, then reads back its last chunk and checks the check value.
    bool writeInjMapTable();
    bool commitInjMap();
    bool resetInjMap();
    bool changeMapRegion(const uint8_t* request6);
    bool setMapCell(const uint8_t* request4);
    // The request bytes of the two map edits, in the order the controller reads
    // them: the petrol band (the map grid's column) before the speed band (its
    // row). A Set value is sent + 100, an Add or Subtract amount as it is, Clear
    // sends 0; a cell value is sent + 100.
    static std::array<uint8_t, 6> mapRegionRequest(uint8_t firstPetrolBand, uint8_t firstSpeedBand,
                                                   uint8_t petrolBands, uint8_t speedBands,
                                                   EMapRegionOp op, int value);
    static std::array<uint8_t, 4> mapCellRequest(uint8_t petrolBand, uint8_t speedBand, int value);

    // ---- fuel, reset, errors, service -------------------------------------------------------
    bool switchToLPG();
    bool switchToPetrol();
    bool switchToAuto();
    // Switches to petrol and polls live samples until the controller reports
    // petrol, within the budget above; shows "Przełączenie na benzynę..." and
    // pumps the UI host's events between polls.
    bool switchToPetrolAndWait();
    // switchToPetrolAndWait, then the restart query; tells the UI host that no
    // device fault is present.
    bool resetDevice();
    bool readErrorCodes(uint8_t* out4);
    // The window's periodic error read (it comes again in a few seconds): one
    // attempt, none while live samples are failing, and a failed attempt counts as
    // a failed sample, so that a lost link is decided by the polling thread's run
    // of failures in its own time instead of taking turns with retries on a dead line.
    bool pollErrorCodes(uint8_t* out4);
    bool setServiceMask(uint8_t mask);

    // One live sample: query 6 below version 0x200, else 36; one attempt.
    // Returns kSampleOk (0), kSampleOtherReply (1) or kSampleLinkFailure (2).
    static constexpr uint8_t kSampleOk = IController::kSampleOk;
    static constexpr uint8_t kSampleOtherReply = IController::kSampleOtherReply;
    static constexpr uint8_t kSampleLinkFailure = IController::kSampleLinkFailure;
    uint8_t readDiag(CDiag& sample) override;

    // ---- firmware programming -------------------------------------------------------------
    bool enterProgramming();
    bool writeFlashPage(const uint8_t* page130);
    // Called after every step of the page loop (sent or skipped) with the steps
    // done and the steps the loop will take.
    using FirmwareProgress = std::function<void(uint32_t done, uint32_t total)>;
    // Pages at word addresses 0, 64, 128 .. while below 0xB000 and pageCount
    // steps are not used up; only pages in 0x80..0xFF and 0x1000..0xAFFF are
    // sent (bytes at image offset 2 x address; bytes beyond the image are sent
    // as zero).
    bool writeFirmware(std::span<const uint8_t> image, uint32_t pageCount,
                       const FirmwareProgress& progress = {});
    bool finishProgramming();
    bool restartDevice();

    // ---- live diagnostics -----------------------------------------------------------------
    // Starts the polling thread, recording to recordingName through the
    // device's recorder unless it is CDiagFile::kNoRecordingName (or empty).
    // Does nothing but clear the run flag when the controller has no live
    // diagnostics. A polling thread still running is ended first. Raises the
    // UI host's diagnosticsStarted (the refresh timer).
    // False when polling did not start, or a recording was asked for and its
    // file could not be made or another recording runs (polling then runs
    // without it).
    virtual bool startDiagnostics(const std::string& recordingName);
    // startDiagnostics without a recording.
    virtual bool startLiveView();
    // Clears the run flag and waits until the polling thread has ended, at most
    // `bound`. True when no polling thread runs any more.
    virtual bool stopDiagnostics(std::chrono::milliseconds bound = kDiagStopBound);
    // Waits up to bound for every polling thread to end.
    bool waitDiagnosticsEnded(std::chrono::milliseconds bound) const { return m_poller.waitEnded(bound); }
    // Polling threads that have not ended yet.
    int diagThreadCount() const { return m_poller.threadCount(); }
    // The recording name of the last start.
    const std::string& diagFileName() const { return m_diagFileName; }
    // The one recorder of live samples: a recording named at the start of live
    // diagnostics, the window's and q385ctl monitor --record all go through it.
    CSampleRecorder& sampleRecorder() override { return m_recorder; }
    // Consecutive failed samples; kept across polling threads.
    int diagFailureCount() const { return m_diagFailures.load(); }
    // The polling thread's pause before each sample (100 ms); shorter only to
    // run a long sampling job against the simulator in less time.
    uint32_t diagPollPauseMs() const override { return m_diagPollPauseMs.load(); }
    void setDiagPollPauseMs(uint32_t ms) { m_diagPollPauseMs.store(ms); }
    void setDiagFailureCount(int n) { m_diagFailures.store(n); }
    // Where every live sample of a recorded controller goes to be kept with the
    // visit (none: nothing kept). Not during a replay, nor from a controller
    // that is not recorded (demonstration). Set while no polling thread runs,
    // or to a sink that outlives the polling.
    void setDriveSink(IDriveSink* sink) { m_driveSink.store(sink); }
    IDriveSink* driveSink() const { return m_driveSink.load(); }

protected:
    // A request for the controller in use. A query (command 2) carries its
    // code and 16-bit parameter.
    EAnswer request(const SRequest& r, Buffer* reply = nullptr);
    EAnswer query(uint8_t code, uint16_t parameter, uint8_t replyCommand, int byte0, int attempts,
                  uint32_t pauseMs = 0, Buffer* reply = nullptr, size_t replyLength = 0);
    bool queryAck(uint8_t code, uint16_t parameter = 0, uint32_t pauseMs = 0) {
        return query(code, parameter, proto::kCmdQuery, proto::kAck, kAttempts, pauseMs) != EAnswer::Failed;
    }
    // A write: the guard first, then the request until acknowledged.
    bool sendWrite(uint8_t command, const uint8_t* payload, uint8_t length, int attempts = kAttempts);
    bool guardedQueryAck(uint8_t code) { return m_guard->beforeWrite() && queryAck(code); }
    EAnswer readMemoryAnswer(uint8_t* dest, uint16_t address, size_t count);
    EAnswer readChunkAnswer(uint8_t* chunk);
    void applyCngSwitch();
    // The block read into the record; a payload failing its check value is
    // taken as the controller holds it only `asHeld`.
    EBlockRead readInto(const SBlockEntry& e, CLPGSettings& into, bool asHeld);
    // What follows a move of the device's record of the block.
    void applyBlockEffects(const SBlockEntry& e);
    // The block encoded from the record and sent; a memory block is read back
    // at its last chunk, whose last bytes (the check value) must be as sent.
    bool sendBlock(const SBlockEntry& e, const CLPGSettings& from);

public:
    // One piece of work done on the controller, for the workshop record: its
    // kind ("map", "corrections", "inspection" ...), outcome and a detail,
    // told to the write guard.
    void recordEvent(const std::string& kind, bool ok, const std::string& detail) {
        m_guard->recordEvent(kind, ok, detail);
    }
    // Work on the controller begins (a write of every group, a factory reset, a
    // firmware update), said before its first byte is sent; its recordEvent
    // completes it. A run cut where nothing can catch it leaves it begun.
    void recordStart(const std::string& kind, const std::string& detail) { m_guard->recordStart(kind, detail); }

protected:

    CLPGSettings m_settings;
    CDiagData m_diagData;
    std::string m_diagFileName;

private:
    // What the polling thread needs (IDiagSource), besides the public
    // diagData, readDiag and diagSettings.
    std::atomic<int>& diagFailureCounter() override { return m_diagFailures; }
    void purgeInput() override;
    void clearLineErrors() override;
    void diagLinkLost() override;
    void keepSample(const CDiag& sample) override;

    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_diagCapable{true};
    std::atomic<int> m_diagFailures{0};
    std::atomic<uint32_t> m_diagPollPauseMs{100};
    // "BRAK POŁĄCZENIA" is shown once in the device's life.
    bool m_familyMessageShown = false;

    CNullUiHost m_nullHost;
    std::atomic<IUiHost*> m_uiHost{&m_nullHost};

    mutable std::mutex m_diagSettingsLock;
    SDiagSettings m_diagSettings;

    // Lets every write go on and records nothing.
    class COpenGuard final : public IWriteGuard {
    public:
        bool beforeWrite() override { return true; }
        void recordEvent(const std::string&, bool, const std::string&) override {}
    };
    COpenGuard m_openGuard;
    IWriteGuard* m_guard = &m_openGuard;

    CSerialController m_serial;
    CDemoController m_demoController{m_settings, m_diagData};
    CReplayController m_replay{m_diagData, m_serial};
    std::atomic<IController*> m_controller{&m_serial};

    CSampleRecorder m_recorder;
    std::atomic<IDriveSink*> m_driveSink{nullptr};
    // Last, so that it goes first: its thread works on everything above.
    CDiagPoller m_poller{*this};
};
