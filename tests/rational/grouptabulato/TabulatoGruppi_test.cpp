// The group tabulato against a draw-by-draw walk of its loops on small random archives, its
// families and its text lines.
#include "rational/grouptabulato/TabulatoGruppi.h"

#include "TabellaCasuale.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace rational::tabulatogruppi;
using common::TabellaEstrazioni;
using provagruppi::Casuale;


// The calculation as the window's loops walk it, draw by draw.
std::vector<std::int32_t> Letterale(const TabellaEstrazioni& t, const ParametriTabulato& p) {
    // The table is flat: row n is the number that came out, column x the member seen after it. For
    // n 1 and x 16 the cell is 1 * 91 + 16 = 107. Row and column 0 stay unused.
    std::vector<std::int32_t> tab(91 * 91, 0);
    auto gruppo = [&](int x) { return GruppoDi(p.Tipo, x); };
    // Indexed by colpo. With a limit of 2, colpi 1 and 2 are read and colpo 3 is passed over.
    // Entry 0 is never consulted, since the counter is raised before the lookup.
    bool ammessi[4] = {true, p.LimiteColpi >= 1, p.LimiteColpi >= 2, p.LimiteColpi >= 3};
    for (int n = 1; n <= 90; ++n) {
        const int g = gruppo(n);
        // Credits every member on the chosen wheels of draw d (but salta); true when one stood there.
        auto leggi = [&](std::int32_t d, int salta) {
            bool trovato = false;
            for (int r : p.Ruote)
                for (int k = 0; k < 5; ++k) {
                    const int x = t.Ruota(d, r)[k];
                    // An empty wheel holds zeros, which are no number and must not be credited. A
                    // salta of -1 matches nothing, so the searches also credit n itself when it
                    // comes out again.
                    if (x == 0 || x == salta || gruppo(x) != g) continue;
                    ++tab[static_cast<std::size_t>(n * 91 + x)];
                    trovato = true;
                }
            return trovato;
        };
        // 1 hit, 0 ended by the limit or the archive's start, -1 past the end draw.
        auto cerca = [&](std::int32_t da, int passo) {
            int colpo = 0;
            for (std::int32_t d = da; d >= 1; d += passo) {
                // This test comes before the colpo counter, so an outing too near the end stays
                // open whatever the limit. With an end draw of 100 and a limit of 1, the outing of
                // draw 97 reads 98, passes over 99 and 100, and leaves with -1 at 101. The outing
                // of draw 96 reaches its fourth colpo at 100 and is closed.
                if (passo > 0 && d > p.Fine) return -1;
                bool salta = false;
                if (p.LimiteColpi > 0) {
                    if (++colpo == 4) return 0;
                    salta = !ammessi[colpo];
                }
                if (!salta && leggi(d, -1)) return 1;
            }
            return 0;
        };
        int uscite = 0;
        // The quota is tested before each draw, not within one. With Volte 3 and two outings
        // counted, a draw holding the number on two wheels still goes in whole and brings the
        // count to 4.
        for (std::int32_t j = p.Fine; j >= 1 && uscite < p.Volte; --j) {
            int e = 0;
            for (int r : p.Ruote)
                for (int k = 0; k < 5; ++k) e += t.Ruota(j, r)[k] == n;
            // The end draw has no later draw to search, so an outing there is neither counted nor
            // credited, not even for draw zero.
            if (e == 0 || j == p.Fine) continue;
            uscite += e;
            if (p.EstrazioneZero) {
                // Draw zero credits the companions of n in its own draw, without n itself, then
                // the nearest earlier draw with a member. These credits stay even when the forward
                // search leaves the outing open.
                leggi(j, n);
                cerca(j - 1, -1);
            }
            // An open outing gives back its share of the quota, so older outings are reached in
            // its place.
            if (cerca(j + 1, 1) < 0) uscite -= e;
        }
    }
    return tab;
}

TEST(TabulatoGruppiCasuale, AgreesWithTheDrawByDrawWalk) {
    std::mt19937 rng(63);
    for (int prova = 0; prova < 6; ++prova) {
        const int massimo = prova % 2 ? 30 : 90; // small ranges put a number on two wheels often
        // The archive has 140 draws while the end draw runs from 100 to 135, so there are later
        // draws that the calculation must leave unread.
        SorgenteTabulato s(Casuale(rng, 140, massimo, 25));
        const std::vector<std::vector<int>> pool = {{1}, {2, 3, 8, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
        for (int f = 0; f < 4; ++f)
            for (const auto& ruote : pool)
                for (int limite = 0; limite <= 3; ++limite)
                    for (bool zero : {false, true}) {
                        ParametriTabulato p;
                        p.Ruote = ruote;
                        p.Tipo = FamigliaDiIndice(f);
                        p.Fine = 100 + prova * 7;
                        // The quota changes with archive and limit and stays between 1 and 9:
                        // archive 2 with limit 3 gives 1 + 13 % 9 = 5.
                        p.Volte = 1 + (prova * 5 + limite) % 9;
                        p.LimiteColpi = limite;
                        p.EstrazioneZero = zero;
                        const TabulatoGruppi t = CalcolaTabulato(s, p);
                        const auto atteso = Letterale(s.Tabella(), p);
                        for (int n = 1; n <= 90; ++n)
                            for (int x = 1; x <= 90; ++x)
                                ASSERT_EQ(t.Conteggio(n, x), atteso[static_cast<std::size_t>(n * 91 + x)])
                                    << "family " << f << " wheels " << ruote.size() << " limit " << limite
                                    << " zero " << zero << " n " << n << " x " << x;
                    }
    }
}

TEST(TabulatoGruppiCasi, NothingCountedWithoutOutingsWheelsOrRoomBeforeTheEnd) {
    std::mt19937 rng(5);
    SorgenteTabulato s(Casuale(rng, 60, 90, 25));
    auto somma = [](const TabulatoGruppi& t) {
        std::int64_t c = 0;
        for (auto v : t.Conteggi) c += v;
        return c;
    };
    ParametriTabulato p;
    p.Ruote = {1, 2, 3};
    p.Fine = 60;
    // The unchanged parameters must count something, otherwise the zeros expected below would
    // prove nothing.
    EXPECT_GT(somma(CalcolaTabulato(s, p)), 0);
    for (auto cambia : std::vector<std::function<void(ParametriTabulato&)>>{
             [](ParametriTabulato& q) { q.Volte = 0; }, [](ParametriTabulato& q) { q.Volte = -3; },
             [](ParametriTabulato& q) { q.Ruote.clear(); }, [](ParametriTabulato& q) { q.Fine = 1; },
             [](ParametriTabulato& q) { q.Ruote = {12, 0}; }}) {
        // Each change starts from a fresh copy, so exactly one condition differs from the counting
        // case. With Fine 1 the sole draw is the end draw, and wheels 12 and 0 lie outside 1 to
        // 11.
        ParametriTabulato q = p;
        cambia(q);
        EXPECT_EQ(somma(CalcolaTabulato(s, q)), 0);
    }
}

// The window's bar follows the scan: each number 1 to 90 told once, in order, as its count begins.
TEST(TabulatoGruppiCasi, TheScanTellsEachNumberInTurn) {
    std::mt19937 rng(5);
    SorgenteTabulato s(Casuale(rng, 60, 90, 25));
    ParametriTabulato p;
    p.Ruote = {1};
    p.Fine = 60;
    std::vector<int> numeri;
    // The numbers are kept as they arrive, unsorted, so a repeated, skipped or misplaced call
    // makes the comparison fail.
    CalcolaTabulato(s, p, [&](int n) { numeri.push_back(n); });
    std::vector<int> attesi(90);
    for (int n = 1; n <= 90; ++n) attesi[static_cast<std::size_t>(n - 1)] = n;
    EXPECT_EQ(numeri, attesi);
}

TEST(TabulatoGruppiFamiglie, GroupsMembersAndLabels) {
    EXPECT_EQ(MembriDi(Famiglia::Decine, 9), (std::vector<int>{81, 82, 83, 84, 85, 86, 87, 88, 89, 90}));
    // Cadenza 0 has nine members, since its tenth would be 100.
    EXPECT_EQ(MembriDi(Famiglia::Cadenze, 0), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(MembriDi(Famiglia::Figure, 1), (std::vector<int>{1, 10, 19, 28, 37, 46, 55, 64, 73, 82}));
    EXPECT_EQ(MembriDi(Famiglia::SestineLumira, 15), (std::vector<int>{15, 30, 45, 60, 75, 90}));
    EXPECT_TRUE(MembriDi(Famiglia::Decine, 0).empty());
    EXPECT_TRUE(MembriDi(Famiglia::SestineLumira, 16).empty());
    // Multiples of 9 belong to figura 9, not to a figura 0; likewise 10 closes decina 1 instead of
    // opening decina 2.
    EXPECT_EQ(GruppoDi(Famiglia::Figure, 90), 9);
    EXPECT_EQ(GruppoDi(Famiglia::Decine, 10), 1);
    EXPECT_EQ(GruppoDi(Famiglia::Decine, 0), -1);
    EXPECT_EQ(DescrizioneGruppo(Famiglia::Cadenze, 0), "Cadenza  0");
    EXPECT_EQ(DescrizioneGruppo(Famiglia::SestineLumira, 12), "Sestina Lumira  12");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(IndiceDiFamiglia(FamigliaDiIndice(i)), i);
}

TEST(TabulatoGruppiRighe, HeadingsNumberRuleAndValueLines) {
    TabulatoGruppi t;
    t.Tipo = Famiglia::SestineLumira;
    t.Fine = 10;
    t.Conteggi[1 * 91 + 16] = 3;
    t.Conteggi[1 * 91 + 31] = 10;
    t.Conteggi[1 * 91 + 46] = 19;
    const auto r = RigheTabulato(t, "BA CA ");
    // Fifteen sestine, each with two heading lines, four lines for each of its six members and two
    // closing lines: 15 * 28 = 420.
    ASSERT_EQ(r.size(), 15u * (2 + 6 * 4 + 2));
    EXPECT_EQ(r[0], "BA CA  Probabilità d'uscita dei numeri in sestina Lumira 1");
    EXPECT_EQ(r[1], " ");
    EXPECT_EQ(r[2], " 1)   1  16  31  46  61  76  ");
    EXPECT_EQ(r[3], "     --  --  --  --  --  --");
    // Each value is four characters wide under its number. The counts 3, 10 and 19 print as 30, 91
    // and 100, so the percentage does not grow in step with the count; a member without a count
    // prints S.
    EXPECT_EQ(r[4], "      S  30  91 100   S   S   %");
    EXPECT_EQ(r[5], " ");

    TabulatoGruppi d;
    const auto rd = RigheTabulato(d, "Bari");
    EXPECT_EQ(rd[0], "Bari Probabilità d'uscita dei numeri da  1 a 10 ");
    EXPECT_EQ(rd[3], "     --  --  --  --  --  --  --  --  --  --");
    EXPECT_EQ(IntestazioneGruppo(Famiglia::Decine, 3, "Tutte"), "Tutte Probabilità d'uscita dei numeri da 21 a 30");
    EXPECT_EQ(IntestazioneGruppo(Famiglia::Cadenze, 0, "Sede di Roma"),
              "Sede di Roma Probabilità d'uscita dei numeri in cadenza 0");
}

TEST(TabulatoGruppiGriglia, CellsAndHighlight) {
    TabulatoGruppi t;
    t.Fine = 10;
    t.Conteggi[1 * 91 + 1] = 5;
    t.Conteggi[1 * 91 + 2] = 3;
    t.Conteggi[3 * 91 + 2] = 3;
    t.Conteggi[3 * 91 + 4] = 3;
    const GrigliaGruppo g = Griglia(&t, Famiglia::Decine, 0, false);
    EXPECT_EQ(g.Gruppo, 1);
    // Cells run row by row, ten to a row: cell 0 is number 1 under 1, and cell 21 is number 3
    // under 2. The group 0 asked for is raised to 1, the first decina.
    EXPECT_EQ(g.Celle[0], "50");
    EXPECT_EQ(g.Celle[5], "0");
    EXPECT_TRUE(g.Evidenziate[0]);
    EXPECT_FALSE(g.Evidenziate[1]);
    // Ties are all marked; a row of zeros is not.
    EXPECT_TRUE(g.Evidenziate[21] && g.Evidenziate[23]);
    EXPECT_FALSE(g.Evidenziate[10]);
    // By column: 30 is the highest of column 2 in rows 1 and 3.
    const GrigliaGruppo v = Griglia(&t, Famiglia::Decine, 1, true);
    // Cell 1 loses to the 50 beside it when read by row, but ties with cell 21 when read by
    // column.
    EXPECT_TRUE(v.Evidenziate[1] && v.Evidenziate[21]);
    // Cadenze leave row and column 9 empty; the group is brought into the family's range.
    const GrigliaGruppo c = Griglia(&t, Famiglia::Cadenze, 12, false);
    EXPECT_EQ(c.Gruppo, 9);
    EXPECT_EQ(c.Celle[8], "0");
    EXPECT_EQ(c.Celle[9], "");
    EXPECT_EQ(c.Celle[90], "");
    EXPECT_EQ(GruppoDellaDescrizione("Sestina Lumira  12"), 12);
    EXPECT_EQ(GruppoDellaDescrizione("Cadenza  0"), 0);
}

} // namespace
