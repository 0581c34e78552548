// Firmware images end to end: q385-sim mkimg makes them, q385ctl fwinfo
// describes them, q385ctl flash programs them into q385-sim on its
// pseudo-terminal, and the simulator's state tells what arrived.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/firmwarefile.h"
#include "e2e_harness.h"

using nlohmann::json;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

const std::string kProgrammingFailed = "Nie powiodło się zaprogramowanie urządzenia!";
const std::string kOlderQuestion = "Wersja sterownika jest nowsza niż wersja pliku firmware.";
const std::string kRefusedWithoutYes = "Bez potwierdzenia opcją --yes odpowiedź brzmi: nie.";
const std::string kUpdated = "Firmware sterownika został zaktualizowany.";
const std::string kProgressTitle = "Aktualizowanie firmware sterownika...";

std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A raw image in which every page differs from every other.
std::vector<uint8_t> rawImage(size_t size) {
    std::vector<uint8_t> image(size);
    for (size_t i = 0; i < size; ++i)
        image[i] = static_cast<uint8_t>((i * 13) ^ (i >> 7) ^ (i >> 15));
    return image;
}

// The pages the controller keeps, word address -> hex of the 128 bytes.
std::map<uint32_t, std::string> heldPages(CSimProcess& sim) {
    std::map<uint32_t, std::string> pages;
    json s = sim.state();
    for (const auto& [address, hex] : s["programmingPages"].items())
        pages[static_cast<uint32_t>(std::stoul(address))] = upper(hex.get<std::string>());
    return pages;
}

class FlashTest : public ::testing::Test {
protected:
    // An image through q385-sim mkimg from a raw file.
    std::string makeImage(const std::string& name, const std::vector<uint8_t>& raw,
                          const std::string& version, const std::string& family = "ORBINA") {
        const std::string rawPath = m_home.file(name + ".bin");
        std::ofstream(rawPath, std::ios::binary)
            .write(reinterpret_cast<const char*>(raw.data()), static_cast<std::streamsize>(raw.size()));
        const std::string img = m_home.file(name + ".img");
        SRunResult r = ::makeImage(m_home, img, {"--version", version, "--family", family, "--raw", rawPath});
        EXPECT_EQ(r.status, 0) << r.err;
        return img;
    }
    // An image through q385-sim mkimg from pseudo-random content.
    std::string makeRandomImage(const std::string& name, size_t size, const std::string& seed,
                                const std::string& version = "0x300") {
        const std::string img = m_home.file(name + ".img");
        SRunResult r = ::makeImage(m_home, img, {"--version", version, "--size", std::to_string(size), "--seed", seed});
        EXPECT_EQ(r.status, 0) << r.err;
        return img;
    }
    CE2EHome m_home;
};

}  // namespace

TEST_F(FlashTest, FlashSendsExactlyTheLoopsPagesThenReconnects) {
    CSimProcess sim({"--seed", "3"});  // firmware version 0x300
    ASSERT_FALSE(sim.port().empty());
    // 20 000 bytes: 157 pages, of which the loop sends words 0x80 and 0xC0 and
    // everything from 0x1000 on.
    const std::vector<uint8_t> raw = rawImage(20000);
    const std::string img = makeImage("same", raw, "0x300");

    SRunResult r = runCtl(m_home, at(sim, {"flash", img}), 120s);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(kUpdated), std::string::npos) << r.err;
    // The same version is programmed without the question.
    EXPECT_EQ(r.err.find(kOlderQuestion), std::string::npos) << r.err;
    // The progress moves on stderr, page by page to the last one.
    EXPECT_NE(r.err.find(kProgressTitle + "  10% ("), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(kProgressTitle + " 100% (95/95)"), std::string::npos) << r.err;

    std::set<uint32_t> expected = {0x80, 0xC0};
    for (uint32_t word = 0x1000; word < 157 * 64; word += 64)
        expected.insert(word);
    const std::map<uint32_t, std::string> pages = heldPages(sim);
    std::set<uint32_t> got;
    for (const auto& [word, hex] : pages)
        got.insert(word);
    EXPECT_EQ(got, expected);
    for (uint32_t word : got) {
        EXPECT_FALSE(word < 0x80) << word;
        EXPECT_FALSE(word >= 0x100 && word < 0x1000) << word;
    }
    // Each page holds the image's bytes at twice its word address, zero past the end.
    for (const auto& [word, hex] : pages) {
        std::vector<uint8_t> want(128, 0);
        for (size_t i = 0; i < 128 && 2 * word + i < raw.size(); ++i)
            want[i] = raw[2 * word + i];
        EXPECT_EQ(hex, hexOf(want.data(), want.size())) << "page at word " << word;
    }

    // Finished, restarted, then found again: a second identification and read-all.
    json s = sim.state();
    const json& rt = s["runtime"];
    EXPECT_FALSE(rt["programming"].get<bool>());
    EXPECT_EQ(requestCountIn(rt["queriesByCode"], 96), 1);
    EXPECT_GE(requestCountIn(rt["queriesByCode"], 10), 1);
    // Each connection asks the identity twice: once when every port is asked
    // at once, once when the chosen port is read.
    EXPECT_EQ(requestCountIn(rt["queriesByCode"], 204), 4);
    EXPECT_EQ(requestCountIn(rt["queriesByCode"], 13), 2);
    EXPECT_EQ(requestCountIn(rt["requestsByCommand"], 250), 1);
    EXPECT_EQ(requestCountIn(rt["requestsByCommand"], 251), 95);
}

TEST_F(FlashTest, OlderImageIsRefusedWithoutYesAndProgrammedWithIt) {
    CSimProcess sim({"--seed", "4", "--version", "0x300"});
    ASSERT_FALSE(sim.port().empty());
    const std::vector<uint8_t> raw = rawImage(CFirmwareFile::kMinImageSize);
    const std::string img = makeImage("older", raw, "0x2FF");

    SRunResult r = runCtl(m_home, at(sim, {"flash", img}), 60s);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(kOlderQuestion), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(kRefusedWithoutYes), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(kUpdated), std::string::npos) << r.err;
    json s = sim.state();
    EXPECT_EQ(requestCountIn(s["runtime"]["requestsByCommand"], 250), 0);
    EXPECT_TRUE(heldPages(sim).empty());

    r = runCtl(m_home, at(sim, {"flash", img, "--yes"}), 60s);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(kOlderQuestion), std::string::npos) << r.err;
    const auto pages = heldPages(sim);
    EXPECT_EQ(pages.size(), 4u);  // 66 pages: words 0x80, 0xC0, 0x1000, 0x1040
    EXPECT_TRUE(pages.count(0x1040));
}

TEST_F(FlashTest, ControllerFallingSilentMidwayEndsWithTheMessage) {
    // Replies at the line's real speed, so the transfer lasts long enough to be
    // cut in the middle.
    CSimProcess sim({"--seed", "5", "--baud-pacing"});
    ASSERT_FALSE(sim.port().empty());
    const std::string img = makeRandomImage("big", CFirmwareFile::kMaxImageSize, "9");

    bool silenced = false;
    SRunResult r = runCtl(m_home, at(sim, {"flash", img}), 120s, [&](const std::string& err) {
        // The first tenth is through: pull the cable.
        if (!silenced && err.find(kProgressTitle + "  10% (") != std::string::npos) {
            silenced = true;
            EXPECT_EQ(sim.command("silent on"), "OK");
        }
    });
    ASSERT_TRUE(silenced) << r.err;
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(kProgrammingFailed), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(kUpdated), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("100% ("), std::string::npos) << r.err;

    // The loop stopped at the page that was not answered.
    sim.command("silent off");
    const size_t held = heldPages(sim).size();
    EXPECT_GE(held, 64u);
    EXPECT_LT(held, 642u);
    json s = sim.state();
    EXPECT_TRUE(s["runtime"]["programming"].get<bool>());  // left in its loader
    EXPECT_EQ(requestCountIn(s["runtime"]["queriesByCode"], 96), 0);
}

TEST_F(FlashTest, ImagesTheControllerCannotTakeAreRefused) {
    CSimProcess sim({"--seed", "6"});
    ASSERT_FALSE(sim.port().empty());
    const std::vector<uint8_t> raw = rawImage(CFirmwareFile::kMinImageSize);

    // Another device family: refused once the controller is known, nothing sent.
    const std::string other = makeImage("other", raw, "0x300", "OTHER");
    SRunResult r = runCtl(m_home, at(sim, {"flash", other}), 60s);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(kProgrammingFailed), std::string::npos) << r.err;

    // A damaged file never gets as far as a port.
    std::string bytes = readAll(makeImage("good", raw, "0x300"));
    bytes[100] = static_cast<char>(bytes[100] ^ 0x44);
    const std::string damaged = m_home.file("damaged.img");
    std::ofstream(damaged, std::ios::binary) << bytes;
    json before = sim.state();
    r = runCtl(m_home, at(sim, {"flash", damaged}), 60s);
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_NE(r.err.find("Błędna suma kontrolna pliku firmware"), std::string::npos) << r.err;
    r = runCtl(m_home, at(sim, {"flash", m_home.file("missing.img")}), 60s);
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_NE(r.err.find("Nie można otworzyć pliku firmware"), std::string::npos) << r.err;
    json after = sim.state();
    EXPECT_EQ(after["runtime"]["queriesByCode"], before["runtime"]["queriesByCode"]);
    EXPECT_EQ(requestCountIn(after["runtime"]["requestsByCommand"], 250), 0);
    EXPECT_TRUE(heldPages(sim).empty());
}

TEST_F(FlashTest, FwinfoDescribesAFileWithoutAController) {
    const std::string img = makeImage("info", rawImage(CFirmwareFile::kMinImageSize), "0x301");

    SRunResult r = runCtl(m_home, {"fwinfo", img});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line : {"Wersja pliku firmware:     3.1\n", "Rodzina urządzeń:          ORBINA\n",
                             "Znacznik formatu:          257\n", "Długość danych:            8381\n",
                             "Rozmiar obrazu:            8321\n", "Liczba stron:              66\n",
                             "Stan pliku:                Plik firmware jest poprawny\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;

    r = runCtl(m_home, {"fwinfo", "--json", img});
    ASSERT_EQ(r.status, 0) << r.err;
    json j = json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    EXPECT_EQ(j["valid"], true);
    EXPECT_EQ(j["version"], "3.1");
    EXPECT_EQ(j["versionNumber"], 0x301);
    EXPECT_EQ(j["family"], "ORBINA");
    EXPECT_EQ(j["formatMark"], 257);
    EXPECT_EQ(j["payloadLength"], 8381);
    EXPECT_EQ(j["size"], 8321);
    EXPECT_EQ(j["pages"], 66);
    EXPECT_EQ(j["storedCheck"], j["computedCheck"]);

    // A flipped byte of the payload: the stored and the computed check value part.
    std::string bytes = readAll(img);
    bytes[5000] = static_cast<char>(bytes[5000] ^ 0x01);
    const std::string damaged = m_home.file("damaged.img");
    std::ofstream(damaged, std::ios::binary) << bytes;
    r = runCtl(m_home, {"fwinfo", "--json", damaged});
    EXPECT_EQ(r.status, 4);
    j = json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    EXPECT_EQ(j["valid"], false);
    EXPECT_EQ(j["status"], "Błędna suma kontrolna pliku firmware");
    EXPECT_NE(j["storedCheck"], j["computedCheck"]);
    EXPECT_TRUE(j["size"].is_null());

    // Readable, but with a format mark the controller does not take.
    const std::string marked = m_home.file("mark.img");
    SRunResult mk = runProgram(q385simPath(),
                               {"mkimg", "--out", marked, "--version", "0x300", "--size", "9000",
                                "--format-mark", "258"},
                               m_home.environment(), 30s);
    ASSERT_EQ(mk.status, 0) << mk.err;
    r = runCtl(m_home, {"fwinfo", "--json", marked});
    EXPECT_EQ(r.status, 4);
    j = json::parse(r.out, nullptr, false);
    EXPECT_EQ(j["valid"], false);
    EXPECT_EQ(j["formatMark"], 258);
    EXPECT_EQ(j["status"], "Nieobsługiwany znacznik formatu pliku firmware");

    r = runCtl(m_home, {"fwinfo", m_home.file("none.img")});
    EXPECT_EQ(r.status, 4);
    EXPECT_NE(r.out.find("Nie można otworzyć pliku firmware"), std::string::npos) << r.out;
}

TEST_F(FlashTest, MkimgWritesRepeatableValidImagesAndRefusesWhatCannotBe) {
    const std::string a = makeRandomImage("a", 12345, "77", "0x310");
    const std::string b = makeRandomImage("b", 12345, "77", "0x310");
    const std::string c = makeRandomImage("c", 12345, "78", "0x310");
    EXPECT_EQ(readAll(a), readAll(b));  // the same seed, the same file
    EXPECT_NE(readAll(a), readAll(c));

    CFirmwareFile fw;
    uint16_t version = 0, mark = 0;
    std::string family;
    ASSERT_TRUE(fw.read(a, version, family, mark));
    EXPECT_EQ(version, 0x310);
    EXPECT_EQ(family, "ORBINA");
    EXPECT_EQ(mark, 257);
    EXPECT_EQ(fw.getSize(), 12345u);

    struct SCase {
        const char* what;
        std::vector<std::string> args;
    };
    const std::string out = m_home.file("bad.img");
    const std::string small = m_home.file("small.bin");
    std::ofstream(small, std::ios::binary) << std::string(8320, 'x');
    const SCase cases[] = {
        {"image too small", {"--version", "1", "--size", "8320"}},
        {"image too large", {"--version", "1", "--size", "90053"}},
        {"no content", {"--version", "1"}},
        {"both contents", {"--version", "1", "--size", "9000", "--raw", a}},
        {"family too long", {"--version", "1", "--size", "9000", "--family", "ABCDEFGHIJKLMNOPQRS"}},
        {"version too large", {"--version", "0x10000", "--size", "9000"}},
        {"raw image too small", {"--version", "1", "--raw", small}},
        {"raw image missing", {"--version", "1", "--raw", a + ".missing"}},
    };
    for (const SCase& k : cases) {
        std::vector<std::string> args = {"mkimg", "--out", out};
        args.insert(args.end(), k.args.begin(), k.args.end());
        SRunResult r = runProgram(q385simPath(), args, m_home.environment(), 30s);
        EXPECT_EQ(r.status, 2) << k.what << ": " << r.err;
        EXPECT_FALSE(r.err.empty()) << k.what;
        EXPECT_FALSE(fs::exists(out)) << k.what;
    }
}
