#include "cli/clirun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/lpgdevdoc.h"
#include "calib/injmap.h"
#include "calib/mapcreate.h"
#include "calib/timecorr.h"
#include "calib/autosetup.h"
#include "cli/cliuihost.h"
#include "cli/clijson.h"
#include "cli/clioptions.h"
#include "cli/clireport.h"
#include "cli/cliworkshop.h"
#include "cli/cliworkshopdb.h"
#include "data/firmwarefile.h"
#include "link/linktrace.h"
#include "log/log.h"
#include "data/rawrules.h"
#include "data/settingsfile.h"
#include "errors/ierror.h"
#include "lang/catalogue.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/texttables.h"
#include "lang/translate.h"
#include "lang/utf.h"
#include "link/diagfile.h"
#include "link/diagrecording.h"
#include "platform/directories.h"
#include "platform/portcatalogue.h"
#include "platform/regularfile.h"
#include "platform/userlocale.h"
#include "screens/devinfo.h"
#include "screens/docdevice.h"
#include "screens/settingseditor.h"
#include "screens/settingstable.h"
#include "screens/stripformat.h"

#ifdef Q385_HAVE_SIM
#include "simcontroller.h"
#endif

namespace {

using json = nlohmann::ordered_json;
using namespace std::chrono_literals;

std::atomic<bool> g_interrupted{false};

// While a write or a firmware update runs, Ctrl-C cannot stop it (a cut write
// leaves the controller half changed): the handler says so, in the language of
// the run, with the text prepared before (nothing but write() is safe there).
std::atomic<bool> g_uninterruptible{false};
char g_cannotStopText[512];
size_t g_cannotStopLength = 0;

extern "C" void onInterrupt(int) {
    g_interrupted = true;
    if (g_uninterruptible.load() && g_cannotStopLength > 0) {
        const int saved = errno;
        [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, g_cannotStopText, g_cannotStopLength);
        errno = saved;
    }
}

class CUninterruptible {
public:
    CUninterruptible() {
        const std::string text = "\n" + translateMessage(msg::kCannotStopNow) + "\n";
        g_cannotStopLength = std::min(text.size(), sizeof g_cannotStopText);
        std::memcpy(g_cannotStopText, text.data(), g_cannotStopLength);
        g_uninterruptible = true;
    }
    ~CUninterruptible() { g_uninterruptible = false; }
    CUninterruptible(const CUninterruptible&) = delete;
    CUninterruptible& operator=(const CUninterruptible&) = delete;
};

// Ctrl-C and SIGTERM end a monitor cleanly (the recording is closed); a reader
// of our output that goes away is noticed as a failed write.
void installSignalHandlers() {
    struct sigaction sa {};
    sa.sa_handler = onInterrupt;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

std::string tr(std::string_view polish) { return translateMessage(polish); }

void chooseLanguage(const SCliOptions& o) {
    setLanguageDirectory(resourceDirectory("OB_Lang"));
    defaultLanguage(userLanguageId());
    if (o.language >= 0)
        setCurrentLanguage(o.language);
}

// Display width of a UTF-8 text in characters (code points), for aligning labels.
size_t textWidth(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

std::string versionText(int32_t version) { return firmwareVersionText(version); }

// A number rounded to the decimals it is printed with; its shortest form in
// JSON is then the printed text (1.86, not 1.8599999999999999).
double roundedTo(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return std::strtod(buf, nullptr);
}

// A working time in units of 0.5 s as the device information screen shows it.
std::string workingTime(uint32_t halfSeconds) { return workingTimeText(halfSeconds); }

// The captions of the strip's eight values in the current language, in the
// order of EStripValue; the Polish caption where a language lacks one.
std::array<std::string, kStripValueCount> stripCaptions() {
    static constexpr int32_t ids[kStripValueCount] = {
        LPGBarId::kPetrolTimeCaption, LPGBarId::kLpgTimeCaption,  LPGBarId::kRpmCaption,
        LPGBarId::kPressureCaption,   LPGBarId::kGasTempCaption,  LPGBarId::kReducerTempCaption,
        LPGBarId::kVoltageCaption,    LPGBarId::kVacuumCaption,
    };
    std::array<std::string, kStripValueCount> out;
    CLPGBarTexts texts;
    for (int i = 0; i < kStripValueCount; ++i) {
        try {
            out[i] = texts.text(ids[i]);
        } catch (IError* e) {
            logCaughtError("live strip caption", e);
            delete e;
            out[i] = stripValueSpec(static_cast<EStripValue>(i)).caption;
        }
    }
    return out;
}

class CCliSession {
public:
    explicit CCliSession(const SCliOptions& options) : m_o(options), m_host(stderr) {}
    ~CCliSession() {
        m_doc.reset();
#ifdef Q385_HAVE_SIM
        if (m_sim)
            m_sim->stop();
#endif
    }

    int run();
    // errno of the first failed write to stdout; 0 when every write went out.
    int stdoutError() const { return m_stdoutError; }

private:
    int runSession();
    bool print(const std::string& text);
    void say(std::string_view polish, const std::string& tail = {}) {
        m_host.messageBox(tr(polish) + tail, EMsgIcon::Error);
    }
    int startSimulator();
    // Connects as the command needs it; kExitOk or the status to end with.
    int connect(bool liveView);
    // "Nie znaleziono sterownika." with the ports tried and what to check.
    void sayControllerNotFound();
    // kExitFailed when settings groups could not be read; else kExitOk.
    int refuseUnreadGroups();
    int runCommand();

    int cmdPorts();
    int cmdInfo();
    int cmdRead();
    int cmdGet();
    int cmdWrite();
    int cmdFactoryReset();
    int cmdFuel();
    int cmdErrors();
    int cmdMonitor();
    int cmdFlash();
    int cmdFwInfo();
    int cmdMap();
    bool printMap();
    int cmdCorrections();
    int printCorrections(const TBandValues* added, const std::array<int, kCorrBandCount>* bins, long samples,
                         bool written);
    int cmdSet();
    int cmdSetList();
    int cmdCalibrate();
    int cmdAdjust();
    int cmdBackups();
    int cmdDiff();
    // Reads a settings file given on the command line; kExitOk or kExitFileError (said).
    int readSettingsArgument(const std::string& path, CLPGSettings& into);
    // Closes the recording of monitor --record; false (said) when it could not be completed.
    bool closeRecording();
    bool waitReconnected();
    bool printSample(const CDiag& sample);
    // One sample in the chosen format: its recording values and what the strip shows.
    bool printValues(uint32_t sequence, const SDiagRecord& record, const SLiveValues& v, int cylinders);
    int cmdReplay();
    // Loads a recording for replay or map work; kExitOk, or kExitFileError (said)
    // when it cannot be read or holds no sample.
    int loadRecording(const std::string& path, CDiagRecording& recording);

    const SCliOptions& m_o;
    CCliUiHost m_host;
    std::unique_ptr<CLPGDevDoc> m_doc;
#ifdef Q385_HAVE_SIM
    std::unique_ptr<CSimController> m_sim;
#endif
    bool m_stdoutBroken = false;
    int m_stdoutError = 0;
    std::array<std::string, kStripValueCount> m_captions;
    CDiagFile m_recording;
};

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
    // went away is not: it wanted no more).
    if (m_stdoutError != 0 && m_stdoutError != EPIPE) {
        say(msg::kStdoutWriteFailed, std::strerror(m_stdoutError));
        return kExitFileError;
    }
    return status;
}

int CCliSession::runSession() {
    installSignalHandlers();
    chooseLanguage(m_o);
    if (const std::optional<std::string> bad = damagedLanguageFile()) {
        // Said in English: the language chosen is the one whose texts are missing.
        const std::optional<std::string_view> text = messageTranslation(kEnglish, msg::kLangFileDamaged);
        m_host.messageBox(std::string(text ? *text : msg::kLangFileDamaged) + *bad, EMsgIcon::Warning);
    }

    // Describing a file needs no port, no simulator and no document.
    if (m_o.command == "fwinfo")
        return cmdFwInfo();
    // Computing from recordings without writing needs no controller either.
    if (m_o.command == "corrections" && m_o.correctionsAction == "compute" && !m_o.writeCorrections)
        return cmdCorrections();
    // Two files are compared without a controller.
    if (m_o.command == "diff" && m_o.diffFiles.size() == 2)
        return cmdDiff();
    // Nor does printing a recording.
    if (m_o.command == "replay")
        return cmdReplay();
    // The workshop database's history, its copy and check, forgetting an owner: no port.
    if (isWorkshopDbCommand(m_o.command) && workshopDbNeedsNoPort(m_o))
        return runWorkshopDbOffline(m_o, m_host, [this](const std::string& t) { return print(t); });
    // A report of a stored vehicle or controller: from the workshop database, no port.
    if (m_o.command == "report" && !m_o.reportQuery.empty())
        return runStoredReport(m_o, m_host);
    // A report's file and format are checked before any port is opened.
    if (m_o.command == "report")
        if (int s = reportBeforeConnect(m_o, m_host))
            return s;

    CPortCatalogue& ports = portCatalogue();
    ports.setUserPaths(m_o.ports);
    ports.setNoScan(m_o.noScan);
    if (m_o.sim) {
        int status = startSimulator();
        if (status != kExitOk)
            return status;
    }
    m_doc = std::make_unique<CLPGDevDoc>();
    m_doc->setUiHost(&m_host);
    // Every connection is recorded in the workshop database (not in demonstration mode).
    if (!m_o.demo)
        m_doc->setWorkshopRecord(makeCliWorkshopRecord(m_o, m_host));
    // Tests against the simulator sample faster than a car needs.
    if (const char* poll = std::getenv("Q385_DIAG_POLL_MS")) {
        const long ms = std::strtol(poll, nullptr, 10);
        if (ms >= 0 && ms <= 1000)
            m_doc->setDiagPollPauseMs(static_cast<uint32_t>(ms));
    }

    int status = kExitFailed;
    bool ok = true;
    try {
        status = runCommand();
    } catch (IError* e) {
        ok = false;
        std::string text = e ? translateMessage(e->describe()) : tr(msg::kCriticalError);
        delete e;
        m_host.messageBox(text, EMsgIcon::None);
    } catch (const std::exception&) {
        ok = false;
        m_host.messageBox(tr(msg::kCriticalError), EMsgIcon::None);
    }
    if (m_doc)
        m_doc->stopDiagnostics();
    if (!closeRecording() && ok && status == kExitOk)
        status = kExitFileError;
    return ok ? status : kExitFailed;
}

bool CCliSession::closeRecording() {
    if (!m_recording.isWriting())
        return true;
    if (m_recording.close())
        return true;
    say(msg::kRecordingWriteFailed, fileProblemText(m_o.record, m_recording.problem()));
    say(msg::kRecordingPartKept, m_recording.partPath());
    return false;
}

int CCliSession::startSimulator() {
#ifdef Q385_HAVE_SIM
    SSimOptions options;
    // The simulated controller keeps its settings between runs, so that a file
    // written by one command reads back in the next.
    options.statePath = dataHome() + "/orbina-q385/sim-state.json";
    try {
        std::filesystem::create_directories(dataHome() + "/orbina-q385");
    } catch (const std::exception&) {
        options.statePath.clear();
    }
    options.onError = [](const std::string& text) { std::fprintf(stderr, "q385-sim: %s\n", text.c_str()); };
    m_sim = std::make_unique<CSimController>(options);
    try {
        portCatalogue().setSimulatorPath(m_sim->start());
    } catch (const std::exception& e) {
        say(msg::kCliSimulatorFailed, e.what());
        return kExitFailed;
    }
    return kExitOk;
#else
    say(msg::kCliSimulatorFailed, "--sim");
    return kExitFailed;
#endif
}

int CCliSession::connect(bool liveView) {
    if (m_o.demo) {
        m_doc->startDemo(liveView);
        return kExitOk;
    }
    m_host.takeEverConnected();
    if (!m_doc->connect()) {
        // A controller that answered and then went away is no missing controller.
        if (m_host.takeEverConnected())
            say(msg::kCliLinkLostDuringRead);
        else
            sayControllerNotFound();
        return kExitNoController;
    }
    if (liveView)
        m_doc->startLiveView();
    return kExitOk;
}

void CCliSession::sayControllerNotFound() {
    const std::vector<std::string> tried = m_doc->triedPorts();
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
    return m_doc->unreadGroups().empty() ? kExitOk : kExitFailed;
}

int CCliSession::runCommand() {
    const std::string& c = m_o.command;
    if (c == "ports")
        return cmdPorts();
    if (c == "info")
        return cmdInfo();
    if (c == "read")
        return cmdRead();
    if (c == "get")
        return cmdGet();
    if (c == "write")
        return cmdWrite();
    if (c == "factory-reset")
        return cmdFactoryReset();
    if (c == "fuel")
        return cmdFuel();
    if (c == "errors")
        return cmdErrors();
    if (c == "monitor")
        return cmdMonitor();
    if (c == "flash")
        return cmdFlash();
    if (c == "map")
        return cmdMap();
    if (c == "corrections")
        return cmdCorrections();
    if (c == "set")
        return cmdSet();
    if (c == "calibrate")
        return cmdCalibrate();
    if (c == "adjust")
        return cmdAdjust();
    if (isWorkshopCommand(c)) {
        bool done = false;
        int s = workshopBeforeConnect(*m_doc, m_o, m_host, done);
        if (done || s != kExitOk)
            return s;
        if ((s = connect(false)))
            return s;
        return runWorkshopCommand(*m_doc, m_o, m_host, [this](const std::string& t) { return print(t); });
    }
    if (c == "report") {
        if (int s = connect(false))
            return s;
        return runReportCommand(*m_doc, m_o, m_host);
    }
    if (c == "backups")
        return cmdBackups();
    if (c == "vehicle") {
        if (int s = connect(false))
            return s;
        return runVehicleCommand(*m_doc, m_o, m_host, [this](const std::string& t) { return print(t); });
    }
    if (c == "diff")
        return cmdDiff();
    return kExitUsage;
}

// ---- commands ------------------------------------------------------------------------------

int CCliSession::cmdPorts() {
    const std::vector<std::string> entries = portCatalogue().entries();
    if (m_o.json) {
        print(cliJsonText(portsJson(entries)) + "\n");
    } else {
        std::string out;
        for (size_t i = 0; i < entries.size(); ++i)
            out += std::to_string(i + 1) + "\t" + utf8Escaped(entries[i]) + "\n";
        print(out);
    }
    return kExitOk;
}

int CCliSession::cmdInfo() {
    if (int s = connect(false))
        return s;
    CLPGDevDoc& doc = *m_doc;
    int status = kExitOk;
    if (!doc.readStatistic()) {
        say(msg::kSettingsReadFailed);
        status = kExitFailed;
    }
    // What could be read is shown (the connection named the groups that could
    // not); without the device information itself the command failed.
    if (!doc.isGroupRead(CLPGDevDoc::ESettingsGroup::DevInfo))
        status = kExitFailed;
    const CDevInfo& d = doc.settings().m_devInfo;
    if (m_o.json) {
        const std::optional<std::string> port =
            doc.isDemo() ? std::nullopt : std::optional<std::string>(doc.portPath());
        print(cliJsonText(devInfoJson(d, port, doc.isDiagCapable(), doc.isDemo())) + "\n");
        return status;
    }
    const std::vector<std::pair<std::string, std::string>> rows = {
        {tr(msg::kFirmwareVersion), versionText(d.m_version)},
        {tr(msg::kInjectorCount), std::to_string(d.m_injCount)},
        {tr(msg::kCliSerialNumber), textFrom8bit(d.m_serial)},
        {tr(msg::kProductionDate), textFrom8bit(d.m_prodDate)},
        {tr(msg::kPetrolWorkTime), workingTime(d.m_statistic.gas)},
        {tr(msg::kLpgWorkTime), workingTime(d.m_statistic.lpg)},
        {tr(msg::kCliLiveDiagnostics), tr(doc.isDiagCapable() ? msg::kCliYes : msg::kCliNo)},
        {tr(msg::kCliSerialPort), doc.isDemo() ? tr(msg::kCliDemoMode) : utf8Escaped(doc.portDescription())},
    };
    size_t width = 0;
    for (const auto& [label, value] : rows)
        width = std::max(width, textWidth(label));
    std::string out;
    for (const auto& [label, value] : rows)
        out += label + ":" + std::string(width - textWidth(label) + 2, ' ') + value + "\n";
    print(out);
    return status;
}

int CCliSession::cmdRead() {
    // The file is checked before any port is opened: a name, and a regular file
    // (or a link to one, or nothing yet) in its place.
    std::string target;
    const SFileResult where = resolveWriteTarget(m_o.file, target);
    if (!where.ok()) {
        say(msg::kSettingsFileWriteFailed, ": " + fileProblemText(m_o.file, where));
        return kExitFileError;
    }
    if (int s = connect(false))
        return s;
    // Defaults in place of groups that could not be read are no settings to save.
    if (int s = refuseUnreadGroups())
        return s;
    m_host.setFileAnswer(m_o.file);
    return m_doc->saveSettings() ? kExitOk : kExitFileError;
}

int CCliSession::cmdGet() {
    // The keys are checked before any port is opened.
    const std::vector<std::string> all = settingsFileKeys();
    std::vector<bool> wanted(all.size(), m_o.keys.empty());
    // The settings screen's named bits (set's keys that no settings file has),
    // asked for by their full name; printed after the file's keys.
    std::vector<const SSettingsRow*> screenKeys;
    for (const std::string& key : m_o.keys) {
        const SSettingsRow* row = settingsRowByKey(key);
        if (row && row->shown && std::find(all.begin(), all.end(), key) == all.end()) {
            if (std::find(screenKeys.begin(), screenKeys.end(), row) == screenKeys.end())
                screenKeys.push_back(row);
            continue;
        }
        bool matched = false;
        const bool prefix = !key.empty() && key.back() == '*';
        const std::string stem = prefix ? key.substr(0, key.size() - 1) : key;
        for (size_t i = 0; i < all.size(); ++i) {
            if (prefix ? all[i].rfind(stem, 0) == 0 : all[i] == key) {
                wanted[i] = true;
                matched = true;
            }
        }
        if (!matched) {
            say(msg::kCliUnknownKey, key);
            return kExitUsage;
        }
    }
    if (int s = connect(false))
        return s;
    if (int s = refuseUnreadGroups())
        return s;
    const auto entries = settingsFileEntries(m_doc->settings());
    if (m_o.json) {
        json j = settingsEntriesJson(entries, wanted);
        for (const SSettingsRow* row : screenKeys) {
            const std::optional<double> v = rowValue(m_doc->settings(), row->row);
            j[std::string(row->key)] = v ? json(cliValueName(*row, *v)) : json(nullptr);
        }
        print(cliJsonText(j) + "\n");
        return kExitOk;
    }
    std::string out;
    for (size_t i = 0; i < entries.size(); ++i)
        if (wanted[i])
            out += entries[i].first + "\t" + settingsValueText(entries[i].first, entries[i].second) + "\n";
    for (const SSettingsRow* row : screenKeys) {
        // An injection pattern that is none of the three has no name: "-".
        const std::optional<double> v = rowValue(m_doc->settings(), row->row);
        out += std::string(row->key) + "\t" + (v ? cliValueName(*row, *v) : std::string("-")) + "\n";
    }
    print(out);
    return kExitOk;
}

int CCliSession::cmdWrite() {
    // --backup-of: the backup the workshop database keeps with a visit, taken
    // out into a temporary file and written exactly as a file is.
    std::string file = m_o.file;
    struct STemporary {
        std::string path;
        ~STemporary() {
            if (!path.empty())
                std::remove(path.c_str());
        }
    } temporary;
    if (m_o.backupOf > 0) {
        int status = kExitOk;
        file = temporary.path = backupOfVisitFile(m_o, m_host, status);
        if (status != kExitOk)
            return status;
    }
    // A file that cannot be used is refused before any port is opened.
    CLPGSettings scratch;
    if (int s = readSettingsArgument(file, scratch))
        return s;
    // From the connection on the command runs to its end (nothing in it
    // would stop at Ctrl-C): the user is told so.
    const CUninterruptible busy;
    if (int s = connect(false))
        return s;
    m_host.setFileAnswer(file);
    switch (m_doc->loadAndWriteSettingsResult()) {
    case CLPGDevDoc::ELoadWriteResult::Done:
        return kExitOk;
    case CLPGDevDoc::ELoadWriteResult::NotConnected:
        return kExitNoController;
    case CLPGDevDoc::ELoadWriteResult::FileNotLoaded:
        return kExitFileError;
    case CLPGDevDoc::ELoadWriteResult::WriteFailed:
    case CLPGDevDoc::ELoadWriteResult::Declined:
        return kExitFailed;
    }
    return kExitFailed;
}

int CCliSession::cmdFactoryReset() {
    if (!m_o.yes) {
        // Asked and refused here, before any port is opened.
        m_host.messageBox(tr(msg::kFactoryResetQuestion), EMsgIcon::Question, EMsgButtons::YesNo);
        return kExitUsage;
    }
    const CUninterruptible busy;
    if (int s = connect(false))
        return s;
    m_host.setAssumeYes(true);
    // --yes was the answer to "restore the factory settings?".
    m_host.setConfirmedSilently(true);
    switch (m_doc->factoryReset()) {
    case CLPGDevDoc::EResetResult::Done:
        return kExitOk;
    case CLPGDevDoc::EResetResult::Declined:
        return kExitUsage;
    case CLPGDevDoc::EResetResult::Failed:
        return kExitFailed;
    }
    return kExitFailed;
}

int CCliSession::cmdFuel() {
    if (int s = connect(false))
        return s;
    using F = CLPGDevDoc::EFuelSwitch;
    const F which = m_o.fuel == "lpg" ? F::Lpg : m_o.fuel == "auto" ? F::Auto : F::Petrol;
    const CLPGDevDoc::SFuelSwitchResult r = m_doc->switchFuel(which);
    if (!r.done) {
        if (!r.message.empty())
            m_host.messageBox(r.message, r.icon);
        return kExitFailed;
    }
    print(tr(r.showLpg ? msg::kLpg : msg::kPetrolCaps) + "\n");
    return kExitOk;
}

int CCliSession::cmdErrors() {
    if (int s = connect(false))
        return s;
    if (m_o.clearErrors)
        return m_doc->clearErrors() ? kExitOk : kExitFailed;
    std::string text;
    std::array<uint8_t, 4> word{};
    if (!m_doc->readErrors(text, &word))
        return kExitFailed;
    // One fault a line, without the decoder's spacing.
    std::vector<std::string> lines;
    {
        std::string plain = CCliUiHost::plainText(text), line;
        const std::string orWord = tr(msg::kOr);
        for (size_t i = 0; i <= plain.size(); ++i) {
            if (i == plain.size() || plain[i] == '\n') {
                size_t a = line.find_first_not_of(' '), b = line.find_last_not_of(' ');
                if (a != std::string::npos) {
                    std::string one = line.substr(a, b - a + 1);
                    // The window joins injector faults with " or"; a line of its
                    // own stands alone and ends without it.
                    if (one.size() > orWord.size() && one.compare(one.size() - orWord.size(), orWord.size(), orWord) == 0)
                        one.erase(one.size() - orWord.size());
                    lines.push_back(one);
                }
                line.clear();
            } else {
                line.push_back(plain[i]);
            }
        }
    }
    if (m_o.json) {
        json j;
        j["word"] = word;
        j["fault"] = !lines.empty();
        j["errors"] = lines;
        print(cliJsonText(j) + "\n");
        return kExitOk;
    }
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    if (lines.empty())
        out = tr(msg::kCliNoErrors) + "\n";
    print(out);
    return kExitOk;
}

// ---- set: the settings screen from the shell ---------------------------------------------

int CCliSession::cmdSetList() {
    CSettingsTexts labels;
    auto label = [&](const SSettingsRow& row) {
        try {
            return labels.text(row.labelId);
        } catch (IError* e) {
            logCaughtError("settings label", e);
            delete e;
            return std::string();
        }
    };
    if (m_o.json) {
        json list = json::array();
        for (const SSettingsRow& row : settingsRows()) {
            if (!row.shown)
                continue;
            json values = json::array();
            const std::vector<std::string> names = cliValueNames(row);
            const std::vector<SOfferedValue> offered = offeredValues(row);
            for (size_t i = 0; i < names.size(); ++i) {
                json v = {{"value", names[i]}};
                if (i < offered.size() && row.control == ESettingsControl::TextList)
                    v["text"] = offered[i].text;
                values.push_back(v);
            }
            json item = {{"key", row.key},
                         {"label", label(row)},
                         {"kind", row.control == ESettingsControl::CheckBox ? "check" : "list"},
                         {"advanced", row.advanced},
                         {"values", values}};
            if (row.temperatureSensor) {
                // "values" are the standard sensor's; each sensor offers its own.
                json bySensor = json::object();
                const SSettingsRow& sensor = settingsRow(*row.temperatureSensor);
                for (const STextItem& s : sensor.items) {
                    CLPGSettings withSensor;
                    storeRowValue(withSensor, sensor.row, s.value);
                    bySensor[listValueText(sensor, s.value)] = cliValueNames(row, withSensor);
                }
                item["valuesBySensor"] = bySensor;
            }
            list.push_back(item);
        }
        print(cliJsonText(list) + "\n");
        return kExitOk;
    }
    std::string out;
    for (const SSettingsRow& row : settingsRows()) {
        if (!row.shown)
            continue;
        std::string values;
        if (row.control == ESettingsControl::TextList) {
            // The names with what the screen shows for them where they differ.
            const std::vector<std::string> names = cliValueNames(row);
            const std::vector<SOfferedValue> offered = offeredValues(row);
            for (size_t i = 0; i < names.size(); ++i) {
                values += (i ? ", " : "") + names[i];
                if (i < offered.size() && offered[i].text != names[i])
                    values += " (" + offered[i].text + ")";
            }
        } else {
            values = cliValuesSummary(row);
        }
        out += std::string(row.key) + "\t" + values + "\t" + label(row) + "\n";
    }
    print(out);
    return kExitOk;
}

int CCliSession::cmdSet() {
    if (m_o.listSettings && m_o.assignments.empty())
        return cmdSetList();
    // Every pair is checked before any port is opened.
    struct SPair {
        const SSettingsRow* row;
        double value;
    };
    std::vector<SPair> pairs;
    for (const std::string& a : m_o.assignments) {
        const size_t eq = a.find('=');
        const std::string key = a.substr(0, eq), text = a.substr(eq + 1);
        const SSettingsRow* row = settingsRowByKey(key);
        if (!row || !row->shown) {
            say(msg::kCliUnknownKey, key);
            return kExitUsage;
        }
        const std::optional<double> value = parseCliValue(*row, text);
        if (!value) {
            say(msg::kCliValueNotOffered,
                a + "\n" + tr(msg::kCliOfferedValues) + cliValuesSummary(*row));
            return kExitUsage;
        }
        pairs.push_back({row, *value});
    }
    if (int s = connect(false))
        return s;
    // A temperature is offered by the sensor the controller has (or the one an
    // earlier pair of this call sets): checked against it before anything is written.
    {
        CLPGSettings planned = m_doc->settings();
        for (const SPair& p : pairs) {
            if (p.row->temperatureSensor && !parseCliValue(*p.row, cliValueName(*p.row, p.value), planned)) {
                m_host.messageBox(tr(msg::kSetNotOfferedForSensor) + std::string(p.row->key) + "=" +
                                      cliValueName(*p.row, p.value) + "\n" + tr(msg::kCliOfferedValues) +
                                      cliValuesSummary(*p.row, planned),
                                  EMsgIcon::Error);
                return kExitUsage;
            }
            storeRowValue(planned, p.row->row, p.value);
        }
    }

    json done = json::array();
    std::string out;
    int status = kExitOk;
    for (const SPair& p : pairs) {
        const SSettingChange r = changeSetting(*m_doc, p.row->row, p.value);
        const std::string name = cliValueName(*p.row, p.value);
        json entry = {{"key", p.row->key}, {"value", name}};
        if (r.ok()) {
            // What the controller holds now, read back after the write.
            const std::optional<double> held = rowValue(m_doc->settings(), p.row->row);
            const std::string heldName = held ? cliValueName(*p.row, *held) : std::string("-");
            const bool written = r.outcome == SSettingChange::EOutcome::Written;
            entry["value"] = heldName;
            entry["result"] = written ? "written" : "unchanged";
            out += std::string(p.row->key) + "\t" + heldName + "\n";
            if (written && !r.readBack) {
                entry["result"] = "unconfirmed";
                entry["message"] = tr(msg::kSetNotReadBack) + std::string(p.row->key);
                done.push_back(entry);
                m_host.messageBox(tr(msg::kSetNotReadBack) + std::string(p.row->key), EMsgIcon::Error);
                status = kExitFailed;
                break;
            }
            if (!held || *held != p.value) {
                entry["result"] = "different";
                entry["requested"] = name;
                entry["message"] = tr(msg::kSetHeldOtherValue) + std::string(p.row->key) + "=" + heldName;
                done.push_back(entry);
                m_host.messageBox(tr(msg::kSetHeldOtherValue) + std::string(p.row->key) + "=" + heldName + " (" +
                                      name + ")",
                                  EMsgIcon::Error);
                status = kExitFailed;
                break;
            }
            done.push_back(entry);
            continue;
        }
        // The link went down between the pairs: nothing was sent.
        const std::string message = r.outcome == SSettingChange::EOutcome::NotConnected
                                        ? tr(msg::kCliLinkLost)
                                        : r.message;
        entry["result"] = "failed";
        entry["message"] = message;
        done.push_back(entry);
        m_host.messageBox(message, r.icon);
        status = kExitFailed;
        break;
    }
    print(m_o.json ? cliJsonText(done) + "\n" : out);
    return status;
}

// ---- firmware ----------------------------------------------------------------------------------

std::string hex16(uint16_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04X", v);
    return buf;
}

int CCliSession::cmdFwInfo() {
    CFirmwareFile fw;
    uint16_t version = 0, mark = 0;
    std::string family;
    const bool read = fw.read(m_o.file, version, family, mark);
    const CFirmwareFile::EStatus status = fw.status();
    const SFirmwareHeader& h = fw.header();
    // How far the file got: the header fields exist once 40 bytes were there,
    // the computed check value once the payload was read.
    const bool header = status != CFirmwareFile::EStatus::CannotOpen &&
                        status != CFirmwareFile::EStatus::ShortHeader;
    const bool checked = read || status == CFirmwareFile::EStatus::BadCheckValue;
    const bool valid = read && h.formatMark == CFirmwareFile::kFormatMark;
    const std::string statusText =
        read && !valid ? tr(msg::kFwFormatUnsupported) : tr(firmwareStatusText(status));

    if (m_o.json) {
        SFwInfoJson f;
        f.file = m_o.file;
        f.valid = valid;
        f.statusText = statusText;
        f.header = header;
        f.read = read;
        f.checked = checked;
        f.size = read ? fw.getSize() : 0;
        f.pages = read ? fw.getPages() : 0;
        print(cliJsonText(firmwareInfoJson(f, h)) + "\n");
        return valid ? kExitOk : kExitFileError;
    }
    const std::string none = "-";
    const std::vector<std::pair<std::string, std::string>> rows = {
        {tr(msg::kCliFirmwareFile), utf8Escaped(m_o.file)},
        {tr(msg::kCliImageVersion), header ? versionText(h.version) : none},
        {tr(msg::kCliDeviceFamily), header ? textFrom8bit(h.familyName) : none},
        {tr(msg::kCliFormatMark), header ? std::to_string(h.formatMark) : none},
        {tr(msg::kCliFreeText), header ? textFrom8bit(h.freeText) : none},
        {tr(msg::kCliPayloadLength), header ? std::to_string(h.payloadLength) : none},
        {tr(msg::kCliImageSize), read ? std::to_string(fw.getSize()) : none},
        {tr(msg::kCliPageCount), read ? std::to_string(fw.getPages()) : none},
        {tr(msg::kCliStoredCheck), header ? hex16(h.storedCheck) : none},
        {tr(msg::kCliComputedCheck), checked ? hex16(h.computedCheck) : none},
        {tr(msg::kCliFileState), statusText},
    };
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
    print(out);
    return valid ? kExitOk : kExitFileError;
}

int CCliSession::cmdFlash() {
    // A file that cannot be programmed is refused before any port is opened.
    {
        CFirmwareFile fw;
        uint16_t version = 0, mark = 0;
        std::string family;
        if (!fw.read(m_o.file, version, family, mark)) {
            say(firmwareStatusText(fw.status()), ": " + m_o.file);
            return kExitFileError;
        }
        if (mark != CFirmwareFile::kFormatMark) {
            say(msg::kFwFormatUnsupported, ": " + m_o.file);
            return kExitFileError;
        }
    }
    m_doc->setRecoveryFace(ERecoveryFace::CommandLine);
    const CUninterruptible busy;
    if (!m_o.recover && !m_o.demo && !m_doc->connect()) {
        sayControllerNotFound();
        // A controller left in its loader by an interrupted flash does not
        // identify itself either: where a flash is known to have been cut,
        // say how to complete it, on the port it was cut on. Anywhere else a
        // recovery would only program a controller that is merely unplugged
        // once it answers again.
        if (const std::optional<std::string> cut = CLPGDevDoc::cutFlashPort())
            m_host.messageBox(tr(msg::kFlashStateMaybeInLoader) + "\n" + tr(msg::kFlashRecoverCommand) +
                                  flashRecoverCommand(m_o.file, *cut),
                              EMsgIcon::Information);
        return kExitNoController;
    }
    if (m_o.demo)
        m_doc->startDemo(false);
    m_host.setAssumeYes(m_o.yes);
    using R = CLPGDevDoc::EFirmwareResult;
    switch (m_o.recover ? m_doc->recoverFirmware(m_o.file) : m_doc->updateFirmware(m_o.file)) {
    case R::Done:
        m_host.messageBox(tr(msg::kCliFirmwareUpdated), EMsgIcon::Information);
        return kExitOk;
    case R::NotConnected:
        return kExitNoController;
    case R::Cancelled:
        return kExitFileError;
    case R::PetrolFailed:
    case R::FileRefused:
    case R::Declined:
    case R::ProgrammingFailed:
    case R::NotReconnected:
    case R::Failed:
    case R::ControllerAnswers:
        return kExitFailed;
    }
    return kExitFailed;
}

// ---- auto-calibration ------------------------------------------------------------------------

int CCliSession::cmdCalibrate() {
    if (!m_o.yes) {
        // Said before any port is opened: the fitter must prepare the car first.
        m_host.messageBox(tr(msg::kCliCalibrateExplain), EMsgIcon::Information);
        return kExitUsage;
    }
    if (int s = connect(true))
        return s;
    CAutoSetup setup(*m_doc);
    CRegistryCalibDelayMemory delayMemory;
    setup.setDelayMemory(&delayMemory);
    setup.setPause([&setup](uint32_t ms) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        // Ctrl-C is the Stop button.
        if (g_interrupted.load())
            setup.stop();
    });
    m_host.setProgressBar(true);
    m_host.progressBegin(tr(msg::kCliCalibrating), 100);
    setup.setProgressSink([this](int percent) { m_host.progressStep(percent); });
    // Each stage on its own line as it begins; beside the bar the step and the time left.
    std::string stageShown;
    setup.setStageSink([&](const SCalibProgress& p) {
        const std::string stageName = calibPhaseText(p.step);
        if (stageName != stageShown) {
            stageShown = stageName;
            m_host.note(stageName);
        }
        m_host.setProgressDetail(calibStageText(p.step) + ", " + calibTimeLeftText(p.secondsLeft));
    });
    setup.start();
    const bool ok = setup.doWork();
    m_host.progressEnd();
    m_host.setProgressBar(false);
    const SAutoSetupReport& r = setup.report();
    // What the run left, as the window's summary says it (stdout keeps the
    // result alone); its outcome line was said by the procedure's own message.
    if (!m_o.json && (ok || r.startWritten)) {
        const std::vector<std::string> lines = calibSummaryLines(r, ok);
        for (size_t i = 1; i < lines.size(); ++i)
            m_host.note(lines[i]);
    }
    if (m_o.json) {
        // Numbers as the text output and the screen print them (two decimals
        // for times, one for the pressure, the delay to the 25 ms step), not
        // the binary fractions the arithmetic left.
        auto opt = [](const std::optional<double>& v, int decimals) {
            return v ? json(roundedTo(*v, decimals)) : json(nullptr);
        };
        json diffs = json::array();
        for (double d : r.diffs)
            diffs.push_back(roundedTo(d, 2));
        json j;
        j["ok"] = ok;
        j["diffs"] = diffs;
        j["startCorrection"] = roundedTo(r.startCorrection, 2);
        j["firstPass"] = opt(r.firstPass, 2);
        j["final"] = opt(r.finalCorrection, 2);
        j["pressureKpa"] = opt(r.pressureKpa, 1);
        j["pressureRef"] = r.pressureKpa ? json(r.pressureRef) : json(nullptr);
        j["switchPressure"] = r.pressureKpa ? json(r.switchPressure) : json(nullptr);
        j["emulatorDelay"] = roundedTo(m_doc->settings().m_base.m_emulatorDelay, 3);
        j["emulatorDelayRestored"] = !r.delayRestoreFailed;
        print(cliJsonText(j, -1) + "\n");
    } else if (ok && r.finalCorrection) {
        print(tr(msg::kCliFinalCorrection) + ": " + correctionText(*r.finalCorrection) + "\n");
    }
    if (!ok && g_interrupted.load())
        m_host.messageBox(tr(msg::kCliCalibrateStopped), EMsgIcon::Warning);
    return ok ? kExitOk : kExitFailed;
}

int CCliSession::cmdAdjust() {
    const std::optional<int> steps = adjustSteps(m_o.amounts);
    if (!steps)
        return kExitUsage;
    if (int s = connect(false))
        return s;
    // The steps start from the controller's corrections, never from defaults.
    if (!m_doc->keepGroups({CLPGDevDoc::ESettingsGroup::MainCorr}))
        return kExitFailed;
    CAutoSetup setup(*m_doc);
    std::array<std::string, kCalibCylinders> fields;
    std::array<bool, kCalibCylinders> selected{};
    for (int i = 0; i < kCalibCylinders; ++i)
        fields[static_cast<size_t>(i)] = correctionText(m_doc->settings().m_mainCorr.m_mainCorr[static_cast<size_t>(i)]);
    for (int c : m_o.cylinders)
        selected[static_cast<size_t>(c - 1)] = true;
    if (m_o.cylinders.empty())
        selected.fill(true);
    const int direction = *steps < 0 ? -1 : 1;
    for (int i = 0; i < std::abs(*steps) - 1; ++i)
        CAutoSetup::stepFields(fields, selected, direction);
    const bool ok = *steps == 0 ? setup.storeCorrectionEdits(fields) : setup.adjust(fields, selected, direction);
    // What the controller holds now (after a failure: read back when possible;
    // when that fails too nothing is known, and nothing is printed).
    if (!ok && !(m_doc->isConnected() && m_doc->readMainCorr()))
        return kExitFailed;
    const auto& corr = m_doc->settings().m_mainCorr.m_mainCorr;
    if (m_o.json) {
        json j;
        j["ok"] = ok;
        json list = json::array();
        for (double v : corr)
            list.push_back(roundedTo(v, 2));
        j["corrections"] = list;
        print(cliJsonText(j, -1) + "\n");
    } else {
        std::string line = tr(msg::kCliMainCorrections) + ":";
        for (double v : corr)
            line += " " + correctionText(v);
        print(line + "\n");
    }
    return ok ? kExitOk : kExitFailed;
}

// ---- monitor ---------------------------------------------------------------------------------

bool CCliSession::printSample(const CDiag& sample) {
    const SDiagSettings settings = m_doc->diagSettings();
    return printValues(sample.sequence(), diagRecordOf(sample, settings), liveValuesOf(sample, settings),
                       barCellCount(m_doc->settings().m_devInfo.m_injCount));
}

bool CCliSession::printValues(uint32_t sequence, const SDiagRecord& record, const SLiveValues& v,
                              int cylinderCount) {
    switch (m_o.format) {
    case EMonitorFormat::Tsv:
        return print(diagRecordLine(record));
    case EMonitorFormat::Csv:
        return print(diagCsvLine(sequence, record));
    case EMonitorFormat::Json: {
        json j;
        j["seq"] = sequence;
        j["fuel"] = v.fuelState;
        // Rounded as the strip shows them.
        j["rpm"] = static_cast<long long>(roundInt(v.rpm));
        j["petrolMs"] = v.petrolTimeMs;
        j["lpgMs"] = v.lpgTimeMs;
        json cylinders = json::array();
        for (int i = 0; i < cylinderCount; ++i)
            cylinders.push_back({{"petrolMs", v.cylinders[i].petrolMs}, {"lpgMs", v.cylinders[i].lpgMs}});
        j["cylinders"] = cylinders;
        j["gasPressureKPa"] = static_cast<long long>(roundInt(v.gasPressureKPa));
        j["intakeVacuumKPa"] = static_cast<long long>(roundInt(v.intakeVacuumKPa));
        j["gasTempC"] = static_cast<long long>(roundInt(v.gasTemprC));
        j["reducerTempC"] = static_cast<long long>(roundInt(v.reducerTemprC));
        j["supplyV"] = round1(v.supplyVolts);
        return print(cliJsonText(j, -1) + "\n");
    }
    case EMonitorFormat::Text:
        break;
    }
    const auto texts = stripValueTexts(v);
    std::string line = std::to_string(sequence) + "  " +
                       tr(v.fuelState == CDiag::kFuelPetrol ? msg::kPetrolCaps : msg::kLpg);
    for (int i = 0; i < kStripValueCount; ++i) {
        const SStripValueSpec& spec = stripValueSpec(static_cast<EStripValue>(i));
        line += "  " + m_captions[i] + " " + texts[i];
        if (spec.unit && *spec.unit)
            line += std::string(" ") + spec.unit;
    }
    return print(line + "\n");
}

bool CCliSession::waitReconnected() {
    // As the window does: the first attempt after a second, then every five.
    auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(CLPGDevDoc::kReconnectFirstDelayMs);
    while (!g_interrupted) {
        if (std::chrono::steady_clock::now() < next) {
            std::this_thread::sleep_for(50ms);
            continue;
        }
        if (m_doc->reconnect())
            return true;
        next = std::chrono::steady_clock::now() + std::chrono::milliseconds(CLPGDevDoc::kReconnectPeriodMs);
    }
    return false;
}

int CCliSession::cmdMonitor() {
    // A recording that cannot be made is refused before any port is opened.
    if (!m_o.record.empty()) {
        std::string target;
        const SFileResult where = resolveWriteTarget(m_o.record, target);
        if (!where.ok()) {
            say(msg::kCliRecordFileFailed, fileProblemText(m_o.record, where));
            return kExitFileError;
        }
    }
    if (int s = connect(false))
        return s;
    CLPGDevDoc& doc = *m_doc;
    if (!doc.isDiagCapable()) {
        say(msg::kCliNoDiagnostics);
        return kExitFailed;
    }
    // The recording is written here rather than by the polling thread, so that
    // it goes on in the same file across a reconnection; the lines are the same.
    if (!m_o.record.empty() && !m_recording.open(m_o.record, true)) {
        say(msg::kCliRecordFileFailed, fileProblemText(m_o.record, m_recording.problem()));
        return kExitFileError;
    }
    m_captions = stripCaptions();
    if (m_o.format == EMonitorFormat::Csv && !print(diagCsvHeader()))
        return kExitFailed;
    doc.startLiveView();
    m_host.takeLinkLost();

    long printed = 0;
    uint32_t lastSequence = 0;
    std::vector<CDiag> samples;
    while (!g_interrupted && (m_o.count == 0 || printed < m_o.count)) {
        samples.clear();
        doc.diagData().copySamples(0, SIZE_MAX, samples);
        // A new polling thread counts from 1 again.
        if (!samples.empty() && samples.back().sequence() < lastSequence)
            lastSequence = 0;
        for (const CDiag& s : samples) {
            if (s.sequence() <= lastSequence)
                continue;
            lastSequence = s.sequence();
            if (m_recording.isOpen() && !m_recording.writeSample(s, doc.diagSettings())) {
                // Said by closeRecording(), with the file that holds the samples so far.
                return kExitFileError;
            }
            if (!printSample(s))
                return m_stdoutError == EPIPE ? kExitOk : kExitFileError;
            if (m_o.count != 0 && ++printed >= m_o.count)
                break;
        }
        if (m_o.count != 0 && printed >= m_o.count)
            break;
        if (m_host.takeLinkLost() || !doc.isConnected()) {
            say(msg::kCliLinkLost);
            if (m_o.exitOnLoss)
                return kExitNoController;
            if (!waitReconnected())
                break;
            m_host.messageBox(tr(msg::kCliReconnected), EMsgIcon::Information);
            lastSequence = 0;
            continue;
        }
        std::this_thread::sleep_for(40ms);
    }
    return kExitOk;
}

// ---- replay ----------------------------------------------------------------------------------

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

int CCliSession::cmdReplay() {
    CDiagRecording recording;
    if (int s = loadRecording(m_o.file, recording))
        return s;
    m_captions = stripCaptions();
    if (m_o.format == EMonitorFormat::Csv && !print(diagCsvHeader()))
        return kExitFailed;
    // The recorded rate, paced against the clock so that printing does not slow it.
    const auto start = std::chrono::steady_clock::now();
    const double intervalMs = CDiagRecording::kSampleIntervalMs / m_o.replaySpeed;
    int status = kExitOk;
    for (size_t i = 0; i < recording.size() && !g_interrupted; ++i) {
        if (!m_o.replayFast) {
            const auto due = start + std::chrono::microseconds(static_cast<int64_t>(i * intervalMs * 1000.0));
            while (!g_interrupted && std::chrono::steady_clock::now() < due)
                std::this_thread::sleep_until(std::min(due, std::chrono::steady_clock::now() + 50ms));
            if (g_interrupted)
                break;
        }
        const uint32_t sequence = static_cast<uint32_t>(i + 1);
        const SDiagRecord& r = recording.records()[i];
        if (!printValues(sequence, r, liveValuesFromRecord(r, sequence), CDiag::kCylinders)) {
            status = m_stdoutError == EPIPE ? kExitOk : kExitFileError;
            break;
        }
    }
    if (recording.damagedLines() > 0)
        m_host.messageBox(tr(msg::kReplayDamagedLines) + std::to_string(recording.damagedLines()),
                          EMsgIcon::Warning);
    return status;
}

// ---- the injection map ------------------------------------------------------------------------

bool CCliSession::printMap() {
    CInjMapGrid grid;
    grid.loadFromSettings(m_doc->settings());
    auto values = grid.values();
    if (m_o.json) {
        json j;
        json rpm = json::array(), ms = json::array(), rows = json::array();
        for (int speedBand = 0; speedBand < kSpeedBands; ++speedBand)
            rpm.push_back(rpmOfSpeedBand(speedBand));
        for (int petrolBand = 0; petrolBand < kPetrolBands; ++petrolBand)
            ms.push_back(petrolBand + kPetrolBandFirstMs);
        for (const auto& row : values)
            rows.push_back(json(std::vector<int>(row.begin(), row.end())));
        j["rpm"] = rpm;
        j["ms"] = ms;
        j["map"] = rows;
        return print(cliJsonText(j, -1) + "\n");
    }
    // rpm down the left, ms across the top, each value right-aligned in 4.
    std::string out = "rpm\\ms";
    for (int petrolBand = 0; petrolBand < kPetrolBands; ++petrolBand) {
        std::string label = mapPetrolLabel(petrolBand);
        out += std::string(4 - label.size(), ' ') + label;
    }
    out += "\n";
    for (int speedBand = 0; speedBand < kSpeedBands; ++speedBand) {
        std::string label = mapSpeedLabel(speedBand);
        out += label + std::string(6 - label.size(), ' ');
        for (int petrolBand = 0; petrolBand < kPetrolBands; ++petrolBand) {
            std::string v = std::to_string(values[speedBand][petrolBand]);
            out += std::string(4 - v.size(), ' ') + v;
        }
        out += "\n";
    }
    return print(out);
}

int CCliSession::cmdMap() {
    if (int s = connect(false))
        return s;
    if (m_o.mapAction == "show") {
        if (!m_doc->requireGroups({CLPGDevDoc::ESettingsGroup::InjMap}))
            return kExitFailed;
        return printMap() ? kExitOk : kExitFailed;
    }

    CInjMapGrid grid;
    grid.loadFromSettings(m_doc->settings());
    EMapEditResult result;
    if (m_o.mapAction == "cell") {
        result = mapCellOperation(grid, *m_doc, m_o.mapFirstSpeedBand, m_o.mapFirstPetrolBand,
                                  std::to_string(m_o.mapValue));
    } else {
        const std::string& a = m_o.mapAction;
        EMapRegionOp op = a == "add" ? EMapRegionOp::Add
                        : a == "sub" ? EMapRegionOp::Subtract
                        : a == "set" ? EMapRegionOp::Set
                                     : EMapRegionOp::Clear;
        grid.selectSpan(m_o.mapFirstSpeedBand, m_o.mapFirstPetrolBand, m_o.mapLastSpeedBand,
                        m_o.mapLastPetrolBand);
        result = mapRegionOperation(grid, *m_doc, op, m_o.mapValue);
    }
    if (result != EMapEditResult::Written) {
        m_host.messageBox(tr(msg::kMapWriteFailed), EMsgIcon::Error);
        return kExitFailed;
    }
    return printMap() ? kExitOk : kExitFailed;
}

// ---- the time-correction curve ----------------------------------------------------------------

int CCliSession::printCorrections(const TBandValues* added, const std::array<int, kCorrBandCount>* bins,
                                  long samples, bool written) {
    // Without computed values: the curve the controller holds.
    auto percentOf = [&](int i) {
        return added ? roundPercent((*added)[static_cast<size_t>(i)])
                     : static_cast<int>(std::trunc(m_doc->settings().setupTimes1(i + 1)));
    };
    if (m_o.json) {
        json j;
        json bands = json::array();
        for (int i = 0; i < kCorrBandCount; ++i) {
            json b = {{"band", i + 1}, {"fromMs", i}, {"toMs", i + 1}, {"percent", percentOf(i)}};
            if (added) {
                b["computed"] = std::round((*added)[static_cast<size_t>(i)] * 100.0) / 100.0;
                b["bins"] = (*bins)[static_cast<size_t>(i)];
            }
            bands.push_back(b);
        }
        j["bands"] = bands;
        if (added) {
            j["samples"] = samples;
            j["written"] = written;
        } else {
            j["tableMask"] = m_doc->settings().m_tableMask;
        }
        print(cliJsonText(j) + "\n");
        return kExitOk;
    }
    std::string out = tr(msg::kTimeCorrectionsTitle) + "\n";
    char line[64];
    for (int i = 0; i < kCorrBandCount; ++i) {
        const bool measured = bins && (*bins)[static_cast<size_t>(i)] > 0;
        std::snprintf(line, sizeof line, "%3d%s %5s ms  %+4d\n", i + 1, measured ? "*" : " ",
                      (std::to_string(i) + "-" + std::to_string(i + 1)).c_str(), percentOf(i));
        out += line;
    }
    print(out);
    return kExitOk;
}

int CCliSession::cmdCorrections() {
    const std::string& action = m_o.correctionsAction;
    if (action == "compute") {
        // Every line of every recording is one sample, filed once.
        CMapRecording rec;
        long samples = 0;
        // The reader and the verdict of replay: a file without a sample is
        // refused, damaged lines are skipped and counted.
        for (const std::string& path : m_o.recordings) {
            CDiagRecording recording;
            if (int s = loadRecording(path, recording))
                return s;
            for (const SDiagRecord& r : recording.records()) {
                std::optional<SMapSample> s = mapSampleFromRecordingLine(diagRecordLine(r));
                if (!s)
                    continue;
                rec.file(*s);
                ++samples;
            }
            if (recording.damagedLines() > 0)
                m_host.messageBox(tr(msg::kReplayDamagedLines) + std::to_string(recording.damagedLines()) + " (" +
                                      path + ")",
                                  EMsgIcon::Warning);
        }
        const TBandValues added = correctionsToAdd(rec);
        const auto bins = bandBinCounts(rec);
        if (!rec.hasData())
            m_host.messageBox(tr(msg::kCliNoMapData), EMsgIcon::Warning);
        bool written = false;
        if (m_o.writeCorrections) {
            if (int s = connect(false))
                return s;
            const ECorrectionsResult r = writeCorrections(*m_doc, added);
            if (r != ECorrectionsResult::Written) {
                say(correctionsMessage(r));
                return kExitFailed;
            }
            written = true;
        }
        return printCorrections(&added, &bins, samples, written);
    }
    if (int s = connect(false))
        return s;
    // The bands shown, and those a change keeps, are the controller's.
    using G = CLPGDevDoc::ESettingsGroup;
    if (action == "set" ? !m_doc->keepGroups({G::SetupTimes}) : !m_doc->requireGroups({G::SetupTimes}))
        return kExitFailed;
    if (action == "set") {
        std::array<std::optional<int>, kTimeCorrPoints> values;
        for (const auto& [band, pct] : m_o.bandValues)
            values[static_cast<size_t>(band - 1)] = pct;
        if (storeSetupTimes(*m_doc, values) != EStoreResult::Written) {
            say(msg::kSettingsWriteFailed);
            return kExitFailed;
        }
    }
    return printCorrections(nullptr, nullptr, 0, false);
}

}  // namespace

// ---- settings backups and comparison ----------------------------------------------------------

int CCliSession::cmdBackups() {
    std::vector<CLPGDevDoc::SRestoreEntry> list;
    // The database's backups: the connected controller's, else every one.
    std::string serial;
    if (connect(false) == kExitOk && !m_o.demo) {
        list = m_doc->restoreList();
        serial = m_doc->settings().m_devInfo.m_serial;
    } else {
        // Without a controller there is nothing to count against: every backup.
        for (SBackupEntry& b : listAllBackups())
            list.push_back({std::move(b), -1});
    }
    if (m_o.json) {
        TCliJson j = backupsJson(list);
        if (!m_o.demo)
            addWorkshopDbBackups(m_o, serial, j);
        print(cliJsonText(j) + "\n");
        return kExitOk;
    }
    std::string out;
    for (const auto& e : list)
        out += utf8Escaped(e.backup.path) + "\t" + utf8Escaped(e.backup.date) + "\t" +
               textFrom8bit(e.backup.serial) + "\t" +
               (e.differences >= 0 ? std::to_string(e.differences) : std::string("-")) + "\n";
    if (!m_o.demo)
        out += workshopDbBackupLines(m_o, serial);
    print(out);
    return kExitOk;
}

int CCliSession::readSettingsArgument(const std::string& path, CLPGSettings& into) {
    SSettingsFileProblem problem;
    const ESettingsLoad result = readSettingsFile(path, into, &problem);
    if (result == ESettingsLoad::Ok)
        return kExitOk;
    m_host.messageBox(settingsLoadText(result, path, problem), EMsgIcon::Error);
    return kExitFileError;
}

int CCliSession::cmdDiff() {
    CLPGSettings first;
    if (int s = readSettingsArgument(m_o.diffFiles[0], first))
        return s;
    CLPGSettings second;
    if (m_o.diffFiles.size() == 2) {
        if (int s = readSettingsArgument(m_o.diffFiles[1], second))
            return s;
    } else {
        if (int s = connect(false))
            return s;
        // A group that could not be read holds no controller values to compare.
        if (int s = refuseUnreadGroups())
            return s;
        second = m_doc->settings();
    }
    const std::vector<SSettingsDifference> diffs = settingsDifferences(first, second);
    if (m_o.json) {
        print(cliJsonText(differencesJson(diffs)) + "\n");
    } else {
        std::string out;
        for (const auto& d : diffs)
            out += d.key + "\t" + settingsValueText(d.key, d.first) + "\t" + settingsValueText(d.key, d.second) + "\n";
        print(out);
    }
    return diffs.empty() ? kExitOk : kExitFailed;
}

namespace {

void traceFailed(const std::string& problem) {
    std::fprintf(stderr, "%s%s\n", translateMessage(msg::kTraceFileFailed).c_str(), utf8Escaped(problem).c_str());
}

// Everything written to stdout must have arrived: the last buffered bytes are
// flushed here and a failure ends the program with a file error. `said`: the
// session has already reported a failed write.
int finishStandardOutput(int status, bool said) {
    std::cout.flush();
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (said || (flushed && std::cout && !std::ferror(stdout)))
        return status;
    if (error == EPIPE)
        return status;
    std::fprintf(stderr, "%s%s\n", translateMessage(msg::kStdoutWriteFailed).c_str(),
                 std::strerror(error ? error : EIO));
    return kExitFileError;
}

}  // namespace

int runCli(int argc, char** argv) {
    // Help and version texts are written here, so that a failed write is seen with its reason.
    std::ostringstream help;
    SCliParse parsed = parseCommandLine(argc, argv, help, std::cerr);
    // Whatever is said from here on is said in the run's language.
    chooseLanguage(parsed.options);
    const std::string helpText = help.str();
    if (!helpText.empty()) {
        errno = 0;
        if (std::fwrite(helpText.data(), 1, helpText.size(), stdout) != helpText.size() ||
            std::fflush(stdout) != 0) {
            const int error = errno ? errno : EIO;
            if (error != EPIPE) {
                std::fprintf(stderr, "%s%s\n", translateMessage(msg::kStdoutWriteFailed).c_str(),
                             std::strerror(error));
                return kExitFileError;
            }
        }
    }
    if (!parsed.run)
        return finishStandardOutput(parsed.exitCode, false);
    const SCliOptions& o = parsed.options;
    q385log::Level logLevel = q385log::Level::Warn;
    q385log::parseLevel(o.logLevel, logLevel);
    q385log::setLevel(logLevel);
    // The line trace lives as long as the session.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> traceFile(nullptr, &std::fclose);
    std::unique_ptr<CLinkTrace> trace;
    if (!o.traceFile.empty()) {
        SFileResult why;
        traceFile.reset(openTraceFile(o.traceFile, why));
        if (!traceFile) {
            traceFailed(fileProblemText(o.traceFile, why));
            return kExitFileError;
        }
        trace = std::make_unique<CLinkTrace>(traceFile.get());
    } else if (o.trace) {
        trace = std::make_unique<CLinkTrace>(stderr);
    }
    setLinkTrace(trace.get());
    CCliSession session(o);
    int status = session.run();
    setLinkTrace(nullptr);
    if (traceFile) {
        // A trace that did not reach its file is a failed command.
        int error = trace->writeError();
        if (std::fclose(traceFile.release()) != 0 && error == 0)
            error = errno ? errno : EIO;
        if (error != 0) {
            traceFailed(fileProblemText(o.traceFile, SFileResult{EFileCheck::WriteFailed, error, 0}));
            if (status == kExitOk)
                status = kExitFileError;
        }
    }
    return finishStandardOutput(status, session.stdoutError() != 0);
}
