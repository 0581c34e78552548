// Arbitrary bytes as the controller's reply. A scripted controller on the
// master side of a pseudo-terminal answers each request with the fuzz input;
// the transaction on the slave side must neither crash nor accept anything but
// a whole, well-formed frame.
//
// Input: byte 0 bit 0 chooses transactStatus (1) or transact (0); the rest is
// the reply. To keep short inputs from costing a full second each, the port's
// read time-out is set to 20 ms (through setTimeout) and the pause before the
// second read to 1 ms (setRemainderPauseForTest).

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
        SSerialTimeouts t = link.port().getTimeout();
        t.readTotalConstant = 20;
        t.readTotalMultiplier = 0;
        link.port().setTimeout(t);
        link.setRemainderPauseForTest(1);
        controller.setResponder([this](const SRequestFrame&) {
            std::lock_guard lock(mutex);
            return CReplyScript::bytes(reply);
        });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Lives for the whole run; libFuzzer ends the process without tearing it down.
    static SHarness* h = new SHarness;
    if (size == 0)
        return 0;
    const bool status = data[0] & 1;
    const uint8_t* reply = data + 1;
    const size_t replySize = std::min(size - 1, kMaxReply);
    {
        std::lock_guard lock(h->mutex);
        h->reply.assign(reply, reply + replySize);
    }

    uint8_t buf[CLPGLink::kBufferSize] = {0x0D, 0, 0, 0, 0, 0};
    uint8_t length = 6, command = 2;
    bool ok;
    try {
        ok = status ? h->link.transactStatus(buf, length, command) == 0
                    : h->link.transact(buf, length, command);
    } catch (IError*) {
        // The line itself never fails here: a raised error is a fault.
        std::abort();
    }
    // Wait until the whole reply is on the line, so the next input starts clean.
    h->controller.waitForRequests(1, 2000);
    h->controller.clearReceived();

    if (ok) {
        // Accepted means: a whole frame with sync bytes, and exactly its header.
        if (replySize < 4 || reply[0] != 0xAA || reply[1] != 0x55)
            std::abort();
        if (length != reply[2] || command != reply[3])
            std::abort();
        if (replySize < size_t(reply[2]) + 6)
            std::abort();
    } else if (length != 6 || command != 2) {
        std::abort();  // a failure hands back the request's length and command
    }
    return 0;
}
