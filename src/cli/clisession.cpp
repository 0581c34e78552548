// One run of q385ctl: the language, the simulator when asked for, the document
// with its UI host, one command of the registry, and what reached stdout.

#include "cli/clicommand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "screens/devicedoor.h"
#include "cli/cliworkshopdb.h"
#include "data/settingsfile.h"
#include "errors/caught.h"
#include "lang/catalogue.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "link/diagrecording.h"
#include "link/samplerecorder.h"
#include "platform/directories.h"
#include "platform/portcatalogue.h"
#include "platform/regularfile.h"
#include "platform/userlocale.h"
#include "simcontroller.h"

namespace {

std::atomic<bool> g_interrupted{false};
// The terminal hung up: what the run writes to it from now on goes nowhere.
std::atomic<bool> g_hungUp{false};

// While a write or a firmware update runs, Ctrl-C cannot stop it (a cut write
// leaves the controller half changed): the handler says so, in the language of
// the run, with the text prepared before (nothing but write() is safe there).
// After a hang-up that write fails (EIO) and is left at that.
std::atomic<bool> g_uninterruptible{false};
char g_cannotStopText[512];
size_t g_cannotStopLength = 0;

extern "C" void onInterrupt(int signal) {
    g_interrupted = true;
    if (signal == SIGHUP)
        g_hungUp = true;
    if (g_uninterruptible.load() && g_cannotStopLength > 0) {
        const int saved = errno;
        [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, g_cannotStopText, g_cannotStopLength);
        errno = saved;
    }
}

// Ctrl-C, SIGTERM and a hang-up (the terminal closed, the SSH session lost)
// end a monitor cleanly (the recording is closed) and never cut a command that
// changes the controller: it runs to its end. A run started to outlive its
// terminal (nohup) keeps ignoring the hang-up. A reader of our output that
// goes away is noticed as a failed write.
void installSignalHandlers() {
    struct sigaction sa {};
    sa.sa_handler = onInterrupt;
    sigemptyset(&sa.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        if (signal == SIGHUP && sigaction(SIGHUP, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &sa, nullptr);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

// Output lost to a terminal that hung up: it has nobody to reach, and is no failure of the command.
bool lostToHangUp(int error) { return error == EIO && g_hungUp.load(); }

}  // namespace

void chooseCliLanguage(const SCliOptions& o) {
    setLanguageDirectory(resourceDirectory("OB_Lang"));
    defaultLanguage(userLanguageId());
    if (o.language >= 0)
        setCurrentLanguage(o.language);
}

bool cliInterrupted() { return g_interrupted.load(); }

CUninterruptible::CUninterruptible() {
    const std::string text = "\n" + translateMessage(msg::kCannotStopNow) + "\n";
    g_cannotStopLength = std::min(text.size(), sizeof g_cannotStopText);
    std::memcpy(g_cannotStopText, text.data(), g_cannotStopLength);
    g_uninterruptible = true;
}

CUninterruptible::~CUninterruptible() { g_uninterruptible = false; }

std::string tr(std::string_view polish) { return translateMessage(polish); }

size_t textWidth(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

double roundedTo(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return std::strtod(buf, nullptr);
}

std::string alignedRows(const std::vector<std::pair<std::string, std::string>>& rows) {
    size_t width = 0;
    for (const auto& [label, value] : rows)
        width = std::max(width, textWidth(label));
    std::string out;
    for (const auto& [label, value] : rows) {
        out += label + ":";
        if (!value.empty())
            out += std::string(width - textWidth(label) + 2, ' ') + value;
        out += "\n";
    }
    return out;
}

// ---- the session -----------------------------------------------------------------------------

CCliSession::CCliSession(const SCliOptions& options) : m_o(options), m_host(stderr) {}

CCliSession::~CCliSession() {
    m_door.reset();
    if (m_sim)
        m_sim->stop();
}

void CCliSession::say(std::string_view polish, const std::string& tail) {
    m_host.messageBox(tr(polish) + tail, EMsgIcon::Error);
}

int CCliSession::printFailedStatus() const {
    return m_stdoutError == EPIPE || lostToHangUp(m_stdoutError) ? kExitOk : kExitFileError;
}

bool CCliSession::print(const std::string& text) {
    if (m_stdoutBroken)
        return false;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        m_stdoutBroken = true;
        m_stdoutError = errno ? errno : EIO;
        return false;
    }
    return true;
}

int CCliSession::run() {
    const int status = runSession();
    // Output that did not reach its file is a failed command (a reader that
    // went away is not: it wanted no more; nor is a terminal that hung up).
    if (m_stdoutError != 0 && m_stdoutError != EPIPE && !lostToHangUp(m_stdoutError)) {
        say(msg::kStdoutWriteFailed, std::strerror(m_stdoutError));
        return kExitFileError;
    }
    return status;
}


int CCliSession::runSession() {
    installSignalHandlers();
    chooseCliLanguage(m_o);
    if (const std::optional<std::string> bad = damagedLanguageFile()) {
        // Said in English: the language chosen is the one whose texts are missing.
        const std::optional<std::string_view> text = messageTranslation(kEnglish, msg::kLangFileDamaged);
        m_host.messageBox(std::string(text ? *text : msg::kLangFileDamaged) + *bad, EMsgIcon::Warning);
    }
    const SCliCommand* command = cliCommand(m_o.command);
    if (!command)
        return kExitUsage;
    // What needs no port, no simulator and no document (describing a file,
    // printing a recording, the workshop database alone ...), and what is
    // checked before any port is opened.
    if (command->runFirst)
        if (const std::optional<int> status = command->runFirst(*this))
            return *status;

    m_ports.setUserPaths(m_o.ports);
    m_ports.setNoScan(m_o.noScan);
    if (m_o.sim) {
        int status = startSimulator();
        if (status != kExitOk)
            return status;
    }
    m_door = std::make_unique<CDeviceDoor>(m_ports);
    m_door->setUiHost(&m_host);
    // Every connection is recorded in the workshop database (not in demonstration mode).
    if (!m_o.demo)
        m_door->setWorkshopRecord(makeCliWorkshopRecord(m_o, m_host));
    // Tests against the simulator sample faster than a car needs.
    if (const char* poll = std::getenv("Q385_DIAG_POLL_MS")) {
        const long ms = std::strtol(poll, nullptr, 10);
        if (ms >= 0 && ms <= 1000)
            m_door->setDiagPollPauseMs(static_cast<uint32_t>(ms));
    }

    int status = kExitFailed;
    bool ok = true;
    try {
        if (auto r = catchError([&] { return command->run(*this); })) {
            status = *r;
        } else {
            ok = false;
            m_host.messageBox(tr(raisedMessageId(r.error().get())), EMsgIcon::None);
        }
    } catch (const std::exception&) {
        ok = false;
        m_host.messageBox(tr(msg::kCriticalError), EMsgIcon::None);
    }
    if (m_door)
        m_door->stopDiagnostics();
    if (!closeRecording() && ok && status == kExitOk)
        status = kExitFileError;
    return ok ? status : kExitFailed;
}

bool CCliSession::closeRecording() {
    if (!m_door || !m_door->sampleRecorder().isRecording())
        return true;
    CSampleRecorder& recorder = m_door->sampleRecorder();
    if (recorder.stop())
        return true;
    // Why, and which file keeps the samples so far.
    for (const std::string& line : recorder.failureLines())
        m_host.messageBox(line, EMsgIcon::Error);
    return false;
}


int CCliSession::startSimulator() {
    SSimOptions options;
    // The simulated controller keeps its settings between runs, so that a file
    // written by one command reads back in the next.
    const std::string folder = dataDirectory();
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec))
        options.statePath = folder + "/sim-state.json";
    options.onError = [](const std::string& text) { std::fprintf(stderr, "q385-sim: %s\n", text.c_str()); };
    m_sim = std::make_unique<CSimController>(options);
    try {
        m_ports.setSimulatorPath(m_sim->start());
    } catch (const std::exception& e) {
        say(msg::kCliSimulatorFailed, e.what());
        return kExitFailed;
    }
    return kExitOk;
}

int CCliSession::connect(bool liveView) {
    if (m_o.demo) {
        m_door->startDemo(liveView);
        return kExitOk;
    }
    m_host.takeEverConnected();
    if (!m_door->connect()) {
        // A controller that answered and then went away is no missing controller.
        if (m_host.takeEverConnected())
            say(msg::kCliLinkLostDuringRead);
        else
            sayControllerNotFound();
        return kExitNoController;
    }
    if (liveView)
        m_door->startLiveView();
    return kExitOk;
}

void CCliSession::sayControllerNotFound() {
    const std::vector<std::string> tried = m_door->triedPorts();
    std::string ports;
    for (const std::string& p : tried)
        ports += (ports.empty() ? "" : ", ") + p;
    std::string text = tr(msg::kCliControllerNotFound) + "\n";
    text += tried.empty() ? tr(msg::kCliNoPortsToTry) : tr(msg::kCliPortsTried) + ports;
    m_host.messageBox(text + "\n" + tr(msg::kCliControllerCheck), EMsgIcon::Error);
}

int CCliSession::refuseUnreadGroups() {
    // The connection has named them already ("Nie odczytano ze sterownika grup
    // ustawień: ...").
    return m_door->unreadGroups().empty() ? kExitOk : kExitFailed;
}

int CCliSession::readSettingsArgument(const std::string& path, CLPGSettings& into) {
    SSettingsFileProblem problem;
    const ESettingsLoad result = readSettingsFile(path, into, &problem);
    if (result == ESettingsLoad::Ok)
        return kExitOk;
    m_host.messageBox(settingsLoadText(result, path, problem), EMsgIcon::Error);
    return kExitFileError;
}


int CCliSession::loadRecording(const std::string& path, CDiagRecording& recording) {
    if (!recording.load(path)) {
        say(msg::kCliRecordingUnreadable, fileProblemText(path, recording.problem()));
        return kExitFileError;
    }
    // An empty file and one of nothing but damaged lines hold no sample to use.
    if (recording.size() == 0) {
        say(msg::kReplayNoSamples, path);
        return kExitFileError;
    }
    return kExitOk;
}

