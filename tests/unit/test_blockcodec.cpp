/*
 * Tests the codec that turns controller block payloads into a CLPGSettings record and back. Golden
 * tests start from fixed big-endian wire bytes. They pass them through fromWire, which is the
 * frame layer's byte-order conversion, decode them, check each field, then encode and convert back
 * with toWire to compare byte for byte. Random round trips build payloads only from raw values
 * that each rule carries exactly, and require every carried byte to return; bytes sent as zero may
 * hold noise, which must not reach the record. The last tests walk whole records through
 * blockwalk::throughBlocks and require them to come back equal.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "block_walk.h"
#include "data/blockcodec.h"
#include "data/cipher.h"
#include "data/rawrules.h"
#include "link/frame.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Wire = std::array<uint8_t, kFrameBufferSize>;

// A reply as it arrives on the wire (multi-byte fields big-endian), converted by
// the frame layer exactly as the transaction does.
Wire fromWire(const Bytes& wire, uint8_t command) {
    // The buffer starts zeroed, so every byte past the reply is 0 before conversion; the command
    // number picks the conversion and must match the block being decoded.
    Wire buf{};
    std::copy(wire.begin(), wire.end(), buf.begin());
    // Converts in place with the same command code the test later gives toWire, so the codec reads
    // multi-byte fields after conversion.
    fromDeviceOrder(buf.data(), command);
    return buf;
}

// What a request will look like on the wire once the frame layer has converted it.
Bytes toWire(Wire buf, uint8_t command, size_t length) {
    // buf is taken by value, so the caller's buffer stays in codec order; only the first length
    // bytes are returned.
    toDeviceOrder(buf.data(), command);
    return Bytes(buf.begin(), buf.begin() + length);
}

// Each int is narrowed to uint8_t, so character literals and values up to 0xFF can share one list.
Bytes hex(std::initializer_list<int> v) { return Bytes(v.begin(), v.end()); }

// ---- golden payloads: every field at the byte the controller keeps it -------------------

TEST(BlockCodecBase, GoldenWirePayload) {
    // Temperature rule columns: the reducer column serves the switch temperature and the gas
    // column the gas temperature fields.
    const unsigned reducer = 0, gas = 3;
    const Bytes wire = hex({0x0F, 0xA0,  // 4000 ticks: 1200 rpm
                            0x00, 0xA0,  // 160 ticks: 4.0 ms
                            3, 71, 120, 60,
                            0x02, 0x58,  // 8000 rpm
                            0x02, 0xAE,  // 7000 rpm
                            0x8A, 112, 0xF6, 4, 150, 3, 180, 90, 20, 15, 85, 0,
                            0x90, 0x3C, 0x1D, 0x60});
    // Checked first so a wrong literal fails here rather than as a shifted field further down.
    ASSERT_EQ(wire.size(), kBaseBlockSize);
    CLPGSettings rec;
    rec.m_adv.m_pwm = 77;  // another block's field stays as it is
    Wire buf = fromWire(wire, 3);
    decodeBase(buf.data(), rec, reducer, gas);
    const CBaseSettings& b = rec.m_base;
    struct {
        const char* field;
        double got, want;
    } fields[] = {
        {"m_switchRPM", b.m_switchRPM, 1200},        {"m_switchMinGasTime", b.m_switchMinGasTime, 4.0},
        {"m_sparkDivider", double(b.m_sparkDivider), 3}, {"m_switchPressure", b.m_switchPressure, 60},
        {"m_switchTempr", b.m_switchTempr, 40},      {"m_switchDelay", b.m_switchDelay, 30},
        {"m_maxRPMHigh", b.m_maxRPMHigh, 8000},      {"m_maxRPMLow", b.m_maxRPMLow, 7000},
        {"m_flags", double(b.m_flags), 0x8A},        {"m_pressureRef", b.m_pressureRef, 100},
        {"m_pressureGain", b.m_pressureGain, -1.0},  {"m_pressAverageCount", b.m_pressAverageCount, 0.8},
        {"m_temprRef", b.m_temprRef, -4},            {"m_temprGain", b.m_temprGain, 0.3},
        {"m_temprBottom", b.m_temprBottom, -13},     {"m_temprUpper", b.m_temprUpper, 17},
        {"m_emulatorDelay", b.m_emulatorDelay, 0.5}, {"m_maxTemprInside", b.m_maxTemprInside, 141},
        {"m_minVCC", b.m_minVCC, 10.0},
    };
    // Each expectation carries its field name; integer fields are widened to double so one table
    // holds them all.
    for (const auto& f : fields)
        EXPECT_EQ(f.got, f.want) << f.field;
    EXPECT_EQ(b.m_pcStamp, (std::array<uint8_t, 4>{0x90, 0x3C, 0x1D, 0x60}));
    // Decoding the base block must leave another block's field alone.
    EXPECT_EQ(rec.m_adv.m_pwm, 77);

    // The zero fill happens to match the reply's zero at offset 23; the 0xEE-filled random round
    // trip is what proves that byte is actually written.
    Wire out{};
    encodeBase(rec, out.data(), reducer, gas);
    // Every field read above must be written back at the same offset for all kBaseBlockSize wire
    // bytes to match.
    EXPECT_EQ(toWire(out, 3, kBaseBlockSize), wire);
}

TEST(BlockCodecBase, SensorColumnsAreTheCallersChoice) {
    CLPGSettings rec;
    rec.m_base.m_switchTempr = 70;
    rec.m_base.m_temprUpper = 70;
    // Encoded under columns 0/0 and 3/2: byte 6 (switch temperature) follows the reducer column
    // and byte 19 (upper gas temperature) the gas column.
    Bytes a(kBaseBlockSize), b(kBaseBlockSize);
    encodeBase(rec, a.data(), 0, 0);
    encodeBase(rec, b.data(), 3, 2);
    EXPECT_EQ(a[6], temperatureToRaw(70, 0));
    EXPECT_EQ(b[6], temperatureToRaw(70, 3));
    EXPECT_EQ(b[19], temperatureToRaw(70, 2));
    // Guards the test itself: if columns 0 and 3 gave the same raw byte for 70 °C, the checks
    // above could not tell which column was used.
    EXPECT_NE(a[6], b[6]);
    EXPECT_EQ(a[21], b[21]);  // the inside temperature always uses column 0
}

TEST(BlockCodecAdv, GoldenPayload) {
    // The reducer column governs the warming upper temperature in byte 5.
    const unsigned reducer = 2;
    const Bytes raw = hex({9, 120, 25, 40, 60, 60, 20, 8, 0x55, 0xAA, 0, 0, 0, 0, 0, 0, 1, 0x0D, 163,
                           40, 6});
    ASSERT_EQ(raw.size(), kAdvBlockSize);
    CLPGSettings rec;
    // Command 4 picks the adv block conversion. Several time fields are in steps of 1/40: byte 1 =
    // 120 reads as 3.0, byte 3 = 40 as 1.0, byte 6 = 20 as 0.5 and byte 7 = 8 as 0.2.
    Wire buf = fromWire(raw, 4);
    decodeAdv(buf.data(), rec, reducer);
    const CAdvSettings& a = rec.m_adv;
    struct {
        const char* field;
        double got, want;
    } fields[] = {
        {"m_injectorType", double(a.m_injectorType), 9},
        {"m_pwmOffset", a.m_pwmOffset, 3.0},
        {"m_pwm", a.m_pwm, 35},
        {"m_injectorWarmingImpulse", a.m_injectorWarmingImpulse, 1.0},
        {"m_warmingTime", a.m_warmingTime, 30},
        {"m_warmingUpperTempr", a.m_warmingUpperTempr, 47},
        {"m_minLPGTime", a.m_minLPGTime, 0.5},
        {"m_ignoreLPGTime", a.m_ignoreLPGTime, 0.2},
        {"m_engineSignalBehavior", double(a.m_engineSignalBehavior), 1},
        {"m_flags", double(a.m_flags), 0x0D},
        {"m_cutOffPressSwitch", a.m_cutOffPressSwitch, 150},
        {"m_cutOffExitEmulatorDelay", a.m_cutOffExitEmulatorDelay, 1.0},
        {"m_cutOffExitDelay", a.m_cutOffExitDelay, 3},
    };
    for (const auto& f : fields)
        EXPECT_EQ(f.got, f.want) << f.field;
    // The eight group bytes at offsets 8 to 15 are kept as they are, not scaled.
    EXPECT_EQ(a.m_injGroups, (std::array<uint8_t, 8>{0x55, 0xAA, 0, 0, 0, 0, 0, 0}));
    Wire out{};
    encodeAdv(rec, out.data(), reducer);
    EXPECT_EQ(toWire(out, 4, kAdvBlockSize), raw);
}

TEST(BlockCodecMainCorr, GoldenWirePayload) {
    // Eight signed 16-bit values, big-endian on the wire; 0x00FA is 250 and reads as 1.0, while
    // 0xFF06 is -250 and reads as -1.0.
    const Bytes wire = hex({0x00, 0xFA, 0xFF, 0x06, 0x01, 0x07, 0x00, 0x00, 0x01, 0xF4, 0x00, 0xC8,
                            0x01, 0x13, 0x00, 0xE1});
    CLPGSettings rec;
    Wire buf = fromWire(wire, 15);
    decodeMainCorr(buf.data(), rec);
    // The comparison is exact, so each raw value must decode to exactly these doubles, and the
    // encoder must turn them back into the same sixteen bytes.
    EXPECT_EQ(rec.m_mainCorr.m_mainCorr,
              (std::array<double, 8>{1.0, -1.0, 1.05, 0.0, 2.0, 0.8, 1.1, 0.9}));
    Wire out{};
    encodeMainCorr(rec, out.data());
    EXPECT_EQ(toWire(out, 15, kMainCorrBlockSize), wire);
}

TEST(BlockCodecSetupTimes, GoldenPayloadAndTrailingZero) {
    // 41 reply bytes: 20 bytes of the first table, 20 of the second, then the table mask at offset
    // 40; each time byte reads as raw minus 100, so raw 60 gives -40.
    Bytes raw(kSetupTimesBlockSize);
    for (int i = 0; i < 40; ++i)
        raw[i] = static_cast<uint8_t>(60 + 2 * i);
    raw[40] = 0xA5;
    CLPGSettings rec;
    Wire buf = fromWire(raw, 7);
    // Set after conversion so the codec would see it; if decoding read past the block, the mask or
    // times would differ.
    buf[41] = 0x77;  // beyond the reply block: not read
    decodeSetupTimes(buf.data(), rec);
    // setupTimes1(k) comes from byte k-1 and setupTimes2(k) from byte 19+k, so setupTimes2(1) is
    // byte 20 = 100, which gives 0.
    EXPECT_EQ(rec.setupTimes1(1), -40);
    EXPECT_EQ(rec.setupTimes1(20), 60 + 2 * 19 - 100);
    EXPECT_EQ(rec.setupTimes2(1), 60 + 2 * 20 - 100);
    EXPECT_EQ(rec.setupTimes2(20), 60 + 2 * 39 - 100);
    EXPECT_EQ(rec.m_tableMask, 0xA5);
    // With a 0xEE fill, any byte the encoder skips shows up. The request is one byte longer than
    // the reply, and that extra byte must be written as zero.
    Wire out;
    out.fill(0xEE);
    encodeSetupTimes(rec, out.data());
    Bytes want = raw;
    want.push_back(0);
    EXPECT_EQ(toWire(out, 7, kSetupTimesRequestSize), want);
}

// When the fuel type in byte 4 is 1, the thresholds in bytes 0 to 3 travel inverted: 255 - 210 =
// 45, 255 - 115 = 140, 255 - 75 = 180, 255 - 25 = 230.
TEST(BlockCodecSensors, GoldenPayloadBothFuelTypes) {
    // Bytes 10 to 24 are the fifteen emulator table entries (raw 26 to 40), bytes 25 and 26 the
    // engine and gas sensor columns, and byte 27 is zero.
    Bytes inverted = hex({210, 115, 75, 25, 1, 2, 6, 1, 3, 1});
    for (int i = 0; i < 15; ++i)
        inverted.push_back(static_cast<uint8_t>(26 + i));
    for (int v : {3, 2, 0})
        inverted.push_back(static_cast<uint8_t>(v));
    ASSERT_EQ(inverted.size(), kSensorsBlockSize);

    CLPGSettings rec;
    Wire buf = fromWire(inverted, 9);
    decodeSensors(buf.data(), rec);
    const CSensorsSetup& s = rec.m_sensorsSetup;
    EXPECT_EQ(s.m_fuelFull, 45);
    EXPECT_EQ(s.m_fuelHgw, 140);
    EXPECT_EQ(s.m_fuelHalf, 180);
    EXPECT_EQ(s.m_fuelQuarter, 230);
    EXPECT_EQ(s.m_fuelType, 1);
    EXPECT_EQ(s.m_fuelRes, 2);
    EXPECT_EQ(s.m_lambdaType, 6);
    EXPECT_EQ(s.m_lambdaEmulatorOn, 1);
    // Byte 8 = 3 reads as 1.5, a half-unit scale, matching randomGridRecord's draw of this field
    // in steps of 0.5.
    EXPECT_EQ(s.m_lambdaEmulatorDelay, 1.5);
    EXPECT_EQ(s.m_lambdaSecond, 1);
    // Table entries are indexed by speed band; 8000 rpm lands on the entry read from byte 24, raw
    // 40, the last of the fifteen.
    EXPECT_EQ(s.m_lambdaEmulatorTable[speedBandOfRpm(1000)], 0.51);
    EXPECT_EQ(s.m_lambdaEmulatorTable[speedBandOfRpm(1500)], 0.53);
    EXPECT_EQ(s.m_lambdaEmulatorTable[speedBandOfRpm(8000)], lambdaVoltageFromRaw(40));
    EXPECT_EQ(s.m_temprEngineSensor, 3);
    EXPECT_EQ(s.m_temprLPGSensor, 2);
    Wire out{};
    encodeSensors(rec, out.data());
    // Encoding inverts the thresholds again, so the same 28 bytes come back.
    EXPECT_EQ(toWire(out, 9, kSensorsBlockSize), inverted);

    // Fuel type 0: the thresholds travel as they are.
    Bytes straight = inverted;
    // Only the fuel type byte changes; the thresholds now decode to the raw bytes themselves, 210
    // and 25.
    straight[4] = 0;
    CLPGSettings rec0;
    buf = fromWire(straight, 9);
    decodeSensors(buf.data(), rec0);
    EXPECT_EQ(rec0.m_sensorsSetup.m_fuelFull, 210);
    EXPECT_EQ(rec0.m_sensorsSetup.m_fuelQuarter, 25);
    // Changing a threshold after decoding shows the encoder writes the record value straight to
    // byte 0 for fuel type 0, not 255 - 45 = 210.
    rec0.m_sensorsSetup.m_fuelFull = 45;
    out = {};
    encodeSensors(rec0, out.data());
    EXPECT_EQ(out[0], 45);
}

TEST(BlockCodecExtended, GoldenWirePayload) {
    // Bytes 0 to 3 are read big-endian: 0x00023280 = 144000. Bytes 4 to 7, 14, 15, 28 and 29
    // travel as zero.
    Bytes wire = hex({0x00, 0x02, 0x32, 0x80,  // 144000
                      0, 0, 0, 0,
                      0x25, 0x80,              // 9600 ticks: 500 rpm
                      5, 40, 0x1B, 1, 0, 0,
                      0xF2, 0x05,              // day 1522, little-endian even on the wire
                      'W', 'A', 'R', 'S', 'Z', 'A', 'W', 'A',
                      23, 18, 0, 0});
    ASSERT_EQ(wire.size(), kExtendedBlockSize);
    CLPGSettings rec;
    Wire buf = fromWire(wire, 26);
    decodeExtended(buf.data(), rec);
    const CAdvancedSetup& e = rec.m_advancedSetup;
    EXPECT_EQ(e.m_nextInspection, 144000u);
    EXPECT_EQ(e.m_minimalLPGRPM, 500);
    // Byte 11 = 40 reads as 20 because it is halved, which is why makeExtended keeps byte 11 even.
    EXPECT_EQ(e.m_switchCorr, 5);
    EXPECT_EQ(e.m_switchCorrTime, 20);
    EXPECT_EQ(e.m_advancedFlags, 0x1B);
    EXPECT_EQ(e.m_mountFlags, 1);
    EXPECT_EQ(e.m_mountDate, "01/06/2008");
    EXPECT_EQ(e.m_mountService, "WARSZAWA");
    // Byte 26 = 23 reads in tenths as 2.3, and byte 27 = 18 in hundreds as 1800.
    EXPECT_EQ(e.m_injectorSize, 2.3);
    EXPECT_EQ(e.m_engineCapacity, 1800);
    Wire out;
    // The 0xEE fill checks that the encoder writes the zero bytes at offsets 4 to 7, 14, 15, 28
    // and 29 itself.
    out.fill(0xEE);
    encodeExtended(rec, out.data());
    EXPECT_EQ(toWire(out, 26, kExtendedBlockSize), wire);

    // A short name is followed by zeros; a long one is cut to 8 characters.
    rec.m_advancedSetup.m_mountService = "AUTO";
    // Encoded into the same buffer, so the whole name field must be rewritten, zeros after the
    // short name included, with nothing left of the earlier name.
    encodeExtended(rec, out.data());
    EXPECT_EQ(Bytes(out.begin() + 18, out.begin() + 26), hex({'A', 'U', 'T', 'O', 0, 0, 0, 0}));
    rec.m_advancedSetup.m_mountService = "WARSZAWA-1";
    encodeExtended(rec, out.data());
    EXPECT_EQ(Bytes(out.begin() + 18, out.begin() + 26),
              hex({'W', 'A', 'R', 'S', 'Z', 'A', 'W', 'A'}));
    // The cut ten-character name must not spill into byte 26, the injector size.
    EXPECT_EQ(out[26], 23);
}

TEST(BlockCodecDevInfo, GoldenWirePayloadPlainAndEncipheredSerial) {
    // flags1 = 4 and flags2 = 0x12345678, both big-endian. The production day is 0x05F2 = 1522,
    // here high byte first, unlike the extended block. The version is 0x0300 = 768.
    Bytes wire = hex({0, 0, 0, 4, 0x12, 0x34, 0x56, 0x78, 0x05, 0xF2, 0x03, 0x00});
    // The array is zero-padded to 16 bytes, so six zeros follow the ten characters in the serial
    // field.
    const char serial[16] = "ABC1234567";
    wire.insert(wire.end(), serial, serial + 16);
    // Offsets 28 and 29 hold the injector count and device ID.
    wire.push_back(4);
    wire.push_back(7);
    ASSERT_EQ(wire.size(), kDevInfoBlockSize);
    CLPGSettings rec;
    Wire buf = fromWire(wire, 8);
    decodeDevInfo(buf.data(), rec);
    const CDevInfo& d = rec.m_devInfo;
    EXPECT_EQ(d.m_flags1, 4u);
    EXPECT_EQ(d.m_flags2, 0x12345678u);
    EXPECT_EQ(d.m_prodDate, "01/06/2008");
    EXPECT_EQ(d.m_version, 768);
    EXPECT_EQ(d.m_serial, "ABC1234567");
    EXPECT_EQ(d.m_injCount, 4);
    EXPECT_EQ(d.m_deviceID, 7);
    // The block has no name field, so the expected value is what the default record already holds.
    EXPECT_EQ(d.m_deviceName, "ORBINA");  // set by identification only
    Wire out{};
    encodeDevInfo(rec, out.data());
    EXPECT_EQ(toWire(out, 8, kDevInfoBlockSize), wire);

    // The same reply with the serial enciphered under the fixed key.
    const uint8_t ob001[16] = {0x86, 0x5B, 0x72, 0xDC, 0x06, 0x20, 0x88, 0x47,
                               0xDC, 0x03, 0x79, 0x82, 0xEE, 0xD5, 0xB7, 0x35};
    // Replaces the sixteen serial bytes at offsets 12 to 27 with an enciphered block; decoding
    // into the same record must overwrite the earlier plain serial.
    std::copy(ob001, ob001 + 16, wire.begin() + 12);
    buf = fromWire(wire, 8);
    decodeDevInfo(buf.data(), rec);
    EXPECT_EQ(rec.m_devInfo.m_serial, "ob001");
    out = {};
    // The encoder must reproduce the serial in the enciphered form it arrived in, byte for byte.
    encodeDevInfo(rec, out.data());
    EXPECT_EQ(toWire(out, 8, kDevInfoBlockSize), wire);
}

TEST(BlockCodecStatistic, GoldenWirePayload) {
    // gas is at offsets 0 to 3, lpg at 4 to 7 and modify at 8 to 9, all big-endian; 0x00 0x01 0x00
    // 0x2D is 0x1002D = 65581.
    const Bytes wire = hex({0, 0, 0, 30, 0, 0x01, 0x00, 45, 0x01, 0x02});
    CLPGSettings rec;
    Wire buf = fromWire(wire, 12);
    decodeStatistic(buf.data(), rec);
    EXPECT_EQ(rec.m_devInfo.m_statistic.gas, 30u);
    EXPECT_EQ(rec.m_devInfo.m_statistic.lpg, 0x1002Du);
    EXPECT_EQ(rec.m_devInfo.m_statistic.modify, 0x0102);
    Wire out{};
    encodeStatistic(rec, out.data());
    EXPECT_EQ(toWire(out, 12, kStatisticBlockSize), wire);
}

TEST(BlockCodecMapImage, CheckValueAndLayout) {
    CLPGSettings rec;
    Bytes image(kMapImageSize);
    // This is consistent with a default record storing 100 in each of the 285 cell bytes and 0 in
    // the flags byte. The check is then 1 + 28500 = 28501 = 0x6F55, stored high byte first.
    EXPECT_EQ(encodeMapImage(rec, image.data()), 28501);  // 285 x 100 + 1
    EXPECT_EQ(image[286], 28501 >> 8);
    EXPECT_EQ(image[287], 28501 & 0xFF);

    // Cells are stored as value + 100: -50 becomes 50 at offset 1, 12 becomes 112 at offset 15,
    // and 50 becomes 150 at offset 284, the last cell.
    rec.m_injMapTable[petrolBandOfMs(2)][speedBandOfRpm(1500)] = -50;
    rec.m_injMapTable[petrolBandOfMs(3)][speedBandOfRpm(1000)] = 12;
    rec.m_injMapTable[petrolBandOfMs(20)][speedBandOfRpm(8000)] = 50;
    rec.m_corrMap.m_flags = 0x81;
    uint16_t check = encodeMapImage(rec, image.data());
    EXPECT_EQ(image[1], 50);
    EXPECT_EQ(image[15], 112);
    EXPECT_EQ(image[284], 150);
    EXPECT_EQ(image[285], 0x81);
    // The check is 1 plus the byte sum of offsets 0 to 285, kept to 16 bits.
    uint32_t sum = 1;
    for (int i = 0; i < 286; ++i)
        sum += image[i];
    EXPECT_EQ(check, sum & 0xFFFF);
    EXPECT_EQ(check, image[286] << 8 | image[287]);

    CLPGSettings back;
    // With a matching check, each cell comes back as its value and the flags byte unchanged.
    ASSERT_TRUE(decodeMapImage(image.data(), back));
    EXPECT_EQ(back.m_injMapTable, rec.m_injMapTable);
    EXPECT_EQ(back.m_corrMap.m_flags, 0x81);
}

TEST(BlockCodecMapImage, WrongCheckValueLeavesTheRecord) {
    CLPGSettings rec;
    rec.m_injMapTable[4][4] = 9;
    Bytes image(kMapImageSize);
    encodeMapImage(rec, image.data());
    // Adding 256 changes only the high byte of the check and adding 1 usually only the low one, so
    // decoding must compare both bytes.
    for (int delta : {1, -1, 256}) {
        Bytes bad = image;
        uint16_t check = static_cast<uint16_t>((bad[286] << 8 | bad[287]) + delta);
        bad[286] = static_cast<uint8_t>(check >> 8);
        bad[287] = static_cast<uint8_t>(check);
        // Non-default values, so any partial write by a failing decode would show in the
        // comparison with before.
        CLPGSettings target;
        target.m_injMapTable[0][0] = 33;
        target.m_corrMap.m_flags = 5;
        const CLPGSettings before = target;
        EXPECT_FALSE(decodeMapImage(bad.data(), target)) << delta;
        EXPECT_EQ(target, before);
    }
}

// ---- round trips on random data -------------------------------------------------------

class CRandomRaw {
public:
    // Each run seeds its own generator, so every failing sample can be reproduced.
    explicit CRandomRaw(uint32_t seed) : m_rng(seed) {}
    uint8_t any() { return static_cast<uint8_t>(m_byte(m_rng)); }
    // Both ends are inclusive: upTo(1) is a fair coin, and upTo(n) has n + 1 outcomes.
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n)(m_rng); }
    // A raw byte the rule maps back onto itself.
    uint8_t canonical(const std::function<bool(uint8_t)>& keeps) {
        for (;;) {
            uint8_t b = any();
            if (keeps(b))
                return b;
        }
    }
    // Clearing the low bits keeps halved values, and values in 1/40 steps, on an exact tenth.
    uint8_t even() { return static_cast<uint8_t>(any() & 0xFE); }
    uint8_t fourTicks() { return static_cast<uint8_t>(any() & 0xFC); }
    // Multiples of four up to 65532, which are whole 0.1 ms steps at 40 ticks per ms, as in the
    // golden 160 ticks = 4.0 ms.
    uint16_t timeTicks() { return static_cast<uint16_t>(upTo(16383) * 4); }
    // Zero with chance 1 in 21; otherwise speedToRaw of a whole hundred from 100 to 14900 rpm, so
    // the value lies on that rule's grid.
    uint16_t period() { return upTo(20) == 0 ? 0 : speedToRaw(100.0 * (1 + upTo(149))); }
    uint8_t pressure() {
        return canonical([](uint8_t r) { return pressureToRaw(pressureFromRaw(r)) == r; });
    }
    uint8_t temperature(unsigned column) {
        return canonical([column](uint8_t r) {
            return temperatureToRaw(temperatureFromRaw(r, column), column) == r;
        });
    }
    // The two bytes are drawn separately; only 16-bit values the correction rule maps back to
    // themselves are kept.
    uint16_t mainCorr() {
        for (;;) {
            uint16_t r = static_cast<uint16_t>(any() << 8 | any());
            if (mainCorrToRaw(mainCorrFromRaw(r)) == r)
                return r;
        }
    }
    // Upper or lower case with equal chance, then one of 26 letters.
    char letter() { return static_cast<char>((upTo(1) ? 'A' : 'a') + upTo(25)); }
    char alnum() {
        int k = upTo(61);
        // k from 0 to 9 gives a digit, 10 to 35 an upper-case letter, and 36 to 61 a lower-case
        // letter.
        return static_cast<char>(k < 10 ? '0' + k : k < 36 ? 'A' + k - 10 : 'a' + k - 36);
    }

private:
    std::mt19937 m_rng;
    std::uniform_int_distribution<int> m_byte{0, 255};
};

// Writes the low byte first. These payloads reach the codec without frame conversion, so this is
// the order the codec itself reads.
void put16(Bytes& p, size_t off, uint16_t v) {
    p[off] = static_cast<uint8_t>(v);
    p[off + 1] = static_cast<uint8_t>(v >> 8);
}

// A random payload made of raw values the rules carry exactly; the bytes sent as
// zero are filled with noise in `payload` and zero in `expected`.
struct SSample {
    // payload is what gets decoded; expected is what the encoder must produce.
    Bytes payload, expected;
};

using Maker = std::function<SSample(CRandomRaw&)>;
using Codec = std::function<void(const uint8_t*, CLPGSettings&, uint8_t*)>;

// The seed comes from the block name's length; the nine names differ in length, so each block has
// its own fixed stream.
void checkBytesRoundTrip(const char* block, const Maker& make, const Codec& decodeEncode) {
    CRandomRaw r(0x385 + static_cast<uint32_t>(std::strlen(block)));
    for (int i = 0; i < 400; ++i) {
        SSample s = make(r);
        CLPGSettings rec;
        // A byte the encoder never writes keeps 0xEE and fails the comparison.
        Bytes out(kFrameBufferSize, 0xEE);
        decodeEncode(s.payload.data(), rec, out.data());
        // Trimmed to the expected length, which for setup times is one byte more than the payload.
        out.resize(s.expected.size());
        ASSERT_EQ(out, s.expected) << block << " sample " << i;
        // The noise in the zero bytes does not reach the record either.
        CLPGSettings clean;
        Bytes ignored(kFrameBufferSize);
        // Decoding the noise-free bytes must give an equal record, which shows the noise was
        // ignored.
        decodeEncode(s.expected.data(), clean, ignored.data());
        ASSERT_EQ(clean, rec) << block << " sample " << i;
    }
}

// makeBase and makeAdv draw their temperatures for these columns, and the round trip passes the
// same ones.
constexpr unsigned kReducer = 1, kGas = 2;

SSample makeBase(CRandomRaw& r) {
    Bytes p(kBaseBlockSize);
    put16(p, 0, r.period());
    put16(p, 2, r.timeTicks());
    p[4] = r.any();
    p[5] = r.pressure();
    p[6] = r.temperature(kReducer);
    p[7] = r.even();
    put16(p, 8, r.period());
    put16(p, 10, r.period());
    p[12] = r.any();
    p[13] = r.pressure();
    p[14] = r.any();
    p[15] = r.any();
    p[16] = r.temperature(kGas);
    p[17] = r.any();
    p[18] = r.temperature(kGas);
    p[19] = r.temperature(kGas);
    p[20] = r.any();
    p[21] = r.temperature(0);
    p[22] = r.any();
    for (int i = 24; i < 28; ++i)
        p[i] = r.any();
    SSample s{p, p};
    // Offset 23 goes out as zero whatever arrived there.
    s.payload[23] = r.any();
    s.expected[23] = 0;
    return s;
}

SSample makeAdv(CRandomRaw& r) {
    Bytes p(kAdvBlockSize);
    p[0] = r.any();
    p[1] = r.fourTicks();
    p[2] = r.any();
    p[3] = r.fourTicks();
    p[4] = r.even();
    p[5] = r.temperature(kReducer);
    p[6] = r.fourTicks();
    p[7] = r.fourTicks();
    for (int i = 8; i < 18; ++i)
        p[i] = r.any();
    p[18] = r.pressure();
    p[19] = r.any();
    p[20] = r.even();
    return {p, p};
}

SSample makeMainCorr(CRandomRaw& r) {
    Bytes p(kMainCorrBlockSize);
    for (size_t k = 0; k < 8; ++k)
        put16(p, 2 * k, r.mainCorr());
    return {p, p};
}

SSample makeSetupTimes(CRandomRaw& r) {
    Bytes p(kSetupTimesBlockSize);
    // Any byte is accepted: time bytes are offset by 100 and the mask is kept raw.
    for (auto& b : p)
        b = r.any();
    SSample s{p, p};
    s.expected.push_back(0);  // the request carries one more byte, always zero
    return s;
}

SSample makeSensors(CRandomRaw& r) {
    Bytes p(kSensorsBlockSize);
    for (auto& b : p)
        b = r.any();
    // Half the samples get fuel type 1, so the inverted threshold path is exercised.
    if (r.upTo(1))
        p[4] = 1;  // make the inverted thresholds common
    SSample s{p, p};
    // Offset 27 goes out as zero.
    s.expected[27] = 0;
    return s;
}

SSample makeExtended(CRandomRaw& r) {
    Bytes p(kExtendedBlockSize);
    for (int i = 0; i < 4; ++i)
        p[i] = r.any();
    put16(p, 8, r.period());
    p[10] = r.any();
    p[11] = r.even();
    p[12] = r.any();
    p[13] = r.any();
    put16(p, 16, static_cast<uint16_t>(r.any() << 8 | r.any()));
    // The service name is 0 to 8 bytes from 1 to 255, followed by zeros, the layout the encoder
    // writes for a short name.
    int n = r.upTo(8);
    for (int i = 0; i < n; ++i)
        p[18 + i] = static_cast<uint8_t>(1 + r.upTo(254));
    p[26] = r.any();
    p[27] = r.any();
    SSample s{p, p};
    // Bytes sent as zero get noise in the payload only.
    for (int i : {4, 5, 6, 7, 14, 15, 28, 29})
        s.payload[i] = r.any();
    return s;
}

SSample makeDevInfo(CRandomRaw& r) {
    Bytes p(kDevInfoBlockSize);
    for (int i = 0; i < 12; ++i)
        p[i] = r.any();
    std::string serial;
    if (r.upTo(1)) {
        // Three letters, a digit and up to eleven alphanumerics: 4 to 15 characters, so at least
        // one zero stays in the 16-byte field.
        serial = {r.letter(), r.letter(), r.letter(), static_cast<char>('0' + r.upTo(9))};
        for (int i = r.upTo(11); i > 0; --i)
            serial += r.alnum();
        std::copy(serial.begin(), serial.end(), p.begin() + 12);
    } else {
        // An enciphered serial (zero bytes in its enciphered form are read too).
        CCipher c;
        for (;;) {
            serial = std::string(1, static_cast<char>('0' + r.upTo(9)));
            for (int i = r.upTo(15); i > 0; --i)
                serial += r.alnum();
            // Retries until serialIsPlainText rejects the enciphered block, so decoding must take
            // the enciphered path.
            auto block = c.encryptText(serial, kSerialKeyText);
            if (!serialIsPlainText(block.data())) {
                std::copy(block.begin(), block.end(), p.begin() + 12);
                break;
            }
        }
    }
    p[28] = r.any();
    p[29] = r.any();
    return {p, p};
}

SSample makeStatistic(CRandomRaw& r) {
    Bytes p(kStatisticBlockSize);
    for (auto& b : p)
        b = r.any();
    return {p, p};
}

SSample makeMapImage(CRandomRaw& r) {
    Bytes p(kMapImageSize);
    // Only the checked bytes are random; the check is then computed the way encodeMapImage stores
    // it, so decodeMapImage accepts each sample.
    for (size_t i = 0; i < kMapImageCheckedBytes; ++i)
        p[i] = r.any();
    uint32_t sum = 1;
    for (size_t i = 0; i < kMapImageCheckedBytes; ++i)
        sum += p[i];
    p[286] = static_cast<uint8_t>(sum >> 8);
    p[287] = static_cast<uint8_t>(sum);
    return {p, p};
}

TEST(BlockCodecRoundTrip, EveryCarriedByteComesBack) {
    checkBytesRoundTrip("base", makeBase, [](const uint8_t* in, CLPGSettings& rec, uint8_t* out) {
        decodeBase(in, rec, kReducer, kGas);
        encodeBase(rec, out, kReducer, kGas);
    });
    checkBytesRoundTrip("adv", makeAdv, [](const uint8_t* in, CLPGSettings& rec, uint8_t* out) {
        decodeAdv(in, rec, kReducer);
        encodeAdv(rec, out, kReducer);
    });
    checkBytesRoundTrip("main correction", makeMainCorr,
                        [](const uint8_t* in, CLPGSettings& rec, uint8_t* out) {
                            decodeMainCorr(in, rec);
                            encodeMainCorr(rec, out);
                        });
    checkBytesRoundTrip("setup times", makeSetupTimes,
                        [](const uint8_t* in, CLPGSettings& rec, uint8_t* out) {
                            decodeSetupTimes(in, rec);
                            encodeSetupTimes(rec, out);
                        });
    checkBytesRoundTrip("sensors", makeSensors, [](const uint8_t* in, CLPGSettings& rec, uint8_t* out) {
        decodeSensors(in, rec);
        encodeSensors(rec, out);
    });
    checkBytesRoundTrip("extended", makeExtended,
                        [](const uint8_t* in, CLPGSettings& rec, uint8_t* out) {
                            decodeExtended(in, rec);
                            encodeExtended(rec, out);
                        });
    checkBytesRoundTrip("device information", makeDevInfo,
                        [](const uint8_t* in, CLPGSettings& rec, uint8_t* out) {
                            decodeDevInfo(in, rec);
                            encodeDevInfo(rec, out);
                        });
    checkBytesRoundTrip("statistics", makeStatistic,
                        [](const uint8_t* in, CLPGSettings& rec, uint8_t* out) {
                            decodeStatistic(in, rec);
                            encodeStatistic(rec, out);
                        });
    checkBytesRoundTrip("map image", makeMapImage, [](const uint8_t* in, CLPGSettings& rec, uint8_t* out) {
        ASSERT_TRUE(decodeMapImage(in, rec));
        encodeMapImage(rec, out);
    });
}

// A record whose every field lies on its rule's grid, written with the values a
// user would enter where the grid is plain decimal.
CLPGSettings randomGridRecord(CRandomRaw& r) {
    CLPGSettings s;
    // Whole hundreds from 500 to 8000 rpm.
    auto rpm = [&] { return 100.0 * (5 + r.upTo(75)); };
    // Tenths from 0 to max / 10.
    auto tenth = [&](int max) { return r.upTo(max) / 10.0; };
    // A canonical raw byte for the column, read back, so the rule reproduces the temperature.
    auto temp = [&](unsigned column) { return temperatureFromRaw(r.temperature(column), column); };

    s.m_devInfo.m_flags1 = static_cast<uint32_t>(r.any()) << 24 | r.any();
    s.m_devInfo.m_flags2 = static_cast<uint32_t>(r.any()) << 8;
    s.m_devInfo.m_prodDate = dayCountToDate(static_cast<uint16_t>(r.upTo(65535)));
    s.m_devInfo.m_version = r.upTo(65535);
    // An eight-character plain-text serial: XYZ, one digit, then 0042.
    s.m_devInfo.m_serial = std::string("XYZ") + static_cast<char>('0' + r.upTo(9)) + "0042";
    s.m_devInfo.m_injCount = r.upTo(8);
    s.m_devInfo.m_deviceID = r.any();
    s.m_devInfo.m_statistic = {static_cast<uint32_t>(r.upTo(1 << 30)),
                               static_cast<uint32_t>(r.upTo(1 << 30)),
                               static_cast<uint16_t>(r.upTo(65535))};

    CBaseSettings& b = s.m_base;
    b.m_switchRPM = rpm();
    b.m_switchTempr = temp(kReducer);
    b.m_sparkDivider = static_cast<uint8_t>(1 + r.upTo(6));
    b.m_switchDelay = r.upTo(120);
    b.m_switchMinGasTime = tenth(200);
    b.m_switchPressure = r.upTo(100);
    b.m_emulatorDelay = step25msFromRaw(r.any());
    // Tenths from -12.8 to 12.7.
    b.m_pressureGain = (r.upTo(255) - 128) / 10.0;
    b.m_pressureRef = 50 + r.upTo(150);
    b.m_pressAverageCount = (2 * r.upTo(50)) / 10.0;
    b.m_temprRef = temp(kGas);
    b.m_temprGain = r.upTo(255) / 10.0;
    b.m_temprBottom = temp(kGas);
    b.m_temprUpper = temp(kGas);
    b.m_maxRPMHigh = rpm();
    b.m_maxRPMLow = rpm();
    b.m_minVCC = supplyVoltageFromRaw(r.any());
    b.m_maxTemprInside = temp(0);
    b.m_flags = r.any();
    b.m_pcStamp = {r.any(), r.any(), r.any(), r.any()};

    CAdvSettings& a = s.m_adv;
    a.m_pwmOffset = tenth(60);
    a.m_pwm = 10 + r.upTo(245);
    a.m_injectorWarmingImpulse = tenth(60);
    a.m_warmingTime = r.upTo(120);
    a.m_warmingUpperTempr = temp(kReducer);
    a.m_injectorType = r.any();
    a.m_minLPGTime = tenth(60);
    a.m_ignoreLPGTime = tenth(20);
    a.m_engineSignalBehavior = r.any();
    a.m_flags = r.any();
    a.m_cutOffPressSwitch = 120 + r.upTo(120);
    a.m_cutOffExitEmulatorDelay = step25msFromRaw(r.any());
    a.m_cutOffExitDelay = r.upTo(127);
    for (auto& g : a.m_injGroups)
        g = r.any();

    for (auto& c : s.m_mainCorr.m_mainCorr)
        c = (r.upTo(400) - 100) / 100.0;
    for (auto& p : s.m_setupTimes) {
        p.m_setupTimes1 = r.upTo(255) - 100;
        p.m_setupTimes2 = r.upTo(255) - 100;
    }
    s.m_tableMask = r.any();

    CSensorsSetup& n = s.m_sensorsSetup;
    n.m_lambdaType = r.any();
    n.m_lambdaEmulatorOn = r.any();
    n.m_lambdaEmulatorDelay = r.upTo(255) / 2.0;
    for (auto& v : n.m_lambdaEmulatorTable)
        v = lambdaVoltageFromRaw(r.any());
    n.m_lambdaSecond = r.any();
    n.m_fuelFull = r.any();
    n.m_fuelHgw = r.any();
    n.m_fuelHalf = r.any();
    n.m_fuelQuarter = r.any();
    n.m_fuelRes = static_cast<uint8_t>(r.upTo(2));
    n.m_fuelType = static_cast<uint8_t>(r.upTo(1));
    n.m_temprEngineSensor = static_cast<uint8_t>(r.upTo(3));
    n.m_temprLPGSensor = static_cast<uint8_t>(r.upTo(3));

    for (auto& row : s.m_injMapTable)
        for (auto& cell : row)
            cell = r.upTo(100) - 50;
    s.m_corrMap.m_flags = r.any();

    CAdvancedSetup& e = s.m_advancedSetup;
    e.m_nextInspection = static_cast<uint32_t>(r.upTo(1 << 30));
    e.m_minimalLPGRPM = 500 + 100.0 * r.upTo(15);
    e.m_switchCorr = r.any();
    e.m_switchCorrTime = r.upTo(127);
    e.m_advancedFlags = r.any();
    e.m_mountFlags = r.any();
    e.m_mountDate = dayCountToDate(static_cast<uint16_t>(r.upTo(65535)));
    // A prefix of SERVIS from 0 to 6 characters, so the empty name is drawn as well.
    e.m_mountService = std::string("SERVIS").substr(0, r.upTo(6));
    e.m_injectorSize = (10 + r.upTo(30)) / 10.0;
    e.m_engineCapacity = 500 + 100.0 * r.upTo(75);
    return s;
}

TEST(BlockCodecRoundTrip, RecordOnTheGridComesBack) {
    CRandomRaw r(0xB10C);
    for (int i = 0; i < 300; ++i) {
        const CLPGSettings want = randomGridRecord(r);
        // The walk takes the temperature columns from the record's own sensor setup, each from 0
        // to 3.
        const unsigned reducer = want.m_sensorsSetup.m_temprEngineSensor;
        const unsigned gas = want.m_sensorsSetup.m_temprLPGSensor;
        // The temperatures were drawn for fixed columns; re-draw them for this one.
        CLPGSettings rec = want;
        rec.m_base.m_switchTempr = temperatureFromRaw(r.temperature(reducer), reducer);
        rec.m_adv.m_warmingUpperTempr = temperatureFromRaw(r.temperature(reducer), reducer);
        rec.m_base.m_temprRef = temperatureFromRaw(r.temperature(gas), gas);
        rec.m_base.m_temprBottom = temperatureFromRaw(r.temperature(gas), gas);
        rec.m_base.m_temprUpper = temperatureFromRaw(r.temperature(gas), gas);

        CLPGSettings got;
        // These fields are set before the walk and must still hold these values afterwards.
        got.m_carInfo.m_model = "kept";
        got.m_timeStamp = "kept";
        ASSERT_TRUE(blockwalk::throughBlocks(rec, got));

        CLPGSettings expect = rec;
        expect.m_carInfo.m_model = "kept";  // never sent: left as they were
        expect.m_timeStamp = "kept";
        // The per-section asserts come first so a failure names its section; the final assert
        // covers every other field.
        ASSERT_EQ(got.m_devInfo, expect.m_devInfo) << "sample " << i;
        ASSERT_EQ(got.m_base, expect.m_base) << "sample " << i;
        ASSERT_EQ(got.m_adv, expect.m_adv) << "sample " << i;
        ASSERT_EQ(got.m_mainCorr, expect.m_mainCorr) << "sample " << i;
        ASSERT_EQ(got.m_setupTimes, expect.m_setupTimes) << "sample " << i;
        ASSERT_EQ(got.m_sensorsSetup, expect.m_sensorsSetup) << "sample " << i;
        ASSERT_EQ(got.m_injMapTable, expect.m_injMapTable) << "sample " << i;
        ASSERT_EQ(got.m_advancedSetup, expect.m_advancedSetup) << "sample " << i;
        ASSERT_EQ(got, expect) << "sample " << i;
    }
}

TEST(BlockCodecRoundTrip, DefaultsComeBack) {
    // The defaults lie on the grid of every rule except two: an empty date text is
    // day 0, which reads as 01/04/2004, and a temperature moves to the nearest
    // sensor reading (125 °C lies between two rows of the standard sensor).
    const CLPGSettings rec;
    const unsigned reducer = rec.m_sensorsSetup.m_temprEngineSensor;
    const unsigned gas = rec.m_sensorsSetup.m_temprLPGSensor;
    CLPGSettings expect = rec;
    // Each default temperature is replaced by what its column reads back, after checking it moves
    // by 3 degrees at most.
    for (auto [field, column] : {std::pair{&CBaseSettings::m_switchTempr, reducer},
                                 std::pair{&CBaseSettings::m_temprRef, gas},
                                 std::pair{&CBaseSettings::m_temprBottom, gas},
                                 std::pair{&CBaseSettings::m_temprUpper, gas},
                                 std::pair{&CBaseSettings::m_maxTemprInside, 0u}}) {
        // A pointer to member lets one loop adjust each of the five base fields.
        double& v = expect.m_base.*field;
        double shown = temperatureFromRaw(temperatureToRaw(v, column), column);
        EXPECT_LE(std::fabs(shown - v), 3.0);
        v = shown;
    }
    expect.m_advancedSetup.m_mountDate = "01/04/2004";

    CLPGSettings got;
    // Values that differ from the defaults, so a field the walk failed to write would show.
    got.m_base.m_switchRPM = -1;
    got.m_adv.m_pwm = -1;
    got.m_sensorsSetup.m_fuelFull = 0;
    got.m_advancedSetup.m_switchCorrTime = -1;
    got.m_mainCorr.m_mainCorr[3] = 0;
    ASSERT_TRUE(blockwalk::throughBlocks(rec, got));
    EXPECT_EQ(got.m_base, expect.m_base);
    EXPECT_EQ(got.m_adv, expect.m_adv);
    EXPECT_EQ(got.m_mainCorr, expect.m_mainCorr);
    EXPECT_EQ(got.m_sensorsSetup, expect.m_sensorsSetup);
    EXPECT_EQ(got.m_advancedSetup, expect.m_advancedSetup);
}

}  // namespace
