/*
 * Provides a counting semaphore, an event that can pulse or latch, and threads that a manager
 * starts, collects and deletes, all built on std::mutex and std::condition_variable, with each
 * caught system_error turned into a CThreadError. A managed thread runs through managedEntry,
 * which calls run(), queues the thread object on m_finished and raises m_finishedCount. The
 * recycler thread waits on that semaphore, takes the object off the queue and removes it from
 * m_threads, and the unique_ptr deletion joins the thread. Stopping sets m_stopping, wakes the
 * recycler once nothing else runs, waits for its latched end event, then joins and deletes it.
 */
#include "msglib/threadlib.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <system_error>

#include "errors/caught.h"

namespace {
constexpr const char* kModule = "msglib/threadlib";
}

void threadlib::sleep(uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void threadlib::raiseThreadError(uint32_t code, const char* method, uint32_t line) {
    raiseError<CThreadError>(code, method, line, kModule);
}

// ---------------------------------------------------------------- CSemaphore

CSemaphore::CSemaphore(int32_t initialCount, std::string name)
    : m_count(initialCount), m_name(std::move(name)) {
    // A negative start count raises from the constructor, so no semaphore object comes into being.
    if (initialCount < 0)
        threadlib::raiseThreadError(threadlib::kErrThreadLib, "CSemaphore::CSemaphore()", __LINE__);
}

void CSemaphore::down() {
    try {
        std::unique_lock lock(m_lock);
        // The predicate is checked again after every wake, so spurious wakeups and wakes lost to
        // another taker go back to waiting.
        m_cond.wait(lock, [this] { return m_count > 0; });
        --m_count;
    } catch (const std::system_error&) {
        threadlib::raiseThreadError(threadlib::kErrThreadLib, "CSemaphore::down()", __LINE__);
    }
}

EWaitResult CSemaphore::down(uint32_t timeoutMs) {
    // kInfinite goes to the unbounded wait instead of being passed to wait_for as a limit of about
    // 49 days.
    if (timeoutMs == threadlib::kInfinite) {
        down();
        return EWaitResult::Signaled;
    }
    try {
        std::unique_lock lock(m_lock);
        // wait_for with a predicate returns the predicate's last value, so false means time ran
        // out with the count still zero and nothing was taken.
        if (!m_cond.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [this] { return m_count > 0; }))
            return EWaitResult::TimedOut;
        --m_count;
        return EWaitResult::Signaled;
    } catch (const std::system_error&) {
        threadlib::raiseThreadError(threadlib::kErrThreadLib, "CSemaphore::down()", __LINE__);
    }
}

void CSemaphore::up(int32_t n) {
    {
        std::lock_guard lock(m_lock);
        // m_count is 64-bit, so the sum cannot overflow while it is tested: with the count at
        // 0x7FFFFFFE, up(2) gives 0x80000000, which is above kMaxCount, so it raises and the count
        // stays unchanged.
        if (n <= 0 || m_count + n > kMaxCount)
            threadlib::raiseThreadError(threadlib::kErrThreadLib, "CSemaphore::up()", __LINE__);
        m_count += n;
        // Notified under the lock: the waker may be gone the moment it is released.
        if (n == 1)
            m_cond.notify_one();
        else
            m_cond.notify_all();
    }
}

int64_t CSemaphore::count() const {
    std::lock_guard lock(m_lock);
    return m_count;
}

// -------------------------------------------------------------------- CEvent

void CEvent::signal() {
    std::lock_guard lock(m_lock);
    // A pulse only bumps a counter that each waiter compares with the value it saw on entry, so
    // only threads already waiting notice it; clearing m_set means a pulse also ends an earlier
    // set().
    ++m_pulses;
    m_set = false;
    m_cond.notify_all();
}

void CEvent::set() {
    std::lock_guard lock(m_lock);
    m_set = true;
    m_cond.notify_all();
}

void CEvent::reset() {
    std::lock_guard lock(m_lock);
    m_set = false;
}

bool CEvent::isSet() const {
    std::lock_guard lock(m_lock);
    return m_set;
}

size_t CEvent::waiting() const {
    std::lock_guard lock(m_lock);
    return m_waiting;
}

EWaitResult CEvent::wait(uint32_t timeoutMs) {
    try {
        std::unique_lock lock(m_lock);
        // The snapshot is taken under the lock before waiting, so a signal() after this point
        // releases the waiter and an earlier one does not.
        const uint64_t pulses = m_pulses;
        auto released = [&] { return m_set || m_pulses != pulses; };
        ++m_waiting;
        bool ok = true;
        if (timeoutMs == threadlib::kInfinite)
            m_cond.wait(lock, released);
        else
            ok = m_cond.wait_for(lock, std::chrono::milliseconds(timeoutMs), released);
        --m_waiting;
        return ok ? EWaitResult::Signaled : EWaitResult::TimedOut;
    } catch (const std::system_error&) {
        threadlib::raiseThreadError(threadlib::kErrThreadLib, "CEvent::wait()", __LINE__);
    }
}

// ------------------------------------------------------------------- CThread

CThread::CThread(ThreadRoutine userEntry) : m_userEntry(userEntry) {}

CThread::~CThread() {
    // A thread that was never created, or was already joined, has nothing to wait for.
    if (!m_thread.joinable())
        return;
    // Joining from the thread that the object stands for would raise
    // resource_deadlock_would_occur, so that thread is detached instead.
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach();
    else
        m_thread.join();
}

void CThread::join() {
    if (!m_thread.joinable())
        return;
    // A self-join is turned into a CThreadError before std::thread can report it.
    if (m_thread.get_id() == std::this_thread::get_id())
        threadlib::raiseThreadError(threadlib::kErrThreadLib, "CThread::join()", __LINE__);
    try {
        m_thread.join();
    } catch (const std::system_error&) {
        threadlib::raiseThreadError(threadlib::kErrThreadLib, "CThread::join()", __LINE__);
    }
}

void CThread::runEntry(void* thread) {
    // Background threads show nothing: whatever escapes run() ends the thread.
    try {
        runLogged("thread", [thread] { static_cast<CThread*>(thread)->run(); });
    } catch (...) {
        logCaughtUnknown("thread");
    }
}

void CThread::create(void* arg, ThreadRoutine entry) {
    if (m_thread.joinable())
        threadlib::raiseThreadError(threadlib::kErrCreate, "CThread::create()", __LINE__);
    // The routine given at construction wins, then the one passed here, then runEntry, which calls
    // the virtual run(); so CRecycleThread's entry wins over managedEntry when the manager adds
    // it.
    ThreadRoutine routine = m_userEntry ? m_userEntry : (entry ? entry : &CThread::runEntry);
    void* param = arg ? arg : this;
    try {
        m_thread = std::thread(routine, param);
    } catch (const std::system_error&) {
        threadlib::raiseThreadError(threadlib::kErrCreate, "CThread::create()", __LINE__);
    }
}

// ------------------------------------------------------------ CRecycleThread

CRecycleThread::CRecycleThread(CThreadManager* manager)
    : CSemThread(&CRecycleThread::recycleEntry), m_owner(manager) {}

void CRecycleThread::recycleEntry(void* thread) {
    auto* self = static_cast<CRecycleThread*>(thread);
    try {
        // The recycler runs through recycleEntry and not managedEntry, so it never queues itself
        // as finished and only waitStopped removes it.
        runLogged("recycled thread", [self] { self->run(); });
    } catch (...) {
        logCaughtUnknown("recycled thread");
    }
    // Stays set: a stop that starts waiting after this point still sees it.
    self->m_owner->m_recyclerEnd.set();
}

void CRecycleThread::run() {
    CThreadManager* m = m_owner;
    for (;;) {
        // This check covers a stop that began while only the recycler was left; the one after
        // down() covers a wake from beginStop.
        if (m->stoppingAndIdle())
            return;
        m->m_finishedCount.down();
        if (m->stoppingAndIdle())
            return;
        // After a wake from beginStop the queue can be empty; remove() deletes the object, which
        // joins its thread that has already ended.
        if (CThread* t = m->takeFinished())
            m->remove(t);
    }
}

// ------------------------------------------------------------ CThreadManager

CThreadManager::CThreadManager() {
    CMutexGuard guard(&m_mutex);
    // A new manager's set is always empty here, so each manager gets exactly one recycler, started
    // at once with this manager as its owner.
    if (m_threads.empty()) {
        m_recycler = new CRecycleThread(this);
        add(m_recycler);
    }
}

CThreadManager::~CThreadManager() {
    stop();
}

void CThreadManager::managedEntry(void* arg) {
    auto* thread = static_cast<CThread*>(arg);
    // runEntry catches everything, so the thread is queued for deletion even when run() failed.
    CThread::runEntry(thread);
    // The manager is read first: once the object is queued, a recycler woken by another thread's
    // count may already delete it.
    CThreadManager* m = thread->m_manager;
    m->pushFinished(thread);
    // After this the recycler may delete the thread object: touch nothing of it.
    m->m_finishedCount.up();
}

void CThreadManager::add(CThread* thread) {
    // Ownership is taken before anything can raise, so if create() fails the unique_ptr deletes
    // the object and it never enters m_threads.
    std::unique_ptr<CThread> owned(thread);
    CMutexGuard guard(&m_mutex);
    thread->m_manager = this;
    // Holding m_mutex until push_back keeps the recycler's remove() from running before the thread
    // is in the set, where it would find nothing to delete.
    thread->create(thread, &CThreadManager::managedEntry);
    m_threads.push_back(std::move(owned));
}

size_t CThreadManager::threadCount() const {
    CMutexGuard guard(&m_mutex);
    return m_threads.size();
}

bool CThreadManager::contains(const CThread* thread) const {
    CMutexGuard guard(&m_mutex);
    return std::any_of(m_threads.begin(), m_threads.end(),
                       [thread](const auto& p) { return p.get() == thread; });
}

bool CThreadManager::isIdle() const {
    CMutexGuard guard(&m_mutex);
    // Idle means the recycler alone; once waitStopped has removed the recycler, an empty set does
    // not count as idle.
    return m_threads.size() == 1 && m_threads.front().get() == m_recycler;
}

bool CThreadManager::waitIdle(std::chrono::milliseconds bound) const {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        if (isIdle())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // Idleness is polled, so the result can lag a removal by up to one 5 ms sleep.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void CThreadManager::requestStopAll() {
    CMutexGuard guard(&m_mutex);
    for (const auto& t : m_threads)
        if (t.get() != m_recycler)
            t->requestStop();
}

bool CThreadManager::stopThreads(std::chrono::milliseconds bound) {
    requestStopAll();
    return waitIdle(bound);
}

bool CThreadManager::stoppingAndIdle() {
    CMutexGuard guard(&m_mutex);
    return m_stopping.load() && m_threads.size() == 1 && m_threads.front().get() == m_recycler;
}

void CThreadManager::pushFinished(CThread* thread) {
    std::lock_guard lock(m_queueLock);
    m_finished.push_back(thread);
}

CThread* CThreadManager::takeFinished() {
    std::lock_guard lock(m_queueLock);
    if (m_finished.empty())
        return nullptr;
    CThread* t = m_finished.front();
    m_finished.pop_front();
    return t;
}

void CThreadManager::remove(CThread* thread) {
    // Matching entries are moved here so that their deletion, which joins each ended thread,
    // happens only after m_mutex is released.
    std::vector<std::unique_ptr<CThread>> gone;
    {
        CMutexGuard guard(&m_mutex);
        for (auto it = m_threads.begin(); it != m_threads.end();) {
            if (it->get() == thread) {
                gone.push_back(std::move(*it));
                it = m_threads.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Deleted outside the lock: deletion joins the ending thread.
}

void CThreadManager::beginStop() {
    CMutexGuard guard(&m_mutex);
    // exchange makes only the first call act.
    if (m_stopping.exchange(true))
        return;
    // While threads still run, each one that finishes raises the semaphore and the recycler checks
    // stoppingAndIdle again on its next loop; with none left, this extra count is the only wake.
    if (m_threads.size() == 1 && m_threads.front().get() == m_recycler)
        m_finishedCount.up();
}

void CThreadManager::waitStopped() {
    if (m_stopped)
        return;
    // The end event is latched with set(), so this wait returns even when the recycler ended
    // before it began.
    m_recyclerEnd.wait(threadlib::kInfinite);
    std::unique_ptr<CThread> recycler;
    {
        CMutexGuard guard(&m_mutex);
        auto it = std::find_if(m_threads.begin(), m_threads.end(),
                               [this](const auto& p) { return p.get() == m_recycler; });
        if (it != m_threads.end()) {
            recycler = std::move(*it);
            m_threads.erase(it);
        }
        m_recycler = nullptr;
    }
    recycler.reset();  // joins the recycler
    m_stopped = true;
}

void CThreadManager::stop() {
    if (m_stopped)
        return;
    // Threads are asked to stop before the recycler is told, so they can end and be collected;
    // waitStopped blocks until each run() returns.
    requestStopAll();
    beginStop();
    waitStopped();
}

// -------------------------------------------------------------- CMultiThread

CMultiThread::~CMultiThread() {
    // When a derived destructor has already stopped the manager, this and the base destructor's
    // stop() return at once on m_stopped.
    stop();
}

// --------------------------------------------------------- CLPGThreadManager

CLPGThreadManager::CLPGThreadManager(std::chrono::milliseconds endBound)
    : m_endBound(endBound) {}

void CLPGThreadManager::setEndHook(std::function<void()> hook) {
    std::lock_guard lock(m_hookLock);
    m_endHook = std::move(hook);
}

CLPGThreadManager::~CLPGThreadManager() {
    std::function<void()> hook;
    {
        std::lock_guard lock(m_hookLock);
        // The hook is moved out under m_hookLock and run without it, so the hook can call
        // setEndHook without deadlocking on the non-recursive mutex.
        hook = std::move(m_endHook);
    }
    if (hook) {
        try {
            runLogged("thread end hook", hook);
        } catch (...) {
            logCaughtUnknown("thread end hook");
        }
    }
    if (stopThreads(m_endBound))
        return;  // everything ended: the recycler stops in the base destructor
    // A thread is still running: later destructors must not run under it. The
    // standard streams are flushed so that printed output is not lost.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    // _Exit skips atexit handlers and static destructors, the rest of this one included, so
    // nothing is torn down under the thread that is still running.
    std::_Exit(0);
}

CLPGThreadManager& CLPGThreadManager::instance() {
    // A function-local static: built on its first call, even when several threads call at once,
    // and destroyed with the other statics at program end.
    static CLPGThreadManager manager;
    return manager;
}
