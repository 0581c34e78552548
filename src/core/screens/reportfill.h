#pragma once
// Fills the installation report's data from what the program knows, formatted
// as the screens show it: the settings screen's labels and values, the
// device-information screen's installation data and inspection reminder, the
// map screen's cells, the correction chart's points, the main corrections as
// the calibration screen writes them. Texts are in the current language.

#include <string>
#include <vector>

#include "data/lpgsettings.h"
#include "workshop/drivesample.h"
#include "workshop/report.h"

class IDeviceSession;
struct SDiagnosis;

// The settings rows the report shows as its main settings, in order.
std::vector<SReportRow> reportMainSettings(const CLPGSettings& s);

// Everything that follows from a settings record: the controller, the
// installation data, the main settings, the corrections, the map, the curve
// and the next inspection (the record's own gas working time counts). The
// header, the vehicle, the calibration and the errors are left as they are.
void fillReportFromSettings(SReportData& data, const CLPGSettings& s);

// The drive analysis of the report from a diagnosis of the visit's drive, in
// the current language: each finding of severity warning or fault as
// "severity, cylinder N, from-to s: what to check", and the map coverage.
SReportDriveAnalysis reportDriveAnalysis(const SDiagnosis& d);
// The drive analysis of a visit's kept drive, diagnosed with the settings and
// the configured thresholds; nothing is added when the drive is empty.
void fillReportDriveAnalysis(SReportData& data, const TDrive& drive, const CLPGSettings& settings);

// The workshop and the installer from the program's configuration ("Workshop
// Name", "Installer Name"), and today's date.
void fillReportHeader(SReportData& data);

// The decoder's text of the error word as single lines (the window's " or"
// joins and its spacing left out).
std::vector<std::string> reportErrorLinesOf(const std::string& decoded);

// The report of the connected controller: its settings (every group the
// report shows must be read; false, said, when one cannot be), the working
// time counters and the errors read now (when they cannot be read the report
// says they were not).
bool reportDataFromDocument(IDeviceSession& session, SReportData& data);
