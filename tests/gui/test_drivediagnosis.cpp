// The window's drive diagnosis: the command in the file menu, and the findings
// of a recording with a planted fault in a dialog of their own, worst first,
// then the coverage; its picture is written for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>

#include <fstream>

#include "drivediagnosisdialog.h"
#include "framecommands.h"
#include "guitestsupport.h"
#include "mainframe.h"
#include "simwindow_fixture.h"
#include "synthetic_drive.h"

namespace {

class GuiDriveDiagnosis : public CSimWindowTest {
protected:
    void SetUp() override {
        SSimOptions o;
        o.seed = 7;
        startWindow(o, false);
    }
    std::string file(const char* name) const { return m_home.filePath(QString::fromLatin1(name)).toStdString(); }
};

}  // namespace

TEST_F(GuiDriveDiagnosis, TheFileMenuOffersTheCommand) {
    QAction* a = frame->commandAction(kCmdDriveDiagnosis);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(frame->topMenu(0)->actions().contains(a));
    EXPECT_EQ(a->text().remove(QLatin1Char('&')), QString::fromUtf8("Diagnoza jazdy"));
}

TEST_F(GuiDriveDiagnosis, ARecordingsFindingsAreShownWorstFirstThenTheCoverage) {
    // The reducer's pressure sags to 40 kPa (a fault) at 30-40 s, the gas is at
    // 5 °C (a warning) from 20 s.
    const std::string path = file("drive.tsv");
    {
        std::ofstream out(path, std::ios::binary);
        out << syntheticDrive([](SSyntheticSample& s) {
            if (s.t >= 20)
                s.gasC = 5;
            if (s.t >= 30 && s.t < 40)
                s.pressure = 40;
        });
    }
    const int before = frame->runner().completedCount();
    ASSERT_TRUE(frame->diagnoseRecording(path));
    EXPECT_EQ(frame->runner().completedCount(), before + 1);  // on the worker
    CDriveDiagnosisDialog* dialog = frame->driveDiagnosisDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Diagnoza jazdy"));
    const std::string text = dialog->text().toStdString();
    const size_t fault = text.find("\n[usterka] pressure-low, 30.0-40.0 s\n");
    const size_t cold = text.find(
        "\n[ostrzeżenie] gas-cold, 20.0-119.9 s\n"
        "  lowestC 5 reducerC 70 thresholdC 10\n"
        "  Na gazie temperatura gazu spadła do 5 °C (próg 10 °C): sprawdź ogrzewanie reduktora: węże płynu "
        "chłodzącego, termostat.\n");
    const size_t coverage = text.find("\nNa gazie: próbki w komórkach mapy (wiersze obr/min, kolumny ms)\n");
    ASSERT_NE(fault, std::string::npos) << text;
    ASSERT_NE(cold, std::string::npos) << text;
    ASSERT_NE(coverage, std::string::npos) << text;
    EXPECT_LT(fault, cold);
    EXPECT_LT(cold, coverage);
    EXPECT_EQ(text.find("Nie znaleziono usterki"), std::string::npos);

    // A second diagnosis replaces the first window: a clean drive says so.
    const std::string clean = file("clean.tsv");
    std::ofstream(clean, std::ios::binary) << syntheticDrive();
    ASSERT_TRUE(frame->diagnoseRecording(clean));
    spin(50);
    CDriveDiagnosisDialog* second = frame->driveDiagnosisDialog();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->text().indexOf(QString::fromUtf8("\nNie znaleziono usterki w 2 min jazdy.\n")), -1);
    EXPECT_EQ(frame->findChildren<CDriveDiagnosisDialog*>().size(), 1);

    // The picture of the findings, for a look at the dialog.
    CDriveDiagnosisDialog shown(QString::fromStdString(text), frame.get());
    shown.resize(shown.sizeHint());
    const QImage picture = shown.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    const QString out = QDir::temp().filePath(QStringLiteral("q385-drive-diagnosis.png"));
    EXPECT_TRUE(picture.save(out));
}

TEST_F(GuiDriveDiagnosis, AFileWithoutSamplesIsSaidAndShowsNoFindings) {
    const std::string path = file("empty.tsv");
    std::ofstream(path, std::ios::binary) << "";
    CBoxAnswerer answerer;
    EXPECT_FALSE(frame->diagnoseRecording(path));
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QString::fromUtf8("Plik nie zawiera żadnej próbki diagnostyki: ") +
                                         QString::fromStdString(path));
    EXPECT_EQ(frame->driveDiagnosisDialog(), nullptr);
}
