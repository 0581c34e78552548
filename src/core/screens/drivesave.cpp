/*
 * Writes a span of the current visit's kept drive to a recording file. saveKeptDrive first asks
 * the record to keep its pending samples, waiting at most keepBound. It then reads the visit's
 * chunk spans from the workshop database to find the newest sample's time. From there it reads
 * back the span's length and writes those samples with writeDriveRecording. Every outcome carries
 * a notice for the window. A keeper that was late does not stop the file; it turns the notice into
 * a warning.
 */
#include "screens/drivesave.h"

#include <algorithm>
#include <cstdio>

#include "lang/messages.h"
#include "platform/regularfile.h"
#include "workshop/drivelog.h"
#include "workshop/workshopdb.h"
#include "workshop/workshoprecord.h"

namespace {

// "m:ss" of a time since the visit's start.
std::string minutesSeconds(int64_t ms) {
    // Negative times count as 0. For example, 125500 ms gives 125 s, shown as "2:05".
    const int64_t s = std::max<int64_t>(ms, 0) / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
    return text;
}

}  // namespace

std::string_view driveSpanLabel(EDriveSpan span) {
    switch (span) {
    case EDriveSpan::Last5Min: return msg::kDriveSpanLast5;
    case EDriveSpan::Last15Min: return msg::kDriveSpanLast15;
    case EDriveSpan::Last30Min: return msg::kDriveSpanLast30;
    // WholeVisit falls through to the whole-visit label after the switch.
    case EDriveSpan::WholeVisit: break;
    }
    return msg::kDriveSpanWhole;
}

int64_t driveSpanMs(EDriveSpan span) {
    switch (span) {
    case EDriveSpan::Last5Min: return 5 * 60000;
    case EDriveSpan::Last15Min: return 15 * 60000;
    case EDriveSpan::Last30Min: return 30 * 60000;
    // WholeVisit falls through to 0, which saveKeptDrive takes as "read the whole drive".
    case EDriveSpan::WholeVisit: break;
    }
    return 0;
}

std::string keptDriveFileName(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    // Local time in a fixed-width "YYYYMMDD-HHMMSS" stamp, which fits the 32-byte buffer.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string("drive-") + stamp + ".tsv";
}

SDriveSave saveKeptDrive(IWorkshopRecord* record, EDriveSpan span, const std::string& path,
                         std::chrono::milliseconds keepBound) {
    using EOutcome = SDriveSave::EOutcome;
    SDriveSave r;
    // A null record gives visit 0. The || then stops before record is dereferenced, so a null
    // record ends as NoVisit.
    r.visitId = record ? record->visitId() : 0;
    if (r.visitId == 0 || record->databasePath().empty()) {
        r.outcome = EOutcome::NoVisit;
        r.notice = CNotice(msg::kDriveSaveNoVisit, EMsgIcon::Warning);
        return r;
    }
    // A keeper that misses the bound does not stop the save; it is only recorded for the notice.
    r.newestMissing = !record->keepDriveNow(keepBound);
    const std::string visit = std::to_string(r.visitId);
    TDrive drive;
    try {
        CWorkshopDb db;
        db.openExisting(record->databasePath(), true);
        const auto spans = db.driveChunkSpans(r.visitId);
        const int64_t lengthMs = driveSpanMs(span);
        // The last chunk is read to find the newest sample; start = max(end − length, 0). For
        // example, with the newest sample at 1,000,000 ms and 5 minutes, reading starts at 700,000
        // ms. A visit shorter than the span starts at 0.
        if (!spans.empty() && lengthMs > 0) {
            // The span ends at the newest sample (at the last chunk's end when
            // that chunk cannot be read).
            const TDrive last = db.drive(r.visitId, spans.back().first);
            const int64_t endMs = last.empty() ? spans.back().second : last.back().ms;
            drive = db.drive(r.visitId, std::max<int64_t>(endMs - lengthMs, 0));
        } else if (!spans.empty()) {
            drive = db.drive(r.visitId);
        }
    } catch (const CWorkshopError& e) {
        r.outcome = EOutcome::DatabaseFailed;
        r.notice = CNotice(msg::kWorkshopDbUnreadable, EMsgIcon::Error);
        r.notice.verbatim(workshopReasonText(e) + ": " + e.what() + "\n" + workshopWayOutText(e));
        return r;
    }
    // Empty when the visit has no chunks or the read found no samples; the notice names the visit.
    if (drive.empty()) {
        r.outcome = EOutcome::NoDrive;
        r.notice = CNotice(msg::kDriveNoneKept, EMsgIcon::Warning);
        r.notice.verbatim(visit + "\n").message(msg::kDriveSaveNoneYet);
        return r;
    }
    // The count and the first and last times are set before writing, so they are filled even when
    // the outcome is FileFailed.
    r.samples = drive.size();
    r.fromMs = drive.front().ms;
    r.toMs = drive.back().ms;
    const SFileResult written = writeDriveRecording(drive, false, path);
    if (!written.ok()) {
        r.outcome = EOutcome::FileFailed;
        r.notice = CNotice(msg::kDriveNotWritten, EMsgIcon::Error);
        r.notice.verbatim(fileProblemText(path, written));
        return r;
    }
    r.outcome = EOutcome::Written;
    // Information normally, Warning when the newest samples are missing. The text gives the path,
    // the sample count and the span as m:ss.
    r.notice = CNotice(msg::kDriveWritten, r.newestMissing ? EMsgIcon::Warning : EMsgIcon::Information);
    r.notice.verbatim(path + " (").message(msg::kDriveSamples).verbatim(std::to_string(r.samples) + ")\n");
    r.notice.message(msg::kDriveSaveSpan, {minutesSeconds(r.fromMs), minutesSeconds(r.toMs)});
    if (r.newestMissing)
        r.notice.verbatim("\n").message(msg::kDriveSaveNewestMissing);
    return r;
}
