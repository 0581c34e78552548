/*
 * Default bodies of the optional device operations for a window with no device behind it: sends
 * report false, an edit stays local, and settling, history and replay do nothing.
 */
#include "screens/deviceactions.h"

#include "screens/edithistory.h"

// Where no device is behind the window there is nothing to send, move or replay.

bool IDeviceActions::sendMapRegions(const std::vector<SMapRect>&, EMapRegionOp, int) { return false; }

bool IDeviceActions::sendMapCell(int, int, int) { return false; }
bool IDeviceActions::sendMapChange(const TMapValues&, const TMapValues&, const std::string&) { return false; }

EMapEditResult IDeviceActions::sendMapEdit(const TMapValues&, const TMapValues&, const std::string&) {
    return EMapEditResult::LocalOnly;
}

void IDeviceActions::settleMapEdit(CInjMapGrid&, bool) {}

// A value-initialised result, and `run` is never called.
SHistoryResult IDeviceActions::moveInHistory(CEditHistory&, bool, EHistoryMove, const THistoryRunner&) { return {}; }

std::unique_ptr<CDiagReplay> IDeviceActions::replayInto(const CDiagRecording&) { return nullptr; }
