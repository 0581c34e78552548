#pragma once
// The start view: a picture and the "DEMO" button, hidden once connected.

#include "mainmenuview.h"

class QPushButton;
class CSvgPicture;

class CMainView : public CMainMenuView {
public:
    CMainView(const SViewContext& ctx, QWidget* parent = nullptr);
    QPushButton* demoButton() const { return m_demo; }

private:
    void translateTexts() override;
    void showData() override;
    void onDemo();

    CSvgPicture* m_picture;
    QPushButton* m_demo;
};
