#pragma once
// Thread and synchronisation library on the C++ standard library.

#include <cstdint>
#include <mutex>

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
}
