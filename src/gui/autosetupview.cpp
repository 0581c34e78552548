/*
 * The auto-calibration screen: a live display with an engine-speed dial beside injection-time
 * bars, and a view that lays out the correction fields, cylinder toggles and the Start, Stop, +
 * and - buttons. The view takes the document's auto-setup procedure and gives it callbacks: a
 * command runner that uses the context's runner when there is one, a pause that spins a local
 * event loop, and sinks for progress, stage text, corrections and refresh. onStart runs the whole
 * procedure synchronously inside doWork while those callbacks keep the window live, then stores
 * the outcome in the shared screen state. A close of the top-level window during a run waits until
 * the run returns.
 */
#include "autosetupview.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "calib/autosetup.h"
#include "screens/screenrules.h"
#include "screenstate.h"
#include "controls/bardisplay.h"
#include "controls/clock.h"
#include "controls/fittext.h"
#include "qtscale.h"
#include "qtuihost.h"
#include "screens/deviceactions.h"
#include "screens/workshopactions.h"
#include "uitext.h"

// ---- CAutoSetupDisplay -------------------------------------------------------------------

CAutoSetupDisplay::CAutoSetupDisplay(QWidget* parent)
    : QWidget(parent), m_rpm(new CRPMClock(this)), m_bars(new CInjTimesBarDisplay(this)) {
    m_bars->setRange(0, 30);
    // Axis, cylinder numbers and legend; the scale fitted to the times shown.
    m_bars->setDecorated(true);
    m_bars->setScaleChoice(0.0);
    // m_cells starts at 4, so the bars have cells before the view first sets a count.
    m_bars->setCellCount(m_cells);
}

// The dial is a square whose side is the smaller of half the width and the full height, centred
// vertically at the left; the bars take the rest, inset by a gap of at least 2 px. Example: 400 x
// 150 gives side 150, dial at y 0, gap 3, and bars at x 153, y 3, 244 wide and 144 high.
void CAutoSetupDisplay::layoutDisplay(int cellCount) {
    m_cells = cellCount;
    const int side = qMin(width() / 2, height());
    m_rpm->setGeometry(0, qMax(0, (height() - side) / 2), side, side);
    const int gap = qMax(2, side / 40);
    m_bars->setGeometry(side + gap, gap, qMax(0, width() - side - 2 * gap), qMax(0, height() - 2 * gap));
    m_bars->setCellCount(cellCount);
    update();
}

void CAutoSetupDisplay::setEngineSpeed(double rpm) { m_rpm->setValue(rpm); }

bool CAutoSetupDisplay::setCylinder(int cell, double petrolMs, double lpgMs) {
    return m_bars->setValues(cell, petrolMs, lpgMs);
}

void CAutoSetupDisplay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
}

// Keeps the last cell count, so a resize alone never changes how many bars there are.
void CAutoSetupDisplay::resizeEvent(QResizeEvent*) { layoutDisplay(m_cells); }

// ---- CAutoSetupView ----------------------------------------------------------------------

namespace {
// Dialog-unit layout of the design size (the frame scales it).
constexpr int kDisplayX = 7, kDisplayY = 7, kDisplayW = 262, kDisplayH = 150;
// The summary of the last run fills the rest of the pane under the stage line.
constexpr int kSummaryY = 186, kSummaryH = 64;
// Correction rows are 18 units apart and 15 high; the eighth row ends at 24 + 7*18 + 15 = 165,
// above Start at 196.
constexpr int kColumnX = 280, kRowY = 24, kRowStep = 18, kRowH = 15;
}  // namespace

CAutoSetupView::CAutoSetupView(const SViewContext& ctx, QWidget* parent)
    : CMainMenuView(EViewKind::AutoSetup, ctx, 2.6, 2.1, parent), m_display(new CAutoSetupDisplay(this)),
      m_progress(new QProgressBar(this)), m_label(new QLabel(this)), m_stage(new QLabel(this)),
      m_summary(new QLabel(this)), m_start(new QPushButton(this)),
      m_stop(new QPushButton(this)), m_plus(new QPushButton(QStringLiteral("+"), this)),
      m_minus(new QPushButton(QStringLiteral("-"), this)) {
    setDesignFontHeight(-16);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setFormat(QStringLiteral("%p%"));
    m_label->setAlignment(Qt::AlignCenter);
    m_stage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_summary->setWordWrap(true);
    m_summary->setFrameShape(QFrame::StyledPanel);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_summary->setMargin(4);
    // Every cylinder starts selected; the lambda captures i by value, so each button toggles its
    // own row.
    for (int i = 0; i < kCalibCylinders; ++i) {
        auto* b = new QPushButton(QString::number(i + 1), this);
        b->setFocusPolicy(Qt::NoFocus);
        m_cylinder[static_cast<size_t>(i)] = b;
        m_field[static_cast<size_t>(i)] = new QLineEdit(this);
        m_field[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight);
        m_selected[static_cast<size_t>(i)] = true;
        paintCylinderButton(i);
        QObject::connect(b, &QPushButton::clicked, this, [this, i] { onCylinderToggle(i); });
    }
    layoutView();
    QObject::connect(m_start, &QPushButton::clicked, this, [this] { onStart(); });
    QObject::connect(m_stop, &QPushButton::clicked, this, [this] { onStop(); });
    QObject::connect(m_plus, &QPushButton::clicked, this, [this] { onIncrease(); });
    QObject::connect(m_minus, &QPushButton::clicked, this, [this] { onDecrease(); });

    // Only a separate top-level window gets the filter, because eventFilter has to catch that
    // window's close during a run.
    m_window = window();
    if (m_window && m_window != this)
        m_window->installEventFilter(this);
    // Without a workshop document m_setup stays null: onStart and onStep return at once, and
    // showData keeps Start and Stop disabled.
    if (IWorkshopActions* doc = document()) {
        m_setup = doc->makeAutoSetup();
        m_setup->setDelayMemory(&m_delayMemory);
        // Device commands: on the worker, with the wait window; the event loop runs on.
        m_setup->setCommandRunner([this, doc](ECalibCommand c) {
            // With no runner the command runs here on the GUI thread. With one, an empty optional
            // from the runner counts as a failed command.
            if (!m_ctx.runner)
                return doc->runCalibCommand(c);
            std::optional<bool> ok = m_ctx.runner->run(QString(), [doc, c] { return doc->runCalibCommand(c); });
            return ok && *ok;
        });
        // Pauses keep the window alive: Stop, painting and the live display go on.
        m_setup->setPause([](uint32_t ms) {
            // The nested loop handles events until the single-shot timer quits it, so Stop clicks
            // and timer ticks run while doWork is still on the stack.
            QEventLoop loop;
            QTimer::singleShot(static_cast<int>(ms), &loop, &QEventLoop::quit);
            loop.exec();
        });
        // The QPointer drops progress that arrives after the bar has been destroyed.
        QPointer<QProgressBar> bar = m_progress;
        m_setup->setProgressSink([bar](int p) {
            if (bar)
                bar->setValue(p);
        });
        m_setup->setStageSink([this](const SCalibProgress& p) { showStage(p); });
        m_setup->setShowCorrections([this] { showCorrections(); });
        m_setup->setRefreshView([this] { refreshView(); });
    }
}

CAutoSetupView::~CAutoSetupView() {
    if (m_setup)
        m_setup->stop();
}

bool CAutoSetupView::eventFilter(QObject* watched, QEvent* event) {
    // During a run the close is refused: the run is asked to stop, and onStart closes the window
    // again once doWork has returned.
    if (watched == m_window && event->type() == QEvent::Close && isWorking()) {
        m_closeAfterRun = true;
        m_setup->stop();
        event->ignore();
        return true;
    }
    return CMainMenuView::eventFilter(watched, event);
}

IWorkshopActions* CAutoSetupView::document() const { return m_ctx.device ? m_ctx.device->workshop() : nullptr; }

void CAutoSetupView::layoutView() {
    // Rows past the controller's correction-row count stay laid out but hidden; their fields are
    // still filled by showCorrections.
    const int rows = calibCorrectionRows(m_ctx.device ? m_ctx.device->injectorCount() : 0);
    placeDlu(m_display, kDisplayX, kDisplayY, kDisplayW, kDisplayH);
    placeDlu(m_progress, kDisplayX, kDisplayY + kDisplayH + 4, kDisplayW, 10);
    placeDlu(m_stage, kDisplayX, kDisplayY + kDisplayH + 16, kDisplayW, 11);
    placeDlu(m_summary, kDisplayX, kSummaryY, kDisplayW, kSummaryH);
    placeDlu(m_label, kColumnX, 7, 90, 14);
    for (int i = 0; i < kCalibCylinders; ++i) {
        const int y = kRowY + i * kRowStep;
        placeDlu(m_cylinder[static_cast<size_t>(i)], kColumnX, y, 18, kRowH);
        placeDlu(m_field[static_cast<size_t>(i)], kColumnX + 22, y, 40, kRowH);
        m_cylinder[static_cast<size_t>(i)]->setVisible(i < rows);
        m_field[static_cast<size_t>(i)]->setVisible(i < rows);
    }
    placeDlu(m_plus, kColumnX + 68, kRowY, 22, kRowH + 4);
    placeDlu(m_minus, kColumnX + 68, kRowY + kRowStep + 4, 22, kRowH + 4);
    // Start and Stop under the corrections, clear of the eighth cylinder's row.
    placeDlu(m_start, kColumnX, kSummaryY + 10, 90, 20);
    placeDlu(m_stop, kColumnX, kSummaryY + 36, 90, 20);
    scaleForm();
    // The stage and summary use 7/8 of the form font, at least 8 px or 6 pt. For example, 16 px
    // becomes 14 px.
    QFont small = font();
    if (font().pixelSize() > 0)
        small.setPixelSize(qMax(8, font().pixelSize() * 7 / 8));
    else
        small.setPointSizeF(qMax(6.0, font().pointSizeF() * 7 / 8));
    m_summary->setFont(small);
    m_stage->setFont(small);
    // The style sheet fixes each button's font size, so the buttons are painted again after
    // scaleForm changes the form font.
    for (int i = 0; i < kCalibCylinders; ++i)
        if (m_cylinder[static_cast<size_t>(i)])
            paintCylinderButton(i);
}

// Every showing of the view resets the selection to all cylinders.
void CAutoSetupView::initialUpdate() {
    CMainMenuView::initialUpdate();
    layoutView();
    for (int i = 0; i < kCalibCylinders; ++i) {
        m_selected[static_cast<size_t>(i)] = true;
        paintCylinderButton(i);
    }
    showCorrections();
}

void CAutoSetupView::resizeEvent(QResizeEvent*) {
    layoutView();
    // The bar count comes from calibBarCells, which is separate from the correction-row count used
    // by layoutView.
    m_display->layoutDisplay(calibBarCells(m_ctx.device ? m_ctx.device->injectorCount() : 0));
}

bool CAutoSetupView::hasChild(int32_t id) const {
    return id == AutoSetupId::kStart || id == AutoSetupId::kStop || id == AutoSetupId::kCorrectionLabel;
}

// hasChild admits only three ids, so any id that is not Start or Stop is the correction label.
void CAutoSetupView::setChildText(int32_t id, const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (id == AutoSetupId::kStart)
        setFittedButtonText(m_start, t, font());
    else if (id == AutoSetupId::kStop)
        setFittedButtonText(m_stop, t, font());
    else
        m_label->setText(t);
}

// Editing corrections needs a live port link. available also accepts a controller that has no
// port, so Start may be enabled where the + and - buttons are not.
bool CAutoSetupView::linkUp() const {
    return m_ctx.device && m_ctx.device->isConnected() && m_ctx.device->controllerTraits().onPort;
}

bool CAutoSetupView::available() const {
    // A controller without a port is there without a link.
    return m_ctx.device && (m_ctx.device->isConnected() || !m_ctx.device->controllerTraits().onPort);
}

bool CAutoSetupView::isWorking() const { return m_setup && m_setup->isRunning(); }

void CAutoSetupView::showData() {
    const bool running = isWorking();
    const bool can = available() && m_setup;
    m_start->setEnabled(can && !running);
    m_stop->setEnabled(can && running);
    const bool edit = linkUp() && !running;
    for (QLineEdit* f : m_field)
        f->setEnabled(edit);
    m_plus->setEnabled(edit);
    m_minus->setEnabled(edit);
    m_display->layoutDisplay(calibBarCells(m_ctx.device ? m_ctx.device->injectorCount() : 0));
    m_display->update();
    // The percentage shows only during a run; when there is no run the stage line is emptied.
    m_progress->setTextVisible(running);
    if (!running)
        m_stage->clear();
    showSummary();
    showCorrections();
}

// The outcome lives in the shared screen state rather than in the view; the const method still
// hands out a mutable reference.
SCalibOutcome& CAutoSetupView::outcome() const { return state().calibOutcome; }

void CAutoSetupView::showStage(const SCalibProgress& p) {
    m_progress->setTextVisible(true);
    m_stage->setText(QString::fromStdString(calibStageText(p.step)) + QString::fromUtf8("  \u2014  ") +
                     QString::fromStdString(calibTimeLeftText(p.secondsLeft)));
}

void CAutoSetupView::showSummary() {
    const SCalibOutcome& o = outcome();
    if (!o.present) {
        m_summary->clear();
        m_summary->setVisible(false);
        return;
    }
    QStringList lines;
    for (const std::string& line : calibSummaryLines(o.report, o.ok))
        lines << QString::fromStdString(line);
    m_summary->setText(lines.join(QLatin1Char('\n')));
    m_summary->setVisible(true);
}

void CAutoSetupView::showCorrections() {
    IWorkshopActions* doc = document();
    if (!doc)
        return;
    const CLPGSettings s = doc->settings();
    for (int i = 0; i < kCalibCylinders; ++i)
        m_field[static_cast<size_t>(i)]->setText(
            QString::fromStdString(correctionText(s.m_mainCorr.m_mainCorr[static_cast<size_t>(i)])));
}

// Only updatedCylinderCount cells get new values; the other bars keep whatever they last showed.
void CAutoSetupView::onTimerTick() {
    if (!deviceConnected())
        return;
    std::optional<SLiveValues> v = m_ctx.device->newestValues();
    if (!v)
        return;
    const int n = updatedCylinderCount(m_ctx.device->injectorCount());
    for (int i = 0; i < n; ++i)
        m_display->setCylinder(i, v->cylinders[static_cast<size_t>(i)].petrolMs,
                               v->cylinders[static_cast<size_t>(i)].lpgMs);
    m_display->setEngineSpeed(v->rpm);
}

void CAutoSetupView::onStart() {
    if (!m_setup || isWorking())
        return;
    // doWork runs nested event loops, so the view can be deleted before it returns; self is
    // checked after each blocking step.
    QPointer<CAutoSetupView> self(this);
    // A new run: the last one's summary goes.
    outcome().clear();
    m_setup->start();
    refreshView();
    // doWork blocks until the procedure ends or is stopped, and returns whether it ended well.
    const bool ok = m_setup->doWork();
    if (!self)
        return;
    m_lastRunOk = ok;
    SCalibOutcome& kept = outcome();
    kept.present = true;
    kept.ok = ok;
    kept.report = m_setup->report();
    // A run that ended early may have left the record ahead of the controller:
    // show what the controller holds.
    IWorkshopActions* doc = document();
    // The controller is re-read only after a failed run that is not closing the window and still
    // has a link. readMainCorr is called first so that a failing readBase cannot skip it, and the
    // result needs both reads to succeed.
    if (!ok && !m_closeAfterRun && doc && linkUp()) {
        runReported([doc] {
            const bool corr = doc->readMainCorr();
            return doc->readBase() && corr;
        });
        if (!self)
            return;
    }
    refreshView();
    // The flag is reset first, and the close is posted with a zero timer so that it comes after
    // onStart unwinds. By then isWorking is false and the filter lets it through; the QPointer
    // skips the close if the window is already gone.
    if (m_closeAfterRun && m_window) {
        m_closeAfterRun = false;
        QTimer::singleShot(0, m_window, [w = QPointer<QWidget>(m_window)] {
            if (w)
                w->close();
        });
    }
}

// Stop only asks the run to end; doWork notices on its own schedule, and onStart does the rest.
void CAutoSetupView::onStop() {
    if (m_setup)
        m_setup->stop();
    refreshView();
}

void CAutoSetupView::onCylinderToggle(int i) {
    m_selected[static_cast<size_t>(i)] = !m_selected[static_cast<size_t>(i)];
    paintCylinderButton(i);
}

void CAutoSetupView::paintCylinderButton(int i) {
    const QColor c = m_selected[static_cast<size_t>(i)] ? kSelected : kDeselected;
    // A style sheet sets the button's font too: the form's, as every other text of the screen.
    const int px = font().pixelSize() > 0 ? font().pixelSize() : kReadableFontPixels;
    m_cylinder[static_cast<size_t>(i)]->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2; font-size: %3px; }")
            .arg(c.name(), palette().color(QPalette::Dark).name())
            .arg(px));
}

// onStep refuses during a run or without a procedure. adjust gets the field texts, the selection
// and +1 or -1, and may rewrite the texts, which go back into the fields.
void CAutoSetupView::onStep(int direction) {
    if (!m_setup || isWorking())
        return;
    std::array<std::string, kCalibCylinders> fields;
    for (int i = 0; i < kCalibCylinders; ++i)
        fields[static_cast<size_t>(i)] = m_field[static_cast<size_t>(i)]->text().toStdString();
    const bool ok = m_setup->adjust(fields, m_selected, direction);
    for (int i = 0; i < kCalibCylinders; ++i)
        m_field[static_cast<size_t>(i)]->setText(QString::fromStdString(fields[static_cast<size_t>(i)]));
    // After a failed write: what the controller holds, when it can be asked.
    IWorkshopActions* doc = document();
    // After a failed write the fields are replaced only when the re-read itself succeeded;
    // otherwise they keep what adjust left.
    if (!ok && doc && linkUp()) {
        const std::optional<bool> read = runReported([doc] { return doc->readMainCorr(); });
        if (read && *read)
            showCorrections();
    }
}
