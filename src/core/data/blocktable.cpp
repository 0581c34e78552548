/*
 * Holds one SBlockEntry per EBlock in a fixed array and answers lookups, existence checks and the
 * three group orders from it. blockEntry indexes the array by the enumerator's value, so the rows
 * must stay in EBlock order. The base and advanced codec adapters take their temperature columns
 * from the record they decode into, which is why those rows need the sensors block first. Each
 * order list is built by sorting the rows on one place field and is cached in a function-local
 * static on first use.
 */
#include "data/blocktable.h"

#include <algorithm>
#include <array>

#include "data/blockcodec.h"
#include "data/bytes.h"
#include "data/protocol.h"

namespace {

using namespace proto;

// The temperatures of the base and advanced blocks are coded in the columns of
// the sensors chosen in the sensors block.
bool decodeBaseRow(const uint8_t* p, CLPGSettings& s) {
    // The columns come from m_sensorsSetup of this same record, so the sensors block must already
    // be decoded into it. Both rows declare kNeedsSensors, and the connect order reads Sensors at
    // place 2, before Base at 3 and Adv at 4.
    decodeBase(p, s, s.m_sensorsSetup.m_temprEngineSensor, s.m_sensorsSetup.m_temprLPGSensor);
    return true;
}
void encodeBaseRow(const CLPGSettings& s, uint8_t* p) {
    encodeBase(s, p, s.m_sensorsSetup.m_temprEngineSensor, s.m_sensorsSetup.m_temprLPGSensor);
}
bool decodeAdvRow(const uint8_t* p, CLPGSettings& s) {
    decodeAdv(p, s, s.m_sensorsSetup.m_temprEngineSensor);
    return true;
}
void encodeAdvRow(const CLPGSettings& s, uint8_t* p) { encodeAdv(s, p, s.m_sensorsSetup.m_temprEngineSensor); }

// A codec without a check value: every payload decodes.
template <void (*Decode)(const uint8_t*, CLPGSettings&)>
bool decodeAlways(const uint8_t* p, CLPGSettings& s) {
    Decode(p, s);
    return true;
}

// Drops the returned check value, for which the table's encode signature has no room.
void encodeMapRow(const CLPGSettings& s, uint8_t* image) { encodeMapImage(s, image); }
// The cells keep their bytes; only the check value is made to fit so that the
// decoder takes them.
void decodeMapAsHeld(uint8_t* image, CLPGSettings& s) {
    // Rewrites the check value in the caller's buffer from the image's own bytes, so the buffer
    // changes and the following decodeMapImage always passes its check.
    putBe16({image, kMapImageSize}, kMapImageCheckedBytes, mapImageCheckValue(image));
    decodeMapImage(image, s);
}

void copyVersion(CLPGSettings& to, const CLPGSettings& from) {
    // m_statistic lies inside m_devInfo, so a whole-struct copy would take the statistics from the
    // source. They are saved and restored, so copying the version leaves the statistics alone.
    const CStatistic kept = to.m_devInfo.m_statistic;
    to.m_devInfo = from.m_devInfo;
    to.m_devInfo.m_statistic = kept;
}
void copyStatistic(CLPGSettings& to, const CLPGSettings& from) { to.m_devInfo.m_statistic = from.m_devInfo.m_statistic; }
void copyBase(CLPGSettings& to, const CLPGSettings& from) { to.m_base = from.m_base; }
void copyAdv(CLPGSettings& to, const CLPGSettings& from) { to.m_adv = from.m_adv; }
void copyExtended(CLPGSettings& to, const CLPGSettings& from) { to.m_advancedSetup = from.m_advancedSetup; }
void copyMainCorr(CLPGSettings& to, const CLPGSettings& from) { to.m_mainCorr = from.m_mainCorr; }
void copySetupTimes(CLPGSettings& to, const CLPGSettings& from) {
    to.m_setupTimes = from.m_setupTimes;
    // The table mask travels in the setup-times block, so it moves with it.
    to.m_tableMask = from.m_tableMask;
}
void copySensors(CLPGSettings& to, const CLPGSettings& from) { to.m_sensorsSetup = from.m_sensorsSetup; }
void copyMap(CLPGSettings& to, const CLPGSettings& from) {
    // The map image carries both the map and the correction flags, so both fields are copied
    // together.
    to.m_injMapTable = from.m_injMapTable;
    to.m_corrMap = from.m_corrMap;
}

// The one rule of the extended block.
bool extendedExists(const CLPGSettings& s) { return s.m_devInfo.m_version >= kExtendedVersion; }

constexpr uint32_t kNeedsSensors = blockBit(EBlock::Sensors);
constexpr uint32_t kNeedsVersion = blockBit(EBlock::Version);

// clang-format off
const std::array<SBlockEntry, kBlockCount> kBlocks{{
    //  block               name              query             command          read size             write size
    //  decode / encode / as held / copy                                              memory            needs          effects
    //  connect write whole  factory file optional exists
    {EBlock::Version,    "m_devInfo",       kQueryVersion,    kCmdVersion,    kDevInfoBlockSize,    0,
     decodeAlways<decodeDevInfo>, nullptr, nullptr, copyVersion,                      0,                0,             kBlockRefreshesDiag,
     1, 0, false, false, 0, false, nullptr},
    {EBlock::Statistic,  "m_statistic",     kQueryStatistic,  kCmdStatistic,  kStatisticBlockSize,  0,
     decodeAlways<decodeStatistic>, nullptr, nullptr, copyStatistic,                  0,                0,             0,
     0, 0, false, false, 0, false, nullptr},
    {EBlock::Base,       "m_base",          kQueryBase,       kCmdBase,       kBaseBlockSize,       kBaseBlockSize,
     decodeBaseRow, encodeBaseRow, nullptr, copyBase,                                 0,                kNeedsSensors, kBlockStampsPc,
     3, 1, true, false, 1, false, nullptr},
    {EBlock::Adv,        "m_adv",           kQueryAdv,        kCmdAdv,        kAdvBlockSize,        kAdvBlockSize,
     decodeAdvRow, encodeAdvRow, nullptr, copyAdv,                                    0,                kNeedsSensors, 0,
     4, 2, true, false, 2, false, nullptr},
    {EBlock::Extended,   "m_advancedSetup", kQueryExtended,   kCmdExtended,   kExtendedBlockSize,   kExtendedBlockSize,
     decodeAlways<decodeExtended>, encodeExtended, nullptr, copyExtended,             0,                kNeedsVersion, kBlockSetsCngSwitch | kBlockRefreshesDiag,
     8, 7, false, false, 6, true, extendedExists},
    {EBlock::MainCorr,   "m_mainCorr",      kQueryMainCorr,   kCmdMainCorr,   kMainCorrBlockSize,   kMainCorrBlockSize,
     decodeAlways<decodeMainCorr>, encodeMainCorr, nullptr, copyMainCorr,             0,                0,             0,
     5, 3, true, false, 3, false, nullptr},
    {EBlock::SetupTimes, "m_setupTimes",    kQuerySetupTimes, kCmdSetupTimes, kSetupTimesBlockSize, kSetupTimesRequestSize,
     decodeAlways<decodeSetupTimes>, encodeSetupTimes, nullptr, copySetupTimes,       0,                0,             0,
     6, 4, true, false, 5, false, nullptr},
    {EBlock::Sensors,    "m_sensorsSetup",  kQuerySensors,    kCmdSensors,    kSensorsBlockSize,    kSensorsBlockSize,
     decodeAlways<decodeSensors>, encodeSensors, nullptr, copySensors,                0,                0,             kBlockRefreshesDiag,
     2, 6, true, false, 7, false, nullptr},
    {EBlock::InjMap,     "m_injMapTable",   kQueryMemory,     kCmdMemory,     kMapImageSize,        kMapImageSize,
     decodeMapImage, encodeMapRow, decodeMapAsHeld, copyMap,                          kMapImageAddress, 0,             0,
     7, 5, true, true, 4, false, nullptr},
}};
// clang-format on

// The rows with a place in one of the orders, in that order.
std::vector<EBlock> inOrder(int SBlockEntry::*place) {
    // Rows with place 0 are left out and the rest are sorted ascending. For connectPlace this
    // gives Version, Sensors, Base, Adv, MainCorr, SetupTimes, InjMap, Extended; Statistic has 0
    // and is absent.
    std::vector<const SBlockEntry*> rows;
    for (const SBlockEntry& e : kBlocks)
        if (e.*place > 0)
            rows.push_back(&e);
    std::sort(rows.begin(), rows.end(), [place](const SBlockEntry* a, const SBlockEntry* b) {
        return a->*place < b->*place;
    });
    std::vector<EBlock> out;
    for (const SBlockEntry* e : rows)
        out.push_back(e->block);
    return out;
}

}  // namespace

std::span<const SBlockEntry> blockTable() { return kBlocks; }

const SBlockEntry& blockEntry(EBlock block) { return kBlocks[static_cast<size_t>(block)]; }

bool blockExists(EBlock block, const CLPGSettings& record) {
    const SBlockEntry& e = blockEntry(block);
    return !e.exists || e.exists(record);
}

bool withoutExtendedBlock(int32_t version) {
    // A default record with only the version set is enough, since the rule for the extended block
    // reads nothing else.
    CLPGSettings s;
    s.m_devInfo.m_version = version;
    // Version 0 means the version is unread, so the answer is false even though blockExists would
    // also report no extended block.
    return version > 0 && !blockExists(EBlock::Extended, s);
}

const std::vector<EBlock>& settingsGroups() {
    static const std::vector<EBlock> groups = inOrder(&SBlockEntry::connectPlace);
    return groups;
}

const std::vector<EBlock>& writtenGroupsInOrder() {
    // Built on the first call. By writePlace the order is Base, Adv, MainCorr, SetupTimes, InjMap,
    // Sensors, Extended.
    static const std::vector<EBlock> groups = inOrder(&SBlockEntry::writePlace);
    return groups;
}

const std::vector<EBlock>& fileSections() {
    // Version and Statistic have filePlace 0 and are absent. The rest load as Base, Adv, MainCorr,
    // InjMap, SetupTimes, Extended, Sensors.
    static const std::vector<EBlock> sections = inOrder(&SBlockEntry::filePlace);
    return sections;
}

std::string blockNames(const std::vector<EBlock>& blocks) {
    std::string names;
    for (EBlock b : blocks) {
        // The separator goes before every name but the first, so an empty list gives an empty
        // string.
        if (!names.empty())
            names += ", ";
        names += blockEntry(b).name;
    }
    return names;
}
