#include "link/serialcontroller.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "data/rawrules.h"
#include "link/linktrace.h"
#include "log/log.h"
#include "msglib/threadlib.h"
#include "platform/machinestamp.h"

// Turns requests and sample polls into CLPGLink transactions and checks what comes back. request()
// repeats the transaction up to r.attempts times until the reply's command, length and optional
// first byte match. sample() makes one attempt with no retry and no second read, and keeps a link
// failure apart from an unexpected reply. awaitPetrol() polls the fuel state until it reads petrol
// or the changeover time runs out.
EAnswer CSerialController::request(const SRequest& r, Buffer& reply) {
    Buffer buf;
    // A port told to stop (a scan that has found its port) makes no more attempts.
    for (int attempt = 0; attempt < r.attempts && !m_link.port().stopRequested(); ++attempt) {
        if (attempt > 0) {
            q385log::debug("retry {} of {} (command 0x{:02X})", attempt, r.attempts - 1, r.command);
            if (CLinkTrace* trace = linkTrace())
                trace->retry(attempt, r.attempts, r.command);
        }
        if (r.pauseMs)
            threadlib::sleep(r.pauseMs);
        // A failed transaction leaves buf undefined, so each attempt starts from a zeroed buffer.
        buf.fill(0);
        if (r.length)
            std::memcpy(buf.data(), r.payload, r.length);
        // Set again on every attempt, because a successful transaction with the wrong reply leaves
        // the reply's values in len and cmd.
        uint8_t len = r.length;
        uint8_t cmd = r.command;
        if (!m_link.transact(buf.data(), len, cmd))
            continue;
        if (cmd != r.replyCommand || len < r.replyLength)
            continue;
        // A negative byte0 turns this check off.
        if (r.byte0 >= 0 && buf[0] != static_cast<uint8_t>(r.byte0))
            continue;
        reply = buf;
        return EAnswer::Reply;
    }
    return EAnswer::Failed;
}

uint8_t CSerialController::sample(CDiag& sample, const SDiagSettings& settings) {
    Buffer buf{};
    buf[0] = settings.version < proto::kExtendedVersion ? proto::kQuerySampleOld : proto::kQuerySample;
    uint8_t len = proto::kQueryLength;
    uint8_t cmd = proto::kCmdQuery;
    if (m_link.transactStatus(buf.data(), len, cmd) != 0)
        return kSampleLinkFailure;
    // Any reply other than a sample is told apart from a link failure.
    if (cmd != proto::kCmdSample)
        return kSampleOtherReply;
    sample.setSample(buf.data(), len);
    return kSampleOk;
}

bool CSerialController::awaitPetrol(uint32_t changeoverMs, IUiHost& host,
                                    const std::function<uint8_t(CDiag&)>& readSample) {
    using Clock = std::chrono::steady_clock;
    auto msSince = [](Clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
    };
    const Clock::time_point start = Clock::now();
    long long onLine = 0;  // time spent inside the sample requests
    uint8_t fuel = CDiag::kFuelLpg;
    CDiag sample;
    for (;;) {
        const Clock::time_point asked = Clock::now();
        // A failed read keeps the last fuel state, which starts as LPG.
        if (readSample(sample) == kSampleOk)
            fuel = sample.fuelState();
        onLine += msSince(asked);
        if (fuel == CDiag::kFuelPetrol)
            break;
        // Time spent on the line counts only up to kPetrolWaitLinkMs. With 3500 ms elapsed, 600 ms
        // of it in requests and a cap of at least 600, waited is 2900, so a 3000 ms changeover
        // keeps polling.
        const long long waited = msSince(start) - std::min<long long>(onLine, kPetrolWaitLinkMs);
        if (waited >= static_cast<long long>(changeoverMs))
            break;
        threadlib::sleep(kPetrolPollMs);
        host.pumpEvents();
    }
    return fuel == CDiag::kFuelPetrol;
}

bool CSerialController::machinePcStamp(uint8_t* out4) {
    uint32_t number = 0;
    // Without a machine stamp, out4 is left unwritten.
    if (!machineStamp(number))
        return false;
    std::array<uint8_t, 4> stamp{};
    placePcStamp(number, stamp);
    std::memcpy(out4, stamp.data(), stamp.size());
    return true;
}
