// The document's sequences against the simulated controller on pseudo-terminals:
// port scanning, reading everything, writing a settings file and the factory
// settings, demonstration mode, fuel switching and error codes.

#include <gtest/gtest.h>

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/lpgdevdoc.h"
#include "link/portprobe.h"
#include "screens/docdevice.h"
#include "data/settingsfile.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "doc_fixture.h"
#include "lang_fixture.h"
#include "platform/portcatalogue.h"
#include "platform/registry.h"
#include "recording_uihost.h"
#include "simcontroller.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// A recording host that can act when a wait window opens or closes, to upset
// the controller at an exact point of a sequence.
class CHookedHost : public CRecordingUiHost {
public:
    std::function<void(const std::string&)> onBeginWait, onEndWait;
    void beginWait(const std::string& text) override {
        CRecordingUiHost::beginWait(text);
        m_stack.push_back(text);
        if (onBeginWait)
            onBeginWait(text);
    }
    void endWait() override {
        CRecordingUiHost::endWait();
        std::string text = m_stack.empty() ? std::string() : m_stack.back();
        if (!m_stack.empty())
            m_stack.pop_back();
        if (onEndWait)
            onEndWait(text);
    }
    size_t count(std::string_view text) const {
        auto t = messageTexts();
        return static_cast<size_t>(std::count(t.begin(), t.end(), std::string(text)));
    }

private:
    std::vector<std::string> m_stack;
};

class DocTest : public CDocFixture<CHookedHost> {
protected:
    // A port that cannot be opened (fails at once).
    void addMissingPort() { m_catalogue.addUserPath(m_dir.file("no-such-tty-" + std::to_string(m_missing++))); }

    // Opens a controller directly with a short read time-out, for the sequences
    // that should not wait out full time-outs.
    void openFast(CSimController& sim) {
        m_doc.port().openPath(sim.portPath());
        SSerialTimeouts t = m_doc.port().getTimeout();
        t.readTotalConstant = 150;
        m_doc.port().setTimeout(t);
    }

    int m_missing = 0;
};

constexpr int kCmd(int command) { return 1000 + command; }

// The same, for the cases that run the live-diagnostics thread.
class DiagDocTest : public DocTest {};

}  // namespace

TEST_F(DocTest, ReadAllSettingsReadsEveryBlockInOrder) {
    CSimController& sim = addSim();
    openFast(sim);
    ASSERT_TRUE(m_doc.readAllSettings());
    EXPECT_TRUE(m_doc.isConnected());
    // Identification, version, then sensors first (the others convert with it),
    // base, advanced, main correction, setup times, the map, the extended block.
    std::vector<int> want = {0xCC, 13, 14, 7, 8, 22, 12, 11, 11, 11, 11, 11, 11, 11, 11, 11, 34};
    EXPECT_EQ(queries(sim), want);
    EXPECT_TRUE(m_host.messages.empty());
    EXPECT_EQ(m_host.waits, std::vector<std::string>{"Wczytywanie ustawień z urządzenia..."});
    EXPECT_EQ(m_host.openWaits, 0);
    EXPECT_TRUE(m_host.connected);
    EXPECT_EQ(m_doc.settings().m_devInfo.m_serial, "ORB1000001");
    EXPECT_TRUE(m_doc.isDiagCapable());
}

TEST_F(DocTest, OlderFirmwareIsReadWithoutTheExtendedBlock) {
    SSimOptions o;
    o.version = 0x1FF;
    CSimController& sim = addSim(o);
    openFast(sim);
    ASSERT_TRUE(m_doc.readAllSettings());
    EXPECT_EQ(countOf(queries(sim), 34), 0u);
    EXPECT_EQ(countOf(queries(sim), 7), 1u);
}

TEST_F(DocTest, AFailedBlockIsReportedAndReadingGoesOn) {
    CSimController& sim = addSim();
    openFast(sim);
    // Every attempt of the first block read (sensors) goes unanswered.
    m_host.onBeginWait = [&](const std::string& text) {
        if (text == "Wczytywanie ustawień z urządzenia...")
            sim.dropNext(10);
    };
    ASSERT_TRUE(m_doc.readAllSettings());
    EXPECT_EQ(m_host.count("Nie powiodło się wczytanie ustawień urządzenia!"), 1u);
    auto q = queries(sim);
    EXPECT_EQ(countOf(q, 14), 10u);
    EXPECT_EQ(countOf(q, 7), 1u) << "base still read";
    EXPECT_EQ(countOf(q, 34), 1u) << "extended still read";
}

TEST_F(DocTest, ForeignFamilyIsRejectedWithOneMessageInTheDocumentsLife) {
    SSimOptions foreign;
    foreign.family = 23;
    addSim(foreign);
    addSim(foreign);
    EXPECT_FALSE(m_doc.tryPort(1));
    EXPECT_FALSE(m_doc.tryPort(2));
    EXPECT_FALSE(m_doc.scanPorts());
    EXPECT_FALSE(m_doc.reconnect());
    EXPECT_EQ(m_host.count("BRAK POŁĄCZENIA"), 1u);
    EXPECT_EQ(m_host.messages.size(), 1u);
    EXPECT_FALSE(m_doc.isConnected());
    EXPECT_EQ(getLastPort(m_catalogue), 0);
}

TEST_F(DocTest, ScanTakesTheRememberedPortFirstAndRemembersTheGoodOne) {
    SSimOptions foreign;
    foreign.family = 23;
    CSimController& first = addSim(foreign);
    CSimController& second = addSim();
    CSimController& third = addSim();
    auto settingsReads = [](const CSimController& s) { return s.queryCount(7); };

    // Every port is asked who it is, at once; the remembered one is taken.
    setLastPort(m_catalogue, 3);
    ASSERT_TRUE(m_doc.scanPorts());
    EXPECT_EQ(m_doc.portNumber(), 3);
    EXPECT_EQ(m_doc.portPath(), third.portPath());
    EXPECT_EQ(m_doc.portDescription(), "COM3 (" + third.portPath() + ")");
    EXPECT_EQ(settingsReads(second), 0u) << "only the chosen port is read";
    EXPECT_EQ(settingsReads(third), 1u);
    EXPECT_TRUE(m_host.messages.empty()) << "the foreign controller comes after the chosen one";

    // Without a remembered port the first of ours in catalogue order is taken;
    // the foreign one is asked only for its identity.
    m_doc.port().close();
    setLastPort(m_catalogue, 0);
    ASSERT_TRUE(m_doc.scanPorts());
    EXPECT_EQ(m_doc.portNumber(), 2);
    EXPECT_EQ(getLastPort(m_catalogue), 2);
    EXPECT_EQ(settingsReads(first), 0u);
    EXPECT_EQ(settingsReads(second), 1u);
    EXPECT_EQ(settingsReads(third), 1u) << "not read again";
    EXPECT_EQ(m_host.messages.size(), 1u) << "the foreign controller is named, once";
}

TEST_F(DiagDocTest, ReconnectionLooksOnlyAtTheFirstSevenPorts) {
    for (int i = 0; i < 7; ++i)
        addMissingPort();
    CSimController& eighth = addSim();
    EXPECT_FALSE(m_doc.reconnect());
    EXPECT_EQ(eighth.queryCount(0xCC), 0u);
    EXPECT_TRUE(m_host.messages.empty());

    // At start-up every port is tried, under the connecting wait window.
    ASSERT_TRUE(m_doc.startUp());
    EXPECT_EQ(m_doc.portNumber(), 8);
    EXPECT_EQ(m_host.waits.front(), "Nawiązanie połączenia z urządzeniem...");
    EXPECT_GE(m_doc.diagThreadCount(), 1) << "live view started";

    // Once remembered, port 8 is found by a reconnection too.
    m_doc.stopDiagnostics();
    m_doc.port().close();
    m_doc.setConnected(false);
    EXPECT_TRUE(m_doc.reconnect());
    EXPECT_EQ(m_doc.portNumber(), 8);
}

TEST_F(DocTest, StartUpWithoutAControllerShowsOnlyTheWaitWindow) {
    addMissingPort();
    addMissingPort();
    EXPECT_FALSE(m_doc.startUp());
    EXPECT_FALSE(m_doc.isConnected());
    EXPECT_TRUE(m_host.messages.empty());
    EXPECT_EQ(m_host.waits, std::vector<std::string>{"Nawiązanie połączenia z urządzeniem..."});
    EXPECT_EQ(m_doc.diagThreadCount(), 0);
    EXPECT_EQ(m_doc.portDescription(), "");
}

TEST_F(DocTest, FactoryResetWritesTheDefaultsInOrder) {
    CSimController& sim = addSim();
    openFast(sim);
    ASSERT_TRUE(m_doc.readAllSettings());
    CLPGSettings& s = m_doc.settings();
    s.m_base.m_switchRPM = 1700;
    s.m_mainCorr.m_mainCorr[2] = 1.4;
    s.m_advancedSetup.m_advancedFlags = 0x11;
    s.m_advancedSetup.m_mountFlags = 1;
    s.m_advancedSetup.m_mountService = "GARAGE";
    const CDevInfo identity = s.m_devInfo;
    sim.clearRequests();

    ASSERT_TRUE(m_doc.writeFactorySettings());
    const CLPGSettings d;
    EXPECT_EQ(s.m_base.m_switchRPM, d.m_base.m_switchRPM);
    EXPECT_EQ(s.m_mainCorr, d.m_mainCorr);
    EXPECT_EQ(s.m_advancedSetup.m_advancedFlags, d.m_advancedSetup.m_advancedFlags);
    EXPECT_EQ(s.m_advancedSetup.m_mountFlags, 0) << "installation data marked absent";
    EXPECT_EQ(s.m_advancedSetup.m_mountService, "GARAGE") << "the texts stay";
    EXPECT_EQ(s.m_devInfo, identity);

    // Petrol first, the blocks, the map reset and commit, sensors, extended, restart.
    std::vector<int> writes;
    for (int q : queries(sim))
        if (q != 6 && q != 36)  // the live samples of the petrol wait
            writes.push_back(q);
    std::vector<int> want = {2, kCmd(3), kCmd(4), kCmd(15), kCmd(7), 20, 19, kCmd(9), kCmd(26), 2, 10};
    EXPECT_EQ(writes, want);
    EXPECT_TRUE(m_host.messages.empty());
}

TEST_F(DocTest, FirstFailingWriteEndsTheSequenceWithOneMessage) {
    CSimController& sim = addSim();
    openFast(sim);
    ASSERT_TRUE(m_doc.readAllSettings());
    sim.clearRequests();
    // Once the controller is on petrol, it refuses the next ten writes.
    m_host.onEndWait = [&](const std::string& text) {
        if (text == "Przełączenie na benzynę...")
            sim.refuseNext(10);
    };
    EXPECT_FALSE(m_doc.writeFactorySettings());
    // The first group was refused: the controller keeps all it had.
    EXPECT_EQ(m_host.count("Nie powiodło się ustawienie urządzenia!\n"
                           "Nic nie zostało zapisane: sterownik ma nadal swoje dotychczasowe ustawienia."),
              1u);
    EXPECT_EQ(m_host.messages.size(), 1u);
    auto q = queries(sim);
    EXPECT_EQ(countOf(q, kCmd(3)), 10u);
    EXPECT_EQ(countOf(q, kCmd(4)), 0u) << "nothing after the failed step";
    EXPECT_EQ(countOf(q, 10), 0u);
}

TEST_F(DocTest, NothingIsWrittenWhileNotConnected) {
    EXPECT_FALSE(m_doc.writeFactorySettings());
    EXPECT_FALSE(m_doc.switchFuel(CLPGDevDoc::EFuelSwitch::Lpg).done);
    EXPECT_TRUE(m_doc.switchFuel(CLPGDevDoc::EFuelSwitch::Lpg).notice.empty());
    EXPECT_TRUE(m_host.messages.empty());
    EXPECT_TRUE(m_host.fileChoices.empty());

    // Loading a file still offers the file choice; cancelled, nothing more is said.
    EXPECT_EQ(m_doc.loadAndWriteSettingsResult(), CLPGDevDoc::ELoadWriteResult::FileNotLoaded);
    EXPECT_EQ(m_host.fileChoices.size(), 1u);
    EXPECT_TRUE(m_host.messages.empty());

    // A file chosen: the write that cannot be made is reported, the record stays.
    CLPGSettings other;
    other.m_base.m_switchRPM = m_doc.settings().m_base.m_switchRPM + 300;
    const std::string file = m_dir.file("other.ssf");
    ASSERT_TRUE(writeSettingsFile(file, other));
    m_host.fileAnswers.push_back(file);
    const auto before = m_doc.settings().m_base.m_switchRPM;
    EXPECT_EQ(m_doc.loadAndWriteSettingsResult(), CLPGDevDoc::ELoadWriteResult::NotConnected);
    EXPECT_EQ(m_host.fileChoices.size(), 2u);
    EXPECT_EQ(m_host.count("Nie powiodło się ustawienie urządzenia!"), 1u);
    EXPECT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_doc.settings().m_base.m_switchRPM, before);
}

TEST_F(DocTest, LoadingAFileKeepsTheInspectionBitInstallationDataAndIdentity) {
    CSimController& sim = addSim();
    openFast(sim);
    ASSERT_TRUE(m_doc.readAllSettings());
    CLPGSettings& s = m_doc.settings();
    s.m_advancedSetup.m_advancedFlags = 0x11;  // reminder on
    s.m_advancedSetup.m_nextInspection = 144000;
    s.m_advancedSetup.m_mountFlags = 1;
    s.m_advancedSetup.m_mountService = "GARAGE";
    s.m_advancedSetup.m_mountDate = "05/06/2021";
    s.m_carInfo.m_vendor = "Mine";
    const CDevInfo identity = s.m_devInfo;

    CLPGSettings other;
    other.m_devInfo.m_serial = "SOMEONE ELSE";
    other.m_carInfo.m_vendor = "Theirs";
    other.m_base.m_switchRPM = 1600;
    other.m_advancedSetup.m_advancedFlags = 0x12;  // reminder off, another bit on
    other.m_advancedSetup.m_minimalLPGRPM = 900;
    const std::string file = m_dir.file("other.ssf");
    ASSERT_TRUE(writeSettingsFile(file, other));
    m_host.fileAnswers.push_back(file);
    sim.clearRequests();

    ASSERT_EQ(m_doc.loadAndWriteSettingsResult(), CLPGDevDoc::ELoadWriteResult::Done);
    EXPECT_EQ(s.m_base.m_switchRPM, 1600);
    EXPECT_EQ(s.m_advancedSetup.m_minimalLPGRPM, 900);
    EXPECT_EQ(s.m_advancedSetup.m_advancedFlags, 0x13) << "bit 0 kept, the rest from the file";
    EXPECT_EQ(s.m_advancedSetup.m_nextInspection, 144000u);
    EXPECT_EQ(s.m_advancedSetup.m_mountFlags, 1);
    EXPECT_EQ(s.m_advancedSetup.m_mountService, "GARAGE");
    EXPECT_EQ(s.m_advancedSetup.m_mountDate, "05/06/2021");
    EXPECT_EQ(s.m_carInfo.m_vendor, "Mine");
    EXPECT_EQ(s.m_devInfo, identity);
    std::vector<int> writes;
    for (int q : queries(sim))
        if (q != 6 && q != 36)
            writes.push_back(q);
    std::vector<int> want = {2, kCmd(3), kCmd(4), kCmd(15), kCmd(7)};
    for (int i = 0; i < 9; ++i)
        want.push_back(kCmd(5));  // the map image, chunk by chunk
    want.push_back(11);           // its last chunk read back
    for (int x : {kCmd(9), kCmd(26), 2, 10})
        want.push_back(x);
    EXPECT_EQ(writes, want);
    EXPECT_TRUE(m_host.messages.empty());

    // A file that is not a settings file: reported, nothing sent.
    sim.clearRequests();
    writeSettingsFile(m_dir.file("x.ssf"), other);
    std::FILE* f = std::fopen(m_dir.file("junk.ssf").c_str(), "w");
    std::fputs("junk\n", f);
    std::fclose(f);
    m_host.fileAnswers.push_back(m_dir.file("junk.ssf"));
    EXPECT_EQ(m_doc.loadAndWriteSettingsResult(), CLPGDevDoc::ELoadWriteResult::FileNotLoaded);
    EXPECT_EQ(m_host.count("Wybrany plik nie jest kompletnym plikiem ustawień: " + m_dir.file("junk.ssf")), 1u);
    EXPECT_TRUE(sim.requests().empty());

    // A value its field cannot hold: the same message as q385ctl's, nothing sent,
    // the record untouched.
    const CLPGSettings before = m_doc.settings();
    other.m_base.m_switchRPM = 99999999;
    writeSettingsFile(m_dir.file("bad.ssf"), other);
    m_host.fileAnswers.push_back(m_dir.file("bad.ssf"));
    SSettingsFileProblem problem;
    CLPGSettings scratch;
    ASSERT_EQ(readSettingsFile(m_dir.file("bad.ssf"), scratch, &problem), ESettingsLoad::BadValue);
    EXPECT_EQ(m_doc.loadAndWriteSettingsResult(), CLPGDevDoc::ELoadWriteResult::FileNotLoaded);
    EXPECT_EQ(m_host.count(settingsLoadText(ESettingsLoad::BadValue, m_dir.file("bad.ssf"), problem)), 1u);
    EXPECT_TRUE(sim.requests().empty());
    EXPECT_EQ(m_doc.settings(), before);
}

TEST_F(DocTest, DemonstrationModeNeedsNoPortAndResetsToDefaults) {
    EXPECT_EQ(m_doc.titleText("car"), "car");
    m_doc.startDemo(false);
    EXPECT_EQ(m_doc.titleText("car"), "car     DEMO");
    EXPECT_EQ(m_doc.titleText(""), "     DEMO");
    EXPECT_TRUE(m_doc.controllerTraits().cannedAnswers);
    EXPECT_FALSE(m_doc.controllerTraits().onPort);
    EXPECT_TRUE(m_doc.isConnected());
    EXPECT_EQ(m_doc.settings().m_devInfo.m_serial, "ob001");
    EXPECT_EQ(m_doc.settings().m_devInfo.m_version, 768);
    EXPECT_EQ(m_doc.portDescription(), "");
    EXPECT_TRUE(m_doc.readAllSettings());
    m_doc.settings().m_base.m_switchRPM = 2000;
    EXPECT_TRUE(m_doc.writeFactorySettings());
    EXPECT_EQ(m_doc.settings().m_base.m_switchRPM, CLPGSettings{}.m_base.m_switchRPM);
    auto r = m_doc.switchFuel(CLPGDevDoc::EFuelSwitch::Lpg);
    EXPECT_TRUE(r.done);
    EXPECT_TRUE(r.showLpg);
    std::string text = "x";
    EXPECT_TRUE(m_doc.readErrors(text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(m_host.messages.empty());
}

TEST_F(DocTest, FuelSwitchesReturnTheStripsMessages) {
    CSimController& sim = addSim();
    openFast(sim);
    ASSERT_TRUE(m_doc.readAllSettings());
    using F = CLPGDevDoc::EFuelSwitch;
    struct Case {
        F which;
        std::vector<int> queries;  // what the controller is asked, in order
        bool showLpg;
        ESimFuelMode mode;
    } cases[] = {
        {F::Lpg, {1}, true, ESimFuelMode::Lpg},
        {F::Petrol, {2}, false, ESimFuelMode::Petrol},
        {F::Auto, {2, 3}, false, ESimFuelMode::Auto},
    };
    for (const auto& c : cases) {
        sim.clearRequests();
        auto r = m_doc.switchFuel(c.which);
        EXPECT_TRUE(r.done);
        EXPECT_EQ(r.showLpg, c.showLpg);
        EXPECT_TRUE(r.notice.empty());
        EXPECT_EQ(sim.fuelMode(), c.mode);
        std::vector<int> asked;
        for (int q : queries(sim))
            if (q != 6 && q != 36)  // live samples
                asked.push_back(q);
        EXPECT_EQ(asked, c.queries);
    }
    CLPGDevDoc::SFuelSwitchResult r;

    // The petrol request refused: the AUTO message, and no automatic request.
    sim.clearRequests();
    sim.refuseNext(10);
    r = m_doc.switchFuel(CLPGDevDoc::EFuelSwitch::Auto);
    EXPECT_FALSE(r.done);
    EXPECT_EQ(noticeText(r.notice), "Nie powiodło się przełączenie w tryb AUTO!");
    EXPECT_EQ(r.notice.icon(), EMsgIcon::Error);
    EXPECT_EQ(sim.queryCount(2), 10u);
    EXPECT_EQ(sim.queryCount(3), 0u);
    EXPECT_TRUE(m_host.messages.empty()) << "the face shows the message";
}

TEST_F(DocTest, ErrorCodesAreReadDecodedAndCleared) {
    CSimController& sim = addSim();
    openFast(sim);
    ASSERT_TRUE(m_doc.readAllSettings());
    sim.setErrors({0, 0x05, 0, 0});
    std::string text;
    std::array<uint8_t, 4> word{};
    ASSERT_TRUE(m_doc.readErrors(text, &word));
    EXPECT_EQ(word, (std::array<uint8_t, 4>{0, 5, 0, 0}));
    EXPECT_NE(text.find("Błąd wtryskiwacza LPG 1 - Przekroczenie prądu lub"), std::string::npos);
    ASSERT_FALSE(m_host.faults.empty());
    EXPECT_TRUE(m_host.faults.back());

    ASSERT_TRUE(m_doc.clearErrors());
    EXPECT_FALSE(m_host.faults.back());
    ASSERT_TRUE(m_doc.readErrors(text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(sim.errors(), (std::array<uint8_t, 4>{0, 0, 0, 0}));
}

// The window's "open and write" and q385ctl write run this one sequence: a file
// of an older program (no extended keys) leaves the controller's extended values
// as they were, and the user is told which keys the file lacked.
TEST_F(DocTest, AFileWithoutTheExtendedKeysKeepsTheControllersValuesAndSaysSo) {
    CSimController& sim = addSim();
    // 800 rpm (period 6000, kept low byte first as the frames hand it over),
    // correction 3, 20 s, CNG and the absolute sensor (0x13).
    std::vector<uint8_t> extended(30, 0);
    extended[8] = 0x70;
    extended[9] = 0x17;
    extended[10] = 3;
    extended[11] = 40;
    extended[12] = 0x13;
    ASSERT_TRUE(sim.setBlock(ESimBlock::Extended, extended));
    openFast(sim);
    ASSERT_TRUE(m_doc.readAllSettings());

    CLPGSettings other;
    other.m_base.m_switchRPM = 1600;
    const std::string full = m_dir.file("full.ssf"), file = m_dir.file("older.ssf");
    ASSERT_TRUE(writeSettingsFile(full, other));
    std::string older;
    {
        std::ifstream in(full, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("m_advancedSetup.", 0) != 0)
                older += line + "\n";
    }
    std::ofstream(file, std::ios::binary) << older;
    m_host.fileAnswers.push_back(file);

    ASSERT_EQ(m_doc.loadAndWriteSettingsResult(), CLPGDevDoc::ELoadWriteResult::Done);
    const CAdvancedSetup& x = m_doc.settings().m_advancedSetup;
    EXPECT_EQ(m_doc.settings().m_base.m_switchRPM, 1600) << "the file's settings were written";
    EXPECT_EQ(x.m_minimalLPGRPM, 800);
    EXPECT_EQ(x.m_switchCorr, 3);
    EXPECT_EQ(x.m_switchCorrTime, 20);
    EXPECT_EQ(x.m_advancedFlags, 0x13);
    EXPECT_EQ(sim.block(ESimBlock::Extended), extended) << "the controller holds what it held";
    EXPECT_EQ(m_host.messageTexts(),
              std::vector<std::string>{"Plik nie zawiera m_advancedSetup.m_minimalLPGRPM, m_advancedSetup.m_switchCorr, "
                                       "m_advancedSetup.m_switchCorrTime, m_advancedSetup.m_advancedFlags: "
                                       "pozostawiono wartości, które ma sterownik."});
}

TEST(DocMessages, TheSerialAccessHintIsInTheCatalogue) {
    // The document shows the port's hint through the dictionary.
    EXPECT_EQ(msg::kSerialAccessHint, std::string_view(CSerialPort::kAccessHint));
    CLangStateGuard guard;
    setCurrentLanguage(kEnglish);
    EXPECT_EQ(translateMessage(CSerialPort::kAccessHint),
              "No access to the serial port. Add the user to the dialout group (sudo usermod -aG dialout $USER) "
              "and log in again.");
}

TEST(DiagDocDeviceActions, TheWindowSeesTheDocumentsLiveValues) {
    CRecordingUiHost host;
    CLPGDevDoc doc;
    doc.setUiHost(&host);
    CDocDeviceActions actions(doc);
    EXPECT_FALSE(actions.isConnected());
    EXPECT_FALSE(actions.newestValues().has_value());
    actions.startDemo();
    EXPECT_TRUE(actions.isConnected());
    EXPECT_TRUE(actions.controllerTraits().cannedAnswers);
    EXPECT_EQ(actions.injectorCount(), 4);
    std::optional<SLiveValues> v;
    for (int i = 0; i < 100 && !v; ++i) {
        std::this_thread::sleep_for(20ms);
        v = actions.newestValues();
    }
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->fuelState, 2);
    EXPECT_GT(v->sequence, 0u);
    // The demonstration engine turns at 4800000 / 5000..5100 rpm.
    EXPECT_GE(v->rpm, 941);
    EXPECT_LE(v->rpm, 960);
    EXPECT_NEAR(v->supplyVolts, 14.4, 0.2);
    EXPECT_EQ(actions.decodeErrors({0, 0x80, 0, 0}), "\r\nBłąd wtryskiwacza LPG 8 - Przekroczenie prądu \r\n");
    doc.stopDiagnostics();
}

TEST(DocDeviceActions, LiveValuesFollowTheSampleRules) {
    CDiag s;
    s.setByte(0, 3);
    s.setEnginePeriod(4000);          // 1200 rpm
    s.setPetrolTicks(0, 120);         // 3.00 ms
    s.setLpgDifference(0, 60001);     // -5534 ticks
    s.setPetrolTicks(2, 100);
    s.setPetrolTicks(3, 110);         // cylinder 2: the larger of readings 2 and 3
    s.setLpgDifference(3, 40);
    s.setByte(5, 255);                // 30.0 V
    s.setSequence(17);
    SDiagSettings settings;
    const SLiveValues v = liveValuesOf(s, settings);
    EXPECT_EQ(v.fuelState, 3);
    EXPECT_DOUBLE_EQ(v.rpm, 1200);
    EXPECT_DOUBLE_EQ(v.petrolTimeMs, 3.0);
    EXPECT_NEAR(v.lpgTimeMs, 3.0 - 138.35, 1e-9);
    EXPECT_DOUBLE_EQ(v.cylinders[1].petrolMs, 2.75);
    EXPECT_DOUBLE_EQ(v.cylinders[1].lpgMs, 3.75);
    EXPECT_NEAR(v.supplyVolts, 30.0, 1e-9);
    EXPECT_EQ(v.sequence, 17u);
}

// ---- which settings groups were read -----------------------------------------------------

TEST_F(DocTest, GroupsThatCouldNotBeReadAreRecordedAndNamed) {
    using G = EBlock;
    struct SCase {
        ESimBlock refused;
        std::vector<G> unread;
        const char* names;
    };
    const SCase cases[] = {
        {ESimBlock::Advanced, {G::Adv}, "m_adv"},
        {ESimBlock::Extended, {G::Extended}, "m_advancedSetup"},
        // Temperatures converted with sensor columns that were not read are not the controller's.
        {ESimBlock::Sensors, {G::Sensors, G::Base, G::Adv}, "m_sensorsSetup, m_base, m_adv"},
        // Without the version nobody knows whether the extended block exists.
        {ESimBlock::DeviceInfo, {G::Version, G::Extended}, "m_devInfo, m_advancedSetup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names);
        m_doc.port().close();
        for (auto& s : m_sims)
            s->stop();
        m_host.messages.clear();
        CLPGDevDoc doc(m_catalogue);
        doc.setUiHost(&m_host);
        CSimController& sim = addSim();
        doc.port().openPath(sim.portPath());
        SSerialTimeouts t = doc.port().getTimeout();
        t.readTotalConstant = 150;
        doc.port().setTimeout(t);
        sim.refuseReads(c.refused, 10);
        ASSERT_TRUE(doc.readAllSettings());
        EXPECT_EQ(doc.unreadGroups(), c.unread);
        EXPECT_EQ(doc.unreadGroupNames(), c.names);
        EXPECT_EQ(m_host.count(std::string("Nie odczytano ze sterownika grup ustawień: ") + c.names), 1u);
        for (G g : settingsGroups())
            EXPECT_EQ(doc.isGroupRead(g), std::find(c.unread.begin(), c.unread.end(), g) == c.unread.end())
                << blockEntry(g).name;
        // The next connection starts again from nothing and reads all of them.
        ASSERT_TRUE(doc.readAllSettings());
        EXPECT_TRUE(doc.unreadGroups().empty());
        doc.port().close();
    }
}

TEST_F(DocTest, KeepGroupsReadsAgainWhatAWriteMustKeep) {
    using G = EBlock;
    CSimController& sim = addSim();
    openFast(sim);
    sim.refuseReads(ESimBlock::Extended, 10);
    ASSERT_TRUE(m_doc.readAllSettings());
    ASSERT_FALSE(m_doc.isGroupRead(G::Extended));
    const size_t reads = countOf(queries(sim), 34);

    // Read again on demand; groups already read are not asked for again.
    m_host.messages.clear();
    EXPECT_TRUE(m_doc.keepGroups({G::Version, G::Base, G::Extended}));
    EXPECT_TRUE(m_doc.unreadGroups().empty());
    EXPECT_EQ(countOf(queries(sim), 34), reads + 1);
    EXPECT_EQ(countOf(queries(sim), 7), 1u);
    EXPECT_TRUE(m_host.messages.empty());

    // A failed write makes the group unknown; when it cannot be read again, the
    // write is told to stop and the user is told why.
    m_doc.noteGroupWritten(G::Extended, false);
    EXPECT_FALSE(m_doc.isGroupRead(G::Extended));
    sim.refuseReads(ESimBlock::Extended, 10);
    EXPECT_FALSE(m_doc.keepGroups({G::Extended}));
    EXPECT_EQ(m_host.count("Nic nie zapisano: nie można odczytać ze sterownika grup ustawień, które zapis musi "
                           "zachować: m_advancedSetup"),
              1u);
    // Nothing was written: no block write reached the controller.
    for (const auto& r : sim.requests())
        EXPECT_EQ(r.command, 2) << "only queries";

    m_doc.noteGroupWritten(G::Extended, true);
    EXPECT_TRUE(m_doc.isGroupRead(G::Extended));

    // A screen's group write notes its outcome the same way.
    sim.refuseNext(10);
    EXPECT_FALSE(m_doc.writeGroup(G::MainCorr));
    EXPECT_FALSE(m_doc.isGroupRead(G::MainCorr));
    EXPECT_TRUE(m_doc.writeGroup(G::MainCorr));
    EXPECT_TRUE(m_doc.isGroupRead(G::MainCorr));
    EXPECT_FALSE(m_doc.writeGroup(G::Version));
}

TEST_F(DocTest, AFailedFileWriteLeavesItsGroupToBeReadAgain) {
    using G = EBlock;
    CSimController& sim = addSim();
    openFast(sim);
    ASSERT_TRUE(m_doc.readAllSettings());
    const std::string file = m_dir.file("car.ssf");
    ASSERT_TRUE(writeSettingsFile(file, m_doc.settings()));
    m_host.fileAnswers.push_back(file);
    // The petrol switch before the writes, then the first block write (base), are
    // refused every time.
    sim.refuseNext(20);
    EXPECT_EQ(m_doc.loadAndWriteSettingsResult(), CLPGDevDoc::ELoadWriteResult::WriteFailed);
    EXPECT_FALSE(m_doc.isGroupRead(G::Base));
    EXPECT_TRUE(m_doc.isGroupRead(G::Adv));
}
// Finding the controller among many ports: every port is asked at once, and the
// port taken is the first in catalogue order where ours answers.
TEST_F(DocTest, ConcurrentScanChoosesAsThePortByPortScanWithinOneRoundOfAttempts) {
    struct Case {
        const char* name;
        std::vector<int> controllers;  // ports (1..8) with a controller; the rest are silent
        int expected;                  // 0: none found
    } cases[] = {
        {"eight silent ports", {}, 0},
        {"the fifth of eight", {5}, 5},
        {"the third and the sixth", {3, 6}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_catalogue.setUserPaths({});
        for (auto& s : m_sims)
            s->stop();
        m_sims.clear();
        setLastPort(m_catalogue, 0);
        std::vector<CSimController*> sims;
        for (int n = 1; n <= 8; ++n) {
            SSimOptions o;
            o.silent = std::find(c.controllers.begin(), c.controllers.end(), n) == c.controllers.end();
            sims.push_back(&addSim(o));
        }
        const auto start = std::chrono::steady_clock::now();
        const bool found = m_doc.scanPorts();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(found, c.expected != 0);
        EXPECT_LT(seconds, 3.5) << "one round of identification attempts, not one per port";
        if (c.expected) {
            EXPECT_EQ(m_doc.portNumber(), c.expected);
            for (int n = 1; n <= 8; ++n)
                EXPECT_EQ(sims[n - 1]->queryCount(7), n == c.expected ? 1u : 0u) << "port " << n;
        }
        m_doc.port().close();
        m_doc.setConnected(false);
    }
}

// The scan takes the answering port as soon as its place in the order is
// certain: silent ports ahead of it count out after their first identification
// attempt, a port ahead that answers within that attempt still wins. Run with
// the line's read time-out at 3 s (the first attempt's window 600 ms), so that
// waiting out a silent port's whole time-out is plain to see however loaded
// the machine.
TEST_F(DocTest, ScanConnectsOnceTheAnsweringPortIsCertainWithoutWaitingOutSilentPorts) {
    constexpr uint32_t kTimeoutMs = 3000;
    CSerialPort::setReadTimeoutMs(kTimeoutMs);
    struct SRestore {
        ~SRestore() { CSerialPort::setReadTimeoutMs(0); }
    } restore;
    ASSERT_EQ(CPortScan::firstWindowMs(), kTimeoutMs / 5);

    struct Case {
        const char* name;
        std::vector<int> controllers;  // ports (1..8) that answer at once; the rest are silent
        int remembered;                // 0: none
        int lateAnswer;                // a controller that wakes up 300 ms after the start
        int slowReplies;               // a controller whose replies take 60 ms
        int expected;
    } cases[] = {
        {"the first of eight", {1}, 0, 0, 0, 1},
        {"the fifth of eight", {5}, 0, 0, 0, 5},
        {"the third and the sixth", {3, 6}, 0, 0, 0, 3},
        {"the remembered sixth before the third", {3, 6}, 6, 0, 0, 6},
        {"the fifth, the second waking late", {5}, 0, 2, 0, 5},
        {"the second waking late, alone", {}, 0, 2, 0, 2},
        {"the third, slow but within its window, before the sixth", {6}, 0, 0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_catalogue.setUserPaths({});
        for (auto& s : m_sims)
            s->stop();
        m_sims.clear();
        std::vector<CSimController*> sims;
        for (int n = 1; n <= 8; ++n) {
            SSimOptions o;
            o.silent = std::find(c.controllers.begin(), c.controllers.end(), n) == c.controllers.end() &&
                       n != c.slowReplies;
            if (n == c.slowReplies)
                o.splitReplyMs = 60;
            sims.push_back(&addSim(o));
        }
        setLastPort(m_catalogue, c.remembered);
        m_host.messages.clear();
        std::thread wake;
        if (c.lateAnswer)
            wake = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                sims[c.lateAnswer - 1]->setSilent(false);
            });
        const auto start = std::chrono::steady_clock::now();
        const bool found = m_doc.scanPorts();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (wake.joinable())
            wake.join();
        ASSERT_TRUE(found);
        EXPECT_EQ(m_doc.portNumber(), c.expected);
        EXPECT_LT(seconds, kTimeoutMs / 1000.0) << "a silent port was waited out";
        EXPECT_EQ(getLastPortPath(), sims[c.expected - 1]->portPath()) << "remembered by its path";
        for (int n = 1; n <= 8; ++n) {
            EXPECT_EQ(sims[n - 1]->queryCount(7), n == c.expected ? 1u : 0u) << "port " << n;
            // The probes still waiting were ended: no silent port had all three attempts.
            EXPECT_LE(sims[n - 1]->queryCount(0xCC), n == c.expected ? 3u : 2u) << "port " << n;
        }
        EXPECT_EQ(m_doc.triedPorts().front(), sims[c.remembered ? c.remembered - 1 : 0]->portPath());
        EXPECT_TRUE(m_host.messages.empty());
        m_doc.port().close();
        m_doc.setConnected(false);
    }
}

// A port another program holds is named, with the program where the system
// tells it, once for the same news; the holder keeps its exclusive mode.
TEST_F(DocTest, BusyPortIsNamedWithItsHolderAndKeepsItsExclusiveMode) {
    CSimController& sim = addSim();
    CSerialPort holder;
    holder.openPath(sim.portPath());
    EXPECT_FALSE(m_doc.scanPorts());
    ASSERT_EQ(m_host.messages.size(), 1u);
    const std::string text = m_host.messages.front().text;
    EXPECT_NE(text.find("Port jest zajęty przez inny program: " + sim.portPath()), std::string::npos) << text;
    EXPECT_NE(text.find("PID " + std::to_string(::getpid())), std::string::npos) << text;
    EXPECT_NE(text.find("Zamknij program, który używa portu"), std::string::npos) << text;
    int exclusive = 0;
    ASSERT_EQ(::ioctl(holder.handle(), TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 1);
    EXPECT_EQ(m_doc.triedPorts(), std::vector<std::string>{sim.portPath()});

    // The reconnection does not say it again; once free, the port is taken.
    EXPECT_FALSE(m_doc.reconnect());
    EXPECT_EQ(m_host.messages.size(), 1u);
    holder.close();
    EXPECT_TRUE(m_doc.scanPorts());
    EXPECT_EQ(m_doc.portNumber(), 1);
}
