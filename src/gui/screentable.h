#pragma once
// The window's screens, one row each: how the fitter reaches a screen (its
// command, tool-bar button, key, --view name), what its picture is called in a
// --screenshots run, and how it is made. The tool bar, the keys, the menu's
// screen items, --view, the pictures and the frame's switching all read this
// table; its rows are those of screens.def, where a new screen is one row
// (and its view class).

#include <QKeyCombination>
#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mainmenuview.h"

// Where the fitter finds an entry of the table.
enum class EScreenPlace {
    None,     // reached by the program only (the start view)
    ToolBar,  // a picture button of the tool bar, in table order
    FileMenu, // an item of the file menu (its text the caption message)
};

// What the frame does once the screen of a command is shown.
enum class EScreenShown {
    Nothing,
    Reload,  // the screen reads the controller again (reloadFromDevice)
    Repeat,  // the screen hears the command (commandRepeated), also when it is
             // already shown: then it is kept, not made anew
};

struct SScreenRow {
    using TFactory = std::function<CMainMenuView*(const SViewContext&, QWidget* parent)>;

    // The screen; nothing for a tool-bar command that shows no screen of its own.
    std::optional<EViewKind> kind;
    // Menu and tool-bar command id (the main menu table's id where it has one); 0: none.
    int command = 0;
    EScreenPlace place = EScreenPlace::None;
    // The tool-bar picture, :/toolbar/<picture>.svg.
    const char* picture = nullptr;
    // The caption is this message; empty: the main menu table's text of the command.
    std::string_view captionMessage;
    // The key that shows it from anywhere in the window; none when empty.
    QKeyCombination key = QKeyCombination(Qt::Key_unknown);
    // The name --view knows it by; nullptr: none.
    const char* viewName = nullptr;
    // The name of its picture in a --screenshots run; nullptr: none.
    const char* shotName = nullptr;
    // The picture run stages this screen in a scene of its own (values, a
    // drive, a database); otherwise it is taken as the screen opens.
    bool stagedShot = false;
    EScreenShown shown = EScreenShown::Nothing;
    // A calibration screen: while it works the window keeps it (no other
    // screen, no factory settings) and its button stays pressed.
    bool holdsWhileWorking = false;
    TFactory factory;

    bool isScreen() const { return kind.has_value() && factory != nullptr; }
    bool hasKey() const { return key.key() != Qt::Key_unknown; }
    QKeySequence keySequence() const { return hasKey() ? QKeySequence(key) : QKeySequence(); }
};

namespace screentable_detail {

inline constexpr EScreenPlace kPlaces[] = {
#define Q385_START_SCREEN(...) EScreenPlace::None,
#define Q385_SCREEN(kind, command, id, place, ...) EScreenPlace::place,
#define Q385_TOOL_COMMAND(...) EScreenPlace::ToolBar,
#include "screens.def"
};
inline constexpr int kKinds[] = {
#define Q385_START_SCREEN(kind, ...) static_cast<int>(EViewKind::kind),
#define Q385_SCREEN(kind, ...) static_cast<int>(EViewKind::kind),
#define Q385_TOOL_COMMAND(...) -1,
#include "screens.def"
};

// The place on the tool bar of the program's screen `kind`; -1 when it has none.
constexpr int toolBarPosition(EViewKind kind) {
    int position = 0;
    for (size_t i = 0; i < std::size(kPlaces); ++i) {
        if (kPlaces[i] != EScreenPlace::ToolBar)
            continue;
        if (kKinds[i] == static_cast<int>(kind))
            return position;
        ++position;
    }
    return -1;
}

constexpr int toolBarButtons() {
    int n = 0;
    for (EScreenPlace p : kPlaces)
        n += p == EScreenPlace::ToolBar ? 1 : 0;
    return n;
}

}  // namespace screentable_detail

// The buttons of the program's tool bar (a screen registered later adds its
// own after these), and the live chart's place among them.
inline constexpr int kToolBarButtons = screentable_detail::toolBarButtons();
inline constexpr int kChartToolButton = screentable_detail::toolBarPosition(EViewKind::Chart);

class CScreenTable {
public:
    // The program's screens.
    CScreenTable();

    const std::vector<SScreenRow>& rows() const { return m_rows; }
    // The row of a screen, of a command, of a --view name (any case); nullptr when none.
    const SScreenRow* row(EViewKind kind) const;
    const SScreenRow* rowOfCommand(int command) const;
    const SScreenRow* rowOfViewName(const QString& name) const;
    // The rows of the tool bar, in its order.
    std::vector<const SScreenRow*> toolBarRows() const;
    // The --view names in table order.
    QStringList viewNames() const;

    // Adds a row at the end (a screen made elsewhere). Refused (false) when its
    // kind, command, key, --view name or picture name is already taken.
    bool add(SScreenRow row);
    // Takes the row of a screen out again.
    void remove(EViewKind kind);

private:
    std::vector<SScreenRow> m_rows;
};

// The table the window reads.
CScreenTable& screenTable();

// Adds a screen to the table for as long as it lives (a screen plugged in by
// later work or by a test).
class CScreenRegistration {
public:
    explicit CScreenRegistration(SScreenRow row);
    ~CScreenRegistration();
    CScreenRegistration(const CScreenRegistration&) = delete;
    CScreenRegistration& operator=(const CScreenRegistration&) = delete;
    bool added() const { return m_added; }

private:
    std::optional<EViewKind> m_kind;
    bool m_added = false;
};

// The caption of a row's tool-bar button in caption set `set` (UTF-8): its
// message, or else the main menu table's text of its command; empty for a set
// the tool bar does not have.
std::string toolBarCaption(const SScreenRow& row, int set);

// The key that shows a screen (F2 .. F12 for the tool bar's in its order, F1
// opens the manual; Ctrl+F the workshop's); nothing for the start view and for
// the factory settings, which ask before they overwrite the controller.
QKeySequence screenKey(EViewKind kind);
