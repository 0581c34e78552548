// The window's device facade over the document (CDocDeviceActions and the
// workshop screens' CDocWorkshopActions): each operation reaches the simulated
// controller with the requests of its command, the link is the controller's
// and not a replay's, the recorder and the replay work through it, and a
// facade with no device behind it sends, moves and records nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/lpgdevdoc.h"
#include "calib/autosetup.h"
#include "calib/injmap.h"
#include "data/firmwarefile.h"
#include "doc_fixture.h"
#include "link/diagrecording.h"
#include "recording_uihost.h"
#include "visit_events.h"
#include "screens/docdevice.h"
#include "screens/edithistory.h"
#include "screens/installerpassword.h"
#include "screens/workshopactions.h"
#include "workshop/workshopdb.h"
#include "workshop/workshoprecord.h"

using namespace std::chrono_literals;

namespace {

// The document with a recording UI host, and the facade under test built over it.
class FacadeTest : public CDocFixture<CRecordingUiHost> {
protected:
    // The document connected to one simulated controller.
    CSimController& connect() {
        CSimController& sim = addSim();
        // tryPort(1) connects the document to the simulator just added. As an EXPECT, a failed
        // connection does not stop the test here and shows in the later checks.
        EXPECT_TRUE(m_doc.tryPort(1));
        return sim;
    }
    // Returns the requests the simulator logged after the first `before` ones. The min keeps a
    // count past the end from making an iterator beyond end().
    std::vector<int> requestsSince(const CSimController& sim, size_t before) const {
        const std::vector<int> all = queries(sim);
        return std::vector<int>(all.begin() + static_cast<long>(std::min(before, all.size())), all.end());
    }

    // Built after the fixture base, so m_doc already exists when the facade takes it.
    CDocDeviceActions m_actions{m_doc};
};

// Requests as queries() numbers them: a query by its code, another command as 1000 + command.
constexpr int kWrite(int command) { return 1000 + command; }

}  // namespace

TEST_F(FacadeTest, EveryWorkshopOperationSendsItsCommand) {
    CSimController& sim = connect();
    // Non-null because a device stands behind this facade; the facade without one returns null.
    IWorkshopActions* w = m_actions.workshop();
    ASSERT_NE(w, nullptr);
    // Each row runs one operation and lists request codes that must be among those it sent; other
    // requests may come along.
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
             // These four thresholds are what the record is checked for after the loop.
             return a.writeFuelSensor({100, 120, 170, 220}, ESensorType::VoltageCng) == ESensorWrite::Done;
         },
         {kWrite(9)}},
        {"runCalibCommand", [](IWorkshopActions& a) { return a.runCalibCommand(ECalibCommand::ReadMainCorr); },
         {22}},
    };
    for (const auto& c : cases) {
        // Counted per row, so only this operation's requests are looked at.
        const size_t before = queries(sim).size();
        EXPECT_TRUE(c.run(*w)) << c.name;
        const std::vector<int> sent = requestsSince(sim, before);
        for (int code : c.sent)
            EXPECT_NE(std::find(sent.begin(), sent.end(), code), sent.end()) << c.name << " sent no " << code;
    }
    // The record holds what the controller took.
    EXPECT_EQ(storedThresholds(w->settings().m_sensorsSetup), (TFuelThresholds{100, 120, 170, 220}));
    // The serial of the simulator added without options, seen both through the workshop record and
    // through the facade.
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
        // The simulator refuses the next CLPGDevice::kAttempts requests, so no attempt of the
        // write gets through. It is set back to 0 so the next row starts with a willing
        // controller.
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
    // During the replay the facade still reports connected, while the workshop's link drops.
    ASSERT_TRUE(m_actions.beginReplay());
    // The screens follow the replay as if connected; the controller's link is let go.
    EXPECT_TRUE(m_actions.isConnected());
    EXPECT_FALSE(w.linkUp());
    m_actions.endReplay();
    // After the replay neither reports a link; a reconnect is needed to bring the controller back.
    EXPECT_FALSE(m_actions.isConnected());
    EXPECT_FALSE(w.linkUp());
}

TEST_F(FacadeTest, MapEditsReachTheControllerAndTheRecordTakesTheGrid) {
    CSimController& sim = connect();
    CInjMapGrid grid;
    grid.loadFromSettings(*m_actions.settingsRecord());
    const int was = static_cast<int>(grid.cellValue(3, 4));
    // Picks a value that differs from the cell: 60 if the cell holds 50, else 50.
    const int value = was == 50 ? 60 : 50;
    grid.setCellValue(3, 4, value);
    size_t before = queries(sim).size();
    ASSERT_TRUE(m_actions.sendMapCell(3, 4, value));
    std::vector<int> sent = requestsSince(sim, before);
    // Exactly the cell write kWrite(14), then query 19, in that order.
    EXPECT_EQ(sent, (std::vector<int>{kWrite(14), 19}));
    m_actions.settleMapEdit(grid, true);
    // The record's table is indexed the other way round: cell (3, 4) of the grid is
    // m_injMapTable[4][3].
    EXPECT_EQ(m_actions.settingsRecord()->m_injMapTable[4][3], value);

    // Not written: the grid shows the record again.
    grid.setCellValue(3, 4, value + 5);
    // settleMapEdit with false puts the record's value back in the grid, dropping the unsent +5.
    m_actions.settleMapEdit(grid, false);
    EXPECT_EQ(static_cast<int>(grid.cellValue(3, 4)), value);

    before = queries(sim).size();
    ASSERT_TRUE(m_actions.sendMapRegions({SMapRect{0, 0, 2, 2}}, EMapRegionOp::Add, 1));
    sent = requestsSince(sim, before);
    // A region write is kWrite(13), followed by the same query 19.
    EXPECT_EQ(sent, (std::vector<int>{kWrite(13), 19}));
}

TEST_F(FacadeTest, AnUndoThroughTheFacadeGoesToTheController) {
    CSimController& sim = connect();
    CEditHistory history;
    const TMapValues before = mapValuesOf(*m_actions.settingsRecord());
    TMapValues after = before;
    // A one-cell step whose after differs from before, so an undo has something to write.
    after[2][2] = before[2][2] == 50 ? 60 : 50;
    history.recordMap(m_actions.controllerSerial(), before, after);
    const size_t sentBefore = queries(sim).size();
    int runs = 0;
    // The runner counts its calls and runs the device work at once on this thread.
    const SHistoryResult r = m_actions.moveInHistory(history, true, EHistoryMove::Undo,
                                                     [&](const std::function<bool()>& work) {
                                                         ++runs;
                                                         return std::optional<bool>(work());
                                                     });
    EXPECT_EQ(r.outcome, SHistoryResult::EOutcome::Done);
    EXPECT_EQ(runs, 1);
    // The work ran once and sent requests to the controller, and the undone step can now be
    // redone.
    EXPECT_FALSE(requestsSince(sim, sentBefore).empty());
    EXPECT_TRUE(history.canRedo());
}

TEST_F(FacadeTest, RecordsTheLiveSamplesAndReplaysThemIntoTheStore) {
    // Demonstration mode gives a connected facade without any simulator on a port.
    m_actions.startDemo();
    ASSERT_TRUE(m_actions.isConnected());
    EXPECT_FALSE(m_actions.isRecording());
    EXPECT_TRUE(m_actions.recordNewSamples()) << "nothing to record is no failure";
    // stopRecording returns the problem text, which is empty when there is none.
    EXPECT_TRUE(m_actions.stopRecording().empty());

    std::string problem;
    const std::string nowhere = m_dir.path() + "/no-such-folder/x.tsv";
    // A path in a missing folder cannot be opened. The problem starts with the path and ": ", and
    // no recording is left running.
    EXPECT_FALSE(m_actions.startRecording(nowhere, problem));
    EXPECT_EQ(problem.rfind(nowhere + ": ", 0), 0u) << problem;
    EXPECT_FALSE(m_actions.isRecording());

    const std::string path = m_dir.path() + "/demo.tsv";
    ASSERT_TRUE(m_actions.startRecording(path, problem)) << problem;
    EXPECT_TRUE(problem.empty());
    EXPECT_TRUE(m_actions.isRecording());
    EXPECT_EQ(m_actions.recordingPath(), path);
    SDiagSettings settings;
    // Waits up to 200 × 20 ms = 4 s for at least 12 samples in the store, so the recording has
    // something to write.
    for (int i = 0; i < 200 && m_actions.newestSamples(64, settings).size() < 12; ++i)
        std::this_thread::sleep_for(20ms);
    // recordNewSamples writes what has arrived, and stopping then clears the recording path.
    ASSERT_TRUE(m_actions.recordNewSamples());
    EXPECT_TRUE(m_actions.stopRecording().empty());
    EXPECT_FALSE(m_actions.isRecording());
    EXPECT_EQ(m_actions.recordingPath(), "");

    CDiagRecording recording;
    ASSERT_TRUE(recording.load(path));
    ASSERT_GE(recording.size(), 1u);
    ASSERT_TRUE(m_actions.beginReplay());
    // beginReplay empties the sample store before any replayed sample arrives.
    EXPECT_TRUE(m_actions.newestSamples(64, settings).empty()) << "the replay starts from an empty store";
    std::unique_ptr<CDiagReplay> replay = m_actions.replayInto(recording);
    ASSERT_NE(replay, nullptr);
    // The first recorded sample goes in at once, and the store then holds just that one.
    EXPECT_EQ(replay->advance(0), 1u);
    EXPECT_EQ(m_actions.newestSamples(64, settings).size(), 1u);
    const std::optional<SLiveValues> v = m_actions.newestValues();
    ASSERT_TRUE(v.has_value());
    // The rpm is compared within 1 of the record's value; the fuel state must match exactly.
    EXPECT_NEAR(v->rpm, recording.records()[0].rpm, 1.0);
    EXPECT_EQ(v->fuelState, recording.records()[0].fuelState);
    // The replay is released before endReplay.
    replay.reset();
    m_actions.endReplay();
}

namespace {

// A facade with no device behind it: the pure operations only.
class CBareActions : public IDeviceActions {
public:
    // Reports itself connected, so the empty results in the test below come from IDeviceActions'
    // own versions of the members not overridden here, not from a dropped link.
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
    // workshop(), the map, history and recording members are not overridden in CBareActions, so
    // these calls reach the interface's own versions.
    EXPECT_EQ(a.workshop(), nullptr) << "the workshop screens stay off";
    EXPECT_EQ(a.controllerSerial(), "");
    EXPECT_FALSE(a.sendMapRegions({SMapRect{0, 0, 1, 1}}, EMapRegionOp::Add, 1));
    EXPECT_FALSE(a.sendMapCell(0, 0, 50));

    CEditHistory history;
    TMapValues before{}, after{};
    // One map step with a real change, so an undo would have work to do.
    after[0][0] = 1;
    history.recordMap("ORB1000001", before, after);
    int runs = 0;
    const SHistoryResult r = a.moveInHistory(history, true, EHistoryMove::Undo, [&](const std::function<bool()>& w) {
        ++runs;
        return std::optional<bool>(w());
    });
    // The runner never ran, and the step stays on the undo side.
    EXPECT_EQ(r.outcome, SHistoryResult::EOutcome::Nothing);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(history.canUndo()) << "the step stays where it was";

    CDiagRecording recording;
    EXPECT_EQ(a.replayInto(recording), nullptr);
    // Preset, so the check proves startRecording clears it instead of leaving it as it was.
    std::string problem = "left over";
    EXPECT_FALSE(a.startRecording("/tmp/x.tsv", problem));
    EXPECT_EQ(problem, "") << "nothing to record is said by nobody";
    EXPECT_FALSE(a.isRecording());
    EXPECT_EQ(a.recordingPath(), "");
    // Both still answer success, with nothing recorded.
    EXPECT_TRUE(a.recordNewSamples());
    EXPECT_TRUE(a.stopRecording().empty());
}

// ---- what each operation leaves in the workshop record -----------------------------------

namespace {

// The facade over a document that records its visits in a database of its own.
class FacadeRecordTest : public FacadeTest {
protected:
    // Before each test, attaches a workshop record on a database file in the test's folder, so
    // each operation can log to a visit.
    void SetUp() override {
        FacadeTest::SetUp();
        m_doc.setWorkshopRecord(std::make_unique<CWorkshopRecord>(m_dbPath, "q385"));
    }
    // Zero means no visit is open, and events() then gives none.
    int64_t visitId() const { return m_doc.workshopRecord()->visitId(); }
    // The events of the visit open now, oldest first.
    std::vector<SWorkshopEvent> events() {
        if (visitId() == 0)
            return {};
        // A separate connection opens the same file to read back what the record wrote.
        CWorkshopDb db;
        db.openExisting(m_dbPath);
        std::optional<SWorkshopVisit> v = db.visit(visitId());
        return v ? v->events : std::vector<SWorkshopEvent>();
    }

    // Set at construction from the fixture's folder, before SetUp uses it.
    const std::string m_dbPath = m_dir.path() + "/workshop.db";
};

// History runs its device work at once, here on the test's thread.
std::optional<bool> runNow(const std::function<bool()>& work) { return work(); }

}  // namespace

TEST_F(FacadeRecordTest, EveryDeviceOperationLeavesItsEvent) {
    // The simulator is only added here; the first rows, startUp and reconnect, each read the
    // controller and log a read event.
    CSimController& sim = addSim();
    IWorkshopActions& w = *m_actions.workshop();
    // One history is shared by the map and curve rows, so the undo and redo rows move over the
    // steps that earlier rows recorded.
    CEditHistory history;
    const std::string ssf = m_dir.path() + "/car.ssf";
    const std::string saved = m_dir.path() + "/saved.ssf";
    const std::string firmware = m_dir.path() + "/fw.img";
    {
        // A 9000-byte image filled by a fixed formula, written as a firmware file for the
        // updateFirmware row.
        std::vector<uint8_t> image(9000);
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<uint8_t>((i * 7) ^ (i >> 7));
        std::string error;
        ASSERT_TRUE(CFirmwareFile::write(firmware, image, 0x300, "ORBINA", CFirmwareFile::kFormatMark, {}, &error))
            << error;
    }
    // Filled by the sendMapCell row.
    TMapValues mapBefore{};

    // The rows run in this order and build on one another. Error words are compared with the last
    // one read, history steps are recorded before they are undone, and the file saveSettings
    // writes is read back by loadAndWriteSettings. wanted gives the kind, outcome and detail of
    // each event a row must add; answers are the message replies queued for it.
    const struct SCase {
        const char* name;
        std::function<void()> run;
        std::vector<SEventWanted> wanted;  // empty: the operation leaves none
        std::vector<EMsgResult> answers = {};
    } cases[] = {
        {"startUp", [&] { EXPECT_TRUE(m_actions.startUp()); }, {{"read", true, "read: "}}},
        {"reconnect", [&] { EXPECT_TRUE(m_actions.reconnect()); }, {{"read", true, "read: "}}},
        {"readErrorCodes",
         [&] {
             // The controller now reports error word {0, 5, 0, 0}; the read returns it and logs
             // its text.
             sim.setErrors({0, 5, 0, 0});
             TErrorWord word{};
             EXPECT_TRUE(m_actions.readErrorCodes(word));
             EXPECT_EQ(word, (TErrorWord{0, 5, 0, 0}));
         },
         {{"errors", true, "Błąd wtryskiwacza LPG 1 - Przekroczenie prądu"}}},
        // The error screen reads every few seconds: the same word again is no news.
        {"readErrorCodes, the same word", [&] { TErrorWord word{}; EXPECT_TRUE(m_actions.readErrorCodes(word)); }, {}},
        {"pollErrorCodes, the same word", [&] { TErrorWord word{}; EXPECT_TRUE(m_actions.pollErrorCodes(word)); }, {}},
        {"pollErrorCodes, a new word",
         [&] {
             // The controller's word is all zeros again, which differs from the {0, 5, 0, 0} last
             // logged, so an errors event with no detail is logged.
             sim.setErrors({0, 0, 0, 0});
             TErrorWord word{1, 1, 1, 1};
             EXPECT_TRUE(m_actions.pollErrorCodes(word));
         },
         {{"errors", true, ""}}},
        {"readErrorCodes, refused",
         [&] {
             // Its replies lost (the polling stopped, so that they are the read's).
             m_doc.stopDiagnostics();
             // dropNext loses the replies of every attempt, so the read fails and logs its
             // failure. startLiveView then restarts the polling stopped above.
             sim.dropNext(CLPGDevice::kAttempts);
             TErrorWord word{};
             EXPECT_FALSE(m_actions.readErrorCodes(word));
             m_doc.startLiveView();
         },
         {{"errors", false, "the error codes could not be read"}}},
        {"resetDevice", [&] { EXPECT_TRUE(m_actions.resetDevice()); }, {{"errors-cleared", true, ""}}},
        {"readErrorCodes after the clearing",
         [&] { TErrorWord word{}; EXPECT_TRUE(m_actions.readErrorCodes(word)); },
         {{"errors", true, ""}}},
        {"switchFuel", [&] { EXPECT_TRUE(m_actions.switchFuel(EFuelSwitch::Petrol).notice.empty()); }, {}},
        {"sendMapCell",
         [&] {
             mapBefore = mapValuesOf(*m_actions.settingsRecord());
             // 13 must differ from what the map holds, so that the edit and its history step are
             // real changes.
             ASSERT_NE(mapBefore[2][3], 13);
             CInjMapGrid grid;
             grid.loadFromSettings(*m_actions.settingsRecord());
             grid.setCellValue(2, 3, 13);
             EXPECT_TRUE(m_actions.sendMapCell(2, 3, 13));
             m_actions.settleMapEdit(grid, true);
             // The step goes into the shared history for the undo and redo rows below.
             history.recordMap(m_actions.controllerSerial(), mapBefore, mapValuesOf(*m_actions.settingsRecord()));
         },
         {{"map", true, "set 13 at rpm "}}},
        {"sendMapRegions",
         [&] { EXPECT_TRUE(m_actions.sendMapRegions({SMapRect{0, 0, 2, 2}}, EMapRegionOp::Add, 1)); },
         {{"map", true, "add 1 in rpm "}}},
        {"moveInHistory, map undo",
         [&] {
             EXPECT_EQ(m_actions.moveInHistory(history, true, EHistoryMove::Undo, runNow).outcome,
                       SHistoryResult::EOutcome::Done);
         },
         {{"map", true, "undo: set "}}},
        {"moveInHistory, map redo",
         [&] {
             EXPECT_EQ(m_actions.moveInHistory(history, true, EHistoryMove::Redo, runNow).outcome,
                       SHistoryResult::EOutcome::Done);
         },
         {{"map", true, "redo: set 13 in "}}},
        {"storeSetupTime",
         [&] {
             const TTimeCorrPoints before = m_actions.setupTimes1();
             // Point 4 is toggled between 7 and 8, so the stored value always differs from the one
             // before.
             const double value = before[4] == 7 ? 8 : 7;
             EXPECT_EQ(m_actions.storeSetupTime(4, value), EStoreResult::Written);
             // Recorded after the map step has been redone, so the next undo takes this curve step
             // back.
             history.recordCurve(m_actions.controllerSerial(), before, m_actions.setupTimes1());
         },
         {{"corrections", true, "time corrections: "}}},
        {"moveInHistory, curve undo",
         [&] {
             EXPECT_EQ(m_actions.moveInHistory(history, true, EHistoryMove::Undo, runNow).outcome,
                       SHistoryResult::EOutcome::Done);
         },
         {{"corrections", true, "time corrections: "}}},
        {"writeCorrections",
         [&] {
             TBandValues added{};
             // Adds 1 in band 2 only.
             added[2] = 1;
             EXPECT_EQ(m_actions.writeCorrections(added), ECorrectionsResult::Written);
         },
         {{"corrections", true, ""}}},
        {"changeSetting",
         [&] {
             EXPECT_EQ(m_actions.changeSetting(ESettingsRow::MaxRpm, 7900).outcome,
                       SSettingChange::EOutcome::Written);
         },
         {{"write", true, "written: "}}},
        {"writeFactorySettings", [&] { EXPECT_TRUE(m_actions.writeFactorySettings()); },
         {{"factory-reset", true, "written: "}}},
        {"saveSettings",
         [&] {
             // The host's file dialog answers with this path. saveSettings writes there, and
             // loadAndWriteSettings later reads the same file.
             m_host.fileAnswers.push_back(saved);
             EXPECT_TRUE(m_actions.saveSettings());
         },
         {}},
        {"loadAndWriteSettings",
         [&] {
             m_host.fileAnswers.push_back(saved);
             EXPECT_TRUE(m_actions.loadAndWriteSettings());
         },
         {{"write", true, "file " + saved + "; written: "}}},
        {"restoreBackup",
         [&] {
             const std::vector<SRestoreEntry> list = m_actions.restoreList();
             ASSERT_FALSE(list.empty());
             // The first entry's backup is written back; the queued Yes answers the host's
             // question.
             EXPECT_TRUE(m_actions.restoreBackup(list.front().backup));
         },
         {{"write", true, "written: "}},
         {EMsgResult::Yes}},
        {"readStatistic", [&] { EXPECT_TRUE(w.readStatistic()); }, {}},
        {"readBase", [&] { EXPECT_TRUE(w.readBase()); }, {}},
        {"readMainCorr", [&] { EXPECT_TRUE(w.readMainCorr()); }, {}},
        {"readSample", [&] { CDiag s; EXPECT_TRUE(w.readSample(s)); }, {}},
        {"runCalibCommand", [&] { EXPECT_TRUE(w.runCalibCommand(ECalibCommand::ReadMainCorr)); }, {}},
        {"setServiceMask", [&] { EXPECT_TRUE(w.setServiceMask(0xFF)); }, {}},
        {"setInspection", [&] { EXPECT_EQ(w.setInspection(500), EDeviceWrite::Done); }, {{"inspection", true, ""}}},
        {"changeMountData",
         [&] { EXPECT_EQ(w.changeMountData({"13/12/2026", "GAZMAX", 2.3, 1600, true}), EDeviceWrite::Done); },
         {{"installation", true, "workshop GAZMAX, date 13/12/2026"}}},
        {"clearMountData", [&] { EXPECT_EQ(w.clearMountData(), EDeviceWrite::Done); },
         {{"installation", true, "cleared"}}},
        {"writeFuelSensor",
         [&] {
             EXPECT_EQ(w.writeFuelSensor({100, 120, 170, 220}, ESensorType::VoltageCng), ESensorWrite::Done);
         },
         {{"write", true, ""}}},
        {"restoreVisitBackup",
         [&] {
             // Restores from the backup kept in the visit that is open in this database.
             EXPECT_EQ(w.restoreVisitBackup(m_dbPath, visitId()), CWorkshopScreen::ERestoreResult::Done);
         },
         {{"write", true, "written: "}},
         {EMsgResult::Yes}},
        {"updateFirmware", [&] { EXPECT_EQ(w.updateFirmware(firmware), EFirmwareResult::Done); },
         // The controller restarts on the new firmware: read again, in the same visit.
         {{"firmware", true, ""}, {"read", true, "read: "}}},
    };
    // After every row, CVisitEvents is handed the whole event list along with that row's wanted
    // events.
    CVisitEvents visit;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's message answers go in just before it runs. They are cleared after it, along
        // with the file answers, so nothing carries into the next row.
        m_host.answers.assign(c.answers.begin(), c.answers.end());
        c.run();
        m_host.answers.clear();
        m_host.fileAnswers.clear();
        // Every row, the first included, must leave a visit open.
        ASSERT_NE(visitId(), 0) << "a visit is open";
        visit.expectNew(visitId(), events(), c.wanted);
    }
    // The visit's errors as the window left them: read after the clearing, none.
    CWorkshopDb db;
    db.openExisting(m_dbPath);
    // The latest errors event of this controller, looked up by its serial.
    const std::optional<SWorkshopEvent> errors = db.latestEvent("ORB1000001", "errors");
    ASSERT_TRUE(errors.has_value());
    EXPECT_TRUE(errors->ok);
    EXPECT_EQ(errors->detail, "");
}

TEST_F(FacadeRecordTest, MapUndoAndRedoRecordTheCellsTheyWrite) {
    connect();
    CEditHistory history;
    const TMapValues before = mapValuesOf(*m_actions.settingsRecord());
    // The cell at speed band 1, petrol band 2.
    const int was = before[1][2];
    // A value different from the cell's: 49 when it holds 50, else one more.
    const int value = was == 50 ? 49 : was + 1;
    ASSERT_TRUE(m_actions.sendMapCell(1, 2, value));
    CInjMapGrid grid;
    grid.loadFromSettings(*m_actions.settingsRecord());
    grid.setCellValue(1, 2, value);
    m_actions.settleMapEdit(grid, true);
    // The history step holds the map before and after the edit.
    history.recordMap(m_actions.controllerSerial(), before, mapValuesOf(*m_actions.settingsRecord()));
    ASSERT_EQ(m_actions.moveInHistory(history, true, EHistoryMove::Undo, runNow).outcome,
              SHistoryResult::EOutcome::Done);
    ASSERT_EQ(m_actions.moveInHistory(history, true, EHistoryMove::Redo, runNow).outcome,
              SHistoryResult::EOutcome::Done);
    std::vector<std::string> maps;
    for (const SWorkshopEvent& e : events())
        if (e.kind == "map")
            maps.push_back(e.detail);
    // Undo and redo describe the cell as a range from a band to the same band, where the direct
    // edit names the single speed and petrol labels.
    const std::string cell = "rpm " + mapSpeedLabel(1) + "-" + mapSpeedLabel(1) + " x petrol " + mapPetrolLabel(2) +
                             "-" + mapPetrolLabel(2) + " ms";
    EXPECT_EQ(maps, (std::vector<std::string>{
                        "set " + std::to_string(value) + " at rpm " + mapSpeedLabel(1) + " x petrol " +
                            mapPetrolLabel(2) + " ms",
                        "undo: set " + std::to_string(was) + " in " + cell,
                        "redo: set " + std::to_string(value) + " in " + cell,
                    }));
    // The history's sum is the controller's: the map holds the value of the edit.
    EXPECT_EQ(mapValuesOf(*m_actions.settingsRecord())[1][2], value);
}
