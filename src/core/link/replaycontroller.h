#pragma once
// The replay: a recording stands in for the controller. Nothing reaches a
// controller while it is in use: every request is refused without a byte on
// the line, and a live sample is the newest one the replay has put into the
// sample store. To the document it is the controller it stands in for (the
// same traits), so a replay started in demonstration mode stays one.

#include <atomic>

#include "link/controller.h"
#include "link/diagdata.h"

class CReplayController final : public IController {
public:
    // store: the sample store the replay fills; replaced: see standFor.
    CReplayController(const CDiagData& store, IController& replaced) : m_store(store), m_replaced(&replaced) {}

    // The controller the replay stands in for; its traits are the replay's.
    void standFor(IController& replaced) { m_replaced.store(&replaced); }
    IController& replaced() const { return *m_replaced.load(); }

    const SControllerTraits& traits() const override { return replaced().traits(); }
    EAnswer request(const SRequest&, Buffer&) override { return EAnswer::Failed; }
    // kSampleOk with the newest replayed sample; kSampleOtherReply while the
    // replay has put none into the store yet.
    uint8_t sample(CDiag& sample, const SDiagSettings&) override {
        return m_store.getLastSample(sample) ? kSampleOk : kSampleOtherReply;
    }
    bool awaitPetrol(uint32_t, IUiHost&, const std::function<uint8_t(CDiag&)>&) override { return false; }
    bool pcStamp(uint8_t*) override { return false; }
    void purgeInput() override {}
    void clearLineErrors() override {}

private:
    const CDiagData& m_store;
    std::atomic<IController*> m_replaced;
};
