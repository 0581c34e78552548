/*
 * The workshop screen's widget: a search field that searches a moment after typing, then three
 * linked lists (controllers found, the chosen controller's visits, the chosen visit's events) and
 * four action buttons. Database reads go through query() onto one background task, and their
 * results come back in a chain: showControllers, then loadVisits, showVisits and showEvents, which
 * ends with updateButtons. m_wantSerial and m_wantVisit carry the user's choice across reloads, so
 * the same rows are chosen again when they are still listed. Actions open their own
 * CWorkshopScreen on the database path and mostly end with searchNow so the lists show what was
 * written.
 */
#include "workshopview.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "commandrunner.h"
#include "lang/messages.h"
#include "lang/utf.h"
#include "platform/uiwork.h"
#include "qtscale.h"
#include "qtuihost.h"
#include "theme.h"
#include "screens/deviceactions.h"
#include "screens/workshopactions.h"
#include "uitext.h"
#include "vehicledialog.h"
#include "workshop/report.h"

namespace {

// Keys of m_waiting: one search and one visit read can each be waiting at the same time.
enum EQueryKind { kSearchQuery = 0, kVisitQuery = 1 };

// A function-local static, so setDialogRunner applies to every view and to the static editVehicle;
// when it is empty, runDialog falls back to exec.
CWorkshopView::TDialogRunner& dialogRunner() {
    static CWorkshopView::TDialogRunner runner;
    return runner;
}

// Flat lists with a single selectable row; the last header section stretches, which fitColumns
// relies on when it leaves that column unsized.
QTreeWidget* makeList(QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(true);
    list->header()->setStretchLastSection(true);
    list->header()->setSectionsMovable(false);
    return list;
}

// The header's tool tips repeat the captions because fitColumns may make a column narrower than
// its caption.
void setHeader(QTreeWidget* list, const std::vector<std::string>& header) {
    QStringList labels;
    for (const std::string& h : header)
        labels << QString::fromStdString(h);
    list->setHeaderLabels(labels);
    for (int c = 0; c < labels.size(); ++c)
        list->headerItem()->setToolTip(c, labels[c]);
}

QTreeWidgetItem* makeRow(const std::vector<std::string>& cells) {
    QStringList texts;
    for (const std::string& c : cells)
        texts << QString::fromStdString(c);
    // The cells fill the columns in order; the item has no parent until addTopLevelItems takes it.
    return new QTreeWidgetItem(texts);
}

// Columns as wide as their texts (up to a share of the list), the last takes
// the rest. A long caption over short values is cut: its tool tip has it whole.
void fitColumns(QTreeWidget* list) {
    // No sized column gets more than a third of the viewport, and never less than 80 px: a 600 px
    // list caps columns at 200, a 150 px list at 80.
    const int room = list->viewport()->width();
    const int cap = qMax(80, room / 3);
    const QFontMetrics fm(list->font());
    const QFontMetrics header(list->header()->font());
    // The padding is one and a half widths of 'M' in the list's font.
    const int pad = fm.horizontalAdvance(QLatin1Char('M')) * 3 / 2;
    std::vector<int> data, whole;
    // c + 1 < columnCount skips the last column, which the stretching header fills with whatever
    // is left.
    for (int c = 0; c + 1 < list->columnCount(); ++c) {
        // Every column is at least as wide as a date text, even when its cells are shorter or the
        // list is empty.
        int w = fm.horizontalAdvance(QStringLiteral("0000-00-00"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            w = qMax(w, fm.horizontalAdvance(list->topLevelItem(i)->text(c)));
        // data sizes a column by its cells only; whole also fits the caption in the header font,
        // and both are capped.
        data.push_back(qMin(cap, w + pad));
        whole.push_back(qMin(cap, qMax(w, header.horizontalAdvance(list->headerItem()->text(c))) + pad));
    }
    // Whole captions where they leave the last column a fair share.
    int sum = 0;
    for (int w : whole)
        sum += w;
    // Whole captions are used only if their sum leaves a third of the room: with a 900 px
    // viewport, a sum of 550 is within 600 and is used, while 650 falls back to the cell widths.
    const std::vector<int>& widths = sum <= room * 2 / 3 ? whole : data;
    for (size_t c = 0; c < widths.size(); ++c)
        list->setColumnWidth(static_cast<int>(c), widths[c]);
}

}  // namespace

void CWorkshopView::setDialogRunner(TDialogRunner runner) { dialogRunner() = std::move(runner); }

// Without a runner the dialog runs modally through exec, and its result code is returned as is.
int CWorkshopView::runDialog(QDialog& dialog) { return dialogRunner() ? dialogRunner()(dialog) : dialog.exec(); }

CWorkshopView::CWorkshopView(const SViewContext& ctx, QWidget* parent)
    : CMainMenuView(EViewKind::Workshop, ctx, 1.0, 1.0, parent), m_task(new CBackgroundTask(this)),
      m_searchTimer(new QTimer(this)), m_searchLabel(new QLabel(this)), m_search(new QLineEdit(this)),
      m_controllers(makeList(this)), m_visits(makeList(this)), m_events(makeList(this)),
      m_status(new QLabel(this)), m_vehicle(new QPushButton(this)), m_forget(new QPushButton(this)),
      m_restore(new QPushButton(this)), m_report(new QPushButton(this)) {
    setDesignFontHeight(-13);
    // With no document the path is empty, and onVehicle and the vehicle button both refuse an
    // empty path.
    m_screen = std::make_shared<CWorkshopScreen>(doc() ? doc()->databasePath() : std::string());
    m_search->setClearButtonEnabled(true);
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    const int margin = screenInfo().scaleX(8);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(screenInfo().scaleY(6));
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_searchLabel);
    searchRow->addWidget(m_search, 1);
    layout->addLayout(searchRow);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_controllers);
    auto* lower = new QSplitter(Qt::Horizontal, split);
    lower->addWidget(m_visits);
    lower->addWidget(m_events);
    lower->setStretchFactor(0, 1);
    lower->setStretchFactor(1, 1);
    split->addWidget(lower);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    split->setChildrenCollapsible(false);
    layout->addWidget(split, 1);
    layout->addWidget(m_status);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_vehicle, m_forget, m_restore, m_report})
        buttons->addWidget(b);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    // The single-shot timer restarts on every edit, so the search runs kSearchDelayMs after the
    // last key; Return cancels the wait and searches at once.
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(kSearchDelayMs);
    QObject::connect(m_searchTimer, &QTimer::timeout, this, [this] { searchNow(); });
    QObject::connect(m_search, &QLineEdit::textEdited, this, [this] { m_searchTimer->start(); });
    QObject::connect(m_search, &QLineEdit::returnPressed, this, [this] {
        m_searchTimer->stop();
        searchNow();
    });
    // The rebuild in showControllers blocks these signals, so this runs only on a user's change.
    // Choosing the row already wanted rereads nothing if its visits are loaded, and a new
    // controller resets the visit to 0, so showVisits picks the first visit.
    QObject::connect(m_controllers, &QTreeWidget::currentItemChanged, this,
                     [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
                         if (!item)
                             return;
                         const std::string serial = item->data(0, Qt::UserRole).toString().toStdString();
                         if (serial == m_wantSerial && !m_visitData.empty())
                             return;
                         m_wantSerial = serial;
                         m_wantVisit = 0;
                         loadVisits();
                     });
    // Only the wanted id changes: the events come from the visits already in m_visitData, with no
    // database read.
    QObject::connect(m_visits, &QTreeWidget::currentItemChanged, this,
                     [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
                         if (!item)
                             return;
                         m_wantVisit = item->data(0, Qt::UserRole).toLongLong();
                         showEvents();
                     });
    QObject::connect(m_vehicle, &QPushButton::clicked, this, [this] { onVehicle(); });
    QObject::connect(m_forget, &QPushButton::clicked, this, [this] { onForgetOwner(); });
    QObject::connect(m_restore, &QPushButton::clicked, this, [this] { onRestoreBackup(); });
    QObject::connect(m_report, &QPushButton::clicked, this, [this] { onReport(); });
    translateTexts();
    updateButtons();
}

// m_waiting is emptied first so the read now finishing chains no further query; waitDone then
// blocks until that read ends, because the read's callbacks capture this.
CWorkshopView::~CWorkshopView() {
    m_waiting.clear();
    m_task->waitDone();
}

// Null when the context has no device or the device has no workshop actions; the actions check for
// that.
IWorkshopActions* CWorkshopView::doc() const { return m_ctx.device ? m_ctx.device->workshop() : nullptr; }

std::string CWorkshopView::databasePath() const { return m_screen->path(); }

void CWorkshopView::initialUpdate() {
    CMainMenuView::initialUpdate();
    // The connected controller is the one chosen first.
    if (doc() && m_ctx.device->isConnected() && m_ctx.device->controllerTraits().recorded)
        m_wantSerial = m_ctx.device->controllerSerial();
}

// fitColumns measures against the viewport's width, so each list is measured again after a resize.
void CWorkshopView::relayout() {
    for (QTreeWidget* list : {m_controllers, m_visits, m_events})
        fitColumns(list);
}

void CWorkshopView::translateTexts() {
    m_searchLabel->setText(uiText(msg::kWsSearchLabel));
    setHeader(m_controllers, CWorkshopScreen::controllerHeader());
    setHeader(m_visits, CWorkshopScreen::visitHeader());
    setHeader(m_events, CWorkshopScreen::eventHeader());
    m_vehicle->setText(uiText(msg::kWsVehicleButton));
    m_forget->setText(uiText(msg::kWsForgetButton));
    m_restore->setText(uiText(msg::kWsRestoreButton));
    m_report->setText(uiText(msg::kWsReportButton));
}

void CWorkshopView::showData() {
    // The texts of the rows are made in the language too: read them again.
    searchNow();
}

void CWorkshopView::focusSearch() {
    m_search->setFocus(Qt::ShortcutFocusReason);
    m_search->selectAll();
}

// True only with no read running, none queued and no typed search still pending on the timer.
bool CWorkshopView::idle() const {
    return !m_task->isBusy() && m_waiting.empty() && !m_searchTimer->isActive();
}

void CWorkshopView::query(int kind, std::function<void()> work, std::function<void()> done) {
    // After each read's done, the waiting entry with the lowest kind starts next: the map's order
    // runs a waiting search before a waiting visit read.
    auto finished = [this, done](bool) {
        done();
        if (!m_waiting.empty()) {
            auto next = m_waiting.begin();
            const int k = next->first;
            // The pair is moved out before erase, because erase destroys the map entry that holds
            // it.
            auto [w, d] = std::move(next->second);
            m_waiting.erase(next);
            query(k, std::move(w), std::move(d));
        }
    };
    // A read the task will not start is parked under its kind, replacing any earlier one of that
    // kind: typing "ab" and then "abc" during a running search leaves only "abc" waiting.
    if (!m_task->start(
            [work] {
                work();
                return true;
            },
            finished))
        m_waiting[kind] = {std::move(work), std::move(done)};
}

void CWorkshopView::searchNow() {
    m_searchTimer->stop();
    struct SResult {
        std::vector<SWorkshopControllerEntry> list;
        std::string problem;
    };
    // The worker fills the shared result and done reads it later on the UI thread; the screen
    // pointer and the text are copies, so the worker keeps its own references to them.
    auto result = std::make_shared<SResult>();
    auto screen = m_screen;
    const std::string text = m_search->text().toStdString();
    query(
        kSearchQuery,
        [screen, text, result] {
            result->list = screen->controllers(text);
            result->problem = screen->problem();
        },
        [this, result] { showControllers(result->list, result->problem); });
}

// The wanted serial's row is chosen if listed, else the first row, else none. Signals are blocked
// so the rebuild starts no visit read of its own; the single loadVisits at the end does it. The
// visit choice resets when the chosen serial differs from the wanted one.
void CWorkshopView::showControllers(const std::vector<SWorkshopControllerEntry>& list, const std::string& problem) {
    m_controllerData = list;
    QTreeWidgetItem* chosen = nullptr;
    {
        QSignalBlocker block(m_controllers);
        m_controllers->clear();
        QList<QTreeWidgetItem*> rows;
        for (const SWorkshopControllerEntry& e : list) {
            QTreeWidgetItem* row = makeRow(CWorkshopScreen::controllerRow(e));
            row->setData(0, Qt::UserRole, QString::fromStdString(e.controller.serial));
            if (e.controller.serial == m_wantSerial)
                chosen = row;
            rows << row;
        }
        m_controllers->addTopLevelItems(rows);
        if (!chosen && !rows.isEmpty())
            chosen = rows.first();
        if (chosen)
            m_controllers->setCurrentItem(chosen);
        fitColumns(m_controllers);
    }
    // The reader's problem comes first, then a "nothing found" text for an empty list; an empty
    // text hides the label.
    m_status->setText(!problem.empty() ? QString::fromStdString(problem)
                      : list.empty()   ? uiText(msg::kWsNothingFound)
                                       : QString());
    m_status->setVisible(!m_status->text().isEmpty());
    m_filled = true;
    const std::string serial = chosen ? chosen->data(0, Qt::UserRole).toString().toStdString() : std::string();
    if (serial != m_wantSerial)
        m_wantVisit = 0;
    m_wantSerial = serial;
    loadVisits();
}

void CWorkshopView::loadVisits() {
    const std::string serial = chosenSerial();
    // With no controller chosen, the visits are emptied without a read, which also clears the
    // events and updates the buttons.
    if (serial.empty()) {
        showVisits({});
        return;
    }
    auto result = std::make_shared<std::vector<SWorkshopVisit>>();
    auto screen = m_screen;
    query(
        kVisitQuery, [screen, serial, result] { *result = screen->visits(serial); },
        [this, serial, result] {
            // The choice moved on meanwhile: its own read follows.
            if (serial == chosenSerial())
                showVisits(*result);
        });
}

// Rebuilt the same way as the controllers. m_wantVisit becomes the visit actually chosen, 0 for an
// empty list, so showEvents shows that visit.
void CWorkshopView::showVisits(const std::vector<SWorkshopVisit>& list) {
    m_visitData = list;
    {
        QSignalBlocker block(m_visits);
        m_visits->clear();
        QList<QTreeWidgetItem*> rows;
        QTreeWidgetItem* chosen = nullptr;
        for (const SWorkshopVisit& v : list) {
            QTreeWidgetItem* row = makeRow(CWorkshopScreen::visitRow(v));
            // Column 3's tool tip keeps its text whole when the column is cut narrow.
            row->setToolTip(3, row->text(3));
            row->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(v.id));
            if (v.id == m_wantVisit)
                chosen = row;
            rows << row;
        }
        m_visits->addTopLevelItems(rows);
        if (!chosen && !rows.isEmpty())
            chosen = rows.first();
        if (chosen)
            m_visits->setCurrentItem(chosen);
        m_wantVisit = chosen ? chosen->data(0, Qt::UserRole).toLongLong() : 0;
        fitColumns(m_visits);
    }
    showEvents();
}

// Only the visit whose id is m_wantVisit is shown; with 0 or an id not in m_visitData the list
// stays empty.
void CWorkshopView::showEvents() {
    m_events->clear();
    for (const SWorkshopVisit& v : m_visitData) {
        if (v.id != m_wantVisit)
            continue;
        QList<QTreeWidgetItem*> rows;
        for (const SWorkshopEvent& e : v.events) {
            QTreeWidgetItem* row = makeRow(CWorkshopScreen::eventRow(e));
            // A failed event is coloured in every column, not just one.
            if (!e.ok)
                for (int c = 0; c < row->columnCount(); ++c)
                    // Red that stays readable on the dark palette's ground too.
                    row->setForeground(c, inkOn(QColor(176, 0, 0), m_events->palette()));
            // Column 3's tool tip carries the event's detail text rather than the cell text.
            row->setToolTip(3, QString::fromStdString(e.detail));
            rows << row;
        }
        m_events->addTopLevelItems(rows);
        break;
    }
    fitColumns(m_events);
    // The buttons depend on the chosen visit, so every refresh of the events ends here.
    updateButtons();
}

std::string CWorkshopView::chosenSerial() const {
    QTreeWidgetItem* item = m_controllers->currentItem();
    return item ? item->data(0, Qt::UserRole).toString().toStdString() : std::string();
}

int64_t CWorkshopView::chosenVisit() const {
    QTreeWidgetItem* item = m_visits->currentItem();
    return item ? item->data(0, Qt::UserRole).toLongLong() : 0;
}

// With no row chosen, for example after a search with no results, a connected recorded controller
// still gives its serial.
std::string CWorkshopView::actionSerial() const {
    std::string serial = chosenSerial();
    if (serial.empty() && doc() && m_ctx.device->isConnected() && m_ctx.device->controllerTraits().recorded)
        serial = m_ctx.device->controllerSerial();
    return serial;
}

// Vehicle needs a serial and a database path. Forget needs the chosen controller's vehicle to have
// a non-empty owner or phone. Restore needs a visit with a backup and a connected recorded
// controller. Report needs any chosen visit.
void CWorkshopView::updateButtons() {
    const std::string serial = actionSerial();
    m_vehicle->setEnabled(!serial.empty() && !m_screen->path().empty());
    bool owner = false;
    for (const SWorkshopControllerEntry& e : m_controllerData)
        if (e.controller.serial == chosenSerial() && e.vehicle)
            owner = (e.vehicle->owner && !e.vehicle->owner->empty()) ||
                    (e.vehicle->phone && !e.vehicle->phone->empty());
    m_forget->setEnabled(owner);
    bool backup = false;
    for (const SWorkshopVisit& v : m_visitData)
        if (v.id == chosenVisit())
            backup = v.hasBackup;
    m_restore->setEnabled(backup && doc() && m_ctx.device->isConnected() && m_ctx.device->controllerTraits().recorded);
    m_report->setEnabled(chosenVisit() != 0);
}

// ---- actions ------------------------------------------------------------------------------

int CWorkshopView::editVehicle(const SViewContext& ctx, const std::string& path, const std::string& serial,
                               QWidget* parent) {
    // The reader lives only in this block, so it is destroyed before the dialog opens.
    std::optional<SWorkshopVehicle> vehicle;
    {
        CWorkshopScreen reader(path);
        vehicle = reader.vehicle(serial);
    }
    CVehicleDialog dlg(serial, vehicle,
                       [ctx, path](const SWorkshopVehicle& v, std::string& problem) {
                           const std::optional<bool> r = ctx.runner->runReported([&] {
                               CWorkshopScreen writer(path);
                               const bool done = writer.saveVehicle(v);
                               problem = writer.problem();
                               return done;
                           });
                           const bool ok = r && *r;
                           if (!ok)
                               problem = uiText(msg::kVehicleNotSaved).toStdString() + problem;
                           return ok;
                       },
                       parent);
    return runDialog(dlg);
}

void CWorkshopView::onVehicle() {
    const std::string serial = actionSerial();
    const std::string path = m_screen->path();
    if (serial.empty() || path.empty() || !m_ctx.runner || !m_ctx.host)
        return;
    const int answer = editVehicle(m_ctx, path, serial, this);
    // After an accepted dialog the edited controller stays wanted and the search runs again, so
    // its row shows the new data.
    if (answer == QDialog::Accepted) {
        m_wantSerial = serial;
        searchNow();
    }
}

void CWorkshopView::onForgetOwner() {
    const std::string serial = chosenSerial();
    const std::string path = m_screen->path();
    if (serial.empty() || !m_ctx.runner || !m_ctx.host)
        return;
    // The question names the controller by its plate with the serial in brackets when a plate is
    // stored, else by the serial alone.
    std::string name = textFrom8bit(serial);
    for (const SWorkshopControllerEntry& e : m_controllerData)
        if (e.controller.serial == serial && e.vehicle && e.vehicle->plate && !e.vehicle->plate->empty())
            name = printableText(*e.vehicle->plate) + " (" + textFrom8bit(serial) + ")";
    if (m_ctx.host->messageBox(uiText(msg::kWsForgetQuestion).toStdString() + name, EMsgIcon::Question,
                               EMsgButtons::YesNo) != EMsgResult::Yes)
        return;
    std::string problem;
    // The second lambda turns the result into the text to report: empty when the write was done,
    // the writer's problem otherwise.
    runChecked(
        [&] {
            CWorkshopScreen writer(path);
            const bool done = writer.forgetOwner(serial);
            problem = writer.problem();
            return done;
        },
        [&](bool done) { return done ? std::string() : problem; });
    // The lists are read again whatever the outcome.
    searchNow();
}

void CWorkshopView::onRestoreBackup() {
    IWorkshopActions* d = doc();
    const int64_t visit = chosenVisit();
    const std::string path = m_screen->path();
    if (!d || visit == 0 || !m_ctx.runner || !m_ctx.host)
        return;
    runReported([&] { return d->restoreVisitBackup(path, visit); }, uiText(msg::kWsRestoreWait));
    // The write is a visit's events now: the lists are read again.
    searchNow();
}

void CWorkshopView::onReport() {
    if (chosenVisit() == 0)
        return;
    QMenu menu(this);
    QAction* print = menu.addAction(uiText(msg::kWsPrintButton));
    QAction* save = menu.addAction(uiText(msg::kWsSaveReportButton));
    // The menu opens under the button at its left edge; a dismissed menu returns null, which
    // matches neither action.
    QAction* chosen = menu.exec(m_report->mapToGlobal(QPoint(0, m_report->height())));
    if (chosen == print)
        printReport();
    else if (chosen == save)
        saveReport();
}

// A synchronous read on the UI thread with a reader of its own; when it fails, the reader's
// problem is shown as a warning and false is returned.
bool CWorkshopView::visitReport(SReportData& data) {
    // One visit, its events and its settings by their keys: a quick read.
    CWorkshopScreen reader(m_screen->path());
    if (reader.reportOfVisit(chosenVisit(), data))
        return true;
    if (m_ctx.host)
        m_ctx.host->messageBox(reader.problem(), EMsgIcon::Warning, EMsgButtons::Ok);
    return false;
}

void CWorkshopView::printReport() {
    SReportData data;
    if (chosenVisit() == 0 || !visitReport(data))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("ORBINA Q385 ") + QString::fromStdString(data.serial));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(uiText(msg::kWsPrintButton).remove(QStringLiteral("...")));
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    // The page as the PDF lays it out (one sheet, the map coloured, the curve
    // drawn), rendered by the core at the printer's resolution on the worker.
    const int language = uiLanguage();
    // The render resolution is held to 150..300: a 600 dpi printer gets 300, a 96 dpi one gets
    // 150.
    const double dpi = qBound(150, printer.resolution(), 300);
    const std::optional<std::string> png = runReported([&] { return renderReportPng(data, language, dpi); });
    QImage page;
    // An empty or undecodable PNG leaves page null, which selects the HTML fallback below.
    if (png && !png->empty())
        page.loadFromData(reinterpret_cast<const uchar*>(png->data()), static_cast<int>(png->size()), "PNG");
    if (page.isNull()) {
        // Without the page picture: the report's HTML, laid out by Qt.
        QTextDocument document;
        document.setHtml(QString::fromStdString(renderReportHtml(data, language)));
        document.print(&printer);
        return;
    }
    QPainter painter(&printer);
    const QRect area = painter.viewport();
    QSize size = page.size();
    // The picture is fitted inside the viewport keeping its proportions: a 1000x2000 image on an
    // 800x800 area draws at 400x800, from the top-left corner.
    size.scale(area.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(area.topLeft(), size), page);
}

void CWorkshopView::saveReport() {
    SReportData data;
    if (chosenVisit() == 0 || !m_ctx.host || !m_ctx.runner || !visitReport(data))
        return;
    SFileChoice choice;
    choice.save = true;
    choice.title = uiText(msg::kWsSaveReportButton).remove(QStringLiteral("...")).toStdString();
    choice.filter = uiText(msg::kWsReportFilter).toStdString();
    choice.defaultExt = "pdf";
    // The suggestion is the serial, a dash, the visit id and ".pdf": serial "X1" and visit 42 give
    // "X1-42.pdf".
    choice.suggestedName = data.serial + "-" + std::to_string(chosenVisit()) + ".pdf";
    std::optional<std::string> path = m_ctx.host->chooseFile(choice);
    if (!path || path->empty())
        return;
    std::string file = *path;
    // A name without the report's extension gets the PDF one.
    const EReportFormat format = reportFormatOf(file);
    const bool html = format == EReportFormat::Html;
    if (format == EReportFormat::None)
        file += ".pdf";
    const int language = uiLanguage();
    // Laying out the PDF takes a moment: the worker does it, the window paints.
    const std::optional<SReportWrite> written = runChecked(
        [&] { return html ? writeReportHtml(data, file, language) : writeReportPdf(data, file, language); },
        [](const SReportWrite& w) { return w.ok ? std::string() : noticeText(w.notice); });
    // The saved message appears only when the write ran and reported ok.
    if (written && written->ok)
        showMessage(uiString(msg::kWsReportSaved) + file, EMsgIcon::Information);
}
