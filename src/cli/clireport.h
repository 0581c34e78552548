#pragma once
// q385ctl report: the installation report of the connected controller as a
// PDF or HTML file.

#include <string>

#include "workshop/report.h"

class CCliUiHost;
class CDeviceDoor;
struct SCliOptions;

namespace CLI {
class App;
}

// Adds the command and its options to the parser.
void addReportCommand(CLI::App& app, SCliOptions& o);

// What is checked before any port is opened: the format, a stored vehicle's
// QUERY (it needs the workshop database), the place of the file. kExitOk to
// go on and connect; otherwise said, and the status to end with.
int reportBeforeConnect(const SCliOptions& o, CCliUiHost& host);
// Reads what the report needs from the connected controller and writes it.
int runReportCommand(CDeviceDoor& door, const SCliOptions& o, CCliUiHost& host);
