#pragma once
// The frame's commands, as the menu, the tool bar and the screens ask for them.

// Command ids of the menu and the tool bar.
enum EFrameCommand : int {
    kCmdAfterMapCreate = 32770,
    kCmdSettings = 32777,
    kCmdDisplay = 32778,
    kCmdMapCreate = 32780,
    kCmdCorr = 32781,
    kCmdAutoSetup = 32782,
    kCmdFuelSensor = 32783,
    kCmdErrCodes = 32784,
    kCmdServiceTools = 32785,
    kCmdDevInfo = 32786,
    kCmdFactorySettings = 32787,
    kCmdLoadSettings = 32790,
    kCmdSaveSettings = 32791,
    kCmdDocumentation = 32794,
    kCmdMapCorr = 32800,
    kCmdRestoreBackup = 32810,
    // The live chart, recording and replay.
    kCmdChart = 32900,
    kCmdRecordStart = 32901,
    kCmdRecordStop = 32902,
    kCmdReplayOpen = 32903,
    kCmdReplayLeave = 32904,
    // Undo and redo of map and curve edits.
    kCmdUndo = 32910,
    kCmdRedo = 32911,
    // The workshop screen (menu and shortcut; no tool-bar button).
    kCmdWorkshop = 32912,
    kCmdAbout = 57664,
    kCmdExit = 57665,
};
