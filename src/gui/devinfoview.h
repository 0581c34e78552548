#pragma once
// The device-information screen: what the controller says about itself, the
// inspection reminder with "Ustaw", the installation data (shown, changed,
// cleared after the installer password) and the firmware update.

#include <functional>
#include <optional>
#include <string>

#include "lang/texttables.h"
#include "mainmenuview.h"
#include "screens/devinfo.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class IWorkshopActions;

class CDevInfoView : public CMainMenuView, private ILangWindow {
public:
    CDevInfoView(const SViewContext& ctx, QWidget* parent = nullptr);
    void reloadFromDevice() override;
    void onTimerTick() override;
    void layoutControls();

    void showDeviceInfo();
    void onSetInspection();
    void onClearMountData();
    void onChangeMountData();
    void onUpdateFirmware();
    // Without an answering controller: offers to program one that an
    // interrupted flash left in programming mode (the document's recovery).
    void onRecoverFirmware();
    bool recoveryOffered() const;

    QString infoText() const;
    QString inspectionText() const;
    bool hoursUnitShown() const;
    QString mountText() const;
    QPushButton* setButton() const { return m_set; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* changeButton() const { return m_change; }
    QPushButton* updateButton() const { return m_update; }
    QPushButton* vehicleButton() const { return m_vehicle; }
    // "Pojazd: <plate>" of the connected controller's vehicle in the workshop database.
    QString vehicleText() const;
    // The vehicle dialog of the connected controller.
    void onVehicle();

    // How the firmware file is chosen (the host's file dialog unless replaced).
    using TFileChooser = std::function<std::optional<std::string>()>;
    void setFirmwareFileChooser(TFileChooser chooser) { m_chooseFile = std::move(chooser); }

private:
    void translateTexts() override;
    void showData() override;
    bool hasChild(int32_t id) const override;
    void setChildText(int32_t id, const std::string& text) override;
    void setCaption(const std::string&) override {}
    IWorkshopActions* doc() const;
    bool linkUp() const;
    // A write of the device information screen on the worker; its failure said.
    bool runDeviceWrite(const std::function<EDeviceWrite()>& work, EDevInfoChange what);
    // Reads the statistics on the worker and shows them.
    void readStatistic();
    std::optional<std::string> chooseFirmwareFile();
    void setMountText(const QString& text);

    CDevInfoTexts m_texts;
    QPlainTextEdit* m_text;
    QGroupBox* m_mountGroup;
    QLabel* m_mount;
    QGroupBox* m_group;
    QLabel* m_remainingLabel;
    QLineEdit* m_remaining;
    QLabel* m_hours;
    QPushButton* m_set;
    QPushButton* m_clear;
    QPushButton* m_change;
    QPushButton* m_update;
    QPushButton* m_vehicle;
    QLabel* m_vehicleLabel;
    void showVehicle();
    TFileChooser m_chooseFile;
};
