/*
 * Answers the device without a port. request looks only at a query with a payload and picks the
 * answer by its first byte; any other request, every write included, counts as done.
 */
#include "link/democontroller.h"

#include "msglib/threadlib.h"

EAnswer CDemoController::request(const SRequest& r, Buffer& reply) {
    if (r.command == proto::kCmdQuery && r.length > 0)
        return query(r.payload[0], reply);
    return EAnswer::Done;
}

EAnswer CDemoController::query(uint8_t code, Buffer& reply) {
    switch (code) {
    case proto::kQueryVersion: {
        CDevInfo& d = m_record.m_devInfo;
        d.m_version = kVersion;
        d.m_injCount = kInjectors;
        d.m_serial = kSerial;
        d.m_prodDate = kProdDate;
        d.m_flags1 = kFlags1;
        // Done means the device reads nothing back, because the canned values already sit in the
        // record.
        return EAnswer::Done;
    }
    case proto::kQueryStatistic: {
        CStatistic& s = m_record.m_devInfo.m_statistic;
        s.gas = 30;
        s.lpg = 45;
        s.modify = 1;
        return EAnswer::Done;
    }
    case proto::kQueryBase:
        m_record.m_base.m_pcStamp = kPcStamp;
        return EAnswer::Done;
    case proto::kQueryLpg:
        m_fuel.store(CDiag::kFuelLpg);
        return EAnswer::Done;
    case proto::kQueryPetrol:
        m_fuel.store(CDiag::kFuelPetrol);
        return EAnswer::Done;
    case proto::kQueryErrors:
        // No error is present.
        reply.fill(0);
        // Reply makes the device read the zeroed buffer as the controller's answer.
        return EAnswer::Reply;
    default:
        return EAnswer::Done;
    }
}

uint8_t CDemoController::sample(CDiag& sample, const SDiagSettings& settings) {
    bool first;
    {
        std::lock_guard lock(m_simLock);
        first = m_sim.next(sample, fuelState(), settings);
    }
    // The store is cleared outside m_simLock, once the simulator reports its first sample.
    if (first)
        m_store.clearSamples();
    threadlib::sleep(kSampleMs);
    return kSampleOk;
}

bool CDemoController::awaitPetrol(uint32_t, IUiHost&, const std::function<uint8_t(CDiag&)>&) {
    // Always reports petrol after a fixed 300 ms, whatever changeover time is passed.
    threadlib::sleep(kPetrolWaitMs);
    return true;
}
