#pragma once
// q385ctl's commands that read a test drive: from recording files given in
// the order they were made (timed as one drive), or the drive kept with a
// visit of the workshop database. diagnose and map from-drive take it alike.

#include <optional>
#include <string>
#include <vector>

#include "workshop/drivesample.h"

class CCliSession;
struct SCliOptions;

namespace CLI {
class App;
}

// The drive of the files, or of the visit when `visit` is not 0. `skipped`
// counts the damaged lines of the files; `snapshot`, when given, receives the
// settings snapshot kept with the visit. kExitOk, or the status to end with
// (said): a file that cannot be read or holds no sample, an unknown visit, a
// visit without a drive, a database that cannot be read.
int readDriveArgument(CCliSession& s, const std::vector<std::string>& files, long long visit, TDrive& drive,
                      int& skipped, std::optional<std::string>* snapshot = nullptr);

// map from-drive: its options on the map command, its checks after parsing
// (false with the reason written to err), and the command.
void addMapFromDriveCommand(CLI::App& map, SCliOptions& o);
bool checkMapFromDrive(SCliOptions& o, std::string& why);
int runMapFromDrive(CCliSession& s);
