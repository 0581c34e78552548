#include "link/diagfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "link/diagrecording.h"

CDiagFile::~CDiagFile() { close(); }

bool CDiagFile::open(const std::string& name, bool write) {
    close();
    m_problem = SFileResult{};
    if (name.empty() || name == kNoRecordingName) {
        m_problem = SFileResult{EFileCheck::NoName, 0, 0};
        return false;
    }
    std::FILE* f = nullptr;
    std::string path, target;
    if (write) {
        m_problem = resolveWriteTarget(name, target);
        if (!m_problem.ok())
            return false;
        path = target + kPartSuffix;
        // Never through a link or into a FIFO left at the .part name.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                              0666);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            m_problem = fd < 0 ? SFileResult{EFileCheck::CannotOpen, errno, 0}
                               : SFileResult{EFileCheck::NotRegular, 0, 0};
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        f = ::fdopen(fd, "w");
        if (!f) {
            m_problem = SFileResult{EFileCheck::CannotOpen, errno, 0};
            ::close(fd);
            return false;
        }
    } else {
        path = name;
        const int fd = openRegularFile(name, kMaxRecordingBytes, m_problem);
        if (fd < 0)
            return false;
        f = ::fdopen(fd, "r");
        if (!f) {
            m_problem = SFileResult{EFileCheck::CannotOpen, errno, 0};
            ::close(fd);
            return false;
        }
    }
    m_file = f;
    m_name = name;
    m_openPath = path;
    m_target = target;
    m_lastPart = write ? path : std::string();
    m_write = write;
    return true;
}

bool CDiagFile::close() {
    bool ok = true;
    if (m_file) {
        errno = 0;
        const bool flushed = std::fflush(m_file) == 0;
        const int flushError = errno;
        const bool closed = std::fclose(m_file) == 0;
        m_file = nullptr;
        // A recording that could not be written out whole stays as .part.
        if (m_write) {
            ok = flushed && closed && m_problem.ok();
            if (ok && std::rename(m_openPath.c_str(), m_target.c_str()) != 0) {
                ok = false;
                m_problem = SFileResult{EFileCheck::WriteFailed, errno, 0};
            } else if (!ok && m_problem.ok()) {
                m_problem = SFileResult{EFileCheck::WriteFailed, flushError ? flushError : EIO, 0};
            }
        }
    }
    m_name.clear();
    m_openPath.clear();
    m_target.clear();
    m_write = false;
    return ok;
}

bool CDiagFile::writeSample(const CDiag& sample, const SDiagSettings& settings) {
    if (!isWriting())
        return false;
    const std::string line = formatLine(sample, settings);
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), m_file) != line.size() || std::fflush(m_file) != 0) {
        if (m_problem.ok())
            m_problem = SFileResult{EFileCheck::WriteFailed, errno ? errno : EIO, 0};
        return false;
    }
    return true;
}

bool CDiagFile::readLine(std::string& line) {
    if (!m_file || m_write)
        return false;
    line.clear();
    int c;
    bool any = false;
    while ((c = std::fgetc(m_file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}

std::string CDiagFile::formatLine(const CDiag& s, const SDiagSettings& settings) {
    return diagRecordLine(diagRecordOf(s, settings));
}
