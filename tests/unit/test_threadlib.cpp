/*
 * Exercises the thread library. A manager runs added CSThread objects and has them deleted by its
 * recycler thread once run returns, even when run throws. The tests cover its stop and destruction
 * paths, the application manager's end hook and process exit, CThread's choice of routine, and the
 * re-entrant mutex, counting semaphore and event. Helper threads report their run and deletion
 * through atomics that the test owns, so those counters must outlive the manager. Steps that could
 * deadlock run inside mustFinishWithin, so a hang ends the binary with a message instead of
 * stalling the run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "errors/ierror.h"
#include "msglib/threadlib.h"
#include "scoped_env.h"

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

// Runs fn on its own thread and fails (ending the binary) if it has not
// returned within the bound: a hang must show up as a failure, not a stuck run.
void mustFinishWithin(std::chrono::milliseconds bound, std::function<void()> fn,
                      const char* what) {
    // The promise is shared with the worker lambda so it stays alive for the worker whichever side
    // finishes first; the caller only holds the future.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread worker([fn = std::move(fn), done] {
        fn();
        done->set_value();
    });
    // A stuck worker cannot be joined, and destroying a joinable std::thread would call
    // std::terminate. std::_Exit ends the process without running destructors or atexit handlers,
    // which could block on the same stuck thread.
    if (finished.wait_for(bound) != std::future_status::ready) {
        ADD_FAILURE() << what << " did not finish within " << bound.count() << " ms";
        std::fprintf(stderr, "hang: %s\n", what);
        std::_Exit(70);
    }
    // Reached only after fn returned and set the promise, so this join does not block for long.
    worker.join();
}

// Counts its own deletion so a test can see the recycler at work.
class CCountedThread : public CSThread {
public:
    // Both counters are borrowed; ran may be null when a test only counts deletions.
    explicit CCountedThread(std::atomic<int>* deleted, std::atomic<int>* ran = nullptr)
        : m_deleted(deleted), m_ran(ran) {}
    // The manager owns added threads, so this count going up shows that it deleted them.
    ~CCountedThread() override { m_deleted->fetch_add(1); }
    void run() override {
        if (m_ran)
            m_ran->fetch_add(1);
    }

private:
    std::atomic<int>* m_deleted;
    std::atomic<int>* m_ran;
};

// Loops until asked to stop.
class CCooperativeThread : public CCountedThread {
public:
    CCooperativeThread(std::atomic<int>* deleted, std::atomic<bool>* started)
        : CCountedThread(deleted), m_started(started) {}
    // started is stored before the loop so a test can wait until run is really executing. The 5 ms
    // poll means a stop request is seen within about one sleep.
    void run() override {
        m_started->store(true);
        while (!stopRequested())
            threadlib::sleep(5);
    }

private:
    std::atomic<bool>* m_started;
};

class CThrowingThread : public CCountedThread {
public:
    CThrowingThread(std::atomic<int>* deleted, bool errorObject)
        : CCountedThread(deleted), m_errorObject(errorObject) {}
    // Covers both kinds of exception the recycler must survive: an IError pointer thrown with code
    // 5, and a standard exception.
    void run() override {
        if (m_errorObject)
            throw static_cast<IError*>(new CThreadError(5, "run", __LINE__, "test"));
        throw std::runtime_error("run");
    }

private:
    bool m_errorObject;
};

// Expects fn to throw an IError pointer with the given code and message, and the library's fixed
// description for a code outside its defined range. The catcher owns a thrown error object, so it
// is deleted here. Exceptions of other types are not caught and leave the test.
void expectThreadError(const std::function<void()>& fn, uint32_t code, const char* message) {
    try {
        fn();
        ADD_FAILURE() << "no error raised, expected " << message;
    } catch (IError* e) {
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->className(), "CThreadError");
        EXPECT_EQ(e->code(), code);
        EXPECT_EQ(e->message(), message);
        EXPECT_EQ(e->describe(), "Błąd z poza zdefiniowanego zakresu");
        EXPECT_GT(e->line(), 0u);
        delete e;
    }
}

// Another thread's view of the mutex: can it take it right now?
bool freeForAnotherThread(CMutex& m) {
    // The probe runs on a fresh thread because CMutex is re-entrant: the owning thread's own
    // tryLock would succeed. A successful probe unlocks at once, so the mutex is left as it was
    // found.
    bool took = false;
    std::thread other([&] {
        took = m.tryLock();
        if (took)
            m.unlock();
    });
    other.join();
    return took;
}

}  // namespace

// ------------------------------------------------------------------ threads

TEST(ThreadManager, ThreadEndingAtOnceIsDeletedAndOnlyTheRecyclerRemains) {
    // A fresh manager already counts one thread, its recycler, and is idle. After 25 short threads
    // have run and been deleted, the count is back to 1.
    std::atomic<int> deleted{0}, ran{0};
    CMultiThread manager;
    EXPECT_EQ(manager.threadCount(), 1u);
    EXPECT_TRUE(manager.isIdle());

    const int n = 25;
    for (int i = 0; i < n; ++i)
        manager.add(new CCountedThread(&deleted, &ran));
    ASSERT_TRUE(manager.waitIdle(10s));
    EXPECT_EQ(manager.threadCount(), 1u);
    EXPECT_EQ(ran.load(), n);
    EXPECT_EQ(deleted.load(), n);
}

// Both threads end their run by throwing; waitIdle returning true and two deletions show that an
// exception does not leave a thread undeleted.
TEST(ThreadManager, ThreadLeavingRunWithAnErrorIsStillRecycled) {
    std::atomic<int> deleted{0};
    CMultiThread manager;
    manager.add(new CThrowingThread(&deleted, true));
    manager.add(new CThrowingThread(&deleted, false));
    ASSERT_TRUE(manager.waitIdle(10s));
    EXPECT_EQ(deleted.load(), 2);
}

// A running cooperative thread is in the manager's set. waitIdle(100ms) returns false instead of
// blocking, and stopThreads requests the stop, waits, and deletes the thread, leaving only the
// recycler.
TEST(ThreadManager, RunningThreadStaysInTheSetUntilItEnds) {
    std::atomic<int> deleted{0};
    std::atomic<bool> started{false};
    CMultiThread manager;
    auto* t = new CCooperativeThread(&deleted, &started);
    manager.add(t);
    EXPECT_EQ(t->manager(), &manager);
    // Waits until run has begun so that contains and waitIdle see a thread that is already
    // running.
    while (!started.load())
        threadlib::sleep(1);
    EXPECT_TRUE(manager.contains(t));
    EXPECT_FALSE(manager.waitIdle(100ms));
    EXPECT_EQ(deleted.load(), 0);
    EXPECT_TRUE(manager.stopThreads(10s));
    EXPECT_EQ(deleted.load(), 1);
    EXPECT_EQ(manager.threadCount(), 1u);
}

namespace {
// Exposes the two halves of stopping so a late waiter can be staged.
class CStagedStopManager : public CMultiThread {
public:
    using CThreadManager::beginStop;
    using CThreadManager::waitStopped;
};
}  // namespace

// beginStop and waitStopped are separated by a 300 ms sleep, so the recycler ends before anyone
// waits for it. waitStopped must still return. After a full stop the count is 0, because the
// recycler is gone too, unlike after stopThreads.
TEST(ThreadManager, StopWaitingAfterTheRecyclerEndedDoesNotHang) {
    auto manager = std::make_unique<CStagedStopManager>();
    manager->beginStop();
    // By now the recycler has woken, ended and signalled; a pulse would be lost.
    threadlib::sleep(300);
    mustFinishWithin(10s, [&] { manager->waitStopped(); }, "late wait for the recycler");
    EXPECT_EQ(manager->threadCount(), 0u);
    mustFinishWithin(10s, [&] { manager.reset(); }, "manager destruction after stop");
}

// 150 managers are built and destroyed one after another, and each odd-numbered one gets a thread.
// The 75 expected deletions show that destruction also disposes of threads that already finished.
TEST(ThreadManager, ManyManagersStartAndStopWithoutHanging) {
    mustFinishWithin(
        60s,
        [] {
            std::atomic<int> deleted{0};
            for (int i = 0; i < 150; ++i) {
                CMultiThread manager;
                if (i % 2)
                    manager.add(new CCountedThread(&deleted));
            }
            EXPECT_EQ(deleted.load(), 75);
        },
        "start/stop of many managers");
}

// Destruction must stop a running thread that honours stop requests and return well within 3 s,
// deleting that thread.
TEST(ThreadManager, DestroyingAManagerStopsCooperativeThreadsPromptly) {
    std::atomic<int> deleted{0};
    std::atomic<bool> started{false};
    auto manager = std::make_unique<CMultiThread>();
    manager->add(new CCooperativeThread(&deleted, &started));
    while (!started.load())
        threadlib::sleep(1);
    const auto t0 = Clock::now();
    mustFinishWithin(10s, [&] { manager.reset(); }, "manager destruction");
    EXPECT_LT(Clock::now() - t0, 3s);
    EXPECT_EQ(deleted.load(), 1);
}

// The thread ends on request, so destruction must run the end hook and return in under 3 s,
// although the manager is built with 5000 ms.
TEST(ThreadLPGManager, EndRunsTheHookAndReturnsWhenThreadsStop) {
    std::atomic<int> deleted{0};
    std::atomic<bool> started{false};
    bool hookRan = false;
    auto manager = std::make_unique<CLPGThreadManager>(5000ms);
    manager->setEndHook([&] { hookRan = true; });
    manager->add(new CCooperativeThread(&deleted, &started));
    while (!started.load())
        threadlib::sleep(1);
    const auto t0 = Clock::now();
    mustFinishWithin(10s, [&] { manager.reset(); }, "application manager end");
    EXPECT_LT(Clock::now() - t0, 3s);
    EXPECT_TRUE(hookRan);
    EXPECT_EQ(deleted.load(), 1);
}

namespace {
// Ignores every stop request, like a thread stuck in a long transaction.
class CStubbornThread : public CSThread {
public:
    // 600 sleeps of 100 ms keep run busy for about a minute without ever checking stopRequested.
    void run() override {
        for (int i = 0; i < 600; ++i)
            threadlib::sleep(100);
    }
};
}  // namespace

// The threadsafe death-test style re-runs this test in a child process. The child calls
// std::exit(3) while a thread that ignores stop requests is still running. The test expects exit
// code 0, an end within 20 s, and the child's unflushed stdio text in the file, which only the
// manager's end path can have written out.
TEST(ThreadLPGManager, ProgramEndWithAThreadStillRunningIsPromptAndFlushesOutput) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child re-runs this test, so the file name travels in the environment.
    CScopedEnv env;
    // Only the first run sets the variable; the child inherits it and so opens the same file.
    if (!std::getenv("Q385_TEST_END_FILE"))
        env.set("Q385_TEST_END_FILE", ::testing::TempDir() + "q385_end_" + std::to_string(getpid()) + ".txt");
    const std::string path = std::getenv("Q385_TEST_END_FILE");
    // Removes a file left by an earlier run so the read below sees only this child's text.
    std::remove(path.c_str());

    const auto t0 = Clock::now();
    EXPECT_EXIT(
        {
            static CLPGThreadManager manager(300ms);
            manager.add(new CStubbornThread);
            // Buffered and not flushed by hand: only the end path can save it.
            FILE* f = std::fopen(path.c_str(), "w");
            std::fputs("printed before the end", f);
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_LT(Clock::now() - t0, 20s);

    FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buf[64] = {};
    std::fgets(buf, sizeof buf, f);
    std::fclose(f);
    std::remove(path.c_str());
    env.restore();
    EXPECT_STREQ(buf, "printed before the end");
}

// The routine given to the constructor wins over the entry passed to create. Without either, run
// is called. A routine receives create's argument, or the thread object itself when that argument
// is null. seen and the routines are static because ThreadRoutine is a plain function pointer and
// cannot capture.
TEST(Thread, CreateStartsTheRightRoutineWithTheRightArgument) {
    struct Seen {
        std::atomic<void*> arg{nullptr};
        std::atomic<int> which{0};
    };
    static Seen seen;
    struct Routines {
        static void user(void* a) {
            seen.arg = a;
            seen.which = 1;
        }
        static void given(void* a) {
            seen.arg = a;
            seen.which = 2;
        }
    };
    class CRunThread : public CThread {
    public:
        using CThread::CThread;
        void run() override {
            seen.arg = this;
            seen.which = 3;
        }
    };

    int token = 0;
    struct Case {
        ThreadRoutine userEntry;
        void* arg;
        ThreadRoutine entry;
        int which;
        bool argIsThread;
    };
    const Case cases[] = {
        {&Routines::user, &token, nullptr, 1, false},
        {&Routines::user, nullptr, &Routines::given, 1, true},  // user routine wins
        {nullptr, &token, &Routines::given, 2, false},
        {nullptr, nullptr, &Routines::given, 2, true},
        {nullptr, nullptr, nullptr, 3, true},  // default: run()
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        seen.arg = nullptr;
        seen.which = 0;
        CRunThread t(c.userEntry);
        EXPECT_FALSE(t.isStarted());
        t.create(c.arg, c.entry);
        EXPECT_TRUE(t.isStarted());
        t.join();
        EXPECT_FALSE(t.isStarted());
        EXPECT_EQ(seen.which.load(), c.which) << "case " << i;
        EXPECT_EQ(seen.arg.load(), c.argIsThread ? static_cast<void*>(&t) : &token)
            << "case " << i;
    }
}

// A second create on a started thread raises kErrCreate naming CThread::create(), and the thread
// started first can still be joined.
TEST(Thread, SecondCreateIsRefused) {
    CSThread t;
    t.create();
    expectThreadError([&] { t.create(); }, threadlib::kErrCreate, "CThread::create()");
    t.join();
}

// Only a lower bound of 60 ms is strict; the 2 s upper bound leaves room for a loaded machine.
TEST(Thread, SleepWaitsAboutTheGivenTime) {
    const auto t0 = Clock::now();
    threadlib::sleep(60);
    const auto elapsed = Clock::now() - t0;
    EXPECT_GE(elapsed, 60ms);
    EXPECT_LT(elapsed, 2s);
}

// ------------------------------------------------------------------- mutex

TEST(Mutex, LockingTwiceAndUnlockingTwiceLeavesItFree) {
    CMutex m;
    m.lock();
    m.lock();
    m.unlock();
    EXPECT_FALSE(freeForAnotherThread(m));  // still held once
    m.unlock();
    EXPECT_TRUE(freeForAnotherThread(m));
}

// Both guards hold the same mutex; unwinding with a thrown IError pointer must release both holds.
TEST(Mutex, GuardReleasesWhenAnErrorObjectPasses) {
    CMutex m;
    bool caught = false;
    try {
        CMutexGuard outer(&m);
        CMutexGuard inner(&m);  // re-entered by the same thread
        EXPECT_FALSE(freeForAnotherThread(m));
        throw static_cast<IError*>(new CThreadError(threadlib::kErrThreadLib, "x", __LINE__, "t"));
    } catch (IError* e) {
        caught = true;
        delete e;
    }
    EXPECT_TRUE(caught);
    EXPECT_TRUE(freeForAnotherThread(m));
}

// The read and the write are split on purpose: without the guard, interleaved threads would lose
// increments and the total would fall short of 2 × 20000.
TEST(Mutex, GuardKeepsOtherThreadsOut) {
    CMutex m;
    long counter = 0;
    auto work = [&] {
        for (int i = 0; i < 20000; ++i) {
            CMutexGuard g(&m);
            long v = counter;
            counter = v + 1;
        }
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_EQ(counter, 40000);
}

// --------------------------------------------------------------- semaphore

TEST(Semaphore, DownWaitsForUp) {
    // The semaphore starts at 0. down(50) times out, the waiter passes only after up, and up plus
    // that down leave the count at 0 again.
    CSemaphore s(0, "finished");
    EXPECT_EQ(s.name(), "finished");
    std::atomic<bool> passed{false};
    std::thread waiter([&] {
        s.down();
        passed = true;
    });
    EXPECT_EQ(s.down(50), EWaitResult::TimedOut);  // nothing to take yet
    threadlib::sleep(50);
    EXPECT_FALSE(passed.load());
    s.up();
    waiter.join();
    EXPECT_TRUE(passed.load());
    EXPECT_EQ(s.count(), 0);
}

// up(3) releases all three blocked waiters. The semaphore built with a count of 2 allows two
// immediate downs, and the third down with a zero timeout reports TimedOut.
TEST(Semaphore, UpByNReleasesNWaiters) {
    CSemaphore s(0);
    std::atomic<int> through{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 3; ++i)
        waiters.emplace_back([&] {
            s.down();
            ++through;
        });
    s.up(3);
    for (auto& w : waiters)
        w.join();
    EXPECT_EQ(through.load(), 3);
    EXPECT_EQ(s.count(), 0);

    CSemaphore counted(2);
    EXPECT_EQ(counted.down(0), EWaitResult::Signaled);
    EXPECT_EQ(counted.down(0), EWaitResult::Signaled);
    EXPECT_EQ(counted.down(0), EWaitResult::TimedOut);
}

// A count already at 0x7FFFFFFF rejects another up, and the count stays unchanged. up(0) is
// rejected as well, and so is a negative initial count, from the constructor.
TEST(Semaphore, FailuresRaiseThreadErrors) {
    CSemaphore s(0);
    s.up(0x7FFFFFFF);
    expectThreadError([&] { s.up(); }, threadlib::kErrThreadLib, "CSemaphore::up()");
    EXPECT_EQ(s.count(), 0x7FFFFFFF);
    expectThreadError([&] { s.up(0); }, threadlib::kErrThreadLib, "CSemaphore::up()");
    expectThreadError([] { CSemaphore bad(-1); }, threadlib::kErrThreadLib,
                      "CSemaphore::CSemaphore()");
}

// ------------------------------------------------------------------- event

TEST(Event, PulseReleasesTheCurrentWaitersOnly) {
    // signal is a pulse: it releases the waiters blocked at that moment and does not leave the
    // event set. The loop polls waiting() until all three are blocked, because a thread arriving
    // after the pulse would stay blocked.
    CEvent e;
    std::vector<EWaitResult> results(3, EWaitResult::TimedOut);
    std::vector<std::thread> waiters;
    for (int i = 0; i < 3; ++i)
        waiters.emplace_back([&, i] { results[i] = e.wait(); });
    while (e.waiting() < 3)
        threadlib::sleep(1);
    e.signal();
    for (auto& w : waiters)
        w.join();
    for (auto r : results)
        EXPECT_EQ(r, EWaitResult::Signaled);
    EXPECT_FALSE(e.isSet());
    // The pulse is over: a wait that starts now is not released.
    EXPECT_EQ(e.wait(80), EWaitResult::TimedOut);
}

// set is sticky: both the zero-timeout wait and the untimed wait pass until reset clears it.
TEST(Event, SetStaysUntilReset) {
    CEvent e;
    EXPECT_EQ(e.wait(20), EWaitResult::TimedOut);  // initially not signalled
    e.set();
    EXPECT_EQ(e.wait(0), EWaitResult::Signaled);
    EXPECT_EQ(e.wait(), EWaitResult::Signaled);
    e.reset();
    EXPECT_EQ(e.wait(20), EWaitResult::TimedOut);
}

// A timed wait on an unset event returns TimedOut no earlier than its timeout.
TEST(Event, TimedWaitReturnsAfterTheTimeOut) {
    CEvent e;
    const auto t0 = Clock::now();
    EXPECT_EQ(e.wait(100), EWaitResult::TimedOut);
    const auto elapsed = Clock::now() - t0;
    EXPECT_GE(elapsed, 100ms);
    EXPECT_LT(elapsed, 3s);
}
