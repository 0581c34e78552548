// The settings screen's change procedure against the simulated controller on a
// pseudo-terminal: what goes on the wire for each kind of row, that the value
// already held sends nothing, the derived fields as the controller stores them,
// the first failing step ends the sequence, and afterwards the record holds what
// the controller holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/lpgdevdoc.h"
#include "data/blockcodec.h"
#include "lang/language.h"
#include "lang_fixture.h"
#include "platform/portcatalogue.h"
#include "recording_uihost.h"
#include "screens/settingseditor.h"
#include "sim_port.h"
#include "simcontroller.h"

namespace {

// Requests as the tests name them: a query by its code, any other command as 1000 + command.
constexpr int kCmd(int command) { return 1000 + command; }
constexpr int kQueryBase = 7;
constexpr int kWriteBase = kCmd(3), kWriteAdv = kCmd(4), kWriteSensors = kCmd(9), kWriteExtended = kCmd(26);
constexpr int kQueryPetrol = 2, kQuerySample = 36, kQueryRestart = 10;

class SettingsEditorTest : public ::testing::Test {
protected:
    void start(SSimOptions o = {}) {
        setCurrentLanguage(kPolish);
        setCngSwitch(false);
        o.seed = 5;
        // The controller answers petrol at once, so the petrol waits are short.
        o.fuelDelayMin = std::chrono::milliseconds(0);
        o.fuelDelayMax = std::chrono::milliseconds(0);
        m_sim = startSimOnPort(m_doc.port(), o);
        m_doc.setUiHost(&m_host);
        ASSERT_TRUE(m_doc.readAllSettings());
        m_sim->clearRequests();
    }
    void TearDown() override {
        m_doc.port().close();
        if (m_sim)
            m_sim->stop();
    }

    std::vector<int> requests() const {
        std::vector<int> out;
        for (const SSimRequest& r : m_sim->requests())
            out.push_back(r.command == 2 ? r.query : kCmd(r.command));
        return out;
    }
    // The requests without the live samples the petrol wait polls with.
    std::vector<int> requestsWithoutSamples() const {
        std::vector<int> out = requests();
        out.erase(std::remove(out.begin(), out.end(), kQuerySample), out.end());
        return out;
    }
    size_t count(int request) const {
        std::vector<int> r = requests();
        return static_cast<size_t>(std::count(r.begin(), r.end(), request));
    }
    // The settings as the controller holds them, decoded as the program decodes them.
    CLPGSettings held() const {
        CLPGSettings s;
        s.m_devInfo = m_doc.settings().m_devInfo;
        decodeSensors(m_sim->block(ESimBlock::Sensors).data(), s);
        decodeBase(m_sim->block(ESimBlock::Base).data(), s, s.m_sensorsSetup.m_temprEngineSensor,
                   s.m_sensorsSetup.m_temprLPGSensor);
        decodeAdv(m_sim->block(ESimBlock::Advanced).data(), s, s.m_sensorsSetup.m_temprEngineSensor);
        decodeExtended(m_sim->block(ESimBlock::Extended).data(), s);
        return s;
    }

    CLangStateGuard m_lang;
    CRecordingUiHost m_host;
    CLPGDevDoc m_doc;
    std::unique_ptr<CSimController> m_sim;
};

using O = SSettingChange::EOutcome;

}  // namespace

TEST_F(SettingsEditorTest, TheValueAlreadyHeldSendsNothing) {
    start();
    const CLPGSettings& s = m_doc.settings();
    const ESettingsRow rows[] = {ESettingsRow::SwitchRpm, ESettingsRow::FuelType, ESettingsRow::MaxRpm,
                                 ESettingsRow::MinGasRpm, ESettingsRow::InjectionPattern,
                                 ESettingsRow::ReducerTemprSensor, ESettingsRow::EmulatorDelay};
    for (ESettingsRow row : rows) {
        SCOPED_TRACE(std::string(settingsRow(row).key));
        std::optional<double> v = rowValue(s, row);
        ASSERT_TRUE(v);
        SSettingChange c = changeSetting(m_doc, row, *v);
        EXPECT_EQ(c.outcome, O::Unchanged);
        EXPECT_TRUE(c.ok());
    }
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(m_host.messages.empty());
}

TEST_F(SettingsEditorTest, EachKindOfSequenceOnTheWire) {
    start();
    struct SCase {
        ESettingsRow row;
        double value;
        std::vector<int> wire;  // without the live samples of the petrol waits
    };
    // Every write is followed by the read-back of its groups (sensors first):
    // base 7, advanced 8, sensors 14, extended 34.
    const SCase cases[] = {
        {ESettingsRow::SwitchRpm, 1500, {kWriteBase, 7}},
        {ESettingsRow::WarmingTime, 40, {kWriteAdv, 8}},
        {ESettingsRow::MinGasRpm, 800, {kWriteExtended, 34}},
        {ESettingsRow::GasTemprSensor, 3, {kWriteBase, kWriteAdv, kWriteSensors, 14, 7, 8}},
        // Petrol first, the group, then the reset (which waits for petrol again).
        {ESettingsRow::FuelType, 1, {kQueryPetrol, kWriteExtended, kQueryPetrol, kQueryRestart, 34}},
        {ESettingsRow::InjectionPattern, 1, {kQueryPetrol, kWriteAdv, kQueryPetrol, kQueryRestart, 8}},
        // A check box has no unchanged test: ticking it twice writes twice.
        {ESettingsRow::PetrolCutOff, 0, {kWriteAdv, 8}},
        {ESettingsRow::PetrolCutOff, 0, {kWriteAdv, 8}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(settingsRow(c.row).key));
        m_sim->clearRequests();
        SSettingChange r = changeSetting(m_doc, c.row, c.value);
        EXPECT_EQ(r.outcome, O::Written);
        EXPECT_TRUE(r.readBack);
        EXPECT_EQ(requestsWithoutSamples(), c.wire);
        EXPECT_EQ(rowValue(m_doc.settings(), c.row), c.value);
        EXPECT_EQ(rowValue(held(), c.row), c.value) << "the controller holds it";
    }
    EXPECT_TRUE(m_host.messages.empty());
    EXPECT_TRUE(cngSwitch()) << "the texts follow the CNG installation";
    // The petrol switch and the reset showed their own wait windows.
    EXPECT_NE(std::find(m_host.waits.begin(), m_host.waits.end(), "Przełączenie na benzynę..."), m_host.waits.end());
    EXPECT_NE(std::find(m_host.waits.begin(), m_host.waits.end(), "Resetowanie sterownika CNG..."), m_host.waits.end());
    EXPECT_EQ(m_host.openWaits, 0);
}

TEST_F(SettingsEditorTest, DerivedFieldsAsTheControllerStoresThem) {
    struct SCase {
        int injectors;
        ESettingsRow row;
        double value;
    };
    const SCase cases[] = {
        {4, ESettingsRow::MaxRpm, 7900}, {4, ESettingsRow::MaxRpm, 8000},
        {4, ESettingsRow::MinGasRpm, 600}, {4, ESettingsRow::MinGasRpm, 500},
        {4, ESettingsRow::InjectionPattern, 1}, {4, ESettingsRow::InjectorType, 17},
        {6, ESettingsRow::InjectionPattern, 0},
    };
    int injectors = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(settingsRow(c.row).key) + "=" + std::to_string(c.value));
        if (c.injectors != injectors) {
            TearDown();
            m_doc.setConnected(false);
            SSimOptions o;
            o.injectors = c.injectors;
            start(o);
            injectors = c.injectors;
            // Start from another pattern, so that "full" is a change.
            if (c.row == ESettingsRow::InjectionPattern)
                ASSERT_EQ(changeSetting(m_doc, c.row, 2).outcome, O::Written);
        }
        ASSERT_EQ(changeSetting(m_doc, c.row, c.value).outcome, O::Written);
        const CLPGSettings h = held();
        const CLPGSettings& s = m_doc.settings();
        EXPECT_EQ(h.m_base.m_maxRPMHigh, s.m_base.m_maxRPMHigh);
        EXPECT_EQ(h.m_base.m_maxRPMLow, s.m_base.m_maxRPMLow);
        EXPECT_EQ(h.m_base.m_flags, s.m_base.m_flags);
        EXPECT_EQ(h.m_advancedSetup.m_advancedFlags, s.m_advancedSetup.m_advancedFlags);
        EXPECT_EQ(h.m_advancedSetup.m_minimalLPGRPM, s.m_advancedSetup.m_minimalLPGRPM);
        EXPECT_EQ(h.m_adv.m_injGroups, s.m_adv.m_injGroups);
        EXPECT_EQ(h.m_adv.m_pwm, s.m_adv.m_pwm);
        EXPECT_EQ(h.m_adv.m_pwmOffset, s.m_adv.m_pwmOffset);
        EXPECT_EQ(h.m_adv.m_injectorWarmingImpulse, s.m_adv.m_injectorWarmingImpulse);
        if (c.row == ESettingsRow::InjectorType) {
            EXPECT_EQ(h.m_adv.m_pwm, 30);
            EXPECT_EQ(h.m_adv.m_pwmOffset, 2.5);
        }
    }
    // The six-injector pattern, as the controller holds it.
    const CLPGSettings h = held();
    EXPECT_EQ(h.m_adv.m_injGroups, (std::array<uint8_t, 8>{0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0, 0}));
}

TEST_F(SettingsEditorTest, MaxRpmBitAndLowValueOnTheWire) {
    start();
    struct SCase {
        double value;
        double high, low;
        int bit;  // m_base.m_flags & 0x02 as the controller holds it
    };
    const SCase cases[] = {{7900, 7900, 6900, 0x02}, {8000, 8000, 7000, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.value);
        ASSERT_EQ(changeSetting(m_doc, ESettingsRow::MaxRpm, c.value).outcome, O::Written);
        const CLPGSettings h = held();
        EXPECT_EQ(h.m_base.m_maxRPMHigh, c.high);
        EXPECT_EQ(h.m_base.m_maxRPMLow, c.low);
        EXPECT_EQ(h.m_base.m_flags & 0x02, c.bit);
    }
}

TEST_F(SettingsEditorTest, FailingBaseWriteAfterASensorChangeStopsAndReadsBack) {
    start();
    ASSERT_EQ(m_doc.settings().m_sensorsSetup.m_temprEngineSensor, 0);
    const double temprBefore = m_doc.settings().m_base.m_switchTempr;
    m_sim->refuseWrites(ESimBlock::Base, true);
    SSettingChange r = changeSetting(m_doc, ESettingsRow::ReducerTemprSensor, 3);
    EXPECT_EQ(r.outcome, O::Failed);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.failedStep, writeStep(EBlock::Base));
    EXPECT_EQ(noticeText(r.notice), "Nie powiodło się wpisanie ustawień do urządzenia!");
    EXPECT_EQ(r.notice.icon(), EMsgIcon::Error);
    EXPECT_TRUE(r.readBack);
    // Ten refused attempts, nothing after them; then the three groups read back,
    // sensors first.
    std::vector<int> want(10, kWriteBase);
    want.insert(want.end(), {14, 7, 8});
    EXPECT_EQ(requests(), want);
    EXPECT_EQ(count(kWriteAdv), 0u);
    EXPECT_EQ(count(kWriteSensors), 0u);
    // The record holds what the controller holds: the old sensor.
    EXPECT_EQ(m_doc.settings().m_sensorsSetup.m_temprEngineSensor, 0);
    EXPECT_EQ(m_doc.settings().m_base.m_switchTempr, temprBefore);
    EXPECT_EQ(m_doc.diagSettings().engineColumn, 0u);
    EXPECT_TRUE(m_host.messages.empty()) << "the caller shows the message";
}

TEST_F(SettingsEditorTest, FailingResetLeavesTheWrittenValueAndSaysSo) {
    start();
    m_sim->refuseQuery(kQueryRestart, true);
    SSettingChange r = changeSetting(m_doc, ESettingsRow::FuelType, 1);
    EXPECT_EQ(r.outcome, O::Failed);
    EXPECT_EQ(r.failedStep, kResetStep);
    EXPECT_EQ(noticeText(r.notice), "Nie powiodło się zresetowanie urządzenia!");
    EXPECT_TRUE(r.readBack);
    EXPECT_EQ(count(kWriteExtended), 1u);
    EXPECT_EQ(count(34), 1u) << "the extended block read back";
    // The controller took the new fuel before the reset failed.
    EXPECT_EQ(rowValue(m_doc.settings(), ESettingsRow::FuelType), 1.0);
    EXPECT_EQ(rowValue(held(), ESettingsRow::FuelType), 1.0);
    EXPECT_TRUE(cngSwitch());
}

TEST_F(SettingsEditorTest, RefusedGroupIsReadBackAndTheTextsFollowTheController) {
    start();
    m_sim->refuseWrites(ESimBlock::Extended, true);
    SSettingChange r = changeSetting(m_doc, ESettingsRow::FuelType, 1);
    EXPECT_EQ(r.outcome, O::Failed);
    EXPECT_EQ(r.failedStep, writeStep(EBlock::Extended));
    EXPECT_EQ(noticeText(r.notice), "Nie powiodło się wpisanie ustawień do urządzenia!");
    EXPECT_TRUE(r.readBack);
    EXPECT_EQ(count(kWriteExtended), 10u);
    EXPECT_EQ(count(kQueryRestart), 0u) << "no reset after the failed write";
    // The controller still runs on LPG, and so do the record and the texts.
    EXPECT_EQ(rowValue(m_doc.settings(), ESettingsRow::FuelType), 0.0);
    EXPECT_FALSE(cngSwitch());
}

TEST_F(SettingsEditorTest, LinkDown) {
    start();
    const CLPGSettings before = m_doc.settings();
    m_doc.setConnected(false);
    // A list does nothing at all.
    SSettingChange r = changeSetting(m_doc, ESettingsRow::SwitchRpm, 2000);
    EXPECT_EQ(r.outcome, O::NotConnected);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.notice.empty());
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(m_doc.settings(), before);

    // A check box tries its write, which fails; with no way to read back, the
    // record keeps the bit the controller still has.
    m_sim->setSilent(true);
    r = changeSetting(m_doc, ESettingsRow::InjectorWarming, 0);
    EXPECT_EQ(r.outcome, O::Failed);
    EXPECT_EQ(r.failedStep, writeStep(EBlock::Adv));
    EXPECT_EQ(noticeText(r.notice), "Nie powiodło się wpisanie ustawień do urządzenia!");
    EXPECT_FALSE(r.readBack);
    EXPECT_EQ(count(kWriteAdv), 10u);
    EXPECT_EQ(count(8), 0u) << "no read-back with the link down";
    EXPECT_EQ(m_doc.settings(), before);
}

TEST_F(SettingsEditorTest, AnErrorObjectOfThePortEndsTheSequenceWithItsText) {
    start();
    const CLPGSettings before = m_doc.settings();
    // The port goes away under a connected document: the write raises.
    m_doc.port().close();
    SSettingChange r = changeSetting(m_doc, ESettingsRow::SwitchTempr, 50);
    EXPECT_EQ(r.outcome, O::Failed);
    EXPECT_FALSE(r.failedStep.has_value());
    EXPECT_EQ(r.notice.icon(), EMsgIcon::None);
    EXPECT_FALSE(r.notice.empty());
    EXPECT_NE(noticeText(r.notice), "Nie powiodło się wpisanie ustawień do urządzenia!");
    EXPECT_FALSE(r.readBack);
    // Nothing reached the controller, so the record keeps what it holds.
    EXPECT_EQ(m_doc.settings(), before);
    EXPECT_TRUE(requests().empty());
}

// A group written whole must hold the controller's other fields: one that was
// not read in this connection is read first, and nothing is written while it
// cannot be.
TEST_F(SettingsEditorTest, AGroupNotReadInThisConnectionIsReadBeforeItIsWritten) {
    start();
    using G = EBlock;
    const double rpm = *rowValue(m_doc.settings(), ESettingsRow::SwitchRpm);
    const double wanted = rpm == 1500 ? 1600 : 1500;
    m_doc.noteGroupWritten(G::Base, false);  // as after a failed read at connection
    ASSERT_FALSE(m_doc.isGroupRead(G::Base));

    m_sim->refuseReads(ESimBlock::Base, 10);
    SSettingChange c = changeSetting(m_doc, ESettingsRow::SwitchRpm, wanted);
    EXPECT_EQ(c.outcome, O::Failed);
    EXPECT_EQ(noticeText(c.notice), "Nic nie zapisano: nie można odczytać ze sterownika grup ustawień, które zapis musi "
                         "zachować: m_base");
    for (int r : requests())
        EXPECT_EQ(r, kQueryBase) << "only reads of the base group";
    EXPECT_EQ(*rowValue(m_doc.settings(), ESettingsRow::SwitchRpm), rpm) << "the record keeps the old value";

    m_sim->clearRequests();
    c = changeSetting(m_doc, ESettingsRow::SwitchRpm, wanted);
    EXPECT_EQ(c.outcome, O::Written) << noticeText(c.notice);
    EXPECT_EQ(count(kQueryBase), 2u) << "read first, and read back after the write";
    EXPECT_TRUE(m_doc.isGroupRead(G::Base));
    EXPECT_EQ(held().m_base.m_switchRPM, wanted);
}

// What the controller took, not what was asked: after a successful write the
// record holds the group as read back. A degree the 2.2 kOhm sensor's column
// cannot hold (no list offers it) is written as the next row and read back as
// the degree that row holds.
TEST_F(SettingsEditorTest, AfterAWriteTheRecordHoldsWhatTheControllerReadsBack) {
    start();
    ASSERT_EQ(changeSetting(m_doc, ESettingsRow::ReducerTemprSensor, 3).outcome, O::Written);
    const SSettingsRow& row = settingsRow(ESettingsRow::SwitchTempr);
    const std::vector<double> holdable = temperatureValues(row, 3);
    double skipped = -1;
    for (double d = 20; d <= 70 && skipped < 0; ++d)
        if (std::find(holdable.begin(), holdable.end(), d) == holdable.end())
            skipped = d;
    ASSERT_GE(skipped, 0);
    m_sim->clearRequests();
    SSettingChange r = changeSetting(m_doc, ESettingsRow::SwitchTempr, skipped);
    EXPECT_EQ(r.outcome, O::Written);
    EXPECT_TRUE(r.readBack);
    EXPECT_EQ(requestsWithoutSamples(), (std::vector<int>{kWriteBase, kQueryBase}));
    const double now = *rowValue(m_doc.settings(), ESettingsRow::SwitchTempr);
    EXPECT_NE(now, skipped);
    EXPECT_EQ(now, held().m_base.m_switchTempr);
    EXPECT_NE(std::find(holdable.begin(), holdable.end(), now), holdable.end());

    // A read-back that does not come: the write stands, the record keeps the
    // value written, and the group is marked for a read before the next write.
    m_sim->dropReads(ESimBlock::Base, 10);
    r = changeSetting(m_doc, ESettingsRow::SwitchRpm, 1700);
    EXPECT_EQ(r.outcome, O::Written);
    EXPECT_FALSE(r.readBack);
    EXPECT_EQ(held().m_base.m_switchRPM, 1700);
    EXPECT_FALSE(m_doc.isGroupRead(EBlock::Base));
}

TEST_F(SettingsEditorTest, ExtendedRowsOnFirmwareBeforeTwoAreRefusedBeforeAnythingIsSent) {
    SSimOptions o;
    o.version = 0x105;
    start(o);
    int refused = 0;
    for (const SSettingsRow& row : settingsRows()) {
        const std::vector<EBlock> groups = writtenGroups(row);
        if (std::find(groups.begin(), groups.end(), EBlock::Extended) == groups.end())
            continue;
        SCOPED_TRACE(std::string(row.key));
        const std::vector<SOfferedValue> offered = offeredValues(row);
        ASSERT_FALSE(offered.empty());
        const CLPGSettings before = m_doc.settings();
        const SSettingChange c = changeSetting(m_doc, row.row, offered.back().value);
        EXPECT_EQ(c.outcome, O::Failed);
        EXPECT_EQ(noticeText(c.notice).find("Sterownik nie przechowuje tego ustawienia: "), 0u) << noticeText(c.notice);
        EXPECT_NE(noticeText(c.notice).find("To ustawienie wymaga oprogramowania sterownika w wersji 2.0 lub nowszej; wersja "
                                 "sterownika: 1.5"),
                  std::string::npos)
            << noticeText(c.notice);
        EXPECT_TRUE(requests().empty()) << "nothing sent, no petrol switch, no restart";
        EXPECT_EQ(m_doc.settings().m_advancedSetup.m_advancedFlags, before.m_advancedSetup.m_advancedFlags);
        EXPECT_EQ(m_doc.settings().m_advancedSetup.m_minimalLPGRPM, before.m_advancedSetup.m_minimalLPGRPM);
        ++refused;
    }
    EXPECT_EQ(refused, 3) << "fuel type, pressure sensor, minimum gas engine speed";
    // The base block is kept by every firmware.
    EXPECT_EQ(changeSetting(m_doc, ESettingsRow::SwitchRpm, 1500).outcome, O::Written);
}

// What the screen does after a change: a list that changed nothing keeps its
// selection; otherwise the record is shown again, a failure's message as it
// came, a value not read back named with a warning, and a fuel change makes
// every text follow.
TEST(SettingsChangeNotice, EachOutcomeGivesItsReloadMessageAndFuelFollowUp) {
    CLangStateGuard guard;
    setCurrentLanguage(kPolish);
    using O = SSettingChange::EOutcome;
    const std::string refused = "Nie powiodło się wpisanie ustawień do urządzenia!";
    const std::string notReadBack =
        "Wartość została zapisana, ale nie udało się jej odczytać ze sterownika; sprawdź połączenie i odczytaj "
        "ustawienia ponownie: Obroty przełączania";
    struct SCase {
        O outcome;
        ESettingsRow row;
        bool readBack;
        EMsgIcon icon;
        bool reload;
        std::string text;
        EMsgIcon shownIcon;
        bool fuel;
    };
    const SCase cases[] = {
        {O::NotConnected, ESettingsRow::FuelType, false, EMsgIcon::Error, false, "", EMsgIcon::Error, false},
        {O::Unchanged, ESettingsRow::FuelType, true, EMsgIcon::Error, false, "", EMsgIcon::Error, false},
        {O::Written, ESettingsRow::SwitchRpm, true, EMsgIcon::Error, true, "", EMsgIcon::Error, false},
        {O::Written, ESettingsRow::FuelType, true, EMsgIcon::Error, true, "", EMsgIcon::Error, true},
        {O::Written, ESettingsRow::SwitchRpm, false, EMsgIcon::Error, true, notReadBack, EMsgIcon::Warning, false},
        {O::Failed, ESettingsRow::SwitchRpm, false, EMsgIcon::Error, true, refused, EMsgIcon::Error, false},
        {O::Failed, ESettingsRow::FuelType, true, EMsgIcon::Warning, true, refused, EMsgIcon::Warning, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.outcome)) + " " + std::string(settingsRow(c.row).key));
        SSettingChange change;
        change.outcome = c.outcome;
        change.row = c.row;
        change.readBack = c.readBack;
        change.notice = CNotice(c.icon);
        if (c.outcome == O::Failed)
            change.notice.verbatim(refused);
        const SChangeNotice n = changeNotice(change, "Obroty przełączania");
        EXPECT_EQ(n.reload, c.reload);
        EXPECT_EQ(noticeText(n.notice), c.text);
        if (!c.text.empty())
            EXPECT_EQ(n.notice.icon(), c.shownIcon);
        EXPECT_EQ(n.fuelChanged, c.fuel);
    }
}
