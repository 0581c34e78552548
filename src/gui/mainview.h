#pragma once
// The start view: a picture; while nothing is connected the connection panel
// (the ports and their states, the port to connect to, the three checks) in
// its place and the "DEMO" button.

#include "mainmenuview.h"

class QPushButton;
class CConnectionPanel;
class CSvgPicture;

class CMainView : public CMainMenuView {
public:
    CMainView(const SViewContext& ctx, QWidget* parent = nullptr);
    QPushButton* demoButton() const { return m_demo; }
    CConnectionPanel* connectionPanel() const { return m_panel; }

private:
    void translateTexts() override;
    void showData() override;
    void onDemo();

    CSvgPicture* m_picture;
    CConnectionPanel* m_panel;
    QPushButton* m_demo;
};
