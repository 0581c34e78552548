// The document's firmware update against the simulated controller on a
// pseudo-terminal: the pages that reach the controller, the reconnection, and
// every way the update can end with its message.
//
// The suite runs the live-diagnostics thread (stopped for programming, started
// again after the reconnection), hence its name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/lpgdevdoc.h"
#include "data/firmwarefile.h"
#include "lang/language.h"
#include "doc_fixture.h"
#include "lang_fixture.h"
#include "platform/directories.h"
#include "platform/portcatalogue.h"
#include "recording_uihost.h"
#include "simcontroller.h"

namespace {

using EResult = CLPGDevDoc::EFirmwareResult;

// The texts the user reads, in Polish (the fixture's language).
constexpr const char* kProgrammingFailed = "Nie powiodło się zaprogramowanie urządzenia!";
constexpr const char* kConnecting = "Nawiązanie połączenia z urządzeniem...";
constexpr const char* kInLoader =
    "Sterownik jest w trybie programowania i nie uruchomi samochodu, dopóki programowanie nie zostanie dokończone.";
constexpr const char* kMaybeInLoader =
    "Sterownik mógł pozostać w trybie programowania; wtedy nie odpowiada i nie uruchomi samochodu, dopóki "
    "programowanie nie zostanie dokończone.";
constexpr const char* kRecoverInWindow =
    "Aby dokończyć programowanie, wybierz ponownie aktualizację firmware na ekranie informacji o urządzeniu: "
    "program zaproponuje zaprogramowanie sterownika w trybie programowania.";
constexpr const char* kOlderFirmwareQuestion =
    "Wersja sterownika jest nowsza niż wersja pliku firmware.\nCzy chcesz zaprogramować sterownik starszą wersją?";

// A recording host that can act at a chosen page or when a wait window opens.
class CFlashHost : public CRecordingUiHost {
public:
    std::function<void(int)> onStep;
    std::function<void(const std::string&)> onBeginWait;

    void progressStep(int done) override {
        CRecordingUiHost::progressStep(done);
        if (onStep)
            onStep(done);
    }
    void beginWait(const std::string& text) override {
        CRecordingUiHost::beginWait(text);
        if (onBeginWait)
            onBeginWait(text);
    }
};

// A raw image whose every page is told apart from its neighbours.
std::vector<uint8_t> patternImage(size_t size, uint8_t salt = 0) {
    std::vector<uint8_t> image(size);
    for (size_t i = 0; i < size; ++i)
        image[i] = static_cast<uint8_t>((i * 7) ^ (i >> 7) ^ salt);
    return image;
}

// What the controller must hold after the update: the 128 bytes at image offset
// 2 x word for each page sent, zero past the image's end.
std::map<uint16_t, std::vector<uint8_t>> expectedPages(const std::vector<uint8_t>& image,
                                                       std::initializer_list<uint16_t> words) {
    std::map<uint16_t, std::vector<uint8_t>> pages;
    for (uint16_t w : words) {
        std::vector<uint8_t> page(128, 0);
        for (size_t i = 0; i < 128 && 2u * w + i < image.size(); ++i)
            page[i] = image[2u * w + i];
        pages[w] = page;
    }
    return pages;
}

class DiagFirmwareUpdate : public CDocFixture<CFlashHost> {
protected:
    // A simulated controller as the only port, connected with the live view running.
    CSimController& connectSim(SSimOptions o = {}) {
        m_sim = &addSim(o, 11);
        EXPECT_TRUE(m_doc.startUp());
        EXPECT_TRUE(m_doc.isDiagRunning());
        m_sim->clearRequests();
        m_host.messages.clear();
        m_host.waits.clear();
        return *m_sim;
    }

    std::string imageFile(const std::vector<uint8_t>& image, uint16_t version,
                          const std::string& family = "ORBINA",
                          uint16_t mark = CFirmwareFile::kFormatMark) {
        std::string path = m_dir.file("fw" + std::to_string(m_files++) + ".img");
        std::string error;
        EXPECT_TRUE(CFirmwareFile::write(path, image, version, family, mark, {}, &error)) << error;
        return path;
    }

    std::vector<std::string> messages() const { return m_host.messageTexts(); }
    static std::vector<std::string> only(const std::string& text) { return {text}; }
    // The failure message with what the flash left: pages sent of those the
    // loop sends, whether the loader surely holds the controller, and the way
    // out in the window.
    static std::vector<std::string> flashFailed(uint32_t sent, uint32_t total, bool inLoader,
                                                const std::string& first = kProgrammingFailed) {
        return {first + "\nPrzesłane strony firmware: " + std::to_string(sent) + "/" + std::to_string(total) + "\n" +
                (inLoader ? kInLoader : kMaybeInLoader) + "\n" + kRecoverInWindow};
    }
    // Request codes in order: queries by their code, other commands as 1000 + command.
    std::vector<int> requests() const { return queries(*m_sim); }
    size_t count(int code) const { return countOf(requests(), code); }
    // Index of the first request with this code (SIZE_MAX when none).
    size_t firstOf(int code, size_t from = 0) const {
        auto q = requests();
        for (size_t i = from; i < q.size(); ++i)
            if (q[i] == code)
                return i;
        return SIZE_MAX;
    }

    CSimController* m_sim = nullptr;
    int m_files = 0;
};

constexpr int kEnter = 1000 + 250;
constexpr int kPage = 1000 + 251;

TEST_F(DiagFirmwareUpdate, ProgramsExactlyTheLoopsPagesThenReconnects) {
    CSimController& sim = connectSim();
    // 9000 bytes: 71 pages; the loop sends words 0x80 and 0xC0, skips the gap,
    // and sends 0x1000 .. 0x1180 (the last one mostly zero).
    const std::vector<uint8_t> image = patternImage(9000);
    const std::string file = imageFile(image, 0x300);  // the controller's own version

    EXPECT_EQ(m_doc.updateFirmware(file), EResult::Done);

    EXPECT_EQ(sim.pages(), expectedPages(image, {0x80, 0xC0, 0x1000, 0x1040, 0x1080, 0x10C0,
                                                 0x1100, 0x1140, 0x1180}));
    EXPECT_TRUE(messages().empty()) << messages().front();  // no question for the same version
    EXPECT_FALSE(sim.programming());

    // Petrol first, then programming, the pages, finish, restart, and a fresh
    // identification with every block read again.
    const size_t petrol = firstOf(2), enter = firstOf(kEnter), finish = firstOf(96),
                 restart = firstOf(10, enter), identify = firstOf(0xCC);
    ASSERT_NE(enter, SIZE_MAX);
    EXPECT_LT(petrol, enter);
    EXPECT_LT(enter, firstOf(kPage));
    EXPECT_EQ(count(kPage), 9u);
    EXPECT_LT(enter, finish);
    EXPECT_LT(finish, restart);
    EXPECT_LT(restart, identify);
    EXPECT_NE(firstOf(22, identify), SIZE_MAX);  // read-all ran after the restart

    EXPECT_TRUE(m_doc.isConnected());
    EXPECT_TRUE(m_doc.isDiagRunning());
    EXPECT_TRUE(m_host.connected);
    EXPECT_EQ(m_host.linkLostCount, 0);
    // A real progress bar: the pages to send, then each page sent.
    EXPECT_EQ(m_host.progressTotal, 9);
    EXPECT_EQ(m_host.progressSteps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(m_host.progressEnds, 1);
    EXPECT_NE(std::find(m_host.waits.begin(), m_host.waits.end(), "Aktualizowanie firmware sterownika..."),
              m_host.waits.end());
    EXPECT_EQ(m_host.openWaits, 0);
    EXPECT_EQ(m_host.busyDepth, 0);
}

TEST_F(DiagFirmwareUpdate, FilesTheControllerCannotTakeAreRefusedBeforeProgramming) {
    CSimController& sim = connectSim();
    const std::vector<uint8_t> image = patternImage(CFirmwareFile::kMinImageSize);
    const std::string good = imageFile(image, 0x300);
    std::string damaged = m_dir.file("damaged.img");
    {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(CFirmwareFile::makeImageFile(image, 0x300, "ORBINA", bytes));
        bytes[2000] ^= 0x10;  // inside the checked payload
        m_dir.writeBytes("damaged.img", std::string(bytes.begin(), bytes.end()));
    }
    struct SCase {
        const char* what;
        std::string file;
        const char* family = nullptr;  // an image of another family: named, with the controller's
    };
    const SCase cases[] = {
        {"wrong format mark", imageFile(image, 0x300, "ORBINA", 258)},
        {"another family", imageFile(image, 0x300, "ORBINA2"), "ORBINA2"},
        {"family differing in case", imageFile(image, 0x300, "orbina"), "orbina"},
        {"damaged payload", damaged},
        {"missing file", m_dir.file("none.img")},
        {"not a firmware file", m_dir.path()},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_host.messages.clear();
        sim.clearRequests();
        EXPECT_EQ(m_doc.updateFirmware(c.file), EResult::FileRefused);
        if (c.family)
            EXPECT_EQ(messages(), std::vector<std::string>{std::string(kProgrammingFailed) +
                                                           "\nPlik firmware jest przeznaczony dla innej rodziny "
                                                           "sterowników. Rodzina pliku: " +
                                                           c.family + "\nRodzina sterownika: ORBINA"});
        else
            EXPECT_EQ(messages(), only(kProgrammingFailed));
        ASSERT_FALSE(m_host.messages.empty());
        EXPECT_EQ(m_host.messages[0].icon, EMsgIcon::Error);
        EXPECT_EQ(count(kEnter), 0u);
        EXPECT_EQ(count(kPage), 0u);
        EXPECT_EQ(count(2), 0u) << "checked before the petrol switch";
        // Nothing was stopped: the live view goes on.
        EXPECT_TRUE(m_doc.isDiagRunning());
        EXPECT_TRUE(m_doc.isConnected());
    }
    // The same image, intact, goes in.
    EXPECT_EQ(m_doc.updateFirmware(good), EResult::Done);
}

TEST_F(DiagFirmwareUpdate, OlderImageAsksAndProgramsOnlyOnYes) {
    CSimController& sim = connectSim();  // version 0x300
    const std::vector<uint8_t> image = patternImage(CFirmwareFile::kMinImageSize, 0x5A);
    const std::string older = imageFile(image, 0x2FF);

    // No answer is the default: nothing is programmed, nothing else is said.
    EXPECT_EQ(m_doc.updateFirmware(older), EResult::Declined);
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0].text, kOlderFirmwareQuestion);
    EXPECT_EQ(m_host.messages[0].icon, EMsgIcon::Question);
    EXPECT_EQ(m_host.messages[0].buttons, EMsgButtons::YesNoDefaultNo);
    EXPECT_EQ(count(kEnter), 0u);
    EXPECT_EQ(count(2), 0u) << "asked before the petrol switch";
    EXPECT_TRUE(sim.pages().empty());
    EXPECT_TRUE(m_doc.isDiagRunning());

    m_host.messages.clear();
    m_host.answers.push_back(EMsgResult::Yes);
    EXPECT_EQ(m_doc.updateFirmware(older), EResult::Done);
    EXPECT_EQ(messages(), only(kOlderFirmwareQuestion));
    EXPECT_EQ(sim.pages(), expectedPages(image, {0x80, 0xC0, 0x1000, 0x1040}));
    EXPECT_TRUE(m_doc.isConnected());
}

TEST_F(DiagFirmwareUpdate, RefusedProgrammingModeEndsWithTheMessageAndTheLinkDown) {
    SSimOptions o;
    o.accessCode = "ZZ000000";  // a loader that does not know our access code
    CSimController& sim = connectSim(o);
    const std::string file = imageFile(patternImage(CFirmwareFile::kMinImageSize), 0x300);

    EXPECT_EQ(m_doc.updateFirmware(file), EResult::ProgrammingFailed);
    // The refusal may have been a lost request: nothing sure about the loader.
    EXPECT_EQ(messages(), flashFailed(0, 4, false));
    EXPECT_EQ(count(kEnter), 1u);  // one attempt only
    EXPECT_EQ(count(kPage), 0u);
    EXPECT_EQ(count(96), 0u);
    EXPECT_TRUE(sim.pages().empty());
    // Live view stays stopped; the face is told to reconnect.
    EXPECT_FALSE(m_doc.isDiagRunning());
    EXPECT_EQ(m_doc.diagThreadCount(), 0);
    EXPECT_FALSE(m_doc.isConnected());
    EXPECT_FALSE(m_host.connected);
    EXPECT_EQ(m_host.linkLostCount, 1);
    EXPECT_EQ(m_host.progressEnds, 0);
}

TEST_F(DiagFirmwareUpdate, PageNotTakenStopsTheLoopWithTheMessage) {
    CSimController& sim = connectSim();
    const std::vector<uint8_t> image = patternImage(9000);
    const std::string file = imageFile(image, 0x300);
    // After the second page the controller refuses every attempt of the third.
    m_host.onStep = [&](int done) {
        if (done == 2)
            sim.refuseNext(CLPGDevice::kProgrammingAttempts);
    };

    EXPECT_EQ(m_doc.updateFirmware(file), EResult::ProgrammingFailed);
    EXPECT_EQ(messages(), flashFailed(2, 9, true));
    EXPECT_EQ(sim.pages(), expectedPages(image, {0x80, 0xC0}));
    EXPECT_EQ(count(kPage), 2u + CLPGDevice::kProgrammingAttempts);
    // No finish, no restart, no second try of its own.
    EXPECT_EQ(count(96), 0u);
    EXPECT_EQ(firstOf(10, firstOf(kEnter)), SIZE_MAX);
    EXPECT_EQ(m_host.progressSteps, (std::vector<int>{1, 2}));
    EXPECT_EQ(m_host.progressEnds, 1);
    EXPECT_FALSE(m_doc.isDiagRunning());
    EXPECT_EQ(m_host.linkLostCount, 1);
    EXPECT_EQ(m_host.openWaits, 0);
}

TEST_F(DiagFirmwareUpdate, PetrolSwitchThatDoesNotHappenEndsBeforeTheFileIsUsed) {
    SSimOptions o;
    // The controller acknowledges the switch but stays on gas for a long time.
    o.fuelDelayMin = o.fuelDelayMax = std::chrono::milliseconds(60000);
    CSimController& sim = connectSim(o);
    sim.setFuel(ESimFuel::Lpg);
    const std::string file = imageFile(patternImage(CFirmwareFile::kMinImageSize), 0x300);

    EXPECT_EQ(m_doc.updateFirmware(file), EResult::PetrolFailed);
    EXPECT_EQ(messages(), only("Nie powiodło się przełączenie na benzynę!"));
    EXPECT_EQ(count(kEnter), 0u);
    EXPECT_TRUE(m_doc.isConnected());
}

TEST_F(DiagFirmwareUpdate, ControllerNotFoundAfterTheRestart) {
    CSimController& sim = connectSim();
    const std::string file = imageFile(patternImage(CFirmwareFile::kMinImageSize), 0x300);
    // The controller vanishes once programmed (its port goes away).
    m_host.onBeginWait = [&](const std::string& text) {
        if (text == kConnecting)
            sim.stop();
    };

    EXPECT_EQ(m_doc.updateFirmware(file), EResult::NotReconnected);
    // Finished and restarted, but not seen since.
    EXPECT_EQ(messages(), flashFailed(4, 4, false));
    EXPECT_EQ(sim.pages().size(), 4u);
    EXPECT_FALSE(m_doc.isConnected());
    EXPECT_FALSE(m_doc.isDiagRunning());
    EXPECT_FALSE(m_host.connected);
    EXPECT_EQ(m_host.linkLostCount, 1);
}

TEST_F(DiagFirmwareUpdate, AControllerThatMissesTheFirstScanAfterTheRestartIsFoundByTheSecond) {
    CSimController& sim = connectSim();
    const std::string file = imageFile(patternImage(CFirmwareFile::kMinImageSize), 0x300);
    // Silent through the first scan after the restart, answering again for the next.
    int scans = 0;
    m_host.onBeginWait = [&](const std::string& text) {
        if (text == kConnecting)
            sim.setSilent(++scans == 1);
    };

    EXPECT_EQ(m_doc.updateFirmware(file), EResult::Done);
    EXPECT_EQ(scans, 2);
    EXPECT_TRUE(messages().empty()) << messages().front();
    EXPECT_TRUE(m_doc.isConnected());
}

TEST_F(DiagFirmwareUpdate, PortErrorInTheMiddleIsShownAndLeavesTheLinkDown) {
    CSimController& sim = connectSim();
    const std::string file = imageFile(patternImage(9000), 0x300);
    m_host.onStep = [&](int done) {
        if (done == 3)
            m_doc.port().close();
    };

    EXPECT_EQ(m_doc.updateFirmware(file), EResult::Failed);
    ASSERT_EQ(m_host.messages.size(), 1u);
    // The error object's own text, not the generic one, and how far it got.
    EXPECT_EQ(messages(), flashFailed(3, 9, false, "COM port error - can't read/write."));
    EXPECT_EQ(sim.pages().size(), 3u);
    EXPECT_EQ(m_host.progressEnds, 1);
    EXPECT_EQ(m_host.openWaits, 0);
    EXPECT_FALSE(m_doc.isConnected());
    EXPECT_EQ(m_host.linkLostCount, 1);
}

TEST_F(DiagFirmwareUpdate, FileIsChosenInTheFirmwareDirectory) {
    CSimController& sim = connectSim();
    // Cancelled: nothing happens at all.
    EXPECT_EQ(m_doc.updateFirmware(), EResult::Cancelled);
    ASSERT_EQ(m_host.fileChoices.size(), 1u);
    const SFileChoice& c = m_host.fileChoices[0];
    EXPECT_FALSE(c.save);
    EXPECT_EQ(c.directory, resourceDirectory("Firmware"));
    EXPECT_EQ(c.defaultExt, "img");
    EXPECT_EQ(c.filter, "Firmware (*.img)|*.img|");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(count(2), 0u);  // not even the petrol switch

    // The chosen file is the one programmed.
    const std::vector<uint8_t> image = patternImage(CFirmwareFile::kMinImageSize, 3);
    m_host.fileAnswers.push_back(imageFile(image, 0x301));
    EXPECT_EQ(m_doc.updateFirmware(), EResult::Done);
    EXPECT_EQ(sim.pages(), expectedPages(image, {0x80, 0xC0, 0x1000, 0x1040}));
}

TEST_F(DiagFirmwareUpdate, WithoutAControllerNothingIsAsked) {
    const std::string file = imageFile(patternImage(CFirmwareFile::kMinImageSize), 0x300);
    EXPECT_EQ(m_doc.updateFirmware(file), EResult::NotConnected);
    EXPECT_EQ(messages(), only("BRAK POŁĄCZENIA"));
    EXPECT_TRUE(m_host.fileChoices.empty());
}

TEST_F(DiagFirmwareUpdate, DemonstrationModeGoesThroughWithoutAPort) {
    m_doc.startDemo(false);
    const std::string file = imageFile(patternImage(CFirmwareFile::kMinImageSize), 0x300);
    EXPECT_EQ(m_doc.updateFirmware(file), EResult::Done);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(m_doc.isConnected());
    EXPECT_TRUE(m_doc.isDiagRunning());
    // The checks still apply.
    const std::string other = imageFile(patternImage(CFirmwareFile::kMinImageSize), 0x300, "X");
    EXPECT_EQ(m_doc.updateFirmware(other), EResult::FileRefused);
}

// The updater on its own: its progress callback hears every page sent, and it
// keeps the state of the flash (file, pages, port) as far as it went.
TEST_F(DiagFirmwareUpdate, UpdaterKeepsTheFlashStateAndTellsItsProgress) {
    struct SCase {
        const char* name;
        int refuseAfter;  // the controller refuses every attempt of the page after this one; 0: never
        EResult result;
        uint32_t sent;
        bool portKept;  // the port of the cut flash stays known for the recovery
    };
    const SCase cases[] = {
        {"complete", 0, EResult::Done, 9, false},
        {"cut after page 3", 3, EResult::ProgrammingFailed, 3, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CSimController& sim = connectSim();
        const std::string simPath = m_catalogue.userPaths().back();
        CFirmwareUpdater& updater = m_doc.firmwareUpdater();
        std::vector<std::pair<uint32_t, uint32_t>> heard;
        updater.setProgress([&](uint32_t sent, uint32_t total) { heard.emplace_back(sent, total); });
        m_host.onStep = [&](int done) {
            if (done == c.refuseAfter)
                sim.refuseNext(CLPGDevice::kProgrammingAttempts);
        };
        const std::string file = imageFile(patternImage(9000), 0x300);

        EXPECT_EQ(updater.update(file), c.result);
        std::vector<std::pair<uint32_t, uint32_t>> expected;
        for (uint32_t i = 1; i <= c.sent; ++i)
            expected.emplace_back(i, 9u);
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(updater.flashFile(), file);
        EXPECT_EQ(updater.flashPagesSent(), c.sent);
        EXPECT_EQ(updater.flashPagesTotal(), 9u);
        EXPECT_EQ(updater.flashPort(), c.portKept ? simPath : std::string());
        EXPECT_EQ(CLPGDevDoc::cutFlashPort().has_value(), c.portKept);
        if (c.portKept)  // the recovery goes to the port where the flash was cut
            EXPECT_EQ(m_doc.recoveryPortPath(), simPath);
        updater.setProgress({});
        m_host.onStep = {};
        m_doc.stopDiagnostics();
        m_doc.port().close();
        sim.stop();
        m_catalogue.setUserPaths({});
    }
}

TEST(FirmwarePagesSent, CountsOnlyTheProgrammedWordRanges) {
    struct SCase {
        uint32_t pages, sent;
    };
    const SCase cases[] = {
        {0, 0},    {2, 0},   {3, 1},  {4, 2},  {10, 2},  {64, 2},
        {65, 3},   {66, 4},  {71, 9},
        {704, 642},  // a full 90 112-byte image ends just below word 0xB000
        {2000, 642},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CLPGDevDoc::firmwarePagesSent(c.pages), c.sent) << c.pages << " pages";
}

}  // namespace
