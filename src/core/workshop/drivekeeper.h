#pragma once
// The keeper of drives: the live samples of a visit, kept with it in the
// workshop database (CWorkshopDb::addDriveChunk).
//
// The polling thread hands it each sample (IDriveSink::keep): a copy into
// memory under a short lock, timed in ms since the visit began. A thread of
// the keeper's own cuts a chunk every chunk period (30 s: a crash loses at
// most that), converts and compresses it and writes it through a connection
// of its own, so that neither the polling nor the user interface waits for
// zlib or the file. The end of the visit hands over the last chunk; the
// keeper's end writes what is left (its destructor waits for that).
//
// When the database cannot be used the keeper says so once in the log and
// goes on dropping chunks; device work never notices.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "link/drivesink.h"
#include "workshop/drivesample.h"

class CWorkshopDb;

class CDriveKeeper final : public IDriveSink {
public:
    static constexpr int64_t kChunkMs = 30000;
    // How much of each visit is kept unless the configuration says otherwise.
    static constexpr int kDefaultKeepMinutes = 120;
    // A pause in the samples longer than this is no driving: the chunk's span ends there.
    static constexpr int64_t kGapMs = 1000;

    // The database at `path`; keepMs: the newest span kept per visit;
    // chunkMs: the chunk period.
    CDriveKeeper(std::string path, int64_t keepMs, int64_t chunkMs = kChunkMs);
    // Writes what is left and ends the keeper's thread.
    ~CDriveKeeper() override;
    CDriveKeeper(const CDriveKeeper&) = delete;
    CDriveKeeper& operator=(const CDriveKeeper&) = delete;

    // The chunk period of a run: kChunkMs, or for tests only the environment's
    // Q385_DRIVE_CHUNK_MS (100 ms to 10 min), so that a test sees chunks
    // written in seconds.
    static int64_t chunkMsOfRun();
    // The span kept per visit by the configuration ("Drive Keep Minutes" in the
    // registry, 1 to 1440; else kDefaultKeepMinutes), ms.
    static int64_t keepMsOfRun();

    // The visit whose samples are kept from now on, which began at
    // `startedUtc` (UTC seconds): sample times count from there. The same
    // visit again (a reconnection) goes on with its clock.
    void begin(int64_t visitId, int64_t startedUtc);
    // The visit ended: its last chunk is handed to the keeper's thread.
    void end();
    // Waits (at most `bound`) until every chunk handed over is written or given up.
    bool flush(std::chrono::milliseconds bound);
    // The samples of the open chunk handed over now, without waiting for the
    // chunk period, and written (waits at most `bound`): the drive in the
    // database then reaches the newest sample. Any thread; the visit goes on,
    // its next chunk continuing this one's span.
    bool keepNow(std::chrono::milliseconds bound);

    // IDriveSink: on the polling thread.
    void keep(const CDiag& sample, const SDiagSettings& settings) override;

    // Chunks written and given up so far (the benchmark and tests).
    int chunksWritten() const;
    // False once the database turned out unusable (said in the log once).
    bool usable() const;

private:
    struct SRaw {
        int64_t ms;
        CDiag sample;
        SDiagSettings settings;
    };
    struct SChunk {
        int64_t visitId = 0;
        int64_t fromMs = 0;
        int64_t toMs = 0;
        std::vector<SRaw> samples;
    };
    // Under m_lock: the open chunk handed over as it stands (nothing when empty).
    void cutLocked(int64_t nowMs);
    int64_t nowMsLocked() const;
    void run();
    void write(SChunk& chunk);

    const std::string m_path;
    const int64_t m_keepMs;
    const int64_t m_chunkMs;

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    bool m_stop = false;
    int64_t m_visitId = 0;
    std::chrono::steady_clock::time_point m_origin;  // the visit's start on the steady clock
    SChunk m_open;                                   // the samples since the last cut
    int64_t m_lastCutMs = -1;                        // where the last chunk ended
    std::chrono::steady_clock::time_point m_nextCut;
    std::deque<SChunk> m_queue;  // cut, not yet written
    bool m_writing = false;
    int m_written = 0;
    bool m_failed = false;

    // Only the keeper's thread uses the connection and m_told.
    std::unique_ptr<CWorkshopDb> m_db;
    bool m_told = false;
    std::thread m_thread;
};
