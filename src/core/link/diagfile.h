#pragma once
// The recording of live samples: one tab-separated text line per delivered
// sample, no header line.
//
// A recording is written beside its final name to a new file of its own,
// "<name>.XXXXXX.part" (COutputFile), and renamed to the name when it is
// closed, so a file under the chosen name is always whole; after a crash or a
// failed write the lines so far stay in that .part file (each line is written
// as it comes), and no later recording ever opens it again. A symbolic link is
// written through (the .part file lies beside the link's target, which it
// replaces); a device, FIFO or directory at the name is refused.

#include <cstdio>
#include <string>

#include "link/diagdata.h"
#include "platform/regularfile.h"

class CDiagFile {
public:
    // The name the program's own start of live diagnostics passes: no file may
    // be made of it, so nothing is recorded.
    static constexpr const char* kNoRecordingName = "\\";
    static constexpr const char* kPartSuffix = ".part";
    // The printf format of one line: fuel state, engine speed, petrol and LPG
    // time of cylinders 1..8, gas pressure, manifold pressure, gas and engine
    // temperature, lambda 1 and 2. Numbers always use a decimal point.
    static constexpr const char* kLineFormat =
        "%d\t%4.0f\t%4.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t"
        "%.2f\t%.2f\t%.2f\t%.2f\t%.0f\t%.0f\t%.0f\t%.0f\t%.1f\t%.1f\n";

    CDiagFile() = default;
    ~CDiagFile();
    CDiagFile(const CDiagFile&) = delete;
    CDiagFile& operator=(const CDiagFile&) = delete;

    // Opens for writing (a new recording) or for reading. On failure the name
    // becomes empty and the recorder stays closed. The no-recording name and an
    // empty name always fail. A recorder already open is closed first.
    bool open(const std::string& name, bool write);
    // Closes; a recording is renamed to its name. Empties the name. False when
    // a recording could not be completed: its lines so far stay in partPath().
    bool close();

    bool isOpen() const { return m_file != nullptr || m_out.isOpen(); }
    bool isWriting() const { return m_write && m_out.isOpen(); }
    const std::string& fileName() const { return m_name; }
    // The file being written while recording; after a failed close, the one
    // left behind.
    const std::string& partPath() const { return m_lastPart; }
    // Why the last open, write or close failed.
    const SFileResult& problem() const { return m_problem; }

    // Appends the line of one sample; false when not open for writing or the
    // write failed.
    bool writeSample(const CDiag& sample, const SDiagSettings& settings);
    // Reads the next line (without its line end); false at the end.
    bool readLine(std::string& line);

    // The line of one sample, line end included.
    static std::string formatLine(const CDiag& sample, const SDiagSettings& settings);

private:
    std::FILE* m_file = nullptr;  // a recording read
    COutputFile m_out;            // a recording written
    std::string m_name;
    std::string m_lastPart;
    bool m_write = false;
    SFileResult m_problem;
};
