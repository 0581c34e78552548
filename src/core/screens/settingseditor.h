#pragma once
// The change procedure of the settings screen, shared by the window and
// q385ctl set: store a row's value (with its derived fields and bits) in the
// device's settings record and run the row's write sequence, stopping at the
// first step that fails.
//
// A list changes nothing while the link is down, nor when the value is the one
// the record already holds; a check box always stores and writes (with the
// link down its first write fails). After the sequence, whether it succeeded
// or failed, the groups of the sequence are read back from the controller while
// the link is up, so that the record, and the screen made from it, hold what the
// controller holds (which may differ from what was asked); after a failure a
// group that cannot be read back and that no step of the sequence wrote gets
// its value from before the change again (the controller never took the new one).
//
// Runs where the device's commands may run (the user-interface thread or the
// worker standing in for it). Shows nothing: the caller shows the message.

#include <optional>
#include <string>

#include "lang/notice.h"
#include "platform/uihost.h"
#include "screens/settingstable.h"

class IDeviceSession;

struct SSettingChange {
    enum class EOutcome {
        NotConnected,  // a list while the link is down: nothing stored, nothing sent
        Unchanged,     // a list set to the value already held: nothing sent
        Written,       // every step of the sequence succeeded
        Failed,        // a step failed; `message` says so
    };
    EOutcome outcome = EOutcome::Unchanged;
    ESettingsRow row = ESettingsRow::FuelType;
    double value = 0;
    // The step that failed; nothing when an error object ended the sequence.
    std::optional<SWriteStep> failedStep;
    // What a failure says, with its icon (put into words at the face): "Nie
    // powiodło się wpisanie ustawień do urządzenia!", "Nie powiodło się
    // zresetowanie urządzenia!", an error object's text, the groups a write
    // keeps that could not be read, or a setting the controller does not keep.
    // Empty, with the error icon, when nothing failed (or the link was down).
    CNotice notice = CNotice(EMsgIcon::Error);
    // Every group of the sequence was read back from the controller after the
    // write (written or failed): the record holds what the controller holds.
    bool readBack = false;

    bool ok() const { return outcome != EOutcome::Failed && outcome != EOutcome::NotConnected; }
};

// The procedure for one row and value (a value the row offers; 1 or 0 for a
// check box). The session keeps the ledger of the groups read in this
// connection: a group the write keeps is read first, a group not read back is
// noted as not known.
SSettingChange changeSetting(IDeviceSession& session, ESettingsRow row, double value);

// The message of a failing step.
std::string_view writeStepMessage(SWriteStep step);

// What the settings screen does after a change has run: show the record again
// (unless a list changed nothing: it keeps the new selection until the next
// refresh), say what went wrong (a failure's message; a warning naming the row
// when the written value could not be read back), and have every text follow
// the installation's fuel after a fuel change.
struct SChangeNotice {
    bool reload = false;
    CNotice notice = CNotice(EMsgIcon::Error);  // nothing to say when empty
    bool fuelChanged = false;
};
// `rowName` is the row's label as the screen shows it.
SChangeNotice changeNotice(const SSettingChange& change, std::string_view rowName);
