#include "settingsview.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <optional>

#include "commandrunner.h"
#include "controls/fittext.h"
#include "qtscale.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "screens/settingseditor.h"
#include "screenstate.h"

namespace {

// The two columns from top to bottom; kGap marks the space between groups.
constexpr int kGap = -1;
constexpr int kAdvancedBox = -2;
using R = ESettingsRow;
constexpr int row(R r) { return static_cast<int>(r); }
constexpr int kLeftColumn[] = {
    row(R::FuelType),       kGap,
    row(R::SwitchRpm),      row(R::RpmSignal),       row(R::SwitchTempr),   row(R::SwitchDelay),
    row(R::EmulatorDelay),  row(R::SwitchPressure),  kGap,
    row(R::InjectorType),   row(R::InjectorWarming), row(R::WarmingTime),   kGap,
    row(R::PressureSensor), row(R::ReducerTemprSensor), row(R::GasTemprSensor), kGap,
    row(R::Buzzer),
};
constexpr int kRightColumn[] = {
    kAdvancedBox,              kGap,
    row(R::PressureRef),       row(R::PressAverage),       row(R::MinLpgTime),        row(R::IgnoreLpgTime), kGap,
    row(R::InjectionPattern),  row(R::PetrolInjectors12V), row(R::ContinuousInjection), kGap,
    row(R::MaxRpm),            row(R::MinGasRpm),          kGap,
    row(R::PetrolCutOff),      row(R::CutOffPressure),     row(R::ReturnToGas),
};

template <size_t N>
int rowsIn(const int (&column)[N]) {
    return static_cast<int>(std::count_if(std::begin(column), std::end(column), [](int e) { return e != kGap; }));
}
template <size_t N>
int gapsIn(const int (&column)[N]) {
    return static_cast<int>(std::count(std::begin(column), std::end(column), kGap));
}

// Space a check box's indicator takes before its text.
int indicatorWidth(const QWidget* w) {
    const QStyle* s = w->style();
    return s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
           s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) + 4;
}

}  // namespace

CSettingsView::CSettingsView(const SViewContext& ctx, QWidget* parent)
    : CMainMenuView(EViewKind::Settings, ctx, 1.0, 1.0, parent), m_advanced(new QCheckBox(this)) {
    for (const SSettingsRow& meta : settingsRows()) {
        SRowControls& c = m_rows[static_cast<int>(meta.row)];
        c.meta = &meta;
        const ESettingsRow r = meta.row;
        if (meta.control == ESettingsControl::CheckBox) {
            c.check = new QCheckBox(this);
            QObject::connect(c.check, &QCheckBox::clicked, this, [this, r] { onCheckClicked(r); });
        } else {
            c.label = new QLabel(this);
            c.label->setWordWrap(true);
            c.label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            c.list = new QComboBox(this);
            c.list->setMaxVisibleItems(16);
            // The user's choice, also of the item already shown (which may not be
            // what the record holds); selections made by the program do not count.
            QObject::connect(c.list, &QComboBox::activated, this, [this, r] { onListChanged(r); });
        }
        if (!meta.shown) {
            // On the form, never shown.
            for (QWidget* w : {static_cast<QWidget*>(c.label), static_cast<QWidget*>(c.list),
                               static_cast<QWidget*>(c.check)})
                if (w)
                    w->hide();
        }
    }
    QFont bold = m_advanced->font();
    bold.setBold(true);
    m_advanced->setFont(bold);
    QObject::connect(m_advanced, &QCheckBox::clicked, this, [this] { onAdvancedClicked(); });
}

// ---- texts ---------------------------------------------------------------------------------

CSettingsView::SRowControls* CSettingsView::rowOfId(int32_t id) {
    for (SRowControls& c : m_rows)
        if (c.meta && c.meta->labelId == id)
            return &c;
    return nullptr;
}

bool CSettingsView::hasChild(int32_t id) const {
    if (id == SettingsId::kAdvanced)
        return true;
    return std::any_of(m_rows.begin(), m_rows.end(), [id](const SRowControls& c) {
        return c.meta && c.meta->labelId == id;
    });
}

void CSettingsView::setChildText(int32_t id, const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (id == SettingsId::kAdvanced) {
        m_advanced->setText(t);
        return;
    }
    if (SRowControls* c = rowOfId(id)) {
        if (c->check)
            c->check->setText(t);
        else
            c->label->setText(t);
    }
}

// ---- showing the document -------------------------------------------------------------------

namespace {

// An item the list does not offer, added to show the value the record holds.
constexpr int kHeldOnlyRole = Qt::UserRole + 1;

bool isHeldOnly(const QComboBox* list, int i) { return list->itemData(i, kHeldOnlyRole).toBool(); }

void removeHeldOnly(QComboBox* list) {
    for (int i = list->count() - 1; i >= 0; --i)
        if (isHeldOnly(list, i))
            list->removeItem(i);
}

// Whether the list's own items are the offered ones, in order.
bool holdsOffered(const QComboBox* list, const std::vector<SOfferedValue>& offered) {
    int k = 0;
    for (int i = 0; i < list->count(); ++i) {
        if (isHeldOnly(list, i))
            continue;
        if (k >= static_cast<int>(offered.size()) || list->itemData(i).toDouble() != offered[k].value ||
            list->itemText(i).toStdString() != offered[k].text)
            return false;
        ++k;
    }
    return k == static_cast<int>(offered.size());
}

}  // namespace

void CSettingsView::fillLists() {
    // A temperature list offers what the record's sensor can hold.
    // The record as the core published it: whole, whatever the worker is doing.
    const std::optional<CLPGSettings> record = m_ctx.device ? m_ctx.device->settingsRecord() : std::nullopt;
    for (SRowControls& c : m_rows) {
        if (!c.list)
            continue;
        // The position stays across a refill (the first item when none was chosen).
        const int index = std::max(c.list->currentIndex(), 0);
        c.list->clear();
        const std::vector<SOfferedValue> offered = record ? offeredValues(*c.meta, *record) : offeredValues(*c.meta);
        for (const SOfferedValue& v : offered)
            c.list->addItem(QString::fromStdString(v.text), v.value);
        c.list->setCurrentIndex(std::min(index, c.list->count() - 1));
        // The unit and what the list offers, on the label and on the list.
        const QString tip = QString::fromStdString(settingsRowTip(*c.meta, offered));
        c.list->setToolTip(tip);
        c.label->setToolTip(tip);
    }
    for (SRowControls& c : m_rows)
        if (c.check)
            c.check->setToolTip(QString::fromStdString(settingsRowTip(*c.meta, {})));
}

void CSettingsView::showHeld(SRowControls& c, const CLPGSettings& record, double value) {
    QComboBox* list = c.list;
    const std::vector<SOfferedValue> offered = offeredValues(*c.meta, record);
    if (!holdsOffered(list, offered)) {
        // The sensor changed: its degrees.
        list->clear();
        for (const SOfferedValue& v : offered)
            list->addItem(QString::fromStdString(v.text), v.value);
    }
    removeHeldOnly(list);
    // The list's items are now the offered ones.
    const SHeldItem held = heldItem(*c.meta, offered, value);
    const int at = static_cast<int>(held.index);
    if (held.offered) {
        list->setCurrentIndex(at);
        return;
    }
    // The controller holds what the list does not offer: shown as it is, marked.
    list->insertItem(at, QString::fromStdString(heldOnlyText(*c.meta, value)), value);
    list->setItemData(at, true, kHeldOnlyRole);
    list->setItemData(at, QColor(Qt::red), Qt::ForegroundRole);
    list->setCurrentIndex(at);
}

void CSettingsView::applyAdvancedState() {
    const bool advancedOn = state().settingsAdvanced;
    m_advanced->setChecked(advancedOn);
    for (SRowControls& c : m_rows) {
        const bool enabled = rowEnabled(*c.meta, advancedOn);
        for (QWidget* w : {static_cast<QWidget*>(c.label), static_cast<QWidget*>(c.list),
                           static_cast<QWidget*>(c.check)})
            if (w)
                w->setEnabled(enabled);
    }
}

void CSettingsView::showData() {
    fillLists();
    applyAdvancedState();
    loadFromDocument();
    layoutControls();
}

void CSettingsView::loadFromDocument() {
    if (!m_ctx.device)
        return;
    // The record as the core published it when its newest command ended: a
    // command or a reconnection running now changes what the screen shows
    // only when it is done (the frame refreshes the screen then).
    const std::optional<CLPGSettings> record = m_ctx.device->settingsRecord();
    if (!record)
        return;
    for (SRowControls& c : m_rows) {
        const std::optional<double> value = rowValue(*record, c.meta->row);
        if (!value)
            continue;  // an injection pattern that is none of the three
        if (c.check) {
            c.check->setChecked(*value != 0);
            continue;
        }
        showHeld(c, *record, *value);
    }
    update();
}

// ---- changes ---------------------------------------------------------------------------------

void CSettingsView::onListChanged(ESettingsRow row) {
    QComboBox* box = list(row);
    if (!box || box->currentIndex() < 0)
        return;
    runChange(row, box->currentData().toDouble());
}

void CSettingsView::onCheckClicked(ESettingsRow row) {
    if (QCheckBox* box = checkBox(row))
        runChange(row, box->isChecked() ? 1.0 : 0.0);
}

void CSettingsView::onAdvancedClicked() {
    state().settingsAdvanced = m_advanced->isChecked();
    applyAdvancedState();
}

void CSettingsView::runChange(ESettingsRow row, double value) {
    if (!m_ctx.device || !m_ctx.runner)
        return;
    const std::optional<SSettingChange> result = runReported([&] { return m_ctx.device->changeSetting(row, value); });
    if (!result) {
        // An error object was shown, or another command held the device: the
        // screen shows what the record holds.
        loadFromDocument();
        return;
    }
    const SRowControls& c = m_rows[static_cast<int>(row)];
    const QString name = c.label ? c.label->text() : c.check ? c.check->text() : QString();
    const SChangeNotice notice = changeNotice(*result, name.toStdString());
    // A list changed with the link down keeps its new selection and changes
    // nothing; the next refresh shows the stored value again.
    if (!notice.reload)
        return;
    if (!notice.notice.empty())
        showMessage(noticeText(notice.notice), notice.notice.icon());
    // After a failure the record holds what the controller holds.
    loadFromDocument();
    if (notice.fuelChanged) {
        // The fuel name of every text follows the installation: the frame
        // re-applies its texts (this screen's too), once this handler is over.
        emit fuelNameChanged();
    }
}

// ---- layout ----------------------------------------------------------------------------------

void CSettingsView::resizeEvent(QResizeEvent*) { layoutControls(); }

void CSettingsView::layoutControls() {
    const int w = width(), h = height();
    if (w <= 0 || h <= 0)
        return;
    const int margin = std::max(4, h / 36);
    const int columnGap = std::max(8, w / 32);
    const int columnWidth = (w - 2 * margin - columnGap) / 2;
    // Both columns share one row height; a gap between groups is a third of a row.
    const double units = std::max(rowsIn(kLeftColumn) + gapsIn(kLeftColumn) / 3.0,
                                  rowsIn(kRightColumn) + gapsIn(kRightColumn) / 3.0);
    const double rowHeight = std::min((h - 2.0 * margin) / units, h / 10.0);
    const int controlHeight = std::max(12, static_cast<int>(rowHeight * 0.82));

    QFont base = font();
    base.setBold(false);
    // The window's font rule: the text grows with the rows (a bigger window, bigger
    // text) up to a comfortable size, and never goes below the readable minimum.
    const int windowWidth = window() ? window()->width() : w;
    const int floor = readableFloorPixels(windowWidth);
    base.setPixelSize(readableFontPixels(controlHeight * 3 / 5, windowWidth));

    // The lists of a column are as wide as their longest item needs, within
    // limits; the labels take the rest of the column.
    const QFontMetrics fm(base);
    const int arrow = controlHeight + 10;
    auto listWidth = [&](const int* begin, const int* end) {
        int need = 0;
        for (const int* e = begin; e != end; ++e) {
            if (*e < 0 || !m_rows[*e].list)
                continue;
            for (int i = 0; i < m_rows[*e].list->count(); ++i)
                need = std::max(need, fm.horizontalAdvance(m_rows[*e].list->itemText(i)));
        }
        return std::clamp(need + arrow, columnWidth * 3 / 10, columnWidth * 11 / 20);
    };
    const int leftList = listWidth(std::begin(kLeftColumn), std::end(kLeftColumn));
    const int rightList = listWidth(std::begin(kRightColumn), std::end(kRightColumn));
    const int spacing = std::max(4, columnWidth / 40);
    const int indicator = indicatorWidth(this);
    const int rowBox = static_cast<int>(rowHeight);

    // One font for every label and check box: the largest in which each fits
    // its box (labels may take two lines).
    QFont labelFont = base;
    for (const SRowControls& c : m_rows) {
        if (!c.meta->shown)
            continue;
        const bool left = std::find(std::begin(kLeftColumn), std::end(kLeftColumn), row(c.meta->row)) !=
                          std::end(kLeftColumn);
        if (c.check) {
            QSize box(columnWidth - indicator, controlHeight);
            labelFont.setPixelSize(fitFont(labelFont, box, c.check->text(), false).pixelSize());
        } else {
            QSize box(columnWidth - (left ? leftList : rightList) - spacing, rowBox);
            labelFont.setPixelSize(fitFont(labelFont, box, c.label->text(), true).pixelSize());
        }
    }
    // Labels wrap rather than shrink below the readable minimum.
    labelFont.setPixelSize(std::max(labelFont.pixelSize(), floor));
    QFont boldFont = labelFont;
    boldFont.setBold(true);
    boldFont.setPixelSize(fitFont(boldFont, QSize(columnWidth - indicator, controlHeight), m_advanced->text(), false)
                              .pixelSize());

    auto place = [&](const int* begin, const int* end, int x, int listW) {
        double y = margin;
        for (const int* e = begin; e != end; ++e) {
            if (*e == kGap) {
                y += rowHeight / 3.0;
                continue;
            }
            const int top = static_cast<int>(std::lround(y));
            const int controlTop = top + (rowBox - controlHeight) / 2;
            if (*e == kAdvancedBox) {
                m_advanced->setFont(boldFont);
                m_advanced->setGeometry(x, controlTop, columnWidth, controlHeight);
            } else {
                SRowControls& c = m_rows[*e];
                if (c.check) {
                    c.check->setFont(labelFont);
                    c.check->setGeometry(x, controlTop, columnWidth, controlHeight);
                } else {
                    c.label->setFont(labelFont);
                    c.label->setGeometry(x, top, columnWidth - listW - spacing, rowBox);
                    // A list whose longest item is wider than the limit shows it in a smaller font.
                    QFont listFont = base;
                    for (int i = 0; i < c.list->count(); ++i)
                        listFont = fitFont(listFont, QSize(listW - arrow, controlHeight), c.list->itemText(i), false);
                    listFont.setPixelSize(std::max(listFont.pixelSize(), floor));
                    c.list->setFont(listFont);
                    c.list->setGeometry(x + columnWidth - listW, controlTop, listW, controlHeight);
                }
            }
            y += rowHeight;
        }
    };
    place(std::begin(kLeftColumn), std::end(kLeftColumn), margin, leftList);
    place(std::begin(kRightColumn), std::end(kRightColumn), margin + columnWidth + columnGap, rightList);
}
