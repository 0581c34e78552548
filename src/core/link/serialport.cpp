/*
 * Wraps a POSIX tty as a blocking serial port. doOpen takes the device with an flock and TIOCEXCL,
 * applies the controller's line settings through applyState, and records a baseline of the
 * driver's line-error counts. read and discardUntilQuiet loop over the non-blocking descriptor,
 * sleeping in waitForInput until a deadline, while write pushes one byte per call and polls for
 * room. clearCommError turns the counts that moved since its previous call into a bit mask.
 * Failures raise through raiseIo, or through raiseWithMask, which adds the current clearCommError
 * value to the message.
 */
#include "link/serialport.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <sstream>

#include "platform/portcatalogue.h"

namespace {

const char* const kModule = "serialport";

using Clock = std::chrono::steady_clock;

// Milliseconds left until the deadline, rounded up so a poll never wakes early
// and spins on a fraction of a millisecond.
int msLeft(Clock::time_point deadline) {
    auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero())
        return 0;
    // A deadline 2.3 ms away gives 3, so poll sleeps past it instead of waking at 2 ms with time
    // still left; larger values are clamped because poll takes an int.
    auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return ms > 0x7fffffff ? 0x7fffffff : static_cast<int>(ms);
}

// Only the listed rates map to termios constants; any other rate returns false, which applyState
// turns into EINVAL before touching the tty.
bool speedOf(uint32_t baud, speed_t& out) {
    switch (baud) {
    case 1200: out = B1200; return true;
    case 2400: out = B2400; return true;
    case 4800: out = B4800; return true;
    case 9600: out = B9600; return true;
    case 19200: out = B19200; return true;
    case 38400: out = B38400; return true;
    case 57600: out = B57600; return true;
    case 115200: out = B115200; return true;
    case 230400: out = B230400; return true;
    default: return false;
    }
}

// The inverse of speedOf; a speed outside the table reads back in getState as 0 baud.
uint32_t baudOf(speed_t s) {
    switch (s) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    case B230400: return 230400;
    default: return 0;
    }
}

// The driver's counts of line errors.
class CDriverLineErrorCounters : public ILineErrorCounters {
public:
    // Copies the kernel's TIOCGICOUNT counters; on a failing ioctl it returns errno unchanged and
    // leaves out untouched, so clearCommError can tell a device without counts from one that is
    // gone.
    int read(int fd, SLineErrorCounts& out) override {
        serial_icounter_struct ic{};
        if (::ioctl(fd, TIOCGICOUNT, &ic) != 0)
            return errno;
        out.frame = ic.frame;
        out.overrun = ic.overrun;
        out.parity = ic.parity;
        out.brk = ic.brk;
        out.bufOverrun = ic.buf_overrun;
        return 0;
    }
};

// 0: the default (or the environment's value).
std::atomic<uint32_t> g_readTimeoutMs{0};

uint32_t environmentReadTimeoutMs() {
    // The static initialiser reads the environment once per process; later changes are ignored. An
    // unset or empty value, trailing characters, or a number outside 10..60000 falls back to the
    // default: "250" gives 250, "250ms" gives 1000.
    static const uint32_t ms = [] {
        const char* v = std::getenv("Q385_READ_TIMEOUT_MS");
        if (!v || !*v)
            return CSerialPort::kDefaultReadTimeoutMs;
        char* end = nullptr;
        const long n = std::strtol(v, &end, 10);
        if (*end != '\0' || n < 10 || n > 60000)
            return CSerialPort::kDefaultReadTimeoutMs;
        return static_cast<uint32_t>(n);
    }();
    return ms;
}

// Modem-control ioctls fail on pseudo-terminals and some adapters; the line
// works without them, so those failures are not errors.
bool modemControlUnsupported(int err) { return err == ENOTTY || err == EINVAL; }

}  // namespace

CSerialPort::~CSerialPort() { close(); }

// Builds the text that doOpen passes to raise; the access hint is appended on its own line only
// for EACCES.
std::string CSerialPort::openMessage(const std::string& label, int err) {
    std::ostringstream s;
    s << "CSerialPort::open(" << label << ") - GetLastError()=" << err;
    if (err == EACCES)
        s << "\n" << kAccessHint;
    return s.str();
}

// The number serves both as the message label and as the stored port number; an empty path from
// the catalogue makes doOpen fail with ENOENT.
void CSerialPort::open(const CPortCatalogue& ports, int n) {
    std::string path = ports.path(n);
    doOpen(path, std::to_string(n), n);
}

void CSerialPort::openPath(const std::string& path) { doOpen(path, path, 0); }

void CSerialPort::doOpen(const std::string& path, const std::string& label, int number) {
    // Closing first gives back any earlier descriptor and exclusive mode, and the cleared
    // diagnostics then describe only this attempt.
    close();
    m_lastOpenHint.clear();
    m_lastOpenError = 0;
    m_lastOpenPath = path;
    int fd = -1;
    // Exclusive mode is the tty's, not the descriptor's: only an opener that set
    // it may clear it. A refused opener (root passes TIOCEXCL, then meets the
    // lock) that cleared it would open the port to everyone under its holder.
    bool exclusiveTaken = false;
    // Each call ends doOpen, because raise never returns, so every statement after a fail check
    // runs only when that check passed.
    auto fail = [&](int err) {
        if (fd >= 0) {
            if (exclusiveTaken)
                ::ioctl(fd, TIOCNXCL);
            ::close(fd);
        }
        m_fd = -1;
        // The lock's EWOULDBLOCK is, to the user, the same busy port as the
        // EBUSY of another opener's exclusive mode.
        m_lastOpenError = err == EWOULDBLOCK ? EBUSY : err;
        if (err == EACCES)
            m_lastOpenHint = kAccessHint;
        // Code 5 marks failures while opening; raiseIo and raiseWithMask use 6.
        raise(5, openMessage(label, err), __LINE__, kModule);
    };

    if (path.empty())
        fail(ENOENT);
    do {
        // O_NONBLOCK keeps open from waiting on modem lines and makes reads return EAGAIN, leaving
        // all timing to poll; an interrupted open is retried.
        fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        fail(errno);
    // A non-tty path could be opened but would reject the termios calls, so it is refused here as
    // ENOTTY.
    if (!::isatty(fd))
        fail(ENOTTY);
    // The lock is what refuses a second opener running as root.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        fail(errno);
    if (::ioctl(fd, TIOCEXCL) != 0)
        fail(errno);
    // Set only after TIOCEXCL succeeded, so a failed flock or TIOCEXCL never makes fail clear
    // exclusive mode set by another holder.
    exclusiveTaken = true;

    // applyState works on m_fd, so the descriptor is stored first; on failure it is reset, and
    // fail closes fd and clears exclusive mode.
    m_fd = fd;
    SSerialState state = lineSettings();
    if (int err = applyState(state)) {
        m_fd = -1;
        fail(err);
    }
    // The state, time-outs, number and path are recorded only after every step succeeded, and the
    // counter snapshot keeps errors counted before this open out of the first clearCommError mask.
    m_state = state;
    m_timeouts = lineTimeouts(SSerialTimeouts{});
    m_portNumber = number;
    m_path = path;
    snapshotCounters();
}

void CSerialPort::close() {
    // Returning early on a closed port lets both the destructor and doOpen call close
    // unconditionally.
    if (m_fd < 0)
        return;
    // Exclusive mode lives on the tty, not on our descriptor: give it back.
    ::ioctl(m_fd, TIOCNXCL);
    ::close(m_fd);
    m_fd = -1;
    // Dropping the baseline means the next open starts a fresh one instead of comparing against
    // another device's counts.
    m_haveCounters = false;
}

SSerialState CSerialPort::lineSettings() { return SSerialState{}; }

SSerialTimeouts CSerialPort::lineTimeouts(const SSerialTimeouts& current) {
    // With the default 1000 ms, a read of 10 bytes may wait up to 1000 + 1 x 10 = 1010 ms; the
    // write fields of current are kept as given.
    SSerialTimeouts t = current;
    t.readIntervalTimeout = 0;
    t.readTotalMultiplier = 1;
    t.readTotalConstant = readTimeoutMs();
    return t;
}

uint32_t CSerialPort::readTimeoutMs() {
    const uint32_t set = g_readTimeoutMs.load();
    // A nonzero value set in the program wins; 0 falls back to the environment or the default.
    return set ? set : environmentReadTimeoutMs();
}

void CSerialPort::setReadTimeoutMs(uint32_t ms) { g_readTimeoutMs.store(ms); }

bool CSerialPort::stopRequested() const {
    if (m_stopFd < 0)
        return false;
    pollfd pfd{m_stopFd, POLLIN, 0};
    // A zero time-out poll only peeks and reads nothing, so a stop stays signalled for every later
    // wait.
    return ::poll(&pfd, 1, 0) > 0 && (pfd.revents & POLLIN);
}

CSerialPort::EWait CSerialPort::waitForInput(int waitMs, const char* method) {
    for (;;) {
        // With no stop descriptor only the port is polled (n = 1); a stop is checked before input,
        // so it wins even when bytes are also waiting.
        pollfd pfds[2] = {{m_fd, POLLIN, 0}, {m_stopFd, POLLIN, 0}};
        const nfds_t n = m_stopFd >= 0 ? 2 : 1;
        int pr = ::poll(pfds, n, waitMs);
        if (pr < 0) {
            if (errno == EINTR)
                continue;
            raiseIo(method, errno, __LINE__);
        }
        if (pr == 0)
            return EWait::Quiet;
        if (n == 2 && (pfds[1].revents & POLLIN))
            return EWait::Stopped;
        if (pfds[0].revents & POLLIN)
            return EWait::Input;
        // A hang-up with no data left is reported so callers stop waiting; any other event counts
        // as Quiet, and the caller's deadline check ends the loop.
        if (pfds[0].revents & (POLLHUP | POLLERR | POLLNVAL))
            return EWait::HungUp;
        return EWait::Quiet;
    }
}

void CSerialPort::applyLineSettings() {
    setState(lineSettings());
    setTimeout(lineTimeouts(getTimeout()));
}

// Every argument is checked before tcsetattr, so an invalid baud rate, byte size or stop-bit count
// returns EINVAL and leaves the tty as it was.
int CSerialPort::applyState(const SSerialState& s) {
    termios tio{};
    if (::tcgetattr(m_fd, &tio) != 0)
        return errno;
    speed_t speed;
    if (!speedOf(s.baudRate, speed))
        return EINVAL;
    if (s.byteSize < 5 || s.byteSize > 8 || (s.stopBits != 1 && s.stopBits != 2))
        return EINVAL;

    // Raw bytes: no echo, no line editing, no signals, no translation.
    ::cfmakeraw(&tio);
    // Every bit this function decides is cleared first so none of the previous settings survives.
    // HUPCL is cleared so closing does not drop the modem lines; CLOCAL ignores them and CREAD
    // turns the receiver on.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS | HUPCL);
    static const tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    // The range check above keeps the index within 0..3: byteSize 8 gives index 3, CS8.
    tio.c_cflag |= sizes[s.byteSize - 5] | CLOCAL | CREAD;
    if (s.parity != SSerialState::EParity::None) {
        tio.c_cflag |= PARENB;
        if (s.parity == SSerialState::EParity::Odd)
            tio.c_cflag |= PARODD;
    }
    if (s.stopBits == 2)
        tio.c_cflag |= CSTOPB;
    // CRTSCTS is one flag for both directions, so CTS output flow or an RTS handshake each turn it
    // on.
    if (s.outxCtsFlow || s.rtsControl == SSerialState::ELineControl::Handshake)
        tio.c_cflag |= CRTSCTS;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK | IGNPAR | PARMRK | ISTRIP);
    if (s.outX)
        tio.c_iflag |= IXON;
    if (s.inX)
        tio.c_iflag |= IXOFF;
    if (s.parityCheck)
        tio.c_iflag |= INPCK;
    tio.c_cc[VSTART] = s.xonChar;
    tio.c_cc[VSTOP] = s.xoffChar;
    // Reads are timed by poll(); the descriptor is non-blocking.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    if (::tcsetattr(m_fd, TCSANOW, &tio) != 0)
        return errno;

    // lines collects the bits to lower and set those to raise, and each of DTR and RTS lands in
    // exactly one. With the defaults (both Disabled), lines = DTR|RTS, set = 0, and only TIOCMBIC
    // runs.
    int lines = 0, set = 0;
    (s.dtrControl == SSerialState::ELineControl::Enabled ? set : lines) |= TIOCM_DTR;
    (s.rtsControl == SSerialState::ELineControl::Enabled ? set : lines) |= TIOCM_RTS;
    // Ports without modem control (ENOTTY, EINVAL) still open; any other failure is returned.
    if (lines && ::ioctl(m_fd, TIOCMBIC, &lines) != 0 && !modemControlUnsupported(errno))
        return errno;
    if (set && ::ioctl(m_fd, TIOCMBIS, &set) != 0 && !modemControlUnsupported(errno))
        return errno;
    return 0;
}

SSerialState CSerialPort::getState() {
    if (m_fd < 0)
        raiseWithMask("getState", EBADF, __LINE__);
    termios tio{};
    if (::tcgetattr(m_fd, &tio) != 0)
        raiseWithMask("getState", errno, __LINE__);
    // Start from what was set, then take what the tty reports.
    SSerialState s = m_state;
    // The output speed is taken as the line's rate; an unlisted speed reads as 0.
    s.baudRate = baudOf(::cfgetospeed(&tio));
    switch (tio.c_cflag & CSIZE) {
    case CS5: s.byteSize = 5; break;
    case CS6: s.byteSize = 6; break;
    case CS7: s.byteSize = 7; break;
    default: s.byteSize = 8; break;
    }
    s.parity = !(tio.c_cflag & PARENB) ? SSerialState::EParity::None
               : (tio.c_cflag & PARODD) ? SSerialState::EParity::Odd
                                        : SSerialState::EParity::Even;
    s.stopBits = (tio.c_cflag & CSTOPB) ? 2 : 1;
    s.outxCtsFlow = (tio.c_cflag & CRTSCTS) != 0;
    s.outX = (tio.c_iflag & IXON) != 0;
    s.inX = (tio.c_iflag & IXOFF) != 0;
    s.parityCheck = (tio.c_iflag & INPCK) != 0;
    s.xonChar = tio.c_cc[VSTART];
    s.xoffChar = tio.c_cc[VSTOP];
    int lines = 0;
    // When TIOCMGET fails, DTR and RTS keep the values last set; Handshake is kept because the
    // modem bits cannot show it.
    if (::ioctl(m_fd, TIOCMGET, &lines) == 0) {
        if (s.dtrControl != SSerialState::ELineControl::Handshake)
            s.dtrControl = (lines & TIOCM_DTR) ? SSerialState::ELineControl::Enabled
                                               : SSerialState::ELineControl::Disabled;
        if (s.rtsControl != SSerialState::ELineControl::Handshake)
            s.rtsControl = (lines & TIOCM_RTS) ? SSerialState::ELineControl::Enabled
                                               : SSerialState::ELineControl::Disabled;
    }
    return s;
}

void CSerialPort::setState(const SSerialState& state) {
    if (m_fd < 0)
        raiseWithMask("setState", EBADF, __LINE__);
    if (int err = applyState(state))
        raiseWithMask("setState", err, __LINE__);
    // Stored only after the tty accepted it, so getState's untracked fields always match the last
    // state applied.
    m_state = state;
}

SSerialTimeouts CSerialPort::getTimeout() {
    if (m_fd < 0)
        raiseWithMask("getTimeout", EBADF, __LINE__);
    // Time-outs live only in this object and are never given to the tty; read and write apply them
    // with their own deadlines.
    return m_timeouts;
}

void CSerialPort::setTimeout(const SSerialTimeouts& timeouts) {
    if (m_fd < 0)
        raiseWithMask("setTimeout", EBADF, __LINE__);
    m_timeouts = timeouts;
}

size_t CSerialPort::read(void* buffer, size_t count) {
    if (m_fd < 0)
        raiseIo("read", EBADF, __LINE__);
    if (count == 0)
        return 0;
    auto* p = static_cast<uint8_t*>(buffer);
    // Computed in 64 bits so the multiplier times a large count cannot overflow. With constant
    // 1000 and multiplier 1, a read of 4 bytes ends at most 1004 ms after it starts, returning
    // whatever arrived.
    uint64_t totalMs = uint64_t(m_timeouts.readTotalConstant) +
                       uint64_t(m_timeouts.readTotalMultiplier) * count;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(totalMs);
    size_t got = 0;
    while (got < count) {
        ssize_t r = ::read(m_fd, p + got, count - got);
        if (r > 0) {
            got += static_cast<size_t>(r);
            continue;
        }
        // With VMIN 1 an empty non-blocking tty gives EAGAIN; 0 or EIO means the
        // line is gone (clearCommError() reports it), so stop waiting.
        if (r == 0)
            break;
        if (errno == EINTR)
            continue;
        if (errno == EIO)
            break;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            raiseIo("read", errno, __LINE__);
        // Once the deadline has passed, the bytes gathered so far are returned, possibly none.
        int wait = msLeft(deadline);
        if (wait <= 0)
            break;
        const EWait w = waitForInput(wait, "read");
        if (w == EWait::HungUp || w == EWait::Stopped)
            break;
        // Quiet: the deadline check above ends the loop.
    }
    return got;
}

// Returns only after every byte is written: it raises ETIMEDOUT when the deadline passes first,
// and with both write fields 0 it polls with -1, waiting without limit.
size_t CSerialPort::write(const void* buffer, size_t count) {
    if (m_fd < 0)
        raiseIo("write", EBADF, __LINE__);
    const auto* p = static_cast<const uint8_t*>(buffer);
    uint64_t totalMs = uint64_t(m_timeouts.writeTotalConstant) +
                       uint64_t(m_timeouts.writeTotalMultiplier) * count;
    const bool limited = totalMs != 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(totalMs);
    for (size_t i = 0; i < count;) {
        ssize_t r = ::write(m_fd, p + i, 1);
        if (r == 1) {
            ++i;
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            raiseIo("write", errno, __LINE__);
        // The transmit queue is full: wait for room, within the write time-out.
        int wait = limited ? msLeft(deadline) : -1;
        if (limited && wait <= 0)
            raiseIo("write", ETIMEDOUT, __LINE__);
        pollfd pfd{m_fd, POLLOUT, 0};
        int pr = ::poll(&pfd, 1, wait);
        if (pr < 0 && errno != EINTR)
            raiseIo("write", errno, __LINE__);
        // A hang-up or error without room to write is raised as EIO instead of polling again.
        if (pr > 0 && !(pfd.revents & POLLOUT) && (pfd.revents & (POLLHUP | POLLERR | POLLNVAL)))
            raiseIo("write", EIO, __LINE__);
    }
    return count;
}

void CSerialPort::purgeIn() {
    if (m_fd < 0)
        raiseWithMask("purgeIn", EBADF, __LINE__);
    // TCIFLUSH drops bytes received but not yet read.
    if (::tcflush(m_fd, TCIFLUSH) != 0)
        raiseWithMask("purgeIn", errno, __LINE__);
}

size_t CSerialPort::discardUntilQuiet(uint32_t quietMs, uint32_t limitMs) {
    if (m_fd < 0)
        raiseIo("read", EBADF, __LINE__);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    size_t discarded = 0;
    uint8_t scrap[256];
    for (;;) {
        // Each wait is the shorter of quietMs and the time left. With quietMs 50 and limitMs 500,
        // bytes every 20 ms keep it reading until 500 ms, while a 50 ms gap ends it sooner.
        int wait = std::min(msLeft(deadline), static_cast<int>(quietMs));
        if (wait <= 0)
            break;
        // Quiet long enough, hung up (nothing more will come) or stopped.
        if (waitForInput(wait, "read") != EWait::Input)
            break;
        // Reads in 256-byte chunks; only the count is kept.
        ssize_t r = ::read(m_fd, scrap, sizeof scrap);
        if (r > 0)
            discarded += static_cast<size_t>(r);
        else if (r == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            break;
    }
    return discarded;
}

void CSerialPort::purgeOut() {
    if (m_fd < 0)
        raiseWithMask("purgeOut", EBADF, __LINE__);
    // TCOFLUSH drops bytes written but not yet sent.
    if (::tcflush(m_fd, TCOFLUSH) != 0)
        raiseWithMask("purgeOut", errno, __LINE__);
}

uint32_t CSerialPort::clearCommError() {
    if (m_fd < 0)
        return EBADF;
    // A poll with no requested events still reports POLLHUP, POLLERR and POLLNVAL, so a vanished
    // device is found before the counts are asked.
    pollfd pfd{m_fd, 0, 0};
    if (::poll(&pfd, 1, 0) > 0) {
        if (pfd.revents & POLLNVAL)
            return EBADF;
        if (pfd.revents & (POLLHUP | POLLERR))
            return EIO;
    }
    SLineErrorCounts counts;
    // One stateless driver source serves every port.
    static CDriverLineErrorCounters driver;
    if (int err = (m_counters ? *m_counters : static_cast<ILineErrorCounters&>(driver)).read(m_fd, counts))
        return err == EIO ? EIO : 0;  // no counters (pseudo-terminal): no line errors
    uint32_t mask = 0;
    // The first call after open or a source change only records a baseline and returns 0. After
    // that, a frame count going from 3 to 5 sets kFrame; the bits say which counts moved, not by
    // how much.
    if (m_haveCounters) {
        if (counts.bufOverrun != m_counts.bufOverrun)
            mask |= kRxOver;
        if (counts.overrun != m_counts.overrun)
            mask |= kOverrun;
        if (counts.parity != m_counts.parity)
            mask |= kRxParity;
        if (counts.frame != m_counts.frame)
            mask |= kFrame;
        if (counts.brk != m_counts.brk)
            mask |= kBreak;
    }
    m_haveCounters = true;
    m_counts = counts;
    return mask;
}

void CSerialPort::setLineErrorCounters(ILineErrorCounters* counters) {
    // A new source has counts unrelated to the old baseline, so it is retaken at once or dropped
    // while closed.
    m_counters = counters;
    if (m_fd >= 0)
        snapshotCounters();
    else
        m_haveCounters = false;
}

void CSerialPort::snapshotCounters() {
    // Forcing a missing baseline makes clearCommError just record the current counts; its result
    // is discarded.
    m_haveCounters = false;
    clearCommError();
}

void CSerialPort::raiseIo(const char* method, int err, uint32_t line) {
    std::ostringstream s;
    s << "CSerialPort::" << method << "() - GetLastError()=" << err;
    // Code 6 with the method and errno only; read and write use this form.
    raise(6, s.str(), line, kModule);
    std::abort();  // raise() never returns; an override that did would be a fault
}

void CSerialPort::raiseWithMask(const char* method, int err, uint32_t line) {
    // Taking the mask also advances the baseline, so the next clearCommError reports only counts
    // that move after this error.
    uint32_t mask = clearCommError();
    std::ostringstream s;
    s << "CSerialPort::" << method << "() \n GetLastError() = " << err
      << "\n clearCommError() = " << mask;
    raise(6, s.str(), line, kModule);
    std::abort();  // raise() never returns; an override that did would be a fault
}
