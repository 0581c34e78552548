/*
 * Builds the numbered list of serial ports: user paths first, then the simulator path, then tty
 * devices scanned from the device directory in rank and number order, with each device kept once
 * by its resolved path. Numbers are 1-based places in that list. The list is rebuilt on every
 * count, path, label and numberOf call, so the numbers follow whatever the directory holds at that
 * moment.
 */
#include "platform/portcatalogue.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <limits.h>
#include <stdlib.h>

namespace {

// Group rank and number of a serial device name, or false for anything else.
bool parseDeviceName(const std::string& name, int& group, unsigned long& number) {
    // Array order is the rank: ttyUSB before ttyACM before ttyS.
    static const char* const prefixes[] = {"ttyUSB", "ttyACM", "ttyS"};
    for (int g = 0; g < 3; ++g) {
        std::string prefix = prefixes[g];
        // A bare prefix with nothing after it is not a device name.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string digits = name.substr(prefix.size());
        // Any non-digit after a matching prefix rejects the name outright, and six digits at most
        // keep stoul in range.
        if (digits.size() > 6 ||
            !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
            return false;
        group = g;
        number = std::stoul(digits);
        return true;
    }
    return false;
}

// The same device reached by two names (a symlink, a relative path) is listed once.
std::string canonical(const std::string& path) {
    char buf[PATH_MAX];
    // A path that cannot be resolved, such as one that does not exist, is compared by its own
    // text.
    if (::realpath(path.c_str(), buf))
        return buf;
    return path;
}

}  // namespace

CPortCatalogue::CPortCatalogue() {
    const char* dir = std::getenv("Q385_DEVICE_DIR");
    // Q385_DEVICE_DIR, when set and not empty, replaces /dev as the scanned directory.
    m_deviceDir = dir && *dir ? dir : "/dev";
}

void CPortCatalogue::setUserPaths(std::vector<std::string> paths) {
    std::lock_guard lock(m_mutex);
    m_userPaths = std::move(paths);
}

void CPortCatalogue::addUserPath(const std::string& path) {
    std::lock_guard lock(m_mutex);
    m_userPaths.push_back(path);
}

std::vector<std::string> CPortCatalogue::userPaths() const {
    std::lock_guard lock(m_mutex);
    return m_userPaths;
}

void CPortCatalogue::setSimulatorPath(const std::string& path) {
    std::lock_guard lock(m_mutex);
    m_simulatorPath = path;
}

std::string CPortCatalogue::simulatorPath() const {
    std::lock_guard lock(m_mutex);
    return m_simulatorPath;
}

void CPortCatalogue::setNoScan(bool noScan) {
    std::lock_guard lock(m_mutex);
    m_noScan = noScan;
}

bool CPortCatalogue::noScan() const {
    std::lock_guard lock(m_mutex);
    return m_noScan;
}

void CPortCatalogue::setDeviceDir(const std::string& dir) {
    std::lock_guard lock(m_mutex);
    m_deviceDir = dir;
}

std::vector<std::string> CPortCatalogue::orderDeviceNames(const std::vector<std::string>& names) {
    struct SEntry {
        int group;
        unsigned long number;
        std::string name;
    };
    std::vector<SEntry> found;
    for (const auto& n : names) {
        SEntry e{0, 0, n};
        if (parseDeviceName(n, e.group, e.number))
            found.push_back(e);
    }
    // ttyUSB10, ttyS0, ttyUSB2 and ttyACM0 come out as ttyUSB2, ttyUSB10, ttyACM0, ttyS0, because
    // numbers compare as values and not as text.
    std::sort(found.begin(), found.end(), [](const SEntry& a, const SEntry& b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (a.number != b.number)
            return a.number < b.number;
        return a.name < b.name;  // ttyS01 and ttyS1: keep a stable order
    });
    std::vector<std::string> out;
    for (auto& e : found)
        out.push_back(e.name);
    return out;
}

std::vector<std::string> CPortCatalogue::entries() const {
    std::vector<std::string> list;
    std::string dir;
    bool noScan;
    {
        // Settings are copied under the lock, and the slow directory scan runs without it.
        std::lock_guard lock(m_mutex);
        list = m_userPaths;
        if (!m_simulatorPath.empty())
            list.push_back(m_simulatorPath);
        dir = m_deviceDir;
        noScan = m_noScan;
    }
    if (!noScan) {
        std::vector<std::string> names;
        std::error_code ec;
        // A missing or unreadable directory sets ec and adds no devices instead of throwing.
        for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end;
             it.increment(ec))
            names.push_back(it->path().filename().string());
        for (const auto& n : orderDeviceNames(names))
            list.push_back((std::filesystem::path(dir) / n).string());
    }
    // Each device once, at its first place.
    std::vector<std::string> out;
    std::vector<std::string> seen;
    for (auto& p : list) {
        if (p.empty())
            continue;
        // Duplicates are found by resolved path, so a user path that links to a scanned device
        // keeps its earlier place.
        std::string c = canonical(p);
        if (std::find(seen.begin(), seen.end(), c) != seen.end())
            continue;
        seen.push_back(c);
        out.push_back(p);
    }
    return out;
}

int CPortCatalogue::count() const { return static_cast<int>(entries().size()); }

std::string CPortCatalogue::path(int n) const {
    if (n < 1)
        return {};
    auto list = entries();
    // A number past the end gives an empty string, just as one below 1 does.
    if (static_cast<size_t>(n) > list.size())
        return {};
    return list[n - 1];
}

std::string CPortCatalogue::label(int n) const {
    std::string p = path(n);
    std::string com = "COM" + std::to_string(n);
    // For n = 2 with /dev/ttyUSB1 in that place this gives "COM2 (/dev/ttyUSB1)"; with no such
    // entry it gives "COM2".
    return p.empty() ? com : com + " (" + p + ")";
}

int CPortCatalogue::numberOf(const std::string& path) const {
    auto list = entries();
    std::string c = canonical(path);
    // A match on the text or on the resolved path counts; 0 means the path is not in the list.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == path || canonical(list[i]) == c)
            return static_cast<int>(i) + 1;
    return 0;
}
