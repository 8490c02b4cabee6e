// The ambo isotopy and the isotopy at internal distance: detection in one draw, the cases of a
// period and what followed them, on archives worked by hand.
#include "IsotopieProva.h"

#include "forecast/isotopy/Isotopie.h"

#include <gtest/gtest.h>

namespace forecast::isotopy {
namespace {

using R = std::vector<Riga>;

TEST(IsotopiaAmbicaCalcolo, DetectionListsEveryKindFromBothNeighbours) {
    const auto a = isotopieprova::Ambiche();
    EXPECT_EQ(RilevaIsotopieAmbiche(a[0]),
              (std::vector<std::string>{"Isotopia in cadenza 2 su BA-CA", "Isotopia in figura  6 su BA-CA"}));
    EXPECT_EQ(RilevaIsotopieAmbiche(a[2]), (std::vector<std::string>{"Nessuna isotopia rilevata"})) << "neighbours missing";
    // Venezia comes before Bari; Nazionale, though complete, never takes part.
    const prova::Ruota vuota{0, 0, 0, 0, 0};
    // Bari's 11 and 21 share cadenza 1 at positions 1-2, and Venezia's 31 at position 1 completes
    // the isotopy. Nazionale's 1 and 41 have the same cadenza at the same positions, so taking
    // that wheel in would add lines to the expected list.
    const auto r = prova::Estrazione("05/01/2021", {{11, 21, 5, 7, 9}, vuota, vuota, vuota, vuota, vuota, vuota, vuota, vuota,
                                                    {31, 62, 73, 84, 15}, {1, 41, 2, 3, 4}});
    EXPECT_EQ(RilevaIsotopieAmbiche(r), (std::vector<std::string>{"Isotopia in cadenza 1 su VE-BA"}));
}

// Outings per hundred cases, cut in whole numbers: past 100 when cases bring several
// outings, and never a hundredth short of an exact quotient.
TEST(IsotopiaAmbicaCalcolo, PercentagesOfOutingsPerCase) {
    // 29 in 100 guards the order of the arithmetic: in floating point 0.29 times 100 falls just
    // under 29 and would be cut to 28. 2 in 3 gives 66, not 67, because the quotient is cut and
    // not rounded.
    struct Caso {
        std::int32_t sortite, casi;
        const char* testo;
    } casi[] = {{37, 12, "308 %"}, {29, 100, "29 %"}, {7, 100, "7 %"}, {2, 3, "66 %"}, {1157, 100, "1157 %"}};
    for (const auto& c : casi) {
        SortiteIsotopia s;
        s.Casi = c.casi;
        // Filled by hand, so the greatest count must be set along with the number's own. Numbers
        // left at zero get no row, hence the single row expected.
        s.Numero[9] = s.MaxNumero = c.sortite;
        const R righe = NumeriFrequenti(s, 1);
        ASSERT_EQ(righe.size(), 1u);
        EXPECT_EQ(righe[0][2], c.testo) << c.sortite << " in " << c.casi;
    }
}

TEST(IsotopiaAmbicaCalcolo, CasesAndTheRankedLists) {
    const auto a = isotopieprova::Ambiche();
    ParametriIsotopiaAmbica p;
    p.Inizio = 1;
    p.Fine = 3;
    p.Colpi = 2;
    const SortiteIsotopia s = CalcolaIsotopiaAmbica(a, p);
    // Draw 1 also holds a figura isotopy, but one calculation looks for one kind only.
    EXPECT_EQ(s.Casi, 1);
    // Draws 2 and 3 on both wheels; Cagliari's draw 3 stops at its missing second number.
    EXPECT_EQ(s.Numero[1], 3);
    // Cagliari's 14 in draw 3 stands before the missing number, so it still counts.
    EXPECT_EQ(s.Numero[14], 1);
    // Bari brings 1 and 2 together in draws 2 and 3. Cagliari's 1 in draw 2 has no 2 beside it.
    EXPECT_EQ(s.Ambo(2, 1), 2);
    EXPECT_EQ(s.Ambo(14, 1), 0);
    // Rows go by falling count, then by ascending number, and stop at six: 7 also came out once
    // but is left off.
    EXPECT_EQ(NumeriFrequenti(s, 1), (R{{"  1", "3", "300 %"}, {"  2", "2", "200 %"}, {"  3", "1", "100 %"},
                                       {"  4", "1", "100 %"}, {"  5", "1", "100 %"}, {"  6", "1", "100 %"}}));
    EXPECT_EQ(AmbiFrequenti(s, true), (R{{" 1- 2", "2", "200 %"}, {" 1- 3", "1", "100 %"}, {" 1- 4", "1", "100 %"},
                                        {" 1- 5", "1", "100 %"}, {" 1- 6", "1", "100 %"}, {" 1- 7", "1", "100 %"}}));
    // The most frequent number, 1 with three outings, is paired with the other 89. After 1-2 come
    // the nine partners from 3 to 11, seen once each, then 13 at index 10; 12 opens the zeros at
    // index 11.
    const R capo = AccoppiamentiCapogioco(s);
    ASSERT_EQ(capo.size(), 89u);
    EXPECT_EQ(capo[0], (Riga{" 1- 2", "2"}));
    EXPECT_EQ(capo[1], (Riga{" 1- 3", "1"}));
    EXPECT_EQ(capo[10], (Riga{" 1-13", "1"}));
    EXPECT_EQ(capo[11], (Riga{" 1-12", "0"})) << "14 came out on Cagliari, never beside 1";
    EXPECT_EQ(TestoCasiAmbica(0, -1, s.Casi), "Casi di isotopia ambica in tutte le cadenze :  1");

    // The figura kind finds Cagliari's pair; a class filter that matches nothing finds no case.
    p.Tipo = 2;
    EXPECT_EQ(CalcolaIsotopiaAmbica(a, p).Casi, 1);
    // Cagliari's 70 and 52 both have figura 7, but no Bari number has it, so the pair alone makes
    // no case.
    p.Classe = 7;
    EXPECT_EQ(CalcolaIsotopiaAmbica(a, p).Casi, 0);
    EXPECT_EQ(TestoCasiAmbica(2, 7, 0), "Casi di isotopia ambica in figura  7 :  0");
}

TEST(IsotopiaAmbicaCalcolo, PatternHoldingBothWaysCountsTwiceAndTheLastDrawAddsNothing) {
    // Both wheels hold a cadenza 2 pair at positions 2-3, 12-42 and 52-22. Each pair counts once,
    // though either number of the other wheel would complete it: two cases, not four.
    const std::vector<common::RecordEstrazione> a{
        prova::Estrazione("05/01/2021", {{31, 12, 42, 65, 87}, {70, 52, 22, 24, 86}})};
    ParametriIsotopiaAmbica p;
    p.Fine = 1;
    p.Classe = 2;
    const SortiteIsotopia s = CalcolaIsotopiaAmbica(a, p);
    EXPECT_EQ(s.Casi, 2);
    EXPECT_EQ(s.MaxNumero, 0);
    EXPECT_TRUE(NumeriFrequenti(s, 1).empty());
    EXPECT_EQ(AccoppiamentiCapogioco(s).front(), (Riga{" 1- 2", "0"})) << "no outing: the partners of 1";
    // An end before the start scans nothing.
    p.Inizio = 2;
    EXPECT_EQ(CalcolaIsotopiaAmbica(a, p).Casi, 0);
}

TEST(IsotopiaDistanzaCalcolo, DetectionListsEachIsotopyOnce) {
    const auto a = isotopieprova::Distanza();
    EXPECT_EQ(RilevaIsotopieDistanza(a[0]), (std::vector<std::string>{"Isotopia ambo in distanza 1 su BA-RO"}));
    // Bari's 1 and Roma's 1 share distance 1 at position 1, but no other position agrees, and one
    // is not enough.
    EXPECT_EQ(RilevaIsotopieDistanza(a[1]), (std::vector<std::string>{"Nessuna isotopia rilevata"}));
    // The detected line is read back into parameters, so its wording and the reader must change
    // together.
    const ParametriIsotopiaDistanza v = LeggiVoceIsotopia("Isotopia ambo in distanza 1 su BA-RO");
    EXPECT_EQ(v.Distanza, 1);
    EXPECT_TRUE(v.Ruote[1] && v.Ruote[8]);
    EXPECT_EQ(std::count(v.Ruote.begin(), v.Ruote.end(), true), 2);
}

TEST(IsotopiaDistanzaCalcolo, CasesCountFromEachWheelAndTheSameDistanceListFillsWithZeros) {
    ParametriIsotopiaDistanza p = LeggiVoceIsotopia("Isotopia ambo in distanza 1 su BA-RO");
    p.Inizio = 1;
    p.Fine = 2;
    p.Colpi = 9;
    const SortiteIsotopia s = CalcolaIsotopiaDistanza(isotopieprova::Distanza(), p);
    EXPECT_EQ(s.Casi, 2);
    // Number 1 comes out on both wheels in draw 2, and that draw is counted for each of the two
    // cases: 4 outings over 2 cases, 200 %.
    EXPECT_EQ(NumeriFrequenti(s, 1), (R{{"  1", "4", "200 %"}, {"  2", "2", "100 %"}, {"  3", "2", "100 %"},
                                       {"  4", "2", "100 %"}, {"  5", "2", "100 %"}, {"  10", "2", "100 %"}}));
    // Unlike the frequent numbers, this list keeps numbers that never came out, in ascending
    // order, until it has six rows.
    EXPECT_EQ(NumeriStessaDistanza(s, 1), (R{{"  1", "4", "200 %"}, {"  10", "2", "100 %"}, {"  12", "0", "0 %"},
                                            {"  21", "0", "0 %"}, {"  23", "0", "0 %"}, {"  32", "0", "0 %"}}));
    // With false the rows carry no percentage. All the ambi tie at 2, so ascending order decides
    // and 1-20 is the sixth and last.
    EXPECT_EQ(AmbiFrequenti(s, false).front(), (Riga{" 1- 2", "2"}));
    EXPECT_EQ(AmbiFrequenti(s, false).back(), (Riga{" 1-20", "2"}));
    EXPECT_EQ(TestoCasiDistanza("Isotopia ambo in distanza 1 su BA-RO", s.Casi),
              "Casi di isotopia ambo in distanza  1 su BA-RO :  2");

    // No case: distance 8 has three numbers, each with 0 and "0 %".
    EXPECT_EQ(NumeriStessaDistanza(SortiteIsotopia{}, 8), (R{{"  8", "0", "0 %"}, {"  19", "0", "0 %"}, {"  80", "0", "0 %"}}));
}

TEST(IsotopiaDistanzaCalcolo, FollowingDrawsStopAtTheArchiveEnd) {
    SortiteIsotopia s;
    std::array<bool, 12> ruote{};
    ruote[1] = true;
    // Counting starts at draw 2 itself, the only one with Bari's 3. Cagliari is not selected; its
    // 1 in draw 2 would make the first count 3.
    ContaSortiteSuccessive(isotopieprova::Ambiche(), 2, 9, ruote, s);
    EXPECT_EQ(s.Numero[1], 2) << "draws 2 and 3 only";
    EXPECT_EQ(s.Numero[3], 1);
}

} // namespace
} // namespace forecast::isotopy
