#pragma once
// The window's menu bar: the main menu table's four menus (file, language,
// documentation, about) and the edit menu, their items carrying their command
// ids, the language menu with its flags and the colour menu, the menu keys,
// and every text with its access key in the current language. What an item
// does is the frame's (its hooks).

#include <array>
#include <functional>
#include <map>

#include <QList>

#include "lang/texttables.h"
#include "screens/portstates.h"

class CThemeMenu;
class IUiHost;
class QAction;
class QMainWindow;
class QMenu;

// Menu command id of each language number.
int languageCommandId(int language);
// The language number of a language menu command id; -1 for another command.
int languageOfCommand(int id);

class CFrameMenus {
public:
    struct SHooks {
        std::function<void(int id)> command;
        std::function<void(int language)> language;
        // The connection menu opens: the frame gives it the ports (setPorts).
        std::function<void()> connectionMenuShown;
        // A port of the connection menu was chosen (its number).
        std::function<void(int port)> portChosen;
    };

    // Builds the menu bar of `window`.
    CFrameMenus(QMainWindow& window, SHooks hooks);

    QAction* commandAction(int id) const;
    QAction* languageAction(int language) const { return m_langActions[language]; }
    QMenu* topMenu(int position) const { return m_menus[position]; }
    QMenu* editMenu() const { return m_editMenu; }
    // The Edit menu's list of the steps an undo would take.
    QMenu* undoList() const { return m_undoList; }
    QMenu* connectionMenu() const { return m_connectionMenu; }
    // The connection menu's ports, each with its state, the chosen one ticked.
    void setPorts(const std::vector<SPortState>& ports, int chosen);
    // The items of the ports (in the catalogue's order).
    QList<QAction*> portActions() const;
    CThemeMenu* themeMenu() const { return m_themeMenu; }

    // The keys of the menu's items.
    void bindKeys();
    // Titles and items in the current language, the current one ticked in the
    // language menu, each with its access key (`host` hears a failure of the
    // text table).
    void retranslate(IUiHost& host);

private:
    // Every menu text with its access key, unique within its menu.
    void applyMnemonics();

    QMainWindow& m_window;
    SHooks m_hooks;
    CMainMenuTexts m_menuTexts;
    std::array<QMenu*, 4> m_menus{};
    QMenu* m_editMenu = nullptr;
    QMenu* m_undoList = nullptr;
    QMenu* m_connectionMenu = nullptr;
    QAction* m_portsEnd = nullptr;  // the separator after the ports
    CThemeMenu* m_themeMenu = nullptr;
    QAction* m_restoreAction = nullptr;  // "Przywróć kopię ustawień...": a message text
    std::array<QAction*, 10> m_langActions{};
    std::map<int, QAction*> m_commandActions;
};
