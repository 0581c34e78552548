// The block table walked row by row against the simulated controller on a
// pseudo-terminal: what a connection reads, what the backup reads into its
// snapshot, what a write of every group writes, what a refused write leaves,
// and that a block the controller does not have is never asked for. Every
// loop below goes over the table, so a row added to it is checked here too.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/lpgdevdoc.h"
#include "app/settingsbackup.h"
#include "data/blocktable.h"
#include "data/parammeta.h"
#include "data/protocol.h"
#include "data/settingsfile.h"
#include "doc_fixture.h"
#include "recording_uihost.h"
#include "simcontroller.h"

namespace {

// The line's numbers of a read and a write of a block: its own query and
// command, or those of the memory chunks it lies in.
bool isReadOf(const SSimRequest& r, const SBlockEntry& e) { return r.command == proto::kCmdQuery && r.query == e.query; }
bool isWriteOf(const SSimRequest& r, const SBlockEntry& e) { return r.command == e.command; }

size_t readsOf(const CSimController& sim, const SBlockEntry& e) {
    const auto all = sim.requests();
    return static_cast<size_t>(std::count_if(all.begin(), all.end(), [&](const SSimRequest& r) { return isReadOf(r, e); }));
}
size_t writesOf(const CSimController& sim, const SBlockEntry& e) {
    const auto all = sim.requests();
    return static_cast<size_t>(std::count_if(all.begin(), all.end(), [&](const SSimRequest& r) { return isWriteOf(r, e); }));
}

// The settings-file keys of a block's fields with their values in a record.
std::map<std::string, std::string> keysOf(EBlock block, const CLPGSettings& s) {
    std::map<std::string, std::string> out;
    for (const auto& [key, value] : settingsFileEntries(s)) {
        const SParamMeta* p = paramByKey(key);
        if (p && p->block == block)
            out.emplace(key, value);
    }
    return out;
}

// Every field of the block that the settings file holds changed in the
// record: numbers by `step`, texts to `text`.
void changeBlockFields(EBlock block, CLPGSettings& s, double step, const std::string& text) {
    for (const SParamMeta& p : paramTable()) {
        if (p.block != block || !p.inFile || p.bit)
            continue;
        for (int i = 0; i < p.count; ++i) {
            const SFieldRef f = p.ref(s, i);
            if (f.isText())
                f.text() = text;
            else
                f.setNumber(f.number() + step);
        }
    }
}

// The rows of the table that are settings groups the controller has.
std::vector<const SBlockEntry*> groupRows(const CLPGSettings& s) {
    std::vector<const SBlockEntry*> out;
    for (const SBlockEntry& e : blockTable())
        if (e.connectPlace > 0 && blockExists(e.block, s))
            out.push_back(&e);
    return out;
}

class BlockGroups : public CDocFixture<CRecordingUiHost> {
protected:
    CSimController& connected(uint16_t version = 0x300) {
        SSimOptions o;
        o.version = version;
        o.fuelDelayMin = std::chrono::milliseconds(0);
        o.fuelDelayMax = std::chrono::milliseconds(0);
        CSimController& sim = addSim(o);
        EXPECT_TRUE(m_doc.connect());
        m_doc.port().setTimeout([&] {
            SSerialTimeouts t = m_doc.port().getTimeout();
            t.readTotalConstant = 150;
            return t;
        }());
        EXPECT_TRUE(m_doc.unreadGroups().empty()) << m_doc.unreadGroupNames();
        return sim;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(backupsDirectory(), ec);
        CDocFixture::TearDown();
    }
};

}  // namespace

// The one row that is no settings group: the statistics, read for a settings
// file and a report but not when a connection is made.
TEST(BlockTableRows, TheStatisticsAreTheOnlyBlockThatIsNoSettingsGroup) {
    std::vector<EBlock> notGroups;
    for (const SBlockEntry& e : blockTable()) {
        EXPECT_EQ(static_cast<size_t>(e.block), static_cast<size_t>(&e - blockTable().data())) << e.name;
        if (e.connectPlace == 0)
            notGroups.push_back(e.block);
    }
    EXPECT_EQ(notGroups, std::vector<EBlock>{EBlock::Statistic});
    EXPECT_EQ(blockNames(settingsGroups()),
              "m_devInfo, m_sensorsSetup, m_base, m_adv, m_mainCorr, m_setupTimes, m_injMapTable, m_advancedSetup");
    EXPECT_EQ(blockNames(writtenGroupsInOrder()),
              "m_base, m_adv, m_mainCorr, m_setupTimes, m_injMapTable, m_sensorsSetup, m_advancedSetup");
    // Only the extended block depends on the controller: from version 0x200 on.
    for (const SBlockEntry& e : blockTable()) {
        CLPGSettings s;
        for (int32_t version : {0, 0x1FF, 0x200, 0x300}) {
            s.m_devInfo.m_version = version;
            EXPECT_EQ(blockExists(e.block, s), e.block != EBlock::Extended || version >= 0x200)
                << e.name << " version " << version;
        }
    }
    EXPECT_TRUE(withoutExtendedBlock(0x1FF));
    EXPECT_FALSE(withoutExtendedBlock(0x200));
    EXPECT_FALSE(withoutExtendedBlock(0));  // not known
}

TEST_F(BlockGroups, ConnectingReadsEveryGroupOnceAfterTheBlocksItNeeds) {
    CSimController& sim = connected();
    const std::vector<SSimRequest> asked = sim.requests();
    // The place of each block's first read on the line.
    std::map<EBlock, size_t> firstRead;
    for (const SBlockEntry& e : blockTable())
        for (size_t i = 0; i < asked.size(); ++i)
            if (isReadOf(asked[i], e)) {
                firstRead.emplace(e.block, i);
                break;
            }
    for (const SBlockEntry& e : blockTable()) {
        SCOPED_TRACE(e.name);
        if (e.connectPlace == 0) {
            EXPECT_EQ(readsOf(sim, e), 0u) << "not read when a connection is made";
            continue;
        }
        ASSERT_TRUE(firstRead.count(e.block));
        // One read of a block by its query; a memory block in its chunks.
        EXPECT_EQ(readsOf(sim, e), e.memoryAddress ? e.readSize / CLPGDevice::kChunkData : 1u);
        for (const SBlockEntry& n : blockTable()) {
            if (e.needs & blockBit(n.block)) {
                ASSERT_TRUE(firstRead.count(n.block)) << n.name;
                EXPECT_LT(firstRead[n.block], firstRead[e.block]) << "needs " << n.name;
            }
        }
        // The table's connect order is the order on the line.
        for (const SBlockEntry& other : blockTable()) {
            if (other.connectPlace > 0 && other.connectPlace < e.connectPlace) {
                EXPECT_LT(firstRead[other.block], firstRead[e.block]) << "after " << other.name;
            }
        }
        EXPECT_TRUE(m_doc.isGroupRead(e.block));
    }
}

TEST_F(BlockGroups, ABackupReadsAMissingGroupIntoItsSnapshotAndLeavesTheRecord) {
    CSimController& sim = connected();
    const CLPGSettings controller = m_doc.settings();
    uint32_t allGroups = 0;
    for (EBlock g : settingsGroups())
        allGroups |= blockBit(g);
    for (const SBlockEntry* e : groupRows(controller)) {
        SCOPED_TRACE(e->name);
        // The snapshot lacks the group and holds other values in it; the
        // screen holds values of its own in the record.
        CLPGSettings snapshot = controller;
        changeBlockFields(e->block, snapshot, 1, "SNAP");
        CLPGSettings screen = controller;
        changeBlockFields(e->block, screen, 2, "SCREEN");
        m_doc.settings() = screen;
        CBackupGuard& guard = m_doc.backupGuard();
        guard.newConnection();
        guard.takeSnapshot(snapshot, allGroups & ~blockBit(e->block), false);
        ASSERT_EQ(guard.snapshotMissing(), std::vector<EBlock>{e->block});
        sim.clearRequests();

        ASSERT_TRUE(m_doc.ensureBackup());
        EXPECT_GT(readsOf(sim, *e), 0u);
        EXPECT_TRUE(guard.snapshotMissing().empty());
        EXPECT_EQ(m_doc.settings(), screen) << "the record is the screen's";
        CLPGSettings saved;
        ASSERT_EQ(readSettingsFile(guard.path(), saved), ESettingsLoad::Ok);
        EXPECT_FALSE(keysOf(e->block, controller).empty());
        EXPECT_EQ(keysOf(e->block, saved), keysOf(e->block, controller)) << "the backup holds the controller's";
    }
}

TEST_F(BlockGroups, AWriteOfEveryGroupWritesEachRowTheControllerHas) {
    CSimController& sim = connected();
    const std::string file = m_dir.path() + "/all.ssf";
    ASSERT_TRUE(writeSettingsFile(file, m_doc.settings()));
    sim.clearRequests();
    ASSERT_EQ(m_doc.loadAndWriteSettingsResult(file), CLPGDevDoc::ELoadWriteResult::Done);
    for (const SBlockEntry& e : blockTable()) {
        SCOPED_TRACE(e.name);
        if (e.writePlace == 0) {
            EXPECT_EQ(e.encode, nullptr) << "only a read-only block is left out";
            EXPECT_EQ(writesOf(sim, e), 0u);
            continue;
        }
        EXPECT_EQ(writesOf(sim, e), e.memoryAddress ? e.writeSize / CLPGDevice::kChunkData : 1u);
        EXPECT_TRUE(m_doc.isGroupRead(e.block));
    }
    // The factory settings: the map made by the controller itself (reset, commit).
    sim.clearRequests();
    ASSERT_TRUE(m_doc.writeFactorySettings());
    for (const SBlockEntry& e : blockTable()) {
        SCOPED_TRACE(e.name);
        if (e.writePlace == 0)
            continue;
        EXPECT_EQ(writesOf(sim, e), e.factoryInController ? 0u : 1u);
    }
    EXPECT_EQ(sim.queryCount(proto::kQueryResetMap), 1u);
    EXPECT_EQ(sim.queryCount(proto::kQueryCommitMap), 1u);
}

TEST_F(BlockGroups, ARefusedWriteLeavesTheGroupUnreadUntilAWriteGoesThrough) {
    CSimController& sim = connected();
    ASSERT_TRUE(m_doc.ensureBackup());
    for (const SBlockEntry* e : groupRows(m_doc.settings())) {
        SCOPED_TRACE(e->name);
        if (!e->encode) {
            EXPECT_FALSE(m_doc.writeGroup(e->block)) << "read only";
            EXPECT_TRUE(m_doc.isGroupRead(e->block));
            continue;
        }
        sim.refuseNext(CLPGDevice::kAttempts);
        EXPECT_FALSE(m_doc.writeGroup(e->block));
        EXPECT_FALSE(m_doc.isGroupRead(e->block));
        EXPECT_EQ(m_doc.unreadGroups(), std::vector<EBlock>{e->block});
        EXPECT_TRUE(m_doc.writeGroup(e->block));
        EXPECT_TRUE(m_doc.isGroupRead(e->block));
    }
}

TEST_F(BlockGroups, ABlockTheControllerDoesNotHaveIsNeverAskedFor) {
    CSimController& sim = connected(0x1FF);
    std::vector<const SBlockEntry*> absent;
    for (const SBlockEntry& e : blockTable())
        if (!blockExists(e.block, m_doc.settings()))
            absent.push_back(&e);
    ASSERT_FALSE(absent.empty()) << "a controller below version 0x200 lacks a block";
    // Connecting, a backup, a write of every group and the factory settings.
    auto everything = [&] {
        ASSERT_TRUE(m_doc.ensureBackup());
        const std::string file = m_dir.path() + "/old.ssf";
        ASSERT_TRUE(writeSettingsFile(file, m_doc.settings()));
        ASSERT_EQ(m_doc.loadAndWriteSettingsResult(file), CLPGDevDoc::ELoadWriteResult::Done);
        ASSERT_TRUE(m_doc.writeFactorySettings());
        for (const SBlockEntry* e : absent) {
            SCOPED_TRACE(e->name);
            EXPECT_EQ(readsOf(sim, *e), 0u);
            EXPECT_EQ(writesOf(sim, *e), 0u);
            // Nothing of it to keep: it counts as read.
            EXPECT_TRUE(m_doc.isGroupRead(e->block));
            EXPECT_TRUE(m_doc.keepGroups({e->block}));
        }
    };
    everything();
    EXPECT_TRUE(m_doc.unreadGroups().empty());
    EXPECT_GT(writesOf(sim, blockEntry(EBlock::Base)), 0u) << "the others were written";
}
