/*
 * Checks the error classes: describe() turns a code into the text of its class, with a common text
 * for codes outside each class's list; an error owns its cause and deletes it; IErrorHelper throws
 * a pointer of its own class; and runUiWork catches what a work throws, shows a text through the
 * UI host, deletes a thrown error and reports anything else as a critical error.
 */
#include <gtest/gtest.h>

#include "errors/ierror.h"
#include "platform/uiwork.h"
#include "recording_uihost.h"

namespace {

struct DescribeCase {
    const char* name;
    IError* (*make)(uint32_t);
    uint32_t code;
    const char* text;
};

template <class T>
IError* make(uint32_t code) {
    return new T(code, "message", 12, "module");
}

}  // namespace

TEST(Errors, DescribeTakesTheCodeTextOnly) {
    const DescribeCase cases[] = {
        {"IError", make<IError>, 0, "Błąd z poza zdefiniowanego zakresu"},
        {"IError", make<IError>, 1, "Operacja nie zaimplementowana"},
        {"IError", make<IError>, 2, ""},
        {"IError", make<IError>, 4, "Błąd czasu wykonania"},
        {"IError", make<IError>, 5, "Błąd z poza zdefiniowanego zakresu"},
        {"CRSError", make<CRSError>, 5, "COM port error - can't open."},
        {"CRSError", make<CRSError>, 6, "COM port error - can't read/write."},
        {"CRSError", make<CRSError>, 7, "Błąd z poza zdefiniowanego zakresu"},
        {"CThreadError", make<CThreadError>, 5, "Błąd biblioteki ThreadLib."},
        {"CThreadError", make<CThreadError>, 6, "Nie można utworzyć wątku."},
        {"CThreadError", make<CThreadError>, static_cast<uint32_t>(-1),
         "Błąd z poza zdefiniowanego zakresu"},
        {"CThreadError", make<CThreadError>, static_cast<uint32_t>(-2),
         "Błąd z poza zdefiniowanego zakresu"},
        {"CLangError", make<CLangError>, 5, "Language not supported"},
        {"CLangError", make<CLangError>, 6, "Can't find language text"},
        {"CRunTime", make<CRunTime>, 5, "Przekroczyłeś dozwolony zakres."},
        {"CRunTime", make<CRunTime>, 9, "Błąd, errLast nie jest błędem."},
        {"CRunTime", make<CRunTime>, 10, "Błąd z poza zdefiniowanego zakresu"},
    };
    for (const auto& c : cases) {
        IError* e = c.make(c.code);
        EXPECT_STREQ(e->className(), c.name);
        EXPECT_EQ(e->describe(), c.text) << c.name << " code " << c.code;
        EXPECT_EQ(e->message(), "message");
        EXPECT_EQ(e->line(), 12u);
        EXPECT_EQ(e->module(), "module");
        delete e;
    }
}

namespace {
// Counts destructions of CCountedError; each test that uses it resets it to 0 first.
int g_deleted = 0;
class CCountedError : public IError {
public:
    using IError::IError;
    ~CCountedError() override { ++g_deleted; }
};
}  // namespace

TEST(Errors, OwnedCauseIsDeletedExactlyOnce) {
    g_deleted = 0;
    auto* cause = new CCountedError(1, "cause", 1, "m");
    // The outer error takes the cause; deleting it deletes the cause once, leaving the count at 1.
    auto* e = new CRSError(6, "outer", cause, 2, "serialport");
    EXPECT_EQ(e->cause(), cause);
    delete e;
    EXPECT_EQ(g_deleted, 1);

    // Replacing the cause deletes the one owned before.
    g_deleted = 0;
    auto* e2 = new IError(0, "", new CCountedError(1, "", 1, "m"), 1, "m");
    // setCause deletes the cause held before (count 1), and deleting e2 deletes the new one (count
    // 2).
    e2->setCause(new CCountedError(2, "", 1, "m"));
    EXPECT_EQ(g_deleted, 1);
    delete e2;
    EXPECT_EQ(g_deleted, 2);
}

TEST(Errors, HelperRaisesPointerOfItsClass) {
    // The derived struct only gives access to raise, which must throw; FAIL marks the case where
    // it returns, and the catcher deletes the error.
    struct CRaiser : IErrorHelper<CRSError> {};
    CRaiser r;
    try {
        r.raise(5, "CSerialPort::open(3) - GetLastError()=2", 10, "serialport");
        FAIL();
    } catch (IError* e) {
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->className(), "CRSError");
        EXPECT_EQ(e->describe(), "COM port error - can't open.");
        delete e;
    }
}

TEST(Errors, UiWorkShowsErrorTextDeletesItAndReportsCrashes) {
    CRecordingUiHost host;
    g_deleted = 0;
    // Six works: the one that returns gives true; the five that throw give false and each shows
    // one message, hence five texts.
    EXPECT_TRUE(runUiWork(host, [] {}));
    EXPECT_FALSE(runUiWork(host, [] { throw static_cast<IError*>(new CRSError(6, "x", 1, "m")); }));
    EXPECT_FALSE(runUiWork(host, [] { throw static_cast<IError*>(new CCountedError(4, "x", 1, "m")); }));
    // Only the counted error bumps the count, showing runUiWork deletes the IError it catches; its
    // code 4 shows IError's own text.
    EXPECT_EQ(g_deleted, 1);
    EXPECT_FALSE(runUiWork(host, [] { throw static_cast<IError*>(nullptr); }));
    EXPECT_FALSE(runUiWork(host, [] { throw std::runtime_error("boom"); }));
    EXPECT_FALSE(runUiWork(host, [] { throw 42; }));
    auto texts = host.messageTexts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "COM port error - can't read/write.");
    EXPECT_EQ(texts[1], "Błąd czasu wykonania");
    EXPECT_EQ(texts[2], "Błąd krytyczny.");
    EXPECT_EQ(texts[3], "Błąd krytyczny.");
    EXPECT_EQ(texts[4], "Błąd krytyczny.");
}
