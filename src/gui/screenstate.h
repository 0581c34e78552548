#pragma once
// What outlives a screen: the frame creates a fresh view on every switch, so
// whatever a screen keeps between two visits lives here, in the one object the
// frame owns and hands to every view.

#include "calib/autosetup.h"
#include "calib/mapcreate.h"
#include "screens/edithistory.h"
#include "screens/fuelsensor.h"
#include "screens/gaugegeometry.h"
#include "screens/livechart.h"

struct SScreenState {
    // Refresh ticks between two reads of the error codes on the error screen.
    static constexpr int kErrorReadTicks = 40;
    // Between two reads of the working times on the device information screen.
    static constexpr int kStatisticTicks = 50;
    // Between two reads of the injector lamps on the service screen.
    static constexpr int kServiceLampTicks = 2;

    // The error screen's countdown of refresh ticks.
    CTickCountdown errorReads{kErrorReadTicks};
    // The device information screen's countdown of working-time reads.
    CTickCountdown statisticReads{kStatisticTicks};
    // The service screen's countdown of injector-lamp reads.
    CTickCountdown serviceLampReads{kServiceLampTicks};
    // The fuel-level screen's lamp column (countdown, blink toggles, running light).
    CFuelLampDriver fuelLamps;
    // The dashboard's bar scale as the fitter chose it (0: fitted to the values).
    double barScale = 0.0;
    // The settings screen's advanced column switched on (kept while the program runs).
    bool settingsAdvanced = false;
    // The port the fitter chose in the connection panel or menu (its number; 0: none).
    int chosenPort = 0;
    // The live chart's histories (fed on every tick whatever screen is shown).
    CChartHistories chartHistories;
    // Undo and redo of the map and curve edits.
    CEditHistory editHistory;
    // The last auto-calibration's outcome, until the next run or the end of the connection.
    SCalibOutcome calibOutcome;
    // Map creation: the drive recorded so far and the buttons' state.
    CMapCreateSession mapCreation;
};
