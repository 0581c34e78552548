#pragma once
// One serial port to the controller: a thin, blocking wrapper of a POSIX tty.
//
// Every failing system call raises a CRSError (code 5 while opening, 6 after
// that) whose message names the method and the errno value; only
// clearCommError() returns a code instead of raising.
//
// Opening is exclusive: TIOCEXCL keeps other users out, and an flock() keeps out
// a second opener even when it runs as root (TIOCEXCL does not stop root). A
// refused opener never clears the exclusive mode: that belongs to the holder.
// Reads wait at most readTotalConstant + readTotalMultiplier x count ms in total
// (poll() against a deadline, not VMIN/VTIME) and return what has arrived.
//
// No lock of its own: reads and writes happen inside the link transaction,
// which holds the link mutex.

#include <cstddef>
#include <cstdint>
#include <string>

#include "errors/ierror.h"

class CPortCatalogue;

// The line settings, our stand-in for the device-control block. Fields the tty
// layer has no use for are kept so that getState() returns what was set.
struct SSerialState {
    enum class EParity : uint8_t { None, Odd, Even };
    enum class ELineControl : uint8_t { Disabled, Enabled, Handshake };

    uint32_t baudRate = 38400;
    uint8_t byteSize = 8;           // 5..8
    EParity parity = EParity::None;
    uint8_t stopBits = 1;           // 1 or 2
    bool binary = true;
    bool parityCheck = false;
    bool outxCtsFlow = false;
    bool outxDsrFlow = false;
    ELineControl dtrControl = ELineControl::Disabled;
    bool dsrSensitivity = false;
    bool txContinueOnXoff = true;
    bool outX = false;              // XON/XOFF output flow control
    bool inX = false;               // XON/XOFF input flow control
    bool errorReplace = false;
    bool nullStrip = false;
    ELineControl rtsControl = ELineControl::Disabled;
    bool abortOnError = true;
    uint16_t xonLimit = 2048;
    uint16_t xoffLimit = 512;
    uint8_t xonChar = 0x11;
    uint8_t xoffChar = 0x13;
    uint8_t errorChar = 0;
    uint8_t eofChar = 0;
    uint8_t evtChar = 0;

    bool operator==(const SSerialState&) const = default;
};

// Time-outs in milliseconds. A read of n bytes waits at most
// readTotalConstant + readTotalMultiplier * n in total (both 0: only what is
// already waiting). The interval time-out is kept but not used. Writes wait at
// most writeTotalConstant + writeTotalMultiplier * n for room in the transmit
// queue (both 0: no limit).
struct SSerialTimeouts {
    uint32_t readIntervalTimeout = 0;
    uint32_t readTotalMultiplier = 1;
    uint32_t readTotalConstant = 1000;
    uint32_t writeTotalMultiplier = 1;
    uint32_t writeTotalConstant = 2000;

    bool operator==(const SSerialTimeouts&) const = default;
};

// The driver's running counts of line errors on a port.
struct SLineErrorCounts {
    int frame = 0;
    int overrun = 0;     // UART overrun
    int parity = 0;
    int brk = 0;         // breaks received
    int bufOverrun = 0;  // receive buffer overrun

    bool operator==(const SLineErrorCounts&) const = default;
};

// Where clearCommError() takes the line-error counts from: the driver
// (TIOCGICOUNT) unless a test puts a counter source of its own in its place.
class ILineErrorCounters {
public:
    virtual ~ILineErrorCounters() = default;
    // 0 with the counts filled in, or an errno value: ENOTTY and EINVAL mean
    // the device keeps no counts (a pseudo-terminal), EIO that it is gone.
    virtual int read(int fd, SLineErrorCounts& out) = 0;
};

class CSerialPort : public IErrorHelper<CRSError> {
public:
    // Bits of the clearCommError() mask for line errors counted by the driver.
    static constexpr uint32_t kRxOver = 0x0001;    // receive buffer overrun
    static constexpr uint32_t kOverrun = 0x0002;   // UART overrun
    static constexpr uint32_t kRxParity = 0x0004;  // parity error
    static constexpr uint32_t kFrame = 0x0008;     // framing error
    static constexpr uint32_t kBreak = 0x0010;     // break received

    // The hint shown when the system refuses us the device (EACCES); a message
    // key, translate it before showing.
    static constexpr const char* kAccessHint =
        "Brak dostępu do portu szeregowego. Dodaj użytkownika do grupy dialout "
        "(sudo usermod -aG dialout $USER) i zaloguj się ponownie.";

    CSerialPort() = default;
    // Closes the port: a leaked descriptor would keep the device locked.
    ~CSerialPort() override;
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // Opens COM n, the n-th entry of the given port catalogue (1-based), with
    // the line settings of lineSettings() and the time-outs of lineTimeouts().
    // A port already open is closed first. Raises code 5 on failure and leaves
    // the port closed; a number beyond the catalogue fails with ENOENT.
    void open(const CPortCatalogue& ports, int n);
    // The same for a device path (the port number becomes 0).
    void openPath(const std::string& path);
    void close();

    bool isOpen() const { return m_fd >= 0; }
    // The descriptor, -1 while closed.
    int handle() const { return m_fd; }
    // The number given to the last successful open(ports, n); 0 after openPath().
    int portNumber() const { return m_portNumber; }
    // The device path of the last successful open.
    const std::string& path() const { return m_path; }
    // Message key of a hint for the user about the last failed open (the dialout
    // group after EACCES), empty when there is none. Cleared by a successful open.
    const std::string& lastOpenHint() const { return m_lastOpenHint; }
    // The errno value of the last failed open (0 after a successful one); a port
    // another opener holds gives EBUSY, however the system said it.
    int lastOpenError() const { return m_lastOpenError; }
    // The path the last open was asked for, whether it succeeded or not.
    const std::string& lastOpenPath() const { return m_lastOpenPath; }

    // A descriptor (an eventfd or a pipe's reading end) that, once readable, ends
    // every wait of this port at once: reads and discardUntilQuiet() return what
    // has arrived. -1: none. Set before the port is used; it is not closed here.
    void setStopFd(int fd) { m_stopFd = fd; }
    // Whether the stop descriptor has become readable.
    bool stopRequested() const;

    SSerialState getState();
    void setState(const SSerialState& state);
    SSerialTimeouts getTimeout();
    void setTimeout(const SSerialTimeouts& timeouts);

    // The controller's line: 38400 baud 8N1, no flow control, DTR and RTS off.
    static SSerialState lineSettings();
    // Read time-outs of the controller's line on top of the given ones:
    // no interval time-out, readTimeoutMs() + 1 ms per byte; write time-outs kept.
    static SSerialTimeouts lineTimeouts(const SSerialTimeouts& current);
    // The line's read time-out, kDefaultReadTimeoutMs unless a test put another
    // in its place: setReadTimeoutMs() in the program, or Q385_READ_TIMEOUT_MS
    // (10 .. 60000) in the environment for a whole program run.
    static constexpr uint32_t kDefaultReadTimeoutMs = 1000;
    static uint32_t readTimeoutMs();
    // 0 gives back the default (or the environment's value). Affects ports
    // opened afterwards.
    static void setReadTimeoutMs(uint32_t ms);
    // setState(lineSettings()) and setTimeout(lineTimeouts(getTimeout())).
    void applyLineSettings();

    // Reads up to count bytes; returns how many arrived within the read time-out.
    // A line that hangs up ends the wait early with what has arrived.
    size_t read(void* buffer, size_t count);
    // Writes count bytes, one write call per byte, in order; returns count.
    size_t write(const void* buffer, size_t count);

    void purgeIn();
    void purgeOut();
    // Reads and throws away whatever arrives until nothing has come for quietMs,
    // or limitMs have passed; returns the number of bytes thrown away. Used
    // before a retry, so that the tail of a bad reply still on its way is not
    // taken for the start of the next one.
    size_t discardUntilQuiet(uint32_t quietMs, uint32_t limitMs);

    // 0 when the line is fine; otherwise the line-error bits above (the counts
    // that moved since the last call), or an errno value when the line cannot
    // be asked (EBADF when closed, EIO when the device or the other end of a
    // pseudo-terminal is gone). Never raises.
    uint32_t clearCommError();
    // The source of the line-error counts; nullptr gives the driver back. The
    // source must outlive its use by the port. The counts are taken afresh.
    void setLineErrorCounters(ILineErrorCounters* counters);

    // Message of a failed open as raised (label is the number or the path);
    // EACCES adds the dialout hint.
    static std::string openMessage(const std::string& label, int err);

private:
    void doOpen(const std::string& path, const std::string& label, int number);
    [[noreturn]] void raiseIo(const char* method, int err, uint32_t line);
    [[noreturn]] void raiseWithMask(const char* method, int err, uint32_t line);
    // Applies the termios part of a state; returns 0 or errno.
    int applyState(const SSerialState& state);
    void snapshotCounters();

    // Waits at most waitMs for input on the port, watching the stop descriptor.
    enum class EWait { Input, Quiet, HungUp, Stopped };
    EWait waitForInput(int waitMs, const char* method);

    int m_fd = -1;
    int m_stopFd = -1;
    int m_portNumber = 0;
    std::string m_path;
    std::string m_lastOpenHint;
    int m_lastOpenError = 0;
    std::string m_lastOpenPath;
    SSerialState m_state;
    SSerialTimeouts m_timeouts;
    ILineErrorCounters* m_counters = nullptr;  // nullptr: the driver
    // Line-error counts at the last clearCommError().
    bool m_haveCounters = false;
    SLineErrorCounts m_counts;
};
