// The device commands against a scripted controller on a real pseudo-terminal:
// request bytes, attempt counts, pauses, reply checks and record conversion.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "data/blockcodec.h"
#include "data/cipher.h"
#include "data/rawrules.h"
#include "device_fixture.h"
#include "lang/language.h"
#include "lang_fixture.h"
#include "platform/machinestamp.h"

using namespace devtest;
using Clock = std::chrono::steady_clock;

namespace {

// Drives CLPGDevice commands through a fixture that opens the device's port on the slave side of a
// pseudo-terminal, while a CScriptedController answers on the other side from a queue of pushed
// replies or from a responder function. Each test scripts the replies, runs a command, then checks
// what the controller logged: raw frames, command bytes, payloads or query codes, and the request
// count, which counts attempts. Pauses are timed on a steady clock with msSince. Wait texts,
// messages, fault-display updates and event pumping are checked on a CRecordingUiHost. A map
// fixture answers from a CBlockKeeper holding controller memory, and two tests run without any
// fixture: demonstration mode and the static request builders.
long long msSince(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

// Members are built in declaration order and destroyed in reverse, so the controller, which is
// built on pty, is declared after it and outlives the device.
class DeviceCommandTest : public ::testing::Test {
protected:
    // The language is set first so that the UI texts the tests compare are the Polish ones, and
    // the port is opened on the slave path before its time-out is changed.
    void SetUp() override {
        setCurrentLanguage(kPolish);
        dev.port().openPath(pty.slavePath());
        setReadTimeout(150);
        dev.setUiHost(&host);
    }

    // A short read time-out keeps the failing attempts cheap.
    void setReadTimeout(uint32_t ms) {
        // Only the total read constant is changed; the other time-out fields keep whatever the
        // port already had.
        SSerialTimeouts t = dev.port().getTimeout();
        t.readTotalConstant = ms;
        dev.port().setTimeout(t);
    }

    // Turns each logged request into its query code, so a test can compare a whole sequence at
    // once; for example, a petrol switch followed by two samples reads {2, 36, 36}.
    std::vector<int> queryCodes() const {
        std::vector<int> codes;
        for (const auto& f : controller.received())
            codes.push_back(queryCode(f));
        return codes;
    }

    // The language guard is constructed before SetUp changes the current language.
    CLangStateGuard lang;
    CPtyPair pty;
    CScriptedController controller{pty};
    CRecordingUiHost host;
    CLPGDevice dev;
};

}  // namespace

// ---- requests on the wire --------------------------------------------------------------------

TEST_F(DeviceCommandTest, RequestsOnTheWireByteForByte) {
    // One command per case: how to run it, the single reply it gets, and the exact bytes its
    // request must have.
    struct SCase {
        const char* name;
        std::function<bool(CLPGDevice&)> run;
        CReplyScript reply;
        Bytes frame;
    };
    // Only the two address bytes are set; the 32 bytes after them stay zero.
    uint8_t chunk[34] = {};
    chunk[0] = 0x40;  // address 320 in host order
    chunk[1] = 0x01;
    // A Set region takes its value plus 100, so -7 goes out as 93, the last byte of the expected
    // frame.
    auto region = CLPGDevice::mapRegionRequest(2, 3, 4, 5, EMapRegionOp::Set, -7);
    // The cell value also carries the +100 offset: 50 becomes 150, followed by a zero byte.
    auto cell = CLPGDevice::mapCellRequest(14, 18, 50);
    const SCase cases[] = {
        {"readVersion", [](CLPGDevice& d) { return d.readVersion(); }, reply(8, Bytes(30, 0)),
         {0xAA, 0x55, 0x06, 0x02, 0x0D, 0, 0, 0, 0, 0, 0x00, 0x16}},
        {"readMemoryChunk at 320", [&](CLPGDevice& d) { return d.readMemoryChunk(chunk); },
         reply(5, Bytes(34, 0)), queryFrame(11, 320)},
        {"setServiceMask", [](CLPGDevice& d) { return d.setServiceMask(0xA5); }, ack(),
         queryFrame(23, 0xA5)},
        {"switchToLPG", [](CLPGDevice& d) { return d.switchToLPG(); }, ack(), queryFrame(1)},
        {"identifyDevice", [](CLPGDevice& d) { return d.identifyDevice(); },
         CReplyScript::frame(2, {4, 24, 0, 85, 0, 0}), queryFrame(0xCC)},
        {"changeMapRegion", [&](CLPGDevice& d) { return d.changeMapRegion(region.data()); }, ack(),
         CReplyScript::frameBytes(13, {2, 3, 4, 5, 1, 93})},
        {"setMapCell", [&](CLPGDevice& d) { return d.setMapCell(cell.data()); }, ack(),
         CReplyScript::frameBytes(14, {14, 18, 150, 0})},
        {"enterProgramming", [](CLPGDevice& d) { return d.enterProgramming(); }, ack(),
         CReplyScript::frameBytes(250, {'Q', 'K', '4', '1', '8', '2', '7', '3'})},
        {"finishProgramming", [](CLPGDevice& d) { return d.finishProgramming(); }, ack(),
         queryFrame(96)},
    };
    // Each case starts from an empty log with exactly one reply queued, so a second request, or a
    // changed byte, fails the case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller.clearReceived();
        controller.push(c.reply);
        EXPECT_TRUE(c.run(dev));
        auto got = controller.received();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].raw, c.frame);
    }
    // The controller records protocol faults across all the cases; one empty check at the end
    // covers every command.
    EXPECT_TRUE(controller.faults().empty());
}

// The base block is sent as command 3 with a 28-byte payload, and the last four payload bytes are
// this computer's stamp.
TEST_F(DeviceCommandTest, WriteBaseSendsTheEncodedBlockWithThisComputersStamp) {
    dev.settings().m_base.m_switchRPM = 1500;
    dev.settings().m_sensorsSetup.m_temprEngineSensor = 2;
    controller.push(ack());
    ASSERT_TRUE(dev.writeBase());
    auto got = controller.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].command, 3);
    ASSERT_EQ(got[0].length, 28);
    // 4800000 / 1500 = 3200 = 0x0C80, big-endian on the wire.
    EXPECT_EQ(got[0].payload[0], 0x0C);
    EXPECT_EQ(got[0].payload[1], 0x80);
    // The switch temperature with the reducer sensor's column.
    EXPECT_EQ(got[0].payload[6], temperatureToRaw(35, 2));
    // machineStamp can fail on a machine without a stamp, and then only the speed and temperature
    // bytes are checked. When it succeeds, the stamp must be both on the wire and copied into the
    // settings, most significant byte first.
    uint32_t stamp = 0;
    if (machineStamp(stamp)) {
        const Bytes expect{uint8_t(stamp >> 24), uint8_t(stamp >> 16), uint8_t(stamp >> 8), uint8_t(stamp)};
        EXPECT_EQ(Bytes(got[0].payload.begin() + 24, got[0].payload.end()), expect);
        EXPECT_EQ(Bytes(dev.settings().m_base.m_pcStamp.begin(), dev.settings().m_base.m_pcStamp.end()),
                  expect);
    }
}

// Page layout: two address bytes, 0x40 then 0x12 for word 0x1240 (low byte first), followed by 128
// data bytes 0..127.
TEST_F(DeviceCommandTest, FlashPageAddressTravelsLittleEndian) {
    uint8_t page[130];
    page[0] = 0x40;
    page[1] = 0x12;  // word 0x1240
    for (int i = 0; i < 128; ++i)
        page[2 + i] = static_cast<uint8_t>(i);
    controller.push(ack());
    ASSERT_TRUE(dev.writeFlashPage(page));
    auto got = controller.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].command, 251);
    // The page goes out unchanged as the 130-byte payload of command 251, so the address keeps its
    // low-byte-first order.
    EXPECT_EQ(got[0].payload, Bytes(page, page + 130));
}

// ---- attempts --------------------------------------------------------------------------------

TEST_F(DeviceCommandTest, AttemptsOfASilentController) {
    // Against a silent controller every attempt times out; the table gives each command's attempt
    // count, which is 10, 3 or 1.
    struct SCase {
        const char* name;
        std::function<bool(CLPGDevice&)> run;
        size_t attempts;
    };
    uint8_t page[130] = {};
    uint8_t codes[4];
    const SCase cases[] = {
        {"readBase", [](CLPGDevice& d) { return d.readBase(); }, 10},
        {"writeSensorsSetup", [](CLPGDevice& d) { return d.writeSensorsSetup(); }, 10},
        {"readErrorCodes", [&](CLPGDevice& d) { return d.readErrorCodes(codes); }, 10},
        {"identifyDevice", [](CLPGDevice& d) { return d.identifyDevice(); }, 3},
        {"writeFlashPage", [&](CLPGDevice& d) { return d.writeFlashPage(page); }, 3},
        {"restartDevice", [](CLPGDevice& d) { return d.restartDevice(); }, 3},
        {"enterProgramming", [](CLPGDevice& d) { return d.enterProgramming(); }, 1},
        {"readDiag", [](CLPGDevice& d) { CDiag s; return d.readDiag(s) == 0; }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller.clearReceived();
        EXPECT_FALSE(c.run(dev));
        // requestCount counts frames the controller received, so it equals the number of attempts
        // the command made.
        EXPECT_EQ(controller.requestCount(), c.attempts);
    }

    // The periodic error read: one attempt, counted as a failed sample; none at all
    // while samples are failing.
    dev.setDiagFailureCount(0);
    controller.clearReceived();
    EXPECT_FALSE(dev.pollErrorCodes(codes));
    EXPECT_EQ(controller.requestCount(), 1u);
    EXPECT_EQ(dev.diagFailureCount(), 1);
    controller.clearReceived();
    EXPECT_FALSE(dev.pollErrorCodes(codes));
    EXPECT_EQ(controller.requestCount(), 0u);
    EXPECT_EQ(dev.diagFailureCount(), 1);
}

// Three unusable replies come first: two acknowledgements with values 0 and 5, then a frame of
// another command. The fourth reply is a plain acknowledgement, and it makes four requests in all.
TEST_F(DeviceCommandTest, RefusedWriteIsRetriedUntilAcknowledged) {
    controller.push(ack(0));
    controller.push(ack(5));
    controller.push(CReplyScript::frame(3, Bytes(6, 4)));  // another command, byte 0 = 4
    controller.push(ack());
    EXPECT_TRUE(dev.writeAdv());
    EXPECT_EQ(controller.requestCount(), 4u);

    controller.clearReceived();
    // A responder answers every request alike; acknowledging with 3 every time uses up all ten
    // attempts.
    controller.setResponder([](const SRequestFrame&) { return ack(3); });
    EXPECT_FALSE(dev.commitInjMap());
    EXPECT_EQ(controller.requestCount(), 10u);
}

// Reply command 4 is not the one this read expects, so each of the ten attempts is refused and the
// stored settings must compare equal to the copy taken before.
TEST_F(DeviceCommandTest, ReadRetriesOnAnotherReplyCommandAndLeavesTheRecordAlone) {
    const CLPGSettings before = dev.settings();
    controller.setResponder([](const SRequestFrame&) { return reply(4, Bytes(21, 0x33)); });
    EXPECT_FALSE(dev.readMainCorr());
    EXPECT_EQ(controller.requestCount(), 10u);
    EXPECT_EQ(dev.settings(), before);
}

TEST_F(DeviceCommandTest, BlockReplyShorterThanItsBlockIsAFailedAttempt) {
    // A short reply of the right command, as a damaged length byte with a
    // matching check value would give: its bytes must never become settings.
    struct SCase {
        const char* name;
        std::function<bool(CLPGDevice&)> run;
        uint8_t replyCommand;
        size_t blockSize;
    };
    uint8_t chunk[34] = {};
    const SCase cases[] = {
        {"readBase", [](CLPGDevice& d) { return d.readBase(); }, 3, kBaseBlockSize},
        {"readAdv", [](CLPGDevice& d) { return d.readAdv(); }, 4, kAdvBlockSize},
        {"readSensorsSetup", [](CLPGDevice& d) { return d.readSensorsSetup(); }, 9, kSensorsBlockSize},
        {"readMainCorr", [](CLPGDevice& d) { return d.readMainCorr(); }, 15, kMainCorrBlockSize},
        {"readSetupTimes", [](CLPGDevice& d) { return d.readSetupTimes(); }, 7, kSetupTimesBlockSize},
        {"readAdvancedSetup", [](CLPGDevice& d) { return d.readAdvancedSetup(); }, 26, kExtendedBlockSize},
        {"readVersion", [](CLPGDevice& d) { return d.readVersion(); }, 8, kDevInfoBlockSize},
        {"readMemoryChunk", [&](CLPGDevice& d) { return d.readMemoryChunk(chunk); }, 5, 34},
    };
    // Sixty milliseconds keeps the failing runs short: each case makes ten attempts before any
    // success.
    setReadTimeout(60);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CLPGSettings before = dev.settings();
        // One byte short, every time: fails after all ten attempts.
        controller.clearReceived();
        controller.setResponder([&](const SRequestFrame&) {
            return reply(c.replyCommand, Bytes(c.blockSize - 1, 0x5A));
        });
        EXPECT_FALSE(c.run(dev));
        EXPECT_EQ(controller.requestCount(), 10u);
        EXPECT_EQ(dev.settings(), before);
        // Short twice, then whole: the third attempt is taken.
        controller.setResponder({});
        controller.clearReceived();
        // Half a block, then two bytes, then a full block of zeros: the first two are refused, and
        // the read succeeds on the third request.
        controller.push(reply(c.replyCommand, Bytes(c.blockSize / 2, 0x5A)));
        controller.push(reply(c.replyCommand, Bytes(2, 0x5A)));
        controller.push(reply(c.replyCommand, Bytes(c.blockSize, 0)));
        EXPECT_TRUE(c.run(dev));
        EXPECT_EQ(controller.requestCount(), 3u);
    }
}

namespace {

// Line-error counts under the test's control: the given count moves at the
// n-th time the port asks for them.
class CScriptedLineCounters : public ILineErrorCounters {
public:
    // The call counter is raised before the comparison, so the first read is call 1, and
    // bumpAtCall = -1 never matches. The counts keep whatever earlier bumps added, and the reader
    // returns 0 on every call.
    int read(int, SLineErrorCounts& out) override {
        if (++m_calls == bumpAtCall && bump)
            bump(m_counts);
        out = m_counts;
        return 0;
    }
    // Resets only the call counter, so the bump can be aimed again for the next transaction; the
    // error counts are kept.
    void restart() { m_calls = 0; }

    // The call number at which bump runs; -1 keeps the counts still.
    int bumpAtCall = -1;
    std::function<void(SLineErrorCounts&)> bump;

private:
    SLineErrorCounts m_counts;
    int m_calls = 0;
};

}  // namespace

// A single bump at call 1, 2 or 3 spoils the first attempt only, so every such case succeeds after
// two requests; the clean line needs one.
TEST_F(DeviceCommandTest, LineErrorsDuringAReplyFailTheTransactionAndRetry) {
    // The transaction asks for the line state before the header, before the
    // rest of the reply and after its check value.
    struct SCase {
        const char* name;
        int atCall;
        std::function<void(SLineErrorCounts&)> bump;
        size_t requests;
    };
    const SCase cases[] = {
        {"clean line", -1, {}, 1},
        {"framing error while the reply arrives", 2, [](SLineErrorCounts& c) { ++c.frame; }, 2},
        {"break while the reply arrives", 2, [](SLineErrorCounts& c) { ++c.brk; }, 2},
        {"framing error by the end of the reply", 3, [](SLineErrorCounts& c) { ++c.frame; }, 2},
        {"parity error before the reply", 1, [](SLineErrorCounts& c) { ++c.parity; }, 2},
        {"overrun by the end of the reply", 3, [](SLineErrorCounts& c) { ++c.overrun; }, 2},
    };
    // The port reads these counters during every transaction until it is given other counters.
    CScriptedLineCounters counters;
    dev.port().setLineErrorCounters(&counters);
    // Every attempt gets a whole, correct block, so a retry can come only from the line counts.
    controller.setResponder([](const SRequestFrame&) { return reply(4, Bytes(kAdvBlockSize, 0x21)); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller.clearReceived();
        counters.restart();
        counters.bumpAtCall = c.atCall;
        counters.bump = c.bump;
        EXPECT_TRUE(dev.readAdv());
        EXPECT_EQ(controller.requestCount(), c.requests);
    }
    // A line that keeps reporting errors fails the command after every attempt.
    controller.clearReceived();
    counters.restart();
    counters.bumpAtCall = -1;
    const CLPGSettings before = dev.settings();
    // Raises the framing count on every read, so every attempt sees a new line error and none can
    // succeed.
    struct CNoisy : ILineErrorCounters {
        SLineErrorCounts c;
        int read(int, SLineErrorCounts& out) override {
            ++c.frame;
            out = c;
            return 0;
        }
    } always;
    dev.port().setLineErrorCounters(&always);
    setReadTimeout(60);
    EXPECT_FALSE(dev.readAdv());
    // Waits up to 1000 for all ten requests to be logged before they are counted.
    EXPECT_TRUE(controller.waitForRequests(10, 1000));
    EXPECT_EQ(controller.requestCount(), 10u);
    // Detaches the local counter object from the port before it goes out of scope, then checks
    // that the failed read left the settings as they were.
    dev.port().setLineErrorCounters(nullptr);
    EXPECT_EQ(dev.settings(), before);
}

// Three rounds in a row check that each retry keeps to its own reply and that nothing builds up
// from round to round.
TEST_F(DeviceCommandTest, RetryAfterABadHeaderReadsItsOwnReply) {
    // A reply whose first byte was damaged on the line: the header is refused
    // after four bytes while the rest of the frame is still arriving. The retry
    // must not read that tail as its own reply.
    const Bytes good = CReplyScript::frameBytes(2, {4, 0, 0, 0, 0, 0});
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        controller.clearReceived();
        CReplyScript damaged;
        // The first four bytes differ from the good frame only in the first byte. The rest of the
        // good frame follows in two pieces with pauses between, so it is still arriving when the
        // header is refused.
        damaged.send({0xAB, 0x55, 0x06, 0x02})
            .wait(3)
            .send(Bytes(good.begin() + 4, good.begin() + 8))
            .wait(3)
            .send(Bytes(good.begin() + 8, good.end()));
        controller.push(damaged);
        controller.push(ack());
        // The damaged reply spoils the first attempt; the acknowledgement must be what the second
        // attempt reads, for two requests in total.
        EXPECT_TRUE(dev.writeAdv());
        EXPECT_EQ(controller.requestCount(), 2u);
    }
    // Afterwards nothing stale is left for the next command.
    controller.clearReceived();
    controller.push(ack());
    EXPECT_TRUE(dev.writeAdv());
    EXPECT_EQ(controller.requestCount(), 1u);
}

// A refused answer ends finishProgramming after its first request, with no second attempt.
TEST_F(DeviceCommandTest, FinishProgrammingStopsOnAnyShortAnswer) {
    controller.push(ack(7));
    EXPECT_FALSE(dev.finishProgramming());
    EXPECT_EQ(controller.requestCount(), 1u);
}

// ---- fuel switches ---------------------------------------------------------------------------

TEST_F(DeviceCommandTest, FuelSwitchesPauseHalfASecondBeforeEveryAttempt) {
    // The first attempt is refused with 0 and the second accepted, so two half-second pauses give
    // at least 1000 ms, and both requests carry query 1.
    controller.push(ack(0));
    controller.push(ack());
    auto t = Clock::now();
    EXPECT_TRUE(dev.switchToLPG());
    // The bound is a lower limit only: the time spent on the requests adds to it.
    EXPECT_GE(msSince(t), 2 * 500);
    EXPECT_EQ(queryCodes(), (std::vector<int>{1, 1}));

    controller.clearReceived();
    controller.push(ack());
    controller.push(ack());
    t = Clock::now();
    EXPECT_TRUE(dev.switchToAuto());
    EXPECT_GE(msSince(t), 2 * 500);
    // switchToAuto sends query 2 and then query 3, with a pause before each of them.
    EXPECT_EQ(queryCodes(), (std::vector<int>{2, 3}));
}

// Query 2 is refused with 1 on every attempt; all ten attempts go to it and query 3 is never sent.
TEST_F(DeviceCommandTest, AutoIsNotAskedForWhenPetrolIsRefused) {
    controller.setResponder([](const SRequestFrame&) { return ack(1); });
    EXPECT_FALSE(dev.switchToAuto());
    EXPECT_EQ(queryCodes(), std::vector<int>(10, 2));
}

namespace {

// Acknowledges everything and answers samples with a fuel state chosen per poll.
struct SFuelController {
    std::function<uint8_t(int poll)> fuel;
    int polls = 0;
    std::mutex m;

    // Queries 36 and 6 are the two sample requests. The poll counter is raised under the lock, and
    // an 82-byte sample comes back as reply command 1, with the chosen fuel state in byte 0.
    CReplyScript operator()(const SRequestFrame& f) {
        const int code = queryCode(f);
        if (code == 36 || code == 6) {
            std::lock_guard lock(m);
            Bytes s(82, 0);
            s[0] = fuel(++polls);
            return reply(1, s);
        }
        return ack();
    }
};

}  // namespace

// Each case sets the injector count, version and emulator delay, then times switchToPetrolAndWait
// and counts the sample polls that follow the petrol request.
TEST_F(DeviceCommandTest, PetrolWaitLastsTheChangeoverByTheClock) {
    // The wait is timed, not counted: injectors x emulator delay, at least the
    // floor; a short delay (0.1 s) no longer ends it after a few polls.
    struct Case {
        const char* what;
        int injectors;
        int32_t version;        // below 0x200 the old sample request 6, else 36
        double emulatorDelay;   // s
        int petrolAtPoll;       // 0: the controller never reports petrol
        bool petrol;
        int sampleQuery;
        long long minMs;        // the wait lasts at least this long ...
        long long maxMs;        // ... and ends before this
    } cases[] = {
        {"petrol reported at the third poll", 6, 0x1FF, 0.5, 3, true, 6, 2 * 56, 1000},
        {"0.1 s on four injectors waits the floor", 4, 0x300, 0.1, 0, false, 36, 3000, 3600},
        {"no delay at all is bounded by the floor", 4, 0x300, 0, 0, false, 36, 3000, 3600},
        {"eight injectors of 0.5 s wait four seconds", 8, 0x300, 0.5, 0, false, 36, 4000, 4600},
    };
    for (const auto& c : cases) {
        // settingsChanged is called after the edits so the device works from the new version and
        // delay.
        dev.settings().m_devInfo.m_injCount = c.injectors;
        dev.settings().m_devInfo.m_version = c.version;
        dev.settings().m_base.m_emulatorDelay = c.emulatorDelay;
        dev.settingsChanged();
        auto fc = std::make_shared<SFuelController>();
        const int at = c.petrolAtPoll;
        // Fuel state 2 from poll petrolAtPoll onward, and 3 before it; with 0 the answer is 3 on
        // every poll, so the wait can end only by the clock.
        fc->fuel = [at](int poll) { return uint8_t(at != 0 && poll >= at ? 2 : 3); };
        controller.setResponder([fc](const SRequestFrame& f) { return (*fc)(f); });
        controller.clearReceived();
        // The host's pump count and wait list are cleared so that each case's checks see only its
        // own events.
        host.pumps = 0;
        host.waits.clear();

        const auto t = Clock::now();
        EXPECT_EQ(dev.switchToPetrolAndWait(), c.petrol) << c.what;
        const long long took = msSince(t);
        EXPECT_GE(took, c.minMs) << c.what;
        // Time inside the requests does not count towards the changeover (up to
        // kPetrolWaitLinkMs), so a slow machine may stretch the wall clock by that.
        EXPECT_LT(took, c.maxMs + CLPGDevice::kPetrolWaitLinkMs) << c.what;
        auto codes = queryCodes();
        ASSERT_FALSE(codes.empty()) << c.what;
        EXPECT_EQ(codes.front(), 2) << c.what;
        // Counts the sample queries, 6 or 36 depending on the version, among all logged requests.
        const long polls = std::count(codes.begin(), codes.end(), c.sampleQuery);
        if (c.petrol)
            EXPECT_EQ(polls, c.petrolAtPoll) << c.what;
        else {  // one poll every 56 ms through the whole wait, and no pause past it
            // The lower bound allows a quarter of the polls to be lost to slow requests: for a
            // 4000 ms wait, 4000 / 56 = 71, and 71 * 3 / 4 = 53 polls at least.
            EXPECT_GE(polls, c.minMs / 56 * 3 / 4) << c.what;
            EXPECT_LE(polls, c.minMs / CLPGDevice::kPetrolPollMs + 2) << c.what;
        }
        // Apart from the polls, only the one leading petrol request (query 2) is sent.
        EXPECT_EQ(codes.size(), size_t(polls) + 1) << c.what;
        // Events are pumped once in each gap between polls, and none after the last one.
        EXPECT_EQ(host.pumps, polls - 1) << c.what << ": events are pumped between the polls";
        // One wait text is opened, and it is closed again, since openWaits returns to zero.
        EXPECT_EQ(host.waits, std::vector<std::string>{"Przełączenie na benzynę..."}) << c.what;
        EXPECT_EQ(host.openWaits, 0) << c.what;
    }
}

// The changeover is injectors times delay in milliseconds, raised to the floor when smaller: 4 x
// 0.1 s = 400 ms and 0 injectors both give the floor, while 8 x 0.5 s = 4000 ms.
TEST(PetrolWait, ChangeoverIsInjectorsTimesDelayWithAFloor) {
    EXPECT_EQ(CLPGDevice::petrolChangeoverMs(4, 0.1), CLPGDevice::kPetrolWaitFloorMs);
    EXPECT_EQ(CLPGDevice::petrolChangeoverMs(0, 2.0), CLPGDevice::kPetrolWaitFloorMs);
    EXPECT_EQ(CLPGDevice::petrolChangeoverMs(4, 0), CLPGDevice::kPetrolWaitFloorMs);
    EXPECT_EQ(CLPGDevice::petrolChangeoverMs(8, 0.5), 4000u);
    EXPECT_EQ(CLPGDevice::petrolChangeoverMs(8, 6.375), 51000u);
    // 1000 x 6.375 s would be 6,375,000 ms; the result stops at 60000.
    EXPECT_EQ(CLPGDevice::petrolChangeoverMs(1000, 6.375), 60000u) << "a damaged record stays bounded";
}

// With four injectors, version 0x300 and a fuel state of 2 on the first poll, the reset sends the
// petrol request, one sample 36 and the restart 10.
TEST_F(DeviceCommandTest, ResetSwitchesToPetrolRestartsAndClearsTheFaultDisplay) {
    dev.settings().m_devInfo.m_injCount = 4;
    dev.settings().m_devInfo.m_version = 0x300;
    dev.settingsChanged();
    auto fc = std::make_shared<SFuelController>();
    fc->fuel = [](int) { return uint8_t(2); };
    controller.setResponder([fc](const SRequestFrame& f) { return (*fc)(f); });
    EXPECT_TRUE(dev.resetDevice());
    EXPECT_EQ(queryCodes(), (std::vector<int>{2, 36, 10}));
    // A successful reset updates the fault display once, with false, and shows two wait texts, one
    // for the petrol switch and one for the restart.
    EXPECT_EQ(host.faults, std::vector<bool>{false});
    EXPECT_EQ(host.waits,
              (std::vector<std::string>{"Przełączenie na benzynę...", "Resetowanie sterownika LPG..."}));
    EXPECT_EQ(host.openWaits, 0);

    // A refused restart fails and leaves the fault display alone.
    controller.clearReceived();
    host.faults.clear();
    // Only the restart is refused; the petrol switch and its sample still succeed, so the failure
    // comes from the restart.
    controller.setResponder([fc](const SRequestFrame& f) {
        return queryCode(f) == 10 ? ack(0) : (*fc)(f);
    });
    setReadTimeout(300);  // every attempt gets a reply; a short time-out only invites flakiness under load
    EXPECT_FALSE(dev.resetDevice());
    EXPECT_TRUE(host.faults.empty());
}

// ---- identification and version ------------------------------------------------------------

TEST_F(DeviceCommandTest, IdentificationChecksFamilyAndDiagnosticsWord) {
    // The name is set beforehand so that a successful identification is seen to overwrite it.
    dev.settings().m_devInfo.m_deviceName = "other";
    controller.push(CReplyScript::frame(2, {4, 24, 0, 85, 0, 0}));
    EXPECT_TRUE(dev.identifyDevice());
    EXPECT_EQ(dev.settings().m_devInfo.m_deviceName, "ORBINA");
    EXPECT_TRUE(dev.isDiagCapable());

    // The reply differs only in the fourth byte, 84 instead of 85; the identification still
    // succeeds, but the device is no longer diagnostics-capable.
    controller.push(CReplyScript::frame(2, {4, 24, 0, 84, 0, 0}));
    EXPECT_TRUE(dev.identifyDevice());
    EXPECT_FALSE(dev.isDiagCapable());
    EXPECT_TRUE(host.messages.empty());

    // Another family: refused, and the message comes once only.
    for (int i = 0; i < 2; ++i) {
        controller.push(CReplyScript::frame(2, {4, 23, 0, 85, 0, 0}));
        EXPECT_FALSE(dev.identifyDevice());
    }
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "BRAK POŁĄCZENIA");
    EXPECT_EQ(host.messages[0].icon, EMsgIcon::Error);
}

TEST_F(DeviceCommandTest, ReadVersionTakesPlainAndEncipheredSerials) {
    struct SCase {
        const char* name;
        Bytes serial;
        std::string expect;
    };
    CCipher cipher;
    // The same text, enciphered with the serial key, is put in the reply and must come back as
    // plain text.
    auto enc = cipher.encryptText("AB123456", kSerialKeyText);
    Bytes plain16(16, 0);
    // Ten characters followed by six zero bytes fill the 16-byte serial field.
    std::memcpy(plain16.data(), "QKR1000025", 10);
    const SCase cases[] = {
        {"three letters and a digit", plain16, "QKR1000025"},
        {"two letters: enciphered", Bytes(enc.begin(), enc.end()), "AB123456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A 30-byte information block: flags at bytes 0..3, the day count at 8, the version at
        // 10..11, the serial from 12, the injector count at 28 and the device ID at 29.
        Bytes info(30, 0);
        // Host order: u32 flags1 = 0x01020304, day count 1 (02/04/2004), version 0x0301.
        info[0] = 0x04; info[1] = 0x03; info[2] = 0x02; info[3] = 0x01;
        info[8] = 1;
        info[10] = 0x01; info[11] = 0x03;
        std::copy(c.serial.begin(), c.serial.end(), info.begin() + 12);
        info[28] = 6;
        info[29] = 9;
        controller.push(reply(8, info));
        ASSERT_TRUE(dev.readVersion());
        const CDevInfo& d = dev.settings().m_devInfo;
        EXPECT_EQ(d.m_serial, c.expect);
        EXPECT_EQ(d.m_version, 0x301);
        EXPECT_EQ(d.m_prodDate, "02/04/2004");
        EXPECT_EQ(d.m_flags1, 0x01020304u);
        EXPECT_EQ(d.m_injCount, 6);
        EXPECT_EQ(d.m_deviceID, 9);
        // The version also reaches the diagnostics settings, not only the device information.
        EXPECT_EQ(dev.diagSettings().version, 0x301);
    }
}

// ---- samples ----------------------------------------------------------------------------------

TEST_F(DeviceCommandTest, ReadDiagAsksByVersionAndTellsFailuresApart) {
    // Each case gives the record version, the reply, the status readDiag must return, and the
    // sample query it must send.
    struct SCase {
        int32_t version;
        CReplyScript reply;
        uint8_t status;
        int query;
    };
    // Ninety bytes, eight more than a sample entry holds, with the fuel state 3 in byte 0.
    Bytes longSample(90, 0x11);
    longSample[0] = 3;
    const SCase cases[] = {
        {0x1FF, reply(1, longSample), 0, 6},
        {0x200, reply(1, longSample), 0, 36},
        {0x300, ack(), 1, 36},
        {0x300, CReplyScript::silence(), 2, 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        dev.settings().m_devInfo.m_version = c.version;
        dev.settingsChanged();
        controller.clearReceived();
        controller.push(c.reply);
        CDiag s;
        // A sequence number and two 0xEE bytes after byte 81 are set first, so the test can show
        // that a successful read keeps the sequence and writes no further than 82 bytes.
        s.setSequence(77);
        std::memset(s.data() + 82, 0xEE, 2);
        EXPECT_EQ(dev.readDiag(s), c.status);
        EXPECT_EQ(queryCodes(), std::vector<int>{c.query});
        if (c.status == 0) {
            EXPECT_EQ(s.fuelState(), 3);
            EXPECT_EQ(s.byte(81), 0x11);
            // Cut to 82 bytes: the rest of the entry is not the reply's.
            EXPECT_EQ(s.byte(82), 0xEE);
            EXPECT_EQ(s.sequence(), 77u);
        }
    }
}

// ---- memory and the map ------------------------------------------------------------------------

class DeviceMapTest : public DeviceCommandTest {
protected:
    // Every request is answered from the keeper's memory, so reads and writes go to the same
    // simulated memory.
    void SetUp() override {
        DeviceCommandTest::SetUp();
        controller.setResponder([this](const SRequestFrame& f) { return keeper.answer(f); });
    }
    // The keeper goes before the base's controller: stop answering first.
    void TearDown() override { controller.stop(); }
    CBlockKeeper keeper;
};

TEST_F(DeviceMapTest, MapImageIsReadAndACheckValueOffByOneIsRefused) {
    CLPGSettings src;
    src.m_injMapTable[0][0] = -50;
    src.m_injMapTable[18][14] = 50;
    src.m_injMapTable[7][3] = 12;
    src.m_corrMap.m_flags = 0x5A;
    // The same map as the controller holds it: value + 100 row by row (15 a
    // row), the flags, and (sum of bytes 0..285 + 1) big-endian.
    uint8_t image[288];
    // 285 cells at 100, which is a map value of zero; then cell [0][0] is -50, giving 50, cell
    // [18][14] is 50, giving 150 at 18 x 15 + 14 = 284, and cell [7][3] is 12, giving 112 at 108.
    std::fill(image, image + 285, uint8_t(100));
    image[0] = 50;
    image[284] = 150;
    image[15 * 7 + 3] = 112;
    image[285] = 0x5A;
    image[286] = 0x6F;  // 28200 + 50 + 150 + 112 + 90 + 1 = 28603 = 0x6FBB
    image[287] = 0xBB;
    keeper.setMemory(320, Bytes(image, image + 288));

    ASSERT_TRUE(dev.readInjMapTable());
    EXPECT_EQ(dev.settings().m_injMapTable, src.m_injMapTable);
    EXPECT_EQ(dev.settings().m_corrMap.m_flags, 0x5A);
    // Nine chunks from 320 on.
    std::vector<int> addresses;
    // The chunk address is read big-endian from payload bytes 2 and 3 of each request.
    for (const auto& f : controller.received())
        addresses.push_back((f.payload[2] << 8) | f.payload[3]);
    // 288 bytes in 32-byte chunks make nine reads, 32 apart, from 320 to 576.
    EXPECT_EQ(addresses, (std::vector<int>{320, 352, 384, 416, 448, 480, 512, 544, 576}));

    // Check value off by one: refused, map unchanged.
    const CLPGSettings before = dev.settings();
    // Raising the low check byte by one leaves the map bytes unchanged, so only the check value
    // can cause the refusal.
    image[287] = static_cast<uint8_t>(image[287] + 1);
    keeper.setMemory(320, Bytes(image, image + 288));
    EXPECT_FALSE(dev.readInjMapTable());
    EXPECT_EQ(dev.settings(), before);
}

TEST_F(DeviceMapTest, MapImageWriteIsVerifiedByReadingBackItsLastChunk) {
    // Cell [4][5] is at byte 15 x 4 + 5 = 65 and goes out as -20 + 100 = 80.
    dev.settings().m_injMapTable[4][5] = -20;
    dev.settings().m_corrMap.m_flags = 3;
    ASSERT_TRUE(dev.writeInjMapTable());
    // Every cell 100 but byte 15 x 4 + 5 (80), flags 3, check value
    // 284 x 100 + 80 + 3 + 1 = 28484 = 0x6F44.
    Bytes expect(288, 100);
    expect[65] = 80;
    expect[285] = 3;
    expect[286] = 0x6F;
    expect[287] = 0x44;
    EXPECT_EQ(keeper.memory(320, 288), expect);
    auto got = controller.received();
    // Ten requests in all, the last of them a chunk read at 576, which is 320 + 8 x 32, the start
    // of the last chunk.
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(got.back().raw, queryFrame(11, 576));

    // A controller that keeps the last chunk wrong fails the verification.
    keeper.setCorruptAddress(576);
    EXPECT_FALSE(dev.writeInjMapTable());
}

// (Every block written reading back the same: test_device_blocks.cpp.)

// ---- firmware ------------------------------------------------------------------------------------

TEST_F(DeviceCommandTest, FirmwareWithTenPagesSendsOnlyWords0x80And0xC0) {
    // The bytes follow a pattern based on their index, so a page taken from the wrong place would
    // not match.
    std::vector<uint8_t> image(0x16000);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
    controller.setResponder([](const SRequestFrame&) { return ack(); });
    std::vector<std::pair<uint32_t, uint32_t>> progress;
    ASSERT_TRUE(dev.writeFirmware(image, 10, [&](uint32_t done, uint32_t total) {
        progress.push_back({done, total});
    }));
    auto got = controller.received();
    ASSERT_EQ(got.size(), 2u);
    const uint32_t words[2] = {0x80, 0xC0};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(got[i].command, 251);
        Bytes expect{uint8_t(words[i] & 0xFF), uint8_t(words[i] >> 8)};
        // A page starts at image byte 2 x word: word 0x80 takes bytes 0x100..0x17F. Its payload is
        // the word address, low byte first, followed by those 128 bytes.
        expect.insert(expect.end(), image.begin() + 2 * words[i], image.begin() + 2 * words[i] + 128);
        EXPECT_EQ(got[i].payload, expect);
    }
    // Progress is reported for all ten pages, not just for the two that are sent.
    ASSERT_EQ(progress.size(), 10u);
    EXPECT_EQ(progress.back(), (std::pair<uint32_t, uint32_t>{10, 10}));
}

TEST_F(DeviceCommandTest, FirmwareLoopSkipsTheGapAndStopsAtTheFirstFailedPage) {
    // 0x3000 bytes reach only to word 0x17FF; pages past it are sent as zeros.
    std::vector<uint8_t> image(0x3000, 0x5A);  // shorter than the last pages: sent as zeros
    std::vector<uint32_t> words;
    // Every page is acknowledged except word 0x1080, which is refused with 0.
    controller.setResponder([&](const SRequestFrame& f) {
        const uint32_t w = f.payload[0] | (f.payload[1] << 8);
        return w == 0x1080 ? ack(0) : ack();
    });
    setReadTimeout(300);  // every attempt gets a reply; a short time-out only invites flakiness under load
    EXPECT_FALSE(dev.writeFirmware(image, 1000));
    for (const auto& f : controller.received())
        words.push_back(f.payload[0] | (f.payload[1] << 8));
    // 0x80, 0xC0, then 0x1000, 0x1040, and three attempts at 0x1080.
    EXPECT_EQ(words, (std::vector<uint32_t>{0x80, 0xC0, 0x1000, 0x1040, 0x1080, 0x1080, 0x1080}));

    controller.clearReceived();
    controller.setResponder([](const SRequestFrame&) { return ack(); });
    ASSERT_TRUE(dev.writeFirmware(image, 1000));
    auto got = controller.received();
    // 2 pages below 0x100 and (0xB000 - 0x1000) / 64 from 0x1000 on.
    ASSERT_EQ(got.size(), 2u + (0xB000 - 0x1000) / 64);
    EXPECT_EQ(got.back().payload[0] | (got.back().payload[1] << 8), 0xAFC0);
    EXPECT_EQ(got.back().payload[2], 0);  // beyond the image
    // Word 0x1000 is image byte 0x2000, which lies inside the 0x3000-byte image, so it still
    // carries 0x5A.
    EXPECT_EQ(got[2].payload[2], 0x5A);   // word 0x1000 is image byte 0x2000
}

// ---- demonstration mode ------------------------------------------------------------------------

TEST(DeviceDemoTest, EveryCommandSucceedsWithoutThePortAndFillsCannedValues) {
    // No fixture here, and the port is never opened: each result must come from demonstration mode
    // alone.
    CRecordingUiHost host;
    CLPGDevice dev;
    dev.setUiHost(&host);
    dev.setDemo(true);
    ASSERT_FALSE(dev.port().isOpen());
    const CLPGSettings defaults;

    EXPECT_TRUE(dev.identifyDevice());
    EXPECT_TRUE(dev.readVersion());
    EXPECT_EQ(dev.settings().m_devInfo.m_version, 768);
    EXPECT_EQ(dev.settings().m_devInfo.m_injCount, 4);
    EXPECT_EQ(dev.settings().m_devInfo.m_serial, "ob001");
    EXPECT_EQ(dev.settings().m_devInfo.m_prodDate, "21/06/2008");
    EXPECT_EQ(dev.settings().m_devInfo.m_flags1, 4u);
    EXPECT_TRUE(dev.readStatistic());
    EXPECT_EQ(dev.settings().m_devInfo.m_statistic, (CStatistic{30, 45, 1}));
    EXPECT_TRUE(dev.readBase());
    EXPECT_EQ(dev.settings().m_base.m_pcStamp, (std::array<uint8_t, 4>{0x90, 0x3C, 0x1D, 0x60}));
    // The canned stamp is put back to the default so that the later comparison of the whole base
    // block can hold.
    dev.settings().m_base.m_pcStamp = defaults.m_base.m_pcStamp;
    // Reading and writing every block succeeds, and none of it changes the base block or the map,
    // as the two checks after the loop show.
    for (auto f : std::initializer_list<bool (CLPGDevice::*)()>{&CLPGDevice::readAdv, &CLPGDevice::readMainCorr, &CLPGDevice::readSetupTimes,
                    &CLPGDevice::readSensorsSetup, &CLPGDevice::readAdvancedSetup,
                    &CLPGDevice::readInjMapTable, &CLPGDevice::writeBase, &CLPGDevice::writeAdv,
                    &CLPGDevice::writeMainCorr, &CLPGDevice::writeSetupTimes,
                    &CLPGDevice::writeSensorsSetup, &CLPGDevice::writeAdvancedSetup,
                    &CLPGDevice::writeInjMapTable, &CLPGDevice::commitInjMap,
                    &CLPGDevice::resetInjMap, &CLPGDevice::enterProgramming,
                    &CLPGDevice::finishProgramming, &CLPGDevice::restartDevice})
        EXPECT_TRUE((dev.*f)());
    EXPECT_EQ(dev.settings().m_base, defaults.m_base);
    EXPECT_EQ(dev.settings().m_injMapTable, defaults.m_injMapTable);
    uint8_t codes[4] = {1, 2, 3, 4};
    // The codes start non-zero, so the check shows that demonstration mode writes four zeros into
    // them.
    EXPECT_TRUE(dev.readErrorCodes(codes));
    EXPECT_EQ(Bytes(codes, codes + 4), Bytes(4, 0));
    EXPECT_TRUE(dev.setServiceMask(3));
    std::vector<uint8_t> image(256);
    EXPECT_TRUE(dev.writeFirmware(image, 10));

    // The demonstration fuel state starts at 2; switching to LPG gives 3, and switching to auto
    // gives 2 again.
    EXPECT_EQ(dev.demoFuelState(), 2);
    EXPECT_TRUE(dev.switchToLPG());
    EXPECT_EQ(dev.demoFuelState(), 3);
    EXPECT_TRUE(dev.switchToAuto());
    EXPECT_EQ(dev.demoFuelState(), 2);
    EXPECT_TRUE(dev.switchToLPG());
    // The demonstration reset takes at least 300 ms, leaves the fuel state at 2 and clears the
    // fault display once, all without opening the port.
    auto t = Clock::now();
    EXPECT_TRUE(dev.resetDevice());
    EXPECT_GE(msSince(t), 300);
    EXPECT_EQ(dev.demoFuelState(), 2);
    EXPECT_EQ(host.faults, std::vector<bool>{false});
    EXPECT_FALSE(dev.port().isOpen());
}

TEST(DeviceMapRequestTest, RegionAndCellRequestBytes) {
    struct SCase {
        EMapRegionOp op;
        int value;
        uint8_t opByte;  // 1 set, 2 add, 3 subtract, 4 clear
        uint8_t sent;
    };
    // Set adds 100 to the value (-50 gives 50, 50 gives 150), Add and Subtract send the value as
    // it is, and Clear sends 0 whatever the value.
    const SCase cases[] = {
        {EMapRegionOp::Set, -50, 1, 50}, {EMapRegionOp::Set, 50, 1, 150}, {EMapRegionOp::Add, 5, 2, 5},
        {EMapRegionOp::Subtract, 3, 3, 3}, {EMapRegionOp::Clear, 9, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.opByte));
        auto r = CLPGDevice::mapRegionRequest(1, 2, 3, 4, c.op, c.value);
        EXPECT_EQ(r, (std::array<uint8_t, 6>{1, 2, 3, 4, c.opByte, c.sent}));
    }
    // A cell request is the two indices, the value plus 100 (-50 gives 50), and a zero byte.
    EXPECT_EQ(CLPGDevice::mapCellRequest(3, 4, -50), (std::array<uint8_t, 4>{3, 4, 50, 0}));
}
