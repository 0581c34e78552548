// Restoring a settings backup from the window: the File menu's item lists the
// connected controller's backups with their differences, asks, and writes the
// chosen one to the simulated controller; a backup changed since the workshop
// database kept it is marked and refused.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "workshop/workshoprecord.h"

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

TEST_F(GuiRestore, ABackupChangedSinceTheDatabaseKeptItIsMarkedAndRefused) {
    const std::string db = m_home.filePath(QStringLiteral("data")).toStdString() + "/workshop.db";
    doc->setWorkshopRecord(std::make_unique<CWorkshopRecord>(db, "q385"));
    frame->startConnection();
    ASSERT_TRUE(doc->isConnected());
    // The connection's backup, its content kept in the database with its SHA-256.
    ASSERT_TRUE(doc->ensureBackup());
    const std::string path = doc->connectionBackupPath();
    ASSERT_FALSE(path.empty());
    // An older backup the database keeps no record of.
    fs::create_directories(folder());
    ASSERT_TRUE(writeSettingsFile(folder() + "/2026-01-02-100000.ssf", doc->settings()));
    // The kept backup's file edited since: one value of it changed.
    std::string content;
    {
        std::ifstream in(path, std::ios::binary);
        content.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string key = "m_base.m_switchRPM\t";
    const size_t at = content.find(key);
    ASSERT_NE(at, std::string::npos);
    content.insert(at + key.size(), "1");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;

    // The list marks it, shows why, and will not take it.
    bool seen = false;
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        auto* dlg = dynamic_cast<CRestoreDialog*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        seen = true;
        QTreeWidget* list = dlg->list();
        EXPECT_EQ(list->topLevelItemCount(), 2);
        QTreeWidgetItem* changed = list->topLevelItem(0);
        EXPECT_EQ(changed->text(1), QString::fromUtf8("zmieniona"));
        EXPECT_TRUE(changed->toolTip(1).startsWith(QString::fromUtf8("Kopia ustawień z wizyty ")))
            << changed->toolTip(1).toStdString();
        EXPECT_TRUE(changed->toolTip(1).contains(QString::fromUtf8(" zmieniła się od chwili zapisania: SHA-256 zapisany ")));
        list->setCurrentItem(changed);
        EXPECT_FALSE(dlg->restoreButton()->isEnabled());
        EXPECT_EQ(dlg->chosen(), -1);
        // The one without a record stays a backup like any other.
        list->setCurrentItem(list->topLevelItem(1));
        EXPECT_TRUE(dlg->restoreButton()->isEnabled());
        EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("0"));
        list->setCurrentItem(changed);
        emit list->itemDoubleClicked(changed, 0);
        EXPECT_TRUE(dlg->isVisible());
        dlg->reject();
    });
    timer->start();
    const double held = heldSwitchRpm();
    {
        CBoxAnswerer any(QMessageBox::Yes);
        frame->onCommand(kCmdRestoreBackup);
        EXPECT_TRUE(any.seen.empty());
    }
    EXPECT_TRUE(seen);
    // Asked for directly, the document refuses it before anything is sent.
    std::vector<SRestoreEntry> list = device->restoreList();
    ASSERT_EQ(list.size(), 2u);
    ASSERT_TRUE(list[0].changed());
    const ESimFuelMode mode = sim->fuelMode();
    const std::vector<uint8_t> base = sim->block(ESimBlock::Base);
    {
        CBoxAnswerer yes(QMessageBox::Yes);
        EXPECT_FALSE(device->restoreBackup(list[0].backup));
        ASSERT_EQ(yes.seen.size(), 1u);
        EXPECT_TRUE(yes.seen[0].text.startsWith(QString::fromUtf8("Kopia ustawień z wizyty ")))
            << yes.seen[0].text.toStdString();
        EXPECT_TRUE(yes.seen[0].text.endsWith(QString::fromUtf8("Nic nie wpisano do sterownika; wybierz inną kopię.")));
    }
    // Not even the switch to petrol: the controller holds what it held.
    EXPECT_EQ(sim->fuelMode(), mode);
    EXPECT_EQ(sim->block(ESimBlock::Base), base);
    EXPECT_EQ(heldSwitchRpm(), held);
}
