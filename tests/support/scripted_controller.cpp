/*
 * Plays the controller side of a pseudo-terminal pair on its own thread. loop reads a request byte
 * by byte, checks its sync bytes, length and checksum, records each good frame, and runs the next
 * queued reply script or the responder's answer. The test thread shares the scripts, responder,
 * records and the busy and stop flags with that thread under m_mutex. m_cv wakes both
 * waitForRequests and a scripted pause. stop sets m_stop and joins, and readExact checks the flag
 * before each read slice, which is given at most 50 ms.
 */
#include "scripted_controller.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

#include "link/frame.h"
#include "pty_pair.h"

namespace {

using Clock = std::chrono::steady_clock;

// Two uppercase hex digits for fault texts.
std::string hex(uint8_t b) {
    char t[8];
    std::snprintf(t, sizeof t, "%02X", b);
    return t;
}

}  // namespace

// buildFrame reads from a copy padded to at least one byte, so an empty payload still has storage
// behind data(). The length passed and the output size use the real size, so an empty payload
// gives kFrameOverhead bytes.
std::vector<uint8_t> CReplyScript::frameBytes(uint8_t command, const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> p(payload);
    p.resize(std::max<size_t>(p.size(), 1));
    std::vector<uint8_t> out(payload.size() + kFrameOverhead);
    buildFrame(out.data(), command, p.data(), static_cast<uint8_t>(payload.size()));
    return out;
}

// The thread starts in the constructor, so every member that loop touches must already be built;
// m_thread is declared last.
CScriptedController::CScriptedController(CPtyPair& pty) : m_pty(pty) {
    m_thread = std::thread([this] { loop(); });
}

// Joining here keeps the thread from outliving the members it uses.
CScriptedController::~CScriptedController() { stop(); }

void CScriptedController::push(CReplyScript script) {
    std::lock_guard lock(m_mutex);
    m_scripts.push_back(std::move(script));
}

void CScriptedController::setResponder(Responder responder) {
    std::lock_guard lock(m_mutex);
    m_responder = std::move(responder);
}

// m_cv is notified after m_stop is set, so a scripted pause wakes at once instead of waiting out
// its time.
void CScriptedController::stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_cv.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

// Returns a copy, so the test can read it while the thread keeps appending.
std::vector<SRequestFrame> CScriptedController::received() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

std::vector<std::string> CScriptedController::faults() const {
    std::lock_guard lock(m_mutex);
    return m_faults;
}

size_t CScriptedController::requestCount() const {
    std::lock_guard lock(m_mutex);
    return m_received.size();
}

// Clears the faults too, but leaves the queued scripts in place.
void CScriptedController::clearReceived() {
    std::lock_guard lock(m_mutex);
    m_received.clear();
    m_faults.clear();
}

// The predicate also needs !m_busy, so a request whose reply is still being sent does not end the
// wait. Returns false on timeout.
bool CScriptedController::waitForRequests(size_t n, int timeoutMs) const {
    std::unique_lock lock(m_mutex);
    return m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                         [&] { return m_received.size() >= n && !m_busy; });
}

void CScriptedController::fault(std::string text) {
    std::lock_guard lock(m_mutex);
    m_faults.push_back(std::move(text));
}

// A negative timeoutMs waits without limit in 50 ms slices. Otherwise each slice is the remaining
// time rounded up and capped at 50: with 120 ms left it reads with 50, 50, then 20. Bytes already
// read stay in buf when it returns false.
bool CScriptedController::readExact(uint8_t* buf, size_t count, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    size_t got = 0;
    while (got < count) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                return false;
        }
        if (!m_pty.masterOpen())
            return false;
        int slice = 50;
        if (timeoutMs >= 0) {
            auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return false;
            slice = static_cast<int>(std::min<long long>(left, 50));
        }
        got += m_pty.readMaster(buf + got, count - got, slice);
    }
    return true;
}

// True when the full time passed, false when stop cut it short.
bool CScriptedController::pause(int ms) {
    std::unique_lock lock(m_mutex);
    return !m_cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_stop; });
}

// A failed write is recorded but the later steps still run. A stopped pause or a hang-up ends the
// script. After a hang-up, readExact sees the master closed and loop returns.
void CScriptedController::run(const CReplyScript& script) {
    for (const auto& step : script.steps()) {
        switch (step.kind) {
        case CReplyScript::SStep::EKind::Send:
            if (!m_pty.writeMaster(step.bytes))
                fault("reply could not be written");
            break;
        case CReplyScript::SStep::EKind::Wait:
            if (!pause(step.ms))
                return;
            break;
        case CReplyScript::SStep::EKind::HangUp:
            m_pty.closeMaster();
            return;
        }
    }
}

// After any fault the loop looks for AA again one byte at a time, so a good frame that follows
// garbage is still found.
void CScriptedController::loop() {
    for (;;) {
        uint8_t b = 0;
        if (!readExact(&b, 1, -1))
            return;  // stopped, or the line was hung up
        if (b != kSync1) {
            fault("stray byte " + hex(b));
            continue;
        }
        uint8_t head[3];
        // Once AA is seen, the header must come within 500 ms and the body within 1000 ms. On a
        // timeout, whatever was read is dropped.
        if (!readExact(head, 1, 500)) {
            fault("truncated frame after AA");
            continue;
        }
        if (head[0] != kSync2) {
            fault("bad sync AA " + hex(head[0]));
            continue;
        }
        if (!readExact(head + 1, 2, 500)) {
            fault("truncated header");
            continue;
        }
        SRequestFrame f;
        f.length = head[1];
        f.command = head[2];
        // The body is the payload plus a big-endian checksum. Length 6 reads 8 bytes, with the
        // checksum in rest[6] and rest[7].
        std::vector<uint8_t> rest(size_t(f.length) + 2);
        if (!readExact(rest.data(), rest.size(), 1000)) {
            fault("truncated frame, command " + std::to_string(f.command));
            continue;
        }
        f.payload.assign(rest.begin(), rest.begin() + f.length);
        f.raw = {kSync1, kSync2, f.length, f.command};
        f.raw.insert(f.raw.end(), rest.begin(), rest.end());
        uint16_t sum = static_cast<uint16_t>((rest[f.length] << 8) | rest[f.length + 1]);
        std::vector<uint8_t> padded(f.payload);
        padded.resize(std::max<size_t>(padded.size(), 1));
        if (sum != frameChecksum(f.length, f.command, padded.data())) {
            fault("bad checksum, command " + std::to_string(f.command));
            continue;
        }

        // Queued scripts come first, and the responder answers only when none is left. With
        // neither, the script stays empty, so the request gets silence.
        CReplyScript script;
        Responder responder;
        {
            std::lock_guard lock(m_mutex);
            m_received.push_back(f);
            // Set in the same locked section that records the frame, so waitForRequests never sees
            // the new count without the busy flag.
            m_busy = true;
            if (!m_scripts.empty()) {
                script = std::move(m_scripts.front());
                m_scripts.pop_front();
            } else {
                responder = m_responder;
            }
        }
        // Outside the lock, so a responder may ask the controller what it saw.
        if (responder)
            script = responder(f);
        run(script);
        {
            std::lock_guard lock(m_mutex);
            m_busy = false;
        }
        // Wakes waitForRequests only after m_busy is cleared, so the reply has been fully sent.
        m_cv.notify_all();
    }
}
