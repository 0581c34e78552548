/*
 * Runs a simulated controller behind a pseudo-terminal. start checks the options and builds the
 * identity, loads the state file over the factory state, opens the pseudo-terminal and an optional
 * symbolic link to it, creates the CSimDevice, writes the state file once, and then starts the I/O
 * thread in loop. That thread cuts incoming bytes into frames and passes each to serve, which logs
 * the request, lets the device answer, applies the requested silence, refusals, drops and damage,
 * and saves changed state before the reply is written. Control and inspection calls from other
 * threads share m_mutex with the thread; m_saveMutex keeps state-file writes one at a time. stop
 * joins the thread, saves, and removes the link only while it still points at this port.
 */
#include "simcontroller.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "data/protocol.h"
#include "link/frame.h"
#include "log/log.h"
#include "simframeparser.h"
#include "simpty.h"
#include "simraw.h"
#include "simserial.h"
#include "simstate.h"

namespace {

using namespace std::chrono_literals;

// When the log reaches this size, the oldest quarter is erased in one step rather than one entry
// per request: at 20000 entries, 5000 go, and the new request makes 15001.
constexpr size_t kLogLimit = 20000;           // requests kept for inspection
// Measured from the first change seen since the last save, so a stream of changes still gets saved
// every 200 ms rather than being put off again and again.
constexpr auto kSaveDelay = 200ms;            // changes are gathered this long before a save
// The longest each read in loop is given, so the stop request and the save timer are checked
// regularly even when the line is quiet.
constexpr auto kPollTimeout = 20ms;
constexpr uint8_t kSimFlashPageCommand = proto::kCmdFlashPage;  // one firmware page in programming mode

// Each character is passed to tolower as unsigned char, because a negative char value would be
// undefined for it.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Base 0 accepts decimal, 0x hexadecimal and leading-0 octal, and the limit is inclusive. A
// leading minus is refused up front because strtoul would otherwise wrap it to a large value.
// Trailing text fails: "0x05" gives 5, while "08" stops at the 8 and is rejected.
std::optional<unsigned long> parseNumber(const std::string& text, unsigned long limit) {
    if (text.empty() || text[0] == '-')
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    unsigned long v = std::strtoul(text.c_str(), &end, 0);
    if (errno != 0 || *end != '\0' || v > limit)
        return std::nullopt;
    return v;
}

// Used for the runtime section of dump; "?" covers any value outside the enumerators.
const char* engineName(ESimEngine e) {
    switch (e) {
    case ESimEngine::Off: return "off";
    case ESimEngine::Idle: return "idle";
    case ESimEngine::Drive: return "drive";
    }
    return "?";
}

const char* modeName(ESimFuelMode m) {
    switch (m) {
    case ESimFuelMode::Petrol: return "petrol";
    case ESimFuelMode::Lpg: return "lpg";
    case ESimFuelMode::Auto: return "auto";
    }
    return "?";
}

}  // namespace

// The fault generator is seeded from the same seed as the device, so a fixed seed repeats the same
// drop and damage decisions for the same sequence of requests; the seed is shown in dump so a
// random run can be repeated.
CSimController::CSimController(SSimOptions options)
    : m_options(std::move(options)),
      m_seed(m_options.seed ? *m_options.seed : std::random_device{}()),
      m_faultRng(m_seed ^ 0xFA17FA17ull) {
    // Starts from the options; control lines and the silence counters in serve can change it
    // later.
    m_silent = m_options.silent;
}

CSimController::~CSimController() { stop(); }

// Used for save failures that cannot be thrown, such as those in the I/O thread or in stop;
// without a callback they are dropped.
void CSimController::reportError(const std::string& text) const {
    if (m_options.onError)
        m_options.onError(text);
}

// Throws CSimError for each option that cannot form an identity. For a serial that cannot be
// encoded, the message names the cause: a plain serial that is too long, an enciphered serial
// outside 1..16 characters, or otherwise the enciphered bytes themselves.
SSimIdentity CSimController::makeIdentity() const {
    const auto& o = m_options;
    SSimIdentity id;
    if (o.injectors < 1 || o.injectors > 8)
        throw CSimError("the number of injectors must be 1 to 8");
    if (o.family < 0 || o.family > 255)
        throw CSimError("the device family must be 0 to 255");
    id.version = o.version;
    id.injectors = static_cast<uint8_t>(o.injectors);
    id.family = static_cast<uint8_t>(o.family);
    id.diagnostics = o.diagnostics;
    id.accessCode = o.accessCode;
    auto days = simDayCount(o.productionDate);
    if (!days)
        throw CSimError("the production date must be dd/mm/yyyy, from 01/04/2004 on");
    id.productionDays = *days;
    auto serial = o.encipheredSerial ? simEncipheredSerial(o.serial) : simPlainSerial(o.serial);
    if (!serial) {
        if (!o.encipheredSerial)
            throw CSimError("a plain serial number has at most 15 characters");
        if (o.serial.empty() || o.serial.size() > 16)
            throw CSimError("an enciphered serial number has 1 to 16 characters");
        throw CSimError("the serial number \"" + o.serial +
                        "\" enciphers to bytes the program would misread; choose another one");
    }
    id.serialBytes = *serial;
    return id;
}

// Calling it again while running only returns the port path. Every option is checked before
// anything is opened, so a bad option leaves no pseudo-terminal or link behind.
std::string CSimController::start() {
    if (m_running)
        return portPath();
    if (m_options.dropRate < 0 || m_options.dropRate > 1 || m_options.corruptRate < 0 || m_options.corruptRate > 1)
        throw CSimError("fault rates must be between 0 and 1");
    if (m_options.splitReplyMs < 0)
        throw CSimError("the split-reply pause cannot be negative");
    SSimIdentity id = makeIdentity();

    // The factory state is the base; a state file, when named, overwrites it, and its errors
    // surface as CSimError.
    SSimPersistent state = SSimPersistent::factory();
    if (!m_options.statePath.empty()) {
        try {
            simLoadStateFile(m_options.statePath, state);
        } catch (const CSimStateError& e) {
            throw CSimError(e.what());
        }
    }

    auto pty = std::make_unique<CSimPty>();
    try {
        pty->open();
    } catch (const std::runtime_error& e) {
        throw CSimError(std::string("cannot open a pseudo-terminal: ") + e.what());
    }

    if (!m_options.linkPath.empty()) {
        // lstat judges the link itself rather than what it points to, so only an existing symbolic
        // link is replaced and a real file at that path is refused.
        struct stat st {};
        if (::lstat(m_options.linkPath.c_str(), &st) == 0) {
            if (!S_ISLNK(st.st_mode))
                throw CSimError(m_options.linkPath + " exists and is not a symbolic link; not replacing it");
            ::unlink(m_options.linkPath.c_str());
        }
        if (::symlink(pty->slavePath().c_str(), m_options.linkPath.c_str()) != 0)
            throw CSimError("cannot make the link " + m_options.linkPath + ": " + std::strerror(errno));
    }

    auto now = TClock::now();
    {
        // The device and pseudo-terminal are installed under the mutex because control and
        // inspection calls read them under it.
        std::lock_guard lock(m_mutex);
        m_device = std::make_unique<CSimDevice>(id, std::move(state), m_seed, m_options.rightCorrectionMs,
                                                m_options.trimSettleSeconds, now);
        m_device->setFuelDelay(m_options.fuelDelayMin, m_options.fuelDelayMax);
        m_device->setEngine(ESimEngine::Idle, now);
        // Faults set through applyFault before start were kept in the options and take effect
        // here.
        m_device->setFaults(m_options.faults);
        m_started = now;
        m_pty = std::move(pty);
    }
    // The state file is written at once: a path that cannot be written is
    // better found now than when the first setting is lost.
    if (!m_options.statePath.empty()) {
        // On failure the link, pseudo-terminal and device are taken back, so the controller is
        // left as if start had never run and m_running stays false.
        try {
            writeStateFile();
        } catch (const CSimStateError& e) {
            if (!m_options.linkPath.empty())
                ::unlink(m_options.linkPath.c_str());
            std::lock_guard lock(m_mutex);
            m_pty.reset();
            m_device.reset();
            throw CSimError(e.what());
        }
    }
    // Cleared before the thread starts, so a controller stopped earlier can run again.
    m_stopRequested = false;
    m_running = true;
    m_thread = std::thread([this] { loop(); });
    return portPath();
}

// exchange lets just one caller past, so a repeated stop or the destructor after stop does
// nothing. The thread is joined before the last save, so no frame is being served while the final
// state is written.
void CSimController::stop() {
    if (!m_running.exchange(false))
        return;
    m_stopRequested = true;
    if (m_thread.joinable())
        m_thread.join();
    saveState();
    std::string path = portPath();
    if (!m_options.linkPath.empty()) {
        char target[512] = {};
        // readlink does not end the text with a null, so n bytes are compared. The link is removed
        // only while it still points to this port, so a link repointed elsewhere in the meantime
        // is left alone.
        ssize_t n = ::readlink(m_options.linkPath.c_str(), target, sizeof target - 1);
        if (n > 0 && path == std::string(target, static_cast<size_t>(n)))
            ::unlink(m_options.linkPath.c_str());
    }
    std::lock_guard lock(m_mutex);
    // The device is kept, so inspection after stop shows the final state.
    if (m_pty)
        m_pty->close();
}

// Empty before start or after a failed start.
std::string CSimController::portPath() const {
    std::lock_guard lock(m_mutex);
    return m_pty ? m_pty->slavePath() : std::string();
}

// ---- the I/O thread ---------------------------------------------------------

void CSimController::loop() {
    // The parser lives across reads, so a frame split over several reads is put back together.
    CSimFrameParser parser;
    uint8_t buffer[512];
    while (!m_stopRequested) {
        size_t n = m_pty->read(buffer, sizeof buffer, kPollTimeout);
        auto now = TClock::now();
        // Fed even when a read times out with no bytes, so the parser is still given the current
        // time.
        parser.feed(buffer, n, now);
        while (auto frame = parser.next(now)) {
            serve(*frame);
            // Serving can write and pause, so the time is taken again before the next frame.
            now = TClock::now();
        }
        {
            std::lock_guard lock(m_mutex);
            // Copied under the mutex for skippedBytes and dump, which run on other threads.
            m_skipped = parser.skippedBytes();
        }
        saveIfDue(now, false);
    }
}

// The payload is copied into a zeroed buffer and turned from wire order into device order by the
// command's table before the device sees it. All decisions are made under the mutex, while the
// save and the write happen after it is released, so control calls are not held up by disk or by
// paced output.
void CSimController::serve(const SSimFrame& frame) {
    uint8_t payload[kFrameBufferSize] = {};
    std::copy(frame.payload.begin(), frame.payload.end(), payload);
    toDeviceOrder(payload, frame.command);

    uint8_t wire[kFrameBufferSize] = {};
    size_t wireLength = 0;
    bool corrupt = false;
    size_t entry;
    {
        std::lock_guard lock(m_mutex);
        SSimRequest req;
        req.atSeconds = std::chrono::duration<double>(TClock::now() - m_started).count();
        req.command = frame.command;
        // Only a query frame has a query code, its first payload byte; -1 keeps other frames out
        // of the per-query counts and out of the per-read faults.
        req.query = frame.command == proto::kCmdQuery && !frame.payload.empty() ? frame.payload[0] : -1;
        req.wire = frame.wire;
        ++m_commandCounts[frame.command];
        if (req.query >= 0)
            ++m_queryCounts[static_cast<uint8_t>(req.query)];
        if (m_log.size() >= kLogLimit)
            m_log.erase(m_log.begin(), m_log.begin() + kLogLimit / 4);
        m_log.push_back(std::move(req));
        entry = m_log.size() - 1;

        // Counts down on firmware pages, and the page that reaches zero is itself not answered.
        // With a value of 3, pages one and two get replies and the third does not. Requests are
        // logged and counted before this point, so silenced requests still appear with answered
        // false.
        if (frame.command == kSimFlashPageCommand && m_silentAtPage > 0 && --m_silentAtPage == 0)
            m_silent = true;
        // A silenced request never reaches the device, so a write sent now changes nothing.
        if (m_silent)
            return;
        // This request is still served and answered; the line goes after it.
        const bool lastBeforeSilence =
            frame.command == m_silentAfterCommand && m_silentAfterCount > 0 && --m_silentAfterCount == 0;
        // The device is given the frame's own payload length, not the buffer size; no reply means
        // the command is not answered.
        auto reply = m_device->handle(frame.command, payload, frame.payload.size(), TClock::now());
        if (lastBeforeSilence)
            m_silent = true;
        if (!reply)
            return;
        // Takes one from the counter for this query code; a missing code, a counter at zero or a
        // non-query leaves the reply alone.
        auto takeOne = [&](std::map<uint8_t, int>& counts) {
            if (req.query < 0)
                return false;
            auto it = counts.find(static_cast<uint8_t>(req.query));
            if (it == counts.end() || it->second <= 0)
                return false;
            --it->second;
            return true;
        };
        // Drops are checked before refusals, so when both are set for the same read, the drop uses
        // up its count and the refusal count is kept.
        if (takeOne(m_dropReads))
            return;
        // The device has already handled the read; its block reply is replaced by a query-command
        // reply of six bytes whose first byte is the refusal code.
        if (takeOne(m_refuseReads)) {
            reply->command = proto::kCmdQuery;
            reply->payload.assign(6, 0);
            reply->payload[0] = CSimDevice::kRefusal;
        }
        // Applies to any reply, a refusal included, after the per-read faults above.
        if (m_dropNext > 0) {
            --m_dropNext;
            q385log::debug("sim: reply 0x{:02X} dropped as asked", reply->command);
            return;
        }
        std::uniform_real_distribution<double> chance(0.0, 1.0);
        // Both values are drawn for every reply, whatever they decide, so the generator advances
        // the same way each time. A rate of 0 never triggers because a value is never below 0; a
        // rate of 1 always does because values stay below 1.
        double dropRoll = chance(m_faultRng), corruptRoll = chance(m_faultRng);
        if (dropRoll < m_options.dropRate) {
            q385log::debug("sim: reply 0x{:02X} dropped (drop rate)", reply->command);
            return;
        }
        corrupt = corruptRoll < m_options.corruptRate;
        if (corrupt)
            q385log::debug("sim: reply 0x{:02X} damaged (corrupt rate)", reply->command);

        uint8_t out[kFrameBufferSize] = {};
        // The frame's length field is one byte, so at most 255 payload bytes are sent.
        size_t length = std::min(reply->payload.size(), size_t(255));
        std::copy_n(reply->payload.begin(), length, out);
        fromDeviceOrder(out, reply->command);
        wireLength = buildFrame(wire, reply->command, out, static_cast<uint8_t>(length));
        if (corrupt) {
            // One byte anywhere in the built frame is XORed with 1..255, so it always changes.
            std::uniform_int_distribution<size_t> where(0, wireLength - 1);
            std::uniform_int_distribution<int> flip(1, 255);
            wire[where(m_faultRng)] ^= static_cast<uint8_t>(flip(m_faultRng));
        }
        // Only a reply that is built is marked answered; silenced, dropped and unanswered requests
        // keep false. The index is still valid because the log is trimmed before the push and the
        // mutex is held throughout.
        m_log[entry].answered = true;
    }

    // What the reply acknowledges is on disk before the reply leaves: a
    // simulator killed after the acknowledgement still holds it next time.
    saveIfDue(TClock::now(), true);

    // The reply is sent in two parts with a pause between them, so the receiver sees a frame
    // arrive in pieces; a 9-byte frame goes out as 4 and then 5 bytes.
    if (m_options.splitReplyMs > 0 && wireLength > 1) {
        size_t first = wireLength / 2;
        m_pty->write(wire, first, m_options.baudPacing);
        std::this_thread::sleep_for(std::chrono::milliseconds(m_options.splitReplyMs));
        m_pty->write(wire + first, wireLength - first, m_options.baudPacing);
    } else {
        m_pty->write(wire, wireLength, m_options.baudPacing);
    }
}

// takeDirty is always called and so clears the device's flag, while m_dirtySince keeps the time of
// the first unsaved change. A forced call skips the delay but still saves only when something has
// changed.
void CSimController::saveIfDue(TClock::time_point now, bool force) {
    if (m_options.statePath.empty())
        return;
    bool due;
    {
        std::lock_guard lock(m_mutex);
        if (m_device && m_device->takeDirty() && !m_dirtySince)
            m_dirtySince = now;
        due = m_dirtySince && (force || now - *m_dirtySince >= kSaveDelay);
    }
    if (due)
        saveState();
}

// Turns a failed write into a report, so the I/O thread and stop never throw; start calls
// writeStateFile directly to see the error.
void CSimController::saveState() {
    try {
        writeStateFile();
    } catch (const CSimStateError& e) {
        reportError(e.what());
    }
}

// m_saveMutex keeps writes from the I/O thread and from stop from interleaving on the file. The
// JSON is built under m_mutex after the device is brought up to the present, and the file is
// written after m_mutex is released. Clearing the dirty flag and the timer here stops changes
// already in this snapshot from causing another save.
void CSimController::writeStateFile() {
    if (m_options.statePath.empty())
        return;
    std::lock_guard saveLock(m_saveMutex);
    nlohmann::json j;
    {
        std::lock_guard lock(m_mutex);
        if (!m_device)
            return;
        m_device->update(TClock::now());
        m_device->takeDirty();
        m_dirtySince.reset();
        j = simStateToJson(m_device->persistent(), m_device->identity());
    }
    simSaveStateFile(m_options.statePath, j);
}

// ---- control ----------------------------------------------------------------

void CSimController::setSilent(bool silent) { m_silent = silent; }

// Like setEngine, holdOperatingPoint, setFuel and the refuse setters that go to the device, this
// does nothing until start has created the device.
void CSimController::setErrors(const std::array<uint8_t, 4>& errors) {
    std::lock_guard lock(m_mutex);
    if (m_device)
        m_device->setErrors(errors);
}

void CSimController::setEngine(ESimEngine state) {
    std::lock_guard lock(m_mutex);
    if (m_device)
        m_device->setEngine(state, TClock::now());
}

void CSimController::holdOperatingPoint(double rpm, double petrolMs) {
    std::lock_guard lock(m_mutex);
    if (m_device)
        m_device->holdOperatingPoint(rpm, petrolMs, TClock::now());
}

// The fault list is changed on a copy, so a rejected line leaves the current faults as they were.
// Keeping it in the options as well means faults given before start are applied when the device is
// made.
std::string CSimController::applyFault(const std::vector<std::string>& words) {
    std::lock_guard lock(m_mutex);
    SSimFaults faults = m_device ? m_device->faults() : m_options.faults;
    std::string error = simApplyFault(words, faults);
    if (!error.empty())
        return error;
    if (m_device)
        m_device->setFaults(faults);
    m_options.faults = faults;
    return {};
}

SSimFaults CSimController::faults() const {
    std::lock_guard lock(m_mutex);
    return m_device ? m_device->faults() : m_options.faults;
}

void CSimController::setFuel(ESimFuel fuel) {
    std::lock_guard lock(m_mutex);
    if (m_device)
        m_device->forceFuel(fuel, TClock::now());
}

void CSimController::refuseAfter(int after, int count) {
    std::lock_guard lock(m_mutex);
    if (m_device)
        m_device->refuseAfter(after, count);
}

void CSimController::refuseNext(int count) {
    std::lock_guard lock(m_mutex);
    if (m_device)
        m_device->refuseNext(count);
}

// Refused by the block's command code, which is also its write command.
void CSimController::refuseWrites(ESimBlock block, bool on) {
    std::lock_guard lock(m_mutex);
    if (m_device)
        m_device->refuseAlways(simBlockInfo(block).command, -1, on);
}

void CSimController::refuseQuery(uint8_t code, bool on) {
    std::lock_guard lock(m_mutex);
    if (m_device)
        m_device->refuseAlways(2, code, on);
}

// Negative values become 0, and 0 cancels, because the countdown in serve runs only above zero.
void CSimController::silentAtPage(int page) {
    std::lock_guard lock(m_mutex);
    m_silentAtPage = std::max(page, 0);
}

void CSimController::silentAfter(int command, int count) {
    std::lock_guard lock(m_mutex);
    m_silentAfterCommand = command;
    m_silentAfterCount = std::max(count, 0);
}

// Replaces any count still left rather than adding to it.
void CSimController::dropNext(int count) {
    std::lock_guard lock(m_mutex);
    m_dropNext = std::max(count, 0);
}

// Keyed by the block's read query code, matching the query code taken from the frame in serve; the
// count replaces any count still left.
void CSimController::refuseReads(ESimBlock block, int count) {
    std::lock_guard lock(m_mutex);
    m_refuseReads[simBlockInfo(block).readQuery] = std::max(count, 0);
}

void CSimController::dropReads(ESimBlock block, int count) {
    std::lock_guard lock(m_mutex);
    m_dropReads[simBlockInfo(block).readQuery] = std::max(count, 0);
}

bool CSimController::setBlock(ESimBlock which, const std::vector<uint8_t>& bytes) {
    std::lock_guard lock(m_mutex);
    return m_device && m_device->setBlock(which, bytes);
}

bool CSimController::setMemory(uint16_t address, const std::vector<uint8_t>& bytes) {
    std::lock_guard lock(m_mutex);
    return m_device && m_device->setMemory(address, bytes);
}

// Words split on whitespace, and the verb and keyword arguments are compared in lower case. Block
// names and hex are used as typed, so block names must match exactly. The reply is "OK" or "ERROR:
// ..." text; quit only sets the flag for the caller.
std::string CSimController::command(const std::string& line, bool* quit) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    if (words.empty())
        return "OK";
    std::string verb = lower(words[0]);
    // Out-of-range indexes give an empty string, so a missing keyword fails the comparisons.
    auto arg = [&](size_t i) { return i < words.size() ? lower(words[i]) : std::string(); };

    if (verb == "quit" || verb == "exit") {
        if (quit)
            *quit = true;
        return "OK";
    }
    if (verb == "silent" && words.size() == 2 && (arg(1) == "on" || arg(1) == "off")) {
        setSilent(arg(1) == "on");
        return "OK";
    }
    if (verb == "errors" && words.size() == 5) {
        std::array<uint8_t, 4> e{};
        for (size_t i = 0; i < 4; ++i) {
            auto v = parseNumber(words[i + 1], 255);
            if (!v)
                return "ERROR: error bytes are numbers 0..255, e.g. errors 0 0x05 0 0";
            e[i] = static_cast<uint8_t>(*v);
        }
        setErrors(e);
        return "OK";
    }
    if (verb == "engine" && words.size() == 2) {
        if (arg(1) == "off")
            setEngine(ESimEngine::Off);
        else if (arg(1) == "idle")
            setEngine(ESimEngine::Idle);
        else if (arg(1) == "drive")
            setEngine(ESimEngine::Drive);
        else
            return "ERROR: engine off|idle|drive";
        return "OK";
    }
    if (verb == "point" && words.size() == 3) {
        char* end1 = nullptr;
        char* end2 = nullptr;
        double rpm = std::strtod(words[1].c_str(), &end1);
        double ms = std::strtod(words[2].c_str(), &end2);
        // The negated range tests also reject NaN, and any trailing text after either number is
        // refused.
        if (*end1 || *end2 || !(rpm >= 300 && rpm <= 9000) || !(ms >= 0 && ms <= 25))
            return "ERROR: point RPM MS (300..9000 rpm, 0..25 ms)";
        holdOperatingPoint(rpm, ms);
        return "OK";
    }
    // Words are lower-cased and passed on; simApplyFault does all the checking.
    if (verb == "fault") {
        std::vector<std::string> rest;
        for (size_t i = 1; i < words.size(); ++i)
            rest.push_back(arg(i));
        std::string error = applyFault(rest);
        return error.empty() ? "OK" : "ERROR: " + error;
    }
    if (verb == "fuel" && words.size() == 2) {
        if (arg(1) == "petrol")
            setFuel(ESimFuel::Petrol);
        else if (arg(1) == "lpg")
            setFuel(ESimFuel::Lpg);
        else
            return "ERROR: fuel petrol|lpg";
        return "OK";
    }
    // With a block, the count applies to that block's reads only; without one, it applies to the
    // next replies of any kind.
    if ((verb == "refuse" || verb == "drop") && (words.size() == 2 || words.size() == 3)) {
        auto v = parseNumber(words[1], 1000000);
        if (!v)
            return "ERROR: " + verb + " COUNT [BLOCK]";
        if (words.size() == 3) {
            auto which = simBlockByName(words[2]);
            if (!which)
                return "ERROR: unknown block " + words[2];
            if (verb == "refuse")
                refuseReads(*which, static_cast<int>(*v));
            else
                dropReads(*which, static_cast<int>(*v));
            return "OK";
        }
        if (verb == "refuse")
            refuseNext(static_cast<int>(*v));
        else
            dropNext(static_cast<int>(*v));
        return "OK";
    }
    // Read-only blocks are reported as unknown here, as for block.
    if (verb == "refuse-write" && words.size() == 3 && (arg(2) == "on" || arg(2) == "off")) {
        auto which = simBlockByName(words[1]);
        if (!which || !simBlockInfo(*which).writable)
            return "ERROR: unknown block " + words[1];
        refuseWrites(*which, arg(2) == "on");
        return "OK";
    }
    if (verb == "refuse-query" && words.size() == 3 && (arg(2) == "on" || arg(2) == "off")) {
        auto code = parseNumber(words[1], 255);
        if (!code)
            return "ERROR: refuse-query CODE on|off";
        refuseQuery(static_cast<uint8_t>(*code), arg(2) == "on");
        return "OK";
    }
    if (verb == "silent-at-page" && words.size() == 2) {
        auto page = parseNumber(words[1], 1000000);
        if (!page)
            return "ERROR: silent-at-page N (0 cancels)";
        silentAtPage(static_cast<int>(*page));
        return "OK";
    }
    if (verb == "silent-after" && words.size() == 3) {
        auto command = parseNumber(words[1], 255);
        auto count = parseNumber(words[2], 1000000);
        if (!command || !count)
            return "ERROR: silent-after COMMAND N (N 0 cancels)";
        silentAfter(static_cast<int>(*command), static_cast<int>(*count));
        return "OK";
    }
    if (verb == "block" && words.size() >= 3) {
        auto which = simBlockByName(words[1]);
        if (!which || !simBlockInfo(*which).writable)
            return "ERROR: unknown block " + words[1];
        try {
            std::string hex;
            // Hex may be split across words: "01 02" and "0102" give the same bytes. Bad hex
            // throws CSimStateError, and a false result means the length did not match the block.
            for (size_t i = 2; i < words.size(); ++i)
                hex += words[i];
            if (!setBlock(*which, simUnhex(hex)))
                return "ERROR: block " + words[1] + " takes " + std::to_string(simBlockInfo(*which).length) +
                       " bytes";
        } catch (const CSimStateError& e) {
            return std::string("ERROR: ") + e.what();
        }
        return "OK";
    }
    if (verb == "poke" && words.size() >= 3) {
        // The address must lie inside the 4096-byte memory; the length check is left to setMemory.
        auto address = parseNumber(words[1], kSimMemorySize - 1);
        if (!address)
            return "ERROR: poke ADDRESS HEXBYTES";
        try {
            std::string hex;
            for (size_t i = 2; i < words.size(); ++i)
                hex += words[i];
            if (!setMemory(static_cast<uint16_t>(*address), simUnhex(hex)))
                return "ERROR: beyond the end of memory";
        } catch (const CSimStateError& e) {
            return std::string("ERROR: ") + e.what();
        }
        return "OK";
    }
    if (verb == "state")
        return dump().dump();
    if (verb == "help")
        return "OK commands: silent on|off, errors B0 B1 B2 B3, engine off|idle|drive, fuel petrol|lpg, "
                "refuse N [BLOCK], drop N [BLOCK], block NAME HEX, poke ADDRESS HEX, point RPM MS, "
               "fault NAME [ARGS] (pressure-sag, cold-gas, weak-injector, small-nozzles, lean, rich, fallback, none), "
               "refuse-write BLOCK on|off, refuse-query CODE on|off, silent-at-page N, silent-after COMMAND N, state, quit";
    return "ERROR: unknown command \"" + line + "\" (try help)";
}

// ---- inspection -------------------------------------------------------------

std::vector<uint8_t> CSimController::block(ESimBlock which) const {
    std::lock_guard lock(m_mutex);
    // Before a device exists, the factory contents are shown.
    return m_device ? m_device->block(which) : simFactoryBlock(which);
}

std::vector<uint8_t> CSimController::memory(uint16_t address, size_t count) const {
    std::lock_guard lock(m_mutex);
    return m_device ? m_device->memory(address, count) : std::vector<uint8_t>();
}

std::array<uint8_t, kSimMapImageSize> CSimController::mapImage() const {
    std::lock_guard lock(m_mutex);
    return m_device ? m_device->mapImage() : simFactoryMapImage();
}

std::map<uint16_t, std::vector<uint8_t>> CSimController::pages() const {
    std::lock_guard lock(m_mutex);
    return m_device ? m_device->persistent().pages : std::map<uint16_t, std::vector<uint8_t>>();
}

std::vector<SSimRequest> CSimController::requests() const {
    std::lock_guard lock(m_mutex);
    return m_log;
}

size_t CSimController::requestCount(uint8_t command) const {
    std::lock_guard lock(m_mutex);
    auto it = m_commandCounts.find(command);
    return it == m_commandCounts.end() ? 0 : it->second;
}

size_t CSimController::queryCount(uint8_t code) const {
    std::lock_guard lock(m_mutex);
    auto it = m_queryCounts.find(code);
    return it == m_queryCounts.end() ? 0 : it->second;
}

void CSimController::clearRequests() {
    std::lock_guard lock(m_mutex);
    m_log.clear();
    m_commandCounts.clear();
    m_queryCounts.clear();
}

size_t CSimController::skippedBytes() const {
    std::lock_guard lock(m_mutex);
    return m_skipped;
}

ESimFuel CSimController::fuel() const {
    std::lock_guard lock(m_mutex);
    if (!m_device)
        return ESimFuel::Petrol;
    // The device is brought up to the present first, so a fuel change that has come due by now is
    // reported.
    m_device->update(TClock::now());
    return m_device->fuel();
}

ESimFuelMode CSimController::fuelMode() const {
    std::lock_guard lock(m_mutex);
    return m_device ? m_device->fuelMode() : ESimFuelMode::Petrol;
}

ESimEngine CSimController::engine() const {
    std::lock_guard lock(m_mutex);
    return m_device ? m_device->engine() : ESimEngine::Idle;
}

bool CSimController::programming() const {
    std::lock_guard lock(m_mutex);
    return m_device && m_device->programming();
}

uint8_t CSimController::serviceMask() const {
    std::lock_guard lock(m_mutex);
    return m_device ? m_device->serviceMask() : 0xFF;
}

std::array<uint8_t, 4> CSimController::errors() const {
    std::lock_guard lock(m_mutex);
    return m_device ? m_device->persistent().errors : std::array<uint8_t, 4>{};
}

std::array<uint8_t, kSimSampleSize> CSimController::sampleNow() {
    std::array<uint8_t, kSimSampleSize> s{};
    std::lock_guard lock(m_mutex);
    // Left all zero when there is no device.
    if (m_device)
        m_device->sample(s.data(), TClock::now());
    return s;
}

nlohmann::json CSimController::dump() const {
    std::lock_guard lock(m_mutex);
    if (!m_device)
        return nlohmann::json::object();
    m_device->update(TClock::now());
    nlohmann::json j = simStateToJson(m_device->persistent(), m_device->identity());
    nlohmann::json counts = nlohmann::json::object();
    // JSON object keys must be strings, so the command and query codes become decimal text.
    for (const auto& [cmd, n] : m_commandCounts)
        counts[std::to_string(cmd)] = n;
    nlohmann::json queries = nlohmann::json::object();
    for (const auto& [code, n] : m_queryCounts)
        queries[std::to_string(code)] = n;
    // Added beside the persisted state; skippedBytes is the figure as last copied by the I/O
    // thread.
    j["runtime"] = {{"port", m_pty ? m_pty->slavePath() : std::string()},
                    {"seed", m_seed},
                    {"engine", engineName(m_device->engine())},
                    {"fuel", static_cast<int>(m_device->fuel())},
                    {"fuelMode", modeName(m_device->fuelMode())},
                    {"fuelChanging", m_device->fuelChanging()},
                    {"faults", simFaultList(m_device->faults())},
                    {"gasSupplyLost", m_device->supplyLost()},
                    {"fellBackToPetrol", m_device->fellBack()},
                    {"silent", m_silent.load()},
                    {"programming", m_device->programming()},
                    {"serviceMask", m_device->serviceMask()},
                    {"pendingMapEdits", m_device->pendingMapEdits()},
                    {"rightCorrectionMs", m_device->rightCorrection()},
                    {"skippedBytes", m_skipped},
                    {"requestsByCommand", counts},
                    {"queriesByCode", queries}};
    return j;
}
