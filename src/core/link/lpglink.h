#pragma once
// The frame transaction: one request frame out, one reply frame back, as one
// indivisible step under the link mutex, so the user-interface thread and the
// live-diagnostics thread never interleave their bytes on the wire.
//
// The serial controller (serialcontroller.h) owns one and runs the device's
// requests through it; the requests make the retries, the transaction never does.
//
// No heap allocation per transaction: the frame is built in a fixed buffer and
// the caller supplies the 410-byte payload buffer.

#include <cstdint>

#include "link/frame.h"
#include "link/linktrace.h"
#include "link/serialport.h"
#include "msglib/threadlib.h"

class CLPGLink {
public:
    // Size of every payload buffer handed to the transaction.
    static constexpr size_t kBufferSize = kFrameBufferSize;
    // Pause before the one extra read of a reply that came in short.
    static constexpr uint32_t kRemainderPauseMs = 50;
    // After a failed transaction the next one first lets the line fall quiet:
    // input is thrown away until nothing has arrived for kResyncQuietMs (many
    // byte times at 38400 baud, with room for a busy machine), at most for
    // kResyncLimitMs (a line that never falls quiet is not waited for longer).
    static constexpr uint32_t kResyncQuietMs = 20;
    static constexpr uint32_t kResyncLimitMs = 1000;

    CLPGLink() = default;
    virtual ~CLPGLink() = default;
    CLPGLink(const CLPGLink&) = delete;
    CLPGLink& operator=(const CLPGLink&) = delete;

    // Sends the request in buf (length payload bytes, command) and receives the
    // reply into buf. buf must hold kBufferSize bytes; it is left in wire order
    // for the request and cleared before the reply is read. On true, length and
    // command hold the reply's and buf the reply payload in host order followed
    // by the two checksum bytes. On false, length and command keep the request
    // values and buf is undefined. The reply command is not compared with the
    // request's: the caller does that. Port failures raise CRSError.
    bool transact(uint8_t* buf, uint8_t& length, uint8_t& command);
    // The same steps without the second read for a reply that came in short:
    // 0 on success, 2 on failure.
    uint8_t transactStatus(uint8_t* buf, uint8_t& length, uint8_t& command);

    // Under the link mutex, so that a reply in flight is not thrown away: drops
    // what waits in the port's input, and clears the port's line-error state.
    void purgeInput();
    void clearLineErrors();

    CSerialPort& port() { return m_port; }
    const CSerialPort& port() const { return m_port; }

    // Test use only: shortens the pause before the second read (with a short
    // read time-out set through port().setTimeout(), this keeps a fuzzer from
    // crawling). The product always runs with kRemainderPauseMs.
    void setRemainderPauseForTest(uint32_t ms) { m_remainderPauseMs = ms; }

protected:
    CSerialPort m_port;
    // Held through every transaction; taken only there.
    CMutex m_linkMutex;

private:
    bool run(uint8_t* buf, uint8_t& length, uint8_t& command, bool secondRead);
    ELinkOutcome exchangeFrames(uint8_t* buf, uint8_t& length, uint8_t& command, bool secondRead,
                                CLinkTrace* trace);

    uint32_t m_remainderPauseMs = kRemainderPauseMs;
    // The last transaction failed: what may still be arriving of its reply
    // must not be read as the next reply.
    bool m_resync = false;
};
