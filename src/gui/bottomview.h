#pragma once
// The bottom status strip: link, fuel and fault fields, the three fuel buttons and
// eight live values. It has no timer of its own; the frame drives it.

#include <array>
#include <functional>
#include <optional>

#include "app/docresults.h"
#include "lang/texttables.h"
#include "scaledform.h"
#include "screens/stripformat.h"

class CColorStatic;
class CLambdaReadout;
class QPushButton;
class IDeviceActions;
class CCommandRunner;
class CQtUiHost;

class CBottomView : public CScaledForm, private ILangWindow {
public:
    CBottomView(IDeviceActions& device, CCommandRunner& runner, CQtUiHost& host,
                QWidget* parent = nullptr);

    // Texts in the current language; placeholders in every value field.
    void resetDisplay();
    // The newest sample, when the link is up and a sample exists.
    void refreshFromSample();
    void setConnectionState(bool linkUp);
    void setDeviceErrorState(bool faultPresent);
    // The recording indicator (with its elapsed time) beside the port; empty: none.
    void setRecordingText(const QString& text);
    void showPetrol();
    void showLPG();

    void onSwitchPetrol() { onFuelButton(EFuelSwitch::Petrol); }
    void onSwitchAuto() { onFuelButton(EFuelSwitch::Auto); }
    void onSwitchLPG() { onFuelButton(EFuelSwitch::Lpg); }

    // What the fields show (for the tests and the pictures).
    QString linkText() const;
    QString fuelText() const;
    QString faultText() const;
    QString valueText(EStripValue field) const;
    QString captionText(EStripValue field) const;
    CColorStatic* linkField() const { return m_link; }
    CColorStatic* fuelField() const { return m_fuel; }
    CColorStatic* faultField() const { return m_fault; }
    CColorStatic* valueField(EStripValue field) const { return m_values[static_cast<int>(field)]; }
    QPushButton* fuelButton(EFuelSwitch b) const {
        return m_buttons[static_cast<int>(b)];
    }
    bool linkUp() const { return m_linkUp; }
    // What the link field tells now (the values stale, the demonstration).
    ELinkShown linkShownState() const { return m_linkShown; }
    // The age of the values shown when they are stale ("3 s"); empty while live.
    const QString& staleAge() const { return m_staleAge; }
    const QString& recordingText() const { return m_recordingText; }
    bool faultShown() const { return m_faultPresent; }
    // The fuel mode the fitter chose with the buttons (shown checked); none
    // until a switch succeeds, and again none while the link is down.
    std::optional<EFuelSwitch> chosenFuel() const { return m_chosen; }
    // Called when the fitter clicks the fault field (the frame opens the error codes).
    std::function<void()> onFaultClicked;

    CColorStatic* captionField(EStripValue field) const { return m_captions[static_cast<int>(field)]; }
    // The lambda read-out of probe 1 or 2 (lambda 2 shown only where fitted).
    CLambdaReadout* lambdaReadout(int probe) const { return m_lambda[probe == 2 ? 1 : 0]; }

protected:
    void paintEvent(QPaintEvent*) override;
    void relayout() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onFuelButton(EFuelSwitch button);
    void applyLook(CColorStatic* field, const SFieldLook& look, const QString& text);
    void applyFuel(EFuelShown fuel);
    void setChosenFuel(std::optional<EFuelSwitch> chosen);
    // Every value field empty: "—" while the link is down, else the placeholders.
    void showEmptyValues(bool linkUp);
    // The value fields greyed (stale) or in their live look.
    void showValuesStale(bool stale);
    void retranslate();
    // The font of the strip's texts (captions, units, the three fields and the
    // fuel buttons): the window's caption rule at the strip's width.
    QFont captionFont() const;
    // The strip's text table sets its texts through these (ids of CLPGBarTexts).
    bool hasChild(int32_t id) const override;
    void setChildText(int32_t id, const std::string& text) override;
    void setCaption(const std::string&) override {}

    IDeviceActions& m_device;
    CCommandRunner& m_runner;
    CQtUiHost& m_host;
    CColorStatic* m_link;
    CColorStatic* m_fuel;
    CColorStatic* m_fault;
    std::array<QPushButton*, 3> m_buttons{};
    std::array<CColorStatic*, kStripValueCount> m_captions{};
    std::array<CColorStatic*, kStripValueCount> m_units{};
    std::array<CColorStatic*, kStripValueCount> m_values{};
    std::array<CLambdaReadout*, kLambdaProbeCount> m_lambda{};
    CLPGBarTexts m_texts;
    // Texts of the current language that the fields show by state.
    QString m_linkDownText, m_petrolText, m_lpgText, m_faultText;
    bool m_linkUp = false;
    ELinkShown m_linkShown = ELinkShown::Down;
    QString m_staleAge;
    bool m_valuesGreyed = false;
    QString m_recordingText;
    bool m_faultPresent = false;
    std::optional<EFuelSwitch> m_chosen;
};
