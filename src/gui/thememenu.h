#pragma once
// The "Wygląd" menu: follow the desktop, light or dark. A choice is applied at
// once and remembered in the registry.

#include <QMenu>

#include <array>

#include "theme.h"

class QAction;

class CThemeMenu : public QMenu {
public:
    explicit CThemeMenu(QWidget* parent = nullptr);
    // Texts in the current language; the tick on the theme in use.
    void retranslate();
    QAction* themeAction(ETheme theme) const { return m_actions[static_cast<size_t>(theme)]; }
    // What a click on an item does (also for the keyboard).
    void choose(ETheme theme);

private:
    std::array<QAction*, 3> m_actions{};
};
