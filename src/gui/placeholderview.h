#pragma once
// Stands in the upper pane for a screen that has not been built yet, and says so.

#include "mainmenuview.h"

class CColorStatic;

class CPlaceholderView : public CMainMenuView {
public:
    CPlaceholderView(EViewKind kind, const SViewContext& ctx, QWidget* parent = nullptr);
    void refreshView() override;
    QString message() const;

protected:
    void relayout() override;

private:
    CColorStatic* m_title;
    CColorStatic* m_note;
};

// Tool-bar position (0..10) of a screen; -1 for the start view.
int toolBarPositionOf(EViewKind kind);
