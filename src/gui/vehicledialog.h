#pragma once
// The vehicle a controller is fitted to: plate, VIN, make, model, engine
// capacity, year, odometer, owner and phone. The checks are the workshop
// screen's logic (CWorkshopScreen::checkVehicle); OK saves through `save`
// and closes only when the vehicle is stored. A refusal is shown in the
// dialog itself, which stays open with what was typed.

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "screens/workshopscreen.h"

class QLabel;
class QLineEdit;
class QPushButton;

class CVehicleDialog : public QDialog {
public:
    // Stores the checked vehicle; false with a translated text when it could not.
    using TSave = std::function<bool(const SWorkshopVehicle& vehicle, std::string& problem)>;

    CVehicleDialog(const std::string& serial, const std::optional<SWorkshopVehicle>& vehicle, TSave save,
                   QWidget* parent = nullptr);

    void accept() override;

    SVehicleForm form() const;
    void setForm(const SVehicleForm& form);
    // The text of the last refusal (empty while none).
    QString problemText() const;
    QLineEdit* field(int index) const { return m_fields[index]; }
    QPushButton* okButton() const { return m_ok; }

    enum EField { Plate, Vin, Make, Model, Engine, Year, Odometer, Owner, Phone, kFieldCount };

private:
    std::string m_serial;
    TSave m_save;
    QLineEdit* m_fields[kFieldCount] = {};
    QLabel* m_problem = nullptr;
    QPushButton* m_ok = nullptr;
};
