#pragma once
// Automatic backups of the controller's settings, and the comparison of two
// settings records key by key.
//
// Before the first write of a connection the document saves what it read
// from the controller to
//   $XDG_DATA_HOME/orbina-q385/Backups/<serial>/<YYYY-MM-DD>-<HHMMSS>.ssf
// (the settings-file format, written complete or not at all). The newest
// kBackupsKept files of a controller are kept, older ones removed.

#include <string>
#include <vector>

#include "data/lpgsettings.h"

inline constexpr size_t kBackupsKept = 50;

// $XDG_DATA_HOME/orbina-q385/Backups/ with the trailing slash (not created).
std::string backupsDirectory();
// The folder name of a serial number: letters, digits, '-' and '_' kept, every
// other byte '_' (a serial never leads out of the backups directory); an
// empty serial gives "unknown".
std::string backupFolderName(const std::string& serial);

struct SBackupEntry {
    std::string path;
    std::string serial;  // the folder name
    std::string date;    // "YYYY-MM-DD HH:MM:SS", from the file name
};
// The backups of one controller, newest first. Only files named as backups
// are listed (no temporary files of a write under way).
std::vector<SBackupEntry> listBackups(const std::string& serial);
// The backups of every controller: by folder, newest first within each.
std::vector<SBackupEntry> listAllBackups();

enum class EBackupResult {
    Written,
    NoDirectory,  // the backups folder cannot be created
    WriteFailed,  // the folder exists but the file could not be written whole
};
// Writes `settings` as a new backup of its controller (m_devInfo.m_serial),
// stamped with the current local time, then removes all but the newest
// kBackupsKept. `path` receives the file written (or attempted).
// `problem`, when given, says why a write failed ("path: reason").
EBackupResult writeBackup(const CLPGSettings& settings, std::string& path, std::string* problem = nullptr);

// One key whose values differ, with the value texts as a settings file holds them.
struct SSettingsDifference {
    std::string key;
    std::string first;
    std::string second;
};
// Every settings-file key whose value differs between the two records, in the
// settings-file order. The time stamp is not compared: it tells when a file
// was saved, not what the controller holds.
std::vector<SSettingsDifference> settingsDifferences(const CLPGSettings& first,
                                                     const CLPGSettings& second);
