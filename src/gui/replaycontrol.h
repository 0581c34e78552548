#pragma once
// Replay of a recording in place of the controller: the file chosen and
// checked, the live link stopped (on the worker, behind the wait window), the
// replay bar started, the chart drawn from a history of its own, the user's
// commands refused meanwhile; leaving it gives the controller back.

#include <functional>
#include <string>

class CChartHistories;
class QString;
class QWidget;

// A recording file chosen by the user in the settings directory, with `title`;
// empty when none was.
std::string chooseRecordingFile(QWidget* window, const QString& title);

class CCommandRunner;
class CQtUiHost;
class CReplayBar;
class IDeviceActions;
class QWidget;

class CReplayControl {
public:
    struct SHooks {
        // Before the replay takes the device: the recording ends, the
        // reconnection waits.
        std::function<void()> beforeStart;
        // The chart's history was replaced (another source, or a jump).
        std::function<void()> historyReplaced;
        // The replay began, or it was left (the window shows the state now).
        std::function<void()> started;
        std::function<void()> left;
    };

    CReplayControl(IDeviceActions& device, CQtUiHost& host, CCommandRunner& runner, CReplayBar& bar,
                   CChartHistories& histories);
    void setHooks(SHooks hooks) { m_hooks = std::move(hooks); }

    // Asks for a recording (in the settings folder) and opens it.
    void choose(QWidget* window);
    // False when the file is unreadable or empty (said), or the link could not be stopped.
    bool open(const std::string& path);
    void leave();
    bool isReplaying() const;

private:
    IDeviceActions& m_device;
    CQtUiHost& m_host;
    CCommandRunner& m_runner;
    CReplayBar& m_bar;
    CChartHistories& m_histories;
    SHooks m_hooks;
};
