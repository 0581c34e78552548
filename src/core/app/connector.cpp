#include "app/connector.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "errors/caught.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "link/lpgdevice.h"
#include "link/portprobe.h"
#include "log/log.h"
#include "platform/portcatalogue.h"
#include "platform/portholder.h"
#include "platform/registry.h"

namespace {

// A probe's outcome, for the log.
std::string probeResultName(const SPortProbe& p) {
    switch (p.result) {
    case EPortProbe::OpenFailed: return p.busy ? "busy" : "cannot be opened";
    case EPortProbe::NoAnswer: return "no answer";
    case EPortProbe::OtherFamily: return "a controller of another family";
    case EPortProbe::Answered: return "our controller answered";
    }
    return "?";
}

// A port that answered the probe and then failed the connection, as the
// connection's open left it.
SPortProbe failedConnection(SPortProbe p, const CSerialPort& port) {
    if (port.lastOpenError() != 0 && port.lastOpenPath() == p.path) {
        p.result = EPortProbe::OpenFailed;
        p.openError = port.lastOpenError();
        p.busy = p.openError == EBUSY;
        p.hint = port.lastOpenHint();
    } else {
        p.result = EPortProbe::NoAnswer;
    }
    return p;
}

}  // namespace

CConnector::CConnector(CLPGDevice& device, const CPortCatalogue& ports, SHooks hooks)
    : m_device(device), m_ports(ports), m_hooks(std::move(hooks)) {}

bool CConnector::connect() {
    CWaitWindow wait(m_device.uiHost(), translateMessage(msg::kConnecting));
    return scanPorts(kStartupPortLimit);
}

std::vector<int> CConnector::scanOrder(int last, int count, int limit) {
    // The remembered port, then COM1 upward (the named ports and the
    // simulator's, then the system's). Ports beyond the catalogue do not
    // exist; there is no use opening them.
    std::vector<int> order;
    if (last > 0 && last <= count)
        order.push_back(last);
    for (int n = 1; n <= std::min(limit, count); ++n)
        if (n != last)
            order.push_back(n);
    return order;
}

void CConnector::closePort(const char* what) {
    // A polling thread still asking through the port ends before the port does.
    m_device.stopDiagnostics();
    runLogged(what, [this] { m_device.port().close(); });
}

bool CConnector::scanPorts(int limit) {
    const CPortCatalogue& ports = m_ports;
    const std::vector<int> order = scanOrder(getLastPort(ports), ports.count(), limit);
    // Our own port is closed first: the probes open every port exclusively.
    closePort("scan: closing our port");
    q385log::debug("scan: asking {} port(s)", order.size());
    // Every port is asked at once; the scan hands them back in the order, each
    // as soon as its place is certain, so the port chosen is the one the
    // port-by-port scan chooses, without waiting for the silent ones.
    std::string hint;
    std::vector<std::string> tried;
    std::vector<std::string> busy;
    std::vector<SPortProbe> asked;
    bool found = false;
    {
        CPortScan scan(ports, order);
        while (std::optional<SPortProbe> p = scan.next()) {
            tried.push_back(p->path.empty() ? ports.label(p->number) : p->path);
            q385log::debug("scan: {}: {}", tried.back(), probeResultName(*p));
            asked.push_back(*p);
            if (p->result == EPortProbe::OpenFailed) {
                if (p->busy)
                    busy.push_back(p->path);
                else if (hint.empty())
                    hint = p->hint;
                continue;
            }
            if (p->result == EPortProbe::NoAnswer)
                continue;
            if (p->result == EPortProbe::OtherFamily) {
                m_device.foreignFamilyFound();
                continue;
            }
            if (tryPort(p->number)) {
                found = true;
                break;
            }
            // It answered the probe but not the connection: what the open said, else silent.
            asked.back() = failedConnection(*p, m_device.port());
            if (m_device.port().lastOpenError() == EBUSY)
                busy.push_back(m_device.port().lastOpenPath());
            else if (hint.empty())
                hint = m_device.port().lastOpenHint();
        }
    }  // the probes still waiting end here
    {
        std::lock_guard lock(m_scanLock);
        m_triedPorts = tried;
        m_lastScan = asked;
    }
    if (found) {
        q385log::debug("scan: connected on {}", ports.label(m_portNumber));
        m_busyShown.clear();
        m_device.uiHost().setConnectionIndicator(true);
        return true;
    }
    q385log::debug("scan: no controller answered on {} port(s)", tried.size());
    showBusyPorts(busy);
    if (!hint.empty() && !m_accessHintShown) {
        m_accessHintShown = true;
        m_device.uiHost().tell(CNotice(hint, EMsgIcon::Warning));
    }
    return false;
}

void CConnector::showBusyPorts(const std::vector<std::string>& paths) {
    if (paths.empty())
        return;
    CNotice notice(EMsgIcon::Warning);
    std::string news;
    for (const std::string& path : paths) {
        const std::string holder = describePortHolder(findPortHolder(path));
        const std::string line = path + (holder.empty() ? "" : " (" + holder + ")") + "\n";
        notice.message(msg::kPortBusy).verbatim(line);
        news += line;
    }
    // The reconnection asks every few seconds: the same news is told once.
    if (news == m_busyShown)
        return;
    m_busyShown = news;
    m_device.uiHost().tell(notice.message(msg::kPortBusyWayOut));
}

std::vector<std::string> CConnector::triedPorts() const {
    std::lock_guard lock(m_scanLock);
    return m_triedPorts;
}

std::vector<SPortProbe> CConnector::lastScan() const {
    std::lock_guard lock(m_scanLock);
    return m_lastScan;
}

SPortProbe CConnector::connectPort(int n) {
    // The choice holds on this PC even when the controller is not there yet:
    // every scan asks this port first.
    setLastPort(m_ports, n);
    closePort("connect: closing our port");
    SPortProbe p;
    p.number = n;
    p.path = m_ports.path(n);
    {
        CPortScan scan(m_ports, {n});
        if (std::optional<SPortProbe> asked = scan.next())
            p = *asked;
    }
    q385log::debug("connect: {} chosen: {}", m_ports.label(n), probeResultName(p));
    if (p.result == EPortProbe::OtherFamily)
        m_device.foreignFamilyFound();
    if (p.result == EPortProbe::Answered) {
        if (tryPort(n)) {
            m_busyShown.clear();
            m_device.uiHost().setConnectionIndicator(true);
        } else {
            p = failedConnection(p, m_device.port());
        }
    }
    std::lock_guard lock(m_scanLock);
    auto same = std::find_if(m_lastScan.begin(), m_lastScan.end(),
                             [&](const SPortProbe& q) { return q.path == p.path; });
    if (same != m_lastScan.end())
        *same = p;
    else
        m_lastScan.push_back(p);
    return p;
}

bool CConnector::tryPort(int n) {
    const CPortCatalogue& ports = m_ports;
    q385log::debug("connect: opening {}", ports.label(n));
    m_device.stopDiagnostics();
    if (!runLogged("connect: opening the port", [&] {
            m_device.port().close();
            m_device.port().open(ports, n);
        }))
        return false;
    bool ok = false;
    q385log::debug("connect: reading the settings");
    if (!runLogged("connect: reading the settings", [&] { ok = m_hooks.readAll(); })) {
        // A port that fails while we talk to it is not the controller's either.
        ok = false;
        m_device.setConnected(false);
    }
    if (!ok) {
        closePort("connect: closing the port");
        q385log::debug("connect: {} gave up", ports.label(n));
        return false;
    }
    m_portNumber = n;
    // Remembered by its path: the number of a port changes with the ports named.
    setLastPort(ports, n);
    if (m_hooks.connected)
        m_hooks.connected();
    return true;
}

bool CConnector::reconnect() {
    m_portNumber = 0;
    q385log::debug("reconnect: scanning");
    if (!scanPorts(kReconnectPortLimit)) {
        q385log::debug("reconnect: no controller yet");
        return false;
    }
    q385log::debug("reconnect: connected again");
    return true;
}
