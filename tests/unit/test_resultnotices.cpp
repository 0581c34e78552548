// The results the door hands the faces (a fuel switch, a setting change, a
// report written) carry what they have to say as notices: message ids and
// verbatim pieces, put into words by the face that shows them. A result made
// while one language is chosen reads in the language chosen when it is shown.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/lpgdevdoc.h"
#include "doc_fixture.h"
#include "lang/language.h"
#include "lang/notice.h"
#include "recording_uihost.h"
#include "screens/devicedoor.h"
#include "screens/settingseditor.h"
#include "screens/settingstable.h"
#include "workshop/report.h"

namespace {

class ResultNotices : public CDocFixture<CRecordingUiHost> {
protected:
    CDeviceDoor m_door{m_doc};
};

}  // namespace

TEST_F(ResultNotices, AreWordedInTheLanguageTheFaceShowsThemIn) {
    CSimController& sim = addSim();
    ASSERT_TRUE(m_door.connect());
    const std::string unwritable = m_dir.path() + "/no-such-dir/report.html";
    struct SCase {
        const char* name;
        std::function<CNotice()> make;  // run with Polish chosen
        std::string polish, english;    // the notice's text in each, from its start
        EMsgIcon icon;
    };
    const SCase cases[] = {
        {"fuel switch",
         [&] {
             sim.refuseNext(100);
             const SFuelSwitchResult r = m_door.switchFuel(EFuelSwitch::Lpg);
             sim.refuseNext(0);
             EXPECT_FALSE(r.done);
             return r.notice;
         },
         "Nie powiodło się przełączenie na LPG!", "Could not switch to LPG!", EMsgIcon::Error},
        {"setting change",
         [&] {
             sim.refuseWrites(ESimBlock::Base, true);
             const std::optional<double> held = rowValue(m_door.record(), ESettingsRow::SwitchRpm);
             const SSettingChange r = m_door.changeSetting(ESettingsRow::SwitchRpm, held == 1700 ? 2000 : 1700);
             sim.refuseWrites(ESimBlock::Base, false);
             EXPECT_EQ(r.outcome, SSettingChange::EOutcome::Failed);
             return r.notice;
         },
         "Nie powiodło się wpisanie ustawień do urządzenia!", "Could not write the settings to the controller!",
         EMsgIcon::Error},
        {"report",
         [&] {
             SReportData data;
             const SReportWrite r = writeReportHtml(data, unwritable, kPolish);
             EXPECT_FALSE(r.ok);
             return r.notice;
         },
         "Nie można zapisać raportu: " + unwritable + ": ", "The report cannot be written: " + unwritable + ": ",
         EMsgIcon::Error},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        setCurrentLanguage(kPolish);
        const CNotice notice = c.make();
        EXPECT_EQ(notice.icon(), c.icon);
        EXPECT_EQ(noticeText(notice).rfind(c.polish, 0), 0u) << noticeText(notice);
        setCurrentLanguage(kEnglish);
        EXPECT_EQ(noticeText(notice).rfind(c.english, 0), 0u) << noticeText(notice);
    }
}
