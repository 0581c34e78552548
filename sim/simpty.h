#pragma once
// The master side of the pseudo-terminal the simulated controller sits on.
//
// The PC opens the slave exclusively and closes and reopens it while it scans
// ports, so we never keep the slave open ourselves (an exclusive flag would
// outlive the PC's close and lock it out). While no one has the slave open the
// master reports a hang-up; we then just wait a little and look again.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

class CSimPty {
public:
    CSimPty() = default;
    ~CSimPty();
    CSimPty(const CSimPty&) = delete;
    CSimPty& operator=(const CSimPty&) = delete;

    // Opens a new pseudo-terminal in raw mode; throws std::runtime_error.
    void open();
    void close();
    const std::string& slavePath() const { return m_path; }

    // Waits up to `timeout` for bytes; returns how many were read (0: none).
    size_t read(uint8_t* buffer, size_t size, std::chrono::milliseconds timeout);
    // Sends bytes; with `pacing` each byte leaves no sooner than one 38400-baud
    // character time after the one before. Returns false when the PC is gone.
    bool write(const uint8_t* bytes, size_t count, bool pacing);

private:
    bool writeSome(const uint8_t* bytes, size_t count);

    int m_master = -1;
    std::string m_path;
};
