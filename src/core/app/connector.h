#pragma once
// The connector: finds the controller among the ports of a port catalogue
// (every port asked at once), connects to it (identification and the reading
// of the settings, done by the document's hook), and reconnects after a lost
// link. Says what it could not do: ports held by another program with their
// holder (once for the same news), and the system's refusal of a device with
// its hint (once in the connector's life).

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "link/portprobe.h"

class CLPGDevice;
class CPortCatalogue;

class CConnector {
public:
    // Port numbers tried after the remembered one: COM1 .. COMn.
    static constexpr int kStartupPortLimit = 256;
    static constexpr int kReconnectPortLimit = 7;
    // Reconnection timing of the faces: the first attempt after a lost link, and
    // the period while no controller answers.
    static constexpr int kReconnectFirstDelayMs = 1000;
    static constexpr int kReconnectPeriodMs = 5000;

    struct SHooks {
        // On an opened port: identifies the controller and reads its settings;
        // true when it is ours and answered.
        std::function<bool()> readAll;
        // The connection was made (after the port was remembered).
        std::function<void()> connected;
    };
    // The ports to try are those of the catalogue given (the face's), which
    // outlives the connector.
    CConnector(CLPGDevice& device, const CPortCatalogue& ports, SHooks hooks);
    CConnector(const CConnector&) = delete;
    CConnector& operator=(const CConnector&) = delete;

    // Shows "Nawiązanie połączenia z urządzeniem..." while scanPorts runs.
    bool connect();
    // The remembered port first (when it is in the catalogue), then COM1 ..
    // COM<limit> as far as the catalogue goes, each once; the first that answers
    // in that order and passes tryPort is taken. Shows the connection indicator
    // on success; the busy ports and the access hint when nothing answered.
    bool scanPorts(int limit = kStartupPortLimit);
    // The order scanPorts asks the ports in.
    static std::vector<int> scanOrder(int last, int count, int limit);
    // The device paths the last scan asked, in its order.
    std::vector<std::string> triedPorts() const;
    // What the last scan found on each port it asked, in its order (the ports
    // after the one connected to were not asked); a port asked alone
    // (connectPort) updates its entry.
    std::vector<SPortProbe> lastScan() const;
    // Connects on port n of the catalogue, the user's choice: the port is
    // remembered as the one to try first whatever the outcome, then asked
    // alone and, when our controller answers, taken (tryPort). The outcome
    // found on it (Answered when connected).
    SPortProbe connectPort(int n);
    // Opens COMn and runs the readAll hook; on success remembers n as the last
    // good port. Any failure of the port counts as "not the controller" and closes it.
    bool tryPort(int n);
    // One reconnection attempt for a controller on a port: the remembered port,
    // then COM1 .. COM7 (the live view is the caller's).
    bool reconnect();

    const CPortCatalogue& ports() const { return m_ports; }
    // The number of the port in use (0: none); kept while the link is down.
    int portNumber() const { return m_portNumber.load(); }
    void setPortNumber(int n) { m_portNumber = n; }

private:
    // "Port jest zajęty ..." for each busy port, with who holds it.
    void showBusyPorts(const std::vector<std::string>& paths);
    void closePort(const char* what);

    CLPGDevice& m_device;
    const CPortCatalogue& m_ports;
    SHooks m_hooks;
    std::atomic<int> m_portNumber{0};
    bool m_accessHintShown = false;
    // The busy ports last named (their text), so the reconnection does not repeat it.
    std::string m_busyShown;
    mutable std::mutex m_scanLock;
    std::vector<std::string> m_triedPorts;
    std::vector<SPortProbe> m_lastScan;
};
