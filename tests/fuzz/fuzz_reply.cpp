// Arbitrary bytes as the controller's reply. A scripted controller on the
// master side of a pseudo-terminal answers each request with a reply made from
// the fuzz input; the transaction on the slave side must neither crash nor
// accept anything but a whole, well-formed frame.
//
// Input byte 0 holds flags:
//   bit 0  use transactStatus instead of transact;
//   bit 1  build a well-formed frame: byte 1 is its command, bytes 3.. its
//          payload (at most 255), so mutations reach the byte-order conversion;
//   bit 2  with bit 1, cut byte 2 (mod frame length, at least 1) bytes off its end.
// Without bit 1 bytes 1.. are the reply as they are.
//
// To keep short replies from costing a full second each, the port's read
// time-out is set to 5 ms (through setTimeout) and the pause before the second
// read to 1 ms (setRemainderPauseForTest). A whole frame that is refused is
// tried again with the normal time-outs before it counts as a fault, so a
// loaded machine cannot fake one.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "link/lpglink.h"
#include "pty_pair.h"
#include "scripted_controller.h"

namespace {

constexpr size_t kMaxReply = 1024;

struct SHarness {
    CPtyPair pty;
    CScriptedController controller{pty};
    CLPGLink link;
    std::mutex mutex;
    std::vector<uint8_t> reply;

    SHarness() {
        link.port().openPath(pty.slavePath());
        setFast(true);
        controller.setResponder([this](const SRequestFrame&) {
            std::lock_guard lock(mutex);
            return CReplyScript::bytes(reply);
        });
    }

    void setFast(bool fast) {
        SSerialTimeouts t = CSerialPort::lineTimeouts(link.port().getTimeout());
        if (fast) {
            t.readTotalConstant = 5;
            t.readTotalMultiplier = 0;
        }
        link.port().setTimeout(t);
        link.setRemainderPauseForTest(fast ? 1 : CLPGLink::kRemainderPauseMs);
    }

    struct SResult {
        bool ok;
        uint8_t length;
        uint8_t command;
        uint8_t buf[CLPGLink::kBufferSize];
    };

    SResult exchange(const std::vector<uint8_t>& bytes, bool status) {
        {
            std::lock_guard lock(mutex);
            reply = bytes;
        }
        SResult r{};
        r.buf[0] = 0x0D;
        r.length = 6;
        r.command = 2;
        try {
            r.ok = status ? link.transactStatus(r.buf, r.length, r.command) == 0
                          : link.transact(r.buf, r.length, r.command);
        } catch (IError*) {
            std::abort();  // the line itself never fails here
        }
        // Wait until the whole reply is on the line, so the next input starts clean.
        controller.waitForRequests(1, 2000);
        controller.clearReceived();
        if (!r.ok && (r.length != 6 || r.command != 2))
            std::abort();  // a failure hands back the request's length and command
        return r;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Lives for the whole run; libFuzzer ends the process without tearing it down.
    static SHarness* h = new SHarness;
    if (size == 0)
        return 0;
    const uint8_t flags = data[0];
    const bool status = flags & 1;

    if (!(flags & 2)) {
        std::vector<uint8_t> reply(data + 1, data + std::min(size, kMaxReply + 1));
        auto r = h->exchange(reply, status);
        if (r.ok) {
            // Accepted means: a whole frame with sync bytes, and exactly its header.
            if (reply.size() < 4 || reply[0] != 0xAA || reply[1] != 0x55)
                std::abort();
            if (r.length != reply[2] || r.command != reply[3] || reply.size() < size_t(reply[2]) + 6)
                std::abort();
        }
        return 0;
    }

    const uint8_t command = size > 1 ? data[1] : 0;
    const size_t cutByte = size > 2 ? data[2] : 0;
    std::vector<uint8_t> payload;
    if (size > 3)
        payload.assign(data + 3, data + std::min(size, size_t(3 + 255)));
    std::vector<uint8_t> frame = CReplyScript::frameBytes(command, payload);
    size_t cut = 0;
    if (flags & 4) {
        cut = 1 + cutByte % frame.size();
        frame.resize(frame.size() - cut);
    }

    auto r = h->exchange(frame, status);
    if (cut) {
        if (r.ok)
            std::abort();  // a frame with bytes missing was accepted
        return 0;
    }
    if (!r.ok) {
        h->setFast(false);
        r = h->exchange(frame, status);
        h->setFast(true);
        if (!r.ok)
            std::abort();  // a whole, well-formed frame was refused
    }
    std::vector<uint8_t> host(CLPGLink::kBufferSize, 0);
    // The reply buffer holds the payload, then the checksum bytes, then zeros;
    // a field that runs past a short payload takes those along.
    std::copy(frame.begin() + 4, frame.end(), host.begin());
    fromDeviceOrder(host.data(), command);
    if (r.length != payload.size() || r.command != command ||
        std::memcmp(r.buf, host.data(), payload.size()) != 0)
        std::abort();
    return 0;
}
