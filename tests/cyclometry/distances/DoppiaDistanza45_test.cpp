// The double distance 45: its table, its marks and cases against a brute force on random
// draws, the 90 test, and the report on a hand-worked archive.
#include "ArchiviProva.h"
#include "ReportProva.h"

#include "cyclometry/distances/DoppiaDistanza45.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <tuple>

namespace {

using cyclometry::distances::CompagniDD45;

TEST(DoppiaDistanza45Figure, TableCoversEveryNumberButFortyFiveAndNinety) {
    const auto& t = cyclometry::distances::TabellaFigure();
    EXPECT_EQ(t[1], (std::array<std::int32_t, 4>{1, 89, 44, 46}));
    EXPECT_EQ(t[9], (std::array<std::int32_t, 4>{9, 81, 36, 54}));
    EXPECT_EQ(t[22], (std::array<std::int32_t, 4>{22, 68, 23, 67}));
    std::map<int, int> volte;
    // Row a holds a, 90 - a, 45 - a and 45 + a, so 22 rows give 88 numbers. Reading volte[n] for a
    // number not met yields 0, which covers 45 and 90.
    for (int a = 1; a <= 22; ++a)
        for (const int n : t[static_cast<std::size_t>(a)]) ++volte[n];
    for (int n = 1; n <= 90; ++n) EXPECT_EQ(volte[n], n == 45 || n == 90 ? 0 : 1) << n;
}

// The figures found by looking at every set of four numbers two pairs 45 apart whose
// smaller members add to 45.
std::vector<std::set<int>> FigureForzaBruta() {
    std::vector<std::set<int>> f;
    // y starts above x, so x ends at 22 and no pair repeats. x = 9 and y = 36 give {9, 54, 36,
    // 81}, the members of row 9, reached without the table under test.
    for (int x = 1; x <= 44; ++x)
        for (int y = x + 1; y <= 44; ++y)
            if (x + y == 45) f.push_back({x, x + 45, y, y + 45});
    return f;
}

TEST(DoppiaDistanza45Figure, MarksAndCasesOfRandomDrawsAgainstBruteForce) {
    std::mt19937 rng(45);
    const auto figure = FigureForzaBruta();
    ASSERT_EQ(figure.size(), 22u);
    std::size_t segni = 0, casi = 0;
    for (int prova = 0; prova < 300; ++prova) {
        std::vector<common::RecordEstrazione> a(1);
        for (auto& ruota : a[0].Ruote) {
            // Numbers are distinct within a wheel, so counting positions below is the same as
            // counting different members. Across wheels they may repeat.
            std::set<int> usati;
            for (auto& n : ruota) {
                int x;
                do x = static_cast<int>(rng() % 90 + 1);
                while (!usati.insert(x).second);
                n = static_cast<std::uint8_t>(x);
            }
        }
        // Zero belongs to no figure, so a missing wheel yields no positions and drops out below
        // without a test of its own.
        if (prova % 4 == 0) {
            auto& mancante = a[0].Ruote[rng() % 11];
            std::fill(std::begin(mancante), std::end(mancante), 0);
        }
        // A number can be marked through several wheels, so a set keeps it once. The cases go in a
        // multiset, where one returned twice by the finder would fail.
        std::set<std::pair<int, int>> attesi;
        std::multiset<std::tuple<int, int, int>> casiAttesi; // wheel i, wheel w, ambata
        for (const auto& f : figure)
            for (int i = 1; i <= 11; ++i) {
                std::vector<int> posI;
                for (int p = 0; p < 5; ++p)
                    if (f.count(a[0].Ruote[i - 1][p])) posI.push_back(p + 1);
                // One member is too few to start a figure, and four leave nothing to look for
                // elsewhere.
                if (posI.size() != 2 && posI.size() != 3) continue;
                for (int w = 1; w <= 11; ++w) {
                    if (w == i) continue;
                    // The members wheel i lacks, found on wheel w.
                    std::vector<int> posW;
                    for (int p = 0; p < 5; ++p) {
                        const int n = a[0].Ruote[w - 1][p];
                        // A member already on wheel i must not count again on w, or a number drawn
                        // on both would pass for a new one.
                        if (f.count(n) && std::count(std::begin(a[0].Ruote[i - 1]), std::end(a[0].Ruote[i - 1]), n) == 0)
                            posW.push_back(p + 1);
                    }
                    for (const int p : posW) {
                        attesi.insert({w, p});
                        for (const int q : posI) attesi.insert({i, q});
                    }
                    // Two members on i and one on w leave one number out, the ambata. With 2 + 2
                    // or 3 + 1 the figure is complete: it is marked above but gives no case.
                    if (posI.size() == 2 && posW.size() == 1) {
                        // The copy loses three distinct members, so begin() is the one left: 36
                        // for 9 and 81 on i and 54 on w.
                        std::set<int> resto = f;
                        for (const int q : posI) resto.erase(a[0].Ruote[i - 1][q - 1]);
                        resto.erase(a[0].Ruote[w - 1][posW[0] - 1]);
                        casiAttesi.insert({i, w, *resto.begin()});
                    }
                }
            }
        std::set<std::pair<int, int>> trovati;
        for (const auto& s : cyclometry::distances::SegniDoppiaDistanza45(a, 1, false)) trovati.insert({s.Ruota, s.Posizione});
        ASSERT_EQ(trovati, attesi) << "draw " << prova;
        std::multiset<std::tuple<int, int, int>> casiTrovati;
        for (const auto& c : cyclometry::distances::CasiDoppiaDistanza45(a, 1, false, CompagniDD45::Tutti))
            casiTrovati.insert({c.RuotaI, c.RuotaW, c.Ambata});
        ASSERT_EQ(casiTrovati, casiAttesi) << "draw " << prova;
        segni += trovati.size();
        casi += casiTrovati.size();
    }
    EXPECT_GT(segni, 100u);
    EXPECT_GT(casi, 20u);
}

// Two members of figure 9 on one wheel and one on the other leave 36 as ambata. The fillers 1 to 7
// belong to different figures, so neither wheel holds two members of another one.
const prova::Ruota NoveOttantuno{9, 81, 1, 2, 3}, CinquantaQuattro{54, 4, 5, 6, 7};

// Figure 9 from Bari to Cagliari on 05/01 and 04/02; 36 and 63 on Bari on 07/01; a 90 on
// Bari on 02/02.
std::vector<common::RecordEstrazione> ArchivioDD45() {
    return {
        prova::Estrazione("05/01/2021", {NoveOttantuno, CinquantaQuattro}),
        prova::Estrazione("07/01/2021", {{36, 63, 10, 11, 12}}),
        prova::Estrazione("02/02/2021", {{90, 1, 2, 3, 4}}),
        prova::Estrazione("04/02/2021", {NoveOttantuno, CinquantaQuattro}),
    };
}

TEST(DoppiaDistanza45Figure, WorkedFigureColoursCompanionsAndTheNinety) {
    const auto a = ArchivioDD45();
    const auto segni = cyclometry::distances::SegniDoppiaDistanza45(a, 1, true);
    ASSERT_EQ(segni.size(), 3u);
    for (const auto& s : segni) EXPECT_EQ(s.Colore, 0);
    // Draw 4 repeats the two wheels of draw 1, so what separates them is the 90 on Bari in
    // between; with the test off the three marks return.
    EXPECT_TRUE(cyclometry::distances::SegniDoppiaDistanza45(a, 4, true).empty()) << "the 90 on Bari two draws before";
    EXPECT_EQ(cyclometry::distances::SegniDoppiaDistanza45(a, 4, false).size(), 3u);

    const auto casi = cyclometry::distances::CasiDoppiaDistanza45(a, 1, true, CompagniDD45::Tutti);
    ASSERT_EQ(casi.size(), 1u);
    EXPECT_EQ(casi[0].Ambata, 36);
    EXPECT_EQ(casi[0].Compagni, (std::vector<int>{9, 18, 27, 36, 45, 54, 63, 72, 81, 90}));
    EXPECT_EQ(cyclometry::distances::CasiDoppiaDistanza45(a, 1, true, CompagniDD45::Pari)[0].Compagni,
              (std::vector<int>{18, 36, 54, 72, 90}));
    std::int32_t ambate = 0, ambi = 0;
    // a[1] is draw 2, the first colpo. The companions include the ambata itself, so 36 and 63
    // bring the ambi to 2.
    EXPECT_TRUE(cyclometry::distances::GiocaColpoDD45(casi[0], a[1], ambate, ambi));
    EXPECT_EQ(ambate, 1);
    EXPECT_EQ(ambi, 2) << "36 and 63 are both of the figura";

    // Figures 1 to 11 each split over two wheels are marked from both: 22 colours in a row,
    // the fourteenth taking the first again.
    common::RecordEstrazione molte{};
    // Each wheel keeps its own figure in positions 0 and 1 and the previous wheel's in 2 and 3, so
    // neither overwrites the other; the last wheel wraps to the first.
    for (int w = 0; w < 11; ++w) {
        const int f = w + 1;
        molte.Ruote[w][0] = static_cast<std::uint8_t>(f);
        molte.Ruote[w][1] = static_cast<std::uint8_t>(90 - f);
        molte.Ruote[(w + 1) % 11][2] = static_cast<std::uint8_t>(45 - f);
        molte.Ruote[(w + 1) % 11][3] = static_cast<std::uint8_t>(45 + f);
    }
    // Keeps one entry for each run of equal colours. Neighbouring runs have to differ or they
    // would merge here and fall short of 11 figures by 2 wheels. Colours go from 0 to 12, then
    // restart.
    std::vector<int> colori;
    for (const auto& s : cyclometry::distances::SegniDoppiaDistanza45(std::vector{molte}, 1, false))
        if (colori.empty() || colori.back() != s.Colore) colori.push_back(s.Colore);
    ASSERT_EQ(colori.size(), 22u);
    EXPECT_EQ(colori[12], 12);
    EXPECT_EQ(colori[13], 0);
}

TEST(ReportDD45, HandWorkedArchive) {
    cyclometry::distances::ParametriReportDD45 p;
    // The cast assigns the period part alone, so the other options, the 90 test among them, keep
    // their defaults.
    static_cast<cyclometry::PeriodoReport&>(p) = prova::PeriodoProva(1, 4, 1, 3, "05/01/2021", "04/02/2021");
    const auto r = cyclometry::distances::CalcolaReportDD45(ArchivioDD45(), p);
    // The case of draw 1 wins on draw 2 with 1 ambata and 2 ambi, hence shares of 1 and 2 out of
    // 3. The 90 test removes the case of draw 4, leaving February empty. The ENTRO IL lines are
    // cumulative, so the win at colpo 1 carries on to 2 and 3.
    const std::vector<std::string> attese = {
        prova::Larga("Report per doppia distanza 45"),
        prova::Larga("Controllo degli esiti dal 1' al 3' colpo successivo"),
        prova::Larga("Periodo considerato: dal 05/01/2021 al 04/02/2021"),
        prova::Larga(""),
        prova::Larga("Mese GEN/2021:  1 Casi utili. Date ed esito:"),
        "05/01/2021: BA-CA f. 9",
        prova::Larga("    1 ambate,     2 ambi secchi. "),
        std::string(85, '-'),
        prova::Larga("Mese FEB/2021:  0 Casi utili. Nessun esito positivo."),
        std::string(85, '-'),
        std::string(85, '='),
        prova::Larga("Totale periodo :     1 casi utili e     1 casi positivi (100,00 %)"),
        prova::Larga(""),
        "1 ambate (33,33%)",
        "2 ambi secchi (66,67%)",
        prova::Larga(""),
        "Previsioni vincenti AL:",
        "1' colpo 1 (100,00%)",
        "2' colpo 0 (0,00%)",
        "3' colpo 0 (0,00%)",
        prova::Larga(""),
        "Previsioni vincenti ENTRO IL:",
        "1' colpo 1 (100,00%)",
        "2' colpo 1 (100,00%)",
        "3' colpo 1 (100,00%)",
        std::string(85, '='),
    };
    EXPECT_EQ(r.Righe, attese);

    // Without the 90 test the case of 04/02 counts too, with no colpo left to play.
    p.Con90 = false;
    const auto senza = cyclometry::distances::CalcolaReportDD45(ArchivioDD45(), p);
    // February now has its cases at index 9 and its counts at index 10, where the report above has
    // two rules.
    EXPECT_EQ(senza.Casi, 2);
    EXPECT_EQ(senza.Positivi, 1);
    EXPECT_EQ(senza.Righe[9], "04/02/2021: BA-CA f. 9");
    EXPECT_EQ(senza.Righe[10], prova::Larga("    0 ambate,     0 ambi secchi, "));

    // A case with no colpo left in the archive leaves the figure's other wheels to be
    // searched: 36 on Firenze is a second case of the same figure on Bari.
    auto ultima = ArchivioDD45();
    // Bari's 9 and 81 now meet 54 on Cagliari, with ambata 36, and 36 on Firenze, with ambata 54;
    // with the case of draw 1 that makes 3.
    ultima[3].Ruote[2][0] = 36;
    const auto due = cyclometry::distances::CalcolaReportDD45(ultima, p);
    EXPECT_EQ(due.Casi, 3);
    EXPECT_EQ(due.Righe[9], "04/02/2021: BA-CA f. 9 - 04/02/2021: BA-FI f. 9");
}

TEST(ReportDD45, EmptyPeriodAndUsefulCasesAgainstTheWindowsFinder) {
    cyclometry::distances::ParametriReportDD45 p;
    // The start is after the end, so no month is printed and the closing rule follows the heading
    // directly.
    p.Periodo.Inizio = 3;
    p.Periodo.Fine = 2;
    const auto vuoto = cyclometry::distances::CalcolaReportDD45(ArchivioDD45(), p);
    EXPECT_EQ(vuoto.Righe[4], std::string(85, '='));
    EXPECT_EQ(vuoto.Righe[5], prova::Larga("Totale periodo :     0 casi utili e     0 casi positivi (0,00 %)"));
    // With no win at all the zero has a leading space, unlike the (0,00%) of a losing colpo when
    // another has won.
    EXPECT_EQ(vuoto.Righe[9], "1' colpo 0 ( 0,00%)");

    const auto a = prova::ArchivioCasuale(300, "02/01/2020", 8);
    p.Periodo.Inizio = 1;
    p.Periodo.Fine = 300;
    p.ColpoA = 1;
    std::int32_t casi = 0, positivi = 0;
    for (std::int32_t v = 1; v <= 300; ++v)
        for (const auto& c : cyclometry::distances::CasiDoppiaDistanza45(a, v, true, CompagniDD45::Tutti)) {
            ++casi;
            // Every case is a figure the window marks on its two wheels.
            const auto segni = cyclometry::distances::SegniDoppiaDistanza45(a, v, true);
            EXPECT_TRUE(std::any_of(segni.begin(), segni.end(), [&](const auto& s) { return s.Ruota == c.RuotaW; }));
            std::int32_t x = 0, y = 0;
            // v counts from 1, so a[v] is the draw after v. Draw 300 has none: its cases are
            // useful but cannot win, and the v < 300 test also keeps the index inside the archive.
            if (v < 300 && cyclometry::distances::GiocaColpoDD45(c, a[static_cast<std::size_t>(v)], x, y)) ++positivi;
        }
    const auto r = cyclometry::distances::CalcolaReportDD45(a, p);
    EXPECT_EQ(r.Casi, casi);
    EXPECT_EQ(r.Positivi, positivi);
    EXPECT_GT(casi, 30);
}

} // namespace
