#pragma once
// A scripted controller on the master side of a pseudo-terminal pair. Its thread
// reads whole request frames (sync, length, command, payload, checksum), checks
// each one whole and records it, and answers every well-formed request with the
// next reply script: exact bytes, pieces with pauses between them, silence, or a
// hang-up of the line. Anything that is not a whole, valid frame (stray bytes,
// bad sync, a truncated frame, a bad checksum) is recorded as a fault and not
// answered, so a test can tell that bytes on the wire were mixed up.
// No gtest here: the fuzz targets use it too.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CPtyPair;

// One request frame as it came off the wire.
struct SRequestFrame {
    uint8_t length = 0;
    uint8_t command = 0;
    std::vector<uint8_t> payload;  // in wire order
    std::vector<uint8_t> raw;      // the whole frame
};

// What the controller does in answer to one request.
class CReplyScript {
public:
    struct SStep {
        enum class EKind { Send, Wait, HangUp } kind;
        std::vector<uint8_t> bytes;
        int ms = 0;
    };

    static CReplyScript silence() { return {}; }
    static CReplyScript bytes(std::vector<uint8_t> b) { return CReplyScript().send(std::move(b)); }
    // A valid frame; the payload is taken as already in wire order.
    static CReplyScript frame(uint8_t command, const std::vector<uint8_t>& payload) {
        return bytes(frameBytes(command, payload));
    }

    CReplyScript& send(std::vector<uint8_t> b) {
        m_steps.push_back({SStep::EKind::Send, std::move(b), 0});
        return *this;
    }
    CReplyScript& wait(int ms) {
        m_steps.push_back({SStep::EKind::Wait, {}, ms});
        return *this;
    }
    // Closes the master side: the port under test sees its line go away.
    CReplyScript& hangUp() {
        m_steps.push_back({SStep::EKind::HangUp, {}, 0});
        return *this;
    }
    const std::vector<SStep>& steps() const { return m_steps; }

    // AA 55 length command payload checksum.
    static std::vector<uint8_t> frameBytes(uint8_t command, const std::vector<uint8_t>& payload);

private:
    std::vector<SStep> m_steps;
};

class CScriptedController {
public:
    using Responder = std::function<CReplyScript(const SRequestFrame&)>;

    // Starts reading at once. The pair must outlive the controller.
    explicit CScriptedController(CPtyPair& pty);
    ~CScriptedController();
    CScriptedController(const CScriptedController&) = delete;
    CScriptedController& operator=(const CScriptedController&) = delete;

    // Scripts are used one per well-formed request, in order; when none is
    // queued the responder answers (by default: silence).
    void push(CReplyScript script);
    void setResponder(Responder responder);
    // Stops the thread (interrupting a scripted pause) and joins it.
    void stop();

    std::vector<SRequestFrame> received() const;
    std::vector<std::string> faults() const;
    size_t requestCount() const;
    void clearReceived();
    // Waits until at least n requests were received and every reply script so
    // far has run to its end.
    bool waitForRequests(size_t n, int timeoutMs) const;

private:
    void loop();
    // Reads exactly count bytes unless stopped or timeoutMs passes.
    bool readExact(uint8_t* buf, size_t count, int timeoutMs);
    void fault(std::string text);
    bool pause(int ms);
    void run(const CReplyScript& script);

    CPtyPair& m_pty;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    bool m_stop = false;
    bool m_busy = false;
    std::deque<CReplyScript> m_scripts;
    Responder m_responder;
    std::vector<SRequestFrame> m_received;
    std::vector<std::string> m_faults;
    std::thread m_thread;
};
