#pragma once
// The controller's behaviour: what it keeps and how it answers each request.
// No I/O and no locking: CSimController feeds it frames under its own lock.

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <random>
#include <string>
#include <vector>

#include "data/protocol.h"

#include "simblocks.h"
#include "simengine.h"

enum class ESimFuelMode { Petrol, Lpg, Auto };

// The controller's identity, fixed for a run (from the options).
struct SSimIdentity {
    uint16_t version = 0x300;
    uint8_t injectors = 4;
    uint8_t family = proto::kDeviceFamily;
    bool diagnostics = true;                 // identification reports diagnostics word 85
    std::array<uint8_t, 16> serialBytes{};   // as sent in the device information block
    uint8_t deviceId = 1;
    uint32_t flags1 = 4;
    uint32_t flags2 = 0;
    uint16_t productionDays = 0;             // days since 1 April 2004
    std::string accessCode = "QK418273";     // programming access code
};

// What the controller keeps across power cycles (and the state file).
struct SSimPersistent {
    std::map<ESimBlock, std::vector<uint8_t>> blocks;  // writable blocks, host order
    std::vector<uint8_t> memory;                       // kSimMemorySize bytes
    uint32_t petrolHalfSeconds = 0;
    uint32_t gasHalfSeconds = 0;
    uint16_t modifications = 0;
    std::array<uint8_t, 4> errors{};
    std::map<uint16_t, std::vector<uint8_t>> pages;     // word address -> 128 bytes
    // The boot loader holds the controller: programming began and no flash has
    // completed since. It answers only the programming requests, also after a
    // restart or a power cycle, until a flash is finished (query 96) and the
    // controller restarted.
    bool programming = false;

    static SSimPersistent factory();
};

struct SSimReply {
    uint8_t command = 0;
    std::vector<uint8_t> payload;  // host order
};

class CSimDevice {
public:
    using TClock = std::chrono::steady_clock;

    static constexpr uint8_t kAck = proto::kAck;
    static constexpr uint8_t kRefusal = 0;

    CSimDevice(const SSimIdentity& identity, SSimPersistent persistent, uint64_t seed,
               double rightCorrectionMs, double trimSettleSeconds, TClock::time_point now);

    // One request, payload in host order. No value: the controller stays quiet.
    std::optional<SSimReply> handle(uint8_t command, const uint8_t* payload, size_t length,
                                    TClock::time_point now);

    // Brings fuel changes and counters up to `now`.
    void update(TClock::time_point now);

    // Control.
    void setEngine(ESimEngine state, TClock::time_point now);
    void holdOperatingPoint(double rpm, double petrolMs, TClock::time_point now);
    ESimEngine engine() const { return m_engine.state(); }
    void setFaults(const SSimFaults& faults) { m_engine.setFaults(faults); }
    const SSimFaults& faults() const { return m_engine.faults(); }
    bool supplyLost() const { return m_engine.supplyLost(); }
    // The controller went back to petrol by itself (low gas pressure) and
    // has not been switched since.
    bool fellBack() const { return m_fellBack; }
    void forceFuel(ESimFuel fuel, TClock::time_point now);
    void setErrors(const std::array<uint8_t, 4>& errors);
    void refuseNext(int count) { m_refuseNext = count; }
    // Answers `after` more write or switch requests first, then refuses `count`.
    void refuseAfter(int after, int count) {
        m_refuseAfter = after;
        m_refuseNext = count;
    }
    // Every request of this command (of a query: this query code; -1 for any
    // other command) that wants an acknowledgement is refused while `on`.
    void refuseAlways(uint8_t command, int queryCode, bool on);
    void setFuelDelay(std::chrono::milliseconds lo, std::chrono::milliseconds hi);
    bool setBlock(ESimBlock block, const std::vector<uint8_t>& bytes);
    bool setMemory(uint16_t address, const std::vector<uint8_t>& bytes);

    // Inspection.
    std::vector<uint8_t> block(ESimBlock block) const;
    std::vector<uint8_t> memory(uint16_t address, size_t count) const;
    std::array<uint8_t, kSimMapImageSize> mapImage() const;
    ESimFuel fuel() const { return m_fuel; }
    ESimFuelMode fuelMode() const { return m_mode; }
    bool fuelChanging() const { return m_pending.has_value(); }
    bool programming() const { return m_persist.programming; }
    uint8_t serviceMask() const { return m_serviceMask; }
    size_t pendingMapEdits() const { return m_mapEdits.size(); }
    const SSimPersistent& persistent() const { return m_persist; }
    const SSimIdentity& identity() const { return m_id; }
    double rightCorrection() const { return m_engine.rightCorrection(); }
    void sample(uint8_t* out, TClock::time_point now);

    // Set whenever something the state file keeps has changed; cleared by the saver.
    bool takeDirty();

private:
    struct SPendingFuel {
        ESimFuel fuel;
        TClock::time_point at;
    };
    struct SMapEdit {
        bool region;
        std::array<uint8_t, 6> bytes;
    };

    SSimReply ack(bool ok);
    void watchGasPressure(uint8_t* out, TClock::time_point now);
    std::optional<SSimReply> query(uint8_t code, uint16_t parameter, TClock::time_point now);
    std::optional<SSimReply> programmingRequest(uint8_t command, const uint8_t* p, size_t length,
                                                TClock::time_point now);
    SSimReply readBlock(ESimBlock block);
    SSimReply writeBlock(ESimBlock block, const uint8_t* p, size_t length);
    void setMode(ESimFuelMode mode, TClock::time_point now);
    void restart(TClock::time_point now);
    void applyMapEdits();
    std::vector<uint8_t> deviceInfo() const;
    std::vector<uint8_t> statistics() const;
    bool refusing();

    SSimIdentity m_id;
    SSimPersistent m_persist;
    CSimEngine m_engine;
    std::mt19937_64 m_rng;
    ESimFuelMode m_mode = ESimFuelMode::Petrol;
    ESimFuel m_fuel = ESimFuel::Petrol;
    std::optional<SPendingFuel> m_pending;
    std::chrono::milliseconds m_fuelDelayLo{300}, m_fuelDelayHi{800};
    TClock::time_point m_lastUpdate;
    double m_runPetrol = 0, m_runGas = 0;  // running time not yet counted, s
    uint8_t m_serviceMask = 0xFF;
    std::vector<SMapEdit> m_mapEdits;
    bool m_flashFinished = false;  // the loader was told the image is complete
    int m_refuseNext = 0;
    int m_refuseAfter = 0;
    std::set<std::pair<uint8_t, int>> m_refusedAlways;
    bool m_dirty = false;
    std::optional<TClock::time_point> m_lowPressureSince;  // on gas below the changeover pressure
    bool m_fellBack = false;
};
