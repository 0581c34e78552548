// The simulated controller answers the PC's requests over a real pseudo-terminal.

#include <numeric>
#include <random>

#include "data/cipher.h"
#include "data/rawrules.h"
#include "sim_test_fixture.h"

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

// Fixture with a pseudo-terminal client; startSim launches the controller, optionally with
// options.
class SimProtocol : public CSimFixture {};

// Frame layout: header 0xAA 0x55, payload length 6, command 2, six payload bytes, then a checksum.
// The checksum sums the length, command and payload bytes plus 1.
TEST_F(SimProtocol, IdentificationReplyBytes) {
    startSim();
    m_client->send(CRawFrameClient::queryFrame(0xCC));
    auto r = m_client->readFrame();
    ASSERT_TRUE(r);
    // ack, family 24, diagnostics word 85 big-endian, checksum 6+2+4+24+85+1 = 122.
    EXPECT_EQ(r->wire, (Bytes{0xAA, 0x55, 0x06, 0x02, 0x04, 0x18, 0x00, 0x55, 0x00, 0x00, 0x00, 0x7A}));
}

TEST_F(SimProtocol, IdentificationFollowsFamilyAndDiagnosticsOptions) {
    SSimOptions o;
    o.family = 30;
    o.diagnostics = false;
    startSim(o);
    auto r = m_client->query(0xCC);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->command, 2);
    // The family option replaces payload byte 1. With diagnostics off, the word at bytes 2–3 is
    // zero.
    EXPECT_EQ(r->payload, (Bytes{4, 30, 0, 0, 0, 0}));
}

// The information block comes back as command 8 with 30 bytes. It holds a day count at 8–9 and the
// version at 10–11, both big-endian. The serial sits in a 16-byte field at 12–27, zero-padded
// after its characters, and the injector count is at 28.
TEST_F(SimProtocol, DeviceInformationBlock) {
    SSimOptions o;
    o.version = 0x1FF;
    o.injectors = 6;
    o.serial = "ABC123";
    startSim(o);
    auto r = m_client->query(13);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->command, 8);
    ASSERT_EQ(r->payload.size(), 30u);
    const auto& p = r->payload;
    EXPECT_EQ(be16(p, 10), 0x1FF);
    EXPECT_EQ(be16(p, 8), 1542);  // 21/06/2008 is 1542 days after 01/04/2004
    EXPECT_EQ(std::string(p.begin() + 12, p.begin() + 18), "ABC123");
    EXPECT_TRUE(std::all_of(p.begin() + 18, p.begin() + 28, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(p[28], 6);
}

// With encipherment on, the whole 16-byte serial field is ciphertext. Its first five bytes must
// differ from the plain serial, and deciphering with kSerialKeyText must give it back.
TEST_F(SimProtocol, EncipheredSerialDeciphersWithTheFixedKey) {
    SSimOptions o;
    o.serial = "ob001";
    o.encipheredSerial = true;
    startSim(o);
    auto r = m_client->query(13);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->payload.size(), 30u);
    Bytes serial(r->payload.begin() + 12, r->payload.begin() + 28);
    EXPECT_NE(Bytes(serial.begin(), serial.begin() + 5), (Bytes{'o', 'b', '0', '0', '1'}));
    CCipher cipher;
    EXPECT_EQ(cipher.decryptText(serial.data(), kSerialKeyText), "ob001");
}

// A 16-character plain serial, a 17-character enciphered one and an empty enciphered one are each
// rejected by start() itself. The controller is built directly, not through the fixture.
TEST_F(SimProtocol, SerialOptionsOutOfReachAreRefused) {
    struct {
        const char* serial;
        bool enciphered;
    } cases[] = {{"ABC1234567890123", false}, {"ABCDEFGHIJKLMNOPQ", true}, {"", true}};
    for (const auto& c : cases) {
        SSimOptions o;
        o.serial = c.serial;
        o.encipheredSerial = c.enciphered;
        CSimController sim(o);
        EXPECT_THROW(sim.start(), CSimError) << c.serial;
    }
}

// Query 17 replies with command 12 and two big-endian 32-bit counters in half seconds: petrol at
// 0, gas at 4. 1200 ms must add at least 2 to the petrol one.
TEST_F(SimProtocol, StatisticsCountRunningTime) {
    startSim();
    auto a = m_client->query(17);
    sleepMs(1200);
    auto b = m_client->query(17);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->command, 12);
    ASSERT_EQ(a->payload.size(), 10u);
    auto u32 = [](const Bytes& p, size_t o) { return uint32_t(p[o]) << 24 | p[o + 1] << 16 | p[o + 2] << 8 | p[o + 3]; };
    // Idling on petrol: the petrol counter (half seconds) moves, the gas one does not.
    EXPECT_GE(u32(b->payload, 0), u32(a->payload, 0) + 2);
    EXPECT_EQ(u32(b->payload, 4), u32(a->payload, 4));
}

// Factory blocks as a freshly installed controller reports them, field by field
// from the physical defaults (wire order, big-endian).
TEST_F(SimProtocol, FactoryBlocksCarryTheDefaults) {
    startSim();
    // Each read query is answered with the number of the block's write command: query 7 returns
    // command 3 (see the round-trip cases).
    auto base = m_client->query(7);
    ASSERT_TRUE(base);
    ASSERT_EQ(base->command, 3);
    ASSERT_EQ(base->payload.size(), 28u);
    const auto& b = base->payload;
    EXPECT_EQ(be16(b, 0), 4000);  // 1200 rpm
    EXPECT_EQ(b[4], 1);
    EXPECT_EQ(b[5], 71);          // 60 kPa
    EXPECT_EQ(b[7], 60);          // 30 s in half seconds
    EXPECT_EQ(be16(b, 8), 600);   // 8000 rpm
    EXPECT_EQ(be16(b, 10), 686);  // 7000 rpm
    EXPECT_EQ(b[12], 0x80);
    EXPECT_EQ(b[13], 112);        // 100 kPa
    EXPECT_EQ(b[14], 10);
    EXPECT_EQ(b[15], 4);
    EXPECT_EQ(b[17], 3);
    EXPECT_EQ(b[20], 20);         // 0.5 s in 25 ms
    EXPECT_EQ(b[22], 85);         // 10.0 V
    EXPECT_GT(b[6], b[19]) << "35 C sits lower in the falling sensor curve than 60 C";
    EXPECT_GT(b[16], b[6]);

    auto adv = m_client->query(8);
    ASSERT_TRUE(adv);
    ASSERT_EQ(adv->payload.size(), 21u);
    EXPECT_EQ(adv->payload[1], 160);  // 4.0 ms
    EXPECT_EQ(adv->payload[2], 40);   // PWM 50
    EXPECT_EQ(adv->payload[3], 80);   // 2.0 ms
    EXPECT_EQ(adv->payload[17], 3);
    EXPECT_EQ(adv->payload[18], 163); // 150 kPa
    // Bytes 8–15 hold one distinct bit each, 0x01 up to 0x80.
    EXPECT_EQ(Bytes(adv->payload.begin() + 8, adv->payload.begin() + 16),
              (Bytes{0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}));

    auto corr = m_client->query(22);
    ASSERT_TRUE(corr);
    ASSERT_EQ(corr->payload.size(), 16u);
    for (size_t k = 0; k < 8; ++k)
        EXPECT_EQ(be16(corr->payload, 2 * k), 250) << "1.0 ms in 0.004 ms steps";

    auto times = m_client->query(12);
    ASSERT_TRUE(times);
    ASSERT_EQ(times->payload.size(), 41u);
    EXPECT_TRUE(std::all_of(times->payload.begin(), times->payload.begin() + 40, [](uint8_t v) { return v == 100; }));

    auto sensors = m_client->query(14);
    ASSERT_TRUE(sensors);
    ASSERT_EQ(sensors->payload.size(), 28u);
    EXPECT_EQ(Bytes(sensors->payload.begin(), sensors->payload.begin() + 6), (Bytes{210, 115, 75, 25, 1, 1}));
    EXPECT_EQ(sensors->payload[10], 26);  // 0.51 V

    auto ext = m_client->query(34);
    ASSERT_TRUE(ext);
    ASSERT_EQ(ext->command, 26);
    ASSERT_EQ(ext->payload.size(), 30u);
    EXPECT_EQ(be16(ext->payload, 8), 9600);  // 500 rpm
    EXPECT_EQ(ext->payload[11], 40);
    EXPECT_EQ(ext->payload[12], 0x10);
}

// One block's write command, read query and sizes; the read length can be shorter than the write.
struct SBlockCase {
    ESimBlock block;
    uint8_t writeCommand;
    uint8_t readQuery;
    size_t length;       // block length in the read reply
    size_t writeLength;  // the PC's write request
};

class SimBlockRoundTrip : public CSimFixture, public ::testing::WithParamInterface<SBlockCase> {};

// The generator is seeded with the write command, so each block gets its own reproducible random
// bytes. Only the first length bytes are compared: setup times are written as 42 bytes but read
// back as 41.
TEST_P(SimBlockRoundTrip, WriteThenReadGivesTheSameBytes) {
    const auto& c = GetParam();
    startSim();
    std::mt19937 rng(c.writeCommand);
    Bytes data(c.writeLength);
    for (auto& b : data)
        b = static_cast<uint8_t>(rng());
    auto ack = m_client->transact(c.writeCommand, data);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->command, 2);
    EXPECT_EQ(ack->payload.at(0), 4);

    auto r = m_client->query(c.readQuery);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->command, c.writeCommand);
    EXPECT_EQ(r->payload, Bytes(data.begin(), data.begin() + static_cast<long>(c.length)));
}

// A write one byte short of the read length gets a refusal reply and must leave the stored block
// byte-for-byte unchanged.
TEST_P(SimBlockRoundTrip, ShortWriteIsRefusedAndChangesNothing) {
    const auto& c = GetParam();
    startSim();
    auto before = m_sim->block(c.block);
    auto reply = m_client->transact(c.writeCommand, Bytes(c.length - 1, 0x11));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->command, 2);
    EXPECT_NE(reply->payload.at(0), 4);
    EXPECT_EQ(m_sim->block(c.block), before);
}

INSTANTIATE_TEST_SUITE_P(EveryBlock, SimBlockRoundTrip,
                         ::testing::Values(SBlockCase{ESimBlock::Base, 3, 7, 28, 28},
                                           SBlockCase{ESimBlock::Advanced, 4, 8, 21, 21},
                                           SBlockCase{ESimBlock::Extended, 26, 34, 30, 30},
                                           SBlockCase{ESimBlock::MainCorrection, 15, 22, 16, 16},
                                           SBlockCase{ESimBlock::SetupTimes, 7, 12, 41, 42},
                                           SBlockCase{ESimBlock::Sensors, 9, 14, 28, 28}));

// The wire carries 16-bit fields big-endian, but block() returns them byte-swapped, as stored.
// Single-byte fields such as byte 5 keep their place.
TEST_F(SimProtocol, BlocksAreKeptInHostOrder) {
    startSim();
    Bytes base(28, 0);
    base[0] = 0x12;  // switch-over speed 0x1234 on the wire
    base[1] = 0x34;
    base[5] = 0x56;
    ASSERT_TRUE(m_client->transact(3, base));
    auto kept = m_sim->block(ESimBlock::Base);
    EXPECT_EQ(kept[0], 0x34);
    EXPECT_EQ(kept[1], 0x12);
    EXPECT_EQ(kept[5], 0x56);
}

// At version 0x1FF, the extended block (34) and the long sample (36) get no reply. The short
// sample request 6 answers with command 1 and the same 82 bytes.
TEST_F(SimProtocol, ExtendedBlockAndLongSampleNeedVersion2) {
    SSimOptions o;
    o.version = 0x1FF;
    startSim(o);
    EXPECT_FALSE(m_client->query(34, 0, 300ms));
    EXPECT_FALSE(m_client->query(36, 0, 300ms));
    auto s = m_client->query(6);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->command, 1);
    EXPECT_EQ(s->payload.size(), 82u);
}

TEST_F(SimProtocol, Version3AnswersOnlyTheLongSampleRequest) {
    startSim();
    // With default options, request 6 is silent and the sample comes only through 36.
    EXPECT_FALSE(m_client->query(6, 0, 300ms));
    EXPECT_EQ(sample(36).size(), 82u);
}

// Unknown commands are silently dropped but still counted by requestCount, and the link keeps
// answering afterwards.
TEST_F(SimProtocol, UnknownCommandGetsNoReplyAndTheLinkCarriesOn) {
    startSim();
    EXPECT_FALSE(m_client->transact(99, {1, 2, 3}, 300ms));
    EXPECT_FALSE(m_client->query(0x77, 0, 300ms));
    EXPECT_TRUE(m_client->query(0xCC));
    EXPECT_EQ(m_sim->requestCount(99), 1u);
}

// Sample byte 0 is 2 on petrol and 3 on gas (see the fuel switch test). Cylinder records are 8
// bytes apart from offset 18.
TEST_F(SimProtocol, IdleSampleLooksLikeAWarmIdlingEngine) {
    startSim();
    for (int i = 0; i < 5; ++i) {
        auto s = sample();
        ASSERT_EQ(s.size(), 82u);
        EXPECT_EQ(s[0], 2);
        EXPECT_GE(rpm(s), 800);
        EXPECT_LE(rpm(s), 900);
        // Battery voltage: raw * 5 / 255 gives converter volts, times 6. Raw 117 gives 13.76 V.
        double volts = s[5] * 5.0 / 255.0 * 6.0;
        EXPECT_NEAR(volts, 13.8, 0.3);
        // Pressure is linear in the converter fraction: raw 112 gives 2.196 V, 0.4392 of 5 V,
        // (0.4392 - 0.04) / 0.004 ≈ 99.8 kPa.
        double kpa = ((s[8] * 5.0 / 255.0) / 5.0 - 0.04) / 0.004;
        EXPECT_NEAR(kpa, 100, 5);
        for (int c = 0; c < 4; ++c) {
            EXPECT_GT(petrolMs(s, c), 2.0);
            EXPECT_LT(petrolMs(s, c), 4.0);
            EXPECT_EQ(be16(s, 20 + 8 * c), 40) << "gas time = petrol time + 1.0 ms correction";
        }
        for (int c = 4; c < 8; ++c)
            EXPECT_EQ(be16(s, 18 + 8 * c), 0) << "no cylinder " << c + 1;
        // Absolute manifold sensor by default: around 34 kPa at idle.
        double manifold = ((s[10] / 255.0) + 0.00842) / 0.002421;
        EXPECT_NEAR(manifold, 34, 4);
    }
}

TEST_F(SimProtocol, EngineStatesShowInTheSample) {
    startSim();
    struct {
        const char* line;
        double minRpm, maxRpm;
    } cases[] = {{"engine off", 0, 0}, {"engine drive", 1300, 4000}, {"engine idle", 800, 900}};
    for (const auto& c : cases) {
        ASSERT_EQ(m_sim->command(c.line), "OK");
        auto s = sample();
        ASSERT_EQ(s.size(), 82u);
        EXPECT_GE(rpm(s), c.minRpm) << c.line;
        EXPECT_LE(rpm(s), c.maxRpm) << c.line;
        // A stopped engine also shows a zero petrol injection time.
        if (c.maxRpm == 0) {
            EXPECT_EQ(petrolMs(s, 0), 0) << c.line;
        }
    }
}

TEST_F(SimProtocol, FuelSwitchShowsInTheSampleAfterADelay) {
    startSim();
    ASSERT_EQ(sample().at(0), 2);
    // Polls the sample every 40 ms for up to 4 s. It returns the time until byte 0 equals want, or
    // -1 ms if that never happens.
    auto waitFuel = [&](uint8_t want) {
        auto t0 = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - t0 < 4s) {
            auto s = sample();
            if (!s.empty() && s[0] == want)
                return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
            sleepMs(40);
        }
        return std::chrono::milliseconds(-1);
    };

    auto t0 = std::chrono::steady_clock::now();
    // Query 1 is acknowledged at once; the fuel in the sample only changes after the simulator's
    // switch delay, at least 300 ms here.
    auto ack = m_client->query(1);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->payload.at(0), 4);
    auto lpgAfter = waitFuel(3);
    ASSERT_GE(lpgAfter.count(), 0) << "never switched to gas";
    EXPECT_GE(std::chrono::steady_clock::now() - t0, 300ms);
    EXPECT_EQ(m_sim->fuel(), ESimFuel::Lpg);
    // Byte 11 is a bit mask, one bit per cylinder.
    EXPECT_EQ(sample().at(11), 0x0F) << "four cylinders on gas";

    t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(m_client->query(2));
    ASSERT_GE(waitFuel(2).count(), 0) << "never switched back to petrol";
    EXPECT_GE(std::chrono::steady_clock::now() - t0, 300ms);
}

TEST_F(SimProtocol, AutoModeGoesToGasAndAStoppedEngineFallsBackToPetrol) {
    // The fuel delays are shortened to 50–100 ms, so 250 ms of sleep is enough for the switch to
    // gas.
    SSimOptions o;
    o.fuelDelayMin = 50ms;
    o.fuelDelayMax = 100ms;
    startSim(o);
    ASSERT_TRUE(m_client->query(3));
    sleepMs(250);
    EXPECT_EQ(sample().at(0), 3);
    EXPECT_EQ(m_sim->command("engine off"), "OK");
    // Stopping the engine drops to petrol without waiting for a delay.
    EXPECT_EQ(sample().at(0), 2);
    EXPECT_EQ(m_sim->command("engine idle"), "OK");
    sleepMs(250);
    EXPECT_EQ(sample().at(0), 3);
}

TEST_F(SimProtocol, ServiceMaskTakesCylindersOffGas) {
    startSim();
    m_sim->setFuel(ESimFuel::Lpg);
    // Query 23 carries the mask as its argument. The same mask shows in sample byte 11 and in
    // serviceMask().
    auto ack = m_client->query(23, 0x05);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->payload.at(0), 4);
    EXPECT_EQ(sample().at(11), 0x05);
    EXPECT_EQ(m_sim->serviceMask(), 0x05);
}

TEST_F(SimProtocol, ErrorFlagsAreReportedAndClearedByAReset) {
    startSim();
    // The errors line sets the four fault bytes that query 5 reports with command 6. Restart query
    // 10 zeroes them.
    EXPECT_EQ(m_sim->command("errors 0 5 0x10 1"), "OK");
    auto e = m_client->query(5);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->command, 6);
    EXPECT_EQ(e->payload, (Bytes{0, 5, 0x10, 1}));
    auto reset = m_client->query(10);
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->payload.at(0), 4);
    e = m_client->query(5);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->payload, (Bytes{0, 0, 0, 0}));
}

// The automatic calibration relies on this: on gas the ECU's petrol time moves
// by (right correction - current correction), so one step lands on the right value.
TEST_F(SimProtocol, PetrolTimeOnGasTracksTheMainCorrection) {
    // The factory correction is 1.0 ms (250 steps of 0.004 ms), so on gas the petrol time should
    // rise by 2.2 - 1.0 = 1.2 ms. The short settle time lets 300 ms of sleep suffice.
    SSimOptions o;
    o.rightCorrectionMs = 2.2;
    o.trimSettleSeconds = 0.02;
    startSim(o);
    // Averages 40 injection times over 10 samples, skipping any sample of the wrong size; returns
    // 0 if none were usable.
    auto meanPetrol = [&]() {
        double sum = 0;
        int n = 0;
        for (int i = 0; i < 10; ++i) {
            auto s = sample();
            for (int c = 0; c < 4 && s.size() == 82; ++c, ++n)
                sum += petrolMs(s, c);
        }
        return n ? sum / n : 0.0;
    };
    double onPetrol = meanPetrol();
    m_sim->setFuel(ESimFuel::Lpg);
    sleepMs(300);
    double onGas = meanPetrol();
    double d = onGas - onPetrol;
    EXPECT_NEAR(d, 2.2 - 1.0, 0.1);

    // Apply the calibration step: correction + d on every cylinder.
    int16_t raw = static_cast<int16_t>(std::lround((1.0 + d) / 0.004));
    Bytes corr;
    for (int k = 0; k < 8; ++k) {
        corr.push_back(static_cast<uint8_t>(static_cast<uint16_t>(raw) >> 8));
        corr.push_back(static_cast<uint8_t>(raw & 0xFF));
    }
    auto ack = m_client->transact(15, corr);
    ASSERT_TRUE(ack);
    ASSERT_EQ(ack->payload.at(0), 4);
    sleepMs(300);
    EXPECT_NEAR(meanPetrol() - onPetrol, 0.0, 0.1);
}

// 0xFF83 is -125 in 16-bit two's complement. The sample field at 20 expects 65535 - 20, the
// bitwise complement of 20.
TEST_F(SimProtocol, NegativeCorrectionTravelsAsTheComplement) {
    startSim();
    Bytes corr;
    for (int k = 0; k < 8; ++k) {  // -0.5 ms = -125 steps of 0.004
        corr.push_back(0xFF);
        corr.push_back(0x83);
    }
    ASSERT_TRUE(m_client->transact(15, corr));
    auto s = sample();
    ASSERT_EQ(s.size(), 82u);
    EXPECT_EQ(be16(s, 20), 65535 - 20) << "-0.5 ms is -20 steps of 0.025 ms";
}

// Map screens: a held operating point shows in every sample until the next engine line.
TEST_F(SimProtocol, AHeldOperatingPointShowsInTheSample) {
    startSim();
    ASSERT_EQ(m_sim->command("engine off"), "OK");
    struct {
        const char* line;
        double rpm, ms;
    } cases[] = {{"point 2600 5.5", 2600, 5.5}, {"point 7600 14.5", 7600, 14.5}, {"point 700 0", 700, 0}};
    for (const auto& c : cases) {
        ASSERT_EQ(m_sim->command(c.line), "OK");
        for (int i = 0; i < 3; ++i) {
            auto s = sample();
            ASSERT_EQ(s.size(), 82u);
            EXPECT_NEAR(rpm(s), c.rpm, c.rpm * 0.01) << c.line;
            EXPECT_NEAR(petrolMs(s, 0), c.ms, 0.03 + c.ms * 0.015) << c.line;
        }
    }
    ASSERT_EQ(m_sim->command("engine idle"), "OK");
    EXPECT_LT(rpm(sample()), 900) << "an engine line ends the hold";
    // rfind("ERROR", 0) == 0 only checks that the answer starts with ERROR.
    for (const char* bad : {"point 100 3", "point 3000 30", "point x 3", "point 3000"})
        EXPECT_EQ(m_sim->command(bad).rfind("ERROR", 0), 0u) << bad;
}
