#pragma once
// The application object: measures the screen, sets up the languages, joins the
// device to the main frame and places the window at (0, 0) with the scaled size.

#include <QApplication>

#include <cstdio>
#include <memory>
#include <string>

#include "appoptions.h"
#include "link/linktrace.h"

class CDeviceDoor;
class CMainFrame;
class CPortCatalogue;
class CQtUiHost;
class CSignalEnd;
class CSimController;
class IDeviceActions;

class CLPGDevApp : public QApplication {
public:
    CLPGDevApp(int& argc, char** argv);
    ~CLPGDevApp() override;

    // The start-up sequence. False: the program ends now with exitCode() (bad
    // options, or the pictures of --screenshots are done).
    bool initInstance();
    int exitCode() const { return m_exitCode; }

    const SAppOptions& options() const { return m_options; }
    CMainFrame* mainFrame() const { return m_frame.get(); }

private:
    bool renderPictures();
    // The port catalogue from the options (and the built-in simulator), then the document.
    void startDevice();

    SAppOptions m_options;
    int m_exitCode = 0;
    std::string m_simFailure;  // why the built-in simulator did not start
    CTraceFile m_traceFile;
    std::unique_ptr<CLinkTrace> m_trace;  // the line trace (--trace, --trace-file)
    std::unique_ptr<CQtUiHost> m_host;
    std::unique_ptr<CSimController> m_sim;
    // The ports as this run numbers them; the document finds its controller there.
    std::unique_ptr<CPortCatalogue> m_ports;
    std::unique_ptr<CDeviceDoor> m_door;
    std::unique_ptr<IDeviceActions> m_device;
    std::unique_ptr<CMainFrame> m_frame;
    // SIGTERM, SIGHUP and SIGINT end the window as its close does (signalend.h).
    std::unique_ptr<CSignalEnd> m_signalEnd;
};
