#pragma once
// The fuel-level sensor screen: the reading, the sensor type with its
// thresholds, "Wpisz", and the four-lamp column as the car's switch panel shows
// the level. The rules are the core's (screens/fuelsensor.h).

#include <array>

#include "lang/texttables.h"
#include "mainmenuview.h"
#include "screens/fuelsensor.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class CLed;
class IWorkshopActions;

class CFuelSensorView : public CMainMenuView, private ILangWindow {
public:
    CFuelSensorView(const SViewContext& ctx, QWidget* parent = nullptr);
    void onTimerTick() override;
    // The form's layout at its current size; called again when the size changes.
    void layoutControls();

    // Puts the stored thresholds into the boxes and selects their list item.
    void showStoredSensor();
    void onSensorTypeChanged(int index);
    void onWrite();

    TFuelThresholds shownThresholds() const;
    ESensorType selectedType() const;
    QComboBox* typeList() const { return m_type; }
    QSpinBox* thresholdBox(int i) const { return m_boxes[i]; }
    QPushButton* writeButton() const { return m_write; }
    QString readingText() const;
    bool lampOn(int i) const;

private:
    void translateTexts() override;
    void showData() override;
    bool hasChild(int32_t id) const override;
    void setChildText(int32_t id, const std::string& text) override;
    void setCaption(const std::string&) override {}
    IWorkshopActions* doc() const;

    CFuelSensorTexts m_texts;
    QLabel* m_readingLabel;
    QLineEdit* m_reading;
    QLabel* m_typeLabel;
    QComboBox* m_type;
    QGroupBox* m_group;
    std::array<QLabel*, 5> m_captions{};
    std::array<QSpinBox*, 4> m_boxes{};
    QPushButton* m_write;
    std::array<CLed*, 4> m_lamps{};
    bool m_filling = false;
};
