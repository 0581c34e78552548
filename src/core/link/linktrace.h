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

// The file of --trace-file, written by the rule of every file the program
// writes (COutputFile): a regular file, a new one or a link's target; a FIFO,
// a device or a directory is refused at once (a FIFO is never waited on). The
// lines go to a temporary file beside it as they come (a killed program
// leaves them there), and the trace takes the name when it ends whole; a
// trace that could not be written leaves the file as it was.
class CTraceFile {
public:
    CTraceFile() = default;
    ~CTraceFile();
    CTraceFile(const CTraceFile&) = delete;
    CTraceFile& operator=(const CTraceFile&) = delete;

    // False on refusal, the reason in `why`.
    bool open(const std::string& path, SFileResult& why);
    // Where the trace writes; null when not open.
    std::FILE* stream() const { return m_stream; }
    // Ends the trace. `writeError`: the trace's own first failed line
    // (CLinkTrace::writeError()). Ok when the file is whole under its name.
    SFileResult close(int writeError = 0);

private:
    COutputFile m_out;
    std::FILE* m_stream = nullptr;
};

// The program's trace; null when tracing is off.
CLinkTrace* linkTrace();
// Sets it (null: off); returns the previous one. The caller keeps ownership.
CLinkTrace* setLinkTrace(CLinkTrace* trace);
