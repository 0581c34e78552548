// The simulated controller keeps its memory in a JSON state file.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sim_test_fixture.h"
#include "simstate.h"

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

namespace {

// mkdtemp replaces the XXXXXX with a unique name and creates the directory. The destructor removes
// it with all contents, ignoring errors through the error_code.
struct STempDir {
    fs::path path;
    STempDir() {
        std::string tmpl = (fs::temp_directory_path() / "q385simXXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~STempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Reads the whole file into a string; an unreadable file gives an empty string.
std::string readText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream truncates the file and is closed at the end of the statement, so the text
// is on disk when this returns.
void writeText(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

}  // namespace

class SimState : public CSimFixture {
protected:
    STempDir m_dir;
    std::string statePath() const { return (m_dir.path / "car.json").string(); }
    SSimOptions withState() const {
        SSimOptions o;
        o.statePath = statePath();
        return o;
    }
    // The client is dropped before the simulator stops. The new simulator uses the same state
    // path, so it loads what the old one saved.
    void restart() {
        m_client.reset();
        m_sim->stop();
        startSim(withState());
    }
};

TEST_F(SimState, SettingsMapErrorsAndPagesSurviveARestart) {
    startSim(withState());
    Bytes base(28);
    for (size_t i = 0; i < base.size(); ++i)
        base[i] = static_cast<uint8_t>(3 * i + 1);
    ASSERT_TRUE(m_client->transact(3, base));
    // Cell 4 * 15 + 5 = 65 goes to 133, raising the check value by 33.
    ASSERT_TRUE(m_client->transact(14, {4, 5, 133, 0}));
    ASSERT_TRUE(m_client->query(19));
    ASSERT_EQ(m_sim->command("errors 1 2 3 4"), "OK");
    ASSERT_TRUE(m_client->transact(250, {'Q', 'K', '4', '1', '8', '2', '7', '3'}));
    // Bytes 0x00 0x10 read little-endian give 0x1000.
    Bytes page = {0x00, 0x10};  // word address 0x1000
    page.resize(130, 0x77);
    ASSERT_TRUE(m_client->transact(251, page));
    ASSERT_TRUE(m_client->query(96));  // the flash is complete: the restart leaves the loader
    ASSERT_TRUE(m_client->query(10));

    restart();
    auto r = m_client->query(7);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->payload, base);
    auto image = m_sim->mapImage();
    EXPECT_EQ(image[4 * 15 + 5], 133);  // petrol band 4, speed band 5
    EXPECT_EQ(image[286] << 8 | image[287], 28501 + 33);
    // The restart after programming cleared the fault flags; set them again to
    // see that they are kept too.
    EXPECT_EQ(m_sim->errors(), (std::array<uint8_t, 4>{0, 0, 0, 0}));
    ASSERT_EQ(m_sim->command("errors 1 2 3 4"), "OK");
    restart();
    EXPECT_EQ(m_sim->errors(), (std::array<uint8_t, 4>{1, 2, 3, 4}));
    ASSERT_EQ(m_sim->pages().count(0x1000), 1u);
    EXPECT_EQ(m_sim->pages().at(0x1000), Bytes(128, 0x77));
}

// The correction 0x0190 is stored host order as 90 01, then 14 zero bytes follow as 28 hex zeros.
// Memory keys are decimal chunk addresses with 32 bytes as 64 hex characters.
TEST_F(SimState, FileHasTheDocumentedShape) {
    startSim(withState());
    Bytes corr(16, 0);
    corr[0] = 0x01;  // 0x0190 = 400 = 1.6 ms, big-endian on the wire
    corr[1] = 0x90;
    ASSERT_TRUE(m_client->transact(15, corr));
    m_client.reset();
    m_sim->stop();
    auto j = nlohmann::json::parse(readText(statePath()));
    EXPECT_EQ(j["format"], "q385-sim-state");
    EXPECT_EQ(j["formatVersion"], 1);
    EXPECT_EQ(j["blocks"]["mainCorrection"], "9001" + std::string(28, '0')) << "host order";
    EXPECT_EQ(j["memory"].size(), 9u) << "the map image's nine chunks";
    EXPECT_EQ(j["memory"]["320"].get<std::string>().size(), 64u);
    EXPECT_TRUE(j["statistics"].contains("gasHalfSeconds"));
    EXPECT_EQ(j["errors"].size(), 4u);
    EXPECT_TRUE(j["programmingPages"].is_object());
}

// Saving happens in the background, so the file is polled every 50 ms for up to 3 s. Parsing
// without exceptions turns a half-written file into a discarded value instead of a throw.
TEST_F(SimState, ChangesAreSavedWhileRunning) {
    startSim(withState());
    ASSERT_TRUE(fs::exists(statePath())) << "a new state file is written at start";
    ASSERT_TRUE(m_client->transact(9, Bytes(28, 0x42)));
    auto deadline = std::chrono::steady_clock::now() + 3s;
    bool saved = false;
    while (!saved && std::chrono::steady_clock::now() < deadline) {
        sleepMs(50);
        auto text = readText(statePath());
        auto j = nlohmann::json::parse(text, nullptr, false);
        saved = !j.is_discarded() && j["blocks"]["sensors"] == simHex(Bytes(28, 0x42).data(), 28);
    }
    EXPECT_TRUE(saved);
    // No temporary files are left behind.
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(m_dir.path))
        files += e.is_regular_file();
    // Exactly one regular file must remain: the state file itself.
    EXPECT_EQ(files, 1u);
}

// start() must fail before leaving anything behind. symlink_status also detects a dangling link,
// which exists() would miss.
TEST_F(SimState, UnwritableStatePathIsRefusedAtStart) {
    SSimOptions o;
    o.statePath = (m_dir.path / "no-such-directory" / "car.json").string();
    o.linkPath = (m_dir.path / "ttyQ385").string();
    CSimController sim(o);
    EXPECT_THROW(sim.start(), CSimError);
    EXPECT_FALSE(sim.running());
    EXPECT_FALSE(fs::exists(fs::symlink_status(o.linkPath))) << "no link left to a closed port";
}

struct SBadStateCase {
    const char* what;
    std::string text;
};

class SimBadState : public SimState, public ::testing::WithParamInterface<SBadStateCase> {};

// Each bad file makes start() throw, and the file's text must be unchanged afterwards.
TEST_P(SimBadState, IsRefusedAndLeftAlone) {
    writeText(statePath(), GetParam().text);
    CSimController sim(withState());
    EXPECT_THROW(sim.start(), CSimError) << GetParam().what;
    EXPECT_FALSE(sim.running());
    EXPECT_EQ(readText(statePath()), GetParam().text);
}

// Chunk keys must be multiples of 32 counted from 320, so 321 is misaligned. Error values must fit
// a byte, pages must be 128 bytes, and "programming" must be a boolean.
INSTANTIATE_TEST_SUITE_P(
    Files, SimBadState,
    ::testing::Values(
        SBadStateCase{"not JSON", "{ this is not"},
        SBadStateCase{"another kind of file", R"({"format": "something else", "formatVersion": 1})"},
        SBadStateCase{"a newer format", R"({"format": "q385-sim-state", "formatVersion": 9})"},
        SBadStateCase{"a version no integer can hold", R"({"format": "q385-sim-state", "formatVersion": 177777777777777777777777})"},
        SBadStateCase{"a fractional version", R"({"format": "q385-sim-state", "formatVersion": 1.5})"},
        SBadStateCase{"short block", R"({"format": "q385-sim-state", "formatVersion": 1, "blocks": {"base": "0102"}})"},
        SBadStateCase{"read-only block", R"({"format": "q385-sim-state", "formatVersion": 1, "blocks": {"deviceInfo": "00"}})"},
        SBadStateCase{"not hex", R"({"format": "q385-sim-state", "formatVersion": 1, "blocks": {"advanced": "zz"}})"},
        SBadStateCase{"misaligned chunk", R"({"format": "q385-sim-state", "formatVersion": 1, "memory": {"321": "00"}})"},
        SBadStateCase{"chunk beyond memory", R"({"format": "q385-sim-state", "formatVersion": 1, "memory": {"99999": "00"}})"},
        SBadStateCase{"error byte too big", R"({"format": "q385-sim-state", "formatVersion": 1, "errors": [0, 300, 0, 0]})"},
        SBadStateCase{"short page", R"({"format": "q385-sim-state", "formatVersion": 1, "programmingPages": {"128": "00"}})"},
        SBadStateCase{"blocks not an object", R"({"format": "q385-sim-state", "formatVersion": 1, "blocks": 5})"},
        SBadStateCase{"programming not a flag", R"({"format": "q385-sim-state", "formatVersion": 1, "programming": 1})"}));

// A file with only the format fields yields the factory blocks and memory, including a valid check
// value in the map image.
TEST(SimStateJson, MissingPartsKeepFactoryValues) {
    auto s = simStateFromJson(nlohmann::json{{"format", "q385-sim-state"}, {"formatVersion", 1}});
    auto factory = SSimPersistent::factory();
    EXPECT_EQ(s.blocks, factory.blocks);
    EXPECT_EQ(s.memory, factory.memory);
    EXPECT_TRUE(simMapCheckValid(s.memory.data() + kSimMapAddress));
}

// Fields changed away from factory values, a page at word 0xAFC0 among them, must all come back
// after a JSON round trip.
TEST(SimStateJson, RoundTripKeepsEverything) {
    auto s = SSimPersistent::factory();
    s.blocks[ESimBlock::Advanced][3] = 0x99;
    s.memory[4000] = 7;
    s.errors = {9, 8, 7, 6};
    s.pages[0xAFC0] = Bytes(128, 3);
    s.modifications = 12;
    auto back = simStateFromJson(simStateToJson(s, SSimIdentity{}));
    EXPECT_EQ(back.blocks, s.blocks);
    EXPECT_EQ(back.memory, s.memory);
    EXPECT_EQ(back.errors, s.errors);
    EXPECT_EQ(back.pages, s.pages);
    EXPECT_EQ(back.modifications, 12);
    EXPECT_EQ(back.gasHalfSeconds, s.gasHalfSeconds);
}
