// The settings screen: lists and check boxes made from the settings table and
// filled from the record, the advanced column, selections that survive a
// refill, changes run on the worker with their messages; and on the real
// document with the simulated controller, what the controller then holds.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>
#include <mutex>
#include <vector>

#include "app/lpgdevdoc.h"
#include "data/blockcodec.h"
#include "data/rawrules.h"
#include "guitestsupport.h"
#include "lang/messages.h"
#include "simwindow_fixture.h"
#include "mainframe.h"
#include "platform/portcatalogue.h"
#include "qtuihost.h"
#include "screens/docdevice.h"
#include "controls/fittext.h"
#include "settingsview.h"
#include "simcontroller.h"

namespace {

// Chooses the item with the text, as the user does.
void choose(CSettingsView* v, ESettingsRow row, const QString& text) {
    QComboBox* box = v->list(row);
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
}

// A device with a settings record of its own; a change comes to what the test says.
class CSettingsDevice : public CScriptedDevice {
public:
    using O = SSettingChange::EOutcome;
    std::atomic<bool> changedOnUiThread{false};
    O outcome = O::Written;

    void setRecord(const CLPGSettings& s) {
        std::lock_guard l(m_lock);
        m_record = s;
    }
    std::vector<std::pair<ESettingsRow, double>> changes() const {
        std::lock_guard l(m_lock);
        return m_changes;
    }
    std::optional<CLPGSettings> settingsRecord() const override {
        std::lock_guard l(m_lock);
        return m_record;
    }
    SSettingChange changeSetting(ESettingsRow row, double value) override {
        if (QThread::currentThread() == qApp->thread())
            changedOnUiThread = true;
        std::lock_guard l(m_lock);
        m_changes.push_back({row, value});
        SSettingChange r;
        r.row = row;
        r.value = value;
        r.outcome = outcome;
        if (outcome == O::Written) {
            storeRowValue(m_record, row, value);
            r.readBack = true;  // as the document reads the groups back
        }
        if (outcome == O::Failed)
            r.notice = CNotice(msg::kSettingsWriteFailed, EMsgIcon::Error);
        return r;
    }

private:
    mutable std::mutex m_lock;
    CLPGSettings m_record;
    std::vector<std::pair<ESettingsRow, double>> m_changes;
};

class GuiSettings : public ::testing::Test {
protected:
    void SetUp() override {
        resetGuiState();
        CLPGSettings s;
        s.m_devInfo.m_injCount = 4;
        device.setRecord(s);
        frame = std::make_unique<CMainFrame>(device, host);
        frame->show();
    }
    void TearDown() override { frame.reset(); }
    CSettingsView* open() {
        frame->onCommand(kCmdSettings);
        return dynamic_cast<CSettingsView*>(frame->activeView());
    }
    static QString shown(CSettingsView* v, ESettingsRow row) { return v->list(row)->currentText(); }

    CSettingsDevice device;
    CQtUiHost host;
    std::unique_ptr<CMainFrame> frame;
};

}  // namespace

TEST_F(GuiSettings, EveryRowOfTheTableShowsTheRecord) {
    CLPGSettings s;
    s.m_devInfo.m_injCount = 4;
    s.m_base.m_switchRPM = 1500;
    s.m_base.m_emulatorDelay = 0.3;
    s.m_advancedSetup.m_advancedFlags = 0x08;  // CNG, standard sensor
    s.m_adv.m_injectorType = 16;
    s.m_adv.m_flags = 0x04;                    // cut-off only
    s.m_base.m_maxRPMHigh = 7900;
    s.m_adv.m_injGroups = {0x05, 0x0A, 0, 0, 0, 0, 0, 0};
    s.m_sensorsSetup.m_temprLPGSensor = 3;
    device.setRecord(s);
    CSettingsView* v = open();
    ASSERT_NE(v, nullptr);
    for (const SSettingsRow& r : settingsRows()) {
        SCOPED_TRACE(std::string(r.key));
        if (r.control == ESettingsControl::CheckBox) {
            ASSERT_NE(v->checkBox(r.row), nullptr);
            EXPECT_EQ(v->checkBox(r.row)->isChecked(), rowValue(s, r.row) == 1.0);
            EXPECT_FALSE(v->checkBox(r.row)->text().isEmpty());
            continue;
        }
        ASSERT_NE(v->list(r.row), nullptr);
        EXPECT_EQ(v->list(r.row)->count(), static_cast<int>(offeredValues(r).size()));
        EXPECT_EQ(v->list(r.row)->currentData().toDouble(), *rowValue(s, r.row));
        EXPECT_EQ(v->list(r.row)->isVisible(), r.shown);
        EXPECT_EQ(v->label(r.row)->isVisible(), r.shown);
    }
    EXPECT_EQ(shown(v, ESettingsRow::EmulatorDelay), QStringLiteral("0.3"));
    EXPECT_EQ(shown(v, ESettingsRow::FuelType), QStringLiteral("CNG"));
    EXPECT_EQ(shown(v, ESettingsRow::PressureSensor), QStringLiteral("MPX 01 (STANDARD)"));
    EXPECT_EQ(shown(v, ESettingsRow::InjectionPattern), QString::fromUtf8("Półsekwencja"));
    EXPECT_EQ(shown(v, ESettingsRow::GasTemprSensor), QStringLiteral("2.2 kOhm"));
    EXPECT_EQ(v->label(ESettingsRow::SwitchRpm)->text(), QString::fromUtf8("Obroty przełączania"));
    EXPECT_TRUE(device.changes().empty()) << "showing the record writes nothing";
}

TEST_F(GuiSettings, TheAdvancedColumnIsDisabledNotHiddenAndStaysChosen) {
    CSettingsView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->advancedBox()->isChecked());
    for (const SSettingsRow& r : settingsRows()) {
        QWidget* w = r.control == ESettingsControl::CheckBox ? static_cast<QWidget*>(v->checkBox(r.row))
                                                             : static_cast<QWidget*>(v->list(r.row));
        EXPECT_EQ(w->isEnabled(), !r.advanced) << r.key;
        if (r.shown)
            EXPECT_TRUE(w->isVisible()) << r.key;
        if (r.advanced && v->label(r.row))
            EXPECT_FALSE(v->label(r.row)->isEnabled()) << r.key;
    }
    v->advancedBox()->click();
    EXPECT_TRUE(v->list(ESettingsRow::MaxRpm)->isEnabled());
    EXPECT_TRUE(v->label(ESettingsRow::MaxRpm)->isEnabled());
    EXPECT_TRUE(v->checkBox(ESettingsRow::PetrolCutOff)->isEnabled());

    // Another screen and back: a fresh view, the same choice.
    frame->onCommand(kCmdDisplay);
    v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->advancedBox()->isChecked());
    EXPECT_TRUE(v->list(ESettingsRow::MaxRpm)->isEnabled());
    v->advancedBox()->click();
    EXPECT_FALSE(v->list(ESettingsRow::MaxRpm)->isEnabled());
    EXPECT_FALSE(frame->screenState().settingsAdvanced);
    EXPECT_TRUE(device.changes().empty());
}

TEST_F(GuiSettings, AValueNoItemHasIsShownMarkedAndARefillKeepsIt) {
    CLPGSettings s;
    s.m_devInfo.m_injCount = 6;
    s.m_base.m_switchTempr = 40;
    s.m_adv.m_injGroups = {0xFF, 0, 0, 0, 0, 0, 0, 0};
    device.setRecord(s);
    CSettingsView* v = open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(shown(v, ESettingsRow::SwitchTempr), QStringLiteral("40"));
    EXPECT_EQ(shown(v, ESettingsRow::InjectionPattern), QStringLiteral("Niesekwencja"));
    const int offered = v->list(ESettingsRow::SwitchTempr)->count();

    // 71 °C is beyond the list: shown as it is, marked, in its place after 70,
    // never as a neighbour. A pattern that is none of the three has no value to
    // show and leaves the list.
    s.m_base.m_switchTempr = 71;
    s.m_adv.m_cutOffExitDelay = 30.5;  // half seconds beyond the list's 5.0
    s.m_adv.m_injGroups = {0x01, 0x01, 0, 0, 0, 0, 0, 0};
    device.setRecord(s);
    v->refreshView();
    QComboBox* tempr = v->list(ESettingsRow::SwitchTempr);
    EXPECT_EQ(shown(v, ESettingsRow::SwitchTempr), QStringLiteral("71 *"));
    EXPECT_EQ(tempr->currentData().toDouble(), 71.0);
    EXPECT_EQ(tempr->count(), offered + 1);
    EXPECT_EQ(tempr->currentIndex(), tempr->count() - 1);
    EXPECT_EQ(shown(v, ESettingsRow::ReturnToGas), QStringLiteral("30.5 *"));
    EXPECT_EQ(shown(v, ESettingsRow::InjectionPattern), QStringLiteral("Niesekwencja"));

    // A language change refills every list in place and marks the value again.
    frame->languageAction(kEnglish)->trigger();
    v = dynamic_cast<CSettingsView*>(frame->activeView());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(shown(v, ESettingsRow::SwitchTempr), QStringLiteral("71 *"));
    EXPECT_EQ(v->list(ESettingsRow::SwitchTempr)->count(), offered + 1);
    EXPECT_EQ(shown(v, ESettingsRow::InjectionPattern), QStringLiteral("Non-sequential"));
    EXPECT_EQ(v->label(ESettingsRow::SwitchRpm)->text(), QStringLiteral("Changeover RPM"));
    EXPECT_TRUE(device.changes().empty());

    // Choosing an offered item writes it, and the marked item goes.
    choose(v, ESettingsRow::SwitchTempr, QStringLiteral("40"));
    ASSERT_EQ(device.changes().size(), 1u);
    EXPECT_EQ(device.changes()[0], std::make_pair(ESettingsRow::SwitchTempr, 40.0));
    EXPECT_EQ(shown(v, ESettingsRow::SwitchTempr), QStringLiteral("40"));
    EXPECT_EQ(v->list(ESettingsRow::SwitchTempr)->count(), offered);
}

TEST_F(GuiSettings, ChangesRunOnTheWorkerAndAFailureIsShown) {
    CSettingsView* v = open();
    ASSERT_NE(v, nullptr);
    choose(v, ESettingsRow::SwitchRpm, QStringLiteral("1500"));
    v->checkBox(ESettingsRow::InjectorWarming)->click();
    auto c = device.changes();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0], std::make_pair(ESettingsRow::SwitchRpm, 1500.0));
    EXPECT_EQ(c[1], std::make_pair(ESettingsRow::InjectorWarming, 0.0));
    EXPECT_FALSE(device.changedOnUiThread);

    // Refused: the message, and the list shows the value the record still holds.
    device.outcome = CSettingsDevice::O::Failed;
    CBoxAnswerer answerer;
    choose(v, ESettingsRow::SwitchRpm, QStringLiteral("2000"));
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("ORBINA Q385"));
    EXPECT_EQ(answerer.seen[0].text, QString::fromUtf8("Nie powiodło się wpisanie ustawień do urządzenia!"));
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(shown(v, ESettingsRow::SwitchRpm), QStringLiteral("1500"));
    // An advanced check box takes clicks only while the column is enabled.
    v->checkBox(ESettingsRow::PetrolCutOff)->click();
    EXPECT_EQ(answerer.seen.size(), 1u);
    v->advancedBox()->click();
    v->checkBox(ESettingsRow::PetrolCutOff)->click();
    ASSERT_EQ(answerer.seen.size(), 2u);
    EXPECT_FALSE(v->checkBox(ESettingsRow::PetrolCutOff)->isChecked()) << "back to the stored bit";

    // The link down: the new selection stays until the next refresh.
    device.outcome = CSettingsDevice::O::NotConnected;
    choose(v, ESettingsRow::SwitchRpm, QStringLiteral("2500"));
    EXPECT_EQ(answerer.seen.size(), 2u) << "nothing to say";
    EXPECT_EQ(shown(v, ESettingsRow::SwitchRpm), QStringLiteral("2500"));
    v->refreshView();
    EXPECT_EQ(shown(v, ESettingsRow::SwitchRpm), QStringLiteral("1500"));
    EXPECT_EQ(device.changes().size(), 5u);
}

TEST_F(GuiSettings, EveryTextFitsInEveryLanguageAtBothSizes) {
    for (QSize size : {QSize(1024, 746), QSize(800, 580)}) {
        screenInfo().init(size.width(), size.height(), size.width(), size.height());
        frame = std::make_unique<CMainFrame>(device, host);
        frame->resize(size);
        frame->show();
        frame->screenState().settingsAdvanced = true;
        for (int lang = 0; lang < kLanguageCount; ++lang) {
            setUiLanguage(lang);
            frame->refreshTexts();
            CSettingsView* v = open();
            ASSERT_NE(v, nullptr);
            SCOPED_TRACE(uiLanguageCode(lang).toStdString() + " " + std::to_string(size.width()));
            std::vector<QRect> placed = {v->advancedBox()->geometry()};
            for (const SSettingsRow& r : settingsRows()) {
                if (!r.shown)
                    continue;
                SCOPED_TRACE(std::string(r.key));
                if (QCheckBox* c = v->checkBox(r.row)) {
                    EXPECT_TRUE(v->rect().contains(c->geometry()));
                    EXPECT_GE(c->font().pixelSize(), 7);
                    EXPECT_LE(QFontMetrics(c->font()).horizontalAdvance(c->text()) + 20, c->width());
                    placed.push_back(c->geometry());
                    continue;
                }
                QLabel* l = v->label(r.row);
                QComboBox* b = v->list(r.row);
                EXPECT_TRUE(v->rect().contains(l->geometry()));
                EXPECT_TRUE(v->rect().contains(b->geometry()));
                EXPECT_FALSE(l->geometry().intersects(b->geometry()));
                EXPECT_GE(l->font().pixelSize(), 7);
                EXPECT_TRUE(textFits(l->font(), l->size(), l->text(), true)) << l->text().toStdString();
                placed.push_back(l->geometry());
                placed.push_back(b->geometry());
                for (int i = 0; i < b->count(); ++i)
                    EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->itemText(i)), b->width() - 16)
                        << b->itemText(i).toStdString();
            }
            for (size_t i = 0; i < placed.size(); ++i)
                for (size_t j = i + 1; j < placed.size(); ++j)
                    EXPECT_FALSE(placed[i].intersects(placed[j])) << i << " " << j;
        }
        frame.reset();
    }
    setUiLanguage(0);
}

// ---- on the document and the simulated controller ----------------------------------------------

namespace {

class GuiSettingsSim : public CSimWindowTest {
protected:
    void SetUp() override {
        SSimOptions o;
        o.seed = 9;
        startWindow(o, true);
    }
    void TearDown() override {
        CSimWindowTest::TearDown();
        setCngSwitch(false);
    }
    CLPGSettings held() const {
        CLPGSettings s;
        decodeSensors(sim->block(ESimBlock::Sensors).data(), s);
        decodeBase(sim->block(ESimBlock::Base).data(), s, s.m_sensorsSetup.m_temprEngineSensor,
                   s.m_sensorsSetup.m_temprLPGSensor);
        decodeExtended(sim->block(ESimBlock::Extended).data(), s);
        return s;
    }

};

}  // namespace

TEST_F(GuiSettingsSim, ChangesReachTheControllerAndARefusalShowsWhatItHolds) {
    frame->onCommand(kCmdSettings);
    auto* v = dynamic_cast<CSettingsView*>(frame->activeView());
    ASSERT_NE(v, nullptr);
    choose(v, ESettingsRow::SwitchRpm, QStringLiteral("1500"));
    EXPECT_EQ(held().m_base.m_switchRPM, 1500);

    // The fuel goes through petrol and a reset; the window keeps painting and
    // the texts follow the CNG installation.
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    clock.start();
    probe.start();
    choose(v, ESettingsRow::FuelType, QStringLiteral("CNG"));
    probe.stop();
    EXPECT_LT(longest, kMaxEventLoopStallMs) << "longest stall of the event loop, ms";
    EXPECT_EQ(held().m_advancedSetup.m_advancedFlags & 0x08, 0x08);
    ASSERT_TRUE(waitFor([&] {
        auto* now = dynamic_cast<CSettingsView*>(frame->activeView());
        return now && now->label(ESettingsRow::InjectorType)->text() == QStringLiteral("Wtryskiwacze CNG");
    }, 2000));

    // The controller refuses the base block: the sensor change stops there,
    // and the screen shows the sensor the controller still has.
    sim->refuseWrites(ESimBlock::Base, true);
    CBoxAnswerer answerer;
    choose(v, ESettingsRow::ReducerTemprSensor, QStringLiteral("2.2 kOhm"));
    QComboBox* sensor = v->list(ESettingsRow::ReducerTemprSensor);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QString::fromUtf8("Nie powiodło się wpisanie ustawień do urządzenia!"));
    EXPECT_EQ(sensor->currentText(), QStringLiteral("ORBINA 10 kOhm"));
    EXPECT_EQ(doc->settings().m_sensorsSetup.m_temprEngineSensor, 0);
    EXPECT_EQ(held().m_sensorsSetup.m_temprEngineSensor, 0);
    EXPECT_EQ(sim->requestCount(9), 0u) << "no sensors write after the refused base";
}

// A value written is shown as the controller then holds it, read back after the
// write; a value the controller holds that the list lacks is shown, marked.
TEST_F(GuiSettingsSim, AWrittenValueIsShownAsReadBackAndAHeldValueTheListLacksIsMarked) {
    frame->onCommand(kCmdSettings);
    auto* v = dynamic_cast<CSettingsView*>(frame->activeView());
    ASSERT_NE(v, nullptr);
    QComboBox* tempr = v->list(ESettingsRow::SwitchTempr);
    // A degree the standard sensor holds and the 2.2 kOhm sensor does not.
    const SSettingsRow& row = settingsRow(ESettingsRow::SwitchTempr);
    const std::vector<double> coarse = temperatureValues(row, 3);
    double degree = -1;
    for (double d : temperatureValues(row, 0))
        if (d >= 20 && std::find(coarse.begin(), coarse.end(), d) == coarse.end()) {
            degree = d;
            break;
        }
    ASSERT_GE(degree, 0) << "the 2.2 kOhm column skips degrees";
    choose(v, ESettingsRow::SwitchTempr, QString::number(int(degree)));
    EXPECT_EQ(held().m_base.m_switchTempr, degree);
    EXPECT_EQ(tempr->currentText(), QString::number(int(degree)));

    // The 2.2 kOhm sensor stores the temperature in its own column: the
    // controller then holds another degree, and the list shows that one, read
    // back, among the degrees this sensor can hold.
    choose(v, ESettingsRow::ReducerTemprSensor, QStringLiteral("2.2 kOhm"));
    const double now = held().m_base.m_switchTempr;
    EXPECT_NE(now, degree);
    EXPECT_EQ(doc->settings().m_base.m_switchTempr, now) << "the record holds what was read back";
    EXPECT_EQ(tempr->currentText(), QString::number(int(now)));
    EXPECT_EQ(tempr->currentData().toDouble(), now);
    EXPECT_EQ(tempr->count(), static_cast<int>(coarse.size())) << "the 2.2 kOhm sensor's degrees";
    EXPECT_EQ(tempr->findText(QString::number(int(degree))), -1);

    // Another tool left 71 °C in the controller (standard sensor again).
    choose(v, ESettingsRow::ReducerTemprSensor, QStringLiteral("ORBINA 10 kOhm"));
    std::vector<uint8_t> base = sim->block(ESimBlock::Base);
    base[6] = temperatureToRaw(71, 0);
    ASSERT_TRUE(sim->setBlock(ESimBlock::Base, base));
    ASSERT_TRUE(doc->readBase());
    v->refreshView();
    EXPECT_EQ(tempr->currentText(), QStringLiteral("71 *"));
    EXPECT_EQ(tempr->currentData().toDouble(), 71.0);
}
