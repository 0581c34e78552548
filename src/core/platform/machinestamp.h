#pragma once
// The computer stamp: a 32-bit number that identifies this computer, taken
// from the first 8 hex digits of the machine id.

#include <cstdint>
#include <string>

// From /etc/machine-id (or /var/lib/dbus/machine-id when that is missing).
// False when unreadable; `out` is then left alone, so callers keep the
// previous stamp.
bool machineStamp(uint32_t& out);
// The same from a given file.
bool machineStampFromFile(const std::string& path, uint32_t& out);
