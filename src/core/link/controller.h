#pragma once
// The controller as the device sees it: a request answered by a reply, a live
// sample, the wait for petrol, and the line's housekeeping. Three kinds stand
// behind it: the serial controller (a real controller on the link), the
// demonstration controller (canned answers, no port) and the replay (a
// recording stands in for the controller: nothing is sent, samples are the
// recording's).

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "data/protocol.h"
#include "link/diagdata.h"
#include "link/frame.h"
#include "platform/uihost.h"

// One request and the reply it waits for.
struct SRequest {
    uint8_t command = proto::kCmdQuery;
    const uint8_t* payload = nullptr;
    uint8_t length = 0;
    uint8_t replyCommand = proto::kCmdQuery;
    int byte0 = -1;           // the reply's first byte must be this; negative: any
    int attempts = 1;         // transactions at most
    uint32_t pauseMs = 0;     // pause before each attempt
    size_t replyLength = 0;   // payload bytes the reply must carry at least
};

// What became of a request.
enum class EAnswer : uint8_t {
    Reply,   // the reply came: it is in the reply buffer
    Done,    // taken as done with nothing to read back (the record keeps what it holds)
    Failed,  // every attempt failed
};

// What the controller in use means for the document around it.
struct SControllerTraits {
    bool onPort;            // a real controller on a serial port: scanned for, lost and found again, programmed
    bool readsSettings;     // its settings are read from it (the ledger of read groups counts them)
    bool backsUp;           // its settings are backed up before the first write of a connection
    bool recorded;          // its work goes into the workshop record
    bool cannedAnswers;     // the program makes up its answers (demonstration): named so in outputs,
                            // every write is acknowledged, a fuel change takes a few samples
    const char* titleMark;  // added to the window's title
};

class IController {
public:
    using Buffer = std::array<uint8_t, kFrameBufferSize>;
    // Results of sample().
    static constexpr uint8_t kSampleOk = 0;
    static constexpr uint8_t kSampleOtherReply = 1;
    static constexpr uint8_t kSampleLinkFailure = 2;

    virtual ~IController() = default;

    virtual const SControllerTraits& traits() const = 0;

    // Runs the request, up to its attempts. Port failures raise CRSError.
    virtual EAnswer request(const SRequest& request, Buffer& reply) = 0;
    // One live sample, one attempt (query 6 below version 0x200, else 36).
    virtual uint8_t sample(CDiag& sample, const SDiagSettings& settings) = 0;
    // After the petrol switch: waits until the controller runs on petrol, the
    // changeover time at most (the line's time on top); true when it does.
    // readSample reads one live sample the way the device does.
    virtual bool awaitPetrol(uint32_t changeoverMs, IUiHost& host,
                             const std::function<uint8_t(CDiag&)>& readSample) = 0;
    // This computer's stamp for the base block, most significant byte first;
    // false: the block keeps the stamp it holds.
    virtual bool pcStamp(uint8_t* out4) = 0;
    // Under the link mutex, so that a reply in flight is not lost: drop what
    // waits in the input, and clear the line-error state.
    virtual void purgeInput() = 0;
    virtual void clearLineErrors() = 0;
};

// What the device asks before it changes what the controller holds, and where
// it tells the work it did (the document keeps its backup and its workshop
// record behind it).
class IWriteGuard {
public:
    // False refuses the write: nothing is sent and the command fails.
    virtual bool beforeWrite() = 0;
    // One piece of work done on the controller: kind ("map", "inspection" ...),
    // outcome and a detail.
    virtual void recordEvent(const std::string& kind, bool ok, const std::string& detail) = 0;
    // Work that changes the controller begins (before its first byte): kept
    // as begun until recordEvent of the same kind completes it.
    virtual void recordStart(const std::string& kind, const std::string& detail) {
        (void)kind;
        (void)detail;
    }

protected:
    ~IWriteGuard() = default;
};
