#pragma once
// What the two report renderers share: the label/value rows of each part with
// their captions in the report's language, and the atomic file write.

#include <string>
#include <vector>

#include "workshop/report.h"

std::vector<SReportRow> reportHeaderRows(const SReportData& d, int language);
std::vector<SReportRow> reportVehicleRows(const SReportData& d, int language);
std::vector<SReportRow> reportControllerRows(const SReportData& d, int language);
// The data, or one row without a value saying the controller holds none.
std::vector<SReportRow> reportInstallationRows(const SReportData& d, int language);
// The error lines, or one line saying there were none or that they were not read.
std::vector<std::string> reportErrorLines(const SReportData& d, int language);
std::string reportCalibrationText(const SReportData& d, int language);
// The chart's percent range (±), 25 or wider in steps of 5 up to 50.
int reportCurveRange(const SReportData& d);

// Writes the bytes to a temporary file beside `path` and renames it over the
// target; on failure the target is left as it was and the notice says so.
SReportWrite writeReportFile(const std::string& path, const std::string& bytes);
// A report that could not be written to `path`, why, and that the file is unchanged.
CNotice reportWriteFailure(const std::string& path, const CNotice& why);
