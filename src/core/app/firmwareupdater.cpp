#include "app/firmwareupdater.h"

#include <algorithm>
#include <span>

#include "app/backupguard.h"
#include "data/firmwarefile.h"
#include "data/settingsfile.h"
#include "errors/caught.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "lang/utf.h"
#include "link/lpgdevice.h"
#include "link/portprobe.h"
#include "msglib/threadlib.h"
#include "platform/directories.h"
#include "platform/portcatalogue.h"
#include "platform/registry.h"
#include "workshop/workshopdb.h"

namespace {

void showError(IUiHost& host, std::string_view polish, EMsgIcon icon = EMsgIcon::Error) {
    host.tell(CNotice(polish, icon));
}

// A pause that keeps the user interface answering.
void pauseWithEvents(IUiHost& host, uint32_t ms) {
    constexpr uint32_t kSlice = 50;
    for (uint32_t waited = 0; waited < ms; waited += kSlice) {
        threadlib::sleep(std::min(kSlice, ms - waited));
        host.pumpEvents();
    }
}

// progressBegin .. progressEnd, ended on every way out.
class CProgressScope {
public:
    CProgressScope(IUiHost& host, const std::string& text, int total) : m_host(host) {
        m_host.progressBegin(text, total);
    }
    ~CProgressScope() { m_host.progressEnd(); }
    CProgressScope(const CProgressScope&) = delete;
    CProgressScope& operator=(const CProgressScope&) = delete;

private:
    IUiHost& m_host;
};

// Word addresses the programming loop writes.
bool isProgrammedWord(uint32_t word) { return CLPGDevice::isProgrammedWord(word); }

// The registry value that remembers a flash cut after its programming request.
constexpr const char* kCutFlashValue = "Interrupted Flash";

void rememberCutFlash(const std::string& portPath) {
    // A store that cannot be written only costs the hint on a later start.
    CRegistryStore().setString(kCutFlashValue, portPath.empty() ? std::string("?") : portPath);
}

void forgetCutFlash() {
    CRegistryStore store;
    if (store.getString(kCutFlashValue).value_or(std::string()).empty())
        return;
    store.setString(kCutFlashValue, "");
}

const char* resultName(EFirmwareResult r) {
    using R = EFirmwareResult;
    switch (r) {
    case R::Done: return "programmed";
    case R::Cancelled: return "cancelled, nothing sent";
    case R::NotConnected: return "no controller, nothing sent";
    case R::PetrolFailed: return "the switch to petrol failed, nothing sent";
    case R::FileRefused: return "file refused, nothing sent";
    case R::Declined: return "older image declined, nothing sent";
    case R::ProgrammingFailed: return "programming failed; the controller may be left in its loader";
    case R::NotReconnected: return "programmed, but the controller did not answer afterwards";
    case R::Failed: return "failed";
    case R::ControllerAnswers: return "a controller answers normally, nothing sent";
    }
    return "failed";
}

}  // namespace

CFirmwareUpdater::CFirmwareUpdater(CLPGDevice& device, CConnector& connector, CBackupGuard& backup)
    : m_device(device), m_connector(connector), m_backup(backup) {}

uint32_t CFirmwareUpdater::pagesSent(uint32_t pageCount) {
    uint32_t sent = 0;
    for (uint32_t step = 0; step < pageCount; ++step) {
        const uint32_t word = step * CLPGDevice::kPageWords;
        if (word >= CLPGDevice::kFirmwareEndWord)
            break;
        if (isProgrammedWord(word))
            ++sent;
    }
    return sent;
}

void CFirmwareUpdater::linkDown() {
    if (!m_device.controllerTraits().onPort)
        return;
    m_device.setConnected(false);
    m_device.uiHost().setConnectionIndicator(false);
    m_device.uiHost().linkLost();
}

void CFirmwareUpdater::record(const char* what, int32_t before, EFirmwareResult result) {
    // Nothing chosen is no work on the controller.
    if (result == EFirmwareResult::Cancelled)
        return;
    std::string detail = std::string(what) + ": ";
    if (before > 0)
        detail += "old " + CBackupGuard::versionName(before) + ", ";
    if (result == EFirmwareResult::Done)
        detail += "new " + CBackupGuard::versionName(m_device.settings().m_devInfo.m_version);
    else
        detail += resultName(result);
    if (!m_file.empty())
        detail += "; file " + m_file;
    m_device.recordEvent(workshop_kind::kFirmware, result == EFirmwareResult::Done, detail);
}

EFirmwareResult CFirmwareUpdater::update(const std::optional<std::string>& path) {
    const int32_t before = m_device.isConnected() ? m_device.settings().m_devInfo.m_version : 0;
    m_file.clear();
    const EFirmwareResult result = guarded([&](bool& programming) { return runUpdate(path, programming); });
    record("update", before, result);
    return result;
}

EFirmwareResult CFirmwareUpdater::guarded(const std::function<EFirmwareResult(bool&)>& flash) {
    bool programming = false;
    CNotice failure(msg::kCriticalError, EMsgIcon::None);
    try {
        auto r = catchError([&] { return flash(programming); });
        if (r)
            return *r;
        failure = CNotice(raisedMessageId(r.error().get()), EMsgIcon::None);
    } catch (const std::exception&) {
        // Told as "Błąd krytyczny.", as set above.
    }
    // Past the start of programming nobody knows where the controller stopped.
    if (programming) {
        showFailure(failure, false);
        linkDown();
    } else {
        m_device.uiHost().tell(failure);
    }
    return EFirmwareResult::Failed;
}

void CFirmwareUpdater::showFailure(CNotice first, bool inLoader) {
    SFlashFailure f;
    f.pagesSent = m_pagesSent;
    f.pagesTotal = m_pagesTotal;
    f.inLoader = inLoader;
    first.setIcon(EMsgIcon::Error);
    m_device.uiHost().tell(first.verbatim("\n" + flashFailureState(f, m_recoveryFace, m_file, flashPort())));
}

std::optional<EFirmwareResult> CFirmwareUpdater::takeImage(const std::optional<std::string>& path,
                                                           const std::string& family, CFirmwareFile& firmware,
                                                           std::string& file, uint16_t& imageVersion) {
    IUiHost& host = m_device.uiHost();
    file = path.value_or(std::string());
    if (!path) {
        file = COpenFile(host, resourceDirectory("Firmware"), translateMessage(msg::kFirmwareFileFilter), "img",
                         false)
                   .show();
    }
    if (file.empty())
        return EFirmwareResult::Cancelled;
    uint16_t formatMark = 0;
    std::string imageFamily;
    if (!firmware.read(file, imageVersion, imageFamily, formatMark) || formatMark != CFirmwareFile::kFormatMark) {
        showError(host, msg::kProgrammingFailed);
        return EFirmwareResult::FileRefused;
    }
    if (imageFamily != family) {
        // Both families named, so the fitter sees which file the controller needs.
        CNotice n(msg::kProgrammingFailed, EMsgIcon::Error);
        n.verbatim("\n").message(msg::kFirmwareWrongFamily).verbatim(textFrom8bit(imageFamily) + "\n");
        host.tell(n.message(msg::kFirmwareControllerFamily).verbatim(textFrom8bit(family)));
        return EFirmwareResult::FileRefused;
    }
    return std::nullopt;
}

EFirmwareResult CFirmwareUpdater::runUpdate(const std::optional<std::string>& path, bool& programming) {
    IUiHost& host = m_device.uiHost();
    // Without a controller every step would only wait out its time-outs.
    if (!m_device.isConnected() && m_device.controllerTraits().onPort) {
        showError(host, msg::kNoConnection);
        return EFirmwareResult::NotConnected;
    }

    // The file is checked against the identity read at connection before
    // anything is sent: an image the controller cannot take, or an older one
    // not confirmed, leaves the controller as it was (on its fuel, too).
    const CDevInfo& identity = m_device.settings().m_devInfo;
    const int32_t controllerVersion = identity.m_version;
    CFirmwareFile firmware;
    std::string file;
    uint16_t imageVersion = 0;
    if (auto end = takeImage(path, identity.m_deviceName, firmware, file, imageVersion))
        return *end;
    if (imageVersion < controllerVersion &&
        host.ask(CNotice(msg::kOlderFirmwareQuestion, EMsgIcon::Question), EMsgButtons::YesNoDefaultNo) !=
            EMsgResult::Yes)
        return EFirmwareResult::Declined;

    // From the first byte on (the petrol switch), a cut that nothing catches
    // leaves the update begun in the record, naming the image.
    m_device.recordStart(workshop_kind::kFirmware, "update: old " + CBackupGuard::versionName(controllerVersion) +
                                                       "; file " + file);
    if (!m_device.switchToPetrolAndWait()) {
        showError(host, msg::kSwitchToPetrolFailed);
        return EFirmwareResult::PetrolFailed;
    }

    CBusyCursor busy(host);
    {
        CWaitWindow wait(host, translateMessage(msg::kUpdatingFirmware));
        // The backup is made while the controller still speaks its normal
        // protocol; without it nothing is programmed (the reason was shown).
        if (!m_backup.ensure())
            return EFirmwareResult::Failed;
    }
    return programImage(firmware, file, programming);
}

EFirmwareResult CFirmwareUpdater::programImage(const CFirmwareFile& firmware, const std::string& file,
                                               bool& programming) {
    CLPGDevice& d = m_device;
    IUiHost& host = d.uiHost();
    std::optional<CWaitWindow> wait;
    wait.emplace(host, translateMessage(msg::kUpdatingFirmware));
    const uint32_t pages = firmware.getPages();
    m_file = file;
    m_pagesSent = 0;
    m_pagesTotal = pagesSent(pages);
    setFlashPort(d.controllerTraits().onPort ? d.port().path() : std::string());

    // The polling thread must be gone before the controller leaves its normal
    // protocol: a sample request in the middle of the pages would be ignored and
    // count as a lost link.
    programming = true;
    if (!d.stopDiagnostics()) {
        // A polling thread that will not end would talk into the programming.
        showError(host, msg::kProgrammingFailed);
        linkDown();
        return EFirmwareResult::ProgrammingFailed;
    }
    pauseWithEvents(host, kStepPauseMs);

    // From the programming request on, a cut leaves the controller in its
    // loader: remembered until a flash completes, so that a later run that
    // finds no controller knows to point to the recovery.
    if (d.controllerTraits().onPort)
        rememberCutFlash(flashPort());
    if (!d.enterProgramming()) {
        if (m_backup.recovering()) {
            const CPortCatalogue& ports = m_connector.ports();
            host.tell(CNotice(msg::kFlashRecoverNoAnswer, EMsgIcon::Error)
                          .verbatim(ports.label(ports.numberOf(flashPort()))));
            linkDown();
            return EFirmwareResult::NotConnected;
        }
        // The request or its answer may have been lost on the way: the
        // controller may be in its loader or not.
        showFailure(CNotice(msg::kProgrammingFailed, EMsgIcon::Error), false);
        linkDown();
        return EFirmwareResult::ProgrammingFailed;
    }
    pauseWithEvents(host, kStepPauseMs);

    bool written = false;
    {
        CProgressScope progress(host, translateMessage(msg::kUpdatingFirmware), static_cast<int>(m_pagesTotal));
        // The loop reports every step, sent or skipped; the host hears of the sent ones.
        auto onStep = [&](uint32_t done, uint32_t) {
            if (done > 0 && isProgrammedWord((done - 1) * CLPGDevice::kPageWords)) {
                host.progressStep(static_cast<int>(++m_pagesSent));
                if (m_progress)
                    m_progress(m_pagesSent, m_pagesTotal);
                host.pumpEvents();
            }
        };
        written = d.writeFirmware(std::span<const uint8_t>(firmware.getData(), firmware.getSize()), pages, onStep);
    }
    if (!written) {
        showFailure(CNotice(msg::kProgrammingFailed, EMsgIcon::Error), true);
        linkDown();
        return EFirmwareResult::ProgrammingFailed;
    }

    // The loader starts the new program only once told the image is complete;
    // the restart's answer changes nothing: it restarts into whatever it holds.
    const bool finished = d.finishProgramming();
    d.restartDevice();
    pauseWithEvents(host, kStepPauseMs);
    programming = false;
    wait.reset();

    if (!d.controllerTraits().onPort) {
        d.startLiveView();
        return EFirmwareResult::Done;
    }
    // The restarted controller is found afresh, as at start-up; until then the
    // link counts as down.
    d.setConnected(false);
    host.setConnectionIndicator(false);
    // A controller still starting its new program, or an identification lost on a
    // poor line, misses one scan; a second one costs seconds, a false alarm about
    // the loader costs the fitter a recovery.
    if (!m_connector.connect() && !m_connector.connect()) {
        showFailure(CNotice(msg::kProgrammingFailed, EMsgIcon::Error), !finished);
        host.linkLost();
        return EFirmwareResult::NotReconnected;
    }
    setFlashPort({});
    forgetCutFlash();
    d.startLiveView();
    return EFirmwareResult::Done;
}

std::optional<std::string> CFirmwareUpdater::cutFlashPort() {
    std::optional<std::string> port = CRegistryStore().getString(kCutFlashValue);
    if (!port || port->empty())
        return std::nullopt;
    return port;
}

// ---- recovery of an interrupted flash -----------------------------------------------------------

void CFirmwareUpdater::setFlashPort(const std::string& path) {
    std::lock_guard lock(m_portLock);
    m_portPath = path;
}

std::string CFirmwareUpdater::flashPort() const {
    std::lock_guard lock(m_portLock);
    return m_portPath;
}

int CFirmwareUpdater::recoveryPort() const {
    const CPortCatalogue& ports = m_connector.ports();
    const std::string interrupted = flashPort();
    if (!interrupted.empty())
        if (int n = ports.numberOf(interrupted))
            return n;
    const std::vector<std::string> named = ports.userPaths();
    if (!named.empty())
        if (int n = ports.numberOf(named.front()))
            return n;
    const int last = getLastPort(ports);
    if (last > 0 && last <= ports.count())
        return last;
    return ports.count() > 0 ? 1 : 0;
}

std::string CFirmwareUpdater::recoveryPortPath() const {
    const CPortCatalogue& ports = m_connector.ports();
    const std::string interrupted = flashPort();
    if (!interrupted.empty())
        return interrupted;
    const std::vector<std::string> named = ports.userPaths();
    if (!named.empty())
        return named.front();
    const std::string last = getLastPortPath();
    return !last.empty() && ports.numberOf(last) > 0 ? last : std::string();
}

EFirmwareResult CFirmwareUpdater::recover(const std::optional<std::string>& path, int port) {
    struct SRecovering {
        CBackupGuard& guard;
        explicit SRecovering(CBackupGuard& g) : guard(g) { guard.setRecovering(true); }
        ~SRecovering() { guard.setRecovering(false); }
    } recovering(m_backup);
    m_file.clear();
    const EFirmwareResult result = guarded([&](bool& programming) { return runRecovery(path, port, programming); });
    record("recovery", 0, result);
    return result;
}

std::optional<EFirmwareResult> CFirmwareUpdater::openLoaderPort(int port) {
    CLPGDevice& d = m_device;
    IUiHost& host = d.uiHost();
    const CPortCatalogue& ports = m_connector.ports();
    const int n = port > 0 ? port : recoveryPort();
    if (n <= 0) {
        showError(host, msg::kNoConnection);
        return EFirmwareResult::NotConnected;
    }
    d.stopDiagnostics();
    d.setConnected(false);
    host.setConnectionIndicator(false);
    runLogged("firmware recovery: closing the port", [&] { d.port().close(); });
    // A controller that identifies itself is in no loader: recovering it
    // would program it without the checks, the petrol switch and the backup
    // of a plain update. A loader never answers; a healthy controller on a
    // poor line is asked twice before it counts as silent.
    const auto probeOnce = [&ports, n] {
        CPortScan scan(ports, {n});
        std::optional<SPortProbe> answer = scan.next();
        return answer ? *answer : SPortProbe{};
    };
    SPortProbe probe = probeOnce();
    if (probe.result == EPortProbe::NoAnswer)
        probe = probeOnce();
    if (probe.result == EPortProbe::Answered || probe.result == EPortProbe::OtherFamily) {
        if (probe.result == EPortProbe::Answered && cutFlashPort() == ports.path(n))
            forgetCutFlash();
        host.tell(CNotice(msg::kFlashRecoverControllerAnswers, EMsgIcon::Error).verbatim(ports.label(n)));
        return EFirmwareResult::ControllerAnswers;
    }
    if (auto opened = catchError([&] { d.port().open(ports, n); }); !opened) {
        CNotice notice(msg::kFlashRecoverNoAnswer, EMsgIcon::Error);
        host.tell(notice.verbatim(ports.label(n) + "\n").message(raisedMessageId(opened.error().get())));
        return EFirmwareResult::NotConnected;
    }
    m_connector.setPortNumber(n);
    return std::nullopt;
}

EFirmwareResult CFirmwareUpdater::runRecovery(const std::optional<std::string>& path, int port,
                                              bool& programming) {
    // The loader cannot say what it is: the image must be one for the family
    // this program serves. Its version cannot be compared with anything.
    CFirmwareFile firmware;
    std::string file;
    uint16_t imageVersion = 0;
    if (auto end = takeImage(path, CLPGDevice::kDeviceName, firmware, file, imageVersion))
        return *end;

    CBusyCursor busy(m_device.uiHost());
    if (m_device.controllerTraits().onPort)
        if (auto end = openLoaderPort(port))
            return *end;
    return programImage(firmware, file, programming);
}
