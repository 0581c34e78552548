#pragma once
// q385ctl's workshop database commands: vehicle set|show|forget, history,
// workshop backup|check, the database's part of backups and write --backup-of,
// and the record every connection of q385ctl leaves in the database.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "cli/clijson.h"

class CCliUiHost;
class CDeviceDoor;
class IWorkshopRecord;
struct SCliOptions;

namespace CLI {
class App;
}

// The commands vehicle, history and workshop on the parser.
void addWorkshopDbCommands(CLI::App& app, SCliOptions& o);
// Checks after parsing (the VIN among them); false (the reason written to err)
// for a usage error.
bool checkWorkshopDbOptions(SCliOptions& o, std::ostream& err);
// The command works on the database alone (history, vehicle forget, workshop).
bool workshopDbNeedsNoPort(const SCliOptions& o);

// A failure of the database as q385ctl says it: the headline, what it is and
// where, and the way out.
class CWorkshopError;
std::string dbProblemText(std::string_view headline, const CWorkshopError& e);

// The database file of the run: --db PATH, else the default.
std::string workshopDbPath(const SCliOptions& o);
// The record of q385ctl's connections, telling its troubles through the host.
std::unique_ptr<IWorkshopRecord> makeCliWorkshopRecord(const SCliOptions& o, CCliUiHost& host);

using TCliPrint = std::function<bool(const std::string&)>;
// history, vehicle forget, workshop backup|check: no controller.
int runWorkshopDbOffline(const SCliOptions& o, CCliUiHost& host, const TCliPrint& print);
// vehicle set|show against the connected controller.
int runVehicleCommand(CDeviceDoor& door, const SCliOptions& o, CCliUiHost& host, const TCliPrint& print);

// write --backup-of: the visit's backup into a temporary file; its path, or
// empty with `status` set (said).
std::string backupOfVisitFile(const SCliOptions& o, CCliUiHost& host, int& status);

// report QUERY -o FILE: the report of the stored controller matching QUERY
// (the one seen last) from its latest settings, its vehicle, its last
// calibration and its last error codes; no port.
int runStoredReport(const SCliOptions& o, CCliUiHost& host);
// The vehicle and the last calibration the database keeps of a controller, into a report.
struct SReportData;
void addStoredVehicle(const SCliOptions& o, const std::string& serial, SReportData& data);
// The analysis of the drive kept with a visit, into a report; nothing when the
// visit keeps none or the database cannot be read.
struct CLPGSettings;
void addVisitDriveAnalysis(const SCliOptions& o, int64_t visitId, const CLPGSettings& settings, SReportData& data);

// backups: the database's backups (of `serial`, or all when empty): the lines
// printed after the files', and the entries added to the JSON array.
std::string workshopDbBackupLines(const SCliOptions& o, const std::string& serial);
void addWorkshopDbBackups(const SCliOptions& o, const std::string& serial, TCliJson& list);
