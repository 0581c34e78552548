#include "cli/clirun.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/lpgdevdoc.h"
#include "calib/injmap.h"
#include "cli/cliuihost.h"
#include "cli/clioptions.h"
#include "data/firmwarefile.h"
#include "data/rawrules.h"
#include "data/settingsfile.h"
#include "errors/ierror.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/texttables.h"
#include "lang/translate.h"
#include "link/diagfile.h"
#include "link/diagrecording.h"
#include "platform/directories.h"
#include "platform/portcatalogue.h"
#include "platform/userlocale.h"
#include "screens/docdevice.h"
#include "screens/stripformat.h"

#ifdef Q385_HAVE_SIM
#include "simcontroller.h"
#endif

namespace {

using json = nlohmann::ordered_json;
using namespace std::chrono_literals;

std::atomic<bool> g_interrupted{false};

extern "C" void onInterrupt(int) { g_interrupted = true; }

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

// Display width of a UTF-8 text in characters (code points), for aligning labels.
size_t textWidth(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

std::string versionText(int32_t version) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d.%01d", (version >> 8) & 0xFF, version & 0xFF);
    return buf;
}

// A working time in units of 0.5 s as the device information screen shows it.
std::string workingTime(uint32_t halfSeconds) {
    const uint64_t seconds = halfSeconds / 2;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%llu h : %02llu min",
                  static_cast<unsigned long long>(seconds / 3600),
                  static_cast<unsigned long long>((seconds / 60) % 60));
    return buf;
}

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

private:
    bool print(const std::string& text);
    void say(std::string_view polish, const std::string& tail = {}) {
        m_host.messageBox(tr(polish) + tail, EMsgIcon::Error);
    }
    int startSimulator();
    // Connects as the command needs it; kExitOk or the status to end with.
    int connect(bool liveView);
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
    bool waitReconnected();
    bool printSample(const CDiag& sample);
    // One sample in the chosen format: its recording values and what the strip shows.
    bool printValues(uint32_t sequence, const SDiagRecord& record, const SLiveValues& v, int cylinders);
    int cmdReplay();

    const SCliOptions& m_o;
    CCliUiHost m_host;
    std::unique_ptr<CLPGDevDoc> m_doc;
#ifdef Q385_HAVE_SIM
    std::unique_ptr<CSimController> m_sim;
#endif
    bool m_stdoutBroken = false;
    std::array<std::string, kStripValueCount> m_captions;
    CDiagFile m_recording;
};

bool CCliSession::print(const std::string& text) {
    if (m_stdoutBroken)
        return false;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        m_stdoutBroken = true;
        return false;
    }
    return true;
}

int CCliSession::run() {
    installSignalHandlers();
    setLanguageDirectory(resourceDirectory("OB_Lang"));
    defaultLanguage(userLanguageId());
    if (m_o.language >= 0)
        setCurrentLanguage(m_o.language);

    // Describing a file needs no port, no simulator and no document.
    if (m_o.command == "fwinfo")
        return cmdFwInfo();
    // Nor does printing a recording.
    if (m_o.command == "replay")
        return cmdReplay();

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
    m_recording.close();
    return ok ? status : kExitFailed;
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
    if (!m_doc->connect()) {
        say(msg::kCliControllerNotFound);
        return kExitNoController;
    }
    if (liveView)
        m_doc->startLiveView();
    return kExitOk;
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
    return kExitUsage;
}

// ---- commands ------------------------------------------------------------------------------

int CCliSession::cmdPorts() {
    const std::vector<std::string> entries = portCatalogue().entries();
    if (m_o.json) {
        json list = json::array();
        for (size_t i = 0; i < entries.size(); ++i)
            list.push_back({{"number", i + 1}, {"path", entries[i]}});
        print(list.dump(2) + "\n");
    } else {
        std::string out;
        for (size_t i = 0; i < entries.size(); ++i)
            out += std::to_string(i + 1) + "\t" + entries[i] + "\n";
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
    const CDevInfo& d = doc.settings().m_devInfo;
    if (m_o.json) {
        json j;
        j["port"] = doc.isDemo() ? json(nullptr) : json(doc.portPath());
        j["version"] = versionText(d.m_version);
        j["injCount"] = d.m_injCount;
        j["serial"] = d.m_serial;
        j["prodDate"] = d.m_prodDate;
        j["deviceID"] = d.m_deviceID;
        j["flags1"] = d.m_flags1;
        j["flags2"] = d.m_flags2;
        j["statistic"] = {{"gas", d.m_statistic.gas},
                          {"lpg", d.m_statistic.lpg},
                          {"modify", d.m_statistic.modify}};
        j["diagCapable"] = doc.isDiagCapable();
        j["demo"] = doc.isDemo();
        print(j.dump(2) + "\n");
        return status;
    }
    const std::vector<std::pair<std::string, std::string>> rows = {
        {tr(msg::kFirmwareVersion), versionText(d.m_version)},
        {tr(msg::kInjectorCount), std::to_string(d.m_injCount)},
        {tr(msg::kCliSerialNumber), d.m_serial},
        {tr(msg::kProductionDate), d.m_prodDate},
        {tr(msg::kPetrolWorkTime), workingTime(d.m_statistic.gas)},
        {tr(msg::kLpgWorkTime), workingTime(d.m_statistic.lpg)},
        {tr(msg::kCliLiveDiagnostics), tr(doc.isDiagCapable() ? msg::kCliYes : msg::kCliNo)},
        {tr(msg::kCliSerialPort), doc.isDemo() ? tr(msg::kCliDemoMode) : doc.portDescription()},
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
    if (int s = connect(false))
        return s;
    m_host.setFileAnswer(m_o.file);
    return m_doc->saveSettings() ? kExitOk : kExitFileError;
}

int CCliSession::cmdGet() {
    // The keys are checked before any port is opened.
    const std::vector<std::string> all = settingsFileKeys();
    std::vector<bool> wanted(all.size(), m_o.keys.empty());
    for (const std::string& key : m_o.keys) {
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
    const auto entries = settingsFileEntries(m_doc->settings());
    if (m_o.json) {
        json j = json::object();
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!wanted[i])
                continue;
            const auto& [key, value] = entries[i];
            if (isSettingsTextKey(key))
                j[key] = value;
            else if (value.find_first_of(".eEni") == std::string::npos)
                j[key] = std::stoll(value);
            else
                j[key] = settingsNumberFromText(value);
        }
        print(j.dump(2) + "\n");
        return kExitOk;
    }
    std::string out;
    for (size_t i = 0; i < entries.size(); ++i)
        if (wanted[i])
            out += entries[i].first + "\t" + entries[i].second + "\n";
    print(out);
    return kExitOk;
}

int CCliSession::cmdWrite() {
    // A file that cannot be used is refused before any port is opened.
    CLPGSettings scratch;
    switch (readSettingsFile(m_o.file, scratch)) {
    case ESettingsLoad::Ok:
        break;
    case ESettingsLoad::CannotOpen:
        say(msg::kSettingsFileReadFailed, ": " + m_o.file);
        return kExitFileError;
    case ESettingsLoad::NotSettingsFile:
    case ESettingsLoad::Incomplete:
        say(msg::kNotSettingsFile, ": " + m_o.file);
        return kExitFileError;
    }
    if (int s = connect(false))
        return s;
    m_host.setFileAnswer(m_o.file);
    switch (m_doc->loadAndWriteSettingsResult()) {
    case CLPGDevDoc::ELoadWriteResult::Done:
        return kExitOk;
    case CLPGDevDoc::ELoadWriteResult::NotConnected:
        return kExitNoController;
    case CLPGDevDoc::ELoadWriteResult::FileNotLoaded:
        return kExitFileError;
    case CLPGDevDoc::ELoadWriteResult::WriteFailed:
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
    if (int s = connect(false))
        return s;
    m_host.setAssumeYes(true);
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
        for (size_t i = 0; i <= plain.size(); ++i) {
            if (i == plain.size() || plain[i] == '\n') {
                size_t a = line.find_first_not_of(' '), b = line.find_last_not_of(' ');
                if (a != std::string::npos)
                    lines.push_back(line.substr(a, b - a + 1));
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
        print(j.dump(2) + "\n");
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
        json j;
        j["file"] = m_o.file;
        j["valid"] = valid;
        j["status"] = statusText;
        j["version"] = header ? json(versionText(h.version)) : json(nullptr);
        j["versionNumber"] = header ? json(h.version) : json(nullptr);
        j["family"] = header ? json(h.familyName) : json(nullptr);
        j["formatMark"] = header ? json(h.formatMark) : json(nullptr);
        j["freeText"] = header ? json(h.freeText) : json(nullptr);
        j["payloadLength"] = header ? json(h.payloadLength) : json(nullptr);
        j["size"] = read ? json(fw.getSize()) : json(nullptr);
        j["pages"] = read ? json(fw.getPages()) : json(nullptr);
        j["storedCheck"] = header ? json(h.storedCheck) : json(nullptr);
        j["computedCheck"] = checked ? json(h.computedCheck) : json(nullptr);
        print(j.dump(2) + "\n");
        return valid ? kExitOk : kExitFileError;
    }
    const std::string none = "-";
    const std::vector<std::pair<std::string, std::string>> rows = {
        {tr(msg::kCliFirmwareFile), m_o.file},
        {tr(msg::kCliImageVersion), header ? versionText(h.version) : none},
        {tr(msg::kCliDeviceFamily), header ? h.familyName : none},
        {tr(msg::kCliFormatMark), header ? std::to_string(h.formatMark) : none},
        {tr(msg::kCliFreeText), header ? h.freeText : none},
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
    if (int s = connect(false))
        return s;
    m_host.setAssumeYes(m_o.yes);
    using R = CLPGDevDoc::EFirmwareResult;
    switch (m_doc->updateFirmware(m_o.file)) {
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
        return kExitFailed;
    }
    return kExitFailed;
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
        return print(j.dump() + "\n");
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
        say(msg::kCliRecordFileFailed, m_o.record);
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
                say(msg::kCliRecordFileFailed, m_o.record);
                return kExitFileError;
            }
            if (!printSample(s))
                return errno == EPIPE ? kExitOk : kExitFailed;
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

int CCliSession::cmdReplay() {
    CDiagRecording recording;
    if (!recording.load(m_o.file)) {
        say(msg::kReplayFileFailed, m_o.file);
        return kExitFileError;
    }
    if (recording.size() == 0 && recording.damagedLines() > 0) {
        say(msg::kReplayNoSamples, m_o.file);
        return kExitFileError;
    }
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
            status = errno == EPIPE ? kExitOk : kExitFailed;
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
        for (int r = 0; r < kMapGridRows; ++r)
            rpm.push_back(rpmOfColumn(r));
        for (int p = 0; p < kMapGridCols; ++p)
            ms.push_back(p + kMapFirstRowMs);
        for (const auto& row : values)
            rows.push_back(json(std::vector<int>(row.begin(), row.end())));
        j["rpm"] = rpm;
        j["ms"] = ms;
        j["map"] = rows;
        return print(j.dump() + "\n");
    }
    // rpm down the left, ms across the top, each value right-aligned in 4.
    std::string out = "rpm\\ms";
    for (int p = 0; p < kMapGridCols; ++p) {
        std::string label = mapColumnLabel(p);
        out += std::string(4 - label.size(), ' ') + label;
    }
    out += "\n";
    for (int r = 0; r < kMapGridRows; ++r) {
        std::string label = mapRowLabel(r);
        out += label + std::string(6 - label.size(), ' ');
        for (int p = 0; p < kMapGridCols; ++p) {
            std::string v = std::to_string(values[r][p]);
            out += std::string(4 - v.size(), ' ') + v;
        }
        out += "\n";
    }
    return print(out);
}

int CCliSession::cmdMap() {
    if (int s = connect(false))
        return s;
    if (m_o.mapAction == "show")
        return printMap() ? kExitOk : kExitFailed;

    CInjMapGrid grid;
    grid.loadFromSettings(m_doc->settings());
    EMapEditResult result;
    if (m_o.mapAction == "cell") {
        result = mapCellOperation(grid, *m_doc, m_o.mapFirstRow, m_o.mapFirstCol, std::to_string(m_o.mapValue));
    } else {
        const std::string& a = m_o.mapAction;
        EMapRegionOp op = a == "add" ? EMapRegionOp::Add
                        : a == "sub" ? EMapRegionOp::Subtract
                        : a == "set" ? EMapRegionOp::Set
                                     : EMapRegionOp::Clear;
        grid.selectSpan(m_o.mapFirstRow, m_o.mapFirstCol, m_o.mapLastRow, m_o.mapLastCol);
        result = mapRegionOperation(grid, *m_doc, op, m_o.mapValue);
    }
    if (result != EMapEditResult::Written) {
        m_host.messageBox(tr(msg::kMapWriteFailed), EMsgIcon::Error);
        return kExitFailed;
    }
    return printMap() ? kExitOk : kExitFailed;
}

}  // namespace

int runCli(int argc, char** argv) {
    SCliParse parsed = parseCommandLine(argc, argv, std::cout, std::cerr);
    if (!parsed.run)
        return parsed.exitCode;
    CCliSession session(parsed.options);
    return session.run();
}
