/*
 * Builds a nine-field form for the vehicle a controller is fitted to and fills it through
 * CWorkshopScreen::formOf. On OK it runs the core check and then the save callback before closing.
 * The EField order ties the label table, form() and setForm() together, so all three must change
 * in step. A refusal from either the check or the save goes into the red label, and the dialog
 * stays open with the typed values.
 */
#include "vehicledialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "lang/messages.h"
#include "uitext.h"

CVehicleDialog::CVehicleDialog(const std::string& serial, const std::optional<SWorkshopVehicle>& vehicle,
                               TSave save, QWidget* parent)
    : QDialog(parent), m_serial(serial), m_save(std::move(save)) {
    setWindowTitle(uiText(msg::kReportVehicle) + QStringLiteral(" — ") + QString::fromStdString(serial));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Indexed by EField: the i-th label sits beside m_fields[i], so this order must match the
    // enum.
    const std::string_view labels[kFieldCount] = {
        msg::kWsPlateLabel,    msg::kWsVinLabel,      msg::kWsMakeLabel,
        msg::kWsModelLabel,    msg::kWsEngineLabel,   msg::kWsYearLabel,
        msg::kWsOdometerLabel, msg::kWsOwnerLabel,    msg::kWsPhoneLabel,
    };
    for (int i = 0; i < kFieldCount; ++i) {
        m_fields[i] = new QLineEdit(this);
        // Each field gets a stable object name from its EField index, vehicleField0 to
        // vehicleField8.
        m_fields[i]->setObjectName(QStringLiteral("vehicleField%1").arg(i));
        form->addRow(uiText(labels[i]), m_fields[i]);
    }
    // The checks are the core's; these only keep the typing sensible.
    m_fields[Vin]->setMaxLength(17);
    m_fields[Plate]->setMaxLength(16);
    m_fields[Engine]->setMaxLength(5);
    m_fields[Year]->setMaxLength(4);
    m_fields[Odometer]->setMaxLength(7);
    QFontMetrics fm(font());
    // Eighteen wide glyphs leave room for a full 17-character VIN in the current font.
    m_fields[Vin]->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("WWWWWWWWWWWWWWWWWW")));
    layout->addLayout(form);
    m_problem = new QLabel(this);
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_problem->hide();
    layout->addWidget(m_problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(uiText(msg::kOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(uiText(msg::kCancel));
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, [this] { accept(); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
    layout->addWidget(buttons);
    // Called last, once every field exists, because setForm writes into all nine of them.
    setForm(CWorkshopScreen::formOf(vehicle));
}

SVehicleForm CVehicleDialog::form() const {
    auto t = [this](int i) { return m_fields[i]->text().toStdString(); };
    // The braced order must follow SVehicleForm's member order, the same order that setForm lists.
    return {t(Plate), t(Vin), t(Make), t(Model), t(Engine), t(Year), t(Odometer), t(Owner), t(Phone)};
}

void CVehicleDialog::setForm(const SVehicleForm& f) {
    const std::string* values[kFieldCount] = {&f.plate,  &f.vin,      &f.make,  &f.model, &f.engine,
                                              &f.year,   &f.odometer, &f.owner, &f.phone};
    for (int i = 0; i < kFieldCount; ++i)
        m_fields[i]->setText(QString::fromStdString(*values[i]));
}

QString CVehicleDialog::problemText() const { return m_problem->isHidden() ? QString() : m_problem->text(); }

void CVehicleDialog::accept() {
    SWorkshopVehicle vehicle;
    std::string problem;
    bool ok = CWorkshopScreen::checkVehicle(form(), m_serial, vehicle, problem);
    // The save runs only after the check passes; with no save callback, a checked vehicle closes
    // the dialog as it is.
    if (ok && m_save)
        ok = m_save(vehicle, problem);
    if (!ok) {
        m_problem->setText(QString::fromStdString(problem));
        m_problem->show();
        // The label was hidden before, so the dialog is resized to make room for the text.
        adjustSize();
        return;
    }
    QDialog::accept();
}
