// The pairings of an ambata: hand-worked counts, the last 18 outings, the class lists,
// and random archives against a count made draw by draw.
#include "ArchiviProva.h"
#include "RitardiProva.h"

#include "stats/pairings/Abbinamenti.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace stats;
using ritardiprova::Vuota;

// Checks the pairing counts that CalcolaAbbinamenti makes for one ambata and the sorted lists that
// ListaAbbinamenti draws from them. Parametri builds the request with wheels and positions indexed
// from 1 and every position ticked, and a test then narrows the copy it receives. The result of
// the count, together with a class, a number and a filter, gives one list. Two tests use small
// archives counted by hand, while the third rebuilds cases and frequencies cell by cell for forty
// seeds.
ParametriAbbinamenti Parametri(int numero, std::initializer_list<int> ruote, std::int32_t fine) {
    ParametriAbbinamenti p;
    p.Numero = numero;
    p.Periodo.Fine = fine;
    for (int w : ruote) p.Ruote[static_cast<std::size_t>(w)] = true;
    p.Posizioni.fill(true);
    return p;
}

TEST(Abbinamenti, HandWorkedCountsPositionsAndClasses) {
    const auto a = ritardiprova::Archivio({
        {{7, 17, 27, 90, 1}, {7, 17, 3, 4, 5}, {17, 1, 2, 3, 4}}, // 17 with 7 on two wheels; Firenze has no 7
        {{1, 2, 7, 16, 81}, {7, 0, 0, 0, 0}},                     // Cagliari short: no case
    });
    auto p = Parametri(7, {1, 2, 3}, 2);
    auto r = CalcolaAbbinamenti(a, p);
    EXPECT_EQ(r.Casi, 3);
    // The ambata is counted with its companions, so its own frequency equals the three cases (Bari
    // and Cagliari in draw 1, Bari in draw 2) and is also the maximum.
    EXPECT_EQ(r.Frequenza[7], 3);
    EXPECT_EQ(r.Frequenza[17], 2);
    EXPECT_EQ(r.Frequenza[2], 1) << "Firenze's 2 is no companion";
    EXPECT_EQ(r.Massima, 3);

    auto assoluto = ListaAbbinamenti(r, ClasseAbbinamento::Assoluto, 7, {});
    // The number itself is left out of its lists: 90 less one gives 89, the cadenza 17 to 87 gives
    // 8, the figura 16 to 88 and the decina 1 to 10 give 9 each.
    ASSERT_EQ(assoluto.size(), 89u);
    EXPECT_EQ(assoluto[0], (std::pair<int, std::int32_t>{1, 2}));
    EXPECT_EQ(assoluto[1], (std::pair<int, std::int32_t>{17, 2}));
    EXPECT_EQ(assoluto[2], (std::pair<int, std::int32_t>{2, 1}));
    EXPECT_EQ(ListaAbbinamenti(r, ClasseAbbinamento::Cadenza, 7, {}).size(), 8u);
    EXPECT_EQ(ListaAbbinamenti(r, ClasseAbbinamento::Figura, 7, {}).size(), 9u);
    EXPECT_EQ(ListaAbbinamenti(r, ClasseAbbinamento::Decina, 7, {}).size(), 9u);
    // 90 stands with 81 to 89, as in every other window: it came out once with 7, not with 81.
    const auto decina = ListaAbbinamenti(r, ClasseAbbinamento::Decina, 81, {});
    // The number passed, 81, picks the window and is dropped from it, although the counts in r
    // belong to ambata 7.
    ASSERT_EQ(decina.size(), 9u);
    EXPECT_EQ(decina[0].first, 90) << "out once with 81's companions";

    // Position 1 only: the draw with 7 in third place is no case.
    p.Posizioni = {false, true, false, false, false, false};
    r = CalcolaAbbinamenti(a, p);
    // Bari and Cagliari in draw 1 remain. Cagliari's second draw has 7 in first place too, but an
    // incomplete wheel gives no case.
    EXPECT_EQ(r.Casi, 2);
    EXPECT_EQ(r.Frequenza[16], 0);

    // An excluded companion is not counted.
    p = Parametri(7, {1, 2, 3}, 2);
    p.Filtro.Numeri[17] = false;
    EXPECT_EQ(CalcolaAbbinamenti(a, p).Frequenza[17], 0);
}

TEST(Abbinamenti, LastEighteenOutingsStopOnTheFirstWheel) {
    std::vector<std::vector<prova::Ruota>> ruote;
    for (int i = 0; i < 25; ++i) ruote.push_back({{5, 10 + i, 60, 61, 62}, {5, 80, 81, 82, 83}});
    const auto a = ritardiprova::Archivio(ruote);
    auto p = Parametri(5, {1, 2}, 25);
    // The limit of 18 cases is shared by the wheels, taken in order, each from its latest draw
    // back. Bari's draws 25 to 8 fill it here, so companions 34 down to 17 count and 16 does not.
    p.Ultime18 = true;
    const auto r = CalcolaAbbinamenti(a, p);
    EXPECT_EQ(r.Casi, 18);
    EXPECT_EQ(r.Frequenza[80], 0) << "Cagliari is not read";
    EXPECT_EQ(r.Frequenza[34], 1) << "the latest outings first";
    EXPECT_EQ(r.Frequenza[16], 0);
    p.Periodo.Fine = 10;
    EXPECT_EQ(CalcolaAbbinamenti(a, p).Casi, 18) << "10 on Bari, 8 on Cagliari";
    p.Periodo.Fine = 5;
    EXPECT_EQ(CalcolaAbbinamenti(a, p).Casi, 10);
}

TEST(Abbinamenti, RandomArchivesMatchADrawByDrawCount) {
    for (unsigned seme = 1; seme <= 40; ++seme) {
        std::mt19937 gen(seme);
        auto a = prova::ArchivioCasuale(80, "02/01/2020", seme);
        for (auto& r : a)
            for (auto& ruota : r.Ruote) {
                if (gen() % 8 == 0) ruota[gen() % 5] = 0;
                // The ambata is also drawn from 1 to 5, so planting these numbers makes it come
                // out often. One may repeat a number already on the wheel, and the expected count
                // then goes by cell.
                if (gen() % 3 == 0) ruota[gen() % 5] = static_cast<std::uint8_t>(1 + gen() % 5);
            }
        auto p = Parametri(static_cast<int>(1 + gen() % 5), {}, static_cast<std::int32_t>(40 + gen() % 40));
        // The start is at most 30 and the end at least 40, so the period is never empty and stays
        // inside the 80 draws.
        p.Periodo.Inizio = static_cast<std::int32_t>(1 + gen() % 30);
        for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = gen() % 2;
        for (std::size_t k = 1; k <= 5; ++k) p.Posizioni[k] = gen() % 3 != 0;
        for (std::size_t n = 1; n <= 90; ++n) p.Filtro.Numeri[n] = gen() % 6 != 0;
        // The random filter may have struck out the ambata itself.
        p.Filtro.Numeri[static_cast<std::size_t>(p.Numero)] = true;
        const auto r = CalcolaAbbinamenti(a, p);
        std::array<std::int32_t, 91> attese{};
        std::int32_t casi = 0;
        for (int w = 1; w <= 11; ++w)
            for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine; ++d) {
                const auto& ruota = a[static_cast<std::size_t>(d - 1)].Ruote[w - 1];
                // A single zero rules out the whole wheel, even when the ambata is among its other
                // numbers.
                if (!p.Ruote[static_cast<std::size_t>(w)] || std::count(ruota, ruota + 5, 0) > 0) continue;
                bool caso = false;
                for (int k = 1; k <= 5; ++k)
                    caso = caso || (ruota[k - 1] == p.Numero && p.Posizioni[static_cast<std::size_t>(k)]);
                if (!caso) continue;
                ++casi;
                // Positions only decide what is a case; once it is one, all five cells count, the
                // ambata's included.
                for (int k = 0; k < 5; ++k)
                    if (p.Filtro.NumeroConsentito(ruota[k])) ++attese[ruota[k]];
            }
        EXPECT_EQ(r.Casi, casi) << seme;
        EXPECT_EQ(r.Frequenza, attese) << seme;
        // Each list: descending frequency, equal ones by number, every allowed number of the class.
        for (auto classe : {ClasseAbbinamento::Assoluto, ClasseAbbinamento::Decina, ClasseAbbinamento::Figura}) {
            const auto l = ListaAbbinamenti(r, classe, p.Numero, p.Filtro);
            for (std::size_t i = 1; i < l.size(); ++i)
                EXPECT_TRUE(l[i - 1].second > l[i].second || (l[i - 1].second == l[i].second && l[i - 1].first < l[i].first));
        }
    }
}

} // namespace
