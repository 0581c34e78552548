#pragma once
// The serial controller: a real controller behind the frame link on a serial
// port. Each request runs its attempts as transactions of the link.

#include "link/controller.h"
#include "link/lpglink.h"

class CSerialController final : public IController {
public:
    const SControllerTraits& traits() const override {
        static constexpr SControllerTraits kTraits{true, true, true, true, false, ""};
        return kTraits;
    }
    EAnswer request(const SRequest& request, Buffer& reply) override;
    uint8_t sample(CDiag& sample, const SDiagSettings& settings) override;
    bool awaitPetrol(uint32_t changeoverMs, IUiHost& host,
                     const std::function<uint8_t(CDiag&)>& readSample) override;
    bool pcStamp(uint8_t* out4) override { return machinePcStamp(out4); }
    // This computer's stamp, most significant byte first; false (out untouched)
    // when it cannot be had.
    static bool machinePcStamp(uint8_t* out4);
    void purgeInput() override { m_link.purgeInput(); }
    void clearLineErrors() override { m_link.clearLineErrors(); }

    CLPGLink& link() { return m_link; }
    const CLPGLink& link() const { return m_link; }

    // The petrol wait polls every kPetrolPollMs; the time the samples spend on
    // the line, up to kPetrolWaitLinkMs, does not count against the changeover.
    static constexpr uint32_t kPetrolPollMs = 56;
    static constexpr uint32_t kPetrolWaitLinkMs = 3000;

private:
    CLPGLink m_link;
};
