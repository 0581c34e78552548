/*
 * Ties the replay bar, the device and the chart histories together. Opening a file loads and
 * checks it, stops live polling on the worker when needed, makes the replay on the device, hands
 * both to the bar and switches the chart to its replay history; leaving reverses these steps. The
 * bar's callbacks are wired here: a jump resets the replay history, and the end reports damaged
 * lines.
 */
#include "replaycontrol.h"

#include <QFileDialog>

#include <memory>

#include "commandrunner.h"
#include "lang/messages.h"
#include "link/diagrecording.h"
#include "platform/directories.h"
#include "qtuihost.h"
#include "replaybar.h"
#include "screens/deviceactions.h"
#include "screens/livechart.h"
#include "uitext.h"

CReplayControl::CReplayControl(IDeviceActions& device, CQtUiHost& host, CCommandRunner& runner, CReplayBar& bar,
                               CChartHistories& histories)
    : m_device(device), m_host(host), m_runner(runner), m_bar(bar), m_histories(histories) {
    // A seek makes what the replay history drew out of date, so it is reset and the owner is told
    // the history changed.
    m_bar.onJump = [this] {
        m_histories.replayJumped();
        if (m_hooks.historyReplaced)
            m_hooks.historyReplaced();
    };
    m_bar.onEnd = [this] {
        const CDiagRecording* r = m_bar.recording();
        // Only a recording with damaged lines gives a message at its end; a clean one ends
        // silently.
        if (r && r->damagedLines() > 0)
            m_host.messageBox((uiText(msg::kReplayDamagedLines) + QString::number(r->damagedLines())).toStdString(),
                              EMsgIcon::Warning, EMsgButtons::Ok);
    };
    m_bar.onLeave = [this] { leave(); };
    // A replay stands in for the controller: nothing can be sent to it.
    m_runner.setRefuseHook([this] {
        if (!m_device.isReplaying())
            return false;
        m_host.messageBox(uiText(msg::kReplayRefused).toStdString(), EMsgIcon::Warning, EMsgButtons::Ok);
        return true;
    });
}

bool CReplayControl::isReplaying() const { return m_device.isReplaying(); }

std::string chooseRecordingFile(QWidget* window, const QString& title) {
    // Both .tsv and .part files are offered, followed by a filter for any file.
    const QString filter = uiText(msg::kRecordingFilter) + QStringLiteral(" (*.tsv *.part);;* (*)");
    return QFileDialog::getOpenFileName(window, title, QString::fromStdString(settingsDirectory()), filter)
        .toStdString();
}

void CReplayControl::choose(QWidget* window) {
    const std::string path = chooseRecordingFile(window, uiText(msg::kReplayOpen));
    if (!path.empty())
        open(path);
}

bool CReplayControl::open(const std::string& path) {
    // Nothing is opened, and nothing is said, while another command runs.
    if (m_runner.isRunning())
        return false;
    auto recording = std::make_unique<CDiagRecording>();
    if (!recording->load(path)) {
        m_host.messageBox((uiText(msg::kCliRecordingUnreadable) + QString::fromStdString(path)).toStdString(),
                          EMsgIcon::Error, EMsgButtons::Ok);
        return false;
    }
    if (recording->size() == 0) {
        m_host.messageBox((uiText(msg::kReplayNoSamples) + QString::fromStdString(path)).toStdString(),
                          EMsgIcon::Error, EMsgButtons::Ok);
        return false;
    }
    // beforeStart runs only after the file passed both checks, so a bad file leaves the current
    // state untouched.
    if (m_hooks.beforeStart)
        m_hooks.beforeStart();
    // When a replay is already running, the live link is already stopped; a second open only swaps
    // the recording, and the bar's start releases the old one.
    if (!m_device.isReplaying()) {
        // Stopping the polling thread waits for it: on the worker, with the wait window.
        const bool ok = m_runner.runReported([this] { return m_device.beginReplay(); }).value_or(false);
        if (!ok)
            return false;
    }
    std::unique_ptr<CDiagReplay> replay = m_device.replayInto(*recording);
    if (!replay)
        return false;
    m_bar.start(std::move(recording), std::move(replay));
    // The replay draws into a history of its own: the live one waits for the return.
    m_histories.setReplaying(true);
    if (m_hooks.historyReplaced)
        m_hooks.historyReplaced();
    if (m_hooks.started)
        m_hooks.started();
    return true;
}

void CReplayControl::leave() {
    // This acts only while replaying, so a second leave does nothing.
    if (!m_device.isReplaying())
        return;
    // The bar stops first, so no timer tick plays into the device after it returns to live.
    m_bar.stop();
    m_device.endReplay();
    m_histories.setReplaying(false);
    if (m_hooks.historyReplaced)
        m_hooks.historyReplaced();
    if (m_hooks.left)
        m_hooks.left();
}
