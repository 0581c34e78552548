#pragma once
// The window's reconnection loop: after a lost link, a failed start or the end
// of a replay it tries the controller again, on the core's timing (the first
// attempt soon, then a period while nothing answers), in the background. An
// attempt waits while another user owns the device (the user's command, the
// periodic error read): a reconnection would close the port under it.

#include <QObject>

#include <functional>

class CBackgroundTask;
class IDeviceActions;
class QTimer;

class CReconnector : public QObject {
public:
    struct SHooks {
        // Another user owns the device now: the attempt waits.
        std::function<bool()> deviceBusy;
        // The link as it stands after a check or an attempt (up or down).
        std::function<void(bool up)> linkShown;
        // An attempt found the controller again.
        std::function<void()> reconnected;
    };

    CReconnector(IDeviceActions& device, QObject* parent = nullptr);
    ~CReconnector() override;
    void setHooks(SHooks hooks) { m_hooks = std::move(hooks); }

    // The first attempt after a lost link, and the next one after a failure.
    void afterLinkLoss();
    void afterFailure();
    // An attempt as soon as the event loop is free.
    void now();
    void stop();
    // The timer ran out: checks the link and, when it is down, tries again.
    void attempt();

    // An attempt is due or running.
    bool pending() const;
    // An attempt is reading the controller's settings into the document now.
    bool running() const;
    // Waits (keeping the event loop) until a running attempt is over.
    void waitDone();

private:
    void startTimer(int ms);

    IDeviceActions& m_device;
    SHooks m_hooks;
    QTimer* m_timer;
    CBackgroundTask* m_task;
};
