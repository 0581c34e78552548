// Memory chunks, the correction map image and firmware programming on the
// simulated controller.

#include "sim_test_fixture.h"

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

class SimMemory : public CSimFixture {
protected:
    // Reads the correction map image as nine 32-byte chunks at addresses 320, 352, … 576, so the
    // loop stops at 608 after 288 bytes. Each reply must be command 5 with 34 bytes whose first
    // two echo the requested address big-endian. Those two bytes are dropped and the other 32 are
    // appended. Any missing or malformed reply returns an empty vector, so callers check the size
    // before indexing.
    Bytes readImage() {
        Bytes image;
        for (uint16_t a = 320; a < 320 + 288; a += 32) {
            auto r = m_client->query(11, a);
            if (!r || r->command != 5 || r->payload.size() != 34 || be16(r->payload, 0) != a)
                return {};
            image.insert(image.end(), r->payload.begin() + 2, r->payload.end());
        }
        return image;
    }
    // Check value over the first 286 bytes of the image: a sum that starts at 1, kept to its low
    // 16 bits. For the factory image, 285 cells of 100 plus a zero byte give 1 + 28500 = 28501.
    static uint16_t checkOf(const Bytes& image) {
        unsigned sum = 1;
        for (size_t i = 0; i < 286; ++i)
            sum += image[i];
        return static_cast<uint16_t>(sum & 0xFFFF);
    }
    // The last two bytes of the 288-byte image hold the stored check value, big-endian.
    static uint16_t storedCheck(const Bytes& image) { return be16(image, 286); }
    // Only a command-2 reply whose first payload byte is 4 counts as an acknowledgement; no reply,
    // or any other first byte, counts as a refusal.
    bool acked(uint8_t command, const Bytes& payload) {
        auto r = m_client->transact(command, payload);
        return r && r->command == 2 && r->payload.at(0) == 4;
    }
};

// 19 petrol bands × 15 speed bands give 285 cells; the value 100 stands for 0 %. Byte 285 is a
// zero pad byte before the two check bytes.
TEST_F(SimMemory, FactoryMapImageHasAValidCheckValue) {
    startSim();
    auto image = readImage();
    ASSERT_EQ(image.size(), 288u);
    EXPECT_TRUE(std::all_of(image.begin(), image.begin() + 285, [](uint8_t b) { return b == 100; }));
    EXPECT_EQ(image[285], 0);
    EXPECT_EQ(storedCheck(image), 28501);
}

// The chunk at 576 lies 256 bytes past the image start at 320, so its 32 bytes land at image bytes
// 256…287 (0xA0 + 31 = 0xBF), the check bytes included.
TEST_F(SimMemory, ChunkWriteIsReadBack) {
    startSim();
    Bytes chunk = {0x02, 0x40};  // address 576, big-endian
    for (int i = 0; i < 32; ++i)
        chunk.push_back(static_cast<uint8_t>(0xA0 + i));
    ASSERT_TRUE(acked(5, chunk));
    auto r = m_client->query(11, 576);
    ASSERT_TRUE(r);
    // The read reply carries the address bytes as well, so it equals the whole write request.
    EXPECT_EQ(r->payload, chunk);
    auto kept = m_sim->mapImage();
    EXPECT_EQ(kept[256], 0xA0);
    EXPECT_EQ(kept[287], 0xBF);
}

// Unlike an unknown command, a refused chunk still gets a command-2 reply, but its first byte is
// not 4.
TEST_F(SimMemory, ChunksBeyondMemoryAreRefused) {
    startSim();
    auto r = m_client->query(11, 4096 - 16);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->command, 2);
    EXPECT_NE(r->payload.at(0), 4);
    Bytes chunk = {0x0F, 0xF0};
    chunk.resize(34, 1);
    EXPECT_FALSE(acked(5, chunk));
    // Address 0x0140 is 320, but only 3 data bytes follow instead of 32.
    EXPECT_FALSE(acked(5, Bytes{0x01, 0x40, 1, 2, 3})) << "short chunk";
}

TEST_F(SimMemory, CellEditTakesEffectOnCommit) {
    startSim();
    // The cell is named as the map grid names it, column first: petrol band 3
    // (5 ms), then speed band 2 (2000 rpm). The image holds 15 speed bands per
    // petrol band: byte 3 * 15 + 2 = 47; +25 % is sent as 125.
    ASSERT_TRUE(acked(14, {3, 2, 125, 0}));
    EXPECT_EQ(readImage().at(47), 100) << "not before the commit";
    auto commit = m_client->query(19);
    ASSERT_TRUE(commit);
    EXPECT_EQ(commit->payload.at(0), 4);
    auto image = readImage();
    ASSERT_EQ(image.size(), 288u);
    EXPECT_EQ(image[47], 125);
    // Byte 33 is 2 * 15 + 3, where the cell would land if the bands were swapped.
    EXPECT_EQ(image[33], 100) << "not the transposed cell";
    EXPECT_EQ(storedCheck(image), checkOf(image));
    // Raising one cell from 100 to 125 adds 25 to the byte sum, giving 28526.
    EXPECT_EQ(storedCheck(image), 28501 + 25);
}

// Wire request for command 13 and the cell values expected around it.
struct SRegionCase {
    const char* what;
    // first petrol band (grid column), first speed band (grid row), petrol
    // bands, speed bands, operation, value
    Bytes request;
    // In percent; the test sends it as 100 + value.
    int cellBefore;       // value (%) of the cells before
    int cellAfter;        // expected value of every cell in the region
};

class SimMapRegion : public SimMemory, public ::testing::WithParamInterface<SRegionCase> {};

// Command 13 edits a rectangle of cells. The case names show operation 1 sets a value sent as 100
// + percent, 2 adds and 3 subtracts a plain amount, and 4 clears. Results stay within ±50 %. The
// whole map is first set to cellBefore and committed, then the case's request is applied and
// committed.
TEST_P(SimMapRegion, RegionOperation) {
    const auto& c = GetParam();
    startSim();
    // Start from a known value in the whole map.
    ASSERT_TRUE(acked(13, {0, 0, 19, 15, 1, static_cast<uint8_t>(c.cellBefore + 100)}));
    ASSERT_TRUE(m_client->query(19));
    ASSERT_TRUE(acked(13, c.request));
    ASSERT_TRUE(m_client->query(19));
    auto image = readImage();
    ASSERT_EQ(image.size(), 288u);
    // Region bounds come straight from the request: first petrol band, first speed band, then the
    // two counts.
    size_t p0 = c.request[0], s0 = c.request[1], np = c.request[2], ns = c.request[3];
    for (size_t p = 0; p < 19; ++p) {
        for (size_t sb = 0; sb < 15; ++sb) {
            bool inside = p >= p0 && p < p0 + np && sb >= s0 && sb < s0 + ns;
            // Cells are stored petrol band major: index p * 15 + sb, value minus 100 gives
            // percent.
            EXPECT_EQ(int(image[p * 15 + sb]) - 100, inside ? c.cellAfter : c.cellBefore)
                << c.what << " petrol band " << p << " speed band " << sb;
        }
    }
    EXPECT_EQ(storedCheck(image), checkOf(image));
}

// For example, "add clamps" gives 20 + 40 = 60, held at 50. "subtract clamps" gives 0 - 90, held
// at -50.
INSTANTIATE_TEST_SUITE_P(Operations, SimMapRegion,
                         ::testing::Values(SRegionCase{"set", {2, 3, 4, 2, 1, 100 + 12}, 0, 12},
                                           SRegionCase{"set negative", {0, 0, 1, 1, 1, 100 - 30}, 5, -30},
                                           SRegionCase{"add", {18, 14, 1, 1, 2, 7}, -3, 4},
                                           SRegionCase{"add clamps", {5, 5, 3, 3, 2, 40}, 20, 50},
                                           SRegionCase{"subtract", {10, 0, 9, 15, 3, 8}, 5, -3},
                                           SRegionCase{"not square", {4, 1, 2, 6, 2, 9}, 1, 10},
                                           SRegionCase{"subtract clamps", {0, 0, 2, 2, 3, 90}, 0, -50},
                                           SRegionCase{"clear", {1, 1, 17, 13, 4, 0}, 17, 0}));

TEST_F(SimMemory, EditsOutsideTheMapAreRefused) {
    startSim();
    // 18 + 2 = 20 bands would pass the 19 that exist; the speed case likewise gives 14 + 2 > 15.
    EXPECT_FALSE(acked(13, {18, 0, 2, 1, 1, 100})) << "two petrol bands from the last one";
    EXPECT_FALSE(acked(13, {0, 14, 1, 2, 1, 100})) << "two speed bands from the last one";
    EXPECT_FALSE(acked(13, {0, 0, 1, 1, 9, 100})) << "no such operation";
    EXPECT_FALSE(acked(14, {19, 0, 100, 0})) << "petrol band 19";
    EXPECT_FALSE(acked(14, {0, 15, 100, 0})) << "speed band 15";
    EXPECT_TRUE(acked(14, {18, 14, 100, 0})) << "the last cell: 20 ms, 8000 rpm";
    // 151 is +51 %, beyond the ±50 % limit that the clamp cases show.
    EXPECT_FALSE(acked(14, {0, 0, 151, 0})) << "+51 %";
}

TEST_F(SimMemory, MapResetRestoresTheFactoryImage) {
    startSim();
    ASSERT_TRUE(acked(14, {0, 0, 140, 0}));
    ASSERT_TRUE(m_client->query(19));
    ASSERT_EQ(readImage().at(0), 140);
    // Query 20 restores the factory image with no separate commit.
    auto r = m_client->query(20);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->payload.at(0), 4);
    auto image = readImage();
    EXPECT_EQ(image.at(0), 100);
    EXPECT_EQ(storedCheck(image), 28501);
}

// Command 250 with an 8-byte access code enters programming mode. Command 251 pages then carry a
// little-endian word address and 128 bytes. Query 96 finishes the flash and query 10 restarts into
// the program. pages() is keyed by word address.
TEST_F(SimMemory, ProgrammingRecordsPagesByWordAddress) {
    startSim();
    EXPECT_FALSE(acked(250, {'Q', 'K', '0', '0', '0', '0', '0', '0'})) << "wrong access code";
    EXPECT_FALSE(m_sim->programming());
    Bytes page = {0x80, 0x00};  // word address 0x80, little-endian
    for (int i = 0; i < 128; ++i)
        page.push_back(static_cast<uint8_t>(i));
    EXPECT_FALSE(acked(251, page)) << "pages only in programming mode";

    ASSERT_TRUE(acked(250, {'Q', 'K', '4', '1', '8', '2', '7', '3'}));
    EXPECT_TRUE(m_sim->programming());
    EXPECT_TRUE(acked(251, page));
    Bytes second = {0xC0, 0x00};
    second.resize(130, 0x5A);
    EXPECT_TRUE(acked(251, second));
    // A 128-byte page spans 64 words, and 0x80 and 0xC0 are 64 words apart; 0xC1 does not start a
    // page.
    Bytes misaligned = {0xC1, 0x00};
    misaligned.resize(130, 0);
    EXPECT_FALSE(acked(251, misaligned));
    // In programming mode only the loader's commands are answered; identification gets no reply at
    // all.
    EXPECT_FALSE(m_client->query(0xCC, 0, 300ms)) << "the loader answers nothing else";

    auto finish = m_client->query(96);
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->command, 2);
    EXPECT_EQ(finish->payload.at(0), 4);
    auto restart = m_client->query(10);
    ASSERT_TRUE(restart);
    EXPECT_EQ(restart->payload.at(0), 4);
    EXPECT_FALSE(m_sim->programming());
    EXPECT_TRUE(m_client->query(0xCC));

    auto pages = m_sim->pages();
    ASSERT_EQ(pages.size(), 2u);
    // The stored page drops the two address bytes.
    EXPECT_EQ(pages.at(0x80), Bytes(page.begin() + 2, page.end()));
    EXPECT_EQ(pages.at(0xC0), Bytes(128, 0x5A));
}

TEST_F(SimMemory, FinishOutsideProgrammingIsRefused) {
    startSim();
    auto r = m_client->query(96);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->command, 2);
    EXPECT_NE(r->payload.at(0), 4);
}

// The loader remains active until a finish (96) is followed by a restart. A restart without the
// finish re-enters programming mode.
TEST_F(SimMemory, AnInterruptedFlashKeepsTheLoaderUntilAFlashCompletes) {
    startSim();
    ASSERT_TRUE(acked(250, {'Q', 'K', '4', '1', '8', '2', '7', '3'}));
    Bytes page = {0x00, 0x10};
    page.resize(130, 0x11);
    ASSERT_TRUE(acked(251, page));
    // Restarted without the finish: the loader starts again, the program does not.
    auto restart = m_client->query(10);
    ASSERT_TRUE(restart);
    EXPECT_TRUE(m_sim->programming());
    EXPECT_FALSE(m_client->query(0xCC, 0, 300ms)) << "no identification from the loader";
    EXPECT_FALSE(m_client->query(7, 0, 300ms)) << "nor any settings";

    // The next page request from now falls silent, and the simulator with it.
    ASSERT_EQ(m_sim->command("silent-at-page 1"), "OK");
    EXPECT_FALSE(m_client->transact(251, page, 300ms));
    EXPECT_FALSE(m_client->query(96, 0, 300ms));
    ASSERT_EQ(m_sim->command("silent off"), "OK");
    // A non-numeric argument is refused with a usage message.
    EXPECT_EQ(m_sim->command("silent-at-page x"), "ERROR: silent-at-page N (0 cancels)");

    // A whole flash again: finish, restart, and the program answers.
    ASSERT_TRUE(acked(250, {'Q', 'K', '4', '1', '8', '2', '7', '3'}));
    ASSERT_TRUE(acked(251, page));
    ASSERT_TRUE(m_client->query(96));
    ASSERT_TRUE(m_client->query(10));
    EXPECT_FALSE(m_sim->programming());
    EXPECT_TRUE(m_client->query(0xCC));
}
