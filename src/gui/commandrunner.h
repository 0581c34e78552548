#pragma once
// Device commands started from the window run on a worker thread while the UI thread
// keeps its event loop: the window paints, the bottom strip keeps moving, the wait
// window shows what is going on, and input to the main window is held off so the
// user cannot start a second command meanwhile. Timer ticks ask isRunning() and
// skip their own device reads while a command runs.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <string>
#include <type_traits>

#include "platform/uihost.h"

class CQtUiHost;

// What a failed command says, in a message box with this icon; nothing when empty.
struct SFailureText {
    SFailureText(std::string t = {}, EMsgIcon i = EMsgIcon::Error) : text(std::move(t)), icon(i) {}
    std::string text;
    EMsgIcon icon;
};

class CCommandRunner : public QObject {
public:
    // Input to `window` is blocked while a command runs; the wait window is the host's.
    CCommandRunner(CQtUiHost& host, QWidget* window, QObject* parent = nullptr);
    ~CCommandRunner() override;

    bool isRunning() const { return m_running.load(); }
    // The wait window appears when a command takes longer than this.
    void setWaitDelay(int ms) { m_waitDelayMs = ms; }

    // Runs the work on a worker thread and returns its result; nothing (without
    // running it) when a command is already running. An exception raised by the
    // work (an error object included) is raised again here, on the UI thread.
    template <class F>
    auto run(const QString& waitText, F&& work) {
        using R = std::invoke_result_t<F&>;
        if constexpr (std::is_void_v<R>) {
            return runErased(waitText, [&] { work(); });
        } else {
            std::optional<R> result;
            if (!runErased(waitText, [&] { result.emplace(work()); }))
                return std::optional<R>();
            return result;
        }
    }

    // "Run this on the worker with the wait window and show what went wrong": run()
    // under the handler convention of every user-started command, so an error
    // object raised by the work is shown (translated) and gives nothing. Returns
    // the work's result (true for work without one); nothing when the command was
    // refused, another one was running or the work raised.
    template <class F>
    auto runReported(F&& work, const QString& waitText = QString()) {
        using R = std::invoke_result_t<F&>;
        if constexpr (std::is_void_v<R>) {
            bool ran = false;
            reportErrors([&] { ran = run(waitText, work); });
            return ran;
        } else {
            std::optional<R> result;
            reportErrors([&] { result = run(waitText, work); });
            return result;
        }
    }
    // The same, and the failure said: `failure(result)` gives the text to show
    // (an SFailureText, or a string shown as an error) when the work did not do
    // what it was asked, an empty text when it did.
    template <class F, class M>
    auto runChecked(F&& work, M&& failure) {
        auto result = runReported(std::forward<F>(work));
        if (result) {
            const SFailureText said = failure(*result);
            if (!said.text.empty())
                showFailure(said.text, said.icon);
        }
        return result;
    }

    // Number of commands run to the end (for the tests).
    int completedCount() const { return m_completed; }
    // Called on the UI thread after every command (the frame closes then if asked to).
    void setFinishedHook(std::function<void()> hook) { m_finished = std::move(hook); }
    // Called on the UI thread before a command starts, with input already held off:
    // the frame waits there for its own background work on the device to end, so
    // that a command never runs beside a reconnection.
    void setBeforeRunHook(std::function<void()> hook) { m_beforeRun = std::move(hook); }
    // Asked before anything else: true refuses the command (the hook says why).
    void setRefuseHook(std::function<bool()> hook) { m_refuse = std::move(hook); }

private:
    bool runErased(const QString& waitText, const std::function<void()>& work);
    void reportErrors(const std::function<void()>& work);
    void showFailure(const std::string& text, EMsgIcon icon);
    bool eventFilter(QObject* watched, QEvent* event) override;

    CQtUiHost& m_host;
    QPointer<QWidget> m_window;
    std::atomic<bool> m_running{false};
    int m_waitDelayMs = 250;
    int m_completed = 0;
    std::function<void()> m_finished;
    std::function<void()> m_beforeRun;
    std::function<bool()> m_refuse;
};

// The failure text of work that answers true when done: `text` when it did not.
inline auto failsWith(std::string text, EMsgIcon icon = EMsgIcon::Error) {
    return [said = SFailureText(std::move(text), icon)](bool done) { return done ? SFailureText() : said; };
}

// Work that runs on a thread of its own without holding off the user (reconnection,
// the periodic error read). The completion is called on the UI thread.
class CBackgroundTask : public QObject {
public:
    explicit CBackgroundTask(QObject* parent = nullptr);
    ~CBackgroundTask() override;

    bool isBusy() const { return m_busy; }
    // False when the previous work has not finished yet.
    bool start(std::function<bool()> work, std::function<void(bool)> done);
    // Waits (keeping the event loop) until the work is over.
    void waitDone();

private:
    void finish();

    bool m_busy = false;
    bool m_discard = false;
    std::thread m_thread;
};
