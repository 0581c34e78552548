#pragma once
// The settings screen: one drop-down list or check box per row of the
// settings table (screens/settingstable.h), in two columns: fuel, switch-over,
// injectors, sensors and buzzer on the left; the advanced parameters on the
// right, enabled only while "Ustawienia zaawansowane" is ticked (a switch the
// frame keeps for the program's run, in SScreenState). Every change
// goes to the controller at once through the document's change procedure, on
// the worker with the wait window; the window only lays out and forwards.

#include <array>

#include "lang/texttables.h"
#include "mainmenuview.h"
#include "screens/settingstable.h"

class QCheckBox;
class QComboBox;
class QLabel;

class CSettingsView : public CMainMenuView, private ILangWindow {
public:
    CSettingsView(const SViewContext& ctx, QWidget* parent = nullptr);

    // Selects in every list the item of the record's value, sets the check
    // boxes from their bits. A value the list does not offer (set by another
    // tool, or a sensor that cannot hold the degree) is shown as an extra item,
    // marked " *"; an injection pattern that is none of the three leaves the
    // selection.
    void loadFromDocument();
    // Places every control from the view's present size.
    void layoutControls();

    // The change handlers (a list's new selection, a check box's click).
    void onListChanged(ESettingsRow row);
    void onCheckClicked(ESettingsRow row);
    void onAdvancedClicked();

    QComboBox* list(ESettingsRow row) const { return m_rows[static_cast<int>(row)].list; }
    QCheckBox* checkBox(ESettingsRow row) const { return m_rows[static_cast<int>(row)].check; }
    QLabel* label(ESettingsRow row) const { return m_rows[static_cast<int>(row)].label; }
    QCheckBox* advancedBox() const { return m_advanced; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void translateTexts() override { m_texts.applyTexts(*this); }
    // Every list refilled (each keeps its selected position), the advanced
    // column enabled or disabled as the frame keeps the switch, then the
    // document's values.
    void showData() override;

private:
    struct SRowControls {
        const SSettingsRow* meta = nullptr;
        QLabel* label = nullptr;    // lists only
        QComboBox* list = nullptr;  // lists only
        QCheckBox* check = nullptr; // check boxes only
    };

    bool hasChild(int32_t id) const override;
    void setChildText(int32_t id, const std::string& text) override;
    void setCaption(const std::string&) override {}

    void fillLists();
    void applyAdvancedState();
    void runChange(ESettingsRow row, double value);
    // Selects the value in the row's list (refilled when the record's sensor
    // changed what it offers), adding it as a marked item when not offered.
    void showHeld(SRowControls& c, const CLPGSettings& record, double value);
    SRowControls* rowOfId(int32_t id);

    CSettingsTexts m_texts;
    std::array<SRowControls, kSettingsRowCount> m_rows{};
    QCheckBox* m_advanced;
};
