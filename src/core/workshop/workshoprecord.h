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

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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
    void backupMade(const std::string& path, const std::string& content) override;
    void snapshot(const std::string& ssfText) override;
    int64_t visitId() const override { return m_visitId; }
    std::string databasePath() const override { return m_path; }
    bool usable() const override { return !m_failed; }

    void setNotice(WorkshopNotice notice) { m_notice = std::move(notice); }

private:
    // Opens the database when it is not yet; false when it cannot be used.
    bool ready();
    // A failure of the database: logged, said once, the record given up.
    void fail(const CWorkshopError& error, const char* during);

    std::string m_path;
    std::string m_program;
    WorkshopNotice m_notice;
    std::unique_ptr<CWorkshopDb> m_db;
    bool m_failed = false;
    bool m_told = false;
    int64_t m_visitId = 0;
    std::string m_serial;
};
