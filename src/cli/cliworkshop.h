#pragma once
// q385ctl's workshop commands: level-sensor, inspection, install-data,
// cylinders and password. They run the same core code as the window's fuel
// sensor, device information and service screens.

#include <functional>
#include <iosfwd>
#include <string>

class CCliUiHost;
class CDeviceDoor;
struct SCliOptions;

// Checks and converts the command's arguments after parsing; false (the
// reason written to err) for a usage error.
bool checkWorkshopOptions(SCliOptions& o, std::ostream& err);

using TCliPrint = std::function<bool(const std::string&)>;
// What needs no controller: password set, and the password of install-data
// clear (asked before any port is opened). kExitOk to go on and connect.
int workshopBeforeConnect(CDeviceDoor& door, const SCliOptions& o, CCliUiHost& host, bool& done);
// The command against the connected controller.
int runWorkshopCommand(CDeviceDoor& door, const SCliOptions& o, CCliUiHost& host, const TCliPrint& print);
