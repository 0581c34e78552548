#pragma once
// Finding the controller among the serial ports: every port of the order is
// asked at once whether our controller answers there, and the port chosen is
// the one a port-by-port scan in that order would choose, known as soon as it
// is certain.
//
// Each probe makes the identification's three attempts. Its first attempt waits
// only firstWindowMs() for the reply (a controller answers within a few ms; a
// silent port costs no more than that), the others the line's whole read
// time-out, so that a slow controller is still found. A port that has not
// answered within its first attempt counts as silent once a port later in the
// order has answered; a port ahead that answers within its first attempt still
// wins. When the chosen port is known, the probes still waiting are ended at
// once; each leaves its port closed, as it found it.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class CPortCatalogue;

enum class EPortProbe {
    OpenFailed,   // missing, busy or refused (see hint and busy)
    NoAnswer,     // opened, no identification reply
    OtherFamily,  // a controller of another family answered
    Answered,     // our controller answered
};

struct SPortProbe {
    int number = 0;
    std::string path;  // the device path of the catalogue number when probed
    EPortProbe result = EPortProbe::NoAnswer;
    std::string hint;  // the open failure's hint for the user (e.g. the dialout group)
    bool busy = false; // OpenFailed because another opener holds the port
    int openError = 0; // OpenFailed: the errno value of the open (EBUSY when busy)
};

class CPortScan {
public:
    // Starts a probe on every port of the order (numbers of the given
    // catalogue, which outlives the scan) at once.
    CPortScan(const CPortCatalogue& ports, std::vector<int> order);
    // Ends the probes still waiting and waits for them.
    ~CPortScan();
    CPortScan(const CPortScan&) = delete;
    CPortScan& operator=(const CPortScan&) = delete;

    // The next port of the order with its outcome; nullopt after the last. A
    // port still being asked is held back until its probe ends, or until its
    // first attempt has passed unanswered while a port later in the order has
    // answered (it then comes back as NoAnswer). Returning an answering port
    // ends every probe still waiting: the caller connects to it. Should that
    // fail, next() goes on with the ports after it; of those, only the ones
    // that had answered by then still count as answering.
    std::optional<SPortProbe> next();
    // Ends every probe still waiting.
    void stop();

    // The first attempt's wait for a reply: a fifth of the line's read time-out
    // (200 ms at the usual second).
    static uint32_t firstWindowMs();

private:
    struct SState {
        bool firstMissed = false;  // the first attempt passed without an answer
        bool done = false;
        SPortProbe probe;
    };
    void run(size_t index);
    bool answeredAfter(size_t index) const;

    const CPortCatalogue& m_ports;
    std::vector<int> m_order;
    std::vector<SState> m_states;
    std::vector<std::thread> m_threads;
    size_t m_next = 0;
    int m_stopFd = -1;
    bool m_stopped = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
};
