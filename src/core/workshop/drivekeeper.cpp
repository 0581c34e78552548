/*
 * Runs a background writer that turns the live samples of a visit into chunks and stores them
 * through a database connection of its own. keep appends each sample under m_lock to the open
 * chunk. cutLocked moves that chunk to m_queue, either when run sees m_nextCut pass or when begin
 * of a new visit, end, keepNow or the destructor calls it. run takes queued chunks one at a time,
 * releases the lock while write converts and stores each one, then signals m_done so flush can
 * wait for an empty queue with no write in progress. Samples are dropped until begin sets a visit.
 */
#include "workshop/drivekeeper.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "log/log.h"
#include "platform/registry.h"
#include "workshop/workshopdb.h"

namespace {

// Accepts only a string that is wholly an integer, with an optional leading '-'. Null, empty, a
// '+', spaces or trailing text all give nullopt.
std::optional<int64_t> wholeNumber(const char* text) {
    if (!text)
        return std::nullopt;
    int64_t n = 0;
    const char* end = text + std::strlen(text);
    const auto [p, ec] = std::from_chars(text, end, n);
    if (ec != std::errc() || p != end || p == text)
        return std::nullopt;
    return n;
}

// The keeper's connection waits for another program's write lock this long:
// a chunk is no reason to hold up the end of a visit.
constexpr int kKeeperBusyMs = 2000;

}  // namespace

int64_t CDriveKeeper::chunkMsOfRun() {
    const std::optional<int64_t> ms = wholeNumber(std::getenv("Q385_DRIVE_CHUNK_MS"));
    // Unset, unparsable or outside 100 to 600000 ms falls back to kChunkMs.
    return ms && *ms >= 100 && *ms <= 600000 ? *ms : kChunkMs;
}

int64_t CDriveKeeper::keepMsOfRun() {
    const std::optional<std::string> kept = CRegistryStore().getString("Drive Keep Minutes");
    const std::optional<int64_t> minutes = kept ? wholeNumber(kept->c_str()) : std::nullopt;
    // "90" gives 5400000 ms. "0" or "abc" give the default of 120 minutes, which is 7200000 ms.
    return (minutes && *minutes >= 1 && *minutes <= 1440 ? *minutes : kDefaultKeepMinutes) * 60000;
}

CDriveKeeper::CDriveKeeper(std::string path, int64_t keepMs, int64_t chunkMs)
    : m_path(std::move(path)), m_keepMs(keepMs), m_chunkMs(chunkMs > 0 ? chunkMs : kChunkMs) {
    // m_thread is the last member, so every other member already exists when the thread starts.
    m_thread = std::thread([this] { run(); });
}

CDriveKeeper::~CDriveKeeper() {
    {
        std::lock_guard lock(m_lock);
        // The remaining samples are queued before m_stop is set. run checks m_stop only when the
        // queue is empty, so it writes them all before exiting.
        cutLocked(nowMsLocked());
        m_visitId = 0;
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

int64_t CDriveKeeper::nowMsLocked() const {
    // Milliseconds since the visit's start as placed on the steady clock by begin.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_origin).count();
}

void CDriveKeeper::begin(int64_t visitId, int64_t startedUtc) {
    std::lock_guard lock(m_lock);
    // The same visit again keeps its clock and its open chunk.
    if (visitId == m_visitId)
        return;
    // The previous visit's samples are cut before the origin moves, so their times stay on that
    // visit's clock.
    cutLocked(nowMsLocked());
    const auto sinceStart = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(startedUtc);
    // The origin is set back by the wall-clock time since the visit started. For a visit that
    // began 90 s ago, the first sample is timed at about 90000 ms. A start in the future counts as
    // zero.
    m_origin = std::chrono::steady_clock::now() -
               std::max(std::chrono::duration_cast<std::chrono::steady_clock::duration>(sinceStart),
                        std::chrono::steady_clock::duration::zero());
    m_visitId = visitId;
    // -1 keeps the first chunk of this visit from continuing the previous visit's span.
    m_lastCutMs = -1;
    m_nextCut = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_chunkMs);
    // The writer may be asleep with no visit and no time to wake at: it starts
    // counting the period now.
    m_wake.notify_all();
}

void CDriveKeeper::end() {
    {
        std::lock_guard lock(m_lock);
        cutLocked(nowMsLocked());
        // With no visit, keep drops samples and run waits without a deadline.
        m_visitId = 0;
    }
    m_wake.notify_all();
}

void CDriveKeeper::keep(const CDiag& sample, const SDiagSettings& settings) {
    std::lock_guard lock(m_lock);
    if (m_visitId == 0)
        return;
    const int64_t ms = nowMsLocked();
    if (m_open.samples.empty()) {
        m_open.visitId = m_visitId;
        // Right after the last chunk the span goes on from where it ended.
        m_open.fromMs = m_lastCutMs >= 0 && ms - m_lastCutMs <= kGapMs ? m_lastCutMs : ms;
        // Room for one sample every 100 ms plus slack: 316 for a 30000 ms period.
        m_open.samples.reserve(static_cast<size_t>(m_chunkMs / 100 + 16));
    }
    m_open.samples.push_back({ms, sample, settings});
}

void CDriveKeeper::cutLocked(int64_t nowMs) {
    if (m_open.samples.empty())
        return;
    // The span ends now, but at most kGapMs after the last sample and never before fromMs. A last
    // sample at 40000 and a cut at 45000 give a toMs of 41000.
    m_open.toMs = std::max(std::min(nowMs, m_open.samples.back().ms + kGapMs), m_open.fromMs);
    m_lastCutMs = m_open.toMs;
    m_queue.push_back(std::move(m_open));
    // Resetting the chunk lets the next keep start a fresh span.
    m_open = SChunk{};
}

bool CDriveKeeper::flush(std::chrono::milliseconds bound) {
    std::unique_lock lock(m_lock);
    // Wakes the writer so a chunk just queued is taken at once. wait_for returns false if the
    // bound passes first.
    m_wake.notify_all();
    return m_done.wait_for(lock, bound, [&] { return m_queue.empty() && !m_writing; });
}

bool CDriveKeeper::keepNow(std::chrono::milliseconds bound) {
    {
        std::lock_guard lock(m_lock);
        cutLocked(nowMsLocked());
        // The next periodic cut is counted from now, so another cut does not follow right after
        // this one.
        if (m_visitId != 0)
            m_nextCut = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_chunkMs);
    }
    return flush(bound);
}

int CDriveKeeper::chunksWritten() const {
    std::lock_guard lock(m_lock);
    return m_written;
}

bool CDriveKeeper::usable() const {
    std::lock_guard lock(m_lock);
    return !m_failed;
}

void CDriveKeeper::run() {
    std::unique_lock lock(m_lock);
    for (;;) {
        if (m_queue.empty()) {
            if (m_stop)
                break;
            if (m_visitId != 0) {
                // The cut is due: queue it, move the deadline, and loop straight on to write it.
                if (std::chrono::steady_clock::now() >= m_nextCut) {
                    cutLocked(nowMsLocked());
                    m_nextCut = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_chunkMs);
                    continue;
                }
                // Returns at m_nextCut or on a notify; the loop then checks everything again.
                m_wake.wait_until(lock, m_nextCut);
            } else {
                m_wake.wait(lock);
            }
            continue;
        }
        SChunk chunk = std::move(m_queue.front());
        m_queue.pop_front();
        m_writing = true;
        // The lock is released while writing, so keep on the polling thread never waits for zlib
        // or the file.
        lock.unlock();
        write(chunk);
        lock.lock();
        m_writing = false;
        m_done.notify_all();
    }
    // A last notify, so a flush still waiting when the thread stops is woken.
    m_done.notify_all();
}

void CDriveKeeper::write(SChunk& chunk) {
    // Only this thread touches m_db and reads m_failed's writes; m_failed is
    // read by others under the lock.
    bool failed;
    {
        std::lock_guard lock(m_lock);
        failed = m_failed;
    }
    if (failed)
        return;
    TDrive drive;
    drive.reserve(chunk.samples.size());
    for (const SRaw& raw : chunk.samples)
        drive.push_back({raw.ms, diagRecordOf(raw.sample, raw.settings)});
    // The raw samples are freed before the slower database work.
    chunk.samples = {};
    try {
        if (!m_db) {
            auto db = std::make_unique<CWorkshopDb>();
            db->setBusyTimeoutMs(kKeeperBusyMs);
            // The connection is opened on the first chunk, on an existing file only.
            db->openExisting(m_path, false);
            m_db = std::move(db);
        }
        const bool kept = m_db->addDriveChunk(chunk.visitId, chunk.fromMs, chunk.toMs, drive, m_keepMs);
        std::lock_guard lock(m_lock);
        // A chunk counts only when addDriveChunk reports that it was kept.
        m_written += kept ? 1 : 0;
    } catch (const CWorkshopError& e) {
        // Said once; device work goes on. A file another program holds loses
        // this chunk only; anything else ends the keeping for this run.
        const bool busy = e.kind() == CWorkshopError::EKind::Busy;
        if (!m_told)
            q385log::warn("workshop database {}: the drive of visit {} is not kept{}: {}", m_path, chunk.visitId,
                          busy ? " while the file is busy" : "", e.what());
        m_told = true;
        // Busy leaves the connection open and m_failed unset, so the next chunk tries again.
        if (busy)
            return;
        m_db.reset();
        std::lock_guard lock(m_lock);
        m_failed = true;
    }
}
