// The simulated controller on a poor line: deliberate faults, garbage on the
// line, the PC closing and reopening the port.

#include <atomic>
#include <random>

#include "link/frame.h"
#include "sim_test_fixture.h"
#include "simframeparser.h"

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

namespace {

// The identification reply exactly as the simulator sends it, compared whole after corruption,
// splitting and garbage.
const Bytes kIdentReply = {0xAA, 0x55, 0x06, 0x02, 0x04, 0x18, 0x00, 0x55, 0x00, 0x00, 0x00, 0x7A};

// Takes a by value, so the caller's vectors stay as they were.
Bytes concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

class SimFaults : public CSimFixture {};

TEST_F(SimFaults, SilentModeAnswersNothingUntilSwitchedOff) {
    startSim();
    ASSERT_EQ(m_sim->command("silent on"), "OK");
    EXPECT_FALSE(m_client->query(0xCC, 0, 400ms));
    EXPECT_FALSE(m_client->query(13, 0, 300ms));
    ASSERT_EQ(m_sim->command("silent off"), "OK");
    EXPECT_TRUE(m_client->query(0xCC));
    // 2 counts the silent 0xCC request and the answered one; the query 13 is not counted here.
    EXPECT_EQ(m_sim->queryCount(0xCC), 2u) << "silent requests are still logged";
}

TEST_F(SimFaults, SilentFromTheStart) {
    SSimOptions o;
    o.silent = true;
    startSim(o);
    EXPECT_FALSE(m_client->query(0xCC, 0, 400ms));
    m_sim->setSilent(false);
    EXPECT_TRUE(m_client->query(0xCC));
}

// Every reply is lost, yet each of the three requests is logged unanswered with exactly the query
// frame's bytes.
TEST_F(SimFaults, DropRateOneLosesEveryReplyButTheRequestsArrive) {
    SSimOptions o;
    o.dropRate = 1.0;
    startSim(o);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(m_client->query(0xCC, 0, 250ms));
    EXPECT_EQ(m_sim->queryCount(0xCC), 3u);
    auto log = m_sim->requests();
    ASSERT_EQ(log.size(), 3u);
    for (const auto& r : log) {
        EXPECT_FALSE(r.answered);
        EXPECT_EQ(r.wire, CRawFrameClient::queryFrame(0xCC));
    }
}

// Seed 7 makes the drop pattern repeatable; the bounds around 12 of 24 are wide so only a rate
// near 0 or 1 fails.
TEST_F(SimFaults, DropRateLosesAboutThatShareWithAFixedSeed) {
    SSimOptions o;
    o.dropRate = 0.5;
    o.seed = 7;
    startSim(o);
    int answered = 0;
    for (int i = 0; i < 24; ++i)
        answered += m_client->query(0xCC, 0, 150ms) ? 1 : 0;
    EXPECT_GT(answered, 3);
    EXPECT_LT(answered, 21);
}

TEST_F(SimFaults, DropNextLosesExactlyThatMany) {
    startSim();
    // The count runs down: two replies are lost, then the third query is answered.
    ASSERT_EQ(m_sim->command("drop 2"), "OK");
    EXPECT_FALSE(m_client->query(0xCC, 0, 300ms));
    EXPECT_FALSE(m_client->query(0xCC, 0, 300ms));
    EXPECT_TRUE(m_client->query(0xCC));
}

TEST_F(SimFaults, RefusedWritesAreNotApplied) {
    startSim();
    // With one refusal pending, the first write still gets a command-2 reply, but not the 4 of
    // acceptance, and the block keeps its old bytes; the second write is accepted and applied.
    ASSERT_EQ(m_sim->command("refuse 1"), "OK");
    Bytes base(28, 0x22);
    auto r = m_client->transact(3, base);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->command, 2);
    EXPECT_NE(r->payload.at(0), 4);
    EXPECT_NE(m_sim->block(ESimBlock::Base), Bytes(28, 0x22));
    r = m_client->transact(3, base);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->payload.at(0), 4);
    EXPECT_EQ(m_sim->block(ESimBlock::Base), Bytes(28, 0x22));
}

TEST_F(SimFaults, CorruptRateOneDamagesEveryReply) {
    SSimOptions o;
    o.corruptRate = 1.0;
    startSim(o);
    // Purging first drops stray bytes, so each read holds one reply of the ident length in which
    // exactly one byte differs.
    for (int i = 0; i < 5; ++i) {
        m_client->purge();
        m_client->send(CRawFrameClient::queryFrame(0xCC));
        auto raw = m_client->readRaw(150ms, 1000ms);
        ASSERT_EQ(raw.size(), kIdentReply.size());
        size_t differing = 0;
        for (size_t k = 0; k < raw.size(); ++k)
            differing += raw[k] != kIdentReply[k];
        EXPECT_EQ(differing, 1u) << "one damaged byte";
    }
}

TEST_F(SimFaults, SplitReplyArrivesInTwoPieces) {
    SSimOptions o;
    o.splitReplyMs = 400;
    startSim(o);
    // The first piece is exactly the first 6 bytes; the rest follows after the 400 ms split delay.
    m_client->send(CRawFrameClient::queryFrame(0xCC));
    auto first = m_client->readRaw(150ms, 1000ms);
    EXPECT_EQ(first, Bytes(kIdentReply.begin(), kIdentReply.begin() + 6));
    auto second = m_client->readRaw(150ms, 1500ms);
    EXPECT_EQ(concat(first, second), kIdentReply);
}

TEST_F(SimFaults, BaudPacingTakesACharacterTimePerByte) {
    SSimOptions o;
    o.baudPacing = true;
    startSim(o);
    m_client->purge();
    auto t0 = std::chrono::steady_clock::now();
    m_client->send(CRawFrameClient::queryFrame(36));
    auto r = m_client->readFrame();
    auto took = std::chrono::steady_clock::now() - t0;
    ASSERT_TRUE(r);
    EXPECT_EQ(r->payload.size(), 82u);
    // At 10 bits per byte, 88 bytes over 38400 baud take 880 / 38400 ≈ 22.9 ms; the check leaves
    // about 3 ms slack.
    EXPECT_GE(took, 20ms) << "88 bytes at 38400 baud take about 23 ms";
}

struct SGarbageCase {
    const char* what;
    Bytes garbage;
};

class SimResync : public CSimFixture, public ::testing::WithParamInterface<SGarbageCase> {};

// After the garbage only the clean 0xCC query may be answered: one reply, no second frame, one
// logged request.
TEST_P(SimResync, AnswersTheNextValidFrameAfterGarbage) {
    startSim();
    m_client->send(GetParam().garbage);
    m_client->send(CRawFrameClient::queryFrame(0xCC));
    auto r = m_client->readFrame(2000ms);
    ASSERT_TRUE(r) << GetParam().what;
    EXPECT_EQ(r->wire, kIdentReply);
    // Nothing else was taken for a request.
    EXPECT_FALSE(m_client->readFrame(200ms));
    EXPECT_EQ(m_sim->queryCount(0xCC), 1u);
}

// The same seed always gives the same bytes; each draw keeps only its low 8 bits.
Bytes randomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    Bytes b(n);
    for (auto& x : b)
        x = static_cast<uint8_t>(rng());
    return b;
}

// Flips the lowest bit of the last byte of a valid query 13 frame, the case labelled a bad
// checksum.
Bytes badChecksumFrame() {
    Bytes f = CRawFrameClient::queryFrame(13);
    f.back() ^= 1;
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Garbage, SimResync,
    ::testing::Values(SGarbageCase{"random bytes", randomBytes(300, 1)},
                      SGarbageCase{"a header announcing a long frame", {0xAA, 0x55, 0xFF, 0x02, 1, 2, 3}},
                      SGarbageCase{"a frame with a bad checksum", badChecksumFrame()},
                      SGarbageCase{"a lone first sync byte", {0xAA}},
                      SGarbageCase{"sync bytes the wrong way round", {0x55, 0xAA, 0x06, 0x02}},
                      SGarbageCase{"half a frame", {0xAA, 0x55, 0x06, 0x02, 0x0D}}));

// Sends 400 random frames, commands drawn from the list and payloads of 0..139 bytes; the purge
// every 20th frame discards replies as they pile up. After 300 ms of quiet the controller must
// still answer identification exactly.
TEST_F(SimFaults, ArbitraryValidFramesNeverStopTheController) {
    startSim();
    std::mt19937 rng(99);
    const uint8_t commands[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 13, 14, 15, 26, 99, 250, 251, 255};
    for (int i = 0; i < 400; ++i) {
        uint8_t command = commands[rng() % std::size(commands)];
        Bytes payload(rng() % 140);
        for (auto& b : payload)
            b = static_cast<uint8_t>(rng());
        if (command == 2 && !payload.empty() && payload[0] == 10)
            payload[0] = 11;  // keep it out of the loader's way: no restart mid-test
        m_client->send(CRawFrameClient::frame(command, payload));
        if (i % 20 == 0)
            m_client->purge();
    }
    sleepMs(300);
    m_client->purge();
    auto r = m_client->query(0xCC, 0, 2000ms);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->wire, kIdentReply);
    EXPECT_TRUE(m_sim->running());
}

TEST_F(SimFaults, SurvivesThePortBeingClosedAndReopened) {
    startSim();
    // Releasing the fixture's client frees the port; each round opens a new client on the same
    // path 30 ms later.
    m_client.reset();
    for (int i = 0; i < 5; ++i) {
        sleepMs(30);
        CRawFrameClient client(m_port);
        auto r = client.query(0xCC);
        ASSERT_TRUE(r) << "round " << i;
        EXPECT_EQ(r->wire, kIdentReply);
    }
    sleepMs(200);  // nobody on the line for a while
    CRawFrameClient client(m_port);
    EXPECT_TRUE(client.query(0xCC));
}

TEST(SimFrameParser, CutsFramesAcrossFeedsAndSkipsGarbage) {
    CSimFrameParser parser;
    auto t = std::chrono::steady_clock::now();
    Bytes a = CRawFrameClient::queryFrame(13);
    Bytes b = CRawFrameClient::frame(3, Bytes(28, 0xAA));  // payload full of sync bytes
    // Four leading bytes, one a lone 0xAA, then two frames, the second with a payload of sync
    // bytes the parser must not resync inside.
    Bytes stream = concat(concat(Bytes{1, 2, 0xAA, 3}, a), b);
    // Byte by byte: no frame until each one is complete.
    std::vector<SSimFrame> got;
    for (uint8_t byte : stream) {
        parser.feed(&byte, 1, t);
        while (auto f = parser.next(t))
            got.push_back(*f);
    }
    // Exactly the four leading bytes are skipped; none of b's payload is taken for a header.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].wire, a);
    EXPECT_EQ(got[1].wire, b);
    EXPECT_EQ(got[1].payload, Bytes(28, 0xAA));
    EXPECT_EQ(parser.skippedBytes(), 4u);
}

TEST(SimFrameParser, AQuietLineReleasesAFrameSwallowedByAFalseHeader) {
    CSimFrameParser parser;
    auto t = std::chrono::steady_clock::now();
    // The false header announces 0xF0 = 240 bytes, so the real query after it is first swallowed
    // as that frame's body.
    Bytes stream = concat(Bytes{0xAA, 0x55, 0xF0, 0x02}, CRawFrameClient::queryFrame(0xCC));
    parser.feed(stream.data(), stream.size(), t);
    EXPECT_FALSE(parser.next(t)) << "still waiting for the announced 240 bytes";
    // After 50 ms with nothing new the parser drops the false header and rescans, finding the
    // query; nothing is left pending.
    auto f = parser.next(t + 50ms);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->wire, CRawFrameClient::queryFrame(0xCC));
    EXPECT_EQ(parser.pending(), 0u);
}

TEST(SimFrameParser, ABadChecksumIsNotAFrame) {
    CSimFrameParser parser;
    auto t = std::chrono::steady_clock::now();
    Bytes bad = CRawFrameClient::queryFrame(7);
    // Flips one bit in the byte before the last; even a second later no frame comes out, one bad
    // checksum is counted and the buffer is emptied.
    bad[bad.size() - 2] ^= 0x01;
    parser.feed(bad.data(), bad.size(), t);
    EXPECT_FALSE(parser.next(t + 1s));
    EXPECT_EQ(parser.badChecksums(), 1u);
    EXPECT_EQ(parser.pending(), 0u);
}

// Control from another thread while the line is busy.
TEST_F(SimFaults, ConcurrencyControlWhileServing) {
    startSim();
    std::atomic<bool> done{false};
    // Every 2 ms the control thread toggles the engine, changes the errors, runs "state" and reads
    // the request log, while the main thread queries; all 40 queries must still be answered.
    std::thread control([&] {
        int i = 0;
        while (!done) {
            m_sim->setEngine(i % 2 ? ESimEngine::Idle : ESimEngine::Drive);
            m_sim->setErrors({0, static_cast<uint8_t>(i), 0, 0});
            (void)m_sim->command("state");
            (void)m_sim->requests();
            ++i;
            std::this_thread::sleep_for(2ms);
        }
    });
    int answered = 0;
    for (int i = 0; i < 40; ++i)
        answered += m_client->query(i % 2 ? 36 : 5) ? 1 : 0;
    // Set before join so the control loop ends and join returns.
    done = true;
    control.join();
    EXPECT_EQ(answered, 40);
}
