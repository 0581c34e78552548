/*
 * Holds one SBlockEntry per settings block in a fixed array; blockTable exposes the whole array
 * and blockEntry indexes it by EBlock value. The Base and Adv codecs need the temperature sensor
 * columns, so their rows go through wrappers that take those columns from the same record, and
 * these rows list the sensors block as needed first. The Version and Statistic rows have write
 * size 0 and no encoder, which makes them read only.
 */
#include "link/blocktable.h"

#include <array>

#include "data/blockcodec.h"
#include "data/parammeta.h"
#include "data/protocol.h"

namespace {

using namespace proto;

// The temperatures of the base and advanced blocks are coded in the columns of
// the sensors chosen in the sensors block.
void decodeBaseRow(const uint8_t* p, CLPGSettings& s) {
    decodeBase(p, s, s.m_sensorsSetup.m_temprEngineSensor, s.m_sensorsSetup.m_temprLPGSensor);
}
void encodeBaseRow(const CLPGSettings& s, uint8_t* p) {
    encodeBase(s, p, s.m_sensorsSetup.m_temprEngineSensor, s.m_sensorsSetup.m_temprLPGSensor);
}
void decodeAdvRow(const uint8_t* p, CLPGSettings& s) { decodeAdv(p, s, s.m_sensorsSetup.m_temprEngineSensor); }
void encodeAdvRow(const CLPGSettings& s, uint8_t* p) { encodeAdv(s, p, s.m_sensorsSetup.m_temprEngineSensor); }

constexpr uint32_t kNeedsSensors = blockBit(EBlock::Sensors);

// Rows must stay in EBlock order, since blockEntry indexes by the enum's value. The Extended row
// needs Version read first, and SetupTimes writes kSetupTimesRequestSize bytes rather than the
// size it reads.
const std::array<SBlockEntry, kBlockCount> kBlocks{{
    {EBlock::Version, "m_devInfo", kQueryVersion, kCmdVersion, kDevInfoBlockSize, 0, decodeDevInfo, nullptr, 0,
     kBlockRefreshesDiag, EParamBlock::DevInfo},
    {EBlock::Statistic, "m_statistic", kQueryStatistic, kCmdStatistic, kStatisticBlockSize, 0, decodeStatistic,
     nullptr, 0, 0, EParamBlock::Statistic},
    {EBlock::Base, "m_base", kQueryBase, kCmdBase, kBaseBlockSize, kBaseBlockSize, decodeBaseRow, encodeBaseRow,
     kNeedsSensors, kBlockStampsPc, EParamBlock::Base},
    {EBlock::Adv, "m_adv", kQueryAdv, kCmdAdv, kAdvBlockSize, kAdvBlockSize, decodeAdvRow, encodeAdvRow,
     kNeedsSensors, 0, EParamBlock::Adv},
    {EBlock::Extended, "m_advancedSetup", kQueryExtended, kCmdExtended, kExtendedBlockSize, kExtendedBlockSize,
     decodeExtended, encodeExtended, blockBit(EBlock::Version),
     kBlockSetsCngSwitch | kBlockRefreshesDiag, EParamBlock::Extended},
    {EBlock::MainCorr, "m_mainCorr", kQueryMainCorr, kCmdMainCorr, kMainCorrBlockSize, kMainCorrBlockSize,
     decodeMainCorr, encodeMainCorr, 0, 0, EParamBlock::MainCorr},
    {EBlock::SetupTimes, "m_setupTimes", kQuerySetupTimes, kCmdSetupTimes, kSetupTimesBlockSize,
     kSetupTimesRequestSize, decodeSetupTimes, encodeSetupTimes, 0, 0, EParamBlock::SetupTimes},
    {EBlock::Sensors, "m_sensorsSetup", kQuerySensors, kCmdSensors, kSensorsBlockSize, kSensorsBlockSize,
     decodeSensors, encodeSensors, 0, kBlockRefreshesDiag, EParamBlock::Sensors},
}};

}  // namespace

std::span<const SBlockEntry> blockTable() { return kBlocks; }

// block must be one of the eight EBlock values, which are the array's bounds.
const SBlockEntry& blockEntry(EBlock block) { return kBlocks[static_cast<size_t>(block)]; }
