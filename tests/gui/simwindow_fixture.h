#pragma once
// A window on the real document over a simulated controller: the simulator on
// its pseudo-terminal as the only port, a private configuration and data home,
// the document, its device actions and the frame, shown. Fixtures of the
// screens' tests derive from it and call startWindow() from their SetUp.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

#include "app/lpgdevdoc.h"
#include "guitestsupport.h"
#include "mainframe.h"
#include "platform/portcatalogue.h"
#include "qtuihost.h"
#include "scoped_env.h"
#include "screens/docdevice.h"
#include "simcontroller.h"

class CSimWindowTest : public ::testing::Test {
protected:
    // `connect`: the frame connects at once (asserted).
    void startWindow(SSimOptions o, bool connect) {
        resetGuiState();
        ASSERT_TRUE(m_home.isValid());
        m_env.set("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toStdString());
        m_env.set("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toStdString());
        sim = std::make_unique<CSimController>(o);
        m_simPort = sim->start();
        m_catalogue.setNoScan(true);
        m_catalogue.setSimulatorPath(m_simPort);
        doc = std::make_unique<CLPGDevDoc>(m_catalogue);
        doc->setUiHost(&host);
        device = std::make_unique<CDocDeviceActions>(*doc);
        frame = std::make_unique<CMainFrame>(*device, host);
        frame->show();
        if (connect) {
            frame->startConnection();
            ASSERT_TRUE(doc->isConnected());
        }
    }
    void TearDown() override {
        frame.reset();
        device.reset();
        doc.reset();
        if (sim)
            sim->stop();
        m_env.restore();
    }

    QTemporaryDir m_home;
    CScopedEnv m_env;
    CPortCatalogue m_catalogue;
    std::unique_ptr<CSimController> sim;
    std::string m_simPort;  // the simulator's pseudo-terminal
    CQtUiHost host;
    std::unique_ptr<CLPGDevDoc> doc;
    std::unique_ptr<CDocDeviceActions> device;
    std::unique_ptr<CMainFrame> frame;
};
