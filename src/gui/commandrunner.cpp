#include "commandrunner.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "errors/caught.h"
#include "platform/uiwork.h"
#include "qtuihost.h"
#include "lang/messages.h"
#include "uitext.h"

namespace {

bool isUserInput(QEvent::Type t) {
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

}  // namespace

CCommandRunner::CCommandRunner(CQtUiHost& host, QWidget* window, QObject* parent)
    : QObject(parent), m_host(host), m_window(window) {}

CCommandRunner::~CCommandRunner() = default;

bool CCommandRunner::eventFilter(QObject* watched, QEvent* event) {
    // Input meant for the main window (its menus included) is dropped; message boxes
    // and dialogs the command opens are windows of their own and stay usable.
    if (isUserInput(event->type()) && watched->isWidgetType() && m_window) {
        QWidget* top = static_cast<QWidget*>(watched)->window();
        if (top == m_window || top->inherits("QMenu"))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

void CCommandRunner::reportErrors(const std::function<void()>& work) { runUiWork(m_host, work); }

void CCommandRunner::showFailure(const std::string& text, EMsgIcon icon) {
    m_host.messageBox(text, icon, EMsgButtons::Ok);
}

bool CCommandRunner::runErased(const QString& waitText, const std::function<void()>& work) {
    if (m_refuse && !m_running.load() && m_refuse())
        return false;
    // The program is ending: the command running is finished, no new one starts.
    if (m_host.questionsEnded())
        return false;
    bool expected = false;
    if (!m_running.compare_exchange_strong(expected, true))
        return false;

    qApp->installEventFilter(this);
    if (m_window) {
        // A menu left open would take input of its own.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_beforeRun)
        m_beforeRun();

    QEventLoop loop;
    std::exception_ptr error;
    std::atomic<bool> done{false};
    QObject receiver;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        done.store(true);
        QMetaObject::invokeMethod(&receiver, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });

    bool waitShown = false;
    QTimer delay;
    delay.setSingleShot(true);
    QString text = waitText.isEmpty() ? uiText(msg::kPleaseWait) : waitText;
    QObject::connect(&delay, &QTimer::timeout, &delay, [&] {
        if (!done.load()) {
            m_host.pushWait(text);
            waitShown = true;
        }
    });
    delay.start(m_waitDelayMs);

    while (!done.load()) {
        loop.exec();
        if (!done.load() && QCoreApplication::closingDown())
            break;
    }
    worker.join();
    // Deliver the queued quit now, while `receiver` and `loop` still exist.
    QCoreApplication::sendPostedEvents(&receiver);
    delay.stop();
    if (waitShown)
        m_host.popWait();

    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    m_running.store(false);
    ++m_completed;
    if (m_finished)
        m_finished();
    if (error)
        std::rethrow_exception(error);
    return true;
}

CBackgroundTask::CBackgroundTask(QObject* parent) : QObject(parent) {}

CBackgroundTask::~CBackgroundTask() {
    // The owner is going away: its completion must not run any more.
    m_discard = true;
    waitDone();
}

bool CBackgroundTask::start(std::function<bool()> work, std::function<void(bool)> done) {
    if (m_busy)
        return false;
    if (m_thread.joinable())
        m_thread.join();
    m_busy = true;
    m_thread = std::thread([this, work = std::move(work), done = std::move(done)] {
        bool ok = false;
        try {
            // Nobody to tell: the work was not started by the user.
            runLogged("background work", [&] { ok = work(); });
        } catch (...) {
            logCaughtUnknown("background work");
        }
        QMetaObject::invokeMethod(
            this,
            [this, ok, done] {
                finish();
                if (done && !m_discard)
                    done(ok);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void CBackgroundTask::finish() {
    if (m_thread.joinable())
        m_thread.join();
    m_busy = false;
}

void CBackgroundTask::waitDone() {
    // The work may be asking the UI thread something: keep serving it.
    while (m_busy) {
        QCoreApplication::sendPostedEvents(this);
        if (!m_busy)
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    if (m_thread.joinable())
        m_thread.join();
}
