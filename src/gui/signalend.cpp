/*
 * Lets SIGTERM, SIGHUP and SIGINT end the window in order. The signal handler only writes the
 * signal number into a non-blocking pipe. A QSocketNotifier then hands that byte to the UI thread.
 * There, the first signal ends open questions and closes the frame. The frame's closed hook waits
 * for background work, disconnects the device and calls quit with 0.
 */
#include "signalend.h"

#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "commandrunner.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "log/log.h"
#include "mainframe.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"

namespace {

constexpr int kSignals[3] = {SIGTERM, SIGHUP, SIGINT};

// The pipe from the handler to the UI thread: [0] read, [1] write.
int g_pipe[2] = {-1, -1};

extern "C" void onEndSignal(int signo) {
    // The handler saves errno and restores it afterwards, so the code it interrupted still sees
    // its own errno.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signo);
    // A full pipe already holds a signal the UI thread has yet to read.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

CSignalEnd::CSignalEnd(CMainFrame& frame, CQtUiHost& host, IDeviceActions& device, std::function<void(int)> quit,
                       QObject* parent)
    : QObject(parent), m_frame(frame), m_host(host), m_device(device), m_quit(std::move(quit)) {
    // g_pipe is global, so only one instance can own the signals. If a second instance is made or
    // pipe2 fails, m_notifier stays null and the destructor does nothing.
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        q385log::warn("the window cannot take over SIGTERM, SIGHUP and SIGINT: {}",
                      g_pipe[0] >= 0 ? "taken already" : std::strerror(errno));
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    QObject::connect(m_notifier, &QSocketNotifier::activated, this, [this] { onSignalByte(); });
    struct sigaction sa {};
    sa.sa_handler = onEndSignal;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART restarts system calls that the signal interrupts.
    sa.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i)
        sigaction(kSignals[i], &sa, &m_old[i]);
    m_frame.setClosedHook([this] { closed(); });
}

CSignalEnd::~CSignalEnd() {
    if (!m_notifier)
        return;
    m_frame.setClosedHook({});
    // The old handlers come back before the pipe closes, so the handler never writes to a closed
    // descriptor.
    for (int i = 0; i < 3; ++i)
        sigaction(kSignals[i], &m_old[i], nullptr);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void CSignalEnd::onSignalByte() {
    unsigned char bytes[16];
    int signo = 0;
    // The loop drains the pipe and keeps only the last signal read. It yields 0 when nothing was
    // read.
    for (ssize_t n; (n = ::read(g_pipe[0], bytes, sizeof bytes)) > 0;)
        signo = bytes[n - 1];
    if (signo == 0)
        return;
    const bool running = m_frame.runner().isRunning();
    if (running)
        std::fprintf(stderr, "q385: %s\n", translateMessage(msg::kCannotStopNow).c_str());
    // A second signal only prints the notice; the first one decides the ending.
    if (m_signal != 0)
        return;
    m_signal = signo;
    q385log::info("signal {}: the window ends{}", signo, running ? " once the command running has finished" : "");
    m_host.endQuestions();
    // Out of whatever this was called in first (a question's own loop ends now).
    QTimer::singleShot(0, this, [this] { m_frame.close(); });
}

void CSignalEnd::closed() {
    if (m_signal == 0 || m_done)
        return;
    m_done = true;
    // The device is disconnected only after background work has finished.
    m_frame.waitForBackgroundWork();
    m_device.disconnect();
    q385log::info("signal {}: the visit is ended; the window quits", m_signal);
    m_quit(0);
}
