#include "link/lpgdevice.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "data/blockcodec.h"
#include "data/bytes.h"
#include "data/rawrules.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "link/diagfile.h"
#include "link/diagthread.h"
#include "log/log.h"
#include "platform/machinestamp.h"

namespace {

// Query codes (request command 2).
constexpr uint8_t kQueryLpg = 1;
constexpr uint8_t kQueryPetrol = 2;
constexpr uint8_t kQueryAuto = 3;
constexpr uint8_t kQueryErrors = 5;
constexpr uint8_t kQuerySampleOld = 6;
constexpr uint8_t kQueryBase = 7;
constexpr uint8_t kQueryAdv = 8;
constexpr uint8_t kQueryRestart = 10;
constexpr uint8_t kQueryMemory = 11;
constexpr uint8_t kQuerySetupTimes = 12;
constexpr uint8_t kQueryVersion = 13;
constexpr uint8_t kQuerySensors = 14;
constexpr uint8_t kQueryStatistic = 17;
constexpr uint8_t kQueryCommitMap = 19;
constexpr uint8_t kQueryResetMap = 20;
constexpr uint8_t kQueryMainCorr = 22;
constexpr uint8_t kQueryServiceMask = 23;
constexpr uint8_t kQueryExtended = 34;
constexpr uint8_t kQuerySample = 36;
constexpr uint8_t kQueryFinishProgramming = 96;
constexpr uint8_t kQueryIdentify = 0xCC;

// Request and reply commands.
constexpr uint8_t kCmdQuery = 2;
constexpr uint8_t kCmdSample = 1;
constexpr uint8_t kCmdBase = 3;
constexpr uint8_t kCmdAdv = 4;
constexpr uint8_t kCmdMemory = 5;
constexpr uint8_t kCmdErrors = 6;
constexpr uint8_t kCmdSetupTimes = 7;
constexpr uint8_t kCmdVersion = 8;
constexpr uint8_t kCmdSensors = 9;
constexpr uint8_t kCmdStatistic = 12;
constexpr uint8_t kCmdMapRegion = 13;
constexpr uint8_t kCmdMapCell = 14;
constexpr uint8_t kCmdMainCorr = 15;
constexpr uint8_t kCmdExtended = 26;
constexpr uint8_t kCmdEnterProgramming = 250;
constexpr uint8_t kCmdFlashPage = 251;

constexpr uint8_t kQueryLength = 6;
constexpr uint8_t kAdvFlagCng = 0x08;

// Canned values of demonstration mode.
constexpr int32_t kDemoVersion = 768;
constexpr int32_t kDemoInjectors = 4;
constexpr const char* kDemoSerial = "ob001";
constexpr const char* kDemoProdDate = "21/06/2008";
constexpr uint32_t kDemoFlags1 = 4;
constexpr std::array<uint8_t, 4> kDemoPcStamp{0x90, 0x3C, 0x1D, 0x60};

}  // namespace

CLPGDevice::CLPGDevice() { settingsChanged(); }

CLPGDevice::~CLPGDevice() {
    // The polling thread works on this object's store, port and flags.
    m_diagRunning.store(false);
    ++m_diagGeneration;
    waitDiagnosticsEnded(std::chrono::seconds(10));
}

void CLPGDevice::setUiHost(IUiHost* host) { m_uiHost.store(host ? host : &m_nullHost); }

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
    s.advancedFlags = m_settings.m_advancedSetup.m_advancedFlags;
    std::lock_guard lock(m_diagSettingsLock);
    m_diagSettings = s;
}

void CLPGDevice::applyCngSwitch() {
    setCngSwitch((m_settings.m_advancedSetup.m_advancedFlags & kAdvFlagCng) != 0);
}

// ---- the attempt loop --------------------------------------------------------------------

bool CLPGDevice::exchange(uint8_t command, const uint8_t* payload, uint8_t length,
                          uint8_t replyCommand, int byte0, int attempts, uint32_t pauseMs,
                          Buffer* reply, size_t replyLength) {
    Buffer buf;
    // A port told to stop (a scan that has found its port) makes no more attempts.
    for (int attempt = 0; attempt < attempts && !m_port.stopRequested(); ++attempt) {
        if (attempt > 0) {
            q385log::debug("retry {} of {} (command 0x{:02X})", attempt, attempts - 1, command);
            if (CLinkTrace* trace = linkTrace())
                trace->retry(attempt, attempts, command);
        }
        if (pauseMs)
            threadlib::sleep(pauseMs);
        buf.fill(0);
        if (length)
            std::memcpy(buf.data(), payload, length);
        uint8_t len = length;
        uint8_t cmd = command;
        if (!transact(buf.data(), len, cmd))
            continue;
        if (cmd != replyCommand || len < replyLength)
            continue;
        if (byte0 >= 0 && buf[0] != static_cast<uint8_t>(byte0))
            continue;
        if (reply)
            *reply = buf;
        return true;
    }
    return false;
}

bool CLPGDevice::query(uint8_t code, uint16_t parameter, uint8_t replyCommand, int byte0,
                       int attempts, uint32_t pauseMs, Buffer* reply, size_t replyLength) {
    uint8_t req[kQueryLength] = {code, 0, 0, 0, 0, 0};
    // Host order (little-endian) here; the frame layer sends it big-endian.
    putLe16(req, 2, parameter);
    return exchange(kCmdQuery, req, kQueryLength, replyCommand, byte0, attempts, pauseMs, reply,
                    replyLength);
}

// ---- identification and information ------------------------------------------------------

bool CLPGDevice::identifyDevice() {
    if (isDemo())
        return true;
    Buffer reply;
    if (!query(kQueryIdentify, 0, kCmdQuery, kAck, kIdentifyAttempts, 0, &reply))
        return false;
    if (reply[1] != kDeviceFamily) {
        foreignFamilyFound();
        return false;
    }
    m_settings.m_devInfo.m_deviceName = kDeviceName;
    m_diagCapable.store(getLe16(reply, 2) == kDiagnosticsWord);
    return true;
}

bool CLPGDevice::answersNow() {
    if (isDemo())
        return true;
    return query(kQueryIdentify, 0, kCmdQuery, kAck, 1, 0);
}

void CLPGDevice::foreignFamilyFound() {
    if (!m_familyMessageShown) {
        m_familyMessageShown = true;
        uiHost().messageBox(translateMessage(msg::kNoConnection), EMsgIcon::Error);
    }
}

CLPGDevice::EIdentity CLPGDevice::probeIdentity(int attempts) {
    Buffer reply;
    if (!query(kQueryIdentify, 0, kCmdQuery, kAck, attempts, 0, &reply))
        return EIdentity::NoAnswer;
    return reply[1] == kDeviceFamily ? EIdentity::Ours : EIdentity::OtherFamily;
}

bool CLPGDevice::readVersion() {
    if (isDemo()) {
        CDevInfo& d = m_settings.m_devInfo;
        d.m_version = kDemoVersion;
        d.m_injCount = kDemoInjectors;
        d.m_serial = kDemoSerial;
        d.m_prodDate = kDemoProdDate;
        d.m_flags1 = kDemoFlags1;
        settingsChanged();
        return true;
    }
    Buffer reply;
    if (!readBlock(kQueryVersion, 0, kCmdVersion, kDevInfoBlockSize, reply))
        return false;
    decodeDevInfo(reply.data(), m_settings);
    settingsChanged();
    return true;
}

bool CLPGDevice::readStatistic() {
    if (isDemo()) {
        CStatistic& s = m_settings.m_devInfo.m_statistic;
        s.gas = 30;
        s.lpg = 45;
        s.modify = 1;
        return true;
    }
    Buffer reply;
    if (!readBlock(kQueryStatistic, 0, kCmdStatistic, kStatisticBlockSize, reply))
        return false;
    decodeStatistic(reply.data(), m_settings);
    return true;
}

// ---- settings blocks -------------------------------------------------------------------------

bool CLPGDevice::readBase() {
    if (isDemo()) {
        m_settings.m_base.m_pcStamp = kDemoPcStamp;
        return true;
    }
    Buffer reply;
    if (!readBlock(kQueryBase, 0, kCmdBase, kBaseBlockSize, reply))
        return false;
    const CSensorsSetup& s = m_settings.m_sensorsSetup;
    decodeBase(reply.data(), m_settings, s.m_temprEngineSensor, s.m_temprLPGSensor);
    return true;
}

bool CLPGDevice::writeBase() {
    if (isDemo())
        return true;
    getPcStamp(m_settings.m_base.m_pcStamp.data());
    uint8_t block[kBaseBlockSize] = {};
    const CSensorsSetup& s = m_settings.m_sensorsSetup;
    encodeBase(m_settings, block, s.m_temprEngineSensor, s.m_temprLPGSensor);
    return writeBlock(kCmdBase, block, kBaseBlockSize);
}

bool CLPGDevice::readAdv() {
    if (isDemo())
        return true;
    Buffer reply;
    if (!readBlock(kQueryAdv, 0, kCmdAdv, kAdvBlockSize, reply))
        return false;
    decodeAdv(reply.data(), m_settings, m_settings.m_sensorsSetup.m_temprEngineSensor);
    return true;
}

bool CLPGDevice::writeAdv() {
    if (isDemo())
        return true;
    uint8_t block[kAdvBlockSize] = {};
    encodeAdv(m_settings, block, m_settings.m_sensorsSetup.m_temprEngineSensor);
    return writeBlock(kCmdAdv, block, kAdvBlockSize);
}

bool CLPGDevice::readAdvancedSetup() {
    if (!isDemo()) {
        Buffer reply;
        if (!readBlock(kQueryExtended, 0, kCmdExtended, kExtendedBlockSize, reply))
            return false;
        decodeExtended(reply.data(), m_settings);
    }
    applyCngSwitch();
    settingsChanged();
    return true;
}

bool CLPGDevice::writeAdvancedSetup() {
    bool ok = true;
    if (!isDemo()) {
        uint8_t block[kExtendedBlockSize] = {};
        encodeExtended(m_settings, block);
        ok = writeBlock(kCmdExtended, block, kExtendedBlockSize);
    }
    // The record holds the new choice either way, and the texts follow the record.
    applyCngSwitch();
    settingsChanged();
    return ok;
}

bool CLPGDevice::readMainCorr() {
    if (isDemo())
        return true;
    Buffer reply;
    if (!readBlock(kQueryMainCorr, 0, kCmdMainCorr, kMainCorrBlockSize, reply))
        return false;
    decodeMainCorr(reply.data(), m_settings);
    return true;
}

bool CLPGDevice::writeMainCorr() {
    if (isDemo())
        return true;
    uint8_t block[kMainCorrBlockSize] = {};
    encodeMainCorr(m_settings, block);
    return writeBlock(kCmdMainCorr, block, kMainCorrBlockSize);
}

bool CLPGDevice::readSetupTimes() {
    if (isDemo())
        return true;
    Buffer reply;
    if (!readBlock(kQuerySetupTimes, 0, kCmdSetupTimes, kSetupTimesBlockSize, reply))
        return false;
    decodeSetupTimes(reply.data(), m_settings);
    return true;
}

bool CLPGDevice::writeSetupTimes() {
    if (isDemo())
        return true;
    uint8_t block[kSetupTimesRequestSize] = {};
    encodeSetupTimes(m_settings, block);
    return writeBlock(kCmdSetupTimes, block, kSetupTimesRequestSize);
}

bool CLPGDevice::readSensorsSetup() {
    if (!isDemo()) {
        Buffer reply;
        if (!readBlock(kQuerySensors, 0, kCmdSensors, kSensorsBlockSize, reply))
            return false;
        decodeSensors(reply.data(), m_settings);
    }
    settingsChanged();
    return true;
}

bool CLPGDevice::writeSensorsSetup() {
    bool ok = true;
    if (!isDemo()) {
        uint8_t block[kSensorsBlockSize] = {};
        encodeSensors(m_settings, block);
        ok = writeBlock(kCmdSensors, block, kSensorsBlockSize);
    }
    settingsChanged();
    return ok;
}

bool CLPGDevice::getPcStamp(uint8_t* out4) {
    uint32_t number = 0;
    if (!machineStamp(number))
        return false;
    std::array<uint8_t, 4> stamp{};
    placePcStamp(number, stamp);
    std::memcpy(out4, stamp.data(), stamp.size());
    return true;
}

// ---- memory and the correction map --------------------------------------------------------

bool CLPGDevice::readMemoryChunk(uint8_t* chunk) {
    if (isDemo())
        return true;
    Buffer reply;
    if (!readBlock(kQueryMemory, getLe16({chunk, kChunkSize}), kCmdMemory, kChunkSize, reply))
        return false;
    std::memcpy(chunk, reply.data(), kChunkSize);
    return true;
}

bool CLPGDevice::writeMemoryChunk(const uint8_t* chunk) {
    if (isDemo())
        return true;
    return writeBlock(kCmdMemory, chunk, kChunkSize);
}

bool CLPGDevice::readMemory(uint8_t* dest, uint16_t address, size_t count) {
    uint8_t chunk[kChunkSize];
    for (size_t offset = 0; offset + kChunkData <= count; offset += kChunkData) {
        std::memset(chunk, 0, sizeof chunk);
        putLe16(chunk, 0, static_cast<uint16_t>(address + offset));
        if (!readMemoryChunk(chunk))
            return false;
        std::memcpy(dest + offset, chunk + 2, kChunkData);
    }
    return true;
}

bool CLPGDevice::writeMemory(const uint8_t* source, uint16_t address, size_t count) {
    uint8_t chunk[kChunkSize];
    for (size_t offset = 0; offset + kChunkData <= count; offset += kChunkData) {
        putLe16(chunk, 0, static_cast<uint16_t>(address + offset));
        std::memcpy(chunk + 2, source + offset, kChunkData);
        if (!writeMemoryChunk(chunk))
            return false;
    }
    return true;
}

bool CLPGDevice::readInjMapTable() {
    if (isDemo())
        return true;
    uint8_t image[kMapImageSize] = {};
    if (!readMemory(image, kMapImageAddress, kMapImageSize))
        return false;
    return decodeMapImage(image, m_settings);
}

CLPGDevice::EMapRead CLPGDevice::readInjMapImage() {
    if (isDemo())
        return EMapRead::Read;
    uint8_t image[kMapImageSize] = {};
    if (!readMemory(image, kMapImageAddress, kMapImageSize))
        return EMapRead::LineFailed;
    if (decodeMapImage(image, m_settings))
        return EMapRead::Read;
    // What the controller holds, taken as it is: the cells keep their bytes,
    // only the check value is made to fit so that the decoder takes them.
    putBe16({image, kMapImageSize}, kMapImageCheckedBytes, mapImageCheckValue(image));
    decodeMapImage(image, m_settings);
    return EMapRead::CheckFailed;
}

bool CLPGDevice::writeInjMapTable() {
    if (isDemo())
        return true;
    uint8_t image[kMapImageSize] = {};
    const uint16_t check = encodeMapImage(m_settings, image);
    if (!writeMemory(image, kMapImageAddress, kMapImageSize))
        return false;
    uint8_t chunk[kChunkSize] = {};
    putLe16(chunk, 0, kMapCheckChunkAddress);
    if (!readMemoryChunk(chunk))
        return false;
    return getBe16(chunk, kChunkSize - 2) == check;
}

bool CLPGDevice::commitInjMap() { return isDemo() || (aboutToWrite() && queryAck(kQueryCommitMap)); }

bool CLPGDevice::resetInjMap() { return isDemo() || (aboutToWrite() && queryAck(kQueryResetMap)); }

bool CLPGDevice::changeMapRegion(const uint8_t* request6) {
    return isDemo() || writeBlock(kCmdMapRegion, request6, 6);
}

bool CLPGDevice::setMapCell(const uint8_t* request4) {
    return isDemo() || writeBlock(kCmdMapCell, request4, 4);
}

std::array<uint8_t, 6> CLPGDevice::mapRegionRequest(uint8_t firstPetrolBand, uint8_t firstSpeedBand,
                                                    uint8_t petrolBands, uint8_t speedBands,
                                                    EMapRegionOp op, int value) {
    uint8_t v = 0;
    switch (op) {
    case EMapRegionOp::Set: v = static_cast<uint8_t>(value + 100); break;
    case EMapRegionOp::Add:
    case EMapRegionOp::Subtract: v = static_cast<uint8_t>(value); break;
    case EMapRegionOp::Clear: v = 0; break;
    }
    return {firstPetrolBand, firstSpeedBand, petrolBands, speedBands, static_cast<uint8_t>(op), v};
}

std::array<uint8_t, 4> CLPGDevice::mapCellRequest(uint8_t petrolBand, uint8_t speedBand, int value) {
    return {petrolBand, speedBand, static_cast<uint8_t>(value + 100), 0};
}

// ---- fuel, reset, errors, service ------------------------------------------------------------

bool CLPGDevice::switchToLPG() {
    if (isDemo()) {
        demoFuel(CDiag::kFuelLpg);
        return true;
    }
    return queryAck(kQueryLpg, 0, kFuelSwitchPauseMs);
}

bool CLPGDevice::switchToPetrol() {
    if (isDemo()) {
        demoFuel(CDiag::kFuelPetrol);
        return true;
    }
    return queryAck(kQueryPetrol, 0, kFuelSwitchPauseMs);
}

bool CLPGDevice::switchToAuto() {
    if (!switchToPetrol())
        return false;
    if (isDemo())
        return true;
    return queryAck(kQueryAuto, 0, kFuelSwitchPauseMs);
}

bool CLPGDevice::switchToPetrolAndWait() {
    IUiHost& host = uiHost();
    CWaitWindow wait(host, translateMessage(msg::kSwitchingToPetrol));
    if (isDemo()) {
        threadlib::sleep(kDemoPetrolWaitMs);
        return switchToPetrol();
    }
    if (!switchToPetrol())
        return false;
    using Clock = std::chrono::steady_clock;
    auto msSince = [](Clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
    };
    const long long changeover =
        petrolChangeoverMs(m_settings.m_devInfo.m_injCount, m_settings.m_base.m_emulatorDelay);
    const Clock::time_point start = Clock::now();
    long long onLine = 0;  // time spent inside the sample requests
    uint8_t fuel = CDiag::kFuelLpg;
    CDiag sample;
    for (;;) {
        const Clock::time_point asked = Clock::now();
        if (readDiag(sample) == kSampleOk)
            fuel = sample.fuelState();
        onLine += msSince(asked);
        if (fuel == CDiag::kFuelPetrol)
            break;
        const long long waited = msSince(start) - std::min<long long>(onLine, kPetrolWaitLinkMs);
        if (waited >= changeover)
            break;
        threadlib::sleep(kPetrolPollMs);
        host.pumpEvents();
    }
    return fuel == CDiag::kFuelPetrol;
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
    if (!isDemo()) {
        CWaitWindow wait(uiHost(), translateMessage(msg::kResettingController));
        if (!queryAck(kQueryRestart))
            return false;
    }
    uiHost().setDeviceFault(false);
    return true;
}

bool CLPGDevice::readErrorCodes(uint8_t* out4) {
    if (isDemo()) {
        std::memset(out4, 0, 4);
        return true;
    }
    Buffer reply;
    if (!readBlock(kQueryErrors, 0, kCmdErrors, 4, reply))
        return false;
    std::memcpy(out4, reply.data(), 4);
    return true;
}

bool CLPGDevice::pollErrorCodes(uint8_t* out4) {
    if (isDemo())
        return readErrorCodes(out4);
    if (diagFailureCount() > 0)
        return false;
    Buffer reply;
    if (query(kQueryErrors, 0, kCmdErrors, -1, 1, 0, &reply)) {
        std::memcpy(out4, reply.data(), 4);
        return true;
    }
    // The line failed us as a sample would have: the attempt counts among the
    // polling thread's failures, so that it costs the link-loss time nothing.
    ++m_diagFailures;
    return false;
}

bool CLPGDevice::setServiceMask(uint8_t mask) {
    return isDemo() || queryAck(kQueryServiceMask, mask);
}

uint8_t CLPGDevice::readDiag(CDiag& sample) {
    if (isDemo())
        return demoSample(sample);
    Buffer buf{};
    buf[0] = diagSettings().version < kExtendedVersion ? kQuerySampleOld : kQuerySample;
    uint8_t len = kQueryLength;
    uint8_t cmd = kCmdQuery;
    if (transactStatus(buf.data(), len, cmd) != 0)
        return kSampleLinkFailure;
    if (cmd != kCmdSample)
        return kSampleOtherReply;
    sample.setSample(buf.data(), len);
    return kSampleOk;
}

uint8_t CLPGDevice::demoSample(CDiag& sample) {
    const SDiagSettings settings = diagSettings();
    bool first;
    {
        std::lock_guard lock(m_demoLock);
        first = m_demoSim.next(sample, demoFuelState(), settings);
    }
    if (first)
        m_diagData.clearSamples();
    threadlib::sleep(kDemoSampleMs);
    return kSampleOk;
}

// ---- firmware programming ---------------------------------------------------------------------

bool CLPGDevice::enterProgramming() {
    if (isDemo())
        return true;
    if (!aboutToWrite())
        return false;
    const uint8_t* code = reinterpret_cast<const uint8_t*>(kProgrammingAccessCode);
    return exchange(kCmdEnterProgramming, code, 8, kCmdQuery, kAck, 1);
}

bool CLPGDevice::writeFlashPage(const uint8_t* page130) {
    if (isDemo())
        return true;
    return aboutToWrite() && exchange(kCmdFlashPage, page130, kFlashPageSize, kCmdQuery, kAck, kProgrammingAttempts);
}

bool CLPGDevice::writeFirmware(std::span<const uint8_t> image, uint32_t pageCount,
                               const FirmwareProgress& progress) {
    if (isDemo())
        return true;
    const uint32_t total = std::min(pageCount, kFirmwareEndWord / kPageWords);
    uint32_t remaining = pageCount;
    uint32_t done = 0;
    uint8_t page[kFlashPageSize];
    for (uint32_t a = 0; a < kFirmwareEndWord && remaining != 0; a += kPageWords) {
        if ((a >= 0x80 && a < 0x100) || (a >= 0x1000 && a < kFirmwareEndWord)) {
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
    if (isDemo())
        return true;
    Buffer reply;
    if (!query(kQueryFinishProgramming, 0, kCmdQuery, -1, kProgrammingAttempts, 0, &reply))
        return false;
    return reply[0] == kAck;
}

bool CLPGDevice::restartDevice() {
    if (isDemo())
        return true;
    Buffer reply;
    if (!query(kQueryRestart, 0, kCmdQuery, -1, kProgrammingAttempts, 0, &reply))
        return false;
    return reply[0] == kAck;
}

// ---- live diagnostics -----------------------------------------------------------------------------

bool CLPGDevice::startDiagnostics(const std::string& recordingName) {
    if (!isDiagCapable()) {
        m_diagRunning.store(false);
        return false;
    }
    // One polling thread at a time.
    if (diagThreadCount() > 0)
        stopDiagnostics();
    const uint64_t generation = ++m_diagGeneration;
    settingsChanged();
    m_diagFileName = recordingName;
    m_diagRunning.store(true);
    auto* thread = new CDiagRSThread(*this, recordingName, generation);
    const bool recording = thread->isRecording();
    {
        std::lock_guard lock(m_diagEndLock);
        ++m_diagThreads;
    }
    try {
        CLPGThreadManager::instance().add(thread);  // deletes the thread when it cannot start
    } catch (...) {
        m_diagRunning.store(false);
        diagThreadEnded();
        throw;
    }
    uiHost().diagnosticsStarted();
    const bool wantsRecording = !recordingName.empty() && recordingName != CDiagFile::kNoRecordingName;
    return !wantsRecording || recording;
}

bool CLPGDevice::startLiveView() { return startDiagnostics(CDiagFile::kNoRecordingName); }

bool CLPGDevice::stopDiagnostics(std::chrono::milliseconds bound) {
    m_diagRunning.store(false);
    return waitDiagnosticsEnded(bound);
}

bool CLPGDevice::waitDiagnosticsEnded(std::chrono::milliseconds bound) const {
    std::unique_lock lock(m_diagEndLock);
    return m_diagEndCv.wait_for(lock, bound, [this] { return m_diagThreads == 0; });
}

int CLPGDevice::diagThreadCount() const {
    std::lock_guard lock(m_diagEndLock);
    return m_diagThreads;
}

void CLPGDevice::diagThreadEnded() {
    // Notified under the lock: a waiter (the destructor) cannot go on until the
    // ending thread has let go of it.
    std::lock_guard lock(m_diagEndLock);
    --m_diagThreads;
    m_diagEndCv.notify_all();
}

void CLPGDevice::purgeInput() {
    if (isDemo())
        return;
    // Under the link mutex, so that a command's reply in flight is not thrown away.
    CMutexGuard guard(&m_linkMutex);
    m_port.purgeIn();
}

void CLPGDevice::clearLineErrors() {
    CMutexGuard guard(&m_linkMutex);
    m_port.clearCommError();
}

void CLPGDevice::diagLinkLost() {
    setConnected(false);
    uiHost().linkLost();
}
