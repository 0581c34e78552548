/*
 * Models the controller's side of the frame protocol, its settings and its fuel behaviour.
 * handle() takes one decoded request, zero-pads it, brings the time-driven state up to date
 * through update(), then hands it to the loader, the forced-refusal checks, query() or the block,
 * memory and map writers, returning a reply or nothing when the controller stays silent. All kept
 * state lives in m_persist, and each change to it sets m_dirty, which takeDirty() reports once so
 * the owner can save. Map edits only queue up until a commit query applies them to the map image
 * in memory.
 */
#include "simdevice.h"

#include <algorithm>
#include <cstring>

#include "data/protocol.h"
#include "simraw.h"

using namespace simraw;
using namespace proto;

namespace {

// A query request carries its code in byte 0.
constexpr uint8_t kQueryCommand = kCmdQuery;
// How long the gas pressure may stay below the changeover pressure on gas.
constexpr std::chrono::milliseconds kFallbackDelay{500};

// True for requests answered by a bare acknowledgement, the only ones that refuseNext and
// refuseAlways can turn into refusals; reads such as block queries, identification, errors and
// samples are never refused this way.
bool isAckRequest(uint8_t command, uint8_t queryCode) {
    switch (command) {
    case kCmdBase: case kCmdAdv: case kCmdMemory: case kCmdSetupTimes: case kCmdSensors: case kCmdMapRegion:
    case kCmdMapCell: case kCmdMainCorr: case kCmdExtended: case kCmdEnterProgramming: case kCmdFlashPage:
        return true;
    case kQueryCommand:
        switch (queryCode) {
        case kQueryLpg: case kQueryPetrol: case kQueryAuto: case kQueryRestart: case kQueryCommitMap:
        case kQueryResetMap: case kQueryServiceMask: case kQueryFinishProgramming:
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}

}  // namespace

// Each writable block gets its factory contents, and memory is zeroed and then given the factory
// map at kSimMapAddress; device info and statistics are not stored because block() builds them
// from the identity and the counters.
SSimPersistent SSimPersistent::factory() {
    SSimPersistent p;
    for (const auto& b : simBlocks())
        if (b.writable)
            p.blocks[b.block] = simFactoryBlock(b.block);
    p.memory.assign(kSimMemorySize, 0);
    auto image = simFactoryMapImage();
    std::copy(image.begin(), image.end(), p.memory.begin() + kSimMapAddress);
    // A controller that has been on the road for a while.
    p.petrolHalfSeconds = 2 * 3600 * 14;
    p.gasHalfSeconds = 2 * 3600 * 37;
    p.modifications = 0;
    return p;
}

CSimDevice::CSimDevice(const SSimIdentity& identity, SSimPersistent persistent, uint64_t seed,
                       double rightCorrectionMs, double trimSettleSeconds, TClock::time_point now)
    : m_id(identity), m_persist(std::move(persistent)),
      m_engine(seed ^ 0x5EED5EEDull, rightCorrectionMs, trimSettleSeconds, now),
      m_rng(seed), m_lastUpdate(now) {
    // A memory image from an older or damaged state file is padded with zeros, or cut, to
    // kSimMemorySize; the later copies into memory rely on that size.
    m_persist.memory.resize(kSimMemorySize, 0);
}

// Reads and clears the flag in one step, so each change is reported to the caller only once.
bool CSimDevice::takeDirty() {
    bool d = m_dirty;
    m_dirty = false;
    return d;
}

// Keeps 0 <= lo <= hi for the uniform draw in update(): (-100, 500) becomes 0..500, and (500, 200)
// becomes 500..500.
void CSimDevice::setFuelDelay(std::chrono::milliseconds lo, std::chrono::milliseconds hi) {
    m_fuelDelayLo = std::max(lo, std::chrono::milliseconds(0));
    m_fuelDelayHi = std::max(hi, m_fuelDelayLo);
}

void CSimDevice::refuseAlways(uint8_t command, int queryCode, bool on) {
    // Only queries are keyed by their code; other commands use -1, so the same key is rebuilt in
    // handle() whatever code is passed here.
    const std::pair<uint8_t, int> key{command, command == kQueryCommand ? queryCode : -1};
    if (on)
        m_refusedAlways.insert(key);
    else
        m_refusedAlways.erase(key);
}

// Consumes the counters set by refuseNext and refuseAfter: with after = 2 and next = 1, two
// acknowledgement requests pass and the third is refused. While no refusal is pending,
// m_refuseAfter is not counted down.
bool CSimDevice::refusing() {
    if (m_refuseNext <= 0)
        return false;
    if (m_refuseAfter > 0) {
        --m_refuseAfter;
        return false;
    }
    --m_refuseNext;
    return true;
}

SSimReply CSimDevice::ack(bool ok) {
    // The acknowledgement is a six-byte query reply whose first byte is kAck or kRefusal and whose
    // other bytes are zero.
    SSimReply r;
    r.command = kQueryCommand;
    r.payload.assign(6, 0);
    r.payload[0] = ok ? kAck : kRefusal;
    return r;
}

// ---- fuel -------------------------------------------------------------------

void CSimDevice::update(TClock::time_point now) {
    double dt = std::chrono::duration<double>(now - m_lastUpdate).count();
    // Only time that moves forward is counted, so a stale timestamp never moves the clock back.
    if (dt > 0) {
        m_lastUpdate = now;
        if (m_engine.state() != ESimEngine::Off) {
            // The whole interval goes to the fuel that was burning before this call, before any
            // pending changeover takes effect below.
            double& run = m_fuel == ESimFuel::Lpg ? m_runGas : m_runPetrol;
            uint32_t& counter = m_fuel == ESimFuel::Lpg ? m_persist.gasHalfSeconds : m_persist.petrolHalfSeconds;
            run += dt;
            // The fraction is carried over: 0.3 s left plus dt = 0.9 s gives 1.2 s, so the counter
            // gains 2 and 0.2 s stays.
            while (run >= 0.5) {
                run -= 0.5;
                ++counter;
            }
        }
    }
    if (m_pending && now >= m_pending->at) {
        m_fuel = m_pending->fuel;
        m_pending.reset();
    }
    bool running = m_engine.state() != ESimEngine::Off;
    // Gas is the target only while the engine runs and the mode is Lpg or Auto; otherwise it is
    // petrol.
    ESimFuel target = m_mode != ESimFuelMode::Petrol && running ? ESimFuel::Lpg : ESimFuel::Petrol;
    if (target == m_fuel) {
        m_pending.reset();
    } else if (!running) {
        m_fuel = ESimFuel::Petrol;  // a stopped engine runs on nothing; the controller falls back at once
        m_pending.reset();
    } else if (!m_pending || m_pending->fuel != target) {
        auto lo = m_fuelDelayLo.count(), hi = m_fuelDelayHi.count();
        std::uniform_int_distribution<long long> d(lo, hi);
        m_pending = SPendingFuel{target, now + std::chrono::milliseconds(d(m_rng))};
    }
}

// The first update credits running time under the old mode, and the second schedules the delayed
// changeover the new mode asks for; clearing m_fellBack stops the fallback lamp blink.
void CSimDevice::setMode(ESimFuelMode mode, TClock::time_point now) {
    update(now);
    m_mode = mode;
    m_fellBack = false;
    update(now);
}

// Stopping the engine makes the second update fall back to petrol at once, because a stopped
// engine always targets petrol.
void CSimDevice::setEngine(ESimEngine state, TClock::time_point now) {
    update(now);
    m_engine.setState(state);
    if (state == ESimEngine::Off)
        m_serviceMask = 0xFF;
    update(now);
}

void CSimDevice::holdOperatingPoint(double rpm, double petrolMs, TClock::time_point now) {
    update(now);
    m_engine.holdOperatingPoint(rpm, petrolMs);
    update(now);
}

// Switches without the changeover delay. Gas is only forced on a running engine; on a stopped one
// only the mode changes, and gas follows after the usual delay once the engine runs.
void CSimDevice::forceFuel(ESimFuel fuel, TClock::time_point now) {
    update(now);
    m_mode = fuel == ESimFuel::Lpg ? ESimFuelMode::Lpg : ESimFuelMode::Petrol;
    m_pending.reset();
    m_fellBack = false;
    m_lowPressureSince.reset();
    if (fuel == ESimFuel::Petrol || m_engine.state() != ESimEngine::Off)
        m_fuel = fuel;
    update(now);
}

// The fuel mode is kept, so a running engine in Lpg or Auto mode gets a new delayed switch to gas
// from the final update; map edits not yet committed are lost.
void CSimDevice::restart(TClock::time_point now) {
    update(now);
    m_persist.errors = {};
    m_mapEdits.clear();
    m_serviceMask = 0xFF;
    m_fuel = ESimFuel::Petrol;
    m_pending.reset();
    m_fellBack = false;
    m_lowPressureSince.reset();
    m_dirty = true;
    update(now);
}

void CSimDevice::setErrors(const std::array<uint8_t, 4>& errors) {
    m_persist.errors = errors;
    m_dirty = true;
}

// ---- blocks and memory ------------------------------------------------------

std::vector<uint8_t> CSimDevice::deviceInfo() const {
    // Built from the identity on each call and never stored, so a block write cannot change it.
    std::vector<uint8_t> b(simBlockInfo(ESimBlock::DeviceInfo).length, 0);
    putU32(b.data(), 0, m_id.flags1);
    putU32(b.data(), 4, m_id.flags2);
    putU16(b.data(), 8, m_id.productionDays);
    putU16(b.data(), 10, m_id.version);
    std::copy(m_id.serialBytes.begin(), m_id.serialBytes.end(), b.begin() + 12);
    b[28] = m_id.injectors;
    b[29] = m_id.deviceId;
    return b;
}

std::vector<uint8_t> CSimDevice::statistics() const {
    std::vector<uint8_t> b(simBlockInfo(ESimBlock::Statistics).length, 0);
    putU32(b.data(), 0, m_persist.petrolHalfSeconds);
    putU32(b.data(), 4, m_persist.gasHalfSeconds);
    putU16(b.data(), 8, m_persist.modifications);
    return b;
}

// A writable block missing from the stored map, for example after loading an older state file,
// reads as its factory contents.
std::vector<uint8_t> CSimDevice::block(ESimBlock which) const {
    switch (which) {
    case ESimBlock::DeviceInfo:
        return deviceInfo();
    case ESimBlock::Statistics:
        return statistics();
    default: {
        auto it = m_persist.blocks.find(which);
        return it != m_persist.blocks.end() ? it->second : simFactoryBlock(which);
    }
    }
}

// Unlike writeBlock, this control-side write demands the exact length, refuses read-only blocks
// and does not count as a modification.
bool CSimDevice::setBlock(ESimBlock which, const std::vector<uint8_t>& bytes) {
    const auto& info = simBlockInfo(which);
    if (!info.writable || bytes.size() != info.length)
        return false;
    m_persist.blocks[which] = bytes;
    m_dirty = true;
    return true;
}

// Stops at the end of memory, so the result may be shorter than count, or empty when the address
// lies beyond it.
std::vector<uint8_t> CSimDevice::memory(uint16_t address, size_t count) const {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < count && address + i < m_persist.memory.size(); ++i)
        out.push_back(m_persist.memory[address + i]);
    return out;
}

bool CSimDevice::setMemory(uint16_t address, const std::vector<uint8_t>& bytes) {
    // All or nothing: a range that would run past the end changes no byte.
    if (size_t(address) + bytes.size() > m_persist.memory.size())
        return false;
    std::copy(bytes.begin(), bytes.end(), m_persist.memory.begin() + address);
    m_dirty = true;
    return true;
}

std::array<uint8_t, kSimMapImageSize> CSimDevice::mapImage() const {
    std::array<uint8_t, kSimMapImageSize> image{};
    // Returns the committed map only; queued edits are not visible until a commit query.
    std::copy_n(m_persist.memory.begin() + kSimMapAddress, kSimMapImageSize, image.begin());
    return image;
}

SSimReply CSimDevice::readBlock(ESimBlock which) {
    SSimReply r;
    r.command = simBlockInfo(which).command;
    r.payload = block(which);
    return r;
}

SSimReply CSimDevice::writeBlock(ESimBlock which, const uint8_t* p, size_t length) {
    const auto& info = simBlockInfo(which);
    // The PC may send a padding byte or two beyond the block; they are not kept.
    if (length < info.length)
        return ack(false);
    m_persist.blocks[which].assign(p, p + info.length);
    ++m_persist.modifications;
    m_dirty = true;
    return ack(true);
}

// ---- the map ----------------------------------------------------------------

void CSimDevice::applyMapEdits() {
    // Cells are stored with an offset of 100 and laid out by petrol band, then speed band, so band
    // (2, 3) is byte 2 * kSimMapSpeedBands + 3. Written values are clamped to -50..50, so stored
    // bytes stay within 50..150.
    uint8_t* image = m_persist.memory.data() + kSimMapAddress;
    auto cell = [image](size_t petrolBand, size_t speedBand) -> uint8_t& {
        return image[petrolBand * kSimMapSpeedBands + speedBand];
    };
    auto setCell = [&cell](size_t petrolBand, size_t speedBand, int value) {
        cell(petrolBand, speedBand) = static_cast<uint8_t>(std::clamp(value, -50, 50) + 100);
    };
    // Both edits name the petrol band (the map grid's column) first:
    // cell [petrol band][speed band][value + 100][-],
    // region [first petrol band][first speed band][petrol bands][speed bands][op][value].
    for (const auto& e : m_mapEdits) {
        if (!e.region) {
            setCell(e.bytes[0], e.bytes[1], int(e.bytes[2]) - 100);
            continue;
        }
        size_t p0 = e.bytes[0], s0 = e.bytes[1], np = e.bytes[2], ns = e.bytes[3];
        uint8_t op = e.bytes[4], value = e.bytes[5];
        for (size_t petrolBand = p0; petrolBand < p0 + np; ++petrolBand) {
            for (size_t speedBand = s0; speedBand < s0 + ns; ++speedBand) {
                int v = int(cell(petrolBand, speedBand)) - 100;
                // Op 1 sets value - 100, 2 adds the raw value, 3 subtracts it, 4 zeros the cell: a
                // stored 120 (+20) with op 2 and value 40 gives 60, clamped to 50 and stored as
                // 150.
                switch (op) {
                case 1: v = int(value) - 100; break;
                case 2: v += value; break;
                case 3: v -= value; break;
                case 4: v = 0; break;
                default: break;
                }
                setCell(petrolBand, speedBand, v);
            }
        }
    }
    // The check value is rewritten and a modification counted once per commit, and only when edits
    // were queued; an empty commit changes nothing.
    if (!m_mapEdits.empty()) {
        simStoreMapCheckValue(image);
        ++m_persist.modifications;
        m_dirty = true;
    }
    m_mapEdits.clear();
}

// ---- requests ---------------------------------------------------------------

void CSimDevice::sample(uint8_t* out, TClock::time_point now) {
    // The inputs are read from the blocks on every call, so a block write shows up in the next
    // sample; update() first makes the fuel and any pending switch current.
    update(now);
    SSimEngineInputs in;
    in.fuel = m_fuel;
    // Reported as switching only while the pending change is towards gas.
    in.switching = m_pending.has_value() && m_pending->fuel == ESimFuel::Lpg;
    auto corr = block(ESimBlock::MainCorrection);
    for (size_t k = 0; k < 8; ++k)
        in.correctionMs[k] = correctionMs(static_cast<int16_t>(getU16(corr.data(), 2 * k)));
    in.injectors = m_id.injectors;
    in.serviceMask = m_serviceMask;
    in.absoluteManifold = (block(ESimBlock::Extended)[12] & kAdvancedFlagAbsoluteMap) != 0;
    auto sensors = block(ESimBlock::Sensors);
    in.reducerColumn = sensors[25] & 3;
    in.gasColumn = sensors[26] & 3;
    auto setup = block(ESimBlock::SetupTimes);
    for (size_t n = 0; n < in.setupTimesPct.size(); ++n)
        in.setupTimesPct[n] = static_cast<double>(setup[n]) - 100.0;
    m_engine.sample(out, in, now);
    // Runs after the engine model because it reads the gas pressure at out[8] and may overwrite
    // the lamp byte at out[1].
    watchGasPressure(out, now);
}

// On gas the controller watches its gas pressure: below the changeover
// pressure for kFallbackDelay it goes back to petrol by itself, stays there
// (its mode too) and blinks all its lamps until it is switched again.
void CSimDevice::watchGasPressure(uint8_t* out, TClock::time_point now) {
    const bool running = m_engine.state() != ESimEngine::Off;
    const double least = pressureKpa(block(ESimBlock::Base)[5]);
    // Pressure is only watched when a sample is taken: low at t = 0 starts the timer, a low sample
    // at 0.4 s does nothing more, and one at 0.5 s falls back. Any sample at or above the
    // threshold restarts the wait.
    if (running && m_fuel == ESimFuel::Lpg && pressureKpa(out[8]) < least) {
        if (!m_lowPressureSince) {
            m_lowPressureSince = now;
        } else if (now - *m_lowPressureSince >= kFallbackDelay) {
            m_fuel = ESimFuel::Petrol;
            m_mode = ESimFuelMode::Petrol;
            m_pending.reset();
            m_fellBack = true;
            m_lowPressureSince.reset();
        }
    } else {
        m_lowPressureSince.reset();
    }
    // The blink lasts until setMode, forceFuel or restart clears m_fellBack.
    if (m_fellBack && running && m_fuel == ESimFuel::Petrol)
        out[1] = 1;  // all lamps blink
}

// std::nullopt means no reply at all: for unknown codes and for codes this firmware version does
// not know.
std::optional<SSimReply> CSimDevice::query(uint8_t code, uint16_t parameter, TClock::time_point now) {
    bool extended = m_id.version >= kExtendedVersion;
    switch (code) {
    case kQueryIdentify: {
        SSimReply r;
        r.command = kQueryCommand;
        r.payload.assign(6, 0);
        r.payload[0] = kAck;
        r.payload[1] = m_id.family;
        putU16(r.payload.data(), 2, m_id.diagnostics ? kDiagnosticsWord : 0);
        return r;
    }
    case kQueryVersion: return readBlock(ESimBlock::DeviceInfo);
    case kQueryStatistic: return readBlock(ESimBlock::Statistics);
    case kQueryBase: return readBlock(ESimBlock::Base);
    case kQueryAdv: return readBlock(ESimBlock::Advanced);
    case kQueryMainCorr: return readBlock(ESimBlock::MainCorrection);
    case kQuerySetupTimes: return readBlock(ESimBlock::SetupTimes);
    case kQuerySensors: return readBlock(ESimBlock::Sensors);
    case kQueryExtended:
        if (!extended)
            return std::nullopt;
        return readBlock(ESimBlock::Extended);
    case kQueryMemory: {
        // The whole chunk must fit in memory; the reply echoes the address, then kSimChunk bytes.
        if (size_t(parameter) + kSimChunk > m_persist.memory.size())
            return ack(false);
        SSimReply r;
        r.command = kCmdMemory;
        r.payload.assign(2 + kSimChunk, 0);
        putU16(r.payload.data(), 0, parameter);
        std::copy_n(m_persist.memory.begin() + parameter, kSimChunk, r.payload.begin() + 2);
        return r;
    }
    case kQueryCommitMap:
        applyMapEdits();
        return ack(true);
    // Restores the factory map at once and drops queued edits; no commit is needed.
    case kQueryResetMap: {
        auto image = simFactoryMapImage();
        std::copy(image.begin(), image.end(), m_persist.memory.begin() + kSimMapAddress);
        m_mapEdits.clear();
        ++m_persist.modifications;
        m_dirty = true;
        return ack(true);
    }
    case kQueryLpg: setMode(ESimFuelMode::Lpg, now); return ack(true);
    case kQueryPetrol: setMode(ESimFuelMode::Petrol, now); return ack(true);
    case kQueryAuto: setMode(ESimFuelMode::Auto, now); return ack(true);
    case kQueryRestart: restart(now); return ack(true);
    case kQueryErrors: {
        SSimReply r;
        r.command = kCmdErrors;
        r.payload.assign(m_persist.errors.begin(), m_persist.errors.end());
        return r;
    }
    case kQuerySampleOld:
    case kQuerySample: {
        // Older firmware knows only the short sample request, newer only the long one.
        if ((code == kQuerySample) != extended)
            return std::nullopt;
        SSimReply r;
        r.command = kCmdSample;
        r.payload.assign(kSimSampleSize, 0);
        sample(r.payload.data(), now);
        return r;
    }
    case kQueryServiceMask:
        // Only the low byte of the parameter, taken from request bytes 2 and 3, is used.
        m_serviceMask = static_cast<uint8_t>(parameter & 0xFF);
        return ack(true);
    case kQueryFinishProgramming:
        return ack(false);  // not programming
    default:
        return std::nullopt;
    }
}

std::optional<SSimReply> CSimDevice::programmingRequest(uint8_t command, const uint8_t* p, size_t length,
                                                        TClock::time_point now) {
    // The payload must be exactly the access code. The first successful entry clears stored pages
    // and sets the kept programming flag, so the loader survives a saved state; entering again
    // while programming keeps the pages.
    if (command == kCmdEnterProgramming) {
        bool ok = length == m_id.accessCode.size() &&
                  std::memcmp(p, m_id.accessCode.data(), m_id.accessCode.size()) == 0;
        if (ok && !m_persist.programming) {
            m_persist.programming = true;
            m_persist.pages.clear();
            m_dirty = true;
        }
        if (ok)
            m_flashFinished = false;
        return ack(ok);
    }
    if (command == kCmdFlashPage) {
        // A page frame is two address bytes and 128 data bytes.
        if (!m_persist.programming || length != 130)
            return ack(false);
        uint16_t address = static_cast<uint16_t>(p[0] | (p[1] << 8));  // word address, little-endian
        // The word address must be a multiple of 64 (128 bytes is 64 words) and below 0xB000; a
        // page sent twice replaces the earlier one.
        if (address % 64 != 0 || address >= 0xB000)
            return ack(false);
        m_persist.pages[address].assign(p + 2, p + 130);
        m_dirty = true;
        return ack(true);
    }
    if (command == kQueryCommand && length >= 1) {
        if (p[0] == kQueryFinishProgramming) {
            m_flashFinished = true;
            return ack(true);
        }
        if (p[0] == kQueryRestart) {
            // Only a finished flash lets the controller start its program; an
            // interrupted one restarts into the loader again.
            if (m_flashFinished) {
                m_flashFinished = false;
                m_persist.programming = false;
            }
            // The restart clears errors and map edits as usual, in either case.
            restart(now);
            return ack(true);
        }
    }
    return std::nullopt;  // the loader ignores everything else
}

std::optional<SSimReply> CSimDevice::handle(uint8_t command, const uint8_t* payload, size_t length,
                                            TClock::time_point now) {
    // Work on a full, zero-padded buffer so that short requests read as zeros.
    uint8_t p[410] = {};
    // Longer payloads are truncated to the buffer, so later length checks never see more than 410
    // bytes.
    length = std::min(length, sizeof(p));
    std::memcpy(p, payload, length);
    update(now);

    // A query without its code byte gets no reply.
    if (command == kQueryCommand && length < 1)
        return std::nullopt;
    uint8_t code = command == kQueryCommand ? p[0] : 0;
    bool loaderFrame = command == kCmdEnterProgramming || command == kCmdFlashPage ||
                       (command == kQueryCommand && (code == kQueryFinishProgramming || code == kQueryRestart));
    // In the loader even refusals are withheld: every frame apart from the loader's four gets no
    // reply.
    if (m_persist.programming && !loaderFrame)
        return std::nullopt;  // the loader ignores everything else
    // Forced refusals come before the loader, so entering programming or sending a flash page can
    // be refused too.
    if (isAckRequest(command, code) &&
        (refusing() || m_refusedAlways.count({command, command == kQueryCommand ? code : -1})))
        return ack(false);

    // Loader commands go to the loader even outside programming, where a flash page is refused
    // because programming has not been entered.
    if (m_persist.programming || command == kCmdEnterProgramming || command == kCmdFlashPage)
        return programmingRequest(command, p, length, now);

    bool extended = m_id.version >= kExtendedVersion;
    switch (command) {
    case kQueryCommand:
        return query(code, getU16(p, 2), now);
    case kCmdBase: return writeBlock(ESimBlock::Base, p, length);
    case kCmdAdv: return writeBlock(ESimBlock::Advanced, p, length);
    case kCmdMainCorr: return writeBlock(ESimBlock::MainCorrection, p, length);
    case kCmdSetupTimes: return writeBlock(ESimBlock::SetupTimes, p, length);
    case kCmdSensors: return writeBlock(ESimBlock::Sensors, p, length);
    case kCmdExtended:
        if (!extended)
            return std::nullopt;
        return writeBlock(ESimBlock::Extended, p, length);
    case kCmdMemory: {
        uint16_t address = getU16(p, 0);
        // A memory write must be exactly an address plus one chunk and fit inside memory.
        if (length != 2 + kSimChunk || size_t(address) + kSimChunk > m_persist.memory.size())
            return ack(false);
        std::copy_n(p + 2, kSimChunk, m_persist.memory.begin() + address);
        ++m_persist.modifications;
        m_dirty = true;
        return ack(true);
    }
    case kCmdMapRegion: {
        // The region must lie inside the grid and use op 1..4; it is only queued, to take effect
        // on the next commit query.
        bool ok = length >= 6 && p[0] + size_t(p[2]) <= kSimMapPetrolBands &&
                  p[1] + size_t(p[3]) <= kSimMapSpeedBands &&
                  p[4] >= 1 && p[4] <= 4;
        if (ok)
            m_mapEdits.push_back({true, {p[0], p[1], p[2], p[3], p[4], p[5]}});
        return ack(ok);
    }
    case kCmdMapCell: {
        // A cell value is sent with an offset of 100, so 50..150 stands for -50..+50.
        bool ok = length >= 4 && p[0] < kSimMapPetrolBands && p[1] < kSimMapSpeedBands && p[2] >= 50 &&
                  p[2] <= 150;
        if (ok)
            m_mapEdits.push_back({false, {p[0], p[1], p[2], p[3], 0, 0}});
        return ack(ok);
    }
    default:
        return std::nullopt;
    }
}
