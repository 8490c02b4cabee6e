// The evolution of a group forecast against a literal walk of its loops on small random
// archives, and its text lines.
#include "rational/grouptabulato/Evoluzione.h"

#include "TabellaCasuale.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace rational::tabulatogruppi;
using common::TabellaEstrazioni;
using provagruppi::Casuale;


// The rows as the window's loops walk them, draw by draw.
std::vector<RigaEvoluzione> Letterale(const TabellaEstrazioni& t, const ParametriEvoluzione& p) {
    const auto membri = MembriDi(p.Tipo, p.Gruppo);
    const int n = static_cast<int>(membri.size());
    // Seat of a number within the group, or -1 when it is no member. The same seat indexes
    // Presenze and both sides of the matrix s below.
    auto posto = [&](int x) {
        for (int i = 0; i < n; ++i)
            if (membri[static_cast<std::size_t>(i)] == x) return i;
        return -1;
    };
    auto tiene = [&](std::int32_t d, int x) {
        const auto* v = t.Ruota(d, p.Ruota);
        return std::find(v, v + 5, x) != v + 5;
    };
    std::vector<RigaEvoluzione> righe;
    for (int r = 1; r <= 18; ++r) {
        RigaEvoluzione riga;
        // Eighteen rows ending at p.Fine: for Fine 120 they run from draw 103 to draw 120.
        const std::int32_t d = p.Fine - 18 + r;
        riga.Estrazione = d;
        for (int k = 0; k < 5; ++k) riga.Numeri[static_cast<std::size_t>(k)] = t.Ruota(d, p.Ruota)[k];
        for (int x : riga.Numeri)
            if (posto(x) >= 0) riga.Presenze[static_cast<std::size_t>(posto(x))] = x;
        // s[a][b] counts how often member b came out in the draw that closed an appearance of
        // member a. It starts afresh for each row, because the forecast made at draw d rests on
        // draws up to d alone.
        std::vector<std::vector<std::int32_t>> s(10, std::vector<std::int32_t>(10, 0));
        for (int a = 0; a < n; ++a) {
            int l = 0;
            for (std::int32_t k = d; k >= 1 && l < p.Volte; --k) {
                // An appearance in draw d itself has no later draw to close it by d, so it is
                // passed over without using up one of the Volte.
                if (!tiene(k, membri[static_cast<std::size_t>(a)]) || k >= d) continue;
                for (std::int32_t f = k + 1; f <= d; ++f) {
                    bool trovato = false;
                    // The first draw after k that holds a member closes the appearance. If it
                    // holds two, both counts in row a rise, yet l rises by one.
                    for (int b = 0; b < n; ++b)
                        if (tiene(f, membri[static_cast<std::size_t>(b)])) ++s[a][b], trovato = true;
                    if (trovato) {
                        ++l;
                        break;
                    }
                }
            }
        }
        int blocco = 0;
        // Drawn members are taken in seat order and at most three get a block; a fourth or fifth
        // is dropped.
        for (int j = 0; j < 10 && blocco < 3; ++j) {
            if (riga.Presenze[static_cast<std::size_t>(j)] == 0) continue;
            auto& b = riga.Blocchi[static_cast<std::size_t>(blocco++)];
            b.Uscito = riga.Presenze[static_cast<std::size_t>(j)];
            const int c = posto(b.Uscito);
            std::int32_t m = 0;
            // Verticale reads column c, the members that c followed; otherwise row c, the members
            // that followed c.
            for (int f = 0; f < n; ++f) m = std::max(m, p.Verticale ? s[f][c] : s[c][f]);
            for (int f = 0; f < n; ++f) {
                const std::int32_t v = p.Verticale ? s[f][c] : s[c][f];
                // Ties at the maximum all enter. The horizontal reading adds the members never
                // seen after c: counts 2, 0, 5, 5 forecast the second, third and fourth.
                if (v == m || (!p.Verticale && v == 0)) b.Previsti.push_back(membri[static_cast<std::size_t>(f)]);
            }
            // Ten points a count up to 9, then one: 9 gives 90, 10 gives 91, 15 gives 96.
            b.Percentuale = m == 0 ? 0 : m < 10 ? 10 * m : m + 81;
            for (int f : b.Previsti) {
                std::int32_t colpo = 0;
                // The outcome does look past d: a hit at draw 113 for d 110 is colpo 3, and 0
                // means no hit up to the archive's end.
                for (std::int32_t k = d + 1; k <= t.Fine; ++k)
                    if (tiene(k, f)) {
                        colpo = k - d;
                        break;
                    }
                b.Colpi.push_back(colpo);
            }
        }
        righe.push_back(riga);
    }
    return righe;
}

// Fine stays between 120 and 150 of 160 draws, so an outcome has at least ten later draws in which
// to be found.
TEST(EvoluzioneCasuale, AgreesWithTheDrawByDrawWalk) {
    std::mt19937 rng(106);
    for (int prova = 0; prova < 4; ++prova) {
        SorgenteTabulato s(Casuale(rng, 160, prova % 2 ? 40 : 90));
        for (int f = 0; f < 4; ++f)
            for (bool verticale : {false, true}) {
                ParametriEvoluzione p;
                p.Tipo = FamigliaDiIndice(f);
                p.Gruppo = 1 + prova;
                p.Fine = 120 + 10 * prova;
                p.Ruota = 1 + 3 * prova;
                p.Volte = 3 + 4 * prova;
                p.Verticale = verticale;
                const Evoluzione e = CalcolaEvoluzione(s, p);
                const auto atteso = Letterale(s.Tabella(), p);
                ASSERT_EQ(e.Righe.size(), 18u);
                for (std::size_t r = 0; r < 18; ++r) {
                    EXPECT_EQ(e.Righe[r].Estrazione, atteso[r].Estrazione);
                    EXPECT_EQ(e.Righe[r].Presenze, atteso[r].Presenze);
                    // Three blocks are compared even when fewer are in use, so the unused ones
                    // must keep their defaults too.
                    for (std::size_t b = 0; b < 3; ++b) {
                        const auto &x = e.Righe[r].Blocchi[b], &y = atteso[r].Blocchi[b];
                        EXPECT_EQ(x.Uscito, y.Uscito);
                        EXPECT_EQ(x.Previsti, y.Previsti) << "family " << f << " row " << r << " block " << b;
                        EXPECT_EQ(x.Percentuale, y.Percentuale);
                        EXPECT_EQ(x.Colpi, y.Colpi);
                    }
                }
            }
    }
}

TEST(EvoluzioneRighe, OutcomesHeadingsAndRowsBeforeTheArchive) {
    EXPECT_EQ(EsitoColpo(0), "Ic ");
    EXPECT_EQ(EsitoColpo(9), "9' ");
    EXPECT_EQ(EsitoColpo(10), "10'");
    std::mt19937 rng(3);
    SorgenteTabulato s(Casuale(rng, 30, 90));
    // An end draw below 18: the rows before the first draw stay empty.
    const Evoluzione e = CalcolaEvoluzione(s, {Famiglia::SestineLumira, 2, 10, 1, 27, false});
    EXPECT_EQ(e.Descrizione, "Sestina Lumira 2");
    // 10 - 18 + 1 gives -7: the row keeps its number though no such draw exists.
    EXPECT_EQ(e.Righe[0].Estrazione, -7);
    EXPECT_EQ(e.Righe[0].Numeri, (std::array<int, 5>{}));
    const auto righe = RigheEvoluzione(e, "Bari", [](std::int32_t d) { return "d" + std::to_string(d); });
    EXPECT_EQ(righe[0], "   Evoluzione Sestina Lumira 2 su BARI");
    // Four characters a seat: six members 15 apart, then a dash for a seat the sestina does not
    // fill.
    EXPECT_EQ(righe[2].substr(15, 26), " 2  17  32  47  62  77   -");
    // The first 18 rows follow four lines and so take indexes 4 to 21, which puts the end draw at
    // 21.
    ASSERT_EQ(righe.size(), 2u + 2 + 18 + 5 + 18 + 1);
    EXPECT_EQ(righe.back().substr(16, 3), "---");
    // The last row reads d10 at column 4.
    EXPECT_EQ(righe[21].substr(3, 3), "d10");
}

} // namespace
