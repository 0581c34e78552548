#include "errors/ierror.h"

#include <new>

IError::IError(uint32_t code, std::string message, uint32_t line, std::string module)
    : m_code(code), m_line(line), m_message(std::move(message)), m_module(std::move(module)) {
    initRootTexts();
}

IError::IError(uint32_t code, std::string message, IError* cause, uint32_t line,
               std::string module)
    : IError(code, std::move(message), line, std::move(module)) {
    setCause(cause, true);
}

IError::~IError() {
    if (m_ownsCause)
        delete m_cause;
}

void IError::setCause(IError* cause, bool owned) {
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
    m_texts = {"Błąd z poza zdefiniowanego zakresu", "Operacja nie zaimplementowana", "", "",
               "Błąd czasu wykonania"};
}

std::string IError::describe() const {
    if (m_code < m_texts.size())
        return m_texts[m_code];
    return m_texts.empty() ? std::string() : m_texts[0];
}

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
