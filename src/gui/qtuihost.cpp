/*
 * Implements the core's UI host on Qt. Each call made on the UI thread runs directly. From any
 * other thread, a question, the wait window, the busy cursor, a file choice or a progress start or
 * end is queued to the UI thread, and the caller blocks until the queued call is gone. Device
 * events and progress steps are posted, and their caller goes on at once. The stack of wait texts,
 * the busy and question depth counters and the question-end flag are touched only on the UI
 * thread. Together they decide whether the wait window shows and which cursor is up.
 */
#include "qtuihost.h"
#include "screens/firmwareinfo.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "qtscale.h"
#include "lang/messages.h"
#include "uitext.h"
#include "waitdialog.h"

// Reads the string as description|pattern pairs, and semicolons between patterns become spaces.
// Example: "Text|*.txt;*.log" gives "Text (*.txt *.log)". A trailing "||" yields an empty pair,
// which is skipped. A description that already holds "(" is kept as written.
QString qtFileFilter(const std::string& filter) {
    QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        QString pattern = parts[i + 1].trimmed().replace(QLatin1Char(';'), QLatin1Char(' '));
        if (desc.isEmpty() && pattern.isEmpty())
            continue;
        if (pattern.isEmpty() || desc.contains(QLatin1Char('(')))
            out << desc;
        else
            out << QStringLiteral("%1 (%2)").arg(desc, pattern);
    }
    // A filter without any '|' gives one part, which the pair loop never reads, so that text is
    // used whole. Example: "*.txt" stays "*.txt".
    if (out.isEmpty() && !parts.isEmpty() && !parts[0].trimmed().isEmpty())
        out << parts[0].trimmed();
    return out.join(QStringLiteral(";;"));
}

CQtUiHost::CQtUiHost(QObject* parent) : QObject(parent) {}

// A question is answered before the wait window returns: the wait window stays
// on top of everything (it must not hide behind the main window), so over a
// question it would cover its text and buttons.
struct CQtUiHost::SQuestionGuard {
    explicit SQuestionGuard(CQtUiHost& h) : host(h) {
        // The depth counts nested questions. Only the outermost one hides the wait window, and
        // only the last to close calls showWaitTop. showWaitTop shows the window again only while
        // wait texts remain.
        if (host.m_questionDepth++ == 0 && host.m_wait)
            host.m_wait->hide();
    }
    ~SQuestionGuard() {
        if (--host.m_questionDepth == 0)
            host.showWaitTop();
    }
    CQtUiHost& host;
};

// m_wait and m_progress are QPointers that turn null once the main window has deleted its
// children, so these deletes never free an object twice.
CQtUiHost::~CQtUiHost() {
    delete m_wait;
    delete m_progress;
}

// Dialogs made for the previous window are dropped along with the wait texts. The next wait or
// progress call builds them again with the new window as their parent.
void CQtUiHost::setMainWindow(QWidget* window) {
    m_mainWindow = window;
    delete m_wait;
    m_wait = nullptr;
    delete m_progress;
    m_progress = nullptr;
    m_waitTexts.clear();
}

// The thread this QObject lives in is taken as the UI thread.
bool CQtUiHost::onUiThread() const { return QThread::currentThread() == thread(); }

namespace {

// A worker's call into the UI thread is queued; the worker then waits on a lock
// of our own. Qt's blocking connection is not used: its wait lies inside the Qt
// library, which is not built with ThreadSanitizer, and after the call Qt still
// reads the return slot on the caller's stack before letting it go — a read the
// sanitizer cannot order before the worker's next use of that stack. The way
// there is said to it (handOver*): the worker's arguments count as handed over.
#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
void handOverRelease(void* token) { __tsan_release(token); }
void handOverAcquire(void* token) { __tsan_acquire(token); }
#else
void handOverRelease(void*) {}
void handOverAcquire(void*) {}
#endif

// The UI thread's word that a worker's call is over.
struct SCallOver {
    std::mutex m;
    std::condition_variable cv;
    // The flag lets wait() return even if say() ran before the worker began waiting.
    bool over = false;

    void say() {
        {
            std::lock_guard l(m);
            over = true;
        }
        cv.notify_one();
    }
    void wait() {
        std::unique_lock l(m);
        cv.wait(l, [this] { return over; });
    }
};

// Says the call is over when the queued call goes away: after it ran, or
// unrun when its receiver is destroyed first (the worker is let go then too).
class CSayOverAtEnd {
public:
    // The class is move-only, so only one object holds the shared state. A moved-from object has a
    // null pointer, which the destructor skips, so say() happens once.
    explicit CSayOverAtEnd(std::shared_ptr<SCallOver> over) : m_over(std::move(over)) {}
    CSayOverAtEnd(CSayOverAtEnd&&) noexcept = default;
    CSayOverAtEnd(const CSayOverAtEnd&) = delete;
    CSayOverAtEnd& operator=(const CSayOverAtEnd&) = delete;
    CSayOverAtEnd& operator=(CSayOverAtEnd&&) = delete;
    ~CSayOverAtEnd() {
        if (m_over)
            m_over->say();
    }

private:
    std::shared_ptr<SCallOver> m_over;
};

}  // namespace

// Must be called from a thread other than the UI thread. Called on the UI thread, the queued call
// could not run while wait() blocks, and the thread would deadlock.
void CQtUiHost::runBlocking(const std::function<void()>& f) {
    auto over = std::make_shared<SCallOver>();
    // Both sides use the address of the shared state as the token that pairs the release with the
    // acquire.
    void* token = over.get();
    handOverRelease(token);
    QMetaObject::invokeMethod(
        this,
        [&f, token, atEnd = CSayOverAtEnd(over)] {
            handOverAcquire(token);
            f();
        },
        Qt::QueuedConnection);
    // The worker is released when the functor is destroyed, whether it ran or not.
    over->wait();
}

QMessageBox* CQtUiHost::buildMessageBox(QWidget* owner, const QString& text, EMsgIcon icon,
                                        EMsgButtons buttons) {
    auto* box = new QMessageBox(owner);
    box->setWindowTitle(QString::fromUtf8(kMessageTitle));
    box->setText(text);
    switch (icon) {
    case EMsgIcon::None: box->setIcon(QMessageBox::NoIcon); break;
    case EMsgIcon::Information: box->setIcon(QMessageBox::Information); break;
    case EMsgIcon::Warning: box->setIcon(QMessageBox::Warning); break;
    case EMsgIcon::Error: box->setIcon(QMessageBox::Critical); break;
    case EMsgIcon::Question: box->setIcon(QMessageBox::Question); break;
    }
    // Each standard button takes its text from uiText instead of Qt's own caption.
    auto add = [box](QMessageBox::StandardButton b, std::string_view polish) {
        box->addButton(b)->setText(uiText(polish));
    };
    // The default button answers Enter and the escape button answers Esc. YesNoDefaultNo differs
    // from YesNo only in that No is the default.
    switch (buttons) {
    case EMsgButtons::Ok:
        add(QMessageBox::Ok, msg::kOk);
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
        break;
    case EMsgButtons::YesNo:
        add(QMessageBox::Yes, msg::kYes);
        add(QMessageBox::No, msg::kNo);
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
        break;
    case EMsgButtons::YesNoDefaultNo:
        add(QMessageBox::Yes, msg::kYes);
        add(QMessageBox::No, msg::kNo);
        box->setDefaultButton(QMessageBox::No);
        box->setEscapeButton(QMessageBox::No);
        break;
    case EMsgButtons::OkCancel:
        add(QMessageBox::Ok, msg::kOk);
        add(QMessageBox::Cancel, msg::kCancel);
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Cancel);
        break;
    }
    return box;
}

namespace {
// What a box closed without a button answers: its escape button's answer.
EMsgResult escapeAnswer(EMsgButtons buttons) {
    // Example: an OkCancel question answers Cancel, and both Yes/No sets answer No.
    switch (buttons) {
    case EMsgButtons::Ok: return EMsgResult::Ok;
    case EMsgButtons::OkCancel: return EMsgResult::Cancel;
    default: return EMsgResult::No;
    }
}
}  // namespace

void CQtUiHost::endQuestions() {
    m_questionsEnded = true;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        // Reject ends the exec loop of an open message box or file dialog, which then returns its
        // escape answer or no file. Progress dialogs are left open.
        if (dialog && dialog->isVisible() && !qobject_cast<QProgressDialog*>(dialog))
            dialog->reject();
    }
}

EMsgResult CQtUiHost::showMessageBox(const QString& text, EMsgIcon icon, EMsgButtons buttons,
                                     bool forwarded) {
    // Every question is logged, including those answered unseen after endQuestions.
    m_shown.append({text, icon, buttons, forwarded});
    if (m_questionsEnded)
        return escapeAnswer(buttons);
    SQuestionGuard question(*this);
    QWidget* owner = m_mainWindow;
    // The box is parented to the active modal dialog if one is open, so it stacks above that
    // dialog and not behind it.
    if (QWidget* modal = QApplication::activeModalWidget())
        owner = modal;
    QMessageBox* box = buildMessageBox(owner, text, icon, buttons);
    // While busy, an arrow cursor is pushed over the wait cursor for the box's lifetime, then
    // popped. This keeps the override stack balanced.
    if (m_busyDepth > 0)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    int r = box->exec();
    if (m_busyDepth > 0)
        QApplication::restoreOverrideCursor();
    QAbstractButton* clicked = box->clickedButton();
    // Without a clicked button, exec's return code is read as the button. Any value other than the
    // four handled below falls through to the escape answer.
    QMessageBox::StandardButton sb = clicked ? box->standardButton(clicked)
                                             : static_cast<QMessageBox::StandardButton>(r);
    delete box;
    switch (sb) {
    case QMessageBox::Yes: return EMsgResult::Yes;
    case QMessageBox::No: return EMsgResult::No;
    case QMessageBox::Cancel: return EMsgResult::Cancel;
    case QMessageBox::Ok: return EMsgResult::Ok;
    default: break;
    }
    // Closed by the window manager (or by endQuestions): the escape answer.
    return escapeAnswer(buttons);
}

// tell and ask both route through messageBox, so they get the same thread forwarding.
void CQtUiHost::tell(const CNotice& notice) { messageBox(noticeText(notice), notice.icon(), EMsgButtons::Ok); }

EMsgResult CQtUiHost::ask(const CNotice& question, EMsgButtons buttons) {
    return messageBox(noticeText(question), question.icon(), buttons);
}

EMsgResult CQtUiHost::messageBox(const std::string& text, EMsgIcon icon, EMsgButtons buttons) {
    QString t = QString::fromStdString(text);
    // The forwarded flag is stored per message so tests can see which thread asked.
    if (onUiThread())
        return showMessageBox(t, icon, buttons, false);
    // Cancel is the answer if the queued call is dropped before it runs.
    EMsgResult r = EMsgResult::Cancel;
    runBlocking([&] { r = showMessageBox(t, icon, buttons, true); });
    return r;
}

// The wait texts form a stack, and the newest one is the text shown.
QString CQtUiHost::waitText() const { return m_waitTexts.empty() ? QString() : m_waitTexts.back(); }

void CQtUiHost::showWaitTop() {
    // The window hides when no wait is active or a question is open. It is built lazily on the
    // first wait shown.
    if (m_waitTexts.empty() || m_questionDepth > 0) {
        if (m_wait)
            m_wait->hide();
        return;
    }
    if (!m_wait)
        m_wait = new CWaitDialog(m_mainWindow);
    m_wait->setText(m_waitTexts.back());
    // When the window is already visible, only its text changes.
    if (!m_wait->isVisible())
        m_wait->popUp();
    // The caller may block the UI thread next: paint the box now.
    m_wait->repaint();
}

void CQtUiHost::pushWait(const QString& text) {
    m_waitTexts.push_back(text);
    showWaitTop();
}

void CQtUiHost::popWait() {
    if (!m_waitTexts.empty())
        m_waitTexts.pop_back();
    showWaitTop();
}

void CQtUiHost::beginWait(const std::string& text) {
    QString t = QString::fromStdString(text);
    if (onUiThread()) {
        pushWait(t);
        // Pending non-input events run, so the window appears before the caller's work starts.
        // Clicks and keys stay queued meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    // t is captured by value, and the worker returns only after the text is pushed.
    runBlocking([this, t] { pushWait(t); });
}

void CQtUiHost::endWait() {
    if (onUiThread()) {
        popWait();
        return;
    }
    runBlocking([this] { popWait(); });
}

void CQtUiHost::beginBusy() {
    auto f = [this] {
        // Busy calls nest: only the first begin sets the wait cursor and only the matching last
        // end restores it. An end without a begin is ignored.
        if (m_busyDepth++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    };
    if (onUiThread())
        f();
    else
        runBlocking(f);
}

void CQtUiHost::endBusy() {
    auto f = [this] {
        if (m_busyDepth > 0 && --m_busyDepth == 0)
            QApplication::restoreOverrideCursor();
    };
    if (onUiThread())
        f();
    else
        runBlocking(f);
}

void CQtUiHost::pumpEvents() {
    // A worker needs nothing pumped: the UI thread runs its own loop meanwhile.
    if (onUiThread())
        QCoreApplication::processEvents();
}

// After endQuestions this returns no file without showing a dialog.
std::optional<std::string> CQtUiHost::showFileDialog(const SFileChoice& choice) {
    if (m_questionsEnded)
        return std::nullopt;
    SQuestionGuard question(*this);
    QFileDialog dlg(m_mainWindow, QString::fromStdString(choice.title),
                    QString::fromStdString(choice.directory), qtFileFilter(choice.filter));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(choice.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts any name, while opening requires an existing file.
    dlg.setFileMode(choice.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!choice.defaultExt.empty())
        dlg.setDefaultSuffix(QString::fromStdString(choice.defaultExt));
    if (!choice.suggestedName.empty())
        dlg.selectFile(QString::fromStdString(choice.suggestedName));
    if (m_busyDepth > 0)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    int r = dlg.exec();
    if (m_busyDepth > 0)
        QApplication::restoreOverrideCursor();
    // Cancelling, or accepting with nothing selected, yields no file.
    if (r != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().first().toStdString();
}

std::optional<std::string> CQtUiHost::chooseFile(const SFileChoice& choice) {
    if (onUiThread())
        return showFileDialog(choice);
    std::optional<std::string> r;
    runBlocking([&] { r = showFileDialog(choice); });
    return r;
}

void CQtUiHost::linkLost() {
    // This call is always queued, even on the UI thread, so the signal's receivers run later from
    // the event loop and never inside the caller.
    QMetaObject::invokeMethod(this, [this] { emit linkLostEvent(); }, Qt::QueuedConnection);
}

void CQtUiHost::diagnosticsStarted() {
    if (onUiThread()) {
        emit diagnosticsStartedEvent();
        return;
    }
    // Off the UI thread the signal is posted and the caller does not wait for it.
    QMetaObject::invokeMethod(this, [this] { emit diagnosticsStartedEvent(); }, Qt::QueuedConnection);
}

void CQtUiHost::setConnectionIndicator(bool connected) {
    if (onUiThread()) {
        emit connectionEvent(connected);
        return;
    }
    QMetaObject::invokeMethod(this, [this, connected] { emit connectionEvent(connected); },
                              Qt::QueuedConnection);
}

void CQtUiHost::setDeviceFault(bool fault) {
    if (onUiThread()) {
        emit deviceFaultEvent(fault);
        return;
    }
    QMetaObject::invokeMethod(this, [this, fault] { emit deviceFaultEvent(fault); },
                              Qt::QueuedConnection);
}

void CQtUiHost::progressBegin(const std::string& text, int total) {
    QString t = QString::fromStdString(text);
    auto f = [this, t, total] {
        if (!m_progress) {
            // The dialog is built once and reused by later progress runs. It has no cancel button
            // and is application-modal.
            m_progress = new QProgressDialog(m_mainWindow);
            m_progress->setWindowTitle(QString::fromUtf8(kMessageTitle));
            m_progress->setCancelButton(nullptr);
            m_progress->setWindowModality(Qt::ApplicationModal);
            m_progress->setAutoClose(false);
            m_progress->setAutoReset(false);
            m_progress->setMinimumDuration(0);
            m_progress->setMinimumWidth(screenInfo().scaleX(420));
        }
        m_progress->setLabelText(t);
        // A total of zero or less becomes 0, so the range is 0..0, which Qt draws as a busy bar.
        m_progressTotal = total > 0 ? total : 0;
        m_progress->setRange(0, m_progressTotal);
        m_progress->setValue(0);
        showProgressText(0);
        m_progress->show();
        m_progress->repaint();
    };
    if (onUiThread())
        f();
    else
        runBlocking(f);
}

void CQtUiHost::progressStep(int done) {
    auto f = [this, done] {
        if (m_progress) {
            // The text first: a modal dialog's setValue may run the steps queued after this one.
            showProgressText(done);
            m_progress->setValue(done);
        }
    };
    if (onUiThread()) {
        f();
        // On the UI thread, non-input events are pumped after each step so the bar repaints during
        // a long loop.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else {
        // A worker's steps are posted without blocking and run on the UI thread in the order they
        // were sent, each with its own copied count.
        QMetaObject::invokeMethod(this, f, Qt::QueuedConnection);
    }
}

void CQtUiHost::showProgressText(int done) {
    // The bar says in words what is sent, and the share, as q385ctl flash does:
    // "Wysłane strony: 12 / 420 (2%)". A "%" in the text is not one of the
    // bar's own place-holders.
    if (auto* bar = m_progress ? m_progress->findChild<QProgressBar*>() : nullptr)
        bar->setFormat(QString::fromStdString(firmwareProgressText(done, m_progressTotal)));
}

// The dialog is only hidden, so the next progressBegin can reuse it.
void CQtUiHost::progressEnd() {
    auto f = [this] {
        if (m_progress)
            m_progress->hide();
    };
    if (onUiThread())
        f();
    else
        runBlocking(f);
}
