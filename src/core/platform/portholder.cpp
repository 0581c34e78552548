/*
 * Finds which process holds a serial device and formats the answer. findPortHolder resolves the
 * device with stat, then looks in /proc/locks for a FLOCK entry whose device numbers and inode
 * match. If none matches, it scans each other process's /proc/PID/fd links for the device's
 * resolved path, and then reads /proc/PID/comm for the program name. describePortHolder turns the
 * result into text.
 */
#include "platform/portholder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// getline keeps only the first line, so the newline after the name in comm is dropped; a process
// that has gone reads as an empty name.
std::string programName(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

// An empty string is no number, and neither is "12a"; this keeps ".", "..", "self" and similar
// entries out of the /proc and fd scans.
bool isNumber(const char* s) {
    if (!*s)
        return false;
    for (; *s; ++s)
        if (*s < '0' || *s > '9')
            return false;
    return true;
}

// The owner of a flock() on the device: lines such as
// "1: FLOCK  ADVISORY  WRITE 1234 00:1b:3 0 EOF" (device in hex, inode in decimal).
int lockOwner(const struct stat& device) {
    std::ifstream in("/proc/locks");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string ordinal, kind, mode, access, pid, where;
        words >> ordinal >> kind;
        // A waiting lock's line has "->" as its second word and its other words are shifted, so it
        // is skipped before any more words are read.
        if (kind == "->")  // a waiter, not a holder
            continue;
        words >> mode >> access >> pid >> where;
        if (kind != "FLOCK")
            continue;
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        // "00:1b:3" parses as major 0, minor 0x1b (27), inode 3; a field that does not give all
        // three numbers skips the line.
        if (std::sscanf(where.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3)
            continue;
        if (inode == device.st_ino && major == ::major(device.st_dev) && minor == ::minor(device.st_dev))
            return std::atoi(pid.c_str());
    }
    return 0;
}

// A process other than this one with the device open.
int openedBy(const std::string& devicePath) {
    char resolved[PATH_MAX];
    // fd links show resolved paths, so a device named through a symbolic link must be resolved
    // before the comparison can match.
    if (!::realpath(devicePath.c_str(), resolved))
        return 0;
    const std::string target = resolved;
    const int self = static_cast<int>(::getpid());
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return 0;
    int found = 0;
    while (!found) {
        const dirent* e = ::readdir(proc);
        if (!e)
            break;
        // The program's own descriptors are skipped, so its own open port does not name itself.
        if (!isNumber(e->d_name) || std::atoi(e->d_name) == self)
            continue;
        const std::string fdDir = std::string("/proc/") + e->d_name + "/fd";
        DIR* fds = ::opendir(fdDir.c_str());
        if (!fds)
            continue;  // gone, or not ours to look at
        while (const dirent* f = ::readdir(fds)) {
            if (!isNumber(f->d_name))
                continue;
            char link[PATH_MAX];
            const ssize_t n = ::readlink((fdDir + "/" + f->d_name).c_str(), link, sizeof link - 1);
            // readlink does not terminate the buffer, so exactly n bytes are compared, and only a
            // link equal to the whole target matches.
            if (n > 0 && target.compare(0, std::string::npos, link, static_cast<size_t>(n)) == 0) {
                found = std::atoi(e->d_name);
                break;
            }
        }
        ::closedir(fds);
    }
    ::closedir(proc);
    return found;
}

}  // namespace

SPortHolder findPortHolder(const std::string& devicePath) {
    SPortHolder h;
    struct stat st {};
    // An empty or missing path gives pid 0 and no name.
    if (devicePath.empty() || ::stat(devicePath.c_str(), &st) != 0)
        return h;
    // A lock owner is preferred; the open-descriptor scan is only the fallback.
    h.pid = lockOwner(st);
    if (!h.pid)
        h.pid = openedBy(devicePath);
    if (h.pid)
        h.name = programName(h.pid);
    return h;
}

std::string describePortHolder(const SPortHolder& holder) {
    if (!holder.pid)
        return {};
    const std::string pid = "PID " + std::to_string(holder.pid);
    // Pid 1234 with an empty name gives "PID 1234".
    return holder.name.empty() ? pid : holder.name + ", " + pid;
}
