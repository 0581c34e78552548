// The window's end on SIGTERM, SIGHUP and SIGINT: a device command running is
// finished first, the visit gets its end time in the workshop record, and the
// program quits with status 0 — on the offscreen platform, against the
// simulated controller on its pseudo-terminal.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <signal.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <vector>

#include "data/settingsfile.h"
#include "guitestsupport.h"
#include "signalend.h"
#include "simwindow_fixture.h"
#include "workshop/workshopdb.h"
#include "workshop/workshoprecord.h"

namespace {

constexpr uint8_t kBaseWrite = 3;  // the command that writes the base settings
constexpr uint8_t kRestart = 10;   // the query that restarts the controller

class GuiSignalEnd : public CSimWindowTest {
protected:
    // The window connected to the simulator, its visits recorded in a database
    // of the test's own, the signals taken over as the program takes them.
    void start(bool paced) {
        SSimOptions o;
        o.seed = 7;
        o.baudPacing = paced;
        ASSERT_NO_FATAL_FAILURE(startWindow(o, false));
        doc->setWorkshopRecord(std::make_unique<CWorkshopRecord>(m_dbPath, "q385"));
        frame->startConnection();
        ASSERT_TRUE(doc->isConnected());
        m_visit = doc->workshopRecord()->visitId();
        ASSERT_NE(m_visit, 0);
        m_end = std::make_unique<CSignalEnd>(*frame, host, *device, [this](int status) { m_quits.push_back(status); });
        ASSERT_TRUE(m_end->installed());
    }
    void TearDown() override {
        m_end.reset();
        CSimWindowTest::TearDown();
    }
    std::optional<SWorkshopVisit> visit() {
        CWorkshopDb db;
        db.openExisting(m_dbPath);
        return db.visit(m_visit);
    }

    const std::string m_dbPath = m_home.filePath(QStringLiteral("workshop.db")).toStdString();
    int64_t m_visit = 0;
    std::unique_ptr<CSignalEnd> m_end;
    std::vector<int> m_quits;
};

}  // namespace

TEST_F(GuiSignalEnd, SigtermDuringAWriteFinishesItEndsTheVisitAndQuitsWithZero) {
    ASSERT_NO_FATAL_FAILURE(start(true));
    // A settings file that differs from the controller in the switch-over temperature.
    CLPGSettings file = doc->settings();
    const double held = file.m_base.m_switchTempr;
    file.m_base.m_switchTempr = held == 40 ? 45 : 40;
    const std::string path = m_home.filePath(QStringLiteral("car.ssf")).toStdString();
    ASSERT_TRUE(writeSettingsFile(path, file));

    sim->clearRequests();
    bool killed = false;
    size_t restartsAtKill = 0;
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dlg = qobject_cast<QFileDialog*>(modal)) {
            auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(path));
            QMetaObject::invokeMethod(dlg, "accept", Qt::QueuedConnection);
        } else if (!killed && sim->requestCount(kBaseWrite) > 0) {
            // The write has begun: the first group is on the line.
            killed = true;
            restartsAtKill = sim->queryCount(kRestart);
            ::kill(::getpid(), SIGTERM);
        }
    });
    driver.start();
    frame->commandAction(kCmdLoadSettings)->trigger();
    ASSERT_TRUE(killed) << "the write ended before the signal";
    ASSERT_TRUE(waitFor([&] { return !m_quits.empty(); }, 20000));
    driver.stop();
    spin(100);

    EXPECT_EQ(m_end->signalSeen(), SIGTERM);
    EXPECT_EQ(m_quits, std::vector<int>{0}) << "one quit, status 0";
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(restartsAtKill, 0u);
    EXPECT_EQ(sim->queryCount(kRestart), 1u) << "the write went on to its restart";
    // The record: the write complete, the visit ended.
    const std::optional<SWorkshopVisit> v = visit();
    ASSERT_TRUE(v.has_value());
    EXPECT_TRUE(v->ended.has_value());
    std::optional<SWorkshopEvent> write;
    for (const SWorkshopEvent& e : v->events)
        if (e.kind == "write")
            write = e;
    ASSERT_TRUE(write.has_value());
    EXPECT_TRUE(write->ok) << write->detail;
    EXPECT_NE(write->detail.find("file " + path + "; written: "), std::string::npos) << write->detail;
    // The controller holds the file's value: a fresh connection reads it.
    m_end.reset();
    frame.reset();
    device.reset();
    doc.reset();
    CLPGDevDoc again(m_catalogue);
    ASSERT_TRUE(again.tryPort(1));
    EXPECT_EQ(again.settings().m_base.m_switchTempr, file.m_base.m_switchTempr);
    again.stopDiagnostics();
}

class GuiSignalEndIdle : public GuiSignalEnd, public ::testing::WithParamInterface<int> {};

TEST_P(GuiSignalEndIdle, TheSignalAnswersTheOpenQuestionAndEndsTheWindow) {
    const int signo = GetParam();
    ASSERT_NO_FATAL_FAILURE(start(false));
    // A question the fitter has not answered: the end answers it as its escape button does.
    QTimer::singleShot(50, [signo] { ::kill(::getpid(), signo); });
    EXPECT_EQ(host.messageBox("Czy zapisać?", EMsgIcon::Question, EMsgButtons::YesNo), EMsgResult::No);
    ASSERT_TRUE(waitFor([&] { return !m_quits.empty(); }, 10000));
    EXPECT_EQ(m_quits, std::vector<int>{0});
    EXPECT_EQ(m_end->signalSeen(), signo);
    EXPECT_FALSE(frame->isVisible());
    // No question is shown any more, and no device command starts.
    EXPECT_EQ(host.messageBox("Jeszcze?", EMsgIcon::Question, EMsgButtons::OkCancel), EMsgResult::Cancel);
    EXPECT_FALSE(frame->runner().run(QString(), [] { return true; }).has_value());
    const std::optional<SWorkshopVisit> v = visit();
    ASSERT_TRUE(v.has_value());
    EXPECT_TRUE(v->ended.has_value());
    EXPECT_FALSE(doc->isDiagRunning()) << "the polling ended with the visit";
}

INSTANTIATE_TEST_SUITE_P(Signals, GuiSignalEndIdle, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM"
                                                : info.param == SIGHUP ? "SIGHUP"
                                                                       : "SIGINT");
                         });
