#pragma once
// What the document's sequences give the faces back, without the document: the
// fuel switch's request and answer, and a backup offered for restoring. The
// window's device facade hands these out; CLPGDevDoc names them as its own
// (CLPGDevDoc::EFuelSwitch, CLPGDevDoc::SFuelSwitchResult, CLPGDevDoc::SRestoreEntry).

#include <string>

#include "app/settingsbackup.h"
#include "platform/uihost.h"

// The fuel a switch asks for: petrol; petrol, then automatic; LPG.
enum class EFuelSwitch { Petrol, Auto, Lpg };

struct SFuelSwitchResult {
    bool done = false;        // the controller acknowledged
    bool showLpg = false;     // the strip shows "LPG" (else "BENZYNA") at once
    std::string message;      // translated text to show when not done; empty
                              // when nothing was attempted (link down)
    EMsgIcon icon = EMsgIcon::Error;
};

// A backup of the connected controller, compared with what the record holds.
struct SRestoreEntry {
    SBackupEntry backup;
    int differences = -1;  // keys that differ from the record; -1: file unreadable
};
