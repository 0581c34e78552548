// How a failure travels: a raised error object is caught once (catchError) and
// freed by its owner; a notice of the core is put into words by the face.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "errors/caught.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/notice.h"
#include "lang_fixture.h"
#include "platform/uiwork.h"
#include "recording_uihost.h"

namespace {

// Counts CFreedError destructions. Each test sets it to zero before running the work, so the count
// it checks afterwards holds only the frees of that work.
int g_freed = 0;

// An error object that counts its destruction.
class CFreedError : public IError {
public:
    using IError::IError;
    ~CFreedError() override { ++g_freed; }
};

// The pointer is cast to IError* before the throw so that catchError's handler for IError pointers
// matches it, rather than a handler for the derived pointer type.
[[noreturn]] void raiseFreed(uint32_t code) { throw static_cast<IError*>(new CFreedError(code, "m", 1, "test")); }

}  // namespace

TEST(CatchError, HandsEveryRaisedObjectBackOwnedAndFreesItOnce) {
    struct Case {
        const char* name;
        std::function<int()> work;
        bool raised;
        bool object;      // the raise carried an object
        const char* id;   // raisedMessageId of what was caught
        int freed;        // objects destroyed once the result is gone
    } cases[] = {
        {"returns", [] { return 7; }, false, false, "", 0},
        {"raises an object", []() -> int { raiseFreed(4); }, true, true, "Błąd czasu wykonania", 1},
        {"raises an object with a cause",
         []() -> int {
             // The inner object is given to the outer one as its cause. The case expects two
             // destructions once the result is gone, so dropping the caught outer object also
             // frees the inner one.
             throw static_cast<IError*>(new CFreedError(1, "outer", new CFreedError(4, "inner", 2, "test"), 3, "test"));
         },
         true, true, "Operacja nie zaimplementowana", 2},
        {"raises through the helper", []() -> int { raiseError<CRSError>(6, "port", 5, "test"); }, true, true,
         "COM port error - can't read/write.", 0},
        {"raises no object", []() -> int { throw static_cast<IError*>(nullptr); }, true, false, "Błąd krytyczny.", 0},
    };
    for (const auto& c : cases) {
        g_freed = 0;
        {
            // r holds either the work's int or the caught object. The inner block bounds r's
            // lifetime, so the check after the block sees exactly the frees that happen when r
            // goes.
            auto r = catchError(c.work);
            // !r is true exactly when something was raised, including a raise that carried a null
            // pointer.
            ASSERT_EQ(!r, c.raised) << c.name;
            if (!c.raised) {
                EXPECT_EQ(*r, 7) << c.name;
            } else {
                EXPECT_EQ(r.error() != nullptr, c.object) << c.name;
                // raisedMessageId gives an id for every raise. A null object yields the same id
                // that the "raises no object" case and the Notice test use for a raise without an
                // object.
                EXPECT_EQ(raisedMessageId(r.error().get()), c.id) << c.name;
            }
            // Held, not freed, while the result lives.
            EXPECT_EQ(g_freed, 0) << c.name;
        }
        // Only CFreedError destructions are counted, so the helper-raised CRSError case expects 0
        // whatever happens to that object.
        EXPECT_EQ(g_freed, c.freed) << c.name;
    }
}

TEST(CatchError, LeavesOtherExceptionsAndWorkWithoutAValue) {
    // Only thrown IError pointers are caught. A standard exception or a plain int passes out of
    // catchError with its own type.
    EXPECT_THROW(catchError([] { throw std::runtime_error("not an error object"); }), std::runtime_error);
    EXPECT_THROW(catchError([]() -> int { throw 42; }), int);

    int runs = 0;
    // Work that returns nothing still gives a result, and has_value() alone tells that it ended
    // normally.
    EXPECT_TRUE(catchError([&] { ++runs; }).has_value());
    g_freed = 0;
    {
        auto r = catchError([&] {
            ++runs;
            raiseFreed(4);
        });
        EXPECT_FALSE(r.has_value());
        // The caught object keeps the code it was raised with, here 4 from raiseFreed.
        EXPECT_EQ(r.error()->code(), 4u);
    }
    // Two runs means each of the two work lambdas ran exactly once; catchError never retries.
    EXPECT_EQ(runs, 2);
    // The single object was freed when r left the inner block, not while r was still held.
    EXPECT_EQ(g_freed, 1);
}

TEST(CatchError, RunLoggedDropsTheObjectAndSaysWhetherTheWorkEnded) {
    g_freed = 0;
    int after = 0;
    // runLogged returns true when the work ends normally. It returns false when the work raises,
    // with or without an object.
    EXPECT_TRUE(runLogged("test: returns", [&] { ++after; }));
    EXPECT_FALSE(runLogged("test: raises", [&] {
        raiseFreed(4);
        ++after;  // never reached
    }));
    EXPECT_FALSE(runLogged("test: raises nothing", [] { throw static_cast<IError*>(nullptr); }));
    // after is 1 because the raise cut the second work short before its increment.
    EXPECT_EQ(after, 1);
    // No result carries the object out of runLogged, so runLogged drops it itself, and it is freed
    // exactly once.
    EXPECT_EQ(g_freed, 1);
}

TEST(Notice, IsPutIntoWordsInTheLanguageOfTheFace) {
    // The guard keeps the language state the test changes from leaking into other tests.
    CLangStateGuard guard;
    struct Case {
        const char* name;
        // A notice is built by chaining message and verbatim parts, whose texts are joined in the
        // order they were added. Message parts are looked up by id and may take values, while
        // verbatim parts are copied as they are, "%1" included.
        CNotice notice;
        const char* polish;
        const char* english;
    } cases[] = {
        {"message, verbatim, message",
         CNotice(msg::kPortBusy, EMsgIcon::Warning).verbatim("/dev/ttyUSB0\n").message(msg::kPortBusyWayOut),
         "Port jest zajęty przez inny program: /dev/ttyUSB0\nZamknij program, który używa portu, albo poczekaj, aż "
         "skończy, i spróbuj ponownie.",
         "The port is in use by another program: /dev/ttyUSB0\nClose the program that uses the port, or wait until it "
         "has finished, and try again."},
        {"values fill the message",
         CNotice(EMsgIcon::Information).message(msg::kSettingsFileKeptController, {"m_advancedSetup.m_x"}),
         "Plik nie zawiera m_advancedSetup.m_x: pozostawiono wartości, które ma sterownik.",
         "The file holds no m_advancedSetup.m_x: kept what the controller has."},
        {"verbatim text is never translated nor filled",
         CNotice(EMsgIcon::None).verbatim("Błąd krytyczny. %1"), "Błąd krytyczny. %1", "Błąd krytyczny. %1"},
        {"a raise without an object", CNotice(raisedMessageId(nullptr), EMsgIcon::None), "Błąd krytyczny.",
         "Critical error."},
        {"nothing", CNotice(), "", ""},
    };
    for (const auto& c : cases) {
        // Each notice is put into words twice, once per language, so its text comes from the
        // current language when noticeText runs, not when the notice was built.
        setCurrentLanguage(kPolish);
        EXPECT_EQ(noticeText(c.notice), c.polish) << c.name;
        setCurrentLanguage(kEnglish);
        EXPECT_EQ(noticeText(c.notice), c.english) << c.name;
    }
}

TEST(Notice, UiWorkTellsTheRaisedErrorAndFreesIt) {
    CLangStateGuard guard;
    setCurrentLanguage(kEnglish);
    CRecordingUiHost host;
    g_freed = 0;
    // runUiWork returns false for raised work. It shows one message with the raised object's text
    // in the current language and no icon, and frees the object.
    EXPECT_FALSE(runUiWork(host, [] { raiseFreed(4); }));
    EXPECT_EQ(g_freed, 1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Run-time error");
    EXPECT_EQ(host.messages[0].icon, EMsgIcon::None);
}
