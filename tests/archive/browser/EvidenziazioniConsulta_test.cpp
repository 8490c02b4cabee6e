// The browser's highlight analyses over small hand-made grids.
#include "archive/browser/EvidenziazioniConsulta.h"

#include <gtest/gtest.h>

#include <set>

using namespace archive;

namespace {

using Riga = std::array<int, 5>;

// Rows from the top (row 1 = Bari in the all-wheels view); the rest stay 0.
GrigliaConsulta Griglia(std::initializer_list<Riga> righe) {
    // Zero means no number in that box, so rows not given stay empty for the analyses.
    GrigliaConsulta g{};
    std::size_t r = 0;
    for (const Riga& riga : righe) {
        // Boxes run row by row, five to a row. The grid counts them from 0 while the tests name
        // them from 1: row 2, position 3 is g[7] and box 8.
        for (std::size_t p = 0; p < 5; ++p) g[5 * r + p] = riga[p];
        ++r;
    }
    return g;
}

// Parameters for the all-wheels view. Label 0 stands apart from the rows, so the label index is
// the row number: 1 is BA, 11 is NZ.
ParametriAnalisi Tutte() {
    ParametriAnalisi p;
    const char* sigle[] = {"Tu", "BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE", "NZ"};
    for (std::size_t i = 0; i < 12; ++i) p.EtichetteRighe[i] = sigle[i];
    return p;
}

// The boxes (1..55) that got any colour.
std::set<int> Marcate(const EsitoAnalisi& e) {
    // Gives back box numbers, one more than the index in Colori, so the expected sets can be read
    // against the grid directly.
    std::set<int> out;
    for (int i = 1; i <= 55; ++i)
        if (e.Colori[static_cast<std::size_t>(i - 1)]) out.insert(i);
    return out;
}

// Only for a box known to be coloured, as the entry is read without a test. The reference points
// into e, which has to outlive it.
const CoppiaColori& Colore(const EsitoAnalisi& e, int box) { return *e.Colori[static_cast<std::size_t>(box - 1)]; }

} // namespace

// One grid serves all the marking analyses; each of its rows holds the pairs or the near misses
// named beside it.
TEST(EvidenziazioniConsulta, ClassesAndRelationsMarkWithTheStandardMark) {
    const auto g = Griglia({{1, 10, 11, 90, 45},  // 90 - 45; radicali 1 10 11
                            {30, 3, 60, 45, 15},  // 30 + 60, 60 - 15, 30 then 3
                            {3, 30, 12, 21, 0},   // a missing number: no vertibili
                            {3, 30, 12, 21, 50},  // 3 then 30 is no pair; 12 then 21 is
                            {11, 5, 6, 7, 8},     // a lone gemello
                            {1, 19, 2, 20, 30},   // radicali of groups 1 and 2; 30 alone
                            {5, 35, 65, 7, 8}});  // terzina 5 35 65
    struct Caso {
        int tipo, cifra;
        std::set<int> attese;
    };
    // Cifra picks the group where the analysis has one: decina 0 is 1 to 10, cadenza 0 the numbers
    // ending in 0, figura 9 those whose digits reduce to 9 (90 and 45), quindicina 6 is 76 to 90.
    // The pair analyses look within one row: 30 and 60 add up to 90, while the 45s of rows 1 and 2
    // do not count together. Two numbers of a terzina are enough, as 45 and 15 show.
    const Caso casi[] = {
        {AnalisiDecina, 0, {1, 2, 7, 11, 16, 22, 23, 24, 25, 26, 28, 31, 34, 35}},
        {AnalisiCadenza, 0, {2, 4, 6, 8, 12, 17, 20, 29, 30}},
        {AnalisiFigura, 9, {4, 5, 9}},
        {AnalisiQuindicina, 6, {4}},
        {AnalisiComplementari, 0, {6, 8}},
        {AnalisiSimmetrici, 0, {4, 5, 8, 10}},
        {AnalisiGemelli, 0, {3, 21}},
        {AnalisiVertibili, 0, {6, 7, 18, 19}},
        {AnalisiRadicali, 0, {1, 2, 3, 6, 7, 11, 12, 16, 17, 26, 27, 28, 29}},
        {AnalisiTerzine, 0, {6, 8, 9, 10, 31, 32, 33}},
    };
    for (const Caso& c : casi) {
        ParametriAnalisi p = Tutte();
        p.Cifra = c.cifra;
        const auto e = EseguiAnalisi(c.tipo, g, p);
        // The sets are compared whole, so box 15, which holds 0, must stay unmarked even where 0
        // could pass for a number ending in 0.
        EXPECT_EQ(Marcate(e), c.attese) << "analysis " << c.tipo;
        for (int box : c.attese) EXPECT_EQ(Colore(e, box), MarcaStandard);
        EXPECT_FALSE(e.Rapporto);
    }
}

TEST(EvidenziazioniConsulta, RepeatedNumbersListTheMostFrequentFirstWithOneColourEach) {
    // 17 is in boxes 2, 6 and 12, 88 in boxes 5 and 14. Three appearances put 17 first in the
    // report and give it the first colour pair; 88 takes the second.
    const auto g = Griglia({{5, 17, 33, 40, 88}, {17, 2, 3, 4, 6}, {7, 17, 9, 88, 12}});
    auto e = EseguiAnalisi(AnalisiNumeriRipetuti, g, Tutte());
    EXPECT_EQ(e.Righe, (std::vector<std::string>{"---> 2 numeri ripetuti <---", " ", "17 : BA,CA,FI", "88 : BA,FI"}));
    EXPECT_EQ(Colore(e, 2), ColoriAnalisi[0]);
    EXPECT_EQ(Colore(e, 6), ColoriAnalisi[0]);
    EXPECT_EQ(Colore(e, 12), ColoriAnalisi[0]);
    EXPECT_EQ(Colore(e, 5), ColoriAnalisi[1]);
    EXPECT_EQ(Colore(e, 14), ColoriAnalisi[1]);
    EXPECT_EQ(Marcate(e).size(), 5u);

    // Isotopic: only the same position counts (17 at position 2 of Bari and Firenze).
    ParametriAnalisi iso = Tutte();
    // 88 drops out, being at position 5 of Bari and 4 of Firenze, and so does the 17 at position 1
    // of Cagliari.
    iso.Isotopi = true;
    e = EseguiAnalisi(AnalisiNumeriRipetuti, g, iso);
    EXPECT_EQ(e.Righe, (std::vector<std::string>{"---> 1 numeri isotopi ripetuti <---", " ", "17 : BA,FI"}));
    EXPECT_EQ(Marcate(e), (std::set<int>{2, 12}));

    // Nothing repeated: the report stays empty; the single-wheel view writes no codes.
    e = EseguiAnalisi(AnalisiNumeriRipetuti, Griglia({{1, 2, 3, 4, 5}}), Tutte());
    // Rapporto stays true with no lines: it tells that the analysis is one that reports, not that
    // it found something.
    EXPECT_TRUE(e.Rapporto);
    EXPECT_TRUE(e.Righe.empty());
    ParametriAnalisi una = Tutte();
    una.TutteLeRuote = false;
    e = EseguiAnalisi(AnalisiNumeriRipetuti, g, una);
    EXPECT_EQ(e.Righe[2], "17");
}

TEST(EvidenziazioniConsulta, FourteenthColouredNumberTakesTheFirstPairAgain) {
    GrigliaConsulta g{};
    // Numbers 1..15 on rows 1-3 and again on rows 4-6: thirteen colours, then pair 0 again.
    for (int i = 0; i < 15; ++i) g[static_cast<std::size_t>(i)] = g[static_cast<std::size_t>(i + 15)] = i + 1;
    // All fifteen numbers appear twice, so colours follow the numbers' own order. Number 13 takes
    // pair 12, number 14 wraps round to pair 0, and its second copy, in box 29, has to match.
    const auto e = EseguiAnalisi(AnalisiNumeriRipetuti, g, Tutte());
    EXPECT_EQ(Colore(e, 13), ColoriAnalisi[12]);
    EXPECT_EQ(Colore(e, 14), ColoriAnalisi[0]);
    EXPECT_EQ(Colore(e, 29), ColoriAnalisi[0]);
}

TEST(EvidenziazioniConsulta, RepeatedAmbiMatchEitherOrderAndColourEveryRowHoldingThem) {
    const auto g = Griglia({{5, 17, 33, 40, 88}, {17, 5, 3, 4, 6}, {1, 2, 17, 8, 5}});
    auto e = EseguiAnalisi(AnalisiAmbiRipetuti, g, Tutte());
    // The first number is padded to two characters, hence the space before 5.
    EXPECT_EQ(e.Righe, (std::vector<std::string>{"---> 1 ambo/i ripetuti <---", " ", " 5-17 : BA,CA,FI"}));
    // Two further occurrences: the rows take pair 0, then all again pair 1.
    for (int box : {1, 2, 6, 7, 13, 15}) EXPECT_EQ(Colore(e, box), ColoriAnalisi[1]) << box;

    // Bari has 5 and 17 at positions 1 and 2, Cagliari the same two swapped: the positions taken
    // are the same, so the pair is still isotopic.
    ParametriAnalisi iso = Tutte();
    iso.Isotopi = true;
    e = EseguiAnalisi(AnalisiAmbiRipetuti, g, iso);
    EXPECT_EQ(e.Righe[2], " 5-17 : BA,CA");
    // Firenze holds both numbers too: coloured although not isotopic.
    for (int box : {1, 2, 6, 7, 13, 15}) EXPECT_EQ(Colore(e, box), ColoriAnalisi[0]) << box;

    // Both rows hold 1 and 2, but at positions 1 and 2 in the first and at 3 and 1 in the second,
    // so the isotopic search finds nothing.
    e = EseguiAnalisi(AnalisiAmbiRipetuti, Griglia({{1, 2, 3, 4, 5}, {2, 9, 1, 7, 8}}), iso);
    EXPECT_EQ(e.Righe, (std::vector<std::string>{"---> nessun ambo isotopo ripetuto <---"}));
    e = EseguiAnalisi(AnalisiAmbiRipetuti, Griglia({{1, 2, 3, 4, 5}}), Tutte());
    EXPECT_EQ(e.Righe, (std::vector<std::string>{"---> nessun ambo ripetuto <---"}));
}

TEST(EvidenziazioniConsulta, ComparisonWithTheNinetyAndThePreviousDraw) {
    const auto g = Griglia({{1, 2, 3, 4, 5}});
    ParametriAnalisi p = Tutte();
    // Indexed by the number itself, 1 to 90, which is why it has 91 places.
    std::array<bool, 91> prima{};
    // 50 came out in the previous draw but is not in this grid, so only 3 and 4 are counted.
    prima[3] = prima[4] = prima[50] = true;
    p.Precedente = prima;
    auto e = EseguiAnalisi(AnalisiUscitiScorsa, g, p);
    EXPECT_EQ(e.Righe, (std::vector<std::string>{"Usciti la scorsa estrazione : 2 numeri", " ", "3,4,", ""}));
    EXPECT_EQ(Marcate(e), (std::set<int>{3, 4}));
    e = EseguiAnalisi(AnalisiNonUscitiScorsa, g, p);
    EXPECT_EQ(e.Righe[0], "Non usciti la scorsa estrazione : 3 numeri");
    EXPECT_EQ(Marcate(e), (std::set<int>{1, 2, 5}));

    // The archive's first draw: nothing came before it, and nothing fails.
    p.Precedente.reset();
    e = EseguiAnalisi(AnalisiUscitiScorsa, g, p);
    EXPECT_EQ(e.Righe, (std::vector<std::string>{""}));
    EXPECT_TRUE(Marcate(e).empty());
    e = EseguiAnalisi(AnalisiNonUscitiScorsa, g, p);
    EXPECT_EQ(Marcate(e), (std::set<int>{1, 2, 3, 4, 5}));

    // 12 writes every line of tens, empty or not, and marks nothing.
    e = EseguiAnalisi(AnalisiUsciti, g, p);
    ASSERT_EQ(e.Righe.size(), 11u);
    EXPECT_EQ(e.Righe[0], "---> Sono usciti  5 numeri <---");
    EXPECT_EQ(e.Righe[2], "1,2,3,4,5,");
    EXPECT_EQ(e.Righe[10], "");
    EXPECT_TRUE(Marcate(e).empty());
    e = EseguiAnalisi(AnalisiNonUsciti, g, p);
    EXPECT_EQ(e.Righe[0], "---> Non sono usciti  85 numeri <---");
    EXPECT_EQ(e.Righe[2], "6,7,8,9,10,");

    // The single-wheel view only names the report window.
    p.TutteLeRuote = false;
    e = EseguiAnalisi(AnalisiUsciti, g, p);
    EXPECT_TRUE(e.Titolo);
    EXPECT_FALSE(e.Rapporto);
    EXPECT_FALSE(EseguiAnalisi(Analisi1X2, g, p).Titolo);
}

TEST(EvidenziazioniConsulta, SignsAndEvenOddLeaveTheNazionaleOutOfTheColours) {
    GrigliaConsulta g = Griglia({{1, 31, 61, 90, 30}});
    // Indexes 50 and 51 are the first two places of row 11, the Nazionale.
    g[50] = 2;
    g[51] = 3;
    auto e = EseguiAnalisi(Analisi1X2, g, Tutte());
    EXPECT_EQ(e.Segni[0], "1");
    EXPECT_EQ(e.Segni[1], "X");
    EXPECT_EQ(e.Segni[3], "2");
    EXPECT_EQ(e.Segni[10], "");
    // The sign totals do include the Nazionale: 1 and 30 of Bari with its 2 and 3 make four signs
    // 1. 31 is the only X, and 61 and 90 are the two 2s.
    EXPECT_EQ(e.Righe, (std::vector<std::string>{"Totale segni 1 : 4", "Totale segni X : 1", "Totale segni 2 : 2"}));
    e = EseguiAnalisi(AnalisiPariDispari, g, Tutte());
    // Here the Nazionale is left out: 90 and 30 are the even numbers, 1, 31 and 61 the odd ones,
    // and its 2 and 3 are not counted.
    EXPECT_EQ(e.Righe, (std::vector<std::string>{"Sono usciti  2 numeri pari (in rosso)",
                                                 "Sono usciti  3 numeri dispari (in blu)"}));
    // Colours keep red in the low byte, so 0x0000FF is red and 0xFF0000 blue.
    EXPECT_EQ(Colore(e, 4).Sfondo, 0x0000FFu);
    EXPECT_EQ(Colore(e, 1).Sfondo, 0xFF0000u);
    EXPECT_FALSE(e.Colori[50]);
    EXPECT_TRUE(EseguiAnalisi(AnalisiPariDispari, GrigliaConsulta{}, Tutte()).Righe.empty());
}

TEST(EvidenziazioniConsulta, SumAndDistanceTargets) {
    const auto g = Griglia({{30, 60, 45, 1, 2}, {45, 89, 0, 0, 0}});
    ParametriAnalisi p = Tutte();
    p.Obiettivo = 90;
    auto e = EseguiAnalisi(AnalisiSomma, g, p);
    // Pairs are sought across wheels as well as within one, and each found pair takes the next
    // colours: boxes 1 and 2, then 3 and 6, then 4 and 7.
    EXPECT_EQ(e.Righe, (std::vector<std::string>{"Somma 90", " ", "30 BA, 60 BA", "45 BA, 45 CA", "1 BA, 89 CA"}));
    EXPECT_EQ(Colore(e, 1), ColoriAnalisi[0]);
    EXPECT_EQ(Colore(e, 3), ColoriAnalisi[1]);
    EXPECT_EQ(Colore(e, 7), ColoriAnalisi[2]);
    EXPECT_TRUE(e.Asterisco[1]);
    EXPECT_FALSE(e.Asterisco[2]);

    // "Fuori 90" with a target above 90 finds nothing but writes the header.
    p.Obiettivo = 100;
    p.Fuori90 = true;
    e = EseguiAnalisi(AnalisiSomma, g, p);
    EXPECT_EQ(e.Righe, (std::vector<std::string>{"Somma 100", " "}));
    // Reduced: 45 + 89 = 134 gives 44; isotopic pairs only (positions 1 of Bari and Cagliari).
    p.Obiettivo = 44;
    p.Isotopi = true;
    e = EseguiAnalisi(AnalisiSomma, g, p);
    EXPECT_EQ(e.Righe[0], "Somma 44 di numeri isotopi");
    // Only the heading and the blank line: the isotopic sums are 30 + 45 = 75 and 60 + 89 = 149,
    // which reduces to 59, and neither is 44.
    EXPECT_EQ(e.Righe.size(), 2u);

    // Starts from fresh parameters, or Isotopi and Fuori90 would carry over into the distance
    // search.
    p = Tutte();
    p.Obiettivo = 15;
    e = EseguiAnalisi(AnalisiDistanza, g, p);
    EXPECT_EQ(e.Righe, (std::vector<std::string>{"Distanza 15", " ", "30 BA, 45 BA", "30 BA, 45 CA", "60 BA, 45 BA",
                                                 "60 BA, 45 CA"}));
    // 45 of Bari was already coloured with 30: 60 takes its colours.
    EXPECT_EQ(Colore(e, 2), Colore(e, 3));
}

TEST(EvidenziazioniConsulta, EqualIsotopicSumsAndDistancesPairRowsWithNumbers) {
    // 10 + 20 and 5 + 25 both give 30 at positions 1 and 2, so those four boxes are marked. The
    // two rows of zeros have equal sums as well, but empty rows must not pair.
    const auto g = Griglia({{10, 20, 1, 2, 3}, {5, 25, 7, 8, 4}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}});
    auto e = EseguiAnalisi(AnalisiSommeUguali, g, Tutte());
    EXPECT_EQ(Marcate(e), (std::set<int>{1, 2, 6, 7}));
    EXPECT_EQ(Colore(e, 6), ColoriAnalisi[0]);
    e = EseguiAnalisi(AnalisiDistanzeUguali, g, Tutte());
    // |1 - 2| = |7 - 8| = 1 at pair 3-4; |2 - 3| and |8 - 4| differ.
    EXPECT_EQ(Marcate(e), (std::set<int>{3, 4, 8, 9}));
    EXPECT_TRUE(Marcate(EseguiAnalisi(AnalisiSommeUguali, GrigliaConsulta{}, Tutte())).empty());
}

TEST(EvidenziazioniConsulta, RowOfABox) {
    EXPECT_EQ(RigaCasella(1), 1);
    EXPECT_EQ(RigaCasella(5), 1);
    EXPECT_EQ(RigaCasella(6), 2);
    EXPECT_EQ(RigaCasella(55), 11);
    // Rows are five boxes wide, so 5 still belongs to row 1 and 6 opens row 2. Anything outside 1
    // to 55 gives 0, which is no row.
    EXPECT_EQ(RigaCasella(0), 0);
    EXPECT_EQ(RigaCasella(56), 0);
}
