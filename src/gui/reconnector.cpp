/*
 * Runs the reconnection loop. A single-shot timer schedules each attempt. attempt() checks the
 * link and reports it through the hooks. While the link is down it runs the device's reconnect on
 * a background task, whose completion reports the outcome and, on failure, arms the timer for the
 * next period.
 */
#include "reconnector.h"

#include <QTimer>

#include "app/connector.h"
#include "commandrunner.h"
#include "screens/deviceactions.h"

CReconnector::CReconnector(IDeviceActions& device, QObject* parent)
    : QObject(parent), m_device(device), m_timer(new QTimer(this)), m_task(new CBackgroundTask(this)) {
    // Each start re-arms the single timer, so at most one attempt is ever due.
    m_timer->setSingleShot(true);
    QObject::connect(m_timer, &QTimer::timeout, this, [this] { attempt(); });
}

CReconnector::~CReconnector() {
    // The timer is stopped before the task is deleted, so no attempt can start on a task being
    // destroyed.
    m_timer->stop();
    delete m_task;
    m_task = nullptr;
}

void CReconnector::afterLinkLoss() { startTimer(CConnector::kReconnectFirstDelayMs); }

void CReconnector::afterFailure() { startTimer(CConnector::kReconnectPeriodMs); }

void CReconnector::now() { startTimer(0); }

void CReconnector::stop() { m_timer->stop(); }

void CReconnector::startTimer(int ms) { m_timer->start(ms); }

bool CReconnector::pending() const { return m_timer->isActive() || (m_task && m_task->isBusy()); }

bool CReconnector::running() const { return m_task && m_task->isBusy(); }

void CReconnector::waitDone() {
    if (m_task)
        m_task->waitDone();
}

void CReconnector::attempt() {
    m_timer->stop();
    const bool up = m_device.isConnected();
    if (m_hooks.linkShown)
        m_hooks.linkShown(up);
    if (up)
        return;
    // A busy device delays the attempt by the first delay and does not count as a failed attempt.
    if (m_hooks.deviceBusy && m_hooks.deviceBusy()) {
        afterLinkLoss();
        return;
    }
    m_task->start([this] { return m_device.reconnect(); },
                  [this](bool ok) {
                      // The reconnect counts only if its call succeeded and the device still
                      // reports a link afterwards.
                      const bool back = ok && m_device.isConnected();
                      if (m_hooks.linkShown)
                          m_hooks.linkShown(back);
                      if (back) {
                          if (m_hooks.reconnected)
                              m_hooks.reconnected();
                      } else {
                          afterFailure();
                      }
                  });
}
