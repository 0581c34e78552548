#include "link/linktrace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<CLinkTrace*> g_trace{nullptr};

}  // namespace

CLinkTrace* linkTrace() { return g_trace.load(std::memory_order_relaxed); }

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
    if (discarded)
        s += ", " + std::to_string(discarded) + " stale bytes discarded first";
    write(s);
}

void CLinkTrace::retry(int attempt, int attempts, uint8_t command) {
    write("retry " + std::to_string(attempt) + " of " + std::to_string(attempts - 1) + " (cmd " +
          std::to_string(command) + ")");
}

void CLinkTrace::note(const std::string& text) { write(text); }

void CLinkTrace::write(const std::string& text) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start)
                        .count();
    std::lock_guard lock(m_lock);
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

std::FILE* openTraceFile(const std::string& path, SFileResult& why) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        why = {EFileCheck::NotRegular, 0, 0};
        return nullptr;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = {EFileCheck::CannotOpen, errno, 0};
        return nullptr;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = {EFileCheck::NotRegular, 0, 0};
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (::ftruncate(fd, 0) != 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        why = {EFileCheck::WriteFailed, errno, 0};
        ::close(fd);
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, "w");
    if (!f) {
        why = {EFileCheck::CannotOpen, errno, 0};
        ::close(fd);
    }
    return f;
}
