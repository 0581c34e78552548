#pragma once
// The serial ports as the user sees them when no controller answers: each port
// the program knows with what the last scan found on it (answering, silent,
// busy and by whom, refused by the system with the group that opens it, not a
// serial device ...), and for each state the way out, in the current language.
// The faces only lay these out; the states come from the connector's scan.

#include <string>
#include <vector>

#include "link/portprobe.h"

class CPortCatalogue;

enum class EPortState {
    NotAsked,      // not in the last scan
    Connected,     // the port of the connection in use
    Answering,     // our controller answered
    OtherFamily,   // a controller of another family answered
    Silent,        // opened, nothing answered
    Busy,          // another program holds it
    NoPermission,  // the system refused us the device
    NotSerial,     // the path is no serial device (a file, /dev/null ...)
    Missing,       // no such device (an adapter pulled out)
    CannotOpen,    // any other refusal of the open
};

struct SPortState {
    int number = 0;     // COM number in the catalogue
    std::string path;   // the device path
    std::string label;  // "COM3 (/dev/ttyUSB0)"
    EPortState state = EPortState::NotAsked;
    std::string holder;  // Busy: "minicom, PID 1234", empty when nobody was found
    std::string group;   // NoPermission: the device's group ("dialout")
    int openError = 0;   // CannotOpen: the errno value
    bool remembered = false;  // the port remembered on this PC (tried first)
};

// The state of one probe's outcome. A busy port is looked up for its holder,
// a refused one for the group of its device.
EPortState portStateOf(const SPortProbe& probe);
SPortState portStateFromProbe(const SPortProbe& probe, const std::string& label);

// The ports of the catalogue in its order, each with its outcome in the last
// scan (NotAsked when it was not asked); `connectedPort` (0: none) is the one in use.
std::vector<SPortState> portStates(const CPortCatalogue& ports, const std::vector<SPortProbe>& lastScan,
                                   int connectedPort);

// The group a device belongs to ("dialout"); "dialout" when it cannot be told.
std::string deviceGroup(const std::string& path);

// The state's short description and the way out, translated.
struct SPortAdvice {
    std::string state;
    std::string wayOut;
};
SPortAdvice portAdvice(const SPortState& port);

// The state's name in machine-read output: "answering", "silent", "busy" ...
const char* portStateName(EPortState state);

// The three checks that solve most cases (cable and adapter, ignition, the
// right port), translated, in that order.
std::vector<std::string> connectionChecks();
