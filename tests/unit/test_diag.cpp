// Live diagnostics: the sample store, the recording line, the demonstration
// sample, and the polling thread against a scripted controller on a real
// pseudo-terminal.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "part_files.h"
#include "data/rawrules.h"
#include "data/tempertable.h"
#include "device_fixture.h"
#include "diag_settings.h"
#include "link/demosample.h"
#include "link/diagdata.h"
#include "link/diagfile.h"

using namespace devtest;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace {

// A blank sample that differs from others only in its sequence number, which the store tests use
// to tell entries apart.
CDiag entryWithSequence(uint32_t n) {
    CDiag d;
    d.setSequence(n);
    return d;
}

// Checks pred every 5 ms; returns true as soon as it holds and false once the deadline has passed
// with it still false.
template <class P>
bool waitUntil(P pred, int timeoutMs) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A sample in host order with one case of every conversion of the recording
// line, and the line it must give with the settings below, worked out by hand.
Bytes sampleA() {
    // The tick is 0.025 ms, so 120 ticks is 3.00 ms, and each gas time in the line is the petrol
    // time plus the LPG difference: cylinder 1 shows 3.00 and 3.00 + 1.00 = 4.00.
    CDiag d;
    d.setByte(0, 3);
    d.setEnginePeriod(4000);        // 1200 rpm
    d.setPetrolTicks(0, 100);       // cylinder 1: reading 1 has the larger petrol time
    d.setLpgDifference(0, 999);
    d.setPetrolTicks(1, 120);       // 3.00 ms
    d.setLpgDifference(1, 40);      // + 1.00 ms
    d.setPetrolTicks(2, 200);       // cylinder 2: reading 2, 5.00 ms
    // In kLineA cylinder 2 shows 5.00 and 5.00 - 138.35 = -133.35.
    d.setLpgDifference(2, 60001);   // -(65535 - 60001) = -5534 ticks = -138.35 ms
    d.setPetrolTicks(3, 150);
    d.setPetrolTicks(4, 41);        // cylinder 3: equal times take reading 4, 1.025 ms
    // 1.025 + 1500 = 1501.025, shown as 1501.03.
    d.setLpgDifference(4, 60000);   // + 1500 ms
    d.setPetrolTicks(5, 41);
    d.setLpgDifference(5, 7);
    d.setPetrolTicks(6, 1);         // cylinder 4: 0.025 ms shows 0.03,
    d.setLpgDifference(6, 1);       // and the gas time 0.03 + 0.025 shows 0.06
    d.setByte(8, 255);              // 240 kPa
    d.setByte(10, 10);              // relative sensor: 101 - 0
    d.setByte(3, 60);               // gas sensor column 3, row 60: 31 °C
    d.setByte(2, 90);               // reducer sensor column 1, row 90: 42 °C
    // 51 raw per volt: 51 shows 1.0 and 204 shows 4.0.
    d.setByte(6, 51);               // 1.0 V
    d.setByte(7, 204);              // 4.0 V
    return Bytes(d.data(), d.data() + CDiag::kSampleSize);
}
// Fuel state, rpm, then petrol and gas times for eight cylinders (four filled, the rest 0.00),
// then pressure, manifold, gas and reducer temperatures and the two lambda voltages, tab-separated
// and ending in one newline.
const char* const kLineA =
    "3\t1200\t3.00\t4.00\t5.00\t-133.35\t1.03\t1501.03\t0.03\t0.06\t0.00\t0.00\t0.00\t0.00\t"
    "0.00\t0.00\t0.00\t0.00\t240\t101\t31\t42\t1.0\t4.0\n";

// Everything zero but the fuel state: engine stopped (period 0 shows 0 rpm),
// coldest-row temperatures.
Bytes sampleB() {
    Bytes b(CDiag::kSampleSize, 0);
    b[0] = 2;
    return b;
}
// The rpm sits in a field four wide ("   0"); zero raw rows read 255 and 203 in the two
// temperature columns, and the relative manifold reads 101 - 0.
const char* const kLineB =
    "2\t   0\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t"
    "0.00\t0.00\t0.00\t0\t101\t255\t203\t0.0\t0.0\n";

// Copies the diag settings into the record fields they stand for; the fixture calls
// settingsChanged right after.
void applyToRecord(const SDiagSettings& s, CLPGSettings& rec) {
    rec.m_devInfo.m_version = s.version;
    rec.m_sensorsSetup.m_temprEngineSensor = s.engineColumn;
    rec.m_sensorsSetup.m_temprLPGSensor = s.gasColumn;
    rec.m_sensorsSetup.m_lambdaSecond = s.lambdaSecond;
    rec.m_advancedSetup.m_advancedFlags = s.advancedFlags;
}

class CTempDir {
public:
    // mkdtemp replaces the X's with a unique suffix and creates the directory.
    CTempDir() {
        char tmpl[] = "/tmp/q385-diag-XXXXXX";
        m_path = mkdtemp(tmpl);
    }
    ~CTempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    std::string file(const std::string& name) const { return (fs::path(m_path) / name).string(); }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Binary mode, and each line gets its "\n" back, so lines compare directly with kLineA and kLineB.
std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line + "\n");
    return lines;
}

}  // namespace

// ---- the store ------------------------------------------------------------------------------

TEST(DiagStore, CapacityRuleTrimsTheOldest250AboveFiveHundred) {
    // before is the number of entries added first, after the count once one more is added, oldest
    // the sequence then at the front.
    struct SCase {
        uint32_t before;
        size_t after;
        uint32_t oldest;
    };
    // Trimming starts only above 500: 500 + 1 keeps all 501, while 501 + 1 = 502 drops the oldest
    // 250, leaving 252 that start at 251.
    const SCase cases[] = {{500, 501, 1}, {501, 252, 251}, {10, 11, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        CDiagData store;
        for (uint32_t i = 1; i <= c.before; ++i)
            store.addSample(entryWithSequence(i));
        store.addSample(entryWithSequence(c.before + 1));
        ASSERT_EQ(store.sampleCount(), c.after);
        std::vector<CDiag> all;
        store.copySamples(0, store.sampleCount(), all);
        EXPECT_EQ(all.front().sequence(), c.oldest);
        EXPECT_EQ(all.back().sequence(), c.before + 1);
    }
}

TEST(DiagStore, LastSampleOfAnEmptyStoreLeavesTheEntryAlone) {
    CDiagData store;
    CDiag out = entryWithSequence(42);
    out.setByte(0, 7);
    // An empty store returns false and leaves out as it was, sequence 42 and byte 0 at 7.
    EXPECT_FALSE(store.getLastSample(out));
    EXPECT_EQ(out.sequence(), 42u);
    EXPECT_EQ(out.byte(0), 7);
    store.addSample(entryWithSequence(1));
    store.addSample(entryWithSequence(2));
    // A found sample replaces the whole entry, so byte 0 goes back to 0.
    EXPECT_TRUE(store.getLastSample(out));
    EXPECT_EQ(out.sequence(), 2u);
    EXPECT_EQ(out.byte(0), 0);
}

TEST(DiagStore, CopySamplesStaysWithinTheStore) {
    CDiagData store;
    for (uint32_t i = 1; i <= 10; ++i)
        store.addSample(entryWithSequence(i));
    struct SCase {
        size_t first, last;
        std::vector<uint32_t> got;
    };
    // Ranges are [first, last) clipped to the ten entries: 8..100 gives 9 and 10, while a start at
    // or past the end, or after last, gives nothing.
    const SCase cases[] = {
        {0, 3, {1, 2, 3}}, {8, 100, {9, 10}}, {9, 10, {10}}, {10, 12, {}}, {15, 20, {}}, {5, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        // dest starts with a marker entry, so the checks show the copy appends after it.
        std::vector<CDiag> dest{entryWithSequence(99)};
        store.copySamples(c.first, c.last, dest);
        std::vector<uint32_t> seq;
        for (size_t i = 1; i < dest.size(); ++i)
            seq.push_back(dest[i].sequence());
        EXPECT_EQ(dest.front().sequence(), 99u) << "appended, not replaced";
        EXPECT_EQ(seq, c.got);
    }
}

TEST(DiagStore, DropAndClear) {
    CDiagData store;
    for (uint32_t i = 1; i <= 5; ++i)
        store.addSample(entryWithSequence(i));
    // Drops the oldest two, so sequence 3 comes first; dropping more than the store holds simply
    // empties it.
    store.dropSamples(2);
    ASSERT_EQ(store.sampleCount(), 3u);
    std::vector<CDiag> all;
    store.copySamples(0, 3, all);
    EXPECT_EQ(all[0].sequence(), 3u);
    store.dropSamples(10);
    EXPECT_EQ(store.sampleCount(), 0u);
    store.addSample(entryWithSequence(1));
    store.clearSamples();
    EXPECT_EQ(store.sampleCount(), 0u);
}

// ---- the sample and its recording line --------------------------------------------------------

TEST(DiagSample, LpgDifferenceAboveSixtyThousandIsNegative) {
    struct SCase {
        uint16_t raw;
        double ms;
    };
    // Up to 60000 a raw value counts up at 0.025 ms per tick (80 is 2.0 ms); above it the value is
    // negative by its distance to 65535, so 65534 is -1 tick, -0.025 ms, and 65535 is 0.
    const SCase cases[] = {{0, 0}, {80, 2.0}, {60000, 1500.0}, {60001, -138.35}, {65535, 0.0}, {65534, -0.025}};
    for (const auto& c : cases) {
        CDiag d;
        // With no petrol ticks lpgTimeMs is the difference alone.
        d.setPetrolTicks(3, 0);
        d.setLpgDifference(3, c.raw);
        EXPECT_NEAR(d.lpgTimeMs(3), c.ms, 1e-9) << c.raw;
    }
}

TEST(DiagFileLine, OneLineInTheRecordingFormat) {
    CDiag a;
    a.setSample(sampleA().data(), CDiag::kSampleSize);
    EXPECT_EQ(CDiagFile::formatLine(a, sampleDiagSettings(0)), kLineA);
    CDiag b;
    b.setSample(sampleB().data(), CDiag::kSampleSize);
    EXPECT_EQ(CDiagFile::formatLine(b, sampleDiagSettings(0)), kLineB);
    // Lambda 2 only with a second probe; the absolute manifold sensor.
    SDiagSettings s = sampleDiagSettings(0);
    s.lambdaSecond = 0;
    s.advancedFlags = 0x10;  // ((10 / 255) + 0.00842) / 0.002421 = 19.68 kPa
    const std::string line = CDiagFile::formatLine(a, s);
    // Only the tail changes: manifold 19.68 kPa shows as 20, and lambda 2 reads 0.0 without a
    // second probe.
    EXPECT_NE(line.find("\t240\t20\t31\t42\t1.0\t0.0\n"), std::string::npos) << line;
}

TEST(DiagFileLine, NoFileIsMadeOfTheNoRecordingNameAndARecordingAppearsWhenClosed) {
    CTempDir dir;
    // Working in an empty temporary directory: any file made from these names would show up there.
    const fs::path old = fs::current_path();
    fs::current_path(dir.path());
    CDiagFile f;
    // The no-recording name and the empty name are both refused, leave nothing open and create
    // nothing.
    EXPECT_FALSE(f.open(CDiagFile::kNoRecordingName, true));
    EXPECT_FALSE(f.open("", true));
    EXPECT_FALSE(f.isOpen());
    EXPECT_TRUE(fs::is_empty(dir.path()));
    // The old working directory comes back before the part that uses an absolute path.
    fs::current_path(old);

    const std::string path = dir.file("drive.txt");
    ASSERT_TRUE(f.open(path, true));
    EXPECT_EQ(f.fileName(), path);
    CDiag a;
    a.setSample(sampleA().data(), CDiag::kSampleSize);
    ASSERT_TRUE(f.writeSample(a, sampleDiagSettings(0)));
    // While the recording is open nothing sits under its name; after close the single line is
    // there and no part files remain.
    EXPECT_FALSE(fs::exists(path)) << "only a whole recording goes under its name";
    f.close();
    EXPECT_TRUE(f.fileName().empty());
    EXPECT_EQ(readLines(path), std::vector<std::string>{kLineA});
    EXPECT_TRUE(partFilesOf(path).empty());

    // Read back; a directory that does not exist cannot be recorded into.
    ASSERT_TRUE(f.open(path, false));
    std::string line;
    ASSERT_TRUE(f.readLine(line));
    EXPECT_EQ(line + "\n", kLineA);
    EXPECT_FALSE(f.readLine(line));
    // A failed open leaves no name behind.
    EXPECT_FALSE(f.open(dir.file("no/such/dir.txt"), true));
    EXPECT_TRUE(f.fileName().empty());
}

// ---- the demonstration sample ------------------------------------------------------------------

TEST(DiagDemoSample, FirstSamplesFollowTheSweepRules) {
    CDemoSampleSimulator sim;
    SDiagSettings s;
    s.engineColumn = 2;
    s.gasColumn = 1;
    // 0x10 selects the absolute manifold sensor, whose formula the base update below follows.
    s.advancedFlags = 0x10;

    // The rules restated: levels, steps, turns at the bounds.
    int lambda = 1, lambdaStep = 1, period = 5000, periodStep = 1;
    // Pressure starts at 110, manifold at 50 in steps of 0.1, and the base petrol time of the
    // first sample is 123.
    double pressure = 110, pressureStep = 1, manifold = 50, manifoldStep = 0.1, base = 123;
    // Added to the base for each of the eight cylinders, on reading 2 * i.
    const int offsets[8] = {1, -2, -1, 1, 2, 3, 2, 1};
    for (int n = 1; n <= 260; ++n) {
        SCOPED_TRACE(n);
        // Samples 100 to 129 are on LPG, the rest on petrol.
        const uint8_t fuel = n >= 100 && n < 130 ? 3 : 2;
        CDiag d;
        // A byte set before next must come back cleared.
        d.setByte(40, 0x77);
        const bool first = sim.next(d, fuel, s);
        EXPECT_EQ(first, n == 1);
        ASSERT_EQ(d.sequence(), static_cast<uint32_t>(n));
        EXPECT_EQ(d.fuelState(), fuel);
        EXPECT_EQ(d.byte(11), fuel == 3 ? 0xFF : 0);
        EXPECT_EQ(d.byte(12), fuel == 3 ? 0xFF : 0);
        EXPECT_EQ(d.byte(6), lambda);
        // Byte 7 mirrors byte 6: lambda 1 gives 49.
        EXPECT_EQ(d.byte(7), 50 - lambda);
        EXPECT_EQ(d.enginePeriod(), period);
        EXPECT_EQ(d.byte(8), static_cast<int>(pressure));
        EXPECT_EQ(d.byte(9), 110);
        // The manifold byte is the running value cut to an integer, so 50.9 sends 50.
        const int manifoldRaw = static_cast<int>(manifold);
        EXPECT_EQ(d.byte(10), manifoldRaw);
        EXPECT_EQ(d.byte(5), 122);  // 14.4 V
        EXPECT_EQ(d.byte(14), 12);
        EXPECT_EQ(d.byte(15), 101);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(d.petrolTicks(2 * i), static_cast<int>(base + offsets[i])) << i;
            EXPECT_EQ(d.lpgDifference(2 * i), 80);
            EXPECT_EQ(d.petrolTicks(2 * i + 1), 0);
            EXPECT_EQ(d.lpgDifference(2 * i + 1), 0);
        }
        EXPECT_EQ(d.byte(40), 0) << "the rest of the sample is clear";

        // Turns are taken after a value is sent, so each bound appears once: lambda 50 is sent,
        // then 49.
        if (lambda == 50) lambdaStep = -1; else if (lambda == 0) lambdaStep = 1;
        if (period == 5100) periodStep = -1; else if (period == 5000) periodStep = 1;
        if (pressure >= 120) pressureStep = -1; else if (pressure <= 90) pressureStep = 1;
        if (manifold >= 100) manifoldStep = -0.1; else if (manifold <= 20) manifoldStep = 0.1;
        // The next sample's base comes from this manifold byte: raw 50 gives (50/255 +
        // 0.00842)/0.002421 = 84.47 kPa, times 6 = 506.8, so cylinder 1 of sample 2 reads
        // int(506.8 + 1) = 507.
        const double kpa = ((manifoldRaw / 255.0) + 0.00842) / 0.002421;
        base = kpa * 6;
        // On LPG the base is a tenth less and rounded.
        if (fuel == 3)
            base = std::round(base * 0.9);
        lambda += lambdaStep;
        period += periodStep;
        pressure += pressureStep;
        manifold += manifoldStep;
    }
    // Hand-checked corner points of the sweep.
    CDemoSampleSimulator fresh;
    std::vector<CDiag> seq(260);
    for (auto& d : seq)
        fresh.next(d, 2, s);
    // Lambda climbs 1 per sample from 1, so sample 50 holds 50 and sample 51 has turned to 49.
    EXPECT_EQ(seq[49].byte(6), 50);     // lambda tops out at sample 50
    EXPECT_EQ(seq[50].byte(6), 49);
    // Pressure climbs 1 per sample from 110 to 120 at sample 11, then falls 30 samples to 90 at
    // sample 41.
    EXPECT_EQ(seq[10].byte(8), 120);    // pressure 110 -> 120 at sample 11
    EXPECT_EQ(seq[11].byte(8), 119);
    EXPECT_EQ(seq[40].byte(8), 90);     // and back down to 90 at sample 41
    EXPECT_EQ(seq[41].byte(8), 91);
    // The period rises 1 per sample from 5000, peaks at 5100 at sample 101 and is back at 5000 at
    // sample 201.
    EXPECT_EQ(seq[100].enginePeriod(), 5100);
    EXPECT_EQ(seq[101].enginePeriod(), 5099);
    EXPECT_EQ(seq[200].enginePeriod(), 5000);
    EXPECT_EQ(seq[201].enginePeriod(), 5001);
    // Sample 2: T from manifold raw 50 on the absolute sensor, 84.47 kPa x 6.
    EXPECT_EQ(seq[1].petrolTicks(0), 507);
    // The temperatures: the inverse table rule of 70, 50 and 45 °C.
    auto checkRow = [](uint8_t row, double celsius, unsigned column) {
        EXPECT_LE(temperTableValue(row, column), celsius);
        if (row > 0) {
            EXPECT_GT(temperTableValue(row - 1, column), celsius);
        }
    };
    // Bytes 2, 3 and 4 for 70, 50 and 45 °C in columns 2, 1 and 0.
    checkRow(seq[0].byte(2), 70, 2);
    checkRow(seq[0].byte(3), 50, 1);
    checkRow(seq[0].byte(4), 45, 0);
}

TEST(DiagDemoSample, OnLpgThePetrolTimeIsATenthLess) {
    CDemoSampleSimulator petrol, lpg;
    SDiagSettings s;
    s.advancedFlags = 0;  // relative sensor: T = (101 - pressure rule of 50) x 6
    // A first sample on each simulator, so the second one uses the base derived from manifold raw
    // 50.
    CDiag d;
    petrol.next(d, 2, s);
    lpg.next(d, 3, s);
    CDiag p, g;
    petrol.next(p, 2, s);
    lpg.next(g, 3, s);
    const double t = (101 - pressureFromRaw(50)) * 6;  // (101 - 39) x 6 = 372
    EXPECT_EQ(p.petrolTicks(0), static_cast<int>(t + 1));
    // t * 0.9 = 334.8 rounds to 335, plus the offset 1 gives 336, against 373 on petrol.
    EXPECT_EQ(g.petrolTicks(0), static_cast<int>(std::round(t * 0.9) + 1));
}

TEST(DiagDemoSample, DeviceInDemoModeDeliversSimulatedSamplesWithoutThePort) {
    CLPGDevice dev;
    dev.setDemo(true);
    dev.diagData().addSample(entryWithSequence(5));
    CDiag d;
    const auto t = Clock::now();
    // In demo mode readDiag returns 0 without touching the port and takes at least 50 ms.
    EXPECT_EQ(dev.readDiag(d), 0);
    EXPECT_GE(Clock::now() - t, std::chrono::milliseconds(50));
    // The first simulated sample empties the store and is not itself added to it.
    EXPECT_EQ(dev.diagData().sampleCount(), 0u) << "the first simulated sample clears the store";
    EXPECT_EQ(d.sequence(), 1u);
    EXPECT_EQ(d.fuelState(), 2);
    // In demo mode the switch succeeds, the next sample carries fuel 3, and the store is not
    // cleared again.
    ASSERT_TRUE(dev.switchToLPG());
    dev.diagData().addSample(entryWithSequence(6));
    EXPECT_EQ(dev.readDiag(d), 0);
    EXPECT_EQ(d.fuelState(), 3);
    EXPECT_EQ(dev.diagData().sampleCount(), 1u);
}

// ---- the polling thread -------------------------------------------------------------------------

namespace {

// The device talks through the slave side of a real pseudo-terminal while the scripted controller
// answers on the other side; the device is marked connected directly.
class DiagThreadFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dev.port().openPath(pty.slavePath());
        SSerialTimeouts t = dev.port().getTimeout();
        t.readTotalConstant = 100;  // a failed sample costs 0.1 s here
        dev.port().setTimeout(t);
        dev.setUiHost(&host);
        dev.setConnected(true);
        applyToRecord(sampleDiagSettings(0), dev.settings());
        dev.settingsChanged();
    }
    // Ends any polling thread before the members it talks through are destroyed.
    void TearDown() override { dev.stopDiagnostics(); }

    // Counts received frames with query code 36, the sample request that the responders here
    // answer with a sample.
    size_t sampleRequests() const {
        size_t n = 0;
        for (const auto& f : controller.received())
            n += queryCode(f) == 36;
        return n;
    }

    // Declared in this order so the pty exists before the controller built on it, and the device
    // is destroyed first.
    CPtyPair pty;
    CScriptedController controller{pty};
    CRecordingUiHost host;
    CLPGDevice dev;
};

CReplyScript sampleReply(const Bytes& s) { return reply(1, s); }

// Answers sample requests by a plan: 'S' a sample, 'F' silence, 'O' a reply of
// another command; after the plan, the last step repeats.
struct SPlan {
    std::string plan;
    Bytes sample;
    std::mutex m;
    size_t next = 0;
    CReplyScript operator()(const SRequestFrame& f) {
        // Requests other than samples are acknowledged and use up no plan step.
        if (queryCode(f) != 36)
            return ack();
        // The lock keeps next consistent if the responder is called from more than one thread.
        std::lock_guard lock(m);
        // next counts every sample request; past the plan the last step repeats, so "SSSF" gives
        // three samples and then silence for good.
        const char step = plan[std::min(next++, plan.size() - 1)];
        if (step == 'S')
            return sampleReply(sample);
        if (step == 'O')
            return ack();
        return CReplyScript::silence();
    }
};

}  // namespace

TEST_F(DiagThreadFixture, DiagThreadDeliversNumberedSamplesAndStopsWhenAsked) {
    Bytes s = sampleA();
    s[0] = 5;  // the controller's other "on gas": stored as 3
    controller.setResponder([s](const SRequestFrame& f) {
        return queryCode(f) == 36 ? sampleReply(s) : ack();
    });
    // An entry from before the start, which must be gone once polling begins.
    dev.diagData().addSample(entryWithSequence(77));
    ASSERT_TRUE(dev.startLiveView());
    EXPECT_TRUE(dev.isDiagRunning());
    ASSERT_TRUE(waitUntil([&] { return dev.diagData().sampleCount() >= 4; }, 5000));
    ASSERT_TRUE(dev.stopDiagnostics());
    EXPECT_EQ(dev.diagThreadCount(), 0);
    const size_t requests = controller.requestCount();
    std::vector<CDiag> all;
    dev.diagData().copySamples(0, 1000, all);
    ASSERT_GE(all.size(), 4u);
    for (size_t i = 0; i < all.size(); ++i) {
        // Sequences restart at 1, and the stored fuel state is 3 for every sample.
        EXPECT_EQ(all[i].sequence(), i + 1) << "the old entry went when polling started";
        EXPECT_EQ(all[i].fuelState(), 3);
        EXPECT_EQ(all[i].enginePeriod(), 4000);
    }
    // Stopped means stopped: nothing more goes out.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(controller.requestCount(), requests);
    EXPECT_EQ(host.linkLostCount, 0);
    EXPECT_TRUE(dev.isConnected());
    EXPECT_EQ(dev.diagFailureCount(), 0);
}

TEST_F(DiagThreadFixture, DiagFuelStateSixIsKept) {
    Bytes s = sampleB();
    // Unlike 5, which is stored as 3, fuel state 6 must come back unchanged.
    s[0] = 6;
    controller.setResponder([s](const SRequestFrame&) { return sampleReply(s); });
    ASSERT_TRUE(dev.startLiveView());
    ASSERT_TRUE(waitUntil([&] { return dev.diagData().sampleCount() >= 1; }, 5000));
    dev.stopDiagnostics();
    CDiag last;
    ASSERT_TRUE(dev.diagData().getLastSample(last));
    EXPECT_EQ(last.fuelState(), 6);
}

TEST_F(DiagThreadFixture, DiagThreadGivesUpAfterTheEleventhConsecutiveFailure) {
    auto plan = std::make_shared<SPlan>();
    plan->plan = "SSSF";
    // Three samples, then 11 consecutive failures end the thread: 3 + 11 sample requests.
    plan->sample = sampleB();
    controller.setResponder([plan](const SRequestFrame& f) { return (*plan)(f); });
    ASSERT_TRUE(dev.startLiveView());
    ASSERT_TRUE(dev.waitDiagnosticsEnded(std::chrono::seconds(10)));
    EXPECT_EQ(sampleRequests(), 3u + 11u);
    EXPECT_EQ(host.linkLostCount, 1);
    EXPECT_FALSE(dev.isConnected());
    EXPECT_EQ(dev.diagData().sampleCount(), 0u) << "the store is cleared on giving up";
    EXPECT_EQ(dev.diagFailureCount(), 11);
    EXPECT_TRUE(dev.isDiagRunning()) << "the run flag is the caller's";
}

TEST_F(DiagThreadFixture, DiagCounterLeftAtElevenEndsANewThreadAtItsFirstFailure) {
    auto plan = std::make_shared<SPlan>();
    plan->plan = "F";
    controller.setResponder([plan](const SRequestFrame& f) { return (*plan)(f); });
    // A count of 11 left from before ends the new thread at its first failure: one request, one
    // link loss.
    dev.setDiagFailureCount(11);
    ASSERT_TRUE(dev.startLiveView());
    ASSERT_TRUE(dev.waitDiagnosticsEnded(std::chrono::seconds(5)));
    EXPECT_EQ(sampleRequests(), 1u);
    EXPECT_EQ(host.linkLostCount, 1);

    // Unless a sample arrives first: that starts the count afresh.
    auto plan2 = std::make_shared<SPlan>();
    plan2->plan = "SF";
    plan2->sample = sampleB();
    controller.setResponder([plan2](const SRequestFrame& f) { return (*plan2)(f); });
    // Only this run's requests are counted, and setConnected(true) undoes the disconnection of the
    // first run.
    controller.clearReceived();
    dev.setConnected(true);
    dev.setDiagFailureCount(11);
    ASSERT_TRUE(dev.startLiveView());
    ASSERT_TRUE(dev.waitDiagnosticsEnded(std::chrono::seconds(10)));
    // The sample resets the count, so 11 failures follow: 1 + 11 requests, and the link-loss count
    // reaches 2 over both runs.
    EXPECT_EQ(sampleRequests(), 1u + 11u);
    EXPECT_EQ(host.linkLostCount, 2);
}

TEST_F(DiagThreadFixture, DiagRepliesOfAnotherCommandNeitherCountNorReset) {
    auto plan = std::make_shared<SPlan>();
    // Had another command's reply counted as a failure the thread would end at request 11; had it
    // reset the count, 11 more failures would follow; ending at 16 shows it does neither.
    plan->plan = "FFFFFFFFFFOOOOOF";  // 10 failures, 5 other replies, the 11th failure
    controller.setResponder([plan](const SRequestFrame& f) { return (*plan)(f); });
    ASSERT_TRUE(dev.startLiveView());
    ASSERT_TRUE(dev.waitDiagnosticsEnded(std::chrono::seconds(10)));
    EXPECT_EQ(sampleRequests(), 16u);
    EXPECT_EQ(host.linkLostCount, 1);
    EXPECT_EQ(dev.diagData().sampleCount(), 0u);
}

TEST_F(DiagThreadFixture, DiagRecordingHasOneLinePerDeliveredSample) {
    CTempDir dir;
    const std::string path = dir.file("record.txt");
    // Shared through a pointer because the responder is copied, atomic because the count is bumped
    // on every call.
    auto n = std::make_shared<std::atomic<int>>(0);
    const Bytes a = sampleA(), b = sampleB();
    controller.setResponder([n, a, b](const SRequestFrame& f) {
        if (queryCode(f) != 36)
            return ack();
        const int i = (*n)++;
        // Request 2 gets no reply, so the samples come only from answered requests.
        if (i == 2)
            return CReplyScript::silence();  // a lost sample is not recorded
        return sampleReply(i % 2 ? b : a);
    });
    // Polling with a recording: the device reports the path as its recording name.
    ASSERT_TRUE(dev.startDiagnostics(path));
    EXPECT_EQ(dev.diagFileName(), path);
    ASSERT_TRUE(waitUntil([&] { return dev.diagData().sampleCount() >= 6; }, 5000));
    ASSERT_TRUE(dev.stopDiagnostics());
    std::vector<CDiag> all;
    dev.diagData().copySamples(0, 1000, all);
    const auto lines = readLines(path);
    // One recorded line per stored sample.
    ASSERT_EQ(lines.size(), all.size());
    // Requests 0, 1, 3, 4 ... were answered: A, B, (lost), B, A, B, A ...
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t request = i < 2 ? i : i + 1;
        EXPECT_EQ(lines[i], request % 2 ? kLineB : kLineA) << i;
    }
}

TEST_F(DiagThreadFixture, DiagLiveViewRecordsNothingAndAnUnwritableRecordingIsReported) {
    CTempDir dir;
    const fs::path old = fs::current_path();
    // The empty working directory shows that a live view writes no file.
    fs::current_path(dir.path());
    controller.setResponder([](const SRequestFrame&) { return sampleReply(sampleB()); });
    EXPECT_TRUE(dev.startLiveView());
    ASSERT_TRUE(waitUntil([&] { return dev.diagData().sampleCount() >= 2; }, 5000));
    dev.stopDiagnostics();
    EXPECT_TRUE(fs::is_empty(dir.path()));
    fs::current_path(old);

    // The recording cannot be opened, so startDiagnostics returns false, yet polling goes on.
    EXPECT_FALSE(dev.startDiagnostics(dir.file("missing/record.txt")));
    EXPECT_TRUE(dev.isDiagRunning()) << "polling runs without the recording";
    ASSERT_TRUE(waitUntil([&] { return dev.diagData().sampleCount() >= 1; }, 5000));
}

TEST_F(DiagThreadFixture, DiagStartWithoutDiagnosticsDoesNothing) {
    // A host that counts diagnosticsStarted calls.
    struct CHost : CRecordingUiHost {
        std::atomic<int> started{0};
        void diagnosticsStarted() override { ++started; }
    } counting;
    dev.setUiHost(&counting);
    // Without diagnostics capability nothing starts, no thread exists and the host hears nothing.
    dev.setDiagCapable(false);
    EXPECT_FALSE(dev.startLiveView());
    EXPECT_FALSE(dev.isDiagRunning());
    EXPECT_EQ(dev.diagThreadCount(), 0);
    EXPECT_EQ(counting.started, 0);

    dev.setDiagCapable(true);
    controller.setResponder([](const SRequestFrame&) { return sampleReply(sampleB()); });
    EXPECT_TRUE(dev.startLiveView());
    EXPECT_EQ(counting.started, 1);
    // A second start replaces the running thread instead of adding one.
    EXPECT_TRUE(dev.startLiveView());
    EXPECT_EQ(dev.diagThreadCount(), 1);
    EXPECT_TRUE(dev.stopDiagnostics());
    // The counting host goes out of scope when the body ends, so the fixture's host is put back
    // before TearDown.
    dev.setUiHost(&host);
}

TEST_F(DiagThreadFixture, DiagStopWaitsForAThreadInsideATransaction) {
    // Each sample reply takes 400 ms to come: stopping must wait for it.
    SSerialTimeouts t = dev.port().getTimeout();
    // A 1 s read timeout, so the reply delayed by 400 ms still counts as a sample.
    t.readTotalConstant = 1000;
    dev.port().setTimeout(t);
    controller.setResponder([](const SRequestFrame&) {
        return CReplyScript().wait(400).send(CReplyScript::frameBytes(1, toWire(1, sampleB())));
    });
    ASSERT_TRUE(dev.startLiveView());
    // Stop is asked after the second request has gone out, while its delayed reply may still be on
    // the way.
    ASSERT_TRUE(waitUntil([&] { return controller.requestCount() >= 2; }, 5000));
    ASSERT_TRUE(dev.stopDiagnostics());
    EXPECT_EQ(dev.diagThreadCount(), 0);
    // The link is the caller's now: a command gets its own reply.
    controller.setResponder([](const SRequestFrame&) { return ack(); });
    controller.clearReceived();
    // The command gets its own reply: exactly one request reaches the controller.
    EXPECT_TRUE(dev.commitInjMap());
    EXPECT_EQ(controller.requestCount(), 1u);
}

TEST_F(DiagThreadFixture, DiagDemoThreadFillsTheStoreWithoutThePort) {
    // With the port closed the demo thread has to do without it.
    dev.port().close();
    dev.setDemo(true);
    ASSERT_TRUE(dev.startLiveView());
    ASSERT_TRUE(waitUntil([&] { return dev.diagData().sampleCount() >= 3; }, 5000));
    ASSERT_TRUE(dev.stopDiagnostics());
    CDiag last;
    ASSERT_TRUE(dev.diagData().getLastSample(last));
    EXPECT_EQ(last.byte(9), 110);
    // The last sequence equals the count, so every sample from 1 on is in the store.
    EXPECT_EQ(last.sequence(), dev.diagData().sampleCount());
    EXPECT_EQ(controller.requestCount(), 0u);
}

// The polling thread, a command on the user-interface thread and readers of the
// store at the same time: every frame stays whole and every command gets its
// own reply.
TEST_F(DiagThreadFixture, ConcurrencyPollingCommandsAndStoreReaders) {
    // A 28-byte base reply whose first two bytes, 0x0FA0, make 4000.
    Bytes base(28, 0);
    base[0] = 0x0F;
    base[1] = 0xA0;  // wire order: 4000 -> 1200 rpm
    controller.setResponder([base](const SRequestFrame& f) {
        switch (queryCode(f)) {
        case 36: return sampleReply(sampleA());
        case 7: return CReplyScript::frame(3, base);
        default: return ack();
        }
    });
    ASSERT_TRUE(dev.startLiveView());
    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    // Reads the store while polling runs; a torn sample would show a period other than 4000.
    std::thread reader([&] {
        while (!done) {
            CDiag d;
            if (dev.diagData().getLastSample(d)) {
                EXPECT_EQ(d.enginePeriod(), 4000);
            }
            std::vector<CDiag> some;
            dev.diagData().copySamples(0, 50, some);
            (void)dev.diagData().sampleCount();
            (void)dev.isConnected();
            ++reads;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // Commands until the polling thread has delivered a good number of samples
    // between them.
    const auto end = Clock::now() + std::chrono::seconds(8);
    // Commands run until 12 samples are stored or 8 s pass.
    for (int i = 0; dev.diagData().sampleCount() < 12 && Clock::now() < end; ++i) {
        // Reset to 0, so each readBase must parse its own reply to 1200 again.
        dev.settings().m_base.m_switchRPM = 0;
        ASSERT_TRUE(dev.readBase());
        EXPECT_EQ(dev.settings().m_base.m_switchRPM, 1200);
        ASSERT_TRUE(dev.commitInjMap());
        // In the seventh round the settings change while polling runs.
        if (i == 6) {
            dev.settings().m_sensorsSetup.m_lambdaSecond = 0;
            dev.settingsChanged();
        }
    }
    done = true;
    reader.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_TRUE(dev.stopDiagnostics());
    // The scripted controller reports no broken frames.
    EXPECT_TRUE(controller.faults().empty());
    EXPECT_GE(dev.diagData().sampleCount(), 12u);
    EXPECT_EQ(host.linkLostCount, 0);
}

// The polling thread records through the device's recorder only when its start
// names a recording: a live view started or ended while the window records
// leaves the window's recording alone, and a named start is refused while it runs.
TEST_F(DiagThreadFixture, DiagPollingLeavesARecordingItDidNotStartAlone) {
    CTempDir dir;
    const std::string path = dir.file("window.tsv");
    controller.setResponder([](const SRequestFrame&) { return sampleReply(sampleB()); });
    // The recorder is started directly, as the window does, before any live view.
    CSampleRecorder& recorder = dev.sampleRecorder();
    ASSERT_TRUE(recorder.start(path, dev.diagData()));
    ASSERT_TRUE(dev.startLiveView());
    ASSERT_TRUE(waitUntil([&] { return dev.diagData().sampleCount() >= 2; }, 5000));
    // A named start while that recording runs is refused and leaves no part file behind.
    EXPECT_FALSE(dev.startDiagnostics(dir.file("named.tsv"))) << "one recording at a time";
    EXPECT_TRUE(partFilesOf(dir.file("named.tsv")).empty());
    ASSERT_TRUE(waitUntil([&] { return dev.diagData().sampleCount() >= 2; }, 5000));
    ASSERT_TRUE(dev.stopDiagnostics());
    // Stopping the polling leaves the window's recorder running at its own path.
    EXPECT_TRUE(recorder.isRecording());
    EXPECT_EQ(recorder.path(), path);
    // recordNew writes the stored samples, so the file ends with one kLineB line per sample.
    ASSERT_TRUE(recorder.recordNew(dev.diagData(), dev.diagSettings()));
    const size_t samples = dev.diagData().sampleCount();
    ASSERT_TRUE(recorder.stop());
    const auto lines = readLines(path);
    ASSERT_EQ(lines.size(), samples);
    for (const std::string& line : lines)
        EXPECT_EQ(line, kLineB);
}
