#pragma once
// The application object: measures the screen, sets up the languages, joins the
// device to the main frame and places the window at (0, 0) with the scaled size.

#include <QApplication>

#include <memory>

#include "appoptions.h"

class CMainFrame;
class CQtUiHost;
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
    void startDevice();

    SAppOptions m_options;
    int m_exitCode = 0;
    std::unique_ptr<CQtUiHost> m_host;
    std::unique_ptr<IDeviceActions> m_device;
    std::unique_ptr<CMainFrame> m_frame;
};
