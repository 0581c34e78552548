#pragma once
// The window's end on SIGTERM (logout, shutdown), SIGHUP (the terminal it was
// started from went away) and SIGINT (Ctrl-C there). Such an end goes the way
// the window's own close goes, never through the middle of a device command:
// a write cut halfway would leave the controller half written, on petrol and
// not restarted.
//
// The handler only writes one byte, the signal's number, into a pipe (all a
// handler may safely do); the UI thread reads it through a socket notifier.
// There the questions open are answered by their escape button and no new
// one is asked (CQtUiHost::endQuestions), the command running is finished
// (the window closes after it, as on the close button), then the background
// work ends, the visit is ended in the workshop record (the device's
// disconnect) and the program quits with status 0. A second signal meanwhile
// changes nothing. While a command runs, stderr says "This cannot be stopped
// now; finishing." in the window's language.
//
// One object at a time: it takes the three signals over and gives them back
// when it goes.

#include <QObject>

#include <csignal>
#include <functional>

class CMainFrame;
class CQtUiHost;
class IDeviceActions;
class QSocketNotifier;

class CSignalEnd : public QObject {
public:
    // `quit` ends the program with its status (QCoreApplication::exit).
    CSignalEnd(CMainFrame& frame, CQtUiHost& host, IDeviceActions& device, std::function<void(int)> quit,
               QObject* parent = nullptr);
    ~CSignalEnd() override;

    // The handlers are in place (false when the pipe could not be made: the
    // signals then end the program as they would without this object).
    bool installed() const { return m_notifier != nullptr; }
    // The signal that began the end; 0 while none came.
    int signalSeen() const { return m_signal; }

private:
    void onSignalByte();
    void closed();

    CMainFrame& m_frame;
    CQtUiHost& m_host;
    IDeviceActions& m_device;
    std::function<void(int)> m_quit;
    QSocketNotifier* m_notifier = nullptr;
    int m_signal = 0;
    bool m_done = false;
    struct sigaction m_old[3] = {};
};
