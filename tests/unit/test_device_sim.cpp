// The device commands and live diagnostics against the simulated controller on
// a real pseudo-terminal.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "data/blockcodec.h"
#include "data/tempertable.h"
#include "device_fixture.h"
#include "lang/language.h"
#include "link/diagfile.h"
#include "link/drivesink.h"
#include "sim_port.h"
#include "simcontroller.h"

using namespace devtest;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace {

// Gives each test a device on the simulator's pseudo-terminal, with a host that records the
// device's callbacks. start must run before sim is used; sim stays null until then, which TearDown
// and the restarting tests check for.
class CSimDeviceFixture : public ::testing::Test {
protected:
    // A zero seed becomes 42, so a simulator run can be repeated. readTimeoutMs goes to
    // startSimOnPort with the port.
    void start(SSimOptions o = {}, uint32_t readTimeoutMs = 150) {
        if (!o.seed)
            o.seed = 42;
        sim = startSimOnPort(dev.port(), o, readTimeoutMs);
        dev.setUiHost(&host);
    }
    void setReadTimeout(uint32_t ms) { setReadTimeoutMs(dev.port(), ms); }
    // Stops diagnostics first, then closes the port, then stops the simulator last.
    void TearDown() override {
        dev.stopDiagnostics();
        dev.port().close();
        if (sim)
            sim->stop();
    }
    // Identification, version and the blocks the conversions depend on.
    void readIdentity() {
        ASSERT_TRUE(dev.identifyDevice());
        ASSERT_TRUE(dev.readVersion());
        ASSERT_TRUE(dev.readSensorsSetup());
        ASSERT_TRUE(dev.readAdvancedSetup());
    }
    // The raw bytes of each request the simulator has logged, in the order received, so that whole
    // frames can be compared.
    std::vector<Bytes> wires() const {
        std::vector<Bytes> w;
        for (const auto& r : sim->requests())
            w.push_back(r.wire);
        return w;
    }

    CRecordingUiHost host;
    CLPGDevice dev;
    std::unique_ptr<CSimController> sim;
};

long long msSince(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

}  // namespace

// ---- commands ------------------------------------------------------------------------------------

class DeviceSim : public CSimDeviceFixture {};

TEST_F(DeviceSim, RequestsOnTheWireByteForByte) {
    start();
    // These settings shape the block that writeAdv sends; settingsChanged follows the edits before
    // the expected block is encoded.
    dev.settings().m_devInfo.m_version = 0x300;
    dev.settings().m_adv.m_pwm = 50;
    dev.settings().m_adv.m_injGroups = {0x55, 0xAA, 0, 0, 0, 0, 0, 0};
    dev.settingsChanged();
    Bytes adv(kAdvBlockSize);
    encodeAdv(dev.settings(), adv.data(), 0);
    EXPECT_EQ(adv[2], 40);  // the controller keeps the value less 10
    EXPECT_EQ(Bytes(adv.begin() + 8, adv.begin() + 10), (Bytes{0x55, 0xAA}));
    // Two address bytes followed by 32 bytes that readMemoryChunk fills from the controller's
    // memory.
    uint8_t chunk[34] = {0x40, 0x01};  // address 320, host order
    // The -5 goes out as 95 in the map-cell frame expected below.
    auto cell = CLPGDevice::mapCellRequest(3, 4, -5);
    struct SCase {
        const char* name;
        std::function<bool()> run;
        Bytes frame;
    };
    // Each command paired with the single frame it must put on the line. Queries are built by
    // queryFrame from a code and an optional argument, and block writes by frameBytes from a code
    // and a payload.
    const SCase cases[] = {
        {"query", [&] { return dev.readVersion(); },
         {0xAA, 0x55, 0x06, 0x02, 0x0D, 0, 0, 0, 0, 0, 0x00, 0x16}},
        {"block write", [&] { return dev.writeAdv(); }, CReplyScript::frameBytes(4, adv)},
        {"memory chunk", [&] { return dev.readMemoryChunk(chunk); }, queryFrame(11, 320)},
        {"map cell", [&] { return dev.setMapCell(cell.data()); }, CReplyScript::frameBytes(14, {3, 4, 95, 0})},
        {"service mask", [&] { return dev.setServiceMask(0x81); }, queryFrame(23, 0x81)},
        {"fuel switch", [&] { return dev.switchToLPG(); }, queryFrame(1)},
        {"live sample", [&] { CDiag s; return dev.readDiag(s) == 0; }, queryFrame(36)},
        {"programming", [&] { return dev.enterProgramming(); },
         CReplyScript::frameBytes(250, {'Q', 'K', '4', '1', '8', '2', '7', '3'})},
    };
    // The log is cleared before each command, so an answered command must have sent exactly one
    // frame, with no retry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim->clearRequests();
        EXPECT_TRUE(c.run());
        EXPECT_EQ(wires(), std::vector<Bytes>{c.frame});
    }
    // The memory chunk came back whole: address and the map's first 32 bytes.
    EXPECT_EQ(chunk[0], 0x40);
    // The address bytes are left as sent, and the 32 bytes that follow match the simulator's
    // memory from 320 on.
    EXPECT_EQ(chunk[1], 0x01);
    EXPECT_EQ(Bytes(chunk + 2, chunk + 34), sim->memory(320, 32));
}

// Each command's attempts when the controller never answers, whether it stays
// silent or every reply it sends is lost on the line.
TEST_F(DeviceSim, AttemptsAgainstAControllerThatIsNotHeard) {
    // Silent means no reply at all; EveryReplyLost sets a drop rate of 1.0, so each reply is lost
    // on the line.
    enum class EFault { Silent, EveryReplyLost };
    uint8_t page[130] = {0x80, 0x00};
    struct SCase {
        const char* name;
        EFault fault;
        std::function<bool()> run;
        size_t attempts;
    };
    // The expected attempt count per command differs: 10 for readStatistic and writeAdv, 3 for
    // identifyDevice, writeFlashPage and finishProgramming, and 1 for enterProgramming and
    // readDiag.
    const SCase cases[] = {
        {"readStatistic", EFault::Silent, [&] { return dev.readStatistic(); }, 10},
        {"identifyDevice", EFault::Silent, [&] { return dev.identifyDevice(); }, 3},
        {"writeFlashPage", EFault::Silent, [&] { return dev.writeFlashPage(page); }, 3},
        {"enterProgramming", EFault::Silent, [&] { return dev.enterProgramming(); }, 1},
        {"readDiag", EFault::Silent, [&] { CDiag s; return dev.readDiag(s) == 0; }, 1},
        {"writeAdv", EFault::EveryReplyLost, [&] { return dev.writeAdv(); }, 10},
        {"finishProgramming", EFault::EveryReplyLost, [&] { return dev.finishProgramming(); }, 3},
    };
    for (EFault fault : {EFault::Silent, EFault::EveryReplyLost}) {
        SSimOptions o;
        if (fault == EFault::Silent)
            o.silent = true;
        else
            o.dropRate = 1.0;
        // A new simulator is needed for each fault kind, so the old port and simulator are shut
        // first. On the first pass sim is still null.
        dev.port().close();
        if (sim)
            sim->stop();
        start(o);
        for (const auto& c : cases) {
            if (c.fault != fault)
                continue;
            SCOPED_TRACE(c.name);
            sim->clearRequests();
            // Each command must fail, and the log must show exactly its number of attempts.
            EXPECT_FALSE(c.run());
            EXPECT_EQ(sim->requests().size(), c.attempts);
        }
    }
}

TEST_F(DeviceSim, FuelSwitchPausesHalfASecondBeforeEachAttempt) {
    start();
    // The first two replies are lost, so the third attempt succeeds. That makes three requests,
    // each after a 500 ms pause, so the call takes at least 1500 ms.
    sim->dropNext(2);
    const auto t = Clock::now();
    ASSERT_TRUE(dev.switchToLPG());
    EXPECT_GE(msSince(t), 3 * 500);
    auto log = sim->requests();
    ASSERT_EQ(log.size(), 3u);
    // The gaps are checked against 0.495 s rather than 0.5, which leaves 5 ms for timing slack in
    // the simulator's timestamps.
    for (size_t i = 1; i < log.size(); ++i)
        EXPECT_GE(log[i].atSeconds - log[i - 1].atSeconds, 0.495) << i;
    EXPECT_EQ(sim->fuelMode(), ESimFuelMode::Lpg);
}

TEST_F(DeviceSim, RefusedWriteIsRetried) {
    start();
    dev.settings().m_mainCorr.m_mainCorr[0] = 1.2;
    // Two refusals followed by an acceptance give three block-15 writes.
    sim->refuseNext(2);
    ASSERT_TRUE(dev.writeMainCorr());
    EXPECT_EQ(sim->requestCount(15), 3u);
    // The block as the controller keeps it is the one sent: each factor
    // divided by 0.004 (1.2 -> 300, 1.0 -> 250), held in host order (the
    // frame layer swaps the eight words to big-endian on the line).
    const Bytes sent{0x2C, 0x01, 0xFA, 0x00, 0xFA, 0x00, 0xFA, 0x00, 0xFA, 0x00, 0xFA, 0x00, 0xFA, 0x00, 0xFA, 0x00};
    EXPECT_EQ(sim->block(ESimBlock::MainCorrection), sent);
}

TEST_F(DeviceSim, MapImageWithACheckValueOffByOneIsRefused) {
    start();
    ASSERT_TRUE(dev.readInjMapTable());
    auto image = sim->mapImage();
    CLPGSettings expect;
    ASSERT_TRUE(decodeMapImage(image.data(), expect));
    EXPECT_EQ(dev.settings().m_injMapTable, expect.m_injMapTable);

    // A local edit that a failed read must not overwrite: the snapshot below includes it.
    dev.settings().m_injMapTable[1][1] = 33;
    const CLPGSettings before = dev.settings();
    // The check value sits big-endian at bytes 286 and 287 of the image. Adding one makes it wrong
    // by exactly one, and the image starts at address 320 in memory.
    const uint16_t bad = static_cast<uint16_t>(((image[286] << 8) | image[287]) + 1);
    ASSERT_TRUE(sim->setMemory(320 + 286, {uint8_t(bad >> 8), uint8_t(bad)}));
    EXPECT_FALSE(dev.readInjMapTable());
    EXPECT_EQ(dev.settings(), before);

    // Read as a cut write left it: the cells and flags as the controller holds
    // them, said to fail the check value.
    ASSERT_TRUE(sim->setMemory(320, {0x64 + 9}));
    // Even with a failed check, readInjMapImage stores the cells and the flags byte at 285 from
    // memory. That is why [1][1] returns to the controller's value rather than the 33 set locally.
    EXPECT_EQ(dev.readInjMapImage(), CLPGDevice::EMapRead::CheckFailed);
    EXPECT_EQ(dev.settings().m_injMapTable[0][0], 9);
    EXPECT_EQ(dev.settings().m_injMapTable[1][1], expect.m_injMapTable[1][1]);
    EXPECT_EQ(dev.settings().m_corrMap.m_flags, image[285]);
    // The check value is recomputed over the edited image, after which the same memory reads as
    // valid.
    image[0] = 0x64 + 9;
    const uint16_t fits = mapImageCheckValue(image.data());
    ASSERT_TRUE(sim->setMemory(320 + 286, {uint8_t(fits >> 8), uint8_t(fits)}));
    EXPECT_EQ(dev.readInjMapImage(), CLPGDevice::EMapRead::Read);
}

TEST_F(DeviceSim, VersionWithPlainAndEncipheredSerials) {
    struct SCase {
        std::string serial;
        bool enciphered;
    };
    const SCase cases[] = {{"QKR1000025", false}, {"ab4567", true}, {"XY12-0007", true},
                           {"SN000027", true}};  // enciphered form holds a zero byte
    // A new simulator for each serial form. The version, injector count and production date must
    // come through the same in every case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serial);
        SSimOptions o;
        o.serial = c.serial;
        o.encipheredSerial = c.enciphered;
        o.version = 0x301;
        o.injectors = 6;
        if (sim) {
            dev.port().close();
            sim->stop();
        }
        start(o);
        ASSERT_TRUE(dev.readVersion());
        const CDevInfo& d = dev.settings().m_devInfo;
        EXPECT_EQ(d.m_serial, c.serial);
        EXPECT_EQ(d.m_version, 0x301);
        EXPECT_EQ(d.m_injCount, 6);
        EXPECT_EQ(d.m_prodDate, "21/06/2008");
    }
}

// Bytes 0x16000 long filled with i ^ (i >> 7), so a page copied from the wrong offset would not
// match.
TEST_F(DeviceSim, FirmwareWithTenPagesReachesOnlyWords0x80And0xC0) {
    start();
    std::vector<uint8_t> image(0x16000);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i ^ (i >> 7));
    ASSERT_TRUE(dev.enterProgramming());
    ASSERT_TRUE(dev.writeFirmware(image, 10));
    auto pages = sim->pages();
    std::set<uint16_t> words;
    // Pages are keyed by word address: word w starts at byte 2 * w, and each page holds 128 bytes.
    for (const auto& [w, bytes] : pages) {
        words.insert(w);
        EXPECT_EQ(bytes, Bytes(image.begin() + 2 * w, image.begin() + 2 * w + 128)) << w;
    }
    EXPECT_EQ(words, (std::set<uint16_t>{0x80, 0xC0}));
    // Command 251 is sent once per page written, two pages here.
    EXPECT_EQ(sim->requestCount(251), 2u);
    EXPECT_TRUE(dev.finishProgramming());
    EXPECT_TRUE(dev.restartDevice());
}

TEST_F(DeviceSim, PetrolWaitGivesUpAfterTheChangeoverTime) {
    SSimOptions o;
    o.injectors = 4;
    // A 60 s changeover delay means petrol is never reported within the wait.
    o.fuelDelayMin = 60s;  // the controller never gets round to petrol
    o.fuelDelayMax = 60s;
    start(o);
    sim->setEngine(ESimEngine::Idle);
    sim->setFuel(ESimFuel::Lpg);
    ASSERT_TRUE(dev.readVersion());
    ASSERT_EQ(dev.settings().m_devInfo.m_injCount, 4);
    dev.settings().m_base.m_emulatorDelay = 0.5;
    sim->clearRequests();
    const auto t = Clock::now();
    EXPECT_FALSE(dev.switchToPetrolAndWait());
    const long long took = msSince(t);
    // The petrol request with its half-second pause, then the floor of the wait.
    EXPECT_GE(took, 500 + CLPGDevice::kPetrolWaitFloorMs);
    EXPECT_LT(took, 500 + CLPGDevice::kPetrolWaitFloorMs + CLPGDevice::kPetrolWaitLinkMs + 500);
    // The petrol request goes out once, while live samples (query 36) keep being polled during the
    // wait, at least 30 of them.
    EXPECT_EQ(sim->queryCount(2), 1u);
    EXPECT_GE(sim->queryCount(36), 30u);
}

TEST_F(DeviceSim, PetrolWaitOutlastsASlowChangeoverWithAShortDelay) {
    // A 0.1 s emulator delay on four injectors once gave up after 0.34 s; the
    // controller here needs 0.8 to 1.2 s.
    SSimOptions o;
    o.injectors = 4;
    o.fuelDelayMin = 800ms;
    o.fuelDelayMax = 1200ms;
    start(o);
    sim->setEngine(ESimEngine::Idle);
    ASSERT_TRUE(dev.readVersion());
    dev.settings().m_base.m_emulatorDelay = 0.1;
    // The same changeover three times, each from LPG, so a lucky delay draw cannot pass the test
    // alone.
    for (int i = 0; i < 3; ++i) {
        sim->setFuel(ESimFuel::Lpg);
        EXPECT_TRUE(dev.switchToPetrolAndWait()) << i;
        EXPECT_EQ(sim->fuel(), ESimFuel::Petrol) << i;
    }
}

TEST_F(DeviceSim, PetrolWaitEndsWhenTheControllerIsOnPetrol) {
    start();
    sim->setEngine(ESimEngine::Idle);
    sim->setFuel(ESimFuel::Lpg);
    ASSERT_TRUE(dev.readVersion());
    dev.settings().m_base.m_emulatorDelay = 2.0;  // a wait of 8 s allowed
    const auto t = Clock::now();
    EXPECT_TRUE(dev.switchToPetrolAndWait());
    EXPECT_EQ(sim->fuel(), ESimFuel::Petrol);
    // The bound allows 500 ms for the request pause, 800 ms for the changeover and 1000 ms of
    // slack, well short of the allowed wait.
    EXPECT_LT(msSince(t), 500 + 800 + 1000) << "ends once petrol is reported";
}

// (Every block written reading back the same: test_device_blocks.cpp.)

// ---- live diagnostics ------------------------------------------------------------------------------

namespace {

// Splits on tabs with getline. An empty line gives no fields, and a trailing tab adds no empty
// last field.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t'))
        out.push_back(field);
    return out;
}

// The 24 values of a recording line worked out from the raw sample, unrounded.
std::vector<double> expectedValues(const CDiag& d, const SDiagSettings& s) {
    // Little-endian 16-bit value at a byte offset of the raw sample.
    auto u16 = [&](size_t off) { return static_cast<double>(d.data()[off] | (d.data()[off + 1] << 8)); };
    std::vector<double> v;
    v.push_back(d.byte(0));
    const double period = u16(16);
    // Field 1 is 4800000 divided by the period at offset 16, for example 4000 gives 1200. A zero
    // period gives 0 instead of dividing by zero.
    v.push_back(period ? 4800000.0 / period : 0.0);
    for (int c = 0; c < 8; ++c) {
        // Each of the 8 channels has two candidate pairs, k = 2c and 2c + 1, whose petrol times
        // sit at 18 + 8c and 22 + 8c. The pair with the larger petrol time is used, and a tie
        // picks 2c.
        int k = u16(18 + 8 * c) < u16(22 + 8 * c) ? 2 * c + 1 : 2 * c;
        const double petrol = u16(18 + 4 * k) * 0.025;
        double diff = u16(20 + 4 * k);
        // A difference above 60000 counts as negative: 65530 becomes -5, which lowers the gas time
        // by 0.125.
        if (diff > 60000)
            diff = -(65535 - diff);
        v.push_back(petrol);
        v.push_back(petrol + diff * 0.025);
    }
    auto pressure = [](double raw) {
        // The raw byte is scaled to volts out of 5, then divided by 5, less 0.04, over 0.004. Raw
        // 255 gives 240, and raw 10 comes out slightly negative, so it is clamped to 0.
        const double p = (raw * 5 / 255 / 5 - 0.04) / 0.004;
        return p > 0 ? p : 0.0;
    };
    v.push_back(pressure(d.byte(8)));
    // Flag 0x10 in the advanced settings chooses between a linear scale of byte 10 and 101 less
    // its rounded pressure.
    v.push_back((s.advancedFlags & 0x10) ? (d.byte(10) / 255.0 + 0.00842) / 0.002421
                                          : 101 - std::round(pressure(d.byte(10))));
    v.push_back(temperTableValue(d.byte(3), s.gasColumn));
    v.push_back(temperTableValue(d.byte(2), s.engineColumn));
    // Bytes 6 and 7 are scaled to 0 to 5. Byte 7 counts only when lambdaSecond is set and is 0
    // otherwise, which makes 24 values in all.
    v.push_back(d.byte(6) * 5 / 255.0);
    v.push_back(s.lambdaSecond ? d.byte(7) * 5 / 255.0 : 0.0);
    return v;
}

// How far a printed value may be from the exact one: half its last digit
// (twice that for the gas time, which adds to a rounded petrol time).
const double kTolerance[24] = {0,    0.5,  0.005, 0.01, 0.005, 0.01, 0.005, 0.01, 0.005, 0.01, 0.005, 0.01,
                               0.005, 0.01, 0.005, 0.01, 0.005, 0.01, 0.5,  0.5,  0.5,  0.5,  0.05,  0.05};

}  // namespace

// Live-diagnostics tests share the same fixture.
class DiagSim : public CSimDeviceFixture {};

TEST_F(DiagSim, AboutEightSamplesASecondAtTheRealBaudRate) {
    SSimOptions o;
    o.baudPacing = true;
    // Baud pacing with a 1000 ms read timeout, so the rate reflects line time rather than
    // timeouts.
    start(o, 1000);
    readIdentity();
    ASSERT_TRUE(dev.startLiveView());
    // Measure from the first sample on, over three seconds.
    ASSERT_TRUE([&] {
        const auto end = Clock::now() + 3s;
        while (dev.diagData().sampleCount() == 0 && Clock::now() < end)
            std::this_thread::sleep_for(2ms);
        return dev.diagData().sampleCount() > 0;
    }());
    const auto t0 = Clock::now();
    const size_t n0 = dev.diagData().sampleCount();
    std::this_thread::sleep_for(3s);
    const size_t n1 = dev.diagData().sampleCount();
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    const double rate = (n1 - n0) / seconds;
    // The rate goes into the test report as a property and is printed too.
    RecordProperty("samples_per_second", std::to_string(rate));
    std::printf("measured %.2f samples/s\n", rate);
    // One 100 ms pause plus about 26 ms on the wire per sample: 7.9 a second.
    EXPECT_GT(rate, 6.0);
    EXPECT_LT(rate, 9.5);
}

TEST_F(DiagSim, SilentControllerEndsThePollingAfterTheEleventhFailure) {
    // A 200 ms read timeout keeps each failed poll short.
    start({}, 200);
    readIdentity();
    // Marked connected, so that losing the link has a state to leave and a host call to make.
    dev.setConnected(true);
    ASSERT_TRUE(dev.startLiveView());
    const auto deadline = Clock::now() + 5s;
    while (dev.diagData().sampleCount() < 3 && Clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    ASSERT_GE(dev.diagData().sampleCount(), 3u);
    ASSERT_EQ(sim->command("silent on"), "OK");
    sim->clearRequests();
    ASSERT_TRUE(dev.waitDiagnosticsEnded(10s));
    // Up to one sample may have been on its way when the line went quiet.
    const size_t polled = sim->queryCount(36);
    // Eleven failures end the polling, and up to one more request may have been sent before the
    // line went quiet.
    EXPECT_GE(polled, 11u);
    EXPECT_LE(polled, 12u);
    // Ending the polling reports one lost link, marks the device disconnected and empties the
    // sample store, with the failure count left at 11.
    EXPECT_EQ(host.linkLostCount, 1);
    EXPECT_FALSE(dev.isConnected());
    EXPECT_EQ(dev.diagData().sampleCount(), 0u);
    EXPECT_EQ(dev.diagFailureCount(), 11);

    // A new thread with the counter left at 11 ends at its first failed sample.
    sim->clearRequests();
    ASSERT_TRUE(dev.startLiveView());
    ASSERT_TRUE(dev.waitDiagnosticsEnded(5s));
    EXPECT_EQ(sim->queryCount(36), 1u);
    EXPECT_EQ(host.linkLostCount, 2);
}

TEST_F(DiagSim, RecordingHasOneLinePerSampleInTheRecordingFormat) {
    start();
    readIdentity();
    sim->setEngine(ESimEngine::Drive);
    sim->setFuel(ESimFuel::Lpg);
    // mkdtemp replaces the Xs in place, so the template must be a writable array.
    char tmpl[] = "/tmp/q385-rec-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const std::string path = dir + "/drive.txt";
    ASSERT_TRUE(dev.startDiagnostics(path));
    const auto deadline = Clock::now() + 5s;
    while (dev.diagData().sampleCount() < 10 && Clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(dev.stopDiagnostics());
    std::vector<CDiag> samples;
    dev.diagData().copySamples(0, 1000, samples);
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    ASSERT_GE(samples.size(), 10u);
    // The recording must have one line per stored sample, in the same order.
    ASSERT_EQ(lines.size(), samples.size());
    const SDiagSettings s = dev.diagSettings();
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const auto fields = splitTabs(lines[i]);
        ASSERT_EQ(fields.size(), 24u);
        const auto expect = expectedValues(samples[i], s);
        for (size_t f = 0; f < 24; ++f)
            EXPECT_NEAR(std::stod(fields[f]), expect[f], kTolerance[f] + 1e-9) << "field " << f;
    }
    fs::remove_all(dir);
}

namespace {
// Counts the samples handed over for keeping, and their sequence numbers.
class CCountingSink : public IDriveSink {
public:
    // The mutex guards the list, since keep and sequences may run on different threads.
    void keep(const CDiag& sample, const SDiagSettings&) override {
        std::lock_guard lock(m_lock);
        m_sequences.push_back(sample.sequence());
    }
    std::vector<uint32_t> sequences() const {
        std::lock_guard lock(m_lock);
        return m_sequences;
    }

private:
    mutable std::mutex m_lock;
    std::vector<uint32_t> m_sequences;
};

// Polls every 5 ms for up to 5 s and reports whether the store reached n samples.
bool waitForSamples(CLPGDevice& dev, size_t n) {
    const auto deadline = Clock::now() + 5s;
    while (dev.diagData().sampleCount() < n && Clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    return dev.diagData().sampleCount() >= n;
}
}  // namespace

TEST_F(DiagSim, EveryLiveSampleOfTheControllerIsKeptButNoReplayedOrMadeUpOne) {
    start();
    readIdentity();
    sim->setEngine(ESimEngine::Drive);
    CCountingSink sink;
    dev.setDriveSink(&sink);
    ASSERT_TRUE(dev.startLiveView());
    ASSERT_TRUE(waitForSamples(dev, 8));
    ASSERT_TRUE(dev.stopDiagnostics());
    std::vector<CDiag> stored;
    dev.diagData().copySamples(0, 1000, stored);
    std::vector<uint32_t> polled;
    for (const CDiag& s : stored)
        polled.push_back(s.sequence());
    // The sink must see the stored samples' sequence numbers exactly, with no gaps, repeats or
    // reordering.
    EXPECT_EQ(sink.sequences(), polled) << "each sample once, in order";

    // A replay's samples come from a recording: none is kept.
    const size_t kept = sink.sequences().size();
    dev.beginReplay();
    ASSERT_TRUE(dev.startLiveView());
    // The replay's newest sample, once the polling thread has cleared the store.
    const auto deadline = Clock::now() + 5s;
    // The polling thread clears the store on start. Whenever it is empty, the last live sample is
    // added back, standing for a replayed one, until four are present.
    while (dev.diagData().sampleCount() < 4 && Clock::now() < deadline) {
        if (dev.diagData().sampleCount() == 0)
            dev.diagData().addSample(stored.back());
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_GE(dev.diagData().sampleCount(), 4u);
    ASSERT_TRUE(dev.stopDiagnostics());
    dev.endReplay();
    // Nor a demonstration's.
    dev.setDemo(true);
    ASSERT_TRUE(dev.startLiveView());
    ASSERT_TRUE(waitForSamples(dev, 4));
    ASSERT_TRUE(dev.stopDiagnostics());
    dev.setDemo(false);
    // Neither the replay nor the demonstration added to the sink.
    EXPECT_EQ(sink.sequences().size(), kept);
    // The sink is local to this test while dev lives on until TearDown, so the device's pointer to
    // it is cleared first.
    dev.setDriveSink(nullptr);
}
