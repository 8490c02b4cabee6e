// Repeated numbers, pairs, ambetti and triples: hand-worked values, the draws of a
// formation, and random archives against counts made formation by formation.
#include "ArchiviProva.h"
#include "RitardiProva.h"

#include "stats/terni/NumeriRipetuti.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace stats;
using ritardiprova::Vuota;

// Builds the search most tests start from: one sort of formation, the draws up to `fine`, all
// places allowed and the listed wheels ticked. Ruote is indexed by wheel number from 1, so {1, 2}
// ticks Bari and Cagliari. The start of the period keeps its default; a test that needs another
// start, or fewer places, changes the returned copy.
ParametriRipetuti Parametri(SorteRipetuti sorte, std::int32_t fine, std::initializer_list<int> ruote) {
    ParametriRipetuti p;
    p.Sorte = sorte;
    p.Periodo.Fine = fine;
    p.Posizioni.fill(true);
    for (int w : ruote) p.Ruote[static_cast<std::size_t>(w)] = true;
    return p;
}

// Turns each formation into "count:n-n-n" so that whole lists compare in one assertion and a
// failure prints readably. Only the first Quanti slots of Numeri are written: a pair stored as {1,
// 2, 0} with count 3 gives "3:1-2", without the padding zero.
std::vector<std::string> Testi(const std::vector<FormazioneRipetuta>& e) {
    std::vector<std::string> t;
    for (const auto& f : e) {
        std::string s = std::to_string(f.Conteggio) + ":";
        for (int q = 0; q < f.Quanti; ++q) s += std::to_string(f.Numeri[static_cast<std::size_t>(q)]) + (q + 1 < f.Quanti ? "-" : "");
        t.push_back(s);
    }
    return t;
}

// Three draws of Bari and Cagliari. 1, 2 and 3 come out together three times, the third time in
// reverse order, so a count that depended on drawn order would miss it. The last Cagliari wheel
// has only two numbers, and its 2 must still count.
const auto ArchivioRipetuti = [] {
    return ritardiprova::Archivio({
        {{1, 2, 3, 40, 50}, {1, 2, 3, 60, 70}},
        {{3, 2, 1, 80, 81}, Vuota},
        {{4, 2, 11, 12, 13}, {90, 2, 0, 0, 0}},
    });
};

// The count tells its progress every 50 draws and asks for a stop there; the best pair tells
// the pairs done. A stop answered at any check, in the count of a pair too, ends the search
// with nothing.
TEST(NumeriRipetuti, AStopAtAnyCheckEndsTheSearchWithNothing) {
    // All 120 draws are alike on three wheels, so each of the ten pairs of 1 to 5 counts 120 x 3 =
    // 360 and 1-2 comes first among equals. 120 draws also give exactly three progress steps: 0,
    // 50 and 100.
    const auto a = ritardiprova::Archivio(
        std::vector<std::vector<prova::Ruota>>(120, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}));
    const auto p = Parametri(SorteRipetuti::Coppie, 120, {1, 2, 3});
    std::vector<std::int32_t> detti;
    const auto conta = CalcolaRipetuti(
        a, p, [&](std::int32_t v) { detti.push_back(v); }, [] { return false; });
    EXPECT_EQ(detti, (std::vector<std::int32_t>{0, 50, 100}));
    EXPECT_EQ(Testi(conta).front(), "360:1-2");
    detti.clear();
    const auto coppie = MiglioreCoppiaRuote(
        a, p, [&](std::int32_t v) { detti.push_back(v); }, [] { return false; });
    EXPECT_EQ(detti, (std::vector<std::int32_t>{1, 2, 3}));
    ASSERT_FALSE(coppie.empty());
    // Three checks in the count; the best pair's three pairs each one before and three within.
    for (int n = 1; n <= 3; ++n) {
        // The answer is true on the nth question alone. A search that ignored it would hear false
        // at the next check and return rows; so would one that made fewer than n checks. The loop
        // therefore proves both the number of checks and that each is obeyed. The empty progress
        // callback must be accepted too.
        int chiesti = 0;
        EXPECT_TRUE(CalcolaRipetuti(a, p, {}, [&] { return ++chiesti == n; }).empty()) << n;
    }
    // Three pairs of wheels with 1 + 3 checks each make 12: n = 5, for example, stops before the
    // second pair is counted, n = 6 at the first check inside its count.
    for (int n = 1; n <= 12; ++n) {
        int chiesti = 0;
        EXPECT_TRUE(MiglioreCoppiaRuote(a, p, {}, [&] { return ++chiesti == n; }).empty()) << n;
    }
}

TEST(NumeriRipetuti, HandWorkedCountsAndDraws) {
    const auto a = ArchivioRipetuti();
    // 2 comes out in all five wheel-draws, 1 and 3 in three. Numbers drawn once, such as 40, are
    // not listed, and equal counts go by ascending number.
    EXPECT_EQ(Testi(CalcolaRipetuti(a, Parametri(SorteRipetuti::Numeri, 3, {1, 2}))),
              (std::vector<std::string>{"5:2", "3:1", "3:3"}));
    EXPECT_EQ(Testi(CalcolaRipetuti(a, Parametri(SorteRipetuti::Terzine, 3, {1, 2}))),
              (std::vector<std::string>{"3:1-2-3"}));
    const auto coppie = Testi(CalcolaRipetuti(a, Parametri(SorteRipetuti::Coppie, 3, {1, 2})));
    ASSERT_EQ(coppie.size(), 3u);
    EXPECT_EQ(coppie[0], "3:1-2");
    // Ambetto 1-3 sums the pairs 1-2 (3 + ...), 2-3 and 3-90: 3 + 3 + 0 ... and 1-4: 0.
    const auto ambetti = CalcolaRipetuti(a, Parametri(SorteRipetuti::Ambetti, 3, {1, 2}));
    ASSERT_FALSE(ambetti.empty());
    EXPECT_EQ(Testi(ambetti)[0], "6:1-3") << "1 with 2 (3) and 3 with 2 (3)";

    // Position 1 only.
    auto p = Parametri(SorteRipetuti::Numeri, 3, {1, 2});
    // Posizioni is indexed by place from 1, slot 0 being no place. The first places hold 1, 1, 3,
    // 4 and 90, so 1 alone reaches two.
    p.Posizioni = {false, true, false, false, false, false};
    EXPECT_EQ(Testi(CalcolaRipetuti(a, p)), (std::vector<std::string>{"2:1"}));

    // The draws of 1-2: hits at both places, in draw and wheel order.
    const auto u = UsciteFormazione(a, Parametri(SorteRipetuti::Coppie, 3, {1, 2}), Parametri(SorteRipetuti::Coppie, 3, {1, 2}).Ruote,
                                    {3, {1, 2, 0}, 2});
    // Draw 1 on Bari, draw 1 on Cagliari, draw 2 on Bari. Indice counts draws from 1, but Colpito
    // counts places from 0: in 3, 2, 1 the pair 1-2 hits slots 1 and 2.
    ASSERT_EQ(u.size(), 3u);
    EXPECT_EQ(u[1].Ruota, 2);
    EXPECT_EQ(u[2].Indice, 2);
    EXPECT_TRUE(u[2].Colpito[1] && u[2].Colpito[2] && !u[2].Colpito[0]);
    // An ambetto draw is listed once for each sort it holds: 1 with 2 and 3 with 2.
    const auto v = UsciteFormazione(a, Parametri(SorteRipetuti::Ambetti, 3, {1, 2}), Parametri(SorteRipetuti::Ambetti, 3, {1, 2}).Ruote,
                                    {6, {1, 3, 0}, 2});
    // Three wheel-draws hold 1, 2 and 3, and each gives two sorts: 3 x 2 = 6, the same as the
    // ambetto's count.
    EXPECT_EQ(v.size(), 6u);
}

TEST(NumeriRipetuti, BestPairOfWheelsKeepsEachPairsHighestCount) {
    // Bari and Cagliari repeat 1-2 three times; Firenze holds 1-2 once.
    const auto a = ritardiprova::Archivio({
        {{1, 2, 3, 40, 50}, {1, 2, 3, 60, 70}, {1, 2, 7, 8, 9}},
        {{3, 2, 1, 80, 81}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}},
    });
    // Each pair of wheels gives only the formations that reach its own highest count, ties
    // included. Bari-Firenze tops at 3 with 1-2, so its 1-3 and 2-3 at 2 are left out, while
    // Cagliari-Firenze lists its 2s because 2 is its best. Rows go by count, then higher numbers
    // first, then higher wheels.
    const auto r = MiglioreCoppiaRuote(a, Parametri(SorteRipetuti::Coppie, 2, {1, 2, 3}));
    std::vector<std::string> righe;
    for (const auto& x : r)
        righe.push_back(Testi({x.Formazione})[0] + "@" + std::to_string(x.Ruota1) + "-" + std::to_string(x.Ruota2));
    // Bari-Cagliari: 1-2, 1-3, 2-3 three times; Bari-Firenze: 1-2 three times, then 1-3 and
    // 2-3 twice; Cagliari-Firenze: 7-8, 7-9, 8-9 twice, 1-2 twice.
    EXPECT_EQ(righe, (std::vector<std::string>{"3:2-3@1-2", "3:1-3@1-2", "3:1-2@1-3", "3:1-2@1-2", "2:8-9@2-3",
                                               "2:7-9@2-3", "2:7-8@2-3", "2:1-2@2-3"}));
}

TEST(NumeriRipetuti, RandomArchivesMatchFormationByFormationCounts) {
    for (unsigned seme = 1; seme <= 20; ++seme) {
        std::mt19937 gen(seme);
        auto a = prova::ArchivioCasuale(30, "02/01/2020", seme);
        for (auto& r : a)
            for (auto& ruota : r.Ruote) {
                // A zero in the first place marks the whole wheel as not drawn. The other four
                // numbers stay in the record, so code that read them anyway would count too much.
                if (gen() % 8 == 0) ruota[0] = 0;
                // Nine numbers make repeats frequent, and 89, 90 and 1 exercise the neighbours
                // that wrap round the end.
                std::array<int, 9> pool{1, 2, 3, 4, 5, 6, 7, 89, 90};
                std::shuffle(pool.begin(), pool.end(), gen);
                if (ruota[0] != 0)
                    for (int k = 0; k < 5; ++k) ruota[k] = static_cast<std::uint8_t>(pool[static_cast<std::size_t>(k)]);
            }
        auto p = Parametri(static_cast<SorteRipetuti>(gen() % 4), 30, {});
        p.Periodo.Inizio = static_cast<std::int32_t>(1 + gen() % 10);
        for (std::size_t w = 1; w <= 11; ++w) p.Ruote[w] = gen() % 3 == 0;
        // An excluded number makes every formation that needs it count zero, in the reference
        // through NumeroConsentito below.
        p.Filtro.Numeri[static_cast<std::size_t>(1 + gen() % 7)] = false;
        // How many wheel-draws hold all the numbers given.
        auto conta = [&](std::vector<int> numeri) {
            std::int32_t n = 0;
            for (std::int32_t d = p.Periodo.Inizio; d <= p.Periodo.Fine; ++d)
                for (int w = 1; w <= 11; ++w) {
                    const auto& ruota = a[static_cast<std::size_t>(d - 1)].Ruote[w - 1];
                    if (!p.Ruote[static_cast<std::size_t>(w)] || ruota[0] == 0) continue;
                    bool tutti = true;
                    for (int x : numeri) tutti = tutti && p.Filtro.NumeroConsentito(x) && std::count(ruota, ruota + 5, x) > 0;
                    n += tutti;
                }
            return n;
        };
        std::vector<FormazioneRipetuta> attese;
        // Kept ascending, so the loops produce formations in the order that equal counts must
        // keep.
        const std::vector<int> usati{1, 2, 3, 4, 5, 6, 7, 89, 90};
        for (std::size_t i = 0; i < usati.size(); ++i) {
            const int x = usati[i];
            if (p.Sorte == SorteRipetuti::Numeri) attese.push_back({conta({x}), {x, 0, 0}, 1});
            for (std::size_t j = i + 1; j < usati.size(); ++j) {
                const int y = usati[j];
                if (p.Sorte == SorteRipetuti::Coppie) attese.push_back({conta({x, y}), {x, y, 0}, 2});
                if (p.Sorte == SorteRipetuti::Terzine)
                    for (std::size_t k = j + 1; k < usati.size(); ++k) attese.push_back({conta({x, y, usati[k]}), {x, y, usati[k]}, 3});
            }
        }
        if (p.Sorte == SorteRipetuti::Ambetti) {
            // All 90 numbers are walked, not just the pool: 1-8 can score through 1 with 7
            // although 8 is never drawn.
            for (int x = 1; x <= 89; ++x)
                for (int y = x + 1; y <= 90; ++y) {
                    std::int32_t s = 0;
                    for (auto [numero, altro] : {std::pair{x, y}, std::pair{y, x}})
                        for (int v : {altro == 90 ? 1 : altro + 1, altro == 1 ? 90 : altro - 1})
                            if (v != numero) s += conta({numero, v});
                    attese.push_back({s, {x, y, 0}, 2});
                }
        }
        std::erase_if(attese, [](const FormazioneRipetuta& f) { return f.Conteggio < 2; });
        // The sort must be stable: equal counts have to stay in ascending order of their numbers
        // for the lists to match.
        std::stable_sort(attese.begin(), attese.end(),
                         [](const auto& l, const auto& r) { return l.Conteggio > r.Conteggio; });
        EXPECT_EQ(Testi(CalcolaRipetuti(a, p)), Testi(attese)) << "seed " << seme;
    }
}

} // namespace
