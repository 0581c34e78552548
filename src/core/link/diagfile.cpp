/*
 * Wraps one recording, open either for writing through COutputFile, which writes a fresh temporary
 * beside the target and puts it under the name on commit, or for reading through a stdio stream
 * over a descriptor checked to be a regular file. open closes whatever was open first, so
 * switching mode is a close and reopen. close commits a written recording and keeps any failure in
 * m_problem.
 */
#include "link/diagfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <unistd.h>

#include "link/diagrecording.h"

CDiagFile::~CDiagFile() { close(); }

bool CDiagFile::open(const std::string& name, bool write) {
    close();
    // Resetting here keeps a failure from an earlier call from being reported after this open.
    m_problem = SFileResult{};
    if (name.empty() || name == kNoRecordingName) {
        m_problem = SFileResult{EFileCheck::NoName, 0, 0};
        return false;
    }
    if (write) {
        // A fresh file beside the target each time: a .part file kept by an
        // earlier recording is never opened again.
        m_problem = m_out.begin(name, EFileAccess::Shared, kPartSuffix);
        if (!m_problem.ok())
            return false;
        // The temporary's path is remembered so that partPath() can still name it after a failed
        // close.
        m_out.keepTemporary();
        m_lastPart = m_out.tempPath();
    } else {
        const int fd = openRegularFile(name, kMaxRecordingBytes, m_problem);
        if (fd < 0)
            return false;
        m_file = ::fdopen(fd, "r");
        if (!m_file) {
            m_problem = SFileResult{EFileCheck::CannotOpen, errno, 0};
            ::close(fd);
            return false;
        }
        m_lastPart.clear();
    }
    m_name = name;
    m_write = write;
    return true;
}

bool CDiagFile::close() {
    bool ok = true;
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (m_write) {
        // A recording that could not be written out whole stays in its .part file.
        const SFileResult result = m_out.commit();
        ok = result.ok();
        if (!ok)
            m_problem = result;
    }
    m_name.clear();
    m_write = false;
    return ok;
}

bool CDiagFile::writeSample(const CDiag& sample, const SDiagSettings& settings) {
    if (!isWriting())
        return false;
    if (!m_out.write(formatLine(sample, settings))) {
        // Only the first failure is kept; later ones do not overwrite it.
        if (m_problem.ok())
            m_problem = m_out.problem();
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
    // Drops the carriage return of a CRLF line end.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // A line holding only a newline still sets any, so an empty line does not end reading; only a
    // read that hits EOF at once returns false.
    return any;
}

std::string CDiagFile::formatLine(const CDiag& s, const SDiagSettings& settings) {
    return diagRecordLine(diagRecordOf(s, settings));
}
