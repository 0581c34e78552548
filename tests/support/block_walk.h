#pragma once
// The blocks of the block table walked in one go: encoded from one record and
// decoded into another, or written by a device and read back. The tests that
// check a record through every block share these, so a block added to the
// table is in all of them.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/blockcodec.h"
#include "data/blocktable.h"
#include "link/lpgdevice.h"

namespace blockwalk {

// The encoder of a block as the controller sends it: the table's write codec,
// or for a read-only block the one the simulated controller answers with.
inline void (*replyEncoder(const SBlockEntry& e))(const CLPGSettings&, uint8_t*) {
    if (e.encode)
        return e.encode;
    return e.block == EBlock::Version ? encodeDevInfo : encodeStatistic;
}

// The table's rows, the blocks needed by others first (the sensors: the base
// and advanced blocks are coded in its columns).
inline std::vector<const SBlockEntry*> neededFirst() {
    std::vector<const SBlockEntry*> rows;
    for (bool needsOthers : {false, true})
        for (const SBlockEntry& e : blockTable())
            if ((e.needs != 0) == needsOthers)
                rows.push_back(&e);
    return rows;
}

// Every block encoded from `from` and decoded into `into`; fails at a block
// whose payload does not decode (its check value).
inline ::testing::AssertionResult throughBlocks(const CLPGSettings& from, CLPGSettings& into) {
    for (const SBlockEntry* e : neededFirst()) {
        std::vector<uint8_t> payload(std::max<size_t>(e->readSize, e->writeSize) + 64, 0);
        replyEncoder(*e)(from, payload.data());
        if (!e->decode(payload.data(), into))
            return ::testing::AssertionFailure() << e->name << " does not decode";
    }
    return ::testing::AssertionSuccess();
}

// Every writable block written from the device's record, in the order a write
// of every group takes.
inline ::testing::AssertionResult writeEveryBlock(CLPGDevice& device) {
    for (EBlock b : writtenGroupsInOrder())
        if (!device.writeBlock(b))
            return ::testing::AssertionFailure() << blockEntry(b).name << " not written";
    return ::testing::AssertionSuccess();
}

// The writable blocks read into the device's record in the order a connection
// reads them (each after the blocks it needs).
inline ::testing::AssertionResult readEveryWrittenBlock(CLPGDevice& device) {
    for (EBlock b : settingsGroups())
        if (blockEntry(b).encode && !device.readBlock(b))
            return ::testing::AssertionFailure() << blockEntry(b).name << " not read";
    return ::testing::AssertionSuccess();
}

// The fields of every writable block are the same in both records.
inline void expectSameWrittenBlocks(const CLPGSettings& got, const CLPGSettings& want) {
    for (const SBlockEntry& e : blockTable()) {
        if (!e.encode)
            continue;
        CLPGSettings a, b;
        e.copy(a, got);
        e.copy(b, want);
        EXPECT_EQ(a, b) << e.name;
    }
}

}  // namespace blockwalk
