/*
 * Simulates a controller link for the window without opening any port. startUp, reconnect and
 * startDemo mark it connected and start a poller thread; every samplePeriodMs the poller either
 * stores a fresh sample or counts a silent period, and after more than ten silent periods in a row
 * it drops the link and calls the host's linkLost. m_mutex guards the sample store, the fuel
 * state, the error word and the stop flag. The condition variable m_wake lets stopPolling cut
 * every sleepUnlessStopped short, so switch retries, error reads and the poller all end promptly.
 * Settings writes only show a message and fail.
 */
#include "standindevice.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "lang/translate.h"
#include "platform/uihost.h"

namespace {

// Divides by 0.025, clamps to 0..65535 and rounds. For example, 2.6 ms gives 104, a negative time
// gives 0, and 2000 ms (80000) saturates at 65535.
uint16_t rawTime(double ms) {
    double r = ms / 0.025;
    if (r < 0)
        r = 0;
    if (r > 65535)
        r = 65535;
    return static_cast<uint16_t>(std::lround(r));
}

}  // namespace

CStandInDevice::CStandInDevice(IUiHost& host, SOptions options)
    : m_host(host), m_opt(std::move(options)), m_injCount(m_opt.injCount) {}

CStandInDevice::~CStandInDevice() { stopPolling(); }

void CStandInDevice::setResponding(bool responding) { m_responding.store(responding); }

void CStandInDevice::setErrorWord(const TErrorWord& word) {
    std::lock_guard lock(m_mutex);
    m_errorWord = word;
}

// From now on every sample is these values with the current fuel state laid over them; when
// already connected the store is overwritten at once, so newestValues shows them without waiting
// for the poller's next period.
void CStandInDevice::setFixedValues(const SLiveValues& v) {
    std::lock_guard lock(m_mutex);
    m_fixed = true;
    m_fixedValues = v;
    if (m_connected.load()) {
        m_newest = v;
        m_newest.fuelState = m_fuelState;
        m_hasSample = true;
    }
}

void CStandInDevice::setInjectorCount(int n) { m_injCount.store(n); }

// Empty while disconnected, so callers can tell there is no link; demo mode takes precedence over
// the simulated port name.
std::string CStandInDevice::portDescription() const {
    if (!m_connected.load())
        return {};
    if (m_demo.load())
        return "DEMO";
    return "COM1 (q385-sim)";
}

std::optional<SLiveValues> CStandInDevice::newestValues() const {
    std::lock_guard lock(m_mutex);
    if (!m_hasSample)
        return std::nullopt;
    return m_newest;
}

// Waits up to ms with m_mutex released meanwhile. Returns true when the time ran out and false as
// soon as m_stop is set (at once if it already is), so callers read false as "abandon". The caller
// must not already hold m_mutex.
bool CStandInDevice::sleepUnlessStopped(int ms) {
    std::unique_lock lock(m_mutex);
    return !m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stop; });
}

bool CStandInDevice::startUp() {
    if (!m_opt.sim)
        return false;  // no port can be opened through the stand-in
    // The poller starts before the indicator turns on, so the link is live when the host shows it.
    m_connected.store(true);
    startPolling();
    m_host.setConnectionIndicator(true);
    return true;
}

bool CStandInDevice::reconnect() {
    // A 50 ms pause before the attempt, cut short by stopPolling; its result is ignored. Sim or
    // demo is required, a silent controller keeps the link down, and unlike startUp the indicator
    // is not touched here.
    sleepUnlessStopped(50);
    if (!(m_opt.sim || m_demo.load()) || !m_responding.load())
        return false;
    m_connected.store(true);
    startPolling();
    return true;
}

void CStandInDevice::startDemo() {
    m_demo.store(true);
    m_connected.store(true);
    startPolling();
    m_host.setConnectionIndicator(true);
}

bool CStandInDevice::writeFactorySettings() {
    m_host.messageBox(translateMessage("Ta funkcja nie jest jeszcze dostępna."), EMsgIcon::Information,
                      EMsgButtons::Ok);
    return false;
}

bool CStandInDevice::loadAndWriteSettings() { return writeFactorySettings(); }

bool CStandInDevice::saveSettings() { return writeFactorySettings(); }

// In demo the switch is immediate. Otherwise each of up to attempts tries first waits
// switchPauseMs (a stop abandons with false), counts the request, and succeeds on the first try
// made while the controller responds. With the defaults, a silent controller fails after 10 tries,
// about 5 s.
bool CStandInDevice::sendSwitch(uint8_t fuel) {
    if (m_demo.load()) {
        std::lock_guard lock(m_mutex);
        m_fuelState = fuel;
        return true;
    }
    for (int i = 0; i < m_opt.attempts; ++i) {
        if (!sleepUnlessStopped(m_opt.switchPauseMs))
            return false;
        ++m_switchRequests;
        if (m_responding.load()) {
            std::lock_guard lock(m_mutex);
            m_fuelState = fuel;
            return true;
        }
    }
    return false;
}

bool CStandInDevice::switchToPetrol() { return sendSwitch(2); }

bool CStandInDevice::switchToAuto() {
    if (!sendSwitch(2))
        return false;
    // The automatic request: the controller stays on petrol until it decides otherwise.
    return sendSwitch(2);
}

bool CStandInDevice::switchToLPG() { return sendSwitch(3); }

// Demo reports an all-clear word. A silent controller costs attempts × 100 ms (1 s with the
// defaults) before failing, and word is left untouched; otherwise, after 20 ms, the stored word is
// copied out.
bool CStandInDevice::readErrorCodes(TErrorWord& word) {
    if (m_demo.load()) {
        word = {};
        return true;
    }
    if (!m_responding.load()) {
        sleepUnlessStopped(m_opt.attempts * 100);
        return false;
    }
    sleepUnlessStopped(20);
    std::lock_guard lock(m_mutex);
    word = m_errorWord;
    return true;
}

// Goes to petrol first and fails if that fails. The wait window stays up for the rest of the call,
// about 300 ms; then, in demo or while the controller still answers, the error word and the host's
// fault flag are cleared.
bool CStandInDevice::resetDevice() {
    if (!switchToPetrol())
        return false;
    CWaitWindow wait(m_host, translateMessage("Resetowanie sterownika LPG..."));
    sleepUnlessStopped(300);
    if (!m_demo.load() && !m_responding.load())
        return false;
    {
        std::lock_guard lock(m_mutex);
        m_errorWord = {};
    }
    m_host.setDeviceFault(false);
    return true;
}

// Index 0 of the word is not listed. Each nonzero group among 1..3 adds its translated name and
// hex value between CRLFs: word[3] = 0x1f gives "\r\nCAN: 0x1f \r\n". The result is empty when all
// three are zero.
std::string CStandInDevice::decodeErrors(const TErrorWord& word) const {
    // A plain listing of the groups that report something (the decoder with the
    // texts of every bit belongs to the device).
    static const char* const kGroups[4] = {"EEPROM", "Wtryskiwacze", "Czujniki", "CAN"};
    std::string out;
    for (int i = 1; i < 4; ++i) {
        if (word[i] == 0)
            continue;
        char code[16];
        std::snprintf(code, sizeof code, "0x%02x", word[i]);
        out += "\r\n" + translateMessage(kGroups[i]) + ": " + code + " \r\n";
    }
    return out;
}

// Returns if a poller is still running; a finished one is joined first, because assigning to a
// joinable std::thread terminates the program. Clearing m_hasSample keeps newestValues empty until
// the new thread's first sample.
void CStandInDevice::startPolling() {
    std::lock_guard lock(m_mutex);
    if (m_poller.joinable()) {
        if (!m_pollerDone)
            return;
        m_poller.join();
    }
    m_stop = false;
    m_pollerDone = false;
    m_hasSample = false;
    m_poller = std::thread([this] { pollLoop(); });
}

// m_stop is set under the lock so that a waiter between its check and its wait cannot miss it. The
// join is skipped on the poller thread itself, since a thread joining itself throws.
void CStandInDevice::stopPolling() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_poller.joinable() && m_poller.get_id() != std::this_thread::get_id())
        m_poller.join();
}

// Called with m_mutex held, since it reads m_fuelState. t is seconds since polling began (n × 125
// ms with the defaults), and load swings 0..1 with a period of 6π, about 19 s. At load 0.5 the rpm
// comes from a period of 4800000/1700 ≈ 2823, and cylinder 0's petrol time is 2.6 + 1.6 + 0.1 =
// 4.3 ms. Gas time is 30 % of petrol, plus 0.4 ms on fuel state 3.
SLiveValues CStandInDevice::makeSample(uint32_t n) {
    double t = n * m_opt.samplePeriodMs / 1000.0;
    double load = 0.5 + 0.5 * std::sin(t / 3.0);
    SLiveValues v;
    v.sequence = n;
    v.fuelState = m_fuelState;
    v.rpm = engineRpmFromPeriod(static_cast<uint16_t>(4800000.0 / (850.0 + 1700.0 * load)));
    static const double kOffsets[kMaxCylinders] = {0.1, -0.2, -0.1, 0.1, 0.2, 0.3, 0.2, 0.1};
    for (int i = 0; i < kMaxCylinders; ++i) {
        double petrol = 2.6 + 3.2 * load + kOffsets[i];
        double gas = petrol * 0.3 + (m_fuelState == 3 ? 0.4 : 0.0);
        v.cylinders[i] = cylinderTimes(rawTime(petrol), rawTime(gas) , 0, 0);
    }
    v.petrolTimeMs = v.cylinders[0].petrolMs;
    v.lpgTimeMs = v.cylinders[0].lpgMs;
    v.gasPressureKPa = std::floor(112.0 + 8.0 * std::sin(t / 2.0));
    v.gasTemprC = std::round(44.0 + 6.0 * std::sin(t / 20.0));
    v.reducerTemprC = 70.0;
    v.supplyVolts = 14.2 + 0.2 * std::sin(t);
    v.intakeVacuumKPa = std::round(68.0 - 40.0 * load);
    return v;
}

// failures counts consecutive silent periods and resets on any answered one; n counts generated
// samples only, so the simulated curve pauses while the controller is silent.
void CStandInDevice::pollLoop() {
    int failures = 0;
    uint32_t n = 0;
    for (;;) {
        if (!sleepUnlessStopped(m_opt.samplePeriodMs))
            break;
        if (!m_responding.load() && !m_demo.load()) {
            if (++failures > 10) {
                {
                    std::lock_guard lock(m_mutex);
                    m_hasSample = false;
                }
                m_connected.store(false);
                m_host.linkLost();
                break;
            }
            continue;
        }
        failures = 0;
        std::lock_guard lock(m_mutex);
        SLiveValues v = m_fixed ? m_fixedValues : makeSample(++n);
        v.fuelState = m_fuelState;
        m_newest = v;
        m_hasSample = true;
    }
    // m_pollerDone is set last, under the lock, so startPolling can tell a finished thread it may
    // join from one still running.
    std::lock_guard lock(m_mutex);
    m_pollerDone = true;
}
