#pragma once
// Asking several serial ports at once whether our controller answers there.
// Finding the controller port after port costs every silent port its three
// identification attempts (about 3 s each); asked together, the silent ports
// cost those seconds once. The caller still connects in catalogue order, so
// the port chosen is the one a port-by-port scan would choose.

#include <string>
#include <vector>

enum class EPortProbe {
    OpenFailed,   // missing, busy or refused (see hint)
    NoAnswer,     // opened, no identification reply
    OtherFamily,  // a controller of another family answered
    Answered,     // our controller answered
};

struct SPortProbe {
    int number = 0;
    EPortProbe result = EPortProbe::NoAnswer;
    std::string hint;  // the open failure's hint for the user (e.g. the dialout group)
};

// Probes the ports (catalogue numbers) concurrently, each with the
// identification's own attempts and time-outs; the results come in the order
// of `numbers`.
std::vector<SPortProbe> probePorts(const std::vector<int>& numbers);

// The same on one port, on the calling thread.
SPortProbe probePort(int number);
