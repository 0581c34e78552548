#pragma once
// Helpers of the window's tests: a scripted device, an answerer for message boxes,
// and event-loop waits.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "app/lpgdevdoc.h"
#include "lang/translate.h"
#include "screens/deviceactions.h"
#include "qtscale.h"
#include "uitext.h"

// The longest the event loop may stall while a device command runs. A command
// that blocked the loop would show as one stall of at least a command's own
// wait (a 500 ms pause, a 1 s read time-out); the loop itself stalls well under
// 100 ms, but on a small shared machine the scheduler alone now and then adds
// 100-200 ms to one measurement, so the bound sits between the two.
constexpr long long kMaxEventLoopStallMs = 250;

// Runs the event loop until the condition holds or the time is up.
inline bool waitFor(const std::function<bool()>& cond, int timeoutMs = 5000) {
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

inline void spin(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

// A device whose every answer the test sets; commands may run on a worker thread.
class CScriptedDevice : public IDeviceActions {
public:
    std::atomic<bool> connected{true};
    std::atomic<bool> demo{false};
    std::atomic<bool> petrolOk{true}, autoOk{true}, lpgOk{true};
    std::atomic<bool> readOk{true}, resetOk{true};
    std::atomic<int> injCount{4};
    std::atomic<int> reads{0}, resets{0}, languageChanges{0}, reconnects{0};
    std::atomic<int> commandDelayMs{0};

    void setValues(const SLiveValues& v) {
        std::lock_guard l(m);
        values = v;
        hasValues = true;
    }
    void setWord(const TErrorWord& w) {
        std::lock_guard l(m);
        word = w;
    }
    std::vector<std::string> calls() const {
        std::lock_guard l(m);
        return log;
    }

    bool isConnected() const override { return connected; }
    // The traits of the demonstration controller (demo) or of a serial one.
    SControllerTraits controllerTraits() const override {
        return demo ? SControllerTraits{false, false, false, false, true, "     DEMO"}
                    : SControllerTraits{true, true, true, true, false, ""};
    }
    std::string portDescription() const override { return "COM3 (/dev/ttyUSB0)"; }
    std::optional<SLiveValues> newestValues() const override {
        std::lock_guard l(m);
        if (!hasValues)
            return std::nullopt;
        return values;
    }
    int injectorCount() const override { return injCount; }
    bool startUp() override { return connected; }
    bool reconnect() override {
        ++reconnects;
        return connected;
    }
    void startDemo() override {
        demo = true;
        connected = true;
    }
    bool writeFactorySettings() override { return record("factory", true); }
    bool loadAndWriteSettings() override { return record("load", true); }
    bool saveSettings() override { return record("save", true); }
    void languageChanged() override { ++languageChanges; }
    // The controller's answer is scripted; what the strip is told comes from the
    // document, as it does in the program.
    CLPGDevDoc::SFuelSwitchResult switchFuel(CLPGDevDoc::EFuelSwitch which) override {
        using F = CLPGDevDoc::EFuelSwitch;
        const bool done = which == F::Petrol ? record("petrol", petrolOk)
                          : which == F::Auto ? record("auto", autoOk)
                                             : record("lpg", lpgOk);
        return CLPGDevDoc::fuelSwitchResult(which, done);
    }
    bool readErrorCodes(TErrorWord& w) override {
        ++reads;
        record("read", readOk);
        std::lock_guard l(m);
        if (readOk)
            w = word;
        return readOk;
    }
    bool resetDevice() override {
        ++resets;
        return record("reset", resetOk);
    }
    std::string decodeErrors(const TErrorWord& w) const override {
        std::string out;
        for (int i = 0; i < 4; ++i)
            if (w[i])
                out += "\r\nGroup " + std::to_string(i) + " " + std::to_string(w[i]) + " \r\n";
        return out;
    }

private:
    bool record(const char* what, bool result) {
        if (commandDelayMs > 0)
            QThread::msleep(commandDelayMs);
        std::lock_guard l(m);
        log.push_back(what);
        return result;
    }

    mutable std::mutex m;
    std::vector<std::string> log;
    SLiveValues values;
    bool hasValues = false;
    TErrorWord word{};
};

// Answers message boxes as they appear (they are modal: a timer finds them).
class CBoxAnswerer {
public:
    struct SSeen {
        QString title, text;
        QMessageBox::Icon icon;
    };
    explicit CBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok) : m_answer(answer) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            seen.push_back({box->windowTitle(), box->text(), box->icon()});
            QAbstractButton* b = box->button(m_answer);
            if (!b)
                b = box->buttons().value(0);
            if (b)
                b->click();
        });
        m_timer.start();
    }
    std::vector<SSeen> seen;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};

// Every test starts at the design size, in Polish, with the real translation.
inline void resetGuiState() {
    screenInfo().init(1024, 746, 1024, 746);
    setUiLanguage(0);
    setCngSwitch(false);
}

// A menu text as it reads on the screen: without its access key ("&Plik",
// "文件(&F)" read "Plik", "文件"); "&&" is one "&".
inline QString plainMenuText(QString t) {
    t.remove(QRegularExpression(QStringLiteral("\\(&[^&]\\)")));
    QString out;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('&') && i + 1 < t.size())
            ++i;
        out += t[i];
    }
    return out;
}
