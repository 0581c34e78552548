// The document's collaborators on their own: the group ledger, the backup
// guard and the connector, against simulated controllers on pseudo-terminals.
// (The firmware updater's own test is with the other firmware tests.)

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/backupguard.h"
#include "app/connector.h"
#include "app/groupledger.h"
#include "app/lpgdevdoc.h"
#include "app/settingsbackup.h"
#include "data/settingsfile.h"
#include "doc_fixture.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "platform/portcatalogue.h"
#include "recording_uihost.h"
#include "simcontroller.h"

namespace {

using G = EBlock;

class DocParts : public CDocFixture<CRecordingUiHost> {
protected:
    // The document connected to one simulated controller, messages cleared.
    CSimController& connected() {
        CSimController& sim = addSim();
        EXPECT_TRUE(m_doc.connect());
        m_sim = &sim;
        sim.clearRequests();
        m_host.messages.clear();
        return sim;
    }
    std::vector<int> requests() const { return queries(*m_sim); }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(backupsDirectory(), ec);
        CDocFixture::TearDown();
    }
    CSimController* m_sim = nullptr;
};

// A workshop record that keeps what it is told.
class CKeptRecord : public IWorkshopRecord {
public:
    std::vector<std::string> events, backups;
    int snapshots = 0, connections = 0, ends = 0;
    void connected(const SWorkshopController&, const std::string&) override { ++connections; }
    void disconnected() override { ++ends; }
    void event(const std::string& kind, bool ok, const std::string& detail) override {
        events.push_back(kind + (ok ? " ok " : " failed ") + detail);
    }
    void backupMade(const std::string& path, const std::string&) override { backups.push_back(path); }
    void snapshot(const std::string&) override { ++snapshots; }
    int64_t visitId() const override { return 1; }
    std::string databasePath() const override { return {}; }
    bool usable() const override { return true; }
};

}  // namespace

// ---- the connector ------------------------------------------------------------------------------

TEST(ConnectorScanOrder, RememberedPortFirstThenUpToTheLimitWithinTheCatalogue) {
    struct SCase {
        int last, count, limit;
        std::vector<int> order;
    };
    const SCase cases[] = {
        {0, 3, 256, {1, 2, 3}},     // nothing remembered
        {2, 3, 256, {2, 1, 3}},     // the remembered port once, first
        {5, 3, 256, {1, 2, 3}},     // remembered, but no longer listed
        {0, 10, 7, {1, 2, 3, 4, 5, 6, 7}},  // the reconnection's limit
        {9, 10, 7, {9, 1, 2, 3, 4, 5, 6, 7}},  // remembered beyond the limit: still first
        {1, 0, 256, {}},            // no ports at all
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CConnector::scanOrder(c.last, c.count, c.limit), c.order)
            << c.last << " of " << c.count << ", limit " << c.limit;
}

TEST_F(DocParts, ConnectorTakesTheFirstPortItsReadHookAcceptsFromTheCatalogueGiven) {
    // The first controller's replies come in two pieces 100 ms apart: the second
    // has answered by the time the first is handed out (within its first
    // attempt's window), so it still counts as answering once the first is refused.
    SSimOptions slow;
    slow.splitReplyMs = 100;
    CSimController& first = addSim(slow);
    CSimController& second = addSim();
    CLPGDevice device;
    device.setUiHost(&m_host);
    int reads = 0, connections = 0;
    // The first controller that answers is refused by the hook (as a port whose
    // settings could not be read), the second is taken.
    CConnector connector(device, m_catalogue,
                         {[&] { return ++reads > 1 && device.identifyDevice(); }, [&] { ++connections; }});

    EXPECT_TRUE(connector.scanPorts());
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(connections, 1);
    EXPECT_EQ(connector.portNumber(), 2);
    EXPECT_EQ(device.port().path(), second.portPath());
    EXPECT_EQ(connector.triedPorts(), (std::vector<std::string>{first.portPath(), second.portPath()}));
    EXPECT_TRUE(m_host.connected);
    EXPECT_TRUE(m_host.messages.empty());

    // Nobody answers any more: no connection, the port number kept for nothing.
    first.setSilent(true);
    second.setSilent(true);
    device.port().close();
    EXPECT_FALSE(connector.reconnect());
    EXPECT_EQ(connector.portNumber(), 0);
    EXPECT_EQ(connections, 1);
    device.port().close();
}

// ---- the group ledger ---------------------------------------------------------------------------

TEST_F(DocParts, LedgerReadsWhatIsMissingAndNamesWhatItCannotRead) {
    CSimController& sim = connected();
    CGroupLedger& ledger = m_doc.groupLedger();
    EXPECT_TRUE(ledger.unread().empty());

    // A failed write leaves two groups unknown: named in the enumeration's order.
    ledger.mark(G::InjMap, false);
    ledger.mark(G::Base, false);
    EXPECT_EQ(ledger.unread(), (std::vector<G>{G::Base, G::InjMap}));
    EXPECT_EQ(ledger.unreadNames(), "m_base, m_injMapTable");
    EXPECT_EQ(m_doc.unreadGroupNames(), "m_base, m_injMapTable");

    // Read again when needed, with the base block's query (7) only.
    EXPECT_TRUE(ledger.readOrSay({G::Base, G::Sensors}, msg::kKeptGroupsNotRead));
    EXPECT_EQ(requests(), (std::vector<int>{7}));
    EXPECT_EQ(ledger.unread(), (std::vector<G>{G::InjMap}));

    // A group the controller does not give: named after the message, false.
    sim.refuseReads(ESimBlock::MainCorrection, 100);
    ledger.mark(G::MainCorr, false);
    EXPECT_FALSE(ledger.readOrSay({G::MainCorr}, msg::kKeptGroupsNotRead));
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0].text, "Nic nie zapisano: nie można odczytać ze sterownika grup ustawień, które "
                                       "zapis musi zachować: m_mainCorr");
    EXPECT_FALSE(ledger.isRead(G::MainCorr));

    // A new connection starts from nothing.
    ledger.clear();
    EXPECT_EQ(ledger.unread().size(), settingsGroups().size());
    EXPECT_EQ(ledger.bits(), 0u);
}

TEST_F(DocParts, LedgerCountsBaseAndAdvOnlyWithTheSensorColumns) {
    CSimController& sim = connected();
    CGroupLedger& ledger = m_doc.groupLedger();
    ledger.clear();
    sim.refuseReads(ESimBlock::Sensors, 100);
    // Base is asked for, but its temperatures need the sensors block first.
    EXPECT_FALSE(ledger.read(G::Base));
    EXPECT_EQ(countOf(requests(), 7), 0u);
    EXPECT_FALSE(ledger.isRead(G::Base));
    // Without extended block (an old version) Extended has nothing to read.
    m_doc.settings().m_devInfo.m_version = CLPGDevice::kExtendedVersion - 1;
    ledger.mark(G::Version, true);
    EXPECT_TRUE(ledger.isRead(G::Extended));
    EXPECT_TRUE(ledger.read(G::Extended));
    EXPECT_EQ(countOf(requests(), 34), 0u);
}

// ---- the backup guard ---------------------------------------------------------------------------

TEST_F(DocParts, BackupGuardCompletesItsSnapshotAndSavesItOncePerConnection) {
    CSimController& sim = connected();
    auto kept = std::make_unique<CKeptRecord>();
    CKeptRecord& record = *kept;
    m_doc.setWorkshopRecord(std::move(kept));
    CBackupGuard& guard = m_doc.backupGuard();
    // The snapshot of the connection without the base block: the guard reads
    // it into the snapshot, never into what the screen holds in the record.
    CLPGSettings snapshot = m_doc.settings();
    const double controllerRpm = snapshot.m_base.m_switchRPM;
    snapshot.m_base.m_switchRPM = controllerRpm + 100;
    guard.newConnection();
    uint32_t allGroups = 0;
    for (G g : settingsGroups())
        allGroups |= blockBit(g);
    guard.takeSnapshot(snapshot, allGroups & ~blockBit(G::Base), false);
    EXPECT_EQ(guard.snapshotMissing(), (std::vector<G>{G::Base}));
    m_doc.settings().m_base.m_switchRPM = controllerRpm + 200;  // the screen's value

    EXPECT_TRUE(guard.beforeWrite());
    EXPECT_EQ(countOf(requests(), 7), 1u);
    EXPECT_TRUE(guard.done());
    ASSERT_FALSE(guard.path().empty());
    CLPGSettings saved;
    ASSERT_EQ(readSettingsFile(guard.path(), saved), ESettingsLoad::Ok);
    EXPECT_EQ(saved.m_base.m_switchRPM, controllerRpm);
    EXPECT_EQ(m_doc.settings().m_base.m_switchRPM, controllerRpm + 200);
    EXPECT_EQ(record.backups, (std::vector<std::string>{guard.path()}));
    EXPECT_EQ(m_doc.connectionBackupPath(), guard.path());

    // Once per connection; a recovery needs none at all.
    EXPECT_TRUE(guard.ensure());
    EXPECT_EQ(record.backups.size(), 1u);
    guard.newConnection();
    sim.refuseReads(ESimBlock::Base, 100);
    guard.takeSnapshot(snapshot, 0, false);
    guard.setRecovering(true);
    EXPECT_TRUE(guard.beforeWrite());
    EXPECT_FALSE(guard.done());
    guard.setRecovering(false);
    // Without the base block the backup cannot be complete: refused and said.
    EXPECT_FALSE(guard.beforeWrite());
    ASSERT_FALSE(m_host.messages.empty());
    EXPECT_EQ(m_host.messages.back().text.rfind("Nic nie zapisano: bez wszystkich ustawień odczytanych ze "
                                                "sterownika nie można zrobić kopii zapasowej. Nie odczytano grup: ",
                                                0),
              0u)
        << m_host.messages.back().text;
    EXPECT_NE(m_host.messages.back().text.find("m_base"), std::string::npos);

    // The work told to the guard reaches the workshop record.
    guard.recordEvent("map", true, "written");
    EXPECT_EQ(record.events.back(), "map ok written");
}
