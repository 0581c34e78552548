#pragma once
// Cuts the byte stream the PC sends into frames. Bytes that do not start a
// frame with a correct checksum are skipped, so the parser falls back into step
// on the next valid frame whatever arrived before it.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct SSimFrame {
    uint8_t command = 0;
    std::vector<uint8_t> payload;  // as received (wire order)
    std::vector<uint8_t> wire;     // the whole frame
};

class CSimFrameParser {
public:
    using TClock = std::chrono::steady_clock;

    void feed(const uint8_t* data, size_t count, TClock::time_point now);
    // The next complete, valid frame, if any.
    std::optional<SSimFrame> next(TClock::time_point now);

    size_t skippedBytes() const { return m_skipped; }
    size_t badChecksums() const { return m_badChecksums; }
    size_t pending() const { return m_buffer.size(); }

private:
    bool validAt(size_t pos, size_t* frameLength) const;
    void drop(size_t count);

    std::vector<uint8_t> m_buffer;
    TClock::time_point m_lastByte{};
    size_t m_skipped = 0;
    size_t m_badChecksums = 0;
};
