// The cinquina statistics against the loops as the three windows walk them, over small random
// archives with the chosen draw near the first one too, and their grids against hand-worked rows.
#include "rational/signals/StatisticaCinquina.h"

#include "SegnaliProva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace cinquina {

using namespace segnali_prova;

using namespace rational::segnali;
using common::TabellaEstrazioni;


bool Uscito(const TabellaEstrazioni& t, std::int32_t d, int r, int n) {
    for (int k = 0; k < 5; ++k)
        if (t.Ruota(d, r)[k] == n) return true;
    return false;
}

// ---- The loops as written for each window (the reference, kept here only).

struct Letterale {
    std::vector<std::array<std::array<std::int32_t, 91>, 5>> Tabelle; // one per offset block
    std::array<int, 5> Trovate{};
};

// -1/0/+1: the -1 draw only past draw 1, the outing's draw without the number, the +1 draw.
Letterale MenoUnoPiuUno(const TabellaEstrazioni& t, int r, std::int32_t limite, std::array<int, 5> n, int volte) {
    Letterale l;
    l.Tabelle.resize(3);
    for (int p = 0; p < 5; ++p) {
        int trovate = 0;
        for (std::int32_t d = limite - 1; d >= 1; --d) {
            if (!Uscito(t, d, r, n[p])) continue;
            if (d > 1)
                for (int k = 0; k < 5; ++k) ++l.Tabelle[0][p][t.Ruota(d - 1, r)[k]];
            for (int k = 0; k < 5; ++k)
                if (t.Ruota(d, r)[k] != n[p]) ++l.Tabelle[1][p][t.Ruota(d, r)[k]];
            for (int k = 0; k < 5; ++k) ++l.Tabelle[2][p][t.Ruota(d + 1, r)[k]];
            if (++trovate == volte) break;
        }
        l.Trovate[p] = trovate;
    }
    return l;
}

// +1/+2/+3, never past the chosen draw.
Letterale PiuTre(const TabellaEstrazioni& t, int r, std::int32_t limite, std::array<int, 5> n, int volte) {
    Letterale l;
    l.Tabelle.resize(3);
    for (int p = 0; p < 5; ++p) {
        int trovate = 0;
        for (std::int32_t d = limite - 1; d >= 1; --d) {
            if (!Uscito(t, d, r, n[p])) continue;
            for (int k = 1; k <= 3; ++k)
                if (d + k <= limite)
                    for (int j = 0; j < 5; ++j) ++l.Tabelle[static_cast<std::size_t>(k - 1)][p][t.Ruota(d + k, r)[j]];
            if (++trovate == volte) break;
        }
        l.Trovate[p] = trovate;
    }
    return l;
}


// The decina: from the outing's draw to the K-th after it, the same decina only, the number
// itself skipped in its own draw.
Letterale Decina(const TabellaEstrazioni& t, int r, std::int32_t limite, std::array<int, 5> n, int volte, int K) {
    Letterale l;
    l.Tabelle.resize(1);
    for (int p = 0; p < 5; ++p) {
        int trovate = 0;
        for (std::int32_t d = limite - 1; d >= 1; --d) {
            if (!Uscito(t, d, r, n[p])) continue;
            for (int e = 0; e <= K && d + e <= limite; ++e)
                for (int j = 0; j < 5; ++j) {
                    const int x = t.Ruota(d + e, r)[j];
                    if (x == 0 || Dec(x) != Dec(n[p]) || (e == 0 && x == n[p])) continue;
                    ++l.Tabelle[0][p][x];
                }
            if (++trovate == volte) break;
        }
        l.Trovate[p] = trovate;
    }
    return l;
}

std::array<int, 5> Cinquina(const TabellaEstrazioni& t, int r, std::int32_t d) {
    std::array<int, 5> n{};
    for (int k = 0; k < 5; ++k) n[static_cast<std::size_t>(k)] = t.Ruota(d, r)[k];
    return n;
}

TEST(StatisticaCinquina, AgreesWithTheLiteralWalksOnRandomArchives) {
    std::mt19937 rng(67);
    for (int prova = 0; prova < 40; ++prova) {
        const std::int32_t draws = 20 + prova * 3;
        const TabellaEstrazioni t = Casuale(rng, draws, prova % 2 ? 20 : 90);
        const int r = 1 + prova % 11;
        // chosen draws near the first one included
        for (std::int32_t limite : {2, 3, 5, draws / 2, draws}) {
            const auto n = Cinquina(t, r, limite);
            const int volte = 1 + (prova * 7 + limite) % 25;
            SCOPED_TRACE(testing::Message() << "prova " << prova << " limite " << limite << " volte " << volte);

            ParametriCinquina p{r, limite, n, volte, {-1, 0, 1}};
            auto c = ContaCinquina(t, p);
            auto l = MenoUnoPiuUno(t, r, limite, n, volte);
            for (int s = 0; s < 3; ++s)
                for (int q = 0; q < 5; ++q)
                    for (int x = 1; x <= 90; ++x) ASSERT_EQ(c.Conteggio(s, q, x), l.Tabelle[s][q][x]) << s << " " << q << " " << x;
            EXPECT_EQ(c.Trovate, l.Trovate);

            p.Scarti = {1, 2, 3};
            c = ContaCinquina(t, p);
            l = PiuTre(t, r, limite, n, volte);
            for (int s = 0; s < 3; ++s)
                for (int q = 0; q < 5; ++q)
                    for (int x = 1; x <= 90; ++x) ASSERT_EQ(c.Conteggio(s, q, x), l.Tabelle[s][q][x]);
            const auto riepilogo = RiepilogoPiuTre(c);
            for (int x = 1; x <= 90; ++x) {
                std::int32_t tot = 0;
                for (int s = 0; s < 3; ++s) {
                    std::int32_t v = 0;
                    for (int q = 0; q < 5; ++q) v += l.Tabelle[s][q][x];
                    EXPECT_EQ(riepilogo[static_cast<std::size_t>(x - 1)].Valori[static_cast<std::size_t>(s + 1)], v);
                    tot += v;
                }
                EXPECT_EQ(riepilogo[static_cast<std::size_t>(x - 1)].Valori[0], tot);
            }

            const int K = prova % 5;
            p.Scarti.clear();
            for (int e = 0; e <= K; ++e) p.Scarti.push_back(e);
            c = ContaCinquina(t, p);
            l = Decina(t, r, limite, n, volte, K);
            const auto g = GrigliaDecina(p, c, 0);
            ASSERT_EQ(g.size(), 12u);
            for (int q = 0; q < 5; ++q) {
                std::string atteso;
                for (int x = 1; x <= 90; ++x)
                    atteso += Dec(x) != Dec(n[q]) ? std::string("-") : CarattereConteggio(l.Tabelle[0][q][x]);
                std::string riga;
                for (int d = 0; d < 9; ++d) riga += g[static_cast<std::size_t>(3 + q)].Decine[static_cast<std::size_t>(d)];
                EXPECT_EQ(riga, atteso) << q;
            }
        }
    }
}


TEST(StatisticaCinquina, HandWorkedEdgesOfTheWalk) {
    const TabellaEstrazioni t = Manuale({
        {5, 11, 22, 33, 44},  // 1: an outing of 5 at draw 1 adds nothing at -1
        {6, 12, 23, 34, 45},  // 2
        {5, 13, 24, 35, 46},  // 3
        {7, 14, 25, 36, 47},  // 4
        {5, 8, 26, 37, 48},   // 5: just before the chosen draw
        {1, 2, 3, 4, 9},      // 6: the chosen draw
        {5, 60, 61, 62, 63},  // 7: after the chosen draw, never read
    });
    ParametriCinquina p{1, 6, {5, 90, 11, 12, 13}, 3, {-1, 0, 1}};
    auto c = ContaCinquina(t, p);
    EXPECT_EQ(c.Trovate[0], 3);
    EXPECT_EQ(c.Trovate[1], 0); // 90 never came out: the warning, counts empty
    // at -1: draws 4 and 2 (draw 1's outing has none)
    EXPECT_EQ(c.Conteggio(0, 0, 7), 1);
    EXPECT_EQ(c.Conteggio(0, 0, 6), 1);
    EXPECT_EQ(c.Conteggio(0, 0, 11), 0);
    // at 0: the number itself is never counted
    EXPECT_EQ(c.Conteggio(1, 0, 5), 0);
    EXPECT_EQ(c.Conteggio(1, 0, 8), 1);
    // at +1: the chosen draw's own numbers count for the outing just before it
    EXPECT_EQ(c.Conteggio(2, 0, 9), 1);
    EXPECT_EQ(c.Conteggio(2, 0, 60), 0);
    EXPECT_EQ(AvvisoLimite(90, 3), "Attenzione: il numero 90 non ha raggiunto il limite impostato di 3!");

    // +1/+2/+3: the outing at draw 5 counts +1 only, the one at 3 counts +1..+3
    p.Scarti = {1, 2, 3};
    c = ContaCinquina(t, p);
    EXPECT_EQ(c.Conteggio(0, 0, 9), 1);
    EXPECT_EQ(c.Conteggio(1, 0, 9), 0);
    EXPECT_EQ(c.Conteggio(1, 0, 8), 1);  // draw 3 + 2
    EXPECT_EQ(c.Conteggio(2, 0, 9), 1);  // draw 3 + 3 is the chosen draw
    EXPECT_EQ(c.Conteggio(2, 0, 1), 1);
    EXPECT_EQ(c.Conteggio(1, 0, 5), 2);  // 5 returns two draws after draws 1 and 3

    // the decina: 5 returns at +2 after draws 3 and 1 (volte 3 reaches draw 1)
    p.Scarti = {0, 1, 2};
    c = ContaCinquina(t, p);
    const auto g = GrigliaDecina(p, c, 1);
    EXPECT_EQ(g[3].Testo, " 5   1");
    EXPECT_EQ(g[3].Decine[0], "111121121.");
    EXPECT_EQ(g[3].Decine[1], "----------");

    EXPECT_EQ(ControllaVolte(0), "Inserisci il n. di volte di cui cercare il numero!");
    EXPECT_TRUE(ControllaVolte(999).empty());
    EXPECT_THROW(ContaCinquina(t, ParametriCinquina{1, 6, {}, 1000, {0}}), std::invalid_argument);
}

TEST(StatisticaCinquina, CountCharactersAndRows) {
    const std::vector<std::pair<std::int64_t, std::string>> casi = {
        {0, "0"}, {9, "9"}, {10, "A"}, {35, "Z"}, {36, "["}, {41, "`"}, {42, "a"}, {67, "z"},
        {68, "*"}, {100000, "*"}, {100001, ""}, {-1, ""}};
    for (const auto& [v, c] : casi) EXPECT_EQ(CarattereConteggio(v), c) << v;

    const auto h = rational::metodi::IntestazioneGriglia();
    EXPECT_EQ(h[0].Decine[0], "0000000001");
    EXPECT_EQ(h[1].Decine[0], "1234567890");
    EXPECT_EQ(h[0].Decine[8], "8888888889");
    

    std::array<std::int32_t, 91> v{};
    v[1] = 3;
    v[15] = 12;
    v[90] = 2;
    const auto r = RigaNumero(5, 3, v, 2, " -1");
    EXPECT_EQ(r.Testo, " 5   3");
    EXPECT_EQ(r.Decine[0], "3.........");
    EXPECT_EQ(r.Decine[1], "....C.....");
    EXPECT_EQ(r.Decine[8], ".........2");
    EXPECT_EQ(r.Ultima, " -1");

    const auto tot = RigaTotali(" ", v, " -1");
    EXPECT_EQ(tot.Decine[0], "     3    ");
    EXPECT_EQ(tot.Decine[1], "    12    ");
    EXPECT_TRUE(tot.Evidenziata[1]);
    EXPECT_FALSE(tot.Evidenziata[0]);
    const auto zeri = RigaTotali("Tot -1", {}, "");
    for (bool e : zeri.Evidenziata) EXPECT_TRUE(e); // a row of zeros lights up whole

    EXPECT_EQ(DescrizioneCinquina("Bari", "01/02/2020", {5, 17, 0, 90, 1}),
              " Ruota di Bari - Estrazione del 01/02/2020 - Numeri sortiti:  5 17  0 90  1 ");
}

TEST(StatisticaCinquina, GridShapes) {
    std::mt19937 rng(3);
    const TabellaEstrazioni t = Casuale(rng, 60, 90);
    ParametriCinquina p{2, 60, Cinquina(t, 2, 60), 18, {-1, 0, 1}};
    auto g = GrigliaMenoUnoPiuUno(p, ContaCinquina(t, p), 0);
    ASSERT_EQ(g.size(), 38u);
    EXPECT_EQ(g[13].Testo, "Tot -1");
    EXPECT_EQ(g[3].Ultima, " -1");
    EXPECT_EQ(g[15].Ultima, "  0");
    EXPECT_EQ(g[33].Testo, "Tot n.");
    EXPECT_EQ(g[33].Ultima, " +1");
    p.Scarti = {1, 2, 3};
    g = GrigliaPiuTre(p, ContaCinquina(t, p), 0);
    ASSERT_EQ(g.size(), 37u);
    EXPECT_EQ(g[8].Testo, "Totale");
    EXPECT_EQ(g[15].Testo, "Tot n.");
    EXPECT_EQ(g[16].Testo, "Tot +1");
    EXPECT_EQ(g[15].Ultima, "Tot");
}

} // namespace cinquina
