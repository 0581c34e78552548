#include "simpty.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// One character of 10 bits at 38400 baud.
constexpr auto kCharTime = std::chrono::microseconds(260);
// Pause while no one holds the slave open.
constexpr auto kIdleNap = 20ms;
// How long a reply may wait for room in the line before it is given up.
constexpr int kWriteStallMs = 1000;

std::runtime_error sysError(const char* what) {
    return std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

CSimPty::~CSimPty() { close(); }

void CSimPty::open() {
    close();
    int fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw sysError("posix_openpt");
    char name[256] = {};
    if (::grantpt(fd) != 0 || ::unlockpt(fd) != 0 || ::ptsname_r(fd, name, sizeof name) != 0) {
        auto err = sysError("pseudo-terminal set-up");
        ::close(fd);
        throw err;
    }
    // Raw 8N1 at 38400: no echo, no line editing, no character translation,
    // whoever opens the slave. (On Linux the master sets the pair's modes.)
    termios tio{};
    if (::tcgetattr(fd, &tio) == 0) {
        ::cfmakeraw(&tio);
        tio.c_cflag |= CLOCAL | CREAD;
        ::cfsetispeed(&tio, B38400);
        ::cfsetospeed(&tio, B38400);
        ::tcsetattr(fd, TCSANOW, &tio);
    }
    int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    m_master = fd;
    m_path = name;
}

void CSimPty::close() {
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

size_t CSimPty::read(uint8_t* buffer, size_t size, std::chrono::milliseconds timeout) {
    if (m_master < 0)
        return 0;
    pollfd pfd{m_master, POLLIN, 0};
    int r = ::poll(&pfd, 1, static_cast<int>(timeout.count()));
    if (r <= 0)
        return 0;
    if (pfd.revents & POLLIN) {
        ssize_t n = ::read(m_master, buffer, size);
        if (n > 0)
            return static_cast<size_t>(n);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return 0;
        // EIO: the slave was closed under us.
    }
    // Hang-up (no slave open) or an error: the master stays readable for poll,
    // so take a short nap instead of spinning.
    std::this_thread::sleep_for(std::min<std::chrono::milliseconds>(timeout, kIdleNap));
    return 0;
}

bool CSimPty::writeSome(const uint8_t* bytes, size_t count) {
    size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(m_master, bytes + done, count - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            pollfd pfd{m_master, POLLOUT, 0};
            if (::poll(&pfd, 1, kWriteStallMs) <= 0 || !(pfd.revents & POLLOUT))
                return false;
            continue;
        }
        return false;  // EIO: no one is listening any more
    }
    return true;
}

bool CSimPty::write(const uint8_t* bytes, size_t count, bool pacing) {
    if (m_master < 0)
        return false;
    if (!pacing)
        return writeSome(bytes, count);
    auto due = std::chrono::steady_clock::now();
    for (size_t i = 0; i < count; ++i) {
        std::this_thread::sleep_until(due);
        if (!writeSome(bytes + i, 1))
            return false;
        due += kCharTime;
    }
    return true;
}
