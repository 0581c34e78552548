#pragma once
// Automatic backups of the controller's settings, and the comparison of two
// settings records key by key.
//
// Before the first write of a connection the document saves what it read
// from the controller to
//   $XDG_DATA_HOME/orbina-q385/Backups/<serial>/<YYYY-MM-DD>-<HHMMSS>.ssf
// (the settings-file format, written complete or not at all). The newest
// kBackupsKept files of a controller are kept, older ones removed: newest by
// the order in which they were made, not by their dates, which follow the
// computer's clock.
//
// A backup must bring back every byte a write of this program can change, and
// the settings-file format does not hold all of them (the injection mode, the
// computer stamp, the next inspection and the installation data). Those go on
// lines of their own after the record's, keys under "m_backup.": readers of
// settings files look keys up by name, so they skip them like any key they do
// not know, and a backup still loads anywhere as a plain settings file. The
// same lines carry the backup's place in the order of making and whether the
// map was saved as a controller held it after a cut write (damaged).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/lpgsettings.h"

inline constexpr size_t kBackupsKept = 50;

// $XDG_DATA_HOME/orbina-q385/Backups/ with the trailing slash (the data
// folder is made, the Backups folder not).
std::string backupsDirectory();
// The folder name of a serial number, one serial one folder: a serial of
// letters, digits, '-' and '_' only is its own name; in any other every byte
// outside those is written %XX (hex), so a serial never leads out of the
// backups directory and "ABC1#1" and "ABC1$1" never share a folder. An empty
// serial gives "unknown".
std::string backupFolderName(const std::string& serial);

struct SBackupEntry {
    std::string path;
    std::string serial;  // the controller's serial (listAllBackups: as the file names it, else the folder name)
    std::string date;    // "YYYY-MM-DD HH:MM:SS", from the file name
};
// The backups of one controller, newest first: the files in its folder and in
// the folder serials once shared ('_' for every other byte, as older programs
// named them) whose settings name this serial. Only files named as backups
// are listed (no temporary files of a write under way).
std::vector<SBackupEntry> listBackups(const std::string& serial);
// The backups of every controller: by folder, newest first within each.
std::vector<SBackupEntry> listAllBackups();

// What a backup keeps beside the settings-file record. The fields are the
// parameter table's rows with a backup place (backupOnlyParams(), parammeta.h),
// one line per element, "m_backup." and the key the settings file would give it.
struct SBackupExtras {
    uint64_t order = 0;       // 1, 2, ... in the order made; 0: none written (an older backup)
    bool mapDamaged = false;  // the map is what the controller held, failing its check value
    bool fields = false;      // every field was found, with a value its row can hold
    CLPGSettings held;        // those fields as read (every other field a default)
};
// The lines of a backup of `settings` (see above).
std::vector<std::pair<std::string, std::string>> backupExtraLines(const CLPGSettings& settings,
                                                                  bool mapDamaged, uint64_t order);
// Reads them from a file; a plain settings file (or one that cannot be read)
// gives the defaults: no order, no fields.
SBackupExtras readBackupExtras(const std::string& path);
// The same from the bytes of a file.
SBackupExtras readBackupExtrasText(std::string_view bytes);
// The fields the settings file does not hold, from a backup's extras into a
// record (nothing when they were not found whole).
void applyBackupExtras(const SBackupExtras& extras, CLPGSettings& target);

enum class EBackupResult {
    Written,
    NoDirectory,  // the backups folder cannot be created
    WriteFailed,  // the folder exists but the file could not be written whole
};
// Writes `settings` as a new backup of its controller (m_devInfo.m_serial),
// stamped with the current local time and numbered after every backup of the
// controller, then removes all but the kBackupsKept made last (never the new
// one, and only this controller's: listBackups()). A new backup is readable by
// its owner only (0600). `mapDamaged`: the map is kept as the controller held it after a cut
// write, and the backup says so. `path` receives the file written (or attempted);
// `problem`, when given, says why a write failed ("path: reason").
EBackupResult writeBackup(const CLPGSettings& settings, std::string& path, bool mapDamaged = false,
                          std::string* problem = nullptr);

// One key whose values differ, with the value texts as a settings file holds them.
struct SSettingsDifference {
    std::string key;
    std::string first;
    std::string second;
};
// Every settings-file key whose value differs between the two records, in the
// settings-file order. The time stamp and the working-time counters are not
// compared: they tell when a file was saved and how long the engine has run,
// not how the controller is set.
std::vector<SSettingsDifference> settingsDifferences(const CLPGSettings& first,
                                                     const CLPGSettings& second);
