#include "data/blockcodec.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "data/bytes.h"
#include "data/rawrules.h"

namespace {

constexpr size_t kSerialOffset = 12;
constexpr size_t kMountServiceOffset = 18;
constexpr size_t kMountServiceSize = 8;

}  // namespace

// ---- device information ------------------------------------------------------------

void decodeDevInfo(const uint8_t* p, CLPGSettings& rec) {
    const std::span<const uint8_t> block(p, kDevInfoBlockSize);
    CDevInfo& d = rec.m_devInfo;
    d.m_flags1 = getLe32(block, 0);
    d.m_flags2 = getLe32(block, 4);
    d.m_prodDate = dayCountToDate(getLe16(block, 8));
    d.m_version = getLe16(block, 10);
    d.m_serial = serialFromRaw(p + kSerialOffset);
    d.m_injCount = p[28];
    d.m_deviceID = p[29];
}

void encodeDevInfo(const CLPGSettings& rec, uint8_t* p) {
    const std::span<uint8_t> block(p, kDevInfoBlockSize);
    const CDevInfo& d = rec.m_devInfo;
    putLe32(block, 0, d.m_flags1);
    putLe32(block, 4, d.m_flags2);
    putLe16(block, 8, dateToDayCount(d.m_prodDate));
    putLe16(block, 10, static_cast<uint16_t>(d.m_version));
    serialToRaw(d.m_serial, p + kSerialOffset);
    p[28] = static_cast<uint8_t>(d.m_injCount);
    p[29] = d.m_deviceID;
}

// ---- statistics -----------------------------------------------------------------------

void decodeStatistic(const uint8_t* p, CLPGSettings& rec) {
    const std::span<const uint8_t> block(p, kStatisticBlockSize);
    CStatistic& s = rec.m_devInfo.m_statistic;
    s.gas = getLe32(block, 0);
    s.lpg = getLe32(block, 4);
    s.modify = getLe16(block, 8);
}

void encodeStatistic(const CLPGSettings& rec, uint8_t* p) {
    const std::span<uint8_t> block(p, kStatisticBlockSize);
    const CStatistic& s = rec.m_devInfo.m_statistic;
    putLe32(block, 0, s.gas);
    putLe32(block, 4, s.lpg);
    putLe16(block, 8, s.modify);
}

// ---- base ------------------------------------------------------------------------------

void decodeBase(const uint8_t* p, CLPGSettings& rec, unsigned reducerColumn, unsigned gasColumn) {
    const std::span<const uint8_t> block(p, kBaseBlockSize);
    CBaseSettings& b = rec.m_base;
    b.m_switchRPM = speedFromRaw(getLe16(block, 0));
    b.m_switchMinGasTime = timeTickFromRaw(getLe16(block, 2));
    b.m_sparkDivider = p[4];
    b.m_switchPressure = pressureFromRaw(p[5]);
    b.m_switchTempr = temperatureFromRaw(p[6], reducerColumn);
    b.m_switchDelay = halfUnitFromRaw(p[7]);
    b.m_maxRPMHigh = speedFromRaw(getLe16(block, 8));
    b.m_maxRPMLow = speedFromRaw(getLe16(block, 10));
    b.m_flags = p[12];
    b.m_pressureRef = pressureFromRaw(p[13]);
    b.m_pressureGain = tenthsFromRaw(p[14]);
    b.m_pressAverageCount = pressAverageFromRaw(p[15]);
    b.m_temprRef = temperatureFromRaw(p[16], gasColumn);
    b.m_temprGain = temprGainFromRaw(p[17]);
    b.m_temprBottom = temperatureFromRaw(p[18], gasColumn);
    b.m_temprUpper = temperatureFromRaw(p[19], gasColumn);
    b.m_emulatorDelay = step25msFromRaw(p[20]);
    b.m_maxTemprInside = temperatureFromRaw(p[21], 0);
    b.m_minVCC = supplyVoltageFromRaw(p[22]);
    // byte 23 carries nothing
    for (size_t i = 0; i < 4; ++i)
        b.m_pcStamp[i] = p[24 + i];
}

void encodeBase(const CLPGSettings& rec, uint8_t* p, unsigned reducerColumn, unsigned gasColumn) {
    const std::span<uint8_t> block(p, kBaseBlockSize);
    const CBaseSettings& b = rec.m_base;
    putLe16(block, 0, speedToRaw(b.m_switchRPM));
    putLe16(block, 2, timeTickToRaw(b.m_switchMinGasTime));
    p[4] = b.m_sparkDivider;
    p[5] = pressureToRaw(b.m_switchPressure);
    p[6] = temperatureToRaw(b.m_switchTempr, reducerColumn);
    p[7] = halfUnitToRaw(b.m_switchDelay);
    putLe16(block, 8, speedToRaw(b.m_maxRPMHigh));
    putLe16(block, 10, speedToRaw(b.m_maxRPMLow));
    p[12] = b.m_flags;
    p[13] = pressureToRaw(b.m_pressureRef);
    p[14] = tenthsToRaw(b.m_pressureGain);
    p[15] = pressAverageToRaw(b.m_pressAverageCount);
    p[16] = temperatureToRaw(b.m_temprRef, gasColumn);
    p[17] = temprGainToRaw(b.m_temprGain);
    p[18] = temperatureToRaw(b.m_temprBottom, gasColumn);
    p[19] = temperatureToRaw(b.m_temprUpper, gasColumn);
    p[20] = step25msToRaw(b.m_emulatorDelay);
    p[21] = temperatureToRaw(b.m_maxTemprInside, 0);
    p[22] = supplyVoltageToRaw(b.m_minVCC);
    p[23] = 0;
    for (size_t i = 0; i < 4; ++i)
        p[24 + i] = b.m_pcStamp[i];
}

// ---- advanced --------------------------------------------------------------------------

void decodeAdv(const uint8_t* p, CLPGSettings& rec, unsigned reducerColumn) {
    CAdvSettings& a = rec.m_adv;
    a.m_injectorType = p[0];
    a.m_pwmOffset = timeByteFromRaw(p[1]);
    a.m_pwm = pwmFromRaw(p[2]);
    a.m_injectorWarmingImpulse = timeByteFromRaw(p[3]);
    a.m_warmingTime = halfUnitFromRaw(p[4]);
    a.m_warmingUpperTempr = temperatureFromRaw(p[5], reducerColumn);
    a.m_minLPGTime = timeByteFromRaw(p[6]);
    a.m_ignoreLPGTime = timeByteFromRaw(p[7]);
    for (size_t i = 0; i < kInjGroupCount; ++i)
        a.m_injGroups[i] = p[8 + i];
    a.m_engineSignalBehavior = p[16];
    a.m_flags = p[17];
    a.m_cutOffPressSwitch = pressureFromRaw(p[18]);
    a.m_cutOffExitEmulatorDelay = step25msFromRaw(p[19]);
    a.m_cutOffExitDelay = halfUnitFromRaw(p[20]);
}

void encodeAdv(const CLPGSettings& rec, uint8_t* p, unsigned reducerColumn) {
    const CAdvSettings& a = rec.m_adv;
    p[0] = a.m_injectorType;
    p[1] = timeByteToRaw(a.m_pwmOffset);
    p[2] = pwmToRaw(a.m_pwm);
    p[3] = timeByteToRaw(a.m_injectorWarmingImpulse);
    p[4] = halfUnitToRaw(a.m_warmingTime);
    p[5] = temperatureToRaw(a.m_warmingUpperTempr, reducerColumn);
    p[6] = timeByteToRaw(a.m_minLPGTime);
    p[7] = timeByteToRaw(a.m_ignoreLPGTime);
    for (size_t i = 0; i < kInjGroupCount; ++i)
        p[8 + i] = a.m_injGroups[i];
    p[16] = a.m_engineSignalBehavior;
    p[17] = a.m_flags;
    p[18] = pressureToRaw(a.m_cutOffPressSwitch);
    p[19] = step25msToRaw(a.m_cutOffExitEmulatorDelay);
    p[20] = halfUnitToRaw(a.m_cutOffExitDelay);
}

// ---- main correction ------------------------------------------------------------------

void decodeMainCorr(const uint8_t* p, CLPGSettings& rec) {
    const std::span<const uint8_t> block(p, kMainCorrBlockSize);
    for (size_t k = 0; k < kMainCorrCount; ++k)
        rec.m_mainCorr.m_mainCorr[k] = mainCorrFromRaw(getLe16(block, 2 * k));
}

void encodeMainCorr(const CLPGSettings& rec, uint8_t* p) {
    const std::span<uint8_t> block(p, kMainCorrBlockSize);
    for (size_t k = 0; k < kMainCorrCount; ++k)
        putLe16(block, 2 * k, mainCorrToRaw(rec.m_mainCorr.m_mainCorr[k]));
}

// ---- setup times -----------------------------------------------------------------------

void decodeSetupTimes(const uint8_t* p, CLPGSettings& rec) {
    for (size_t n = 0; n < kSetupTimeCount; ++n) {
        rec.m_setupTimes[n].m_setupTimes1 = setupTimeFromRaw(p[n]);
        rec.m_setupTimes[n].m_setupTimes2 = setupTimeFromRaw(p[kSetupTimeCount + n]);
    }
    rec.m_tableMask = p[40];
}

void encodeSetupTimes(const CLPGSettings& rec, uint8_t* p) {
    for (size_t n = 0; n < kSetupTimeCount; ++n) {
        p[n] = setupTimeToRaw(rec.m_setupTimes[n].m_setupTimes1);
        p[kSetupTimeCount + n] = setupTimeToRaw(rec.m_setupTimes[n].m_setupTimes2);
    }
    p[40] = rec.m_tableMask;
    p[41] = 0;
}

// ---- sensors ---------------------------------------------------------------------------

void decodeSensors(const uint8_t* p, CLPGSettings& rec) {
    CSensorsSetup& s = rec.m_sensorsSetup;
    s.m_fuelType = p[4];  // decides how the thresholds before it travel
    s.m_fuelFull = fuelThresholdFromRaw(p[0], s.m_fuelType);
    s.m_fuelHgw = fuelThresholdFromRaw(p[1], s.m_fuelType);
    s.m_fuelHalf = fuelThresholdFromRaw(p[2], s.m_fuelType);
    s.m_fuelQuarter = fuelThresholdFromRaw(p[3], s.m_fuelType);
    s.m_fuelRes = p[5];
    s.m_lambdaType = p[6];
    s.m_lambdaEmulatorOn = p[7];
    s.m_lambdaEmulatorDelay = lambdaDelayFromRaw(p[8]);
    s.m_lambdaSecond = p[9];
    for (size_t i = 0; i < kSpeedBands; ++i)
        s.m_lambdaEmulatorTable[i] = lambdaVoltageFromRaw(p[10 + i]);
    s.m_temprEngineSensor = p[25];
    s.m_temprLPGSensor = p[26];
}

void encodeSensors(const CLPGSettings& rec, uint8_t* p) {
    const CSensorsSetup& s = rec.m_sensorsSetup;
    p[0] = fuelThresholdToRaw(s.m_fuelFull, s.m_fuelType);
    p[1] = fuelThresholdToRaw(s.m_fuelHgw, s.m_fuelType);
    p[2] = fuelThresholdToRaw(s.m_fuelHalf, s.m_fuelType);
    p[3] = fuelThresholdToRaw(s.m_fuelQuarter, s.m_fuelType);
    p[4] = s.m_fuelType;
    p[5] = s.m_fuelRes;
    p[6] = s.m_lambdaType;
    p[7] = s.m_lambdaEmulatorOn;
    p[8] = lambdaDelayToRaw(s.m_lambdaEmulatorDelay);
    p[9] = s.m_lambdaSecond;
    for (size_t i = 0; i < kSpeedBands; ++i)
        p[10 + i] = lambdaVoltageToRaw(s.m_lambdaEmulatorTable[i]);
    p[25] = s.m_temprEngineSensor;
    p[26] = s.m_temprLPGSensor;
    p[27] = 0;
}

// ---- extended --------------------------------------------------------------------------

void decodeExtended(const uint8_t* p, CLPGSettings& rec) {
    const std::span<const uint8_t> block(p, kExtendedBlockSize);
    CAdvancedSetup& e = rec.m_advancedSetup;
    e.m_nextInspection = getLe32(block, 0);
    e.m_minimalLPGRPM = speedFromRaw(getLe16(block, 8));
    e.m_switchCorr = p[10];
    e.m_switchCorrTime = halfUnitFromRaw(p[11]);
    e.m_advancedFlags = p[12];
    e.m_mountFlags = p[13];
    e.m_mountDate = dayCountToDate(getLe16(block, 16));
    size_t n = 0;
    while (n < kMountServiceSize && p[kMountServiceOffset + n] != 0)
        ++n;
    e.m_mountService.assign(reinterpret_cast<const char*>(p + kMountServiceOffset), n);
    e.m_injectorSize = injectorSizeFromRaw(p[26]);
    e.m_engineCapacity = engineCapacityFromRaw(p[27]);
}

void encodeExtended(const CLPGSettings& rec, uint8_t* p) {
    const std::span<uint8_t> block(p, kExtendedBlockSize);
    const CAdvancedSetup& e = rec.m_advancedSetup;
    putLe32(block, 0, e.m_nextInspection);
    putLe32(block, 4, 0);
    putLe16(block, 8, speedToRaw(e.m_minimalLPGRPM));
    p[10] = e.m_switchCorr;
    p[11] = halfUnitToRaw(e.m_switchCorrTime);
    p[12] = e.m_advancedFlags;
    p[13] = e.m_mountFlags;
    putLe16(block, 14, 0);
    putLe16(block, 16, dateToDayCount(e.m_mountDate));
    std::memset(p + kMountServiceOffset, 0, kMountServiceSize);
    std::memcpy(p + kMountServiceOffset, e.m_mountService.data(),
                std::min(e.m_mountService.size(), kMountServiceSize));
    p[26] = injectorSizeToRaw(e.m_injectorSize);
    p[27] = engineCapacityToRaw(e.m_engineCapacity);
    putLe16(block, 28, 0);
}

// ---- map image --------------------------------------------------------------------------

uint16_t mapImageCheckValue(const uint8_t* image) {
    uint32_t sum = 1;
    for (size_t i = 0; i < kMapImageCheckedBytes; ++i)
        sum += image[i];
    return static_cast<uint16_t>(sum & 0xFFFF);
}

bool decodeMapImage(const uint8_t* image, CLPGSettings& rec) {
    if (getBe16({image, kMapImageSize}, kMapImageCheckedBytes) != mapImageCheckValue(image))
        return false;
    for (size_t petrolBand = 0; petrolBand < kPetrolBands; ++petrolBand)
        for (size_t speedBand = 0; speedBand < kSpeedBands; ++speedBand)
            rec.m_injMapTable[petrolBand][speedBand] = mapCellFromRaw(image[kSpeedBands * petrolBand + speedBand]);
    rec.m_corrMap.m_flags = image[285];
    return true;
}

uint16_t encodeMapImage(const CLPGSettings& rec, uint8_t* image) {
    for (size_t petrolBand = 0; petrolBand < kPetrolBands; ++petrolBand)
        for (size_t speedBand = 0; speedBand < kSpeedBands; ++speedBand)
            image[kSpeedBands * petrolBand + speedBand] = mapCellToRaw(rec.m_injMapTable[petrolBand][speedBand]);
    image[285] = rec.m_corrMap.m_flags;
    uint16_t check = mapImageCheckValue(image);
    putBe16({image, kMapImageSize}, kMapImageCheckedBytes, check);
    return check;
}
