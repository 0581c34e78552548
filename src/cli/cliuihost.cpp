/*
 * Puts the core's messages, questions, wait texts and progress onto one stderr stream for a
 * command line that never waits for a person. Each write goes through writeLine under m_mutex,
 * because device events can arrive from the polling thread. writeLine takes the single status line
 * down and redraws it after the message. While m_progressTotal is nonzero, progress owns that
 * status line; progressEnd hands it back to a wait that is still open.
 */
#include "cli/cliuihost.h"

#include <unistd.h>

#include "lang/messages.h"
#include "lang/translate.h"
#include "lang/utf.h"

// The status line is drawn only when err is non-null and a terminal, so a pipe or log gets whole
// lines, never carriage returns or escape codes.
CCliUiHost::CCliUiHost(std::FILE* err) : CCliUiHost(err, err && ::isatty(::fileno(err))) {}

CCliUiHost::CCliUiHost(std::FILE* err, bool statusLine) : m_err(err), m_statusLine(statusLine) {}

std::string CCliUiHost::plainText(const std::string& raw) {
    // A message may quote a name the system gave us (a file, a port) that is not
    // UTF-8: its bad bytes are shown as "\xNN", so stderr stays UTF-8.
    const std::string text = utf8Escaped(raw);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR directly before LF is dropped and a CR elsewhere stays; with the trims below,
        // "\r\nDone\r\n" becomes "Done".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out.push_back(text[i]);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    while (!out.empty() && (out.front() == '\n' || out.front() == '\r'))
        out.erase(out.begin());
    return out;
}

void CCliUiHost::writeLine(const std::string& line) {
    // Caller holds m_mutex. The status line is taken down first and put back
    // after, so a message never lands in the middle of it.
    std::string status = m_status;
    clearStatus();
    std::fputs(line.c_str(), m_err);
    std::fputc('\n', m_err);
    if (!status.empty())
        drawStatus(status);
    std::fflush(m_err);
}

void CCliUiHost::drawStatus(const std::string& line) {
    if (!m_statusLine)
        return;
    // Clearing first erases an earlier, longer line that the new text would only partly cover;
    // m_status then holds what writeLine must redraw.
    clearStatus();
    std::fputs(line.c_str(), m_err);
    std::fflush(m_err);
    m_status = line;
}

void CCliUiHost::clearStatus() {
    if (!m_statusLine || m_status.empty())
        return;
    // Back to the start of the line and clear it.
    std::fputs("\r\033[K", m_err);
    std::fflush(m_err);
    m_status.clear();
}

void CCliUiHost::tell(const CNotice& notice) { messageBox(noticeText(notice), notice.icon(), EMsgButtons::Ok); }

EMsgResult CCliUiHost::ask(const CNotice& question, EMsgButtons buttons) {
    return messageBox(noticeText(question), question.icon(), buttons);
}

EMsgResult CCliUiHost::messageBox(const std::string& text, EMsgIcon icon, EMsgButtons buttons) {
    std::lock_guard lock(m_mutex);
    ++m_messages;
    // With assume-yes and silent confirmation, a question is answered without a line but still
    // counts in m_messages; a plain OK message is always written.
    if (buttons != EMsgButtons::Ok && m_assumeYes && m_confirmedSilently)
        return buttons == EMsgButtons::OkCancel ? EMsgResult::Ok : EMsgResult::Yes;
    writeLine(plainText(text));
    if (buttons == EMsgButtons::Ok)
        return EMsgResult::Ok;
    if (m_assumeYes)
        return buttons == EMsgButtons::OkCancel ? EMsgResult::Ok : EMsgResult::Yes;
    // Without assume-yes, every question is refused, the refusal is written, and it is counted.
    ++m_refused;
    writeLine(translateMessage(msg::kCliQuestionRefused));
    return buttons == EMsgButtons::OkCancel ? EMsgResult::Cancel : EMsgResult::No;
}

void CCliUiHost::beginWait(const std::string& text) {
    std::lock_guard lock(m_mutex);
    ++m_waitDepth;
    m_waitText = plainText(text);
    // A running progress owns the status line, so the wait text is only stored; progressEnd draws
    // it if the wait is still open.
    if (m_progressTotal == 0)
        drawStatus(m_waitText);
}

void CCliUiHost::endWait() {
    std::lock_guard lock(m_mutex);
    // Only the outermost endWait clears the wait; an endWait with no wait open does nothing.
    if (m_waitDepth > 0 && --m_waitDepth == 0) {
        m_waitText.clear();
        if (m_progressTotal == 0)
            clearStatus();
    }
}

std::optional<std::string> CCliUiHost::chooseFile(const SFileChoice&) {
    // An unset answer refuses the choice.
    return m_fileAnswer;
}

void CCliUiHost::linkLost() { m_linkLost = true; }

void CCliUiHost::setConnectionIndicator(bool connected) {
    m_connected = connected;
    if (connected)
        m_everConnected = true;
}

void CCliUiHost::setDeviceFault(bool fault) { m_fault = fault; }

void CCliUiHost::progressBegin(const std::string& text, int total) {
    std::lock_guard lock(m_mutex);
    m_progressText = plainText(text);
    // A total of zero or less becomes 1, so progressStep never divides by zero.
    m_progressTotal = total > 0 ? total : 1;
    m_progressTenths = 0;
    if (m_statusLine)
        drawStatus(m_progressText + "   0%");
    else
        writeLine(m_progressText);
}

void CCliUiHost::progressStep(int done) {
    std::lock_guard lock(m_mutex);
    if (m_progressTotal <= 0)
        return;
    if (done < 0)
        done = 0;
    if (done > m_progressTotal)
        done = m_progressTotal;
    // For example, 7 of 20 gives 35% and a bar of 35*30/100 = 10 marks; 100LL keeps 100*done from
    // overflowing int.
    int percent = static_cast<int>(100LL * done / m_progressTotal);
    char buf[64];
    if (m_progressBar) {
        constexpr int kWidth = 30;
        const int filled = percent * kWidth / 100;
        std::snprintf(buf, sizeof buf, " [%s%s] %3d%%", std::string(static_cast<size_t>(filled), '#').c_str(),
                      std::string(static_cast<size_t>(kWidth - filled), ' ').c_str(), percent);
    } else {
        std::snprintf(buf, sizeof buf, " %3d%% (%d/%d)", percent, done, m_progressTotal);
    }
    const std::string detail = m_progressDetail.empty() ? std::string() : "  " + m_progressDetail;
    if (m_statusLine) {
        drawStatus(m_progressText + buf + detail);
        return;
    }
    // On a pipe or in a log: one line for every further tenth, so a long job
    // is seen to move without a line per step.
    const int tenths = percent / 10;
    // At 35% tenths is 3, so a line is written; a later 38% is still 3 and writes nothing.
    if (tenths > m_progressTenths) {
        m_progressTenths = tenths;
        writeLine(m_progressText + buf + detail);
    }
}

void CCliUiHost::note(const std::string& line) {
    std::lock_guard lock(m_mutex);
    writeLine(plainText(line));
}

void CCliUiHost::setProgressDetail(const std::string& detail) {
    std::lock_guard lock(m_mutex);
    m_progressDetail = plainText(detail);
}

void CCliUiHost::progressEnd() {
    std::lock_guard lock(m_mutex);
    m_progressTotal = 0;
    m_progressText.clear();
    m_progressDetail.clear();
    clearStatus();
    if (m_waitDepth > 0)
        drawStatus(m_waitText);
}
