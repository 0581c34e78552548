#pragma once
// A bare frame client for tests: opens a pseudo-terminal slave in raw mode and
// exchanges frames with whatever sits on the other end. Payloads are in wire
// order (multi-byte fields big-endian), so a test sees exactly what travels.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CRawFrameClient {
public:
    struct SFrame {
        uint8_t command = 0;
        std::vector<uint8_t> payload;
        std::vector<uint8_t> wire;
    };

    // Throws std::runtime_error when the port cannot be opened.
    explicit CRawFrameClient(const std::string& path);
    ~CRawFrameClient();
    CRawFrameClient(const CRawFrameClient&) = delete;
    CRawFrameClient& operator=(const CRawFrameClient&) = delete;

    static std::vector<uint8_t> frame(uint8_t command, const std::vector<uint8_t>& payload);
    // A query: command 2, length 6, code, 0, 16-bit parameter big-endian, 0, 0.
    static std::vector<uint8_t> queryFrame(uint8_t code, uint16_t parameter = 0);

    void send(const std::vector<uint8_t>& bytes);
    // Discards whatever is waiting to be read.
    void purge();
    // One frame with good sync bytes and checksum, or nothing within the time.
    std::optional<SFrame> readFrame(std::chrono::milliseconds timeout = std::chrono::milliseconds(1500));
    // Everything that arrives until the line has been quiet for `quiet` (or `total` passes).
    std::vector<uint8_t> readRaw(std::chrono::milliseconds quiet, std::chrono::milliseconds total);

    // purge + send + readFrame.
    std::optional<SFrame> transact(uint8_t command, const std::vector<uint8_t>& payload,
                                   std::chrono::milliseconds timeout = std::chrono::milliseconds(1500));
    std::optional<SFrame> query(uint8_t code, uint16_t parameter = 0,
                                std::chrono::milliseconds timeout = std::chrono::milliseconds(1500));

private:
    size_t readUntil(uint8_t* out, size_t count, std::chrono::steady_clock::time_point deadline);

    int m_fd = -1;
};
