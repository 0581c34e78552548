#pragma once
// What the document's sequences give the faces back, without the document: the
// fuel switch's request and answer, and a backup offered for restoring. The
// window's device facade hands these out; CLPGDevDoc names them as its own
// (CLPGDevDoc::EFuelSwitch, CLPGDevDoc::SFuelSwitchResult, CLPGDevDoc::SRestoreEntry,
// CLPGDevDoc::EResetResult, CLPGDevDoc::ELoadWriteResult).

#include <cstdint>
#include <string>

#include "app/settingsbackup.h"
#include "lang/notice.h"
#include "platform/uihost.h"

// The fuel a switch asks for: petrol; petrol, then automatic; LPG.
enum class EFuelSwitch { Petrol, Auto, Lpg };

struct SFuelSwitchResult {
    bool done = false;        // the controller acknowledged
    bool showLpg = false;     // the strip shows "LPG" (else "BENZYNA") at once
    // What to show when not done, with its icon (put into words at the face);
    // empty when nothing was attempted (link down).
    CNotice notice;
};

// A backup of the connected controller, compared with what the record holds.
struct SRestoreEntry {
    SBackupEntry backup;
    int differences = -1;  // keys that differ from the record; -1: file unreadable
    // What the workshop database kept of the file when it was made: its visit
    // and the SHA-256 of its content (empty: the database keeps no record of
    // it), and the SHA-256 of the file now. A backup changed since it was kept
    // is marked in the list and never programmed.
    int64_t visitId = 0;
    std::string keptSha256;
    std::string sha256;
    bool changed() const { return !keptSha256.empty() && keptSha256 != sha256; }
};

// The factory reset as the menu command runs it (after its question).
enum class EResetResult { Done, Declined, Failed };

// A settings file (or a backup) loaded and written to the controller.
enum class ELoadWriteResult {
    Done,
    NotConnected,   // a file was loaded, "Nie powiodło się ustawienie urządzenia!" shown, nothing changed
    FileNotLoaded,  // cancelled, unreadable, or not a complete settings file
    WriteFailed,    // "Nie powiodło się ustawienie urządzenia!" was shown, or
                    // nothing was written: a group to keep could not be read,
                    // or the connection's backup could not be made
    Declined,       // restoreBackup: the question was not answered Yes
};
