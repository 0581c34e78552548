// The fuel-level sensor, device information and service screens on the real
// document and the simulated controller: what reaches the controller, what the
// screens show, the password and installation-data dialogs, and the firmware
// update from the device screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>

#include "app/lpgdevdoc.h"
#include "commandrunner.h"
#include "waitdialog.h"
#include "controls/colorstatic.h"
#include "data/firmwarefile.h"
#include "devinfoview.h"
#include "fuelsensorview.h"
#include "guitestsupport.h"
#include "lang/utf.h"
#include "simwindow_fixture.h"
#include "lang/messages.h"
#include "mainframe.h"
#include "platform/portcatalogue.h"
#include "platform/registry.h"
#include "qtuihost.h"
#include "screens/docdevice.h"
#include "screens/installerpassword.h"
#include "servicetoolsview.h"
#include "simcontroller.h"
#include "simimage.h"
#include "workshopdialogs.h"

namespace {

// The texts as the user reads them in Polish (messages.def).
namespace pl {
// Each text must match the program's message exactly, because the tests compare whole texts or
// test with contains and startsWith. kFlashRecoverQuestion ends in mid-sentence because the test
// appends the port label and "?".
const QString kCliFirmwareUpdated = QString::fromUtf8("Firmware sterownika został zaktualizowany.");
const QString kFirmwareConfirm = QString::fromUtf8("Czy zaprogramować sterownik tym plikiem?");
const QString kFlashRecoverQuestion =
    QString::fromUtf8("Sterownik nie odpowiada. Jeśli aktualizacja firmware została przerwana, czeka on w "
                      "trybie programowania.\nCzy zaprogramować go od nowa całym plikiem firmware przez port ");
const QString kFlashRecoverWindow =
    QString::fromUtf8("Aby dokończyć programowanie, wybierz ponownie aktualizację firmware na ekranie "
                      "informacji o urządzeniu: program zaproponuje zaprogramowanie sterownika w trybie "
                      "programowania.");
const QString kFlashStateInLoader =
    QString::fromUtf8("Sterownik jest w trybie programowania i nie uruchomi samochodu, dopóki programowanie "
                      "nie zostanie dokończone.");
const QString kFlashStatePages = QString::fromUtf8("Przesłane strony firmware: ");
const QString kFwPagesSent = QString::fromUtf8("Wysłane strony:");
const QString kFwStatusBadCheck = QString::fromUtf8("Błędna suma kontrolna pliku firmware");
const QString kMountDataClearQuestion =
    QString::fromUtf8("Skasować dane montażowe zapisane w sterowniku (zakład montujący, data montażu, "
                      "rozmiar wtryskiwaczy, pojemność silnika)? Tego nie można cofnąć.");
const QString kMountDataCleared = QString::fromUtf8("Dane montażowe zostały skasowane w sterowniku.");
const QString kNoMountData = QString::fromUtf8("Sterownik nie ma zapisanych danych montażowych.");
const QString kOlderFirmwareQuestion =
    QString::fromUtf8("Wersja sterownika jest nowsza niż wersja pliku firmware.\nCzy chcesz zaprogramować "
                      "sterownik starszą wersją?");
const QString kProgrammingFailed = QString::fromUtf8("Nie powiodło się zaprogramowanie urządzenia!");
const QString kWrongPassword = QString::fromUtf8("Nieprawidłowe hasło.");
}  // namespace pl

// Runs the real document and main window against the simulated controller set up by
// CSimWindowTest. The fixture adds a start helper, typed view switching and a watch that answers
// modal dialogs.
class GuiWorkshop : public CSimWindowTest {
protected:
    // The fixed seed 7 makes the simulated controller's behaviour the same on every run. The
    // default version 0x300 shows as "3.0" on the device screen.
    void start(int injectors = 4, uint16_t version = 0x300) {
        SSimOptions o;
        o.seed = 7;
        o.injectors = injectors;
        o.version = version;
        startWindow(o, true);
        // A failed ASSERT inside startWindow only leaves that helper, so start has to check for it
        // and stop as well.
        if (HasFatalFailure())
            return;
        // Waits up to 5 s for the first diagnostic sample, so tests that read the last sample or
        // watch live values start with one.
        ASSERT_TRUE(waitFor([&] { CDiag d; return doc->diagData().getLastSample(d); }, 5000));
    }
    template <class V>
    V* show(EViewKind kind) {
        frame->switchView(kind);
        // Gives nullptr when the active view is not a V, which the tests catch with ASSERT_NE.
        return dynamic_cast<V*>(frame->activeView());
    }
    // Runs `act` on the modal dialog of type D once it is shown. A watch that
    // never fired ends with its test, so it cannot act on the next test's dialog.
    template <class D>
    void onDialog(std::function<void(D*)> act) {
        // A click that opens a modal dialog does not return until the dialog closes, so the test
        // can only reach the dialog from a timer that fires inside the dialog's own event loop.
        // The timer polls every 20 ms and is stopped and scheduled for deletion before act runs,
        // so act runs at most once. The timer is parented to m_dialogWatches, so it dies with the
        // fixture.
        auto* t = new QTimer(&m_dialogWatches);
        t->setInterval(20);
        QObject::connect(t, &QTimer::timeout, [t, act] {
            if (auto* d = dynamic_cast<D*>(QApplication::activeModalWidget()); d && d->isVisible()) {
                t->stop();
                t->deleteLater();
                act(d);
            }
        });
        t->start();
    }
    // Parent of every watch timer from onDialog; destroying it with the fixture stops any watch
    // that never fired.
    QObject m_dialogWatches;
};

}  // namespace

TEST_F(GuiWorkshop, FuelSensorWritesThePresetAndRefusesDisorderedValues) {
    start();
    auto* v = show<CFuelSensorView>(EViewKind::FuelSensor);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->selectedType(), ESensorType::Orbina);
    EXPECT_TRUE(v->writeButton()->isEnabled());

    // The VoltageCng preset fills in the thresholds 70, 120, 170 and 220.
    v->typeList()->setCurrentIndex(static_cast<int>(ESensorType::VoltageCng));
    EXPECT_EQ(v->shownThresholds(), (TFuelThresholds{70, 120, 170, 220}));
    v->thresholdBox(0)->setValue(100);  // an edited preset keeps the voltage kind
    v->writeButton()->click();
    // Empties the document's copy first, so the values checked next can only have come from
    // reading the controller back.
    doc->settings().m_sensorsSetup = CSensorsSetup{};
    ASSERT_TRUE(doc->readSensorsSetup());
    EXPECT_EQ(storedThresholds(doc->settings().m_sensorsSetup), (TFuelThresholds{100, 120, 170, 220}));
    EXPECT_EQ(doc->settings().m_sensorsSetup.m_fuelRes, 2);

    sim->clearRequests();
    // With the second threshold also at 100 the thresholds are no longer rising (100, 100, 170,
    // 220), so the write is refused.
    v->thresholdBox(1)->setValue(100);
    CBoxAnswerer answerer;
    v->writeButton()->click();
    ASSERT_TRUE(waitFor([&] { return !answerer.seen.empty(); }, 3000));
    EXPECT_TRUE(answerer.seen[0].text.contains(QString::fromUtf8("Nieprawidłowe wartości.")));
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Critical);
    // sim->clearRequests above reset the counts, so a zero here covers only this refused write.
    EXPECT_EQ(sim->requestCount(9), 0u) << "nothing is sent";
}

TEST_F(GuiWorkshop, FuelSensorLampsShowTheLevelEveryFifthTick) {
    start();
    auto* v = show<CFuelSensorView>(EViewKind::FuelSensor);
    ASSERT_NE(v, nullptr);
    // Exactly one refresh period of ticks, so the lamps are updated once from the newest reading.
    for (int i = 0; i < CFuelLampDriver::kTicksPerRefresh; ++i)
        v->onTimerTick();
    CDiag sample;
    ASSERT_TRUE(doc->diagData().getLastSample(sample));
    EXPECT_FALSE(v->readingText().isEmpty());
    // The expected lamps come from the same levelLamps function, fed with the thresholds and
    // reading that the screen shows, so the test checks that the lamps follow them.
    const TFuelLamps expected = levelLamps(v->shownThresholds(), v->readingText().toInt(), true);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(v->lampOn(i), expected[i]) << i;
}

TEST_F(GuiWorkshop, DeviceInfoShowsTheControllerAndSetsTheInspection) {
    // Six injectors, so the screen's injector count can be told apart from the default of four.
    start(6);
    frame->onCommand(kCmdDevInfo);
    auto* v = dynamic_cast<CDevInfoView*>(frame->activeView());
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->infoText().contains(QStringLiteral("Wersja sterownika\t3.0")));
    EXPECT_TRUE(v->infoText().contains(QString::fromUtf8("Ilość wtryskiwaczy\t6")));
    // The serial number, as q385ctl info gives it.
    const std::string serial = doc->settings().m_devInfo.m_serial;
    ASSERT_FALSE(serial.empty());
    // The serial is stored as 8-bit text, so it is converted with textFrom8bit before it is
    // compared with what the screen shows.
    EXPECT_TRUE(v->infoText().contains(QString::fromUtf8("Numer seryjny\t") + QString::fromStdString(textFrom8bit(serial))))
        << v->infoText().toStdString();
    EXPECT_FALSE(v->hoursUnitShown());
    for (QPushButton* b : {v->setButton(), v->clearButton(), v->changeButton(), v->updateButton()}) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(b->isEnabled());
    }

    // Registered before the click, because the click blocks in the dialog's modal loop until the
    // watch accepts it.
    onDialog<CSetServiceDlg>([](CSetServiceDlg* d) {
        d->list()->setCurrentIndex(d->list()->findData(1000));
        d->accept();
    });
    v->setButton()->click();
    // Choosing the entry with data 1000 gives the inspection text "20" with the hours unit, and
    // after reading back bit 0 of the advanced flags is set in the controller.
    EXPECT_EQ(v->inspectionText(), QStringLiteral("20"));
    EXPECT_TRUE(v->hoursUnitShown());
    ASSERT_TRUE(doc->readAdvancedSetup());
    EXPECT_EQ(doc->settings().m_advancedSetup.m_advancedFlags & 1, 1);
}

TEST_F(GuiWorkshop, InstallationDataChangedThenClearedAfterOnePasswordPerRun) {
    start();
    auto* v = show<CDevInfoView>(EViewKind::DevInfo);
    ASSERT_NE(v, nullptr);
    // The dialog accepts at most 8 characters and leaves OK disabled while the name is empty; it
    // must be enabled again once a size and a capacity are chosen.
    onDialog<CMountDataDlg>([](CMountDataDlg* d) {
        EXPECT_FALSE(d->nameEdit()->isReadOnly()) << "a new name is editable";
        d->nameEdit()->setText(QString());
        EXPECT_FALSE(d->okButton()->isEnabled());
        d->nameEdit()->setText(QStringLiteral("NINECHARS"));
        EXPECT_EQ(d->nameEdit()->text(), QStringLiteral("NINECHAR")) << "at most 8 characters";
        d->sizeList()->setCurrentIndex(d->sizeList()->findData(2.3));
        d->capacityList()->setCurrentIndex(d->capacityList()->findData(1600.0));
        EXPECT_TRUE(d->okButton()->isEnabled());
        d->accept();
    });
    v->changeButton()->click();
    EXPECT_TRUE(v->mountText().contains(QStringLiteral("NINECHAR")));
    EXPECT_TRUE(v->mountText().contains(QStringLiteral("1600")));
    // The name also reaches the stored mount service name, not only the screen.
    EXPECT_EQ(getMountServiceName(), "NINECHAR");

    // Clearing asks first: No leaves everything as it was, without the password.
    {
        // Answers the clear question with No. The look timer rejects and records any password
        // dialog, which shows that the question comes before the password.
        CBoxAnswerer no(QMessageBox::No);
        bool passwordAsked = false;
        QTimer look;
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (auto* d = dynamic_cast<CPasswdDlg*>(QApplication::activeModalWidget())) {
                passwordAsked = true;
                d->reject();
            }
        });
        look.start();
        v->clearButton()->click();
        // Gives the event loop 100 ms, so a password dialog that arrived late would still be seen.
        spin(100);
        ASSERT_EQ(no.seen.size(), 1u);
        EXPECT_EQ(no.seen[0].text, pl::kMountDataClearQuestion);
        EXPECT_EQ(no.seen[0].icon, QMessageBox::Question);
        EXPECT_FALSE(passwordAsked);
        EXPECT_TRUE(v->mountText().contains(QStringLiteral("NINECHAR")));
    }

    // A wrong entry leaves the dialog open and says so; the right one closes it.
    bool stayedOpen = false, saidWrong = false, quietBefore = false;
    // The first entry differs from the accepted password only in case, so case matters: accept has
    // to leave the dialog open with the error label shown before the correct entry closes it.
    onDialog<CPasswdDlg>([&](CPasswdDlg* d) {
        quietBefore = d->errorLabel()->isHidden();
        d->edit()->setText(QStringLiteral("traven"));
        d->accept();
        stayedOpen = d->isVisible();
        saidWrong = !d->errorLabel()->isHidden() && d->errorLabel()->text().startsWith(pl::kWrongPassword);
        d->edit()->setText(QStringLiteral("TRAVEN"));
        d->accept();
    });
    {
        CBoxAnswerer yes(QMessageBox::Yes);
        v->clearButton()->click();
        // Clearing finishes after the click, so the test waits up to 3 s for the second box, the
        // one that confirms the clearing.
        ASSERT_TRUE(waitFor([&] { return yes.seen.size() >= 2; }, 3000))
            << yes.seen.size() << " " << (yes.seen.empty() ? std::string() : yes.seen.back().text.toStdString());
        EXPECT_EQ(yes.seen[0].text, pl::kMountDataClearQuestion);
        // Done, and said so.
        EXPECT_EQ(yes.seen[1].text, pl::kMountDataCleared);
        EXPECT_EQ(yes.seen[1].icon, QMessageBox::Information);
    }
    EXPECT_TRUE(quietBefore);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(saidWrong);
    // The accepted password is stored in the document's installer access; that is why the second
    // clearing below asks for no password.
    EXPECT_TRUE(installerPasswordAccepted(doc->installerAccess()));
    EXPECT_EQ(v->mountText(), pl::kNoMountData);
    // The controller holds no installation data any more.
    doc->settings().m_advancedSetup.m_mountFlags = 0x01;
    ASSERT_TRUE(doc->readAdvancedSetup());
    EXPECT_EQ(doc->settings().m_advancedSetup.m_mountFlags & 0x01, 0);

    // Set again and cleared again: no dialog this time.
    onDialog<CMountDataDlg>([](CMountDataDlg* d) { d->accept(); });
    v->changeButton()->click();
    EXPECT_NE(v->mountText(), pl::kNoMountData);
    bool asked = false;
    // The watch records whether a password dialog appears at all; it must not, because access was
    // already granted in this run.
    onDialog<CPasswdDlg>([&](CPasswdDlg* d) {
        asked = true;
        d->reject();
    });
    CBoxAnswerer yes(QMessageBox::Yes);
    v->clearButton()->click();
    spin(100);
    EXPECT_FALSE(asked);
    EXPECT_EQ(v->mountText(), pl::kNoMountData);
}

TEST_F(GuiWorkshop, ServiceButtonsSendOnlyOnGasAndTheLampsFollow) {
    start();
    auto* v = show<CServiceToolsView>(EViewKind::ServiceTools);
    ASSERT_NE(v, nullptr);
    // With the default four injectors, buttons 0 to 3 are shown and button 4 is not.
    EXPECT_TRUE(v->cylinderButton(3)->isVisible());
    EXPECT_FALSE(v->cylinderButton(4)->isVisible());
    sim->clearRequests();
    {
        // On petrol nothing is sent, and the fitter is told why.
        ASSERT_TRUE(waitFor([&] {
            CDiag d;
            return doc->diagData().getLastSample(d) && d.fuelState() == CDiag::kFuelPetrol;
        }, 5000));
        CBoxAnswerer answerer;
        v->cylinderButton(1)->click();
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text.toStdString(),
                  "Silnik nie pracuje na LPG: wtryskiwacze można przełączać tylko podczas pracy na LPG.\n"
                  "Silnik pracuje teraz na benzynie.\nNic nie zostało wysłane do sterownika.");
    }
    // Nothing was sent: the service mask keeps its starting value 0xFF and no lamp is lit.
    EXPECT_EQ(sim->serviceMask(), 0xFF);
    EXPECT_EQ(v->lampMask(), 0);

    sim->setEngine(ESimEngine::Idle);
    sim->setFuel(ESimFuel::Lpg);
    // Each poll calls onRefreshTick to drive the screen's lamp refresh, until all four injectors
    // show gas (mask 0x0F).
    ASSERT_TRUE(waitFor([&] {
        frame->onRefreshTick();
        return v->lampMask() == 0x0F;
    }, 5000));
    EXPECT_EQ(v->lamp(0)->background(), CServiceToolsView::kGasColor);
    // The button asks the newest live sample whether the engine runs on gas.
    ASSERT_TRUE(waitFor([&] {
        CDiag d;
        return doc->diagData().getLastSample(d) && d.fuelState() == CDiag::kFuelLpg;
    }, 5000));
    v->cylinderButton(1)->click();
    EXPECT_EQ(v->lamp(1)->background(), CServiceToolsView::kPetrolColor);
    // The first click takes injector 1 off gas by clearing its bit, so 0x0F becomes 0x0D; a second
    // click sets the bit again and restores 0x0F.
    EXPECT_EQ(sim->serviceMask(), 0x0D);
    v->cylinderButton(1)->click();
    EXPECT_EQ(sim->serviceMask(), 0x0F);
}

TEST_F(GuiWorkshop, SixAndEightInjectorsShowTheirLamps) {
    // Each pass starts its own window; the end of the loop body tears everything down, so the next
    // start builds a fresh frame and simulator.
    for (int injectors : {6, 8}) {
        start(injectors);
        sim->setEngine(ESimEngine::Idle);
        sim->setFuel(ESimFuel::Lpg);
        auto* v = show<CServiceToolsView>(EViewKind::ServiceTools);
        ASSERT_NE(v, nullptr);
        for (int i = 0; i < kServiceLampMax; ++i) {
            EXPECT_EQ(v->lamp(i)->isVisible(), i < injectors) << injectors << " " << i;
            EXPECT_EQ(v->cylinderButton(i)->isEnabled(), i < injectors) << injectors << " " << i;
        }
        // Six injectors give the six low bits (0x3F), eight give all of them (0xFF).
        const uint8_t all = injectors == 6 ? 0x3F : 0xFF;
        ASSERT_TRUE(waitFor([&] {
            frame->onRefreshTick();
            return v->lampMask() == all;
        }, 5000)) << injectors;
        EXPECT_EQ(v->lamp(injectors - 1)->background(), CServiceToolsView::kGasColor);
        TearDown();
        frame.reset();
        sim.reset();
    }
}

TEST_F(GuiWorkshop, FirmwareUpdateFromTheDeviceScreen) {
    start();
    auto* v = show<CDevInfoView>(EViewKind::DevInfo);
    ASSERT_NE(v, nullptr);
    // A 24000-byte image written as version 0x301, which the confirm question shows as "3.1". The
    // chooser is replaced so that no file dialog opens.
    const std::vector<uint8_t> image = simPseudoRandomImage(24000, 5);
    const std::string path = m_home.filePath(QStringLiteral("new.img")).toStdString();
    ASSERT_TRUE(CFirmwareFile::write(path, image, 0x301, "ORBINA"));
    v->setFirmwareFileChooser([path] { return std::optional<std::string>(path); });

    CBoxAnswerer answerer(QMessageBox::Yes);
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer probe;
    probe.setInterval(5);
    // Ticks every 5 ms and keeps the longest gap between two ticks. The first gap is measured from
    // clock.start(), so the longest time the event loop went without running timers during the
    // update is known.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    // What the bar says while the pages go.
    QStringList texts;
    QTimer watch;
    watch.setInterval(5);
    // Records each new text on the progress bar while the dialog is visible; consecutive repeats
    // are skipped, so the list shows the steps the text went through.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QProgressBar* b = host.progressDialog() ? host.progressDialog()->findChild<QProgressBar*>() : nullptr;
        if (b && host.progressDialog()->isVisible() && (texts.isEmpty() || texts.back() != b->text()))
            texts << b->text();
    });
    watch.start();
    clock.start();
    probe.start();
    v->updateButton()->click();
    probe.stop();
    watch.stop();

    ASSERT_GE(answerer.seen.size(), 2u);
    EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("3.1"))) << answerer.seen[0].text.toStdString();
    EXPECT_TRUE(answerer.seen[0].text.contains(pl::kFirmwareConfirm));
    EXPECT_EQ(answerer.seen.back().text, pl::kCliFirmwareUpdated);

    CFirmwareFile fw;
    uint16_t version = 0, mark = 0;
    std::string family;
    ASSERT_TRUE(fw.read(path, version, family, mark));
    const auto pages = sim->pages();
    // Each sent page is keyed by a word address, so its bytes start at byte offset word*2 of the
    // image; bytes past the end of the image must be zero.
    EXPECT_EQ(pages.size(), CLPGDevDoc::firmwarePagesSent(fw.getPages()));
    for (const auto& [word, bytes] : pages) {
        for (size_t i = 0; i < bytes.size(); ++i) {
            const size_t at = static_cast<size_t>(word) * 2 + i;
            ASSERT_EQ(bytes[i], at < image.size() ? image[at] : 0) << word;
        }
    }
    ASSERT_NE(host.progressDialog(), nullptr);
    EXPECT_GT(host.progressDialog()->maximum(), 0);
    EXPECT_EQ(host.progressDialog()->value(), host.progressDialog()->maximum());
    const int total = host.progressDialog()->maximum();
    auto* bar = host.progressDialog()->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    // Pages sent of pages and the share, as q385ctl flash counts them.
    EXPECT_EQ(bar->text(), pl::kFwPagesSent + QStringLiteral(" %1 / %1 (100%)").arg(total));
    ASSERT_GE(texts.size(), 3u);
    const QRegularExpression shape(QRegularExpression::escape(pl::kFwPagesSent) +
                                   QStringLiteral(" (\\d+) / (\\d+) \\((\\d+)%\\)"));
    for (const QString& t : texts) {
        const QRegularExpressionMatch m = shape.match(t);
        ASSERT_TRUE(m.hasMatch()) << t.toStdString();
        EXPECT_EQ(m.captured(2).toInt(), total);
        // Checks the integer share of every recorded text, for example 3 of 12 pages gives
        // 3*100/12 = 25%.
        EXPECT_EQ(m.captured(3).toInt(), m.captured(1).toInt() * 100 / total) << t.toStdString();
    }
    EXPECT_LT(longest, kMaxEventLoopStallMs) << "longest stall of the event loop, ms";
    EXPECT_TRUE(doc->isConnected());
    EXPECT_TRUE(v->updateButton()->isEnabled());
}

TEST_F(GuiWorkshop, FirmwareFromTheWindowRefusesADamagedFileAndAsksAgainForAnOlderOne) {
    start();
    auto* v = show<CDevInfoView>(EViewKind::DevInfo);
    ASSERT_NE(v, nullptr);
    const std::string damaged = m_home.filePath(QStringLiteral("damaged.img")).toStdString();
    {
        std::vector<uint8_t> bytes;
        // Builds a valid image file and then inverts one byte in its middle, so the file's check
        // fails.
        ASSERT_TRUE(CFirmwareFile::makeImageFile(simPseudoRandomImage(9000, 3), 0x301, "ORBINA", bytes));
        bytes[bytes.size() / 2] ^= 0xFF;
        FILE* f = std::fopen(damaged.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    v->setFirmwareFileChooser([damaged] { return std::optional<std::string>(damaged); });
    {
        CBoxAnswerer answerer(QMessageBox::Yes);
        v->updateButton()->click();
        // Only one box is shown, and nothing was sent and programming never started, so the check
        // happens before the confirm question.
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(answerer.seen[0].text.contains(pl::kFwStatusBadCheck));
        EXPECT_FALSE(sim->programming());
        EXPECT_TRUE(sim->pages().empty());
    }

    const std::string older = m_home.filePath(QStringLiteral("older.img")).toStdString();
    // Version 0x2FF is below the controller's 0x300, so a third box, the older-version question,
    // comes between the confirm question and the done message.
    ASSERT_TRUE(CFirmwareFile::write(older, simPseudoRandomImage(9000, 4), 0x2FF, "ORBINA"));
    v->setFirmwareFileChooser([older] { return std::optional<std::string>(older); });
    CBoxAnswerer answerer(QMessageBox::Yes);
    v->updateButton()->click();
    ASSERT_EQ(answerer.seen.size(), 3u);
    EXPECT_TRUE(answerer.seen[0].text.contains(pl::kFirmwareConfirm));
    EXPECT_EQ(answerer.seen[1].text, pl::kOlderFirmwareQuestion);
    EXPECT_EQ(answerer.seen[2].text, pl::kCliFirmwareUpdated);
    EXPECT_FALSE(sim->pages().empty());
    EXPECT_TRUE(doc->isConnected());
}

namespace {

// A click as the mouse gives it: press and release at the button's centre.
void clickWithMouse(QAbstractButton* b) {
    const QPointF at = QRectF(b->rect()).center();
    const QPointF global = b->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The release carries no held buttons, so the button sees a full press and release and clicks
    // through its own mouse handling, not through click().
    QApplication::sendEvent(b, &press);
    QApplication::sendEvent(b, &release);
}

// Answers the older-image question with a mouse click once it has waited longer
// than the runner waits before it shows the wait window, noting how it looked;
// every other box is answered with its first button (Yes where there is one).
class COlderImageClicker {
public:
    // The 20 ms timer starts at construction and keeps looking until the object is destroyed, so
    // it must be created before the click that raises the boxes.
    COlderImageClicker(QMessageBox::StandardButton answer, CQtUiHost& host, CCommandRunner& runner)
        : m_answer(answer), m_host(host), m_runner(runner) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }

    // The fields record what look saw when it answered the older-version question; covered stays
    // true if that question was never seen.
    bool asked = false;
    bool topModal = false;  // QApplication::activeModalWidget()
    bool visible = false;
    bool covered = true;    // a window kept on top over it (the wait window)
    bool waitBackAfter = false;

private:
    void look() {
        // Yes: the work goes on under its wait window again once the box is gone.
        if (m_clicked && m_host.waitDialog() && m_host.waitDialog()->isVisible() && m_runner.isRunning())
            waitBackAfter = true;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box->text() != pl::kOlderFirmwareQuestion) {
            QAbstractButton* b = box->button(QMessageBox::Yes);
            if (!b)
                b = box->buttons().value(0);
            if (b)
                b->click();
            return;
        }
        // The first sighting of the question only starts the clock; it is answered on a later tick
        // after at least 600 ms, so a wait window that was going to come up over it would already
        // be there.
        if (!m_waited.isValid()) {
            m_waited.start();
            return;
        }
        if (m_waited.elapsed() < 600)
            return;
        asked = true;
        topModal = QApplication::activeModalWidget() == box;
        visible = box->isVisible() && !box->isMinimized();
        covered = false;
        // Covered means another visible top-level window with the stay-on-top flag whose frame
        // overlaps the question's frame.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != box && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint) &&
                w->frameGeometry().intersects(box->frameGeometry()))
                covered = true;
        // Invalidated, so a second question would wait its own 600 ms again. m_clicked is set
        // before the click, because later ticks can run while the click is still being handled.
        m_waited.invalidate();
        m_clicked = true;
        clickWithMouse(box->button(m_answer));
    }

    QMessageBox::StandardButton m_answer;
    CQtUiHost& m_host;
    CCommandRunner& m_runner;
    QTimer m_timer;
    QElapsedTimer m_waited;
    bool m_clicked = false;
};

}  // namespace

TEST_F(GuiWorkshop, TheOlderImageQuestionIsTheTopWindowAndAClickAnswersIt) {
    start();
    auto* v = show<CDevInfoView>(EViewKind::DevInfo);
    ASSERT_NE(v, nullptr);
    const std::string older = m_home.filePath(QStringLiteral("older.img")).toStdString();
    ASSERT_TRUE(CFirmwareFile::write(older, simPseudoRandomImage(9000, 4), 0x2FF, "ORBINA"));
    v->setFirmwareFileChooser([older] { return std::optional<std::string>(older); });
    // The wait window is up before the question comes.
    frame->runner().setWaitDelay(0);

    struct SCase {
        QMessageBox::StandardButton answer;
        bool programmed;
    };
    // First No, which must send no pages, then Yes, which must program; each pass ends only once
    // the document has reconnected and no wait window is left.
    for (const SCase& c : {SCase{QMessageBox::No, false}, SCase{QMessageBox::Yes, true}}) {
        SCOPED_TRACE(c.answer == QMessageBox::Yes ? "Yes" : "No");
        sim->clearRequests();
        COlderImageClicker seen(c.answer, host, frame->runner());
        v->updateButton()->click();
        ASSERT_TRUE(seen.asked);
        EXPECT_TRUE(seen.topModal);
        EXPECT_TRUE(seen.visible);
        EXPECT_FALSE(seen.covered) << "the wait window stood over the question";
        if (c.programmed)
            EXPECT_TRUE(seen.waitBackAfter) << "the wait window came back once the question was answered";
        EXPECT_EQ(!sim->pages().empty(), c.programmed);
        EXPECT_TRUE(waitFor([&] { return doc->isConnected(); }, 10000));
        EXPECT_FALSE(host.waitDialog() && host.waitDialog()->isVisible());
    }
}

TEST_F(GuiWorkshop, FlashCutMidwaySaysWhatItLeftAndTheUpdateButtonRecoversTheController) {
    start();
    auto* v = show<CDevInfoView>(EViewKind::DevInfo);
    ASSERT_NE(v, nullptr);
    const std::string path = m_home.filePath(QStringLiteral("cut.img")).toStdString();
    // A 9000-byte image sent as 9 pages. From page 3 on the controller does not answer, so the
    // message reports 2/9 pages and the controller left in its programming mode.
    ASSERT_TRUE(CFirmwareFile::write(path, simPseudoRandomImage(9000, 8), 0x300, "ORBINA"));
    v->setFirmwareFileChooser([path] { return std::optional<std::string>(path); });
    sim->silentAtPage(3);
    {
        CBoxAnswerer answerer(QMessageBox::Yes);
        v->updateButton()->click();
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[1].icon, QMessageBox::Critical);
        EXPECT_EQ(answerer.seen[1].text,
                  pl::kProgrammingFailed + "\n" + pl::kFlashStatePages + "2/9\n" +
                      pl::kFlashStateInLoader + "\n" + pl::kFlashRecoverWindow);
    }
    // The simulator answers again but is still in programming mode; the document stays
    // disconnected, so only the update button remains enabled.
    sim->setSilent(false);
    ASSERT_TRUE(sim->programming());
    EXPECT_FALSE(doc->isConnected());
    // The controller does not answer: the button stays, and offers the recovery.
    EXPECT_TRUE(v->updateButton()->isEnabled());
    EXPECT_FALSE(v->setButton()->isEnabled());

    CBoxAnswerer answerer(QMessageBox::Yes);
    v->updateButton()->click();
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Question);
    // The recovery question names the port in use, given here by the catalogue's label for port 1,
    // and ends with "?"; answering Yes sends all 9 pages again.
    EXPECT_EQ(answerer.seen[0].text, pl::kFlashRecoverQuestion +
                                         QString::fromStdString(m_catalogue.label(1)) + "?");
    EXPECT_EQ(answerer.seen[1].text, pl::kCliFirmwareUpdated);
    EXPECT_FALSE(sim->programming());
    EXPECT_EQ(sim->pages().size(), 9u);
    EXPECT_TRUE(doc->isConnected());
    EXPECT_TRUE(v->setButton()->isEnabled());
}

TEST_F(GuiWorkshop, FirmwareBeforeTwoRefusesTheInspectionAtOnceAndSendsNothing) {
    // Version 0x10F, which the refusal shows as "1.15".
    start(4, 0x10F);
    auto* v = show<CDevInfoView>(EViewKind::DevInfo);
    ASSERT_NE(v, nullptr);
    sim->clearRequests();
    CBoxAnswerer answerer;
    bool stayedOpen = false;
    onDialog<CSetServiceDlg>([&](CSetServiceDlg* d) {
        d->list()->setCurrentIndex(d->list()->findData(1000));
        d->accept();
        // The refusal comes while the dialog is still open; accept leaves it visible and the watch
        // then rejects it.
        stayedOpen = d->isVisible();
        d->reject();
    });
    QElapsedTimer t;
    t.start();
    v->setButton()->click();
    // The refusal takes under 2 s, and no request with id 26 reaches the controller.
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_TRUE(answerer.seen[0].text.startsWith(QString::fromUtf8("Sterownik nie przechowuje tego ustawienia: ")))
        << answerer.seen[0].text.toStdString();
    EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("1.15"))) << answerer.seen[0].text.toStdString();
    EXPECT_EQ(sim->requestCount(26), 0u) << "nothing is sent";
}

TEST_F(GuiWorkshop, PasswordDialogNamesAConfigurationThatCannotBeRead) {
    start();
    auto* v = show<CDevInfoView>(EViewKind::DevInfo);
    ASSERT_NE(v, nullptr);
    ASSERT_FALSE(installerPasswordAccepted(doc->installerAccess()));
    const std::string path = CRegistryStore::defaultPath();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Writes this content to the configuration file at the default path before the clearing is
    // tried.
    const std::string damaged = "[Software\\ORBINA Q385]\nInstaller Password=TRAVEN\n";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
    CBoxAnswerer answerer(QMessageBox::Yes);  // the question to clear comes first
    bool stayedOpen = false;
    onDialog<CPasswdDlg>([&](CPasswdDlg* d) {
        d->edit()->setText(QStringLiteral("TRAVEN"));
        d->accept();
        stayedOpen = d->isVisible();
        d->reject();
    });
    v->clearButton()->click();
    // Even the correct password leaves the dialog open when the configuration cannot be read, and
    // access stays refused.
    EXPECT_TRUE(stayedOpen) << "the maker's password does not open an unreadable configuration";
    EXPECT_FALSE(installerPasswordAccepted(doc->installerAccess()));
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(answerer.seen[0].text, pl::kMountDataClearQuestion);
    // The second box names the file's path, and the file is left byte for byte as written.
    EXPECT_TRUE(answerer.seen[1].text.contains(QString::fromStdString(path))) << answerer.seen[1].text.toStdString();
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged) << "the file is kept";
}
