// What a failure left, as the user reads it: the texts of a failed flash and
// of a failed write of every group, and the document that builds them from
// what reached the simulated controller, the recovery of a controller left in
// programming mode included.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "app/failurestate.h"
#include "data/firmwarefile.h"
#include "doc_fixture.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "recording_uihost.h"

namespace {

TEST(FailureStateText, FlashSaysThePagesTheStateAndTheWayOut) {
    setCurrentLanguage(kPolish);
    struct SCase {
        SFlashFailure failure;
        ERecoveryFace face;
        std::string file;
        std::string want;
    };
    const std::string inLoader =
        "Sterownik jest w trybie programowania i nie uruchomi samochodu, dopóki programowanie nie zostanie "
        "dokończone.\n";
    const std::string maybe =
        "Sterownik mógł pozostać w trybie programowania; wtedy nie odpowiada i nie uruchomi samochodu, dopóki "
        "programowanie nie zostanie dokończone.\n";
    // The third field of a failure picks the line on the state: true gives the certain
    // programming-mode line, false the one that it may have stayed there; the face picks a command
    // to run or a step in the window.
    const SCase cases[] = {
        {{39, 63, true}, ERecoveryFace::CommandLine, "/tmp/new.img",
         "Przesłane strony firmware: 39/63\n" + inLoader +
             "Aby dokończyć programowanie, uruchom: q385ctl flash /tmp/new.img --recover"},
        // A name a shell would split or expand is quoted, its own quotes too.
        {{0, 9, false}, ERecoveryFace::CommandLine, "my car's.img",
         "Przesłane strony firmware: 0/9\n" + maybe +
             "Aby dokończyć programowanie, uruchom: q385ctl flash 'my car'\\''s.img' --recover"},
        {{5, 5, false}, ERecoveryFace::Window, "x.img",
         "Przesłane strony firmware: 5/5\n" + maybe +
             "Aby dokończyć programowanie, wybierz ponownie aktualizację firmware na ekranie informacji o "
             "urządzeniu: program zaproponuje zaprogramowanie sterownika w trybie programowania."},
    };
    // Each text is the pages sent over the total, the state line, and the way out.
    for (const SCase& c : cases)
        EXPECT_EQ(flashFailureState(c.failure, c.face, c.file), c.want) << c.file;
    // The name is single-quoted, so the shell neither splits it at the space nor expands $HOME.
    EXPECT_EQ(flashRecoverCommand("$HOME/a b.img"), "q385ctl flash '$HOME/a b.img' --recover");
    // The port the flash went through, by its path: a number would name another
    // device in the next run.
    EXPECT_EQ(flashFailureState({3, 9, true}, ERecoveryFace::CommandLine, "x.img", "/dev/ttyUSB0"),
              "Przesłane strony firmware: 3/9\n" + inLoader +
                  "Aby dokończyć programowanie, uruchom: q385ctl --port /dev/ttyUSB0 flash x.img --recover");
    // With a port path the command gains --port before flash, the path quoted when it holds spaces
    // or parentheses.
    EXPECT_EQ(flashRecoverCommand("a.img", "/dev/serial/by-id/usb-FTDI (1)"),
              "q385ctl --port '/dev/serial/by-id/usb-FTDI (1)' flash a.img --recover");
}

TEST(FailureStateText, WriteNamesTheGroupsAndWhatCompletesIt) {
    setCurrentLanguage(kPolish);
    // The text has a line of written groups, a line of unwritten ones and a closing line by kind;
    // with nothing written only one sentence is given, and with nothing unwritten the closing line
    // says that the restart was not confirmed.
    EXPECT_EQ(writeFailureState({}, {"m_base", "m_adv"}, EWriteAllKind::SettingsFile),
              "Nic nie zostało zapisane: sterownik ma nadal swoje dotychczasowe ustawienia.");
    EXPECT_EQ(writeFailureState({"m_base"}, {"m_adv", "m_mainCorr"}, EWriteAllKind::SettingsFile),
              "Zapisane grupy ustawień: m_base\nNiezapisane grupy ustawień: m_adv, m_mainCorr\n"
              "Sterownik ma teraz część nowych i część dotychczasowych ustawień. Ponowny zapis tego samego "
              "pliku dokończy zmianę.");
    EXPECT_EQ(writeFailureState({"m_base", "m_adv"}, {"m_mainCorr"}, EWriteAllKind::FactorySettings),
              "Zapisane grupy ustawień: m_base, m_adv\nNiezapisane grupy ustawień: m_mainCorr\n"
              "Sterownik ma teraz część fabrycznych i część dotychczasowych ustawień. Ponowne przywrócenie "
              "ustawień fabrycznych dokończy zmianę.");
    EXPECT_EQ(writeFailureState({"m_base"}, {}, EWriteAllKind::SettingsFile),
              "Zapisane grupy ustawień: m_base\nWszystkie grupy zostały zapisane, ale sterownik nie potwierdził "
              "ponownego uruchomienia; nowe ustawienia zaczną działać po jego ponownym uruchomieniu.");
    // Another language: the same lines in it.
    setCurrentLanguage(kEnglish);
    EXPECT_EQ(writeFailureState({}, {"m_base"}, EWriteAllKind::FactorySettings),
              "Nothing was written: the controller still holds its previous settings.");
    // Polish is set back for the tests that follow.
    setCurrentLanguage(kPolish);
}

class DocFailureState : public CDocFixture<CRecordingUiHost> {
protected:
    std::string imageFile(size_t size) {
        std::vector<uint8_t> image(size);
        for (size_t i = 0; i < size; ++i)
            image[i] = static_cast<uint8_t>(i * 5 + (i >> 8));
        const std::string path = m_dir.file("fw.img");
        std::string error;
        EXPECT_TRUE(CFirmwareFile::write(path, image, 0x300, "ORBINA", CFirmwareFile::kFormatMark, {}, &error))
            << error;
        return path;
    }
};

TEST_F(DocFailureState, FactoryResetCutAtALaterGroupNamesWrittenAndUnwritten) {
    CSimController& sim = addSim();
    ASSERT_TRUE(m_doc.startUp());
    m_doc.stopDiagnostics();
    struct SCase {
        const char* block;
        std::string written, notWritten;
    };
    const SCase cases[] = {
        {"mainCorrection", "m_base, m_adv", "m_mainCorr, m_setupTimes, m_injMapTable, m_sensorsSetup, m_advancedSetup"},
        {"extended", "m_base, m_adv, m_mainCorr, m_setupTimes, m_injMapTable, m_sensorsSetup", "m_advancedSetup"},
    };
    // For each case the simulator refuses writes of one block, so the factory reset stops at that
    // group and its single message lists the groups written before it and those left.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.block);
        m_host.messages.clear();
        ASSERT_EQ(sim.command(std::string("refuse-write ") + c.block + " on"), "OK");
        EXPECT_FALSE(m_doc.writeFactorySettings());
        // The refusal is switched off before the next case, so the final reset succeeds and shows
        // no message.
        ASSERT_EQ(sim.command(std::string("refuse-write ") + c.block + " off"), "OK");
        ASSERT_EQ(m_host.messages.size(), 1u);
        EXPECT_EQ(m_host.messages[0].text,
                  "Nie powiodło się ustawienie urządzenia!\nZapisane grupy ustawień: " + c.written +
                      "\nNiezapisane grupy ustawień: " + c.notWritten +
                      "\nSterownik ma teraz część fabrycznych i część dotychczasowych ustawień. Ponowne "
                      "przywrócenie ustawień fabrycznych dokończy zmianę.");
    }
    m_host.messages.clear();
    EXPECT_TRUE(m_doc.writeFactorySettings());
    EXPECT_TRUE(m_host.messages.empty());
}

TEST_F(DocFailureState, ControllerLeftInItsLoaderIsRecoveredOnItsPort) {
    CSimController& sim = addSim();
    ASSERT_TRUE(m_doc.startUp());
    const std::string file = imageFile(9000);  // 9 pages sent
    // The third page and every retry of it are lost: the flash stops there.
    sim.silentAtPage(3);
    EXPECT_EQ(m_doc.updateFirmware(file), CLPGDevDoc::EFirmwareResult::ProgrammingFailed);
    sim.setSilent(false);
    ASSERT_TRUE(sim.programming());
    EXPECT_FALSE(m_doc.isConnected());
    // After the failed flash the document is disconnected, a plain reconnect fails, and
    // recoveryPort keeps port 1 for the recovery.
    EXPECT_FALSE(m_doc.reconnect()) << "the loader does not identify itself";
    EXPECT_EQ(m_doc.recoveryPort(), 1);

    m_host.messages.clear();
    sim.clearRequests();
    // Recovery sends all nine pages, brings the simulator out of programming mode and reconnects
    // with diagnostics running, with no message shown.
    EXPECT_EQ(m_doc.recoverFirmware(file), CLPGDevDoc::EFirmwareResult::Done);
    EXPECT_TRUE(m_host.messages.empty()) << m_host.messages.front().text;
    EXPECT_FALSE(sim.programming());
    EXPECT_EQ(sim.pages().size(), 9u);
    EXPECT_TRUE(m_doc.isConnected());
    EXPECT_TRUE(m_doc.isDiagRunning());
    // Only the question whether a controller answers normally (identification,
    // which the loader leaves unanswered), then the programming request: neither
    // a fuel switch nor a settings read before the pages.
    const std::vector<int> q = queries(sim);
    // Finds the first query coded 1000 + 250 and requires at least one query before it, each of
    // them coded 0xCC, and no query coded 2 anywhere.
    const auto programming = std::find(q.begin(), q.end(), 1000 + 250);
    ASSERT_NE(programming, q.end());
    EXPECT_GT(programming - q.begin(), 0);
    EXPECT_TRUE(std::all_of(q.begin(), programming, [](int x) { return x == 0xCC; }));
    EXPECT_EQ(countOf(q, 2), 0u);
}

}  // namespace
