#pragma once
// A real pseudo-terminal pair for serial tests: the program under test opens the
// slave path like any serial device; the test plays the other end on the master.
// Both sides are raw. The pair keeps its own slave descriptor open for its whole
// life, so the line stays up while the port under test is closed and reopened.
// No gtest here: the fuzz targets use it too.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CPtyPair {
public:
    // Throws std::runtime_error when no pseudo-terminal can be had.
    CPtyPair();
    ~CPtyPair();
    CPtyPair(const CPtyPair&) = delete;
    CPtyPair& operator=(const CPtyPair&) = delete;

    const std::string& slavePath() const { return m_slavePath; }
    int masterFd() const { return m_master; }
    bool masterOpen() const { return m_master >= 0; }

    // Writes every byte to the master side; false when that fails or there is no
    // room within timeoutMs.
    bool writeMaster(const uint8_t* data, size_t count, int timeoutMs = 2000);
    bool writeMaster(const std::vector<uint8_t>& bytes, int timeoutMs = 2000);
    // Reads up to count bytes from the master side, waiting at most timeoutMs in
    // total; returns how many arrived.
    size_t readMaster(uint8_t* buf, size_t count, int timeoutMs);
    // Reads what arrives until the line has been quiet for quietMs.
    std::vector<uint8_t> drainMaster(int quietMs);
    // Closes the master side: the slave side sees its line hang up.
    void closeMaster();

private:
    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
};
