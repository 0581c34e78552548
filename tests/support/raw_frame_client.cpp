/*
 * Plays the program side of the link on a serial path: it opens the device raw at 38400 baud and
 * non-blocking, builds frames, sends them and reads frames back within a time limit. A frame is
 * 0xAA 0x55, a length byte, a command byte, the payload and a 16-bit big-endian sum. transact and
 * query first purge stale input, then send, then read one frame. readRaw collects bytes without
 * framing until the line goes quiet.
 */
#include "raw_frame_client.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

CRawFrameClient::CRawFrameClient(const std::string& path) {
    m_fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    termios tio{};
    if (::tcgetattr(m_fd, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::cfsetispeed(&tio, B38400);
        ::cfsetospeed(&tio, B38400);
        ::tcsetattr(m_fd, TCSANOW, &tio);
    }
}

CRawFrameClient::~CRawFrameClient() {
    if (m_fd >= 0)
        ::close(m_fd);
}

std::vector<uint8_t> CRawFrameClient::frame(uint8_t command, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> f;
    f.reserve(payload.size() + 6);
    f.push_back(0xAA);
    f.push_back(0x55);
    f.push_back(static_cast<uint8_t>(payload.size()));
    f.push_back(command);
    // The sum starts at 1 and adds the length, the command and every payload byte. For command 2
    // with an empty payload it is 1+0+2 = 3, giving AA 55 00 02 00 03.
    unsigned sum = 1 + f[2] + f[3];
    for (uint8_t b : payload) {
        f.push_back(b);
        sum += b;
    }
    f.push_back(static_cast<uint8_t>((sum >> 8) & 0xFF));
    f.push_back(static_cast<uint8_t>(sum & 0xFF));
    return f;
}

std::vector<uint8_t> CRawFrameClient::queryFrame(uint8_t code, uint16_t parameter) {
    // The parameter goes in big-endian at bytes 2 and 3: 0x0120 becomes 01 20.
    return frame(2, {code, 0, static_cast<uint8_t>(parameter >> 8), static_cast<uint8_t>(parameter & 0xFF), 0, 0});
}

void CRawFrameClient::send(const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p{m_fd, POLLOUT, 0};
            ::poll(&p, 1, 100);
        } else {
            throw std::runtime_error(std::string("write: ") + std::strerror(errno));
        }
    }
}

void CRawFrameClient::purge() {
    ::tcflush(m_fd, TCIFLUSH);
    uint8_t buf[512];
    while (::read(m_fd, buf, sizeof buf) > 0) {
    }
}

// Every call shares one deadline, so the header and the rest of a frame together stay within a
// single timeout. A poll that times out loops back and ends on the next deadline check.
size_t CRawFrameClient::readUntil(uint8_t* out, size_t count, std::chrono::steady_clock::time_point deadline) {
    size_t got = 0;
    while (got < count) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            continue;
        ssize_t n = ::read(m_fd, out + got, count - got);
        if (n > 0)
            got += static_cast<size_t>(n);
    }
    return got;
}

std::optional<CRawFrameClient::SFrame> CRawFrameClient::readFrame(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    uint8_t head[4];
    // No resynchronisation is attempted: a frame that does not start exactly at 0xAA 0x55 makes
    // the read fail.
    if (readUntil(head, 4, deadline) < 4 || head[0] != 0xAA || head[1] != 0x55)
        return std::nullopt;
    // The rest is the payload plus the two sum bytes: a length of 6 means 8 more bytes.
    std::vector<uint8_t> rest(size_t(head[2]) + 2);
    if (readUntil(rest.data(), rest.size(), deadline) < rest.size())
        return std::nullopt;
    unsigned sum = 1 + head[2] + head[3];
    for (size_t i = 0; i < head[2]; ++i)
        sum += rest[i];
    unsigned got = unsigned(rest[head[2]]) << 8 | rest[head[2] + 1];
    // The sum is compared modulo 0x10000, the same way frame writes it.
    if ((sum & 0xFFFF) != got)
        return std::nullopt;
    SFrame f;
    f.command = head[3];
    f.payload.assign(rest.begin(), rest.begin() + head[2]);
    // wire keeps the whole frame as received, header and sum included.
    f.wire.assign(head, head + 4);
    f.wire.insert(f.wire.end(), rest.begin(), rest.end());
    return f;
}

std::vector<uint8_t> CRawFrameClient::readRaw(std::chrono::milliseconds quiet, std::chrono::milliseconds total) {
    std::vector<uint8_t> out;
    auto end = std::chrono::steady_clock::now() + total;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{m_fd, POLLIN, 0};
        // Each wait is the shorter of quiet and the time left. Before the first byte a quiet gap
        // only loops, so the read waits up to total. After it, one quiet gap ends the read.
        int wait = static_cast<int>(std::min(left, quiet).count());
        if (::poll(&p, 1, wait) <= 0) {
            if (!out.empty())
                break;
            continue;
        }
        uint8_t buf[512];
        ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n > 0)
            out.insert(out.end(), buf, buf + n);
    }
    return out;
}

std::optional<CRawFrameClient::SFrame> CRawFrameClient::transact(uint8_t command, const std::vector<uint8_t>& payload,
                                                                 std::chrono::milliseconds timeout) {
    // The purge comes before the send, so only bytes that arrive after the request can make up the
    // reply.
    purge();
    send(frame(command, payload));
    return readFrame(timeout);
}

std::optional<CRawFrameClient::SFrame> CRawFrameClient::query(uint8_t code, uint16_t parameter,
                                                              std::chrono::milliseconds timeout) {
    purge();
    send(queryFrame(code, parameter));
    return readFrame(timeout);
}
