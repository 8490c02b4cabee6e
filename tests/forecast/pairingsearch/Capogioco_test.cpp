// The capogioco and pairing search and its reports: hand-worked counts on a small archive and
// a brute-force walk over small random archives.
#include "ArchiviProva.h"

#include "forecast/pairingsearch/RicercaCapogioco.h"
#include "forecast/pairingsearch/StampaCapogioco.h"

#include <gtest/gtest.h>

#include "vb/vb.h"

#include <random>

namespace fp = forecast::pairingsearch;

namespace {

using Archivio = std::vector<common::RecordEstrazione>;

// Bari: the capogioco 7 at position 1 in draws 2 and 5.
Archivio Piccolo() {
    // Draws count from 1 in list order, so the first record is draw 1. The 7 also comes out at
    // position 2 in draw 3, which makes three outings when all positions are searched and two when
    // position 1 stands alone. The 11 is in draws 2, 3, 5 and 6.
    return {prova::Estrazione("02/01/2020", {{1, 2, 3, 4, 5}}),  prova::Estrazione("04/01/2020", {{7, 11, 12, 13, 14}}),
            prova::Estrazione("07/01/2020", {{11, 7, 21, 22, 23}}), prova::Estrazione("09/01/2020", {{31, 32, 33, 34, 35}}),
            prova::Estrazione("11/01/2020", {{7, 81, 82, 83, 11}}), prova::Estrazione("14/01/2020", {{11, 12, 41, 42, 43}})};
}

// Puts the same number at all five positions of wheel 1, so an outing anywhere counts. Tests that
// want position 1 alone replace Posizioni with {false, true} afterwards; slot 0 stays unused.
fp::ParametriCapogioco Numero(int n, fp::TipoCapogioco tipo, std::int32_t x, std::int32_t z, std::int32_t inizio,
                              std::int32_t fine) {
    fp::ParametriCapogioco p;
    p.Ruota = 1;
    for (std::size_t pos = 1; pos <= 5; ++pos) {
        p.Posizioni[pos] = true;
        p.Numeri[pos] = n;
    }
    p.Tipo = tipo;
    p.Prima = x;
    p.Dopo = z;
    p.Periodo.Inizio = inizio;
    p.Periodo.Fine = fine;
    return p;
}

// The counts by the search's own rules, draw by draw.
fp::RisultatoCapogioco ForzaBruta(const Archivio& a, const fp::ParametriCapogioco& p) {
    fp::RisultatoCapogioco r;
    // Draws, wheels and positions count from 1 here and from 0 in the records. The draw must lie
    // inside the archive, since nothing is checked.
    const auto num = [&](std::int32_t d, int pos) { return static_cast<int>(a[static_cast<std::size_t>(d - 1)].Ruote[p.Ruota - 1][pos - 1]); };
    // A start before the archive is raised to draw 1. The end is taken as given, so it must not
    // pass the last draw.
    for (std::int32_t d = std::max(p.Periodo.Inizio, 1); d <= p.Periodo.Fine; ++d) {
        bool uscita = false, scartata = false;
        for (int pos = 1; pos <= 5 && !scartata; ++pos) {
            if (!p.Posizioni[static_cast<std::size_t>(pos)]) continue;
            // A missing number at a searched position discards the whole draw and stops the walk.
            // A hit at an earlier position keeps its count: with the number at position 1 and a 0
            // at position 2, SortitePerPosizione[1] grows but Casi does not.
            if (num(d, pos) == 0) scartata = true;
            else if (num(d, pos) == p.Numeri[static_cast<std::size_t>(pos)]) {
                uscita = true;
                ++r.SortitePerPosizione[static_cast<std::size_t>(pos)];
            }
        }
        if (scartata || !uscita) continue;
        // Cases are draws, not positions: a draw with hits at two positions adds one.
        ++r.Casi;
        const int t = static_cast<int>(p.Tipo);
        // Prima counts backwards, so -1 moves the start forward. With -1 and +1 an outing in draw
        // 2 gives the window 3 to 3. Type 1 ignores both values and stays on the outing's draw.
        const std::int32_t da = t == 1 ? d : d - p.Prima, al = t == 1 ? d : d + p.Dopo;
        for (std::int32_t f = da; f <= al; ++f) {
            // The window is cut at draw 1 and at the period's end, but it may reach back before
            // the period's start.
            if (f < 1 || f > p.Periodo.Fine) continue;
            std::array<int, 9> dec{};
            for (int pos = 1; pos <= 5; ++pos) {
                const int n = num(f, pos);
                // The capogioco is left out at its own position in the outing's draw. In another
                // draw of the window it counts like any other number, which is how a repeat shows
                // up.
                if (n == 0 || (f == d && n == p.Numeri[static_cast<std::size_t>(pos)])) continue;
                // Types 0 and 1 count single numbers; the others gather the draw's numbers by
                // decade, where 10 falls in decade 0, 11 in decade 1 and 90 in decade 8.
                if (t <= 1) ++r.ContaAbbinati[static_cast<std::size_t>(n)];
                else ++dec[static_cast<std::size_t>((n - 1) / 10)];
            }
            // Type 2 asks for one number in the decade, type 3 for two, type 4 for three. A draw
            // adds at most one to a decade: 81, 82 and 83 together add one for type 3, not one for
            // each pair.
            for (std::size_t k = 0; k < 9; ++k)
                if (t >= 2 && dec[k] >= t - 1) ++r.ConteggioDecine[k];
        }
    }
    return r;
}

} // namespace

// The outings in draws 2, 3 and 5 give the windows 3, 4 and 6. The 81 and the 12 of draw 2 stand
// in outing draws outside those windows, so 81 counts 0 and 12 counts just its appearance in draw
// 6.
TEST(CapogiocoRicerca, NextDrawWindowCountsTheRepeatOfTheCapogioco) {
    const auto a = Piccolo();
    // Defaults -1 and +1: the window of each outing is the draw after it.
    const auto r = fp::CercaCapogioco(a, Numero(7, fp::TipoCapogioco::Capogioco, -1, 1, 1, 6));
    EXPECT_EQ(r.SortitePerPosizione[1], 2);
    EXPECT_EQ(r.ContaAbbinati[7], 1);   // repeated at position 2 of draw 3
    EXPECT_EQ(r.ContaAbbinati[11], 2);  // draws 3 and 6
    EXPECT_EQ(r.ContaAbbinati[12], 1);
    EXPECT_EQ(r.ContaAbbinati[81], 0);
    EXPECT_EQ(r.Statistica, (std::vector<std::string>{"Sortite del 7 in 1' posizione : 2", "Sortite del 7 in 2' posizione : 1",
                                                      "Sortite del 7 in 3' posizione : 0", "Sortite del 7 in 4' posizione : 0",
                                                      "Sortite del 7 in 5' posizione : 0", " ", "Totale sortite : 3"}));
    EXPECT_EQ(r.Casi, 3);  // draw 3 holds the 7 at position 2
}

// With both offsets at zero the window runs from the outing to itself, so the two types must count
// the same numbers.
TEST(CapogiocoRicerca, SameDrawSearchAndAZeroWindowAgree) {
    const auto a = Piccolo();
    auto p = Numero(7, fp::TipoCapogioco::Abbinamento, 0, 0, 1, 6);
    p.Posizioni = {false, true};
    const auto uno = fp::CercaCapogioco(a, p);
    p.Tipo = fp::TipoCapogioco::Capogioco;
    const auto zero = fp::CercaCapogioco(a, p);
    EXPECT_EQ(uno.ContaAbbinati, zero.ContaAbbinati);
    EXPECT_EQ(uno.Casi, 2);
    EXPECT_EQ(uno.ContaAbbinati[11], 2);
    // The companions of the 7 in draws 2 and 5 are 11, 12, 13, 14, 81, 82 and 83; the 11 is in
    // both and makes one row.
    ASSERT_EQ(uno.Righe.size(), 7u);
    // "Range attuale" of the same-draw search is the period's last draw: 11 and 12 came out there.
    EXPECT_EQ(uno.Righe[0].Valore, 11);
    EXPECT_EQ(uno.Righe[0].CellaRange(), "1 presenza");
    EXPECT_EQ(uno.Righe[0].CellaPercentuale(uno.Casi), "100,00 %");
    EXPECT_EQ(uno.Righe[6].CellaPercentuale(uno.Casi), " 50,00 %");
    // The percentage is worked out on the number of cases passed in: the same two outings of the
    // 11 are 100 % of two cases and 66,67 % of three.
    EXPECT_EQ(uno.Righe[0].CellaPercentuale(3), " 66,67 %");
    EXPECT_EQ(uno.Righe[1].CellaRange(), "1 presenza");
    // A number absent from the range gives an empty cell, not a zero.
    EXPECT_EQ(uno.Righe[2].CellaRange(), "");
}

TEST(CapogiocoRicerca, DecadeThresholdsAndNoOuting) {
    const auto a = Piccolo();
    // Window: the outing's own draw. Draw 5 (7 81 82 83 11): decade 8 has three numbers.
    auto p = Numero(7, fp::TipoCapogioco::DecinaTerni, 0, 0, 4, 6);
    // From draw 4 on, position 1 holds the 7 in draw 5 alone, so no decade can count more than
    // one.
    p.Posizioni = {false, true};
    auto r = fp::CercaCapogioco(a, p);
    EXPECT_EQ(r.ConteggioDecine, (std::array<std::int32_t, 9>{0, 0, 0, 0, 0, 0, 0, 0, 1}));
    p.Tipo = fp::TipoCapogioco::DecinaAmbi;
    r = fp::CercaCapogioco(a, p);
    EXPECT_EQ(r.ConteggioDecine[8], 1);
    EXPECT_EQ(r.ConteggioDecine[1], 0);  // 11 alone
    p.Tipo = fp::TipoCapogioco::DecinaEstratti;
    r = fp::CercaCapogioco(a, p);
    EXPECT_EQ(r.ConteggioDecine[1], 1);
    EXPECT_EQ(r.ConteggioDecine[0], 0);  // the capogioco itself is left out
    // The last outing's window is draw 5: decade 1 holds one number there.
    ASSERT_EQ(r.Righe.size(), 2u);
    // The cell shows the decade's index, so 1 stands for the numbers 11 to 20. Both rows count
    // one, and the lower decade comes first.
    EXPECT_EQ(r.Righe[0].CellaValore(), " 1");
    EXPECT_EQ(r.Righe[0].CellaRange(), "1 presenza");
    // The range cell counts numbers, here 81, 82 and 83, while the decade's own count for the same
    // draw is one.
    EXPECT_EQ(r.Righe[1].CellaRange(), "3 presenze");
    // No outing in the period.
    r = fp::CercaCapogioco(a, Numero(90, fp::TipoCapogioco::Capogioco, -1, 1, 1, 6));
    EXPECT_EQ(r.Casi, 0);
    // Without an outing the per-position lines and the total give way to this single line.
    EXPECT_EQ(r.Statistica, std::vector<std::string>{"Nessun caso presente"});
    EXPECT_TRUE(r.Righe.empty());
}

// Nine draws either way cover the whole archive from each outing, so both ends of the window are
// cut. The 11, present in four draws, counts 12 over the three outings.
TEST(CapogiocoRicerca, PeriodsBeforeTheFirstDrawAreSkipped) {
    const auto a = Piccolo();
    const auto r = fp::CercaCapogioco(a, Numero(7, fp::TipoCapogioco::Capogioco, 9, 9, -20, 6));
    EXPECT_EQ(r.Casi, ForzaBruta(a, Numero(7, fp::TipoCapogioco::Capogioco, 9, 9, -20, 6)).Casi);
    EXPECT_EQ(r.ContaAbbinati, ForzaBruta(a, Numero(7, fp::TipoCapogioco::Capogioco, 9, 9, -20, 6)).ContaAbbinati);
}

// Each seed fixes the archive and the parameters, so a failing case can be repeated from the seed
// printed with it.
TEST(CapogiocoRicerca, MatchesABruteForceWalkOnRandomArchives) {
    for (unsigned seme = 1; seme <= 40; ++seme) {
        std::mt19937 g(seme);
        auto a = prova::ArchivioCasuale(80, "03/01/2019", seme);
        // Numbers from a small range so the capogioco comes out often, a few missing.
        for (auto& e : a)
            for (int pos = 0; pos < 5; ++pos) e.Ruote[2][pos] = static_cast<std::uint8_t>(g() % 25 == 0 ? 0 : 1 + g() % 30);
        fp::ParametriCapogioco p;
        p.Ruota = 3;
        const int n = static_cast<int>(1 + g() % 30);
        for (std::size_t pos = 1; pos <= 5; ++pos) {
            p.Posizioni[pos] = g() % 3 != 0;
            // One searched position in four draws its own number, so the positions do not always
            // look for the same one. A position left out holds 0.
            p.Numeri[pos] = p.Posizioni[pos] ? (g() % 4 == 0 ? static_cast<int>(1 + g() % 30) : n) : 0;
        }
        p.Tipo = static_cast<fp::TipoCapogioco>(g() % 5);
        // The cast comes before the subtraction because g() is unsigned and would wrap below zero.
        // Both offsets run from -2 to 4; two negative ones can give an empty window, where the
        // outing is a case but nothing else is counted.
        p.Prima = static_cast<std::int32_t>(g() % 7) - 2;
        p.Dopo = static_cast<std::int32_t>(g() % 7) - 2;
        p.Periodo.Inizio = static_cast<std::int32_t>(g() % 30) - 5;
        // The end runs from 40 to 80, never past the 80 draws that ForzaBruta reads without a
        // check.
        p.Periodo.Fine = static_cast<std::int32_t>(40 + g() % 41);
        const auto r = fp::CercaCapogioco(a, p), b = ForzaBruta(a, p);
        EXPECT_EQ(r.Casi, b.Casi) << seme;
        EXPECT_EQ(r.SortitePerPosizione, b.SortitePerPosizione) << seme;
        EXPECT_EQ(r.ContaAbbinati, b.ContaAbbinati) << seme;
        EXPECT_EQ(r.ConteggioDecine, b.ConteggioDecine) << seme;
    }
}

TEST(CapogiocoStampa, ReportLinesAndBlocks) {
    fp::IntestazioneCapogioco t;
    t.Estratti = {"", "7", "11", "12", "13", "14"};
    // Positions 1 and 3 pick the first and third numbers, 7 and 12, for the heading line.
    t.Posizioni = {false, true, false, true};
    t.Tipo = "Ricerca Capogioco";
    t.Dalla = "-1";
    t.Alla = "+1";
    t.Ruote = {"Bari      "};
    t.Statistica = {"Sortite del 7 in 1' posizione : 2"};
    // The table holds 45 lines, so a 46th row is needed to show the second column.
    for (int i = 1; i <= 46; ++i) t.Righe.push_back({vb::ADestra(i, 2), "   3", "100.00 %"});
    EXPECT_EQ(fp::LineaBaseCapogioco(t), "Numeri : 7 12  in 1' 3' posizione  sulla ruota di Bari       ");
    EXPECT_EQ(fp::LineaTipoCapogioco(t), "Ricerca Capogioco nelle estrazioni dalla - -1 alla + +1");
    const auto r = fp::RapportoCapogioco(t);
    // Twelve lines come before the table, one of them the statistics line, so r[12] is its first
    // line, with rows 1 and 46 side by side.
    ASSERT_EQ(r.size(), 6u + 1 + 1 + 3 + 1 + 45);
    EXPECT_EQ(r[1], "         Quintara - Ricerca Capogioco/Abbinamento per Ruota");
    // The percentage keeps seven characters in the file: no "%".
    EXPECT_EQ(r[12], "             1          3     100.00      46          3     100.00" + std::string(14, ' '));
    EXPECT_EQ(r[13].size(), 80u);
    const auto s = fp::StampaCapogioco(t);
    // The last printed line is row 45, since row 46 stands beside row 1. Print keeps the percent
    // sign that the file cuts.
    EXPECT_EQ(s.Normali.back(), std::string(12, ' ') + "45" + std::string(10, ' ') + "3" + std::string(5, ' ') + "100.00 %");
    t.PerNumero = true;
    t.Numero = "7";
    t.Tipo = "Ricerca Abbinamento";
    EXPECT_EQ(fp::LineaBaseCapogioco(t).substr(0, 14), "Numero 7 in 1'");
    // The same-draw search names no window, although Dalla and Alla still hold their values.
    EXPECT_EQ(fp::LineaTipoCapogioco(t), "Ricerca Abbinamento nella stessa estrazione");
    t.Decine = true;
    t.Righe.resize(3);
    // By decade the file table has nine lines even with three rows filled, while the print below
    // lists just the three.
    EXPECT_EQ(fp::RapportoCapogioco(t).size(), 6u + 1 + 1 + 3 + 1 + 9);
    EXPECT_EQ(fp::StampaCapogioco(t).Normali.size(), 1u + 1 + 3 + 1 + 3);
}
