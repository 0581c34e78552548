#pragma once
// The one door through which core code shows anything or waits for the user.
// The window implements it with Qt, the command line with stderr and
// non-interactive answers, the tests with a recording fake. The core tells and
// asks with notices (message ids and values, lang/notice.h): the face puts them
// into words. messageBox() is the face's own box for texts it has made itself;
// core code never calls it. Other texts passed in (waits, progress, file choice)
// are final UTF-8; the title of every message box is "ORBINA Q385".
//
// Device events (link lost, indicators, progress) may arrive on any thread; an
// implementation that owns windows must marshal them onto its own thread.

#include <optional>
#include <string>

#include "lang/notice.h"

inline constexpr const char* kMessageTitle = "ORBINA Q385";

enum class EMsgButtons { Ok, YesNo, YesNoDefaultNo, OkCancel };
enum class EMsgResult { Ok, Cancel, Yes, No };

struct SFileChoice {
    bool save = false;           // "SAVE AS" (true) or "OPEN" (false)
    std::string title;           // window title, already translated
    std::string filter;          // e.g. "Settings (*.ssf)|*.ssf"
    std::string defaultExt;      // without the dot, e.g. "ssf"
    std::string directory;       // initial directory
    std::string suggestedName;   // initial file name, may be empty
};

class IUiHost {
public:
    virtual ~IUiHost() = default;

    // Modal message box; returns the button chosen (the default one when the
    // host cannot ask, e.g. the command line without --yes).
    virtual EMsgResult messageBox(const std::string& text, EMsgIcon icon,
                                  EMsgButtons buttons = EMsgButtons::Ok) = 0;

    // What the core has to say while it works (a warning on the way, the end
    // of a failed operation): shown at once, in the face's words (noticeText).
    virtual void tell(const CNotice& notice) = 0;
    // A question of the core (a restore, programming an older image): the
    // button chosen, as messageBox answers.
    virtual EMsgResult ask(const CNotice& question, EMsgButtons buttons) = 0;

    // Wait window with a text, shown between begin and end (see CWaitWindow).
    virtual void beginWait(const std::string& text) = 0;
    virtual void endWait() = 0;
    // Busy cursor between begin and end (see CBusyCursor).
    virtual void beginBusy() {}
    virtual void endBusy() {}
    // Lets the user interface handle what is pending (paint, input) during a wait.
    virtual void pumpEvents() {}

    // File choice; nothing when the user cancels.
    virtual std::optional<std::string> chooseFile(const SFileChoice& choice) = 0;

    // Device events.
    virtual void linkLost() {}                       // polling gave up: start reconnecting
    virtual void diagnosticsStarted() {}             // live samples flow: start refreshing from the store
    virtual void setConnectionIndicator(bool connected) { (void)connected; }
    virtual void setDeviceFault(bool fault) { (void)fault; }

    // Progress of long work (firmware programming): total steps, then each step done.
    virtual void progressBegin(const std::string& text, int total) { (void)text; (void)total; }
    virtual void progressStep(int done) { (void)done; }
    virtual void progressEnd() {}
};

// A host that shows nothing and answers every question with its default.
class CNullUiHost : public IUiHost {
public:
    EMsgResult messageBox(const std::string&, EMsgIcon, EMsgButtons buttons) override {
        return buttons == EMsgButtons::Ok ? EMsgResult::Ok
               : buttons == EMsgButtons::OkCancel ? EMsgResult::Cancel
                                                  : EMsgResult::No;
    }
    void tell(const CNotice&) override {}
    EMsgResult ask(const CNotice& question, EMsgButtons buttons) override {
        return messageBox(std::string(), question.icon(), buttons);
    }
    void beginWait(const std::string&) override {}
    void endWait() override {}
    std::optional<std::string> chooseFile(const SFileChoice&) override { return std::nullopt; }
};

// Scoped wait window: shown for the lifetime of the object, closed on every exit.
class CWaitWindow {
public:
    CWaitWindow(IUiHost& host, const std::string& text) : m_host(host) { m_host.beginWait(text); }
    ~CWaitWindow() { m_host.endWait(); }
    CWaitWindow(const CWaitWindow&) = delete;
    CWaitWindow& operator=(const CWaitWindow&) = delete;

private:
    IUiHost& m_host;
};

// Scoped busy cursor.
class CBusyCursor {
public:
    explicit CBusyCursor(IUiHost& host) : m_host(host) { m_host.beginBusy(); }
    ~CBusyCursor() { m_host.endBusy(); }
    CBusyCursor(const CBusyCursor&) = delete;
    CBusyCursor& operator=(const CBusyCursor&) = delete;

private:
    IUiHost& m_host;
};
