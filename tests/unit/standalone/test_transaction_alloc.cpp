// A transaction allocates nothing on the heap. This binary replaces the global
// allocator with one that counts calls made on a thread while that thread has
// counting switched on, so the scripted controller's own allocations on its
// thread do not count.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "link/lpglink.h"
#include "pty_pair.h"
#include "scripted_controller.h"

namespace {

// Thread-local, so only a thread inside a CCountScope counts; the controller's thread allocates
// freely.
thread_local bool t_counting = false;
thread_local long t_allocations = 0;

// The call is counted before the memory is requested, so a failed allocation counts too. Size 0
// becomes 1 so malloc is asked for a real block. Alignments above max_align_t use posix_memalign.
void* allocate(std::size_t size, std::size_t align = 0) {
    if (t_counting)
        ++t_allocations;
    if (size == 0)
        size = 1;
    void* p = nullptr;
    if (align > alignof(std::max_align_t)) {
        if (::posix_memalign(&p, align, size) != 0)
            p = nullptr;
    } else {
        p = std::malloc(size);
    }
    return p;
}

// Counts the allocations of the calling thread while it lives.
class CCountScope {
public:
    // The count is reset on entry, so scopes do not nest. An inner scope zeroes the outer count,
    // and its destructor switches counting off for the outer scope as well.
    CCountScope() {
        t_allocations = 0;
        t_counting = true;
    }
    ~CCountScope() { t_counting = false; }
    long count() const { return t_allocations; }
};

}  // namespace

// Every form of new ends in allocate, so each one is counted. The throwing forms turn null into
// bad_alloc, and the nothrow forms return the null.
void* operator new(std::size_t n) {
    if (void* p = allocate(n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = allocate(n))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) {
    if (void* p = allocate(n, static_cast<std::size_t>(a)))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
    if (void* p = allocate(n, static_cast<std::size_t>(a)))
        return p;
    throw std::bad_alloc();
}
// The pairs below are ours: memory from allocate() goes back with free().
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
// Every delete form frees its pointer and ignores any size or alignment, since malloc and
// posix_memalign memory both go back through free.
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

// Shows that the counter counts, so a zero in the next test means no allocation took place.
TEST(TransactionAlloc, CounterSeesAnAllocation) {
    CCountScope scope;
    void* p = ::operator new(32);
    ::operator delete(p);
    EXPECT_EQ(scope.count(), 1);
}

// Each case queues one reply and then runs one transaction with counting on. The bad checksum and
// the bad sync reply must fail the call, still without any heap use.
TEST(TransactionAlloc, TransactionAllocatesNothing) {
    CPtyPair pty;
    CScriptedController controller(pty);
    CLPGLink link;
    link.port().openPath(pty.slavePath());

    std::vector<uint8_t> bad = CReplyScript::frameBytes(3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // Flips the low bit of the last checksum byte, so the frame is well formed but fails its
    // check.
    bad.back() ^= 1;
    struct SCase {
        const char* name;
        CReplyScript reply;
        bool status;
        bool ok;
    } cases[] = {
        {"transact", CReplyScript::frame(3, std::vector<uint8_t>(12, 0x5A)), false, true},
        {"transactStatus", CReplyScript::frame(1, std::vector<uint8_t>(88, 0x21)), true, true},
        {"bad checksum", CReplyScript::bytes(bad), false, false},
        {"bad sync", CReplyScript::bytes({0x55, 0xAA, 0, 0, 0, 1}), true, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller.push(c.reply);
        // The request buffer and its length and command are set up fresh for every case.
        uint8_t buf[CLPGLink::kBufferSize] = {0x0D, 0, 1, 2, 3, 4};
        uint8_t length = 6, command = 3;
        bool ok;
        long count;
        {
            // The scope closes before the checks, so gtest's own allocations are not counted.
            CCountScope scope;
            ok = c.status ? link.transactStatus(buf, length, command) == 0
                          : link.transact(buf, length, command);
            count = scope.count();
        }
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(count, 0);
    }
    // Each case sends one well-formed request, so four must arrive and every reply script must
    // finish before the controller and the pair go away.
    EXPECT_TRUE(controller.waitForRequests(std::size(cases), 2000));
}
