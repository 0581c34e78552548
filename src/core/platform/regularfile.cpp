/*
 * Reads regular files up to a size limit, finds the real file behind a write path, and writes
 * files by replacing them. openRegularFile opens non-blocking, rejects anything that is not a
 * regular file or is over the limit, then clears O_NONBLOCK. COutputFile needs the order begin,
 * any number of writes, then commit. begin resolves symbolic links and makes a temporary file
 * beside the target. Writes go to that file, and commit sets owner and mode, fsyncs, renames it
 * over the target and syncs the directory. Any failure, or destruction before commit, unlinks the
 * temporary file and leaves the target untouched.
 */
#include "platform/regularfile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "lang/messages.h"
#include "lang/translate.h"

namespace {

// limit is filled only for TooLarge, so the notice can state the limit.
SFileResult failure(EFileCheck check, int error = 0) { return SFileResult{check, error, 0}; }
SFileResult tooLarge(size_t limit) { return SFileResult{EFileCheck::TooLarge, 0, limit}; }

// "/a/b.ini" gives "/a/"; the trailing slash is kept so a relative link name can be appended
// directly, and a path with no slash gives "".
std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return std::string();
    return path.substr(0, slash + 1);
}

}  // namespace

// Returns an open descriptor with result Ok, or -1 with result telling why; the caller owns the
// descriptor and must close it.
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
    // The size is compared as unsigned, so an empty file passes even when maxBytes is 0.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        result = tooLarge(maxBytes);
        ::close(fd);
        return -1;
    }
    // Clearing O_NONBLOCK lets later reads block normally; if F_GETFL fails, the flag stays set.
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
        // With a 1 MiB limit, a file that grew to 1 MiB plus 10 bytes after the size check stops
        // here as TooLarge; content is cleared on every failure.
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

// Follows links by hand so that the rename replaces the link's final file and the link itself
// stays; a missing final file counts as a new file.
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
            // Errors other than ENOENT, such as EACCES, are CannotOpen with their errno.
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
        // A relative link "b.ini" found at "/x/a.ini" continues at "/x/b.ini"; an absolute link is
        // used as it is.
        current = link.empty() || link.front() == '/' ? link : directoryOf(current) + link;
    }
    return failure(EFileCheck::CannotOpen, ELOOP);
}

CNotice fileResultNotice(const SFileResult& result) {
    switch (result.check) {
    case EFileCheck::Ok:
        return CNotice();
    case EFileCheck::NoName:
        return CNotice(msg::kFileNoName, EMsgIcon::Error);
    case EFileCheck::NotRegular:
        return CNotice(msg::kFileNotRegular, EMsgIcon::Error);
    case EFileCheck::TooLarge: {
        // Limits are whole MB or whole kB.
        const size_t kb = result.limit / 1024;
        return CNotice(msg::kFileTooLarge, EMsgIcon::Error)
            .verbatim(" (> " + (kb >= 1024 ? std::to_string(kb / 1024) + " MB)" : std::to_string(kb) + " kB)"));
    }
    case EFileCheck::CannotOpen:
    case EFileCheck::ReadFailed:
    case EFileCheck::WriteFailed:
        break;
    }
    // An error of 0 falls back to EIO's text, so some message is always given.
    return CNotice(EMsgIcon::Error).verbatim(std::strerror(result.error ? result.error : EIO));
}

std::string fileResultText(const SFileResult& result) { return noticeText(fileResultNotice(result)); }

std::string fileProblemText(const std::string& path, const SFileResult& result) {
    // A NoName result has no path to put in front.
    if (result.check == EFileCheck::NoName)
        return fileResultText(result);
    return path + ": " + fileResultText(result);
}

// ---- COutputFile ----------------------------------------------------------------------------

namespace {

// The process's file mode mask, read without changing it (other threads may
// be making files).
mode_t currentUmask() {
    std::string status;
    // The status line reads "Umask:\t0022"; strtoul starts 7 characters past "\nUmask:", skips the
    // tab and parses the octal digits.
    if (readRegularFile("/proc/self/status", 1 << 16, status).ok()) {
        const size_t at = status.find("\nUmask:");
        if (at != std::string::npos)
            return static_cast<mode_t>(std::strtoul(status.c_str() + at + 7, nullptr, 8) & 0777);
    }
    // The fallback swaps the mask for a moment to read it and then restores it.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// fsync on the directory makes the rename itself durable; a directory that cannot be opened is
// skipped.
void syncDirectoryOf(const std::string& path) {
    const std::string dir = directoryOf(path);
    const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace

COutputFile::~COutputFile() { abandon(); }

SFileResult COutputFile::begin(const std::string& path, EFileAccess access, const std::string& suffix) {
    // A second begin on the same object first discards the earlier temporary file.
    abandon();
    m_keep = false;
    m_problem = resolveWriteTarget(path, m_target);
    if (!m_problem.ok())
        return m_problem;
    struct stat st {};
    m_replaces = ::stat(m_target.c_str(), &st) == 0;
    if (m_replaces) {
        // The file replaced keeps who may read it and whose it is.
        m_mode = st.st_mode & 07777;
        m_uid = st.st_uid;
        m_gid = st.st_gid;
    } else {
        // A new Private file gets 0600; otherwise 0666 less the umask, as plain creation would
        // give; commit applies this mode with fchmod.
        m_mode = access == EFileAccess::Private ? 0600 : (0666 & ~currentUmask());
    }
    // The temporary file sits in the target's directory so the rename stays on one filesystem;
    // with a suffix, the random part comes before it so the extension is kept.
    std::string name = suffix.empty() ? m_target + kTempMark + "XXXXXX" : m_target + ".XXXXXX" + suffix;
    m_fd = ::mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (m_fd < 0) {
        m_problem = failure(EFileCheck::CannotOpen, errno);
        m_target.clear();
        return m_problem;
    }
    m_temp = name;
    return m_problem;
}

// Loops over partial writes; once any step has failed, every later write returns false and the
// first error stays.
bool COutputFile::write(std::string_view bytes) {
    if (m_fd < 0 || !m_problem.ok())
        return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        // A zero-byte write is recorded as EIO rather than retried endlessly.
        if (n <= 0) {
            fail(n < 0 ? errno : EIO);
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void COutputFile::fail(int error) {
    // Only the first error is kept, so the reported cause is the earliest one.
    if (m_problem.ok())
        m_problem = failure(EFileCheck::WriteFailed, error ? error : EIO);
}

void COutputFile::closeTemporary() {
    // A failed close counts as a write failure, since delayed write errors can show up there.
    if (m_fd >= 0 && ::close(m_fd) != 0)
        fail(errno);
    m_fd = -1;
}

SFileResult COutputFile::commit() {
    // A commit without a successful begin reports WriteFailed with EBADF, or the problem begin
    // found.
    if (m_fd < 0 && m_temp.empty())
        return m_problem.ok() ? failure(EFileCheck::WriteFailed, EBADF) : m_problem;
    // The chown result is ignored; on failure the file keeps this process's owner.
    if (m_problem.ok() && m_replaces && (m_uid != ::geteuid() || m_gid != ::getegid()))
        (void)!::fchown(m_fd, m_uid, m_gid);  // only the superuser can; the mode still holds
    // The mode is set before the rename, so the file shows up at the target with its final mode.
    if (m_problem.ok() && ::fchmod(m_fd, m_mode) != 0)
        fail(errno);
    if (m_problem.ok() && ::fsync(m_fd) != 0)
        fail(errno);
    closeTemporary();
    // The rename comes only after fsync and close succeed; on any failure the target is left as it
    // was.
    if (m_problem.ok() && ::rename(m_temp.c_str(), m_target.c_str()) != 0)
        fail(errno);
    const SFileResult result = m_problem;
    if (result.ok()) {
        syncDirectoryOf(m_target);
        // Clearing m_temp keeps abandon from unlinking the file that now sits at the target.
        m_temp.clear();
    }
    abandon();
    m_problem = result;
    return result;
}

void COutputFile::abandon() {
    closeTemporary();
    // Unless m_keep is set, an uncommitted temporary file is deleted.
    if (!m_temp.empty() && !m_keep)
        ::unlink(m_temp.c_str());
    m_temp.clear();
    m_target.clear();
}

SFileResult writeOutputFile(const std::string& path, std::string_view bytes, EFileAccess access) {
    COutputFile out;
    SFileResult result = out.begin(path, access);
    if (!result.ok())
        return result;
    // A write failure is kept inside out and returned by commit, which then skips the rename.
    out.write(bytes);
    return out.commit();
}
