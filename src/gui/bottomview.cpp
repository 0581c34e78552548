#include "bottomview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "commandrunner.h"
#include "controls/colorstatic.h"
#include "controls/fittext.h"
#include "controls/lambdareadout.h"
#include "mainmenuview.h"
#include "platform/uiwork.h"
#include "qtuihost.h"
#include "lang/messages.h"
#include "lang/notice.h"
#include "screens/deviceactions.h"
#include "screens/scales.h"
#include "qtscale.h"
#include "uitext.h"
#include "link/diagdata.h"

namespace {

QColor toColor(SRgb c) { return QColor(c.r, c.g, c.b); }

// Form of 460 x 42 dialog units filling the 1024 x 95 design pane.
constexpr double kDluX = 2.2;
constexpr double kDluY = 2.25;

struct SValuePlace {
    int x, y;   // value field, dialog units
    int w, h;
    int captionX;  // where the caption starts
    int unitW;     // width of the unit after the field
};

// Value fields as the form places them; captions fill the room before each field.
const SValuePlace kPlaces[kStripValueCount] = {
    {138, 1, 30, 13, 96, 12},   // petrol time
    {138, 14, 30, 13, 96, 12},  // LPG time
    {219, 1, 24, 13, 182, 14},  // engine speed
    {219, 14, 24, 13, 182, 14}, // gas pressure
    {304, 1, 21, 13, 259, 10},  // gas temperature
    {304, 14, 21, 13, 259, 10}, // reducer temperature
    {379, 0, 21, 13, 337, 14},  // supply voltage
    {379, 14, 21, 13, 337, 14}, // intake vacuum
};

// The lambda read-outs after the values, one a row: caption and field.
constexpr int kLambdaX = 416, kLambdaW = 44;
constexpr int kLambdaY[kLambdaProbeCount] = {1, 14};

}  // namespace

CBottomView::CBottomView(IDeviceActions& device, CCommandRunner& runner, CQtUiHost& host,
                         QWidget* parent)
    : CScaledForm(kDluX, kDluY, parent), m_device(device), m_runner(runner), m_host(host),
      m_link(new CColorStatic(this)), m_fuel(new CColorStatic(this)), m_fault(new CColorStatic(this)) {
    setDesignFontHeight(-13);
    // The strip keeps its height and spreads over the window's width.
    setDesignSize(QSize(CScreenInfo::kDesignWidth, kLowerPaneDesignHeight));
    placeDlu(m_fuel, 0, 1, 56, 9);
    placeDlu(m_link, 0, 10, 56, 9);
    placeDlu(m_fault, 0, 19, 56, 9);
    for (CColorStatic* s : {m_fuel, m_link, m_fault})
        s->setFramed(true);
    QFont bold = font();
    bold.setBold(true);
    m_fuel->setFont(bold);
    m_fault->setFont(bold);

    using F = EFuelSwitch;
    const F order[3] = {F::Petrol, F::Auto, F::Lpg};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(this);
        // Reachable by Tab; a click leaves the focus where it was.
        b->setFocusPolicy(Qt::TabFocus);
        // The chosen mode stays pressed, so the fitter sees which one was asked for.
        b->setCheckable(true);
        placeDlu(b, 57, 10 * i, 37, 10);
        F which = order[i];
        QObject::connect(b, &QPushButton::clicked, this, [this, which] { onFuelButton(which); });
        m_buttons[static_cast<int>(which)] = b;
    }

    for (int i = 0; i < kStripValueCount; ++i) {
        const SValuePlace& p = kPlaces[i];
        auto* caption = new CColorStatic(this);
        caption->setTransparent(true);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A long caption takes two lines rather than a font too small to read.
        caption->setWordWrap(true);
        placeDlu(caption, p.captionX, p.y, p.x - p.captionX - 1, p.h);
        auto* value = new CColorStatic(this);
        value->setFramed(true);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        SFieldLook look = valueFieldLook();
        value->setColors(toColor(look.background), toColor(look.foreground));
        placeDlu(value, p.x, p.y, p.w, p.h);
        auto* unit = new CColorStatic(this);
        unit->setTransparent(true);
        unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        placeDlu(unit, p.x + p.w + 1, p.y, p.unitW, p.h);
        m_captions[i] = caption;
        m_values[i] = value;
        m_units[i] = unit;
    }
    for (int i = 0; i < kLambdaProbeCount; ++i) {
        m_lambda[i] = new CLambdaReadout(i + 1, true, this);
        placeDlu(m_lambda[i], kLambdaX, kLambdaY[i], kLambdaW, 13);
    }
    // Lambda 2 stands only where a sample says it is fitted.
    m_lambda[1]->hide();
    scaleForm();
    // The value fields use a font of their own, 20 pixels high at the design size.
    QFont valueFont = font();
    valueFont.setPixelSize(scaledFontPixels(-20));
    for (CColorStatic* v : m_values)
        v->setFont(valueFont);
    // A click on the fault field opens the error codes.
    m_fault->installEventFilter(this);
    m_fault->setCursor(Qt::PointingHandCursor);
    retranslate();
    applyLook(m_link, linkStatusLook(false), m_linkDownText);
    applyLook(m_fault, deviceFaultLook(false), QString());
}

bool CBottomView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_fault && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        m_fault->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        if (onFaultClicked)
            onFaultClicked();
        return true;
    }
    return CScaledForm::eventFilter(watched, event);
}

void CBottomView::setChosenFuel(std::optional<EFuelSwitch> chosen) {
    m_chosen = chosen;
    for (int i = 0; i < 3; ++i)
        m_buttons[i]->setChecked(chosen && static_cast<int>(*chosen) == i);
}

void CBottomView::showValuesStale(bool stale) {
    if (stale == m_valuesGreyed)
        return;
    m_valuesGreyed = stale;
    const SFieldLook look = stale ? staleValueFieldLook() : valueFieldLook();
    for (CColorStatic* v : m_values)
        v->setColors(toColor(look.background), toColor(look.foreground));
    for (CLambdaReadout* r : m_lambda)
        r->setStale(stale);
}

void CBottomView::showEmptyValues(bool up) {
    m_staleAge.clear();
    showValuesStale(false);
    for (int i = 0; i < kStripValueCount; ++i) {
        const char* t = stripEmptyText(static_cast<EStripValue>(i), up);
        m_values[i]->setText(up ? uiText(t) : QString::fromUtf8(t));
    }
    for (CLambdaReadout* r : m_lambda)
        r->showEmpty();
}

void CBottomView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The ground follows the palette; the fields keep their own colours.
    p.fillRect(rect(), palette().color(QPalette::Window));
}

QFont CBottomView::captionFont() const {
    QFont f = font();
    f.setPixelSize(captionFontPixels(-13, width()));
    return f;
}

void CBottomView::relayout() {
    // The strip's texts follow the window's caption rule: they grow with the
    // strip's width (the strip keeps its height, so the form font does not).
    // Each field and button still fits its text into its box.
    const QFont f = captionFont();
    QFont bold = f;
    bold.setBold(true);
    for (int i = 0; i < kStripValueCount; ++i) {
        if (!m_captions[i])
            continue;
        m_captions[i]->setFont(f);
        m_units[i]->setFont(f);
    }
    for (CLambdaReadout* r : m_lambda)
        if (r)
            r->setFonts(f, bold);
    m_link->setFont(f);
    m_fuel->setFont(bold);
    m_fault->setFont(bold);
    for (QPushButton* b : m_buttons)
        if (b && !b->text().isEmpty())
            setFittedButtonText(b, b->text(), f);
}

void CBottomView::applyLook(CColorStatic* field, const SFieldLook& look, const QString& text) {
    field->setColors(toColor(look.background), toColor(look.foreground));
    field->setText(text);
}

void CBottomView::applyFuel(EFuelShown fuel) {
    applyLook(m_fuel, fuelLook(fuel), fuel == EFuelShown::LPG ? m_lpgText : m_petrolText);
}

bool CBottomView::hasChild(int32_t id) const {
    return id >= LPGBarId::kLinkStatus && id <= LPGBarId::kLpgButton;
}

void CBottomView::setChildText(int32_t id, const std::string& text) {
    QString t = QString::fromStdString(text);
    switch (id) {
    case LPGBarId::kLinkStatus: m_linkDownText = t; return;
    case LPGBarId::kFuelState: m_petrolText = t; return;
    case LPGBarId::kDeviceFault: m_faultText = t; return;
    case LPGBarId::kPetrolButton:
    case LPGBarId::kAutoButton:
    case LPGBarId::kLpgButton: {
        int i = id - LPGBarId::kPetrolButton;
        setFittedButtonText(m_buttons[i], t, captionFont());
        // The fuel field says "LPG" in the words of the LPG button.
        if (id == LPGBarId::kLpgButton)
            m_lpgText = t;
        return;
    }
    default: break;
    }
    if (id >= LPGBarId::kPetrolTimeCaption && id <= LPGBarId::kVacuumCaption)
        m_captions[id - LPGBarId::kPetrolTimeCaption]->setText(t);
}

void CBottomView::retranslate() {
    runUiWork(m_host, [this] { m_texts.applyTexts(*this); });
    for (int i = 0; i < kStripValueCount; ++i)
        m_units[i]->setText(QString::fromUtf8(stripValueMeta(static_cast<EStripValue>(i)).unit));
    m_fault->setToolTip(uiText(msg::kOpenErrorCodesTip));
    for (CLambdaReadout* r : m_lambda)
        r->retranslate();
}

void CBottomView::resetDisplay() {
    retranslate();
    if (!m_device.isConnected()) {
        m_linkUp = false;
        applyLook(m_link, linkStatusLook(false), m_linkDownText);
    }
    applyFuel(EFuelShown::Petrol);
    showEmptyValues(m_device.isConnected());
    if (m_faultPresent)
        applyLook(m_fault, deviceFaultLook(true), m_faultText);
}

void CBottomView::refreshFromSample() {
    if (!m_device.isConnected())
        return;
    std::optional<SLiveValues> v = m_device.newestValues();
    if (!v)
        return;
    // Values that stopped coming stay, greyed, with their age; the link field says so.
    const bool stale = liveValuesStale(*v, steadyClockMs());
    m_staleAge = stale ? QString::fromStdString(liveAgeText(*liveValuesAgeMs(*v, steadyClockMs()))) : QString();
    showValuesStale(stale);
    auto texts = stripFieldTexts(*v);
    for (int i = 0; i < kStripValueCount; ++i)
        m_values[i]->setText(QString::fromStdString(texts[i]));
    const std::vector<SLambdaReading> lambda = lambdaReadings(*v);
    for (int i = 0; i < kLambdaProbeCount; ++i) {
        m_lambda[i]->setVisible(i < static_cast<int>(lambda.size()));
        if (i < static_cast<int>(lambda.size()))
            m_lambda[i]->showReading(lambda[i]);
    }
    applyFuel(fuelShownFromState(v->fuelState));
}

void CBottomView::setConnectionState(bool linkUp) {
    // With the link down nothing is measured: the fields say so rather than
    // keep numbers that look live, and the chosen mode is no longer known.
    if (!linkUp && (m_linkUp || m_chosen)) {
        showEmptyValues(false);
        setChosenFuel(std::nullopt);
    }
    // Nobody can know the controller's faults while the link is down: the
    // field shows none until the next read after the link is back.
    if (!linkUp && m_linkUp && m_faultPresent)
        setDeviceErrorState(false);
    m_linkUp = linkUp;
    if (!linkUp)
        m_staleAge.clear();
    const bool demo = linkUp && m_device.controllerTraits().cannedAnswers;
    m_linkShown = linkShown(linkUp, demo, !m_staleAge.isEmpty());
    SFieldLook look = linkStatusLook(m_linkShown);
    // Up: the port in use, so the fitter knows which one answered.
    const QString port = linkUp ? QString::fromStdString(m_device.portDescription()) : QString();
    QString text = port;
    switch (m_linkShown) {
    case ELinkShown::Down: text = m_linkDownText; break;
    case ELinkShown::Demo: text = uiText(msg::kDemo); break;
    case ELinkShown::Stale: text = uiText(msg::kLiveValuesStale).arg(m_staleAge); break;
    case ELinkShown::Up: break;
    }
    m_link->setToolTip(port);
    // While recording the field says so, with the time so far; the port stays
    // in the tool tip. Values that stopped coming matter more.
    if (!m_recordingText.isEmpty() && m_linkShown != ELinkShown::Stale)
        text = m_recordingText;
    applyLook(m_link, look, text);
}

void CBottomView::setDeviceErrorState(bool faultPresent) {
    m_faultPresent = faultPresent;
    SFieldLook look = deviceFaultLook(faultPresent);
    applyLook(m_fault, look, faultPresent ? m_faultText : QString());
}

void CBottomView::showPetrol() { applyFuel(EFuelShown::Petrol); }

void CBottomView::showLPG() { applyFuel(EFuelShown::LPG); }

void CBottomView::onFuelButton(EFuelSwitch button) {
    // A checkable button toggles itself on the click: it shows the chosen mode
    // again whatever the outcome, and the new one only once the switch is done.
    setChosenFuel(m_chosen);
    if (!m_device.isConnected())
        return;
    const std::optional<SFuelSwitchResult> r =
        m_runner.runChecked([&] { return m_device.switchFuel(button); },
                            [](const SFuelSwitchResult& w) {
                                return w.done ? SFailureText() : SFailureText(noticeText(w.notice), w.notice.icon());
                            });
    if (!r || !r->done)
        return;
    setChosenFuel(button);
    if (r->showLpg)
        showLPG();
    else
        showPetrol();
}

QString CBottomView::linkText() const { return m_link->text(); }
QString CBottomView::fuelText() const { return m_fuel->text(); }
QString CBottomView::faultText() const { return m_fault->text(); }
QString CBottomView::valueText(EStripValue f) const { return m_values[static_cast<int>(f)]->text(); }
QString CBottomView::captionText(EStripValue f) const { return m_captions[static_cast<int>(f)]->text(); }

void CBottomView::setRecordingText(const QString& text) {
    if (text == m_recordingText)
        return;
    m_recordingText = text;
    setConnectionState(m_linkUp);
}
