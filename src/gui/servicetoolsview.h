#pragma once
// The service screen: a lamp and a numbered button per cylinder. The lamps
// follow the controller every 600 ms (read on a thread of their own); a button
// switches its cylinder between gas and petrol while the engine runs on gas.

#include <array>

#include "lang/texttables.h"
#include "mainmenuview.h"
#include "screens/servicetools.h"

class QGroupBox;
class QPushButton;
class CBackgroundTask;
class CColorStatic;
class IWorkshopActions;

class CServiceToolsView : public CMainMenuView, private ILangWindow {
public:
    static const QColor kGasColor;     // RGB(0,200,0): the cylinder runs on gas
    static const QColor kPetrolColor;  // RGB(90,90,90): switched to petrol

    CServiceToolsView(const SViewContext& ctx, QWidget* parent = nullptr);
    ~CServiceToolsView() override;
    void onTimerTick() override;
    void layoutControls();

    void onCylinderButton(int i);

    QPushButton* cylinderButton(int i) const { return m_buttons[i]; }
    CColorStatic* lamp(int i) const { return m_lamps[i]; }
    uint8_t lampMask() const { return m_lampState.mask(); }
    bool readBusy() const;

private:
    void translateTexts() override { m_texts.applyTexts(*this); }
    void showData() override;
    bool hasChild(int32_t id) const override;
    void setChildText(int32_t id, const std::string& text) override;
    void setCaption(const std::string&) override {}
    IWorkshopActions* doc() const;
    // One live sample read from the controller, then the lamps set from it.
    void readLamps();
    void paintLamps();

    CServiceToolsTexts m_texts;
    QGroupBox* m_group;
    std::array<CColorStatic*, kServiceLampMax> m_lamps{};
    std::array<QPushButton*, kServiceLampMax> m_buttons{};
    CServiceLamps m_lampState;
    CBackgroundTask* m_task;
};
