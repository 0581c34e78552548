#include "simblocks.h"

#include "data/protocol.h"
#include "simraw.h"

using namespace simraw;
using namespace proto;

const std::vector<SSimBlockInfo>& simBlocks() {
    static const std::vector<SSimBlockInfo> blocks = {
        {ESimBlock::DeviceInfo, "deviceInfo", kQueryVersion, kCmdVersion, 30, false},
        {ESimBlock::Statistics, "statistics", kQueryStatistic, kCmdStatistic, 10, false},
        {ESimBlock::Base, "base", kQueryBase, kCmdBase, 28, true},
        {ESimBlock::Advanced, "advanced", kQueryAdv, kCmdAdv, 21, true},
        {ESimBlock::Extended, "extended", kQueryExtended, kCmdExtended, 30, true},
        {ESimBlock::MainCorrection, "mainCorrection", kQueryMainCorr, kCmdMainCorr, 16, true},
        {ESimBlock::SetupTimes, "setupTimes", kQuerySetupTimes, kCmdSetupTimes, 41, true},
        {ESimBlock::Sensors, "sensors", kQuerySensors, kCmdSensors, 28, true},
    };
    return blocks;
}

const SSimBlockInfo& simBlockInfo(ESimBlock block) {
    return simBlocks().at(static_cast<size_t>(block));
}

std::optional<ESimBlock> simBlockByName(const std::string& name) {
    for (const auto& b : simBlocks())
        if (name == b.name)
            return b.block;
    return std::nullopt;
}

// Factory settings of a freshly installed four-cylinder controller, each field
// encoded by the controller's own rule from its physical default. Temperature
// fields use sensor column 0, the factory sensor type.
std::vector<uint8_t> simFactoryBlock(ESimBlock block) {
    std::vector<uint8_t> b(simBlockInfo(block).length, 0);
    uint8_t* p = b.data();
    switch (block) {
    case ESimBlock::Base:
        putU16(p, 0, speedRaw(1200));        // switch-over speed, rpm
        putU16(p, 2, timeTicks(0));          // minimum gas time for switch-over, ms
        p[4] = 1;                            // ignition pulse divider
        p[5] = pressureRaw(60);              // switch-over pressure, kPa
        p[6] = temperatureRaw(35, 0);        // switch-over reducer temperature
        p[7] = halfUnits(30);                // switch-over delay, s
        putU16(p, 8, speedRaw(8000));        // speed limits, rpm
        putU16(p, 10, speedRaw(7000));
        p[12] = 0x80;                        // option bits
        p[13] = pressureRaw(100);            // pressure reference, kPa
        p[14] = 10;                          // pressure gain 1.0 in tenths
        p[15] = 4;                           // pressure averaging 0.8 (x 5)
        p[16] = temperatureRaw(0, 0);        // gas temperature reference
        p[17] = 3;                           // temperature gain 0.3 (x 10)
        p[18] = temperatureRaw(0, 0);        // gas temperature range
        p[19] = temperatureRaw(60, 0);
        p[20] = quarterTicks(0.5);           // emulator delay, s
        p[21] = temperatureRaw(125, 0);      // highest inside temperature
        p[22] = supplyRaw(10.0);             // lowest supply voltage
        // 23 unused, 24..27 computer stamp: no computer has written yet.
        break;
    case ESimBlock::Advanced: {
        p[0] = 1;                            // injector type
        p[1] = timeByte(4.0);                // PWM offset, ms
        p[2] = 50 - 10;                      // PWM 50 is kept as value - 10
        p[3] = timeByte(2.0);                // warming impulse, ms
        p[4] = halfUnits(30);                // warming time, s
        p[5] = temperatureRaw(50, 0);        // warming upper reducer temperature
        p[6] = timeByte(0);                  // minimum gas time, ms
        p[7] = timeByte(0);                  // ignored gas time, ms
        const uint8_t groups[8] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
        for (int i = 0; i < 8; ++i)
            p[8 + i] = groups[i];            // every injector on its own
        p[16] = 0;                           // engine signal behaviour
        p[17] = 3;                           // option bits
        p[18] = pressureRaw(150);            // cut-off pressure switch, kPa
        p[19] = quarterTicks(0);             // cut-off exit emulator delay, s
        p[20] = halfUnits(0);                // cut-off exit delay, s
        break;
    }
    case ESimBlock::Extended:
        putU32(p, 0, 0);                     // next inspection
        putU16(p, 8, speedRaw(500));         // lowest gas engine speed, rpm
        p[10] = 0;                           // switch-over correction
        p[11] = halfUnits(20);               // its duration, s
        p[12] = kAdvancedFlagAbsoluteMap;    // absolute manifold pressure sensor
        // 13 no installation data, 16..17 no installation date, 18..25 no
        // workshop, 26..27 injector size and engine capacity not set.
        break;
    case ESimBlock::MainCorrection:
        for (int k = 0; k < 8; ++k)
            putU16(p, 2 * k, static_cast<uint16_t>(correctionRaw(1.0)));
        break;
    case ESimBlock::SetupTimes:
        for (int n = 0; n < 40; ++n)
            p[n] = 100;                      // every correction 0 (kept as value + 100)
        p[40] = 0;                           // table mask
        break;
    case ESimBlock::Sensors: {
        // Level thresholds full, 3/4, 1/2, 1/4 of the factory sensor; the
        // falling-reading sensor type makes them travel inverted.
        const uint8_t thresholds[4] = {45, 140, 180, 230};
        for (int i = 0; i < 4; ++i)
            p[i] = static_cast<uint8_t>(255 - thresholds[i]);
        p[4] = 1;                            // reading falls as the tank fills
        p[5] = 1;                            // high-resistance sensor
        p[6] = 1;                            // lambda probe 0-1 V
        p[7] = 0;                            // lambda emulator off
        p[8] = 0;                            // emulator delay
        p[9] = 0;                            // no second lambda probe
        for (int i = 0; i < 15; ++i)
            p[10 + i] = voltsRaw(0.51);      // emulator table, V
        p[25] = 0;                           // reducer temperature sensor type
        p[26] = 0;                           // gas temperature sensor type
        break;
    }
    case ESimBlock::DeviceInfo:
    case ESimBlock::Statistics:
        break;
    }
    return b;
}

std::array<uint8_t, kSimMapImageSize> simFactoryMapImage() {
    std::array<uint8_t, kSimMapImageSize> image{};
    for (size_t i = 0; i < kSimMapCells; ++i)
        image[i] = 100;
    image[kSimMapCells] = 0;
    simStoreMapCheckValue(image.data());
    return image;
}

uint16_t simMapCheckValue(const uint8_t* image) {
    uint32_t sum = 1;
    for (size_t i = 0; i < kSimMapCells + 1; ++i)
        sum += image[i];
    return static_cast<uint16_t>(sum & 0xFFFF);
}

void simStoreMapCheckValue(uint8_t* image) {
    uint16_t v = simMapCheckValue(image);
    image[kSimMapCells + 1] = static_cast<uint8_t>(v >> 8);
    image[kSimMapCells + 2] = static_cast<uint8_t>(v & 0xFF);
}

bool simMapCheckValid(const uint8_t* image) {
    uint16_t stored = static_cast<uint16_t>((image[kSimMapCells + 1] << 8) | image[kSimMapCells + 2]);
    return stored == simMapCheckValue(image);
}
