// The sum methods on hand-worked draws: ambata, companions and vertibile, the inner sums,
// the 25 sums or differences, and the outcome checks with their texts.
#include "ArchiviProva.h"

#include "cyclometry/shared/ControlloEsiti.h"
#include "cyclometry/sums/MetodiSommativi.h"

#include <gtest/gtest.h>

namespace {

using namespace cyclometry::somme;
using S6 = std::array<std::string, 6>;
using S10 = std::array<std::string, 10>;

TEST(SommeVertibile, DigitRules) {
    const std::pair<int, int> casi[] = {{12, 21}, {5, 50}, {9, 90}, {10, 1}, {90, 9}, {11, 19}, {88, 89},
                                        {19, 11}, {89, 88}, {29, 22}, {1, 10}, {30, 3}, {45, 54}};
    for (const auto& [n, v] : casi) EXPECT_EQ(CalcolaVertibile(n), v) << n;
    // Every number has its vertibile within 1..90.
    for (int n = 1; n <= 90; ++n) {
        const int v = CalcolaVertibile(n);
        EXPECT_TRUE(v >= 1 && v <= 90) << n;
    }
}

TEST(SommeMetodoSommativo, BoxesWithOffsetsFuori90AndRepeats) {
    const std::array<int, 4> def{1, -1, 10, -10};
    struct Caso {
        int m1, m2;
        std::array<int, 4> o;
        S6 caselle;
    } casi[] = {
        {3, 8, def, {"11", "12", "10", "29", "9", "19"}},
        {45, 45, def, {"90", "1", "89", "19", "-", "9"}}, // box 4 repeats box 2
        {0, 25, def, {"25", "26", "24", "62", "42", "52"}}, // a marked "-" counts 0
        {60, 50, {89, -89, 5, -5}, {"20", "19", "21", "7", "87", "2"}},
        {1, 1, {-2, 5, 1, -1}, {"2", "90", "7", "21", "19", "20"}}, // 2 - 2 = 0 goes to 90
        {5, 5, {5, -9, 9, -1}, {"10", "15", "-", "-", "90", "1"}},  // companions on V and box 0
    };
    for (const auto& c : casi) EXPECT_EQ(MetodoSommativo(c.m1, c.m2, c.o), c.caselle) << c.m1 << "+" << c.m2;
    // Offsets set by the spin buttons are not refused: an offset 0 repeats A and shows "-".
    EXPECT_EQ(MetodoSommativo(3, 8, {5, 5, 10, 0})[2], "-");
    EXPECT_EQ(MetodoSommativo(3, 8, {0, 1, 10, -10})[1], "-");
}

TEST(SommeMetodoSommativo, OffsetChecksRefuseEqualsBeforeZeros) {
    const std::string uguali = "Verificare le caselle +/- : non sono permessi numeri uguali!";
    const std::string zero = "Verificare le caselle +/- : lo zero non è permesso!";
    const std::pair<std::array<std::string, 4>, std::string> casi[] = {
        {{"+1", "-1", "+10", "-10"}, ""},
        {{"+5", "+5", "+10", "-10"}, uguali},
        {{"+1", "-1", "+7", "+7"}, uguali},
        {{"+1", "+2", "+1", "+2"}, ""}, // an A offset may equal a V offset
        {{"+1", "5", "+5", "+2"}, ""},  // compared as written
        {{"+1", "-1", "0", "-10"}, zero},
        {{"+0", "+0", "+1", "+2"}, uguali}, // equal before zero
        {{"+3", "abc", "+1", "+2"}, zero},
    };
    for (const auto& [d, messaggio] : casi) EXPECT_EQ(ControllaOffset(d), messaggio) << d[0] << d[1] << d[2] << d[3];
}

std::vector<int> Tavola(const std::vector<std::pair<int, prova::Ruota>>& ruote) {
    std::vector<int> n(56, 0);
    for (const auto& [w, r] : ruote)
        for (int p = 0; p < 5; ++p) n[static_cast<std::size_t>((w - 1) * 5 + p + 1)] = r[static_cast<std::size_t>(p)];
    return n;
}

TEST(SommeInterneCalcolo, OneWheelTwoWheelsOffsetsAndMissing) {
    const std::array<int, 8> zero{};
    // Bari 10 20 30 40 50, places 2 and 4 marked.
    const auto bari = Tavola({{1, {10, 20, 30, 40, 50}}});
    EXPECT_EQ(SommeInterne(bari, 2, 4, zero), (S10{"60", "50", "70", "80", "90", "30", "40", "-", "-", "6"}));
    // Bari 45 marked (extract 2) and Napoli 39 marked (extract 28).
    const auto due = Tavola({{1, {12, 45, 67, 3, 88}}, {6, {71, 5, 39, 90, 24}}});
    EXPECT_EQ(SommeInterne(due, 2, 28, zero), (S10{"84", "51", "16", "42", "37", "26", "50", "45", "69", "48"}));
    std::array<int, 8> uno{};
    uno[0] = 1;
    EXPECT_EQ(SommeInterne(due, 2, 28, uno)[1], "52");
    // Equal offsets are normal here: 16 + 35 = 51 repeats box 1.
    std::array<int, 8> uguali{};
    uguali[1] = 35;
    EXPECT_EQ(SommeInterne(due, 2, 28, uguali)[2], "-");
    // Marks 1 and 90 give A = 1; the first inner number 2 moved by -89 wraps to 3.
    const auto basso = Tavola({{1, {1, 2, 3, 4, 5}}, {2, {90, 6, 7, 8, 9}}});
    std::array<int, 8> meno{};
    meno[0] = -89;
    EXPECT_EQ(SommeInterne(basso, 1, 6, meno)[1], "3");
    // A marked "-" counts 0: A is the other marked value.
    auto mancante = due;
    mancante[2] = 0;
    EXPECT_EQ(SommeInterne(mancante, 2, 28, zero)[0], "39");
}

TEST(SommeVenticinque, SumsAndDifferences) {
    const std::array<int, 5> bari{10, 20, 30, 40, 50}, roma{5, 15, 25, 45, 85};
    const auto s = Venticinque(bari, roma, Operazione::Somma);
    EXPECT_EQ(s[0], 15);
    EXPECT_EQ(s[4], 5);
    EXPECT_EQ(s[20], 55);
    EXPECT_EQ(s[24], 45);
    const auto d = Venticinque(bari, roma, Operazione::Differenza);
    EXPECT_EQ(d[0], 5);
    EXPECT_EQ(d[4], 75);
    EXPECT_EQ(d[20], 45);
    EXPECT_EQ(d[24], 35);
    // 90 stays, 91 gives 1, 180 gives 90, two missing numbers 0; equal numbers differ by 90.
    const auto bordi = Venticinque({45, 46, 90, 0, 7}, {45, 45, 90, 0, 7}, Operazione::Somma);
    EXPECT_EQ(bordi[0], 90);
    EXPECT_EQ(bordi[5], 1);
    EXPECT_EQ(bordi[12], 90);
    EXPECT_EQ(bordi[18], 0);
    EXPECT_EQ(Venticinque({7, 1, 1, 1, 1}, {7, 1, 1, 1, 1}, Operazione::Differenza)[0], 90);
}

// Draw 1 is the board; Bari (1) and Cagliari (2) in the draws after it.
std::vector<common::RecordEstrazione> Esiti() {
    return {
        prova::Estrazione("05/01/2021", {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}),
        prova::Estrazione("07/01/2021", {{70, 71, 72, 73, 74}, {11, 12, 60, 61, 62}}),
        prova::Estrazione("09/01/2021", {{60, 71, 11, 12, 74}, {60, 63, 64, 65, 12}}),
        prova::Estrazione("12/01/2021", {{11, 12, 13, 14, 0}, {20, 21, 22, 23, 24}}),
        prova::Estrazione("14/01/2021", {{10, 29, 82, 83, 84}, {11, 12, 21, 29, 9}}),
    };
}

TEST(SommeControlloAmbata, LinesCountersAndRedBoxes) {
    const auto a = Esiti();
    const std::vector<int> x{11, 12, 10, 29, 9, 19};
    const auto e = ControllaAmbata(a, 1, 9, false, 1, 2, x);
    ASSERT_EQ(e.Righe.size(), 4u);
    // Cagliari, colpo 1: ambata with companion 12, the second wheel writes its ambo secco.
    EXPECT_EQ(TestoRiga(e.Righe[0], "Cagliari", false),
              " 11 in 1' pos  12 in 2' pos  su Cagliari al 1' colpo");
    // Bari, colpo 2: the first wheel's ambo secco is counted but not written; 12 alone is no ambo.
    EXPECT_EQ(TestoRiga(e.Righe[1], "Bari", false), " 11 in 3' pos  su Bari al 2' colpo");
    // Bari in draw 4 misses a number and is passed over; Cagliari there holds none; 12 alone
    // on Cagliari in draw 3 makes no line. Draw 5: an ambo on Bari without the ambata, and on
    // Cagliari the ambata with three companions (ambi secchi written, then the terno).
    EXPECT_EQ(TestoRiga(e.Righe[2], "Bari", false), " 10 in 1' pos  29 in 2' pos  su Bari al 4' colpo");
    EXPECT_EQ(e.Righe[3].Testo, " 11 in 1' pos  12 in 2' pos  29 in 4' pos  9 in 5' pos "
                                " 12 in 2' pos  29 in 4' pos  9 in 5' pos ");
    EXPECT_EQ(e.Contatori, (std::array<int, 6>{3, 5, 1, 1, 0, 0}));
    EXPECT_EQ(TestoVinciteSommativo(e.Contatori, false), "Vincite:  3 ambate   5 ambi secchi 1 ambo 1 terno");
    EXPECT_EQ(e.Rosse, (std::vector<bool>{true, true, true, true, true, false}));
}

TEST(SommeControlloAmbata, BackwardSameWheelAndArchiveEdges) {
    const auto a = Esiti();
    const std::vector<int> x{11, 0, 0, 0, 0, 0};
    // Backward from draw 3: draws 2 and 1, then the archive's start ends the check.
    const auto indietro = ControllaAmbata(a, 3, 9, true, 1, 2, x);
    ASSERT_EQ(indietro.Righe.size(), 1u);
    EXPECT_EQ(TestoRiga(indietro.Righe[0], "Cagliari", true), " 11 in 1' pos  su Cagliari  1 estrazione fa");
    EXPECT_EQ(TestoVinciteSommativo(indietro.Contatori, true), "Usciti:  1 ambata  ");
    // Two marks on one wheel: that wheel once per draw.
    const auto una = ControllaAmbata(a, 1, 9, false, 2, 2, x);
    EXPECT_EQ(una.Contatori[0], 2);
    // From the last draw forward nothing is found; empty boxes match nothing.
    EXPECT_EQ(TestoVinciteSommativo(ControllaAmbata(a, 5, 9, false, 1, 2, x).Contatori, false), "Nessuna vincita");
    EXPECT_EQ(TestoVinciteSommativo(ControllaAmbata(a, 1, 9, true, 1, 2, x).Contatori, true),
              "Nessuna uscita precedente");
    // Colpi limit the draws looked at.
    EXPECT_EQ(ControllaAmbata(a, 1, 1, false, 1, 2, x).Contatori[0], 1);
}

TEST(SommeControlloVenticinque, DistinctNumbersPerWheelAndMissingWheels) {
    const auto a = Esiti();
    // 12 in two boxes counts once; 11 and 12 on Bari in draw 3 make an ambo.
    std::vector<int> x(25, 0);
    x[0] = 12;
    x[1] = 11;
    x[7] = 12;
    x[24] = 60;
    const std::vector<int> ruote{1, 2};
    const auto e = ControllaVenticinque(a, 1, 9, false, ruote, x);
    ASSERT_EQ(e.Righe.size(), 4u);
    EXPECT_EQ(TestoRiga(e.Righe[0], "Cagliari", false), " 11  12  60  su Cagliari al 1' colpo");
    EXPECT_EQ(TestoRiga(e.Righe[1], "Bari", false), " 60  11  12  su Bari al 2' colpo");
    EXPECT_EQ(TestoRiga(e.Righe[2], "Cagliari", false), " 60  12  su Cagliari al 2' colpo");
    // Draw 4: Bari misses a number and is passed over; draw 5: an ambo on Cagliari.
    EXPECT_EQ(e.Righe[3].Colpo, 4);
    EXPECT_EQ(e.Contatori, (std::array<int, 6>{0, 0, 2, 2, 0, 0}));
    EXPECT_EQ(cyclometry::TestoVincite(e.Contatori, false), "Vincite:  2 ambi 2 terni");
    // One wheel, backward from the first of two consecutive draws.
    const std::vector<int> bari{1};
    const auto b = ControllaVenticinque(a, 4, 3, true, bari, x);
    ASSERT_EQ(b.Righe.size(), 1u);
    EXPECT_EQ(TestoRiga(b.Righe[0], "Bari", true), " 60  11  12  su Bari  1 estrazione fa");
}

} // namespace
