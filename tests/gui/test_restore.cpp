// Restoring a settings backup from the window: the File menu's item lists the
// connected controller's backups with their differences, asks, and writes the
// chosen one to the simulated controller.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <memory>

#include "app/lpgdevdoc.h"
#include "app/settingsbackup.h"
#include "data/blockcodec.h"
#include "data/settingsfile.h"
#include "guitestsupport.h"
#include "simwindow_fixture.h"
#include "lang/messages.h"
#include "mainframe.h"
#include "platform/portcatalogue.h"
#include "qtuihost.h"
#include "restoredialog.h"
#include "screens/docdevice.h"
#include "simcontroller.h"
#include "uitext.h"

namespace fs = std::filesystem;

namespace {

// The texts as the user reads them in Polish (messages.def).
namespace pl {
const QString kRestoreBackupNone = QString::fromUtf8("Brak kopii zapasowych ustawień tego sterownika.");
const QString kRestoreBackupQuestion = QString::fromUtf8("Czy wpisać do sterownika kopię ustawień z ");
}  // namespace pl

// What the test saw of the dialog when it came up, and what it did there.
struct SDialogSeen {
    int rows = -1;
    QString date, count, title;
};

// Waits for the restore dialog, notes its list, and chooses its first row
// (or cancels).
void handleRestoreDialog(SDialogSeen& seen, bool restore) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, &seen, restore] {
        auto* dlg = dynamic_cast<CRestoreDialog*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        seen.rows = dlg->list()->topLevelItemCount();
        seen.title = dlg->windowTitle();
        if (seen.rows > 0) {
            seen.date = dlg->list()->topLevelItem(0)->text(0);
            seen.count = dlg->list()->topLevelItem(0)->text(1);
        }
        if (restore)
            dlg->restoreButton()->click();
        else
            dlg->reject();
    });
    timer->start();
}

class GuiRestore : public CSimWindowTest {
protected:
    void SetUp() override {
        SSimOptions o;
        o.seed = 7;
        o.serial = "ORB987";
        startWindow(o, false);
    }
    double heldSwitchRpm() const {
        CLPGSettings s;
        decodeSensors(sim->block(ESimBlock::Sensors).data(), s);
        decodeBase(sim->block(ESimBlock::Base).data(), s, s.m_sensorsSetup.m_temprEngineSensor,
                   s.m_sensorsSetup.m_temprLPGSensor);
        return s.m_base.m_switchRPM;
    }
    std::string folder() const { return backupsDirectory() + "ORB987"; }

};

}  // namespace

TEST_F(GuiRestore, TheChosenBackupIsWrittenAfterTheQuestion) {
    frame->startConnection();
    ASSERT_TRUE(doc->isConnected());
    QAction* item = frame->commandAction(kCmdRestoreBackup);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(plainMenuText(item->text()), QString::fromUtf8("Przywróć kopię ustawień..."));

    // Without backups the fitter is told so.
    {
        CBoxAnswerer ok;
        frame->onCommand(kCmdRestoreBackup);
        ASSERT_EQ(ok.seen.size(), 1u);
        EXPECT_EQ(ok.seen[0].text, pl::kRestoreBackupNone);
    }

    // A backup that differs in one setting.
    const double held = heldSwitchRpm();
    CLPGSettings backup = doc->settings();
    backup.m_base.m_switchRPM = held + 300;
    fs::create_directories(folder());
    ASSERT_TRUE(writeSettingsFile(folder() + "/2026-01-02-100000.ssf", backup));

    // Declining the question writes nothing.
    {
        SDialogSeen seen;
        handleRestoreDialog(seen, true);
        CBoxAnswerer no(QMessageBox::No);
        frame->onCommand(kCmdRestoreBackup);
        EXPECT_EQ(seen.rows, 1);
        EXPECT_EQ(seen.date, QStringLiteral("2026-01-02 10:00:00"));
        EXPECT_EQ(seen.count, QStringLiteral("1"));
        EXPECT_EQ(seen.title, QString::fromUtf8("Przywróć kopię ustawień"));
        ASSERT_EQ(no.seen.size(), 1u);
        EXPECT_TRUE(no.seen[0].text.startsWith(pl::kRestoreBackupQuestion));
        EXPECT_TRUE(no.seen[0].text.contains(QStringLiteral("2026-01-02 10:00:00")));
        EXPECT_EQ(heldSwitchRpm(), held);
    }
    // Cancelling the list asks nothing.
    {
        SDialogSeen seen;
        handleRestoreDialog(seen, false);
        CBoxAnswerer any(QMessageBox::Yes);
        frame->onCommand(kCmdRestoreBackup);
        EXPECT_EQ(seen.rows, 1);
        EXPECT_TRUE(any.seen.empty());
        EXPECT_EQ(heldSwitchRpm(), held);
    }
    // Yes: written, after the connection's own backup of what it held.
    {
        SDialogSeen seen;
        handleRestoreDialog(seen, true);
        CBoxAnswerer yes(QMessageBox::Yes);
        frame->onCommand(kCmdRestoreBackup);
        ASSERT_EQ(yes.seen.size(), 1u) << yes.seen.back().text.toStdString();
        EXPECT_EQ(heldSwitchRpm(), held + 300);
        EXPECT_EQ(doc->settings().m_base.m_switchRPM, held + 300);
        EXPECT_EQ(listBackups("ORB987").size(), 2u);
        CLPGSettings before;
        ASSERT_EQ(readSettingsFile(doc->connectionBackupPath(), before), ESettingsLoad::Ok);
        EXPECT_EQ(before.m_base.m_switchRPM, held);
    }
}
