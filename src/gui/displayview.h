#pragma once
// The dashboard: dials of engine speed, gas temperature and gas pressure, and the
// injection-time bars of every cylinder, from the newest live sample.

#include "mainmenuview.h"

#include <optional>

#include "screens/livevalues.h"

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
    // Marks the values shown stale (with their age) or the demonstration.
    void showLiveMark(const std::optional<SLiveValues>& newest);
    CAnalogDisplay* m_display;
    // When the values the dials show came (0: none live yet); they stay
    // shown, greyed with their age, when no more come.
    int64_t m_shownArrivedMs = 0;
};
