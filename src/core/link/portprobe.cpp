#include "link/portprobe.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "errors/caught.h"
#include "link/lpgdevice.h"
#include "platform/portcatalogue.h"

namespace {

// Asks one port. stopFd ends its waits at once; firstMissed is told when the
// first attempt (of firstWindowMs) passed without an answer.
SPortProbe probe(const CPortCatalogue& ports, int number, int stopFd, uint32_t firstWindowMs,
                 const std::function<void()>& firstMissed) {
    SPortProbe r;
    r.number = number;
    r.path = ports.path(number);
    // A device object of its own: no settings, no windows, no shared state.
    CLPGDevice device;
    CSerialPort& port = device.port();
    port.setStopFd(stopFd);
    if (!runLogged("port probe: open", [&] { port.open(ports, number); })) {
        r.result = EPortProbe::OpenFailed;
        r.hint = port.lastOpenHint();
        r.openError = port.lastOpenError();
        r.busy = r.openError == EBUSY;
        return r;
    }
    const bool identified = runLogged("port probe: identify", [&] {
        using EId = CLPGDevice::EIdentity;
        // The first attempt in its own short window, the others at the line's
        // time-out. A stopped probe makes no more attempts.
        const SSerialTimeouts full = port.getTimeout();
        SSerialTimeouts first = full;
        first.readTotalConstant = firstWindowMs;
        port.setTimeout(first);
        EId id = device.probeIdentity(1);
        port.setTimeout(full);
        if (id == EId::NoAnswer) {
            firstMissed();
            id = device.probeIdentity(CLPGDevice::kIdentifyAttempts - 1);
        }
        switch (id) {
        case EId::Ours: r.result = EPortProbe::Answered; break;
        case EId::OtherFamily: r.result = EPortProbe::OtherFamily; break;
        case EId::NoAnswer: r.result = EPortProbe::NoAnswer; break;
        }
    });
    // A port that failed while we talked to it is not the controller's.
    if (!identified)
        r.result = EPortProbe::NoAnswer;
    runLogged("port probe: close", [&] {
        // A query nobody reads is not left for the next user of the port.
        port.purgeOut();
        port.close();
    });
    return r;
}

}  // namespace

uint32_t CPortScan::firstWindowMs() {
    const uint32_t ms = CSerialPort::readTimeoutMs() / 5;
    return ms > 0 ? ms : 1;
}

CPortScan::CPortScan(const CPortCatalogue& ports, std::vector<int> order)
    : m_ports(ports), m_order(std::move(order)), m_states(m_order.size()) {
    m_stopFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_threads.reserve(m_order.size());
    for (size_t i = 0; i < m_order.size(); ++i)
        m_threads.emplace_back([this, i] { run(i); });
}

CPortScan::~CPortScan() {
    stop();
    for (auto& t : m_threads)
        t.join();
    if (m_stopFd >= 0)
        ::close(m_stopFd);
}

void CPortScan::run(size_t index) {
    const uint32_t window = firstWindowMs();
    SPortProbe r = probe(m_ports, m_order[index], m_stopFd, window, [this, index] {
        std::lock_guard lock(m_mutex);
        m_states[index].firstMissed = true;
        m_changed.notify_all();
    });
    std::lock_guard lock(m_mutex);
    m_states[index].probe = std::move(r);
    m_states[index].done = true;
    m_changed.notify_all();
}

void CPortScan::stop() {
    std::lock_guard lock(m_mutex);
    if (m_stopped)
        return;
    m_stopped = true;
    if (m_stopFd >= 0) {
        const uint64_t one = 1;
        while (::write(m_stopFd, &one, sizeof one) < 0 && errno == EINTR) {
        }
    }
}

bool CPortScan::answeredAfter(size_t index) const {
    for (size_t j = index + 1; j < m_states.size(); ++j)
        if (m_states[j].done && m_states[j].probe.result == EPortProbe::Answered)
            return true;
    return false;
}

std::optional<SPortProbe> CPortScan::next() {
    std::unique_lock lock(m_mutex);
    if (m_next >= m_states.size())
        return std::nullopt;
    const size_t i = m_next;
    m_changed.wait(lock, [&] { return m_states[i].done || (m_states[i].firstMissed && answeredAfter(i)); });
    ++m_next;
    SPortProbe out;
    if (m_states[i].done) {
        out = m_states[i].probe;
    } else {
        // Silent within its first attempt while a later port answered.
        out.number = m_order[i];
        out.path = m_ports.path(out.number);
        out.result = EPortProbe::NoAnswer;
    }
    lock.unlock();
    if (out.result == EPortProbe::Answered)
        stop();
    return out;
}
