/*
 * Serves the controller link for the rest of the program. Every exchange goes through request() to
 * the IController that m_controller points at: the serial port, the demo controller, or a replay
 * standing in for one of them. Settings blocks are read and written through blockEntry
 * descriptors: frame blocks as one query, memory blocks chunk by chunk. Block effects then refresh
 * the CNG switch or the diagnostics settings. Live diagnostics are handed to CDiagPoller. The
 * device itself is the IDiagSource of the polling thread, and diagSettings is a locked copy that
 * settingsChanged derives from m_settings. Fuel switching, reset, error codes and firmware
 * programming are sequences of queries on the same path.
 */
#include "link/lpgdevice.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "data/blockcodec.h"
#include "data/bytes.h"
#include "data/protocol.h"
#include "data/rawrules.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "link/diagfile.h"
#include "link/diagthread.h"
#include "log/log.h"
#include "platform/machinestamp.h"

using namespace proto;

// The diagnostics settings match the initial record before any sample is converted.
CLPGDevice::CLPGDevice() { settingsChanged(); }

// Waits up to kEndBound for the polling thread before the members it uses are destroyed.
CLPGDevice::~CLPGDevice() {
    // The polling thread works on this object's store, port and flags.
    m_poller.stop(CDiagPoller::kEndBound);
}

// A null host is replaced by m_nullHost, so uiHost() always has an object to call.
void CLPGDevice::setUiHost(IUiHost* host) { m_uiHost.store(host ? host : &m_nullHost); }

void CLPGDevice::setDemo(bool demo) {
    // During a replay only what the replay stands for changes, so the replay stays in place and
    // endReplay returns to the controller chosen here.
    IController* chosen = demo ? static_cast<IController*>(&m_demoController) : &m_serial;
    if (isReplaying())
        m_replay.standFor(*chosen);
    else
        m_controller.store(chosen);
}

void CLPGDevice::beginReplay() {
    // A second beginReplay does nothing; otherwise the replay would record itself as the
    // controller it replaces.
    if (isReplaying())
        return;
    m_replay.standFor(controller());
    m_controller.store(&m_replay);
}

void CLPGDevice::endReplay() {
    if (isReplaying())
        m_controller.store(&m_replay.replaced());
}

SDiagSettings CLPGDevice::diagSettings() const {
    std::lock_guard lock(m_diagSettingsLock);
    return m_diagSettings;
}

void CLPGDevice::settingsChanged() {
    SDiagSettings s;
    s.version = m_settings.m_devInfo.m_version;
    s.engineColumn = m_settings.m_sensorsSetup.m_temprEngineSensor;
    s.gasColumn = m_settings.m_sensorsSetup.m_temprLPGSensor;
    s.lambdaSecond = m_settings.m_sensorsSetup.m_lambdaSecond;
    s.lambdaType = m_settings.m_sensorsSetup.m_lambdaType;
    s.advancedFlags = m_settings.m_advancedSetup.m_advancedFlags;
    std::lock_guard lock(m_diagSettingsLock);
    m_diagSettings = s;
}

void CLPGDevice::applyCngSwitch() {
    setCngSwitch((m_settings.m_advancedSetup.m_advancedFlags & kAdvancedFlagCng) != 0);
}

// ---- requests ------------------------------------------------------------------------------

EAnswer CLPGDevice::request(const SRequest& r, Buffer* reply) {
    // The scratch buffer takes the reply when the caller does not want it.
    Buffer scratch;
    return controller().request(r, reply ? *reply : scratch);
}

EAnswer CLPGDevice::query(uint8_t code, uint16_t parameter, uint8_t replyCommand, int byte0, int attempts,
                          uint32_t pauseMs, Buffer* reply, size_t replyLength) {
    uint8_t req[kQueryLength] = {code, 0, 0, 0, 0, 0};
    // Host order (little-endian) here; the frame layer sends it big-endian.
    putLe16(req, kQueryParameterAt, parameter);
    return request({kCmdQuery, req, kQueryLength, replyCommand, byte0, attempts, pauseMs, replyLength}, reply);
}

bool CLPGDevice::sendWrite(uint8_t command, const uint8_t* payload, uint8_t length, int attempts) {
    if (!m_guard->beforeWrite())
        return false;
    // Only Failed counts as failure. Done and Reply both succeed, after the guard has allowed the
    // write.
    return request({command, payload, length, kCmdQuery, kAck, attempts, 0, 0}) != EAnswer::Failed;
}

// ---- identification and information ------------------------------------------------------

bool CLPGDevice::identifyDevice() {
    Buffer reply;
    const EAnswer a = query(kQueryIdentify, 0, kCmdQuery, kAck, kIdentifyAttempts, 0, &reply);
    // Done is taken as identified without a family check. A Reply must carry kDeviceFamily in byte
    // 1, and its parameter word decides whether live diagnostics are offered.
    if (a != EAnswer::Reply)
        return a == EAnswer::Done;
    if (reply[1] != kDeviceFamily) {
        foreignFamilyFound();
        return false;
    }
    m_settings.m_devInfo.m_deviceName = kDeviceName;
    m_diagCapable.store(getLe16(reply, kQueryParameterAt) == kDiagnosticsWord);
    return true;
}

// A single attempt, with no family check; only a failed line gives false.
bool CLPGDevice::answersNow() { return query(kQueryIdentify, 0, kCmdQuery, kAck, 1, 0) != EAnswer::Failed; }

void CLPGDevice::foreignFamilyFound() {
    // The message is shown once for the life of this device object.
    if (!m_familyMessageShown) {
        m_familyMessageShown = true;
        uiHost().tell(CNotice(msg::kNoConnection, EMsgIcon::Error));
    }
}

CLPGDevice::EIdentity CLPGDevice::probeIdentity(int attempts) {
    Buffer reply;
    switch (query(kQueryIdentify, 0, kCmdQuery, kAck, attempts, 0, &reply)) {
    case EAnswer::Failed: return EIdentity::NoAnswer;
    // As in identifyDevice, a Done answer counts as this family.
    case EAnswer::Done: return EIdentity::Ours;
    case EAnswer::Reply: break;
    }
    return reply[1] == kDeviceFamily ? EIdentity::Ours : EIdentity::OtherFamily;
}

// ---- settings blocks -------------------------------------------------------------------------

CLPGDevice::EBlockRead CLPGDevice::readInto(const SBlockEntry& e, CLPGSettings& into, bool asHeld) {
    // The buffer is at least kBufferSize even for small blocks, and larger when the block's
    // readSize needs it.
    std::vector<uint8_t> payload(std::max(kBufferSize, e.readSize), 0);
    EAnswer answer;
    if (e.memoryAddress != 0) {
        answer = readMemoryAnswer(payload.data(), e.memoryAddress, e.readSize);
    } else {
        Buffer reply;
        // A shorter reply was a failed attempt: its zeros and check bytes never become settings.
        answer = query(e.query, 0, e.command, -1, kAttempts, 0, &reply, e.readSize);
        std::copy(reply.begin(), reply.end(), payload.begin());
    }
    switch (answer) {
    case EAnswer::Failed: return EBlockRead::LineFailed;
    case EAnswer::Done: return EBlockRead::Read;  // nothing came back: the record stays
    case EAnswer::Reply: break;
    }
    // A failed check still decodes when asHeld is asked and the block has decodeAsHeld, but the
    // result remains CheckFailed, so the caller can tell the values were not checked.
    if (e.decode(payload.data(), into))
        return EBlockRead::Read;
    if (asHeld && e.decodeAsHeld)
        e.decodeAsHeld(payload.data(), into);
    return EBlockRead::CheckFailed;
}

CLPGDevice::EBlockRead CLPGDevice::readBlockAsHeld(EBlock block, CLPGSettings& into) {
    return readInto(blockEntry(block), into, true);
}

bool CLPGDevice::readBlock(EBlock block, CLPGSettings& into) {
    // A payload failing its check value leaves the record as it was.
    return readInto(blockEntry(block), into, false) == EBlockRead::Read;
}

bool CLPGDevice::sendBlock(const SBlockEntry& e, const CLPGSettings& from) {
    // Memory blocks are written chunk by chunk, and then the chunk at memoryAddress + writeSize −
    // kChunkData is read back.
    std::vector<uint8_t> payload(std::max(kBufferSize, e.writeSize), 0);
    e.encode(from, payload.data());
    if (e.memoryAddress == 0)
        return sendWrite(e.command, payload.data(), static_cast<uint8_t>(e.writeSize));
    if (!writeMemory(payload.data(), e.memoryAddress, e.writeSize))
        return false;
    uint8_t chunk[kChunkSize] = {};
    putLe16(chunk, kChunkAddressAt, static_cast<uint16_t>(e.memoryAddress + e.writeSize - kChunkData));
    switch (readChunkAnswer(chunk)) {
    case EAnswer::Failed: return false;
    case EAnswer::Done: return true;  // nothing to read back
    case EAnswer::Reply: break;
    }
    // Success means the last two bytes of the chunk read back equal the last two bytes of the
    // encoded payload. Both are read the same way, so only their equality matters.
    return getBe16(chunk, kChunkSize - 2) == getBe16({payload.data(), e.writeSize}, e.writeSize - 2);
}

bool CLPGDevice::writeBlock(EBlock block, const CLPGSettings& from) {
    const SBlockEntry& e = blockEntry(block);
    if (!e.encode)
        return false;
    if (!(e.effects & kBlockStampsPc))
        return sendBlock(e, from);
    // The stamp goes into a copy, so `from` stays unchanged. The other writeBlock stamps
    // m_settings itself.
    CLPGSettings stamped = from;
    controller().pcStamp(stamped.m_base.m_pcStamp.data());
    return sendBlock(e, stamped);
}

void CLPGDevice::applyBlockEffects(const SBlockEntry& e) {
    if (e.effects & kBlockSetsCngSwitch)
        applyCngSwitch();
    if (e.effects & kBlockRefreshesDiag)
        settingsChanged();
}

bool CLPGDevice::readBlock(EBlock block) {
    if (!readBlock(block, m_settings))
        return false;
    applyBlockEffects(blockEntry(block));
    return true;
}

CLPGDevice::EBlockRead CLPGDevice::readBlockAsHeld(EBlock block) {
    const EBlockRead read = readBlockAsHeld(block, m_settings);
    // Effects run on CheckFailed too, because the values held by the controller were decoded into
    // m_settings. Only a failed line leaves the record untouched.
    if (read != EBlockRead::LineFailed)
        applyBlockEffects(blockEntry(block));
    return read;
}

bool CLPGDevice::writeBlock(EBlock block) {
    const SBlockEntry& e = blockEntry(block);
    if (!e.encode)
        return false;
    if (e.effects & kBlockStampsPc)
        controller().pcStamp(m_settings.m_base.m_pcStamp.data());
    const bool ok = sendBlock(e, m_settings);
    // The record holds the new values either way, and what follows it follows.
    applyBlockEffects(e);
    return ok;
}

bool CLPGDevice::readVersion() { return readBlock(EBlock::Version); }
bool CLPGDevice::readStatistic() { return readBlock(EBlock::Statistic); }
bool CLPGDevice::readBase() { return readBlock(EBlock::Base); }
bool CLPGDevice::writeBase() { return writeBlock(EBlock::Base); }
bool CLPGDevice::readAdv() { return readBlock(EBlock::Adv); }
bool CLPGDevice::writeAdv() { return writeBlock(EBlock::Adv); }
bool CLPGDevice::readAdvancedSetup() { return readBlock(EBlock::Extended); }
bool CLPGDevice::writeAdvancedSetup() { return writeBlock(EBlock::Extended); }
bool CLPGDevice::readMainCorr() { return readBlock(EBlock::MainCorr); }
bool CLPGDevice::writeMainCorr() { return writeBlock(EBlock::MainCorr); }
bool CLPGDevice::readSetupTimes() { return readBlock(EBlock::SetupTimes); }
bool CLPGDevice::writeSetupTimes() { return writeBlock(EBlock::SetupTimes); }
bool CLPGDevice::readSensorsSetup() { return readBlock(EBlock::Sensors); }
bool CLPGDevice::writeSensorsSetup() { return writeBlock(EBlock::Sensors); }

bool CLPGDevice::getPcStamp(uint8_t* out4) { return CSerialController::machinePcStamp(out4); }

// ---- memory and the correction map --------------------------------------------------------

EAnswer CLPGDevice::readChunkAnswer(uint8_t* chunk) {
    Buffer reply;
    // The address is taken from the chunk itself, in host order, so a caller sets it with putLe16
    // before the call.
    const EAnswer a = query(kQueryMemory, getLe16({chunk, kChunkSize}, kChunkAddressAt), kCmdMemory, -1, kAttempts, 0, &reply,
                            kChunkSize);
    if (a == EAnswer::Reply)
        std::memcpy(chunk, reply.data(), kChunkSize);
    return a;
}

bool CLPGDevice::readMemoryChunk(uint8_t* chunk) { return readChunkAnswer(chunk) != EAnswer::Failed; }

bool CLPGDevice::writeMemoryChunk(const uint8_t* chunk) { return sendWrite(kCmdMemory, chunk, kChunkSize); }

EAnswer CLPGDevice::readMemoryAnswer(uint8_t* dest, uint16_t address, size_t count) {
    uint8_t chunk[kChunkSize];
    EAnswer answer = EAnswer::Done;
    // Only whole chunks are read. A count below kChunkData makes no request and returns Done, and
    // a trailing part shorter than a chunk is not read. The data follow the 2-byte address in each
    // chunk.
    for (size_t offset = 0; offset + kChunkData <= count; offset += kChunkData) {
        std::memset(chunk, 0, sizeof chunk);
        putLe16(chunk, kChunkAddressAt, static_cast<uint16_t>(address + offset));
        answer = readChunkAnswer(chunk);
        if (answer == EAnswer::Failed)
            return answer;
        std::memcpy(dest + offset, chunk + 2, kChunkData);
    }
    // The answer returned is the last chunk's, so Reply means at least the final chunk answered.
    return answer;
}

bool CLPGDevice::readMemory(uint8_t* dest, uint16_t address, size_t count) {
    return readMemoryAnswer(dest, address, count) != EAnswer::Failed;
}

bool CLPGDevice::writeMemory(const uint8_t* source, uint16_t address, size_t count) {
    uint8_t chunk[kChunkSize];
    // The chunks go out in address order and the first refused one stops the write; chunks already
    // sent stay written.
    for (size_t offset = 0; offset + kChunkData <= count; offset += kChunkData) {
        putLe16(chunk, kChunkAddressAt, static_cast<uint16_t>(address + offset));
        std::memcpy(chunk + 2, source + offset, kChunkData);
        if (!writeMemoryChunk(chunk))
            return false;
    }
    return true;
}

bool CLPGDevice::readInjMapTable() { return readBlock(EBlock::InjMap); }

CLPGDevice::EMapRead CLPGDevice::readInjMapImage() { return readBlockAsHeld(EBlock::InjMap); }

bool CLPGDevice::writeInjMapTable() { return writeBlock(EBlock::InjMap); }

bool CLPGDevice::commitInjMap() { return guardedQueryAck(kQueryCommitMap); }

bool CLPGDevice::resetInjMap() { return guardedQueryAck(kQueryResetMap); }

bool CLPGDevice::changeMapRegion(const uint8_t* request6) { return sendWrite(kCmdMapRegion, request6, 6); }

bool CLPGDevice::setMapCell(const uint8_t* request4) { return sendWrite(kCmdMapCell, request4, 4); }

std::array<uint8_t, 6> CLPGDevice::mapRegionRequest(uint8_t firstPetrolBand, uint8_t firstSpeedBand,
                                                    uint8_t petrolBands, uint8_t speedBands,
                                                    EMapRegionOp op, int value) {
    uint8_t v = 0;
    switch (op) {
    // Set sends the value offset by 100, so −20 becomes 80 and 15 becomes 115. Add and Subtract
    // send the plain value, so the operation code alone carries the direction.
    case EMapRegionOp::Set: v = static_cast<uint8_t>(value + 100); break;
    case EMapRegionOp::Add:
    case EMapRegionOp::Subtract: v = static_cast<uint8_t>(value); break;
    case EMapRegionOp::Clear: v = 0; break;
    }
    return {firstPetrolBand, firstSpeedBand, petrolBands, speedBands, static_cast<uint8_t>(op), v};
}

std::array<uint8_t, 4> CLPGDevice::mapCellRequest(uint8_t petrolBand, uint8_t speedBand, int value) {
    // The same offset of 100 as a Set region: a cell value of 5 is sent as 105.
    return {petrolBand, speedBand, static_cast<uint8_t>(value + 100), 0};
}

// ---- fuel, reset, errors, service ------------------------------------------------------------

bool CLPGDevice::switchToLPG() { return queryAck(kQueryLpg, 0, kFuelSwitchPauseMs); }

bool CLPGDevice::switchToPetrol() { return queryAck(kQueryPetrol, 0, kFuelSwitchPauseMs); }

bool CLPGDevice::switchToAuto() {
    // Auto is asked for only after petrol was acknowledged.
    return switchToPetrol() && queryAck(kQueryAuto, 0, kFuelSwitchPauseMs);
}

bool CLPGDevice::switchToPetrolAndWait() {
    IUiHost& host = uiHost();
    // The wait window stays up until the function returns, covering both the switch and the wait
    // for petrol. awaitPetrol reads samples through readDiag.
    CWaitWindow wait(host, translateMessage(msg::kSwitchingToPetrol));
    if (!switchToPetrol())
        return false;
    const uint32_t changeover =
        petrolChangeoverMs(m_settings.m_devInfo.m_injCount, m_settings.m_base.m_emulatorDelay);
    return controller().awaitPetrol(changeover, host, [this](CDiag& sample) { return readDiag(sample); });
}

uint32_t CLPGDevice::petrolChangeoverMs(int injCount, double emulatorDelaySeconds) {
    double ms = 0;
    if (injCount > 0 && emulatorDelaySeconds > 0)
        ms = static_cast<double>(injCount) * emulatorDelaySeconds * 1000.0;
    // A damaged record must not make the wait endless.
    ms = std::min(ms, 60000.0);
    return std::max(kPetrolWaitFloorMs, static_cast<uint32_t>(ms));
}

bool CLPGDevice::resetDevice() {
    if (!switchToPetrolAndWait())
        return false;
    {
        // A second wait window covers the restart query only; the fault flag is cleared only after
        // the restart is acknowledged.
        CWaitWindow wait(uiHost(), translateMessage(msg::kResettingController));
        if (!queryAck(kQueryRestart))
            return false;
    }
    uiHost().setDeviceFault(false);
    return true;
}

bool CLPGDevice::readErrorCodes(uint8_t* out4) {
    Buffer reply;
    switch (query(kQueryErrors, 0, kCmdErrors, -1, kAttempts, 0, &reply, 4)) {
    case EAnswer::Failed: return false;
    // A Done answer leaves nothing to copy, so the codes are reported as zeros.
    case EAnswer::Done: std::memset(out4, 0, 4); return true;
    case EAnswer::Reply: std::memcpy(out4, reply.data(), 4); return true;
    }
    return false;
}

bool CLPGDevice::pollErrorCodes(uint8_t* out4) {
    // While the polling thread is already counting failures, no query is made at all.
    if (diagFailureCount() > 0)
        return false;
    Buffer reply;
    if (query(kQueryErrors, 0, kCmdErrors, -1, 1, 0, &reply) != EAnswer::Failed) {
        std::memcpy(out4, reply.data(), 4);
        return true;
    }
    // The line failed us as a sample would have: the attempt counts among the
    // polling thread's failures, so that it costs the link-loss time nothing.
    ++m_diagFailures;
    return false;
}

bool CLPGDevice::setServiceMask(uint8_t mask) { return queryAck(kQueryServiceMask, mask); }

// Runs on the polling thread and in awaitPetrol. Each sample takes a fresh locked copy of the
// settings, so a settingsChanged in between applies to the next sample.
uint8_t CLPGDevice::readDiag(CDiag& sample) { return controller().sample(sample, diagSettings()); }

// ---- firmware programming ---------------------------------------------------------------------

bool CLPGDevice::enterProgramming() {
    const uint8_t* code = reinterpret_cast<const uint8_t*>(kProgrammingAccessCode);
    // One attempt only, with the fixed access code as an 8-byte payload.
    return sendWrite(kCmdEnterProgramming, code, 8, 1);
}

bool CLPGDevice::writeFlashPage(const uint8_t* page130) {
    return sendWrite(kCmdFlashPage, page130, kFlashPageSize, kProgrammingAttempts);
}

bool CLPGDevice::writeFirmware(std::span<const uint8_t> image, uint32_t pageCount,
                               const FirmwareProgress& progress) {
    // total is what progress reports as the end, and is capped at the page count the address range
    // holds.
    const uint32_t total = std::min(pageCount, kFirmwareEndWord / kPageWords);
    uint32_t remaining = pageCount;
    uint32_t done = 0;
    uint8_t page[kFlashPageSize];
    // Each step counts as a page in remaining and done, even when isProgrammedWord skips it. The
    // byte offset in the image is twice the word address, and bytes past the image's end are sent
    // as zeros.
    for (uint32_t a = 0; a < kFirmwareEndWord && remaining != 0; a += kPageWords) {
        if (isProgrammedWord(a)) {
            // The word address travels little-endian, whatever the host.
            putLe16(page, 0, static_cast<uint16_t>(a));
            std::memset(page + 2, 0, kPageBytes);
            const size_t offset = 2 * static_cast<size_t>(a);
            if (offset < image.size())
                std::memcpy(page + 2, image.data() + offset,
                            std::min<size_t>(kPageBytes, image.size() - offset));
            if (!writeFlashPage(page))
                return false;
        }
        --remaining;
        ++done;
        if (progress)
            progress(done, total);
    }
    return true;
}

bool CLPGDevice::finishProgramming() {
    Buffer reply;
    const EAnswer a = query(kQueryFinishProgramming, 0, kCmdQuery, -1, kProgrammingAttempts, 0, &reply);
    // Success is an answer with no content, or a reply whose first byte is kAck.
    return a == EAnswer::Done || (a == EAnswer::Reply && reply[0] == kAck);
}

bool CLPGDevice::restartDevice() {
    Buffer reply;
    const EAnswer a = query(kQueryRestart, 0, kCmdQuery, -1, kProgrammingAttempts, 0, &reply);
    return a == EAnswer::Done || (a == EAnswer::Reply && reply[0] == kAck);
}

// ---- live diagnostics -----------------------------------------------------------------------------

bool CLPGDevice::startDiagnostics(const std::string& recordingName) {
    if (!isDiagCapable()) {
        // A controller without diagnostics starts no thread and clears the run flag.
        m_poller.setUnwanted();
        return false;
    }
    // The settings are refreshed first, so the new thread converts its samples with the current
    // record.
    settingsChanged();
    m_diagFileName = recordingName;
    const bool recording = m_poller.start(recordingName);
    uiHost().diagnosticsStarted();
    const bool wantsRecording = !recordingName.empty() && recordingName != CDiagFile::kNoRecordingName;
    // The result is false only when a recording was asked for and did not open; polling runs
    // either way.
    return !wantsRecording || recording;
}

bool CLPGDevice::startLiveView() { return startDiagnostics(CDiagFile::kNoRecordingName); }

bool CLPGDevice::stopDiagnostics(std::chrono::milliseconds bound) { return m_poller.stop(bound); }

void CLPGDevice::purgeInput() { controller().purgeInput(); }

void CLPGDevice::clearLineErrors() { controller().clearLineErrors(); }

// Called from the polling thread when it gives up.
void CLPGDevice::diagLinkLost() {
    setConnected(false);
    uiHost().linkLost();
}

void CLPGDevice::keepSample(const CDiag& sample) {
    IDriveSink* sink = m_driveSink.load();
    // A replay's samples are a recording's, and a demonstration's made up.
    if (!sink || isReplaying() || !controllerTraits().recorded)
        return;
    sink->keep(sample, diagSettings());
}
