// The SuperEnalotto books against a literal walk of their loops on small random archives, and the
// lists, grid, pairings, sums, tendency and forecast maps on small hand-made books.
#include "common/Lotto.h"
#include "LibroProva.h"
#include "rational/books/ListeLibro.h"
#include "rational/followup/Prodotti.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

namespace {

using namespace rational::libri;
using common::TabellaEstrazioni;
namespace seguito = rational::seguito;

// Valori is one flat run of six numbers per draw, so the push order is the archive's layout: draw
// d takes places (d - 1) * 6 to (d - 1) * 6 + 5. Marking each draw valid and setting Inizio to 1
// puts the whole vector in the archive. The narrowing to eight bits loses nothing for Lotto
// numbers, which end at 90.
TabellaEstrazioni Tabella(const std::vector<std::array<int, 6>>& estrazioni) {
    TabellaEstrazioni t;
    t.Ruote = 1;
    t.Posizioni = 6;
    t.Inizio = 1;
    t.Fine = static_cast<std::int32_t>(estrazioni.size());
    t.Valida.assign(estrazioni.size(), 1);
    for (const auto& e : estrazioni)
        for (int x : e) t.Valori.push_back(static_cast<std::uint8_t>(x));
    return t;
}

// Draws of six different numbers. The difference matters to the reference below, which forms an
// ambo from each pair of places: a repeated number would count as an ambo with itself. The caller
// owns the generator, so successive calls continue one reproducible sequence.
std::vector<std::array<int, 6>> Casuale(std::mt19937& rng, int quante) {
    std::vector<std::array<int, 6>> v;
    std::uniform_int_distribution<int> num(1, 90);
    for (int d = 0; d < quante; ++d) {
        std::array<int, 6> e{};
        for (int p = 0; p < 6; ++p) {
            int x;
            // Redraws until the number is new among the p places already filled. Only those are
            // searched, since the places after them still hold the initial zeros.
            do x = num(rng);
            while (std::find(e.begin(), e.begin() + p, x) != e.begin() + p);
            e[static_cast<std::size_t>(p)] = x;
        }
        v.push_back(e);
    }
    return v;
}

// ---- The book's loops as written, draw by draw (kept here only, as the reference).

struct Letterale {
    // Keyed by (number that came out, number that followed). Cells never hit have no entry, so a
    // comparison must drop zero counts from the other side.
    std::map<std::pair<int, int>, std::int32_t> Primi; // the shown cells
    std::map<std::tuple<int, int, int>, std::int32_t> Ambi;
    std::array<std::int32_t, 91> Massimo{};
};

// For each number n the walk goes back from the end draw over n's outings, and from each outing
// searches forward, group by group, for the first draw with a number of that group. A group closes
// after volte cases. The ambi come from the draw right after the outing and have their own count
// of outings.
Letterale LibroLetterale(const std::vector<std::array<int, 6>>& a, FamigliaLibro f, std::int32_t fine, int volte,
                         int limite) {
    // The two decine searched for each compared quindicina, by pass: row k, column p - 1.
    // Neighbouring quindicine share one, as 1 and 2 share decina 2, so one hit can be counted
    // under two values of k.
    static constexpr int decine[7][2] = {{0, 0}, {1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 8}, {8, 9}};
    const bool quindicine = f == FamigliaLibro::Quindicine;
    const int gruppi = quindicine ? 6 : 15;
    std::map<std::tuple<int, int, int>, std::int32_t> primi; // (n, x, k)
    // 91 cubed is 753571 counters, about 3 MB, hence the heap and not the stack. The empty braces
    // zero them, which the counting relies on, and the delete near the end of the function
    // releases them.
    std::array<std::int32_t, 91 * 91 * 91> *ambi = new std::array<std::int32_t, 91 * 91 * 91>{};
    Letterale l;
    std::array<int, 91> uscite{};
    auto esce = [&](std::int32_t i, int n) { return std::find(a[i - 1].begin(), a[i - 1].end(), n) != a[i - 1].end(); };
    // One backward pass for n. p chooses the decina of each compared quindicina and has no effect
    // on the sestine. casi belongs to the caller, who decides when the counts start again.
    auto passo = [&](int n, int p, std::vector<std::array<int, 16>>& casi) {
        for (std::int32_t i = fine; i >= 1; --i) {
            bool tutti = true;
            for (int k = 1; k <= gruppi; ++k) tutti = tutti && casi[n][k] >= volte;
            // Stops once each group has its cases. With volte 0 this holds before the first draw
            // is looked at, so the book stays empty. The ambi are not cut short: an outing adds at
            // most one case to a group, so uscite has reached volte by the time the groups have.
            if (tutti) break;
            if (!esce(i, n)) continue;
            // Ambi are counted in the first pass alone. The quindicine walk each number twice, and
            // without this test the second pass could go on adding ambi where the first had
            // stopped short of volte.
            if (p == 1 && uscite[n] < volte) {
                ++uscite[n];
                if (i == fine) {
                    // An outing in the end draw has no next draw inside the range, so it is taken
                    // back and does not use up one of the volte outings.
                    --uscite[n];
                } else {
                    const auto& s = a[i]; // draw i + 1
                    for (int x = 0; x < 5; ++x)
                        for (int y = x + 1; y < 6; ++y) {
                            auto& c = (*ambi)[static_cast<std::size_t>((n * 91 + s[x]) * 91 + s[y])];
                            ++c;
                            l.Massimo[n] = std::max(l.Massimo[n], c);
                            // The mirrored cell gets the same count, so the final scan, which
                            // reads only x < y, finds the ambo in whatever order its numbers were
                            // drawn. The two cells stay equal, which is why the maximum needs to
                            // look at one of them only.
                            ++(*ambi)[static_cast<std::size_t>((n * 91 + s[y]) * 91 + s[x])];
                        }
                }
            }
            if (i == fine) continue;
            for (int k = 1; k <= gruppi; ++k) {
                if (casi[n][k] >= volte) continue;
                int colpo = 0;
                for (std::int32_t m = i + 1;; ++m) {
                    // Running past the end draw leaves the case open: nothing is added to casi,
                    // and an earlier outing may still fill the group.
                    if (m > fine) break;
                    if (limite) {
                        // A limited search without a hit closes as a case only when a fourth draw
                        // exists, whatever the limit. With limite 1 and an outing at fine - 4,
                        // draw fine - 3 is examined, the next two are passed over and draw fine
                        // closes the case. From fine - 3 the search reaches fine + 1 first and no
                        // case is counted.
                        if (++colpo > 3) {
                            ++casi[n][k];
                            break;
                        }
                        if (colpo > limite) continue;
                    }
                    bool uno = false;
                    for (int x : a[m - 1]) {
                        // For the quindicine the target is a decina, so the numbers hit may lie
                        // outside quindicina k; they are filtered out when the walk is over.
                        const bool membro = quindicine ? common::Decina(x) == decine[k][p - 1] : common::SestinaLumira(x) == k;
                        if (!membro) continue;
                        ++primi[{n, x, quindicine ? k : 0}];
                        // The loop goes on through the rest of the draw, so several numbers of the
                        // group each gain a count while the draw closes a single case.
                        uno = true;
                    }
                    if (uno) {
                        ++casi[n][k];
                        break;
                    }
                }
            }
        }
    };
    std::vector<std::array<int, 16>> casi(91);
    if (quindicine) {
        for (int q = 1; q <= 6; ++q)
            for (int p = 1; p <= 2; ++p) {
                // The cases restart for each decina, so each of the two passes gets its own volte
                // cases. Carrying them over would leave the second decina with groups already
                // closed.
                casi.assign(91, {});
                for (int n = 1; n <= 90; ++n)
                    if (common::Quindicina(n) == q) passo(n, p, casi);
            }
    } else {
        for (int n = 1; n <= 90; ++n) passo(n, 1, casi);
    }
    for (const auto& [chiave, v] : primi) {
        const auto [n, x, k] = chiave;
        // Keeps a number only under its own quindicina, which removes the double counting of
        // shared decine. A draw with 12 and 18 counts both for k = 1 in pass 2 and for k = 2 in
        // pass 1; 12 is kept from the first and 18 from the second.
        if (!quindicine || common::Quindicina(x) == k) l.Primi[{n, x}] = v;
    }
    for (int n = 1; n <= 90; ++n)
        for (int x = 1; x <= 90; ++x)
            for (int y = x + 1; y <= 90; ++y)
                if (const auto v = (*ambi)[static_cast<std::size_t>((n * 91 + x) * 91 + y)]) l.Ambi[{n, x, y}] = v;
    delete ambi;
    return l;
}

// The fixed seed makes a failure repeatable. The ends include 1, where no outing has a next draw
// and both sides must be empty, and 45, the full archive. Volte runs from 0 to 4 and the limit
// from 0, meaning none, to 3.
TEST(LibroCasuale, BothBooksAgreeWithTheLiteralWalk) {
    std::mt19937 rng(42101);
    for (int prova = 0; prova < 16; ++prova) {
        const auto a = Casuale(rng, 45);
        for (FamigliaLibro f : {FamigliaLibro::Quindicine, FamigliaLibro::SestineLumira}) {
            const SorgenteLibro s(Tabella(a), f);
            for (std::int32_t fine : {1, 2, 20, 45}) {
                ParametriLibro p;
                p.Fine = fine;
                p.Volte = prova % 5 == 0 ? 0 : 1 + prova % 4;
                p.LimiteColpi = prova % 4;
                const Libro l = CalcolaLibro(s, p);
                const Letterale atteso = LibroLetterale(a, f, fine, p.Volte, p.LimiteColpi);
                std::map<std::pair<int, int>, std::int32_t> primi;
                std::map<std::tuple<int, int, int>, std::int32_t> ambi;
                for (int n = 1; n <= 90; ++n) {
                    // Zero cells are skipped because the reference holds only cells that were hit;
                    // a stored 0 would make the maps differ.
                    for (int x = 1; x <= 90; ++x)
                        if (l.Conteggio(n, x)) primi[{n, x}] = l.Conteggio(n, x);
                    for (const auto& am : l.Ambi[static_cast<std::size_t>(n)]) ambi[{n, am.A, am.B}] = am.Volte;
                }
                ASSERT_EQ(primi, atteso.Primi) << prova << " end " << fine;
                ASSERT_EQ(ambi, atteso.Ambi) << prova << " end " << fine;
                ASSERT_EQ(l.MassimoAmbo, atteso.Massimo) << prova << " end " << fine;
            }
        }
    }
}

TEST(LibroCasi, JollyIsNoOutingAndThreeOfTheDecinaEachGain) {
    // Draw 2 brings 11, 12 and 19 of decina 2 after 1's outing; the search for decina 1 reaches the
    // end draw itself, whose own 1 is never examined (its next draw adds no ambo).
    const auto t = Tabella({{1, 40, 50, 60, 70, 80}, {11, 12, 19, 41, 61, 81}, {1, 2, 3, 4, 5, 6}});
    const SorgenteLibro s(t, FamigliaLibro::Quindicine);
    ParametriLibro p;
    p.Fine = 3;
    const Libro l = CalcolaLibro(s, p);
    for (int x : {11, 12, 19}) EXPECT_EQ(l.Conteggio(1, x), 1) << x;
    EXPECT_EQ(l.Conteggio(1, 2), 1);
    // The six numbers of draw 2 form 6 * 5 / 2 = 15 ambi, each seen once, so the maximum is 1.
    EXPECT_EQ(l.Ambi[1].size(), 15u);
    EXPECT_EQ(l.MassimoAmbo[1], 1);
    // By sestina: 16 then 1 counts (16, 1) in sestina 1.
    const SorgenteLibro ss(Tabella({{16, 40, 50, 60, 70, 80}, {1, 12, 19, 41, 61, 81}}), FamigliaLibro::SestineLumira);
    // The second archive has only two draws, so the end must move back from 3 before p is used
    // again.
    p.Fine = 2;
    EXPECT_EQ(CalcolaLibro(ss, p).Conteggio(16, 1), 1);
    // The highest count whose percentage does not pass the one given. Counts below 10 are worth
    // ten points each and from 10 on 81 plus the count: 75 falls back to 7 (70 %), 95 is exactly
    // 14, and 150 stops at 18 (99 %).
    EXPECT_EQ(ClasseNonOltre(75), 7);
    EXPECT_EQ(ClasseNonOltre(95), 14);
    EXPECT_EQ(ClasseNonOltre(150), 18);
    EXPECT_EQ(ClasseNonOltre(5), 0);
}

// ---- Lists on hand-made books.

using libroprova::Fatto;

TEST(LibroListe, TabulatoLayoutAndScale) {
    // The four counts stand on both sides of the change of scale: 9 gives 90, 10 gives 91, 19
    // gives 100 and 27 gives 108. A count of zero prints as S.
    const Libro l = Fatto(FamigliaLibro::Quindicine, {{1, 2, 9}, {1, 3, 10}, {1, 4, 19}, {1, 5, 27}});
    const auto righe = RigheTabulato(l);
    EXPECT_EQ(righe[0], "Probabilità d'uscita dei numeri da  1 a 15 ");
    EXPECT_EQ(righe[2], " 1)   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  ");
    EXPECT_EQ(righe[3], "     --  --  --  --  --  --  --  --  --  --  --  --  --  --  --");
    EXPECT_EQ(righe[4], "      S  90  91 100 108   S   S   S   S   S   S   S   S   S   S   %");
    EXPECT_EQ(righe[6], " 1)  16  17  18  19  20  21  22  23  24  25  26  27  28  29  30  ");
    // After the two headings, each of the six compared groups takes four lines, so the closing
    // rule of number 1 stands at 2 + 6 * 4. The sestine have fifteen groups, which puts theirs at
    // 2 + 60.
    EXPECT_EQ(righe[2 + 24], "     ==========================================================");
    // 6 groups x (2 headings + 15 numbers x 26 lines + 2 closing lines).
    EXPECT_EQ(righe.size(), 6u * (2 + 15 * 26 + 2));
    const auto sestine = RigheTabulato(Fatto(FamigliaLibro::SestineLumira, {}));
    EXPECT_EQ(sestine[0], "Superenalotto probabilità d'uscita dei numeri in sestina lumira  1");
    // The list differs from the report in the sestine's headings alone.
    const auto mostrate = RigheTabulatoMostrate(Fatto(FamigliaLibro::SestineLumira, {}));
    ASSERT_EQ(mostrate.size(), sestine.size());
    for (std::size_t i = 0; i < sestine.size(); ++i) {
        if (mostrate[i] != sestine[i]) {
            EXPECT_EQ(sestine[i].find("Superenalotto probabilità d'uscita dei numeri in sestina lumira  "), 0u) << i;
        }
    }
    EXPECT_EQ(mostrate[0], "SuperEnalotto probabilità d'uscita dei numeri in sestina Lumira  1");
    EXPECT_EQ(RigheTabulatoMostrate(Fatto(FamigliaLibro::SestineLumira, {}), "BARI")[0],
              "BARI Probabilità d'uscita dei numeri in sestina Lumira  1");
    EXPECT_EQ(RigheTabulatoMostrate(l), righe) << "the quindicine show their report's lines";
    EXPECT_EQ(sestine[2], " 1)   1  16  31  46  61  76  ");
    EXPECT_EQ(sestine[3], "     --  --  --  --  --  --");
    EXPECT_EQ(sestine[2 + 60], "     ======================================");
}

TEST(LibroListe, AmbataLinesSplitAndEmptyLines) {
    // Number 1 reaches class 7 with 20 numbers: 19 + 80 characters, cut at 66 then 48 a piece.
    std::vector<std::tuple<int, int, int>> celle;
    // The 20 has a higher count than the class asked for and must still be listed: the class is a
    // minimum.
    for (int x = 1; x <= 20; ++x) celle.emplace_back(1, x, x == 20 ? 10 : 7);
    const auto righe = RigheAmbata(Fatto(FamigliaLibro::Quindicine, celle), 7, "15/01/2026");
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0], "Abbinamenti per ambata al 15/01/2026");
    EXPECT_EQ(righe[1], "  ");
    EXPECT_EQ(righe[2], " n. 1 => 70 % con:   1   2   3   4   5   6   7   8   9  10  11  12");
    EXPECT_EQ(righe[2].size(), 66u);
    // The first 66 characters end at the 12, whose closing space is the 67th. That space opens the
    // second piece, so 13 stands right under 1.
    EXPECT_EQ(righe[3], std::string(18, ' ') + "  13  14  15  16  17  18  19  20 ");
    // By sestina every number has its line, in sestina order, also with no number after "% con: ".
    const auto sestine = RigheAmbata(Fatto(FamigliaLibro::SestineLumira, {{16, 1, 10}}), 10, "x");
    ASSERT_EQ(sestine.size(), 92u);
    EXPECT_EQ(sestine[2], " n. 1 => 91 % con: ");
    EXPECT_EQ(sestine[3], " n.16 => 91 % con:   1 ");
    EXPECT_TRUE(RigheAmbata(Fatto(FamigliaLibro::SestineLumira, {}), 0, "x").size() == 2u);
}

TEST(LibroListe, AmboAndRichiami) {
    Libro l = Fatto(FamigliaLibro::Quindicine, {{1, 2, 7}, {2, 1, 7}, {1, 3, 7}, {3, 1, 6}, {1, 20, 9}, {20, 1, 9}});
    EXPECT_EQ(RigheAmbo(l, "d"), (std::vector<std::string>{"Abbinamenti per ambo al d", "  ", NessunRisultato}));
    l.Ambi[5] = {{10, 20, 3}, {11, 30, 3}, {12, 13, 2}};
    // A hand-made book has no maxima, so they are set together with the ambi. Number 5 lists just
    // the ambi that equal its maximum, leaving out 12-13, and number 6, whose best is 2, gets no
    // line.
    l.MassimoAmbo[5] = 3;
    l.Ambi[6] = {{10, 20, 2}};
    l.MassimoAmbo[6] = 2;
    EXPECT_EQ(RigheAmbo(l, "d")[2], " n. 5: 3 volte con 10-20 11-30 ");
    EXPECT_EQ(RigheAmbo(l, "d").size(), 3u);
    // 1 and 2 call each other at 70; 3 calls 1 at 60 only; 20 lies in another quindicina.
    EXPECT_EQ(RigheRichiami(l, 70, "d"),
              (std::vector<std::string>{"Richiami al d", "  ", " n.  1 -  con :   2 ", " n.  2 -  con :   1 "}));
    EXPECT_EQ(RigheRichiami(l, 91, "d"), (std::vector<std::string>{"Richiami al d", "  ", NessunRisultato}));
}

// ---- The grid.

TEST(LibroGriglia, CellsHighlightsAndTypedNumbers) {
    const Libro l = Fatto(FamigliaLibro::Quindicine, {{1, 16, 9}, {1, 17, 9}, {1, 18, 3}, {2, 16, 10}, {5, 30, 1}});
    const auto g = Griglia(&l, FamigliaLibro::Quindicine, 1, 2, false);
    EXPECT_EQ(g.Righe.front(), 1);
    EXPECT_EQ(g.Colonne.front(), 16);
    EXPECT_EQ(g.Celle[0], "90");
    EXPECT_EQ(g.Celle[2], "30");
    // Cells run row by row, fifteen to a row, so index 15 is number 2 against 16.
    EXPECT_EQ(g.Celle[15], "91");
    EXPECT_TRUE(g.Evidenziate[0] && g.Evidenziate[1] && !g.Evidenziate[2]); // both 90 of the row
    EXPECT_FALSE(g.Evidenziate[2 * 15]);                                     // a row of zeros marks nothing
    const auto v = Griglia(&l, FamigliaLibro::Quindicine, 1, 2, true);
    // In column 16 the 91 of number 2 beats the 90 of number 1, while in column 17 the 90 of
    // number 1 has no rival.
    EXPECT_TRUE(v.Evidenziate[15] && !v.Evidenziate[0] && v.Evidenziate[1]); // the column maxima
    EXPECT_EQ(Griglia(nullptr, FamigliaLibro::Quindicine, 1, 1, false).Celle[0], "0");
    // Typed 5, an empty box, 5 again and 95: two equal rows, an empty one, one beyond the table.
    const auto t = GrigliaNumeriScelti(&l, FamigliaLibro::Quindicine, {5, 0, 5, 95}, 2, false);
    EXPECT_EQ(t.Celle[14], "10");
    // An unused row has empty texts, not the 0 of a missing book, and adds nothing to the totals.
    EXPECT_EQ(t.Celle[15 + 14], "");
    EXPECT_EQ(t.Celle[2 * 15 + 14], "10");
    EXPECT_EQ(t.Celle[3 * 15 + 14], "");
    EXPECT_EQ(t.Totali[14], 20); // the shown percentages, not the counts
    EXPECT_TRUE(t.TotaliEvidenziati[14]);
    EXPECT_FALSE(t.TotaliEvidenziati[0]);
    const auto s = Griglia(nullptr, FamigliaLibro::SestineLumira, 15, 15, false);
    EXPECT_EQ(s.Righe, (std::vector<int>{15, 30, 45, 60, 75, 90}));
}

// ---- Probable pairings against the Part's loop on random grids.

std::vector<std::string> ProbabiliLetterali(const seguito::Griglia& g) {
    std::vector<std::string> righe;
    const std::size_t R = g.Righe.size(), C = g.Colonne.size();
    auto cella = [&](std::size_t r, std::size_t c) { return g.Percentuali[r * C + c]; };
    for (std::size_t r = 0; r < R; ++r) {
        if (g.Righe[r] == 0) continue;
        std::string riga = std::to_string(g.Righe[r]) + ": ";
        std::int32_t M = 0;
        for (std::size_t c = 0; c < C; ++c) M = std::max(M, cella(r, c));
        // S starts at a floor and rises to the best value below the maximum, if one lies above
        // that floor. Cells equal to the floor still pair: 70, 50, 0 pairs the 50, while 95, 50,
        // 40 has a floor of 60 and pairs the 95 alone.
        std::int32_t S = M < 90 ? 50 : 60;
        for (std::size_t c = 0; c < C; ++c)
            if (cella(r, c) != M && cella(r, c) > S) S = cella(r, c);
        std::array<bool, 91> elencati{};
        for (std::size_t c = 0; c < C; ++c) {
            // A number already named as another row's heading is skipped together with its
            // column's search. This happens when rows and columns share numbers.
            if (elencati[static_cast<std::size_t>(g.Colonne[c])] || (cella(r, c) != M && cella(r, c) != S)) continue;
            riga += std::to_string(g.Colonne[c]) + ",";
            elencati[static_cast<std::size_t>(g.Colonne[c])] = true;
            // Only a column the row paired brings the other rows of its highest value.
            std::int32_t K = 0;
            // The column's highest value is taken over all the rows, row r and those headed 0
            // included, though a row headed 0 is never named.
            for (std::size_t q = 0; q < R; ++q) K = std::max(K, cella(q, c));
            for (std::size_t q = 0; q < R; ++q)
                if (q != r && g.Righe[q] != 0 && cella(q, c) == K && !elencati[static_cast<std::size_t>(g.Righe[q])]) {
                    riga += std::to_string(g.Righe[q]) + ",";
                    elencati[static_cast<std::size_t>(g.Righe[q])] = true;
                }
        }
        // Drops the last comma, or the space after the colon if nothing was paired. The length
        // test then keeps only rows with a number: "1: 2" has four characters and passes, a bare
        // "1:" has two.
        riga.pop_back();
        if (riga.size() > 3 + (g.Righe[r] >= 10 ? 1 : 0)) righe.push_back(riga);
    }
    return righe;
}

TEST(LibroProbabili, EdgeCasesAndTheLiteralLoop) {
    auto righe = [](std::vector<int> r, std::vector<int> c, std::vector<std::string> celle) {
        GrigliaLibro g;
        g.Righe = std::move(r);
        g.Colonne = std::move(c);
        g.Celle = std::move(celle);
        return RigheProbabiliAbbinamenti(g);
    };
    // 95 with two 60s: floor 60 pairs both; 95 with 50 and 40: only the 95.
    EXPECT_EQ(righe({1, 2}, {16, 17, 18}, {"95", "60", "60", "", "", ""})[0], "1: 16,17,18");
    EXPECT_EQ(righe({1}, {16, 17, 18}, {"95", "50", "40"}), (std::vector<std::string>{"1: 16"}));
    EXPECT_EQ(righe({1}, {16, 17, 18}, {"70", "50", "0"}), (std::vector<std::string>{"1: 16,17"}));
    // An empty row pairs every column; the row's own number may be a column.
    EXPECT_EQ(righe({1}, {1, 2, 3}, {"0", "0", "0"}), (std::vector<std::string>{"1: 1,2,3"}));
    std::mt19937 rng(42105);
    std::uniform_int_distribution<int> v(0, 12);
    for (int prova = 0; prova < 200; ++prova) {
        const int lato = prova % 2 ? 6 : 15;
        GrigliaLibro g;
        for (int i = 0; i < lato; ++i) {
            // One grid in three has the same numbers on rows and columns, which exercises the rule
            // against naming a number twice; the others keep the two sets apart.
            g.Colonne.push_back(prova % 3 ? 16 + i : 1 + i);
            g.Righe.push_back(prova % 5 == 0 && i % 4 == 1 ? 0 : 1 + i);
        }
        // The remainder is taken before the multiplication, so the counts are multiples of 3, from
        // 0 up to 12 at most. So few values make ties frequent, and ties decide which numbers are
        // paired.
        for (int i = 0; i < lato * lato; ++i) g.Celle.push_back(std::to_string(seguito::PercentualeTabulato(v(rng) % (prova % 4 + 2) * 3)));
        ASSERT_EQ(RigheProbabiliAbbinamenti(g), ProbabiliLetterali(g.Valori())) << prova;
    }
}

TEST(LibroSomme, RowsColumnsDeviationsAndSmallestColumns) {
    seguito::Griglia g;
    g.Righe = {1, 16, 31, 46, 61, 76};
    g.Colonne = {2, 17, 32, 47, 62, 77};
    g.Percentuali = {40, 30, 50, 60, 40, 50};
    // The first six values are the first row; the resize fills the other five rows with zeros, and
    // index 6 is then the first cell of the second row.
    g.Percentuali.resize(36, 0);
    g.Percentuali[6] = 10;
    const auto s = seguito::SommeDellaGriglia(g, 270);
    EXPECT_EQ(s.Righe[0], 270);
    EXPECT_EQ(s.Scarti[0], 0);
    EXPECT_EQ(s.Scarti[1], -260);
    EXPECT_EQ(s.Colonne[0], 50);
    EXPECT_EQ(s.Media, 47); // 280 / 6
    // 30 and 40 are not the smallest: the two columns of 30 are both marked... only 30 of column 1.
    EXPECT_EQ(s.ColonneMinime, (std::vector<bool>{false, true, false, false, false, false}));
    g.Percentuali[1] = 40;
    EXPECT_EQ(seguito::SommeDellaGriglia(g, 0).ColonneMinime, (std::vector<bool>{false, true, false, false, true, false}));
    g.Percentuali.assign(36, 0);
    g.Percentuali[0] = 3;
    EXPECT_EQ(seguito::SommeDellaGriglia(g, 0).Media, 0); // 0.5 goes to the even neighbour
    g.Percentuali[0] = 9;
    EXPECT_EQ(seguito::SommeDellaGriglia(g, 0).Media, 2); // 1.5 too
}

// ---- The short-term tendency of the books.

TEST(LibroTendenza, SummaryByQuindicinaTiesAndLaterals) {
    // Draw 3 is the end draw: 7 signals 15 (its best, 80); 15 followed 7's outing at draw 1.
    const auto t = Tabella({{7, 60, 61, 62, 63, 64}, {15, 70, 71, 72, 73, 74}, {7, 80, 81, 82, 83, 84}});
    std::vector<std::int32_t> tab(91 * 91, 0);
    // A count of 8 is 80 %, exactly the threshold set below, so the threshold itself must give a
    // signal.
    tab[7 * 91 + 15] = 8;
    auto data = [](std::int32_t d) { return "0" + std::to_string(d) + "/01/2020"; };
    seguito::OpzioniTendenza o;
    o.Soglia = 80;
    o.Estratti = 6;
    o.Sommario = common::TipoGruppi::Quindicina;
    const auto righe = seguito::TendenzaBreve(tab, t, 1, 3, o, data);
    // The date is that of draw 1, where 7 came out, and 15 fell in the very next draw. The summary
    // adds the neighbour 14 but not 16, which opens the next quindicina.
    EXPECT_EQ(righe, (std::vector<std::string>{" ", " 7 --> 15 al 80%", "01/01/2020: 15 al 1' colpo ", " ", "Evoluzioni:",
                                               " ", " 14  15 "}));
    // Three numbers at the best value: no signal.
    tab[7 * 91 + 16] = tab[7 * 91 + 17] = 8;
    EXPECT_EQ(seguito::TendenzaBreve(tab, t, 1, 3, o, data), (std::vector<std::string>{" ", "Nessuna tendenza a breve"}));
    // Laterals within the decina: S = 40 hit by 39, never by 41.
    std::vector<std::int32_t> tab2(91 * 91, 0);
    tab2[7 * 91 + 40] = 9;
    o.Laterali = true;
    for (int uscito : {39, 41}) {
        const auto t2 = Tabella({{7, 60, 61, 62, 63, 64}, {uscito, 70, 71, 72, 73, 74}, {7, 80, 81, 82, 83, 84}});
        const auto r = seguito::TendenzaBreve(tab2, t2, 1, 3, o, data);
        // An answer without a signal has two lines, so a longer one means that the lateral was
        // accepted as a hit.
        EXPECT_EQ(r.size() > 2, uscito == 39) << uscito;
    }
    // By sestina no neighbour shares a sestina: laterals never hit and the summary marks the hit alone.
    o.GruppoLaterali = o.Sommario = common::TipoGruppi::SestinaLumira;
    const auto t3 = Tabella({{7, 60, 61, 62, 63, 64}, {39, 70, 71, 72, 73, 74}, {7, 80, 81, 82, 83, 84}});
    // The same 39 that counted as a hit within the decina no longer does, so the only change in
    // the outcome comes from the grouping.
    EXPECT_EQ(seguito::TendenzaBreve(tab2, t3, 1, 3, o, data).back(), "Nessuna tendenza a breve");
    EXPECT_EQ(seguito::TendenzaBreve(tab, t, 1, 3, {80, false, false, 6, common::TipoGruppi::SestinaLumira,
                                                    common::TipoGruppi::SestinaLumira},
                                     data)
                  .size(),
              2u);
}

// ---- Forecast maps.

TEST(LibroMappe, MarksColumnsAndRulers) {
    EXPECT_EQ(CarattereMappa(7, 70), '7');
    EXPECT_EQ(CarattereMappa(10, 70), 'A');
    // Letters carry on from the digits, 10 as A and 14 as E. A count of 19 has no mark although
    // its 100 % passes the threshold, and a count of 0 stays a dot even at threshold 0.
    EXPECT_EQ(CarattereMappa(19, 70), '.');
    EXPECT_EQ(CarattereMappa(14, 95), 'E');
    EXPECT_EQ(CarattereMappa(13, 95), '.');
    EXPECT_EQ(CarattereMappa(0, 0), '.');
    // Columns count from 1 and one is skipped between groups: position 90 has five gaps before it
    // in groups of fifteen, giving 95, and fourteen in groups of six, giving 104.
    EXPECT_EQ(ColonnaMappa(FamigliaLibro::Quindicine, 16), 17);
    EXPECT_EQ(ColonnaMappa(FamigliaLibro::Quindicine, 90), 95);
    EXPECT_EQ(ColonnaMappa(FamigliaLibro::SestineLumira, 7), 8);
    EXPECT_EQ(ColonnaMappa(FamigliaLibro::SestineLumira, 90), 104);
    const Libro l = Fatto(FamigliaLibro::SestineLumira, {{3, 16, 7}, {3, 2, 12}});
    const std::string m = MappaPrevisione(l, 3, 70);
    EXPECT_EQ(m[1], '7'); // position 2 is 16
    // The map string itself has no gaps: position 7 is at index 6, while its ruler column is 8.
    EXPECT_EQ(m[6], 'C'); // position 7 is 2
    EXPECT_EQ(Righello(FamigliaLibro::Quindicine, 1).size(), 110u);
    EXPECT_EQ(Righello(FamigliaLibro::SestineLumira, 2).size(), 104u);
    // Every ruler column shows the tens and units of its number.
    for (FamigliaLibro f : {FamigliaLibro::Quindicine, FamigliaLibro::SestineLumira})
        for (int v = 1; v <= 90; ++v) {
            // v is a position, not a number. In the quindicine the two agree; for the sestine the
            // number comes from the ordered list, which is read from index 1.
            const int n = f == FamigliaLibro::Quindicine ? v : NumeriInOrdine(f)[static_cast<std::size_t>(v)];
            const auto c = static_cast<std::size_t>(ColonnaMappa(f, v) - 1);
            // Numbers below 10 must show a 0 for their tens; a blank would fail here.
            EXPECT_EQ(Righello(f, 1)[c] - '0', n / 10 % 10) << v;
            EXPECT_EQ(Righello(f, 2)[c] - '0', n % 10) << v;
        }
}

} // namespace
