/*
 * Fills an SReportData from the controller's settings, the program's configuration, the decoded
 * error text and a diagnosis of the visit's drive. reportDataFromDocument is the path for a
 * connected controller. It requires the settings groups, tries to refresh the working-time
 * statistics, calls fillReportFromSettings, and splits the error text into lines. fillReportHeader
 * and fillReportDriveAnalysis fill their own parts separately. Values are formatted through the
 * same helpers the screens use.
 */
#include "screens/reportfill.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/diagnosis.h"
#include "app/devicesession.h"
#include "link/lpgdevice.h"
#include "calib/autosetup.h"
#include "calib/injmap.h"
#include "errors/caught.h"
#include "lang/messages.h"
#include "lang/notice.h"
#include "lang/texttables.h"
#include "lang/translate.h"
#include "lang/utf.h"
#include "log/log.h"
#include "platform/registry.h"
#include "screens/devinfo.h"
#include "screens/settingstable.h"

std::vector<SReportRow> reportMainSettings(const CLPGSettings& s) {
    // The order of this array is the order of the report's main-settings table.
    static constexpr ESettingsRow kRows[] = {
        ESettingsRow::FuelType,       ESettingsRow::SwitchRpm,          ESettingsRow::SwitchTempr,
        ESettingsRow::InjectorType,   ESettingsRow::PressureSensor,     ESettingsRow::ReducerTemprSensor,
        ESettingsRow::GasTemprSensor, ESettingsRow::LambdaType,         ESettingsRow::PressureRef,
    };
    std::vector<SReportRow> rows;
    CSettingsTexts labels;
    for (ESettingsRow which : kRows) {
        const SSettingsRow& row = settingsRow(which);
        std::string label;
        // When the label lookup throws, runLogged returns false and the row's key is used as the
        // label, so one bad label does not stop the report.
        if (!runLogged("report label", [&] { label = labels.text(row.labelId); }))
            label = std::string(row.key);
        const std::optional<double> value = rowValue(s, which);
        // A row whose value the record does not give shows an em dash.
        rows.push_back({label, value ? listValueText(row, *value) : std::string("\u2014")});
    }
    return rows;
}

void fillReportFromSettings(SReportData& data, const CLPGSettings& s) {
    data.settings = s;
    const CDevInfo& d = s.m_devInfo;
    data.serial = textFrom8bit(d.m_serial);
    data.firmware = firmwareVersionText(d.m_version);
    data.productionDate = textFrom8bit(d.m_prodDate);

    const SMountDisplay m = mountDisplay(s.m_advancedSetup);
    data.installation.present = m.present;
    data.installation.date = m.date;
    data.installation.installer = m.name;
    data.installation.injectorSize = m.injectorSize;
    data.installation.engineCapacity = m.engineCapacity;

    data.mainSettings = reportMainSettings(s);

    // The cylinders the controller drives; all eight when it does not say.
    const int cylinders = d.m_injCount >= 1 && d.m_injCount <= kMainCorrCount ? d.m_injCount : kMainCorrCount;
    // Cleared first, so filling the same data twice does not append to older corrections.
    data.mainCorrections.clear();
    for (int i = 0; i < cylinders; ++i)
        data.mainCorrections.push_back(correctionText(s.m_mainCorr.m_mainCorr[static_cast<size_t>(i)]));

    CInjMapGrid grid;
    grid.loadFromSettings(s);
    // The grid's values are copied cell by cell, speed band by petrol band, into data.map.
    const auto cells = grid.values();
    for (int speed = 0; speed < kSpeedBands; ++speed)
        for (int petrol = 0; petrol < kPetrolBands; ++petrol)
            data.map[static_cast<size_t>(speed)][static_cast<size_t>(petrol)] = cells[speed][petrol];
    // The chart's points: whole percent, cut toward zero.
    for (int n = 1; n <= kReportCurveBands; ++n)
        data.curve[static_cast<size_t>(n - 1)] = static_cast<int>(std::trunc(s.setupTimes1(n)));

    const std::optional<uint32_t> left = remainingInspectionHours(s);
    // With no remaining hours the inspection-off text replaces the count.
    data.nextInspection = left ? std::to_string(*left) + " " + translateMessage(msg::kReportHoursOnGas)
                               : translateMessage(msg::kInspectionOff);
}

void fillReportHeader(SReportData& data) {
    data.workshopName = getWorkshopName();
    data.installerName = getInstallerName();
    data.date = todayMountDate();
}

std::vector<std::string> reportErrorLinesOf(const std::string& decoded) {
    std::vector<std::string> lines;
    const std::string orWord = translateMessage(msg::kOr);
    std::string line;
    // The loop runs one past the end so that the last line is flushed even without a trailing
    // newline. Carriage returns are dropped, so CRLF text splits like LF text.
    for (size_t i = 0; i <= decoded.size(); ++i) {
        if (i < decoded.size() && decoded[i] != '\n') {
            if (decoded[i] != '\r')
                line.push_back(decoded[i]);
            continue;
        }
        // Lines of only spaces are skipped. Other lines are trimmed of outer spaces, and a
        // translated "or" at the end is cut only when the line is longer than that word.
        const size_t a = line.find_first_not_of(' '), b = line.find_last_not_of(' ');
        if (a != std::string::npos) {
            std::string one = line.substr(a, b - a + 1);
            if (one.size() > orWord.size() && one.compare(one.size() - orWord.size(), orWord.size(), orWord) == 0)
                one.erase(one.size() - orWord.size());
            lines.push_back(one);
        }
        line.clear();
    }
    return lines;
}

bool reportDataFromDocument(IDeviceSession& session, SReportData& data) {
    CLPGDevice& device = session.device();
    // If a required group cannot be read, false is returned before anything in data is touched.
    if (!session.requireGroups(settingsGroups()))
        return false;
    // The working times for the inspection reminder; without them the
    // reminder is counted from what the connection read.
    if (!device.readStatistic())
        q385log::info("report: the working-time counters could not be read; the reminder counts from those of the connection");
    fillReportFromSettings(data, device.settings());
    std::string decoded;
    // On a failed read, errors is reset rather than keeping an earlier value, which is how the
    // report tells that they were not read.
    if (session.readErrors(decoded))
        data.errors = reportErrorLinesOf(decoded);
    else
        data.errors.reset();
    return true;
}

SReportDriveAnalysis reportDriveAnalysis(const SDiagnosis& d) {
    SReportDriveAnalysis a;
    a.minutes = d.seconds / 60.0;
    a.gas = d.coverage.gas;
    a.petrol = d.coverage.petrol;
    for (const SFinding& f : d.findings) {
        // Info findings are left out; each warning or fault becomes one line.
        if (f.severity == EFindingSeverity::Info)
            continue;
        std::string line = translateMessage(findingSeverityMessage(f.severity));
        if (f.cylinder)
            line += ", " + filledText(translateMessage(msg::kDiagCylinder), {std::to_string(*f.cylinder)});
        char span[64];
        // Times are rounded to whole seconds: a finding from 12.4 to 75.6 gives ", 12-76 s: ".
        std::snprintf(span, sizeof span, ", %.0f-%.0f s: ", f.fromS, f.toS);
        a.findings.push_back(line + span + noticeText(f.advice));
    }
    return a;
}

void fillReportDriveAnalysis(SReportData& data, const TDrive& drive, const CLPGSettings& settings) {
    // An empty drive leaves driveAnalysis as it was.
    if (drive.empty())
        return;
    SDiagnosisContext context;
    context.settings = settings;
    data.driveAnalysis = reportDriveAnalysis(diagnoseDrive(drive, context, readDiagnosisThresholds()));
}
