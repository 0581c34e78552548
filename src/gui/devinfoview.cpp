/*
 * The device-information screen. It shows the controller's record as read-only text, a panel of
 * installation data, the hours left to the next inspection, and buttons to set the inspection,
 * clear or change the installation data, update or recover the firmware, and edit the vehicle.
 * showData enables the buttons by link state and fills the rest through showDeviceInfo and
 * showVehicle. Each button handler asks for input or confirmation, runs the write through
 * runDeviceWrite or runReported, then shows the record again. All device access goes through
 * doc(), which is null without a device.
 */
#include "devinfoview.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "screens/screenrules.h"
#include "screenstate.h"
#include "controls/fittext.h"
#include "data/protocol.h"
#include "errors/caught.h"
#include "lang/messages.h"
#include "platform/directories.h"
#include "platform/portcatalogue.h"
#include "platform/registry.h"
#include "platform/uiwork.h"
#include "qtscale.h"
#include "qtuihost.h"
#include "screens/devinfo.h"
#include "screens/deviceactions.h"
#include "screens/workshopactions.h"
#include "screens/firmwareinfo.h"
#include "screens/gaugegeometry.h"
#include "screens/installerpassword.h"
#include "uitext.h"
#include "vehicledialog.h"
#include "workshopdialogs.h"
#include "workshopview.h"

CDevInfoView::CDevInfoView(const SViewContext& ctx, QWidget* parent)
    : CMainMenuView(EViewKind::DevInfo, ctx, 2.6, 1.95, parent), m_text(new QPlainTextEdit(this)),
      m_mountGroup(new QGroupBox(this)), m_mount(new QLabel(this)), m_group(new QGroupBox(this)),
      m_remainingLabel(new QLabel(this)), m_remaining(new QLineEdit(this)), m_hours(new QLabel("h", this)),
      m_set(new QPushButton(this)), m_clear(new QPushButton(this)), m_change(new QPushButton(this)),
      m_update(new QPushButton(this)), m_vehicle(new QPushButton(this)), m_vehicleLabel(new QLabel(this)) {
    setDesignFontHeight(-15);
    m_text->setReadOnly(true);
    // The tab stop is scaled with the screen, so the columns of the info text line up at any
    // scale.
    m_text->setTabStopDistance(screenInfo().scaleX(200));
    m_remaining->setReadOnly(true);
    m_remaining->setAlignment(Qt::AlignRight);
    m_mount->setWordWrap(true);
    m_mount->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_remainingLabel->setWordWrap(true);
    layoutControls();
    QObject::connect(m_set, &QPushButton::clicked, this, [this] { onSetInspection(); });
    QObject::connect(m_clear, &QPushButton::clicked, this, [this] { onClearMountData(); });
    QObject::connect(m_change, &QPushButton::clicked, this, [this] { onChangeMountData(); });
    QObject::connect(m_update, &QPushButton::clicked, this, [this] { onUpdateFirmware(); });
    QObject::connect(m_vehicle, &QPushButton::clicked, this, [this] { onVehicle(); });
}

void CDevInfoView::layoutControls() {
    // Every control is placed before the single scaleForm call at the end. The mount panel takes
    // the right column, the inspection group sits under the text, and the buttons form two rows
    // below it.
    placeDlu(m_text, 9, 7, 288, 142);
    placeDlu(m_mountGroup, 303, 3, 68, 218);
    placeDlu(m_mount, 307, 14, 61, 204);
    placeDlu(m_group, 9, 153, 288, 40);
    placeDlu(m_remainingLabel, 16, 164, 150, 24);
    placeDlu(m_remaining, 170, 168, 44, 14);
    placeDlu(m_hours, 217, 170, 12, 10);
    placeDlu(m_set, 236, 167, 54, 17);
    placeDlu(m_clear, 9, 202, 92, 19);
    placeDlu(m_change, 107, 202, 92, 19);
    placeDlu(m_update, 205, 202, 92, 19);
    placeDlu(m_vehicle, 9, 228, 92, 19);
    placeDlu(m_vehicleLabel, 107, 230, 264, 15);
    scaleForm();
}

// Null when there is no device or the device has no workshop document.
IWorkshopActions* CDevInfoView::doc() const { return m_ctx.device ? m_ctx.device->workshop() : nullptr; }

// The link counts as up only when there is a document and deviceConnected() is true.
bool CDevInfoView::linkUp() const { return doc() && deviceConnected(); }

bool CDevInfoView::hasChild(int32_t id) const {
    // These are the ids setChildText handles.
    return id == DevInfoId::kInspectionGroup || id == DevInfoId::kRemainingLabel ||
           id == DevInfoId::kSetInspection || id == DevInfoId::kClearMountData ||
           id == DevInfoId::kChangeMountData || id == DevInfoId::kUpdateFirmware;
}

void CDevInfoView::setChildText(int32_t id, const std::string& text) {
    const QString t = QString::fromStdString(text);
    switch (id) {
    case DevInfoId::kInspectionGroup: m_group->setTitle(t); break;
    case DevInfoId::kRemainingLabel: m_remainingLabel->setText(t); break;
    // Buttons are fitted with the view's font as the base. setFittedButtonText keeps that base, so
    // the text is fitted again when the button is resized.
    case DevInfoId::kSetInspection: setFittedButtonText(m_set, t, font()); break;
    case DevInfoId::kClearMountData: setFittedButtonText(m_clear, t, font()); break;
    case DevInfoId::kChangeMountData: setFittedButtonText(m_change, t, font()); break;
    // Of the ids hasChild accepts, kUpdateFirmware is the one left for the default branch.
    default: setFittedButtonText(m_update, t, font()); break;
    }
}

void CDevInfoView::translateTexts() {
    m_texts.applyTexts(*this);
    CMountDataDlgTexts mountTexts;
    m_mountGroup->setTitle(QString::fromStdString(mountTexts.text(MountDataDlgId::kCaption)));
    // The vehicle button's text comes from a message, not from m_texts.
    setFittedButtonText(m_vehicle, uiText(msg::kWsVehicleButton), font());
}

void CDevInfoView::showData() {
    const bool up = linkUp();
    // All four device buttons follow the link state first.
    for (QPushButton* b : {m_set, m_clear, m_change, m_update})
        b->setEnabled(up);
    // A controller that does not answer may be waiting in programming mode.
    m_update->setEnabled(up || recoveryOffered());
    showDeviceInfo();
    showVehicle();
}

QString CDevInfoView::vehicleText() const { return m_vehicleLabel->text(); }

void CDevInfoView::showVehicle() {
    IWorkshopActions* d = doc();
    const std::string path = d ? d->databasePath() : std::string();
    // The vehicle applies only with the link up, a controller whose traits are recorded, and a
    // database path. Otherwise the button is disabled and the label cleared.
    const bool recorded = linkUp() && m_ctx.device->controllerTraits().recorded && !path.empty();
    m_vehicle->setEnabled(recorded);
    if (!recorded) {
        m_vehicleLabel->clear();
        return;
    }
    // A read of one row by its key: quick, and WAL never makes a reader wait.
    CWorkshopScreen reader(path);
    // The vehicle is looked up by the controller's serial. vehicleCaption gets the "no vehicle"
    // text for an empty result.
    const std::optional<SWorkshopVehicle> v = reader.vehicle(m_ctx.device->controllerSerial());
    m_vehicleLabel->setText(uiText(msg::kWsVehicleOf) +
                            QString::fromStdString(vehicleCaption(v, uiString(msg::kWsNoVehicle))));
}

void CDevInfoView::onVehicle() {
    IWorkshopActions* d = doc();
    if (!d || !linkUp())
        return;
    const std::string path = d->databasePath();
    const std::string serial = m_ctx.device->controllerSerial();
    CWorkshopView::editVehicle(m_ctx, path, serial, this);
    // After the edit, the label is read again from the database.
    showVehicle();
}

void CDevInfoView::showDeviceInfo() {
    IWorkshopActions* d = doc();
    // While a command runs the worker may be filling the record (a firmware
    // update reads everything afresh); the screen is shown again after it.
    if (!d || commandRunning())
        return;
    const CLPGSettings s = d->settings();
    QString text = QString::fromStdString(deviceInfoText(s));
    // CRLF line ends are turned into single newlines before the text goes into the plain-text
    // editor.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text->setPlainText(text);
    const std::optional<uint32_t> left = remainingInspectionHours(s);
    // Without a remaining-hours value, the field is emptied and the "h" unit is hidden.
    m_remaining->setText(left ? QString::number(*left) : QString());
    m_hours->setVisible(left.has_value());

    const SMountDisplay m = mountDisplay(s.m_advancedSetup);
    if (!m.present) {
        // When no installation data is present, the panel shows a text built from the firmware
        // version instead.
        setMountText(QString::fromStdString(mountAbsentText(s.m_devInfo.m_version)));
        return;
    }
    CMountDataDlgTexts t;
    // Each label is fetched separately. A failure is logged and gives an empty label, so the other
    // entries still appear.
    auto label = [&](int32_t id) {
        auto r = catchError([&] { return QString::fromStdString(t.text(id)); });
        if (!r)
            logCaughtError("installation data label", r.error().get());
        return r.value_or(QString());
    };
    // Four blocks, each written as "Label:\nvalue", separated by blank lines.
    setMountText(label(MountDataDlgId::kMountDate) + ":\n" + QString::fromStdString(m.date) + "\n\n" +
                     label(MountDataDlgId::kServiceName) + ":\n" + QString::fromStdString(m.name) + "\n\n" +
                     label(MountDataDlgId::kInjectorSize) + ":\n" + QString::fromStdString(m.injectorSize) +
                     "\n\n" + label(MountDataDlgId::kEngineCapacity) + ":\n" +
                     QString::fromStdString(m.engineCapacity));
}

void CDevInfoView::setMountText(const QString& text) {
    m_mount->setText(text);
    // Long labels in some languages: a smaller font rather than lost lines.
    m_mount->setFont(fitFont(font(), m_mount->size(), text, true));
}

QString CDevInfoView::infoText() const { return m_text->toPlainText(); }
QString CDevInfoView::inspectionText() const { return m_remaining->text(); }
bool CDevInfoView::hoursUnitShown() const { return !m_hours->isHidden(); }
QString CDevInfoView::mountText() const { return m_mount->text(); }

void CDevInfoView::readStatistic() {
    IWorkshopActions* d = doc();
    if (!d)
        return;
    // The record is redrawn only when the read returns true. An empty result or false leaves the
    // screen as it is.
    const std::optional<bool> ok = runReported([d] { return d->readStatistic(); });
    if (ok && *ok)
        showDeviceInfo();
}

void CDevInfoView::reloadFromDevice() {
    if (linkUp())
        readStatistic();
}

void CDevInfoView::onTimerTick() {
    // tick() decides whether this timer tick is due for a statistics read; otherwise nothing
    // happens.
    if (!state().statisticReads.tick())
        return;
    // A command of the user's own is running: this read waits for the next round.
    if (linkUp() && !commandRunning())
        readStatistic();
}

bool CDevInfoView::runDeviceWrite(const std::function<EDeviceWrite()>& work, EDevInfoChange what) {
    IWorkshopActions* d = doc();
    const std::optional<EDeviceWrite> r = runChecked(work, [&](EDeviceWrite w) {
        // Done maps to an empty message. Any other result gets a text from deviceWriteMessage,
        // built from the result, the kind of change and the current settings.
        return w == EDeviceWrite::Done ? std::string() : deviceWriteMessage(w, what, d->settings());
    });
    // True only when the write finished as Done.
    return r && *r == EDeviceWrite::Done;
}

void CDevInfoView::onSetInspection() {
    IWorkshopActions* d = doc();
    if (!d)
        return;
    // The dialog starts from the current reminder setting and calls back to write, so it learns
    // whether the write succeeded. km is captured by reference but used only within this
    // synchronous call.
    CSetServiceDlg dlg(inspectionReminderOn(d->settings().m_advancedSetup), [this, d](int km) {
        return runDeviceWrite([&] { return d->setInspection(km); }, EDevInfoChange::Inspection);
    }, this);
    dlg.exec();
    showDeviceInfo();
}

void CDevInfoView::onClearMountData() {
    IWorkshopActions* d = doc();
    // A host is needed because the handler asks the user before writing.
    if (!linkUp() || !m_ctx.host)
        return;
    // What goes is said first; nothing is asked or written on a No.
    if (m_ctx.host->messageBox(uiString(msg::kMountDataClearQuestion), EMsgIcon::Question,
                               EMsgButtons::YesNoDefaultNo) != EMsgResult::Yes)
        return;
    // The installer password is asked only if it has not been accepted already. Cancelling leaves
    // the data untouched.
    if (!d->installerPasswordAccepted()) {
        CPasswdDlg dlg(*d, *m_ctx.host, this);
        if (dlg.exec() != QDialog::Accepted)
            return;
    }
    const bool done = runDeviceWrite([&] { return d->clearMountData(); }, EDevInfoChange::MountData);
    // The record is shown again even after a failed write. The success message appears only for
    // Done.
    showDeviceInfo();
    if (done)
        showMessage(uiString(msg::kMountDataCleared), EMsgIcon::Information);
}

void CDevInfoView::onChangeMountData() {
    IWorkshopActions* d = doc();
    if (!linkUp())
        return;
    // The dialog is filled from the current setup, today's date and the remembered service name.
    CMountDataDlg dlg(mountDataForDialog(d->settings().m_advancedSetup, todayMountDate(), getMountServiceName()),
                      this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const SMountData data = dlg.data();
    if (runDeviceWrite([&] { return d->changeMountData(data); }, EDevInfoChange::MountData))
        setMountServiceName(data.name);
    showDeviceInfo();
}

std::optional<std::string> CDevInfoView::chooseFirmwareFile() {
    // When m_chooseFile is set, it replaces the host's file dialog.
    if (m_chooseFile)
        return m_chooseFile();
    SFileChoice c;
    c.save = false;
    c.title = uiString(msg::kOpen);
    c.filter = uiString(msg::kFirmwareFileFilter);
    c.defaultExt = "img";
    // The dialog opens in the Firmware resource directory and looks for .img files.
    c.directory = resourceDirectory("Firmware");
    return m_ctx.host->chooseFile(c);
}

bool CDevInfoView::recoveryOffered() const {
    const IWorkshopActions* d = doc();
    // Recovery is offered only when the document's link is down, the controller is on a port,
    // nothing is being replayed and there is a recovery port above zero.
    return d && !d->linkUp() && m_ctx.device->controllerTraits().onPort && !m_ctx.device->isReplaying() &&
           d->recoveryPort() > 0;
}

void CDevInfoView::onRecoverFirmware() {
    IWorkshopActions* d = doc();
    runUiWork(*m_ctx.host, [&] {
        const int port = d->recoveryPort();
        // The question names the port that will be used.
        if (m_ctx.host->messageBox(uiString(msg::kFlashRecoverQuestion) + d->portLabel(port) + "?",
                                   EMsgIcon::Question, EMsgButtons::YesNoDefaultNo) != EMsgResult::Yes)
            return;
        std::optional<std::string> path = chooseFirmwareFile();
        // A cancelled or empty choice ends here, before anything is written.
        if (!path || path->empty())
            return;
        const SFirmwareDescription fw = describeFirmware(*path);
        // An invalid image shows its description as an error and stops before any write.
        if (!fw.valid) {
            m_ctx.host->messageBox(firmwareDescriptionText(fw), EMsgIcon::Error, EMsgButtons::Ok);
            return;
        }
        // The document shows the pages and every failure, and connects afterwards.
        const std::optional<EFirmwareResult> r = runReported([&] { return d->recoverFirmware(*path, port); });
        if (r && *r == EFirmwareResult::Done) {
            m_ctx.host->messageBox(uiString(msg::kCliFirmwareUpdated), EMsgIcon::Information, EMsgButtons::Ok);
            // Statistics are read only if the link is up again after recovery.
            if (linkUp())
                readStatistic();
        }
    });
}

void CDevInfoView::onUpdateFirmware() {
    IWorkshopActions* d = doc();
    // Returns at once without a runner or a host.
    if (!m_ctx.runner || !m_ctx.host)
        return;
    // When recovery is offered, it replaces the normal update. The view is refreshed after either
    // path.
    if (recoveryOffered()) {
        onRecoverFirmware();
        refreshView();
        return;
    }
    if (!linkUp())
        return;
    runUiWork(*m_ctx.host, [&] {
        std::optional<std::string> path = chooseFirmwareFile();
        if (!path || path->empty())
            return;
        const SFirmwareDescription fw = describeFirmware(*path);
        const std::string described = firmwareDescriptionText(fw);
        if (!fw.valid) {
            m_ctx.host->messageBox(described, EMsgIcon::Error, EMsgButtons::Ok);
            return;
        }
        // The confirmation shows the image description followed by the question, with No as the
        // default.
        if (m_ctx.host->messageBox(described + "\n" + uiString(msg::kFirmwareConfirm), EMsgIcon::Question,
                                   EMsgButtons::YesNoDefaultNo) != EMsgResult::Yes)
            return;
        // The document asks again for an older image, shows the pages and
        // every failure, and connects again afterwards.
        const std::optional<EFirmwareResult> r = runReported([&] { return d->updateFirmware(*path); });
        if (r && *r == EFirmwareResult::Done) {
            m_ctx.host->messageBox(uiString(msg::kCliFirmwareUpdated), EMsgIcon::Information, EMsgButtons::Ok);
            if (linkUp())
                readStatistic();
        }
    });
    // The view is refreshed even when the user cancelled or the update failed.
    refreshView();
}
