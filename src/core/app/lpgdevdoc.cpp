#include "app/lpgdevdoc.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <functional>
#include <optional>
#include <span>

#include "data/firmwarefile.h"
#include "data/protocol.h"
#include "data/settingsfile.h"
#include "errors/ierror.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "lang/utf.h"
#include "log/log.h"
#include "link/portprobe.h"
#include "msglib/threadlib.h"
#include "platform/directories.h"
#include "platform/portholder.h"
#include "platform/portcatalogue.h"
#include "platform/registry.h"
#include "workshop/workshopdb.h"

namespace {

// A probe's outcome, for the log.
std::string probeResultName(const SPortProbe& p) {
    switch (p.result) {
    case EPortProbe::OpenFailed: return p.busy ? "busy" : "cannot be opened";
    case EPortProbe::NoAnswer: return "no answer";
    case EPortProbe::OtherFamily: return "a controller of another family";
    case EPortProbe::Answered: return "our controller answered";
    }
    return "?";
}

void showError(IUiHost& host, std::string_view polish, EMsgIcon icon = EMsgIcon::Error) {
    host.messageBox(translateMessage(polish), icon);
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

// Word addresses the programming loop writes; the boot area below and the gap
// between the two ranges are never touched.
bool isProgrammedWord(uint32_t word) {
    return (word >= 0x80 && word < 0x100) ||
           (word >= 0x1000 && word < CLPGDevice::kFirmwareEndWord);
}

// The groups that a factory reset and a loaded settings file replace whole.
void assignWrittenGroups(CLPGSettings& to, const CLPGSettings& from) {
    to.m_base = from.m_base;
    to.m_adv = from.m_adv;
    to.m_setupTimes = from.m_setupTimes;
    to.m_tableMask = from.m_tableMask;
    to.m_mainCorr = from.m_mainCorr;
    to.m_injMapTable = from.m_injMapTable;
    to.m_corrMap = from.m_corrMap;
    to.m_sensorsSetup = from.m_sensorsSetup;
}

using EGroup = CLPGDevDoc::ESettingsGroup;

uint32_t groupBit(EGroup group) { return 1u << static_cast<unsigned>(group); }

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

std::string joinGroupNames(const std::vector<EGroup>& groups) {
    std::string names;
    for (EGroup g : groups) {
        if (!names.empty())
            names += ", ";
        names += CLPGDevDoc::groupName(g);
    }
    return names;
}

}  // namespace

CLPGDevDoc::CLPGDevDoc() { setWriteGuard(this); }

CLPGDevDoc::~CLPGDevDoc() {
    // The polling thread reaches into the device; end it while all of it exists.
    stopDiagnostics();
    if (m_record) {
        // What the controller holds at the end of the visit, for a report made later.
        recordSnapshot();
        m_record->disconnected();
    }
    setWriteGuard(nullptr);
}


void CLPGDevDoc::setWorkshopRecord(std::unique_ptr<IWorkshopRecord> record) {
    m_record = std::move(record);
}

void CLPGDevDoc::recordEvent(const std::string& kind, bool ok, const std::string& detail) {
    if (!m_record || !controllerTraits().recorded)
        return;
    m_record->event(kind, ok, detail);
}

namespace {

std::string versionName(int32_t version) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d.%01d", (version >> 8) & 0xFF, version & 0xFF);
    return buf;
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return in ? bytes.str() : std::string();
}

// The record as a settings file (with the backup's extra lines), as text.
std::string settingsText(const CLPGSettings& settings, bool mapDamaged) {
    char path[] = "/tmp/q385-snapshot-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0)
        return {};
    ::close(fd);
    std::string text;
    if (writeSettingsFile(path, settings, nullptr, backupExtraLines(settings, mapDamaged, 0)))
        text = fileBytes(path);
    std::remove(path);
    return text;
}

}  // namespace

void CLPGDevDoc::recordConnection() {
    if (!m_record || !controllerTraits().recorded)
        return;
    const CDevInfo& d = m_settings.m_devInfo;
    SWorkshopController c;
    c.serial = d.m_serial;
    c.deviceName = d.m_deviceName;
    c.firmware = versionName(d.m_version);
    c.productionDate = d.m_prodDate;
    c.injectors = d.m_injCount;
    m_record->connected(c, port().path());
    std::vector<std::string> read;
    for (int g = 0; g < kSettingsGroupCount; ++g)
        if (isGroupRead(static_cast<ESettingsGroup>(g)))
            read.push_back(groupName(static_cast<ESettingsGroup>(g)));
    const std::vector<ESettingsGroup> unread = unreadGroups();
    std::string detail = "read: ";
    for (size_t i = 0; i < read.size(); ++i)
        detail += (i ? ", " : "") + read[i];
    if (!unread.empty())
        detail += "; not read: " + joinGroupNames(unread);
    m_record->event(workshop_kind::kRead, unread.empty(), detail);
    recordSnapshot();
}

void CLPGDevDoc::recordSnapshot() {
    if (!m_record || !controllerTraits().recorded || !isConnected() || !unreadGroups().empty())
        return;
    m_record->snapshot(settingsText(m_settings, m_mapDamaged));
}

// ---- connection -------------------------------------------------------------------------------

bool CLPGDevDoc::connect() {
    CWaitWindow wait(uiHost(), translateMessage(msg::kConnecting));
    return scanPorts(kStartupPortLimit);
}

bool CLPGDevDoc::scanPorts(int limit) {
    // The order of a port-by-port scan: the remembered port, then COM1 upward
    // (the named ports and the simulator's, then the system's).
    // Ports beyond the catalogue do not exist; there is no use opening them.
    const int count = portCatalogue().count();
    const int last = getLastPort();
    std::vector<int> order;
    if (last > 0 && last <= count)
        order.push_back(last);
    for (int n = 1; n <= std::min(limit, count); ++n)
        if (n != last)
            order.push_back(n);

    // Our own port is closed first: the probes open every port exclusively.
    try {
        port().close();
    } catch (IError* e) {
        logCaughtError("scan: closing our port", e);
        delete e;
    }
    q385log::debug("scan: asking {} port(s)", order.size());
    // Every port is asked at once; the scan hands them back in the order, each
    // as soon as its place is certain, so the port chosen is the one the
    // port-by-port scan chooses, without waiting for the silent ones.
    std::string hint;
    std::vector<std::string> tried;
    std::vector<std::string> busy;
    bool found = false;
    {
        CPortScan scan(order);
        while (std::optional<SPortProbe> p = scan.next()) {
            tried.push_back(p->path.empty() ? portCatalogue().label(p->number) : p->path);
            q385log::debug("scan: {}: {}", tried.back(), probeResultName(*p));
            if (p->result == EPortProbe::OpenFailed) {
                if (p->busy)
                    busy.push_back(p->path);
                else if (hint.empty())
                    hint = p->hint;
                continue;
            }
            if (p->result == EPortProbe::NoAnswer)
                continue;
            if (p->result == EPortProbe::OtherFamily) {
                foreignFamilyFound();
                continue;
            }
            if (tryPort(p->number)) {
                found = true;
                break;
            }
            if (port().lastOpenError() == EBUSY)
                busy.push_back(port().lastOpenPath());
            else if (hint.empty())
                hint = port().lastOpenHint();
        }
    }  // the probes still waiting end here
    {
        std::lock_guard lock(m_scanLock);
        m_triedPorts = tried;
    }
    if (found) {
        q385log::debug("scan: connected on {}", portCatalogue().label(m_portNumber));
        m_busyShown.clear();
        uiHost().setConnectionIndicator(true);
        return true;
    }
    q385log::debug("scan: no controller answered on {} port(s)", tried.size());
    showBusyPorts(busy);
    if (!hint.empty() && !m_accessHintShown) {
        m_accessHintShown = true;
        showError(uiHost(), hint, EMsgIcon::Warning);
    }
    return false;
}

void CLPGDevDoc::showBusyPorts(const std::vector<std::string>& paths) {
    if (paths.empty())
        return;
    std::string text;
    for (const std::string& path : paths) {
        const std::string holder = describePortHolder(findPortHolder(path));
        text += translateMessage(msg::kPortBusy) + path + (holder.empty() ? "" : " (" + holder + ")") + "\n";
    }
    // The reconnection asks every few seconds: the same news is told once.
    if (text == m_busyShown)
        return;
    m_busyShown = text;
    uiHost().messageBox(text + translateMessage(msg::kPortBusyWayOut), EMsgIcon::Warning);
}

std::vector<std::string> CLPGDevDoc::triedPorts() const {
    std::lock_guard lock(m_scanLock);
    return m_triedPorts;
}

bool CLPGDevDoc::tryPort(int n) {
    q385log::debug("connect: opening {}", portCatalogue().label(n));
    try {
        port().close();
        port().open(n);
    } catch (IError* e) {
        logCaughtError("connect: opening the port", e);
        delete e;
        return false;
    }
    bool ok = false;
    q385log::debug("connect: reading the settings");
    try {
        ok = readAllSettings();
    } catch (IError* e) {
        // A port that fails while we talk to it is not the controller's either.
        logCaughtError("connect: reading the settings", e);
        delete e;
        ok = false;
        setConnected(false);
    }
    if (!ok) {
        try {
            port().close();
        } catch (IError* e) {
            logCaughtError("connect: closing the port", e);
            delete e;
        }
        q385log::debug("connect: {} gave up", portCatalogue().label(n));
        return false;
    }
    m_portNumber = n;
    // Remembered by its path: the number of a port changes with the ports named.
    setLastPort(n);
    recordConnection();
    return true;
}

bool CLPGDevDoc::readAllSettings() {
    if (!controllerTraits().readsSettings)
        return true;
    setConnected(false);
    // Nothing of an earlier connection (or controller) counts as read.
    m_readGroups.store(0);
    // A new connection makes its own backup before its first write.
    m_backupDone = false;
    m_backupGroups = 0;
    m_backupPath.clear();
    m_mapDamaged = false;
    m_backupMapDamaged = false;
    IUiHost& host = uiHost();
    q385log::debug("connect: identifying the controller");
    if (!identifyDevice()) {
        q385log::debug("connect: the controller did not identify itself");
        return false;
    }
    const bool versionRead = readVersion();
    q385log::debug("connect: version {}", versionRead ? "read" : "not read");
    markGroup(EGroup::DevInfo, versionRead);
    if (!versionRead)
        showError(host, msg::kVersionReadFailed);
    setConnected(true);
    host.setConnectionIndicator(true);

    CWaitWindow wait(host, translateMessage(msg::kReadingDeviceSettings));
    // The sensors block first: the temperatures of the base and advanced blocks
    // are converted with the sensor types it carries.
    struct SRead {
        EGroup group;
        bool (CLPGDevice::*read)();
    };
    const SRead reads[] = {
        {EGroup::Sensors, &CLPGDevice::readSensorsSetup}, {EGroup::Base, &CLPGDevice::readBase},
        {EGroup::Adv, &CLPGDevice::readAdv},               {EGroup::MainCorr, &CLPGDevice::readMainCorr},
        {EGroup::SetupTimes, &CLPGDevice::readSetupTimes}, {EGroup::InjMap, &CLPGDevice::readInjMapTable},
    };
    // A group that is not given after every attempt: a controller that no
    // longer answers at all is a lost link (the face says so once), not a
    // list of groups that could not be read after a minute of retries.
    auto controllerGone = [this] {
        if (answersNow())
            return false;
        setConnected(false);
        return true;
    };
    for (const SRead& r : reads) {
        const bool ok = r.group == EGroup::InjMap ? readMapGroup() : (this->*r.read)();
        // Temperatures converted with columns that were not read are not the
        // controller's values.
        const bool needsSensors = r.group == EGroup::Base || r.group == EGroup::Adv;
        markGroup(r.group, ok && (!needsSensors || isGroupRead(EGroup::Sensors)));
        q385log::debug("connect: {} {}", groupName(r.group), ok ? "read" : "not read");
        if (!ok && controllerGone())
            return false;
        // A map that fails its check value was read; it is told below.
        if (!ok && !(r.group == EGroup::InjMap && m_mapDamaged))
            showError(host, msg::kSettingsReadFailed);
    }
    if (extendedExists()) {
        const bool ok = readAdvancedSetup();
        markGroup(EGroup::Extended, ok && versionRead);
        if (!ok && controllerGone())
            return false;
        if (!ok)
            showError(host, msg::kSettingsReadFailed);
    }
    // The backup of this connection is made from what was read now; a map that
    // fails its check value is kept in it as the controller holds it.
    m_backupSource = m_settings;
    m_backupGroups = m_readGroups.load() | (m_mapDamaged ? groupBit(EGroup::InjMap) : 0u);
    m_backupMapDamaged = m_mapDamaged;
    const std::string unread = unreadGroupNames();
    if (!unread.empty())
        host.messageBox(translateMessage(msg::kSettingsGroupsNotRead) + unread, EMsgIcon::Warning);
    if (m_mapDamaged)
        showError(host, msg::kMapCheckValueWrong, EMsgIcon::Warning);
    return true;
}

bool CLPGDevDoc::readMapGroup() {
    const EMapRead read = readInjMapImage();
    m_mapDamaged = read == EMapRead::CheckFailed;
    return read == EMapRead::Read;
}

// ---- what the record holds of the controller ---------------------------------------------------

const char* CLPGDevDoc::groupName(ESettingsGroup group) {
    switch (group) {
    case EGroup::DevInfo: return "m_devInfo";
    case EGroup::Sensors: return "m_sensorsSetup";
    case EGroup::Base: return "m_base";
    case EGroup::Adv: return "m_adv";
    case EGroup::MainCorr: return "m_mainCorr";
    case EGroup::SetupTimes: return "m_setupTimes";
    case EGroup::InjMap: return "m_injMapTable";
    case EGroup::Extended: return "m_advancedSetup";
    }
    return "";
}

void CLPGDevDoc::markGroup(ESettingsGroup group, bool read) {
    if (read)
        m_readGroups.fetch_or(groupBit(group));
    else
        m_readGroups.fetch_and(~groupBit(group));
}

bool CLPGDevDoc::isGroupRead(ESettingsGroup group) const {
    if (!controllerTraits().readsSettings)
        return true;
    const uint32_t read = m_readGroups.load();
    if (read & groupBit(group))
        return true;
    // A controller known to have no extended block has nothing of it to keep.
    return group == EGroup::Extended && (read & groupBit(EGroup::DevInfo)) && !extendedExists();
}

std::vector<CLPGDevDoc::ESettingsGroup> CLPGDevDoc::unreadGroups() const {
    std::vector<ESettingsGroup> out;
    if (!isConnected() || !controllerTraits().readsSettings)
        return out;
    for (int i = 0; i < kSettingsGroupCount; ++i) {
        const auto group = static_cast<ESettingsGroup>(i);
        if (!isGroupRead(group))
            out.push_back(group);
    }
    return out;
}

std::string CLPGDevDoc::unreadGroupNames() const { return joinGroupNames(unreadGroups()); }

bool CLPGDevDoc::readGroup(ESettingsGroup group) {
    if (!controllerTraits().readsSettings)
        return true;
    bool ok = false;
    switch (group) {
    case EGroup::DevInfo: ok = readVersion(); break;
    case EGroup::Sensors: ok = readSensorsSetup(); break;
    case EGroup::Base:
    case EGroup::Adv:
        if (!isGroupRead(EGroup::Sensors) && !readGroup(EGroup::Sensors))
            return false;
        ok = group == EGroup::Base ? readBase() : readAdv();
        break;
    case EGroup::MainCorr: ok = readMainCorr(); break;
    case EGroup::SetupTimes: ok = readSetupTimes(); break;
    case EGroup::InjMap: ok = readMapGroup(); break;
    case EGroup::Extended:
        if (!isGroupRead(EGroup::DevInfo) && !readGroup(EGroup::DevInfo))
            return false;
        if (!extendedExists())
            return true;
        ok = readAdvancedSetup();
        break;
    }
    markGroup(group, ok);
    return ok;
}

bool CLPGDevDoc::readGroupsOrSay(std::initializer_list<ESettingsGroup> groups, std::string_view message) {
    if (!controllerTraits().readsSettings)
        return true;
    std::vector<ESettingsGroup> missing;
    for (ESettingsGroup g : groups) {
        if (!isGroupRead(g) && !readGroup(g))
            missing.push_back(g);
    }
    if (missing.empty())
        return true;
    uiHost().messageBox(translateMessage(message) + joinGroupNames(missing), EMsgIcon::Error);
    return false;
}

bool CLPGDevDoc::keepGroups(std::initializer_list<ESettingsGroup> groups) {
    return readGroupsOrSay(groups, msg::kKeptGroupsNotRead);
}

bool CLPGDevDoc::requireGroups(std::initializer_list<ESettingsGroup> groups) {
    return readGroupsOrSay(groups, msg::kSettingsGroupsNotRead);
}

void CLPGDevDoc::noteGroupWritten(ESettingsGroup group, bool done) {
    markGroup(group, done);
    // A screen's write of one group; a write sequence records its groups together.
    if (!m_inWriteSequence)
        recordEvent(workshop_kind::kWrite, done, std::string(done ? "written: " : "not written: ") + groupName(group));
}

bool CLPGDevDoc::writeGroup(ESettingsGroup group) {
    bool (CLPGDevice::*write)() = nullptr;
    switch (group) {
    case EGroup::DevInfo: return false;
    case EGroup::Sensors: write = &CLPGDevice::writeSensorsSetup; break;
    case EGroup::Base: write = &CLPGDevice::writeBase; break;
    case EGroup::Adv: write = &CLPGDevice::writeAdv; break;
    case EGroup::MainCorr: write = &CLPGDevice::writeMainCorr; break;
    case EGroup::SetupTimes: write = &CLPGDevice::writeSetupTimes; break;
    case EGroup::InjMap: write = &CLPGDevice::writeInjMapTable; break;
    case EGroup::Extended: write = &CLPGDevice::writeAdvancedSetup; break;
    }
    const bool done = (this->*write)();
    noteGroupWritten(group, done);
    return done;
}

std::optional<CLPGDevDoc::ESettingsGroup> CLPGDevDoc::groupOfWrite(bool (CLPGDevice::*step)()) {
    struct SWrite {
        bool (CLPGDevice::*write)();
        ESettingsGroup group;
    };
    static const SWrite writes[] = {
        {&CLPGDevice::writeBase, EGroup::Base},
        {&CLPGDevice::writeAdv, EGroup::Adv},
        {&CLPGDevice::writeMainCorr, EGroup::MainCorr},
        {&CLPGDevice::writeSetupTimes, EGroup::SetupTimes},
        {&CLPGDevice::writeInjMapTable, EGroup::InjMap},
        {&CLPGDevice::writeSensorsSetup, EGroup::Sensors},
        {&CLPGDevice::writeAdvancedSetup, EGroup::Extended},
    };
    for (const SWrite& w : writes)
        if (w.write == step)
            return w.group;
    return std::nullopt;
}

bool CLPGDevDoc::startUp() {
    if (!connect())
        return false;
    startLiveView();
    return true;
}

bool CLPGDevDoc::reconnect() {
    IUiHost& host = uiHost();
    host.setConnectionIndicator(isConnected());
    if (!controllerTraits().onPort)
        return true;
    // A polling thread that gave up has ended already; make sure of it before the
    // port is closed under it.
    stopDiagnostics();
    m_portNumber = 0;
    q385log::debug("reconnect: scanning");
    if (!scanPorts(kReconnectPortLimit)) {
        q385log::debug("reconnect: no controller yet");
        return false;
    }
    q385log::debug("reconnect: connected again");
    host.setConnectionIndicator(true);
    startLiveView();
    return true;
}

void CLPGDevDoc::startDemo(bool liveView) {
    stopDiagnostics();
    setDemo(true);
    setConnected(true);
    m_portNumber = 0;
    readVersion();  // the canned identity
    uiHost().setConnectionIndicator(true);
    if (liveView)
        startLiveView();
}

std::string CLPGDevDoc::titleText(const std::string& title) const {
    return title + controllerTraits().titleMark;
}

std::string CLPGDevDoc::portDescription() const {
    int n = portNumber();
    return n > 0 ? portCatalogue().label(n) : std::string();
}

int CLPGDevDoc::portNumber() const {
    return isConnected() && controllerTraits().onPort ? m_portNumber.load() : 0;
}

std::string CLPGDevDoc::portPath() const {
    return portNumber() > 0 ? port().path() : std::string();
}

// ---- settings -----------------------------------------------------------------------------------

bool CLPGDevDoc::runWriteSequence(const std::vector<SWriteStep>& steps, EWriteAllKind kind) {
    m_inWriteSequence = true;
    struct SSequenceEnd {
        CLPGDevDoc& doc;
        ~SSequenceEnd() {
            doc.m_inWriteSequence = false;
            doc.m_writeSource.clear();
        }
    } sequenceEnd{*this};
    // The event of the sequence: its groups written and not written.
    auto record = [&](bool ok, const std::vector<std::string>& written, const std::vector<std::string>& notWritten) {
        auto join = [](const std::vector<std::string>& names) {
            std::string text;
            for (const std::string& n : names)
                text += (text.empty() ? "" : ", ") + n;
            return text;
        };
        std::string detail = m_writeSource.empty() ? std::string() : m_writeSource + "; ";
        detail += "written: " + join(written);
        if (!notWritten.empty())
            detail += "; not written: " + join(notWritten);
        recordEvent(kind == EWriteAllKind::FactorySettings ? workshop_kind::kFactoryReset : workshop_kind::kWrite, ok,
                    detail);
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        // A port that fails under a step (a pulled cable, a vanished adapter) ends the
        // sequence like a refused write, and the message still says what was written.
        bool done = false;
        std::string cause = translateMessage(msg::kDeviceSetupFailed);
        try {
            done = (this->*steps[i].run)();
        } catch (IError* e) {
            cause = e ? translateMessage(e->describe()) : translateMessage(msg::kCriticalError);
            delete e;
        }
        if (auto group = groupOfWrite(steps[i].run))
            noteGroupWritten(*group, done);
        if (done)
            continue;
        // A group is written once its last step went through; the failed step
        // and those after it leave theirs as the controller had them.
        std::vector<std::string> written, notWritten;
        auto add = [](std::vector<std::string>& to, const std::string& name) {
            if (std::find(to.begin(), to.end(), name) == to.end())
                to.push_back(name);
        };
        for (size_t k = i; k < steps.size(); ++k)
            if (steps[k].group)
                add(notWritten, groupName(*steps[k].group));
        for (size_t k = 0; k < i; ++k)
            if (steps[k].group && std::find(notWritten.begin(), notWritten.end(),
                                            groupName(*steps[k].group)) == notWritten.end())
                add(written, groupName(*steps[k].group));
        std::string state = writeFailureState(written, notWritten, kind);
        // The chunks that went in left a map whose check value no longer fits.
        if (steps[i].run == &CLPGDevice::writeInjMapTable)
            state += "\n" + translateMessage(msg::kWriteStateMapCut);
        record(false, written, notWritten);
        uiHost().messageBox(cause + "\n" + state, EMsgIcon::Error);
        return false;
    }
    std::vector<std::string> written;
    for (const SWriteStep& step : steps)
        if (step.group && std::find(written.begin(), written.end(), groupName(*step.group)) == written.end())
            written.push_back(groupName(*step.group));
    record(true, written, {});
    recordSnapshot();
    return true;
}

bool CLPGDevDoc::writeFactorySettings() {
    if (!isConnected())
        return false;
    // The installation data stay as the controller holds them.
    if (!keepGroups({EGroup::DevInfo, EGroup::Extended}) || !ensureBackup())
        return false;
    const CLPGSettings defaults;
    CLPGSettings& s = m_settings;
    assignWrittenGroups(s, defaults);
    // The installation texts and numbers stay, marked absent by m_mountFlags.
    CAdvancedSetup& x = s.m_advancedSetup;
    x.m_nextInspection = defaults.m_advancedSetup.m_nextInspection;
    x.m_minimalLPGRPM = defaults.m_advancedSetup.m_minimalLPGRPM;
    x.m_switchCorr = defaults.m_advancedSetup.m_switchCorr;
    x.m_switchCorrTime = defaults.m_advancedSetup.m_switchCorrTime;
    x.m_advancedFlags = defaults.m_advancedSetup.m_advancedFlags;
    x.m_mountFlags = defaults.m_advancedSetup.m_mountFlags;
    settingsChanged();

    CBusyCursor busy(uiHost());
    using D = CLPGDevice;
    std::vector<SWriteStep> steps = {
        {&D::switchToPetrolAndWait, std::nullopt}, {&D::writeBase, EGroup::Base},
        {&D::writeAdv, EGroup::Adv},               {&D::writeMainCorr, EGroup::MainCorr},
        {&D::writeSetupTimes, EGroup::SetupTimes}, {&D::resetInjMap, EGroup::InjMap},
        {&D::commitInjMap, EGroup::InjMap},        {&D::writeSensorsSetup, EGroup::Sensors},
    };
    if (s.m_devInfo.m_version >= kExtendedVersion)
        steps.push_back({&D::writeAdvancedSetup, EGroup::Extended});
    steps.push_back({&D::resetDevice, std::nullopt});
    return runWriteSequence(steps, EWriteAllKind::FactorySettings);
}

CLPGDevDoc::EResetResult CLPGDevDoc::factoryReset() {
    if (uiHost().messageBox(translateMessage(msg::kFactoryResetQuestion), EMsgIcon::Question,
                            EMsgButtons::YesNo) != EMsgResult::Yes)
        return EResetResult::Declined;
    return writeFactorySettings() ? EResetResult::Done : EResetResult::Failed;
}

CLPGDevDoc::ELoadWriteResult CLPGDevDoc::loadAndWriteSettingsResult(
    const std::optional<std::string>& path) {
    const std::string file = path ? *path
                                  : COpenFile(uiHost(), settingsDirectory(),
                                              translateMessage(msg::kSettingsFileFilter), "ssf", false)
                                        .show();
    if (file.empty())
        return ELoadWriteResult::FileNotLoaded;
    CLPGSettings loaded;
    if (loadSettingsFromPath(uiHost(), file, loaded) != kSettingsLoaded)
        return ELoadWriteResult::FileNotLoaded;
    // Without a controller the first write would fail: say so, and keep the record
    // as the controller last had it rather than show the file as if it were written.
    if (!isConnected()) {
        showError(uiHost(), msg::kDeviceSetupFailed);
        return ELoadWriteResult::NotConnected;
    }
    // What the file does not replace must be the controller's, not defaults.
    if (!keepGroups({EGroup::DevInfo, EGroup::Base, EGroup::Adv, EGroup::Extended}) ||
        !ensureBackup())
        return ELoadWriteResult::WriteFailed;

    m_writeSource = "file " + file;
    CLPGSettings& s = m_settings;
    // A backup of this very controller restores everything a write changed: the
    // fields it keeps beside the settings-file record too (the injection mode,
    // the inspection reminder and the installation data).
    const SBackupExtras extras = readBackupExtras(file);
    const bool restore = extras.fields && loaded.m_devInfo.m_serial == s.m_devInfo.m_serial;
    if (restore) {
        applyBackupExtras(extras, loaded);
    } else {
        // What a file does not hold stays as the controller had it.
        loaded.m_base.m_pcStamp = s.m_base.m_pcStamp;
        loaded.m_adv.m_injGroups = s.m_adv.m_injGroups;
    }
    assignWrittenGroups(s, loaded);
    CAdvancedSetup& x = s.m_advancedSetup;
    const CAdvancedSetup& l = loaded.m_advancedSetup;
    if (restore) {
        x = l;
    } else {
        x.m_minimalLPGRPM = l.m_minimalLPGRPM;
        x.m_switchCorr = l.m_switchCorr;
        x.m_switchCorrTime = l.m_switchCorrTime;
        // Bit 0 (the inspection reminder) belongs to this car's controller, not to the file.
        x.m_advancedFlags = static_cast<uint8_t>((l.m_advancedFlags & ~proto::kAdvancedFlagInspection) | (x.m_advancedFlags & proto::kAdvancedFlagInspection));
    }
    settingsChanged();

    switchToPetrolAndWait();  // the writes below go through the controller's own checks
    CBusyCursor busy(uiHost());
    using D = CLPGDevice;
    std::vector<SWriteStep> steps = {
        {&D::writeBase, EGroup::Base},
        {&D::writeAdv, EGroup::Adv},
        {&D::writeMainCorr, EGroup::MainCorr},
        {&D::writeSetupTimes, EGroup::SetupTimes},
        {&D::writeInjMapTable, EGroup::InjMap},
        {&D::writeSensorsSetup, EGroup::Sensors},
    };
    if (s.m_devInfo.m_version >= kExtendedVersion)
        steps.push_back({&D::writeAdvancedSetup, EGroup::Extended});
    steps.push_back({&D::resetDevice, std::nullopt});
    if (!runWriteSequence(steps, EWriteAllKind::SettingsFile))
        return ELoadWriteResult::WriteFailed;
    return ELoadWriteResult::Done;
}

bool CLPGDevDoc::saveSettings() {
    CBusyCursor busy(uiHost());
    return saveSettingsToFile(uiHost(), m_settings) == kSettingsSaved;
}

// ---- backups ------------------------------------------------------------------------------------

std::vector<CLPGDevDoc::ESettingsGroup> CLPGDevDoc::backupSourceMissing() const {
    std::vector<ESettingsGroup> missing;
    for (int i = 0; i < kSettingsGroupCount; ++i) {
        const auto group = static_cast<ESettingsGroup>(i);
        if (m_backupGroups & groupBit(group))
            continue;
        // A controller known to have no extended block has nothing of it to save.
        if (group == EGroup::Extended && (m_backupGroups & groupBit(EGroup::DevInfo)) &&
            m_backupSource.m_devInfo.m_version < kExtendedVersion)
            continue;
        missing.push_back(group);
    }
    return missing;
}

bool CLPGDevDoc::backupSourceComplete() const { return backupSourceMissing().empty(); }

bool CLPGDevDoc::completeBackupSource() {
    // The reads fill the record; the snapshot takes its place meanwhile, so that
    // what a screen has put into the record for its write stays as it is.
    struct SSwap {
        CLPGDevDoc& doc;
        explicit SSwap(CLPGDevDoc& d) : doc(d) { std::swap(doc.m_settings, doc.m_backupSource); }
        ~SSwap() {
            std::swap(doc.m_settings, doc.m_backupSource);
            doc.applyCngSwitch();
            doc.settingsChanged();
        }
    } swap(*this);
    auto has = [this](EGroup g) { return (m_backupGroups & groupBit(g)) != 0; };
    for (EGroup group : backupSourceMissing()) {
        bool ok = false;
        switch (group) {
        case EGroup::DevInfo: ok = readVersion(); break;
        case EGroup::Sensors: ok = readSensorsSetup(); break;
        case EGroup::Base: ok = has(EGroup::Sensors) && readBase(); break;
        case EGroup::Adv: ok = has(EGroup::Sensors) && readAdv(); break;
        case EGroup::MainCorr: ok = readMainCorr(); break;
        case EGroup::SetupTimes: ok = readSetupTimes(); break;
        case EGroup::InjMap: {
            // A map that fails its check value is saved as it is, marked damaged:
            // the write that follows is the one that repairs it.
            const EMapRead read = readInjMapImage();
            ok = read != EMapRead::LineFailed;
            if (read == EMapRead::CheckFailed)
                m_backupMapDamaged = true;
            break;
        }
        case EGroup::Extended:
            ok = has(EGroup::DevInfo) &&
                 (m_settings.m_devInfo.m_version < kExtendedVersion || readAdvancedSetup());
            break;
        }
        if (ok)
            m_backupGroups |= groupBit(group);
    }
    return backupSourceComplete();
}

// A recovery writes without a backup: the loader gives no settings to save.
bool CLPGDevDoc::beforeWrite() { return m_recovering || ensureBackup(); }

bool CLPGDevDoc::ensureBackup() {
    if (!controllerTraits().backsUp || m_backupDone)
        return true;
    if (!backupSourceComplete() && !completeBackupSource()) {
        uiHost().messageBox(translateMessage(msg::kBackupSettingsNotRead) +
                                joinGroupNames(backupSourceMissing()),
                            EMsgIcon::Error);
        return false;
    }
    std::string path, problem;
    switch (writeBackup(m_backupSource, path, m_backupMapDamaged, &problem)) {
    case EBackupResult::Written:
        m_backupDone = true;
        m_backupPath = path;
        if (m_record)
            m_record->backupMade(path, fileBytes(path));
        return true;
    case EBackupResult::NoDirectory:
        // Nowhere to keep backups at all (a read-only home): the fitter is told
        // once per connection and can still work.
        m_backupDone = true;
        uiHost().messageBox(translateMessage(msg::kBackupNoDirectory) + path, EMsgIcon::Warning);
        return true;
    case EBackupResult::WriteFailed:
        uiHost().messageBox(translateMessage(msg::kBackupWriteFailed) + (problem.empty() ? path : problem),
                            EMsgIcon::Error);
        return false;
    }
    return false;
}

std::vector<CLPGDevDoc::SRestoreEntry> CLPGDevDoc::restoreList() const {
    std::vector<SRestoreEntry> out;
    for (SBackupEntry& b : listBackups(m_settings.m_devInfo.m_serial)) {
        SRestoreEntry e;
        CLPGSettings file;
        if (readSettingsFile(b.path, file) == ESettingsLoad::Ok)
            e.differences = static_cast<int>(settingsDifferences(file, m_settings).size());
        e.backup = std::move(b);
        out.push_back(std::move(e));
    }
    return out;
}

CLPGDevDoc::ELoadWriteResult CLPGDevDoc::restoreBackup(const SBackupEntry& backup) {
    if (!isConnected())
        return ELoadWriteResult::NotConnected;
    if (uiHost().messageBox(translateMessage(msg::kRestoreBackupQuestion) + backup.date + "?",
                            EMsgIcon::Question, EMsgButtons::YesNo) != EMsgResult::Yes)
        return ELoadWriteResult::Declined;
    return loadAndWriteSettingsResult(backup.path);
}

// ---- fuel ---------------------------------------------------------------------------------------

CLPGDevDoc::SFuelSwitchResult CLPGDevDoc::fuelSwitchResult(EFuelSwitch which, bool done) {
    SFuelSwitchResult r;
    r.done = done;
    r.showLpg = done && which == EFuelSwitch::Lpg;
    if (!done) {
        switch (which) {
        case EFuelSwitch::Petrol: r.message = translateMessage(msg::kSwitchToPetrolFailed); break;
        case EFuelSwitch::Auto: r.message = translateMessage(msg::kSwitchToAutoFailed); break;
        case EFuelSwitch::Lpg: r.message = translateMessage(msg::kSwitchToLpgFailed); break;
        }
    }
    return r;
}

CLPGDevDoc::SFuelSwitchResult CLPGDevDoc::switchFuel(EFuelSwitch which) {
    if (!isConnected())
        return {};
    CBusyCursor busy(uiHost());
    SFuelSwitchResult r;
    try {
        bool done = false;
        switch (which) {
        case EFuelSwitch::Petrol: done = switchToPetrol(); break;
        case EFuelSwitch::Auto: done = switchToAuto(); break;
        case EFuelSwitch::Lpg: done = switchToLPG(); break;
        }
        r = fuelSwitchResult(which, done);
    } catch (IError* e) {
        r = {};
        r.icon = EMsgIcon::None;
        r.message = e ? translateMessage(e->describe()) : translateMessage(msg::kCriticalError);
        delete e;
    } catch (...) {
        r = {};
        r.icon = EMsgIcon::None;
        r.message = translateMessage(msg::kCriticalError);
    }
    return r;
}

// ---- error codes --------------------------------------------------------------------------------

bool CLPGDevDoc::readErrors(std::string& text, std::array<uint8_t, 4>* word) {
    std::array<uint8_t, 4> w{};
    CBusyCursor busy(uiHost());
    if (!readErrorCodes(w.data())) {
        recordEvent(workshop_kind::kErrors, false, "the error codes could not be read");
        showError(uiHost(), msg::kErrorCodesReadFailed, EMsgIcon::None);
        return false;
    }
    text = decode(w);
    recordEvent(workshop_kind::kErrors, true, text);
    if (word)
        *word = w;
    uiHost().setDeviceFault(!text.empty());
    return true;
}

bool CLPGDevDoc::clearErrors() {
    CBusyCursor busy(uiHost());
    if (!resetDevice()) {
        recordEvent(workshop_kind::kErrorsCleared, false, "the controller did not restart");
        showError(uiHost(), msg::kErrorCodesClearFailed, EMsgIcon::None);
        return false;
    }
    recordEvent(workshop_kind::kErrorsCleared, true, "");
    return true;
}

// ---- firmware update ----------------------------------------------------------------------------

uint32_t CLPGDevDoc::firmwarePagesSent(uint32_t pageCount) {
    uint32_t sent = 0;
    for (uint32_t step = 0; step < pageCount; ++step) {
        const uint32_t word = step * kPageWords;
        if (word >= kFirmwareEndWord)
            break;
        if (isProgrammedWord(word))
            ++sent;
    }
    return sent;
}

void CLPGDevDoc::firmwareLinkDown() {
    if (!controllerTraits().onPort)
        return;
    setConnected(false);
    uiHost().setConnectionIndicator(false);
    uiHost().linkLost();
}

namespace {

const char* firmwareResultName(CLPGDevDoc::EFirmwareResult r) {
    using R = CLPGDevDoc::EFirmwareResult;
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

void CLPGDevDoc::recordFlash(const char* what, int32_t before, EFirmwareResult result) {
    // Nothing chosen is no work on the controller.
    if (result == EFirmwareResult::Cancelled)
        return;
    std::string detail = std::string(what) + ": ";
    if (before > 0)
        detail += "old " + versionName(before) + ", ";
    if (result == EFirmwareResult::Done)
        detail += "new " + versionName(m_settings.m_devInfo.m_version);
    else
        detail += firmwareResultName(result);
    if (!m_flashFile.empty())
        detail += "; file " + m_flashFile;
    recordEvent(workshop_kind::kFirmware, result == EFirmwareResult::Done, detail);
}

CLPGDevDoc::EFirmwareResult CLPGDevDoc::updateFirmware(const std::optional<std::string>& path) {
    const int32_t before = isConnected() ? m_settings.m_devInfo.m_version : 0;
    m_flashFile.clear();
    const EFirmwareResult result =
        guardedFlash([&](bool& programming) { return runFirmwareUpdate(path, programming); });
    recordFlash("update", before, result);
    return result;
}

CLPGDevDoc::EFirmwareResult CLPGDevDoc::guardedFlash(const std::function<EFirmwareResult(bool&)>& flash) {
    bool programming = false;
    std::string text;
    try {
        return flash(programming);
    } catch (IError* e) {
        text = e ? translateMessage(e->describe()) : translateMessage(msg::kCriticalError);
        delete e;
    } catch (const std::exception&) {
        text = translateMessage(msg::kCriticalError);
    }
    // Past the start of programming nobody knows where the controller stopped.
    if (programming) {
        showFlashFailure(text, false);
        firmwareLinkDown();
    } else {
        uiHost().messageBox(text, EMsgIcon::None);
    }
    return EFirmwareResult::Failed;
}

void CLPGDevDoc::showFlashFailure(const std::string& first, bool inLoader) {
    SFlashFailure f;
    f.pagesSent = m_flashPagesSent;
    f.pagesTotal = m_flashPagesTotal;
    f.inLoader = inLoader;
    uiHost().messageBox(first + "\n" + flashFailureState(f, m_recoveryFace, m_flashFile, flashPort()), EMsgIcon::Error);
}

std::optional<CLPGDevDoc::EFirmwareResult> CLPGDevDoc::takeImage(const std::optional<std::string>& path,
                                                                  const std::string& family,
                                                                  CFirmwareFile& firmware, std::string& file,
                                                                  uint16_t& imageVersion) {
    IUiHost& host = uiHost();
    file = path.value_or(std::string());
    if (!path) {
        file = COpenFile(host, resourceDirectory("Firmware"),
                         translateMessage(msg::kFirmwareFileFilter), "img", false)
                   .show();
    }
    if (file.empty())
        return EFirmwareResult::Cancelled;
    uint16_t formatMark = 0;
    std::string imageFamily;
    if (!firmware.read(file, imageVersion, imageFamily, formatMark) ||
        formatMark != CFirmwareFile::kFormatMark) {
        showError(host, msg::kProgrammingFailed);
        return EFirmwareResult::FileRefused;
    }
    if (imageFamily != family) {
        // Both families named, so the fitter sees which file the controller needs.
        host.messageBox(translateMessage(msg::kProgrammingFailed) + "\n" +
                            translateMessage(msg::kFirmwareWrongFamily) + textFrom8bit(imageFamily) + "\n" +
                            translateMessage(msg::kFirmwareControllerFamily) + textFrom8bit(family),
                        EMsgIcon::Error);
        return EFirmwareResult::FileRefused;
    }
    return std::nullopt;
}

CLPGDevDoc::EFirmwareResult CLPGDevDoc::runFirmwareUpdate(const std::optional<std::string>& path,
                                                          bool& programming) {
    IUiHost& host = uiHost();
    // Without a controller every step would only wait out its time-outs.
    if (!isConnected() && controllerTraits().onPort) {
        showError(host, msg::kNoConnection);
        return EFirmwareResult::NotConnected;
    }

    // The file is checked against the identity read at connection before
    // anything is sent: an image the controller cannot take, or an older one
    // not confirmed, leaves the controller as it was (on its fuel, too).
    const int32_t controllerVersion = m_settings.m_devInfo.m_version;
    CFirmwareFile firmware;
    std::string file;
    uint16_t imageVersion = 0;
    if (auto end = takeImage(path, m_settings.m_devInfo.m_deviceName, firmware, file, imageVersion))
        return *end;
    if (imageVersion < controllerVersion &&
        host.messageBox(translateMessage(msg::kOlderFirmwareQuestion), EMsgIcon::Question,
                        EMsgButtons::YesNoDefaultNo) != EMsgResult::Yes)
        return EFirmwareResult::Declined;

    if (!switchToPetrolAndWait()) {
        showError(host, msg::kSwitchToPetrolFailed);
        return EFirmwareResult::PetrolFailed;
    }

    CBusyCursor busy(host);
    {
        CWaitWindow wait(host, translateMessage(msg::kUpdatingFirmware));
        // The backup is made while the controller still speaks its normal
        // protocol; without it nothing is programmed (the reason was shown).
        if (!ensureBackup())
            return EFirmwareResult::Failed;
    }
    return programImage(firmware, file, programming);
}

CLPGDevDoc::EFirmwareResult CLPGDevDoc::programImage(const CFirmwareFile& firmware, const std::string& file,
                                                     bool& programming) {
    IUiHost& host = uiHost();
    std::optional<CWaitWindow> wait;
    wait.emplace(host, translateMessage(msg::kUpdatingFirmware));
    const uint32_t pages = firmware.getPages();
    m_flashFile = file;
    m_flashPagesSent = 0;
    m_flashPagesTotal = firmwarePagesSent(pages);
    setFlashPort(controllerTraits().onPort ? port().path() : std::string());

    // The polling thread must be gone before the controller leaves its normal
    // protocol: a sample request in the middle of the pages would be ignored and
    // count as a lost link.
    programming = true;
    if (!stopDiagnostics()) {
        // A polling thread that will not end would talk into the programming.
        showError(host, msg::kProgrammingFailed);
        firmwareLinkDown();
        return EFirmwareResult::ProgrammingFailed;
    }
    pauseWithEvents(host, kFirmwareStepPauseMs);

    // From the programming request on, a cut leaves the controller in its
    // loader: remembered until a flash completes, so that a later run that
    // finds no controller knows to point to the recovery.
    if (controllerTraits().onPort)
        rememberCutFlash(flashPort());
    if (!enterProgramming()) {
        if (m_recovering) {
            host.messageBox(translateMessage(msg::kFlashRecoverNoAnswer) +
                                portCatalogue().label(portCatalogue().numberOf(flashPort())),
                            EMsgIcon::Error);
            firmwareLinkDown();
            return EFirmwareResult::NotConnected;
        }
        // The request or its answer may have been lost on the way: the
        // controller may be in its loader or not.
        showFlashFailure(translateMessage(msg::kProgrammingFailed), false);
        firmwareLinkDown();
        return EFirmwareResult::ProgrammingFailed;
    }
    pauseWithEvents(host, kFirmwareStepPauseMs);

    bool written = false;
    {
        CProgressScope progress(host, translateMessage(msg::kUpdatingFirmware),
                                static_cast<int>(m_flashPagesTotal));
        // The loop reports every step, sent or skipped; the host hears of the sent ones.
        auto onStep = [&](uint32_t done, uint32_t) {
            if (done > 0 && isProgrammedWord((done - 1) * kPageWords)) {
                host.progressStep(static_cast<int>(++m_flashPagesSent));
                host.pumpEvents();
            }
        };
        written = writeFirmware(std::span<const uint8_t>(firmware.getData(), firmware.getSize()),
                                pages, onStep);
    }
    if (!written) {
        showFlashFailure(translateMessage(msg::kProgrammingFailed), true);
        firmwareLinkDown();
        return EFirmwareResult::ProgrammingFailed;
    }

    // The loader starts the new program only once told the image is complete;
    // the restart's answer changes nothing: it restarts into whatever it holds.
    const bool finished = finishProgramming();
    restartDevice();
    pauseWithEvents(host, kFirmwareStepPauseMs);
    programming = false;
    wait.reset();

    if (!controllerTraits().onPort) {
        startLiveView();
        return EFirmwareResult::Done;
    }
    // The restarted controller is found afresh, as at start-up; until then the
    // link counts as down.
    setConnected(false);
    host.setConnectionIndicator(false);
    // A controller still starting its new program, or an identification lost on a
    // poor line, misses one scan; a second one costs seconds, a false alarm about
    // the loader costs the fitter a recovery.
    if (!connect() && !connect()) {
        showFlashFailure(translateMessage(msg::kProgrammingFailed), !finished);
        host.linkLost();
        return EFirmwareResult::NotReconnected;
    }
    setFlashPort({});
    forgetCutFlash();
    startLiveView();
    return EFirmwareResult::Done;
}

std::optional<std::string> CLPGDevDoc::cutFlashPort() {
    std::optional<std::string> port = CRegistryStore().getString(kCutFlashValue);
    if (!port || port->empty())
        return std::nullopt;
    return port;
}

// ---- recovery of an interrupted flash -----------------------------------------------------------

void CLPGDevDoc::setFlashPort(const std::string& path) {
    std::lock_guard lock(m_flashPortLock);
    m_flashPortPath = path;
}

std::string CLPGDevDoc::flashPort() const {
    std::lock_guard lock(m_flashPortLock);
    return m_flashPortPath;
}

int CLPGDevDoc::recoveryPort() const {
    const CPortCatalogue& ports = portCatalogue();
    const std::string interrupted = flashPort();
    if (!interrupted.empty())
        if (int n = ports.numberOf(interrupted))
            return n;
    const std::vector<std::string> named = ports.userPaths();
    if (!named.empty())
        if (int n = ports.numberOf(named.front()))
            return n;
    const int last = getLastPort();
    if (last > 0 && last <= ports.count())
        return last;
    return ports.count() > 0 ? 1 : 0;
}

std::string CLPGDevDoc::recoveryPortPath() const {
    const std::string interrupted = flashPort();
    if (!interrupted.empty())
        return interrupted;
    const std::vector<std::string> named = portCatalogue().userPaths();
    if (!named.empty())
        return named.front();
    const std::string last = getLastPortPath();
    return !last.empty() && portCatalogue().numberOf(last) > 0 ? last : std::string();
}

CLPGDevDoc::EFirmwareResult CLPGDevDoc::recoverFirmware(const std::optional<std::string>& path, int port) {
    struct SRecovering {
        bool& flag;
        explicit SRecovering(bool& f) : flag(f) { flag = true; }
        ~SRecovering() { flag = false; }
    } recovering(m_recovering);
    m_flashFile.clear();
    const EFirmwareResult result =
        guardedFlash([&](bool& programming) { return runRecovery(path, port, programming); });
    recordFlash("recovery", 0, result);
    return result;
}

CLPGDevDoc::EFirmwareResult CLPGDevDoc::runRecovery(const std::optional<std::string>& path, int port,
                                                    bool& programming) {
    IUiHost& host = uiHost();
    // The loader cannot say what it is: the image must be one for the family
    // this program serves. Its version cannot be compared with anything.
    CFirmwareFile firmware;
    std::string file;
    uint16_t imageVersion = 0;
    if (auto end = takeImage(path, kDeviceName, firmware, file, imageVersion))
        return *end;

    CBusyCursor busy(host);
    if (controllerTraits().onPort) {
        const int n = port > 0 ? port : recoveryPort();
        if (n <= 0) {
            showError(host, msg::kNoConnection);
            return EFirmwareResult::NotConnected;
        }
        stopDiagnostics();
        setConnected(false);
        host.setConnectionIndicator(false);
        try {
            CLPGDevice::port().close();
        } catch (IError* e) {
            logCaughtError("firmware recovery: closing the port", e);
            delete e;
        }
        // A controller that identifies itself is in no loader: recovering it
        // would program it without the checks, the petrol switch and the backup
        // of a plain update. A loader never answers; a healthy controller on a
        // poor line is asked twice before it counts as silent.
        const auto probeOnce = [n] {
            CPortScan scan({n});
            std::optional<SPortProbe> answer = scan.next();
            return answer ? *answer : SPortProbe{};
        };
        SPortProbe probe = probeOnce();
        if (probe.result == EPortProbe::NoAnswer)
            probe = probeOnce();
        if (probe.result == EPortProbe::Answered || probe.result == EPortProbe::OtherFamily) {
            if (probe.result == EPortProbe::Answered && cutFlashPort() == portCatalogue().path(n))
                forgetCutFlash();
            host.messageBox(translateMessage(msg::kFlashRecoverControllerAnswers) + portCatalogue().label(n),
                            EMsgIcon::Error);
            return EFirmwareResult::ControllerAnswers;
        }
        try {
            CLPGDevice::port().open(n);
        } catch (IError* e) {
            const std::string text = translateMessage(e->describe());
            delete e;
            host.messageBox(translateMessage(msg::kFlashRecoverNoAnswer) + portCatalogue().label(n) + "\n" + text,
                            EMsgIcon::Error);
            return EFirmwareResult::NotConnected;
        }
        m_portNumber = n;
    }
    return programImage(firmware, file, programming);
}
