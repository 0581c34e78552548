#include "lpgdevapp.h"

#include <QScreen>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "lang/language.h"
#include "mainframe.h"
#include "platform/directories.h"
#include "platform/userlocale.h"
#include "qtscale.h"
#include "qtuihost.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "lang/utf.h"
#include "link/linktrace.h"
#include "platform/portcatalogue.h"
#include "screens/docdevice.h"
#include "log/log.h"
#include "screenshots.h"
#include "signalend.h"
#include "simcontroller.h"
#include "theme.h"
#include "uitext.h"
#include "windowplacement.h"
#include "workshop/workshopdb.h"
#include "workshop/workshoprecord.h"

CLPGDevApp::CLPGDevApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("q385"));
    setApplicationVersion(QStringLiteral(Q385_VERSION_TEXT));
    setStyle(QStringLiteral("Fusion"));
}


CLPGDevApp::~CLPGDevApp() {
    // The frame goes before the document it shows; the document ends its polling
    // thread before the simulator and the host it reports to go.
    m_signalEnd.reset();
    m_frame.reset();
    m_device.reset();
    m_door.reset();
    if (m_sim)
        m_sim->stop();
    m_sim.reset();
    m_host.reset();
    setLinkTrace(nullptr);
    // The trace takes its name once the work is over; one that did not reach
    // the disk leaves the file as it was, and the user is told.
    if (m_traceFile.stream()) {
        const SFileResult closed = m_traceFile.close(m_trace ? m_trace->writeError() : 0);
        if (!closed.ok())
            std::fprintf(stderr, "q385: %s%s\n", translateMessage(msg::kTraceFileFailed).c_str(),
                         utf8Escaped(fileProblemText(m_options.traceFile.toLocal8Bit().toStdString(), closed)).c_str());
    }
}

bool CLPGDevApp::initInstance() {
    m_options = parseAppOptions(arguments());
    if (!m_options.ok) {
        std::fprintf(stderr, "q385: %s\n", qPrintable(m_options.error));
        m_exitCode = 2;
        return false;
    }
    q385log::Level logLevel = q385log::Level::Warn;
    q385log::parseLevel(m_options.logLevel.toStdString(), logLevel);
    q385log::setLevel(logLevel);
    // Portuguese and Chinese come from the language files shipped with the program.
    setLanguageDirectory(resourceDirectory("OB_Lang"));
    if (m_options.language >= 0)
        setCurrentLanguage(m_options.language);
    else
        defaultLanguage(userLanguageId());
    applyQtTranslations(currentLanguage());
    // The palette named on the command line is for this run; else the menu's choice.
    // Pictures are light unless asked otherwise, whatever this desktop is.
    ETheme theme = m_options.screenshotDir.isEmpty() ? storedTheme() : ETheme::Light;
    if (!m_options.palette.isEmpty())
        theme = themeFromName(m_options.palette).value_or(ETheme::Desktop);
    applyTheme(theme);
    if (!m_options.traceFile.isEmpty()) {
        // A regular file only: a FIFO or a device named by mistake must not
        // hold the window before it opens.
        const std::string path = m_options.traceFile.toLocal8Bit().toStdString();
        SFileResult why;
        if (!m_traceFile.open(path, why)) {
            std::fprintf(stderr, "q385: %s%s\n", translateMessage(msg::kTraceFileFailed).c_str(),
                         utf8Escaped(fileProblemText(path, why)).c_str());
            m_exitCode = 4;
            return false;
        }
        m_trace = std::make_unique<CLinkTrace>(m_traceFile.stream());
    } else if (m_options.trace) {
        m_trace = std::make_unique<CLinkTrace>(stderr);
    }
    setLinkTrace(m_trace.get());

    if (!m_options.screenshotDir.isEmpty())
        return renderPictures();

    initScreenInfo(primaryScreen());
    m_host = std::make_unique<CQtUiHost>();
    startDevice();
    m_frame = std::make_unique<CMainFrame>(*m_device, *m_host);
    QRect available = primaryScreen() ? primaryScreen()->availableGeometry() : QRect(0, 0, 1024, 746);
    // Where the window was last time, when that screen still shows it; else
    // the start-up placement.
    const bool restored = restorePlacement(m_frame.get());
    if (!restored)
        m_frame->placeOnScreen(available);
    // Later starts keep the placement they find (maximised or not).
    if (!restored && firstStartMaximized(available.width()))
        m_frame->showMaximized();
    else
        m_frame->show();
    // Once the window manager has put its frame round the window, the real title
    // bar replaces the guess.
    if (!restored)
        QTimer::singleShot(400, m_frame.get(), [this, available] {
            if (m_frame->frameGeometry().height() > available.height() ||
                m_frame->frameGeometry().width() > available.width())
                m_frame->placeOnScreen(available);
        });
    QObject::connect(this, &QCoreApplication::aboutToQuit, m_frame.get(),
                     [this] { storePlacement(placementOf(m_frame.get())); });
    m_signalEnd = std::make_unique<CSignalEnd>(*m_frame, *m_host, *m_device,
                                               [](int status) { QCoreApplication::exit(status); });

    // The connection starts once the window is on the screen.
    QTimer::singleShot(0, m_frame.get(), [this] {
        if (!m_simFailure.empty())
            m_host->messageBox(translateMessage(msg::kCliSimulatorFailed) + m_simFailure, EMsgIcon::Error,
                               EMsgButtons::Ok);
        if (m_options.demo) {
            m_device->startDemo();
            m_frame->refreshTexts();
            m_frame->startRefreshTimer();
        } else {
            m_frame->startConnection();
        }
        if (m_options.startCommand)
            m_frame->onCommand(m_options.startCommand);
    });
    return true;
}

void CLPGDevApp::startDevice() {
    // COM numbers: the ports named on the command line first, then the built-in
    // simulator's pseudo-terminal, then the serial devices of the system.
    std::vector<std::string> ports;
    for (const QString& p : m_options.ports)
        ports.push_back(p.toStdString());
    m_ports = std::make_unique<CPortCatalogue>();
    m_ports->setUserPaths(ports);
    if (m_options.sim) {
        try {
            m_sim = std::make_unique<CSimController>();
            m_ports->setSimulatorPath(m_sim->start());
        } catch (const std::exception& e) {
            m_simFailure = e.what();
            m_sim.reset();
        }
    }
    m_door = std::make_unique<CDeviceDoor>(*m_ports);
    m_door->setUiHost(m_host.get());
    // Every connection is recorded in the workshop database (demonstration mode records nothing).
    if (!m_options.demo) {
        const std::string db = m_options.dbPath.isEmpty() ? defaultWorkshopDbPath() : m_options.dbPath.toStdString();
        IUiHost* host = m_host.get();
        m_door->setWorkshopRecord(std::make_unique<CWorkshopRecord>(
            db, "q385", [host](const std::string& text) { host->messageBox(text, EMsgIcon::Warning); }));
    }
    m_device = std::make_unique<CDocDeviceActions>(*m_door);
}

namespace {

QtMessageHandler g_qtMessages = nullptr;

// Drawing off screen, the platform warns of every window the pictures raise or
// size that it cannot do so: true, and of no use to whoever draws them. Every
// other message goes on as before.
void withoutOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_qtMessages)
        g_qtMessages(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

}  // namespace

bool CLPGDevApp::renderPictures() {
    if (platformName() == QLatin1String("offscreen"))
        g_qtMessages = qInstallMessageHandler(withoutOffscreenWarnings);
    QList<int> languages;
    if (m_options.allLanguages)
        for (int i = 0; i < kLanguageCount; ++i)
            languages << i;
    else if (m_options.languages.size() > 1)
        languages = m_options.languages;
    else
        languages << uiLanguage();
    QStringList files = renderScreenshots(m_options.screenshotDir, languages, m_options.screen, {}, m_options.size);
    if (files.isEmpty()) {
        std::fprintf(stderr, "q385: no pictures written to %s\n", qPrintable(m_options.screenshotDir));
        m_exitCode = 1;
        return false;
    }
    std::printf("%lld pictures written to %s\n", static_cast<long long>(files.size()),
                qPrintable(m_options.screenshotDir));
    m_exitCode = 0;
    return false;
}
