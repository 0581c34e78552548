#include "workshop/workshoprecord.h"

#include <sys/stat.h>

#include "lang/messages.h"
#include "lang/translate.h"
#include "log/log.h"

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

std::string workshopBackupChangedText(int64_t visitId, const std::string& keptSha256, const std::string& nowSha256) {
    return translateMessage(msg::kBackupAltered) + std::to_string(visitId) + translateMessage(msg::kBackupAlteredKept) +
           keptSha256 + translateMessage(msg::kBackupAlteredNow) + nowSha256 + ".\n" +
           translateMessage(msg::kBackupAlteredNothing);
}

namespace {

// The way out of a record that stopped: a file that is busy, newer or not
// ours was left as it was, and has its own way out.
std::string noticeWayOut(const CWorkshopError& error) {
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

CWorkshopRecord::CWorkshopRecord(std::string path, std::string program, WorkshopNotice notice)
    : m_path(std::move(path)), m_program(std::move(program)), m_notice(std::move(notice)) {}

CWorkshopRecord::~CWorkshopRecord() {
    disconnected();
}

bool CWorkshopRecord::ready() {
    if (m_db && m_db->isOpen())
        return true;
    if (m_path.empty())
        return false;
    try {
        auto db = std::make_unique<CWorkshopDb>();
        CWorkshopDb::SOpenResult opened = db->open(m_path);
        m_db = std::move(db);
        m_failed = false;
        if (!opened.damagedMovedTo.empty() && m_notice) {
            m_notice(translateMessage(msg::kWorkshopMovedAside) + opened.damagedMovedTo + "\n" +
                     translateMessage(msg::kWorkshopNewStarted));
        }
        return true;
    } catch (const CWorkshopError& e) {
        fail(e, "open");
        m_db.reset();
        return false;
    }
}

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

void CWorkshopRecord::connected(const SWorkshopController& controller, const std::string& port) {
    if (m_visitId != 0 && controller.serial == m_serial && m_db) {
        // The same controller again (a reconnection, the restart after a
        // firmware update): the same visit, the controller brought up to date.
        try {
            m_db->upsertController(controller, workshopNow());
        } catch (const CWorkshopError& e) {
            fail(e, "recording the controller");
        }
        return;
    }
    if (m_visitId != 0)
        disconnected();
    if (!ready())
        return;
    try {
        const int64_t now = workshopNow();
        m_db->upsertController(controller, now);
        m_visitId = m_db->beginVisit(controller.serial, now, m_program, port, controller.firmware);
        m_serial = controller.serial;
    } catch (const CWorkshopError& e) {
        m_visitId = 0;
        fail(e, "recording the visit");
    }
}

void CWorkshopRecord::disconnected() {
    if (m_visitId == 0 || !m_db)
        return;
    const int64_t visit = m_visitId;
    m_visitId = 0;
    try {
        m_db->endVisit(visit, workshopNow());
    } catch (const CWorkshopError& e) {
        fail(e, "ending the visit");
    }
}

void CWorkshopRecord::event(const std::string& kind, bool ok, const std::string& detail) {
    if (m_visitId == 0 || !m_db)
        return;
    try {
        m_db->addEvent(m_visitId, workshopNow(), kind, ok, detail);
    } catch (const CWorkshopError& e) {
        fail(e, "recording an event");
    }
}

void CWorkshopRecord::backupMade(const std::string& path, const std::string& content) {
    if (m_visitId == 0 || !m_db)
        return;
    try {
        m_db->addBackup(m_visitId, workshopNow(), path, content, path + " sha256 " + workshopSha256(content));
    } catch (const CWorkshopError& e) {
        fail(e, "keeping the backup");
    }
}

void CWorkshopRecord::snapshot(const std::string& ssfText) {
    if (m_visitId == 0 || !m_db)
        return;
    try {
        m_db->setSnapshot(m_visitId, workshopNow(), ssfText);
    } catch (const CWorkshopError& e) {
        fail(e, "keeping the settings");
    }
}
