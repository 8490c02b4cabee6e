// The classic formations: their groups, hand-worked values, and the group and ambo cells
// of random archives against delays worked out from each wheel's list of hits.
#include "ArchiviProva.h"
#include "RitardiProva.h"

#include "common/GruppiNumeri.h"
#include "stats/terni/FormazioniClassiche.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace stats;
using ritardiprova::Vuota;

// Slots follow the number a group is known by, so the ones in use differ between formations: the
// controfigure run from 1 to 10 and leave slot 0 empty, while the natural and cabalistic decine do
// fill slot 0.
TEST(FormazioniClassiche, GroupsOfEachFormation) {
    const auto cf = common::GruppiClassici(TipoClassico(Controfigura));
    // The ninth member is not one more step of 11: 80 + 11 = 91 and 87 + 11 = 98 both pass 90, and
    // the lists close with 11 and 88 instead.
    EXPECT_EQ(cf[3], (std::vector<int>{3, 14, 25, 36, 47, 58, 69, 80, 11}));
    EXPECT_EQ(cf[10], (std::vector<int>{10, 21, 32, 43, 54, 65, 76, 87, 88}));
    EXPECT_EQ(cf[1].size(), 9u);
    EXPECT_TRUE(cf[0].empty());
    EXPECT_EQ(common::TestoGruppo(common::GruppiClassici(TipoClassico(DecinaCabalistica))[0]),
              "90. 1. 2. 3. 4. 5. 6. 7. 8. 9");
    // Ten numbers of two columns each and nine dots: 10 * 2 + 9 = 29.
    EXPECT_EQ(common::TestoGruppo(common::GruppiClassici(TipoClassico(DecinaNaturale))[0]).size(), 29u);
    EXPECT_EQ(common::TestoGruppo(common::GruppiClassici(TipoClassico(Radicali))[1]), " 1.10.11.19");
    EXPECT_EQ(common::TestoGruppo(common::GruppiClassici(TipoClassico(Radicali))[8]), " 8.80.88.89");
    EXPECT_EQ(common::TestoGruppo(common::GruppiClassici(TipoClassico(CifraImpura))[9]), "10.30.50.70.90.29.49.69.89");
    EXPECT_EQ(common::TestoGruppo(common::GruppiClassici(TipoClassico(FiguraClassica))[9]),
              " 9.18.27.36.45.54.63.72.81.90");
    // Eight twins from 11 to 88 give 8 * 7 / 2 = 28 pairs, in ascending order, so 77 and 88 come
    // last.
    EXPECT_EQ(common::AmbiGemelli().size(), 28u);
    EXPECT_EQ(common::AmbiGemelli().back(), (std::pair<int, int>{77, 88}));
}

// Fields other than these three keep the defaults of the struct. Fine is the last draw read,
// counted from 1: 4 for the hand-worked archive, 60 for the random ones.
ParametriFormazioniClassiche Parametri(int sorte, TipoRicercaClassica tipo, std::int32_t fine) {
    ParametriFormazioniClassiche p;
    p.Sorte = sorte;
    p.Tipo = tipo;
    p.Fine = fine;
    return p;
}

TEST(FormazioniClassiche, HandWorkedGroupAndAmboCells) {
    // Bari: the first decina whole, then two draws without it, then 1 and 2 again.
    const auto a = ritardiprova::Archivio({
        {{1, 2, 3, 4, 5}, {11, 22, 30, 40, 50}},
        {{60, 61, 62, 63, 64}, {11, 12, 13, 14, 15}},
        {{60, 61, 62, 63, 64}, Vuota},
        {{1, 2, 60, 61, 62}, {22, 33, 44, 55, 66}},
    });
    // Just slot 0 is filled, so Righe[0] is the one row read below. Celle is indexed by wheel from
    // 1: 1 is Bari, 2 Cagliari, 3 Firenze.
    std::array<std::vector<int>, 11> decine{};
    decine[0] = common::GruppiClassici(TipoClassico(DecinaNaturale))[0];
    auto freq = [&](int sorte) {
        return CalcolaGruppiClassici(a, decine, Parametri(sorte, TipoRicercaClassica::Frequenza, 4)).Righe[0].Celle[1].Valore;
    };
    // A draw with m numbers of the group adds the combinations of m by sorte. Draw 1 has m = 5 and
    // draw 4 has m = 2: 5 + 2 singles, 10 + 1 pairs, 10 + 0 triples.
    EXPECT_EQ(freq(1), 5 + 2);
    EXPECT_EQ(freq(2), 10 + 1);
    EXPECT_EQ(freq(3), 10);
    // The one terno hit is in the first of four counted draws: current delay 4 - 1 = 3, and no
    // draw was waited before it, hence the historical 0.
    auto terno = CalcolaGruppiClassici(a, decine, Parametri(3, TipoRicercaClassica::RitardoAttuale, 4)).Righe[0];
    EXPECT_EQ(terno.Celle[1].Valore, 3);
    EXPECT_TRUE(terno.Celle[1].Rosso) << "3 over a historical 0";
    // Ambo hits fall in draws 1 and 4, which leaves 4 - 1 - 1 = 2 draws between them.
    auto storico = CalcolaGruppiClassici(a, decine, Parametri(2, TipoRicercaClassica::RitardoStorico, 4)).Righe[0];
    EXPECT_EQ(storico.Celle[1].Valore, 2);
    EXPECT_TRUE(storico.Celle[3].Trattino) << "Firenze never drawn";
    EXPECT_EQ(CalcolaGruppiClassici(a, decine, Parametri(2, TipoRicercaClassica::RitardoAttuale, 4)).Righe[0].Celle[3].Valore, 0);

    // Gemelli on Cagliari (draw 3 not drawn there): 11.22 at c1, 22.33 at c3.
    const auto ambi = common::AmbiGemelli();
    auto riga = [&](int sorte, TipoRicercaClassica tipo, std::size_t k) {
        return CalcolaAmbiClassici(a, ambi, Parametri(sorte, tipo, 4)).Righe[k];
    };
    // Cagliari counts three draws, not four, because the undrawn one does not advance the count: 3
    // - 1 = 2.
    EXPECT_EQ(riga(2, TipoRicercaClassica::RitardoAttuale, 0).Celle[2].Valore, 2);
    EXPECT_EQ(riga(2, TipoRicercaClassica::Frequenza, 0).Celle[2].Valore, 1);
    EXPECT_TRUE(riga(2, TipoRicercaClassica::RitardoStorico, 0).Celle[2].Trattino);
    EXPECT_TRUE(riga(2, TipoRicercaClassica::RitardoStorico, 0).Celle[2].Grassetto) << "\"--\" is marked";
    // Estratto: both twins out add 2 and make one hit.
    EXPECT_EQ(riga(1, TipoRicercaClassica::Frequenza, 0).Celle[2].Valore, 2 + 1 + 1);
    // Each of the three counted draws holds 11 or 22, so neither the current nor the historical
    // delay rises above 0.
    EXPECT_EQ(riga(1, TipoRicercaClassica::RitardoAttuale, 0).Celle[2].Valore, 0);
    EXPECT_FALSE(riga(1, TipoRicercaClassica::RitardoStorico, 0).Celle[2].Trattino) << "0 written as a number";

    // The maximum of the list is marked wherever it stands.
    const auto r = CalcolaAmbiClassici(a, ambi, Parametri(2, TipoRicercaClassica::RitardoAttuale, 4));
    EXPECT_TRUE(r.Righe[0].Celle[1].Grassetto) << "Bari's 4 counted draws without gemelli";
    EXPECT_TRUE(r.ColonnaMassimo[1]);
    // A pair never out on Cagliari waits 3 draws at most, below Bari's 4, so this column does not
    // hold the maximum.
    EXPECT_FALSE(r.ColonnaMassimo[2]);
}

// Current and historical delay from the counted numbers (from 1) of the hits.
std::pair<std::int32_t, std::int32_t> Ritardi(const std::vector<std::int32_t>& colpi, std::int32_t contate) {
    // Starting prima at 0 measures the first wait from the start of the period. Hits {1, 4} over 4
    // counted draws give a current delay of 0 and a historical one of 2. The open wait after the
    // last hit is left out of storico, which is why the current delay can exceed it; with no hits
    // the pair is {contate, 0}.
    std::int32_t storico = 0, prima = 0;
    for (std::int32_t c : colpi) {
        storico = std::max(storico, c - prima - 1);
        prima = c;
    }
    return {contate - prima, storico};
}

TEST(FormazioniClassiche, RandomArchivesMatchDelaysFromTheHitLists) {
    for (unsigned seme = 1; seme <= 25; ++seme) {
        std::mt19937 gen(seme);
        auto a = prova::ArchivioCasuale(60, "02/01/2020", seme);
        for (auto& r : a)
            for (auto& ruota : r.Ruote) {
                // A zero in the first place marks the wheel as not drawn, so about one wheel in
                // seven is skipped by the count. The overwriting below leaves zeros alone to keep
                // that mark.
                if (gen() % 7 == 0) ruota[0] = 0;
                // About half of the numbers are redrawn from 1 to 12, which crowds the first two
                // decine and makes ambo and terno hits frequent. A number may then repeat within a
                // draw; each place counts on its own in m below.
                for (auto& n : ruota)
                    if (n != 0 && gen() % 2) n = static_cast<std::uint8_t>(1 + gen() % 12);
            }
        const int sorte = static_cast<int>(1 + gen() % 3);
        const auto gruppi = common::GruppiClassici(TipoClassico(DecinaNaturale));
        std::array<RisultatoClassiche, 3> r;
        // The cast relies on the order of the enum values: 0 current delay, 1 historical delay, 2
        // frequency, as the checks on r[0], r[1] and r[2] assume.
        for (int t = 0; t < 3; ++t)
            r[static_cast<std::size_t>(t)] =
                CalcolaGruppiClassici(a, gruppi, Parametri(sorte, static_cast<TipoRicercaClassica>(t), 60));
        for (std::size_t g = 0; g < 9; ++g)
            for (int w = 1; w <= 11; ++w) {
                std::vector<std::int32_t> colpi;
                std::int32_t contate = 0;
                std::int64_t frequenza = 0;
                for (const auto& rec : a) {
                    const auto& ruota = rec.Ruote[w - 1];
                    if (ruota[0] == 0) continue;
                    ++contate;
                    int m = 0;
                    for (int n : ruota) m += std::count(gruppi[g].begin(), gruppi[g].end(), n) > 0;
                    if (m < sorte) continue;
                    colpi.push_back(contate);
                    std::int64_t c = 1;
                    // Builds the binomial of m over sorte; each division is exact because the
                    // product so far covers k + 1 consecutive integers. With m = 5 and sorte = 3,
                    // c goes 5, 10, 10.
                    for (int k = 0; k < sorte; ++k) c = c * (m - k) / (k + 1);
                    frequenza += c;
                }
                const auto [attuale, storico] = Ritardi(colpi, contate);
                const auto w1 = static_cast<std::size_t>(w);
                EXPECT_EQ(r[0].Righe[g].Celle[w1].Valore, attuale) << seme;
                // Strictly greater: a delay that merely equals the historical one is not red.
                EXPECT_EQ(r[0].Righe[g].Celle[w1].Rosso, attuale > storico) << seme;
                EXPECT_EQ(r[1].Righe[g].Celle[w1].Valore, storico) << seme;
                EXPECT_EQ(r[1].Righe[g].Celle[w1].Trattino, storico < 1) << seme;
                EXPECT_EQ(r[2].Righe[g].Celle[w1].Valore, frequenza) << seme;
            }
    }
}

} // namespace
