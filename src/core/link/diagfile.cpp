#include "link/diagfile.h"

#include <algorithm>
#include <cstdio>

#include "link/diagrecording.h"

CDiagFile::~CDiagFile() { close(); }

bool CDiagFile::open(const std::string& name, bool write) {
    close();
    if (name.empty() || name == kNoRecordingName)
        return false;
    const std::string path = write ? name + kPartSuffix : name;
    std::FILE* f = std::fopen(path.c_str(), write ? "w" : "r");
    if (!f)
        return false;
    m_file = f;
    m_name = name;
    m_openPath = path;
    m_write = write;
    return true;
}

void CDiagFile::close() {
    if (m_file) {
        const bool flushed = std::fflush(m_file) == 0;
        const bool closed = std::fclose(m_file) == 0;
        m_file = nullptr;
        // A recording that could not be written out whole stays as .part.
        if (m_write && flushed && closed)
            std::rename(m_openPath.c_str(), m_name.c_str());
    }
    m_name.clear();
    m_openPath.clear();
    m_write = false;
}

bool CDiagFile::writeSample(const CDiag& sample, const SDiagSettings& settings) {
    if (!isWriting())
        return false;
    const std::string line = formatLine(sample, settings);
    if (std::fwrite(line.data(), 1, line.size(), m_file) != line.size())
        return false;
    return std::fflush(m_file) == 0;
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
