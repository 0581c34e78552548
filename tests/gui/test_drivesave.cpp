// "Zapisz ostatnie minuty…" in the file menu: the drive kept with the current
// visit saved after the fact as a recording file, on the real document, its
// workshop record and the simulated controller; and what a visit without a
// kept drive says.

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_lines.h"
#include "framecommands.h"
#include "link/diagrecording.h"
#include "simwindow_fixture.h"
#include "workshop/workshopdb.h"
#include "workshop/workshoprecord.h"

namespace {

namespace pl {
const QString kMenu = QString::fromUtf8("Zapisz ostatnie minuty…");
const QStringList kSpans = {QString::fromUtf8("ostatnie 5 min"), QString::fromUtf8("ostatnie 15 min"),
                            QString::fromUtf8("ostatnie 30 min"), QString::fromUtf8("cała wizyta")};
}  // namespace pl

// A recording line as the recorder writes it.
std::string lineAt(int rpm, int gasKpa) {
    return "3\t" + std::to_string(rpm) +
           "\t5.10\t5.42\t5.05\t5.40\t5.12\t5.55\t5.02\t5.47\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t" +
           std::to_string(gasKpa) + "\t41\t52\t88\t0.2\t0.0\n";
}

// Answers the command's dialogs as the fitter would: the span, the file, and
// the message at the end (whose text it keeps).
class CDriveSaveAnswers {
public:
    CDriveSaveAnswers(QString span, QString path) : m_span(std::move(span)), m_path(std::move(path)) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }
    QStringList spansOffered;
    QString proposedFile;
    std::vector<QString> messages;

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* in = qobject_cast<QInputDialog*>(modal)) {
            spansOffered = in->comboBoxItems();
            in->setTextValue(m_span);
            in->accept();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (proposedFile.isEmpty())
                proposedFile = files->selectedFiles().value(0);
            if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(m_path);
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages.push_back(box->text());
            box->button(QMessageBox::Ok)->click();
        }
    }
    QString m_span, m_path;
    QTimer m_timer;
};

class GuiDriveSave : public CSimWindowTest {
protected:
    // The window with a workshop record, connected (a visit begun).
    void start(bool engineRuns) {
        ASSERT_TRUE(m_dir.isValid());
        m_db = m_dir.filePath(QStringLiteral("workshop.db")).toStdString();
        // Chunks only when the test asks: nothing reaches the database by the clock.
        m_env.set("Q385_DRIVE_CHUNK_MS", "600000");
        SSimOptions o;
        o.seed = 47;
        startWindow(o, false);
        doc->setWorkshopRecord(std::make_unique<CWorkshopRecord>(m_db, "q385"));
        if (!engineRuns)
            sim->setEngine(ESimEngine::Off);
        frame->startConnection();
        ASSERT_TRUE(doc->isConnected());
        m_visit = doc->workshopRecord()->visitId();
        ASSERT_NE(m_visit, 0);
        spin(1500);  // live samples for the keeper
    }
    std::string file(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)).toStdString(); }
    // The command from the file menu, answered with `span` and `path`.
    void runCommand(CDriveSaveAnswers& answers) {
        QAction* a = frame->commandAction(kCmdDriveSave);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(plainMenuText(a->text()), pl::kMenu);
        a->trigger();
        EXPECT_TRUE(waitFor([&] { return !answers.messages.empty(); }, 10000))
            << answers.spansOffered.join(QLatin1Char('|')).toStdString() << " " << answers.proposedFile.toStdString();
    }

    QTemporaryDir m_dir;
    std::string m_db;
    int64_t m_visit = 0;
};

}  // namespace

TEST_F(GuiDriveSave, TheLastMinutesOfTheVisitsDriveAreWrittenAsARecording) {
    start(true);
    if (HasFatalFailure())
        return;
    // What the keeper kept of a drive 50 minutes into the visit: the last 5
    // minutes are these three samples, not the live ones of its first seconds.
    const std::vector<std::string> kept = {lineAt(3200, 118), lineAt(3350, 117), lineAt(3400, 115)};
    {
        CWorkshopDb db;
        db.openExisting(m_db, false);
        TDrive chunk;
        for (size_t i = 0; i < kept.size(); ++i) {
            SDiagRecord r;
            ASSERT_TRUE(parseDiagRecord(kept[i].substr(0, kept[i].size() - 1), r));  // without the line's end
            chunk.push_back({3000000 + static_cast<int64_t>(i) * 125, r});
        }
        ASSERT_TRUE(db.addDriveChunk(m_visit, 3000000, 3000375, chunk, 7200000));
    }
    {
        const std::string path = file("last.tsv");
        CDriveSaveAnswers answers(pl::kSpans[0], QString::fromStdString(path));
        runCommand(answers);
        EXPECT_EQ(answers.spansOffered, pl::kSpans);
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("/drive-\\d{8}-\\d{6}\\.tsv$")).match(answers.proposedFile).hasMatch())
            << answers.proposedFile.toStdString();
        EXPECT_EQ(fileLines(path), kept);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0],
                  QString::fromUtf8("Zapisano przejazd do pliku: ") + QString::fromStdString(path) +
                      QString::fromUtf8(" (próbki: 3)\nOdcinek od 50:00 do 50:00 od początku wizyty."));
    }

    // The whole visit: the live samples kept so far (written for the command,
    // before their chunk is due) come first, then the three.
    const std::string whole = file("whole.tsv");
    CDriveSaveAnswers all(pl::kSpans[3], QString::fromStdString(whole));
    runCommand(all);
    ASSERT_EQ(all.messages.size(), 1u);
    const auto lines = fileLines(whole);
    ASSERT_GT(lines.size(), kept.size() + 3) << all.messages.front().toStdString();
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), kept);
    CDiagRecording rec;
    ASSERT_TRUE(rec.load(whole));
    EXPECT_EQ(rec.damagedLines(), 0);
    EXPECT_EQ(rec.size(), lines.size());
}

TEST_F(GuiDriveSave, AVisitWithoutAKeptDriveSaysSoAndWritesNoFile) {
    start(false);
    if (HasFatalFailure())
        return;
    const std::string path = file("none.tsv");
    CDriveSaveAnswers answers(pl::kSpans[3], QString::fromStdString(path));
    runCommand(answers);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0],
              QString::fromUtf8("Ta wizyta nie ma zachowanego przejazdu: ") + QString::number(m_visit) +
                  QString::fromUtf8("\nPrzejazd jest zachowywany, gdy pracuje silnik. Uruchom silnik i spróbuj "
                                    "ponownie po chwili. Nie zapisano żadnego pliku."));
    EXPECT_FALSE(std::filesystem::exists(path));
}
