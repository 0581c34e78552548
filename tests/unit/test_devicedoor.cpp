// The one door into the core (CDeviceDoor), as q385ctl and the window's facade
// call it: every operation that talks to the controller, walked against a
// simulated controller on its pseudo-terminal, leaves its event in the visit
// of the workshop database (or none, for the reads that change nothing); a
// recording standing in for the controller is refused at the door.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/lpgdevdoc.h"
#include "calib/autosetup.h"
#include "calib/injmap.h"
#include "data/firmwarefile.h"
#include "doc_fixture.h"
#include "link/diagrecording.h"
#include "recording_uihost.h"
#include "screens/devicedoor.h"
#include "screens/edithistory.h"
#include "screens/installerpassword.h"
#include "visit_events.h"
#include "workshop/report.h"
#include "workshop/workshopdb.h"
#include "workshop/workshoprecord.h"

namespace {

// Fixture for the door tests: the document fixture with a recording UI host, one CDeviceDoor over
// the fixture's document, and a workshop database file in the fixture's temporary directory that
// the door's operations log into.
class DocDoor : public CDocFixture<CRecordingUiHost> {
protected:
    // The base SetUp runs first; only then is the workshop record, named "q385", handed to the
    // door, so every operation in a test finds a record whose open visit can take events.
    void SetUp() override {
        CDocFixture::SetUp();
        m_door.setWorkshopRecord(std::make_unique<CWorkshopRecord>(m_dbPath, "q385"));
    }
    // Zero stands for no open visit: events() then returns an empty list and the case loop stops
    // the test.
    int64_t visitId() const { return m_door.workshopRecord()->visitId(); }
    // Reads the events back through a second CWorkshopDb opened on the same file, so a case sees
    // only what reached the database; an unknown visit id also gives an empty list.
    std::vector<SWorkshopEvent> events() const {
        if (visitId() == 0)
            return {};
        CWorkshopDb db;
        db.openExisting(m_dbPath);
        const std::optional<SWorkshopVisit> v = db.visit(visitId());
        return v ? v->events : std::vector<SWorkshopEvent>();
    }

    // Initialised from the base fixture's m_dir, which is constructed before any member of this
    // class.
    const std::string m_dbPath = m_dir.path() + "/workshop.db";
    CDeviceDoor m_door{m_doc};
};

// Runs the work at once on the calling thread and wraps its bool in an optional, so work handed
// over by moveInHistory is done before runNow returns.
std::optional<bool> runNow(const std::function<bool()>& work) { return work(); }

using G = EBlock;

}  // namespace

// The cases run in the listed order over one connection and share state: `word` carries the error
// word from readErrors into the later error cases, `history` carries the sendMapCell edit into the
// undo case, and the file chosen for saveSettings is the one loadAndWriteSettings reads.
TEST_F(DocDoor, EveryOperationLeavesItsEventInTheVisit) {
    CSimController& sim = addSim();
    const std::string saved = m_dir.path() + "/saved.ssf";
    const std::string firmware = m_dir.path() + "/fw.img";
    {
        // A 9000-byte image whose bytes follow (i * 3) ^ (i >> 5) cut to a byte, so the firmware
        // has varied contents; for i = 40 that is 120 ^ 1 = 121.
        std::vector<uint8_t> image(9000);
        for (size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<uint8_t>((i * 3) ^ (i >> 5));
        std::string error;
        ASSERT_TRUE(CFirmwareFile::write(firmware, image, 0x300, "ORBINA", CFirmwareFile::kFormatMark, {}, &error))
            << error;
    }
    CEditHistory history;
    // Shared across cases: readErrors fills it, the only-news read compares against it, and the
    // later reads and the poll get it again.
    CDeviceDoor::TErrorWord word{};
    // A map cell that the edits below change, whatever the controller holds.
    auto otherValue = [](int v) { return v == 13 ? 14 : 13; };

    // One step of the walk: `name` feeds SCOPED_TRACE, `run` makes the call and checks its own
    // result, `wanted` lists the events it must add to the visit, and `answers` are replies queued
    // for the host's questions, none by default.
    const struct SCase {
        const char* name;
        std::function<void()> run;
        std::vector<SEventWanted> wanted;  // empty: the operation leaves none
        std::vector<EMsgResult> answers = {};
    } cases[] = {
        {"connect", [&] { EXPECT_TRUE(m_door.connect()); }, {{"read", true, "read: "}}},
        {"reconnect", [&] { EXPECT_TRUE(m_door.reconnect()); }, {{"read", true, "read: "}}},
        {"startUp", [&] { EXPECT_TRUE(m_door.startUp()); }, {{"read", true, "read: "}}},
        {"keepGroups, requireGroups (all read)",
         [&] { EXPECT_TRUE(m_door.keepGroups({G::Base}) && m_door.requireGroups({G::InjMap})); }, {}},
        {"readStatistic", [&] { EXPECT_TRUE(m_door.readStatistic()); }, {}},
        {"readBase", [&] { EXPECT_TRUE(m_door.readBase()); }, {}},
        {"readMainCorr", [&] { EXPECT_TRUE(m_door.readMainCorr()); }, {}},
        {"readSetupTimes", [&] { EXPECT_TRUE(m_door.readSetupTimes()); }, {}},
        {"readSample", [&] { CDiag s; EXPECT_TRUE(m_door.readSample(s)); }, {}},
        // The report carries the error codes: read now, and recorded.
        {"reportData", [&] { SReportData d; EXPECT_TRUE(m_door.reportData(d)); }, {{"errors", true, ""}}},
        {"readErrors",
         [&] {
             // The simulator reports a code in the second slot; readErrors must hand back that
             // same word, and the visit event carries the text given in `wanted`.
             sim.setErrors({0, 5, 0, 0});
             std::string text;
             EXPECT_TRUE(m_door.readErrors(text, &word));
             EXPECT_EQ(word, (CDeviceDoor::TErrorWord{0, 5, 0, 0}));
         },
         {{"errors", true, "Błąd wtryskiwacza LPG 1 - Przekroczenie prądu"}}},
        {"readErrorWord, only news: the same word", [&] { EXPECT_TRUE(m_door.readErrorWord(word, true)); }, {}},
        {"readErrorWord, every read", [&] { EXPECT_TRUE(m_door.readErrorWord(word, false)); },
         {{"errors", true, "Błąd wtryskiwacza LPG 1"}}},
        {"clearErrors", [&] { EXPECT_TRUE(m_door.clearErrors()); }, {{"errors-cleared", true, ""}}},
        {"pollErrorWord, a new word",
         [&] {
             // All zeros differs from the non-zero word left in `word`, so the poll sees a new
             // word and records it.
             sim.setErrors({0, 0, 0, 0});
             EXPECT_TRUE(m_door.pollErrorWord(word));
         },
         {{"errors", true, ""}}},
        {"clearErrorCodes", [&] { EXPECT_TRUE(m_door.clearErrorCodes()); }, {{"errors-cleared", true, ""}}},
        {"switchFuel", [&] { EXPECT_TRUE(m_door.switchFuel(EFuelSwitch::Petrol).done); }, {}},
        {"mapCellOperation",
         [&] {
             CInjMapGrid grid;
             grid.loadFromSettings(m_door.record());
             // otherValue gives 14 when the cell holds 13 and 13 otherwise, so the written value
             // always differs from the current one and the write leaves an event.
             const int v = otherValue(mapValuesOf(m_door.record())[1][1]);
             // The value goes in as text, the way a typed cell arrives.
             EXPECT_EQ(m_door.mapCellOperation(grid, 1, 1, std::to_string(v)), EMapEditResult::Written);
         },
         {{"map", true, "at rpm "}}},
        {"mapRegionOperation",
         [&] {
             CInjMapGrid grid;
             grid.loadFromSettings(m_door.record());
             grid.selectSpan(0, 0, 1, 1);
             EXPECT_EQ(m_door.mapRegionOperation(grid, EMapRegionOp::Subtract, 1), EMapEditResult::Written);
         },
         {{"map", true, "sub"}}},
        {"sendMapCell, settleMapEdit",
         [&] {
             // The map before the edit, kept for the history entry made after the send.
             const TMapValues before = mapValuesOf(m_door.record());
             const int v = otherValue(before[2][3]);
             CInjMapGrid grid;
             grid.loadFromSettings(m_door.record());
             // The local grid already holds the new value when sendMapCell goes out; settleMapEdit
             // with true follows, and the record snapshot must then show v at (2,3).
             grid.setCellValue(2, 3, v);
             EXPECT_TRUE(m_door.sendMapCell(2, 3, v));
             m_door.settleMapEdit(grid, true);
             EXPECT_EQ(mapValuesOf(m_door.recordSnapshot())[2][3], v);
             // Stores the before and after maps under the device serial, giving the undo case its
             // one entry to reverse.
             history.recordMap(m_door.record().m_devInfo.m_serial, before, mapValuesOf(m_door.record()));
         },
         {{"map", true, "set "}}},
        {"sendMapRegions", [&] { EXPECT_TRUE(m_door.sendMapRegions({SMapRect{0, 0, 2, 2}}, EMapRegionOp::Add, 1)); },
         {{"map", true, "add 1 in rpm "}}},
        {"moveInHistory, undo",
         [&] {
             // The undo runs through runNow and must report Done.
             EXPECT_EQ(m_door.moveInHistory(history, true, EHistoryMove::Undo, runNow).outcome,
                       SHistoryResult::EOutcome::Done);
         },
         {{"map", true, "undo: set "}}},
        {"writeCorrections",
         [&] {
             TBandValues added{};
             added[3] = 1;
             EXPECT_EQ(m_door.writeCorrections(added), ECorrectionsResult::Written);
         },
         {{"corrections", true, ""}}},
        {"storeSetupTime",
         [&] {
             // 8 when setupTimes1(5) reads 7 and 7 otherwise, so the stored time is a change.
             const double v = m_door.record().setupTimes1(5) == 7 ? 8 : 7;
             EXPECT_EQ(m_door.storeSetupTime(4, v), EStoreResult::Written);
         },
         {{"corrections", true, "time corrections: "}}},
        {"storeSetupTimes",
         [&] {
             // Only slot 6 holds a value, 4 when setupTimes1(7) reads 3 and 3 otherwise; every
             // other slot stays empty.
             std::array<std::optional<int>, kTimeCorrPoints> values{};
             values[6] = static_cast<int>(m_door.record().setupTimes1(7)) == 3 ? 4 : 3;
             EXPECT_EQ(m_door.storeSetupTimes(values), EStoreResult::Written);
         },
         {{"corrections", true, "time corrections: "}}},
        {"runCalibCommand", [&] { EXPECT_TRUE(m_door.runCalibCommand(ECalibCommand::ReadMainCorr)); }, {}},
        {"makeAutoSetup, the corrections typed",
         [&] {
             // The auto-setup object lives only in this case; "3" for the first cylinder and "0"
             // for the rest must be stored and logged with a text containing " ms".
             const std::unique_ptr<CAutoSetup> setup = m_door.makeAutoSetup();
             std::array<std::string, kCalibCylinders> fields;
             for (size_t i = 0; i < fields.size(); ++i)
                 fields[i] = i == 0 ? "3" : "0";
             EXPECT_TRUE(setup->storeCorrectionEdits(fields));
         },
         {{"corrections", true, " ms"}}},
        {"changeSetting",
         [&] {
             EXPECT_EQ(m_door.changeSetting(ESettingsRow::MaxRpm, 7800).outcome, SSettingChange::EOutcome::Written);
         },
         {{"write", true, "written: "}}},
        {"writeFuelSensor",
         [&] {
             EXPECT_EQ(m_door.writeFuelSensor({100, 120, 170, 220}, ESensorType::VoltageCng), ESensorWrite::Done);
         },
         {{"write", true, ""}}},
        {"setInspection", [&] { EXPECT_EQ(m_door.setInspection(500), EDeviceWrite::Done); },
         {{"inspection", true, ""}}},
        {"changeMountData",
         [&] { EXPECT_EQ(m_door.changeMountData({"14/12/2026", "GAZMAX", 2.3, 1600, true}), EDeviceWrite::Done); },
         {{"installation", true, "workshop GAZMAX, date 14/12/2026"}}},
        {"clearMountData", [&] { EXPECT_EQ(m_door.clearMountData(), EDeviceWrite::Done); },
         {{"installation", true, "cleared"}}},
        {"runCylinders, show",
         [&] {
             SCylinderState state;
             EXPECT_EQ(m_door.runCylinders(ECylinderOp::Show, {}, state), ECylinderResult::Done);
         },
         {}},
        {"setServiceMask", [&] { EXPECT_TRUE(m_door.setServiceMask(0xFF)); }, {}},
        {"saveSettings",
         [&] {
             // The host answers the file question with `saved`, so the settings land in the file
             // the loadAndWriteSettings case reads next.
             m_host.fileAnswers.push_back(saved);
             EXPECT_TRUE(m_door.saveSettings());
         },
         {}},
        {"loadAndWriteSettings, a file named",
         [&] { EXPECT_EQ(m_door.loadAndWriteSettings(saved), ELoadWriteResult::Done); },
         {{"write", true, "file " + saved + "; written: "}}},
        {"restoreBackup",
         [&] {
             // restoreList must offer at least one backup; the first is restored, with Yes queued
             // for the confirmation.
             const std::vector<SRestoreEntry> list = m_door.restoreList();
             ASSERT_FALSE(list.empty());
             EXPECT_EQ(m_door.restoreBackup(list.front().backup), ELoadWriteResult::Done);
         },
         {{"write", true, "written: "}},
         {EMsgResult::Yes}},
        {"restoreVisitBackup",
         [&] {
             // Restores the backup kept for the visit open now, in the same database file.
             EXPECT_EQ(m_door.restoreVisitBackup(m_dbPath, visitId()), CWorkshopScreen::ERestoreResult::Done);
         },
         {{"write", true, "written: "}},
         {EMsgResult::Yes}},
        {"writeFactorySettings", [&] { EXPECT_TRUE(m_door.writeFactorySettings()); },
         {{"factory-reset", true, "written: "}}},
        {"factoryReset, asked", [&] { EXPECT_EQ(m_door.factoryReset(), EResetResult::Done); },
         {{"factory-reset", true, "written: "}},
         {EMsgResult::Yes}},
        {"factoryReset, declined", [&] { EXPECT_EQ(m_door.factoryReset(), EResetResult::Declined); }, {},
         {EMsgResult::No}},
        {"updateFirmware", [&] { EXPECT_EQ(m_door.updateFirmware(firmware), EFirmwareResult::Done); },
         {{"firmware", true, ""}, {"read", true, "read: "}}},
    };
    CVisitEvents visit;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers are queued just before the call and cleared, with the file answers, right after
        // it, so an answer a case left unused cannot reach the next case.
        m_host.answers.assign(c.answers.begin(), c.answers.end());
        c.run();
        m_host.answers.clear();
        m_host.fileAnswers.clear();
        ASSERT_NE(visitId(), 0) << "a visit is open";
        visit.expectNew(visitId(), events(), c.wanted);
    }

    // The end of the connection closes the visit.
    const int64_t last = visitId();
    // Disconnecting must close the visit: read back from the file, it then has its end set.
    m_door.disconnect();
    CWorkshopDb db;
    db.openExisting(m_dbPath);
    const std::optional<SWorkshopVisit> closed = db.visit(last);
    ASSERT_TRUE(closed.has_value());
    EXPECT_TRUE(closed->ended.has_value());
}

TEST_F(DocDoor, AReplayIsRefusedAtTheDoorBeforeAnyRequest) {
    CSimController& sim = addSim();
    ASSERT_TRUE(m_door.connect());
    // Polling is stopped first, so the request count taken below can only grow through the
    // operations under test.
    m_door.stopDiagnostics();
    ASSERT_TRUE(m_door.beginReplay());
    const size_t before = sim.requests().size();
    CDeviceDoor::TErrorWord word{};
    const struct {
        const char* name;
        std::function<bool()> refused;
    } cases[] = {
        {"connect", [&] { return !m_door.connect(); }},
        {"startUp", [&] { return !m_door.startUp(); }},
        {"reconnect", [&] { return !m_door.reconnect(); }},
        {"writeFactorySettings", [&] { return !m_door.writeFactorySettings(); }},
        {"loadAndWriteSettings",
         [&] { return m_door.loadAndWriteSettings(m_dir.path() + "/x.ssf") == ELoadWriteResult::NotConnected; }},
        {"readErrorWord", [&] { return !m_door.readErrorWord(word, false); }},
        {"pollErrorWord", [&] { return !m_door.pollErrorWord(word); }},
        {"clearErrorCodes", [&] { return !m_door.clearErrorCodes(); }},
        {"switchFuel",
         [&] {
             // switchFuel has no bool result; the refusal is the notice text it returns, compared
             // in full.
             return noticeText(m_door.switchFuel(EFuelSwitch::Lpg).notice) ==
                    "Trwa odtwarzanie zapisu diagnostyki: polecenia dla sterownika są niedostępne. Zakończ "
                    "odtwarzanie, aby połączyć się ze sterownikiem.";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.refused());
        // Every case is held to the same baseline, so a request sent by any earlier case would
        // also fail here.
        EXPECT_EQ(sim.requests().size(), before) << "nothing reaches the controller";
    }
    m_door.endReplay();
    EXPECT_FALSE(m_door.isReplaying());
}

// Connecting again while the live view polls: the polling thread ends before
// the port it asks through is closed for the scan, and a connection without a
// live view leaves none running.
TEST_F(DocDoor, ConnectingAgainEndsThePollingBeforeThePortCloses) {
    addSim();
    // startUp leaves one polling thread running.
    ASSERT_TRUE(m_door.startUp());
    ASSERT_EQ(m_doc.diagThreadCount(), 1);
    ASSERT_TRUE(m_door.connect());
    // connect ends the thread that startUp began and starts none of its own.
    EXPECT_EQ(m_doc.diagThreadCount(), 0);
    ASSERT_TRUE(m_door.startLiveView());
    // Starting the live view afterwards brings back exactly one thread.
    EXPECT_EQ(m_doc.diagThreadCount(), 1);
}
