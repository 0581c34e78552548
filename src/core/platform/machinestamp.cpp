/*
 * Turns the first eight hex digits of a machine id file into a 32-bit stamp, trying a second file
 * when the first gives none.
 */
#include "platform/machinestamp.h"

#include <cstdio>

bool machineStampFromFile(const std::string& path, uint32_t& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    // At most 63 bytes are read, and only the first eight characters after leading whitespace are
    // used.
    char buf[64] = {};
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    size_t i = 0;
    while (i < n && (buf[i] == ' ' || buf[i] == '\t' || buf[i] == '\n' || buf[i] == '\r'))
        ++i;
    if (n - i < 8)
        return false;
    uint32_t v = 0;
    for (size_t k = i; k < i + 8; ++k) {
        const char c = buf[k];
        uint32_t d;
        if (c >= '0' && c <= '9')
            d = static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            d = static_cast<uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            d = static_cast<uint32_t>(c - 'A' + 10);
        else
            return false;
        // Each digit shifts in four bits, so "0a1b2c3d" gives 0x0a1b2c3d; a ninth character is
        // never looked at.
        v = (v << 4) | d;
    }
    out = v;
    return true;
}

bool machineStamp(uint32_t& out) {
    return machineStampFromFile("/etc/machine-id", out) ||
           machineStampFromFile("/var/lib/dbus/machine-id", out);
}
