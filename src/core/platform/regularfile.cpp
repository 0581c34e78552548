#include "platform/regularfile.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lang/messages.h"
#include "lang/translate.h"

namespace {

SFileResult failure(EFileCheck check, int error = 0) { return SFileResult{check, error, 0}; }
SFileResult tooLarge(size_t limit) { return SFileResult{EFileCheck::TooLarge, 0, limit}; }

std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return std::string();
    return path.substr(0, slash + 1);
}

}  // namespace

int openRegularFile(const std::string& path, size_t maxBytes, SFileResult& result) {
    result = SFileResult{};
    if (path.empty()) {
        result = failure(EFileCheck::NoName);
        return -1;
    }
    // Non-blocking, so that opening a FIFO without a writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        result = failure(EFileCheck::CannotOpen, errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result = failure(EFileCheck::CannotOpen, errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        result = failure(EFileCheck::NotRegular);
        ::close(fd);
        return -1;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        result = tooLarge(maxBytes);
        ::close(fd);
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

SFileResult readRegularFile(const std::string& path, size_t maxBytes, std::string& content) {
    content.clear();
    SFileResult result;
    const int fd = openRegularFile(path, maxBytes, result);
    if (fd < 0)
        return result;
    // One byte more than the limit tells a file that grew since the check.
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result = failure(EFileCheck::ReadFailed, errno);
            break;
        }
        if (n == 0)
            break;
        content.append(buf, static_cast<size_t>(n));
        if (content.size() > maxBytes) {
            result = tooLarge(maxBytes);
            break;
        }
    }
    ::close(fd);
    if (!result.ok())
        content.clear();
    return result;
}

SFileResult resolveWriteTarget(const std::string& path, std::string& target) {
    target.clear();
    if (path.empty())
        return failure(EFileCheck::NoName);
    std::string current = path;
    // As the system does: a chain of more than 40 links is a loop.
    for (int hop = 0; hop <= 40; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno == ENOENT) {
                target = current;  // a new file
                return SFileResult{};
            }
            return failure(EFileCheck::CannotOpen, errno);
        }
        if (S_ISREG(st.st_mode)) {
            target = current;
            return SFileResult{};
        }
        if (!S_ISLNK(st.st_mode))
            return failure(EFileCheck::NotRegular);
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n < 0)
            return failure(EFileCheck::CannotOpen, errno);
        link.resize(static_cast<size_t>(n));
        current = link.empty() || link.front() == '/' ? link : directoryOf(current) + link;
    }
    return failure(EFileCheck::CannotOpen, ELOOP);
}

std::string fileResultText(const SFileResult& result) {
    switch (result.check) {
    case EFileCheck::Ok:
        return std::string();
    case EFileCheck::NoName:
        return translateMessage(msg::kFileNoName);
    case EFileCheck::NotRegular:
        return translateMessage(msg::kFileNotRegular);
    case EFileCheck::TooLarge: {
        // Limits are whole MB or whole kB.
        const size_t kb = result.limit / 1024;
        return translateMessage(msg::kFileTooLarge) + " (> " +
               (kb >= 1024 ? std::to_string(kb / 1024) + " MB)" : std::to_string(kb) + " kB)");
    }
    case EFileCheck::CannotOpen:
    case EFileCheck::ReadFailed:
    case EFileCheck::WriteFailed:
        break;
    }
    return std::strerror(result.error ? result.error : EIO);
}

std::string fileProblemText(const std::string& path, const SFileResult& result) {
    if (result.check == EFileCheck::NoName)
        return fileResultText(result);
    return path + ": " + fileResultText(result);
}
