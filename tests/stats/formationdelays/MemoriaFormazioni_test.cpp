// The terno frequency search spread over threads when memory runs out on one of them: the
// window's thread gets the error, as it would from a search on its own thread, instead of the
// program ending at once, and no thread is left behind.
#include "formationdelays/RiferimentoFormazioni.h"
#include "support/MemoriaMancante.h"

#include <gtest/gtest.h>

#include <new>
#include <thread>

namespace {

namespace rf = stats::ritformazioni;

TEST(FormazioniSorteMemoria, AThreadOutOfMemoryReachesTheCaller) {
    if (!testsupport::MemoriaMancante::Possibile()) GTEST_SKIP() << "this build keeps the allocation functions";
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

    bool esaurita = false;
    {
        const testsupport::MemoriaMancante poca{testsupport::MemoriaMancante::AltriThread{}};
        try {
            (void)rf::CercaFormazioni(*t, p);
        } catch (const std::bad_alloc&) {
            esaurita = true;
        }
    }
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
