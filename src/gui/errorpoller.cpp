/*
 * Polls the fault word in the background. tick advances a countdown and polls when it falls due.
 * poll skips while there is no live controller, while the user is busy or while a read is still
 * running. A completed read reaches onFault.
 */
#include "errorpoller.h"

#include <memory>

#include "commandrunner.h"
#include "screens/deviceactions.h"
#include "screens/faultword.h"

CErrorPoller::CErrorPoller(IDeviceActions& device, std::function<bool()> userBusy, QObject* parent)
    : QObject(parent), m_device(device), m_userBusy(std::move(userBusy)), m_task(new CBackgroundTask(this)) {}

CErrorPoller::~CErrorPoller() {
    delete m_task;
    m_task = nullptr;
}

bool CErrorPoller::busy() const { return m_task && m_task->isBusy(); }

void CErrorPoller::waitDone() {
    if (m_task)
        m_task->waitDone();
}

void CErrorPoller::tick() {
    if (m_countdown.tick())
        poll();
}

void CErrorPoller::poll() {
    if (!m_device.isConnected() || m_device.isReplaying() || (m_userBusy && m_userBusy()) || busy())
        return;
    // The word is shared, so it outlives poll() until both the work and its completion have used
    // it.
    auto word = std::make_shared<TErrorWord>();
    m_task->start([this, word] { return m_device.pollErrorCodes(*word); },
                  [this, word](bool ok) {
                      if (ok && onFault)
                          onFault(wordReportsFault(*word));
                  });
}
