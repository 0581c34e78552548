/*
 * Drives CLPGLink's request-and-reply transaction through a pseudo-terminal pair whose other side
 * is a CScriptedController. The controller records each request frame, lists malformed ones in
 * faults(), and answers either from pushed scripts (frames, raw bytes, pauses, silence, hang-up)
 * or from a standing responder. The fixture opens the link's port on the pair in SetUp. run()
 * loads a zeroed buffer of kBufferSize with the request and calls transact or transactStatus,
 * which overwrite the buffer, length and command with the reply. The tests pin down the frame
 * bytes, per-command byte swapping, checksum and length checks, read time-outs, error passing and
 * the link mutex.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "byte_order_table.h"
#include "link/lpglink.h"
#include "pty_pair.h"
#include "raised_error.h"
#include "scripted_controller.h"

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<uint8_t>;

// Whole milliseconds on the steady clock since t; the timing tests use it to bound how long an
// accepted or refused transaction may take.
long long msSince(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

// Gives tests the link mutex, to show that the transaction holds it.
class CTestLink : public CLPGLink {
public:
    // Exposes the protected link mutex so a test can hold it from outside, or try it from another
    // thread after an error.
    CMutex& linkMutex() { return m_linkMutex; }
};

// Answers every request with a frame of the same command and payload.
CReplyScript echo(const SRequestFrame& f) { return CReplyScript::frame(f.command, f.payload); }

// Each test gets a fresh pty pair, a controller on it and a link, so no state crosses from one
// test to the next.
class TransactionTest : public ::testing::Test {
protected:
    // Opening on the slave path connects the link to the controller built on the same pair; the
    // tests that skip this fixture have no open port.
    void SetUp() override { link.port().openPath(pty.slavePath()); }

    // What run() hands back: ok, plus the in-out length and command and the whole buffer after the
    // call, so tests can look past the reply.
    struct SResult {
        bool ok = false;
        uint8_t length = 0;
        uint8_t command = 0;
        Bytes buf;
    };

    // One transaction (or transactStatus, mapped to true/false) with this request.
    SResult run(uint8_t command, const Bytes& payload, bool status = false) {
        // The buffer is zeroed to kBufferSize before the request is copied in, so bytes the
        // transaction leaves untouched read as 0, which later tests check.
        SResult r;
        r.buf.assign(CLPGLink::kBufferSize, 0);
        std::copy(payload.begin(), payload.end(), r.buf.begin());
        r.length = static_cast<uint8_t>(payload.size());
        r.command = command;
        // transactStatus is expected to return 0 for an accepted reply and 2 for a refused one;
        // any other code fails the test and counts as not ok.
        if (status) {
            uint8_t s = link.transactStatus(r.buf.data(), r.length, r.command);
            EXPECT_TRUE(s == 0 || s == 2) << int(s);
            r.ok = s == 0;
        } else {
            r.ok = link.transact(r.buf.data(), r.length, r.command);
        }
        return r;
    }

    // Members are built in declaration order, so the pty exists before the controller takes it,
    // and the link is destroyed first, before the controller and the pty.
    CPtyPair pty;
    CScriptedController controller{pty};
    CTestLink link;
};

}  // namespace

// Request 02 with payload 0D 00 00 00 00 00 must go out as sync AA 55, length 06, command 02, the
// payload, then the checksum high byte first: 00 16, which equals 6 + 2 + 0x0D + 1.
TEST_F(TransactionTest, GoldenRequestFrameOnTheWire) {
    controller.push(CReplyScript::frame(2, {0x00, 0x01, 0x12, 0x34, 0xAB, 0xCD}));
    SResult r = run(2, {0x0D, 0, 0, 0, 0, 0});
    ASSERT_TRUE(r.ok);
    auto got = controller.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].raw, (Bytes{0xAA, 0x55, 0x06, 0x02, 0x0D, 0, 0, 0, 0, 0, 0x00, 0x16}));
    EXPECT_TRUE(controller.faults().empty());
    // The reply in host order: the u16 fields at 2 and 4 swapped.
    EXPECT_EQ(r.length, 6);
    EXPECT_EQ(r.command, 2);
    // For command 2 the reply payload 00 01 12 34 AB CD arrives with the two bytes of each field
    // at offsets 2 and 4 exchanged, while 00 01 at offset 0 stays as it was.
    EXPECT_EQ(Bytes(r.buf.begin(), r.buf.begin() + 6), (Bytes{0x00, 0x01, 0x34, 0x12, 0xCD, 0xAB}));
    // The two checksum bytes follow the payload; the rest of the buffer is clear.
    uint16_t sum = frameChecksum(6, 2, Bytes{0x00, 0x01, 0x12, 0x34, 0xAB, 0xCD}.data());
    // frameChecksum is given the wire-order payload, so the checksum left in the buffer belongs to
    // the bytes before the swap.
    EXPECT_EQ(r.buf[6], sum >> 8);
    EXPECT_EQ(r.buf[7], sum & 0xFF);
    EXPECT_TRUE(std::all_of(r.buf.begin() + 8, r.buf.end(), [](uint8_t b) { return b == 0; }));
}

// Each raw reply is fed to both transact and transactStatus against a two-byte request of command
// 4. Only damage to the checksum or sync is refused; a command other than the request's, sync
// bytes in the payload, and payloads of 0 and 255 bytes all pass.
TEST_F(TransactionTest, RepliesAcceptedAndRefused) {
    const Bytes payload = {0x10, 0x20, 0x30};
    Bytes good = CReplyScript::frameBytes(7, payload);
    Bytes plusOne = good, minusOne = good, swappedSync = good, badLow = good;
    plusOne[good.size() - 1] += 1;
    minusOne[good.size() - 1] -= 1;
    // Index size - 2 is the checksum's high byte, since the checksum goes high byte first.
    badLow[good.size() - 2] ^= 0x01;
    std::swap(swappedSync[0], swappedSync[1]);
    // This looks like a frame header inside the payload; the reader must take it as data and not
    // restart on it.
    const Bytes syncInside = {0xAA, 0x55, 0x03, 0x07, 0xAA, 0x55, 0x00};

    struct SCase {
        const char* name;
        Bytes reply;
        bool accepted;
        uint8_t command;
        Bytes payload;
    } cases[] = {
        {"well formed", good, true, 7, payload},
        {"checksum low byte one more", plusOne, false, 0, {}},
        {"checksum low byte one less", minusOne, false, 0, {}},
        {"checksum high byte off", badLow, false, 0, {}},
        {"starts 55 AA", swappedSync, false, 0, {}},
        {"another command than asked", CReplyScript::frameBytes(99, {1, 2}), true, 99, {1, 2}},
        {"sync bytes inside the payload", CReplyScript::frameBytes(7, syncInside), true, 7, syncInside},
        {"empty payload", CReplyScript::frameBytes(0, {}), true, 0, {}},
        {"longest payload", CReplyScript::frameBytes(200, Bytes(255, 0xAA)), true, 200, Bytes(255, 0xAA)},
    };
    for (bool status : {false, true}) {
        for (auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (status ? " (transactStatus)" : " (transact)"));
            controller.push(CReplyScript::bytes(c.reply));
            SResult r = run(4, {0x44, 0x45}, status);
            EXPECT_EQ(r.ok, c.accepted);
            if (c.accepted) {
                EXPECT_EQ(r.command, c.command);
                EXPECT_EQ(r.length, c.payload.size());
                EXPECT_EQ(Bytes(r.buf.begin(), r.buf.begin() + c.payload.size()), c.payload);
            } else {
                // A failed transaction hands back the request's length and command.
                EXPECT_EQ(r.command, 4);
                EXPECT_EQ(r.length, 2);
            }
        }
    }
    EXPECT_TRUE(controller.faults().empty());
    // Every case sends exactly one request in each mode, refused or not, so the controller sees
    // twice the case count.
    EXPECT_EQ(controller.requestCount(), 2 * std::size(cases));
}

// Sync and header-like bytes in a request payload go out unchanged, with no escaping, and the
// echoed reply brings them back the same.
TEST_F(TransactionTest, RequestPayloadWithSyncBytesIsSentUnchanged) {
    controller.setResponder(echo);
    const Bytes payload = {0xAA, 0x55, 0xAA, 0x55, 0x06, 0x02};
    SResult r = run(7, payload);
    ASSERT_TRUE(r.ok);
    auto got = controller.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].payload, payload);
    EXPECT_EQ(Bytes(r.buf.begin(), r.buf.begin() + 6), payload);
}

TEST_F(TransactionTest, ReplyInTwoPiecesNeedsTheSecondRead) {
    // Header and a part of the payload at once, the rest after the first read's
    // time-out (1000 ms + 10 bytes) but well within the second read.
    Bytes frame = CReplyScript::frameBytes(9, {1, 2, 3, 4, 5, 6, 7, 8});
    // The first piece is 7 bytes: sync, length, command and 3 of the 8 payload bytes. The other 5
    // and the checksum come 1400 ms later.
    Bytes first(frame.begin(), frame.begin() + 7), second(frame.begin() + 7, frame.end());
    auto split = CReplyScript().send(first).wait(1400).send(second);

    controller.push(split);
    auto t0 = Clock::now();
    SResult r = run(9, {});
    long long ms = msSince(t0);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.length, 8);
    EXPECT_EQ(Bytes(r.buf.begin(), r.buf.begin() + 8), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    // transact waits out its first read's time-out and takes the rest in a second read, so it
    // finishes between about 1.3 and 2.5 s.
    EXPECT_GE(ms, 1300);
    EXPECT_LE(ms, 2500);

    controller.push(split);
    t0 = Clock::now();
    // transactStatus makes no second read and refuses the reply when the first read times out.
    r = run(9, {}, true);
    ms = msSince(t0);
    EXPECT_FALSE(r.ok);
    EXPECT_GE(ms, 950);
    EXPECT_LE(ms, 1350);  // refused at the first read's time-out
    // Both requests, one per mode, must have reached the controller.
    EXPECT_TRUE(controller.waitForRequests(2, 3000));
}

// The header of this reply reads correctly but its checksum is wrong. After the refusal, none of
// the 20 request bytes 0x77 may remain anywhere in the buffer.
TEST_F(TransactionTest, RequestPayloadIsGoneAfterAFailureAfterTheHeader) {
    Bytes bad = CReplyScript::frameBytes(7, {1, 2, 3});
    bad.back() ^= 0xFF;
    controller.push(CReplyScript::bytes(bad));
    SResult r = run(7, Bytes(20, 0x77));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(std::count(r.buf.begin(), r.buf.end(), 0x77), 0);
}

TEST_F(TransactionTest, RequestByteOrderTableOnTheWire) {
    // A standing empty reply keeps each transaction short; only the request bytes are under test.
    controller.setResponder([](const SRequestFrame&) { return CReplyScript::frame(0, {}); });
    // For every row, the wire payload must equal swapFields applied to the host bytes from
    // distinctBytes for that row's command.
    for (const auto& row : requestByteOrderTable()) {
        SCOPED_TRACE(rowName(row));
        controller.clearReceived();
        Bytes host = distinctBytes(rowPayloadLength(row));
        SResult r = run(row.command, host);
        ASSERT_TRUE(r.ok);
        auto got = controller.received();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].payload, swapFields(host, row));
    }
    EXPECT_TRUE(controller.faults().empty());
}

// The reverse direction: the controller sends distinctBytes as the wire payload, and the buffer
// must hold swapFields of it. The command and length come from the reply, not from the empty
// command-0 request.
TEST_F(TransactionTest, ReplyByteOrderTableOffTheWire) {
    for (const auto& row : replyByteOrderTable()) {
        SCOPED_TRACE(rowName(row));
        Bytes wire = distinctBytes(rowPayloadLength(row));
        controller.push(CReplyScript::frame(row.command, wire));
        SResult r = run(0, {});
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.command, row.command);
        EXPECT_EQ(r.length, wire.size());
        EXPECT_EQ(Bytes(r.buf.begin(), r.buf.begin() + wire.size()), swapFields(wire, row));
    }
}

TEST_F(TransactionTest, ShortReplyIsRefusedEvenWhenItsLastBytesLookLikeTheChecksum) {
    // Header says 2 payload bytes, only 1 and a would-be checksum 00 0F come:
    // 2 + 7 + 1 + 05 + 00 = 0x000F. Taking the checksum from the last two bytes
    // read would accept this.
    controller.push(CReplyScript::bytes({0xAA, 0x55, 0x02, 0x07, 0x05, 0x00, 0x0F}));
    auto t0 = Clock::now();
    // The 7 bytes fall one short of the declared 4 + 2 + 2, so transactStatus's single read runs
    // to its time-out and refuses within 1.5 s.
    SResult r = run(7, {}, true);
    EXPECT_FALSE(r.ok);
    EXPECT_LE(msSince(t0), 1500);
}

// Each case must fail within its limit, and a normal request right after it must succeed, so a
// refused reply leaves nothing in the way of the next one.
TEST_F(TransactionTest, GarbageAndTruncatedRepliesFailWithinTheTimeOuts) {
    // The noise comes from a fixed formula, so every run sees the same bytes.
    Bytes noise(300);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<uint8_t>((i * 131 + 17) ^ (i >> 3));
    noise[0] = 0x3C;
    Bytes longClaim = {0xAA, 0x55, 0xFF, 0x07};
    // A header claiming 255 payload bytes, followed by 257 bytes: the whole payload and two
    // checksum bytes.
    longClaim.insert(longClaim.end(), noise.begin(), noise.begin() + 257);  // full length, wrong sum

    struct SCase {
        const char* name;
        CReplyScript reply;
        bool status;
        long long maxMs;
    } cases[] = {
        {"noise", CReplyScript::bytes(noise), false, 500},
        {"full-length frame of noise", CReplyScript::bytes(longClaim), false, 500},
        {"sync only", CReplyScript::bytes({0xAA, 0x55}), true, 1500},
        {"header without payload", CReplyScript::bytes({0xAA, 0x55, 0x14, 0x07, 1, 2, 3}), true, 1500},
        // Both reads and the pause between them: about 2.1 s.
        {"header without payload, second read", CReplyScript::bytes({0xAA, 0x55, 0x14, 0x07, 1, 2, 3}),
         false, 3000},
        {"no reply", CReplyScript::silence(), true, 1500},
    };
    // In each case the pushed script answers the first request and the echo responder answers the
    // follow-up.
    controller.setResponder(echo);
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller.push(c.reply);
        auto t0 = Clock::now();
        SResult r = run(7, {1, 2, 3}, c.status);
        EXPECT_FALSE(r.ok);
        // Noise must be refused within 0.5 s, well inside a read time-out; cases that wait for
        // bytes that never come get the read time-outs' allowance.
        EXPECT_LE(msSince(t0), c.maxMs);
        // The link is fine afterwards.
        r = run(7, {1, 2, 3});
        EXPECT_TRUE(r.ok);
    }
}

// A hang-up makes the first transaction fail in under 1.5 s. The next transaction finds the port
// itself failing, and the error raised below the link reaches the caller as a CRSError with code
// 6.
TEST_F(TransactionTest, LineGoneFailsAndLaterPortErrorsReleaseTheMutex) {
    controller.push(CReplyScript().hangUp());
    auto t0 = Clock::now();
    SResult r = run(7, {1});
    EXPECT_FALSE(r.ok);
    EXPECT_LT(msSince(t0), 1500);

    // Now the port itself fails: the error object passes through the transaction.
    std::unique_ptr<IError> e;
    e = raisedError([&] { run(7, {1}); });
    ASSERT_TRUE(e);
    EXPECT_STREQ(e->className(), "CRSError");
    EXPECT_EQ(e->code(), 6u);
    // ... and the guard has let the link mutex go.
    std::atomic<bool> locked{false};
    // The try-lock runs on another thread, so it shows the mutex was released even if the mutex
    // would let its owner lock it again.
    std::thread other([&] {
        locked = link.linkMutex().tryLock();
        if (locked)
            link.linkMutex().unlock();
    });
    other.join();
    EXPECT_TRUE(locked);
}

// Without the fixture the port is never opened, so transact raises code 6 and leaves length and
// command as they were given.
TEST(TransactionPort, ClosedPortRaisesInsteadOfSending) {
    CLPGLink link;
    uint8_t buf[CLPGLink::kBufferSize] = {};
    uint8_t length = 0, command = 1;
    auto e = raisedError([&] { link.transact(buf, length, command); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 6u);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(command, 1);
}

// While the test thread holds the link mutex, the worker's transact must block before writing
// anything. After 200 ms no request has reached the controller, and releasing the mutex lets
// exactly one through.
TEST_F(TransactionTest, TransactionWaitsForTheLinkMutex) {
    controller.setResponder(echo);
    link.linkMutex().lock();
    std::atomic<bool> done{false};
    std::thread worker([&] {
        uint8_t buf[CLPGLink::kBufferSize] = {5};
        uint8_t length = 1, command = 7;
        EXPECT_TRUE(link.transact(buf, length, command));
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(controller.requestCount(), 0u);
    EXPECT_FALSE(done);
    link.linkMutex().unlock();
    worker.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(controller.requestCount(), 1u);
}

TEST_F(TransactionTest, ConcurrencyTwoThreadsNeverInterleaveOnTheWire) {
    controller.setResponder(echo);
    constexpr int kRounds = 40;
    std::atomic<int> failures{0};
    // Each thread sends its own command with a payload that names the thread and
    // the round, and checks that the reply is the echo of its own request.
    auto worker = [&](uint8_t command, uint8_t length, bool status) {
        for (int i = 0; i < kRounds; ++i) {
            uint8_t buf[CLPGLink::kBufferSize];
            // The mark ties each payload to its thread and round: command 7 gives 112 to 151 and
            // command 9 gives 144 to 183. The overlap does not matter because each thread checks
            // only its own buffer.
            const uint8_t mark = static_cast<uint8_t>(command * 16 + i);
            std::memset(buf, mark, length);
            uint8_t len = length, cmd = command;
            // Thread a uses transact with 10 bytes and b uses transactStatus with 120, so both
            // paths contend for the mutex.
            bool ok = status ? link.transactStatus(buf, len, cmd) == 0 : link.transact(buf, len, cmd);
            if (!ok || len != length || cmd != command ||
                std::count(buf, buf + length, mark) != length)
                ++failures;
        }
    };
    std::thread a(worker, 7, 10, false);
    std::thread b(worker, 9, 120, true);
    a.join();
    b.join();
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(controller.faults().empty());
    auto got = controller.received();
    ASSERT_EQ(got.size(), 2u * kRounds);
    for (auto& f : got) {
        ASSERT_TRUE(f.command == 7 || f.command == 9);
        EXPECT_EQ(f.length, f.command == 7 ? 10 : 120);
        // A payload whose every byte equals its first came whole from one thread; frames with
        // mixed bytes show up in faults(), as the next test shows.
        EXPECT_EQ(std::count(f.payload.begin(), f.payload.end(), f.payload[0]), f.length);
    }
}

TEST(ConcurrencyController, MixedBytesOnTheWireAreCaught) {
    // The check the concurrency test relies on: a frame with another frame's
    // bytes inside is not taken as whole.
    CPtyPair pty;
    CScriptedController controller(pty);
    CSerialPort port;
    port.openPath(pty.slavePath());
    Bytes a = CReplyScript::frameBytes(7, Bytes(10, 0x11));
    Bytes b = CReplyScript::frameBytes(9, Bytes(10, 0x22));
    // Frame b goes in whole after a's first 6 bytes, which are its header and two payload bytes.
    Bytes mixed(a.begin(), a.begin() + 6);
    mixed.insert(mixed.end(), b.begin(), b.end());
    mixed.insert(mixed.end(), a.begin() + 6, a.end());
    port.write(mixed.data(), mixed.size());
    // The pause gives the controller time to read the bytes before it is stopped.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    controller.stop();
    EXPECT_FALSE(controller.faults().empty());
    // No received frame may equal a, since a's bytes never arrive together on the wire.
    for (auto& f : controller.received())
        EXPECT_NE(f.raw, a);
}
