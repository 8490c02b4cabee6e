#pragma once
// Memory that runs short, on demand: included by one test file of a test program, it replaces
// the program's allocation functions, and while a MemoriaMancante lives every allocation of at
// least its size (or, made AltriThread, every allocation of another thread than the one that
// made it) fails as a system out of memory fails it (std::bad_alloc, or null for the nothrow
// forms). Include it in no other file of the same program.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <thread>

// ThreadSanitizer's runtime keeps the allocation functions to itself: there nothing fails.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QUINTARA_MEMORIA_SEMPRE
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define QUINTARA_MEMORIA_SEMPRE
#endif

namespace testsupport {

// The smallest request that fails (0: none does), and the thread whose requests all pass when
// only the others' fail.
inline std::atomic<std::size_t> soglia_memoria_mancante{0};
inline std::atomic<bool> memoria_solo_altri{false};
inline std::atomic<std::thread::id> memoria_di{};

class MemoriaMancante {
public:
    explicit MemoriaMancante(std::size_t da) { soglia_memoria_mancante.store(da); }
    struct AltriThread {};
    explicit MemoriaMancante(AltriThread) {
        memoria_di.store(std::this_thread::get_id());
        memoria_solo_altri.store(true);
        soglia_memoria_mancante.store(1);
    }
    ~MemoriaMancante() {
        soglia_memoria_mancante.store(0);
        memoria_solo_altri.store(false);
    }
    MemoriaMancante(const MemoriaMancante&) = delete;
    MemoriaMancante& operator=(const MemoriaMancante&) = delete;
    // Whether a failure can be made in this build.
    static bool Possibile() {
#ifdef QUINTARA_MEMORIA_SEMPRE
        return false;
#else
        return true;
#endif
    }
};

} // namespace testsupport

#ifndef QUINTARA_MEMORIA_SEMPRE
namespace testsupport_memoria {
inline void* Alloca(std::size_t n) {
    const std::size_t da = testsupport::soglia_memoria_mancante.load(std::memory_order_relaxed);
    if (da != 0 && n >= da &&
        (!testsupport::memoria_solo_altri.load() || std::this_thread::get_id() != testsupport::memoria_di.load()))
        return nullptr;
    return std::malloc(n != 0 ? n : 1);
}
} // namespace testsupport_memoria

void* operator new(std::size_t n) {
    if (void* p = testsupport_memoria::Alloca(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return testsupport_memoria::Alloca(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return testsupport_memoria::Alloca(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#endif
