#include "link/lpglink.h"

#include <cstring>

#include "data/bytes.h"
#include "link/linktrace.h"

bool CLPGLink::transact(uint8_t* buf, uint8_t& length, uint8_t& command) {
    return run(buf, length, command, true);
}

uint8_t CLPGLink::transactStatus(uint8_t* buf, uint8_t& length, uint8_t& command) {
    return run(buf, length, command, false) ? 0 : 2;
}

bool CLPGLink::run(uint8_t* buf, uint8_t& length, uint8_t& command, bool secondRead) {
    CMutexGuard guard(&m_linkMutex);
    CLinkTrace* trace = linkTrace();
    // A retry must read its own reply, not the tail of the bad one before it.
    size_t discarded = 0;
    if (m_resync)
        discarded = m_port.discardUntilQuiet(kResyncQuietMs, kResyncLimitMs);
    // Set until the exchange succeeds, so that a raised port error leaves it set too.
    m_resync = true;
    const ELinkOutcome outcome = exchangeFrames(buf, length, command, secondRead, trace);
    if (trace)
        trace->outcome(outcome, discarded);
    m_resync = outcome != ELinkOutcome::Ok;
    return outcome == ELinkOutcome::Ok;
}

ELinkOutcome CLPGLink::exchangeFrames(uint8_t* buf, uint8_t& length, uint8_t& command, bool secondRead,
                                      CLinkTrace* trace) {
    // The checksum is a plain byte sum: the byte swap does not change it.
    toDeviceOrder(buf, command);
    uint8_t tx[kBufferSize];
    const size_t txLength = buildFrame(tx, command, buf, length);

    m_port.purgeIn();
    m_port.write(tx, txLength);
    if (trace)
        trace->frame(true, {tx, txLength});

    uint8_t header[4] = {0, 0, 0, 0};
    size_t gotHeader = 0, got = 0;
    // What arrived, in wire order, when the trace wants it.
    auto received = [&](ELinkOutcome outcome) {
        if (trace && gotHeader + got > 0) {
            uint8_t rx[sizeof header + kBufferSize];
            std::memcpy(rx, header, gotHeader);
            std::memcpy(rx + gotHeader, buf, got);
            trace->frame(false, {rx, gotHeader + got});
        }
        return outcome;
    };

    if (m_port.clearCommError() != 0)
        return received(ELinkOutcome::LineError);
    gotHeader = m_port.read(header, sizeof header);
    if (gotHeader < sizeof header)
        return received(gotHeader ? ELinkOutcome::ShortHeader : ELinkOutcome::NoReply);
    // A reply that does not start with the sync bytes fails; the next attempt
    // first waits for the line to go quiet.
    if (header[0] != kSync1 || header[1] != kSync2)
        return received(ELinkOutcome::BadSync);

    const size_t n = size_t(header[2]) + 2;  // payload and checksum
    std::memset(buf, 0, kBufferSize);
    if (m_port.clearCommError() != 0)
        return received(ELinkOutcome::LineError);
    got = m_port.read(buf, n);
    if (got < n && secondRead) {
        threadlib::sleep(m_remainderPauseMs);
        got += m_port.read(buf + got, n - got);
    }
    // A reply still short is refused here rather than by a checksum taken from
    // the wrong bytes, which could match by chance.
    if (got < n)
        return received(ELinkOutcome::ShortReply);

    const uint16_t sum = getBe16({buf, kBufferSize}, n - 2);
    if (sum != frameChecksum(header[2], header[3], buf))
        return received(ELinkOutcome::BadCheck);
    received(ELinkOutcome::Ok);
    fromDeviceOrder(buf, header[3]);
    if (m_port.clearCommError() != 0)
        return ELinkOutcome::LineError;
    // Only a successful transaction hands back the reply's length and command.
    length = header[2];
    command = header[3];
    return ELinkOutcome::Ok;
}

void CLPGLink::purgeInput() {
    CMutexGuard guard(&m_linkMutex);
    m_port.purgeIn();
}

void CLPGLink::clearLineErrors() {
    CMutexGuard guard(&m_linkMutex);
    m_port.clearCommError();
}
