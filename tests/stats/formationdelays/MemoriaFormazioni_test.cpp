// The terno frequency search spread over threads when memory runs out on one of them: the
// window's thread gets the error, as it would from a search on its own thread, instead of the
// program ending at once, and no thread is left behind.
#include "formationdelays/RiferimentoFormazioni.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

// ThreadSanitizer's runtime keeps the allocation functions to itself.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QUINTARA_SENZA_ALLOCAZIONE_PROPRIA
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define QUINTARA_SENZA_ALLOCAZIONE_PROPRIA
#endif

#ifndef QUINTARA_SENZA_ALLOCAZIONE_PROPRIA

namespace {

// While armed, every allocation made on a thread other than the test's fails.
std::atomic<bool> armato{false};
std::thread::id principale;

void* Alloca(std::size_t n) {
    if (armato.load(std::memory_order_relaxed) && std::this_thread::get_id() != principale) return nullptr;
    return std::malloc(n != 0 ? n : 1);
}

} // namespace

void* operator new(std::size_t n) {
    if (void* p = Alloca(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Alloca(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Alloca(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

namespace rf = stats::ritformazioni;

TEST(FormazioniSorteMemoria, AThreadOutOfMemoryReachesTheCaller) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core: the search runs on the caller's thread";
    const auto a = formazioniprova::ArchivioAffollato(30, 5);
    rf::ParametriFormazioni p;
    p.Sorte = 3;
    p.Frequenze = true;
    p.Dimensione = 5;
    p.Risultati = 50;
    p.Periodo.Inizio = 2;
    p.Periodo.Fine = 30;
    for (int w = 1; w <= 10; ++w) p.Ruote[static_cast<std::size_t>(w)] = true;
    // 20 candidates: 15,504 cinquine, enough for the threads.
    for (int q = 21; q <= 90; ++q) p.Filtro.Numeri[static_cast<std::size_t>(q)] = false;
    const auto t = rf::LeggiTabelle(a, p);
    ASSERT_TRUE(t);
    const rf::EsitoRicerca attesa = rf::CercaFormazioni(*t, p);
    ASSERT_EQ(attesa.Trovate.size(), 50u);

    principale = std::this_thread::get_id();
    armato.store(true);
    bool esaurita = false;
    try {
        (void)rf::CercaFormazioni(*t, p);
    } catch (const std::bad_alloc&) {
        esaurita = true;
    }
    armato.store(false);
    EXPECT_TRUE(esaurita);

    // Nothing of the failed search stays behind: the next one finds the same rows.
    const rf::EsitoRicerca dopo = rf::CercaFormazioni(*t, p);
    ASSERT_EQ(dopo.Trovate.size(), attesa.Trovate.size());
    for (std::size_t i = 0; i < dopo.Trovate.size(); ++i) {
        EXPECT_EQ(dopo.Trovate[i].Numeri, attesa.Trovate[i].Numeri) << i;
        EXPECT_EQ(dopo.Trovate[i].Valore, attesa.Trovate[i].Valore) << i;
    }
}

} // namespace

#endif
