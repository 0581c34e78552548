/*
 * Turns the program's connection events into rows of the workshop database through CWorkshopDb,
 * and its failures into text for the user. CWorkshopRecord opens the database on the first
 * connection, holds one visit id for the connected controller, and pairs started work with its
 * completed event. When a write waits out the busy time-out, the rest of the entries are held in
 * m_kept, and flush writes them on disconnection with a short wait. Only the first failure of a
 * record is told through the notice callback; every failure is logged. The drive keeper is made
 * once and told when each visit begins and ends.
 */
#include "workshop/workshoprecord.h"

#include <sys/stat.h>

#include "lang/messages.h"
#include "lang/translate.h"
#include "log/log.h"
#include "platform/registry.h"

// Picks the user's reason by the error's kind. Newer adds the file's schema version and the one
// this program knows. NotAFile picks by file type, and NotOurs by ENotOurs. CannotOpen and Other
// fall through to the generic text after the switch.
std::string workshopReasonText(const CWorkshopError& error) {
    switch (error.kind()) {
    case CWorkshopError::EKind::ReadOnly:
        return translateMessage(msg::kWorkshopReadOnly);
    case CWorkshopError::EKind::Full:
        return translateMessage(msg::kWorkshopFull);
    case CWorkshopError::EKind::Damaged:
        return translateMessage(msg::kWorkshopDamaged);
    case CWorkshopError::EKind::Busy:
        return translateMessage(msg::kWorkshopBusy);
    case CWorkshopError::EKind::Newer:
        return translateMessage(msg::kWorkshopNewerSchema) + std::to_string(error.detail()) +
               translateMessage(msg::kWorkshopSchemaKnown) + std::to_string(CWorkshopDb::kSchemaVersion);
    case CWorkshopError::EKind::NotAFile:
        // detail holds st_mode & S_IFMT, so it compares straight with the S_IF* constants; any
        // other type, such as a socket, gets the default text.
        switch (static_cast<mode_t>(error.detail())) {
        case S_IFIFO:
            return translateMessage(msg::kWorkshopIsFifo);
        case S_IFDIR:
            return translateMessage(msg::kWorkshopIsDirectory);
        case S_IFCHR:
        case S_IFBLK:
            return translateMessage(msg::kWorkshopIsDevice);
        default:
            return translateMessage(msg::kFileNotRegular);
        }
    case CWorkshopError::EKind::NotOurs:
        // kOtherSqlite and any unknown detail share the other-SQLite text.
        switch (error.detail()) {
        case CWorkshopError::kNotSqlite:
            return translateMessage(msg::kWorkshopNotSqlite);
        case CWorkshopError::kUnreadableSqlite:
            return translateMessage(msg::kWorkshopUnreadableSqlite);
        default:
            return translateMessage(msg::kWorkshopOtherSqlite);
        }
    case CWorkshopError::EKind::CannotOpen:
    case CWorkshopError::EKind::Other:
        break;
    }
    return translateMessage(msg::kWorkshopCannotOpen);
}

// The advice shown after the reason; ReadOnly, Full, CannotOpen and Other share the generic advice
// after the switch.
std::string workshopWayOutText(const CWorkshopError& error) {
    switch (error.kind()) {
    case CWorkshopError::EKind::Busy:
        return translateMessage(msg::kWorkshopBusyAdvice);
    case CWorkshopError::EKind::Newer:
        return translateMessage(msg::kWorkshopNewerAdvice);
    case CWorkshopError::EKind::NotAFile:
    case CWorkshopError::EKind::NotOurs:
        return translateMessage(msg::kWorkshopNotOursAdvice);
    case CWorkshopError::EKind::Damaged:
        return translateMessage(msg::kWorkshopDamagedAdvice);
    case CWorkshopError::EKind::ReadOnly:
    case CWorkshopError::EKind::Full:
    case CWorkshopError::EKind::CannotOpen:
    case CWorkshopError::EKind::Other:
        break;
    }
    return translateMessage(msg::kWorkshopCannotOpenAdvice);
}

// The text runs in the order of the calls: the visit id, the kept hash, the current hash with a
// line break, then the closing message.
CNotice workshopBackupChangedNotice(int64_t visitId, const std::string& keptSha256, const std::string& nowSha256) {
    CNotice n(msg::kBackupAltered, EMsgIcon::Error);
    n.verbatim(std::to_string(visitId)).message(msg::kBackupAlteredKept).verbatim(keptSha256);
    n.message(msg::kBackupAlteredNow).verbatim(nowSha256 + ".\n").message(msg::kBackupAlteredNothing);
    return n;
}

std::string workshopBackupChangedText(int64_t visitId, const std::string& keptSha256, const std::string& nowSha256) {
    return noticeText(workshopBackupChangedNotice(visitId, keptSha256, nowSha256));
}

namespace {

// The way out of a record that stopped: a file that is busy, newer or not
// ours was left as it was, and has its own way out.
std::string noticeWayOut(const CWorkshopError& error) {
    // For these four kinds the file was left as it was, so the text says the work goes on and adds
    // that kind's own advice; any other kind says the work was not recorded.
    switch (error.kind()) {
    case CWorkshopError::EKind::Busy:
    case CWorkshopError::EKind::Newer:
    case CWorkshopError::EKind::NotAFile:
    case CWorkshopError::EKind::NotOurs:
        return translateMessage(msg::kWorkshopWorkGoesOn) + workshopWayOutText(error);
    default:
        return translateMessage(msg::kWorkshopNotRecordedWayOut);
    }
}

}  // namespace

// Only 1 to 4 digits up to 1440 (one day) are taken; anything else keeps kDefaultJoinMinutes. The
// length check keeps stoll from overflowing. Example: "30" gives 1800 s, while "2000", "-5" or ""
// give the default. "0" gives 0, and then joinVisit never joins.
int64_t CWorkshopRecord::joinSecondsOfRun() {
    const std::optional<std::string> text = CRegistryStore().getString("Visit Join Minutes");
    int64_t minutes = kDefaultJoinMinutes;
    if (text && !text->empty() && text->size() <= 4 &&
        text->find_first_not_of("0123456789") == std::string::npos && std::stoll(*text) <= 1440)
        minutes = std::stoll(*text);
    return minutes * 60;
}

CWorkshopRecord::CWorkshopRecord(std::string path, std::string program, WorkshopNotice notice)
    : m_path(std::move(path)), m_program(std::move(program)), m_notice(std::move(notice)) {}

// disconnected ends an open visit, and its Ended entry calls m_keeper->end(), so it must run while
// the keeper still exists.
CWorkshopRecord::~CWorkshopRecord() {
    disconnected();
    // Its thread writes what is left of the drive before it goes.
    m_keeper.reset();
}

// Null when the record has no path.
IDriveSink* CWorkshopRecord::driveSink() {
    // Made before the first visit: the sink the device holds stays the same
    // object for the record's life.
    if (!m_keeper && !m_path.empty())
        m_keeper = std::make_unique<CDriveKeeper>(m_path, CDriveKeeper::keepMsOfRun(), CDriveKeeper::chunkMsOfRun());
    return m_keeper.get();
}

// Without a keeper there is nothing to keep, which counts as done.
bool CWorkshopRecord::keepDriveNow(std::chrono::milliseconds bound) {
    return m_keeper ? m_keeper->keepNow(bound) : true;
}

// Opens the database at most once while it stays open. An empty path means recording is off:
// false, with no notice. With throwBusy, a Busy failure goes up to record, which then keeps
// entries in memory, instead of being counted as a failure.
bool CWorkshopRecord::ready(bool throwBusy) {
    if (m_db && m_db->isOpen())
        return true;
    if (m_path.empty())
        return false;
    try {
        // m_db takes the object only after open succeeded, so m_db never holds a connection whose
        // open failed.
        auto db = std::make_unique<CWorkshopDb>();
        db->setBusyTimeoutMs(m_waitMs);
        CWorkshopDb::SOpenResult opened = db->open(m_path);
        m_db = std::move(db);
        m_failed = false;
        if (!opened.damagedMovedTo.empty() && m_notice) {
            m_notice(translateMessage(msg::kWorkshopMovedAside) + opened.damagedMovedTo + "\n" +
                     translateMessage(msg::kWorkshopNewStarted));
        }
        return true;
    } catch (const CWorkshopError& e) {
        m_db.reset();
        if (throwBusy && e.kind() == CWorkshopError::EKind::Busy)
            throw;
        fail(e, "open");
        return false;
    }
}

// Every failure is logged, but m_told lets only the first one reach the notice callback.
void CWorkshopRecord::fail(const CWorkshopError& error, const char* during) {
    q385log::info("workshop database: {} failed: {}", during, error.what());
    m_failed = true;
    if (m_told)
        return;
    m_told = true;
    if (m_notice)
        m_notice(translateMessage(msg::kWorkshopNotRecorded) + workshopReasonText(error) + " (" + m_path + ").\n" +
                 noticeWayOut(error));
}

// The words the log uses for what was being written.
const char* CWorkshopRecord::during(SEntry::EWhat what) {
    switch (what) {
    case SEntry::EWhat::Connected: return "recording the visit";
    case SEntry::EWhat::Started: return "recording the work begun";
    case SEntry::EWhat::Event: return "recording an event";
    case SEntry::EWhat::Backup: return "keeping the backup";
    case SEntry::EWhat::Snapshot: return "keeping the settings";
    case SEntry::EWhat::Ended: return "ending the visit";
    }
    return "recording";
}

// Applies one entry to the database. Any CWorkshopError goes up to record or flush, which decide
// whether to keep or drop the entry.
void CWorkshopRecord::write(const SEntry& e) {
    using W = SEntry::EWhat;
    int64_t startedOfVisit = 0;
    switch (e.what) {
    case W::Connected:
        if (m_visitId != 0) {
            // The same controller again (a reconnection, the restart after a
            // firmware update): the same visit, the controller brought up to date.
            m_db->upsertController(e.controller, e.time);
            return;
        }
        if (!ready(true))
            return;
        m_db->upsertController(e.controller, e.time);
        // A visit of this program busy within the window goes on; otherwise a new visit starts.
        // startedOfVisit is the start the drive's clock counts from: the joined visit's own start,
        // not this moment.
        if (const auto joined = m_db->joinVisit(e.controller.serial, m_program, e.time, m_joinSeconds)) {
            // The controller's visit of a moment ago goes on; its drive's clock too.
            m_visitId = joined->visitId;
            startedOfVisit = joined->started;
        } else {
            m_visitId = m_db->beginVisit(e.controller.serial, e.time, m_program, e.port, e.controller.firmware);
            startedOfVisit = e.time;
        }
        // The drive is kept with the visit from now on.
        if (!m_keeper)
            m_keeper = std::make_unique<CDriveKeeper>(m_path, CDriveKeeper::keepMsOfRun(), CDriveKeeper::chunkMsOfRun());
        m_keeper->begin(m_visitId, startedOfVisit);
        return;
    // The started event's id is kept by kind with its visit, so the completion finishes it in that
    // visit even if another visit began since. A second start of the same kind replaces the map
    // entry.
    case W::Started:
        if (m_visitId != 0 && m_db)
            m_started[e.kind] = {m_db->startEvent(m_visitId, e.time, e.kind, e.text), m_visitId};
        return;
    case W::Event:
        if (auto it = m_started.find(e.kind); it != m_started.end() && m_db) {
            // Completed in the visit it was begun in.
            m_db->finishEvent(it->second.eventId, it->second.visitId, e.time, e.kind, e.ok, e.text);
            m_started.erase(it);
            return;
        }
        // A plain event with no started counterpart; outside a visit it is dropped.
        if (m_visitId != 0 && m_db)
            m_db->addEvent(m_visitId, e.time, e.kind, e.ok, e.text);
        return;
    case W::Backup:
        // The event's detail holds the backup's path and the SHA-256 of its content: "<path>
        // sha256 <64 hex digits>".
        if (m_visitId != 0 && m_db)
            m_db->addBackup(m_visitId, e.time, e.text, e.content, e.text + " sha256 " + workshopSha256(e.content));
        return;
    case W::Snapshot:
        if (m_visitId != 0 && m_db)
            m_db->setSnapshot(m_visitId, e.time, e.text);
        return;
    case W::Ended:
        // The drive's last chunk goes first: the visit it belongs to ends.
        if (m_keeper)
            m_keeper->end();
        if (m_visitId != 0 && m_db)
            m_db->endVisit(m_visitId, e.time);
        // Cleared even without a database, so the next Connected begins or joins a visit afresh.
        m_visitId = 0;
        return;
    }
}

// The time is stamped here, so an entry kept in memory is written later with the time it happened.
// Once one write has waited out the time-out, m_busy sends every later entry to m_kept without
// trying, so a run waits the full time-out only once.
void CWorkshopRecord::record(SEntry entry) {
    entry.time = workshopNow();
    if (!m_busy) {
        try {
            write(entry);
            return;
        } catch (const CWorkshopError& e) {
            if (e.kind() != CWorkshopError::EKind::Busy) {
                // A visit that could not be ended is over all the same.
                if (entry.what == SEntry::EWhat::Ended)
                    m_visitId = 0;
                // Other failures are told, and the entry is dropped, not kept.
                fail(e, during(entry.what));
                return;
            }
            // Waited once: the rest of the run's record waits in memory.
            q385log::info("workshop database: {} waited out the busy time-out ({}); the record is kept until "
                          "the end of the visit",
                          during(entry.what), e.what());
            m_busy = true;
        }
    }
    // Work that was begun and is now complete is kept as its one event.
    if (entry.what == SEntry::EWhat::Event)
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
            if (it->what == SEntry::EWhat::Started && it->kind == entry.kind) {
                // Only the first started entry of that kind is dropped; the completed entry then
                // stands alone and is written as one event.
                m_kept.erase(it);
                break;
            }
    m_kept.push_back(std::move(entry));
}

// The time-out is kept for later opens in ready and also applied to an open connection; a failure
// here is only logged.
void CWorkshopRecord::setWait(int ms) {
    m_waitMs = ms;
    try {
        if (m_db)
            m_db->setBusyTimeoutMs(ms);
    } catch (const CWorkshopError& e) {
        q385log::info("workshop database: setting the busy time-out failed: {}", e.what());
    }
}

// Writes what a busy stretch kept in memory. It does nothing unless busy. The swap empties m_kept
// before the writes.
void CWorkshopRecord::flush() {
    if (!m_busy || m_kept.empty())
        return;
    std::vector<SEntry> kept;
    kept.swap(m_kept);
    // Written now only if the file is free: no second whole wait.
    setWait(kEndWaitMs);
    for (const SEntry& entry : kept) {
        try {
            write(entry);
        } catch (const CWorkshopError& e) {
            // Any failure drops the rest of the batch. Clearing the visit and the started work
            // makes the next connection begin or join a visit of its own, and keeps later events
            // from finishing work of this batch.
            m_visitId = 0;
            m_started.clear();
            // A failure other than busy ends the busy state and restores the full time-out, so the
            // next visit writes directly again.
            if (e.kind() != CWorkshopError::EKind::Busy) {
                m_busy = false;
                setWait(CWorkshopDb::kBusyTimeoutMs);
                fail(e, during(entry.what));
                return;
            }
            // Still held: this visit is not recorded, and the rest of the run
            // is kept as this visit was, without waiting again.
            q385log::info("workshop database: still busy at the end of the visit ({}); {} records not written",
                          e.what(), kept.size());
            m_failed = true;
            if (!m_told && m_notice) {
                m_told = true;
                m_notice(translateMessage(msg::kWorkshopBusyEventsLost) + m_path + "\n" +
                         translateMessage(msg::kWorkshopBusyEventsLostWayOut));
            }
            return;
        }
    }
    // Everything was written: entries go straight to the database again, with the full time-out.
    m_busy = false;
    m_failed = false;
    setWait(CWorkshopDb::kBusyTimeoutMs);
}

void CWorkshopRecord::connected(const SWorkshopController& controller, const std::string& port) {
    // Another controller's visit ends first; the same controller again stays in its visit.
    if (m_visitOpen && controller.serial != m_serial)
        disconnected();
    // m_visitOpen follows the connection itself. m_visitId is set only once the database accepted
    // the visit, so entries are recorded in memory or dropped even when the file could not be
    // opened.
    m_visitOpen = true;
    m_serial = controller.serial;
    SEntry e(SEntry::EWhat::Connected);
    e.controller = controller;
    e.port = port;
    record(std::move(e));
}

void CWorkshopRecord::disconnected() {
    if (m_visitOpen) {
        m_visitOpen = false;
        record(SEntry(SEntry::EWhat::Ended));
    }
    flush();
}

void CWorkshopRecord::event(const std::string& kind, bool ok, const std::string& detail) {
    // An event counts inside an open visit, or as the completion of work begun earlier; m_started
    // is not cleared on disconnection, so such work still finishes in its own visit.
    if (!m_visitOpen && !m_started.count(kind))
        return;
    SEntry e(SEntry::EWhat::Event);
    e.kind = kind;
    e.ok = ok;
    e.text = detail;
    record(std::move(e));
}

void CWorkshopRecord::eventStarted(const std::string& kind, const std::string& detail) {
    // Work begun outside an open visit is not recorded.
    if (!m_visitOpen)
        return;
    SEntry e(SEntry::EWhat::Started);
    e.kind = kind;
    e.text = detail;
    record(std::move(e));
}

void CWorkshopRecord::backupMade(const std::string& path, const std::string& content) {
    // Backups made outside an open visit are not recorded.
    if (!m_visitOpen)
        return;
    SEntry e(SEntry::EWhat::Backup);
    e.text = path;
    e.content = content;
    record(std::move(e));
}

void CWorkshopRecord::snapshot(const std::string& ssfText) {
    // A snapshot outside an open visit is not kept.
    if (!m_visitOpen)
        return;
    SEntry e(SEntry::EWhat::Snapshot);
    e.text = ssfText;
    record(std::move(e));
}
