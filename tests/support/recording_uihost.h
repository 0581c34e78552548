/*
 * Implements the UI host callbacks by writing into public fields that a test reads afterwards, so
 * those fields are both the record and the scripted input. Message boxes, and the tell and ask
 * notices that pass through messageBox, each take the next queued answer or fall back to what
 * CNullUiHost returns. File choices pop fileAnswers the same way and give nullopt when it is
 * empty. Calls that change the vectors, deques, openWaits or progressTotal take m_mutex, while the
 * plain counters and the connected flag change without it.
 */
#pragma once
// A UI host for tests: records everything the core shows and answers questions
// from a queue (the default answer when the queue is empty).

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/uihost.h"

class CRecordingUiHost : public IUiHost {
public:
    struct SMessage {
        std::string text;
        EMsgIcon icon;
        EMsgButtons buttons;
    };

    // The box is recorded before an answer is taken, so a test sees every question even after the
    // answers run out. With answers {Yes}, the first call returns Yes and the second gets the
    // default.
    EMsgResult messageBox(const std::string& text, EMsgIcon icon, EMsgButtons buttons) override {
        std::lock_guard lock(m_mutex);
        messages.push_back({text, icon, buttons});
        if (!answers.empty()) {
            EMsgResult r = answers.front();
            answers.pop_front();
            return r;
        }
        return CNullUiHost().messageBox(text, icon, buttons);
    }
    // Notices are put into words here, as a face does, and recorded as boxes.
    void tell(const CNotice& notice) override { messageBox(noticeText(notice), notice.icon(), EMsgButtons::Ok); }
    // A tell also goes through messageBox, so it consumes a queued answer even though its result
    // is dropped. Queue answers for tells as well as for questions.
    EMsgResult ask(const CNotice& question, EMsgButtons buttons) override {
        return messageBox(noticeText(question), question.icon(), buttons);
    }
    // openWaits counts begins minus ends, so a balanced run ends at 0 while waits keeps every
    // text.
    void beginWait(const std::string& text) override {
        std::lock_guard lock(m_mutex);
        waits.push_back(text);
        ++openWaits;
    }
    void endWait() override {
        std::lock_guard lock(m_mutex);
        --openWaits;
    }
    // These counters change without the mutex, unlike the records kept in containers.
    void beginBusy() override { ++busyDepth; }
    void endBusy() override { --busyDepth; }
    void pumpEvents() override { ++pumps; }
    std::optional<std::string> chooseFile(const SFileChoice& choice) override {
        std::lock_guard lock(m_mutex);
        fileChoices.push_back(choice);
        if (fileAnswers.empty())
            return std::nullopt;
        std::string f = fileAnswers.front();
        fileAnswers.pop_front();
        return f;
    }
    void linkLost() override { ++linkLostCount; }
    void setConnectionIndicator(bool c) override { connected = c; ++connectionEvents; }
    void setDeviceFault(bool f) override {
        std::lock_guard lock(m_mutex);
        faults.push_back(f);
    }
    // A new progress run clears the steps of the previous one; the text is not recorded.
    void progressBegin(const std::string& text, int total) override {
        std::lock_guard lock(m_mutex);
        progressTotal = total;
        progressSteps.clear();
    }
    void progressStep(int done) override {
        std::lock_guard lock(m_mutex);
        progressSteps.push_back(done);
    }
    // progressEnd leaves progressTotal and progressSteps as they are, so they can still be checked
    // after the run.
    void progressEnd() override { ++progressEnds; }

    std::vector<std::string> messageTexts() const {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> r;
        for (auto& m : messages)
            r.push_back(m.text);
        return r;
    }

    // Mutable so that the const messageTexts can lock it.
    mutable std::mutex m_mutex;
    std::vector<SMessage> messages;
    std::deque<EMsgResult> answers;
    std::vector<std::string> waits;
    int openWaits = 0;
    int busyDepth = 0;
    int pumps = 0;
    std::vector<SFileChoice> fileChoices;
    std::deque<std::string> fileAnswers;
    int linkLostCount = 0;
    bool connected = false;
    int connectionEvents = 0;
    std::vector<bool> faults;
    // Stays -1 until progressBegin is called.
    int progressTotal = -1;
    std::vector<int> progressSteps;
    int progressEnds = 0;
};
