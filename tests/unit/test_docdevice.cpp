// The window's device facade over the document (CDocDeviceActions and the
// workshop screens' CDocWorkshopActions): each operation reaches the simulated
// controller with the requests of its command, the link is the controller's
// and not a replay's, the recorder and the replay work through it, and a
// facade with no device behind it sends, moves and records nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/lpgdevdoc.h"
#include "calib/autosetup.h"
#include "calib/injmap.h"
#include "doc_fixture.h"
#include "link/diagrecording.h"
#include "recording_uihost.h"
#include "screens/docdevice.h"
#include "screens/edithistory.h"
#include "screens/installerpassword.h"
#include "screens/workshopactions.h"

using namespace std::chrono_literals;

namespace {

class FacadeTest : public CDocFixture<CRecordingUiHost> {
protected:
    // The document connected to one simulated controller.
    CSimController& connect() {
        CSimController& sim = addSim();
        EXPECT_TRUE(m_doc.tryPort(1));
        return sim;
    }
    std::vector<int> requestsSince(const CSimController& sim, size_t before) const {
        const std::vector<int> all = queries(sim);
        return std::vector<int>(all.begin() + static_cast<long>(std::min(before, all.size())), all.end());
    }

    CDocDeviceActions m_actions{m_doc};
};

// Requests as queries() numbers them: a query by its code, another command as 1000 + command.
constexpr int kWrite(int command) { return 1000 + command; }

}  // namespace

TEST_F(FacadeTest, EveryWorkshopOperationSendsItsCommand) {
    CSimController& sim = connect();
    IWorkshopActions* w = m_actions.workshop();
    ASSERT_NE(w, nullptr);
    const struct {
        const char* name;
        std::function<bool(IWorkshopActions&)> run;
        std::vector<int> sent;  // among the requests the operation sent
    } cases[] = {
        {"readStatistic", [](IWorkshopActions& a) { return a.readStatistic(); }, {17}},
        {"readBase", [](IWorkshopActions& a) { return a.readBase(); }, {7}},
        {"readMainCorr", [](IWorkshopActions& a) { return a.readMainCorr(); }, {22}},
        {"readSample", [](IWorkshopActions& a) { CDiag s; return a.readSample(s); }, {36}},
        {"setServiceMask", [](IWorkshopActions& a) { return a.setServiceMask(0xFF); }, {23}},
        {"setInspection", [](IWorkshopActions& a) { return a.setInspection(500) == EDeviceWrite::Done; },
         {kWrite(26)}},
        {"changeMountData",
         [](IWorkshopActions& a) {
             return a.changeMountData({"13/12/2026", "GAZMAX", 2.3, 1600, true}) == EDeviceWrite::Done;
         },
         {kWrite(26)}},
        {"clearMountData", [](IWorkshopActions& a) { return a.clearMountData() == EDeviceWrite::Done; },
         {kWrite(26)}},
        {"writeFuelSensor",
         [](IWorkshopActions& a) {
             return a.writeFuelSensor({100, 120, 170, 220}, ESensorType::VoltageCng) == ESensorWrite::Done;
         },
         {kWrite(9)}},
        {"runCalibCommand", [](IWorkshopActions& a) { return a.runCalibCommand(ECalibCommand::ReadMainCorr); },
         {22}},
    };
    for (const auto& c : cases) {
        const size_t before = queries(sim).size();
        EXPECT_TRUE(c.run(*w)) << c.name;
        const std::vector<int> sent = requestsSince(sim, before);
        for (int code : c.sent)
            EXPECT_NE(std::find(sent.begin(), sent.end(), code), sent.end()) << c.name << " sent no " << code;
    }
    // The record holds what the controller took.
    EXPECT_EQ(storedThresholds(w->settings().m_sensorsSetup), (TFuelThresholds{100, 120, 170, 220}));
    EXPECT_EQ(w->settings().m_devInfo.m_serial, "ORB1000001");
    EXPECT_EQ(m_actions.controllerSerial(), "ORB1000001");
}

TEST_F(FacadeTest, RefusedWritesAreReportedAsFailures) {
    CSimController& sim = connect();
    IWorkshopActions& w = *m_actions.workshop();
    const struct {
        const char* name;
        std::function<bool(IWorkshopActions&)> run;
    } cases[] = {
        {"setServiceMask", [](IWorkshopActions& a) { return a.setServiceMask(0xFD); }},
        {"setInspection", [](IWorkshopActions& a) { return a.setInspection(500) == EDeviceWrite::Done; }},
        {"clearMountData", [](IWorkshopActions& a) { return a.clearMountData() == EDeviceWrite::Done; }},
        {"writeFuelSensor",
         [](IWorkshopActions& a) {
             return a.writeFuelSensor({100, 120, 170, 220}, ESensorType::VoltageCng) == ESensorWrite::Done;
         }},
    };
    for (const auto& c : cases) {
        sim.refuseNext(CLPGDevice::kAttempts);
        EXPECT_FALSE(c.run(w)) << c.name;
        sim.refuseNext(0);
    }
}

TEST_F(FacadeTest, TheLinkIsTheControllersNotAReplays) {
    connect();
    IWorkshopActions& w = *m_actions.workshop();
    EXPECT_TRUE(m_actions.isConnected());
    EXPECT_TRUE(w.linkUp());
    ASSERT_TRUE(m_actions.beginReplay());
    // The screens follow the replay as if connected; the controller's link is let go.
    EXPECT_TRUE(m_actions.isConnected());
    EXPECT_FALSE(w.linkUp());
    m_actions.endReplay();
    EXPECT_FALSE(m_actions.isConnected());
    EXPECT_FALSE(w.linkUp());
}

TEST_F(FacadeTest, MapEditsReachTheControllerAndTheRecordTakesTheGrid) {
    CSimController& sim = connect();
    CInjMapGrid grid;
    grid.loadFromSettings(*m_actions.settingsRecord());
    const int was = static_cast<int>(grid.cellValue(3, 4));
    const int value = was == 50 ? 60 : 50;
    grid.setCellValue(3, 4, value);
    size_t before = queries(sim).size();
    ASSERT_TRUE(m_actions.sendMapCell(3, 4, value));
    std::vector<int> sent = requestsSince(sim, before);
    EXPECT_EQ(sent, (std::vector<int>{kWrite(14), 19}));
    m_actions.settleMapEdit(grid, true);
    EXPECT_EQ(m_actions.settingsRecord()->m_injMapTable[4][3], value);

    // Not written: the grid shows the record again.
    grid.setCellValue(3, 4, value + 5);
    m_actions.settleMapEdit(grid, false);
    EXPECT_EQ(static_cast<int>(grid.cellValue(3, 4)), value);

    before = queries(sim).size();
    ASSERT_TRUE(m_actions.sendMapRegions({SMapRect{0, 0, 2, 2}}, EMapRegionOp::Add, 1));
    sent = requestsSince(sim, before);
    EXPECT_EQ(sent, (std::vector<int>{kWrite(13), 19}));
}

TEST_F(FacadeTest, AnUndoThroughTheFacadeGoesToTheController) {
    CSimController& sim = connect();
    CEditHistory history;
    const TMapValues before = mapValuesOf(*m_actions.settingsRecord());
    TMapValues after = before;
    after[2][2] = before[2][2] == 50 ? 60 : 50;
    history.recordMap(m_actions.controllerSerial(), before, after);
    const size_t sentBefore = queries(sim).size();
    int runs = 0;
    const SHistoryResult r = m_actions.moveInHistory(history, true, EHistoryMove::Undo,
                                                     [&](const std::function<bool()>& work) {
                                                         ++runs;
                                                         return std::optional<bool>(work());
                                                     });
    EXPECT_EQ(r.outcome, SHistoryResult::EOutcome::Done);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(requestsSince(sim, sentBefore).empty());
    EXPECT_TRUE(history.canRedo());
}

TEST_F(FacadeTest, RecordsTheLiveSamplesAndReplaysThemIntoTheStore) {
    m_actions.startDemo();
    ASSERT_TRUE(m_actions.isConnected());
    EXPECT_FALSE(m_actions.isRecording());
    EXPECT_TRUE(m_actions.recordNewSamples()) << "nothing to record is no failure";
    EXPECT_TRUE(m_actions.stopRecording().empty());

    std::string problem;
    const std::string nowhere = m_dir.path() + "/no-such-folder/x.tsv";
    EXPECT_FALSE(m_actions.startRecording(nowhere, problem));
    EXPECT_EQ(problem.rfind(nowhere + ": ", 0), 0u) << problem;
    EXPECT_FALSE(m_actions.isRecording());

    const std::string path = m_dir.path() + "/demo.tsv";
    ASSERT_TRUE(m_actions.startRecording(path, problem)) << problem;
    EXPECT_TRUE(problem.empty());
    EXPECT_TRUE(m_actions.isRecording());
    EXPECT_EQ(m_actions.recordingPath(), path);
    SDiagSettings settings;
    for (int i = 0; i < 200 && m_actions.newestSamples(64, settings).size() < 12; ++i)
        std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(m_actions.recordNewSamples());
    EXPECT_TRUE(m_actions.stopRecording().empty());
    EXPECT_FALSE(m_actions.isRecording());
    EXPECT_EQ(m_actions.recordingPath(), "");

    CDiagRecording recording;
    ASSERT_TRUE(recording.load(path));
    ASSERT_GE(recording.size(), 1u);
    ASSERT_TRUE(m_actions.beginReplay());
    EXPECT_TRUE(m_actions.newestSamples(64, settings).empty()) << "the replay starts from an empty store";
    std::unique_ptr<CDiagReplay> replay = m_actions.replayInto(recording);
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->advance(0), 1u);
    EXPECT_EQ(m_actions.newestSamples(64, settings).size(), 1u);
    const std::optional<SLiveValues> v = m_actions.newestValues();
    ASSERT_TRUE(v.has_value());
    EXPECT_NEAR(v->rpm, recording.records()[0].rpm, 1.0);
    EXPECT_EQ(v->fuelState, recording.records()[0].fuelState);
    replay.reset();
    m_actions.endReplay();
}

namespace {

// A facade with no device behind it: the pure operations only.
class CBareActions : public IDeviceActions {
public:
    bool isConnected() const override { return true; }
    SControllerTraits controllerTraits() const override { return {}; }
    std::string portDescription() const override { return {}; }
    std::optional<SLiveValues> newestValues() const override { return std::nullopt; }
    int injectorCount() const override { return 4; }
    bool startUp() override { return true; }
    bool reconnect() override { return true; }
    void startDemo() override {}
    bool writeFactorySettings() override { return true; }
    bool loadAndWriteSettings() override { return true; }
    bool saveSettings() override { return true; }
    void languageChanged() override {}
    SFuelSwitchResult switchFuel(EFuelSwitch) override { return {}; }
    bool readErrorCodes(TErrorWord&) override { return true; }
    bool resetDevice() override { return true; }
    std::string decodeErrors(const TErrorWord&) const override { return {}; }
};

}  // namespace

TEST(DeviceFacadeWithoutDevice, SendsMovesRecordsAndReplaysNothing) {
    CBareActions a;
    EXPECT_EQ(a.workshop(), nullptr) << "the workshop screens stay off";
    EXPECT_EQ(a.controllerSerial(), "");
    EXPECT_FALSE(a.sendMapRegions({SMapRect{0, 0, 1, 1}}, EMapRegionOp::Add, 1));
    EXPECT_FALSE(a.sendMapCell(0, 0, 50));

    CEditHistory history;
    TMapValues before{}, after{};
    after[0][0] = 1;
    history.recordMap("ORB1000001", before, after);
    int runs = 0;
    const SHistoryResult r = a.moveInHistory(history, true, EHistoryMove::Undo, [&](const std::function<bool()>& w) {
        ++runs;
        return std::optional<bool>(w());
    });
    EXPECT_EQ(r.outcome, SHistoryResult::EOutcome::Nothing);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(history.canUndo()) << "the step stays where it was";

    CDiagRecording recording;
    EXPECT_EQ(a.replayInto(recording), nullptr);
    std::string problem = "left over";
    EXPECT_FALSE(a.startRecording("/tmp/x.tsv", problem));
    EXPECT_EQ(problem, "") << "nothing to record is said by nobody";
    EXPECT_FALSE(a.isRecording());
    EXPECT_EQ(a.recordingPath(), "");
    EXPECT_TRUE(a.recordNewSamples());
    EXPECT_TRUE(a.stopRecording().empty());
}
