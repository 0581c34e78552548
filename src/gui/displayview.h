#pragma once
// The dashboard: dials of engine speed, gas temperature and gas pressure, and the
// injection-time bars of every cylinder, from the newest live sample.

#include "mainmenuview.h"

class CAnalogDisplay;

class CDisplayView : public CMainMenuView {
public:
    CDisplayView(const SViewContext& ctx, QWidget* parent = nullptr);
    void initialUpdate() override;
    void onTimerTick() override;
    CAnalogDisplay* display() const { return m_display; }

protected:
    void relayout() override;

private:
    void translateTexts() override;
    void showData() override;
    CAnalogDisplay* m_display;
};
