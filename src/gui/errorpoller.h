#pragma once
// The periodic read of the controller's error word (every twentieth refresh
// tick) in the background, for the strip's fault indicator. A read is skipped
// while there is no controller (none connected, a replay in its place), while
// the user's own command runs, and while the last read is still going.

#include <QObject>

#include <functional>

#include "screens/gaugegeometry.h"

class CBackgroundTask;
class IDeviceActions;

class CErrorPoller : public QObject {
public:
    static constexpr int kPollTicks = 20;

    // `userBusy`: the user's command holds the device now.
    CErrorPoller(IDeviceActions& device, std::function<bool()> userBusy, QObject* parent = nullptr);
    ~CErrorPoller() override;

    // One refresh tick: reads the word when it falls due.
    void tick();
    // Reads the word now (unless skipped, see above).
    void poll();
    bool busy() const;
    void waitDone();
    CTickCountdown& countdown() { return m_countdown; }

    // A read came back: the controller reports a fault or none.
    std::function<void(bool fault)> onFault;

private:
    IDeviceActions& m_device;
    std::function<bool()> m_userBusy;
    CBackgroundTask* m_task;
    CTickCountdown m_countdown{kPollTicks};
};
