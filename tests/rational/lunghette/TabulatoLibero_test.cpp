// The free tabulato and the pairings by percentage: a literal walk of the row scans on random
// archives, the hand-worked cases, the highlight, the text view and the typed groups.
#include "ArchiviProva.h"

#include "common/Lotto.h"
#include "rational/lunghette/TabulatoLibero.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace {

using namespace rational::lunghette;
using common::TabellaEstrazioni;

// Indexes the whole archive without a filter, so table positions and the 1-based draw numbers of
// the literal scan agree.
TabellaEstrazioni Tabella(const std::vector<common::RecordEstrazione>& a) {
    return common::TabellaLotto(a, 1, static_cast<std::int32_t>(a.size()), common::Filtro{});
}

// The row scan as written: outings weighed by the wheels holding the row number, the first
// later draw holding a column number credits every such position.
TabulatoLiberoCalcolato Letterale(const std::vector<common::RecordEstrazione>& a, const ParametriTabulatoLibero& p) {
    // Each row number gets its own backward scan from p.Fine, independent of the other rows, and
    // fills one line of Conteggi and one total of Contate.
    TabulatoLiberoCalcolato c;
    const auto num = [&](std::int32_t d, int w, int q) {
        return int{a[static_cast<std::size_t>(d - 1)].Ruote[w - 1][q]};
    };
    for (int r = 1; r <= 15; ++r) {
        const int v = p.Verticali[static_cast<std::size_t>(r)];
        // A 0 is an empty heading box: the row keeps its zeros.
        if (v == 0) continue;
        auto& contate = c.Contate[static_cast<std::size_t>(r)];
        // The limit is checked only between draws, and a draw adds its whole weight, so the total
        // may pass it: with Volte 3 and 2 already counted, a draw where v is on two wheels brings
        // it to 4. With Volte 0 the row is not scanned.
        for (std::int32_t d = p.Fine; d >= 1 && contate < p.Volte; --d) {
            int w = 0;
            for (int j = 1; j <= 11; ++j)
                for (int q = 0; q < 5; ++q) w += p.Ruote[static_cast<std::size_t>(j)] && num(d, j, q) == v;
            // An outing in the end draw has no later draw to look at, so it is left out whatever
            // its weight.
            if (w == 0 || d >= p.Fine) continue;
            int s = 0;
            for (std::int32_t g = d + 1; g <= p.Fine; ++g) {
                // The limit works on draws after the outing. With LimiteColpi 2, the first two are
                // searched, the third is passed over and the fourth closes the outing with its
                // weight but no credit. If p.Fine comes first, nothing is added.
                if (p.LimiteColpi > 0) {
                    ++s;
                    if (s > 3) {
                        contate += w;
                        break;
                    }
                    if (s > p.LimiteColpi) continue;
                }
                // The whole draw is read before stopping: a column number found on two chosen
                // wheels is credited twice. The credit does not depend on w, which weighs only the
                // outings.
                bool trovato = false;
                for (int j = 1; j <= 11; ++j)
                    for (int q = 0; q < 5; ++q)
                        for (int k = 1; k <= 15; ++k) {
                            const int x = p.Orizzontali[static_cast<std::size_t>(k)];
                            if (!p.Ruote[static_cast<std::size_t>(j)] || x == 0 || num(g, j, q) != x) continue;
                            ++c.Conteggi[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
                            trovato = true;
                        }
                if (trovato) {
                    contate += w;
                    break;
                }
            }
        }
    }
    return c;
}

TEST(TabulatoLibero, AgreesWithTheLiteralRowScans) {
    std::mt19937 rng(99);
    for (int caso = 0; caso < 40; ++caso) {
        const auto a =
            prova::ArchivioCasuale(60 + static_cast<int>(rng() % 40), "02/01/2020", static_cast<unsigned>(rng()));
        const auto t = Tabella(a);
        ParametriTabulatoLibero p;
        std::vector<int> tutti(90);
        std::iota(tutti.begin(), tutti.end(), 1);
        // A shuffled 1 to 90 makes the headings distinct: rows take places 1 to 15 and columns 21
        // to 35, so no number is in both. About one box in four stays empty.
        std::shuffle(tutti.begin(), tutti.end(), rng);
        for (int i = 1; i <= 15; ++i) {
            if (rng() % 4) p.Verticali[static_cast<std::size_t>(i)] = tutti[static_cast<std::size_t>(i)];
            if (rng() % 4) p.Orizzontali[static_cast<std::size_t>(i)] = tutti[static_cast<std::size_t>(i + 20)];
        }
        // Guarantees at least one column number, from a place the other headings do not use.
        p.Orizzontali[1] = tutti[50];
        for (int w = 1; w <= 11; ++w) p.Ruote[static_cast<std::size_t>(w)] = rng() % 3 == 0;
        p.Ruote[1 + rng() % 11] = true;
        // The end may fall up to four draws before the archive's, to show that later draws are not
        // read.
        p.Fine = static_cast<std::int32_t>(a.size()) - static_cast<std::int32_t>(rng() % 5);
        p.Volte = static_cast<int>(rng() % 8);
        p.LimiteColpi = static_cast<int>(rng() % 4);
        const auto atteso = Letterale(a, p);
        const auto c = CalcolaTabulatoLibero(t, p);
        EXPECT_EQ(c.Conteggi, atteso.Conteggi) << caso;
        EXPECT_EQ(c.Contate, atteso.Contate) << caso;
        // The pairings by percentage: row n against each decina is a free tabulato.
        const auto abb = ConteggiAbbinamenti(t, p.Ruote, p.Fine, p.Volte, p.LimiteColpi);
        const int n = tutti[0], decina = 1 + static_cast<int>(rng() % 9);
        ParametriTabulatoLibero q = p;
        q.Verticali = {0, n};
        q.Orizzontali = {};
        // The ten numbers of the decina become the columns, for example 21 to 30 for decina 3.
        // They must be searched together, since the first draw holding one of them closes the
        // outing for all ten.
        for (int i = 1; i <= 10; ++i) q.Orizzontali[static_cast<std::size_t>(i)] = (decina - 1) * 10 + i;
        const auto riga = Letterale(a, q);
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(abb[static_cast<std::size_t>(n * 91 + (decina - 1) * 10 + i)],
                      riga.Conteggi[1][static_cast<std::size_t>(i)]);
    }
}

TEST(TabulatoLibero, HandWorkedRowAndScale) {
    // Bari: 5 at draws 1, 3 and 6 (the end); draw 2 brings 1 and 3, draw 5 brings 2.
    const std::vector<common::RecordEstrazione> a{
        prova::Estrazione("02/01/2020", {{5, 40, 41, 42, 43}}), prova::Estrazione("04/01/2020", {{1, 3, 50, 51, 52}}),
        prova::Estrazione("07/01/2020", {{5, 60, 61, 62, 63}}), prova::Estrazione("09/01/2020", {{70, 71, 72, 73, 74}}),
        prova::Estrazione("11/01/2020", {{2, 80, 81, 82, 83}}), prova::Estrazione("14/01/2020", {{5, 84, 85, 86, 87}})};
    ParametriTabulatoLibero p;
    p.Verticali[1] = 5;
    p.Orizzontali = {0, 1, 2, 3};
    p.Ruote[1] = true;
    p.Fine = 6;
    // More outings than the archive holds, so the scan is never cut short and the counts below
    // depend on the draws alone.
    p.Volte = 27;
    const auto c = CalcolaTabulatoLibero(Tabella(a), p);
    // The outing at draw 1 is closed by draw 2, which credits both 1 and 3; the one at draw 3
    // finds nothing in draw 4 and is closed by draw 5, which credits 2.
    EXPECT_EQ(c.Conteggi[1][1], 1);
    EXPECT_EQ(c.Conteggi[1][2], 1);
    EXPECT_EQ(c.Conteggi[1][3], 1);
    EXPECT_EQ(c.Contate[1], 2); // the outing in the end draw is never counted
    const auto cap = CaptionTabulato(p, c);
    EXPECT_EQ(cap[1][1], "10");
    // Column 4 and row 2 have no heading number, so their cells are blank and do not show a zero
    // or an "S".
    EXPECT_EQ(cap[1][4], "");
    EXPECT_EQ(cap[2][1], "");
    const auto righe = RigheTabulatoLibero(p, c, "Sede di Roma");
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(righe[0], "Sede di Roma - probabilità d'uscita dei numeri:");
    // The blank line is as wide as the heading line: 3 characters for the row number, 4 for each
    // of the three columns and 2 at the end make 17.
    EXPECT_EQ(righe[1], std::string(17, ' '));
    EXPECT_EQ(righe[2], " 5)   1   2   3  ");
    EXPECT_EQ(righe[3], "     --  --  --  ");
    EXPECT_EQ(righe[4], "     10  10  10  %");

    // With "1' colpo": the outing at draw 1 sees draw 2; the one at 3 misses its colpo and has
    // no fourth draw before the end, so it is not counted.
    p.LimiteColpi = 1;
    const auto l = CalcolaTabulatoLibero(Tabella(a), p);
    EXPECT_EQ(l.Conteggi[1][2], 0);
    EXPECT_EQ(l.Contate[1], 1);
}

TEST(TabulatoLibero, HighlightTiesAndEmptyRows) {
    std::array<std::array<std::string, 16>, 16> cap{};
    cap[1][1] = "90";
    cap[1][2] = "91";
    cap[1][3] = "91";
    cap[2][1] = "S";
    cap[2][2] = "S";
    cap[3][1] = "10";
    // With true the maximum is sought along each row: both 91s tie and are lit, and a row of only
    // "S" lights nothing.
    const auto o = MassimiTabulato(cap, true);
    EXPECT_FALSE(o[1][1]);
    EXPECT_TRUE(o[1][2]);
    EXPECT_TRUE(o[1][3]);
    EXPECT_FALSE(o[2][1]);
    EXPECT_TRUE(o[3][1]);
    // With false it is sought down each column: in column 1 the 90 beats the 10, which was the
    // maximum of its own row.
    const auto v = MassimiTabulato(cap, false);
    EXPECT_TRUE(v[1][1]);
    EXPECT_FALSE(v[3][1]);
}

TEST(TabulatoLibero, GroupsTypedAndListed) {
    struct Caso {
        std::vector<std::string> Testi;
        int Errore, Posto;
    };
    // Errore 1 is a number out of range, 2 a repeated one, 3 a group with no number. Posto is the
    // 1-based box at fault, the second of the two for a repeat, and stays 0 when no single box is
    // to blame. Empty boxes between numbers are accepted.
    const Caso casi[] = {{{"5", "", "12"}, 0, 0}, {{"91"}, 1, 1},   {{"3", "-1"}, 1, 2},
                         {{"7", "", "7"}, 2, 3},  {{"", ""}, 3, 0}, {{"2.5"}, 0, 0}};
    for (const auto& c : casi) {
        std::array<std::string, 16> t{};
        // The boxes count from 1, so the text at i goes to place i + 1 and place 0 stays empty.
        for (std::size_t i = 0; i < c.Testi.size(); ++i) t[i + 1] = c.Testi[i];
        const auto l = LeggiGruppo(t);
        EXPECT_EQ(l.Errore, c.Errore) << c.Testi[0];
        EXPECT_EQ(l.Posto, c.Posto) << c.Testi[0];
    }
    EXPECT_EQ(VociGruppi().size(), 31u);
    EXPECT_EQ(VociGruppi()[16], "Sestina Lumira 1");
    // The numbers start at place 1 and the unused places stay 0, which the calculation reads as
    // empty headings.
    EXPECT_EQ(NumeriDellaVoce(16), (std::array<int, 16>{0, 1, 16, 31, 46, 61, 76}));
    EXPECT_EQ(NumeriDellaVoce(1)[10], 10);
    EXPECT_EQ(NumeriDellaVoce(15)[1], 76);
    EXPECT_EQ(NumeriDellaVoce(15)[15], 90);
    EXPECT_EQ(IntestazioneTabulatoLibero("Bari", "27", "12/03/2005", 2),
              "Bari: Ricerca alla -27 al 12/03/2005 (entro il 2' colpo) ");
    // The name takes day, month and the last two digits of the year, without the slashes.
    EXPECT_EQ(NomeRapportoTabulatoLibero("Sede di Roma", "12/03/2005"), "Sede di Roma120305");
    EXPECT_EQ(NomeRapportoTabulatoLibero("Tutte + NZ", "05/01/2008"), "Tutte + NZ050108");
    std::vector<std::int32_t> conteggi(91 * 91, 0);
    // Stored out of order on purpose of the check: the list comes out ascending, each number
    // followed by a space. The threshold is inclusive, as a count of 6 still passes at 6.
    conteggi[3 * 91 + 7] = 6;
    conteggi[3 * 91 + 2] = 1;
    EXPECT_EQ(ElencoAbbinamenti(conteggi, 3, 1), "2 7 ");
    EXPECT_EQ(ElencoAbbinamenti(conteggi, 3, 6), "7 ");
    EXPECT_EQ(ElencoAbbinamenti(conteggi, 3, 18), "");
}

} // namespace
