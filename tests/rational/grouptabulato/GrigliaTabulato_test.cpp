// The single-wheel tabulato: its counts against the calculation's loops walked draw by draw on
// small random archives, its list lines and its grid with the highlight.
#include "ArchivioRuotaProva.h"
#include "rational/grouptabulato/GrigliaTabulato.h"
#include "rational/grouptabulato/TabulatoGruppi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using namespace rational::grouptabulato;
using rational::seguito::Famiglia;
using rational::seguito::GruppiDi;
using forecast::spie::TabellaSpie;
using namespace prova_ruota;

// The counting as the calculate button walks it: per number back from the end, per outing forward
// with the colpo counter and the admitted colpi.
struct Parametri {
    int Ruota = 1;
    std::int32_t Fine = 0;
    int Volte = 27, LimiteColpi = 0;
    Famiglia Tipo = Famiglia::Decine;
};
std::vector<std::int32_t> Letterale(const TabellaSpie& t, const Parametri& p) {
    std::vector<std::int32_t> tab(91 * 91, 0);
    const std::int32_t e = p.Fine;
    for (int r = 1; r <= 90; ++r) {
        const int g = Gruppo(p.Tipo, r);
        int contate = 0;
        for (std::int32_t j = e; j >= 1; --j) {
            if (contate >= p.Volte) break;
            const auto* v = t.Ruota(j, p.Ruota);
            if (std::find(v, v + 5, r) == v + 5) continue;
            if (j == e) continue;
            int colpo = 0;
            for (std::int32_t k = j + 1; k <= e; ++k) {
                if (p.LimiteColpi > 0) {
                    ++colpo;
                    if (colpo > 3) {
                        ++contate;
                        break;
                    }
                    if (colpo > p.LimiteColpi) continue;
                }
                bool colpito = false;
                for (int q = 0; q < 5; ++q) {
                    const int m = t.Ruota(k, p.Ruota)[q];
                    if (Gruppo(p.Tipo, m) == g) {
                        ++tab[static_cast<std::size_t>(r * 91 + m)];
                        colpito = true;
                    }
                }
                if (colpito) {
                    ++contate;
                    break;
                }
            }
        }
    }
    return tab;
}

// The group tabulato on one wheel, as the single-wheel windows ask it.
std::vector<std::int32_t> Conta(const TabellaSpie& t, int ruota, std::int32_t fine, int volte, int limite, Famiglia f) {
    const rational::tabulatogruppi::SorgenteTabulato s(t);
    return rational::tabulatogruppi::CalcolaTabulato(s, {{ruota}, f, fine, volte, limite, false}).Conteggi;
}

TEST(TabulatoRuota, CountsMatchTheLiteralWalk) {
    std::mt19937 rng(6304);
    for (int prova = 0; prova < 24; ++prova) {
        const TabellaSpie t = Casuale(rng, 40 + 4 * prova, prova % 2 ? 90 : 35);
        for (Famiglia f : {Famiglia::Decine, Famiglia::Cadenze, Famiglia::Figure, Famiglia::SestineLumira}) {
            Parametri p;
            p.Ruota = 1 + prova % 11;
            p.Fine = t.Fine - prova % 4;
            p.Volte = prova % 3 == 0 ? 2 : 27;
            p.LimiteColpi = prova % 4;
            p.Tipo = f;
            SCOPED_TRACE(testing::Message() << "prova " << prova);
            EXPECT_EQ(Conta(t, p.Ruota, p.Fine, p.Volte, p.LimiteColpi, f), Letterale(t, p));
        }
    }
}

TEST(TabulatoRuota, GridAndHighlight) {
    std::vector<std::int32_t> tab(91 * 91, 0);
    tab[11 * 91 + 12] = 3; // row 0: 30 at columns 1 and 3 (a tie)
    tab[11 * 91 + 14] = 3;
    tab[11 * 91 + 15] = 1;
    tab[13 * 91 + 12] = 10; // column 1: 91 at row 2
    const auto g = GruppiDi(Famiglia::Decine);
    const auto oriz = GrigliaDelGruppo(tab, g, 2, false);
    EXPECT_EQ(oriz.Membri.front(), 11);
    EXPECT_EQ(oriz.Celle[1], "30");
    EXPECT_EQ(oriz.Celle[5], "0");
    EXPECT_TRUE(oriz.Evidenziate[1] && oriz.Evidenziate[3]);
    EXPECT_FALSE(oriz.Evidenziate[4]);
    EXPECT_EQ(std::count(oriz.Evidenziate.begin() + 10, oriz.Evidenziate.begin() + 20, true), 0); // a row of zeros
    EXPECT_EQ(NumeriSegnalati(oriz, 0), (std::vector<int>{12, 14}));
    const auto vert = GrigliaDelGruppo(tab, g, 2, true);
    EXPECT_TRUE(vert.Evidenziate[21]);
    EXPECT_FALSE(vert.Evidenziate[1]);
    EXPECT_TRUE(vert.Evidenziate[3]);

    // A cadenza leaves row and column 9 empty; a sestina fills rows and columns 0..5.
    const auto cad = GrigliaDelGruppo(tab, GruppiDi(Famiglia::Cadenze), 0, false);
    EXPECT_EQ(cad.Membri.size(), 9u);
    EXPECT_EQ(cad.Celle[8], "0");
    EXPECT_EQ(cad.Celle[9], "");
    EXPECT_EQ(cad.Celle[90], "");
    const auto ses = GrigliaDelGruppo(tab, GruppiDi(Famiglia::SestineLumira), 12, false);
    EXPECT_EQ(ses.Membri, (std::vector<int>{12, 27, 42, 57, 72, 87}));
    EXPECT_EQ(ses.Celle[55], "0");
    EXPECT_EQ(ses.Celle[56], "");
    // A group the family lacks (decina 0) draws nothing.
    EXPECT_TRUE(GrigliaDelGruppo(tab, g, 0, false).Membri.empty());

}

} // namespace
