#pragma once
// The frame's commands, as the menu, the tool bar and the screens ask for them.
// Those of the screens and the tool bar come from screens.def; the menu's own
// are listed below, with the main menu table's id where that table has their
// text.

#include <cstddef>
#include <iterator>

#include "lang/controlids.h"

#define Q385_MENU_COMMANDS(X)                        \
    X(kCmdAfterMapCreate, 32770)                     \
    X(kCmdLoadSettings, MainMenuId::kLoadSettings)   \
    X(kCmdSaveSettings, MainMenuId::kSaveSettings)   \
    X(kCmdDocumentation, MainMenuId::kDocumentation) \
    X(kCmdRestoreBackup, 32810)                      \
    /* recording and replay */                       \
    X(kCmdRecordStart, 32901)                        \
    X(kCmdRecordStop, 32902)                         \
    X(kCmdReplayOpen, 32903)                         \
    X(kCmdReplayLeave, 32904)                        \
    X(kCmdDriveSave, 32905)                          \
    X(kCmdDriveDiagnosis, 32906)                     \
    /* undo and redo of map and curve edits */       \
    X(kCmdUndo, 32910)                               \
    X(kCmdRedo, 32911)                               \
    /* edits on the map screen's selection */        \
    X(kCmdMapInterpolate, 32920)                     \
    X(kCmdMapSmooth, 32921)                          \
    X(kCmdMapScale, 32922)                           \
    X(kCmdMapCopy, 32923)                            \
    X(kCmdMapPaste, 32924)                           \
    /* the connection menu */                        \
    X(kCmdConnect, 32913)                            \
    X(kCmdRescan, 32914)                             \
    X(kCmdDemo, 32915)                               \
    X(kCmdConnectionChecks, 32916)                   \
    X(kCmdAbout, MainMenuId::kAbout)                 \
    X(kCmdExit, MainMenuId::kExit)

// Command ids of the menu and the tool bar.
enum EFrameCommand : int {
#define Q385_SCREEN(kind, command, id, ...) command = id,
#define Q385_TOOL_COMMAND(command, id, ...) command = id,
#include "screens.def"
#define Q385_MENU_COMMAND(command, id) command = id,
    Q385_MENU_COMMANDS(Q385_MENU_COMMAND)
#undef Q385_MENU_COMMAND
};

namespace framecommands_detail {

inline constexpr int kIds[] = {
#define Q385_SCREEN(kind, command, ...) command,
#define Q385_TOOL_COMMAND(command, ...) command,
#include "screens.def"
#define Q385_MENU_COMMAND(command, id) command,
    Q385_MENU_COMMANDS(Q385_MENU_COMMAND)
#undef Q385_MENU_COMMAND
};

constexpr bool allDistinct() {
    for (size_t i = 0; i < std::size(kIds); ++i)
        for (size_t j = i + 1; j < std::size(kIds); ++j)
            if (kIds[i] == kIds[j])
                return false;
    return true;
}

}  // namespace framecommands_detail

// A command id said twice would reach two commands' handlers as one.
static_assert(framecommands_detail::allDistinct(), "two frame commands share an id");
