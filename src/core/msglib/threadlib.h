#pragma once
// Thread and synchronisation library on the C++ standard library.
//
// Failing system calls raise a CThreadError as an IError pointer with code -1
// (-2 for CThread::create), the method as the message.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Re-entrant critical section: the holding thread may lock it again.
class CMutex {
public:
    CMutex() = default;
    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    bool tryLock() { return m_mutex.try_lock(); }

private:
    std::recursive_mutex m_mutex;
};

// Locks for its lifetime, so an error object passing by releases the mutex.
class CMutexGuard {
public:
    explicit CMutexGuard(CMutex* mutex) : m_mutex(mutex) { m_mutex->lock(); }
    virtual ~CMutexGuard() { m_mutex->unlock(); }
    CMutexGuard(const CMutexGuard&) = delete;
    CMutexGuard& operator=(const CMutexGuard&) = delete;

private:
    CMutex* m_mutex;
};

// Named apart from POSIX sleep(), which takes seconds.
namespace threadlib {
void sleep(uint32_t milliseconds);

inline constexpr uint32_t kErrThreadLib = static_cast<uint32_t>(-1);
inline constexpr uint32_t kErrCreate = static_cast<uint32_t>(-2);
inline constexpr uint32_t kInfinite = 0xFFFFFFFFu;

// Raises a CThreadError (an IError pointer); never returns.
[[noreturn]] void raiseThreadError(uint32_t code, const char* method, uint32_t line);
}  // namespace threadlib

// Outcome of a wait. A standard-library wait cannot be abandoned, so only
// these two occur.
enum class EWaitResult { Signaled, TimedOut };

// Counting semaphore, maximum count 0x7FFFFFFF.
class CSemaphore {
public:
    static constexpr int64_t kMaxCount = 0x7FFFFFFF;

    explicit CSemaphore(int32_t initialCount = 0, std::string name = {});
    ~CSemaphore() = default;
    CSemaphore(const CSemaphore&) = delete;
    CSemaphore& operator=(const CSemaphore&) = delete;

    // Waits without time limit until the count is positive, then takes one.
    void down();
    // Takes one if it can within the time-out (ms); TimedOut otherwise.
    EWaitResult down(uint32_t timeoutMs);
    // Releases n; raises when n is not positive or the count would pass the maximum.
    void up(int32_t n = 1);

    int64_t count() const;
    const std::string& name() const { return m_name; }

private:
    mutable std::mutex m_lock;
    std::condition_variable m_cond;
    int64_t m_count;
    std::string m_name;
};

// Manual-reset event, initially not signalled.
//  - signal(): a pulse; releases the threads waiting at that moment and leaves
//    the event not signalled, so a wait that starts afterwards is not released.
//  - set(): stays signalled until reset(); releases current and later waits.
class CEvent {
public:
    CEvent() = default;
    ~CEvent() = default;
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;

    void signal();
    void set();
    void reset();
    bool isSet() const;
    // Threads blocked in wait() right now.
    size_t waiting() const;
    // Waits up to timeoutMs (threadlib::kInfinite: no limit).
    EWaitResult wait(uint32_t timeoutMs = threadlib::kInfinite);

private:
    mutable std::mutex m_lock;
    std::condition_variable m_cond;
    uint64_t m_pulses = 0;
    size_t m_waiting = 0;
    bool m_set = false;
};

class CThreadManager;

// Entry routine of a thread: receives the argument given to create (or the
// thread object when none was given).
using ThreadRoutine = void (*)(void*);

// A thread with a virtual run. A thread started by hand (not through a
// manager) is waited for with join() before its object is deleted: the
// destructor also joins, but by then a derived object is already gone.
class CThread {
public:
    explicit CThread(ThreadRoutine userEntry = nullptr);
    virtual ~CThread();
    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;

    // The thread's work; empty here.
    virtual void run() {}

    // Starts the thread. With a user entry routine that routine runs; otherwise
    // `entry`, or by default a routine that calls run(). A routine receives
    // `arg`, or the thread object when arg is null. Raises code -2
    // "CThread::create()" when the thread cannot be started or already was.
    void create(void* arg = nullptr, ThreadRoutine entry = nullptr);

    // Waits for a started thread to end; nothing when not started. Not from
    // the thread itself.
    void join();

    bool isStarted() const { return m_thread.joinable(); }
    std::thread::id threadId() const { return m_thread.get_id(); }
    CThreadManager* manager() const { return m_manager; }

    // Asks a cooperative run loop to end (it checks stopRequested()). Derived
    // threads that follow a run flag of their own may also clear it here.
    virtual void requestStop() { m_stopRequested.store(true); }
    bool stopRequested() const { return m_stopRequested.load(); }

private:
    friend class CThreadManager;
    static void runEntry(void* thread);

    ThreadRoutine m_userEntry;
    std::thread m_thread;
    CThreadManager* m_manager = nullptr;
    std::atomic<bool> m_stopRequested{false};
};

class CSemThread : public CThread {
public:
    explicit CSemThread(ThreadRoutine userEntry = nullptr) : CThread(userEntry) {}
};

// Base of the program's worker threads: no user entry routine, work in run().
class CSThread : public CSemThread {
public:
    CSThread() : CSemThread(nullptr) {}
};

// Deletes the manager's threads after they have ended.
class CRecycleThread : public CSemThread {
public:
    explicit CRecycleThread(CThreadManager* manager);
    void run() override;

private:
    static void recycleEntry(void* thread);
    CThreadManager* m_owner;
};

// Starts threads and deletes them once their run has returned (through its
// recycling thread). Destroying a manager stops the recycler; threads still
// running are asked to stop and waited for.
class CThreadManager {
public:
    CThreadManager();
    virtual ~CThreadManager();
    CThreadManager(const CThreadManager&) = delete;
    CThreadManager& operator=(const CThreadManager&) = delete;

    // Takes the thread over and starts it. When it cannot be started the thread
    // object is deleted and the CThreadError passes on.
    void add(CThread* thread);

    // Number of threads in the set, the recycler included.
    size_t threadCount() const;
    bool contains(const CThread* thread) const;
    // True when the set holds only the recycler.
    bool isIdle() const;
    // Waits up to `bound` for the set to hold only the recycler.
    bool waitIdle(std::chrono::milliseconds bound) const;
    // Asks every managed thread to stop (see CThread::requestStop).
    void requestStopAll();
    // requestStopAll, then waitIdle(bound).
    bool stopThreads(std::chrono::milliseconds bound);

protected:
    // Stopping in two halves so that a late waiter can be shown not to miss the
    // recycler's end: beginStop sets the stopping flag and wakes the recycler if
    // nothing else runs; waitStopped waits for the recycler's end signal (which
    // stays set) and joins it. stop() does both; it is idempotent.
    void beginStop();
    void waitStopped();
    void stop();

private:
    friend class CThread;
    friend class CRecycleThread;
    static void managedEntry(void* thread);
    bool stoppingAndIdle();
    void pushFinished(CThread* thread);
    CThread* takeFinished();
    void remove(CThread* thread);

    std::atomic<bool> m_stopping{false};
    bool m_stopped = false;
    std::vector<std::unique_ptr<CThread>> m_threads;
    CRecycleThread* m_recycler = nullptr;
    std::mutex m_queueLock;
    std::deque<CThread*> m_finished;
    CEvent m_recyclerEnd;
    CSemaphore m_finishedCount{0};
    mutable CMutex m_mutex;
};

class CMultiThread : public CThreadManager {
public:
    CMultiThread() = default;
    ~CMultiThread() override;
};

// The application's manager. Its end is prompt: it runs the end hook (which
// clears the program-wide document pointer and run flags), asks every thread
// to stop and waits for them at most `endBound`. When they have all ended the
// manager stops normally and the program ends as it would have; when one is
// still running it flushes the standard streams and ends the process at once
// with exit code 0, so that no later destructor runs under a live thread.
class CLPGThreadManager : public CMultiThread {
public:
    static constexpr std::chrono::milliseconds kDefaultEndBound{2000};

    explicit CLPGThreadManager(std::chrono::milliseconds endBound = kDefaultEndBound);
    ~CLPGThreadManager() override;

    void setEndHook(std::function<void()> hook);

    // The program-wide manager, created on first use and ended at program end.
    static CLPGThreadManager& instance();

private:
    std::chrono::milliseconds m_endBound;
    std::function<void()> m_endHook;
    std::mutex m_hookLock;
};
