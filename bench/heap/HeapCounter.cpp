/*
 * Puts counting forwarders in place of the malloc family and of operator new and delete. The new
 * operators go through the replaced malloc or memalign, so one new raises both the malloc and the
 * news count. Releases are not subtracted: the counters only grow, and a caller measures a stretch
 * of work as the difference between two Now snapshots.
 */
#include "bench/heap/HeapCounter.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

// The C library's allocator under its own names, which stay reachable when malloc is replaced.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {
// Any thread may allocate; the counts only need to be exact, not ordered.
constinit std::atomic<long> mallocs{0};
// constinit rules out run-time initialisation, so allocations made before main are counted and not
// wiped by a late initialiser.
constinit std::atomic<long> news{0};
constinit std::atomic<long> bytes{0};

// Must not allocate, or it would re-enter malloc without end. It runs before the request is
// served, so failed requests count too.
void Count(size_t size) {
    mallocs.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(static_cast<long>(size), std::memory_order_relaxed);
}
}  // namespace

// Defined in the executable, these take the place of the C library's for every shared library too.
extern "C" {
void* malloc(size_t size) noexcept {
    Count(size);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) noexcept {
    Count(count * size);
    // Both factors are passed on separately, so the C library can still refuse a product that
    // overflows.
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) noexcept {
    // The whole new size is added, not the growth: 100 bytes grown to 150 adds 150.
    if (size) Count(size);  // growing or moving a block is heap work like a fresh one
    return __libc_realloc(p, size);
}
void free(void* p) noexcept {
    __libc_free(p);
}
void* memalign(size_t alignment, size_t size) noexcept {
    Count(size);
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) noexcept {
    Count(size);
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
    // A power of two shares no bit with itself minus one: 32 & 31 is 0 and passes, 24 & 23 is 16
    // and is refused. Zero already fails the size test.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1))) return EINVAL;
    Count(size);
    void* p = __libc_memalign(alignment, size);
    // A null result for size 0 is a success; on a real failure *out is left untouched.
    if (!p && size) return ENOMEM;
    *out = p;
    return 0;
}
}

namespace {
void* New(std::size_t n) {
    news.fetch_add(1, std::memory_order_relaxed);
    // operator new may not return null, even for size 0, so zero is asked for as one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* NewAligned(std::size_t n, std::align_val_t a) {
    news.fetch_add(1, std::memory_order_relaxed);
    if (void* p = memalign(static_cast<size_t>(a), n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) {
    return New(n);
}
void* operator new[](std::size_t n) {
    return New(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    // Counts for itself, since going through New would throw where this form must return null.
    news.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
    // Forwards without counting, so the request enters news once.
    return operator new(n, t);
}
void* operator new(std::size_t n, std::align_val_t a) {
    return NewAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return NewAligned(n, a);
}
// Every delete form ends in free, which takes blocks from malloc and memalign alike; size and
// alignment are not needed.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

HeapCounter::Counts HeapCounter::Now() {
    return {mallocs.load(std::memory_order_relaxed), news.load(std::memory_order_relaxed),
            bytes.load(std::memory_order_relaxed)};
}

bool HeapCounter::SeesLibraryMallocs() {
    // strdup allocates inside the C library, a thrown exception inside the C++ runtime.
    const long before = mallocs.load(std::memory_order_relaxed);
    char* copy = strdup("counted");
    std::free(copy);
    // Greater than, not exactly one more, because other threads may allocate meanwhile.
    const bool seesC = mallocs.load(std::memory_order_relaxed) > before;
    const long beforeThrow = mallocs.load(std::memory_order_relaxed);
    try {
        // The runtime takes memory for the exception object without operator new, so only a
        // replaced malloc can notice it.
        throw 1;
    } catch (int) {
    }
    const bool seesCxx = mallocs.load(std::memory_order_relaxed) > beforeThrow;
    return seesC && seesCxx;
}
