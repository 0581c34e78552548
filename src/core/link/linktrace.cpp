/*
 * Keeps the program-wide trace pointer in an atomic and writes the trace lines. CLinkTrace turns
 * frames, outcomes, retries and notes into text. write() stamps each line with the milliseconds
 * since the trace was constructed, writes it under a mutex and keeps the first errno that failed.
 * CTraceFile opens a COutputFile and gives the trace a stdio stream on a duplicated descriptor. On
 * close it reports a failed write to the output file, or lets the commit give the file its name.
 */
#include "link/linktrace.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<CLinkTrace*> g_trace{nullptr};

}  // namespace

CLinkTrace* linkTrace() { return g_trace.load(std::memory_order_relaxed); }

// The previous pointer is returned so that the caller can restore it or close what it belonged to.
CLinkTrace* setLinkTrace(CLinkTrace* trace) { return g_trace.exchange(trace); }

const char* linkOutcomeText(ELinkOutcome outcome) {
    switch (outcome) {
    case ELinkOutcome::Ok: return "ok";
    case ELinkOutcome::NoReply: return "time-out (no reply)";
    case ELinkOutcome::ShortHeader: return "time-out (reply stopped in its header)";
    case ELinkOutcome::BadSync: return "bad start of frame";
    case ELinkOutcome::ShortReply: return "short reply";
    case ELinkOutcome::BadCheck: return "bad check value";
    case ELinkOutcome::LineError: return "line error";
    }
    return "?";
}

CLinkTrace::CLinkTrace(std::FILE* out) : m_out(out), m_start(std::chrono::steady_clock::now()) {}

// The length shown is the header's byte, not the count of bytes passed. For example, a sent frame
// AA 55 02 07 … prints "-> cmd 7 len 2: AA 55 02 07 …", and three received bytes print "<- (3
// bytes): AA 55 02".
std::string CLinkTrace::frameText(bool sent, std::span<const uint8_t> bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string s = sent ? "-> " : "<- ";
    // Sync, sync, length, command: the command is named when the header is whole.
    if (bytes.size() >= 4)
        s += "cmd " + std::to_string(bytes[3]) + " len " + std::to_string(bytes[2]) + ":";
    else
        s += "(" + std::to_string(bytes.size()) + " bytes):";
    for (uint8_t b : bytes) {
        s += ' ';
        s += kHex[b >> 4];
        s += kHex[b & 0x0F];
    }
    return s;
}

void CLinkTrace::frame(bool sent, std::span<const uint8_t> bytes) { write(frameText(sent, bytes)); }

void CLinkTrace::outcome(ELinkOutcome outcome, size_t discarded) {
    std::string s = std::string("== ") + linkOutcomeText(outcome);
    // The count is printed only when it is not zero.
    if (discarded)
        s += ", " + std::to_string(discarded) + " stale bytes discarded first";
    write(s);
}

void CLinkTrace::retry(int attempt, int attempts, uint8_t command) {
    // attempts counts the first try too, so 3 attempts print "retry 1 of 2" and "retry 2 of 2".
    write("retry " + std::to_string(attempt) + " of " + std::to_string(attempts - 1) + " (cmd " +
          std::to_string(command) + ")");
}

void CLinkTrace::note(const std::string& text) { write(text); }

void CLinkTrace::write(const std::string& text) {
    // The time is taken before the lock, so a line from a thread that waited on the lock can carry
    // an earlier time than the line written before it.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start)
                        .count();
    std::lock_guard lock(m_lock);
    // errno is cleared so that a stale value is not blamed. EIO stands in when the failing call
    // left errno at 0, and only the first error is kept.
    errno = 0;
    // Milliseconds since the trace began, as the user manual names them.
    const int n = std::fprintf(m_out, "%8lld %s\n", static_cast<long long>(ms), text.c_str());
    if ((n < 0 || std::fflush(m_out) != 0) && m_error == 0)
        m_error = errno ? errno : EIO;
}

int CLinkTrace::writeError() const {
    std::lock_guard lock(m_lock);
    return m_error;
}

CTraceFile::~CTraceFile() {
    if (m_stream)
        std::fclose(m_stream);
    // Without a commit the output file is abandoned, so a trace that is not closed leaves the
    // named file as it was.
    m_out.abandon();
}

bool CTraceFile::open(const std::string& path, SFileResult& why) {
    // Any earlier trace is closed and committed before the new file begins.
    close();
    why = m_out.begin(path, EFileAccess::Shared);
    if (!why.ok())
        return false;
    // The stream has a descriptor of its own; the file's stays for the rename.
    const int fd = ::dup(m_out.fd());
    // fclose will close only the duplicate. When dup or fdopen fails, the duplicate is closed, the
    // output file is abandoned and errno is reported.
    m_stream = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (!m_stream) {
        why = {EFileCheck::CannotOpen, errno, 0};
        if (fd >= 0)
            ::close(fd);
        m_out.abandon();
        return false;
    }
    return true;
}

SFileResult CTraceFile::close(int writeError) {
    if (!m_stream)
        return SFileResult{};
    errno = 0;
    // A close failure counts only when the trace had no error of its own, so the first error is
    // the one kept.
    if (std::fclose(m_stream) != 0 && writeError == 0)
        writeError = errno ? errno : EIO;
    m_stream = nullptr;
    // A failed output file makes the commit refuse the rename, so the result carries the error.
    if (writeError != 0)
        m_out.fail(writeError);
    return m_out.commit();
}
