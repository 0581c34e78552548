#pragma once
// The demonstration controller: every request succeeds at once without a
// port. The identification, version, statistics and base reads fill canned
// values into the record; the fuel switches set the demonstration fuel state,
// which the simulated live samples follow; the error codes read as zeros;
// every other read leaves the record as it is.

#include <atomic>
#include <mutex>

#include "data/lpgsettings.h"
#include "link/controller.h"
#include "link/demosample.h"

class CDemoController final : public IController {
public:
    // Canned values.
    static constexpr int32_t kVersion = 768;
    static constexpr int32_t kInjectors = 4;
    static constexpr const char* kSerial = "ob001";
    static constexpr const char* kProdDate = "21/06/2008";
    static constexpr uint32_t kFlags1 = 4;
    static constexpr std::array<uint8_t, 4> kPcStamp{0x90, 0x3C, 0x1D, 0x60};
    static constexpr uint32_t kPetrolWaitMs = 300;
    static constexpr uint32_t kSampleMs = 50;

    // record: where the canned values go; store: cleared before the first sample.
    CDemoController(CLPGSettings& record, CDiagData& store) : m_record(record), m_store(store) {}

    // Nothing to find, read, back up or record; the title says DEMO.
    const SControllerTraits& traits() const override {
        static constexpr SControllerTraits kTraits{false, false, false, false, true, "     DEMO"};
        return kTraits;
    }
    EAnswer request(const SRequest& request, Buffer& reply) override;
    uint8_t sample(CDiag& sample, const SDiagSettings& settings) override;
    bool awaitPetrol(uint32_t changeoverMs, IUiHost& host,
                     const std::function<uint8_t(CDiag&)>& readSample) override;
    bool pcStamp(uint8_t*) override { return false; }
    void purgeInput() override {}
    void clearLineErrors() override {}

    // The fuel the demonstration runs on (CDiag::kFuelPetrol or kFuelLpg).
    uint8_t fuelState() const { return m_fuel.load(); }

private:
    EAnswer query(uint8_t code, Buffer& reply);

    CLPGSettings& m_record;
    CDiagData& m_store;
    std::atomic<uint8_t> m_fuel{CDiag::kFuelPetrol};
    std::mutex m_simLock;
    CDemoSampleSimulator m_sim;
};
