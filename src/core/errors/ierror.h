#pragma once
// Error objects. Failures of operating-system calls (the serial port, the thread
// library) and of the text lookup are raised as heap-allocated objects of this
// family (`throw new CRSError(...)`). They are caught in one place only,
// catchError() in errors/caught.h, which hands the object back owned; the code
// above turns `describe()` into a notice for the face (see lang/notice.h).

#include <cstdint>
#include <string>
#include <vector>

class IError {
public:
    IError(uint32_t code, std::string message, uint32_t line, std::string module);
    IError(uint32_t code, std::string message, IError* cause, uint32_t line, std::string module);
    IError(const IError&) = delete;
    IError& operator=(const IError&) = delete;
    virtual ~IError();

    virtual const char* className() const { return "IError"; }
    // The code text of the error: entry `code` of the text list, entry 0 when
    // the code lies beyond it. Message, line, module and cause are not shown.
    virtual std::string describe() const;

    uint32_t code() const { return m_code; }
    uint32_t line() const { return m_line; }
    const std::string& message() const { return m_message; }
    const std::string& module() const { return m_module; }
    const IError* cause() const { return m_cause; }
    // Replaces the cause; a previously owned cause is deleted.
    void setCause(IError* cause, bool owned = true);
    const std::vector<std::string>& codeTexts() const { return m_texts; }

protected:
    // Appends this class's own code texts; each constructor runs the root's and
    // then its own, so derived texts follow the root texts.
    void initRootTexts();
    std::vector<std::string> m_texts;

private:
    IError* m_cause = nullptr;
    bool m_ownsCause = false;
    uint32_t m_code;
    uint32_t m_line;
    std::string m_message;
    std::string m_module;
};

#define Q385_DECLARE_ERROR(NAME)                                                          \
    class NAME : public IError {                                                          \
    public:                                                                               \
        NAME(uint32_t code, std::string message, uint32_t line, std::string module);     \
        NAME(uint32_t code, std::string message, IError* cause, uint32_t line,           \
             std::string module);                                                         \
        const char* className() const override { return #NAME; }                         \
                                                                                          \
    private:                                                                              \
        void initOwnTexts();                                                              \
    };

Q385_DECLARE_ERROR(CRSError)
Q385_DECLARE_ERROR(CThreadError)
Q385_DECLARE_ERROR(CLangError)
Q385_DECLARE_ERROR(CRunTime)

#undef Q385_DECLARE_ERROR

// Base of every class that raises errors of class T through its own operations.
template <class T>
class IErrorHelper {
public:
    virtual ~IErrorHelper() = default;
    [[noreturn]] virtual void raise(uint32_t code, const std::string& message, uint32_t line,
                                    const std::string& module) const {
        T* e = new (std::nothrow) T(code, message, line, module);
        throw static_cast<IError*>(e);
    }
    [[noreturn]] virtual void raise(uint32_t code, const std::string& message, IError* cause,
                                    uint32_t line, const std::string& module) const {
        T* e = new (std::nothrow) T(code, message, cause, line, module);
        if (!e)
            delete cause;
        throw static_cast<IError*>(e);
    }
};

// Raises a T as an IError pointer; an allocation failure raises a null pointer.
template <class T>
[[noreturn]] void raiseError(uint32_t code, const std::string& message, uint32_t line,
                             const std::string& module) {
    T* e = new (std::nothrow) T(code, message, line, module);
    throw static_cast<IError*>(e);
}

// The log line of an error that is caught and not shown to the user (level
// info): where it was caught, class, code, code text, message, module and line,
// and the causes. The object is not touched; the caller still deletes it.
void logCaughtError(const char* where, const IError* e);
// The same for an exception of no known type (`catch (...)`).
void logCaughtUnknown(const char* where);
