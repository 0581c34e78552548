// The table-driven block read and write, against the simulated controller on a
// real pseudo-terminal and against the demonstration controller, and the write
// guard in front of every command that changes the controller.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "block_walk.h"
#include "device_fixture.h"
#include "lang/language.h"
#include "data/blocktable.h"
#include "sim_port.h"
#include "simcontroller.h"

using namespace devtest;

namespace {

// Every block, its numbers as the controller knows them.
struct SBlockCase {
    // The block as the device library names it.
    EBlock block;
    // The same block in the simulator's terms, used to drop its reads or refuse its writes.
    ESimBlock simBlock;
    uint8_t query;        // the read request's query code
    uint8_t command;      // the read reply's command and the write request's
    size_t writeLength;   // the write request's length; 0: read only
};

// Eight blocks besides the map, which is checked on its own, so the block table must hold one row
// more than this list. The Version and Statistic rows have a write length of 0 and are read only.
const SBlockCase kBlockCases[] = {
    {EBlock::Version, ESimBlock::DeviceInfo, 13, 8, 0},
    {EBlock::Statistic, ESimBlock::Statistics, 17, 12, 0},
    {EBlock::Base, ESimBlock::Base, 7, 3, 28},
    {EBlock::Adv, ESimBlock::Advanced, 8, 4, 21},
    {EBlock::Extended, ESimBlock::Extended, 34, 26, 30},
    {EBlock::MainCorr, ESimBlock::MainCorrection, 22, 15, 16},
    {EBlock::SetupTimes, ESimBlock::SetupTimes, 12, 7, 42},
    {EBlock::Sensors, ESimBlock::Sensors, 14, 9, 28},
};
// The map, in controller memory: moved in chunks of query 11 and command 5.
constexpr size_t kMapImageBytes = 288;

// Counts the guard's questions and answers them as told.
class CCountingGuard final : public IWriteGuard {
public:
    // allow is the answer beforeWrite gives. asked counts every call, so a test can check that
    // each write attempt asks exactly once.
    bool allow = true;
    int asked = 0;
    std::vector<std::string> events;
    bool beforeWrite() override {
        ++asked;
        return allow;
    }
    // Stores each event as "kind:ok" or "kind:failed". The detail text is not kept.
    void recordEvent(const std::string& kind, bool ok, const std::string&) override {
        events.push_back(kind + (ok ? ":ok" : ":failed"));
    }
};

class DeviceBlocks : public ::testing::Test {
protected:
    // The fixed seed makes the simulator's record the same on every run. The timeout bounds each
    // wait for a reply, and the 60 ms used by the failure test keeps its repeated dropped reads
    // short. The host and the guard are attached before any test talks to the device.
    void startSim(uint32_t readTimeoutMs = 150) {
        SSimOptions o;
        o.seed = 7;
        sim = startSimOnPort(dev.port(), o, readTimeoutMs);
        dev.setUiHost(&host);
        dev.setWriteGuard(&guard);
    }
    // Diagnostics stop before the port closes, and the simulator stops after it. The CNG switch is
    // a global setting, reset to false so that one test's writes cannot change the next test's
    // result.
    void TearDown() override {
        dev.stopDiagnostics();
        dev.port().close();
        if (sim)
            sim->stop();
        setCngSwitch(false);
    }

    CRecordingUiHost host;
    CCountingGuard guard;
    CLPGDevice dev;
    std::unique_ptr<CSimController> sim;
};

}  // namespace

// Each writable block must have an encoder, and each read-only block must have none.
TEST(DeviceBlockTable, EveryBlockHasOneRowInItsOwnPlace) {
    ASSERT_EQ(blockTable().size(), std::size(kBlockCases) + 1);
    const SBlockEntry& map = blockEntry(EBlock::InjMap);
    EXPECT_EQ(map.block, EBlock::InjMap);
    EXPECT_EQ(map.query, 11);
    EXPECT_EQ(map.command, 5);
    EXPECT_EQ(map.memoryAddress, 320);
    EXPECT_EQ(map.readSize, kMapImageBytes);
    EXPECT_EQ(map.writeSize, kMapImageBytes);
    for (const SBlockCase& c : kBlockCases) {
        const SBlockEntry& e = blockEntry(c.block);
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.block, c.block);
        EXPECT_EQ(e.query, c.query);
        EXPECT_EQ(e.command, c.command);
        EXPECT_EQ(e.writeSize, c.writeLength);
        EXPECT_EQ(e.encode != nullptr, c.writeLength != 0);
    }
    // The temperatures of the base and advanced blocks are coded in the sensors' columns.
    EXPECT_EQ(blockEntry(EBlock::Base).needs, blockBit(EBlock::Sensors));
    EXPECT_EQ(blockEntry(EBlock::Adv).needs, blockBit(EBlock::Sensors));
    EXPECT_EQ(blockEntry(EBlock::Extended).needs, blockBit(EBlock::Version));
}

// Each read must send exactly one frame, that block's query frame. Each write of a writable block
// must ask the guard once and send one frame of six bytes more than the payload, with the payload
// length at byte 2 and the command at byte 3. For the base block that is 28 + 6 = 34 bytes.
TEST_F(DeviceBlocks, EveryBlockMovesWithItsOwnNumbersOnTheWire) {
    startSim();
    ASSERT_TRUE(dev.identifyDevice());
    for (const SBlockCase& c : kBlockCases) {
        SCOPED_TRACE(blockEntry(c.block).name);
        sim->clearRequests();
        ASSERT_TRUE(dev.readBlock(c.block));
        auto requests = sim->requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].wire, queryFrame(c.query));

        sim->clearRequests();
        const int asked = guard.asked;
        // A read-only block is refused before the guard is asked or any byte is sent.
        if (c.writeLength == 0) {
            EXPECT_FALSE(dev.writeBlock(c.block)) << "a read-only block is never written";
            EXPECT_TRUE(sim->requests().empty());
            EXPECT_EQ(guard.asked, asked);
            continue;
        }
        ASSERT_TRUE(dev.writeBlock(c.block));
        EXPECT_EQ(guard.asked, asked + 1);
        requests = sim->requests();
        ASSERT_EQ(requests.size(), 1u);
        const std::vector<uint8_t>& w = requests[0].wire;
        ASSERT_EQ(w.size(), c.writeLength + 6);
        EXPECT_EQ(w[2], c.writeLength);
        EXPECT_EQ(w[3], c.command);
    }
}

// Every block written from a record reads back the same into a fresh device,
// for records that change fields of every block (temperatures the sensor
// table holds exactly, so that they read back as written).
TEST_F(DeviceBlocks, EveryBlockWrittenReadsBackTheSameIntoAFreshDevice) {
    // change edits the record before writing. check adds per-case checks beyond the common
    // comparison of every written block. cng is the expected state of the CNG switch after both
    // the write and the read-back.
    struct SCase {
        const char* name;
        std::function<void(CLPGSettings&)> change;
        std::function<void(const CLPGSettings&)> check;  // what came back
        bool cng;  // the extended block carries the CNG bit into the texts
    };
    const SCase cases[] = {
        {"speeds, groups and capacity",
         [](CLPGSettings& s) {
             s.m_sensorsSetup.m_fuelHalf = 170;
             s.m_base.m_switchRPM = 1800;
             s.m_adv.m_injGroups = {0x0F, 0, 0, 0, 0, 0, 0, 0};
             s.m_advancedSetup.m_engineCapacity = 1600;
             s.m_mainCorr.m_mainCorr = {1.2, 0.9, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
             s.setupTimes1(2) = 12;
         },
         [](const CLPGSettings& r) {
             EXPECT_EQ(r.m_sensorsSetup.m_fuelHalf, 170);
             EXPECT_EQ(r.m_base.m_switchRPM, 1800);
             EXPECT_EQ(r.m_adv.m_injGroups[0], 0x0F);
             EXPECT_EQ(r.m_advancedSetup.m_engineCapacity, 1600);
             EXPECT_DOUBLE_EQ(r.m_mainCorr.m_mainCorr[0], 1.2);
         },
         false},
        {"sensor columns 1 and 3, installation data, map",
         [](CLPGSettings& s) {
             s.m_sensorsSetup.m_temprEngineSensor = 1;
             s.m_sensorsSetup.m_temprLPGSensor = 3;
             s.m_sensorsSetup.m_fuelHalf = 170;
             s.m_sensorsSetup.m_lambdaType = 2;
             s.m_sensorsSetup.m_lambdaEmulatorTable[0] = 0.2;
             s.m_base.m_switchTempr = 42;
             s.m_base.m_temprRef = 31;
             s.m_base.m_temprBottom = 6;
             s.m_base.m_temprUpper = 17;
             s.m_base.m_maxTemprInside = 104;
             s.m_base.m_switchRPM = 1500;
             s.m_base.m_flags = 0x8A;
             s.m_adv.m_warmingUpperTempr = 57;
             s.m_adv.m_cutOffPressSwitch = 100;
             s.m_adv.m_injGroups = {0xFF, 0, 0, 0, 0, 0, 0, 0};
             s.m_mainCorr.m_mainCorr = {1.1, 0.9, 1.0, 1.0, 1.3, 1.0, 1.0, 0.7};
             s.setupTimes1(1) = 20;
             s.setupTimes2(19) = -15;
             s.m_tableMask = 0x0F;
             s.m_advancedSetup.m_switchCorr = 3;
             s.m_advancedSetup.m_advancedFlags = 0x13;
             s.m_advancedSetup.m_mountFlags = 1;
             s.m_advancedSetup.m_mountDate = "01/02/2015";
             s.m_advancedSetup.m_mountService = "AUTOGAZ";
             s.m_advancedSetup.m_engineCapacity = 1600;
             s.m_advancedSetup.m_injectorSize = 2.2;
             s.m_injMapTable[5][6] = -30;
             s.m_injMapTable[18][0] = 50;
             s.m_corrMap.m_flags = 1;
         },
         [](const CLPGSettings& r) {
             EXPECT_EQ(r.m_injMapTable[5][6], -30);
             EXPECT_EQ(r.m_advancedSetup.m_mountService, "AUTOGAZ");
         },
         false},
        {"CNG, the rows 60, 90, 120, 150 of the sensor table",
         [](CLPGSettings& s) {
             s.m_sensorsSetup.m_temprEngineSensor = 1;
             s.m_sensorsSetup.m_temprLPGSensor = 3;
             s.m_sensorsSetup.m_fuelFull = 50;
             s.m_sensorsSetup.m_lambdaEmulatorTable[3] = 0.8;
             s.m_base.m_switchRPM = 1600;
             s.m_base.m_switchTempr = 57;
             s.m_base.m_temprRef = 6;
             s.m_base.m_temprBottom = -4;
             s.m_base.m_temprUpper = 31;
             s.m_base.m_maxTemprInside = 71;
             s.m_base.m_emulatorDelay = 0.75;
             s.m_adv.m_pwm = 60;
             s.m_adv.m_warmingUpperTempr = 42;
             s.m_adv.m_injGroups = {0x55, 0xAA, 0, 0, 0, 0, 0, 0};
             s.m_mainCorr.m_mainCorr = {1.2, 0.8, 1.0, 1.04, 1.5, 0.6, 1.0, 1.0};
             s.setupTimes1(3) = -12;
             s.setupTimes2(20) = 30;
             s.m_tableMask = 0x81;
             s.m_advancedSetup.m_minimalLPGRPM = 600;
             s.m_advancedSetup.m_advancedFlags = 0x1A;
             s.m_advancedSetup.m_mountDate = "15/03/2012";
             s.m_advancedSetup.m_mountService = "WARSZTAT";
             s.m_injMapTable[2][2] = 7;
         },
         [](const CLPGSettings& r) { EXPECT_EQ(r.m_advancedSetup.m_minimalLPGRPM, 600); },
         true},
    };
    // Every block is read first, so each case starts from the controller's full record and changes
    // only the fields it names.
    startSim();
    ASSERT_TRUE(dev.identifyDevice());
    for (const SBlockCase& c : kBlockCases)
        ASSERT_TRUE(dev.readBlock(c.block));
    const CLPGSettings held = dev.settings();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case closes the port when it ends, so from the second case on the port is reopened
        // on the simulator's path with the same timeout.
        if (!dev.port().isOpen()) {
            dev.port().openPath(sim->portPath());
            setReadTimeoutMs(dev.port(), 150);
        }
        dev.settings() = held;
        c.change(dev.settings());
        // The CNG switch is cleared before the write, and again before the read-back, so each
        // check sees only what that one step set.
        setCngSwitch(false);
        ASSERT_TRUE(blockwalk::writeEveryBlock(dev));
        EXPECT_EQ(cngSwitch(), c.cng);
        // The record as it stands after the write is the reference that the fresh device's
        // read-back is compared against.
        const CLPGSettings written = dev.settings();
        dev.port().close();

        // The second device on the same pseudo-terminal starts from its own default record, so
        // matching values can only come from the controller's memory, not from dev.
        CLPGDevice other;
        other.port().openPath(sim->portPath());
        ASSERT_TRUE(other.identifyDevice());
        // The version is read before the other blocks because the extended block needs it.
        ASSERT_TRUE(other.readVersion());
        setCngSwitch(false);
        ASSERT_TRUE(blockwalk::readEveryWrittenBlock(other));
        EXPECT_EQ(cngSwitch(), c.cng);
        blockwalk::expectSameWrittenBlocks(other.settings(), written);
        c.check(other.settings());
        other.port().close();
    }
}

TEST_F(DeviceBlocks, AFailedReadLeavesTheRecordAndARefusedWriteFails) {
    startSim(60);
    ASSERT_TRUE(dev.identifyDevice());
    for (const SBlockCase& c : kBlockCases) {
        SCOPED_TRACE(blockEntry(c.block).name);
        // Every one of the device's kAttempts tries goes unanswered. The read must fail, leave the
        // record as it was, and send exactly kAttempts queries.
        sim->dropReads(c.simBlock, CLPGDevice::kAttempts);
        const CLPGSettings before = dev.settings();
        EXPECT_FALSE(dev.readBlock(c.block));
        EXPECT_EQ(dev.settings(), before);
        EXPECT_EQ(sim->queryCount(c.query), static_cast<size_t>(CLPGDevice::kAttempts));
        sim->clearRequests();
        if (c.writeLength == 0)
            continue;
        // A refused write is also sent kAttempts times before it fails. The refusal is lifted
        // afterwards so the next block is not affected.
        sim->refuseWrites(c.simBlock, true);
        EXPECT_FALSE(dev.writeBlock(c.block));
        EXPECT_EQ(sim->requestCount(c.command), static_cast<size_t>(CLPGDevice::kAttempts));
        sim->refuseWrites(c.simBlock, false);
        sim->clearRequests();
    }
}

// The same table against the three controllers: what the demonstration
// controller supports (every block read and write, a live sample) succeeds as
// on a line; a replay refuses every request without a byte on the line and
// gives the newest replayed sample, and the controller it stood in for works
// again once it ends.
TEST_F(DeviceBlocks, DemonstrationReplayAndSerialControllersPassTheSameTable) {
    startSim();
    ASSERT_TRUE(dev.identifyDevice());
    CLPGDevice demo;
    demo.setDemo(true);
    ASSERT_TRUE(demo.controllerTraits().cannedAnswers);
    ASSERT_FALSE(demo.port().isOpen());
    CDiag replayed;
    // A marker sample with first byte 0x5A and sequence 42. It is stored during each replay to
    // check that a live read returns the newest stored sample.
    replayed.data()[0] = 0x5A;
    replayed.data()[CDiag::kSequenceOffset] = 42;
    struct SKind {
        const char* name;
        CLPGDevice& device;
        bool replay;  // a recording stands in for the device's controller
    };
    // Serial, demonstration, and then each of them under a replay. SKind holds a reference, so
    // every copy still acts on the same device.
    for (SKind k : {SKind{"serial", dev, false}, SKind{"demonstration", demo, false},
                    SKind{"replay of the serial", dev, true}, SKind{"replay of the demonstration", demo, true}}) {
        SCOPED_TRACE(k.name);
        const SControllerTraits before = k.device.controllerTraits();
        if (k.replay) {
            // Stored samples are cleared before the replay. During the replay readDiag reports
            // kSampleOtherReply until the marker sample is added, and kSampleOk after.
            k.device.diagData().clearSamples();
            k.device.beginReplay();
            ASSERT_TRUE(k.device.isReplaying());
            // To the document the replay is the controller it stands in for.
            EXPECT_EQ(k.device.controllerTraits().onPort, before.onPort);
            EXPECT_EQ(k.device.controllerTraits().cannedAnswers, before.cannedAnswers);
            EXPECT_STREQ(k.device.controllerTraits().titleMark, before.titleMark);
        }
        sim->clearRequests();
        const CLPGSettings record = k.device.settings();
        for (const SBlockCase& c : kBlockCases) {
            SCOPED_TRACE(blockEntry(c.block).name);
            EXPECT_EQ(k.device.readBlock(c.block), !k.replay);
            if (c.writeLength)
                EXPECT_EQ(k.device.writeBlock(c.block), !k.replay);
        }
        CDiag sample;
        EXPECT_EQ(k.device.readDiag(sample), k.replay ? CLPGDevice::kSampleOtherReply : CLPGDevice::kSampleOk);
        EXPECT_EQ(k.device.switchToLPG(), !k.replay);
        // The codes are prefilled with 9, so a refused read shows it wrote nothing and a
        // successful one shows it wrote zeros.
        uint8_t errors[4] = {9, 9, 9, 9};
        EXPECT_EQ(k.device.readErrorCodes(errors), !k.replay);
        EXPECT_EQ(std::vector<uint8_t>(errors, errors + 4), std::vector<uint8_t>(4, k.replay ? 9 : 0));
        if (!k.replay)
            continue;
        // Nothing reached the line, the record is as it was, and a live
        // sample is the newest one the replay stored.
        EXPECT_TRUE(sim->requests().empty());
        EXPECT_EQ(k.device.settings(), record);
        k.device.diagData().addSample(replayed);
        CDiag got;
        EXPECT_EQ(k.device.readDiag(got), CLPGDevice::kSampleOk);
        EXPECT_EQ(got.data()[0], 0x5A);
        k.device.endReplay();
        EXPECT_FALSE(k.device.isReplaying());
        EXPECT_EQ(k.device.controllerTraits().cannedAnswers, before.cannedAnswers);
        // After endReplay the device has its earlier traits back and reads again.
        EXPECT_TRUE(k.device.readBlock(EBlock::Version));
    }
    // The demonstration's canned record, and its own fuel state.
    EXPECT_EQ(demo.settings().m_devInfo.m_version, 768);
    EXPECT_EQ(demo.settings().m_devInfo.m_serial, "ob001");
    EXPECT_EQ(demo.demoFuelState(), 3);
    EXPECT_EQ(dev.settings().m_devInfo.m_version, 0x300);
}

// Choosing a controller during a replay changes the one it stands in for;
// the replay stays until it ends.
TEST(DeviceReplay, ChoosingAControllerDuringAReplayWaitsForItsEnd) {
    CLPGDevice device;
    device.beginReplay();
    // setDemo during a replay changes the traits to canned answers at once, but reads still fail
    // until endReplay. After that, the demonstration record arrives.
    device.setDemo(true);
    EXPECT_TRUE(device.isReplaying());
    EXPECT_TRUE(device.controllerTraits().cannedAnswers);
    EXPECT_FALSE(device.readBlock(EBlock::Version));
    device.endReplay();
    EXPECT_FALSE(device.isReplaying());
    EXPECT_TRUE(device.readBlock(EBlock::Version));
    EXPECT_EQ(device.settings().m_devInfo.m_serial, "ob001");
}

TEST_F(DeviceBlocks, ARefusingGuardStopsEveryWriteBeforeTheLine) {
    startSim();
    ASSERT_TRUE(dev.identifyDevice());
    ASSERT_TRUE(dev.readVersion());
    guard.allow = false;
    // These arguments only have to be acceptable to the calls: the refusing guard stops every
    // write before anything is sent.
    uint8_t chunk[34] = {0x40, 0x01};
    const auto region = CLPGDevice::mapRegionRequest(0, 0, 2, 2, EMapRegionOp::Add, 3);
    const auto cell = CLPGDevice::mapCellRequest(1, 1, 5);
    uint8_t page[130] = {0x80, 0x00};
    struct SWrite {
        const char* name;
        std::function<bool()> run;
    };
    const SWrite writes[] = {
        {"base", [&] { return dev.writeBase(); }},
        {"advanced", [&] { return dev.writeAdv(); }},
        {"extended", [&] { return dev.writeAdvancedSetup(); }},
        {"main correction", [&] { return dev.writeMainCorr(); }},
        {"setup times", [&] { return dev.writeSetupTimes(); }},
        {"sensors", [&] { return dev.writeSensorsSetup(); }},
        {"memory chunk", [&] { return dev.writeMemoryChunk(chunk); }},
        {"map image", [&] { return dev.writeInjMapTable(); }},
        {"map commit", [&] { return dev.commitInjMap(); }},
        {"map reset", [&] { return dev.resetInjMap(); }},
        {"map region", [&] { return dev.changeMapRegion(region.data()); }},
        {"map cell", [&] { return dev.setMapCell(cell.data()); }},
        {"programming", [&] { return dev.enterProgramming(); }},
        {"flash page", [&] { return dev.writeFlashPage(page); }},
    };
    for (const SWrite& w : writes) {
        SCOPED_TRACE(w.name);
        sim->clearRequests();
        const int asked = guard.asked;
        // Each write must ask the guard exactly once, return false, and leave the simulator with
        // no request.
        EXPECT_FALSE(w.run());
        EXPECT_EQ(guard.asked, asked + 1);
        EXPECT_TRUE(sim->requests().empty());
    }
    // The reads and the fuel switches do not ask.
    const int asked = guard.asked;
    // Reads and fuel switches still work while the guard refuses, and never consult it.
    EXPECT_TRUE(dev.readBase());
    EXPECT_TRUE(dev.switchToPetrol());
    EXPECT_EQ(guard.asked, asked);
    // Events go to the guard.
    dev.recordEvent("map", true, "");
    EXPECT_EQ(guard.events, std::vector<std::string>{"map:ok"});
}
