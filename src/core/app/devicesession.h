#pragma once
// What screen and calibration logic may use of the document: the device of
// this connection, and what the document keeps about it beside the device's
// own record — which settings groups were read from this controller (the
// group ledger), the error reads it records in the visit, and the one path
// that programs a settings file. The document implements it; the door hands
// it to the screens' procedures, so that none of them takes the whole document.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/docresults.h"
#include "data/blocktable.h"

class CLPGDevice;

class IDeviceSession {
public:
    virtual CLPGDevice& device() = 0;
    virtual const CLPGDevice& device() const = 0;

    // ---- the group ledger (app/groupledger.h) ----
    // True when the group was read from (or written to) the controller of this connection.
    virtual bool isGroupRead(EBlock group) const = 0;
    // Runs the group's read (the blocks it needs first) and notes the outcome.
    virtual bool readGroup(EBlock group) = 0;
    // Each group not read is read now; when one still cannot be, the user is
    // told which and false is returned.
    virtual bool requireGroups(const std::vector<EBlock>& groups) = 0;
    // After a write of the group: done, the record holds what the controller holds;
    // failed, the group is not known any more.
    virtual void noteGroupWritten(EBlock group, bool done) = 0;

    // Reads and decodes the error word, with the messages of a failed read; recorded in the visit.
    virtual bool readErrors(std::string& text, std::array<uint8_t, 4>* word = nullptr) = 0;
    // A settings file (the one given, else one chosen through the UI host)
    // loaded and written to the controller, keeping what a file never replaces.
    virtual ELoadWriteResult loadAndWriteSettingsResult(const std::optional<std::string>& path = std::nullopt) = 0;

protected:
    ~IDeviceSession() = default;
};
