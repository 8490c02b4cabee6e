// The triangles of chosen distances against a brute force on random draws, worked
// triangles with their rows, the pairings of the ambata, the vertibile and the checks of
// the distances.
#include "ArchiviProva.h"

#include "cyclometry/distances/DistanzeScelte.h"
#include "cyclometry/shared/ControlloEsiti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

using cyclometry::distances::Triangolo;

// Distance on the ring of 90 numbers, from 0 to 45: 10 and 55 are 45 apart, while 1 and 89 differ
// by 88 and are 90 - 88 = 2 apart. Both arguments have to lie in 1..90, so the loops below drop
// zeros before calling it.
int DistanzaProva(int a, int b) { return std::min(std::abs(a - b), 90 - std::abs(a - b)); }

// Each triangle once for every chosen distance equal to A - B whose two others are the
// distances A - C and B - C in some order.
std::vector<Triangolo> TriangoliForzaBruta(const common::RecordEstrazione& e, const std::array<int, 3>& d) {
    std::vector<Triangolo> out;
    for (int w1 = 1; w1 <= 11; ++w1) {
        // One missing number, a zero, drops the whole wheel as the place of A and B, whereas the
        // wheel of C loses just its zero cells.
        if (std::count(std::begin(e.Ruote[w1 - 1]), std::end(e.Ruote[w1 - 1]), 0) > 0) continue;
        // q starts after p, so A is the number in the earlier position; the keys print A before B,
        // and a swap would break the comparison.
        for (int p = 0; p < 5; ++p)
            for (int q = p + 1; q < 5; ++q)
                for (int w2 = 1; w2 <= 11; ++w2)
                    for (int s = 0; s < 5; ++s) {
                        const int a = e.Ruote[w1 - 1][p], b = e.Ruote[w1 - 1][q], c = e.Ruote[w2 - 1][s];
                        if (w2 == w1 || c == 0) continue;
                        // C has to appear once in the whole draw, repeats on its own wheel
                        // included. This also rules out C equal to A or B, since that number would
                        // appear at least twice.
                        int volte = 0;
                        for (const auto& riga : e.Ruote) volte += static_cast<int>(std::count(std::begin(riga), std::end(riga), c));
                        if (volte != 1) continue;
                        std::array<int, 2> lati{DistanzaProva(a, c), DistanzaProva(b, c)};
                        std::sort(lati.begin(), lati.end());
                        // d[k] stands for A - B and altre takes the other two, sorted like lati so
                        // that the order of the sides is ignored. With 18, 27, 45 and A = 10, B =
                        // 28, C = 55, only k = 0 matches, with sides {27, 45}. With 30, 30, 30 the
                        // same triangle is stored three times.
                        for (int k = 0; k < 3; ++k) {
                            std::array<int, 2> altre{};
                            for (int j = 0, n = 0; j < 3; ++j)
                                if (j != k) altre[static_cast<std::size_t>(n++)] = d[static_cast<std::size_t>(j)];
                            std::sort(altre.begin(), altre.end());
                            if (d[static_cast<std::size_t>(k)] == DistanzaProva(a, b) && altre == lati)
                                out.push_back({a, b, c, w1, w2});
                        }
                    }
    }
    return out;
}

// Sorted text keys such as 10 - 28 - 55/0105 make the comparison blind to the order of discovery.
// Repeats stay in the vector, so a triangle returned twice instead of three times still fails.
std::vector<std::string> Chiavi(std::vector<Triangolo> t) {
    std::vector<std::string> s;
    for (const auto& x : t)
        s.push_back(cyclometry::distances::TestoTriangolo(x) + "/" + cyclometry::distances::CodiceTriangolo(x));
    std::sort(s.begin(), s.end());
    return s;
}

TEST(DistanzeScelteTriangoli, EveryTriangleOfRandomDrawsAndNoOther) {
    std::mt19937 rng(11);
    // The first three sets can close a triangle. 5, 40, 44 cannot: with A - B = 5 and A - C = 40,
    // B - C is 35 or 45, so both lists have to be empty for it.
    const std::vector<std::array<int, 3>> distanze = {{18, 27, 45}, {30, 30, 30}, {10, 35, 45}, {5, 40, 44}};
    std::size_t trovati = 0;
    for (int prova = 0; prova < 400; ++prova) {
        common::RecordEstrazione e{};
        for (auto& ruota : e.Ruote)
            for (auto& n : ruota) n = static_cast<std::uint8_t>(rng() % 90 + 1);
        if (prova % 5 == 0) e.Ruote[rng() % 11][rng() % 5] = 0;
        for (const auto& d : distanze) {
            const auto t = cyclometry::distances::TrovaTriangoli(e, d);
            ASSERT_EQ(Chiavi(t), Chiavi(TriangoliForzaBruta(e, d))) << "draw " << prova;
            trovati += t.size();
        }
    }
    // Two empty lists also compare equal, so this makes sure there were triangles to find.
    EXPECT_GT(trovati, 100u);
}

TEST(DistanzeScelteTriangoli, WorkedTriangleItsRowAndPlay) {
    // Filler for wheels 2 to 4: its numbers stand on three wheels, so none can be C, and they are
    // at most 4 apart, so no two of them can be A and B here.
    const prova::Ruota altri{60, 61, 62, 63, 64};
    // Bari 10 and 28 (distance 18), Milano 55 (27 from 28, 45 from 10).
    auto e = prova::Estrazione("07/01/2021", {{10, 28, 1, 2, 3}, altri, altri, altri, {55, 4, 5, 6, 7}});
    const auto t = cyclometry::distances::TrovaTriangoli(e, {18, 27, 45});
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(cyclometry::distances::TestoTriangolo(t[0]), "10 - 28 - 55");
    // Two digits for the wheel of A and B, then two for the wheel of C. The ambata on the next
    // line is 10 + 28 + 55 = 93, less 90.
    EXPECT_EQ(cyclometry::distances::CodiceTriangolo(t[0]), "0105");
    EXPECT_EQ(cyclometry::distances::AmbataTriangolo(t[0]), 3);
    Triangolo letto;
    ASSERT_TRUE(cyclometry::distances::LeggiTriangolo("10 - 28 - 55", "0105", letto));
    EXPECT_EQ(letto, t[0]);
    EXPECT_FALSE(cyclometry::distances::LeggiTriangolo("10 - 28 - 55", "0112", letto));
    EXPECT_FALSE(cyclometry::distances::LeggiTriangolo("10 - 28", "0105", letto));

    EXPECT_EQ(cyclometry::distances::TrovaTriangoli(e, {30, 30, 30}).size(), 0u);
    e.Ruote[7][0] = 55; // 55 on Roma too: not a triangle any more
    EXPECT_TRUE(cyclometry::distances::TrovaTriangoli(e, {18, 27, 45}).empty());

    // Equal distances: each triangle once for every distance it matches.
    const auto equilatero = prova::Estrazione("07/01/2021", {{1, 31, 8, 9, 12}, {61, 4, 5, 6, 7}});
    // 1 and 31 are 30 apart, as are 31 and 61, and 61 - 1 = 60 wraps to 30.
    const auto tre = cyclometry::distances::TrovaTriangoli(equilatero, {30, 30, 30});
    ASSERT_EQ(tre.size(), 3u);
    EXPECT_EQ(tre[0], tre[2]);
}

TEST(DistanzeScelteTriangoli, VertibileAndDistanceChecks) {
    // The vertibile swaps the two digits, reading 5 as 05, and 0 means there is none: 19 would
    // give 91, beyond 90, and 33 gives itself.
    const std::vector<std::pair<int, int>> vertibili = {{5, 50}, {10, 1}, {90, 9}, {19, 0}, {33, 0}, {23, 32}, {11, 0}};
    for (const auto& [n, v] : vertibili) EXPECT_EQ(cyclometry::distances::Vertibile(n), v) << n;
    using cyclometry::distances::ControlloDistanze;
    // The sets without a zero add to 90, 118 and 89. 18, 0, 45 adds to 63, also short of 90, so
    // the zero has to be reported ahead of the sum.
    const std::vector<std::pair<std::array<int, 3>, ControlloDistanze>> casi = {
        {{18, 27, 45}, ControlloDistanze::Valide},
        {{18, 0, 45}, ControlloDistanze::Zero},
        {{46, 27, 45}, ControlloDistanze::OltreNovanta},
        {{18, 27, 44}, ControlloDistanze::SottoNovanta},
    };
    for (const auto& [d, atteso] : casi) EXPECT_EQ(cyclometry::distances::ControllaDistanze(d), atteso) << d[0];
}

TEST(DistanzeScelteTriangoli, PairingsOfTheAmbataOnTheTwoWheels) {
    const std::vector<common::RecordEstrazione> a = {
        prova::Estrazione("02/01/2021", {{3, 10, 11, 12, 13}, {3, 10, 20, 21, 22}}),
        // Bari missing a number: the draw counts for neither wheel.
        prova::Estrazione("05/01/2021", {{3, 10, 0, 12, 13}, {3, 10, 20, 21, 22}}),
        // Cagliari missing a number: Bari alone counts.
        prova::Estrazione("07/01/2021", {{3, 11, 30, 31, 32}, {3, 0, 20, 21, 22}}),
        prova::Estrazione("09/01/2021", {{40, 10, 11, 12, 13}, {3, 41, 42, 43, 44}}),
    };
    const cyclometry::distances::UsciteRuote uscite(a);
    // Draw 1 counts both wheels, draw 3 Bari and draw 4 Cagliari. The ambata counts itself, hence
    // 2 + 1 + 1 = 4 for number 3.
    const auto c = cyclometry::distances::Abbinamenti(a, uscite, 1, 4, 1, 2, 3);
    EXPECT_EQ(c[3], 4);
    EXPECT_EQ(c[10], 2);
    EXPECT_EQ(c[11], 2);
    EXPECT_EQ(c[20], 1);
    EXPECT_EQ(c[40], 0) << "40 came without the ambata on its wheel";
    EXPECT_EQ(c[41], 1);
    const auto ordine = cyclometry::distances::OrdineAbbinamenti(c, 3);
    // Higher counts come first and ties go to the lower number: 10 and 11 have 2, then 12 and 13
    // lead those with 1.
    ASSERT_EQ(ordine.size(), 89u);
    EXPECT_EQ(std::vector<int>(ordine.begin(), ordine.begin() + 4), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(std::count(ordine.begin(), ordine.end(), 3), 0) << "the ambata is not its own companion";
    EXPECT_EQ(cyclometry::distances::Abbinamenti(a, uscite, 4, 4, 1, 2, 3)[41], 1) << "the draws from primo on";
}

// Every draw of the range read in turn, as the rule says.
std::array<std::int32_t, 91> AbbinamentiLetti(const std::vector<common::RecordEstrazione>& a, int primo, int ultimo,
                                              int r1, int r2, int ambata) {
    std::array<std::int32_t, 91> c{};
    for (int d = primo; d <= ultimo; ++d) {
        const auto& e = a[static_cast<std::size_t>(d - 1)];
        const auto completa = [&](int w) { return std::count(std::begin(e.Ruote[w - 1]), std::end(e.Ruote[w - 1]), 0) == 0; };
        // A gap on r1 drops the draw for both wheels; a gap on r2, tested inside the loop, drops
        // r2 alone.
        if (!completa(r1)) continue;
        // If r1 and r2 are the same wheel, its numbers count double. The random test can draw such
        // a pair and expects Abbinamenti to agree.
        for (const int w : {r1, r2}) {
            if (!completa(w) || std::count(std::begin(e.Ruote[w - 1]), std::end(e.Ruote[w - 1]), ambata) == 0) continue;
            for (const auto n : e.Ruote[w - 1]) ++c[n];
        }
    }
    return c;
}

TEST(DistanzeScelteTriangoli, PairingsFromTheOutingListsMatchEveryDrawRead) {
    auto a = prova::ArchivioCasuale(300, "02/01/2020", 9);
    std::mt19937 rng(5);
    // One of these zeros may be the cell the ambata is later taken from, which is why the loop
    // below raises the ambata to at least 1.
    for (int k = 0; k < 40; ++k) a[rng() % a.size()].Ruote[rng() % 11][rng() % 5] = 0;
    const cyclometry::distances::UsciteRuote uscite(a);
    for (int prova = 0; prova < 60; ++prova) {
        const int r1 = 1 + static_cast<int>(rng() % 11), r2 = 1 + static_cast<int>(rng() % 11);
        // A number drawn on R1 somewhere, so the walk meets its outings.
        const int ambata = std::max<int>(1, a[rng() % a.size()].Ruote[r1 - 1][rng() % 5]);
        const int ultimo = 1 + static_cast<int>(rng() % 300), primo = 1 + static_cast<int>(rng() % static_cast<unsigned>(ultimo));
        ASSERT_EQ(cyclometry::distances::Abbinamenti(a, uscite, primo, ultimo, r1, r2, ambata),
                  AbbinamentiLetti(a, primo, ultimo, r1, r2, ambata))
            << r1 << " " << r2 << " " << ambata << " " << primo << ".." << ultimo;
    }
}

TEST(DistanzeScelteTriangoli, NumbersToPlayOfBothUses) {
    using cyclometry::distances::GiocataAbbinamenti;
    using cyclometry::distances::GiocataLibera;
    // Companions, then the vertibile unless it is one of them.
    EXPECT_EQ(GiocataAbbinamenti(12, {4, 5, 6, 7, 8}).Numeri, (std::array<int, 6>{12, 4, 5, 6, 7, 21}));
    // 21 is already a companion, so the sixth slot stays 0, though Vertibile still reports it. In
    // the check above, the fifth companion, 8, is left out of the play.
    const auto doppio = GiocataAbbinamenti(12, {4, 21, 6, 7});
    EXPECT_EQ(doppio.Numeri[5], 0);
    EXPECT_EQ(doppio.Vertibile, 21);
    EXPECT_EQ(GiocataAbbinamenti(11, {4, 5, 6, 7}).Numeri[5], 0);

    struct Caso {
        Triangolo t;
        std::array<int, 4> scostamenti;
        std::array<int, 6> attesi;
    };
    // The slots are the ambata, the ambata plus each offset brought back into 1..90, then the
    // diametral of B, 45 away from it. For ambata 85, 85 + 10 = 95 becomes 5; for ambata 3, 3 - 10
    // = -7 becomes 83. The last slot is 0 when the diametral is already there: 46 gives 1, which
    // 90 + 1 has produced.
    const std::vector<Caso> casi = {
        // Ambata 85 (10 + 20 + 55), diametral of 20 is 65.
        {{10, 20, 55, 1, 2}, {1, -1, 10, -10}, {85, 86, 84, 5, 75, 65}},
        // Ambata 3, diametral of 45 is 90.
        {{20, 45, 28, 1, 2}, {1, -1, 10, -10}, {3, 4, 2, 13, 83, 90}},
        // Ambata 60, diametral of 16 is 61, already the first companion.
        {{40, 16, 4, 1, 2}, {1, -1, 10, -10}, {60, 61, 59, 70, 50, 0}},
        // Ambata 50 with B = 5: its diametral is the ambata.
        {{30, 5, 15, 1, 2}, {1, -1, 10, -10}, {50, 51, 49, 60, 40, 0}},
        // Ambata 90 with B = 46.
        {{30, 46, 14, 1, 2}, {1, -1, 10, -10}, {90, 1, 89, 10, 80, 0}},
    };
    for (const auto& c : casi) EXPECT_EQ(GiocataLibera(c.t, c.scostamenti).Numeri, c.attesi) << c.t.A;

    using cyclometry::distances::ControllaScostamentiScelti;
    EXPECT_EQ(ControllaScostamentiScelti({"+1", "-1", "+10", "-10"}, {1, -1, 10, -10}), "");
    EXPECT_EQ(ControllaScostamentiScelti({"+1", "+1", "+10", "-10"}, {1, 1, 10, -10}),
              "Verificare le caselle +/- : non sono permessi numeri uguali!");
    EXPECT_EQ(ControllaScostamentiScelti({"+1", "-1", "0", "-10"}, {1, -1, 0, -10}),
              "Verificare le caselle +/- : lo zero non è permesso!");
    // From ambata 50, +1 gives 51 and -89 gives -39, which wraps to 51 too; the offsets themselves
    // differ, and that is enough to pass.
    EXPECT_EQ(ControllaScostamentiScelti({"+1", "-89", "+10", "-10"}, {1, -89, 10, -10}), "") << "90 apart is allowed";
}

} // namespace

namespace {

TEST(DistanzeScelteTriangoli, CheckPassesOverAColpoWithoutTheFirstNumberOfR1) {
    const prova::Ruota altri{60, 61, 62, 63, 64};
    // This draw is colpo 1 for draw 1: Bari lacks its first number while Milano holds both 3 and
    // 4.
    std::vector<prova::Ruota> senzaPrimo(5, altri);
    senzaPrimo[0] = {0, 5, 6, 7, 8};
    senzaPrimo[4] = {3, 4, 70, 71, 72};
    const std::vector<common::RecordEstrazione> a = {
        prova::Estrazione("05/01/2021", {altri}),
        prova::Estrazione("07/01/2021", senzaPrimo),
        prova::Estrazione("09/01/2021", {{3, 60, 61, 62, 63}}),
    };
    const std::vector<int> ruote{1, 5};
    const std::array<int, 6> giocare{3, 4, 0, 0, 0, 0};
    // The companions' window: colpo 1 passed over for both wheels, colpo 2 still checked.
    const auto saltato = cyclometry::ControllaEsiti(a, 1, 2, false, ruote, giocare, true);
    ASSERT_EQ(saltato.Righe.size(), 1u);
    EXPECT_EQ(saltato.Righe[0].Colpo, 2);
    // The free section checks it: the ambo on Milano.
    const auto libero = cyclometry::ControllaEsiti(a, 1, 2, false, ruote, giocare, false);
    // Milano's ambo at colpo 1 and Bari's 3 at colpo 2. A third row would mean that the zero on
    // Bari had matched the unused zero slots of giocare.
    ASSERT_EQ(libero.Righe.size(), 2u);
    EXPECT_EQ(libero.Righe[0].Ruota, 5);
    EXPECT_EQ(libero.Classi[2], 1);
}

} // namespace
