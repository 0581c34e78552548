#pragma once
// COM numbers for device paths. Port n is the n-th entry (1-based) of an ordered
// list: the paths the user named (--port PATH, in order), the built-in
// simulator's pseudo-terminal, then /dev/ttyUSB*, /dev/ttyACM*, /dev/ttyS* in
// natural order (ttyS2 before ttyS10). With noScan only the first two groups
// are listed. The device directory is scanned anew on every look-up, so an
// adapter plugged in while the program runs is found by the next search.
//
// No program-wide catalogue: a face builds one from its options and hands it to
// the document, which passes it down to whatever opens or names a port by its
// number (the connector, the firmware updater, the port probes, the registry's
// last good port).

#include <mutex>
#include <string>
#include <vector>

class CPortCatalogue {
public:
    // The device directory is /dev, or Q385_DEVICE_DIR from the environment
    // (where the end-to-end tests put the system's serial ports of their own).
    CPortCatalogue();

    void setUserPaths(std::vector<std::string> paths);
    void addUserPath(const std::string& path);
    std::vector<std::string> userPaths() const;
    // The simulator's pseudo-terminal; empty when there is none.
    void setSimulatorPath(const std::string& path);
    std::string simulatorPath() const;
    void setNoScan(bool noScan);
    bool noScan() const;
    // Where to look for serial devices ("/dev"); tests point it elsewhere.
    void setDeviceDir(const std::string& dir);

    // The whole ordered list, each device once.
    std::vector<std::string> entries() const;
    int count() const;
    // Path of port n (1-based); empty when n lies outside the list.
    std::string path(int n) const;
    // "COM3 (/dev/ttyUSB0)"; just "COM3" when n lies outside the list.
    std::string label(int n) const;
    // Number of the port with this path, 0 when it is not listed.
    int numberOf(const std::string& path) const;

    // Serial device names found in a directory listing, in catalogue order:
    // ttyUSB*, ttyACM*, ttyS* with numeric suffixes, each group in natural order.
    static std::vector<std::string> orderDeviceNames(const std::vector<std::string>& names);

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_userPaths;
    std::string m_simulatorPath;
    bool m_noScan = false;
    std::string m_deviceDir;
};
