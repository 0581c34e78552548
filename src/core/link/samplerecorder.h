#pragma once
// The recorder of live samples: the one object through which the polling
// thread (a recording named at the start of live diagnostics), the window
// (Nagrywanie) and q385ctl (monitor --record) write a recording. It holds the
// file (CDiagFile: the line format, a line flushed as it is written, the
// ".part" file renamed when it is whole), which samples were written, and what
// went wrong when the disk failed. One recording at a time; the device owns
// the recorder (CLPGDevice::sampleRecorder()).
//
// A failed write leaves the recording open: whoever stops it learns that it
// could not be completed and says so (failureLines()); the samples so far
// stay in the ".part" file.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "link/diagdata.h"
#include "link/diagfile.h"

// Which samples of a store are new since the last look: those of the run
// last seen with a sequence number past the last one taken. A new run of the
// store (a new polling thread after a reconnection, counting from 1 again) is
// taken from its start, however many samples it delivered before the look.
class CSampleCursor {
public:
    // Appends to `out` the store's samples not taken yet.
    void takeNew(const CDiagData& store, std::vector<CDiag>& out);
    // Nothing counts as taken: the next look takes all the store holds.
    void reset() {
        m_last = 0;
        m_run = 0;
    }
    // What the store holds now counts as taken.
    void skipPresent(const CDiagData& store);
    uint32_t last() const { return m_last; }

private:
    uint32_t m_last = 0;
    uint64_t m_run = 0;  // the store's run that m_last belongs to; 0: none seen yet
};

class CSampleRecorder {
public:
    CSampleRecorder() = default;
    CSampleRecorder(const CSampleRecorder&) = delete;
    CSampleRecorder& operator=(const CSampleRecorder&) = delete;

    // Starts a recording to `path`. False when one runs already or the file
    // cannot be made (problem() says why; nothing is left behind).
    bool start(const std::string& path);
    // The same, recording from the next sample of `store` on: what the store
    // holds now was before the start (recordNew()).
    bool start(const std::string& path, const CDiagData& store);
    bool isRecording() const;
    // The name of the recording running, or of the last one started.
    std::string path() const;

    // Appends the line of one sample. False when nothing is recorded or the
    // write failed (the first failure is kept for stop()).
    bool record(const CDiag& sample, const SDiagSettings& settings);
    // Appends the store's samples not recorded yet (CSampleCursor). False at
    // the first failed write.
    bool recordNew(const CDiagData& store, const SDiagSettings& settings);

    // Ends the recording: the file gets its name. True when nothing was
    // recorded or the file is whole; false when it could not be completed.
    bool stop();

    // Why the last start, write or stop failed.
    SFileResult problem() const;
    // The file that keeps the samples of a recording that could not be completed.
    std::string partPath() const;
    // What the user is told when a recording could not be completed, one
    // translated line each: why, and which file keeps the samples so far.
    std::vector<std::string> failureLines() const;

private:
    bool startLocked(const std::string& path);

    mutable std::mutex m_lock;
    CDiagFile m_file;
    CSampleCursor m_cursor;
    std::string m_path;
};
