/*
 * Gives serial tests a real pseudo-terminal pair: the constructor opens it raw at 38400 baud,
 * leaves the master non-blocking and marks both descriptors close-on-exec. The test side then
 * writes, reads and drains only through the master. Every wait goes through poll on the master,
 * bounded by a deadline or by a quiet time.
 */
#include "pty_pair.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

// Rounds up, so a deadline 0.4 ms away gives 1 rather than 0. A 0 would make poll return at once
// and end the wait early.
int msLeft(Clock::time_point deadline) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

void makeRaw(int fd) {
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return;
    ::cfmakeraw(&tio);
    // With VMIN 1 and VTIME 0, a blocking read on the descriptor returns as soon as one byte is
    // there, without waiting for a fixed count or a timer.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &tio);
}

}  // namespace

CPtyPair::CPtyPair() {
    char name[256] = {};
    termios tio{};
    ::cfmakeraw(&tio);
    ::cfsetspeed(&tio, B38400);
    if (::openpty(&m_master, &m_slave, name, &tio, nullptr) != 0)
        throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
    m_slavePath = name;
    // The raw mode is set again on each side, since openpty's termios argument applies to the
    // slave.
    makeRaw(m_master);
    makeRaw(m_slave);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
}

CPtyPair::~CPtyPair() {
    closeMaster();
    if (m_slave >= 0)
        ::close(m_slave);
}

void CPtyPair::closeMaster() {
    if (m_master >= 0) {
        ::close(m_master);
        m_master = -1;
    }
}

bool CPtyPair::writeMaster(const uint8_t* data, size_t count, int timeoutMs) {
    if (m_master < 0)
        return false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    size_t done = 0;
    while (done < count) {
        // The master is non-blocking, so a full pty buffer gives EAGAIN here rather than a stall.
        // The loop then polls for room until the deadline runs out.
        ssize_t r = ::write(m_master, data + done, count - done);
        if (r > 0) {
            done += static_cast<size_t>(r);
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        int wait = msLeft(deadline);
        if (wait <= 0)
            return false;
        pollfd pfd{m_master, POLLOUT, 0};
        ::poll(&pfd, 1, wait);
    }
    return true;
}

bool CPtyPair::writeMaster(const std::vector<uint8_t>& bytes, int timeoutMs) {
    return writeMaster(bytes.data(), bytes.size(), timeoutMs);
}

size_t CPtyPair::readMaster(uint8_t* buf, size_t count, int timeoutMs) {
    if (m_master < 0)
        return 0;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    size_t got = 0;
    while (got < count) {
        // The loop ends when count bytes have arrived, the deadline passes, the read fails with
        // anything but EAGAIN, or poll reports a state without POLLIN such as a hang-up.
        ssize_t r = ::read(m_master, buf + got, count - got);
        if (r > 0) {
            got += static_cast<size_t>(r);
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            break;  // EIO: no slave side open
        int wait = msLeft(deadline);
        if (wait <= 0)
            break;
        pollfd pfd{m_master, POLLIN, 0};
        // A poll that times out goes round once more: the read then gives EAGAIN, msLeft gives 0
        // and the loop ends with what it has.
        if (::poll(&pfd, 1, wait) <= 0)
            continue;
        if (!(pfd.revents & POLLIN))
            break;
    }
    return got;
}

std::vector<uint8_t> CPtyPair::drainMaster(int quietMs) {
    std::vector<uint8_t> out;
    uint8_t buf[512];
    while (m_master >= 0) {
        pollfd pfd{m_master, POLLIN, 0};
        // Each wait is quietMs long, so the drain ends only after quietMs with no byte arriving.
        // The total time is not bounded while bytes keep coming.
        int pr = ::poll(&pfd, 1, quietMs);
        if (pr < 0 && errno == EINTR)
            continue;
        if (pr <= 0 || !(pfd.revents & POLLIN))
            break;
        ssize_t r = ::read(m_master, buf, sizeof buf);
        // Poll can report readable and the read still find nothing, so EAGAIN here retries rather
        // than ending the drain.
        if (r < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (r <= 0)
            break;
        out.insert(out.end(), buf, buf + r);
    }
    return out;
}
