// The numbers of one's choice against a draw-by-draw walk on small random archives, their checks,
// grid and text lines.
#include "rational/grouptabulato/NumeriScelti.h"

#include "TabellaCasuale.h"

#include <gtest/gtest.h>

namespace {

using namespace rational::tabulatogruppi;

// Builds the expected counts: conti[i][l] is how often group member l turned up in the draw that
// closed an outing of typed number i. Outings are walked from the newest back, and each is
// followed forward to the first admitted draw holding a member.
std::array<std::array<std::int32_t, 10>, 10> Letterale(const common::TabellaEstrazioni& t, const ParametriScelti& p) {
    std::array<std::array<std::int32_t, 10>, 10> conti{};
    // Sums over all the chosen wheels, so a number drawn on two of them in one draw gives 2. Zero
    // never matches.
    auto quante = [&](std::int32_t d, int x) {
        int c = 0;
        for (int r : p.Ruote)
            for (int k = 0; k < 5; ++k) c += x != 0 && t.Ruota(d, r)[k] == x;
        return c;
    };
    for (std::size_t i = 0; i < 10; ++i) {
        if (p.Numeri[i] == 0) continue;
        int u = 0;
        // u grows by e, not by one, so it can pass Volte: with Volte 2, an outing on three wheels
        // ends the walk at 3.
        for (std::int32_t f = p.Fine; f >= 1 && u < p.Volte; --f) {
            const int e = quante(f, p.Numeri[i]);
            if (e == 0 || f >= p.Fine) continue;
            bool contata = false;
            for (std::int32_t o = f + 1;; ++o) {
                if (o > p.Fine) break;
                const std::int32_t m = o - f;
                // With limit 1 only m = 1 is read; 2 and 3 are skipped, and reaching 4 closes the
                // outing as counted without a hit. If p.Fine comes first, the outing stays
                // uncounted and uses up none of Volte.
                if (p.LimiteColpi > 0) {
                    if (m == 4) {
                        contata = true;
                        break;
                    }
                    if (m > p.LimiteColpi) continue;
                }
                bool trovato = false;
                // The scan goes on after a match, so a draw with two members credits both.
                for (std::size_t l = 0; l < p.Membri.size(); ++l)
                    if (const int c = quante(o, p.Membri[l]); c > 0) conti[i][l] += c, trovato = true;
                if (trovato) {
                    contata = true;
                    break;
                }
            }
            if (contata) u += e;
        }
    }
    return conti;
}

TEST(NumeriSceltiCasuale, AgreesWithTheDrawByDrawWalk) {
    std::mt19937 rng(114);
    for (int prova = 0; prova < 6; ++prova) {
        SorgenteTabulato s(provagruppi::Casuale(rng, 150, prova % 2 ? 35 : 90, 20));
        for (int limite = 0; limite <= 3; ++limite) {
            ParametriScelti p;
            p.Ruote = prova % 3 ? std::vector<int>{2, 5, 11} : std::vector<int>{7};
            p.Membri = MembriDi(FamigliaDiIndice(prova % 4), 1 + prova % 3);
            // A member typed as a row, an empty box, and numbers outside the group.
            p.Numeri = {p.Membri[1], 0, 17, 33, 1 + prova, 0, 88, 45, 60, 90};
            p.Fine = 120 + prova;
            p.Volte = 2 + 3 * limite;
            p.LimiteColpi = limite;
            const auto r = ContaNumeriScelti(s, p);
            EXPECT_EQ(r.Conteggi, Letterale(s.Tabella(), p)) << prova << " " << limite;
        }
    }
}

TEST(NumeriSceltiCasi, ChecksGridAndLines) {
    EXPECT_EQ(Verifica({5, 0, 91, 5}).NonValido, 2);
    // The index is that of the later copy; the repeated zeros are empty boxes, not doubles.
    EXPECT_EQ(Verifica({5, 0, 0, 5}).Doppio, 3);
    EXPECT_EQ(Verifica({0, 0, 7}).Doppio, -1);
    RisultatoScelti r;
    r.Parametri.Membri = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    r.Parametri.Numeri = {44, 0, 7};
    // Counts 9, 10 and 19 show as 90, 91 and 100, hence the row total 281; column 1 adds 90 and
    // the 10 from the third row.
    r.Conteggi[0] = {0, 9, 10, 19};
    r.Conteggi[2] = {1, 1};
    const GrigliaScelti g = GrigliaDeiScelti(r, false);
    EXPECT_EQ(g.Celle[0], "S");
    EXPECT_EQ(g.Celle[1], "90");
    EXPECT_EQ(g.Celle[2], "91");
    EXPECT_EQ(g.Celle[3], "100");
    EXPECT_EQ(g.Celle[10], "");
    EXPECT_EQ(g.TotaliRighe[0], 281);
    EXPECT_EQ(g.TotaliColonne[1], 100);
    EXPECT_TRUE(g.Evidenziate[3]);
    // Both cells tie for their row's highest value, so both are highlighted.
    EXPECT_TRUE(g.Evidenziate[20] && g.Evidenziate[21]);
    const auto righe = RigheScelti(r, g, "Bari");
    ASSERT_EQ(righe.size(), 2u + 2 * 4);
    EXPECT_EQ(righe[0], "Bari - probabilità d'uscita dei numeri:");
    EXPECT_EQ(righe[1], std::string(45, ' '));
    EXPECT_EQ(righe[2], "44)   1   2   3   4   5   6   7   8   9  10  ");
    EXPECT_EQ(righe[3], "     --  --  --  --  --  --  --  --  --  --  ");
    EXPECT_EQ(righe[4], "      S  90  91 100   S   S   S   S   S   S  %");
    EXPECT_EQ(righe[6], " 7)   1   2   3   4   5   6   7   8   9  10  ");
}

} // namespace
