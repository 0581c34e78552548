// Each document numbers its ports by the catalogue it was given: two documents
// in one process, each with a catalogue of its own, find each its own
// simulated controller on its pseudo-terminal, scanning at the same time.
// And a replay holds the controller's place: demonstration mode is refused
// while it runs, and the controller of the port is back when it ends.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "app/lpgdevdoc.h"
#include "doc_fixture.h"
#include "platform/portcatalogue.h"
#include "platform/registry.h"
#include "recording_uihost.h"
#include "screens/docdevice.h"
#include "simcontroller.h"

namespace {

using DocCatalogue = CDocFixture<CRecordingUiHost>;

}  // namespace

TEST_F(DocCatalogue, TwoDocumentsEachFindTheControllerOfTheirOwnCatalogue) {
    SSimOptions first;
    first.serial = "ORB1111111";
    CSimController& mine = addSim(first);

    SSimOptions second;
    second.serial = "ORB2222222";
    second.seed = 9;
    CSimController theirs(second);
    CPortCatalogue theirPorts;
    theirPorts.setNoScan(true);
    theirPorts.setSimulatorPath(theirs.start());
    CRecordingUiHost theirHost;
    CLPGDevDoc other(theirPorts);
    other.setUiHost(&theirHost);

    // Both scan at once: a catalogue shared behind their backs would let one
    // find (or probe) the other's controller.
    bool otherFound = false;
    std::thread t([&] { otherFound = other.scanPorts(); });
    const bool found = m_doc.scanPorts();
    t.join();

    ASSERT_TRUE(found);
    ASSERT_TRUE(otherFound);
    EXPECT_EQ(m_doc.portPath(), mine.portPath());
    EXPECT_EQ(other.portPath(), theirs.portPath());
    EXPECT_EQ(m_doc.portDescription(), "COM1 (" + mine.portPath() + ")");
    EXPECT_EQ(other.portDescription(), "COM1 (" + theirs.portPath() + ")");
    EXPECT_EQ(m_doc.settings().m_devInfo.m_serial, "ORB1111111");
    EXPECT_EQ(other.settings().m_devInfo.m_serial, "ORB2222222");
    EXPECT_EQ(m_doc.triedPorts(), std::vector<std::string>{mine.portPath()});
    EXPECT_EQ(other.triedPorts(), std::vector<std::string>{theirs.portPath()});
    // Each controller was asked once for its settings, by its own document.
    EXPECT_EQ(mine.queryCount(7), 1u);
    EXPECT_EQ(theirs.queryCount(7), 1u);
    // The remembered port is a path; each catalogue gives it its own number.
    EXPECT_EQ(getLastPort(m_catalogue) + getLastPort(theirPorts), 1);

    other.stopDiagnostics();
    other.port().close();
    theirs.stop();
}

TEST_F(DocCatalogue, DemonstrationIsRefusedWhileAReplayRunsAndTheControllerIsBackAfterIt) {
    addSim();
    ASSERT_TRUE(m_doc.tryPort(1));
    CDocDeviceActions actions(m_doc);
    ASSERT_TRUE(actions.beginReplay());
    ASSERT_TRUE(actions.isReplaying());

    actions.startDemo();
    EXPECT_TRUE(actions.isReplaying()) << "the replay goes on";
    EXPECT_FALSE(actions.controllerTraits().cannedAnswers);
    EXPECT_FALSE(m_doc.isConnected()) << "the link stays let go";
    EXPECT_FALSE(m_doc.isDiagRunning()) << "no polling thread under the replay";

    actions.endReplay();
    EXPECT_FALSE(actions.isReplaying());
    EXPECT_FALSE(actions.controllerTraits().cannedAnswers) << "no demonstration was left behind";
    EXPECT_TRUE(actions.controllerTraits().onPort);
    EXPECT_FALSE(actions.isConnected());
    // The face reconnects to the controller on the port, as after any replay.
    ASSERT_TRUE(actions.reconnect());
    EXPECT_TRUE(actions.isConnected());
    EXPECT_EQ(m_doc.portNumber(), 1);
}
