// The rational forecasting tools' calculations against literal walks of their loops over small
// random archives, and against hand-worked cases.
#include "MetodiProva.h"

#include "rational/methods/AmbiPosizione.h"
#include "rational/methods/Direttrici.h"
#include "rational/methods/GrigliaControllo.h"
#include "rational/methods/GruppiEstrazione.h"
#include "rational/methods/GruppiFormazione.h"
#include "rational/methods/Previsione.h"
#include "rational/methods/SpieFormazione.h"
#include "vb/vb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace rational::metodi;
using metodiprova::Archivio;
using metodiprova::Esce;
using metodiprova::HaDecina;
using metodiprova::Num;

// The formation group walked as the window's loop reads it, one record at a time.
std::string GruppoLetterale(const Archivio& a, std::int32_t p, int w, int r) {
    // An empty group is 90 dots followed by 90 zeros. Character n - 1 shows the number n and
    // character 89 + n its count, the same layout as a filled group, so the two results compare as
    // plain strings.
    std::string vuoto = std::string(90, '.') + std::string(90, '0');
    if (p < 1 || w < 1 || w > 11) return vuoto;
    std::array<int, 91> rip{};
    for (int d = 1; d <= 9; ++d) {
        // Goes back from draw p to the latest draw with a number of decina d. If one decina has
        // not come out yet, the whole group is empty, not just that decina's share.
        std::int32_t n = p;
        while (n >= 1 && !HaDecina(a, n, w, d)) --n;
        if (n < 1) return vuoto;
        for (int q = 0; q < 5; ++q) {
            const int x = Num(a, n, w, q);
            if (common::Decina(x) != d) continue;
            // The count of x's outings starts at draw n - 1, so its outing in draw n itself is not
            // one of them. With r = 1, c is the outing just before n.
            int conta = 0;
            std::int32_t c = 0;
            for (std::int32_t h = n - 1; h >= 1; --h)
                if (Esce(a, h, w, x) && ++conta == r) {
                    c = h;
                    break;
                }
            // With fewer than r earlier outings x adds nothing, but the other numbers of the
            // decina still do.
            if (c == 0) continue;
            // No upper bound is needed: c lies before n, and draw n holds a number of decina d, so
            // the search ends at n at the latest.
            for (std::int32_t f = c + 1;; ++f)
                if (HaDecina(a, f, w, d)) {
                    // Each number of the decina in the following draw gains one, so a single x can
                    // raise several counts, and two x that lead to the same draw raise them twice.
                    for (int k = 0; k < 5; ++k)
                        if (common::Decina(Num(a, f, w, k)) == d) ++rip[static_cast<std::size_t>(Num(a, f, w, k))];
                    break;
                }
        }
    }
    std::string s(180, '.');
    for (int n = 1; n <= 90; ++n) {
        // Only the units digit is shown, so 10 appears as 0 and 27 as 7; the position in the
        // string tells which number it is.
        s[static_cast<std::size_t>(n - 1)] = rip[static_cast<std::size_t>(n)] > 0 ? static_cast<char>('0' + n % 10) : '.';
        // One character is enough for the count: a draw has five places and each adds at most one
        // to a given number when the drawn numbers are distinct.
        s[static_cast<std::size_t>(89 + n)] = static_cast<char>('0' + rip[static_cast<std::size_t>(n)]);
    }
    return s;
}

TEST(GruppoEstrazione, AgreesWithTheLiteralWalkOnRandomArchives) {
    for (unsigned seme = 1; seme <= 12; ++seme) {
        const Archivio a = metodiprova::Casuale(120, seme % 3 == 0 ? 90 : 40, seme);
        const ArchivioRuote ar(a);
        for (int w : {1, 2}) {
            const Ruota& ruota = ar.DiRuota(w);
            // r takes 1, 2, 3, 4, 11, 18 and 25. Draws are tried one by one up to 30, where short
            // histories make missing decine and missing outings likely, and then every fifth.
            for (int r = 1; r <= 30; r += (r < 4 ? 1 : 7))
                for (std::int32_t p = 1; p <= 120; p += (p < 30 ? 1 : 5))
                    ASSERT_EQ(GruppoEstrazione(ruota, p, r), GruppoLetterale(a, p, w, r))
                        << "seed " << seme << " wheel " << w << " r " << r << " draw " << p;
        }
        // Draw 0 lies before the archive and must give the empty group rather than an error.
        EXPECT_EQ(GruppoEstrazione(ar.DiRuota(1), 0, 27), std::string(90, '.') + std::string(90, '0'));
    }
}

TEST(GruppoEstrazione, HandWorkedGroupWithARepeatedProposal) {
    // Decina 1 only matters: every other decina stands in every draw through 90, 80, ... .
    // Draw 4 holds 3 and 7; 3's previous outing is draw 1, followed in the decina by draw 2
    // (5, 7); 7's previous outing is draw 2, followed by draw 3 (5). So 5 twice, 7 once.
    const std::vector<std::array<int, 5>> d1 = {{{3, 22, 45, 67, 88}}, {{5, 7, 33, 56, 79}}, {{5, 14, 44, 61, 82}},
                                                 {{3, 7, 25, 58, 90}}};
    Archivio a;
    // These two draws go in first, so the draws called 1 to 4 above are archive draws 3 to 6. They
    // bring out decine that the other four draws lack, since one missing decina would empty the
    // whole group.
    std::vector<std::array<int, 5>> tutte = {{{11, 21, 31, 41, 51}}, {{61, 71, 81, 12, 22}}};
    // The date takes its day from the archive's size, so draw k is dated day k of January. The
    // fixed leading 0 suits days of one digit only.
    for (auto& t : tutte) a.push_back(prova::Estrazione("0" + std::to_string(a.size() + 1) + "/01/2000", {t}));
    for (auto& t : d1) a.push_back(prova::Estrazione("0" + std::to_string(a.size() + 1) + "/01/2000", {t}));
    const ArchivioRuote ar(a);
    const auto g = GruppoFormazione(ar.DiRuota(1), 6, 1);
    EXPECT_EQ(g[5], 2);
    EXPECT_EQ(g[7], 1);
    EXPECT_EQ(g[3], 0);
    // Character n - 1 stands for n: the 5 is the fifth character and the 7 the seventh. 3 and 10
    // stay dots because no following draw held them.
    EXPECT_EQ(GruppoEstrazione(ar.DiRuota(1), 6, 1).substr(0, 10), "....5.7...");
    EXPECT_EQ(GruppoEstrazione(ar.DiRuota(1), 6, 1), GruppoLetterale(a, 6, 1, 1));
    // At draw 1 no decina but its own came out yet: the empty group.
    EXPECT_EQ(GruppoEstrazione(ar.DiRuota(1), 1, 1), std::string(90, '.') + std::string(90, '0'));
}

// Rows come as one draw line followed by its highlight lines, so the test walks the list in blocks
// and rebuilds each block from GruppoFormazione.
TEST(ListaGruppi, HighlightLinesByLevelAndAlreadyDrawn) {
    const Archivio a = metodiprova::Casuale(400, 90, 5);
    const ArchivioRuote ar(a);
    const Ruota& ruota = ar.DiRuota(1);
    ParametriGruppi p;
    p.Periodo = {150, 400};
    p.Quante = 3;
    p.Evidenzia = Evidenziazione::Ripetuti;
    int linee = 0;
    const auto righe = ListaGruppi(ruota, p);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (!righe[i].Estrazione) continue;
        // Draw lines carry a date and not a draw number, so the draw is found again by comparing
        // dates over the range.
        const std::int32_t d = [&] {
            for (std::int32_t e = 150; e <= 400; ++e)
                if (ruota.Data(e, true) == righe[i].Data) return e;
            return 0;
        }();
        const auto g = GruppoFormazione(ruota, d, 3);
        std::size_t k = i + 1;
        for (int j = 2; j <= 5; ++j) {
            // Level j has a line only if some number has exactly the count j, but that line marks
            // every number with j or more. Counts 2 and 4 give lines for 2 and 4, none for 3, and
            // the number counted 4 is marked on both. The search starts past the unused element 0.
            if (std::find(g.begin() + 1, g.end(), j) == g.end()) continue;
            ASSERT_LT(k, righe.size());
            EXPECT_FALSE(righe[k].Estrazione);
            for (int n = 1; n <= 90; ++n)
                EXPECT_EQ(righe[k].Griglia[static_cast<std::size_t>(n - 1)], g[static_cast<std::size_t>(n)] >= j ? 'X' : ' ');
            ++k;
            ++linee;
        }
        // After the expected levels the next row must be another draw or the end of the list, so a
        // surplus highlight line fails here.
        ASSERT_TRUE(k == righe.size() || righe[k].Estrazione);
    }
    // Without this check an archive with no repeated proposal would let the loop above pass
    // without comparing a single highlight line.
    EXPECT_GT(linee, 0);
    // A wheel not drawn gives no line; the already-drawn lines mark the group numbers drawn in
    // the last N draws of the range.
    p.Evidenzia = Evidenziazione::Sortiti;
    p.UltimeSortite = 1;
    std::set<int> ultima;
    // With UltimeSortite = 1 only draw 400, the end of the range, counts as recent.
    for (int q = 0; q < 5; ++q) ultima.insert(Num(a, 400, 1, q));
    for (const auto& r : ListaGruppi(ruota, p)) {
        if (r.Estrazione) continue;
        for (int n = 1; n <= 90; ++n) {
            // Only marked numbers are checked against draw 400. A number of that draw may rightly
            // stay blank, since it need not belong to the group on the line above.
            if (r.Griglia[static_cast<std::size_t>(n - 1)] == 'X') {
                EXPECT_TRUE(ultima.count(n)) << n;
            }
        }
    }
    // A 0 in the first position means the wheel was not drawn. Such draws are counted so that they
    // can be taken off the expected number of lines.
    std::int32_t senza = 0;
    for (std::int32_t d = 150; d <= 400; ++d)
        if (Num(a, d, 1, 0) == 0) ++senza;
    // The random archive must contain undrawn wheels, or the count below would not test that they
    // are left out.
    EXPECT_GT(senza, 0);
    p.Evidenzia = Evidenziazione::Nessuna;
    // Draws 150 to 400 are 400 - 150 + 1 = 251. Without highlights there is one line for each draw
    // in which the wheel came out.
    EXPECT_EQ(static_cast<std::int32_t>(ListaGruppi(ruota, p).size()), 251 - senza);
}

TEST(RiepilogoGruppi, CountsPresencesOverTwentySevenDraws) {
    const Archivio a = metodiprova::Casuale(100, 50, 9);
    const ArchivioRuote ar(a);
    const Ruota& ruota = ar.DiRuota(2);
    const RiepilogoGruppi r = Riepilogo(ruota, 100, 0);
    std::array<int, 91> attese{};
    // 74 to 100 inclusive are 27 draws. Each can add one presence to a number, however often the
    // group proposes it there, so 27 is the highest presence possible.
    for (std::int32_t d = 74; d <= 100; ++d) {
        const std::string g = GruppoLetterale(a, d, 2, 27);
        for (int n = 1; n <= 90; ++n)
            if (g[static_cast<std::size_t>(n - 1)] != '.') ++attese[static_cast<std::size_t>(n)];
    }
    EXPECT_EQ(r.Presenze, attese);
    // The rows are one more than the highest presence, and the last of them carries every number's
    // presence as a single character.
    ASSERT_EQ(static_cast<int>(r.Righe.size()), r.Massimo + 1);
    for (int n = 1; n <= 90; ++n) EXPECT_EQ(r.Righe.back()[static_cast<std::size_t>(n - 1)], CaratterePresenza(attese[static_cast<std::size_t>(n)]));
    // From 10 on letters take over from digits: 10 is A, 11 is B, and 27, the most that 27 draws
    // can give, is R. This keeps each number to one column.
    EXPECT_EQ(CaratterePresenza(27), 'R');
    EXPECT_EQ(CaratterePresenza(10), 'A');
    EXPECT_EQ(Riepilogo(ruota, 100, 0).Risultato.substr(0, 11), " 1   2   3 ") << "minimum 0 lists every number";
}

// The direttrice walked as the window's loop reads it.
std::string DirettriceLetterale(const Archivio& a, int w, Raggruppamento tipo, int g, std::int32_t p) {
    if (p < 27) return {};
    const std::vector<int> m = MembriGruppo(tipo, g);
    // Members sit at places 1 to m.size(), with a spare place at either end, so closing the
    // neighbours of the first or last member needs no special case. Ten members use places 0 to
    // 11. The ends do not meet: the first and last members are not neighbours.
    std::array<bool, 12> chiusa{};
    std::vector<int> lista;
    int complete = 0;
    // Reads back from draw p until 27 complete draws have been seen or the archive begins.
    for (std::int32_t d = p; d >= 1 && complete < 27; --d) {
        std::array<bool, 12> presente{};
        bool abbandonata = false;
        for (int q = 0; q < 5 && !abbandonata; ++q) {
            const int n = Num(a, d, w, q);
            // A 0 abandons the draw: it does not count towards the 27 and closes nothing. Members
            // read before the 0 stay in the list.
            if (n == 0) {
                abbandonata = true;
                break;
            }
            for (std::size_t i = 0; i < m.size(); ++i)
                if (m[i] == n) {
                    // A member is listed only if no more recent draw closed its place. It is noted
                    // as present even when closed, so it still closes its own neighbours: after
                    // 23, a 24 is not listed but does shut out 25.
                    if (!chiusa[i + 1]) lista.push_back(n);
                    presente[i + 1] = true;
                }
        }
        if (abbandonata) continue;
        // Places are closed only once the whole draw has been read. Closing them at each number
        // would drop the second of two neighbours drawn together, such as 3 and 18 in sestina 3.
        ++complete;
        for (std::size_t i = 1; i <= m.size(); ++i)
            if (presente[i]) chiusa[i - 1] = chiusa[i] = chiusa[i + 1] = true;
    }
    // The text is in ascending order, not in order of outing. No number appears twice, because a
    // listed member's place is closed by its own draw.
    std::sort(lista.begin(), lista.end());
    std::string s;
    for (int n : lista) s += (s.empty() ? "" : "-") + vb::ADestra(n, 2);
    return s;
}

// Row i becomes draw i + 1 on consecutive days from 01/01/2000, so for the first 31 rows the day
// of the month is the draw number.
Archivio DaRighe(const std::vector<std::array<int, 5>>& righe) {
    Archivio a;
    std::int32_t giorno = vb::DateSerial(2000, 1, 1);
    for (const auto& r : righe) a.push_back(prova::Estrazione(vb::FormatData(giorno++), {r}));
    return a;
}

TEST(Direttrici, HandWorkedExamplesOfTheTwoGroupings) {
    // Most recent draw first: 23; then 24 and 28; then 27; 27 filler draws without the group.
    std::vector<std::array<int, 5>> r(30, std::array<int, 5>{1, 2, 3, 4, 5});
    r.push_back({27, 1, 2, 3, 4});
    r.push_back({24, 28, 1, 2, 3});
    r.push_back({23, 1, 2, 3, 4});
    const Archivio a = DaRighe(r);
    const ArchivioRuote ar(a);
    // Draw 33 lists 23 and closes 22 to 24. In draw 32 the 24 is closed but 28 is listed, closing
    // 27 to 29, so the 27 of draw 31 is left out.
    EXPECT_EQ(CalcolaDirettrice(ar.DiRuota(1), Raggruppamento::Decine, 2, 33), "23-28");
    EXPECT_EQ(CalcolaDirettrice(ar.DiRuota(1), Raggruppamento::Decine, 2, 26), "") << "below draw 27";
    // Neighbours in one draw are both listed; numbers below 10 keep their blank.
    std::vector<std::array<int, 5>> s(30, std::array<int, 5>{11, 12, 13, 14, 15});
    s.push_back({3, 18, 7, 10, 50});
    const Archivio b = DaRighe(s);
    const ArchivioRuote br(b);
    EXPECT_EQ(CalcolaDirettrice(br.DiRuota(1), Raggruppamento::Decine, 0, 31), " 3- 7-10");
    // Neighbours go by place in the group, not by value: 3 and 18 are the first two members of
    // sestina 3.
    EXPECT_EQ(CalcolaDirettrice(br.DiRuota(1), Raggruppamento::Sestine, 3, 31), " 3-18");
    // Sestina 3: 33, then 48, then 18: the direttrice is 33.
    std::vector<std::array<int, 5>> t(30, std::array<int, 5>{1, 2, 4, 5, 6});
    t.push_back({18, 1, 2, 4, 5});
    t.push_back({48, 1, 2, 4, 5});
    t.push_back({33, 1, 2, 4, 5});
    const Archivio c = DaRighe(t);
    const ArchivioRuote cr(c);
    // 33 closes 18 and 48, its neighbours in the sestina, so neither of the two earlier draws adds
    // anything.
    EXPECT_EQ(CalcolaDirettrice(cr.DiRuota(1), Raggruppamento::Sestine, 3, 33), "33");
}

TEST(Direttrici, DirettriceAndSearchAgreeWithTheLiteralWalk) {
    for (unsigned seme = 1; seme <= 8; ++seme) {
        const Archivio a = metodiprova::Casuale(400, 30, seme);
        const ArchivioRuote ar(a);
        const Ruota& ruota = ar.DiRuota(1);
        for (Raggruppamento tipo : {Raggruppamento::Decine, Raggruppamento::Sestine}) {
            const int g = tipo == Raggruppamento::Decine ? static_cast<int>(seme % 3) : static_cast<int>(seme % 15) + 1;
            // Starting at 20 in steps of 3 covers both sides of the limit at 27: draws 20, 23 and
            // 26 must give the empty text.
            for (std::int32_t p = 20; p <= 400; p += 3)
                ASSERT_EQ(CalcolaDirettrice(ruota, tipo, g, p), DirettriceLetterale(a, 1, tipo, g, p)) << seme << " " << p;
            // The search, literally: L, the first-of-a-run rule and the outcome of each recurrence.
            ParametriDirettrici pd;
            pd.Tipo = tipo;
            pd.Gruppo = g;
            pd.Periodo = {30, 400};
            // The direttrice looked for is the one standing at the end of the range; if it is
            // empty there is nothing to search for.
            pd.Direttrice = DirettriceLetterale(a, 1, tipo, g, 400);
            if (pd.Direttrice.empty()) continue;
            auto nelGruppo = [&](int n) { return n >= 1 && GruppoDi(tipo, n) == g; };
            // The search stops two draws before the latest draw, from 399 back to 299, that holds
            // a number of the group. If that is draw 396, L is 394; if there is none, L stays at
            // 299.
            std::int32_t L = 400 - 101;
            for (std::int32_t d = 399; d >= 299; --d) {
                bool ha = false;
                for (int q = 0; q < 5; ++q) ha = ha || nelGruppo(Num(a, d, 1, q));
                if (ha) {
                    L = d - 2;
                    break;
                }
            }
            std::vector<std::string> date, sortiti;
            std::array<int, 91> conta{};
            std::map<std::pair<int, int>, int> colpi;
            std::string prec;
            for (std::int32_t i = 30; i <= L; ++i) {
                const std::string D = DirettriceLetterale(a, 1, tipo, g, i);
                if (D == prec) continue;
                // The previous direttrice is updated even when it is not the one wanted. An
                // unbroken run therefore counts once, at its first draw, while the same direttrice
                // coming back after a different one counts again.
                prec = D;
                if (D != pd.Direttrice) continue;
                date.push_back(ruota.Data(i));
                std::string testo;
                // The outcome is the first later draw with a number of the group. The whole draw
                // is read before the loop stops, so two group numbers drawn together both enter
                // the text and the counts.
                for (std::int32_t k = i + 1; k <= 400 && testo.empty(); ++k)
                    for (int q = 0; q < 5; ++q)
                        if (const int n = Num(a, k, 1, q); nelGruppo(n)) {
                            ++conta[static_cast<std::size_t>(n)];
                            testo += vb::ADestra(n, 2) + " ";
                            // The colpo is the distance from the recurrence, 1 for the very next
                            // draw. Outcomes beyond 25 stay in the general count but not in the
                            // table by colpo.
                            if (k - i <= 25) ++colpi[{k - i, n}];
                        }
                // A recurrence with no outcome by draw 400 is kept and shows a single blank, so
                // dates and outcomes stay paired by index.
                sortiti.push_back(testo.empty() ? " " : testo);
            }
            const EsitoDirettrici e = CercaRicorrenze(ruota, pd);
            EXPECT_EQ(e.Limite, L);
            ASSERT_EQ(e.Ricorrenze.size(), date.size()) << seme;
            for (std::size_t i = 0; i < date.size(); ++i) {
                EXPECT_EQ(e.Ricorrenze[i].Data, date[i]);
                EXPECT_EQ(e.Ricorrenze[i].Sortiti, sortiti[i]);
            }
            EXPECT_EQ(e.Sortite, conta);
            for (const auto& [k, v] : colpi) EXPECT_EQ(e.PerColpo[static_cast<std::size_t>(k.first)][static_cast<std::size_t>(k.second)], v);
        }
    }
}

TEST(Direttrici, MeanColpoOverTheRecordedColpi) {
    // The products 2 x 1 and 1 x 4 make 6, over 2 + 1 = 3 recorded hits, which gives 2. An empty
    // list gives 0 rather than a division by zero.
    EXPECT_DOUBLE_EQ(MediaColpi({{2, 1}, {1, 4}}), 2.0);
    EXPECT_DOUBLE_EQ(MediaColpi({}), 0.0);
}

// The forecast's hits of one number, literally.
std::array<int, 91> ColpiLetterali(const Archivio& a, int w, int N, std::int32_t E, int V) {
    std::array<int, 91> h{};
    if (N < 1) return h;
    const int D = common::Decina(N);
    int u = 0;
    for (std::int32_t d = E; d >= 1 && u < V; --d) {
        // The outing in draw E is passed over without using up one of the V, because no draw
        // follows it inside the range.
        if (!Esce(a, d, w, N) || d == E) continue;
        // The next outing of N is itself a draw of decina D, so each outing leads to a different
        // following draw and none is counted twice.
        for (std::int32_t k = d + 1; k <= E; ++k)
            if (HaDecina(a, k, w, D)) {
                for (int q = 0; q < 5; ++q)
                    if (common::Decina(Num(a, k, w, q)) == D) ++h[static_cast<std::size_t>(Num(a, k, w, q))];
                // u grows only when a following draw was found by E, so V limits the outings that
                // gave a result, not all outings.
                ++u;
                break;
            }
    }
    return h;
}

TEST(Previsione, HitsAgreeWithTheLiteralWalkAndTheScaleShowsNeighbours) {
    for (unsigned seme = 1; seme <= 6; ++seme) {
        const Archivio a = metodiprova::Casuale(300, 40, seme);
        const ArchivioRuote ar(a);
        for (std::int32_t E : {5, 150, 300})
            for (int n = 1; n <= 40; ++n)
                ASSERT_EQ(ColpiNumero(ar.DiRuota(1), n, E, 27), ColpiLetterali(a, 1, n, E, 27)) << seme << " " << E << " " << n;
    }
    // 10 followed by 10 nine times before draw 20: 10 shows 90 and its neighbour 9 with an
    // empty percentage; 11 lies in the next decina.
    std::vector<std::array<int, 5>> r;
    for (int i = 0; i < 10; ++i) r.push_back({10, 21, 31, 41, 51});
    const Archivio a = DaRighe(r);
    const ArchivioRuote ar(a);
    ParametriPrevisione p;
    // Draws 1 to 9 each hold 10 and are followed by another draw with 10; draw 10 is the end and
    // has nothing after it. That makes nine hits.
    p.Fine = 10;
    p.Numeri = {10, 21, 31, 41, 51};
    p.Minimo = 90;
    const EsitoPrevisione e = CalcolaPrevisione(ar.DiRuota(1), p);
    EXPECT_TRUE(e.Mostrato[10]);
    EXPECT_EQ(e.Percentuale[10], 90);
    EXPECT_TRUE(e.Mostrato[9]);
    EXPECT_EQ(e.Percentuale[9], 0);
    EXPECT_FALSE(e.Mostrato[11]);
    EXPECT_TRUE(e.Mostrato[22]) << "21's upper neighbour";
    EXPECT_FALSE(e.Mostrato[20]) << "20 closes the decina before 21's";
    EXPECT_EQ(e.Massimo, 90);
    // 90 was enough at a minimum of 90, so the limit is inclusive; at 91 no number reaches it and
    // the maximum falls to 0.
    p.Minimo = 91;
    EXPECT_EQ(CalcolaPrevisione(ar.DiRuota(1), p).Massimo, 0);
    p.Volte = 0;
    EXPECT_FALSE(CalcolaPrevisione(ar.DiRuota(1), p).Mostrato[10]);
}

TEST(Previsione, VerificationListsTheHitsByColpo) {
    const Archivio a = DaRighe({{{1, 2, 3, 4, 5}}, {{12, 30, 15, 60, 70}}, {{6, 7, 8, 9, 11}}, {{15, 22, 33, 44, 55}}});
    const ArchivioRuote ar(a);
    ParametriVerifica p;
    p.Fine = 1;
    p.Colpi = 5;
    p.Numeri = {12, 15};
    // Colpi are counted from the draw after Fine: draw 2 is colpo 1 and holds 12 and 15, draw 3
    // holds neither and gets no line, draw 4 is colpo 3 and holds 15. Five were asked for but only
    // three draws exist.
    const EsitoVerifica e = VerificaColpi(ar.DiRuota(1), p);
    EXPECT_EQ(e.Righe, (std::vector<std::string>{"12 - 15 al 1° colpo", "15 al 3° colpo"}));
    EXPECT_EQ(e.Colpi, 3) << "stops at the last draw";
    p.Fine = 4;
    // With Fine on the last draw nothing is left to check, so the result is the message line and 0
    // colpi, not an empty list.
    const EsitoVerifica f = VerificaColpi(ar.DiRuota(1), p);
    EXPECT_EQ(f.Righe, std::vector<std::string>{"Nessun risultato utile"});
    EXPECT_EQ(f.Colpi, 0);
}

// The spies and the group of the spy window, literally.
EsitoSpie SpieLetterali(const Archivio& a, int w, std::int32_t E, int N, int minimo) {
    EsitoSpie e;
    // c counts from 0 for the result arrays while Decina counts from 1, hence c + 1 in every
    // comparison.
    for (int c = 0; c < 9; ++c) {
        std::int32_t d = E;
        while (d >= 1 && !HaDecina(a, d, w, c + 1)) --d;
        if (d < 1) continue;
        std::array<int, 5> v{};
        for (int q = 0; q < 5; ++q) v[static_cast<std::size_t>(q)] = Num(a, d, w, q);
        std::sort(v.begin(), v.end());
        for (int x : v)
            if (common::Decina(x) == c + 1) e.Ultimi[static_cast<std::size_t>(c)].push_back(x);
    }
    // N = 0 asks only for the last numbers of each decina; spies and group stay empty.
    if (N == 0) return e;
    std::set<int> listate;
    for (int c = 0; c < 9; ++c)
        for (int x : e.Ultimi[static_cast<std::size_t>(c)]) {
            int conta = 0;
            std::int32_t k = 0;
            // Counting starts at E, so x's outing in its decina's last draw is already the first.
            // GruppoLetterale starts one draw earlier, so N = 2 here matches r = 1 there.
            for (std::int32_t h = E; h >= 1; --h)
                if (Esce(a, h, w, x) && ++conta == N) {
                    k = h;
                    break;
                }
            if (k == 0) continue;
            // Unlike the walk of the formation group, this one must stop at E: after the decina's
            // last draw no other follows, and then x gives no spy.
            for (std::int32_t f = k + 1; f <= E; ++f)
                if (HaDecina(a, f, w, c + 1)) {
                    for (int q = 0; q < 5; ++q) {
                        const int s = Num(a, f, w, q);
                        // A number already listed is skipped, so each spy appears once, in the
                        // order in which it was first met, and a decina keeps at most five.
                        if (common::Decina(s) != c + 1 || listate.count(s)) continue;
                        listate.insert(s);
                        if (e.Spie[static_cast<std::size_t>(c)].size() < 5) e.Spie[static_cast<std::size_t>(c)].push_back(s);
                    }
                    break;
                }
        }
    std::set<int> gruppo;
    for (int c = 0; c < 9; ++c)
        for (int s : e.Spie[static_cast<std::size_t>(c)]) {
            std::array<int, 91> ps{};
            int contate = 0;
            // Goes back over the spy's outings until N of them have had a following draw in the
            // decina. An outing with none by E does not use up one of the N.
            for (std::int32_t h = E; h >= 1 && contate < N; --h) {
                if (!Esce(a, h, w, s)) continue;
                for (std::int32_t f = h + 1; f <= E; ++f)
                    if (HaDecina(a, f, w, c + 1)) {
                        ++contate;
                        for (int q = 0; q < 5; ++q)
                            if (common::Decina(Num(a, f, w, q)) == c + 1) ++ps[static_cast<std::size_t>(Num(a, f, w, q))];
                        break;
                    }
            }
            // Only the numbers that followed the spy most often enter the group, all of them on a
            // tie, and only if that count reaches the minimum. The set merges the spies' choices
            // in ascending order without repeats.
            const int best = *std::max_element(ps.begin(), ps.end());
            if (best >= minimo)
                for (int x = 1; x <= 90; ++x)
                    if (ps[static_cast<std::size_t>(x)] == best) gruppo.insert(x);
        }
    e.Gruppo.assign(gruppo.begin(), gruppo.end());
    return e;
}

TEST(SpieFormazione, AgreesWithTheLiteralWalk) {
    for (unsigned seme = 1; seme <= 8; ++seme) {
        const Archivio a = metodiprova::Casuale(250, seme % 2 ? 30 : 90, seme);
        const ArchivioRuote ar(a);
        // End draw 3 leaves almost no history, so decine that never came out and numbers with too
        // few outings are compared as well.
        for (std::int32_t E : {3, 60, 250})
            for (int N : {0, 1, 3, 27})
                for (int minimo : {3, 6}) {
                    const EsitoSpie atteso = SpieLetterali(a, 1, E, N, minimo);
                    const EsitoSpie e = CalcolaSpie(ar.DiRuota(1), {E, N, minimo});
                    ASSERT_EQ(e.Ultimi, atteso.Ultimi) << seme << " " << E << " " << N;
                    ASSERT_EQ(e.Spie, atteso.Spie) << seme << " " << E << " " << N;
                    ASSERT_EQ(e.Gruppo, atteso.Gruppo) << seme << " " << E << " " << N << " " << minimo;
                }
    }
    EXPECT_EQ(TestoGruppoSpie({13, 17, 52}), "13-17-52");
}

TEST(AmbiPosizione, HandWorkedAmbiInDecina) {
    // Position 1 holds 5 in draws 1 and 4; the draws after draw 1: three numbers of 11-20 and
    // two of 41-50 (one ambo each), then 1 and 2; 33 in position 2 never came before.
    const Archivio a = DaRighe({{{5, 60, 70, 80, 90}}, {{11, 12, 13, 44, 45}}, {{1, 2, 30, 31, 62}}, {{5, 33, 66, 77, 88}}});
    const ArchivioRuote ar(a);
    ParametriAmbiPosizione p;
    p.Analizzata = 4;
    p.Numeri = {5, 33, 66, 77, 88};
    p.Volte = 1;
    const auto e = CalcolaAmbiPosizione(ar.DiRuota(1), p);
    // Three numbers of one decina in a draw count as one, not as the three pairs they form. 30 and
    // 31 are consecutive but lie in different decine, so draw 3 adds only the pair 1 and 2.
    EXPECT_EQ(e.AmbiDecina, (std::array<long long, 9>{1, 1, 0, 0, 1, 0, 0, 0, 0}));
    for (int n : {1, 2, 11, 12, 13, 44, 45}) EXPECT_EQ(e.Conteggio[static_cast<std::size_t>(n)], 1) << n;
    EXPECT_EQ(e.Conteggio[30], 0);
    // A missing number has no outings, even where the wheel was not drawn.
    const Archivio b = DaRighe({{{0, 0, 0, 0, 0}}, {{11, 12, 13, 14, 15}}, {{0, 0, 0, 0, 0}}});
    const ArchivioRuote br(b);
    p.Analizzata = 3;
    p.Numeri = {};
    // Draw 1 has 0 in every position, just like the numbers asked for. Matching them would count
    // the five numbers of 11 to 20 in draw 2.
    EXPECT_EQ(CalcolaAmbiPosizione(br.DiRuota(1), p).AmbiDecina, (std::array<long long, 9>{}));
}

TEST(SpieFormazione, HandWorkedSpiesOfTwoLastDrawnNumbers) {
    const Archivio a = DaRighe({{{28, 1, 11, 31, 41}}, {{23, 2, 12, 32, 42}}, {{28, 21, 3, 13, 33}}});
    const ArchivioRuote ar(a);
    const EsitoSpie uno = CalcolaSpie(ar.DiRuota(1), {3, 1, 3});
    EXPECT_EQ(uno.Ultimi[2], (std::vector<int>{21, 28})) << "ascending, 21 above 28";
    EXPECT_TRUE(uno.Spie[2].empty()) << "N = 1: nothing follows the end draw";
    const EsitoSpie due = CalcolaSpie(ar.DiRuota(1), {3, 2, 3});
    // 21 came out only once by draw 3, so it has no second last outing and gives no spy; 23 comes
    // from 28 alone.
    EXPECT_EQ(due.Spie[2], std::vector<int>{23}) << "28's second last outing is draw 1, followed by draw 2";
    EXPECT_TRUE(due.Gruppo.empty()) << "23 was followed once: below the minimum 3";
    EXPECT_EQ(due.Ultimi[1], std::vector<int>{13});
}

TEST(AmbiPosizione, AgreesWithTheLiteralWalk) {
    for (unsigned seme = 1; seme <= 6; ++seme) {
        const Archivio a = metodiprova::Casuale(200, 25, seme);
        const ArchivioRuote ar(a);
        for (std::int32_t A : {10, 120, 197})
            for (int N : {1, 5, 40}) {
                ParametriAmbiPosizione p;
                p.Analizzata = A;
                p.Volte = N;
                for (int q = 0; q < 5; ++q) p.Numeri[static_cast<std::size_t>(q)] = Num(a, A, 1, q);
                std::array<long long, 9> ambi{};
                std::array<long long, 91> numeri{};
                for (int q = 0; q < 5; ++q) {
                    // Each number is looked for only in the position q it holds in the analysed
                    // draw; an outing elsewhere in a draw does not count.
                    const int P = p.Numeri[static_cast<std::size_t>(q)];
                    if (P == 0) continue;
                    int conta = 0;
                    for (std::int32_t d = A - 1; d >= 1 && conta < N; --d) {
                        if (Num(a, d, 1, q) != P) continue;
                        // Nine draws after each outing are read, past the analysed draw if need be
                        // and up to the archive's end. With A = 197 an outing in draw 195 has only
                        // 196 to 200. Windows that overlap count a shared draw once for each
                        // outing.
                        for (std::int32_t f = d + 1; f <= d + 9 && f <= 200; ++f)
                            for (int v = 1; v <= 9; ++v) {
                                int quanti = 0;
                                for (int k = 0; k < 5; ++k) quanti += common::Decina(Num(a, f, 1, k)) == v;
                                if (quanti < 2) continue;
                                ++ambi[static_cast<std::size_t>(v - 1)];
                                for (int k = 0; k < 5; ++k)
                                    if (common::Decina(Num(a, f, 1, k)) == v) ++numeri[static_cast<std::size_t>(Num(a, f, 1, k))];
                            }
                        // The outing counts towards N even if no ambo followed it.
                        ++conta;
                    }
                }
                const auto e = CalcolaAmbiPosizione(ar.DiRuota(1), p);
                ASSERT_EQ(e.AmbiDecina, ambi) << seme << " " << A << " " << N;
                ASSERT_EQ(e.Conteggio, numeri) << seme << " " << A << " " << N;
            }
    }
}

TEST(GruppiEstrazione, OutingRowsMarkNeighboursRoundTheWheelAndTotalsAddUp) {
    // Number 90 with 1: a drawn 90 marks 89, 90, 1; a drawn 1 marks 90, 1, 2.
    const Archivio a = DaRighe({{{90, 1, 45, 46, 47}}, {{5, 6, 7, 8, 9}}, {{90, 30, 60, 70, 80}}});
    const ArchivioRuote ar(a);
    ParametriGruppiEstrazione p;
    p.Fine = 3;
    p.Volte = 3;
    // The second value is a mask of positions, one bit for each as in the whole-draw case below,
    // so 0x1F accepts 90 in any of the five.
    p.Cercati = {{90, 0x1F}};
    p.Intera = false;
    const auto e = CalcolaGruppiEstrazione(ar.DiRuota(1), p);
    // 90 came out in draws 3 and 1 only, short of the three outings asked for, so it is reported
    // as incomplete while its two rows are still listed.
    EXPECT_EQ(e.Incompleti, std::vector<int>{90});
    ASSERT_GE(e.Righe.size(), 6u);
    EXPECT_EQ(e.Righe[0].Testo, "Numero  90");
    EXPECT_EQ(e.Righe[1].Decine[0], "0000000001");
    EXPECT_EQ(e.Righe[2].Decine[8], "1234567890");
    EXPECT_EQ(e.Righe[4].Testo, "03/01/2000");
    EXPECT_EQ(e.Righe[4].Decine[8], "1.......11") << "81 from the drawn 80";
    EXPECT_EQ(e.Righe[5].Testo, "01/01/2000");
    // 1 is marked by the drawn 90 and by itself, 2 only by the drawn 1. At the other end 90 is
    // marked twice and 89 once.
    EXPECT_EQ(e.Righe[5].Decine[0], "21........");
    EXPECT_EQ(e.Righe[5].Decine[8], "........12");
    EXPECT_EQ(e.Righe[5].Decine[4], "...12321..") << "45, 46, 47 drawn side by side";
    // Totals: tens row then units row, under a heading block.
    const auto& unita = e.Righe[e.Righe.size() - 2];
    // Sums of the two outing rows: 81 has 1 + 0, 89 has 1 + 1 and 90 has 1 + 2. In the first
    // decina 1 reaches 1 + 2 = 3.
    EXPECT_EQ(unita.Decine[8], "1.......23");
    EXPECT_EQ(unita.Decine[0], "31........");
    // The whole draw: five blocks, summary, totals and the decade sums with the largest marked.
    p.Intera = true;
    p.Volte = 1;
    p.Cercati.clear();
    for (int q = 0; q < 5; ++q) p.Cercati.push_back({Num(a, 3, 1, q), static_cast<std::uint8_t>(1u << q)});
    const auto f = CalcolaGruppiEstrazione(ar.DiRuota(1), p);
    EXPECT_TRUE(f.Incompleti.empty());
    const auto& somme = f.Righe.back();
    // Every block has draw 3 as its single outing, and that draw marks 81, 89 and 90 in the last
    // decina: 3 marks by 5 blocks make 15. The first decina has only the 1 next to 90, so 5, and
    // is not highlighted.
    EXPECT_EQ(somme.Decine[8], "    15    ") << "each of five blocks marks 89, 90, 1, 79, 80, 81 ...";
    EXPECT_TRUE(somme.Evidenziata[8]);
    EXPECT_FALSE(somme.Evidenziata[0]);
    const auto primo = std::find_if(f.Righe.begin(), f.Righe.end(), [](const RigaGriglia& r) { return r.Testo == "Primo"; });
    ASSERT_NE(primo, f.Righe.end());
    EXPECT_EQ(primo->Ultima, "90");
}

TEST(GrigliaControllo, CountsOutingsAndFoldsPartialTotals) {
    std::vector<std::array<int, 5>> r(20, std::array<int, 5>{1, 2, 44, 55, 66});
    r[19] = {0, 0, 0, 0, 0};
    const Archivio a = DaRighe(r);
    const ArchivioRuote ar(a);
    const BloccoEstrazioni b = LeggiBlocco(ar.DiRuota(1), 20);
    // The block has 18 rows ending at the draw asked for, oldest first: draw 20 is row 17 and draw
    // 3 is row 0.
    EXPECT_EQ(b.Date[17], "20/01/2000");
    EXPECT_EQ(b.Date[0], "03/01/2000");
    const Griglia g = RiempiGriglia(b, TipoGriglia::Decine, ColonneGriglia(TipoGriglia::Decine, 0));
    EXPECT_EQ(g.Celle[0][16], 1);
    EXPECT_EQ(g.Celle[0][17], 0) << "a draw without the wheel fills nothing";
    // Draws 3 to 19 are 17 drawn rows, and each fills the columns of 1 and 2: 2 x 17 = 34. In the
    // sestina below only 44 is present, which gives 17.
    EXPECT_EQ(g.Totali, (std::array<int, 4>{34, 34, 0, 0}));
    const Griglia s = RiempiGriglia(b, TipoGriglia::Sestina, ColonneGriglia(TipoGriglia::Sestina, 14));
    EXPECT_EQ(s.Intestazione, (std::vector<int>{14, 29, 44, 59, 74, 89}));
    EXPECT_EQ(s.Totali, (std::array<int, 4>{17, 17, 0, 0})) << "44 is the sestina's third column";
    EXPECT_EQ(TitoloGriglia(TipoGriglia::Quindicine, 5), "Quindicina 76 - 90");
    EXPECT_EQ(TitoloGriglia(TipoGriglia::Sestina, 3), "Sestina Lumira 3");
    const BloccoEstrazioni inizio = LeggiBlocco(ar.DiRuota(1), 5);
    // Ending at draw 5, draw 1 falls on row 13, and rows 0 to 12 have no draw to show.
    EXPECT_EQ(inizio.Date[0], "") << "rows before draw 1 stay empty";
}

// The columns of every grid: decina v (0-8) 10v + 1 to 10v + 10, quindicina v (0-5) 15v + 1 to
// 15v + 15, sestina v (1-15) v, v + 15, ..., v + 75; a value out of range takes the nearest.
TEST(GrigliaControllo, ColumnsOfEveryGroup) {
    auto serie = [](int primo, int passo, int quanti) {
        std::vector<int> c;
        for (int i = 0; i < quanti; ++i) c.push_back(primo + passo * i);
        return c;
    };
    for (int v = -1; v <= 16; ++v) {
        // Each kind has its own limits: v = 16 is read as 8, 5 and 15, and v = -1 as 0, 0 and 1.
        const int d = std::clamp(v, 0, 8), q = std::clamp(v, 0, 5), l = std::clamp(v, 1, 15);
        EXPECT_EQ(ColonneGriglia(TipoGriglia::Decine, v), serie(10 * d + 1, 1, 10)) << v;
        EXPECT_EQ(ColonneGriglia(TipoGriglia::Quindicine, v), serie(15 * q + 1, 1, 15)) << v;
        EXPECT_EQ(ColonneGriglia(TipoGriglia::Sestina, v), serie(l, 15, 6)) << v;
    }
}

// The sources' groups: decina g (0-8) 10g + 1 to 10g + 10, sestina g (1-15) g, g + 15, ..., g + 75,
// none out of range; every number is in the group whose members hold it.
TEST(SorgenteGruppi, MembersOfEveryGroupAndTheGroupOfEveryNumber) {
    for (Raggruppamento tipo : {Raggruppamento::Decine, Raggruppamento::Sestine}) {
        const bool decine = tipo == Raggruppamento::Decine;
        std::array<int, 91> gruppo;
        // Filled from the expected members and then used as the reverse table from number to
        // group; -1 marks a number in no group.
        gruppo.fill(-1);
        for (int g = -1; g <= 16; ++g) {
            std::vector<int> attesi;
            if (decine && g >= 0 && g <= 8)
                for (int i = 1; i <= 10; ++i) attesi.push_back(10 * g + i);
            if (!decine && g >= 1 && g <= 15)
                for (int i = 0; i < 6; ++i) attesi.push_back(g + 15 * i);
            // Outside its limits a group has no members at all, whereas ColonneGriglia falls back
            // on the nearest valid group.
            EXPECT_EQ(MembriGruppo(tipo, g), attesi) << decine << "/" << g;
            for (int n : attesi) gruppo[static_cast<std::size_t>(n)] = g;
        }
        // 0 and 91 lie just outside the numbers of the game and must give -1, as no group holds
        // them.
        for (int n = 0; n <= 91; ++n)
            EXPECT_EQ(GruppoDi(tipo, n), n >= 1 && n <= 90 ? gruppo[static_cast<std::size_t>(n)] : -1)
                << decine << "/" << n;
    }
}

} // namespace
