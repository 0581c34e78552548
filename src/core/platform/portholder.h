#pragma once
// Which program holds a serial device, as far as the system tells it: the
// owner of the device's flock() (/proc/locks), or else a process that has the
// device open (/proc/*/fd). Used to say who keeps a busy port.

#include <string>

struct SPortHolder {
    int pid = 0;        // 0: nobody found
    std::string name;   // the program's name (/proc/PID/comm), may be empty
};

SPortHolder findPortHolder(const std::string& devicePath);

// "q385ctl, PID 1234"; "PID 1234" without a name; empty when nobody was found.
std::string describePortHolder(const SPortHolder& holder);
