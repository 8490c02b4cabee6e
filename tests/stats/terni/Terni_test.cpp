// Terni delays and frequencies: the groups, hand-worked values, and the two lists of
// random archives against a walk that scans the draws terno by terno and ranks them one
// rank at a time.
#include "ArchiviProva.h"
#include "GruppiFamiglie.h"
#include "RitardiProva.h"

#include "stats/terni/GruppiNumeri.h"
#include "stats/terni/Terni.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace stats;
using ritardiprova::Vuota;

std::int64_t ContaTerni(TipoGruppo t, int cifra, const common::Filtro& f = {}) {
    std::int64_t n = 0;
    PercorriTerni(common::GruppiScelti(t, cifra), f, [&](const std::array<int, 3>&) { ++n; });
    return n;
}

// Every digit of every kind the chooser offers, and every kind without a digit, over the 90
// numbers: a chosen decina d is 10d + 1 to 10d + 10, every decina at once goes by tens digit.
TEST(Terni, EveryGroupOfTheChooserAsItsKindDefinesIt) {
    using namespace famiglieprova;
    for (int t = 0; t <= 3; ++t) {
        const TipoGruppo tipo = static_cast<TipoGruppo>(t);
        for (int d = Cifre(t).first; d <= Cifre(t).second; ++d)
            EXPECT_EQ(common::GruppiScelti(tipo, d), Gruppi(t, d)) << t << " " << d;
        EXPECT_EQ(common::GruppiScelti(tipo, -1), Gruppi(t, -1)) << t;
    }
    for (int d : {-1, 0, 4}) {
        EXPECT_EQ(common::GruppiScelti(TipoGruppo::Gemelli, d), std::vector<std::vector<int>>{DaA(11, 88, 11)});
        EXPECT_EQ(common::GruppiScelti(TipoGruppo::Tutti, d), std::vector<std::vector<int>>{DaA(1, 90, 1)});
    }
}

TEST(Terni, GroupsAndWalkOrder) {
    EXPECT_EQ(ContaTerni(TipoGruppo::Gemelli, -1), 56);
    EXPECT_EQ(ContaTerni(TipoGruppo::Decina, 0), 120);
    EXPECT_EQ(ContaTerni(TipoGruppo::Decina, -1), 1080);
    EXPECT_EQ(ContaTerni(TipoGruppo::Tutti, -1), 117480);
    EXPECT_EQ(ContaTerni(TipoGruppo::Cadenza, -1), 840);
    EXPECT_EQ(ContaTerni(TipoGruppo::Figura, -1), 1080);
    EXPECT_EQ(ContaTerni(TipoGruppo::Quindicina, -1), 2730);
    EXPECT_EQ(common::GruppiScelti(TipoGruppo::Cadenza, 0)[0], (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(common::GruppiScelti(TipoGruppo::Figura, 9)[0], (std::vector<int>{9, 18, 27, 36, 45, 54, 63, 72, 81, 90}));
    EXPECT_EQ(common::GruppiScelti(TipoGruppo::Quindicina, 6)[0].front(), 76);
    EXPECT_EQ(common::GruppiScelti(TipoGruppo::Decina, -1)[0].front(), 90);
    EXPECT_EQ(common::GruppiScelti(TipoGruppo::Decina, -1)[8].back(), 89);
    EXPECT_EQ(TestoTerno({90, 1, 2}), "90. 1. 2");
    EXPECT_EQ(TestoTerno({1, 2, 90}), " 1. 2.90");
    common::Filtro f;
    f.Numeri[88] = false;
    EXPECT_EQ(ContaTerni(TipoGruppo::Gemelli, -1, f), 35);
}

// Bari and Cagliari, one draw a day.
std::vector<common::RecordEstrazione> ArchivioTerni() {
    return ritardiprova::Archivio({
        {{1, 2, 3, 40, 50}, {1, 2, 3, 60, 70}}, // c0: 1.2.3 on both wheels
        {Vuota, Vuota},                         // not counted
        {{90, 1, 2, 7, 8}, {11, 22, 33, 0, 0}}, // c1: Cagliari short of numbers
        {{4, 5, 6, 7, 8}, Vuota},               // c2
    });
}

ParametriTerni Bari_Cagliari(std::int32_t inizio, std::int32_t fine) {
    ParametriTerni p;
    p.Periodo.Inizio = inizio;
    p.Periodo.Fine = fine;
    p.Ruote[1] = p.Ruote[2] = true;
    return p;
}

TEST(Terni, HandWorkedDelaysAndFrequencies) {
    const auto a = ArchivioTerni();
    const auto s = CalcolaStatisticheTerni(a, Bari_Cagliari(1, 4));
    EXPECT_EQ(s.EstrazioniContate, 3);
    EXPECT_EQ(s.Frequenza(1, 2, 3), 2) << "two wheels of one draw";
    EXPECT_EQ(s.Ritardo(1, 2, 3), 2);
    EXPECT_EQ(s.Frequenza(2, 90, 1), 1);
    EXPECT_EQ(s.Ritardo(90, 1, 2), 1);
    EXPECT_EQ(s.Ritardo(6, 7, 8), 0);
    EXPECT_EQ(s.Frequenza(11, 22, 33), 1);

    // Decina (tutte): 90.1.2 is written with 90 first; never-drawn first in walk order.
    const auto l = RitardiTerni(s, common::GruppiScelti(TipoGruppo::Decina, -1), {}, 50, false);
    EXPECT_EQ(l.Terni, 1080);
    const std::size_t mai = static_cast<std::size_t>(l.MaiUsciti);
    ASSERT_EQ(l.Righe.size(), mai + static_cast<std::size_t>(l.Terni - l.MaiUsciti));
    EXPECT_TRUE(l.Righe[0].MaiUscito);
    EXPECT_EQ(l.Righe[0].Numeri, (std::array<int, 3>{90, 1, 3}));
    // Delay 2: 1.2.3 ; then delay 1 in reverse walk order: 90.1.2 is walked first.
    EXPECT_EQ(TestoTerno(l.Righe[mai].Numeri), " 1. 2. 3");
    EXPECT_EQ(l.Righe[mai].Ritardo, 2);
    EXPECT_EQ(l.Righe.back().Ritardo, 0);

    const auto f = FrequenzeTerni(s, common::GruppiScelti(TipoGruppo::Tutti, -1), {}, 3);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(TestoTerno(f[0].Numeri), " 1. 2. 3");
    EXPECT_EQ(TestoTerno(f[1].Numeri), " 1. 2. 7") << "equal frequencies in walk order";

    // Inverso: no never-drawn rows, smallest delay first, ties in reverse walk order.
    const auto inv = RitardiTerni(s, common::GruppiScelti(TipoGruppo::Tutti, -1), {}, 2, true);
    ASSERT_EQ(inv.Righe.size(), 2u);
    EXPECT_EQ(TestoTerno(inv.Righe[0].Numeri), " 6. 7. 8");
    EXPECT_EQ(TestoTerno(inv.Righe[1].Numeri), " 5. 7. 8");
    EXPECT_EQ(inv.MaiUsciti, 117480 - 40);

    // Nothing counted: every terno never drawn.
    const auto vuota = CalcolaStatisticheTerni(a, Bari_Cagliari(2, 2));
    EXPECT_EQ(vuota.EstrazioniContate, 0);
    const auto lv = RitardiTerni(vuota, common::GruppiScelti(TipoGruppo::Gemelli, -1), {}, 50, false);
    EXPECT_EQ(lv.MaiUsciti, 56);
    EXPECT_TRUE(FrequenzeTerni(vuota, common::GruppiScelti(TipoGruppo::Gemelli, -1), {}, 50).empty());
}

struct RiferimentoTerno {
    std::array<int, 3> t;
    std::int32_t ultima = -1, freq = 0;
    std::int64_t ordine = 0;
};

TEST(Terni, RandomArchivesMatchATernoByTernoWalk) {
    for (unsigned seme = 1; seme <= 25; ++seme) {
        std::mt19937 gen(seme);
        // Numbers from a small pool so that terni repeat and delays tie.
        auto a = prova::ArchivioCasuale(40, "02/01/2020", seme);
        for (auto& r : a)
            for (auto& ruota : r.Ruote) {
                if (gen() % 6 == 0) ruota[0] = 0;
                std::array<int, 12> pool{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 90};
                std::shuffle(pool.begin(), pool.end(), gen);
                if (ruota[0] != 0)
                    for (int k = 0; k < 5; ++k) ruota[k] = static_cast<std::uint8_t>(pool[static_cast<std::size_t>(k)]);
            }
        ParametriTerni p;
        p.Periodo.Inizio = static_cast<std::int32_t>(gen() % 10) + 1;
        p.Periodo.Fine = static_cast<std::int32_t>(gen() % 30) + 11;
        for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = gen() % 3 == 0;
        p.Ruote[1] = true;
        // The numbers outside the pool are left out, so that the slow walk stays short,
        // and one number of the pool too.
        for (std::size_t n = 12; n <= 89; ++n) p.Filtro.Numeri[n] = gen() % 20 == 0;
        p.Filtro.Numeri[static_cast<std::size_t>(gen() % 11) + 1] = false;
        const auto tipo = gen() % 2 ? TipoGruppo::Decina : TipoGruppo::Tutti;
        const auto gruppi = common::GruppiScelti(tipo, tipo == TipoGruppo::Decina ? (gen() % 2 ? -1 : 0) : -1);
        const std::size_t quanti = 1 + gen() % 60;
        const bool inverso = gen() % 2;

        // The slow way: every terno scanned over every draw.
        std::vector<RiferimentoTerno> rif;
        std::int64_t ordine = 0;
        std::int32_t contate = 0;
        PercorriTerni(gruppi, p.Filtro, [&](const std::array<int, 3>& t) { rif.push_back({t, -1, 0, ordine++}); });
        for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine; ++d) {
            bool presente = false;
            for (int w = 1; w <= 11; ++w) {
                const auto& ruota = a[static_cast<std::size_t>(d - 1)].Ruote[w - 1];
                if (!p.Ruote[static_cast<std::size_t>(w)] || ruota[0] == 0) continue;
                presente = true;
                for (auto& r : rif) {
                    int dentro = 0;
                    for (int n : r.t)
                        dentro += std::count(ruota, ruota + 5, n) > 0 && p.Filtro.NumeroConsentito(n);
                    if (dentro == 3) {
                        r.ultima = contate;
                        ++r.freq;
                    }
                }
            }
            contate += presente;
        }
        const auto s = CalcolaStatisticheTerni(a, p);
        ASSERT_EQ(s.EstrazioniContate, contate) << seme;
        // Delay list: never-drawn in walk order, then rank by rank the best left.
        std::vector<std::string> attese;
        for (const auto& r : rif)
            if (r.freq == 0 && !inverso) attese.push_back(TestoTerno(r.t) + " mai");
        std::vector<bool> preso(rif.size());
        for (std::size_t rank = 0; rank < quanti; ++rank) {
            std::ptrdiff_t migliore = -1;
            for (std::size_t i = 0; i < rif.size(); ++i) {
                if (rif[i].freq == 0 || preso[i]) continue;
                const auto& m = rif[static_cast<std::size_t>(migliore < 0 ? 0 : migliore)];
                if (migliore < 0 || (inverso ? rif[i].ultima >= m.ultima : rif[i].ultima <= m.ultima))
                    migliore = static_cast<std::ptrdiff_t>(i);
            }
            if (migliore < 0) break;
            preso[static_cast<std::size_t>(migliore)] = true;
            const auto& r = rif[static_cast<std::size_t>(migliore)];
            attese.push_back(TestoTerno(r.t) + " " + std::to_string(contate - 1 - r.ultima) + " " + std::to_string(r.freq));
        }
        std::vector<std::string> ottenute;
        for (const auto& r : RitardiTerni(s, gruppi, p.Filtro, quanti, inverso).Righe)
            ottenute.push_back(TestoTerno(r.Numeri) + (r.MaiUscito ? " mai"
                                                                   : " " + std::to_string(r.Ritardo) + " " +
                                                                         std::to_string(r.Frequenza)));
        EXPECT_EQ(ottenute, attese) << "seed " << seme;

        // Frequency list: highest first, equal ones in walk order.
        std::vector<std::string> fAttese, fOttenute;
        for (std::int32_t f = 1000; f >= 1 && fAttese.size() < quanti; --f)
            for (const auto& r : rif)
                if (r.freq == f && fAttese.size() < quanti) fAttese.push_back(TestoTerno(r.t) + " " + std::to_string(f));
        for (const auto& r : FrequenzeTerni(s, gruppi, p.Filtro, quanti))
            fOttenute.push_back(TestoTerno(r.Numeri) + " " + std::to_string(r.Frequenza));
        EXPECT_EQ(fOttenute, fAttese) << "seed " << seme;
    }
}

} // namespace
