// The tabulato summary: hand-worked draws for the counts, marks, sums, delays and imbalances,
// the listing options, and a literal walk of the counts over small random archives read one
// record at a time, the end draw near draw 1 included; the recapitulation against the summary
// called per wheel and group.
#include "methods/MetodiProva.h"

#include "rational/followup/Prodotti.h"
#include "rational/followup/StatoArchivio.h"
#include "rational/signals/Ricapitolo.h"
#include "rational/signals/Segnalazioni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace segnalazioni_prova {

using namespace rational::segnali;
using metodiprova::Archivio;

// Random draws with wheel 1 replaced by the rows given.
Archivio Ruota1(const std::vector<std::array<int, 5>>& righe) {
    // Row d of the list becomes draw d + 1, because the tests number draws from 1 while the
    // archive is indexed from 0. Wheel 1 sits at index 0 of Ruote, and the other wheels keep their
    // random numbers.
    Archivio a = prova::ArchivioCasuale(static_cast<int>(righe.size()), "02/01/2001", 5);
    for (std::size_t d = 0; d < righe.size(); ++d)
        for (std::size_t k = 0; k < 5; ++k) a[d].Ruote[0][k] = static_cast<std::uint8_t>(righe[d][k]);
    return a;
}

// Builds a period of n draws that ends at fine, both ends included: fine 5 and n 2 give draws 4 to
// 5. The start can fall below 1 when n is larger than fine, as with 6 and 10, which give -3. The
// display minimum of 10 is the percentage of a single count, so no count is hidden as "-" unless a
// test raises it.
ParametriRiepilogo Parametri(Formazione tipo, int gruppo, std::int32_t fine, int n) {
    ParametriRiepilogo p;
    p.Tipo = tipo;
    p.Gruppo = gruppo;
    p.Periodo.Fine = fine;
    p.Periodo.Inizio = fine - n + 1;
    p.PercentualeVisualizzazione = 10;
    return p;
}

// Takes the member columns only, in order; the date and number cells of the row are checked apart.
std::vector<std::string> Testi(const RigaSegnali& r) {
    std::vector<std::string> t;
    for (const auto& c : r.Membri) t.push_back(c.Testo);
    return t;
}

// Every draw holds at least one number of decina 1 (1 to 10), so any outing is followed by the
// group in the very next draw. This keeps the counts below easy to do by hand.
const std::vector<std::array<int, 5>> kCinque = {
    {1, 11, 21, 31, 41}, {2, 12, 22, 32, 42}, {1, 13, 23, 33, 43}, {3, 14, 24, 34, 44}, {1, 2, 25, 35, 45}};

// Only draw 5 is listed, so the rows are those of 1 and 2, its two numbers in decina 1. The draws
// before it supply the outings that are counted.
TEST(RiepilogoPR, GroupCountsMarksSumsDelaysAndImbalances) {
    const Archivio a = Ruota1(kCinque);
    const rational::seguito::StatoArchivio s(a);
    auto p = Parametri(Formazione::Decine, 1, 5, 1);
    // At 50 the row threshold is out of reach, since the best value here is 10. The stars expected
    // below therefore come from the column threshold of 10 alone.
    p.SegnalazioneO = 50;
    p.SegnalazioneV = 10;
    const Riepilogo r = CalcolaRiepilogo(s, p);
    ASSERT_EQ(r.Membri, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_EQ(r.Tabulato.size(), 2u);
    // 1 came out in draws 3 and 1, followed by 3 (draw 4) and by 2 (draw 2); 2 in draw 2, followed by 1.
    const char* data = a[4].Data;
    EXPECT_EQ(r.Tabulato[0].Data.Testo,
              std::string(data, 2) + "/" + std::string(data + 2, 2) + "/" + std::string(data + 4, 4));
    EXPECT_EQ(r.Tabulato[0].Numero.Testo, " 1");
    // The date is written on the first row of a draw only; the following rows of the same draw
    // carry a blank.
    EXPECT_EQ(r.Tabulato[1].Data.Testo, " ");
    EXPECT_EQ(Testi(r.Tabulato[0]),
              (std::vector<std::string>{"S", "*10 %", "*10 %", "S", "S", "S", "S", "S", "S", "S"}));
    EXPECT_EQ(Testi(r.Tabulato[1]), (std::vector<std::string>{"*10 %", "S", "S", "S", "S", "S", "S", "S", "S", "S"}));
    EXPECT_EQ(r.Tabulato[0].Membri[0].Colore, ColoreRosso);
    EXPECT_EQ(r.Tabulato[1].Membri[1].Colore, ColoreRosso);
    EXPECT_EQ(r.Tabulato[0].Membri[1].Colore, ColoreVerde);
    EXPECT_TRUE(r.Tabulato[0].Membri[1].Grassetto);

    // With the reset, member 2's column starts again after its own red row.
    ASSERT_EQ(r.Sommario.size(), 4u);
    // Column 2 collects its star on the row of 1 and loses it on the next row, where 2 is the
    // number drawn. Column 1 has its red row first and its star after it, so that star survives.
    // The sums follow the same path: 10, 0, 10.
    EXPECT_EQ(Testi(r.Sommario[RigaDeiSegnalati]),
              (std::vector<std::string>{"1", "0", "1", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(Testi(r.Sommario[RigaSomma]),
              (std::vector<std::string>{"10", "0", "10", "0", "0", "0", "0", "0", "0", "0"}));
    // The delay is the number of draws since the last outing, counted from draw 5: 1 and 2 are in
    // draw 5 itself, 3 is one draw back, and a number not found gives -1.
    EXPECT_EQ(Testi(r.Sommario[RigaRitardo]),
              (std::vector<std::string>{"0", "0", "1", "-1", "-1", "-1", "-1", "-1", "-1", "-1"}));
    // The -1 here equals the smallest of the ten delays. Further down, with only members 1, 2 and
    // 3 shown, the smallest is 0.
    EXPECT_EQ(r.Sommario[RigaRitardo].Numero.Testo, "Tutti  -1");
    // 1: 3 outings and 2 draws without in the 5 draws; 3: 1 and 4; never drawn: -5.
    EXPECT_EQ(Testi(r.Sommario[RigaScompenso]),
              (std::vector<std::string>{"+49", "+31", "+13", "-5", "-5", "-5", "-5", "-5", "-5", "-5"}));
    // The total adds the ten columns: 49 + 31 + 13 - 7 * 5 = 58. Each column is 17 times the
    // outings less the draws without, so member 1 has 17 * 3 - 2 = 49.
    EXPECT_EQ(r.Sommario[RigaScompenso].Numero.Testo, "+58");
    EXPECT_EQ(r.Sommario[RigaScompenso].Membri[3].Colore, ColoreRosso);
    EXPECT_EQ(r.Sommario[RigaScompenso].Data.Colore, ColoreVerde);

    // Without the reset member 2 keeps its mark and value; a minimum sum blanks the rest.
    p.ResetSegnalazioni = false;
    // The seven members with a sum of 0 fall below this minimum and turn blank. They also leave
    // the totals: the imbalance becomes 49 + 31 + 13 = 93.
    p.SommaMinima = 10;
    const Riepilogo senza = CalcolaRiepilogo(s, p);
    EXPECT_EQ(Testi(senza.Sommario[RigaDeiSegnalati]),
              (std::vector<std::string>{"1", "1", "1", " ", " ", " ", " ", " ", " ", " "}));
    EXPECT_EQ(Testi(senza.Sommario[RigaSomma]),
              (std::vector<std::string>{"10", "10", "10", " ", " ", " ", " ", " ", " ", " "}));
    EXPECT_EQ(senza.Sommario[RigaRitardo].Numero.Testo, "Tutti  0");
    EXPECT_EQ(senza.Sommario[RigaScompenso].Numero.Testo, "+93");

    // The outing draw and the draw before it: 2 (draw 2) came before the outing of 1 in draw 3.
    p.AnalisiZero = true;
    // For member 2 the draw after the outing in draw 1 gives one count and the draw before the
    // outing in draw 3 gives another, so 10 % becomes 20 %. The outing in draw 5 is the row's own
    // draw and is not counted.
    const Riepilogo zero = CalcolaRiepilogo(s, p);
    EXPECT_EQ(zero.Tabulato[0].Membri[1].Testo.substr(0, 5), "*20 %");
}

// The number 85 is placed either exactly 100 draws before the outing of 5 (102 - 2) or 101 draws
// before it (102 - 1). Only the first is within reach of the backward search.
TEST(RiepilogoPR, TheDrawBeforeAnOutingIsLookedForWithin100Draws) {
    // 5 came out in draw 102 (still open at the end draw 103: taken back, its earlier group draw kept).
    for (const std::int32_t ottantacinque : {2, 1}) {
        // The filler numbers are all outside decina 9, so 85 is the only group number the search
        // can meet in either direction.
        std::vector<std::array<int, 5>> righe(103, {21, 22, 23, 24, 25});
        righe[static_cast<std::size_t>(ottantacinque - 1)] = {85, 21, 22, 23, 24};
        // Draw 103 gives the listed row of 5, and draw 102 gives the one earlier outing to be
        // counted. No group number follows that outing up to the end draw, so it stays open.
        righe[101] = righe[102] = {5, 21, 22, 23, 24};
        const rational::seguito::StatoArchivio s(Ruota1(righe));
        auto p = Parametri(Formazione::Decine, 9, 103, 1);
        // Draw 103 has no number of decina 9, so without Tutti90 it would have no row to inspect.
        p.Tutti90 = p.AnalisiZero = true;
        const Riepilogo r = CalcolaRiepilogo(s, p);
        ASSERT_EQ(r.Tabulato.size(), 5u);
        // Decina 9 starts at 81, so column index 4 is member 85.
        EXPECT_EQ(r.Tabulato[0].Membri[4].Testo, ottantacinque == 2 ? "10 %" : "S");
    }
}

// The count of 2 on the row of 1 is the smaller of Volte and 19, the outings available. Up to 9 it
// is worth 10 % each, and from 10 on it is the count plus 81: 10 gives 91, 18 gives 99, and a
// request for 27 stops at 19 and gives 100. The last case has a count of 9, worth 90, just under
// its display minimum of 91.
TEST(RiepilogoPR, PercentScaleDisplayMinimumAndMarksAtZero) {
    // 1 and 2 come out together in 20 draws: 1's 19 outings before the last are each followed by 2.
    const std::vector<std::array<int, 5>> righe(20, {1, 2, 30, 40, 50});
    const rational::seguito::StatoArchivio s(Ruota1(righe));
    struct Caso {
        int volte, minimo;
        std::string atteso;
    } casi[] = {{1, 10, "10 %"}, {9, 10, "90 %"}, {10, 10, "91 %"}, {18, 10, "99 %"}, {27, 10, "100 %"}, {9, 91, "-"}};
    for (const auto& c : casi) {
        auto p = Parametri(Formazione::Decine, 1, 20, 1);
        p.Volte = c.volte;
        p.PercentualeVisualizzazione = c.minimo;
        // A threshold of 200 is above every percentage reached here, so the expected texts carry
        // no star.
        p.SegnalazioneO = p.SegnalazioneV = 200;
        const Riepilogo r = CalcolaRiepilogo(s, p);
        ASSERT_EQ(r.Tabulato.size(), 2u);
        EXPECT_EQ(r.Tabulato[0].Membri[1].Testo, c.atteso) << c.volte;
    }
    // (O) at 0 marks every cell, "S" and "-" included; a blank separator row too.
    auto p = Parametri(Formazione::Decine, 1, 20, 2);
    p.SegnalazioneO = 0;
    p.SeparazioneRighe = true;
    const Riepilogo r = CalcolaRiepilogo(s, p);
    // Draws 19 and 20 give two rows each, for 1 and 2, with one blank row between them; index 2 is
    // that separator.
    ASSERT_EQ(r.Tabulato.size(), 5u);
    EXPECT_EQ(r.Tabulato[2].Membri[0].Testo, "* ");
    EXPECT_EQ(r.Tabulato[0].Membri[3].Testo, "*S");
}

// The same parameters are changed step by step, so each check depends on the options left by the
// ones before it. Keep this order when adding a case.
TEST(RiepilogoPR, ListingOptions) {
    const rational::seguito::StatoArchivio s(Ruota1(kCinque));
    auto p = Parametri(Formazione::Decine, 1, 5, 2);
    p.SeparazioneRighe = p.VediTuttiNumeri = true;
    // Shortens each row to date and number. Any real date becomes D and a blank one stays a blank,
    // so the expected lists show where a draw begins without spelling out dates.
    auto colonne = [](const Riepilogo& r) {
        std::vector<std::string> v;
        for (const auto& x : r.Tabulato)
            v.push_back((x.Data.Testo.size() > 1 ? "D" : x.Data.Testo) + "|" + x.Numero.Testo);
        return v;
    };
    // A number of the group is padded to two places and has computed cells, while one outside it
    // is written plain and has blank cells. Here 3, 1 and 2 are the padded ones.
    EXPECT_EQ(colonne(CalcolaRiepilogo(s, p)), (std::vector<std::string>{"D| 3", " |14", " |24", " |34", " |44", " | ",
                                                                         "D| 1", " | 2", " |25", " |35", " |45"}));
    // Decina 9 is in none of the draws: a dash row each, or all five numbers.
    p.Gruppo = 9;
    p.VediTuttiNumeri = false;
    EXPECT_TRUE(CalcolaRiepilogo(s, p).Tabulato.empty());
    p.EstrazioniVuote = true;
    EXPECT_EQ(colonne(CalcolaRiepilogo(s, p)), (std::vector<std::string>{"D| -", " | ", "D| -"}));
    p.VediTuttiNumeri = true;
    p.SeparazioneRighe = false;
    // No number is padded, not even 3, 1 and 2: the rows of a draw without the group are plain
    // listing rows. With Tutti90 below, the same numbers are computed rows and become padded
    // again.
    EXPECT_EQ(colonne(CalcolaRiepilogo(s, p)),
              (std::vector<std::string>{"D|3", " |14", " |24", " |34", " |44", "D|1", " |2", " |25", " |35", " |45"}));
    // Every number with a row of its own; no number outside the group is red.
    p.Tutti90 = true;
    const Riepilogo tutti = CalcolaRiepilogo(s, p);
    EXPECT_EQ(colonne(tutti), (std::vector<std::string>{"D| 3", " |14", " |24", " |34", " |44", "D| 1", " | 2", " |25",
                                                        " |35", " |45"}));
    for (const auto& x : tutti.Tabulato)
        for (const auto& c : x.Membri) EXPECT_NE(c.Colore, ColoreRosso);
    // A stop before the first draw: no rows, the summary all the same.
    const Riepilogo fermo = CalcolaRiepilogo(s, p, [] { return true; });
    EXPECT_TRUE(fermo.Fermato);
    EXPECT_TRUE(fermo.Tabulato.empty());
    EXPECT_EQ(fermo.Sommario.size(), 4u);
    // No draw to list.
    p.Periodo.Inizio = p.Periodo.Fine + 1;
    // With the start one past the end the period is empty, which gives an empty list and not an
    // error.
    EXPECT_TRUE(CalcolaRiepilogo(s, p).Tabulato.empty());
}

// Quindicina 1 holds 1 to 15 and so spans two decine. Each member is followed on its own decina,
// which means one outing of 1 can be answered in different draws for members 2 and 14. The search
// may reach the row's own draw: 14 in draw 5 counts for the outing of 1 in draw 3.
TEST(RiepilogoPR, BookCountsEachMemberOnItsDecina) {
    const rational::seguito::StatoArchivio s(Ruota1(
        {{1, 30, 40, 50, 60}, {5, 11, 70, 80, 90}, {1, 12, 31, 71, 81}, {2, 3, 72, 82, 83}, {1, 14, 73, 84, 85}}));
    auto p = Parametri(Formazione::QuindicineLibro, 1, 5, 1);
    p.SegnalazioneO = p.SegnalazioneV = 200;
    const Riepilogo r = CalcolaRiepilogo(s, p);
    ASSERT_EQ(r.Tabulato.size(), 2u);
    // 1 (outings 3 and 1): decina 1 next in draws 4 (2, 3) and 2 (5); decina 2 in draws 5 (14) and 2 (11).
    EXPECT_EQ(Testi(r.Tabulato[0]), (std::vector<std::string>{"S", "10 %", "10 %", "S", "10 %", "S", "S", "S", "S", "S",
                                                              "10 %", "S", "S", "10 %", "S"}));
    // Before draw 5 the number 14 had not come out, so its row has no outing to count from and
    // each cell is "S".
    EXPECT_EQ(Testi(r.Tabulato[1]), std::vector<std::string>(15, "S"));
    EXPECT_EQ(r.Tabulato[1].Membri[13].Colore, ColoreRosso);
    // With "1' colpo" the outing in draw 1 of decina 2 still counts (11 in draw 2), the one of draw 3 does not
    // (decina 2 two draws later) and is not yet complete.
    p.LimiteColpi = 1;
    EXPECT_EQ(CalcolaRiepilogo(s, p).Tabulato[0].Membri[13].Testo, "S");
    EXPECT_EQ(CalcolaRiepilogo(s, p).Tabulato[0].Membri[10].Testo, "10 %");
}

// The remainder of 0 by 10 is 0, so a missing number would pass for a member of cadenza 0 if it
// were not excluded first. That is why this group is the one tested.
TEST(RiepilogoPR, AMissingNumberIsOfNoGroup) {
    // Draw 2 has no numbers on the wheel: for cadenza 0 it is an empty draw, not a follower, so
    // the outing of 10 in draw 1 is followed by 20 in draw 3.
    const rational::seguito::StatoArchivio s(
        Ruota1({{10, 1, 2, 3, 4}, {0, 0, 0, 0, 0}, {20, 5, 6, 7, 8}, {10, 11, 12, 13, 14}}));
    auto p = Parametri(Formazione::Cadenze, 0, 4, 3);
    p.SegnalazioneO = p.SegnalazioneV = 200;
    p.EstrazioniVuote = true;
    const Riepilogo r = CalcolaRiepilogo(s, p);
    ASSERT_EQ(r.Tabulato.size(), 3u);
    // Draw 2 is listed as a dash row only because EstrazioniVuote is set; otherwise the list would
    // start at draw 3.
    EXPECT_EQ(r.Tabulato[0].Numero.Testo, " -");
    EXPECT_EQ(r.Tabulato[2].Numero.Testo, "10");
    EXPECT_EQ(Testi(r.Tabulato[2]), (std::vector<std::string>{"S", "10 %", "S", "S", "S", "S", "S", "S", "S"}));
    // With every number listed, each missing one has a row of "S".
    p.Tutti90 = true;
    p.Periodo.Inizio = 2;
    p.Periodo.Fine = 2;
    const Riepilogo tutti = CalcolaRiepilogo(s, p);
    ASSERT_EQ(tutti.Tabulato.size(), 5u);
    for (const auto& x : tutti.Tabulato) {
        EXPECT_EQ(x.Numero.Testo, " 0");
        EXPECT_EQ(Testi(x), std::vector<std::string>(9, "S"));
    }
}

// --- A literal walk of the counts, one record at a time -------------------------------------

// The class of a number by the kind's own rule; a missing number (0) is of no group.
int Classe(Formazione f, int n) {
    // This test must come before the formulas: 0 % 10 would put a missing number in cadenza 0, and
    // (0 + 9) / 10 in decina 0. The value -1 matches no group, so callers need no check of their
    // own.
    if (n < 1 || n > 90) return -1;
    switch (f) {
    // Integer division rounds down, so 1 to 10 give 1 and 11 gives 2. The fifteens at the end work
    // alike: 15 gives 1 and 16 gives 2.
    case Formazione::Decine: return (n + 9) / 10;
    case Formazione::Cadenze: return n % 10;
    // Subtracting 1 before the remainder keeps the classes at 1 to 9: 9 stays 9 and 10 returns to
    // 1. The sestine do the same over 15 classes, so class 1 is 1, 16, 31, 46, 61 and 76.
    case Formazione::Figure: return (n - 1) % 9 + 1;
    case Formazione::SestineLumira: return (n - 1) % 15 + 1;
    case Formazione::Quindicine:
    case Formazione::QuindicineLibro: break;
    }
    return (n + 14) / 15;
}

// The group kinds: the last K outings of x before X, each followed up to T.
std::vector<int> ContaLetterale(const Archivio& a, int w, Formazione f, int g, std::int32_t X, std::int32_t T, int K,
                                int L, bool zero, int x) {
    // Counts are indexed by the number itself, so one walk serves all members of the group.
    // Entries outside the group stay 0.
    std::vector<int> conta(91, 0);
    auto inG = [&](int m) { return Classe(f, m) == g; };
    auto haG = [&](std::int32_t d) {
        for (int q = 0; q < 5; ++q)
            if (inG(metodiprova::Num(a, d, w, q))) return true;
        return false;
    };
    auto credita = [&](std::int32_t d) {
        for (int q = 0; q < 5; ++q)
            if (inG(metodiprova::Num(a, d, w, q))) ++conta[static_cast<std::size_t>(metodiprova::Num(a, d, w, q))];
    };
    int uscite = 0;
    // The walk goes back from the newest outing and stops after K of them. The row's own draw X is
    // skipped, so a number's present outing does not count for its own row.
    for (std::int32_t E = X; E >= 1 && uscite < K; --E) {
        if (E == X || !metodiprova::Esce(a, E, w, x)) continue;
        ++uscite;
        // The outing draw itself credits the other group numbers but not x. The search then goes
        // back to the nearest draw with a group number and credits that one draw only.
        if (zero) {
            for (int q = 0; q < 5; ++q) {
                const int m = metodiprova::Num(a, E, w, q);
                if (m != x && inG(m)) ++conta[static_cast<std::size_t>(m)];
            }
            for (int s = 1; s <= 100 && E - s >= 1; ++s) {
                // With a limit L the distances above L are passed over and the search ends after
                // 3, so only the first L draws back can credit anything. Without a limit it can go
                // back 100 draws.
                if (L > 0 && s > 3) break;
                if (L > 0 && s > L) continue;
                if (haG(E - s)) {
                    credita(E - s);
                    break;
                }
            }
        }
        for (int s = 1;; ++s) {
            // An outing whose follow-up runs past the end draw is still open, so it gives its
            // place among the K back and an older outing is read instead. Credits already given by
            // the backward search stay.
            if (E + s > T) {
                --uscite;
                break;
            }
            // This comes after the test on T, so an unanswered outing under a limit is complete
            // only once the fourth draw after it exists. With L = 1 and E = 10, T = 13 leaves it
            // open and T = 14 closes it. A group draw found within the limit closes it at once.
            if (L > 0 && s > 3) break;
            if (L > 0 && s > L) continue;
            if (haG(E + s)) {
                credita(E + s);
                break;
            }
        }
    }
    return conta;
}

// The book: member m on its decina over the last K completed outings of x before X, up to X.
int ContaLibroLetterale(const Archivio& a, int w, std::int32_t X, int K, int L, int x, int m) {
    // The search depends on the decina of m, so two members of the same quindicina can need
    // different draws. That is why this walk is made for each member, unlike the group one.
    const int decina = (m + 9) / 10;
    int conta = 0, completate = 0;
    for (std::int32_t Y = X - 1; Y >= 1 && completate < K; --Y) {
        if (!metodiprova::Esce(a, Y, w, x)) continue;
        for (std::int32_t Z = Y + 1;; ++Z) {
            // The limit is the row's draw X, not the end of the period. An outing that gets this
            // far is left without adding to completate, so it does not use up one of the K.
            if (Z > X) break;
            // Under a limit an outing without an answer closes at the fourth draw after it and
            // uses one of the K with no count. As the test on X comes first, that fourth draw must
            // not lie beyond X.
            if (L > 0 && Z - Y == 4) {
                ++completate;
                break;
            }
            if (L > 0 && Z - Y > L) continue;
            if (metodiprova::HaDecina(a, Z, w, decina)) {
                // The first draw with the decina closes the outing whether or not it holds m
                // itself; the count grows only when it does.
                conta += metodiprova::Esce(a, Z, w, m) ? 1 : 0;
                ++completate;
                break;
            }
        }
    }
    return conta;
}

// Checks every cell against the two literal counts, then the delay and imbalance of each column.
// The cases run through all the kinds, limits of 0 to 3 draws and both states of AnalisiZero for
// the group kinds.
TEST(RiepilogoPR, CountsDelaysAndImbalancesMatchALiteralWalk) {
    for (unsigned seme = 1; seme <= 6; ++seme) {
        const Archivio a = metodiprova::Casuale(90, 30 + 10 * static_cast<int>(seme), seme);
        const rational::seguito::StatoArchivio s(a);
        for (int caso = 0; caso < 12; ++caso) {
            const auto tipo = static_cast<Formazione>(caso % QuanteFormazioni);
            const DatiFormazione dati = DatiDi(tipo);
            const int gruppo =
                dati.PrimoGruppo + (caso * 7 + static_cast<int>(seme)) % (dati.UltimoGruppo - dati.PrimoGruppo + 1);
            // Every third case ends at draw 6. A period of 10 draws would then start at -3, which
            // checks that the list begins at draw 1 and that walks near the first draw stop in
            // time.
            const std::int32_t T = caso % 3 == 0 ? 6 : 40 + caso * 4;
            const int w = 1 + (caso + static_cast<int>(seme)) % 3;
            auto p = Parametri(tipo, gruppo, T, 10);
            p.Ruota = w;
            // With every number listed and the drawn order kept, each draw gives exactly five rows
            // and row i is position i % 5 of draw primo + i / 5. The checks below rely on this to
            // find the number of a row, so sorting or separator rows would break them.
            p.Tutti90 = true;
            p.NumeriOrdinati = false;
            // Over the twelve cases this takes each value from 1 to 12 once, so it goes past 9,
            // where the percentage scale changes step.
            p.Volte = 1 + (caso * 5) % 12;
            p.LimiteColpi = caso % 4;
            p.AnalisiZero = tipo != Formazione::QuindicineLibro && caso % 2 == 1;
            p.SegnalazioneO = p.SegnalazioneV = 1000;
            const Riepilogo r = CalcolaRiepilogo(s, p);
            // Repeats the clamp on the start of the period: T = 6 gives draws 1 to 6 and so 30
            // rows.
            const std::int32_t primo = std::max(1, T - 9);
            ASSERT_EQ(r.Tabulato.size(), static_cast<std::size_t>(5 * (T - primo + 1)));
            for (std::size_t i = 0; i < r.Tabulato.size(); ++i) {
                const std::int32_t X = primo + static_cast<std::int32_t>(i / 5);
                const int x = metodiprova::Num(a, X, w, static_cast<int>(i % 5));
                std::vector<int> lett;
                if (x > 0 && tipo != Formazione::QuindicineLibro)
                    lett = ContaLetterale(a, w, tipo, gruppo, X, T, p.Volte, p.LimiteColpi, p.AnalisiZero, x);
                for (std::size_t k = 0; k < r.Membri.size(); ++k) {
                    const int m = r.Membri[k];
                    const int atteso = x == 0 ? 0
                                       : tipo == Formazione::QuindicineLibro
                                           ? ContaLibroLetterale(a, w, X, p.Volte, p.LimiteColpi, x, m)
                                           : lett[static_cast<std::size_t>(m)];
                    EXPECT_EQ(r.Tabulato[i].Membri[k].Valore, rational::seguito::PercentualeTabulato(atteso))
                        << "seed " << seme << " case " << caso << " draw " << X << " x " << x << " m " << m;
                }
            }
            for (std::size_t k = 0; k < r.Membri.size(); ++k) {
                const int m = r.Membri[k];
                // A draw the wheel did not draw (Bari's whole wheel of zeros) counts for nothing.
                const auto estratta = [&](std::int32_t E) { return metodiprova::Num(a, E, w, 0) != 0; };
                // The value -1 remains when the member is not found between T and T - 500. Only
                // draws held on the wheel add to lette, so an outing in the latest of them gives
                // 0.
                int ritardo = -1;
                for (std::int32_t E = T, lette = 0; E >= std::max(1, T - 500); --E) {
                    if (!estratta(E)) continue;
                    if (metodiprova::Esce(a, E, w, m)) {
                        ritardo = lette;
                        break;
                    }
                    ++lette;
                }
                int presenze = 0, assenze = 0;
                // The walk ends at the 36th outing or at draw 1, whichever comes first. Draws
                // older than that outing add nothing to assenze.
                for (std::int32_t E = T; E >= 1 && presenze < 36; --E)
                    if (estratta(E)) (metodiprova::Esce(a, E, w, m) ? presenze : assenze)++;
                EXPECT_EQ(r.Sommario[RigaRitardo].Membri[k].Testo, std::to_string(ritardo));
                EXPECT_EQ(r.Sommario[RigaScompenso].Membri[k].Valore, 17 * presenze - assenze);
            }
        }
    }
}

// The listing, the marks and the first two summary rows as the steps read, over literal counts.
struct RigaLetterale {
    std::string Data, Numero;
    std::vector<std::string> Testi;
    // Holds the percentage only where it is shown. Cells with "S", "-" or a blank keep 0, so a
    // value hidden by the display minimum stays out of the marks, maxima and sums.
    std::vector<int> Valori;
    // True where the column's member is the row's own number; these are the rows at which a reset
    // restarts the column.
    std::vector<bool> Rosse;
};

// Works in three passes whose order matters: first all rows with their values, then the stars by
// row, then for each column the sum, the stars by maximum and the count of stars. The last two
// parameters receive the first two summary rows, one text per member.
std::vector<RigaLetterale> ListaLetterale(const Archivio& a, const ParametriRiepilogo& p,
                                          std::vector<std::string>& segnalati, std::vector<std::string>& somme) {
    const int w = p.Ruota;
    const std::int32_t T = p.Periodo.Fine;
    // Collected in rising order, which is the column order the cells are compared in.
    std::vector<int> membri;
    for (int m = 1; m <= 90; ++m)
        if (Classe(p.Tipo, m) == p.Gruppo) membri.push_back(m);
    const std::size_t q = membri.size();
    auto inG = [&](int x) { return Classe(p.Tipo, x) == p.Gruppo; };
    std::vector<RigaLetterale> righe;
    auto vuota = [&](std::string data, std::string numero) {
        return RigaLetterale{std::move(data), std::move(numero), std::vector<std::string>(q, " "),
                             std::vector<int>(q, 0), std::vector<bool>(q, false)};
    };
    std::string ultima;
    // Gives the date on the first row of a draw and a blank afterwards. It may also add a
    // separator row to the list, so it has to be called before the row it dates is added;
    // otherwise the separator would land after that row.
    auto regolaData = [&](const std::string& d) -> std::string {
        if (d == ultima) return " ";
        if (p.SeparazioneRighe && !righe.empty()) righe.push_back(vuota(" ", " "));
        ultima = d;
        return d;
    };
    for (std::int32_t X = std::max(1, p.Periodo.Inizio); X <= T; ++X) {
        std::vector<int> n;
        for (int k = 0; k < 5; ++k) n.push_back(metodiprova::Num(a, X, w, k));
        const char* r = a[static_cast<std::size_t>(X - 1)].Data;
        const std::string data = std::string(r, 2) + "/" + std::string(r + 2, 2) + "/" + std::string(r + 4, 4);
        // A draw without a group number is handled apart and goes no further: it is skipped, shown
        // as a dash, or listed in full with blank cells. It adds its own separator because it does
        // not pass through regolaData.
        if (!p.Tutti90 && std::none_of(n.begin(), n.end(), inG)) {
            if (!p.EstrazioniVuote) continue;
            if (p.SeparazioneRighe && !righe.empty()) righe.push_back(vuota(" ", " "));
            if (p.VediTuttiNumeri) {
                if (p.NumeriOrdinati) std::sort(n.begin(), n.end());
                for (int k = 0; k < 5; ++k)
                    righe.push_back(vuota(k == 0 ? data : " ", std::to_string(n[static_cast<std::size_t>(k)])));
            } else {
                righe.push_back(vuota(data, " -"));
            }
            continue;
        }
        if (p.NumeriOrdinati) std::sort(n.begin(), n.end());
        for (const int x : n) {
            // Such a number gets at most a plain row with blank cells. The date rule is called
            // only when the row is really added, so a skipped number does not use up the date of
            // its draw.
            if (!p.Tutti90 && !inG(x)) {
                if (p.VediTuttiNumeri) {
                    std::string d = regolaData(data);
                    righe.push_back(vuota(d, std::to_string(x)));
                }
                continue;
            }
            std::string d = regolaData(data);
            RigaLetterale riga = vuota(d, (x < 10 ? " " : "") + std::to_string(x));
            // The group walk receives both X and T: outings are taken before the row's draw, but
            // their follow-ups may lie after it, up to the end of the period. For the book this
            // vector is only a filler of zeros.
            const auto lett =
                x > 0 && p.Tipo != Formazione::QuindicineLibro
                    ? ContaLetterale(a, w, p.Tipo, p.Gruppo, X, T, p.Volte, p.LimiteColpi, p.AnalisiZero, x)
                    : std::vector<int>(91, 0);
            for (std::size_t k = 0; k < q; ++k) {
                const int m = membri[k];
                const int Q = x == 0 ? 0
                              : p.Tipo == Formazione::QuindicineLibro
                                  ? ContaLibroLetterale(a, w, X, p.Volte, p.LimiteColpi, x, m)
                                  : lett[static_cast<std::size_t>(m)];
                // A count of 9 gives 90 and one of 10 gives 91: from there each further count adds
                // one point instead of ten.
                const int R = Q <= 9 ? 10 * Q : Q + 81;
                // A count of 0 is "S" even when the display minimum is 0, while "-" means a count
                // that exists but is too small to show.
                if (Q <= 0) riga.Testi[k] = "S";
                else if (R < p.PercentualeVisualizzazione) riga.Testi[k] = "-";
                else {
                    riga.Testi[k] = (R < 10 ? " " : "") + std::to_string(R) + " %";
                    riga.Valori[k] = R;
                }
                riga.Rosse[k] = m == x;
            }
            righe.push_back(std::move(riga));
        }
    }
    for (auto& r : righe) {
        const int t = *std::max_element(r.Valori.begin(), r.Valori.end());
        // With a threshold of 0 even blank and separator rows pass, so their cells are starred as
        // well. This pass runs before the column one, which looks for the star to avoid adding a
        // second.
        if (t >= p.SegnalazioneO)
            for (std::size_t k = 0; k < q; ++k)
                if (r.Valori[k] >= p.SegnalazioneO) r.Testi[k] = "*" + r.Testi[k];
    }
    segnalati.assign(q, "");
    somme.assign(q, "");
    for (std::size_t k = 0; k < q; ++k) {
        long somma = 0;
        int massimo = 0, conta = 0;
        for (const auto& r : righe) {
            // The value is added before the reset is tested, so on a red row the member loses that
            // row's value together with the earlier ones. The maximum is not reset and covers the
            // whole column, including rows above the red one.
            somma += r.Valori[k];
            massimo = std::max(massimo, r.Valori[k]);
            if (r.Rosse[k] && p.ResetSegnalazioni) somma = 0;
        }
        // Every cell equal to the column maximum is starred, ties included. With a threshold of 0
        // a column of zeros has them all starred.
        if (massimo >= p.SegnalazioneV)
            for (auto& r : righe)
                if (r.Valori[k] == massimo && r.Testi[k][0] != '*') r.Testi[k] = "*" + r.Testi[k];
        // The count needs a loop of its own because the maximum, and so the column stars, are
        // known only after the first one. It includes the stars of both kinds, and a star on a red
        // row is cleared along with those above it.
        for (const auto& r : righe) {
            if (r.Testi[k][0] == '*') ++conta;
            if (r.Rosse[k] && p.ResetSegnalazioni) conta = 0;
        }
        // The sum after any reset decides for both rows, so a column is shown or blanked in the
        // two together.
        const bool mostrata = somma >= p.SommaMinima;
        segnalati[k] = mostrata ? std::to_string(conta) : " ";
        somme[k] = mostrata ? std::to_string(somma) : " ";
    }
    return righe;
}

// Draws the options at random so that they meet in combinations the hand-worked tests do not
// reach. Whole texts are compared, which checks padding, blanks and stars as well as the values.
TEST(RiepilogoPR, ListingMarksAndSumsMatchALiteralWalk) {
    std::mt19937 rng(2026);
    for (unsigned seme = 1; seme <= 4; ++seme) {
        const Archivio a = metodiprova::Casuale(80, 30 + 15 * static_cast<int>(seme), seme + 10);
        const rational::seguito::StatoArchivio s(a);
        for (int caso = 0; caso < 24; ++caso) {
            const auto tipo = static_cast<Formazione>(rng() % QuanteFormazioni);
            const DatiFormazione dati = DatiDi(tipo);
            auto p = Parametri(
                tipo,
                dati.PrimoGruppo +
                    static_cast<int>(rng() % static_cast<unsigned>(dati.UltimoGruppo - dati.PrimoGruppo + 1)),
                caso % 4 == 0 ? 8 : 30 + static_cast<std::int32_t>(rng() % 50), 1 + static_cast<int>(rng() % 15));
            p.Ruota = 1 + static_cast<int>(rng() % 2);
            p.Volte = 1 + static_cast<int>(rng() % 20);
            p.LimiteColpi = static_cast<int>(rng() % 4);
            p.AnalisiZero = tipo != Formazione::QuindicineLibro && rng() % 2;
            p.Tutti90 = rng() % 5 == 0;
            p.EstrazioniVuote = rng() % 2;
            p.VediTuttiNumeri = rng() % 2;
            p.NumeriOrdinati = rng() % 2;
            p.SeparazioneRighe = rng() % 2;
            p.ResetSegnalazioni = rng() % 2;
            // The display minimum, both thresholds and the minimum sum can each come out as 0, the
            // value at which blank cells are starred and every column is shown.
            p.PercentualeVisualizzazione = 10 * static_cast<int>(rng() % 5);
            p.SegnalazioneO = 10 * static_cast<int>(rng() % 8);
            p.SegnalazioneV = 10 * static_cast<int>(rng() % 8);
            p.SommaMinima = static_cast<int>(rng() % 3) * 40;
            std::vector<std::string> segnalati, somme;
            const auto attese = ListaLetterale(a, p, segnalati, somme);
            const Riepilogo r = CalcolaRiepilogo(s, p);
            ASSERT_EQ(r.Tabulato.size(), attese.size()) << "seed " << seme << " case " << caso;
            for (std::size_t i = 0; i < attese.size(); ++i) {
                EXPECT_EQ(r.Tabulato[i].Data.Testo, attese[i].Data) << "case " << caso << " row " << i;
                EXPECT_EQ(r.Tabulato[i].Numero.Testo, attese[i].Numero) << "case " << caso << " row " << i;
                EXPECT_EQ(Testi(r.Tabulato[i]), attese[i].Testi) << "case " << caso << " row " << i;
            }
            EXPECT_EQ(Testi(r.Sommario[RigaDeiSegnalati]), segnalati) << "case " << caso;
            EXPECT_EQ(Testi(r.Sommario[RigaSomma]), somme) << "case " << caso;
        }
    }
}

// The expected rows come from calling the summary for each wheel and group in turn and keeping the
// columns it shows. The recapitulation must give the same rows in the same order.
TEST(Ricapitolo, SameRowsAsTheSummaryPerWheelAndGroupAndStopsAfterTheWheel) {
    const Archivio a = metodiprova::Casuale(120, 90, 3);
    const rational::seguito::StatoArchivio s(a);
    for (const auto tipo : {Formazione::Cadenze, Formazione::QuindicineLibro}) {
        // The group 0 and the default wheel are placeholders replaced in each copy q; the period,
        // draws 101 to 110, and the minimum sum are shared by all calls.
        auto p = Parametri(tipo, 0, 110, 10);
        p.SommaMinima = 20;
        std::vector<RigaRicapitolo> attese;
        const DatiFormazione dati = DatiDi(tipo);
        for (const int w : {1, 2, 3}) {
            for (int g = dati.PrimoGruppo; g <= dati.UltimoGruppo; ++g) {
                auto q = p;
                q.Ruota = w;
                q.Gruppo = g;
                // Each member column whose "Somma val." the summary shows, in column order.
                const Riepilogo r = CalcolaRiepilogo(s, q);
                for (std::size_t k = 0; k < r.Membri.size(); ++k)
                    if (r.Sommario[RigaSomma].Membri[k].Testo != " ")
                        attese.push_back({w, r.Membri[k], r.Sommario[RigaDeiSegnalati].Membri[k],
                                          r.Sommario[RigaSomma].Membri[k], r.Sommario[RigaRitardo].Membri[k],
                                          r.Sommario[RigaScompenso].Membri[k]});
            }
            // At this point attese holds the rows of wheel 1 alone, which is just what a run
            // stopped during its first wheel must return. Moving this block after the loop would
            // compare it with all three wheels.
            if (w == 1) {
                int passi = 0;
                const Ricapitolo fermato = CalcolaRicapitolo(
                    s, p, {1, 2, 3}, [] { return true; }, [&](int k) { passi = k; });
                EXPECT_TRUE(fermato.Fermato);
                // passi keeps the last progress value received. It equals the number of groups, so
                // the whole wheel was worked through although the stop was asked from the start.
                EXPECT_EQ(passi, dati.UltimoGruppo - dati.PrimoGruppo + 1);
                ASSERT_EQ(fermato.Righe.size(), attese.size());
                for (std::size_t i = 0; i < attese.size(); ++i)
                    EXPECT_EQ(CelleRicapitolo(fermato.Righe[i]), CelleRicapitolo(attese[i]));
                // A stop asked once, in the middle of the wheel, still lets every group of it finish
                // whole and then ends the run.
                int chieste = 0;
                // The request is true on the second call only and false again afterwards, so the
                // run has to remember it until the wheel ends.
                const Ricapitolo unaVolta = CalcolaRicapitolo(s, p, {1, 2, 3}, [&] { return ++chieste == 2; });
                EXPECT_TRUE(unaVolta.Fermato);
                ASSERT_EQ(unaVolta.Righe.size(), attese.size());
                for (std::size_t i = 0; i < attese.size(); ++i)
                    EXPECT_EQ(CelleRicapitolo(unaVolta.Righe[i]), CelleRicapitolo(attese[i]));
            }
        }
        const Ricapitolo ric = CalcolaRicapitolo(s, p, {1, 2, 3});
        EXPECT_FALSE(ric.Fermato);
        ASSERT_EQ(ric.Righe.size(), attese.size());
        // Guards the comparison below: two empty lists would agree and prove nothing.
        ASSERT_FALSE(attese.empty());
        for (std::size_t i = 0; i < attese.size(); ++i) {
            // The wheel is compared on its own because the cells do not contain it, as the six
            // expected at the end show.
            EXPECT_EQ(ric.Righe[i].Ruota, attese[i].Ruota);
            EXPECT_EQ(ric.Righe[i].Numero, attese[i].Numero);
            EXPECT_EQ(CelleRicapitolo(ric.Righe[i]), CelleRicapitolo(attese[i]));
        }
    }
    RigaRicapitolo r;
    r.Numero = 7;
    r.Segnalati.Testo = "2";
    r.Somma.Testo = "150";
    r.Ritardo.Testo = "-1";
    r.Scompenso = {"-7", -7, ColoreRosso, true};
    // The texts are padded on the left to fixed widths: 2 for the number, 3 for the signals, 7 for
    // the sum and 3 for the delay. The imbalance is left as it is. The last cell equals 10000 - 7
    // written in six digits, a form in which negative values come before positive ones when
    // compared as text.
    EXPECT_EQ(CelleRicapitolo(r), (std::vector<std::string>{" 7", "  2", "    150", " -1", "-7", "009993"}));
}

} // namespace segnalazioni_prova
