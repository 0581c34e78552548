#pragma once
// A trace of the line: every frame sent and received, with the time since the
// trace began, the direction, the command and the bytes in hex, and the outcome
// of each transaction (ok, time-out, short reply, bad check value, ...) and of
// each retry. For a fitter or developer looking at a misbehaving controller.
//
// Off unless a sink is set; when off, the link pays one relaxed atomic load per
// transaction and builds no text.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <span>
#include <string>

#include "platform/regularfile.h"

enum class ELinkOutcome {
    Ok,
    NoReply,       // nothing arrived in time
    ShortHeader,   // the reply stopped inside its header
    BadSync,       // the reply did not start with the sync bytes
    ShortReply,    // fewer bytes than the header announced
    BadCheck,      // the check value does not match
    LineError,     // framing, overrun, parity or break on the line
};

const char* linkOutcomeText(ELinkOutcome outcome);

class CLinkTrace {
public:
    // Writes to `out` (not closed here), e.g. stderr or an opened file.
    explicit CLinkTrace(std::FILE* out);

    void frame(bool sent, std::span<const uint8_t> bytes);
    void outcome(ELinkOutcome outcome, size_t discarded = 0);
    void retry(int attempt, int attempts, uint8_t command);
    void note(const std::string& text);
    // errno of the first line that did not reach the sink; 0 while every one did.
    int writeError() const;

    // The line of one frame, as written (without the time stamp): exposed for tests.
    static std::string frameText(bool sent, std::span<const uint8_t> bytes);

private:
    void write(const std::string& text);

    std::FILE* m_out;
    mutable std::mutex m_lock;  // ports probed at once trace from several threads
    std::chrono::steady_clock::time_point m_start;
    int m_error = 0;
};

// Opens the file of --trace-file: a regular file, or a name not used yet; a
// FIFO, a device or a directory is refused at once (a FIFO is never waited on),
// and a regular file is emptied only once it is known to be one. Null on
// refusal, the reason in `why`.
std::FILE* openTraceFile(const std::string& path, SFileResult& why);

// The program's trace; null when tracing is off.
CLinkTrace* linkTrace();
// Sets it (null: off); returns the previous one. The caller keeps ownership.
CLinkTrace* setLinkTrace(CLinkTrace* trace);
