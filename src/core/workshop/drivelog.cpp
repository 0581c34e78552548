/*
 * Turns a kept drive into recording text and writes it to a file. The text is either the plain
 * recording lines, or a CSV header followed by lines numbered from 1. The file goes through
 * COutputFile and takes effect only on commit.
 */
#include "workshop/drivelog.h"

std::string driveRecordingText(const TDrive& drive, bool csv) {
    std::string text;
    text.reserve(drive.size() * 130);
    if (csv)
        text += diagCsvHeader();
    for (size_t i = 0; i < drive.size(); ++i)
        text += csv ? diagCsvLine(static_cast<uint32_t>(i + 1), drive[i].record) : diagRecordLine(drive[i].record);
    return text;
}

SFileResult writeDriveRecording(const TDrive& drive, bool csv, const std::string& path) {
    COutputFile out;
    SFileResult result = out.begin(path, EFileAccess::Shared);
    if (!result.ok())
        return result;
    out.write(driveRecordingText(drive, csv));
    return out.commit();
}
