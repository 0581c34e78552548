#pragma once
// The window's UI host: message boxes titled "ORBINA Q385", the wait window, the
// busy cursor, file choice, the firmware progress, and device events turned into
// signals on the UI thread.
//
// Core code may call this from a worker thread (a device command started from the
// window runs there) or from the polling thread. Questions and windows are then
// forwarded to the UI thread and the caller waits for the answer; device events are
// posted and the caller goes on at once.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QProgressDialog>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

#include "platform/uihost.h"
#include "waitdialog.h"

class QMessageBox;

// "Settings (*.ssf)|*.ssf|All (*.*)|*.*||" -> "Settings (*.ssf);;All (*.*)".
QString qtFileFilter(const std::string& filter);

class CQtUiHost : public QObject, public IUiHost {
    Q_OBJECT
public:
    explicit CQtUiHost(QObject* parent = nullptr);
    ~CQtUiHost() override;

    // The window that owns the boxes this host shows.
    void setMainWindow(QWidget* window);
    QWidget* mainWindow() const { return m_mainWindow; }

    EMsgResult messageBox(const std::string& text, EMsgIcon icon, EMsgButtons buttons) override;
    // The core's notices and questions, in this face's words, as message boxes.
    void tell(const CNotice& notice) override;
    EMsgResult ask(const CNotice& question, EMsgButtons buttons) override;
    void beginWait(const std::string& text) override;
    void endWait() override;
    void beginBusy() override;
    void endBusy() override;
    void pumpEvents() override;
    std::optional<std::string> chooseFile(const SFileChoice& choice) override;
    void linkLost() override;
    void diagnosticsStarted() override;
    void setConnectionIndicator(bool connected) override;
    void setDeviceFault(bool fault) override;
    void progressBegin(const std::string& text, int total) override;
    void progressStep(int done) override;
    void progressEnd() override;

    // The same wait window for texts of the window itself.
    void pushWait(const QString& text);
    void popWait();
    CWaitDialog* waitDialog() const { return m_wait; }
    QString waitText() const;
    int waitDepth() const { return static_cast<int>(m_waitTexts.size()); }
    // Whether a question (a message box or a file dialog) is open: the wait
    // window stays away meanwhile and comes back once it is answered.
    bool questionOpen() const { return m_questionDepth > 0; }
    QProgressDialog* progressDialog() const { return m_progress; }
    // The program ends (a signal asked it to): every question open is closed
    // as its escape button answers it (a dialog of the window's as cancelled),
    // and from now on every question is answered so at once, unseen, and no
    // file is chosen. The firmware progress and the wait window stay.
    void endQuestions();
    bool questionsEnded() const { return m_questionsEnded; }

    // A message box as this host shows it (also used to take pictures of it).
    static QMessageBox* buildMessageBox(QWidget* owner, const QString& text, EMsgIcon icon,
                                        EMsgButtons buttons);

    // What was shown, for the tests.
    struct SShownMessage {
        QString text;
        EMsgIcon icon;
        EMsgButtons buttons;
        bool fromOtherThread;
    };
    QList<SShownMessage> shownMessages() const { return m_shown; }

signals:
    void linkLostEvent();
    void diagnosticsStartedEvent();
    void connectionEvent(bool connected);
    void deviceFaultEvent(bool fault);

private:
    bool onUiThread() const;
    // Runs f on the UI thread and waits for it (called from another thread).
    void runBlocking(const std::function<void()>& f);
    EMsgResult showMessageBox(const QString& text, EMsgIcon icon, EMsgButtons buttons, bool forwarded);
    std::optional<std::string> showFileDialog(const SFileChoice& choice);
    void showWaitTop();
    // Hides the wait window for as long as the returned guard lives.
    struct SQuestionGuard;
    friend struct SQuestionGuard;

    QPointer<QWidget> m_mainWindow;
    QPointer<CWaitDialog> m_wait;  // children of the main window
    std::vector<QString> m_waitTexts;
    int m_busyDepth = 0;
    int m_questionDepth = 0;
    QPointer<QProgressDialog> m_progress;
    int m_progressTotal = 0;
    void showProgressText(int done);
    QList<SShownMessage> m_shown;
    bool m_questionsEnded = false;
};
