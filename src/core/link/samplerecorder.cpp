/*
 * Keeps a recording of live samples behind one mutex, so the threads that start, feed and stop it
 * never touch the file at the same time. CSampleCursor remembers the store's run number and the
 * last sequence number written, and recordNew() asks it for only the samples not yet written.
 * start() resets the cursor or marks what the store already holds as taken, depending on the
 * overload. record() writes a given sample directly and never consults the cursor.
 */
#include "link/samplerecorder.h"

#include <cstdint>

#include "lang/messages.h"
#include "lang/translate.h"
#include "platform/regularfile.h"

// ---- CSampleCursor ---------------------------------------------------------------------------

void CSampleCursor::takeNew(const CDiagData& store, std::vector<CDiag>& out) {
    std::vector<CDiag> samples;
    // Copying the run under its own number lets the cursor tell whether these samples continue the
    // ones it last took.
    const uint64_t run = store.copyRun(samples);
    // A new polling thread (after a reconnection) counts from 1 again; the
    // sequence alone cannot tell once it has passed the old thread's last.
    if (run != m_run || (!samples.empty() && samples.back().sequence() < m_last))
        m_last = 0;
    m_run = run;
    // With m_last 5 and sequences 3 to 8 of the same run, 3, 4 and 5 are skipped and 6, 7 and 8
    // are appended, leaving m_last at 8.
    for (const CDiag& s : samples) {
        if (s.sequence() <= m_last)
            continue;
        m_last = s.sequence();
        out.push_back(s);
    }
}

void CSampleCursor::skipPresent(const CDiagData& store) {
    std::vector<CDiag> samples;
    m_run = store.copyRun(samples);
    // An empty store leaves m_last at 0, so every sample of this run that arrives later is taken.
    m_last = samples.empty() ? 0 : samples.back().sequence();
}

// ---- CSampleRecorder -------------------------------------------------------------------------

bool CSampleRecorder::startLocked(const std::string& path) {
    // Refused while a recording runs, so its path and cursor are not overwritten.
    if (m_file.isWriting())
        return false;
    m_path = path;
    m_cursor.reset();
    return m_file.open(path, true);
}

bool CSampleRecorder::start(const std::string& path) {
    std::lock_guard lock(m_lock);
    return startLocked(path);
}

bool CSampleRecorder::start(const std::string& path, const CDiagData& store) {
    std::lock_guard lock(m_lock);
    if (!startLocked(path))
        return false;
    // Only after the file opened; a failed start leaves the cursor reset.
    m_cursor.skipPresent(store);
    return true;
}

bool CSampleRecorder::isRecording() const {
    std::lock_guard lock(m_lock);
    return m_file.isWriting();
}

std::string CSampleRecorder::path() const {
    std::lock_guard lock(m_lock);
    return m_path;
}

bool CSampleRecorder::record(const CDiag& sample, const SDiagSettings& settings) {
    std::lock_guard lock(m_lock);
    return m_file.writeSample(sample, settings);
}

bool CSampleRecorder::recordNew(const CDiagData& store, const SDiagSettings& settings) {
    std::lock_guard lock(m_lock);
    if (!m_file.isWriting())
        return false;
    std::vector<CDiag> samples;
    // The cursor moves past the whole batch before any line is written, so samples after a failed
    // write are not offered again.
    m_cursor.takeNew(store, samples);
    for (const CDiag& s : samples)
        if (!m_file.writeSample(s, settings))
            return false;
    return true;
}

bool CSampleRecorder::stop() {
    std::lock_guard lock(m_lock);
    // Stopping with no recording running counts as success.
    if (!m_file.isWriting())
        return true;
    return m_file.close();
}

SFileResult CSampleRecorder::problem() const {
    std::lock_guard lock(m_lock);
    return m_file.problem();
}

std::string CSampleRecorder::partPath() const {
    std::lock_guard lock(m_lock);
    return m_file.partPath();
}

std::vector<std::string> CSampleRecorder::failureLines() const {
    std::lock_guard lock(m_lock);
    return {translateMessage(msg::kRecordingWriteFailed) + fileProblemText(m_path, m_file.problem()),
            translateMessage(msg::kRecordingPartKept) + m_file.partPath()};
}
