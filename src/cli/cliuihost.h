#pragma once
// The command line's UI host: messages go to stderr in the chosen language,
// questions are answered by options (--yes) and otherwise refused, a file
// choice is answered by the path the command was given, and nothing ever
// waits for a person. Wait texts and progress are shown as one status line on
// stderr while it is a terminal; on a pipe the messages are written, and of a
// progress its title and a line for every further tenth done.

#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

#include "platform/uihost.h"

class CCliUiHost : public IUiHost {
public:
    // `err` is where messages go (stderr); `statusLine` whether transient wait
    // and progress lines are drawn (normally: err is a terminal).
    explicit CCliUiHost(std::FILE* err = stderr);
    CCliUiHost(std::FILE* err, bool statusLine);

    // Questions are answered Yes (OK) when set, refused otherwise.
    void setAssumeYes(bool yes) { m_assumeYes = yes; }
    // A bare confirmation that --yes has already given is not printed (a
    // question that tells something new, such as an older image, still is).
    void setConfirmedSilently(bool silent) { m_confirmedSilently = silent; }
    // Progress drawn as a bar ([#####     ]  50%) rather than steps done.
    void setProgressBar(bool bar) { m_progressBar = bar; }
    // The path every file choice is answered with; unset: choices are refused.
    void setFileAnswer(std::optional<std::string> path) { m_fileAnswer = std::move(path); }

    EMsgResult messageBox(const std::string& text, EMsgIcon icon,
                          EMsgButtons buttons = EMsgButtons::Ok) override;
    // The core's notices and questions, in this face's words, as message boxes.
    void tell(const CNotice& notice) override;
    EMsgResult ask(const CNotice& question, EMsgButtons buttons) override;
    void beginWait(const std::string& text) override;
    void endWait() override;
    std::optional<std::string> chooseFile(const SFileChoice& choice) override;
    void linkLost() override;
    void setConnectionIndicator(bool connected) override;
    void setDeviceFault(bool fault) override;
    void progressBegin(const std::string& text, int total) override;
    void progressStep(int done) override;
    void progressEnd() override;
    // A line of information on stderr (above the status line), counted as no message.
    void note(const std::string& line);
    // What follows the bar of the running progress (a stage, the time left);
    // shown with the next step.
    void setProgressDetail(const std::string& detail);

    // Set by linkLost(); taken (and cleared) by the monitor loop.
    bool takeLinkLost() { return m_linkLost.exchange(false); }
    bool connectionIndicator() const { return m_connected.load(); }
    // Whether the indicator was turned on since the last call: a controller
    // answered, even if the connection failed after.
    bool takeEverConnected() { return m_everConnected.exchange(false); }
    bool deviceFault() const { return m_fault.load(); }
    // How many messages and refused questions were written.
    int messageCount() const { return m_messages.load(); }
    int refusedQuestions() const { return m_refused.load(); }

    // A message text as the terminal shows it: CR LF as LF, no trailing line ends.
    static std::string plainText(const std::string& text);

private:
    void writeLine(const std::string& line);
    void drawStatus(const std::string& line);
    void clearStatus();

    std::FILE* m_err;
    bool m_statusLine;
    bool m_assumeYes = false;
    bool m_confirmedSilently = false;
    bool m_progressBar = false;
    std::optional<std::string> m_fileAnswer;
    std::mutex m_mutex;  // device events arrive from the polling thread
    std::string m_status;  // the status line now on screen
    std::string m_waitText;
    int m_waitDepth = 0;
    std::string m_progressText;
    std::string m_progressDetail;
    int m_progressTotal = 0;
    int m_progressTenths = 0;  // tenths already written on a pipe
    std::atomic<bool> m_linkLost{false};
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_everConnected{false};
    std::atomic<bool> m_fault{false};
    std::atomic<int> m_messages{0};
    std::atomic<int> m_refused{0};
};
