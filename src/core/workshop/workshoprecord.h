#pragma once
// The workshop record: what the document tells the workshop database about a
// connection while it works, through a small interface. The document owns one
// record object; it calls it when a connection is made and ended, and after
// each piece of device work (reads, writes, the backup, calibration, the map,
// corrections, error codes, firmware, factory reset, inspection, installation
// data). Demonstration mode records nothing.
//
// The record never stands in the way of device work: every call returns at
// once whatever happens to the database. When the database cannot be opened
// or written (read-only directory, disk full, damaged file) the user is told
// once, through the notice given, what happened to the record; the reason
// goes to the log; device work goes on. A damaged file of ours is moved aside
// under a dated name (see CWorkshopDb::open) and a new one started; the notice
// names where the old one is. A file that is busy, of a newer schema or not
// ours is left as it was, and the notice says which with its own way out.
//
// A database another program holds costs one wait: once a record ran out of
// the busy time-out, the rest of the run's record is kept in memory and
// written at the end of the visit (or of the record) if the file is free
// then, without waiting again; else the user is told once that it was not
// recorded.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/notice.h"
#include "workshop/drivekeeper.h"
#include "workshop/workshopdb.h"

class IWorkshopRecord {
public:
    virtual ~IWorkshopRecord() = default;

    // A connection to a controller was made (its identity read): the
    // controller is added or brought up to date and a visit begun on `port`.
    // The same controller again while its visit is open (a reconnection) stays
    // in that visit; a visit of another controller is ended first.
    virtual void connected(const SWorkshopController& controller, const std::string& port) = 0;
    // The connection ended (closed, lost, the program ends): the visit's end time.
    virtual void disconnected() = 0;
    // One event of the visit (workshop_kind), with its outcome and a detail
    // in plain words. Nothing while no visit is open.
    virtual void event(const std::string& kind, bool ok, const std::string& detail) = 0;
    // Work on the controller begins (a write, a firmware update, a factory
    // reset): its event is kept at once as begun, naming what is being done, so
    // that a run cut where nothing can catch it (SIGKILL, the power) leaves it
    // in the visit as unfinished. The next event of that kind completes it.
    virtual void eventStarted(const std::string& kind, const std::string& detail) {
        (void)kind;
        (void)detail;
    }
    // The backup file made before a write: its content kept with the visit,
    // with a "backup" event naming the file and its SHA-256.
    virtual void backupMade(const std::string& path, const std::string& content) = 0;
    // The settings (.ssf text) of a full read of the controller in this visit.
    virtual void snapshot(const std::string& ssfText) = 0;

    // The visit being recorded; 0 when none (not connected, or not recording).
    virtual int64_t visitId() const = 0;
    // The database file the record writes (the window's workshop screen opens
    // it too); empty when there is none.
    virtual std::string databasePath() const = 0;
    // False once the database turned out unusable in this run.
    virtual bool usable() const = 0;
    // Where the live samples of the visit go to be kept with it (the device
    // hands each one over on its polling thread); none: no drive is kept. The
    // same object for the record's life; samples outside a visit are dropped.
    virtual IDriveSink* driveSink() { return nullptr; }
    // The samples handed to the sink so far written into the database now
    // (waits at most `bound`); false when that did not finish in time. A
    // record that keeps no drive has nothing pending.
    virtual bool keepDriveNow(std::chrono::milliseconds bound) {
        (void)bound;
        return true;
    }
};

// A failure of the database in the user's words: what it is (a phrase that
// continues a sentence: "the disk is full", "made by a newer version of the
// program: schema 7, this program knows 1") and the way out of it (whole
// sentences: close the other program, use the newer version, name another
// file with --db ...).
std::string workshopReasonText(const CWorkshopError& error);
std::string workshopWayOutText(const CWorkshopError& error);

// A kept backup whose content no longer has the SHA-256 kept with it, refused:
// "The settings backup of visit N has changed since it was kept: SHA-256 kept
// K, now F.\nNothing was written to the controller; choose another backup."
// The notice (an error) for the UI host; the text as the current language says it.
CNotice workshopBackupChangedNotice(int64_t visitId, const std::string& keptSha256, const std::string& nowSha256);
std::string workshopBackupChangedText(int64_t visitId, const std::string& keptSha256, const std::string& nowSha256);

// What a record says to the user: one translated text, once per run.
using WorkshopNotice = std::function<void(const std::string& text)>;

// The record over a CWorkshopDb on `path` (opened at the first connection).
// `program` is "q385" or "q385ctl".
class CWorkshopRecord : public IWorkshopRecord {
public:
    CWorkshopRecord(std::string path, std::string program, WorkshopNotice notice = {});
    ~CWorkshopRecord() override;

    void connected(const SWorkshopController& controller, const std::string& port) override;
    void disconnected() override;
    void event(const std::string& kind, bool ok, const std::string& detail) override;
    void eventStarted(const std::string& kind, const std::string& detail) override;
    void backupMade(const std::string& path, const std::string& content) override;
    void snapshot(const std::string& ssfText) override;
    int64_t visitId() const override { return m_visitId; }
    std::string databasePath() const override { return m_path; }
    bool usable() const override { return !m_failed; }
    IDriveSink* driveSink() override;
    bool keepDriveNow(std::chrono::milliseconds bound) override;

    void setNotice(WorkshopNotice notice) { m_notice = std::move(notice); }
    // A connection made at most this long after the controller's last visit
    // of the same program was last busy goes on in that visit (q385ctl: one
    // car's commands of a morning are one visit); 0 (the default): every
    // connection begins its own.
    void setJoinSeconds(int64_t seconds) { m_joinSeconds = seconds; }
    // The join of q385ctl's connections by the configuration ("Visit Join
    // Minutes" in the registry, 0 to 1440, 0: never; else kDefaultJoinMinutes), s.
    static constexpr int64_t kDefaultJoinMinutes = 30;
    static int64_t joinSecondsOfRun();

private:
    // One piece of the record, as it is written or kept while the file is busy.
    struct SEntry {
        enum class EWhat { Connected, Started, Event, Backup, Snapshot, Ended };
        explicit SEntry(EWhat w) : what(w) {}
        EWhat what;
        int64_t time = 0;
        SWorkshopController controller;  // Connected
        std::string port;                // Connected
        std::string kind;                // Started, Event
        bool ok = false;                 // Event
        std::string text;                // the detail, the backup's path, the snapshot
        std::string content;             // Backup
    };
    // Writes the entry now, or keeps it while the file is busy.
    void record(SEntry entry);
    // Writes one entry; throws CWorkshopError.
    void write(const SEntry& entry);
    // The entries kept while the file was busy, written now if it is free
    // (without waiting for it); else said once that they were not recorded.
    void flush();
    // How long the database waits for a busy file from now on.
    void setWait(int ms);
    // Opens the database when it is not yet; false when it cannot be used.
    // A busy file throws (CWorkshopError) when `throwBusy` is set.
    bool ready(bool throwBusy = false);
    // A failure of the database: logged, said once, the record given up.
    void fail(const CWorkshopError& error, const char* during);
    static const char* during(SEntry::EWhat what);

    std::string m_path;
    std::string m_program;
    WorkshopNotice m_notice;
    std::unique_ptr<CWorkshopDb> m_db;
    bool m_failed = false;
    bool m_told = false;
    int64_t m_visitId = 0;
    int64_t m_joinSeconds = 0;
    std::string m_serial;
    // A visit is open in this run (written, or kept in memory while the file is busy).
    bool m_visitOpen = false;
    // Work begun and not yet completed, by kind: its event and visit.
    struct SStarted {
        int64_t eventId = 0;
        int64_t visitId = 0;
    };
    std::map<std::string, SStarted> m_started;
    // Once the file stayed busy for a whole time-out: the run's record, kept.
    bool m_busy = false;
    std::vector<SEntry> m_kept;
    // How long a record waits for a busy file: the busy time-out, and at the
    // end of a kept record only a moment.
    static constexpr int kEndWaitMs = 200;
    int m_waitMs = CWorkshopDb::kBusyTimeoutMs;
    // The drive of the visit being recorded; made with the first visit.
    std::unique_ptr<CDriveKeeper> m_keeper;
};
