// The signal verification against the window's walk over small random archives, end draws near
// the first and the last draw included, and hand-worked scores and rankings.
#include "rational/signals/VerificaSegnalazioni.h"

#include "SegnaliProva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace verifica {

using namespace segnali_prova;

using namespace rational::segnali;
using common::TabellaEstrazioni;
using rational::seguito::Famiglia;
using rational::seguito::GruppiDi;
using rational::seguito::Indici;



// ---- The window's loops, as written (the reference).
struct Letterale {
    // Keyed by {number, follower}: how many times the follower came in the first later draw
    // holding a number of the same decina. A pair that never occurred may be absent, which readers
    // take as 0.
    std::map<std::pair<int, int>, int> Seguiti;
    // One line per signal in ascending number order, with the row tops listed before the added
    // column tops.
    std::vector<std::string> Righe;
    // Score by suggested number, not by signalling number; an absent key means 0.
    std::map<int, int> Punteggi;
};

// The reference walk in three stages: follow-up counts over the draws up to fine, then the signals
// (the decina's latest numbers less the excluded ones), then the suggestions and scores read off
// the counts. decina is zero-based, so 0 covers 1 to 10, while Dec counts from 1.
Letterale Cammina(const TabellaEstrazioni& t, int r, std::int32_t fine, int volte, int decina, int K, int E) {
    Letterale l;
    auto ha = [&](std::int32_t d, int n) {
        for (int k = 0; k < 5; ++k)
            if (t.Ruota(d, r)[k] == n) return true;
        return false;
    };
    for (int n = 1; n <= 90; ++n) {
        int conteggio = 0;
        // Goes backwards so that volte keeps the latest outings. With volte 0 the body never runs
        // and the counts stay empty.
        for (std::int32_t c = fine; c >= 1 && conteggio < volte; --c) {
            // An outing in the end draw itself has no later draw within the limit to follow it.
            if (!ha(c, n) || c == fine) continue;
            for (std::int32_t k = c + 1; k <= fine; ++k) {
                bool trovato = false;
                for (int j = 0; j < 5; ++j) {
                    const int x = t.Ruota(k, r)[j];
                    // The number itself counts as a follower too if it returns in that draw; x 0
                    // is an empty place.
                    if (x != 0 && Dec(x) == Dec(n)) {
                        ++l.Seguiti[{n, x}];
                        trovato = true;
                    }
                }
                // Only an outing that found a follow-up uses up one of the volte, however many
                // numbers that draw added; one still without a follow-up at fine costs nothing.
                if (trovato) {
                    ++conteggio;
                    break;
                }
            }
        }
    }
    // Ten points a time up to 9, then one: 9 gives 90, 10 gives 91. The scale keeps rising, so
    // equal values mean equal counts.
    auto val = [&](int a, int b) {
        const int c = l.Seguiti.count({a, b}) ? l.Seguiti[{a, b}] : 0;
        return c <= 9 ? c * 10 : c + 81;
    };
    std::map<int, int> recenti;
    int trovati = 0;
    for (std::int32_t a = fine; a >= 1; --a) {
        for (int j = 0; j < 5; ++j) {
            const int x = t.Ruota(a, r)[j];
            if (x != 0 && Dec(x) == decina + 1) {
                ++recenti[x];
                ++trovati;
            }
        }
        // Tested after a whole draw, so more than K numbers may be gathered, and with K 0 the end
        // draw is still read.
        if (trovati >= K) break;
    }
    std::map<int, bool> esclusi;
    if (E > 0) {
        // With more than E draws after fine, the E just after it are used. Otherwise the window is
        // the archive's last E, which can reach back to fine and before: archive end 6, fine 5, E
        // 2 gives draws 5 and 6.
        const std::int32_t ultima = t.Fine - fine > E ? fine + E : t.Fine;
        for (std::int32_t d = ultima - E + 1; d <= ultima; ++d)
            if (d >= 1)
                for (int j = 0; j < 5; ++j) esclusi[t.Ruota(d, r)[j]] = true;
    }
    const int p0 = 10 * decina + 1;
    for (int m = p0; m < p0 + 10; ++m) {
        if (!recenti[m] || esclusi[m]) continue;
        std::string riga = " " + std::to_string(m) + (recenti[m] == 1 ? " ---> " : "(" + std::to_string(recenti[m]) + ") ---> ");
        int maxr = 0;
        for (int b = p0; b < p0 + 10; ++b) maxr = std::max(maxr, val(m, b));
        std::map<int, bool> usate;
        // Every tie for the row's top is suggested. Without the test on maxr an empty row would
        // suggest all ten numbers at 0.
        for (int b = p0; b < p0 + 10; ++b)
            if (maxr > 0 && val(m, b) == maxr) {
                riga += std::to_string(b) + " ";
                l.Punteggi[b] += recenti[m] * val(m, b);
                usate[b] = true;
            }
        // The second pass adds numbers for which this row holds the column's top. usate keeps one
        // that tops both row and column from being listed and scored twice.
        for (int b = p0; b < p0 + 10; ++b) {
            int maxc = 0;
            for (int a = p0; a < p0 + 10; ++a) maxc = std::max(maxc, val(a, b));
            if (!usate[b] && maxc > 0 && val(m, b) == maxc) {
                riga += std::to_string(b) + " ";
                l.Punteggi[b] += recenti[m] * val(m, b);
            }
        }
        l.Righe.push_back(riga);
    }
    return l;
}

TEST(VerificaSegnalazioni, AgreesWithTheWindowsWalkOnRandomArchives) {
    std::mt19937 rng(108);
    for (int prova = 0; prova < 30; ++prova) {
        const std::int32_t draws = 25 + prova * 4;
        const TabellaEstrazioni t = Casuale(rng, draws, prova % 3 ? 30 : 90);
        const int r = 1 + prova % 11;
        const Indici ix(t, {r}, GruppiDi(Famiglia::Decine));
        for (std::int32_t fine : {1, 3, draws - 2, draws / 2, draws}) {
            // The decina stays within 0 to 2 when the archive is made with 30. volte, K and E each
            // take 0 as well, which exercises the empty counts, the single draw read and the
            // absence of exclusions.
            const int volte = prova % 7, decina = prova % (prova % 3 ? 3 : 9), K = prova % 5, E = prova % 6;
            SCOPED_TRACE(testing::Message() << prova << " fine " << fine << " volte " << volte);
            const auto l = Cammina(t, r, fine, volte, decina, K, E);
            const auto v = VerificaSegnali(ix, {fine, volte, decina, K, E});
            for (int a = 0; a < 10; ++a)
                for (int b = 0; b < 10; ++b) {
                    const auto it = l.Seguiti.find({10 * decina + 1 + a, 10 * decina + 1 + b});
                    // The expected count goes through Percentuale itself, so this checks the
                    // counts; the scale is pinned by worked numbers in the next test.
                    ASSERT_EQ(v.Valori[a][b], Percentuale(it == l.Seguiti.end() ? 0 : it->second));
                }
            std::vector<std::string> righe;
            for (const auto& s : v.Segnali) righe.push_back(s.Riga);
            // Whole lines are compared, so signal order, suggestion order and the trailing blank
            // matter.
            EXPECT_EQ(righe, l.Righe);
            for (int i = 1; i <= 90; ++i)
                EXPECT_EQ(v.Punteggi[i], l.Punteggi.count(i) ? l.Punteggi.at(i) : 0) << i;
        }
    }
}

TEST(VerificaSegnalazioni, ScaleHighlightsAndRanking) {
    for (auto [c, p] : std::vector<std::pair<int, int>>{{0, 0}, {1, 10}, {9, 90}, {10, 91}, {11, 92}, {40, 121}})
        EXPECT_EQ(Percentuale(c), p);

    std::array<std::array<std::int32_t, 10>, 10> v{};
    v[0][2] = 30; v[0][5] = 30; // a tie in a row: both lit
    v[1][2] = 50;               // tops column 2
    const auto h = Evidenziate(v, true), c = Evidenziate(v, false);
    EXPECT_TRUE(h[0][2] && h[0][5] && h[1][2]);
    EXPECT_FALSE(h[2][0]); // a row of zeros gets none
    EXPECT_TRUE(c[1][2] && c[0][5]);
    // 30 tops row 0 but not column 2, where row 1 has 50.
    EXPECT_FALSE(c[0][2]);

    Verifica r;
    r.Classifica = {{12, 90}, {15, 40}, {11, 40}};
    // The rows keep the order given: 15 stays ahead of 11 though both have 40.
    EXPECT_EQ(RigheClassifica(r), (std::vector<std::string>{" N.  Valore", " ", "12:   90", "15:   40", "11:   40"}));
    EXPECT_EQ(TitoloVerifica("3", "1", "02/01/2020"), "Quintara - Verifica degli ultimi 3 numeri sortiti in decina 1 al 02/01/2020");
}

TEST(VerificaSegnalazioni, HandWorkedScores) {
    // wheel 1 only; decina 0
    const TabellaEstrazioni t = Manuale({
        {1, 50, 51, 52, 53}, // 1
        {2, 60, 61, 62, 63}, // 2: follows 1
        {1, 70, 71, 72, 73}, // 3
        {2, 3, 80, 81, 82},  // 4: follows 1 again, and 2 (2 counts itself)
        {4, 40, 41, 42, 43}, // 5: the end draw; 4 has no follow-up
        {5, 30, 31, 32, 33}, // 6: after the end draw
    });
    const Indici ix(t, {1}, GruppiDi(Famiglia::Decine));
    // K 3: draw 5 gives 4, draw 4 gives 2 and 3: signals 2, 3, 4
    auto v = VerificaSegnali(ix, {5, 27, 0, 3, 0});
    EXPECT_EQ(v.Valori[0][1], 20); // 1 -> 2 twice
    EXPECT_EQ(v.Valori[0][2], 10); // 1 -> 3 once
    EXPECT_EQ(v.Valori[1][0], 10); // 2 (draw 2) -> 1 in draw 3
    EXPECT_EQ(v.Valori[1][3], 10); // 2 (draw 4) -> 4 in draw 5
    ASSERT_EQ(v.Segnali.size(), 3u);
    EXPECT_EQ(v.Segnali[0].Riga, " 2 ---> 1 4 ");
    EXPECT_EQ(v.Segnali[1].Riga, " 3 ---> 4 ");
    EXPECT_EQ(v.Segnali[2].Riga, " 4 ---> "); // an empty row: listed, scoring nothing
    // 10 from signal 2 and 10 from signal 3, each seen once among the recent numbers.
    EXPECT_EQ(v.Punteggi[4], 20);
    EXPECT_EQ(v.Punteggi[1], 10);
    EXPECT_EQ(v.Classifica.front(), (std::pair<int, std::int32_t>{4, 20}));
    // one draw after the end draw and E 2: the archive's last two draws, the end draw's 4 included
    v = VerificaSegnali(ix, {5, 27, 0, 3, 2});
    ASSERT_EQ(v.Segnali.size(), 2u);
    EXPECT_EQ(v.Segnali[1].Numero, 3);
    // the end draw at the archive's last: its last E draws are used, so 4 and 5 are left out
    v = VerificaSegnali(ix, {6, 27, 0, 1, 2});
    // K 1 is met by the 5 of draw 6, so 5 is the only candidate, and the exclusion removes it.
    EXPECT_TRUE(v.Segnali.empty());
}

} // namespace verifica
