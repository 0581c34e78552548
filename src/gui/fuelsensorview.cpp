/*
 * A screen for the fuel-level sensor: it shows the stored thresholds and sensor type, writes
 * edited ones to the device, and shows a live reading with four lamps. showData leads to
 * showStoredSensor, which fills the four spin boxes and the type list from the workshop document's
 * settings. Picking a type loads that type's preset thresholds; m_filling suppresses this while
 * the code itself fills the controls. onWrite checks the order of the thresholds, runs the write
 * and then reloads what is stored. The timer asks the shared fuelLamps state what to display,
 * given the thresholds currently in the boxes.
 */
#include "fuelsensorview.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "screenstate.h"
#include "controls/fittext.h"
#include "controls/led.h"
#include "lang/messages.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "screens/workshopactions.h"
#include "uitext.h"

CFuelSensorView::CFuelSensorView(const SViewContext& ctx, QWidget* parent)
    : CMainMenuView(EViewKind::FuelSensor, ctx, 2.8, 1.85, parent), m_readingLabel(new QLabel(this)),
      m_reading(new QLineEdit(this)), m_typeLabel(new QLabel(this)), m_type(new QComboBox(this)),
      m_group(new QGroupBox(this)), m_write(new QPushButton(this)) {
    setDesignFontHeight(-16);
    m_reading->setReadOnly(true);
    m_reading->setAlignment(Qt::AlignRight);
    static const char* kCaptions[5] = {"R", "1/4", "1/2", "3/4", "1/1"};
    for (int i = 0; i < 5; ++i) {
        // There are five captions and four boxes. Each box sits between two captions: box 0 starts
        // at x 43, after caption 0 (15–39) and before caption 1 (63).
        m_captions[i] = new QLabel(QString::fromLatin1(kCaptions[i]), this);
        m_captions[i]->setAlignment(Qt::AlignCenter);
    }
    for (int i = 0; i < 4; ++i) {
        m_boxes[i] = new QSpinBox(this);
        // 0–255 matches the uint8_t cast in shownThresholds.
        m_boxes[i]->setRange(0, 255);
        m_boxes[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
        m_boxes[i]->setAlignment(Qt::AlignRight);
    }
    for (int i = 0; i < 4; ++i) {
        m_lamps[i] = new CLed(this);
        // The lowest lamp is the reserve.
        m_lamps[i]->setColor(i == 3 ? QColor(230, 120, 0) : QColor(0, 200, 0));
    }
    // The item index is later cast to ESensorType (in translateTexts and selectedType), so this
    // list's order must follow the enum.
    for (const SSensorType& s : sensorTypes())
        m_type->addItem(QString(), static_cast<int>(s.type));
    layoutControls();
    QObject::connect(m_type, &QComboBox::currentIndexChanged, this, [this](int i) { onSensorTypeChanged(i); });
    QObject::connect(m_write, &QPushButton::clicked, this, [this] { onWrite(); });
}

void CFuelSensorView::layoutControls() {
    placeDlu(m_readingLabel, 7, 12, 70, 12);
    placeDlu(m_reading, 80, 10, 40, 14);
    placeDlu(m_typeLabel, 7, 36, 70, 12);
    placeDlu(m_type, 80, 34, 170, 14);
    placeDlu(m_group, 7, 60, 250, 62);
    for (int i = 0; i < 5; ++i)
        placeDlu(m_captions[i], 15 + i * 48, 78, 24, 12);
    for (int i = 0; i < 4; ++i)
        placeDlu(m_boxes[i], 15 + i * 48 + 28, 96, 20, 14);
    placeDlu(m_write, 7, 132, 70, 18);
    for (int i = 0; i < 4; ++i)
        placeDlu(m_lamps[i], 290, 20 + i * 34, 26, 26);
    scaleForm();
}

// Null when the context has no device; callers then do nothing.
IWorkshopActions* CFuelSensorView::doc() const { return m_ctx.device ? m_ctx.device->workshop() : nullptr; }

// These are the four ids the text table may set. setChildText sends any other id to the write
// button, so it relies on this filter.
bool CFuelSensorView::hasChild(int32_t id) const {
    return id == FuelSensorId::kReadingLabel || id == FuelSensorId::kSensorTypeLabel ||
           id == FuelSensorId::kCalibrationGroup || id == FuelSensorId::kWrite;
}

void CFuelSensorView::setChildText(int32_t id, const std::string& text) {
    const QString t = QString::fromStdString(text);
    switch (id) {
    case FuelSensorId::kReadingLabel: m_readingLabel->setText(t); break;
    case FuelSensorId::kSensorTypeLabel: m_typeLabel->setText(t); break;
    case FuelSensorId::kCalibrationGroup: m_group->setTitle(t); break;
    default: setFittedButtonText(m_write, t, font()); break;
    }
}

void CFuelSensorView::translateTexts() {
    m_texts.applyTexts(*this);
    // Guards onSensorTypeChanged while the item labels are replaced.
    m_filling = true;
    for (int i = 0; i < m_type->count(); ++i)
        m_type->setItemText(i, QString::fromStdString(sensorTypeText(static_cast<ESensorType>(i))));
    m_filling = false;
}

void CFuelSensorView::showData() {
    // Writing needs both a connected device and a workshop document.
    m_write->setEnabled(deviceConnected() && doc());
    showStoredSensor();
}

void CFuelSensorView::showStoredSensor() {
    IWorkshopActions* d = doc();
    // The worker may be filling the record; the screen is shown again after it.
    if (!d || commandRunning())
        return;
    const CSensorsSetup s = d->settings().m_sensorsSetup;
    const TFuelThresholds t = storedThresholds(s);
    // Without this guard, setCurrentIndex below would load the type's preset values over the
    // stored thresholds just put in the boxes.
    m_filling = true;
    for (int i = 0; i < 4; ++i)
        m_boxes[i]->setValue(t[i]);
    m_type->setCurrentIndex(static_cast<int>(storedSensorType(s)));
    m_filling = false;
    // The reading is updated only while the link is up and a sample exists; otherwise the previous
    // text stays.
    if (const std::optional<CDiag> sample = d->linkUp() ? d->newestSample() : std::nullopt)
        m_reading->setText(QString::number(sample->fuelLevelRaw()));
}

// Index -1 means no selection. A type without thresholds leaves the boxes as the user edited them.
void CFuelSensorView::onSensorTypeChanged(int index) {
    if (m_filling || index < 0)
        return;
    const SSensorType& s = sensorType(static_cast<ESensorType>(index));
    if (!s.hasThresholds)
        return;
    for (int i = 0; i < 4; ++i)
        m_boxes[i]->setValue(s.thresholds[i]);
}

TFuelThresholds CFuelSensorView::shownThresholds() const {
    TFuelThresholds t{};
    for (int i = 0; i < 4; ++i)
        t[i] = static_cast<uint8_t>(m_boxes[i]->value());
    return t;
}

ESensorType CFuelSensorView::selectedType() const {
    // No selection (-1) is read as the first type.
    return static_cast<ESensorType>(std::max(0, m_type->currentIndex()));
}

QString CFuelSensorView::readingText() const { return m_reading->text(); }

bool CFuelSensorView::lampOn(int i) const { return m_lamps[i]->isOn(); }

void CFuelSensorView::onWrite() {
    IWorkshopActions* d = doc();
    if (!d)
        return;
    const TFuelThresholds t = shownThresholds();
    const ESensorType type = selectedType();
    // The order check runs before anything is sent to the device.
    if (!thresholdsMonotonic(t)) {
        showMessage(uiString(msg::kInvalidValues) + "\n" + uiString(msg::kValuesMustBeOrdered));
        return;
    }
    const std::optional<ESensorWrite> r = runChecked(
        [&] { return d->writeFuelSensor(t, type); },
        [](ESensorWrite w) { return w == ESensorWrite::Done ? std::string() : uiString(msg::kDeviceSetupFailed); });
    // Done: the stored values; failed: what the controller holds.
    if (r)
        showStoredSensor();
}

void CFuelSensorView::onTimerTick() {
    IWorkshopActions* d = doc();
    const std::optional<CDiag> newest = d ? d->newestSample() : std::nullopt;
    // The tick gets the connection state, the newest sample and the thresholds now in the boxes,
    // which include unsaved edits. When it returns nothing, the display stays as it is.
    std::optional<SFuelDisplay> shown = state().fuelLamps.onTick(deviceConnected(), newest, shownThresholds());
    if (!shown)
        return;
    m_reading->setText(QString::number(shown->reading));
    for (int i = 0; i < 4; ++i)
        m_lamps[i]->setOn(shown->lamps[i]);
}
