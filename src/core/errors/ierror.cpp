/*
 * Defines the error-object family. Each constructor fills a list of code texts, the root's five
 * first and then the class's own, and describe() picks one of them by code. A cause handed to a
 * constructor becomes owned and is deleted with its error, so deleting the head frees the whole
 * chain. The two log functions turn a caught error, or an exception of unknown type, into one info
 * line and swallow any failure of their own.
 */
#include "errors/ierror.h"

#include "log/log.h"

#include <new>

IError::IError(uint32_t code, std::string message, uint32_t line, std::string module)
    : m_code(code), m_line(line), m_message(std::move(message)), m_module(std::move(module)) {
    initRootTexts();
}

IError::IError(uint32_t code, std::string message, IError* cause, uint32_t line,
               std::string module)
    : IError(code, std::move(message), line, std::move(module)) {
    // The cause becomes owned, so the destructor below deletes it along with this error.
    setCause(cause, true);
}

IError::~IError() {
    if (m_ownsCause)
        delete m_cause;
}

void IError::setCause(IError* cause, bool owned) {
    // Passing the pointer already held only changes the ownership flag; deleting it first would
    // leave m_cause dangling.
    if (cause == m_cause) {
        m_ownsCause = owned;
        return;
    }
    if (m_ownsCause)
        delete m_cause;
    m_cause = cause;
    m_ownsCause = owned && cause != nullptr;
}

void IError::initRootTexts() {
    // Indexes 0 to 4 are the root's, so derived texts start at 5: CRSError code 5 reads its first
    // own text and code 6 its second.
    m_texts = {"Błąd z poza zdefiniowanego zakresu", "Operacja nie zaimplementowana", "", "",
               "Błąd czasu wykonania"};
}

std::string IError::describe() const {
    // With CRSError's 7 texts, code 9 lies beyond the list and reads entry 0.
    if (m_code < m_texts.size())
        return m_texts[m_code];
    return m_texts.empty() ? std::string() : m_texts[0];
}

// The generated constructors run their body only after IError's constructor has set the root
// texts, so the class's own texts are appended after those five.
#define Q385_DEFINE_ERROR(NAME, ...)                                                      \
    NAME::NAME(uint32_t code, std::string message, uint32_t line, std::string module)     \
        : IError(code, std::move(message), line, std::move(module)) {                     \
        initOwnTexts();                                                                   \
    }                                                                                     \
    NAME::NAME(uint32_t code, std::string message, IError* cause, uint32_t line,          \
               std::string module)                                                        \
        : IError(code, std::move(message), cause, line, std::move(module)) {              \
        initOwnTexts();                                                                   \
    }                                                                                     \
    void NAME::initOwnTexts() {                                                           \
        for (const char* t : {__VA_ARGS__})                                               \
            m_texts.emplace_back(t);                                                      \
    }

Q385_DEFINE_ERROR(CRSError, "COM port error - can't open.", "COM port error - can't read/write.")
Q385_DEFINE_ERROR(CThreadError, "Błąd biblioteki ThreadLib.", "Nie można utworzyć wątku.")
Q385_DEFINE_ERROR(CLangError, "Language not supported", "Can't find language text")
Q385_DEFINE_ERROR(CRunTime, "Przekroczyłeś dozwolony zakres.",
                  "Nie udało się dynamicznie przydzielić pamięci.",
                  "Operacja nie zaimplementowana.", "Operacja zaimplementowana częściowo.",
                  "Błąd, errLast nie jest błędem.")

void logCaughtError(const char* where, const IError* e) {
    if (!q385log::enabled(q385log::Level::Info) || e == nullptr)
        return;
    try {
        std::string text;
        // Walks the chain from the outermost error and joins the entries with an arrow; the
        // message is added only when it is not empty, and module:line only when the module is not
        // empty.
        for (const IError* x = e; x != nullptr; x = x->cause()) {
            if (x != e)
                text += " <- ";
            text += fmt::format("{} {}: {}", x->className(), x->code(), x->describe());
            if (!x->message().empty())
                text += fmt::format(" ({})", x->message());
            if (!x->module().empty())
                text += fmt::format(" [{}:{}]", x->module(), x->line());
        }
        q385log::info("{}: caught and dropped: {}", where, text);
    } catch (...) {
        // Logging never adds a failure of its own to the one being handled.
    }
}

void logCaughtUnknown(const char* where) {
    try {
        q385log::info("{}: caught and dropped: an exception of unknown type", where);
    } catch (...) {
    }
}
