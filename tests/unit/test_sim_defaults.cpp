// The simulated controller's factory blocks against the PC's own codecs: two
// independent encodings of the same default settings must agree byte for byte.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/blockcodec.h"
#include "data/lpgsettings.h"
#include "simblocks.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct SDefaultCase {
    ESimBlock block;
    void (*encode)(const CLPGSettings&, uint8_t*);
};

void encodeBaseColumn0(const CLPGSettings& rec, uint8_t* p) { encodeBase(rec, p, 0, 0); }
void encodeAdvColumn0(const CLPGSettings& rec, uint8_t* p) { encodeAdv(rec, p, 0); }

class SimDefaults : public ::testing::TestWithParam<SDefaultCase> {};

TEST_P(SimDefaults, FactoryBlockIsTheDefaultRecordEncoded) {
    const auto& c = GetParam();
    CLPGSettings rec;
    uint8_t payload[410] = {};
    c.encode(rec, payload);
    Bytes factory = simFactoryBlock(c.block);
    EXPECT_EQ(Bytes(payload, payload + factory.size()), factory) << simBlockInfo(c.block).name;
}

INSTANTIATE_TEST_SUITE_P(Blocks, SimDefaults,
                         ::testing::Values(SDefaultCase{ESimBlock::Base, encodeBaseColumn0},
                                           SDefaultCase{ESimBlock::Advanced, encodeAdvColumn0},
                                           SDefaultCase{ESimBlock::MainCorrection, encodeMainCorr},
                                           SDefaultCase{ESimBlock::SetupTimes, encodeSetupTimes},
                                           SDefaultCase{ESimBlock::Sensors, encodeSensors}));

TEST(SimDefaultsExtended, OnlyTheUnsetInstallationDataDiffers) {
    // A fresh controller has no installation data: engine capacity and injector
    // size are 0 there, whatever the program's record starts with.
    CLPGSettings rec;
    uint8_t payload[410] = {};
    encodeExtended(rec, payload);
    Bytes factory = simFactoryBlock(ESimBlock::Extended);
    EXPECT_EQ(Bytes(payload, payload + 26), Bytes(factory.begin(), factory.begin() + 26));
    EXPECT_EQ(factory[26], 0);
    EXPECT_EQ(factory[27], 0);
}

TEST(SimDefaultsMap, FactoryImageIsTheDefaultMapEncoded) {
    CLPGSettings rec;
    uint8_t image[kSimMapImageSize] = {};
    encodeMapImage(rec, image);
    auto factory = simFactoryMapImage();
    EXPECT_EQ(Bytes(image, image + kSimMapImageSize), Bytes(factory.begin(), factory.end()));
}

}  // namespace
