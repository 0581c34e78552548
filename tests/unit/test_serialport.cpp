/*
 * Tests CSerialPort against a pseudo-terminal pair: the port opens the slave side, while the test
 * writes and reads the master end. The tests cover read time-outs and partial reads, the raw 38400
 * 8N1 line set on open, round trips of state and time-outs, purging, refusal of a second opener
 * through the lock and the exclusive tty mode, and the error codes and messages raised. They also
 * cover line-error counting through an injected counter source, opening by catalogue number, a
 * stop descriptor that ends waits, and the process-wide read time-out seam. Checks that need
 * another user fork a child that switches to nobody.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "link/serialport.h"
#include "platform/portcatalogue.h"
#include "pty_pair.h"
#include "raised_error.h"

namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the wall clock cannot skew the time bounds checked below.
long long msSince(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

// Each test gets a fresh pair with the port already open on its slave. Members are destroyed in
// reverse order, so the port closes before the pair goes away.
class SerialPortTest : public ::testing::Test {
protected:
    void SetUp() override { port.openPath(pty.slavePath()); }

    CPtyPair pty;
    CSerialPort port;
};

// Runs fn in a child process as the unprivileged user nobody and returns its
// exit code; -1 when the child could not become that user.
int runAsNobody(const std::function<int()>& fn) {
    // The child drops its supplementary groups, then the gid, then the uid. This order matters
    // because once the uid is changed, the process may no longer change its groups or gid. Exit
    // 200 marks a failed switch, so fn must not return 200, and its result is cut to 8 bits. The
    // parent returns -2 if fork or waitpid fails, or if the child did not exit normally.
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(200);
        ::_exit(fn());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -2;
    return WEXITSTATUS(status) == 200 ? -1 : WEXITSTATUS(status);
}

}  // namespace

// The default is a 1000 ms total constant plus 1 ms per requested byte, so a 4-byte read should
// end after about 1004 ms.
TEST_F(SerialPortTest, ReadWithNothingArrivingReturnsZeroAfterAboutOneSecond) {
    uint8_t buf[4] = {};
    auto t0 = Clock::now();
    EXPECT_EQ(port.read(buf, 4), 0u);
    long long ms = msSince(t0);
    // 1000 ms + 1 ms per byte; generous upper bound for a loaded machine.
    EXPECT_GE(ms, 1000);
    EXPECT_LE(ms, 1500);
}

// A read that gets only part of what it asked for still waits out the whole time-out before
// returning the two bytes.
TEST_F(SerialPortTest, PartialDataIsReturnedAtTheTimeOut) {
    ASSERT_TRUE(pty.writeMaster({0x12, 0x34}));
    uint8_t buf[4] = {};
    auto t0 = Clock::now();
    EXPECT_EQ(port.read(buf, 4), 2u);
    long long ms = msSince(t0);
    EXPECT_GE(ms, 950);
    EXPECT_LE(ms, 1500);
    EXPECT_EQ(buf[0], 0x12);
    EXPECT_EQ(buf[1], 0x34);
}

// The bytes come in two pieces about 150 ms apart. The read gathers both and returns at about 300
// ms; the bound under 900 ms shows it did not wait out its 1005 ms time-out.
TEST_F(SerialPortTest, ReadCollectsPiecesAndReturnsAsSoonAsAllArrived) {
    std::thread sender([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        pty.writeMaster({1, 2, 3});
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        pty.writeMaster({4, 5});
    });
    uint8_t buf[5] = {};
    auto t0 = Clock::now();
    size_t n = port.read(buf, 5);
    long long ms = msSince(t0);
    sender.join();
    EXPECT_EQ(n, 5u);
    EXPECT_EQ(std::vector<uint8_t>(buf, buf + 5), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_GE(ms, 250);
    EXPECT_LT(ms, 900);
}

// The port is opened with the line defaults, so the current time-outs equal lineTimeouts of
// themselves. After the change, a 10-byte read waits 100 + 10*10 = 200 ms, hence the 190 ms lower
// bound.
TEST_F(SerialPortTest, ReadTimeOutFollowsSetTimeout) {
    SSerialTimeouts t = port.getTimeout();
    EXPECT_EQ(t, CSerialPort::lineTimeouts(t));
    EXPECT_EQ(t.readTotalConstant, 1000u);
    EXPECT_EQ(t.readTotalMultiplier, 1u);
    EXPECT_EQ(t.readIntervalTimeout, 0u);
    t.readTotalConstant = 100;
    t.readTotalMultiplier = 10;
    port.setTimeout(t);
    EXPECT_EQ(port.getTimeout(), t);
    uint8_t buf[10];
    auto t0 = Clock::now();
    EXPECT_EQ(port.read(buf, 10), 0u);
    long long ms = msSince(t0);
    EXPECT_GE(ms, 190);
    EXPECT_LE(ms, 600);
}

// The 300 bytes run 0..255 and then wrap to 0..43, so any dropped or reordered byte shows.
TEST_F(SerialPortTest, WritesEveryByteInOrder) {
    std::vector<uint8_t> out(300);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(port.write(out.data(), out.size()), out.size());
    std::vector<uint8_t> got(out.size());
    EXPECT_EQ(pty.readMaster(got.data(), got.size(), 2000), out.size());
    EXPECT_EQ(got, out);
}

// After open, the line runs at 38400 both ways with 8 data bits, no parity, one stop bit and no
// RTS/CTS. The receiver is on and the modem lines are ignored. There is no software flow control
// or CR/NL mapping, no canonical mode, echo or signals, and no output processing. The descriptor
// is non-blocking, and a port opened by path reports number 0.
TEST_F(SerialPortTest, OpenSetsRawLineOf38400Baud8N1WithoutFlowControl) {
    termios tio{};
    ASSERT_EQ(::tcgetattr(port.handle(), &tio), 0);
    EXPECT_EQ(::cfgetospeed(&tio), B38400);
    EXPECT_EQ(::cfgetispeed(&tio), B38400);
    EXPECT_EQ(tio.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(tio.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | ISTRIP), 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
    int flags = ::fcntl(port.handle(), F_GETFL);
    EXPECT_TRUE(flags & O_NONBLOCK);
    EXPECT_EQ(port.getState(), CSerialPort::lineSettings());
    EXPECT_EQ(port.path(), pty.slavePath());
    EXPECT_EQ(port.portNumber(), 0);

    // Bytes that a cooked line would translate pass unchanged both ways.
    std::vector<uint8_t> special = {0x0D, 0x0A, 0x03, 0x11, 0x13, 0x7F, 0x00, 0xFF, 0x04};
    port.write(special.data(), special.size());
    std::vector<uint8_t> got(special.size());
    EXPECT_EQ(pty.readMaster(got.data(), got.size(), 2000), special.size());
    EXPECT_EQ(got, special);
    ASSERT_TRUE(pty.writeMaster(special));
    // Filling with 0xEE first ensures the check cannot pass on bytes left over from the earlier
    // write check.
    std::fill(got.begin(), got.end(), 0xEE);
    EXPECT_EQ(port.read(got.data(), got.size()), special.size());
    EXPECT_EQ(got, special);
}

// outX maps to IXON alone, with the input side left off, and xonChar becomes VSTART.
// applyLineSettings then restores both the line state and the read time-out.
TEST_F(SerialPortTest, SetStateChangesTheLineAndLineSettingsRestoreIt) {
    // A pseudo-terminal keeps speed and stop bits; it forces 8 bits, no parity.
    SSerialState s = CSerialPort::lineSettings();
    s.baudRate = 9600;
    s.stopBits = 2;
    s.outX = true;
    s.xonChar = 0x01;
    port.setState(s);
    termios tio{};
    ASSERT_EQ(::tcgetattr(port.handle(), &tio), 0);
    EXPECT_EQ(::cfgetospeed(&tio), B9600);
    EXPECT_EQ(tio.c_cflag & CSTOPB, tcflag_t(CSTOPB));
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF), tcflag_t(IXON));
    EXPECT_EQ(tio.c_cc[VSTART], 0x01);
    EXPECT_EQ(port.getState(), s);

    SSerialTimeouts t = port.getTimeout();
    t.readTotalConstant = 5;
    port.setTimeout(t);
    port.applyLineSettings();
    EXPECT_EQ(port.getState(), CSerialPort::lineSettings());
    EXPECT_EQ(port.getTimeout().readTotalConstant, 1000u);

    // termios has no such speed, so setState raises code 6. Its message carries errno 22 and a
    // clearCommError result of 0.
    s.baudRate = 12345;  // no such line speed
    auto e = raisedError([&] { port.setState(s); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 6u);
    EXPECT_EQ(e->message(), "CSerialPort::setState() \n GetLastError() = 22\n clearCommError() = 0");
}

TEST_F(SerialPortTest, PurgeInDiscardsWhatIsWaiting) {
    ASSERT_TRUE(pty.writeMaster({9, 9, 9, 9, 9}));
    // The pause lets the five bytes reach the slave's input queue, so purgeIn has something to
    // discard.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    port.purgeIn();
    port.purgeOut();
    SSerialTimeouts t = port.getTimeout();
    t.readTotalConstant = 100;
    port.setTimeout(t);
    uint8_t buf[5];
    EXPECT_EQ(port.read(buf, 5), 0u);
    // A byte sent after the purge still gets through, so the purge left the line usable.
    ASSERT_TRUE(pty.writeMaster({7}));
    EXPECT_EQ(port.read(buf, 1), 1u);
    EXPECT_EQ(buf[0], 7);
}

// The refusal comes from a non-blocking lock, which is why the message carries EWOULDBLOCK.
// Closing the first port releases the lock, so the second open then succeeds.
TEST_F(SerialPortTest, SecondOpenOfAnOpenedDeviceIsRefused) {
    // Tests run as root, whom exclusive tty mode does not stop: the lock does.
    CSerialPort second;
    auto e = raisedError([&] { second.openPath(pty.slavePath()); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 5u);
    EXPECT_EQ(e->message(), "CSerialPort::open(" + pty.slavePath() + ") - GetLastError()=" +
                                std::to_string(EWOULDBLOCK));
    EXPECT_FALSE(second.isOpen());
    EXPECT_TRUE(port.isOpen());

    port.close();
    EXPECT_FALSE(port.isOpen());
    second.openPath(pty.slavePath());
    EXPECT_TRUE(second.isOpen());
}

// openPath on a port that is already open first lets go of the old device, even when the new path
// fails; the handle is then -1.
TEST_F(SerialPortTest, FailedOpenLeavesThePortClosedAndTheDeviceFree) {
    auto e = raisedError([&] { port.openPath("/dev/q385-no-such-device"); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 5u);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.handle(), -1);
    // The device opened before was let go.
    CSerialPort other;
    other.openPath(pty.slavePath());
    EXPECT_TRUE(other.isOpen());
}

// A healthy line reports 0. Once the master end is closed, clearCommError reports non-zero, a read
// returns 0 well before its 1004 ms time-out, and a write raises code 6.
TEST_F(SerialPortTest, ClearCommErrorReportsAGoneLine) {
    EXPECT_EQ(port.clearCommError(), 0u);
    pty.closeMaster();
    EXPECT_NE(port.clearCommError(), 0u);
    // A read on the gone line ends early instead of waiting out the time-out.
    uint8_t buf[4];
    auto t0 = Clock::now();
    EXPECT_EQ(port.read(buf, 4), 0u);
    EXPECT_LT(msSince(t0), 500);
    auto e = raisedError([&] { port.write(buf, 1); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 6u);
}

// A fake counter source stands in for the device. clearCommError compares each count with the last
// one it read and sets one bit per counter that rose, so an unchanged read gives 0.
TEST_F(SerialPortTest, ClearCommErrorReportsEachLineErrorCountThatMoved) {
    struct CCounters : ILineErrorCounters {
        SLineErrorCounts counts;
        int err = 0;
        int read(int, SLineErrorCounts& out) override {
            out = counts;
            return err;
        }
    } counters;
    port.setLineErrorCounters(&counters);
    EXPECT_EQ(port.clearCommError(), 0u);
    struct {
        const char* name;
        // A pointer to member lets one loop bump each counter in turn and expect its own bit.
        int SLineErrorCounts::*count;
        uint32_t bit;
    } cases[] = {
        {"framing", &SLineErrorCounts::frame, CSerialPort::kFrame},
        {"break", &SLineErrorCounts::brk, CSerialPort::kBreak},
        {"parity", &SLineErrorCounts::parity, CSerialPort::kRxParity},
        {"overrun", &SLineErrorCounts::overrun, CSerialPort::kOverrun},
        {"buffer overrun", &SLineErrorCounts::bufOverrun, CSerialPort::kRxOver},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A rise of 3 still yields the single bit, which records only that the counter moved, not
        // by how much.
        counters.counts.*c.count += 3;
        EXPECT_EQ(port.clearCommError(), c.bit);
        EXPECT_EQ(port.clearCommError(), 0u);  // counted once, then clear again
    }
    ++counters.counts.frame;
    ++counters.counts.brk;
    EXPECT_EQ(port.clearCommError(), CSerialPort::kFrame | CSerialPort::kBreak);
    // A device without counts has no line errors; a vanished one is reported.
    counters.err = ENOTTY;
    EXPECT_EQ(port.clearCommError(), 0u);
    counters.err = EIO;
    EXPECT_EQ(port.clearCommError(), static_cast<uint32_t>(EIO));
    port.setLineErrorCounters(nullptr);
    EXPECT_EQ(port.clearCommError(), 0u);  // a pseudo-terminal keeps no counts
}

// A failed open raises code 5 with the errno in the message. It leaves the access hint empty and
// the port closed, and a later read on that port raises code 6.
TEST(SerialPort, MissingDeviceRaisesCode5AndLeavesThePortClosed) {
    CSerialPort port;
    auto e = raisedError([&] { port.openPath("/dev/q385-no-such-device"); });
    ASSERT_TRUE(e);
    EXPECT_STREQ(e->className(), "CRSError");
    EXPECT_EQ(e->code(), 5u);
    EXPECT_EQ(e->describe(), "COM port error - can't open.");
    EXPECT_EQ(e->message(), "CSerialPort::open(/dev/q385-no-such-device) - GetLastError()=2");
    EXPECT_EQ(e->module(), "serialport");
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(port.lastOpenHint().empty());
    // Nothing may be read from a port that failed to open.
    uint8_t buf[4];
    auto r = raisedError([&] { port.read(buf, 4); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code(), 6u);
}

// /dev/null opens as a file but is no terminal, so the port refuses it with ENOTTY.
TEST(SerialPort, SomethingThatIsNotATerminalIsRefused) {
    CSerialPort port;
    auto e = raisedError([&] { port.openPath("/dev/null"); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 5u);
    EXPECT_EQ(e->message(), "CSerialPort::open(/dev/null) - GetLastError()=" + std::to_string(ENOTTY));
    EXPECT_FALSE(port.isOpen());
}

// With scanning off, the catalogue lists the user path and the simulator path, and open(catalogue,
// 2) reaches the simulator.
TEST(SerialPort, OpenByNumberGoesThroughThePortCatalogue) {
    CPtyPair a, b;
    CPortCatalogue catalogue;
    catalogue.setNoScan(true);
    catalogue.setUserPaths({a.slavePath()});
    catalogue.setSimulatorPath(b.slavePath());

    CSerialPort port;
    port.open(catalogue, 2);
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(port.portNumber(), 2);
    EXPECT_EQ(port.path(), b.slavePath());
    ASSERT_TRUE(b.writeMaster({0x42}));
    uint8_t byte = 0;
    EXPECT_EQ(port.read(&byte, 1), 1u);
    EXPECT_EQ(byte, 0x42);

    // Opening another number closes the first device.
    port.open(catalogue, 1);
    EXPECT_EQ(port.portNumber(), 1);
    CSerialPort other;
    // This openPath would raise if b were still held, so its success shows that opening number 1
    // released b.
    other.openPath(b.slavePath());

    // Numbers beyond the list do not exist, like an absent COM port.
    for (int n : {3, 0, -1, 256}) {
        // An out-of-range number is reported in the message in place of a path. Each failed open
        // leaves the port closed.
        auto e = raisedError([&] { port.open(catalogue, n); });
        ASSERT_TRUE(e) << n;
        EXPECT_EQ(e->code(), 5u);
        EXPECT_EQ(e->message(), "CSerialPort::open(" + std::to_string(n) + ") - GetLastError()=2");
        EXPECT_FALSE(port.isOpen());
    }
}

// Every call on a closed port raises code 6. State, time-out and purge calls append both errno and
// the clearCommError result, which are both EBADF here, while read and write use the shorter form.
TEST(SerialPort, ClosedPortOperationsRaiseWithTheirMessages) {
    CSerialPort port;
    const std::string bad = std::to_string(EBADF);
    const std::string withMask = "() \n GetLastError() = " + bad + "\n clearCommError() = " + bad;
    uint8_t buf[2] = {};
    struct SCase {
        const char* name;
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {"getState", [&] { port.getState(); }, "CSerialPort::getState" + withMask},
        {"setState", [&] { port.setState(CSerialPort::lineSettings()); }, "CSerialPort::setState" + withMask},
        {"getTimeout", [&] { port.getTimeout(); }, "CSerialPort::getTimeout" + withMask},
        {"setTimeout", [&] { port.setTimeout({}); }, "CSerialPort::setTimeout" + withMask},
        {"purgeIn", [&] { port.purgeIn(); }, "CSerialPort::purgeIn" + withMask},
        {"purgeOut", [&] { port.purgeOut(); }, "CSerialPort::purgeOut" + withMask},
        {"read", [&] { port.read(buf, 2); }, "CSerialPort::read() - GetLastError()=" + bad},
        {"write", [&] { port.write(buf, 2); }, "CSerialPort::write() - GetLastError()=" + bad},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = raisedError(c.call);
        ASSERT_TRUE(e);
        EXPECT_STREQ(e->className(), "CRSError");
        EXPECT_EQ(e->code(), 6u);
        EXPECT_EQ(e->describe(), "COM port error - can't read/write.");
        EXPECT_EQ(e->message(), c.message);
    }
    // The invalid-handle code, not 0.
    EXPECT_EQ(port.clearCommError(), uint32_t(EBADF));
}

TEST(SerialPort, OpenMessageCarriesTheDialoutHintOnlyForAccessDenied) {
    struct {
        int err;
        bool hint;
    } cases[] = {{ENOENT, false}, {EBUSY, false}, {EACCES, true}, {EWOULDBLOCK, false}};
    // rfind with position 0 matches only at the start, so it checks the message's prefix. Only
    // EACCES adds text that names dialout.
    for (auto& c : cases) {
        std::string m = CSerialPort::openMessage("3", c.err);
        EXPECT_EQ(m.rfind("CSerialPort::open(3) - GetLastError()=" + std::to_string(c.err), 0), 0u) << m;
        EXPECT_EQ(m.find("dialout") != std::string::npos, c.hint) << m;
    }
}

// Returns 1 to 4 to name the failing check, or 0 when all pass, so the result can cross a process
// boundary. A non-root user is denied by a chmod to mode 0, but root ignores file modes, so root
// runs the check as nobody instead.
TEST(SerialPort, AccessDeniedGivesTheDialoutHint) {
    CPtyPair pty;
    auto tryOpen = [&]() -> int {
        CSerialPort port;
        auto e = raisedError([&] { port.openPath(pty.slavePath()); });
        if (!e)
            return 1;
        if (e->code() != 5)
            return 2;
        if (e->message() != CSerialPort::openMessage(pty.slavePath(), EACCES))
            return 3;
        if (port.lastOpenHint() != CSerialPort::kAccessHint || port.isOpen())
            return 4;
        return 0;
    };
    if (::getuid() != 0) {
        ASSERT_EQ(::chmod(pty.slavePath().c_str(), 0), 0);
        EXPECT_EQ(tryOpen(), 0);
        return;
    }
    // The pseudo-terminal belongs to root and group tty: nobody may not open it.
    int rc = runAsNobody(tryOpen);
    if (rc == -1)
        GTEST_SKIP() << "cannot switch to an unprivileged user here";
    EXPECT_EQ(rc, 0);
}

// Mode 0666 gives nobody file access, so a refusal can only come from exclusive mode. The child
// returns 0 when it opens the port, 10 when refused with EBUSY, and 11 for any other refusal.
TEST(SerialPort, ExclusiveModeKeepsOtherUsersOutUntilClosed) {
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to try the device as another user";
    CPtyPair pty;
    ASSERT_EQ(::chmod(pty.slavePath().c_str(), 0666), 0);
    auto openAsNobody = [&]() -> int {
        CSerialPort port;
        auto e = raisedError([&] { port.openPath(pty.slavePath()); });
        if (!e)
            return 0;
        return e->message() == CSerialPort::openMessage(pty.slavePath(), EBUSY) ? 10 : 11;
    };
    int rc = runAsNobody(openAsNobody);
    if (rc == -1)
        GTEST_SKIP() << "cannot switch to an unprivileged user here";
    EXPECT_EQ(rc, 0);  // free device: opens

    CSerialPort port;
    port.openPath(pty.slavePath());
    EXPECT_EQ(runAsNobody(openAsNobody), 10);  // busy while we hold it
    port.close();
    EXPECT_EQ(runAsNobody(openAsNobody), 0);  // and free again after close
}

// Root passes the exclusive mode and is refused by the lock; on its way out it
// must not clear the exclusive mode it never took: the holder keeps the port
// to itself, and other users stay out while it writes.
TEST(SerialPort, RefusedOpenerLeavesTheHoldersExclusiveModeAlone) {
    // A successful openPath sets the tty's exclusive mode, which TIOCGEXCL reads back as 1.
    CPtyPair pty;
    CSerialPort holder;
    holder.openPath(pty.slavePath());
    int exclusive = 0;
    ASSERT_EQ(::ioctl(holder.handle(), TIOCGEXCL, &exclusive), 0);
    ASSERT_EQ(exclusive, 1);

    CSerialPort second;
    auto e = raisedError([&] { second.openPath(pty.slavePath()); });
    ASSERT_TRUE(e);
    // lastOpenError reads EBUSY whether the lock or exclusive mode refused, and lastOpenPath keeps
    // the path that was tried.
    EXPECT_EQ(second.lastOpenError(), EBUSY) << "either refusal reads as a busy port";
    EXPECT_EQ(second.lastOpenPath(), pty.slavePath());
    EXPECT_TRUE(second.lastOpenHint().empty());
    ASSERT_EQ(::ioctl(holder.handle(), TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 1) << "the refused opener cleared the holder's exclusive mode";

    // The holder's own close gives it back.
    if (::getuid() != 0)
        return;
    // Only root gets past exclusive mode here. This descriptor stays open after the holder closes,
    // so it can still read the flag and show that the holder's close cleared it.
    const int fd = ::open(pty.slavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);  // root passes
    ASSERT_GE(fd, 0);
    holder.close();
    ASSERT_EQ(::ioctl(fd, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0);
    ::close(fd);
}

// A stop request ends a read (and the wait for a quiet line) at once, with
// what had arrived.
TEST_F(SerialPortTest, StopDescriptorEndsTheWaitsAtOnce) {
    // The stop pipe is non-blocking. Once a byte is written to it, the read ends with the 0x55
    // already received instead of after its 1008 ms time-out.
    int stop[2];
    ASSERT_EQ(::pipe2(stop, O_CLOEXEC | O_NONBLOCK), 0);
    port.setStopFd(stop[0]);
    EXPECT_FALSE(port.stopRequested());
    ASSERT_TRUE(pty.writeMaster({0x55}));
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const char one = 1;
        EXPECT_EQ(::write(stop[1], &one, 1), 1);
    });
    uint8_t buf[8] = {};
    auto t0 = Clock::now();
    EXPECT_EQ(port.read(buf, sizeof buf), 1u);
    EXPECT_EQ(buf[0], 0x55);
    stopper.join();
    EXPECT_GE(msSince(t0), 90);
    EXPECT_LT(msSince(t0), 500) << "the read waited for its time-out";
    EXPECT_TRUE(port.stopRequested());
    // Once stopped, every later wait ends at once too.
    t0 = Clock::now();
    EXPECT_EQ(port.read(buf, 4), 0u);
    ASSERT_TRUE(pty.writeMaster({1, 2, 3}));
    port.discardUntilQuiet(500, 1000);
    EXPECT_LT(msSince(t0), 200);
    // The stop descriptor is detached before both pipe ends close, so the port does not keep a
    // freed descriptor number.
    port.setStopFd(-1);
    ::close(stop[0]);
    ::close(stop[1]);
}

// The seam tests use: ports opened after it read with the time-out it sets.
TEST(SerialPort, ReadTimeOutSeamSetsTheLineTimeOut) {
    // The usual value is kDefaultReadTimeoutMs, unless Q385_READ_TIMEOUT_MS is set.
    // setReadTimeoutMs then applies to ports opened afterwards, and 0 restores the usual value.
    const uint32_t usual = CSerialPort::readTimeoutMs();  // the default, unless the environment says
    if (!std::getenv("Q385_READ_TIMEOUT_MS"))
        EXPECT_EQ(usual, CSerialPort::kDefaultReadTimeoutMs);
    CSerialPort::setReadTimeoutMs(120);
    CPtyPair pty;
    CSerialPort port;
    port.openPath(pty.slavePath());
    EXPECT_EQ(port.getTimeout().readTotalConstant, 120u);
    uint8_t buf[4];
    auto t0 = Clock::now();
    EXPECT_EQ(port.read(buf, 4), 0u);
    EXPECT_LT(msSince(t0), 600);
    CSerialPort::setReadTimeoutMs(0);
    EXPECT_EQ(CSerialPort::readTimeoutMs(), usual);
    // lineTimeouts fills readTotalConstant from the current process-wide value.
    EXPECT_EQ(CSerialPort::lineTimeouts({}).readTotalConstant, usual);
}
